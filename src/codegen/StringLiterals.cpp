#include "codegen/StringLiterals.h"

#include "model/Latin9.h"

// Escapes, per language (X = uppercase hex digit, o = octal digit):
//
//   character                      C++ plain   C++ _()     Python      Perl        C#
//   backslash, quote, tab          \\ \" \t    \\ \" \t    \\ \" \t    \\ \" \t    \\ \" \t
//   carriage return                \r          \r          \r          \r          \r
//   other control < 0x20, 0x7F     \ooo        \ooo        \xXX        \x{XX}      \uXXXX
//   control 0x80-0x9F              \ooo        \uXXXX      \xXX        \x{XX}      \uXXXX
//   euro sign                      macro       \u20AC      as is       \x{20AC}    as is
//   U+0152..U+0178 of ISO-8859-15  \uXXXX      \uXXXX      as is       \x{XXX}     as is
//   0xA0-0xFF in ISO-8859-15       \uXXXX      \uXXXX      as is       as is       as is
//   not in ISO-8859-15             \uXXXX      \uXXXX      \uXXXX      \x{X..}     \uXXXX
//   (beyond U+FFFF: \UXXXXXXXX)
//   "$" and "@"                    as is       as is       as is       \$ \@       as is
//
// Line breaks split the literal into pieces (the continuations below).
// Octal escapes always have three digits and \u four, so a following digit
// never joins them. C++ escapes every character from 0xA0 up because the
// generated file is ISO-8859-15 while g++ reads sources as UTF-8; a
// translatable C++ literal is a narrow UTF-8 string, where a raw byte
// 0x80-0x9F would not be valid UTF-8, hence \u there. Characters the
// generated file cannot hold are escaped too, so no text is lost. Perl
// reads a source without an encoding pragma as ISO-8859-1, where the euro
// sign's byte is the currency sign, so Perl escapes every character beyond
// U+00FF. A lone surrogate or a value beyond U+10FFFF is no character: it
// becomes "?".

