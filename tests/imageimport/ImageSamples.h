// Small image files of every format the import reads, for the import's
// tests and the fuzz target's seeds: the ones the toolkit writes (PNG,
// JPEG, BMP, TIFF, XPM, PCX, ICO, binary PPM) through its own handlers, the
// others (GIF, IFF, ANI, the other PNM kinds, BMP and ICO variants the
// toolkit does not write, damaged files) byte by byte here. Every sample comes with the picture it holds.
#pragma once

#include <wx/image.h>
#include <wx/mstream.h>

#include <cstdint>
#include <string>
#include <vector>

namespace samples {

// A 13 x 7 picture of six colours in blocks, so that lossy formats keep
// them closely and palette formats need few entries.
inline wxImage Picture()
{
    const unsigned char colours[6][3] = {{200, 30, 30}, {30, 200, 30}, {30, 30, 200},
                                         {240, 240, 240}, {10, 10, 10}, {200, 200, 40}};
    wxImage image(13, 7, false);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 13; ++x) {
            const unsigned char* c = colours[(x / 4 + (y / 4) * 3) % 6];
            image.SetRGB(x, y, c[0], c[1], c[2]);
        }
    return image;
}

inline std::string Saved(const wxImage& image, wxBitmapType type)
{
    wxMemoryOutputStream out;
    if (!image.SaveFile(out, type))
        return std::string();
    std::string bytes(out.GetLength(), '\0');
    out.CopyTo(&bytes[0], bytes.size());
    return bytes;
}

inline void Put16(std::string& b, unsigned v)
{
    b += char(v & 0xFF);
    b += char((v >> 8) & 0xFF);
}
inline void Put32(std::string& b, uint32_t v)
{
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}
inline void Put16BE(std::string& b, unsigned v)
{
    b += char((v >> 8) & 0xFF);
    b += char(v & 0xFF);
}
inline void Put32BE(std::string& b, uint32_t v)
{
    Put16BE(b, v >> 16);
    Put16BE(b, v & 0xFFFF);
}

// The distinct colours of a picture, in the order they first appear, and
// each pixel's index among them.
inline std::vector<uint32_t> PaletteOf(const wxImage& image, std::vector<int>* indices)
{
    std::vector<uint32_t> palette;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x) {
            const uint32_t c = (uint32_t(image.GetRed(x, y)) << 16) | (uint32_t(image.GetGreen(x, y)) << 8) |
                               image.GetBlue(x, y);
            size_t i = 0;
            while (i < palette.size() && palette[i] != c)
                ++i;
            if (i == palette.size())
                palette.push_back(c);
            indices->push_back(static_cast<int>(i));
        }
    return palette;
}

// A GIF file of the picture (at most 256 colours): 8-bit LZW codes written
// as literals, with a clear code often enough that the code width never
// grows. transparent: the palette index drawn transparent, or -1.
inline std::string Gif(const wxImage& image, bool interlaced, int transparent = -1)
{
    std::vector<int> indices;
    const std::vector<uint32_t> palette = PaletteOf(image, &indices);
    const int w = image.GetWidth(), h = image.GetHeight();
    std::string b = "GIF89a";
    Put16(b, w);
    Put16(b, h);
    b += char(0xF7);  // a global table of 256 entries
    b += char(0);
    b += char(0);
    for (int i = 0; i < 256; ++i) {
        const uint32_t c = i < int(palette.size()) ? palette[i] : 0;
        b += char(c >> 16);
        b += char(c >> 8);
        b += char(c);
    }
    if (transparent >= 0) {
        b += "\x21\xF9\x04";
        b += char(1);
        Put16(b, 0);
        b += char(transparent);
        b += char(0);
    }
    b += ',';
    Put16(b, 0);
    Put16(b, 0);
    Put16(b, w);
    Put16(b, h);
    b += char(interlaced ? 0x40 : 0);
    b += char(8);
    // The rows in the order they are sent.
    std::vector<int> rows;
    if (interlaced) {
        for (int start : {0, 4, 2, 1})
            for (int y = start; y < h; y += start == 0 || start == 4 ? 8 : start == 2 ? 4 : 2)
                rows.push_back(y);
    } else {
        for (int y = 0; y < h; ++y)
            rows.push_back(y);
    }
    std::vector<int> codes = {256};
    int sinceClear = 0;
    for (int y : rows)
        for (int x = 0; x < w; ++x) {
            if (sinceClear == 254) {
                codes.push_back(256);
                sinceClear = 0;
            }
            codes.push_back(indices[size_t(y) * w + x]);
            ++sinceClear;
        }
    codes.push_back(257);
    std::string data;
    uint32_t buffer = 0;
    int bits = 0;
    for (int code : codes) {
        buffer |= uint32_t(code) << bits;
        bits += 9;
        while (bits >= 8) {
            data += char(buffer & 0xFF);
            buffer >>= 8;
            bits -= 8;
        }
    }
    if (bits > 0)
        data += char(buffer & 0xFF);
    for (size_t at = 0; at < data.size(); at += 255) {
        const size_t n = std::min<size_t>(255, data.size() - at);
        b += char(n);
        b += data.substr(at, n);
    }
    b += char(0);
    b += ';';
    return b;
}

