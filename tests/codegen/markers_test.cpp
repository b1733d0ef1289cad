// Marker comments: the lines writers lay down, the class names readers
// collect, and the one place a search finds or the message it gives.
#include "codegen/Markers.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

// The markers of the classes Foo and FooBar in a C++ source, FooBar first:
// a search for Foo must never take FooBar's lines.
const SourceLines kCppSource = {
    "#include \"frame.h\"",                          // 0
    "",                                              // 1
    "// PNX: class implementations",                 // 2
    "",                                              // 3
    "// PNX: event table for FooBar",                // 4
    "",                                              // 5
    "BEGIN_EVENT_TABLE(FooBar, wxDialog)",           // 6
    "END_EVENT_TABLE()",                             // 7
    "",                                              // 8
    "FooBar::FooBar()",                              // 9
    "{",                                             // 10
    "    // PNX: dialog function FooBarFunc for FooBar",  // 11
    "}",                                             // 12
    "// PNX: handler implementations for FooBar",    // 13
    "",                                              // 14
    "// PNX: event table for Foo",                   // 15
    "",                                              // 16
    "BEGIN_EVENT_TABLE(Foo, wxDialog)",              // 17
    "    EVT_BUTTON( ID_OK, Foo::OnOk )",            // 18
    "END_EVENT_TABLE()",                             // 19
    "",                                              // 20
    "// PNX: handler implementations for Foo",       // 21
    "",                                              // 22
};

// A Python class whose methods and handler bodies keep a separator line.
const SourceLines kPython = {
    "import wx",                                            // 0
    "# PNX: classes",                                       // 1
    "",                                                     // 2
    "class Foo(wx.Dialog):",                                // 3
    "    def __init__(self, parent):",                      // 4
    "        wx.Dialog.__init__(self, parent, -1)",         // 5
    "        # PNX: dialog function FooFunc for Foo",       // 6
    "        FooFunc(self, True)",                          // 7
    "        ",                                             // 8
    "        # PNX: handler declarations for Foo",          // 9
    "        ",                                             // 10
    "    # PNX: methods for Foo",                           // 11
    "    ",                                                 // 12
    "    # PNX: handler implementations for Foo",           // 13
    "    ",                                                 // 14
};

// One search and its outcome. A null message means the marker must be found, and then line and
// insertAt are compared; otherwise only the failure and its exact text are, and the -1 values in
// those rows go unchecked.
struct FindCase
{
    const char* what;
    SourceLines lines;
    MarkerFile file;
    Marker marker;
    // Empty for markers that belong to the whole file, such as ClassImplementations.
    const char* className;
    int line;      // the marker's line, when found
    // New lines are inserted before this index. It may equal the number of lines, which means the
    // end of the file, as in the row where the file marker is the last of three lines and the
    // place is 3.
    int insertAt;  // where new lines go, when found
    const char* message;  // the message, when not found
};

// Holds no state of its own; it only ties the FindCase parameter to the tests and the
// instantiation, which must use the same name.
class MarkerFind : public ::testing::TestWithParam<FindCase>
{
};

TEST_P(MarkerFind, GivesThePlaceOrTheMessage)
{
    const FindCase& c = GetParam();
    // The name "frame.cpp" is passed for the script rows too, since it only has to turn up again
    // in the messages.
    const MarkerSearch found = FindMarker(c.lines, c.file, c.marker, c.className, "frame.cpp");
    if (c.message) {
        EXPECT_FALSE(found.Found());
        EXPECT_EQ(found.message, c.message);
    } else {
        // The message is printed on failure, so an unexpected refusal shows its reason at once.
        EXPECT_TRUE(found.Found()) << found.message;
        EXPECT_EQ(found.place.line, c.line);
        EXPECT_EQ(found.place.insertAt, c.insertAt);
    }
}

