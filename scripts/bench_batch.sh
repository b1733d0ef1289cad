#!/usr/bin/env bash
# Measures the program as a build script runs it: loading, saving and batch
# generation of every output kind for documents of 50, 500 and 5,000
# benchmark dialogs (30 items each). For each step it prints the CPU time
# (user + system, of the whole process for batch runs, the mean of several
# runs; of the step alone for load and save), the peak memory, and the
# instructions callgrind counts, which don't depend on how busy the machine
# is. Each batch row also shows its bound: twice the CPU time of copying the
# input and that run's output bytes with cat, plus the start of a batch run
# (a one-dialog document).
# Usage: scripts/bench_batch.sh BUILDDIR [SIZES...]
#   BUILDDIR must hold the program and bench/bench_document
#   (cmake -DPANELSMITH_BENCH=ON). SIZES default to 50 500 5000.
#   PANELSMITH_BENCH_CALLGRIND=0 leaves the instruction counts out;
#   PANELSMITH_BENCH_RUNS sets how many runs a CPU time is the mean of (10).
set -euo pipefail
builddir=$(realpath "$1")
shift
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(50 500 5000)
program=$builddir/panelsmith
tool=$builddir/bench/bench_document
callgrind=${PANELSMITH_BENCH_CALLGRIND:-1}
runs=${PANELSMITH_BENCH_RUNS:-10}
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

# CPU seconds (the mean of $runs runs) and peak kilobytes of one command.
usage() {
    /usr/bin/time -f "%M" -o "$work/peak" "$@" >/dev/null 2>&1
    local TIMEFORMAT="%U %S" cpu
    cpu=$( { time (for ((i = 0; i < runs; i++)); do "$@" >/dev/null 2>&1; done); } 2>&1 )
    awk -v runs="$runs" -v peak="$(cat "$work/peak")" '{printf "%.4f %d\n", ($1 + $2) / runs, peak}' <<<"$cpu"
}

# Copies the input and the outputs that follow it, as a stand-in for a
# program that only reads and writes those bytes (sh and cat start in about a
# millisecond). Arguments: INPUT COPYNAME OUTPUTS...
copy_bytes=(sh -c 'in=$1; out=$2; shift 2; cat "$in" > "$out.in" && cat "$@" > "$out.out"' copy)

"$tool" make 1 "$work/one.pnx" >/dev/null
read -r start _ < <(usage "$program" -c "$work/one.pnx")
rm -f "$work"/one_pnx.*

printf "%-8s %-10s %10s %10s %14s %12s\n" dialogs step cpu_s peak_kb instructions bytes
printf "%-8s %-10s %10s\n" 1 start "$start"
for n in "${sizes[@]}"; do
    doc=$work/bench$n.pnx
    "$tool" make "$n" "$doc" >/dev/null
    size=$(stat -c %s "$doc")

    read -r _ seconds heap items < <("$tool" load "$doc")
    printf "%-8s %-10s %10s %10s %14s %12s  heap/item %s\n" "$n" load "$seconds" - \
        "$(instructions "$tool" load "$doc")" "$size" "$((heap / items))"
    read -r _ seconds peak _ < <("$tool" save "$doc" "$work/saved.pnx")
    cmp -s "$doc" "$work/saved.pnx" || { echo "the saved document differs from the loaded one" >&2; exit 1; }
    printf "%-8s %-10s %10s %10s %14s %12s  (load+save process; save peak heap %s)\n" "$n" save "$seconds" - \
        "$(instructions "$tool" save "$doc" "$work/saved.pnx")" "$size" "$peak"

    for switch in -c -p -l -x; do
        read -r cpu kb < <(usage "$program" "$switch" "$doc")
        outputs=("$work"/bench"$n"_pnx.*)
        bytes=$(cat "${outputs[@]}" | wc -c)
        read -r copy _ < <(usage "${copy_bytes[@]}" "$doc" "$work/copy" "${outputs[@]}")
        bound=$(awk -v c="$copy" -v s="$start" 'BEGIN {printf "%.4f", 2 * c + s}')
        printf "%-8s %-10s %10s %10s %14s %12s  bound %s (copy %s)\n" "$n" "batch$switch" "$cpu" "$kb" \
            "$(instructions "$program" "$switch" "$doc")" "$bytes" "$bound" "$copy"
        rm -f "${outputs[@]}"
    done
done
