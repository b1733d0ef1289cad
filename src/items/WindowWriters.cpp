#include "items/WindowWriters.h"
#include "model/SafePath.h"

#include "items/WindowItem.h"
#include "model/FlagTable.h"

#include <wx/txtstrm.h>

namespace {

// ---- Statements of the Advanced settings --------------------------------------------
// Each takes the names in its language's spelling.

const LanguageTexts kSetForeground = {"SetForegroundColour( *{colour} )", "SetForegroundColour( {colour} )",
                                      "ForegroundColour = Colour.{colour}", "SetForegroundColour( Wx::{colour} )"};
const LanguageTexts kSetBackground = {"SetBackgroundColour( *{colour} )", "SetBackgroundColour( {colour} )",
                                      "BackgroundColour = Colour.{colour}", "SetBackgroundColour( Wx::{colour} )"};
const LanguageTexts kSetToolTip = {"SetToolTip( {text} )", "SetToolTip( wx.ToolTip({text}) )", "ToolTip ={text}",
                                   "SetToolTip( {text} )"};
const LanguageTexts kSetName = {"SetName( {text} )", "SetName( {text} )", "Name = {text}", "SetName( {text} )"};
const LanguageTexts kDisable = {"Enable( false )", "Enable(False)", "Enabled = false", "Enable( 0 )"};

// The stock colours the Advanced page offers.
struct StockColour
{
    const char* name;
    unsigned char red, green, blue;
};

const StockColour kStockColours[] = {
    {"wxBLACK", 0, 0, 0},       {"wxRED", 255, 0, 0},   {"wxWHITE", 255, 255, 255},
    {"wxBLUE", 0, 0, 255},      {"wxGREEN", 0, 255, 0}, {"wxCYAN", 0, 255, 255},
    {"wxLIGHT_GREY", 192, 192, 192},
};

// The XRC family of a family name; other names (wxDEFAULT) write none.
struct XrcFamily
{
    const char* name;
    const char* xrc;
};

const XrcFamily kXrcFamilies[] = {
    {"wxROMAN", "roman"}, {"wxMODERN", "modern"}, {"wxSCRIPT", "script"}, {"wxSWISS", "swiss"},
};

// Style names that documents hold but the 3.2 XRC loader does not know.
const char* const kXrcUnknownStyles[] = {"wxSP_NOSASH", "wxLB_OWNERDRAW"};

}  // namespace

// ---- Small helpers ------------------------------------------------------------------

wxString XrcStyleNames(const wxString& style)
{
    bool any = false;
    for (const char* name : kXrcUnknownStyles)
        any = any || style.Contains(name);
    if (!any)
        return style;
    wxString kept;
    for (const wxString& piece : wxSplit(style, '|', '\0')) {
        wxString name = piece;
        name.Trim(true).Trim(false);
        bool unknown = false;
        for (const char* omitted : kXrcUnknownStyles)
            unknown = unknown || name == omitted;
        if (unknown)
            continue;
        if (!kept.empty())
            kept << "|";
        kept << piece;
    }
    return kept;
}

bool StockColourRgb(const wxString& name, unsigned char rgb[3])
{
    for (const StockColour& c : kStockColours) {
        if (name == c.name) {
            rgb[0] = c.red;
            rgb[1] = c.green;
            rgb[2] = c.blue;
            return true;
        }
    }
    return false;
}

// ---- Creation code ------------------------------------------------------------------

WindowCode::WindowCode(const WindowItem& item, CodeContext& ctx, int number)
    : m_item(item), m_ctx(ctx), m_number(number)
{
}

wxString WindowCode::ClassName(const ClassNames& names) const
{
    wxString custom = m_item.Settings().UsedCustomClass();
    return custom.empty() ? names.For(Language()) : custom;
}

wxString WindowCode::Literal(const wxString& text, bool separator) const
{
    return m_ctx.Literal(&m_item, text, separator);
}

WindowCode& WindowCode::Create(const ClassNames& names)
{
    m_className = ClassName(names);
    m_line.emplace(m_ctx, &m_item, m_number, m_className);
    return *this;
}

WindowCode& WindowCode::Id()
{
    return Arg(m_item.IdText(Language()));
}

WindowCode& WindowCode::Text(const wxString& text)
{
    m_line->Text(text);
    return *this;
}

WindowCode& WindowCode::Arg(const wxString& code)
{
    m_line->Arg(code);
    return *this;
}

