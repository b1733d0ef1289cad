#!/usr/bin/env bash
# The C# wizards on users' files in a generated space of shapes
# (wizard_shapes_csharp.cpp: "using wx;" at the top, in the namespace's
# block or not at all; "using System.Drawing;" there or not; a block,
# nested blocks, a dotted namespace beside a block of its first part, a
# file-scoped one; the user's own types named like the toolkit's, like "wx"
# or like the generated code's class, or aliases of other types named like
# the toolkit's; the handler marker in the constructor, a static factory or
# another method; one part or two partial parts; the dialog's base the
# toolkit's, a base of the file's whose nested types are named like the
# toolkit's, or a base whose base holds such types and a member named like
# the generated code's class; another file of the program beside the shape
# (a partial part, a type of the outer namespace, the dialog's base, a
# class imported by "using static", each holding types named like the
# toolkit's), which the wizards read and mcs compiles with it; or a file
# beside the shape with "global using wx;" that no project gives the
# compiler with it, which the wizards read as maybe compiled and mcs leaves
# out (the shape is compiled alone); a project file on the disk whose
# Using items (with the implicit usings) or whose Import of a targets file
# of the tree the wizards must read as the build does, writing the very
# lines they write where the same program is given to them as files, while
# mcs is given the usings as the file's first lines and the imported item
# with the shape; a static
# method without the window, where the handler wizards must refuse naming
# its line): every shape with every
# wizard's lines compiles with mcs against the toolkit's stand-in in one
# compile, and mono runs the driver: each dialog is built, the button and
# the menu event reach their handlers once, the getters find the button,
# the new class is constructed and its own handler and getter work. mcs
# reads C# 7: it compiles a file-scoped namespace as the block it means,
# and tree-sitter's grammar reads the file as written.
# The driver prints its tallies (each handler's runs, each getter's
# control, each new class's event), which must be the results written.
# The check fails both ways: the writer run with the skeleton's spelling
# (bare names, "this") must break some shapes, and with every wizard
# refusing, the results written per wizard must fall short of the numbers
# held here. And it tests itself: each break of the writer (--break=NAME)
# must be caught: "project" (the project files left unread, so that the
# lines differ from the same program's as files), "axis" (one axis value
# dropped, as many shapes), "noline"
# (a refusal without its line taken as one that names it), "driver" (a
# driver that fires no event and calls no getter), "nothing" (compares
# nothing: a driver that runs no shape, held against results written
# counted as none) and "failing" (failing shapes taken as passing: one that
# doesn't compile, one whose handler runs without logging, under a driver
# that ends well whatever it found). The breaks rerun the writer; the
# drivers of "driver" and "nothing" are compiled alone against the shapes
# built, and "failing" compiles its shapes again (with the right S0 in place
# of the one that doesn't compile, once that is caught).
# Arguments: the panelsmith binary, the source tree, a work directory.
set -u
# shellcheck source=tests/consumers/consumer_lib.sh
. "$(dirname "${BASH_SOURCE[0]}")/consumer_lib.sh"

# The results the writer writes (not refused) per wizard, of the 48 shapes
# CoveringShapes makes of the axes: every wizard writes in every shape, but
# the handler wizards refuse the 8 whose marker stands in a static method
# that holds no window. The driver's tallies follow from them: every
# handler runs once, every getter finds its button, every new class fires.
held="handler 40
menu 40
getter 48
class 48
class_handler 48
class_getter 48
shapes 48"

writer=$tools/wizard_shapes_csharp
if [ ! -x "$writer" ]; then
    fail "$writer is not built"
    finish "C# wizard shapes"
fi
mcs -target:library -out:"$work/standin.dll" "$src/tests/consumers/csharp_toolkit_standin.cs" >"$work/standin.log" 2>&1 ||
    { fail "the toolkit stand-in does not compile"; cat "$work/standin.log"; finish "C# wizard shapes"; }

# Each step below adds what it found at fault to $found ("" when nothing).

