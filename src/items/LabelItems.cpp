/*
 * Implements three simple controls, each of which passes its style table to WindowItem and adds
 * only what is its own. An element begins either from a record, through the reading constructor,
 * or from NewElement with its starting values. From there the same fields feed the saved record,
 * the generated code, the XRC object and, in GUI builds, the live preview. Save and the reading
 * constructor must handle the fields in the same order, and a field added to one output usually
 * has to be added to the others.
 */
#include "items/LabelItems.h"

#include "items/LiveStyle.h"
#include "model/FlagTable.h"
#include "model/Record.h"

#if wxUSE_GUI
#include <wx/checkbox.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#endif

// ---- Static text ----------------------------------------------------------------------

const FlagTable& StaticTextItem::Styles()
{
    // wxALIGN_LEFT is 0: it is recognised when read and never written.
    static const FlagTable table({
        {0x0001, "wxST_NO_AUTORESIZE"},
        {0x0000, "wxALIGN_LEFT"},
        {0x0900, "wxALIGN_CENTRE"},
        {0x0200, "wxALIGN_RIGHT"},
    });
    // The table is a local static, built on the first call and then shared by all elements of the
    // class, so the constructors can pass it to the base at any time.
    return table;
}

StaticTextItem::StaticTextItem(RecordReader& in, ResourceItem* parent) : WindowItem(in, parent, Styles())
{
    // The base constructor has already consumed the window part of the record, so the stream
    // stands at the label. Reading it any earlier would take window data for text.
    in.ReadString(label);
}

StaticTextItem::StaticTextItem(const NewControlArgs& args, const wxString& label_)
    : WindowItem(args, Styles()),
      label(label_)
{
    SetName("wxStaticText");
    // Only the constructor for new elements sets name and type itself; the reading one leaves both
    // to WindowItem.
    SetType(desElement, desControl, desStaticText);
}

bool StaticTextItem::Save(RecordWriter& out) const
{
    WindowItem::Save(out);
    out.WriteString(label);
    return true;
}

bool StaticTextItem::WriteCode(WindowCode& code)
{
    // The chain gives the arguments in the order of the wxStaticText constructor, with the label
    // between identifier and position. The order of the calls therefore matters.
    code.Create("wxStaticText").Id().Text(label).Position().Size().Style().End();
    return true;
}

bool StaticTextItem::WriteXrcObject(CodeContext& ctx)
{
    XrcObject xrc(*this, ctx, "wxStaticText");
    xrc.Size().Common().Text("label", label);
    return xrc.End();
}

// ---- Static line ----------------------------------------------------------------------

const FlagTable& StaticLineItem::Styles()
{
    static const FlagTable table({
        {0x0004, "wxLI_HORIZONTAL"},
        {0x0008, "wxLI_VERTICAL"},
    });
    return table;
}

StaticLineItem::StaticLineItem(RecordReader& in, ResourceItem* parent) : WindowItem(in, parent, Styles())
{
}

StaticLineItem::StaticLineItem(const NewControlArgs& args)
    : WindowItem(args, Styles())
{
    SetName("wxStaticLine");
    SetType(desElement, desControl, desStaticLine);
}

bool StaticLineItem::Save(RecordWriter& out) const
{
    return WindowItem::Save(out);
}

bool StaticLineItem::WriteCode(WindowCode& code)
{
    // No Text call here, because the wxStaticLine constructor takes no label: the position follows
    // the identifier directly.
    code.Create("wxStaticLine").Id().Position().Size().Style().End();
    return true;
}

bool StaticLineItem::WriteXrcObject(CodeContext& ctx)
{
    XrcObject xrc(*this, ctx, "wxStaticLine");
    xrc.Size().Common();
    return xrc.End();
}

// ---- Check box ------------------------------------------------------------------------

const FlagTable& CheckBoxItem::Styles()
{
    // The table is empty, but the base constructor still takes one, so check boxes go through the
    // same path as the other controls.
    static const FlagTable table;
    return table;
}

CheckBoxItem::CheckBoxItem(RecordReader& in, ResourceItem* parent) : WindowItem(in, parent, Styles())
{
    in.ReadString(label);
    // Label first, then the tick, as Save writes them. Changing the order or the width of either
    // breaks records already saved.
    checked = in.ReadBool32();
}

CheckBoxItem::CheckBoxItem(const NewControlArgs& args, const wxString& label_, bool checked_)
    : WindowItem(args, Styles()),
      label(label_), checked(checked_)
{
    SetName("wxCheckBox");
    SetType(desElement, desControl, desCheckBox);
}

