/*
 * Lets the user point a tool or menu item at a bitmap by choosing a list and an index in it. The
 * constructor builds the controls, stores each offered list's pointer as client data of its choice
 * entry and selects the bitmap in use. From then on the controls hold the state: SelectedList and
 * SelectedBitmap read it back for the preview and for OK. The item itself is written only in
 * TransferDataFromWindow.
 */
#include "views/BitmapChooserDialog.h"

#include "items/BitmapItem.h"
#include "items/BitmapListItem.h"
#include "items/MenuEntryItem.h"
#include "items/ToolItem.h"
#include "layouts/LayoutIds.h"
#include "layouts/ProgramLayouts.h"
#include "views/ToolBitmapPreviewCtrl.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

#include <algorithm>

wxBEGIN_EVENT_TABLE(BitmapChooserDialog, wxDialog)
    EVT_CHOICE(ID_IMPORT_OBJECT, BitmapChooserDialog::OnListChoice)
    EVT_SPINCTRL(ID_TOOL_SPINCTRL, BitmapChooserDialog::OnIndexSpin)
wxEND_EVENT_TABLE()

namespace {

// Null counts as an empty list, so callers can pass a failed cast or a missing selection. The
// result is signed because callers subtract 1 from it: an empty list then gives -1, not a huge
// number.
int BitmapCount(const BitmapListResourceItem* list)
{
    return list ? static_cast<int>(list->GetChildCount()) : 0;
}

// Why there is nothing to choose and what to do about it: a tool or menu
// item takes its bitmap from a bitmap list of the document.
wxString EmptyChooserNote(const ResourceItem* bitmapLists)
{
    if (!bitmapLists || bitmapLists->GetChildCount() == 0)
        return _("This document has no bitmaps yet. A bitmap is chosen from a bitmap list: close this window, "
                 "choose \"Add bitmap list...\" in the Bitmaps menu, then, with the new list selected in the "
                 "tree, \"Add bitmap\" or \"Add bitmap from file\" in the same menu. Its bitmaps can then be "
                 "chosen here.");
    return _("The bitmap lists of this document hold no bitmaps yet. Close this window, select a bitmap list "
             "in the tree and choose \"Add bitmap\" or \"Add bitmap from file\" in the Bitmaps menu. Its "
             "bitmaps can then be chosen here.");
}

}  // namespace

BitmapChooserDialog::BitmapChooserDialog(wxWindow* parent, wxWindowID id, const wxString& title,
                                         ResourceItem* bitmapLists, ToolItem* tool,
                                         MenuEntryItem* menuItem, const wxPoint& pos, const wxSize& size,
                                         long style)
    : m_bitmapLists(bitmapLists), m_tool(tool), m_menuItem(menuItem)
{
    wxDialog::Create(parent, id, title, pos, size, style);
    // The accessors find the controls by id, so the preview and the layout are created before the
    // first of them is called.
    new ToolBitmapPreviewCtrl(this, ID_IMPORT_PREVIEW);
    BitmapChooserDialogFunc(this, true, true);

    // Only lists that hold a bitmap are offered.
    wxChoice* choice = GetListChoice();
    if (m_bitmapLists) {
        for (ResourceItem* child : m_bitmapLists->GetChildren()) {
            // A child of another type becomes null here, counts 0 bitmaps and is skipped.
            auto* list = dynamic_cast<BitmapListResourceItem*>(child);
            if (BitmapCount(list) > 0)
                choice->Append(list->GetFunctionName(), list);
        }
    }

    // The tool goes before the menu item, in the same order as when OK stores the choice.
    BitmapItem* current = m_tool ? m_tool->GetBitmap() : m_menuItem ? m_menuItem->GetBitmap() : nullptr;
    int currentEntry = wxNOT_FOUND;
    for (unsigned entry = 0; current && entry < choice->GetCount(); ++entry)
        if (choice->GetClientData(entry) == current->GetParent())
            currentEntry = static_cast<int>(entry);

    if (currentEntry != wxNOT_FOUND) {
        // An entry is found only when there is a current bitmap, so it can't be null here.
        SelectList(currentEntry, current->GetIndex());
    } else if (choice->GetCount() > 0) {
        SelectList(0, 0);
    } else {
        choice->Disable();
        GetIndexSpin()->Disable();
        FindWindow(wxID_OK)->Disable();
        // Above the buttons, as wide as the fields.
        m_emptyNote = new wxStaticText(this, wxID_ANY, EmptyChooserNote(m_bitmapLists));
        wxSizer* top = GetSizer();
        // The note wraps at the fields' width less 10, but at no less than 300 pixels: fields 420
        // wide give 410, fields 250 wide give 300.
        m_emptyNote->Wrap(std::max(300, top->GetItem(size_t(0))->GetSize().x - 10));
        top->Insert(1, m_emptyNote, 0, wxALL, 10);
        // The note made the content taller, so the window is fitted again before it is centred.
        top->SetSizeHints(this);
        // Cancel is the one way on.
        FindWindow(wxID_CANCEL)->SetFocus();
    }
    UpdatePreview();
    Centre(wxBOTH);
}

