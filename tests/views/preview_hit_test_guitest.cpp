// The hit test of the live sizer tree, as a table of points, and the table
// of which editor shows for which kind of resource node.
#include "model/ItemTypes.h"
#include "support/TestSupport.h"
#include "views/NodeEditors.h"
#include "views/PreviewHitTest.h"

#include <gtest/gtest.h>

#include <wx/sizer.h>

#include <memory>

namespace {

// At (0, 0), 200 x 100, laid out:
//   root: vertical box
//     [0] spacer 200 x 20, no border                  y 0..20
//     [1] horizontal box, expanded, border 10 all round outer y 20..80
//           [0] spacer 30 x 30, border 5 all round    outer x 10..50, y 30..70
//           the box's area right of the spacer is empty
//     [2] spacer 200 x 20                              y 80..100
struct LiveTree
{
    LiveTree()
    {
        root.reset(new wxBoxSizer(wxVERTICAL));
        root->Add(200, 20);
        inner = new wxBoxSizer(wxHORIZONTAL);
        inner->Add(30, 30, 0, wxALL, 5);
        root->Add(inner, 0, wxALL | wxEXPAND, 10);
        root->Add(200, 20);
        root->SetDimension(wxPoint(0, 0), wxSize(200, 100));
    }
    std::unique_ptr<wxSizer> root;
    wxSizer* inner;
};

}  // namespace

TEST(PreviewHitTest, OuterRectGrowsByTheFlaggedBorders)
{
    LiveTree live;
    EXPECT_EQ(OuterRect(*live.root->GetItem(1)), wxRect(0, 20, 200, 60));
    EXPECT_EQ(OuterRect(*live.inner->GetItem(size_t(0))), wxRect(10, 30, 40, 40));
    EXPECT_EQ(OuterRect(*live.root->GetItem(size_t(0))), wxRect(0, 0, 200, 20));
}

TEST(PreviewHitTest, TableOfPoints)
{
    LiveTree live;
    wxSizer* root = live.root.get();
    wxSizer* inner = live.inner;
    struct Case
    {
        const char* what;
        wxPoint point;
        wxSizer* sizer;
        int spacer;
    };
    const Case cases[] = {
        {"inside the first spacer", {100, 10}, root, 0},
        {"on the first spacer's top edge", {100, 0}, root, -1},
        {"on the first spacer's bottom edge = the box's top edge", {100, 20}, root, -1},
        {"in the box's border: inside the box's outer rectangle", {5, 50}, inner, -1},
        {"on the box's left edge", {0, 50}, root, -1},
        {"inside the nested spacer", {30, 50}, inner, 0},
        {"on the nested spacer's outer edge", {10, 50}, inner, -1},
        {"empty area of the nested box", {150, 50}, inner, -1},
        {"inside the last spacer", {100, 90}, root, 2},
        {"outside everything", {300, 300}, root, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SizerHit hit = HitTestLiveSizer(root, c.point);
        EXPECT_EQ(hit.sizer, c.sizer);
        EXPECT_EQ(hit.spacerIndex, c.spacer);
    }
    EXPECT_EQ(HitTestLiveSizer(nullptr, wxPoint(1, 1)), SizerHit());
}

TEST(PreviewHitTest, LaterEntriesOfAnEnteredSizerAreNotTried)
{
    LiveTree live;
    // The last spacer made to overlap the nested box: the walk entered the
    // box first and never comes back to it.
    live.root->GetItem(2)->SetDimension(wxPoint(0, 20), wxSize(200, 80));
    SizerHit hit = HitTestLiveSizer(live.root.get(), wxPoint(150, 50));
    EXPECT_EQ(hit.sizer, live.inner);
    EXPECT_EQ(hit.spacerIndex, -1);
}

TEST(NodeEditorTable, OneEditorPerResourceKind)
{
    struct Row
    {
        int nodeKind;
        NodeEditorKind editor;
    };
    const Row expected[] = {
        {desDialog, NodeEditorKind::DialogPreview},
        {desMenuBar, NodeEditorKind::MenuItemPane},
        {desToolBar, NodeEditorKind::ToolPane},
        {desBitmapList, NodeEditorKind::BitmapEditor},
    };
    const auto& table = NodeEditorTable();
    ASSERT_EQ(table.size(), std::size(expected));
    for (size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(table[i].nodeKind, expected[i].nodeKind) << i;
        EXPECT_EQ(table[i].editor, expected[i].editor) << i;
        // The dialog preview is built by the dispatcher; every pane by its row.
        EXPECT_EQ(table[i].create == nullptr, expected[i].editor == NodeEditorKind::DialogPreview) << i;
    }
    for (int kind = desNone; kind <= desToolBarItem; ++kind) {
        NodeEditorKind want = NodeEditorKind::None;
        for (const Row& row : expected)
            if (row.nodeKind == kind)
                want = row.editor;
        EXPECT_EQ(EditorForNodeKind(kind), want) << kind;
    }
}
