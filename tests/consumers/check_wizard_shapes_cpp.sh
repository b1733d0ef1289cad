#!/usr/bin/env bash
# Every name the C++ wizards write reaches what they mean, as g++ resolves it,
# over users' files generated along independent axes (wizard_shapes_cpp.cpp:
# where the generated header is included, the class's namespaces, the
# toolkit's includes, names beside the class, the layout; every pair of
# values of two axes in some shape). On each shape the event-handler,
# menu-handler, getter and class wizards run (and the handler and getter on
# the new class); each result either builds and runs as asked (the dialog
# built, the button's and the menu's handler each run once, the getter finds
# its control, the new class constructed) or was refused naming a line. One
# program of all the shapes, each shape's source its own translation unit.
# The check fails both ways: the wizards spelling names as a skeleton does
# (bare identifiers) must break some shape, and wizards that refuse
# everything must fall short of the results held written below.
# Arguments: the panelsmith binary, the source tree, a work directory.
set -u
# shellcheck source=tests/consumers/consumer_lib.sh
. "$(dirname "${BASH_SOURCE[0]}")/consumer_lib.sh"

tool=$tools/wizard_shapes_cpp
if [ ! -x "$tool" ]; then
    fail "$tool is not built"
    finish "C++ wizard shapes"
fi

# The results each wizard writes (not refused) over the shapes, at least:
# held from what the correct run writes (the rest are refusals that name
# the line that decides: a getter in a header that doesn't include the
# generated header, a class whose name the file takes).
held_written="handler 27 menu_handler 27 getter 21 class 13 new_class_handler 13 new_class_getter 6"

# Whether every wizard wrote at least the results held; prints the shortfalls.
written_enough() {
    local counts=$1 ok=0 wizard held count
    set -- $held_written
    while [ $# -ge 2 ]; do
        wizard=$1 held=$2
        shift 2
        count=$(awk -v w="$wizard" '$1 == w { print $2 }' "$counts")
        if [ "${count:-0}" -lt "$held" ]; then
            echo "$wizard wrote ${count:-0} results, fewer than the $held held"
            ok=1
        fi
    done
    return $ok
}

# Compiles every shape's source and main.cpp in $1, two at a time; prints
# the sources that don't compile. $2: extra flags (-fsyntax-only).
compile_shapes() {
    local dir=$1 flags=$2
    # shellcheck disable=SC2086
    (cd "$dir" && ls s*.cpp main.cpp | xargs -P 2 -I{} sh -c \
        "g++ -std=c++17 -c $flags -o {}.o {} $wx_cxxflags $extra_flags >{}.log 2>&1 || echo {}")
}

# The wizards as they are: every result builds and runs, or was refused
# naming a line.
mkdir -p "$work/right"
if ! env -u DISPLAY "$tool" "$work/right" >"$work/right.log" 2>&1; then
    fail "the wizards answered wrongly:"
    grep -m 20 FAIL "$work/right.log"
fi
broken=$(compile_shapes "$work/right" "")
if [ -n "$broken" ]; then
    for source in $broken; do
        fail "$source does not compile:"
        grep -m 5 -E "error" "$work/right/$source.log"
    done
else
    # shellcheck disable=SC2086
    if (cd "$work/right" && g++ -o shapes ./*.o $extra_flags $wx_libs) >"$work/link.log" 2>&1; then
        (cd "$work/right" && on_display ./shapes) >"$work/run.log" 2>&1 || {
            fail "the shapes' checks fail:"
            grep -m 20 -E "FAIL|faults" "$work/run.log"
        }
    else
        fail "the shapes do not link:"
        grep -m 10 -E "error|undefined" "$work/link.log"
    fi
fi
written_enough "$work/right/written" || fail "the wizards refused more than the results held"

# Spelled as a skeleton spells (bare identifiers, the class as chosen): g++
# must reject some shape, else the check can't tell a wrong spelling.
# The shapes are read one by one until g++ rejects one.
mkdir -p "$work/skeleton"
env -u DISPLAY "$tool" --skeleton-spelling "$work/skeleton" >"$work/skeleton.log" 2>&1
noticed=""
read -r -a shapes <"$work/skeleton/shapes"
for shape in "${shapes[@]}"; do
    # shellcheck disable=SC2086
    if ! (cd "$work/skeleton" && g++ -std=c++17 -fsyntax-only "$shape.cpp" $wx_cxxflags) >"$work/skeleton_$shape.log" 2>&1; then
        noticed=$shape
        break
    fi
done
if [ -z "$noticed" ]; then
    fail "the skeleton's spelling went unnoticed: every shape compiles"
else
    echo "the skeleton's spelling breaks $noticed:"
    grep -m 3 error "$work/skeleton_$noticed.log"
fi

# Wizards that refuse everything must fall short of the results held.
mkdir -p "$work/refusing"
env -u DISPLAY "$tool" --refuse-all "$work/refusing" >"$work/refusing.log" 2>&1
if written_enough "$work/refusing/written" >/dev/null; then
    fail "wizards that refuse every shape went unnoticed"
fi
finish "C++ wizard shapes"
