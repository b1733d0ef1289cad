/*
 * Implements the tree and list control items: their style tables, records, generated code, XRC
 * objects and live previews. The style tables keep every name a record may use, and filtered
 * copies drop names that the generated output must not carry. Code and XRC writers draw on those
 * copies where a name has to go, while loading uses the full tables. The previews fill real
 * controls with fixed sample rows and share one image list, created on first use.
 */
#include "items/TreeListItems.h"

#include "model/FlagTable.h"
#include "model/Record.h"

#if wxUSE_GUI
#include "items/LiveStyle.h"

#include <wx/bitmap.h>
#include <wx/imaglist.h>
#include <wx/listctrl.h>
#include <wx/treectrl.h>
#endif

namespace {

// ---- Names the generated code leaves out --------------------------------------------
// wxWidgets 3.2 no longer has wxTR_EXTENDED, and wxPython has no
// wx.LC_USER_TEXT. Records keep these names; only the code omits them.

const char* const kTreeOmitted = "wxTR_EXTENDED";
const char* const kListOmittedInPython = "wxLC_USER_TEXT";

// The style table without one name.
FlagTable Without(const FlagTable& table, const wxString& omitted)
{
    // The copy keeps the source table's bit-set mode and entry order, so its text differs only by
    // the missing name.
    FlagTable code(table.IsBitSet());
    for (const FlagTableEntry& e : table.Entries())
        if (e.name != omitted)
            code.Add(e.value, e.name);
    return code;
}

// An entry with value 0, such as wxTR_SINGLE, can never match here, so a style of 0 counts as
// having no named style.
bool AnySet(const FlagTable& table, int value)
{
    for (const FlagTableEntry& e : table.Entries())
        if ((value & e.value) != 0)
            return true;
    return false;
}

// The style argument of a creation line, as the window item writes it, from
// a table of the names the code may carry.
wxString StyleArgument(const WindowItem& item, const FlagTable& table, CodeLanguage language,
                       const wxString& className)
{
    wxString text;
    // Each language has its own spelling of the names; C# also needs them qualified by the class
    // name, while C++ and Perl share one form.
    switch (language) {
    case CodeLanguage::Cpp:
    case CodeLanguage::Perl: text = table.CppText(item.GetStyle()); break;
    case CodeLanguage::Python: text = table.PythonText(item.GetStyle()); break;
    case CodeLanguage::CSharp: text = table.CSharpText(item.GetStyle(), className + "."); break;
    }
    if (!item.Settings().extraStyle.empty())
        text << "|" << ExtraStyleText(language, item.Settings().extraStyle, className + ".");
    return text;
}

// The XRC object with the style element from a table of the names XRC may
// carry, then the other common properties.
bool WriteXrcObject(const WindowItem& item, const FlagTable& table, CodeContext& ctx, const wxString& xrcClass)
{
    XrcObject xrc(item, ctx, xrcClass);
    xrc.Size();
    wxString style;
    // Table text is used only when a bit of the table is set. A tree style of 0x0040 alone, for
    // example, is wxTR_EXTENDED, which the filtered table lacks, so only the extra style is left;
    // if that is empty too, no style element is written.
    if (AnySet(table, item.GetStyle()))
        style = StyleArgument(item, table, CodeLanguage::Cpp, wxString());
    else
        style = item.Settings().extraStyle;
    if (!style.empty())
        xrc.Verbatim("style", style);
    xrc.Common(false);
    return xrc.End();
}

}  // namespace

// ---- Tree control ----------------------------------------------------------------------

const FlagTable& TreeCtrlItem::Styles()
{
    // Built on the first call, so it is ready whenever a constructor asks for it, whatever the
    // order in which static objects are initialized.
    static const FlagTable table({
        {0x0000, "wxTR_SINGLE"},
        {0x0020, "wxTR_MULTIPLE"},
        {0x0040, "wxTR_EXTENDED"},
        {0x0001, "wxTR_HAS_BUTTONS"},
        {0x0200, "wxTR_EDIT_LABELS"},
        {0x0008, "wxTR_LINES_AT_ROOT"},
        {0x0080, "wxTR_HAS_VARIABLE_ROW_HEIGHT"},
        {0x00200000, "wxNO_BORDER"},
        {0x08000000, "wxSUNKEN_BORDER"},
    });
    return table;
}

