/*
 * Scans the header's lines for a template event table that names the class and words a refusal
 * from the first match; tables of other classes are passed over, and no match gives an empty
 * string.
 */
#include "wizards/CppTemplateClass.h"

#include <wx/intl.h>

namespace {

// The macro that opens a template event table at the start of text (blanks
// before it skipped) and the class it names first, if the text opens one.
bool OpensTemplateTable(const wxString& text, wxString* macro, wxString* className)
{
    const wxString line = wxString(text).Trim(false);
    for (const char* head : {"wxBEGIN_EVENT_TABLE_TEMPLATE", "BEGIN_EVENT_TABLE_TEMPLATE"}) {
        if (!line.StartsWith(head))
            continue;
        // For "wxBEGIN_EVENT_TABLE_TEMPLATE1(MyList, wxPanel, T)" the macro is the text before the
        // parenthesis, number included, and the class is "MyList", the text up to the first comma.
        const size_t open = line.find('(');
        if (open == wxString::npos)
            return false;
        *macro = line.substr(0, open);
        macro->Trim();
        *className = line.substr(open + 1).BeforeFirst(',').Trim().Trim(false);
        return true;
    }
    return false;
}

}  // namespace

wxString CppTemplateClassFault(const MergeTexts& texts, const wxString& className)
{
    const SourceLines& lines = texts.MarkerLines(MarkerFile::CppHeader);
    for (size_t i = 0; i < lines.size(); ++i) {
        wxString macro;
        wxString named;
        if (!OpensTemplateTable(lines[i], &macro, &named) || named != className)
            continue;
        return wxString::Format(
            _("%s, line %d: %s is a class template: its event table (%s) stands in the header, and the handler "
              "wizard writes event table entries into the source's table only. Add the handler by hand: its "
              "declaration into the class, its entry into that table, between %s and wxEND_EVENT_TABLE(), and "
              "its body in the header."),
            texts.headerName, static_cast<int>(i) + 1, className, macro, macro);
    }
    return wxString();
}
