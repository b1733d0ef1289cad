#include "codegen/StringLiterals.h"

#include "codegen/CodeStream.h"
#include "model/Latin9.h"

#include <cstdio>
#include <cwchar>

// Escapes, per language (X = uppercase hex digit, o = octal digit):
//
//   character                      C++ plain   C++ _()     Python      Perl        C#
//   backslash, quote, tab          \\ \" \t    \\ \" \t    \\ \" \t    \\ \" \t    \\ \" \t
//   carriage return                \r          \r          \r          \r          \r
//   other control < 0x20, 0x7F     \ooo        \ooo        \xXX        \x{XX}      \uXXXX
//   control 0x80-0x9F              \ooo        \uXXXX      \xXX        \x{XX}      \uXXXX
//   euro sign                      macro       \u20AC      as is       \x{20AC}    \u20AC
//   U+0152..U+0178 of ISO-8859-15  \uXXXX      \uXXXX      as is       \x{XXX}     \uXXXX
//   0xA0-0xFF in ISO-8859-15       \uXXXX      \uXXXX      as is       as is       \uXXXX
//   not in ISO-8859-15             \uXXXX      \uXXXX      \uXXXX      \x{X..}     \uXXXX
//   (beyond U+FFFF: \UXXXXXXXX)
//   "$" and "@"                    as is       as is       as is       \$ \@       as is
//
// Line breaks split the literal into pieces (the continuations below).
// Octal escapes always have three digits and \u four, so a following digit
// never joins them. C++ escapes every character from 0xA0 up because the
// generated file is ISO-8859-15 while g++ reads sources as UTF-8. A
// translatable C++ literal with characters beyond ASCII is a wide literal,
// _(L"..."): a narrow one would reach the translation lookup as bytes that
// the program's locale must convert (in the C locale they come out empty).
// Only its first piece carries the L: the pieces join into one wide string,
// and xgettext joins them only so; an ASCII literal stays narrow. Controls
// 0x80-0x9F are \u there too. The C# compiler
// reads sources as UTF-8 too, so C# escapes every character beyond ASCII
// the same way (a raw ISO-8859-15 byte would arrive as U+FFFD). Characters the
// generated file cannot hold are escaped too, so no text is lost. Perl
// reads a source without an encoding pragma as ISO-8859-1, where the euro
// sign's byte is the currency sign, so Perl escapes every character beyond
// U+00FF. A lone surrogate or a value beyond U+10FFFF is no character: it
// becomes "?".

