// The context toolbars above the editing panes: every row's tools against
// the list the user sees, their pictures, made once and only shown and
// hidden afterwards, rows stacked without overlap above the panes on wide
// and narrow screens and wrapped between their groups in a narrow window,
// the splitter giving the panel back its room, clicks that reach the main
// frame, the "Option" spin control's range, and each tool's picture as the
// grabbed screen shows it.
#include "app/CommandIds.h"
#include "app/ContextToolbars.h"
#include "app/MainFrame.h"
#include "app/PanelsmithApp.h"
#include "items/DocumentBuilding.h"
#include "items/BitmapListItem.h"
#include "items/BitmapListsFolderItem.h"
#include "items/ButtonItems.h"
#include "items/DialogResourceItem.h"
#include "items/MenuBarItem.h"
#include "items/SizerItem.h"
#include "items/ToolBarItem.h"
#include "pictures/ContextToolPictures.h"
#include "model/Groups.h"
#include "model/ResourceDocument.h"
#include "model/ResourceItem.h"
#include "support/FrameFixture.h"
#include "support/TestSupport.h"
#include "views/DialogPreview.h"
#include "views/DocumentTree.h"
#include "views/NodeEditors.h"

#include <gtest/gtest.h>

#include <wx/config.h>
#include <wx/image.h>
#include <wx/panel.h>
#include <wx/spinctrl.h>
#include <wx/splitter.h>
#include <wx/toolbar.h>
#include <wx/treectrl.h>
#include <wx/uiaction.h>

#include <gtk/gtk.h>

#include <set>
#include <string>
#include <vector>

