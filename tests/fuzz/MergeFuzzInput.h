// What the wizard merge targets share: the form of their input (the
// language, the choices and the user's files in one byte string), the
// folder tree the user's files stand in on the disk, and the checks that
// what a merge hands back can go into the files as the editors put it in.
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
//              blank and its path in the project's tree, then its lines:
//              headers, a compile_commands.json, a .csproj, a
//              Directory.Build.props or .targets, a package's __init__.py,
//              the other .cs files of the program. A line kFolderMarker, a
//              blank and a path, anywhere, puts the file (and the C++
//              header beside it) in that folder of the tree; else it
//              stands at the tree's top. A line kFifoMarker, a blank and
//              a path puts a FIFO no one writes into there (the lines
//              after it, up to the next marker, are not read): nothing a
//              reader does may wait on it.
// Lines end at "\n"; a line of bytes that is no UTF-8 of Unicode
// characters is read as Latin-1.
//
// The files are written into a folder tree of the input's own (InputTree),
// with kRootWord in their text standing for the tree's absolute path (a
// build database names its folders so), and read from there by the
// program's own readers, as when the file was opened in the program: the
// build database the C++ file's includes are found through
// (IncludedFilesOfBuild), the C# project files that say what the program
// compiles (ReadCSharpProgram), the packages a Python file stands in
// (PythonFolderOf).
#pragma once

#include "model/FileSystemNames.h"
#include "reading/csharp/CSharpProgramFiles.h"
#include "reading/cppbuild/CompileCommands.h"
#include "reading/text/RegularFiles.h"
#include "reading/text/SourceDecoding.h"
#include "reading/text/UnixPaths.h"
#include "wizards/CppTranslationUnit.h"
#include "wizards/WizardMerge.h"

