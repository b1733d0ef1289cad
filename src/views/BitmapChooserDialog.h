// The modal dialog in which the user picks the bitmap of a tool or a menu
// item: one of the document's bitmap lists that hold bitmaps, an index in
// it, and a preview. OK writes the reference to the chosen bitmap into the
// tool (or, without a tool, the menu item); Cancel changes nothing. A
// document without bitmaps leaves nothing to choose: the dialog then says
// why and how to add them, and only cancels.
#pragma once

#include <wx/dialog.h>

class BitmapItem;
class BitmapListResourceItem;
class MenuEntryItem;
class ResourceItem;
class ToolBitmapPreviewCtrl;
class ToolItem;
class wxChoice;
class wxSpinCtrl;
class wxStaticText;

class BitmapChooserDialog : public wxDialog
{
public:
    BitmapChooserDialog(wxWindow* parent, wxWindowID id, const wxString& title, ResourceItem* bitmapLists,
                        ToolItem* tool, MenuEntryItem* menuItem, const wxPoint& pos = wxDefaultPosition,
                        const wxSize& size = wxDefaultSize, long style = wxDEFAULT_DIALOG_STYLE);

    // The constructor fills the controls; OK stores the choice.
    bool Validate() override { return true; }
    bool TransferDataToWindow() override { return true; }
    bool TransferDataFromWindow() override;

    // Shows the bitmap the list and index designate.
    void UpdatePreview();

    ToolBitmapPreviewCtrl* GetPreview() const;
    wxSpinCtrl* GetIndexSpin() const;
    wxChoice* GetListChoice() const;
    // What the dialog says when there is nothing to choose; null otherwise.
    wxStaticText* GetEmptyNote() const { return m_emptyNote; }

private:
    void OnListChoice(wxCommandEvent& event);
    void OnIndexSpin(wxSpinEvent& event);
    // The list of the selected entry, or null while the choice is empty.
    BitmapListResourceItem* SelectedList() const;
    // The list's bitmap at the spin control's value, clamped into the list;
    // null for an empty list.
    BitmapItem* SelectedBitmap() const;
    void SelectList(int entry, int index);

    ResourceItem* m_bitmapLists;
    ToolItem* m_tool;
    MenuEntryItem* m_menuItem;
    wxStaticText* m_emptyNote = nullptr;

    wxDECLARE_EVENT_TABLE();
};
