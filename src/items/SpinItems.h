// Spin control and spin button: a value within a range. The spin control
// passes its numbers to its constructor, the spin button sets them by two
// calls after it. The spin control is also the embedded control of a
// toolbar tool.
#pragma once

#include "items/WindowItem.h"

// A wxSpinCtrl. Record after the style names: value, minimum, maximum
// (int32 each). The numbers are kept as set, in any order.
class SpinCtrlItem : public WindowItem
{
public:
    // What a new element starts with when the user adds one, and the
    // creator of one from its arguments.
    static const NewElementDefaults kNewDefaults;
    static ResourceItem* NewElement(const NewControlArgs& args);

    static const FlagTable& Styles();

    SpinCtrlItem(RecordReader& in, ResourceItem* parent);
    // Starts at value 0 in the range 0 to 100.
    explicit SpinCtrlItem(const NewControlArgs& args);

    bool Save(RecordWriter& out) const override;
    bool WriteXrcObject(CodeContext& ctx) override;
#if wxUSE_GUI
    wxWindow* CreatePreview(wxWindow* parent, wxTreeCtrl* tree, bool attachHandler, bool detached) override;
#endif

    // Set directly by the property dialog and the XRC import.
    int value = 0;
    int min = 0;
    int max = 100;

protected:
    bool WriteCode(WindowCode& code) override;
};

// A wxSpinButton. Record after the style names: value, minimum, maximum
// (int32 each).
class SpinButtonItem : public WindowItem
{
public:
    // What a new element starts with when the user adds one, and the
    // creator of one from its arguments.
    static const NewElementDefaults kNewDefaults;
    static ResourceItem* NewElement(const NewControlArgs& args);

    static const FlagTable& Styles();

    SpinButtonItem(RecordReader& in, ResourceItem* parent);
    // Starts at value 0 in the range 0 to 100.
    explicit SpinButtonItem(const NewControlArgs& args);

    bool Save(RecordWriter& out) const override;
    bool WriteXrcObject(CodeContext& ctx) override;
#if wxUSE_GUI
    wxWindow* CreatePreview(wxWindow* parent, wxTreeCtrl* tree, bool attachHandler, bool detached) override;
#endif

    int value = 0;
    int min = 0;
    int max = 100;

protected:
    bool WriteCode(WindowCode& code) override;
};
