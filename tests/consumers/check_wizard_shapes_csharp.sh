#!/usr/bin/env bash
# The C# wizards on users' files in a generated space of shapes
# (wizard_shapes_csharp.cpp: "using wx;" at the top, in the namespace's
# block or not at all; "using System.Drawing;" there or not; a block, nested blocks, a dotted namespace beside a block of its
# first part, a file-scoped one; the user's own types named like the
# toolkit's, like "wx" or like the generated code's class; the handler
# marker in the constructor, a static factory or another method; one part
# or two partial parts; a static method without the window, where the
# handler wizards must refuse): every shape with every wizard's lines compiles
# with mcs against the toolkit's stand-in in one compile, and mono runs the
# driver: each dialog is built, the button and the menu event reach their
# handlers once, the getters find the button, the new class is constructed
# and its own handler and getter work. A wizard may refuse instead, naming
# the line that decides. mcs reads C# 7: it compiles a file-scoped
# namespace as the block it means, and tree-sitter's grammar reads the
# file as written.
# The check fails both ways: the writer run with the skeleton's spelling
# (bare names, "this") must break some shapes, and with every wizard
# refusing, the results written per wizard must fall below the numbers
# held here.
# Arguments: the panelsmith binary, the source tree, a work directory.
set -u
# shellcheck source=tests/consumers/consumer_lib.sh
. "$(dirname "${BASH_SOURCE[0]}")/consumer_lib.sh"

# The results the writer writes (not refused) per wizard, of the 28 shapes
# PairwiseShapes makes of the axes: every wizard writes in every shape, but
# the handler wizards refuse the 7 whose marker stands in a static method
# that holds no window.
held="handler 21
menu 21
getter 28
class 28
class_handler 28
class_getter 28"

writer=$tools/wizard_shapes_csharp
if [ ! -x "$writer" ]; then
    fail "$writer is not built"
    finish "C# wizard shapes"
fi
mcs -target:library -out:"$work/standin.dll" "$src/tests/consumers/csharp_toolkit_standin.cs" >"$work/standin.log" 2>&1 ||
    { fail "the toolkit stand-in does not compile"; cat "$work/standin.log"; finish "C# wizard shapes"; }

# Writes the shapes into $1 with the writer's options $2...; compiles and
# runs them. Sets $broken to the shapes mcs or the driver found at fault
# (empty when all passed) and $counts_short to the wizards that wrote
# fewer results than held.
run_shapes() {
    local dir=$work/$1
    shift
    mkdir -p "$dir/files" "$dir/mcs"
    env -u DISPLAY "$writer" "$@" "$dir" >"$dir/writer.log" 2>&1
    writer_status=$?
    broken=""
    counts_short=""
    while read -r wizard number; do
        got=$(awk -v w="$wizard" '$1 == w { print $2 }' "$dir/written.txt" 2>/dev/null)
        [ "${got:-0}" -ge "$number" ] || counts_short="$counts_short $wizard:${got:-0}<$number"
    done <<<"$held"
    cp "$work/standin.dll" "$dir/mcs/"
    if ! (cd "$dir/mcs" && mcs -nowarn:0169,0414,0649,0219,0168 -r:standin.dll -out:shapes.exe ./*.cs) \
        >"$dir/mcs.log" 2>&1; then
        broken=$(grep -oE '^\./s[0-9]+\.cs' "$dir/mcs.log" | sort -u | sed 's|^\./||' | paste -sd' ')
        broken=${broken:-"(mcs: $(grep -m1 error "$dir/mcs.log"))"}
        return
    fi
    if ! (cd "$dir/mcs" && mono shapes.exe) >"$dir/run.log" 2>&1; then
        broken=$(grep -oE '^FAIL: S[0-9]+' "$dir/run.log" | sort -u | sed 's/^FAIL: //' | paste -sd' ')
        broken=${broken:-"(mono: $(tail -1 "$dir/run.log"))"}
    fi
}

# As written.
run_shapes spelled
[ "$writer_status" -eq 0 ] || { fail "the writer found faults:"; grep FAIL "$work/spelled/writer.log" | head -20; }
if [ -n "$broken" ]; then
    fail "shapes that don't build or run: $broken"
    grep -m 20 -E 'error|FAIL' "$work/spelled/mcs.log" "$work/spelled/run.log" 2>/dev/null
fi
[ -z "$counts_short" ] || fail "fewer results written than held:$counts_short"
grep refused "$work/spelled/writer.log"
tail -1 "$work/spelled/run.log" 2>/dev/null
# The file-scoped shapes as written are newer C# than mcs reads (it
# compiled them as the block they mean): tree-sitter's grammar finds no
# syntax error, no member declared twice, no statement after a declaration.
mapfile -t newer < <(grep -l '^namespace [A-Za-z0-9_.]*;' "$work/spelled/files/"*.cs)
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

# With the skeleton's spelling: some shape must break.
run_shapes skeleton --skeleton-spelling
if [ -z "$broken" ]; then
    fail "the skeleton's spelling went unnoticed: every shape built and ran"
else
    echo "the skeleton's spelling breaks: $broken"
fi

# With every wizard refusing: the counts must fall short.
run_shapes refusing --refuse-all
if [ -z "$counts_short" ]; then
    fail "wizards that refuse every shape went unnoticed"
else
    echo "refusing every shape falls short:$counts_short"
fi

finish "C# wizard shapes"
