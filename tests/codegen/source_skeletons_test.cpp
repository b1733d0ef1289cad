// The skeletons of new source files: their exact lines, the names they are
// built from, and the names they refuse.
#include "codegen/SourceSkeletons.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Ends each line with a newline, the last one too, so an expected text must end in "\n" and a
// trailing empty line shows as one more "\n". No lines at all give an empty string. A line that
// itself held a newline would join to the same text as two lines, which is why the whole-text test
// compares the number of lines as well.
std::string Joined(const SourceLines& lines)
{
    std::string text;
    for (const wxString& line : lines)
        text += line.ToStdString() + "\n";
    return text;
}

// The rulers are defined above the texts on purpose: strings in one source file are constructed in
// the order of their definitions, so a text moved above its ruler would be built from a string
// that doesn't exist yet. This one is 77 characters wide.
const std::string kSlashes(77, '/');
// One "#" and 76 dashes: 77 characters, as wide as the slashes.
const std::string kHashes = "#" + std::string(76, '-');
// Two slashes and 76 dashes: 78 characters, one more than the other two rulers.
const std::string kDashes = "//" + std::string(76, '-');

const std::string kFrameSource = kSlashes + "\n" +
                                 "// Name:        frame.cpp\n"
                                 "// Author:      XX\n"
                                 "// Created:     XX/XX/XX\n"
                                 "// Copyright:   \n" +
                                 kSlashes +
                                 "\n"
                                 "\n"
                                 "#if defined(__GNUG__) && !defined(NO_GCC_PRAGMA)\n"
                                 "    #pragma implementation \"frame.h\"\n"
                                 "#endif\n"
                                 "\n"
                                 "// For compilers that support precompilation\n"
                                 "#include \"wx/wxprec.h\"\n"
                                 "\n"
                                 "#ifdef __BORLANDC__\n"
                                 "    #pragma hdrstop\n"
                                 "#endif\n"
                                 "\n"
                                 "// Include private headers\n"
                                 "#include \"frame.h\"\n"
                                 "\n"
                                 "// PNX: class implementations\n"
                                 "\n\n\n\n";

// The document's name "demo" appears only in the include of demo_pnx.h, and the guard is made from
// "frame". The closing #endif comes after the four empty lines below the marker, so a class put in
// under the marker stays inside the guard. That #endif is the last of the 28 lines, index 27.
const std::string kFrameHeader = kSlashes + "\n" +
                                 "// Name:        frame.h\n"
                                 "// Author:      XX\n"
                                 "// Created:     XX/XX/XX\n"
                                 "// Copyright:   \n" +
                                 kSlashes +
                                 "\n"
                                 "\n"
                                 "#ifndef __frame_H__\n"
                                 "#define __frame_H__\n"
                                 "\n"
                                 "#if defined(__GNUG__) && !defined(NO_GCC_PRAGMA)\n"
                                 "    #pragma interface \"frame.h\"\n"
                                 "#endif\n"
                                 "\n"
                                 "// Include wxWindows' headers\n"
                                 "\n"
                                 "#ifndef WX_PRECOMP\n"
                                 "    #include <wx/wx.h>\n"
                                 "#endif\n"
                                 "\n"
                                 "#include \"demo_pnx.h\"\n"
                                 "\n"
                                 "// PNX: class declarations\n"
                                 "\n\n\n\n"
                                 "#endif\n";

// Backslashes are doubled where Perl itself must see one: "\\n" here is "\n" in the script. The
// script tests the generated file with -r first because a "do" that can't read its file sets $!
// and leaves $@ empty, so the check of $@ alone would miss it. The document's name stands in a
// double-quoted Perl string, where "$" and "@" would interpolate; the refusals below cover both.
const std::string kToolPerl = "#!/usr/bin/perl\n" + kHashes + "\n" +
                              "# Name:         tool.pl\n"
                              "# Author:       XXXX\n"
                              "# Created:      XX/XX/XX\n"
                              "# Copyright:    \n" +
                              kHashes +
                              "\n"
                              "\n"
                              "use strict;\n"
                              "use Wx;\n"
                              "use Cwd ();\n"
                              "use File::Basename ();\n"
                              "\n"
                              "# The generated code lies beside this file, wherever the program starts. It is\n"
                              "# loaded before the code below is compiled, which then knows its identifiers.\n"
                              "BEGIN {\n"
                              "    my $generated = File::Basename::dirname(Cwd::abs_path(__FILE__)) . \"/demo_pnx.pl\";\n"
                              "    -r $generated or die \"Cannot read $generated: $!\\n\";\n"
                              "    do $generated;\n"
                              "    die \"Cannot load $generated: $@\" if $@;\n"
                              "}\n"
                              "\n"
                              "# constants\n"
                              "\n"
                              "# PNX: classes\n"
                              "\n\n";

