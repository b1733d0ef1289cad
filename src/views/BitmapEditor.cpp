#include "views/BitmapEditor.h"

#include "items/BitmapItem.h"
#include "layouts/LayoutIds.h"
#include "views/BitmapRaster.h"

#include <wx/checkbox.h>
#include <wx/colordlg.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>

#include <algorithm>

namespace
{

// The palette; entry 0 stays unset and stands for the transparent colour.
const unsigned char kPaletteColours[BitmapEditor::kPaletteSize][3] = {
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

const int kSwatchY = 43;
const int kSwatchSize = 16;
const int kLeftSwatchX = 5;
const int kRightSwatchX = 20;
// Everything the views can cover lies below this line.
const int kViewsTop = 70;

}  // namespace

wxBEGIN_EVENT_TABLE(BitmapEditor, wxPanel)
    EVT_PAINT(BitmapEditor::OnPaint)
    EVT_CHAR(BitmapEditor::OnChar)
    EVT_MOUSE_EVENTS(BitmapEditor::OnMouse)
    EVT_MOUSE_CAPTURE_LOST(BitmapEditor::OnCaptureLost)
    EVT_CHECKBOX(ID_ITEM_USE_BITMAP, BitmapEditor::OnIdChanged)
    EVT_TEXT(ID_ITEM_ID_NAME, BitmapEditor::OnIdChanged)
    EVT_SPINCTRL(ID_ITEM_ID_VALUE, BitmapEditor::OnIdSpin)
wxEND_EVENT_TABLE()

BitmapEditor::BitmapEditor(wxWindow* parent, std::unique_ptr<BitmapEditorContext> context, wxWindowID id,
                           const wxPoint& pos, long style)
    : m_context(std::move(context))
{
    Create(parent, id, pos, wxSize(1000, 300), style | wxWANTS_CHARS, "panel");
    for (int i = 1; i < kPaletteSize; ++i)
        m_palette[i] = wxColour(kPaletteColours[i][0], kPaletteColours[i][1], kPaletteColours[i][2]);

    m_standardCursor = *wxSTANDARD_CURSOR;
    m_pencilCursor = wxCursor(wxCURSOR_PENCIL);
    m_crossCursor = wxCursor(wxCURSOR_CROSS);
    SetPanelCursor(m_standardCursor);

    auto* column = new wxBoxSizer(wxVERTICAL);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    column->Add(row, 0, 0, 0);
    // The stretching space keeps the area below the row free for the views.
    column->Add(10, 10, 1, wxGROW, 0);
    m_useIdCheck = new wxCheckBox(this, ID_ITEM_USE_BITMAP, _("Use ID for bitmap"));
    row->Add(m_useIdCheck, 0, wxALIGN_CENTRE_VERTICAL | wxALL, 5);
    m_idNameText = new wxTextCtrl(this, ID_ITEM_ID_NAME, "ID_BITMAP", wxDefaultPosition, wxSize(140, -1), 0);
    row->Add(m_idNameText, 0, wxALIGN_CENTRE_VERTICAL | wxALL, 5);
    m_idValueSpin = new wxSpinCtrl(this, ID_ITEM_ID_VALUE, "-1", wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS,
                                   -1, 32000, -1);
    // A GTK spin control needs more room than 70 pixels for its arrows.
    m_idValueSpin->SetInitialSize(wxSize(std::max(70, m_idValueSpin->GetBestSize().x), -1));
    row->Add(m_idValueSpin, 0, wxALIGN_CENTRE_VERTICAL | wxALL, 5);
    SetSizer(column);
    SetAutoLayout(true);
    Layout();
    // The toolkit's controls may be taller than the row was drawn for: the
    // separator then goes just below them, still above the swatches.
    for (wxWindow* control : {static_cast<wxWindow*>(m_useIdCheck), static_cast<wxWindow*>(m_idNameText),
                              static_cast<wxWindow*>(m_idValueSpin)})
        m_separatorY = std::max(m_separatorY, std::min(control->GetRect().GetBottom() + 2, kSwatchY - 2));

    UpdateIdControls();
    m_updatingControls = false;
    // Bound after the panel's own handler, so run before it: the panel
    // would pass the focus TakeFocus gives it on to the identifier row, and
    // the keys that end an action (Escape, Return) would go there instead.
    Bind(wxEVT_SET_FOCUS, [](wxFocusEvent&) {});
}

BitmapEditor::~BitmapEditor()
{
    // A window must not go with the mouse captured.
    ReleaseMouseIfHeld();
}

// ---- Binding -----------------------------------------------------------------

void BitmapEditor::SetBitmapItem(BitmapItem* bitmap)
{
    // Another bitmap starts with a clean editor: a floating selection lifted
    // from the previous one, committed here, would cut a hole of the right
    // colour into this one and paste pixels that are not its own.
    if (bitmap != m_bitmapItem)
        ClearBitmap();
    // Binding only shows the bitmap: the editor works on a copy that gets
    // the panel's mask colour, and the item sees its pixels again only when
    // the user changes them.
    m_binding = true;
    // The previous image is not touched again: its item may be gone.
    m_ownImage = bitmap ? bitmap->GetImage().Copy() : wxImage();
    m_image = bitmap ? &m_ownImage : nullptr;
    // Shapes in progress were drawn over the previous pixels.
    AbandonAction();
    m_updatingControls = true;
    m_bitmapItem = nullptr;
    m_useIdCheck->SetValue(bitmap ? bitmap->GetUseId() : false);
    m_idValueSpin->SetValue(bitmap ? bitmap->GetIdValue() : -1);
    m_idNameText->ChangeValue(bitmap ? bitmap->GetIdName() : wxString("ID_BITMAP"));
    m_bitmapItem = bitmap;
    UpdateIdControls();
    m_updatingControls = false;

    if (m_image && m_image->IsOk())
        PrepareImage();
    if (m_hasSelection && m_image && m_image->IsOk())
        ShowFloatingSelection(m_startX, m_startY);
    else {
        m_hasSelection = false;
        m_showWork = false;
        UpdateView();
    }
    m_binding = false;
    Refresh();
}

void BitmapEditor::ClearBitmap()
{
    AbandonAction();
    if (m_pickingColour) {
        ReleaseMouseIfHeld();
        EndColourPick();
    }
    m_startX = m_startY = -1;
    m_image = nullptr;
    m_ownImage = wxImage();
    m_showWork = false;
    m_hasSelection = false;
    m_selectionPasted = false;
    m_workImage = wxImage();
    // Undo or delete may free the item next: nothing may reach it any more.
    m_bitmapItem = nullptr;
    UpdateIdControls();
    m_viewBitmap = wxNullBitmap;
    m_zoomBitmap = wxNullBitmap;
    SetPanelCursor(m_standardCursor);
    Refresh();
}

void BitmapEditor::SetImage(const wxImage& image)
{
    if (!m_image || !image.IsOk())
        return;
    // A shape or rubber band in progress belongs to the old pixels.
    AbandonAction();
    *m_image = image;
    PrepareImage();
    StoreImage();
    if (m_hasSelection)
        ShowFloatingSelection(m_startX, m_startY);
    else
        UpdateView();
    SetModified();
    Refresh();
}

void BitmapEditor::PrepareImage()
{
    // The bitmap's record holds no alpha channel: a PNG's transparency
    // becomes the mask.
    if (m_image->HasAlpha())
        *m_image = raster::WithoutAlpha(*m_image);
    raster::AdoptMaskColour(*m_image, GetBackgroundColour());
    UpdateMask();
}

void BitmapEditor::UpdateMask()
{
    if (m_image)
        raster::UpdateMaskFlag(*m_image);
}

void BitmapEditor::StoreImage()
{
    // A copy: the editor's own image keeps changing while a stroke goes on.
    if (m_bitmapItem && m_image && m_image->IsOk())
        m_bitmapItem->SetImage(m_image->Copy());
}

// ---- Identifier controls ---------------------------------------------------------

void BitmapEditor::UpdateIdControls()
{
    const bool bound = m_bitmapItem != nullptr;
    m_useIdCheck->Enable(bound);
    m_idNameText->Enable(bound && m_useIdCheck->GetValue());
    m_idValueSpin->Enable(bound && m_useIdCheck->GetValue());
}

void BitmapEditor::OnIdChanged(wxCommandEvent&)
{
    if (m_updatingControls)
        return;
    if (m_bitmapItem) {
        m_bitmapItem->SetUseId(m_useIdCheck->GetValue());
        m_bitmapItem->SetIdValue(m_idValueSpin->GetValue());
        m_bitmapItem->SetIdName(m_idNameText->GetValue());
        // The edit records no undo step, but a later close must still ask
        // to save it.
        SetModified();
    }
    UpdateIdControls();
}

void BitmapEditor::OnIdSpin(wxSpinEvent&)
{
    wxCommandEvent none;
    OnIdChanged(none);
}

// ---- Painting --------------------------------------------------------------------

void BitmapEditor::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    DrawPalette(dc);
    dc.SetPen(*wxGREY_PEN);
    dc.DrawLine(4, m_separatorY, GetClientSize().x - 8, m_separatorY);