#include <wx/arrstr.h>
#include <wx/init.h>
#include <wx/log.h>

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace fuzz {

const char kSourceMarker[] = "//@@ source";
const char kFileMarker[] = "//@@ file";
const char kFolderMarker[] = "//@@ folder";
const char kFifoMarker[] = "//@@ fifo";
const char kRootWord[] = "@@root";

// One of the user's other files: its path, its lines, and its bytes as
// they are written into the tree (each line ended by "\n").
struct OtherFile
{
    wxString path;
    SourceLines lines;
    std::string pathBytes;
    std::string bytes;
    // A FIFO, of no text.
    bool fifo = false;
};

struct MergeInput
{
    CodeLanguage language = CodeLanguage::Cpp;
    uint8_t choice[3] = {0, 0, 0};
    std::vector<wxString> names;
    SourceLines header;
    SourceLines source;
    std::vector<OtherFile> files;
    // The folder of the tree the file stands in, as written.
    std::string folder;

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
    input->folder.clear();
    SourceLines* into = input->language == CodeLanguage::Cpp ? &input->header : &input->source;
    std::string* bytes = nullptr;
    // The marker, then a blank.
    const auto starts = [](const std::string& line, const char* marker) {
        const size_t length = strlen(marker);
        return line.size() > length && line[length] == ' ' && line.compare(0, length, marker) == 0;
    };
    for (size_t i = 1; i < lines.size(); ++i) {
        if (input->language == CodeLanguage::Cpp && lines[i] == kSourceMarker && into == &input->header) {
            into = &input->source;
            continue;
        }
        if (starts(lines[i], kFolderMarker)) {
            input->folder = lines[i].substr(sizeof kFolderMarker);
            continue;
        }
        if (starts(lines[i], kFileMarker) || starts(lines[i], kFifoMarker)) {
            const bool fifo = starts(lines[i], kFifoMarker);
            const std::string path = lines[i].substr(fifo ? sizeof kFifoMarker : sizeof kFileMarker);
            input->files.push_back({DecodedLine(path), SourceLines(), path, std::string(), fifo});
            into = &input->files.back().lines;
            bytes = &input->files.back().bytes;
            continue;
        }
        into->push_back(DecodedLine(lines[i]));
        if (bytes)
            *bytes += lines[i] + "\n";
    }
    return true;
}

// A file's text ending in a line break, where it has any text.
inline std::string EndedText(const std::string& text)
{
    return text.empty() || text.back() == '\n' ? text : text + "\n";
}

// files: each other file's path and text; folder: the file's in the tree
// (empty: its top); fifos: the paths of FIFOs.
inline std::string EncodeMergeInput(int language, const uint8_t (&choice)[3], const std::string& names,
                                    const std::string& header, const std::string& source,
                                    const std::vector<std::pair<std::string, std::string>>& files = {},
                                    const std::string& folder = std::string(),
                                    const std::vector<std::string>& fifos = {})
{
    std::string bytes;
    bytes += static_cast<char>(language);
    for (uint8_t c : choice)
        bytes += static_cast<char>(c);
    bytes += names + "\n";
    if (language == 0)
        bytes += EndedText(header) + kSourceMarker + "\n";
    bytes += source;
    if (!folder.empty())
        bytes = EndedText(bytes) + kFolderMarker + " " + folder + "\n";
    for (const auto& [path, text] : files)
        bytes = EndedText(bytes) + kFileMarker + " " + path + "\n" + text;
    for (const std::string& path : fifos)
        bytes = EndedText(bytes) + kFifoMarker + " " + path + "\n";
    return bytes;
}

[[noreturn]] inline void Finding(const char* what)
{
    fprintf(stderr, "%s\n", what);
    abort();
}

// ---- The project's tree on the disk -------------------------------------------------

// Where the trees are made: $TMPDIR, else /tmp.
inline std::string TreeBase()
{
    const char* tmp = getenv("TMPDIR");
    return tmp && *tmp ? tmp : "/tmp";
}

// The readers look for the build's database, the C# project and its
// Directory.Build files in each folder up from the file, past the tree: a
// folder above it that holds one would take part in every input (and its
// files be read with the input's). Checked once; such a folder is a
// finding that names it.
inline void CheckAboveTheTrees()
{
    std::error_code error;
    std::filesystem::path folder = std::filesystem::absolute(TreeBase(), error).lexically_normal();
    for (;;) {
        for (const char* name : {"compile_commands.json", "build/compile_commands.json", "Directory.Build.props",
                                 "Directory.Build.targets"})
            if (std::filesystem::exists(folder / name, error)) {
                fprintf(stderr, "%s holds %s, which every input's files would be read with: set TMPDIR to a "
                                "folder without one above it\n", folder.c_str(), name);
                abort();
            }
        for (const auto& entry : std::filesystem::directory_iterator(folder, error))
            if (entry.path().extension() == ".csproj") {
                fprintf(stderr, "%s is the project of every input's C# file: set TMPDIR to a folder without "
                                "one above it\n", entry.path().c_str());
                abort();
            }
        if (folder == folder.root_path())
            return;
        folder = folder.parent_path();
    }
}

// A path the tree holds a file at: relative, of a few parts, none of them
// empty, "." or "..", and no NUL.
inline bool TreePath(const std::string& path)
{
    if (path.empty() || path.size() > 160 || path[0] == '/' || path.find('\0') != std::string::npos)
        return false;
    size_t parts = 0;
    for (size_t start = 0;; ++parts) {
        const size_t slash = path.find('/', start);
        const std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (part.empty() || part == "." || part == ".." || parts >= 6)
            return false;
        if (slash == std::string::npos)
            return true;
        start = slash + 1;
    }
}

inline std::string TextOf(const SourceLines& lines)
{
    std::string text;
    for (const wxString& line : lines)
        text += line.utf8_string() + "\n";
    return text;
}

// The input's files in a folder tree of their own under TreeBase(), made
// fresh for the input and removed with this: the top folder's name is no
// Python module (so the search for packages ends below it), its folder
// "p" the project's. Each input's work stays small: at most kMostFiles of
// the other files are written (and the source's text, with the C++
// header beside it), each no longer than the input.
//
// What the readers read is the tree's: a file the C++ reader finds outside
// it (the compiler's own headers, a folder the database names) is read as
// empty, and the C# program's files are read only inside it.
class InputTree
{
public:
    static constexpr size_t kMostFiles = 16;

    explicit InputTree(const MergeInput& input)
    {
        std::string top = TreeBase() + "/panelsmith-fuzz-XXXXXX";
        if (!mkdtemp(&top[0]))
            Finding("cannot make a folder for the input's files under $TMPDIR");
        m_top = top;
        m_root = top + "/p";
        // A folder whose name is no UTF-8 names no file the editors open.
        const bool folderOk = TreePath(input.folder) && wxString::FromUTF8(input.folder).utf8_string() == input.folder;
        const std::string folder = folderOk ? m_root + "/" + input.folder : m_root;
        const char* extension = input.language == CodeLanguage::Cpp      ? "cpp"
                                : input.language == CodeLanguage::Python ? "py"
                                : input.language == CodeLanguage::Perl   ? "pl"
                                                                         : "cs";
        const std::string source = folder + "/user." + extension;
        m_source = wxString::FromUTF8(source);
        m_header = wxString::FromUTF8(folder + "/user.h");
        size_t written = 0;
        for (const OtherFile& file : input.files)
            if (written < kMostFiles && TreePath(file.pathBytes) &&
                (file.fifo ? MakeFifo(m_root + "/" + file.pathBytes)
                           : Write(m_root + "/" + file.pathBytes, Rooted(file.bytes))))
                ++written;
        // Last: the file and its header are what the editors hold.
        Write(source, TextOf(input.source));
        if (input.language == CodeLanguage::Cpp)
            Write(folder + "/user.h", TextOf(input.header));
    }
    ~InputTree()
    {
        std::error_code error;
        std::filesystem::remove_all(m_top, error);
    }
    InputTree(const InputTree&) = delete;
    InputTree& operator=(const InputTree&) = delete;

    // The file's absolute path in the tree.
    const wxString& SourcePath() const { return m_source; }

    // C++: the files the header and the source include, found through the
    // build's database as the program finds them (wizards/MergeEditors.h,
    // IncludedBeside): the header's text as its editor holds it.
    IncludedFiles Included(const SourceLines& header) const
    {
        const wxString headerPath = m_header;
        const wxString root = wxString::FromUTF8(m_root);
        // Shared: the reader is copied with every copy of the texts.
        const auto headerLines = std::make_shared<const SourceLines>(header);
        return IncludedFilesOfBuild(m_source, [headerPath, headerLines, root](const wxString& path, SourceLines* lines) {
            if (path == headerPath) {
                *lines = *headerLines;
                return true;
            }
            if (Inside(root, path))
                return false;
            struct stat status {};
            if (::stat(path.fn_str(), &status) != 0 || S_ISDIR(status.st_mode))
                return false;
            lines->assign(1, wxString());
            return true;
        });
    }

    // C#: the program's other files as the program finds them
    // (wizards/MergeEditors.h, CSharpProgramOf), read from the disk.
    CSharpProgramFiles CSharpProgram() const
    {
        const wxString source = m_source;
        const wxString root = wxString::FromUTF8(m_root);
        return [source, root] {
            return ReadCSharpProgram(source, [root](const wxString& path, SourceLines* lines) {
                std::string bytes;
                return Inside(root, path) && ReadRegularFile(path, 32 * 1024 * 1024, &bytes) &&
                       DecodedSourceLines(std::move(bytes), lines);
            });
        };
    }

    // Python: the folder the file stands in, read from the disk.
    PythonFolder Python() const { return PythonFolderOf(m_source); }

private:
    static bool Inside(const wxString& root, const wxString& path)
    {
        return AbsoluteUnixPath(path, wxString()).StartsWith(root + "/");
    }

    std::string Rooted(std::string text) const
    {
        const std::string word = kRootWord;
        for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + m_root.size()))
            text.replace(at, word.size(), m_root);
        return text;
    }

    // Makes the folders a file of the tree at `path` needs; false where a
    // file of the tree stands where a folder must be.
    static bool MakeFolders(const std::string& path)
    {
        for (size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1))
            if (::mkdir(path.substr(0, slash).c_str(), 0700) != 0 && errno != EEXIST)
                return false;
        return true;
    }

    static bool MakeFifo(const std::string& path) { return MakeFolders(path) && ::mkfifo(path.c_str(), 0600) == 0; }

    // Writes the file, with the folders it needs; false where a file of
    // the tree stands where a folder must be, or the other way round.
    static bool Write(const std::string& path, const std::string& text)
    {
        if (!MakeFolders(path))
            return false;
        // O_NONBLOCK: a FIFO of the input's at the path fails the open, where
        // it would wait for a reader.
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0600);
        if (fd < 0)
            return false;
        size_t done = 0;
        while (done < text.size()) {
            const ssize_t wrote = ::write(fd, text.data() + done, text.size() - done);
            if (wrote <= 0)
                break;
            done += static_cast<size_t>(wrote);
        }
        return ::close(fd) == 0 && done == text.size();
    }

    std::string m_top;
    std::string m_root;
    wxString m_source;
    wxString m_header;
};

