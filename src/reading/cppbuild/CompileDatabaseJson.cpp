#include "reading/cppbuild/CompileDatabaseJson.h"

#include "reading/cppbuild/CompileDatabase.h"
#include "reading/text/UnixPaths.h"

#include <algorithm>
#include <atomic>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <unordered_map>

namespace compiledb {

std::atomic<size_t> parses{0};

// A string's bytes that need a look: its end, an escape, a control
// character (or the NUL after the text), and each byte of a character
// beyond ASCII.
struct StringBytes
{
    bool special[256] = {};
    constexpr StringBytes() : special()
    {
        for (int c = 0; c < 256; ++c)
            special[c] = c == '"' || c == '\\' || c < 0x20 || c >= 0x80;
    }
};
constexpr StringBytes kStringBytes;

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Whether the JSON number from `start` to `end` (well formed) lies within
// a double's range. The decimal place of its first significant digit
// decides, but for one place of the largest double's, where its first
// digits do: one look at each byte, however long the number is.
bool FiniteNumber(const char* start, const char* end)
{
    const char* at = start;
    if (*at == '-')
        ++at;
    const char* integer = at;
    while (at < end && IsDigit(*at))
        ++at;
    const char* integerEnd = at;
    const char* fraction = at;
    const char* fractionEnd = at;
    if (at < end && *at == '.') {
        fraction = ++at;
        while (at < end && IsDigit(*at))
            ++at;
        fractionEnd = at;
    }
    std::int64_t exponent = 0;
    if (at < end && (*at == 'e' || *at == 'E')) {
        ++at;
        const bool negative = *at == '-';
        if (*at == '+' || *at == '-')
            ++at;
        for (; at < end; ++at)
            if (exponent < 1000000000)
                exponent = exponent * 10 + (*at - '0');
        if (negative)
            exponent = -exponent;
    }
    const char* first = nullptr;
    std::int64_t place = 0;
    for (const char* d = integer; !first && d < integerEnd; ++d)
        if (*d != '0') {
            first = d;
            place = integerEnd - d - 1;
        }
    for (const char* d = fraction; !first && d < fractionEnd; ++d)
        if (*d != '0') {
            first = d;
            place = -(d - fraction) - 1;
        }
    if (!first)
        return true;  // a zero
    if (place + exponent != 308)
        return place + exponent < 308;
    // d.ddd...e308, read as strtod reads it, with the locale's point.
    std::string digits;
    for (const char* d = first; d < fractionEnd && digits.size() < 20; ++d)
        if (IsDigit(*d))
            digits += *d;
    if (digits.size() > 1)
        digits.insert(1, 1, *std::localeconv()->decimal_point);
    digits += "e308";
    return std::isfinite(std::strtod(digits.c_str(), nullptr));
}

// The value of the four hex digits at `at`, or -1.
long Hex4(const char* at)
{
    long value = 0;
    for (int i = 0; i < 4; ++i) {
        const char c = at[i];
        const int digit = c >= '0' && c <= '9'   ? c - '0'
                          : c >= 'a' && c <= 'f' ? c - 'a' + 10
                          : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                 : -1;
        if (digit < 0)
            return -1;
        value = value * 16 + digit;
    }
    return value;
}

void AppendUtf8(unsigned long code, std::string* out)
{
    if (code < 0x80) {
        *out += static_cast<char>(code);
    } else if (code < 0x800) {
        *out += static_cast<char>(0xC0 | (code >> 6));
        *out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        *out += static_cast<char>(0xE0 | (code >> 12));
        *out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        *out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        *out += static_cast<char>(0xF0 | (code >> 18));
        *out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        *out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        *out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// The text of a JSON string's inside (between its quotes) as it stands in
// a file. It was checked as it was read; anything else is kept as it is.
std::string Unescaped(std::string_view raw)
{
    std::string out;
    out.reserve(raw.size());
    for (size_t i = 0; i < raw.size();) {
        const size_t slash = raw.find('\\', i);
        out.append(raw, i, (slash == std::string_view::npos ? raw.size() : slash) - i);
        if (slash == std::string_view::npos || slash + 1 >= raw.size())
            break;
        const char e = raw[slash + 1];
        i = slash + 2;
        switch (e) {
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'u': {
            long unit = slash + 6 <= raw.size() ? Hex4(raw.data() + slash + 2) : -1;
            if (unit < 0) {
                out.append(raw, slash, 2);
                break;
            }
            i = slash + 6;
            if (unit >= 0xD800 && unit <= 0xDBFF && i + 6 <= raw.size() && raw[i] == '\\' && raw[i + 1] == 'u') {
                const long low = Hex4(raw.data() + i + 2);
                if (low >= 0xDC00 && low <= 0xDFFF) {
                    unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
                    i += 6;
                }
            }
            AppendUtf8(static_cast<unsigned long>(unit), &out);
            break;
        }
        default:  // \" \\ \/
            out += e;
            break;
        }
    }
    return out;
}

// The strings of a JSON list of strings, as it stands in a file (checked
// as it was read).
std::vector<std::string> ListedStrings(std::string_view list)
{
    std::vector<std::string> strings;
    for (size_t at = list.find('"'); at != std::string_view::npos; at = list.find('"', at)) {
        size_t end = at + 1;
        while (end < list.size() && list[end] != '"')
            end += list[end] == '\\' ? 2 : 1;
        if (end >= list.size())
            break;
        strings.push_back(Unescaped(list.substr(at + 1, end - at - 1)));
        at = end + 1;
    }
    return strings;
}

// Whether `path` is absolute and already as NormalUnixPath writes it.
bool IsNormalAbsolute(std::string_view path)
{
    if (path.empty() || path[0] != '/')
        return false;
    if (path.size() == 1)
        return true;
    for (size_t from = 1; from <= path.size();) {
        size_t end = path.find('/', from);
        if (end == std::string_view::npos)
            end = path.size();
        const std::string_view name = path.substr(from, end - from);
        if (name.empty() || name == "." || name == "..")
            return false;
        from = end + 1;
    }
    return true;
}

}  // namespace compiledb

// Reads a database's text in one pass, as JSON, keeping of each entry its
// directory, file and the place of its command or arguments; every other
// value is checked and passed over. Inside a string, a byte that isn't
// UTF-8 or a \u escape of half a surrogate pair costs the entry that holds
// it, with its line; the text reads on. Where the text stops being JSON,
// the entries above are kept.
class CompileDatabaseBuilder
{
public:
    CompileDatabaseBuilder(CompileDatabase* database, const char* text, size_t size)
        : m_database(database), m_at(text), m_end(text + size)
    {
    }

    // Reads the text; the database holds what was read and why the rest
    // was not.
    void Build()
    {
        ++compiledb::parses;
        Parse();
        m_database->m_read = m_list;
        for (const CompileDatabase::Problem& problem : m_problems)
            if (problem.count > 0)
                m_database->m_problems.push_back(problem);
    }

private:
    using Problem = CompileDatabase::Problem;
    enum Key
    {
        kOther,
        kDirectory,
        kFile,
        kCommand,
        kArguments
    };
    enum Mend
    {
        kNotUtf8,
        kHalfPair,
        kMends
    };
    // What the text holds next.
    enum Next
    {
        kValueOrEnd,  // after [
        kValue,
        kKeyOrEnd,  // after {
        kKey,
        kAfterValue,
    };

    struct PendingEntry
    {
        std::string_view directory, file, command, arguments;
        bool hasDirectory = false, hasFile = false, hasCommand = false, hasArguments = false, argumentsBad = false;
        size_t line = 0;
    };

    // A string's inside, as it stands, and what the scan saw in it.
    struct Scanned
    {
        std::string_view raw;
        bool escaped = false;
        bool nul = false;  // a \u0000
    };

    void Parse()
    {
        if (m_end - m_at >= 3 && std::memcmp(m_at, "\xEF\xBB\xBF", 3) == 0)
            m_at += 3;
        SkipSpace();
        // A file written but not yet filled, or emptied (a build that
        // failed to configure): no entry, and nothing amiss in its text.
        if (m_at == m_end)
            return Lost(Problem::kEmpty, m_line);
        if (*m_at != '[')
            return NoList();
        ++m_at;
        m_list = true;
        m_open.push_back(false);
        Next next = kValueOrEnd;
        for (;;) {
            SkipSpace();
            const char c = *m_at;
            switch (next) {
            case kValueOrEnd:
                if (c == ']') {
                    ++m_at;
                    Closed();
                    next = kAfterValue;
                    continue;
                }
                [[fallthrough]];
            case kValue:
                if (!Value(&next))
                    return CutShort();
                continue;
            case kKeyOrEnd:
                if (c == '}') {
                    ++m_at;
                    Closed();
                    next = kAfterValue;
                    continue;
                }
                [[fallthrough]];
            case kKey: {
                Scanned key;
                if (c != '"' || !ScanString(&key))
                    return CutShort();
                if (m_open.size() == 2)
                    m_key = KeyNamed(key);
                SkipSpace();
                if (*m_at != ':')
                    return CutShort();
                ++m_at;
                next = kValue;
                continue;
            }
            case kAfterValue:
                if (m_open.empty()) {
                    // Only blanks may follow the list; a NUL ends the
                    // text there, as it ends a C string (and as
                    // nlohmann-json reads it).
                    if (*m_at != '\0')
                        CutShort();
                    return;
                }
                if (c == ',') {
                    ++m_at;
                    next = m_open.back() ? kKey : kValue;
                    continue;
                }
                if (c == (m_open.back() ? '}' : ']')) {
                    ++m_at;
                    Closed();
                    continue;
                }
                return CutShort();
            }
        }
    }

    void SkipSpace()
    {
        for (;; ++m_at) {
            const char c = *m_at;
            if (c == '\n')
                ++m_line;
            else if (c != ' ' && c != '\t' && c != '\r')
                return;
        }
    }

    // A value at m_at: false where it is no JSON.
    bool Value(Next* next)
    {
        const size_t depth = m_open.size();
        *next = kAfterValue;
        switch (*m_at) {
        case '{':
            if (depth == 1) {
                m_entry = PendingEntry();
                m_entry.line = m_line;
                std::fill(std::begin(m_mends), std::end(m_mends), 0);
                m_firstMendLine = 0;
            }
            if (depth == 3 && m_inArguments)
                m_entry.argumentsBad = true;
            ++m_at;
            m_open.push_back(true);
            *next = kKeyOrEnd;
            return true;
        case '[':
            if (depth == 1) {
                Lost(Problem::kNotEntry, m_line);
            } else if (depth == 2 && m_key == kArguments) {
                m_inArguments = true;
                m_entry.hasArguments = true;
                m_entry.argumentsBad = false;
                m_argumentsStart = m_at;
            } else if (depth == 3 && m_inArguments) {
                m_entry.argumentsBad = true;
            }
            ++m_at;
            m_open.push_back(false);
            *next = kValueOrEnd;
            return true;
        case '"': {
            Scanned value;
            if (!ScanString(&value))
                return false;
            if (depth == 2) {
                switch (m_key) {
                case kDirectory:
                    m_entry.directory = value.raw;
                    m_entry.hasDirectory = true;
                    break;
                case kFile:
                    m_entry.file = value.raw;
                    m_entry.hasFile = true;
                    break;
                case kCommand:
                    m_entry.command = value.raw;
                    m_entry.hasCommand = true;
                    break;
                default:
                    break;
                }
            } else if (depth == 3 && m_inArguments) {
                // A NUL can't stand in a word a program is given.
                if (value.nul)
                    m_entry.argumentsBad = true;
            } else {
                Scalar();
            }
            return true;
        }
        case 't':
            return Literal("true");
        case 'f':
            return Literal("false");
        case 'n':
            return Literal("null");
        default:
            return Number();
        }
    }

    // The end of the innermost list or object, just passed.
    void Closed()
    {
        const bool object = m_open.back();
        m_open.pop_back();
        const size_t depth = m_open.size();
        if (depth == 1 && object)
            FinishEntry();
        if (depth == 2 && !object && m_inArguments) {
            m_inArguments = false;
            m_entry.arguments = std::string_view(m_argumentsStart, static_cast<size_t>(m_at - m_argumentsStart));
        }
    }

    bool Literal(const char* word)
    {
        const size_t length = std::strlen(word);
        if (static_cast<size_t>(m_end - m_at) < length || std::memcmp(m_at, word, length) != 0)
            return false;
        m_at += length;
        Scalar();
        return true;
    }

    // A number as JSON writes it, whose value a double can hold.
    bool Number()
    {
        const char* start = m_at;
        bool whole = true;
        if (*m_at == '-')
            ++m_at;
        if (*m_at == '0') {
            ++m_at;
        } else if (*m_at >= '1' && *m_at <= '9') {
            while (compiledb::IsDigit(*m_at))
                ++m_at;
        } else {
            return false;
        }
        if (*m_at == '.') {
            whole = false;
            ++m_at;
            if (!compiledb::IsDigit(*m_at))
                return false;
            while (compiledb::IsDigit(*m_at))
                ++m_at;
        }
        if (*m_at == 'e' || *m_at == 'E') {
            whole = false;
            ++m_at;
            if (*m_at == '+' || *m_at == '-')
                ++m_at;
            if (!compiledb::IsDigit(*m_at))
                return false;
            while (compiledb::IsDigit(*m_at))
                ++m_at;
        }
        // JSON holds no infinite number: one past a double's range isn't
        // read.
        if ((!whole || m_at - start > 18) && !compiledb::FiniteNumber(start, m_at))
            return false;
        Scalar();
        return true;
    }

    // A string at m_at (its opening quote): false where it is no JSON.
    bool ScanString(Scanned* scanned)
    {
        const char* start = ++m_at;
        for (;;) {
            while (!compiledb::kStringBytes.special[static_cast<unsigned char>(*m_at)])
                ++m_at;
            const unsigned char c = static_cast<unsigned char>(*m_at);
            if (c == '"') {
                scanned->raw = std::string_view(start, static_cast<size_t>(m_at - start));
                ++m_at;
                return true;
            }
            if (c == '\\') {
                scanned->escaped = true;
                if (!Escape(scanned))
                    return false;
                continue;
            }
            // A control character, or the text's end.
            if (c < 0x20)
                return false;
            Multibyte();
        }
    }

    // An escape at m_at: false where it is no JSON's.
    bool Escape(Scanned* scanned)
    {
        switch (m_at[1]) {
        case '"':
        case '\\':
        case '/':
        case 'b':
        case 'f':
        case 'n':
        case 'r':
        case 't':
            m_at += 2;
            return true;
        case 'u':
            break;
        default:
            return false;
        }
        const long unit = m_end - m_at >= 6 ? compiledb::Hex4(m_at + 2) : -1;
        if (unit < 0)
            return false;
        if (unit == 0)
            scanned->nul = true;
        if (unit >= 0xD800 && unit <= 0xDBFF && m_end - m_at >= 12 && m_at[6] == '\\' && m_at[7] == 'u') {
            const long low = compiledb::Hex4(m_at + 8);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                m_at += 12;
                return true;
            }
        }
        if (unit >= 0xD800 && unit <= 0xDFFF)
            Mended(kHalfPair);
        m_at += 6;
        return true;
    }

    // A byte of 0x80 and above in a string: a whole UTF-8 character passes.
    void Multibyte()
    {
        const unsigned char* at = reinterpret_cast<const unsigned char*>(m_at);
        const unsigned char c = at[0];
        size_t length = 0;
        unsigned char low = 0x80, high = 0xBF;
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
        bool valid = length > 0 && static_cast<size_t>(m_end - m_at) >= length && at[1] >= low && at[1] <= high;
        for (size_t i = 2; valid && i < length; ++i)
            valid = at[i] >= 0x80 && at[i] <= 0xBF;
        if (valid) {
            m_at += length;
        } else {
            Mended(kNotUtf8);
            ++m_at;
        }
    }

    void Mended(Mend kind)
    {
        ++m_mends[kind];
        if (m_firstMendLine == 0)
            m_firstMendLine = m_line;
    }

    Key KeyNamed(const Scanned& key) const
    {
        const std::string unescaped = key.escaped ? compiledb::Unescaped(key.raw) : std::string();
        const std::string_view name = key.escaped ? std::string_view(unescaped) : key.raw;
        return name == "directory"   ? kDirectory
               : name == "file"      ? kFile
               : name == "command"   ? kCommand
               : name == "arguments" ? kArguments
                                     : kOther;
    }

    void Scalar()
    {
        const size_t depth = m_open.size();
        if (depth == 1)
            Lost(Problem::kNotEntry, m_line);
        else if (depth == 2 && m_key == kDirectory)
            m_entry.hasDirectory = false;
        else if (depth == 2 && m_key == kFile)
            m_entry.hasFile = false;
        else if (depth == 2 && m_key == kCommand)
            m_entry.hasCommand = false;
        else if (depth == 3 && m_inArguments)
            m_entry.argumentsBad = true;
    }

    void NoList()
    {
        m_list = false;
        Lost(Problem::kNoList, m_line);
    }

    void CutShort() { Lost(Problem::kCutShort, m_line); }

    void Lost(Problem::Kind kind, size_t line)
    {
        Problem& problem = m_problems[kind];
        if (problem.count++ == 0)
            problem.line = line;
    }

    void FinishEntry()
    {
        PendingEntry& e = m_entry;
        if (m_mends[kNotUtf8] > 0)
            return Lost(Problem::kNotUtf8, m_firstMendLine);
        if (m_mends[kHalfPair] > 0)
            return Lost(Problem::kHalfPair, m_firstMendLine);
        // A directory not absolute names no folder a build ran in.
        const bool escapedDirectory = e.directory.find('\\') != std::string_view::npos;
        const std::string unescaped = escapedDirectory ? compiledb::Unescaped(e.directory) : std::string();
        const std::string_view directory = escapedDirectory ? std::string_view(unescaped) : e.directory;
        if (!e.hasDirectory || directory.empty() || directory[0] != '/')
            return Lost(Problem::kNoDirectory, e.line);
        if (!e.hasFile)
            return Lost(Problem::kNoFile, e.line);
        if (e.hasArguments ? e.argumentsBad : !e.hasCommand)
            return Lost(Problem::kNoCommand, e.line);
        CompileDatabase& d = *m_database;
        // Most entries share their directory with the entry before.
        if (m_directories.empty() || e.directory != m_lastDirectory) {
            auto known = m_directories.find(e.directory);
            if (known == m_directories.end()) {
                d.m_directories.push_back(NormalUnixPath(std::string(directory), std::string()));
                known = m_directories.emplace(e.directory, static_cast<unsigned>(d.m_directories.size() - 1)).first;
            }
            m_lastDirectory = e.directory;
            m_lastDirectoryIndex = known->second;
        }
        CompileDatabase::Entry entry;
        entry.directory = m_lastDirectoryIndex;
        if (e.file.find('\\') == std::string_view::npos && compiledb::IsNormalAbsolute(e.file)) {
            entry.source = e.file;
        } else {
            const std::string file = compiledb::Unescaped(e.file);
            d.m_sources.push_back(NormalUnixPath(file, d.m_directories[entry.directory]));
            entry.source = d.m_sources.back();
        }
        entry.shell = !e.hasArguments;
        entry.command = entry.shell ? e.command : e.arguments;
        d.m_entries.push_back(entry);
        const unsigned index = static_cast<unsigned>(d.m_entries.size() - 1);
        // The first entry of each key is the one taken.
        d.m_bySource.Add(d.m_entries, index);
        d.m_byStem.Add(d.m_entries, index);
        d.m_byFolder.Add(d.m_entries, index);
    }

    CompileDatabase* m_database;
    const char* m_at;
    const char* m_end;
    size_t m_line = 1;
    // Of each list and object open, whether it is an object.
    std::vector<bool> m_open;
    bool m_list = false;
    bool m_inArguments = false;
    const char* m_argumentsStart = nullptr;
    Key m_key = kOther;
    PendingEntry m_entry;
    size_t m_mends[kMends] = {};
    size_t m_firstMendLine = 0;
    std::unordered_map<std::string_view, unsigned> m_directories;
    std::string_view m_lastDirectory;
    unsigned m_lastDirectoryIndex = 0;
    Problem m_problems[Problem::kKinds] = {
        {Problem::kNotRegular, 0, 0},  {Problem::kTooLarge, 0, 0}, {Problem::kUnreadable, 0, 0},
        {Problem::kEmpty, 0, 0},       {Problem::kNoList, 0, 0},   {Problem::kCutShort, 0, 0},
        {Problem::kNotUtf8, 0, 0},     {Problem::kHalfPair, 0, 0}, {Problem::kNoDirectory, 0, 0},
        {Problem::kNoFile, 0, 0},      {Problem::kNoCommand, 0, 0}, {Problem::kNotEntry, 0, 0},
    };
};

void compiledb::ParseCompileDatabase(CompileDatabase* database, const char* text, size_t size)
{
    CompileDatabaseBuilder(database, text, size).Build();
}

size_t CompileDatabaseParses()
{
    return compiledb::parses;
}