    dc.SetPen(wxPen(*wxBLUE, 1));
    // Four lines that cross just outside the corners of each view.
    auto frame = [&dc](const wxBitmap& bitmap, const wxPoint& origin) {
        if (!bitmap.IsOk())
            return;
        const int w = bitmap.GetWidth(), h = bitmap.GetHeight();
        const int x = origin.x, y = origin.y;
        dc.DrawLine(x - 5, y - 1, x + w + 5, y - 1);
        dc.DrawLine(x - 5, y + h, x + w + 5, y + h);
        dc.DrawLine(x - 1, y - 5, x - 1, y + h + 5);
        dc.DrawLine(x + w, y - 5, x + w, y + h + 5);
    };
    frame(m_viewBitmap, ViewOrigin());
    if (m_viewBitmap.IsOk())
        dc.DrawBitmap(m_viewBitmap, ViewOrigin(), true);
    frame(m_zoomBitmap, ZoomOrigin());
    if (m_zoomBitmap.IsOk())
        dc.DrawBitmap(m_zoomBitmap, ZoomOrigin(), false);
}

void BitmapEditor::DrawSwatch(wxDC& dc, int x, int index)
{
    if (m_palette[index].IsOk()) {
        dc.SetBrush(wxBrush(m_palette[index]));
        dc.DrawRectangle(x, kSwatchY, kSwatchSize, kSwatchSize);
        return;
    }
    // The transparent entry: a white swatch crossed out.
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.DrawRectangle(x, kSwatchY, kSwatchSize, kSwatchSize);
    dc.DrawLine(x, kSwatchY, x + 15, kSwatchY + 15);
    dc.DrawLine(x + 15, kSwatchY, x, kSwatchY + 15);
}

