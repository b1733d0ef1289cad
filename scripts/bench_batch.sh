#!/usr/bin/env bash
# Measures the program as a build script runs it: loading, saving and batch
# generation of every output kind for documents of 50, 500 and 5,000
# benchmark dialogs (30 items each). For each step it prints the CPU time
# (user + system, of the whole process for batch runs, of the step alone for
# load and save), the peak memory, and the instructions callgrind counts,
# which don't depend on how busy the machine is.
# Usage: scripts/bench_batch.sh BUILDDIR [SIZES...]
#   BUILDDIR must hold the program and bench/bench_document
#   (cmake -DPANELSMITH_BENCH=ON). SIZES default to 50 500 5000.
#   PANELSMITH_BENCH_CALLGRIND=0 leaves the instruction counts out.
set -euo pipefail
builddir=$(realpath "$1")
shift
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(50 500 5000)
program=$builddir/panelsmith
tool=$builddir/bench/bench_document
callgrind=${PANELSMITH_BENCH_CALLGRIND:-1}
command -v valgrind >/dev/null || callgrind=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The instructions of one command, as callgrind counts them.
instructions() {
    [ "$callgrind" = 1 ] || { echo "-"; return; }
    valgrind --tool=callgrind --callgrind-out-file="$work/cg.out" "$@" 2>&1 >/dev/null |
        sed -n 's/.*Collected : \([0-9]*\).*/\1/p'
    rm -f "$work/cg.out"
}

# CPU seconds and peak kilobytes of one command.
usage() {
    /usr/bin/time -f "%U %S %M" -o "$work/time" "$@" >/dev/null
    awk '{printf "%.3f %d\n", $1 + $2, $3}' "$work/time"
}

printf "%-8s %-10s %10s %10s %14s %12s\n" dialogs step cpu_s peak_kb instructions bytes
for n in "${sizes[@]}"; do
    doc=$work/bench$n.pnx
    "$tool" make "$n" "$doc" >/dev/null
    size=$(stat -c %s "$doc")

    # What reading the input and writing one output of its size costs.
    read -r cpu kb < <(usage sh -c "cat '$doc' > '$work/copy' && cat '$work/copy' > /dev/null")
    printf "%-8s %-10s %10s %10s %14s %12s\n" "$n" copy "$cpu" "$kb" "$(instructions cp "$doc" "$work/copy")" "$size"

    read -r _ seconds heap items < <("$tool" load "$doc")
    printf "%-8s %-10s %10s %10s %14s %12s  heap/item %s\n" "$n" load "$seconds" - \
        "$(instructions "$tool" load "$doc")" "$size" "$((heap / items))"
    read -r _ seconds peak _ < <("$tool" save "$doc" "$work/saved.pnx")
    cmp -s "$doc" "$work/saved.pnx" || { echo "the saved document differs from the loaded one" >&2; exit 1; }
    printf "%-8s %-10s %10s %10s %14s %12s  (load+save process; save peak heap %s)\n" "$n" save "$seconds" - \
        "$(instructions "$tool" save "$doc" "$work/saved.pnx")" "$size" "$peak"

    for switch in -c -p -l -x; do
        read -r cpu kb < <(usage "$program" "$switch" "$doc")
        bytes=$(cat "$work"/bench"$n"_pnx.* | wc -c)
        printf "%-8s %-10s %10s %10s %14s %12s\n" "$n" "batch$switch" "$cpu" "$kb" \
            "$(instructions "$program" "$switch" "$doc")" "$bytes"
        rm -f "$work"/bench"$n"_pnx.*
    done
done
