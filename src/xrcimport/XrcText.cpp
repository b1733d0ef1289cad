#include "xrcimport/XrcText.h"

#include <wx/xml/xml.h>

#include <cstdio>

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
    const wxUniChar mnemonic = version < XrcVersion(2, 3, 0, 1) ? '$' : '_';
    const bool backslashEscape = version >= XrcVersion(2, 5, 3, 0);
    // Long texts come from outside: a text without escapes is copied whole,
    // and the characters between escapes in runs.
    const wxString::size_type first = text.find_first_of(wxString(mnemonic) + wxS("\\"));
    if (first == wxString::npos)
        return text;
    wxString result(text, 0, first);
    result.reserve(text.length());
    for (wxString::const_iterator c = text.begin() + first; c != text.end(); ++c) {
        if (*c == mnemonic) {
            // A doubled marker, or one at the very end, is the character
            // itself; before any other character it is the mnemonic, and
            // that character is taken as it stands.
            ++c;
            if (c == text.end()) {
                result << mnemonic;
                break;
            }
            if (*c == mnemonic)
                result << mnemonic;
            else
                result << '&' << *c;
        } else if (*c == '\\') {
            ++c;
            if (c == text.end()) {
                result << '\\';
                break;
            }
            switch ((*c).GetValue()) {
            case 'n': result << '\n'; break;
            case 't': result << '\t'; break;
            case 'r': result << '\r'; break;
            case '\\':
                if (backslashEscape) {
                    result << '\\';
                    break;
                }
                result << '\\' << '\\';
                break;
            default: result << '\\' << *c; break;
            }
        } else {
            result << *c;
        }
    }
    return result;
}
