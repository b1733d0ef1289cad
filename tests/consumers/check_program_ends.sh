#!/usr/bin/env bash
# Nothing the window program starts outlives it, and it ends when it should:
# the programs it asks in the background as a C++ source opens (g++ and
# wx-config, here fakes first on PATH that hang, one of them deaf to
# SIGTERM) are killed when its display is lost (the X server killed under
# it, as when an xvfb-run job or a session ends), and when it runs as a
# PID namespace's init (a container's entry point) and gets SIGTERM, which
# also ends it at once. At exit, settings that can't be written are said
# once on standard error, and no box waits for a click.
# Arguments: the panelsmith binary, the source tree, a work directory.
set -u
# shellcheck source=tests/consumers/consumer_lib.sh
. "$(dirname "${BASH_SOURCE[0]}")/consumer_lib.sh"

gui=$builddir/panelsmith-gui
# Only a hang reaches these limits, in seconds; the program's end or the
# asks' is what each wait is for.
start_limit=120
end_limit=30

fakes=$work/fakes
mkdir -p "$fakes" "$work/home" "$work/sources"
# The fakes sleep until killed, or until this script ends (it holds the
# FIFO open), so a failed check leaves nothing behind.
mkfifo "$work/hold"
exec 9<>"$work/hold"
for name in g++ wx-config; do
    cat >"$fakes/$name" <<FAKE
#!/bin/sh
trap '' TERM
echo $name >> "$work/asked"
( read x < "$work/hold" ) &
read x < "$work/hold"
FAKE
    chmod +x "$fakes/$name"
done
cp "$src/examples/demo.pnx" "$work/sources/"
if ! g++ -std=c++17 -o "$work/window_control" "$src/tests/consumers/window_control.cpp" -lXtst -lX11 \
    2>"$work/compile.err"; then
    fail "cannot build the window driver: $(cat "$work/compile.err")"
    finish "program ends"
fi

# Whether a fake (or what it started) still runs.
fakes_run() {
    local f state
    for f in $(grep -l -s -F "$fakes/" /proc/[0-9]*/cmdline); do
        state=$(sed 's/.*) //' "${f%/cmdline}/stat" 2>/dev/null | cut -c1)
        [ -n "$state" ] && [ "$state" != Z ] && return 0
    done
    return 1
}

# Opens the C++ source of demo.pnx in the program's C++ editor, as a user
# does from the tree (the entry below "C++ sources"), which asks g++ and
# wx-config; waits until they were asked, $start_limit s at most. The
# windows are found by the process number they give (as the program's
# namespace numbers it).
open_cpp_editor() {
    local pid=$1 deadline=$((SECONDS + start_limit)) pressed
    while [ ! -s "$work/asked" ] && [ "$SECONDS" -lt "$deadline" ]; do
        if DISPLAY=$display "$work/window_control" keys "$pid" Down Down Down Down Down Right Down Return; then
            pressed=$((SECONDS + 10))
            while [ ! -s "$work/asked" ] && [ "$SECONDS" -lt "$pressed" ]; do sleep 0.05; done
        else
            sleep 0.1
        fi
    done
    [ -s "$work/asked" ]
}

# Waits until the file exists, $start_limit s at most.
wait_for_file() {
    local deadline=$((SECONDS + start_limit))
    while [ ! -s "$1" ] && [ "$SECONDS" -lt "$deadline" ]; do sleep 0.05; done
    [ -s "$1" ]
}

# Waits until the process has ended, $end_limit s at most.
wait_for_end() {
    local deadline=$((SECONDS + end_limit))
    while kill -0 "$1" 2>/dev/null && [ "$SECONDS" -lt "$deadline" ]; do sleep 0.05; done
    ! kill -0 "$1" 2>/dev/null
}

# Waits until no fake runs, $end_limit s at most.
wait_for_fakes() {
    local deadline=$((SECONDS + end_limit))
    while fakes_run && [ "$SECONDS" -lt "$deadline" ]; do sleep 0.05; done
    ! fakes_run
}

