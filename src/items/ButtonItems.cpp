/*
 * Loads, saves, generates and previews two kinds of control, a push button and a radio button.
 * Both follow one path: the shared window part goes through WindowItem, and the few fields of the
 * control's own come after it. An item starts either from a record or from NewElement(), and the
 * code, XRC and preview writers then only read its fields. Reading and Save() must agree on field
 * order, since the values follow one another in the record.
 */
#include "items/ButtonItems.h"

#include "items/LiveStyle.h"
#include "model/FlagTable.h"
#include "model/Record.h"

#if wxUSE_GUI
#include <wx/button.h>
#include <wx/radiobut.h>
#endif

// ---- Button ------------------------------------------------------------------------

const FlagTable& ButtonItem::Styles()
{
    // Built on the first call and shared from then on; both constructors hand it to WindowItem.
    static const FlagTable table({
        {0x00200000, "wxNO_BORDER"},
        {0x0001, "wxBU_EXACTFIT"},
    });
    return table;
}

// The base constructor takes its part of the record first, so the reader stands at the default
// flag when the body starts.
ButtonItem::ButtonItem(RecordReader& in, ResourceItem* parent) : WindowItem(in, parent, Styles())
{
    isDefault = in.ReadBool32();
    in.ReadString(label);
}

ButtonItem::ButtonItem(const NewControlArgs& args, const wxString& label_)
    : WindowItem(args, Styles()),
      label(label_)
{
    SetName("wxButton");
    SetType(desElement, desControl, desButton);
}

// The flag goes before the label, as the reading constructor expects.
bool ButtonItem::Save(RecordWriter& out) const
{
    WindowItem::Save(out);
    out.WriteBool32(isDefault);
    out.WriteString(label);
    return true;
}

bool ButtonItem::WriteCode(WindowCode& code)
{
    code.Create("wxButton").Id().Text(label).Position().Size().Style().End();
    // One text serves all four languages here; the radio button needs a text for each.
    if (isDefault)
        code.Call("SetDefault()");
    return true;
}

bool ButtonItem::WriteXrcObject(CodeContext& ctx)
{
    XrcObject xrc(*this, ctx, "wxButton");
    xrc.Size().Common().Text("label", label);
    // A button that is not the default gets no such element.
    if (isDefault)
        xrc.Value("default", "1");
    return xrc.End();
}

// ---- Radio button ----------------------------------------------------------------------

const FlagTable& RadioButtonItem::Styles()
{
    static const FlagTable table({
        {0x0004, "wxRB_GROUP"},
    });
    return table;
}

RadioButtonItem::RadioButtonItem(RecordReader& in, ResourceItem* parent) : WindowItem(in, parent, Styles())
{
    // The number is kept as read: a 2 selects the button just as 1 does, and Save() writes 2
    // again.
    value = in.ReadInt32();
    in.ReadString(label);
}

RadioButtonItem::RadioButtonItem(const NewControlArgs& args, const wxString& label_)
    : WindowItem(args, Styles()),
      label(label_)
{
    SetName("wxRadioButton");
    SetType(desElement, desControl, desRadioButton);
}

bool RadioButtonItem::Save(RecordWriter& out) const
{
    WindowItem::Save(out);
    out.WriteInt32(value);
    out.WriteString(label);
    return true;
}

bool RadioButtonItem::WriteCode(WindowCode& code)
{
    // Selecting is a property in C# and takes each language's true.
    static const LanguageTexts kSelect = {"SetValue( TRUE )", "SetValue( True )", "Value = true", "SetValue( 1 )"};
    code.Create("wxRadioButton").Id().Text(label).Position().Size().Style().End();
    // Selecting is a call on the finished control, so it follows the creation statement.
    if (value != 0)
        code.Call(kSelect);
    return true;
}

bool RadioButtonItem::WriteXrcObject(CodeContext& ctx)
{
    XrcObject xrc(*this, ctx, "wxRadioButton");
    xrc.Size().Common().Text("label", label);
    if (value != 0)
        xrc.Value("value", value);
    return xrc.End();
}

#if wxUSE_GUI

// ---- Live preview (window program only)

wxWindow* ButtonItem::CreatePreview(wxWindow* parent, wxTreeCtrl* tree, bool attachHandler, bool detached)
{
    // The parent window owns the control and deletes it, as wxWidgets does with child windows.
    auto* button = new wxButton(parent, LiveButtonId(detached), LiveText(label), wxDefaultPosition, LivePreviewSize(),
                                LiveStyle(), wxDefaultValidator, wxButtonNameStr);
    if (isDefault)
        button->SetDefault();
    return FinishPreview(button, tree, attachHandler, detached);
}

wxWindow* RadioButtonItem::CreatePreview(wxWindow* parent, wxTreeCtrl* tree, bool attachHandler, bool detached)
{
    auto* radio = new wxRadioButton(parent, LiveId(), LiveText(label), wxDefaultPosition, LivePreviewSize(), LiveStyle(),
                                    wxDefaultValidator, wxRadioButtonNameStr);
    if (value != 0)
        radio->SetValue(true);
    return FinishPreview(radio, tree, attachHandler, detached);
}

#endif  // wxUSE_GUI

// ---- New elements ------------------------------------------------------------------

const NewElementDefaults ButtonItem::kNewDefaults = {
    .idName = "ID_BUTTON",
    .style = "",
    .width = 20, .height = 20,
    .defaultWidth = true, .defaultHeight = true,
};

// The caller takes over the new item; isDefault stays false.
ResourceItem* ButtonItem::NewElement(const NewControlArgs& args)
{
    return new ButtonItem(args, "OK");
}

const NewElementDefaults RadioButtonItem::kNewDefaults = {
    .idName = "ID_RADIOBUTTON",
    .style = "",
    .width = 20, .height = 20,
    .defaultWidth = true, .defaultHeight = true,
};

ResourceItem* RadioButtonItem::NewElement(const NewControlArgs& args)
{
    return new RadioButtonItem(args, "Radio");
}
