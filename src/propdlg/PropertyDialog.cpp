/*
 * Builds, checks and writes back the fields that all control property dialogs share. The
 * constructor makes the Normal page with its ID and Dimension boxes but leaves the notebook empty,
 * so a derived constructor can add its own boxes before AddPages puts in both pages and fits the
 * dialog. Small event handlers keep dependent controls in step while the user edits. On OK,
 * Validate judges the texts first, and TransferDataFromWindow then moves the fields into the item.
 * Several members stay null when a dialog lacks that field, and the code tests them to learn which
 * variant it has.
 */
#include "propdlg/PropertyDialog.h"

#include "items/ItemKinds.h"
#include "items/WindowItem.h"
#include "layouts/LayoutIds.h"
#include "layouts/ProgramLayouts.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/intl.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>


namespace
{

// Width in pixels shared by the name, number and style flag fields, so that they line up.
const int kFieldWidth = 120;

wxStaticText* Label(wxWindow* parent, const wxString& text)
{
    return new wxStaticText(parent, wxID_ANY, text);
}

// Asserts in debug builds when the id is missing or belongs to another class; otherwise returns
// null, which FillAdvancedPage tests for.
template <class Control>
Control* FindAdvanced(wxWindow* page, int id)
{
    Control* control = wxDynamicCast(page->FindWindow(id), Control);
    wxASSERT_MSG(control, "a control of the Advanced page is missing");
    return control;
}

// The untranslated entries of a choice of the Advanced page, as its layout
// lists them.
const char* const* LayoutChoices(int id)
{
    // Searches the layout rows for the id and hands out that row's own array, which the caller
    // must not free. Null means no row has the id.
    const LayoutTable& table = MiscSettingsPageTable();
    for (size_t i = 0; i < table.count; ++i)
        if (table.rows[i].id == id)
            return table.rows[i].text.choices;
    return nullptr;
}

// A colour choice shows "(default)" without a colour and the colour's name
// otherwise; a name the list lacks selects nothing.
int ColourIndex(const wxChoice* choice, bool set, const wxString& name)
{
    // The list shows translated texts while the item stores the untranslated name, so the name is
    // translated before the search.
    return choice->FindString(set ? wxGetTranslation(name) : wxGetTranslation("(default)"));
}

void FillColour(wxChoice* choice, bool set, const wxString& name)
{
    const int index = ColourIndex(choice, set, name);
    if (index != wxNOT_FOUND)
        choice->SetSelection(index);
}

// The colour the user chose. A choice left as it was filled keeps the
// item's setting as it is; "(default)" clears the flag and keeps the name
// the item had, for when a colour is set again.
void ReadColour(const wxChoice* choice, int id, bool& set, wxString& name)
{
    // On entry set and name must still hold the item's old values, since they tell whether the
    // selection has moved. With set false the old index is that of "(default)"; choosing entry 3
    // then gives set = true and name = names[3].
    const int index = choice->GetSelection();
    if (index == wxNOT_FOUND || index == ColourIndex(choice, set, name))
        return;
    // Entry 0 is "(default)", and the untranslated names share the indexes of the shown entries.
    // Storing the shown text instead would put a translated word into the item, so that is only
    // the fallback.
    const char* const* names = LayoutChoices(id);
    set = index != 0;
    if (set)
        name = names ? wxString(names[index]) : choice->GetString(index);
}

// The same for the font family and style choices, which list their names
// untranslated.
void ReadName(const wxChoice* choice, wxString& name)
{
    // A stored name the list lacks survives as long as nothing is selected, because the function
    // then leaves name alone.
    const int index = choice->GetSelection();
    if (index != wxNOT_FOUND && index != choice->FindString(name))
        name = choice->GetString(index);
}

}  // namespace

// The name field is either a text field or a combo box under one id: typing sends EVT_TEXT, and
// picking a list entry sends EVT_COMBOBOX. Both lead to the same handler.
wxBEGIN_EVENT_TABLE(PropertyDialog, wxDialog)
    EVT_CHECKBOX(ID_PROPERTY_DEFAULT_WIDTH, PropertyDialog::OnDefaultWidth)
    EVT_CHECKBOX(ID_PROPERTY_DEFAULT_HEIGHT, PropertyDialog::OnDefaultHeight)
    EVT_TEXT(ID_PROPERTY_ID_NAME, PropertyDialog::OnIdNameText)
    EVT_COMBOBOX(ID_PROPERTY_ID_NAME, PropertyDialog::OnIdNameText)
    EVT_SPINCTRL(ID_FONT_SIZE, PropertyDialog::OnFontSize)
    EVT_CHOICE(ID_FONT_STYLE, PropertyDialog::OnFontChoice)
    EVT_CHOICE(ID_FONT_FAMILY, PropertyDialog::OnFontChoice)
    EVT_TEXT(ID_CUSTOM_CLASS_NAME, PropertyDialog::OnCustomClassText)
