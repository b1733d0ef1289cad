/*
 * Edits a control's entries in a list box and copies them into the item's array on OK. The base
 * constructor fills the list, and its handlers keep the list and the text field in step while the
 * user renames, adds, deletes or moves entries. The four derived dialogs add their own settings
 * above the entries and finish their constructors with AddPages. On OK a derived
 * TransferDataFromWindow first records the undo step and then calls the base, which writes the
 * common fields and the entries. The m_ready flag keeps the text and selection handlers idle
 * during construction.
 */
#include "propdlg/EntriesPropertyDialog.h"

#include "items/EntryListItems.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/intl.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

// Event tables are inherited, so these handlers serve the four derived dialogs too, which need no
// tables of their own for the entries.
wxBEGIN_EVENT_TABLE(EntriesPropertyDialog, PropertyDialog)
    EVT_TEXT(ID_ENTRY_TEXT, EntriesPropertyDialog::OnEntryText)
    EVT_LISTBOX(ID_ENTRY_LIST, EntriesPropertyDialog::OnEntrySelected)
    EVT_BUTTON(ID_ENTRY_NEW, EntriesPropertyDialog::OnNewEntry)
    EVT_BUTTON(ID_ENTRY_DELETE, EntriesPropertyDialog::OnDeleteEntry)
    EVT_BUTTON(ID_ENTRY_MOVE_UP, EntriesPropertyDialog::OnMoveUp)
    EVT_BUTTON(ID_ENTRY_MOVE_DOWN, EntriesPropertyDialog::OnMoveDown)
wxEND_EVENT_TABLE()

EntriesPropertyDialog::EntriesPropertyDialog(wxWindow* parent, const wxString& title, WindowItem* item,
                                             wxArrayString* entries, const EditorContext& context)
    : PropertyDialog(parent, title, item, context),
      m_entries(entries)
{
    // Stays false until the constructor's last line, so that an event sent while the controls are
    // being made cannot reach the text field before it exists.
    m_ready = false;
    auto* box = new wxStaticBoxSizer(new wxStaticBox(m_normalPage, wxID_ANY, _("Entries")), wxVERTICAL);
    // Position 0 puts the box above what the base class placed. A derived constructor that calls
    // InsertSettingsBox later inserts at 0 as well, so its settings end up above the entries.
    m_pageSizer->Insert(0, box, 0, wxEXPAND | wxALL, 5);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    AddTo(box, row, 0, SizerAll, 5);

    // Unsorted, one selection: the list is the working copy, in the user's
    // order.
    m_entryList = new wxListBox(m_normalPage, ID_ENTRY_LIST, wxDefaultPosition, wxSize(120, 80), *entries,
                                wxLB_SINGLE | wxLB_ALWAYS_SB);
    AddTo(row, m_entryList, 0, SizerGrow | SizerAll, 5);
    auto* side = new wxBoxSizer(wxVERTICAL);
    AddTo(row, side, 0, SizerAll, 0);
    // Two columns filled row by row: New and Delete in the first row, Move up and Move down in the
    // second. The order of buttonRows therefore sets the layout.
    auto* buttons = new wxGridSizer(2, 0, 0);
    AddTo(side, buttons, 0, 0, 0);
    const struct
    {
        int id;
        wxString label;
    } buttonRows[] = {
        {ID_ENTRY_NEW, _("New")},
        {ID_ENTRY_DELETE, _("Delete")},
        {ID_ENTRY_MOVE_UP, _("Move up")},
        {ID_ENTRY_MOVE_DOWN, _("Move down")},
    };
    for (const auto& button : buttonRows)
        AddTo(buttons, new wxButton(m_normalPage, button.id, button.label), 0, SizerAll, 5);
    // Made after the list on purpose: OnEntryText asks the list for its selection before it tests
    // m_ready.
    m_entryText = new wxTextCtrl(m_normalPage, ID_ENTRY_TEXT, wxEmptyString);
    // ChangeValue sends no text event, unlike SetValue. The test for an empty array keeps element
    // 0 from being read when there is none.
    m_entryText->ChangeValue(entries->empty() ? wxString() : (*entries)[0]);
    AddTo(side, m_entryText, 0, SizerGrow | SizerAll, 5);
    m_ready = true;
}

