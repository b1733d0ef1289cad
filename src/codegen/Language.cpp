/*
 * Holds the syntax that differs between C++, Python, C# and Perl output, and turns names, numbers
 * and templates into text for one of them. Tokens gives a language's row of the table,
 * LanguageTexts and ClassNames pick its form of a text or class name, and the template functions
 * replace "{field}" places with values. Identifiers and item variables have two functions each,
 * one writing to a CodeStream and one returning a wxString, which must agree in their text. A null
 * entry means the language has no form of its own, and the reader of the entry has to handle it.
 */
#include "codegen/Language.h"

#include "model/Identifiers.h"
#include "model/SafePath.h"

#include <cstring>
#include <iterator>

namespace {

// The rows are positional in two ways: Tokens indexes them by the value of CodeLanguage, and the
// strings in a row follow the member order of LanguageTokens. A new member needs its place filled
// in all four rows.
constexpr LanguageTokens kTokens[] = {
    // C++
    {"    ", "item", "->", ";\n", "parent", "{class} *{var} = new {class}( ",
     "wxDefaultPosition", "wxDefaultSize", "wxSize(", ")",
     "const int {name} = {value};\n", nullptr, "wx", "",
     "\n", "    {name} = {var};\n", "Add( {width}, {height}, ", "wx"},
    // Python
    {"    ", "item", ".", "\n", "parent", "{var} = {class}( ",
     "wx.DefaultPosition", "wx.DefaultSize", "[", "]",
     "{name} = {value}\n", "wx.", "wx.", "",
     "    \n", "    parent.{name} = {var}\n", "Add( [ {width}, {height} ] , ", "wx."},
    // C#: the output ignores a sizer's variable.
    {"        ", "item", ".", ";\n", "parent", "{class} {var} = new {class}( ",
     "Window.wxDefaultPosition", "Window.wxDefaultSize", "new Size(", ")",
     "    public const int {name} = {value};\n", nullptr, "wx", "",
     "    \n", nullptr, "Add( {width}, {height}, ", "Orientation.wx"},
    // Perl: the parent window is the function's first argument.
    {"    ", "$item", "->", ";\n", "$_[0]", "my( {var} ) = {class}->new( ",
     "wxDefaultPosition", "wxDefaultSize", "[", "]",
     "use vars qw(${name}); ${name} = {value};\n", nullptr, "wx", "$main::",
     "    \n", "    $_[0]->{{name}} = {var};\n", "AddSpace( {width}, {height}, ", "wx"},
};

// Catches a missing row only; rows in the wrong order still compile and give one language
// another's syntax.
static_assert(std::size(kTokens) == kCodeLanguageCount, "one token row per language");

}  // namespace

const LanguageTokens& Tokens(CodeLanguage language)
{
    return kTokens[static_cast<int>(language)];
}

// May return null where a text has no form for the language, as FontCall's has none for Perl, so
// callers test the result before filling it.
const char* LanguageTexts::For(CodeLanguage language) const
{
    switch (language) {
    case CodeLanguage::Cpp: return cpp;
    case CodeLanguage::Python: return python;
    case CodeLanguage::CSharp: return csharp;
    case CodeLanguage::Perl: return perl;
    }
    return cpp;
}

ClassNames::ClassNames(const char* cppName) : cpp(cppName) {}

// A null for python, csharp or perl makes In() derive that name from cpp, which itself must not be
// null.
ClassNames::ClassNames(const char* cpp_, const char* python_, const char* csharp_, const char* perl_)
    : cpp(cpp_), python(python_), csharp(csharp_), perl(perl_)
{
}

// Derives a class name unless the language has its own: "wxButton" stays so in C++ and becomes
// "wx." with "Button" in Python, "Button" in C# and "Wx::" with "Button" in Perl. A name given for
// a language is used whole, with an empty prefix, so it must carry its own module or package.
ClassName ClassNames::In(CodeLanguage language) const
{
    const char* bare = std::strncmp(cpp, "wx", 2) == 0 ? cpp + 2 : cpp;
    switch (language) {
    case CodeLanguage::Cpp: return {{}, cpp};
    case CodeLanguage::Python: return python ? ClassName{{}, python} : ClassName{"wx.", bare};
    case CodeLanguage::CSharp: return {{}, csharp ? csharp : bare};
    case CodeLanguage::Perl: return perl ? ClassName{{}, perl} : ClassName{"Wx::", bare};
    }
    return {{}, cpp};
}

std::string ClassNames::For(CodeLanguage language) const
{
    const ClassName name = In(language);
    std::string text(name.prefix);
    text += name.name;
    return text;
}

