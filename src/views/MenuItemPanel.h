// The editing pane of a menubar's entries: the entry's type, identifier,
// label, bitmap, shortcut, help text and flags.
//
// There is no OK button: each change is stored into the selected entry at
// once and marks the document modified. An identifier name the property
// dialogs would refuse is not stored: the entry keeps its last good name,
// and when the typing ends (the box is left, or another entry is chosen)
// the box shows that name again and the refusal is said in the dialogs'
// words. A store that changed the entry is an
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

    // Ends the typing of the ID name as leaving its box does, but leaves
    // the saying to the caller: a sound name is stored; a refused one gives
    // way to the entry's own in the box, and its refusal is returned. ""
    // when the box held no refused name.
    wxString EndIdNameTyping();

    // The entry last loaded, while it is still in the document; else null.
    MenuEntryItem* GetEntry() const;

    void SetLoading(bool loading) { m_loading = loading; }

    ToolBitmapPreviewCtrl* GetPreview() const;

private:
    // The pane's entry while it is also the tree's selection; else null.
    MenuEntryItem* EditableEntry() const;
    void ShowNoEntry();
    void ShowBitmap(BitmapItem* bitmap);
    // Why the ID name box's name may not be stored into entry; "" when it may.
    wxString IdNameRefusal(const MenuEntryItem& entry) const;
    // Locks the value of a stock name at its own; any other name unlocks it.
    void LockStockValue(const wxString& name);
    // The typing of the ID name ends: a refused name gives way to the
    // entry's, and the refusal is said.
    void FinishIdName();
    // Stores unless the pane is being filled.
    void StoreUnlessLoading(int field);

    void OnTypeRadio(wxCommandEvent& event);
    void OnLabelText(wxCommandEvent& event);
    void OnIdNameText(wxCommandEvent& event);
    void OnIdNameFocusLost(wxFocusEvent& event);
    void OnIdValueSpin(wxSpinEvent& event);
    void OnFieldChanged(wxCommandEvent& event);
    void OnChooseBitmap(wxCommandEvent& event);
    void OnUseBitmap(wxCommandEvent& event);

    EditorContext m_context;
    bool m_loading = true;
    PaneEntry m_menuEntry;
    // The ID name box holds a name that was refused, not stored.
    bool m_idNameRefused = false;

    wxDECLARE_EVENT_TABLE();
};
