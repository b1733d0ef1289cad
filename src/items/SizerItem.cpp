#include "items/SizerItem.h"

#include "items/SpacerItem.h"
#include "items/WindowItem.h"
#include "model/Record.h"

#include <algorithm>
#include <set>

#if wxUSE_GUI
#include "items/LiveStyle.h"
#include "items/PreviewHooks.h"
#include "model/DocumentObserver.h"

#include <wx/font.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/treectrl.h>
#endif

// ---- SizerBaseItem -----------------------------------------------------------

SizerBaseItem::SizerBaseItem(int subKind, ResourceItem* parent, int proportion, int flags, int border)
    : SizerChildItem(subKind, parent, proportion, flags, border)
{
    SetTreeImages(TreeImage::Sizer, TreeImage::Sizer);
}

SizerBaseItem::SizerBaseItem(RecordReader& in, ResourceItem* parent) : SizerChildItem(in, parent)
{
    SetTreeImages(TreeImage::Sizer, TreeImage::Sizer);
}

// ---- SizerItem: model and record -----------------------------------------------

namespace {

const char* NewSizerName(int subKind)
{
    switch (subKind) {
    case desVBoxSizer: return "wxBoxSizer V";
    case desHBoxSizer: return "wxBoxSizer H";
    case desVStaticBoxSizer: return "wxStaticBoxSizer V";
    case desHStaticBoxSizer: return "wxStaticBoxSizer H";
    case desGridSizer: return "wxGridSizer";
    case desFlexGridSizer: return "wxFlexGridSizer";
    default: return "";
    }
}

void ReadIndices(RecordReader& in, std::vector<int>& indices)
{
    int count = in.ReadCount(4);
    indices.clear();
    indices.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count && in.Ok(); ++i)
        indices.push_back(in.ReadInt32());
}

void WriteIndices(RecordWriter& out, const std::vector<int>& indices)
{
    out.WriteInt32(static_cast<int32_t>(indices.size()));
    for (int index : indices)
        out.WriteInt32(index);
}

}  // namespace

SizerItem::SizerItem(int subKind, ResourceItem* parent, int proportion, int flags, int border)
    : SizerBaseItem(subKind, parent, proportion, flags, border)
{
    SetName(NewSizerName(subKind));
}

// The label is read at once: no default text made only to be replaced.
SizerItem::SizerItem(RecordReader& in, ResourceItem* parent) : SizerBaseItem(in, parent), label()
{
    in.ReadString(label);
    fixedColumns = in.ReadBool32();
    columns = in.ReadInt32();
    rows = in.ReadInt32();
    vgap = in.ReadInt32();
    hgap = in.ReadInt32();
    ReadIndices(in, growableRows);
    ReadIndices(in, growableColumns);
    customFont = in.IsLaterThan(2, 4) ? in.ReadBool32() : false;
    if (customFont) {
        in.ReadString(fontFamily);
        in.ReadString(fontStyle);
        fontSize = in.ReadInt32();
    }
}

bool SizerItem::Save(RecordWriter& out) const
{
    SizerChildItem::Save(out);
    out.WriteString(label);
    out.WriteBool32(fixedColumns);
    out.WriteInt32(columns);
    out.WriteInt32(rows);
    out.WriteInt32(vgap);
    out.WriteInt32(hgap);
    WriteIndices(out, growableRows);
    WriteIndices(out, growableColumns);
    out.WriteBool32(customFont);
    if (customFont) {
        out.WriteString(fontFamily);
        out.WriteString(fontStyle);
        out.WriteInt32(fontSize);
    }
    return true;
}

#if wxUSE_GUI

// ---- Live sizers (window program only)

namespace {

// A live sizer carries a token that dies with it; items hold a weak pointer
// to the token, so a sizer destroyed with its preview is never used again.
struct LiveSizerToken
{
    virtual ~LiveSizerToken() = default;
    std::shared_ptr<int> alive = std::make_shared<int>(0);
};

template <class Base>
class LiveSizer : public Base, public LiveSizerToken
{
public:
    using Base::Base;
};

// A sane font size for the live static box label.
const int kMaxBoxLabelFontSize = 500;
// Empty rows or columns a live grid keeps beyond those its children fill.
const int kLiveGridSpare = 64;

// The kind of toolkit sizer a sizer item makes, for the flags it accepts.
LiveSizerKind LiveKindOf(int subKind)
{
    switch (subKind) {
    case desVBoxSizer:
    case desVStaticBoxSizer: return LiveSizerKind::VerticalBox;
    case desHBoxSizer:
    case desHStaticBoxSizer: return LiveSizerKind::HorizontalBox;
    default: return LiveSizerKind::Grid;
    }
}

}  // namespace

