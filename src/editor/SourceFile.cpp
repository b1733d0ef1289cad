/*
 * Measures a file on disk and reads its bytes. ReadFileStamp and ReadSourceFile both go through
 * StatPath, which fills the stamp that later tells one version of the file from another.
 * ReadSourceFile also uses the stamp to turn away what is not a regular file or is too large and
 * to size its buffer, then reads on past that size if there is more.
 */
#include "editor/SourceFile.h"

#include <wx/intl.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>

namespace {

// Files beyond this size are not opened: positions in the editor are ints.
constexpr std::int64_t kLargestFile = std::int64_t(1) << 30;

bool StatPath(const wxString& path, FileStamp& stamp, int* error, bool* regular)
{
    struct stat info;
    // Reset first, so a failed call leaves a default stamp and not the values of an earlier file.
    stamp = FileStamp();
    if (stat(path.fn_str(), &info) != 0) {
        if (error)
            *error = errno;
        return false;
    }
    stamp.exists = true;
    stamp.device = static_cast<std::uint64_t>(info.st_dev);
    stamp.inode = static_cast<std::uint64_t>(info.st_ino);
    stamp.size = static_cast<std::int64_t>(info.st_size);
    stamp.modifiedSeconds = static_cast<std::int64_t>(info.st_mtim.tv_sec);
    stamp.modifiedNanoseconds = info.st_mtim.tv_nsec;
    if (regular)
        *regular = S_ISREG(info.st_mode);
    return true;
}

}  // namespace

FileStamp ReadFileStamp(const wxString& path)
{
    FileStamp stamp;
    StatPath(path, stamp, nullptr, nullptr);
    return stamp;
}

SourceReadResult ReadSourceFile(const wxString& path, std::string& bytes, FileStamp& stamp, wxString* error)
{
    bytes.clear();
    int why = 0;
    bool regular = false;
    if (!StatPath(path, stamp, &why, &regular)) {
        // Only ENOENT counts as missing; a path that may not be searched, for example, is a
        // failure with its reason.
        if (why == ENOENT)
            return SourceReadResult::Missing;
        if (error)
            *error = wxString(std::strerror(why));
        return SourceReadResult::Failed;
    }
    if (!regular) {
        if (error)
            *error = _("It is not a regular file.");
        return SourceReadResult::Failed;
    }
    if (stamp.size > kLargestFile) {
        if (error)
            *error = _("It is too large for the editor.");
        return SourceReadResult::Failed;
    }
    FILE* file = std::fopen(path.fn_str(), "rb");
    if (!file) {
        if (error)
            *error = wxString(std::strerror(errno));
        return SourceReadResult::Failed;
    }
    bytes.resize(static_cast<size_t>(stamp.size));
    size_t got = std::fread(&bytes[0], 1, bytes.size(), file);
    // The file may have grown since it was measured.
    char more[65536];
    size_t extra;
    // A first read shorter than the stamped size skips this loop. A file stamped with size 0 asks
    // for nothing above and gets its bytes here.
    while (got == bytes.size() && (extra = std::fread(more, 1, sizeof more, file)) > 0) {
        if (static_cast<std::int64_t>(bytes.size() + extra) > kLargestFile)
            break;
        bytes.append(more, extra);
        got += extra;
    }
    const bool failed = std::ferror(file) != 0;
    // Taken before fclose, which may set errno itself.
    const int readError = errno;
    std::fclose(file);
    if (failed) {
        bytes.clear();
        if (error)
            *error = wxString(std::strerror(readError));
        return SourceReadResult::Failed;
    }
    // A file that shrank after the stamp, say from 100 bytes to 80, would otherwise end in 20 zero
    // bytes.
    bytes.resize(got);
    return SourceReadResult::Read;
}
