// What the wizard merge targets share: the form of their input (the
// language, the choices and the user's files in one byte string) and the
// checks that what a merge hands back can go into the files as the editors
// put it in.
//
// The input:
//   byte 0     the language: 0 C++, 1 Python, 2 Perl, 3 C# (modulo 4)
//   bytes 1-3  choice numbers: which event, control type, base class,
//              which overrides (each target reads them as it says)
//   a line     the names chosen, separated by blanks: the class, the
//              control or menu identifier, the method (the class wizard:
//              the dialog function), the generated C# class, the Python
//              module; missing ones are empty
//   the rest   the user's file; C++: the header, then a line
//              kSourceMarker, then the source (no such line: no source);
//              then the user's other files, each a line kFileMarker, a
//              blank and its path, then its lines: for C++ the files the
//              header and the source include by a quoted path, under the
//              path the reader asks for ("defs.h", and "sub/more.h" for
//              "more.h" included from "sub/defs.h"), for C# the other
//              files of the program
// Lines end at "\n"; a line of bytes that is no UTF-8 of Unicode
// characters is read as Latin-1.
#pragma once

#include "wizards/WizardMerge.h"

#include <wx/arrstr.h>
#include <wx/init.h>
#include <wx/log.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace fuzz {

const char kSourceMarker[] = "//@@ source";
const char kFileMarker[] = "//@@ file";

// One of the user's other files: its path and its lines.
struct OtherFile
{
    wxString path;
    SourceLines lines;
};

struct MergeInput
{
    CodeLanguage language = CodeLanguage::Cpp;
    uint8_t choice[3] = {0, 0, 0};
    std::vector<wxString> names;
    SourceLines header;
    SourceLines source;
    std::vector<OtherFile> files;

    // The n-th name, or empty.
    wxString Name(size_t n) const { return n < names.size() ? names[n] : wxString(); }
};

// The line as an editor holds it: Unicode characters only. The toolkit's
// UTF-8 decoder also takes code points past U+10FFFF and surrogates, which
// no editor line holds (and which the toolkit can't encode again).
inline wxString DecodedLine(const std::string& bytes)
{
    const wxString line = wxString::FromUTF8(bytes.data(), bytes.size());
    bool unicode = !line.empty() || bytes.empty();
    for (const wxUniChar c : line)
        if (c.GetValue() > 0x10ffff || (c.GetValue() >= 0xd800 && c.GetValue() <= 0xdfff))
            unicode = false;
    return unicode ? line : wxString::From8BitData(bytes.data(), bytes.size());
}

inline bool DecodeMergeInput(const uint8_t* data, size_t size, MergeInput* input)
{
    if (size < 4)
        return false;
    static const CodeLanguage languages[] = {CodeLanguage::Cpp, CodeLanguage::Python, CodeLanguage::Perl,
                                             CodeLanguage::CSharp};
    input->language = languages[data[0] % 4];
    for (size_t i = 0; i < 3; ++i)
        input->choice[i] = data[1 + i];
    std::vector<std::string> lines(1);
    for (size_t i = 4; i < size; ++i) {
        if (data[i] == '\n')
            lines.emplace_back();
        else
            lines.back() += static_cast<char>(data[i]);
    }
    input->names.clear();
    for (const wxString& name : wxSplit(DecodedLine(lines[0]), ' ', '\0'))
        input->names.push_back(name);
    input->files.clear();
    SourceLines* into = input->language == CodeLanguage::Cpp ? &input->header : &input->source;
    for (size_t i = 1; i < lines.size(); ++i) {
        if (input->language == CodeLanguage::Cpp && lines[i] == kSourceMarker && into == &input->header) {
            into = &input->source;
            continue;
        }
        if (lines[i].compare(0, sizeof kFileMarker, std::string(kFileMarker) + " ") == 0) {
            input->files.push_back({DecodedLine(lines[i].substr(sizeof kFileMarker)), SourceLines()});
            into = &input->files.back().lines;
            continue;
        }
        into->push_back(DecodedLine(lines[i]));
    }
    return true;
}

// A file's text ending in a line break, where it has any text.
inline std::string EndedText(const std::string& text)
{
    return text.empty() || text.back() == '\n' ? text : text + "\n";
}

// files: each other file's path and text.
inline std::string EncodeMergeInput(int language, const uint8_t (&choice)[3], const std::string& names,
                                    const std::string& header, const std::string& source,
                                    const std::vector<std::pair<std::string, std::string>>& files = {})
{
    std::string bytes;
    bytes += static_cast<char>(language);
    for (uint8_t c : choice)
        bytes += static_cast<char>(c);
    bytes += names + "\n";
    if (language == 0)
        bytes += EndedText(header) + kSourceMarker + "\n";
    bytes += source;
    for (const auto& [path, text] : files)
        bytes = EndedText(bytes) + kFileMarker + " " + path + "\n" + text;
    return bytes;
}

