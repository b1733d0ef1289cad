// PNG files written through libpng directly are the toolkit's own PNG
// files, byte for byte, and decode to the pixels they were made from.
#include "codegen/PngEncoder.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <wx/image.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <cstdint>
#include <cstring>
#include <ostream>
#include <vector>

namespace {

// Black sets nothing and relies on the cleared image. The others range from two colours to noise,
// so the encoder meets both data that packs well and data that hardly does.
enum class Fill { Black, TwoColours, Gradient, Noise };
// ColourPresent masks the colour of the last pixel, so at least one pixel is masked. ColourAbsent
// sets a mask that no pixel matches.
enum class Mask { None, ColourPresent, ColourAbsent };

struct PngCase
{
    const char* name;
    int width;
    int height;
    Fill fill;
    Mask mask;
};

const PngCase kPngCases[] = {
    {"one black pixel", 1, 1, Fill::Black, Mask::None},
    {"one masked pixel", 1, 1, Fill::Black, Mask::ColourPresent},
    {"one pixel, mask colour absent", 1, 1, Fill::Black, Mask::ColourAbsent},
    {"odd size, two colours", 7, 5, Fill::TwoColours, Mask::None},
    {"odd size, two colours, one masked", 7, 5, Fill::TwoColours, Mask::ColourPresent},
    {"wide row", 513, 1, Fill::Gradient, Mask::None},
    {"tall column", 1, 301, Fill::Gradient, Mask::ColourPresent},
    {"many colours", 40, 30, Fill::Gradient, Mask::None},
    {"noise", 33, 17, Fill::Noise, Mask::None},
    {"noise, a colour masked", 33, 17, Fill::Noise, Mask::ColourPresent},
    {"noise, mask colour absent", 33, 17, Fill::Noise, Mask::ColourAbsent},
    {"big gradient", 300, 200, Fill::Gradient, Mask::ColourPresent},
    {"big noise", 300, 200, Fill::Noise, Mask::None},
    {"big noise, a colour masked", 300, 200, Fill::Noise, Mask::ColourPresent},
};

// GoogleTest finds this through the namespace of PngCase, so it has to stay beside the type.
// Failures then show the case by name instead of as raw bytes.
void PrintTo(const PngCase& c, std::ostream* out)
{
    *out << c.name;
}

wxImage MakeImage(const PngCase& c)
{
    wxImage image(c.width, c.height, true);
    unsigned char* p = image.GetData();
    const size_t pixels = static_cast<size_t>(c.width) * c.height;
    // A fixed start value makes the noise the same on every run and in both tests.
    uint32_t seed = 12345;
    for (size_t i = 0; i < pixels; ++i, p += 3) {
        const size_t x = i % c.width, y = i / c.width;
        switch (c.fill) {
        case Fill::Black:
            break;
        case Fill::TwoColours:
            // With a width of 7, pixel 9 has x = 2 and y = 1; the sum 3 divides by 3, so it gets
            // red 255 and blue 40.
            if ((x + y) % 3 == 0)
                p[0] = 255, p[2] = 40;
            break;
        case Fill::Gradient:
            // The casts keep the low 8 bits. At x = 299, y = 199 the colour is 43, 85, 242, the
            // same as at x = 43 in that row, so masking it in the big gradient hides two pixels.
            p[0] = static_cast<unsigned char>(x);
            p[1] = static_cast<unsigned char>(y * 3);
            p[2] = static_cast<unsigned char>(x + y);
            break;
        case Fill::Noise:
            for (int k = 0; k < 3; ++k) {
                // Unsigned arithmetic wraps by definition, so the sequence is the same on every
                // platform. Bits 16 to 23 are taken because the low bits of such a generator
                // repeat after a few steps.
                seed = seed * 1103515245u + 12345u;
                p[k] = static_cast<unsigned char>(seed >> 16);
            }
            break;
        }
    }
    const unsigned char* last = image.GetData() + 3 * (pixels - 1);
    if (c.mask == Mask::ColourPresent)
        image.SetMaskColour(last[0], last[1], last[2]);
    else if (c.mask == Mask::ColourAbsent)
        image.SetMaskColour(1, 2, 3);  // none of the fills makes this colour
    return image;
}

std::string ToolkitPng(const wxImage& image)
{
    wxMemoryOutputStream png;
    // The PNG handler must be registered before this runs, or SaveFile fails. EXPECT is used
    // because ASSERT cannot stand in a function that returns a value.
    EXPECT_TRUE(image.SaveFile(png, wxBITMAP_TYPE_PNG));
    std::string bytes(png.GetSize(), '\0');
    png.CopyTo(&bytes[0], bytes.size());
    return bytes;
}

bool IsMasked(const wxImage& image, const unsigned char* rgb)
{
    return image.HasMask() && rgb[0] == image.GetMaskRed() && rgb[1] == image.GetMaskGreen() &&
           rgb[2] == image.GetMaskBlue();
}

class PngEncoderCases : public ::testing::TestWithParam<PngCase>
{
};

}  // namespace

