/*
 * Shows a document's output options in a dialog and writes them back when the dialog is confirmed.
 * The language given to the constructor picks the layout function that creates the controls; Load
 * then finds these by identifier and fills them from the document. On OK, TransferDataFromWindow
 * reads the same controls and stores the values that differ. A dialog without a language is the
 * XML one, which handles line ends alone, so the other controls are touched only behind a test of
 * m_language. The concrete dialog classes at the end differ just in the language they pass on.
 */
#include "project/OutputDialogs.h"

#include "layouts/LayoutIds.h"
#include "layouts/OutputDialogLayouts.h"
#include "model/ResourceDocument.h"

#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>

namespace {

// Line-end mode and its button.
struct LineEnd
{
    // The value kept in the document's endOfLineMode; the table's order is free, since both
    // directions search it.
    int mode;
    int id;
};

// Load and TransferDataFromWindow both read this table, so a new mode needs a row here and a
// button in the layouts.
const LineEnd kLineEnds[] = {
    {0, ID_EOL_NATIVE},
    {3, ID_EOL_DOS},
    {1, ID_EOL_UNIX},
    {2, ID_EOL_MAC},
};

using LayoutFunc = wxSizer* (*)(wxWindow*, bool, bool);

LayoutFunc LayoutOf(std::optional<CodeLanguage> language)
{
    if (!language)
        return XmlOutputDialogFunc;
    switch (*language) {
    case CodeLanguage::Cpp: return CppOutputDialogFunc;
    case CodeLanguage::Python: return PythonOutputDialogFunc;
    case CodeLanguage::CSharp: return CSharpOutputDialogFunc;
    case CodeLanguage::Perl: return PerlOutputDialogFunc;
    }
    return XmlOutputDialogFunc;
}

}  // namespace

OutputOptionsDialog::OutputOptionsDialog(std::optional<CodeLanguage> language, wxWindow* parent, wxWindowID id,
                                         const wxString& title, ResourceDocument* document, const wxPoint& pos,
                                         const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style), m_language(language), m_document(document)
{
    // The layout creates the controls, so it must run before Load, which looks them up by
    // identifier and uses them at once.
    LayoutOf(language)(this, true, true);
    Load();
    Centre(wxBOTH);
}

// The getters give null when the layout has no control of that identifier or it is of another
// class.
#define CONTROL(Getter, Type, Id) \
    Type* OutputOptionsDialog::Getter() const { return wxDynamicCast(FindWindow(Id), Type); }

CONTROL(GetStartIdSpin, wxSpinCtrl, ID_FIRST_AUTO_ID)
CONTROL(GetPlainButton, wxRadioButton, ID_STRINGS_PLAIN)
CONTROL(GetTranslatedButton, wxRadioButton, ID_STRINGS_TRANSLATED)
CONTROL(GetUnicodeButton, wxRadioButton, ID_STRINGS_UNICODE)
CONTROL(GetCustomSourceText, wxTextCtrl, ID_CUSTOM_SOURCE)
CONTROL(GetSavePnxCheck, wxCheckBox, ID_SAVE_PNX_AS_WELL)

#undef CONTROL

// The XML dialog shows neither option; it is given the C++ ones to hold.
wxString& OutputOptionsDialog::CustomSource() const
{
    return m_document->CustomSourceOf(m_language.value_or(CodeLanguage::Cpp));
}

bool& OutputOptionsDialog::Translatable() const
{
    return m_document->TranslatableOf(m_language.value_or(CodeLanguage::Cpp));
}

void OutputOptionsDialog::Load()
{
    // A mode outside the four shows as native.
    int lineEndId = ID_EOL_NATIVE;
    for (const LineEnd& lineEnd : kLineEnds)
        if (lineEnd.mode == m_document->endOfLineMode)
            lineEndId = lineEnd.id;
    // With mode 3 the loop above picks ID_EOL_DOS; with mode 7 no row matches and the native
    // button is set.
    wxDynamicCast(FindWindow(lineEndId), wxRadioButton)->SetValue(true);
    if (!m_language)
        return;

    // An empty custom source leaves the text the layout gave the control. ChangeValue, unlike
    // SetValue, sends no text event.
    if (!CustomSource().empty())
        GetCustomSourceText()->ChangeValue(CustomSource());
    if (Translatable())
        GetTranslatedButton()->SetValue(true);
    else if (m_language == CodeLanguage::Python && m_document->pythonUnicode)
        GetUnicodeButton()->SetValue(true);
    else
        GetPlainButton()->SetValue(true);
    GetStartIdSpin()->SetValue(m_document->firstAutomaticId);
}

bool OutputOptionsDialog::TransferDataFromWindow()
{
    bool changed = false;
    // Assigns only on a difference, so confirming an untouched value does not count as a change.
    auto store = [&changed](auto& stored, const auto& value) {
        if (stored != value) {
            stored = value;
            changed = true;
        }
    };
    if (m_language) {
        store(CustomSource(), GetCustomSourceText()->GetValue());
        store(Translatable(), GetTranslatedButton()->GetValue());
        if (m_language == CodeLanguage::Python)
            store(m_document->pythonUnicode, GetUnicodeButton()->GetValue());
    }
    int mode = 0;
    for (const LineEnd& lineEnd : kLineEnds)
        if (wxDynamicCast(FindWindow(lineEnd.id), wxRadioButton)->GetValue())
            mode = lineEnd.mode;
    store(m_document->endOfLineMode, mode);
    if (m_language)
        store(m_document->firstAutomaticId, GetStartIdSpin()->GetValue());
    // Once set, the flag stays set, even if a later transfer finds nothing to store.
    m_changedDocument = m_changedDocument || changed;
    return true;
}

// The header undefines its macro of this name, which declares the classes; this one defines their
// constructors.
#define PANELSMITH_OUTPUT_DIALOG(Class, Kind)                                                                  \
    Class::Class(wxWindow* parent, wxWindowID id, const wxString& title, ResourceDocument* document,           \
                 const wxPoint& pos, const wxSize& size, long style)                                            \
        : OutputOptionsDialog(Kind, parent, id, title, document, pos, size, style)                   \
    {                                                                                                           \
    }

PANELSMITH_OUTPUT_DIALOG(CppOutputDialog, CodeLanguage::Cpp)
PANELSMITH_OUTPUT_DIALOG(PythonOutputDialog, CodeLanguage::Python)
PANELSMITH_OUTPUT_DIALOG(PerlOutputDialog, CodeLanguage::Perl)
PANELSMITH_OUTPUT_DIALOG(CSharpOutputDialog, CodeLanguage::CSharp)
PANELSMITH_OUTPUT_DIALOG(XmlOutputDialog, std::nullopt)
