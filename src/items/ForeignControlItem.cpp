#include "items/ForeignControlItem.h"

#include "codegen/CodeStream.h"
#include "model/FlagTable.h"
#include "model/Record.h"

#include <wx/intl.h>

#if wxUSE_GUI
#include "items/PreviewHooks.h"
#endif

namespace {

// The record always holds this name; the tree shows its translation.
const char* const kItemName = wxTRANSLATE("Foreign Control");

// By default the code looks the window up among the parent's children: the
// user's own code creates it beforehand. In Perl "$$item" keeps the sigil
// once "$item" is replaced.
const LanguageTexts kDefaultTemplates = {
    "wxWindow *$item = parent->FindWindow( $id );",
    "$item = parent.FindWindowById( $id )",
    "Window $item = parent.FindWindow( $id );",
    "my( $$item ) = $_[0]->FindWindow( $id );",
};

// The line around the expanded template; C++ checks that the lookup found
// the window.
const LanguageTexts kLineIndent = {"    ", "    ", "        ", "    "};

}  // namespace

const FlagTable& ForeignControlItem::Styles()
{
    // The class is not known, so no style names are offered or stored.
    static const FlagTable table;
    return table;
}

wxString ForeignControlItem::DefaultTemplate(CodeLanguage language)
{
    return kDefaultTemplates.For(language);
}

ForeignControlItem::ForeignControlItem(RecordReader& in, ResourceItem* parent) : WindowItem(in, parent, Styles())
{
    SetName(wxGetTranslation(kItemName));
    cppTemplate = DefaultTemplate(CodeLanguage::Cpp);
    pythonTemplate = DefaultTemplate(CodeLanguage::Python);
    perlTemplate = DefaultTemplate(CodeLanguage::Perl);
    csharpTemplate = DefaultTemplate(CodeLanguage::CSharp);
    if (in.IsLaterThan(2, 4)) {
        in.ReadString(cppTemplate);
        in.ReadString(pythonTemplate);
        in.ReadString(perlTemplate);
    }
    if (in.IsLaterThan(2, 8))
        in.ReadString(csharpTemplate);
}

ForeignControlItem::ForeignControlItem(const NewControlArgs& args)
    : WindowItem(args, Styles()),
      cppTemplate(DefaultTemplate(CodeLanguage::Cpp)),
      pythonTemplate(DefaultTemplate(CodeLanguage::Python)),
      perlTemplate(DefaultTemplate(CodeLanguage::Perl)),
      csharpTemplate(DefaultTemplate(CodeLanguage::CSharp))
{
    SetName(wxGetTranslation(kItemName));
    SetType(desElement, desControl, desForeign);
}

bool ForeignControlItem::Save(RecordWriter& out) const
{
    // The record keeps the untranslated name, whatever language shows it.
    auto* self = const_cast<ForeignControlItem*>(this);
    const wxString shown = GetName();
    self->SetName(kItemName);
    WindowItem::Save(out);
    self->SetName(shown);
    for (const wxString* text : {&cppTemplate, &pythonTemplate, &perlTemplate, &csharpTemplate})
        out.WriteString(*text);
    return true;
}

const wxString& ForeignControlItem::Template(CodeLanguage language) const
{
    switch (language) {
    case CodeLanguage::Cpp: return cppTemplate;
    case CodeLanguage::Python: return pythonTemplate;
    case CodeLanguage::CSharp: return csharpTemplate;
    case CodeLanguage::Perl: return perlTemplate;
    }
    return cppTemplate;
}

wxString ForeignControlItem::ExpandTemplate(CodeLanguage language, const wxString& text, int number) const
{
    // Plain text replacement, no checks: the template is the user's code.
    // A later step also sees what an earlier one put in.
    wxString code = text;
    code.Replace("$item", wxString::Format("item%d", number));
    code.Replace("$id", IdText(language));
    code.Replace("$width", NumberText(GetWidth()));
    code.Replace("$height", NumberText(GetHeight()));
    return code;
}

bool ForeignControlItem::WriteCode(WindowCode& code)
{
    const CodeLanguage language = code.Language();
    code.Out() << kLineIndent.For(language) << ExpandTemplate(language, Template(language), code.Number()) << "\n";
    if (language == CodeLanguage::Cpp)
        code.Out() << "    wxASSERT( item" << code.Number() << " );\n";
    return true;
}

bool ForeignControlItem::WriteXrcObject(CodeContext& ctx)
{
    // The placeholder a program attaches its own control to: its size,
    // nothing else, at the object's own indent.
    XrcObject xrc(*this, ctx, "unknown");
    WriteXrcSize(ctx.out, ctx.indent);
    return xrc.End();
}

#if wxUSE_GUI

// ---- Live preview (window program only)

wxWindow* ForeignControlItem::CreatePreview(wxWindow* parent, wxTreeCtrl* tree, bool attachHandler, bool detached)
{
    wxWindow* placeholder = NewForeignPlaceholder(parent, LiveId(), LivePreviewSize(), wxSIMPLE_BORDER);
    return FinishPreview(placeholder, tree, attachHandler, detached, false);
}

#endif  // wxUSE_GUI

// ---- New elements ------------------------------------------------------------------

const NewElementDefaults ForeignControlItem::kNewDefaults = {
    .idName = "ID_FOREIGN",
    .style = "",
    .width = 100, .height = 100,
    .defaultWidth = false, .defaultHeight = false,
};

ResourceItem* ForeignControlItem::NewElement(const NewControlArgs& args)
{
    return new ForeignControlItem(args);
}
