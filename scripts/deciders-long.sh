#!/usr/bin/env bash
# Long runs of the differential checks of the wizards' deciders: each
# check_decider_* (and check_members_python) of tests/consumers/ runs once
# at its long count (the test command runs them at a small one), against
# the language's own tool: C++ chains against g++ -E, Perl packages against
# perl's isa, Python packages against python3, Python classes' members
# against python3's hasattr. Each prints its counts; a wrong verdict fails
# it. The chains g++ refuses are not compared: 130,000 give over 100,000
# compared.
#
# Usage: scripts/deciders-long.sh [CHECK...]   (after the build in build/;
# with no CHECK, every row below). Work folders go to build/deciders-long/.
set -uo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root" || exit 2

# check name, long count (chains, files or packages)
rows=(
    "check_decider_cpp 130000"
    "check_decider_cpp_headers 20000"
    "check_decider_perl 5000"
    "check_decider_python 3000"
    "check_members_python 3000"
)

wanted=("$@")
status=0
for row in "${rows[@]}"; do
    read -r name count <<<"$row"
    if [ "${#wanted[@]}" -gt 0 ] && [[ ! " ${wanted[*]} " == *" $name "* ]]; then
        continue
    fi
    script=tests/consumers/$name.sh
    if [ ! -f "$script" ]; then
        echo "$script is missing" >&2
        status=1
        continue
    fi
    echo "== $name, $count"
    start=$SECONDS
    if ! PANELSMITH_DECIDER_COUNT=$count bash "$script" build/panelsmith "$root" "build/deciders-long/$name"; then
        echo "$name FAILED"
        status=1
    fi
    echo "   ($name: $((SECONDS - start)) s)"
done
exit "$status"
