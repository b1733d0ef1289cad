// The windows of the dialog preview on the right-hand side of the main
// frame: a scrolled window and inside it, at (10, 10), the panel that holds
// the live controls of the dialog being edited and marks the selection.
//
// Clicks on controls reach the tree through each control's event filter;
// the panel takes the clicks that land on no control (empty sizer areas,
// spacers) and those on controls without a window of their own (static
// texts, lines and bitmaps), whose filter it hands them to.
#pragma once

#include <wx/panel.h>
#include <wx/scrolwin.h>

class wxTreeCtrl;

class MyDialogScrolledWindow : public wxScrolledWindow
{
public:
    MyDialogScrolledWindow(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style);

private:
    wxDECLARE_CLASS(MyDialogScrolledWindow);
};

class MyDialogPanel : public wxPanel
{
public:
    MyDialogPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos, long style, wxTreeCtrl* tree);

    // The outer rectangle of the selected element; a width of 0 or less
    // clears it.
    void SetSelectionRect(int x, int y, int width, int height);
    // The rectangle of the sizer that holds the selection, whose items are
    // outlined.
    void SetSizerRect(int x, int y, int width, int height, wxSizer* sizer);
    wxRect GetSelectionRect() const { return m_selectionRect; }
    wxRect GetSizerRect() const { return m_sizerRect; }

    // Removes every live control and the live sizer.
    void ClearPreview();
    // Lays the live sizer out and gives the panel its minimum size.
    void FitToSizer();

    wxTreeCtrl* GetTree() const { return m_tree; }
    wxSizer* GetMarkedSizer() const { return m_sizer; }

    // Takes the keyboard for a selection made on what can't take it itself
    // (a gauge, a static text, a spacer), so that the Delete key still
    // reaches the preview.
    void TakeKeyboard();
    // The preview panel that window lies in, or null.
    static MyDialogPanel* Enclosing(wxWindow* window);

private:
    void OnKeyDown(wxKeyEvent& event);
    void OnPaint(wxPaintEvent& event);
    // Left click selects, double click edits, right click opens the popup
    // menu; every other mouse event is skipped.
    void OnMouse(wxMouseEvent& event);
    // The child control without a window of its own under point (edges
    // included), which has a filter to take the click; null when none.
    wxWindow* WindowlessControlAt(const wxPoint& point) const;
    // Stores a rectangle and repaints the old and the new area.
    void MoveMarker(wxRect& marker, const wxRect& next);

    wxRect m_selectionRect{0, 0, -1, -1};
    wxRect m_sizerRect{0, 0, -1, -1};
    wxSizer* m_sizer = nullptr;
    wxTreeCtrl* m_tree;

    wxDECLARE_CLASS(MyDialogPanel);
    wxDECLARE_EVENT_TABLE();
};
