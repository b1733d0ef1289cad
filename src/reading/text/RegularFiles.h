// Every file of the user's project that a reader opens (included headers,
// a program's other files, project and props files, build databases,
// packages' __init__.py) goes through here. Only a regular file is read: a
// FIFO, a device or a socket placed where a file is expected would block
// the window or never end, so it counts as unread, as does a file larger
// than the caller's bound.
#pragma once

#include <wx/string.h>

#include <cstddef>
#include <cstdint>
#include <string>

// The bytes of the regular file at `path` (symbolic links followed), at
// most maxBytes of them; false when it is no regular file, is larger, or
// can't be read whole. Never blocks on what isn't a regular file.
bool ReadRegularFile(const wxString& path, size_t maxBytes, std::string* bytes);

// Whether `path` names a regular file (symbolic links followed).
bool IsRegularFile(const wxString& path);

// How many times the functions here have looked at a file since the
// process began: a window that reads the user's files once can be shown to.
unsigned long RegularFileVisits();

// What identifies one version of a file on disk: when a program writes it
// or replaces it, at least one of these changes. The change time is set by
// the system at every write, rename or change of the file's times, and no
// program can set it back, so a rewrite of the same size whose
// modification time was put back (`touch -r`, `cp -p`, `rsync -t`, an
// archive's extraction) still changes the stamp.
struct FileStamp
{
    bool exists = false;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedSeconds = 0;
    long modifiedNanoseconds = 0;
    std::int64_t changedSeconds = 0;
    long changedNanoseconds = 0;
    // Whether a write could still follow the look without changing the
    // stamp: the file's times were within the file system's time
    // resolution of the moment it was looked at (MayChangeUnseen). Not
    // compared: a reader keeps what it read of such a stamp for that once.
    bool unsure = false;

    bool operator==(const FileStamp& other) const;
    bool operator!=(const FileStamp& other) const { return !(*this == other); }
    // Whether it was modified later than `other`.
    bool NewerThan(const FileStamp& other) const
    {
        return modifiedSeconds != other.modifiedSeconds ? modifiedSeconds > other.modifiedSeconds
                                                        : modifiedNanoseconds > other.modifiedNanoseconds;
    }
};

// Whether a file of this stamp, looked at `nowSeconds`/`nowNanoseconds`
// (the system's clock), could be written again without a change of the
// stamp: its modification or change time lies within the file system's
// time resolution before that moment, or after it. A write stamps the file
// with the kernel's coarse clock, which moves once a tick (1 to 10 ms), and
// some file systems keep coarser times still (exFAT in steps of 10 ms);
// one that keeps whole seconds (FAT in steps of two, network mounts, ext4
// with small inodes) shows no nanoseconds in either time. So the
// resolution is taken as 2 s when both nanosecond fields are 0, else as
// 100 ms, well above a tick and exFAT's step, and short enough that only a
// file written in the moment before the look (a build still writing it)
// is unsure.
bool MayChangeUnseen(const FileStamp& stamp, std::int64_t nowSeconds, long nowNanoseconds);

// What a look at a path found there.
enum class FileFound
{
    kRegular,
    kNothing,     // nothing of that name, or nothing that can be opened
    kNotRegular,  // a FIFO, a device, a socket or a folder
    kTooLarge,    // a regular file larger than the caller's bound
};

// The stamp of what `path` names (symbolic links followed), without
// opening it; `unsure` as the clock stood just after the look.
FileFound StampOfFile(const wxString& path, FileStamp* stamp);

// A regular file read in blocks, for a file too large to be held whole
// (a build database of hundreds of megabytes): opened as ReadRegularFile
// opens one, so a FIFO never blocks it; read as it was when opened.
class RegularFileStream
{
public:
    RegularFileStream() = default;
    RegularFileStream(const RegularFileStream&) = delete;
    RegularFileStream& operator=(const RegularFileStream&) = delete;
    ~RegularFileStream();

    // kRegular when `path` is a regular file of at most maxBytes, now
    // open.
    FileFound Open(const wxString& path, unsigned long long maxBytes);
    // The opened file's stamp.
    const FileStamp& Stamp() const { return m_stamp; }
    // Up to `most` bytes into `into`: 0 at the end, or where the file
    // can't be read on (Failed()).
    size_t Read(char* into, size_t most);
    bool Failed() const { return m_failed; }

private:
    int m_fd = -1;
    FileStamp m_stamp;
    std::int64_t m_done = 0;
    bool m_failed = false;
};
