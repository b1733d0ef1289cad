// PNG files of bitmap pixels, written through libpng directly so that code
// generation needs no window system: the bytes are the same as the
// toolkit's own PNG handler writes for an image with these pixels and mask.
#pragma once

#include <string>

struct PngPixels
{
    int width = 0;
    int height = 0;
    // width * height * 3 bytes, red, green, blue, row by row from the top.
    const unsigned char* rgb = nullptr;
    // With a mask, pixels of the mask colour are transparent.
    bool hasMask = false;
    unsigned char maskRed = 0;
    unsigned char maskGreen = 0;
    unsigned char maskBlue = 0;
};

// The pixels of an image with the toolkit's image interface (wxImage, or
// PixelImage where the toolkit's image class is not at hand); the image
// keeps the bytes.
template <class Image>
PngPixels PixelsOf(const Image& image)
{
    PngPixels pixels;
    pixels.width = image.GetWidth();
    pixels.height = image.GetHeight();
    pixels.rgb = image.GetData();
    pixels.hasMask = image.HasMask();
    pixels.maskRed = image.GetMaskRed();
    pixels.maskGreen = image.GetMaskGreen();
    pixels.maskBlue = image.GetMaskBlue();
    return pixels;
}

// Appends the PNG file of pixels to bytes. False (bytes unchanged) when the
// pixels are empty or libpng fails.
bool EncodePng(const PngPixels& pixels, std::string* bytes);
