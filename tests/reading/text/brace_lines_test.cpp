// The braces languages' reading of strings, comments and documentation:
// what of each line is code.
#include "reading/text/BraceLines.h"
#include "reading/MarkerLines.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One line of the expected reading: its code with the blanks at both ends
// dropped and every run of blanks inside made one, "~" in front when the
// line starts inside text.
std::string Reading(const BraceLine& line)
{
    std::string out = line.continued ? "~" : "";
    // A blank is held back here until a visible character follows it. That drops the blanks at the
    // line's end, since nothing comes after them to write them out.
    bool blank = false;
    for (const char c : line.code) {
        if (c == ' ' || c == '\t') {
            blank = true;
            continue;
        }
        // Masked text arrives as blanks, so it merges with the blanks around it: in "char e =
        // '}';" the blank after the equals sign and the three of the literal become one, giving
        // "char e = ;". While out is empty or just the mark, no code has been written yet, and the
        // held blank is a leading one to drop.
        if (blank && out != "~" && !out.empty())
            out += ' ';
        blank = false;
        out += c;
    }
    return out;
}

// One row of the table below. The pointers refer to string literals, which live as long as the
// program, so a row owns nothing.
struct BraceLinesCase
{
    // Shown with a failure, as the rows share one loop and one EXPECT.
    const char* name;
    // Chooses the rules the row's scanner reads by: a # opens a comment in the Perl rows, while in
    // the C# row it starts a preprocessor line that stays code.
    CodeLanguage language;
    const char* text;      // lines separated by \n
    // Needs as many lines as text, because the test writes one reading for each line it feeds. An
    // empty line here means the line held no code and began outside any text; a line wholly inside
    // text is "~".
    const char* expected;  // Reading() of each line, separated by \n
};

