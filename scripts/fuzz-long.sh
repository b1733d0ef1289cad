#!/usr/bin/env bash
# Long fuzzing of the targets that read a user's source files (the
# fuzz_read_* and fuzz_merge_* targets of the sanitizer build): each runs
# MINUTES minutes, JOBS at a time (default 4), from its work corpus in
# build-asan/fuzz-long/TARGET/corpus, which is kept from one run of this
# command to the next, and the seeds. A finding (a crash, a leak, a hang
# past 25 s, memory past 2 GB) leaves its input beside the corpus as
# crash-*, leak-*, timeout-* or oom-* and the target goes on with the time
# left; a target whose corpus itself fails stops there. Prints a table:
# target, inputs run, coverage (libFuzzer's cov: and ft:) once the corpus
# was read and at the end, findings; then each finding with its log.
#
# Usage: scripts/fuzz-long.sh MINUTES [JOBS]   (after the sanitizer build's
# fuzz_targets; nice -n 10 in front leaves the machine to other work).
# MINUTES 0 prints the last run's table again.
set -uo pipefail

minutes=${1:?usage: $0 MINUTES [JOBS]}
jobs=${2:-4}
case "$minutes$jobs" in
*[!0-9]*) echo "usage: $0 MINUTES [JOBS]" >&2; exit 2 ;;
esac
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root" || exit 2
bin=build-asan/tests/fuzz
work=build-asan/fuzz-long
seconds=$((minutes * 60))

targets=()
for source in tests/fuzz/fuzz_read_*.cpp tests/fuzz/fuzz_merge_*.cpp; do
    targets+=("$(basename "$source" .cpp)")
done
for target in "${targets[@]}"; do
    if [ ! -x "$bin/$target" ]; then
        echo "$bin/$target is missing: build the sanitizer build's fuzz_targets first (README, Fuzzing)" >&2
        exit 2
    fi
done
mkdir -p "$work"
# Findings are the inputs left after this mark.
start_mark="$work/.started"
[ "$minutes" -gt 0 ] || [ ! -f "$start_mark" ] && touch "$start_mark"

# One target for its time: libFuzzer stops at a finding, so it starts
# again on the corpus with the time left (the finding's input is not in
# the corpus). Each start's output is run-N.log.
fuzz_target() {
    local target=$1 dir=$work/$1 n=0 left dict=()
    mkdir -p "$dir/corpus"
    rm -f "$dir"/run-*.log
    "$root/scripts/fuzz-dict.sh" "$target" >"$dir/dict"
    [ -s "$dir/dict" ] && dict=(-dict="$dir/dict")
    local deadline=$(($(date +%s) + seconds))
    while left=$((deadline - $(date +%s))) && [ "$left" -gt 0 ]; do
        n=$((n + 1))
        ASAN_OPTIONS="detect_leaks=1" UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1" \
            "$bin/$target" -max_total_time="$left" -timeout=25 -rss_limit_mb=2048 -entropic=0 "${dict[@]}" \
            -artifact_prefix="$dir/" "$dir/corpus" "tests/fuzz/corpus/$target" >"$dir/run-$n.log" 2>&1 && break
        # Failing before its corpus was read: the corpus itself (or the
        # program) fails, and would again at every start.
        grep -q 'INITED' "$dir/run-$n.log" || break
    done
}

for target in "${targets[@]}"; do
    [ "$minutes" -gt 0 ] || break
    while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do
        wait -n
    done
    fuzz_target "$target" &
done
wait

# cov: and ft: of a libFuzzer status line ("#123 NEW cov: 17618 ft: 74627 ...").
coverage() {
    sed -n 's/.*cov: \([0-9]*\) ft: \([0-9]*\).*/\1 \2/p' | "$@"
}

findings_of() {
    find "$work/$1" -maxdepth 1 -newer "$start_mark" \( -name 'crash-*' -o -name 'leak-*' -o -name 'timeout-*' \
        -o -name 'oom-*' \) | sort
}

echo
echo "Fuzzing $minutes min a target, $jobs at a time (work corpora in $work/)"
printf '%-26s %10s %17s %19s %9s\n' target runs "cov start->end" "ft start->end" findings
failed=0
for target in "${targets[@]}"; do
    dir=$work/$target
    logs=$(ls "$dir"/run-*.log 2>/dev/null | sort -V)
    first=$(echo "$logs" | head -1)
    start=$(grep -a 'INITED' "$first" 2>/dev/null | coverage head -1)
    end=$(for log in $logs; do grep -a '^#[0-9]' "$log"; done | coverage tail -1)
    runs=0
    for log in $logs; do
        last=$(grep -a -o -E '^#[0-9]+' "$log" | tail -1 | tr -d '#')
        runs=$((runs + ${last:-0}))
    done
    count=$(findings_of "$target" | wc -l)
    # A start that failed without leaving an input is a finding too.
    for log in $logs; do
        grep -q -a -E 'Done [0-9]+ runs|Test unit written to' "$log" || count=$((count + 1))
    done
    [ "$count" -gt 0 ] && failed=1
    [ -n "$start" ] || start="- -"
    [ -n "$end" ] || end="- -"
    printf '%-26s %10s %17s %19s %9s\n' "$target" "$runs" "${start% *}->${end% *}" "${start#* }->${end#* }" \
        "$count"
done
for target in "${targets[@]}"; do
    for finding in $(findings_of "$target"); do
        echo
        echo "== $finding"
        # The log of the start that left it: the one that names it.
        log=$(grep -l -a -F "$(basename "$finding")" "$work/$target"/run-*.log | head -1)
        # The error, then the stack without libFuzzer's, the sanitizers'
        # and the C library's frames.
        [ -n "$log" ] && grep -a -E '^==[0-9]+== ?ERROR|^wx assert|^ALARM|^ *#[0-9]+ 0x' "$log" |
            grep -a -v -E 'fuzzer::|__sanitizer|libc\.so|nptl/|stdlib/|signal/|csu/| in _start ' | head -24
    done
    for log in $(ls "$work/$target"/run-*.log 2>/dev/null | sort -V); do
        if ! grep -q -a -E 'Done [0-9]+ runs|Test unit written to' "$log"; then
            echo
            echo "== $log ended without an input to show it:"
            tail -15 "$log"
        fi
    done
done
exit "$failed"
