#!/usr/bin/env bash
# Batch C++ generation of a large document against the copy floor, in one
# run on one processor: the CPU time (user + system, the mean of several
# runs, alternating with the copy's) of "panelsmith -c" on a document of DIALOGS benchmark dialogs (30
# items each; 3,000 make 20 MB in and 16 MB out), the CPU time of copying
# the same input and output bytes with cat, and the ratio of the two. The
# goal is a ratio of 2.5 at most for 3,000 dialogs.
# Usage: scripts/bench_batch_cpp.sh BUILDDIR [DIALOGS]
#   BUILDDIR must hold the program and bench/bench_document
#   (cmake -DPANELSMITH_BENCH=ON). DIALOGS defaults to 3000.
#   PANELSMITH_BENCH_RUNS sets how many runs a CPU time is the mean of (10);
#   PANELSMITH_BENCH_CPU the processor the runs are pinned to (the last one).
set -euo pipefail
builddir=$(realpath "$1")
dialogs=${2:-3000}
program=$builddir/panelsmith
tool=$builddir/bench/bench_document
runs=${PANELSMITH_BENCH_RUNS:-10}
cpu=${PANELSMITH_BENCH_CPU:-$(($(nproc) - 1))}
pin=()
command -v taskset >/dev/null && pin=(taskset -c "$cpu")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The CPU seconds of one run of a command.
cpu_once() {
    local TIMEFORMAT="%3U %3S" times
    times=$( { time "${pin[@]}" "$@" >/dev/null 2>&1; } 2>&1 )
    awk '{printf "%.4f\n", $1 + $2}' <<<"$times"
}

doc=$work/bench$dialogs.pnx
"$tool" make "$dialogs" "$doc" >/dev/null
# One run first: the outputs exist for the copy, and the header is then
# left alone by every timed run as it would be by a build script.
"$program" -c "$doc" || { echo "batch C++ generation failed" >&2; exit 1; }
outputs=("$work/bench${dialogs}_pnx.cpp" "$work/bench${dialogs}_pnx.h")
in_bytes=$(stat -c %s "$doc")
out_bytes=$(cat "${outputs[@]}" | wc -c)

# The runs of the program and of the copy alternate, so that both see the
# same load of the machine; each figure is the mean of its runs.
copy_bytes=(sh -c 'in=$1; out=$2; shift 2; cat "$in" > "$out.in" && cat "$@" > "$out.out"' copy
    "$doc" "$work/copy" "${outputs[@]}")
batch=0
copy=0
for ((i = 0; i < runs; i++)); do
    batch=$(awk -v a="$batch" -v b="$(cpu_once "$program" -c "$doc")" 'BEGIN {print a + b}')
    copy=$(awk -v a="$copy" -v b="$(cpu_once "${copy_bytes[@]}")" 'BEGIN {print a + b}')
done
batch=$(awk -v t="$batch" -v r="$runs" 'BEGIN {printf "%.4f", t / r}')
copy=$(awk -v t="$copy" -v r="$runs" 'BEGIN {printf "%.4f", t / r}')
awk -v n="$dialogs" -v b="$batch" -v c="$copy" -v i="$in_bytes" -v o="$out_bytes" -v r="$runs" -v p="$cpu" 'BEGIN {
    printf "batch C++ of %d dialogs (%.1f MB in, %.1f MB out), mean of %d runs on processor %s\n", n, i / 1e6, o / 1e6, r, p
    printf "  batch -c     %.4f s CPU\n", b
    printf "  copy floor   %.4f s CPU (cat of the same bytes)\n", c
    printf "  ratio        %.2f x the copy floor (goal: 2.5 or less)\n", b / c
}'
