// The handler wizard on a file that holds a NUL, in each language: g++,
// mcs and perl read a NUL in code as a blank and one in a string or a
// comment as a character, so the wizard reads on past it and never writes
// a second method of a name the file defines after one; python3 refuses to
// run a file that holds one, so the wizard refuses it, naming the line.
#include "reading/text/SourceDecoding.h"
#include "wizards/HandlerMerge.h"
#include "wizards/WizardMerge.h"
#include "wizards/class_fixtures.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::string_literals;

struct NulMergeCase
{
    const char* name;
    CodeLanguage language;
    MarkerFile file;      // the file the line goes into
    const char* after;    // the line goes below the line holding this
    std::string line;     // with a NUL
    const char* expected; // "added", or the start of the refusal
};

// The handler OnSend added to the class MyDialog of a file whose line
// holds a NUL: "added", or "refused: " and the message.
std::string NulFileMerge(const NulMergeCase& c)
{
    const bool cpp = c.language == CodeLanguage::Cpp;
    const SkeletonNames names{cpp ? "/p/app.cpp" : "/p/app.src", cpp ? "/p/app.h" : "", "doc"};
    MergeTexts texts;
    texts.language = c.language;
    texts.sourceName = cpp ? "app.cpp" : "app.src";
    texts.headerName = "app.h";
    const MarkerFile files[] = {cpp ? MarkerFile::CppSource : texts.SourceFile(), MarkerFile::CppHeader};
    for (const MarkerFile file : files) {
        if (file == MarkerFile::CppHeader && !cpp)
            continue;
        std::string text;
        for (const wxString& line : fixtures::SkeletonWithClass(file, names)) {
            text += line.ToStdString() + "\n";
            if (file == c.file && line.Contains(c.after))
                text += c.line + "\n";
        }
        // The lines as the editor gives them to the wizards.
        texts.SetLines(file, SourceTextLines(text));
    }
    const MergeResult result = MergeHandler(texts, fixtures::ButtonClickChoices("OnSend"));
    return result.Ok() ? "added" : "refused: " + result.message.ToStdString();
}

TEST(NulMerge, TheHandlerWizardReadsANulAsTheLanguageDoes)
{
    const char* const declarations = "PNX: handler declarations for MyDialog";
    const char* const implementations = "PNX: handler implementations for MyDialog";
    const NulMergeCase cases[] = {
        {"C++: a method declared after a NUL, a NUL before its name", CodeLanguage::Cpp, MarkerFile::CppHeader, declarations,
         "    int m_count;\0 void\0OnSend( wxCommandEvent &event );"s,
         "refused: The class MyDialog already has a method OnSend"},
        {"C++: a NUL in a comment with a brace", CodeLanguage::Cpp, MarkerFile::CppSource, implementations,
         "// \0 {"s, "added"},
        {"C#: a method after a NUL, a NUL before its name", CodeLanguage::CSharp, MarkerFile::CSharp, implementations,
         "    int count;\0 public void\0OnSend(object sender, Event e) { }"s,
         "refused: The class MyDialog already has a method OnSend"},
        {"C#: a NUL in a string", CodeLanguage::CSharp, MarkerFile::CSharp, implementations,
         "    string note = \"{\0\";"s, "added"},
        {"Perl: a sub after a NUL, a NUL before its name", CodeLanguage::Perl, MarkerFile::Perl, implementations,
         "my $count = 1;\0 sub\0OnSend { 1 }"s, "refused: The class MyDialog already has a method OnSend"},
        {"Perl: a NUL in a string", CodeLanguage::Perl, MarkerFile::Perl, implementations,
         "my $note = \"{\0\";"s, "added"},
        {"Python: a NUL in a comment", CodeLanguage::Python, MarkerFile::Python, implementations,
         "    # \0"s, "refused: app.src, line 32: the line holds a NUL character, which Python refuses in a source file. "},
    };
    for (const NulMergeCase& c : cases) {
        const std::string merged = NulFileMerge(c);
        EXPECT_EQ(merged.rfind(c.expected, 0), 0u) << c.name << ": " << merged;
    }
}

}  // namespace
