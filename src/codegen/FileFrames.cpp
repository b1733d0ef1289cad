// What every whole-file writer shares: the options of each output, the output path,
// the code stream (document line ends, ISO-8859-15 or for C# UTF-8), which
// streams the text through its buffer into a temporary file beside the target
// (a file left alone when unchanged is made in memory first, to be compared),
// and the checked write of the outputs of one command with the files they
// refer to, all put in place together or none (model/AtomicFile.h).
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

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <deque>
#include <functional>
#include <cstring>
#include <set>
#include <unistd.h>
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

// How the kind's file holds the user's text: the C# compiler reads UTF-8
// (a source's ISO-8859-15 bytes would reach it as U+FFFD, and stop it in
// the class name); every other reader takes ISO-8859-15, as its file says.
TextCoding CodingOf(OutputKind kind)
{
    return kind == OutputKind::CSharp ? TextCoding::Utf8 : TextCoding::Latin9;
}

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
    ctx.exports = &exports;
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
    result.kind = kind;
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
    CodeStream out(sink, doc.endOfLineMode, CodingOf(kind));
    filewriters::FileText file{doc, out, options, wxString(), nullptr, &names.sharedFixedValues, ExportedFiles()};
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
    result.exports = std::move(file.exports);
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

namespace {

// The outputs of one command on their way to disk: each text is written
// aside as it comes; the files they refer to are written aside at the end;
// then all of them are put in place. A commit that is dropped, or that
// fails before the first file is put in place, leaves every target and the
// directory as they were.
class OutputCommit
{
public:
    // Writes the text aside; false with the message when it cannot be.
    bool StageText(const wxString& path, const std::string& bytes, wxString* error)
    {
        return Stage(path, error, [&](StagedFile& file, wxString* why) { return file.Stage(path, bytes, why); });
    }
    // The same for a text that is made as it is written; a producer that
    // gives up reports its own problem.
    bool StageText(const wxString& path, const std::function<bool(ByteSink&)>& produce, wxString* error)
    {
        return Stage(path, error, [&](StagedFile& file, wxString* why) { return file.Stage(path, produce, why); });
    }
    // The files of an output: the caller's, which outlive the commit, or
    // the commit's own.
    void AddExports(const ExportedFiles& exports) { m_exports.push_back(&exports); }
    void KeepExports(ExportedFiles exports)
    {
        m_owned.push_back(std::move(exports));
        m_exports.push_back(&m_owned.back());
    }

    // Puts every file in place, the PNG files first. When one fails, every
    // file put in place before it is put back (or removed, when it was
    // new), and the directories made here go again: the directory is left
    // as it was. A file that cannot be put back is named in the message.
    bool Commit(wxString* error)
    {
        std::vector<wxString> made;
        std::vector<Staged> files;
        std::vector<Staged*> placed;
        auto fail = [&](const wxString& why) {
            wxArrayString changed;
            for (auto file = placed.rbegin(); file != placed.rend(); ++file) {
                wxString whyNot;
                if (!(*file)->file.Revert(&whyNot))
                    changed.push_back((*file)->path + " (" + whyNot + ")");
            }
            placed.clear();
            files.clear();
            m_texts.clear();
            for (auto dir = made.rbegin(); dir != made.rend(); ++dir)
                rmdir(dir->fn_str());
            if (error) {
                *error = why;
                if (!changed.empty())
                    *error << "\n" << _("These files were changed and could not be put back as they were:") << "\n"
                           << wxJoin(changed, '\n', '\0');
            }
            return false;
        };
        for (const ExportedFiles* exports : m_exports) {
            const wxString& dir = exports->directory;
            if (!dir.empty() && !wxDirExists(dir)) {
                if (mkdir(dir.fn_str(), wxS_DIR_DEFAULT) != 0)
                    return fail(DiskWriteError(dir, wxString::Format(_("Could not make the bitmap directory \"%s\": %s."),
                                                                     dir, wxString(strerror(errno)))));
                made.push_back(dir);
            }
            for (const auto& [path, bytes] : exports->files) {
                files.push_back({path, StagedFile()});
                wxString why;
                if (!files.back().file.Stage(path, bytes, &why))
                    return fail(DiskWriteError(path, why));
            }
        }
        // Everything is written: the files go in place, the texts last, so
        // that a text never calls a bitmap function whose file is missing.
        for (std::vector<Staged>* set : {&files, &m_texts})
            for (Staged& staged : *set) {
                placed.push_back(&staged);
                wxString why;
                if (!staged.file.Commit(&why))
                    return fail(DiskWriteError(staged.path, why));
            }
        // The old files that were kept go.
        files.clear();
        m_texts.clear();
        return true;
    }

private:
    struct Staged
    {
        wxString path;
        StagedFile file;
    };

