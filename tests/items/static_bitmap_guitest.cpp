// Live previews of static bitmaps and bitmap buttons: the bitmap as the
// person sees it, and the "No image" stand-in without one.
#include "items/BitmapItem.h"
#include "items/BitmapListItem.h"
#include "items/DocumentBuilding.h"
#include "items/StaticBitmapItems.h"
#include "model/ResourceDocument.h"
#include "support/TestSupport.h"
#include "views/PreviewEventHandler.h"

#include <gtest/gtest.h>
#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include <memory>

namespace {

// Keeps a real frame on screen and a document with one red bitmap of 32 by 24, so that a test can
// check both the control's class and its pixels.
class BitmapPreview : public ::testing::Test
{
protected:
    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, "preview", wxPoint(20, 20), wxSize(400, 300));
        panel = new wxPanel(frame, wxID_ANY);
        sizer = new wxBoxSizer(wxVERTICAL);
        panel->SetSizer(sizer);
        frame->Show();

        list = AddBitmapList(doc, "Icons", nullptr);
        red = new BitmapItem("red", list);
        wxImage image(32, 24, false);
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 32; ++x)
                image.SetRGB(x, y, 230, 10, 20);
        red->SetImage(image);
        list->InsertChild(red, -1);
    }
    void TearDown() override
    {
        // Destroy only schedules a top-level window for deletion; pumping events lets that happen
        // before the next test opens its own frame.
        frame->Destroy();
        PumpEvents();
    }

    // Creates the preview, lays it out and waits until it is drawn, since a screen grab taken
    // earlier could miss it. The two flags go straight to CreatePreview.
    wxWindow* Show(WindowItem& item, bool attachHandler = true, bool detached = false)
    {
        wxWindow* control = item.CreatePreview(panel, nullptr, attachHandler, detached);
        sizer->Add(control, 0, wxALL, 10);
        panel->Layout();
        WaitForDrawn(panel);
        return control;
    }

    ResourceDocument doc;
    BitmapListResourceItem* list = nullptr;
    BitmapItem* red = nullptr;
    wxFrame* frame = nullptr;
    wxPanel* panel = nullptr;
    wxBoxSizer* sizer = nullptr;
};

}  // namespace

TEST_F(BitmapPreview, StaticBitmapShowsItsBitmapOnScreen)
{
    StaticBitmapItem item(NewControlArgs(nullptr, "ID_STATICBITMAP").Id(10005));
    item.SetBitmap(red);
    auto* control = dynamic_cast<wxStaticBitmap*>(Show(item));
    ASSERT_TRUE(control);
    EXPECT_EQ(control->GetId(), 10005);
    EXPECT_EQ(control->GetBitmap().GetSize(), wxSize(32, 24));
    EXPECT_EQ(item.GetPreview(), control);
    EXPECT_TRUE(PreviewEventHandler::Find(control));

    // What a person sees: the middle of the control is the bitmap's red.
    const wxRect rect(control->GetScreenPosition(), control->GetSize());
    wxImage shot = GrabScreen(rect);
    ASSERT_TRUE(shot.IsOk());
    const int x = shot.GetWidth() / 2, y = shot.GetHeight() / 2;
    // The source colour is 230, 10, 20. The wide limits leave room for the display's colour
    // conversion, yet a grey background would still fail.
    EXPECT_GT(shot.GetRed(x, y), 200);
    EXPECT_LT(shot.GetGreen(x, y), 60);
    EXPECT_LT(shot.GetBlue(x, y), 60);
}

TEST_F(BitmapPreview, WithoutBitmapTheStandInsReadNoImage)
{
    StaticBitmapItem item(NewControlArgs(nullptr, "ID_STATICBITMAP").Id(10005));
    // With detached set, the control is shown but the item does not keep it as its preview, so
    // GetPreview stays null below.
    auto* text = dynamic_cast<wxStaticText*>(Show(item, false, true));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->GetLabel(), "No image");
    EXPECT_EQ(item.GetPreview(), nullptr);  // detached

    BitmapButtonItem button(NewControlArgs(nullptr, "ID_BITMAPBUTTON").Id(10006));
    auto* plain = dynamic_cast<wxButton*>(Show(button));
    ASSERT_TRUE(plain);
    // A wxBitmapButton is a wxButton too, so the cast above would accept either; this one makes
    // sure that it is the plain kind.
    EXPECT_EQ(dynamic_cast<wxBitmapButton*>(plain), nullptr);
    EXPECT_EQ(plain->GetLabel(), "No image");
    EXPECT_NE(plain->GetId(), 10006);  // a preview button never carries the item's identifier
}

// The item is not told that its bitmap goes. It has to notice by itself, because the test changes
// only the list.
TEST_F(BitmapPreview, BitmapButtonShowsItsBitmapAndLosesItWithTheBitmap)
{
    BitmapButtonItem button(NewControlArgs(nullptr, "ID_BITMAPBUTTON").Id(10006));
    button.SetBitmap(red);
    auto* live = dynamic_cast<wxBitmapButton*>(Show(button));
    ASSERT_TRUE(live);
    EXPECT_EQ(live->GetBitmapLabel().GetSize(), wxSize(32, 24));

    // The bitmap goes (undo of its addition): the next preview reads "No image".
    list->DeleteChild(red);
    // DeleteChild has freed the bitmap, so the fixture's pointer must not be used again.
    red = nullptr;
    auto* standIn = dynamic_cast<wxButton*>(Show(button));
    ASSERT_TRUE(standIn);
    EXPECT_EQ(dynamic_cast<wxBitmapButton*>(standIn), nullptr);
    EXPECT_EQ(standIn->GetLabel(), "No image");
}
