#include "wizards/InheritedMembers.h"

InheritedMembersAnswer FindCSharpInheritedMember(const MergeTexts&, const wxString&, const wxString&)
{
    return InheritedMembersAnswer();
}