wxEND_EVENT_TABLE()

PropertyDialog::PropertyDialog(wxWindow* parent, const wxString& title, WindowItem* item,
                               const EditorContext& context)
    : wxDialog(parent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE),
      m_item(item),
      m_styles(*item),
      m_context(context)
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    m_notebook = new wxNotebook(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0);
    // The notebook goes into the sizer directly: it sizes itself to its
    // pages.
    top->Add(m_notebook, 0, 0, 0);
    AddTo(top, CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, SizerGrow | SizerAll, 10);
    SetSizer(top);

    // The page is a child of the notebook but not yet one of its pages; AddPages adds it once the
    // derived boxes are in.
    m_normalPage =
        new wxPanel(m_notebook, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER);
    m_pageSizer = new wxBoxSizer(wxVERTICAL);
    m_normalPage->SetSizer(m_pageSizer);
    m_normalPage->SetAutoLayout(true);

    // These two are appended now, so a box that a derived dialog inserts at position 0 ends up
    // above them.
    AddTo(m_pageSizer, BuildIdBox(), 0, SizerGrow | SizerAll, 5);
    AddTo(m_pageSizer, BuildDimensionBox(), 0, SizerGrow | SizerAll, 5);
}

// Creates exactly one of m_idNameText and m_idNameCombo and leaves the other null; GetIdNameText
// and Validate depend on that.
wxSizer* PropertyDialog::BuildIdBox()
{
    // The box label is a toolkit term, never translated.
    auto* box = new wxStaticBoxSizer(new wxStaticBox(m_normalPage, wxID_ANY, "ID"), wxHORIZONTAL);
    // Four columns put both labels and both fields in a single row.
    auto* grid = new wxFlexGridSizer(4, 0, 0);
    AddTo(box, grid, 0, SizerAll, 5);

    const int labelFlags = SizerAlignRight | SizerAlignCenterVertical | SizerAll;
    AddTo(grid, Label(m_normalPage, _("Name:")), 0, labelFlags, 5);
    wxControl* nameField;
    const int kind = m_item->GetControlKind();
    // The two button kinds get a list of stock names to pick from. The combo box is not read-only,
    // so other names can still be typed.
    if (kind == desButton || kind == desBitmapButton) {
        m_idNameCombo = new wxComboBox(m_normalPage, ID_PROPERTY_ID_NAME, wxEmptyString, wxDefaultPosition,
                                       wxSize(kFieldWidth, -1), StockIdNames(), 0);
        m_idNameCombo->SetValue(m_item->GetIdName());
        nameField = m_idNameCombo;
    } else {
        m_idNameText = new wxTextCtrl(m_normalPage, ID_PROPERTY_ID_NAME, wxEmptyString, wxDefaultPosition,
                                      wxSize(kFieldWidth, -1), 0);
        m_idNameText->SetValue(m_item->GetIdName());
        nameField = m_idNameText;
    }
    SetIdentifierFieldWidth(nameField, kFieldWidth);
    AddTo(grid, nameField, 0, SizerAlignCenterVertical | SizerAll, 5);

    AddTo(grid, Label(m_normalPage, _("Value:")), 0, labelFlags, 5);
    m_idValueSpin = new ValueSpin(m_normalPage, wxID_ANY, kFieldWidth, wxSP_ARROW_KEYS, -1, 1000000);
    // ShowStored pairs with StoredValue in Validate and the write-back; use these two rather than
    // the plain spin value for the item's number.
    m_idValueSpin->ShowStored(m_item->GetIdValue());
    // A stock name fixes the value, so the number cannot be edited. OnIdNameText applies the same
    // rule while the user types.
    if (FindStockIdentifier(m_item->GetIdName()))
        m_idValueSpin->Enable(false);
    AddTo(grid, m_idValueSpin, 0, SizerAlignCenterVertical | SizerAll, 5);
    return box;
}

