// What the bitmap editor's window tests share: pictures of one colour,
// reading a pixel, simulated mouse input that waits for its events, keys
// sent to the editor, the check that nothing holds the mouse, and a window
// of one colour for the colour pick.
#pragma once

#include "support/TestSupport.h"
#include "views/BitmapEditor.h"
#include "views/BitmapRaster.h"

#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/uiaction.h>
#include <wx/weakref.h>

#include <gdk/gdk.h>

#include <ostream>

// Colours show as their components in failure messages.
inline void PrintTo(const wxColour& colour, std::ostream* out)
{
    *out << "(" << int(colour.Red()) << ", " << int(colour.Green()) << ", " << int(colour.Blue()) << ")";
}

namespace editortest
{

// The left button's colour of a new editor.
const wxColour kGrey(128, 128, 128);

inline wxImage Filled(int width, int height, const wxColour& colour)
{
    wxImage image(width, height, false);
    raster::FillRectangle(image, wxRect(0, 0, width, height), colour);
    return image;
}

inline wxColour PixelOf(const wxImage& image, int x, int y)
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
inline void Key(BitmapEditor* editor, int key)
{
    wxKeyEvent event(wxEVT_CHAR);
    event.m_keyCode = key;
    event.SetEventObject(editor);
    editor->GetEventHandler()->ProcessEvent(event);
    PumpEvents();
}

inline bool HoldsNoCapture(BitmapEditor* editor)
{
    return !editor->HasCapture() && !editor->IsCapturing() && wxWindow::GetCapture() == nullptr;
}

// A window of one colour on the screen, for the colour pick to read; made
// only once the screen shows it.
class ColourWindow
{
public:
    ColourWindow(const wxColour& colour, const wxPoint& at)
    {
        m_frame = new wxFrame(nullptr, wxID_ANY, "Colour", at, wxSize(120, 120));
        auto* panel = new wxPanel(m_frame);
        panel->SetBackgroundColour(colour);
        m_frame->Show();
        m_centre = panel->GetScreenRect().GetPosition() + wxPoint(60, 60);
        WaitForDrawn(m_frame);
        WaitFor([&] { return ScreenColour(m_centre) == colour; }, "the colour window on the screen");
    }
    ~ColourWindow()
    {
        m_frame->Destroy();
        PumpEvents();
    }
    wxPoint Centre() const { return m_centre; }

private:
    // Read as the colour pick reads it, from the X server.
    static wxColour ScreenColour(const wxPoint& at)
    {
        GdkPixbuf* pixel = gdk_pixbuf_get_from_window(gdk_get_default_root_window(), at.x, at.y, 1, 1);
        if (!pixel)
            return wxColour();
        const guchar* p = gdk_pixbuf_get_pixels(pixel);
        const wxColour colour(p[0], p[1], p[2]);
        g_object_unref(pixel);
        return colour;
    }

    wxFrame* m_frame;
    wxPoint m_centre;
};

}  // namespace editortest
