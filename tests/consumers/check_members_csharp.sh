#!/usr/bin/env bash
# The names a C# class already has, as the wizards decide them, held
# against mcs: decider_members writes seeded partial classes (two parts in
# the file, one in another file of the program the wizards read) holding
# members of every form (methods plain, generic and expression-bodied;
# properties auto, expression-bodied and initialised, an indexer's Item;
# fields of several declarators, const, static readonly; field-like events
# of several names and events with accessors; nested classes, enums and
# delegates; explicit interface implementations; members under #if and
# #else; "@name"; members of the class's own base), asks the handler, menu
# handler or getter wizard for one name of each class, and writes the
# merged file (a refused name merged under a fresh name and renamed).
# members_compare.py compiles them all with mcs against the toolkit's
# stand-in, again without the classes each run names, until one run
# compiles the rest.
# Wrong: a name the wizard wrote where mcs reports a redefinition (CS0102,
# CS0111). The check fails on any wrong, on too few cases compared, on too
# few refusals mcs confirms or names written that compile; and both ways
# by its main comparison: each member form taken out of what the wizards
# read (--break=method, field, property, event, type, and part: the
# program's other file unread) must give wrongs, and an mcs that answers
# nothing, or a redefinition for every file, must fail the comparison.
# PANELSMITH_MEMBERS_COUNT sets the number of classes (default 300),
# PANELSMITH_MEMBERS_SEED the seed (default 1).
# Arguments: the panelsmith binary, the source tree, a work directory.
set -u
# shellcheck source=tests/consumers/consumer_lib.sh
. "$(dirname "${BASH_SOURCE[0]}")/consumer_lib.sh"

tool=$tools/decider_members
count=${PANELSMITH_MEMBERS_COUNT:-300}
seed=${PANELSMITH_MEMBERS_SEED:-1}
title="C# members against mcs"
if [ ! -x "$tool" ]; then
    fail "$tool is not built"
    finish "$title"
fi
mcs -target:library -out:"$work/standin.dll" "$src/tests/consumers/csharp_toolkit_standin.cs" >"$work/standin.log" 2>&1 ||
    { fail "the toolkit stand-in does not compile"; cat "$work/standin.log"; finish "$title"; }

min_compared=$((count * 8 / 10))
min_confirmed=$((count / 4))
min_written=$((count / 6))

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
    "$tool" csharp "$dir" "$count" "$seed" "${options[@]}" >"$dir.tool.log" 2>&1 ||
        { cat "$dir.tool.log"; return 2; }
    python3 "$src/tests/consumers/members_compare.py" csharp "$dir" "$min_compared" "$min_confirmed" \
        "$min_written" "$@" >"$dir/compare.txt" 2>&1
}

# The hiding of a base member (CS0108, CS0114) and unused members are no
# redefinitions: their warnings are left out.
mcs_command=(mcs -target:library "-nowarn:108,114,169,414,649,67,219" "-r:$work/standin.dll")
run main -- "${mcs_command[@]}"
status=$?
grep -E '^(FAIL|decisions|compiler runs|  )' "$work/main/compare.txt" | head -80
[ "$status" -eq 0 ] || fail "the wizards' decisions disagree with mcs (see above)"

# Each member form left out of the wizards' reading must show as wrongs.
for rule in method field property event type part; do
    run "break_$rule" --break="$rule" -- "${mcs_command[@]}"
    wrongs=$(grep -c '^FAIL: case' "$work/break_$rule/compare.txt")
    if [ "$wrongs" -eq 0 ]; then
        fail "--break=$rule (those members left unread) was not caught"
        tail -5 "$work/break_$rule/compare.txt"
    else
        echo "--break=$rule caught: $wrongs wrong"
    fi
done

# A compiler that answers nothing, and one that reports a redefinition in
# every file it is given, must each fail the comparison.
cat >"$work/silent_mcs" <<'SH'
#!/bin/sh
for a; do case $a in -out:*) : >"${a#-out:}";; esac; done
exit 0
SH
cat >"$work/always_mcs" <<'SH'
#!/bin/sh
for a; do case $a in *.cs) echo "$a(1,1): error CS0102: The type \`X' already contains a definition for \`Y'";; esac; done
exit 1
SH
chmod +x "$work/silent_mcs" "$work/always_mcs"
for fake in silent always; do
    if run "fake_$fake" -- "$work/${fake}_mcs"; then
        fail "an mcs that answers $fake passed the comparison"
    else
        echo "an mcs that answers $fake fails the comparison: $(grep '^FAIL' "$work/fake_$fake/compare.txt" | grep -v '^FAIL: case' | head -1)"
    fi
done
finish "$title"
