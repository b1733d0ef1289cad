/*
 * Turns a build database's JSON into an index of its entries and answers, for one source, which
 * compiler flags apply to it. Bytes flow from memory or a file through DatabaseBytes, which mends
 * what would stop the JSON lexer, then through ByteIterator into the lexer, whose events
 * CompileDatabaseBuilder gathers into entries and counted problems. FlagsOf looks a source up in
 * that index and only then splits the chosen entry's command into words. ReadCompileDatabase keeps
 * a few read databases behind a lock, matched by path and file stamp, and CompileDatabaseNotes
 * words the problems for the user.
 */
#include "reading/CompileDatabase.h"

#include "codegen/Utf8Text.h"
#include "reading/CompileCommands.h"
#include "reading/UnixPaths.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <iterator>
#include <mutex>

namespace compiledb {

// Far past any build database a build writes (the largest projects' reach
// hundreds of megabytes); a file larger still is named in a note, unread.
const unsigned long long kMaxDatabaseBytes = 1024ULL * 1024 * 1024;
// The databases kept read: a program's editors rarely touch more builds.
const size_t kKeptDatabases = 4;

// Atomic because databases are parsed outside keptLock, so two threads may count at once.
std::atomic<size_t> parses{0};

// The bytes of a database as the JSON lexer takes them. Inside a string,
// each byte that isn't UTF-8 becomes U+FFFD and each \u escape of half a
// surrogate pair becomes \uFFFD, so that the lexer reads on; both are
// counted, with their line, and the entry that held them is dropped.
// Everything else passes as it is.
class DatabaseBytes
{
public:
    enum Mend
    {
        kNotUtf8,
        kHalfPair,
        kMends
    };

    // Over memory there is no stream, so Have can't refill and the end of the given bytes is the
    // end of the input. The bytes are read in place and must outlive this object.
    DatabaseBytes(const char* data, size_t size) : m_data(data), m_end(size) {}
    explicit DatabaseBytes(RegularFileStream* stream) : m_stream(stream), m_buffer(kBlock)
    {
        // The data pointer aims into the object's own buffer, so the buffer must keep its size,
        // and a copy of the object would still read the original's buffer.
        m_data = m_buffer.data();
    }

    // The next byte for the lexer, or -1 at the end.
    int Next()
    {
        // Held-back bytes go out before anything else and skip the tests below. That is how the
        // quote of an escaped \" passes without flipping m_inString.
        if (m_pendingAt < m_pendingCount)
            return static_cast<unsigned char>(m_pending[m_pendingAt++]);
        // Most bytes: ASCII that neither begins nor ends anything.
        if (m_at < m_end) {
            // The cast comes first because char may be signed: a byte such as 0xE9 would otherwise
            // be negative and pass the test for ASCII.
            const unsigned char c = static_cast<unsigned char>(m_data[m_at]);
            if (c < 0x80 && c != '\\' && c != '"' && c != '\n') {
                ++m_at;
                return c;
            }
        }
        if (!Have(1))
            return -1;
        const unsigned char c = Raw(0);
        // Outside a string nothing is mended: a stray backslash or high byte reaches the lexer as
        // it is and becomes its parse error.
        if (!m_inString || (c != '\\' && c < 0x80)) {
            if (c == '"')
                m_inString = !m_inString;
            Take(1);
            return c;
        }
        return c == '\\' ? Escape() : Multibyte();
    }

    // The line of the last byte passed on (from 1).
    size_t Line() const { return m_line; }
    // Begins counting the mends afresh (at an entry's start).
    void Mark()
    {
        // Clears the counts and the first line together; FinishEntry judges an entry by what was
        // counted after this call, so one bad entry doesn't cost the next one.
        std::fill(std::begin(m_mends), std::end(m_mends), 0);
        m_firstMendLine = 0;
    }
    // The mends of a kind since the mark, and the line of the first.
    size_t Mends(Mend kind) const { return m_mends[kind]; }
    size_t FirstMendLine() const { return m_firstMendLine; }

private:
    static const size_t kBlock = 1 << 16;

    unsigned char Raw(size_t k) const { return static_cast<unsigned char>(m_data[m_at + k]); }

