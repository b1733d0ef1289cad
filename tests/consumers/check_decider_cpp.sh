#!/usr/bin/env bash
# The C++ reader's #if decisions agree with g++ wherever they decide:
# decider_cpp.cpp generates seeded chains of #if / #elif / #else (every
# operator, ?:, literals of every form, spelled operators, each form of
# defined, function-like macros, #undef and redefinition, -D and -U,
# -undef and its neighbours, comments and continued lines, the compiler's
# names, a computed #include of a file that changes a name tested below),
# reads each with the program's reader (the compiler's own macros for the
# flags as g++ says them), and g++ -E -P reads them with the same flags. The check
# fails on any line the reader drops that g++ keeps (the smallest such file
# printed), on a chain g++'s output doesn't answer (its lines not there, or
# not one branch of each of its groups kept: g++ printed nothing, stopped
# halfway, or kept everything), on g++ stopped or failing, on fewer files
# compared than a floor (g++ refusing them, or nothing generated), and on a
# category with no file decided.
# PANELSMITH_DECIDER_COUNT sets how many files (3,000 by default; the long
# mode runs 100,000), PANELSMITH_DECIDER_SEED the seed.
#
# It tests itself first, on fewer files (three runs at a time): each must
# fail it.
#   glued: the reader's old test of one name, which read "defined X xor 1"
#     as a test of the name "Xxor1" (nothing defines it: dropped);
#   push_pop: a reader that reads "#pragma push_macro" and "pop_macro"
#     (and their "_Pragma") as nothing;
#   undef: the options' table without its row of -undef, which reads the
#     word as the linker's "-u" of "ndef" (the compiler's names stand);
#   computed: a reader that takes "#include HDR" to change no macro;
#   undecided: a reader that decides nothing (each category falls short);
#   nothing: no file generated (nothing compared);
# those that put a rule back each with a floor of decisions wrong, so
# that a rule the files stop drawing shows; and with a g++ of its own
# first on PATH for the files (the reader asks the real one for its
# macros): one that prints nothing, one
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
# them and compares; prints the comparison, exits as it does. With FAKE
# (not "-") the files are a copy of those in $work/fakes-files and g++ is
# the fake of that name, first on PATH for those runs alone (the reader
# asked the real one for its macros).
run_set() {
    local name=$1 size=$2 fake=$3
    shift 3
    local dir=$work/$name path=$PATH
    if [ "$fake" != - ]; then
        path=$work/fake-$fake:$PATH
        mkdir -p "$dir"
        cp -R "$work/fakes-files/." "$dir"
    elif ! "$tool" generate "$size" "$seed" "$dir" "$@"; then
        echo "FAIL: decider_cpp could not generate $dir"
        return 1
    fi
    find "$dir/batches" -name '*.cpp' -print0 | PATH=$path xargs -0 -n 1 -P 4 bash -c 'run_batch "$1"' _
    "$tool" compare "$dir"
}

# The runs of the self-test, three at a time (beside the check's own), each "NAME SIZE FAKE
# [--break=HOW]": the comparison's output in $work/NAME.read, its status
# in $work/NAME.status.
self_test_runs() {
    local job name size fake args running=()
    for job; do
        read -r name size fake args <<<"$job"
        (
            # shellcheck disable=SC2086 # the break, where given, is a word
            run_set "$name" "$size" "$fake" $args >"$work/$name.read" 2>&1
            echo $? >"$work/$name.status"
        ) &
        running+=("$!")
        if [ "${#running[@]}" -ge 3 ]; then
            wait "${running[@]}"
            running=()
        fi
    done
    [ "${#running[@]}" -eq 0 ] || wait "${running[@]}"
}
# The check's own run, meanwhile: the longest.
(
    run_set chains "$count" - >"$work/chains.read" 2>&1
    echo $? >"$work/chains.status"
) &
chains_run=$!
"$tool" generate 600 "$seed" "$work/fakes-files" || fail "decider_cpp could not generate $work/fakes-files"
self_test_runs "break-glued 600 - --break=glued" "break-push_pop 600 - --break=push_pop" \
    "break-undef 600 - --break=undef" "break-computed 600 - --break=computed" \
    "break-undecided 600 - --break=undecided" "break-nothing 600 - --break=nothing" \
    "fake-silent 600 silent" "fake-half 600 half" "fake-echo 600 echo" "fake-constant 600 constant" \
    "fake-stopped 600 stopped"

# A run of the self-test that must fail, saying SAYS; where LEAST is
# given, with at least that many decisions wrong (a rule put back must
# show plainly, not by a file or two).
expect_failed() {
    local name=$1 what=$2 says=$3 least=${4:-} read wrong
    read=$(cat "$work/$name.read" 2>/dev/null)
    if [ "$(cat "$work/$name.status" 2>/dev/null)" = 0 ]; then
        fail "the check passes with $what: $read"
        return
    fi
    case "$read" in
    *"$says"*) ;;
    *)
        fail "the check with $what doesn't say \"$says\": $read"
        return
        ;;
    esac
    if [ -n "$least" ]; then
        wrong=$(echo "$read" | sed -n 's/^FAIL: \([0-9]*\) decided and wrong.*/\1/p')
        if [ "${wrong:-0}" -lt "$least" ]; then
            fail "the check with $what finds ${wrong:-0} decisions wrong, fewer than $least"
            return
        fi
    fi
    echo "$what fails it as it must: $(echo "$read" | grep -m1 FAIL)"
}
expect_failed break-glued --break=glued "decided and wrong" 5
expect_failed break-push_pop --break=push_pop "decided and wrong" 30
expect_failed break-undef --break=undef "decided and wrong" 30
expect_failed break-computed --break=computed "decided and wrong" 10
expect_failed break-undecided --break=undecided "no chain of the category"
expect_failed break-nothing --break=nothing "chains compared, fewer than"
# The same comparison with a fake g++ first on PATH.
expect_failed fake-silent "a g++ that is silent" "chains g++ gave no answer for"
expect_failed fake-half "a g++ that is half" "chains g++ gave no answer for"
expect_failed fake-echo "a g++ that is echo" "chains g++ gave no answer for"
expect_failed fake-constant "a g++ that is constant" "chains g++ gave no answer for"
expect_failed fake-stopped "a g++ that is stopped" "stopped at its time limit"

wait "$chains_run"
cat "$work/chains.read"
if [ "$(cat "$work/chains.status" 2>/dev/null)" != 0 ]; then
    fail "the reader's #if decisions differ from g++'s, or too few were compared"
fi
finish "$title"
