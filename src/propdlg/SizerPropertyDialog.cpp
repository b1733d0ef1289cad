/*
 * Edits a sizer's kind, access variable and settings in a dialog whose settings page changes with
 * the chosen kind. Choosing a kind takes the current page down and builds another: labels and
 * layout are made anew, while entry controls are created on the first visit, hidden when not
 * needed and reused with what the user typed. A null control pointer therefore means that its page
 * was never visited. Validate and TransferDataFromWindow rely on that to leave such settings
 * alone. The index into Kinds() links the radio box, the pages and the kind that is stored.
 */
#include "propdlg/SizerPropertyDialog.h"

#include "items/SizerItem.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/intl.h>
#include <wx/radiobox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>

namespace
{

// The font names a static box label offers; shown as they stand.
const char* const kFontFamilies[] = {"wxROMAN", "wxMODERN", "wxSWISS", "wxSCRIPT"};
// These strings are stored in the item as they are shown, so they must not be translated.
const char* const kFontStyles[] = {"wxNORMAL", "wxBOLD", "wxITALIC"};

// The array's length is deduced from the argument, so a name can be added to a list without
// keeping a count in step.
template <size_t N>
wxChoice* MakeNameChoice(wxWindow* parent, int id, const char* const (&names)[N], const wxString& selected)
{
    wxArrayString entries;
    for (const char* name : names)
        entries.Add(name);
    auto* choice = new wxChoice(parent, id, wxDefaultPosition, wxSize(120, -1), entries);
    SetFieldWidth(choice, 120);
    // A name the list lacks leaves the choice without a selection.
    const int index = entries.Index(selected);
    // Index compares case-sensitively. Without a selection the choice looks empty, and
    // ReadSizerName later leaves the item's name as it is.
    if (index != wxNOT_FOUND)
        choice->SetSelection(index);
    return choice;
}

// The name the user chose; a choice left without a selection keeps the
// item's name, which the list may simply not offer.
void ReadSizerName(const wxChoice* choice, wxString& name)
{
    if (choice->GetSelection() != wxNOT_FOUND)
        name = choice->GetStringSelection();
}

// Accepts the digits 0 to 9 and nothing else. A sign, an inner blank or a decimal point fails, and
// so does empty text; ToLong on its own would let "-1" and "+2" through.
bool IsDecimal(const wxString& text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](wxUniChar c) { return c >= '0' && c <= '9'; });
}

}  // namespace

// A list left as it was shown keeps what the item holds, pieces the parser
// would drop included.
void SizerPropertyDialog::ReadIndexList(const wxTextCtrl* text, std::vector<int>& indices)
{
    // The comparison uses the same formatting that filled the field, so equal text means no
    // effective edit. Indices {-1, 2} are shown as "-1,2" and survive untouched; once the user
    // changes the text to "-1,3", it is parsed and becomes {3}.
    if (text->GetValue() != FormatIndexList(indices))
        indices = ParseIndexList(text->GetValue());
}

// Events are matched by identifier, so the font handlers work although those controls are created
// only when their page is first shown. Naming wxDialog as the base keeps its handling of OK and
// Cancel.
wxBEGIN_EVENT_TABLE(SizerPropertyDialog, wxDialog)
    EVT_RADIOBOX(ID_SIZER_KIND, SizerPropertyDialog::OnKindSelected)
    EVT_CHOICE(ID_SIZER_FONT_STYLE, SizerPropertyDialog::OnFontChoice)
    EVT_CHOICE(ID_SIZER_FONT_FAMILY, SizerPropertyDialog::OnFontChoice)
    EVT_SPINCTRL(ID_SIZER_FONT_SIZE, SizerPropertyDialog::OnFontSize)
    EVT_CHECKBOX(ID_SIZER_ALLOW_ACCESS, SizerPropertyDialog::OnAllowAccess)
wxEND_EVENT_TABLE()

