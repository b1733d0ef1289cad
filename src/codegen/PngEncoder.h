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

// Appends the PNG file of pixels to bytes. False (bytes unchanged) when the
// pixels are empty or libpng fails.
bool EncodePng(const PngPixels& pixels, std::string* bytes);