namespace {

const FlagTable& TreeCodeStyles()
{
    // Filtered once from the full table; a style added to Styles() reaches the generated code
    // without a change here.
    static const FlagTable table = Without(TreeCtrlItem::Styles(), kTreeOmitted);
    return table;
}

}  // namespace

TreeCtrlItem::TreeCtrlItem(RecordReader& in, ResourceItem* parent) : WindowItem(in, parent, Styles())
{
    // The value is dropped but must be read, or the reader would stand four bytes short of the
    // record's end.
    in.ReadInt32();  // reserved
}

TreeCtrlItem::TreeCtrlItem(const NewControlArgs& args)
    : WindowItem(args, Styles())
{
    SetName("wxTreeCtrl");
    SetType(desElement, desControl, desTreeCtrl);
}

bool TreeCtrlItem::Save(RecordWriter& out) const
{
    WindowItem::Save(out);
    out.WriteInt32(0);  // reserved
    return true;
}

bool TreeCtrlItem::WriteCode(WindowCode& code)
{
    const ClassNames names("wxTreeCtrl");
    code.Create(names).Id().Position().Size();
    // The style goes through the filtered table in all languages, which is why the argument is
    // built here and not left to code.Style().
    code.Arg(StyleArgument(*this, TreeCodeStyles(), code.Language(), code.ClassName(names))).End();
    return true;
}

bool TreeCtrlItem::WriteXrcObject(CodeContext& ctx)
{
    // The leading :: is needed: inside the class the plain name finds this member function, which
    // hides the helper with four parameters.
    return ::WriteXrcObject(*this, TreeCodeStyles(), ctx, "wxTreeCtrl");
}

void TreeCtrlItem::CollectStyleNames(wxArrayString& names)
{
    // The Perl file must not import a name the toolkit no longer has, unless
    // the user's own extra style text spells it.
    wxArrayString own;
    // The base class fills a separate list, so the filter below touches only this control's names
    // and not those already gathered from other items.
    WindowItem::CollectStyleNames(own);
    // This is a plain substring test on the user's text, so the name counts as spelled wherever it
    // occurs in it.
    bool spelled = Settings().extraStyle.Contains(kTreeOmitted);
    for (const wxString& name : own)
        if ((name != kTreeOmitted || spelled) && names.Index(name, true) == wxNOT_FOUND)
            names.Add(name);
}

// ---- List control ----------------------------------------------------------------------

const FlagTable& ListCtrlItem::Styles()
{
    // Bit 0x0200 appears twice, as wxLC_VIRTUAL and as wxLC_USER_TEXT, so a stored style cannot
    // tell them apart by value. Removing the second name for Python still leaves the first to
    // stand for the bit.
    static const FlagTable table({
        {0x0004, "wxLC_ICON"},
        {0x0008, "wxLC_SMALL_ICON"},
        {0x0010, "wxLC_LIST"},
        {0x0020, "wxLC_REPORT"},
        {0x0400, "wxLC_EDIT_LABELS"},
        {0x0200, "wxLC_VIRTUAL"},
        {0x0800, "wxLC_NO_HEADER"},
        {0x2000, "wxLC_SINGLE_SEL"},
        {0x00200000, "wxNO_BORDER"},
        {0x08000000, "wxSUNKEN_BORDER"},
        {0x0040, "wxLC_ALIGN_TOP"},
        {0x0080, "wxLC_ALIGN_LEFT"},
        {0x0100, "wxLC_AUTOARRANGE"},
        {0x0200, "wxLC_USER_TEXT"},
        {0x1000, "wxLC_NO_SORT_HEADER"},
        {0x4000, "wxLC_SORT_ASCENDING"},
        {0x8000, "wxLC_SORT_DESCENDING"},
    });
    return table;
}

namespace {

const FlagTable& ListPythonStyles()
{
    static const FlagTable table = Without(ListCtrlItem::Styles(), kListOmittedInPython);
    return table;
}

}  // namespace

