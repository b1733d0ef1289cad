/*
 * Turns a control item into generated source for C++, Python, C# and Perl, and into an XRC object.
 * WindowItem::Write picks the output by ctx.part: for code it hands a WindowCode to the kind's
 * WriteCode, for XRC it calls WriteXrcObject. A WindowCode builds one creation line, from Create
 * through its arguments to End, and then adds member calls on the same item number. An XrcObject
 * writes its start tag on construction and needs End to close it. Both lean on the WindowItem
 * writers below for size, style and Advanced settings, which read the shared WindowSettings.
 */
#include "items/WindowWriters.h"
#include "model/Identifiers.h"
#include "model/SafePath.h"

#include "items/WindowItem.h"
#include "model/FlagTable.h"
#include "model/ItemFactory.h"

#include "model/Latin9.h"

#include <cstdio>

namespace {

// ---- Statements of the Advanced settings --------------------------------------------
// Each takes the names in its language's spelling.

const LanguageTexts kSetForeground = {"SetForegroundColour( *{colour} )", "SetForegroundColour( {colour} )",
                                      "ForegroundColour = Colour.{colour}", "SetForegroundColour( Wx::{colour} )"};
const LanguageTexts kSetBackground = {"SetBackgroundColour( *{colour} )", "SetBackgroundColour( {colour} )",
                                      "BackgroundColour = Colour.{colour}", "SetBackgroundColour( Wx::{colour} )"};
// The Python form wraps the text in a wx.ToolTip object, while the other three take the text
// itself.
const LanguageTexts kSetToolTip = {"SetToolTip( {text} )", "SetToolTip( wx.ToolTip({text}) )", "ToolTip ={text}",
                                   "SetToolTip( {text} )"};
const LanguageTexts kSetName = {"SetName( {text} )", "SetName( {text} )", "Name = {text}", "SetName( {text} )"};
// Has no placeholder, so WriteAttributes passes it straight to WriteCall without filling a
// template.
const LanguageTexts kDisable = {"Enable( false )", "Enable(False)", "Enabled = false", "Enable( 0 )"};

// The stock colours the Advanced page offers.
struct StockColour
{
    const char* name;
    unsigned char red, green, blue;
};

// Names are matched exactly, case included. StockColourRgb is the lookup for the XRC writer, the
// live preview and VisitCodeNames, so a row added here changes what all three accept.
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

// IsKnownFontFamily reads this table too: a family added here gets an XRC tag and also stops being
// reported as unknown.
const XrcFamily kXrcFamilies[] = {
    {"wxROMAN", "roman"}, {"wxMODERN", "modern"}, {"wxSCRIPT", "script"}, {"wxSWISS", "swiss"},
};

// Style names that documents hold but the 3.2 XRC loader does not know.
const char* const kXrcUnknownStyles[] = {"wxSP_NOSASH", "wxLB_OWNERDRAW"};

// The Python module of the item's kind when the toolkit keeps it outside
// "wx" (its kind row says so), else null.
const char* PythonModuleOf(const WindowItem& item)
{
    // An item without a kind row is treated like one whose class lives in "wx".
    const ItemKindRow* kind = FindItemKind(item);
    return kind ? kind->pythonModule : nullptr;
}

}  // namespace

// ---- Small helpers ------------------------------------------------------------------

wxString XrcStyleNames(const wxString& style)
{
    // A quick substring test decides whether the text needs any work. It may also hit a longer
    // name that merely contains an omitted one, which is harmless because the loop below compares
    // whole names.
    bool any = false;
    for (const char* name : kXrcUnknownStyles)
        any = any || style.Contains(name);
    if (!any)
        return style;
    // Rebuilds the list without the omitted names: "wxSP_3D|wxSP_NOSASH" becomes "wxSP_3D". When
    // every name is dropped the result is empty, and the caller then writes no style element.
    wxString kept;
    // The '\0' turns off wxSplit's escape character, so a backslash in the text stays an ordinary
    // character.
    for (const wxString& piece : wxSplit(style, '|', '\0')) {
        // The trimmed copy serves only the comparison; the piece is kept with its own blanks.
        wxString name = piece;
        name.Trim(true).Trim(false);
        bool unknown = false;
        for (const char* omitted : kXrcUnknownStyles)
            unknown = unknown || name == omitted;
        if (unknown)
            continue;
        // The bar goes in only once something has been kept, so dropping the first name leaves no
        // leading "|".
        if (!kept.empty())
            kept << "|";
        kept << piece;
    }
    return kept;
}

