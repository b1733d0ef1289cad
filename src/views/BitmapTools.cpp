/*
 * Turns mouse events and keys into edits of a bound image, with flags telling which action is
 * running. Shapes, the rubber band and a floating selection are painted on m_workImage, a fresh
 * copy of *m_image that is shown while m_showWork is set, whereas the pencil writes into *m_image
 * directly. A finished shape or a committed selection goes through one order: undo step, pixels,
 * mask flag, StoreImage, redraw, SetModified. m_startX and m_startY hold the press point during an
 * action and the selection's top left while one floats.
 */
#include "views/BitmapTools.h"

#include <wx/defs.h>
#include <wx/intl.h>

#include <algorithm>

namespace {

// The palette; entry 0 stays unset and stands for the transparent colour.
const unsigned char kPaletteColours[BitmapTools::kPaletteSize][3] = {
    {0, 0, 0},        // unset
    {255, 255, 255},  // white
    {192, 192, 192},  // light grey
    {128, 128, 128},  // grey
    {0, 0, 0},        // black
    {255, 0, 0},      // red
    {0, 255, 0},      // green
    {0, 0, 255},      // blue
    {0, 255, 255},    // cyan
    {255, 0, 255},    // magenta
    {255, 255, 0},    // yellow
    {165, 42, 42},    // brown
    {159, 159, 95},   // khaki
    {204, 50, 50},    // orange
    {216, 191, 216},  // thistle
};

}  // namespace

BitmapTools::BitmapTools(BitmapToolsHost& host) : m_host(host)
{
    // Entry 0 must keep its invalid default: DrawingColour tells the transparent entry by IsOk,
    // and a black set here would draw black.
    for (int i = 1; i < kPaletteSize; ++i)
        m_palette[i] = wxColour(kPaletteColours[i][0], kPaletteColours[i][1], kPaletteColours[i][2]);
}

// ---- Binding -----------------------------------------------------------------

void BitmapTools::ShowBound()
{
    if (m_hasSelection && m_image && m_image->IsOk())
        ShowFloatingSelection(m_startX, m_startY);
    else {
        m_hasSelection = false;
        m_showWork = false;
        m_host.UpdateView();
    }
}

void BitmapTools::Clear()
{
    // Runs before the flags are reset, because they tell it that the mouse is held. It may still
    // read m_image, so the pointer must be valid here or null.
    AbandonAction();
    m_startX = m_startY = -1;
    m_image = nullptr;
    m_showWork = false;
    m_hasSelection = false;
    m_selectionPasted = false;
    m_workImage = wxImage();
}

void BitmapTools::ShowReplaced()
{
    // The work image was copied from the old pixels, so a floating selection has to be composed
    // again over the new ones.
    if (m_hasSelection)
        ShowFloatingSelection(m_startX, m_startY);
    else
        m_host.UpdateView();
}

const wxImage& BitmapTools::GetShownImage() const
{
    // Static, so that the returned reference stays valid after the call when no image is bound.
    static const wxImage none;
    if (m_showWork)
        return m_workImage;
    return m_image ? *m_image : none;
}

void BitmapTools::UpdateMask()
{
    if (m_image)
        raster::UpdateMaskFlag(*m_image);
}

// ---- Mouse -------------------------------------------------------------------------

