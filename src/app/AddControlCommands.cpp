#include "app/AddControlCommands.h"

#include "app/CommandIds.h"
#include "app/DesignCommands.h"
#include "items/ButtonItems.h"
#include "items/DialogResourceItem.h"
#include "items/EntryListItems.h"
#include "items/ForeignControlItem.h"
#include "items/GaugeSliderItems.h"
#include "items/GridItem.h"
#include "items/ItemKinds.h"
#include "items/LabelItems.h"
#include "items/NotebookItem.h"
#include "items/PanelItems.h"
#include "items/SpacerItem.h"
#include "items/SpinItems.h"
#include "items/SplitterWindowItem.h"
#include "items/StaticBitmapItems.h"
#include "items/TextCtrlItem.h"
#include "items/TreeListItems.h"
#include "model/UndoAction.h"

#include <wx/intl.h>

#include <algorithm>
#include <iterator>
#include <vector>

namespace
{

// The model's style values (the classic toolkit values its tables keep).
const int kLineHorizontal = 0x4;           // wxLI_HORIZONTAL
const int kLineVertical = 0x8;             // wxLI_VERTICAL
const int kTextMultiline = 0x20;           // wxTE_MULTILINE
const int kComboDropDown = 0x20;           // wxCB_DROPDOWN
const int kSpinVertical = 0x8;             // wxSP_VERTICAL
const int kListReport = 0x20;              // wxLC_REPORT
const int kSunkenBorder = 0x08000000;      // wxSUNKEN_BORDER
const int kTreeHasButtons = 0x1;           // wxTR_HAS_BUTTONS
const int kTreeLinesAtRoot = 0x8;          // wxTR_LINES_AT_ROOT
const int kSplitter3D = 0x300;             // wxSP_3D
const int kClipChildren = 0x00400000;      // wxCLIP_CHILDREN
const int kWantsChars = 0x00040000;        // wxWANTS_CHARS
const int kHScroll = 0x40000000;           // wxHSCROLL
const int kVScroll = static_cast<int>(0x80000000u);  // wxVSCROLL

wxArrayString Entries(std::initializer_list<const char*> texts)
{
    wxArrayString entries;
    for (const char* text : texts)
        entries.Add(text);
    return entries;
}

// The creators: the kind's own arguments of a new element. Default labels
// and entries are stored as they are, not translated.
template <class Item>
ResourceItem* Plain(const NewControlArgs& args)
{
    return new Item(args);
}
ResourceItem* Button(const NewControlArgs& args) { return new ButtonItem(args, "OK"); }
ResourceItem* CheckBox(const NewControlArgs& args) { return new CheckBoxItem(args, "Check", false); }
ResourceItem* StaticText(const NewControlArgs& args) { return new StaticTextItem(args, "text"); }
ResourceItem* TextCtrl(const NewControlArgs& args) { return new TextCtrlItem(args, wxString()); }
ResourceItem* RadioBox(const NewControlArgs& args)
{
    return new RadioBoxItem(args, "Label", Entries({"Radio1", "Radio2", "Radio3"}));
}
ResourceItem* RadioButton(const NewControlArgs& args) { return new RadioButtonItem(args, "Radio"); }
ResourceItem* ListBox(const NewControlArgs& args) { return new ListBoxItem(args, Entries({"ListItem"})); }
ResourceItem* ComboBox(const NewControlArgs& args) { return new ComboBoxItem(args, Entries({"ComboItem"})); }
ResourceItem* Choice(const NewControlArgs& args) { return new ChoiceItem(args, Entries({"ChoiceItem"})); }
ResourceItem* Spacer(const NewControlArgs& args)
{
    return new SpacerItem(desSpace, args.parent, args.proportion, args.flags, args.border);
}

const bool D = true;   // the side is left to the toolkit
const bool F = false;  // the side has the given size

using P = ContextPicture;
using T = AddTools;

// In the order of the dialog tools; the last column orders the menu items.
const AddControlRow kAddControlRows[] = {
    {CmdAddButton, desControl, desButton, "ID_BUTTON", 0, 20, 20, D, D, wxTRANSLATE("Add wxButton"), &Button,
     wxTRANSLATE("Add wxButton"), wxTRANSLATE("Add button"), P::AddButton, wxTRANSLATE("Add button"), T::Buttons, 30},
    {CmdAddCheckBox, desControl, desCheckBox, "ID_CHECKBOX", 0, 20, 20, D, D, wxTRANSLATE("Add wxCheckBox"), &CheckBox,
     wxTRANSLATE("Add wxCheckBox"), wxTRANSLATE("Add checkbox"), P::AddCheckBox, wxTRANSLATE("Add checkbox"),
     T::Buttons, 40},
    {CmdAddRadioButton, desControl, desRadioButton, "ID_RADIOBUTTON", 0, 20, 20, D, D, wxTRANSLATE("Add wxRadioButton"),
     &RadioButton, wxTRANSLATE("Add wxRadioButton"), wxTRANSLATE("Add radio button"), P::AddRadioButton,
     wxTRANSLATE("Add radio button"), T::Buttons, 60},
    {CmdAddRadioBox, desControl, desRadioBox, "ID_RADIOBOX", 0, 20, 20, D, D, wxTRANSLATE("Add wxRadioBox"), &RadioBox,
     wxTRANSLATE("Add wxRadioBox"), wxTRANSLATE("Add radiobox"), P::AddRadioBox, wxTRANSLATE("Add radiobox"),
     T::Buttons, 50},

    {CmdAddListBox, desControl, desListBox, "ID_LISTBOX", 0, 80, 100, F, F, wxTRANSLATE("Add wxListBox"), &ListBox,
     wxTRANSLATE("Add wxListBox"), wxTRANSLATE("Add listbox"), P::AddListBox, wxTRANSLATE("Add listbox"), T::Lists, 70},
    {CmdAddComboBox, desControl, desComboBox, "ID_COMBO", kComboDropDown, 100, 20, F, D, wxTRANSLATE("Add wxComboBox"),
     &ComboBox, wxTRANSLATE("Add wxComboBox"), wxTRANSLATE("Add combobox"), P::AddComboBox,
     wxTRANSLATE("Add combobox"), T::Lists, 90},
    {CmdAddChoice, desControl, desChoice, "ID_CHOICE", 0, 100, 20, F, D, wxTRANSLATE("Add wxChoice"), &Choice,
     wxTRANSLATE("Add wxChoice"), wxTRANSLATE("Add choice"), P::AddChoice, wxTRANSLATE("Add choice"), T::Lists, 80},

    {CmdAddSlider, desControl, desSlider, "ID_SLIDER", 0, 100, 20, F, D, wxTRANSLATE("Add wxSlider"), &Plain<SliderItem>,
     wxTRANSLATE("Add wxSlider"), wxTRANSLATE("Add slider"), P::AddSlider, wxTRANSLATE("Add slider"), T::Ranges, 140},
    {CmdAddGauge, desControl, desGauge, "ID_GAUGE", 0, 100, 20, F, D, wxTRANSLATE("Add wxGauge"), &Plain<GaugeItem>,
     wxTRANSLATE("Add wxGauge"), wxTRANSLATE("Add gauge"), P::AddGauge, wxTRANSLATE("Add gauge"), T::Ranges, 130},

    {CmdAddTextCtrl, desControl, desTextCtrl, "ID_TEXTCTRL", 0, 80, 20, F, D, wxTRANSLATE("Add single-line wxTextCtrl"),
     &TextCtrl, wxTRANSLATE("Add wxTextCtrl (single-line)"), wxTRANSLATE("Add single-line text control"),
     P::AddTextCtrl, wxTRANSLATE("Add single-line text control"), T::Texts, 10},
    {CmdAddMultiLineTextCtrl, desControl, desTextCtrl, "ID_TEXTCTRL", kTextMultiline, 80, 40, F, F,
     wxTRANSLATE("Add multi-line wxTextCtrl"), &TextCtrl, wxTRANSLATE("Add wxTextCtrl (multi-line)"),
     wxTRANSLATE("Add multi-line text control"), P::AddMultiLineTextCtrl, wxTRANSLATE("Add multi-line text control"),
     T::Texts, 20},

    {CmdAddStaticText, desControl, desStaticText, "ID_TEXT", 0, 20, 20, D, D, wxTRANSLATE("Add wxStaticText"),
     &StaticText, wxTRANSLATE("Add wxStaticText"), wxTRANSLATE("Add static text"), P::AddStaticText,
     wxTRANSLATE("Add static text"), T::Labels, 100},
    {CmdAddHorizontalStaticLine, desControl, desStaticLine, "ID_LINE", kLineHorizontal, 20, 20, F, D,
     wxTRANSLATE("Add wxStaticLine (horiz.)"), &Plain<StaticLineItem>, wxTRANSLATE("Add wxStaticLine (horiz.)"),
     wxTRANSLATE("Add horizontal static line"), P::AddHorizontalStaticLine, wxTRANSLATE("Add static line (horiz.)"),
     T::Labels, 110},
    {CmdAddVerticalStaticLine, desControl, desStaticLine, "ID_LINE", kLineVertical, 20, 20, D, F,
     wxTRANSLATE("Add wxStaticLine (vert.)"), &Plain<StaticLineItem>, wxTRANSLATE("Add wxStaticLine (vert.)"),
     wxTRANSLATE("Add vertical static line"), P::AddVerticalStaticLine, wxTRANSLATE("Add static line (vert.)"),
     T::Labels, 120},

    {CmdAddSpinCtrl, desControl, desSpinCtrl, "ID_SPINCTRL", 0, 100, 20, F, D, wxTRANSLATE("Add wxSpinCtrl"),
     &Plain<SpinCtrlItem>, wxTRANSLATE("Add wxSpinCtrl"), wxTRANSLATE("Add spin control"), P::AddSpinCtrl,
     wxTRANSLATE("Add spin control"), T::Spins, 160},
    {CmdAddSpinButton, desControl, desSpinButton, "ID_SPINBUTTON", kSpinVertical, 20, 20, D, D,
     wxTRANSLATE("Add wxSpinButton"), &Plain<SpinButtonItem>, wxTRANSLATE("Add wxSpinButton"),
     wxTRANSLATE("Add spin button"), P::AddSpinButton, wxTRANSLATE("Add spin button"), T::Spins, 150},

    {CmdAddListCtrl, desControl, desListCtrl, "ID_LISTCTRL", kListReport | kSunkenBorder, 160, 120, F, F,
     wxTRANSLATE("Add wxListCtrl"), &Plain<ListCtrlItem>, wxTRANSLATE("Add wxListCtrl"),
     wxTRANSLATE("Add list control"), P::AddListCtrl, wxTRANSLATE("Add list control"), T::Views, 200},
    {CmdAddTreeCtrl, desControl, desTreeCtrl, "ID_TREECTRL", kTreeHasButtons | kTreeLinesAtRoot | kSunkenBorder, 120,
     160, F, F, wxTRANSLATE("Add wxTreeCtrl"), &Plain<TreeCtrlItem>, wxTRANSLATE("Add wxTreeCtrl"),
     wxTRANSLATE("Add tree control"), P::AddTreeCtrl, wxTRANSLATE("Add tree control"), T::Views, 190},
    {CmdAddGrid, desControl, desGrid, "ID_GRID", kWantsChars, 200, 160, F, F, wxTRANSLATE("Add wxGrid"),
     &Plain<GridItem>, wxTRANSLATE("Add wxGrid"), wxTRANSLATE("Add grid control"), P::AddGrid,
     wxTRANSLATE("Add grid control"), T::Views, 220},
    {CmdAddSplitterWindow, desControl, desSplitterWindow, "ID_SPLITTER", kSplitter3D | kClipChildren, 200, 160, F, F,
     wxTRANSLATE("Add wxSplitterWindow"), &Plain<SplitterWindowItem>, wxTRANSLATE("Add wxSplitterWindow"),
     wxTRANSLATE("Add splitter window"), P::AddSplitterWindow, wxTRANSLATE("Add splitter window"), T::Views, 210},

    {CmdAddPanel, desControl, desPanel, "ID_PANEL", 0, 200, 160, F, F, wxTRANSLATE("Add wxPanel"), &Plain<PanelItem>,
     wxTRANSLATE("Add wxPanel"), wxTRANSLATE("Add panel"), P::AddPanel, wxTRANSLATE("Add panel"), T::Windows, 230},
    {CmdAddScrolledWindow, desControl, desScrolledWindow, "ID_SCROLLED", kHScroll | kVScroll, 200, 160, F, F,
     wxTRANSLATE("Add wxScrolledWindow"), &Plain<ScrolledWindowItem>, wxTRANSLATE("Add wxScrolledWindow"),
     wxTRANSLATE("Add scrolled window"), P::AddScrolledWindow, wxTRANSLATE("Add scrolled window"), T::Windows, 240},

    {CmdAddSpacer, desSpace, 0, nullptr, 0, 20, 20, F, F, wxTRANSLATE("Add spacer"), &Spacer, wxTRANSLATE("Add Spacer"),
     wxTRANSLATE("Add empty space"), P::Spacer, wxTRANSLATE("Add empty space"), T::StandIns, 250},
    {CmdAddForeignControl, desControl, desForeign, "ID_FOREIGN", 0, 100, 100, F, F, wxTRANSLATE("Add Foreign Control"),
     &Plain<ForeignControlItem>, wxTRANSLATE("Add foreign control"),
     wxTRANSLATE("Incorporate a foreign control in dialog"), P::AddForeignControl, wxTRANSLATE("Add foreign control"),
     T::StandIns, 260},

    {CmdAddStaticBitmap, desControl, desStaticBitmap, "ID_STATICBITMAP", 0, 20, 20, D, D,
     wxTRANSLATE("Add wxStaticBitmap"), &Plain<StaticBitmapItem>, wxTRANSLATE("Add wxStaticBitmap"),
     wxTRANSLATE("Add static bitmap"), P::AddStaticBitmap, wxTRANSLATE("Add static bitmap"), T::Pictures, 170},
    {CmdAddBitmapButton, desControl, desBitmapButton, "ID_BITMAPBUTTON", 0, 20, 20, D, D,
     wxTRANSLATE("Add wxBitmapButton"), &Plain<BitmapButtonItem>, wxTRANSLATE("Add wxBitmapButton"),
     wxTRANSLATE("Add bitmap button"), P::AddBitmapButton, wxTRANSLATE("Add bitmap button"), T::Pictures, 180},

    // The notebook stands in the Sizers menu and among the sizer tools, as
    // the old notebook sizer did.
    {CmdAddNotebook, desControl, desNotebook, "ID_NOTEBOOK", 0, 200, 160, F, F, wxTRANSLATE("Add wxNotebook"),
     &Plain<NotebookItem>, wxTRANSLATE("wxNotebookSizer"), wxTRANSLATE("Add notebook with sizer"), P::AddNotebook,
     wxTRANSLATE("Add notebook sizer"), T::Books, 10},
};

// The rows with their identifiers: those without one are handed theirs.
std::vector<AddControlRow> WithIds()
{
    std::vector<AddControlRow> rows(std::begin(kAddControlRows), std::end(kAddControlRows));
    int next = CmdAddControlPool;
    for (AddControlRow& row : rows)
        if (row.id == 0)
            row.id = next++;
    return rows;
}

AddMenu MenuOf(const AddControlRow& row)
{
    return row.tools >= AddTools::Books ? AddMenu::Sizers : AddMenu::Controls;
}

}  // namespace