wxSizer* SizerBaseItem::GetPreview() const
{
    return m_previewAlive.expired() ? nullptr : m_preview;
}

void SizerBaseItem::SetPreview(wxSizer* sizer)
{
    auto* token = dynamic_cast<LiveSizerToken*>(sizer);
    m_preview = token ? sizer : nullptr;
    m_previewAlive = token ? std::weak_ptr<void>(token->alive) : std::weak_ptr<void>();
}

wxSizer* SizerItem::MakeLiveSizer(wxWindow* parent, wxTreeCtrl* tree, bool attachHandler, wxStaticBox** box)
{
    *box = nullptr;
    // Negative counts are rejected by the toolkit; a grid with neither rows
    // nor columns fixed gets one row, as the toolkit itself would make it.
    int liveColumns = fixedColumns ? LiveGridCount(columns) : 0;
    int liveRows = fixedColumns ? 0 : LiveGridCount(rows);
    if (liveColumns == 0 && liveRows == 0)
        liveRows = 1;

    switch (GetSubKind()) {
    case desVBoxSizer: return new LiveSizer<wxBoxSizer>(wxVERTICAL);
    case desHBoxSizer: return new LiveSizer<wxBoxSizer>(wxHORIZONTAL);
    case desVStaticBoxSizer:
    case desHStaticBoxSizer: {
        if (!parent)  // a static box needs a window; the box sizer lays out the same
            return new LiveSizer<wxBoxSizer>(IsVertical() ? wxVERTICAL : wxHORIZONTAL);
        wxStaticBox* staticBox = NewPreviewStaticBox(parent, LiveText(label));
        if (customFont) {
            if (wxFont* font = LiveFont(fontFamily, fontStyle, fontSize, kMaxBoxLabelFontSize))
                staticBox->SetFont(*font);
        }
        if (attachHandler)
            AttachPreviewHandler(staticBox, this, tree);
        *box = staticBox;
        return new LiveSizer<wxStaticBoxSizer>(staticBox, IsVertical() ? wxVERTICAL : wxHORIZONTAL);
    }
    case desGridSizer:
        if (liveColumns > 0)
            return new LiveSizer<wxGridSizer>(liveColumns, vgap, hgap);
        return new LiveSizer<wxGridSizer>(liveRows, 0, vgap, hgap);
    case desFlexGridSizer:
        if (liveColumns > 0)
            return new LiveSizer<wxFlexGridSizer>(liveColumns, vgap, hgap);
        return new LiveSizer<wxFlexGridSizer>(liveRows, 0, vgap, hgap);
    default:
        // Not a sizer kind: an empty vertical box keeps the preview whole.
        return new LiveSizer<wxBoxSizer>(wxVERTICAL);
    }
}

int SizerItem::LiveGridCount(int stored) const
{
    // A grid never needs more rows or columns than it has children; a few
    // more keep the shape of a grid that is still being filled. A far larger
    // stored count would make the toolkit allocate per row or column and
    // overflow its arithmetic.
    const size_t children = std::min(GetChildCount(), size_t(1) << 20);
    return std::clamp(stored, 0, static_cast<int>(children) + kLiveGridSpare);
}

void SizerItem::MakeGrowablesLive(wxSizer* sizer) const
{
    auto* flex = dynamic_cast<wxFlexGridSizer*>(sizer);
    if (!flex || GetSubKind() != desFlexGridSizer)
        return;
    // The toolkit rejects indices outside the grid and growables given
    // twice; the document keeps them, the live copy leaves them out. Rows
    // and columns that insertions bring into the grid are added later.
    int entries = static_cast<int>(flex->GetItemCount());
    int cols = flex->GetCols();
    int liveRows = flex->GetRows();
    if (cols > 0)
        liveRows = (entries + cols - 1) / cols;
    else if (liveRows > 0)
        cols = (entries + liveRows - 1) / liveRows;
    for (int index : growableColumns)
        if (index >= 0 && index < cols && !flex->IsColGrowable(static_cast<size_t>(index)))
            flex->AddGrowableCol(static_cast<size_t>(index), 0);
    for (int index : growableRows)
        if (index >= 0 && index < liveRows && !flex->IsRowGrowable(static_cast<size_t>(index)))
            flex->AddGrowableRow(static_cast<size_t>(index), 0);
}

