// The wizards' notes wrapped to the dialog's width: every word kept, in
// its order, on lines no wider than the dialog.
#include "wizards/NoteLines.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One unit of width a character; the calls counted.
struct CharWidths
{
    int calls = 0;
    int operator()(const wxString& line)
    {
        ++calls;
        return static_cast<int>(line.length());
    }
};

TEST(WrappedNoteText, BreaksBetweenWordsAndInsideWordsWiderThanALine)
{
    struct Case
    {
        const char* text;
        int width;
        const char* lines;
    };
    const Case cases[] = {
        // Short enough: as it stands.
        {"names are written in full.", 40, "names are written in full."},
        // Between words, the blank the break takes left out.
        {"names are written in full.", 12, "names are\nwritten in\nfull."},
        {"names are written in full.", 9, "names are\nwritten\nin full."},
        // Each note a paragraph of its own.
        {"one two\nthree four five", 10, "one two\nthree four\nfive"},
        // A path wider than a line: broken after its last '/' that fits,
        // unless that leaves the line less than half full.
        {"the file /home/ann/shop/build/compile_commands.json is not read", 20,
         "the file\n/home/ann/shop/\nbuild/compile_comman\nds.json is not read"},
        {"../a-long-folder-name/x", 10, "../a-long-\nfolder-nam\ne/x"},
        {"C:\\shop\\app.csproj is not read", 10, "C:\\shop\\\napp.csproj\nis not\nread"},
        // A line narrower than a character still shows each one.
        {"ab c", 0, "a\nb\nc"},
        // Runs of blanks between words are one break.
        {"a    b", 1, "a\nb"},
    };
    for (const Case& c : cases) {
        CharWidths widths;
        EXPECT_EQ(WrappedNoteText(c.text, c.width, std::ref(widths)), wxString(c.lines)) << c.text << " / " << c.width;
    }
}

// A path of thousands of characters is measured a few times a line, not
// once a character.
TEST(WrappedNoteText, ALongWordIsMeasuredByHalving)
{
    const wxString path = "/" + wxString('a', 4000) + "/b";
    CharWidths widths;
    const wxString wrapped = WrappedNoteText(path, 100, std::ref(widths));
    wxString joined = wrapped;
    joined.Replace("\n", "");
    EXPECT_EQ(joined, path);
    const int lines = static_cast<int>(wrapped.Freq('\n')) + 1;
    EXPECT_EQ(lines, 41);
    EXPECT_LE(widths.calls, lines * 16);
}

}  // namespace