void BitmapEditor::DrawPalette(wxDC& dc)
{
    dc.SetPen(*wxBLACK_PEN);
    DrawSwatch(dc, kLeftSwatchX, m_leftColour);
    DrawSwatch(dc, kRightSwatchX, m_rightColour);
    for (int i = 0; i < kPaletteSize; ++i)
        DrawSwatch(dc, SwatchPosition(i).x, i);
}

void BitmapEditor::RefreshPalette()
{
    RefreshRect(wxRect(0, kSwatchY - 2, SwatchPosition(kPaletteSize - 1).x + kSwatchSize + 4, kSwatchSize + 4));
}

void BitmapEditor::RefreshViews()
{
    const wxSize client = GetClientSize();
    RefreshRect(wxRect(0, kViewsTop, client.x, std::max(0, client.y - kViewsTop)));
}

const wxImage& BitmapEditor::GetShownImage() const
{
    static const wxImage none;
    if (m_showWork)
        return m_workImage;
    return m_image ? *m_image : none;
}

void BitmapEditor::UpdateView()
{
    const wxImage& source = GetShownImage();
    if (!m_image || !source.IsOk()) {
        m_viewBitmap = wxNullBitmap;
        m_zoomBitmap = wxNullBitmap;
        RefreshViews();
        return;
    }
    m_viewBitmap = wxBitmap(source);
    if (m_image->GetWidth() <= kMaxZoomedSize && m_image->GetHeight() <= kMaxZoomedSize) {
        wxImage zoomed = source.Scale(source.GetWidth() * kZoom, source.GetHeight() * kZoom, wxIMAGE_QUALITY_NEAREST);
        zoomed.SetMask(false);
        m_zoomBitmap = wxBitmap(zoomed);
    } else
        m_zoomBitmap = wxNullBitmap;
    RefreshViews();
}

