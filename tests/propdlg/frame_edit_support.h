// Shared by the tests that edit elements by double clicks in the main
// frame's live preview: a main frame showing one dialog resource, real
// double clicks through the pointer, the frame's own edit dispatcher
// (MainFrame::EditNode) behind the preview, and the dialogs it opens
// answered through the modal hook.
#pragma once

#include "control_dialog_support.h"
#include "items/DocumentBuilding.h"

#include "app/CommandIds.h"
#include "app/MainFrame.h"
#include "app/PanelsmithApp.h"
#include "support/FrameFixture.h"
#include "views/DocumentTree.h"

#include <wx/config.h>
#include <wx/menu.h>
#include <wx/uiaction.h>

#include <functional>

namespace propdlg {

class FrameEditTest : public FrameFixture
{
protected:
    void SetUp() override
    {
        WindowGeometry geometry;
        geometry.width = 1200;
        geometry.height = 900;
        OpenFrame(geometry, false);
        root = new SizerItem(desVBoxSizer, nullptr, 0, SizerAll, 5);
    }


    // Adds the dialog resource holding root and shows its preview.
    DialogResourceItem* ShowRoot()
    {
        DialogResourceItem* dialog = AddDialogWithRoot(*frame->GetDocument(), root, "EditFunc", tree);
        tree->SelectItem(NodeOf(tree, dialog));
        WaitForDrawn(frame);
        return dialog;
    }

    // A double click however slow the machine is between its two presses.
    // The toolkit takes a press close to the last two for a triple click
    // (see DoublePresses): two double clicks in a row on one window go to
    // different spots (see DoubleClickOn).
    void DoubleClickAt(const wxPoint& screen)
    {
        wxUIActionSimulator sim;
        sim.MouseMove(screen);
        WaitForPointer(screen);
        {
            DoublePresses twice;
            sim.MouseDblClick();
            WaitForInputHandled();
        }
        sim.MouseMove(screen + wxPoint(300, 300));
        WaitForPointer(screen + wxPoint(300, 300));
    }

    // Double clicks window at the fraction across of its width, halfway
    // down.
    void DoubleClickOn(wxWindow* window, double across = 0.5)
    {
        const wxRect rect = window->GetScreenRect();
        DoubleClickAt(rect.GetPosition() + wxPoint(static_cast<int>(rect.width * across), rect.height / 2));
    }

    // Answers the next modal dialog: it must be a dialog of class Dialog,
    // edit changes its fields, then OK (only when the dialog accepts its
    // fields) or Cancel ends it. Counts the dialogs shown in opened.
    template <class Dialog>
    void Answer(const wxString& title, std::function<void(Dialog&)> edit, bool ok)
    {
        ExpectModalCall(
            [this, edit, ok](wxDialog* shown) {
                ++opened;
                auto* d = dynamic_cast<Dialog*>(shown);
                if (!d) {
                    ADD_FAILURE() << "a dialog of another class was opened";
                    return wxID_CANCEL;
                }
                edit(*d);
                if (!ok)
                    return wxID_CANCEL;
                return PressOk(*d) ? wxID_OK : wxID_CANCEL;
            },
            title);
    }

    // The Undo entry without its key.
    wxString UndoLabel() const { return frame->GetMenuBar()->FindItem(CmdUndo)->GetItemLabel().BeforeFirst('\t'); }
    wxString TreeLabel(ResourceItem* item) const { return tree->GetItemText(NodeOf(tree, item)); }

    SizerItem* root = nullptr;
    int opened = 0;
};

}  // namespace propdlg