bool SizerItem::AddLiveEntry(wxSizer* sizer, ResourceItem* child, int index, wxWindow* parent, wxTreeCtrl* tree,
                             bool attachHandler, bool detached)
{
    auto* element = dynamic_cast<SizerChildItem*>(child);
    if (!element)
        return false;
    size_t count = sizer->GetItemCount();
    size_t at = (index < 0 || static_cast<size_t>(index) > count) ? count : static_cast<size_t>(index);
    int flags = LiveSizerFlags(element->GetFlags(), LiveKindOf(GetSubKind()));
    int proportion = std::max(0, element->GetProportion());
    int border = std::max(0, element->GetBorder());

    if (auto* spacer = dynamic_cast<SpacerItem*>(child)) {
        sizer->Insert(at, std::max(0, spacer->GetWidth()), std::max(0, spacer->GetHeight()), proportion, flags,
                      border);
        return true;
    }
    if (!parent) {
        // Nothing can be created without a window; the placeholder below
        // keeps the order.
    } else if (auto* nested = dynamic_cast<SizerBaseItem*>(child)) {
        if (wxSizer* live = nested->CreatePreview(parent, tree, attachHandler, detached)) {
            sizer->Insert(at, live, proportion, flags, border);
            return true;
        }
    } else if (auto* control = dynamic_cast<WindowItem*>(child)) {
        if (wxWindow* live = control->CreatePreview(parent, tree, attachHandler, detached)) {
            sizer->Insert(at, live, proportion, flags, border);
            return true;
        }
    }
    // An element without a live form still takes its place, so that the
    // n-th entry stays the n-th child's.
    sizer->Insert(at, 0, 0, 0, 0, 0);
    return true;
}

wxSizer* SizerItem::CreatePreview(wxWindow* parent, wxTreeCtrl* tree, bool attachHandler, bool detached)
{
    // The static box comes first, so the children's controls lie above it.
    wxStaticBox* box = nullptr;
    wxSizer* sizer = MakeLiveSizer(parent, tree, attachHandler, &box);
    for (ResourceItem* child : GetChildren())
        AddLiveEntry(sizer, child, -1, parent, tree, attachHandler, detached);
    MakeGrowablesLive(sizer);
    if (!detached) {
        SetPreview(sizer);
        m_previewBox = box;
    }
    return sizer;
}

void SizerItem::InsertChildInTree(ResourceItem* child, DocumentObserver* view, int index, wxWindow* previewWindow)
{
    ResourceItem::InsertChildInTree(child, view, index, previewWindow);
    wxSizer* live = GetPreview();
    if (!live)
        return;
    if (!previewWindow)
        previewWindow = live->GetContainingWindow();
    // The entry goes where the child went, which is what keeps the live
    // sizer's order equal to the child order.
    int at = IndexOf(child);
    // A click on the new live control selects its node when the view is
    // the resource tree control.
    auto* tree = dynamic_cast<wxTreeCtrl*>(view);
    AddLiveEntry(live, child, at, previewWindow, tree, true, false);
    // The clamped count grows with the children, up to the stored one.
    if (auto* grid = dynamic_cast<wxGridSizer*>(live)) {
        if (grid->GetCols() > 0)
            grid->SetCols(std::max(grid->GetCols(), LiveGridCount(columns)));
        else if (grid->GetRows() > 0 && !fixedColumns)
            grid->SetRows(std::max(grid->GetRows(), LiveGridCount(rows)));
    }
    MakeGrowablesLive(live);
}

void SizerItem::OnChildChanged(SizerChildItem* child)
{
    if (!child)
        return;
    int index = IndexOf(child);
    wxSizer* live = GetPreview();
    if (index < 0 || !live || static_cast<size_t>(index) >= live->GetItemCount())
        return;
    wxSizerItem* entry = live->GetItem(static_cast<size_t>(index));
    if (!entry)
        return;
    entry->SetProportion(std::max(0, child->GetProportion()));
    entry->SetFlag(LiveSizerFlags(child->GetFlags(), LiveKindOf(GetSubKind())));
    entry->SetBorder(std::max(0, child->GetBorder()));
}

#endif  // wxUSE_GUI
