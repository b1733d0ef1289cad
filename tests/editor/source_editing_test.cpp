// The editing commands on a plain buffer: what each does to the text and
// the caret, that each is one undo step, and that undo walks back to the
// text and caret as they were.
#include "editor/SourceColouring.h"
#include "editor/SourceEditing.h"
#include "editor/SourceTextMarks.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// One command run on a small marked text. In the marks "|" is the caret, "^" the other end of a
// selection, and each "~" one column of empty space past a line's end that is not in the text. So
// "ab~~|" is the text "ab" with the caret two columns beyond it.
struct SourceEditingEditCase
{
    const char* name;
    const char* before;
    // Runs on an editor already set up on the marked text. It may make several calls, for instance
    // to set the line end first, and all the undo steps they make count towards steps.
    std::function<void(SourceEditing&)> command;
    const char* after;
    int steps;  // undo steps the command makes
};

// Types in insert mode: the false is what the overwrite cases pass as true, so "a|bcd" would gain
// a character here instead of losing the b.
void Type(SourceEditing& e, const char* text)
{
    e.TypeChar(text, false);
}

// Tab fills up to the next stop while Indent adds a whole unit: in the two-space text "  z|"
// stands at column 3, so Tab adds one space to reach 4, but Indent turns "z" into "  z". Unindent
// takes a whole unit when there is one, so six spaces in a four-space text become two, not four.
// Paste leaves the caret before the pasted text. Moving the caret alone is no step, so backspace
// in empty space expects 0.
const SourceEditingEditCase kEditCases[] = {
    {"typing past the line's end fills it with spaces", "abcd~~~~~~|", [](auto& e) { Type(e, "x"); },
     "abcd      x|", 1},
    {"overwrite replaces one character", "a|bcd", [](auto& e) { e.TypeChar("X", true); }, "aX|cd", 1},
    {"overwrite past the end appends", "abcd~~|", [](auto& e) { e.TypeChar("X", true); }, "abcd  X|", 1},
    {"overwrite replaces a whole UTF-8 character", "a|\xE2\x82\xAC" "b", [](auto& e) { e.TypeChar("c", true); },
     "ac|b", 1},
    {"typing a character of several bytes", "a|b", [](auto& e) { Type(e, "\xE2\x82\xAC"); },
     "a\xE2\x82\xAC|b", 1},
    {"backspace in empty space only moves", "abcd~~~|", [](auto& e) { e.Backspace(); }, "abcd~~|", 0},
    {"backspace removes a whole character", "a\xE2\x82\xAC|b", [](auto& e) { e.Backspace(); }, "a|b", 1},
    {"backspace removes a tab", "\t|x", [](auto& e) { e.Backspace(); }, "|x", 1},
    {"backspace at a line's start joins", "ab\r\n|cd", [](auto& e) { e.Backspace(); }, "ab|cd", 1},
    {"backspace at the text's start", "|ab", [](auto& e) { e.Backspace(); }, "|ab", 0},
    {"delete removes the character", "a|bc", [](auto& e) { e.DeleteChar(); }, "a|c", 1},
    {"delete past the end pads and joins", "ab~~|\ncd", [](auto& e) { e.DeleteChar(); }, "ab  |cd", 1},
    {"delete joins a CR LF line", "ab|\r\ncd", [](auto& e) { e.DeleteChar(); }, "ab|cd", 1},
    {"delete at the end of the last line", "ab|", [](auto& e) { e.DeleteChar(); }, "ab|", 0},
    {"enter keeps the indentation", "    ab|cd", [](auto& e) { e.NewLine(); }, "    ab\n    |cd", 1},
    {"enter inside the indentation", "  |  abcd", [](auto& e) { e.NewLine(); }, "  \n    |  abcd", 1},
    {"enter on a blank line", "    |", [](auto& e) { e.NewLine(); }, "    \n|", 1},
    {"enter past the end does not pad", "  ab~~|", [](auto& e) { e.NewLine(); }, "  ab\n  |", 1},
    {"enter keeps tabs", "\ta|b", [](auto& e) { e.NewLine(); }, "\ta\n\t|b", 1},
    {"enter writes the file's line end", "a|b",
     [](auto& e) {
         // The text "a|b" has no line end to copy, so the editor must be told before NewLine.
         // Setting it is not an undo step: the case still expects 1.
         e.SetLineEnd("\r\n");
         e.NewLine();
     },
     "a\r\n|b", 1},
    {"tab to the next stop", "abcde|", [](auto& e) { e.Tab(); }, "abcde   |", 1},
    {"tab at a stop", "abcdefgh|", [](auto& e) { e.Tab(); }, "abcdefgh    |", 1},
    {"tab after a tab in a tab-indented text", "\tx|", [](auto& e) { e.Tab(); }, "\tx\t|", 1},
    {"indent every selected line in one step", "^a\nb\nc\n|d", [](auto& e) { e.Indent(); },
     "^    a\n    b\n    c\n|    d", 1},
    {"indent the caret line", "a\nb|", [](auto& e) { e.Indent(); }, "a\n    b|", 1},
    {"unindent two spaces", "  |x", [](auto& e) { e.Unindent(); }, "|x", 1},
    {"unindent a tab", "\tx|", [](auto& e) { e.Unindent(); }, "x|", 1},
    {"unindent four of six spaces in a four-space text", "    a\n        b\n      x|",
     [](auto& e) { e.Unindent(); }, "    a\n        b\n  x|", 1},
    {"unindent stops at a letter", "x|", [](auto& e) { e.Unindent(); }, "x|", 0},
    {"unindent lines in one step", "^    a\n        b\nc|", [](auto& e) { e.Unindent(); }, "^a\n    b\nc|",
     1},
    // A text indents in its own style: tabs where its indented lines start
    // with a tab, otherwise its own number of spaces.
    {"tab in a tab-indented text", "if x:\n\ty = 1\n|", [](auto& e) { e.Tab(); }, "if x:\n\ty = 1\n\t|", 1},
    {"indent in a tab-indented text", "if x:\n\ty = 1\nz = 2|", [](auto& e) { e.Indent(); },
     "if x:\n\ty = 1\n\tz = 2|", 1},
    {"unindent in a tab-indented text", "if x:\n\t\ty = 1|", [](auto& e) { e.Unindent(); },
     "if x:\n\ty = 1|", 1},
    {"a block comment's inner lines do not make a tab text use spaces",
     "/*\n * a\n * b\n * c\n */\nf() {\n\tg();\n|}", [](auto& e) { e.Tab(); },
     "/*\n * a\n * b\n * c\n */\nf() {\n\tg();\n\t|}", 1},
    {"tab in a two-space text", "def f():\n  if x:\n    y = 1\n  z|", [](auto& e) { e.Tab(); },
     "def f():\n  if x:\n    y = 1\n  z |", 1},
    {"indent in a two-space text", "def f():\n  if x:\n    y = 1\nz|", [](auto& e) { e.Indent(); },
     "def f():\n  if x:\n    y = 1\n  z|", 1},
    {"unindent in a two-space text", "def f():\n  if x:\n    y = 1|", [](auto& e) { e.Unindent(); },
     "def f():\n  if x:\n  y = 1|", 1},
    {"indent in an eight-space text", "a\n        b\nc|", [](auto& e) { e.Indent(); }, "a\n        b\n        c|",
     1},
    {"delete a selection over lines", "ab^cd\nef\ngh|ij", [](auto& e) { e.DeleteSelection(); }, "ab|ij", 1},
    {"delete a selection made backwards", "ab|cd\nef\ngh^ij", [](auto& e) { e.DeleteSelection(); }, "ab|ij",
     1},
    {"delete a selection from past a line's end", "ab~~^\ncd|ef", [](auto& e) { e.DeleteSelection(); },
     "abef|", 1},
    {"delete a selection inside empty space", "ab~^~~|", [](auto& e) { e.DeleteSelection(); }, "ab~|", 0},
    {"paste splits at every line end", "a|b", [](auto& e) { e.Paste("1\r\n2\r3\n4"); }, "a|1\n2\n3\n4b", 1},
    {"paste into a CR LF file", "a|b",
     [](auto& e) {
         // The pasted text holds a bare "\n", and the result must hold "\r\n": the editor's line
         // end replaces whatever the pasted text used.
         e.SetLineEnd("\r\n");
         e.Paste("1\n2");
     },
     "a|1\r\n2b", 1},
    {"paste replaces the selection", "^ab|c", [](auto& e) { e.Paste("X"); }, "|Xc", 2},
    {"paste past the end", "ab~~|", [](auto& e) { e.Paste("X"); }, "ab  |X", 1},
    {"paste ending with a line end", "a|b", [](auto& e) { e.Paste("X\n"); }, "a|X\nb", 1},
    {"delete line", "ab\nc|d\nef", [](auto& e) { e.DeleteLine(); }, "ab\n|ef", 1},
    {"delete line never takes the last", "ab\nc|d", [](auto& e) { e.DeleteLine(); }, "ab\nc|d", 0},
    {"delete line with a selection", "a^b|\ncd", [](auto& e) { e.DeleteLine(); }, "a^b|\ncd", 0},
    {"type over a selection", "^ab|c",
     [](auto& e) {
         // Two commands, so two steps: the first undo gives back "|c", the second "^ab|c". Paste
         // over a selection makes two steps in the same way, though it is a single call.
         e.DeleteSelection();
         Type(e, "X");
     },
     "X|c", 2},
};

}  // namespace

