/*
 * Turns the document's options and an item's opt-out into literal options, and lets a writer send
 * items to another indent or another part. Both redirections change this one context in place and
 * put the old value back afterwards, so they can be nested and the counter runs on through them.
 */
#include "codegen/CodeContext.h"

#include "model/ResourceItem.h"

CodeContext::CodeContext(CodeLanguage language_, CodePart part_, CodeStream& out_,
                         DeclaredNames& declared_, const CodeOptions& options_)
    : language(language_), part(part_), out(out_), declared(declared_), options(options_)
{
}

LiteralOptions CodeContext::LiteralFor(const ResourceItem* item) const
{
    LiteralOptions literal;
    // Without an item, the output's option decides alone.
    literal.translatable = options.translatable && !(item && item->GetNoTranslate());
    literal.pythonUnicode = options.pythonUnicode;
    return literal;
}

wxString CodeContext::Literal(const ResourceItem* item, const wxString& text, bool separator) const
{
    return StringLiteral(language, text, LiteralFor(item), separator);
}

void CodeContext::WriteLiteral(const ResourceItem* item, const wxString& text, bool separator)
{
    WriteStringLiteral(out, language, text, LiteralFor(item), separator);
}

wxString CodeContext::PlainLiteral(const wxString& text, bool separator) const
{
    LiteralOptions literal;
    literal.pythonUnicode = options.pythonUnicode;
    return StringLiteral(language, text, literal, separator);
}

bool CodeContext::WriteAt(ResourceItem& item, int atIndent)
{
    const int own = indent;
    indent = atIndent;
    const bool ok = item.Write(*this);
    // Restored after a failed write too, since the caller goes on using the context.
    indent = own;
    return ok;
}

bool CodeContext::WriteChildrenIn(ResourceItem& parent, CodePart otherPart)
{
    const CodePart own = part;
    part = otherPart;
    const bool ok = parent.WriteChildren(*this);
    part = own;
    return ok;
}

void CodeContext::ReportExportError(const wxString& message)
{
    // An empty message leaves the slot open for the next failure.
    if (m_exportError.empty())
        m_exportError = message;
}
