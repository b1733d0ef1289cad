#include "items/SpinItems.h"

#include "model/FlagTable.h"
#include "model/Record.h"

#include <algorithm>

#if wxUSE_GUI
#include <wx/spinbutt.h>
#include <wx/spinctrl.h>
#endif

namespace {

// Both kinds keep their numbers in the same order and write the same XRC
// properties; the minimum only when it is not 0.
void ReadNumbers(RecordReader& in, int& value, int& min, int& max)
{
    value = in.ReadInt32();
    min = in.ReadInt32();
    max = in.ReadInt32();
}

void WriteNumbers(RecordWriter& out, int value, int min, int max)
{
    out.WriteInt32(value);
    out.WriteInt32(min);
    out.WriteInt32(max);
}

void XrcNumbers(XrcObject& xrc, int value, int min, int max)
{
    if (min != 0)
        xrc.Value("min", min);
    xrc.Value("max", max);
    xrc.Value("value", value);
}

}  // namespace

// ---- Spin control ---------------------------------------------------------------------

const FlagTable& SpinCtrlItem::Styles()
{
    static const FlagTable table({
        {0x1000, "wxSP_ARROW_KEYS"},
        {0x2000, "wxSP_WRAP"},
    });
    return table;
}

SpinCtrlItem::SpinCtrlItem(RecordReader& in, ResourceItem* parent) : WindowItem(in, parent, Styles())
{
    ReadNumbers(in, value, min, max);
}

SpinCtrlItem::SpinCtrlItem(const NewControlArgs& args)
    : WindowItem(args, Styles())
{
    SetName("wxSpinCtrl");
    SetType(desElement, desControl, desSpinCtrl);
}

bool SpinCtrlItem::Save(RecordWriter& out) const
{
    WindowItem::Save(out);
    WriteNumbers(out, value, min, max);
    return true;
}

bool SpinCtrlItem::WriteCode(WindowCode& code)
{
    // The value doubles as the initial text: a plain literal, never translated.
    static const LanguageTexts kInitialText = {"wxT(\"{value}\")", "\"{value}\"", "\"{value}\"", "\"{value}\""};
    code.Create("wxSpinCtrl").Id().Arg(FillCodeTemplate(kInitialText.For(code.Language()), {{"value", NumberText(value)}}));
    code.Position().Size().Style().Arg(NumberText(min)).Arg(NumberText(max)).Arg(NumberText(value)).End();
    return true;
}

bool SpinCtrlItem::WriteXrcObject(CodeContext& ctx)
{
    XrcObject xrc(*this, ctx, "wxSpinCtrl");
    xrc.Size().Common();
    XrcNumbers(xrc, value, min, max);
    return xrc.End();
}

// ---- Spin button ----------------------------------------------------------------------

const FlagTable& SpinButtonItem::Styles()
{
    static const FlagTable table({
        {0x1000, "wxSP_ARROW_KEYS"},
        {0x2000, "wxSP_WRAP"},
        {0x0008, "wxSP_VERTICAL"},
        {0x0004, "wxSP_HORIZONTAL"},
    });
    return table;
}

SpinButtonItem::SpinButtonItem(RecordReader& in, ResourceItem* parent) : WindowItem(in, parent, Styles())
{
    ReadNumbers(in, value, min, max);
}

SpinButtonItem::SpinButtonItem(const NewControlArgs& args)
    : WindowItem(args, Styles())
{
    SetName("wxSpinButton");
    SetType(desElement, desControl, desSpinButton);
}

bool SpinButtonItem::Save(RecordWriter& out) const
{
    WindowItem::Save(out);
    WriteNumbers(out, value, min, max);
    return true;
}

bool SpinButtonItem::WriteCode(WindowCode& code)
{
    // The value is a property in C#.
    static const LanguageTexts kSetValue = {"SetValue( {value} )", "SetValue( {value} )", "Value = {value}",
                                            "SetValue( {value} )"};
    code.Create("wxSpinButton").Id().Position().Size().Style().End();
    code.BeginCall() << "SetRange( " << min << ", " << max << " )";
    code.EndCall();
    code.Call(FillCodeTemplate(kSetValue.For(code.Language()), {{"value", NumberText(value)}}));
    return true;
}

bool SpinButtonItem::WriteXrcObject(CodeContext& ctx)
{
    XrcObject xrc(*this, ctx, "wxSpinButton");
    xrc.Size().Common();
    XrcNumbers(xrc, value, min, max);
    return xrc.End();
}

#if wxUSE_GUI

// ---- Live preview (window program only)

namespace {

// The toolkit refuses a range whose minimum lies above its maximum (the spin
// control is then not created at all); the live control gets an empty range
// at the minimum instead.
int LiveMax(int min, int max)
{
    return std::max(min, max);
}

}  // namespace

wxWindow* SpinCtrlItem::CreatePreview(wxWindow* parent, wxTreeCtrl* tree, bool attachHandler, bool detached)
{
    auto* spin = new wxSpinCtrl(parent, LiveId(), NumberText(value), wxDefaultPosition, LivePreviewSize(), LiveStyle(),
                                min, LiveMax(min, max), value, "wxSpinCtrl");
    // Narrower than its entry and buttons need, GTK lays the control out of
    // shape and complains on every layout: the live copy is at least that
    // wide, the stored width stays as the user set it.
    const wxSize live = spin->GetSize();
    const int needed = spin->GetBestSize().x;
    if (live.x < needed) {
        spin->SetMinSize(wxSize(needed, live.y));
        spin->SetSize(wxSize(needed, live.y));
    }
    return FinishPreview(spin, tree, attachHandler, detached);
}

wxWindow* SpinButtonItem::CreatePreview(wxWindow* parent, wxTreeCtrl* tree, bool attachHandler, bool detached)
{
    auto* spin = new wxSpinButton(parent, LiveId(), wxDefaultPosition, LivePreviewSize(), LiveStyle(),
                                  wxSPIN_BUTTON_NAME);
    spin->SetRange(min, LiveMax(min, max));
    spin->SetValue(value);
    return FinishPreview(spin, tree, attachHandler, detached);
}

#endif  // wxUSE_GUI

// ---- New elements ------------------------------------------------------------------

const NewElementDefaults SpinButtonItem::kNewDefaults = {
    .idName = "ID_SPINBUTTON",
    .style = "wxSP_VERTICAL",
    .width = 20, .height = 20,
    .defaultWidth = true, .defaultHeight = true,
};

ResourceItem* SpinButtonItem::NewElement(const NewControlArgs& args)
{
    return new SpinButtonItem(args);
}

// The toolkit's own width: a spin control needs room for its entry and
// both buttons (about 116 pixels under GTK 3, more for a wide range), which
// a fixed width chosen here would cut off in the generated dialog. The
// width a user gets on unticking "Use default width" still holds it.
const NewElementDefaults SpinCtrlItem::kNewDefaults = {
    .idName = "ID_SPINCTRL",
    .style = "",
    .width = 120, .height = 20,
    .defaultWidth = true, .defaultHeight = true,
};

ResourceItem* SpinCtrlItem::NewElement(const NewControlArgs& args)
{
    return new SpinCtrlItem(args);
}
