// How a fuzz target file names its two functions. Every target is a file
// of its own, and all are linked into one program, fuzz_all: one link
// instead of one a target, each as big as the whole input-reading library.
// The program runs the target its name names: the build puts a link to it
// under each target's name (build-asan/tests/fuzz/fuzz_load, ...), so a
// target runs as though it were a program of its own.
//
//   FUZZ_INITIALIZE(int*, char***) { ... once, before the first input }
//   FUZZ_TEST_ONE_INPUT(const uint8_t* data, size_t size) { ... }
//
// PANELSMITH_FUZZ_TARGET, the target's name, is given by the build.
#pragma once

#include <cstddef>
#include <cstdint>

namespace fuzz {

using TargetStart = int (*)(int*, char***);
using TargetInput = int (*)(const uint8_t*, size_t);

// Keeps the target of that name for the program's start; true.
bool RegisterTarget(const char* name, TargetStart start, TargetInput input);

}  // namespace fuzz

#define FUZZ_INITIALIZE(...)                                                                                 \
    static int FuzzTargetStart(__VA_ARGS__);                                                                 \
    static int FuzzTargetInput(const uint8_t*, size_t);                                                      \
    [[maybe_unused]] static const bool fuzzTargetRegistered =                                                \
        fuzz::RegisterTarget(PANELSMITH_FUZZ_TARGET, FuzzTargetStart, FuzzTargetInput);                      \
    static int FuzzTargetStart(__VA_ARGS__)

#define FUZZ_TEST_ONE_INPUT(...) static int FuzzTargetInput(__VA_ARGS__)
