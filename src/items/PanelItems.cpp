/*
 * Reads, saves and writes out two controls, a plain panel and a scrolled window, and builds their
 * live previews. Both hand the shared window settings to WindowItem and add only what differs. For
 * the panel that is little more than the class name. The scrolled window also carries a flag and
 * six scrolling numbers, which travel from the record to the generated code as stored. Only the
 * preview passes them through ClampScroll first.
 */
#include "items/PanelItems.h"

#include "model/FlagTable.h"
#include "model/Record.h"

#include <algorithm>

#if wxUSE_GUI
#include <wx/panel.h>
#include <wx/scrolwin.h>
#endif

// ---- Panel ---------------------------------------------------------------------------

const FlagTable& PanelItem::Styles()
{
    // Built on the first call and then kept, so the returned reference stays valid. The cast turns
    // 0x80000000 into the negative int with the same bits; the bare unsigned constant would be a
    // narrowing conversion to int inside the braces.
    static const FlagTable table({
        {0x40000000, "wxHSCROLL"},
        {static_cast<int>(0x80000000u), "wxVSCROLL"},
        {0x00400000, "wxCLIP_CHILDREN"},
        {0x00040000, "wxWANTS_CHARS"},
        {0x08000000, "wxSUNKEN_BORDER"},
        {0x04000000, "wxRAISED_BORDER"},
    });
    return table;
}

PanelItem::PanelItem(RecordReader& in, ResourceItem* parent) : WindowItem(in, parent, Styles())
{
}

PanelItem::PanelItem(const NewControlArgs& args)
    : WindowItem(args, Styles())
{
    SetName("wxPanel");
    SetType(desElement, desControl, desPanel);
}

bool PanelItem::WriteCode(WindowCode& code)
{
    code.Create("wxPanel").Id().Position().Size().Style().End();
    return true;
}

bool PanelItem::WriteXrcObject(CodeContext& ctx)
{
    XrcObject xrc(*this, ctx, "wxPanel");
    xrc.Size().Common();
    return xrc.End();
}

// ---- Scrolled window -----------------------------------------------------------------

ScrolledWindowItem::ScrolledWindowItem(RecordReader& in, ResourceItem* parent)
    : WindowItem(in, parent, Styles())
{
    // These reads must keep the order in which Save writes: the flag, then the six numbers. Each
    // read moves the reader on, so a swapped or skipped one would shift every value after it.
    setScrollbars = in.ReadBool32();
    pixelsPerUnitX = in.ReadInt32();
    pixelsPerUnitY = in.ReadInt32();
    unitsX = in.ReadInt32();
    unitsY = in.ReadInt32();
    positionX = in.ReadInt32();
    positionY = in.ReadInt32();
}

ScrolledWindowItem::ScrolledWindowItem(const NewControlArgs& args)
    : WindowItem(args, Styles())
{
    SetName("wxScrolledWindow");
    SetType(desElement, desControl, desScrolledWindow);
}

bool ScrolledWindowItem::Save(RecordWriter& out) const
{
    WindowItem::Save(out);
    out.WriteBool32(setScrollbars);
    // The numbers are written even when the flag is off. The constructor reads them
    // unconditionally, and the settings survive while scrollbars are disabled.
    for (int value : {pixelsPerUnitX, pixelsPerUnitY, unitsX, unitsY, positionX, positionY})
        out.WriteInt32(value);
    return true;
}

bool ScrolledWindowItem::WriteCode(WindowCode& code)
{
    code.Create("wxScrolledWindow").Id().Position().Size().Style().End();
    if (setScrollbars) {
        code.BeginCall() << "SetScrollbars( " << pixelsPerUnitX << ", " << pixelsPerUnitY << ", " << unitsX << ", "
                         << unitsY << ", " << positionX << ", " << positionY << " )";
        code.EndCall();
    }
    return true;
}

bool ScrolledWindowItem::WriteXrcObject(CodeContext& ctx)
{
    // The scrolling settings have no XRC element.
    XrcObject xrc(*this, ctx, "wxScrolledWindow");
    xrc.Size().Common();
    return xrc.End();
}

#if wxUSE_GUI

// ---- Live preview (window program only)

namespace {

// Stored scrolling values are clamped for the live window only: the toolkit
// takes no negative value, and a huge virtual size would overflow.
const int kMaxLivePixelsPerUnit = 1000;
const int kMaxLiveVirtualSide = 1000000;

struct LiveScroll
{
    int pixelsPerUnit;
    int units;
    int position;
};

// The order matters, as each limit rests on the value clamped before it. For 5000 pixels per unit,
// 2000 units and position 1500, the pixels become 1000, the units are cut to 1000000 / 1000 =
// 1000, and the position ends at 1000.
LiveScroll ClampScroll(int pixelsPerUnit, int units, int position)
{
    LiveScroll s;
    s.pixelsPerUnit = std::clamp(pixelsPerUnit, 0, kMaxLivePixelsPerUnit);
    // A stored zero or negative pixel count is 0 by now, so the test avoids a division by zero.
    int maxUnits = s.pixelsPerUnit > 0 ? kMaxLiveVirtualSide / s.pixelsPerUnit : kMaxLiveVirtualSide;
    s.units = std::clamp(units, 0, maxUnits);
    s.position = std::clamp(position, 0, s.units);
    return s;
}

}  // namespace

wxWindow* PanelItem::CreatePreview(wxWindow* parent, wxTreeCtrl* tree, bool attachHandler, bool detached)
{
    // A panel shows no colours or font of its own in the preview.
    auto* panel = new wxPanel(parent, LiveId(), wxDefaultPosition, LivePreviewSize(), LiveStyle(), wxPanelNameStr);
    return FinishPreview(panel, tree, attachHandler, detached, false);
}

wxWindow* ScrolledWindowItem::CreatePreview(wxWindow* parent, wxTreeCtrl* tree, bool attachHandler, bool detached)
{
    auto* window = new wxScrolledWindow(parent, LiveId(), wxDefaultPosition, LivePreviewSize(), LiveStyle(),
                                        wxPanelNameStr);
    if (setScrollbars) {
        // Each axis is clamped by itself, but SetScrollbars takes the results paired by kind, x
        // before y.
        LiveScroll x = ClampScroll(pixelsPerUnitX, unitsX, positionX);
        LiveScroll y = ClampScroll(pixelsPerUnitY, unitsY, positionY);
        window->SetScrollbars(x.pixelsPerUnit, y.pixelsPerUnit, x.units, y.units, x.position, y.position);
        window->Refresh();
    }
    return FinishPreview(window, tree, attachHandler, detached, false);
}

#endif  // wxUSE_GUI

// ---- New elements ------------------------------------------------------------------

const NewElementDefaults PanelItem::kNewDefaults = {
    .idName = "ID_PANEL",
    .style = "",
    .width = 200, .height = 160,
    .defaultWidth = false, .defaultHeight = false,
};

ResourceItem* PanelItem::NewElement(const NewControlArgs& args)
{
    return new PanelItem(args);
}

// These style flags are separate from setScrollbars, which alone decides whether a SetScrollbars
// call is made.
const NewElementDefaults ScrolledWindowItem::kNewDefaults = {
    .idName = "ID_SCROLLED",
    .style = "wxHSCROLL|wxVSCROLL",
    .width = 200, .height = 160,
    .defaultWidth = false, .defaultHeight = false,
};

ResourceItem* ScrolledWindowItem::NewElement(const NewControlArgs& args)
{
    return new ScrolledWindowItem(args);
}
