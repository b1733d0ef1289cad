/*
 * Puts statements and XRC elements into the output stream as the calls arrive, with no buffer in
 * between, so call order is output order. A CreationLine opens in its constructor, takes arguments
 * through Next(), which Arg() and Text() both use, and is closed by End(). StartStatement and
 * EndStatement bracket other statements in the same way. XrcObjectWriter remembers just a stream
 * and an indent, not whether an element is open, so the caller must pair Begin() with End().
 */
#include "codegen/Statements.h"

#include "codegen/CodeStream.h"
#include "model/FlagTable.h"

#include <algorithm>

CreationLine::CreationLine(CodeContext& ctx, const ResourceItem* literalOwner, int number, const ClassName& className,
                           bool withParent)
    : m_ctx(ctx), m_owner(literalOwner)
{
    const LanguageTokens& t = ctx.Tokens();
    CodeStream& out = ctx.out;
    out << t.indent;
    WriteCodeTemplate(out, t.create, [&](std::string_view field, CodeStream& o) {
        if (field == "var")
            WriteItemVariable(o, ctx.language, number);
        else if (field == "class")
            o << className;
        else
            return false;
        return true;
    });
    // Going through Arg() makes the parent count as the first argument, so whatever the caller
    // adds next gets a separator before it.
    if (withParent)
        Arg(t.parent);
}

CodeStream& CreationLine::Next()
{
    // The separator is written late, when another argument really follows, so the last one leaves
    // no trailing comma.
    if (!m_first)
        m_ctx.out << m_more;
    m_first = false;
    m_more = ", ";
    // Without this reset, a multi-line literal followed by a plain argument would still put its
    // own ending before the closing bracket.
    m_last = {};
    return m_ctx.out;
}

CreationLine& CreationLine::Text(const wxString& text)
{
    // A literal writes its own separator: multi-line literals need a
    // different one.
    const LiteralEnds ends = WriteStringLiteral(Next(), m_ctx.language, text, m_ctx.LiteralFor(m_owner));
    // Stored after Next(), which has just reset both to the defaults. For a text of two lines,
    // more is a comma and a line break and last is a blank, so End() then writes two blanks before
    // the bracket.
    m_more = ends.more;
    m_last = ends.last;
    return *this;
}

CreationLine& CreationLine::Arg(std::string_view code)
{
    Next() << code;
    return *this;
}

CreationLine& CreationLine::Arg(const wxString& code)
{
    Next() << code;
    return *this;
}

void CreationLine::End()
{
    m_ctx.out << m_last << " )" << m_ctx.Tokens().statementEnd;
    // m_more may keep its old value, because Next() skips it while m_first is set and then
    // overwrites it.
    m_first = true;
    m_last = {};
}

CodeStream& StartStatement(CodeContext& ctx, int number)
{
    const LanguageTokens& t = ctx.Tokens();
    ctx.out << t.indent << t.variable << number << t.member;
    return ctx.out;
}

void EndStatement(CodeContext& ctx)
{
    ctx.out << ctx.Tokens().statementEnd;
}

void WriteCall(CodeContext& ctx, int number, const wxString& member)
{
    StartStatement(ctx, number) << member;
    EndStatement(ctx);
}

void WriteCall(CodeContext& ctx, int number, const char* member)
{
    StartStatement(ctx, number) << member;
    EndStatement(ctx);
}

void WriteIdentifierConstantLine(CodeStream& out, CodeLanguage language, const wxString& name, int value)
{
    WriteCodeTemplate(out, Tokens(language).idConstant, [&](std::string_view field, CodeStream& o) {
        if (field == "name")
            o << name;
        else if (field == "value")
            o << value;
        else
            return false;
        return true;
    });
}

void WriteIdentifierConstant(CodeContext& ctx, const wxString& name, int idValue)
{
    int value = 0;
    // The line carries the value Declare() hands back, not idValue itself.
    if (ctx.declared.Declare(name, idValue, &value))
        WriteIdentifierConstantLine(ctx.out, ctx.language, name, value);
}

