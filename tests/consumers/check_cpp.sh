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

# Builds a group's driver; the compiler's status goes to NAME.status. Each
# generated source is compiled after the toolkit's headers it reads first,
# precompiled (prepare_leads), the driver after <wx/wx.h> precompiled.
compile_group() {
    local group=$1 name sources source lead objects=()
    name=$(basename "$group")
    mapfile -t sources <"$group/sources.list"
    # shellcheck disable=SC2086
    (cd "$group" &&
     g++ -std=c++17 -I"$pch_dir" -I. -c cpp_driver.cpp -o cpp_driver.o $wx_cxxflags $extra_flags &&
     for source in "${sources[@]}"; do
         lead=$(lead_of "$work/leads" "$source")
         g++ -std=c++17 ${lead:+-include "$lead"} -I. -c "$source" -o "${source%.cpp}.o" $wx_cxxflags $extra_flags ||
             exit 1
         objects+=("${source%.cpp}.o")
     done &&
     g++ -o driver cpp_driver.o "${objects[@]}" $extra_flags $wx_libs) >"$work/$name.compile" 2>&1
    echo $? >"$work/$name.status"
}

groups=()
while read -r group; do
    prepare_group "$group"
    groups+=("$group")
done < <(document_groups)

# What the precompiled headers below hold rests on the reading of the
# sources' first lines: it is tried on its own table of cases first.
python3 "$src/tests/consumers/toolkit_lead.py" --self-test "$wx_cxxflags" >"$work/lead_cases.log" 2>&1 ||
    fail "the reading of the toolkit's headers a source reads first fails its cases: $(head -5 "$work/lead_cases.log")"
all_sources=()
for group in "${groups[@]}"; do
    mapfile -t -O "${#all_sources[@]}" all_sources <"$group/sources.list"
done
prepare_leads "$work/leads" "-I." "${all_sources[@]}"
wait "$pch_job" || echo "note: no precompiled <wx/wx.h>: $(head -3 "$work/pch.log")"
echo "$(grep -c $'\t.' "$work/leads/leads") of ${#all_sources[@]} generated sources are compiled after the toolkit's headers they read first, precompiled"

# The groups compile side by side, as many at once as there are processors.
for group in "${groups[@]}"; do
    while [ "$(jobs -rp | wc -l)" -ge "$(nproc)" ]; do
        wait -n
    done
    compile_group "$group" &
done
wait
drop_wx_header
rm -f "$work/leads"/*.gch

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
