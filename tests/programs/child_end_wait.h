// Waiting in a test for its own child process to end, through a pidfd:
// what follows (reaping it, or killing one that hangs) is the test's.
#pragma once

#include <poll.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>

namespace child_end_wait {

// Waits until this process's unreaped child `pid` ends, a few minutes at
// most (only a hang takes that long); false, at once, where no pidfd could
// be opened for it.
inline bool AwaitChildEnd(pid_t pid)
{
    const int ended = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
    if (ended < 0)
        return false;
    pollfd wanted{ended, POLLIN, 0};
    while (::poll(&wanted, 1, 3 * 60 * 1000) < 0 && errno == EINTR) {
    }
    ::close(ended);
    return true;
}

}  // namespace child_end_wait
