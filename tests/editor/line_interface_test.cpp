// The line interface of the code wizards and the bracket highlight, on a
// plain buffer.
#include "editor/SourceEditing.h"
#include "editor/SourceEditor.h"
#include "editor/SourceLineInterface.h"
#include "editor/SourceTextMarks.h"

#include <gtest/gtest.h>

namespace {

// Lines "line 0" ... with the marker on lines 3 and 9.
PlainSourceBuffer NumberedLines(const char* lineEnd = "\n")
{
    std::string text;
    for (int i = 0; i < 12; ++i) {
        text += i == 3 || i == 9 ? "// PNX: handler declarations for Frame" + std::to_string(i) : "line " + std::to_string(i);
        text += lineEnd;
    }
    return PlainSourceBuffer(text);
}

}  // namespace

TEST(LineInterface, FindLineLooksFromTheStartLineOn)
{
    for (const char* lineEnd : {"\n", "\r\n", "\r"}) {
        const PlainSourceBuffer buffer = NumberedLines(lineEnd);
        struct Case
        {
            const char* text;
            int start;
            int line;
        } cases[] = {
            {"PNX: handler", 0, 3},   {"PNX: handler", 3, 3},  {"PNX: handler", 4, 9},
            {"PNX: handler", 10, -1}, {"pnx: handler", 0, -1}, {"PNX: handler", -1, -1},
            {"line 11", 0, 11},       {"line 1", 2, 10},       {"line 0", 12, -1},
            {"", 0, -1},              {"line 0\nline 1", 0, -1}, {"Frame3\n", 0, -1},
            {"0\nline", 0, -1},
        };
        for (const Case& c : cases)
            EXPECT_EQ(FindLine(buffer, c.text, c.start), c.line) << c.text << " from " << c.start;
    }
}

// A name is the rest of the line after its first marker, without the blanks around it. Of the
// seven lines, "x" has no marker and "forMe" runs on past the marker's last word, which leaves
// five. A marker with nothing after it still counts, with an empty name.
TEST(LineInterface, CollectMarkerNamesTakesWhatFollowsTheMarker)
{
    const PlainSourceBuffer buffer(
        "// PNX: handler declarations for MyFrame\n"
        "x\n"
        "\t// PNX: handler declarations for   Other \t\n"
        "// PNX: handler declarations for\n"
        "// PNX: handler declarations forMe, not the marker: it ends inside a word\n"
        "// PNX: handler declarations for MyFrame // PNX: handler declarations for B\n"
        "// PNX: handler declarations for Last");
    // The old entry shows that the call replaces the list instead of adding to it; a marker that
    // is not found empties it as well.
    std::vector<std::string> names = {"stale"};
    EXPECT_EQ(CollectMarkerNames(buffer, "PNX: handler declarations for", names), 5);
    const std::vector<std::string> expected = {"MyFrame", "Other", "",
                                               "MyFrame // PNX: handler declarations for B", "Last"};
    EXPECT_EQ(names, expected);

    EXPECT_EQ(CollectMarkerNames(buffer, "PNX: classes", names), 0);
    EXPECT_TRUE(names.empty());
    EXPECT_EQ(CollectMarkerNames(buffer, "", names), 0);
}

