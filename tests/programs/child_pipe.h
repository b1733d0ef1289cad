// The pipe a test and its own child process report through: a whole
// record written, or read, at once.
#pragma once

#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>

namespace child_pipe {

inline bool WriteAll(int fd, const void* data, size_t size)
{
    return ::write(fd, data, size) == static_cast<ssize_t>(size);
}

inline bool ReadAll(int fd, void* data, size_t size)
{
    ssize_t got;
    while ((got = ::read(fd, data, size)) < 0 && errno == EINTR) {
    }
    return got == static_cast<ssize_t>(size);
}

}  // namespace child_pipe
