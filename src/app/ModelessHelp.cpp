#include "app/ModelessHelp.h"

#include <wx/html/helpfrm.h>

#include <gtk/gtk.h>

namespace {

// The toolkit's help frame, shown while a modal dialog runs, takes the
// input grab and runs an event loop of its own until it closes: the dialog
// behind it (and the code that asked for help) wait that long. This one
// stands in a window group of its own instead, which the modal dialog's
// grab doesn't reach, and grabs nothing: the help and the dialog both take
// the user's clicks and typing.
class ModelessHelpFrame : public wxHtmlHelpFrame
{
public:
    explicit ModelessHelpFrame(wxHtmlHelpData* data) : wxHtmlHelpFrame(data) {}

    void AddGrab() override {}
};

}  // namespace

wxHtmlHelpFrame* ModelessHelpController::CreateHelpFrame(wxHtmlHelpData* data)
{
    auto* frame = new ModelessHelpFrame(data);
    frame->SetController(this);
    frame->SetTitleFormat(m_titleFormat);
    frame->Create(GetParentWindow(), wxID_HTML_HELPFRAME, wxEmptyString, m_FrameStyle
#if wxUSE_CONFIG
                  , m_Config, m_ConfigRoot
#endif
    );
    frame->SetShouldPreventAppExit(m_shouldPreventAppExit);
    GtkWindowGroup* group = gtk_window_group_new();
    gtk_window_group_add_window(group, GTK_WINDOW(frame->GetHandle()));
    g_object_unref(group);
    m_helpFrame = frame;
    return frame;
}