ToolBitmapPreviewCtrl* BitmapChooserDialog::GetPreview() const
{
    return static_cast<ToolBitmapPreviewCtrl*>(FindWindow(ID_IMPORT_PREVIEW));
}

wxSpinCtrl* BitmapChooserDialog::GetIndexSpin() const
{
    return static_cast<wxSpinCtrl*>(FindWindow(ID_TOOL_SPINCTRL));
}

wxChoice* BitmapChooserDialog::GetListChoice() const
{
    return static_cast<wxChoice*>(FindWindow(ID_IMPORT_OBJECT));
}

// The entry is selected first, because SelectedList reads it to find the range: a list of 5
// bitmaps allows 0 to 4. The range is set before the value, which the old range could otherwise
// cut off. The preview is left to the caller, which calls UpdatePreview afterwards.
void BitmapChooserDialog::SelectList(int entry, int index)
{
    GetListChoice()->SetSelection(entry);
    wxSpinCtrl* spin = GetIndexSpin();
    spin->SetRange(0, std::max(0, BitmapCount(SelectedList()) - 1));
    spin->SetValue(index);
}

BitmapListResourceItem* BitmapChooserDialog::SelectedList() const
{
    wxChoice* choice = GetListChoice();
    int entry = choice->GetSelection();
    if (entry == wxNOT_FOUND)
        return nullptr;
    // The cast gives back the exact pointer type that the constructor appended; entries of another
    // type would break it.
    return static_cast<BitmapListResourceItem*>(choice->GetClientData(static_cast<unsigned>(entry)));
}

BitmapItem* BitmapChooserDialog::SelectedBitmap() const
{
    BitmapListResourceItem* list = SelectedList();
    const int count = BitmapCount(list);
    // Returning here also keeps std::clamp valid, as its upper bound would be -1 for an empty
    // list.
    if (count == 0)
        return nullptr;
    // The spin control may report a typed value outside its range.
    const int index = std::clamp(GetIndexSpin()->GetValue(), 0, count - 1);
    return list->GetBitmap(index);
}

void BitmapChooserDialog::UpdatePreview()
{
    BitmapItem* bitmap = SelectedBitmap();
    // Without a bitmap the preview keeps what it shows.
    if (!bitmap)
        return;
    ToolBitmapPreviewCtrl* preview = GetPreview();
    preview->m_bitmap = wxBitmap(bitmap->GetImage());
    preview->Refresh(true);
}

void BitmapChooserDialog::OnListChoice(wxCommandEvent&)
{
    if (!SelectedList())
        return;
    // Another list starts at its first bitmap, since the old index may not exist in it.
    SelectList(GetListChoice()->GetSelection(), 0);
    UpdatePreview();
}

void BitmapChooserDialog::OnIndexSpin(wxSpinEvent& event)
{
    // An index past the list's end keeps the picture.
    if (event.GetPosition() <= BitmapCount(SelectedList()) - 1)
        UpdatePreview();
}

bool BitmapChooserDialog::TransferDataFromWindow()
{
    // With no list offered, the item keeps the bitmap it has instead of being given null.
    if (GetListChoice()->IsEmpty())
        return true;
    BitmapItem* bitmap = SelectedBitmap();
    if (m_tool)
        m_tool->SetBitmap(bitmap);
    else if (m_menuItem)
        m_menuItem->SetBitmap(bitmap);
    return true;
}
