#include "views/DialogPreview.h"

#include "model/ResourceItem.h"
#include "views/DocumentTree.h"
#include "views/PreviewActions.h"
#include "views/PreviewEventHandler.h"
#include "views/PreviewHitTest.h"

#include <wx/dcclient.h>
#include <wx/pen.h>
#include <wx/brush.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/treectrl.h>

wxIMPLEMENT_CLASS(MyDialogScrolledWindow, wxScrolledWindow);

MyDialogScrolledWindow::MyDialogScrolledWindow(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                               const wxSize& size, long style)
    : wxScrolledWindow(parent, id, pos, size, style, wxPanelNameStr)
{
}

wxIMPLEMENT_CLASS(MyDialogPanel, wxPanel);

wxBEGIN_EVENT_TABLE(MyDialogPanel, wxPanel)
    EVT_MOUSE_EVENTS(MyDialogPanel::OnMouse)
    EVT_PAINT(MyDialogPanel::OnPaint)
    EVT_KEY_DOWN(MyDialogPanel::OnKeyDown)
wxEND_EVENT_TABLE()

MyDialogPanel::MyDialogPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos, long style, wxTreeCtrl* tree)
    : wxPanel(parent, id, pos, wxDefaultSize, style, wxPanelNameStr), m_tree(tree)
{
    SetThemeEnabled(true);
}

void MyDialogPanel::TakeKeyboard()
{
    // Not SetFocus: a panel hands that on to a child, which may change what
    // a live control shows. The window system's widget of a panel with
    // focusable children refuses the focus unless told it may have it.
    SetCanFocus(true);
    SetFocusIgnoringChildren();
}

MyDialogPanel* MyDialogPanel::Enclosing(wxWindow* window)
{
    for (; window; window = window->GetParent())
        if (auto* panel = dynamic_cast<MyDialogPanel*>(window))
            return panel;
    return nullptr;
}

void MyDialogPanel::OnKeyDown(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    if (key != WXK_DELETE && key != WXK_NUMPAD_DELETE) {
        event.Skip();
        return;
    }
    if (PreviewActions* actions = GetPreviewActions(m_tree))
        actions->DeleteSelection();
}

void MyDialogPanel::MoveMarker(wxRect& marker, const wxRect& next)
{
    wxRect previous = marker;
    marker = next;
    // A marker is drawn two pixels wide around its rectangle.
    if (previous.width > 0)
        RefreshRect(previous.Inflate(4, 4), true);
    if (next.width > 0)
        RefreshRect(wxRect(next).Inflate(4, 4), false);
}

void MyDialogPanel::SetSelectionRect(int x, int y, int width, int height)
{
    MoveMarker(m_selectionRect, wxRect(x, y, width, height));
}

void MyDialogPanel::SetSizerRect(int x, int y, int width, int height, wxSizer* sizer)
{
    m_sizer = sizer;
    MoveMarker(m_sizerRect, wxRect(x, y, width, height));
}

void MyDialogPanel::ClearPreview()
{
    m_selectionRect = wxRect(0, 0, -1, -1);
    m_sizerRect = wxRect(0, 0, -1, -1);
    m_sizer = nullptr;
    SetSizer(nullptr, true);
    // Frozen, the window system doesn't redraw what is left after each of
    // thousands of controls goes, which took half the time of the clearing.
    Freeze();
    DestroyChildren();
    Thaw();
    Refresh(true);
}

void MyDialogPanel::FitToSizer()
{
    wxSizer* sizer = GetSizer();
    if (!sizer)
        return;
    SetAutoLayout(true);
    sizer->Layout();
    sizer->Fit(this);
}

void MyDialogPanel::OnPaint(wxPaintEvent& event)
{
    wxPaintDC dc(this);
    PrepareDC(dc);
    if (m_sizerRect.width > 0)
    {
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.SetPen(wxPen(*wxRED, 0, wxPENSTYLE_SOLID));
        dc.DrawRectangle(m_sizerRect);
        dc.DrawRectangle(wxRect(m_sizerRect).Inflate(1, 1));
    }
    if (m_sizer)
    {
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.SetPen(wxPen(*wxBLUE, 0, wxPENSTYLE_DOT));
        for (wxSizerItem* item : m_sizer->GetChildren())
            dc.DrawRectangle(OuterRect(*item));
    }
    if (m_selectionRect.width > 0)
    {
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.SetPen(wxPen(*wxBLUE, 0, wxPENSTYLE_SOLID));
        dc.DrawRectangle(m_selectionRect);
        dc.DrawRectangle(wxRect(m_selectionRect).Inflate(1, 1));
    }
    dc.SetBrush(wxNullBrush);
    dc.SetPen(wxNullPen);
    event.Skip();
}

wxWindow* MyDialogPanel::WindowlessControlAt(const wxPoint& point) const
{
    for (wxWindow* child : GetChildren()) {
        // A static box surrounds other controls; its sizer's hit test
        // decides about clicks inside it.
        if (dynamic_cast<wxStaticBox*>(child) || !child->IsShown() || !PreviewEventHandler::Find(child))
            continue;
        const wxRect rect = child->GetRect();
        if (point.x >= rect.x && point.y >= rect.y && point.x <= rect.x + rect.width &&
            point.y <= rect.y + rect.height)
            return child;
    }
    return nullptr;
}

void MyDialogPanel::OnMouse(wxMouseEvent& event)
{
    int mode;
    const wxEventType type = event.GetEventType();
    if (type == wxEVT_LEFT_DOWN)
        mode = LookupSelect;
    else if (type == wxEVT_LEFT_DCLICK)
        mode = LookupEdit;
    else if (type == wxEVT_RIGHT_DOWN)
        mode = LookupPopup;
    else {
        event.Skip();
        return;
    }
    if (!GetSizer() || !m_tree)
        return;

    const wxPoint point = event.GetPosition();
    // Controls without a window of their own take no clicks themselves: the
    // click lands here and goes on to the control's filter.
    if (wxWindow* control = WindowlessControlAt(point)) {
        wxMouseEvent forwarded(event);
        forwarded.SetPosition(point - control->GetPosition());
        forwarded.SetEventObject(control);
        control->GetEventHandler()->ProcessEvent(forwarded);
        return;
    }

    if (mode == LookupSelect)
        TakeKeyboard();
    const SizerHit hit = HitTestLiveSizer(GetSizer(), point);
    if (hit.spacerIndex >= 0) {
        if (!SelectItemForSpacer(m_tree, m_tree->GetRootItem(), hit.sizer, hit.spacerIndex, mode))
            event.Skip();
        return;
    }
    // The search starts at the dialog that holds the selection (its sizers
    // are the live ones), or at the root when nothing is selected.
    wxTreeItemId start = m_tree->GetSelection();
    if (!start.IsOk())
        start = m_tree->GetRootItem();
    for (ResourceItem* item = ItemOfNode(m_tree, start); item && item->GetKind() != desDialog;
         item = ItemOfNode(m_tree, start))
        start = m_tree->GetItemParent(start);
    if (!start.IsOk())
        return;
    if (!SelectItemForSizer(m_tree, start, hit.sizer, mode))
        event.Skip();
}