// An IFF ILBM file of the picture with a colour map of 2^planes entries,
// its rows packed with ByteRun1 (literal runs only) or stored as they are.
inline std::string Iff(const wxImage& image, bool packed)
{
    std::vector<int> indices;
    const std::vector<uint32_t> palette = PaletteOf(image, &indices);
    int planes = 1;
    while ((1u << planes) < palette.size())
        ++planes;
    const int w = image.GetWidth(), h = image.GetHeight();
    const int rowBytes = ((w + 15) / 16) * 2;
    std::string bmhd;
    Put16BE(bmhd, w);
    Put16BE(bmhd, h);
    Put32BE(bmhd, 0);
    bmhd += char(planes);
    bmhd += char(0);
    bmhd += char(packed ? 1 : 0);
    bmhd += char(0);
    Put16BE(bmhd, 0);
    bmhd += char(1);
    bmhd += char(1);
    Put16BE(bmhd, w);
    Put16BE(bmhd, h);
    std::string cmap;
    for (size_t i = 0; i < (size_t(1) << planes); ++i) {
        const uint32_t c = i < palette.size() ? palette[i] : 0;
        cmap += char(c >> 16);
        cmap += char(c >> 8);
        cmap += char(c);
    }
    std::string body;
    for (int y = 0; y < h; ++y)
        for (int p = 0; p < planes; ++p) {
            std::string row(size_t(rowBytes), '\0');
            for (int x = 0; x < w; ++x)
                if ((indices[size_t(y) * w + x] >> p) & 1)
                    row[size_t(x / 8)] = char(row[size_t(x / 8)] | (0x80 >> (x % 8)));
            if (packed)
                body += char(rowBytes - 1);
            body += row;
        }
    auto chunk = [](const char* id, const std::string& content) {
        std::string c = id;
        Put32BE(c, uint32_t(content.size()));
        c += content;
        if (content.size() % 2)
            c += '\0';
        return c;
    };
    const std::string inner = std::string("ILBM") + chunk("BMHD", bmhd) + chunk("CMAP", cmap) + chunk("BODY", body);
    std::string file = "FORM";
    Put32BE(file, uint32_t(inner.size()));
    return file + inner;
}