const std::vector<SizerPropertyDialog::Kind>& SizerPropertyDialog::Kinds()
{
    // The order of these rows is the order of the radio box, and every index in this class refers
    // to it. The labels also become the sizer's name when the kind changes, which is why they are
    // not translated.
    static const std::vector<Kind> kinds = {
        {"wxBoxSizer H", desHBoxSizer},       {"wxBoxSizer V", desVBoxSizer},
        {"wxStaticBoxSizer H", desHStaticBoxSizer}, {"wxStaticBoxSizer V", desVStaticBoxSizer},
        {"wxGridSizer", desGridSizer},        {"wxFlexGridSizer", desFlexGridSizer},
    };
    return kinds;
}

// A sub-kind without a row falls back to index 1, which is "wxBoxSizer V". Reordering Kinds()
// changes what this number selects.
int SizerPropertyDialog::KindIndex(int subKind)
{
    const std::vector<Kind>& kinds = Kinds();
    for (size_t i = 0; i < kinds.size(); ++i)
        if (kinds[i].subKind == subKind)
            return static_cast<int>(i);
    return 1;
}

// Reads comma-separated indices and drops each piece that is not a plain number. "0, 2,x,,3" gives
// {0, 2, 3}. Order and duplicates are kept, and empty text gives an empty list.
std::vector<int> SizerPropertyDialog::ParseIndexList(const wxString& text)
{
    std::vector<int> indices;
    // The null character switches off wxSplit's escape handling; by default a backslash before a
    // comma would join two pieces.
    for (wxString piece : wxSplit(text, ',', '\0')) {
        piece.Trim(true).Trim(false);
        long value = 0;
        // The tests build on each other: digits only, then a value that fits a long, then one that
        // fits an int. Where long has 64 bits, 2147483648 passes ToLong and is stopped by the last
        // test, so the cast below cannot overflow.
        if (IsDecimal(piece) && piece.ToLong(&value) && value <= 0x7fffffff)
            indices.push_back(static_cast<int>(value));
    }
    return indices;
}

// Writes {0, 2, 5} as "0,2,5" and an empty list as empty text. The result is both the field's
// first content and the measure of whether the user edited it, so both uses must go through this
// method.
wxString SizerPropertyDialog::FormatIndexList(const std::vector<int>& indices)
{
    wxString text;
    for (size_t i = 0; i < indices.size(); ++i) {
        if (i)
            text += ",";
        text << indices[i];
    }
    return text;
}

