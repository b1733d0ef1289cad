#!/usr/bin/env bash
# Which branch of a C++ #if the build compiles, as the wizards decide it
# from what they know of the macros, held against the entry's compiler's
# -E itself (g++ or clang++): seeded projects (decider_cpp_headers.cpp)
# whose #if directives test macros that the entry's -D, -U, -include and
# -imacros, the project's headers (read, guarded, "#pragma once"), a fake
# library's found through -isystem (which may #undef or redefine the
# project's), the compiler's own headers (<cstdio>, <climits>, ...), a
# header found nowhere behind __has_include, a computed include of a header
# that may #undef or redefine, headers of _Pragma("once"), push_macro and
# pop_macro, and "#pragma once" with an #undef included again, and the compiler's own macros for the
# entry's options (-std=, -O, -m..., -f..., -pthread, -ansi, -undef, -m32,
# clang's --target= and -target) define or leave undefined. Every branch the
# wizards decide must be the one the compiler compiles; an undecided one is
# no fault (the wizards read both).
#
# It fails both ways: on any decided branch g++ doesn't compile (the
# smallest case is printed), and where it compares too little: a block
# whose branch g++'s output doesn't show (neither, or both: g++ printed
# nothing, stopped, or echoed its input), fewer decided blocks than one a
# case, a category without a decided block, g++ or the tool missing. PANELSMITH_DECIDER_COUNT sets the number of cases
# (default 100), PANELSMITH_DECIDER_SEED the seed, and
# PANELSMITH_DECIDER_BREAK the tool's break ("unread": a header the reader
# doesn't read defines nothing; "operator_once", "push_pop", "pragma_once":
# the project's _Pragma("once"), push_macro and pop_macro, #pragma once
# read as nothing; "undef_as_u": the entry's -undef read as "-u ndef";
# "nothing": no verdict at all), each of
# which must make the check fail.
set -u
# shellcheck source=consumer_lib.sh
source "$(dirname "$0")/consumer_lib.sh"

count=${PANELSMITH_DECIDER_COUNT:-100}
seed=${PANELSMITH_DECIDER_SEED:-20261216}
brk=${PANELSMITH_DECIDER_BREAK:-}
tool=$tools/decider_cpp_headers
categories="cmdline forced imacros project guarded library missing computed has_include compiler file undefined pragma"

for compiler in g++ clang++; do
    if ! command -v $compiler >/dev/null; then
        fail "$compiler is not installed: nothing to compare against"
        finish check_decider_cpp_headers
    fi
done
if [ ! -x "$tool" ]; then
    fail "$tool is not built"
    finish check_decider_cpp_headers
fi

if ! timeout 1800 "$tool" "$work" "$seed" "$count" $brk >"$work/verdicts.txt" 2>"$work/tool.log"; then
    cat "$work/tool.log"
    fail "the tool failed"
    finish check_decider_cpp_headers
fi

# The entry's compiler's -E on each case, with its entry's flags, from its
# folder, a batch of cases a shell; a case the compiler rejects is a fault
# of the generator, and fails the check.
find "$work" -maxdepth 1 -name 'case_*' -type d | sort >"$work/cases.txt"
: >"$work/gxx_failed.txt"
# shellcheck disable=SC2016
xargs -P 4 -n 25 sh -c 'for d; do (cd "$d" && timeout 120 $(cat compiler) $(cat flags) -E -P main.cpp >gxx.out 2>gxx.err) ||
    echo "$d" >>"$0/gxx_failed.txt"; done' "$work" <"$work/cases.txt"
if [ -s "$work/gxx_failed.txt" ]; then
    first=$(head -n 1 "$work/gxx_failed.txt")
    head -n 5 "$first/gxx.err"
    fail "the compiler rejected $(wc -l <"$work/gxx_failed.txt") case(s), $first among them"
fi

# g++'s branch of each block: "a", "b", or what it printed of neither.
find "$work" -maxdepth 2 -name gxx.out -exec cat {} + | grep -o 'mark_[0-9]*_[0-9]*_[ab]' |
    sed 's/^mark_\([0-9]*\)_\([0-9]*\)_\([ab]\)$/case_\1 \2 \3/' >"$work/truth.txt"

awk -v categories="$categories" -v floor="$count" -v work="$work" '
    FILENAME ~ /truth.txt$/ { truth[$1 " " $2] = truth[$1 " " $2] $3; next }
    {
        key = $1 " " $2
        blocks++
        seen[$4] = 1
        # g++ answers a block where its output holds one branch of it,
        # just one: none (it printed nothing, or stopped) or both (it
        # echoed its input) is no answer, and fails the run.
        if (truth[key] != "a" && truth[key] != "b") {
            if (unanswered++ == 0) firstUnanswered = $1 " block " $2 ": g++ printed \"" truth[key] "\""
            next
        }
        if ($3 == "?") { undecided++; next }
        decided[$4]++
        compared++
        if (truth[key] != $3) {
            wrong++
            lines = 0
            while ((getline line < (work "/" $1 "/main.cpp")) > 0) lines++
            close(work "/" $1 "/main.cpp")
            if (smallest == "" || lines < smallestLines) {
                smallest = $1 " block " $2 " (" $4 "): wizards " $3 ", the compiler \"" truth[key] "\""
                smallestLines = lines
            }
        }
    }
    END {
        printf "blocks %d, not answered by g++ %d, decided %d, undecided %d, wrong %d\n", blocks, unanswered + 0, compared, undecided, wrong + 0
        n = split(categories, names, " ")
        status = 0
        for (i = 1; i <= n; i++) {
            printf "  %s: decided %d\n", names[i], decided[names[i]]
            if (decided[names[i]] == 0) { print "FAIL: no decided block of category " names[i]; status = 1 }
        }
        if (unanswered > 0) { print "FAIL: " unanswered " block(s) g++ gave no answer for; the first, " firstUnanswered; status = 1 }
        if (wrong > 0) { print "FAIL: " wrong " decided block(s) wrong; the smallest: " smallest; status = 1 }
        if (compared < floor) { print "FAIL: only " compared + 0 " decided blocks compared, fewer than " floor; status = 1 }
        exit status
    }' "$work/truth.txt" "$work/verdicts.txt" || failures=$((failures + 1))

finish check_decider_cpp_headers
