// The bitmap editor under a real X server, driven by simulated mouse input:
// drawing records its undo steps, the floating selection moves and commits,
// the colour pick reads the screen, and no way out of an action leaves the
// mouse captured.
#include "app/MainFrame.h"
#include "app/PanelsmithApp.h"
#include "items/BitmapItem.h"
#include "items/BitmapListItem.h"
#include "items/BitmapListsFolderItem.h"
#include "model/Groups.h"
#include "model/ResourceDocument.h"
#include "support/TestSupport.h"
#include "views/BitmapEditor.h"
#include "views/BitmapRaster.h"
#include "views/NodeEditors.h"

#include <gtest/gtest.h>

#include <wx/checkbox.h>
#include <wx/colordlg.h>
#include <wx/config.h>
#include <wx/frame.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>
#include <wx/uiaction.h>
#include <wx/weakref.h>

#include <cstring>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

// Colours show as their components in failure messages.
static void PrintTo(const wxColour& colour, std::ostream* out)
{
    *out << "(" << int(colour.Red()) << ", " << int(colour.Green()) << ", " << int(colour.Blue()) << ")";
}

namespace
{

const wxColour kGrey(128, 128, 128);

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

wxImage Filled(int width, int height, const wxColour& colour)
{
    wxImage image(width, height, false);
    raster::FillRectangle(image, wxRect(0, 0, width, height), colour);
    return image;
}

wxColour PixelOf(const wxImage& image, int x, int y)
{
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

// Simulated input, each step handled by the program before the next.
class Mouse
{
public:
    explicit Mouse(wxWindow* window) : m_window(window) {}

    // The centre of an image pixel's block in the magnified view.
    Mouse& ToPixel(int x, int y)
    {
        return To(BitmapEditor::ZoomOrigin() + wxPoint(x * BitmapEditor::kZoom + 3, y * BitmapEditor::kZoom + 3));
    }
    Mouse& To(const wxPoint& client)
    {
        return ToScreen(m_window->ClientToScreen(client));
    }
    Mouse& ToScreen(const wxPoint& screen)
    {
        m_sim.MouseMove(screen);
        WaitForPointer(screen);
        return *this;
    }
    // Only DoubleClick makes a double click.
    Mouse& Down(int button = wxMOUSE_BTN_LEFT)
    {
        SinglePresses single;
        m_sim.MouseDown(button);
        return Settle();
    }
    Mouse& Up(int button = wxMOUSE_BTN_LEFT)
    {
        m_sim.MouseUp(button);
        return Settle();
    }
    Mouse& DoubleClick()
    {
        m_sim.MouseDblClick();
        return Settle();
    }
    Mouse& Shift(bool down)
    {
        if (down)
            m_sim.KeyDown(WXK_SHIFT);
        else
            m_sim.KeyUp(WXK_SHIFT);
        return Settle();
    }

private:
    Mouse& Settle()
    {
        WaitForInputHandled();
        return *this;
    }

    wxUIActionSimulator m_sim;
    wxWeakRef<wxWindow> m_window;
};

// The key reaches the editor as the focused window would pass it on.
void Key(BitmapEditor* editor, int key)
{
    wxKeyEvent event(wxEVT_CHAR);
    event.m_keyCode = key;
    event.SetEventObject(editor);
    editor->GetEventHandler()->ProcessEvent(event);
    PumpEvents();
}

bool HoldsNoCapture(BitmapEditor* editor)
{
    return !editor->HasCapture() && !editor->IsCapturing() && wxWindow::GetCapture() == nullptr;
}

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

// The editor in the main frame, shown by the pane dispatcher for the
// tree's selection.
class BitmapEditorInFrame : public ::testing::Test
{
protected:
    void SetUp() override
    {
        wxConfigBase::Get()->DeleteAll();
        frame = CreateMainWindow(WindowGeometry());
        WaitForDrawn(frame);
        tree = frame->GetTreeCtrl();
        list = frame->GetDocument()->AddBitmapList("Icons", tree);
        // The second bitmap has pixels of the panel background, which the
        // editor's view must move off the mask colour.
        wxImage second = Filled(16, 15, *wxWHITE);
        raster::PutPixel(second, 3, 3, frame->m_rightPanel->GetBackgroundColour());
        for (const wxImage& image : {Filled(16, 15, *wxWHITE), second}) {
            auto* bitmap = new BitmapItem("icon", list);
            bitmap->SetImage(image);
            list->InsertChildInTree(bitmap, tree, -1, nullptr);
        }
        // The selection starts outside the list.
        Select(frame->GetDocument()->dialogs.get());
        frame->m_modified = false;
    }
    void TearDown() override
    {
        frame->m_modified = false;
        frame->Destroy();
        PumpEvents();
    }

    void Select(ResourceItem* item)
    {
        tree->SelectItem(item->GetTreeItemId());
        PumpEvents();
    }
    BitmapEditor* Editor() const { return frame->GetNodeEditors().GetBitmapEditor(); }

    MainFrame* frame = nullptr;
    wxTreeCtrl* tree = nullptr;
    BitmapListResourceItem* list = nullptr;
};

TEST_F(BitmapEditorInFrame, SelectingBitmapsBindsThemWithoutChangingTheDocument)
{
    const std::string saved = frame->GetDocument()->SaveToBytes();
    const struct
    {
        ResourceItem* selected;
        BitmapItem* bound;
    } steps[] = {{list, nullptr},
                 {list->GetBitmap(1), list->GetBitmap(1)},
                 {list->GetBitmap(0), list->GetBitmap(0)},
                 {list, nullptr},
                 {list->GetBitmap(1), list->GetBitmap(1)}};
    for (const auto& step : steps) {
        Select(step.selected);
        ASSERT_NE(Editor(), nullptr);
        EXPECT_EQ(Editor()->GetBitmapItem(), step.bound);
        EXPECT_EQ(Editor()->GetUseIdCheck()->IsEnabled(), step.bound != nullptr);
    }
    // The view moves the background-coloured pixel off the mask colour;
    // the item keeps it.
    const wxColour background = Editor()->GetBackgroundColour();
    EXPECT_NE(PixelOf(*Editor()->GetImage(), 3, 3), background);
    EXPECT_EQ(PixelOf(list->GetBitmap(1)->GetImage(), 3, 3), background);
    EXPECT_FALSE(frame->m_modified);
    EXPECT_TRUE(frame->m_undoList.empty());
    EXPECT_EQ(frame->GetDocument()->SaveToBytes(), saved);

    // The first edit writes the editor's image, the moved pixel with it.
    Mouse(Editor()).ToPixel(0, 0).Down().Up();
    EXPECT_EQ(PixelOf(list->GetBitmap(1)->GetImage(), 0, 0), kGrey);
    EXPECT_EQ(PixelOf(list->GetBitmap(1)->GetImage(), 3, 3), PixelOf(*Editor()->GetImage(), 3, 3));
    EXPECT_TRUE(frame->m_modified);
    EXPECT_EQ(frame->m_undoList.size(), 1u);

    // A lifted selection floats on over the next bitmap shown; showing it
    // still changes nothing.
    Editor()->SetTool(BitmapEditor::TOOL_SELECT);
    Mouse(Editor()).ToPixel(1, 1).Down().ToPixel(2, 2).ToPixel(4, 4).Up();
    ASSERT_TRUE(Editor()->HasSelection());
    frame->m_modified = false;
    const std::string edited = frame->GetDocument()->SaveToBytes();
    Select(list->GetBitmap(0));
    EXPECT_TRUE(Editor()->HasSelection());
    EXPECT_FALSE(frame->m_modified);
    EXPECT_EQ(frame->m_undoList.size(), 1u);
    EXPECT_EQ(frame->GetDocument()->SaveToBytes(), edited);
    EXPECT_TRUE(HoldsNoCapture(Editor()));

    // Another document: the editor lets go of the bitmap.
    BitmapEditor* editor = Editor();
    frame->GetNodeEditors().SetDocument(frame->GetDocument());
    EXPECT_EQ(editor->GetBitmapItem(), nullptr);
    EXPECT_FALSE(editor->GetUseIdCheck()->IsEnabled());
}

TEST_F(BitmapEditorInFrame, LineDragCommitsOneUndoStepAndUndoRestoresThePixels)
{
    BitmapItem* bitmap = list->GetBitmap(0);
    Select(bitmap);
    ASSERT_NE(Editor(), nullptr);
    Editor()->Raise();
    WaitForDrawn(Editor());
    const wxImage before = bitmap->GetImage().Copy();

    Editor()->SetTool(BitmapEditor::TOOL_LINE);
    Mouse(Editor()).ToPixel(0, 0).Down().ToPixel(3, 1).ToPixel(5, 2).Up();

    ASSERT_EQ(frame->m_undoList.size(), 1u);
    EXPECT_EQ(frame->m_undoList.back()->GetDescription(), "Draw line");
    EXPECT_TRUE(frame->m_modified);
    for (const wxPoint& p : raster::LinePoints(wxPoint(0, 0), wxPoint(5, 2)))
        EXPECT_EQ(PixelOf(bitmap->GetImage(), p.x, p.y), kGrey) << p.x << ", " << p.y;
    EXPECT_EQ(PixelOf(bitmap->GetImage(), 1, 1), *wxWHITE);
    EXPECT_TRUE(HoldsNoCapture(Editor()));

    // Undo re-creates the bitmap from its step; the editor shows the new one.
    frame->Undo();
    EXPECT_TRUE(frame->m_undoList.empty());
    list = static_cast<BitmapListResourceItem*>(frame->GetDocument()->bitmapLists->GetChild(0));
    bitmap = list->GetBitmap(0);
    const wxImage& after = bitmap->GetImage();
    ASSERT_EQ(after.GetSize(), before.GetSize());
    EXPECT_EQ(0, memcmp(after.GetData(), before.GetData(), 16 * 15 * 3));
    ASSERT_NE(Editor(), nullptr);
    EXPECT_EQ(PixelOf(Editor()->GetShownImage(), 0, 0), *wxWHITE);
    EXPECT_TRUE(HoldsNoCapture(Editor()));
}

// Deleting the shown bitmap selects its list first: the editor lets go of
// the bitmap before it is freed, in the middle of a drag too.
TEST_F(BitmapEditorInFrame, DeletingTheShownBitmapUnbindsIt)
{
    Select(list->GetBitmap(0));
    ASSERT_NE(Editor(), nullptr);
    Editor()->Raise();
    WaitForDrawn(Editor());
    Editor()->SetTool(BitmapEditor::TOOL_LINE);
    Mouse mouse(Editor());
    mouse.ToPixel(1, 1).Down().ToPixel(4, 4);
    ASSERT_TRUE(Editor()->HasCapture());

    list->DeleteChildFromTree(list->GetBitmap(0), tree);
    PumpEvents();
    mouse.Up();
    ASSERT_NE(Editor(), nullptr);
    EXPECT_EQ(Editor()->GetBitmapItem(), nullptr);
    EXPECT_EQ(Editor()->GetImage(), nullptr);
    EXPECT_FALSE(Editor()->GetUseIdCheck()->IsEnabled());
    EXPECT_FALSE(Editor()->GetIdNameText()->IsEnabled());
    EXPECT_TRUE(HoldsNoCapture(Editor()));
    EXPECT_TRUE(frame->m_undoList.empty());
}

// The main frame with a 16 x 15 bitmap in the middle of an edit, kept as a
// PNG when PANELSMITH_SCREENSHOT_DIR is set.
TEST_F(BitmapEditorInFrame, ScreenshotWhileEditing)
{
    wxImage image = Filled(16, 15, *wxWHITE);
    raster::FillRectangle(image, wxRect(0, 0, 16, 4), wxColour(0, 0, 255));
    raster::DrawLine(image, wxPoint(0, 14), wxPoint(15, 4), *wxRED);
    list->GetBitmap(0)->SetImage(image);
    // Wide enough for the whole identifier row.
    frame->SetSize(wxSize(1000, 520));
    Select(list->GetBitmap(0));
    ASSERT_NE(Editor(), nullptr);
    Editor()->Raise();
    WaitForDrawn(Editor());
    Mouse mouse(Editor());
    Editor()->SetTool(BitmapEditor::TOOL_FILLED_RECTANGLE);
    mouse.ToPixel(2, 6).Down().ToPixel(7, 11).Up();
    Editor()->SetTool(BitmapEditor::TOOL_SELECT);
    mouse.ToPixel(9, 7).Down().ToPixel(13, 11).Up();
    mouse.ToPixel(9, 7).Down().ToPixel(10, 8).Up();
    WaitForDrawn(frame);

    wxImage shot = GrabScreen(frame->GetScreenRect());
    ASSERT_TRUE(shot.IsOk());
    const wxPoint origin = Editor()->GetScreenPosition() - frame->GetScreenPosition();
    for (const wxPoint& p : {wxPoint(0, 0), wxPoint(2, 6), wxPoint(10, 8), wxPoint(15, 14)}) {
        const wxPoint at = origin + BitmapEditor::ZoomOrigin() + wxPoint(p.x * 6 + 3, p.y * 6 + 3);
        EXPECT_EQ(PixelOf(shot, at.x, at.y), PixelOf(Editor()->GetShownImage(), p.x, p.y)) << p.x << ", " << p.y;
    }
    wxString dir;
    if (wxGetEnv("PANELSMITH_SCREENSHOT_DIR", &dir) && !dir.empty()) {
        if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
            wxImage::AddHandler(new wxPNGHandler);
        EXPECT_TRUE(shot.SaveFile(dir + "/bitmap_editor_in_frame.png", wxBITMAP_TYPE_PNG));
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
    auto* red = new wxFrame(nullptr, wxID_ANY, "Red", wxPoint(700, 600), wxSize(120, 120));
    auto* panel = new wxPanel(red);
    panel->SetBackgroundColour(*wxRED);
    red->Show();
    WaitForDrawn(red);
    const wxPoint centre = panel->GetScreenRect().GetPosition() + wxPoint(60, 60);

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

    red->Destroy();
    PumpEvents();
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
        if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
            wxImage::AddHandler(new wxPNGHandler);
        EXPECT_TRUE(shot.SaveFile(dir + "/bitmap_editor.png", wxBITMAP_TYPE_PNG));
    }
}
