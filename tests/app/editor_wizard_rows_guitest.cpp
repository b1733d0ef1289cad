// The program gives every code wizard of the editor frames its run
// function when it connects the frames, each row the function of its own
// wizard: every wizard captions what it shows (its dialog, or its refusal
// of a file without classes) with its title.
#include "codegen/SourceSkeletons.h"
#include "editor/EditorFrames.h"
#include "editor/EditorWizards.h"
#include "support/EditorFrameSupport.h"
#include "support/FrameFixture.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <wx/dialog.h>

namespace {

std::string Joined(const SourceLines& lines)
{
    std::string text;
    for (const wxString& line : lines)
        text += line.ToStdString() + "\n";
    return text;
}

}  // namespace

using EditorWizardRowsTest = FrameFixture;

TEST_F(EditorWizardRowsTest, EachRowRunsItsOwnWizard)
{
    for (EditorWizardRow& wizard : EditorWizards)
        wizard.run = nullptr;
    frame->ConnectEditorFrames();

    // A new pair of files: markers, no class yet.
    const SkeletonNames names{TempDir() + "/rows.cpp", TempDir() + "/rows.h", "rows"};
    ASSERT_TRUE(WriteFileBytes(names.path, Joined(NewSourceSkeleton(MarkerFile::CppSource, names).lines)));
    ASSERT_TRUE(WriteFileBytes(names.headerPath, Joined(NewSourceSkeleton(MarkerFile::CppHeader, names).lines)));
    SourceFrame* editor =
        OpenSourceFrame(doc, "Panelsmith C++ editor", names.path, names.headerPath, wxRect(20, 20, 600, 500));
    ASSERT_NE(editor, nullptr);
    for (const EditorWizardRow& wizard : EditorWizards) {
        SCOPED_TRACE(wizard.label);
        ASSERT_TRUE(wizard.run);
        wxString shown;
        ExpectModalCall(
            [&](wxDialog* dialog) {
                shown = dialog->GetTitle();
                return int(wxID_CANCEL);
            },
            wizard.label);
        SendMenuCommand(editor, wizard.cppId);
        CheckModalExpectations();
        EXPECT_EQ(shown, wizard.Title(CodeLanguage::Cpp));
    }
    editor->Destroy();
    PumpEvents();
}
