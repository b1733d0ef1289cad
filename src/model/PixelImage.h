// The pixels of a bitmap where the toolkit's image class is not at hand (the
// batch program runs on the toolkit's base library only): RGB bytes and an
// optional mask colour, with the part of wxImage's interface that bitmap
// items use, under the same names, so that one item source serves both.
#pragma once

#include <vector>

class PixelImage
{
public:
    PixelImage() = default;
    PixelImage(int width, int height, bool clear = true) { Create(width, height, clear); }

    // Black pixels (clear) or pixels left as they are; false and an invalid
    // image when a side is not positive.
    bool Create(int width, int height, bool clear = true);
    bool IsOk() const { return m_width > 0 && m_height > 0; }
    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    // width * height * 3 bytes, red, green, blue, row by row from the top.
    unsigned char* GetData() const { return IsOk() ? const_cast<unsigned char*>(m_rgb.data()) : nullptr; }

    bool HasMask() const { return m_hasMask; }
    void SetMask(bool mask = true) { m_hasMask = mask; }
    void SetMaskColour(unsigned char red, unsigned char green, unsigned char blue);
    unsigned char GetMaskRed() const { return m_maskRed; }
    unsigned char GetMaskGreen() const { return m_maskGreen; }
    unsigned char GetMaskBlue() const { return m_maskBlue; }

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<unsigned char> m_rgb;
    bool m_hasMask = false;
    unsigned char m_maskRed = 0;
    unsigned char m_maskGreen = 0;
    unsigned char m_maskBlue = 0;
};