// Takes the lines by value, so the shared sample stays as it is for the other rows. The new line
// gets index at and the lines from there on move down by one.
SourceLines With(SourceLines lines, size_t at, const wxString& line)
{
    // Iterator arithmetic is signed, hence the cast of the unsigned index.
    lines.insert(lines.begin() + static_cast<long>(at), line);
    return lines;
}

SourceLines Without(SourceLines lines, size_t at)
{
    lines.erase(lines.begin() + static_cast<long>(at));
    return lines;
}

// The rows copy kCppSource and kPython while this array is initialised, so both must stay defined
// above it. The expected indexes follow those samples: an event table's place is its
// END_EVENT_TABLE line, so Foo's marker at 15 gives 19, whereas the C++ handler marker at 21 gives
// the next line, 22. In the Python sample the methods marker at 11 gives 13, past the separator
// line. A line added to a sample shifts the numbers here and in the messages.
const FindCase kFindCases[] = {
    {"exact", kCppSource, MarkerFile::CppSource, Marker::HandlerImplementations, "Foo", 21, 22, nullptr},
    {"prefix name: FooBar's lines come first and are not Foo's", kCppSource, MarkerFile::CppSource,
     Marker::EventTable, "Foo", 15, 19, nullptr},
    {"the longer name finds its own", kCppSource, MarkerFile::CppSource, Marker::EventTable, "FooBar", 4, 7, nullptr},
    {"a prefix of a name is no class", kCppSource, MarkerFile::CppSource, Marker::HandlerImplementations, "Fo", -1,
     -1, "Missing text mark \"PNX: handler implementations for Fo\" in frame.cpp."},
    {"duplicate", With(kCppSource, 22, "// PNX: handler implementations for Foo"), MarkerFile::CppSource,
     Marker::HandlerImplementations, "Foo", -1, -1,
     "The text mark \"PNX: handler implementations for Foo\" appears more than once in frame.cpp (lines 22 and 23). "
     "Keep one of them and try again."},
    {"missing", Without(kCppSource, 21), MarkerFile::CppSource, Marker::HandlerImplementations, "Foo", -1, -1,
     "Missing text mark \"PNX: handler implementations for Foo\" in frame.cpp."},
    {"class marker on the last line", SourceLines(kCppSource.begin(), kCppSource.begin() + 22), MarkerFile::CppSource,
     Marker::HandlerImplementations, "Foo", -1, -1,
     "The text mark \"PNX: handler implementations for Foo\" is the last line of frame.cpp: the lines of its class "
     "that should follow it are missing."},
    {"file marker on the last line: new classes go at the end", SourceLines(kCppSource.begin(), kCppSource.begin() + 3),
     MarkerFile::CppSource, Marker::ClassImplementations, "", 2, 3, nullptr},
    {"two file markers", With(kCppSource, 0, "// PNX: class implementations"), MarkerFile::CppSource,
     Marker::ClassImplementations, "", -1, -1,
     "The text mark \"PNX: class implementations\" appears more than once in frame.cpp (lines 1 and 4). "
     "Keep one of them and try again."},
    {"a comment after the class name", With(Without(kCppSource, 21), 21, "// PNX: handler implementations for Foo // old"),
     MarkerFile::CppSource, Marker::HandlerImplementations, "Foo", 21, 22, nullptr},
    {"a comment after an event table's class", With(Without(kCppSource, 15), 15, "// PNX: event table for Foo   // main table"),
     MarkerFile::CppSource, Marker::EventTable, "Foo", 15, 19, nullptr},
    {"a comment after a script marker's class", {"    # PNX: methods for Foo\t# getters", ""}, MarkerFile::Python,
     Marker::Methods, "Foo", 0, 2, nullptr},
    {"a comment after the dialog function's class", {"    # PNX: dialog function FooFunc for Foo  # fills it", "x"},
     MarkerFile::Python, Marker::DialogFunction, "Foo", 0, 1, nullptr},
    {"the class ends at a word's end: Foo10 is not Foo", {"// PNX: event table for Foo10   // main table",
     "BEGIN_EVENT_TABLE(Foo10, wxFrame)", "END_EVENT_TABLE()"}, MarkerFile::CppSource, Marker::EventTable, "Foo", -1,
     -1, "Missing text mark \"PNX: event table for Foo\" in frame.cpp."},
    {"a comment glued to the class name is refused by its line", {"x", "// PNX: event table for Foo// main table",
     "BEGIN_EVENT_TABLE(Foo, wxFrame)", "END_EVENT_TABLE()"}, MarkerFile::CppSource, Marker::EventTable, "Foo", -1, -1,
     "frame.cpp, line 2: \"Foo//\" after the text mark is no C++ class name. The class's name must follow the text "
     "mark alone, or with a blank between it and any comment behind it."},
    {"a tab and blanks around the name", With(Without(kCppSource, 21), 21, "// PNX: handler implementations for\tFoo  "),
     MarkerFile::CppSource, Marker::HandlerImplementations, "Foo", 21, 22, nullptr},
    {"behind code on the same line", {"x = 1  # PNX: methods for Foo", ""}, MarkerFile::Python, Marker::Methods, "Foo",
     0, 2, nullptr},
    {"inside a string literal the quote follows the name", {"s = \"PNX: methods for Foo\"", ""}, MarkerFile::Python,
     Marker::Methods, "Foo", -1, -1,
     "frame.cpp, line 1: \"Foo\"\" after the text mark is no Python class name. The class's name must follow the "
     "text mark alone, or with a blank between it and any comment behind it."},
    {"other letter case is no marker", {"# pnx: methods for Foo", ""}, MarkerFile::Python, Marker::Methods, "Foo", -1,
     -1, "Missing text mark \"PNX: methods for Foo\" in frame.cpp."},
    {"no blank after the phrase", {"# PNX: methods forFoo", ""}, MarkerFile::Python, Marker::Methods, "Foo", -1, -1,
     "Missing text mark \"PNX: methods for Foo\" in frame.cpp."},
    {"script methods keep their separator line", kPython, MarkerFile::Python, Marker::Methods, "Foo", 11, 13, nullptr},
    {"script handler bodies keep their separator line", kPython, MarkerFile::Python, Marker::HandlerImplementations,
     "Foo", 13, 15, nullptr},
    {"script bindings go directly below", kPython, MarkerFile::Python, Marker::HandlerDeclarations, "Foo", 9, 10,
     nullptr},
    {"the dialog-function marker names its class after \" for \"", kPython, MarkerFile::Python, Marker::DialogFunction,
     "Foo", 6, 7, nullptr},
    {"an event table that lost its end does not take the next class's",
     Without(kCppSource, 7), MarkerFile::CppSource, Marker::EventTable, "FooBar", -1, -1,
     "Missing text mark \"END_EVENT_TABLE\" below \"PNX: event table for FooBar\" in frame.cpp."},
    {"a table whose end stands only above its marker", {"END_EVENT_TABLE()", "// PNX: event table for Foo", "",
     "BEGIN_EVENT_TABLE(Foo, wxFrame)", "x"}, MarkerFile::CppSource, Marker::EventTable, "Foo", -1, -1,
     "Missing text mark \"END_EVENT_TABLE\" below \"PNX: event table for Foo\" in frame.cpp."},
    {"the end of a table written by hand without its begin line",
     {"// PNX: event table for Foo", "wxBEGIN_EVENT_TABLE(Foo, wxFrame)", "wxEND_EVENT_TABLE()"},
     MarkerFile::CppSource, Marker::EventTable, "Foo", 0, 2, nullptr},
    {"a table's end before a second begin line", {"// PNX: event table for Foo", "BEGIN_EVENT_TABLE(Foo, wxFrame)",
     "BEGIN_EVENT_TABLE(Bar, wxFrame)", "END_EVENT_TABLE()"}, MarkerFile::CppSource, Marker::EventTable, "Foo", -1, -1,
     "Missing text mark \"END_EVENT_TABLE\" below \"PNX: event table for Foo\" in frame.cpp."},
    {"an empty class name is no class", {"// PNX: handler implementations for", ""}, MarkerFile::CppSource,
     Marker::HandlerImplementations, "", -1, -1, "Missing text mark \"PNX: handler implementations for \" in frame.cpp."},
};

