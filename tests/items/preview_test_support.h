// Shared by the live preview tests: a shown frame with a resource tree beside
// a preview panel, as the main window lays them out, and one row of a table
// of live controls.
#pragma once

#include "control_test_support.h"
#include "items/LiveStyle.h"
#include "items/SizerItem.h"
#include "items/SpacerItem.h"
#include "items/WindowItem.h"
#include "support/TestSupport.h"
#include "views/DocumentTree.h"
#include "views/PreviewEventHandler.h"

#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/treectrl.h>
#include <wx/xrc/xmlres.h>

#include <functional>
#include <memory>
#include <vector>

// The frame, tree and panel of a preview test. SetUp gives the tree a root
// node; a fixture that fills the tree itself calls OpenFrame instead.
template <class Base = ::testing::Test>
class PreviewFrameTest : public Base
{
protected:
    void SetUp() override
    {
        OpenFrame();
        root = tree->AddRoot("root");
    }

    void TearDown() override
    {
        if (frame)
            frame->Destroy();
        PumpEvents();
    }

    void OpenFrame()
    {
        frame = new wxFrame(nullptr, wxID_ANY, "preview", wxPoint(10, 10), wxSize(700, 500));
        auto* split = new wxBoxSizer(wxHORIZONTAL);
        tree = new DocumentTree(frame, wxID_ANY);
        panel = new wxPanel(frame, wxID_ANY);
        split->Add(tree, 1, wxEXPAND);
        split->Add(panel, 3, wxEXPAND);
        frame->SetSizer(split);
        frame->Show();
    }

    // Sends an event to a window the way the toolkit does: to the top of its
    // handler chain.
    static bool Send(wxWindow* window, wxEvent& event)
    {
        event.SetEventObject(window);
        return window->GetEventHandler()->ProcessEvent(event);
    }

    // A left click, sent the same way.
    static bool Click(wxWindow* window)
    {
        wxMouseEvent click(wxEVT_LEFT_DOWN);
        return Send(window, click);
    }

    wxFrame* frame = nullptr;
    DocumentTree* tree = nullptr;
    wxPanel* panel = nullptr;
    wxTreeItemId root;
};

// The previews of the grid, panel, scrolled window, foreign control, tree
// and list control items.
class ControlPreviewTest : public PreviewFrameTest<>
{
protected:
    // Shows the items in the tree and previews them interactively on the
    // panel, one under the other. The test keeps the items.
    void PreviewInTree(std::initializer_list<WindowItem*> items)
    {
        auto* column = new wxBoxSizer(wxVERTICAL);
        for (WindowItem* item : items) {
            kept.emplace_back(item);
            tree->AddNode(item, root, -1);
            column->Add(item->CreatePreview(panel, tree, true, false), 0, wxALL, 5);
        }
        panel->SetSizer(column);
        panel->Layout();
        PumpEvents();
    }

    // The item's live control carries the item's event filter, and a click
    // on it selects the item's node in the tree.
    void ExpectClickSelects(WindowItem* item)
    {
        wxWindow* live = item->GetPreview();
        ASSERT_NE(live, nullptr);
        PreviewEventHandler* filter = PreviewEventHandler::Find(live);
        ASSERT_NE(filter, nullptr);
        EXPECT_EQ(filter->GetItem(), item);
        EXPECT_TRUE(Click(live));
        EXPECT_EQ(tree->GetSelection(), NodeOf(tree, item));
    }

    std::vector<std::unique_ptr<WindowItem>> kept;
};

// An XRC file read by the toolkit's loader, and one of its panels created.
struct LoadedXrcPanel
{
    bool loaded = false;       // the file
    wxPanel* panel = nullptr;  // the panel, on the parent given
    wxArrayString errors;      // the warnings and errors logged meanwhile
};

inline LoadedXrcPanel LoadXrcPanel(wxXmlResource& resource, const wxString& path, wxWindow* parent,
                                   const wxString& name)
{
    LoadedXrcPanel result;
    LoggedErrors log;
    resource.InitAllHandlers();
    result.loaded = resource.Load(path);
    result.panel = result.loaded ? resource.LoadPanel(parent, name) : nullptr;
    result.errors = log.messages;
    return result;
}

