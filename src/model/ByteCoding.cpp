#include "model/ByteCoding.h"

#include <wx/strconv.h>

namespace {

// The bytes as the converter reads them, one by one.
bool ConverterByteTable(const wxString& charset, ByteCodePoints& codePoints)
{
    wxCSConv conversion(charset);
    if (!conversion.IsOk())
        return false;
    codePoints[0] = 0;
    for (int byte = 1; byte < 256; ++byte) {
        const char bytes[2] = {static_cast<char>(byte), '\0'};
        wchar_t wide[4] = {0, 0, 0, 0};
        const size_t length = conversion.ToWChar(wide, 4, bytes, 1);
        codePoints[byte] =
            length == 1 || (length == 2 && wide[1] == 0) ? static_cast<char32_t>(wide[0]) : kNoCodePoint;
    }
    return true;
}

// Mac Roman as the converter reads it, whatever the name it is asked by.
struct ConverterMacRoman
{
    bool known = false;
    ByteCodePoints codePoints{};
    ConverterMacRoman() { known = ConverterByteTable(wxS("MACINTOSH"), codePoints); }
};

// Where the converter reads Mac Roman otherwise than Python's codec (and
// Apple's own table): users' Python files and the XRC files of Python
// programs are read as Python reads them.
const struct
{
    unsigned char byte;
    char32_t codePoint;
} kMacRomanAsPython[] = {
    {0xC6, 0x2206},  // INCREMENT, not GREEK CAPITAL LETTER DELTA
    {0xF0, 0xF8FF},  // the private-use Apple logo
};

}  // namespace

bool ReadByteCoding(const wxString& charset, ByteCodePoints& codePoints)
{
    if (!ConverterByteTable(charset, codePoints))
        return false;
    static const ConverterMacRoman macRoman;
    if (macRoman.known && codePoints == macRoman.codePoints)
        for (const auto& fix : kMacRomanAsPython)
            codePoints[fix.byte] = fix.codePoint;
    return true;
}
