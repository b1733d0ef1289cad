// Images from outside: the file chosen in "Add bitmap from file" or
// "Replace bitmap", and the clipboard's bitmap pasted into a list or the
// bitmap editor, are both decoded from their bytes alone. Any bytes give an
// image or a message, never a crash, a hang or an exhausted memory; an image
// they give becomes a bitmap whose document saves and loads back, and is
// prepared for a paste as the editor does.
#include "FuzzTarget.h"
#include "FuzzSupport.h"
#include "imageimport/ImageImport.h"
#include "items/DocumentBuilding.h"
#include "views/BitmapRaster.h"

FUZZ_INITIALIZE(int*, char***)
{
    fuzz::Start();
    return 0;
}

FUZZ_TEST_ONE_INPUT(const uint8_t* data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    wxImage image;
    wxString error;
    if (!DecodeImportedImage(bytes, &image, &error)) {
        if (error.empty()) {
            fprintf(stderr, "a refused image without a message\n");
            abort();
        }
        return 0;
    }
    if (!image.IsOk() || image.GetWidth() <= 0 || image.GetHeight() <= 0 ||
        image.GetWidth() > kMaxImportSide || image.GetHeight() > kMaxImportSide) {
        fprintf(stderr, "an image of no or too many pixels\n");
        abort();
    }
    // Pasted into the editor over a bitmap whose mask colour is the panel's.
    const wxImage pasted = raster::PrepareForPaste(image, wxColour(239, 239, 239));
    if (pasted.GetSize() != image.GetSize()) {
        fprintf(stderr, "a pasted image changed its size\n");
        abort();
    }
    // Added to a list; large pictures only cost time there.
    if (long(image.GetWidth()) * image.GetHeight() > 256L * 256L)
        return 0;
    ResourceDocument doc;
    BitmapListResourceItem* list = AddBitmapList(doc, "Icons", nullptr);
    auto* bitmap = new BitmapItem("Bitmap", list);
    bitmap->SetImage(image);
    list->InsertChild(bitmap, -1);
    fuzz::CheckSavesAndReloads(doc);
    return 0;
}
