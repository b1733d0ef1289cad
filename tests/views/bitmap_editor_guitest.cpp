// The bitmap editor under a real X server, driven by simulated mouse input:
// drawing records its undo steps, the floating selection moves and commits
// and stays with its bitmap, the colour pick reads the screen, and no way
// out of an action leaves the mouse captured.
#include "items/BitmapItem.h"
#include "support/TestSupport.h"
#include "views/BitmapEditor.h"
#include "views/BitmapRaster.h"
#include "views/bitmap_editor_test_support.h"

#include <gtest/gtest.h>

#include <wx/checkbox.h>
#include <wx/colordlg.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

using namespace editortest;

namespace
{

// What the editor asked of the program, and the colour dialog's answer.
struct ContextLog
{
    std::vector<wxString> undoSteps;
    int modified = 0;
    // The colour the dialog answers with; invalid: Cancel.
    wxColour dialogAnswer;
    int dialogs = 0;
    wxColourData dialogData;
};

class RecordingContext : public BitmapEditorContext
{
public:
    explicit RecordingContext(ContextLog& log) : m_log(log) {}
    void PushBitmapUndo(BitmapItem*, const wxString& description) override { m_log.undoSteps.push_back(description); }
    void SetModified() override { ++m_log.modified; }
    bool AskColour(wxWindow*, wxColourData& data) override
    {
        ++m_log.dialogs;
        m_log.dialogData = data;
        if (!m_log.dialogAnswer.IsOk())
            return false;
        data.SetColour(m_log.dialogAnswer);
        return true;
    }

private:
    ContextLog& m_log;
};

// A frame with a panel standing in for the main frame's right-hand panel
// and the editor on it at (0, 40), editing a 16 x 15 bitmap.
class BitmapEditorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, "Bitmap editor", wxPoint(0, 0), wxSize(1040, 420));
        auto* right = new wxPanel(frame, wxID_ANY);
        editor = new BitmapEditor(right, std::make_unique<RecordingContext>(log), wxID_ANY, wxPoint(0, 40));
        bitmap = std::make_unique<BitmapItem>("icon", nullptr);
        bitmap->SetImage(Filled(16, 15, *wxWHITE));
        frame->Show();
        WaitForDrawn(frame);
        editor->SetBitmapItem(bitmap.get());
        WaitForDrawn(frame);
        mouse = std::make_unique<Mouse>(editor);
        mask = raster::MaskColourOf(*editor->GetImage());
    }
    void TearDown() override
    {
        editor->ClearBitmap();
        frame->Destroy();
        PumpEvents();
    }

    wxColour At(int x, int y) const { return PixelOf(bitmap->GetImage(), x, y); }

    // Drags from one pixel to another with the left button.
    void Drag(const wxPoint& from, const wxPoint& to)
    {
        mouse->ToPixel(from.x, from.y).Down().ToPixel((from.x + to.x) / 2, (from.y + to.y) / 2).ToPixel(to.x, to.y).Up();
    }

    wxFrame* frame = nullptr;
    BitmapEditor* editor = nullptr;
    std::unique_ptr<BitmapItem> bitmap;
    std::unique_ptr<Mouse> mouse;
    ContextLog log;
    wxColour mask;
};

}  // namespace

TEST_F(BitmapEditorTest, BindingGivesTheImageThePanelBackgroundAsMaskColour)
{
    EXPECT_EQ(mask, editor->GetBackgroundColour());
    EXPECT_FALSE(editor->GetImage()->HasMask());
    // Only the editor's copy: the item is written on the first edit.
    EXPECT_NE(editor->GetImage()->GetData(), bitmap->GetImage().GetData());
    EXPECT_EQ(log.modified, 0);
    EXPECT_TRUE(editor->GetUseIdCheck()->IsEnabled());
    EXPECT_FALSE(editor->GetIdNameText()->IsEnabled());
    EXPECT_EQ(editor->GetZoomBitmap().GetSize(), wxSize(96, 90));
    EXPECT_EQ(editor->GetViewBitmap().GetSize(), wxSize(16, 15));
    EXPECT_TRUE(log.undoSteps.empty());
}

