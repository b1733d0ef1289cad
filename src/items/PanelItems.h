// Panel and scrolled window: an empty window of the class (or of the user's
// own class) placed in its sizer. As items they hold no children.
#pragma once

#include "items/WindowItem.h"

// A wxPanel. Nothing in the record after the style names.
class PanelItem : public WindowItem
{
public:
    // What a new element starts with when the user adds one, and the
    // creator of one from its arguments.
    static const NewElementDefaults kNewDefaults;
    static ResourceItem* NewElement(const NewControlArgs& args);

    // Shared with the scrolled window.
    static const FlagTable& Styles();

    PanelItem(RecordReader& in, ResourceItem* parent);
    explicit PanelItem(const NewControlArgs& args);

    bool WriteXrcObject(CodeContext& ctx) override;
#if wxUSE_GUI
    wxWindow* CreatePreview(wxWindow* parent, wxTreeCtrl* tree, bool attachHandler, bool detached) override;
#endif

protected:
    bool WriteCode(WindowCode& code) override;
};

// A wxScrolledWindow. Record after the style names: set-scrollbars flag
// (int32), then the six SetScrollbars arguments (int32 each).
class ScrolledWindowItem : public WindowItem
{
public:
    // What a new element starts with when the user adds one, and the
    // creator of one from its arguments.
    static const NewElementDefaults kNewDefaults;
    static ResourceItem* NewElement(const NewControlArgs& args);

    static const FlagTable& Styles() { return PanelItem::Styles(); }

    ScrolledWindowItem(RecordReader& in, ResourceItem* parent);
    explicit ScrolledWindowItem(const NewControlArgs& args);

    bool Save(RecordWriter& out) const override;
    bool WriteXrcObject(CodeContext& ctx) override;
#if wxUSE_GUI
    wxWindow* CreatePreview(wxWindow* parent, wxTreeCtrl* tree, bool attachHandler, bool detached) override;
#endif

    // Set directly by the property dialog; the arguments of SetScrollbars
    // in this order.
    bool setScrollbars = true;
    int pixelsPerUnitX = 10;
    int pixelsPerUnitY = 10;
    int unitsX = 20;
    int unitsY = 100;
    int positionX = 0;
    int positionY = 0;

protected:
    bool WriteCode(WindowCode& code) override;
};