WindowCode& WindowCode::Position()
{
    return Arg(m_ctx.Tokens().defaultPosition);
}

WindowCode& WindowCode::Size()
{
    return Arg(m_item.SizeText(Language()));
}

WindowCode& WindowCode::Style()
{
    return Arg(m_item.StyleText(Language(), m_className));
}

void WindowCode::End()
{
    m_line->End();
    m_line.reset();
}

void WindowCode::Call(const wxString& member)
{
    WriteCall(m_ctx, m_number, member);
}

// ---- XRC object ------------------------------------------------------------------------

XrcObject::XrcObject(const WindowItem& item, CodeContext& ctx, const wxString& xrcClass)
    : m_item(item), m_ctx(ctx), m_writer(ctx.out, ctx.indent)
{
    // Without a name the start tag keeps a blank before its end.
    const wxString& name = item.GetIdName();
    m_writer.Begin(xrcClass, {{"subclass", item.Settings().UsedCustomClass()}, {"name", name}}, name.empty());
}

XrcObject& XrcObject::Size()
{
    m_item.WriteXrcSize(m_ctx.out, InnerIndent());
    return *this;
}

XrcObject& XrcObject::Common(bool withStyle)
{
    m_item.WriteXrcAttributes(m_ctx.out, InnerIndent(), withStyle);
    return *this;
}

XrcObject& XrcObject::Text(const char* tag, const wxString& text)
{
    m_writer.Text(tag, text);
    return *this;
}

XrcObject& XrcObject::Verbatim(const char* tag, const wxString& text)
{
    m_writer.Verbatim(tag, text);
    return *this;
}

XrcObject& XrcObject::Value(const char* tag, const wxString& value)
{
    m_writer.Value(tag, value);
    return *this;
}

XrcObject& XrcObject::Value(const char* tag, long value)
{
    m_writer.Value(tag, value);
    return *this;
}

bool XrcObject::End()
{
    m_writer.End();
    return true;
}

// ---- WindowItem: pieces of the generated code ------------------------------------------

wxString WindowItem::IdText(CodeLanguage language) const
{
    return IdentifierText(language, m_idName, "Window.");
}

wxString WindowItem::StyleText(CodeLanguage language, const wxString& className) const
{
    wxString text;
    switch (language) {
    case CodeLanguage::Cpp:
    case CodeLanguage::Perl: text = m_styleTable->CppText(m_style); break;
    case CodeLanguage::Python: text = m_styleTable->PythonText(m_style); break;
    case CodeLanguage::CSharp: text = m_styleTable->CSharpText(m_style, className + "."); break;
    }
    if (!Settings().extraStyle.empty())
        text << "|" << ExtraStyleText(language, Settings().extraStyle, className + ".");
    return text;
}

wxString WindowItem::SizeText(CodeLanguage language) const
{
    const LanguageTokens& t = Tokens(language);
    if (m_defaultWidth && m_defaultHeight)
        return t.defaultSize;
    wxSize size = GetPreviewSize();
    wxString text = AsciiText(t.sizeOpen);
    text << NumberText(size.x) << wxS(',') << NumberText(size.y) << AsciiText(t.sizeClose);
    return text;
}

bool WindowItem::WriteAttributes(CodeContext& ctx, int number) const
{
    const WindowSettings& s = Settings();
    const CodeLanguage language = ctx.language;
    auto name = [language](const wxString& text) { return language == CodeLanguage::Python ? PythonName(text) : text; };
    auto statement = [&](const char* form, std::initializer_list<CodeField> fields) {
        WriteCall(ctx, number, FillCodeTemplate(form, fields));
    };

    if (s.foregroundSet)
        statement(kSetForeground.For(language), {{"colour", name(s.foreground)}});
    if (s.backgroundSet)
        statement(kSetBackground.For(language), {{"colour", name(s.background)}});
    if (s.customFont) {
        const wxString font = FontCall(language, s.fontSize, s.fontFamily, s.fontStyle);
        if (!font.empty())
            WriteCall(ctx, number, font);
    }
    if (!s.tooltip.empty())
        statement(kSetToolTip.For(language), {{"text", ctx.Literal(this, s.tooltip, false)}});
    // A window name names the window for lookups; it is never translated.
    if (!s.windowName.empty())
        statement(kSetName.For(language), {{"text", ctx.PlainLiteral(s.windowName, false)}});
    if (s.disabled)
        WriteCall(ctx, number, kDisable.For(language));
    return true;
}

