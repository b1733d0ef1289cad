#include "reading/cppbuild/ResponseFiles.h"

#include "reading/cppbuild/DatabasePlaces.h"
#include "reading/text/RegularFiles.h"
#include "reading/text/UnixPaths.h"

#include <wx/intl.h>

#include <algorithm>
#include <utility>

namespace {

// The next word of a response file's text from `at` on, split as
// ResponseFileWords splits one and written over the text where it stood (a
// word is never longer than what it is written with), so that taking a
// word copies nothing; false at the text's end.
bool NextResponseWord(std::string& text, size_t& at, std::string_view* word)
{
    const auto blank = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
    };
    size_t i = at;
    while (i < text.size() && blank(text[i]))
        ++i;
    if (i >= text.size()) {
        at = i;
        return false;
    }
    const size_t start = i;
    size_t end = i;
    char quote = 0;
    for (; i < text.size() && (quote || !blank(text[i])); ++i) {
        const char c = text[i];
        if (c == '\\') {
            if (i + 1 < text.size())
                text[end++] = text[++i];
        } else if (quote) {
            if (c == quote)
                quote = 0;
            else
                text[end++] = c;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else {
            text[end++] = c;
        }
    }
    at = i;
    *word = std::string_view(text).substr(start, end - start);
    return true;
}

// gcc reads a response file's text as a C string: what follows a NUL byte
// is no option of the command's, and is not read here either. Whether
// there was one to cut the text at.
bool CutAtNul(std::string& text)
{
    const size_t nul = text.find('\0');
    if (nul == std::string::npos)
        return false;
    text.resize(nul);
    return true;
}

// The bytes of the regular file at `path`, at most `most`, with the stamp
// of the file opened (which tells it from every other file).
FileFound ReadResponseFile(const wxString& path, size_t most, std::string* text, FileStamp* stamp)
{
    RegularFileStream stream;
    const FileFound found = stream.Open(path, most);
    if (found != FileFound::kRegular)
        return found;
    *stamp = stream.Stamp();
    text->resize(static_cast<size_t>(stamp->size));
    size_t done = 0;
    while (done < text->size()) {
        const size_t got = stream.Read(&(*text)[done], text->size() - done);
        if (got == 0)
            break;
        done += got;
    }
    return done == text->size() && !stream.Failed() ? FileFound::kRegular : FileFound::kNothing;
}

void NoteCut(std::vector<CommandCut>& cuts, CommandCut::Why why, const wxString& file)
{
    for (const CommandCut& cut : cuts)
        if (cut.why == why)
            return;
    cuts.push_back({why, file});
}

}  // namespace

ExpandedCommand ExpandResponseFiles(const std::vector<std::string>& command, const wxString& directory)
{
    using namespace commandline;
    using Why = CommandCut::Why;
    ExpandedCommand expanded;
    struct Level
    {
        std::string* text;
        size_t at;
        wxString path;
        FileStamp stamp;
    };
    // The response files being read, the outermost first.
    std::vector<Level> levels;
    size_t next = 1;
    // Every word taken counts, "@FILE" words too, so that a file of names
    // of files costs no more than one of options.
    size_t taken = 0;
    int named = 0;
    size_t bytes = kMaxResponseBytes;
    for (;;) {
        std::string_view word;
        if (!levels.empty()) {
            Level& level = levels.back();
            if (!NextResponseWord(*level.text, level.at, &word)) {
                levels.pop_back();
                continue;
            }
        } else if (next < command.size()) {
            word = command[next++];
        } else {
            break;
        }
        if (taken == kMaxCommandWords) {
            NoteCut(expanded.cuts, Why::kTooManyWords, levels.empty() ? wxString() : levels.back().path);
            break;
        }
        ++taken;
        if (word.size() < 2 || word[0] != '@') {
            expanded.words.push_back(word);
            continue;
        }
        const wxString path = AbsoluteUnixPath(wxString::FromUTF8(word.data() + 1, word.size() - 1), directory);
        if (static_cast<int>(levels.size()) >= kMaxResponseDepth) {
            NoteCut(expanded.cuts, Why::kTooDeep, path);
            continue;
        }
        // Every file named counts, read or not: a command that names a
        // thousand missing files opens no more than one that names them
        // once.
        if (named == kMaxResponseFiles) {
            NoteCut(expanded.cuts, Why::kTooManyFiles, path);
            continue;
        }
        ++named;
        const size_t most = std::min(kMaxResponseFileBytes, bytes);
        Level level{nullptr, 0, path, FileStamp()};
        std::string text;
        const FileFound found = ReadResponseFile(path, most, &text, &level.stamp);
        if (found != FileFound::kRegular) {
            NoteCut(expanded.cuts,
                    found == FileFound::kNotRegular ? Why::kNotRegular
                    : found == FileFound::kNothing  ? Why::kUnreadable
                    : most == kMaxResponseFileBytes ? Why::kFileTooLarge
                                                    : Why::kCommandTooLarge,
                    path);
            continue;
        }
        // A file named within itself, directly or through another, is read
        // once: the compilers refuse such a command.
        const auto same = [&level](const Level& outer) {
            return outer.stamp.device == level.stamp.device && outer.stamp.inode == level.stamp.inode;
        };
        if (std::any_of(levels.begin(), levels.end(), same)) {
            NoteCut(expanded.cuts, Why::kNamesItself, path);
            continue;
        }
        bytes -= text.size();
        expanded.read.files += 1;
        expanded.read.bytes += text.size();
        if (CutAtNul(text))
            NoteCut(expanded.cuts, Why::kEndsAtNul, path);
        expanded.read.depth = std::max(expanded.read.depth, static_cast<int>(levels.size()) + 1);
        expanded.texts.push_back(std::move(text));
        level.text = &expanded.texts.back();
        levels.push_back(std::move(level));
    }
    expanded.read.words = taken;
    return expanded;
}

