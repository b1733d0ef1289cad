// Writes the small documents that the consumer checks generate code from,
// built through the model's API: one directory per group of documents whose
// code is checked together (a C++ group is compiled into one program).
// Usage: fixture_documents DIRECTORY
//        fixture_documents --refused DIRECTORY (documents no output may be
//        written from)
//        fixture_documents --overflow FILE.pnx (a document whose automatic
//        identifiers would pass the int range: the C++ header and the
//        scripts refuse it, the C++ source and XRC would not)
#include "items/BitmapItem.h"
#include "items/BitmapListItem.h"
#include "items/ButtonItems.h"
#include "items/DialogResourceItem.h"
#include "items/DocumentBuilding.h"
#include "items/EntryListItems.h"
#include "items/ForeignControlItem.h"
#include "items/GaugeSliderItems.h"
#include "items/GridItem.h"
#include "items/ItemKinds.h"
#include "items/LabelItems.h"
#include "items/MenuBarItem.h"
#include "items/MenuEntryItem.h"
#include "items/NotebookItem.h"
#include "items/PanelItems.h"
#include "items/SpinItems.h"
#include "items/SplitterWindowItem.h"
#include "items/StaticBitmapItems.h"
#include "items/TextCtrlItem.h"
#include "items/ToolBarItem.h"
#include "items/ToolItem.h"
#include "items/TreeListItems.h"
#include "items/SizerItem.h"
#include "items/SpacerItem.h"
#include "model/FlagTable.h"
#include "model/ResourceDocument.h"
#include "consumer_documents.h"

#include <wx/filename.h>
#include <wx/init.h>

#include <climits>
#include <cstdio>
#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Builder = std::function<void(ResourceDocument&)>;

struct Fixture
{
    const char* group;
    const char* fileName;  // UTF-8
    Builder build;
};

void TranslateEverything(ResourceDocument& doc)
{
    doc.cppTranslatable = doc.pythonTranslatable = doc.perlTranslatable = doc.csTranslatable = true;
    doc.pythonUnicode = true;
}

// A bitmap list of two bitmaps, the second with an identifier constant.
BitmapListResourceItem* Bitmaps(ResourceDocument& doc, const wxString& function)
{
    BitmapListResourceItem* list = AddBitmapList(doc, function, nullptr);
    for (int i = 0; i < 2; ++i) {
        wxImage image(4 + i, 3);
        image.SetRGB(wxRect(0, 0, 4 + i, 3), 200, static_cast<unsigned char>(40 * i), 10);
        auto* bitmap = new BitmapItem(wxString::Format("bitmap%d", i), list);
        bitmap->SetImage(image);
        bitmap->SetUseId(i == 1);
        list->InsertChild(bitmap, -1);
    }
    return list;
}

// ---- Dialog content ----------------------------------------------------------

template <class Control>
Control* AddControl(ResourceItem* parent, const wxString& idName, const wxString& label, int style = 0,
                    int idValue = -1, int proportion = 0, int flags = SizerDefaultFlags)
{
    auto* control = new Control(NewControlArgs(parent, idName).Sizer(proportion, flags, 5).Id(idValue).Style(style)
                                .Size(-1, -1, true, true), label);
    parent->InsertChild(control, -1);
    return control;
}

SizerItem* AddSizer(ResourceItem* parent, int kind, int flags = SizerGrow | SizerAll, int proportion = 0)
{
    auto* sizer = new SizerItem(kind, parent, proportion, flags, 5);
    parent->InsertChild(sizer, -1);
    return sizer;
}

void AddSpacer(ResourceItem* parent, int proportion = 1)
{
    parent->InsertChild(new SpacerItem(desSpace, parent, proportion, SizerAlignCenter, 5), -1);
}

DialogResourceItem* AddDialog(ResourceDocument& doc, const wxString& function, const wxString& baseClass = "wxPanel",
                              const wxString& title = wxString())
{
    DialogResourceItem* dialog = AddDialog(doc, function, nullptr);
    dialog->SetBaseClass(baseClass);
    dialog->SetDialogTitle(title);
    dialog->SetFrameTitle(title);
    return dialog;
}

// A label with everything a literal must carry: quotes, a backslash, a
// line break, markup characters, Latin-9 letters and the euro sign.
wxString AwkwardLabel()
{
    return wxString::FromUTF8("Caf\xc3\xa9 \xe2\x82\xac" "5 \"quoted\" back\\slash\nsecond & <line>");
}

// One dialog of every sizer kind, with buttons and radio buttons.
void SizerKinds(ResourceDocument& doc, const wxString& prefix)
{
    SizerItem* root = AddDialog(doc, prefix + "SizersFunc")->GetRootSizer();
    SizerItem* row = AddSizer(root, desHBoxSizer);
    AddControl<ButtonItem>(row, "ID_OK_BUTTON", "OK")->isDefault = true;
    AddSpacer(row);
    AddControl<ButtonItem>(row, "wxID_CANCEL", "Cancel");
    SizerItem* box = AddSizer(root, desVStaticBoxSizer);
    box->label = "Options";
    AddControl<RadioButtonItem>(box, "ID_FIRST", "First", RadioButtonItem::Styles().Parse("wxRB_GROUP"))->value = 1;
    AddControl<RadioButtonItem>(box, "ID_SECOND", "Second");
    SizerItem* across = AddSizer(root, desHStaticBoxSizer);
    across->label = "Across";
    AddControl<ButtonItem>(across, "ID_LEFT", "<");
    AddControl<ButtonItem>(across, "ID_RIGHT", ">");
    SizerItem* grid = AddSizer(root, desGridSizer);
    grid->columns = 2;
    for (int i = 0; i < 4; ++i)
        AddControl<ButtonItem>(grid, wxString::Format("ID_CELL%d", i), wxString::Format("Cell %d", i));
    SizerItem* flex = AddSizer(root, desFlexGridSizer, SizerGrow | SizerAll, 1);
    flex->columns = 2;
    flex->hgap = 4;
    flex->vgap = 2;
    flex->growableColumns = {1};
    flex->growableRows = {0};
    AddControl<ButtonItem>(flex, "ID_FLEX_A", "A", 0, -1, 0, SizerAll);
    AddControl<ButtonItem>(flex, "ID_FLEX_B", "B", 0, -1, 1, SizerGrow | SizerAll);
}

