#!/usr/bin/env bash
# Builds everything into build/ and runs all tests side by side, each window
# test program and consumer check on a virtual X server of its own; then
# builds the code that reads outside input, its unit tests and the fuzz
# targets with clang, AddressSanitizer and UBSan into build-asan/, runs those
# unit tests and runs each fuzz target briefly from its seed corpus. Both
# builds stop at a compiler warning (PANELSMITH_WERROR). Exits non-zero when
# any step fails.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# shellcheck source=scripts/common.sh
. "$root/scripts/common.sh"
cd "$root"

panelsmith_ensure_packages cmake g++ make lld libwxgtk3.2-dev libgtk-3-dev libpng-dev libjpeg-dev libgif-dev libtiff-dev libexpat1-dev nlohmann-json3-dev \
    pkg-config xvfb xauth fonts-dejavu-core libx11-dev libxtst-dev \
    libgtest-dev libbenchmark-dev imagemagick python3-wxgtk4.0 libwx-perl libmoo-perl libmoose-perl libmouse-perl libclass-accessor-perl libclass-accessor-lite-perl mono-mcs wx3.2-doc \
    clang libclang-rt-14-dev llvm wx3.2-examples libppi-perl python3-clang-14 perl-modules-5.36 perl-base libperl5.36 \
    qtbase5-examples qtbase5-dev qtbase5-dev-tools gtkmm-documentation libgtkmm-3.0-dev
# The C# check reads with tree-sitter under node, fetched with npm. A node
# that brings its own npm (not Debian's) stays: Debian's npm conflicts with it.
if ! command -v node >/dev/null 2>&1 || ! command -v npm >/dev/null 2>&1; then
    panelsmith_ensure_packages nodejs npm
fi

jobs=$(nproc)
status=0

# The checks run python3 as PATH finds it (so that a fake can stand in for
# it), about eighty times. Where that is a version manager's shim, each run
# first starts the manager to choose the interpreter, a third of a second:
# the interpreter it chooses here stands first on PATH instead, the same
# program without the choosing.
python3_real=$(python3 -c 'import sys; print(sys.executable)' 2>/dev/null || true)
if [ -n "$python3_real" ] && [ -x "$python3_real" ] &&
   [ "$(readlink -f "$(command -v python3)")" != "$(readlink -f "$python3_real")" ]; then
    mkdir -p build/python3
    ln -sfn "$python3_real" build/python3/python3
    PATH=$root/build/python3:$PATH
fi

# Each phase's time is printed when it ends and again at the end.
phase_name=""
phase_start=$SECONDS
test_start=$SECONDS
phase_times=()
phase() {
    if [ -n "$phase_name" ]; then
        phase_times+=("$(printf '%4d s  %s' $((SECONDS - phase_start)) "$phase_name")")
        echo "   (${phase_name}: $((SECONDS - phase_start)) s)"
    fi
    phase_name=$1
    phase_start=$SECONDS
    [ -n "$phase_name" ] && echo "== $phase_name"
    return 0
}
# Ends the last phase, prints the times and exits with the status.
finish() {
    phase ""
    echo "== Times (${jobs} processors, load average $(cut -d' ' -f1-3 /proc/loadavg))"
    printf '%s\n' "${phase_times[@]}"
    printf '%4d s  all\n' $((SECONDS - test_start))
    exit "$status"
}

# With a compiler cache (ccache) on the path, both builds go through it:
# sources it has compiled before, in this tree or in another clone of it,
# cost nothing the next time. PANELSMITH_CCACHE=0 builds without it.
launcher=()
if [ "${PANELSMITH_CCACHE:-1}" != 0 ] && command -v ccache >/dev/null 2>&1; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    # The builds' precompiled headers: ccache takes a compile that uses one
    # only with these (else it compiles it again every time).
    export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1 CCACHE_SLOPPINESS=pch_defines,time_macros
else
    launcher=(-UCMAKE_CXX_COMPILER_LAUNCHER)
fi

# The benchmarks are only built here, to keep them building; they run by
# hand (README). On a machine of two processors or fewer their build, some
# forty processor-seconds, is left out, for the test command to end within
# twenty minutes there; PANELSMITH_BENCH=ON (or OFF) decides instead.
bench=${PANELSMITH_BENCH:-}
if [ -z "$bench" ]; then
    bench=ON
    [ "$jobs" -le 2 ] && bench=OFF
fi

# The same holds of UBSan's checks of alignment and of null pointers at each
# access in the sanitizer build: a quarter of its processor time, left out
# on two processors or fewer (CMakeLists.txt). PANELSMITH_UBSAN_LEAVE_OUT
# names the checks to leave out instead ("" for none).
if [ -n "${PANELSMITH_UBSAN_LEAVE_OUT+set}" ]; then
    ubsan_leave_out=$PANELSMITH_UBSAN_LEAVE_OUT
else
    ubsan_leave_out=""
    [ "$jobs" -le 2 ] && ubsan_leave_out=alignment,null
fi

