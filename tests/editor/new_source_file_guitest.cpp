// A project source that doesn't exist yet starts in the editor as its
// skeleton: a new, modified, unsaved text of one undo step per line.
#include "editor/NewSourceFile.h"
#include "editor/SourceEditor.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <wx/filename.h>
#include <wx/frame.h>

namespace {

class NewSourceFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, "New source file test", wxPoint(0, 0), wxSize(640, 420));
        // The frame is the editor's parent and deletes it along with itself, so TearDown destroys
        // the frame alone.
        editor = new SourceEditor(frame, wxID_ANY, 0, CodeLanguage::Python);
        frame->Show();
    }
    void TearDown() override
    {
        // Destroying a frame can be put off until events are handled; pumping them here finishes
        // it before the next test opens its own.
        frame->Destroy();
        PumpEvents();
    }

    wxFrame* frame = nullptr;
    SourceEditor* editor = nullptr;
};

}  // namespace

TEST_F(NewSourceFileTest, TheSkeletonIsANewModifiedTextOfOneStepPerLine)
{
    const wxString path = TempDir() + "/tool.py";
    const SourceSkeleton skeleton = NewSourceSkeleton(MarkerFile::Python, {path, "", "demo"});
    // The number fixed here is the one the undo steps are counted against below.
    ASSERT_EQ(skeleton.lines.size(), 17u);

    EXPECT_EQ(StartNewSourceFile(*editor, MarkerFile::Python, path, {path, "", "demo"}), "");
    EXPECT_EQ(editor->GetFileName(), path);
    EXPECT_TRUE(editor->IsModified());
    EXPECT_FALSE(wxFileName::FileExists(path)) << "nothing is written before the user saves";
    EXPECT_EQ(editor->GetCaretLine(), 0);
    EXPECT_EQ(editor->GetCaretColumn(), 0);
    for (size_t i = 0; i < skeleton.lines.size(); ++i)
        EXPECT_EQ(editor->GetLineText(static_cast<int>(i)), skeleton.lines[i]) << i;
    EXPECT_EQ(editor->FindLine("PNX: classes", 0), 14);

    // Each line is one undo step.
    int steps = 0;
    // The limit of 100 ends the loop even if CanUndo stays true, so a failure shows up as a wrong
    // count and not as a hang.
    while (editor->CanUndo() && steps < 100) {
        editor->Undo();
        ++steps;
    }
    EXPECT_EQ(steps, 17);
    EXPECT_EQ(editor->GetText(), "");
}

TEST_F(NewSourceFileTest, ARefusedSkeletonLeavesAnEmptyNewFileAndAMessage)
{
    // Text from before must go even when the skeleton is refused, and no undo may bring it back.
    editor->SetText("left over");
    const wxString path = TempDir() + "/tool.py";
    // The one difference from the accepted call is "my-app" in place of "demo". The message names
    // the refused value, where success returns an empty string; the file name is set either way.
    const wxString message = StartNewSourceFile(*editor, MarkerFile::Python, path, {path, "", "my-app"});
    EXPECT_NE(message.Find("my-app"), wxNOT_FOUND) << message;
    EXPECT_EQ(editor->GetFileName(), path);
    EXPECT_EQ(editor->GetText(), "");
    EXPECT_FALSE(editor->CanUndo());
}