// Flag sets that older layouts hold and that 3.2 asserts on in code: growing
// together with an alignment, and an alignment along a box's own direction.
// The writers leave out what the toolkit would reject.
void MixedSizerFlags(ResourceDocument& doc)
{
    SizerItem* root = AddDialog(doc, "MixedFlagsFunc")->GetRootSizer();
    SizerItem* row = AddSizer(root, desHBoxSizer);
    AddControl<ButtonItem>(row, "ID_MIXED_A", "Grow, centred", 0, -1, 0, SizerGrow | SizerAlignCenterVertical | SizerAll);
    AddControl<ButtonItem>(row, "ID_MIXED_B", "Right", 0, -1, 0, SizerAlignRight | SizerAll | SizerAdjustMinSize);
    AddControl<ButtonItem>(root, "ID_MIXED_C", "Grow, right", 0, -1, 0, SizerGrow | SizerAlignRight | SizerAll);
    // Bottom alignment chosen for an entry that was centred in a row.
    AddControl<ButtonItem>(row, "ID_MIXED_D", "Bottom", 0, -1, 0, SizerAlignBottom | SizerAlignCenterHorizontal | SizerAll);
    AddControl<ButtonItem>(root, "ID_MIXED_E", "Shaped", 0, -1, 1, SizerShaped | SizerGrow | SizerAlignCenter | SizerAll);
}

// Identifier names: shared by two dialogs (declared once), with an
// explicit value, and the toolkit's own.
void Identifiers(ResourceDocument& doc)
{
    SizerItem* one = AddDialog(doc, "IdsOneFunc", "wxDialog", "One")->GetRootSizer();
    AddControl<ButtonItem>(one, "ID_SHARED", "Shared");
    AddControl<ButtonItem>(one, "ID_EXPLICIT", "Explicit", 0, 12345);
    AddControl<ButtonItem>(one, "wxID_OK", "OK");
    SizerItem* two = AddDialog(doc, "IdsTwoFunc", "wxFrame", "Two")->GetRootSizer();
    AddControl<ButtonItem>(two, "ID_SHARED", "Shared again");
    AddControl<ButtonItem>(two, "ID_EXPLICIT", "Explicit again", 0, 12345);
    AddControl<ButtonItem>(two, "", "No identifier name");
}

// Every label kind with the awkward text.
void AwkwardLabels(ResourceDocument& doc, const wxString& function)
{
    SizerItem* root = AddDialog(doc, function, "wxDialog", AwkwardLabel())->GetRootSizer();
    SizerItem* box = AddSizer(root, desVStaticBoxSizer);
    box->label = AwkwardLabel();
    AddControl<ButtonItem>(box, "ID_AWKWARD_BUTTON", AwkwardLabel());
    AddControl<RadioButtonItem>(box, "ID_AWKWARD_RADIO", AwkwardLabel());
    AddControl<StaticTextItem>(box, "ID_AWKWARD_TEXT", AwkwardLabel());
    auto* check = new CheckBoxItem(NewControlArgs(box, "ID_AWKWARD_CHECK").Sizer(0, SizerAll, 5)
                                   .Size(-1, -1, true, true), AwkwardLabel(), true);
    box->InsertChild(check, -1);
    auto* text = new TextCtrlItem(NewControlArgs(box, "ID_AWKWARD_VALUE").Sizer(0, SizerGrow | SizerAll, 5)
                                  .Size(200, 80), AwkwardLabel());
    text->SetStyle(TextCtrlItem::Styles().Parse("wxTE_MULTILINE"));
    box->InsertChild(text, -1);
    wxArrayString entries;
    entries.Add(AwkwardLabel());
    entries.Add("plain");
    box->InsertChild(new RadioBoxItem(NewControlArgs(box, "ID_AWKWARD_RADIO_BOX").Sizer(0, SizerAll, 5)
                                      .Size(-1, -1, true, true), AwkwardLabel(), entries), -1);
    box->InsertChild(new ListBoxItem(NewControlArgs(box, "ID_AWKWARD_LIST").Sizer(0, SizerAll, 5)
                                     .Size(-1, -1, true, true), entries), -1);
    box->InsertChild(new ChoiceItem(NewControlArgs(box, "ID_AWKWARD_CHOICE").Sizer(0, SizerAll, 5)
                                    .Size(-1, -1, true, true), entries), -1);
    box->InsertChild(new ComboBoxItem(NewControlArgs(box, "ID_AWKWARD_COMBO").Sizer(0, SizerAll, 5)
                                      .Size(-1, -1, true, true), entries), -1);
}

// A menubar and a toolbar whose texts are awkward, with a bitmap.
void MenusAndTools(ResourceDocument& doc, const wxString& prefix)
{
    BitmapListResourceItem* list = AddBitmapList(doc, prefix + "ToolBitmaps", nullptr);
    wxImage image(16, 15);
    image.SetRGB(wxRect(0, 0, 16, 15), 30, 120, 200);
    auto* picture = new BitmapItem("tool", list);
    picture->SetImage(image);
    list->InsertChild(picture, -1);

    MenuBarResourceItem* bar = AddMenuBar(doc, prefix + "MenuBarFunc", nullptr, false);
    auto* menu = new MenuEntryItem(bar);
    menu->SetType(desMenuItem, desMenuItemSubMenu, 0);
    menu->SetLabel(AwkwardLabel());
    menu->SetIdName("ID_AWKWARD_MENU");
    bar->InsertChild(menu, -1);
    auto* item = new MenuEntryItem(menu);
    item->SetLabel(AwkwardLabel());
    item->SetHelpText(AwkwardLabel());
    item->SetIdName("ID_AWKWARD_ITEM");
    item->SetShortcutKey("F5");
    item->SetBitmap(picture);
    menu->InsertChild(item, -1);

    ToolBarResourceItem* tools = AddToolBar(doc, prefix + "ToolBarFunc", nullptr, false);
    auto* tool = new ToolItem(tools, desButtonItem, "tool");
    tool->SetIdName("ID_AWKWARD_TOOL");
    tool->SetShortHelp(AwkwardLabel());
    tool->SetLongHelp(AwkwardLabel());
    tool->SetBitmap(picture);
    tools->InsertChild(tool, -1);
    auto* slot = new ToolItem(tools, desChoiceItem, "choice");
    tools->InsertChild(slot, -1);
    wxArrayString entries;
    entries.Add(AwkwardLabel());
    slot->SetControl(new ChoiceItem(NewControlArgs(slot, "ID_AWKWARD_TOOL_CHOICE").Sizer(0, 0, 0)
                                    .Size(120, -1, false, true), entries));
}

