#include "model/ByteCoding.h"

#include <wx/strconv.h>

#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace {

// Where no byte follows, a converter may hold a byte back that could
// begin a sequence with the next (the Windows code pages 1255 and 1258
// join a letter and its marks into one character): each byte is read with
// a fresh converter, followed by a space, which joins nothing.
char32_t ConvertedByte(const wxString& charset, int byte)
{
    wxCSConv conversion(charset);
    const char bytes[2] = {static_cast<char>(byte), ' '};
    wchar_t wide[4] = {0, 0, 0, 0};
    const size_t length = conversion.ToWChar(wide, 4, bytes, 2);
    return length == 2 && wide[1] == L' ' ? static_cast<char32_t>(wide[0]) : kNoCodePoint;
}

// The bytes as the converter reads them, one by one.
bool ConverterByteTable(const wxString& charset, ByteCodePoints& codePoints)
{
    if (!wxCSConv(charset).IsOk())
        return false;
    codePoints[0] = 0;
    for (int byte = 1; byte < 256; ++byte)
        codePoints[byte] = ConvertedByte(charset, byte);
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

bool BuildByteCoding(const wxString& charset, ByteCodePoints& codePoints)
{
    // The converter reads ASCII's bytes above 0x7F as ISO-8859-1; ASCII
    // has none.
    if (charset.IsSameAs(kAsciiCharset, false)) {
        for (int byte = 0; byte < 256; ++byte)
            codePoints[byte] = byte < 0x80 ? char32_t(byte) : kNoCodePoint;
        return true;
    }
    if (!ConverterByteTable(charset, codePoints))
        return false;
    static const ConverterMacRoman macRoman;
    if (macRoman.known && codePoints == macRoman.codePoints)
        for (const auto& fix : kMacRomanAsPython)
            codePoints[fix.byte] = fix.codePoint;
    return true;
}

// A table takes a converter for each byte: each charset's is built once.
// The callers ask by a few fixed names; past that many, a table is built
// every time rather than kept.
constexpr size_t kMostTablesKept = 64;

}  // namespace

bool ReadByteCoding(const wxString& charset, ByteCodePoints& codePoints)
{
    static std::mutex guard;
    static std::map<std::string, std::optional<ByteCodePoints>> built;
    const std::string key = charset.utf8_string();
    {
        std::lock_guard<std::mutex> lock(guard);
        const auto found = built.find(key);
        if (found != built.end()) {
            if (found->second)
                codePoints = *found->second;
            return found->second.has_value();
        }
    }
    std::optional<ByteCodePoints> table(std::in_place);
    if (!BuildByteCoding(charset, *table))
        table.reset();
    else
        codePoints = *table;
    std::lock_guard<std::mutex> lock(guard);
    if (built.size() < kMostTablesKept)
        built.emplace(key, table);
    return table.has_value();
}
