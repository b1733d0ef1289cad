#!/usr/bin/env bash
# The names a C++ class already has, as the wizards decide them, held
# against g++: decider_members writes seeded classes (a header and a
# source each) holding methods (templates too), fields (several
# declarators, initialised, bit-fields, arrays, function pointers, an
# anonymous union's), statics, typedefs, aliases, nested types, enumerators,
# friends and an unnamed struct's fields (which are no members), the toolkit's event table and run-time type macros,
# bases in other headers of the program (one and two levels, a CRTP
# template; virtuals, protected fields, private methods, types), the
# toolkit's own classes' members (wxDialog's chain) and an unknown macro
# written without ";" before an attribute, and
# members that macros declare: defined in the header (function-like,
# pasting, object-like, nesting another, variadic, taking a macro as its
# argument, undefined and defined again, defined in the branch an #if
# keeps), in a header it includes by a quoted path, called under #if; and a
# macro of a header the wizards don't read, which leaves the class refused
# as one they can't read. It asks the handler, menu handler or getter
# wizard for three names of each class (each in a copy of its own) and
# writes the merged files (a refused name merged under a fresh name and
# renamed). members_compare.py compiles
# them all in one unit with g++ -fsyntax-only against the installed
# toolkit, again without the classes each run names, until one run compiles
# the rest.
# Wrong: a name the wizard wrote where g++ reports a redefinition ("cannot
# be overloaded", "conflicts with a previous declaration", "redeclared",
# ...) or a base's virtual hidden (-Werror=overloaded-virtual), or where
# the class as it was, with its bases, has the name: a using-declaration of
# it in a class derived from it compiles (k<n>_probe.cpp), so a base's
# member was written over, hidden or overridden. A refusal where it has
# none is counted as refused though absent. The check fails on any wrong,
# on too few cases compared, on too few refusals g++ confirms or names
# written that compile; and both ways by its main comparison: the members
# of macros' calls, the fields, or the bases in other headers taken out of
# what the wizards read (--break=macro, field, base) must give wrongs, and
# a g++ first on PATH that answers nothing, or a redefinition for every
# class, must fail the comparison.
# PANELSMITH_MEMBERS_COUNT sets the number of classes (default 40, three
# names each),
# PANELSMITH_MEMBERS_SEED the seed (default 1).
# Arguments: the panelsmith binary, the source tree, a work directory.
set -u
# shellcheck source=tests/consumers/decider_check_lib.sh
. "$(dirname "${BASH_SOURCE[0]}")/decider_check_lib.sh"
# shellcheck source=tests/consumers/cpp_build_lib.sh
. "$(dirname "${BASH_SOURCE[0]}")/cpp_build_lib.sh"

writer_setup "C++ members against g++" decider_members MEMBERS 40 1 g++

# Three names a class; about a sixth of the classes call a macro the
# wizards can't read.
min_compared=$((count * 3 * 6 / 10))
min_confirmed=$((count * 3 / 4))
min_written=$((count * 3 / 16))

# A compiler that answers nothing, and one that reports a redefinition in
# every class it is given.
printf '#!/bin/sh\nexit 0\n' >"$work/silent_compiler"
cat >"$work/always_compiler" <<'SH'
#!/bin/sh
for a; do last=$a; done
sed -n 's/^#include "\(.*\)"$/\1/p' "$last" | while read -r f; do
    echo "$f:1:1: error: 'void X::Y()' cannot be overloaded with 'void X::Y()'"
done
exit 1
SH
chmod +x "$work/silent_compiler" "$work/always_compiler"
# Each also stands first on PATH as g++.
for fake in silent always; do
    mkdir -p "$work/path_$fake"
    cp "$work/${fake}_compiler" "$work/path_$fake/g++"
done

# The test command's precompiled <wx/wx.h> (cpp_build_lib.sh), searched
# first: members_compare.py names that header first in a unit only where
# the unit's first case begins with it, so the compiler reads the same.
toolkit_first=()
pch_folder=$(shared_wx_h_folder) && toolkit_first=(-I"$pch_folder")
# shellcheck disable=SC2086 # the toolkit's flags are words
members_check cpp "a g++" "macro field base" g++ -std=c++17 -fsyntax-only -Woverloaded-virtual \
    -Werror=overloaded-virtual "${toolkit_first[@]}" $wx_cxxflags
