#!/usr/bin/env bash
# The control event catalogue holds what the toolkit really has: for every
# row a C++ class declares one handler per entry, taking the entry's event
# class, wires it with the entry's macro in an event table and asserts
# whether the event is a command event; it must compile against the
# installed wxWidgets with only the toolkit's main header and the row's own.
# wxPython must have every macro as an event binder taking as many
# identifiers as the entry says, and wxPerl every macro the entry says it
# has (and not the ones it says it lacks).
# Arguments: the panelsmith binary, the source tree, a work directory.
set -u
# shellcheck source=tests/consumers/consumer_lib.sh
. "$(dirname "${BASH_SOURCE[0]}")/consumer_lib.sh"
# shellcheck source=tests/consumers/cpp_build_lib.sh
. "$(dirname "${BASH_SOURCE[0]}")/cpp_build_lib.sh"

mkdir -p "$work/files"
# The catalogue takes the rows the item kinds declare: the writer is built
# with the program's library.
if [ ! -x "$tools/event_catalogue_files" ]; then
    fail "$tools/event_catalogue_files is not built"
    finish "event catalogue"
fi
env -u DISPLAY "$tools/event_catalogue_files" "$work/files" || fail "cannot write the catalogue files"

# Every row's file begins with <wx/wx.h>, most of its compile time: the
# header is precompiled once, found first as the text would be.
wx_h_folder_for "$work/pch"
prepare_wx_h_folder "$wx_h_folder" 2>"$work/pch.log" ||
    echo "note: no precompiled <wx/wx.h>: $(head -3 "$work/pch.log")"
for file in "$work/files"/row_*.cpp; do
    # shellcheck disable=SC2086
    if ! g++ -std=c++17 -fsyntax-only -I"$wx_h_folder" $wx_cxxflags "$file" 2>"$file.log"; then
        fail "$(basename "$file"): the entries do not compile:"
        grep -m 20 "error" "$file.log"
    fi
done

if ! /usr/bin/python3 "$work/files/events.py"; then
    fail "wxPython lacks entries of the catalogue"
fi
if ! on_display perl "$work/files/events.pl"; then
    fail "wxPerl disagrees with the catalogue"
fi
drop_wx_header
finish "event catalogue"
