/*
 * Writes a resource item to the clipboard, reads bytes or an image back, and keeps a cached answer
 * to what the clipboard offers. The read and write functions finish within the call and hold the
 * clipboard open through a locker. The cache works by events: Offers returns the stored flags at
 * once and may call Ask, and the reply reaches OnFormats later, which overwrites the flags. Ages
 * count from the last question or from SetOnly.
 */
#include "app/ClipboardFormats.h"

#include "imageimport/ImageImport.h"
#include "model/ItemFactory.h"
#include "model/Record.h"
#include "model/ResourceItem.h"

#include <wx/time.h>
#include <wx/window.h>

namespace
{

// How long a known answer counts as fresh, in milliseconds.
const long kFreshFor = 1000;
// How long an unanswered question blocks the next one.
const long kGiveUpAfter = 5000;

}  // namespace

wxDataFormat ClipboardDataFormat(ClipFormat format)
{
    switch (format) {
    case ClipFormat::Dialog: return wxDataFormat("PNXDLG");
    case ClipFormat::Menu: return wxDataFormat("PNXMNU");
    case ClipFormat::Bitmap: return wxDataFormat("PNXBMP");
    default: return wxDataFormat(wxDF_BITMAP);
    }
}

bool WriteItemToClipboard(const ResourceItem& item, ClipFormat format)
{
    // The item is serialised before the clipboard is opened, so a failed Save leaves the earlier
    // contents alone.
    RecordWriter out;
    WriteItemTag(out, item);
    if (!item.Save(out))
        return false;
    const std::string& bytes = out.Bytes();
    wxClipboardLocker locker;
    if (!locker)
        return false;
    // On the heap because the clipboard takes ownership in SetData and deletes the object itself.
    auto* data = new wxCustomDataObject(ClipboardDataFormat(format));
    data->SetData(bytes.size(), bytes.data());
    return wxTheClipboard->SetData(data);
}

bool ReadClipboardBytes(ClipFormat format, std::string& bytes)
{
    wxClipboardLocker locker;
    if (!locker || !wxTheClipboard->IsSupported(ClipboardDataFormat(format)))
        return false;
    wxCustomDataObject data(ClipboardDataFormat(format));
    if (!wxTheClipboard->GetData(data))
        return false;
    bytes.assign(static_cast<const char*>(data.GetData()), data.GetSize());
    return true;
}

bool ReadClipboardImage(wxImage* image)
{
    // The clipboard carries the image as a PNG file (GTK offers another
    // program's bitmap in that form); its bytes come from outside.
    std::string bytes;
    wxString error;
    return ReadClipboardBytes(ClipFormat::StandardBitmap, bytes) && DecodeImportedImage(bytes, image, &error);
}

ClipboardFormats::ClipboardFormats(wxWindow* window) : m_window(window)
{
    Bind(wxEVT_CLIPBOARD_CHANGED, &ClipboardFormats::OnFormats, this);
    if (m_window)
        m_window->Bind(wxEVT_ACTIVATE, &ClipboardFormats::OnActivate, this);
}

ClipboardFormats::~ClipboardFormats()
{
    if (m_window)
        m_window->Unbind(wxEVT_ACTIVATE, &ClipboardFormats::OnActivate, this);
}

bool ClipboardFormats::Offers(ClipFormat format)
{
    wxLongLong age = wxGetLocalTimeMillis() - m_askedAt;
    // While a question is open, only the 5000 ms limit lets another out; otherwise an answer is
    // good for 1000 ms. Asked at 0 and answered at 300, a call at 900 uses the flags and one at
    // 1001 asks again.
    if ((!m_pending || age > kGiveUpAfter) && (!m_known || age > kFreshFor))
        Ask();
    return m_offers[static_cast<int>(format)];
}

void ClipboardFormats::Invalidate()
{
    m_known = false;
}

void ClipboardFormats::SetOnly(ClipFormat format)
{
    for (bool& offer : m_offers)
        offer = false;
    m_offers[static_cast<int>(format)] = true;
    m_known = true;
    m_askedAt = wxGetLocalTimeMillis();
}

void ClipboardFormats::Ask()
{
    m_askedAt = wxGetLocalTimeMillis();
    // The answer comes as an event; until then the old one stands.
    m_pending = wxTheClipboard->IsSupportedAsync(this);
}

void ClipboardFormats::OnFormats(wxClipboardEvent& event)
{
    m_pending = false;
    m_known = true;
    for (int i = 0; i < static_cast<int>(ClipFormat::Count); ++i)
        m_offers[i] = event.SupportsFormat(ClipboardDataFormat(static_cast<ClipFormat>(i)));
}

void ClipboardFormats::OnActivate(wxActivateEvent& event)
{
    // Skipped so that other activation handlers still run.
    event.Skip();
    if (event.GetActive())
        Invalidate();
}