// Widens byte by byte, without the locale. Up to 128 characters go through the stack buffer;
// longer text takes the heap string.
wxString AsciiText(const char* text, size_t length)
{
    wchar_t small[128];
    std::wstring large;
    wchar_t* wide = small;
    if (length > sizeof small / sizeof small[0]) {
        large.resize(length);
        wide = &large[0];
    }
    // The cast through unsigned char keeps a byte above 127 from being sign-extended where char is
    // signed.
    for (size_t i = 0; i < length; ++i)
        wide[i] = static_cast<wchar_t>(static_cast<unsigned char>(text[i]));
    return wxString(wide, length);
}

// Fills the buffer from its end, since the digits come out lowest first. 24 places hold the
// longest 64-bit value, 19 digits and a sign.
wxString NumberText(long value)
{
    wchar_t digits[24];
    wchar_t* end = digits + sizeof digits / sizeof digits[0];
    wchar_t* p = end;
    // Through the unsigned value, so that the smallest long has digits too.
    unsigned long magnitude = value < 0 ? 0UL - static_cast<unsigned long>(value) : static_cast<unsigned long>(value);
    // Runs at least once, so that 0 gives "0" and not an empty text.
    do {
        *--p = static_cast<wchar_t>(L'0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0)
        *--p = L'-';
    return wxString(p, static_cast<size_t>(end - p));
}

wxString FillCodeTemplate(const char* text, std::initializer_list<CodeField> fields)
{
    // Templates are ASCII: they are read as bytes, so no run of them goes
    // through the locale's conversion.
    wxString result;
    const char* run = text;
    const char* p = text;
    // Appends the literal text from run up to end; run must be moved past a field afterwards, or
    // its braces would be copied too.
    auto flush = [&](const char* end) {
        if (end > run)
            result.append(AsciiText(run, static_cast<size_t>(end - run)));
    };
    while (*p) {
        if (*p == '{') {
            const char* close = std::strchr(p + 1, '}');
            const CodeField* field = nullptr;
            if (close) {
                const size_t length = static_cast<size_t>(close - p - 1);
                for (const CodeField& candidate : fields)
                    if (std::strlen(candidate.name) == length && std::strncmp(candidate.name, p + 1, length) == 0)
                        field = &candidate;
            }
            // A brace that opens no known field is literal text, and the scan goes on one
            // character later. In "{{name}}" the first brace yields "{name", which matches
            // nothing; the second yields "name", so the result is the value inside one pair of
            // braces, as Perl's hash keys need.
            if (field) {
                flush(p);
                result += field->value;
                p = close + 1;
                run = p;
                continue;
            }
        }
        ++p;
    }
    flush(p);
    return result;
}

// Hands each name to the overload that takes a callback; false tells it that the name is not among
// the fields.
void WriteCodeTemplate(CodeStream& out, const char* text, std::initializer_list<CodeField> fields)
{
    WriteCodeTemplate(out, text, [&](std::string_view name, CodeStream& o) {
        for (const CodeField& field : fields) {
            if (name == field.name) {
                o << field.value;
                return true;
            }
        }
        return false;
    });
}

// Number 7 gives "item7", or "$item7" in Perl, where the sigil is part of the token.
wxString ItemVariable(CodeLanguage language, int number)
{
    const std::string_view variable = Tokens(language).variable;
    wxString text = AsciiText(variable.data(), variable.size());
    text << NumberText(number);
    return text;
}

void WriteItemVariable(CodeStream& out, CodeLanguage language, int number)
{
    out << Tokens(language).variable << number;
}

namespace {

// The stock identifier a name stands for, or null for the user's own name.
const StockIdentifier* StockIdOfName(const wxString& name)
{
    // The length test guards the two index reads, and the prefix test spares the lookup for names
    // that cannot match.
    return name.length() >= 2 && name[0] == 'w' && name[1] == 'x' ? FindStockIdentifier(name) : nullptr;
}

// Whether the language's binding has a name for the stock identifier; where
// it has none, its value is the only way to write it.
bool StockNamedInLanguage(const StockIdentifier& stock, CodeLanguage language)
{
    switch (language) {
    case CodeLanguage::Python: return stock.InPython();
    case CodeLanguage::Perl: return stock.InPerl();
    default: return true;
    }
}

}  // namespace

// Writes "-1" for an empty name, the user's own name behind the language's prefix ("$main::" in
// Perl), and a stock name as the binding spells it. In Python wxID_OK becomes "wx.ID_OK"; a stock
// name the binding lacks becomes its number. csharpStock is put before stock names in C# only.
void WriteIdentifier(CodeStream& out, CodeLanguage language, const wxString& name, const char* csharpStock)
{
    if (name.empty()) {
        out << "-1";
        return;
    }
    const LanguageTokens& t = Tokens(language);
    const StockIdentifier* stock = StockIdOfName(name);
    if (!stock) {
        out << t.customIdPrefix << name;
        return;
    }
    if (!StockNamedInLanguage(*stock, language))
        out << stock->value;
    else if (language == CodeLanguage::CSharp)
        out << csharpStock << name;
    else if (t.stockIdPrefix) {
        out << t.stockIdPrefix;
        out.WriteText(name.wx_str() + 2, name.length() - 2);
    } else
        out << name;
}

// Takes the same cases in the same order as WriteIdentifier; a change to one belongs in the other.
wxString IdentifierText(CodeLanguage language, const wxString& name, const char* csharpStock)
{
    if (name.empty())
        return "-1";
    const LanguageTokens& t = Tokens(language);
    const StockIdentifier* stock = StockIdOfName(name);
    if (!stock)
        return AsciiText(t.customIdPrefix.data(), t.customIdPrefix.size()) + name;
    if (!StockNamedInLanguage(*stock, language))
        return NumberText(stock->value);
    if (language == CodeLanguage::CSharp)
        return csharpStock + name;
    return t.stockIdPrefix ? t.stockIdPrefix + name.Mid(2) : name;
}

// Replaces each "wx" in the text, not just a leading one.
wxString PythonName(const wxString& name)
{
    wxString text = name;
    text.Replace("wx", "wx.");
    return text;
}

// Prefixes the names in a "|" list and keeps blanks and other pieces as typed: "wxTE_LEFT | 4"
// becomes "wx.TE_LEFT | 4" in Python. C# keeps the "wx" and puts csharpPrefix before it.
wxString ExtraStyleText(CodeLanguage language, const wxString& text, const wxString& csharpPrefix)
{
    if (language == CodeLanguage::Cpp || language == CodeLanguage::Perl)
        return text;
    wxString result;
    size_t start = 0;
    // The "<=" gives a text ending in "|" a last, empty piece; an empty text makes one pass and
    // stays empty.
    while (start <= text.length()) {
        size_t end = text.find('|', start);
        if (end == wxString::npos)
            end = text.length();
        const wxString piece = text.substr(start, end - start);
        // The name without the blanks around it, which stay as typed.
        size_t first = 0;
        while (first < piece.length() && (piece[first] == ' ' || piece[first] == '\t'))
            ++first;
        size_t last = piece.length();
        while (last > first && (piece[last - 1] == ' ' || piece[last - 1] == '\t'))
            --last;
        const wxString name = piece.substr(first, last - first);
        if (name.length() > 2 && name.StartsWith("wx") && IsPlainIdentifier(name)) {
            result << piece.substr(0, first);
            result << (language == CodeLanguage::Python ? "wx." + name.Mid(2) : csharpPrefix + name);
            result << piece.substr(last);
        } else {
            result << piece;
        }
        if (end < text.length())
            result << "|";
        start = end + 1;
    }
    return result;
}

// Returns an empty string for Perl, which has no form here. Size 12, wxSWISS and wxBOLD give
// "SetFont( wx.Font( 12, wx.SWISS, wx.NORMAL, wx.BOLD ) )" in Python.
wxString FontCall(CodeLanguage language, int size, const wxString& family, const wxString& styleName)
{
    static const LanguageTexts kSetFont = {
        "SetFont( wxFont( {size}, {family}, {slant}, {weight} ) )",
        "SetFont( wx.Font( {size}, {family}, {slant}, {weight} ) )",
        "Font = new wx.Font( {size}, wx.FontFamily.{family}, wx.FontStyle.{slant}, wx.FontWeight.{weight} )",
        nullptr};
    const char* form = kSetFont.For(language);
    if (!form)
        return wxString();
    // Slant and weight come from one name; any other name is normal.
    wxString slant = styleName == "wxITALIC" ? "wxITALIC" : "wxNORMAL";
    wxString weight = styleName == "wxBOLD" ? "wxBOLD" : "wxNORMAL";
    wxString familyText = family;
    if (language == CodeLanguage::Python) {
        familyText = PythonName(familyText);
        slant = PythonName(slant);
        weight = PythonName(weight);
    }
    return FillCodeTemplate(form, {{"size", NumberText(size)},
                                   {"family", familyText},
                                   {"slant", slant},
                                   {"weight", weight}});
}

wxString Blanks(int count)
{
    // A negative count must become 0 before the cast, or it would turn into a huge size_t.
    return wxString(' ', count > 0 ? static_cast<size_t>(count) : 0);
}
