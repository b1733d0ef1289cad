#include "items/WindowWriters.h"

#include "items/WindowItem.h"
#include "model/FlagTable.h"
#include "model/OutputSettings.h"
#include "model/StringLiterals.h"

#include <wx/txtstrm.h>

#include <string>
#include <unordered_set>

namespace {

// ---- Language tokens ----------------------------------------------------------

struct LanguageTokens
{
    const char* indent;           // in front of every statement
    const char* variable;         // the control's variable, before its number
    const char* member;           // between the variable and a member
    const char* statementEnd;
    const char* parent;           // the first argument of a creation line
    const char* create;           // the creation line up to its arguments; %V variable, %C class
    const char* defaultPosition;
    const char* defaultSize;
    const char* sizeOpen;         // a size of two numbers: open, W, ",", H, close
    const char* sizeClose;
};

const LanguageTokens kTokens[] = {
    // C++
    {"    ", "item", "->", ";\n", "parent", "%C *%V = new %C( ",
     "wxDefaultPosition", "wxDefaultSize", "wxSize(", ")"},
    // Python
    {"    ", "item", ".", "\n", "parent", "%V = %C( ",
     "wx.DefaultPosition", "wx.DefaultSize", "[", "]"},
    // C#
    {"        ", "item", ".", ";\n", "parent", "%C %V = new %C( ",
     "Window.wxDefaultPosition", "Window.wxDefaultSize", "new Size(", ")"},
    // Perl
    {"    ", "$item", "->", ";\n", "$_[0]", "my( %V ) = %C->new( ",
     "wxDefaultPosition", "wxDefaultSize", "[", "]"},
};

const LanguageTokens& Tokens(CodeLanguage language)
{
    return kTokens[static_cast<int>(language)];
}

wxString Variable(CodeLanguage language, int number)
{
    return wxString::Format("%s%d", Tokens(language).variable, number);
}

// The start of a statement on "item" N: "    item3->" in C++.
wxString StatementStart(CodeLanguage language, int number)
{
    const LanguageTokens& t = Tokens(language);
    return t.indent + Variable(language, number) + t.member;
}

// ---- Statements of the Advanced settings --------------------------------------------
// Each takes the names in its language's spelling; Perl has no font statement.

const LanguageTexts kSetForeground = {"SetForegroundColour( *%s )", "SetForegroundColour( %s )",
                                      "ForegroundColour = Colour.%s", "SetForegroundColour( Wx::%s )"};
const LanguageTexts kSetBackground = {"SetBackgroundColour( *%s )", "SetBackgroundColour( %s )",
                                      "BackgroundColour = Colour.%s", "SetBackgroundColour( Wx::%s )"};
const LanguageTexts kSetFont = {"SetFont( wxFont( %d, %s, %s, %s ) )", "SetFont( wx.Font( %d, %s, %s, %s ) )",
                                "Font = new wx.Font( %d, wx.FontFamily.%s, wx.FontStyle.%s, wx.FontWeight.%s )",
                                nullptr};
const LanguageTexts kSetToolTip = {"SetToolTip( %s )", "SetToolTip( wx.ToolTip(%s) )", "ToolTip =%s",
                                   "SetToolTip( %s )"};
const LanguageTexts kSetName = {"SetName( %s )", "SetName( %s )", "Name = %s", "SetName( %s )"};
const LanguageTexts kDisable = {"Enable( false )", "Enable(False)", "Enabled = false", "Enable( 0 )"};

const LanguageTexts kIdConstant = {"const int {name} = {value};\n", "{name} = {value}\n",
                                   "    public const int {name} = {value};\n",
                                   "use vars qw(${name}); ${name} = {value};\n"};

// Python spells toolkit names as members of the wx module: wxRED is wx.RED.
wxString PythonName(const wxString& name)
{
    wxString text = name;
    text.Replace("wx", "wx.");
    return text;
}

// A window name names the window for lookups; it is never translated.
const ResourceItem* UntranslatedText()
{
    static ResourceItem item(nullptr);
    item.SetNoTranslate(true);
    return &item;
}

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

// A text the XRC loader reads with its own escapes (labels, tooltips).
wxString XrcText(const wxString& text)
{
    return WriteXrcText(nullptr, text, true);
}

// A value the loader takes as it stands (styles, names): XML escapes only.
wxString XrcVerbatim(const wxString& text)
{
    return WriteXrcEntryText(nullptr, text);
}

bool IsIdentifier(const wxString& text)
{
    if (text.empty() || !(wxIsalpha(text[0]) || text[0] == '_'))
        return false;
    for (wxUniChar c : text)
        if (!(wxIsalnum(c) || c == '_'))
            return false;
    return true;
}

}  // namespace

