/*
 * Finds a wizard's row by either frame's command id, words its title and tool tip for a language,
 * and runs it. A run notes each editor's text length first and compares afterwards, and an editor
 * whose length changed gets the keyboard.
 */
#include "editor/EditorWizards.h"

#include "editor/SourceEditor.h"
#include "editor/SourceViews.h"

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

SourceEditor* EditorWithWizardCaret(const std::vector<SourceEditor*>& editors, const std::vector<int>& sizes)
{
    // The test comes before the decrement, so the unsigned index walks down to 0 without wrapping
    // and an empty list ends at once.
    for (size_t i = editors.size(); i-- > 0;)
        if (i < sizes.size() && editors[i]->GetLength() != sizes[i])
            return editors[i];
    return nullptr;
}

void RunEditorWizard(const EditorWizardRow& row, EditorCommandContext& c)
{
    // Calling an empty std::function would throw.
    if (!row.run)
        return;
    const std::vector<SourceEditor*> editors = c.view.Editors();
    std::vector<int> sizes;
    for (const SourceEditor* editor : editors)
        sizes.push_back(editor->GetLength());
    row.run(c);
    // The wizard's dialog is closed by now: the frame is active again.
    if (SourceEditor* editor = EditorWithWizardCaret(editors, sizes))
        c.view.GiveKeyboardTo(editor);
}
