// The bitmap editor in the main frame, shown by the pane dispatcher for the
// tree's selection: selecting bitmaps binds them without changing the
// document, undo and redo restore the pixels and keep the editor with its
// tool and colours, deleting the shown bitmap unbinds it, and the keys that
// end an action started from the tree reach the editor.
#include "app/CommandIds.h"
#include "app/MainFrame.h"
#include "app/PanelsmithApp.h"
#include "items/DocumentBuilding.h"
#include "items/BitmapItem.h"
#include "items/BitmapListItem.h"
#include "items/BitmapListsFolderItem.h"
#include "model/CodeNames.h"
#include "model/Groups.h"
#include "model/ResourceDocument.h"
#include "support/FrameFixture.h"
#include "support/TestSupport.h"
#include "views/BitmapEditor.h"
#include "views/BitmapRaster.h"
#include "views/DocumentTree.h"
#include "views/NodeEditors.h"
#include "views/bitmap_editor_test_support.h"

#include <gtest/gtest.h>

#include <wx/checkbox.h>
#include <wx/clipbrd.h>
#include <wx/config.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>
#include <wx/uiaction.h>

#include <cstring>
#include <string>

using namespace editortest;

// The editor in the main frame, shown by the pane dispatcher for the
// tree's selection.
class BitmapEditorInFrame : public FrameFixture
{
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        WaitForDrawn(frame);
        list = AddBitmapList(*doc, "Icons", tree);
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
        frame->ClearModified();
    }

    void Select(ResourceItem* item)
    {
        tree->SelectItem(NodeOf(tree, item));
        PumpEvents();
    }
    BitmapEditor* Editor() const { return frame->GetNodeEditors().GetBitmapEditor(); }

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
    EXPECT_FALSE(Modified());
    EXPECT_TRUE(UndoSteps().empty());
    EXPECT_EQ(frame->GetDocument()->SaveToBytes(), saved);

    // The first edit writes the editor's image, the moved pixel with it.
    Mouse(Editor()).ToPixel(0, 0).Down().Up();
    EXPECT_EQ(PixelOf(list->GetBitmap(1)->GetImage(), 0, 0), kGrey);
    EXPECT_EQ(PixelOf(list->GetBitmap(1)->GetImage(), 3, 3), PixelOf(*Editor()->GetImage(), 3, 3));
    EXPECT_TRUE(Modified());
    EXPECT_EQ(UndoSteps().size(), 1u);

    // A lifted selection stays behind with its bitmap: the next bitmap
    // shows without it, and showing it still changes nothing.
    Editor()->SetTool(BitmapEditor::TOOL_SELECT);
    Mouse(Editor()).ToPixel(1, 1).Down().ToPixel(2, 2).ToPixel(4, 4).Up();
    ASSERT_TRUE(Editor()->HasSelection());
    frame->ClearModified();
    const std::string edited = frame->GetDocument()->SaveToBytes();
    Select(list->GetBitmap(0));
    EXPECT_FALSE(Editor()->HasSelection());
    EXPECT_FALSE(Modified());
    EXPECT_EQ(UndoSteps().size(), 1u);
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

    ASSERT_EQ(UndoSteps().size(), 1u);
    EXPECT_EQ(UndoSteps().back()->GetDescription(), "Draw line");
    EXPECT_TRUE(Modified());
    for (const wxPoint& p : raster::LinePoints(wxPoint(0, 0), wxPoint(5, 2)))
        EXPECT_EQ(PixelOf(bitmap->GetImage(), p.x, p.y), kGrey) << p.x << ", " << p.y;
    EXPECT_EQ(PixelOf(bitmap->GetImage(), 1, 1), *wxWHITE);
    EXPECT_TRUE(HoldsNoCapture(Editor()));

    // Undo re-creates the bitmap from its step; the editor shows the new one.
    frame->Undo();
    EXPECT_TRUE(UndoSteps().empty());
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
    EXPECT_TRUE(UndoSteps().empty());
}

namespace
{

void SendCommand(wxFrame* frame, int id)
{
    wxCommandEvent event(wxEVT_MENU, id);
    event.SetEventObject(frame);
    frame->ProcessWindowEvent(event);
    PumpEvents();
}

}  // namespace

