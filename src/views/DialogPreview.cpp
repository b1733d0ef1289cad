#include "views/DialogPreview.h"

#include <wx/dcclient.h>
#include <wx/pen.h>
#include <wx/brush.h>
#include <wx/sizer.h>

wxIMPLEMENT_CLASS(MyDialogScrolledWindow, wxScrolledWindow);

MyDialogScrolledWindow::MyDialogScrolledWindow(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                               const wxSize& size, long style)
    : wxScrolledWindow(parent, id, pos, size, style, wxPanelNameStr)
{
}

wxIMPLEMENT_CLASS(MyDialogPanel, wxPanel);

wxBEGIN_EVENT_TABLE(MyDialogPanel, wxPanel)
    EVT_PAINT(MyDialogPanel::OnPaint)
wxEND_EVENT_TABLE()

MyDialogPanel::MyDialogPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos, long style, wxTreeCtrl* tree)
    : wxPanel(parent, id, pos, wxDefaultSize, style, wxPanelNameStr), m_tree(tree)
{
    SetThemeEnabled(true);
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
    DestroyChildren();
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
        {
            wxRect cell(item->GetPosition(), item->GetSize());
            int border = item->GetBorder();
            int flags = item->GetFlag();
            if (flags & wxLEFT)
            {
                cell.x -= border;
                cell.width += border;
            }
            if (flags & wxTOP)
            {
                cell.y -= border;
                cell.height += border;
            }
            if (flags & wxRIGHT)
                cell.width += border;
            if (flags & wxBOTTOM)
                cell.height += border;
            dc.DrawRectangle(cell);
        }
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
