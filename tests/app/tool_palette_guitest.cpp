// The tool palette: layout, bevels, one command per click, none when the
// button is released elsewhere, capture loss, and update-UI at idle time.
#include "app/ToolPalette.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/image.h>

#include <vector>

namespace
{

// A frame that counts the commands and answers update-UI requests.
class PaletteFrame : public wxFrame
{
public:
    PaletteFrame() : wxFrame(nullptr, wxID_ANY, "Palette", wxPoint(30, 30), wxSize(300, 120))
    {
        // Bound without an id, so the commands of all tools land here. The handler reads the
        // palette member only when an event arrives, which is why it can be bound before that
        // member is assigned.
        Bind(wxEVT_MENU, [this](wxCommandEvent& event) {
            commands.push_back(event.GetId());
            EXPECT_EQ(event.GetEventObject(), palette);
        });
        palette = new ToolPalette(this, wxID_ANY, wxPoint(0, 0), wxSize(300, 40));
    }

    ToolPalette* palette;
    std::vector<int> commands;
};

// The 16 x 15 size is the W and H behind the coordinates the tests expect; another size would move
// the cells and bevels.
wxBitmap Square(const wxColour& colour)
{
    wxImage image(16, 15);
    image.SetRGB(wxRect(0, 0, 16, 15), colour.Red(), colour.Green(), colour.Blue());
    return wxBitmap(image);
}

class ToolPaletteTest : public ::testing::Test
{
protected:
    // Leaves tool 101 at index 0, the separator at 1 and the toggle tool 102 at 2; the tests
    // address tools by these indices.
    void SetUp() override
    {
        frame = new PaletteFrame;
        palette = frame->palette;
        palette->AddTool(101, Square(*wxRED), "first");
        palette->AddSeparator();
        palette->AddTool(102, Square(*wxGREEN), wxNullBitmap, true, nullptr, "second");
        palette->LayoutTools();
        frame->Show();
        WaitForDrawn(frame);
    }
    void TearDown() override
    {
        // Destroying a top-level window only schedules its deletion, so the events are pumped to
        // let it go before the next test.
        frame->Destroy();
        PumpEvents();
    }

    // Hands the event straight to the palette's handler, so the result is there on return and the
    // real pointer plays no part. The leftDown flag matters for motion, where it tells a drag from
    // a plain move.
    void Mouse(wxEventType type, int x, int y, bool leftDown)
    {
        wxMouseEvent event(type);
        event.SetPosition(wxPoint(x, y));
        event.SetLeftDown(leftDown);
        event.SetEventObject(palette);
        palette->GetEventHandler()->ProcessEvent(event);
    }
    // The centre of a tool's cell.
    wxPoint Centre(int index) const
    {
        // For tool 0 at (5, 4) this gives (16, 14), well inside the area that answers to hits.
        const PaletteTool* tool = palette->GetTools()[index].get();
        return wxPoint(tool->x + 11, tool->y + 10);
    }

    PaletteFrame* frame = nullptr;
    ToolPalette* palette = nullptr;
};

}  // namespace

// A 16 pixel wide bitmap makes a cell of 22 columns: the first covers x 5 to 26. The second starts
// at 33, which leaves columns 27 to 32 as the separator's gap.
TEST_F(ToolPaletteTest, LayoutPutsCellsInARowWithSeparatorGaps)
{
    const auto& tools = palette->GetTools();
    ASSERT_EQ(tools.size(), 3u);
    EXPECT_EQ(wxPoint(tools[0]->x, tools[0]->y), wxPoint(5, 4));
    EXPECT_TRUE(tools[1]->IsSeparator());
    EXPECT_EQ(tools[1]->x, -1);
    EXPECT_EQ(wxPoint(tools[2]->x, tools[2]->y), wxPoint(33, 4));
    EXPECT_TRUE(tools[2]->toggle);
    EXPECT_EQ(tools[2]->shortHelp, "second");
    EXPECT_EQ(palette->GetName(), "panel");

    // The hit area is strictly inside the cell.
    EXPECT_EQ(palette->FindToolAt(wxPoint(5, 10)), nullptr);
    // Columns 5 and 26 are the bevel edges and miss, while 6 and 25 hit. The last probe, at x 30,
    // falls in the separator's gap.
    EXPECT_EQ(palette->FindToolAt(wxPoint(6, 5)), tools[0].get());
    EXPECT_EQ(palette->FindToolAt(wxPoint(25, 23)), tools[0].get());
    EXPECT_EQ(palette->FindToolAt(wxPoint(26, 10)), nullptr);
    EXPECT_EQ(palette->FindToolAt(wxPoint(30, 10)), nullptr);
}