const AddControlTable& AddControlCommands()
{
    static const std::vector<AddControlRow> rows = WithIds();
    static const AddControlTable table{rows.data(), rows.size()};
    return table;
}

const AddControlRow* FindAddControl(int id)
{
    for (const AddControlRow& row : AddControlCommands())
        if (row.id == id)
            return &row;
    return nullptr;
}

std::vector<int> AddCommandsOfMenu(AddMenu menu)
{
    std::vector<const AddControlRow*> rows;
    for (const AddControlRow& row : AddControlCommands())
        if (MenuOf(row) == menu)
            rows.push_back(&row);
    std::stable_sort(rows.begin(), rows.end(),
                     [](const AddControlRow* a, const AddControlRow* b) { return a->menuOrder < b->menuOrder; });
    std::vector<int> ids;
    for (const AddControlRow* row : rows)
        ids.push_back(row->id);
    return ids;
}

std::vector<const AddControlRow*> AddToolsOf(AddTools group)
{
    std::vector<const AddControlRow*> rows;
    for (const AddControlRow& row : AddControlCommands())
        if (row.tools == group)
            rows.push_back(&row);
    return rows;
}

bool AddControl(DesignContext& context, int id)
{
    const AddControlRow* row = FindAddControl(id);
    if (!row || !context.editedDialog)
        return false;
    ResourceItem* selected = context.SelectedElement();
    // Only the shown dialog has live sizers to insert into.
    if (!selected || DialogOfElement(selected) != context.editedDialog)
        return false;
    InsertPlace place = PlaceNextTo(selected, context.insertBefore);
    if (!place.target)
        return false;
    // The snapshot is taken before the element exists.
    if (!context.pushUndo(UndoDialogContent, context.editedDialog, wxGetTranslation(row->undoText)))
        return false;

    NewControlArgs args(place.target, row->idName ? wxString(row->idName) : wxString());
    args.Style(row->style).Size(row->width, row->height, row->defaultWidth, row->defaultHeight);
    ResourceItem* element = row->create(args);
    place.target->InsertChildInTree(element, context.tree, place.index, context.previewPanel);
    context.updatePreviewLayout();
    return true;
}