TEST_P(PngEncoderCases, WritesTheToolkitsBytes)
{
    const wxImage image = MakeImage(GetParam());
    // The text put in beforehand shows that the encoder appends to the string and does not replace
    // it, hence the offsets of 4 below.
    std::string bytes = "kept";
    ASSERT_TRUE(EncodePng(PixelsOf(image), &bytes));
    ASSERT_EQ(bytes.compare(0, 4, "kept"), 0);
    const std::string expected = ToolkitPng(image);
    EXPECT_EQ(bytes.size() - 4, expected.size());
    // Compared by hand because EXPECT_EQ would print both binary strings on a difference.
    EXPECT_TRUE(bytes.compare(4, std::string::npos, expected) == 0) << "the PNG bytes differ";
}

TEST_P(PngEncoderCases, DecodesToThePixels)
{
    const wxImage image = MakeImage(GetParam());
    std::string bytes;
    ASSERT_TRUE(EncodePng(PixelsOf(image), &bytes));
    wxMemoryInputStream in(bytes.data(), bytes.size());
    wxImage decoded;
    ASSERT_TRUE(decoded.LoadFile(in, wxBITMAP_TYPE_PNG));
    ASSERT_EQ(decoded.GetWidth(), image.GetWidth());
    ASSERT_EQ(decoded.GetHeight(), image.GetHeight());
    // A masked pixel comes back transparent (through the alpha channel or a
    // mask colour of the decoder's choice); every other one as it was.
    const size_t pixels = static_cast<size_t>(image.GetWidth()) * image.GetHeight();
    size_t wrong = 0;
    for (size_t i = 0; i < pixels; ++i) {
        const unsigned char* was = image.GetData() + 3 * i;
        const unsigned char* now = decoded.GetData() + 3 * i;
        const int x = static_cast<int>(i % image.GetWidth()), y = static_cast<int>(i / image.GetWidth());
        const bool transparent = decoded.IsTransparent(x, y);
        // A pixel is wrong if its transparency differs from the mask, or if it is visible and its
        // colour changed. The colour of a transparent pixel is not compared. Counting gives one
        // failure instead of up to 60000.
        if (transparent != IsMasked(image, was) || (!transparent && memcmp(was, now, 3) != 0))
            ++wrong;
    }
    EXPECT_EQ(wrong, 0u);
}

INSTANTIATE_TEST_SUITE_P(Images, PngEncoderCases, ::testing::ValuesIn(kPngCases));

TEST(PngEncoder, RefusesWhatItCannotWrite)
{
    // Empty pixels, and a row longer than libpng accepts: its error comes
    // back through the jump buffer, quietly.
    const std::vector<unsigned char> rgb(3 * 2000000);
    // The buffer covers even the widest case, 3 bytes for each of 2000000 pixels, so that case can
    // fail only by its width and not by reading past the end.
    const PngPixels cases[] = {{0, 1, rgb.data()}, {1, 0, rgb.data()}, {-1, 1, rgb.data()}, {1, 1, nullptr},
                               {2000000, 1, rgb.data()}};
    for (const PngPixels& pixels : cases) {
        std::string bytes = "kept";
        bool encoded = true;
        // The flag starts as true, so the test fails if the call leaves it unset. The empty text
        // means that nothing reached the error stream.
        EXPECT_EQ(CaptureStderr([&] { encoded = EncodePng(pixels, &bytes); }), "");
        EXPECT_FALSE(encoded) << pixels.width << " x " << pixels.height;
        // A failure must leave the caller's string as it was, even when it comes from inside
        // libpng.
        EXPECT_EQ(bytes, "kept");
    }
}
