// An empty space of a fixed size in a sizer. It has no live object of its
// own: the parent sizer makes its entry in the live sizer and writes its add
// line in every language; the spacer writes only its XRC size.
#pragma once

#include "items/SizerChildItem.h"
#include "model/ItemFactory.h"

class SpacerItem : public SizerChildItem
{
public:
    // What a new element starts with when the user adds one, and the
    // creator of one from its arguments (an empty space in the sizer).
    static const NewElementDefaults kNewDefaults;
    static ResourceItem* NewElement(const NewControlArgs& args);

    // A new 20 by 20 spacer; callers pass desSpace as sub-kind.
    SpacerItem(int subKind, ResourceItem* parent, int proportion, int flags, int border);
    // The sizer-element record, then width and height.
    SpacerItem(RecordReader& in, ResourceItem* parent);

    bool Save(RecordWriter& out) const override;
    // Only the "<size>" line at indent; the parent writes the enclosing object.
    // Only XRC writes anything: the size line at the context's indent; the
    // sizer writes a spacer's code.
    bool Write(CodeContext& ctx) override;

#if wxUSE_GUI
    // Applies width and height to the spacer's entry in the parent's live
    // sizer. Without a live parent sizer nothing happens.
    void UpdatePreviewSize();
#endif

    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    void SetWidth(int width) { m_width = width; }
    void SetHeight(int height) { m_height = height; }
    void SetSize(int width, int height) { m_width = width; m_height = height; }

private:
    int m_width = 20;
    int m_height = 20;
};
