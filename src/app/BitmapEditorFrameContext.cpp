/*
 * Passes the bitmap editor's undo steps, filed as bitmap content changes, and its modified flag to
 * the main frame.
 */
#include "app/BitmapEditorFrameContext.h"

#include "app/MainFrame.h"
#include "items/BitmapItem.h"
#include "model/UndoAction.h"

void BitmapEditorFrameContext::PushBitmapUndo(BitmapItem* bitmap, const wxString& description)
{
    m_frame.PushUndo(UndoBitmapContent, bitmap, description);
}

void BitmapEditorFrameContext::SetModified()
{
    m_frame.SetModified();
}
