// Searching and replacing on a plain buffer: where the next occurrence is
// found from the caret (marked "|") with each option, and what replacing
// one or all occurrences does to the text, the caret and the undo list.
#include "editor/SourceSearch.h"
#include "editor/SourceTextMarks.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// One search from the marked caret. The marks belong to the notation, not to the text: "ab~~|\nab"
// puts the caret past the end of its line, and the text searched is just "ab\nab", as the expected
// "ab\n|ab" shows.
struct SearchCase
{
    const char* name;
    const char* text;  // the caret marked with "|"
    const char* pattern;
    SearchOptions options;
    const char* found;  // the caret on the occurrence, or nullptr for none
    // True only when the occurrence was reached by going round the end of the text, or round its
    // start when searching backward.
    bool wrapped = false;
};

// Both matching options must be given, so each row states them; the direction and wrapping stay
// off unless a row asks for them.
SearchOptions Opts(bool caseSensitive, bool wholeWords, bool backward = false, bool wrap = false)
{
    SearchOptions options;
    options.caseSensitive = caseSensitive;
    options.wholeWords = wholeWords;
    options.backward = backward;
    options.wrap = wrap;
    return options;
}

// A forward search begins one past the caret, so "|ab" gives nothing while "|xab" gives position
// 1. With wrap the text up to and including the caret is searched last, which is why "x|ab" finds
// its own occurrence again and reports it as wrapped. A candidate that fails the whole-word test
// doesn't end the search: in ".foobar foo" the one at 1 is followed by "b", so the result is 8.
const SearchCase kSearchCases[] = {
    {"next on the same line", "|ab ab", "ab", Opts(false, false), "ab |ab"},
    {"one after the caret is found", "|xab", "ab", Opts(false, false), "x|ab"},
    {"an occurrence at the caret is not found", "|ab", "ab", Opts(false, false), nullptr},
    {"on a later line", "x|y\nzz\n  yes", "yes", Opts(false, false), "xy\nzz\n  |yes"},
    {"a caret past the line's end goes on with the next line", "ab~~|\nab", "ab", Opts(false, false),
     "ab\n|ab"},
    {"a caret at the line's end goes on with the next line", "ab|\nab", "ab", Opts(false, false), "ab\n|ab"},
    {"without case the letters fold", "|.aBc", "abc", Opts(false, false), ".|aBc"},
    {"with case they must match", "|.aBc ABC abc", "abc", Opts(true, false), ".aBc ABC |abc"},
    {"only ASCII letters fold", "|.\xC3\xA9", "\xC3\x89", Opts(false, false), nullptr},
    {"whole words skip a failed candidate and go on", "|.foobar foo", "foo", Opts(false, true),
     ".foobar |foo"},
    {"whole words: a word before the occurrence counts", "x|xfoo", "foo", Opts(false, true), nullptr},
    {"whole words: a bracket passes", "|.foo(", "foo", Opts(false, true), ".|foo("},
    {"whole words: a non-ASCII letter passes", "|.foo\xC3\xA9", "foo", Opts(false, true), ".|foo\xC3\xA9"},
    {"whole words: the line's end passes", "|.x foo\nfoox", "foo", Opts(false, true), ".x |foo\nfoox"},
    {"whole words: a digit joins the word", "|.foo1 _foo foo", "foo", Opts(false, true), ".foo1 _foo |foo"},
    {"no wrap: nothing after the caret", "ab\n|cd", "ab", Opts(false, false), nullptr},
    {"wrap: from the start up to the caret", "ab\n|cd", "ab", Opts(false, false, false, true), "|ab\ncd",
     true},
    {"wrap comes back to the occurrence at the caret last", "x|ab", "ab", Opts(false, false, false, true),
     "x|ab", true},
    {"backward: the nearest before the caret", "ab ab |ab", "ab", Opts(false, false, true), "ab |ab ab"},
    {"backward: across lines", "ab\ncd\n|ef", "AB", Opts(false, false, true), "|ab\ncd\nef"},
    {"backward: whole words go on past a failed candidate", "foo foobar|", "foo", Opts(false, true, true),
     "|foo foobar"},
    {"backward wrap from the end", "|ab\ncd ab", "ab", Opts(false, false, true, true), "ab\ncd |ab", true},
    {"an empty pattern finds nothing", "|abc", "", Opts(false, false), nullptr},
    {"an empty text", "|", "a", Opts(false, false, false, true), nullptr},
    {"CR LF line ends", "|x\r\nab\r\nab", "ab", Opts(false, false), "x\r\n|ab\r\nab"},
};

}  // namespace