// The same head as the project wizard's Python program.
const std::string kToolPython = "#!/usr/bin/env python3\n"
                                "# -*- coding: utf-8 -*-\n" +
                                kHashes + "\n" +
                                "# Name:         tool.py\n"
                                "# Author:       XXXX\n"
                                "# Created:      XX/XX/XX\n"
                                "# Copyright:    \n" +
                                kHashes +
                                "\n"
                                "\n"
                                "import wx\n"
                                "\n"
                                "from demo_pnx import *\n"
                                "\n"
                                "\n"
                                "# PNX: classes\n"
                                "\n\n";

// Nothing in this text comes from the document's name, so one constant serves both C# rows of the
// first test, with the name "demo" and with none.
const std::string kToolCSharp = kDashes + "\n" +
                                "// Name:         tool.cs\n"
                                "// Author:       XXXX\n"
                                "// Created:      XX/XX/XX\n"
                                "// Copyright:    \n" +
                                kDashes +
                                "\n"
                                "\n"
                                "using System;\n"
                                "using System.Drawing;\n"
                                "using wx;\n"
                                "\n"
                                "// PNX: classes\n"
                                "\n\n";

// One kind of file with the complete output expected for it. The label only tells the rows apart
// in a failure's output.
struct WholeCase
{
    const char* label;
    MarkerFile file;
    SkeletonNames names;
    std::string text;
    // Empty lines count too: the C# text has 12 lines down to its marker and two empty ones below
    // it, so 14.
    size_t lineCount;
};

}  // namespace

TEST(SourceSkeletons, EachKindOfFileHasItsWholeText)
{
    // The names are given in the order source path, header path, document name without its
    // extension. The languages without a header pass an empty header path.
    const WholeCase cases[] = {
        {"C++ source", MarkerFile::CppSource, {"/p/frame.cpp", "/p/frame.h", "demo"}, kFrameSource, 26},
        {"C++ header", MarkerFile::CppHeader, {"/p/frame.cpp", "/p/frame.h", "demo"}, kFrameHeader, 28},
        {"Perl", MarkerFile::Perl, {"/p/tool.pl", "", "demo"}, kToolPerl, 27},
        {"Python", MarkerFile::Python, {"/p/tool.py", "", "demo"}, kToolPython, 17},
        {"C#", MarkerFile::CSharp, {"/p/tool.cs", "", "demo"}, kToolCSharp, 14},
        {"C# without a document", MarkerFile::CSharp, {"/p/tool.cs", "", ""}, kToolCSharp, 14},
    };
    for (const WholeCase& c : cases) {
        const SourceSkeleton skeleton = NewSourceSkeleton(c.file, c.names);
        // An empty message means that the names were accepted; a refusal puts its reason there.
        EXPECT_EQ(skeleton.message, "") << c.label;
        EXPECT_EQ(skeleton.lines.size(), c.lineCount) << c.label;
        // These are EXPECT checks, so a kind that differs is reported and the loop still goes on
        // to the kinds after it.
        EXPECT_EQ(Joined(skeleton.lines), c.text) << c.label;
    }
}

