#include "wizards/InheritedMembers.h"

InheritedMembersAnswer FindPerlInheritedMember(const MergeTexts&, const wxString&, const wxString&)
{
    return InheritedMembersAnswer();
}
