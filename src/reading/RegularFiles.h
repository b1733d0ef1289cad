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
// or replaces it, at least one of these changes.
struct FileStamp
{
    bool exists = false;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedSeconds = 0;
    long modifiedNanoseconds = 0;

    bool operator==(const FileStamp& other) const;
    bool operator!=(const FileStamp& other) const { return !(*this == other); }
    // Whether it was modified later than `other`.
    bool NewerThan(const FileStamp& other) const
    {
        return modifiedSeconds != other.modifiedSeconds ? modifiedSeconds > other.modifiedSeconds
                                                        : modifiedNanoseconds > other.modifiedNanoseconds;
    }
};

// What a look at a path found there.
enum class FileFound
{
    kRegular,
    kNothing,     // nothing of that name, or nothing that can be opened
    kNotRegular,  // a FIFO, a device, a socket or a folder
    kTooLarge,    // a regular file larger than the caller's bound
};

// The stamp of what `path` names (symbolic links followed), without
// opening it.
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
