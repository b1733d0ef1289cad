// The pixel editor of a bitmap list's bitmaps: a row of identifier controls,
// the colour swatches and palette, and the bitmap at its true size beside a
// six-times magnified view in which the drawing tools work.
//
// The editor works on a copy of the bound BitmapItem's image, prepared for
// the view (the panel's background as mask colour, no alpha channel), and
// writes it into the item after each change the user makes; binding alone
// leaves the item as it was. The identifier fields go straight into the
// item, as long as the document can hold what they say: a name that stands
// for another value elsewhere is refused as the property dialogs refuse it
// (the name when its typing ends, the value and the switch at once). The tools, their state and the floating selection live in
// BitmapTools, the pixel work in BitmapRaster; this panel routes the mouse
// and the keys to the tools, does what they ask of it, and draws into
// backing bitmaps that only the paint handler puts on the screen.
//
// Whoever shows the editor binds a bitmap with SetBitmapItem and unbinds it
// with ClearBitmap before the item can go away (undo, delete, cut, another
// node shown).
#pragma once

#include "views/BitmapEditorContext.h"
#include "views/BitmapTools.h"

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/cursor.h>
#include <wx/image.h>
#include <wx/panel.h>

#include <memory>

class BitmapItem;
class wxCheckBox;
class wxSpinCtrl;
class wxSpinEvent;
class wxTextCtrl;

class BitmapEditor : public wxPanel, private BitmapToolsHost
{
public:
    enum Tool
    {
        TOOL_PENCIL = BitmapTools::TOOL_PENCIL,
        TOOL_SELECT = BitmapTools::TOOL_SELECT,
        TOOL_LINE = BitmapTools::TOOL_LINE,
        TOOL_RECTANGLE = BitmapTools::TOOL_RECTANGLE,
        TOOL_PLAIN_RECTANGLE = BitmapTools::TOOL_PLAIN_RECTANGLE,
        TOOL_FILLED_RECTANGLE = BitmapTools::TOOL_FILLED_RECTANGLE,
    };
    static const int kPaletteSize = BitmapTools::kPaletteSize;
    // The fixed geometry of the pane, in client pixels.
    static const int kZoom = 6;
    static const int kMaxZoomedSize = 64;
    static wxPoint ViewOrigin() { return wxPoint(20, 78); }
    static wxPoint ZoomOrigin() { return wxPoint(120, 78); }
    static wxPoint SwatchPosition(int index) { return wxPoint(50 + 15 * index, 43); }

    // The editor is made with the size 1000 x 300 and always wants the
    // keyboard's characters. It owns the context.
    BitmapEditor(wxWindow* parent, std::unique_ptr<BitmapEditorContext> context, wxWindowID id = wxID_ANY,
                 const wxPoint& pos = wxDefaultPosition, long style = wxWANTS_CHARS);
    ~BitmapEditor() override;

    // Shows the bitmap's image and its identifier fields; null shows none.
    // The editor's copy of the image gets the panel's background as its mask
    // colour; the item is not written. Binding another bitmap than the bound
    // one clears the editor first (ClearBitmap: a floating selection is
    // dropped); binding the bound one again keeps its floating selection.
    // The tool and the palette never change.
    void SetBitmapItem(BitmapItem* bitmap);
    // Forgets the bound bitmap: ends whatever the mouse was doing (releasing
    // a capture), drops a floating selection, unbinds the item and disables
    // the identifier controls. Nothing is written to the item afterwards.
    void ClearBitmap();
    // Replaces the pixels of the bound bitmap, marks the document modified.
    void SetImage(const wxImage& image);
    // Switches the editor image's mask on exactly when a pixel has the mask
    // colour. The editor calls it after each change.
    void UpdateMask();

    // Drawing tools; another tool than TOOL_SELECT drops a floating
    // selection.
    void SetTool(int tool);
    int GetTool() const { return m_tools.GetTool(); }
    // Floats the image over the top left of the bitmap as the selection
    // and takes the keyboard focus, for Return and Escape.
    void PasteImage(const wxImage& image);
    bool HasSelection() const { return m_tools.HasSelection(); }
    const wxImage& GetSelectionImage() const { return m_tools.GetSelectionImage(); }

    // The colour dialog for the left button's palette entry.
    void ChooseColour();
    // Takes the colour of the next left or right click anywhere on the
    // screen into that button's palette entry; Escape ends it. Takes the
    // keyboard focus, as every action of the editor does.
    void StartColourPick();
    bool IsPickingColour() const { return m_pickingColour; }

    // Transforms of the floating selection, or of the whole bitmap when
    // there is none.
    void MirrorHorizontally();
    void MirrorVertically();
    void RotateClockwise();
    void RotateCounterClockwise();

