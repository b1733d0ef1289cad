// Adding a bitmap list to the document.
#include "items/BitmapListItem.h"
#include "items/BitmapListsFolderItem.h"
#include "model/ResourceDocument.h"

namespace {
// The Bitmap lists node's position below the tree's root.
const int kBitmapListsNode = 4;
}

BitmapListResourceItem* ResourceDocument::AddBitmapList(const wxString& functionName, wxTreeCtrl* tree)
{
    auto* list = new BitmapListResourceItem(functionName, bitmapLists.get());
    ShowNewItem(bitmapLists.get(), list, tree, kBitmapListsNode, true);
    return list;
}
