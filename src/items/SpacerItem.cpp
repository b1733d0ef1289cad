/*
 * Holds the width and height of an empty sizer slot and passes them to the saved record, to the
 * XRC size line and to the parent's live sizer. The setters only store the numbers, so a preview
 * shows a change after UpdatePreviewSize has run.
 */
#include "items/SpacerItem.h"

#include "codegen/CodeContext.h"
#include "codegen/CodeStream.h"

#include "items/SizerItem.h"
#include "items/WindowItem.h"
#include "model/Record.h"


#if wxUSE_GUI
#include <wx/sizer.h>
#endif

SpacerItem::SpacerItem(int subKind, ResourceItem* parent, int proportion, int flags, int border)
    : SizerChildItem(subKind, parent, proportion, flags, border)
{
    SetName("Spacer");
    SetTreeImages(TreeImage::Spacer, -1);
}

SpacerItem::SpacerItem(RecordReader& in, ResourceItem* parent) : SizerChildItem(in, parent)
{
    // The base constructor must have consumed its own fields first; these two follow in the order
    // Save writes them.
    m_width = in.ReadInt32();
    m_height = in.ReadInt32();
    SetTreeImages(TreeImage::Spacer, -1);
}

bool SpacerItem::Save(RecordWriter& out) const
{
    SizerChildItem::Save(out);
    out.WriteInt32(m_width);
    out.WriteInt32(m_height);
    return true;
}

bool SpacerItem::Write(CodeContext& ctx)
{
    if (ctx.Is(CodePart::Xrc))
        ctx.out << Blanks(ctx.indent) << "<size>" << m_width << "," << m_height << "</size>\n";
    return true;
}

#if wxUSE_GUI

// ---- Live preview (window program only)

void SpacerItem::UpdatePreviewSize()
{
    auto* parent = dynamic_cast<SizerBaseItem*>(GetParent());
    wxSizer* live = parent ? parent->GetPreview() : nullptr;
    int index = parent ? parent->IndexOf(this) : -1;
    // The entry is looked up by position, so the index has to exist there: with three live
    // entries, index 3 is turned away.
    if (!live || index < 0 || static_cast<size_t>(index) >= live->GetItemCount())
        return;
    // The n-th entry of a live sizer belongs to the n-th child of its item.
    wxSizerItem* entry = live->GetItem(static_cast<size_t>(index));
    // An entry that holds a window or a sizer is left alone. The call stores the new size but lays
    // nothing out.
    if (entry && entry->IsSpacer())
        entry->SetMinSize(m_width, m_height);
}

#endif  // wxUSE_GUI

// ---- New elements ------------------------------------------------------------------

const NewElementDefaults SpacerItem::kNewDefaults = {
    .idName = nullptr,
    .style = "",
    .width = 20, .height = 20,
    .defaultWidth = false, .defaultHeight = false,
};

ResourceItem* SpacerItem::NewElement(const NewControlArgs& args)
{
    return new SpacerItem(desSpace, args.parent, args.proportion, args.flags, args.border);
}