namespace {

using Language = CodeLanguage;

const wxUniChar::value_type kEuro = 0x20AC;

// Where the escaped bytes go: a string or the code stream.
// PutAscii takes a run of characters below U+0080 that are written as they
// are: most of a text is such runs, and they go out at once.
struct StringOut
{
    std::string& bytes;
    void Put(std::string_view piece) { bytes.append(piece.data(), piece.size()); }
    void Put(char c) { bytes.push_back(c); }
    void PutAscii(const wchar_t* run, size_t length) { bytes.append(run, run + length); }
};

struct StreamOut
{
    CodeStream& out;
    void Put(std::string_view piece) { out.Write(piece.data(), piece.size()); }
    void Put(char c) { out << c; }
    void PutAscii(const wchar_t* run, size_t length) { out.WriteText(run, length); }
};

// Writes each run of characters that plain(c) takes at once, and hands every
// other character to other(c).
template <class Out, class Plain, class Other>
void PutInRuns(Out& out, const wchar_t* chars, size_t length, Plain plain, Other other)
{
    size_t i = 0;
    while (i < length) {
        size_t end = i;
        while (end < length && plain(static_cast<wxUniChar::value_type>(chars[end])))
            ++end;
        if (end > i) {
            out.PutAscii(chars + i, end - i);
            i = end;
        } else {
            other(static_cast<wxUniChar::value_type>(chars[i++]));
        }
    }
}

bool IsControl(wxUniChar::value_type c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

bool IsValidCodePoint(wxUniChar::value_type c)
{
    return c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF);
}

// The character's ISO-8859-15 byte, or false when the encoding lacks it.
bool Latin9Byte(wxUniChar::value_type c, char* byte)
{
    if (c < 0xA0) {
        *byte = static_cast<char>(c);
        return true;
    }
    const wchar_t wide = static_cast<wchar_t>(c);
    bool replaced = false;
    EncodeLatin9(byte, &wide, 1, &replaced);
    return !replaced;
}

bool InLatin9(wxUniChar::value_type c)
{
    char byte;
    return Latin9Byte(c, &byte);
}

// A numeric escape in its printf form ("\\u%04X" ...): rare enough for printf.
template <class Out>
void PutFormatted(Out& out, const char* form, wxUniChar::value_type c)
{
    char text[24];
    const int n = std::snprintf(text, sizeof text, form, static_cast<unsigned>(c));
    out.Put(std::string_view(text, static_cast<size_t>(n)));
}

template <class Out>
void PutUniversalName(Out& out, wxUniChar::value_type c)
{
    PutFormatted(out, c <= 0xFFFF ? "\\u%04X" : "\\U%08X", c);
}

// Writes the escape of one character and returns true, or returns false when
// it is written as is. Line breaks are left to the caller.
template <class Out>
bool PutEscape(Out& out, Language language, wxUniChar::value_type c, bool translatable)
{
    switch (c) {
    case '\\': out.Put("\\\\"); return true;
    case '"': out.Put("\\\""); return true;
    case '\t': out.Put("\\t"); return true;
    case '\r': out.Put("\\r"); return true;
    case '\n': return false;
    case '$':
    case '@':
        if (language != Language::Perl)
            return false;
        out.Put('\\');
        out.Put(static_cast<char>(c));
        return true;
    default: break;
    }
    if (c >= 0x20 && c < 0x7F)
        return false;
    if (!IsValidCodePoint(c)) {
        out.Put('?');
        return true;
    }
    if (IsControl(c)) {
        switch (language) {
        case Language::Cpp:
            if (translatable && c >= 0x80)
                PutUniversalName(out, c);
            else
                PutFormatted(out, "\\%03o", c);
            return true;
        case Language::Python: PutFormatted(out, "\\x%02X", c); return true;
        case Language::Perl: PutFormatted(out, "\\x{%02X}", c); return true;
        case Language::CSharp: PutUniversalName(out, c); return true;
        }
    }
    if (language == Language::CSharp) {
        PutUniversalName(out, c);
        return true;
    }
    if (language == Language::Cpp) {
        if (c == kEuro && !translatable) {
            out.Put("\") __PNX_EURO__ wxT(\"");
            return true;
        }
        if (c < 0xA0)
            return false;
        PutUniversalName(out, c);
        return true;
    }
    // Perl reads the generated file as ISO-8859-1, so the eight characters
    // ISO-8859-15 puts in place of Latin-1 ones need escapes as well.
    if (language == Language::Perl) {
        if (c < 0x100 && InLatin9(c))
            return false;
        PutFormatted(out, "\\x{%X}", c);
        return true;
    }
    if (c < 0x80 || InLatin9(c))
        return false;
    PutUniversalName(out, c);
    return true;
}

// A character written as is: its ISO-8859-15 byte (every such character has one).
template <class Out>
void PutPlain(Out& out, wxUniChar::value_type c)
{
    char byte = '?';
    Latin9Byte(c, &byte);
    out.Put(byte);
}

// What joins two pieces of a multi-line literal: an escaped line break, the
// end of one piece and the start of the next on a new line.
const char* Continuation(Language language, bool translatable, bool pythonUnicode)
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
    return "";
}

bool BeyondAscii(const wxString& text)
{
    for (const wxUniChar c : text)
        if (c.GetValue() >= 0x80)
            return true;
    return false;
}

// Writes the literal without what follows it and returns the two endings.
template <class Out>
LiteralEnds PutLiteral(Out& out, Language language, const wxString& text, const LiteralOptions& options)
{
    if (text.empty()) {
        out.Put(language == Language::Cpp ? "wxT(\"\")" : "\"\"");
        return {", ", ""};
    }

    const bool translatable = options.translatable;
    std::string_view prefix;
    std::string_view quote = "\"";
    std::string_view close = "\"";
    switch (language) {
    case Language::Cpp:
        quote = translatable ? (BeyondAscii(text) ? "_(L\"" : "_(\"") : "wxT(\"";
        close = "\")";
        break;
    case Language::Python:
        prefix = translatable ? "_(" : "";
        quote = options.pythonUnicode ? "u\"" : "\"";
        if (translatable)
            close = "\")";
        break;
    case Language::CSharp:
        quote = translatable ? "_(\"" : "\"";
        if (translatable)
            close = "\")";
        break;
    case Language::Perl:
        quote = translatable ? "gettext(\"" : "\"";
        if (translatable)
            close = "\")";
        break;
    }

    const wchar_t* chars = text.wx_str();
    const size_t length = text.length();
    const bool multiLine = std::wmemchr(chars, L'\n', length) != nullptr;
    const char* continuation = multiLine ? Continuation(language, translatable, options.pythonUnicode) : "";
    if (multiLine)
        out.Put("\n        ");
    out.Put(prefix);
    out.Put(quote);
    // The printable ASCII characters that PutEscape leaves as they are.
    auto plain = [language](wxUniChar::value_type c) {
        return c >= 0x20 && c < 0x7F && c != '\\' && c != '"' &&
               !(language == Language::Perl && (c == '$' || c == '@'));
    };
    PutInRuns(out, chars, length, plain, [&](wxUniChar::value_type c) {
        if (c == '\n')
            out.Put(continuation);
        else if (!PutEscape(out, language, c, translatable))
            PutPlain(out, c);
    });
    out.Put(close);
    if (multiLine)
        return {",\n        ", " "};
    return {", ", ""};
}