// Custom source of several lines in each language.
void CustomSources(ResourceDocument& doc)
{
    doc.cppCustomSource = "// Custom code\nstatic int CustomTwice(int n)\n{\n    return 2 * n;\n}\n"
                          "static const int kCustomFour = CustomTwice(2);";
    doc.pythonCustomSource = "# Custom code\ndef custom_twice(n):\n    return 2 * n\n";
    doc.perlCustomSource = "# Custom code\nsub custom_twice {\n    return 2 * $_[0];\n}\n";
    doc.csCustomSource = "// Custom code";
}

// Custom classes the user's program would define: in each language's custom
// source here, and in the XRC loader by the same names (xrc_loader.cpp).
void CustomClassSources(ResourceDocument& doc)
{
    doc.cppCustomSource =
        "class PnxButton : public wxButton\n{\npublic:\n"
        "    PnxButton( wxWindow *parent, wxWindowID id, const wxString &label, const wxPoint &pos,\n"
        "               const wxSize &size, long style = 0 )\n"
        "        : wxButton( parent, id, label, pos, size, style ) {}\n};\n"
        "class PnxStaticBitmap : public wxStaticBitmap\n{\npublic:\n"
        "    PnxStaticBitmap( wxWindow *parent, wxWindowID id, const wxBitmap &bitmap, const wxPoint &pos,\n"
        "                     const wxSize &size )\n"
        "        : wxStaticBitmap( parent, id, bitmap, pos, size ) {}\n};\n"
        "class PnxBitmapButton : public wxBitmapButton\n{\npublic:\n"
        "    PnxBitmapButton( wxWindow *parent, wxWindowID id, const wxBitmap &bitmap, const wxPoint &pos,\n"
        "                     const wxSize &size )\n"
        "        : wxBitmapButton( parent, id, bitmap, pos, size ) {}\n};";
    doc.pythonCustomSource =
        "class PnxButton(wx.Button):\n    pass\n\n"
        "class PnxStaticBitmap(wx.StaticBitmap):\n    pass\n\n"
        "class PnxBitmapButton(wx.BitmapButton):\n    pass\n";
    doc.perlCustomSource =
        "package PnxButton; use base 'Wx::Button';\n"
        "package PnxStaticBitmap; use base 'Wx::StaticBitmap';\n"
        "package PnxBitmapButton; use base 'Wx::BitmapButton';\n"
        "package main;\n";
    doc.csCustomSource = "// PnxButton, PnxStaticBitmap and PnxBitmapButton live in the program";
}

template <class Control>
Control* Custom(Control* control, const wxString& className)
{
    control->Settings().customClass = true;
    control->Settings().customClassName = className;
    return control;
}

template <class Control>
Control* AddBitmapControl(ResourceItem* parent, const wxString& idName, BitmapItem* bitmap)
{
    auto* control = new Control(NewControlArgs(parent, idName).Sizer(0, SizerAll, 5).Size(-1, -1, true, true));
    if (bitmap)
        control->SetBitmap(bitmap);
    parent->InsertChild(control, -1);
    return control;
}

// Custom classes with and without bitmaps, extra style text and every sizer
// flag, shaped and fixed minimum size included.
void CustomClassesAndFlags(ResourceDocument& doc, const wxString& prefix)
{
    CustomClassSources(doc);
    BitmapListResourceItem* list = Bitmaps(doc, prefix + "Bitmaps");
    auto* picture = static_cast<BitmapItem*>(list->GetChild(0));

    SizerItem* root = AddDialog(doc, prefix + "CustomFunc", "wxDialog", "Custom")->GetRootSizer();
    Custom(AddControl<ButtonItem>(root, "ID_CUSTOM_BUTTON", "Custom", 0, -1, 0, SizerAll | SizerAlignRight),
           "PnxButton")->Settings().extraStyle = "wxWANTS_CHARS";
    Custom(AddBitmapControl<StaticBitmapItem>(root, "ID_CUSTOM_PICTURE", picture), "PnxStaticBitmap");
    Custom(AddBitmapControl<StaticBitmapItem>(root, "ID_CUSTOM_NO_PICTURE", nullptr), "PnxStaticBitmap");
    Custom(AddBitmapControl<BitmapButtonItem>(root, "ID_CUSTOM_BITMAP_BUTTON", picture), "PnxBitmapButton");
    Custom(AddBitmapControl<BitmapButtonItem>(root, "ID_CUSTOM_NO_BITMAP_BUTTON", nullptr), "PnxBitmapButton");
    auto* centred = new TextCtrlItem(NewControlArgs(root, "ID_CENTRED").Sizer(0, SizerGrow | SizerAll, 5)
                                     .Size(-1, -1, true, true), "centred");
    centred->Settings().extraStyle = "wxTE_CENTRE";
    root->InsertChild(centred, -1);

    // Every flag, each where the box's direction lets the toolkit take it.
    AddControl<ButtonItem>(root, "ID_SHAPED", "Shaped", 0, -1, 1, SizerShaped | SizerAlignCenterHorizontal | SizerLeft);
    AddControl<ButtonItem>(root, "ID_FIXED", "Fixed", 0, -1, 0, SizerFixedMinSize | SizerGrow | SizerTop | SizerBottom);
    AddControl<ButtonItem>(root, "ID_RIGHT_SIDE", "Right", 0, -1, 0, SizerRight | SizerAlignRight);
    SizerItem* row = AddSizer(root, desHBoxSizer);
    AddControl<ButtonItem>(row, "ID_BOTTOM", "Bottom", 0, -1, 0, SizerAlignBottom | SizerAll);
    AddControl<ButtonItem>(row, "ID_MIDDLE", "Middle", 0, -1, 0, SizerAlignCenterVertical | SizerAll);
    AddControl<ButtonItem>(row, "ID_CENTRE", "Centre", 0, -1, 0, SizerAlignCenter | SizerAll);
    SizerItem* shapedRow = AddSizer(root, desHBoxSizer, SizerShaped | SizerAll, 1);
    AddSpacer(shapedRow);
}