# Starts an X server of this check's own; its display number in $display.
start_display() {
    rm -f "$work/display"
    Xvfb -displayfd 8 -screen 0 1280x1024x24 -nolisten tcp 8>"$work/display" 2>"$work/xvfb.log" &
    xvfb=$!
    wait_for_file "$work/display" || { fail "Xvfb did not start: $(cat "$work/xvfb.log")"; return 1; }
    display=:$(head -1 "$work/display")
}

# ---- The display lost under the program ------------------------------------------
if start_display; then
    rm -f "$work/asked"
    env DISPLAY="$display" HOME="$work/home" PATH="$fakes:$PATH" "$gui" "$work/sources/demo.pnx" \
        >"$work/lost.out" 2>&1 &
    program=$!
    if open_cpp_editor "$program"; then
        kill -KILL "$xvfb"
        wait "$xvfb" 2>/dev/null
        wait_for_end "$program" || fail "lost display: the program runs on"
        wait_for_fakes || fail "lost display: a program it asked runs on"
    else
        fail "lost display: no C++ editor asked anything: $(cat "$work/lost.out")"
        kill -KILL "$xvfb"
    fi
    kill -KILL "$program" 2>/dev/null
    wait "$program" 2>/dev/null
fi

# ---- As a PID namespace's init, at SIGTERM -----------------------------------------
if ! unshare --pid --fork --mount-proc true 2>/dev/null; then
    echo "note: no PID namespace can be made here (root alone can): the init's end is not checked"
elif start_display; then
    rm -f "$work/asked"
    env DISPLAY="$display" HOME="$work/home" PATH="$fakes:$PATH" \
        unshare --pid --fork --mount-proc --kill-child "$gui" "$work/sources/demo.pnx" >"$work/init.out" 2>&1 &
    starter=$!
    if open_cpp_editor 1; then
        init=$(cat "/proc/$starter/task/$starter/children" 2>/dev/null | awk '{print $1}')
        if [ -z "$init" ]; then
            fail "namespace init: the program is not found"
        else
            kill -TERM "$init"
            wait_for_end "$init" || fail "namespace init: the program runs on after SIGTERM"
            wait_for_fakes || fail "namespace init: a program it asked runs on"
        fi
    else
        fail "namespace init: no C++ editor asked anything: $(cat "$work/init.out")"
    fi
    kill -KILL "$starter" 2>/dev/null
    wait "$starter" 2>/dev/null
    kill -KILL "$xvfb"
    wait "$xvfb" 2>/dev/null
fi

# ---- Settings that can't be written, at exit -----------------------------------------
# A home where the settings file can't be made: a file where its folder
# would be (write permission alone doesn't stop root).
if start_display; then
    printf 'not a folder\n' >"$work/homefile"
    env DISPLAY="$display" HOME="$work/homefile" "$gui" >"$work/settings.out" 2>"$work/settings.err" &
    program=$!
    deadline=$((SECONDS + start_limit))
    until DISPLAY=$display "$work/window_control" close "$program" 2>/dev/null || [ "$SECONDS" -ge "$deadline" ]; do
        sleep 0.1
    done
    if wait_for_end "$program"; then
        wait "$program"
        rc=$?
        [ "$rc" -eq 0 ] || fail "settings: exit status $rc"
        said=$(grep -c -F "$work/homefile/.Panelsmith" "$work/settings.err")
        [ "$said" -eq 1 ] || fail "settings: said $said times that they can't be kept: $(cat "$work/settings.err")"
        grep -q "recent files" "$work/settings.err" || fail "settings: the message names nothing lost"
    else
        fail "settings: the program did not end (a box waits?)"
        kill -KILL "$program"
        wait "$program" 2>/dev/null
    fi
    kill -KILL "$xvfb"
    wait "$xvfb" 2>/dev/null
fi

finish "program ends"