// The prefix registers these as Cases/MarkerFind, apart from the plain MarkerFind test that
// follows, so the two can share a name without sharing a fixture.
INSTANTIATE_TEST_SUITE_P(Cases, MarkerFind, ::testing::ValuesIn(kFindCases));

// Searches for several markers of one class in a single call. The places come back in the order
// asked for, and one marker that is missing or out of order fails the whole call, so a caller
// never gets half of the places.
TEST(MarkerFind, SeveralMarkersOfAClassMustStandInTheWritersOrder)
{
    // Foo's event table and handler bodies as the writers lay them down.
    const MarkerSearches inOrder =
        FindClassMarkers(kCppSource, MarkerFile::CppSource, {Marker::EventTable, Marker::HandlerImplementations},
                         "Foo", "frame.cpp");
    // Both checks must stop the test, because the lines after them index into places.
    ASSERT_TRUE(inOrder.Found()) << inOrder.message;
    ASSERT_EQ(inOrder.places.size(), 2u);
    // The same places the single searches give: the end line of Foo's table and the line below its
    // handler marker.
    EXPECT_EQ(inOrder.places[0].insertAt, 19);
    EXPECT_EQ(inOrder.places[1].insertAt, 22);

    // The handler bodies moved above the table.
    SourceLines moved = Without(kCppSource, 21);
    moved.insert(moved.begin() + 15, "// PNX: handler implementations for Foo");
    const MarkerSearches otherOrder = FindClassMarkers(
        moved, MarkerFile::CppSource, {Marker::EventTable, Marker::HandlerImplementations}, "Foo", "frame.cpp");
    EXPECT_FALSE(otherOrder.Found());
    // Both markers are in the file and would be found one by one; the wrong order alone withholds
    // their places.
    EXPECT_TRUE(otherOrder.places.empty());
    EXPECT_EQ(otherOrder.message,
              "The text marks of Foo stand in another order than expected in frame.cpp: "
              "\"PNX: handler implementations for Foo\" (line 16) must come after \"END_EVENT_TABLE\" (line 21).");

    // A script's bindings below its handler bodies.
    SourceLines script = kPython;
    std::swap(script[9], script[13]);
    const MarkerSearches scriptOrder = FindClassMarkers(
        script, MarkerFile::Python, {Marker::HandlerDeclarations, Marker::HandlerImplementations}, "Foo", "foo.py");
    EXPECT_FALSE(scriptOrder.Found());
    EXPECT_EQ(scriptOrder.message,
              "The text marks of Foo stand in another order than expected in foo.py: "
              "\"PNX: handler implementations for Foo\" (line 10) must come after "
              "\"PNX: handler declarations for Foo\" (line 14).");

    // One missing marker fails the whole search with its own message.
    const MarkerSearches missing = FindClassMarkers(
        Without(kCppSource, 21), MarkerFile::CppSource, {Marker::EventTable, Marker::HandlerImplementations}, "Foo",
        "frame.cpp");
    // The event table is still there and complete, but its place is not handed out without the
    // other one.
    EXPECT_TRUE(missing.places.empty());
    EXPECT_EQ(missing.message, "Missing text mark \"PNX: handler implementations for Foo\" in frame.cpp.");
}

