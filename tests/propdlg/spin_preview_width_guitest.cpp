// A spin control set narrower than GTK can lay it out is shown at the width
// it needs, without a GTK complaint; its stored width stays as set.
#include "items/SpinItems.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/sizer.h>

#include <string>

TEST(SpinPreviewWidthTest, ANarrowSpinControlIsShownWideEnoughWithoutComplaint)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "spin", wxDefaultPosition, wxSize(400, 300));
    auto* panel = new wxPanel(frame);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    panel->SetSizer(sizer);
    frame->Show();
    PumpEvents();
    // 100 is what the add command gives a new spin control.
    for (int width : {20, 100, 200}) {
        SCOPED_TRACE(width);
        SpinCtrlItem item{NewControlArgs(nullptr, "ID_SPIN").Size(width, 20, false, true)};
        wxWindow* live = nullptr;
        const std::string errors = CaptureStderr([&] {
            live = item.CreatePreview(panel, nullptr, false, true);
            sizer->Add(live, 0, wxALL, 5);
            panel->Layout();
            WaitForDrawn(panel);
        });
        EXPECT_EQ(errors.find("CRITICAL"), std::string::npos) << errors;
        ASSERT_NE(live, nullptr);
        EXPECT_GE(live->GetSize().x, width);
        EXPECT_GE(live->GetSize().x, live->GetBestSize().x);
        EXPECT_EQ(item.GetWidth(), width);
        sizer->Detach(live);
        live->Destroy();
        PumpEvents();
    }
    frame->Destroy();
}