// A BMP file of the picture, 32 bits per pixel with an alpha channel
// (a version 5 header with channel masks), the rows from the top down.
inline std::string Bmp32WithAlpha(const wxImage& image, const std::vector<uint8_t>& alpha)
{
    const int w = image.GetWidth(), h = image.GetHeight();
    std::string b = "BM";
    Put32(b, uint32_t(14 + 124 + w * h * 4));
    Put32(b, 0);
    Put32(b, 14 + 124);
    Put32(b, 124);
    Put32(b, uint32_t(w));
    Put32(b, uint32_t(-h));
    Put16(b, 1);
    Put16(b, 32);
    Put32(b, 3);  // channel masks
    Put32(b, uint32_t(w * h * 4));
    Put32(b, 2835);
    Put32(b, 2835);
    Put32(b, 0);
    Put32(b, 0);
    Put32(b, 0x00FF0000);
    Put32(b, 0x0000FF00);
    Put32(b, 0x000000FF);
    Put32(b, 0xFF000000);
    b += std::string(124 - 56, '\0');
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            b += char(image.GetBlue(x, y));
            b += char(image.GetGreen(x, y));
            b += char(image.GetRed(x, y));
            b += char(alpha[size_t(y) * w + x]);
        }
    return b;
}

// An 8-bit BMP file of the picture with its rows run-length encoded.
inline std::string BmpRle8(const wxImage& image)
{
    std::vector<int> indices;
    const std::vector<uint32_t> palette = PaletteOf(image, &indices);
    const int w = image.GetWidth(), h = image.GetHeight();
    std::string pixels;
    for (int y = h - 1; y >= 0; --y) {
        int x = 0;
        while (x < w) {
            int run = 1;
            while (x + run < w && run < 255 && indices[size_t(y) * w + x + run] == indices[size_t(y) * w + x])
                ++run;
            pixels += char(run);
            pixels += char(indices[size_t(y) * w + x]);
            x += run;
        }
        pixels += std::string("\0\0", 2);
    }
    pixels += std::string("\0\1", 2);
    std::string b = "BM";
    const uint32_t offset = 14 + 40 + 256 * 4;
    Put32(b, offset + uint32_t(pixels.size()));
    Put32(b, 0);
    Put32(b, offset);
    Put32(b, 40);
    Put32(b, uint32_t(w));
    Put32(b, uint32_t(h));
    Put16(b, 1);
    Put16(b, 8);
    Put32(b, 1);  // RLE8
    Put32(b, uint32_t(pixels.size()));
    Put32(b, 0);
    Put32(b, 0);
    Put32(b, 256);
    Put32(b, 0);
    for (int i = 0; i < 256; ++i) {
        const uint32_t c = i < int(palette.size()) ? palette[i] : 0;
        b += char(c);
        b += char(c >> 8);
        b += char(c >> 16);
        b += char(0);
    }
    return b + pixels;
}

// An icon file whose one picture is the PNG file given.
inline std::string IcoWithPng(const std::string& png, int width, int height)
{
    std::string b;
    Put16(b, 0);
    Put16(b, 1);
    Put16(b, 1);
    b += char(width);
    b += char(height);
    b += char(0);
    b += char(0);
    Put16(b, 1);
    Put16(b, 32);
    Put32(b, uint32_t(png.size()));
    Put32(b, 22);
    return b + png;
}

// An XPM file of a 4 x 2 picture with two characters per pixel, a named,
// a short hexadecimal and a transparent colour, comments between the
// strings; the picture it stands for, with alpha.
inline std::string Xpm()
{
    return "/* XPM */\n"
           "static const char* sample[] = {\n"
           "/* columns rows colours chars-per-pixel */\n"
           "\"4 2 3 2 \",\n"
           "\"aa c #F00\", /* red */\n"
           "\"b. s background c None\",\n"
           "\"c# c gray50 m white\",\n"
           "/* pixels */\n"
           "\"aab.c#aa\",\n"
           "\"c#c#b.aa\"\n"
           "};\n";
}

// The picture as a grey map shows it: its red channel.
inline wxImage GreyOf(const wxImage& image)
{
    wxImage grey(image.GetWidth(), image.GetHeight(), false);
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            grey.SetRGB(x, y, image.GetRed(x, y), image.GetRed(x, y), image.GetRed(x, y));
    return grey;
}

// The picture as a bitmap shows it: black where it is dark, else white.
inline wxImage BilevelOf(const wxImage& image)
{
    wxImage bilevel(image.GetWidth(), image.GetHeight(), false);
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x) {
            const bool dark = image.GetRed(x, y) + image.GetGreen(x, y) + image.GetBlue(x, y) < 384;
            const unsigned char v = dark ? 0 : 255;
            bilevel.SetRGB(x, y, v, v, v);
        }
    return bilevel;
}

