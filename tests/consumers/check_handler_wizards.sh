#!/usr/bin/env bash
# What the event-handler, menu-handler and getter wizards add is accepted by
# the real consumers: the class the class wizard lays down, with a handler
# for every (control kind, event) pair of the event catalogue, every menu
# event type, stock identifiers and a getter per control kind merged in,
# compiles and links in C++ (every handler declared, entered in the event
# table and defined), and runs in Python and Perl, where each bound event is
# fired once and reaches its handler and each getter finds its control; the
# C# class, with a getter of the user's own beside the wizards' (written
# without modifiers, so the wizards refuse its name), parses.
# Then the same wizards on users' own files in every shape (tabs, two or four
# blanks; LF or CR LF; a comment of the user's behind each marker of the
# first class) and in published styles (Python continued deeper than its
# level, strings with lines at column 0; C++ labels apart from members; C#
# inside a namespace; strings, documentation and here-documents that hold
# lines of code, a C# class in two partial parts, a C++ struct or class
# behind an export macro with members above its markers, nested classes and
# alternative method heads under #if, where the wizards must refuse a method
# the class has; raw and verbatim strings, block comments and #if 0 groups
# that spell the markers, where the wizards must find the real ones), one
# consumer run per language over all
# shapes: each
# class is made twice, each getter must find its own window's control, and
# a button and a menu event reach their handlers (C++: built and run; Python
# and Perl: run, with no warning; C#: parsed by mcs, and C# newer than mcs
# reads (a local function beside the binding, top-level statements above
# the classes) by tree-sitter's grammar: no syntax error, no member
# declared twice, no statement after a declaration). The Perl classes also run in
# programs shaped as the earlier skeleton wrote them, which load the
# generated code at run time: perl must print nothing. Perl written in
# ways a plain reading may not read as perl does (Perl 4's package
# separator, here-documents behind a backslash, a comment inside a
# substitution, a match after a block, $] in a constant) is read, and the
# merged file runs under perl -w, quietly.
# Then users' Python classes holding a coroutine method (whose name the
# wizards refuse) and a class and a function nested in the class (whose
# methods' names the wizards add to the class all the same), run the same
# way; the files check their own methods when they run.
# Then users' C++ classes inside namespaces, their methods defined qualified
# at the top level, inside the namespace, or inside the outer one of a
# nested namespace: every wizard's lines, and the class the class wizard
# adds from a marker inside the namespace, build and run.
# Arguments: the panelsmith binary, the source tree, a work directory.
# The three C++ programs are built in the background, from the start, while
# the Python, Perl and C# checks run, their sources side by side after one
# precompiled <wx/wx.h> (cpp_build_lib.sh): their compiles were nine tenths
# of the check's time, one after the other, and on a busy machine took long
# enough to stop it. Only a program that hangs is stopped (after minutes);
# nothing else waits for a time.
set -u
# shellcheck source=tests/consumers/consumer_lib.sh
. "$(dirname "${BASH_SOURCE[0]}")/consumer_lib.sh"
# shellcheck source=tests/consumers/cpp_build_lib.sh
. "$(dirname "${BASH_SOURCE[0]}")/cpp_build_lib.sh"

# Built with the tests (tests/CMakeLists.txt).
if [ ! -x "$tools/handler_wizard_files" ]; then
    fail "$tools/handler_wizard_files is not built"
    finish "handler wizards"
fi
mkdir -p "$work/cpp" "$work/py" "$work/pl" "$work/cs" "$work/cpp_ns"
for dir in cpp py pl cs; do mkdir -p "$work/shapes/$dir"; done
env -u DISPLAY "$tools/handler_wizard_files" "$work" || fail "the merges were refused"

shapes=$work/shapes
read -r -a tags <"$shapes/tags"
# The users' files in published styles, per language.
read -r -a cpp_tags <"$shapes/tags_cpp"
read -r -a py_tags <"$shapes/tags_py"
read -r -a cs_tags <"$shapes/tags_cs"
read -r -a pl_tags <"$shapes/tags_pl"
read -r -a ns_tags <"$work/cpp_ns/tags"

# The C++ programs: the merged class (cpp/), the classes of the file shapes
# (shapes/cpp/), the classes in namespaces (cpp_ns/). Each program's
# compiler messages and link go to its log; its status to its .status file.
cpp_sources=("$work/cpp/mydialog.cpp" "$work/cpp/main.cpp")
shape_sources=()
for tag in "${tags[@]}" "${cpp_tags[@]}"; do shape_sources+=("$shapes/cpp/$tag.cpp"); done
shape_sources+=("$shapes/cpp/main.cpp")
ns_sources=()
for tag in "${ns_tags[@]}"; do ns_sources+=("$work/cpp_ns/$tag.cpp"); done
ns_sources+=("$work/cpp_ns/main.cpp")
build_cpp_programs() {
    prepare_wx_header "$work/wx_header" >"$work/wx_header.log" 2>&1 ||
        echo "note: no precompiled <wx/wx.h>: $(head -3 "$work/wx_header.log")"
    compile_objects "$(compile_jobs)" "${cpp_sources[@]}" "${shape_sources[@]}" "${ns_sources[@]}"
    drop_wx_header
    link_program cpp "$work/cpp" "${cpp_sources[@]}" &
    link_program shapes_cpp "$shapes/cpp" "${shape_sources[@]}" &
    link_program cpp_ns "$work/cpp_ns" "${ns_sources[@]}" &
    wait
}
link_program() {
    local name=$1 dir=$2
    shift 2
    link_objects "$dir/check" "$@" >"$work/$name.log" 2>&1
    echo $? >"$work/$name.status"
}
build_cpp_programs &
cpp_build=$!

