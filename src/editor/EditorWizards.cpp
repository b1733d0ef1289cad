#include "editor/EditorWizards.h"

wxString EditorWizardRow::Title(CodeLanguage language) const
{
    wxString text = wxGetTranslation(title);
    text.Replace("%s", LanguageName(language));
    return text;
}

wxString EditorWizardRow::ToolTip(unsigned frameKind, CodeLanguage language) const
{
    if (frameKind == ForScriptFrame && scriptTip)
        return wxGetTranslation(scriptTip);
    return Title(language);
}

EditorWizardRow* EditorWizardOf(int id)
{
    for (EditorWizardRow& row : EditorWizards)
        if (row.cppId == id || row.scriptId == id)
            return &row;
    return nullptr;
}