// Lays out one row per side in three columns: check box, label, number.
wxSizer* PropertyDialog::BuildDimensionBox()
{
    auto* box = new wxStaticBoxSizer(new wxStaticBox(m_normalPage, wxID_ANY, _("Dimension")), wxHORIZONTAL);
    auto* grid = new wxFlexGridSizer(3, 10, 10);
    AddTo(box, grid, 0, SizerAll, 5);

    struct Side
    {
        // References to the member pointers, so that one loop can create the controls of both
        // sides and store them in the dialog.
        wxCheckBox*& check;
        ValueSpin*& spin;
        int id;
        wxString checkLabel;
        wxString label;
        int value;
        bool isDefault;
    };
    Side sides[] = {
        {m_defaultWidthCheck, m_widthSpin, ID_PROPERTY_DEFAULT_WIDTH, _("Use default width"), _("Width:"),
         m_item->GetWidth(), m_item->HasDefaultWidth()},
        {m_defaultHeightCheck, m_heightSpin, ID_PROPERTY_DEFAULT_HEIGHT, _("Use default height"), _("Height:"),
         m_item->GetHeight(), m_item->HasDefaultHeight()},
    };
    for (Side& side : sides) {
        side.check = new wxCheckBox(m_normalPage, side.id, side.checkLabel);
        AddTo(grid, side.check, 0, SizerAlignCenterVertical, 0);
        AddTo(grid, Label(m_normalPage, side.label), 0, SizerAlignRight | SizerAlignCenterVertical, 0);
        side.spin = new ValueSpin(m_normalPage, wxID_ANY, kFieldWidth, wxSP_ARROW_KEYS, 10, 10000);
        side.spin->ShowStored(side.value);
        AddTo(grid, side.spin, 0, SizerAlignCenterVertical, 0);
    }
    // Setting a check box from code sends no event, so OnDefaultWidth and OnDefaultHeight do not
    // run here and the number fields must be enabled or disabled by hand.
    for (Side& side : sides) {
        side.check->SetValue(side.isDefault);
        side.spin->Enable(!side.isDefault);
    }
    return box;
}

// Dialogs that skip this call leave m_styleFlagsText null; Validate then skips the style text, and
// the write-back keeps the item's extra style.
void PropertyDialog::AddStyleFlagsRow(wxSizer* sizer)
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    AddTo(sizer, row, 0, SizerGrow, 0);
    const int flags = SizerAlignCenterVertical | SizerAlignCenterHorizontal | SizerAll;
    AddTo(row, Label(m_normalPage, _("Style flags:")), 0, flags, 5);
    m_styleFlagsText = new wxTextCtrl(m_normalPage, wxID_ANY, m_item->Settings().extraStyle, wxDefaultPosition,
                                      wxSize(kFieldWidth, -1), 0);
    AddTo(row, m_styleFlagsText, 1, flags, 5);
}

// The style name is inserted untranslated: "wxVSCROLL" with mswOnly gives "Set wxVSCROLL style
// (MSW only)" when no translation applies.
wxString PropertyDialog::StyleCheckLabel(const char* styleName, bool mswOnly)
{
    wxString label = wxString::Format(_("Set %s style"), wxString(styleName));
    if (mswOnly)
        label += _(" (MSW only)");
    return label;
}

// Creating m_advancedPage also ends the building phase: OnIdNameText ignores events as long as
// that pointer is null.
void PropertyDialog::AddPages()
{
    m_notebook->AddPage(m_normalPage, _("Normal"), false);
    m_advancedPage =
        new wxPanel(m_notebook, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER);
    MiscSettingsPageFunc(m_advancedPage, false, true);
    FillAdvancedPage();
    m_notebook->AddPage(m_advancedPage, _("Advanced"), false);
    // Has to follow the derived constructor's setting of its style controls, as what they show now
    // is the starting point for the write-back.
    m_styles.Remember();

    SetAutoLayout(true);
    // Fitting waits until both pages are in the notebook, since its size depends on theirs;
    // SetSizeHints then makes the fitted size the minimum.
    GetSizer()->Fit(this);
    GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
}

