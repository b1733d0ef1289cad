#include "items/WindowItem.h"

#include "model/CodeNames.h"
#include "model/FlagTable.h"
#include "model/Latin9.h"
#include "model/Record.h"

#include <wx/intl.h>

#if wxUSE_GUI
#include "items/LiveStyle.h"
#include "views/PreviewEventHandler.h"

#include <wx/app.h>
#include <wx/font.h>
#include <wx/gdicmn.h>
#include <wx/sizer.h>
#endif

#include <algorithm>

WindowItem::WindowItem(const NewControlArgs& args, const FlagTable& styleTable)
    : SizerChildItem(desControl, args.parent, args.proportion, args.flags, args.border),
      m_idValue(args.idValue), m_idName(args.idName), m_style(args.style), m_styleTable(&styleTable),
      m_defaultWidth(args.defaultWidth), m_defaultHeight(args.defaultHeight),
      m_x(args.x), m_y(args.y), m_width(args.width), m_height(args.height)
{
    SetTreeImages(TreeImage::Control, -1);
}

WindowItem::WindowItem(RecordReader& in, ResourceItem* parent, const FlagTable& styleTable)
    : SizerChildItem(in, parent), m_styleTable(&styleTable)
{
    m_idValue = in.ReadInt32();
    in.ReadString(m_idName);
    m_x = in.ReadInt32();
    m_y = in.ReadInt32();
    m_width = in.ReadInt32();
    m_height = in.ReadInt32();
    m_defaultWidth = in.ReadBool32();
    m_defaultHeight = in.ReadBool32();

    // Most controls keep every Advanced setting at its default: a settings
    // object (with its default colour and font names) is made only when the
    // record sets a flag or holds a text, and the texts are decoded straight
    // into it. An empty text or a clear flag leaves the default in place.
    const auto flag = [&](bool WindowSettings::*field) {
        const bool set = in.ReadBool32();
        if (set)
            Settings().*field = true;
        return set;
    };
    const auto text = [&](wxString WindowSettings::*field) {
        const std::string_view bytes = in.ReadNarrow();
        if (!bytes.empty())
            AssignLatin9(Settings().*field, bytes.data(), bytes.size());
    };
    if (in.IsLaterThan(1, 2)) {
        flag(&WindowSettings::customClass);
        text(&WindowSettings::customClassName);
        flag(&WindowSettings::disabled);
        // A colour or font that is set keeps the stored name, even an empty one.
        if (flag(&WindowSettings::foregroundSet))
            in.ReadString(Settings().foreground);
        if (flag(&WindowSettings::backgroundSet))
            in.ReadString(Settings().background);
        if (flag(&WindowSettings::customFont)) {
            WindowSettings& s = Settings();
            in.ReadString(s.fontFamily);
            in.ReadString(s.fontStyle);
            s.fontSize = in.ReadInt32();
        }
    }
    if (in.IsLaterThan(2, 0)) {
        text(&WindowSettings::tooltip);
        text(&WindowSettings::windowName);
    }
    if (in.IsLaterThan(2, 8))
        text(&WindowSettings::extraStyle);
    if (in.IsLaterThan(2, 11)) {
        flag(&WindowSettings::hidden);
        text(&WindowSettings::reserved);
    }
    m_style = m_styleTable->Read(in);
    SetTreeImages(TreeImage::Control, -1);
}

WindowItem::~WindowItem() = default;

bool WindowSettings::operator==(const WindowSettings& o) const
{
    return disabled == o.disabled && customClass == o.customClass && customClassName == o.customClassName &&
           foregroundSet == o.foregroundSet && foreground == o.foreground && backgroundSet == o.backgroundSet &&
           background == o.background && customFont == o.customFont && fontFamily == o.fontFamily &&
           fontStyle == o.fontStyle && fontSize == o.fontSize && tooltip == o.tooltip &&
           windowName == o.windowName && extraStyle == o.extraStyle && hidden == o.hidden &&
           reserved == o.reserved;
}

const WindowSettings& WindowItem::DefaultSettings()
{
    static const WindowSettings defaults;
    return defaults;
}

WindowSettings& WindowItem::Settings()
{
    if (!m_settings)
        m_settings = std::make_unique<WindowSettings>();
    return *m_settings;
}

bool WindowItem::Save(RecordWriter& out) const
{
    SizerChildItem::Save(out);
    out.WriteInt32(m_idValue);
    out.WriteString(m_idName);
    out.WriteInt32(m_x);
    out.WriteInt32(m_y);
    out.WriteInt32(m_width);
    out.WriteInt32(m_height);
    out.WriteBool32(m_defaultWidth);
    out.WriteBool32(m_defaultHeight);

    const WindowSettings& s = Settings();
    out.WriteBool32(s.customClass);
    out.WriteString(s.customClassName);
    out.WriteBool32(s.disabled);
    out.WriteBool32(s.foregroundSet);
    if (s.foregroundSet)
        out.WriteString(s.foreground);
    out.WriteBool32(s.backgroundSet);
    if (s.backgroundSet)
        out.WriteString(s.background);
    out.WriteBool32(s.customFont);
    if (s.customFont) {
        out.WriteString(s.fontFamily);
        out.WriteString(s.fontStyle);
        out.WriteInt32(s.fontSize);
    }
    out.WriteString(s.tooltip);
    out.WriteString(s.windowName);
    out.WriteString(s.extraStyle);
    out.WriteBool32(s.hidden);
    out.WriteString(s.reserved);

    m_styleTable->Write(m_style, out);
    return true;
}