void BitmapEditor::UpdateViewRect(int x, int y, int width, int height)
{
    const wxImage& source = GetShownImage();
    if (!m_image || !source.IsOk() || !m_zoomBitmap.IsOk() || m_showWork) {
        UpdateView();
        SetModified();
        return;
    }
    // Only the changed block of the magnified view is scaled again.
    m_viewBitmap = wxBitmap(source);
    wxImage block = source.GetSubImage(wxRect(x, y, width, height));
    block.SetMask(false);
    wxBitmap zoomedBlock(block.Scale(width * kZoom, height * kZoom, wxIMAGE_QUALITY_NEAREST));
    {
        wxMemoryDC dc(m_zoomBitmap);
        dc.DrawBitmap(zoomedBlock, x * kZoom, y * kZoom, false);
    }
    RefreshRect(wxRect(ViewOrigin().x + x, ViewOrigin().y + y, width, height));
    RefreshRect(wxRect(ZoomOrigin().x + x * kZoom, ZoomOrigin().y + y * kZoom, width * kZoom, height * kZoom));
    SetModified();
}

// ---- Geometry ----------------------------------------------------------------------

wxPoint BitmapEditor::PixelAt(const wxPoint& point)
{
    return wxPoint((point.x - ZoomOrigin().x) / kZoom, (point.y - ZoomOrigin().y) / kZoom);
}

bool BitmapEditor::InView(const wxPoint& point) const
{
    if (!m_image || !m_image->IsOk())
        return false;
    const wxPoint origin = ZoomOrigin();
    return point.x > origin.x && point.x < origin.x + kZoom * m_image->GetWidth() && point.y > origin.y &&
           point.y < origin.y + kZoom * m_image->GetHeight();
}

// ---- Mouse -------------------------------------------------------------------------

