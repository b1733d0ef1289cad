// Live tree and list controls: the sample content, the shared picture, the
// 3.2 styles and the clamped view styles of the list.
#include "preview_test_support.h"
#include "items/TreeListItems.h"

#include <wx/imaglist.h>
#include <wx/listctrl.h>

#include <iterator>
#include <vector>

using control_items::NewControl;

namespace {

// Adds nothing to ControlPreviewTest but a suite name of its own. The panel, the tree and the kept
// items used by the tests come from that base.
class TreeListPreview : public ControlPreviewTest
{
};

}  // namespace

TEST_F(TreeListPreview, TreeShowsACollapsedRootWithThreeFolders)
{
    // The stored style is made of single bits: 0x08000009 is the sunken border 0x08000000, lines
    // at the root 0x0008 and buttons 0x0001. Added to it are multiple selection 0x0020 and the
    // former wxTR_EXTENDED 0x0040.
    auto item = NewControl<TreeCtrlItem>("ID_TREECTRL", 0x08000009 | 0x0020 | 0x0040, 120, 160, 10005);
    item->Settings().foregroundSet = true;
    item->Settings().foreground = "wxBLUE";
    wxWindow* live = item->CreatePreview(panel, tree, false, false);
    auto* control = wxDynamicCast(live, wxTreeCtrl);
    // wxDynamicCast gives null for a control of another class, so the test has to stop here before
    // using the pointer.
    ASSERT_NE(control, nullptr);
    // Sample controls never carry the item's identifier.
    EXPECT_NE(control->GetId(), 10005);
    EXPECT_EQ(control->GetName(), wxTreeCtrlNameStr);
    EXPECT_EQ(control->GetSize(), wxSize(120, 160));
    // wxTR_EXTENDED is gone from 3.2 and adds nothing.
    const long treeBits = wxTR_HAS_BUTTONS | wxTR_LINES_AT_ROOT | wxTR_MULTIPLE | wxTR_EDIT_LABELS |
                          wxTR_HAS_VARIABLE_ROW_HEIGHT | wxTR_NO_LINES | wxTR_HIDE_ROOT | wxTR_ROW_LINES |
                          wxTR_FULL_ROW_HIGHLIGHT;
    // The mask also holds tree styles that were not stored, so an extra one would fail the
    // comparison, while bits the toolkit adds on its own are left out.
    EXPECT_EQ(control->GetWindowStyleFlag() & treeBits,
              static_cast<long>(wxTR_HAS_BUTTONS | wxTR_LINES_AT_ROOT | wxTR_MULTIPLE));
    EXPECT_TRUE(control->HasFlag(wxSUNKEN_BORDER));
    EXPECT_EQ(control->GetForegroundColour(), wxColour(0, 0, 255));

    EXPECT_TRUE(HasSampleImageList());
    EXPECT_EQ(control->GetImageList(), SampleImageList());
    wxTreeItemId root = control->GetRootItem();
    ASSERT_TRUE(root.IsOk());
    EXPECT_EQ(control->GetItemText(root), "Root");
    EXPECT_EQ(control->GetItemImage(root), 0);
    // The value -1 means that no separate picture is set for the selected state.
    EXPECT_EQ(control->GetItemImage(root, wxTreeItemIcon_Selected), -1);
    EXPECT_FALSE(control->IsExpanded(root));
    // The count is recursive, so 3 also rules out items below the folders. It is needed beside the
    // loop, which would pass without a single check if the root had no children.
    EXPECT_EQ(control->GetChildrenCount(root, true), 3u);
    wxTreeItemIdValue cookie;
    int n = 1;
    for (wxTreeItemId child = control->GetFirstChild(root, cookie); child.IsOk();
         child = control->GetNextChild(root, cookie), ++n) {
        EXPECT_EQ(control->GetItemText(child), wxString::Format("Item %d", n));
        EXPECT_EQ(control->GetItemImage(child), 0);
    }
    EXPECT_EQ(item->GetPreview(), control);
    EXPECT_EQ(PreviewEventHandler::Find(control), nullptr);

    // The controls share the list and never own it: it outlives them.
    wxImageList* shared = SampleImageList();
    control->Destroy();
    auto again = NewControl<TreeCtrlItem>("ID_TREECTRL", 0, 120, 160);
    auto* second = wxDynamicCast(again->CreatePreview(panel, nullptr, false, true), wxTreeCtrl);
    EXPECT_EQ(second->GetImageList(), shared);
    // One picture after two previews shows that the second one did not add the folder again.
    EXPECT_EQ(shared->GetImageCount(), 1);
    int width = 0, height = 0;
    shared->GetSize(0, width, height);
    EXPECT_EQ(wxSize(width, height), wxSize(16, 16));
    // A yellow folder on a transparent background.
    wxBitmap folder = shared->GetBitmap(0);
    EXPECT_TRUE(folder.GetMask() != nullptr);
    wxImage picture = folder.ConvertToImage();
    EXPECT_TRUE(picture.IsTransparent(0, 0));
    // The corner (0, 0) lies outside the folder and (2, 6) inside it, so the two points check the
    // mask and the colour. A redrawn picture may need other points.
    EXPECT_FALSE(picture.IsTransparent(2, 6));
    EXPECT_EQ(wxColour(picture.GetRed(2, 6), picture.GetGreen(2, 6), picture.GetBlue(2, 6)), wxColour(255, 255, 0));
}