void WriteFlagText(CodeStream& out, const FlagTable& table, int value, CodeLanguage language,
                   std::string_view csharpPrefix, std::string_view pythonModule)
{
    const char* separator = "";
    const size_t count = table.VisitSet(value, [&](const FlagTableEntry& e) {
        out << separator;
        separator = "|";
        std::string_view name = e.bytes;
        // Drops the first two characters: with the default module, wxVERTICAL becomes wx.VERTICAL.
        // The min keeps substr from throwing on a name shorter than that.
        if (language == CodeLanguage::Python)
            out << pythonModule << '.' << name.substr(std::min<size_t>(2, name.size()));
        else if (language == CodeLanguage::CSharp)
            out << csharpPrefix << name;
        else
            out << name;
    });
    // Keeps the argument from being empty, which would break the generated call.
    if (count == 0)
        out << '0';
}

// ---- XRC -----------------------------------------------------------------------------

XrcObjectWriter::XrcObjectWriter(CodeStream& out, int indent) : m_out(out), m_indent(indent) {}

XrcObjectWriter& XrcObjectWriter::Begin(const char* xrcClass, std::initializer_list<XrcAttribute> attributes,
                                        bool spaceBeforeClose)
{
    m_out.Blanks(m_indent) << "<object class=\"" << xrcClass << '"';
    BeginRest(attributes, spaceBeforeClose);
    return *this;
}

XrcObjectWriter& XrcObjectWriter::Begin(const wxString& xrcClass, std::initializer_list<XrcAttribute> attributes,
                                        bool spaceBeforeClose)
{
    // The class goes out unescaped, unlike the attribute values, so it must hold no quote or
    // markup characters.
    m_out.Blanks(m_indent) << "<object class=\"" << xrcClass << '"';
    BeginRest(attributes, spaceBeforeClose);
    return *this;
}

void XrcObjectWriter::BeginRest(std::initializer_list<XrcAttribute> attributes, bool spaceBeforeClose)
{
    for (const XrcAttribute& attribute : attributes) {
        if (attribute.always || !attribute.value.empty()) {
            m_out << ' ' << attribute.name << "=\"";
            WriteXrcAttributeText(m_out, attribute.value);
            m_out << '"';
        }
    }
    m_out << (spaceBeforeClose ? " >\n" : ">\n");
}

void XrcObjectWriter::Open(std::string_view tag)
{
    m_out.Blanks(InnerIndent()) << '<' << tag << '>';
}

void XrcObjectWriter::Close(std::string_view tag)
{
    m_out << "</" << tag << ">\n";
}

XrcObjectWriter& XrcObjectWriter::Value(std::string_view tag, const wxString& value)
{
    Open(tag);
    // No escaping here: a value with an ampersand or a less-than sign would make the XML
    // malformed, so user text belongs in Text().
    m_out << value;
    Close(tag);
    return *this;
}

XrcObjectWriter& XrcObjectWriter::Value(std::string_view tag, const char* value)
{
    Open(tag);
    m_out << value;
    Close(tag);
    return *this;
}

XrcObjectWriter& XrcObjectWriter::Value(std::string_view tag, long value)
{
    Open(tag);
    m_out << value;
    Close(tag);
    return *this;
}

XrcObjectWriter& XrcObjectWriter::Text(std::string_view tag, const wxString& text)
{
    Open(tag);
    // Doubles underscores and backslashes besides the XML escapes: a_b is written as a__b, which
    // the loader turns back into a_b.
    WriteXrcText(m_out, text);
    Close(tag);
    return *this;
}

XrcObjectWriter& XrcObjectWriter::Verbatim(std::string_view tag, const wxString& text)
{
    Open(tag);
    // Here a_b stays a_b, since doubling would change a value that is read without the loader's
    // text escapes.
    WriteXrcEntryText(m_out, text);
    Close(tag);
    return *this;
}

CodeStream& XrcObjectWriter::Line()
{
    return m_out.Blanks(InnerIndent());
}

XrcObjectWriter& XrcObjectWriter::End()
{
    // Uses the same indent as Begin(), so both tags line up.
    m_out.Blanks(m_indent) << "</object>\n";
    return *this;
}
