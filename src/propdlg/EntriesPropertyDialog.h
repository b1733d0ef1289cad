// The property dialogs of the controls with a list of entries: radio box,
// list box, choice and combo box. Their common base puts an "Entries" box
// on the "Normal" page, in which the entries are edited in a working copy
// held by its list (new, delete, rename, move up and down); the item's
// array is rewritten from that list only on OK, so Cancel keeps it.
#pragma once

#include "model/ResourceItem.h"
#include "propdlg/ControlDialogSupport.h"
#include "propdlg/PropertyDialog.h"

#include <wx/arrstr.h>

#include <memory>

class ChoiceItem;
class ComboBoxItem;
class ListBoxItem;
class RadioBoxItem;
class wxListBox;

enum EntriesDialogId
{
    ID_ENTRY_TEXT = PropertyDialogFirstId,  // 5010
    ID_ENTRY_LIST,
    ID_ENTRY_NEW,
    ID_ENTRY_DELETE,
    ID_ENTRY_MOVE_UP,
    ID_ENTRY_MOVE_DOWN,
};

class EntriesPropertyDialog : public PropertyDialog
{
public:
    // entries is the item's own array; it outlives the dialog.
    EntriesPropertyDialog(wxWindow* parent, const wxString& title, WindowItem* item, wxArrayString* entries,
                          const EditorContext& context);

    // The common fields, then the item's entries replaced by the list's,
    // in list order. Records no undo step.
    bool TransferDataFromWindow() override;

    wxListBox* m_entryList = nullptr;
    wxTextCtrl* m_entryText = nullptr;
    wxArrayString* m_entries;
    bool m_ready = false;

private:
    void OnEntryText(wxCommandEvent& event);
    void OnEntrySelected(wxCommandEvent& event);
    void OnNewEntry(wxCommandEvent& event);
    void OnDeleteEntry(wxCommandEvent& event);
    void OnMoveUp(wxCommandEvent& event);
    void OnMoveDown(wxCommandEvent& event);
    // Moves the selected entry by step places, when it stays in the list.
    void MoveSelected(int step);

    wxDECLARE_EVENT_TABLE();
};

class RadioBoxPropertyDialog : public EntriesPropertyDialog
{
public:
    RadioBoxPropertyDialog(wxWindow* parent, RadioBoxItem* item, wxArrayString* entries,
                           const EditorContext& context);

    // "Edit radiobox"; entries, major dimension, label, and the style: rows
    // or columns, no border.
    bool TransferDataFromWindow() override;

    RadioBoxItem* m_radioBoxItem;
    wxTextCtrl* m_labelText = nullptr;
    wxCheckBox* m_noBorderCheck = nullptr;
    wxRadioButton* m_specifyColsRadio = nullptr;
    wxRadioButton* m_specifyRowsRadio = nullptr;
    ValueSpin* m_majorDimensionSpin = nullptr;
};

class ListBoxPropertyDialog : public EntriesPropertyDialog
{
public:
    ListBoxPropertyDialog(wxWindow* parent, ListBoxItem* item, wxArrayString* entries, const EditorContext& context);

    // "Edit listbox"; entries and the style: one selection mode and the
    // four switches (wxLB_OWNERDRAW has no control and is kept).
    bool TransferDataFromWindow() override;

    ListBoxItem* m_listBoxItem;
    wxRadioButton* m_singleSelRadio = nullptr;
    wxRadioButton* m_multipleSelRadio = nullptr;
    wxRadioButton* m_extendedSelRadio = nullptr;
    wxCheckBox* m_sortCheck = nullptr;
    wxCheckBox* m_alwaysSbCheck = nullptr;
    wxCheckBox* m_neededSbCheck = nullptr;
    wxCheckBox* m_hScrollCheck = nullptr;
};

class ChoicePropertyDialog : public EntriesPropertyDialog
{
public:
    ChoicePropertyDialog(wxWindow* parent, ChoiceItem* item, wxArrayString* entries, const EditorContext& context);

    // "Edit choice" (none in toolbar mode); the entries. The style has no
    // control and is kept.
    bool TransferDataFromWindow() override;

    ChoiceItem* m_choiceItem;
};

class ComboBoxPropertyDialog : public EntriesPropertyDialog
{
public:
    ComboBoxPropertyDialog(wxWindow* parent, ComboBoxItem* item, wxArrayString* entries,
                           const EditorContext& context);

    // "Edit combobox" (none in toolbar mode); entries and the style: simple
    // or drop-down, sort, read-only.
    bool TransferDataFromWindow() override;

    ComboBoxItem* m_comboBoxItem;
    wxRadioButton* m_simpleRadio = nullptr;
    wxRadioButton* m_dropDownRadio = nullptr;
    wxCheckBox* m_sortCheck = nullptr;
    wxCheckBox* m_readOnlyCheck = nullptr;
};

// Builds an entries dialog for an element of class Item over the item's own
// entries: the row of the kind -> dialog table.
template <class Dialog, class Item>
std::unique_ptr<wxDialog> OpenEntriesDialog(wxWindow* parent, ResourceItem& element, const EditorContext& context)
{
    auto* item = dynamic_cast<Item*>(&element);
    if (!item)
        return nullptr;
    return std::make_unique<Dialog>(parent, item, &item->entries, context);
}
