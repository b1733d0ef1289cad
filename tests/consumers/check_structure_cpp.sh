#!/usr/bin/env bash
# What the wizards read in C++ files (the classes, where each begins and
# ends, their members, the names at namespace level, the member functions
# defined outside their class), held against clang's AST on real files: the
# toolkit's samples and a deterministic third of its headers. No declaration
# clang sees may be missed in a file the reader has no doubt about; the
# refusals and the names only the reader sees are counted. 27 to 55 s on
# 8 cores at a load of 18 to 20.
# Arguments: the panelsmith binary, the source tree, a work directory.
set -u
# shellcheck source=tests/consumers/consumer_lib.sh
. "$(dirname "${BASH_SOURCE[0]}")/consumer_lib.sh"

python=/usr/bin/python3
samples=/usr/share/doc/wx3.2-examples/examples/samples
headers=/usr/include/wx-3.2/wx
if [ ! -x "$tools/structure_dump" ]; then
    fail "$tools/structure_dump is not built"
    finish "C++ structure"
fi
if ! "$python" -c "import clang.cindex" 2>/dev/null || [ ! -d "$samples" ] || [ ! -d "$headers" ]; then
    fail "needs python3-clang-14, wx3.2-examples and libwxgtk3.2-dev"
    finish "C++ structure"
fi

mapfile -t corpus < <(
    find "$samples" -type f \( -name '*.cpp' -o -name '*.h' \) | LC_ALL=C sort
    find "$headers" -type f -name '*.h' | LC_ALL=C sort | awk 'NR % 3 == 1'
)
if ! "$python" "$src/tests/consumers/check_structure_cpp.py" "$tools/structure_dump" "$work" "${corpus[@]}"; then
    fail "the reader misses declarations clang sees"
fi
finish "C++ structure"
