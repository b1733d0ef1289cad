#include "editor/EditorWizards.h"

namespace {

const char* WizardLanguageName(int languageCode)
{
    switch (languageCode) {
    case 2: return "Perl";
    case 3: return "Python";
    case 4: return "C#";
    default: return "C++";
    }
}

}  // namespace

wxString EditorWizardRow::Title(int languageCode) const
{
    wxString text = wxGetTranslation(title);
    text.Replace("%s", WizardLanguageName(languageCode));
    return text;
}

wxString EditorWizardRow::ToolTip(unsigned frameKind, int languageCode) const
{
    if (frameKind == ForScriptFrame && scriptTip)
        return wxGetTranslation(scriptTip);
    return Title(languageCode);
}

EditorWizardRow* EditorWizardOf(int id)
{
    for (EditorWizardRow& row : EditorWizards)
        if (row.cppId == id || row.scriptId == id)
            return &row;
    return nullptr;
}
