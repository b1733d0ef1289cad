#!/usr/bin/env bash
# The C++ reader's #if decisions agree with g++ wherever they decide:
# decider_cpp.cpp generates seeded chains of #if / #elif / #else (every
# operator, ?:, literals of every form, spelled operators, each form of
# defined, function-like macros, #undef and redefinition, -D and -U,
# comments and continued lines, the compiler's names), reads each with the
# program's reader, and g++ -E -P reads them with the same flags. The check
# fails on any line the reader drops that g++ keeps (the smallest such file
# printed), on fewer files compared than a floor (g++ refusing them, or
# nothing generated), and on a category with no file decided.
# PANELSMITH_DECIDER_COUNT sets how many files (3,000 by default; the long
# mode runs 100,000), PANELSMITH_DECIDER_SEED the seed.
#
# It tests itself first, on fewer files: each must fail it.
#   glued: the reader's old test of one name, which read "defined X xor 1"
#     as a test of the name "Xxor1" (nothing defines it: dropped);
#   undecided: a reader that decides nothing (each category falls short);
#   nothing: no file generated (nothing compared).
# Arguments: the panelsmith binary, the source tree, a work directory.
set -u
# shellcheck source=tests/consumers/consumer_lib.sh
. "$(dirname "${BASH_SOURCE[0]}")/consumer_lib.sh"

tool=$tools/decider_cpp
count=${PANELSMITH_DECIDER_COUNT:-3000}
seed=${PANELSMITH_DECIDER_SEED:-20261216}
if [ ! -x "$tool" ]; then
    fail "$tool is not built"
    finish "C++ #if decisions"
fi
if ! command -v g++ >/dev/null; then
    fail "g++ is missing"
    finish "C++ #if decisions"
fi

# g++ on one batch (the files of one set of flags, each between the pushes
# and pops of the names the files define), its flags one a line.
run_batch() {
    local base=${1%.cpp} flags
    mapfile -t flags <"$base.flags"
    timeout 600 g++ -std=gnu++17 -E -P "${flags[@]}" "$base.cpp" >"$base.out" 2>"$base.err"
    return 0
}
export -f run_batch

# Generates COUNT files into WORK/NAME (a --break given last), runs g++ on
# them and compares; prints the comparison, exits as it does.
run_set() {
    local name=$1 size=$2
    shift 2
    local dir=$work/$name
    if ! "$tool" generate "$size" "$seed" "$dir" "$@"; then
        echo "FAIL: decider_cpp could not generate $dir"
        return 1
    fi
    find "$dir/batches" -name '*.cpp' -print0 | xargs -0 -n 1 -P 4 bash -c 'run_batch "$1"' _
    "$tool" compare "$dir"
}

expect_failure() {
    local how=$1 says=$2 read
    if read=$(run_set "break-$how" 600 "--break=$how"); then
        fail "the check passes with --break=$how: $read"
    fi
    case "$read" in
    *"$says"*) echo "--break=$how fails as it must: $(echo "$read" | grep -m1 FAIL)" ;;
    *) fail "the check with --break=$how doesn't say \"$says\": $read" ;;
    esac
}
expect_failure glued "decided and wrong"
expect_failure undecided "no chain of the category"
expect_failure nothing "chains compared, fewer than"

if ! run_set chains "$count"; then
    fail "the reader's #if decisions differ from g++'s, or too few were compared"
fi
finish "C++ #if decisions"