bool EntriesPropertyDialog::TransferDataFromWindow()
{
    PropertyDialog::TransferDataFromWindow();
    // The array belongs to the item, so it is emptied and refilled in place. This has to be done
    // before the selection is adjusted below, which must be judged against the new entries.
    m_entries->Clear();
    for (unsigned i = 0; i < m_entryList->GetCount(); ++i)
        m_entries->Add(m_entryList->GetString(i));
    // The preview and the XRC writer read the selection before any save
    // clamps it: one that no longer names an entry becomes the first.
    if (auto* listItem = dynamic_cast<EntryListItem*>(m_item))
        listItem->selection = listItem->StoredSelection();
    return true;
}

void EntriesPropertyDialog::OnEntryText(wxCommandEvent&)
{
    // Copies the typed text into the selected entry at each change; with no selection the text
    // goes nowhere. The comparison stops needless rewrites: when OnEntrySelected puts "Red" into
    // the field, the resulting text event finds "Red" already in the list and does nothing.
    const int selected = m_entryList->GetSelection();
    if (m_ready && selected != wxNOT_FOUND && m_entryList->GetString(selected) != m_entryText->GetValue())
        m_entryList->SetString(selected, m_entryText->GetValue());
}

void EntriesPropertyDialog::OnEntrySelected(wxCommandEvent&)
{
    if (!m_ready)
        return;
    const int selected = m_entryList->GetSelection();
    // SetValue sends a text event, which OnEntryText drops because the texts are equal. Without a
    // selection the field is emptied.
    m_entryText->SetValue(selected != wxNOT_FOUND ? m_entryList->GetString(selected) : wxString());
}

void EntriesPropertyDialog::OnNewEntry(wxCommandEvent&)
{
    const int added = m_entryList->Append(_("Item"));
    // The new entry must be selected before the text is set. SetValue triggers OnEntryText, which
    // writes into the selected entry, so with the old selection still in place that entry would be
    // renamed to "Item".
    m_entryList->SetSelection(added);
    // Selecting from code sends no list event, so OnEntrySelected does not run and the field is
    // filled here.
    m_entryText->SetValue(_("Item"));
    m_entryText->SetFocus();
}

void EntriesPropertyDialog::OnDeleteEntry(wxCommandEvent&)
{
    const int selected = m_entryList->GetSelection();
    if (selected == wxNOT_FOUND)
        return;
    m_entryList->Delete(selected);
    // No neighbour is selected in place of the deleted entry. Until the user picks another one,
    // Delete and the moves return early and typing changes no entry.
    m_entryList->SetSelection(wxNOT_FOUND);
}

void EntriesPropertyDialog::OnMoveUp(wxCommandEvent&)
{
    MoveSelected(-1);
}

void EntriesPropertyDialog::OnMoveDown(wxCommandEvent&)
{
    MoveSelected(1);
}

void EntriesPropertyDialog::MoveSelected(int step)
{
    const int selected = m_entryList->GetSelection();
    // With three entries, moving entry 2 down gives target 3 and moving entry 0 up gives -1, and
    // both are refused below. No selection is -1, so a move down would give the valid-looking
    // target 0; that is why it is tested separately.
    const int target = selected + step;
    // Made signed so that the comparison with a target of -1 works as expected.
    const int count = static_cast<int>(m_entryList->GetCount());
    if (selected == wxNOT_FOUND || count < 2 || target < 0 || target >= count)
        return;
    const wxString text = m_entryList->GetString(selected);
    // Deleting first makes target the final position in both directions. In A, B, C, moving A down
    // (0 to 1) leaves B, C and inserts at 1, giving B, A, C; moving C up (2 to 1) leaves A, B and
    // gives A, C, B.
    m_entryList->Delete(selected);
    m_entryList->Insert(text, target);
    // Deleting lost the selection. Restoring it lets the user press the button again to move the
    // same entry further, and the text field still shows that entry's text.
    m_entryList->SetSelection(target);
}

// ---- Radio box ----------------------------------------------------------------------

