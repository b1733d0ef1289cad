/*
 * Lets a control show a bitmap that lives elsewhere in the document, and turns it into a record,
 * generated code, XRC or a live window. The shared base reads the reference from the record, and
 * ResolveReferences later ties it to an item of the document. From then on each writer asks
 * GetBitmap and takes one of two paths: the real bitmap class, or a text or button that stands in
 * for it. The choice is made afresh on each call, so setting or losing the bitmap changes the next
 * output without further bookkeeping.
 */
#include "items/StaticBitmapItems.h"

#include "codegen/CodeStream.h"
#include "items/BitmapItem.h"
#include "model/FlagTable.h"
#include "model/Record.h"

#if wxUSE_GUI
#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#endif

namespace {

// Neither kind offers styles: its records always hold an empty list.
const FlagTable& NoStyles()
{
    // Built on the first call and then shared by both kinds, so the reference handed to the base
    // constructors stays good for the rest of the run.
    static const FlagTable table{};
    return table;
}

}  // namespace

// ---- What both kinds share ----------------------------------------------------------

BitmapControlItem::BitmapControlItem(RecordReader& in, ResourceItem* parent) : WindowItem(in, parent, NoStyles())
{
    // The base constructor has already consumed the common part and the style names, so the
    // reference is next in the record. Save must keep this order, or older and newer records would
    // be read out of step.
    m_bitmap.Read(in);
}

BitmapControlItem::BitmapControlItem(const NewControlArgs& args)
    : WindowItem(args, NoStyles())
{
}

bool BitmapControlItem::Save(RecordWriter& out) const
{
    WindowItem::Save(out);
    // The bitmap's current list and position: the reference follows it.
    m_bitmap.Write(out);
    return true;
}

void BitmapControlItem::ResolveReferences(ResourceDocument& doc)
{
    m_bitmap.Resolve(doc);
}

// Compares by identity: the answer is false only for the very item this control points to. A null
// argument counts as unreferenced, even when the control has no bitmap itself.
bool BitmapControlItem::IsBitmapUnreferenced(const ResourceItem* bitmap) const
{
    return !bitmap || GetBitmap() != bitmap;
}

// Needs a bitmap, as the pointer is used unchecked; both WriteCode methods test GetBitmap before
// they call this. The fifth entry of a list named Icons, at position 4, gives "Icons( 4 )".
wxString BitmapControlItem::BitmapCall() const
{
    BitmapItem* bitmap = GetBitmap();
    return wxString::Format("%s( %d )", bitmap->GetListName(), bitmap->GetIndex());
}

void BitmapControlItem::WritePlaceholder(WindowCode& code, const ClassNames& names, const wxString& literal) const
{
    // The toolkit class, whatever custom class the control names: the
    // placeholder stands in for a bitmap that is not there.
    const CodeLanguage language = code.Language();
    // The line is put together here, not through code.Create as for the real classes, so that the
    // names passed in decide the class. The arguments are identifier, text, default position and
    // size; no style is passed.
    CreationLine(code.Context(), this, code.Number(), names.For(language))
        .Arg(IdText(language))
        .Arg(literal)
        .Arg(Tokens(language).defaultPosition)
        .Arg(SizeText(language))
        .End();
}

// ---- Static bitmap -------------------------------------------------------------------

const FlagTable& StaticBitmapItem::Styles()
{
    return NoStyles();
}

StaticBitmapItem::StaticBitmapItem(RecordReader& in, ResourceItem* parent) : BitmapControlItem(in, parent)
{
}

StaticBitmapItem::StaticBitmapItem(const NewControlArgs& args)
    : BitmapControlItem(args)
{
    // Only a new element gets its name and type here; the constructor from a record leaves both to
    // its base.
    SetName("wxStaticBitmap");
    SetType(desElement, desControl, desStaticBitmap);
}

bool StaticBitmapItem::WriteCode(WindowCode& code)
{
    if (GetBitmap())
        code.Create("wxStaticBitmap").Id().Arg(BitmapCall()).Position().Size().End();
    else
        WritePlaceholder(code, "wxStaticText", "\"No image\"");
    return true;
}

bool StaticBitmapItem::WriteXrcObject(CodeContext& ctx)
{
    BitmapItem* bitmap = GetBitmap();
    // A custom class derives from wxStaticBitmap: the loader makes the
    // subclass's object and hands it to the handler of the object's class,
    // which must be that base (a text handler asserts on it). Without a
    // bitmap it then shows none.
    const bool placeholder = !bitmap && Settings().UsedCustomClass().empty();
    // Three outcomes: with a bitmap the class is wxStaticBitmap and the bitmap is named; with
    // neither bitmap nor custom class it is wxStaticText with a label; with a custom class but no
    // bitmap it is wxStaticBitmap with neither value.
    XrcObject xrc(*this, ctx, placeholder ? "wxStaticText" : "wxStaticBitmap");
    xrc.Size().Common();
    if (bitmap) {
        if (GetStyle() != 0)
            xrc.Value("style", StyleText(CodeLanguage::Cpp));
        xrc.Verbatim("bitmap", bitmap->GetXrcPngPath(ctx.options));
    } else if (placeholder) {
        xrc.Value("label", "no image");
    }
    return xrc.End();
}