bool BitmapTools::Mouse(const BitmapToolMouse& mouse)
{
    // The tests below run by priority and each match returns: a double click, a running drag, a
    // press while a selection floats, a running shape or rubber band, and only then a new action.
    if (!m_image || !m_image->IsOk())
        return false;
    if (mouse.leftDClick && m_hasSelection) {
        m_draggingSelection = false;
        m_host.ReleaseMouseIfHeld();
        CommitSelection();
        return false;
    }
    if (m_draggingSelection) {
        HandleSelectionDrag(mouse);
        return true;
    }
    // The press belongs to the floating selection even when it misses it: it then commits, and a
    // new rubber band needs another press.
    if (mouse.leftDown && m_hasSelection) {
        HandleSelectionPress(mouse.pixel, mouse.inView);
        return true;
    }
    if (IsDrawingShape()) {
        HandleShape(mouse);
        return true;
    }
    if (m_selecting) {
        HandleRubberBand(mouse);
        return true;
    }
    if (mouse.leftDown && mouse.inView &&
        (m_tool == TOOL_SELECT || m_tool == TOOL_LINE || m_tool == TOOL_RECTANGLE ||
         m_tool == TOOL_PLAIN_RECTANGLE || m_tool == TOOL_FILLED_RECTANGLE)) {
        StartAction(mouse.pixel);
        return true;
    }
    const bool buttonHeld = mouse.leftHeld || mouse.rightHeld || mouse.leftDown || mouse.rightDown;
    // A release on the stroke's last pixel has nothing to add and falls through. After a press at
    // (5,5), a release at (8,5) still draws up to x 8.
    if (m_tool == TOOL_PENCIL && (buttonHeld || (mouse.leftUp && m_pencilStroke && mouse.pixel != m_pencilLast)) &&
        mouse.inView) {
        HandlePencil(mouse);
        return true;
    }
    // Closes a stroke that ended on its last pixel or outside the image. With the flag left set, a
    // button dragged in from outside would be joined to the old end by a line.
    if (mouse.leftUp)
        m_pencilStroke = false;
    return false;
}

void BitmapTools::HandleSelectionPress(const wxPoint& pixel, bool inView)
{
    // Lifting painted only the work image, so dropping the selection leaves the bitmap's own
    // pixels as they were.
    if (!inView) {
        DiscardSelection();
        m_host.SetModified();
        return;
    }
    // The grab area reaches one pixel past the right and bottom edges.
    if (pixel.x >= m_startX && pixel.x <= m_startX + m_selectionImage.GetWidth() && pixel.y >= m_startY &&
        pixel.y <= m_startY + m_selectionImage.GetHeight()) {
        m_draggingSelection = true;
        // The offset of the press within the selection keeps it from jumping: grabbed at x 13 with
        // its left edge at 10, the offset is 3, and a motion to x 20 puts the edge at 17.
        m_grabX = pixel.x - m_startX;
        m_grabY = pixel.y - m_startY;
        // The selection moves without its dotted frame.
        m_outlinedSelection = m_selectionImage;
        m_host.CaptureMouseOnce();
        m_host.TakeFocus();
        return;
    }
    CommitSelection();
}

void BitmapTools::HandleSelectionDrag(const BitmapToolMouse& mouse)
{
    m_startX = mouse.pixel.x - m_grabX;
    m_startY = mouse.pixel.y - m_grabY;
    // Taken anew from every drag event, so Shift at the release decides whether a commit fills the
    // origin. A pasted selection has no origin to fill and stays in copy mode.
    m_copyMode = mouse.shift || m_selectionPasted;
    if (mouse.leftUp) {
        m_draggingSelection = false;
        m_host.ReleaseMouseIfHeld();
        // The press replaced the framed picture with the bare one; the frame must be back before
        // the redraw below.
        BuildSelectionOutline();
    }
    ShowFloatingSelection(m_startX, m_startY);
}

void BitmapTools::HandleShape(const BitmapToolMouse& mouse)
{
    // A release outside the image keeps the last preview, which exists from the press on because
    // StartAction draws one.
    if (mouse.leftUp) {
        // The shape ends where the button comes up, whatever motions the
        // toolkit folded together before the release.
        if (mouse.inView)
            DrawShape(mouse.pixel);
        // Chosen before the flags are cleared, since they alone record which shape is being drawn.
        wxString description = m_drawingLine              ? _("Draw line")
                               : m_drawingRectangle       ? _("Draw rectangle")
                               : m_drawingPlainRectangle  ? _("Draw plain rectangle")
                                                          : _("Draw filled rectangle");
        m_host.ReleaseMouseIfHeld();
        m_drawingLine = m_drawingRectangle = m_drawingPlainRectangle = m_drawingFilledRectangle = false;
        m_showWork = false;
        // The bitmap's pixels have not changed since the press: the step
        // taken now holds what the press saw, and a shape that capture loss
        // or Escape drops leaves no empty step behind.
        m_host.PushUndo(description);
        *m_image = m_workImage;
        // The assignment made both images share one counted block of pixels; this drops the work
        // image's reference to it.
        m_workImage = wxImage();
        UpdateMask();
        m_host.StoreImage();
        m_host.UpdateView();
        m_host.SetModified();
        return;
    }
    if (!mouse.inView)
        return;
    if (m_drawingLine)
        DrawLinePreview(mouse.pixel);
    else
        DrawRectanglePreview(mouse.pixel);
}

