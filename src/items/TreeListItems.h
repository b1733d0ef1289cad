// Tree control and list control. The designer keeps no nodes, columns or
// rows: a program fills these controls at run time. So that the chosen
// styles can be judged, the live preview shows fixed sample content with a
// folder picture from one shared image list.
#pragma once

#include "items/WindowItem.h"

class wxImageList;

// A wxTreeCtrl. Record after the style names: one reserved int32 (written 0).
class TreeCtrlItem : public WindowItem
{
public:
    // What a new element starts with when the user adds one, and the
    // creator of one from its arguments.
    static const NewElementDefaults kNewDefaults;
    static ResourceItem* NewElement(const NewControlArgs& args);

    static const FlagTable& Styles();

    TreeCtrlItem(RecordReader& in, ResourceItem* parent);
    explicit TreeCtrlItem(const NewControlArgs& args);

    bool Save(RecordWriter& out) const override;
    bool WriteXrcObject(CodeContext& ctx) override;
    void CollectStyleNames(wxArrayString& names) override;
#if wxUSE_GUI
    wxWindow* CreatePreview(wxWindow* parent, wxTreeCtrl* tree, bool attachHandler, bool detached) override;
#endif

protected:
    bool WriteCode(WindowCode& code) override;
};

// A wxListCtrl. Record after the style names: one reserved int32 (written 0).
class ListCtrlItem : public WindowItem
{
public:
    // What a new element starts with when the user adds one, and the
    // creator of one from its arguments.
    static const NewElementDefaults kNewDefaults;
    static ResourceItem* NewElement(const NewControlArgs& args);

    static const FlagTable& Styles();

    ListCtrlItem(RecordReader& in, ResourceItem* parent);
    explicit ListCtrlItem(const NewControlArgs& args);

    bool Save(RecordWriter& out) const override;
    bool WriteXrcObject(CodeContext& ctx) override;
#if wxUSE_GUI
    wxWindow* CreatePreview(wxWindow* parent, wxTreeCtrl* tree, bool attachHandler, bool detached) override;

    // The 3.2 style of the live list: exactly one view style (report, list,
    // icon, small icon: the first one set, icon when none is).
    long LiveListStyle() const;
#endif

protected:
    bool WriteCode(WindowCode& code) override;
};

#if wxUSE_GUI
// The image list the tree and list previews share: one 16 x 16 folder
// picture at index 0. Made by the first preview that needs it (it needs a
// display, so loading and batch generation never make it) and kept until
// the process ends; the controls showing it never own it.
wxImageList* SampleImageList();
bool HasSampleImageList();
#endif