    // Whether `count` raw bytes lie ahead.
    bool Have(size_t count)
    {
        // Raw may be called only for bytes this has confirmed. It may shift the buffer and reset
        // m_at, which is harmless to callers because Raw counts from m_at, but a saved index into
        // the buffer would go stale.
        if (m_end - m_at >= count)
            return true;
        if (!m_stream)
            return false;
        // Keep what lies ahead at the front and fill the rest.
        std::copy(m_buffer.begin() + static_cast<std::ptrdiff_t>(m_at),
                  m_buffer.begin() + static_cast<std::ptrdiff_t>(m_end), m_buffer.begin());
        m_end -= m_at;
        m_at = 0;
        // A read may return less than asked, so it repeats until enough bytes lie ahead. The
        // largest request is 12, far below the block size, so there is room to read into on each
        // turn.
        while (m_end < count) {
            const size_t got = m_stream->Read(m_buffer.data() + m_end, m_buffer.size() - m_end);
            if (got == 0)
                return false;
            m_end += got;
        }
        return true;
    }

    void Take(size_t count)
    {
        // Newlines are counted over all the bytes taken, since a malformed escape may carry one: a
        // backslash right before a line break is passed as a pair.
        for (size_t i = 0; i < count; ++i)
            if (m_data[m_at + i] == '\n')
                ++m_line;
        m_at += count;
    }

    // Passes on the first of `count` raw bytes and holds back the rest.
    int Pass(size_t count)
    {
        const int first = Raw(0);
        m_pendingAt = 0;
        m_pendingCount = count - 1;
        for (size_t i = 1; i < count; ++i)
            m_pending[i - 1] = static_cast<char>(Raw(i));
        Take(count);
        return first;
    }

    // Passes on `text` for the `count` raw bytes it stands for.
    int Replace(size_t count, const char* text, Mend kind)
    {
        Take(count);
        ++m_mends[kind];
        if (m_firstMendLine == 0)
            m_firstMendLine = m_line;
        m_pendingAt = 0;
        m_pendingCount = std::strlen(text) - 1;
        std::memcpy(m_pending, text + 1, m_pendingCount);
        return static_cast<unsigned char>(text[0]);
    }

    // Reads four hex digits, either case, starting `from` bytes ahead; the caller must have
    // confirmed them with Have. On false, `value` holds a partial result that mustn't be used.
    bool Hex(size_t from, unsigned* value) const
    {
        *value = 0;
        for (size_t i = from; i < from + 4; ++i) {
            const unsigned char c = Raw(i);
            const int digit = c >= '0' && c <= '9'   ? c - '0'
                              : c >= 'a' && c <= 'f' ? c - 'a' + 10
                              : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                     : -1;
            if (digit < 0)
                return false;
            *value = *value * 16 + static_cast<unsigned>(digit);
        }
        return true;
    }

    int Escape()
    {
        if (!Have(2) || Raw(1) != 'u')
            return Pass(Have(2) ? 2 : 1);
        unsigned unit = 0;
        // A malformed escape is the lexer's to report.
        if (!Have(6) || !Hex(2, &unit))
            return Pass(2);
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            unsigned low = 0;
            if (Have(12) && Raw(6) == '\\' && Raw(7) == 'u' && Hex(8, &low) && low >= 0xDC00 && low <= 0xDFFF)
                return Pass(12);
            return Replace(6, "\\uFFFD", kHalfPair);
        }
        // A low half met here has no high half before it, because a valid pair was already taken
        // whole by the branch above.
        if (unit >= 0xDC00 && unit <= 0xDFFF)
            return Replace(6, "\\uFFFD", kHalfPair);
        return Pass(6);
    }

