// A command's response files ("@FILE") read as gcc's and clang's drivers
// read them, before any option: each replaced by its words, one within
// another read in its place, all relative to the command's folder. A
// command is read within bounds, whatever its files hold, and says where
// it was read short.
#pragma once

#include <wx/string.h>

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

// What one command is read to (a build's own commands hold a few hundred
// words): each response file at most kMaxResponseFileBytes, nested at most
// kMaxResponseDepth deep, at most kMaxResponseFiles named, of at most
// kMaxResponseBytes together; at most kMaxCommandWords words in all past
// the compiler's, the command's own and its response files' ("@FILE"
// words too).
namespace commandline {
constexpr size_t kMaxResponseFileBytes = 4 << 20;
constexpr int kMaxResponseDepth = 8;
constexpr int kMaxResponseFiles = 64;
constexpr size_t kMaxResponseBytes = 16 << 20;
constexpr size_t kMaxCommandWords = 50000;
}  // namespace commandline

// Where a command was read short: a response file that can't be read, or a
// bound reached; or a response file that holds a NUL byte, which the
// compiler reads only up to there (gcc takes the file's text as a C string),
// and the wizards with it: that cut hides nothing from them (HidesOptions).
struct CommandCut
{
    enum class Why
    {
        kUnreadable,       // missing, or can't be read whole
        kNotRegular,       // a FIFO, a device, a folder
        kFileTooLarge,     // past kMaxResponseFileBytes
        kCommandTooLarge,  // past kMaxResponseBytes, with the files before it
        kTooDeep,          // past kMaxResponseDepth
        kTooManyFiles,     // past kMaxResponseFiles
        kNamesItself,      // named within itself, directly or through another
        kTooManyWords,     // past kMaxCommandWords: the words after it are not read
        kEndsAtNul,        // read up to its first NUL byte, as the compiler reads it
    };
    Why why;
    // The response file it concerns, absolute; empty: the command's own
    // words.
    wxString file;
};

// Whether what the cut leaves unread may hold options the compiler reads:
// all but a NUL byte's, past which the compiler reads nothing either.
bool HidesOptions(const CommandCut& cut);

// What a command's response files came to.
struct CommandRead
{
    size_t words = 0;  // past the compiler's, the files' in their place, "@FILE" words too
    int files = 0;     // response files read
    size_t bytes = 0;  // their bytes
    int depth = 0;     // the deepest read: 1, a file the command names
};

struct ExpandedCommand
{
    // The files' texts, which `words` views (their words are written over
    // them).
    std::deque<std::string> texts;
    // The words past the compiler's, each "@FILE" replaced by the file's;
    // views into the command's words and `texts`.
    std::vector<std::string_view> words;
    // The first cut of each kind.
    std::vector<CommandCut> cuts;
    CommandRead read;
};

// The words of `command` past the first (the compiler's) with each "@FILE"
// replaced by the words of the response file FILE (relative to
// `directory`), each up to its first NUL byte. The files being read are a
// stack, not a recursion, so that nothing a file holds reaches deeper into
// this process's own stack than the bound of nesting. A file named within itself, directly or through
// another, is read once: the compilers refuse such a command. The result
// views `command`, which must outlive it.
ExpandedCommand ExpandResponseFiles(const std::vector<std::string>& command, const wxString& directory);

// The words of a response file as gcc splits one: blanks between words,
// quotes ('...', "...") and a backslash, which takes the next character
// as it is, inside quotes too; a NUL byte ends the text.
std::vector<std::string> ResponseFileWords(const std::string& text);

// One line for each cut, after the database's name `database`, naming
// each response file relative to `project` where it is inside it, else to
// the command's folder.
std::vector<wxString> ResponseFileNotes(const std::vector<CommandCut>& cuts, const wxString& commandDirectory,
                                        const wxString& database, const wxString& project);
