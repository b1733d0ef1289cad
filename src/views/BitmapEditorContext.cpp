/*
 * Gives the bitmap editor its default ways to reach outside its window, a modal colour dialog and
 * a one-pixel screen read, and hands undo steps and the modified mark to callbacks of the pane's
 * editor context. An unset callback makes its call do nothing.
 */
#include "views/BitmapEditorContext.h"

#include "items/BitmapItem.h"
#include "model/UndoAction.h"

#include <wx/bitmap.h>
#include <wx/colordlg.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/image.h>

#ifdef __WXGTK__
#include <gdk/gdk.h>
#endif

bool BitmapEditorContext::AskColour(wxWindow* parent, wxColourData& data)
{
    wxColourDialog dialog(parent, &data);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    // Written only after OK, so cancelling leaves the caller's data as it was.
    data = dialog.GetColourData();
    return true;
}

wxColour BitmapEditorContext::ScreenColourAt(const wxPoint& point)
{
#ifdef __WXGTK__
    // Straight from the X server: a blit from the toolkit's screen context
    // goes through a cached surface of the root window that can stop
    // showing the windows on it.
    if (GdkPixbuf* pixel = gdk_pixbuf_get_from_window(gdk_get_default_root_window(), point.x, point.y, 1, 1)) {
        const guchar* p = gdk_pixbuf_get_pixels(pixel);
        const wxColour colour(p[0], p[1], p[2]);
        // p points into the pixbuf, so its bytes are copied into colour before this release.
        g_object_unref(pixel);
        return colour;
    }
#endif
    wxBitmap pixel(1, 1);
    {
        // The scope ends both contexts first: the bitmap must be deselected before ConvertToImage
        // reads it.
        wxScreenDC screen;
        wxMemoryDC memory(pixel);
        memory.Blit(0, 0, 1, 1, &screen, point.x, point.y, wxCOPY, false);
    }
    wxImage image = pixel.ConvertToImage();
    return wxColour(image.GetRed(0, 0), image.GetGreen(0, 0), image.GetBlue(0, 0));
}

void PaneBitmapEditorContext::PushBitmapUndo(BitmapItem* bitmap, const wxString& description)
{
    if (m_context.pushUndo)
        m_context.pushUndo(UndoBitmapContent, bitmap, description);
}

void PaneBitmapEditorContext::SetModified()
{
    if (m_context.setModified)
        m_context.setModified();
}
