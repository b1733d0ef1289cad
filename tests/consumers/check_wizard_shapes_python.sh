#!/usr/bin/env bash
# Every name the wizards write into a user's Python file reaches what they
# mean, as python3 resolves it there, over generated shapes of users' files
# (wizard_shapes_python.cpp): how the file imports wx (import wx, as w,
# from wx import (...), a star) and the generated module (every form; in
# the constructor; beside an import that runs only as the program, under
# TYPE_CHECKING, under an alias the file deletes again), the constructor's
# first parameter, where the class stands, indentation and line ends; every
# pair of values of two axes in some shape. Each wizard's result (event
# handler, menu handler, getter, class wizard, and a handler and a getter
# on the new class) runs under python3 with wxPython in one run
# (wizard_shapes_driver.py): the dialog is built, the button and the menu
# event reach their handlers once each, the getter finds its window's
# control, the new class is built; or the wizard refused naming the line
# that decides (the import of the generated module, or the del of its alias).
# The check fails both ways: the wizards spelling every name as a skeleton
# does must break some shape, and wizards that refuse every shape must fall
# short of the results each wizard writes (held below).
# Arguments: the panelsmith binary, the source tree, a work directory.
set -u
# shellcheck source=tests/consumers/consumer_lib.sh
. "$(dirname "${BASH_SOURCE[0]}")/consumer_lib.sh"

tool=$tools/wizard_shapes_python
driver=$src/tests/consumers/wizard_shapes_driver.py
if [ ! -x "$tool" ]; then
    fail "$tool is not built"
    finish "Python wizard shapes"
fi

# The results (not refusals) each wizard must write over the shapes: what
# the correct spelling writes. A shape that imports the generated module
# only in the constructor or under an alias it deletes is refused where a
# new method or class can't reach it.
declare -A held=([handler]=36 [menu]=36 [getter]=30 [class]=30 [new_handler]=30 [new_getter]=30)

# Writes the shapes with the writer's switch (or none) into $work/$2 and
# runs them: 0 when all pass; 1 when the writer found a refusal that names
# no line that decides; 2 when a wizard wrote fewer results than held; 3
# when python3 found a result that doesn't run as asked.
judge() {
    local switch=$1 dir=$work/$2 short=0 wizard written refused
    mkdir -p "$dir"
    # shellcheck disable=SC2086
    if ! env -u DISPLAY "$tool" $switch "$dir" >"$dir.log" 2>&1; then
        grep -m 10 FAIL "$dir.log"
        return 1
    fi
    while read -r wizard written refused; do
        if [ "$written" -lt "${held[$wizard]}" ]; then
            echo "$wizard: $written written, $refused refused; $((held[$wizard])) must be written"
            short=1
        fi
    done <"$dir/counts"
    [ "$short" -eq 0 ] || return 2
    if ! on_display /usr/bin/python3 "$driver" "$dir" >"$dir.run.log" 2>&1; then
        grep -m 20 -E "FAIL|Error|python shapes" "$dir.run.log"
        return 3
    fi
    tail -1 "$dir.run.log"
    return 0
}

judge "" spelled || fail "the wizards' Python does not run as asked on every shape"

judge --skeleton-spelling skeleton >"$work/skeleton.verdict" 2>&1
status=$?
if [ "$status" -ne 3 ]; then
    fail "the skeleton's spelling went unnoticed (verdict $status, not python3's failure):"
    head -5 "$work/skeleton.verdict"
fi

judge --refuse-all refusing >"$work/refusing.verdict" 2>&1
status=$?
if [ "$status" -ne 2 ]; then
    fail "wizards that refuse every shape went unnoticed (verdict $status, not too few written):"
    head -5 "$work/refusing.verdict"
fi
finish "Python wizard shapes"