TEST(SourceSkeletons, NamesComeFromTheRightFile)
{
    struct Case
    {
        const char* label;
        MarkerFile file;
        SkeletonNames names;
        // The index from 0 in the skeleton's lines. For a header, 0 to 5 are the comment box, 6 is
        // empty and 7 is the #ifndef of the guard.
        size_t line;
        const char* text;
    } cases[] = {
        // The pair is named after the source, but the header is named as
        // the file it is: an include of frame.hpp would not find it.
        {"header name part differs", MarkerFile::CppHeader, {"/p/frame.cxx", "/q/other.hpp", "d"}, 1,
         "// Name:        other.hpp"},
        {"guard from the source", MarkerFile::CppHeader, {"/p/Frame.cxx", "/q/other.hpp", "d"}, 7,
         "#ifndef __Frame_H__"},
        {"interface pragma names the header", MarkerFile::CppHeader, {"/p/frame.cxx", "/q/other.hpp", "d"}, 11,
         "    #pragma interface \"other.hpp\""},
        {"include names the header", MarkerFile::CppSource, {"/p/frame.cxx", "/q/other.hpp", "d"}, 19,
         "#include \"other.hpp\""},
        {"header without extension", MarkerFile::CppSource, {"/p/frame.cxx", "/q/frame", "d"}, 19,
         "#include \"frame\""},
        {"no header name: h", MarkerFile::CppSource, {"/p/frame.cpp", "", "d"}, 19, "#include \"frame.h\""},
        {"no header name, header skeleton", MarkerFile::CppHeader, {"/p/frame.cpp", "", "d"}, 1,
         "// Name:        frame.h"},
        {"no extension", MarkerFile::Perl, {"/p/tool", "", "d"}, 2, "# Name:         tool."},
        {"last dot splits", MarkerFile::Python, {"/p.q/a.b.py", "", "d"}, 3, "# Name:         a.b.py"},
        {"module ends true", MarkerFile::Perl, {"/p/util.pm", "", "d"}, 27, "1;"},
        {"module ends true, then empty", MarkerFile::Perl, {"/p/util.pm", "", "d"}, 28, ""},
    };
    for (const Case& c : cases) {
        const SourceSkeleton skeleton = NewSourceSkeleton(c.file, c.names);
        // ASSERT and not EXPECT, because the next line reads at this index and a refused skeleton
        // has no lines. A failure here ends the whole test, so the rows after it don't run; the
        // skeleton's message is printed to tell why the lines are missing.
        ASSERT_LT(c.line, skeleton.lines.size()) << c.label << ": " << skeleton.message;
        EXPECT_EQ(skeleton.lines[c.line], c.text) << c.label;
    }
    // Only a file named exactly ".pm" is a module.
    EXPECT_EQ(NewSourceSkeleton(MarkerFile::Perl, {"/p/util.pm", "", "d"}).lines.size(), 29u);
    // The extension's case matters: .pm gets 29 lines, the 27 of a program plus "1;" and an empty
    // line, while .PM stays at 27.
    EXPECT_EQ(NewSourceSkeleton(MarkerFile::Perl, {"/p/util.PM", "", "d"}).lines.size(), 27u);
    EXPECT_EQ(NewSourceSkeleton(MarkerFile::Perl, {"/p/util.pl", "", "d"}).lines.size(), 27u);
}

// What a name may hold depends on where the skeleton writes it: a guard and a Python module must
// be identifiers, a quoted include can't hold a quote or a backslash, and a comment can't hold a
// line break. The source of a C++ pair is refused for a bad guard as well, though the guard stands
// only in the header.
TEST(SourceSkeletons, NamesThatWouldBreakTheCodeAreRefused)
{
    struct Case
    {
        const char* label;
        MarkerFile file;
        SkeletonNames names;
        const char* named;  // the message names the offending text
    } refused[] = {
        {"guard is no identifier", MarkerFile::CppHeader, {"/p/main-frame.cpp", "/p/main-frame.h", "d"}, "main-frame"},
        {"source of such a pair too", MarkerFile::CppSource, {"/p/main frame.cpp", "/p/x.h", "d"}, "main frame"},
        {"guard begins with a digit", MarkerFile::CppHeader, {"/p/1frame.cpp", "/p/1frame.h", "d"}, "1frame"},
        {"quote in an include", MarkerFile::CppSource, {"/p/frame.cpp", "/p/frame.h\"x", "d"}, "frame.h\"x"},
        {"backslash in the source's name", MarkerFile::CppSource, {"/p/frame.c\\pp", "/p/frame.h", "d"}, "frame.c\\pp"},
        {"quote in the document", MarkerFile::CppHeader, {"/p/frame.cpp", "/p/frame.h", "a\"b"}, "a\"b"},
        {"Python module is no identifier", MarkerFile::Python, {"/p/tool.py", "", "my-app"}, "my-app"},
        {"Perl interpolates", MarkerFile::Perl, {"/p/tool.pl", "", "a$b"}, "a$b"},
        {"Perl arrays interpolate", MarkerFile::Perl, {"/p/tool.pl", "", "a@b"}, "a@b"},
        {"line break in a comment", MarkerFile::CSharp, {"/p/to\nol.cs", "", ""}, "ol.cs"},
    };
    for (const Case& c : refused) {
        const SourceSkeleton skeleton = NewSourceSkeleton(c.file, c.names);
        // A refusal gives no lines at all, not a skeleton with the bad name left out.
        EXPECT_TRUE(skeleton.lines.empty()) << c.label;
        // Looks for the offending text anywhere in the message, so the wording around it may
        // change. For the name with a line break the row asks only for the part after the break,
        // "ol.cs".
        EXPECT_NE(skeleton.message.Find(wxString(c.named)), wxNOT_FOUND) << c.label << ": " << skeleton.message;
    }

    // Names that only stand in comments or file names may be anything printable.
    const struct
    {
        MarkerFile file;
        SkeletonNames names;
    } taken[] = {
        {MarkerFile::CppHeader, {"/p/frame.cpp", "/p/frame.h", "my-app"}},
        {MarkerFile::Perl, {"/p/my tool.pl", "", "my-app"}},
        {MarkerFile::Python, {"/p/my-tool.py", "", "app"}},
        {MarkerFile::CSharp, {"/p/my \"tool\".cs", "", ""}},
    };
    // The document name "my-app", refused above for Python, where it is part of an imported
    // module's name, is accepted here for C++ and Perl, which only write it inside quotes.
    for (const auto& c : taken) {
        const SourceSkeleton skeleton = NewSourceSkeleton(c.file, c.names);
        EXPECT_EQ(skeleton.message, "") << c.names.path;
        EXPECT_FALSE(skeleton.lines.empty()) << c.names.path;
    }
}

