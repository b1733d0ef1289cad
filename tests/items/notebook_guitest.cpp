// Live previews of notebooks and splitters: the placeholder of the main
// preview, the real notebook and split panes of test dialogs, and pages and
// panes that lead back to their own dialog.
#include "items/ButtonItems.h"
#include "items/DialogResourceItem.h"
#include "items/DocumentBuilding.h"
#include "items/NotebookItem.h"
#include "items/SizerItem.h"
#include "items/SplitterWindowItem.h"
#include "model/ResourceDocument.h"
#include "preview_test_support.h"
#include "support/TestSupport.h"
#include "views/DocumentTree.h"
#include "views/NotebookPreview.h"
#include "views/PreviewEventHandler.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/splitter.h>
#include <wx/treectrl.h>

namespace {

// Main holds a notebook and a splitter; PageA holds a button, PageB two.
class PagePreview : public PreviewFrameTest<>
{
protected:
    void SetUp() override
    {
        OpenFrame();  // the document fills the tree

        main = AddDialog(doc, "Main", nullptr);
        pageA = AddDialog(doc, "PageA", nullptr);
        pageB = AddDialog(doc, "PageB", nullptr);
        AddButton(pageA, "A1");
        AddButton(pageB, "B1");
        AddButton(pageB, "B2");

        SizerItem* sizer = main->GetRootSizer();
        notebook = new NotebookItem(NewControlArgs(sizer, "ID_NOTEBOOK").Size(200, 160));
        sizer->InsertChild(notebook, -1);
        notebook->pages.push_back(NotebookPage("First", pageA));
        notebook->pages.push_back(NotebookPage("Second", pageB));
        notebook->pages.push_back(NotebookPage("Blank", nullptr));
        splitter = new SplitterWindowItem(NewControlArgs(sizer, "ID_SPLITTER").Style(0x00400300).Size(200, 160));
        sizer->InsertChild(splitter, -1);
        tree->Fill(doc);
    }

    static void AddButton(DialogResourceItem* dialog, const wxString& label)
    {
        SizerItem* sizer = dialog->GetRootSizer();
        sizer->InsertChild(new ButtonItem(NewControlArgs(sizer, "ID_B"), label), -1);
    }

    // Builds Main's layout in the panel, as the main preview (interactive)
    // or a test dialog (detached) does.
    void Preview(bool attachHandler, bool detached)
    {
        main->CreatePreview(panel, tree, attachHandler, detached);
        frame->Layout();
        PumpEvents();
    }

    template <class T>
    T* Child(wxWindow* parent, int index = 0)
    {
        int seen = 0;
        for (wxWindow* child : parent->GetChildren())
            if (auto* found = dynamic_cast<T*>(child))
                if (seen++ == index)
                    return found;
        return nullptr;
    }

    // Labels of the buttons on a window, in order.
    static wxArrayString ButtonLabels(wxWindow* window)
    {
        wxArrayString labels;
        for (wxWindow* child : window->GetChildren())
            if (auto* button = dynamic_cast<wxButton*>(child))
                labels.Add(button->GetLabel());
        return labels;
    }

    ResourceDocument doc;
    DialogResourceItem* main = nullptr;
    DialogResourceItem* pageA = nullptr;
    DialogResourceItem* pageB = nullptr;
    NotebookItem* notebook = nullptr;
    SplitterWindowItem* splitter = nullptr;
};

}  // namespace

TEST_F(PagePreview, MainPreviewShowsPlaceholderAndEmptyPanes)
{
    splitter->splitMode = 2;
    splitter->panes[0].Set(pageA);
    splitter->panes[1].Set(pageB);
    Preview(true, false);

    auto* placeholder = dynamic_cast<NotebookPreview*>(notebook->GetPreview());
    ASSERT_TRUE(placeholder);
    EXPECT_EQ(placeholder->GetSize(), wxSize(200, 160));
    EXPECT_TRUE(PreviewEventHandler::Find(placeholder));

    auto* live = dynamic_cast<wxSplitterWindow*>(splitter->GetPreview());
    ASSERT_TRUE(live);
    ASSERT_TRUE(live->IsSplit());
    EXPECT_EQ(live->GetSplitMode(), wxSPLIT_VERTICAL);
    // The panes are empty and select the splitter.
    for (wxWindow* pane : {live->GetWindow1(), live->GetWindow2()}) {
        EXPECT_TRUE(pane->GetChildren().empty());
        PreviewEventHandler* handler = PreviewEventHandler::Find(pane);
        ASSERT_TRUE(handler);
        EXPECT_EQ(handler->GetItem(), splitter);
    }
    EXPECT_TRUE(PreviewEventHandler::Find(live));
}