// A notebook with its own window settings whose two pages show one dialog,
// a splitter whose two panes show one dialog, and two dialogs that show each
// other.
void SharedDialogs(ResourceDocument& doc, const wxString& prefix)
{
    DialogResourceItem* shown = AddDialog(doc, prefix + "ShownFunc");
    AddControl<ButtonItem>(shown->GetRootSizer(), "ID_SHOWN", "Shown");
    SizerItem* root = AddDialog(doc, prefix + "SharedFunc", "wxDialog", "Shared")->GetRootSizer();
    auto* notebook = new NotebookItem(NewControlArgs(root, "ID_SHARED_NOTEBOOK").Sizer(1, SizerGrow | SizerAll, 5)
                                      .Size(300, 200, false, false));
    WindowSettings& s = notebook->Settings();
    s.foregroundSet = true;
    s.foreground = "wxBLUE";
    s.backgroundSet = true;
    s.background = "wxLIGHT_GREY";
    s.customFont = true;
    s.fontFamily = "wxSWISS";
    s.fontStyle = "wxBOLD";
    s.fontSize = 10;
    s.tooltip = AwkwardLabel();
    s.windowName = "notebook";
    for (const char* title : {"One", "Two"}) {
        NotebookPage page(title, shown);
        page.SetDefaultTemplates();
        notebook->pages.push_back(page);
    }
    root->InsertChild(notebook, -1);
    auto* splitter = new SplitterWindowItem(NewControlArgs(root, "ID_SHARED_SPLITTER").Sizer(1, SizerGrow | SizerAll, 5)
                                            .Size(300, 200, false, false));
    splitter->splitMode = 2;
    splitter->panes[0].Set(shown);
    splitter->panes[1].Set(shown);
    root->InsertChild(splitter, -1);

    DialogResourceItem* ping = AddDialog(doc, prefix + "PingFunc");
    DialogResourceItem* pong = AddDialog(doc, prefix + "PongFunc");
    for (auto pair : {std::make_pair(ping, pong), std::make_pair(pong, ping)}) {
        auto* book = new NotebookItem(NewControlArgs(pair.first->GetRootSizer(), "").Sizer(1, SizerGrow | SizerAll, 5)
                                      .Size(200, 150, false, false));
        NotebookPage page("Other", pair.second);
        page.SetDefaultTemplates();
        book->pages.push_back(page);
        pair.first->GetRootSizer()->InsertChild(book, -1);
    }
}

// ---- Every style name ----------------------------------------------------------

// Makes a new control of one kind, for the style fixture. A registered control
// kind with style names and no maker here stops the fixture program, so a new
// kind can't slip past the consumers.
using ControlMaker = std::function<WindowItem*(const NewControlArgs&)>;

template <class Control>
ControlMaker Plain()
{
    return [](const NewControlArgs& args) { return new Control(args); };
}

template <class Control>
ControlMaker Labelled()
{
    return [](const NewControlArgs& args) { return new Control(args, "Label"); };
}

template <class Control>
ControlMaker WithEntries()
{
    return [](const NewControlArgs& args) {
        wxArrayString entries;
        entries.Add("one");
        entries.Add("two");
        return new Control(args, entries);
    };
}

const std::map<int, ControlMaker>& ControlMakers()
{
    static const std::map<int, ControlMaker> makers = {
        {desButton, Labelled<ButtonItem>()},
        {desTextCtrl, Labelled<TextCtrlItem>()},
        {desStaticText, Labelled<StaticTextItem>()},
        {desStaticLine, Plain<StaticLineItem>()},
        {desCheckBox, [](const NewControlArgs& args) { return new CheckBoxItem(args, "Label", false); }},
        {desRadioBox,
         [](const NewControlArgs& args) {
             wxArrayString entries;
             entries.Add("one");
             entries.Add("two");
             return new RadioBoxItem(args, "Label", entries);
         }},
        {desRadioButton, Labelled<RadioButtonItem>()},
        {desSlider, Plain<SliderItem>()},
        {desGauge, Plain<GaugeItem>()},
        {desSpinButton, Plain<SpinButtonItem>()},
        {desSpinCtrl, Plain<SpinCtrlItem>()},
        {desChoice, WithEntries<ChoiceItem>()},
        {desComboBox, WithEntries<ComboBoxItem>()},
        {desListBox, WithEntries<ListBoxItem>()},
        {desForeign, Plain<ForeignControlItem>()},
        {desStaticBitmap, Plain<StaticBitmapItem>()},
        {desBitmapButton, Plain<BitmapButtonItem>()},
        {desTreeCtrl, Plain<TreeCtrlItem>()},
        {desListCtrl, Plain<ListCtrlItem>()},
        {desSplitterWindow, Plain<SplitterWindowItem>()},
        {desNotebook, Plain<NotebookItem>()},
        {desGrid, Plain<GridItem>()},
        {desPanel, Plain<PanelItem>()},
        {desScrolledWindow, Plain<ScrolledWindowItem>()},
    };
    return makers;
}

// Names of one kind that may not stand together on one control. Each set is
// spread over the kind's controls, one name per control (a control takes the
// set's names in turn, so a set whose names are alternatives of a choice the
// toolkit requires gives every control one); the kind's other names all go
// to its first control.
struct StyleExceptions
{
    int controlKind;
    std::vector<std::vector<const char*>> apart;
};

