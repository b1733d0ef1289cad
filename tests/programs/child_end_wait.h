// Waiting in a test for its own child process to end, through a pidfd,
// and reaping it; and whether the sanitizer, not the signal, ends a child
// that faults in this build.
#pragma once

#include "support/Sanitizers.h"

#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <sys/wait.h>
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

// Waits until this process's child `pid` ends, a few minutes at most (only
// a hang takes that long; it is killed then), and reaps it; its status, -1
// where it is no child of this process's.
inline int ReapChild(pid_t pid)
{
    if (AwaitChildEnd(pid)) {
        siginfo_t info{};
        if (::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid != pid)
            ::kill(pid, SIGKILL);
    }
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0)
        if (errno != EINTR)
            return -1;
    return status;
}

// Whether the address sanitizer handles the faults in this build: its
// handler, there before the program's, runs instead and ends the process
// its own way.
#ifdef PANELSMITH_SANITIZED
constexpr bool kSanitizerHandlesFaults = true;
#else
constexpr bool kSanitizerHandlesFaults = false;
#endif

}  // namespace child_end_wait
