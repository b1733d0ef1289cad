// The main frame's menubar and main toolbar, walked against the command
// vocabulary: identifiers, labels, help texts, kinds, accelerators and tools.
#include "app/CommandIds.h"
#include "app/MainFrame.h"
#include "app/PanelsmithApp.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <wx/config.h>
#include <wx/menu.h>
#include <wx/toolbar.h>

#include <vector>

namespace
{

// Compares the real menubar and toolbar with flat tables of expected rows. Walk turns the menubar
// into a list of FoundEntry rows, parents before their children, and that list is matched with
// kExpectedMenus index by index, so a missing, extra or moved entry is noticed. The other tests
// look up shortcuts by identifier, compare the toolbar by position and check what a stored file
// history adds to the File menu. The MainMenus fixture wipes the configuration and builds a new
// frame for each test, so the order of the tests does not matter.
struct ExpectedEntry
{
    const char* menu;  // the menu's title, or "Title/Submenu"
    int id;            // wxID_SEPARATOR for a separator
    // Written as the program sets it, with the ampersand of the mnemonic and, after a tab, the
    // shortcut. A changed shortcut therefore fails the label comparison as well as the accelerator
    // test.
    const char* label;
    // An empty string is an expectation too: the entry must then have no help text. Only for
    // separators is it left uncompared.
    const char* help;
    char kind;  // 'N' normal, 'C' check, '-' separator, 'S' submenu
};

// Keeps the rows short, and also marks the gaps in the expected toolbar further down.
const int SEP = wxID_SEPARATOR;

// The rows must stand in the order in which Walk visits the menus. A submenu has a row of its own
// with kind 'S' and identifier 0, and its entries follow directly, under the parent's path, a
// slash and the submenu's label: the row "&Border" in "E&lement" is followed by rows in
// "E&lement/&Border". After them the parent menu goes on with its next entry. Whoever adds a menu
// entry must add its row at the same place, separators included, or the sizes differ and the
// comparison stops before the first row.
const ExpectedEntry kExpectedMenus[] = {
    {"&File", 20000, "&New project...", "Create new project", 'N'},
    {"&File", 20001, "Project &wizard...", "Create new project with wizard", 'N'},
    {"&File", 20002, "&Open...\tCtrl-O", "Open existing project", 'N'},
    {"&File", 20003, "Save\tCtrl-S", "Save current project", 'N'},
    {"&File", 20004, "Save &as...", "Save current project under a new name", 'N'},
    {"&File", SEP, "", "", '-'},
    {"&File", 20005, "Open &text...\tF5", "Open text in editor", 'N'},
    {"&File", SEP, "", "", '-'},
    {"&File", 20046, "Add C++ source...", "Add existing or new C++ source file to the project", 'N'},
    {"&File", 20047, "Add Python source...", "Add existing or new Python source file to the project", 'N'},
    {"&File", 20048, "Add Perl source...", "Add existing or new Perl source file to the project", 'N'},
    {"&File", 20055, "Add C# source...", "Add existing or new C# source file to the project", 'N'},
    {"&File", SEP, "", "", '-'},
    {"&File", 20007, "Write &C++ source...", "Write C++ source file and header", 'N'},
    {"&File", 20008, "Write &Python source...", "Write Python source file", 'N'},
    {"&File", 20009, "Write Per&l source...", "Write Perl source file", 'N'},
    {"&File", 20011, "Write C&# source...", "Write C# source file and header", 'N'},
    {"&File", 20010, "Write XML resource...", "Write XML resource file", 'N'},
    {"&File", SEP, "", "", '-'},
    {"&File", wxID_EXIT, "E&xit\tCtrl-Q", "Quit this program", 'N'},

    {"&Edit", 20058, "U&ndo\tCtrl-U", "", 'N'},
    {"&Edit", 20059, "&Redo", "", 'N'},
    {"&Edit", SEP, "", "", '-'},
    {"&Edit", 20061, "Cu&t\tCtrl-X", "", 'N'},
    {"&Edit", 20060, "&Copy\tCtrl-C", "Copy to clipboard", 'N'},
    {"&Edit", 20062, "&Paste\tCtrl-V", "Paste from clipboard", 'N'},
    {"&Edit", 20063, "&Delete", "", 'N'},

    {"&Dialog", 20021, "Add dialog...", "Create new dialog and add it to the project", 'N'},
    {"&Dialog", 20022, "Edit dialog...", "Edit current dialog", 'N'},
    {"&Dialog", SEP, "", "", '-'},
    {"&Dialog", 20027, "Import &XML...", "Import dialog from XML resource", 'N'},
    {"&Dialog", SEP, "", "", '-'},
    {"&Dialog", 20023, "&Test dialog...\tF3", "Test currently selected dialog", 'N'},
    {"&Dialog", 20024, "Test &resizable dialog...\tF4", "Test currently selected dialog and make it resizable", 'N'},

    {"E&lement", 20103, "Insert before", "Insert control before the selected one from now on", 'C'},
    {"E&lement", 20104, "Insert after", "Insert control after the selected one from now on", 'C'},
    {"E&lement", SEP, "", "", '-'},
    {"E&lement", 0, "&Border", "", 'S'},
    {"E&lement/&Border", 20068, "&None\tCtrl-N", "Border on no side", 'N'},
    {"E&lement/&Border", 20069, "&All\tCtrl-A", "Borders on all sides", 'N'},
    {"E&lement/&Border", SEP, "", "", '-'},
    {"E&lement/&Border", 20070, "&Left", "Toggle border on the left", 'C'},
    {"E&lement/&Border", 20071, "&Right", "Toggle border on the right", 'C'},
    {"E&lement/&Border", 20072, "&Top", "Toggle border at the top", 'C'},
    {"E&lement/&Border", 20073, "&Bottom", "Toggle border at the bottom", 'C'},
    {"E&lement/&Border", SEP, "", "", '-'},
    {"E&lement/&Border", 20074, "Shrin&k\tCtrl-K", "Shrink border by 5 points", 'N'},
    {"E&lement/&Border", 20075, "&Grow\tCtrl-G", "Grow border by 5 points", 'N'},
    {"E&lement", 0, "&Option", "", 'S'},
    {"E&lement/&Option", 20093, "Fixed size", "Set option parameter to 0", 'C'},
    {"E&lement/&Option", 20094, "Stretch factor 1", "Set option parameter to 1", 'C'},
    {"E&lement/&Option", 20095, "Stretch factor 2", "Set option parameter to 2", 'C'},
    {"E&lement/&Option", 20096, "Stretch factor 3", "Set option parameter to 3", 'C'},
    {"E&lement/&Option", 20097, "Stretch factor 5", "Set option parameter to 5", 'C'},
    {"E&lement/&Option", 20098, "Stretch factor 10", "Set option parameter to 10", 'C'},
    {"E&lement/&Option", 20099, "Stretch factor 15", "Set option parameter to 15", 'C'},
    {"E&lement/&Option", 20100, "Stretch factor 20", "Set option parameter to 20", 'C'},
    {"E&lement", 0, "&Alignment", "", 'S'},
    {"E&lement/&Alignment", 20081, "&Right align\tCtrl-R", "Right align item", 'C'},
    {"E&lement/&Alignment", 20082, "&Left align\tCtrl-L", "Left align item", 'C'},
    {"E&lement/&Alignment", 20086, "Centre &horizontally\tCtrl-H", "Centre item horizontally", 'C'},
    {"E&lement/&Alignment", 20088, "&Expand horizontally", "Expand to fill out completely", 'C'},
    {"E&lement/&Alignment", SEP, "", "", '-'},
    {"E&lement/&Alignment", 20083, "&Top align\tCtrl-T", "Top align item", 'C'},
    {"E&lement/&Alignment", 20084, "&Bottom align\tCtrl-B", "Bottom align item", 'C'},
    {"E&lement/&Alignment", 20085, "Centre &vertically", "Centre item vertically", 'C'},
    {"E&lement/&Alignment", 20087, "E&xpand vertically", "Expand to fill out completely", 'C'},
    {"E&lement/&Alignment", SEP, "", "", '-'},
    {"E&lement/&Alignment", 20090, "&Proportional", "Resize item dimensions proportionally", 'C'},
    {"E&lement/&Alignment", 20091, "&Adjust min size", "Adjust minimum size dynamically (wxWin 2.4)", 'C'},
    {"E&lement/&Alignment", 20092, "&Fixed min size", "Fixed minimum size (wxWin 2.5)", 'C'},
    {"E&lement", 0, "&Controls", "", 'S'},
    {"E&lement/&Controls", 20110, "Add wxTextCtrl (single-line)", "Add single-line text control", 'N'},
    {"E&lement/&Controls", 20111, "Add wxTextCtrl (multi-line)", "Add multi-line text control", 'N'},
    {"E&lement/&Controls", 20105, "Add wxButton", "Add button", 'N'},
    {"E&lement/&Controls", 20106, "Add wxCheckBox", "Add checkbox", 'N'},
    {"E&lement/&Controls", 20112, "Add wxRadioBox", "Add radiobox", 'N'},
    {"E&lement/&Controls", 20113, "Add wxRadioButton", "Add radio button", 'N'},
    {"E&lement/&Controls", 20114, "Add wxListBox", "Add listbox", 'N'},
    {"E&lement/&Controls", 20116, "Add wxChoice", "Add choice", 'N'},
    {"E&lement/&Controls", 20115, "Add wxComboBox", "Add combobox", 'N'},
    {"E&lement/&Controls", 20107, "Add wxStaticText", "Add static text", 'N'},
    {"E&lement/&Controls", 20108, "Add wxStaticLine (horiz.)", "Add horizontal static line", 'N'},
    {"E&lement/&Controls", 20109, "Add wxStaticLine (vert.)", "Add vertical static line", 'N'},
    {"E&lement/&Controls", 20117, "Add wxGauge", "Add gauge", 'N'},
    {"E&lement/&Controls", 20118, "Add wxSlider", "Add slider", 'N'},
    {"E&lement/&Controls", 20119, "Add wxSpinButton", "Add spin button", 'N'},
    {"E&lement/&Controls", 20120, "Add wxSpinCtrl", "Add spin control", 'N'},
    {"E&lement/&Controls", 20123, "Add wxStaticBitmap", "Add static bitmap", 'N'},
    {"E&lement/&Controls", 20124, "Add wxBitmapButton", "Add bitmap button", 'N'},
    {"E&lement/&Controls", 20126, "Add wxTreeCtrl", "Add tree control", 'N'},
    {"E&lement/&Controls", 20125, "Add wxListCtrl", "Add list control", 'N'},
    {"E&lement/&Controls", 20127, "Add wxSplitterWindow", "Add splitter window", 'N'},
    {"E&lement/&Controls", 20128, "Add wxGrid", "Add grid control", 'N'},
    {"E&lement/&Controls", 20129, "Add wxPanel", "Add panel", 'N'},
    {"E&lement/&Controls", 20130, "Add wxScrolledWindow", "Add scrolled window", 'N'},
    {"E&lement/&Controls", 20121, "Add Spacer", "Add empty space", 'N'},
    {"E&lement/&Controls", 20122, "Add foreign control", "Incorporate a foreign control in dialog", 'N'},
    {"E&lement/&Controls", SEP, "", "", '-'},
    {"E&lement/&Controls", 20131, "Edit control...", "Edit currently selected control", 'N'},
    {"E&lement", 0, "&Sizers", "", 'S'},
    {"E&lement/&Sizers", 20133, "Append sizers", "Append new sizers to selected sizer from now on", 'C'},
    {"E&lement/&Sizers", 20134, "Insert sizers", "Make new sizers parent of selected item from now on", 'C'},
    {"E&lement/&Sizers", SEP, "", "", '-'},
    {"E&lement/&Sizers", 20136, "Add wxBoxSizer (horiz.)", "Add horizontal boxsizer", 'N'},
    {"E&lement/&Sizers", 20135, "Add wxBoxSizer (vert.)", "Add vertical boxsizer", 'N'},
    {"E&lement/&Sizers", SEP, "", "", '-'},
    {"E&lement/&Sizers", 20138, "Add wxStaticBoxSizer (horiz.)", "Add horizontal boxsizer with surrounding static box",
     'N'},
    {"E&lement/&Sizers", 20137, "Add wxStaticBoxSizer (vert.)", "Add vertical boxsizer with surrounding static box",
     'N'},
    {"E&lement/&Sizers", SEP, "", "", '-'},
    {"E&lement/&Sizers", 20139, "Add wxGridSizer", "Add gridsizer", 'N'},
    {"E&lement/&Sizers", 20140, "Add wxFlexGridSizer", "Add flexgridsizer", 'N'},
    {"E&lement/&Sizers", SEP, "", "", '-'},
    {"E&lement/&Sizers", 20141, "wxNotebookSizer", "Add notebook with sizer", 'N'},
    {"E&lement/&Sizers", SEP, "", "", '-'},
    {"E&lement/&Sizers", 20132, "Edit sizer...", "Edit currently selected sizer", 'N'},

    {"Me&nus", 20028, "Add menubar...", "Create new menubar and add it to the project", 'N'},
    {"Me&nus", 20029, "Edit menubar...", "Edit menubar properties...", 'N'},
    {"Me&nus", SEP, "", "", '-'},
    {"Me&nus", 20030, "Add sub menu", "Add sub menu", 'N'},
    {"Me&nus", 20031, "Add menu item", "Add menu item", 'N'},
    {"Me&nus", 20032, "Add menu separator", "Add menu separator", 'N'},
    {"Me&nus", SEP, "", "", '-'},
    {"Me&nus", 20033, "&Test menubar...\tF7", "Test currently selected menubar", 'N'},

    {"&Toolbars", 20034, "Add toolbar...", "Create new toolbar and add it to the project", 'N'},
    {"&Toolbars", 20035, "Edit toolbar...", "Edit toolbar properties...", 'N'},
    {"&Toolbars", SEP, "", "", '-'},
    {"&Toolbars", 20037, "Add spacer", "Add spacer", 'N'},
    {"&Toolbars", 20038, "Add button", "Add button", 'N'},
    {"&Toolbars", 20039, "Add togglebutton", "Add togglebutton", 'N'},
    {"&Toolbars", 20040, "Add choice", "Add choice", 'N'},
    {"&Toolbars", 20041, "Add combobox", "Add combobox", 'N'},
    {"&Toolbars", 20042, "Add text control", "Add text control", 'N'},
    {"&Toolbars", 20043, "Add spin control", "Add spin control", 'N'},
    {"&Toolbars", SEP, "", "", '-'},
    {"&Toolbars", 20036, "&Test toolbar...\tF8", "Test currently selected toolbar", 'N'},

    {"Bit&maps", 20044, "Add bitmap list...", "Create new bitmap list and add it to the project", 'N'},
    {"Bit&maps", SEP, "", "", '-'},
    {"Bit&maps", 20142, "Add bitmap", "Add new bitmap to list", 'N'},
    {"Bit&maps", 20143, "Add bitmap from file", "Load bitmap from file and add to bitmap list", 'N'},
    {"Bit&maps", 20144, "Add bitmap from the clipboard", "Paste a bitmap from the clipboard and add to bitmap list",
     'N'},
    {"Bit&maps", 20145, "Save bitmap to file", "Save selected bitmap to file", 'N'},
    {"Bit&maps", SEP, "", "", '-'},
    {"Bit&maps", 20147, "Resize bitmap", "Change the size of the selected bitmap", 'N'},
    {"Bit&maps", SEP, "", "", '-'},
    {"Bit&maps", 20146, "Replace bitmap", "Replace current bitmap with another one from file", 'N'},
    {"Bit&maps", SEP, "", "", '-'},
    {"Bit&maps", 20149, "Mirror (horiz.)", "Mirror bitmap horizontally", 'N'},
    {"Bit&maps", 20150, "Mirror (vert.)", "Mirror bitmap vertically", 'N'},
    {"Bit&maps", 20151, "Rotate clockwise", "Rotate bitmap clockwise", 'N'},
    {"Bit&maps", 20152, "Rotate counter-clockwise", "Rotate bitmap counter-clockwise", 'N'},

    {"&Help", wxID_ABOUT, "&About...", "Show about dialog", 'N'},
    {"&Help", SEP, "", "", '-'},
    {"&Help", 20161, "Panelsmith &help\tF1", "", 'N'},
    {"&Help", 20162, "About Panelsmith", "", 'N'},
    {"&Help", 20163, "About wxWidgets", "", 'N'},
    {"&Help", 20164, "wxSizer overview", "", 'N'},
    {"&Help", 20167, "Panelsmith overview", "", 'N'},
    {"&Help", 20166, "RAD overview", "", 'N'},
    {"&Help", 20165, "Panelsmith tutorial", "", 'N'},
    {"&Help", SEP, "", "", '-'},
    {"&Help", 20169, "wxWindows reference", "", 'N'},
    {"&Help", 20170, "Classes by category", "", 'N'},
    {"&Help", 20171, "Alphabetical class reference", "", 'N'},
};

// Has the same fields as ExpectedEntry, but owns its strings, because the paths are put together
// at run time and the labels are read from live menu items.
struct FoundEntry
{
    wxString menu;
    int id;
    wxString label;
    wxString help;
    char kind;
};

// Maps an item to the letters used in kExpectedMenus. Separators and submenus are sorted out
// first, so that only ordinary entries reach the question whether they can be checked. IsCheckable
// is true for radio items as well, so 'C' does not tell a radio item from a check item.
char KindOf(const wxMenuItem* item)
{
    if (item->IsSeparator())
        return '-';
    if (item->IsSubMenu())
        return 'S';
    return item->IsCheckable() ? 'C' : 'N';
}

// Appends the entries of one menu to the list and descends into each submenu as it meets it. It
// never clears the list, so calling it for one menu after another builds a single list for the
// whole menubar. The path is passed by the caller, because each row records the menu it was found
// in.
void Walk(const wxMenu* menu, const wxString& path, std::vector<FoundEntry>* found)
{
    for (const wxMenuItem* item : menu->GetMenuItems())
    {
        // The row of a submenu is added before its entries are visited, which gives the
        // parent-first order of kExpectedMenus. GetItemLabel keeps the mnemonic and the shortcut
        // text, which GetItemLabelText would strip.
        found->push_back({path, item->GetId(), item->GetItemLabel(), item->GetHelp(), KindOf(item)});
        // The label goes into the path unchanged, ampersand included: "&Option" inside "E&lement"
        // gives "E&lement/&Option", exactly as the expected rows spell it.
        if (item->IsSubMenu())
            Walk(item->GetSubMenu(), path + "/" + item->GetItemLabel(), found);
    }
}

// A main frame for one test, without stored file history.
class MainMenus : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // This has to come before the frame is made. Entries for stored files follow Exit in the
        // File menu, and such leftovers would upset the exact row count and the check that Exit
        // comes last. It empties the whole configuration, not just the history.
        wxConfigBase::Get()->DeleteAll();
        frame = CreateMainWindow(WindowGeometry());
        WaitForDrawn(frame);
    }
    // Destroy does not go through the close event, so no handler for closing can ask a question or
    // refuse. The deletion itself is deferred, and running the events completes it before the next
    // test builds its own frame.
    void TearDown() override
    {
        frame->Destroy();
        PumpEvents();
    }
    // Not owned through this pointer: wxWidgets deletes the window after Destroy. It is valid from
    // SetUp until TearDown.
    MainFrame* frame = nullptr;
};

}  // namespace

