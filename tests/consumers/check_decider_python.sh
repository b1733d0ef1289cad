#!/usr/bin/env bash
# Where the Python wizards write a generated name through the user's
# package (plain), python3 itself binds the package's name to the generated
# module's object, and every note names a line that binds the name or may
# bind it: decider_python writes seeded packages and the wizards' verdicts,
# check_decider_python.py imports them all in one python3 process and
# compares. PANELSMITH_DECIDER_COUNT sets the number of packages (500 by
# default; 3000 for the long run), PANELSMITH_DECIDER_SEED the seed.
# The check first shows that it can fail: each known wrong rule put back
# in the decider (--break=...) must be caught, and so must a run that
# compares nothing.
# Arguments: the panelsmith binary, the source tree, a work directory.
set -u
# shellcheck source=tests/consumers/decider_check_lib.sh
. "$(dirname "${BASH_SOURCE[0]}")/decider_check_lib.sh"

python=/usr/bin/python3
writer_setup "Python decider" decider_python DECIDER 500 20261216 "$python"

# Writes the packages and verdicts into $work/$1 (count $2, more arguments
# to the decider), then compares; the comparer's output goes to
# $work/$1.out. Returns the comparer's status.
run() {
    local name=$1 packages=$2
    shift 2
    rm -rf "${work:?}/$name"
    mkdir -p "$work/$name"
    timeout 600 "$tool" "$work/$name" "$packages" "$seed" "$@" >"$work/$name.out" 2>&1 || return 2
    timeout 600 "$python" -B "$src/tests/consumers/check_decider_python.py" "$work/$name" "$packages" \
        >>"$work/$name.out" 2>&1
}

# The check fails with each wrong rule put back, and when it compares
# nothing (smaller runs: each wrong rule shows in a few hundred packages).
for broken in semicolon alias other code annotation runs reload nothing; do
    if run "break-$broken" 300 "--break=$broken"; then
        cat "$work/break-$broken.out"
        fail "the check passes with the wrong rule '$broken' put back"
    elif ! grep -q '^FAIL' "$work/break-$broken.out"; then
        cat "$work/break-$broken.out"
        fail "with the wrong rule '$broken' put back the check stopped without a verdict"
    fi
done

run decider "$count"
status=$?
cat "$work/decider.out"
[ "$status" -eq 0 ] || fail "the wizards' verdicts on $count packages disagree with python3 (see above)"
finish "$title"
