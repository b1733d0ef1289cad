#include "wizards/InheritedMembers.h"

InheritedMembersAnswer FindCppInheritedMember(const MergeTexts&, const wxString&, const wxString&)
{
    return InheritedMembersAnswer();
}
