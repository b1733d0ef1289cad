/*
 * Lets the user pick, by list and position, the bitmap that a static bitmap or bitmap button
 * refers to. The constructor fills the list choice and preselects from the item's present bitmap;
 * afterwards the two event handlers keep position range and preview in step with the controls. The
 * control item gets its new bitmap only in TransferDataFromWindow, after the undo record. The
 * choice entries carry plain pointers to the lists, so these must stay alive while the dialog is
 * in use.
 */
#include "propdlg/BitmapPropertyDialog.h"

#include "items/BitmapItem.h"
#include "items/BitmapListItem.h"
#include "items/BitmapListsFolderItem.h"
#include "items/StaticBitmapItems.h"
#include "model/ResourceDocument.h"
#include "propdlg/WindowDialogSupport.h"
#include "propdlg/WindowPropertyDialogs.h"

#include <wx/choice.h>
#include <wx/dcclient.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include <algorithm>

namespace
{

enum
{
    ID_BITMAP_INDEX = PropertyDialogFirstId,  // 5010
    ID_BITMAP_LIST,                           // 5011
};

const int kPreviewSize = 64;

// A null list counts as empty, so callers can pass the result of ChosenList unchecked. Every child
// is counted, and the callers cast the children to BitmapItem without a test, so a bitmap list
// must hold nothing else.
int BitmapCount(const ResourceItem* list)
{
    return list ? static_cast<int>(list->GetChildren().size()) : 0;
}

}  // namespace

// ---- Preview ------------------------------------------------------------------------------

wxBEGIN_EVENT_TABLE(BitmapPreviewCtrl, wxControl)
    EVT_PAINT(BitmapPreviewCtrl::OnPaint)
wxEND_EVENT_TABLE()

BitmapPreviewCtrl::BitmapPreviewCtrl(wxWindow* parent)
    : wxControl(parent, wxID_ANY, wxDefaultPosition, wxSize(kPreviewSize, kPreviewSize), wxNO_BORDER)
{
    SetMinSize(wxSize(kPreviewSize, kPreviewSize));
}

void BitmapPreviewCtrl::OnPaint(wxPaintEvent&)
{
    // The paint DC is needed even without a bitmap: on Windows it is what validates the area, and
    // paint events would keep coming without it.
    wxPaintDC dc(this);
    // Drawn unscaled from the top left corner and without its mask, so of a 100 by 100 bitmap only
    // the top left 64 by 64 pixels show at the control's initial size.
    if (m_bitmap.IsOk())
        dc.DrawBitmap(m_bitmap, 0, 0, false);
}

// ---- Dialog -------------------------------------------------------------------------------

wxBEGIN_EVENT_TABLE(BitmapPropertyDialog, PropertyDialog)
    EVT_CHOICE(ID_BITMAP_LIST, BitmapPropertyDialog::OnListChoice)
    EVT_SPINCTRL(ID_BITMAP_INDEX, BitmapPropertyDialog::OnIndexSpin)
wxEND_EVENT_TABLE()