bool IsKnownFontFamily(const wxString& name)
{
    for (const XrcFamily& family : kXrcFamilies)
        if (name == family.name)
            return true;
    // These two are valid family names without an XRC tag, so they are accepted here but are not
    // in the table.
    return name == "wxDEFAULT" || name == "wxDECORATIVE";
}

// Fills rgb only when the name is found. On false the array is left untouched, and
// WriteXrcAttributes relies on that to keep its preset black.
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

// The order of choice is the user's custom class, then a Python class kept in a module of its own,
// then the name listed for the language. A custom class that is switched on but has an empty name
// falls through to the other two. Create follows the same order, so change both together.
wxString WindowCode::ClassName(const ClassNames& names) const
{
    const WindowSettings& s = m_item.Settings();
    if (s.customClass && !s.customClassName.empty())
        return s.customClassName;
    const std::string python = PythonClassInModule(names);
    return AsciiText((python.empty() ? names.For(Language()) : python).c_str());
}

// Gives "module.Class" or an empty string, which tells the caller to use the listed name. It is
// empty for the other languages, when the names carry an explicit Python entry, and when the
// item's kind has no module.
std::string WindowCode::PythonClassInModule(const ClassNames& names) const
{
    std::string name;
    if (Language() != CodeLanguage::Python || names.python)
        return name;
    if (const char* module = PythonModuleOf(m_item)) {
        name = module;
        name += '.';
        name += names.In(CodeLanguage::Python).name;
    }
    return name;
}

wxString WindowCode::Literal(const wxString& text, bool separator) const
{
    return m_ctx.Literal(&m_item, text, separator);
}

// Starts the creation line and must come before Id, Text, Arg, Position, Size and Style, which all
// write into m_line. A custom or module class is stored whole in the name field, with the first
// field left empty, so nothing is put before it.
WindowCode& WindowCode::Create(const ClassNames& names)
{
    const WindowSettings& s = m_item.Settings();
    if (s.customClass && !s.customClassName.empty()) {
        // The class name is converted to Latin-9 bytes, the form in which the code line and
        // WriteStyle take it.
        m_customClass = ToLatin9(s.customClassName);
        m_className = {{}, m_customClass};
    } else if (!(m_customClass = PythonClassInModule(names)).empty()) {
        m_className = {{}, m_customClass};
    } else {
        m_className = names.In(Language());
    }
    m_line.emplace(m_ctx, &m_item, m_number, m_className);
    return *this;
}

// Next() opens the next argument and returns the stream, so the identifier is written in place
// instead of being built as a string first.
WindowCode& WindowCode::Id()
{
    WriteIdentifier(m_line->Next(), Language(), m_item.GetIdName(), "Window.");
    return *this;
}

WindowCode& WindowCode::Text(const wxString& text)
{
    m_line->Text(text);
    return *this;
}

WindowCode& WindowCode::Arg(std::string_view code)
{
    m_line->Arg(code);
    return *this;
}

WindowCode& WindowCode::Arg(const std::string& code)
{
    m_line->Arg(code);
    return *this;
}

WindowCode& WindowCode::Arg(const wxString& code)
{
    m_line->Arg(code);
    return *this;
}

// The item's stored x and y are not written: the generated code gets the language's default
// position whatever they hold.
WindowCode& WindowCode::Position()
{
    return Arg(m_ctx.Tokens().defaultPosition);
}

WindowCode& WindowCode::Size()
{
    m_item.WriteSize(m_line->Next(), Language());
    return *this;
}

WindowCode& WindowCode::Style()
{
    // Only C# names the class in the style, and it writes no prefix.
    m_item.WriteStyle(m_line->Next(), Language(), m_className.name);
    return *this;
}