TEST_F(BitmapEditorTest, OnlyBitmapsUpTo64PixelsAreMagnified)
{
    const struct
    {
        wxSize size;
        bool zoomed;
    } cases[] = {{{64, 64}, true}, {{65, 10}, false}, {{10, 65}, false}};
    for (const auto& c : cases) {
        bitmap->SetImage(Filled(c.size.x, c.size.y, *wxWHITE));
        editor->SetBitmapItem(bitmap.get());
        EXPECT_EQ(editor->GetViewBitmap().GetSize(), c.size);
        EXPECT_EQ(editor->GetZoomBitmap().IsOk(), c.zoomed) << c.size.x << " x " << c.size.y;
        // The hidden view still maps points to pixels.
        EXPECT_FALSE(editor->InView(BitmapEditor::ZoomOrigin() + wxPoint(6 * c.size.x + 1, 3)));
        EXPECT_TRUE(editor->InView(BitmapEditor::ZoomOrigin() + wxPoint(6 * 9 + 3, 6 * 9 + 3)));
    }
}

TEST_F(BitmapEditorTest, AnAlphaChannelBecomesTheMask)
{
    wxImage image = Filled(2, 1, *wxRED);
    image.InitAlpha();
    image.SetAlpha(1, 0, 0);
    bitmap->SetImage(image);  // the item holds the alpha as its mask
    const wxImage held = bitmap->GetImage().Copy();
    editor->SetBitmapItem(bitmap.get());
    const wxImage& shown = *editor->GetImage();
    EXPECT_FALSE(shown.HasAlpha());
    EXPECT_TRUE(shown.HasMask());
    EXPECT_EQ(PixelOf(shown, 0, 0), *wxRED);
    EXPECT_EQ(PixelOf(shown, 1, 0), mask);
    // Showing the bitmap leaves the item as it was.
    const wxImage& item = bitmap->GetImage();
    EXPECT_FALSE(item.HasAlpha());
    EXPECT_TRUE(item.HasMask());
    EXPECT_EQ(wxColour(item.GetMaskRed(), item.GetMaskGreen(), item.GetMaskBlue()),
              wxColour(held.GetMaskRed(), held.GetMaskGreen(), held.GetMaskBlue()));
    EXPECT_EQ(memcmp(item.GetData(), held.GetData(), 2 * 3), 0);
}

TEST_F(BitmapEditorTest, PencilStrokeIsOneStepAndTheTransparentEntryDrawsTheMask)
{
    mouse->ToPixel(1, 1).Down().ToPixel(2, 1).ToPixel(3, 1).Up();
    EXPECT_EQ(log.undoSteps, (std::vector<wxString>{"Draw with pencil"}));
    for (int x = 1; x <= 3; ++x)
        EXPECT_EQ(At(x, 1), kGrey) << x;
    // The right button draws with entry 0, the transparent colour.
    mouse->ToPixel(5, 5).Down(wxMOUSE_BTN_RIGHT).Up(wxMOUSE_BTN_RIGHT);
    EXPECT_EQ(At(5, 5), mask);
    EXPECT_TRUE(bitmap->GetImage().HasMask());
    EXPECT_EQ(log.undoSteps.size(), 2u);
    EXPECT_TRUE(HoldsNoCapture(editor));
}

TEST_F(BitmapEditorTest, RectangleToolsDrawTheirModes)
{
    const struct
    {
        int tool;
        const char* step;
        bool insideLeft;  // the inside has the left colour
    } cases[] = {
        {BitmapEditor::TOOL_RECTANGLE, "Draw rectangle", false},
        {BitmapEditor::TOOL_PLAIN_RECTANGLE, "Draw plain rectangle", true},
        {BitmapEditor::TOOL_FILLED_RECTANGLE, "Draw filled rectangle", false},
    };
    for (const auto& c : cases) {
        editor->ClearBitmap();
        bitmap->SetImage(Filled(16, 15, *wxWHITE));
        editor->SetBitmapItem(bitmap.get());
        log.undoSteps.clear();
        editor->SetTool(c.tool);
        Drag(wxPoint(2, 2), wxPoint(6, 5));
        EXPECT_EQ(log.undoSteps, (std::vector<wxString>{c.step}));
        EXPECT_EQ(At(2, 2), kGrey);
        EXPECT_EQ(At(6, 5), kGrey);
        EXPECT_EQ(At(7, 5), *wxWHITE);
        // The filled rectangle's inside takes the right colour, transparent.
        const wxColour inside = c.insideLeft ? kGrey : c.tool == BitmapEditor::TOOL_FILLED_RECTANGLE ? mask : *wxWHITE;
        EXPECT_EQ(At(4, 3), inside) << c.step;
        EXPECT_TRUE(HoldsNoCapture(editor));
    }
}

