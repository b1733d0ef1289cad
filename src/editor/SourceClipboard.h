// The system clipboard as the source editors use it: plain text, opened in
// one way only (a locker for the time of one read or write), and a cached
// answer to "does it hold text?" for the enabling of Paste.
//
// Asking the clipboard is a round trip to its owner, maybe another program,
// and on GTK reading it runs a nested event loop: the enabling rules, which
// run on every idle event of every editor frame, must neither open it nor
// ask it each time. The answer is asked for once, without opening the
// clipboard, and kept until the clipboard may have changed: the program
// copied or pasted itself (then it knows the answer), or an editor frame
// was activated (another program can only have copied while the user was
// in it).
#pragma once

#include <wx/clipbrd.h>
#include <wx/event.h>
#include <wx/string.h>

// Puts text on the clipboard; false when it cannot be opened.
bool WriteSourceClipboard(const wxString& text);
// The clipboard's text; false when it cannot be opened or offers none.
bool ReadSourceClipboard(wxString& text);

class SourceClipboardState : public wxEvtHandler
{
public:
    static SourceClipboardState& Get();

    // The last known answer; when there is none it is asked for (the answer
    // arrives as an event) and the clipboard counts as holding no text
    // until then.
    bool OffersText();
    // The clipboard may have changed: the next question asks again.
    void Forget();
    // The program itself found out what the clipboard holds.
    void Know(bool offersText);
    // How often the clipboard was asked (for the tests and the benchmark).
    unsigned AskCount() const { return m_askCount; }

private:
    SourceClipboardState();
    void OnFormats(wxClipboardEvent& event);

    bool m_offersText = false;
    bool m_known = false;
    bool m_pending = false;
    unsigned m_askCount = 0;
};
