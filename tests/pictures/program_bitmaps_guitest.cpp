// The program's own pictures: sizes, transparency and that each exists.
#include "pictures/ProgramBitmaps.h"

#include <gtest/gtest.h>

#include <wx/image.h>

#include <set>
#include <string>

namespace
{

// The picture's pixels and transparency as bytes, to compare pictures.
std::string Fingerprint(const wxBitmap& bitmap)
{
    wxImage image = bitmap.ConvertToImage();
    // The length is given because colour bytes may be zero, which would end a C string early. A 16
    // x 15 picture gives 720 colour bytes and then 240 letters, 960 in all. The size itself isn't
    // part of the result, so the tests check it separately.
    std::string bytes(reinterpret_cast<const char*>(image.GetData()), image.GetWidth() * image.GetHeight() * 3);
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            bytes += image.IsTransparent(x, y) ? 'T' : 'O';
    return bytes;
}

// Counts the transparent and the opaque pixels.
void CountPixels(const wxBitmap& bitmap, int* transparent, int* opaque)
{
    wxImage image = bitmap.ConvertToImage();
    *transparent = *opaque = 0;
    // The conditional yields one of the two counters itself, not a copy, so the increment reaches
    // the caller's variable. The two counts add up to width times height.
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            ++(image.IsTransparent(x, y) ? *transparent : *opaque);
}

}  // namespace

TEST(ProgramBitmaps, OwnBitmapsHaveTheirSizesMasksAndColours)
{
    struct Case
    {
        size_t index;
        wxSize size;
        size_t opaqueColours;  // besides the transparent one
    };
    const Case cases[] = {{0, wxSize(32, 32), 7},
                          {1, wxSize(16, 15), 1},
                          {2, wxSize(16, 16), 117},
                          {3, wxSize(16, 15), 2},
                          {4, wxSize(16, 15), 1}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "index " << c.index);
        wxBitmap bitmap = OwnBitmapsFunc(c.index);
        ASSERT_TRUE(bitmap.IsOk());
        EXPECT_EQ(bitmap.GetSize(), c.size);
        EXPECT_NE(bitmap.GetMask(), nullptr);
        // A second call for the same index must give the same picture, pixel for pixel.
        EXPECT_EQ(Fingerprint(bitmap), Fingerprint(OwnBitmapsFunc(c.index)));

        wxImage image = bitmap.ConvertToImage();
        // Each opaque colour is packed as 0xRRGGBB, so (214, 214, 214) becomes 0xD6D6D6, and the
        // set keeps it once however many pixels have it. Transparent pixels stay out, since the
        // expected numbers leave their colour aside.
        std::set<unsigned long> colours;
        int transparent = 0;
        for (int y = 0; y < image.GetHeight(); ++y)
            for (int x = 0; x < image.GetWidth(); ++x)
            {
                if (image.IsTransparent(x, y))
                    ++transparent;
                else
                    colours.insert((image.GetRed(x, y) << 16) | (image.GetGreen(x, y) << 8) | image.GetBlue(x, y));
            }
        EXPECT_GT(transparent, 0);
        EXPECT_EQ(colours.size(), c.opaqueColours);
    }
    // The valid indexes are 0 to 4. Past them an invalid bitmap comes back, also for the largest
    // size_t, which is what a -1 turns into when passed as an index.
    EXPECT_FALSE(OwnBitmapsFunc(5).IsOk());
    EXPECT_FALSE(OwnBitmapsFunc(6).IsOk());
    EXPECT_FALSE(OwnBitmapsFunc(size_t(-1)).IsOk());

    // In the 16 x 16 picture exactly the ground of (214, 214, 214) is clear:
    // a ball of 117 pixels, each of its own colour, none of them that grey.
    wxImage tile = OwnBitmapsFunc(2).ConvertToImage();
    int clear = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
        {
            clear += tile.IsTransparent(x, y);
            if (!tile.IsTransparent(x, y))
            {
                EXPECT_FALSE(tile.GetRed(x, y) == 214 && tile.GetGreen(x, y) == 214 && tile.GetBlue(x, y) == 214);
            }
        }
    // 256 pixels less the ball's 117 leaves 139 clear ones. As the table above also asks for 117
    // opaque colours in this picture, no two pixels of the ball can share one.
    EXPECT_EQ(clear, 16 * 16 - 117);
    // A corner and a point near the middle tie the mask to its place, which the count alone
    // doesn't.
    EXPECT_TRUE(tile.IsTransparent(0, 0));
    EXPECT_FALSE(tile.IsTransparent(8, 8));
}

TEST(ProgramBitmaps, ToolPicturesAreDistinctOnATransparentGround)
{
    std::set<std::string> seen;
    for (int i = 0; i < kToolPictureCount; ++i)
    {
        wxBitmap bitmap = ToolPictureBitmap(static_cast<ToolPicture>(i));
        ASSERT_TRUE(bitmap.IsOk()) << i;
        EXPECT_EQ(bitmap.GetSize(), wxSize(16, 15)) << i;
        int transparent = 0, opaque = 0;
        CountPixels(bitmap, &transparent, &opaque);
        EXPECT_GT(transparent, 0) << i;
        // Of the 240 pixels at least 11 must be opaque, so a blank or nearly blank picture fails
        // even though its size is right.
        EXPECT_GT(opaque, 10) << i;
        // The insertion reports false when an earlier picture had the same fingerprint, so each
        // picture is compared with all those before it.
        EXPECT_TRUE(seen.insert(Fingerprint(bitmap)).second) << "picture " << i << " repeats another";
    }
}

TEST(ProgramBitmaps, TreeImagesAreMaskedAndDistinct)
{
    std::set<std::string> seen;
    for (int i = 0; i < kTreeImageCount; ++i)
    {
        wxBitmap bitmap = TreeImageBitmap(i);
        ASSERT_TRUE(bitmap.IsOk()) << i;
        EXPECT_EQ(bitmap.GetSize(), wxSize(16, 16)) << i;
        EXPECT_NE(bitmap.GetMask(), nullptr) << i;
        int transparent = 0, opaque = 0;
        CountPixels(bitmap, &transparent, &opaque);
        EXPECT_GT(transparent, 0) << i;
        EXPECT_GT(opaque, 10) << i;
        EXPECT_TRUE(seen.insert(Fingerprint(bitmap)).second) << "image " << i << " repeats another";
    }
    // The count is the first index past the end, and with -1 it checks both sides of the valid
    // range.
    EXPECT_FALSE(TreeImageBitmap(kTreeImageCount).IsOk());
    EXPECT_FALSE(TreeImageBitmap(-1).IsOk());

    wxIcon icon = ProgramIcon();
    ASSERT_TRUE(icon.IsOk());
    EXPECT_EQ(icon.GetWidth(), 32);
    EXPECT_EQ(icon.GetHeight(), 32);
}
