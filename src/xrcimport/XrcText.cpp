#include "xrcimport/XrcText.h"

#include <wx/xml/xml.h>

#include <cstdio>
#include <string>

long XrcResourceVersion(const wxXmlNode* resource)
{
    wxString text;
    if (!resource || !resource->GetAttribute("version", &text))
        return 0;
    int parts[4];
    const wxScopedCharBuffer bytes = text.utf8_str();
    if (std::sscanf(bytes.data(), "%i.%i.%i.%i", &parts[0], &parts[1], &parts[2], &parts[3]) != 4)
        return 0;
    // Computed without overflow, as large as a long holds.
    long long version = 0;
    for (int part : parts) {
        version = version * 256 + part;
        if (version > 0x7FFFFFFFLL || version < -0x7FFFFFFFLL)
            return version > 0 ? 0x7FFFFFFFL : -0x7FFFFFFFL;
    }
    return static_cast<long>(version);
}

wxString UnescapeXrcText(const wxString& text, long version)
{
    const wchar_t mnemonic = version < XrcVersion(2, 3, 0, 1) ? L'$' : L'_';
    const bool backslashEscape = version >= XrcVersion(2, 5, 3, 0);
    // Long texts come from outside: a text without escapes is copied whole,
    // and the rest is built in a plain buffer.
    const wxString::size_type first = text.find_first_of(wxString(mnemonic) + wxS("\\"));
    if (first == wxString::npos)
        return text;
    const wchar_t* chars = text.wx_str();
    const size_t length = text.length();
    std::wstring result(chars, first);
    result.reserve(length);
    for (size_t i = first; i < length; ++i) {
        const wchar_t c = chars[i];
        if (c == mnemonic) {
            // A doubled marker, or one at the very end, is the character
            // itself; before any other character it is the mnemonic, and
            // that character is taken as it stands.
            if (++i == length) {
                result += mnemonic;
                break;
            }
            if (chars[i] != mnemonic)
                result += L'&';
            result += chars[i];
        } else if (c == L'\\') {
            if (++i == length) {
                result += L'\\';
                break;
            }
            switch (chars[i]) {
            case L'n': result += L'\n'; break;
            case L't': result += L'\t'; break;
            case L'r': result += L'\r'; break;
            case L'\\':
                result += L'\\';
                if (!backslashEscape)
                    result += L'\\';
                break;
            default:
                result += L'\\';
                result += chars[i];
                break;
            }
        } else {
            result += c;
        }
    }
    return wxString(result);
}