phase "Build (build/)"
[ "$bench" = OFF ] && echo "The benchmarks are not built (PANELSMITH_BENCH=ON builds them)"
[ -n "$ubsan_leave_out" ] && echo "The sanitizer build leaves out UBSan's checks $ubsan_leave_out (PANELSMITH_UBSAN_LEAVE_OUT= keeps them)"
# Line tables only (-g1): failures and backtraces still name their lines,
# and the toolkit's headers cost half as much to compile as with -g.
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
      "${launcher[@]}" -DPANELSMITH_TESTS=ON -DPANELSMITH_BENCH="$bench" -DPANELSMITH_ASAN=OFF -DPANELSMITH_WERROR=ON >/dev/null
cmake --build build -j"$jobs"

# The sanitizer build is clang's, so that the fuzz targets share it; a
# build-asan/ configured with another compiler is started afresh.
if [ -f build-asan/CMakeCache.txt ] && ! grep -q '^CMAKE_CXX_COMPILER:[A-Z]*=.*clang++' build-asan/CMakeCache.txt; then
    rm -rf build-asan
fi
mkdir -p build-asan
# It needs nothing of build/, so it runs beside the tests, at a lower
# priority: it takes the processor time they leave while they wait for the
# X server and for the programs they start. Its output follows the tests'.
(cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-gline-tables-only \
       -DCMAKE_CXX_COMPILER=clang++ "${launcher[@]}" \
       -DPANELSMITH_TESTS=ON -DPANELSMITH_BENCH=OFF -DPANELSMITH_ASAN=ON -DPANELSMITH_FUZZ=ON -DPANELSMITH_WERROR=ON \
       -DPANELSMITH_UBSAN_LEAVE_OUT="$ubsan_leave_out" >/dev/null &&
 nice -n 10 cmake --build build-asan --target input_tests fuzz_targets -j"$jobs") >build-asan/build.log 2>&1 &
asan_build=$!

phase "Tests (build/), beside the build of the input-reading code with AddressSanitizer and UBSan (build-asan/, clang)"
# The entries that need a display start their own (tests/CMakeLists.txt).
(cd build && ctest -j"$jobs" --output-on-failure) || status=1

phase "Rest of the build with AddressSanitizer and UBSan (build-asan/)"
if ! wait "$asan_build"; then
    cat build-asan/build.log
    echo "The sanitizer build FAILED"
    status=1
    finish
fi
grep -v '^\[ *[0-9]*%\]' build-asan/build.log || true

phase "Unit tests of the input-reading code with AddressSanitizer and UBSan (build-asan/)"
# Exit status 77: passed, but expected files were written anew (see README).
# The two tables that end a copy of the test program by every end signal
# read no input: they run in the plain build only (under the sanitizers a
# copy's end is also the leak check's, and the tables take minutes there).
# The tests are split into two shards per processor, run side by side (a
# single test program would use one processor of the machine's): some rows
# wait for a program or a limit, and a shard at work fills the processor
# another leaves idle meanwhile.
shards=$((jobs * 2))
rm -rf build-asan/shards
mkdir -p build-asan/shards
for ((shard = 0; shard < shards; shard++)); do
    (rc=0
     ASAN_OPTIONS="abort_on_error=0:detect_leaks=1:strict_string_checks=1" \
     UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1" \
     PANELSMITH_TEST_SOURCE="$root" GTEST_TOTAL_SHARDS=$shards GTEST_SHARD_INDEX=$shard \
         build-asan/tests/input_tests --gtest_brief=1 \
         --gtest_filter='-CompilerSearchAsk.AProgramStillAskedWhenTheProcessEndsIsKilled:CompilerSearchAsk.AsANamespacesInitTheProcessEndsAtTheSignal' \
         >"build-asan/shards/$shard.log" 2>&1 || rc=$?
     echo "$rc" >"build-asan/shards/$shard.status") &
done
wait
asan_status=0
for ((shard = 0; shard < shards; shard++)); do
    rc=$(cat "build-asan/shards/$shard.status" 2>/dev/null || echo 1)
    if [ "$rc" != 0 ] && [ "$rc" != 77 ]; then
        echo "-- shard $shard of $shards (exit status $rc):"
        cat "build-asan/shards/$shard.log"
        asan_status=1
    elif [ "$rc" = 77 ] && [ "$asan_status" = 0 ]; then
        asan_status=77
    fi
done
if [ "$asan_status" -eq 0 ]; then
    echo "ASan/UBSan unit tests passed ($shards shards: $(cat build-asan/shards/*.log | grep -o '[0-9]* tests\? from [0-9]* test suites\? ran' | awk '{ n += $1 } END { print n + 0 }') tests)"
elif [ "$asan_status" -eq 77 ]; then
    echo "ASan/UBSan unit tests skipped: they wrote expected files anew"
else
    echo "ASan/UBSan unit tests FAILED"
    status=1
fi

# Every fuzz_*.cpp of tests/fuzz is a target (tests/fuzz/CMakeLists.txt).
targets=()
for source in tests/fuzz/fuzz_*.cpp; do
    targets+=("$(basename "$source" .cpp)")
