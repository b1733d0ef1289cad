// What every whole-file writer shares: the options of each output, the output path,
// the code stream (document line ends, ISO-8859-15), which streams the text
// through its buffer into a temporary file beside the target (a file left alone
// when unchanged is made in memory first, to be compared), and the checked,
// atomic write of the result (model/AtomicFile.h).
#include "codegen/FileFrames.h"
#include "codegen/AsciiConv.h"
#include "codegen/CodeStream.h"
#include "codegen/FileWriters.h"

#include "model/AtomicFile.h"
#include "model/ByteSink.h"
#include "model/CodeNames.h"
#include "model/ItemFactory.h"
#include "model/ResourceDocument.h"
#include "model/ResourceItem.h"

#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <set>
#include <tuple>
#include <sys/stat.h>

namespace {

struct KindInfo
{
    OutputKind kind;
    const char* extension;
};

const KindInfo kKinds[] = {
    {OutputKind::CppSource, LanguageRow(CodeLanguage::Cpp).fileExtension},
    {OutputKind::CppHeader, "h"},
    {OutputKind::Python, LanguageRow(CodeLanguage::Python).fileExtension},
    {OutputKind::Perl, LanguageRow(CodeLanguage::Perl).fileExtension},
    {OutputKind::CSharp, LanguageRow(CodeLanguage::CSharp).fileExtension},
    {OutputKind::Xrc, "xrc"},
};

// The options the kind takes from the document.
CodeOptions OptionsFor(const ResourceDocument& doc, OutputKind kind)
{
    CodeOptions options;
    wxFileName file(doc.path);
    options.baseName = file.GetName();
    options.directory = file.GetPath();
    if (const std::optional<CodeLanguage> language = LanguageOfOutput(kind))
        options.translatable = doc.TranslatableOf(*language);
    options.pythonUnicode = kind == OutputKind::Python && doc.pythonUnicode;
    return options;
}

// True when the file at path holds exactly these bytes.
bool FileHolds(const wxString& path, const std::string& bytes)
{
    const wxCharBuffer name = path.fn_str();
    struct stat st;
    if (stat(name, &st) != 0 || !S_ISREG(st.st_mode) || static_cast<size_t>(st.st_size) != bytes.size())
        return false;
    FILE* f = fopen(name, "rb");
    if (!f)
        return false;
    // Compared a block at a time: the file is never held whole beside the
    // text.
    char block[64 * 1024];
    size_t at = 0;
    bool same = true;
    while (same && at < bytes.size()) {
        const size_t want = std::min(sizeof block, bytes.size() - at);
        same = fread(block, 1, want, f) == want && std::memcmp(block, bytes.data() + at, want) == 0;
        at += want;
    }
    same = same && fgetc(f) == EOF;
    fclose(f);
    return same;
}

}  // namespace

