/*
 * Keeps a row of buttons, paints them and turns mouse presses into menu commands. Adding tools
 * only appends entries; LayoutTools has to run afterwards, because painting, hit testing and
 * refreshing all read the positions it assigns. A left press captures the mouse and remembers the
 * button in m_pressedTool, dragging tracks whether the pointer is still over it, and the release
 * sends the command. The sunken flag is written both by a press and by ToggleTool, and OnPaint
 * picks the bevel from it alone.
 */
#include "app/ToolPalette.h"

#include <wx/dcclient.h>
#include <wx/pen.h>

wxBEGIN_EVENT_TABLE(ToolPalette, wxWindow)
    EVT_MOUSE_EVENTS(ToolPalette::OnMouseEvent)
    EVT_PAINT(ToolPalette::OnPaint)
    EVT_SIZE(ToolPalette::OnSize)
    EVT_IDLE(ToolPalette::OnIdle)
    EVT_SET_FOCUS(ToolPalette::OnSetFocus)
    EVT_KILL_FOCUS(ToolPalette::OnKillFocus)
    EVT_MOUSE_CAPTURE_LOST(ToolPalette::OnCaptureLost)
wxEND_EVENT_TABLE()

ToolPalette::ToolPalette(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
    : wxWindow(parent, id, pos, size, style, "panel")
{
}

ToolPalette::~ToolPalette()
{
    // A window must not be destroyed while it holds the mouse, so a press still under way gives it
    // up here.
    if (HasCapture())
        ReleaseMouse();
}

void ToolPalette::AddTool(int id, const wxBitmap& bitmap, const wxString& shortHelp)
{
    AddTool(id, bitmap, wxNullBitmap, false, nullptr, shortHelp);
}

void ToolPalette::AddTool(int id, const wxBitmap& bitmap, const wxBitmap&, bool toggle, wxObject*,
                          const wxString& shortHelp)
{
    auto tool = std::make_unique<PaletteTool>();
    // An id of -1 would turn the entry into a separator, which layout, painting and hit testing
    // pass over.
    tool->id = id;
    tool->bitmap = bitmap;
    tool->shortHelp = shortHelp;
    tool->toggle = toggle;
    m_tools.push_back(std::move(tool));
}

void ToolPalette::AddSeparator()
{
    m_tools.push_back(std::make_unique<PaletteTool>());
}

// Changes the size of every cell but moves no tool and repaints nothing; the spacing follows at
// the next LayoutTools.
void ToolPalette::SetToolBitmapSize(int width, int height)
{
    m_bitmapWidth = width;
    m_bitmapHeight = height;
}

// With the default bitmap width of 16 each tool takes 22 pixels, so cells touch: two tools stand
// at 5 and 27, and after a separator the next one stands at 55 instead of 49.
void ToolPalette::LayoutTools()
{
    int x = 5;
    for (auto& tool : m_tools)
    {
        if (tool->IsSeparator())
        {
            x += 6;
            continue;
        }
        tool->x = x;
        tool->y = 4;
        x += m_bitmapWidth + 6;
    }
}

void ToolPalette::EnableTool(int id, bool enable)
{
    for (auto& tool : m_tools)
    {
        if (tool->id == id)
        {
            tool->enabled = enable;
            return;
        }
    }
}

void ToolPalette::ToggleTool(int id, bool toggled)
{
    for (auto& tool : m_tools)
    {
        if (tool->id != id)
            continue;
        // Compared before the old state is overwritten: OnIdle calls this again and again, and an
        // unconditional refresh would repaint the button each time.
        bool changed = tool->toggled != toggled;
        tool->toggled = toggled;
        tool->sunken = toggled;
        if (changed)
            RefreshTool(tool.get());
        return;
    }
}

void ToolPalette::RefreshTool(PaletteTool* tool)
{
    // The background is erased as well, since DrawTool fills nothing and the bitmap moves by a
    // pixel between the two states.
    RefreshRect(wxRect(wxPoint(tool->x, tool->y), GetCellSize()), true);
}

void ToolPalette::DrawTool(wxDC& dc, PaletteTool* tool, bool sunken)
{
    const int x = tool->x, y = tool->y, w = m_bitmapWidth, h = m_bitmapHeight;
    if (tool->bitmap.IsOk())
        dc.DrawBitmap(tool->bitmap, sunken ? x + 4 : x + 3, sunken ? y + 4 : y + 3, true);
    if (sunken)
    {
        dc.SetPen(*wxGREY_PEN);
        dc.DrawLine(x, y, x + w + 5, y);
        dc.DrawLine(x, y, x, y + h + 5);
        dc.SetPen(*wxBLACK_PEN);
        dc.DrawLine(x + 1, y + 1, x + w + 4, y + 1);
        dc.DrawLine(x + 1, y + 1, x + 1, y + h + 4);
        dc.SetPen(*wxWHITE_PEN);
        // DrawLine leaves out the end point: with w = 16 the line to x + 22 stops at x + 21, the
        // last column of the cell.
        dc.DrawLine(x, y + h + 5, x + w + 6, y + h + 5);
        dc.DrawLine(x + w + 5, y, x + w + 5, y + h + 6);
    }
    else
    {
        dc.SetPen(*wxWHITE_PEN);
        dc.DrawLine(x, y, x + w + 5, y);
        dc.DrawLine(x, y, x, y + h + 5);
        dc.DrawLine(x + w + 4, y, x + w + 4, y + 2);
        dc.DrawLine(x, y + h + 4, x + 2, y + h + 4);
        dc.SetPen(*wxBLACK_PEN);
        dc.DrawLine(x, y + h + 5, x + w + 6, y + h + 5);
        dc.DrawLine(x + w + 5, y, x + w + 5, y + h + 6);
        // Grey comes last because it has to cover the inner pixel of the two short white corner
        // strokes.
        dc.SetPen(*wxGREY_PEN);
        dc.DrawLine(x + 1, y + h + 4, x + w + 5, y + h + 4);
        dc.DrawLine(x + w + 4, y + 1, x + w + 4, y + h + 5);
    }
}

PaletteTool* ToolPalette::FindToolAt(const wxPoint& point) const
{
    for (const auto& tool : m_tools)
    {
        if (tool->IsSeparator())
            continue;
        // The cell's outermost pixels do not count: a tool at x = 5 with a 16-pixel bitmap fills
        // columns 5 to 26 but is hit from 6 to 25.
        if (tool->x < point.x && point.x < tool->x + m_bitmapWidth + 5 && tool->y < point.y &&
            point.y < tool->y + m_bitmapHeight + 5)
            return tool.get();
    }
    return nullptr;
}

void ToolPalette::OnMouseEvent(wxMouseEvent& event)
{
    wxPoint point = event.GetPosition();
    if (event.LeftDown())
    {
        PaletteTool* tool = FindToolAt(point);
        if (!tool || m_pressedTool)
            return;
        // With the mouse captured, the drag and the release arrive even when the pointer has left
        // the window.
        if (!HasCapture())
            CaptureMouse();
        tool->sunken = true;
        m_pressedTool = tool;
        RefreshTool(tool);
    }
    else if (event.Dragging() && m_pressedTool)
    {
        bool over = FindToolAt(point) == m_pressedTool;
        if (m_pressedTool->sunken != over)
        {
            m_pressedTool->sunken = over;
            RefreshTool(m_pressedTool);
        }
    }
    else if (event.LeftUp() && m_pressedTool)
    {
        PaletteTool* tool = m_pressedTool;
        // The press is ended before the capture is released and the command runs, so a handler
        // that opens a dialog finds no press pending.
        m_pressedTool = nullptr;
        if (HasCapture())
            ReleaseMouse();
        tool->sunken = false;
        RefreshTool(tool);
        // Releasing anywhere but on the pressed button drops the click.
        if (FindToolAt(point) == tool)
        {
            wxCommandEvent command(wxEVT_MENU, tool->id);
            command.SetEventObject(this);
            GetEventHandler()->ProcessEvent(command);
        }
    }
}

void ToolPalette::CancelPress()
{
    if (!m_pressedTool)
        return;
    m_pressedTool->sunken = false;
    RefreshTool(m_pressedTool);
    m_pressedTool = nullptr;
}

void ToolPalette::OnCaptureLost(wxMouseCaptureLostEvent&)
{
    // The toolkit has already taken the capture away: nothing to release.
    CancelPress();
}

void ToolPalette::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    for (auto& tool : m_tools)
    {
        if (!tool->IsSeparator())
            DrawTool(dc, tool.get(), tool->sunken);
    }
}

void ToolPalette::OnSize(wxSizeEvent& event)
{
    event.Skip();
}

void ToolPalette::OnIdle(wxIdleEvent& event)
{
    for (auto& tool : m_tools)
    {
        wxUpdateUIEvent update(tool->id);
        update.SetEventObject(this);
        if (GetEventHandler()->ProcessEvent(update))
        {
            // Only what a handler has set is applied; a handler that answers for the enabled state
            // alone leaves the toggled state as it was.
            if (update.GetSetEnabled())
                EnableTool(tool->id, update.GetEnabled());
            if (update.GetSetChecked())
                ToggleTool(tool->id, update.GetChecked());
        }
    }
    event.Skip();
}

void ToolPalette::OnSetFocus(wxFocusEvent&)
{
}

void ToolPalette::OnKillFocus(wxFocusEvent&)
{
}
