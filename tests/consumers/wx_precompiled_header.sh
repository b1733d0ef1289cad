#!/usr/bin/env bash
# Makes <wx/wx.h> precompiled once for the checks that compile sources
# beginning with it (cpp_build_lib.sh, shared_wx_h_folder): the folder
# given then holds wx/wx.h (a link to the toolkit's) and wx/wx.h.gch. It
# never fails: without the header the checks make their own.
# Arguments: the panelsmith binary, the source tree, the folder.
set -u
# shellcheck source=tests/consumers/consumer_lib.sh
. "$(dirname "${BASH_SOURCE[0]}")/consumer_lib.sh"
# shellcheck source=tests/consumers/cpp_build_lib.sh
. "$(dirname "${BASH_SOURCE[0]}")/cpp_build_lib.sh"

if prepare_wx_h_folder "$work" 2>"$work.log"; then
    echo "<wx/wx.h> precompiled in $work"
else
    echo "note: no precompiled <wx/wx.h>, each check makes its own: $(head -3 "$work.log")"
fi
exit 0
