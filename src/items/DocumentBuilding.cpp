/*
 * Creates each kind of top-level resource with its group in the document as parent, then hands it
 * to ShowNewItem together with that group, the view and whether to select it. The three dialog
 * functions differ only in where the root sizer comes from, and each attaches it before
 * ShowNewItem, so the view meets a dialog that already has its layout. Where input can be
 * unusable, the check comes before the dialog is allocated, so a null result leaves the document
 * as it was.
 */
#include "items/DocumentBuilding.h"

#if wxUSE_GUI

#include "items/BitmapListItem.h"
#include "items/DialogResourceItem.h"
#include "items/MenuBarItem.h"
#include "items/SizerItem.h"
#include "items/ToolBarItem.h"
#include "model/Groups.h"
#include "model/ItemFactory.h"
#include "model/Record.h"
#include "model/ResourceDocument.h"

#include <memory>

DialogResourceItem* AddDialog(ResourceDocument& doc, const wxString& functionName, DocumentObserver* view)
{
    auto* dialog = new DialogResourceItem(functionName, doc.dialogs.get());
    // The sizer is built with the dialog as its parent, so no SetParent call is needed here,
    // unlike for a root that existed before its dialog.
    dialog->SetRootSizer(new SizerItem(desVBoxSizer, dialog, 0, SizerAll, 5), true);
    doc.ShowNewItem(doc.dialogs.get(), dialog, view, true);
    return dialog;
}

DialogResourceItem* AddDialogFromStream(ResourceDocument& doc, const wxString& functionName, DocumentObserver* view,
                                        RecordReader& in)
{
    // A control or spacer becomes the only child of a new vertical box; the
    // element is read under that box, which accepts every element tag.
    auto wrapper = std::make_unique<SizerItem>(desVBoxSizer, nullptr, 0, SizerDefaultFlags, 5);
    std::unique_ptr<ResourceItem> element(CreateItemFromStream(wrapper.get(), in));
    // On this return the element is destroyed before the wrapper, in reverse order of declaration,
    // so its parent outlives it.
    if (!element || !in.Ok())
        return nullptr;  // nothing usable: no dialog without a root sizer

    auto* dialog = new DialogResourceItem(functionName, doc.dialogs.get());
    SizerItem* root;
    if (auto* sizer = dynamic_cast<SizerItem*>(element.get())) {
        element.release();
        root = sizer;
    } else {
        wrapper->InsertChild(element.release(), -1);
        root = wrapper.release();
    }
    // A pasted sizer was read with the wrapper as parent, and the wrapper dies when this function
    // returns; without this line the root would keep pointing at it.
    root->SetParent(dialog);
    dialog->SetRootSizer(root, true);
    doc.ShowNewItem(doc.dialogs.get(), dialog, view, true);
    return dialog;
}

DialogResourceItem* AddDialogWithRoot(ResourceDocument& doc, SizerItem* root, const wxString& functionName,
                                      DocumentObserver* view)
{
    if (!root)
        return nullptr;
    auto* dialog = new DialogResourceItem(functionName, doc.dialogs.get());
    dialog->SetRootSizer(root, true);
    root->SetParent(dialog);
    doc.ShowNewItem(doc.dialogs.get(), dialog, view, true);
    return dialog;
}

MenuBarResourceItem* AddMenuBar(ResourceDocument& doc, const wxString& functionName, DocumentObserver* view, bool select)
{
    auto* menuBar = new MenuBarResourceItem(functionName, doc.menuBars.get());
    doc.ShowNewItem(doc.menuBars.get(), menuBar, view, select);
    return menuBar;
}

ToolBarResourceItem* AddToolBar(ResourceDocument& doc, const wxString& functionName, DocumentObserver* view, bool select)
{
    auto* toolBar = new ToolBarResourceItem(functionName, doc.toolBars.get());
    doc.ShowNewItem(doc.toolBars.get(), toolBar, view, select);
    return toolBar;
}

BitmapListResourceItem* AddBitmapList(ResourceDocument& doc, const wxString& functionName, DocumentObserver* view)
{
    auto* list = new BitmapListResourceItem(functionName, doc.bitmapLists.get());
    doc.ShowNewItem(doc.bitmapLists.get(), list, view, true);
    return list;
}

#endif  // wxUSE_GUI
