// The pixel work of the bitmap editor, as plain functions on images: lines,
// rectangles, the dotted frame of a selection, the editor's mask-colour rule,
// the recolouring of pasted images and the four transforms. Nothing here
// needs a window or a display.
//
// Drawing functions clip: pixels outside the image are left out.
#pragma once

#include <wx/colour.h>
#include <wx/gdicmn.h>
#include <wx/image.h>

#include <vector>

namespace raster
{

// The pixels of a line from a to b. The line runs along its longer
// extent, one pixel per column (or per row when the extents are equal);
// the other coordinate is rounded with halves away from zero.
std::vector<wxPoint> LinePoints(const wxPoint& a, const wxPoint& b);

// Sets one pixel when it lies inside the image.
void PutPixel(wxImage& image, int x, int y, const wxColour& colour);
void DrawLine(wxImage& image, const wxPoint& a, const wxPoint& b, const wxColour& colour);

enum class RectangleMode
{
    Outline,  // the border in the outline colour
    Plain,    // every pixel in the outline colour
    Filled,   // the border in the outline colour, the inside in the fill colour
};

// The rectangle spanned by two corner pixels, both included.
void DrawRectangle(wxImage& image, const wxPoint& a, const wxPoint& b, RectangleMode mode,
                   const wxColour& outline, const wxColour& fill);
// Fills the part of rect that lies inside the image.
void FillRectangle(wxImage& image, const wxRect& rect, const wxColour& colour);

// A rectangle outline of alternating black and white pixels, starting black
// at every corner's row and column and running on around the corners.
void DrawDottedFrame(wxImage& image, int x1, int y1, int x2, int y2);
// A copy of the image with the dotted frame on its border pixels.
wxImage WithDottedFrame(const wxImage& image);

// The mask colour of an image, whether or not its mask is on.
wxColour MaskColourOf(const wxImage& image);
// Whether any pixel has the image's mask colour.
bool HasMaskColouredPixel(const wxImage& image);
// Switches the mask on exactly when some pixel has the mask colour.
void UpdateMaskFlag(wxImage& image);

// Gives the image the mask colour background, so that its transparent
// pixels look like the panel around it. Pixels that had the background
// colour stay opaque, one step away in green; when the mask was on, the
// pixels of the old mask colour become the new mask colour. Each pixel's
// new colour follows from its original colour alone, so no opaque pixel
// becomes transparent whatever the old mask colour was. An image whose mask
// colour is already background is left as it is.
void AdoptMaskColour(wxImage& image, const wxColour& background);

// An image with an alpha channel (clipboard, PNG) as a masked image: pixels
// below the toolkit's alpha threshold become transparent.
wxImage WithoutAlpha(const wxImage& image);

// A pasted image prepared to float over an image with the mask colour mask:
// its own transparent pixels take the mask colour, the pixels that had the
// mask colour without being transparent move one step away in blue, and the
// mask is on.
wxImage PrepareForPaste(const wxImage& image, const wxColour& mask);

enum class Transform
{
    MirrorHorizontally,  // left and right exchanged
    MirrorVertically,    // top and bottom exchanged
    RotateClockwise,
    RotateCounterClockwise,
};

// The transformed image, with the source's mask colour and mask flag.
wxImage Transformed(const wxImage& image, Transform transform);

}  // namespace raster
