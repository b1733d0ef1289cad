// The main frame: what it shows after start-up, how it closes, the file
// named on the command line, the selection queries and the preview relayout.
#include "app/CommandIds.h"
#include "app/MainFrame.h"
#include "editor/EditorFrames.h"
#include "editor/SourceViews.h"
#include "app/PanelsmithApp.h"
#include "items/ItemKinds.h"
#include "model/Groups.h"
#include "model/ResourceDocument.h"
#include "model/ResourceItem.h"
#include "support/FrameFixture.h"
#include "support/TestSupport.h"
#include "views/DialogPreview.h"
#include "views/DocumentTree.h"

#include <gtest/gtest.h>

#include <wx/config.h>
#include <wx/filefn.h>
#include <wx/imaglist.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/splitter.h>
#include <wx/statusbr.h>
#include <wx/treectrl.h>
#include <wx/weakref.h>

namespace
{

// Drives a live main frame from FrameFixture and compares its windows, tree, document and stored
// configuration with fixed expectations. Loads go through OpenStartupFile or LoadResourceFile, and
// the document, the tree's root label and the frame title are then checked against each other. The
// tests share the fixture's frame and the global configuration and history lists, so a test that
// closes the frame nulls the fixture's pointer, and one that fills the histories empties them
// again. A message box must be announced with ExpectModal before the call that raises it.
const char* const kGroupLabels[] = {"Dialogs",     "Menubars",       "Toolbars",     "Bitmap lists",
                                    "C++ sources", "Python sources", "Perl sources", "C# sources"};

// Collects the direct children only, in tree order. The cookie carries the iteration state from
// one call to the next, and an invalid item ends the loop, so a node without children gives an
// empty array.
wxArrayString ChildLabels(wxTreeCtrl* tree, const wxTreeItemId& node)
{
    wxArrayString labels;
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = tree->GetFirstChild(node, cookie); child.IsOk();
         child = tree->GetNextChild(node, cookie))
        labels.Add(tree->GetItemText(child));
    return labels;
}

class MainFrameTest : public FrameFixture
{
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
    }

    // Writes a resource file with one C++ source entry and returns its path.
    wxString WriteResourceFile(const wxString& name)
    {
        ResourceDocument doc;
        // The item names the same group as its parent that it is inserted into. It is the group's
        // one child, which StartupFileOfEachKind counts after loading.
        doc.cppSources->InsertChild(new CppSourceFileItem("app.cpp", "app.h", doc.cppSources.get()), -1);
        doc.path = TempDir() + "/" + name;
        doc.unnamed = false;
        wxString error;
        // A fatal ASSERT cannot be used in a function that returns a value, so a failed save is
        // recorded here and the path is returned all the same.
        EXPECT_TRUE(doc.Save(&error)) << error;
        return doc.path;
    }

    // Compares the path, the unnamed flag and the root label, which together tell whether a load
    // has replaced the start-up document. The contents of the groups are not looked at.
    void ExpectEmptyUnnamedDocument()
    {
        EXPECT_EQ(frame->GetDocument()->path, "unnamed.pnx");
        EXPECT_TRUE(frame->GetDocument()->unnamed);
        DocumentTree* tree = frame->GetTreeCtrl();
        EXPECT_EQ(tree->GetItemText(tree->GetRootItem()), "unnamed.pnx");
    }

};

}  // namespace