void WindowItem::VisitCodeNames(CodeNameVisitor& visitor) const
{
    if (GetSubKind() == desControl) {
        visitor.Name(*this, CodeNameKind::IdName, m_idName, m_idValue);
        const WindowSettings& s = Settings();
        if (s.customClass && !s.customClassName.empty())
            visitor.Name(*this, CodeNameKind::ClassName, s.customClassName, -1);
        if (!s.extraStyle.empty())
            visitor.StyleText(*this, s.extraStyle);
        // The writers spell these names as code; the dialogs offer only
        // those they know.
        unsigned char rgb[3];
        if (s.foregroundSet && !StockColourRgb(s.foreground, rgb))
            visitor.UnknownToolkitName(*this, _("foreground colour"), s.foreground);
        if (s.backgroundSet && !StockColourRgb(s.background, rgb))
            visitor.UnknownToolkitName(*this, _("background colour"), s.background);
        if (s.customFont && !IsKnownFontFamily(s.fontFamily))
            visitor.UnknownToolkitName(*this, _("font family"), s.fontFamily);
    }
    ResourceItem::VisitCodeNames(visitor);
}

wxSize WindowItem::GetPreviewSize() const
{
    return wxSize(m_defaultWidth ? -1 : m_width, m_defaultHeight ? -1 : m_height);
}

#if wxUSE_GUI

// ---- Live preview (window program only)

namespace {

// Stored values are clamped to what a live control accepts; the document keeps
// the values as they are.
const int kMaxLiveSide = 8000;
const int kMaxLiveFontSize = 72;

int LiveSide(int side)
{
    if (side < 0)
        return -1;
    return std::min(side, kMaxLiveSide);
}

wxColour ColourOfName(const wxString& name)
{
    unsigned char rgb[3];
    if (!StockColourRgb(name, rgb))
        return wxColour();
    return wxColour(rgb[0], rgb[1], rgb[2]);
}

}  // namespace

wxWindow* WindowItem::CreatePreview(wxWindow* parent, wxTreeCtrl* tree, bool attachHandler, bool detached)
{
    return nullptr;
}

wxSize WindowItem::LivePreviewSize() const
{
    wxSize size = GetPreviewSize();
    return wxSize(LiveSide(size.x), LiveSide(size.y));
}

int WindowItem::LiveId() const
{
    // The toolkit accepts only its own range of window identifiers.
    if (m_idValue >= 0 && m_idValue < 32767)
        return m_idValue;
    return wxID_ANY;
}

int WindowItem::LiveButtonId(bool detached) const
{
    static const struct
    {
        const char* name;
        int id;
    } kStockIds[] = {{"wxID_OK", wxID_OK}, {"wxID_CANCEL", wxID_CANCEL}, {"wxID_YES", wxID_YES}};
    if (detached)
        for (const auto& stock : kStockIds)
            if (m_idName == stock.name)
                return stock.id;
    return wxID_ANY;
}

long WindowItem::LiveStyle() const
{
    return ToLiveStyle(*m_styleTable, m_style);
}

void WindowItem::ApplyPreviewAttributes(wxWindow* window) const
{
    const WindowSettings& s = Settings();
    if (s.foregroundSet)
        window->SetForegroundColour(ColourOfName(s.foreground));
    if (s.backgroundSet)
        window->SetBackgroundColour(ColourOfName(s.background));
    if (s.customFont) {
        if (wxFont* font = LiveFont(s.fontFamily, s.fontStyle, s.fontSize, kMaxLiveFontSize))
            window->SetFont(*font);
    }
}

wxWindow* WindowItem::FinishPreview(wxWindow* control, wxTreeCtrl* tree, bool attachHandler, bool detached,
                                    bool applyAttributes)
{
    if (attachHandler)
        PreviewEventHandler::Attach(control, this, tree);
    if (applyAttributes)
        ApplyPreviewAttributes(control);
    if (!detached)
        m_preview = control;
    return control;
}

wxWindow* WindowItem::RecreatePreview(wxWindow* parent, wxTreeCtrl* tree)
{
    // The entry to refill is the one of the parent's live sizer that holds
    // the live control (the n-th entry belongs to the n-th child).
    wxWindow* old = m_preview.get();
    wxSizer* sizer = old ? old->GetContainingSizer() : nullptr;
    wxSizerItem* entry = sizer ? sizer->GetItem(old) : nullptr;
    if (!entry)
        return old;

    wxWindow* control = CreatePreview(parent, tree, true, false);
    if (!control)
        return old;
    // The entry lets go of the old control (while it still exists) and takes
    // the new one with its current size as minimum.
    entry->AssignWindow(control);
    control->SetContainingSizer(sizer);
    entry->SetMinSize(control->GetSize());

    if (PreviewEventHandler::IsHandlingEvent(old)) {
        // The edit came from an event of the old control itself (a double
        // click that opened the property dialog): it must outlive that event.
        old->Hide();
        wxWeakRef<wxWindow> doomed(old);
        wxTheApp->CallAfter([doomed]() {
            if (doomed)
                doomed->Destroy();
        });
    } else {
        old->Destroy();
    }
    return control;
}

wxWindow* WindowItem::UpdatePreviewSize(wxWindow* parent, wxTreeCtrl* tree)
{
    if (m_defaultWidth || m_defaultHeight)
        return RecreatePreview(parent, tree);
    wxWindow* control = m_preview.get();
    if (wxSizer* sizer = control ? control->GetContainingSizer() : nullptr)
        sizer->SetItemMinSize(control, LivePreviewSize());
    return control;
}

#endif  // wxUSE_GUI