namespace filewriters {

bool FileText::WriteGroup(ResourceItem& group, CodeLanguage language, CodePart part, DeclaredNames& declared,
                          int& counter, int indent)
{
    CodeContext ctx(language, part, out, declared, options);
    ctx.counter = counter;
    ctx.indent = indent;
    ctx.fileState = state;
    const bool ok = group.Write(ctx);
    counter = ctx.counter;
    state = ctx.fileState;
    if (exportError.empty())
        exportError = ctx.ExportError();
    if (exportError.empty() && declared.Overflowed())
        exportError = declared.OverflowMessage();
    return ok;
}

void FileText::WriteSections(CodeLanguage language, CodePart part, std::initializer_list<Section> sections)
{
    DeclaredNames declared(doc.firstAutomaticId);
    if (sharedFixedValues)
        for (const auto& [name, value] : *sharedFixedValues)
            declared.GiveFixedValue(name, value);
    int counter = part == CodePart::Declarations ? 0 : doc.firstAutomaticId;
    for (const Section& section : sections) {
        out << section.heading;
        WriteGroup(section.group, language, part, declared, counter);
    }
}

std::vector<const char*> KindNeeds(const ResourceDocument& doc, const char* ItemKindRow::*need,
                                   std::initializer_list<std::string_view> have, ItemKindRows kinds)
{
    std::vector<const char*> needs;
    auto wanted = [&](const char* value) {
        if (!value || std::find(have.begin(), have.end(), std::string_view(value)) != have.end())
            return false;
        return std::none_of(needs.begin(), needs.end(), [value](const char* v) { return std::strcmp(v, value) == 0; });
    };
    if (std::none_of(kinds.begin(), kinds.end(), [&](const ItemKindRow& kind) { return wanted(kind.*need); }))
        return needs;

    // The type levels of every item of the dialogs and toolbars (which may
    // hold controls), each once.
    using Levels = std::tuple<int, int, int>;
    std::set<Levels> used;
    std::vector<const ResourceItem*> pending = {&doc.Dialogs(), &doc.ToolBars()};
    while (!pending.empty()) {
        const ResourceItem* item = pending.back();
        pending.pop_back();
        used.insert({item->GetKind(), item->GetSubKind(), item->GetControlKind()});
        pending.insert(pending.end(), item->GetChildren().begin(), item->GetChildren().end());
    }
    for (const ItemKindRow& kind : kinds)
        if (wanted(kind.*need) && used.count({kind.kind, kind.subKind, kind.controlKind}))
            needs.push_back(kind.*need);
    return needs;
}

wxString CustomSourceText(const wxString& text)
{
    wxString lines = text;
    lines.Replace("\r\n", "\n");
    lines.Replace("\r", "\n");
    return lines;
}

}  // namespace filewriters

const char* OutputExtension(OutputKind kind)
{
    for (const KindInfo& info : kKinds)
        if (info.kind == kind)
            return info.extension;
    return "";
}

wxString OutputPath(const ResourceDocument& doc, OutputKind kind)
{
    wxFileName file(doc.path);
    wxFileName output(file.GetPath(), file.GetName() + "_pnx", OutputExtension(kind));
    return output.GetFullPath();
}

namespace {

// Why a C++ file of the document can never be right, or "".
wxString CppFileNameProblem(const ResourceDocument& doc, OutputKind kind, const CodeOptions& options)
{
    // The C++ files name the header between double quotes (the source's
    // #include, the header's #pragma): no file name holding one can stand
    // there, so such a file would never compile.
    const bool cpp = kind == OutputKind::CppSource || kind == OutputKind::CppHeader;
    if (cpp && options.baseName.Contains("\""))
        return wxString::Format(
            _("The C++ files of \"%s\" cannot name their header: a file name with a double quote cannot be "
              "included. Rename the resource file."),
            wxFileName(doc.path).GetFullName());
    return wxString();
}

// Starts an output: its path, and the names' fault or what every output
// leaves out. False when the names forbid any text.
// own holds the check when none was given; checked then points to it.
bool StartOutput(const ResourceDocument& doc, OutputKind kind, const CodeNameCheck*& checked, CodeNameCheck& own,
                 GeneratedOutput& result)
{
    result.path = OutputPath(doc, kind);
    // Names reach the text as code: one that is no identifier in every
    // language, or two items that claim one name, would make a program that
    // does not compile, or one that does what the file's author put there.
    if (!checked) {
        own = CheckCodeNames(doc);
        checked = &own;
    }
    if (checked->fault) {
        result.problem = checked->fault.message;
        result.problemItem = checked->fault.item;
        return false;
    }
    result.leftOut = checked->leftOut;
    return true;
}

// Writes the text of the output into sink; sets what the result says beside
// the text. False when the sink refused bytes.
bool WriteOutputText(ResourceDocument& doc, OutputKind kind, const CodeOptions& options,
                     const CodeNameCheck& names, ByteSink& sink, GeneratedOutput& result)
{
    // Narrow pieces of the text that still become wide do so without the
    // locale's conversion (the same text, at a fraction of the cost).
    AsciiConvScope narrowPieces;
    CodeStream out(sink, doc.endOfLineMode);
    filewriters::FileText file{doc, out, options, wxString(), nullptr, &names.sharedFixedValues};
    switch (kind) {
    case OutputKind::CppSource:
        filewriters::WriteCppSourceText(file);
        break;
    case OutputKind::CppHeader:
        filewriters::WriteCppHeaderText(file);
        break;
    case OutputKind::Python:
        filewriters::WritePythonText(file);
        break;
    case OutputKind::Perl:
        filewriters::WritePerlText(file);
        break;
    case OutputKind::CSharp:
        filewriters::WriteCSharpText(file);
        break;
    case OutputKind::Xrc:
        filewriters::WriteXrcFileText(file);
        break;
    }
    const bool flushed = out.Flush();
    result.replacedCharacters = out.Replaced();
    result.problem = file.exportError;
    if (result.problem.empty())
        result.problem = CppFileNameProblem(doc, kind, options);
    return flushed;
}

wxString DiskWriteError(const wxString& path, const wxString& why)
{
    wxString error = wxString::Format(_("Could not write file %s\nto disk. Disk write error."), path);
    if (!why.empty())
        error << "\n" << why;
    return error;
}

}  // namespace

