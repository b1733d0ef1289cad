// The machine's records of what installing libraries left where: pkg-config
// files, CMake package files and the Debian package manager's file lists.
// They are outside input, so each is read within bounds and only for the
// folders it names.
#include "reading/cppbuild/InstalledLibraries.h"

#include "reading/text/RegularFiles.h"
#include "reading/text/UnixPaths.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace {

// Far more than any pkg-config file or CMake package file; one larger is
// none of them.
const size_t kMaxRecordBytes = 1024 * 1024;
// Far more than the files of a folder of pkg-config files, or of one CMake
// package; the entries past it are not looked at.
const size_t kMaxFolderEntries = 8192;
const size_t kMaxPackageFiles = 64;
// A variable's value past this length names no folder (pkg-config's
// variables refer to one another; a loop or a doubling would grow them
// without end).
const size_t kMaxValueLength = 4096;
// A package's list of files (a kernel's headers list tens of thousands).
const size_t kMaxListBytes = 64 * 1024 * 1024;

const char kDpkgLists[] = "/var/lib/dpkg/info";

std::mutex g_rootMutex;
// Empty: the machine's own "/".
std::string g_root;

std::string MachineRoot()
{
    const std::lock_guard<std::mutex> lock(g_rootMutex);
    return g_root;
}

// Where the file the machine knows at `path` is on the disk.
std::string OnDisk(const std::string& root, const std::string& path)
{
    return root + path;
}

// Whether `path` is `folder` or lies below it (both absolute, normal).
bool WithinFolder(const std::string& path, const std::string& folder)
{
    if (folder == "/")
        return true;
    return path.compare(0, folder.size(), folder) == 0 && (path.size() == folder.size() || path[folder.size()] == '/');
}

bool IsFolderAt(const std::string& path)
{
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

bool EndsWith(const std::string& text, const char* end)
{
    const size_t length = std::char_traits<char>::length(end);
    return text.size() >= length && text.compare(text.size() - length, length, end) == 0;
}

// The names in a folder (none of "." and ".."), at most kMaxFolderEntries,
// sorted so that what is read doesn't depend on the file system's order.
std::vector<std::string> Entries(const std::string& folder)
{
    std::vector<std::string> names;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return names;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        if (names.size() == kMaxFolderEntries)
            break;
        names.push_back(name);
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end());
    return names;
}

std::string RecordText(const std::string& path, size_t maxBytes = kMaxRecordBytes)
{
    std::string bytes;
    return ReadRegularFile(wxString::FromUTF8(path), maxBytes, &bytes) ? bytes : std::string();
}

// An absolute folder a record names, in the normal form; empty for any
// other text (relative, or still holding a variable not known).
std::string NamedFolder(const std::string& text)
{
    if (text.empty() || text[0] != '/' || text.find('$') != std::string::npos || text.size() > kMaxValueLength)
        return std::string();
    return NormalUnixPath(text, std::string());
}

// `value` with pkg-config's ${name} put in from `variables` ("$$" is a
// '$'); false where a name isn't defined or the value grows past the bound.
bool PkgConfigExpanded(const std::string& value, const std::map<std::string, std::string>& variables,
                       std::string* expanded)
{
    expanded->clear();
    for (size_t at = 0; at < value.size(); ++at) {
        if (value[at] == '$' && at + 1 < value.size() && value[at + 1] == '$') {
            *expanded += '$';
            ++at;
        } else if (value[at] == '$' && at + 1 < value.size() && value[at + 1] == '{') {
            const size_t close = value.find('}', at + 2);
            if (close == std::string::npos)
                return false;
            const auto found = variables.find(value.substr(at + 2, close - at - 2));
            if (found == variables.end())
                return false;
            *expanded += found->second;
            at = close;
        } else
            *expanded += value[at];
        if (expanded->size() > kMaxValueLength)
            return false;
    }
    return true;
}

std::string Trimmed(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return std::string();
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// The folders a pkg-config file (in the folder `pcFileDir`) names for
// headers: its includedir, and its Cflags' -I, -isystem and -idirafter.
void PkgConfigFolders(const std::string& text, const std::string& pcFileDir, std::vector<std::string>* named)
{
    std::map<std::string, std::string> variables = {{"pcfiledir", pcFileDir}};
    std::vector<std::string> cflags;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        start = end + 1;
        const size_t comment = line.find('#');
        if (comment != std::string::npos)
            line.erase(comment);
        const size_t nameEnd = line.find_first_not_of(
            "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_.");
        if (nameEnd == 0 || nameEnd == std::string::npos)
            continue;
        const size_t mark = line.find_first_not_of(" \t", nameEnd);
        if (mark == std::string::npos || (line[mark] != '=' && line[mark] != ':'))
            continue;
        const std::string name = line.substr(0, nameEnd);
        std::string value;
        if (!PkgConfigExpanded(Trimmed(line.substr(mark + 1)), variables, &value))
            continue;
        if (line[mark] == '=')
            variables[name] = value;
        else if (name == "Cflags" || name == "Cflags.private")
            cflags.push_back(value);
    }
    const auto includedir = variables.find("includedir");
    if (includedir != variables.end())
        named->push_back(NamedFolder(includedir->second));
    for (const std::string& flags : cflags) {
        std::vector<std::string> words;
        size_t at = 0;
        while ((at = flags.find_first_not_of(" \t", at)) != std::string::npos) {
            const size_t end = std::min(flags.find_first_of(" \t", at), flags.size());
            std::string word = flags.substr(at, end - at);
            word.erase(std::remove_if(word.begin(), word.end(), [](char c) { return c == '"' || c == '\''; }),
                       word.end());
            words.push_back(word);
            at = end;
        }
        for (size_t i = 0; i < words.size(); ++i)
            for (const char* option : {"-I", "-isystem", "-idirafter"}) {
                const std::string flag = option;
                if (words[i].compare(0, flag.size(), flag) != 0)
                    continue;
                if (words[i].size() > flag.size())
                    named->push_back(NamedFolder(words[i].substr(flag.size())));
                else if (i + 1 < words.size())
                    named->push_back(NamedFolder(words[i + 1]));
                break;
            }
    }
}