// Each case is checked in three ways: the marked result, the number of undo steps, and the way
// back to the start. A new case needs only a row in the table.
TEST(SourceEditing, CommandsChangeTextAndCaretAndUndoWalksBack)
{
    for (const SourceEditingEditCase& c : kEditCases) {
        SCOPED_TRACE(c.name);
        PlainSourceBuffer buffer = MarkedBuffer(c.before);
        // A new history for each case, so that StepCount counts this command's steps alone.
        EditHistory history;
        SourceEditing editing(buffer, history);
        c.command(editing);
        // Comparing the marked form checks the text, the caret, the selection and the empty space
        // past a line's end in one go.
        EXPECT_EQ(Marked(buffer), c.after);
        EXPECT_EQ(history.StepCount(), static_cast<size_t>(c.steps));
        // A command without a step may still have moved the caret, as "abcd~~~|" to "abcd~~|"
        // does. There is nothing to undo then, so only the bare text is compared, and the walk
        // back below is skipped because it would expect the old caret.
        if (c.steps == 0) {
            EXPECT_EQ(buffer.String(), MarkedBuffer(c.before).String()) << "no step, no change";
            continue;
        }
        // Loops because a case may make more than one step. The count was checked above, so here
        // only the state after the last undo matters.
        while (history.CanUndo())
            editing.Undo();
        EXPECT_EQ(Marked(buffer), c.before) << "undo gives back the text and the caret";
    }
}