RadioBoxPropertyDialog::RadioBoxPropertyDialog(wxWindow* parent, RadioBoxItem* item, wxArrayString* entries,
                                               const EditorContext& context)
    : EntriesPropertyDialog(parent, _("wxRadioBox dialog"), item, entries, context),
      m_radioBoxItem(item)
{
    wxStaticBoxSizer* box = InsertSettingsBox(m_normalPage, m_pageSizer);
    m_labelText = new wxTextCtrl(m_normalPage, wxID_ANY, wxEmptyString);
    // The stored label goes in as it is, and no text event is sent.
    m_labelText->ChangeValue(item->label);
    AddFieldRow(box, m_normalPage, _("Label:"), m_labelText);

    m_specifyColsRadio = m_styles.Radio(m_normalPage, "wxRA_SPECIFY_COLS", true);
    AddTo(box, m_specifyColsRadio, 0, SizerLeft | SizerRight, 5);
    m_specifyRowsRadio = m_styles.Radio(m_normalPage, "wxRA_SPECIFY_ROWS", false);
    AddTo(box, m_specifyRowsRadio, 0, SizerLeft | SizerRight | SizerBottom, 5);
    // Rows only when asked for; columns otherwise, whatever the column bit.
    (m_styles.Holds("wxRA_SPECIFY_ROWS") ? m_specifyRowsRadio : m_specifyColsRadio)->SetValue(true);

    auto* dimensionRow = new wxBoxSizer(wxHORIZONTAL);
    AddTo(box, dimensionRow, 0, SizerGrow, 0);
    const int rowFlags = SizerLeft | SizerRight | SizerBottom | SizerAlignCenter;
    AddTo(dimensionRow, new wxStaticText(m_normalPage, wxID_ANY, _("Number of rows or columns:")), 0, rowFlags, 5);
    // The spin control offers 1 to 10; the same field serves rows and columns, whichever radio
    // button is set.
    m_majorDimensionSpin = new ValueSpin(m_normalPage, wxID_ANY, 100, 0, 1, 10);
    m_majorDimensionSpin->ShowStored(item->majorDimension);
    AddTo(dimensionRow, m_majorDimensionSpin, 0, rowFlags, 5);

    m_noBorderCheck = m_styles.Check(m_normalPage, "wxNO_BORDER");
    AddTo(box, m_noBorderCheck, 0, SizerLeft | SizerRight | SizerBottom, 5);
    // Comes last in each of the four derived constructors, once their own controls are on the
    // "Normal" page.
    AddPages();
}

bool RadioBoxPropertyDialog::TransferDataFromWindow()
{
    // Comes before the base call, which overwrites the entries: the base records no step itself,
    // and the undo step has to see the old values. The other three dialogs keep the same order.
    RecordUndo(_("Edit radiobox"));
    EntriesPropertyDialog::TransferDataFromWindow();
    // The dimension and the label belong to the radio box alone, so the base call does not write
    // them. The buttons made through m_styles are not read here.
    m_radioBoxItem->majorDimension = m_majorDimensionSpin->StoredValue();
    m_radioBoxItem->label = m_labelText->GetValue();
    return true;
}

// ---- List box -----------------------------------------------------------------------

