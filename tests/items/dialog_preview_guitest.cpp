// The live preview of a dialog: nested box, static-box, grid and flex-grid
// sizers with spacers, built on a real window; in-place insertion and
// layout changes keep every live sizer's n-th entry the n-th child's.
#include "items/DialogResourceItem.h"
#include "items/LiveStyle.h"
#include "items/SizerItem.h"
#include "items/SpacerItem.h"
#include "items/WindowItem.h"
#include "preview_test_support.h"
#include "support/TestSupport.h"
#include "views/PreviewEventHandler.h"
#include "support/ItemCode.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/log.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/sstream.h>
#include <wx/statbox.h>
#include <wx/txtstrm.h>
#include <wx/xrc/xmlres.h>

#include <memory>

namespace {

SizerItem* AddSizer(ResourceItem* parent, int subKind, int proportion = 0, int flags = 0, int border = 0)
{
    auto* sizer = new SizerItem(subKind, parent, proportion, flags, border);
    parent->InsertChild(sizer, -1);
    return sizer;
}

SpacerItem* AddSpacer(ResourceItem* parent, int width = 10, int height = 10, int flags = SizerAll, int border = 2)
{
    auto* spacer = new SpacerItem(desSpace, parent, 0, flags, border);
    spacer->SetSize(width, height);
    parent->InsertChild(spacer, -1);
    return spacer;
}

// A dialog with nested sizers of every kind and spacers:
//   vertical box
//     horizontal static box "Group" (italic label font): spacer, grid of
//       3 fixed rows with 3 spacers, spacer
//     flex grid of 2 columns with 6 spacers; growable columns 1, 1 (twice)
//       and 5 (outside), rows 0, 2 and 9 (outside)
//     spacer
//     vertical static box: spacer
struct NestedDialog
{
    NestedDialog()
    {
        dialog = std::make_unique<DialogResourceItem>("Nested", nullptr);
        root = new SizerItem(desVBoxSizer, dialog.get(), 0, SizerAll, 5);
        dialog->SetRootSizer(root, true);

        group = AddSizer(root, desHStaticBoxSizer, 1, SizerGrow | SizerAll, 5);
        group->label = "Group";
        group->customFont = true;
        group->fontFamily = "wxDEFAULT";
        group->fontStyle = "wxITALIC";
        group->fontSize = 10;
        AddSpacer(group);
        grid = AddSizer(group, desGridSizer, 1, SizerGrow, 0);
        grid->fixedColumns = false;
        grid->rows = 3;
        for (int i = 0; i < 3; ++i)
            AddSpacer(grid, 5, 5);
        AddSpacer(group);

        flex = AddSizer(root, desFlexGridSizer, 0, SizerGrow, 0);
        flex->columns = 2;
        flex->growableColumns = {1, 1, 5};
        flex->growableRows = {0, 2, 9};
        for (int i = 0; i < 6; ++i)
            AddSpacer(flex, 8, 8);

        AddSpacer(root, 20, 20, SizerAlignCenter | SizerAll, 5);
        column = AddSizer(root, desVStaticBoxSizer);
        AddSpacer(column);
    }

    std::unique_ptr<DialogResourceItem> dialog;
    SizerItem* root;
    SizerItem* group;
    SizerItem* grid;
    SizerItem* flex;
    SizerItem* column;
};

class DialogPreview : public ::testing::Test
{
protected:
    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, "preview");
        panel = new wxPanel(frame, wxID_ANY);
    }
    void TearDown() override
    {
        if (frame)
            frame->Destroy();
        PumpEvents();
    }

    void DestroyPreview()
    {
        frame->Destroy();
        frame = nullptr;
        PumpEvents();
    }

    wxFrame* frame = nullptr;
    wxPanel* panel = nullptr;
};

}  // namespace