TEST_F(MainMenus, MenubarHoldsEveryEntryInOrder)
{
    wxMenuBar* bar = frame->GetMenuBar();
    ASSERT_NE(bar, nullptr);
    const char* titles[] = {"&File", "&Edit", "&Dialog", "E&lement", "Me&nus", "&Toolbars", "Bit&maps", "&Help"};
    // Fatal, because the loop below reads titles with the menu's index and would run past the
    // array if the bar had more menus.
    ASSERT_EQ(bar->GetMenuCount(), WXSIZEOF(titles));
    std::vector<FoundEntry> found;
    for (size_t i = 0; i < bar->GetMenuCount(); ++i)
    {
        EXPECT_EQ(bar->GetMenuLabel(i), titles[i]);
        // The menu's title, with its ampersand, starts the path, so the entries of the first menu
        // are recorded under "&File".
        Walk(bar->GetMenu(i), bar->GetMenuLabel(i), &found);
    }
    // One index runs through both lists below, so equal sizes are required first. When they
    // differ, the test ends here and reports just the two sizes.
    ASSERT_EQ(found.size(), WXSIZEOF(kExpectedMenus));
    for (size_t i = 0; i < found.size(); ++i)
    {
        const ExpectedEntry& want = kExpectedMenus[i];
        const FoundEntry& got = found[i];
        // Adds the position and the expected label to the message of a failing check: the first
        // row reads "entry 0: &New project...". After one misplaced entry the following rows tend
        // to fail too, so the lowest number is the place to look.
        SCOPED_TRACE(wxString::Format("entry %d: %s", int(i), want.label).ToStdString());
        EXPECT_EQ(got.menu, want.menu);
        EXPECT_EQ(got.id, want.id);
        EXPECT_EQ(got.kind, want.kind);
        // For a separator only the menu, the identifier and the kind count. The empty label and
        // help in its row are placeholders.
        if (want.kind != '-')
        {
            EXPECT_EQ(got.label, want.label);
            EXPECT_EQ(got.help, want.help);
        }
    }
    // The menus other than File tear off.
    EXPECT_EQ(bar->GetMenu(0)->GetStyle() & wxMENU_TEAROFF, 0);
    for (size_t i = 1; i < bar->GetMenuCount(); ++i)
        EXPECT_NE(bar->GetMenu(i)->GetStyle() & wxMENU_TEAROFF, 0) << titles[i];
}