    // The editor's image (what the item receives on the next change); null
    // while nothing is bound.
    wxImage* GetImage() const { return m_image; }
    BitmapItem* GetBitmapItem() const { return m_bitmapItem; }
    int GetLeftColourIndex() const { return m_tools.GetLeftColourIndex(); }
    int GetRightColourIndex() const { return m_tools.GetRightColourIndex(); }
    // An invalid colour stands for the transparent entry.
    wxColour GetPaletteColour(int index) const { return m_tools.GetPaletteColour(index); }
    // The window-free part: tools, palette and floating selection.
    const BitmapTools& GetTools() const { return m_tools; }
    // What the views show: the working image while a shape or a floating
    // selection is on view, else the bitmap's image.
    const wxImage& GetShownImage() const { return m_tools.GetShownImage(); }
    // The display bitmaps of the true-size and the magnified view.
    const wxBitmap& GetViewBitmap() const { return m_viewBitmap; }
    const wxBitmap& GetZoomBitmap() const { return m_zoomBitmap; }
    // Whether a line, rectangle, rubber band, selection drag or colour
    // pick holds the mouse.
    bool IsCapturing() const { return m_capturing; }
    wxCheckBox* GetUseIdCheck() const { return m_useIdCheck; }
    wxTextCtrl* GetIdNameText() const { return m_idNameText; }
    wxSpinCtrl* GetIdValueSpin() const { return m_idValueSpin; }

    // The image pixel under a client point of the magnified view, and
    // whether the point lies in that view (tested with the image's size,
    // whether or not the view is shown).
    static wxPoint PixelAt(const wxPoint& point);
    bool InView(const wxPoint& point) const;

private:
    void OnPaint(wxPaintEvent& event);
    void OnMouse(wxMouseEvent& event);
    void OnChar(wxKeyEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void OnIdChanged(wxCommandEvent& event);
    void OnIdSpin(wxSpinEvent& event);
    void OnIdNameEnter(wxCommandEvent& event);
    void OnIdNameFocusLost(wxFocusEvent& event);
    // Why the document cannot take the identifier the controls show for the
    // bound bitmap; empty when it can (or the identifier is off).
    wxString IdentifierProblem() const;
    // Ends the typing of a name: a refused one is taken back (the name the
    // field had before it, into the field and the item) and, with
    // showNow, said at once, else once the focus has moved.
    void FinishIdName(bool showNow);
    // Before the controls show another bitmap or none: a name still being
    // typed that the document cannot take is taken back in the item and
    // said once the controls have changed.
    void DropRefusedName();
    // Says why the identifier cannot be taken, as the property dialogs do.
    void ShowIdRefusal(const wxString& message);

    // Turns the bound image into what the editor shows: no alpha channel,
    // the panel's background as mask colour, the mask flag up to date.
    void PrepareImage();
    // Writes the editor's image into the bound item, after a change the
    // user made.
    void StoreImage() override;
    void DrawPalette(wxDC& dc);
    void DrawSwatch(wxDC& dc, int x, int index);
    void RefreshPalette();
    void UpdateIdControls();
    void UpdateView() override;
    void UpdateViewRect(int x, int y, int width, int height) override;
    void RefreshViews();

    bool HandlePaletteClick(wxMouseEvent& event);
    void FinishColourPick(wxMouseEvent& event);
    void EndColourPick();

    // transform is a raster::Transform value.
    void ApplyTransform(int transform);

    // Gives the panel itself the keyboard focus, not one of its controls:
    // every action that Escape or Return ends starts with it.
    void TakeFocus() override;
    void CaptureMouseOnce() override;
    void ReleaseMouseIfHeld() override;
    void SetPanelCursor(const wxCursor& cursor);
    void PushUndo(const wxString& description) override;
    void SetModified() override;

    std::unique_ptr<BitmapEditorContext> m_context;
    wxCheckBox* m_useIdCheck = nullptr;
    wxTextCtrl* m_idNameText = nullptr;
    wxSpinCtrl* m_idValueSpin = nullptr;
    wxImage m_ownImage;
    // &m_ownImage while a bitmap is bound.
    wxImage* m_image = nullptr;
    BitmapItem* m_bitmapItem = nullptr;
    wxBitmap m_viewBitmap;
    wxBitmap m_zoomBitmap;
    BitmapTools m_tools{*this};
    bool m_pickingColour = false;
    bool m_capturing = false;
    wxCursor m_standardCursor;
    wxCursor m_pencilCursor;
    wxCursor m_crossCursor;
    // The one of the three the panel shows.
    const wxCursor* m_currentCursor = nullptr;
    bool m_updatingControls = true;
    // SetBitmapItem is running: nothing marks the document modified.
    bool m_binding = false;
    // The name the item held when the typing of a name began, and whether
    // the name typed since is one the document cannot take (and so is not
    // in the item).
    wxString m_idNameBefore;
    bool m_idNameRefused = false;
    // The grey line under the identifier row.
    int m_separatorY = 31;

    wxDECLARE_EVENT_TABLE();
};
