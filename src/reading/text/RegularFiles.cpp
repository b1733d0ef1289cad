#include "reading/text/RegularFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <ctime>

namespace {

std::atomic<unsigned long> t_visits{0};

}  // namespace

unsigned long RegularFileVisits()
{
    return t_visits.load();
}

bool ReadRegularFile(const wxString& path, size_t maxBytes, std::string* bytes)
{
    bytes->clear();
    ++t_visits;
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a
    // writer. The check is made on the opened descriptor, so a file
    // swapped for a FIFO after a look at its name is still refused.
    const int fd = ::open(path.fn_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return false;
    struct stat status {};
    bool ok = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_size >= 0 &&
              static_cast<unsigned long long>(status.st_size) <= maxBytes;
    if (ok) {
        bytes->assign(static_cast<size_t>(status.st_size), '\0');
        size_t done = 0;
        while (ok && done < bytes->size()) {
            const ssize_t got = ::read(fd, bytes->data() + done, bytes->size() - done);
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                ok = false;
            else
                done += static_cast<size_t>(got);
        }
        // A file that grew while it was read is read as it was when opened;
        // one that shrank is not read whole.
    }
    ::close(fd);
    if (!ok)
        bytes->clear();
    return ok;
}

bool IsRegularFile(const wxString& path)
{
    ++t_visits;
    struct stat status {};
    return ::stat(path.fn_str(), &status) == 0 && S_ISREG(status.st_mode);
}

namespace {

FileStamp StampOfStatus(const struct stat& status)
{
    FileStamp stamp;
    stamp.exists = true;
    stamp.device = static_cast<std::uint64_t>(status.st_dev);
    stamp.inode = static_cast<std::uint64_t>(status.st_ino);
    stamp.size = status.st_size < 0 ? 0 : static_cast<std::int64_t>(status.st_size);
    stamp.modifiedSeconds = static_cast<std::int64_t>(status.st_mtim.tv_sec);
    stamp.modifiedNanoseconds = status.st_mtim.tv_nsec;
    stamp.changedSeconds = static_cast<std::int64_t>(status.st_ctim.tv_sec);
    stamp.changedNanoseconds = status.st_ctim.tv_nsec;
    // The clock read after the look: a write between the two can only
    // make the stamp seem more recent.
    struct timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    stamp.unsure = MayChangeUnseen(stamp, static_cast<std::int64_t>(now.tv_sec), now.tv_nsec);
    return stamp;
}

}  // namespace

bool FileStamp::operator==(const FileStamp& other) const
{
    if (!exists || !other.exists)
        return exists == other.exists;
    return device == other.device && inode == other.inode && size == other.size &&
           modifiedSeconds == other.modifiedSeconds && modifiedNanoseconds == other.modifiedNanoseconds &&
           changedSeconds == other.changedSeconds && changedNanoseconds == other.changedNanoseconds;
}

bool MayChangeUnseen(const FileStamp& stamp, std::int64_t nowSeconds, long nowNanoseconds)
{
    const long kNanoseconds = 1000000000L;
    const bool wholeSeconds = stamp.modifiedNanoseconds == 0 && stamp.changedNanoseconds == 0;
    // The file system's time resolution, in nanoseconds.
    const std::int64_t resolution = wholeSeconds ? 2 * std::int64_t(kNanoseconds) : 100000000;
    // Nanoseconds from a time on disk to now (negative for a time after
    // it), at most 10 s: no time on disk, however far off, overflows.
    const auto before = [&](std::int64_t seconds, long nanoseconds) -> std::int64_t {
        if (seconds < nowSeconds - 10)
            return 10 * std::int64_t(kNanoseconds);
        if (seconds > nowSeconds)
            return -1;
        return (nowSeconds - seconds) * kNanoseconds + (nowNanoseconds - nanoseconds);
    };
    return before(stamp.modifiedSeconds, stamp.modifiedNanoseconds) < resolution ||
           before(stamp.changedSeconds, stamp.changedNanoseconds) < resolution;
}

FileFound StampOfFile(const wxString& path, FileStamp* stamp)
{
    ++t_visits;
    struct stat status {};
    if (::stat(path.fn_str(), &status) != 0)
        return FileFound::kNothing;
    *stamp = StampOfStatus(status);
    return S_ISREG(status.st_mode) ? FileFound::kRegular : FileFound::kNotRegular;
}

RegularFileStream::~RegularFileStream()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

FileFound RegularFileStream::Open(const wxString& path, unsigned long long maxBytes)
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_done = 0;
    m_failed = false;
    ++t_visits;
    // As ReadRegularFile: the check is made on the opened descriptor.
    m_fd = ::open(path.fn_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (m_fd < 0)
        return FileFound::kNothing;
    struct stat status {};
    FileFound found = FileFound::kNothing;
    if (::fstat(m_fd, &status) == 0) {
        m_stamp = StampOfStatus(status);
        found = !S_ISREG(status.st_mode) ? FileFound::kNotRegular
                : static_cast<unsigned long long>(m_stamp.size) > maxBytes ? FileFound::kTooLarge
                                          : FileFound::kRegular;
    }
    if (found != FileFound::kRegular) {
        ::close(m_fd);
        m_fd = -1;
    }
    return found;
}

size_t RegularFileStream::Read(char* into, size_t most)
{
    if (m_fd < 0 || m_failed || m_done >= m_stamp.size)
        return 0;
    if (static_cast<std::uint64_t>(m_stamp.size - m_done) < most)
        most = static_cast<size_t>(m_stamp.size - m_done);
    for (;;) {
        const ssize_t got = ::read(m_fd, into, most);
        if (got < 0 && errno == EINTR)
            continue;
        // A file that shrank while it was read is not read whole.
        if (got <= 0) {
            m_failed = true;
            return 0;
        }
        m_done += got;
        return static_cast<size_t>(got);
    }
}