TEST_F(ToolPaletteTest, BevelsAreDrawnRaisedOrSunken)
{
    wxBitmap target(60, 30, 24);
    wxMemoryDC dc(target);
    // A background found in neither the bevels nor the bitmap shows which pixels DrawTool left
    // alone.
    dc.SetBackground(wxBrush(wxColour(0, 0, 128)));
    dc.Clear();
    PaletteTool* tool = palette->GetTools()[0].get();  // at (5, 4), W 16, H 15
    palette->DrawTool(dc, tool, false);
    // The bitmap is taken out of the DC before it is read, so that the drawing is complete and the
    // bitmap free to convert.
    dc.SelectObject(wxNullBitmap);
    wxImage raised = target.ConvertToImage();
    auto pixel = [](const wxImage& image, int x, int y) {
        return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
    };
    EXPECT_EQ(pixel(raised, 6, 4), *wxWHITE);          // top edge
    EXPECT_EQ(pixel(raised, 5, 10), *wxWHITE);         // left edge
    EXPECT_EQ(pixel(raised, 10, 24), *wxBLACK);        // bottom edge at y + H + 5
    EXPECT_EQ(pixel(raised, 26, 10), *wxBLACK);        // right edge at x + W + 5
    EXPECT_EQ(pixel(raised, 10, 23), wxColour(128, 128, 128));  // inner shadow
    EXPECT_EQ(pixel(raised, 8, 7), *wxRED);            // bitmap at (x + 3, y + 3)
    // One pixel up and left of the bitmap's corner the background still shows, which pins the
    // corner to (8, 7).
    EXPECT_EQ(pixel(raised, 7, 6), wxColour(0, 0, 128));

    dc.SelectObject(target);
    // Wipes the raised picture; otherwise its red pixel at (8, 7) would remain and the last check
    // below would fail.
    dc.Clear();
    palette->DrawTool(dc, tool, true);
    dc.SelectObject(wxNullBitmap);
    wxImage sunken = target.ConvertToImage();
    EXPECT_EQ(pixel(sunken, 10, 4), wxColour(128, 128, 128));  // grey outer top
    EXPECT_EQ(pixel(sunken, 10, 5), *wxBLACK);                 // black inner top
    EXPECT_EQ(pixel(sunken, 10, 24), *wxWHITE);                // white bottom
    EXPECT_EQ(pixel(sunken, 9, 8), *wxRED);                    // bitmap moved to (x + 4, y + 4)
    EXPECT_EQ(pixel(sunken, 8, 7), wxColour(0, 0, 128));
}

// The press sinks the tool, records it as pressed and captures the mouse; the release over the
// same tool sends the command and undoes all three.
TEST_F(ToolPaletteTest, PressAndReleaseOnAToolSendsOneCommand)
{
    wxPoint first = Centre(0);
    Mouse(wxEVT_LEFT_DOWN, first.x, first.y, true);
    PaletteTool* tool = palette->GetTools()[0].get();
    EXPECT_TRUE(tool->sunken);
    EXPECT_EQ(palette->GetPressedTool(), tool);
    EXPECT_TRUE(palette->HasCapture());
    Mouse(wxEVT_LEFT_UP, first.x, first.y, false);
    EXPECT_EQ(frame->commands, std::vector<int>{101});
    EXPECT_FALSE(tool->sunken);
    EXPECT_EQ(palette->GetPressedTool(), nullptr);
    EXPECT_FALSE(palette->HasCapture());
    // The click does not toggle: only the parents' update-UI answers do.
    EXPECT_FALSE(tool->toggled);
}

TEST_F(ToolPaletteTest, ReleaseOutsideSendsNothing)
{
    wxPoint first = Centre(0);
    wxPoint second = Centre(2);
    Mouse(wxEVT_LEFT_DOWN, first.x, first.y, true);
    // Released over another tool: still not the pressed one.
    Mouse(wxEVT_LEFT_UP, second.x, second.y, false);
    // Each release ends its press, so the second attempt needs a press of its own. The point (200,
    // 30) lies beyond both cells, the last of which ends at x 54.
    Mouse(wxEVT_LEFT_DOWN, first.x, first.y, true);
    Mouse(wxEVT_LEFT_UP, 200, 30, false);
    EXPECT_TRUE(frame->commands.empty());
    EXPECT_FALSE(palette->GetTools()[0]->sunken);
    EXPECT_FALSE(palette->HasCapture());

    // A release with no press in progress does nothing either.
    Mouse(wxEVT_LEFT_UP, first.x, first.y, false);
    EXPECT_TRUE(frame->commands.empty());
}

