#include "editor/SourceClipboard.h"

#include <wx/dataobj.h>

namespace {

// Set while the editor itself has the clipboard open: a question from the
// enabling rules then waits.
bool sourceClipboardInUse = false;

class SourceClipboardUse
{
public:
    SourceClipboardUse() { sourceClipboardInUse = true; }
    ~SourceClipboardUse() { sourceClipboardInUse = false; }
};

}  // namespace

bool WriteSourceClipboard(const wxString& text)
{
    const SourceClipboardUse use;
    wxClipboardLocker locker;
    if (!locker)
        return false;
    wxTheClipboard->SetData(new wxTextDataObject(text));
    SourceClipboardState::Get().Know(true);
    return true;
}

bool ReadSourceClipboard(wxString& text)
{
    text.clear();
    const SourceClipboardUse use;
    wxClipboardLocker locker;
    if (!locker)
        return false;
    bool got = false;
    if (wxTheClipboard->IsSupported(wxDF_UNICODETEXT)) {
        wxTextDataObject data;
        if (wxTheClipboard->GetData(data)) {
            text = data.GetText();
            got = true;
        }
    }
    SourceClipboardState::Get().Know(got);
    return got;
}

SourceClipboardState& SourceClipboardState::Get()
{
    static SourceClipboardState* state = new SourceClipboardState;
    return *state;
}

SourceClipboardState::SourceClipboardState()
{
    Bind(wxEVT_CLIPBOARD_CHANGED, &SourceClipboardState::OnFormats, this);
}

bool SourceClipboardState::OffersText()
{
    if (!m_known && !m_pending && !sourceClipboardInUse && !wxTheClipboard->IsOpened()) {
        // Refused while another question of the program is under way:
        // tried again at the next question.
        m_pending = wxTheClipboard->IsSupportedAsync(this);
        if (m_pending)
            ++m_askCount;
    }
    return m_offersText;
}

void SourceClipboardState::Forget()
{
    m_known = false;
}

void SourceClipboardState::Know(bool offersText)
{
    m_offersText = offersText;
    m_known = true;
}

void SourceClipboardState::OnFormats(wxClipboardEvent& event)
{
    m_pending = false;
    // An answer to a question asked before the program's own copy is older
    // than what the program knows.
    if (m_known)
        return;
    m_offersText =
        event.SupportsFormat(wxDataFormat(wxDF_UNICODETEXT)) || event.SupportsFormat(wxDataFormat(wxDF_TEXT));
    m_known = true;
}
