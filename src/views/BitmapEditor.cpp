#include "views/BitmapEditor.h"

#include "items/BitmapItem.h"
#include "layouts/LayoutIds.h"
#include "model/CodeNames.h"
#include "views/BitmapRaster.h"

#include <wx/checkbox.h>
#include <wx/colordlg.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>

#include <algorithm>

namespace
{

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
    EVT_TEXT_ENTER(ID_ITEM_ID_NAME, BitmapEditor::OnIdNameEnter)
    EVT_SPINCTRL(ID_ITEM_ID_VALUE, BitmapEditor::OnIdSpin)
wxEND_EVENT_TABLE()

BitmapEditor::BitmapEditor(wxWindow* parent, std::unique_ptr<BitmapEditorContext> context, wxWindowID id,
                           const wxPoint& pos, long style)
    : m_context(std::move(context))
{
    Create(parent, id, pos, wxSize(1000, 300), style | wxWANTS_CHARS, "panel");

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
    m_idNameText = new wxTextCtrl(this, ID_ITEM_ID_NAME, "ID_BITMAP", wxDefaultPosition, wxSize(140, -1),
                                  wxTE_PROCESS_ENTER);
    // Focus events stay with their window.
    m_idNameText->Bind(wxEVT_KILL_FOCUS, &BitmapEditor::OnIdNameFocusLost, this);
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
    DropRefusedName();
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
    m_tools.Bind(m_image);
    // Shapes in progress were drawn over the previous pixels.
    m_tools.AbandonAction();
    m_updatingControls = true;
    m_bitmapItem = nullptr;
    m_useIdCheck->SetValue(bitmap ? bitmap->GetUseId() : false);
    m_idValueSpin->SetValue(bitmap ? bitmap->GetIdValue() : -1);
    m_idNameText->ChangeValue(bitmap ? bitmap->GetIdName() : wxString("ID_BITMAP"));
    m_idNameBefore = m_idNameText->GetValue();
    m_bitmapItem = bitmap;
    UpdateIdControls();
    m_updatingControls = false;

    if (m_image && m_image->IsOk())
        PrepareImage();
    m_tools.ShowBound();
    m_binding = false;
    Refresh();
}

void BitmapEditor::ClearBitmap()
{
    m_tools.AbandonAction();
    if (m_pickingColour) {
        ReleaseMouseIfHeld();
        EndColourPick();
    }
    m_tools.Clear();
    m_image = nullptr;
    m_ownImage = wxImage();
    DropRefusedName();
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
    m_tools.AbandonAction();
    *m_image = image;
    PrepareImage();
    StoreImage();
    m_tools.ShowReplaced();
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

wxString BitmapEditor::IdentifierProblem() const
{
    if (!m_bitmapItem || !m_useIdCheck->GetValue())
        return wxString();
    // The check the property dialogs make, over the whole document.
    const wxString name = m_idNameText->GetValue();
    const int value = m_idValueSpin->GetValue();
    const ResourceDocument* document = m_context->Document();
    const NameProblem problem =
        document ? CheckNewName(*document, CodeNameKind::BitmapId, name, value, m_bitmapItem)
                 : CheckNewName(*m_bitmapItem->GetRoot(), CodeNameKind::BitmapId, name, value, m_bitmapItem);
    return problem.message;
}

void BitmapEditor::ShowIdRefusal(const wxString& message)
{
    wxMessageBox(message, _("Panelsmith message"), wxOK | wxICON_EXCLAMATION, this);
}

void BitmapEditor::FinishIdName(bool showNow)
{
    if (!m_bitmapItem)
        return;
    if (!m_idNameRefused) {
        m_idNameBefore = m_bitmapItem->GetIdName();
        return;
    }
    const wxString message = IdentifierProblem();
    // Taken back whatever comes of the message: the field shows what the
    // item holds.
    m_idNameRefused = false;
    m_updatingControls = true;
    m_idNameText->ChangeValue(m_idNameBefore);
    m_updatingControls = false;
    m_bitmapItem->SetIdName(m_idNameBefore);
    if (message.empty())
        return;
    if (showNow) {
        ShowIdRefusal(message);
        m_idNameText->SetFocus();
    } else {
        // A modal box while GTK moves the focus would take it from where the
        // user put it.
        CallAfter([this, message] { ShowIdRefusal(message); });
    }
}

void BitmapEditor::DropRefusedName()
{
    if (!m_bitmapItem || !m_idNameRefused) {
        m_idNameRefused = false;
        return;
    }
    const wxString message = IdentifierProblem();
    m_idNameRefused = false;
    m_bitmapItem->SetIdName(m_idNameBefore);
    if (!message.empty())
        CallAfter([this, message] { ShowIdRefusal(message); });
}

void BitmapEditor::OnIdNameEnter(wxCommandEvent&)
{
    FinishIdName(true);
}

void BitmapEditor::OnIdNameFocusLost(wxFocusEvent& event)
{
    event.Skip();
    FinishIdName(false);
}

void BitmapEditor::OnIdChanged(wxCommandEvent& event)
{
    if (m_updatingControls)
        return;
    if (m_bitmapItem) {
        const wxString problem = IdentifierProblem();
        const bool typing = event.GetEventType() == wxEVT_TEXT;
        if (typing)
            m_idNameRefused = !problem.empty();
        if (!problem.empty()) {
            // A name is judged when its typing ends (Return, or the focus
            // leaving the field): on its way it may pass a taken one.
            if (typing)
                return;
            // The switch or the value is taken back at once, with a name
            // still being typed.
            m_updatingControls = true;
            m_useIdCheck->SetValue(m_bitmapItem->GetUseId());
            m_idValueSpin->SetValue(m_bitmapItem->GetIdValue());
            if (m_idNameRefused)
                m_idNameText->ChangeValue(m_idNameBefore);
            m_updatingControls = false;
            if (m_idNameRefused)
                m_bitmapItem->SetIdName(m_idNameBefore);
            m_idNameRefused = false;
            UpdateIdControls();
            ShowIdRefusal(problem);
            return;
        }
        m_bitmapItem->SetUseId(m_useIdCheck->GetValue());
        m_bitmapItem->SetIdValue(m_idValueSpin->GetValue());
        m_bitmapItem->SetIdName(m_idNameText->GetValue());
        // The name in the field is the item's again.
        m_idNameRefused = false;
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
    const wxColour colour = m_tools.GetPaletteColour(index);
    if (colour.IsOk()) {
        dc.SetBrush(wxBrush(colour));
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
    DrawSwatch(dc, kLeftSwatchX, m_tools.GetLeftColourIndex());
    DrawSwatch(dc, kRightSwatchX, m_tools.GetRightColourIndex());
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
    if (!m_image || !source.IsOk() || !m_zoomBitmap.IsOk() || m_tools.ShowsWork()) {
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
    const bool inView = InView(point);
    const int tool = m_tools.GetTool();
    if (m_pickingColour)
        SetPanelCursor(m_crossCursor);
    else if (inView && tool == TOOL_PENCIL)
        SetPanelCursor(m_pencilCursor);
    else if (inView && (tool == TOOL_LINE || tool == TOOL_RECTANGLE || tool == TOOL_PLAIN_RECTANGLE ||
                        tool == TOOL_FILLED_RECTANGLE || (tool == TOOL_SELECT && !m_tools.HasSelection())))
        SetPanelCursor(m_crossCursor);
    else
        SetPanelCursor(m_standardCursor);

    if (HandlePaletteClick(event))
        return;
    BitmapToolMouse mouse;
    mouse.pixel = PixelAt(point);
    mouse.inView = inView;
    mouse.leftDown = event.LeftDown();
    mouse.rightDown = event.RightDown();
    mouse.leftUp = event.LeftUp();
    mouse.leftDClick = event.LeftDClick();
    mouse.leftHeld = event.LeftIsDown();
    mouse.rightHeld = event.RightIsDown();
    mouse.shift = event.ShiftDown();
    if (!m_tools.Mouse(mouse))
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
        m_tools.SetRightColourIndex(index);
    else
        m_tools.SetLeftColourIndex(index);
    RefreshPalette();
    if (event.LeftDClick())
        ChooseColour();
    return true;
}

void BitmapEditor::OnCaptureLost(wxMouseCaptureLostEvent&)
{
    // The capture is gone already: nothing to release.
    m_capturing = false;
    if (m_pickingColour)
        EndColourPick();
    m_tools.AbandonAction();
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
    if (!m_tools.Key(key))
        event.Skip();
}

// ---- Tools and the floating selection ---------------------------------------

void BitmapEditor::SetTool(int tool)
{
    m_tools.SetTool(tool);
}

void BitmapEditor::PasteImage(const wxImage& image)
{
    m_tools.Paste(image);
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
    m_tools.SetPaletteColour(m_tools.GetLeftColourIndex(), data.GetColour());
    RefreshPalette();
}

void BitmapEditor::StartColourPick()
{
    m_tools.AbandonAction();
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
    m_tools.SetPaletteColour(event.LeftDown() ? m_tools.GetLeftColourIndex() : m_tools.GetRightColourIndex(),
                             colour);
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
    if (m_tools.TransformSelection(kind))
        return;
    if (m_image && m_image->IsOk()) {
        m_tools.AbandonAction();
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
