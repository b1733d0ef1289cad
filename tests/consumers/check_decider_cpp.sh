#!/usr/bin/env bash
# The C++ reader's #if decisions agree with g++ wherever they decide:
# decider_cpp.cpp generates seeded chains of #if / #elif / #else (every
# operator, ?:, literals of every form, spelled operators, each form of
# defined, function-like macros, #undef and redefinition, -D and -U,
# comments and continued lines, the compiler's names), reads each with the
# program's reader, and g++ -E -P reads them with the same flags. The check
# fails on any line the reader drops that g++ keeps (the smallest such file
# printed), on a chain g++'s output doesn't answer (its lines not there, or
# not one branch of each of its groups kept: g++ printed nothing, stopped
# halfway, or kept everything), on g++ stopped or failing, on fewer files
# compared than a floor (g++ refusing them, or nothing generated), and on a
# category with no file decided.
# PANELSMITH_DECIDER_COUNT sets how many files (3,000 by default; the long
# mode runs 100,000), PANELSMITH_DECIDER_SEED the seed.
#
# It tests itself first, on fewer files: each must fail it.
#   glued: the reader's old test of one name, which read "defined X xor 1"
#     as a test of the name "Xxor1" (nothing defines it: dropped);
#   push_pop: a reader that reads "#pragma push_macro" and "pop_macro"
#     (and their "_Pragma") as nothing;
#   undecided: a reader that decides nothing (each category falls short);
#   nothing: no file generated (nothing compared);
# and with a g++ of its own first on PATH: one that prints nothing, one
# that prints the same few lines whatever it is given, one
# that prints the first half of g++'s output, one that echoes its input
# (every branch kept), one that prints g++'s output but ends as if stopped
# at its time limit.
# Arguments: the panelsmith binary, the source tree, a work directory.
set -u
# shellcheck source=tests/consumers/decider_check_lib.sh
. "$(dirname "${BASH_SOURCE[0]}")/decider_check_lib.sh"

writer_setup "C++ #if decisions" decider_cpp DECIDER 3000 20261216 g++

# g++ on one batch (the files of one set of flags, each between the pushes
# and pops of the names the files define), its flags one a line; how it
# ended goes to the batch's .status, for the comparison to judge.
run_batch() {
    local base=${1%.cpp} flags
    mapfile -t flags <"$base.flags"
    timeout 600 g++ -std=gnu++17 -E -P "${flags[@]}" "$base.cpp" >"$base.out" 2>"$base.err"
    echo $? >"$base.status"
    return 0
}
export -f run_batch

# The fake compilers of the self-test, each in a folder of its own put
# first on PATH.
real_gxx=$(command -v g++)
make_fake() {
    local name=$1 body=$2
    mkdir -p "$work/fake-$name"
    printf '#!/bin/sh\n%s\n' "$body" >"$work/fake-$name/g++"
    chmod +x "$work/fake-$name/g++"
}
make_fake silent 'exit 0'
make_fake half "out=\$(\"$real_gxx\" \"\$@\"); n=\$(printf '%s\\n' \"\$out\" | wc -l); printf '%s\\n' \"\$out\" | head -n \$((n / 2)); exit 0"
# shellcheck disable=SC2016
make_fake echo 'for last; do :; done; cat "$last"'
make_fake constant 'printf "zzb0\\nzzm0x0\\nzze0\\n"; exit 0'
make_fake stopped "\"$real_gxx\" \"\$@\"; exit 124"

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
expect_failure push_pop "decided and wrong"
expect_failure undecided "no chain of the category"
expect_failure nothing "chains compared, fewer than"

# The same comparison with a fake g++ first on PATH.
expect_fake_failure() {
    local fake=$1 says=$2 read
    if read=$(PATH="$work/fake-$fake:$PATH" run_set "fake-$fake" 600); then
        fail "the check passes with the g++ that $fake: $read"
    fi
    case "$read" in
    *"$says"*) echo "a g++ that is $fake fails it as it must: $(echo "$read" | grep -m1 FAIL)" ;;
    *) fail "the check with the g++ that is $fake doesn't say \"$says\": $read" ;;
    esac
}
expect_fake_failure silent "chains g++ gave no answer for"
expect_fake_failure half "chains g++ gave no answer for"
expect_fake_failure echo "chains g++ gave no answer for"
expect_fake_failure constant "chains g++ gave no answer for"
expect_fake_failure stopped "stopped at its time limit"

if ! run_set chains "$count"; then
    fail "the reader's #if decisions differ from g++'s, or too few were compared"
fi
finish "$title"
