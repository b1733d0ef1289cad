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
    wxString line = t.indent;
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
    line << " )" << t.statementEnd;
    m_ctx.out << line;
    m_args.clear();
}

wxString StatementStart(CodeLanguage language, int number)
{
    const LanguageTokens& t = Tokens(language);
    return t.indent + ItemVariable(language, number) + t.member;
}

void WriteCall(CodeContext& ctx, int number, const wxString& member)
{
    ctx.out << StatementStart(ctx.language, number) << member << ctx.Tokens().statementEnd;
}

wxString IdentifierConstantLine(CodeLanguage language, const wxString& name, int value)
{
    return FillCodeTemplate(Tokens(language).idConstant, {{"name", name}, {"value", wxString::Format("%d", value)}});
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
    m_out << Blanks(m_indent) << "<object class=\"" << xrcClass << "\"";
    for (const XrcAttribute& attribute : attributes)
        if (attribute.always || !attribute.value.empty())
            m_out << " " << attribute.name << "=\"" << XrcAttributeText(attribute.value) << "\"";
    m_out << (spaceBeforeClose ? " >\n" : ">\n");
    return *this;
}

XrcObjectWriter& XrcObjectWriter::Value(const wxString& tag, const wxString& value)
{
    m_out << Blanks(InnerIndent()) << "<" << tag << ">" << value << "</" << tag << ">\n";
    return *this;
}

XrcObjectWriter& XrcObjectWriter::Value(const wxString& tag, long value)
{
    return Value(tag, wxString::Format("%ld", value));
}

XrcObjectWriter& XrcObjectWriter::Text(const wxString& tag, const wxString& text)
{
    return Value(tag, XrcText(text));
}

XrcObjectWriter& XrcObjectWriter::Verbatim(const wxString& tag, const wxString& text)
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
    m_out << Blanks(m_indent) << "</object>\n";
    return *this;
}