// Pins a third outcome beside a full skeleton and a refusal: no lines and no message. A caller
// can't take empty lines alone as an error; the message decides.
TEST(SourceSkeletons, WithoutADocumentOnlyCSharpAndTheCppSourceAreLaid)
{
    // These three load the document's generated file by name, so without a document there is
    // nothing they could include or import.
    for (MarkerFile file : {MarkerFile::CppHeader, MarkerFile::Perl, MarkerFile::Python}) {
        const SourceSkeleton skeleton = NewSourceSkeleton(file, {"/p/x.cpp", "/p/x.h", ""});
        EXPECT_TRUE(skeleton.lines.empty());
        EXPECT_EQ(skeleton.message, "") << "nothing to report: the file just starts empty";
    }
    // The C++ source includes just its own header, so it needs no document's name. The C# half of
    // this rule is checked by the row without a document in the first test.
    EXPECT_FALSE(NewSourceSkeleton(MarkerFile::CppSource, {"/p/x.cpp", "/p/x.h", ""}).lines.empty());
}

// Ties the skeletons to the code that later inserts classes: a second marker, or one of the wrong
// kind, would leave it unclear where a new class belongs. A C++ pair splits the work, declarations
// in the header and implementations in the source; the other languages have a single marker for
// whole classes.
TEST(SourceSkeletons, EachSkeletonHoldsItsNewClassMarkerOnceAndNoOther)
{
    const struct
    {
        MarkerFile file;
        Marker marker;
    } cases[] = {
        {MarkerFile::CppSource, Marker::ClassImplementations},
        {MarkerFile::CppHeader, Marker::ClassDeclarations},
        {MarkerFile::Perl, Marker::Classes},
        {MarkerFile::Python, Marker::Classes},
        {MarkerFile::CSharp, Marker::Classes},
    };
    for (const auto& c : cases) {
        // The same names serve all kinds: "f" is a valid guard, "d" a valid Python module, and the
        // extension .x keeps the Perl file from being a module.
        const SourceLines lines = NewSourceSkeleton(c.file, {"/p/f.x", "/p/f.h", "d"}).lines;
        int markerLines = 0;
        for (const wxString& line : lines)
            markerLines += line.Contains("PNX:");
        // The search is for "PNX:" in capitals with its colon, so the lines that name d_pnx don't
        // count. Each line adds 0 or 1, which makes this a count of lines and not of occurrences.
        EXPECT_EQ(markerLines, 1);
        // The class adder finds its place below it.
        const MarkerSearch found = FindMarker(lines, c.file, c.marker, wxString(), "f");
        // The count alone would accept a marker with the wrong words after "PNX:"; this lookup
        // asks for the marker that belongs to the kind of file.
        EXPECT_TRUE(found.Found()) << found.message;
    }
}
