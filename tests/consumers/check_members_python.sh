#!/usr/bin/env bash
# A wizard never applies a method name that a Python class already has, as
# python3 itself resolves the class's members: decider_members_python
# writes seeded modules of classes built from every form that gives a class
# a member and the wizards' verdict on each name asked, and
# check_members_python.py imports the modules in one python3 process and
# compares with hasattr (bare annotations: the class's __annotations__).
# PANELSMITH_DECIDER_COUNT sets the number of modules (60 by default, about
# 300 classes; 3000 for the long run), PANELSMITH_DECIDER_SEED the seed.
# The check first shows that it can fail: each form dropped from what the
# wizards read (--break=FORM) must be caught, and so must a run with no
# verdicts and oracles that answer always yes, always no or nothing (at 60
# modules, whatever the count: each shows there).
# Arguments: the panelsmith binary, the source tree, a work directory.
set -u
# shellcheck source=tests/consumers/decider_check_lib.sh
. "$(dirname "${BASH_SOURCE[0]}")/decider_check_lib.sh"

python=/usr/bin/python3
writer_setup "Python members" decider_members_python DECIDER 60 20261216 "$python"

# Writes the modules and verdicts into $work/$1 ($2 modules; more
# arguments: the decider's, then after "--" the comparer's), then compares;
# the output goes to $work/$1.out. Returns the comparer's status.
run() {
    local name=$1 modules=$2
    shift 2
    local decider_args=() compare_args=()
    while [ $# -gt 0 ] && [ "$1" != "--" ]; do
        decider_args+=("$1")
        shift
    done
    [ $# -gt 0 ] && shift
    compare_args=("$@")
    rm -rf "${work:?}/$name"
    mkdir -p "$work/$name"
    timeout 600 "$tool" "$work/$name" "$modules" "$seed" "${decider_args[@]}" >"$work/$name.out" 2>&1 || return 2
    timeout 600 "$python" -B "$src/tests/consumers/check_members_python.py" "$work/$name" "$modules" \
        "${compare_args[@]}" >>"$work/$name.out" 2>&1
}

# Each run that must fail, as "NAME|WHAT|ARGUMENTS...": four at a time.
expect_failures() {
    local job name what args running=0
    for job in "$@"; do
        IFS='|' read -r name what args <<<"$job"
        # shellcheck disable=SC2086 # the arguments are words of the job
        (
            run "$name" 60 $args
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

# Each form dropped from what the wizards read makes them apply names the
# class has; no verdict, and oracles that answer always yes, always no or
# nothing, fail the comparison too.
jobs=()
for form in def async-def decorated property annotated assign if try augmented tuple starred for with walrus \
    import nested match lambda annotation dataclass-field code slots after setattr setattr-computed base metaclass \
    decorator init-subclass; do
    jobs+=("break-$form|the form '$form' dropped from the reading|--break=$form")
done
jobs+=("break-nothing|no verdict written|--break=nothing")
for answers in true false none; do
    jobs+=("answers-$answers|python3's answers replaced by '$answers'|-- --answers=$answers")
done
expect_failures "${jobs[@]}"

run members "$count"
status=$?
cat "$work/members.out"
[ "$status" -eq 0 ] || fail "the wizards' verdicts on the names of $count modules' classes disagree with python3 (see above)"
finish "$title"