// Finds the controls the layout function has just made, then fills them from the item. If one is
// missing, it returns before any field is filled.
void PropertyDialog::FillAdvancedPage()
{
    const WindowSettings& settings = m_item->Settings();
    m_disabledCheck = FindAdvanced<wxCheckBox>(m_advancedPage, ID_DISABLED);
    m_noTranslateCheck = FindAdvanced<wxCheckBox>(m_advancedPage, ID_NO_TRANSLATE);
    m_hiddenCheck = FindAdvanced<wxCheckBox>(m_advancedPage, ID_HIDDEN);
    m_tooltipText = FindAdvanced<wxTextCtrl>(m_advancedPage, ID_TOOLTIP);
    m_windowNameText = FindAdvanced<wxTextCtrl>(m_advancedPage, ID_WINDOW_NAME);
    m_customClassCheck = FindAdvanced<wxCheckBox>(m_advancedPage, ID_CUSTOM_CLASS);
    m_customClassText = FindAdvanced<wxTextCtrl>(m_advancedPage, ID_CUSTOM_CLASS_NAME);
    m_foregroundChoice = FindAdvanced<wxChoice>(m_advancedPage, ID_FOREGROUND);
    m_backgroundChoice = FindAdvanced<wxChoice>(m_advancedPage, ID_BACKGROUND);
    m_customFontCheck = FindAdvanced<wxCheckBox>(m_advancedPage, ID_CUSTOM_FONT);
    m_fontSizeSpin = FindAdvanced<wxSpinCtrl>(m_advancedPage, ID_FONT_SIZE);
    m_fontStyleChoice = FindAdvanced<wxChoice>(m_advancedPage, ID_FONT_STYLE);
    m_fontFamilyChoice = FindAdvanced<wxChoice>(m_advancedPage, ID_FONT_FAMILY);
    if (!m_disabledCheck || !m_noTranslateCheck || !m_hiddenCheck || !m_tooltipText || !m_windowNameText ||
        !m_customClassCheck || !m_customClassText || !m_foregroundChoice || !m_backgroundChoice ||
        !m_customFontCheck || !m_fontSizeSpin || !m_fontStyleChoice || !m_fontFamilyChoice)
        return;

    // The layout's classic choice widths are narrower than GTK draws the
    // longest entries.
    for (wxChoice* choice : {m_foregroundChoice, m_backgroundChoice, m_fontStyleChoice, m_fontFamilyChoice})
        SetFieldWidth(choice, choice->GetSize().x);
    // The choices have new widths, so the page is arranged again.
    m_advancedPage->Layout();

    // ChangeValue: filling the fields is no edit, so their handlers stay
    // out of it.
    m_disabledCheck->SetValue(settings.disabled);
    m_noTranslateCheck->SetValue(m_item->GetNoTranslate());
    m_hiddenCheck->SetValue(settings.hidden);
    m_tooltipText->ChangeValue(settings.tooltip);
    m_windowNameText->ChangeValue(settings.windowName);
    m_customClassCheck->SetValue(settings.customClass);
    m_customClassText->ChangeValue(settings.customClassName);
    FillColour(m_foregroundChoice, settings.foregroundSet, settings.foreground);
    FillColour(m_backgroundChoice, settings.backgroundSet, settings.background);
    m_customFontCheck->SetValue(settings.customFont);
    // The layout's range is narrower than an item may hold.
    m_spinValues.Show(m_fontSizeSpin, settings.fontSize);
    m_fontStyleChoice->SetStringSelection(settings.fontStyle);
    m_fontFamilyChoice->SetStringSelection(settings.fontFamily);
}

// Works because BuildIdBox created one of the two fields; with neither, the combo box pointer
// would be null.
wxString PropertyDialog::GetIdNameText() const
{
    return m_idNameText ? m_idNameText->GetValue() : m_idNameCombo->GetValue();
}

// Checks identifier name, custom class and style text in that order and stops at the first
// refusal, so the user sees one message at a time.
bool PropertyDialog::Validate()
{
    // What OK would store: a stock name stands for its own value.
    const wxString name = GetIdNameText();
    const StockIdentifier* stock = FindStockIdentifier(name);
    const int value = stock ? stock->value : m_idValueSpin->StoredValue();
    // The cast gives both branches a common type; field is the control that belongs to a refused
    // name.
    wxWindow* field = m_idNameText ? static_cast<wxWindow*>(m_idNameText) : m_idNameCombo;
    if (!AcceptCodeName(this, field, m_context, m_item, CodeNameKind::IdName, name, value))
        return false;
    // The class name matters only when its box is ticked and the text is not empty; an unused name
    // may hold anything.
    if (m_advancedPage && m_customClassCheck && m_customClassCheck->IsChecked() &&
        !m_customClassText->GetValue().empty() &&
        !AcceptCodeName(this, m_customClassText, m_context, m_item, CodeNameKind::ClassName,
                        m_customClassText->GetValue()))
        return false;
    return !m_styleFlagsText || AcceptStyleText(this, m_styleFlagsText, m_styleFlagsText->GetValue());
}