namespace {

using Language = CodeLanguage;

const wxUniChar::value_type kEuro = 0x20AC;

bool IsControl(wxUniChar::value_type c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

bool IsValidCodePoint(wxUniChar::value_type c)
{
    return c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF);
}

bool InLatin9(wxUniChar::value_type c)
{
    return IsLatin9(wxString(wxUniChar(c)));
}

wxString UniversalName(wxUniChar::value_type c)
{
    return c <= 0xFFFF ? wxString::Format("\\u%04X", c) : wxString::Format("\\U%08X", c);
}

// The escape of one character, or an empty string when it is written as is.
// Line breaks are left to the caller.
wxString EscapeChar(Language language, wxUniChar::value_type c, bool translatable)
{
    switch (c) {
    case '\\': return "\\\\";
    case '"': return "\\\"";
    case '\t': return "\\t";
    case '\r': return "\\r";
    case '\n': return wxString();
    case '$': return language == Language::Perl ? "\\$" : wxString();
    case '@': return language == Language::Perl ? "\\@" : wxString();
    default: break;
    }
    if (!IsValidCodePoint(c))
        return "?";
    if (IsControl(c)) {
        switch (language) {
        case Language::Cpp:
            if (translatable && c >= 0x80)
                return UniversalName(c);
            return wxString::Format("\\%03o", c);
        case Language::Python: return wxString::Format("\\x%02X", c);
        case Language::Perl: return wxString::Format("\\x{%02X}", c);
        case Language::CSharp: return UniversalName(c);
        }
    }
    if (language == Language::Cpp) {
        if (c == kEuro && !translatable)
            return "\") __PNX_EURO__ wxT(\"";
        return c >= 0xA0 ? UniversalName(c) : wxString();
    }
    // Perl reads the generated file as ISO-8859-1, so the eight characters
    // ISO-8859-15 puts in place of Latin-1 ones need escapes as well.
    if (language == Language::Perl)
        return c >= 0x100 || !InLatin9(c) ? wxString::Format("\\x{%X}", c) : wxString();
    if (c < 0x80 || InLatin9(c))
        return wxString();
    return UniversalName(c);
}

wxString Escape(Language language, const wxString& text, bool translatable)
{
    wxString out;
    out.reserve(text.length() + 8);
    for (wxUniChar ch : text) {
        wxString escape = EscapeChar(language, ch.GetValue(), translatable);
        if (escape.empty())
            out.Append(ch);
        else
            out.Append(escape);
    }
    return out;
}

// What joins two pieces of a multi-line literal: an escaped line break, the
// end of one piece and the start of the next on a new line.
wxString Continuation(Language language, bool translatable, bool pythonUnicode)
{
    switch (language) {
    case Language::Cpp:
        return translatable ? "\\n\"\n          \"" : "\\n\")\n        wxT(\"";
    case Language::Python:
        if (translatable)
            return "\\n\"\n          \"";
        return pythonUnicode ? "\\n\"\n        u\"" : "\\n\"\n        \"";
    case Language::CSharp:
        return translatable ? "\\n\" +\n          \"" : "\\n\" +\n        \"";
    case Language::Perl:
        return translatable ? "\\n\" .\n                \"" : "\\n\" .\n        \"";
    }
    return wxString();
}

wxString Literal(Language language, const wxString& text, const LiteralOptions& options, bool separator)
{
    if (text.empty()) {
        wxString empty = language == Language::Cpp ? "wxT(\"\")" : "\"\"";
        return separator ? empty + ", " : empty;
    }

    const bool translatable = options.translatable;
    wxString open;
    wxString close = "\"";
    switch (language) {
    case Language::Cpp:
        open = translatable ? "_(\"" : "wxT(\"";
        close = "\")";
        break;
    case Language::Python:
        open = wxString(translatable ? "_(" : "") + (options.pythonUnicode ? "u\"" : "\"");
        break;
    case Language::CSharp:
        open = translatable ? "_(\"" : "\"";
        break;
    case Language::Perl:
        open = translatable ? "gettext(\"" : "\"";
        break;
    }
    if (translatable && language != Language::Cpp)
        close += ")";

    wxString body = Escape(language, text, translatable);
    if (!body.Contains("\n"))
        return open + body + close + (separator ? ", " : "");

    body.Replace("\n", Continuation(language, translatable, options.pythonUnicode));
    return "\n        " + open + body + close + (separator ? ",\n        " : " ");
}

// XRC text. The loader (wxXmlResource) reads labels, titles, values and
// tooltips with its text escapes: "_" becomes the mnemonic "&", "__" a "_",
// and \n, \t, \r, \\ become characters (a backslash before anything else
// stays, a backslash at the very end makes the loader read past the text).
// The entries of list controls (<item> elements) are read without them.
// XML itself cannot hold control characters other than tab and line break,
// and turns a raw carriage return into a line break.
enum class XrcMode { LoaderEscapes, Verbatim };

wxString XrcEscape(const wxString& text, XrcMode mode)
{
    const bool loader = mode == XrcMode::LoaderEscapes;
    wxString out;
    out.reserve(text.length() + 8);
    bool whiteOnly = true;
    for (wxUniChar ch : text) {
        const wxUniChar::value_type c = ch.GetValue();
        if (c != ' ' && c != '\t' && c != '\n')
            whiteOnly = false;
        switch (c) {
        case '&': out += "&amp;"; continue;
        case '<': out += "&lt;"; continue;
        case '>': out += "&gt;"; continue;
        case '\t':
        case '\n': out.Append(ch); continue;
        case '\r': out += loader ? "\\r" : "&#13;"; continue;
        case '_': out += loader ? "__" : "_"; continue;
        case '\\': out += loader ? "\\\\" : "\\"; continue;
        default: break;
        }
        if (!IsValidCodePoint(c) || c < 0x20)
            out += "?";  // XML 1.0 has no form for these
        else if (c >= 0x7F && (c <= 0x9F || !InLatin9(c)))
            out += wxString::Format("&#x%X;", c);
        else
            out.Append(ch);
    }
    // The loader drops a text of blanks and line breaks only, but keeps a
    // CDATA section.
    if (whiteOnly && !out.empty())
        return "<![CDATA[" + out + "]]>";
    return out;
}

}  // namespace

wxString StringLiteral(CodeLanguage language, const wxString& text, const LiteralOptions& options, bool separator)
{
    return Literal(language, text, options, separator);
}

wxString XrcText(const wxString& text)
{
    // "&" stays the mnemonic marker, escaped for XML: a bare "&" is not
    // well-formed.
    return XrcEscape(text, XrcMode::LoaderEscapes);
}

wxString XrcEntryText(const wxString& text)
{
    return XrcEscape(text, XrcMode::Verbatim);
}

wxString XrcAttributeText(const wxString& text)
{
    wxString escaped = XrcEntryText(text);
    escaped.Replace("\"", "&quot;");
    return escaped;
}
