// The whole-file writers: one generated file per output language, written
// beside the resource file and named after it ("NAME_pnx.cpp", ".h", ".py",
// ".pl", ".cs", ".xrc").
//
// Each writer takes its options from the document, generates the whole
// text in memory (ISO-8859-15, C# UTF-8; the document's line ends) and then writes it
// through a temporary file that is renamed over the target, so a failed write
// never leaves a half-written file. Errors travel as values: a writer returns
// false and sets the message; the caller decides how to show it.
#pragma once

#include "codegen/ExportedFiles.h"
#include "model/CodeLanguages.h"

#include <wx/arrstr.h>
#include <wx/string.h>

#include <optional>
#include <string>
#include <vector>

class ResourceDocument;
class ResourceItem;
struct CodeNameCheck;

enum class OutputKind
{
    CppSource,
    CppHeader,
    Python,
    Perl,
    CSharp,
    Xrc,
};

// The files a language's code is written as, in the order they are written
// (C++: the source, then the header).
std::vector<OutputKind> OutputKindsOf(CodeLanguage language);
// The language of an output file; none for XRC.
std::optional<CodeLanguage> LanguageOfOutput(OutputKind kind);

// One generated file, not yet on disk.
struct GeneratedOutput
{
    OutputKind kind = OutputKind::Xrc;
    wxString path;                    // where it belongs, beside the resource file
    std::string bytes;                // ISO-8859-15 (C#: UTF-8), the document's line ends
    bool replacedCharacters = false;  // some character could not be held and became "?"
    // What went wrong beside the text: the PNG files that the bitmap lists
    // export for Python, Perl, C# and XRC could not all be written (the
    // text is complete without them, but the output is not), or the text
    // cannot be right (automatic identifiers past the int range).
    // Such an output is never written. An item whose names cannot be
    // written (model/CodeNames.h) is such a problem too: no text is made
    // then, and problemItem is the item.
    wxString problem;
    const ResourceItem* problemItem = nullptr;
    // What the text leaves out that the document holds, one message each
    // (a growable row outside its grid); the output is written all the same.
    wxArrayString leftOut;
    // The PNG files the text refers to (Python, Perl, C#, XRC), written
    // with it: none is on disk before the output is written.
    ExportedFiles exports;
};

// "cpp", "h", "py", "pl", "cs" or "xrc".
const char* OutputExtension(OutputKind kind);
// The resource file's directory, base name, "_pnx", a dot and the extension.
wxString OutputPath(const ResourceDocument& doc, OutputKind kind);

// Returns the whole text of the file, written with the options the kind
// takes from the document, and the PNG files that bitmap lists export beside
// the resource file (not for C++, which embeds them). Writes no file.
// A document holding a name that cannot be written gives no text, only the
// problem.
// checked, when given, is the check of the document's names made before
// (CheckCodeNames): a run writing several outputs makes it once.
GeneratedOutput GenerateOutput(ResourceDocument& doc, OutputKind kind, const CodeNameCheck* checked = nullptr);
// Writes the outputs of one command together (C++: the source and the
// header), with their PNG files, the header only when its bytes change (an
// unchanged header keeps its time and triggers no rebuild): when any of
// them has a problem (its text would call bitmap functions that were never
// written, say), or any file cannot be written, none is written and every
// file they would replace stays as it was. Every text and PNG file is
// written aside first and put in place only when all of them were. The
// window program's Write commands write through this.
bool WriteGeneratedOutputs(const std::vector<GeneratedOutput>& outputs, wxString* error);
// The same for a batch run: each output is generated and written as it is
// made, straight into the temporary file beside its target, so a large
// output is never held or copied whole (the header is made in memory and
// compared first). Nothing is put in place until every output is made
// without a problem. results gets one entry per output made, in order, with
// the path and what the output says beside the text, never the bytes;
// making stops at the first that fails.
bool GenerateAndWriteOutputs(ResourceDocument& doc, const std::vector<OutputKind>& kinds,
                             const CodeNameCheck* checked, std::vector<GeneratedOutput>* results, wxString* error);

// The class that holds the generated C# functions: the base name and
// "PnxClass", with "_" for every character that cannot stand in an identifier.
wxString GetCSharpClassName(const ResourceDocument& doc);
