// Which lines of a user's file the search for marker comments reads as
// comments.
#include "reading/MarkerLines.h"
#include "reading/text/BraceLines.h"
#include "reading/python/PythonPlaces.h"
#include "structure_test_lines.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The lines whose marker search finds "PNX: classes", as their indexes.
std::string MarkerLinesOf(CodeLanguage language, const char* text)
{
    const SourceLines lines = MarkerSearchLines(language, TextLines(text));
    std::string found;
    for (size_t i = 0; i < lines.size(); ++i) {
        wxString rest;
        if (MarkerRest(lines[i], Marker::Classes, &rest))
            found += (found.empty() ? "" : " ") + std::to_string(i);
    }
    return found;
}

// A marker is a comment: text the language reads as a string or as
// documentation holds none, whatever it spells.
TEST(MarkerSearchLines, AMarkerStandsOnlyInAComment)
{
    struct Case
    {
        CodeLanguage language;
        const char* text;
        const char* lines;
    };
    const CodeLanguage py = CodeLanguage::Python;
    const CodeLanguage pl = CodeLanguage::Perl;
    const CodeLanguage cpp = CodeLanguage::Cpp;
    const CodeLanguage cs = CodeLanguage::CSharp;
    const Case cases[] = {
        {py, "# PNX: classes\n    # PNX: classes\nx = 1  # PNX: classes", "0 1 2"},
        {py, "\"\"\"Docs:\n# PNX: classes\n\"\"\"\n# PNX: classes", "3"},
        {py, "OLD = '''\n    # PNX: classes\n'''", ""},
        {py, "NOTE = '# PNX: classes'\nNOTE = \"PNX: classes\"  # PNX: classes", "1"},
        {py, "CALL = f('a\\\n# PNX: classes')\n# PNX: classes", "2"},
        {pl, "=head1 ADDING CLASSES\n\n    # PNX: classes\n\n=cut\n\n# PNX: classes", "6"},
        {pl, "my $help = <<EOT;\n# PNX: classes\nEOT\n# PNX: classes", "3"},
        {pl, "my $out = <<`CMD`;\n# PNX: classes\necho\nCMD\n# PNX: classes", "4"},
        {pl, "my $note = q{\n# PNX: classes\n};\nmy $x = 1;  # PNX: classes", "3"},
        {pl, "1;\n__END__\n# PNX: classes", ""},
        // C++: raw strings (a help text), strings, characters.
        {cpp, "// PNX: classes\n    // PNX: classes\nint x = 1;  // PNX: classes", "0 1 2"},
        {cpp, "const char *help = R\"cpp(Add a class:\n// PNX: classes\n)cpp\";\n// PNX: classes", "3"},
        {cpp, "auto a = u8R\"(// PNX: classes)\"; // PNX: classes\nauto b = LR\"x(\n// PNX: classes)x\";", "0"},
        {cpp, "Say(\"// PNX: classes \\\" // PNX: classes\");\nchar c = '\"'; // PNX: classes", "1"},
        {cpp, "const char *note = \"a \\\n// PNX: classes\";\n// PNX: classes", "2"},
        // C++: block comments, and groups no compiler reads.
        {cpp, "/* Old:\n// PNX: classes\n*/\n/* PNX: classes */ // PNX: classes", "3"},
        {cpp, "#if 0\n// PNX: classes\n#endif\n// PNX: classes", "3"},
        {cpp, "#if (false) // old table\n#ifdef X\n// PNX: classes\n#endif\n#else\n// PNX: classes\n#endif", "5"},
        {cpp, "#if 1\n// PNX: classes\n#elif defined(X)\n// PNX: classes\n#else\n// PNX: classes\n#endif", "1"},
        {cpp, "#ifdef OLD\n// PNX: classes\n#elif 0\n// PNX: classes\n#endif", "1"},
        {cpp, "#if 0\n/*\n#endif\n*/\n// PNX: classes\n#endif\n// PNX: classes", "6"},
        {cpp, "#if 0\nWhat's this?\n#endif\n// PNX: classes", "3"},
        // A C header's branches for C only, which C++ never reads: as the
        // C++ reader reads them.
        {cpp, "#ifndef __cplusplus\n// PNX: classes\n#else\n// PNX: classes\n#endif", "3"},
        {cpp, "#ifdef __cplusplus\n// PNX: classes\n#else\n// PNX: classes\n#endif", "1"},
        // C#: verbatim, interpolated and raw strings.
        {cs, "// PNX: classes\nvar x = 1;  // PNX: classes", "0 1"},
        {cs, "var help = @\"Add a class:\n    // PNX: classes\n\"\"done\"\"\";\n// PNX: classes", "3"},
        {cs, "var help = $@\"{name}:\n// PNX: classes\n\";\nvar more = @$\"{name}\n// PNX: classes\";", ""},
        {cs, "var help = \"\"\"\n    // PNX: classes\n    \"\"\";\n// PNX: classes", "3"},
        {cs, "var help = $\"\"\"{\"x\"} // PNX: classes\"\"\"; // PNX: classes", "0"},
        // C#: block comments, and groups no compiler reads (and whose
        // text it doesn't read as tokens).
        {cs, "/*\n// PNX: classes\n*/\n// PNX: classes", "3"},
        {cs, "#if false\n// PNX: classes\n#endif\n// PNX: classes", "3"},
        {cs, "#if false\nvar s = @\"\n// PNX: classes\n#endif\n// PNX: classes", "4"},
        {cs, "#if DEBUG\n// PNX: classes\n#else\n// PNX: classes\n#endif", "1 3"},
        {cs, "#if false\n// PNX: classes\n#else // PNX: classes\n#endif // PNX: classes", "2 3"},
        {cs, "#if false\n#if DEBUG // PNX: classes\n#endif // PNX: classes\n#endif", ""},
        {cs, "#region Joe's\n// PNX: classes\n#endregion // PNX: classes", "1 2"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MarkerLinesOf(c.language, c.text), c.lines) << c.text;
}

// The lines keep their indexes and lengths: the masked bytes stand where
// the text was, the code and the comment as written.
TEST(MarkerSearchLines, MaskedBytesStandWhereTheTextWas)
{
    const SourceLines lines = MarkerSearchLines(CodeLanguage::Cpp, TextLines("f(\"a b\"); /* c */ // d\n#if 0\nx y\n#endif"));
    const char m = kMaskedMarkerByte;
    const SourceLines expected = {wxString("f(") + m + m + ' ' + m + m + "); " + m + m + ' ' + m + ' ' + m + m + " // d",
                                  "#if 0", wxString(m) + ' ' + m, "#endif"};
    EXPECT_EQ(lines, expected);
}

// Perl: the readings made from one scan of the file (the marker search's
// lines, the code lines, the texts open past a line's end) are those that
// scan the file each for itself.
TEST(MarkerSearchLines, OnePerlScanReadsAsEachScanOfItsOwn)
{
    const char* const texts[] = {
        "my $s = \"# PNX: classes\";  # PNX: classes\nprint $s;",
        "my $t = <<EOT;\n# PNX: classes\nEOT\n# PNX: classes",
        "=pod\n\n# PNX: classes\n\n=cut\n\nsub f { return q{a\n# PNX: classes\n}; }",
        "my @w = qw(a\nb # PNX: classes\n);\ns{x}{y # PNX: classes}g;",
        "my $\xC3\xA9 = '\xC3\xBC # PNX: classes';  # \xC3\xA4 PNX: classes",
        "my $open = \"never ends\n# PNX: classes",
        "1;\n__END__\n# PNX: classes",
    };
    for (const char* text : texts) {
        const SourceLines lines = TextLines(text);
        const BraceScan scan = ScanPerlLines(lines);
        const SourceLines masked = MarkerSearchLines(CodeLanguage::Perl, lines);
        EXPECT_EQ(PerlMarkerSearchLines(lines, scan), masked) << text;
        // The fixture masks something: the two are compared on a real reading.
        EXPECT_NE(masked, lines) << text;
        EXPECT_EQ(BraceCodeLines(lines, scan), BraceCodeLines(CodeLanguage::Perl, lines)) << text;
        const BraceOpenTexts open = BracePerlOpenTexts(lines);
        EXPECT_EQ(scan.texts.quoteStart, open.quoteStart) << text;
        EXPECT_EQ(scan.texts.openAtEnd, open.openAtEnd) << text;
    }
}

// Python: the lines the search reads, made from the lines as placed (one
// pass of the tokenizer for every question of a merge), are those its own
// pass gives.
TEST(MarkerSearchLines, PythonsPlacedLinesReadAsTheSearchsOwnPass)
{
    const char* const texts[] = {
        "s = \"# PNX: classes\"  # PNX: classes\nx = 1",
        "def f():\n    \"\"\"Doc\n    # PNX: classes\n    \"\"\"\n    return (1,\n            2)  # PNX: classes",
        "t = '''a\\\n# PNX: classes'''\ny = \\\n    2",
        "\xEF\xBB\xBFs = 'x'  # PNX: classes\n# PNX: classes",
        "n = '\xC3\xBC # PNX: classes'  # \xC3\xA4 PNX: classes",
        "open = '''never ends\n# PNX: classes",
    };
    for (const char* text : texts) {
        const SourceLines lines = TextLines(text);
        const SourceLines masked = MarkerSearchLines(CodeLanguage::Python, lines);
        EXPECT_EQ(PythonMarkerSearchLines(lines, PlacePythonLines(lines)), masked) << text;
        // The fixture masks something: the two are compared on a real reading.
        EXPECT_NE(masked, lines) << text;
    }
}

}  // namespace
