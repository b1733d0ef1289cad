// The bitmap editor's context in the program: undo steps go into the main
// frame's history, the modified flag is the frame's. The pane dispatcher
// hands one to each bitmap editor it creates.
#pragma once

#include "views/BitmapEditorContext.h"

class MainFrame;

class BitmapEditorFrameContext : public BitmapEditorContext
{
public:
    explicit BitmapEditorFrameContext(MainFrame& frame) : m_frame(frame) {}

    void PushBitmapUndo(BitmapItem* bitmap, const wxString& description) override;
    void SetModified() override;

private:
    MainFrame& m_frame;
};
