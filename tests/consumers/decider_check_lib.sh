# shellcheck shell=bash
# Shared by the checks that hold a writer of seeded cases (a decider_*
# program built with the tests) against the language's own tools (sourced,
# not run, with consumer_lib.sh's arguments; it sources consumer_lib.sh).
# shellcheck source=tests/consumers/consumer_lib.sh
. "$(dirname "${BASH_SOURCE[0]}")/consumer_lib.sh"

# Finds the writer and reads the run's size and seed:
#   writer_setup TITLE WRITER VARIABLE DEFAULT_COUNT DEFAULT_SEED [PROGRAM...]
# sets title, tool (the writer's path), count and seed (from
# PANELSMITH_<VARIABLE>_COUNT and _SEED, or the defaults). A writer not
# built, a PROGRAM the check needs not found, or a count or seed that is
# no whole number ends the check, failed.
writer_setup() {
    title=$1
    tool=$tools/$2
    local count_name=PANELSMITH_$3_COUNT seed_name=PANELSMITH_$3_SEED program
    count=${!count_name:-$4}
    seed=${!seed_name:-$5}
    shift 5
    [ -x "$tool" ] || fail "$tool is not built"
    for program; do
        command -v "$program" >/dev/null || fail "$program is missing"
    done
    case $count in '' | *[!0-9]*) fail "$count_name is no number: $count" ;; esac
    case $seed in '' | *[!0-9]*) fail "$seed_name is no number: $seed" ;; esac
    [ "$failures" -eq 0 ] || finish "$title"
}

# ---- The names a class has, against its compiler --------------------------------
# For check_members_cpp.sh and check_members_csharp.sh: decider_members
# (the writer of writer_setup) writes the classes and the wizards'
# decisions, members_compare.py compiles them. The check sets the floors
# min_compared, min_confirmed and min_written, writes its fake compilers
# $work/silent_compiler (answers nothing) and $work/always_compiler (a
# redefinition in every case) and calls members_check.

# Writes the classes into $work/$1 (decider_members's further arguments
# after it) and compares them with the compiler given after "--"; the
# comparison's output in $work/$1/compare.txt, its status returned. C++
# classes include headers of their own folder and of its "outside".
members_run() {
    local dir=$work/$1
    shift
    local options=() includes=()
    while [ $# -gt 0 ] && [ "$1" != "--" ]; do
        options+=("$1")
        shift
    done
    shift
    [ "$members_language" = cpp ] && includes=(-I"$dir" -I"$dir/outside")
    mkdir -p "$dir"
    "$tool" "$members_language" "$dir" "$count" "$seed" "${options[@]}" >"$dir.tool.log" 2>&1 ||
        { cat "$dir.tool.log"; return 2; }
    # shellcheck disable=SC2154 # the check sets the floors
    python3 "$src/tests/consumers/members_compare.py" "$members_language" "$dir" "$min_compared" "$min_confirmed" \
        "$min_written" "$@" "${includes[@]}" >"$dir/compare.txt" 2>&1
}

# members_check LANGUAGE ORACLE RULES COMPILER...: compares the classes of
# LANGUAGE (cpp, csharp) as the wizards read them with the compiler's
# command; then each member form of RULES (words) left out of the wizards'
# reading must show as wrongs, and the fake compilers must each fail the
# comparison. ORACLE names the compiler with its article ("a g++").
# Ends the check.
members_check() {
    members_language=$1
    local oracle=$2 rules=$3 rule wrongs fake status
    shift 3
    members_run main -- "$@"
    status=$?
    grep -E '^(FAIL|decisions|compiler runs|refused though|  )' "$work/main/compare.txt" | head -80
    [ "$status" -eq 0 ] || fail "the wizards' decisions disagree with ${oracle#* } (see above)"

    for rule in $rules; do
        members_run "break_$rule" --break="$rule" -- "$@"
        wrongs=$(grep -c '^FAIL: case' "$work/break_$rule/compare.txt")
        if [ "$wrongs" -eq 0 ]; then
            fail "--break=$rule (those members left unread) was not caught"
            tail -5 "$work/break_$rule/compare.txt"
        else
            echo "--break=$rule caught: $wrongs wrong"
        fi
    done

    for fake in silent always; do
        # A check that puts its fakes first on PATH ($work/path_<fake>)
        # runs its own command with them.
        if [ -d "$work/path_$fake" ]; then
            PATH="$work/path_$fake:$PATH" members_run "fake_$fake" -- "$@"
        else
            members_run "fake_$fake" -- "$work/${fake}_compiler"
        fi
        if [ $? -eq 0 ]; then
            fail "$oracle that answers $fake passed the comparison"
        else
            echo "$oracle that answers $fake fails the comparison: $(grep '^FAIL' "$work/fake_$fake/compare.txt" | grep -v '^FAIL: case' | head -1)"
        fi
    done
    finish "$title"
}

# ---- Seeded Python files, against python3 ------------------------------------
# For check_decider_python.sh and check_members_python.sh: the writer
# writes the files and the wizards' verdicts, a comparer of the check's
# (python_comparer, a script under tests/consumers) imports them in one
# python3 process ($python) and compares.

# python_run NAME COUNT [WRITER ARGUMENTS...] [-- COMPARER ARGUMENTS...]:
# writes COUNT files and verdicts into $work/NAME, then compares; the
# output goes to $work/NAME.out. Returns the comparer's status.
python_run() {
    local name=$1 size=$2
    shift 2
    local writer_args=()
    while [ $# -gt 0 ] && [ "$1" != "--" ]; do
        writer_args+=("$1")
        shift
    done
    [ $# -gt 0 ] && shift
    rm -rf "${work:?}/$name"
    mkdir -p "$work/$name"
    timeout 600 "$tool" "$work/$name" "$size" "$seed" "${writer_args[@]}" >"$work/$name.out" 2>&1 || return 2
    # shellcheck disable=SC2154 # the check sets the comparer and python3's path
    timeout 600 "$python" -B "$src/tests/consumers/$python_comparer" "$work/$name" "$size" "$@" \
        >>"$work/$name.out" 2>&1
}

# expect_failures COUNT JOB...: each run that must fail, of COUNT files,
# as "NAME|WHAT|ARGUMENTS..." (python_run's after its count), four at a
# time. Fails the check where one passes, or stops without a verdict.
expect_failures() {
    local size=$1 job name what args running=0
    shift
    for job in "$@"; do
        IFS='|' read -r name what args <<<"$job"
        # shellcheck disable=SC2086 # the arguments are words of the job
        (
            python_run "$name" "$size" $args
            echo $? >"$work/$name.status"
        ) &
        running=$((running + 1))
        if [ "$running" -ge 4 ]; then
            wait
            running=0
        fi
    done
    wait
    for job in "$@"; do
        IFS='|' read -r name what args <<<"$job"
        if [ "$(cat "$work/$name.status" 2>/dev/null)" = 0 ]; then
            cat "$work/$name.out"
            fail "the check passes with $what"
        elif ! grep -q '^FAIL' "$work/$name.out"; then
            cat "$work/$name.out"
            fail "with $what the check stopped without a verdict"
        fi
    done
}
