#include "model/ResourceItem.h"
#include "codegen/CodeContext.h"
#include "codegen/StringLiterals.h"
#include "model/ByteSink.h"

#include <gtest/gtest.h>

namespace {

enum Lang { Cpp, Py, Cs, Pl };

// Options of one case: translatable output, Python unicode prefix, the
// item's no-translate flag, separator.
enum Option { None = 0, Tr = 1, Uni = 2, NoTr = 4, Sep = 8 };

struct LiteralCase
{
    Lang lang;
    int options;
    const wchar_t* text;
    const wchar_t* expected;
};

const CodeLanguage kLanguages[] = {CodeLanguage::Cpp, CodeLanguage::Python, CodeLanguage::CSharp,
                                    CodeLanguage::Perl};

// The literal as an item writer gets it from its context.
wxString LiteralOf(const LiteralCase& c)
{
    ResourceItem item(nullptr);
    item.SetNoTranslate((c.options & NoTr) != 0);
    CodeOptions options;
    options.translatable = (c.options & Tr) != 0;
    options.pythonUnicode = (c.options & Uni) != 0;
    StringSink sink;
    CodeStream out(sink, 1);
    DeclaredNames declared;
    CodeContext ctx(kLanguages[c.lang], CodePart::Code, out, declared, options);
    return ctx.Literal(&item, wxString(c.text), (c.options & Sep) != 0);
}

wxString CppStringLiteral(const wxString& text)
{
    return StringLiteral(CodeLanguage::Cpp, text, LiteralOptions(), false);
}

const LiteralCase kLiteralCases[] = {
    // Empty text: never translatable, prefixed or split.
    {Cpp, Tr, L"", L"wxT(\"\")"},
    {Cpp, Sep, L"", L"wxT(\"\"), "},
    {Py, Tr | Uni | Sep, L"", L"\"\", "},
    {Py, Tr | Uni, L"", L"\"\""},
    {Cs, Tr | Sep, L"", L"\"\", "},
    {Pl, Tr, L"", L"\"\""},

    // Single line, each form.
    {Cpp, None, L"OK", L"wxT(\"OK\")"},
    {Cpp, Tr | Sep, L"OK", L"_(\"OK\"), "},
    {Py, None, L"OK", L"\"OK\""},
    {Py, Uni, L"OK", L"u\"OK\""},
    {Py, Tr | Uni, L"OK", L"_(u\"OK\")"},
    {Cs, Tr, L"OK", L"_(\"OK\")"},
    {Pl, Tr | Sep, L"OK", L"gettext(\"OK\"), "},

    // The item's no-translate flag wins over translatable output.
    {Cpp, Tr | NoTr, L"OK", L"wxT(\"OK\")"},
    {Py, Tr | NoTr | Uni, L"OK", L"u\"OK\""},
    {Cs, Tr | NoTr, L"OK", L"\"OK\""},
    {Pl, Tr | NoTr, L"OK", L"\"OK\""},
    {Pl, NoTr, L"OK", L"\"OK\""},

    // Backslash, quote, tab: the backslash is doubled before the quote is escaped.
    {Cpp, None, L"a\\\"b", L"wxT(\"a\\\\\\\"b\")"},
    {Py, None, L"a\\\"b\tc", L"\"a\\\\\\\"b\\tc\""},
    {Cs, None, L"a\\\"b\tc", L"\"a\\\\\\\"b\\tc\""},
    {Pl, None, L"a\\\"b\tc", L"\"a\\\\\\\"b\\tc\""},

    // Euro sign: a plain C++ literal leaves it to the macro, a translatable
    // one escapes it. A translatable C++ literal with characters beyond
    // ASCII is wide (only its first piece carries the L), so that no locale
    // stands between it and the translation lookup.
    {Cpp, None, L"10 \u20AC net", L"wxT(\"10 \") __PNX_EURO__ wxT(\" net\")"},
    {Cpp, Tr, L"10 \u20AC net", L"_(L\"10 \\u20AC net\")"},
    {Cpp, Tr, L"a\n\u00E9", L"\n        _(L\"a\\n\"\n          \"\\u00E9\") "},
    {Cpp, Tr | NoTr, L"\u00E9", L"wxT(\"\\u00E9\")"},
    {Py, None, L"10 \u20AC", L"\"10 \u20AC\""},

    // Multi-line: one piece per line, a blank or the separator after it.
    {Cpp, None, L"a\nb", L"\n        wxT(\"a\\n\")\n        wxT(\"b\") "},
    {Cpp, Sep, L"a\nb", L"\n        wxT(\"a\\n\")\n        wxT(\"b\"),\n        "},
    {Cpp, Tr, L"a\nb", L"\n        _(\"a\\n\"\n          \"b\") "},
    {Cpp, None, L"a\n", L"\n        wxT(\"a\\n\")\n        wxT(\"\") "},
    {Cpp, None, L"a\u20AC\nb", L"\n        wxT(\"a\") __PNX_EURO__ wxT(\"\\n\")\n        wxT(\"b\") "},
    {Py, None, L"a\nb", L"\n        \"a\\n\"\n        \"b\" "},
    {Py, Uni | Sep, L"a\nb", L"\n        u\"a\\n\"\n        u\"b\",\n        "},
    {Py, Tr | Uni, L"a\nb", L"\n        _(u\"a\\n\"\n          \"b\") "},
    {Cs, None, L"a\nb", L"\n        \"a\\n\" +\n        \"b\" "},
    {Cs, Tr | Sep, L"a\nb", L"\n        _(\"a\\n\" +\n          \"b\"),\n        "},
    {Pl, None, L"a\n", L"\n        \"a\\n\" .\n        \"\" "},
    {Pl, Tr, L"a\nb", L"\n        gettext(\"a\\n\" .\n                \"b\") "},

    // Perl interpolation characters.
    {Pl, None, L"$x @y", L"\"\\$x \\@y\""},
    {Pl, Tr, L"a$b", L"gettext(\"a\\$b\")"},
    {Cpp, None, L"$x @y", L"wxT(\"$x @y\")"},
    {Py, None, L"$x @y", L"\"$x @y\""},

    // Carriage return and other control characters.
    {Cpp, None, L"a\r\nb", L"\n        wxT(\"a\\r\\n\")\n        wxT(\"b\") "},
    {Py, None, L"a\rb", L"\"a\\rb\""},
    {Cs, None, L"a\rb", L"\"a\\rb\""},
    {Pl, None, L"a\rb", L"\"a\\rb\""},
    {Cpp, None, L"a\x01" L"7\x1B\x7F", L"wxT(\"a\\0017\\033\\177\")"},
    {Cpp, None, L"\x85" L"1", L"wxT(\"\\2051\")"},
    {Cpp, Tr, L"\x01\x85", L"_(L\"\\001\\u0085\")"},
    {Cpp, Tr, L"\x01\x1B", L"_(\"\\001\\033\")"},
    {Py, None, L"\x01\x1B\x7F\x85", L"\"\\x01\\x1B\\x7F\\x85\""},
    {Pl, None, L"\x01\x1B\x7F\x85", L"\"\\x{01}\\x{1B}\\x{7F}\\x{85}\""},
    {Cs, None, L"\x01\x1B\x7F\x85", L"\"\\u0001\\u001B\\u007F\\u0085\""},

    // C++ escapes everything from 0xA0 up (the file is ISO-8859-15, g++
    // reads UTF-8); Python and Perl only what the file cannot hold.
    {Cpp, None, L"Caf\u00E9 \u00A0\u0160", L"wxT(\"Caf\\u00E9 \\u00A0\\u0160\")"},
    {Cpp, Tr, L"Caf\u00E9", L"_(L\"Caf\\u00E9\")"},
    {Cpp, None, L"\u0142\U0001F600", L"wxT(\"\\u0142\\U0001F600\")"},
    {Py, None, L"Caf\u00E9 \u0160", L"\"Caf\u00E9 \u0160\""},
    {Py, Uni, L"\u0142\u00A4\U0001F600", L"u\"\\u0142\\u00A4\\U0001F600\""},
    {Pl, None, L"\u00E9\u0142\U0001F600", L"\"\u00E9\\x{142}\\x{1F600}\""},
    // Perl reads the file as ISO-8859-1: the euro sign and the other
    // characters ISO-8859-15 adds are escaped.
    {Pl, None, L"10 \u20AC \u0160\u0178\u00FF", L"\"10 \\x{20AC} \\x{160}\\x{178}\u00FF\""},
    {Pl, Tr, L"\u20AC", L"gettext(\"\\x{20AC}\")"},
    // The C# compiler reads UTF-8: every character beyond ASCII is escaped,
    // those the file could hold as a byte as well.
    {Cs, None, L"\u00E9\u0142", L"\"\\u00E9\\u0142\""},
    {Cs, None, L"\u00FC 10 \u20AC \u0160 \u00A0", L"\"\\u00FC 10 \\u20AC \\u0160 \\u00A0\""},
    {Cs, Tr, L"\u65E5\u672C\U0001F600", L"_(\"\\u65E5\\u672C\\U0001F600\")"},
};

}  // namespace