// A PNM file of the picture: kind '1' to '6' (bitmap, grey map, pixmap; text,
// then binary), samples up to largest (255 or 65535 keep the picture's
// levels exactly), comments in the header. Grey maps hold GreyOf, bitmaps
// BilevelOf the picture.
inline std::string Pnm(const wxImage& image, char kind, unsigned largest = 255)
{
    const int w = image.GetWidth(), h = image.GetHeight();
    const bool bitmap = kind == '1' || kind == '4', text = kind <= '3';
    const int channels = kind == '3' || kind == '6' ? 3 : 1;
    std::string b = std::string("P") + kind + "\n# written for the tests\n" + std::to_string(w) + " # width\n" +
                    std::to_string(h) + "\n";
    if (!bitmap)
        b += std::to_string(largest) + "\n";
    const wxImage bilevel = BilevelOf(image);
    for (int y = 0; y < h; ++y) {
        unsigned char bits = 0;
        for (int x = 0; x < w; ++x) {
            if (bitmap) {
                const bool black = bilevel.GetRed(x, y) == 0;
                if (text)
                    b += black ? "1" : "0";  // text bitmaps need no space between digits
                bits = static_cast<unsigned char>(bits | (black ? 0x80 >> (x % 8) : 0));
                if (!text && (x % 8 == 7 || x == w - 1)) {
                    b += char(bits);
                    bits = 0;
                }
                continue;
            }
            const unsigned char rgb[3] = {image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)};
            for (int c = 0; c < channels; ++c) {
                const unsigned sample = (rgb[c] * largest + 127) / 255;
                if (text)
                    b += std::to_string(sample) + (c == channels - 1 && x == w - 1 ? "\n" : " ");
                else if (largest > 255)
                    Put16BE(b, sample);
                else
                    b += char(sample);
            }
        }
        if (bitmap && text)
            b += "\n";
    }
    return b;
}

// An animated cursor of the icon files given as frames, shown in the order
// of sequence (no "seq " chunk when it is empty), after a title list that
// readers skip.
inline std::string Ani(const std::vector<std::string>& icons, const std::vector<uint32_t>& sequence = {})
{
    auto chunk = [](const char* id, const std::string& content) {
        std::string c = id;
        Put32(c, uint32_t(content.size()));
        c += content;
        if (content.size() % 2)
            c += '\0';
        return c;
    };
    std::string header;
    Put32(header, 36);
    Put32(header, uint32_t(icons.size()));
    Put32(header, uint32_t(sequence.empty() ? icons.size() : sequence.size()));
    for (int i = 0; i < 4; ++i)
        Put32(header, 0);  // size and colours: taken from the icons
    Put32(header, 10);     // display rate, in 1/60 s
    Put32(header, sequence.empty() ? 1 : 3);  // icon frames, with a sequence
    std::string inner = "ACON" + chunk("LIST", "INFO" + chunk("INAM", "Sample cursor")) + chunk("anih", header);
    if (!sequence.empty()) {
        std::string steps;
        for (uint32_t step : sequence)
            Put32(steps, step);
        inner += chunk("seq ", steps);
    }
    std::string frames = "fram";
    for (const std::string& icon : icons)
        frames += chunk("icon", icon);
    inner += chunk("LIST", frames);
    std::string file = "RIFF";
    Put32(file, uint32_t(inner.size()));
    return file + inner;
}

// Files damaged the way trying the program found: a GIF cut off after its
// first picture's header (the toolkit's own decoder crashes on it) and an
// XPM that is only a header line (its decoder copies overlapping memory).
inline std::string DamagedGif()
{
    return std::string("GIF89a\x01\x00\x01\x00\x00\x00\x00,\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02", 24);
}
inline std::string DamagedXpm()
{
    return "/* XPM */\n\"2 2 1 1\"\n";
}

}  // namespace samples