// Each match is checked by moving the caret to it and writing the buffer back in the "|" notation,
// so a wrong position shows up as a readable string.
TEST(SourceSearch, FindsTheNextOccurrenceByTheOptions)
{
    for (const SearchCase& c : kSearchCases) {
        SCOPED_TRACE(c.name);
        PlainSourceBuffer buffer = MarkedBuffer(c.text);
        const TextMatch match = FindNext(buffer, buffer.Caret().caret, c.pattern, c.options);
        // A match that was not found has no position to compare, so the row ends here.
        if (!c.found) {
            EXPECT_FALSE(match.Found());
            continue;
        }
        // A failed ASSERT leaves the whole test, so the rows after it don't run; the EXPECT lines
        // let them go on.
        ASSERT_TRUE(match.Found());
        EXPECT_EQ(match.wrapped, c.wrapped);
        // The length counts bytes, not characters. Folding ASCII letters never changes it, so it
        // equals the pattern's size even when the case differs.
        EXPECT_EQ(match.length, static_cast<long>(std::string_view(c.pattern).size()));
        buffer.SetCaret({{match.pos, 0}, {match.pos, 0}});
        EXPECT_EQ(Marked(buffer), c.found);
    }
}

TEST(SourceSearch, RepeatedSearchStepsThroughEveryOccurrenceToTheEnd)
{
    PlainSourceBuffer buffer = MarkedBuffer("|x ab\nab ab\n\nab");
    std::vector<long> found;
    // Searching again from the match's own position steps on, because an occurrence at the caret
    // is not found. The loop relies on the default options not wrapping: with wrap the last match
    // would lead back to the first without end.
    for (TextMatch m = FindNext(buffer, buffer.Caret().caret, "ab", {}); m.Found();
         m = FindNext(buffer, {m.pos, 0}, "ab", {}))
        found.push_back(m.pos);
    // Byte offsets, line ends included: the first line takes 0 to 4 with its "\n", so the second
    // line's matches are at 5 and 8, and the empty line moves the last one to 12.
    EXPECT_EQ(found, (std::vector<long>{2, 5, 8, 12}));
}

namespace {

// One call of ReplaceOccurrences: the marked text before and after, and the counts it must report.
// An occurrence that was asked about counts as found even when the answer is No or Cancel.
struct ReplaceCase
{
    const char* name;
    const char* before;
    const char* pattern;
    const char* replacement;
    bool all;
    std::vector<ReplaceAnswer> answers;  // empty: no confirmation
    const char* after;
    int found;
    int replaced;
    bool cancelled;
    // Turns on both whole words and case matching; the other rows run with both off.
    bool wholeWordsWithCase = false;
};

using A = ReplaceAnswer;

// The caret ends at the start of the last occurrence handled, replaced or not. In "|x a a a" with
// No, Yes, No the second "a" becomes "b" and the caret stops before the third: found 3, replaced
// 1. In "|aaa" the "a" at 0 is left, those at 1 and 2 become "aa", and the caret stands at 3,
// where the second replacement begins.
const ReplaceCase kReplaceCases[] = {
    {"the next one only", "|x a a", "a", "b", false, {}, "x |b a", 1, 1, false},
    {"all following ones", "|x a a\na", "a", "bb", true, {}, "x bb bb\n|bb", 3, 3, false},
    {"a replacement that holds the pattern is not searched again", "|\naaa", "a", "aa", true, {},
     "\naaaa|aa", 3, 3, false},
    {"the one at the caret is left", "|aaa", "a", "aa", true, {}, "aaa|aa", 2, 2, false},
    {"no then yes", "|x a a a", "a", "b", true, {A::No, A::Yes, A::No}, "x a b |a", 3, 1, false},
    {"cancel keeps what was replaced", "|x a a a", "a", "b", true, {A::No, A::Yes, A::Cancel}, "x a b |a", 3,
     1, true},
    {"no without all ends at once", "|x a a", "a", "b", false, {A::No}, "x |a a", 1, 0, false},
    {"whole words with case", "|x Foo foo food foo", "foo", "bar", true, {}, "x Foo bar food |bar", 2, 2,
     false, true},
    {"replacing by nothing", "|x ab ab", "ab", "", true, {}, "x  |", 2, 2, false},
    {"nothing found", "|x", "a", "b", true, {}, "|x", 0, 0, false},
};

}  // namespace