TEST_F(MainFrameTest, ShowsTheEmptyDocumentAfterStartUp)
{
    EXPECT_EQ(g_mainFrame, frame);
    EXPECT_EQ(frame->GetName(), "MyFrame");
    EXPECT_EQ(frame->GetTitle(), "Panelsmith");
    EXPECT_TRUE(frame->IsShown());

    wxStatusBar* status = frame->GetStatusBar();
    // Fatal, because the next lines dereference the pointer.
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->GetFieldsCount(), 1);
    EXPECT_EQ(status->GetStatusText(0), "Welcome to Panelsmith!");

    wxSplitterWindow* splitter = frame->m_splitter;
    ASSERT_NE(splitter, nullptr);
    EXPECT_EQ(splitter->GetName(), "splitter");
    EXPECT_EQ(splitter->GetSplitMode(), wxSPLIT_VERTICAL);
    EXPECT_EQ(splitter->GetWindow1(), frame->GetTreeCtrl());
    EXPECT_EQ(splitter->GetWindow2(), frame->m_rightPanel);
    EXPECT_EQ(splitter->GetMinimumPaneSize(), 30);
    EXPECT_EQ(splitter->GetSashPosition(), InitialSashPosition(frame->m_wideScreen));
    EXPECT_TRUE(frame->m_rightPanel->GetChildren().empty());

    DocumentTree* tree = frame->GetTreeCtrl();
    EXPECT_EQ(tree->GetId(), kResourceTreeId);
    ASSERT_NE(tree->GetImageList(), nullptr);
    EXPECT_EQ(tree->GetImageList()->GetImageCount(), 11);
    wxTreeItemId root = tree->GetRootItem();
    EXPECT_EQ(tree->GetItemText(root), "unnamed.pnx");
    // The root carries no item data, and with the root selected both selection queries at the end
    // of this test give null.
    EXPECT_EQ(tree->GetItemData(root), nullptr);
    EXPECT_TRUE(tree->IsExpanded(root));
    EXPECT_EQ(tree->GetSelection(), root);
    wxArrayString groups = ChildLabels(tree, root);
    // Fatal, because the loop below uses the index of the found groups in kGroupLabels as well.
    ASSERT_EQ(groups.size(), WXSIZEOF(kGroupLabels));
    for (size_t i = 0; i < groups.size(); ++i)
        EXPECT_EQ(groups[i], kGroupLabels[i]);

    EXPECT_FALSE(Modified());
    EXPECT_FALSE(Context().design.insertBefore);
    EXPECT_TRUE(Context().design.appendSizers);
    EXPECT_FALSE(frame->m_editedNode.IsOk());
    EXPECT_EQ(frame->GetSelectedNode(), nullptr);
    EXPECT_EQ(frame->GetSelectedElement(), nullptr);
}

TEST_F(MainFrameTest, ClosingWritesTheGeometryAndClearsThePointer)
{
    frame->SetSize(wxRect(40, 50, 640, 420));
    WaitForDrawn(frame);
    // Position and size are read back after drawing instead of reusing the requested rectangle,
    // since a window manager may adjust what was asked for.
    wxPoint pos = frame->GetPosition();
    wxSize size = frame->GetSize();

    // The weak reference turns null when the window object is destroyed, so it can be tested after
    // Close, when the plain pointer may no longer be used.
    wxWeakRef<MainFrame> watched(frame);
    EXPECT_TRUE(frame->Close());
    // A top-level window is deleted later, from the event loop, so the events have to run before
    // the checks below.
    PumpEvents();
    EXPECT_FALSE(watched);
    EXPECT_EQ(g_mainFrame, nullptr);
    // The window is gone, and the fixture must not keep a pointer to it.
    frame = nullptr;

    wxConfigBase* config = wxConfigBase::Get();
    // The default of -1 shows up as a mismatch if the key was not written.
    EXPECT_EQ(config->ReadLong("/StartUp/X", -1), pos.x);
    EXPECT_EQ(config->ReadLong("/StartUp/Y", -1), pos.y);
    EXPECT_EQ(config->ReadLong("/StartUp/Width", -1), size.x);
    EXPECT_EQ(config->ReadLong("/StartUp/Height", -1), size.y);
    // An unnamed document enters no file history.
    EXPECT_FALSE(config->Exists("/FileHistory/First"));
    // The next start opens where this one closed.
    EXPECT_EQ(ReadStartupGeometry(config).Rect(), wxRect(pos, size));
}

TEST_F(MainFrameTest, SaveQuestionCancelledKeepsTheFrame)
{
    Context().design.setModified();
    // The answer is set up before Close, because Close does not return until the question is
    // answered.
    ExpectModal(wxCANCEL, "Resource has been modified. Save?");
    EXPECT_FALSE(frame->Close());
    // Gives a wrongly scheduled deletion the chance to happen, so that finding the frame
    // afterwards means something.
    PumpEvents();
    EXPECT_EQ(g_mainFrame, frame);
    // A cancelled close must not write the geometry either.
    EXPECT_FALSE(wxConfigBase::Get()->Exists("/StartUp"));

    // Answering No drops the changes but still lets the close go through, and the geometry is
    // written as in an ordinary close.
    ExpectModal(wxNO, "Resource has been modified. Save?");
    EXPECT_TRUE(frame->Close());
    PumpEvents();
    EXPECT_EQ(g_mainFrame, nullptr);
    frame = nullptr;
    EXPECT_TRUE(wxConfigBase::Get()->Exists("/StartUp/Width"));
}