# Writes the shapes into $work/$1 with the writer's options $2...; sets
# $dir. Faults: the writer's own (a refusal naming no line or another line
# than its static method's, a refusal where none is due, shapes that miss
# an axis value) and results written other than held.
write_shapes() {
    dir=$work/$1
    shift
    found=""
    mkdir -p "$dir/files" "$dir/mcs"
    env -u DISPLAY "$writer" "$@" "$dir" >"$dir/writer.log" 2>&1 ||
        found="$found writer:$(grep -c FAIL "$dir/writer.log")-faults"
    # The shapes with a project were each held against the same program
    # given as files: none held would compare nothing.
    compared=$(sed -n 's/^project shapes compared: //p' "$dir/writer.log")
    [ "${compared:-0}" -gt 0 ] || found="$found project-compared-none"
    counts_off=""
    while read -r wizard number; do
        got=$(awk -v w="$wizard" '$1 == w { print $2 }' "$dir/written.txt" 2>/dev/null)
        [ "${got:-0}" -eq "$number" ] || counts_off="$counts_off $wizard:${got:-0}!=$number"
    done <<<"$held"
    [ -z "$counts_off" ] || found="$found counts:$counts_off"
}

# Compiles the shapes of $dir (with the generated class and the log) into
# one library. Faults: the shapes mcs refuses.
compile_shapes() {
    cp "$work/standin.dll" "$dir/mcs/"
    if ! (cd "$dir/mcs" && mcs -target:library -nowarn:0169,0414,0649,0219,0168 -r:standin.dll -out:shapes.dll \
        ./ShopPnx.cs ./ShapeLog.cs ./s[0-9]*.cs) >"$dir/mcs.log" 2>&1; then
        local broken
        # Only errors name a broken shape: a warning's "location of the
        # symbol" line names the shape a part file's member hides.
        broken=$(grep -oE '^\./s[0-9]+\.cs\([0-9,]+\): error' "$dir/mcs.log" | sed -E 's|^\./||; s|\(.*||' | sort -u | paste -sd' ')
        found="$found mcs:${broken:-"($(grep -m1 error "$dir/mcs.log"))"}"
        return 1
    fi
}

# The results $dir's writer wrote for wizard $1.
written() {
    awk -v w="$1" '$1 == w { n = $2 } END { print n + 0 }' "$dir/written.txt" 2>/dev/null || echo 0
}

# Compiles $dir's driver against the shapes of $1 (a directory whose
# compile_shapes passed) and runs it. Faults: the shapes it finds at fault,
# and tallies other than the results written.
run_driver() {
    local built=$1
    [ "$built" = "$dir" ] || cp "$built/mcs/standin.dll" "$built/mcs/shapes.dll" "$dir/mcs/"
    if ! (cd "$dir/mcs" && mcs -r:standin.dll -r:shapes.dll -out:driver.exe ./driver.cs) >"$dir/driver.log" 2>&1; then
        found="$found driver-mcs:($(grep -m1 error "$dir/driver.log"))"
        return
    fi
    if ! (cd "$dir/mcs" && mono driver.exe) >"$dir/run.log" 2>&1; then
        local broken
        broken=$(grep -oE '^FAIL: S[0-9]+' "$dir/run.log" | sort -u | sed 's/^FAIL: //' | paste -sd' ')
        found="$found driver:${broken:-"($(tail -1 "$dir/run.log"))"}"
    fi
    local want
    want="handler $(($(written handler) + $(written menu) + $(written class_handler)))"
    want="$want getter $(($(written getter) + $(written class_getter))) class $(written class)"
    local got
    got=$(sed -n 's/^tallies: //p' "$dir/run.log")
    [ "$got" = "$want" ] || found="$found tallies:(${got:-none}, not $want)"
    [ $(($(written handler) + $(written menu) + $(written class_handler))) -ne 0 ] &&
        [ $(($(written getter) + $(written class_getter))) -ne 0 ] ||
        found="$found nothing-compared:($want)"
}

# As written.
write_shapes spelled
spelled=$dir
compile_shapes && run_driver "$spelled"
if [ -n "$found" ]; then
    fail "the shapes as written:$found"
    grep -m 20 -E 'FAIL|error' "$spelled/writer.log" "$spelled/mcs.log" "$spelled/driver.log" "$spelled/run.log" \
        2>/dev/null
fi
grep refused "$spelled/writer.log"
grep -E '^(tallies|C# shapes):' "$spelled/run.log" 2>/dev/null
# The file-scoped shapes as written are newer C# than mcs reads (it
# compiled them as the block they mean): tree-sitter's grammar finds no
# syntax error, no member declared twice, no statement after a declaration.
mapfile -t newer < <(grep -l '^namespace [A-Za-z0-9_.]*;' "$spelled/files/"*.cs)
if [ "${#newer[@]}" -eq 0 ]; then
    fail "no shape has a file-scoped namespace"
