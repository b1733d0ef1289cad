// Images from outside: every format the import reads gives the picture it
// holds, whoever wrote it; damaged files, cut off anywhere, and headers that
// claim huge pictures give a message, never a crash or a huge allocation;
// bytes of no known format are refused.
#include "imageimport/ImageImport.h"
#include "imageimport/ImageSamples.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <wx/image.h>
#include <wx/mstream.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace
{

// One row of the sample table, filled by position in Samples(), so a new member has to go at the
// end or every row changes its meaning. The sniffing, decoding and damage tests all draw on it.
struct Expected
{
    const char* name;
    std::string bytes;
    ImportFormat format;
    // For rows marked asTheToolkitReadsIt the comparison replaces this picture with the toolkit's
    // own reading of the same bytes.
    wxImage picture;
    // One byte per pixel, row by row, so pixel (x, y) is at y * width + x. An empty vector also
    // demands that the decoded image has no alpha channel, not merely one that is 255 throughout.
    std::vector<uint8_t> alpha;  // empty: opaque
    // Lossy writers (JPEG, the toolkit's colour-reducing ICO writer) are
    // held to what the toolkit's own decoder reads from the same bytes.
    bool asTheToolkitReadsIt = false;
};

std::vector<uint8_t> Opaque()
{
    return {};
}

// Builds each sample from one 13 x 7 picture, apart from the hand-written XPM and grey map, whose
// expected pixels are spelled out here. The bytes are made afresh at each call, so a test may
// alter its copy freely.
std::vector<Expected> Samples()
{
    const wxImage picture = samples::Picture();
    // Opaque everywhere except the row y = 3, which climbs in steps of 20 from 0 at x = 0 to 240
    // at x = 12. That gives one fully transparent pixel and twelve partly transparent ones, so a
    // reader that turns alpha into on or off fails.
    std::vector<uint8_t> alpha(13 * 7, 255);
    for (int x = 0; x < 13; ++x)
        alpha[size_t(3 * 13 + x)] = static_cast<uint8_t>(x * 20);

    // The XPM sample's picture.
    wxImage xpm(4, 2, false);
    const unsigned char grey = 127;
    // Indexed by y, then x, then channel. The two black pixels, (1, 0) and (2, 1), are the ones
    // the table below expects with alpha 0, at positions 1 and 6 of its alpha list.
    const unsigned char rows[2][4][3] = {{{255, 0, 0}, {0, 0, 0}, {grey, grey, grey}, {255, 0, 0}},
                                         {{grey, grey, grey}, {grey, grey, grey}, {0, 0, 0}, {255, 0, 0}}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            xpm.SetRGB(x, y, rows[y][x][0], rows[y][x][1], rows[y][x][2]);

    // The GIF's third colour (index 2) is transparent.
    std::vector<int> indices;
    // Fills one palette index per pixel in row order. The loop below turns position i back into a
    // pixel with i % 13 and i / 13: i = 15 is x = 2, y = 1.
    samples::PaletteOf(picture, &indices);
    std::vector<uint8_t> gifAlpha;
    // A deep copy, because plain copies of a wxImage share their pixels and the opaque samples
    // still need the picture unchanged.
    wxImage gifPicture = picture.Copy();
    for (size_t i = 0; i < indices.size(); ++i) {
        gifAlpha.push_back(indices[i] == 2 ? 0 : 255);
        if (indices[i] == 2)
            gifPicture.SetRGB(int(i % 13), int(i / 13), 0, 0, 0);
    }

    // InitAlpha has to come before the memcpy: until then the image has no alpha buffer and
    // GetAlpha returns null. The 91 bytes of alpha are exactly 13 * 7 pixels.
    wxImage icon = picture.Copy();
    icon.InitAlpha();
    memcpy(icon.GetAlpha(), alpha.data(), alpha.size());

    // A grey map of five levels up to 4, a comment right after its kind.
    wxImage levels(5, 1, false);
    // Level v stands for v * 255 / 4, rounded: 1 gives 63.75 and so 64, 2 gives 127.5 and so 128,
    // 3 gives 191.25 and so 191. A reader that rounds down would miss two of the five.
    const unsigned char greys[5] = {0, 64, 128, 191, 255};
    for (int x = 0; x < 5; ++x)
        levels.SetRGB(x, 0, greys[x], greys[x], greys[x]);
    // The toolkit's icon writer leaves options on the image it saves that
    // change how its other writers save it: it gets a copy.
    const std::string toolkitIcon = samples::Saved(picture.Copy(), wxBITMAP_TYPE_ICO);
    // The decoy for the ANI sequence sample. Its frames are stored as {otherIcon, toolkitIcon} and
    // played as {1, 0}, so the right answer is toolkitIcon, and taking the first stored frame
    // would give the mirrored picture.
    const std::string otherIcon = samples::Saved(picture.Mirror(), wxBITMAP_TYPE_ICO);
    return {
        {"PNG by the toolkit", samples::Saved(picture, wxBITMAP_TYPE_PNG), ImportFormat::Png, picture, Opaque()},
        {"PNG with alpha", samples::Saved(icon, wxBITMAP_TYPE_PNG), ImportFormat::Png, picture, alpha},
        {"JPEG by the toolkit", samples::Saved(picture, wxBITMAP_TYPE_JPEG), ImportFormat::Jpeg, picture, Opaque(),
         true},
        {"BMP by the toolkit", samples::Saved(picture, wxBITMAP_TYPE_BMP), ImportFormat::Bmp, picture, Opaque()},
        {"BMP, 32 bits with alpha", samples::Bmp32WithAlpha(picture, alpha), ImportFormat::Bmp, picture, alpha},
        {"BMP, run-length encoded", samples::BmpRle8(picture), ImportFormat::Bmp, picture, Opaque()},
        {"TIFF by the toolkit", samples::Saved(picture, wxBITMAP_TYPE_TIFF), ImportFormat::Tiff, picture, Opaque()},
        {"XPM by the toolkit", samples::Saved(picture, wxBITMAP_TYPE_XPM), ImportFormat::Xpm, picture, Opaque()},
        {"XPM by hand", samples::Xpm(), ImportFormat::Xpm, xpm, {255, 0, 255, 255, 255, 255, 0, 255}},
        {"PCX by the toolkit", samples::Saved(picture, wxBITMAP_TYPE_PCX), ImportFormat::Pcx, picture, Opaque()},
        {"ICO by the toolkit", samples::Saved(picture, wxBITMAP_TYPE_ICO), ImportFormat::Ico, picture, Opaque(), true},
        {"ICO holding a PNG", samples::IcoWithPng(samples::Saved(icon, wxBITMAP_TYPE_PNG), 13, 7), ImportFormat::Ico,
         picture, alpha},
        {"GIF", samples::Gif(picture, false), ImportFormat::Gif, picture, Opaque()},
        {"GIF, interlaced and transparent", samples::Gif(picture, true, 2), ImportFormat::Gif, gifPicture, gifAlpha},
        {"IFF", samples::Iff(picture, false), ImportFormat::Iff, picture, Opaque()},
        {"IFF, packed", samples::Iff(picture, true), ImportFormat::Iff, picture, Opaque()},
        {"PPM by the toolkit", samples::Saved(picture, wxBITMAP_TYPE_PNM), ImportFormat::Pnm, picture, Opaque()},
        {"PBM, text", samples::Pnm(picture, '1'), ImportFormat::Pnm, samples::BilevelOf(picture), Opaque()},
        {"PGM, text, 16 bits", samples::Pnm(picture, '2', 65535), ImportFormat::Pnm, samples::GreyOf(picture),
         Opaque()},
        {"PPM, text", samples::Pnm(picture, '3'), ImportFormat::Pnm, picture, Opaque()},
        {"PBM", samples::Pnm(picture, '4'), ImportFormat::Pnm, samples::BilevelOf(picture), Opaque()},
        {"PGM", samples::Pnm(picture, '5'), ImportFormat::Pnm, samples::GreyOf(picture), Opaque()},
        {"PPM, 16 bits", samples::Pnm(picture, '6', 65535), ImportFormat::Pnm, picture, Opaque()},
        {"PGM by hand, levels up to 4", "P2#levels\n5 1\n4\n0 1\t2 3\n4", ImportFormat::Pnm, levels, Opaque()},
        {"ANI of a toolkit icon", samples::Ani({toolkitIcon}), ImportFormat::Ani, picture, Opaque(), true},
        {"ANI whose sequence shows its second icon first", samples::Ani({otherIcon, toolkitIcon}, {1, 0}),
         ImportFormat::Ani, picture, Opaque(), true},
        {"ANI of an icon holding a PNG",
         samples::Ani({samples::IcoWithPng(samples::Saved(icon, wxBITMAP_TYPE_PNG), 13, 7)}), ImportFormat::Ani,
         picture, alpha},
    };
}

}  // namespace

// Sniffs and decodes each sample, then compares size, presence of alpha, alpha values and colours,
// in that order, since the later checks rely on the earlier ones.
TEST(ImageImport, EveryFormatGivesThePictureItHolds)
{
    for (const Expected& sample : Samples()) {
        SCOPED_TRACE(sample.name);
        ASSERT_FALSE(sample.bytes.empty());
        EXPECT_EQ(SniffImportFormat(sample.bytes), sample.format);
        wxImage image;
        wxString error;
        ASSERT_TRUE(DecodeImportedImage(sample.bytes, &image, &error)) << error;
        // Shares its pixels with the sample until LoadFile gives it new ones, which leaves the
        // sample itself as it was.
        wxImage expected = sample.picture;
        if (sample.asTheToolkitReadsIt) {
            wxMemoryInputStream in(sample.bytes.data(), sample.bytes.size());
            ASSERT_TRUE(expected.LoadFile(in));
        }
        // Must stop the test on a mismatch: the loops below run over the decoded size and use the
        // same coordinates in the expected picture and its alpha.
        ASSERT_EQ(image.GetSize(), expected.GetSize());
        EXPECT_EQ(image.HasAlpha(), !sample.alpha.empty());
        // Gathers the largest difference in any channel, so a wrong picture gives one failure with
        // its extent instead of one for each pixel.
        int worst = 0;
        for (int y = 0; y < image.GetHeight(); ++y)
            for (int x = 0; x < image.GetWidth(); ++x) {
                if (!sample.alpha.empty()) {
                    const uint8_t alpha = sample.alpha[size_t(y) * image.GetWidth() + x];
                    ASSERT_EQ(image.GetAlpha(x, y), alpha) << x << ", " << y;
                    if (alpha == 0)
                        continue;  // the colour under a transparent pixel is anyone's
                }
                worst = std::max({worst, abs(image.GetRed(x, y) - expected.GetRed(x, y)),
                                  abs(image.GetGreen(x, y) - expected.GetGreen(x, y)),
                                  abs(image.GetBlue(x, y) - expected.GetBlue(x, y))});
            }
        EXPECT_EQ(worst, 0);
    }
}

// Cut off after any byte, or with any byte changed, a sample decodes or is
// refused with a reason; under AddressSanitizer every read stays inside.
TEST(ImageImport, DamagedFilesGiveAMessageNeverACrash)
{
    std::vector<Expected> all = Samples();
    all.push_back({"the damaged GIF", samples::DamagedGif(), ImportFormat::Gif, wxImage(), {}});
    all.push_back({"the damaged XPM", samples::DamagedXpm(), ImportFormat::Xpm, wxImage(), {}});
    for (const Expected& sample : all) {
        SCOPED_TRACE(sample.name);
        // Runs up to and including the full size, so the last cut is the whole file and the first
        // is no bytes at all.
        for (size_t length = 0; length <= sample.bytes.size(); ++length) {
            std::vector<std::string> variants = {sample.bytes.substr(0, length)};
            // At the full length there is no byte left to change, so that round has the uncut file
            // as its one variant.
            if (length < sample.bytes.size()) {
                std::string changed = sample.bytes;
                // XOR with a nonzero value changes the byte whatever it was: 0x47 becomes 0xE2.
                // The rest of the file keeps its length and contents.
                changed[length] = static_cast<char>(changed[length] ^ 0xA5);
                variants.push_back(changed);
            }
            for (const std::string& bytes : variants) {
                wxImage image;
                wxString error;
                // Either outcome is accepted, since a changed colour byte still leaves a valid
                // file, but success must come with a usable image and refusal with a message.
                if (DecodeImportedImage(bytes, &image, &error)) {
                    ASSERT_TRUE(image.IsOk());
                    ASSERT_GT(image.GetWidth(), 0);
                } else {
                    ASSERT_FALSE(error.empty()) << length;
                }
            }
        }
    }
    // Unlike the cuts and changes above, these two files have to be refused, and with a message
    // that says so.
    for (const std::string& damaged : {samples::DamagedGif(), samples::DamagedXpm()}) {
        wxImage image;
        wxString error;
        EXPECT_FALSE(DecodeImportedImage(damaged, &image, &error));
        EXPECT_TRUE(error.Contains("damaged")) << error;
    }
}

// A header may claim any size: a picture over the limits is refused before
// anything is allocated for it, whatever the format.
TEST(ImageImport, HugePicturesAreRefusedBeforeTheyAreAllocated)
{
    // A complete 54-byte BMP header, 14 bytes for the file and 40 for the picture, with no pixels
    // after it. At 24 bits, 60000 x 60000 would need 10.8 billion bytes.
    std::string bmp = "BM";
    samples::Put32(bmp, 54);
    samples::Put32(bmp, 0);
    samples::Put32(bmp, 54);
    samples::Put32(bmp, 40);
    samples::Put32(bmp, 60000);
    samples::Put32(bmp, 60000);
    samples::Put16(bmp, 1);
    samples::Put16(bmp, 24);
    bmp += std::string(24, '\0');
    std::string gif = samples::DamagedGif();
    // Bytes 6 to 9 are the screen's width and height, two bytes each, so both become 65535. Bytes
    // 18 to 21 hold the same for an image block that starts at byte 13, straight after the header.
    gif[6] = gif[7] = gif[8] = gif[9] = char(0xFF);
    gif[18] = gif[19] = gif[20] = gif[21] = char(0xFF);
    std::string xpm = "/* XPM */\n\"50000 50000 1 1\", \"a c red\"";
    std::string iff = samples::Iff(samples::Picture(), false);
    iff[20] = iff[21] = iff[22] = iff[23] = char(0xFF);  // the BMHD's width and height
    // Over the limits, and within them but with far too few bytes.
    const std::string pnm = "P6\n60000 60000\n255\n\1\2\3";
    // 4096 x 4096 samples of 16 bits need 33,554,432 bytes and three are there; the bitmap below
    // needs 16,777,216 digits and has four.
    const std::string pnmShort = "P5\n4096 4096\n65535\n\1\2\3";
    const std::string pbmShort = "P1\n4096 4096\n0101";
    for (const std::string& bytes : {bmp, gif, xpm, iff, pnm, pnmShort, pbmShort}) {
        SCOPED_TRACE(bytes.substr(0, 4));
        wxImage image;
        wxString error;
        EXPECT_FALSE(DecodeImportedImage(bytes, &image, &error));
        EXPECT_FALSE(error.empty());
    }
}

// What makes a PNM or ANI file damaged, or of a kind the import does not
// read, each beside a valid file.
TEST(ImageImport, BadPnmAndAniFilesAreRefusedWithTheirReason)
{
    const std::string icon = samples::Saved(samples::Picture(), wxBITMAP_TYPE_ICO);
    // Twenty-one samples, each with its leading space, to be put straight after the largest value.
    // They are as many as a width of 4294967317 asks for once it wraps to 21, so only noticing the
    // overflow refuses that file.
    std::string zeros21;
    for (int i = 0; i < 21; ++i)
        zeros21 += " 0";
    const struct
    {
        const char* name;
        // A std::string because pixels may be zero bytes: the row with a binary sample gives its
        // length, 11, or the text would end before the \4 that exceeds the largest value of 3.
        std::string bytes;
        const char* reason;  // null: the file is good
    } cases[] = {
        {"a grey map", "P2 2 1 3 0 3", nullptr},
        {"largest sample 0", "P2 2 1 0 0 0", "PNM file is damaged"},
        {"largest sample over 16 bits", "P2 2 1 65536 0 0", "PNM file is damaged"},
        {"a sample over the largest", "P2 2 1 3 0 4", "PNM file is damaged"},
        {"a binary sample over the largest", std::string("P5 2 1 3\n\0\4", 11), "PNM file is damaged"},
        {"too few samples", "P3 1 1 255\n1 2", "PNM file is damaged"},
        {"a bitmap digit that is none", "P1 2 1\n1 2", "PNM file is damaged"},
        {"a width of 11 digits", "P4 99999999999 1\n\xFF", "PNM file is damaged"},
        {"no width", "P6 # only a comment\n", "PNM file is damaged"},
        // Numbers that would wrap round past 2^32 to a valid one (21, 255, 10).
        {"a width past 2^32", "P2 4294967317 1 255" + zeros21, "PNM file is damaged"},
        {"a largest sample past 2^32", "P2 1 1 4294967551 0", "PNM file is damaged"},
        {"a sample past 2^32", "P2 1 1 255 4294967306", "PNM file is damaged"},
        {"the width it wraps to", "P2 21 1 255" + zeros21, nullptr},
        {"binary pixels straight after the header", "P5 1 1 255\xFF", "PNM file is damaged"},
        {"an animated cursor", samples::Ani({icon}), nullptr},
        {"no frames", samples::Ani({}), "ANI file is damaged"},
        {"a sequence past the frames", samples::Ani({icon}, {1}), "ANI file is damaged"},
        {"a frame that is no icon", samples::Ani({std::string("BM") + icon}), "kind of ANI file is not supported"},
        {"a damaged icon", samples::Ani({icon.substr(0, 30)}), "ANI file is damaged"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        wxImage image;
        wxString error;
        // The reason decides both checks: with null the file must decode, otherwise it must fail
        // and the message must contain the reason.
        EXPECT_EQ(DecodeImportedImage(c.bytes, &image, &error), c.reason == nullptr) << error;
        if (c.reason) {
            EXPECT_TRUE(error.Contains(c.reason)) << error;
        }
    }
}

TEST(ImageImport, UnknownBytesAndMissingFilesAreRefused)
{
    // Nothing at all, plain text, and three bytes of the eight-byte PNG signature: the beginning
    // of a signature is not enough to be taken for the format.
    for (const std::string& bytes : {std::string(), std::string("hello"), std::string("\x89PN", 3)}) {
        wxImage image;
        wxString error;
        EXPECT_EQ(SniffImportFormat(bytes), ImportFormat::Unknown);
        EXPECT_FALSE(DecodeImportedImage(bytes, &image, &error));
        EXPECT_FALSE(error.empty());
    }
    // Shared by the three reads below. Each failure is checked for its own file name, so a message
    // left over from the read before would not pass.
    wxImage image;
    wxString error;
    EXPECT_FALSE(ReadImageFile(TempDir() + "/missing.png", &image, &error));
    EXPECT_TRUE(error.Contains("missing.png")) << error;
    const wxString damaged = TempDir() + "/damaged.gif";
    // The write has to succeed first: a missing file is also reported by name, so the check below
    // could pass without the damaged bytes being read.
    ASSERT_TRUE(WriteFileBytes(damaged, samples::DamagedGif()));
    EXPECT_FALSE(ReadImageFile(damaged, &image, &error));
    EXPECT_TRUE(error.Contains("damaged.gif")) << error;
    const wxString good = TempDir() + "/good.gif";
    ASSERT_TRUE(WriteFileBytes(good, samples::Gif(samples::Picture(), false)));
    EXPECT_TRUE(ReadImageFile(good, &image, &error)) << error;
    EXPECT_EQ(image.GetSize(), wxSize(13, 7));
}