// When several view bits are stored, the first of report, list, icon and small icon wins: 0x0020
// with 0x0010 gives a report. The sample rows and the picture follow that choice.
TEST_F(TreeListPreview, ListSampleFollowsTheFirstViewStyle)
{
    struct Case
    {
        const char* name;
        int style;
        long liveView;
        // Compared for report views only; the zeros in the other rows are not checked.
        int columns;  // of a report; other views keep their own
        int rows;
        int imageList;  // the list given the picture, -1 none
    };
    // These are the bits as the document stores them; the table sets them against the wx constants
    // expected in the live control.
    const int report = 0x0020, list = 0x0010, icon = 0x0004, smallIcon = 0x0008, virtualBit = 0x0200;
    const Case cases[] = {
        {"report", report | 0x08000000 | 0x2000 | 0x0400, wxLC_REPORT, 2, 3, -1},
        {"report beats list", report | list, wxLC_REPORT, 2, 3, -1},
        {"list", list, wxLC_LIST, 0, 3, -1},
        {"icon beats small icon", icon | smallIcon, wxLC_ICON, 0, 3, wxIMAGE_LIST_NORMAL},
        {"small icon", smallIcon, wxLC_SMALL_ICON, 0, 3, wxIMAGE_LIST_SMALL},
        {"no view style", 0x2000, wxLC_ICON, 0, 0, -1},
        // A virtual list asks the program for its rows: none in the sample.
        {"virtual report", report | virtualBit, wxLC_REPORT, 2, 0, -1},
        {"virtual list", list | virtualBit, wxLC_LIST, 0, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto item = NewControl<ListCtrlItem>("ID_LISTCTRL", c.style, 160, 120, 77);
        // Without any stored view bit the live control is an icon view too, but it gets neither
        // rows nor the picture that a stored icon style brings.
        auto* control = wxDynamicCast(item->CreatePreview(panel, tree, false, true), wxListCtrl);
        ASSERT_NE(control, nullptr);
        EXPECT_NE(control->GetId(), 77);
        EXPECT_EQ(control->GetName(), wxListCtrlNameStr);
        EXPECT_EQ(control->GetWindowStyleFlag() & wxLC_MASK_TYPE, c.liveView);
        // The other names map to their 3.2 values.
        EXPECT_EQ(control->HasFlag(wxSUNKEN_BORDER), (c.style & 0x08000000) != 0);
        EXPECT_EQ(control->HasFlag(wxLC_SINGLE_SEL), (c.style & 0x2000) != 0);
        EXPECT_EQ(control->HasFlag(wxLC_EDIT_LABELS), (c.style & 0x0400) != 0);
        EXPECT_EQ(control->HasFlag(wxLC_VIRTUAL), (c.style & virtualBit) != 0);
        EXPECT_EQ(control->GetItemCount(), c.rows);
        if (c.liveView == wxLC_REPORT) {
            EXPECT_EQ(control->GetColumnCount(), c.columns);
            wxListItem column;
            // GetColumn fills in only the fields named in the mask, so text and alignment have to
            // be asked for beforehand.
            column.SetMask(wxLIST_MASK_TEXT | wxLIST_MASK_FORMAT);
            // Columns count from zero, so index 1 is the one titled "Column 2".
            control->GetColumn(1, column);
            EXPECT_EQ(column.GetText(), "Column 2");
            EXPECT_EQ(column.GetAlign(), wxLIST_FORMAT_LEFT);
        }
        for (int row = 0; row < c.rows; ++row)
            EXPECT_EQ(control->GetItemText(row), wxString::Format("Item %d", row + 1));
        // Both slots are checked in each case: a report or list view has no picture at all, and an
        // icon view has it only in the slot of its own size.
        for (int which : {wxIMAGE_LIST_NORMAL, wxIMAGE_LIST_SMALL})
            EXPECT_EQ(control->GetImageList(which), which == c.imageList ? SampleImageList() : nullptr);
        if (c.imageList >= 0) {
            wxListItem row;
            row.SetId(0);
            // The image index is read only when the mask asks for it.
            row.SetMask(wxLIST_MASK_IMAGE);
            control->GetItem(row);
            EXPECT_EQ(row.GetImage(), 0);
        }
        // Removes the control before the next case, so that the samples do not pile up in the
        // panel.
        control->Destroy();
        EXPECT_EQ(item->GetStyle(), c.style);  // the document keeps what it has
    }
}

// The list part makes 16 view combinations with 16 styles each, 256 previews in all: the views
// alone, the views with each of 12 flags and 2 pairs, and the views with everything set.
TEST_F(TreeListPreview, EveryStoredStyleGivesTheLiveStyleOfItsNames)
{
    // Each stored bit and the 3.2 value of its name; the live control has
    // exactly these, and of the list's view styles only the first of
    // report, list, icon and small icon (icon when none is stored).
    struct Bit
    {
        int stored;
        long live;
    };
    const Bit listBits[] = {{0x0400, wxLC_EDIT_LABELS},    {0x0200, wxLC_VIRTUAL},
                            {0x0800, wxLC_NO_HEADER},      {0x2000, wxLC_SINGLE_SEL},
                            {0x00200000, wxNO_BORDER},     {0x08000000, wxSUNKEN_BORDER},
                            {0x0040, wxLC_ALIGN_TOP},      {0x0080, wxLC_ALIGN_LEFT},
                            {0x0100, wxLC_AUTOARRANGE},    {0x1000, wxLC_NO_SORT_HEADER},
                            {0x4000, wxLC_SORT_ASCENDING}, {0x8000, wxLC_SORT_DESCENDING}};
    // The order is the precedence: the search below takes the first entry whose bit is stored, so
    // reordering the entries changes the expected view.
    const Bit views[] = {{0x0020, wxLC_REPORT}, {0x0010, wxLC_LIST}, {0x0004, wxLC_ICON}, {0x0008, wxLC_SMALL_ICON}};
    // Translates a stored style through a table. For the list, 0x2400 gives wxLC_SINGLE_SEL from
    // 0x2000 and wxLC_EDIT_LABELS from 0x0400; a bit without an entry adds nothing.
    const auto liveOf = [](int style, const Bit* bits, size_t count) {
        long live = 0;
        for (size_t i = 0; i < count; ++i)
            if (style & bits[i].stored)
                live |= bits[i].live;
        return live;
    };
    // The bits the names stand for; the toolkit adds its own beside them
    // (scroll bars, a themed border, tab traversal).
    const auto named = [](const Bit* bits, size_t count) {
        long all = 0;
        for (size_t i = 0; i < count; ++i)
            all |= bits[i].live;
        return all;
    };
    // Each view-style combination alone, with each other flag, with the
    // sort pair and the alignment pair, and with all flags at once.
    std::vector<int> others;
    for (const Bit& bit : listBits)
        others.push_back(bit.stored);
    others.push_back(0x4000 | 0x8000);
    others.push_back(0x0040 | 0x0080);
    // Each of the four low bits of the counter switches one entry of views on. The value 6, for
    // instance, stores list and icon, 0x0010 | 0x0004, and the expected live view is then
    // wxLC_LIST.
    for (int views4 = 0; views4 < 16; ++views4) {
        int viewStyle = 0;
        for (int i = 0; i < 4; ++i)
            if (views4 & (1 << i))
                viewStyle |= views[i].stored;
        // Stays in force when no view bit is stored, as for the counter value 0.
        long liveView = wxLC_ICON;
        for (const Bit& view : views)
            if (viewStyle & view.stored) {
                liveView = view.live;
                break;
            }
        std::vector<int> styles = {viewStyle};
        int all = viewStyle;
        for (int other : others) {
            styles.push_back(viewStyle | other);
            all |= other;
        }
        styles.push_back(all);
        for (int style : styles) {
            SCOPED_TRACE(wxString::Format("list style 0x%x", style).ToStdString());
            auto item = NewControl<ListCtrlItem>("ID_LISTCTRL", style, 160, 120);
            wxWindow* live = item->CreatePreview(panel, nullptr, false, true);
            ASSERT_NE(live, nullptr);
            // Because wxLC_MASK_TYPE is part of the mask, a second view bit left in the live style
            // would fail the comparison. The trace above it names the style that failed.
            EXPECT_EQ(live->GetWindowStyleFlag() & (named(listBits, std::size(listBits)) | wxLC_MASK_TYPE),
                      liveOf(style, listBits, std::size(listBits)) | liveView);
            live->Destroy();
            EXPECT_EQ(item->GetStyle(), style);
        }
    }
    // The tree: wxTR_EXTENDED is gone from 3.2 and adds nothing.
    const Bit treeBits[] = {{0x0020, wxTR_MULTIPLE},     {0x0040, 0},
                            {0x0001, wxTR_HAS_BUTTONS},  {0x0200, wxTR_EDIT_LABELS},
                            {0x0008, wxTR_LINES_AT_ROOT}, {0x0080, wxTR_HAS_VARIABLE_ROW_HEIGHT},
                            {0x00200000, wxNO_BORDER},   {0x08000000, wxSUNKEN_BORDER}};
    for (const Bit& bit : treeBits) {
        // Every bit is tried alone and then with all the others. The combined value also holds
        // 0x0002, 0x0004 and 0x0010, which have no entry in the table and are outside the mask, so
        // they are not compared.
        for (int style : {bit.stored, 0x08000000 | 0x00200000 | 0x02ff}) {
            SCOPED_TRACE(wxString::Format("tree style 0x%x", style).ToStdString());
            auto item = NewControl<TreeCtrlItem>("ID_TREECTRL", style, 120, 160);
            wxWindow* live = item->CreatePreview(panel, nullptr, false, true);
            ASSERT_NE(live, nullptr);
            // The table gives 0x0040 a live value of 0, so the mask from named lacks it. It is
            // added by hand to catch a stored bit that is passed on unchanged.
            EXPECT_EQ(live->GetWindowStyleFlag() & (named(treeBits, std::size(treeBits)) | 0x0040 /* the bit wxTR_EXTENDED had */),
                      liveOf(style, treeBits, std::size(treeBits)));
            live->Destroy();
        }
    }
}

TEST_F(TreeListPreview, FiltersSelectTheirItems)
{
    // PreviewInTree takes plain pointers, so the items are released from their unique pointers
    // first.
    TreeCtrlItem* treeItem = NewControl<TreeCtrlItem>("ID_TREECTRL", 0x08000009, 120, 160).release();
    ListCtrlItem* listItem = NewControl<ListCtrlItem>("ID_LISTCTRL", 0x08000020, 160, 120).release();
    PreviewInTree({treeItem, listItem});
    // An ASSERT inside the helper ends only the helper; this wrapper ends the test as well, so the
    // second click is not tried after a fatal failure in the first.
    ASSERT_NO_FATAL_FAILURE(ExpectClickSelects(treeItem));
    ASSERT_NO_FATAL_FAILURE(ExpectClickSelects(listItem));
    // Tearing the preview down leaves the shared list in place.
    panel->SetSizer(nullptr);
    panel->DestroyChildren();
    kept.clear();
    PumpEvents();
    EXPECT_TRUE(HasSampleImageList());
    EXPECT_EQ(SampleImageList()->GetImageCount(), 1);
}