// Undo and redo re-create the bitmap; the editor stays the same window and
// keeps the tool, both colour choices and the palette's mixed colours,
// which are the user's, not the document's.
TEST_F(BitmapEditorInFrame, UndoAndRedoKeepTheToolAndTheColours)
{
    Select(list->GetBitmap(0));
    BitmapEditor* editor = Editor();
    ASSERT_NE(editor, nullptr);
    editor->Raise();
    WaitForDrawn(editor);
    Mouse mouse(editor);
    // Entry 5 for the left button, entry 7 for the right one, and entry 5
    // mixed in the colour dialog.
    mouse.To(BitmapEditor::SwatchPosition(5) + wxPoint(7, 7)).Down().Up();
    mouse.To(BitmapEditor::SwatchPosition(7) + wxPoint(7, 7)).Down(wxMOUSE_BTN_RIGHT).Up(wxMOUSE_BTN_RIGHT);
    const wxColour mixed(30, 140, 90);
    {
        // Away from where other tests show their colours: the screen keeps a
        // closed window's pixels until something else is drawn there.
        ColourWindow window(mixed, wxPoint(1000, 820));
        SendCommand(frame, CmdPickColour);
        Mouse(editor).ToScreen(window.Centre()).Down().Up();
    }
    ASSERT_EQ(editor->GetLeftColourIndex(), 5);
    ASSERT_EQ(editor->GetPaletteColour(5), mixed);
    editor->SetTool(BitmapEditor::TOOL_FILLED_RECTANGLE);
    mouse.ToPixel(2, 2).Down().ToPixel(4, 4).ToPixel(6, 6).Up();
    ASSERT_EQ(UndoSteps().size(), 1u);
    EXPECT_EQ(PixelOf(list->GetBitmap(0)->GetImage(), 2, 2), mixed);

    for (bool undo : {true, false}) {
        SCOPED_TRACE(undo ? "undo" : "redo");
        if (undo)
            frame->Undo();
        else
            frame->Redo();
        PumpEvents();
        list = static_cast<BitmapListResourceItem*>(frame->GetDocument()->bitmapLists->GetChild(0));
        ASSERT_EQ(Editor(), editor);
        EXPECT_EQ(editor->GetBitmapItem(), list->GetBitmap(0));
        EXPECT_EQ(PixelOf(editor->GetShownImage(), 2, 2), undo ? *wxWHITE : mixed);
        EXPECT_EQ(editor->GetTool(), BitmapEditor::TOOL_FILLED_RECTANGLE);
        EXPECT_EQ(editor->GetLeftColourIndex(), 5);
        EXPECT_EQ(editor->GetRightColourIndex(), 7);
        EXPECT_EQ(editor->GetPaletteColour(5), mixed);
        EXPECT_TRUE(HoldsNoCapture(editor));
    }
}

// The commands that start an editor action come from the menu or the
// toolbar while the tree has the focus; the keys that end the action must
// reach the editor, not the tree, where Return would open the bitmap's
// node.
TEST_F(BitmapEditorInFrame, EscapeAndReturnReachTheEditorAfterACommandFromTheTree)
{
    BitmapItem* bitmap = list->GetBitmap(0);
    Select(bitmap);
    BitmapEditor* editor = Editor();
    ASSERT_NE(editor, nullptr);
    editor->Raise();
    wxUIActionSimulator keys;
    // Without a window manager the keys go to the window under the pointer.
    auto press = [&](int key) {
        const wxPoint over = frame->GetScreenRect().GetPosition() + wxPoint(frame->GetSize().x / 2, 10);
        keys.MouseMove(over);
        WaitForPointer(over);
        keys.Char(key);
        WaitForInputHandled();
    };

    // Escape ends a colour pick.
    tree->SetFocus();
    WaitForInputHandled();
    SendCommand(frame, CmdPickColour);
    ASSERT_TRUE(editor->IsPickingColour());
    EXPECT_EQ(wxWindow::FindFocus(), editor);
    press(WXK_ESCAPE);
    EXPECT_FALSE(editor->IsPickingColour());
    EXPECT_TRUE(HoldsNoCapture(editor));

    // Return commits a pasted selection, Escape drops another: one undo
    // step, and the document is not touched otherwise.
    for (int key : {WXK_RETURN, WXK_ESCAPE}) {
        SCOPED_TRACE(key == WXK_RETURN ? "Return" : "Escape");
        // Red is committed, blue dropped.
        const wxImage pasted = Filled(3, 3, key == WXK_RETURN ? *wxRED : *wxBLUE);
        {
            wxClipboardLocker locker;
            ASSERT_FALSE(!locker);
            ASSERT_TRUE(wxTheClipboard->SetData(new wxBitmapDataObject(wxBitmap(pasted))));
        }
        tree->SetFocus();
        WaitForInputHandled();
        frame->ClearModified();
        const size_t steps = UndoSteps().size();
        SendCommand(frame, CmdPaste);
        ASSERT_TRUE(editor->HasSelection());
        EXPECT_EQ(wxWindow::FindFocus(), editor);
        press(key);
        EXPECT_FALSE(editor->HasSelection());
        EXPECT_EQ(PixelOf(list->GetBitmap(0)->GetImage(), 1, 1), *wxRED);
        EXPECT_EQ(UndoSteps().size(), steps + (key == WXK_RETURN ? 1 : 0));
        if (key == WXK_RETURN) {
            EXPECT_EQ(UndoSteps().back()->GetDescription(), "Move selection");
            EXPECT_TRUE(Modified());
        }
    }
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
        EXPECT_TRUE(shot.SaveFile(dir + "/bitmap_editor_in_frame.png", wxBITMAP_TYPE_PNG));
    }
}

