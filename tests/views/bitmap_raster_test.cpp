// The bitmap editor's pixel work: line points, rectangles, the dotted frame,
// the mask-colour rule, the recolouring of pasted images and the transforms.
#include "views/BitmapRaster.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

// Colours show as their components in failure messages.
static void PrintTo(const wxColour& colour, std::ostream* out)
{
    *out << "(" << int(colour.Red()) << ", " << int(colour.Green()) << ", " << int(colour.Blue()) << ")";
}

// Stays in the global namespace, where wxPoint is declared, because GoogleTest finds PrintTo
// through the argument's type. The elements of a std::vector<wxPoint> are printed through it too,
// so a failing LinePoints case lists readable coordinates.
static void PrintTo(const wxPoint& point, std::ostream* out)
{
    *out << "(" << point.x << ", " << point.y << ")";
}

namespace
{

using Grid = std::vector<std::string>;

// Differs from all five lettered colours, so a pixel the raster code left alone can't be mistaken
// for a drawn one.
const wxColour kGround(100, 100, 100);

// One letter per pixel: '.' the ground colour, B black, W white, R red,
// G green, U blue; '?' anything else.
char Letter(const wxImage& image, int x, int y)
{
    const wxColour c(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
    // The comparisons are exact: a colour one step away from a lettered one already gives '?', and
    // so shows up as a mismatch in a grid.
    if (c == kGround)
        return '.';
    if (c == *wxBLACK)
        return 'B';
    if (c == *wxWHITE)
        return 'W';
    if (c == *wxRED)
        return 'R';
    if (c == *wxGREEN)
        return 'G';
    if (c == *wxBLUE)
        return 'U';
    return '?';
}

// One string per image row, top row first, so an expected Grid in a test reads like the picture.
// Comparing grids also compares the image sizes.
Grid Render(const wxImage& image)
{
    Grid rows;
    for (int y = 0; y < image.GetHeight(); ++y) {
        std::string row;
        for (int x = 0; x < image.GetWidth(); ++x)
            row += Letter(image, x, y);
        rows.push_back(row);
    }
    return rows;
}

wxImage Ground(int width, int height)
{
    // The false skips clearing the pixels, which is harmless only because the next line sets every
    // one of them.
    wxImage image(width, height, false);
    image.SetRGB(wxRect(0, 0, width, height), kGround.Red(), kGround.Green(), kGround.Blue());
    return image;
}

// An image from letters, the inverse of Render.
wxImage FromGrid(const Grid& rows)
{
    // The first row decides the width, so there must be at least one row, and no row may be
    // shorter than the first, or the loop below reads past its end.
    wxImage image = Ground(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x) {
            // There is no case for '.' or for unknown letters: those pixels keep the ground colour
            // they started with.
            switch (rows[y][x]) {
            case 'B': raster::PutPixel(image, x, y, *wxBLACK); break;
            case 'W': raster::PutPixel(image, x, y, *wxWHITE); break;
            case 'R': raster::PutPixel(image, x, y, *wxRED); break;
            case 'G': raster::PutPixel(image, x, y, *wxGREEN); break;
            case 'U': raster::PutPixel(image, x, y, *wxBLUE); break;
            }
        }
    return image;
}

wxColour PixelOf(const wxImage& image, int x, int y)
{
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

}  // namespace

// The comparison covers the order of the points as well as their positions. Points come in rising
// order along the longer axis whichever end is given first, so (5, 2) to (0, 0) still starts at
// (0, 0). The other coordinate is rounded: on the line to (5, 2), x = 2 gives 0.8 and so y = 1,
// while x = 3 gives 1.2 and again y = 1.
TEST(BitmapRaster, LinePoints)
{
    struct Case
    {
        wxPoint a, b;
        std::vector<wxPoint> points;
    };
    const Case cases[] = {
        {{3, 4}, {3, 4}, {{3, 4}}},
        {{0, 0}, {5, 2}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}}},
        {{5, 2}, {0, 0}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}}},
        {{0, 0}, {5, -2}, {{0, 0}, {1, 0}, {2, -1}, {3, -1}, {4, -2}, {5, -2}}},
        // Equal extents run row by row.
        {{0, 0}, {3, 3}, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
        {{3, 0}, {0, 3}, {{3, 0}, {2, 1}, {1, 2}, {0, 3}}},
        {{0, 0}, {2, 5}, {{0, 0}, {0, 1}, {1, 2}, {1, 3}, {2, 4}, {2, 5}}},
        // Halves go away from zero.
        {{0, 0}, {2, 1}, {{0, 0}, {1, 1}, {2, 1}}},
        {{0, 0}, {2, -1}, {{0, 0}, {1, -1}, {2, -1}}},
        {{0, 0}, {4, 0}, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(raster::LinePoints(c.a, c.b), c.points)
            << "(" << c.a.x << ", " << c.a.y << ") to (" << c.b.x << ", " << c.b.y << ")";
}

TEST(BitmapRaster, LinesAreClippedToTheImage)
{
    wxImage image = Ground(3, 3);
    // The line has eight points, x from -2 to 5, of which only x = 0 to 2 fall inside the image.
    raster::DrawLine(image, wxPoint(-2, 1), wxPoint(5, 1), *wxRED);
    EXPECT_EQ(Render(image), (Grid{"...", "RRR", "..."}));
}

TEST(BitmapRaster, RectangleModes)
{
    using Mode = raster::RectangleMode;
    struct Case
    {
        Mode mode;
        wxPoint a, b;
        Grid expected;
    };
    // Both corners belong to the rectangle and may come in either order. Outline leaves the inside
    // alone, Plain fills it with the outline colour and Filled uses the second colour. Clipping
    // must not move the outline: from (-1, -1) to (2, 2) the top and left edges lie outside the
    // image, so blue reaches the image's edge and red shows only in row 2 and column 2.
    const Case cases[] = {
        {Mode::Outline, {1, 1}, {3, 3}, {".....", ".RRR.", ".R.R.", ".RRR.", "....."}},
        {Mode::Plain, {3, 3}, {1, 1}, {".....", ".RRR.", ".RRR.", ".RRR.", "....."}},
        {Mode::Filled, {1, 1}, {3, 3}, {".....", ".RRR.", ".RUR.", ".RRR.", "....."}},
        {Mode::Filled, {0, 0}, {4, 3}, {"RRRRR", "RUUUR", "RUUUR", "RRRRR", "....."}},
        // Two pixels wide: no inside, all outline colour.
        {Mode::Filled, {1, 1}, {2, 3}, {".....", ".RR..", ".RR..", ".RR..", "....."}},
        {Mode::Outline, {2, 2}, {2, 2}, {".....", ".....", "..R..", ".....", "....."}},
        {Mode::Plain, {2, 2}, {2, 2}, {".....", ".....", "..R..", ".....", "....."}},
        {Mode::Filled, {2, 2}, {2, 2}, {".....", ".....", "..R..", ".....", "....."}},
        // Clipped at the edges.
        {Mode::Filled, {-1, -1}, {2, 2}, {"UUR..", "UUR..", "RRR..", ".....", "....."}},
        {Mode::Plain, {3, 3}, {9, 9}, {".....", ".....", ".....", "...RR", "...RR"}},
    };
    for (const Case& c : cases) {
        wxImage image = Ground(5, 5);
        raster::DrawRectangle(image, c.a, c.b, c.mode, *wxRED, *wxBLUE);
        EXPECT_EQ(Render(image), c.expected) << "mode " << int(c.mode) << " from (" << c.a.x << ", " << c.a.y << ")";
    }
}

TEST(BitmapRaster, DottedFrameKeepsItsParityAroundTheCorners)
{
    struct Case
    {
        int width, height;
        Grid expected;
    };
    // Counted from the frame's top left pixel, an even x + y is black and an odd one white. The
    // bottom right corner is the exception: when its sum is odd it keeps the ground colour. At 4 x
    // 3 that corner is 3 + 2 = 5 and stays '.', at 4 x 4 it is 3 + 3 = 6 and turns black.
    const Case cases[] = {
        {1, 1, {"B"}},
        {2, 2, {"BW", "WB"}},
        {3, 3, {"BWB", "W.W", "BWB"}},
        {4, 3, {"BWBW", "W..B", "BWB."}},
        {3, 4, {"BWB", "W.W", "B.B", "WB."}},
        {5, 4, {"BWBWB", "W...W", "B...B", "WBWB."}},
        {4, 4, {"BWBW", "W..B", "B..W", "WBWB"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Render(raster::WithDottedFrame(Ground(c.width, c.height))), c.expected)
            << c.width << " x " << c.height;
        // The same frame drawn from the other corner, into a larger image.
        wxImage image = Ground(c.width + 2, c.height + 2);
        // With (1, 1) as the top left pixel, the frame's bottom right pixel is (width, height), so
        // the cut-out below holds exactly the frame.
        raster::DrawDottedFrame(image, c.width, c.height, 1, 1);
        EXPECT_EQ(Render(image.GetSubImage(wxRect(1, 1, c.width, c.height))), c.expected);
    }
}

TEST(BitmapRaster, FillRectangleClips)
{
    wxImage image = Ground(4, 3);
    // Covers x 2 to 6 and y -1 to 1, of which x 2 to 3 and y 0 to 1 remain. The red rectangle
    // after it lies wholly outside and must change nothing.
    raster::FillRectangle(image, wxRect(2, -1, 5, 3), *wxGREEN);
    raster::FillRectangle(image, wxRect(-5, -5, 2, 2), *wxRED);
    EXPECT_EQ(Render(image), (Grid{"..GG", "..GG", "...."}));
}

TEST(BitmapRaster, MaskFlagFollowsThePixels)
{
    wxImage image = FromGrid({"RB", ".."});
    image.SetMaskColour(0, 0, 0);
    raster::UpdateMaskFlag(image);
    EXPECT_TRUE(image.HasMask());
    // Overwrites the only black pixel. With no pixel of the mask colour left the flag must go off,
    // while the mask colour itself stays black.
    raster::PutPixel(image, 1, 0, *wxRED);
    raster::UpdateMaskFlag(image);
    EXPECT_FALSE(image.HasMask());
    EXPECT_EQ(raster::MaskColourOf(image), *wxBLACK);
}

// The editor gives every image its panel's background as mask colour.
TEST(BitmapRaster, MaskColourRule)
{
    const wxColour background(240, 240, 240);
    const wxColour shifted(240, 241, 240);
    const wxColour magenta(255, 0, 255);
    struct Case
    {
        const char* what;
        bool mask;
        wxColour maskColour;
        wxColour pixels[3];
        wxColour expected[3];
        bool maskAfter;
    };
    // Opaque pixels of the background colour move one step in green, 240 to 241, and formerly
    // transparent pixels take the background colour. The mask ends up on even in the first case,
    // where no pixel has the mask colour afterwards. An image whose mask colour is already the
    // background keeps its pixels and its flag.
    const Case cases[] = {
        {"no mask", false, *wxBLACK, {background, *wxBLACK, *wxRED}, {shifted, *wxBLACK, *wxRED}, true},
        {"mask", true, magenta, {background, magenta, *wxRED}, {shifted, background, *wxRED}, true},
        // The old mask colour is the shifted background: the opaque pixels
        // of the background colour must not end up transparent.
        {"collision", true, shifted, {background, shifted, *wxRED}, {shifted, background, *wxRED}, true},
        {"already the background", false, background, {background, *wxBLACK, *wxRED},
         {background, *wxBLACK, *wxRED}, false},
    };
    for (const Case& c : cases) {
        wxImage image(3, 1, false);
        for (int x = 0; x < 3; ++x)
            raster::PutPixel(image, x, 0, c.pixels[x]);
        image.SetMaskColour(c.maskColour.Red(), c.maskColour.Green(), c.maskColour.Blue());
        // Must follow SetMaskColour, which switches the mask on by itself; the other way round,
        // the cases without a mask would be lost.
        image.SetMask(c.mask);
        raster::AdoptMaskColour(image, background);
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(PixelOf(image, x, 0), c.expected[x]) << c.what << ", pixel " << x;
        EXPECT_EQ(raster::MaskColourOf(image), background) << c.what;
        EXPECT_EQ(image.HasMask(), c.maskAfter) << c.what;
    }
    // The opaque pixels stay opaque: exactly the former transparent one has
    // the mask colour now.
    wxImage image(2, 1, false);
    raster::PutPixel(image, 0, 0, background);
    raster::PutPixel(image, 1, 0, shifted);
    image.SetMaskColour(shifted.Red(), shifted.Green(), shifted.Blue());
    // The two pixels trade colours here, so each must be judged by its original colour. Replacing
    // background by shifted in one pass and shifted by background in a second would leave both
    // pixels with the background colour.
    raster::AdoptMaskColour(image, background);
    EXPECT_EQ(PixelOf(image, 0, 0), shifted);
    EXPECT_EQ(PixelOf(image, 1, 0), background);
}

TEST(BitmapRaster, MaskColourRuleStepsDownFrom255)
{
    wxImage image(1, 1, false);
    raster::PutPixel(image, 0, 0, *wxWHITE);
    raster::AdoptMaskColour(image, *wxWHITE);
    // Green is already 255 and can't go up, so the step goes down to 254 instead of wrapping round
    // to 0.
    EXPECT_EQ(PixelOf(image, 0, 0), wxColour(255, 254, 255));
    EXPECT_EQ(raster::MaskColourOf(image), *wxWHITE);
}

TEST(BitmapRaster, MaskColourRuleLeavesSharedImagesAlone)
{
    const wxColour background(240, 240, 240);
    wxImage original(1, 1, false);
    raster::PutPixel(original, 0, 0, background);
    // Copying a wxImage shares the pixel data, so AdoptMaskColour has to detach its image before
    // writing, or the original would be recoloured too.
    wxImage shared = original;
    raster::AdoptMaskColour(shared, background);
    EXPECT_EQ(PixelOf(original, 0, 0), background);
    EXPECT_EQ(PixelOf(shared, 0, 0), wxColour(240, 241, 240));
}

TEST(BitmapRaster, PasteRecolouring)
{
    const wxColour mask(240, 240, 240);
    const wxColour stepped(240, 240, 241);
    struct Case
    {
        const char* what;
        bool ownMask;
        wxColour ownMaskColour;
        wxColour pixels[3];
        wxColour expected[3];
    };
    // The step is in blue here, 240 to 241, not in green as when a mask colour is adopted. In the
    // first case black survives although it is the image's own mask colour, because its mask is
    // off. In the last case the pixel of the mask colour was transparent already and stays so.
    const Case cases[] = {
        {"plain", false, *wxBLACK, {mask, *wxRED, *wxBLACK}, {stepped, *wxRED, *wxBLACK}},
        {"own mask", true, *wxGREEN, {mask, *wxGREEN, *wxRED}, {stepped, mask, *wxRED}},
        // Its own mask colour is the stepped colour: the opaque pixels of
        // the mask colour still arrive opaque.
        {"collision", true, stepped, {mask, stepped, *wxRED}, {stepped, mask, *wxRED}},
        {"own mask equals the mask", true, mask, {mask, *wxRED, *wxRED}, {mask, *wxRED, *wxRED}},
    };
    for (const Case& c : cases) {
        wxImage image(3, 1, false);
        for (int x = 0; x < 3; ++x)
            raster::PutPixel(image, x, 0, c.pixels[x]);
        image.SetMaskColour(c.ownMaskColour.Red(), c.ownMaskColour.Green(), c.ownMaskColour.Blue());
        image.SetMask(c.ownMask);
        wxImage pasted = raster::PrepareForPaste(image, mask);
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(PixelOf(pasted, x, 0), c.expected[x]) << c.what << ", pixel " << x;
        EXPECT_EQ(raster::MaskColourOf(pasted), mask) << c.what;
        EXPECT_TRUE(pasted.HasMask()) << c.what;
    }
}

TEST(BitmapRaster, PasteRecolouringStepsDownFrom255AndDropsAlpha)
{
    const wxColour mask(0, 0, 255);
    wxImage image(2, 1, false);
    raster::PutPixel(image, 0, 0, mask);
    raster::PutPixel(image, 1, 0, *wxRED);
    // InitAlpha starts every pixel as opaque, as the image has no mask. The next line makes pixel
    // 1 fully transparent, so the red one must arrive in the mask colour, while the opaque pixel 0
    // steps from blue 255 to 254.
    image.InitAlpha();
    image.SetAlpha(1, 0, 0);
    wxImage pasted = raster::PrepareForPaste(image, mask);
    EXPECT_FALSE(pasted.HasAlpha());
    EXPECT_EQ(PixelOf(pasted, 0, 0), wxColour(0, 0, 254));
    EXPECT_EQ(PixelOf(pasted, 1, 0), mask);
}

TEST(BitmapRaster, Transforms)
{
    using T = raster::Transform;
    struct Case
    {
        T transform;
        Grid expected;
    };
    // Neither square nor symmetrical, so each transform gives a different grid. Turning clockwise,
    // the left column read from the bottom up becomes the top row: B, then R gives "BR".
    const Grid source = {"RGU", "B.W"};
    const Case cases[] = {
        {T::MirrorHorizontally, {"UGR", "W.B"}},
        {T::MirrorVertically, {"B.W", "RGU"}},
        {T::RotateClockwise, {"BR", ".G", "WU"}},
        {T::RotateCounterClockwise, {"UW", "G.", "RB"}},
    };
    for (const Case& c : cases) {
        for (bool mask : {false, true}) {
            wxImage image = FromGrid(source);
            // No pixel has this colour, so the flag expected below can only be right if it is
            // carried over from the source and not worked out from the pixels.
            image.SetMaskColour(1, 2, 3);
            image.SetMask(mask);
            wxImage result = raster::Transformed(image, c.transform);
            EXPECT_EQ(Render(result), c.expected) << int(c.transform);
            // The mask colour survives also with the mask off.
            EXPECT_EQ(raster::MaskColourOf(result), wxColour(1, 2, 3)) << int(c.transform);
            EXPECT_EQ(result.HasMask(), mask) << int(c.transform);
        }
    }
    // A quarter turn swaps width and height.
    wxImage tall = Ground(10, 20);
    EXPECT_EQ(raster::Transformed(tall, T::RotateClockwise).GetSize(), wxSize(20, 10));
}