    // A byte of 0x80 and above in a string: a whole UTF-8 character passes.
    int Multibyte()
    {
        const unsigned char c = Raw(0);
        size_t length = 0;
        unsigned char low = 0x80, high = 0xBF;
        // The lead byte sets the length and the range of the second byte. Narrowed ranges shut out
        // overlong forms (after E0 and F0), surrogates (after ED) and values past U+10FFFF (after
        // F4). Any other lead, such as C0 or a lone continuation byte, keeps length 0 and is
        // invalid.
        if (c >= 0xC2 && c <= 0xDF) {
            length = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            length = 3;
            low = c == 0xE0 ? 0xA0 : 0x80;
            high = c == 0xED ? 0x9F : 0xBF;
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
            low = c == 0xF0 ? 0x90 : 0x80;
            high = c == 0xF4 ? 0x8F : 0xBF;
        }
        bool valid = length > 0 && Have(length) && Raw(1) >= low && Raw(1) <= high;
        for (size_t i = 2; valid && i < length; ++i)
            valid = Raw(i) >= 0x80 && Raw(i) <= 0xBF;
        // A bad sequence loses one byte at a time, so reading resumes at the earliest possible
        // character: E2 82 41 becomes two U+FFFD, counted as two mends, and then the letter A.
        return valid ? Pass(length) : Replace(1, "\xEF\xBF\xBD", kNotUtf8);
    }

    RegularFileStream* m_stream = nullptr;
    std::vector<char> m_buffer;
    const char* m_data = nullptr;
    size_t m_at = 0;
    size_t m_end = 0;
    size_t m_line = 1;
    bool m_inString = false;
    // Must hold the longest run passed at once less its first byte: 11 for a surrogate pair of two
    // escapes.
    char m_pending[12] = {};
    size_t m_pendingAt = 0;
    size_t m_pendingCount = 0;
    size_t m_mends[kMends] = {};
    // Zero means no mend since the mark; lines count from 1, so it can't be mistaken for a real
    // one.
    size_t m_firstMendLine = 0;
};

// What the lexer reads DatabaseBytes through.
class ByteIterator
{
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    ByteIterator() = default;
    // Reads the first byte at once, so that operator* has a value before any increment. Copies
    // share one DatabaseBytes, and advancing one uses up the byte for the others: a single pass
    // only.
    explicit ByteIterator(DatabaseBytes* bytes) : m_bytes(bytes) { ++*this; }

    const char& operator*() const { return m_char; }
    ByteIterator& operator++()
    {
        const int next = m_bytes->Next();
        m_char = static_cast<char>(next);
        // At the end the pointer becomes null, which makes this iterator equal to a default-built
        // one; that is how the lexer's `last` is reached. It mustn't be advanced after that.
        if (next < 0)
            m_bytes = nullptr;
        return *this;
    }
    bool operator==(const ByteIterator& other) const { return m_bytes == other.m_bytes; }
    bool operator!=(const ByteIterator& other) const { return m_bytes != other.m_bytes; }

private:
    DatabaseBytes* m_bytes = nullptr;
    char m_char = 0;
};

// The index's keys of a source's absolute path: its folder, and its path
// without the name's extension.
std::string_view FolderKey(std::string_view path)
{
    // For /src/a.cpp this gives /src; for a file right under the root, or a path with no slash, it
    // gives an empty key. The view points into the argument, as StemKey's does.
    const size_t slash = path.rfind('/');
    return path.substr(0, slash == std::string_view::npos ? 0 : slash);
}

std::string_view StemKey(std::string_view path)
{
    // A dot counts only within the name: /src/a.cpp and /src/a.h both give /src/a, which lets a
    // header find its source, while /lib.d/a has no extension and stays whole.
    const size_t slash = path.rfind('/');
    const size_t dot = path.rfind('.');
    return dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash) ? path
                                                                                              : path.substr(0, dot);
}

}  // namespace compiledb

using compiledb::DatabaseBytes;

// Reads the JSON lexer's events into a database: of each entry only its
// directory, file and command words; every other value is dropped as it
// is read.
class CompileDatabaseBuilder : public nlohmann::json_sax<nlohmann::json>
{
public:
    // Both pointers are borrowed and must outlive Build; the database is filled in place as the
    // events arrive.
    CompileDatabaseBuilder(CompileDatabase* database, DatabaseBytes* bytes) : m_database(database), m_bytes(bytes) {}

    // Parses the bytes; the database holds what was read and why the rest
    // was not.
    void Build()
    {
        ++compiledb::parses;
        compiledb::ByteIterator first(m_bytes), last;
        nlohmann::json::sax_parse(first, last, this);
        // A list that broke off still counts as read, with the entries finished before the break.
        // The result of sax_parse isn't needed, because the handlers have already recorded why it
        // stopped.
        m_database->m_read = m_list;
        for (const CompileDatabase::Problem& problem : m_problems)
            if (problem.count > 0)
                m_database->m_problems.push_back(problem);
    }

