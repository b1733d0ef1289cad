// An item's code in one language and part, for the tests, written through
// the item's one writer, Write(CodeContext&), as the file writers call it,
// and handed on to a text stream (LF line ends). Each function returns what
// the writer returned.
#pragma once

#include "codegen/CodeContext.h"
#include "model/ByteSink.h"
#include "model/Latin9.h"
#include "model/ResourceItem.h"

#include <wx/txtstrm.h>

// counter (when given) is the running item number on entry and after the
// item's last on return; indent is the XRC indent.
inline bool WriteItemCode(ResourceItem& item, wxTextOutputStream& out, CodeLanguage language, CodePart part,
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

// The function bodies of C++ (names declared in a list of their own).
inline bool CppCode(ResourceItem& item, wxTextOutputStream& out, int& counter, const CodeOptions& options = {})
{
    DeclaredNames declared;
    return WriteItemCode(item, out, CodeLanguage::Cpp, CodePart::Code, declared, options, &counter);
}

// The C++ header's declarations.
inline bool CppDeclarations(ResourceItem& item, wxTextOutputStream& out, DeclaredNames& declared,
                            const CodeOptions& options = {})
{
    return WriteItemCode(item, out, CodeLanguage::Cpp, CodePart::Declarations, declared, options);
}

inline bool PythonCode(ResourceItem& item, wxTextOutputStream& out, int& counter, DeclaredNames& declared,
                       const CodeOptions& options = {})
{
    return WriteItemCode(item, out, CodeLanguage::Python, CodePart::Code, declared, options, &counter);
}

inline bool CSharpCode(ResourceItem& item, wxTextOutputStream& out, int& counter, DeclaredNames& declared,
                       const CodeOptions& options = {})
{
    return WriteItemCode(item, out, CodeLanguage::CSharp, CodePart::Code, declared, options, &counter);
}

inline bool PerlCode(ResourceItem& item, wxTextOutputStream& out, int& counter, DeclaredNames& declared,
                     const CodeOptions& options = {})
{
    return WriteItemCode(item, out, CodeLanguage::Perl, CodePart::Code, declared, options, &counter);
}

// XRC objects at the indent.
inline bool XrcCode(ResourceItem& item, wxTextOutputStream& out, int indent, const CodeOptions& options = {})
{
    DeclaredNames declared;
    return WriteItemCode(item, out, CodeLanguage::Cpp, CodePart::Xrc, declared, options, nullptr, indent);
}