// The outer frame is built once: kinds on the left, access fields and the changing page on the
// right, buttons below. The item is only read here; it is first written in TransferDataFromWindow.
SizerPropertyDialog::SizerPropertyDialog(wxWindow* parent, SizerItem* item, const EditorContext& context)
    : wxDialog(parent, wxID_ANY, _("wxSizer dialog"), wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE),
      m_item(item),
      m_context(context)
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    AddTo(top, row, 0, SizerGrow | SizerAll, 5);

    wxArrayString labels;
    for (const Kind& kind : Kinds())
        labels.Add(kind.label);
    // The labels are added in the order of Kinds(), so the selection can be used as an index
    // without translation.
    m_kindRadio = new wxRadioBox(this, ID_SIZER_KIND, "Sizer", wxDefaultPosition, wxDefaultSize, labels, 1,
                                 wxRA_SPECIFY_COLS);
    AddTo(row, m_kindRadio, 0, SizerAll, 5);

    m_settingsSizer = new wxStaticBoxSizer(new wxStaticBox(this, wxID_ANY, _("Settings")), wxVERTICAL);
    m_settingsSizer->SetMinSize(380, 300);
    AddTo(row, m_settingsSizer, 0, SizerGrow | SizerAll, 5);

    // Two columns, of which the second takes the spare width, so that the name field grows with
    // the dialog.
    m_accessGrid = new wxFlexGridSizer(2, 2, 0);
    m_accessGrid->AddGrowableCol(1);
    AddTo(m_settingsSizer, m_accessGrid, 0, SizerGrow, 0);
    m_accessCheck = new wxCheckBox(this, ID_SIZER_ALLOW_ACCESS, _("Allow access"));
    AddTo(m_accessGrid, m_accessCheck, 0, SizerAll, 5);
    // Fills the cell beside the check box. A grid sizer places its entries one after another, so
    // without it the label would move up into the first row.
    AddSpacerTo(m_accessGrid, 0, 0);
    m_accessLabel = new wxStaticText(this, wxID_ANY, _("Access variable name:"));
    AddTo(m_accessGrid, m_accessLabel, 0, SizerAlignRight | SizerLeft | SizerRight | SizerBottom, 5);
    m_accessText = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(120, -1));
    AddTo(m_accessGrid, m_accessText, 0, SizerGrow | SizerLeft | SizerRight | SizerBottom, 5);
    AddTo(m_settingsSizer, new wxStaticLine(this, wxID_ANY), 0, SizerGrow | SizerAll, 5);

    AddTo(top, new wxStaticLine(this, wxID_ANY), 0, SizerGrow | SizerLeft | SizerRight | SizerTop, 10);
    AddTo(top, CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, SizerGrow | SizerAll, 10);

    // Setting these values from code sends no events, so OnAllowAccess does not run and the name
    // field and its label are enabled by hand below.
    m_accessCheck->SetValue(item->HasVariable());
    m_accessText->ChangeValue(item->GetVariableName());
    m_accessText->Enable(item->HasVariable());
    m_accessLabel->Enable(item->HasVariable());

    const int index = KindIndex(item->GetSubKind());
    // SetSelection sends no event either, so the first page is built by the direct call that
    // follows.
    m_kindRadio->SetSelection(index);
    BuildSettingsPage(index);

    // The sizer is attached only after the first page is built. Until then GetSizer returns null,
    // which is how MakeRoomForPage knows to leave the sizing to the lines below.
    SetSizer(top);
    top->Fit(this);
    top->SetSizeHints(this);
    Centre(wxBOTH);
}

// Each label made here is noted so that TakeDownPage can destroy it. A page label created in
// another way would stay on the dialog after a change of kind.
wxStaticText* SizerPropertyDialog::PageLabel(const wxString& text)
{
    auto* label = new wxStaticText(this, wxID_ANY, text);
    m_pageLabels.push_back(label);
    return label;
}

// Removes the current page so that its controls can be placed anew. On the first call there is no
// page yet and nothing happens.
void SizerPropertyDialog::TakeDownPage()
{
    if (!m_pageSizer)
        return;
    // A window being destroyed detaches itself from its sizer, so the labels can go while the
    // page's sizers still exist.
    for (wxStaticText* label : m_pageLabels)
        label->Destroy();
    // The pointers are dead after Destroy; keeping them would destroy the same labels again at the
    // next change of kind.
    m_pageLabels.clear();
    // The entry controls live on, hidden, with what the user typed.
    wxWindow* const entries[] = {m_titleText,     m_customFontCheck,   m_fontFamilyChoice,    m_fontStyleChoice,
                                 m_fontSizeSpin,  m_fixedColumnsRadio, m_fixedRowsRadio,      m_columnsSpin,
                                 m_rowsSpin,      m_hgapSpin,          m_vgapSpin,            m_growableColumnsText,
                                 m_growableRowsText};
    // An entry is null when its page has not been visited yet.
    for (wxWindow* entry : entries)
        if (entry)
            entry->Hide();
    // Deleting the page's sizers leaves their windows alone.
    m_settingsSizer->Remove(m_pageSizer);
    // Remove has deleted the sizer, so the pointer must not be used again before BuildSettingsPage
    // sets it.
    m_pageSizer = nullptr;
}

