#include "reading/cppbuild/CompileDatabase.h"

#include "codegen/Utf8Text.h"
#include "reading/cppbuild/CompilerOptions.h"
#include "reading/cppbuild/CompileDatabaseJson.h"
#include "reading/text/UnixPaths.h"

#include <wx/intl.h>

#include <sys/mman.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <mutex>
#include <unordered_set>

namespace compiledb {

// Far past any build database a build writes (the largest projects' reach
// hundreds of megabytes); a file larger still is named in a note, unread.
const unsigned long long kMaxDatabaseBytes = 1024ULL * 1024 * 1024;
// The databases kept read: a program's editors rarely touch more builds.
const size_t kKeptDatabases = 4;

// The index's keys of a source's absolute path: its folder, and its path
// without the name's extension.
std::string_view FolderKey(std::string_view path)
{
    const size_t slash = path.rfind('/');
    return path.substr(0, slash == std::string_view::npos ? 0 : slash);
}

std::string_view StemKey(std::string_view path)
{
    const size_t slash = path.rfind('/');
    const size_t dot = path.rfind('.');
    return dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash) ? path
                                                                                              : path.substr(0, dot);
}

}  // namespace compiledb

// The file's text, in one block with a NUL after it, so that a scan stops
// at the end without counting. A database of hundreds of megabytes is held
// so, and the first touch of fresh memory in the system's small pages can
// cost as much as parsing it (on a virtual machine, 0.2-0.3 s for 43 MB,
// about what nlohmann-json's bare pass over them takes; 0.01 s in huge
// pages): a large block asks for huge pages, where the system has them to
// give.
class CompileDatabase::Text
{
public:
    explicit Text(size_t size) : m_size(size)
    {
        const size_t kHuge = size_t(2) << 20;
        if (size + 1 >= kHuge) {
            m_mapped = (size + 1 + kHuge - 1) / kHuge * kHuge + kHuge;
            void* map = ::mmap(nullptr, m_mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
            if (map == MAP_FAILED) {
                m_mapped = 0;
                return;
            }
            m_map = map;
            // Aligned to the huge page, so that every page of it can be one.
            const std::uintptr_t at = reinterpret_cast<std::uintptr_t>(map);
            m_data = reinterpret_cast<char*>((at + kHuge - 1) / kHuge * kHuge);
            ::madvise(m_data, m_mapped - kHuge, MADV_HUGEPAGE);
        } else {
            m_small.reset(new (std::nothrow) char[size + 1]);
            m_data = m_small.get();
        }
        if (m_data)
            m_data[size] = '\0';
    }
    ~Text()
    {
        if (m_map)
            ::munmap(m_map, m_mapped);
    }
    Text(const Text&) = delete;
    Text& operator=(const Text&) = delete;

    // Null when the memory could not be had.
    char* Data() const { return m_data; }
    size_t Size() const { return m_size; }

private:
    size_t m_size;
    char* m_data = nullptr;
    void* m_map = nullptr;
    size_t m_mapped = 0;
    std::unique_ptr<char[]> m_small;
};

CompileDatabase::CompileDatabase() = default;
CompileDatabase::~CompileDatabase() = default;

std::string_view CompileDatabase::FirstIndex::KeyOf(const Entry& entry) const
{
    return m_key == kSource ? entry.source
           : m_key == kStem ? compiledb::StemKey(entry.source)
                            : compiledb::FolderKey(entry.source);
}

void CompileDatabase::FirstIndex::Grow(const std::vector<Entry>& entries)
{
    std::vector<std::uint32_t> old(std::max<size_t>(64, m_slots.size() * 2), 0);
    old.swap(m_slots);
    const size_t mask = m_slots.size() - 1;
    for (const std::uint32_t slot : old)
        if (slot != 0)
            for (size_t at = std::hash<std::string_view>()(KeyOf(entries[slot - 1])) & mask;; at = (at + 1) & mask)
                if (m_slots[at] == 0) {
                    m_slots[at] = slot;
                    break;
                }
}

void CompileDatabase::FirstIndex::Add(const std::vector<Entry>& entries, unsigned index)
{
    if ((m_used + 1) * 2 > m_slots.size())
        Grow(entries);
    const std::string_view key = KeyOf(entries[index]);
    const size_t mask = m_slots.size() - 1;
    for (size_t at = std::hash<std::string_view>()(key) & mask;; at = (at + 1) & mask) {
        if (m_slots[at] == 0) {
            m_slots[at] = index + 1;
            ++m_used;
            return;
        }
        if (KeyOf(entries[m_slots[at] - 1]) == key)
            return;
    }
}

long CompileDatabase::FirstIndex::Find(const std::vector<Entry>& entries, std::string_view key) const
{
    if (m_slots.empty())
        return -1;
    const size_t mask = m_slots.size() - 1;
    for (size_t at = std::hash<std::string_view>()(key) & mask; m_slots[at] != 0; at = (at + 1) & mask)
        if (KeyOf(entries[m_slots[at] - 1]) == key)
            return static_cast<long>(m_slots[at] - 1);
    return -1;
}

std::shared_ptr<const CompileDatabase> CompileDatabase::FromText(const std::string& bytes)
{
    auto database = std::make_shared<CompileDatabase>();
    database->m_text = std::make_unique<Text>(bytes.size());
    if (!database->m_text->Data()) {
        database->m_problems.push_back({Problem::kUnreadable});
        return database;
    }
    std::memcpy(database->m_text->Data(), bytes.data(), bytes.size());
    compiledb::ParseCompileDatabase(database.get(), database->m_text->Data(), bytes.size());
    return database;
}

std::shared_ptr<const CompileDatabase> CompileDatabase::FromFile(const wxString& path, FileStamp* stamp)
{
    auto database = std::make_shared<CompileDatabase>();
    RegularFileStream stream;
    const FileFound found = stream.Open(path, compiledb::kMaxDatabaseBytes);
    if (found == FileFound::kRegular) {
        if (stamp)
            *stamp = stream.Stamp();
        const size_t size = static_cast<size_t>(stream.Stamp().size);
        database->m_text = std::make_unique<Text>(size);
        char* data = database->m_text->Data();
        size_t done = 0;
        while (data && done < size) {
            const size_t got = stream.Read(data + done, size - done);
            if (got == 0)
                break;
            done += got;
        }
        if (data && done == size && !stream.Failed()) {
            compiledb::ParseCompileDatabase(database.get(), data, size);
            return database;
        }
        database = std::make_shared<CompileDatabase>();
    }
    database->m_problems.push_back({found == FileFound::kNotRegular ? Problem::kNotRegular
                                    : found == FileFound::kTooLarge ? Problem::kTooLarge
                                                                    : Problem::kUnreadable});
    return database;
}

long CompileDatabase::EntryOf(const std::string& wanted) const
{
    // The source as the database may name it: as given; with the links on
    // its path resolved (a tree opened through a link, its database
    // written from the real path); and through the folder of an entry
    // whose links lead to the same folder (the database written through a
    // link, the tree opened at its real path).
    std::vector<std::string> spellings = {wanted};
    const std::string real = RealUnixFilePath(wanted);
    if (!real.empty() && real != wanted)
        spellings.push_back(real);
    const auto first = [&](const FirstIndex& index, std::string_view (*key)(std::string_view)) {
        for (const std::string& spelling : spellings) {
            const long found = index.Find(m_entries, key(spelling));
            if (found >= 0)
                return found;
        }
        return -1L;
    };
    const auto whole = [](std::string_view path) { return path; };
    long found = first(m_bySource, whole);
    if (found >= 0)
        return found;
    // Only where no entry shares a folder of those spellings: the entries
    // then name the folder otherwise, or not at all. Each folder of the
    // entries is resolved once.
    if (!real.empty() && first(m_byFolder, compiledb::FolderKey) < 0) {
        const std::string_view realFolder = compiledb::FolderKey(real);
        const std::string name(wanted.substr(wanted.rfind('/')));
        std::unordered_set<std::string_view> folders;
        for (const Entry& entry : m_entries) {
            const std::string_view folder = compiledb::FolderKey(entry.source);
            if (!folders.insert(folder).second)
                continue;
            if (RealUnixPath(std::string(folder)) == realFolder)
                spellings.push_back(std::string(folder) + name);
        }
        if ((found = first(m_bySource, whole)) >= 0)
            return found;
    }
    if ((found = first(m_byStem, compiledb::StemKey)) >= 0)
        return found;
    return first(m_byFolder, compiledb::FolderKey);
}

bool CompileDatabase::FlagsOf(const wxString& source, CompileFlags* flags) const
{
    const wxScopedCharBuffer utf8 = source.utf8_str();
    const long found = EntryOf(NormalUnixPath(std::string(utf8.data(), utf8.length()), std::string()));
    if (found < 0)
        return false;
    const Entry& entry = m_entries[static_cast<size_t>(found)];
    const std::vector<std::string> words =
        entry.shell ? ShellWords(compiledb::Unescaped(entry.command)) : compiledb::ListedStrings(entry.command);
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
std::vector<Kept> kept;

}  // namespace compiledb

std::shared_ptr<const CompileDatabase> ReadCompileDatabase(const wxString& path)
{
    using namespace compiledb;
    FileStamp now;
    if (StampOfFile(path, &now) == FileFound::kRegular) {
        std::lock_guard<std::mutex> lock(keptLock);
        for (auto it = kept.begin(); it != kept.end(); ++it)
            if (it->path == path && it->stamp == now && !it->stamp.unsure) {
                Kept found = std::move(*it);
                kept.erase(it);
                kept.push_back(std::move(found));
                return kept.back().database;
            }
        // What was read of an older version is dropped before the file is
        // read again: the process never holds both.
        kept.erase(std::remove_if(kept.begin(), kept.end(), [&](const Kept& k) { return k.path == path; }),
                   kept.end());
    }
    // Read without the lock: another thread asking for another database
    // doesn't wait for this one.
    FileStamp stamp;
    std::shared_ptr<const CompileDatabase> database = CompileDatabase::FromFile(path, &stamp);
    if (!database->Read())
        return database;
    std::lock_guard<std::mutex> lock(keptLock);
    kept.erase(std::remove_if(kept.begin(), kept.end(), [&](const Kept& k) { return k.path == path; }), kept.end());
    kept.push_back({path, stamp, database});
    if (kept.size() > kKeptDatabases)
        kept.erase(kept.begin());
    return database;
}

wxString GroupedNumber(size_t number)
{
    std::string digits = std::to_string(number);
    for (size_t at = digits.size(); at > 3; at -= 3)
        digits.insert(at - 3, 1, ',');
    return digits;
}

std::vector<wxString> CompileDatabaseNotes(const CompileDatabase& database, const wxString& name)
{
    using Problem = CompileDatabase::Problem;
    // Why an entry is lost, after "it". What a lost entry costs is its
    // source's flags only: whether that keeps any name long is the notes'
    // of the #includes not found to say, which name the line.
    struct EntryReason
    {
        Problem::Kind kind;
        const char* reason;
    };
    static const EntryReason kEntryReasons[] = {
        {Problem::kNotUtf8, wxTRANSLATE("holds bytes that aren't UTF-8")},
        {Problem::kHalfPair, wxTRANSLATE("holds a \\u escape of half a character")},
        {Problem::kNoDirectory, wxTRANSLATE("names no absolute directory")},
        {Problem::kNoFile, wxTRANSLATE("names no file")},
        {Problem::kNoCommand, wxTRANSLATE("holds no command")},
        {Problem::kNotEntry, wxTRANSLATE("is no entry")},
    };
    std::vector<wxString> notes;
    for (const Problem& problem : database.Problems()) {
        const wxString line = GroupedNumber(problem.line);
        switch (problem.kind) {
        case Problem::kNotRegular:
            notes.push_back(wxString::Format(
                _("%s is not read: it is no regular file; the build's flags are not known."), name));
            continue;
        case Problem::kTooLarge:
            notes.push_back(wxString::Format(
                _("%s is not read: it is larger than the %s MB the wizards read; the build's flags are not known."),
                name, GroupedNumber(compiledb::kMaxDatabaseBytes >> 20)));
            continue;
        case Problem::kUnreadable:
            notes.push_back(wxString::Format(
                _("%s is not read: it can't be read whole; the build's flags are not known."), name));
            continue;
        case Problem::kEmpty:
            notes.push_back(wxString::Format(_("%s is empty; the build's flags are not known."), name));
            continue;
        case Problem::kNoList:
            notes.push_back(wxString::Format(
                _("%s is not read: line %s holds no JSON list of entries; the build's flags are not known."), name,
                line));
            continue;
        case Problem::kCutShort:
            notes.push_back(wxString::Format(
                _("%s is read only above line %s, which is not JSON; the flags of the sources below are not known."),
                name, line));
            continue;
        default:
            break;
        }
        for (const EntryReason& reason : kEntryReasons)
            if (reason.kind == problem.kind)
                notes.push_back(
                    problem.count == 1
                        ? wxString::Format(_("%s: the entry at line %s is not read: it %s; its source's flags are "
                                             "not known."),
                                           name, line, wxGetTranslation(reason.reason))
                        : wxString::Format(_("%s: %s entries are not read, the first at line %s: it %s; their "
                                             "sources' flags are not known."),
                                           name, GroupedNumber(problem.count), line, wxGetTranslation(reason.reason)));
    }
    return notes;
}