TEST_F(MainMenus, AcceleratorsComeFromTheLabels)
{
    // Splits a shortcut into the parts that wxAcceleratorEntry reports: the modifier flags and the
    // key code.
    struct Case
    {
        int id;
        int flags;
        int key;
    };
    // Holds one row for each label in kExpectedMenus that has a shortcut after a tab.
    // "&Open...\tCtrl-O" must become the flag wxACCEL_CTRL with the key 'O', while "Open
    // &text...\tF5" has no modifier and becomes wxACCEL_NORMAL with WXK_F5. A shortcut added to a
    // label needs a row here too, as this test does not search the menus for others.
    const Case cases[] = {
        {20002, wxACCEL_CTRL, 'O'},    {20003, wxACCEL_CTRL, 'S'},     {20005, wxACCEL_NORMAL, WXK_F5},
        {wxID_EXIT, wxACCEL_CTRL, 'Q'}, {20058, wxACCEL_CTRL, 'U'},     {20061, wxACCEL_CTRL, 'X'},
        {20060, wxACCEL_CTRL, 'C'},    {20062, wxACCEL_CTRL, 'V'},     {20023, wxACCEL_NORMAL, WXK_F3},
        {20024, wxACCEL_NORMAL, WXK_F4}, {20033, wxACCEL_NORMAL, WXK_F7}, {20036, wxACCEL_NORMAL, WXK_F8},
        {20068, wxACCEL_CTRL, 'N'},    {20069, wxACCEL_CTRL, 'A'},     {20074, wxACCEL_CTRL, 'K'},
        {20075, wxACCEL_CTRL, 'G'},    {20081, wxACCEL_CTRL, 'R'},     {20082, wxACCEL_CTRL, 'L'},
        {20086, wxACCEL_CTRL, 'H'},    {20083, wxACCEL_CTRL, 'T'},     {20084, wxACCEL_CTRL, 'B'},
        {20161, wxACCEL_NORMAL, WXK_F1},
    };
    wxMenuBar* bar = frame->GetMenuBar();
    for (const Case& c : cases)
    {
        // The menubar searches its submenus as well, so the entries under Border and Alignment are
        // found by identifier alone, without a path.
        wxMenuItem* item = bar->FindItem(c.id);
        ASSERT_NE(item, nullptr) << c.id;
        // GetAccel creates a new object on each call and leaves its deletion to the caller, hence
        // the unique_ptr.
        std::unique_ptr<wxAcceleratorEntry> accel(item->GetAccel());
        // A null pointer means that the label yielded no shortcut. The check is fatal because the
        // next lines read from the entry, and the identifier is added to the message to tell which
        // row failed.
        ASSERT_TRUE(accel) << c.id;
        EXPECT_EQ(accel->GetFlags(), c.flags) << c.id;
        EXPECT_EQ(accel->GetKeyCode(), c.key) << c.id;
    }
    // New project, Redo and Delete have no shortcut.
    for (int id : {20000, 20059, 20063})
    {
        std::unique_ptr<wxAcceleratorEntry> accel(bar->FindItem(id)->GetAccel());
        EXPECT_FALSE(accel) << id;
    }
}