// An index outside the table, such as -1 for no selection, leaves the current page in place. The
// old page must go before the new one is built: both grid kinds share their controls, and a window
// may lie in only one sizer at a time.
void SizerPropertyDialog::BuildSettingsPage(int index)
{
    if (index < 0 || index >= static_cast<int>(Kinds().size()))
        return;
    TakeDownPage();
    m_kindIndex = index;
    m_pageSizer = new wxBoxSizer(wxVERTICAL);
    AddTo(m_settingsSizer, m_pageSizer, 0, SizerGrow, 0);
    switch (Kinds()[index].subKind) {
    case desHStaticBoxSizer:
    case desVStaticBoxSizer: BuildStaticBoxPage(); break;
    case desGridSizer: BuildGridPage(false); break;
    case desFlexGridSizer: BuildGridPage(true); break;
    default: BuildBoxPage(); break;
    }
    // Comes last, since the room needed is known only when the page's sizers are filled.
    MakeRoomForPage();
}

void SizerPropertyDialog::BuildBoxPage()
{
    AddTo(m_pageSizer, PageLabel(_("No settings for wxBoxSizer")), 0, SizerAll, 5);
}

// The title field stands for the whole set: when it is null, all five controls are created and
// filled from the item. On a later visit they still hold the user's entries, and only labels and
// sizers are new.
void SizerPropertyDialog::BuildStaticBoxPage()
{
    if (!m_titleText) {
        m_titleText = new wxTextCtrl(this, wxID_ANY, m_item->label, wxDefaultPosition, wxSize(120, -1));
        m_customFontCheck = new wxCheckBox(this, wxID_ANY, _("Use custom font"));
        m_customFontCheck->SetValue(m_item->customFont);
        m_fontFamilyChoice = MakeNameChoice(this, ID_SIZER_FONT_FAMILY, kFontFamilies, m_item->fontFamily);
        m_fontStyleChoice = MakeNameChoice(this, ID_SIZER_FONT_STYLE, kFontStyles, m_item->fontStyle);
        // A font size outside 6 to 48 is shown as the nearest end. A stored 60 appears as 48 and
        // is stored as 60 again unless the user edits it.
        m_fontSizeSpin = new ValueSpin(this, ID_SIZER_FONT_SIZE, 70, wxSP_ARROW_KEYS | wxSP_WRAP, 6, 48);
        m_fontSizeSpin->ShowStored(m_item->fontSize);
    }
    auto* titleRow = new wxBoxSizer(wxHORIZONTAL);
    AddTo(m_pageSizer, titleRow, 0, SizerGrow, 0);
    AddTo(titleRow, PageLabel(_("Title:")), 0, SizerAll, 5);
    AddTo(titleRow, m_titleText, 1, SizerAll, 5);
    AddTo(m_pageSizer, m_customFontCheck, 0, SizerAll, 5);
    auto* fontRow = new wxBoxSizer(wxHORIZONTAL);
    AddTo(m_pageSizer, fontRow, 0, SizerGrow, 0);
    for (wxWindow* control : {static_cast<wxWindow*>(m_fontFamilyChoice), static_cast<wxWindow*>(m_fontStyleChoice),
                              static_cast<wxWindow*>(m_fontSizeSpin)})
        AddTo(fontRow, control, 0, SizerAlignCenter | SizerAll, 5);
    // On a return visit the controls are still hidden from TakeDownPage, and a sizer reserves no
    // room for hidden windows.
    for (wxWindow* control : {static_cast<wxWindow*>(m_titleText), static_cast<wxWindow*>(m_customFontCheck),
                              static_cast<wxWindow*>(m_fontFamilyChoice), static_cast<wxWindow*>(m_fontStyleChoice),
                              static_cast<wxWindow*>(m_fontSizeSpin)})
        control->Show();
}

