// The output options dialogs: before a write command writes its file, the
// dialog of its language shows the document's options for that language
// (line ends, first automatic identifier, string format, custom source; the
// XRC dialog the line ends only) and stores them back on OK. The check box
// "Save PNX file, as well." belongs to the caller, which sets it before the
// run and reads it after.
#pragma once

#include "model/CodeLanguages.h"

#include <wx/dialog.h>

#include <optional>

class ResourceDocument;
class wxCheckBox;
class wxRadioButton;
class wxSpinCtrl;
class wxTextCtrl;

class OutputOptionsDialog : public wxDialog
{
public:
    bool Validate() override { return true; }
    // Stores every option whose control differs from the document, and
    // marks the document modified once when any did.
    bool TransferDataFromWindow() override;

    // Null in the XRC dialog.
    wxSpinCtrl* GetStartIdSpin() const;
    wxRadioButton* GetPlainButton() const;
    wxRadioButton* GetTranslatedButton() const;
    // Null but in the Python dialog.
    wxRadioButton* GetUnicodeButton() const;
    wxTextCtrl* GetCustomSourceText() const;
    wxCheckBox* GetSavePnxCheck() const;
    // Whether confirming the dialog changed the document's output settings;
    // the caller marks the document modified then.
    bool ChangedDocument() const { return m_changedDocument; }

protected:
    // language: none for the XRC dialog.
    OutputOptionsDialog(std::optional<CodeLanguage> language, wxWindow* parent, wxWindowID id, const wxString& title,
                        ResourceDocument* document, const wxPoint& pos, const wxSize& size, long style);

private:
    void Load();
    // The document's custom source and translatable flag of the language.
    wxString& CustomSource() const;
    bool& Translatable() const;

    std::optional<CodeLanguage> m_language;  // none: XRC
    ResourceDocument* m_document;
    bool m_changedDocument = false;
};

#define PANELSMITH_OUTPUT_DIALOG(Class)                                                                   \
    class Class : public OutputOptionsDialog                                                              \
    {                                                                                                     \
    public:                                                                                               \
        Class(wxWindow* parent, wxWindowID id, const wxString& title, ResourceDocument* document,          \
              const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,                  \
              long style = wxDEFAULT_DIALOG_STYLE);                                                        \
    };

PANELSMITH_OUTPUT_DIALOG(CppOutputDialog)
PANELSMITH_OUTPUT_DIALOG(PythonOutputDialog)
PANELSMITH_OUTPUT_DIALOG(PerlOutputDialog)
PANELSMITH_OUTPUT_DIALOG(CSharpOutputDialog)
PANELSMITH_OUTPUT_DIALOG(XmlOutputDialog)

#undef PANELSMITH_OUTPUT_DIALOG
