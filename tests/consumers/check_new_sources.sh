#!/usr/bin/env bash
# A project source that doesn't exist yet opens as a skeleton; saved as it
# stands, each language's consumer accepts it, and it holds its new-class
# marker exactly once and no other marker.
# Arguments: the panelsmith binary, the source tree, a work directory.
set -u
# shellcheck source=tests/consumers/consumer_lib.sh
. "$(dirname "${BASH_SOURCE[0]}")/consumer_lib.sh"

# Built with the tests (tests/CMakeLists.txt).
if [ ! -x "$tools/new_source_files" ]; then
    fail "$tools/new_source_files is not built"
    finish "new sources"
fi
mkdir -p "$work/files"
on_display "$tools/new_source_files" "$work/files" demo || fail "the editors did not start and save the skeletons"

# The skeletons include and import the document's generated files (Perl
# loads its file while it is compiled): empty stand-ins are enough to check
# the skeletons themselves.
: >"$work/files/demo_pnx.h"
: >"$work/files/demo_pnx.pl"

# file, the marker it must hold once
while read -r file marker; do
    path=$work/files/$file
    if [ ! -f "$path" ]; then
        fail "$file was not written"
        continue
    fi
    count=$(grep -c -F "PNX: $marker" "$path")
    all=$(grep -c -F "PNX:" "$path")
    if [ "$count" -ne 1 ] || [ "$all" -ne 1 ]; then
        fail "$file holds \"PNX: $marker\" $count times and $all markers in all"
    fi
done <<'LIST'
frame.cpp class implementations
frame.h class declarations
Panel.cxx class implementations
panel_decl.hpp class declarations
tool.pl classes
Util.pm classes
tool.py classes
tool.cs classes
LIST

cd "$work/files" || exit 1
for file in frame.cpp Panel.cxx; do
    # shellcheck disable=SC2086
    g++ -std=c++17 -fsyntax-only $wx_cxxflags "$file" >"$work/cpp.log" 2>&1 || {
        fail "$file (and its header) do not compile:"
        head -20 "$work/cpp.log"
    }
done
# The header alone, as the class adder's code will include it.
# shellcheck disable=SC2086
g++ -std=c++17 -fsyntax-only -x c++ $wx_cxxflags frame.h >"$work/cpp.log" 2>&1 || {
    fail "frame.h does not compile on its own:"
    head -20 "$work/cpp.log"
}
/usr/bin/python3 -m py_compile tool.py || fail "tool.py does not compile"
for file in tool.pl Util.pm; do
    on_display perl -c "$file" >"$work/perl.log" 2>&1 || {
        fail "$file does not compile:"
        head -20 "$work/perl.log"
    }
done
mcs --parse tool.cs >"$work/mcs.log" 2>&1 || {
    fail "tool.cs does not parse:"
    head -20 "$work/mcs.log"
}
finish "new sources"