// The include folders a CMake package's file names: its words that hold
// "/include", with the variables an installed package's files set to its
// prefix (PACKAGE_PREFIX_DIR of a config file, _IMPORT_PREFIX of a targets
// file) or to their own folder put in.
void CMakeFolders(const std::string& text, const std::string& prefix, const std::string& listDir,
                  std::vector<std::string>* named)
{
    const std::pair<const char*, const std::string*> known[] = {{"${PACKAGE_PREFIX_DIR}", &prefix},
                                                                {"${_IMPORT_PREFIX}", &prefix},
                                                                {"${CMAKE_CURRENT_LIST_DIR}", &listDir}};
    size_t at = 0;
    const char* const separators = " \t\r\n\"();";
    while ((at = text.find_first_not_of(separators, at)) != std::string::npos) {
        const size_t end = std::min(text.find_first_of(separators, at), text.size());
        std::string word = text.substr(at, end - at);
        at = end;
        if (word.find("/include") == std::string::npos || word.size() > kMaxValueLength)
            continue;
        for (const auto& [variable, value] : known)
            for (size_t found = word.find(variable); found != std::string::npos; found = word.find(variable))
                word.replace(found, std::char_traits<char>::length(variable), *value);
        named->push_back(NamedFolder(word));
    }
}

// The folders of `prefix`'s library folders where the records lie: lib/ and
// its kin, each with its multiarch folders ("lib/x86_64-linux-gnu"); and
// share/.
std::vector<std::string> RecordPlaces(const std::string& root, const std::string& prefix)
{
    std::vector<std::string> places;
    for (const char* lib : {"/lib", "/lib32", "/lib64", "/libx32"}) {
        const std::string folder = prefix + lib;
        if (!IsFolderAt(OnDisk(root, folder)))
            continue;
        places.push_back(folder);
        // A multiarch folder is named by its target: "x86_64-linux-gnu".
        for (const std::string& name : Entries(OnDisk(root, folder)))
            if (name.find('-') != std::string::npos && IsFolderAt(OnDisk(root, folder + "/" + name)))
                places.push_back(folder + "/" + name);
    }
    places.push_back(prefix + "/share");
    return places;
}

void PkgConfigFoldersOf(const std::string& root, const std::string& prefix, std::vector<std::string>* named)
{
    for (const std::string& place : RecordPlaces(root, prefix)) {
        const std::string folder = place + "/pkgconfig";
        for (const std::string& name : Entries(OnDisk(root, folder)))
            if (EndsWith(name, ".pc"))
                PkgConfigFolders(RecordText(OnDisk(root, folder + "/" + name)), folder, named);
    }
}

void CMakeFoldersOf(const std::string& root, const std::string& prefix, std::vector<std::string>* named)
{
    for (const std::string& place : RecordPlaces(root, prefix)) {
        const std::string packages = place + "/cmake";
        for (const std::string& package : Entries(OnDisk(root, packages))) {
            const std::string folder = packages + "/" + package;
            std::vector<std::string> files;
            bool config = false;
            for (const std::string& name : Entries(OnDisk(root, folder))) {
                if (!EndsWith(name, ".cmake"))
                    continue;
                config = config || EndsWith(name, "Config.cmake") || EndsWith(name, "-config.cmake");
                if (files.size() < kMaxPackageFiles)
                    files.push_back(name);
            }
            if (!config)
                continue;
            for (const std::string& name : files)
                CMakeFolders(RecordText(OnDisk(root, folder + "/" + name)), prefix, folder, named);
        }
    }
}

// A 64-bit FNV-1a hash: dpkg's lists name a few hundred thousand paths,
// kept as their hashes (a false match among them is as likely as none).
std::uint64_t PathHash(const char* text, size_t length)
{
    std::uint64_t hash = 14695981039346656037ull;
    for (size_t i = 0; i < length; ++i) {
        hash ^= static_cast<unsigned char>(text[i]);
        hash *= 1099511628211ull;
    }
    return hash;
}

