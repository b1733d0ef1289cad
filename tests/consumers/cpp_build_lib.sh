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

# The precompiled header, in the directory given; false when it can't be made.
prepare_wx_header() {
    local dir=$1
    mkdir -p "$dir"
    wx_header=$dir/wx_first.h
    printf '#include <wx/wx.h>\n' >"$wx_header"
    # shellcheck disable=SC2086
    g++ -std=c++17 -x c++-header "$wx_header" -o "$wx_header.gch" $wx_cxxflags $extra_flags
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

# For sources whose own first include is <wx/wx.h>: a folder DIR that,
# searched before the toolkit's (-IDIR first), gives them that header
# precompiled (DIR/wx/wx.h.gch, beside a link to the real header for the
# later includes its guard skips), exactly as if they read its text; other
# sources read every header as text, so a missing include still fails.
# The compiler's messages on standard error; false when the header can't
# be made (then DIR holds no .gch and sources read the text).
prepare_wx_h_folder() {
    local dir=$1 flag wx_h=""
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
