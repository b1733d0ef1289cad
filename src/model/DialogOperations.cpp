// Adding dialog resources to the document: a new empty dialog, a dialog
// around a pasted element, and a dialog around a converted root sizer.
#include "items/DialogResourceItem.h"
#include "items/SizerItem.h"
#include "model/Groups.h"
#include "model/ItemFactory.h"
#include "model/Record.h"
#include "model/ResourceDocument.h"

#include <memory>

namespace {

// The Dialogs node's position below the tree's root.
const int kDialogsNode = 1;

}  // namespace

DialogResourceItem* ResourceDocument::AddDialog(const wxString& functionName, wxTreeCtrl* tree)
{
    auto* dialog = new DialogResourceItem(functionName, dialogs.get());
    dialog->SetRootSizer(new SizerItem(desVBoxSizer, dialog, 0, SizerAll, 5), true);
    ShowNewItem(dialogs.get(), dialog, tree, kDialogsNode, true);
    return dialog;
}

DialogResourceItem* ResourceDocument::AddDialogFromStream(const wxString& functionName, wxTreeCtrl* tree,
                                                          RecordReader& in)
{
    // A control or spacer becomes the only child of a new vertical box; the
    // element is read under that box, which accepts every element tag.
    auto wrapper = std::make_unique<SizerItem>(desVBoxSizer, nullptr, 0, SizerDefaultFlags, 5);
    std::unique_ptr<ResourceItem> element(CreateItemFromStream(wrapper.get(), in));
    if (!element || !in.Ok())
        return nullptr;  // nothing usable: no dialog without a root sizer

    auto* dialog = new DialogResourceItem(functionName, dialogs.get());
    SizerItem* root;
    if (auto* sizer = dynamic_cast<SizerItem*>(element.get())) {
        element.release();
        root = sizer;
    } else {
        wrapper->InsertChild(element.release(), -1);
        root = wrapper.release();
    }
    root->SetParent(dialog);
    dialog->SetRootSizer(root, true);
    ShowNewItem(dialogs.get(), dialog, tree, kDialogsNode, true);
    return dialog;
}

DialogResourceItem* ResourceDocument::AddDialogWithRoot(SizerItem* root, const wxString& functionName,
                                                        wxTreeCtrl* tree)
{
    if (!root)
        return nullptr;
    auto* dialog = new DialogResourceItem(functionName, dialogs.get());
    dialog->SetRootSizer(root, true);
    root->SetParent(dialog);
    ShowNewItem(dialogs.get(), dialog, tree, kDialogsNode, true);
    return dialog;
}
