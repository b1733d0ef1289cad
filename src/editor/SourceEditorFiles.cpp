// The source editor's file on disk: loading, reloading and saving it in
// the shape it was read in (editor/SourceFile.h), and the check for
// changes made to it on disk meanwhile, which waits while a command or a
// question holds the checks (SourceEditor::DiskCheckHold).
#include "editor/SourceEditor.h"

#include "model/AtomicFile.h"

#include <wx/intl.h>
#include <wx/msgdlg.h>

#include <algorithm>
#include <set>

namespace {

// Disk checks held while a command or a question runs (DiskCheckHold).
int heldDiskChecks = 0;

// The editors whose check came while checks were held.
std::set<SourceEditor*>& WaitingDiskChecks()
{
    static std::set<SourceEditor*> editors;
    return editors;
}

}  // namespace

// An editor that ends takes its waiting check with it.
SourceEditor::~SourceEditor()
{
    WaitingDiskChecks().erase(this);
}

void SourceEditor::ReplaceAllText(const std::string& text)
{
    m_loading = true;
    ++m_reloadCount;
    SetReadOnly(false);
    // No notification per change: the text is not an edit, and a big file
    // should not be converted for an event nobody needs.
    SetModEventMask(0);
    ClearAll();
    // Room to type in: without it the control's buffer is full after the
    // load, and one of the first keys copies the whole text to a bigger
    // one. Not much more, though: the first edit far from the end moves the
    // text into that room, and fresh memory is slow to touch.
    Allocate(static_cast<int>(text.size() + (256 << 10)));
    AddTextRaw(text.data(), static_cast<int>(text.size()));
    SetModEventMask(kModificationMask);
    m_loading = false;
    m_history.Clear();
    m_matchedBracket = -1;
    BraceHighlight(wxSTC_INVALID_POSITION, wxSTC_INVALID_POSITION);
    m_buffer->SetCaret(CaretState());
    SetOvertype(false);
    SetEOLMode(m_shape.lineEnd == "\r\n" ? wxSTC_EOL_CRLF : m_shape.lineEnd == "\r" ? wxSTC_EOL_CR : wxSTC_EOL_LF);
    m_editing->SetLineEnd(m_shape.lineEnd);
    m_editing->ForgetIndentStyle();
}

void SourceEditor::NewFile(const wxString& path)
{
    m_fileName = path;
    m_lastError.clear();
    m_loadNote.clear();
    m_refused = false;
    m_shape = SourceFileShape();
    m_shape.undeclaredIsUtf8 = m_language == CodeLanguage::Python;
    // Whatever appears at the path before the first save is somebody
    // else's file: saving over it asks first.
    m_stamp = FileStamp();
    m_reloadDeclined = false;
    ReplaceAllText(std::string());
    if (!m_modified)
        m_history.MarkSaved();
    ScrollToLine(0);
    SetXOffset(0);
}

bool SourceEditor::LoadFile(const wxString& path)
{
    m_fileName = path;
    m_lastError.clear();
    m_refused = false;
    m_reloadDeclined = false;
    m_modified = false;
    std::string bytes;
    wxString why;
    const SourceReadResult result = ReadSourceFile(path, bytes, m_stamp, &why);
    DecodedSource decoded;
    if (result == SourceReadResult::Read)
        decoded = DecodeSourceBytes(std::move(bytes));
    m_shape = decoded.shape;
    m_shape.undeclaredIsUtf8 = m_language == CodeLanguage::Python;
    m_loadNote = decoded.note;
    ReplaceAllText(decoded.text);
    m_history.MarkSaved();
    ScrollToLine(0);
    SetXOffset(0);
    if (result == SourceReadResult::Failed || !decoded.refusal.empty()) {
        m_refused = true;
        SetReadOnly(true);
        m_lastError = decoded.refusal.empty()
                          ? wxString::Format(_("The file %s cannot be read: %s"), path, why)
                          : wxString::Format(_("The file %s is not opened for editing: %s"), path, decoded.refusal);
        return false;
    }
    return true;
}