void BitmapEditor::OnMouse(wxMouseEvent& event)
{
    if (m_pickingColour && (event.LeftDown() || event.RightDown())) {
        FinishColourPick(event);
        return;
    }
    if (!m_image || !m_image->IsOk())
        return;

    const wxPoint point = event.GetPosition();
    const wxPoint pixel = PixelAt(point);
    const bool inView = InView(point);
    if (m_pickingColour)
        SetPanelCursor(m_crossCursor);
    else if (inView && m_tool == TOOL_PENCIL)
        SetPanelCursor(m_pencilCursor);
    else if (inView && (m_tool == TOOL_LINE || m_tool == TOOL_RECTANGLE || m_tool == TOOL_PLAIN_RECTANGLE ||
                        m_tool == TOOL_FILLED_RECTANGLE || (m_tool == TOOL_SELECT && !m_hasSelection)))
        SetPanelCursor(m_crossCursor);
    else
        SetPanelCursor(m_standardCursor);

    if (HandlePaletteClick(event))
        return;
    if (event.LeftDClick() && m_hasSelection) {
        m_draggingSelection = false;
        ReleaseMouseIfHeld();
        CommitSelection();
        event.Skip();
        return;
    }
    if (m_draggingSelection) {
        HandleSelectionDrag(event, pixel);
        return;
    }
    if (event.LeftDown() && m_hasSelection) {
        HandleSelectionPress(pixel, inView);
        return;
    }
    if (IsDrawingShape()) {
        HandleShape(event, pixel, inView);
        return;
    }
    if (m_selecting) {
        HandleRubberBand(event, pixel, inView);
        return;
    }
    if (event.LeftDown() && inView &&
        (m_tool == TOOL_SELECT || m_tool == TOOL_LINE || m_tool == TOOL_RECTANGLE ||
         m_tool == TOOL_PLAIN_RECTANGLE || m_tool == TOOL_FILLED_RECTANGLE)) {
        StartAction(pixel);
        return;
    }
    const bool buttonHeld = event.LeftIsDown() || event.RightIsDown() || event.LeftDown() || event.RightDown();
    if (m_tool == TOOL_PENCIL && buttonHeld && inView) {
        HandlePencil(event, pixel);
        return;
    }
    event.Skip();
}

bool BitmapEditor::HandlePaletteClick(wxMouseEvent& event)
{
    if (!event.LeftDown() && !event.RightDown() && !event.LeftDClick())
        return false;
    const wxPoint point = event.GetPosition();
    const int first = SwatchPosition(0).x;
    if (point.y <= kSwatchY || point.y > kSwatchY + 14 || point.x <= first ||
        point.x > SwatchPosition(kPaletteSize - 1).x + 14)
        return false;
    const int index = (point.x - first) / 15;
    if (event.RightDown())
        m_rightColour = index;
    else
        m_leftColour = index;
    RefreshPalette();
    if (event.LeftDClick())
        ChooseColour();
    return true;
}

void BitmapEditor::HandleSelectionPress(const wxPoint& pixel, bool inView)
{
    if (!inView) {
        DiscardSelection();
        SetModified();
        return;
    }
    // The grab area reaches one pixel past the right and bottom edges.
    if (pixel.x >= m_startX && pixel.x <= m_startX + m_selectionImage.GetWidth() && pixel.y >= m_startY &&
        pixel.y <= m_startY + m_selectionImage.GetHeight()) {
        m_draggingSelection = true;
        m_grabX = pixel.x - m_startX;
        m_grabY = pixel.y - m_startY;
        // The selection moves without its dotted frame.
        m_outlinedSelection = m_selectionImage;
        CaptureMouseOnce();
        TakeFocus();
        return;
    }
    CommitSelection();
}

void BitmapEditor::HandleSelectionDrag(wxMouseEvent& event, const wxPoint& pixel)
{
    m_startX = pixel.x - m_grabX;
    m_startY = pixel.y - m_grabY;
    m_copyMode = event.ShiftDown() || m_selectionPasted;
    if (event.LeftUp()) {
        m_draggingSelection = false;
        ReleaseMouseIfHeld();
        BuildSelectionOutline();
    }
    ShowFloatingSelection(m_startX, m_startY);
}

void BitmapEditor::HandleShape(wxMouseEvent& event, const wxPoint& pixel, bool inView)
{
    if (event.LeftUp()) {
        wxString description = m_drawingLine              ? _("Draw line")
                               : m_drawingRectangle       ? _("Draw rectangle")
                               : m_drawingPlainRectangle  ? _("Draw plain rectangle")
                                                          : _("Draw filled rectangle");
        ReleaseMouseIfHeld();
        m_drawingLine = m_drawingRectangle = m_drawingPlainRectangle = m_drawingFilledRectangle = false;
        m_showWork = false;
        // The bitmap's pixels have not changed since the press: the step
        // taken now holds what the press saw, and a shape that capture loss
        // or Escape drops leaves no empty step behind.
        PushUndo(description);
        *m_image = m_workImage;
        m_workImage = wxImage();
        UpdateMask();
        StoreImage();
        UpdateView();
        SetModified();
        return;
    }
    if (!inView)
        return;
    if (m_drawingLine)
        DrawLinePreview(pixel);
    else
        DrawRectanglePreview(pixel);
}