TEST_F(ToolPaletteTest, DraggingOffAndBackThenReleasingSendsOnce)
{
    wxPoint first = Centre(0);
    PaletteTool* tool = palette->GetTools()[0].get();
    Mouse(wxEVT_LEFT_DOWN, first.x, first.y, true);
    // Dragging off raises the tool but keeps the press alive: coming back with the button held
    // sinks it again, and the release then counts as a click.
    Mouse(wxEVT_MOTION, 200, 30, true);
    EXPECT_FALSE(tool->sunken);
    // Moving without a button changes nothing.
    Mouse(wxEVT_MOTION, first.x, first.y, false);
    EXPECT_FALSE(tool->sunken);
    Mouse(wxEVT_MOTION, first.x, first.y, true);
    EXPECT_TRUE(tool->sunken);
    Mouse(wxEVT_LEFT_UP, first.x, first.y, false);
    EXPECT_EQ(frame->commands, std::vector<int>{101});
}

#ifdef __WXGTK__
// GTKReleaseMouseAndNotify exists only in the GTK port, hence the condition around this test.
TEST_F(ToolPaletteTest, CaptureLossEndsThePressWithoutACommand)
{
    wxPoint first = Centre(0);
    Mouse(wxEVT_LEFT_DOWN, first.x, first.y, true);
    ASSERT_TRUE(palette->HasCapture());
    // What the toolkit does when another program takes the pointer.
    palette->GTKReleaseMouseAndNotify();
    EXPECT_FALSE(palette->HasCapture());
    EXPECT_EQ(palette->GetPressedTool(), nullptr);
    EXPECT_FALSE(palette->GetTools()[0]->sunken);
    // The button comes up after the press was already dropped, so this late release must not send
    // the command.
    Mouse(wxEVT_LEFT_UP, first.x, first.y, false);
    EXPECT_TRUE(frame->commands.empty());

    // The next click works as usual.
    Mouse(wxEVT_LEFT_DOWN, first.x, first.y, true);
    Mouse(wxEVT_LEFT_UP, first.x, first.y, false);
    EXPECT_EQ(frame->commands, std::vector<int>{101});
}
#endif

TEST_F(ToolPaletteTest, DestroyingDuringAPressReleasesTheMouse)
{
    wxPoint first = Centre(0);
    Mouse(wxEVT_LEFT_DOWN, first.x, first.y, true);
    ASSERT_TRUE(palette->HasCapture());
    // A child window is deleted at once, so the palette pointer must not be used after this line.
    // The capture is therefore checked through the static wxWindow::GetCapture, and TearDown
    // touches only the frame.
    palette->Destroy();
    EXPECT_EQ(wxWindow::GetCapture(), nullptr);
}

TEST_F(ToolPaletteTest, IdleAsksTheParentsForEachToolsState)
{
    // The palette's requests travel up to the frame, which answers for 102 alone; 101 gets no
    // answer and stays enabled and untoggled.
    frame->Bind(wxEVT_UPDATE_UI, [](wxUpdateUIEvent& event) {
        if (event.GetId() == 102)
        {
            event.Enable(false);
            event.Check(true);
        }
    });
    // Sent by hand, so the update pass runs now and not whenever the event loop next falls idle.
    wxIdleEvent idle;
    palette->GetEventHandler()->ProcessEvent(idle);
    const auto& tools = palette->GetTools();
    EXPECT_TRUE(tools[0]->enabled);
    EXPECT_FALSE(tools[0]->toggled);
    EXPECT_FALSE(tools[2]->enabled);
    EXPECT_TRUE(tools[2]->toggled);
    EXPECT_TRUE(tools[2]->sunken);

    // No idle event may come between this call and its check, since the frame's answer would check
    // tool 102 again.
    palette->ToggleTool(102, false);
    EXPECT_FALSE(tools[2]->sunken);
    palette->EnableTool(101, false);
    EXPECT_FALSE(tools[0]->enabled);
    // Disabled tools still click: only the parents decide what a command does.
    wxPoint first = Centre(0);
    Mouse(wxEVT_LEFT_DOWN, first.x, first.y, true);
    Mouse(wxEVT_LEFT_UP, first.x, first.y, false);
    EXPECT_EQ(frame->commands, std::vector<int>{101});
}
