// The source editor's search and replace: the dialogs over the process's
// one search state (editor/SourceSearch.h), the search from the caret, and
// the replacements, each one undo step.
#include "editor/SourceEditor.h"

#include "editor/SearchDialogs.h"
#include "editor/SourceSearch.h"

#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/utils.h>

#include <functional>
#include <memory>

namespace {

std::string SearchUtf8(const wxString& text)
{
    const wxScopedCharBuffer utf8 = text.utf8_str();
    return std::string(utf8.data(), utf8.length());
}

}  // namespace

void SourceEditor::FindAndShow(bool backward, const wxString& caption)
{
    const DiskCheckHold hold;
    SearchState& state = SharedSearchState();
    SearchOptions options = state.Options();
    options.backward = backward;
    const TextMatch match = FindNext(*m_buffer, m_buffer->Caret().caret, SearchUtf8(state.searchText), options);
    if (match.Found()) {
        const int line = m_buffer->LineOfPosition(match.pos);
        SetCaret(ColumnOfSpot(*m_buffer, {match.pos, 0}), line, false, true);
    } else {
        wxMessageBox(_("No match found."), caption, wxOK | wxICON_INFORMATION, this);
    }
    SetFocus();
}

void SourceEditor::Search()
{
    const DiskCheckHold hold;
    SearchState& state = SharedSearchState();
    {
        SearchDialog dialog(this, wxID_ANY, _("Search dialog"), state);
        if (dialog.ShowModal() != wxID_OK)
            return;
    }
    EnterIntoHistory(state.searchHistory, state.searchText);
    FindAndShow(false, _("Search"));
}

void SourceEditor::SearchAgain()
{
    if (SharedSearchState().searchText.empty())
        return;
    FindAndShow(false, _("Search"));
}

void SourceEditor::SearchBackward()
{
    if (SharedSearchState().searchText.empty())
        return;
    FindAndShow(true, _("Search"));
}

void SourceEditor::AskAndReplace()
{
    const DiskCheckHold hold;
    SearchState& state = SharedSearchState();
    {
        ReplaceDialog dialog(this, wxID_ANY, _("Replace dialog"), state);
        if (dialog.ShowModal() != wxID_OK)
            return;
    }
    EnterIntoHistory(state.searchHistory, state.searchText);
    EnterIntoHistory(state.replaceHistory, state.replaceText);
    RunReplace();
}

void SourceEditor::RunReplace()
{
    const DiskCheckHold hold;
    const SearchState& state = SharedSearchState();
    if (!Editable())
        return;

    std::function<ReplaceAnswer(const TextMatch&)> confirm;
    if (state.confirm)
        confirm = [this, reloads = m_reloadCount](const TextMatch&) {
            EnsureCaretVisible();
            // The occurrence asked about is shown before the question.
            Refresh();
            Update();
            wxMessageDialog question(this, _("Replace this occurence?"), _("Replace"),
                                     wxYES_NO | wxCANCEL | wxICON_QUESTION | wxCENTRE);
            const int answer = question.ShowModal();
            // The text the occurrence was found in is gone.
            if (m_reloadCount != reloads)
                return ReplaceAnswer::Cancel;
            switch (answer) {
            case wxID_YES: return ReplaceAnswer::Yes;
            case wxID_NO: return ReplaceAnswer::No;
            default: return ReplaceAnswer::Cancel;
            }
        };
    ReplaceOutcome outcome;
    {
        // Without questions a replace of all can take a moment on a big
        // text. It records its own undo steps, and a notice of each change
        // (with the text of a whole replaced region) would cost more than
        // the change: the control tells nothing meanwhile.
        std::unique_ptr<wxBusyCursor> busy;
        if (!confirm) {
            busy = std::make_unique<wxBusyCursor>();
            SetModEventMask(0);
        }
        outcome = ReplaceOccurrences(*m_buffer, *m_editing, SearchUtf8(state.searchText),
                                     SearchUtf8(state.replaceText), state.Options(), state.replaceAll, confirm);
        SetModEventMask(kModificationMask);
        if (outcome.replaced > 0)
            m_modified = true;
    }
    AfterCommand();
    if (outcome.cancelled)
        return;
    if (outcome.found == 0)
        wxMessageBox(_("No match found."), _("Replace"), wxOK | wxICON_INFORMATION, this);
    SetFocus();
}