TEST_F(PagePreview, TestDialogBuildsRealPagesAndPanes)
{
    splitter->splitMode = 1;
    splitter->minimumPaneSize = 30;
    splitter->panes[1].Set(pageB);
    Preview(false, true);

    // Nothing of a detached preview is remembered.
    EXPECT_EQ(notebook->GetPreview(), nullptr);
    auto* book = Child<wxNotebook>(panel);
    ASSERT_TRUE(book);
    ASSERT_EQ(book->GetPageCount(), 3u);
    EXPECT_EQ(book->GetPageText(0), "First");
    EXPECT_EQ(book->GetPageText(2), "Blank");
    EXPECT_EQ(ButtonLabels(book->GetPage(0)), wxArrayString(1, "A1"));
    wxArrayString second;
    second.Add("B1");
    second.Add("B2");
    EXPECT_EQ(ButtonLabels(book->GetPage(1)), second);
    EXPECT_TRUE(book->GetPage(2)->GetChildren().empty());
    // Sized to hold the largest page.
    const wxSize page = book->GetPage(1)->GetBestSize();
    EXPECT_GE(book->GetSize().x, page.x);
    EXPECT_GE(book->GetSize().y, page.y);
    EXPECT_EQ(PreviewEventHandler::Find(book), nullptr);

    auto* live = Child<wxSplitterWindow>(panel);
    ASSERT_TRUE(live);
    // One pane with a dialog: initialised with it, not split.
    EXPECT_FALSE(live->IsSplit());
    ASSERT_TRUE(live->GetWindow1());
    EXPECT_EQ(ButtonLabels(live->GetWindow1()), second);
    EXPECT_EQ(live->GetMinimumPaneSize(), 30);
}

TEST_F(PagePreview, PagesAndPanesThatLeadBackStop)
{
    // Main shows itself, and PageA shows Main through its own notebook and
    // splitter: every way leads back.
    notebook->pages.push_back(NotebookPage("Self", main));
    splitter->splitMode = 1;
    splitter->panes[0].Set(main);
    splitter->panes[1].Set(pageA);
    SizerItem* rootA = pageA->GetRootSizer();
    auto* back = new NotebookItem(NewControlArgs(rootA, "ID_BACK").Sizer(0, 0, 5).Size(100, 80));
    rootA->InsertChild(back, -1);
    back->pages.push_back(NotebookPage("Back", main));
    auto* backSplit = new SplitterWindowItem(NewControlArgs(rootA, "ID_BACKSPLIT").Sizer(0, 0, 5).Size(100, 80));
    rootA->InsertChild(backSplit, -1);
    backSplit->splitMode = 2;
    backSplit->panes[0].Set(main);

    Preview(false, true);  // ends
    auto* book = Child<wxNotebook>(panel);
    ASSERT_TRUE(book);
    ASSERT_EQ(book->GetPageCount(), 4u);
    EXPECT_TRUE(book->GetPage(3)->GetChildren().empty());  // Self
    // PageA is built once, with its own notebook's page back to Main empty.
    auto* inner = Child<wxNotebook>(book->GetPage(0));
    ASSERT_TRUE(inner);
    EXPECT_TRUE(inner->GetPage(0)->GetChildren().empty());
    auto* live = Child<wxSplitterWindow>(panel);
    ASSERT_TRUE(live);
    EXPECT_FALSE(live->IsSplit());  // only PageA's pane remains
    Preview(true, false);           // the main preview, too
}
