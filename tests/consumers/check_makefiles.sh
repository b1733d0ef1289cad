#!/usr/bin/env bash
# The build files of a new C++ project, judged by make. The GNU makefile of
# one option set builds the project-wizard skeleton (with the check's
# driver and a C file among its sources) against the installed wxWidgets;
# the program runs until the posted Quit ends it; make then has nothing
# left to do, and "make clean" leaves no object, dependency file or
# program. The generated code is not there at first: the makefile has it
# written by the program's batch mode. The files of the other option sets, GNU, Mac OS X and MinGW,
# pass "make -n" (with a stub wx-config that shows how it was asked), and
# their commands carry the flags the options ask for (and the built set's
# too). Where the installed toolkit has no static build, a static choice
# stops make with the reason.
# Arguments: the panelsmith binary, the source tree, a work directory.
set -u
# shellcheck source=tests/consumers/consumer_lib.sh
. "$(dirname "${BASH_SOURCE[0]}")/consumer_lib.sh"

consumers=$src/tests/consumers

# Built with the tests (tests/CMakeLists.txt).
if [ ! -x "$tools/makefile_projects" ]; then
    fail "$tools/makefile_projects is not built"
    finish "Makefiles"
fi
if ! env -u DISPLAY "$tools/makefile_projects" "$work" "$consumers/skeleton_driver.cpp" >"$work/sets.list"; then
    fail "cannot write the build files"
    finish "Makefiles"
fi
project=$work/project

# Every word before "--" stands in the commands, none after it.
check_words() {
    local label=$1 log=$2 words=$3 word in_must=1
    for word in $words; do
        if [ "$word" = "--" ]; then
            in_must=0
            continue
        fi
        if [ "$in_must" = 1 ] && ! grep -q -w -F -e "$word" "$log"; then
            fail "$label: \"$word\" missing from the commands"
        elif [ "$in_must" = 0 ] && grep -q -w -F -e "$word" "$log"; then
            fail "$label: \"$word\" in the commands"
        fi
    done
}

# The set that is built, from the resource file alone: the makefile has the
# generated code written by the program's batch mode first.
read -r label makefile words <"$work/sets.list"
built_label=$label built_makefile=$makefile
rm -f "$project/demo_pnx.cpp" "$project/demo_pnx.h"
if ! (cd "$project" && make -j2 -f "$makefile" PANELSMITH="$bin") >"$work/build.log" 2>&1; then
    fail "$label: the project does not build:"
    head -40 "$work/build.log"
else
    if grep -q -i -E "warning|error" "$work/build.log"; then
        fail "$label: the build complains:"
        head -20 "$work/build.log"
    fi
    (cd "$project" && on_display ./demo) >"$work/run.log" 2>&1 || fail "$label: exit status $?"
    if [ "$(tail -1 "$work/run.log")" != "menubar=1 quit=1 toolbar=1 statusbar=1 closed-by=quit" ] ||
        grep -q -E 'CRITICAL|assert|: (Error|Warning): ' "$work/run.log"; then
        fail "$label: the program did not run until its Quit:"
        head -20 "$work/run.log"
    fi
    (cd "$project" && make -q -f "$makefile") || fail "$label: make would build again"
    touch "$project/demo.h"
    if (cd "$project" && make -q -f "$makefile"); then
        fail "$label: a changed header does not rebuild"
    fi
    if ! (cd "$project" && make -f "$makefile" clean) >"$work/clean.log" 2>&1; then
        fail "$label: make clean fails:"
        cat "$work/clean.log"
    fi
    left=$(cd "$project" && ls -- *.o *.d demo 2>/dev/null)
    if [ -z "$left" ]; then
        echo "$label: built, ran, cleaned"
    else
        fail "$label: make clean left: $left"
    fi
    for source in demo.cpp demo.h demo_pnx.cpp demo_pnx.h driver.cpp stamp.c demo.pnx makefile.gnu; do
        [ -f "$project/$source" ] || fail "$label: make clean removed $source"
    done
fi

# A static choice where wx-config knows no static build stops with the
# reason before anything is compiled, and suggests only the kind that is
# there.
if ! wx-config --static=yes --selected-config >/dev/null 2>&1; then
    static=$(awk '$1 == "debug-static" { print $2 }' "$work/sets.list")
    if (cd "$project" && make -f "$static") >"$work/static.log" 2>&1 ||
        ! grep -q "knows no wxWidgets build with --static=yes" "$work/static.log" ||
        ! grep -q -F 'make WX_STATIC=no' "$work/static.log" ||
        grep -q -F 'make WX_STATIC=yes' "$work/static.log"; then
        fail "a static choice without a static build does not stop with the reason and the kind that is there:"
        head -10 "$work/static.log"
    fi
fi

# Every set, the built one too: make -n with a stub configuration script.
stub=$work/stub-wx-config
printf '#!/bin/sh\necho "wxconfig[$*]"\n' >"$stub"
chmod +x "$stub"
while read -r label makefile words; do
    if (cd "$project" && make -n -f "$makefile" WX_CONFIG="$stub" WXWIN=/opt/wx all clean) >"$work/n.log" 2>&1; then
        check_words "$label" "$work/n.log" "$words"
        grep -q -F -e "-o driver.o driver.cpp" "$work/n.log" || fail "$label: driver.cpp is not compiled"
        echo "$label: make -n passes"
    else
        fail "$label: make -n fails:"
        head -20 "$work/n.log"
    fi
done <"$work/sets.list"
# A resource file newer than its generated code, with no program to write
# it: make stops and says which program it needs and how to name it.
touch "$project/demo.pnx"
if (cd "$project" && make -f "$built_makefile" PANELSMITH="$work/nowhere/panelsmith") >"$work/missing.log" 2>&1 ||
    ! grep -q -F "$work/nowhere/panelsmith was not found: it writes demo_pnx.cpp from demo.pnx" "$work/missing.log"; then
    fail "$built_label: a missing program does not stop make with the reason:"
    head -10 "$work/missing.log"
fi
finish "Makefiles"
