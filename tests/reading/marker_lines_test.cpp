// Which lines of a user's file the search for marker comments reads as
// comments.
#include "reading/MarkerLines.h"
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
    const Case cases[] = {
        {py, "# PNX: classes\n    # PNX: classes\nx = 1  # PNX: classes", "0 1 2"},
        {py, "\"\"\"Docs:\n# PNX: classes\n\"\"\"\n# PNX: classes", "3"},
        {py, "OLD = '''\n    # PNX: classes\n'''", ""},
        {py, "NOTE = '# PNX: classes'\nNOTE = \"PNX: classes\"  # PNX: classes", "1"},
        {py, "CALL = f('a\\\n# PNX: classes')\n# PNX: classes", "2"},
        {pl, "=head1 ADDING CLASSES\n\n    # PNX: classes\n\n=cut\n\n# PNX: classes", "6"},
        {pl, "my $help = <<EOT;\n# PNX: classes\nEOT\n# PNX: classes", "3"},
        {pl, "my $note = q{\n# PNX: classes\n};\nmy $x = 1;  # PNX: classes", "3"},
        {pl, "1;\n__END__\n# PNX: classes", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MarkerLinesOf(c.language, c.text), c.lines) << c.text;
}

}  // namespace
