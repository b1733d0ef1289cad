#include "views/PreviewHitTest.h"

#include <wx/sizer.h>

wxRect OuterRect(const wxSizerItem& entry)
{
    // The entry keeps the position of its whole cell, and its size counts
    // the border on the flagged sides already.
    return wxRect(entry.GetPosition(), entry.GetSize());
}

namespace {

bool StrictlyInside(const wxRect& rect, const wxPoint& point)
{
    return point.x > rect.x && point.y > rect.y && point.x < rect.x + rect.width &&
           point.y < rect.y + rect.height;
}

}  // namespace

SizerHit HitTestLiveSizer(wxSizer* root, const wxPoint& point)
{
    SizerHit hit;
    hit.sizer = root;
    if (!root)
        return hit;
    size_t index = 0;
    while (index < hit.sizer->GetItemCount()) {
        wxSizerItem* entry = hit.sizer->GetItem(index);
        if (entry->IsSizer() && StrictlyInside(OuterRect(*entry), point)) {
            hit.sizer = entry->GetSizer();
            index = 0;
            continue;
        }
        if (entry->IsSpacer() && StrictlyInside(OuterRect(*entry), point)) {
            hit.spacerIndex = static_cast<int>(index);
            return hit;
        }
        ++index;
    }
    return hit;
}