done
# The phase has a fixed budget of wall time (PANELSMITH_FUZZ_BUDGET, 45 s),
# whatever the number of targets: each target runs budget x processors /
# targets seconds, $jobs at a time, but never less than 6 s (the crashes
# planted in the readers were found in 6 s at most) nor more than 20:
# fifteen targets take 12 s each on 4 processors, 45 s in all besides their
# seeds, and 20 s on 8, 40 s in all.
# PANELSMITH_FUZZ_SECONDS sets every target's seconds instead.
# On two processors or fewer the targets only run their seed corpora, each
# input once, for the test command to end within twenty minutes there: the
# seeds still go through the sanitizers, and PANELSMITH_FUZZ_SECONDS (or
# PANELSMITH_FUZZ_BUDGET) fuzzes them as on a larger machine.
budget=${PANELSMITH_FUZZ_BUDGET:-45}
seconds=$((budget * jobs / ${#targets[@]}))
[ "$seconds" -lt 6 ] && seconds=6
[ "$seconds" -gt 20 ] && seconds=20
[ "$jobs" -le 2 ] && [ -z "${PANELSMITH_FUZZ_BUDGET:-}" ] && seconds=0
seconds=${PANELSMITH_FUZZ_SECONDS:-$seconds}

if [ "$seconds" -eq 0 ]; then
    phase "Fuzz targets' seed corpora, each input once, $jobs targets at a time (build-asan/fuzz-work/; PANELSMITH_FUZZ_SECONDS fuzzes them)"
else
    phase "Fuzz targets, $seconds s each, $jobs at a time (build-asan/fuzz-work/)"
fi
# New inputs go to a work corpus in the build directory; the seed corpus in
# the tree is only read. Each run starts from the seeds alone: libFuzzer
# runs its whole corpus before its clock starts, and a work corpus kept from
# earlier runs (over a thousand inputs after a few minutes of a merge
# target) would take minutes of it. A crash leaves its input beside the log.
# A target that reads a user's source file has a dictionary of its
# language's words and bytes (scripts/fuzz-dict.sh). -entropic=0: libFuzzer's
# default schedule weighs every rare feature of every input, and an input
# of these targets has tens of thousands (a merge target ran 12 inputs a
# second with it, over 200 without, and covered more). The merge targets
# run without libFuzzer's leak check after each input (-detect_leaks=0):
# the readers' caches grow with each input, so it took every input for a
# possible leak and scanned the heap after it, a quarter of their time. A
# leak still fails the run, at the leak check of the process's end, with
# the stack that allocated it (not the input).
fuzz() {
    local target=$1 out=build-asan/fuzz-work/$1 rc=0 dict=() limit=(-max_total_time="$seconds") leaks=()
    rm -rf "$out/corpus"
    mkdir -p "$out/corpus"
    scripts/fuzz-dict.sh "$target" >"$out/dict"
    [ -s "$out/dict" ] && dict=(-dict="$out/dict")
    [ "$seconds" -eq 0 ] && limit=(-runs=0)
    case "$target" in fuzz_merge_*) leaks=(-detect_leaks=0) ;; esac
    ASAN_OPTIONS="detect_leaks=1" UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1" \
        "build-asan/tests/fuzz/$target" "${limit[@]}" "${leaks[@]}" -timeout=25 \
        -rss_limit_mb=2048 -entropic=0 "${dict[@]}" -artifact_prefix="$out/" "$out/corpus" "tests/fuzz/corpus/$target" \
        >"$out/log" 2>&1 || rc=$?
    echo "$rc" >"$out/status"
}
for target in "${targets[@]}"; do
    while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do
        wait -n
    done
    fuzz "$target" &
done
wait
# A timeout whose input runs in time alone was the machine's stall, not the
# code's (libFuzzer's alarm itself has been seen coming 10 s late, on an
# input that runs in 40 ms): it is run again alone, with the same limit, and
# only a timeout that comes again fails.
stalled() {
    local target=$1 out=build-asan/fuzz-work/$1 input found=no
    grep -q 'ERROR: libFuzzer: timeout' "$out/log" || return 1
    for input in "$out"/timeout-*; do
        [ -f "$input" ] || continue
        found=yes
        ASAN_OPTIONS="detect_leaks=1" UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1" \
            "build-asan/tests/fuzz/$target" -timeout=25 -rss_limit_mb=2048 -runs=1 "$input" \
            >"$out/again.log" 2>&1 || return 1
    done
    [ "$found" = yes ]
}
for target in "${targets[@]}"; do
    out=build-asan/fuzz-work/$target
    if [ "$(cat "$out/status" 2>/dev/null)" = 0 ]; then
        echo "$target: $(grep -o 'Done [0-9]* runs' "$out/log" | tail -1)"
    elif stalled "$target"; then
        echo "$target: a timeout whose input ran in time alone ($(grep -o 'Executed .* in [0-9]* ms' "$out/again.log" | tail -1)): the machine stalled; its log in $out/"
    else
        echo "$target FAILED (input and log in $out/):"
        tail -40 "$out/log"
        status=1
    fi
done

finish
