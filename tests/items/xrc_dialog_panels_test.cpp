// Dialogs that pages and panes show go into XRC once each: a page refers to
// the dialog's own object, so the file stays about as large as the document
// however the dialogs chain; only dialogs in a loop are copied, up to a limit.
#include "codegen/FileWriters.h"
#include "dialog_chain_support.h"
#include "items/ButtonItems.h"
#include "items/DialogResourceItem.h"
#include "items/NotebookItem.h"
#include "items/SizerItem.h"
#include "items/SplitterWindowItem.h"
#include "model/ResourceDocument.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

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
        EXPECT_FALSE(WriteGeneratedOutputs({xrc}, &error));
        EXPECT_EQ(error, xrc.problem);
    }
}
