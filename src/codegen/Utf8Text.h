// UTF-8 to and from wxString for the lines of users' source files, which the
// readers and the marker search go over many times per wizard answer. Most
// lines are ASCII: those are copied character for character, without the
// toolkit's converter and its buffer; any other line goes through the
// converter, so every result is the one utf8_str() and FromUTF8() give
// (including the empty result of text they can't convert).
#pragma once

#include <wx/string.h>

#include <string>
#include <string_view>

// Sets *out to the bytes of text.utf8_str(); true when text is all ASCII
// (and so reads back from them as it is).
inline bool AssignUtf8(const wxString& text, std::string* out)
{
    const size_t length = text.length();
    const wxStringCharType* chars = text.wx_str();
    out->resize(length);
    for (size_t i = 0; i < length; ++i) {
        const auto c = static_cast<unsigned long>(chars[i]);
        if (c >= 0x80) {
            const wxScopedCharBuffer utf8 = text.utf8_str();
            out->assign(utf8.data(), utf8.length());
            return false;
        }
        (*out)[i] = static_cast<char>(c);
    }
    return true;
}

inline std::string Utf8String(const wxString& text)
{
    std::string out;
    AssignUtf8(text, &out);
    return out;
}

// The same as wxString::FromUTF8(bytes.data(), bytes.size()).
inline wxString WideFromUtf8(std::string_view bytes)
{
    for (const char byte : bytes)
        if (static_cast<unsigned char>(byte) >= 0x80)
            return wxString::FromUTF8(bytes.data(), bytes.size());
    wxString text;
    if (bytes.empty())
        return text;
    {
        wxStringBufferLength buffer(text, bytes.size());
        wxStringCharType* chars = buffer;
        for (size_t i = 0; i < bytes.size(); ++i)
            chars[i] = static_cast<wxStringCharType>(static_cast<unsigned char>(bytes[i]));
        buffer.SetLength(bytes.size());
    }
    return text;
}

// Whether text holds the ASCII string `ascii` (compared character for
// character, without converting text).
inline bool ContainsAscii(const wxString& text, std::string_view ascii)
{
    const wxStringCharType* chars = text.wx_str();
    const size_t length = text.length();
    if (ascii.empty())
        return true;
    if (ascii.size() > length)
        return false;
    const auto first = static_cast<wxStringCharType>(static_cast<unsigned char>(ascii[0]));
    for (size_t at = 0; at + ascii.size() <= length; ++at) {
        if (chars[at] != first)
            continue;
        size_t i = 1;
        while (i < ascii.size() && chars[at + i] == static_cast<wxStringCharType>(static_cast<unsigned char>(ascii[i])))
            ++i;
        if (i == ascii.size())
            return true;
    }
    return false;
}
