// The property dialog of a static bitmap and of a bitmap button: which
// bitmap the control shows, as one of the document's bitmap lists and a
// position in it, with a small preview of the chosen bitmap.
#pragma once

#include "propdlg/PropertyDialog.h"

#include <wx/bitmap.h>
#include <wx/control.h>

class BitmapButtonItem;
class BitmapControlItem;
class ResourceItem;
class StaticBitmapItem;
class wxPaintEvent;

// Shows a bitmap unscaled at its top-left corner, cut to the control's
// 64 x 64 pixels; the rest stays background.
class BitmapPreviewCtrl : public wxControl
{
public:
    explicit BitmapPreviewCtrl(wxWindow* parent);

    wxBitmap m_bitmap;

private:
    void OnPaint(wxPaintEvent& event);

    wxDECLARE_EVENT_TABLE();
};

class BitmapPropertyDialog : public PropertyDialog
{
public:
    // item is a static bitmap or a bitmap button; bitmapLists the
    // document's "Bitmap lists" group (null: none).
    BitmapPropertyDialog(wxWindow* parent, const wxString& title, BitmapControlItem* item,
                         ResourceItem* bitmapLists, const EditorContext& context);

    bool TransferDataFromWindow() override;

    // Puts the bitmap the two controls designate into the preview.
    void RefreshPreview();

    // Exactly one is set, by the kind of the item.
    StaticBitmapItem* m_staticBitmapItem = nullptr;
    BitmapButtonItem* m_bitmapButtonItem = nullptr;
    wxChoice* m_listChoice = nullptr;
    wxSpinCtrl* m_indexSpin = nullptr;
    BitmapPreviewCtrl* m_preview = nullptr;

private:
    BitmapControlItem* BitmapItemOfDialog() const;
    // The bitmap list of the selected entry, or null.
    ResourceItem* ChosenList() const;
    // The position range of the list: 0 .. count - 1.
    void SetIndexRange(const ResourceItem* list);

    void OnListChoice(wxCommandEvent& event);
    void OnIndexSpin(wxSpinEvent& event);

    wxDECLARE_EVENT_TABLE();
};