const StyleExceptions kStyleExceptions[] = {
    {desTextCtrl, {{"wxTE_MULTILINE", "wxTE_PASSWORD"}, {"wxTE_RICH", "wxTE_PASSWORD"}}},
    {desStaticText, {{"wxALIGN_LEFT", "wxALIGN_CENTRE", "wxALIGN_RIGHT"}}},
    {desStaticLine, {{"wxLI_HORIZONTAL", "wxLI_VERTICAL"}}},
    {desRadioBox, {{"wxRA_SPECIFY_COLS", "wxRA_SPECIFY_ROWS"}}},
    {desSlider, {{"wxSL_HORIZONTAL", "wxSL_VERTICAL"}}},
    {desGauge, {{"wxGA_PROGRESSBAR", "wxGA_VERTICAL"}}},
    {desSpinButton, {{"wxSP_HORIZONTAL", "wxSP_VERTICAL"}}},
    {desComboBox, {{"wxCB_DROPDOWN", "wxCB_SIMPLE"}}},
    {desListBox, {{"wxLB_SINGLE", "wxLB_EXTENDED", "wxLB_MULTIPLE"}, {"wxLB_NEEDED_SB", "wxLB_ALWAYS_SB"}}},
    {desTreeCtrl, {{"wxTR_SINGLE", "wxTR_MULTIPLE", "wxTR_EXTENDED"}, {"wxSUNKEN_BORDER", "wxNO_BORDER"}}},
    {desListCtrl,
     {{"wxLC_REPORT", "wxLC_ICON", "wxLC_SMALL_ICON", "wxLC_LIST"},
      {"wxLC_SORT_ASCENDING", "wxLC_SORT_DESCENDING"},
      {"wxLC_ALIGN_TOP", "wxLC_ALIGN_LEFT"},
      {"wxSUNKEN_BORDER", "wxNO_BORDER"}}},
    {desSplitterWindow, {{"wxSP_3D", "wxSP_BORDER", "wxSP_NOBORDER"}}},
    {desNotebook, {{"wxNB_LEFT", "wxNB_RIGHT", "wxNB_BOTTOM"}}},
    {desPanel, {{"wxSUNKEN_BORDER", "wxRAISED_BORDER"}}},
    {desScrolledWindow, {{"wxSUNKEN_BORDER", "wxRAISED_BORDER"}}},
};

// The style values of the controls that together use every name of a table.
std::vector<int> StylesCoveringTable(int controlKind, const FlagTable& table)
{
    std::vector<std::vector<const char*>> apart;
    for (const StyleExceptions& e : kStyleExceptions)
        if (e.controlKind == controlKind)
            apart = e.apart;
    size_t count = 1;
    for (const auto& set : apart)
        count = std::max(count, set.size());
    std::vector<int> styles(count, 0);
    for (const FlagTableEntry& entry : table.Entries()) {
        bool spread = false;
        for (const auto& set : apart)
            for (const char* name : set)
                spread = spread || entry.name == name;
        if (!spread)
            styles[0] |= entry.value;
    }
    for (const auto& set : apart)
        for (size_t i = 0; i < count; ++i) {
            const FlagTableEntry* entry = table.FindByName(set[i % set.size()]);
            if (!entry)
                throw std::runtime_error(std::string("no style ") + set[i % set.size()] + " in its kind's table");
            styles[i] |= entry->value;
        }
    return styles;
}

// For every registered control kind, controls that together use every name
// of its style table.
void EveryStyleName(ResourceDocument& doc)
{
    SizerItem* root = AddDialog(doc, "StylesFunc", "wxDialog", "Styles")->GetRootSizer();
    for (const ItemKindRow& row : RegisteredItemKinds()) {
        if (!row.controlKindName || !row.styles || row.styles().Entries().empty())
            continue;
        auto maker = ControlMakers().find(row.controlKind);
        if (maker == ControlMakers().end())
            throw std::runtime_error(std::string("no maker for the control kind ") + row.controlKindName);
        const std::vector<int> styles = StylesCoveringTable(row.controlKind, row.styles());
        for (size_t i = 0; i < styles.size(); ++i) {
            const wxString idName = wxString::Format("ID_STYLES_%s_%zu", wxString(row.tag), i);
            WindowItem* control = maker->second(NewControlArgs(root, idName).Sizer(0, SizerAll, 5)
                                                .Size(120, 60, false, false));
            control->SetStyle(styles[i]);
            root->InsertChild(control, -1);
        }
    }
}

// What a new user's first session builds before writing C++ with
// translated strings (the window test NewUserSession): a dialog with a row of
// a button, a check box with a wider border aligned to the bottom, a radio
// button and a text control, and a copy of the check box below the row; a
// menubar of two menus with an item each; a toolbar of a button, a toggle
// button and a combo box.
void Session(ResourceDocument& doc)
{
    doc.cppTranslatable = true;
    SizerItem* root = AddDialog(doc, "MyDialogFunc", "wxDialog", "MyDialogFunc")->GetRootSizer();
    SizerItem* row = AddSizer(root, desHBoxSizer);
    AddControl<ButtonItem>(row, "ID_BUTTON", "Go ahead");
    for (SizerItem* sizer : {row, root}) {
        auto* check = new CheckBoxItem(NewControlArgs(sizer, "ID_CHECKBOX").Sizer(0, SizerAlignBottom | SizerAll, 15)
                                       .Size(-1, -1, true, true), "CheckBox", false);
        sizer->InsertChild(check, -1);
    }
    AddControl<RadioButtonItem>(row, "ID_RADIOBUTTON", "RadioButton");
    row->InsertChild(new TextCtrlItem(NewControlArgs(row, "ID_TEXTCTRL").Sizer(0, SizerAll, 5)
                                      .Size(-1, -1, true, true), wxString()), -1);

    MenuBarResourceItem* bar = AddMenuBar(doc, "MyMenuBarFunc", nullptr, false);
    for (const char* label : {"File", "Edit"}) {
        auto* menu = new MenuEntryItem(bar);
        menu->SetType(desMenuItem, desMenuItemSubMenu, 0);
        menu->SetLabel(label);
        bar->InsertChild(menu, -1);
        auto* item = new MenuEntryItem(menu);
        item->SetLabel("Item");
        menu->InsertChild(item, -1);
    }

    ToolBarResourceItem* tools = AddToolBar(doc, "MyToolBarFunc", nullptr, false);
    tools->InsertChild(new ToolItem(tools, desButtonItem, "Button"), -1);
    tools->InsertChild(new ToolItem(tools, desToggleButtonItem, "ToggleButton"), -1);
    auto* combo = new ToolItem(tools, desComboBoxItem, "wxComboBox");
    tools->InsertChild(combo, -1);
    combo->SetControl(new ComboBoxItem(NewControlArgs(combo, "ID_COMBO").Sizer(0, 0, 0).Style(0x20)
                                       .Size(100, 20, false, true), wxArrayString()));
}

