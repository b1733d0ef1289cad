#!/usr/bin/env bash
# Builds everything into build/ and runs all tests under a virtual X server,
# then builds the unit tests with AddressSanitizer and UBSan into build-asan/
# and runs them. Exits non-zero when any step fails.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# shellcheck source=scripts/common.sh
. "$root/scripts/common.sh"
cd "$root"

panelsmith_ensure_packages cmake g++ make libwxgtk3.2-dev libgtk-3-dev pkg-config xvfb xauth fonts-dejavu-core \
    libgtest-dev libbenchmark-dev imagemagick python3-wxgtk4.0 libwx-perl

jobs=$(nproc)
status=0

echo "== Build (build/)"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DPANELSMITH_TESTS=ON -DPANELSMITH_BENCH=ON -DPANELSMITH_ASAN=OFF >/dev/null
cmake --build build -j"$jobs"

echo "== Tests (build/)"
# -noreset: Xvfb otherwise resets whenever its last client leaves, and a
# program that connects during the reset fails to open the display.
(cd build && xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure) || status=1

echo "== Unit tests with AddressSanitizer and UBSan (build-asan/)"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug \
      -DPANELSMITH_TESTS=ON -DPANELSMITH_BENCH=OFF -DPANELSMITH_ASAN=ON >/dev/null
cmake --build build-asan --target unit_tests -j"$jobs"
if ASAN_OPTIONS="abort_on_error=0:detect_leaks=1:strict_string_checks=1" \
   UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1" \
   PANELSMITH_TEST_SOURCE="$root" \
   build-asan/tests/unit_tests --gtest_brief=1; then
    echo "ASan/UBSan unit tests passed"
else
    echo "ASan/UBSan unit tests FAILED"
    status=1
fi

exit "$status"