// The kind of live sizer an item's sub-kind makes.
inline LiveSizerKind KindOf(const SizerItem& sizer)
{
    switch (sizer.GetSubKind()) {
    case desVBoxSizer:
    case desVStaticBoxSizer: return LiveSizerKind::VerticalBox;
    case desHBoxSizer:
    case desHStaticBoxSizer: return LiveSizerKind::HorizontalBox;
    default: return LiveSizerKind::Grid;
    }
}

// The n-th entry of every live sizer below sizer belongs to its n-th child,
// with the child's layout values as 3.2 takes them.
inline void ExpectLiveMatchesChildren(SizerItem* sizer)
{
    SCOPED_TRACE(sizer->GetName());
    wxSizer* live = sizer->GetPreview();
    ASSERT_NE(live, nullptr);
    ASSERT_EQ(live->GetItemCount(), sizer->GetChildCount());
    for (size_t i = 0; i < sizer->GetChildCount(); ++i) {
        ResourceItem* child = sizer->GetChild(static_cast<int>(i));
        auto* element = static_cast<SizerChildItem*>(child);
        wxSizerItem* entry = live->GetItem(i);
        EXPECT_EQ(entry->GetProportion(), element->GetProportion()) << i;
        EXPECT_EQ(entry->GetBorder(), element->GetBorder()) << i;
        EXPECT_EQ(entry->GetFlag(), LiveSizerFlags(element->GetFlags(), KindOf(*sizer))) << i;
        EXPECT_EQ(entry->GetFlag() & SizerAdjustMinSize, 0) << i;
        if (auto* spacer = dynamic_cast<SpacerItem*>(child)) {
            EXPECT_TRUE(entry->IsSpacer()) << i;
            EXPECT_EQ(entry->GetMinSize(), wxSize(spacer->GetWidth(), spacer->GetHeight())) << i;
        } else if (auto* nested = dynamic_cast<SizerItem*>(child)) {
            EXPECT_EQ(entry->GetSizer(), nested->GetPreview()) << i;
            ExpectLiveMatchesChildren(nested);
        } else if (auto* control = dynamic_cast<WindowItem*>(child)) {
            ASSERT_NE(control->GetPreview(), nullptr) << i;
            EXPECT_EQ(entry->GetWindow(), control->GetPreview()) << i;
        }
    }
}

namespace control_items {

// An item and what its live control must show.
struct LivePreviewCase
{
    const char* name;
    std::function<std::unique_ptr<WindowItem>()> make;
    std::function<void(wxWindow* live, const WindowItem& item)> check;
};

// The previews of the label, text, spin, entry-list, gauge and slider
// controls, one table row each.
class LivePreviewTest : public PreviewFrameTest<::testing::TestWithParam<LivePreviewCase>>
{
protected:
    // The case's item previewed as the main preview does (remembered, no
    // filter asked for) and as the code wizards do (a detached copy with a
    // filter): both controls pass the case's check, and a filter is on a
    // control only when one was asked for.
    void ExpectLivePreview(const LivePreviewCase& c)
    {
        std::unique_ptr<WindowItem> item = c.make();
        wxWindow* live = item->CreatePreview(panel, tree, false, false);
        ASSERT_NE(live, nullptr);
        EXPECT_EQ(live->GetParent(), panel);
        EXPECT_EQ(item->GetPreview(), live);
        EXPECT_EQ(PreviewEventHandler::Find(live), nullptr);
        EXPECT_EQ(live->GetEventHandler(), live);
        c.check(live, *item);

        wxWindow* copy = item->CreatePreview(panel, nullptr, true, true);
        ASSERT_NE(copy, nullptr);
        EXPECT_NE(copy, live);
        EXPECT_EQ(item->GetPreview(), live);
        PreviewEventHandler* filter = PreviewEventHandler::Find(copy);
        ASSERT_NE(filter, nullptr);
        EXPECT_EQ(filter->GetItem(), item.get());
        EXPECT_EQ(filter->GetControl(), copy);
        c.check(copy, *item);

        panel->Layout();
        PumpEvents();
        copy->Destroy();
        live->Destroy();
        EXPECT_EQ(item->GetPreview(), nullptr);
    }
};

// The style bits a live control must carry (all of present) and must not
// carry (any of absent), in 3.2 values.
inline void ExpectLiveStyle(wxWindow* live, long present, long absent = 0)
{
    const long style = live->GetWindowStyleFlag();
    EXPECT_EQ(style & present, present) << std::hex << style;
    EXPECT_EQ(style & absent, 0) << std::hex << style;
}

}  // namespace control_items