BitmapPropertyDialog::BitmapPropertyDialog(wxWindow* parent, const wxString& title, BitmapControlItem* item,
                                           ResourceItem* bitmapLists, const EditorContext& context)
    : PropertyDialog(parent, title, item, context)
{
    // The item's class decides which member is set (the title follows it).
    m_staticBitmapItem = dynamic_cast<StaticBitmapItem*>(item);
    // The item must be of one of the two classes: BitmapItemOfDialog answers with the pointer set
    // here, and TransferDataFromWindow calls SetBitmap on that answer.
    if (!m_staticBitmapItem)
        m_bitmapButtonItem = dynamic_cast<BitmapButtonItem*>(item);

    auto* box = new wxStaticBoxSizer(new wxStaticBox(m_normalPage, wxID_ANY, _("Bitmap")), wxVERTICAL);
    // Index 0 puts the box ahead of whatever the page sizer already holds.
    m_pageSizer->Insert(0, box, 0, wxEXPAND | wxALL, 5);
    auto* grid = new wxFlexGridSizer(2, 0, 0);
    box->Add(grid, 0, wxALL, 5);

    grid->Add(new wxStaticText(m_normalPage, wxID_ANY, _("Choose bitmap list:")), 0,
              wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_listChoice = new wxChoice(m_normalPage, ID_BITMAP_LIST, wxDefaultPosition, wxSize(180, -1));
    grid->Add(m_listChoice, 0, wxALL, 5);
    grid->Add(new wxStaticText(m_normalPage, wxID_ANY, _("Choose bitmap:")), 0,
              wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_indexSpin = new wxSpinCtrl(m_normalPage, ID_BITMAP_INDEX, "0", wxDefaultPosition, wxSize(80, -1),
                                 wxSP_ARROW_KEYS, 0, 100, 0, "wxSpinCtrl");
    SetFieldWidth(m_indexSpin, 80);
    grid->Add(m_indexSpin, 0, wxALL, 5);
    grid->Add(new wxStaticText(m_normalPage, wxID_ANY, _("Bitmap:")), 0, wxALIGN_RIGHT | wxALL, 5);
    m_preview = new BitmapPreviewCtrl(m_normalPage);
    grid->Add(m_preview, 0, wxALL, 5);

    // Children that are no bitmap lists are skipped, so an entry's number can differ from the
    // child's index; the client data, not the number, leads back to the list.
    if (bitmapLists)
        for (ResourceItem* list : bitmapLists->GetChildren())
            if (auto* bitmapList = dynamic_cast<BitmapListResourceItem*>(list))
                m_listChoice->Append(bitmapList->GetFunctionName(), static_cast<void*>(bitmapList));
    SetFieldWidth(m_listChoice, 180);

    // The entry is found by the list itself: two lists may share a name.
    BitmapItem* bitmap = item->GetBitmap();
    // An item without a bitmap leaves list null, which ends the search loop before its first pass.
    ResourceItem* list = bitmap ? bitmap->GetParent() : nullptr;
    int entry = wxNOT_FOUND;
    for (unsigned i = 0; list && i < m_listChoice->GetCount(); ++i)
        if (m_listChoice->GetClientData(i) == list)
            entry = static_cast<int>(i);
    // Without a bitmap of one of the lists nothing is chosen, so that an
    // OK without a choice leaves the control as it is.
    if (entry != wxNOT_FOUND) {
        m_listChoice->SetSelection(entry);
        // The range has to come before the value: the control was created with 0 to 100, so
        // position 120 in a list of 150 fits only once the range is 0 to 149.
        SetIndexRange(list);
        m_indexSpin->SetValue(bitmap->GetIndex());
    } else {
        m_listChoice->SetSelection(wxNOT_FOUND);
        m_listChoice->Enable(m_listChoice->GetCount() > 0);
        // Stays disabled until OnListChoice enables it, as a position means nothing without a
        // list.
        m_indexSpin->Enable(false);
    }
    RefreshPreview();

    AddStyleFlagsRow(box);
    AddPages();
}

BitmapControlItem* BitmapPropertyDialog::BitmapItemOfDialog() const
{
    if (m_staticBitmapItem)
        return m_staticBitmapItem;
    return m_bitmapButtonItem;
}

// Null means that no list is chosen, which TransferDataFromWindow treats differently from a chosen
// list that is empty.
ResourceItem* BitmapPropertyDialog::ChosenList() const
{
    const int entry = m_listChoice->GetSelection();
    if (entry == wxNOT_FOUND)
        return nullptr;
    return static_cast<ResourceItem*>(m_listChoice->GetClientData(entry));
}

void BitmapPropertyDialog::SetIndexRange(const ResourceItem* list)
{
    // An empty list gives the range 0 .. 0: the toolkit refuses an upper
    // end below the lower one, and the position is not used then.
    m_indexSpin->SetRange(0, std::max(0, BitmapCount(list) - 1));
}

void BitmapPropertyDialog::RefreshPreview()
{
    ResourceItem* list = ChosenList();
    const int count = BitmapCount(list);
    // An empty list leaves the preview as it was.
    if (count == 0)
        return;
    // The position is limited again before it is used as an index: with 3 bitmaps a value of 7
    // gives 2. As count is at least 1 here, the upper end is never negative.
    const int index = std::min(std::max(m_indexSpin->GetValue(), 0), count - 1);
    auto* bitmap = static_cast<BitmapItem*>(list->GetChild(index));
    // An image that is not usable gives an invalid bitmap, for which OnPaint draws nothing;
    // erasing the background on refresh then removes the previous picture, also where a new one is
    // smaller.
    m_preview->m_bitmap = bitmap->GetImage().IsOk() ? wxBitmap(bitmap->GetImage()) : wxBitmap();
    m_preview->Refresh(true);
}

void BitmapPropertyDialog::OnListChoice(wxCommandEvent&)
{
    if (m_listChoice->GetSelection() == wxNOT_FOUND)
        return;
    // Position 0 lies in every range set here, even the 0 to 0 of an empty list. Setting the value
    // from code sends no spin event, hence the direct call of RefreshPreview below.
    SetIndexRange(ChosenList());
    m_indexSpin->SetValue(0);
    m_indexSpin->Enable(true);
    RefreshPreview();
}

void BitmapPropertyDialog::OnIndexSpin(wxSpinEvent&)
{
    RefreshPreview();
}

bool BitmapPropertyDialog::TransferDataFromWindow()
{
    // Comes before the base class transfer and SetBitmap, so the undo step is recorded ahead of
    // both, and also when no list is chosen.
    RecordUndo(_("Edit window bitmap"));
    PropertyDialog::TransferDataFromWindow();
    // No list chosen: the reference stays as it is.
    ResourceItem* list = ChosenList();
    if (!list)
        return true;
    // Stays null for a chosen list without bitmaps, so that OK then clears the control's
    // reference.
    BitmapItem* bitmap = nullptr;
    const int count = BitmapCount(list);
    if (count > 0)
        bitmap = static_cast<BitmapItem*>(list->GetChild(std::min(std::max(m_indexSpin->GetValue(), 0), count - 1)));
    BitmapItemOfDialog()->SetBitmap(bitmap);
    return true;
}

// Gives null for an element that is no bitmap control, so the caller has to test the result.
std::unique_ptr<wxDialog> OpenBitmapPropertyDialog(wxWindow* parent, ResourceItem& element,
                                                   const EditorContext& context)
{
    auto* item = dynamic_cast<BitmapControlItem*>(&element);
    if (!item)
        return nullptr;
    const wxString title =
        dynamic_cast<StaticBitmapItem*>(item) ? _("wxStaticBitmap dialog") : _("wxBitmapButton dialog");
    ResourceDocument* doc = DocumentFor(item, context.document);
    // The document keeps its lists and the dialog only borrows them. Without a document the
    // pointer is null, and the dialog opens with an empty, disabled list choice.
    ResourceItem* lists = doc ? doc->bitmapLists.get() : nullptr;
    return std::make_unique<BitmapPropertyDialog>(parent, title, item, lists, context);
}