// Runs each input's work on a thread of its own that the fuzzer's timer
// signal (SIGALRM, -timeout) never interrupts: a read that waits on a FIFO
// of the input's keeps waiting, and the fuzzer reports the input as a hang
// once its limit is past; on the fuzzer's thread the signal would end the
// wait, and the read would go on as if the file couldn't be opened. The
// signal goes to the fuzzer's thread, which waits meanwhile. One thread
// for the process: a thread made for each input would leave the fuzzer
// allocations it counts as a leak to look for after every input.
class UninterruptedThread
{
public:
    static UninterruptedThread& Get()
    {
        static UninterruptedThread* const thread = new UninterruptedThread();
        return *thread;
    }

    template <class Work>
    void Run(const Work& work)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_work = [](const void* context) { (*static_cast<const Work*>(context))(); };
        m_context = &work;
        m_done = false;
        m_started.notify_one();
        m_ended.wait(lock, [this] { return m_done; });
    }

private:
    UninterruptedThread()
    {
        sigset_t alarm;
        sigset_t before;
        sigemptyset(&alarm);
        sigaddset(&alarm, SIGALRM);
        // The thread takes the mask of the one that starts it.
        pthread_sigmask(SIG_BLOCK, &alarm, &before);
        std::thread([this] { Loop(); }).detach();
        pthread_sigmask(SIG_SETMASK, &before, nullptr);
    }

    void Loop()
    {
        // The toolkit's switch is each thread's own but the main one's.
        wxLog::EnableLogging(false);
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;) {
            m_started.wait(lock, [this] { return m_work != nullptr; });
            void (*work)(const void*) = m_work;
            const void* context = m_context;
            m_work = nullptr;
            lock.unlock();
            work(context);
            lock.lock();
            m_done = true;
            m_ended.notify_one();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_started;
    std::condition_variable m_ended;
    void (*m_work)(const void*) = nullptr;
    const void* m_context = nullptr;
    bool m_done = false;
};