# Whether the program `name` built (once the build is done); else the
# failure `message` and the compiler's errors.
cpp_program_built() {
    local name=$1 message=$2
    wait "$cpp_build" 2>/dev/null
    [ "$(cat "$work/$name.status" 2>/dev/null)" = 0 ] && return 0
    fail "$message"
    grep -m 20 -E "error|undefined" "$work/$name.log"
    return 1
}

cd "$work/py" || exit 1
on_display /usr/bin/python3 run.py || fail "the merged Python class does not run"

cd "$work/pl" || exit 1
on_display perl -I. run.pl || fail "the merged Perl class does not run"

cd "$work/cs" || exit 1
mcs --parse mydialog.cs >"$work/cs.log" 2>&1 || {
    fail "the merged C# class does not parse:"
    head -20 "$work/cs.log"
}

cd "$shapes/py" || exit 1
on_display /usr/bin/python3 run.py "${tags[@]}" "${py_tags[@]}" || fail "the Python classes of the file shapes do not run"
# Users' Python classes with a coroutine method and nested classes: each
# file's own last lines check that the user's methods are still the user's.
read -r -a py_user_tags <"$shapes/tags_py_user"
on_display /usr/bin/python3 run.py "${py_user_tags[@]}" ||
    fail "the users' Python classes with coroutines and nested classes do not run"
# Users' Python files read as Python reads them: markers at columns
# Python ignores, the generated module imported by name or under another
# name, markers quoted in strings, members bound below the class.
read -r -a py_read_tags <"$shapes/tags_py_read"
on_display /usr/bin/python3 run.py "${py_read_tags[@]}" ||
    fail "the users' Python files with markers at other columns, other imports or markers in strings do not run"
cd "$shapes/pl" || exit 1
on_display perl -I. run.pl "${tags[@]}" "${pl_tags[@]}" || fail "the Perl classes of the file shapes do not run"
# Perl the reader must read as perl does (Perl 4's package separator,
# here-documents behind a backslash, a comment inside a substitution, a
# match after a block, $] in a constant): the merged files run under
# perl -w, and perl prints nothing.
read -r -a pl_reading_tags <"$shapes/tags_pl_reading"
on_display perl -w -I. run.pl "${pl_reading_tags[@]}" >"$work/pl_reading.log" 2>&1 ||
    fail "the Perl classes of the files read as perl reads them do not run under perl -w"
if ! grep -q -x "perl shapes: $((2 * ${#pl_reading_tags[@]})) classes, 0 failures" "$work/pl_reading.log" ||
    [ "$(wc -l <"$work/pl_reading.log")" -ne 1 ]; then
    fail "the Perl files read as perl reads them print:"
    head -10 "$work/pl_reading.log"
fi
# Programs written from the earlier skeleton load the generated code with
# do at run time, after perl has compiled them, so that "use warnings" sees
# only the wizards' code name an identifier: it must stay quiet all the same.
for tag in "${tags[@]}"; do
    {
        printf 'use strict;\nuse warnings;\nuse Wx;\n'
        printf '%s\n' "do './check_pnx.pl' or die \"check_pnx.pl: \$@ \$!\";"
        cat "$tag.pl"
    } >"earlier_$tag.pl"
    on_display perl -I. "earlier_$tag.pl" >"$work/earlier_$tag.log" 2>&1 ||
        fail "a program in the earlier skeleton's shape with the class of $tag does not run"
    if [ -s "$work/earlier_$tag.log" ]; then
        fail "a program in the earlier skeleton's shape with the class of $tag prints:"
        head -5 "$work/earlier_$tag.log"
    fi
done
cd "$shapes/cs" || exit 1
files=()
for tag in "${tags[@]}" "${cs_tags[@]}"; do files+=("$tag.cs"); done
mcs --parse "${files[@]}" >"$work/shapes_cs.log" 2>&1 || {
    fail "the C# classes of the file shapes do not parse:"
    head -20 "$work/shapes_cs.log"
}
# C# newer than mcs reads (local functions, top-level statements): tree-sitter's
# grammar finds no syntax error, no member declared twice and no top-level
# statement after a declaration.
read -r -a cs_newer_tags <"$shapes/tags_cs_newer"
files=()
for tag in "${cs_newer_tags[@]}"; do files+=("$shapes/cs/$tag.cs"); done
# shellcheck source=tests/consumers/csharp_parser_lib.sh
(cd "$work" && . "$src/tests/consumers/csharp_parser_lib.sh" && ensure_csharp_parser &&
    node "$src/tests/consumers/csharp_syntax_check.js" "$parser_dir/node_modules" "${files[@]}") \
    >"$work/cs_newer.log" 2>&1 || {
    fail "the newer C# classes do not pass tree-sitter's check:"
    head -20 "$work/cs_newer.log"
}
# The merged C++ class and the C++ classes of the file shapes run.
cd "$work/cpp" || exit 1
if cpp_program_built cpp "the merged C++ class does not compile and link:"; then
    on_display ./check || fail "the C++ class does not run"
fi
cd "$shapes/cpp" || exit 1
if cpp_program_built shapes_cpp "the C++ classes of the file shapes do not compile and link:"; then
    on_display ./check || fail "the C++ classes of the file shapes do not run"
fi
# Users' C++ classes inside namespaces, defined qualified at the top level,
# inside the namespace or inside the outer one of a nested namespace: every
# merge builds, and each class's getters, button and menu handlers work.
cd "$work/cpp_ns" || exit 1
if cpp_program_built cpp_ns "the C++ classes in namespaces do not compile and link:"; then
    on_display ./check || fail "the C++ classes in namespaces do not run"
fi
finish "handler wizards"