// Serves both grid kinds, so columns, rows and gaps entered for one are still there after
// switching to the other. The flag adds the two lists of growable columns and rows.
void SizerPropertyDialog::BuildGridPage(bool flex)
{
    if (!m_fixedColumnsRadio) {
        // wxRB_GROUP starts a group, which the next radio button joins because it lacks the flag.
        // The two must be created one directly after the other for this to hold.
        m_fixedColumnsRadio = new wxRadioButton(this, wxID_ANY, _("Fixed columns"), wxDefaultPosition,
                                                wxDefaultSize, wxRB_GROUP);
        m_fixedRowsRadio = new wxRadioButton(this, wxID_ANY, _("Fixed rows"));
        (m_item->fixedColumns ? m_fixedColumnsRadio : m_fixedRowsRadio)->SetValue(true);
        struct SpinField
        {
            // A reference to the dialog's member pointer, so that the loop below sets the members
            // themselves and not copies.
            ValueSpin*& spin;
            int min;
            int max;
            int value;
        };
        SpinField spins[] = {
            {m_columnsSpin, 1, 20, m_item->columns},
            {m_rowsSpin, 1, 20, m_item->rows},
            {m_hgapSpin, 0, 100, m_item->hgap},
            {m_vgapSpin, 0, 100, m_item->vgap},
        };
        for (SpinField& field : spins) {
            // Values beyond these limits are kept as well: 25 columns show as 20, and StoredValue
            // gives 25 until the field is edited.
            field.spin = new ValueSpin(this, wxID_ANY, 100, wxSP_ARROW_KEYS, field.min, field.max);
            field.spin->ShowStored(field.value);
        }
    }
    // Tested apart from the fields above, because the plain grid page may have been visited first.
    // The lists stay null until the flexible page is shown, and Validate and
    // TransferDataFromWindow take that as a sign to skip them.
    if (flex && !m_growableColumnsText) {
        m_growableColumnsText = new wxTextCtrl(this, wxID_ANY, FormatIndexList(m_item->growableColumns),
                                               wxDefaultPosition, wxSize(100, -1));
        m_growableRowsText = new wxTextCtrl(this, wxID_ANY, FormatIndexList(m_item->growableRows),
                                            wxDefaultPosition, wxSize(100, -1));
    }

    auto* column = new wxBoxSizer(wxVERTICAL);
    AddTo(m_pageSizer, column, 0, SizerGrow | SizerAll, 5);
    const int cell = SizerAlignCenterVertical;
    // Three columns for radio button, label and number. The cells fill in the order of the calls,
    // so each group of three below forms one row.
    auto* counts = new wxFlexGridSizer(3, 5, 5);
    AddTo(column, counts, 0, 0, 0);
    AddTo(counts, m_fixedColumnsRadio, 0, cell, 0);
    AddTo(counts, PageLabel(_("Columns:")), 0, cell, 0);
    AddTo(counts, m_columnsSpin, 0, cell, 0);
    AddTo(counts, m_fixedRowsRadio, 0, cell, 0);
    AddTo(counts, PageLabel(_("Rows:")), 0, cell, 0);
    AddTo(counts, m_rowsSpin, 0, cell, 0);

    AddSpacerTo(column, 10, 10);
    auto* gaps = new wxFlexGridSizer(2, 5, 5);
    AddTo(column, gaps, 0, 0, 0);
    AddTo(gaps, PageLabel(_("Space between columns:")), 0, cell, 0);
    AddTo(gaps, m_hgapSpin, 0, cell, 0);
    AddTo(gaps, PageLabel(_("Space between rows:")), 0, cell, 0);
    AddTo(gaps, m_vgapSpin, 0, cell, 0);

    // The growable lists join only for the flexible kind; for a plain grid they may be null, or
    // must stay hidden.
    std::vector<wxWindow*> shown = {m_fixedColumnsRadio, m_fixedRowsRadio, m_columnsSpin,
                                    m_rowsSpin,          m_hgapSpin,       m_vgapSpin};
    if (flex) {
        AddSpacerTo(column, 10, 10);
        auto* growables = new wxFlexGridSizer(2, 5, 5);
        AddTo(column, growables, 0, 0, 0);
        AddTo(growables, PageLabel(_("Growable columns (0,1,...):")), 0, cell, 0);
        AddTo(growables, m_growableColumnsText, 0, cell, 0);
        AddTo(growables, PageLabel(_("Growable rows (0,1,...):")), 0, cell, 0);
        AddTo(growables, m_growableRowsText, 0, cell, 0);
        shown.push_back(m_growableColumnsText);
        shown.push_back(m_growableRowsText);
    }
    for (wxWindow* control : shown)
        control->Show();
}

