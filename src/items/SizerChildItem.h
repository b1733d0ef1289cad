// Base of everything a sizer holds (spacers, sizers, controls): the layout
// values a sizer takes for each entry, stored by name.
#pragma once

#include "model/ResourceItem.h"

class FlagTable;

// The sizer flags as the model keeps them (the toolkit's classic values).
enum SizerFlag
{
    SizerGrow = 0x2000,
    SizerAlignRight = 0x200,
    SizerAlignBottom = 0x400,
    SizerAlignCenterHorizontal = 0x100,
    SizerAlignCenterVertical = 0x800,
    SizerLeft = 0x10,
    SizerRight = 0x20,
    SizerTop = 0x40,
    SizerBottom = 0x80,
    SizerShaped = 0x4000,
    SizerAdjustMinSize = 0x100000,
    SizerFixedMinSize = 0x8000,
    SizerAll = SizerLeft | SizerRight | SizerTop | SizerBottom,
    SizerAlignCenter = SizerAlignCenterHorizontal | SizerAlignCenterVertical,
};

// The flags of a new element: centred, with a border on every side.
constexpr int SizerDefaultFlags = SizerAlignCenter | SizerAll;

// The twelve stored sizer-flag names in record order.
const FlagTable& SizerFlagNames();

class SizerChildItem : public ResourceItem
{
public:
    SizerChildItem(int subKind, ResourceItem* parent, int proportion, int flags, int border);
    SizerChildItem(RecordReader& in, ResourceItem* parent);

    bool Save(RecordWriter& out) const override;

    // Adds the sizer-flag names of this element that the Perl file's fixed
    // import lines leave out, then those of the children.
    void CollectStyleNames(wxArrayString& names) override;
    // The sizer-flag names alone.
    void CollectSizerFlagNames(wxArrayString& names) const;

    // Tells the parent sizer that proportion, flags or border changed.
    virtual void NotifyParentChanged();
    // Called on a parent by a child whose layout values changed.
    virtual void OnChildChanged(SizerChildItem* child) {}

    int GetProportion() const { return m_proportion; }
    void SetProportion(int proportion) { m_proportion = proportion; }
    int GetFlags() const { return m_flags; }
    void SetFlags(int flags) { m_flags = flags; }
    int GetBorder() const { return m_border; }
    void SetBorder(int border) { m_border = border; }
    int GetReserved() const { return m_reserved; }

private:
    int m_reserved = 0;
    int m_flags = 0;
    int m_proportion = 0;
    int m_border = 0;
};
