/*
 * Answers from a fixed table which toolkit header declares a name, which header to suggest for it,
 * and whether the name is a macro. A name is first sought among the rows' own names; one that no
 * row lists is judged by a short list and by its spelling, as something the window header brings
 * along. The C++ speller uses these answers to write a name bare or with "::", or to refuse and
 * name an include, so a wrong row changes the code written.
 */
#include "wizards/CppToolkitHeaders.h"

#include <wx/tokenzr.h>

namespace {

// A header and the names it declares beyond the window's own; `main`: the
// main header <wx/wx.h> includes it.
struct ToolkitHeaderRow
{
    const char* header;
    bool main;
    const char* names;  // separated by blanks
};

// The blank that ends these lists is needed: adjacent literals are joined, and without it
// TEXT_NAMES "wxChoice" would hold the single word "wxTextUrlEventwxChoice".
#define TEXT_NAMES "EVT_TEXT EVT_TEXT_ENTER EVT_TEXT_MAXLEN EVT_TEXT_URL wxTextCtrl wxTextUrlEvent "
#define TOP_LEVEL_NAMES "wxICONIZE wxMAXIMIZE wxMINIMIZE "
#define SCROLLED_NAMES "wxPanel wxScrolledWindow wxScrolledWindowStyle "
#define SIZER_NAMES "wxBoxSizer wxFlexGridSizer wxGridSizer wxSizer wxStaticBoxSizer "

// Order matters where several rows list a name, because OwnerOf takes the first: wxButton belongs
// to wx/button.h, not wx/bmpbuttn.h, and wxNotebook to wx/bookctrl.h. Put the header to be
// suggested first.
const ToolkitHeaderRow kHeaders[] = {
    {"wx/window.h", true, ""},
    {"wx/control.h", true, ""},
    {"wx/panel.h", true, "wxPanel"},
    {"wx/toplevel.h", true, TOP_LEVEL_NAMES},
    {"wx/dialog.h", true, "wxDialog " TOP_LEVEL_NAMES},
    {"wx/frame.h", true, "wxFrame " TOP_LEVEL_NAMES},
    {"wx/scrolwin.h", true, SCROLLED_NAMES},
    {"wx/textctrl.h", true, TEXT_NAMES},
    {"wx/button.h", true, "wxButton"},
    {"wx/bmpbuttn.h", true, "wxBitmapButton wxButton"},
    {"wx/sizer.h", true, SIZER_NAMES},
    {"wx/stattext.h", true, "wxStaticText"},
    {"wx/checkbox.h", true, "wxCheckBox"},
    {"wx/choice.h", true, "wxChoice"},
    {"wx/combobox.h", true, TEXT_NAMES "wxChoice wxComboBox"},
    {"wx/listbox.h", true, "wxListBox"},
    {"wx/checklst.h", true, "wxCheckListBox wxListBox"},
    {"wx/radiobox.h", true, "wxRadioBox"},
    {"wx/radiobut.h", true, "wxRadioButton"},
    {"wx/slider.h", true, "wxSlider"},
    {"wx/gauge.h", true, "wxGauge"},
    {"wx/scrolbar.h", true, "wxScrollBar"},
    {"wx/statbox.h", true, "wxStaticBox"},
    {"wx/statbmp.h", true, "wxStaticBitmap"},
    {"wx/toolbar.h", true, "wxToolBar"},
    {"wx/menu.h", true, "wxMenu wxMenuBar wxMenuItem"},
    {"wx/dcclient.h", true, "wxPaintDC"},
    {"wx/tglbtn.h", false, ""},
    {"wx/calctrl.h", false, ""},
    {"wx/datectrl.h", false, ""},
    {"wx/hyperlink.h", false, ""},
    {"wx/srchctrl.h", false, TEXT_NAMES},
    {"wx/html/htmlwin.h", false, SCROLLED_NAMES},
    {"wx/statline.h", false, "wxStaticLine"},
    {"wx/bookctrl.h", false, "EVT_NOTEBOOK_PAGE_CHANGED EVT_NOTEBOOK_PAGE_CHANGING wxBookCtrlEvent wxNotebook"},
    {"wx/notebook.h", false, "EVT_NOTEBOOK_PAGE_CHANGED EVT_NOTEBOOK_PAGE_CHANGING wxBookCtrlEvent wxNotebook"},
    {"wx/spinbutt.h", false, "EVT_SPIN EVT_SPIN_DOWN EVT_SPIN_UP wxSpinButton wxSpinEvent"},
    {"wx/spinctrl.h", false, "EVT_SPIN EVT_SPINCTRL EVT_SPIN_DOWN EVT_SPIN_UP wxSpinButton wxSpinCtrl wxSpinEvent"},
    {"wx/splitter.h", false,
     "EVT_SPLITTER_DCLICK EVT_SPLITTER_SASH_POS_CHANGED EVT_SPLITTER_SASH_POS_CHANGING EVT_SPLITTER_UNSPLIT "
     "wxSplitterEvent wxSplitterWindow"},
    {"wx/listctrl.h", false,
     TEXT_NAMES SCROLLED_NAMES
     "EVT_LIST_BEGIN_DRAG EVT_LIST_BEGIN_LABEL_EDIT EVT_LIST_BEGIN_RDRAG EVT_LIST_COL_CLICK "
     "EVT_LIST_DELETE_ALL_ITEMS EVT_LIST_DELETE_ITEM EVT_LIST_END_LABEL_EDIT EVT_LIST_INSERT_ITEM "
     "EVT_LIST_ITEM_ACTIVATED EVT_LIST_ITEM_DESELECTED EVT_LIST_ITEM_MIDDLE_CLICK EVT_LIST_ITEM_RIGHT_CLICK "
     "EVT_LIST_ITEM_SELECTED EVT_LIST_KEY_DOWN wxListCtrl wxListEvent"},
    {"wx/treectrl.h", false,
     TEXT_NAMES SCROLLED_NAMES
     "EVT_TREE_BEGIN_DRAG EVT_TREE_BEGIN_LABEL_EDIT EVT_TREE_BEGIN_RDRAG EVT_TREE_DELETE_ITEM "
     "EVT_TREE_END_LABEL_EDIT EVT_TREE_ITEM_ACTIVATED EVT_TREE_ITEM_COLLAPSED EVT_TREE_ITEM_COLLAPSING "
     "EVT_TREE_ITEM_EXPANDED EVT_TREE_ITEM_EXPANDING EVT_TREE_ITEM_MIDDLE_CLICK EVT_TREE_ITEM_RIGHT_CLICK "
     "EVT_TREE_KEY_DOWN EVT_TREE_SEL_CHANGED EVT_TREE_SEL_CHANGING wxTreeCtrl wxTreeEvent"},
    {"wx/grid.h", false,
     SCROLLED_NAMES
     "EVT_GRID_CELL_CHANGED EVT_GRID_CELL_LEFT_CLICK EVT_GRID_CELL_LEFT_DCLICK EVT_GRID_CELL_RIGHT_CLICK "
     "EVT_GRID_CELL_RIGHT_DCLICK EVT_GRID_COL_SIZE EVT_GRID_EDITOR_HIDDEN EVT_GRID_EDITOR_SHOWN "
     "EVT_GRID_LABEL_LEFT_CLICK EVT_GRID_LABEL_LEFT_DCLICK EVT_GRID_LABEL_RIGHT_CLICK EVT_GRID_LABEL_RIGHT_DCLICK "
     "EVT_GRID_ROW_SIZE EVT_GRID_SELECT_CELL wxGrid wxGridEvent wxGridSizeEvent"},
};

// The names every window header declares that no pattern below covers.
const char kWindowNames[] =
    "wxWindow wxWindowID wxString wxEmptyString wxPoint wxSize wxDefaultPosition wxDefaultSize wxEvent "
    "wxEvtHandler wxObject TRUE FALSE BEGIN_EVENT_TABLE END_EVENT_TABLE DECLARE_EVENT_TABLE DECLARE_CLASS "
    "IMPLEMENT_CLASS";

// Compares whole words, so wxSpin is not found in "wxSpinCtrl"; an empty list holds nothing.
bool InNames(const char* names, const wxString& name)
{
    wxStringTokenizer words(names, " ");
    while (words.HasMoreTokens())
        if (words.GetNextToken() == name)
            return true;
    return false;
}

const ToolkitHeaderRow* RowOf(const wxString& header)
{
    for (const ToolkitHeaderRow& row : kHeaders)
        if (header == row.header)
            return &row;
    return nullptr;
}

// A name of some row's own.
const ToolkitHeaderRow* OwnerOf(const wxString& name)
{
    for (const ToolkitHeaderRow& row : kHeaders)
        if (InNames(row.names, name))
            return &row;
    return nullptr;
}

// Digits and underscores pass too. An empty rest fails, so that the bare prefix "wx" is not taken
// for a constant.
bool AllCapitals(const wxString& rest)
{
    for (const wxUniChar c : rest)
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'))
            return false;
    return !rest.empty();
}

// A name <wx/window.h> declares: listed, or of the kinds it holds (event
// macros, stock identifiers, constants, event classes) and no row's own.
bool WindowDeclares(const wxString& name)
{
    if (InNames(kWindowNames, name))
        return true;
    // Must come before the patterns: wxSpinEvent and EVT_SPIN fit them but need a header of their
    // own, while wxCommandEvent has no row and falls through to them.
    if (OwnerOf(name))
        return false;
    return name.StartsWith("EVT_") || name.StartsWith("wxID_") ||
           (name.StartsWith("wx") && (AllCapitals(name.Mid(2)) || name.EndsWith("Event")));
}

// The names in mixed case that the toolkit's headers #define, of those the
// wizards write (<wx/scrolwin.h>).
const char kMixedCaseMacros[] = "wxScrolledWindowStyle";

bool IsMainHeader(const wxString& header)
{
    return header == "wx/wx.h" || header == "wx/wxprec.h";
}

}  // namespace