// ---- Small helpers ------------------------------------------------------------------

const char* LanguageTexts::For(CodeLanguage language) const
{
    switch (language) {
    case CodeLanguage::Cpp: return cpp;
    case CodeLanguage::Python: return python;
    case CodeLanguage::CSharp: return csharp;
    case CodeLanguage::Perl: return perl;
    }
    return cpp;
}

ClassNames::ClassNames(const char* cppName) : cpp(cppName)
{
    wxString bare = cpp.StartsWith("wx") ? cpp.Mid(2) : cpp;
    python = "wx." + bare;
    csharp = bare;
    perl = "Wx::" + bare;
}

ClassNames::ClassNames(const wxString& cpp_, const wxString& python_, const wxString& csharp_,
                       const wxString& perl_)
    : cpp(cpp_), python(python_), csharp(csharp_), perl(perl_)
{
}

wxString ClassNames::For(CodeLanguage language) const
{
    switch (language) {
    case CodeLanguage::Cpp: return cpp;
    case CodeLanguage::Python: return python;
    case CodeLanguage::CSharp: return csharp;
    case CodeLanguage::Perl: return perl;
    }
    return cpp;
}

wxString LanguageStringLiteral(CodeLanguage language, const ResourceItem* item, const wxString& text,
                               bool separator)
{
    switch (language) {
    case CodeLanguage::Cpp: return CppStringLiteral(item, text, separator);
    case CodeLanguage::Python: return PythonStringLiteral(item, text, separator);
    case CodeLanguage::CSharp: return CSharpStringLiteral(item, text, separator);
    case CodeLanguage::Perl: return PerlStringLiteral(item, text, separator);
    }
    return wxString();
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

wxString XrcAttributeText(const wxString& text)
{
    wxString escaped = XrcVerbatim(text);
    escaped.Replace("\"", "&quot;");
    return escaped;
}

wxString Blanks(int count)
{
    return wxString(' ', count > 0 ? static_cast<size_t>(count) : 0);
}

// ---- Creation code ------------------------------------------------------------------

WindowCode::WindowCode(const WindowItem& item, CodeLanguage language, wxTextOutputStream& out, int number)
    : m_item(item), m_language(language), m_out(out), m_number(number)
{
}

wxString WindowCode::ClassName(const ClassNames& names) const
{
    wxString custom = m_item.Settings().UsedCustomClass();
    return custom.empty() ? names.For(m_language) : custom;
}

WindowCode& WindowCode::Create(const ClassNames& names)
{
    m_className = ClassName(names);
    m_args.clear();
    return Arg(Tokens(m_language).parent);
}

WindowCode& WindowCode::Id()
{
    return Arg(m_item.IdText(m_language));
}

WindowCode& WindowCode::Text(const wxString& text)
{
    m_args.push_back({text, true});
    return *this;
}

WindowCode& WindowCode::Arg(const wxString& code)
{
    m_args.push_back({code, false});
    return *this;
}

WindowCode& WindowCode::Position()
{
    return Arg(Tokens(m_language).defaultPosition);
}

WindowCode& WindowCode::Size()
{
    return Arg(m_item.SizeText(m_language));
}

WindowCode& WindowCode::Style()
{
    return Arg(m_item.StyleText(m_language, m_className));
}

void WindowCode::End()
{
    const LanguageTokens& t = Tokens(m_language);
    // Our own tokens first, the class (which may be the user's) last.
    wxString line = t.create;
    line.Replace("%V", Variable(m_language, m_number));
    line.Replace("%C", m_className);
    line.Prepend(t.indent);
    for (size_t i = 0; i < m_args.size(); ++i) {
        bool more = i + 1 < m_args.size();
        // A literal writes its own separator: multi-line literals need a
        // different one.
        if (m_args[i].literal)
            line << LanguageStringLiteral(m_language, &m_item, m_args[i].text, more);
        else
            line << m_args[i].text << (more ? ", " : "");
    }
    line << " )" << t.statementEnd;
    m_out << line;
    m_args.clear();
}

void WindowCode::Call(const wxString& member)
{
    m_out << StatementStart(m_language, m_number) << member << Tokens(m_language).statementEnd;
}

// ---- XRC object ------------------------------------------------------------------------

XrcObject::XrcObject(const WindowItem& item, wxTextOutputStream& out, int indent, const wxString& xrcClass)
    : m_item(item), m_out(out), m_indent(indent)
{
    m_out << Blanks(indent) << "<object class=\"" << xrcClass << "\" ";
    wxString custom = item.Settings().UsedCustomClass();
    if (!custom.empty())
        m_out << "subclass=\"" << XrcAttributeText(custom) << "\" ";
    item.WriteXrcName(m_out);
}

XrcObject& XrcObject::Size()
{
    m_item.WriteXrcSize(m_out, InnerIndent());
    return *this;
}

XrcObject& XrcObject::Common(bool withStyle)
{
    m_item.WriteXrcAttributes(m_out, InnerIndent(), withStyle);
    return *this;
}

XrcObject& XrcObject::Text(const wxString& tag, const wxString& text)
{
    return Value(tag, XrcText(text));
}

XrcObject& XrcObject::Verbatim(const wxString& tag, const wxString& text)
{
    return Value(tag, XrcVerbatim(text));
}

XrcObject& XrcObject::Value(const wxString& tag, const wxString& value)
{
    m_out << Blanks(InnerIndent()) << "<" << tag << ">" << value << "</" << tag << ">\n";
    return *this;
}

XrcObject& XrcObject::Value(const wxString& tag, long value)
{
    return Value(tag, wxString::Format("%ld", value));
}

bool XrcObject::End()
{
    m_out << Blanks(m_indent) << "</object>\n";
    return true;
}

// ---- Identifier constants ------------------------------------------------------------

namespace {

// Names declared with an explicit value carry this mark in the list, so that
// they are declared once but take no number from the automatic sequence.
const wxString kExplicitMark = "=";

}  // namespace

namespace {

// The writers share one plain list of declared names per file. Searching it
// for every identifier made large documents quadratic, so an index follows
// the list: names are only ever appended while a file is written, and a
// different or shorter list (the next file) makes it start over.
struct DeclaredIndex
{
    const wxArrayString* list = nullptr;
    size_t indexed = 0;
    wxString last;
    std::unordered_set<std::wstring> names;
    int automatic = 0;
};

DeclaredIndex& IndexOf(const wxArrayString& declared)
{
    static DeclaredIndex index;
    const bool stale = index.list != &declared || declared.size() < index.indexed ||
                       (index.indexed > 0 && declared[index.indexed - 1] != index.last);
    if (stale) {
        index = DeclaredIndex();
        index.list = &declared;
    }
    for (; index.indexed < declared.size(); ++index.indexed) {
        const wxString& entry = declared[index.indexed];
        index.names.insert(entry.ToStdWstring());
        if (!entry.StartsWith(kExplicitMark))
            ++index.automatic;
    }
    if (index.indexed > 0)
        index.last = declared[index.indexed - 1];
    return index;
}

}  // namespace

void ResetDeclaredIdentifiers()
{
    static const wxArrayString none;
    IndexOf(none);
}

bool IsIdentifierDeclared(const wxArrayString& declared, const wxString& name)
{
    const DeclaredIndex& index = IndexOf(declared);
    return index.names.count(name.ToStdWstring()) > 0 ||
           index.names.count((kExplicitMark + name).ToStdWstring()) > 0;
}

int NextAutomaticIdentifier(const wxArrayString& declared)
{
    return FirstAutomaticId + IndexOf(declared).automatic;
}

bool DeclareIdentifier(wxArrayString& declared, const wxString& name, int idValue, int& value)
{
    if (name.empty() || name.StartsWith("wx"))
        return false;
    if (IsIdentifierDeclared(declared, name))
        return false;
    if (idValue != -1) {
        declared.Add(kExplicitMark + name);
        value = idValue;
        return true;
    }
    value = NextAutomaticIdentifier(declared);
    declared.Add(name);
    return true;
}

wxString IdentifierConstantLine(CodeLanguage language, const wxString& name, int value)
{
    wxString line = kIdConstant.For(language);
    line.Replace("{value}", wxString::Format("%d", value));
    line.Replace("{name}", name);
    return line;
}

// ---- WindowItem: pieces of the generated code ------------------------------------------

wxString WindowItem::IdText(CodeLanguage language) const
{
    if (m_idName.empty())
        return "-1";
    bool stock = m_idName.StartsWith("wx");
    switch (language) {
    case CodeLanguage::Cpp: return m_idName;
    case CodeLanguage::Python: return stock ? "wx." + m_idName.Mid(2) : m_idName;
    case CodeLanguage::CSharp: return stock ? "Window." + m_idName : m_idName;
    case CodeLanguage::Perl: return stock ? m_idName : "$main::" + m_idName;
    }
    return m_idName;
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
    if (!m_settings.extraStyle.empty())
        text << "|" << m_settings.extraStyle;
    return text;
}

wxString WindowItem::SizeText(CodeLanguage language) const
{
    const LanguageTokens& t = Tokens(language);
    if (m_defaultWidth && m_defaultHeight)
        return t.defaultSize;
    wxSize size = GetPreviewSize();
    return wxString::Format("%s%d,%d%s", t.sizeOpen, size.x, size.y, t.sizeClose);
}

bool WindowItem::WriteAttributes(CodeLanguage language, wxTextOutputStream& out, int number) const
{
    const WindowSettings& s = m_settings;
    bool python = language == CodeLanguage::Python;
    auto name = [python](const wxString& text) { return python ? PythonName(text) : text; };
    auto statement = [&](const wxString& member) {
        out << StatementStart(language, number) << member << Tokens(language).statementEnd;
    };

    if (s.foregroundSet)
        statement(wxString::Format(kSetForeground.For(language), name(s.foreground)));
    if (s.backgroundSet)
        statement(wxString::Format(kSetBackground.For(language), name(s.background)));
    if (s.customFont && kSetFont.For(language)) {
        // Slant and weight come from one name; any other name is normal.
        wxString slant = s.fontStyle == "wxITALIC" ? "wxITALIC" : "wxNORMAL";
        wxString weight = s.fontStyle == "wxBOLD" ? "wxBOLD" : "wxNORMAL";
        statement(wxString::Format(kSetFont.For(language), s.fontSize, name(s.fontFamily), name(slant),
                                   name(weight)));
    }
    if (!s.tooltip.empty())
        statement(wxString::Format(kSetToolTip.For(language),
                                   LanguageStringLiteral(language, this, s.tooltip, false)));
    if (!s.windowName.empty())
        statement(wxString::Format(kSetName.For(language),
                                   LanguageStringLiteral(language, UntranslatedText(), s.windowName, false)));
    if (s.disabled)
        statement(kDisable.For(language));
    return true;
}

bool WindowItem::WriteCppId(wxTextOutputStream& out) const { out << IdText(CodeLanguage::Cpp); return true; }
bool WindowItem::WritePythonId(wxTextOutputStream& out) const { out << IdText(CodeLanguage::Python); return true; }
bool WindowItem::WriteCSharpId(wxTextOutputStream& out) const { out << IdText(CodeLanguage::CSharp); return true; }
bool WindowItem::WritePerlId(wxTextOutputStream& out) const { out << IdText(CodeLanguage::Perl); return true; }

bool WindowItem::WriteCppStyle(wxTextOutputStream& out) const { out << StyleText(CodeLanguage::Cpp); return true; }
bool WindowItem::WritePythonStyle(wxTextOutputStream& out) const
{
    out << StyleText(CodeLanguage::Python);
    return true;
}
bool WindowItem::WriteCSharpStyle(wxTextOutputStream& out, const wxString& className) const
{
    out << StyleText(CodeLanguage::CSharp, className);
    return true;
}
bool WindowItem::WritePerlStyle(wxTextOutputStream& out) const { out << StyleText(CodeLanguage::Perl); return true; }

bool WindowItem::WriteCppSize(wxTextOutputStream& out) const { out << SizeText(CodeLanguage::Cpp); return true; }
bool WindowItem::WritePythonSize(wxTextOutputStream& out) const { out << SizeText(CodeLanguage::Python); return true; }
bool WindowItem::WriteCSharpSize(wxTextOutputStream& out) const { out << SizeText(CodeLanguage::CSharp); return true; }
bool WindowItem::WritePerlSize(wxTextOutputStream& out) const { out << SizeText(CodeLanguage::Perl); return true; }

bool WindowItem::WriteCppAttributes(wxTextOutputStream& out, int number) const
{
    return WriteAttributes(CodeLanguage::Cpp, out, number);
}
bool WindowItem::WritePythonAttributes(wxTextOutputStream& out, int number) const
{
    return WriteAttributes(CodeLanguage::Python, out, number);
}
bool WindowItem::WriteCSharpAttributes(wxTextOutputStream& out, int number) const
{
    return WriteAttributes(CodeLanguage::CSharp, out, number);
}
bool WindowItem::WritePerlAttributes(wxTextOutputStream& out, int number) const
{
    return WriteAttributes(CodeLanguage::Perl, out, number);
}

bool WindowItem::WriteXrcName(wxTextOutputStream& out) const
{
    // Closes the start tag either way, so the object stays well formed
    // without a name.
    if (!m_idName.empty())
        out << "name=\"" << XrcAttributeText(m_idName) << "\"";
    out << ">\n";
    return true;
}

bool WindowItem::WriteXrcSize(wxTextOutputStream& out, int indent) const
{
    if (m_defaultWidth && m_defaultHeight)
        return true;
    wxSize size = GetPreviewSize();
    out << Blanks(indent) << wxString::Format("<size>%d,%d</size>\n", size.x, size.y);
    return true;
}

bool WindowItem::WriteXrcAttributes(wxTextOutputStream& out, int indent, bool withStyle) const
{
    const WindowSettings& s = m_settings;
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
        if (!style.empty())
            out << at << "<style>" << XrcVerbatim(style) << "</style>\n";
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

// ---- WindowItem: the virtual writers ------------------------------------------------

bool WindowItem::WriteCpp(wxTextOutputStream& out, int& counter)
{
    WindowCode code(*this, CodeLanguage::Cpp, out, counter);
    return WriteCode(code);
}

bool WindowItem::WritePython(wxTextOutputStream& out, int& counter, wxArrayString& declared)
{
    WindowCode code(*this, CodeLanguage::Python, out, counter);
    return WriteCode(code);
}

bool WindowItem::WriteCSharp(wxTextOutputStream& out, int& counter, wxArrayString& declared)
{
    WindowCode code(*this, CodeLanguage::CSharp, out, counter);
    return WriteCode(code);
}

bool WindowItem::WritePerl(wxTextOutputStream& out, int& counter, wxArrayString& declared)
{
    WindowCode code(*this, CodeLanguage::Perl, out, counter);
    return WriteCode(code);
}

bool WindowItem::WriteIdConstant(CodeLanguage language, wxTextOutputStream& out, wxArrayString& declared)
{
    int value = 0;
    if (DeclareIdentifier(declared, m_idName, m_idValue, value))
        out << IdentifierConstantLine(language, m_idName, value);
    return true;
}

bool WindowItem::WriteCppHeaderDecls(wxTextOutputStream& out, wxArrayString& declared)
{
    return WriteIdConstant(CodeLanguage::Cpp, out, declared);
}

bool WindowItem::WritePythonIds(wxTextOutputStream& out, wxArrayString& declared)
{
    return WriteIdConstant(CodeLanguage::Python, out, declared);
}

bool WindowItem::WriteCSharpIds(wxTextOutputStream& out, wxArrayString& declared)
{
    return WriteIdConstant(CodeLanguage::CSharp, out, declared);
}

bool WindowItem::WritePerlIds(wxTextOutputStream& out, wxArrayString& declared)
{
    return WriteIdConstant(CodeLanguage::Perl, out, declared);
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
    wxArrayString extra = wxSplit(m_settings.extraStyle, '|', '\0');
    for (wxString piece : extra) {
        piece.Trim(true).Trim(false);
        if (piece.StartsWith("wx") && IsIdentifier(piece))
            AddName(names, piece);
    }
    if (m_idName.StartsWith("wx") && IsIdentifier(m_idName)) {
        bool imported = false;
        for (const char* stock : kPerlStockImports)
            imported = imported || m_idName == stock;
        if (!imported)
            AddName(names, m_idName);
    }
}
