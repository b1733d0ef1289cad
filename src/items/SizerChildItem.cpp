#include "items/SizerChildItem.h"

#include "model/FlagTable.h"
#include "model/Record.h"

SizerChildItem::SizerChildItem(int subKind, ResourceItem* parent, int proportion, int flags, int border)
    : ResourceItem(parent), m_flags(flags), m_proportion(proportion), m_border(border)
{
    SetType(desElement, subKind, 0);
    SetNoTranslate(false);
}

SizerChildItem::SizerChildItem(RecordReader& in, ResourceItem* parent)
    : ResourceItem(in, parent)
{
    m_reserved = in.ReadInt32();
    m_proportion = in.ReadInt32();
    m_border = in.ReadInt32();
    static const FlagTable& flagNames = SizerFlagNames();  // fetched once: every element reads it
    m_flags = flagNames.Read(in);
    SetNoTranslate(in.IsLaterThan(1, 2) ? in.ReadInt32() != 0 : false);
}

bool SizerChildItem::Save(RecordWriter& out) const
{
    ResourceItem::Save(out);
    out.WriteInt32(m_reserved);
    out.WriteInt32(m_proportion);
    out.WriteInt32(m_border);
    SizerFlagNames().Write(m_flags, out);
    out.WriteInt32(GetNoTranslate() ? 1 : 0);
    return true;
}

void SizerChildItem::CollectSizerFlagNames(wxArrayString& names) const
{
    // The flags the sizer writers spell that the Perl file does not import
    // for every document; "use strict" refuses them bare otherwise.
    static const FlagTable kNotImported({
        {SizerShaped, "wxSHAPED"},
        {SizerFixedMinSize, "wxFIXED_MINSIZE"},
    });
    kNotImported.VisitSet(m_flags, [&names](const FlagTableEntry& e) {
        if (names.Index(e.name, true) == wxNOT_FOUND)
            names.Add(e.name);
    });
}

void SizerChildItem::CollectStyleNames(wxArrayString& names)
{
    CollectSizerFlagNames(names);
    ResourceItem::CollectStyleNames(names);
}

void SizerChildItem::NotifyParentChanged()
{
    // Only sizers hold elements whose layout values matter; the root sizer's
    // parent is the dialog, which has nothing to patch.
    if (auto* parent = dynamic_cast<SizerChildItem*>(GetParent()))
        parent->OnChildChanged(this);
}
