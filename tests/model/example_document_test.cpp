// examples/demo.pnx is made by the program: this test builds the example
// document through the model's API and checks that the committed file holds
// exactly those bytes and loads. After a change to the model or the example,
// regenerate it with
//   PANELSMITH_WRITE_EXAMPLE=1 build/tests/unit_tests --gtest_filter='ExampleDocument.*'
#include "items/BitmapItem.h"
#include "items/BitmapListItem.h"
#include "items/BitmapListsFolderItem.h"
#include "items/ButtonItems.h"
#include "items/DialogResourceItem.h"
#include "items/DocumentBuilding.h"
#include "items/EntryListItems.h"
#include "items/ForeignControlItem.h"
#include "items/GaugeSliderItems.h"
#include "items/GridItem.h"
#include "items/LabelItems.h"
#include "items/MenuBarItem.h"
#include "items/MenuEntryItem.h"
#include "items/NotebookItem.h"
#include "items/PanelItems.h"
#include "items/SizerItem.h"
#include "items/SpacerItem.h"
#include "items/SpinItems.h"
#include "items/SplitterWindowItem.h"
#include "items/StaticBitmapItems.h"
#include "items/TextCtrlItem.h"
#include "items/ToolBarItem.h"
#include "items/ToolItem.h"
#include "items/TreeListItems.h"
#include "model/AtomicFile.h"
#include "model/FlagTable.h"
#include "model/Groups.h"
#include "model/ResourceDocument.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>

