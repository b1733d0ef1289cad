/*
 * Builds the status bar text for the selected tree item. SelectionStatusText sorts the item by
 * kind and then by sub-kind, and returns an empty text for whatever it has no description for.
 * Bitmaps and controls are described only while the matching editor or preview is shown; spacers
 * and sizers do not depend on either.
 */
#include "app/StatusText.h"

#include "items/BitmapItem.h"
#include "items/SizerChildItem.h"
#include "items/SpacerItem.h"
#include "items/WindowItem.h"
#include "model/ResourceItem.h"

#include <wx/image.h>
#include <wx/intl.h>

#include <unordered_set>

// Each pixel's three bytes are packed into one number, so 255, 128, 0 becomes 0xFF8000, and a set
// keeps the distinct ones. The loop stops once a 257th colour is found, so 257 means "more than
// 256" and not an exact count. An invalid image gives 0.
int CountColoursUpTo257(const wxImage& image)
{
    if (!image.IsOk())
        return 0;
    std::unordered_set<unsigned long> colours;
    const unsigned char* p = image.GetData();
    const long pixels = static_cast<long>(image.GetWidth()) * image.GetHeight();
    for (long i = 0; i < pixels && colours.size() <= 256; ++i, p += 3)
        colours.insert((static_cast<unsigned long>(p[0]) << 16) | (p[1] << 8) | p[2]);
    return static_cast<int>(colours.size());
}

wxString SelectionStatusText(const ResourceItem* item, bool previewShown, bool bitmapEditorShown)
{
    // No selection, or an item without a parent, shows the program's name instead of a
    // description.
    if (!item || !item->GetParent())
        return "Panelsmith 2.13";
    if (item->GetKind() == desBitmap && bitmapEditorShown) {
        const wxImage& image = static_cast<const BitmapItem*>(item)->GetImage();
        int colours = CountColoursUpTo257(image);
        if (colours > 256)
            return wxString::Format(_("Current selection: wxBitmap [width %d, height %d, colours: > 255]"),
                                    image.GetWidth(), image.GetHeight());
        return wxString::Format(_("Current selection: wxBitmap [width %d, height %d, colours: %d]"),
                                image.GetWidth(), image.GetHeight(), colours);
    }
    if (item->GetKind() != desElement)
        return wxString();
    // The option shown is the sizer proportion; an element that is not a sizer child counts as 0.
    auto* child = dynamic_cast<const SizerChildItem*>(item);
    const int option = child ? child->GetProportion() : 0;
    if (item->GetSubKind() == desControl) {
        auto* control = dynamic_cast<const WindowItem*>(item);
        if (!control || !previewShown)
            return wxString();
        wxString custom = control->Settings().UsedCustomClass();
        wxString name = control->Settings().customClass ? custom : item->GetName();
        // An id of -1 is wxID_ANY, for which the toolkit picks the value at run time, so no number
        // is shown.
        if (control->GetIdValue() == -1)
            return wxString::Format(_("Current selection: %s [ID name: %s, ID value: automatic, option: %d]"), name,
                                    control->GetIdName(), option);
        return wxString::Format(_("Current selection: %s [ID name: %s, ID value: %d, option: %d]"), name,
                                control->GetIdName(), control->GetIdValue(), option);
    }
    if (item->GetSubKind() == desSpace) {
        auto* spacer = dynamic_cast<const SpacerItem*>(item);
        return wxString::Format(_("Current selection: Spacer [width: %d, height: %d, option: %d]"),
                                spacer ? spacer->GetWidth() : 0, spacer ? spacer->GetHeight() : 0, option);
    }
    if (item->IsSizer())
        return wxString::Format(_("Current selection: %s [children: %d, option: %d]"), item->GetName(),
                                static_cast<int>(item->GetChildCount()), option);
    return wxString();
}
