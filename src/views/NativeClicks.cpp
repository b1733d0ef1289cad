// GTK part of the preview event filter: the native widgets of a control
// act on a button press (open a list, move a selection, toggle) before the
// toolkit reports the press to wx, and some never report it. The "event"
// signal of a widget comes before the more specific ones that wx and the
// widget's own handlers use, so a handler on it, on the control's widget
// and every inner widget, sees the press first. It stops the buttons and
// the wheel, which keeps every widget unchanged, and hands the filter the
// press as a wx mouse event.
#include "views/PreviewEventHandler.h"

#include <wx/window.h>

#ifdef __WXGTK__
#include <gtk/gtk.h>

namespace {

wxEventType MouseEventType(const GdkEventButton& button)
{
    const bool press = button.type == GDK_BUTTON_PRESS;
    const bool twice = button.type == GDK_2BUTTON_PRESS;
    switch (button.button) {
    case 1: return press ? wxEVT_LEFT_DOWN : twice ? wxEVT_LEFT_DCLICK : wxEVT_LEFT_UP;
    case 2: return press ? wxEVT_MIDDLE_DOWN : twice ? wxEVT_MIDDLE_DCLICK : wxEVT_MIDDLE_UP;
    case 3: return press ? wxEVT_RIGHT_DOWN : twice ? wxEVT_RIGHT_DCLICK : wxEVT_RIGHT_UP;
    default: return wxEVT_NULL;
    }
}

gboolean OnNativeEvent(GtkWidget*, GdkEvent* event, gpointer data)
{
    switch (event->type) {
    case GDK_BUTTON_PRESS:
    case GDK_2BUTTON_PRESS:
    case GDK_BUTTON_RELEASE: {
        // The widgets go with the control, so the control is still there.
        auto* control = static_cast<wxWindow*>(data);
        const GdkEventButton& button = event->button;
        const wxEventType type = MouseEventType(button);
        PreviewEventHandler* filter = PreviewEventHandler::Find(control);
        if (filter && type != wxEVT_NULL) {
            wxMouseEvent mouse(type);
            mouse.SetEventObject(control);
            mouse.SetId(control->GetId());
            mouse.SetPosition(control->ScreenToClient(
                wxPoint(static_cast<int>(button.x_root), static_cast<int>(button.y_root))));
            mouse.m_controlDown = (button.state & GDK_CONTROL_MASK) != 0;
            mouse.m_shiftDown = (button.state & GDK_SHIFT_MASK) != 0;
            mouse.m_altDown = (button.state & GDK_MOD1_MASK) != 0;
            filter->ProcessEvent(mouse);
        }
        return TRUE;
    }
    case GDK_3BUTTON_PRESS:
    case GDK_SCROLL:
        return TRUE;
    default:
        return FALSE;
    }
}

void CatchWidget(GtkWidget* widget, gpointer data)
{
    g_signal_connect(widget, "event", G_CALLBACK(OnNativeEvent), data);
    if (GTK_IS_CONTAINER(widget))
        gtk_container_forall(GTK_CONTAINER(widget), CatchWidget, data);
}

}  // namespace

void CatchNativeClicks(wxWindow* control)
{
    if (control && control->GetHandle())
        CatchWidget(control->GetHandle(), control);
}

#else

void CatchNativeClicks(wxWindow*)
{
}

#endif
