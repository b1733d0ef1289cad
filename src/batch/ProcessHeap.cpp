#include "batch/ProcessHeap.h"

#if defined(__linux__) && defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#endif

namespace {

constexpr std::size_t kMegabyte = std::size_t(1) << 20;

}  // namespace

std::size_t BatchHeapFor(unsigned long long fileBytes)
{
    // A document takes about twice its file; the outputs go to their files
    // through a buffer (a C++ header, held whole to be compared, is far
    // smaller). Room that isn't touched costs only address space; the cap
    // keeps a damaged size from asking for absurd amounts.
    const unsigned long long cap = 1024ull * kMegabyte;
    const unsigned long long wanted = 5 * fileBytes + 16 * kMegabyte;
    return static_cast<std::size_t>(wanted < cap ? wanted : cap);
}

void ReserveHeap(std::size_t bytes)
{
#if defined(__linux__) && defined(__GLIBC__)
    // A block of this size grows the heap even when it has room left.
    constexpr std::size_t kLargestHeapBlock = 32 * kMegabyte;
    constexpr std::size_t kLargePage = 2 * kMegabyte;

    // Every block comes from the heap, so that large blocks (the tables of
    // a document's names, a header held to be compared) share its large
    // pages, and freed memory isn't handed back in between.
    if (mallopt(M_MMAP_MAX, 0) != 1 || mallopt(M_TRIM_THRESHOLD, static_cast<int>(kLargestHeapBlock * 32)) != 1)
        return;

    // The heap grows by what a request lacks plus the top pad: one request
    // the heap cannot hold now grows it by about `bytes` at once.
    const std::size_t padding = bytes < kLargestHeapBlock * 32 ? bytes : kLargestHeapBlock * 32;
    mallopt(M_TOP_PAD, static_cast<int>(padding));
    void* block = std::malloc(kLargestHeapBlock - kMegabyte);
    mallopt(M_TOP_PAD, 128 * 1024);  // the library's own default again
    if (!block)
        return;
    const auto first = reinterpret_cast<std::uintptr_t>(block);
    const auto end = reinterpret_cast<std::uintptr_t>(sbrk(0));
    std::free(block);

    // Only whole large pages inside the heap can be large; when the block
    // came from elsewhere (another allocator) the range is empty.
    const std::uintptr_t start = (first + kLargePage - 1) & ~(kLargePage - 1);
    if (end == static_cast<std::uintptr_t>(-1) || start >= end || end - start < kLargePage)
        return;
    madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
#else
    (void)bytes;
#endif
}