bool HidesOptions(const CommandCut& cut)
{
    return cut.why != CommandCut::Why::kEndsAtNul;
}

std::vector<std::string> ResponseFileWords(const std::string& text)
{
    std::string written = text;
    CutAtNul(written);
    std::vector<std::string> words;
    std::string_view word;
    for (size_t at = 0; NextResponseWord(written, at, &word);)
        words.emplace_back(word);
    return words;
}

std::vector<wxString> ResponseFileNotes(const std::vector<CommandCut>& cuts, const wxString& commandDirectory,
                                        const wxString& database, const wxString& project)
{
    using Why = CommandCut::Why;
    struct Reason
    {
        Why why;
        const char* text;  // of the database's name and the response file's
    };
    static const Reason kReasons[] = {
        {Why::kUnreadable,
         wxTRANSLATE("%s: the response file %s is not read: it is not there or can't be read; names are written in full.")},
        {Why::kNotRegular,
         wxTRANSLATE("%s: the response file %s is not read: it is no regular file; names are written in full.")},
        {Why::kFileTooLarge, wxTRANSLATE("%s: the response file %s is not read: it is larger than the 4 MB the wizards "
                                         "read of one; names are written in full.")},
        {Why::kCommandTooLarge,
         wxTRANSLATE("%s: the response file %s is not read: the command's response files hold more than the 16 MB the "
                     "wizards read; names are written in full.")},
        {Why::kTooDeep,
         wxTRANSLATE("%s: the response file %s is not read: it is nested more than 8 deep; names are written in full.")},
        {Why::kTooManyFiles, wxTRANSLATE("%s: the response file %s is not read: the command names more than 64 "
                                         "response files; names are written in full.")},
        {Why::kNamesItself,
         wxTRANSLATE("%s: the response file %s is read once: it is named again within itself; names are written in full.")},
        {Why::kTooManyWords, wxTRANSLATE("%s: the response file %s is read only in part: the command holds more than "
                                         "the 50,000 words the wizards read; names are written in full.")},
        {Why::kEndsAtNul, wxTRANSLATE("%s: the response file %s is read up to the NUL byte it holds, where the "
                                      "compiler stops reading it too; what follows is not read.")},
    };
    static_assert(commandline::kMaxResponseFileBytes == 4 << 20 && commandline::kMaxResponseBytes == 16 << 20 &&
                      commandline::kMaxResponseDepth == 8 && commandline::kMaxResponseFiles == 64 &&
                      commandline::kMaxCommandWords == 50000,
                  "the notes name the bounds");
    std::vector<wxString> notes;
    for (const CommandCut& cut : cuts) {
        if (cut.file.empty()) {
            notes.push_back(wxString::Format(
                _("%s: a command holds more than the 50,000 words the wizards read; names are written in full."),
                database));
            continue;
        }
        // Inside the project, as the database is named; else from the
        // command's folder, where the command names it.
        wxString name = NameInProject(cut.file, project);
        if (name == cut.file)
            name = NameInProject(cut.file, commandDirectory);
        for (const Reason& reason : kReasons)
            if (reason.why == cut.why)
                notes.push_back(wxString::Format(wxGetTranslation(reason.text), database, name));
    }
    return notes;
}