template <class Work>
void RunUninterrupted(const Work& work)
{
    UninterruptedThread::Get().Run(work);
}

// The texts a merge reads, as the program's merge target reads them
// (wizards/MergeEditors.h): the decoded files under the names the messages
// give them, with what the tree around the file says.
inline MergeTexts MergeTextsOf(const MergeInput& input, const InputTree& tree)
{
    MergeTexts texts;
    texts.language = input.language;
    texts.sourceName = input.language == CodeLanguage::Cpp ? "user.cpp" : "user.src";
    texts.headerName = "user.h";
    texts.pythonModule = input.Name(4);
    texts.SetLines(texts.SourceFile(), input.source);
    if (input.language == CodeLanguage::Cpp) {
        texts.SetLines(MarkerFile::CppHeader, input.header);
        texts.included = tree.Included(input.header);
    }
    if (input.language == CodeLanguage::CSharp)
        texts.csharpProgram = tree.CSharpProgram();
    if (input.language == CodeLanguage::Python)
        texts.pythonFolder = tree.Python();
    return texts;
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
        a.foundIncludes.size() != b.foundIncludes.size() || a.droppedLines != b.droppedLines)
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
    for (MarkerFile file : {MarkerFile::CppHeader, MarkerFile::CppSource}) {
        // The header is read as the source reads it where the source
        // includes it and the build's macros are known; else with the
        // macros of its includers above it, which the build's command line
        // alone doesn't tell.
        IncludedFiles included = texts.included;
        std::optional<SourceStructure> inSource;
        if (file == MarkerFile::CppHeader && included.MacrosKnown() && texts.sourceName != texts.headerName)
            inSource = CppHeaderAsSourceReadsIt(ReadCppStructure(texts.Source(), included), texts.headerName,
                                                texts.Header());
        if (file == MarkerFile::CppHeader)
            included.SetMacrosKnown(false);
        if (!SameReading(texts.Reading(file), inSource ? *inSource : ReadCppStructure(texts.Lines(file), included)))
            Finding("a reading made with the included files' readings shared differs from the one made alone");
    }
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
    if (!BlocksFit(result, [&texts](MarkerFile file) { return texts.Lines(file).size(); }))
        Finding("a merge block replaces lines past its file's end or lines another block touches");
    for (const MergeCaret& caret : result.carets) {
        if (caret.block >= result.blocks.size() || result.blocks[caret.block].file != caret.file)
            Finding("a caret names a block of another file or none");
        const MergeBlock& block = result.blocks[caret.block];
        if (caret.row < 0 || static_cast<size_t>(caret.row) >= block.lines.size() || caret.column < 0)
            Finding("a caret stands outside its block");
        size_t lines = texts.Lines(caret.file).size();
        for (const MergeBlock& other : result.blocks)
            if (other.file == caret.file)
                lines += other.lines.size() - static_cast<size_t>(std::max(other.replaced, 0));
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
        merged.SetLines(file, AppliedBlocks(texts.Lines(file), file, result));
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

// Once per process: the file names' conversion the programs start with
// (model/FileSystemNames.h), the toolkit's base library; a wx assert is a
// finding, not a line on stderr; no log output.
inline void StartMergeFuzzing()
{
    static wxInitializer* initializer = nullptr;
    if (initializer)
        return;
    UseFileSystemNames();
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
    CheckAboveTheTrees();
    UninterruptedThread::Get();
}

}  // namespace fuzz