    bool null() override { return Scalar(); }
    bool boolean(bool) override { return Scalar(); }
    bool number_integer(number_integer_t) override { return Scalar(); }
    bool number_unsigned(number_unsigned_t) override { return Scalar(); }
    bool number_float(number_float_t, const string_t&) override { return Scalar(); }
    bool binary(binary_t&) override { return Scalar(); }

    bool string(string_t& value) override
    {
        // Depth counts the open arrays and objects: 1 is inside the list, 2 inside an entry, 3
        // inside its arguments. When a key is repeated in an entry, the later string wins.
        if (m_depth == 2) {
            switch (m_key) {
            case kDirectory:
                m_entry.directory = std::move(value);
                m_entry.hasDirectory = true;
                break;
            case kFile:
                m_entry.file = std::move(value);
                m_entry.hasFile = true;
                break;
            case kCommand:
                m_entry.command = std::move(value);
                m_entry.hasCommand = true;
                break;
            default:
                break;
            }
            return true;
        }
        if (m_depth == 3 && m_inArguments) {
            // A NUL can't stand in a word a program is given.
            if (value.find('\0') != std::string::npos)
                m_entry.argumentsBad = true;
            // Each word ends in a NUL, so an empty argument survives as a NUL of its own: cc, "",
            // a.c is kept as cc\0\0a.c\0. FlagsOf splits it the same way.
            m_entry.words += value;
            m_entry.words += '\0';
            return true;
        }
        return Scalar();
    }

    bool start_object(std::size_t) override
    {
        if (m_depth == 0)
            return NoList();
        if (m_depth == 1) {
            // A fresh entry and fresh mend counts must start together, or leftovers of the last
            // entry would be charged to this one.
            m_entry = PendingEntry();
            m_entry.line = m_bytes->Line();
            m_bytes->Mark();
        }
        if (m_depth == 3 && m_inArguments)
            m_entry.argumentsBad = true;
        ++m_depth;
        return true;
    }

    bool key(string_t& value) override
    {
        // Keys deeper than the entry's own are ignored, so a "file" inside a nested object can't
        // pass for the entry's.
        if (m_depth == 2)
            m_key = value == "directory"   ? kDirectory
                    : value == "file"      ? kFile
                    : value == "command"   ? kCommand
                    : value == "arguments" ? kArguments
                                           : kOther;
        return true;
    }

    bool end_object() override
    {
        --m_depth;
        if (m_depth == 1)
            FinishEntry();
        return true;
    }

    bool start_array(std::size_t) override
    {
        if (m_depth == 0)
            m_list = true;
        else if (m_depth == 1)
            Lost(CompileDatabase::Problem::kNotEntry, m_bytes->Line());
        else if (m_depth == 2 && m_key == kArguments) {
            // A repeated "arguments" list starts over, replacing the earlier words and clearing
            // their fault. Anything but a string inside it spoils the list, nested arrays and
            // objects included.
            m_inArguments = true;
            m_entry.hasArguments = true;
            m_entry.argumentsBad = false;
            m_entry.words.clear();
        } else if (m_depth == 3 && m_inArguments)
            m_entry.argumentsBad = true;
        ++m_depth;
        return true;
    }