TEST_F(BitmapEditorTest, LiftMoveAndCommitWithAndWithoutShift)
{
    for (bool shift : {false, true}) {
        SCOPED_TRACE(shift ? "with Shift" : "without Shift");
        editor->ClearBitmap();
        wxImage image = Filled(16, 15, *wxWHITE);
        raster::FillRectangle(image, wxRect(2, 2, 2, 2), *wxRED);
        bitmap->SetImage(image);
        editor->SetBitmapItem(bitmap.get());
        log.undoSteps.clear();
        editor->SetTool(BitmapEditor::TOOL_SELECT);

        Drag(wxPoint(2, 2), wxPoint(3, 3));
        ASSERT_TRUE(editor->HasSelection());
        EXPECT_EQ(editor->GetSelectionImage().GetSize(), wxSize(2, 2));
        EXPECT_TRUE(log.undoSteps.empty());

        mouse->ToPixel(2, 2).Down();
        mouse->Shift(shift);
        mouse->ToPixel(5, 5).ToPixel(8, 8).Up();
        mouse->Shift(false);
        // Moving changes only what is shown.
        EXPECT_EQ(At(8, 8), *wxWHITE);
        EXPECT_EQ(At(2, 2), *wxRED);
        EXPECT_EQ(PixelOf(editor->GetShownImage(), 8, 8), *wxBLACK);  // the dotted frame
        EXPECT_TRUE(HoldsNoCapture(editor));

        Key(editor, WXK_RETURN);
        EXPECT_FALSE(editor->HasSelection());
        EXPECT_EQ(log.undoSteps, (std::vector<wxString>{"Move selection"}));
        for (int x = 8; x <= 9; ++x)
            for (int y = 8; y <= 9; ++y)
                EXPECT_EQ(At(x, y), *wxRED) << x << ", " << y;
        // The origin takes the right colour, the transparent entry, unless
        // Shift was held during the drag.
        EXPECT_EQ(At(2, 2), shift ? *wxRED : mask);
        EXPECT_EQ(At(3, 3), shift ? *wxRED : mask);
        EXPECT_EQ(At(4, 4), *wxWHITE);
    }
}

// A selection lifted from one bitmap is dropped when another is bound: no
// way of committing it afterwards cuts its hole into the other bitmap or
// pastes the first one's pixels there. Binding the same bitmap again
// keeps it floating.
TEST_F(BitmapEditorTest, ALiftedSelectionDoesNotFollowToAnotherBitmap)
{
    enum class Commit { Return, DoubleClick };
    const char* names[] = {"Return", "double click"};
    for (Commit commit : {Commit::Return, Commit::DoubleClick}) {
        SCOPED_TRACE(names[int(commit)]);
        editor->ClearBitmap();
        wxImage image = Filled(16, 15, *wxWHITE);
        raster::FillRectangle(image, wxRect(2, 2, 3, 3), *wxRED);
        bitmap->SetImage(image);
        BitmapItem other("other", nullptr);
        other.SetImage(Filled(16, 15, *wxBLUE));
        const wxImage otherBefore = other.GetImage().Copy();
        editor->SetBitmapItem(bitmap.get());
        log.undoSteps.clear();
        editor->SetTool(BitmapEditor::TOOL_SELECT);
        Drag(wxPoint(2, 2), wxPoint(4, 4));
        ASSERT_TRUE(editor->HasSelection());
        mouse->ToPixel(3, 3).Down().ToPixel(6, 6).ToPixel(9, 9).Up();
        ASSERT_TRUE(editor->HasSelection());

        // The same bitmap again (as after Replace) keeps the selection.
        editor->SetBitmapItem(bitmap.get());
        EXPECT_TRUE(editor->HasSelection());

        editor->SetBitmapItem(&other);
        EXPECT_FALSE(editor->HasSelection());
        EXPECT_EQ(PixelOf(editor->GetShownImage(), 8, 8), *wxBLUE);
        switch (commit) {
        case Commit::Return: Key(editor, WXK_RETURN); break;
        // Lifts and commits a pixel of the other bitmap in its place.
        case Commit::DoubleClick: mouse->ToPixel(9, 9).DoubleClick(); break;
        }
        const wxImage& after = other.GetImage();
        ASSERT_EQ(after.GetSize(), otherBefore.GetSize());
        for (int y = 0; y < 15; ++y)
            for (int x = 0; x < 16; ++x)
                ASSERT_EQ(PixelOf(after, x, y), *wxBLUE) << x << ", " << y;
        if (commit == Commit::Return) {
            EXPECT_TRUE(log.undoSteps.empty());
        }
        // The first bitmap lost nothing either: the lift was never committed.
        EXPECT_EQ(At(2, 2), *wxRED);
        EXPECT_EQ(At(9, 9), *wxWHITE);
        EXPECT_TRUE(HoldsNoCapture(editor));
        editor->ClearBitmap();
    }
}

