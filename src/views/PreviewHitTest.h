// Where a point lands in a live sizer tree, without any window: the dialog
// preview's click handling and the selection marker both use these.
#pragma once

#include <wx/gdicmn.h>

class wxSizer;
class wxSizerItem;

// The rectangle an entry takes in its sizer, its border on the flagged sides
// included.
wxRect OuterRect(const wxSizerItem& entry);

// The result of a hit test: the innermost sizer that holds the point, and
// the index of the spacer under the point inside that sizer (-1: none).
struct SizerHit
{
    wxSizer* sizer = nullptr;
    int spacerIndex = -1;

    bool operator==(const SizerHit& other) const
    {
        return sizer == other.sizer && spacerIndex == other.spacerIndex;
    }
};

// Walks root's entries in order. A child sizer whose outer rectangle holds
// the point strictly inside (its edge does not count) becomes the current
// sizer and the walk goes on with its first entry; the outer sizer's later
// entries are not tried. A spacer that holds the point strictly inside ends
// the walk. Windows are passed over: they take their clicks themselves. A
// null root gives an empty hit.
SizerHit HitTestLiveSizer(wxSizer* root, const wxPoint& point);