// C++: the user's other files as the reader asks for the files a file
// includes by a quoted path: the one of that path. Reads past so many for
// one input find none: the reader's own bound on what it reads is the
// unit tests', and the fuzzer's time goes to other shapes.
inline IncludedFiles IncludedFilesOf(const std::vector<OtherFile>& files)
{
    if (files.empty())
        return IncludedFiles();
    auto shared = std::make_shared<const std::vector<OtherFile>>(files);
    auto reads = std::make_shared<int>(0);
    return [shared, reads](const wxString& path, SourceLines* lines) {
        for (const OtherFile& file : *shared)
            if (file.path == path && ++*reads <= 256) {
                *lines = file.lines;
                return true;
            }
        return false;
    };
}

// C#: the user's other files as the program's other files (none: the
// file is the whole program).
inline CSharpProgramFiles CSharpProgramOf(const std::vector<OtherFile>& files)
{
    if (files.empty())
        return CSharpProgramFiles();
    return [files] {
        CSharpProgram program;
        for (const OtherFile& file : files)
            program.files.push_back({file.path, file.lines});
        return program;
    };
}

// The texts a merge reads: the decoded files under the names the messages
// give them.
inline MergeTexts MergeTextsOf(const MergeInput& input)
{
    MergeTexts texts;
    texts.language = input.language;
    texts.sourceName = input.language == CodeLanguage::Cpp ? "user.cpp" : "user.src";
    texts.headerName = "user.h";
    texts.pythonModule = input.Name(4);
    texts.SetLines(texts.SourceFile(), input.source);
    if (input.language == CodeLanguage::Cpp) {
        texts.SetLines(MarkerFile::CppHeader, input.header);
        texts.included = IncludedFilesOf(input.files);
    }
    if (input.language == CodeLanguage::CSharp)
        texts.csharpProgram = CSharpProgramOf(input.files);
    return texts;
}

[[noreturn]] inline void Finding(const char* what)
{
    fprintf(stderr, "%s\n", what);
    abort();
}

// Whether two readings say the same of their file and of every file it
// includes.
inline bool SameReading(const SourceStructure& a, const SourceStructure& b)
{
    const auto sameNames = [](const std::vector<DeclaredName>& x, const std::vector<DeclaredName>& y) {
        if (x.size() != y.size())
            return false;
        for (size_t i = 0; i < x.size(); ++i)
            if (x[i].name != y[i].name || x[i].line != y[i].line || x[i].kind != y[i].kind)
                return false;
        return true;
    };
    if (a.classes.size() != b.classes.size() || a.namespaces.size() != b.namespaces.size() ||
        a.doubts.size() != b.doubts.size() || a.includedFiles.size() != b.includedFiles.size() ||
        a.statementsEnd != b.statementsEnd || !sameNames(a.topNames, b.topNames) ||
        !sameNames(a.definitions, b.definitions) || !sameNames(a.macros, b.macros) ||
        !sameNames(a.undefines, b.undefines) || !sameNames(a.includes, b.includes) ||
        a.foundIncludes.size() != b.foundIncludes.size())
        return false;
    for (size_t i = 0; i < a.foundIncludes.size(); ++i)
        if (a.foundIncludes[i].first != b.foundIncludes[i].first ||
            a.foundIncludes[i].second.path != b.foundIncludes[i].second.path ||
            a.foundIncludes[i].second.outside != b.foundIncludes[i].second.outside)
            return false;
    for (size_t i = 0; i < a.classes.size(); ++i) {
        const DeclaredClass& x = a.classes[i];
        const DeclaredClass& y = b.classes[i];
        if (x.name != y.name || x.head != y.head || x.end != y.end || x.outer != y.outer ||
            x.qualifier != y.qualifier || !sameNames(x.members, y.members))
            return false;
    }
    for (size_t i = 0; i < a.namespaces.size(); ++i)
        if (a.namespaces[i].name != b.namespaces[i].name || a.namespaces[i].head != b.namespaces[i].head ||
            a.namespaces[i].end != b.namespaces[i].end)
            return false;
    for (size_t i = 0; i < a.doubts.size(); ++i) {
        const StructureDoubt& x = a.doubts[i];
        const StructureDoubt& y = b.doubts[i];
        if (x.line != y.line || x.reason != y.reason || x.first != y.first || x.end != y.end ||
            x.topLevel != y.topLevel || x.memberBody != y.memberBody)
            return false;
    }
    for (size_t i = 0; i < a.includedFiles.size(); ++i) {
        const IncludedReading& x = a.includedFiles[i];
        const IncludedReading& y = b.includedFiles[i];
        if (x.path != y.path || x.includer != y.includer || x.line != y.line || *x.lines != *y.lines ||
            !SameReading(*x.structure, *y.structure))
            return false;
    }
    return true;
}

