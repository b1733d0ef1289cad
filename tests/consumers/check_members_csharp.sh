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
# shellcheck source=tests/consumers/decider_check_lib.sh
. "$(dirname "${BASH_SOURCE[0]}")/decider_check_lib.sh"

writer_setup "C# members against mcs" decider_members MEMBERS 300 1 mcs
mcs -target:library -out:"$work/standin.dll" "$src/tests/consumers/csharp_toolkit_standin.cs" >"$work/standin.log" 2>&1 ||
    { fail "the toolkit stand-in does not compile"; cat "$work/standin.log"; finish "$title"; }

min_compared=$((count * 8 / 10))
min_confirmed=$((count / 4))
min_written=$((count / 6))

# A compiler that answers nothing, and one that reports a redefinition in
# every file it is given.
cat >"$work/silent_compiler" <<'SH'
#!/bin/sh
for a; do case $a in -out:*) : >"${a#-out:}";; esac; done
exit 0
SH
cat >"$work/always_compiler" <<'SH'
#!/bin/sh
for a; do case $a in *.cs) echo "$a(1,1): error CS0102: The type \`X' already contains a definition for \`Y'";; esac; done
exit 1
SH
chmod +x "$work/silent_compiler" "$work/always_compiler"

# The hiding of a base member (CS0108, CS0114) and unused members are no
# redefinitions: their warnings are left out.
members_check csharp "an mcs" "method field property event type part" \
    mcs -target:library "-nowarn:108,114,169,414,649,67,219" "-r:$work/standin.dll"
