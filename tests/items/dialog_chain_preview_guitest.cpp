// A test preview builds the dialogs that pages and panes show as live
// windows. Twenty dialogs whose two panes both show the next one would build
// the last dialog 2^19 times; the preview stops entering dialogs past a
// budget instead, and stays small and quick.
#include "dialog_chain_support.h"
#include "items/ItemReferences.h"
#include "support/TestSupport.h"

#include <wx/frame.h>
#include <wx/panel.h>

#include <gtest/gtest.h>

namespace {

size_t CountWindows(const wxWindow* window)
{
    size_t count = 1;
    for (const wxWindow* child : window->GetChildren())
        count += CountWindows(child);
    return count;
}

}  // namespace

TEST(DialogChainPreview, DialogsShownAlongManyPathsAreBuiltABoundedNumberOfTimes)
{
    for (Shown how : {Shown::SplitterPanes, Shown::NotebookPages}) {
        auto doc = Chain(20, how, false);
        DialogResourceItem* first = FindDialog(*doc, "D0");
        ASSERT_NE(first, nullptr);
        auto* frame = new wxFrame(nullptr, wxID_ANY, "chain");
        auto* panel = new wxPanel(frame);
        // The detached form is the test dialog's: pages and panes show their dialogs.
        ASSERT_NE(first->CreatePreview(panel, nullptr, false, true), nullptr);
        const size_t windows = CountWindows(panel);
        // Each entered dialog brings a pane (or page) and its few controls.
        EXPECT_LE(windows, 10 * DialogNesting::kMaxEnteredPerBuild) << static_cast<int>(how);
        EXPECT_GT(windows, 20u) << static_cast<int>(how);
        frame->Destroy();
        PumpEvents();
    }
}
