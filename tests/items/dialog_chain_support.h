// Shared by the tests of dialogs shown along many paths: a chain of dialogs
// whose notebook pages or splitter panes show the next one.
#pragma once

#include "items/ButtonItems.h"
#include "items/DialogResourceItem.h"
#include "items/DocumentBuilding.h"
#include "items/NotebookItem.h"
#include "items/SizerItem.h"
#include "items/SplitterWindowItem.h"
#include "model/ResourceDocument.h"

#include <memory>
#include <vector>

// count dialogs "D0".."Dn-1", each with a button; shows(i) gives the dialogs
// that dialog i's element shows (-1: none).
enum class Shown { NotebookPages, SplitterPanes };

inline std::unique_ptr<ResourceDocument> Chain(int count, Shown how, bool loop)
{
    auto doc = std::make_unique<ResourceDocument>();
    doc->path = "/p/chain.pnx";
    doc->unnamed = false;
    std::vector<DialogResourceItem*> dialogs;
    for (int i = 0; i < count; ++i)
        dialogs.push_back(AddDialog(*doc, wxString::Format("D%d", i), nullptr));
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

