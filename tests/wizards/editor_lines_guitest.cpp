// The wizards read an editor's text line by line as the control gives each
// line (GetLineText), but from its whole text at once: every kind of line
// comes back the same, ASCII or not, with a NUL, a tab, after each kind of
// line end, and the empty line after the last line end.
#include "editor/SourceEditor.h"
#include "support/TestSupport.h"
#include "wizards/MergeEditors.h"

#include <gtest/gtest.h>

#include <wx/frame.h>

#include <string>

namespace {

TEST(EditorLines, AreTheLinesTheControlGives)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Editor lines test", wxPoint(0, 0), wxSize(640, 420));
    auto* editor = new SourceEditor(frame, wxID_ANY, 0, CodeLanguage::Cpp);
    frame->Show();
    const std::string bytes = std::string("plain line\r\n") + "\ttabbed\n" + "K\xC3\xA4se \xE2\x82\xAC\r" +
                              std::string("nul\0inside\n", 11) + "broken \xC3 sequence\n" + "\n" + "last";
    const std::string texts[] = {bytes, bytes + "\n", "", "\n", "one"};
    for (const std::string& text : texts) {
        editor->ClearAll();
        editor->AppendTextRaw(text.data(), static_cast<int>(text.size()));
        const SourceLines lines = EditorLines(*editor);
        ASSERT_EQ(lines.size(), static_cast<size_t>(editor->GetLineCount()));
        for (size_t i = 0; i < lines.size(); ++i) {
            const wxString expected = editor->GetLineText(static_cast<long>(i));
            EXPECT_TRUE(lines[i] == expected && lines[i].length() == expected.length()) << i << ": " << expected;
        }
    }
    frame->Destroy();
    PumpEvents();
}

}  // namespace