// Collecting needs no class name beforehand: it reads the names off the lines of one marker. The
// order is that of first appearance, not the alphabet, so Zeta comes before Alpha, and the two
// later Zeta lines add nothing.
TEST(MarkerCollect, ClassNamesInFileOrderEachOnce)
{
    // The name is the whole word after the phrase: the tab before Zeta, the blanks after it and
    // the comment behind it are dropped, while Zeta10 stays a name of its own.
    const SourceLines lines = {
        "    // PNX: handler declarations for Zeta",
        "    // PNX: handler declarations for Alpha",
        "    // PNX: handler declarations for\tZeta  ",  // the same class again
        "    // PNX: handler declarations for Zeta // the main window",  // again, with a comment
        "    // PNX: handler declarations for Zeta10",    // another class: the name ends at a word's end
        "    // PNX: handler declarations for",          // names no class
        "    // PNX: handler declarations forBeta",      // no marker
        "    // PNX: method declarations for Gamma",     // another marker
    };
    const std::vector<wxString> expected = {"Zeta", "Alpha", "Zeta10"};
    EXPECT_EQ(CollectMarkerNames(lines, Marker::HandlerDeclarations), expected);
    // No line carries this marker, so the list is empty; that is no error by itself.
    EXPECT_TRUE(CollectMarkerNames(lines, Marker::Methods).empty());
    // The message for a marker of no particular class quotes the bare phrase, ending at "for" with
    // no blank after it.
    EXPECT_EQ(MissingMarkerMessage(Marker::Methods, "tool.pl"), "Missing text mark \"PNX: methods for\" in tool.pl.");
}