ListBoxPropertyDialog::ListBoxPropertyDialog(wxWindow* parent, ListBoxItem* item, wxArrayString* entries,
                                             const EditorContext& context)
    : EntriesPropertyDialog(parent, _("wxListBox dialog"), item, entries, context),
      m_listBoxItem(item)
{
    wxStaticBoxSizer* box = InsertSettingsBox(m_normalPage, m_pageSizer);
    m_singleSelRadio = m_styles.Radio(m_normalPage, "wxLB_SINGLE", true);
    AddTo(box, m_singleSelRadio, 0, 0, 0);
    m_multipleSelRadio = m_styles.Radio(m_normalPage, "wxLB_MULTIPLE", false);
    AddTo(box, m_multipleSelRadio, 0, 0, 0);
    m_extendedSelRadio = m_styles.Radio(m_normalPage, "wxLB_EXTENDED", false);
    AddTo(box, m_extendedSelRadio, 0, SizerBottom, 5);
    // Multiple wins over extended; the single bit itself is not asked.
    if (m_styles.Holds("wxLB_MULTIPLE"))
        m_multipleSelRadio->SetValue(true);
    else if (m_styles.Holds("wxLB_EXTENDED"))
        m_extendedSelRadio->SetValue(true);
    else
        m_singleSelRadio->SetValue(true);

    // Filled row by row: sorting and the permanent scrollbar first, then horizontal scrolling and
    // the scrollbar shown when needed. The four switches are independent of each other.
    auto* grid = new wxFlexGridSizer(2, 2, 0);
    AddTo(box, grid, 0, 0, 0);
    m_sortCheck = m_styles.Check(m_normalPage, "wxLB_SORT");
    AddTo(grid, m_sortCheck, 0, 0, 0);
    m_alwaysSbCheck = m_styles.Check(m_normalPage, "wxLB_ALWAYS_SB");
    AddTo(grid, m_alwaysSbCheck, 0, SizerLeft, 5);
    m_hScrollCheck = m_styles.Check(m_normalPage, "wxLB_HSCROLL", true);
    AddTo(grid, m_hScrollCheck, 0, 0, 0);
    m_neededSbCheck = m_styles.Check(m_normalPage, "wxLB_NEEDED_SB");
    AddTo(grid, m_neededSbCheck, 0, SizerLeft, 5);

    AddStyleFlagsRow(box);
    AddPages();
}

bool ListBoxPropertyDialog::TransferDataFromWindow()
{
    // This override adds just the undo step; the list box has no fields of its own to copy here.
    RecordUndo(_("Edit listbox"));
    EntriesPropertyDialog::TransferDataFromWindow();
    return true;
}

// ---- Choice -------------------------------------------------------------------------

ChoicePropertyDialog::ChoicePropertyDialog(wxWindow* parent, ChoiceItem* item, wxArrayString* entries,
                                           const EditorContext& context)
    : EntriesPropertyDialog(parent, _("wxChoice dialog"), item, entries, context),
      m_choiceItem(item)
{
    // A choice gets no settings box, so the entries stay at the top of the page.
    AddPages();
}

bool ChoicePropertyDialog::TransferDataFromWindow()
{
    RecordUndo(_("Edit choice"));
    EntriesPropertyDialog::TransferDataFromWindow();
    return true;
}

// ---- Combo box ----------------------------------------------------------------------

ComboBoxPropertyDialog::ComboBoxPropertyDialog(wxWindow* parent, ComboBoxItem* item, wxArrayString* entries,
                                               const EditorContext& context)
    : EntriesPropertyDialog(parent, _("wxComboBox dialog"), item, entries, context),
      m_comboBoxItem(item)
{
    wxStaticBoxSizer* box = InsertSettingsBox(m_normalPage, m_pageSizer);
    m_simpleRadio = m_styles.Radio(m_normalPage, "wxCB_SIMPLE", PropertyDialog::StyleCheckLabel("wxCB_SIMPLE", true),
                                   true);
    AddTo(box, m_simpleRadio, 0, 0, 0);
    m_dropDownRadio = m_styles.Radio(m_normalPage, "wxCB_DROPDOWN", false);
    AddTo(box, m_dropDownRadio, 0, SizerBottom, 5);
    // Drop-down wins over simple; neither opens as simple.
    (m_styles.Holds("wxCB_DROPDOWN") ? m_dropDownRadio : m_simpleRadio)->SetValue(true);

    // Sorting and read-only are separate switches and combine with either radio button.
    m_sortCheck = m_styles.Check(m_normalPage, "wxCB_SORT");
    AddTo(box, m_sortCheck, 0, 0, 0);
    m_readOnlyCheck = m_styles.Check(m_normalPage, "wxCB_READONLY");
    AddTo(box, m_readOnlyCheck, 0, 0, 0);

    AddStyleFlagsRow(box);
    AddPages();
}

bool ComboBoxPropertyDialog::TransferDataFromWindow()
{
    // The step is recorded under the combo box's own name before the base replaces the entries.
    RecordUndo(_("Edit combobox"));
    EntriesPropertyDialog::TransferDataFromWindow();
    return true;
}