TEST_F(BitmapEditorTest, PastedSelectionLeavesItsPlaceAloneAndDropsWithoutTrace)
{
    wxImage pasted = Filled(3, 3, *wxBLUE);
    raster::PutPixel(pasted, 1, 1, mask);
    editor->PasteImage(pasted);
    EXPECT_EQ(editor->GetTool(), BitmapEditor::TOOL_SELECT);
    ASSERT_TRUE(editor->HasSelection());
    // A pixel of the mask colour arrives opaque, one step away in blue.
    EXPECT_NE(PixelOf(editor->GetSelectionImage(), 1, 1), mask);
    Key(editor, WXK_ESCAPE);
    EXPECT_FALSE(editor->HasSelection());
    EXPECT_EQ(At(0, 0), *wxWHITE);
    EXPECT_TRUE(log.undoSteps.empty());

    // Committed where it was pasted: its pixels, and nothing filled around.
    wxImage partly = Filled(3, 3, *wxBLUE);
    partly.SetMaskColour(0, 255, 0);
    raster::PutPixel(partly, 2, 2, *wxGREEN);
    editor->PasteImage(partly);
    Key(editor, WXK_RETURN);
    EXPECT_EQ(At(0, 0), *wxBLUE);
    EXPECT_EQ(At(2, 2), *wxWHITE);
    EXPECT_EQ(log.undoSteps, (std::vector<wxString>{"Move selection"}));
}

TEST_F(BitmapEditorTest, TransformsActOnTheSelectionOrTheWholeBitmap)
{
    bitmap->SetImage(Filled(10, 20, *wxWHITE));
    editor->SetBitmapItem(bitmap.get());
    editor->RotateClockwise();
    EXPECT_EQ(bitmap->GetImage().GetSize(), wxSize(20, 10));
    EXPECT_EQ(raster::MaskColourOf(bitmap->GetImage()), mask);

    editor->SetTool(BitmapEditor::TOOL_SELECT);
    Drag(wxPoint(4, 4), wxPoint(6, 8));  // 3 x 5, but the image is 10 high
    ASSERT_TRUE(editor->HasSelection());
    ASSERT_EQ(editor->GetSelectionImage().GetSize(), wxSize(3, 5));
    editor->RotateCounterClockwise();
    EXPECT_EQ(editor->GetSelectionImage().GetSize(), wxSize(5, 3));
    EXPECT_EQ(bitmap->GetImage().GetSize(), wxSize(20, 10));
    EXPECT_EQ(PixelOf(editor->GetShownImage(), 4, 4), *wxBLACK);
    EXPECT_EQ(PixelOf(editor->GetShownImage(), 8, 6), *wxBLACK);
}

TEST_F(BitmapEditorTest, PaletteClicksAndTheColourDialog)
{
    const wxPoint swatch5 = BitmapEditor::SwatchPosition(5) + wxPoint(7, 7);
    mouse->To(swatch5).Down(wxMOUSE_BTN_RIGHT).Up(wxMOUSE_BTN_RIGHT);
    EXPECT_EQ(editor->GetRightColourIndex(), 5);
    mouse->To(BitmapEditor::SwatchPosition(0) + wxPoint(7, 7)).Down().Up();
    EXPECT_EQ(editor->GetLeftColourIndex(), 0);

    // A double click selects the entry, then opens the dialog for it.
    log.dialogAnswer = wxColour(10, 20, 30);
    const wxPoint swatch9 = BitmapEditor::SwatchPosition(9) + wxPoint(7, 7);
    mouse->To(swatch9).DoubleClick();
    EXPECT_EQ(editor->GetLeftColourIndex(), 9);
    ASSERT_GE(log.dialogs, 1);
    EXPECT_EQ(editor->GetPaletteColour(9), wxColour(10, 20, 30));
    EXPECT_TRUE(log.dialogData.GetChooseFull());
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(log.dialogData.GetCustomColour(i), wxColour(16 * i, 16 * i, 16 * i)) << i;

    log.dialogAnswer = wxColour();
    editor->ChooseColour();
    EXPECT_EQ(editor->GetPaletteColour(9), wxColour(10, 20, 30));
}

