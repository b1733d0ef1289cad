// References are resolved by name through an index, so that loading a
// document grows linearly with its references.
#include "items/BitmapItem.h"
#include "items/BitmapListItem.h"
#include "items/BitmapListsFolderItem.h"
#include "items/DialogResourceItem.h"
#include "items/NotebookItem.h"
#include "items/SizerItem.h"
#include "items/StaticBitmapItems.h"
#include "model/Groups.h"
#include "model/ResourceDocument.h"

#include <gtest/gtest.h>
#include <wx/image.h>

#include <algorithm>
#include <chrono>

namespace {

// count dialogs and as many empty bitmap lists, then the dialog and the
// list that every reference shows: a notebook with 2 * count pages and
// count static bitmaps. A scan per reference passes every dialog or list
// before it finds the last one.
std::string ManyReferences(int count)
{
    ResourceDocument doc;
    DialogResourceItem* main = doc.AddDialog("Main", nullptr);
    for (int i = 0; i < count; ++i) {
        doc.AddDialog(wxString::Format("Dialog%d", i), nullptr);
        doc.AddBitmapList(wxString::Format("List%d", i), nullptr);
    }
    DialogResourceItem* shownDialog = doc.AddDialog("Shown", nullptr);
    BitmapListResourceItem* list = doc.AddBitmapList("Shown", nullptr);
    auto* bitmap = new BitmapItem("b", list);
    bitmap->SetImage(wxImage(1, 1));
    list->InsertChild(bitmap, -1);

    SizerItem* root = main->GetRootSizer();
    auto* notebook = new NotebookItem(root, 0, 0x9f0, 5, -1, "ID_NOTEBOOK", 0, -1, -1, 200, 160, false, false);
    root->InsertChild(notebook, -1);
    for (int i = 0; i < 2 * count; ++i)
        notebook->pages.emplace_back(wxString::Format("%d", i), shownDialog);
    for (int i = 0; i < count; ++i) {
        auto* shown = new StaticBitmapItem(root, 0, 0x9f0, 5, -1, "ID_STATICBITMAP", 0, -1, -1, 20, 20, true, true);
        shown->SetBitmap(bitmap);
        root->InsertChild(shown, -1);
    }
    return doc.SaveToBytes();
}

// The shortest of three loads, in seconds; checks the references once.
double LoadSeconds(const std::string& bytes, int count)
{
    double best = 1e9;
    for (int run = 0; run < 3; ++run) {
        auto start = std::chrono::steady_clock::now();
        wxString error;
        auto loaded = ResourceDocument::LoadFromBytes(bytes, "many.pnx", &error);
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        EXPECT_TRUE(loaded) << error;
        if (!loaded || run > 0)
            continue;
        SizerItem* root = static_cast<DialogResourceItem*>(loaded->dialogs->GetChild(0))->GetRootSizer();
        auto* notebook = static_cast<NotebookItem*>(root->GetChild(0));
        EXPECT_EQ(notebook->PageDialog(notebook->pages.back()), loaded->dialogs->GetChild(count + 1));
        auto* last = static_cast<StaticBitmapItem*>(root->GetChild(count));
        EXPECT_EQ(last->GetBitmap(), loaded->bitmapLists->GetChild(count)->GetChild(0));
        EXPECT_EQ(loaded->SaveToBytes(), bytes);
    }
    return best;
}

}  // namespace

TEST(ItemReferences, LoadingTimeGrowsLinearlyWithTheReferences)
{
    // Four times the references and targets take about four times as long;
    // a scan per reference took sixteen times as long.
    const int small = 4000;
    const double smallSeconds = LoadSeconds(ManyReferences(small), small);
    const double largeSeconds = LoadSeconds(ManyReferences(4 * small), 4 * small);
    EXPECT_LT(largeSeconds, 6 * smallSeconds) << smallSeconds << " s, then " << largeSeconds << " s";
}