TEST(LineInterface, InsertedLinesAreOneUndoStepEach)
{
    PlainSourceBuffer buffer("a\nb\n");
    EditHistory history;
    SourceEditing editing(buffer, history);
    buffer.SetCaret({{1, 0}, {1, 0}});

    editing.InsertLine("first", 0);
    editing.InsertLine("before b", 2);
    // The buffer has five lines by now, the last one empty. Inserting at index 5 first ends that
    // empty line, hence the blank line before "at the end", and the new last line gets no line
    // end.
    editing.InsertLine("at the end", buffer.LineCount());
    EXPECT_EQ(buffer.String(), "first\na\nbefore b\nb\n\nat the end");
    EXPECT_EQ(history.StepCount(), 3u);

    // Past the end and below 0 are clamped.
    editing.InsertLine("far", 99);
    editing.InsertLine("negative", -5);
    EXPECT_EQ(buffer.String(), "negative\nfirst\na\nbefore b\nb\n\nat the end\nfar");

    // A line with line breaks gets the file's line ends.
    editing.SetLineEnd("\r\n");
    // The break inside the text and the one after it both become "\r\n", while the lines already
    // there keep their "\n".
    editing.InsertLine("x\ny", 1);
    EXPECT_EQ(buffer.String(), "negative\nx\r\ny\r\nfirst\na\nbefore b\nb\n\nat the end\nfar");

    // The six insertions are taken back newest first; the two lines "x" and "y" came from one call
    // and go in one step.
    const char* back[] = {"negative\nfirst\na\nbefore b\nb\n\nat the end\nfar",
                          "first\na\nbefore b\nb\n\nat the end\nfar", "first\na\nbefore b\nb\n\nat the end",
                          "first\na\nbefore b\nb\n", "first\na\nb\n", "a\nb\n"};
    for (const char* expected : back) {
        EXPECT_TRUE(editing.Undo());
        EXPECT_EQ(buffer.String(), expected);
    }
    EXPECT_FALSE(history.CanUndo());
    EXPECT_EQ(Marked(buffer), "a|\nb\n") << "the caret is back where it stood";
}

// Replaced lines keep the line end after them, whatever the file's; each
// replacement is one undo step that gives back the bytes it changed.
TEST(LineInterface, ReplacedLinesTakeTheirPlace)
{
    struct Row
    {
        const char* what;
        const char* text;
        const char* lineEnd;
        int index;
        int count;
        // Breaks are written as "\n" here and come out as lineEnd: "p\nq" with "\r" becomes
        // "p\rq".
        const char* lines;
        const char* replaced;
    };
    const Row rows[] = {
        {"one line", "a\r\nb\r\nc", "\r\n", 1, 1, "b, x", "a\r\nb, x\r\nc"},
        {"the last line", "a\nb", "\n", 1, 1, "b, x", "a\nb, x"},
        {"the first, by two", "a\rb\rc\r", "\r", 0, 1, "p\nq", "p\rq\rb\rc\r"},
        {"two by one", "a\nb\nc\n", "\n", 0, 2, "ab", "ab\nc\n"},
        {"more than there are", "a\nb", "\n", 1, 5, "z", "a\nz"},
        {"none: inserted", "a\nb", "\n", 1, 0, "i", "a\ni\nb"},
    };
    for (const Row& row : rows) {
        PlainSourceBuffer buffer(row.text);
        EditHistory history;
        SourceEditing editing(buffer, history);
        editing.SetLineEnd(row.lineEnd);
        editing.ReplaceLines(row.index, row.count, row.lines);
        EXPECT_EQ(buffer.String(), row.replaced) << row.what;
        EXPECT_EQ(history.StepCount(), 1u) << row.what;
        EXPECT_TRUE(editing.Undo());
        EXPECT_EQ(buffer.String(), row.text) << row.what;
    }
}