// Typed letters are the likeliest steps to be joined into one, so three are typed in a row,
// followed by a new line and one more letter.
TEST(SourceEditing, EveryCommandIsOneStepThatNeverMerges)
{
    PlainSourceBuffer buffer = MarkedBuffer("    int x|;");
    EditHistory history;
    SourceEditing editing(buffer, history);
    for (const char* c : {"y", "z", "w"})
        editing.TypeChar(c, false);
    editing.NewLine();
    editing.TypeChar("a", false);
    EXPECT_EQ(Marked(buffer), "    int xyzw\n    a|;");
    // Three letters, the new line and the "a" make 3 + 1 + 1 = 5.
    EXPECT_EQ(history.StepCount(), 5u);

    // The states in the order undo meets them, newest first. Undoing the new line takes away its
    // copied indentation too, as both belong to one step.
    const char* back[] = {"    int xyzw\n    |;", "    int xyzw|;", "    int xyz|;", "    int xy|;", "    int x|;"};
    for (const char* expected : back) {
        EXPECT_TRUE(editing.Undo());
        EXPECT_EQ(Marked(buffer), expected);
    }
    // The failed undo must also leave the buffer alone, which the next line checks.
    EXPECT_FALSE(editing.Undo()) << "nothing left, and no redo";
    EXPECT_EQ(Marked(buffer), "    int x|;");
}