// Names at the edge of the rule for names in generated code, which every
// output must take: keywords in another case, words only some languages
// keep, underscores, stock identifiers shared, one fixed value shared.
void EdgeNames(ResourceDocument& doc)
{
    SizerItem* root = AddDialog(doc, "Print", "wxDialog", "Edge")->GetRootSizer();
    for (const char* name : {"Class", "self", "Self", "NONE", "New", "Sub", "item", "items2", "item_3", "_private",
                             "match", "case_", "ID_class", "x1", "wxID_OK", "wxID_CANCEL"})
        AddControl<ButtonItem>(root, name, name);
    AddControl<ButtonItem>(root, "wxID_OK", "Shared stock");
    AddControl<ButtonItem>(root, "ID_FIXED_TWICE", "Fixed", 0, 4711);
    SizerItem* grid = AddSizer(root, desFlexGridSizer);
    grid->SetHasVariable(true);
    grid->SetVariableName("m_edge_grid");
    grid->growableColumns = {1};
    AddControl<ButtonItem>(grid, "ID_FIXED_TWICE", "Fixed again", 0, 4711);
    AddControl<ButtonItem>(grid, "Type", "Type");
    AddControl<ButtonItem>(AddDialog(doc, "Lambda_")->GetRootSizer(), "Value", "Value");
    MenuBarResourceItem* bar = AddMenuBar(doc, "Match", nullptr, false);
    auto* menu = new MenuEntryItem(bar);
    menu->SetType(desMenuItem, desMenuItemSubMenu, 0);
    menu->SetLabel("File");
    menu->SetIdName("File");
    bar->InsertChild(menu, -1);
    for (const char* name : {"wxID_EXIT", "wxID_ABOUT", "Open", "Item"}) {
        auto* item = new MenuEntryItem(menu);
        item->SetLabel(name);
        item->SetIdName(name);
        menu->InsertChild(item, -1);
    }
    ToolBarResourceItem* tools = AddToolBar(doc, "Self_tools", nullptr, false);
    for (const char* name : {"Open", "wxID_EXIT"}) {
        auto* tool = new ToolItem(tools, desButtonItem, name);
        tool->SetIdName(name);
        tools->InsertChild(tool, -1);
    }
}

// The toolkit's whole standard identifier range (the range markers, and ids
// some bindings have no name for) and names that begin with "wx" but are the
// user's own: identifier names, a bitmap's constant and function names. (A
// foreign control finds a window the program made: the drivers make none.)
void WxNames(ResourceDocument& doc)
{
    BitmapListResourceItem* list = Bitmaps(doc, "wxMyBitmaps");
    auto* bitmap = static_cast<BitmapItem*>(list->GetChild(1));
    bitmap->SetIdName("wxMY_BMP");
    SizerItem* root = AddDialog(doc, "wxMyDialogFunc", "wxDialog", "Wx names")->GetRootSizer();
    for (const char* name : {"wxID_LOWEST", "wxMY_ID", "wxID_MDI_WINDOW_CASCADE", "wxID_SELECT_FONT", "wxID_HIGHEST"})
        AddControl<ButtonItem>(root, name, name);
    AddControl<ButtonItem>(root, "wxMY_FIXED", "Fixed", 0, 4712);
    AddBitmapControl<StaticBitmapItem>(root, "wxMY_PICTURE", bitmap);
    MenuBarResourceItem* bar = AddMenuBar(doc, "wxMyMenuBarFunc", nullptr, false);
    auto* menu = new MenuEntryItem(bar);
    menu->SetType(desMenuItem, desMenuItemSubMenu, 0);
    menu->SetLabel("File");
    menu->SetIdName("wxMY_FILE_MENU");
    bar->InsertChild(menu, -1);
    for (const char* name : {"wxID_HIGHEST", "wxID_LOWEST", "wxMY_OPEN", "wxID_SORT_ASCENDING", "wxID_EXIT"}) {
        auto* item = new MenuEntryItem(menu);
        item->SetLabel(name);
        item->SetIdName(name);
        menu->InsertChild(item, -1);
    }
    ToolBarResourceItem* tools = AddToolBar(doc, "wxMyToolBarFunc", nullptr, false);
    for (const char* name : {"wxID_LOWEST", "wxMY_TOOL", "wxID_JUMP_TO"}) {
        auto* tool = new ToolItem(tools, desButtonItem, name);
        tool->SetIdName(name);
        tools->InsertChild(tool, -1);
    }
}

// One identifier name that two items give, one a fixed value and one an
// automatic one: two bitmaps (fixed first) and two buttons (automatic
// first). Every output declares each name once, with its fixed value.
void SharedIdValues(ResourceDocument& doc)
{
    BitmapListResourceItem* list = Bitmaps(doc, "SharedBitmaps");
    for (int i = 0; i < 2; ++i) {
        auto* bitmap = static_cast<BitmapItem*>(list->GetChild(i));
        bitmap->SetUseId(true);
        bitmap->SetIdName("wxOTHER");
        bitmap->SetIdValue(i == 0 ? 8 : -1);
    }
    SizerItem* root = AddDialog(doc, "SharedIdsFunc", "wxDialog", "Shared ids")->GetRootSizer();
    AddControl<ButtonItem>(root, "ID_SHARED_BUTTON", "Automatic");
    AddControl<ButtonItem>(root, "ID_SHARED_BUTTON", "Fixed", 0, 4713);
}

