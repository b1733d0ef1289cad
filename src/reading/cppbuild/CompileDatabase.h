// A build database (compile_commands.json) as it is kept between reads:
// read once per change of the file, the file's text held in one block as it
// was read, and of each entry only the place of its command's text (or of
// its arguments) in that text, its folder and its source, indexed by
// source. A command is split into words only when a wizard asks for its
// entry. Every reader of the program (the window's thread and any other)
// shares the one copy of each file.
#pragma once

#include "reading/text/RegularFiles.h"

#include <wx/string.h>

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct CompileFlags;

class CompileDatabase
{
public:
    CompileDatabase();
    ~CompileDatabase();
    // The entries and the index hold views into the text.
    CompileDatabase(const CompileDatabase&) = delete;
    CompileDatabase& operator=(const CompileDatabase&) = delete;

    // Why all, or some, of a database is not read: said in one line,
    // after the file's name (CompileDatabaseNotes).
    struct Problem
    {
        enum Kind
        {
            kNotRegular,
            kTooLarge,
            kUnreadable,
            kEmpty,     // nothing but blanks
            kNoList,    // not JSON from its start, or not an array
            kCutShort,  // not JSON from a line on: the entries above are read
            kNotUtf8,   // an entry with bytes that aren't UTF-8
            kHalfPair,  // an entry with a \u escape of half a surrogate pair
            kNoDirectory,
            kNoFile,
            kNoCommand,
            kNotEntry,  // an element of the list that is no object
            kKinds
        };
        Kind kind;
        size_t line = 0;   // the first line it was met at (from 1)
        size_t count = 1;  // entries it cost
    };

    // The database in `bytes` (the file's whole text).
    static std::shared_ptr<const CompileDatabase> FromText(const std::string& bytes);
    // The database in the file at `path`, read now, and the stamp of the
    // file it read.
    static std::shared_ptr<const CompileDatabase> FromFile(const wxString& path, FileStamp* stamp = nullptr);

    // The flags of the entry for `source` (absolute): its own entry, else
    // that of the first source in the same folder of the same stem (a
    // header's source), else that of the first source in the same folder.
    // Paths are matched as the file system sees them, as the language
    // servers match them: `source` as given, then with the links of its
    // path resolved, then through an entry's folder that is the same
    // folder by its links. False when no entry fits.
    bool FlagsOf(const wxString& source, CompileFlags* flags) const;

    // Whether the file was read as a list of entries (some may be lost).
    bool Read() const { return m_read; }
    const std::vector<Problem>& Problems() const { return m_problems; }

    struct Entry
    {
        // The source, absolute: a view into the text, or into m_sources
        // where the file names it otherwise.
        std::string_view source;
        // The command line's JSON string (`shell`), between its quotes, or
        // the arguments' JSON list, from its [ to its ], in the text, as
        // the file holds them: checked when read, unescaped when asked.
        std::string_view command;
        unsigned directory = 0;  // into m_directories
        bool shell = false;
    };

private:
    // Reads the text into the entries (CompileDatabaseJson.cpp).
    friend class CompileDatabaseBuilder;

    // The file's text, held in one block.
    class Text;

    // An index of each key's first entry, in slots of entry numbers: what
    // it costs is a few bytes an entry, and no allocation but its growth.
    class FirstIndex
    {
    public:
        enum Key
        {
            kSource,  // the source's path
            kStem,    // its path without the name's extension
            kFolder,  // its folder
        };
        explicit FirstIndex(Key key) : m_key(key) {}
        // Entry `index` of `entries`, unless an earlier one has its key.
        void Add(const std::vector<Entry>& entries, unsigned index);
        // The first entry of `key`, or -1.
        long Find(const std::vector<Entry>& entries, std::string_view key) const;

    private:
        std::string_view KeyOf(const Entry& entry) const;
        void Grow(const std::vector<Entry>& entries);

        Key m_key;
        std::vector<std::uint32_t> m_slots;  // an entry's number + 1, or 0
        size_t m_used = 0;
    };

    // The index of the entry FlagsOf takes for `wanted` (absolute, normal),
    // or -1.
    long EntryOf(const std::string& wanted) const;

    bool m_read = false;
    std::vector<Problem> m_problems;
    std::unique_ptr<Text> m_text;
    std::vector<Entry> m_entries;
    std::deque<std::string> m_sources;
    std::vector<std::string> m_directories;
    // By the source's path, by its path without the name's extension, and
    // by its folder: the first entry of each.
    FirstIndex m_bySource{FirstIndex::kSource}, m_byStem{FirstIndex::kStem}, m_byFolder{FirstIndex::kFolder};
};

// The database at `path` (absolute), read when the file's stamp (its
// device and inode, size, modification and change times, FileStamp) is not
// the one last read, or when that one was unsure (the file may have been
// written again within the same tick of its file system's clock:
// MayChangeUnseen); else the copy read then. Never null: a file that is not
// read is a database with its problem.
std::shared_ptr<const CompileDatabase> ReadCompileDatabase(const wxString& path);

// How many times a database's text was parsed in this process: what a
// test counts where a second read must parse nothing.
size_t CompileDatabaseParses();

// A database's problems, each in one line that names the file as `name`.
std::vector<wxString> CompileDatabaseNotes(const CompileDatabase& database, const wxString& name);

// `number` with its thousands grouped by commas, as a line number is
// written in a note.
wxString GroupedNumber(size_t number);