// The paths dpkg lists as installed, read once a process and again when
// the folder of its lists changes (a package installed or removed).
struct DpkgIndex
{
    std::mutex mutex;
    bool built = false;
    std::string root;
    struct timespec changed {};
    std::vector<std::uint64_t> hashes;
};

DpkgIndex& Dpkg()
{
    static DpkgIndex index;
    return index;
}

bool DpkgListed(const std::string& root, const std::vector<std::string>& paths)
{
    DpkgIndex& index = Dpkg();
    const std::lock_guard<std::mutex> lock(index.mutex);
    const std::string folder = OnDisk(root, kDpkgLists);
    struct stat status {};
    if (::stat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode))
        return false;
    if (!index.built || index.root != root || index.changed.tv_sec != status.st_mtim.tv_sec ||
        index.changed.tv_nsec != status.st_mtim.tv_nsec) {
        index.hashes.clear();
        DIR* dir = ::opendir(folder.c_str());
        while (const dirent* entry = dir ? ::readdir(dir) : nullptr) {
            const std::string name = entry->d_name;
            if (!EndsWith(name, ".list"))
                continue;
            const std::string text = RecordText(folder + "/" + name, kMaxListBytes);
            for (size_t start = 0, end; start < text.size(); start = end + 1) {
                end = text.find('\n', start);
                if (end == std::string::npos)
                    end = text.size();
                index.hashes.push_back(PathHash(text.data() + start, end - start));
            }
        }
        if (dir)
            ::closedir(dir);
        std::sort(index.hashes.begin(), index.hashes.end());
        index.built = true;
        index.root = root;
        index.changed = status.st_mtim;
    }
    return std::any_of(paths.begin(), paths.end(), [&index](const std::string& path) {
        return std::binary_search(index.hashes.begin(), index.hashes.end(), PathHash(path.data(), path.size()));
    });
}

}  // namespace

// The named folders of each prefix looked at, read when first needed.
struct InstalledLibraries::Records
{
    std::mutex mutex;
    std::string root;
    std::map<std::string, std::vector<std::string>> pkgConfig;
    std::map<std::string, std::vector<std::string>> cmake;

    // Whether one of `prefix`'s records names a folder below it that
    // holds `header`.
    bool Names(std::map<std::string, std::vector<std::string>>& read,
               void (*reader)(const std::string&, const std::string&, std::vector<std::string>*),
               const std::string& prefix, const std::string& header)
    {
        auto found = read.find(prefix);
        if (found == read.end()) {
            std::vector<std::string> named;
            reader(root, prefix, &named);
            // A record's folder counts below its own prefix alone: one that
            // names the prefix itself, or a folder elsewhere, says nothing of
            // the folders beside it.
            named.erase(std::remove_if(named.begin(), named.end(),
                                       [&prefix](const std::string& folder) {
                                           return folder.empty() || folder == prefix || !WithinFolder(folder, prefix);
                                       }),
                        named.end());
            found = read.emplace(prefix, std::move(named)).first;
        }
        return std::any_of(found->second.begin(), found->second.end(),
                           [&header](const std::string& folder) { return WithinFolder(header, folder); });
    }
};

InstalledLibraries::InstalledLibraries() : m_records(std::make_shared<Records>())
{
    m_records->root = MachineRoot();
}

bool InstalledLibraries::Installed(const wxString& header) const
{
    const std::string path = NormalUnixPath(header.utf8_string(), std::string());
    if (path.empty() || path[0] != '/')
        return false;
    const std::string& root = m_records->root;
    std::vector<std::string> listed = {path};
    const std::string real = RealUnixPath(OnDisk(root, path));
    const std::string realRoot = root.empty() ? std::string() : RealUnixPath(root);
    if (!real.empty() && (root.empty() || (!realRoot.empty() && WithinFolder(real, realRoot) && real != realRoot))) {
        const std::string machine = real.substr(realRoot.size());
        if (machine != path)
            listed.push_back(machine);
    }
    if (DpkgListed(root, listed))
        return true;
    // The prefixes that may hold the header, nearest first; "/" is none.
    std::vector<std::string> prefixes;
    for (size_t slash = path.rfind('/'); slash != std::string::npos && slash > 0; slash = path.rfind('/', slash - 1))
        prefixes.push_back(path.substr(0, slash));
    const std::lock_guard<std::mutex> lock(m_records->mutex);
    for (const std::string& prefix : prefixes)
        if (m_records->Names(m_records->pkgConfig, PkgConfigFoldersOf, prefix, path))
            return true;
    for (const std::string& prefix : prefixes)
        if (m_records->Names(m_records->cmake, CMakeFoldersOf, prefix, path))
            return true;
    return false;
}

void SetMachineRootForTesting(std::optional<wxString> root)
{
    const std::lock_guard<std::mutex> lock(g_rootMutex);
    g_root = root ? NormalUnixPath(root->utf8_string(), std::string()) : std::string();
    if (g_root == "/")
        g_root.clear();
}