void BitmapTools::HandleRubberBand(const BitmapToolMouse& mouse)
{
    // The release point counts as the last motion: the toolkit may fold
    // the motions before it into one it has not handed on yet.
    if (mouse.inView) {
        // Kept at the last point inside the image, so a release outside ends the band there.
        m_cornerX = mouse.pixel.x;
        m_cornerY = mouse.pixel.y;
        if (!mouse.leftUp)
            DrawRubberBand(mouse.pixel);
    }
    if (!mouse.leftUp)
        return;
    m_host.ReleaseMouseIfHeld();
    m_selecting = false;
    m_showWork = true;
    m_hasSelection = true;
    // The press may be any corner, and both corner pixels count: a press at x 7 and a release at x
    // 4 give origin 4 and width 4. A click without motion selects one pixel.
    m_originX = std::min(m_startX, m_cornerX);
    m_originY = std::min(m_startY, m_cornerY);
    m_originWidth = std::max(m_startX, m_cornerX) - m_originX + 1;
    m_originHeight = std::max(m_startY, m_cornerY) - m_originY + 1;
    m_selectionImage = m_image->GetSubImage(wxRect(m_originX, m_originY, m_originWidth, m_originHeight));
    // The toolkit keeps the mask colour of a sub-image only when the mask is
    // on; the selection must carry it either way.
    m_selectionImage.SetMaskColour(m_image->GetMaskRed(), m_image->GetMaskGreen(), m_image->GetMaskBlue());
    // Must follow SetMaskColour, which switches the mask on by itself.
    m_selectionImage.SetMask(m_image->HasMask());
    // A lifted selection that is committed where it lies writes its own
    // pixels back, whatever an earlier selection's last drag said.
    m_copyMode = false;
    m_selectionPasted = false;
    BuildSelectionOutline();
    ShowFloatingSelection(m_originX, m_originY);
    // From here on these are the selection's top left; until now they held the press point, which
    // may have been its right or bottom corner.
    m_startX = m_originX;
    m_startY = m_originY;
}

void BitmapTools::StartAction(const wxPoint& pixel)
{
    m_startX = pixel.x;
    m_startY = pixel.y;
    m_showWork = true;
    switch (m_tool) {
    case TOOL_SELECT:
        m_selecting = true;
        m_cornerX = pixel.x;
        m_cornerY = pixel.y;
        DrawRubberBand(pixel);
        break;
    case TOOL_LINE:
        m_drawingLine = true;
        DrawLinePreview(pixel);
        break;
    case TOOL_RECTANGLE:
        m_drawingRectangle = true;
        DrawRectanglePreview(pixel);
        break;
    case TOOL_PLAIN_RECTANGLE:
        m_drawingPlainRectangle = true;
        DrawRectanglePreview(pixel);
        break;
    case TOOL_FILLED_RECTANGLE:
        m_drawingFilledRectangle = true;
        DrawRectanglePreview(pixel);
        break;
    }
    m_host.CaptureMouseOnce();
    m_host.TakeFocus();
}

void BitmapTools::HandlePencil(const BitmapToolMouse& mouse)
{
    const bool press = mouse.leftDown || mouse.rightDown;
    // Only the press records a step, so undo takes back the whole stroke and not one motion.
    if (press)
        m_host.PushUndo(_("Draw with pencil"));
    // A stroke has no gaps: the toolkit may fold several motions into one,
    // and the release point belongs to the stroke too.
    const wxPoint from = press || !m_pencilStroke ? mouse.pixel : m_pencilLast;
    const bool right = mouse.rightDown || mouse.rightHeld;
    const wxColour colour = DrawingColour(right ? m_rightColour : m_leftColour);
    if (from == mouse.pixel) {
        raster::PutPixel(*m_image, from.x, from.y, colour);
    } else {
        // The stroke's last pixel is drawn already, perhaps in a colour
        // chosen before this motion.
        const wxColour kept(m_image->GetRed(from.x, from.y), m_image->GetGreen(from.x, from.y),
                            m_image->GetBlue(from.x, from.y));
        raster::DrawLine(*m_image, from, mouse.pixel, colour);
        raster::PutPixel(*m_image, from.x, from.y, kept);
    }
    m_pencilStroke = !mouse.leftUp;
    m_pencilLast = mouse.pixel;
    // Drawing with the transparent entry can add the first mask-coloured pixel, and other colours
    // can cover the last one, so the flag is settled before the bitmap gets the image.
    UpdateMask();
    m_host.StoreImage();
    // The box spans both end points inclusively: from (3,8) to (6,5) it starts at (3,5) and
    // measures 4 by 4.
    const int left = std::min(from.x, mouse.pixel.x), top = std::min(from.y, mouse.pixel.y);
    m_host.UpdateViewRect(left, top, std::abs(from.x - mouse.pixel.x) + 1, std::abs(from.y - mouse.pixel.y) + 1);
}