// C++: the header's and the source's readings, which share the readings of
// the files they include, are each the one made alone.
inline void CheckSharedReadings(const MergeTexts& texts)
{
    if (texts.language != CodeLanguage::Cpp || !texts.included)
        return;
    for (MarkerFile file : {MarkerFile::CppHeader, MarkerFile::CppSource})
        if (!SameReading(texts.Reading(file), ReadCppStructure(texts.Lines(file), texts.included)))
            Finding("a reading made with the included files' readings shared differs from the one made alone");
}

// A merge's result goes into the files as the editors put it in: every
// block of a file the language has, before a line the file has (or at its
// end), every caret on a line of its block, and within the file once the
// blocks are in. A refusal says why.
inline void CheckMergeResult(const MergeTexts& texts, const MergeResult& result)
{
    CheckSharedReadings(texts);
    if (!result.Ok()) {
        if (!result.blocks.empty() || !result.carets.empty())
            Finding("a refused merge hands back lines to insert");
        return;
    }
    if (result.blocks.empty())
        Finding("a merge that is not refused inserts nothing");
    const bool cpp = texts.language == CodeLanguage::Cpp;
    for (const MergeBlock& block : result.blocks) {
        if (block.file != texts.SourceFile() && !(cpp && block.file == MarkerFile::CppHeader))
            Finding("a merge block goes into a file the language has not");
        if (block.at < 0 || static_cast<size_t>(block.at) > texts.Lines(block.file).size())
            Finding("a merge block goes in outside its file");
    }
    for (const MergeCaret& caret : result.carets) {
        if (caret.block >= result.blocks.size() || result.blocks[caret.block].file != caret.file)
            Finding("a caret names a block of another file or none");
        const MergeBlock& block = result.blocks[caret.block];
        if (caret.row < 0 || static_cast<size_t>(caret.row) >= block.lines.size() || caret.column < 0)
            Finding("a caret stands outside its block");
        size_t lines = texts.Lines(caret.file).size();
        for (const MergeBlock& other : result.blocks)
            if (other.file == caret.file)
                lines += other.lines.size();
        const int line = MergedCaretLine(result, caret);
        if (line < 0 || static_cast<size_t>(line) >= lines)
            Finding("a caret stands outside its file once the blocks are in");
    }
}

// The texts once the result's blocks are in, put in as the editors put them.
inline MergeTexts MergedTexts(const MergeTexts& texts, const MergeResult& result)
{
    MergeTexts merged = texts;
    for (MarkerFile file : {texts.SourceFile(), MarkerFile::CppHeader}) {
        if (file == MarkerFile::CppHeader && texts.language != CodeLanguage::Cpp)
            continue;
        SourceLines lines = texts.Lines(file);
        for (const MergeBlock* block : BlocksInApplyOrder(result, file))
            lines.insert(lines.begin() + block->at, block->lines.begin(), block->lines.end());
        merged.SetLines(file, lines);
    }
    return merged;
}

// With PANELSMITH_FUZZ_MERGED_ONCE set: a method merged in is there for the
// merge's own reading, so the same merge again is refused. Off in the test
// command: on broken code (a parenthesis or a brace that never closes in
// the class) the readers still take members for something else without a
// doubt, and this finds such files within a minute.
template <class Merge>
void CheckMergedOnce(const MergeTexts& texts, const MergeResult& result, Merge merge)
{
    static const bool on = getenv("PANELSMITH_FUZZ_MERGED_ONCE") != nullptr;
    if (on && result.Ok() && merge(MergedTexts(texts, result)).Ok())
        Finding("the same merge goes in again once merged: its reading misses the method it wrote");
}

// Once per process: the toolkit's base library; a wx assert is a finding,
// not a line on stderr; no log output.
inline void StartMergeFuzzing()
{
    static wxInitializer* initializer = nullptr;
    if (initializer)
        return;
    initializer = new wxInitializer();
    if (!initializer->IsOk())
        Finding("cannot initialise wxWidgets");
    wxSetAssertHandler([](const wxString& file, int line, const wxString& func, const wxString& cond,
                          const wxString& msg) {
        fprintf(stderr, "wx assert at %s:%d in %s: %s (%s)\n", static_cast<const char*>(file.utf8_str()), line,
                static_cast<const char*>(func.utf8_str()), static_cast<const char*>(cond.utf8_str()),
                static_cast<const char*>(msg.utf8_str()));
        abort();
    });
    wxLog::EnableLogging(false);
}

}  // namespace fuzz
