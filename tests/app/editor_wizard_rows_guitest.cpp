// The program gives every code wizard of the editor frames its run
// function when it connects the frames.
#include "editor/EditorWizards.h"
#include "support/FrameFixture.h"

#include <gtest/gtest.h>

using EditorWizardRowsTest = FrameFixture;

TEST_F(EditorWizardRowsTest, ConnectingTheFramesSetsEveryWizardsRunFunction)
{
    for (EditorWizardRow& wizard : EditorWizards)
        wizard.run = nullptr;
    frame->ConnectEditorFrames();
    for (const EditorWizardRow& wizard : EditorWizards)
        EXPECT_TRUE(wizard.run) << wizard.label;
}
