// A control of a class the designer does not offer: the user's own window
// class or one of another library. The user writes its code, one template
// per language; the writers put the item's variable, identifier and size
// into it. XRC gets an "unknown" placeholder object, the preview a framed
// box of the item's size.
#pragma once

#include "items/WindowItem.h"

// Record after the (always empty) style names: from 2.5 on the C++, Python
// and Perl templates, from 2.9 on the C# template (strings).
class ForeignControlItem : public WindowItem
{
public:
    // What a new element starts with when the user adds one, and the
    // creator of one from its arguments.
    static const NewElementDefaults kNewDefaults;
    static ResourceItem* NewElement(const NewControlArgs& args);

    static const FlagTable& Styles();

    ForeignControlItem(RecordReader& in, ResourceItem* parent);
    explicit ForeignControlItem(const NewControlArgs& args);

    bool Save(RecordWriter& out) const override;
    bool WriteXrcObject(CodeContext& ctx) override;
#if wxUSE_GUI
    wxWindow* CreatePreview(wxWindow* parent, wxTreeCtrl* tree, bool attachHandler, bool detached) override;
#endif

    // The template with its placeholders replaced, each in every occurrence
    // and in this order: $item (the variable "item" N), $id (the identifier
    // in the language's form), $width, $height (the stored size).
    wxString ExpandTemplate(CodeLanguage language, const wxString& text, int number) const;
    static wxString DefaultTemplate(CodeLanguage language);

    // The user's code, set directly by the property dialog.
    wxString cppTemplate;
    wxString pythonTemplate;
    wxString perlTemplate;
    wxString csharpTemplate;

    const wxString& Template(CodeLanguage language) const;

protected:
    bool WriteCode(WindowCode& code) override;
};
