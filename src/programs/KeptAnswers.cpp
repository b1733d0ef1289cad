/*
 * Maps a key to one file and moves an answer in and out of it. Reader and writer build the same
 * path from the cache folder and a name derived from the key, and they share the head line: the
 * writer puts it before the answer, the reader compares it and cuts it off. Nothing is held in
 * memory between calls, and file errors come back as no answer or false.
 */
#include "programs/KeptAnswers.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr size_t kMaxKeptBytes = size_t(64) << 20;
const char kHead[] = "panelsmith kept answer 1 ";

// A file name for any key: its safe characters, then a hash of the whole
// key, so that two keys differing only in unsafe characters never share
// one.
std::string KeyFileName(const std::string& key)
{
    std::string name;
    for (char c : key) {
        const bool safe = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                          c == '-' || c == '_';
        // Cut at 80 characters, so the whole name has at most 97 with the dash and 16 hex digits:
        // key "a b/c" becomes "a_b_c-" and its hash.
        if (name.size() < 80)
            name += safe ? c : '_';
    }
    unsigned long long hash = 1469598103934665603ull;
    for (unsigned char c : key)
        hash = (hash ^ c) * 1099511628211ull;
    char hex[20];
    std::snprintf(hex, sizeof hex, "%016llx", hash);
    return name + "-" + hex;
}

bool MakeFolder(const std::string& path)
{
    // EEXIST is also what a plain file of that name gives, hence the stat.
    if (mkdir(path.c_str(), 0700) == 0 || errno == EEXIST) {
        struct stat st;
        return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
    }
    return false;
}

bool WriteAll(int fd, const std::string& text)
{
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += size_t(n);
    }
    return true;
}

}  // namespace

std::string KeptAnswersFolder()
{
    const char* cache = std::getenv("XDG_CACHE_HOME");
    if (cache && cache[0] == '/')
        return std::string(cache) + "/panelsmith";
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/')
        return std::string(home) + "/.cache/panelsmith";
    return std::string();
}

std::optional<std::string> ReadKeptAnswer(const std::string& key)
{
    const std::string folder = KeptAnswersFolder();
    if (folder.empty())
        return std::nullopt;
    const std::string path = folder + "/" + KeyFileName(key);
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return std::nullopt;
    std::string text;
    char buffer[65536];
    bool ok = true;
    for (;;) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            ok = false;
            break;
        }
        if (n == 0)
            break;
        text.append(buffer, size_t(n));
        // The head takes key.size() + sizeof kHead bytes, its newline counted by the array's final
        // zero, so the largest answer KeepAnswer accepts still fits.
        if (text.size() > kMaxKeptBytes + key.size() + sizeof kHead + 1) {
            ok = false;
            break;
        }
    }
    close(fd);
    const std::string head = kHead + key + "\n";
    if (!ok || text.compare(0, head.size(), head) != 0)
        return std::nullopt;
    return text.substr(head.size());
}

bool KeepAnswer(const std::string& key, const std::string& answer)
{
    // A newline in the key would break the rule that the head is one line.
    if (answer.size() > kMaxKeptBytes || key.find('\n') != std::string::npos)
        return false;
    const std::string folder = KeptAnswersFolder();
    if (folder.empty())
        return false;
    // Only two levels are made: for /home/u/.cache/panelsmith, /home/u must exist already.
    const std::string parent = folder.substr(0, folder.rfind('/'));
    if (!MakeFolder(parent) || !MakeFolder(folder))
        return false;
    const std::string path = folder + "/" + KeyFileName(key);
    std::string temporary = path + ".XXXXXX";
    const int fd = mkostemp(&temporary[0], O_CLOEXEC);
    if (fd < 0)
        return false;
    bool ok = WriteAll(fd, kHead + key + "\n") && WriteAll(fd, answer);
    // close comes first in the condition, so the descriptor is released after a failed write too,
    // and its own error counts as one.
    ok = close(fd) == 0 && ok;
    if (ok && rename(temporary.c_str(), path.c_str()) == 0)
        return true;
    unlink(temporary.c_str());
    return false;
}
