/*
 * Looks up a method name for a Perl class in a reading kept with the merge's texts, and hands the
 * answer back in the wizards' own type.
 */
#include "wizards/InheritedMembers.h"

#include "reading/perl/PerlModuleMembers.h"
#include "wizards/WizardMerge.h"

InheritedMembersAnswer FindPerlInheritedMember(const MergeTexts& texts, const wxString& className,
                                               const wxString& method)
{
    // Read once for the lines as they stand, however many names are asked.
    const PerlOutsideMembers& outside = texts.Kept<PerlOutsideMembers>([&] {
        return PerlOutsideMembers(texts.perlPath, texts.sourceName, texts.Source(), texts.PerlReading(),
                                  texts.Reading(texts.SourceFile()));
    });
    const PerlOutsideAnswer found = outside.Find(className.utf8_string(), method.utf8_string());
    InheritedMembersAnswer answer;
    // Copied whether or not a member was found, so a caller that gets no member still sees what
    // went unread.
    answer.unread = found.unread;
    if (found.found)
        answer.found = InheritedMember{found.found->where, found.found->kind, found.found->overrides};
    return answer;
}
