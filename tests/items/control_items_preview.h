// Shared by the live preview tests of the label, text, spin, entry-list,
// gauge and slider controls: a frame with a resource tree beside a preview
// panel, and one row of a table of live controls.
#pragma once

#include "items/WindowItem.h"
#include "support/TestSupport.h"
#include "views/PreviewEventHandler.h"

#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/treectrl.h>

#include <functional>
#include <memory>

namespace control_items {

// An item and what its live control must show.
struct LivePreviewCase
{
    const char* name;
    std::function<std::unique_ptr<WindowItem>()> make;
    std::function<void(wxWindow* live, const WindowItem& item)> check;
};

inline std::string LivePreviewName(const ::testing::TestParamInfo<LivePreviewCase>& info)
{
    return info.param.name;
}

class LivePreviewTest : public ::testing::TestWithParam<LivePreviewCase>
{
protected:
    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, "preview", wxPoint(10, 10), wxSize(700, 500));
        auto* split = new wxBoxSizer(wxHORIZONTAL);
        tree = new wxTreeCtrl(frame, wxID_ANY);
        panel = new wxPanel(frame, wxID_ANY);
        split->Add(tree, 1, wxEXPAND);
        split->Add(panel, 3, wxEXPAND);
        frame->SetSizer(split);
        frame->Show();
        tree->AddRoot("root");
    }

    void TearDown() override
    {
        if (frame)
            frame->Destroy();
        PumpEvents();
    }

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

    wxFrame* frame = nullptr;
    wxTreeCtrl* tree = nullptr;
    wxPanel* panel = nullptr;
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