TEST_F(MainMenus, ToolbarHoldsTheToolsInOrder)
{
    // Describes a tool by what tells it from the others. The properties that are the same for all
    // of them are checked as constants in the loop.
    struct Tool
    {
        int id;
        const char* shortHelp;
    };
    // The separators take up positions of their own, so each row stands at the index at which the
    // toolbar holds the tool: "Open file" is at position 3, after two tools and a separator.
    const Tool expected[] = {
        {20000, "New project"},        {20001, "Project wizard"},   {SEP, ""},
        {20002, "Open file"},          {20003, "Save file"},        {SEP, ""},
        {20058, "Undo"},               {20059, "Redo"},             {SEP, ""},
        {20063, "Delete"},             {SEP, ""},                   {20061, "Cut"},
        {20060, "Copy to clipboard"},  {20062, "Paste from clipboard"}, {SEP, ""},
        {20007, "Write C++ code"},     {20008, "Write Python code"}, {20009, "Write Perl code"},
        {20011, "Write C# code"},      {20010, "Write XML code"},   {SEP, ""},
        {20021, "Add new dialog"},     {20028, "Add new menubar"},  {20034, "Add new toolbar"},
        {20044, "Add new bitmap list"}, {20046, "Add C++ source"},  {20047, "Add Python source"},
        {20048, "Add Perl source"},    {20055, "Add C# source"},    {SEP, ""},
        {20161, "Open help window"},
    };
    wxToolBar* toolBar = frame->GetToolBar();
    ASSERT_NE(toolBar, nullptr);
    // The count includes the separators, as the table does. The check is fatal because the loop
    // asks the toolbar for a tool at each position of the table.
    ASSERT_EQ(toolBar->GetToolsCount(), WXSIZEOF(expected));
    EXPECT_EQ(toolBar->GetMargins(), wxSize(2, 2));
    wxMenuBar* bar = frame->GetMenuBar();
    for (size_t i = 0; i < WXSIZEOF(expected); ++i)
    {
        const wxToolBarToolBase* tool = toolBar->GetToolByPos(int(i));
        SCOPED_TRACE(wxString::Format("tool %d", int(i)).ToStdString());
        // A gap has neither an identifier to compare nor a help text or bitmap, so the remaining
        // checks are skipped for it.
        if (expected[i].id == SEP)
        {
            EXPECT_TRUE(tool->IsSeparator());
            continue;
        }
        EXPECT_EQ(tool->GetId(), expected[i].id);
        // The short help is the tooltip. Its wording differs from the menu's label and help, as in
        // "New project" against "&New project..." and "Create new project", so it cannot be
        // derived from kExpectedMenus.
        EXPECT_EQ(tool->GetShortHelp(), expected[i].shortHelp);
        // The tools show a bitmap only, and the long help and the label must stay empty.
        EXPECT_EQ(tool->GetLongHelp(), "");
        EXPECT_EQ(tool->GetLabel(), "");
        EXPECT_EQ(tool->GetKind(), wxITEM_NORMAL);
        EXPECT_EQ(tool->GetNormalBitmap().GetSize(), wxSize(16, 15));
        // The tools are given no bitmap of their own for the disabled state.
        EXPECT_FALSE(tool->GetDisabledBitmap().IsOk());
        // Every tool reaches the handler of a menu entry.
        EXPECT_NE(bar->FindItem(expected[i].id), nullptr);
    }
}