bool ToolkitHeaderDeclares(const wxString& header, const wxString& name)
{
    if (IsMainHeader(header)) {
        const ToolkitHeaderRow* owner = OwnerOf(name);
        // A name without a row is assumed to come with the main header, even one the table has
        // never heard of.
        if (!owner)
            return true;
        // Looks through the main rows rather than at the owner's flag alone, since a name may
        // stand in several rows. wxStaticLine stands in none of them, so <wx/wx.h> is not enough
        // for it.
        for (const ToolkitHeaderRow& row : kHeaders)
            if (row.main && InNames(row.names, name))
                return true;
        return false;
    }
    const ToolkitHeaderRow* row = RowOf(header);
    // A toolkit header without a row declares nothing here, not even the window's names. One with
    // an empty list, such as wx/tglbtn.h, still declares those.
    if (!row)
        return false;
    return WindowDeclares(name) || InNames(row->names, name);
}

wxString ToolkitHeaderFor(const wxString& name)
{
    const ToolkitHeaderRow* owner = OwnerOf(name);
    // wxStaticLine gives "wx/statline.h"; wxCommandEvent, which no row lists, gives "wx/wx.h". The
    // result is never empty, so a message can quote it directly.
    return owner && !WindowDeclares(name) ? wxString(owner->header) : wxString("wx/wx.h");
}

bool IsToolkitHeader(const wxString& path)
{
    // Only the prefix counts: a header the table lacks is still a toolkit header.
    return path.StartsWith("wx/");
}

bool ToolkitNameIsMacro(const wxString& name)
{
    // Outside the "wx" prefix, capitals alone decide: EVT_TEXT and TRUE are macros. The speller
    // relies on this to keep "::" off a name that the preprocessor replaces.
    if (!name.StartsWith("wx"))
        return AllCapitals(name);
    // wxID_OK, wxID_HIGHEST: enumerators of <wx/defs.h>.
    if (name.StartsWith("wxID_"))
        return false;
    // The prefix is dropped first, as its small letters would fail the test: wxICONIZE is judged
    // by "ICONIZE" and passes, wxDefaultSize does not. A macro in mixed case is recognized only if
    // listed.
    return AllCapitals(name.Mid(2)) || InNames(kMixedCaseMacros, name);
}
