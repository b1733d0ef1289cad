// The text entry field. The same class is the embedded control of a toolbar
// tool.
#pragma once

#include "items/WindowItem.h"

// A wxTextCtrl. Record after the style names: value.
//
// A rich text control is always a multi-line one: wherever the style is
// written (C++, Python, Perl, XRC) or given to the live control, wxTE_RICH
// brings wxTE_MULTILINE with it. The stored style stays as the user set it,
// and C# gets it that way.
class TextCtrlItem : public WindowItem
{
public:
    // What a new element starts with when the user adds one (a single-line
    // control), and the creator of one from its arguments (empty text).
    static const NewElementDefaults kNewDefaults;
    // The multi-line text control the user adds beside the single-line one.
    static const NewElementDefaults kNewMultiLineDefaults;
    static ResourceItem* NewElement(const NewControlArgs& args);

    static const FlagTable& Styles();

    TextCtrlItem(RecordReader& in, ResourceItem* parent);
    TextCtrlItem(const NewControlArgs& args, const wxString& value);

    bool Save(RecordWriter& out) const override;
    bool WriteXrcObject(CodeContext& ctx) override;
#if wxUSE_GUI
    wxWindow* CreatePreview(wxWindow* parent, wxTreeCtrl* tree, bool attachHandler, bool detached) override;
#endif

    // The style with wxTE_MULTILINE added when wxTE_RICH is set.
    int RichRuleStyle() const;

    // The initial text; set directly by the property dialog and the XRC import.
    wxString value;

protected:
    bool WriteCode(WindowCode& code) override;
};
