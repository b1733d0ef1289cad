#!/usr/bin/env bash
# Generated C++ compiles against the installed wxWidgets, and every dialog
# function builds its controls on a real window without a wx assert.
# Arguments: the panelsmith binary, the source tree, a work directory.
set -u
# shellcheck source=tests/consumers/consumer_lib.sh
. "$(dirname "${BASH_SOURCE[0]}")/consumer_lib.sh"
# shellcheck source=tests/consumers/cpp_build_lib.sh
. "$(dirname "${BASH_SOURCE[0]}")/cpp_build_lib.sh"

prepare_documents || finish "C++"

# Each group's driver begins with #include <wx/wx.h>, most of its compile
# time: that header is compiled once, as a precompiled header the compiler
# finds in a folder searched first (wx/wx.h.gch, beside a link to the real
# header for the later includes its guard skips). Only a source whose own
# first include is <wx/wx.h> takes it, exactly as if it read the text: the
# generated sources begin with "wx/wxprec.h" and read every header as
# text, so that a missing include still fails. Where the header can't be
# made or used, the compiler reads its text: slower, the same program.
wx_h_folder_for "$work/pch"
pch_dir=$wx_h_folder
prepare_wx_h_folder "$pch_dir" >"$work/pch.log" 2>&1 &
pch_job=$!

# Generates a group's code and writes its driver's inputs, and the list of
# its generated sources into sources.list.
prepare_group() {
    local group=$1 name doc base
    name=$(basename "$group")
    : >"$group/driver_headers.inc"
    : >"$group/driver_calls.inc"
    : >"$group/sources.list"
    for doc in "$group"/*.pnx; do
        generate "$doc" -c || continue
        generate "$doc" -x || continue
        base=${doc%.pnx}
        echo "#include \"$(basename "$base")_pnx.h\"" >>"$group/driver_headers.inc"
        echo "${base}_pnx.cpp" >>"$group/sources.list"
        while read -r class function; do
            case $class in
            wxPanel) echo "PANEL($function)" ;;
            wxDialog) echo "DIALOG($function)" ;;
            wxFrame) echo "FRAME($function)" ;;
            wxMenuBar) echo "MENUBAR($function)" ;;
            wxToolBar) echo "TOOLBAR($function)" ;;
            esac
        done < <(xrc_objects "${base}_pnx.xrc") >>"$group/driver_calls.inc"
        bitmap_functions "${base}_pnx.h" | sed 's/.*/BITMAPS(&)/' >>"$group/driver_calls.inc"
    done
    # Every header twice: the include guards must hold.
    cat "$group/driver_headers.inc" "$group/driver_headers.inc" >"$group/driver_headers2.inc"
    mv "$group/driver_headers2.inc" "$group/driver_headers.inc"
    cp "$src/tests/consumers/cpp_driver.cpp" "$group/"
    # A group's own checks (cpp_checks/GROUP.inc) go into its driver.
    if [ -f "$src/tests/consumers/cpp_checks/$name.inc" ]; then
        cp "$src/tests/consumers/cpp_checks/$name.inc" "$group/driver_checks.inc"
    fi
}

# Builds a group's driver; the compiler's status goes to NAME.status.
compile_group() {
    local group=$1 name sources
    name=$(basename "$group")
    mapfile -t sources <"$group/sources.list"
    (cd "$group" && compile_program driver -I"$pch_dir" cpp_driver.cpp "${sources[@]}" -I.) >"$work/$name.compile" 2>&1
    echo $? >"$work/$name.status"
}

groups=()
while read -r group; do
    prepare_group "$group"
    groups+=("$group")
done < <(document_groups)

wait "$pch_job" || echo "note: no precompiled <wx/wx.h>: $(head -3 "$work/pch.log")"

# The groups compile side by side, as many at once as there are processors.
for group in "${groups[@]}"; do
    while [ "$(jobs -rp | wc -l)" -ge "$(nproc)" ]; do
        wait -n
    done
    compile_group "$group" &
done
wait
drop_wx_header

for group in "${groups[@]}"; do
    name=$(basename "$group")
    if [ "$(cat "$work/$name.status")" != 0 ]; then
        fail "$name: the generated code does not compile:"
        head -40 "$work/$name.compile"
        continue
    fi
    # In the C locale: the generated code must not need the user's locale
    # to read its own text.
    if ! (cd "$group" && on_display env LC_ALL=C ./driver >"$work/$name.run" 2>&1); then
        fail "$name: the driver failed:"
        head -40 "$work/$name.run"
        continue
    fi
    echo "$name: $(cat "$work/$name.run")"
done
finish "C++"
