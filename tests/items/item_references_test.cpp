// References are resolved by name through an index, so that loading a
// document grows linearly with its references.
#include "items/BitmapItem.h"
#include "items/BitmapListItem.h"
#include "items/BitmapListsFolderItem.h"
#include "items/DialogResourceItem.h"
#include "items/DocumentBuilding.h"
#include "items/ItemReferences.h"
#include "items/NotebookItem.h"
#include "items/SizerItem.h"
#include "items/StaticBitmapItems.h"
#include "model/Groups.h"
#include "model/ResourceDocument.h"
#include "support/WorkAtScale.h"

#include <gtest/gtest.h>
#include <wx/image.h>

namespace {

// count dialogs and as many empty bitmap lists, then the dialog and the
// list that every reference shows: a notebook with 2 * count pages and
// count static bitmaps. A scan per reference passes every dialog or list
// before it finds the last one.
std::string ManyReferences(int count)
{
    ResourceDocument doc;
    DialogResourceItem* main = AddDialog(doc, "Main", nullptr);
    for (int i = 0; i < count; ++i) {
        AddDialog(doc, wxString::Format("Dialog%d", i), nullptr);
        AddBitmapList(doc, wxString::Format("List%d", i), nullptr);
    }
    DialogResourceItem* shownDialog = AddDialog(doc, "Shown", nullptr);
    BitmapListResourceItem* list = AddBitmapList(doc, "Shown", nullptr);
    auto* bitmap = new BitmapItem("b", list);
    bitmap->SetImage(wxImage(1, 1));
    list->InsertChild(bitmap, -1);

    SizerItem* root = main->GetRootSizer();
    auto* notebook = new NotebookItem(NewControlArgs(root, "ID_NOTEBOOK").Size(200, 160, false, false));
    root->InsertChild(notebook, -1);
    for (int i = 0; i < 2 * count; ++i)
        notebook->pages.emplace_back(wxString::Format("%d", i), shownDialog);
    for (int i = 0; i < count; ++i) {
        auto* shown = new StaticBitmapItem(NewControlArgs(root, "ID_STATICBITMAP"));
        shown->SetBitmap(bitmap);
        root->InsertChild(shown, -1);
    }
    return doc.SaveToBytes();
}

}  // namespace

TEST(ItemReferences, LoadingAndSavingLookAtEachDialogAndListOnce)
{
    SKIP_WORK_AT_SCALE_UNDER_SANITIZERS();
    // A scan per reference looked at some 24,000 * 8,000 dialogs and lists.
    const int count = 8000;
    const std::string bytes = ManyReferences(count);
    const size_t before = ReferenceCandidatesSeen();
    wxString error;
    auto loaded = ResourceDocument::LoadFromBytes(bytes, "many.pnx", &error);
    ASSERT_TRUE(loaded) << error;
    const size_t seen = ReferenceCandidatesSeen() - before;
    // Every dialog and list once, with a little room for the groups' own.
    EXPECT_LE(seen, size_t(2 * (count + 2) + 16)) << seen;

    // The references found what they named.
    SizerItem* root = static_cast<DialogResourceItem*>(loaded->dialogs->GetChild(0))->GetRootSizer();
    auto* notebook = static_cast<NotebookItem*>(root->GetChild(0));
    ASSERT_EQ(notebook->pages.size(), size_t(2 * count));
    EXPECT_EQ(notebook->PageDialog(notebook->pages.back()), loaded->dialogs->GetChild(count + 1));
    auto* last = static_cast<StaticBitmapItem*>(root->GetChild(count));
    EXPECT_EQ(last->GetBitmap(), loaded->bitmapLists->GetChild(count)->GetChild(0));
    // Saving checks that each page's dialog is still there, the same way.
    const size_t beforeSave = ReferenceCandidatesSeen();
    EXPECT_EQ(loaded->SaveToBytes(), bytes);
    EXPECT_LE(ReferenceCandidatesSeen() - beforeSave, size_t(2 * (count + 2) + 16));
}
