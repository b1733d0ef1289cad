// The property dialog of a foreign control: its identifier name and value,
// the line of source that creates or finds it in each output language, and
// the width and height those lines use through "$width" and "$height".
#pragma once

#include "propdlg/PropertyDialogSupport.h"

#include <wx/dialog.h>

class ForeignControlItem;
class wxBoxSizer;
class wxTextCtrl;

class ForeignControlPropertyDialog : public wxDialog
{
public:
    ForeignControlPropertyDialog(wxWindow* parent, ForeignControlItem* item, const EditorContext& context);

    // False, after telling the user, when another control of the document
    // uses the identifier name with a fixed value.
    bool Validate() override;
    // Records "Edit foreign control", then writes every field; the source
    // lines exactly as typed.
    bool TransferDataFromWindow() override;

    ForeignControlItem* m_item;
    wxBoxSizer* m_topSizer = nullptr;
    wxTextCtrl* m_idNameText = nullptr;
    ValueSpin* m_idValueSpin = nullptr;
    ValueSpin* m_widthSpin = nullptr;
    ValueSpin* m_heightSpin = nullptr;
    wxTextCtrl* m_cppSourceText = nullptr;
    wxTextCtrl* m_perlSourceText = nullptr;
    wxTextCtrl* m_pythonSourceText = nullptr;
    wxTextCtrl* m_csharpSourceText = nullptr;

private:
    EditorContext m_context;
};
