#!/usr/bin/env bash
# Generated XRC loads with wxXmlResource, and every dialog, menubar and
# toolbar in it builds on a real window without a wx assert.
# Arguments: the panelsmith binary, the source tree, a work directory.
set -u
# shellcheck source=tests/consumers/consumer_lib.sh
. "$(dirname "${BASH_SOURCE[0]}")/consumer_lib.sh"

compile_program "$work/xrc_loader" "$src/tests/consumers/xrc_loader.cpp" || {
    fail "cannot build the XRC loader"
    finish "XRC"
}
prepare_documents || finish "XRC"
while read -r group; do
    for doc in "$group"/*.pnx; do
        generate "$doc" -x || continue
        xrc=${doc%.pnx}_pnx.xrc
        label="$(basename "$group")/$(basename "$xrc")"
        if ! (cd "$group" && on_display "$work/xrc_loader" "$xrc" >"$work/run.log" 2>&1); then
            fail "$label:"
            head -40 "$work/run.log"
            continue
        fi
        echo "$label: $(cat "$work/run.log")"
    done
done < <(document_groups)
finish "XRC"
