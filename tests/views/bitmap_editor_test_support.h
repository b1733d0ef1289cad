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
#include <wx/stopwatch.h>
#include <wx/uiaction.h>
#include <wx/weakref.h>

#include <gdk/gdk.h>

#include <ostream>
#include <vector>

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

// Simulated input, each step given time to arrive: a step that the window
// will see waits (a while at most) until its mouse event came, since under
// load the X server's events can take longer than a fixed pause.
class Mouse
{
public:
    explicit Mouse(wxWindow* window) : m_window(window)
    {
        for (const auto& type : Counted())
            m_window->Bind(type, &Mouse::Count, this);
    }
    ~Mouse()
    {
        if (m_window)
            for (const auto& type : Counted())
                m_window->Unbind(type, &Mouse::Count, this);
    }
    Mouse(const Mouse&) = delete;
    Mouse& operator=(const Mouse&) = delete;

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
        // A move to where the pointer already is sends nothing.
        const bool moves = screen != wxGetMousePosition();
        const int seen = m_seen;
        m_sim.MouseMove(screen);
        return Settle(moves ? seen : -1);
    }
    // Presses that follow each other quickly at one place would make a
    // double click; only DoubleClick wants one.
    Mouse& Down(int button = wxMOUSE_BTN_LEFT)
    {
        const long wait = kDoubleClickTime - m_sincePress.Time();
        if (wait > 0)
            PumpEvents(static_cast<int>(wait));
        const int seen = m_seen;
        m_sim.MouseDown(button);
        m_sincePress.Start();
        return Settle(seen);
    }
    Mouse& Up(int button = wxMOUSE_BTN_LEFT)
    {
        const int seen = m_seen;
        m_sim.MouseUp(button);
        return Settle(seen);
    }
    Mouse& DoubleClick()
    {
        const int seen = m_seen;
        m_sim.MouseDblClick();
        m_sincePress.Start();
        return Settle(seen);
    }
    Mouse& Shift(bool down)
    {
        if (down)
            m_sim.KeyDown(WXK_SHIFT);
        else
            m_sim.KeyUp(WXK_SHIFT);
        return Settle(-1);
    }

private:
    static const std::vector<wxEventTypeTag<wxMouseEvent>>& Counted()
    {
        static const std::vector<wxEventTypeTag<wxMouseEvent>> types = {
            wxEVT_MOTION, wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_LEFT_DCLICK, wxEVT_RIGHT_DOWN, wxEVT_RIGHT_UP};
        return types;
    }

    void Count(wxMouseEvent& event)
    {
        ++m_seen;
        event.Skip();
    }
    // Waits until the window saw an event after seen (not when seen is
    // -1, or when the event goes elsewhere: then half a second at most).
    Mouse& Settle(int seen)
    {
        PumpEvents(30);
        wxStopWatch waited;
        while (seen >= 0 && m_window && m_seen == seen && waited.Time() < 500)
            PumpEvents(10);
        return *this;
    }

    // Longer than the toolkit's double-click time.
    static const long kDoubleClickTime = 600;

    wxUIActionSimulator m_sim;
    wxWeakRef<wxWindow> m_window;
    wxStopWatch m_sincePress;
    int m_seen = 0;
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
        wxStopWatch waited;
        do
            PumpEvents(20);
        while (ScreenColour(m_centre) != colour && waited.Time() < 3000);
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
