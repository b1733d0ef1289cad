// The drawing tools of the bitmap editor without its window: the pencil, the
// line, the three rectangles and the rubber-band selection, whose pixels
// float over the bitmap until they are committed, dropped, dragged, copied,
// pasted or transformed. The tools work on the editor's image in image
// pixels; the palette and the two chosen colours belong to them as well.
//
// The editor turns mouse events and keys into Mouse and Key calls and does
// what the tools ask of their host: hold or let go of the mouse, take the
// keyboard, record an undo step before a change, store the changed image,
// redraw the views, mark the document modified. A test drives the tools on
// a small image with a host that records the requests.
#pragma once

#include "views/BitmapRaster.h"

#include <wx/colour.h>
#include <wx/gdicmn.h>
#include <wx/image.h>
#include <wx/string.h>

// What the tools ask of the window that shows them, in the order of the
// tools' own steps.
class BitmapToolsHost
{
public:
    virtual ~BitmapToolsHost() = default;
    // A line, rectangle, rubber band or selection drag holds the mouse
    // from its press to its release; the release lets it go.
    virtual void CaptureMouseOnce() = 0;
    virtual void ReleaseMouseIfHeld() = 0;
    // An action that Escape or Return ends began: the keys must come to
    // the editor.
    virtual void TakeFocus() = 0;
    // The bitmap's pixels are about to change.
    virtual void PushUndo(const wxString& description) = 0;
    // The image changed (its mask flag is up to date): the bitmap gets it.
    virtual void StoreImage() = 0;
    // What the views show changed: all of it, or only this block of the
    // image (the image itself changed there, nothing floats over it).
    virtual void UpdateView() = 0;
    virtual void UpdateViewRect(int x, int y, int width, int height) = 0;
    virtual void SetModified() = 0;
};

// One mouse event in image pixels.
struct BitmapToolMouse
{
    wxPoint pixel;
    bool inView = false;  // the point lies on the magnified image
    bool leftDown = false;
    bool rightDown = false;
    bool leftUp = false;
    bool leftDClick = false;
    bool leftHeld = false;  // the button is down, whatever the event
    bool rightHeld = false;
    bool shift = false;
};

class BitmapTools
{
public:
    enum Tool
    {
        TOOL_PENCIL = 0,
        TOOL_SELECT = 1,
        TOOL_LINE = 2,
        TOOL_RECTANGLE = 3,
        TOOL_PLAIN_RECTANGLE = 4,   // solid in the left colour
        TOOL_FILLED_RECTANGLE = 5,  // left-colour border, right-colour inside
    };
    static const int kPaletteSize = 15;

    explicit BitmapTools(BitmapToolsHost& host);

    // The image the tools draw on, owned by the editor; null for none.
    void Bind(wxImage* image) { m_image = image; }
    wxImage* GetImage() const { return m_image; }
    // After the editor bound a bitmap (again): a floating selection is
    // shown over it, or dropped when there is no image; else the views are
    // redrawn.
    void ShowBound();
    // Forgets the image and everything that floats over it.
    void Clear();
    // After the editor replaced the image's pixels as a whole.
    void ShowReplaced();

    // Another tool than TOOL_SELECT drops a floating selection.
    void SetTool(int tool);
    int GetTool() const { return m_tool; }

    // Handles a mouse event on the views; false when the editor should let
    // it pass on (a double click that committed the selection passes on
    // as well).
    bool Mouse(const BitmapToolMouse& mouse);
    // Escape ends what holds the mouse, or drops a floating selection;
    // Return commits one. False for a key the tools don't use.
    bool Key(int keyCode);
    // Ends a line, rectangle, rubber band or selection drag without its
    // release and lets the mouse go: shapes and the rubber band are dropped,
    // a dragged selection stays where it is.
    void AbandonAction();
    // Whether a line, rectangle, rubber band or selection drag is going on.
    bool IsActing() const { return IsDrawingShape() || m_selecting || m_draggingSelection; }

    // Floats image over the top left of the bitmap as the selection.
    void Paste(const wxImage& image);
    // Transforms the floating selection; false, with nothing done, when
    // there is none.
    bool TransformSelection(raster::Transform transform);
    bool HasSelection() const { return m_hasSelection; }
    const wxImage& GetSelectionImage() const { return m_selectionImage; }
    // What the views show: the working image while a shape or a floating
    // selection is on view, else the image.
    const wxImage& GetShownImage() const;
    bool ShowsWork() const { return m_showWork; }

    // The palette: entry 0 is transparent (an invalid colour), the others
    // can be changed. The left and right buttons draw in one entry each.
    wxColour GetPaletteColour(int index) const
    {
        return index >= 0 && index < kPaletteSize ? m_palette[index] : wxColour();
    }
    void SetPaletteColour(int index, const wxColour& colour);
    int GetLeftColourIndex() const { return m_leftColour; }
    int GetRightColourIndex() const { return m_rightColour; }
    void SetLeftColourIndex(int index) { m_leftColour = index; }
    void SetRightColourIndex(int index) { m_rightColour = index; }
    // The colour a palette entry draws with: the image's mask colour for
    // the transparent entry.
    wxColour DrawingColour(int index) const;

private:
    void HandleSelectionPress(const wxPoint& pixel, bool inView);
    void HandleSelectionDrag(const BitmapToolMouse& mouse);
    void HandleShape(const BitmapToolMouse& mouse);
    void HandleRubberBand(const BitmapToolMouse& mouse);
    void StartAction(const wxPoint& pixel);
    void HandlePencil(const BitmapToolMouse& mouse);

    bool IsDrawingShape() const;
    // The shape being drawn, from the press to pixel, on the working image.
    void DrawShape(const wxPoint& pixel);
    void DrawLinePreview(const wxPoint& pixel);
    void DrawRectanglePreview(const wxPoint& pixel);
    void DrawRubberBand(const wxPoint& pixel);
    void BuildSelectionOutline();
    void ShowFloatingSelection(int x, int y);
    void FillSelectionOrigin(wxImage& image) const;
    void CommitSelection();
    void DiscardSelection();
    void UpdateMask();

    BitmapToolsHost& m_host;
    wxImage* m_image = nullptr;
    int m_tool = TOOL_PENCIL;
    int m_leftColour = 3;
    int m_rightColour = 0;
    wxColour m_palette[kPaletteSize];
    bool m_showWork = false;
    wxImage m_workImage;
    int m_startX = -1, m_startY = -1;
    int m_cornerX = 0, m_cornerY = 0;
    int m_grabX = 0, m_grabY = 0;
    wxImage m_selectionImage;
    wxImage m_outlinedSelection;
    bool m_drawingLine = false;
    bool m_drawingRectangle = false;
    bool m_drawingFilledRectangle = false;
    bool m_drawingPlainRectangle = false;
    bool m_selecting = false;
    bool m_draggingSelection = false;
    bool m_hasSelection = false;
    // The pencil's last pixel in the stroke being drawn.
    bool m_pencilStroke = false;
    wxPoint m_pencilLast;
    int m_originX = 0, m_originY = 0, m_originWidth = 0, m_originHeight = 0;
    bool m_copyMode = false;
    bool m_selectionPasted = false;
};