// What introduces a text stays code and the quoted part goes: R, u8R, @, $@, qw, s and tr remain
// in the expected lines. A here-document's opening word stays too, quotes included, and its end
// line counts as text, so "EOT" reads as "~". Many rows put a brace or quote inside the text and
// code after it: if the scanner ended the text too early or too late, the brace would show up or
// the code would vanish. A new row should do the same.
const BraceLinesCase kBraceLinesCases[] = {
    {"cpp: comments", CodeLanguage::Cpp,
     "int a = 1; // a } comment\n/* open {\n } */ int c;\nint d = 1'000'000; char e = '}';",
     "int a = 1;\n\n~int c;\nint d = 1'000'000; char e = ;"},
    {"cpp: a raw string over lines, braces and quotes inside", CodeLanguage::Cpp,
     "const char* s = R\"(first\n}\n\" } {\n)\";\nint x;",
     "const char* s = R\n~\n~\n~;\nint x;"},
    {"cpp: a delimited raw string, its )\" no end", CodeLanguage::Cpp,
     "auto t = u8R\"xy(a)\" }\n)\" class B {\n)xy\"; int b; // c",
     "auto t = u8R\n~\n~; int b;"},
    {"cpp: strings with escapes, continued by a backslash", CodeLanguage::Cpp,
     "const char* f = \"a\\\"}\";\nconst char* g = \"x\\\n}\";\nint h; // R\"(",
     "const char* f = ;\nconst char* g =\n~;\nint h;"},
    {"cpp: a word ending in R is no raw string", CodeLanguage::Cpp, "BAR\"x\"; int i;\n}", "BAR ; int i;\n}"},
    {"csharp: a verbatim string over lines", CodeLanguage::CSharp,
     "string a = @\"first\n}\n\"\"quoted\"\" }\";  int b;\n}",
     "string a = @\n~\n~; int b;\n}"},
    {"csharp: interpolated verbatim both ways", CodeLanguage::CSharp,
     "var c = $@\"{x}\n}\";\nvar d = @$\"\n}\";",
     "var c = $@\n~;\nvar d = @$\n~;"},
    {"csharp: an interpolated string whose hole holds strings", CodeLanguage::CSharp,
     "var d = $\"{(a ? \"}\" : \"x\")}}\" + \"}\"; char e = '\"'; // }",
     "var d = $ + ; char e = ;"},
    {"csharp: a raw string of three quotes", CodeLanguage::CSharp,
     "var f = \"\"\"\n  }\n  \"\"\";\n}",
     "var f =\n~\n~;\n}"},
    {"csharp: a verbatim string with \"\" over lines", CodeLanguage::CSharp,
     "string a = @\"first \"\"\n} still \"\"quoted\n\"\" }\";  int b;\n}",
     "string a = @\n~\n~; int b;\n}"},
    {"csharp: strings in the holes of an interpolated verbatim string", CodeLanguage::CSharp,
     "var j = $@\"{{ \"\"gift\"\": {(gift ? \"true\" : \"false\")} }}\";\n"
     "var k = $@\"<{s.Replace(@\"\"\"\", @\"\\\"\"\")}>\"; }\nint m;",
     "var j = $@ ;\nvar k = $@ ; }\nint m;"},
    {"csharp: holes with formats, nested interpolated strings, doubled braces", CodeLanguage::CSharp,
     "var p = $\"{x:0.00} {{}} {(a ? $\"{b,3}\\\"\" : @$\"c\"\"{d}\")}\" + '}'; int q;\n"
     "var r = @$\"{{ {F(@\"x\n}\"\"y\")} b\n}\";\nint n; // \"",
     "var p = $ + ; int q;\nvar r = @$\n~\n~;\nint n;"},
    {"csharp: verbatim strings that start with an escaped quote are no raw strings", CodeLanguage::CSharp,
     "string a = @\"\"\"C:\\shop.exe\"\" --run\"; }\nvar b = $@\"\"\"{a}\"\" x\" + @$\"\"\"{a}\"\"\"; int c;",
     "string a = @ ; }\nvar b = $@ + @$ ; int c;"},
    {"csharp: a preprocessor line opens no string", CodeLanguage::CSharp,
     "#region Joe's \"corner\nclass A { } // x",
     "#region Joe's \"corner\nclass A { }"},
    {"perl: comments, not $#", CodeLanguage::Perl,
     "sub f { # a } comment\n    my $n = $#list; my $q = \"#\";\n}",
     "sub f {\nmy $n = $#list; my $q = ;\n}"},
    {"perl: two here-documents on one line", CodeLanguage::Perl,
     "my $h = <<\"EOT\" . <<'END';\nsub OnBuy {\nEOT\npackage X;\nEND\nmy $i = 1 << 2;",
     "my $h = <<\"EOT\" . <<'END';\n~\n~\n~\n~\nmy $i = 1 << 2;"},
    {"perl: plain and indented here-documents", CodeLanguage::Perl,
     "print <<EOT;\n}\nEOT\nprint <<~ 'EOT';\n    package Y;\n    EOT\n}",
     "print <<EOT;\n~\n~\nprint <<~ 'EOT';\n~\n~\n}"},
    {"perl: documentation to =cut", CodeLanguage::Perl,
     "=pod\n\npackage Y;\n}\n=cut\nsub g {\n=head1 NAME\nsub h {\n=cut\n}",
     "~\n~\n~\n~\n~\nsub g {\n~\n~\n~\n}"},
    {"perl: strings over lines, quote-like operators, matches", CodeLanguage::Perl,
     "print \"x\n}\";\nmy $q = qw( a } b ); my $r = $x =~ s{a}\n  {b}g;\nmy $d = $a / 2; my $m = /}/;\n"
     "my %h = ( s => 1, y => 2 ); -s $file;\nmy $t = $x =~ tr/{/}/;",
     "print\n~;\nmy $q = qw ; my $r = $x =~ s\n~g;\nmy $d = $a / 2; my $m = ;\n"
     "my %h = ( s => 1, y => 2 ); -s $file;\nmy $t = $x =~ tr ;"},
    {"perl: defined-or, punctuation variables, a match with commas", CodeLanguage::Perl,
     "$o{a} //= 0; my $b = $x // '}';\nlocal $/ = \"\\n\"; my $c = $x =~ m,(.*)[/\\\\],s ? 1 : 0;\nmy ($x, y, $z);",
     "$o{a} //= 0; my $b = $x // ;\nlocal $/ = ; my $c = $x =~ m s ? 1 : 0;\nmy ($x, y, $z);"},
    {"perl: after __END__ nothing is code", CodeLanguage::Perl, "1;\n__END__\nsub g {\n}", "1;\n__END__\n~\n~"},
    {"perl: after __DATA__ nothing is code", CodeLanguage::Perl, "1;\n__DATA__\nsub g {\n'}", "1;\n__DATA__\n~\n~"},
    // A format's picture and argument lines are text up to the line ".":
    // an apostrophe there opens no string.
    {"perl: a format up to its dot line", CodeLanguage::Perl,
     "format STDOUT =\nJoe's Corner Shop { @<<<\n$name\n.\nsub OnOpen {\n}\n  format =\n'\n. \nmy $x = 1;",
     "format STDOUT =\n~\n~\n~\nsub OnOpen {\n}\nformat =\n~\n~\nmy $x = 1;"},
    {"perl: a word format is no format", CodeLanguage::Perl,
     "my %h = ( format => 1 );\n$x->format('a');\nsub f {\n}",
     "my %h = ( format => 1 );\n$x->format( );\nsub f {\n}"},
    {"perl: Perl 4's package separator is no quote", CodeLanguage::Perl,
     "my $id = $main'ID_GIFT; sub Shop'OnHelp { }\nprint'x'; isn't(1, 2); Wx::Shop'Buy();",
     "my $id = $main'ID_GIFT; sub Shop'OnHelp { }\nprint ; isn't(1, 2); Wx::Shop'Buy();"},
    {"perl: a sub named like a quote-like operator", CodeLanguage::Perl,
     "sub m { # a } comment\n}\nsub s{ 1 } my $x = '}';",
     "sub m {\n}\nsub s{ 1 } my $x = ;"},
    {"perl: here-documents named behind a backslash", CodeLanguage::Perl,
     "print <<\\EOT . <<~\\END;\n}\nEOT\n  '\n  END\n}",
     "print <<\\EOT . <<~\\END;\n~\n~\n~\n~\n}"},
    {"perl: globs of punctuation variables, a product with a string", CodeLanguage::Perl,
     "*LIST_SEPARATOR = *\" ;\nlocal *, = *; ;\nmy $n = $x *'3'; # '",
     "*LIST_SEPARATOR = *\" ;\nlocal *, = *; ;\nmy $n = $x * ;"},
    {"perl: a comment between the parts of a substitution", CodeLanguage::Perl,
     "$x =~ s{a} # Joe's\n  {b}gex; my $y = '}';", "$x =~ s\n~gex; my $y = ;"},
    {"perl: a match after a statement's block, a division after a subscript", CodeLanguage::Perl,
     "if ($x) {\n} /'/ && print;\nmy $h = $g{a} / 2; my $s = '/';\nmap { $_ } /x/g;\nsub f { 1 } /'/;",
     "if ($x) {\n} && print;\nmy $h = $g{a} / 2; my $s = ;\nmap { $_ } g;\nsub f { 1 } ;"},
    // "$#q" is the last index of @q: a variable, whatever letter names the
    // array; so are the other sigils and a method named like an operator.
    {"perl: last indexes and variables named like quote-like operators", CodeLanguage::Perl,
     "$q[$#q + 1] = $m[$#m + 1] + $#s + $#y + $#tr + 1; my $x = '+';\n"
     "$n = $#{q} + $#$m + @q + %s + $s{a} + &y + $o->q + 1; my $z = '+';",
     "$q[$#q + 1] = $m[$#m + 1] + $#s + $#y + $#tr + 1; my $x = ;\n"
     "$n = $#{q} + $#$m + @q + %s + $s{a} + &y + $o->q + 1; my $z = ;"},
};

}  // namespace

