// The program's clipboard formats, and what the clipboard offers as far as
// the enabling of Paste needs to know. Asking the clipboard is a round trip
// to the clipboard's owner, possibly another program, so the answer is kept
// and refreshed in the background: when the frame is activated, after the
// program's own copy, and otherwise at most once a second.
#pragma once

#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/event.h>
#include <wx/image.h>

#include <string>

class ResourceItem;
class wxWindow;

enum class ClipFormat
{
    Dialog,          // "PNXDLG": a dialog element or a whole dialog's root sizer
    Menu,            // "PNXMNU": a menu entry
    Bitmap,          // "PNXBMP": a bitmap of a bitmap list
    StandardBitmap,  // the system's bitmap format
    Count
};

// The clipboard format of each kind; the program's own are registered by name.
wxDataFormat ClipboardDataFormat(ClipFormat format);

// Puts the item's tag and record on the clipboard under format; false when
// the clipboard cannot be opened (it keeps what it had).
bool WriteItemToClipboard(const ResourceItem& item, ClipFormat format);
// The bytes the clipboard holds under format; false when it offers none or
// they cannot be fetched.
bool ReadClipboardBytes(ClipFormat format, std::string& bytes);
// The system bitmap on the clipboard, decoded as an image from outside
// (never by the toolkit's own handlers); false when there is none or its
// bytes are no image.
bool ReadClipboardImage(wxImage* image);

class ClipboardFormats : public wxEvtHandler
{
public:
    // Watches the activation of window (not owned) to refresh the answer.
    explicit ClipboardFormats(wxWindow* window);
    ~ClipboardFormats() override;

    // The last known answer; starts a refresh when it is old.
    bool Offers(ClipFormat format);
    // Forgets the answer; the next question starts a refresh.
    void Invalidate();
    // The program itself just put only this format on the clipboard.
    void SetOnly(ClipFormat format);

private:
    void Ask();
    void OnFormats(wxClipboardEvent& event);
    void OnActivate(wxActivateEvent& event);

    wxWindow* m_window;
    bool m_offers[static_cast<int>(ClipFormat::Count)] = {};
    bool m_known = false;
    bool m_pending = false;
    wxLongLong m_askedAt = 0;
};