TEST_F(DialogPreview, BuildsEveryNestedSizerInChildOrder)
{
    NestedDialog d;
    wxSizer* live = d.dialog->CreatePreview(panel, nullptr, true, false);
    ASSERT_NE(live, nullptr);
    EXPECT_EQ(panel->GetSizer(), live);
    EXPECT_EQ(d.root->GetPreview(), live);
    ExpectLiveMatchesChildren(d.root);

    // The static box, with its label, font and click handler.
    wxStaticBox* box = d.group->GetPreviewStaticBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetParent(), panel);
    EXPECT_EQ(box->GetLabel(), "Group");
    EXPECT_EQ(static_cast<wxStaticBoxSizer*>(d.group->GetPreview())->GetStaticBox(), box);
    EXPECT_EQ(box->GetFont().GetPointSize(), 10);
    EXPECT_EQ(box->GetFont().GetFamily(), wxFONTFAMILY_ROMAN);
    EXPECT_EQ(box->GetFont().GetStyle(), wxFONTSTYLE_ITALIC);
    EXPECT_EQ(box->GetFont().GetWeight(), wxFONTWEIGHT_NORMAL);
    EXPECT_NE(PreviewEventHandler::Find(box), nullptr);
    EXPECT_EQ(d.root->GetPreviewStaticBox(), nullptr);

    // A grid of fixed rows has no fixed columns.
    auto* grid = static_cast<wxGridSizer*>(d.grid->GetPreview());
    EXPECT_EQ(grid->GetRows(), 3);
    EXPECT_EQ(grid->GetCols(), 0);

    // Growables inside the grid once each; those outside are left out.
    auto* flex = static_cast<wxFlexGridSizer*>(d.flex->GetPreview());
    EXPECT_EQ(flex->GetCols(), 2);
    EXPECT_FALSE(flex->IsColGrowable(0));
    EXPECT_TRUE(flex->IsColGrowable(1));
    EXPECT_TRUE(flex->IsRowGrowable(0));
    EXPECT_FALSE(flex->IsRowGrowable(1));
    EXPECT_TRUE(flex->IsRowGrowable(2));
    // The document keeps them all.
    EXPECT_EQ(d.flex->growableColumns, (std::vector<int>{1, 1, 5}));
    EXPECT_EQ(d.flex->growableRows, (std::vector<int>{0, 2, 9}));

    frame->Show();
    panel->Layout();
    frame->Fit();
    PumpEvents();

    // Destroying the preview raises no assert; the items no longer hand out
    // the destroyed objects.
    DestroyPreview();
    EXPECT_EQ(d.root->GetPreview(), nullptr);
    EXPECT_EQ(d.flex->GetPreview(), nullptr);
    EXPECT_EQ(d.group->GetPreviewStaticBox(), nullptr);
}

TEST_F(DialogPreview, InsertingPatchesTheLiveSizerInPlace)
{
    NestedDialog d;
    d.dialog->CreatePreview(panel, nullptr, true, false);
    frame->Show();

    struct Insertion
    {
        SizerItem* target;
        int index;  // -1 appends
        int kind;   // desSpace or a sizer kind
    };
    const Insertion insertions[] = {
        {d.root, 0, desSpace},              // front
        {d.root, 2, desHBoxSizer},          // middle
        {d.root, -1, desVStaticBoxSizer},   // end
        {d.group, 1, desSpace},
        {d.grid, 0, desFlexGridSizer},
        {d.column, -1, desSpace},
    };
    for (const Insertion& step : insertions) {
        SizerChildItem* child;
        if (step.kind == desSpace) {
            auto* spacer = new SpacerItem(desSpace, step.target, 1, SizerGrow | SizerLeft, 3);
            spacer->SetSize(7, 9);
            child = spacer;
        } else {
            auto* sizer = new SizerItem(step.kind, step.target, 0, SizerAll, 4);
            AddSpacer(sizer, 3, 3);
            child = sizer;
        }
        size_t before = step.target->GetPreview()->GetItemCount();
        step.target->InsertChildInTree(child, nullptr, step.index, panel);
        int at = step.target->IndexOf(child);
        EXPECT_EQ(at, step.index < 0 ? static_cast<int>(before) : step.index);
        EXPECT_EQ(step.target->GetPreview()->GetItemCount(), before + 1);
        ExpectLiveMatchesChildren(d.root);
        panel->Layout();
    }
    // The inserted static-box sizer built its box on the preview window.
    auto* last = static_cast<SizerItem*>(d.root->GetChild(static_cast<int>(d.root->GetChildCount()) - 1));
    ASSERT_NE(last->GetPreviewStaticBox(), nullptr);
    EXPECT_EQ(last->GetPreviewStaticBox()->GetParent(), panel);

    // Without a window given, the window that holds the live sizer is used.
    auto* unnamed = new SizerItem(desHStaticBoxSizer, d.group, 0, 0, 0);
    AddSpacer(unnamed);
    d.group->InsertChildInTree(unnamed, nullptr, 1, nullptr);
    ExpectLiveMatchesChildren(d.root);
    ASSERT_NE(unnamed->GetPreviewStaticBox(), nullptr);
    EXPECT_EQ(unnamed->GetPreviewStaticBox()->GetParent(), panel);

    DestroyPreview();
}

