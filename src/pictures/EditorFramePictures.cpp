#include "pictures/EditorFramePictures.h"

#include <wx/dcmemory.h>
#include <wx/font.h>

namespace {

constexpr int kToolWidth = 16;
constexpr int kToolHeight = 15;

// A transparent tool image with a blue mark (a small square when square)
// and blue letters.
wxBitmap Lettered(const wxString& letters, bool square)
{
    wxBitmap bitmap(kToolWidth, kToolHeight, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        int x = 0;
        if (square) {
            dc.SetPen(*wxBLUE_PEN);
            dc.SetBrush(*wxBLUE_BRUSH);
            dc.DrawRectangle(0, 5, 4, 4);
            x = 5;
        }
        // As large as the room lets the letters be.
        const int room = kToolWidth - x;
        int points = 8;
        wxFont font;
        do {
            font = wxFont(wxFontInfo(points).Family(wxFONTFAMILY_SWISS).Bold(points > 5));
            dc.SetFont(font);
        } while (dc.GetTextExtent(letters).x > room && --points > 4);
        dc.SetTextForeground(wxColour(0, 0, 200));
        const wxSize extent = dc.GetTextExtent(letters);
        dc.DrawText(letters, x + std::max(0, (room - extent.x) / 2), (kToolHeight - extent.y) / 2);
    }
    bitmap.SetMask(new wxMask(bitmap, *wxWHITE));
    return bitmap;
}

}  // namespace

wxBitmap EditorToolPicture(const wxString& letters, bool paneSwitch)
{
    return Lettered(letters, paneSwitch);
}

wxIcon EditorFrameIcon()
{
    wxBitmap bitmap(32, 32, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        // The window: grey frame, blue title bar, light client area.
        dc.SetPen(wxPen(wxColour(96, 96, 96)));
        dc.SetBrush(wxBrush(wxColour(192, 192, 192)));
        dc.DrawRectangle(2, 3, 28, 26);
        dc.SetBrush(wxBrush(wxColour(0, 0, 160)));
        dc.DrawRectangle(3, 4, 26, 5);
        dc.SetBrush(wxBrush(wxColour(240, 240, 232)));
        dc.DrawRectangle(4, 10, 24, 17);
        // The pencil, from the upper right down to the lower left.
        dc.SetPen(wxPen(wxColour(200, 160, 0), 3));
        dc.DrawLine(27, 6, 9, 24);
        dc.SetPen(wxPen(wxColour(0, 0, 0), 2));
        dc.DrawLine(9, 24, 6, 27);
    }
    bitmap.SetMask(new wxMask(bitmap, *wxWHITE));
    wxIcon icon;
    icon.CopyFromBitmap(bitmap);
    return icon;
}
