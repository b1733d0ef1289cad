#!/usr/bin/env bash
# Where the Python wizards write a generated name through the user's
# package (plain), python3 itself binds the package's name to the generated
# module's object, and every note names a line that binds the name or may
# bind it: decider_python writes seeded packages and the wizards' verdicts,
# check_decider_python.py asks python3 to import them all in one process
# and compares. python3 is the one PATH finds, for the comparer and the
# answers alike. PANELSMITH_DECIDER_COUNT sets the number of packages (500
# by default; 3000 for the long run), PANELSMITH_DECIDER_SEED the seed.
# The check first shows that it can fail: each known wrong rule put back
# in the decider (--break=...) must be caught, and so must a run that
# compares nothing, and a python3 that answers every name alike, answers
# each the other way, or says nothing.
# Arguments: the panelsmith binary, the source tree, a work directory.
set -u
# shellcheck source=tests/consumers/decider_check_lib.sh
. "$(dirname "${BASH_SOURCE[0]}")/decider_check_lib.sh"

python=python3
python_comparer=check_decider_python.py
writer_setup "Python decider" decider_python DECIDER 500 20261216 "$python"

# Whether the comparison of run NAME passed: its status 0, no failure, and
# its own word that it passed (a python3 that exits 0 saying nothing, or
# whose status is lost, passes no comparison).
compared_right() {
    [ "$(cat "$work/$1.status")" = 0 ] && ! grep -q '^FAIL' "$work/$1.out" &&
        grep -q '^compared [1-9]' "$work/$1.out" &&
        grep -q '^PASS: every verdict and note agrees with python3$' "$work/$1.out"
}

# The check fails with each wrong rule put back, and when it compares
# nothing (smaller runs: each wrong rule shows in a few hundred packages).
jobs=()
for broken in semicolon alias other code annotation runs reload file-module nothing; do
    jobs+=("break-$broken|the wrong rule '$broken' put back|--break=$broken -- $(command -v python3)")
done
expect_failures 300 "${jobs[@]}"

# Fake python3s first on PATH: one that says every name is the module's
# object, one that says none is (both python3's own answers rewritten),
# one that exits 0 saying nothing (a hundred packages show each).
real=$(command -v python3)
for fake in alike other silent; do
    mkdir -p "$work/fake_$fake"
    case $fake in
    alike) body="\"$real\" \"\$@\" | sed 's/^\\(same\\t.*\\)\\t[01]\$/\\1\\t1/'" ;;
    other) body="\"$real\" \"\$@\" | sed 's/^\\(same\\t.*\\)\\t[01]\$/\\1\\t0/'" ;;
    silent) body="exit 0" ;;
    esac
    printf '#!/bin/bash\n%s\n' "$body" >"$work/fake_$fake/python3"
    chmod +x "$work/fake_$fake/python3"
    (
        PATH="$work/fake_$fake:$PATH"
        python_run "fake-$fake" 100 -- "$(command -v python3)"
        echo $? >"$work/fake-$fake.status"
    ) &
done
wait
for fake in alike other silent; do
    if compared_right "fake-$fake"; then
        cat "$work/fake-$fake.out"
        fail "a python3 that answers $fake passes the comparison"
    else
        echo "a python3 that answers $fake fails the comparison: $(grep -m1 '^FAIL' "$work/fake-$fake.out" ||
            echo "no summary")"
    fi
done

python_run decider "$count" -- "$(command -v python3)"
echo $? >"$work/decider.status"
cat "$work/decider.out"
compared_right decider || fail "the wizards' verdicts on $count packages disagree with python3 (see above)"
finish "$title"
