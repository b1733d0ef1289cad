// Base of everything a sizer holds (spacers, sizers, controls): the layout
// values a sizer takes for each entry, stored by name.
#pragma once

#include "model/ResourceItem.h"
#include "model/SizerFlags.h"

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

private:
    int m_reserved = 0;  // a field of the record no version uses: kept as read, written back
    int m_flags = 0;
    int m_proportion = 0;
    int m_border = 0;
};