bool WindowItem::WriteXrcSize(wxTextOutputStream& out, int indent) const
{
    if (m_defaultWidth && m_defaultHeight)
        return true;
    wxSize size = GetPreviewSize();
    out << Blanks(indent) << wxS("<size>") << NumberText(size.x) << wxS(',') << NumberText(size.y)
        << wxS("</size>\n");
    return true;
}

bool WindowItem::WriteXrcAttributes(wxTextOutputStream& out, int indent, bool withStyle) const
{
    const WindowSettings& s = Settings();
    const wxString at = Blanks(indent);
    if (withStyle) {
        // XRC knows only names; without set flags the extra style text
        // alone is the style. Bits that no name of the kind's table covers
        // write nothing: the loader refuses a "0" flag.
        wxString style;
        if (m_styleTable->CppText(m_style) != "0")
            style = StyleText(CodeLanguage::Cpp);
        else if (!s.extraStyle.empty())
            style = s.extraStyle;
        style = XrcStyleNames(style);
        if (!style.empty())
            out << at << "<style>" << XrcEntryText(style) << "</style>\n";
    }
    if (!s.tooltip.empty())
        out << at << "<tooltip>" << XrcText(s.tooltip) << "</tooltip>\n";
    if (s.disabled)
        out << at << "<enabled>0</enabled>\n";
    if (s.hidden)
        out << at << "<hidden>1</hidden>\n";
    if (s.customFont) {
        out << at << "<font>\n";
        out << at << wxString::Format("    <size>%d</size>\n", s.fontSize);
        if (s.fontStyle == "wxBOLD")
            out << at << "    <weight>bold</weight>\n";
        if (s.fontStyle == "wxITALIC")
            out << at << "    <style>italic</style>\n";
        for (const XrcFamily& family : kXrcFamilies)
            if (s.fontFamily == family.name)
                out << at << "    <family>" << family.xrc << "</family>\n";
        out << at << "</font>\n";
    }
    struct Colour
    {
        bool set;
        const wxString& name;
        const char* tag;
    };
    for (const Colour& colour : {Colour{s.foregroundSet, s.foreground, "fg"},
                                 Colour{s.backgroundSet, s.background, "bg"}}) {
        if (!colour.set)
            continue;
        // A name none of the stock colours has reads as black.
        unsigned char rgb[3] = {0, 0, 0};
        StockColourRgb(colour.name, rgb);
        out << at << wxString::Format("<%s>#%02X%02X%02X</%s>\n", colour.tag, rgb[0], rgb[1], rgb[2], colour.tag);
    }
    return true;
}

// ---- WindowItem: the writer -----------------------------------------------------------

bool WindowItem::Write(CodeContext& ctx)
{
    switch (ctx.part) {
    case CodePart::Code: {
        WindowCode code(*this, ctx, ctx.counter);
        return WriteCode(code);
    }
    case CodePart::Declarations:
        WriteIdentifierConstant(ctx, m_idName, m_idValue);
        return true;
    case CodePart::SourceDeclarations:
        return ResourceItem::Write(ctx);
    case CodePart::Xrc:
        return WriteXrcObject(ctx);
    }
    return false;
}

namespace {

// Names every Perl file imports already (the Perl file writer's fixed lines).
const char* const kPerlStockImports[] = {"wxID_OK",  "wxID_SAVE", "wxID_SAVEAS", "wxID_CANCEL", "wxID_YES",
                                         "wxID_EXIT", "wxID_ABOUT", "wxID_HELP"};

void AddName(wxArrayString& names, const wxString& name)
{
    if (names.Index(name, true) == wxNOT_FOUND)
        names.Add(name);
}

}  // namespace

void WindowItem::CollectStyleNames(wxArrayString& names)
{
    m_styleTable->CollectNames(m_style, names);
    // Generated Perl runs under "use strict": every toolkit name it spells
    // bare must be imported, also those of the extra style text and a stock
    // identifier.
    wxArrayString extra = wxSplit(Settings().extraStyle, '|', '\0');
    for (wxString piece : extra) {
        piece.Trim(true).Trim(false);
        if (piece.StartsWith("wx") && IsPlainIdentifier(piece))
            AddName(names, piece);
    }
    if (m_idName.StartsWith("wx") && IsPlainIdentifier(m_idName)) {
        bool imported = false;
        for (const char* stock : kPerlStockImports)
            imported = imported || m_idName == stock;
        if (!imported)
            AddName(names, m_idName);
    }
    CollectSizerFlagNames(names);
}
