#!/usr/bin/env bash
# Generated XRC loads with wxXmlResource, and every dialog, menubar and
# toolbar in it builds on a real window without a wx assert and without a
# logged error or warning.
# Arguments: the panelsmith binary, the source tree, a work directory.
set -u
# shellcheck source=tests/consumers/consumer_lib.sh
. "$(dirname "${BASH_SOURCE[0]}")/consumer_lib.sh"

[ -x "$tools/xrc_loader" ] || {
    fail "$tools/xrc_loader is not built"
    finish "XRC"
}
# The loader itself: a style name the 3.2 loader doesn't know makes it log
# an error (a box in the user's program), which must fail the check.
cat >"$work/logs_error.xrc" <<'XRC'
<?xml version="1.0" encoding="ISO-8859-15"?>
<resource version="2.3.0.1">
  <object class="wxDialog" name="Logged">
    <object class="wxBoxSizer">
      <orient>wxVERTICAL</orient>
      <object class="sizeritem">
        <object class="wxListBox" name="List">
          <style>wxLB_OWNERDRAW</style>
        </object>
      </object>
    </object>
  </object>
</resource>
XRC
if (cd "$work" && on_display "$tools/xrc_loader" "$work/logs_error.xrc" >"$work/run.log" 2>&1); then
    fail "the loader passes a file that logs an error: $(cat "$work/run.log")"
fi
grep -q 'logged error: .*wxLB_OWNERDRAW' "$work/run.log" ||
    fail "the loader does not show the logged error: $(cat "$work/run.log")"

prepare_documents || finish "XRC"
while read -r group; do
    for doc in "$group"/*.pnx; do
        generate "$doc" -x || continue
        xrc=${doc%.pnx}_pnx.xrc
        label="$(basename "$group")/$(basename "$xrc")"
        if ! (cd "$group" && on_display "$tools/xrc_loader" "$xrc" >"$work/run.log" 2>&1); then
            fail "$label:"
            head -40 "$work/run.log"
            continue
        fi
        echo "$label: $(cat "$work/run.log")"
    done
done < <(document_groups)
finish "XRC"