void BitmapTools::AbandonAction()
{
    if (IsDrawingShape() || m_selecting) {
        m_drawingLine = m_drawingRectangle = m_drawingPlainRectangle = m_drawingFilledRectangle = false;
        m_selecting = false;
        // A selection that still floats needs the work image on view; it is composed again below.
        m_showWork = m_hasSelection;
        m_workImage = wxImage();
        m_host.ReleaseMouseIfHeld();
        if (m_hasSelection && m_image && m_image->IsOk())
            ShowFloatingSelection(m_startX, m_startY);
        else
            m_host.UpdateView();
    }
    if (m_draggingSelection) {
        m_draggingSelection = false;
        m_host.ReleaseMouseIfHeld();
        // The drag has already moved m_startX and m_startY, so the selection stays at its latest
        // place and only regains its frame.
        BuildSelectionOutline();
        if (m_image && m_image->IsOk())
            ShowFloatingSelection(m_startX, m_startY);
    }
}

// ---- Keyboard ----------------------------------------------------------------------

bool BitmapTools::Key(int keyCode)
{
    // Escape also ends whatever holds the mouse.
    if (keyCode == WXK_ESCAPE && IsActing()) {
        // During a selection drag this ends the drag alone; a second Escape then drops the
        // selection.
        AbandonAction();
        return true;
    }
    if (m_hasSelection && !m_draggingSelection) {
        if (keyCode == WXK_ESCAPE) {
            DiscardSelection();
            return true;
        }
        if (keyCode == WXK_RETURN || keyCode == WXK_NUMPAD_ENTER) {
            CommitSelection();
            return true;
        }
    }
    return false;
}

// ---- Tools and the floating selection ---------------------------------------

void BitmapTools::SetTool(int tool)
{
    // The drag must end first, because DiscardSelection does not release the mouse. Without a
    // selection a running shape continues, as its flag and not m_tool says what is drawn.
    if (m_hasSelection && tool != TOOL_SELECT) {
        AbandonAction();
        DiscardSelection();
    }
    m_tool = tool;
}

void BitmapTools::SetPaletteColour(int index, const wxColour& colour)
{
    if (index >= 0 && index < kPaletteSize)
        m_palette[index] = colour;
}

wxColour BitmapTools::DrawingColour(int index) const
{
    // There is no range check here: index must lie between 0 and kPaletteSize - 1.
    if (m_palette[index].IsOk())
        return m_palette[index];
    return m_image ? raster::MaskColourOf(*m_image) : wxColour(0, 0, 0);
}

bool BitmapTools::IsDrawingShape() const
{
    return m_drawingLine || m_drawingRectangle || m_drawingPlainRectangle || m_drawingFilledRectangle;
}

void BitmapTools::DrawShape(const wxPoint& pixel)
{
    // Starting from the untouched image each time wipes the previous preview.
    m_workImage = m_image->Copy();
    if (m_drawingLine) {
        raster::DrawLine(m_workImage, wxPoint(m_startX, m_startY), pixel, DrawingColour(m_leftColour));
        return;
    }
    const raster::RectangleMode mode = m_drawingPlainRectangle    ? raster::RectangleMode::Plain
                                       : m_drawingFilledRectangle ? raster::RectangleMode::Filled
                                                                  : raster::RectangleMode::Outline;
    raster::DrawRectangle(m_workImage, wxPoint(m_startX, m_startY), pixel, mode, DrawingColour(m_leftColour),
                          DrawingColour(m_rightColour));
}