// The identifier row takes what the property dialogs take: a name that
// another bitmap gives a different fixed value is refused with the same
// message, so the writers never meet it. A name is judged when its typing
// ends, a value at once; what is refused never reaches the item.
TEST_F(BitmapEditorInFrame, ANameThatStandsForAnotherValueIsRefused)
{
    BitmapItem* other = list->GetBitmap(0);
    other->SetUseId(true);
    other->SetIdName("wxOTHER");
    other->SetIdValue(8);
    BitmapItem* edited = list->GetBitmap(1);
    edited->SetUseId(true);
    edited->SetIdName("ID_SECOND");
    edited->SetIdValue(9);
    Select(edited);
    ASSERT_EQ(Editor()->GetBitmapItem(), edited);
    wxTextCtrl* name = Editor()->GetIdNameText();
    wxSpinCtrl* value = Editor()->GetIdValueSpin();
    const auto setValue = [value](int number) {
        value->SetValue(number);
        wxSpinEvent spin(wxEVT_SPINCTRL, value->GetId());
        spin.SetEventObject(value);
        spin.SetPosition(number);
        value->GetEventHandler()->ProcessEvent(spin);
    };
    const auto endTyping = [name](bool byReturn) {
        if (byReturn) {
            wxCommandEvent enter(wxEVT_TEXT_ENTER, name->GetId());
            enter.SetEventObject(name);
            name->GetEventHandler()->ProcessEvent(enter);
        } else {
            wxFocusEvent lost(wxEVT_KILL_FOCUS, name->GetId());
            lost.SetEventObject(name);
            name->GetEventHandler()->ProcessEvent(lost);
        }
    };
    const char* const refusal =
        "The identifier name \"wxOTHER\" is already used by the bitmap \"icon\" at position 1 in bitmap list "
        "\"Icons\" with the value 8: one name stands for one value. Set the value to 8 to share the name, or choose "
        "another name.";

    // Typed with the value 9, the name is taken back when its typing ends,
    // by Return or by the focus leaving the field.
    for (bool byReturn : {true, false}) {
        SCOPED_TRACE(byReturn ? "Return" : "focus lost");
        name->SetValue("wxOTHER");
        EXPECT_EQ(edited->GetIdName(), "ID_SECOND");
        ExpectModal(wxID_OK, refusal);
        endTyping(byReturn);
        PumpEvents();
        CheckModalExpectations();
        EXPECT_EQ(name->GetValue(), "ID_SECOND");
        EXPECT_EQ(edited->GetIdName(), "ID_SECOND");
        EXPECT_EQ(edited->GetIdValue(), 9);
    }
    // Leaving the bitmap while typing ends the typing too.
    name->SetValue("wxOTHE");
    endTyping(true);
    name->SetValue("wxOTHER");
    EXPECT_EQ(edited->GetIdName(), "wxOTHE");
    ExpectModal(wxID_OK, refusal);
    Select(other);
    PumpEvents();
    CheckModalExpectations();
    EXPECT_EQ(edited->GetIdName(), "wxOTHE");
    Select(edited);
    EXPECT_EQ(name->GetValue(), "wxOTHE");

    // On its way a name may pass a taken one.
    name->SetValue("wxOTHER");
    name->SetValue("wxOTHER2");
    endTyping(true);
    EXPECT_EQ(edited->GetIdName(), "wxOTHER2");

    // As the message says: the value 8 shares the name.
    name->SetValue("ID_SECOND");
    endTyping(true);
    setValue(8);
    name->SetValue("wxOTHER");
    endTyping(true);
    EXPECT_EQ(edited->GetIdName(), "wxOTHER");
    EXPECT_EQ(edited->GetIdValue(), 8);

    // A value that leaves the name's is refused at once.
    ExpectModal(wxID_OK, refusal);
    setValue(9);
    CheckModalExpectations();
    EXPECT_EQ(value->GetValue(), 8);
    EXPECT_EQ(edited->GetIdValue(), 8);

    // So is switching the identifier on for a name another value holds.
    edited->SetUseId(false);
    edited->SetIdName("wxOTHER");
    edited->SetIdValue(9);
    Select(other);
    Select(edited);
    wxCheckBox* use = Editor()->GetUseIdCheck();
    use->SetValue(true);
    wxCommandEvent click(wxEVT_CHECKBOX, use->GetId());
    click.SetEventObject(use);
    ExpectModal(wxID_OK, refusal);
    use->GetEventHandler()->ProcessEvent(click);
    CheckModalExpectations();
    EXPECT_FALSE(use->GetValue());
    EXPECT_FALSE(edited->GetUseId());

    // Every writer takes the document.
    EXPECT_FALSE(CheckCodeNames(*frame->GetDocument()).fault);
}