void BitmapEditor::HandleRubberBand(wxMouseEvent& event, const wxPoint& pixel, bool inView)
{
    if (!event.LeftUp()) {
        if (inView) {
            m_cornerX = pixel.x;
            m_cornerY = pixel.y;
            DrawRubberBand(pixel);
        }
        return;
    }
    ReleaseMouseIfHeld();
    m_selecting = false;
    m_showWork = true;
    m_hasSelection = true;
    m_originX = std::min(m_startX, m_cornerX);
    m_originY = std::min(m_startY, m_cornerY);
    m_originWidth = std::max(m_startX, m_cornerX) - m_originX + 1;
    m_originHeight = std::max(m_startY, m_cornerY) - m_originY + 1;
    m_selectionImage = m_image->GetSubImage(wxRect(m_originX, m_originY, m_originWidth, m_originHeight));
    // The toolkit keeps the mask colour of a sub-image only when the mask is
    // on; the selection must carry it either way.
    m_selectionImage.SetMaskColour(m_image->GetMaskRed(), m_image->GetMaskGreen(), m_image->GetMaskBlue());
    m_selectionImage.SetMask(m_image->HasMask());
    // A lifted selection that is committed where it lies writes its own
    // pixels back, whatever an earlier selection's last drag said.
    m_copyMode = false;
    m_selectionPasted = false;
    BuildSelectionOutline();
    ShowFloatingSelection(m_originX, m_originY);
    m_startX = m_originX;
    m_startY = m_originY;
}

void BitmapEditor::StartAction(const wxPoint& pixel)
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
    CaptureMouseOnce();
    TakeFocus();
}

void BitmapEditor::HandlePencil(wxMouseEvent& event, const wxPoint& pixel)
{
    if (event.LeftDown() || event.RightDown())
        PushUndo(_("Draw with pencil"));
    const bool right = event.RightDown() || event.RightIsDown();
    raster::PutPixel(*m_image, pixel.x, pixel.y, DrawingColour(right ? m_rightColour : m_leftColour));
    UpdateMask();
    StoreImage();
    UpdateViewRect(pixel.x, pixel.y, 1, 1);
}

void BitmapEditor::OnCaptureLost(wxMouseCaptureLostEvent&)
{
    // The capture is gone already: nothing to release.
    m_capturing = false;
    if (m_pickingColour)
        EndColourPick();
    AbandonAction();
}

void BitmapEditor::AbandonAction()
{
    if (IsDrawingShape() || m_selecting) {
        m_drawingLine = m_drawingRectangle = m_drawingPlainRectangle = m_drawingFilledRectangle = false;
        m_selecting = false;
        m_showWork = m_hasSelection;
        m_workImage = wxImage();
        ReleaseMouseIfHeld();
        if (m_hasSelection && m_image && m_image->IsOk())
            ShowFloatingSelection(m_startX, m_startY);
        else
            UpdateView();
    }
    if (m_draggingSelection) {
        m_draggingSelection = false;
        ReleaseMouseIfHeld();
        BuildSelectionOutline();
        if (m_image && m_image->IsOk())
            ShowFloatingSelection(m_startX, m_startY);
    }
}

// ---- Keyboard ----------------------------------------------------------------------