// Dropping the line ends the argument stage. Another creation line needs a new Create, while Call
// and BeginCall work without a line because they start statements of their own.
void WindowCode::End()
{
    m_line->End();
    m_line.reset();
}

void WindowCode::Call(const wxString& member)
{
    WriteCall(m_ctx, m_number, member);
}

void WindowCode::Call(const char* member)
{
    WriteCall(m_ctx, m_number, member);
}

// For a statement whose text is written piece by piece into the returned stream. EndCall must
// follow to finish it; Call does both steps for ready text.
CodeStream& WindowCode::BeginCall()
{
    return StartStatement(m_ctx, m_number);
}

void WindowCode::EndCall()
{
    EndStatement(m_ctx);
}

// ---- XRC object ------------------------------------------------------------------------

template <class Class>
void XrcObject::Begin(const Class& xrcClass)
{
    // Without a name the start tag keeps a blank before its end.
    const wxString& name = m_item.GetIdName();
    const WindowSettings& s = m_item.Settings();
    // A lasting empty string lets the reference below bind to either choice without copying the
    // class name.
    static const wxString kNone;
    const wxString& subclass = s.customClass ? s.customClassName : kNone;
    m_writer.Begin(xrcClass, {{"subclass", subclass}, {"name", name}}, name.empty());
}

XrcObject::XrcObject(const WindowItem& item, CodeContext& ctx, const char* xrcClass)
    : m_item(item), m_ctx(ctx), m_writer(ctx.out, ctx.indent)
{
    Begin(xrcClass);
}

XrcObject::XrcObject(const WindowItem& item, CodeContext& ctx, const wxString& xrcClass)
    : m_item(item), m_ctx(ctx), m_writer(ctx.out, ctx.indent)
{
    Begin(xrcClass);
}

// Writes to the same stream as m_writer but past it, so the indent of the child elements has to be
// passed along.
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

XrcObject& XrcObject::Text(std::string_view tag, const wxString& text)
{
    m_writer.Text(tag, text);
    return *this;
}

XrcObject& XrcObject::Verbatim(std::string_view tag, const wxString& text)
{
    m_writer.Verbatim(tag, text);
    return *this;
}

XrcObject& XrcObject::Value(std::string_view tag, const wxString& value)
{
    m_writer.Value(tag, value);
    return *this;
}

XrcObject& XrcObject::Value(std::string_view tag, const char* value)
{
    m_writer.Value(tag, value);
    return *this;
}

XrcObject& XrcObject::Value(std::string_view tag, long value)
{
    m_writer.Value(tag, value);
    return *this;
}

// Returns true so that a kind's WriteXrcObject can end its chain of calls with it.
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

// The text form of WriteStyle. The XRC writer also uses it, with the C++ spelling, when set flags
// and extra style text have to be joined.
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

void WindowItem::WriteStyle(CodeStream& out, CodeLanguage language, std::string_view className) const
{
    // Only C# qualifies style names with the class; the prefix stays empty for the others.
    std::string prefix;
    if (language == CodeLanguage::CSharp) {
        prefix.assign(className.data(), className.size());
        prefix += '.';
    }
    // A Python class from a module of its own has its style names looked up with that module; the
    // rest use "wx".
    const char* module = language == CodeLanguage::Python ? PythonModuleOf(*this) : nullptr;
    WriteFlagText(out, *m_styleTable, m_style, language, prefix, module ? module : "wx");
    const wxString& extra = Settings().extraStyle;
    if (!extra.empty())
        out << '|' << ExtraStyleText(language, extra, FromLatin9(prefix));
}

// The default-size token is written only when both sides are default. With one default side the
// pair is written and GetPreviewSize supplies -1 for it: width 80 with a default height gives
// 80,-1.
void WindowItem::WriteSize(CodeStream& out, CodeLanguage language) const
{
    const LanguageTokens& t = Tokens(language);
    if (m_defaultWidth && m_defaultHeight) {
        out << t.defaultSize;
        return;
    }
    wxSize size = GetPreviewSize();
    out << t.sizeOpen << size.x << ',' << size.y << t.sizeClose;
}