// Adapts the dialog to a page that was just changed. The size never shrinks here, so switching
// between kinds does not make the window jump back and forth.
void SizerPropertyDialog::MakeRoomForPage()
{
    wxSizer* top = GetSizer();
    if (!top) {
        // Still being built: the constructor fits the dialog.
        return;
    }
    // A page that needs more room than the dialog has (GTK's controls are
    // taller than the classic ones) makes the dialog grow; a smaller page
    // keeps the dialog's size.
    const wxSize need = ClientToWindowSize(top->GetMinSize());
    const wxSize size = GetSize();
    // Each direction is handled on its own. A dialog of 600 by 400 whose page needs 560 by 450
    // becomes 600 by 450.
    if (need.x > size.x || need.y > size.y)
        SetSize(std::max(need.x, size.x), std::max(need.y, size.y));
    // The minimum grows with the largest page seen so far, so the user cannot shrink the dialog
    // below what that page needs.
    SetMinSize(wxSize(std::max(need.x, GetMinSize().x), std::max(need.y, GetMinSize().y)));
    // Needed even when the size stayed the same: no size event arrives then, and the new page
    // would not be positioned.
    Layout();
}

// Checks the access name and then the growable lists without changing the item. The name is
// checked only when access is on and the field is not empty; an empty name passes.
bool SizerPropertyDialog::Validate()
{
    const wxString variable = m_accessText->GetValue();
    if (m_accessCheck->IsChecked() && !variable.empty() &&
        !AcceptCodeName(this, m_accessText, m_context, m_item, CodeNameKind::VariableName, variable))
        return false;
    // The lists matter only when the flexible grid is the kind to be stored. If its fields were
    // never created, there is nothing from the user to check.
    const int index = m_kindRadio->GetSelection();
    if (index < 0 || index >= static_cast<int>(Kinds().size()) || Kinds()[index].subKind != desFlexGridSizer ||
        !m_growableColumnsText)
        return true;
    // The grid as OK would store it. What the document holds and the user
    // left alone is kept (the writers leave out what does not fit, and say
    // so); what the user typed, or a grid the user changed, must fit.
    const bool fixedColumns = m_fixedColumnsRadio->GetValue();
    const int columns = m_columnsSpin->StoredValue();
    const int rows = m_rowsSpin->StoredValue();
    // Passed on to GridExtent together with the counts, so that the limit is worked out from the
    // grid as entered and the children the sizer has now.
    const int entries = m_item->EntryCount();
    // Coming from another kind counts as a change too, since the stored lists were not in use for
    // a flexible grid before.
    const bool gridChanged = m_item->GetSubKind() != desFlexGridSizer || fixedColumns != m_item->fixedColumns ||
                             columns != m_item->columns || rows != m_item->rows;
    // Columns first, then rows; the first fault ends the check, so the user deals with one field
    // at a time.
    for (bool ofRows : {false, true}) {
        wxTextCtrl* text = ofRows ? m_growableRowsText : m_growableColumnsText;
        // A copy, so that ReadIndexList below can overwrite it while the item stays as it is
        // should the dialog be cancelled.
        std::vector<int> indices = ofRows ? m_item->growableRows : m_item->growableColumns;
        if (!gridChanged && text->GetValue() == FormatIndexList(indices))
            continue;
        // Text left alone keeps the stored indices, which are then checked against the changed
        // grid. With growable column 2 stored and the fixed columns lowered from 3 to 2, the
        // untouched "2" is examined again.
        ReadIndexList(text, indices);
        const wxString fault = SizerItem::GrowableFault(
            indices, SizerItem::GridExtent(fixedColumns, columns, rows, entries, ofRows), ofRows);
        if (!fault.empty())
            return RefuseEntry(this, text, fault);
    }
    return true;
}