void BitmapEditor::OnChar(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    if (m_pickingColour && key == WXK_ESCAPE) {
        ReleaseMouseIfHeld();
        EndColourPick();
        return;
    }
    // Escape also ends whatever holds the mouse.
    if (key == WXK_ESCAPE && (IsDrawingShape() || m_selecting || m_draggingSelection)) {
        AbandonAction();
        return;
    }
    if (m_hasSelection && !m_draggingSelection) {
        if (key == WXK_ESCAPE) {
            DiscardSelection();
            return;
        }
        if (key == WXK_RETURN || key == WXK_NUMPAD_ENTER) {
            CommitSelection();
            return;
        }
    }
    event.Skip();
}

// ---- Tools and the floating selection ---------------------------------------

void BitmapEditor::SetTool(int tool)
{
    if (m_hasSelection && tool != TOOL_SELECT) {
        AbandonAction();
        DiscardSelection();
    }
    m_tool = tool;
}

wxColour BitmapEditor::DrawingColour(int index) const
{
    if (m_palette[index].IsOk())
        return m_palette[index];
    return m_image ? raster::MaskColourOf(*m_image) : wxColour(0, 0, 0);
}

bool BitmapEditor::IsDrawingShape() const
{
    return m_drawingLine || m_drawingRectangle || m_drawingPlainRectangle || m_drawingFilledRectangle;
}

void BitmapEditor::DrawLinePreview(const wxPoint& pixel)
{
    m_workImage = m_image->Copy();
    raster::DrawLine(m_workImage, wxPoint(m_startX, m_startY), pixel, DrawingColour(m_leftColour));
    UpdateView();
    SetModified();
}

void BitmapEditor::DrawRectanglePreview(const wxPoint& pixel)
{
    m_workImage = m_image->Copy();
    const raster::RectangleMode mode = m_drawingPlainRectangle    ? raster::RectangleMode::Plain
                                       : m_drawingFilledRectangle ? raster::RectangleMode::Filled
                                                                  : raster::RectangleMode::Outline;
    raster::DrawRectangle(m_workImage, wxPoint(m_startX, m_startY), pixel, mode, DrawingColour(m_leftColour),
                          DrawingColour(m_rightColour));
    UpdateView();
    SetModified();
}

void BitmapEditor::DrawRubberBand(const wxPoint& pixel)
{
    m_workImage = m_image->Copy();
    raster::DrawDottedFrame(m_workImage, m_startX, m_startY, pixel.x, pixel.y);
    UpdateView();
    SetModified();
}

void BitmapEditor::BuildSelectionOutline()
{
    m_outlinedSelection = raster::WithDottedFrame(m_selectionImage);
}

void BitmapEditor::FillSelectionOrigin(wxImage& image) const
{
    raster::FillRectangle(image, wxRect(m_originX, m_originY, m_originWidth, m_originHeight),
                          DrawingColour(m_rightColour));
}

void BitmapEditor::ShowFloatingSelection(int x, int y)
{
    m_workImage = m_image->Copy();
    if (!m_copyMode)
        FillSelectionOrigin(m_workImage);
    m_workImage.Paste(m_outlinedSelection, x, y);
    UpdateView();
    SetModified();
}

void BitmapEditor::CommitSelection()
{
    PushUndo(_("Move selection"));
    if (!m_copyMode)
        FillSelectionOrigin(*m_image);
    m_image->Paste(m_selectionImage, m_startX, m_startY);
    m_hasSelection = false;
    m_showWork = false;
    m_selectionPasted = false;
    m_workImage = wxImage();
    UpdateMask();
    StoreImage();
    UpdateView();
    SetModified();
}

void BitmapEditor::DiscardSelection()
{
    m_hasSelection = false;
    m_showWork = false;
    m_selectionPasted = false;
    m_workImage = wxImage();
    UpdateView();
}