bool CheckBoxItem::Save(RecordWriter& out) const
{
    WindowItem::Save(out);
    out.WriteString(label);
    out.WriteBool32(checked);
    return true;
}

bool CheckBoxItem::WriteCode(WindowCode& code)
{
    // Ticking is a property in C# and takes each language's true.
    static const LanguageTexts kTick = {"SetValue( TRUE )", "SetValue( True )", "Value = true", "SetValue(1)"};
    code.Create("wxCheckBox").Id().Text(label).Position().Size().Style().End();
    // The tick is a separate statement after the creation, since the wxCheckBox constructor has no
    // argument for it. An unticked box needs none, as the control starts that way.
    if (checked)
        code.Call(kTick);
    return true;
}

bool CheckBoxItem::WriteXrcObject(CodeContext& ctx)
{
    XrcObject xrc(*this, ctx, "wxCheckBox");
    xrc.Size().Common().Text("label", label);
    // Written only when ticked: XRC takes a missing "checked" as 0, so leaving it out gives an
    // unticked box.
    if (checked)
        xrc.Value("checked", "1");
    return xrc.End();
}

#if wxUSE_GUI

// ---- Live preview (window program only)

wxWindow* StaticTextItem::CreatePreview(wxWindow* parent, wxTreeCtrl* tree, bool attachHandler, bool detached)
{
    // A text never takes the item's identifier: nothing addresses it.
    auto* text = new wxStaticText(parent, wxID_ANY, LiveText(label), wxDefaultPosition, LivePreviewSize(), LiveStyle(),
                                  wxStaticTextNameStr);
    return FinishPreview(text, tree, attachHandler, detached);
}

wxWindow* StaticLineItem::CreatePreview(wxWindow* parent, wxTreeCtrl* tree, bool attachHandler, bool detached)
{
    auto* line = new wxStaticLine(parent, LiveId(), wxDefaultPosition, LivePreviewSize(), LiveStyle(),
                                  wxStaticLineNameStr);
    return FinishPreview(line, tree, attachHandler, detached);
}

wxWindow* CheckBoxItem::CreatePreview(wxWindow* parent, wxTreeCtrl* tree, bool attachHandler, bool detached)
{
    auto* box = new wxCheckBox(parent, LiveId(), LiveText(label), wxDefaultPosition, LivePreviewSize(), LiveStyle(),
                               wxDefaultValidator, wxCheckBoxNameStr);
    // The tick is set before FinishPreview gets the control. SetValue sends no check box event in
    // wxWidgets, so this does not look like a click by the user.
    if (checked)
        box->SetValue(true);
    return FinishPreview(box, tree, attachHandler, detached);
}

#endif  // wxUSE_GUI

// ---- New elements ------------------------------------------------------------------

const NewElementDefaults StaticTextItem::kNewDefaults = {
    .idName = "ID_TEXT",
    .style = "",
    .width = 20, .height = 20,
    .defaultWidth = true, .defaultHeight = true,
};

ResourceItem* StaticTextItem::NewElement(const NewControlArgs& args)
{
    return new StaticTextItem(args, "text");
}

const NewElementDefaults StaticLineItem::kNewDefaults = {
    .idName = "ID_LINE",
    .style = "wxLI_HORIZONTAL",
    .width = 20, .height = 20,
    .defaultWidth = false, .defaultHeight = true,
};
// Mirrors the horizontal defaults: the default flag moves from the height to the width, so in both
// cases it is set for the thickness and not for the length.
const NewElementDefaults StaticLineItem::kNewVerticalDefaults = {
    .idName = "ID_LINE",
    .style = "wxLI_VERTICAL",
    .width = 20, .height = 20,
    .defaultWidth = true, .defaultHeight = false,
};

ResourceItem* StaticLineItem::NewElement(const NewControlArgs& args)
{
    // Passes the arguments on without choosing an orientation, so this one creator fits both the
    // horizontal and the vertical defaults.
    return new StaticLineItem(args);
}

const NewElementDefaults CheckBoxItem::kNewDefaults = {
    .idName = "ID_CHECKBOX",
    .style = "",
    .width = 20, .height = 20,
    .defaultWidth = true, .defaultHeight = true,
};

ResourceItem* CheckBoxItem::NewElement(const NewControlArgs& args)
{
    // The label and the unticked state are fixed here because kNewDefaults has no place for them;
    // it covers only identifier, style and size.
    return new CheckBoxItem(args, "Check", false);
}
