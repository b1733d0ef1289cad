#!/usr/bin/env bash
# The names a C++ class already has, as the wizards decide them, held
# against g++: decider_members writes seeded classes (a header and a
# source each) holding methods (templates too), fields (several
# declarators, initialised, bit-fields, arrays, function pointers, an
# anonymous union's), statics, typedefs, aliases, nested types, enumerators,
# friends and an unnamed struct's fields (which are no members), the toolkit's event table and run-time type macros, and
# members that macros declare: defined in the header (function-like,
# pasting, object-like, nesting another, variadic, taking a macro as its
# argument, undefined and defined again, defined in the branch an #if
# keeps), in a header it includes by a quoted path, called under #if; and a
# macro of a header the wizards don't read, which leaves the class refused
# as one they can't read. It asks the handler, menu handler or getter
# wizard for one name of each class and writes the merged files (a refused
# name merged under a fresh name and renamed). members_compare.py compiles
# them all in one unit with g++ -fsyntax-only against the installed
# toolkit, again without the classes each run names, until one run compiles
# the rest.
# Wrong: a name the wizard wrote where g++ reports a redefinition ("cannot
# be overloaded", "conflicts with a previous declaration", "redeclared",
# ...). The check fails on any wrong, on too few cases compared, on too few
# refusals g++ confirms or names written that compile; and both ways by its
# main comparison: the members of macros' calls, or the fields, taken out
# of what the wizards read (--break=macro, field) must give
# wrongs, and a g++ that answers nothing, or a redefinition for every
# class, must fail the comparison.
# PANELSMITH_MEMBERS_COUNT sets the number of classes (default 300),
# PANELSMITH_MEMBERS_SEED the seed (default 1).
# Arguments: the panelsmith binary, the source tree, a work directory.
set -u
# shellcheck source=tests/consumers/consumer_lib.sh
. "$(dirname "${BASH_SOURCE[0]}")/consumer_lib.sh"

tool=$tools/decider_members
count=${PANELSMITH_MEMBERS_COUNT:-300}
seed=${PANELSMITH_MEMBERS_SEED:-1}
title="C++ members against g++"
if [ ! -x "$tool" ]; then
    fail "$tool is not built"
    finish "$title"
fi

# About a sixth of the classes call a macro the wizards can't read.
min_compared=$((count * 6 / 10))
min_confirmed=$((count / 4))
min_written=$((count / 8))

# Writes the classes into $work/$1 (decider_members's further arguments
# after it) and compares them with the compiler given after "--"; the
# comparison's output in $work/$1/compare.txt, its status returned.
run() {
    local dir=$work/$1
    shift
    local options=()
    while [ $# -gt 0 ] && [ "$1" != "--" ]; do
        options+=("$1")
        shift
    done
    shift
    mkdir -p "$dir"
    "$tool" cpp "$dir" "$count" "$seed" "${options[@]}" >"$dir.tool.log" 2>&1 ||
        { cat "$dir.tool.log"; return 2; }
    python3 "$src/tests/consumers/members_compare.py" cpp "$dir" "$min_compared" "$min_confirmed" \
        "$min_written" "$@" -I"$dir" -I"$dir/outside" >"$dir/compare.txt" 2>&1
}

# shellcheck disable=SC2206
gxx_command=(g++ -std=c++17 -fsyntax-only -w $wx_cxxflags)
run main -- "${gxx_command[@]}"
status=$?
grep -E '^(FAIL|decisions|compiler runs|  )' "$work/main/compare.txt" | head -80
[ "$status" -eq 0 ] || fail "the wizards' decisions disagree with g++ (see above)"

# Each member form left out of the wizards' reading must show as wrongs.
for rule in macro field; do
    run "break_$rule" --break="$rule" -- "${gxx_command[@]}"
    wrongs=$(grep -c '^FAIL: case' "$work/break_$rule/compare.txt")
    if [ "$wrongs" -eq 0 ]; then
        fail "--break=$rule (those members left unread) was not caught"
        tail -5 "$work/break_$rule/compare.txt"
    else
        echo "--break=$rule caught: $wrongs wrong"
    fi
done

# A compiler that answers nothing, and one that reports a redefinition in
# every class it is given, must each fail the comparison.
printf '#!/bin/sh\nexit 0\n' >"$work/silent_gxx"
cat >"$work/always_gxx" <<'SH'
#!/bin/sh
for a; do last=$a; done
sed -n 's/^#include "\(.*\)"$/\1/p' "$last" | while read -r f; do
    echo "$f:1:1: error: 'void X::Y()' cannot be overloaded with 'void X::Y()'"
done
exit 1
SH
chmod +x "$work/silent_gxx" "$work/always_gxx"
for fake in silent always; do
    if run "fake_$fake" -- "$work/${fake}_gxx"; then
        fail "a g++ that answers $fake passed the comparison"
    else
        echo "a g++ that answers $fake fails the comparison: $(grep '^FAIL' "$work/fake_$fake/compare.txt" | grep -v '^FAIL: case' | head -1)"
    fi
done
finish "$title"