// Changes the item directly, so a derived dialog has to call RecordUndo before it, and Validate
// must already have accepted the texts.
bool PropertyDialog::TransferDataFromWindow()
{
    m_item->SetDefaultSize(m_defaultWidthCheck->IsChecked(), m_defaultHeightCheck->IsChecked());
    // The numbers are written also for a default side: the writers decide.
    m_item->SetSize(m_widthSpin->StoredValue(), m_heightSpin->StoredValue());
    m_item->SetIdValue(m_idValueSpin->StoredValue());
    m_item->SetIdName(GetIdNameText());

    if (m_advancedPage) {
        // Edits a copy, because ReadName and ReadColour compare the selection with the old values,
        // and the item is assigned at most once, at the end.
        WindowSettings settings = m_item->Settings();
        settings.disabled = m_disabledCheck->IsChecked();
        // This flag is kept on the item and not in WindowSettings, so it is written at once and
        // plays no part in the comparison below.
        m_item->SetNoTranslate(m_noTranslateCheck->IsChecked());
        settings.hidden = m_hiddenCheck->IsChecked();
        settings.customClass = m_customClassCheck->IsChecked();
        settings.customClassName = m_customClassText->GetValue();
        settings.customFont = m_customFontCheck->IsChecked();
        settings.fontSize = m_spinValues.Stored(m_fontSizeSpin);
        ReadName(m_fontStyleChoice, settings.fontStyle);
        ReadName(m_fontFamilyChoice, settings.fontFamily);
        settings.tooltip = m_tooltipText->GetValue();
        settings.windowName = m_windowNameText->GetValue();
        ReadColour(m_foregroundChoice, ID_FOREGROUND, settings.foregroundSet, settings.foreground);
        ReadColour(m_backgroundChoice, ID_BACKGROUND, settings.backgroundSet, settings.background);
        if (m_styleFlagsText)
            settings.extraStyle = m_styleFlagsText->GetValue();
        // An item that keeps every default holds no settings of its own.
        if (settings != m_item->Settings())
            m_item->Settings() = settings;
    }
    // Outside the test for the Advanced page, because the style controls sit on the Normal page.
    // The item's current style goes in and the result replaces it.
    m_item->SetStyle(m_styles.Apply(m_item->GetStyle()));
    return true;
}

// Must come before the first change to the item, so that the step is taken from its old state.
// m_inToolBar is read here, at OK time, which is why it may be set after construction.
void PropertyDialog::RecordUndo(const wxString& description)
{
    if (!m_inToolBar)
        RecordPropertyUndo(m_context, m_item, description);
}

// ---- Events ---------------------------------------------------------------------

void PropertyDialog::OnDefaultWidth(wxCommandEvent& event)
{
    // Only locks the field: the number stays visible and is still written on OK.
    m_widthSpin->Enable(!event.IsChecked());
}

void PropertyDialog::OnDefaultHeight(wxCommandEvent& event)
{
    m_heightSpin->Enable(!event.IsChecked());
}

// BuildIdBox sets the name before it creates m_idValueSpin, so the early return also keeps that
// first text event from reaching a null pointer.
void PropertyDialog::OnIdNameText(wxCommandEvent& event)
{
    // The constructor's own filling of the field is no edit.
    if (!m_advancedPage)
        return;
    if (const StockIdentifier* stock = FindStockIdentifier(event.GetString())) {
        m_idValueSpin->SetValue(stock->value);
        m_idValueSpin->Enable(false);
    } else if (!m_idValueSpin->IsEnabled()) {
        // Leaving a stock name unlocks the number but keeps the stock value as the starting point
        // for editing.
        m_idValueSpin->Enable(true);
    }
}

// Picking a style or family implies wanting a custom font, so the user need not tick the box as
// well. Nothing here unticks it.
void PropertyDialog::OnFontChoice(wxCommandEvent&)
{
    m_customFontCheck->SetValue(true);
}

void PropertyDialog::OnFontSize(wxSpinEvent&)
{
    m_customFontCheck->SetValue(true);
}

// Typing the first character ticks the box and deleting the last one unticks it. An item may store
// a class name with the box off; FillAdvancedPage uses ChangeValue, which sends no text event, so
// opening the dialog does not tick it.
void PropertyDialog::OnCustomClassText(wxCommandEvent& event)
{
    m_customClassCheck->SetValue(!event.GetString().empty());
}