// Feeds each row through a scanner line by line and compares the joined readings in one go, so a
// wrong line shows beside its neighbours.
TEST(BraceLines, TellCodeFromStringsCommentsAndDocumentation)
{
    for (const BraceLinesCase& c : kBraceLinesCases) {
        SCOPED_TRACE(c.name);
        // A scanner carries its state from one line to the next, so each row gets its own. A
        // shared one would take the end of one row, such as the lines after __END__, into the
        // next.
        BraceLineScanner scanner(c.language);
        std::string got;
        const std::string text = c.text;
        size_t start = 0;
        // With <=, a text that ends in a line break still yields its last, empty line, and an
        // empty text yields one line. The last line has end at text.size(), so start becomes one
        // more than that and the loop stops.
        while (start <= text.size()) {
            // Without a further line break find returns npos, the largest size_t, and min turns it
            // into the end of the text.
            const size_t end = std::min(text.find('\n', start), text.size());
            // The line goes in without its break. start is 0 for the first line and at least 1
            // after it, so the separator comes before every line but the first, and got ends
            // without one, as expected does.
            got += (start ? "\n" : "") + Reading(scanner.Next(std::string_view(text).substr(start, end - start)));
            start = end + 1;
        }
        EXPECT_EQ(got, c.expected);
    }
}