TEST_F(DialogPreview, GrowablesThatInsertionsBringIntoTheGridBecomeLive)
{
    DialogResourceItem dialog("Flex", nullptr);
    SizerItem* flex = new SizerItem(desFlexGridSizer, &dialog, 0, 0, 0);
    dialog.SetRootSizer(flex, true);
    flex->columns = 2;
    flex->growableRows = {1};
    AddSpacer(flex);
    AddSpacer(flex);
    dialog.CreatePreview(panel, nullptr, false, false);
    auto* live = static_cast<wxFlexGridSizer*>(flex->GetPreview());
    EXPECT_FALSE(live->IsRowGrowable(1));  // one row only

    flex->InsertChildInTree(new SpacerItem(desSpace, flex, 0, 0, 0), nullptr, -1, panel);
    EXPECT_TRUE(live->IsRowGrowable(1));
    ExpectLiveMatchesChildren(flex);
    panel->Layout();
}

TEST_F(DialogPreview, LayoutChangesGoIntoTheChildsOwnEntry)
{
    // Several spacers of one size: only the changed one's entry follows.
    DialogResourceItem dialog("Spacers", nullptr);
    SizerItem* root = new SizerItem(desHBoxSizer, &dialog, 0, 0, 0);
    dialog.SetRootSizer(root, true);
    for (int i = 0; i < 4; ++i)
        AddSpacer(root, 20, 20);
    dialog.CreatePreview(panel, nullptr, true, false);
    wxSizer* live = root->GetPreview();

    auto* third = static_cast<SpacerItem*>(root->GetChild(2));
    third->SetSize(third->GetWidth() + 10, third->GetHeight());
    third->UpdatePreviewSize();
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(live->GetItem(i)->GetMinSize(), i == 2 ? wxSize(30, 20) : wxSize(20, 20)) << i;

    auto* second = static_cast<SpacerItem*>(root->GetChild(1));
    second->SetProportion(3);
    second->SetBorder(9);
    second->SetFlags(SizerGrow | SizerTop);
    second->NotifyParentChanged();
    EXPECT_EQ(live->GetItem(size_t(1))->GetProportion(), 3);
    EXPECT_EQ(live->GetItem(size_t(1))->GetBorder(), 9);
    EXPECT_EQ(live->GetItem(size_t(1))->GetFlag(), wxGROW | wxTOP);
    EXPECT_EQ(live->GetItem(size_t(0))->GetProportion(), 0);
    panel->Layout();

    // The root's parent is the dialog: nothing to patch, nothing happens.
    root->SetBorder(1);
    root->NotifyParentChanged();

    // Without a live sizer the model changes and nothing else.
    DestroyPreview();
    third->UpdatePreviewSize();
    second->NotifyParentChanged();
    root->InsertChildInTree(new SpacerItem(desSpace, root, 0, 0, 0), nullptr, 0, nullptr);
    EXPECT_EQ(root->GetChildCount(), 5u);
}

TEST_F(DialogPreview, FlagsTheToolkitRejectsAreLeftOutOfTheLiveCopyOnly)
{
    struct Case
    {
        int kind;
        int flags;
    };
    const Case cases[] = {
        {desVBoxSizer, SizerGrow | SizerAlignRight | SizerAll},
        {desVBoxSizer, SizerGrow | SizerAlignCenter},
        {desVBoxSizer, SizerAlignBottom},
        {desVBoxSizer, SizerAlignCenterVertical | SizerLeft},
        {desVStaticBoxSizer, SizerAlignBottom | SizerAlignRight},
        {desVBoxSizer, SizerAdjustMinSize | SizerAll},
        {desHBoxSizer, SizerAlignRight},
        {desHBoxSizer, SizerAlignCenterHorizontal | SizerGrow},
        {desHStaticBoxSizer, SizerGrow | SizerAlignBottom},
        {desGridSizer, SizerGrow | SizerAlignCenter},
        {desFlexGridSizer, SizerGrow | SizerAlignRight | SizerAlignBottom | SizerAdjustMinSize},
    };
    DialogResourceItem dialog("Flags", nullptr);
    SizerItem* root = new SizerItem(desVBoxSizer, &dialog, 0, SizerGrow | SizerAlignCenter, 0);
    dialog.SetRootSizer(root, true);
    std::vector<SpacerItem*> spacers;
    for (const Case& c : cases) {
        // The nested sizer itself carries troublesome flags in the root.
        SizerItem* holder = AddSizer(root, c.kind, 0, c.flags, 1);
        spacers.push_back(AddSpacer(holder, 10, 10, c.flags, 1));
    }
    dialog.CreatePreview(panel, nullptr, true, false);
    ExpectLiveMatchesChildren(root);
    frame->Show();
    panel->Layout();
    PumpEvents();

    for (size_t i = 0; i < spacers.size(); ++i) {
        EXPECT_EQ(spacers[i]->GetFlags(), cases[i].flags) << i;
        EXPECT_EQ(static_cast<SizerItem*>(root->GetChild(static_cast<int>(i)))->GetFlags(), cases[i].flags) << i;
    }

    // Changing a child's flags to another rejected combination patches
    // its entry without an assert; the stored flags stay as set.
    for (size_t i = 0; i < spacers.size(); ++i) {
        spacers[i]->SetFlags(cases[(i + 1) % spacers.size()].flags);
        spacers[i]->NotifyParentChanged();
    }
    ExpectLiveMatchesChildren(root);
    panel->Layout();
    EXPECT_EQ(spacers[0]->GetFlags(), cases[1].flags);
}

