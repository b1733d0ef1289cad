/*
 * Draws shapes into wxImage pixels and keeps their transparency as a mask colour instead of an
 * alpha channel, with no window involved. Shapes reach the image through PutPixel and
 * FillRectangle, which clip, so their corners may lie outside it. The drawing and mask functions
 * change the caller's image in place, while pasting, framing and transforming return a new one. A
 * mask colour stays meaningful while the mask flag is off; UpdateMaskFlag sets the flag again from
 * the pixels.
 */
#include "views/BitmapRaster.h"

#include <algorithm>
#include <cstdlib>

namespace raster
{

namespace
{

// v rounded to the nearest integer, halves away from zero.
int Nearest(double v)
{
    // The cast cuts towards zero, so the half takes the sign of v: -1.5 becomes -2.0 and gives -2,
    // where adding 0.5 would give -1.
    return v > 0 ? static_cast<int>(v + 0.5) : static_cast<int>(v - 0.5);
}

bool Same(const unsigned char* p, const wxColour& colour)
{
    return p[0] == colour.Red() && p[1] == colour.Green() && p[2] == colour.Blue();
}

void Put(unsigned char* p, const wxColour& colour)
{
    p[0] = colour.Red();
    p[1] = colour.Green();
    p[2] = colour.Blue();
}

// The colour one step away from colour in one component: up, or down from
// 255.
wxColour OneStepAway(const wxColour& colour, bool green)
{
    // 255 steps down because adding one would wrap to 0, a visibly different colour.
    auto step = [](unsigned char value) { return static_cast<unsigned char>(value == 255 ? 254 : value + 1); };
    if (green)
        return wxColour(colour.Red(), step(colour.Green()), colour.Blue());
    return wxColour(colour.Red(), colour.Green(), step(colour.Blue()));
}

size_t PixelCount(const wxImage& image)
{
    return static_cast<size_t>(image.GetWidth()) * image.GetHeight();
}

}  // namespace

std::vector<wxPoint> LinePoints(const wxPoint& a, const wxPoint& b)
{
    std::vector<wxPoint> points;
    // Equal points would reach the second branch below and divide zero by zero.
    if (a == b) {
        points.push_back(a);
        return points;
    }
    // Steps along the longer axis, so the line has no gaps; a tie steps along y. From (0,0) to
    // (4,2), x runs 0 to 4 and y is 0, 1, 1, 2, 2.
    if (std::abs(b.y - a.y) < std::abs(b.x - a.x)) {
        // Sorting the ends yields the same pixels whichever is given first, so the points run by
        // rising coordinate and not necessarily from a to b.
        const wxPoint& from = a.x < b.x ? a : b;
        const wxPoint& to = a.x < b.x ? b : a;
        for (int i = from.x; i <= to.x; ++i) {
            double t = static_cast<double>(i - from.x) / (to.x - from.x);
            points.emplace_back(i, from.y + Nearest(t * (to.y - from.y)));
        }
    } else {
        const wxPoint& from = a.y < b.y ? a : b;
        const wxPoint& to = a.y < b.y ? b : a;
        for (int i = from.y; i <= to.y; ++i) {
            double t = static_cast<double>(i - from.y) / (to.y - from.y);
            points.emplace_back(from.x + Nearest(t * (to.x - from.x)), i);
        }
    }
    return points;
}

void PutPixel(wxImage& image, int x, int y, const wxColour& colour)
{
    if (x < 0 || y < 0 || x >= image.GetWidth() || y >= image.GetHeight())
        return;
    image.SetRGB(x, y, colour.Red(), colour.Green(), colour.Blue());
}

void DrawLine(wxImage& image, const wxPoint& a, const wxPoint& b, const wxColour& colour)
{
    for (const wxPoint& p : LinePoints(a, b))
        PutPixel(image, p.x, p.y, colour);
}

void FillRectangle(wxImage& image, const wxRect& rect, const wxColour& colour)
{
    wxRect clipped = rect.Intersect(wxRect(0, 0, image.GetWidth(), image.GetHeight()));
    // wxImage takes an all-zero rectangle as the whole image and rejects one lying outside, so a
    // rectangle that misses the image must stop here.
    if (clipped.IsEmpty())
        return;
    image.SetRGB(clipped, colour.Red(), colour.Green(), colour.Blue());
}

void DrawRectangle(wxImage& image, const wxPoint& a, const wxPoint& b, RectangleMode mode,
                   const wxColour& outline, const wxColour& fill)
{
    const int left = std::min(a.x, b.x), right = std::max(a.x, b.x);
    const int top = std::min(a.y, b.y), bottom = std::max(a.y, b.y);
    if (mode == RectangleMode::Plain) {
        // A wxRect made from two points includes both corners: columns 2 to 5 give a width of 4.
        // This mode paints everything in the outline colour and ignores fill.
        FillRectangle(image, wxRect(wxPoint(left, top), wxPoint(right, bottom)), outline);
        return;
    }
    for (int y = top; y <= bottom; ++y) {
        PutPixel(image, left, y, outline);
        PutPixel(image, right, y, outline);
    }
    for (int x = left; x <= right; ++x) {
        PutPixel(image, x, top, outline);
        PutPixel(image, x, bottom, outline);
    }
    // The inside needs a pixel between the edges. With left 2 and right 3 the inner corners would
    // be 3 and 2, which wxRect swaps, and the fill would cover the outline.
    if (mode == RectangleMode::Filled && right - left >= 2 && bottom - top >= 2)
        FillRectangle(image, wxRect(wxPoint(left + 1, top + 1), wxPoint(right - 1, bottom - 1)), fill);
}

void DrawDottedFrame(wxImage& image, int x1, int y1, int x2, int y2)
{
    const int xl = std::min(x1, x2), xr = std::max(x1, x2);
    const int yt = std::min(y1, y2), yb = std::max(y1, y2);
    // For columns 0 to 3, dx is 1: the top row ends in white at x = 3, so the right column places
    // its first black at y = 1.
    const int dx = (xr - xl) % 2;
    const int dy = (yb - yt) % 2;
    // The right column and the bottom row start one pixel later when the
    // side before them has an odd length, so the pattern runs on around
    // the corners.
    for (int y = yt; y <= yb; y += 2) {
        PutPixel(image, xl, y, *wxBLACK);
        if (y + dx <= yb)
            PutPixel(image, xr, y + dx, *wxBLACK);
        if (y < yb) {
            PutPixel(image, xl, y + 1, *wxWHITE);
            if (y + 1 + dx < yb)
                PutPixel(image, xr, y + 1 + dx, *wxWHITE);
        }
    }
    for (int x = xl; x <= xr; x += 2) {
        PutPixel(image, x, yt, *wxBLACK);
        if (x + dy <= xr)
            PutPixel(image, x + dy, yb, *wxBLACK);
        if (x < xr) {
            PutPixel(image, x + 1, yt, *wxWHITE);
            if (x + 1 + dy < xr)
                PutPixel(image, x + 1 + dy, yb, *wxWHITE);
        }
    }
}

wxImage WithDottedFrame(const wxImage& image)
{
    wxImage framed = image.Copy();
    DrawDottedFrame(framed, 0, 0, image.GetWidth() - 1, image.GetHeight() - 1);
    return framed;
}

wxColour MaskColourOf(const wxImage& image)
{
    // Returns the stored colour even while the mask is off; whoever needs to know if it applies
    // must also ask HasMask.
    return wxColour(image.GetMaskRed(), image.GetMaskGreen(), image.GetMaskBlue());
}

bool HasMaskColouredPixel(const wxImage& image)
{
    if (!image.IsOk())
        return false;
    const wxColour mask = MaskColourOf(image);
    const unsigned char* p = image.GetData();
    for (size_t i = 0, n = PixelCount(image); i < n; ++i, p += 3)
        if (Same(p, mask))
            return true;
    return false;
}

void UpdateMaskFlag(wxImage& image)
{
    // SetMask changes only the flag, so the mask colour outlives a moment without transparent
    // pixels and applies again once one is drawn.
    if (image.IsOk())
        image.SetMask(HasMaskColouredPixel(image));
}

void AdoptMaskColour(wxImage& image, const wxColour& background)
{
    if (!image.IsOk())
        return;
    const wxColour oldMask = MaskColourOf(image);
    if (oldMask == background)
        return;
    const bool hadMask = image.HasMask();
    const wxColour shifted = OneStepAway(background, true);
    // The pixels are written through GetData, which does not unshare.
    image = image.Copy();
    unsigned char* p = image.GetData();
    // Opaque pixels that already have the new mask colour must move off it, or they would turn
    // transparent. With background (200,200,200) they become (200,201,200), while old mask pixels
    // become the background. One pass with else-if changes a pixel at most once, so the two groups
    // stay apart even if shifted equals the old mask colour.
    for (size_t i = 0, n = PixelCount(image); i < n; ++i, p += 3) {
        if (Same(p, background))
            Put(p, shifted);
        else if (hadMask && Same(p, oldMask))
            Put(p, background);
    }
    // This also switches the mask on, whether or not a pixel has the colour; UpdateMaskFlag
    // corrects that.
    image.SetMaskColour(background.Red(), background.Green(), background.Blue());
}

wxImage WithoutAlpha(const wxImage& image)
{
    wxImage copy = image.Copy();
    // Partial transparency is lost: each pixel ends up either mask coloured or opaque. An image
    // without alpha keeps its own mask. The result never shares pixels with the argument, which
    // lets PrepareForPaste write through GetData.
    if (copy.IsOk() && copy.HasAlpha())
        copy.ConvertAlphaToMask();
    return copy;
}

wxImage PrepareForPaste(const wxImage& image, const wxColour& mask)
{
    wxImage pasted = WithoutAlpha(image);
    if (!pasted.IsOk())
        return pasted;
    const bool ownMask = pasted.HasMask();
    const wxColour transparent = MaskColourOf(pasted);
    const wxColour shifted = OneStepAway(mask, false);
    unsigned char* p = pasted.GetData();
    for (size_t i = 0, n = PixelCount(pasted); i < n; ++i, p += 3) {
        // The image's own transparent pixels are tested first: if its mask colour already equals
        // mask, the other order would shift them and make them opaque. Other pixels that happen to
        // match mask move one step in blue.
        if (ownMask && Same(p, transparent))
            Put(p, mask);
        else if (Same(p, mask))
            Put(p, shifted);
    }
    pasted.SetMaskColour(mask.Red(), mask.Green(), mask.Blue());
    return pasted;
}

wxImage Transformed(const wxImage& image, Transform transform)
{
    wxImage result;
    switch (transform) {
    case Transform::MirrorHorizontally:
        result = image.Mirror(true);
        break;
    case Transform::MirrorVertically:
        result = image.Mirror(false);
        break;
    case Transform::RotateClockwise:
        result = image.Rotate90(true);
        break;
    case Transform::RotateCounterClockwise:
        result = image.Rotate90(false);
        break;
    }
    // The toolkit forgets the mask colour of an image whose mask is off;
    // the editor draws transparent pixels in it, so it must stay.
    if (result.IsOk()) {
        result.SetMaskColour(image.GetMaskRed(), image.GetMaskGreen(), image.GetMaskBlue());
        // Must follow SetMaskColour, which turns the mask on; this restores the source's flag.
        result.SetMask(image.HasMask());
    }
    return result;
}

}  // namespace raster