// Writes the accepted entries into the item. The undo step must stay the first statement, because
// its snapshot has to show the sizer as it was.
bool SizerPropertyDialog::TransferDataFromWindow()
{
    RecordPropertyUndo(m_context, m_item, _("Edit sizer"));

    m_item->SetHasVariable(m_accessCheck->IsChecked());
    // The name is stored even with access switched off, so it is there again when the user turns
    // access back on.
    m_item->SetVariableName(m_accessText->GetValue());

    // The kind, and with it the name the tree shows, only when the user
    // chose another.
    const int index = m_kindRadio->GetSelection();
    // The index is tested before it is used, since a radio box without a selection reports -1.
    if (index >= 0 && index < static_cast<int>(Kinds().size()) && Kinds()[index].subKind != m_item->GetSubKind()) {
        m_item->SetType(desElement, Kinds()[index].subKind, 0);
        // The name follows the new kind. Without a change of kind this is skipped, and a name the
        // sizer already has stays.
        m_item->SetName(Kinds()[index].label);
    }

    // Every page built during the dialog is written, shown or not; pages
    // never built leave their fields alone.
    if (m_titleText) {
        m_item->label = m_titleText->GetValue();
        m_item->customFont = m_customFontCheck->IsChecked();
        ReadSizerName(m_fontFamilyChoice, m_item->fontFamily);
        ReadSizerName(m_fontStyleChoice, m_item->fontStyle);
        m_item->fontSize = m_fontSizeSpin->StoredValue();
    }
    // These fields are shared by both grid kinds, so they are also written when the user looked at
    // a grid page and then chose another kind.
    if (m_fixedColumnsRadio) {
        m_item->fixedColumns = m_fixedColumnsRadio->GetValue();
        m_item->columns = m_columnsSpin->StoredValue();
        m_item->rows = m_rowsSpin->StoredValue();
        m_item->hgap = m_hgapSpin->StoredValue();
        m_item->vgap = m_vgapSpin->StoredValue();
    }
    if (m_growableColumnsText) {
        // ReadIndexList compares with the item's present list, so a field the user did not edit
        // leaves that list as it is.
        ReadIndexList(m_growableColumnsText, m_item->growableColumns);
        ReadIndexList(m_growableRowsText, m_item->growableRows);
    }
    return true;
}

// For a radio box event the integer is the selected position, which is also the index into
// Kinds().
void SizerPropertyDialog::OnKindSelected(wxCommandEvent& event)
{
    BuildSettingsPage(event.GetInt());
}

// Picking a family or style turns the custom font on, as the choice would otherwise have no
// visible purpose. Selections made from code send no event, so filling the page does not tick the
// box.
void SizerPropertyDialog::OnFontChoice(wxCommandEvent&)
{
    m_customFontCheck->SetValue(true);
}

// A size changed by the user ticks the box for the same reason. The controls of that page exist
// together, so the check box is there whenever this event arrives.
void SizerPropertyDialog::OnFontSize(wxSpinEvent&)
{
    m_customFontCheck->SetValue(true);
}

// Only enables or disables the name field and its label. The text stays, so switching access off
// and on again loses nothing.
void SizerPropertyDialog::OnAllowAccess(wxCommandEvent& event)
{
    m_accessText->Enable(event.IsChecked());
    m_accessLabel->Enable(event.IsChecked());
}
