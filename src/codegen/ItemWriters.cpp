// The item base's writer entry points. They live with code generation,
// which owns the context they build; the model only declares them.
#include "codegen/CodeContext.h"
#include "model/ByteSink.h"
#include "model/Latin9.h"
#include "model/ResourceItem.h"

#include <wx/txtstrm.h>

bool ResourceItem::Write(CodeContext& ctx)
{
    return WriteChildren(ctx);
}

bool ResourceItem::WriteChildren(CodeContext& ctx)
{
    for (ResourceItem* child : m_children)
        if (!child->Write(ctx))
            return false;
    return true;
}

namespace {

// The entry points of one item and part: the item writes into a code
// stream as in a file (LF line ends), and its text goes on to the caller's
// text stream.
bool WriteOne(ResourceItem& item, CodeLanguage language, CodePart part, wxTextOutputStream& out,
              DeclaredNames& declared, const CodeOptions& options, int* counter = nullptr, int indent = 0)
{
    StringSink sink;
    bool ok = false;
    {
        CodeStream stream(sink, 1);
        CodeContext ctx(language, part, stream, declared, options);
        if (counter)
            ctx.counter = *counter;
        ctx.indent = indent;
        ok = item.Write(ctx);
        if (counter)
            *counter = ctx.counter;
    }
    out.WriteString(FromLatin9(sink.bytes));
    return ok;
}

}  // namespace

bool ResourceItem::WriteCpp(wxTextOutputStream& out, int& counter, const Options& options)
{
    DeclaredNames unused;
    return WriteOne(*this, CodeLanguage::Cpp, CodePart::Code, out, unused, options, &counter);
}

bool ResourceItem::WriteCppHeaderDecls(wxTextOutputStream& out, DeclaredNames& declared, const Options& options)
{
    return WriteOne(*this, CodeLanguage::Cpp, CodePart::Declarations, out, declared, options);
}

bool ResourceItem::WriteCppSourceDecls(wxTextOutputStream& out)
{
    DeclaredNames unused;
    return WriteOne(*this, CodeLanguage::Cpp, CodePart::SourceDeclarations, out, unused, CodeOptions());
}

bool ResourceItem::WritePython(wxTextOutputStream& out, int& counter, DeclaredNames& declared, const Options& options)
{
    return WriteOne(*this, CodeLanguage::Python, CodePart::Code, out, declared, options, &counter);
}

bool ResourceItem::WritePythonIds(wxTextOutputStream& out, DeclaredNames& declared, const Options& options)
{
    return WriteOne(*this, CodeLanguage::Python, CodePart::Declarations, out, declared, options);
}

bool ResourceItem::WriteCSharp(wxTextOutputStream& out, int& counter, DeclaredNames& declared, const Options& options)
{
    return WriteOne(*this, CodeLanguage::CSharp, CodePart::Code, out, declared, options, &counter);
}

bool ResourceItem::WriteCSharpIds(wxTextOutputStream& out, DeclaredNames& declared, const Options& options)
{
    return WriteOne(*this, CodeLanguage::CSharp, CodePart::Declarations, out, declared, options);
}

bool ResourceItem::WritePerl(wxTextOutputStream& out, int& counter, DeclaredNames& declared, const Options& options)
{
    return WriteOne(*this, CodeLanguage::Perl, CodePart::Code, out, declared, options, &counter);
}

bool ResourceItem::WritePerlIds(wxTextOutputStream& out, DeclaredNames& declared, const Options& options)
{
    return WriteOne(*this, CodeLanguage::Perl, CodePart::Declarations, out, declared, options);
}

bool ResourceItem::WriteXrc(wxTextOutputStream& out, int indent, const Options& options)
{
    DeclaredNames unused;
    return WriteOne(*this, CodeLanguage::Cpp, CodePart::Xrc, out, unused, options, nullptr, indent);
}