TEST(StringLiterals, GoldenTable)
{
    for (const LiteralCase& c : kLiteralCases)
        EXPECT_EQ(LiteralOf(c), wxString(c.expected))
            << "language " << c.lang << ", options " << c.options << ", text \"" << wxString(c.text) << "\"";
}

TEST(StringLiterals, NulCharacter)
{
    wxString text("a");
    text.Append(wxUniChar(0));
    text.Append("1");
    EXPECT_EQ(CppStringLiteral(text), "wxT(\"a\\0001\")");
    EXPECT_EQ(StringLiteral(CodeLanguage::Python, text, LiteralOptions(), false), "\"a\\x001\"");
}

TEST(StringLiterals, NullItemIsTranslatable)
{
    StringSink sink;
    CodeStream out(sink, 1);
    DeclaredNames declared;
    CodeOptions options;
    options.translatable = true;
    CodeContext ctx(CodeLanguage::Cpp, CodePart::Code, out, declared, options);
    EXPECT_EQ(ctx.Literal(nullptr, "x", false), "_(\"x\")");
}

TEST(StringLiterals, XrcText)
{
    struct Case { const wchar_t* text; bool escapeAmpersand; const wchar_t* label; const wchar_t* entry; } cases[] = {
        {L"", true, L"", L""},
        {L"plain text", true, L"plain text", L"plain text"},
        // "&" is escaped also with the flag clear (tooltips): XML needs it.
        {L"a & b", false, L"a &amp; b", L"a &amp; b"},
        {L"a<b>c", false, L"a&lt;b&gt;c", L"a&lt;b&gt;c"},
        {L"&File_Name \\ x", true, L"&amp;File__Name \\\\ x", L"&amp;File_Name \\ x"},
        {L"end\\", true, L"end\\\\", L"end\\"},
        {L"\\n is no line break", true, L"\\\\n is no line break", L"\\n is no line break"},
        {L"\"quotes' stay", true, L"\"quotes' stay", L"\"quotes' stay"},
        {L"two\nlines\ttab", true, L"two\nlines\ttab", L"two\nlines\ttab"},
        {L"cr\r\n", true, L"cr\\r\n", L"cr&#13;\n"},
        {L"  ", true, L"<![CDATA[  ]]>", L"<![CDATA[  ]]>"},
        {L"\n", true, L"<![CDATA[\n]]>", L"<![CDATA[\n]]>"},
        {L"bell\x07 nul", true, L"bell? nul", L"bell? nul"},
        {L"c1\x85 del\x7F", true, L"c1&#x85; del&#x7F;", L"c1&#x85; del&#x7F;"},
        {L"\u00E9\u20AC\u0160", true, L"\u00E9\u20AC\u0160", L"\u00E9\u20AC\u0160"},
        {L"\u0142\u00A4", true, L"&#x142;&#xA4;", L"&#x142;&#xA4;"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(XrcText(c.text), wxString(c.label)) << wxString(c.text);
        EXPECT_EQ(XrcEntryText(c.text), wxString(c.entry)) << wxString(c.text);
    }
}