namespace
{

// One tool as the user meets it: identifier, 'c' check or 'n' normal, the
// colours of its picture (0: a picture shared with the main toolbar or the
// tree, not drawn for this tool) and the tooltip. {0} is a separator.
struct ContextToolbarsGuiExpected
{
    int id;
    char kind;
    int colours;
    const char* help;
};
const ContextToolbarsGuiExpected kSep = {0, 's', 0, ""};

const std::vector<ContextToolbarsGuiExpected> kSizeBorder = {
    kSep,
    {20077, 'n', 4, "Grow control horizontally"}, {20079, 'n', 4, "Shrink control horizontally"},
    {20078, 'n', 4, "Grow control vertically"}, {20080, 'n', 4, "Shrink control vertically"}, kSep,
    {20075, 'n', 4, "Grow border"}, {20074, 'n', 4, "Shrink border"}, kSep,
    {20069, 'n', 4, "Borders on all sides"}, {20068, 'n', 3, "No border"}, kSep,
    {20070, 'c', 4, "Toggle left border"}, {20072, 'c', 4, "Toggle top border"},
    {20071, 'c', 4, "Toggle right border"}, {20073, 'c', 4, "Toggle bottom border"},
};
const std::vector<ContextToolbarsGuiExpected> kAlign = {
    kSep,
    {20082, 'c', 4, "Align left"}, {20081, 'c', 3, "Align right"}, {20086, 'c', 4, "Centre horizontally"},
    {20088, 'c', 4, "Expand to fill out"}, kSep,
    {20083, 'c', 4, "Align top"}, {20084, 'c', 4, "Align bottom"}, {20085, 'c', 4, "Centre vertically"},
    {20087, 'c', 4, "Expand to fill out"}, kSep,
    {20090, 'c', 4, "Proportional resize"}, kSep,
    {20091, 'c', 4, "Adjust minimum size dynamically (wxWin 2.4)"}, {20092, 'c', 4, "Fixed minimum size (wxWin 2.5)"},
    kSep,
    {20102, 'x', 0, "Option"},
};
const std::vector<ContextToolbarsGuiExpected> kControls = {
    kSep,
    {20104, 'c', 5, "Insert new control after selection"}, {20103, 'c', 5, "Insert new control before selection"}, kSep,
    {20105, 'n', 4, "Add button"}, {20106, 'n', 5, "Add checkbox"}, {20113, 'n', 4, "Add radio button"},
    {20112, 'n', 5, "Add radiobox"}, kSep,
    {20114, 'n', 5, "Add listbox"}, {20115, 'n', 5, "Add combobox"}, {20116, 'n', 5, "Add choice"}, kSep,
    {20118, 'n', 4, "Add slider"}, {20117, 'n', 5, "Add gauge"}, kSep,
    {20110, 'n', 5, "Add single-line text control"}, {20111, 'n', 5, "Add multi-line text control"}, kSep,
    {20107, 'n', 2, "Add static text"}, {20108, 'n', 4, "Add static line (horiz.)"},
    {20109, 'n', 4, "Add static line (vert.)"}, kSep,
    {20120, 'n', 5, "Add spin control"}, {20119, 'n', 5, "Add spin button"},
};
const std::vector<ContextToolbarsGuiExpected> kMoreControls = {
    {20125, 'n', 5, "Add list control"}, {20126, 'n', 5, "Add tree control"}, {20128, 'n', 5, "Add grid control"},
    {20127, 'n', 5, "Add splitter window"}, kSep,
    {20129, 'n', 5, "Add panel"}, {20130, 'n', 5, "Add scrolled window"}, kSep,
    {20121, 'n', 0, "Add empty space"}, {20122, 'n', 5, "Add foreign control"}, kSep,
    {20123, 'n', 7, "Add static bitmap"}, {20124, 'n', 8, "Add bitmap button"},
};
const std::vector<ContextToolbarsGuiExpected> kSizers = {
    kSep,
    {20133, 'c', 5, "Append new sizer to current sizer"}, {20134, 'c', 5, "Make selection child of new sizer"}, kSep,
    {20135, 'n', 6, "Add vertical boxsizer"}, {20136, 'n', 6, "Add horizontal boxsizer"},
    {20137, 'n', 6, "Add vertical static boxsizer"}, {20138, 'n', 6, "Add horizontal static boxsizer"},
    {20139, 'n', 6, "Add gridsizer"}, {20140, 'n', 6, "Add flexgridsizer"}, kSep,
    {20141, 'n', 6, "Add notebook sizer"},
};
const std::vector<ContextToolbarsGuiExpected> kToolBarRow = {
    kSep,
    {20104, 'c', 5, "Insert new tool after selection"}, {20103, 'c', 5, "Insert new tool before selection"}, kSep,
    {20038, 'n', 8, "Add button"}, {20039, 'n', 8, "Add toggle button"}, kSep,
    {20037, 'n', 0, "Add spacer"}, kSep,
    {20040, 'n', 5, "Add choice"}, {20041, 'n', 5, "Add combobox"}, {20042, 'n', 5, "Add single-line text control"},
    {20043, 'n', 5, "Add spin control"},
};
const std::vector<ContextToolbarsGuiExpected> kMenuBarRow = {
    kSep,
    {20104, 'c', 5, "Insert new menu item after selection"}, {20103, 'c', 5, "Insert new menu item before selection"},
    kSep,
    {20030, 'n', 5, "Add sub menu"}, {20031, 'n', 5, "Add menu item"}, {20032, 'n', 5, "Add menu separator"},
};
const std::vector<ContextToolbarsGuiExpected> kBitmapRow = {
    kSep,
    {20142, 'n', 0, "Add new bitmap"}, {20143, 'n', 0, "Add new bitmap from file"},
    {20144, 'n', 0, "Add new bitmap from clipboard"}, kSep,
    {20158, 'c', 3, "Select area"}, {20153, 'c', 7, "Select pencil"}, {20154, 'c', 2, "Draw line"},
    {20155, 'c', 3, "Draw rectangle"}, {20157, 'c', 3, "Draw plain rectangle"}, {20156, 'c', 5, "Draw filled rectangle"},
    kSep,
    {20147, 'n', 6, "Resize bitmap"}, kSep,
    {20149, 'n', 5, "Mirror bitmap horizontally"}, {20150, 'n', 5, "Mirror bitmap vertically"},
    {20151, 'n', 5, "Rotate bitmap clockwise"}, {20152, 'n', 5, "Rotate bitmap counter-clockwise"}, kSep,
    {20160, 'n', 5, "Choose colour"}, {20159, 'c', 6, "Pick colour from screen"},
};

std::vector<ContextToolbarsGuiExpected> Concat(std::vector<ContextToolbarsGuiExpected> a, const std::vector<ContextToolbarsGuiExpected>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The tools of a row, group after group, in the form of Expected (colours
// left 0); every group begins with its separator.
std::vector<ContextToolbarsGuiExpected> Listed(const ContextRow& row, std::vector<std::string>& helps)
{
    std::vector<ContextToolbarsGuiExpected> tools;
    helps.clear();
    for (wxToolBar* toolBar : row.groups) {
        for (size_t i = 0; i < toolBar->GetToolsCount(); ++i) {
            const wxToolBarToolBase* tool = toolBar->GetToolByPos(static_cast<int>(i));
            if (tool->IsSeparator()) {
                tools.push_back(kSep);
                helps.push_back("");
                continue;
            }
            char kind = tool->IsControl() ? 'x' : tool->GetKind() == wxITEM_CHECK ? 'c' : 'n';
            tools.push_back({tool->GetId(), kind, 0, ""});
            helps.push_back(tool->IsControl() ? tool->GetControl()->GetToolTipText().ToStdString()
                                              : tool->GetShortHelp().ToStdString());
        }
    }
    return tools;
}

void ContextToolbarsGuiExpectTools(const ContextRow& row, const std::vector<ContextToolbarsGuiExpected>& expected, const wxSize& bitmapSize)
{
    ASSERT_TRUE(row.IsMade());
    std::vector<std::string> helps;
    const std::vector<ContextToolbarsGuiExpected> tools = Listed(row, helps);
    ASSERT_EQ(tools.size(), expected.size());
    std::vector<const wxToolBarToolBase*> all;
    for (wxToolBar* toolBar : row.groups) {
        // Each group is one piece between separators: a separator first,
        // none after it.
        ASSERT_GE(toolBar->GetToolsCount(), 2u);
        EXPECT_TRUE(toolBar->GetToolByPos(0)->IsSeparator());
        for (size_t i = 0; i < toolBar->GetToolsCount(); ++i) {
            all.push_back(toolBar->GetToolByPos(static_cast<int>(i)));
            if (i > 0) {
                EXPECT_FALSE(all.back()->IsSeparator());
            }
        }
    }
    for (size_t i = 0; i < tools.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(tools[i].id == wxID_SEPARATOR ? 0 : tools[i].id, expected[i].id);
        EXPECT_EQ(tools[i].kind, expected[i].kind);
        EXPECT_EQ(helps[i], expected[i].help);
        const wxToolBarToolBase* tool = all[i];
        if (tool->IsButton()) {
            EXPECT_TRUE(tool->GetLabel().empty());
            EXPECT_TRUE(tool->GetLongHelp().empty());
            EXPECT_FALSE(tool->GetDisabledBitmap().IsOk());
            EXPECT_EQ(tool->GetNormalBitmap().GetSize(), bitmapSize);
        }
    }
}

// The middle of the tool at pos on the screen, from GTK's own layout of
// the row (the toolkit cannot tell where a tool lies).
wxPoint ToolCentre(wxToolBar* toolBar, int pos)
{
    GtkWidget* handle = toolBar->GetHandle();
    GtkWidget* bar = GTK_IS_TOOLBAR(handle) ? handle : gtk_bin_get_child(GTK_BIN(handle));
    if (!bar || !GTK_IS_TOOLBAR(bar))
        return wxDefaultPosition;
    GtkToolItem* item = gtk_toolbar_get_nth_item(GTK_TOOLBAR(bar), pos);
    if (!item)
        return wxDefaultPosition;
    GtkAllocation allocation;
    gtk_widget_get_allocation(GTK_WIDGET(item), &allocation);
    int x = 0, y = 0;
    gtk_widget_translate_coordinates(GTK_WIDGET(item), handle, allocation.width / 2, allocation.height / 2, &x, &y);
    return toolBar->GetScreenPosition() + wxPoint(x, y);
}

// Where GTK laid out the tool at pos on the screen; empty when GTK shows it
// only in the row's overflow menu, or not at all.
wxRect ToolRectOnScreen(wxToolBar* toolBar, int pos)
{
    GtkWidget* handle = toolBar->GetHandle();
    GtkWidget* bar = GTK_IS_TOOLBAR(handle) ? handle : gtk_bin_get_child(GTK_BIN(handle));
    if (!bar || !GTK_IS_TOOLBAR(bar))
        return wxRect();
    GtkToolItem* item = gtk_toolbar_get_nth_item(GTK_TOOLBAR(bar), pos);
    if (!item || !gtk_widget_get_mapped(GTK_WIDGET(item)))
        return wxRect();
    GtkAllocation allocation;
    gtk_widget_get_allocation(GTK_WIDGET(item), &allocation);
    int x = 0, y = 0;
    gtk_widget_translate_coordinates(GTK_WIDGET(item), handle, 0, 0, &x, &y);
    return wxRect(toolBar->GetScreenPosition() + wxPoint(x, y), wxSize(allocation.width, allocation.height));
}

// How many tools GTK holds in the group's bar.
int GtkToolCount(wxToolBar* toolBar)
{
    GtkWidget* handle = toolBar->GetHandle();
    GtkWidget* bar = GTK_IS_TOOLBAR(handle) ? handle : gtk_bin_get_child(GTK_BIN(handle));
    return bar && GTK_IS_TOOLBAR(bar) ? gtk_toolbar_get_n_items(GTK_TOOLBAR(bar)) : -1;
}

// Whether every pixel the picture covers fully (neither masked nor partly
// transparent, which the screen blends) stands, with its colour, somewhere
// in the shot.
bool ShowsPicture(const wxImage& shot, const wxBitmap& picture)
{
    const wxImage image = picture.ConvertToImage();
    std::vector<wxPoint> covered;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            if (!image.IsTransparent(x, y, wxIMAGE_ALPHA_OPAQUE))
                covered.push_back(wxPoint(x, y));
    if (covered.empty())
        return false;
    for (int top = 0; top + image.GetHeight() <= shot.GetHeight(); ++top)
        for (int left = 0; left + image.GetWidth() <= shot.GetWidth(); ++left) {
            bool all = true;
            for (size_t i = 0; i < covered.size() && all; ++i) {
                const wxPoint p = covered[i];
                all = shot.GetRed(left + p.x, top + p.y) == image.GetRed(p.x, p.y) &&
                      shot.GetGreen(left + p.x, top + p.y) == image.GetGreen(p.x, p.y) &&
                      shot.GetBlue(left + p.x, top + p.y) == image.GetBlue(p.x, p.y);
            }
            if (all)
                return true;
        }
    return false;
}

// The colours an XPM image declares, and its size.
int XpmColours(const char* const* xpm, wxSize* size)
{
    int width = 0, height = 0, colours = 0, perPixel = 0;
    sscanf(xpm[0], "%d %d %d %d", &width, &height, &colours, &perPixel);
    *size = wxSize(width, height);
    return colours;
}

class ContextToolbarsTest : public FrameFixture
{
protected:
    void SetUp() override
    {
        WindowGeometry geometry;
        geometry.width = 1200;
        geometry.height = 900;
        OpenFrame(geometry, false);
        // A frame that believes its screen is 800 pixels wide.
        if (narrow)
            frame->m_wideScreen = false;
        dialog = AddDialog(*doc, "DialogFunc", tree);
        menuBar = AddMenuBar(*doc, "MenuFunc", tree, false);
        toolBar = AddToolBar(*doc, "ToolFunc", tree, false);
        bitmaps = AddBitmapList(*doc, "BitmapFunc", tree);
        WaitForDrawn(frame);
    }

    void Select(ResourceItem* item)
    {
        tree->SelectItem(item ? NodeOf(tree, item) : tree->GetRootItem());
        WaitForDrawn(frame);
    }

    // A button in the dialog's root sizer.
    ButtonItem* AddButton()
    {
        auto* root = static_cast<DialogResourceItem*>(dialog)->GetRootSizer();
        auto* button = new ButtonItem(NewControlArgs(root, "ID_ONE").Size(80, 30, false, false), "One");
        root->InsertChildInTree(button, tree, -1, nullptr);
        return button;
    }

    std::vector<const ContextRow*> DialogRows() const
    {
        std::vector<const ContextRow*> rows = {&frame->m_sizeBorderTools, &frame->m_alignTools,
                                               &frame->m_controlTools};
        if (frame->m_moreControlTools.IsMade())
            rows.push_back(&frame->m_moreControlTools);
        rows.push_back(&frame->m_sizerTools);
        return rows;
    }
    std::vector<const ContextRow*> AllRows() const
    {
        return {&frame->m_sizeBorderTools, &frame->m_alignTools,  &frame->m_controlTools,
                &frame->m_moreControlTools, &frame->m_sizerTools, &frame->m_bitmapTools,
                &frame->m_menuBarTools,     &frame->m_toolBarTools};
    }
    static std::set<wxToolBar*> GroupsOf(const std::vector<const ContextRow*>& rows)
    {
        std::set<wxToolBar*> groups;
        for (const ContextRow* row : rows)
            groups.insert(row->groups.begin(), row->groups.end());
        return groups;
    }
    // The toolbars that are shown.
    std::set<wxToolBar*> Shown() const
    {
        std::set<wxToolBar*> shown;
        for (wxToolBar* t : GroupsOf(AllRows()))
            if (t->IsShown())
                shown.insert(t);
        return shown;
    }
    // The shown rows of the shown kind.
    std::vector<const ContextRow*> ShownRows() const
    {
        std::vector<const ContextRow*> rows;
        for (const ContextRow* row : AllRows())
            if (row->IsShown())
                rows.push_back(row);
        return rows;
    }

    bool narrow = false;
    ResourceItem* dialog = nullptr;
    ResourceItem* menuBar = nullptr;
    ResourceItem* toolBar = nullptr;
    ResourceItem* bitmaps = nullptr;
};

}  // namespace

TEST(ContextToolPictures, EveryDrawnPictureHasItsSizeAndColours)
{
    struct Row
    {
        const ContextToolTable& table;
        const std::vector<ContextToolbarsGuiExpected>& expected;  // without the leading separator
        wxSize size;
    };
    const std::vector<ContextToolbarsGuiExpected> align(kAlign.begin() + 1, kAlign.end() - 1);
    const std::vector<ContextToolbarsGuiExpected> controls(kControls.begin() + 1, kControls.end());
    const std::vector<ContextToolbarsGuiExpected> sizeBorder(kSizeBorder.begin() + 1, kSizeBorder.end());
    const std::vector<ContextToolbarsGuiExpected> sizers(kSizers.begin() + 1, kSizers.end());
    const std::vector<ContextToolbarsGuiExpected> tools(kToolBarRow.begin() + 1, kToolBarRow.end());
    const std::vector<ContextToolbarsGuiExpected> menus(kMenuBarRow.begin() + 1, kMenuBarRow.end());
    const std::vector<ContextToolbarsGuiExpected> bitmapTools(kBitmapRow.begin() + 1, kBitmapRow.end());
    const Row rows[] = {
        {SizeBorderToolTable(), sizeBorder, wxSize(16, 16)}, {AlignToolTable(), align, wxSize(16, 16)},
        {ControlToolTable(), controls, wxSize(16, 16)},      {MoreControlToolTable(), kMoreControls, wxSize(16, 16)},
        {SizerToolTable(), sizers, wxSize(16, 16)},          {ToolBarToolTable(), tools, wxSize(16, 16)},
        {MenuBarToolTable(), menus, wxSize(16, 16)},         {BitmapToolTable(), bitmapTools, wxSize(16, 15)},
    };
    std::set<ContextPicture> drawn;
    for (const Row& row : rows) {
        ASSERT_EQ(row.table.count, row.expected.size());
        for (size_t i = 0; i < row.table.count; ++i) {
            const ContextTool& tool = row.table.tools[i];
            SCOPED_TRACE(tool.help);
            if (tool.id == wxID_SEPARATOR)
                continue;
            const wxBitmap bitmap = ContextPictureBitmap(tool.picture);
            ASSERT_TRUE(bitmap.IsOk());
            // Shared pictures have the size of the toolbar that shows them.
            EXPECT_EQ(bitmap.GetSize(), row.size);
            const char* const* xpm = ContextPictureXpm(tool.picture);
            EXPECT_EQ(xpm == nullptr, row.expected[i].colours == 0);
            if (!xpm)
                continue;
            drawn.insert(tool.picture);
            wxSize size;
            EXPECT_EQ(XpmColours(xpm, &size), row.expected[i].colours);
            EXPECT_EQ(size, row.size);
            // The transparent colour counts among them.
            EXPECT_TRUE(bitmap.GetMask() != nullptr || bitmap.HasAlpha());
        }
    }
    // Every picture drawn for a tool is shown by one.
    for (int i = 0; i < kContextPictureCount; ++i) {
        if (ContextPictureXpm(static_cast<ContextPicture>(i))) {
            EXPECT_EQ(drawn.count(static_cast<ContextPicture>(i)), 1u) << i;
        }
    }
}

TEST_F(ContextToolbarsTest, EachRowHoldsItsToolsAndIsMadeOnce)
{
    ASSERT_TRUE(frame->m_wideScreen);
    for (ResourceItem* item : {dialog, menuBar, toolBar, bitmaps})
        Select(item);
    const std::set<wxToolBar*> first = GroupsOf(AllRows());
    const int children = static_cast<int>(frame->m_rightPanel->GetChildren().size());
    wxSpinCtrl* spin = frame->m_optionSpin;

    // Round again, twice through each kind: nothing new is made.
    for (ResourceItem* item : {dialog, dialog, toolBar, menuBar, toolBar, bitmaps, bitmaps, dialog})
        Select(item);
    EXPECT_EQ(GroupsOf(AllRows()), first);
    EXPECT_EQ(frame->m_optionSpin, spin);
    EXPECT_FALSE(frame->m_moreControlTools.IsMade());

    ContextToolbarsGuiExpectTools(frame->m_sizeBorderTools, kSizeBorder, wxSize(16, 16));
    ContextToolbarsGuiExpectTools(frame->m_alignTools, kAlign, wxSize(16, 16));
    ContextToolbarsGuiExpectTools(frame->m_controlTools, Concat(Concat(kControls, {kSep}), kMoreControls), wxSize(16, 16));
    ContextToolbarsGuiExpectTools(frame->m_sizerTools, kSizers, wxSize(16, 16));
    ContextToolbarsGuiExpectTools(frame->m_toolBarTools, kToolBarRow, wxSize(16, 16));
    ContextToolbarsGuiExpectTools(frame->m_menuBarTools, kMenuBarRow, wxSize(16, 16));
    ContextToolbarsGuiExpectTools(frame->m_bitmapTools, kBitmapRow, wxSize(16, 15));
    for (wxToolBar* t : frame->m_bitmapTools.groups)
        EXPECT_EQ(t->GetToolBitmapSize(), wxSize(16, 15));
    for (wxToolBar* t : first) {
        EXPECT_EQ(t->GetParent(), frame->m_rightPanel);
        EXPECT_EQ(t->GetWindowStyleFlag() & (wxTB_NODIVIDER | wxTB_FLAT | wxTB_VERTICAL), long(wxTB_NODIVIDER));
        EXPECT_EQ(t->GetMargins(), wxSize(2, 2));
    }
    // The same windows in the panel, the panes' aside.
    size_t toolBars = 0;
    for (wxWindow* child : frame->m_rightPanel->GetChildren())
        toolBars += dynamic_cast<wxToolBar*>(child) != nullptr;
    EXPECT_EQ(toolBars, first.size());
    EXPECT_LE(static_cast<int>(frame->m_rightPanel->GetChildren().size()), children);
}

TEST_F(ContextToolbarsTest, OnlyTheShownKindsToolbarsAreVisible)
{
    Select(dialog);
    const std::set<wxToolBar*> rows = GroupsOf(DialogRows());
    EXPECT_EQ(Shown(), rows);
    EXPECT_TRUE(frame->m_optionSpin->IsShownOnScreen());
    Select(menuBar);
    EXPECT_EQ(Shown(), GroupsOf({&frame->m_menuBarTools}));
    EXPECT_FALSE(frame->m_optionSpin->IsShownOnScreen());
    Select(toolBar);
    EXPECT_EQ(Shown(), GroupsOf({&frame->m_toolBarTools}));
    Select(bitmaps);
    EXPECT_EQ(Shown(), GroupsOf({&frame->m_bitmapTools}));
    // A folder, or no document shown at all: no toolbar. The root leaves
    // the shown editor, and so its toolbars, as they are.
    Select(frame->GetDocument()->dialogs.get());
    EXPECT_TRUE(Shown().empty());
    Select(dialog);
    std::vector<wxRect> places;
    for (wxToolBar* t : frame->m_sizeBorderTools.groups)
        places.push_back(t->GetRect());
    Select(nullptr);
    EXPECT_EQ(Shown(), rows);
    Select(toolBar);
    frame->CloseNodeEditors();
    EXPECT_TRUE(Shown().empty());
    // Shown again in the same places.
    Select(dialog);
    for (size_t i = 0; i < places.size(); ++i)
        EXPECT_EQ(frame->m_sizeBorderTools.groups[i]->GetRect(), places[i]);
}

namespace
{

// The lines a flow of rows gave: the groups' rectangles, checked to lie
// side by side in lines of one height from the panel's top, each row
// starting a line, none overlapping another or reaching past width.
// Returns the number of lines.
int CheckFlow(const std::vector<const ContextRow*>& rows, int width, int height)
{
    int lines = 0;
    int lastLine = -1, lastRight = 0;
    for (const ContextRow* row : rows) {
        for (size_t i = 0; i < row->groups.size(); ++i) {
            const wxRect rect = row->groups[i]->GetRect();
            SCOPED_TRACE(testing::Message() << "group " << i << " at " << rect.x << "," << rect.y);
            EXPECT_EQ(rect.height, height);
            EXPECT_EQ(rect.y % height, 0);
            const int line = rect.y / height;
            EXPECT_LE(row->groups[i]->GetBestSize().x, rect.width);
            EXPECT_LE(rect.GetRight(), width - 1);
            if (i == 0 || line != lastLine) {
                EXPECT_EQ(line, lastLine + 1);
                EXPECT_EQ(rect.x, 0);
            } else {
                EXPECT_EQ(rect.x, lastRight);
            }
            lastLine = line;
            lastRight = rect.GetRight() + 1;
            lines = line + 1;
        }
    }
    return lines;
}

}  // namespace

// The rows lie one under the other, each line as tall as its tools need,
// and the panes start below them; on a narrow screen the more-controls row
// is a row of its own. The frame is wide enough for every row on one line.
TEST_F(ContextToolbarsTest, RowsStackWithoutOverlapOnWideAndNarrowScreens)
{
    for (bool wide : {true, false}) {
        SCOPED_TRACE(wide ? "wide" : "narrow");
        if (!wide) {
            TearDown();
            narrow = true;
            SetUp();
        }
        Select(dialog);
        const std::vector<const ContextRow*> rows = DialogRows();
        ASSERT_EQ(rows.size(), wide ? 4u : 5u);
        const int height = frame->m_dialogToolRowHeight;
        EXPECT_EQ(CheckFlow(rows, frame->m_rightPanel->GetClientSize().x, height), static_cast<int>(rows.size()));
        EXPECT_GE(height, 28);
        EXPECT_LE(frame->m_optionSpin->GetRect().GetBottom(), height);
        const int stack = static_cast<int>(rows.size()) * height;
        EXPECT_EQ(frame->GetNodeEditors().PreviewTop(), stack + (wide ? 23 : 20));
        EXPECT_GE(frame->m_previewWindow->GetPosition().y, stack);
        if (!wide) {
            ContextToolbarsGuiExpectTools(frame->m_controlTools, kControls, wxSize(16, 16));
            ContextToolbarsGuiExpectTools(frame->m_moreControlTools, Concat({kSep}, kMoreControls), wxSize(16, 16));
        }
        for (ResourceItem* item : {menuBar, toolBar, bitmaps}) {
            Select(item);
            wxWindow* pane = frame->GetNodeEditors().Pane(frame->GetNodeEditors().Current());
            ASSERT_NE(pane, nullptr);
            const std::vector<const ContextRow*> shown = ShownRows();
            ASSERT_EQ(shown.size(), 1u);
            const ContextRow& row = *shown.front();
            EXPECT_EQ(CheckFlow(shown, frame->m_rightPanel->GetClientSize().x, row.lineHeight), 1);
            EXPECT_EQ(pane->GetPosition().y, row.lineHeight + 12);
        }
    }
}

// At the window's first size (610 x 430) and narrower, rows too wide for
// the right-hand panel wrap between their groups: every tool lies inside
// the panel, above the pane, and the pane moves down with the lines. When
// the window grows again, the lines and the tree's width come back.
TEST_F(ContextToolbarsTest, EveryToolStaysInReachAtTheFirstSizeAndNarrowed)
{
    const wxString dir = ScreenshotDir();
    const WindowGeometry first;
    ASSERT_EQ(first.Rect().GetSize(), wxSize(610, 430));
    const int sash = frame->m_splitter->GetSashPosition();
    const int wideLines = [&] {
        Select(dialog);
        return CheckFlow(DialogRows(), frame->m_rightPanel->GetClientSize().x, frame->m_dialogToolRowHeight);
    }();
    for (const wxSize& size : {first.Rect().GetSize(), wxSize(480, 430), wxSize(420, 430)}) {
        SCOPED_TRACE(testing::Message() << size.x << " x " << size.y);
        frame->SetSize(size);
        WaitForDrawn(frame);
        const wxSize panel = frame->m_rightPanel->GetClientSize();
        for (ResourceItem* item : {dialog, menuBar, toolBar, bitmaps}) {
            SCOPED_TRACE(item->GetName().ToStdString());
            Select(item);
            const std::vector<const ContextRow*> shown = ShownRows();
            ASSERT_FALSE(shown.empty());
            const int height = item == dialog ? frame->m_dialogToolRowHeight : shown.front()->lineHeight;
            const int lines = CheckFlow(shown, panel.x, height);
            const NodeEditors& editors = frame->GetNodeEditors();
            const int top = item == dialog ? editors.PreviewTop() : editors.PaneTop();
            EXPECT_GE(top, lines * height);
            EXPECT_LT(top, panel.y);
            wxWindow* pane = editors.Pane(editors.Current());
            ASSERT_NE(pane, nullptr);
            EXPECT_GE(pane->GetPosition().y, lines * height);
            for (wxToolBar* group : GroupsOf(shown))
                EXPECT_TRUE(wxRect(wxPoint(0, 0), panel).Contains(group->GetRect()));
            if (!dir.empty())
                GrabScreen(frame->GetScreenRect())
                    .SaveFile(wxString::Format("%s/%dx%d-%s.png", dir, size.x, size.y, item->GetName()),
                              wxBITMAP_TYPE_PNG);
        }
        if (size.x < first.Rect().width) {
            Select(dialog);
            EXPECT_GT(CheckFlow(DialogRows(), panel.x, frame->m_dialogToolRowHeight), 4);
            // The tree gave way to keep the panel wide enough.
            EXPECT_LE(frame->m_splitter->GetSashPosition(), sash);
            EXPECT_GE(panel.x, kMinimumRightPaneWidth - 4);
        }
    }
    frame->SetSize(wxSize(1200, 900));
    WaitForDrawn(frame);
    Select(dialog);
    EXPECT_EQ(frame->m_splitter->GetSashPosition(), sash);
    EXPECT_EQ(CheckFlow(DialogRows(), frame->m_rightPanel->GetClientSize().x, frame->m_dialogToolRowHeight),
              wideLines);
    EXPECT_EQ(frame->GetNodeEditors().PreviewTop(), wideLines * frame->m_dialogToolRowHeight + 23);
}

TEST(ContextToolFlow, GroupsWrapBetweenThemselvesAndAtRowStarts)
{
    const struct
    {
        std::vector<int> widths;
        std::vector<bool> breaks;
        int width;
        std::vector<std::pair<int, int>> places;  // line, x
    } cases[] = {
        {{100, 100, 100}, {true, false, false}, 300, {{0, 0}, {0, 100}, {0, 200}}},
        {{100, 100, 100}, {true, false, false}, 299, {{0, 0}, {0, 100}, {1, 0}}},
        {{100, 100, 100}, {true, false, true}, 1000, {{0, 0}, {0, 100}, {1, 0}}},
        // Too wide for any line: alone on its own.
        {{50, 400, 50}, {true, false, false}, 300, {{0, 0}, {1, 0}, {2, 0}}},
        {{400}, {true}, 300, {{0, 0}}},
        {{}, {}, 300, {}},
    };
    for (const auto& c : cases) {
        const std::vector<FlowPlace> places = FlowGroups(c.widths, c.breaks, c.width);
        ASSERT_EQ(places.size(), c.places.size());
        for (size_t i = 0; i < places.size(); ++i) {
            EXPECT_EQ(places[i].line, c.places[i].first) << i;
            EXPECT_EQ(places[i].x, c.places[i].second) << i;
        }
    }
    // The groups of a table are the pieces between its separators.
    const std::vector<ToolGroup> align = ToolGroupsOf(AlignToolTable());
    ASSERT_EQ(align.size(), 4u);
    EXPECT_EQ(align.front().first, 0u);
    EXPECT_EQ(align.front().count, 4u);
    EXPECT_EQ(align.back().count, 2u);
}

TEST(SplitterSash, TheTreeGivesWayAndComesBack)
{
    const int sash = 5;
    const struct
    {
        int wanted, width, expected;
    } cases[] = {
        {180, 610, 180},
        {180, 480, 480 - sash - kMinimumRightPaneWidth},
        {180, 300, kMinimumTreeWidth},
        {260, 1200, 260},
        {20, 1200, kMinimumTreeWidth},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SashPositionFor(c.wanted, c.width, sash), c.expected) << c.wanted << " in " << c.width;
}

TEST_F(ContextToolbarsTest, OptionSpinTakesZeroToTwentyOnly)
{
    Select(dialog);
    wxSpinCtrl* spin = frame->m_optionSpin;
    ASSERT_NE(spin, nullptr);
    EXPECT_EQ(spin->GetId(), CmdOptionSpin);
    EXPECT_EQ(spin->GetParent(), frame->m_alignTools.groups.back());
    EXPECT_EQ(spin->GetValue(), 0);
    EXPECT_EQ(spin->GetMin(), 0);
    EXPECT_EQ(spin->GetMax(), 20);
    EXPECT_TRUE(spin->HasFlag(wxSP_ARROW_KEYS));
    const int values[][2] = {{7, 7}, {20, 20}, {21, 20}, {0, 0}, {-1, 0}};
    for (const auto& v : values) {
        spin->SetValue(v[0]);
        EXPECT_EQ(spin->GetValue(), v[1]) << v[0];
    }
    // Arrow keys stop at the ends. The spin works on the selected element
    // of a sizer (and is disabled without one).
    ButtonItem* button = AddButton();
    button->SetProportion(19);
    Select(button);
    spin->SetValue(19);
    spin->SetFocus();
    wxUIActionSimulator sim;
    // Without a window manager the keys go where the pointer is.
    const wxPoint inSpin = spin->GetScreenRect().GetPosition() + wxPoint(4, 4);
    sim.MouseMove(inSpin);
    WaitForPointer(inSpin);
    for (int i = 0; i < 3; ++i) {
        sim.Char(WXK_UP);
        WaitForInputHandled();
    }
    EXPECT_EQ(spin->GetValue(), 20);
}

// The user types a number into the spin: idle time leaves the text alone
// while the spin has the focus, and Return stores the number. Away from
// the spin, it follows the selection again.
TEST_F(ContextToolbarsTest, OptionSpinCanBeTypedInto)
{
    ButtonItem* first = AddButton();
    first->SetProportion(1);
    ButtonItem* second = AddButton();
    second->SetProportion(2);
    Select(first);
    wxSpinCtrl* spin = frame->m_optionSpin;
    ASSERT_TRUE(spin->IsEnabled());
    EXPECT_EQ(spin->GetValue(), 1);

    wxUIActionSimulator sim;
    // Without a window manager the keys go where the pointer is.
    const wxPoint over = spin->GetScreenRect().GetPosition() + wxPoint(6, spin->GetSize().y / 2);
    sim.MouseMove(over);
    WaitForPointer(over);
    spin->SetFocus();
    spin->SetSelection(-1, -1);
    WaitForInputHandled();
    sim.Text("10");
    const auto text = [spin] { return wxString::FromUTF8(gtk_entry_get_text(GTK_ENTRY(spin->GetHandle()))); };
    WaitFor([&] { return text() == "10"; }, "the typed text in the spin control");
    // Several rounds of idle events while the typed text stands.
    for (int i = 0; i < 5; ++i) {
        WaitForInputHandled();
        PumpEvents();
    }
    EXPECT_EQ(text(), "10");
    sim.Char(WXK_RETURN);
    WaitFor([&] { return first->GetProportion() == 10; }, "the typed proportion to be applied");
    EXPECT_EQ(first->GetProportion(), 10);

    tree->SetFocus();
    Select(second);
    WaitFor([&] { return spin->GetValue() == 2; }, "the second item's proportion in the spin control");
    EXPECT_EQ(spin->GetValue(), 2);
}

// A click on a tool sends its identifier up to the frame, although the
// toolbars are children of the right-hand panel.
TEST_F(ContextToolbarsTest, ClicksReachTheFramesHandlerOfTheirIdentifier)
{
    // The command enabling would disable most tools for this document; it
    // has tests of its own, here only the routing counts.
    wxUpdateUIEvent::SetMode(wxUPDATE_UI_PROCESS_SPECIFIED);
    struct RestoreMode
    {
        ~RestoreMode() { wxUpdateUIEvent::SetMode(wxUPDATE_UI_PROCESS_ALL); }
    } restoreMode;
    std::vector<int> received;
    frame->Bind(wxEVT_MENU, [&](wxCommandEvent& event) { received.push_back(event.GetId()); }, 20000, 20171);
    frame->Bind(wxEVT_SPINCTRL, [&](wxSpinEvent& event) { received.push_back(-event.GetPosition()); }, CmdOptionSpin);

    struct Click
    {
        ResourceItem* shown;
        ContextRow MainFrame::*row;
        int id;
    };
    const Click clicks[] = {
        {dialog, &MainFrame::m_sizeBorderTools, CmdBorderAll},  {dialog, &MainFrame::m_alignTools, CmdAlignTop},
        {dialog, &MainFrame::m_controlTools, CmdAddGrid},       {dialog, &MainFrame::m_sizerTools, CmdAddNotebook},
        {toolBar, &MainFrame::m_toolBarTools, CmdAddToolChoice}, {menuBar, &MainFrame::m_menuBarTools, CmdAddMenuItem},
        {bitmaps, &MainFrame::m_bitmapTools, CmdToolPlainRectangle},
    };
    wxUIActionSimulator sim;
    for (const Click& click : clicks) {
        SCOPED_TRACE(click.id);
        Select(click.shown);
        wxToolBar* row = (frame->*click.row).FindTool(click.id);
        ASSERT_NE(row, nullptr);
        const wxToolBarToolBase* tool = row->FindById(click.id);
        ASSERT_NE(tool, nullptr);
        row->EnableTool(click.id, true);
        const wxPoint centre = ToolCentre(row, row->GetToolPos(click.id));
        ASSERT_NE(centre, wxDefaultPosition);
        received.clear();
        sim.MouseMove(centre);
        WaitForPointer(centre);
        {
            SinglePresses single;
            sim.MouseClick();
            WaitForInputHandled();
        }
        EXPECT_EQ(received, std::vector<int>{click.id});
    }

    // The spin control's arrows send its own event.
    Select(AddButton());
    wxSpinCtrl* spin = frame->m_optionSpin;
    WaitForDrawn(frame);
    spin->SetValue(0);
    received.clear();
    const wxRect rect = spin->GetScreenRect();
    const wxPoint arrows(rect.GetRight() - 8, rect.y + rect.height / 2);
    sim.MouseMove(arrows);
    WaitForPointer(arrows);
    {
        SinglePresses single;
        sim.MouseClick();
        WaitForInputHandled();
    }
    EXPECT_EQ(received, std::vector<int>{-1});
}

// What the user sees of the rows of each kind, on the screen of an example
// document: every tool of the shown rows is laid out on the screen (none
// pushed into an overflow menu), and every enabled tool shows its own
// picture there, pixel for pixel. Run also under an 800 x 600 screen to see
// the five rows of a narrow one; the pictures go to PANELSMITH_SCREENSHOT_DIR
// when that is set.
TEST_F(ContextToolbarsTest, ScreenShowsEveryToolOfTheShownRowsWithItsPicture)
{
    const wxString dir = ScreenshotDir();
    frame->SetSize(wxRect(wxPoint(0, 0), wxGetDisplaySize()));
    ASSERT_TRUE(frame->LoadResourceFile(SourceDir() + "/examples/demo.pnx"));
    ResourceDocument* doc = frame->GetDocument();
    ASSERT_FALSE(doc->dialogs->GetChildren().empty());
    if (doc->toolBars->GetChildren().empty())
        AddToolBar(*doc, "ToolFunc", tree, false);
    if (doc->menuBars->GetChildren().empty())
        AddMenuBar(*doc, "MenuFunc", tree, false);
    if (doc->bitmapLists->GetChildren().empty())
        AddBitmapList(*doc, "BitmapFunc", tree);
    const std::vector<ResourceItem*> shown = {doc->dialogs->GetChildren().front(), doc->toolBars->GetChildren().front(),
                                              doc->menuBars->GetChildren().front(),
                                              doc->bitmapLists->GetChildren().front()};
    for (ResourceItem* item : shown) {
        SCOPED_TRACE(item->GetName().ToStdString());
        Select(item);
        WaitForDrawn(frame);
        const wxImage screen = GrabScreen();
        ASSERT_TRUE(screen.IsOk());
        const wxRect panel = frame->m_rightPanel->GetScreenRect();
        int pictures = 0;
        const std::vector<const ContextRow*> rows = ShownRows();
        ASSERT_FALSE(rows.empty());
        for (const ContextRow* row : rows)
            for (wxToolBar* group : row->groups) {
                ASSERT_EQ(GtkToolCount(group), static_cast<int>(group->GetToolsCount()));
                for (size_t pos = 0; pos < group->GetToolsCount(); ++pos) {
                    const wxToolBarToolBase* tool = group->GetToolByPos(static_cast<int>(pos));
                    SCOPED_TRACE(tool->GetShortHelp().ToStdString());
                    const wxRect place = ToolRectOnScreen(group, static_cast<int>(pos));
                    ASSERT_FALSE(place.IsEmpty()) << "the tool is not on the screen";
                    EXPECT_TRUE(panel.Contains(place)) << "the tool lies outside the panel";
                    if (!tool->IsButton() || !group->GetToolEnabled(tool->GetId()))
                        continue;
                    EXPECT_TRUE(ShowsPicture(screen.GetSubImage(place), tool->GetNormalBitmap()))
                        << "the tool does not show its picture";
                    ++pictures;
                }
            }
        EXPECT_GT(pictures, 0) << "no enabled tool";
        if (!dir.empty())
            screen.SaveFile(wxString::Format("%s/%dx%d-%s.png", dir, wxGetDisplaySize().x, wxGetDisplaySize().y,
                                             item->GetName()),
                            wxBITMAP_TYPE_PNG);
    }
}
