#include "views/DialogPreviewWindow.h"

#include "items/DialogResourceItem.h"
#include "views/PreviewActions.h"
#include "views/PreviewEventHandler.h"

#include <wx/panel.h>

wxBEGIN_EVENT_TABLE(DialogPreviewWindow, wxScrolledWindow)
wxEND_EVENT_TABLE()

namespace {

// Where the live dialog sits inside the window.
constexpr int kPanelOffset = 15;
// Pixels per scroll unit, and the units to spare beyond the panel.
constexpr int kScrollUnit = 10;
constexpr int kSpareUnits = 4;

}  // namespace

DialogPreviewWindow::DialogPreviewWindow(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                         long style)
    : wxScrolledWindow(parent, id, pos, size, style, wxPanelNameStr)
{
}

void DialogPreviewWindow::SetDialog(DialogResourceItem* dialog)
{
    // A click in pick mode may lead the wizard to show another dialog; the
    // control whose event that is must outlive the event.
    if (PreviewEventHandler::IsAnyHandlingEvent()) {
        CallAfter([this, dialog] { Rebuild(dialog); });
        return;
    }
    Rebuild(dialog);
}

void DialogPreviewWindow::Rebuild(DialogResourceItem* dialog)
{
    if (m_panel) {
        m_panel->Destroy();
        m_panel = nullptr;
    }
    // The panel's place is counted from the top left of the whole area.
    Scroll(0, 0);
    if (!dialog) {
        SetScrollbars(kScrollUnit, kScrollUnit, 0, 0, 0, 0, true);
        return;
    }
    m_panel = new wxPanel(this, wxID_ANY, wxPoint(kPanelOffset, kPanelOffset), wxDefaultSize, wxSUNKEN_BORDER);
    // Interactive, so each control gets the filter that reports picks;
    // detached, so the items stay linked to the main frame's preview.
    dialog->CreatePreview(m_panel, nullptr, true, true);
    const wxSize size = m_panel->GetSize();
    SetScrollbars(kScrollUnit, kScrollUnit, size.x / kScrollUnit + kSpareUnits, size.y / kScrollUnit + kSpareUnits,
                  0, 0, true);
}

PickModeScope::PickModeScope(PreviewPickTarget*& slot, PreviewPickTarget* target) : m_slot(slot)
{
    PreviewPickMode = true;
    m_slot = target;
}

PickModeScope::~PickModeScope()
{
    PreviewPickMode = false;
    m_slot = nullptr;
}