TEST(SourceSearch, ReplacesOneOrAllWithConfirmationEachAnUndoStep)
{
    for (const ReplaceCase& c : kReplaceCases) {
        SCOPED_TRACE(c.name);
        PlainSourceBuffer buffer = MarkedBuffer(c.before);
        EditHistory history;
        SourceEditing editing(buffer, history);
        SearchOptions options;
        options.wholeWords = c.wholeWordsWithCase;
        options.caseSensitive = c.wholeWordsWithCase;
        size_t asked = 0;
        // Left empty when the row has no answers, which makes ReplaceOccurrences replace without
        // asking.
        std::function<ReplaceAnswer(const TextMatch&)> confirm;
        if (!c.answers.empty())
            confirm = [&](const TextMatch& match) {
                EXPECT_EQ(buffer.Caret().caret.pos, match.pos) << "the caret stands on the occurrence asked about";
                // A question beyond the listed answers gets Cancel, so it neither reads past the
                // vector nor goes unnoticed: the outcome would then be cancelled where the row
                // expects false.
                return asked < c.answers.size() ? c.answers[asked++] : ReplaceAnswer::Cancel;
            };
        const ReplaceOutcome outcome =
            ReplaceOccurrences(buffer, editing, c.pattern, c.replacement, options, c.all, confirm);
        EXPECT_EQ(Marked(buffer), c.after);
        EXPECT_EQ(outcome.found, c.found);
        EXPECT_EQ(outcome.replaced, c.replaced);
        EXPECT_EQ(outcome.cancelled, c.cancelled);
        EXPECT_EQ(history.StepCount(), static_cast<size_t>(c.replaced)) << "one undo step per replacement";
        // Undoing every step must bring back the starting text, which shows that each step
        // recorded the right place even after earlier replacements had moved the text.
        // MarkedBuffer is used again to take the caret mark out of the expected string.
        while (history.CanUndo())
            editing.Undo();
        EXPECT_EQ(buffer.String(), MarkedBuffer(c.before).String());
    }
}

// Entering "Foo" a second time moves it to the front instead of adding it: foo, bar, Foo gives
// Foo, bar, foo. Texts that differ only in case are separate entries, and an empty text is kept
// like the others.
TEST(SourceSearch, HistoriesKeepEachTextOnceMostRecentFirst)
{
    wxArrayString history;
    for (const char* text : {"Foo", "foo", "bar", "Foo", ""})
        EnterIntoHistory(history, text);
    // Must hold before the entries are indexed, hence ASSERT.
    ASSERT_EQ(history.size(), 4u);
    EXPECT_EQ(history[0], "");
    EXPECT_EQ(history[1], "Foo");
    EXPECT_EQ(history[2], "bar");
    EXPECT_EQ(history[3], "foo");
}

TEST(SourceSearch, ReplaceAllAtOnceEqualsOneReplacementAfterTheOther)
{
    // Without questions, replace all changes the text once; with a question
    // answered Yes every time it goes one occurrence after the other. Text,
    // caret and every undo step must be the same either way.
    struct Case
    {
        const char* name;
        const char* before;
        const char* pattern;
        const char* replacement;
        bool wholeWords;
    } cases[] = {
        {"growing, over CR LF lines", "in|t a;\r\nint b; int\r\n\r\nx\r\nint", "int", "long", false},
        {"shrinking, with blank lines", "|long a;\n\nlong long b;\nlonglong", "long", "int", false},
        {"whole words next to replacements", "|x.x x.x\n.x x", "x", "x.", true},
        {"by nothing", "|abab\nab", "ab", "", false},
        {"caret past the end of its line", "ab~~|\nab ab", "ab", "abc", false},
        {"folded case", "|Int iNT int", "INT", "i", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SearchOptions options;
        options.wholeWords = c.wholeWords;
        PlainSourceBuffer atOnce = MarkedBuffer(c.before);
        PlainSourceBuffer oneByOne = MarkedBuffer(c.before);
        EditHistory atOnceHistory, oneByOneHistory;
        SourceEditing atOnceEditing(atOnce, atOnceHistory), oneByOneEditing(oneByOne, oneByOneHistory);
        // The empty last argument means no questions, which selects the single change; the call
        // below differs only in its callback.
        const ReplaceOutcome a = ReplaceOccurrences(atOnce, atOnceEditing, c.pattern, c.replacement, options, true, {});
        const ReplaceOutcome b = ReplaceOccurrences(oneByOne, oneByOneEditing, c.pattern, c.replacement, options, true,
                                                    [](const TextMatch&) { return ReplaceAnswer::Yes; });
        // With fewer than two replacements the two ways would hardly differ, and the row would
        // prove little.
        EXPECT_GT(a.replaced, 1);
        EXPECT_EQ(a.found, b.found);
        EXPECT_EQ(a.replaced, b.replaced);
        EXPECT_EQ(Marked(atOnce), Marked(oneByOne));
        // The loop below undoes both buffers in step but asks only one history whether anything is
        // left, so the counts must agree first.
        ASSERT_EQ(atOnceHistory.StepCount(), oneByOneHistory.StepCount());
        while (oneByOneHistory.CanUndo()) {
            atOnceEditing.Undo();
            oneByOneEditing.Undo();
            // Comparing after each undo, caret included, catches a step that is wrong in the
            // middle even if the final text comes out right.
            EXPECT_EQ(Marked(atOnce), Marked(oneByOne));
        }
        EXPECT_EQ(atOnce.String(), MarkedBuffer(c.before).String());
    }
}
