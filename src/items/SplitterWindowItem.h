// A wxSplitterWindow whose two panes show other dialog resources of the
// document: generated code creates one panel per pane, fills it with the
// dialog's function and splits (or initialises) the splitter with them.
//
// Record after the style names: int32 minimum pane size; from 2.9 on the
// int32 split mode (0 not split, 1 horizontal, any other value vertical) and
// the function names of the dialogs of pane 1 and pane 2.
#pragma once

#include "items/ItemReferences.h"
#include "items/WindowItem.h"

#include <vector>

class SplitterWindowItem : public WindowItem
{
public:
    // What a new element starts with when the user adds one, and the
    // creator of one from its arguments.
    static const NewElementDefaults kNewDefaults;
    static ResourceItem* NewElement(const NewControlArgs& args);

    static const FlagTable& Styles();

    SplitterWindowItem(RecordReader& in, ResourceItem* parent);
    explicit SplitterWindowItem(const NewControlArgs& args);

    bool Save(RecordWriter& out) const override;
    void ResolveReferences(ResourceDocument& doc) override;
    // The splitter is item N; each pane panel takes the next number.
    // Code: the splitter and its panes, numbered on from the context's
    // counter; the rest as every control.
    bool Write(CodeContext& ctx) override;
    bool IsDialogUnreferenced(const ResourceItem* dialog) const override;
#if wxUSE_GUI
    wxWindow* CreatePreview(wxWindow* parent, wxTreeCtrl* tree, bool attachHandler, bool detached) override;
#endif

    // The dialog of pane 0 or 1, or null.
    DialogResourceItem* PaneDialog(int pane) const;
    void CollectDialogs(std::vector<DialogResourceItem*>& dialogs) const;

    // Set directly by the property dialog.
    int minimumPaneSize = 0;  // 0: not set
    int splitMode = 0;        // 0 not split, 1 horizontally, otherwise vertically
    DialogReference panes[2];

private:
    bool WriteLanguage(CodeContext& ctx);
    bool WriteXrcObject(CodeContext& ctx) override;
};
