#include "wizards/CppBuildNotes.h"

#include "wizards/CppTranslationUnit.h"
#include "wizards/WizardMerge.h"

#include <wx/intl.h>

#include <algorithm>
#include <set>
#include <utility>

namespace {

// The line that says which #include keeps the names below it long.
wxString UnreadNote(const CppUnitFile& file, const CppUnitUnread& unread)
{
    if (file.name == IncludedFiles::kCommandLinePath) {
        // An -include of the build's command line: names are long from the
        // first line on.
        return wxString::Format(_("The build's command line includes %s first (-include), which is not found; "
                                  "names are written in full."),
                                unread.written);
    }
    const wxString line = wxString::Format("%d", unread.own + 1);
    switch (unread.why) {
    case CppUnitUnread::Why::NotFound:
        break;
    case CppUnitUnread::Why::NotRead:
        return wxString::Format(_("%s, line %s: %s is found but can't be read; names below it are written in full."),
                                file.name, line, unread.written);
    case CppUnitUnread::Why::ReadInPart:
        return wxString::Format(_("%s, line %s: %s is read only in part (it and the files it includes hold more "
                                  "than the wizards read); names below it are written in full."),
                                file.name, line, unread.written);
    }
    return wxString::Format(_("%s, line %s: %s is not found; names below it are written in full."), file.name, line,
                            unread.written);
}

}  // namespace

std::vector<wxString> CppBuildNoteLines(const BuildNotes& build, const std::vector<CppNotedFile>& files)
{
    std::vector<wxString> notes = build.build;
    std::set<std::pair<wxString, int>> named;
    bool searchable = false;
    for (const CppNotedFile& noted : files) {
        if (!noted.lines || !noted.reading)
            continue;
        const CppUnitAbove unit = ReadCppUnit(*noted.lines, *noted.reading, noted.name);
        if (unit.firstUnread == CppUnitAbove::kNone)
            continue;
        const CppUnitUnread& unread = unit.unread;
        const CppUnitFile& file = unit.files[unread.file];
        // A path the command line can't write (a cut in it, an -imacros
        // file): the build's own notes say why.
        const bool unwritten = unread.written.length() <= 2;
        if (unwritten || !named.insert({file.name, unread.own}).second)
            continue;
        notes.push_back(UnreadNote(file, unread));
        // The compiler's folders hold what is written relative to them.
        searchable = searchable || (unread.why == CppUnitUnread::Why::NotFound && unread.written[1] != '/');
    }
    if (searchable)
        notes.insert(notes.end(), build.unknownFolders.begin(), build.unknownFolders.end());
    return notes;
}

std::vector<wxString> CppPairNoteLines(const BuildNotes& build, const MergeTexts& texts)
{
    std::vector<CppNotedFile> files = {{texts.sourceName, &texts.Source(), &texts.Reading(MarkerFile::CppSource)}};
    if (!texts.Header().empty())
        files.push_back({texts.headerName, &texts.Header(), &texts.Reading(MarkerFile::CppHeader)});
    return CppBuildNoteLines(build, files);
}
