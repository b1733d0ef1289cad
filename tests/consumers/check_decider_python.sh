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
python_comparer=check_decider_python.py
writer_setup "Python decider" decider_python DECIDER 500 20261216 "$python"

# The check fails with each wrong rule put back, and when it compares
# nothing (smaller runs: each wrong rule shows in a few hundred packages).
jobs=()
for broken in semicolon alias other code annotation runs reload nothing; do
    jobs+=("break-$broken|the wrong rule '$broken' put back|--break=$broken")
done
expect_failures 300 "${jobs[@]}"

python_run decider "$count"
status=$?
cat "$work/decider.out"
[ "$status" -eq 0 ] || fail "the wizards' verdicts on $count packages disagree with python3 (see above)"
finish "$title"
