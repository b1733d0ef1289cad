#!/usr/bin/env bash
# Every name the wizards write into a user's Python file reaches what they
# mean, as python3 resolves it there, over generated shapes of users' files
# (wizard_shapes_python.cpp): how the file imports wx (import wx, as w,
# from wx import (...), a star) and the generated module (every form; in
# the constructor; beside an import that runs only as the program, under
# TYPE_CHECKING, under an alias the file deletes again, in a try whose
# fallback imports it by another path, bound by a call, beside the module's
# own name taken), the constructor's first parameter, where the class
# stands (also in a function that imports wx or binds an identifier),
# indentation and line ends, a binding of the identifiers (below the
# imports, another module's star import, an annotation, a function's global
# above them), and a docstring or a "from __future__" import before them;
# every value and every pair of values of two axes in some shape. Each
# wizard's result (event handler, menu handler, getter, class wizard, and a
# handler and a getter on the new class) runs under python3 with wxPython
# in one run (wizard_shapes_driver.py): the dialog is built, the button and
# the menu event reach their handlers, which return, once each, the getter
# finds its window's control, the new class is built, the docstring and the
# future import stay first; or the wizard refused naming the line that
# decides (the import of the generated module, the binding that hides its
# name). The driver counts the events it fires, the handlers that returned
# and the getters that found their control, and holds them against what
# the wizards wrote; so does this check.
# The check tests itself: each of these must fail it (and fail for its
# own reason): the wizards spelling every name as a skeleton does; wizards
# that refuse every shape (fewer results than held); refusals written
# without their line and taken (--break=noline); an axis value dropped
# (--break=axis); no shape handed to the driver (--break=nothing: it must
# say it compared nothing); a handler that raises when its event comes
# (--break=failing); the imports a wizard adds put above the file's first
# line (--break=import-first); a menu event bound to the button's handler,
# which runs once all the same (--break=swapped: only the driver's
# comparison of which handler ran sees it, so a driver that counts runs
# without comparing them, SHAPES_DRIVER_BREAK=counting, must miss it: the
# check runs that driver on those files too, and
# check_wizard_shapes_python_driver.sh runs this check with that driver,
# which must fail it); a driver that fires no event, calls no getter and
# compares nothing itself (SHAPES_DRIVER_BREAK=driver, on the files already
# written).
# Shapes in a package run as python3 -m runs them (its imports relative or
# through the package: by name, whole, its star import under an __all__
# that leaves names out, the names it imports by name (the dialog
# function under a name of its own), a re-export a del takes away or that
# runs only on another platform, the package's module by "from pkg import
# screens") or
# as a script in the package's folder; a folder without __init__.py whose
# file imports relatively runs as a namespace package; a plugin loaded by
# its path gets the generated module beside it through a call.
# SHAPES_CHECK_ONLY=swapped: only the self-test of the swapped handler.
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

# The results (not refusals) each wizard writes over the shapes: what the
# correct spelling writes, exactly. A name no shorter spelling is proven
# for goes through the module, which an added import binds; the wizards
# refuse only where the file takes the module's own name too (or, in a
# try that imports it by two paths, can't say which), beside a binding
# that hides the shorter spelling.
declare -A held=([handler]=146 [menu]=147 [getter]=149 [class]=149 [new_handler]=146 [new_getter]=149)

# The verdicts of judge.
declare -A verdicts=([0]="passes" [1]="the writer failed" [2]="not the results held"
    [3]="python3 found a result that doesn't run as asked" [4]="a refusal names no line"
    [5]="the driver's counts are not what the wizards wrote" [6]="the driver compared nothing")

# Runs the driver on the files in $1; 0 when they pass and the driver's
# counts are those of the counts file (handler runs: each handler the
# wizards wrote and the new class's OnOk; getters: each getter written).
run_driver() {
    local dir=$1 runs getters summary
    if ! on_display /usr/bin/python3 "$driver" "$dir" >"$dir.run.log" 2>&1; then
        grep -m 20 -E "FAIL|Error|python shapes" "$dir.run.log"
        return 3
    fi
    summary=$(tail -1 "$dir.run.log")
    echo "$summary"
    runs=$(awk '$1 ~ /handler|menu|class/ { n += $2 } END { print n + 0 }' "$dir/counts")
    getters=$(awk '$1 ~ /getter/ { n += $2 } END { print n + 0 }' "$dir/counts")
    if ! grep -q ", $runs handler runs, $getters getters, 0 failures\$" <<<"$summary"; then
        echo "the wizards wrote $runs handler runs and $getters getters: the driver says \"$summary\""
        return 5
    fi
    # Every event fired ran its handler, and some were fired.
    if ! grep -q -E ", ([1-9][0-9]*) events fired, \1 handler runs, " <<<"$summary"; then
        echo "the driver fired no event, or not every event it fired ran its handler: \"$summary\""
        return 6
    fi
    return 0
}

