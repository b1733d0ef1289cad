// The editing pane of a menubar's entries: the entry's type, identifier,
// label, bitmap, shortcut, help text and flags.
//
// There is no OK button: each change is stored into the selected entry at
// once and marks the document modified. A store that changed the entry is an
// undo step; further edits of the same field join that step. The pane acts
// only on the entry it shows, while that entry is selected and still in the
// document; a pane whose entry has gone shows nothing and stores nothing.
#pragma once

#include "views/EditorContext.h"
#include "views/PaneEntry.h"

#include <wx/scrolwin.h>

#include <string>

class BitmapItem;
class MenuEntryItem;
class ToolBitmapPreviewCtrl;
class wxSpinEvent;

class MenuItemPanel : public wxScrolledWindow
{
public:
    MenuItemPanel(wxWindow* parent, const EditorContext& context, wxWindowID id = wxID_ANY,
                  const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                  long style = wxSUNKEN_BORDER | wxTAB_TRAVERSAL);

    bool Validate() override { return true; }

    // Shows the entry and makes it the pane's entry; null shows nothing.
    // The caller sets the loading flag around the call.
    void LoadItem(MenuEntryItem* entry);
    // Writes the controls into entry; not its name.
    void StoreItem(MenuEntryItem* entry);
    // Enables the controls the checked type uses.
    void UpdateControls();
    // Called when the shown menubar's own node is selected: the controls keep
    // the last entry's values, unless that entry has gone.
    void ClearItem();

    // Stores the pane into the selected entry, when that is the pane's
    // entry; a change is recorded as an edit of field (a control's
    // identifier, 0 for none in particular) and marks the document modified.
    void StoreSelectedEntry(int field = 0);
    // The same for entry, the pane's own, whose record was before before
    // the edit began.
    void StoreEdit(MenuEntryItem* entry, int field, const std::string& before);

    // The entry last loaded, while it is still in the document; else null.
    MenuEntryItem* GetEntry() const;

    void SetLoading(bool loading) { m_loading = loading; }

    ToolBitmapPreviewCtrl* GetPreview() const;

private:
    // The pane's entry while it is also the tree's selection; else null.
    MenuEntryItem* EditableEntry() const;
    void ShowNoEntry();
    void ShowBitmap(BitmapItem* bitmap);
    // Stores unless the pane is being filled.
    void StoreUnlessLoading(int field);

    void OnTypeRadio(wxCommandEvent& event);
    void OnLabelText(wxCommandEvent& event);
    void OnIdNameText(wxCommandEvent& event);
    void OnIdValueSpin(wxSpinEvent& event);
    void OnFieldChanged(wxCommandEvent& event);
    void OnChooseBitmap(wxCommandEvent& event);
    void OnUseBitmap(wxCommandEvent& event);

    EditorContext m_context;
    bool m_loading = true;
    PaneEntry m_menuEntry;

    wxDECLARE_EVENT_TABLE();
};