const Fixture kFixtures[] = {
    {"translated", "translated.pnx",
     [](ResourceDocument& doc) {
         TranslateEverything(doc);
         Bitmaps(doc, "TranslatedBitmaps");
         SizerKinds(doc, "Translated");
         AwkwardLabels(doc, "TranslatedLabelsFunc");
         // Translatable text beyond ASCII reaches the menus in any locale
         // (the drivers run in the C locale; cpp_checks/translated.inc).
         MenusAndTools(doc, "Translated");
     }},
    {"eol-crlf", "crlf.pnx",
     [](ResourceDocument& doc) {
         doc.endOfLineMode = 3;
         CustomSources(doc);
         Bitmaps(doc, "CrLfBitmaps");
         AwkwardLabels(doc, "CrLfLabelsFunc");
         MenusAndTools(doc, "CrLf");
     }},
    {"eol-cr", "cr.pnx",
     [](ResourceDocument& doc) {
         doc.endOfLineMode = 2;
         CustomSources(doc);
         AwkwardLabels(doc, "CrLabelsFunc");
     }},
    {"plain", "sizers.pnx", [](ResourceDocument& doc) { SizerKinds(doc, "Plain"); }},
    {"sizer-flags", "mixed.pnx", [](ResourceDocument& doc) { MixedSizerFlags(doc); }},
    {"plain", "ids.pnx", [](ResourceDocument& doc) { Identifiers(doc); }},
    // File names that are no valid identifiers, and one that is not ASCII;
    // their headers are included into one program, so each guard must be
    // its own.
    {"names", "my.app.pnx", [](ResourceDocument& doc) { AddDialog(doc, "MyAppFunc"); }},
    {"names", "a-one.pnx", [](ResourceDocument& doc) { AddDialog(doc, "AOneFunc"); }},
    // Characters a literal or the XRC loader reads specially, in the name
    // that every exported bitmap's path holds.
    {"awkward", "cost$1@home#2%3.pnx",
     [](ResourceDocument& doc) {
         CustomClassesAndFlags(doc, "Awkward");
         SharedDialogs(doc, "Awkward");
     }},
    {"names", "a-two.pnx", [](ResourceDocument& doc) { AddDialog(doc, "ATwoFunc"); }},
    // "--" may not stand in an XML comment, where the XRC file names it.
    {"names", "two--dashes.pnx", [](ResourceDocument& doc) { AddDialog(doc, "TwoDashesFunc"); }},
    {"styles", "styles.pnx", [](ResourceDocument& doc) { EveryStyleName(doc); }},
    {"edge-names", "edge.pnx", [](ResourceDocument& doc) { EdgeNames(doc); }},
    {"wx-names", "wxnames.pnx", [](ResourceDocument& doc) { WxNames(doc); }},
    {"shared-ids", "shared.pnx", [](ResourceDocument& doc) { SharedIdValues(doc); }},
    {"names", "d\xc3\xa9mo.pnx",
     [](ResourceDocument& doc) {
         Bitmaps(doc, "DemoBitmaps");
         AwkwardLabels(doc, "DemoLabelsFunc");
     }},
    // Documents of window tests (consumer_documents.h); cpp_checks/ holds
    // what their groups' C++ drivers check beyond the calls.
    {"pages", "pages.pnx", [](ResourceDocument& doc) { consumer_documents::Pages(doc); }},
    {"bitmaps", "icons.pnx", [](ResourceDocument& doc) { consumer_documents::Icons(doc); }},
    {"session", "session.pnx", [](ResourceDocument& doc) { Session(doc); }},
};

// ---- Documents no output may be written from ------------------------------------
// Each holds one awkward name in an otherwise sound document; the batch
// program must refuse it for every output, naming the item.

struct Refused
{
    const char* fileName;
    const char* named;  // what the refusal says about the item
    std::function<void(ResourceDocument&, ButtonItem&)> plant;
};

void SetFunction(ResourceItem* resource, const wxString& name)
{
    if (auto* dialog = dynamic_cast<DialogResourceItem*>(resource))
        dialog->SetName(name);
    else if (auto* bar = dynamic_cast<MenuBarResourceItem*>(resource))
        bar->SetFunctionName(name);
    else if (auto* tools = dynamic_cast<ToolBarResourceItem*>(resource))
        tools->SetFunctionName(name);
    else if (auto* list = dynamic_cast<BitmapListResourceItem*>(resource))
        list->SetFunctionName(name);
}

