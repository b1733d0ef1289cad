#include "codegen/PngEncoder.h"

#include <png.h>

#include <csetjmp>
#include <cstring>
#include <new>
#include <vector>

// The toolkit's handler writes 8-bit RGB, or RGBA when the image has a
// mask (alpha 0 for the mask colour, 255 elsewhere, the colour bytes kept),
// adds an sBIT chunk of 8 bits per channel and leaves every other setting
// (filters, compression, window size, IDAT chunk size) at libpng's default.
// Writing the same through the same library gives the same bytes.

namespace {

void AppendBytes(png_structp png, png_bytep data, size_t length)
{
    auto* bytes = static_cast<std::string*>(png_get_io_ptr(png));
    bool appended = true;
    try {
        bytes->append(reinterpret_cast<const char*>(data), length);
    } catch (const std::bad_alloc&) {
        appended = false;
    }
    // The error jumps out of libpng, so it is raised outside the handler.
    if (!appended)
        png_error(png, "out of memory");
}

void FlushNothing(png_structp) {}

// Errors end the write through the jump buffer; nothing goes to stderr.
void OnError(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}

bool IsMaskColour(const PngPixels& pixels, const unsigned char* rgb)
{
    return rgb[0] == pixels.maskRed && rgb[1] == pixels.maskGreen && rgb[2] == pixels.maskBlue;
}

// Everything that needs cleaning up lives outside the function that calls
// setjmp, so that a jump out of libpng leaves nothing behind.
struct PngWriter
{
    png_structp png = nullptr;
    png_infop info = nullptr;
    std::vector<unsigned char> row;

    ~PngWriter() { png_destroy_write_struct(&png, info ? &info : nullptr); }
};

bool WritePng(const PngPixels& pixels, PngWriter& writer, std::string* bytes)
{
    if (setjmp(png_jmpbuf(writer.png)))
        return false;
    const int channels = pixels.hasMask ? 4 : 3;
    png_set_write_fn(writer.png, bytes, AppendBytes, FlushNothing);
    png_set_IHDR(writer.png, writer.info, static_cast<png_uint_32>(pixels.width),
                 static_cast<png_uint_32>(pixels.height), 8,
                 pixels.hasMask ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    png_color_8 significant = {};
    significant.red = significant.green = significant.blue = 8;
    significant.alpha = pixels.hasMask ? 8 : 0;
    png_set_sBIT(writer.png, writer.info, &significant);
    png_write_info(writer.png, writer.info);

    const size_t width = static_cast<size_t>(pixels.width);
    const unsigned char* source = pixels.rgb;
    for (int y = 0; y < pixels.height; ++y, source += width * 3) {
        if (!pixels.hasMask) {
            // libpng takes the row as it is; it never writes into it.
            png_write_row(writer.png, const_cast<unsigned char*>(source));
            continue;
        }
        unsigned char* target = writer.row.data();
        for (size_t x = 0; x < width; ++x, target += channels) {
            const unsigned char* rgb = source + 3 * x;
            memcpy(target, rgb, 3);
            target[3] = IsMaskColour(pixels, rgb) ? 0 : 255;
        }
        png_write_row(writer.png, writer.row.data());
    }
    png_write_end(writer.png, writer.info);
    return true;
}

}  // namespace

bool EncodePng(const PngPixels& pixels, std::string* bytes)
{
    if (pixels.width <= 0 || pixels.height <= 0 || !pixels.rgb || !bytes)
        return false;
    PngWriter writer;
    writer.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, OnError, OnWarning);
    if (!writer.png)
        return false;
    writer.info = png_create_info_struct(writer.png);
    if (!writer.info)
        return false;
    try {
        if (pixels.hasMask)
            writer.row.resize(static_cast<size_t>(pixels.width) * 4);
    } catch (const std::bad_alloc&) {
        return false;
    }
    const size_t before = bytes->size();
    if (WritePng(pixels, writer, bytes))
        return true;
    bytes->resize(before);
    return false;
}
