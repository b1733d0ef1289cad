// Dialogs that pages and panes show go into XRC once each: a page refers to
// the dialog's own object, so the file stays about as large as the document
// however the dialogs chain; only dialogs in a loop are copied, up to a limit.
#include "codegen/FileWriters.h"
#include "items/ButtonItems.h"
#include "items/DialogResourceItem.h"
#include "items/NotebookItem.h"
#include "items/SizerItem.h"
#include "items/SplitterWindowItem.h"
#include "model/ResourceDocument.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// count dialogs "D0".."Dn-1", each with a button; shows(i) gives the dialogs
// that dialog i's element shows (-1: none).
enum class Shown { NotebookPages, SplitterPanes };

std::unique_ptr<ResourceDocument> Chain(int count, Shown how, bool loop)
{
    auto doc = std::make_unique<ResourceDocument>();
    doc->path = "/p/chain.pnx";
    doc->unnamed = false;
    std::vector<DialogResourceItem*> dialogs;
    for (int i = 0; i < count; ++i)
        dialogs.push_back(doc->AddDialog(wxString::Format("D%d", i), nullptr));
    for (int i = 0; i < count; ++i) {
        SizerItem* root = dialogs[i]->GetRootSizer();
        root->InsertChild(new ButtonItem(NewControlArgs(root, wxString::Format("ID_B%d", i)), "Button"), -1);
        DialogResourceItem* next = i + 1 < count ? dialogs[i + 1] : (loop ? dialogs[0] : nullptr);
        if (!next)
            continue;
        if (how == Shown::NotebookPages) {
            auto* notebook = new NotebookItem(NewControlArgs(root, wxString::Format("ID_N%d", i)));
            root->InsertChild(notebook, -1);
            NotebookPage page("Next", next);
            page.SetDefaultTemplates();
            notebook->pages.push_back(page);
        } else {
            // Both panes show the next dialog: copies would double per level.
            auto* splitter = new SplitterWindowItem(NewControlArgs(root, wxString::Format("ID_S%d", i)));
            root->InsertChild(splitter, -1);
            splitter->splitMode = 2;
            splitter->panes[0].Set(next);
            splitter->panes[1].Set(next);
        }
    }
    return doc;
}

size_t Occurrences(const std::string& text, const std::string& what)
{
    size_t count = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++count;
    return count;
}

}  // namespace

TEST(XrcDialogPanels, ChainsAreWrittenOnceEachAndStayLinear)
{
    struct Case
    {
        int count;
        Shown how;
    };
    const Case cases[] = {{20, Shown::SplitterPanes}, {300, Shown::NotebookPages}};
    for (const Case& c : cases) {
        auto doc = Chain(c.count, c.how, false);
        const std::string document = doc->SaveToBytes();
        const GeneratedOutput xrc = GenerateOutput(*doc, OutputKind::Xrc);
        EXPECT_TRUE(xrc.problem.empty()) << xrc.problem;
        // Every button once, in its dialog's own object.
        EXPECT_EQ(Occurrences(xrc.bytes, "name=\"ID_B"), static_cast<size_t>(c.count));
        EXPECT_LT(xrc.bytes.size(), 8 * document.size()) << c.count;
        EXPECT_NE(xrc.bytes.find("<object_ref ref=\"D1\" class=\"wxPanel\"/>"), std::string::npos);
    }
}

TEST(XrcDialogPanels, LoopsAreCopiedUpToALimitThenTheFileIsRefused)
{
    // A loop of two is copied once each way and is fine.
    auto small = Chain(2, Shown::NotebookPages, true);
    const GeneratedOutput two = GenerateOutput(*small, OutputKind::Xrc);
    EXPECT_TRUE(two.problem.empty()) << two.problem;
    EXPECT_EQ(Occurrences(two.bytes, " <object class=\"wxPanel\" name=\"D"), 2u) << two.bytes;  // nested copies
    EXPECT_EQ(two.bytes.find("object_ref"), std::string::npos);

    // Twenty dialogs in a loop whose panes both show the next would double
    // the copies per level: the file is refused with a message instead.
    for (Shown how : {Shown::SplitterPanes, Shown::NotebookPages}) {
        auto doc = Chain(20, how, true);
        const GeneratedOutput xrc = GenerateOutput(*doc, OutputKind::Xrc);
        EXPECT_TRUE(xrc.problem.Contains("too often to be written into XRC")) << xrc.problem;
        EXPECT_LT(xrc.bytes.size(), 64 * doc->SaveToBytes().size());
        wxString error;
        EXPECT_FALSE(WriteGeneratedOutput(xrc, false, &error));
        EXPECT_EQ(error, xrc.problem);
    }
}
