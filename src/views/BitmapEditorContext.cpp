#include "views/BitmapEditorContext.h"

#include <wx/bitmap.h>
#include <wx/colordlg.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/image.h>

bool BitmapEditorContext::AskColour(wxWindow* parent, wxColourData& data)
{
    wxColourDialog dialog(parent, &data);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    data = dialog.GetColourData();
    return true;
}

wxColour BitmapEditorContext::ScreenColourAt(const wxPoint& point)
{
    wxBitmap pixel(1, 1);
    {
        wxScreenDC screen;
        wxMemoryDC memory(pixel);
        memory.Blit(0, 0, 1, 1, &screen, point.x, point.y, wxCOPY, false);
    }
    wxImage image = pixel.ConvertToImage();
    return wxColour(image.GetRed(0, 0), image.GetGreen(0, 0), image.GetBlue(0, 0));
}
