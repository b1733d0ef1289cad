// Documents that window tests and the consumer checks share: the window
// tests run the generated Python, Perl and XRC of a document in place, the
// consumer checks (fixture_documents.cpp) compile its C++ with the others
// of its group. Built through the model's API.
#pragma once

#include "items/DocumentBuilding.h"
#include "items/BitmapItem.h"
#include "items/BitmapListItem.h"
#include "items/ButtonItems.h"
#include "items/DialogResourceItem.h"
#include "items/NotebookItem.h"
#include "items/SizerItem.h"
#include "items/SplitterWindowItem.h"
#include "items/StaticBitmapItems.h"
#include "model/ResourceDocument.h"

#include <wx/image.h>

#include <cstring>

namespace consumer_documents {

inline void AddButton(DialogResourceItem* dialog, const wxString& id)
{
    SizerItem* root = dialog->GetRootSizer();
    root->InsertChild(new ButtonItem(NewControlArgs(root, id).Sizer(0, 0xF0, 5), "Press"), -1);
}

// The dialogs Main (a notebook of two pages, a splitter of two panes, a
// static bitmap, a bitmap button and a static bitmap without a bitmap),
// PageA, PageB and Loop (a notebook and a splitter that show Loop itself),
// and the bitmap list Icons of two bitmaps.
inline void Pages(ResourceDocument& doc)
{
    BitmapListResourceItem* icons = AddBitmapList(doc, "Icons", nullptr);
    for (int i = 0; i < 2; ++i) {
        auto* bitmap = new BitmapItem("icon", icons);
        wxImage image(8 + i, 6);
        image.SetRGB(wxRect(0, 0, 8 + i, 6), 30, 160, static_cast<unsigned char>(90 * i));
        bitmap->SetImage(image);
        icons->InsertChild(bitmap, -1);
    }

    DialogResourceItem* main = AddDialog(doc, "Main", nullptr);
    DialogResourceItem* pageA = AddDialog(doc, "PageA", nullptr);
    DialogResourceItem* pageB = AddDialog(doc, "PageB", nullptr);
    DialogResourceItem* loop = AddDialog(doc, "Loop", nullptr);
    AddButton(pageA, "ID_A");
    AddButton(pageB, "ID_B");

    SizerItem* root = main->GetRootSizer();
    auto* notebook = new NotebookItem(NewControlArgs(root, "ID_NOTEBOOK").Sizer(1, 0x2000 | 0xF0, 5).Style(0x0080)
                                      .Size(200, 160));
    root->InsertChild(notebook, -1);
    notebook->pages.push_back(NotebookPage("First & one", pageA));
    notebook->pages.push_back(NotebookPage("Second", pageB));
    notebook->pages.push_back(NotebookPage("Blank", nullptr));
    for (NotebookPage& page : notebook->pages)
        page.SetDefaultTemplates();
    auto* splitter = new SplitterWindowItem(NewControlArgs(root, "ID_SPLITTER").Sizer(1, 0x2000 | 0xF0, 5)
                                            .Style(0x00400300).Size(200, 160));
    root->InsertChild(splitter, -1);
    splitter->splitMode = 2;
    splitter->minimumPaneSize = 20;
    splitter->panes[0].Set(pageA);
    splitter->panes[1].Set(pageB);
    auto* shown = new StaticBitmapItem(NewControlArgs(root, "ID_STATICBITMAP").Sizer(0, 0xF0, 5));
    root->InsertChild(shown, -1);
    shown->SetBitmap(icons->GetBitmap(1));
    auto* button = new BitmapButtonItem(NewControlArgs(root, "ID_BITMAPBUTTON").Sizer(0, 0xF0, 5));
    root->InsertChild(button, -1);
    button->SetBitmap(icons->GetBitmap(0));
    auto* none = new StaticBitmapItem(NewControlArgs(root, "ID_NOIMAGE").Sizer(0, 0xF0, 5));
    root->InsertChild(none, -1);

    SizerItem* loopRoot = loop->GetRootSizer();
    auto* self = new NotebookItem(NewControlArgs(loopRoot, "ID_SELF").Sizer(0, 0xF0, 5).Size(100, 80));
    loopRoot->InsertChild(self, -1);
    self->pages.push_back(NotebookPage("Self", loop));
    self->pages.back().SetDefaultTemplates();
    auto* selfSplit = new SplitterWindowItem(NewControlArgs(loopRoot, "ID_SELFSPLIT").Sizer(0, 0xF0, 5)
                                             .Size(100, 80));
    loopRoot->InsertChild(selfSplit, -1);
    selfSplit->splitMode = 1;
    selfSplit->panes[0].Set(loop);
    selfSplit->panes[1].Set(pageA);
}

inline BitmapItem* AddBitmap(BitmapListResourceItem* list, const wxImage& image)
{
    auto* bitmap = new BitmapItem("b", list);
    bitmap->SetImage(image);
    list->InsertChild(bitmap, -1);
    return bitmap;
}

// A bitmap list Icons: 0 an XPM image of three colours with the mask colour
// white on two pixels and the identifier ID_ICON; 1 an image of 30 colours
// (raw bytes in C++) with a mask; 2 an opaque XPM image.
inline BitmapListResourceItem* Icons(ResourceDocument& doc)
{
    BitmapListResourceItem* list = AddBitmapList(doc, "Icons", nullptr);

    wxImage few(3, 2, false);
    const unsigned char pixels[] = {10, 20, 30, 255, 255, 255, 0, 0, 0, 0, 0, 0, 255, 255, 255, 10, 20, 30};
    memcpy(few.GetData(), pixels, sizeof pixels);
    few.SetMaskColour(255, 255, 255);
    AddBitmap(list, few)->SetUseId(true);
    list->GetBitmap(0)->SetIdName("ID_ICON");

    wxImage many(6, 5, false);
    for (int i = 0; i < 30; ++i) {
        many.GetData()[3 * i] = static_cast<unsigned char>(8 * i);
        many.GetData()[3 * i + 1] = 100;
        many.GetData()[3 * i + 2] = static_cast<unsigned char>(255 - i);
    }
    many.SetMaskColour(0, 100, 255);  // the first pixel
    AddBitmap(list, many);

    wxImage opaque(2, 1, false);
    opaque.SetRGB(0, 0, 1, 2, 3);
    opaque.SetRGB(1, 0, 200, 100, 50);
    AddBitmap(list, opaque);
    return list;
}

}  // namespace consumer_documents
