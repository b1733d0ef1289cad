#include "app/AddControlCommands.h"

#include "app/CommandIds.h"
#include "app/DesignCommands.h"
#include "items/ButtonItems.h"
#include "items/DialogResourceItem.h"
#include "items/EntryListItems.h"
#include "items/ForeignControlItem.h"
#include "items/GaugeSliderItems.h"
#include "items/GridItem.h"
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

#include <iterator>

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

const AddControlRow kRows[] = {
    {CmdAddButton, "ID_BUTTON", 0, 20, 20, D, D, wxTRANSLATE("Add wxButton"), &Button},
    {CmdAddCheckBox, "ID_CHECKBOX", 0, 20, 20, D, D, wxTRANSLATE("Add wxCheckBox"), &CheckBox},
    {CmdAddStaticText, "ID_TEXT", 0, 20, 20, D, D, wxTRANSLATE("Add wxStaticText"), &StaticText},
    {CmdAddHorizontalStaticLine, "ID_LINE", kLineHorizontal, 20, 20, F, D,
     wxTRANSLATE("Add wxStaticLine (horiz.)"), &Plain<StaticLineItem>},
    {CmdAddVerticalStaticLine, "ID_LINE", kLineVertical, 20, 20, D, F, wxTRANSLATE("Add wxStaticLine (vert.)"),
     &Plain<StaticLineItem>},
    {CmdAddTextCtrl, "ID_TEXTCTRL", 0, 80, 20, F, D, wxTRANSLATE("Add single-line wxTextCtrl"), &TextCtrl},
    {CmdAddMultiLineTextCtrl, "ID_TEXTCTRL", kTextMultiline, 80, 40, F, F,
     wxTRANSLATE("Add multi-line wxTextCtrl"), &TextCtrl},
    {CmdAddRadioBox, "ID_RADIOBOX", 0, 20, 20, D, D, wxTRANSLATE("Add wxRadioBox"), &RadioBox},
    {CmdAddRadioButton, "ID_RADIOBUTTON", 0, 20, 20, D, D, wxTRANSLATE("Add wxRadioButton"), &RadioButton},
    {CmdAddListBox, "ID_LISTBOX", 0, 80, 100, F, F, wxTRANSLATE("Add wxListBox"), &ListBox},
    {CmdAddComboBox, "ID_COMBO", kComboDropDown, 100, 20, F, D, wxTRANSLATE("Add wxComboBox"), &ComboBox},
    {CmdAddChoice, "ID_CHOICE", 0, 100, 20, F, D, wxTRANSLATE("Add wxChoice"), &Choice},
    {CmdAddGauge, "ID_GAUGE", 0, 100, 20, F, D, wxTRANSLATE("Add wxGauge"), &Plain<GaugeItem>},
    {CmdAddSlider, "ID_SLIDER", 0, 100, 20, F, D, wxTRANSLATE("Add wxSlider"), &Plain<SliderItem>},
    {CmdAddSpinButton, "ID_SPINBUTTON", kSpinVertical, 20, 20, D, D, wxTRANSLATE("Add wxSpinButton"),
     &Plain<SpinButtonItem>},
    {CmdAddSpinCtrl, "ID_SPINCTRL", 0, 100, 20, F, D, wxTRANSLATE("Add wxSpinCtrl"), &Plain<SpinCtrlItem>},
    {CmdAddSpacer, nullptr, 0, 20, 20, F, F, wxTRANSLATE("Add spacer"), &Spacer},
    {CmdAddForeignControl, "ID_FOREIGN", 0, 100, 100, F, F, wxTRANSLATE("Add Foreign Control"),
     &Plain<ForeignControlItem>},
    {CmdAddStaticBitmap, "ID_STATICBITMAP", 0, 20, 20, D, D, wxTRANSLATE("Add wxStaticBitmap"),
     &Plain<StaticBitmapItem>},
    {CmdAddBitmapButton, "ID_BITMAPBUTTON", 0, 20, 20, D, D, wxTRANSLATE("Add wxBitmapButton"),
     &Plain<BitmapButtonItem>},
    {CmdAddListCtrl, "ID_LISTCTRL", kListReport | kSunkenBorder, 160, 120, F, F, wxTRANSLATE("Add wxListCtrl"),
     &Plain<ListCtrlItem>},
    {CmdAddTreeCtrl, "ID_TREECTRL", kTreeHasButtons | kTreeLinesAtRoot | kSunkenBorder, 120, 160, F, F,
     wxTRANSLATE("Add wxTreeCtrl"), &Plain<TreeCtrlItem>},
    {CmdAddSplitterWindow, "ID_SPLITTER", kSplitter3D | kClipChildren, 200, 160, F, F,
     wxTRANSLATE("Add wxSplitterWindow"), &Plain<SplitterWindowItem>},
    {CmdAddGrid, "ID_GRID", kWantsChars, 200, 160, F, F, wxTRANSLATE("Add wxGrid"), &Plain<GridItem>},
    {CmdAddPanel, "ID_PANEL", 0, 200, 160, F, F, wxTRANSLATE("Add wxPanel"), &Plain<PanelItem>},
    {CmdAddScrolledWindow, "ID_SCROLLED", kHScroll | kVScroll, 200, 160, F, F, wxTRANSLATE("Add wxScrolledWindow"),
     &Plain<ScrolledWindowItem>},
    {CmdAddNotebook, "ID_NOTEBOOK", 0, 200, 160, F, F, wxTRANSLATE("Add wxNotebook"), &Plain<NotebookItem>},
};

}  // namespace

const AddControlTable& AddControlCommands()
{
    static const AddControlTable table{kRows, std::size(kRows)};
    return table;
}

const AddControlRow* FindAddControl(int id)
{
    for (const AddControlRow& row : AddControlCommands())
        if (row.id == id)
            return &row;
    return nullptr;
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