GeneratedOutput GenerateOutput(ResourceDocument& doc, OutputKind kind, const CodeNameCheck* checked)
{
    GeneratedOutput result;
    CodeNameCheck own;
    if (!StartOutput(doc, kind, checked, own, result))
        return result;
    const CodeOptions options = OptionsFor(doc, kind);
    StringSink sink;
    WriteOutputText(doc, kind, options, *checked, sink, result);
    result.bytes = std::move(sink.bytes);
    return result;
}

bool GenerateAndWriteOutput(ResourceDocument& doc, OutputKind kind, bool onlyWhenChanged,
                            const CodeNameCheck* checked, GeneratedOutput* result, wxString* error)
{
    // A file that is left alone when unchanged is compared whole: it is made
    // in memory first.
    if (onlyWhenChanged) {
        *result = GenerateOutput(doc, kind, checked);
        const bool written = WriteGeneratedOutput(*result, true, error);
        result->bytes.clear();
        return written;
    }
    wxLogNull quiet;
    CodeNameCheck own;
    if (!StartOutput(doc, kind, checked, own, *result)) {
        if (error)
            *error = result->problem;
        return false;
    }
    const CodeOptions options = OptionsFor(doc, kind);
    // The text goes through the stream's buffer into the temporary file
    // beside the target; an output with a problem is dropped there, and the
    // old file stays as it was.
    wxString why;
    const bool written = WriteFileSafely(
        result->path,
        [&](ByteSink& sink) {
            return WriteOutputText(doc, kind, options, *checked, sink, *result) && result->problem.empty();
        },
        &why);
    if (written)
        return true;
    if (error)
        *error = result->problem.empty() ? DiskWriteError(result->path, why) : result->problem;
    return false;
}

bool WriteGeneratedOutput(const GeneratedOutput& output, bool onlyWhenChanged, wxString* error)
{
    // The toolkit's own log stays quiet: failures come back as values.
    wxLogNull quiet;
    // Without its PNG files the text would call bitmap functions that were
    // never written: nothing is written, and the old file stays as it was.
    if (!output.problem.empty()) {
        if (error)
            *error = output.problem;
        return false;
    }
    if (onlyWhenChanged && FileHolds(output.path, output.bytes))
        return true;
    wxString why;
    if (WriteFileSafely(output.path, output.bytes, &why))
        return true;
    if (error)
        *error = DiskWriteError(output.path, why);
    return false;
}

std::vector<OutputKind> OutputKindsOf(CodeLanguage language)
{
    switch (language) {
    case CodeLanguage::Cpp: return {OutputKind::CppSource, OutputKind::CppHeader};
    case CodeLanguage::Python: return {OutputKind::Python};
    case CodeLanguage::Perl: return {OutputKind::Perl};
    case CodeLanguage::CSharp: return {OutputKind::CSharp};
    }
    return {};
}

std::optional<CodeLanguage> LanguageOfOutput(OutputKind kind)
{
    switch (kind) {
    case OutputKind::CppSource:
    case OutputKind::CppHeader: return CodeLanguage::Cpp;
    case OutputKind::Python: return CodeLanguage::Python;
    case OutputKind::Perl: return CodeLanguage::Perl;
    case OutputKind::CSharp: return CodeLanguage::CSharp;
    case OutputKind::Xrc: break;
    }
    return std::nullopt;
}