// Positions stay: every character, also one of several bytes, is one
// character of the code line.
TEST(BraceLines, CodeLinesKeepTheColumns)
{
    // The string in the first line is 4 characters but 5 bytes, the comment 4 characters but 6
    // bytes. Blanks counted by bytes would be too many and would move the ");" to the right. The
    // raw string opened in the second line closes in the third.
    const SourceLines lines = {wxString::FromUTF8("int \xc3\xa4 = f(\"\xc3\xa9}\"); // \xe2\x82\xac"),
                               wxString::FromUTF8("auto s = R\"(\xc3\xa9"), "})\"; int b;"};
    const SourceLines code = BraceCodeLines(CodeLanguage::Cpp, lines);
    // Stops the test on a wrong count, before the lines below index into the result.
    ASSERT_EQ(code.size(), 3u);
    // Four blanks stand for the string with its quotes. After the ");" come five: the blank before
    // the comment and the comment's four characters.
    EXPECT_EQ(code[0], wxString::FromUTF8("int \xc3\xa4 = f(    );     "));
    EXPECT_EQ(code[1], "auto s = R   ");
    // The brace and the raw string's two closing characters give three blanks, so the semicolon
    // keeps column 3.
    EXPECT_EQ(code[2], "   ; int b;");
}

// A marker is a comment: the text of documentation, a here-document or a
// string is masked for the marker search; comments and code stay.
TEST(BraceLines, PerlMarkerLinesMaskTextNotComments)
{
    // The same marker wording stands in documentation, in a here-document and in a string, and
    // also in real comments, one of them behind a masked string on the same line.
    const SourceLines lines = {"=pod",       "# PNX: methods for Shop", "=cut", "# PNX: methods for Cart",
                               "print <<EOT;", "# PNX: classes",         "EOT",  "my $s = '# PNX: x'; # PNX: y"};
    // Each masked character becomes one mask character and blanks stay, so "EOT" turns into "~~~"
    // and the columns hold. The =pod and =cut lines are masked with the documentation between
    // them.
    const SourceLines expected = {"~~~~",         "~ ~~~~ ~~~~~~~ ~~~ ~~~~", "~~~~", "# PNX: methods for Cart",
                                  "print <<EOT;", "~ ~~~~ ~~~~~~~",          "~~~",  "my $s = ~~ ~~~~ ~~; # PNX: y"};
    EXPECT_EQ(BraceMarkerLines(CodeLanguage::Perl, lines, '~'), expected);
}

// The marker search on those lines: a marker that documentation shows is
// no second marker.
TEST(BraceLines, PerlMarkerShownInDocumentationIsNoMarker)
{
    // The marker for Shop stands twice: indented in the documentation at index 4, and as a real
    // comment at index 8.
    const SourceLines lines = {"package Shop;", "", "=head1 ADDING METHODS", "", "    # PNX: methods for Shop", "",
                               "=cut", "", "# PNX: methods for Shop", "", "1;"};
    // On the raw lines the search fails, which shows that the masking is what makes the next
    // search succeed.
    EXPECT_FALSE(FindMarker(lines, MarkerFile::Perl, Marker::Methods, "Shop", "shop.pl").Found());
    // The mask is a control character that the marker's text doesn't contain, so masked
    // documentation can't match.
    const MarkerSearch found =
        FindMarker(BraceMarkerLines(CodeLanguage::Perl, lines, '\x01'), MarkerFile::Perl, Marker::Methods, "Shop",
                   "shop.pl");
    ASSERT_TRUE(found.Found()) << found.message;
    // Counted from 0. Masking keeps the number of lines, so the place found also holds for the
    // unmasked file.
    EXPECT_EQ(found.place.line, 8);
}