ListCtrlItem::ListCtrlItem(RecordReader& in, ResourceItem* parent) : WindowItem(in, parent, Styles())
{
    in.ReadInt32();  // reserved
}

ListCtrlItem::ListCtrlItem(const NewControlArgs& args)
    : WindowItem(args, Styles())
{
    SetName("wxListCtrl");
    SetType(desElement, desControl, desListCtrl);
}

bool ListCtrlItem::Save(RecordWriter& out) const
{
    WindowItem::Save(out);
    out.WriteInt32(0);  // reserved
    return true;
}

bool ListCtrlItem::WriteCode(WindowCode& code)
{
    const ClassNames names("wxListCtrl");
    code.Create(names).Id().Position().Size();
    // Only Python needs the filtered table; the other languages take the window item's usual style
    // argument.
    if (code.Language() == CodeLanguage::Python)
        code.Arg(StyleArgument(*this, ListPythonStyles(), code.Language(), code.ClassName(names)));
    else
        code.Style();
    code.End();
    return true;
}

bool ListCtrlItem::WriteXrcObject(CodeContext& ctx)
{
    XrcObject xrc(*this, ctx, "wxListCtrl");
    xrc.Size().Common();
    return xrc.End();
}

#if wxUSE_GUI

// ---- Live preview (window program only)

namespace {

// A yellow folder on a transparent background.
const char* const kFolderXpm[] = {
    "16 16 6 1",
    "  c None",
    ". c #000000",
    "+ c #C0C0C0",
    "@ c #808080",
    "# c #FFFF00",
    "$ c #FFFFFF",
    "                ",
    "                ",
    "  @@@@@         ",
    " @$#+#+@        ",
    "@$#+#+#+@@@@@@  ",
    "@$$$$$$$$$$$$@. ",
    "@$#+#+#+#+#+#@. ",
    "@$+#+#+#+#+#+@. ",
    "@$#+#+#+#+#+#@. ",
    "@$+#+#+#+#+#+@. ",
    "@$#+#+#+#+#+#@. ",
    "@$+#+#+#+#+#+@. ",
    "@$#+#+#+#+#+#@. ",
    "@@@@@@@@@@@@@@. ",
    " .............. ",
    "                ",
};

// Returns the pointer by reference, so SampleImageList can fill it in while HasSampleImageList
// looks at it without creating anything.
wxImageList*& SharedImageList()
{
    // Never deleted: previews that show it may live until the process ends.
    static wxImageList* list = nullptr;
    return list;
}

const char* const kSampleItems[] = {"Item 1", "Item 2", "Item 3"};

// The view styles in the order the preview honours them; the model value,
// the 3.2 value and whether the sample shows the folder picture in that
// image list.
struct ListView
{
    // Model values are the bits kept in the document, and live values are the toolkit's constants;
    // the two are kept apart so that neither depends on the other.
    int model;
    long live;
    int imageList;  // -1: no pictures
};

// The order decides when several view bits are set, because the first match wins. A style of
// 0x0024 holds both 0x0020 and 0x0004 and is shown as a report.
const ListView kListViews[] = {
    {0x0020, wxLC_REPORT, -1},
    {0x0010, wxLC_LIST, -1},
    {0x0004, wxLC_ICON, wxIMAGE_LIST_NORMAL},
    {0x0008, wxLC_SMALL_ICON, wxIMAGE_LIST_SMALL},
};

const int kListVirtualBit = 0x0200;

const ListView* ListViewOf(int style)
{
    for (const ListView& view : kListViews)
        if (style & view.model)
            return &view;
    return nullptr;
}

}  // namespace

wxImageList* SampleImageList()
{
    wxImageList*& list = SharedImageList();
    if (!list) {
        // The third argument asks for a mask, which the picture's transparent background needs.
        list = new wxImageList(16, 16, true, 1);
        list->Add(wxBitmap(kFolderXpm));
    }
    return list;
}

bool HasSampleImageList()
{
    return SharedImageList() != nullptr;
}

