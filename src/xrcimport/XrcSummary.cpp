// The text the user reads after an import.
#include "xrcimport/XrcConversion.h"

#include <wx/intl.h>

#include <algorithm>
#include <unordered_map>
#include <vector>

// Builds the message from the item count and the notes. Notes with the same what text are gathered
// into one group holding its distinct where texts, and each group becomes one line, up to maxLines
// of them. The groups point into conversion.notes and copy no text, so the conversion must stay
// unchanged until the text is built.
wxString XrcImportSummary(const wxString& functionName, const XrcConversion& conversion, size_t maxLines)
{
    wxString text = wxString::Format(wxPLURAL("\"%s\" was imported with %d item.", "\"%s\" was imported with %d items.",
                                              static_cast<int>(conversion.itemCount)),
                                     functionName, static_cast<int>(conversion.itemCount));
    if (conversion.notes.empty())
        return text;

    // Alike notes together, in the order they first came, each with the
    // objects it concerns.
    struct Group
    {
        const wxString* what;
        std::vector<const wxString*> where;
    };
    std::vector<Group> groups;
    std::unordered_map<std::wstring, size_t> index;
    for (const XrcNote& note : conversion.notes) {
        // emplace keeps an existing entry, so found.first->second is the right group index either
        // way; a new text gets groups.size(), the place its group takes in the push_back below.
        const auto found = index.emplace(note.what.ToStdWstring(), groups.size());
        if (found.second)
            groups.push_back({&note.what, {}});
        std::vector<const wxString*>& where = groups[found.first->second].where;
        if (std::find_if(where.begin(), where.end(), [&](const wxString* w) { return *w == note.where; }) ==
            where.end())
            where.push_back(&note.where);
    }
    // Counts notes, not groups: three notes with one what text plus two not kept give 5, above a
    // single line.
    const size_t total = conversion.notes.size() + conversion.notesNotKept;
    text << "\n\n"
         << wxString::Format(wxPLURAL("%d thing was left out or changed:", "%d things were left out or changed:",
                                      static_cast<int>(total)),
                             static_cast<int>(total));
    const size_t kNamed = 3;
    size_t lines = 0;
    for (const Group& group : groups) {
        // The limit counts groups: with maxLines 2 and five groups, the third pass writes "... and
        // 3 more." and stops.
        if (lines++ == maxLines) {
            text << "\n" << wxString::Format(_("... and %d more."), static_cast<int>(groups.size() - maxLines));
            break;
        }
        text << "\n- ";
        for (size_t i = 0; i < group.where.size() && i < kNamed; ++i)
            text << (i ? ", " : "") << *group.where[i];
        if (group.where.size() > kNamed)
            text << " " << wxString::Format(_("and %d more"), static_cast<int>(group.where.size() - kNamed));
        text << ": " << *group.what;
    }
    if (conversion.notesNotKept > 0)
        text << "\n" << wxString::Format(_("(%d further notes were not kept.)"), static_cast<int>(conversion.notesNotKept));
    return text;
}
