#!/usr/bin/env bash
# The names the program knows as the toolkit's own (src/model/ToolkitNames.inc)
# are the names the installed toolkit's headers define, as
# scripts/toolkit_names.sh finds them: a user's name that clashes with the
# toolkit is refused, and no other "wx" name is.
# Arguments: the panelsmith binary, the source tree, a work directory.
set -u
# shellcheck source=tests/consumers/consumer_lib.sh
. "$(dirname "${BASH_SOURCE[0]}")/consumer_lib.sh"

if ! bash "$src/scripts/toolkit_names.sh" "$work/names.inc" 2>"$work/stderr"; then
    fail "scripts/toolkit_names.sh: $(cat "$work/stderr")"
elif ! diff -u "$src/src/model/ToolkitNames.inc" "$work/names.inc" >"$work/diff"; then
    fail "src/model/ToolkitNames.inc differs from the headers (run scripts/toolkit_names.sh src/model/ToolkitNames.inc): $(head -20 "$work/diff")"
fi
finish "Toolkit names"
