// The batch program's image behaves as the toolkit's for what bitmap items
// do with it: size, black pixels, the mask colour and its flag.
#include "model/PixelImage.h"

#include <gtest/gtest.h>

#include <wx/image.h>

#include <cstring>
#include <utility>

// Both images go through the same calls and are compared after each step. The mask colour is
// compared even while the mask is off, so what SetMask(false) leaves behind must agree too.
TEST(PixelImage, CreateAndMaskMatchTheToolkitsImage)
{
    PixelImage pixels(5, 3);
    wxImage image(5, 3, true);
    auto expectSame = [&](const char* step) {
        ASSERT_EQ(pixels.IsOk(), image.IsOk()) << step;
        EXPECT_EQ(pixels.GetWidth(), image.GetWidth()) << step;
        EXPECT_EQ(pixels.GetHeight(), image.GetHeight()) << step;
        EXPECT_EQ(memcmp(pixels.GetData(), image.GetData(), 5 * 3 * 3), 0) << step;
        EXPECT_EQ(pixels.HasMask(), image.HasMask()) << step;
        EXPECT_EQ(pixels.GetMaskRed(), image.GetMaskRed()) << step;
        EXPECT_EQ(pixels.GetMaskGreen(), image.GetMaskGreen()) << step;
        EXPECT_EQ(pixels.GetMaskBlue(), image.GetMaskBlue()) << step;
    };
    expectSame("new");
    // Byte 4 is the green of the second pixel in the top row (4 / 3 = 1, remainder 1). It gives
    // the comparisons something other than black, and the later Create() something to clear.
    pixels.GetData()[4] = image.GetData()[4] = 200;
    pixels.SetMaskColour(10, 20, 30);
    image.SetMaskColour(10, 20, 30);
    expectSame("mask colour set");
    pixels.SetMask(false);
    image.SetMask(false);
    expectSame("mask off");
    pixels.SetMask(true);
    image.SetMask(true);
    expectSame("mask on");
    // A new image starts over: black pixels and no mask.
    EXPECT_TRUE(pixels.Create(5, 3));
    EXPECT_TRUE(image.Create(5, 3));
    expectSame("created again");
}

TEST(PixelImage, SidesMustBePositive)
{
    for (auto size : {std::make_pair(0, 4), std::make_pair(4, 0), std::make_pair(-2, 3)}) {
        // The image starts out valid and masked, so a refused Create() must drop the old pixels,
        // size and mask instead of leaving them in place.
        PixelImage image(2, 2);
        image.SetMaskColour(1, 2, 3);
        EXPECT_FALSE(image.Create(size.first, size.second));
        EXPECT_FALSE(image.IsOk());
        EXPECT_EQ(image.GetData(), nullptr);
        EXPECT_EQ(image.GetWidth(), 0);
        EXPECT_FALSE(image.HasMask());
    }
    EXPECT_FALSE(PixelImage().IsOk());
}