    template <class StageFile>
    bool Stage(const wxString& path, wxString* error, StageFile stage)
    {
        Staged text{path, StagedFile()};
        wxString why;
        if (!stage(text.file, &why)) {
            if (error)
                *error = DiskWriteError(path, why);
            return false;
        }
        m_texts.push_back(std::move(text));
        return true;
    }

    std::vector<Staged> m_texts;
    std::vector<const ExportedFiles*> m_exports;
    std::deque<ExportedFiles> m_owned;
};

// Writes the outputs, each with whether it is left alone when unchanged.
bool WriteTogether(const std::vector<std::pair<const GeneratedOutput*, bool>>& outputs, wxString* error)
{
    // The toolkit's own log stays quiet: failures come back as values.
    wxLogNull quiet;
    // Without its PNG files a text would call bitmap functions that were
    // never written, and one output of a command is no use without the
    // others: nothing is written, and the old files stay as they were.
    for (const auto& [output, onlyWhenChanged] : outputs)
        if (!output->problem.empty()) {
            if (error)
                *error = output->problem;
            return false;
        }
    OutputCommit commit;
    for (const auto& [output, onlyWhenChanged] : outputs) {
        if (!(onlyWhenChanged && FileHolds(output->path, output->bytes)) &&
            !commit.StageText(output->path, output->bytes, error))
            return false;
        commit.AddExports(output->exports);
    }
    return commit.Commit(error);
}

// Makes the output and writes it aside into commit, streamed into its
// temporary file unless it is compared first.
bool StageGenerated(ResourceDocument& doc, OutputKind kind, bool onlyWhenChanged, const CodeNameCheck* checked,
                    GeneratedOutput& result, OutputCommit& commit, wxString* error)
{
    auto failed = [&](const wxString& why) {
        if (error)
            *error = why;
        return false;
    };
    // A file that is left alone when unchanged is compared whole: it is made
    // in memory first.
    if (onlyWhenChanged) {
        result = GenerateOutput(doc, kind, checked);
        if (!result.problem.empty())
            return failed(result.problem);
        if (!FileHolds(result.path, result.bytes) && !commit.StageText(result.path, result.bytes, error))
            return false;
        result.bytes.clear();
        commit.KeepExports(std::move(result.exports));
        return true;
    }
    CodeNameCheck own;
    if (!StartOutput(doc, kind, checked, own, result))
        return failed(result.problem);
    const CodeOptions options = OptionsFor(doc, kind);
    // The text goes through the stream's buffer into the temporary file
    // beside the target; an output with a problem is dropped there.
    wxString why;
    const bool staged = commit.StageText(
        result.path,
        [&](ByteSink& sink) {
            return WriteOutputText(doc, kind, options, *checked, sink, result) && result.problem.empty();
        },
        &why);
    if (!staged)
        return failed(result.problem.empty() ? why : result.problem);
    commit.KeepExports(std::move(result.exports));
    return true;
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

bool GenerateAndWriteOutputs(ResourceDocument& doc, const std::vector<OutputKind>& kinds,
                             const CodeNameCheck* checked, std::vector<GeneratedOutput>* results, wxString* error)
{
    wxLogNull quiet;
    CodeNameCheck own;
    if (!checked) {
        own = CheckCodeNames(doc);
        checked = &own;
    }
    OutputCommit commit;
    results->clear();
    for (OutputKind kind : kinds) {
        results->emplace_back();
        // An unchanged header keeps its time, so that the user's build does
        // not recompile for nothing.
        if (!StageGenerated(doc, kind, kind == OutputKind::CppHeader, checked, results->back(), commit, error))
            return false;
    }
    return commit.Commit(error);
}

bool WriteGeneratedOutputs(const std::vector<GeneratedOutput>& outputs, wxString* error)
{
    std::vector<std::pair<const GeneratedOutput*, bool>> together;
    for (const GeneratedOutput& output : outputs)
        together.emplace_back(&output, output.kind == OutputKind::CppHeader);
    return WriteTogether(together, error);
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
