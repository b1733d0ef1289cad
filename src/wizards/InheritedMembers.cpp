/*
 * Finds whether a class already gets a member of a given name from elsewhere, by handing the
 * question to the lookup for the class's language, and words the refusal shown when it does.
 */
#include "wizards/InheritedMembers.h"

#include "wizards/WizardMerge.h"

#include <wx/intl.h>

namespace {

struct InheritedMembersRow
{
    CodeLanguage language;
    InheritedMembersAnswer (*find)(const MergeTexts&, const wxString&, const wxString&);
};

// Searched top to bottom by language, so a language takes part only once it has a row here.
const InheritedMembersRow kInheritedMembersRows[] = {
    {CodeLanguage::Cpp, FindCppInheritedMember},
    {CodeLanguage::Perl, FindPerlInheritedMember},
    {CodeLanguage::Python, FindPythonInheritedMember},
    {CodeLanguage::CSharp, FindCSharpInheritedMember},
};

wxString MemberWords(const wxString& method, MemberKind kind)
{
    // Unknown leaves by its break to the neutral wording below the switch, as would a kind that
    // has no case.
    switch (kind) {
    case MemberKind::Method: return wxString::Format(_("a method %s"), method);
    case MemberKind::Field: return wxString::Format(_("a field %s"), method);
    case MemberKind::Property: return wxString::Format(_("a property %s"), method);
    case MemberKind::Event: return wxString::Format(_("an event %s"), method);
    case MemberKind::Type: return wxString::Format(_("a nested type %s"), method);
    case MemberKind::Unknown: break;
    }
    return wxString::Format(_("a member named %s"), method);
}

}  // namespace

InheritedMembersAnswer FindInheritedMember(const MergeTexts& texts, const wxString& className,
                                           const wxString& method)
{
    for (const InheritedMembersRow& row : kInheritedMembersRows)
        if (row.language == texts.language)
            return row.find(texts, className, method);
    // A language without a row gets an answer with neither `found` nor `unread` set, so the caller
    // sees no clash and no unreadable source.
    return InheritedMembersAnswer();
}

wxString InheritedMemberMessage(const wxString& className, const wxString& method, const InheritedMember& member)
{
    // For a method Show found at wxDialog::Show with `overrides` set, the text reads "already gets
    // a method Show from wxDialog::Show, which a new method of that name would override".
    if (member.overrides)
        return wxString::Format(_("The class %s already gets %s from %s, which a new method of that name would "
                                  "override. Choose another method name."),
                                className, MemberWords(method, member.kind), member.where);
    return wxString::Format(_("The class %s already gets %s from %s. Choose another method name."), className,
                            MemberWords(method, member.kind), member.where);
}