// A dialog function marker names two things, the function and its class, so it has its own
// collector and lookup. Dlg2 is placed before Dlg on purpose here: a lookup that matched only the
// beginning would give Second for Dlg.
TEST(MarkerCollect, DialogFunctionsTieExactNames)
{
    const SourceLines lines = {
        "    // PNX: dialog function Dlg2 for Second",
        "    // PNX: dialog function Dlg for First",
        "    // PNX: dialog function Dlg for",            // no class
        "    // PNX: dialog function Two Words for X",    // not one word each
        "    // PNX: dialog function Other for Taken",
        "    // PNX: dialog function Other for Later",    // the first class, as the file reads, keeps it
        "    // PNX: dialog function Third for Three  // fills it",  // a comment behind the class
    };
    const std::vector<DialogFunctionEntry> entries = CollectDialogFunctions(lines);
    // Seven lines give five entries: the one without a class and the one with a two-word function
    // fall out. Both lines for Other stay in the list, so it is the lookup that settles which
    // class wins. The count is asserted since entries[0] is read below.
    ASSERT_EQ(entries.size(), 5u);
    EXPECT_EQ(ClassOfDialogFunction(entries, "Third"), "Three");
    EXPECT_EQ(entries[0].function, "Dlg2");
    EXPECT_EQ(entries[0].className, "Second");
    EXPECT_EQ(ClassOfDialogFunction(entries, "Dlg"), "First");
    EXPECT_EQ(ClassOfDialogFunction(entries, "Dlg2"), "Second");
    // A function that no entry names gives an empty string, and a mere prefix of Dlg counts as
    // such.
    EXPECT_EQ(ClassOfDialogFunction(entries, "Dl"), "");
    // The entries keep the order of the file and the first match counts, so the later class does
    // not replace Taken.
    EXPECT_EQ(ClassOfDialogFunction(entries, "Other"), "Taken");
}