// XRC text. The loader (wxXmlResource) reads labels, titles, values and
// tooltips with its text escapes: "_" becomes the mnemonic "&", "__" a "_",
// and \n, \t, \r, \\ become characters (a backslash before anything else
// stays, a backslash at the very end makes the loader read past the text).
// The entries of list controls (<item> elements) are read without them.
// XML itself cannot hold control characters other than tab and line break,
// and turns a raw carriage return into a line break. An attribute value
// escapes its quotes as well.
enum class XrcMode { LoaderEscapes, Verbatim, Attribute };

template <class Out>
void PutXrcEscaped(Out& out, const wxString& text, XrcMode mode)
{
    const bool loader = mode == XrcMode::LoaderEscapes;
    const wchar_t* chars = text.wx_str();
    const size_t length = text.length();
    // The loader drops a text of blanks and line breaks only, but keeps a
    // CDATA section.
    bool whiteOnly = length > 0;
    for (size_t i = 0; i < length && whiteOnly; ++i)
        whiteOnly = chars[i] == ' ' || chars[i] == '\t' || chars[i] == '\n';
    if (whiteOnly)
        out.Put("<![CDATA[");
    // The printable ASCII characters this mode writes as they are.
    const bool attribute = mode == XrcMode::Attribute;
    auto plain = [loader, attribute](wxUniChar::value_type c) {
        if (c < 0x20 || c >= 0x7F)
            return false;
        switch (c) {
        case '&':
        case '<':
        case '>': return false;
        case '"': return !attribute;
        case '_':
        case '\\': return !loader;
        default: return true;
        }
    };
    PutInRuns(out, chars, length, plain, [&](wxUniChar::value_type c) {
        switch (c) {
        case '&': out.Put("&amp;"); return;
        case '<': out.Put("&lt;"); return;
        case '>': out.Put("&gt;"); return;
        case '"': out.Put(mode == XrcMode::Attribute ? "&quot;" : "\""); return;
        case '\t':
        case '\n': out.Put(static_cast<char>(c)); return;
        case '\r': out.Put(loader ? "\\r" : "&#13;"); return;
        case '_': out.Put(loader ? "__" : "_"); return;
        case '\\': out.Put(loader ? "\\\\" : "\\"); return;
        default: break;
        }
        if (!IsValidCodePoint(c) || c < 0x20)
            out.Put('?');  // XML 1.0 has no form for these
        else if (c >= 0x7F && (c <= 0x9F || !InLatin9(c)))
            PutFormatted(out, "&#x%X;", c);
        else
            PutPlain(out, c);
    });
    if (whiteOnly)
        out.Put("]]>");
}

}  // namespace

LiteralEnds WriteStringLiteral(CodeStream& out, CodeLanguage language, const wxString& text,
                               const LiteralOptions& options)
{
    StreamOut to{out};
    return PutLiteral(to, language, text, options);
}

void WriteStringLiteral(CodeStream& out, CodeLanguage language, const wxString& text, const LiteralOptions& options,
                        bool separator)
{
    const LiteralEnds ends = WriteStringLiteral(out, language, text, options);
    out << (separator ? ends.more : ends.last);
}

void AppendStringLiteral(std::string& bytes, CodeLanguage language, const wxString& text,
                         const LiteralOptions& options, bool separator)
{
    StringOut to{bytes};
    const LiteralEnds ends = PutLiteral(to, language, text, options);
    bytes += separator ? ends.more : ends.last;
}

wxString StringLiteral(CodeLanguage language, const wxString& text, const LiteralOptions& options, bool separator)
{
    std::string bytes;
    AppendStringLiteral(bytes, language, text, options, separator);
    return FromLatin9(bytes);
}

void WriteXrcText(CodeStream& out, const wxString& text)
{
    // "&" stays the mnemonic marker, escaped for XML: a bare "&" is not
    // well-formed.
    StreamOut to{out};
    PutXrcEscaped(to, text, XrcMode::LoaderEscapes);
}

void WriteXrcEntryText(CodeStream& out, const wxString& text)
{
    StreamOut to{out};
    PutXrcEscaped(to, text, XrcMode::Verbatim);
}

void WriteXrcAttributeText(CodeStream& out, const wxString& text)
{
    StreamOut to{out};
    PutXrcEscaped(to, text, XrcMode::Attribute);
}

namespace {

wxString XrcEscapedText(const wxString& text, XrcMode mode)
{
    std::string bytes;
    StringOut to{bytes};
    PutXrcEscaped(to, text, mode);
    return FromLatin9(bytes);
}

}  // namespace

wxString XrcText(const wxString& text)
{
    return XrcEscapedText(text, XrcMode::LoaderEscapes);
}

wxString XrcEntryText(const wxString& text)
{
    return XrcEscapedText(text, XrcMode::Verbatim);
}

wxString XrcAttributeText(const wxString& text)
{
    return XrcEscapedText(text, XrcMode::Attribute);
}