    bool end_array() override
    {
        --m_depth;
        // Depth 2 means the array just closed was a direct value of the entry; the end of an array
        // nested within the arguments leaves the flag set.
        if (m_depth == 2)
            m_inArguments = false;
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override
    {
        // Without an open list nothing can be used, as with an empty input. Otherwise the finished
        // entries stay, while the one being read is lost, since FinishEntry runs only when an
        // entry closes.
        if (!m_list)
            return NoList();
        Lost(CompileDatabase::Problem::kCutShort, m_bytes->Line());
        return false;
    }

private:
    enum Key
    {
        kOther,
        kDirectory,
        kFile,
        kCommand,
        kArguments
    };

    struct PendingEntry
    {
        std::string directory, file, command, words;
        bool hasDirectory = false, hasFile = false, hasCommand = false, hasArguments = false, argumentsBad = false;
        size_t line = 0;
    };

    bool Scalar()
    {
        // A value that is no string, in place of a directory, file or command, withdraws what an
        // earlier key of the same name gave. For "arguments" it changes nothing, so the entry can
        // still go by its command.
        if (m_depth == 0)
            return NoList();
        if (m_depth == 1)
            Lost(CompileDatabase::Problem::kNotEntry, m_bytes->Line());
        else if (m_depth == 2 && m_key == kDirectory)
            m_entry.hasDirectory = false;
        else if (m_depth == 2 && m_key == kFile)
            m_entry.hasFile = false;
        else if (m_depth == 2 && m_key == kCommand)
            m_entry.hasCommand = false;
        else if (m_depth == 3 && m_inArguments)
            m_entry.argumentsBad = true;
        return true;
    }

    bool NoList()
    {
        // Returning false stops the parser. Clearing m_list makes Build report the database as not
        // read.
        m_list = false;
        m_database->m_entries.clear();
        Lost(CompileDatabase::Problem::kNoList, m_bytes->Line());
        return false;
    }

    void Lost(CompileDatabase::Problem::Kind kind, size_t line)
    {
        CompileDatabase::Problem& problem = m_problems[kind];
        // Only the first line of each kind is kept; later ones just raise the count.
        if (problem.count++ == 0)
            problem.line = line;
    }

    void FinishEntry()
    {
        using Problem = CompileDatabase::Problem;
        PendingEntry& e = m_entry;
        // Checked first because a mended string no longer names the real path or flag. The checks
        // end at the first that fails, so each lost entry is counted under one kind.
        if (m_bytes->Mends(DatabaseBytes::kNotUtf8) > 0)
            return Lost(Problem::kNotUtf8, m_bytes->FirstMendLine());
        if (m_bytes->Mends(DatabaseBytes::kHalfPair) > 0)
            return Lost(Problem::kHalfPair, m_bytes->FirstMendLine());
        // A directory not absolute names no folder a build ran in.
        if (!e.hasDirectory || e.directory.empty() || e.directory[0] != '/')
            return Lost(Problem::kNoDirectory, e.line);
        if (!e.hasFile)
            return Lost(Problem::kNoFile, e.line);
        // An "arguments" list takes precedence over "command", even when it is spoiled: the entry
        // is then lost rather than read from its command.
        if (e.hasArguments ? e.argumentsBad : !e.hasCommand)
            return Lost(Problem::kNoCommand, e.line);
        CompileDatabase& d = *m_database;
        // Entries mostly share a few directories, so each spelling is normalized and stored once,
        // and entries refer to it by index.
        auto known = m_directories.find(e.directory);
        if (known == m_directories.end()) {
            d.m_directories.push_back(NormalUnixPath(e.directory, std::string()));
            known = m_directories.emplace(e.directory, static_cast<unsigned>(d.m_directories.size() - 1)).first;
        }
        CompileDatabase::Entry entry;
        entry.directory = known->second;
        entry.source = NormalUnixPath(e.file, d.m_directories[entry.directory]);
        entry.shell = !e.hasArguments;
        // The shell flag records which form the words are in, a command line or NUL-ended words,
        // and FlagsOf needs it to split them.
        entry.words = std::move(entry.shell ? e.command : e.words);
        entry.words.shrink_to_fit();
        d.m_entries.push_back(std::move(entry));
        const std::string_view source = d.m_entries.back().source;
        const unsigned index = static_cast<unsigned>(d.m_entries.size() - 1);
        // The first entry of each key is the one taken.
        d.m_bySource.emplace(source, index);
        d.m_byStem.emplace(compiledb::StemKey(source), index);
        d.m_byFolder.emplace(compiledb::FolderKey(source), index);
    }

    CompileDatabase* m_database;
    DatabaseBytes* m_bytes;
    int m_depth = 0;
    bool m_list = false;
    bool m_inArguments = false;
    Key m_key = kOther;
    PendingEntry m_entry;
    std::unordered_map<std::string, unsigned> m_directories;
    // Lost indexes this by kind, so the rows must stand in the order of the Kind enum; a new kind
    // needs its row at the matching place.
    CompileDatabase::Problem m_problems[CompileDatabase::Problem::kKinds] = {
        {CompileDatabase::Problem::kNotRegular, 0, 0},  {CompileDatabase::Problem::kTooLarge, 0, 0},
        {CompileDatabase::Problem::kUnreadable, 0, 0},  {CompileDatabase::Problem::kNoList, 0, 0},
        {CompileDatabase::Problem::kCutShort, 0, 0},    {CompileDatabase::Problem::kNotUtf8, 0, 0},
        {CompileDatabase::Problem::kHalfPair, 0, 0},    {CompileDatabase::Problem::kNoDirectory, 0, 0},
        {CompileDatabase::Problem::kNoFile, 0, 0},      {CompileDatabase::Problem::kNoCommand, 0, 0},
        {CompileDatabase::Problem::kNotEntry, 0, 0},
    };
};

std::shared_ptr<const CompileDatabase> CompileDatabase::FromText(const std::string& bytes)
{
    auto database = std::make_shared<CompileDatabase>();
    DatabaseBytes source(bytes.data(), bytes.size());
    CompileDatabaseBuilder(database.get(), &source).Build();
    return database;
}

std::shared_ptr<const CompileDatabase> CompileDatabase::FromFile(const wxString& path, FileStamp* stamp)
{
    auto database = std::make_shared<CompileDatabase>();
    RegularFileStream stream;
    const FileFound found = stream.Open(path, compiledb::kMaxDatabaseBytes);
    if (found == FileFound::kRegular) {
        // The stamp comes from the opened stream, so it belongs to the file actually read, even if
        // the path is replaced meanwhile.
        if (stamp)
            *stamp = stream.Stamp();
        DatabaseBytes bytes(&stream);
        CompileDatabaseBuilder(database.get(), &bytes).Build();
        if (!stream.Failed())
            return database;
        // A failed read looks to the lexer like an early end, so the entries gathered so far are
        // thrown away and the file is reported as unreadable, not as bad JSON.
        database = std::make_shared<CompileDatabase>();
    }
    database->m_problems.push_back({found == FileFound::kNotRegular ? Problem::kNotRegular
                                    : found == FileFound::kTooLarge ? Problem::kTooLarge
                                                                    : Problem::kUnreadable});
    return database;
}

// Tries the source's own path, then its stem, then its folder, and splits only the entry found. On
// false `flags` is left untouched.
bool CompileDatabase::FlagsOf(const wxString& source, CompileFlags* flags) const
{
    const wxScopedCharBuffer utf8 = source.utf8_str();
    const std::string wanted = NormalUnixPath(std::string(utf8.data(), utf8.length()), std::string());
    auto found = m_bySource.find(wanted);
    if (found == m_bySource.end())
        found = m_byStem.find(compiledb::StemKey(wanted));
    if (found == m_byStem.end())
        found = m_byFolder.find(compiledb::FolderKey(wanted));
    if (found == m_byFolder.end())
        return false;
    const Entry& entry = m_entries[found->second];
    std::vector<std::string> words;
    if (entry.shell) {
        words = ShellWords(entry.words);
    } else {
        for (size_t from = 0; from < entry.words.size();) {
            // The NUL is always found, because the builder ends every word with one, so `end`
            // needs no check.
            const size_t end = entry.words.find('\0', from);
            words.emplace_back(entry.words, from, end - from);
            from = end + 1;
        }
    }
    *flags = CompileFlagsFromWords(words, WideFromUtf8(m_directories[entry.directory]));
    return true;
}

namespace compiledb {

struct Kept
{
    wxString path;
    FileStamp stamp;
    std::shared_ptr<const CompileDatabase> database;
};
std::mutex keptLock;
// Ordered from the least to the most recently used. Read and changed only under keptLock.
std::vector<Kept> kept;

}  // namespace compiledb

std::shared_ptr<const CompileDatabase> ReadCompileDatabase(const wxString& path)
{
    using namespace compiledb;
    FileStamp now;
    // Where the file can't be stamped, the read below goes ahead anyway, so that the returned
    // database carries the reason as a problem.
    if (StampOfFile(path, &now) == FileFound::kRegular) {
        std::lock_guard<std::mutex> lock(keptLock);
        for (auto it = kept.begin(); it != kept.end(); ++it)
            if (it->path == path && it->stamp == now) {
                // Moving the hit to the back marks it as the latest used: with a, b, c, d kept,
                // asking for a gives b, c, d, a, and reading e then drops b.
                Kept found = std::move(*it);
                kept.erase(it);
                kept.push_back(std::move(found));
                return kept.back().database;
            }
    }
    // Read without the lock: another thread asking for another database
    // doesn't wait for this one.
    FileStamp stamp;
    std::shared_ptr<const CompileDatabase> database = CompileDatabase::FromFile(path, &stamp);
    // A database that wasn't read isn't kept, so the next call tries the file again.
    if (!database->Read())
        return database;
    std::lock_guard<std::mutex> lock(keptLock);
    // Drops an outdated reading of the same path, or one another thread stored while this one was
    // parsing, so a path is kept once. Callers still holding a dropped database keep it alive
    // through their shared pointer.
    kept.erase(std::remove_if(kept.begin(), kept.end(), [&](const Kept& k) { return k.path == path; }), kept.end());
    kept.push_back({path, stamp, database});
    if (kept.size() > kKeptDatabases)
        kept.erase(kept.begin());
    return database;
}

// Counts every parse, from text or file, even of a database that turned out malformed; one served
// from those kept adds nothing.
size_t CompileDatabaseParses()
{
    return compiledb::parses;
}

wxString GroupedNumber(size_t number)
{
    std::string digits = std::to_string(number);
    // Works from the right, so an inserted comma doesn't shift the positions still to come:
    // 1234567 becomes 1234,567 and then 1,234,567.
    for (size_t at = digits.size(); at > 3; at -= 3)
        digits.insert(at - 3, 1, ',');
    return digits;
}

std::vector<wxString> CompileDatabaseNotes(const CompileDatabase& database, const wxString& name)
{
    using Problem = CompileDatabase::Problem;
    // Why an entry is lost, after "it".
    struct EntryReason
    {
        Problem::Kind kind;
        const char* reason;
    };
    // These reasons complete a sentence after "it". A new kind of lost entry needs a row here, or
    // it yields no note.
    static const EntryReason kEntryReasons[] = {
        {Problem::kNotUtf8, "holds bytes that aren't UTF-8"},
        {Problem::kHalfPair, "holds a \\u escape of half a character"},
        {Problem::kNoDirectory, "names no absolute directory"},
        {Problem::kNoFile, "names no file"},
        {Problem::kNoCommand, "holds no command"},
        {Problem::kNotEntry, "is no entry"},
    };
    const wxString unread = "; names are written in full.";
    std::vector<wxString> notes;
    for (const Problem& problem : database.Problems()) {
        const wxString line = GroupedNumber(problem.line);
        // The kinds that concern the whole file give their note here, and `continue` goes to the
        // next problem; the rest fall to the table below, worded for one entry or for several.
        switch (problem.kind) {
        case Problem::kNotRegular:
            notes.push_back(name + " is not read: it is no regular file" + unread);
            continue;
        case Problem::kTooLarge:
            notes.push_back(name + " is not read: it is larger than the " +
                            GroupedNumber(compiledb::kMaxDatabaseBytes >> 20) + " MB the wizards read" + unread);
            continue;
        case Problem::kUnreadable:
            notes.push_back(name + " is not read: it can't be read whole" + unread);
            continue;
        case Problem::kNoList:
            notes.push_back(name + " is not read: line " + line + " holds no JSON list of entries" + unread);
            continue;
        case Problem::kCutShort:
            notes.push_back(name + " is read only above line " + line +
                            ", which is not JSON; the names of the sources below are written in full.");
            continue;
        default:
            break;
        }
        for (const EntryReason& reason : kEntryReasons)
            if (reason.kind == problem.kind)
                notes.push_back(problem.count == 1
                                    ? name + ": the entry at line " + line + " is not read: it " + reason.reason +
                                          "; its source's names are written in full."
                                    : name + ": " + GroupedNumber(problem.count) + " entries are not read, the first at line " +
                                          line + ": it " + reason.reason + "; their sources' names are written in full.");
    }
    return notes;
}
