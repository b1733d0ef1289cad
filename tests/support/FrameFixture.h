// One main frame for a window test: made over empty settings, with the
// geometry the test asks for, and closed without the save question after
// it. A test reaches what the commands work on (the document, the tree and
// its selection, the shown dialog, the undo history, the modified flag)
// through the frame's command context, as the commands themselves do, and
// runs commands as a click on their menu item would.
#pragma once

#include "app/CommandContext.h"
#include "app/MainFrame.h"
#include "app/PanelsmithApp.h"
#include "app/StartupSettings.h"
#include "model/ResourceDocument.h"
#include "support/TestSupport.h"
#include "views/DialogPreview.h"
#include "views/DocumentTree.h"

#include <gtest/gtest.h>

#include <wx/config.h>
#include <wx/treectrl.h>

class FrameFixture : public ::testing::Test
{
public:
    void SetUp() override { OpenFrame(WindowGeometry()); }
    void TearDown() override { CloseFrame(); }

    // A frame of the given size; the fixture's document and tree follow it.
    // With settle it waits until the frame is on the screen and laid out;
    // without, the test goes on before the frame's first events ran.
    void OpenFrame(const WindowGeometry& geometry, bool settle = true)
    {
        wxConfigBase::Get()->DeleteAll();
        frame = CreateMainWindow(geometry);
        if (settle)
            WaitForDrawn(frame);
        doc = frame->GetDocument();
        tree = frame->GetTreeCtrl();
    }

    // A frame big enough for every pane and context toolbar.
    static WindowGeometry LargeGeometry()
    {
        WindowGeometry geometry;
        geometry.width = 1100;
        geometry.height = 760;
        return geometry;
    }

    void CloseFrame()
    {
        if (frame) {
            frame->ClearModified();
            frame->Destroy();
            frame = nullptr;
        }
        PumpEvents();
    }

    // What a command would get now.
    CommandContext Context() const { return frame->MakeCommandContext(); }
    // The document the frame shows now (New and Open replace it).
    ResourceDocument* Doc() const { return frame->GetDocument(); }
    bool Modified() const { return Context().Modified(); }
    const UndoList& UndoSteps() const { return Context().UndoSteps(); }
    const UndoList& RedoSteps() const { return Context().RedoSteps(); }
    // The dialog shown in the live preview and the panel of its controls;
    // null while none is shown.
    DialogResourceItem* EditedDialog() const { return Context().design.editedDialog; }
    MyDialogPanel* PreviewPanel() const { return dynamic_cast<MyDialogPanel*>(Context().design.previewPanel); }

    // Sends the command as its menu item does, and lets what it queued run.
    void Run(int id) { SendMenuCommand(frame, id); }

    MainFrame* frame = nullptr;
    ResourceDocument* doc = nullptr;
    DocumentTree* tree = nullptr;
};
