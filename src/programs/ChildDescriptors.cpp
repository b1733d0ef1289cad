/*
 * Splits the closing around a fork: the parent works out a finite bound, at most 65536 even when
 * the limit is infinite, for the child's fallback loop.
 */
#include "programs/ChildDescriptors.h"

#include <sys/resource.h>
#include <unistd.h>

int DescriptorCloseLimit()
{
    rlimit files{};
    if (::getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur != RLIM_INFINITY && files.rlim_cur < 65536)
        return static_cast<int>(files.rlim_cur);
    return 65536;
}

void CloseDescriptorsFrom(int lowest, int limit)
{
    if (::close_range(static_cast<unsigned>(lowest), ~0U, 0) != 0)
        for (int fd = lowest; fd < limit; ++fd)
            ::close(fd);
}