TEST(SourceEditing, CopiedTextKeepsTheFileLineEnds)
{
    // The selected text is the same whichever end holds the caret, and "\r\n", "\n" and a lone
    // "\r" come back as they stand in the text. Empty space past a line's end yields no
    // characters, so a selection lying wholly in it copies as an empty string.
    struct Case
    {
        const char* marked;
        const char* copied;
    } cases[] = {
        {"ab^\r\ncde|f", "\r\ncde"},
        {"a|b\nc^d", "b\nc"},
        {"ab~~^~|\ncd", ""},
        {"a|b", ""},
        {"x^y\rz|", "y\rz"},
    };
    for (const Case& c : cases) {
        PlainSourceBuffer buffer = MarkedBuffer(c.marked);
        EditHistory history;
        SourceEditing editing(buffer, history);
        EXPECT_EQ(editing.SelectedText(), c.copied) << c.marked;
    }
}

TEST(SourceEditing, WordMovesAndTheWordAtTheCaret)
{
    // A move right ends after a word and a move left ends before one. From "ab|c def" the move
    // right lands at byte 7, the end of the next word, not at byte 3. A line end is a stop of its
    // own: from "ab|" the caret goes to the start of the next line, not to the end of "cd". At
    // either end of the text it stays put.
    struct Move
    {
        const char* before;
        bool right;
        const char* after;
    } moves[] = {
        {"|abc def", true, "abc| def"},
        {"ab|c def", true, "abc def|"},
        {"abc def|", false, "abc |def"},
        {"abc |def", false, "|abc def"},
        {"ab\n|cd", false, "ab|\ncd"},
        {"ab|\ncd", true, "ab\n|cd"},
        {"ab~~|\ncd", true, "ab\n|cd"},
        {"ab|", true, "ab|"},
        {"|ab", false, "|ab"},
        {"ab~~|", false, "|ab"},
        {"a_1(x, y)|", false, "a_1(x, |y)"},
    };
    for (const Move& m : moves) {
        PlainSourceBuffer buffer = MarkedBuffer(m.before);
        EditHistory history;
        SourceEditing editing(buffer, history);
        // The false moves the caret without selecting: no expected text has a "^".
        editing.MoveCaret(m.right ? editing.WordRightSpot() : editing.WordLeftSpot(), false);
        EXPECT_EQ(Marked(buffer), m.after) << m.before << (m.right ? " right" : " left");
    }

    // The word is the one the character after the caret belongs to, so "abc|" gives nothing. A
    // toolkit prefix is joined on as "wx" only in the language's own spelling: "Wx::" in Perl and
    // "Wx." in C#. With "Wx.Frame" in Perl or "wx.Frame" in Python the bare "Frame" is returned.
    struct Word
    {
        EditorLanguage language;
        const char* marked;
        const char* word;
    } words[] = {
        {CodeLanguage::Perl, "Wx::Fr|ame->new", "wxFrame"},
        {CodeLanguage::Perl, "my $b = Wx::|Button", "wxButton"},
        {CodeLanguage::Perl, "Wx.Fr|ame", "Frame"},
        {CodeLanguage::CSharp, "new Wx.Fr|ame()", "wxFrame"},
        {CodeLanguage::Cpp, "Wx::Fr|ame", "Frame"},
        {CodeLanguage::Python, "wx.Fr|ame", "Frame"},
        {CodeLanguage::Cpp, "a_b|1 + c", "a_b1"},
        {CodeLanguage::Cpp, "a |+ b", ""},
        {CodeLanguage::Cpp, "abc|", ""},
        {CodeLanguage::Cpp, "abc~~|", ""},
    };
    for (const Word& w : words) {
        PlainSourceBuffer buffer = MarkedBuffer(w.marked);
        EditHistory history;
        SourceEditing editing(buffer, history);
        EXPECT_EQ(editing.WordAtCaret(w.language), w.word) << w.marked;
    }
}