// Pins the exact text of the marker lines, leading blanks included, since generated code is placed
// around them and Python depends on its indentation. The depth belongs to file and marker
// together: the methods marker has four blanks in Python and C#, but none in Perl.
TEST(MarkerLines, EachFileWritesItsMarkersAtTheDepthOfTheCodeAround)
{
    struct Case
    {
        MarkerFile file;
        Marker marker;
        const char* line;  // with the argument "MyFrame"; empty: no such marker there
    };
    // The argument appears only in markers whose phrase takes one; the file markers such as "#
    // PNX: classes" leave it out. A pair the file does not have gives an empty line and not an
    // error, as with the event table in a header.
    const Case cases[] = {
        {MarkerFile::CppHeader, Marker::ClassDeclarations, "// PNX: class declarations"},
        {MarkerFile::CppHeader, Marker::MethodDeclarations, "    // PNX: method declarations for MyFrame"},
        {MarkerFile::CppHeader, Marker::MemberVariableDeclarations,
         "    // PNX: member variable declarations for MyFrame"},
        {MarkerFile::CppHeader, Marker::HandlerDeclarations, "    // PNX: handler declarations for MyFrame"},
        {MarkerFile::CppHeader, Marker::EventTable, ""},
        {MarkerFile::CppSource, Marker::ClassImplementations, "// PNX: class implementations"},
        {MarkerFile::CppSource, Marker::EventTable, "// PNX: event table for MyFrame"},
        {MarkerFile::CppSource, Marker::HandlerImplementations, "// PNX: handler implementations for MyFrame"},
        {MarkerFile::CppSource, Marker::DialogFunction, "    // PNX: dialog function MyFrame"},
        {MarkerFile::CppSource, Marker::Classes, ""},
        {MarkerFile::CSharp, Marker::Classes, "// PNX: classes"},
        {MarkerFile::CSharp, Marker::DialogFunction, "        // PNX: dialog function MyFrame"},
        {MarkerFile::CSharp, Marker::HandlerDeclarations, "        // PNX: handler declarations for MyFrame"},
        {MarkerFile::CSharp, Marker::Methods, "    // PNX: methods for MyFrame"},
        {MarkerFile::CSharp, Marker::HandlerImplementations, "    // PNX: handler implementations for MyFrame"},
        {MarkerFile::Perl, Marker::Classes, "# PNX: classes"},
        {MarkerFile::Perl, Marker::DialogFunction, "    # PNX: dialog function MyFrame"},
        {MarkerFile::Perl, Marker::HandlerDeclarations, "    # PNX: handler declarations for MyFrame"},
        {MarkerFile::Perl, Marker::Methods, "# PNX: methods for MyFrame"},
        {MarkerFile::Perl, Marker::HandlerImplementations, "# PNX: handler implementations for MyFrame"},
        {MarkerFile::Python, Marker::Classes, "# PNX: classes"},
        {MarkerFile::Python, Marker::DialogFunction, "        # PNX: dialog function MyFrame"},
        {MarkerFile::Python, Marker::HandlerDeclarations, "        # PNX: handler declarations for MyFrame"},
        {MarkerFile::Python, Marker::Methods, "    # PNX: methods for MyFrame"},
        {MarkerFile::Python, Marker::HandlerImplementations, "    # PNX: handler implementations for MyFrame"},
        {MarkerFile::Python, Marker::MethodDeclarations, ""},
    };
    // Each marker gets the single name MyFrame, the dialog function's too, which shows that its
    // argument is written as given. The check below uses the real form with both names.
    for (const Case& c : cases)
        EXPECT_EQ(MarkerLine(c.file, c.marker, "MyFrame"), c.line) << c.line;
    // DialogFunctionArgument joins function and class with " for ", the form the readers split
    // again.
    EXPECT_EQ(MarkerLine(MarkerFile::Perl, Marker::DialogFunction, DialogFunctionArgument("MyDialogFunc", "MyDialog")),
              "    # PNX: dialog function MyDialogFunc for MyDialog");
    EXPECT_EQ(ScriptMarkerFile(CodeLanguage::Perl), MarkerFile::Perl);
    EXPECT_EQ(ScriptMarkerFile(CodeLanguage::Python), MarkerFile::Python);
    EXPECT_EQ(ScriptMarkerFile(CodeLanguage::CSharp), MarkerFile::CSharp);
}