TEST_F(MainFrameTest, HistoriesRoundTripThroughTheConfiguration)
{
    wxConfigBase* config = wxConfigBase::Get();
    config->Write("/Searchlist/item0", "needle");
    config->Write("/Searchlist/item1", "pin");
    // Both lists are global and may hold entries already, so they are emptied to make sure that
    // what follows came from the configuration.
    g_searchHistory.clear();
    g_replaceHistory.clear();
    ReadSearchHistories(config);
    ASSERT_EQ(g_searchHistory.size(), 2u);
    EXPECT_EQ(g_searchHistory[0], "needle");
    EXPECT_TRUE(g_replaceHistory.empty());

    g_replaceHistory.Add("thread");
    WriteSearchHistories(config);
    // Item numbers start at 0 in each group, and writing covers both lists: the new replace entry
    // appears while the search entries remain.
    EXPECT_EQ(config->Read("/Replacelist/item0"), "thread");
    EXPECT_EQ(config->Read("/Searchlist/item1"), "pin");
    g_searchHistory.clear();
    g_replaceHistory.clear();
}

TEST_F(MainFrameTest, StartupFileOfEachKind)
{
    wxString resource = WriteResourceFile("Sample.PNX");

    // A missing file opens nothing and says nothing.
    OpenStartupFile(frame, TempDir() + "/missing.pnx");
    ExpectEmptyUnnamedDocument();

    // A resource file, named relative to the current directory and with the
    // extension in capitals, becomes the document, named in the title as
    // Open names it.
    wxString oldCwd = wxGetCwd();
    // The bare file name below can only be found from this directory, so the test stops if the
    // change fails.
    ASSERT_TRUE(wxSetWorkingDirectory(wxPathOnly(resource)));
    OpenStartupFile(frame, "Sample.PNX");
    // Restored at once, because the current directory belongs to the whole process and would
    // affect later tests.
    wxSetWorkingDirectory(oldCwd);
    // The document holds the full path although only the bare name was passed.
    EXPECT_EQ(frame->GetDocument()->path, resource);
    EXPECT_FALSE(frame->GetDocument()->unnamed);
    EXPECT_EQ(frame->GetDocument()->cppSources->GetChildCount(), 1u);
    DocumentTree* tree = frame->GetTreeCtrl();
    EXPECT_EQ(tree->GetItemText(tree->GetRootItem()), "Sample.PNX");
    EXPECT_EQ(frame->GetTitle(), "Panelsmith - " + resource);
    EXPECT_FALSE(Modified());

    // Any other file opens in a script editor frame of its own; the
    // document stays.
    wxString notes = TempDir() + "/notes.txt";
    WriteFileBytes(notes, "some notes\n");
    // The counter is global, so the test looks at its growth by one and not at its absolute value.
    const int before = OpenEditorFrameCount;
    OpenStartupFile(frame, notes);
    EXPECT_EQ(OpenEditorFrameCount, before + 1);
    // The cast gives null both when no window has that name and when the window found is of
    // another type.
    auto* script = dynamic_cast<ScriptFrame*>(wxWindow::FindWindowByName("ScriptFrame"));
    ASSERT_NE(script, nullptr);
    EXPECT_EQ(script->GetView()->GetFileName(), notes);
    EXPECT_FALSE(script->IsProjectFile());
    EXPECT_EQ(frame->GetDocument()->path, resource);
    // The editor frame is removed here, and the events are run so that its deferred deletion is
    // finished before the test ends.
    script->Destroy();
    PumpEvents();
}

TEST_F(MainFrameTest, DamagedResourceFileIsReportedOnceAndNotAdopted)
{
    wxString damaged = TempDir() + "/damaged.pnx";
    std::string bytes = ReadFileBytes(WriteResourceFile("good.pnx"));
    // Keeping the first half of a good file leaves its beginning intact and cuts off the rest, so
    // the load fails on the contents and not on a missing file.
    WriteFileBytes(damaged, bytes.substr(0, bytes.size() / 2));

    ExpectModal(wxOK);
    OpenStartupFile(frame, damaged);
    ExpectEmptyUnnamedDocument();

    // After a good load a damaged file keeps the loaded document.
    wxString good = TempDir() + "/kept.pnx";
    WriteFileBytes(good, bytes);
    OpenStartupFile(frame, good);
    ASSERT_EQ(frame->GetDocument()->path, good);
    // Set before the failing load, so that the check below can show that the load leaves the flag
    // alone.
    Context().design.setModified();
    ExpectModal(wxOK);
    EXPECT_FALSE(frame->LoadResourceFile(damaged));
    EXPECT_EQ(frame->GetDocument()->path, good);
    EXPECT_TRUE(Modified());
    EXPECT_EQ(frame->GetTreeCtrl()->GetItemText(frame->GetTreeCtrl()->GetRootItem()), "kept.pnx");
    EXPECT_EQ(frame->GetTitle(), "Panelsmith - " + good);
    // A modified document makes closing ask about saving, so the flag is taken back.
    frame->ClearModified();
}