else
    # shellcheck source=tests/consumers/csharp_parser_lib.sh
    (cd "$work" && . "$src/tests/consumers/csharp_parser_lib.sh" && ensure_csharp_parser &&
        node "$src/tests/consumers/csharp_syntax_check.js" "$parser_dir/node_modules" "${newer[@]}") \
        >"$work/newer.log" 2>&1 || {
        fail "the file-scoped shapes do not pass tree-sitter's check:"
        head -20 "$work/newer.log"
    }
fi

# With the skeleton's spelling: some shape must not compile.
write_shapes skeleton --skeleton-spelling
found=""
if compile_shapes; then
    fail "the skeleton's spelling went unnoticed: every shape compiled"
else
    echo "the skeleton's spelling breaks:$found"
fi

# With every wizard refusing: the counts must fall short.
write_shapes refusing --refuse-all
if [ -z "$counts_off" ]; then
    fail "wizards that refuse every shape went unnoticed"
else
    echo "refusing every shape falls short:$counts_off"
fi

# The self-test: each break must be caught.
write_shapes unread-project --break=project
if [ -z "$found" ] || ! grep -q 'where the same program as files gives' "$dir/writer.log"; then
    fail "project files left unread went unnoticed"
else
    echo "project files left unread are caught:$found"
fi
write_shapes axis --break=axis
if [ -z "$found" ] || ! grep -q 'FAIL: no shape takes' "$dir/writer.log"; then
    fail "shapes with an axis value dropped went unnoticed"
else
    echo "an axis value dropped is caught:$found"
fi
write_shapes noline --break=noline
if ! grep 'refused:' "$dir/writer.log" | grep -vqE 'line [0-9]+'; then
    fail "the break noline left every refusal its line: it tests nothing"
elif [ -z "$found" ]; then
    fail "refusals that name no line went unnoticed"
else
    echo "refusals without their line are caught:$found"
fi
write_shapes driverless --break=driver
if ! cmp -s <(cat "$spelled"/mcs/s[0-9]*.cs) <(cat "$dir"/mcs/s[0-9]*.cs); then
    fail "the break driver changed the shapes themselves"
fi
run_driver "$spelled"
if [ -z "$found" ]; then
    fail "a driver that fires no event and calls no getter went unnoticed"
else
    echo "a driver that runs nothing is caught:$found"
fi
write_shapes nothing --break=nothing
if ! cmp -s <(cat "$spelled"/mcs/s[0-9]*.cs) <(cat "$dir"/mcs/s[0-9]*.cs); then
    fail "the break nothing changed the shapes themselves"
fi
found=""
run_driver "$spelled"
if [ -z "$found" ]; then
    fail "a driver that compares nothing went unnoticed"
else
    echo "a driver that compares nothing is caught:$found"
fi
write_shapes failing --break=failing
changed=$(for file in "$spelled"/mcs/s[0-9]*.cs; do
    cmp -s "$file" "$dir/mcs/${file##*/}" || echo "${file##*/}"
done | paste -sd' ')
spoiled=${changed#s0.cs }
if [ "$changed" != "s0.cs $spoiled" ] || [ -z "$spoiled" ] || [ "$spoiled" != "${spoiled%% *}" ]; then
    fail "the break failing changed ${changed:-no shape}, not s0.cs and one other"
else
    found=""
    if compile_shapes || [ "$found" != " mcs:s0.cs" ]; then
        fail "a shape that doesn't compile went unnoticed:${found:- every shape compiled}"
    else
        echo "a shape that doesn't compile is caught:$found"
    fi
    cp "$spelled/mcs/s0.cs" "$dir/mcs/"
    found=""
    if ! compile_shapes; then
        fail "the break failing's shapes don't compile with the right S0:$found"
    else
        run_driver "$dir"
        if [ -z "$found" ]; then
            fail "a shape whose handler runs without logging went unnoticed ($spoiled)"
        else
            echo "a shape whose run fails is caught:$found"
        fi
    fi
fi

finish "C# wizard shapes"
