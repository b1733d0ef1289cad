// Static text, static line and check box: the controls that show a label or
// a line. Each holds its style table, its own record fields (after the window
// record and the style names), one writer for the four languages, an XRC
// writer and its live control; everything all windows share lives in
// WindowItem.
#pragma once

#include "items/WindowItem.h"

// A wxStaticText. Record after the style names: label.
class StaticTextItem : public WindowItem
{
public:
    // What a new element starts with when the user adds one, and the
    // creator of one from its arguments (label "text").
    static const NewElementDefaults kNewDefaults;
    static ResourceItem* NewElement(const NewControlArgs& args);

    static const FlagTable& Styles();

    StaticTextItem(RecordReader& in, ResourceItem* parent);
    StaticTextItem(const NewControlArgs& args, const wxString& label);

    bool Save(RecordWriter& out) const override;
    bool WriteXrcObject(CodeContext& ctx) override;
#if wxUSE_GUI
    wxWindow* CreatePreview(wxWindow* parent, wxTreeCtrl* tree, bool attachHandler, bool detached) override;
#endif

    // Set directly by the property dialog and the XRC import.
    wxString label;

protected:
    bool WriteCode(WindowCode& code) override;
};

// A wxStaticLine; vertical when its style holds wxLI_VERTICAL. No fields of
// its own.
class StaticLineItem : public WindowItem
{
public:
    // What a new element starts with when the user adds one (a horizontal
    // line), and the creator of one from its arguments.
    static const NewElementDefaults kNewDefaults;
    // The vertical line the user adds beside the horizontal one.
    static const NewElementDefaults kNewVerticalDefaults;
    static ResourceItem* NewElement(const NewControlArgs& args);

    static const FlagTable& Styles();

    StaticLineItem(RecordReader& in, ResourceItem* parent);
    explicit StaticLineItem(const NewControlArgs& args);

    bool Save(RecordWriter& out) const override;
    bool WriteXrcObject(CodeContext& ctx) override;
#if wxUSE_GUI
    wxWindow* CreatePreview(wxWindow* parent, wxTreeCtrl* tree, bool attachHandler, bool detached) override;
#endif

protected:
    bool WriteCode(WindowCode& code) override;
};

// A wxCheckBox. It has no style names. Record after the (empty) style
// names: label, checked (int32, 0 or 1).
class CheckBoxItem : public WindowItem
{
public:
    // What a new element starts with when the user adds one, and the
    // creator of one from its arguments (label "Check", unchecked).
    static const NewElementDefaults kNewDefaults;
    static ResourceItem* NewElement(const NewControlArgs& args);

    static const FlagTable& Styles();

    CheckBoxItem(RecordReader& in, ResourceItem* parent);
    CheckBoxItem(const NewControlArgs& args, const wxString& label, bool checked);

    bool Save(RecordWriter& out) const override;
    bool WriteXrcObject(CodeContext& ctx) override;
#if wxUSE_GUI
    wxWindow* CreatePreview(wxWindow* parent, wxTreeCtrl* tree, bool attachHandler, bool detached) override;
#endif

    wxString label;
    bool checked = false;  // starts ticked

protected:
    bool WriteCode(WindowCode& code) override;
};
