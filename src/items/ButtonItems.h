// Button and radio button: the pattern every control kind follows. A kind
// holds its style table, its own record fields (after the window record and
// the style names), one writer for the four languages, an XRC writer and its
// live control; everything all windows share lives in WindowItem.
// Each kind is registered by one row in ItemKinds.cpp (see ItemKinds.h).
#pragma once

#include "items/WindowItem.h"

// A wxButton. Record after the style names: default flag (int32), label.
class ButtonItem : public WindowItem
{
public:
    // What a new element starts with when the user adds one, and the
    // creator of one from its arguments (label "OK").
    static const NewElementDefaults kNewDefaults;
    static ResourceItem* NewElement(const NewControlArgs& args);

    static const FlagTable& Styles();

    ButtonItem(RecordReader& in, ResourceItem* parent);
    ButtonItem(const NewControlArgs& args, const wxString& label);

    bool Save(RecordWriter& out) const override;
    bool WriteXrcObject(CodeContext& ctx) override;
#if wxUSE_GUI
    wxWindow* CreatePreview(wxWindow* parent, wxTreeCtrl* tree, bool attachHandler, bool detached) override;
#endif

    // Set directly by the property dialog and the XRC import.
    wxString label;
    bool isDefault = false;  // the dialog's default button

protected:
    bool WriteCode(WindowCode& code) override;
};

// A wxRadioButton. Record after the style names: value (int32), label.
class RadioButtonItem : public WindowItem
{
public:
    // What a new element starts with when the user adds one, and the
    // creator of one from its arguments (label "Radio").
    static const NewElementDefaults kNewDefaults;
    static ResourceItem* NewElement(const NewControlArgs& args);

    static const FlagTable& Styles();

    RadioButtonItem(RecordReader& in, ResourceItem* parent);
    RadioButtonItem(const NewControlArgs& args, const wxString& label);

    bool Save(RecordWriter& out) const override;
    bool WriteXrcObject(CodeContext& ctx) override;
#if wxUSE_GUI
    wxWindow* CreatePreview(wxWindow* parent, wxTreeCtrl* tree, bool attachHandler, bool detached) override;
#endif

    wxString label;
    int value = 0;  // not 0: starts selected; kept as the whole number

protected:
    bool WriteCode(WindowCode& code) override;
};