TEST_F(MainMenus, FileHistoryFollowsExitAfterASeparator)
{
    wxMenu* file = frame->GetMenuBar()->GetMenu(0);
    // The starting point: with the configuration wiped there is no history, and Exit is the last
    // entry. This gives the positions counted from the end below their meaning.
    EXPECT_EQ(file->GetMenuItems().GetLast()->GetData()->GetId(), wxID_EXIT);

    wxString first = TempDir() + "/first.pnx";
    // The ampersand in the name is deliberate. In a menu label a single one marks a mnemonic and
    // would vanish from the label text, leaving "RD.pnx", so the menu code has to double it for
    // the check at the end to find "R&D.pnx".
    wxString second = TempDir() + "/R&D.pnx";
    wxConfigBase::Get()->Write("/FileHistory/First", first);
    wxConfigBase::Get()->Write("/FileHistory/Second", second);
    // The third name is left out, so reading has to stop after the second. If this text were
    // picked up, it would become the last entry and the checks from the end would fail.
    wxConfigBase::Get()->Write("/FileHistory/Fourth", "after a gap: not read");
    frame->UpdateFileHistoryMenu();
    // If the second call added the entries again, Exit would no longer stand fourth from the end.
    frame->UpdateFileHistoryMenu();  // relabels, adds nothing

    const wxMenuItemList& items = file->GetMenuItems();
    // Taken after both updates, so it includes the separator and the two files. The File menu has
    // 20 entries in kExpectedMenus, which makes 23 here: Exit stays at index 19, followed by the
    // separator at 20 and the files at 21 and 22.
    size_t count = items.GetCount();
    // The count is unsigned, so with fewer than four entries the subtraction below would wrap
    // around to a huge index. The fatal check prevents that.
    ASSERT_GE(count, 4u);
    EXPECT_EQ(items[count - 4]->GetId(), wxID_EXIT);
    EXPECT_TRUE(items[count - 3]->IsSeparator());
    EXPECT_EQ(items[count - 2]->GetId(), CmdFileHistory1);
    // The number in front is the place in the history, counted from 1. GetItemLabelText returns
    // the label without mnemonic marks, so the path can be compared as it was stored.
    EXPECT_EQ(items[count - 2]->GetItemLabelText(), "1) " + first);
    EXPECT_EQ(items[count - 2]->GetHelp(), "Open file " + first);
    EXPECT_EQ(items[count - 1]->GetId(), CmdFileHistory2);
    // Compares the name with its ampersand intact, which shows that it was escaped when the label
    // was set.
    EXPECT_EQ(items[count - 1]->GetItemLabelText(), "2) " + second);
}