void BitmapEditor::PasteImage(const wxImage& image)
{
    if (!m_image || !m_image->IsOk() || !image.IsOk())
        return;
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
    m_selectionPasted = true;
    // Nothing was lifted: the pixels under a pasted selection stay as they
    // are, also when it is committed without being moved.
    m_copyMode = true;
    BuildSelectionOutline();
    ShowFloatingSelection(0, 0);
    // Return and Escape commit or drop the pasted pixels: the keys must come
    // here, not to the tree, where Return would open the bitmap's node.
    TakeFocus();
}

// ---- Colours -----------------------------------------------------------------------

void BitmapEditor::ChooseColour()
{
    wxColourData data;
    data.SetChooseFull(true);
    for (int i = 0; i < 16; ++i)
        data.SetCustomColour(i, wxColour(16 * i, 16 * i, 16 * i));
    if (!m_context->AskColour(this, data))
        return;
    m_palette[m_leftColour] = data.GetColour();
    RefreshPalette();
}

void BitmapEditor::StartColourPick()
{
    AbandonAction();
    m_pickingColour = true;
    SetPanelCursor(m_crossCursor);
    CaptureMouseOnce();
    // Escape must reach the editor, not the tree the command came from.
    TakeFocus();
}

void BitmapEditor::FinishColourPick(wxMouseEvent& event)
{
    ReleaseMouseIfHeld();
    const wxColour colour = m_context->ScreenColourAt(ClientToScreen(event.GetPosition()));
    EndColourPick();
    m_palette[event.LeftDown() ? m_leftColour : m_rightColour] = colour;
    RefreshPalette();
}

void BitmapEditor::EndColourPick()
{
    m_pickingColour = false;
    SetPanelCursor(m_standardCursor);
}

// ---- Transforms --------------------------------------------------------------------

void BitmapEditor::ApplyTransform(int transform)
{
    const auto kind = static_cast<raster::Transform>(transform);
    if (m_hasSelection) {
        if (m_draggingSelection)
            AbandonAction();
        m_selectionImage = raster::Transformed(m_selectionImage, kind);
        BuildSelectionOutline();
        ShowFloatingSelection(m_startX, m_startY);
    } else if (m_image && m_image->IsOk()) {
        AbandonAction();
        SetImage(raster::Transformed(*m_image, kind));
    }
}

void BitmapEditor::MirrorHorizontally()
{
    ApplyTransform(static_cast<int>(raster::Transform::MirrorHorizontally));
}

void BitmapEditor::MirrorVertically()
{
    ApplyTransform(static_cast<int>(raster::Transform::MirrorVertically));
}

void BitmapEditor::RotateClockwise()
{
    ApplyTransform(static_cast<int>(raster::Transform::RotateClockwise));
}

void BitmapEditor::RotateCounterClockwise()
{
    ApplyTransform(static_cast<int>(raster::Transform::RotateCounterClockwise));
}

// ---- Capture, cursor and context ---------------------------------------------------

void BitmapEditor::CaptureMouseOnce()
{
    if (!HasCapture())
        CaptureMouse();
    m_capturing = true;
}

void BitmapEditor::ReleaseMouseIfHeld()
{
    if (HasCapture())
        ReleaseMouse();
    m_capturing = false;
}

void BitmapEditor::TakeFocus()
{
    // The identifier row makes the panel pass its focus on to a child:
    // while an action goes on, the panel itself takes it.
    SetCanFocus(true);
    SetFocusIgnoringChildren();
}

void BitmapEditor::SetPanelCursor(const wxCursor& cursor)
{
    if (m_currentCursor == &cursor)
        return;
    m_currentCursor = &cursor;
    SetCursor(cursor);
}

void BitmapEditor::PushUndo(const wxString& description)
{
    if (m_bitmapItem)
        m_context->PushBitmapUndo(m_bitmapItem, description);
}

void BitmapEditor::SetModified()
{
    // Showing another bitmap (with a floating selection over it) changes
    // nothing in the document.
    if (m_binding)
        return;
    m_context->SetModified();
}