TEST_F(MainFrameTest, SelectionQueriesTellElementsFromOtherNodes)
{
    DocumentTree* tree = frame->GetTreeCtrl();
    // The argument 1 belongs to the dialogs group, the first entry of kGroupLabels at index 0.
    wxTreeItemId dialogs = tree->GroupNode(1);
    tree->SelectItem(dialogs);
    EXPECT_EQ(frame->GetSelectedNode(), frame->GetDocument()->dialogs.get());
    EXPECT_EQ(frame->GetSelectedElement(), nullptr);

    // A dialog element hangs below a dialog node.
    ResourceItem dialog(frame->GetDocument()->dialogs.get());
    dialog.SetType(desDialog, 0, 0);
    ResourceItem element(&dialog);
    element.SetType(desElement, desControl, desButton);
    wxTreeItemId dialogNode = tree->AppendItem(dialogs, "dialog");
    tree->SetItemData(dialogNode, new ResourceTreeData(tree, &dialog));
    wxTreeItemId elementNode = tree->AppendItem(dialogNode, "wxButton");
    tree->SetItemData(elementNode, new ResourceTreeData(tree, &element));

    tree->SelectItem(dialogNode);
    EXPECT_EQ(frame->GetSelectedNode(), &dialog);
    EXPECT_EQ(frame->GetSelectedElement(), nullptr);
    tree->SelectItem(elementNode);
    EXPECT_EQ(frame->GetSelectedNode(), &element);
    EXPECT_EQ(frame->GetSelectedElement(), &element);

    // Moves the selection away from the nodes about to be deleted. Deleting the dialog node also
    // removes the element node below it.
    tree->SelectItem(tree->GetRootItem());
    EXPECT_EQ(frame->GetSelectedNode(), nullptr);
    tree->Delete(dialogNode);
}

TEST_F(MainFrameTest, PreviewRelayoutSizesTheScrolledArea)
{
    // Without a preview nothing happens, not even the modified flag.
    frame->UpdatePreviewLayout();
    EXPECT_FALSE(Modified());

    frame->m_previewWindow = new MyDialogScrolledWindow(frame->m_rightPanel, wxID_ANY, wxPoint(20, 130),
                                                        wxSize(300, 200), wxHSCROLL | wxVSCROLL);
    auto* preview = new MyDialogPanel(frame->m_previewWindow, wxID_ANY, wxPoint(10, 10),
                                      wxSUNKEN_BORDER | wxTAB_TRAVERSAL, frame->GetTreeCtrl());
    frame->m_previewPanel = preview;
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    // A spacer of 296 by 196 gives the sizer a known minimum, which the panel must reach or
    // exceed.
    sizer->Add(296, 196);
    preview->SetSizer(sizer);
    // A visible rectangle is set first, so that the empty one found after the relayout proves it
    // was cleared.
    preview->SetSelectionRect(5, 5, 20, 20);
    ASSERT_EQ(PreviewPanel(), preview);

    frame->UpdatePreviewLayout();
    wxSize panel = preview->GetSize();
    EXPECT_GE(panel.x, 296);
    EXPECT_GE(panel.y, 196);
    // The panel sits at (10, 10), and the extra 20 leaves the same margin on the far sides: a
    // panel of 296 by 196 needs a virtual area of 316 by 216.
    EXPECT_EQ(frame->m_previewWindow->GetVirtualSize(), panel + wxSize(20, 20));
    int xUnit = 0, yUnit = 0;
    frame->m_previewWindow->GetScrollPixelsPerUnit(&xUnit, &yUnit);
    EXPECT_EQ(xUnit, 10);
    EXPECT_EQ(yUnit, 10);
    // Unlike the call without a preview at the top, this relayout does set the modified flag.
    EXPECT_TRUE(Modified());
    // With the root selected there is no element to mark.
    EXPECT_LE(preview->GetSelectionRect().width, 0);

    frame->CloseNodeEditors();
    EXPECT_EQ(PreviewPanel(), nullptr);
    frame->ClearModified();
}
