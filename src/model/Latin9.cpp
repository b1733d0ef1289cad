#include "model/Latin9.h"

#include <algorithm>

namespace {

unsigned long g_replaced = 0;

// The eight positions where ISO-8859-15 differs from ISO-8859-1.
struct Difference { unsigned char byte; wchar_t ch; };
const Difference kDifferences[] = {
    {0xA4, 0x20AC}, {0xA6, 0x0160}, {0xA8, 0x0161}, {0xB4, 0x017D},
    {0xB8, 0x017E}, {0xBC, 0x0152}, {0xBD, 0x0153}, {0xBE, 0x0178},
};

wchar_t DecodeByte(unsigned char b)
{
    for (const Difference& d : kDifferences)
        if (d.byte == b)
            return d.ch;
    return static_cast<wchar_t>(b);
}

// Returns the byte for a character, or -1 when the encoding lacks it. The
// characters below 0xA0, which both encodings share and nearly all of any
// text is, are answered without the table (a label of megabytes is checked
// and converted on import).
int EncodeChar(wchar_t c)
{
    if (c >= 0 && c < 0xA0)
        return static_cast<int>(c);
    for (const Difference& d : kDifferences)
        if (d.ch == c)
            return d.byte;
    if (c < 0x100) {
        for (const Difference& d : kDifferences)
            if (d.byte == c)
                return -1;  // replaced Latin-1 characters (currency sign, ...)
        return static_cast<int>(c);
    }
    return -1;
}

// Whether the character is one the encoding lacks.
bool Unstorable(wchar_t c)
{
    return EncodeChar(c) < 0;
}

}  // namespace

// Both directions work on the whole string's buffer at once, the
// characters below 0xA0 taken as they are: going
// through the string's iterators character by character made loading and
// saving mostly a matter of conversion.
void EncodeLatin9(char* bytes, const wchar_t* text, size_t length, bool* replaced)
{
    for (size_t i = 0; i < length; ++i) {
        int b = EncodeChar(text[i]);
        if (b < 0) {
            b = '?';
            if (replaced)
                *replaced = true;
        }
        bytes[i] = static_cast<char>(b);
    }
}

void AppendLatin9(std::string& out, const wxString& text, bool* replaced)
{
    const size_t at = out.size();
    out.resize(at + text.length());
    EncodeLatin9(&out[at], text.wx_str(), text.length(), replaced);
}

std::string ToLatin9(const wxString& text, bool* replaced)
{
    std::string out;
    AppendLatin9(out, text, replaced);
    return out;
}

wxString FromLatin9(const char* bytes, size_t length)
{
    wxString text;
    AssignLatin9(text, bytes, length);
    return text;
}

void AssignLatin9(wxString& text, const char* bytes, size_t length)
{
    // wxString offers no way to write into its storage without filling it
    // first, so the characters are decoded into a piece on the stack and
    // appended in whole to the emptied string: one allocation at most, and
    // no zero fill followed by writes through the string's iterators (an
    // append also costs less than an assignment). Record strings (names,
    // labels) fit one piece as a rule.
    const size_t kPiece = 256;
    wchar_t piece[kPiece];
    const auto decode = [&](const char* from, size_t count) {
        for (size_t i = 0; i < count; ++i) {
            const unsigned char b = static_cast<unsigned char>(from[i]);
            piece[i] = b < 0xA0 ? static_cast<wchar_t>(b) : DecodeByte(b);
        }
    };
    text.clear();
    if (length <= kPiece) {
        decode(bytes, length);
        text.append(piece, length);
        return;
    }
    text.reserve(length);
    for (size_t at = 0; at < length; at += kPiece) {
        const size_t count = std::min(kPiece, length - at);
        decode(bytes + at, count);
        text.append(piece, count);
    }
}

bool IsLatin9(const wxString& text)
{
    const wchar_t* chars = text.wx_str();
    return std::none_of(chars, chars + text.length(), Unstorable);
}

wxString Latin9Unstorable(const wxString& text)
{
    wxString found;
    CollectLatin9Unstorable(text, found);
    return found;
}

void CollectLatin9Unstorable(const wxString& text, wxString& found)
{
    const wchar_t* chars = text.wx_str();
    for (size_t i = 0; i < text.length(); ++i)
        if (Unstorable(chars[i]) && found.find(chars[i]) == wxString::npos)
            found += chars[i];
}

size_t Latin9Conv::ToWChar(wchar_t* dst, size_t dstLen, const char* src, size_t srcLen) const
{
    if (srcLen == wxNO_LEN)
        srcLen = strlen(src) + 1;
    if (dst) {
        if (dstLen < srcLen)
            return wxCONV_FAILED;
        for (size_t i = 0; i < srcLen; ++i)
            dst[i] = DecodeByte(static_cast<unsigned char>(src[i]));
    }
    return srcLen;
}

size_t Latin9Conv::FromWChar(char* dst, size_t dstLen, const wchar_t* src, size_t srcLen) const
{
    if (srcLen == wxNO_LEN)
        srcLen = wcslen(src) + 1;
    if (dst) {
        if (dstLen < srcLen)
            return wxCONV_FAILED;
        for (size_t i = 0; i < srcLen; ++i) {
            int b = EncodeChar(src[i]);
            if (b < 0) {
                b = '?';
                ++g_replaced;
            }
            dst[i] = static_cast<char>(b);
        }
    }
    return srcLen;
}

unsigned long Latin9Conv::ReplacedCount()
{
    return g_replaced;
}

void Latin9Conv::ResetReplacedCount()
{
    g_replaced = 0;
}

Latin9Conv& ResourceFileConv()
{
    static Latin9Conv conv;
    return conv;
}
