// What every item writer is handed: the language and part of the output
// being written, the stream, the file's declared identifier names, the
// options the document sets for this output, and the running counters.
//
// An item has one writer entry point, ResourceItem::Write(CodeContext&); it
// looks at the part (and the language) and writes what it has for it. The
// whole-file writers (FileFrames.cpp) make one context per file part.
#pragma once

#include "codegen/CodeStream.h"
#include "codegen/DeclaredNames.h"
#include "codegen/ExportedFiles.h"
#include "codegen/Language.h"
#include "codegen/StringLiterals.h"
#include "model/CodeOptions.h"

#include <wx/string.h>

#include <memory>

class ResourceItem;

// The parts of the generated files an item may contribute to.
enum class CodePart
{
    Code,                // function bodies of C++, Python, C# and Perl
    Declarations,        // C++ header: prototypes, externs, identifier constants;
                         // the other languages: identifier constants
    SourceDeclarations,  // C++ source: definitions of the sizer variables
    Xrc,                 // the XRC resource (the language is C++, whose names XRC uses)
};

// What writers keep for a whole file between its items (the XRC writers:
// which dialogs show each other in a loop and how much they copied). Kinds
// derive their own; the file's frame keeps it for all parts of the file.
struct FileWriterState
{
    virtual ~FileWriterState() = default;
};

class CodeContext
{
public:
    CodeContext(CodeLanguage language, CodePart part, CodeStream& out, DeclaredNames& declared,
                const CodeOptions& options = CodeOptions());

    CodeLanguage language;
    CodePart part;
    CodeStream& out;
    DeclaredNames& declared;
    const CodeOptions options;
    // The number of the item variable being written ("item" N); writers
    // number on from it.
    int counter = 0;
    // XRC: the blanks in front of the object being written.
    int indent = 0;
    // Made by the first writer that needs it; shared by the file's parts.
    std::shared_ptr<FileWriterState> fileState;
    // Where the writers put the files the output refers to, to be written
    // with its text; null when an item is written on its own, whose writers
    // then write those files at once.
    ExportedFiles* exports = nullptr;

    bool Is(CodePart p) const { return part == p; }
    bool Is(CodeLanguage l) const { return language == l; }
    const LanguageTokens& Tokens() const { return ::Tokens(language); }

    // A string literal of item's text: translatable when the output is and
    // the item doesn't opt out.
    wxString Literal(const ResourceItem* item, const wxString& text, bool separator) const;
    // A literal that is never translated (names that look windows up).
    wxString PlainLiteral(const wxString& text, bool separator) const;
    // The options of item's literals.
    LiteralOptions LiteralFor(const ResourceItem* item) const;
    // The literal of item's text, written to the stream.
    void WriteLiteral(const ResourceItem* item, const wxString& text, bool separator);

    // Writes item at an XRC indent, restoring the context's own afterwards.
    bool WriteAt(ResourceItem& item, int atIndent);
    // Writes the children of parent in another part of the same file (a
    // function's identifier constants before its body).
    bool WriteChildrenIn(ResourceItem& parent, CodePart otherPart);

    // The first failure to export a file the output refers to (a bitmap's
    // PNG); the output is not written when set.
    void ReportExportError(const wxString& message);
    const wxString& ExportError() const { return m_exportError; }

private:
    wxString m_exportError;
};