wxWindow* TreeCtrlItem::CreatePreview(wxWindow* parent, wxTreeCtrl* tree, bool attachHandler, bool detached)
{
    auto* control = new wxTreeCtrl(parent, wxID_ANY, wxDefaultPosition, LivePreviewSize(), LiveStyle(),
                                   wxDefaultValidator, wxTreeCtrlNameStr);
    // SetImageList leaves ownership with the caller. AssignImageList would let the first destroyed
    // preview delete the list that the others still show.
    control->SetImageList(SampleImageList());
    // Image 0 is the folder; -1 means no separate picture for the selected state.
    wxTreeItemId root = control->AddRoot("Root", 0, -1);
    for (const char* text : kSampleItems)
        control->AppendItem(root, text, 0, -1);
    return FinishPreview(control, tree, attachHandler, detached);
}

long ListCtrlItem::LiveListStyle() const
{
    // 3.2 takes exactly one view style; the document keeps what it has.
    const ListView* view = ListViewOf(GetStyle());
    // All view bits are cleared before one is put back, since two together are invalid. With
    // 0x0024 in the document, both bits go and wxLC_REPORT alone returns; with no view bit,
    // wxLC_ICON is used.
    return (LiveStyle() & ~wxLC_MASK_TYPE) | (view ? view->live : wxLC_ICON);
}

wxWindow* ListCtrlItem::CreatePreview(wxWindow* parent, wxTreeCtrl* tree, bool attachHandler, bool detached)
{
    auto* control = new wxListCtrl(parent, wxID_ANY, wxDefaultPosition, LivePreviewSize(), LiveListStyle(),
                                   wxDefaultValidator, wxListCtrlNameStr);
    // Null when no view bit is set. The control is then an icon view by LiveListStyle, but it
    // stays empty: no columns, pictures or rows.
    const ListView* view = ListViewOf(GetStyle());
    // A virtual list asks the program for its rows, so it gets none here.
    const bool rows = view && !(GetStyle() & kListVirtualBit);
    // Columns have to exist before the rows are inserted, because a report view shows items only
    // in columns.
    if (view && view->live == wxLC_REPORT) {
        control->InsertColumn(0, "Column 1", wxLIST_FORMAT_LEFT, -1);
        control->InsertColumn(1, "Column 2", wxLIST_FORMAT_LEFT, -1);
    }
    if (view && view->imageList >= 0)
        control->SetImageList(SampleImageList(), view->imageList);
    // A true value implies that view is not null, so the loop may use it unchecked. The count of 3
    // must match kSampleItems. In a report the text lands in the first column and the second stays
    // blank.
    if (rows) {
        for (int i = 0; i < 3; ++i) {
            if (view->imageList >= 0)
                control->InsertItem(i, kSampleItems[i], 0);
            else
                control->InsertItem(i, kSampleItems[i]);
        }
    }
    return FinishPreview(control, tree, attachHandler, detached);
}

#endif  // wxUSE_GUI

// ---- New elements ------------------------------------------------------------------

const NewElementDefaults TreeCtrlItem::kNewDefaults = {
    .idName = "ID_TREECTRL",
    .style = "wxTR_HAS_BUTTONS|wxTR_LINES_AT_ROOT|wxSUNKEN_BORDER",
    .width = 120, .height = 160,
    .defaultWidth = false, .defaultHeight = false,
};

// The default style names above add up to 0x0001 + 0x0008 + 0x08000000 = 0x08000009 by the values
// in Styles(), none of them a name the code omits.
ResourceItem* TreeCtrlItem::NewElement(const NewControlArgs& args)
{
    return new TreeCtrlItem(args);
}

// By the values in Styles() these names give 0x0020 + 0x08000000 = 0x08000020, so a list with this
// style previews as a report with two columns and three rows.
const NewElementDefaults ListCtrlItem::kNewDefaults = {
    .idName = "ID_LISTCTRL",
    .style = "wxLC_REPORT|wxSUNKEN_BORDER",
    .width = 160, .height = 120,
    .defaultWidth = false, .defaultHeight = false,
};

ResourceItem* ListCtrlItem::NewElement(const NewControlArgs& args)
{
    return new ListCtrlItem(args);
}
