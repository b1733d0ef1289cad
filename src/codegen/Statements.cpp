#include "codegen/Statements.h"

#include <wx/txtstrm.h>

CreationLine::CreationLine(CodeContext& ctx, const ResourceItem* literalOwner, int number,
                           const wxString& className, bool withParent)
    : m_ctx(ctx), m_owner(literalOwner), m_number(number), m_className(className)
{
    if (withParent)
        Arg(ctx.Tokens().parent);
}

CreationLine& CreationLine::Text(const wxString& text)
{
    m_args.push_back({text, true});
    return *this;
}

CreationLine& CreationLine::Arg(const wxString& code)
{
    m_args.push_back({code, false});
    return *this;
}

void CreationLine::End()
{
    const LanguageTokens& t = m_ctx.Tokens();
    wxString line = AsciiText(t.indent);
    line << FillCodeTemplate(t.create, {{"var", ItemVariable(m_ctx.language, m_number)}, {"class", m_className}});
    for (size_t i = 0; i < m_args.size(); ++i) {
        bool more = i + 1 < m_args.size();
        // A literal writes its own separator: multi-line literals need a
        // different one.
        if (m_args[i].literal)
            line << m_ctx.Literal(m_owner, m_args[i].text, more);
        else
            line << m_args[i].text << (more ? ", " : "");
    }
    line << wxS(" )") << AsciiText(t.statementEnd);
    m_ctx.out << line;
    m_args.clear();
}

wxString StatementStart(CodeLanguage language, int number)
{
    const LanguageTokens& t = Tokens(language);
    wxString text = AsciiText(t.indent);
    text << ItemVariable(language, number) << AsciiText(t.member);
    return text;
}

void WriteCall(CodeContext& ctx, int number, const wxString& member)
{
    wxString line = StatementStart(ctx.language, number);
    line << member << AsciiText(ctx.Tokens().statementEnd);
    ctx.out << line;
}

wxString IdentifierConstantLine(CodeLanguage language, const wxString& name, int value)
{
    return FillCodeTemplate(Tokens(language).idConstant, {{"name", name}, {"value", NumberText(value)}});
}

void WriteIdentifierConstant(CodeContext& ctx, const wxString& name, int idValue)
{
    int value = 0;
    if (ctx.declared.Declare(name, idValue, &value))
        ctx.out << IdentifierConstantLine(ctx.language, name, value);
}

// ---- XRC -----------------------------------------------------------------------------

XrcObjectWriter::XrcObjectWriter(wxTextOutputStream& out, int indent) : m_out(out), m_indent(indent) {}

XrcObjectWriter& XrcObjectWriter::Begin(const wxString& xrcClass, std::initializer_list<XrcAttribute> attributes,
                                        bool spaceBeforeClose)
{
    // One piece per line: every piece written costs an encoding pass.
    wxString line = Blanks(m_indent);
    line << wxS("<object class=\"") << xrcClass << wxS("\"");
    for (const XrcAttribute& attribute : attributes)
        if (attribute.always || !attribute.value.empty())
            line << wxS(" ") << AsciiText(attribute.name) << wxS("=\"") << XrcAttributeText(attribute.value)
                 << wxS("\"");
    line << (spaceBeforeClose ? wxS(" >\n") : wxS(">\n"));
    m_out << line;
    return *this;
}

XrcObjectWriter& XrcObjectWriter::Value(const char* tag, const wxString& value)
{
    const wxString name = AsciiText(tag);
    wxString line = Blanks(InnerIndent());
    line << wxS("<") << name << wxS(">") << value << wxS("</") << name << wxS(">\n");
    m_out << line;
    return *this;
}

XrcObjectWriter& XrcObjectWriter::Value(const char* tag, long value)
{
    return Value(tag, NumberText(value));
}

XrcObjectWriter& XrcObjectWriter::Text(const char* tag, const wxString& text)
{
    return Value(tag, XrcText(text));
}

XrcObjectWriter& XrcObjectWriter::Verbatim(const char* tag, const wxString& text)
{
    return Value(tag, XrcEntryText(text));
}

wxTextOutputStream& XrcObjectWriter::Line()
{
    m_out << Blanks(InnerIndent());
    return m_out;
}

XrcObjectWriter& XrcObjectWriter::End()
{
    m_out << Blanks(m_indent) + wxS("</object>\n");
    return *this;
}