// Must give the same text as WriteSize; a change to one belongs in the other.
wxString WindowItem::SizeText(CodeLanguage language) const
{
    const LanguageTokens& t = Tokens(language);
    if (m_defaultWidth && m_defaultHeight)
        return AsciiText(t.defaultSize.data(), t.defaultSize.size());
    wxSize size = GetPreviewSize();
    wxString text = AsciiText(t.sizeOpen.data(), t.sizeOpen.size());
    text << NumberText(size.x) << wxS(',') << NumberText(size.y) << AsciiText(t.sizeClose.data(), t.sizeClose.size());
    return text;
}

// Each setting gives a statement only when it is set or non-empty, so a control with default
// settings writes nothing here. The hidden flag has no statement, and the extra style text is
// already part of the creation line.
bool WindowItem::WriteAttributes(CodeContext& ctx, int number) const
{
    const WindowSettings& s = Settings();
    const CodeLanguage language = ctx.language;
    // Only Python respells toolkit names; the other forms carry what they need in the template,
    // such as the "*" of C++ or the "Wx::" of Perl.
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
        // An empty result means there is no font call to write, so no statement is started.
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

// Leaving the element out is how a fully default size is expressed. A single default side is
// written as -1, for example "<size>80,-1</size>".
bool WindowItem::WriteXrcSize(CodeStream& out, int indent) const
{
    if (m_defaultWidth && m_defaultHeight)
        return true;
    wxSize size = GetPreviewSize();
    out.Blanks(indent) << "<size>" << size.x << ',' << size.y << "</size>\n";
    return true;
}

bool WindowItem::WriteXrcAttributes(CodeStream& out, int indent, bool withStyle) const
{
    const WindowSettings& s = Settings();
    if (withStyle) {
        // XRC knows only names; without set flags the extra style text
        // alone is the style. Bits that no name of the kind's table covers
        // write nothing: the loader refuses a "0" flag.
        const bool flags = m_styleTable->VisitSet(m_style, [](const FlagTableEntry&) {}) > 0;
        if (flags && s.extraStyle.empty()) {
            // The common case, written from the table's names without
            // building a text.
            auto known = [](const FlagTableEntry& e) {
                for (const char* unknown : kXrcUnknownStyles)
                    if (e.bytes == unknown)
                        return false;
                return true;
            };
            // A first pass finds out whether any name survives the filter. Without it, a style
            // made only of omitted names would leave an empty style element.
            bool any = false;
            m_styleTable->VisitSet(m_style, [&](const FlagTableEntry& e) { any = any || known(e); });
            if (any) {
                out.Blanks(indent) << "<style>";
                // Becomes "|" only after a name has been written, so skipped names leave no stray
                // bars at the start or in between.
                const char* separator = "";
                m_styleTable->VisitSet(m_style, [&](const FlagTableEntry& e) {
                    if (!known(e))
                        return;
                    out << separator;
                    separator = "|";
                    WriteXrcEntryText(out, e.name);
                });
                out << "</style>\n";
            }
        } else if (flags || !s.extraStyle.empty()) {
            // Reached when there is extra text, with or without flags. With flags, StyleText joins
            // the names and the extra text; without them the extra text stands alone. The filter
            // runs on the joined text, so omitted names typed by the user are dropped too.
            wxString style;
            if (flags)
                style = StyleText(CodeLanguage::Cpp);
            else if (!s.extraStyle.empty())
                style = s.extraStyle;
            style = XrcStyleNames(style);
            if (!style.empty()) {
                out.Blanks(indent) << "<style>";
                WriteXrcEntryText(out, style);
                out << "</style>\n";
            }
        }
    }
    if (!s.tooltip.empty()) {
        out.Blanks(indent) << "<tooltip>";
        WriteXrcText(out, s.tooltip);
        out << "</tooltip>\n";
    }
    if (s.disabled)
        out.Blanks(indent) << "<enabled>0</enabled>\n";
    if (s.hidden)
        out.Blanks(indent) << "<hidden>1</hidden>\n";
    if (s.customFont) {
        out.Blanks(indent) << "<font>\n";
        out.Blanks(indent) << "    <size>" << s.fontSize << "</size>\n";
        // fontStyle holds slant and weight in one name, but XRC has an element for each: bold
        // becomes a weight, italic a style, and wxNORMAL writes neither.
        if (s.fontStyle == "wxBOLD")
            out.Blanks(indent) << "    <weight>bold</weight>\n";
        if (s.fontStyle == "wxITALIC")
            out.Blanks(indent) << "    <style>italic</style>\n";
        for (const XrcFamily& family : kXrcFamilies)
            if (s.fontFamily == family.name)
                out.Blanks(indent) << "    <family>" << family.xrc << "</family>\n";
        out.Blanks(indent) << "</font>\n";
    }
    // Holds a reference to the name, not a copy, so it must not outlive the settings it was made
    // from.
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
        // The result can be ignored because a failed lookup leaves the preset black in place.
        StockColourRgb(colour.name, rgb);
        // Room for "#", six hex digits and the closing null. wxLIGHT_GREY, with 192 in each part,
        // gives "#C0C0C0".
        char hex[8];
        std::snprintf(hex, sizeof hex, "#%02X%02X%02X", rgb[0], rgb[1], rgb[2]);
        out.Blanks(indent) << '<' << colour.tag << '>' << hex << "</" << colour.tag << ">\n";
    }
    return true;
}

