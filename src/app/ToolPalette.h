// A horizontal row of bitmap buttons drawn with a raised or sunken bevel.
// A click sends a menu command with the button's identifier to the parents;
// at idle time the palette asks its parents, through update-UI events,
// whether each button is enabled and toggled, as the toolkit does for
// toolbar tools.
#pragma once

#include <wx/bitmap.h>
#include <wx/window.h>

#include <memory>
#include <vector>

class wxDC;

class PaletteTool : public wxObject
{
public:
    int x = -1;  // left edge of the button's cell; -1 until laid out
    int y = -1;
    int id = -1;  // -1 stands for a separator
    wxBitmap bitmap;
    wxString shortHelp;  // kept, not shown
    bool toggle = false;
    bool enabled = true;
    bool toggled = false;
    bool sunken = false;  // drawn sunken while set

    bool IsSeparator() const { return id == -1; }
};

class ToolPalette : public wxWindow
{
public:
    ToolPalette(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = 0);
    ~ToolPalette() override;

    void AddTool(int id, const wxBitmap& bitmap, const wxString& shortHelp);
    // The pushed bitmap and the client data are not kept.
    void AddTool(int id, const wxBitmap& bitmap, const wxBitmap& pushedBitmap, bool toggle, wxObject* clientData,
                 const wxString& shortHelp);
    void AddSeparator();
    void SetToolBitmapSize(int width, int height);
    // Gives every tool its position; adding tools does not.
    void LayoutTools();

    // Set the state of the first tool with the identifier.
    void EnableTool(int id, bool enable);
    void ToggleTool(int id, bool toggled);

    void RefreshTool(PaletteTool* tool);
    void DrawTool(wxDC& dc, PaletteTool* tool, bool sunken);

    const std::vector<std::unique_ptr<PaletteTool>>& GetTools() const { return m_tools; }
    // A button's cell is the bitmap size plus 6 pixels each way.
    wxSize GetCellSize() const { return wxSize(m_bitmapWidth + 6, m_bitmapHeight + 6); }
    // The first tool, separators excepted, whose cell holds the point
    // strictly inside; null when none does.
    PaletteTool* FindToolAt(const wxPoint& point) const;
    PaletteTool* GetPressedTool() const { return m_pressedTool; }

private:
    void OnMouseEvent(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnIdle(wxIdleEvent& event);
    void OnSetFocus(wxFocusEvent& event);
    void OnKillFocus(wxFocusEvent& event);
    // Ends a press without a command, as when another window takes the mouse.
    void CancelPress();

    std::vector<std::unique_ptr<PaletteTool>> m_tools;
    int m_bitmapWidth = 16;
    int m_bitmapHeight = 15;
    PaletteTool* m_pressedTool = nullptr;

    wxDECLARE_EVENT_TABLE();
};