TEST_F(BitmapEditorTest, ColourPickReadsTheScreen)
{
    ColourWindow red(*wxRED, wxPoint(700, 600));
    const wxPoint centre = red.Centre();

    editor->StartColourPick();
    EXPECT_TRUE(editor->IsPickingColour());
    EXPECT_TRUE(editor->HasCapture());
    mouse->ToScreen(centre).Down().Up();
    EXPECT_FALSE(editor->IsPickingColour());
    EXPECT_EQ(editor->GetPaletteColour(editor->GetLeftColourIndex()), *wxRED);
    EXPECT_TRUE(HoldsNoCapture(editor));

    // The right button's entry is the transparent one: it becomes red, also
    // with no bitmap bound.
    editor->ClearBitmap();
    editor->StartColourPick();
    mouse->ToScreen(centre).Down(wxMOUSE_BTN_RIGHT).Up(wxMOUSE_BTN_RIGHT);
    EXPECT_EQ(editor->GetPaletteColour(0), *wxRED);
    EXPECT_TRUE(HoldsNoCapture(editor));
}

// Every way out of an action that holds the mouse releases it.
TEST_F(BitmapEditorTest, NoCaptureIsLeftAfterAnyExit)
{
    enum class Action { Line, RubberBand, DragSelection, ColourPick };
    enum class Exit { Release, Escape, Clear, CaptureLoss };
    const char* actionNames[] = {"line", "rubber band", "selection drag", "colour pick"};
    const char* exitNames[] = {"release", "Escape", "clear", "capture loss"};
    for (Action action : {Action::Line, Action::RubberBand, Action::DragSelection, Action::ColourPick}) {
        for (Exit exit : {Exit::Release, Exit::Escape, Exit::Clear, Exit::CaptureLoss}) {
            SCOPED_TRACE(wxString::Format("%s, %s", actionNames[int(action)], exitNames[int(exit)]).ToStdString());
            editor->ClearBitmap();
            bitmap->SetImage(Filled(16, 15, *wxWHITE));
            editor->SetBitmapItem(bitmap.get());
            log.undoSteps.clear();
            switch (action) {
            case Action::Line:
                editor->SetTool(BitmapEditor::TOOL_LINE);
                mouse->ToPixel(1, 1).Down().ToPixel(4, 4);
                break;
            case Action::RubberBand:
                editor->SetTool(BitmapEditor::TOOL_SELECT);
                mouse->ToPixel(1, 1).Down().ToPixel(4, 4);
                break;
            case Action::DragSelection:
                editor->SetTool(BitmapEditor::TOOL_SELECT);
                Drag(wxPoint(1, 1), wxPoint(2, 2));
                mouse->ToPixel(1, 1).Down().ToPixel(5, 5);
                break;
            case Action::ColourPick:
                editor->StartColourPick();
                mouse->ToPixel(1, 1);
                break;
            }
            ASSERT_TRUE(editor->HasCapture());
            switch (exit) {
            case Exit::Release:
                if (action == Action::ColourPick)
                    mouse->Down();
                mouse->Up();
                break;
            case Exit::Escape:
                Key(editor, WXK_ESCAPE);
                break;
            case Exit::Clear:
                editor->ClearBitmap();
                break;
            case Exit::CaptureLoss:
                editor->GTKReleaseMouseAndNotify();
                PumpEvents();
                break;
            }
            // The button may still be down after the other exits.
            mouse->Up();
            EXPECT_TRUE(HoldsNoCapture(editor));
            EXPECT_FALSE(editor->IsPickingColour());
            if (exit != Exit::Release && action == Action::Line) {
                EXPECT_TRUE(log.undoSteps.empty());
                EXPECT_EQ(At(1, 1), *wxWHITE);
            }
            if (exit == Exit::Clear) {
                EXPECT_EQ(editor->GetBitmapItem(), nullptr);
                EXPECT_FALSE(editor->GetUseIdCheck()->IsEnabled());
            }
        }
    }
}

