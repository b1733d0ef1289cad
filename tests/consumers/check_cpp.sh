#!/usr/bin/env bash
# Generated C++ compiles against the installed wxWidgets, and every dialog
# function builds its controls on a real window without a wx assert.
# Arguments: the panelsmith binary, the source tree, a work directory.
set -u
# shellcheck source=tests/consumers/consumer_lib.sh
. "$(dirname "${BASH_SOURCE[0]}")/consumer_lib.sh"

prepare_documents || finish "C++"
while read -r group; do
    name=$(basename "$group")
    : >"$group/driver_headers.inc"
    : >"$group/driver_calls.inc"
    sources=()
    for doc in "$group"/*.pnx; do
        generate "$doc" -c || continue
        generate "$doc" -x || continue
        base=${doc%.pnx}
        echo "#include \"$(basename "$base")_pnx.h\"" >>"$group/driver_headers.inc"
        sources+=("${base}_pnx.cpp")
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
    if ! (cd "$group" && compile_program driver cpp_driver.cpp "${sources[@]}" -I. 2>"$work/$name.compile"); then
        fail "$name: the generated code does not compile:"
        head -40 "$work/$name.compile"
        continue
    fi
    if ! (cd "$group" && on_display ./driver >"$work/$name.run" 2>&1); then
        fail "$name: the driver failed:"
        head -40 "$work/$name.run"
        continue
    fi
    echo "$name: $(cat "$work/$name.run")"
done < <(document_groups)
finish "C++"
