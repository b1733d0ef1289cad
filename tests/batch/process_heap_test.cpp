// The batch run's heap: room made in one step and marked for large pages.
#include "batch/ProcessHeap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define PANELSMITH_OWN_ALLOCATOR 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer) || __has_feature(thread_sanitizer)
#define PANELSMITH_OWN_ALLOCATOR 1
#endif
#endif

// The VmFlags line of the mapping that holds address, from /proc/self/smaps.
std::string MappingFlags(std::uintptr_t address)
{
    std::ifstream smaps("/proc/self/smaps");
    std::string line;
    bool inside = false;
    while (std::getline(smaps, line)) {
        std::uintptr_t from = 0, to = 0;
        char dash = 0;
        std::istringstream range(line);
        if (range >> std::hex >> from >> dash >> to && dash == '-' && line.find(':') > line.find(' ')) {
            inside = from <= address && address < to;
            continue;
        }
        if (inside && line.rfind("VmFlags:", 0) == 0)
            return line;
    }
    return std::string();
}

}  // namespace

TEST(ProcessHeapTest, ReservedRoomIsMarkedForLargePages)
{
#ifdef PANELSMITH_OWN_ALLOCATOR
    GTEST_SKIP() << "the sanitizer's allocator owns the heap";
#else
    if (access("/sys/kernel/mm/transparent_hugepage", F_OK) != 0)
        GTEST_SKIP() << "this kernel has no large pages for ordinary memory";
    // The batch program reserves its room in a fresh heap. The tests before
    // this one leave holes in the heap that a block could be taken from, so
    // the reservation runs in a process of its own, started afresh.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            ReserveHeap(64 << 20);
            // A block taken after the reservation lies in the marked room,
            // and allocating and freeing around it works as before.
            void* block = std::malloc(8 << 20);
            if (!block)
                std::_Exit(2);
            const std::string flags = MappingFlags(reinterpret_cast<std::uintptr_t>(block) + (6 << 20));
            std::free(block);
            if (flags.find(" hg") == std::string::npos) {
                std::fprintf(stderr, "not marked: %s\n", flags.c_str());
                std::_Exit(1);
            }
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "");
#endif
}

TEST(ProcessHeapTest, BatchHeapFollowsTheFileUpToACap)
{
    EXPECT_GT(BatchHeapFor(0), 0u);
    EXPECT_GT(BatchHeapFor(100u << 20), BatchHeapFor(10u << 20));
    EXPECT_EQ(BatchHeapFor(1ull << 40), BatchHeapFor(1ull << 41));
}