namespace {

// A picture of few colours (written as XPM in C++) with a transparent
// corner, and a gradient of many colours (written as raw RGB data).
wxImage FewColours()
{
    wxImage image(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            // The outermost ring is dark blue and the inside yellow; with the corner set below,
            // the picture has three colours.
            bool border = x == 0 || y == 0 || x == 15 || y == 15;
            image.SetRGB(x, y, border ? 0 : 255, border ? 0 : 200, border ? 128 : 0);
        }
    // This must follow the loop, which paints the corner as border. No other pixel has the mask
    // colour, so just this one becomes transparent.
    image.SetRGB(0, 0, 255, 0, 255);
    image.SetMaskColour(255, 0, 255);
    return image;
}

// Red and green step by 32 and end at 7 * 32 = 224, which still fits an unsigned char. Each of the
// 64 pixels therefore has a colour of its own.
wxImage ManyColours()
{
    wxImage image(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            image.SetRGB(x, y, static_cast<unsigned char>(x * 32), static_cast<unsigned char>(y * 32), 90);
    return image;
}

// Returns the new item so that controls, menu entries and tools can refer to the picture while it
// stays in its list.
BitmapItem* AddBitmap(BitmapListResourceItem* list, const wxString& name, const wxImage& image)
{
    auto* bitmap = new BitmapItem(name, list);
    bitmap->SetImage(image);
    list->InsertChild(bitmap, -1);
    return bitmap;
}

// Adds a control with the common new-control arguments and its own.
template <class Control, class... Own>
Control* ExampleDocumentAdd(ResourceItem* parent, const wxString& idName, int flags, int proportion, int width, int height,
             Own... own)
{
    // The two flags after the size mark a side that is negative: a width of 40 and a height of -1
    // give Size(40, -1, false, true). The values in own follow the common arguments, so they must
    // match the rest of the control's constructor.
    auto* control = new Control(NewControlArgs(parent, idName).Sizer(proportion, flags, 5)
                                .Size(width, height, width < 0, height < 0), own...);
    // Index -1 appends, so the order of the calls is the order of the controls in the sizer and in
    // the saved file.
    parent->InsertChild(control, -1);
    return control;
}

// Flags come before the proportion here, while SizerItem takes the proportion first. Both are int,
// so swapped arguments would compile unnoticed.
SizerItem* ExampleDocumentAddSizer(ResourceItem* parent, int kind, int flags = SizerGrow | SizerAll, int proportion = 0)
{
    auto* sizer = new SizerItem(kind, parent, proportion, flags, 5);
    parent->InsertChild(sizer, -1);
    return sizer;
}

// A panel with every sizer kind, buttons, radio buttons and a spacer.
void AddSizerDialog(ResourceDocument& doc)
{
    SizerItem* root = AddDialog(doc, "ExampleSizersFunc", nullptr)->GetRootSizer();
    SizerItem* choice = ExampleDocumentAddSizer(root, desVStaticBoxSizer);
    choice->label = "Colour";
    auto* red = ExampleDocumentAdd<RadioButtonItem>(choice, "ID_RED", SizerAll, 0, -1, -1, wxString("&Red"));
    // In wxWidgets wxRB_GROUP starts a new group and the radio buttons after it join until the
    // next one with that style. Red must therefore come first and carry it, and Green must not.
    red->SetStyle(RadioButtonItem::Styles().Parse("wxRB_GROUP"));
    red->value = 1;
    ExampleDocumentAdd<RadioButtonItem>(choice, "ID_GREEN", SizerAll, 0, -1, -1, wxString("&Green"));
    SizerItem* sides = ExampleDocumentAddSizer(root, desHStaticBoxSizer);
    sides->label = "Sides";
    ExampleDocumentAdd<ButtonItem>(sides, "ID_LEFT", SizerAll, 0, 40, -1, wxString("<"));
    ExampleDocumentAdd<ButtonItem>(sides, "ID_RIGHT", SizerAll, 0, 40, -1, wxString(">"));
    SizerItem* grid = ExampleDocumentAddSizer(root, desGridSizer);
    grid->columns = 3;
    grid->hgap = grid->vgap = 2;
    // Six keys in three columns fill two rows, with the ids ID_KEY1 to ID_KEY6.
    for (int i = 1; i <= 6; ++i)
        ExampleDocumentAdd<ButtonItem>(grid, wxString::Format("ID_KEY%d", i), SizerGrow, 0, -1, -1, wxString::Format("%d", i));
    SizerItem* flex = ExampleDocumentAddSizer(root, desFlexGridSizer, SizerGrow | SizerAll, 1);
    flex->columns = 2;
    // Columns count from 0, so this is the second one. The sizer fills row by row, which puts
    // "Name" in column 0 and "grows" in column 1.
    flex->growableColumns = {1};
    ExampleDocumentAdd<ButtonItem>(flex, "ID_NAME", SizerAll, 0, -1, -1, wxString("Name"));
    ExampleDocumentAdd<ButtonItem>(flex, "ID_NAME_VALUE", SizerGrow | SizerAll, 0, -1, -1, wxString("grows"));
    SizerItem* buttons = ExampleDocumentAddSizer(root, desHBoxSizer, SizerAlignCenter | SizerAll);
    ExampleDocumentAdd<ButtonItem>(buttons, "wxID_OK", SizerAll, 0, -1, -1, wxString("OK"))->isDefault = true;
    // A spacer is no control and has no id or size arguments, so it is built and inserted directly
    // instead of through ExampleDocumentAdd.
    buttons->InsertChild(new SpacerItem(desSpace, buttons, 0, SizerAll, 5), -1);
    ExampleDocumentAdd<ButtonItem>(buttons, "wxID_CANCEL", SizerAll, 0, -1, -1, wxString("Cancel"));
}

// A dialog with the window-like controls.
void AddWindowsDialog(ResourceDocument& doc)
{
    DialogResourceItem* dialog = AddDialog(doc, "ExampleWindowsFunc", nullptr);
    // The functions that build panels leave the base class as AddDialog gives it; a dialog or
    // frame has to set it and then its title.
    dialog->SetBaseClass("wxDialog");
    dialog->SetDialogTitle("Windows of the example");
    SizerItem* root = dialog->GetRootSizer();
    SizerItem* row = ExampleDocumentAddSizer(root, desHBoxSizer, SizerGrow | SizerAll, 1);
    auto* tree = ExampleDocumentAdd<TreeCtrlItem>(row, "ID_TREE", SizerGrow | SizerAll, 1, 120, 160);
    // Parse wants the names joined by a bare "|": with spaces around it the names are not found,
    // and unknown names are dropped without an error. A typing slip here would only show as a
    // missing style in the saved file.
    tree->SetStyle(TreeCtrlItem::Styles().Parse("wxTR_HAS_BUTTONS|wxTR_LINES_AT_ROOT|wxSUNKEN_BORDER"));
    auto* list = ExampleDocumentAdd<ListCtrlItem>(row, "ID_LIST", SizerGrow | SizerAll, 1, 160, 160);
    list->SetStyle(ListCtrlItem::Styles().Parse("wxLC_REPORT|wxSUNKEN_BORDER"));
    ExampleDocumentAdd<GridItem>(root, "ID_GRID", SizerGrow | SizerAll, 1, 200, 120);
    SizerItem* panels = ExampleDocumentAddSizer(root, desHBoxSizer);
    ExampleDocumentAdd<PanelItem>(panels, "ID_PANEL", SizerAll, 0, 60, 40);
    ExampleDocumentAdd<ScrolledWindowItem>(panels, "ID_SCROLLED", SizerAll, 0, 100, 80);
}

// Wraps a braced list into one wxArrayString. The template parameters of ExampleDocumentAdd cannot
// be deduced from a bare braced list, so the entries have to arrive as a typed value.
wxArrayString ExampleDocumentEntries(std::initializer_list<const char*> texts)
{
    wxArrayString entries;
    for (const char* text : texts)
        entries.Add(text);
    return entries;
}

// A panel with the simple controls, each with a setting of its own.
void AddControlsDialog(ResourceDocument& doc, BitmapItem* picture)
{
    SizerItem* root = AddDialog(doc, "ExampleControlsFunc", nullptr)->GetRootSizer();
    SizerItem* top = ExampleDocumentAddSizer(root, desFlexGridSizer);
    // Two columns make each label and its text field one row, so the controls below must be added
    // in pairs. The second column, with the fields, takes the extra width.
    top->columns = 2;
    top->growableColumns = {1};
    ExampleDocumentAdd<StaticTextItem>(top, "ID_TEXT", SizerAlignCenterVertical | SizerAll, 0, -1, -1, wxString("&Name:"));
    ExampleDocumentAdd<TextCtrlItem>(top, "ID_NAME_TEXT", SizerGrow | SizerAll, 0, 120, -1, wxString("Anna"));
    ExampleDocumentAdd<StaticTextItem>(top, "ID_TEXT", SizerAlignCenterVertical | SizerAll, 0, -1, -1, wxString("Notes:"));
    auto* notes = ExampleDocumentAdd<TextCtrlItem>(top, "ID_NOTES", SizerGrow | SizerAll, 0, 120, 60, wxString("first\nsecond"));
    // The value holds a line break, which a wxTextCtrl shows as two lines only with the multi-line
    // style.
    notes->SetStyle(TextCtrlItem::Styles().Parse("wxTE_MULTILINE"));
    ExampleDocumentAdd<StaticLineItem>(root, "ID_LINE", SizerGrow | SizerAll, 0, 20, -1);
    ExampleDocumentAdd<CheckBoxItem>(root, "ID_CHECK", SizerAll, 0, -1, -1, wxString("&Remember"), true);
    SizerItem* numbers = ExampleDocumentAddSizer(root, desHBoxSizer);
    auto* spin = ExampleDocumentAdd<SpinCtrlItem>(numbers, "ID_SPIN", SizerAll, 0, -1, -1);
    // The range is set together with the value, and 3 lies inside 1 to 12.
    spin->min = 1;
    spin->max = 12;
    spin->value = 3;
    ExampleDocumentAdd<SpinButtonItem>(numbers, "ID_SPIN_BUTTON", SizerAll, 0, -1, -1);
    auto* gauge = ExampleDocumentAdd<GaugeItem>(numbers, "ID_GAUGE", SizerAll, 0, 80, -1);
    gauge->value = 40;
    auto* slider = ExampleDocumentAdd<SliderItem>(numbers, "ID_SLIDER", SizerAll, 1, 100, -1);
    slider->SetStyle(SliderItem::Styles().Parse("wxSL_HORIZONTAL|wxSL_LABELS"));
    slider->value = 5;
    slider->max = 10;
    SizerItem* lists = ExampleDocumentAddSizer(root, desHBoxSizer);
    auto* box = ExampleDocumentAdd<RadioBoxItem>(lists, "ID_RADIO_BOX", SizerAll, 0, -1, -1, wxString("Size"),
                                  ExampleDocumentEntries({"Small", "Medium", "Large"}));
    box->selection = 1;
    ExampleDocumentAdd<ListBoxItem>(lists, "ID_LIST_BOX", SizerGrow | SizerAll, 1, 80, 60, ExampleDocumentEntries({"One", "Two", "Three"}));
    SizerItem* choices = ExampleDocumentAddSizer(root, desHBoxSizer);
    ExampleDocumentAdd<ChoiceItem>(choices, "ID_CHOICE", SizerAll, 0, -1, -1, ExampleDocumentEntries({"Red", "Green"}));
    ExampleDocumentAdd<ComboBoxItem>(choices, "ID_COMBO", SizerAll, 0, 100, -1, ExampleDocumentEntries({"Apple", "Pear"}));
    // This control and the button below share one BitmapItem, which belongs to the bitmap list.
    // The list must therefore be built before this function is called.
    ExampleDocumentAdd<StaticBitmapItem>(choices, "ID_PICTURE", SizerAll, 0, -1, -1)->SetBitmap(picture);
    ExampleDocumentAdd<BitmapButtonItem>(choices, "ID_PICTURE_BUTTON", SizerAll, 0, -1, -1)->SetBitmap(picture);
}

// A panel with a notebook and a splitter, whose pages and panes are panels
// of their own.
void AddBooksDialog(ResourceDocument& doc)
{
    // The two pages are dialogs of the document in their own right. They are made before the panel
    // that shows them, because the notebook and the splitter take pointers to them.
    DialogResourceItem* first = AddDialog(doc, "ExamplePageOneFunc", nullptr);
    ExampleDocumentAdd<StaticTextItem>(first->GetRootSizer(), "ID_PAGE_TEXT", SizerAll, 0, -1, -1, wxString("First page"));
    DialogResourceItem* second = AddDialog(doc, "ExamplePageTwoFunc", nullptr);
    ExampleDocumentAdd<CheckBoxItem>(second->GetRootSizer(), "ID_PAGE_CHECK", SizerAll, 0, -1, -1, wxString("Second page"), false);

    SizerItem* root = AddDialog(doc, "ExampleBooksFunc", nullptr)->GetRootSizer();
    auto* notebook = ExampleDocumentAdd<NotebookItem>(root, "ID_NOTEBOOK", SizerGrow | SizerAll, 1, 200, 160);
    // The notebook's own window settings.
    WindowSettings& look = notebook->Settings();
    // These assignments go straight into the notebook's settings, since look is a reference. The
    // colour and the font each have a switch that is set along with their values; the tooltip has
    // none.
    look.foregroundSet = true;
    look.foreground = "wxBLUE";
    look.customFont = true;
    look.fontFamily = "wxSWISS";
    look.fontStyle = "wxITALIC";
    look.fontSize = 10;
    look.tooltip = "Pages";
    for (DialogResourceItem* page : {first, second}) {
        NotebookPage tab(page == first ? "One" : "Two", page);
        // The templates must be set before push_back, which stores a copy: a later change to tab
        // would not reach the notebook.
        tab.SetDefaultTemplates();
        notebook->pages.push_back(tab);
    }
    auto* splitter = ExampleDocumentAdd<SplitterWindowItem>(root, "ID_SPLITTER", SizerGrow | SizerAll, 1, 200, 160);
    splitter->splitMode = 2;
    splitter->minimumPaneSize = 20;
    // The panes take the same two dialogs as the notebook pages, so one dialog is referred to from
    // two places in the file.
    splitter->panes[0].Set(first);
    splitter->panes[1].Set(second);
}

// A dialog with the user's own classes (with and without a bitmap), extra
// style text and the sizer flags no other dialog uses.
void AddCustomDialog(ResourceDocument& doc, BitmapItem* picture)
{
    DialogResourceItem* dialog = AddDialog(doc, "ExampleCustomFunc", nullptr);
    dialog->SetBaseClass("wxDialog");
    dialog->SetDialogTitle("Custom classes of the example");
    SizerItem* root = dialog->GetRootSizer();
    // Sets the switch and the class name together. The names passed in must match the classes that
    // BuildExampleDocument defines in the C++, Python and Perl custom source, so a rename has to
    // be made in both places.
    auto custom = [](WindowItem* control, const char* className) {
        control->Settings().customClass = true;
        control->Settings().customClassName = className;
    };
    auto* button = ExampleDocumentAdd<ButtonItem>(root, "ID_CUSTOM_BUTTON", SizerAll | SizerFixedMinSize, 0, -1, -1,
                                   wxString("Custom"));
    custom(button, "ExampleButton");
    // The extra style is kept as text and does not go through the control's style table, unlike
    // the styles given with Parse.
    button->Settings().extraStyle = "wxWANTS_CHARS";
    auto* shown = ExampleDocumentAdd<StaticBitmapItem>(root, "ID_CUSTOM_PICTURE", SizerAll | SizerShaped | SizerAlignCenterHorizontal,
                                        1, -1, -1);
    shown->SetBitmap(picture);
    custom(shown, "ExampleStaticBitmap");
    custom(ExampleDocumentAdd<StaticBitmapItem>(root, "ID_CUSTOM_NO_PICTURE", SizerAll, 0, -1, -1), "ExampleStaticBitmap");
    auto* centred = ExampleDocumentAdd<TextCtrlItem>(root, "ID_CENTRED", SizerGrow | SizerAll, 0, -1, -1, wxString("centred"));
    centred->Settings().extraStyle = "wxTE_CENTRE";
}

// The parent may be the menubar itself or a submenu entry, so menus are nested by passing a
// returned entry as the parent of the next call. A separator has an empty label and id but still
// gets a name for the tree.
MenuEntryItem* AddEntry(ResourceItem* parent, int subKind, const wxString& label, const wxString& idName)
{
    auto* entry = new MenuEntryItem(parent);
    entry->SetType(desMenuItem, subKind, 0);
    entry->SetLabel(label);
    // A separator's tree label is its kind, as the loader gives it.
    entry->SetName(subKind == desMenuItemSeparator ? wxString("Menu separator") : label);
    entry->SetIdName(idName);
    parent->InsertChild(entry, -1);
    return entry;
}

// A menubar with every kind of entry: menus, a submenu, plain, check and
// radio items, a separator, a shortcut and a bitmap.
void AddMenuBar(ResourceDocument& doc, BitmapItem* picture)
{
    // The call with four arguments reaches the function that creates the menubar item, not this
    // one with two. This function hides that name in ordinary lookup, and the type of doc brings
    // it back in.
    MenuBarResourceItem* bar = AddMenuBar(doc, "ExampleMenuBarFunc", nullptr, false);
    MenuEntryItem* file = AddEntry(bar, desMenuItemSubMenu, "&File", "ID_FILE_MENU");
    MenuEntryItem* open = AddEntry(file, desMenuItemNormal, "&Open", "ID_OPEN");
    open->SetHelpText("Opens a file");
    // Key and modifier are set separately: "O" and SetCtrl(true) together make Ctrl+O.
    open->SetShortcutKey("O");
    open->SetCtrl(true);
    open->SetBitmap(picture);
    AddEntry(file, desMenuItemSeparator, "", "");
    MenuEntryItem* recent = AddEntry(file, desMenuItemSubMenu, "&Recent", "ID_RECENT_MENU");
    AddEntry(recent, desMenuItemNormal, "First", "ID_RECENT_FIRST");
    // The parent is file again and not recent, so the File menu reads Open, separator, Recent,
    // Quit, and the submenu holds one entry.
    AddEntry(file, desMenuItemNormal, "&Quit", "wxID_EXIT");
    MenuEntryItem* view = AddEntry(bar, desMenuItemSubMenu, "&View", "ID_VIEW_MENU");
    AddEntry(view, desMenuItemCheckable, "&Toolbar", "ID_SHOW_TOOLBAR");
    // A wxMenu groups radio items that follow each other directly, so an entry put between Small
    // and Large would split them into two groups.
    AddEntry(view, desMenuItemRadio, "&Small", "ID_SMALL");
    AddEntry(view, desMenuItemRadio, "&Large", "ID_LARGE");
}

// A toolbar with buttons, a separator and an embedded text control.
void AddToolBar(ResourceDocument& doc, BitmapItem* picture)
{
    // As with the menubar, the four arguments select the function that creates the item.
    ToolBarResourceItem* bar = AddToolBar(doc, "ExampleToolBarFunc", nullptr, false);
    auto* open = new ToolItem(bar, desButtonItem, "Open");
    // The same id as the Open entry of the menubar. A wxWidgets tool and a menu item send the same
    // kind of event, so one handler can serve both.
    open->SetIdName("ID_OPEN");
    open->SetShortHelp("Open");
    open->SetBitmap(picture);
    bar->InsertChild(open, -1);
    auto* toggle = new ToolItem(bar, desToggleButtonItem, "Toggle");
    toggle->SetIdName("ID_TOGGLE_TOOL");
    toggle->SetBitmap(picture);
    bar->InsertChild(toggle, -1);
    bar->InsertChild(new ToolItem(bar, desSpaceItem, "Separator"), -1);
    // An embedded control takes two items: the tool holds the place in the bar, and the text
    // control is made with that tool as its parent.
    auto* slot = new ToolItem(bar, desTextCtrlItem, "Search");
    bar->InsertChild(slot, -1);
    // The sizer arguments are all 0 because no sizer lays out this control. The size follows the
    // rule of ExampleDocumentAdd: 100 wide, with the negative height marked true.
    auto* search = new TextCtrlItem(NewControlArgs(slot, "ID_SEARCH").Sizer(0, 0, 0).Size(100, -1, false, true),
                                    wxString());
    // The control is attached through SetControl, not InsertChild, so it does not become an entry
    // of the bar beside the tool.
    slot->SetControl(search);
}

// A frame with the user's own control, which its templates create.
void AddForeignFrame(ResourceDocument& doc)
{
    DialogResourceItem* dialog = AddDialog(doc, "ExampleFrameFunc", nullptr);
    dialog->SetBaseClass("wxFrame");
    // Frames and dialogs have separate title setters, so this one has to go with the base class
    // set above.
    dialog->SetFrameTitle("Frame of the example");
    auto* foreign = ExampleDocumentAdd<ForeignControlItem>(dialog->GetRootSizer(), "ID_FOREIGN", SizerGrow | SizerAll, 1, 100, 50);
    // Each template is source text of its language with $item, $id, $width and $height as places
    // to fill in. The Perl text also has dollars of its own: $_[0] is Perl's first argument, and
    // the first dollar of $$item belongs to the variable.
    foreign->cppTemplate = "wxWindow *$item = new wxWindow( parent, $id, wxDefaultPosition, wxSize( $width, $height ) );";
    foreign->pythonTemplate = "$item = wx.Window( parent, $id, size=( $width, $height ) )";
    foreign->perlTemplate = "my( $$item ) = Wx::Window->new( $_[0], $id, wxDefaultPosition, [ $width, $height ] );";
    foreign->csharpTemplate = "Window $item = new Window( parent, $id, wxDefaultPosition, new Size( $width, $height ) );";
}

// Every kind of item the program can write, each at least once.
std::unique_ptr<ResourceDocument> BuildExampleDocument()
{
    // The document must come out the same on each call, because its bytes are compared with the
    // committed file. Anything that varies between runs, such as a time or a random number, would
    // break the comparison.
    std::unique_ptr<ResourceDocument> doc(new ResourceDocument());
    // Name and state are set by hand, as nothing has been loaded or saved yet; no file is touched
    // here.
    doc->path = "demo.pnx";
    doc->unnamed = false;

    // Custom source of each language: copied into the generated file as it
    // stands, so it must be valid code there.
    // The user's own classes that the custom dialog creates.
    doc->cppCustomSource = "// Custom code of the example: copied as it stands.\n"
                           "static const int kExampleBorder = 5;\n"
                           "class ExampleButton : public wxButton\n{\npublic:\n"
                           "    ExampleButton( wxWindow *parent, wxWindowID id, const wxString &label,\n"
                           "                   const wxPoint &pos, const wxSize &size, long style = 0 )\n"
                           "        : wxButton( parent, id, label, pos, size, style ) {}\n};\n"
                           "class ExampleStaticBitmap : public wxStaticBitmap\n{\npublic:\n"
                           "    ExampleStaticBitmap( wxWindow *parent, wxWindowID id, const wxBitmap &bitmap,\n"
                           "                         const wxPoint &pos, const wxSize &size )\n"
                           "        : wxStaticBitmap( parent, id, bitmap, pos, size ) {}\n};";
    doc->pythonCustomSource = "# Custom code of the example: copied as it stands.\nEXAMPLE_BORDER = 5\n\n"
                              "class ExampleButton(wx.Button):\n    pass\n\n"
                              "class ExampleStaticBitmap(wx.StaticBitmap):\n    pass\n";
    // The closing "package main;" leaves the package of the last class, so Perl code that follows
    // is not compiled into ExampleStaticBitmap.
    doc->perlCustomSource = "# Custom code of the example: copied as it stands.\nmy $exampleBorder = 5;\n"
                            "package ExampleButton; use base 'Wx::Button';\n"
                            "package ExampleStaticBitmap; use base 'Wx::StaticBitmap';\n"
                            "package main;";
    doc->csCustomSource = "// Custom code of the example: copied as it stands.";

    // Null stands for the tree in all these calls: the document is built without any window, so
    // this test needs no GUI.
    doc->AddCppSource("demo.cpp", "demo.h", nullptr);
    doc->AddPythonSource("demo.py", nullptr);
    doc->AddPerlSource("demo.pl", nullptr);
    doc->AddCSharpSource("demo.cs", nullptr);

    // The bitmaps come first, since the dialogs, the menubar and the toolbar below take a pointer
    // to frame.
    BitmapListResourceItem* bitmaps = AddBitmapList(*doc, "ExampleBitmapsFunc", nullptr);
    BitmapItem* frame = AddBitmap(bitmaps, "frame", FewColours());
    BitmapItem* gradient = AddBitmap(bitmaps, "gradient", ManyColours());
    // No control uses the gradient; it is in the document for its image data and for a bitmap that
    // has an id.
    gradient->SetUseId(true);
    gradient->SetIdName("ID_GRADIENT");

    // The order of these calls is the order of the dialogs in their group. Moving one changes the
    // bytes, and the example file must then be written again.
    AddSizerDialog(*doc);
    AddWindowsDialog(*doc);
    AddForeignFrame(*doc);
    AddControlsDialog(*doc, frame);
    AddBooksDialog(*doc);
    AddCustomDialog(*doc, frame);
    AddMenuBar(*doc, frame);
    AddToolBar(*doc, frame);
    return doc;
}

wxString ExamplePath()
{
    return SourceDir() + "/examples/demo.pnx";
}

}  // namespace

TEST(ExampleDocument, IsWhatTheModelBuilds)
{
    const std::string bytes = BuildExampleDocument()->SaveToBytes();
    // A run that writes the file checks nothing: it says so and skips.
    if (getenv("PANELSMITH_WRITE_EXAMPLE") && ReadFileBytes(ExamplePath()) != bytes) {
        // Reached only when the variable is set, even to an empty value, and the file differs. If
        // the file already matches, the test goes on to the normal comparison.
        wxString error;
        // A failed write ends the test here as a failure, so it cannot be reported as a skip.
        ASSERT_TRUE(WriteFileSafely(ExamplePath(), bytes, &error)) << error;
        // The skip leaves the test at once. The comparison below would only read back the bytes
        // just written and prove nothing.
        GTEST_SKIP() << "examples/demo.pnx was written anew: look at the change and run the test again "
                        "without PANELSMITH_WRITE_EXAMPLE";
    }
    // Comparing inside EXPECT_TRUE keeps a mismatch to the short message; EXPECT_EQ would print
    // both byte strings.
    EXPECT_TRUE(ReadFileBytes(ExamplePath()) == bytes)
        << "examples/demo.pnx is out of date: regenerate it with PANELSMITH_WRITE_EXAMPLE=1";
}

// Starts from the committed file instead of the model, so it covers the loader: whatever loading
// drops or alters shows up in the counts or in the bytes saved again.
TEST(ExampleDocument, LoadsAndSavesToTheSameBytes)
{
    wxString error;
    std::unique_ptr<ResourceDocument> doc = ResourceDocument::Load(ExamplePath(), &error);
    // Must stop the test on a failed load, since the lines below use the pointer.
    ASSERT_TRUE(doc) << error;
    EXPECT_EQ(doc->cppSources->GetChildCount(), 1u);
    EXPECT_EQ(doc->pythonSources->GetChildCount(), 1u);
    EXPECT_EQ(doc->perlSources->GetChildCount(), 1u);
    EXPECT_EQ(doc->csSources->GetChildCount(), 1u);
    // An ASSERT because the next line takes the first list, which has to exist; its two children
    // are frame and gradient.
    ASSERT_EQ(doc->bitmapLists->GetChildCount(), 1u);
    EXPECT_EQ(doc->bitmapLists->GetChild(0)->GetChildCount(), 2u);
    // The books function adds three dialogs, two pages and the panel that shows them; the sizer,
    // windows, frame, controls and custom functions add one each, 3 + 5 = 8. A new example dialog
    // has to raise this number.
    EXPECT_EQ(doc->dialogs->GetChildCount(), 8u);
    EXPECT_EQ(doc->menuBars->GetChildCount(), 1u);
    EXPECT_EQ(doc->toolBars->GetChildCount(), 1u);
    // The counts look only at the groups and the bitmap list; this comparison covers the settings
    // inside the items too.
    EXPECT_TRUE(doc->SaveToBytes() == ReadFileBytes(ExamplePath()));
}