TEST(LineInterface, AGroupOfInsertedLinesIsOneUndoStep)
{
    PlainSourceBuffer buffer("class A:\n    # PNX: handlers\n");
    EditHistory history;
    SourceEditing editing(buffer, history);
    editing.TypeChar("x", false);
    // The caret is moved away from byte 1, where typing left it, so the check after the undo can
    // tell the caret given to BeginGroup from the one after the typed x.
    buffer.SetCaret({{3, 0}, {3, 0}});
    const std::string before = buffer.String();

    // A wizard's run: lines inserted in two places, a nested group inside.
    history.BeginGroup(buffer.Caret());
    editing.InsertLine("    def OnSend(self, event):", 2);
    editing.InsertLine("        pass", 3);
    // The inner group joins the outer one: its EndGroup ends no step, and the count stays at 2
    // until the outer EndGroup and after it.
    history.BeginGroup(buffer.Caret());
    editing.InsertLine("        self.Bind(wx.EVT_BUTTON, self.OnSend)", 1);
    history.EndGroup();
    EXPECT_EQ(history.StepCount(), 2u) << "the typed x and the open group";
    history.EndGroup();
    EXPECT_EQ(history.StepCount(), 2u);

    // The next command is a step of its own again.
    editing.TypeChar("y", false);
    EXPECT_EQ(history.StepCount(), 3u);
    EXPECT_TRUE(editing.Undo());
    EXPECT_TRUE(editing.Undo());
    EXPECT_EQ(buffer.String(), before) << "one undo takes back the whole run";
    EXPECT_EQ(Marked(buffer), "xcl|ass A:\n    # PNX: handlers\n") << "with the caret of before the run";
    EXPECT_TRUE(editing.Undo());
    EXPECT_FALSE(history.CanUndo());

    // A group that changes nothing leaves no step.
    history.BeginGroup(buffer.Caret());
    history.EndGroup();
    EXPECT_FALSE(history.CanUndo());
}

TEST(LineInterface, UndoingBackToTheSavedTextFindsTheSavePoint)
{
    PlainSourceBuffer buffer("a\n");
    EditHistory history;
    SourceEditing editing(buffer, history);
    EXPECT_FALSE(history.AtSavePoint()) << "no save point before one is marked";
    history.MarkSaved();
    EXPECT_TRUE(history.AtSavePoint());

    editing.TypeChar("1", false);
    editing.TypeChar("2", false);
    history.MarkSaved();  // saved with "12"
    // The "3" has to be a step of its own: joined to the typing before the mark, one undo would go
    // past the saved text.
    editing.TypeChar("3", false);
    EXPECT_FALSE(history.AtSavePoint());
    editing.Undo();
    EXPECT_TRUE(history.AtSavePoint()) << "back at the saved text";
    editing.TypeChar("4", false);
    EXPECT_FALSE(history.AtSavePoint());
    editing.Undo();
    EXPECT_TRUE(history.AtSavePoint());
    editing.Undo();
    EXPECT_FALSE(history.AtSavePoint()) << "undone past the saved text";
    // Typing after an undo leads away from the undone step, so the saved state can't be reached
    // any more. The two undos below go back without meeting it either.
    editing.TypeChar("2", false);
    EXPECT_FALSE(history.AtSavePoint()) << "the same text typed again is not known to be the saved one";
    editing.Undo();
    editing.Undo();
    EXPECT_FALSE(history.AtSavePoint());

    history.MarkSaved();
    history.Clear();
    EXPECT_FALSE(history.AtSavePoint()) << "a cleared list forgets it";
}

TEST(LineInterface, ASkeletonGoesIntoANewFileLineByLine)
{
    PlainSourceBuffer buffer;
    EditHistory history;
    SourceEditing editing(buffer, history);
    const char* skeleton[] = {"// Skeleton", "#include \"unnamed.h\"", "", "// PNX: classes"};
    int index = 0;
    // An empty buffer still has one empty line. The inserts at index 0 to 3 go before it, so it
    // stays last and the text ends with a line end.
    for (const char* line : skeleton)
        editing.InsertLine(line, index++);
    EXPECT_EQ(buffer.String(), "// Skeleton\n#include \"unnamed.h\"\n\n// PNX: classes\n");
    EXPECT_EQ(FindLine(buffer, "PNX: classes", 0), 3);
    for (int i = 0; i < 4; ++i)
        editing.Undo();
    EXPECT_EQ(buffer.String(), "");
}

