// The wizards read an editor's text line by line from its whole text at
// once: every kind of line comes back with its characters, ASCII or not,
// with a tab, after each kind of line end, and the empty line after the last
// line end, as the control gives it (GetLineText); a line with a NUL comes
// back whole, where the control's line text ends (the compilers and perl
// read on past a NUL), and a byte that is no UTF-8 is a replacement
// character.
#include "editor/SourceEditor.h"
#include "support/TestSupport.h"
#include "wizards/MergeEditors.h"

#include <gtest/gtest.h>

#include <wx/frame.h>

#include <string>
#include <vector>

namespace {

TEST(EditorLines, AreTheLinesOfTheControlsText)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Editor lines test", wxPoint(0, 0), wxSize(640, 420));
    auto* editor = new SourceEditor(frame, wxID_ANY, 0, CodeLanguage::Cpp);
    frame->Show();
    const std::string bytes = std::string("plain line\r\n") + "\ttabbed\n" + "K\xC3\xA4se \xE2\x82\xAC\r" +
                              std::string("nul\0inside\n", 11) + "broken \xC3 sequence\n" + "\n" + "last";
    const std::vector<wxString> lines = {"plain line", "\ttabbed", wxString::FromUTF8("K\xC3\xA4se \xE2\x82\xAC"),
                                         wxString("nul\0inside", 10), L"broken \uFFFD sequence", "", "last"};
    std::vector<wxString> endedLines = lines;
    endedLines.push_back("");
    const struct
    {
        std::string text;
        std::vector<wxString> lines;
    } cases[] = {
        {bytes, lines}, {bytes + "\n", endedLines}, {"", {""}}, {"\n", {"", ""}}, {"one", {"one"}},
    };
    for (const auto& c : cases) {
        editor->ClearAll();
        editor->AppendTextRaw(c.text.data(), static_cast<int>(c.text.size()));
        const SourceLines read = EditorLines(*editor);
        ASSERT_EQ(read.size(), c.lines.size());
        ASSERT_EQ(read.size(), static_cast<size_t>(editor->GetLineCount()));
        for (size_t i = 0; i < read.size(); ++i) {
            EXPECT_TRUE(read[i] == c.lines[i] && read[i].length() == c.lines[i].length()) << i << ": " << read[i];
            // The control's own line text, but for the NUL and what follows
            // (the control gives no text at all for a line that is no UTF-8;
            // each bad byte is a replacement character here).
            const wxString control = editor->GetLineText(static_cast<long>(i));
            if (read[i].Find(wxUniChar(0xFFFD)) != wxNOT_FOUND)
                continue;
            EXPECT_TRUE(read[i].StartsWith(control) &&
                        (read[i].length() == control.length() || read[i][control.length()] == 0))
                << i << ": " << control;
        }
    }
    frame->Destroy();
    PumpEvents();
}

}  // namespace