// ---- Bitmap button -------------------------------------------------------------------

const FlagTable& BitmapButtonItem::Styles()
{
    return NoStyles();
}

BitmapButtonItem::BitmapButtonItem(RecordReader& in, ResourceItem* parent) : BitmapControlItem(in, parent)
{
}

BitmapButtonItem::BitmapButtonItem(const NewControlArgs& args)
    : BitmapControlItem(args)
{
    SetName("wxBitmapButton");
    SetType(desElement, desControl, desBitmapButton);
}

// The class is decided by the bitmap alone. Only the C++ placeholder wraps its text in wxT; the
// other languages take the plain quoted string.
bool BitmapButtonItem::WriteCode(WindowCode& code)
{
    if (GetBitmap())
        code.Create("wxBitmapButton").Id().Arg(BitmapCall()).Position().Size().End();
    else
        WritePlaceholder(code, "wxButton",
                         code.Language() == CodeLanguage::Cpp ? "wxT(\"No image\")" : "\"No image\"");
    return true;
}

bool BitmapButtonItem::WriteXrcObject(CodeContext& ctx)
{
    BitmapItem* bitmap = GetBitmap();
    // Here the custom class plays no part in the choice, unlike in the static bitmap: without a
    // bitmap the object is a wxButton, and the label below takes the place of the bitmap value.
    XrcObject xrc(*this, ctx, bitmap ? "wxBitmapButton" : "wxButton");
    xrc.Size().Common();
    if (bitmap)
        xrc.Verbatim("bitmap", bitmap->GetXrcPngPath(ctx.options));
    else
        xrc.Value("label", "no image");
    return xrc.End();
}

#if wxUSE_GUI

// ---- Live preview (window program only)

wxWindow* StaticBitmapItem::CreatePreview(wxWindow* parent, wxTreeCtrl* tree, bool attachHandler, bool detached)
{
    wxWindow* control;
    if (BitmapItem* bitmap = GetBitmap())
        control = new wxStaticBitmap(parent, LiveId(), wxBitmap(bitmap->GetImage()), wxDefaultPosition,
                                     LivePreviewSize(), 0, wxStaticBitmapNameStr);
    else
        control = new wxStaticText(parent, LiveId(), "No image", wxDefaultPosition, LivePreviewSize(), 0,
                                   wxStaticTextNameStr);
    // Both branches end here, so the placeholder gets the same finishing, tree link and handler as
    // the real control.
    return FinishPreview(control, tree, attachHandler, detached);
}

wxWindow* BitmapButtonItem::CreatePreview(wxWindow* parent, wxTreeCtrl* tree, bool attachHandler, bool detached)
{
    wxWindow* control;
    // The identifier depends on whether the preview is detached, while the static bitmap above
    // takes LiveId in either case.
    const int id = LiveButtonId(detached);
    if (BitmapItem* bitmap = GetBitmap())
        control = new wxBitmapButton(parent, id, wxBitmap(bitmap->GetImage()), wxDefaultPosition, LivePreviewSize(),
                                     wxBU_AUTODRAW, wxDefaultValidator, wxButtonNameStr);
    else
        control = new wxButton(parent, id, "No image", wxDefaultPosition, LivePreviewSize(), 0, wxDefaultValidator,
                               wxButtonNameStr);
    return FinishPreview(control, tree, attachHandler, detached);
}

#endif  // wxUSE_GUI

// ---- New elements ------------------------------------------------------------------

const NewElementDefaults StaticBitmapItem::kNewDefaults = {
    .idName = "ID_STATICBITMAP",
    .style = "",
    .width = 20, .height = 20,
    .defaultWidth = true, .defaultHeight = true,
};

// The element is allocated with new and not kept here, so whoever calls this takes it over.
ResourceItem* StaticBitmapItem::NewElement(const NewControlArgs& args)
{
    return new StaticBitmapItem(args);
}

const NewElementDefaults BitmapButtonItem::kNewDefaults = {
    .idName = "ID_BITMAPBUTTON",
    .style = "",
    .width = 20, .height = 20,
    .defaultWidth = true, .defaultHeight = true,
};

ResourceItem* BitmapButtonItem::NewElement(const NewControlArgs& args)
{
    return new BitmapButtonItem(args);
}