TEST_F(DialogPreview, DetachedBuildsLeaveTheItemsOnTheMainPreview)
{
    NestedDialog d;
    d.dialog->CreatePreview(panel, nullptr, true, false);
    wxSizer* mainRoot = d.root->GetPreview();
    wxSizer* mainFlex = d.flex->GetPreview();
    wxStaticBox* mainBox = d.group->GetPreviewStaticBox();

    wxFrame* test = new wxFrame(nullptr, wxID_ANY, "test");
    wxSizer* copy = d.dialog->CreatePreview(test, nullptr, false, true);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, mainRoot);
    EXPECT_EQ(test->GetSizer(), copy);
    EXPECT_EQ(d.root->GetPreview(), mainRoot);
    EXPECT_EQ(d.flex->GetPreview(), mainFlex);
    EXPECT_EQ(d.group->GetPreviewStaticBox(), mainBox);
    // Without the attach flag the copy's static boxes have no click handler.
    auto* copyBox = static_cast<wxStaticBoxSizer*>(copy->GetItem(size_t(0))->GetSizer())->GetStaticBox();
    EXPECT_EQ(PreviewEventHandler::Find(copyBox), nullptr);
    test->Destroy();
    PumpEvents();
    EXPECT_EQ(d.root->GetPreview(), mainRoot);
    ExpectLiveMatchesChildren(d.root);
}

TEST_F(DialogPreview, ANewPreviewReplacesAndDeletesTheWindowsSizer)
{
    NestedDialog d;
    d.dialog->CreatePreview(panel, nullptr, false, false);
    ASSERT_NE(d.flex->GetPreview(), nullptr);
    wxSizer* second = d.dialog->CreatePreview(panel, nullptr, false, true);
    EXPECT_EQ(panel->GetSizer(), second);
    // The first live tree is gone with the old sizer.
    EXPECT_EQ(d.flex->GetPreview(), nullptr);
    EXPECT_EQ(d.root->GetPreview(), nullptr);

    // A dialog without a root sizer builds nothing.
    DialogResourceItem empty("Empty", nullptr);
    EXPECT_EQ(empty.CreatePreview(panel, nullptr, false, false), nullptr);
    EXPECT_EQ(panel->GetSizer(), second);
}

TEST_F(DialogPreview, GeneratedXrcLoadsIntoTheToolkit)
{
    NestedDialog d;
    // Flags the document keeps but 3.2 has no name for.
    static_cast<SpacerItem*>(d.root->GetChild(2))->SetFlags(SizerAdjustMinSize | SizerAll);
    d.root->SetHasVariable(true);
    d.root->SetVariableName("top_sizer");
    d.group->label = "A_b & <c>";
    // Generated code keeps growables as stored; the loader takes valid ones.
    d.flex->growableColumns = {1};
    d.flex->growableRows = {0, 2};
    wxStringOutputStream text;
    {
        wxTextOutputStream out(text, wxEOL_UNIX);
        out << "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>\n<resource version=\"2.5.3.0\">\n";
        XrcCode(*d.dialog, out, 4);
        out << "</resource>\n";
    }
    const wxString path = TempDir() + "/nested.xrc";
    wxCharBuffer bytes = text.GetString().mb_str(wxCSConv("iso8859-15"));
    ASSERT_TRUE(WriteFileBytes(path, std::string(bytes.data(), bytes.length())));

    wxXmlResource resource;
    const LoadedXrcPanel xrcPanel = LoadXrcPanel(resource, path, frame, "Nested");
    ASSERT_TRUE(xrcPanel.loaded);
    ASSERT_NE(xrcPanel.panel, nullptr);
    EXPECT_TRUE(xrcPanel.errors.empty()) << xrcPanel.errors[0];
    wxPanel* loadedPanel = xrcPanel.panel;
    auto* box = dynamic_cast<wxStaticBoxSizer*>(loadedPanel->GetSizer()->GetItem(size_t(0))->GetSizer());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetStaticBox()->GetLabel(), "A_b & <c>");
}
