#include "wizards/InheritedMembers.h"

InheritedMembersAnswer FindPythonInheritedMember(const MergeTexts&, const wxString&, const wxString&)
{
    return InheritedMembersAnswer();
}