TEST_F(BitmapEditorTest, ReplacingTheImageDuringARubberBandEndsIt)
{
    editor->SetTool(BitmapEditor::TOOL_SELECT);
    mouse->ToPixel(10, 10).Down().ToPixel(12, 12);
    editor->SetImage(Filled(4, 4, *wxWHITE));
    mouse->ToPixel(2, 2).Up();
    EXPECT_TRUE(HoldsNoCapture(editor));
    EXPECT_FALSE(editor->HasSelection());
    EXPECT_EQ(editor->GetShownImage().GetSize(), wxSize(4, 4));
}

TEST_F(BitmapEditorTest, IdentifierEditsWriteTheItemAndMarkTheDocumentModified)
{
    bitmap->SetUseId(true);
    bitmap->SetIdName("ID_OPEN");
    bitmap->SetIdValue(7);
    editor->SetBitmapItem(bitmap.get());
    EXPECT_EQ(editor->GetIdNameText()->GetValue(), "ID_OPEN");
    EXPECT_TRUE(editor->GetIdNameText()->IsEnabled());
    const int modified = log.modified;
    editor->GetIdNameText()->SetValue("ID_SAVE");
    EXPECT_EQ(bitmap->GetIdName(), "ID_SAVE");
    EXPECT_EQ(bitmap->GetIdValue(), 7);
    EXPECT_GT(log.modified, modified);

    // Switching the identifier off keeps the name and value, disabled.
    editor->GetUseIdCheck()->SetValue(false);
    wxCommandEvent click(wxEVT_CHECKBOX, editor->GetUseIdCheck()->GetId());
    click.SetEventObject(editor->GetUseIdCheck());
    editor->GetUseIdCheck()->GetEventHandler()->ProcessEvent(click);
    EXPECT_FALSE(bitmap->GetUseId());
    EXPECT_EQ(bitmap->GetIdName(), "ID_SAVE");
    EXPECT_FALSE(editor->GetIdNameText()->IsEnabled());
    EXPECT_FALSE(editor->GetIdValueSpin()->IsEnabled());

    // After clearing, nothing reaches the item any more.
    editor->ClearBitmap();
    editor->GetIdNameText()->SetValue("ID_GONE");
    EXPECT_EQ(bitmap->GetIdName(), "ID_SAVE");
}

// A 16 x 15 bitmap in the middle of an edit, kept as a PNG when
// PANELSMITH_SCREENSHOT_DIR is set.
TEST_F(BitmapEditorTest, ScreenshotWhileEditing)
{
    wxImage image = Filled(16, 15, *wxWHITE);
    raster::FillRectangle(image, wxRect(0, 0, 16, 4), wxColour(0, 0, 255));
    raster::DrawLine(image, wxPoint(0, 14), wxPoint(15, 4), *wxRED);
    bitmap->SetImage(image);
    editor->SetBitmapItem(bitmap.get());
    editor->SetTool(BitmapEditor::TOOL_FILLED_RECTANGLE);
    Drag(wxPoint(2, 6), wxPoint(7, 11));
    editor->SetTool(BitmapEditor::TOOL_SELECT);
    Drag(wxPoint(9, 7), wxPoint(13, 11));
    mouse->ToPixel(9, 7).Down().ToPixel(10, 8).Up();
    WaitForDrawn(editor);

    wxImage shot = GrabScreen(editor->GetScreenRect());
    ASSERT_TRUE(shot.IsOk());
    // The magnified view shows the image's pixels as 6 x 6 blocks.
    const wxImage& shown = editor->GetShownImage();
    for (const wxPoint& p : {wxPoint(0, 0), wxPoint(5, 2), wxPoint(2, 6), wxPoint(4, 8), wxPoint(15, 14)}) {
        const wxPoint at = BitmapEditor::ZoomOrigin() + wxPoint(p.x * 6 + 3, p.y * 6 + 3);
        EXPECT_EQ(PixelOf(shot, at.x, at.y), PixelOf(shown, p.x, p.y)) << p.x << ", " << p.y;
    }
    // The grey swatch of the left button.
    EXPECT_EQ(PixelOf(shot, 12, 50), kGrey);

    wxString dir;
    if (wxGetEnv("PANELSMITH_SCREENSHOT_DIR", &dir) && !dir.empty()) {
        EXPECT_TRUE(shot.SaveFile(dir + "/bitmap_editor.png", wxBITMAP_TYPE_PNG));
    }
}