# Writes the shapes with the writer's switches (or none) into $work/$2 and
# runs them; the verdict's number (verdicts above). $3 "unheld": the
# results are not held (the skeleton's spelling refuses nothing).
judge() {
    local switch=$1 dir=$work/$2 exact=0 wizard written refused
    mkdir -p "$dir"
    # shellcheck disable=SC2086
    if ! env -u DISPLAY "$tool" $switch "$dir" >"$dir.log" 2>&1; then
        grep -m 10 FAIL "$dir.log"
        return 1
    fi
    while read -r wizard written refused; do
        if [ "${3:-}" != unheld ] && [ "$written" -ne "${held[$wizard]}" ]; then
            echo "$wizard: $written written, $refused refused; ${held[$wizard]} must be written"
            exact=1
        fi
    done <"$dir/counts"
    [ "$(wc -l <"$dir/counts")" -eq "${#held[@]}" ] || exact=1
    [ "$exact" -eq 0 ] || return 2
    # Each refusal names a line, whatever the writer took.
    if grep -v -E ': .*line [0-9]+' "$dir/refusals" | grep -m 5 .; then
        return 4
    fi
    run_driver "$dir"
}

only=${SHAPES_CHECK_ONLY:-}
if [ -z "$only" ]; then
    judge "" spelled
    status=$?
    [ "$status" -eq 0 ] || fail "the wizards' Python does not run as asked on every shape: ${verdicts[$status]}"
fi

# The self-test: each break and the verdict it must get.
expect() {
    local what=$1 wanted=$2 status=$3 log=$4
    if [ "$status" -ne "$wanted" ]; then
        fail "$what went unnoticed (${verdicts[$status]:-verdict $status}, not: ${verdicts[$wanted]}):"
        head -5 "$log"
    else
        echo "  caught: $what (${verdicts[$wanted]})"
    fi
}
echo "the check broken on purpose:"
judge --break=swapped swapped >"$work/swapped.verdict" 2>&1
expect "a menu event that runs the button's handler" 3 $? "$work/swapped.verdict"
grep -q "the event for OnOpen ran \['OnSend'\]" "$work/swapped.run.log" ||
    fail "a menu event that runs the button's handler went unnoticed: the driver never says which handler ran"
if [ "$only" = swapped ]; then
    finish "Python wizard shapes (the swapped handler)"
fi
# The same files pass a driver that only counts: the comparison of which
# handler ran is what catches them.
rm -rf "$work/counting" && cp -r "$work/swapped" "$work/counting"
SHAPES_DRIVER_BREAK=counting run_driver "$work/counting" >"$work/counting.verdict" 2>&1
expect "a driver that counts runs without comparing which handler ran, on the swapped handler" 0 $? \
    "$work/counting.verdict"
judge --skeleton-spelling skeleton unheld >"$work/skeleton.verdict" 2>&1
expect "the skeleton's spelling" 3 $? "$work/skeleton.verdict"
judge --refuse-all refusing >"$work/refusing.verdict" 2>&1
expect "wizards that refuse every shape" 2 $? "$work/refusing.verdict"
judge --break=noline noline >"$work/noline.verdict" 2>&1
expect "refusals without their line, taken" 4 $? "$work/noline.verdict"
judge --break=axis axis >"$work/axis.verdict" 2>&1
expect "an axis value dropped" 1 $? "$work/axis.verdict"
judge --break=nothing nothing >"$work/nothing.verdict" 2>&1
expect "a driver handed no shape to compare" 3 $? "$work/nothing.verdict"
grep -q "the driver compared nothing" "$work/nothing.run.log" ||
    fail "a driver handed no shape to compare went unnoticed: the driver never says it compared nothing"
judge --break=failing failing >"$work/failing.verdict" 2>&1
expect "a handler that fails when its event comes, taken" 3 $? "$work/failing.verdict"
grep -q "OnSend raised the handler fails" "$work/failing.run.log" ||
    fail "a handler that fails when its event comes went unnoticed: the driver never says it raised"
judge --break=import-first import_first >"$work/import_first.verdict" 2>&1
expect "the added imports above the file's first line" 3 $? "$work/import_first.verdict"
# ... for what stands first: the future import and the docstring each.
for says in "from __future__ imports must occur at the beginning" "the docstring is no longer the module's"; do
    grep -q "$says" "$work/import_first.run.log" ||
        fail "the added imports above the file's first line went unnoticed: python3 never says \"$says\""
done
SHAPES_DRIVER_BREAK=driver run_driver "$work/spelled" >"$work/driver.verdict" 2>&1
expect "a driver that fires no event and calls no getter" 5 $? "$work/driver.verdict"
finish "Python wizard shapes"