// ---- WindowItem: the writer -----------------------------------------------------------

bool WindowItem::Write(CodeContext& ctx)
{
    switch (ctx.part) {
    case CodePart::Code: {
        // The counter's value at this moment becomes the item number that the creation line and
        // all later calls share.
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
    // Reached only for a part that no case above handles.
    return false;
}

namespace {

// Names every Perl file imports already (the Perl file writer's fixed lines).
const char* const kPerlStockImports[] = {"wxID_OK",  "wxID_SAVE", "wxID_SAVEAS", "wxID_CANCEL", "wxID_YES",
                                         "wxID_EXIT", "wxID_ABOUT", "wxID_HELP"};

// Keeps the list free of duplicates, comparing with case, and leaves the names in the order they
// were first added.
void AddName(wxArrayString& names, const wxString& name)
{
    if (names.Index(name, true) == wxNOT_FOUND)
        names.Add(name);
}

}  // namespace

void WindowItem::CollectStyleNames(wxArrayString& names)
{
    // Visits only the names set in the style value, so unset flags are not imported.
    m_styleTable->VisitSet(m_style, [&names](const FlagTableEntry& e) { AddName(names, e.name); });
    // Generated Perl runs under "use strict": every toolkit name it spells
    // bare must be imported, also those of the extra style text and a stock
    // identifier. (Read through the const settings: asking the others would
    // give every control settings of its own.)
    auto stockLike = [](const wxString& name) { return name.length() >= 2 && name[0] == 'w' && name[1] == 'x'; };
    const wxString& extraStyle = static_cast<const WindowItem&>(*this).Settings().extraStyle;
    if (!extraStyle.empty()) {
        wxArrayString extra = wxSplit(extraStyle, '|', '\0');
        // Each piece is a copy, so trimming it leaves the split list alone.
        for (wxString piece : extra) {
            piece.Trim(true).Trim(false);
            // Takes only pieces that are a single "wx" identifier. From "wxTAB_TRAVERSAL | myFlag
            // | 4" just the first is added; a number or a name of the user's own is not a toolkit
            // import.
            if (stockLike(piece) && IsPlainIdentifier(piece))
                AddName(names, piece);
        }
    }
    // A stock identifier wxPerl lacks is written as its value; a "wx" name
    // that is no stock identifier is the user's own variable.
    const StockIdentifier* stock = FindStockIdentifier(m_idName);
    // The lookup gives null for an identifier name that is not a stock one, including the user's
    // own names, and then nothing is imported for it.
    if (stock && stock->InPerl()) {
        // Names in the fixed import lines are left out here, so the file does not import them a
        // second time.
        bool imported = false;
        for (const char* importedName : kPerlStockImports)
            imported = imported || m_idName == importedName;
        if (!imported)
            AddName(names, m_idName);
    }
    CollectSizerFlagNames(names);
}