// The bracket before the caret is tried first, then the one at the caret. In "a)|(b)" the ")" at 1
// has no partner, so the "(" at 2 is taken and gives 4. Nesting counts brackets of the same kind
// alone, so in "([)]" 0 pairs with 2.
TEST(BracketMatching, FindsThePartnerWithinSixtyLines)
{
    struct Case
    {
        const char* name;
        // The "|" is the caret and not part of the text, so match is counted without it.
        const char* marked;
        long match;  // byte position, -1 for none
        EditorLanguage language = std::nullopt;  // none: the text as it stands
    } cases[] = {
        {"closing before the caret", "f(a, b)|", 1},
        {"opening at the caret", "|(a[)]", 3},
        {"other kinds are ignored", "|([)]", 2},
        {"nested", "{ { } }|", 0},
        {"the bracket before the caret wins", "(a)|(b)", 0},
        {"an unmatched closing falls back to the opening", "a)|(b)", 4},
        {"unbalanced", "|(()", -1},
        {"caret in column 0 looks only at the caret", "(\n|)", -1},
        {"past the line's end", "(a)~~|", -1},
        {"at the line's end", "(a)|", 0},
        {"brackets in strings count", "s = \"(\";)|", 5},
        {"brackets in strings count backwards", "\"(\" x)|", 1},
        {"across lines", "{\n  int a;\n}|", 0},
        {"forwards across lines", "|{\n  int a;\n}", 11},
        // Read as the language reads it, a bracket in code pairs only with
        // brackets in code; one in a string or comment pairs as it stands.
        {"a string's bracket is passed over", "f(\")\", b)|", 1, CodeLanguage::Cpp},
        {"a string's bracket is none to pair with", "s = \"(\";)|", -1, CodeLanguage::Cpp},
        {"a comment's bracket is passed over forwards", "|{ // }\n}", 7, CodeLanguage::CSharp},
        {"a raw string's line is passed over", "|{\nR\"(\n}\n)\";\n}", 12, CodeLanguage::Cpp},
        {"documentation is passed over", "sub f {\n=pod\n}\n=cut\n}|", 6, CodeLanguage::Perl},
        {"a bracket in a comment pairs in the comment", "x; // (a)|", 6, CodeLanguage::Cpp},
        {"Python reads as it stands", "f(\")\", b)|", -1, CodeLanguage::Python},
    };
    for (const Case& c : cases) {
        PlainSourceBuffer buffer = MarkedBuffer(c.marked);
        EditHistory history;
        SourceEditing editing(buffer, history);
        // The language must be set before CodeOfLines is asked, as the answer depends on it. The
        // window runs from the first line to the last, so a string opened lines earlier is known:
        // in the raw string row the "}" at 6 is passed over for the one at 12.
        editing.SetLanguage(c.language);
        const LineCodeWindow code = editing.CodeOfLines(0, buffer.LineCount() - 1);
        EXPECT_EQ(FindMatchingBracket(buffer, buffer.Caret().caret, &code), c.match) << c.name;
    }

    // Sixty lines up is within reach, sixty-one is not.
    for (int gap : {59, 60}) {
        std::string text = "(\n";
        for (int i = 0; i < gap; ++i)
            text += "x\n";
        text += ")";
        PlainSourceBuffer buffer(text);
        const TextSpot end{buffer.Length(), 0};
        // Both directions have the same reach. Backwards the partner is byte 0, forwards it is the
        // last byte: with 59 lines of "x" the length is 2 + 118 + 1 = 121 and the match 120. The
        // ")" stands on line gap + 1.
        EXPECT_EQ(FindMatchingBracket(buffer, end), gap < 60 ? 0 : -1) << gap;
        EXPECT_EQ(FindMatchingBracket(buffer, {0, 0}), gap < 60 ? buffer.Length() - 1 : -1) << gap;
    }
}

TEST(LineInterface, FoldToUpperChangesOnlyAsciiLetters)
{
    // The bytes between the blanks are an e with an acute accent, small and capital. Folding by
    // Unicode rules would turn the first into the second; here both stay as they are.
    wxString text = wxString::FromUTF8("abz_09 \xC3\xA9\xC3\x89 ABZ");
    SourceEditor::FoldToUpper(text);
    EXPECT_EQ(text, wxString::FromUTF8("ABZ_09 \xC3\xA9\xC3\x89 ABZ"));
    wxString empty;
    SourceEditor::FoldToUpper(empty);
    EXPECT_TRUE(empty.empty());
}
