#include "model/PixelImage.h"

#include <cstddef>

bool PixelImage::Create(int width, int height, bool clear)
{
    // A new image starts over, as the toolkit's does: no pixels, no mask.
    *this = PixelImage();
    if (width <= 0 || height <= 0)
        return false;
    m_width = width;
    m_height = height;
    // Without clear the toolkit leaves the bytes undefined for the caller to
    // fill; black there too costs little and keeps them defined.
    m_rgb.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 3, 0);
    return true;
}

void PixelImage::SetMaskColour(unsigned char red, unsigned char green, unsigned char blue)
{
    // Setting the colour turns the mask on, as it does for the toolkit's image.
    m_maskRed = red;
    m_maskGreen = green;
    m_maskBlue = blue;
    m_hasMask = true;
}
