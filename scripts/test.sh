#!/usr/bin/env bash
# Builds everything into build/ and runs all tests side by side, each window
# test program and consumer check on a virtual X server of its own; then
# builds the code that reads outside input, its unit tests and the fuzz
# targets with clang, AddressSanitizer and UBSan into build-asan/, runs those
# unit tests and runs each fuzz target briefly from its seed corpus. Exits
# non-zero when any step fails.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# shellcheck source=scripts/common.sh
. "$root/scripts/common.sh"
cd "$root"

panelsmith_ensure_packages cmake g++ make libwxgtk3.2-dev libgtk-3-dev libpng-dev libjpeg-dev libgif-dev libtiff-dev \
    pkg-config xvfb xauth fonts-dejavu-core \
    libgtest-dev libbenchmark-dev imagemagick python3-wxgtk4.0 libwx-perl mono-mcs \
    clang libclang-rt-14-dev llvm

jobs=$(nproc)
status=0

echo "== Build (build/)"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DPANELSMITH_TESTS=ON -DPANELSMITH_BENCH=ON -DPANELSMITH_ASAN=OFF >/dev/null
cmake --build build -j"$jobs"

echo "== Tests (build/)"
# The entries that need a display start their own (tests/CMakeLists.txt).
(cd build && ctest -j"$jobs" --output-on-failure) || status=1

echo "== Unit tests of the input-reading code with AddressSanitizer and UBSan (build-asan/, clang)"
# The sanitizer build is clang's, so that the fuzz targets share it; a
# build-asan/ configured with another compiler is started afresh.
if [ -f build-asan/CMakeCache.txt ] && ! grep -q '^CMAKE_CXX_COMPILER:[A-Z]*=.*clang++' build-asan/CMakeCache.txt; then
    rm -rf build-asan
fi
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
      -DPANELSMITH_TESTS=ON -DPANELSMITH_BENCH=OFF -DPANELSMITH_ASAN=ON -DPANELSMITH_FUZZ=ON >/dev/null
cmake --build build-asan --target input_tests fuzz_targets -j"$jobs"
if ASAN_OPTIONS="abort_on_error=0:detect_leaks=1:strict_string_checks=1" \
   UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1" \
   PANELSMITH_TEST_SOURCE="$root" \
   build-asan/tests/input_tests --gtest_brief=1; then
    echo "ASan/UBSan unit tests passed"
else
    echo "ASan/UBSan unit tests FAILED"
    status=1
fi

echo "== Fuzz targets, ${PANELSMITH_FUZZ_SECONDS:-20} s each (build-asan/fuzz-work/)"
# New inputs go to a work corpus in the build directory; the seed corpus in
# the tree is only read. A crash leaves its input beside the log.
for target in fuzz_load fuzz_roundtrip fuzz_generate fuzz_item_record fuzz_undo fuzz_xrc_import fuzz_image_import; do
    out=build-asan/fuzz-work/$target
    mkdir -p "$out/corpus"
    if ASAN_OPTIONS="detect_leaks=1" UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1" \
       "build-asan/tests/fuzz/$target" -max_total_time="${PANELSMITH_FUZZ_SECONDS:-20}" -timeout=25 \
       -rss_limit_mb=2048 -artifact_prefix="$out/" "$out/corpus" "tests/fuzz/corpus/$target" \
       >"$out/log" 2>&1; then
        echo "$target: $(grep -o 'Done [0-9]* runs' "$out/log" | tail -1)"
    else
        echo "$target FAILED (input and log in $out/):"
        tail -40 "$out/log"
        status=1
    fi
done

exit "$status"