TEST(SourceEditing, ColumnsCountTabStopsAndEmptySpace)
{
    // "\tab\tc": the tab reaches 4, a and b take 4 and 5, the second tab
    // reaches 8, c takes 8.
    PlainSourceBuffer buffer("\tab\tc\n");
    // A column inside a tab goes back to the tab's start: columns 6 and 7 both give byte 3, the
    // second tab. Column 9 is the line's end at byte 5, so column 12 is that byte plus 3 columns
    // of empty space.
    struct Case
    {
        int column;
        long pos;
        int virtualSpace;
    } cases[] = {{0, 0, 0}, {2, 0, 0}, {4, 1, 0}, {5, 2, 0}, {6, 3, 0}, {7, 3, 0}, {8, 4, 0}, {9, 5, 0}, {12, 5, 3}};
    for (const Case& c : cases) {
        const TextSpot spot = SpotAtColumn(buffer, 0, c.column);
        EXPECT_EQ(spot.pos, c.pos) << "column " << c.column;
        EXPECT_EQ(spot.virtualSpace, c.virtualSpace) << "column " << c.column;
    }
    // The way back from spot to column: byte 4 is c at column 8, and byte 5 with 3 columns of
    // empty space is 9 + 3 = 12.
    EXPECT_EQ(ColumnOfSpot(buffer, {4, 0}), 8);
    EXPECT_EQ(ColumnOfSpot(buffer, {5, 3}), 12);
    // Positions out of the text are clamped.
    EXPECT_EQ(ClampSpot(buffer, {-4, 2}), (TextSpot{0, 0}));
    // The text is 6 bytes long, so byte 6 is the empty last line. Empty space can follow there,
    // and the 2 is kept.
    EXPECT_EQ(ClampSpot(buffer, {99, 2}), (TextSpot{6, 2}));
    EXPECT_EQ(SpotAtColumn(buffer, 7, 0).pos, 6) << "a line past the end is the last line";
}

// Tab, Indent and Unindent indent by the unit of the top-level block holding
// the line (a class indented unlike the rest of its file keeps its own); a
// block without an indented line takes the whole text's. What Python's
// statements were read is read again after a change above the line.
TEST(SourceEditing, IndentationFollowsTheBlockOfTheLine)
{
    struct Probe
    {
        int line;
        const char* unit;
    };
    struct Case
    {
        CodeLanguage language;
        const char* text;
        std::vector<Probe> probes;
    } cases[] = {
        {CodeLanguage::Cpp,
         "// two blanks, then four\n#include <a>\nclass A {\n  void f();\n};\n\nclass B\n{\n    void g();\n#if X\n    "
         "void h();\n#endif\n};\nclass C {\n};\n",
         {{3, "  "}, {4, "  "}, {8, "    "}, {10, "    "}, {13, "  "}}},
        {CodeLanguage::Python,
         "class A:\n  def f(self):\n    return 1\n\nclass B:\n    '''Doc.\ncontinued at column 0\n    '''\n"
         "    def g(self):\n        return 2\n\nclass C:\n    pass\n",
         {{2, "  "}, {3, "  "}, {8, "    "}, {10, "    "}, {12, "    "}}},
        // A column-0 line inside a raw string or documentation starts no
        // block: the lines after it are still class B's.
        {CodeLanguage::Cpp,
         "class A {\n  void f();\n  void g();\n};\nclass B\n{\n    const char* s = R\"(\nx\n)\";\n};\n",
         {{8, "    "}, {9, "    "}}},
        {CodeLanguage::Perl,
         "package A;\nsub f {\n  1;\n  2;\n}\npackage B;\nsub g {\n    return 1;\n=pod\n\ndoc\n\n=cut\n}\n",
         {{12, "    "}, {13, "    "}}},
    };
    for (const Case& c : cases) {
        // The caret mark goes at the end, out of the way: IndentationAt is asked by line number.
        PlainSourceBuffer buffer = MarkedBuffer(std::string(c.text) + "|");
        EditHistory history;
        SourceEditing editing(buffer, history);
        editing.SetLanguage(c.language);
        for (const Probe& probe : c.probes)
            EXPECT_EQ(editing.IndentationAt(probe.line).Unit(), probe.unit) << c.text << "line " << probe.line;
    }

    PlainSourceBuffer buffer = MarkedBuffer(std::string(cases[1].text) + "|");
    EditHistory history;
    SourceEditing editing(buffer, history);
    editing.SetLanguage(CodeLanguage::Python);
    // This first question has to come before the insertion. Without it nothing would have been
    // read yet, and the checks below could not show that an earlier reading is dropped.
    EXPECT_EQ(editing.IndentationAt(12).Unit(), "    ");
    // A string left open swallows classes B and C: their lines begin no
    // statement, and the block holding them shows no unit of its own.
    editing.InsertLine("doc = \"\"\"", 4);
    EXPECT_EQ(editing.IndentationAt(13).Unit(), "  ");
    editing.Undo();
    EXPECT_EQ(editing.IndentationAt(12).Unit(), "    ");
}