bool SourceEditor::ReloadFile()
{
    m_lastError.clear();
    if (m_refused)
        return LoadFile(m_fileName);
    std::string bytes;
    FileStamp stamp;
    wxString why;
    switch (ReadSourceFile(m_fileName, bytes, stamp, &why)) {
    case SourceReadResult::Missing:
        m_lastError = wxString::Format(_("The file %s no longer exists; the text was kept."), m_fileName);
        return false;
    case SourceReadResult::Failed:
        m_lastError = wxString::Format(_("The file %s cannot be read: %s"), m_fileName, why);
        return false;
    case SourceReadResult::Read:
        break;
    }
    const int column = GetCaretColumn();
    const int line = GetCaretLine();
    const int firstLine = GetFirstVisibleLine();
    const int xOffset = GetXOffset();
    DecodedSource decoded = DecodeSourceBytes(std::move(bytes));
    if (!decoded.refusal.empty()) {
        m_lastError = wxString::Format(_("The file %s is not reloaded: %s"), m_fileName, decoded.refusal);
        return false;
    }
    m_shape = decoded.shape;
    m_shape.undeclaredIsUtf8 = m_language == CodeLanguage::Python;
    m_loadNote = decoded.note;
    m_stamp = stamp;
    ReplaceAllText(decoded.text);
    m_history.MarkSaved();
    m_modified = false;
    m_reloadDeclined = false;
    m_editing->MoveCaret(SpotAtColumn(*m_buffer, line, column), false);
    SetFirstVisibleLine(std::min(firstLine, std::max(0, GetLineCount() - 1)));
    SetXOffset(xOffset);
    return true;
}

bool SourceEditor::SaveFile()
{
    m_lastError.clear();
    if (m_refused) {
        m_lastError = wxString::Format(_("The file %s could not be read, so it is not written."), m_fileName);
        return false;
    }
    if (!m_modified)
        return true;
    std::string bytes;
    wxString why;
    const std::string_view text(GetCharacterPointer(), static_cast<size_t>(GetLength()));
    if (!EncodeSourceText(text, m_shape, bytes, &why)) {
        m_lastError = why;
        return false;
    }
    const DiskCheckHold hold;
    const FileStamp onDisk = ReadFileStamp(m_fileName);
    if (onDisk != m_stamp) {
        const int answer = wxMessageBox(
            wxString::Format(_("File %s\nhas been changed on disk since it was loaded or saved.\n\n"
                               "Overwrite it with the text of the editor?"),
                             m_fileName),
            _("Source editor"), wxYES_NO | wxNO_DEFAULT | wxICON_EXCLAMATION, this);
        if (answer != wxYES) {
            // That answer was about this version on disk: a check that
            // waited for the question does not ask about it again.
            m_reloadDeclined = true;
            m_declinedStamp = onDisk;
            return false;
        }
    }
    if (!WriteFileSafely(m_fileName, bytes, &why)) {
        m_lastError = wxString::Format(_("The file %s was not saved: %s"), m_fileName, why);
        return false;
    }
    m_stamp = ReadFileStamp(m_fileName);
    m_modified = false;
    m_history.MarkSaved();
    m_reloadDeclined = false;
    return true;
}

SourceEditor::DiskCheckHold::DiskCheckHold()
{
    ++heldDiskChecks;
}

SourceEditor::DiskCheckHold::~DiskCheckHold()
{
    if (--heldDiskChecks > 0)
        return;
    // Later, not here: the command that held them is still on the stack.
    std::set<SourceEditor*> waiting;
    waiting.swap(WaitingDiskChecks());
    for (SourceEditor* editor : waiting)
        editor->CallAfter([editor] { editor->CheckFileOnDisk(); });
}

bool SourceEditor::DiskChecksHeld()
{
    return heldDiskChecks > 0;
}

void SourceEditor::CheckFileOnDisk()
{
    if (m_checkingDisk || m_refused || !m_stamp.exists)
        return;
    if (DiskChecksHeld()) {
        WaitingDiskChecks().insert(this);
        return;
    }
    const FileStamp now = ReadFileStamp(m_fileName);
    if (!now.exists || now == m_stamp)
        return;
    if (m_reloadDeclined && now == m_declinedStamp)
        return;
    m_checkingDisk = true;
    const DiskCheckHold hold;
    const int answer =
        m_modified
            ? wxMessageBox(wxString::Format(_("File %s\nhas been modified on disk and in the editor!\n\n"
                                              "Reload and discard changes?"),
                                            m_fileName),
                           _("Source editor"), wxYES_NO | wxNO_DEFAULT | wxICON_EXCLAMATION, this)
            : wxMessageBox(wxString::Format(_("File %s\nhas been modified on disk. Reload?"), m_fileName),
                           _("Source editor"), wxYES_NO | wxICON_QUESTION, this);
    if (answer == wxYES) {
        m_reloadDeclined = false;
        ReloadFile();
    } else {
        m_reloadDeclined = true;
        m_declinedStamp = now;
    }
    m_checkingDisk = false;
}
