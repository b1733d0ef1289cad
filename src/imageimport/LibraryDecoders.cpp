// PNG, JPEG, GIF and TIFF through the system's libraries, which are built
// and fuzzed for damaged input. Each library is asked for the picture's size
// first, and nothing is allocated for a picture over the limits.
#include "imageimport/Decoders.h"

#include <gif_lib.h>
#include <png.h>
#include <tiffio.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>

// jpeglib.h needs size_t and FILE declared before it.
#include <jpeglib.h>

#include <wx/intl.h>

namespace imageimport {

// ---- PNG -------------------------------------------------------------------------

bool DecodePng(const uint8_t* data, size_t size, Pixels* pixels, wxString* error)
{
    png_image image;
    memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data, size)) {
        *error = DamagedMessage("PNG");
        png_image_free(&image);
        return false;
    }
    if (!pixels->Allocate(image.width, image.height, error)) {
        png_image_free(&image);
        return false;
    }
    image.format = PNG_FORMAT_RGBA;
    if (!png_image_finish_read(&image, nullptr, pixels->rgba.data(), 0, nullptr)) {
        *error = DamagedMessage("PNG");
        png_image_free(&image);
        return false;
    }
    return true;
}

// ---- JPEG ------------------------------------------------------------------------

namespace {

struct JpegErrors
{
    jpeg_error_mgr manager;
    jmp_buf jump;
};

[[noreturn]] void JpegFail(j_common_ptr info)
{
    longjmp(reinterpret_cast<JpegErrors*>(info->err)->jump, 1);
}

// Warnings about damaged data are not worth a line on stderr: the decoder
// goes on with what it has, as viewers do.
void JpegQuiet(j_common_ptr, int) {}

// A progressive file may hold any number of scans, each of which walks the
// whole picture again; real files have a few dozen.
const int kMaxJpegScans = 256;

void JpegProgress(j_common_ptr info)
{
    if (info->is_decompressor && reinterpret_cast<j_decompress_ptr>(info)->input_scan_number > kMaxJpegScans)
        JpegFail(info);
}

// The decoding proper, apart from every C++ object: a failure jumps back
// into it. Fills the RGBA rows; false when the library gave up or the
// picture is over the limits (then *tooLarge).
bool DecodeJpegInto(const uint8_t* data, size_t size, Pixels* pixels, wxString* error, std::vector<uint8_t>* row)
{
    jpeg_decompress_struct info;
    JpegErrors errors;
    jpeg_progress_mgr progress;
    memset(&info, 0, sizeof info);
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = JpegFail;
    errors.manager.emit_message = JpegQuiet;
    progress.progress_monitor = JpegProgress;
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    info.progress = &progress;
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    jpeg_read_header(&info, TRUE);
    const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    info.out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
    // The size check runs before the library allocates its buffers.
    if (!pixels->Allocate(info.image_width, info.image_height, error)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_start_decompress(&info);
    const int components = info.output_components;
    if (static_cast<int>(info.output_width) != pixels->width || static_cast<int>(info.output_height) != pixels->height ||
        (components != 3 && components != 4)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    row->resize(static_cast<size_t>(pixels->width) * components);
    while (info.output_scanline < info.output_height) {
        const int y = static_cast<int>(info.output_scanline);
        JSAMPROW line = row->data();
        if (jpeg_read_scanlines(&info, &line, 1) != 1)
            break;
        for (int x = 0; x < pixels->width; ++x) {
            const uint8_t* p = row->data() + static_cast<size_t>(x) * components;
            if (components == 3) {
                pixels->Set(x, y, p[0], p[1], p[2]);
                continue;
            }
            // Adobe's files store CMYK inverted, which is what nearly all
            // CMYK JPEG files are: the values are "how much is not inked".
            pixels->Set(x, y, static_cast<uint8_t>(p[0] * p[3] / 255), static_cast<uint8_t>(p[1] * p[3] / 255),
                        static_cast<uint8_t>(p[2] * p[3] / 255));
        }
    }
    jpeg_abort_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

}  // namespace

bool DecodeJpeg(const uint8_t* data, size_t size, Pixels* pixels, wxString* error)
{
    std::vector<uint8_t> row;
    wxString reason;
    if (DecodeJpegInto(data, size, pixels, &reason, &row))
        return true;
    *error = reason.empty() ? DamagedMessage("JPEG") : reason;
    return false;
}

// ---- GIF -------------------------------------------------------------------------

namespace {

struct GifSource
{
    const uint8_t* data;
    size_t size;
    size_t at;
};

int ReadGifBytes(GifFileType* gif, GifByteType* to, int wanted)
{
    auto* source = static_cast<GifSource*>(gif->UserData);
    const size_t count = wanted > 0 ? std::min(static_cast<size_t>(wanted), source->size - source->at) : 0;
    memcpy(to, source->data + source->at, count);
    source->at += count;
    return static_cast<int>(count);
}

struct GifCloser
{
    GifFileType* gif;
    ~GifCloser()
    {
        int ignored = 0;
        if (gif)
            DGifCloseFile(gif, &ignored);
    }
};

}  // namespace

// The first picture of the file, in its own size, with the transparent
// colour of the graphic control block before it.
bool DecodeGif(const uint8_t* data, size_t size, Pixels* pixels, wxString* error)
{
    GifSource source{data, size, 0};
    int code = 0;
    GifCloser file{DGifOpen(&source, ReadGifBytes, &code)};
    GifFileType* gif = file.gif;
    if (!gif) {
        *error = DamagedMessage("GIF");
        return false;
    }
    int transparent = NO_TRANSPARENT_COLOR;
    for (;;) {
        GifRecordType record;
        if (DGifGetRecordType(gif, &record) == GIF_ERROR || record == TERMINATE_RECORD_TYPE) {
            *error = DamagedMessage("GIF");
            return false;
        }
        if (record == EXTENSION_RECORD_TYPE) {
            int kind = 0;
            GifByteType* block = nullptr;
            if (DGifGetExtension(gif, &kind, &block) == GIF_ERROR) {
                *error = DamagedMessage("GIF");
                return false;
            }
            if (kind == GRAPHICS_EXT_FUNC_CODE && block && block[0] >= 4) {
                GraphicsControlBlock control;
                if (DGifExtensionToGCB(block[0], block + 1, &control) == GIF_OK)
                    transparent = control.TransparentColor;
            }
            while (block) {
                if (DGifGetExtensionNext(gif, &block) == GIF_ERROR) {
                    *error = DamagedMessage("GIF");
                    return false;
                }
            }
            continue;
        }
        if (record != IMAGE_DESC_RECORD_TYPE)
            continue;
        if (DGifGetImageDesc(gif) == GIF_ERROR) {
            *error = DamagedMessage("GIF");
            return false;
        }
        break;
    }
    const GifImageDesc& desc = gif->Image;
    // An LZW code of two bits or more stands for at most 4096 pixels.
    if (desc.Width > 0 && desc.Height > 0 && static_cast<double>(desc.Width) * desc.Height > size * 16384.0) {
        *error = DamagedMessage("GIF");
        return false;
    }
    if (!pixels->Allocate(desc.Width, desc.Height, error))
        return false;
    const ColorMapObject* colours = desc.ColorMap ? desc.ColorMap : gif->SColorMap;
    std::vector<GifPixelType> line(static_cast<size_t>(pixels->width));
    // An interlaced picture sends every eighth row from the first, then
    // every eighth from the fifth, every fourth from the third and every
    // second from the second.
    static const int kPassStart[] = {0, 4, 2, 1};
    static const int kPassStep[] = {8, 8, 4, 2};
    const int passes = desc.Interlace ? 4 : 1;
    for (int pass = 0; pass < passes; ++pass) {
        const int start = desc.Interlace ? kPassStart[pass] : 0;
        const int step = desc.Interlace ? kPassStep[pass] : 1;
        for (int y = start; y < pixels->height; y += step) {
            if (DGifGetLine(gif, line.data(), pixels->width) == GIF_ERROR) {
                *error = DamagedMessage("GIF");
                return false;
            }
            for (int x = 0; x < pixels->width; ++x) {
                const int index = line[static_cast<size_t>(x)];
                if (index == transparent) {
                    pixels->Set(x, y, 0, 0, 0, 0);
                } else if (colours && index < colours->ColorCount) {
                    const GifColorType& c = colours->Colors[index];
                    pixels->Set(x, y, c.Red, c.Green, c.Blue);
                }
            }
        }
    }
    return true;
}

// ---- TIFF ------------------------------------------------------------------------

namespace {

struct TiffSource
{
    const uint8_t* data;
    toff_t size;
    toff_t at;
};

tmsize_t TiffRead(thandle_t handle, void* to, tmsize_t wanted)
{
    auto* source = static_cast<TiffSource*>(handle);
    if (wanted <= 0 || source->at >= source->size)
        return 0;
    const toff_t count = std::min(static_cast<toff_t>(wanted), source->size - source->at);
    memcpy(to, source->data + source->at, static_cast<size_t>(count));
    source->at += count;
    return static_cast<tmsize_t>(count);
}

tmsize_t TiffWrite(thandle_t, void*, tmsize_t)
{
    return 0;
}

toff_t TiffSeek(thandle_t handle, toff_t offset, int whence)
{
    auto* source = static_cast<TiffSource*>(handle);
    toff_t base = whence == SEEK_CUR ? source->at : whence == SEEK_END ? source->size : 0;
    // Past the end is allowed (a read there gives nothing); wrapping is not.
    if (offset > ~toff_t(0) - base)
        return static_cast<toff_t>(-1);
    source->at = base + offset;
    return source->at;
}

int TiffClose(thandle_t)
{
    return 0;
}

toff_t TiffSize(thandle_t handle)
{
    return static_cast<TiffSource*>(handle)->size;
}

int TiffQuiet(TIFF*, void*, const char*, const char*, va_list)
{
    return 1;
}

// The largest single block the library may take for a picture within the
// limits, with room for its strips and tiles.
const tmsize_t kMaxTiffAllocation = 256L * 1024 * 1024;

}  // namespace

bool DecodeTiff(const uint8_t* data, size_t size, Pixels* pixels, wxString* error)
{
    TiffSource source{data, static_cast<toff_t>(size), 0};
    TIFFOpenOptions* options = TIFFOpenOptionsAlloc();
    TIFFOpenOptionsSetMaxSingleMemAlloc(options, kMaxTiffAllocation);
    TIFFOpenOptionsSetErrorHandlerExtR(options, TiffQuiet, nullptr);
    TIFFOpenOptionsSetWarningHandlerExtR(options, TiffQuiet, nullptr);
    // "m": the bytes are not memory-mapped, they are read through TiffRead.
    TIFF* tiff = TIFFClientOpenExt("image", "rm", &source, TiffRead, TiffWrite, TiffSeek, TiffClose, TiffSize,
                                   nullptr, nullptr, options);
    TIFFOpenOptionsFree(options);
    if (!tiff) {
        *error = DamagedMessage("TIFF");
        return false;
    }
    uint32_t width = 0, height = 0;
    bool ok = TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &width) == 1 && TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &height) == 1;
    if (!ok)
        *error = DamagedMessage("TIFF");
    else
        ok = pixels->Allocate(width, height, error);
    if (ok) {
        std::vector<uint32_t> raster(static_cast<size_t>(width) * height);
        ok = TIFFReadRGBAImageOriented(tiff, width, height, raster.data(), ORIENTATION_TOPLEFT, 0) == 1;
        if (!ok)
            *error = DamagedMessage("TIFF");
        for (size_t i = 0; ok && i < raster.size(); ++i) {
            const uint32_t value = raster[i];
            uint8_t* p = &pixels->rgba[i * 4];
            p[0] = static_cast<uint8_t>(TIFFGetR(value));
            p[1] = static_cast<uint8_t>(TIFFGetG(value));
            p[2] = static_cast<uint8_t>(TIFFGetB(value));
            p[3] = static_cast<uint8_t>(TIFFGetA(value));
        }
    }
    TIFFClose(tiff);
    return ok;
}

}  // namespace imageimport