void BitmapTools::DrawLinePreview(const wxPoint& pixel)
{
    DrawShape(pixel);
    m_host.UpdateView();
    m_host.SetModified();
}

void BitmapTools::DrawRectanglePreview(const wxPoint& pixel)
{
    DrawShape(pixel);
    m_host.UpdateView();
    m_host.SetModified();
}

void BitmapTools::DrawRubberBand(const wxPoint& pixel)
{
    m_workImage = m_image->Copy();
    raster::DrawDottedFrame(m_workImage, m_startX, m_startY, pixel.x, pixel.y);
    m_host.UpdateView();
    m_host.SetModified();
}

void BitmapTools::BuildSelectionOutline()
{
    m_outlinedSelection = raster::WithDottedFrame(m_selectionImage);
}

void BitmapTools::FillSelectionOrigin(wxImage& image) const
{
    // The hole takes the right button's colour, which is the transparent entry unless another was
    // chosen.
    raster::FillRectangle(image, wxRect(m_originX, m_originY, m_originWidth, m_originHeight),
                          DrawingColour(m_rightColour));
}

void BitmapTools::ShowFloatingSelection(int x, int y)
{
    // Needs a bound image and an up-to-date m_outlinedSelection. The hole is filled before the
    // paste; the other way round it would erase a selection that overlaps its origin.
    m_workImage = m_image->Copy();
    if (!m_copyMode)
        FillSelectionOrigin(m_workImage);
    m_workImage.Paste(m_outlinedSelection, x, y);
    m_host.UpdateView();
    m_host.SetModified();
}

void BitmapTools::CommitSelection()
{
    m_host.PushUndo(_("Move selection"));
    if (!m_copyMode)
        FillSelectionOrigin(*m_image);
    // Pastes the bare selection, not m_outlinedSelection, so the dotted frame never reaches the
    // bitmap.
    m_image->Paste(m_selectionImage, m_startX, m_startY);
    m_hasSelection = false;
    m_showWork = false;
    m_selectionPasted = false;
    m_workImage = wxImage();
    UpdateMask();
    m_host.StoreImage();
    m_host.UpdateView();
    m_host.SetModified();
}

void BitmapTools::DiscardSelection()
{
    // No undo step and no StoreImage are needed, as *m_image was never changed by the floating
    // selection.
    m_hasSelection = false;
    m_showWork = false;
    m_selectionPasted = false;
    m_workImage = wxImage();
    m_host.UpdateView();
}

void BitmapTools::Paste(const wxImage& image)
{
    if (!m_image || !m_image->IsOk() || !image.IsOk())
        return;
    // Ends a running action and frees the mouse before the state is overwritten. A selection
    // already floating is replaced without being committed.
    AbandonAction();
    m_selectionImage = raster::PrepareForPaste(image, raster::MaskColourOf(*m_image));
    m_tool = TOOL_SELECT;
    m_hasSelection = true;
    m_showWork = true;
    m_selecting = false;
    m_draggingSelection = false;
    m_originX = m_originY = 0;
    m_originWidth = m_selectionImage.GetWidth();
    m_originHeight = m_selectionImage.GetHeight();
    m_startX = m_startY = 0;
    // Keeps copy mode on through later drags; otherwise one without Shift would fill the origin
    // rectangle at the top left.
    m_selectionPasted = true;
    // Nothing was lifted: the pixels under a pasted selection stay as they
    // are, also when it is committed without being moved.
    m_copyMode = true;
    BuildSelectionOutline();
    ShowFloatingSelection(0, 0);
    // Return and Escape commit or drop the pasted pixels: the keys must come
    // here, not to the tree, where Return would open the bitmap's node.
    m_host.TakeFocus();
}

bool BitmapTools::TransformSelection(raster::Transform transform)
{
    if (!m_hasSelection)
        return false;
    if (m_draggingSelection)
        AbandonAction();
    // A quarter turn makes a 6 by 2 selection 2 by 6 at the same top left. The origin rectangle is
    // left alone, so the hole keeps the size that was lifted.
    m_selectionImage = raster::Transformed(m_selectionImage, transform);
    BuildSelectionOutline();
    ShowFloatingSelection(m_startX, m_startY);
    return true;
}
