# shellcheck shell=bash
# Builds several C++ programs against the installed wx at once (sourced
# after consumer_lib.sh, whose wx_cxxflags, wx_libs and extra_flags it
# uses). The toolkit's headers are most of each source's compile time, so
# <wx/wx.h> is compiled once, as a precompiled header that every source is
# compiled with, and the sources are compiled side by side, a few at a time:
# the work a check asks of the machine is small, and on a busy machine its
# build takes a share of several processes instead of one's. Where the
# precompiled header can't be made or used, the compiler reads the header's
# text: slower, the same program.

# The test command makes <wx/wx.h> precompiled once for every check that
# uses it (the ctest entry wx_precompiled_header, whose folder it names in
# PANELSMITH_WX_PCH): made by each check, it took some 14 processor-seconds
# apiece. Prints that folder where it holds the header; false where not (a
# check run by hand makes its own).
shared_wx_h_folder() {
    local dir=${PANELSMITH_WX_PCH:-}
    [ -n "$dir" ] && [ -f "$dir/wx/wx.h.gch" ] && [ -e "$dir/wx/wx.h" ] && echo "$dir"
}

# The precompiled header for `-include`, the test command's
# (shared_wx_h_folder) or made in the directory given (prepare_wx_h_folder),
# as `wx_header`; false when it can't be made.
prepare_wx_header() {
    wx_h_folder_for "$1"
    wx_header=$wx_h_folder/wx/wx.h
    prepare_wx_h_folder "$wx_h_folder"
}

# How many sources compile at once: the machine's cores, at most four
# (each compiler takes a few hundred megabytes).
compile_jobs() {
    local cores
    cores=$(nproc 2>/dev/null || echo 1)
    [ "$cores" -gt 4 ] && cores=4
    echo "$cores"
}

# Compiles each source (a path) into an object beside it, `jobs` at a time,
# each source's messages in SOURCE.log; false when any source fails.
# Call prepare_wx_header first.
compile_objects() {
    local jobs=$1 source running=0 status=0
    shift
    for source in "$@"; do
        if [ "$running" -ge "$jobs" ]; then
            wait -n || status=1
            running=$((running - 1))
        fi
        # shellcheck disable=SC2086
        g++ -std=c++17 -include "$wx_header" -c "$source" -o "${source%.cpp}.o" $wx_cxxflags $extra_flags \
            >"$source.log" 2>&1 &
        running=$((running + 1))
    done
    while [ "$running" -gt 0 ]; do
        wait -n || status=1
        running=$((running - 1))
    done
    return "$status"
}

# Links the objects of the sources (paths, compiled by compile_objects) into
# `output`; the compiler's messages of each source first.
link_objects() {
    local output=$1 source
    shift
    local objects=()
    for source in "$@"; do
        cat "$source.log"
        objects+=("${source%.cpp}.o")
    done
    # shellcheck disable=SC2086
    g++ -o "$output" "${objects[@]}" $extra_flags $wx_libs
}

# Removes the precompiled header a check made for itself (a hundred and
# fifty megabytes, of no use once its sources are compiled); the shared
# one stays for the other checks.
drop_wx_header() {
    case ${wx_h_folder:-} in "$work"/*) rm -f "$wx_h_folder/wx/wx.h.gch" ;; esac
}

# For sources whose own first include is <wx/wx.h>: a folder that,
# searched before the toolkit's (-I first), gives them that header
# precompiled (wx/wx.h.gch, beside a link to the real header for the
# later includes its guard skips), exactly as if they read its text; other
# sources read every header as text, so a missing include still fails.
# wx_h_folder_for DIR sets `wx_h_folder`: the shared folder where it stands,
# else DIR, which prepare_wx_h_folder DIR then fills (it may run in the
# background: it sets nothing). Its compiler's messages on standard error;
# false when the header can't be made (then DIR holds no .gch and sources
# read the text).
wx_h_folder_for() {
    wx_h_folder=$(shared_wx_h_folder) || wx_h_folder=$1
}
prepare_wx_h_folder() {
    local dir=$1 flag wx_h=""
    [ "$dir" = "$(shared_wx_h_folder)" ] && return 0
    for flag in $wx_cxxflags; do
        case $flag in -I*) [ -z "$wx_h" ] && [ -f "${flag#-I}/wx/wx.h" ] && wx_h=${flag#-I}/wx/wx.h ;; esac
    done
    mkdir -p "$dir/wx"
    [ -n "$wx_h" ] || { echo "no wx/wx.h among the toolkit's folders" >&2; return 1; }
    ln -sf "$wx_h" "$dir/wx/wx.h"
    # shellcheck disable=SC2086
    g++ -std=c++17 -x c++-header "$wx_h" -o "$dir/wx/wx.h.gch" $wx_cxxflags $extra_flags ||
        { rm -f "$dir/wx/wx.h.gch"; return 1; }
}

# For sources that read no toolkit header first but those of a header of
# their own (generated sources: "wx/wxprec.h", then their header and its
# toolkit includes): writes FOLDER/leads, a line per source (a path given),
# its path, a tab and a header that holds, precompiled beside it, exactly
# the toolkit's headers the source reads first, where three sources or more
# share them (toolkit_lead.py); nothing after the tab for the others.
# Forced first (lead_of), it gives the compiler the declarations the
# source's text gives, in the same order, a third the time; a missing
# include still fails. FLAGS (one word): the sources' own flags, -I and -D.
# Options first: --pass LINE, a line of the caller's own to pass over;
# --wx-header HEADER, <wx/wx.h> precompiled, for the sources that read it
# alone first.
prepare_leads() {
    local options=()
    while [ "$1" = --pass ] || [ "$1" = --wx-header ]; do
        options+=("$1" "$2")
        shift 2
    done
    local folder=$1 flags=$2
    shift 2
    mkdir -p "$folder"
    python3 "$(dirname "${BASH_SOURCE[0]}")/toolkit_lead.py" "${options[@]}" "$folder" "$(compile_jobs)" \
        "-std=c++17 $flags $wx_cxxflags $extra_flags" "$@" >"$folder/leads" 2>"$folder/leads.log" || : >"$folder/leads"
}

# The header prepare_leads wrote into FOLDER for SOURCE; nothing where none.
lead_of() {
    local folder=$1 source=$2 path header
    [ -f "$folder/leads" ] || return 0
    while IFS=$'\t' read -r path header; do
        if [ "$path" = "$source" ]; then
            echo "$header"
            return 0
        fi
    done <"$folder/leads"
}