const Refused kRefused[] = {
    {"id-space.pnx", "the wxButton in dialog \"RefusedFunc\"", [](ResourceDocument&, ButtonItem& b) { b.SetIdName("ID SPACE"); }},
    {"id-digit.pnx", "wxButton", [](ResourceDocument&, ButtonItem& b) { b.SetIdName("1ID"); }},
    {"id-dash.pnx", "wxButton", [](ResourceDocument&, ButtonItem& b) { b.SetIdName("ID-X"); }},
    {"id-quote.pnx", "wxButton", [](ResourceDocument&, ButtonItem& b) { b.SetIdName("ID\"Q"); }},
    {"id-umlaut.pnx", "wxButton", [](ResourceDocument&, ButtonItem& b) { b.SetIdName(wxString::FromUTF8("\xc3\x84ID")); }},
    {"id-keyword.pnx", "wxButton", [](ResourceDocument&, ButtonItem& b) { b.SetIdName("class"); }},
    {"id-code.pnx", "wxButton",
     [](ResourceDocument&, ButtonItem& b) { b.SetIdName("wxID_ANY + system(\"touch hacked\")"); }},
    {"id-two-fixed-values.pnx", "with the value 4711: one name stands for one value, and the value 4712",
     [](ResourceDocument&, ButtonItem& b) {
         b.SetIdValue(4711);
         ResourceItem* root = b.GetParent();
         root->InsertChild(new ButtonItem(NewControlArgs(root, b.GetIdName()).Id(4712), "Fixed"), -1);
     }},
    {"id-empty-with-value.pnx", "has no name",
     [](ResourceDocument&, ButtonItem& b) {
         b.SetIdName("");
         b.SetIdValue(4711);
     }},
    {"dialog-empty.pnx", "dialog \"\"", [](ResourceDocument&, ButtonItem& b) { SetFunction(b.GetParent()->GetParent(), ""); }},
    {"dialogs-in-case.pnx", "dialog \"RefusedFunc\"",
     [](ResourceDocument& doc, ButtonItem&) { AddDialog(doc, "refusedfunc", nullptr); }},
    {"menubar-blanks.pnx", "menubar \"my menu bar\"",
     [](ResourceDocument& doc, ButtonItem&) { AddMenuBar(doc, "my menu bar", nullptr, false); }},
    {"toolbar-wx.pnx", "toolbar \"wxOK\"", [](ResourceDocument& doc, ButtonItem&) { AddToolBar(doc, "wxOK", nullptr, false); }},
    {"bitmaps-blank.pnx", "bitmap list \"My icons\"",
     [](ResourceDocument& doc, ButtonItem&) { Bitmaps(doc, "My icons"); }},
    {"bitmap-id-stock.pnx", "the bitmap \"bitmap1\"",
     [](ResourceDocument& doc, ButtonItem&) {
         static_cast<BitmapItem*>(Bitmaps(doc, "RefusedBitmaps")->GetChild(1))->SetIdName("wxID_OK");
     }},
    {"menu-item-keyword.pnx", "in menubar \"RefusedMenuBarFunc\"",
     [](ResourceDocument& doc, ButtonItem&) {
         MenuBarResourceItem* bar = AddMenuBar(doc, "RefusedMenuBarFunc", nullptr, false);
         auto* menu = new MenuEntryItem(bar);
         menu->SetType(desMenuItem, desMenuItemSubMenu, 0);
         menu->SetIdName("def");
         bar->InsertChild(menu, -1);
     }},
    {"tool-keyword.pnx", "in toolbar \"RefusedToolBarFunc\"",
     [](ResourceDocument& doc, ButtonItem&) {
         ToolBarResourceItem* tools = AddToolBar(doc, "RefusedToolBarFunc", nullptr, false);
         auto* tool = new ToolItem(tools, desButtonItem, "tool");
         tool->SetIdName("sub");
         tools->InsertChild(tool, -1);
     }},
    {"variable-keyword.pnx", "variable name of the wxBoxSizer",
     [](ResourceDocument&, ButtonItem& b) {
         auto* sizer = static_cast<SizerItem*>(b.GetParent());
         sizer->SetHasVariable(true);
         sizer->SetVariableName("while");
     }},
    {"class-blank.pnx", "class name of the wxButton", [](ResourceDocument&, ButtonItem& b) { Custom(&b, "My Button"); }},
    {"style-empty-piece.pnx", "style flags of the wxButton",
     [](ResourceDocument&, ButtonItem& b) { b.Settings().extraStyle = "wxNO_BORDER||wxWANTS_CHARS"; }},
    {"style-code.pnx", "style flags of the wxButton",
     [](ResourceDocument&, ButtonItem& b) { b.Settings().extraStyle = "0); system(\"touch hacked\""; }},
    {"colour-code.pnx", "foreground colour",
     [](ResourceDocument&, ButtonItem& b) {
         b.Settings().foregroundSet = true;
         b.Settings().foreground = "wxRED); system(\"touch hacked\"); (wxRED";
     }},
};

// Writes each refused document, and beside it NAME.expected: what the
// refusal must name.
int WriteRefused(const wxString& dir)
{
    wxFileName::Mkdir(dir, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    int status = 0;
    for (const Refused& refused : kRefused) {
        ResourceDocument doc;
        doc.path = dir + "/" + wxString::FromUTF8(refused.fileName);
        doc.unnamed = false;
        SizerItem* root = AddDialog(doc, "RefusedFunc")->GetRootSizer();
        ButtonItem* button = AddControl<ButtonItem>(root, "ID_REFUSED", "Refused");
        refused.plant(doc, *button);
        wxString error;
        if (!doc.Save(&error)) {
            fprintf(stderr, "%s\n", static_cast<const char*>(error.utf8_str()));
            status = 1;
        }
        FILE* expected = fopen((doc.path.BeforeLast('.') + ".expected").fn_str(), "w");
        if (!expected || fputs(refused.named, expected) < 0 || fclose(expected) != 0)
            status = 1;
    }
    return status;
}

// A bitmap list (whose PNG files the scripts export) and three buttons
// numbered from the top of the int range.
int WriteOverflow(const wxString& path)
{
    ResourceDocument doc;
    doc.path = path;
    doc.unnamed = false;
    Bitmaps(doc, "OverflowBitmaps");
    SizerItem* root = AddDialog(doc, "OverflowFunc")->GetRootSizer();
    for (const char* name : {"ID_OVER_A", "ID_OVER_B", "ID_OVER_C"})
        AddControl<ButtonItem>(root, name, "Over");
    doc.firstAutomaticId = INT_MAX - 1;
    wxString error;
    if (!doc.Save(&error)) {
        fprintf(stderr, "%s\n", static_cast<const char*>(error.utf8_str()));
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    const bool refused = argc == 3 && std::string(argv[1]) == "--refused";
    const bool overflow = argc == 3 && std::string(argv[1]) == "--overflow";
    if (argc != 2 && !refused && !overflow) {
        fprintf(stderr, "usage: fixture_documents DIRECTORY\n       fixture_documents --refused DIRECTORY\n"
                        "       fixture_documents --overflow FILE.pnx\n");
        return 2;
    }
    wxInitializer initializer;
    if (!initializer.IsOk())
        return 1;
    if (refused)
        return WriteRefused(wxString::FromUTF8(argv[2]));
    if (overflow)
        return WriteOverflow(wxString::FromUTF8(argv[2]));
    const wxString root = wxString::FromUTF8(argv[1]);
    int status = 0;
    std::vector<Fixture> fixtures(std::begin(kFixtures), std::end(kFixtures));
    for (const Fixture& fixture : fixtures) {
        const wxString dir = root + "/" + fixture.group;
        wxFileName::Mkdir(dir, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        ResourceDocument doc;
        doc.path = dir + "/" + wxString::FromUTF8(fixture.fileName);
        doc.unnamed = false;
        try {
            fixture.build(doc);
        } catch (const std::exception& e) {
            fprintf(stderr, "%s: %s\n", fixture.fileName, e.what());
            status = 1;
            continue;
        }
        wxString error;
        if (!doc.Save(&error)) {
            fprintf(stderr, "%s\n", static_cast<const char*>(error.utf8_str()));
            status = 1;
        }
    }
    return status;
}