// Ties the writing side to the reading side: each line MarkerLine produces for a file must be
// found again by FindMarker. A change to a phrase or its spacing on one side only fails here, even
// if the table of exact lines was adapted to it.
TEST(MarkerLines, EveryLineAWriterLaysDownIsFoundByTheReaders)
{
    const MarkerFile files[] = {MarkerFile::CppHeader, MarkerFile::CppSource, MarkerFile::CSharp, MarkerFile::Perl,
                                MarkerFile::Python};
    const Marker markers[] = {Marker::ClassDeclarations, Marker::ClassImplementations, Marker::Classes,
                              Marker::MethodDeclarations, Marker::MemberVariableDeclarations,
                              Marker::HandlerDeclarations, Marker::EventTable, Marker::HandlerImplementations,
                              Marker::Methods, Marker::DialogFunction};
    // Tries every pairing of the listed files and markers. A new marker or file has to be added to
    // these lists, as nothing else brings it in.
    for (MarkerFile file : files) {
        for (Marker marker : markers) {
            const wxString argument =
                marker == Marker::DialogFunction ? DialogFunctionArgument("MyFunc", "My") : wxString("My");
            const wxString line = MarkerLine(file, marker, argument);
            // An empty line means this file has no such marker, so there is nothing to read back.
            if (line.empty())
                continue;
            SCOPED_TRACE(line.ToStdString());
            // A class's lines follow its markers; an event table its end.
            const SourceLines lines = {"x", line, "", "END_EVENT_TABLE()", ""};
            // A file marker is searched with an empty class name, as it names no class.
            const MarkerSearch found = FindMarker(lines, file, marker, IsClassMarker(marker) ? "My" : "", "f");
            // Ends the test at the first line not found, since its place would mean nothing in the
            // checks below.
            ASSERT_TRUE(found.Found()) << found.message;
            EXPECT_EQ(found.place.line, 1);
            // The dialog function marker is left out because the first word after its phrase is
            // the function, MyFunc, and not the class.
            if (IsClassMarker(marker) && marker != Marker::DialogFunction) {
                EXPECT_EQ(CollectMarkerNames(lines, marker), std::vector<wxString>{"My"});
            }
            // Any other class is not found on it.
            if (IsClassMarker(marker)) {
                // "M" begins both My and MyFunc, so a search that compared only the start of a
                // name would wrongly succeed.
                EXPECT_FALSE(FindMarker(lines, file, marker, "M", "f").Found());
            }
        }
    }
}

}  // namespace

// Checks the two mappings against each other. They are no exact inverses: C++ has two marked
// files, so going from the header to its language and back ends at the source file, which is why
// the expected file has a column of its own.
TEST(MarkerFiles, LanguagesAndScriptFilesLeadToEachOther)
{
    const struct
    {
        MarkerFile file;
        CodeLanguage language;
        MarkerFile scriptFile;  // the file the language's wizards mark
    } cases[] = {
        {MarkerFile::CppHeader, CodeLanguage::Cpp, MarkerFile::CppSource},
        {MarkerFile::CppSource, CodeLanguage::Cpp, MarkerFile::CppSource},
        {MarkerFile::Python, CodeLanguage::Python, MarkerFile::Python},
        {MarkerFile::Perl, CodeLanguage::Perl, MarkerFile::Perl},
        {MarkerFile::CSharp, CodeLanguage::CSharp, MarkerFile::CSharp},
    };
    for (const auto& c : cases) {
        // The enum class value is cast so that the trace can print it; the number tells which row
        // failed.
        SCOPED_TRACE(static_cast<int>(c.file));
        EXPECT_EQ(LanguageOfMarkerFile(c.file), c.language);
        EXPECT_EQ(ScriptMarkerFile(c.language), c.scriptFile);
        // The marker lines open with the language's line comment.
        const wxString line = MarkerLine(c.file, c.file == MarkerFile::CppHeader ? Marker::ClassDeclarations
                                                 : c.file == MarkerFile::CppSource ? Marker::ClassImplementations
                                                                                   : Marker::Classes);
        // Leading blanks are stripped so that the check holds at whatever depth the line is
        // written.
        EXPECT_TRUE(line.Strip(wxString::leading).StartsWith(LanguageRow(c.language).lineComment)) << line;
    }
}
