#!/usr/bin/env bash
# Nothing the window program starts outlives it, and it ends when it should:
# the programs it asks in the background as a C++ source opens (g++ and
# wx-config, here fakes first on PATH that hang, one of them deaf to
# SIGTERM) are killed when its display is lost (the X server killed under
# it, as when an xvfb-run job or a session ends), and when it runs as a
# PID namespace's init (a container's entry point) and gets SIGTERM, which
# also ends it at once. At exit, settings that can't be written are said
# once on standard error, and no box waits for a click. The program's watch
# killed while a program is asked is replaced at once, so the program's
# SIGKILL afterwards leaves nothing; killed with the program at once, the
# programs asked end too (what they started may run on: the kernel offers
# nothing more). The check signals only its own children, or a child of
# one of them through a descriptor taken and checked while it was that
# child.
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
# The fakes sleep until killed, or until the FIFO they read ends: this
# script holds "$work/hold" open until it ends, so a failed check leaves
# nothing behind.
mkfifo "$work/hold"
exec 9<>"$work/hold"
write_fakes() {
    local name
    for name in g++ wx-config; do
        cat >"$fakes/$name" <<FAKE
#!/bin/sh
trap '' TERM
echo $name >> "$work/asked"
( read x < "$1" ) &
read x < "$1"
FAKE
        chmod +x "$fakes/$name"
    done
}
write_fakes "$work/hold"
cp "$src/examples/demo.pnx" "$work/sources/"
if ! g++ -std=c++17 -o "$work/window_control" "$src/tests/consumers/window_control.cpp" -lXtst -lX11 \
    2>"$work/compile.err"; then
    fail "cannot build the window driver: $(cat "$work/compile.err")"
    finish "program ends"
fi

# Whether a fake (or what it started) still runs; with "leaders", a fake
# that leads its process group (the program asked itself, not its child).
fakes_run() {
    local f fields
    for f in $(grep -l -s -F "$fakes/" /proc/[0-9]*/cmdline); do
        # state, parent, group
        fields=$(sed 's/.*) //' "${f%/cmdline}/stat" 2>/dev/null | cut -d' ' -f1-3)
        set -- $fields
        [ $# -eq 3 ] && [ "$1" != Z ] || continue
        if [ "${leaders:-}" != yes ] || [ "$3" = "$(basename "${f%/cmdline}")" ]; then
            return 0
        fi
    done
    return 1
}

# Sends the signal $1 to processes, each named by a parent and a word of
# its command line: "PARENT:WORD" is the child of PARENT whose command line
# holds WORD. Each is taken through a descriptor of its own, checked to be
# that child while the descriptor was open, so no number learned earlier
# reaches another process; all are signalled one after the other once all
# are taken. Fails where one is not found.
signal_children() {
    python3 - "$@" <<'PY'
import os, signal, sys

def children(parent):
    # A thread or the parent may end while read: what it held is gone, an
    # answer like any other, and the other threads are read all the same.
    found = []
    try:
        tasks = os.listdir(f"/proc/{parent}/task")
    except OSError:
        return found
    for task in tasks:
        try:
            with open(f"/proc/{parent}/task/{task}/children") as f:
                found += [int(pid) for pid in f.read().split()]
        except OSError:
            pass
    return found

def parent_and_line(pid):
    try:
        with open(f"/proc/{pid}/stat", "rb") as f:
            stat = f.read()
        with open(f"/proc/{pid}/cmdline", "rb") as f:
            line = f.read()
    except OSError:
        return None, b""
    return int(stat[stat.rindex(b")") + 2:].split()[1]), line

sig = getattr(signal, "SIG" + sys.argv[1])
taken = []
for spec in sys.argv[2:]:
    parent, word = spec.split(":", 1)
    parent = int(parent)
    for pid in children(parent):
        try:
            fd = os.pidfd_open(pid)
        except OSError:
            continue
        ppid, line = parent_and_line(pid)
        try:
            # Still alive after the look: the number was its all along.
            signal.pidfd_send_signal(fd, 0)
        except OSError:
            ppid = None
        if ppid == parent and word.encode() in line:
            taken.append(fd)
            break
        os.close(fd)
    else:
        sys.exit(f"no child of {parent} runs {word}")
for fd in taken:
    signal.pidfd_send_signal(fd, sig)
PY
}

watch_word=--panelsmith-internal-program-group-watch

# The number of the program's watch, a child of the program; empty where
# none runs (a zombie doesn't count).
watch_of() {
    local pid f
    for pid in $(cat /proc/"$1"/task/*/children 2>/dev/null); do
        f=/proc/$pid
        if grep -q -s -F -- "$watch_word" "$f/cmdline"; then
            echo "$pid"
            return
        fi
    done
}

# Whether the program has a child that is a zombie (a watch not reaped).
zombie_child() {
    local pid
    for pid in $(cat /proc/"$1"/task/*/children 2>/dev/null); do
        [ "$(sed 's/.*) //' "/proc/$pid/stat" 2>/dev/null | cut -c1)" = Z ] && return 0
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

# Ends this check's X server and reaps it.
stop_display() {
    stop_child "$xvfb" Xvfb
}

# Starts the program on the display, the fakes first on PATH, with
# demo.pnx; its output goes to the file given, its number to $program.
start_program() {
    env DISPLAY="$display" HOME="$work/home" PATH="$fakes:$PATH" "$gui" "$work/sources/demo.pnx" >"$1" 2>&1 &
    program=$!
}

# Kills this shell's child $1, whose command line holds the word $2,
# where it runs on, and reaps it. The kill goes through signal_children,
# never by the number: bash may have reaped an ended child by itself, and
# its number be another's by now. The check clears its variable once it
# has reaped the child itself: "" is left alone.
stop_child() {
    [ -n "$1" ] || return 0
    signal_children KILL "$$:$2" 2>/dev/null
    wait "$1" 2>/dev/null
}

# ---- The display lost under the program ------------------------------------------
if start_display; then
    rm -f "$work/asked"
    start_program "$work/lost.out"
    if open_cpp_editor "$program"; then
        stop_display
        wait_for_end "$program" || fail "lost display: the program runs on"
        wait_for_fakes || fail "lost display: a program it asked runs on"
    else
        fail "lost display: no C++ editor asked anything: $(cat "$work/lost.out")"
        stop_display
    fi
    stop_child "$program" "$gui"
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
            signal_children TERM "$starter:$gui" || fail "namespace init: the program could not be signalled"
            wait_for_end "$init" || fail "namespace init: the program runs on after SIGTERM"
            wait_for_fakes || fail "namespace init: a program it asked runs on"
        fi
    else
        fail "namespace init: no C++ editor asked anything: $(cat "$work/init.out")"
    fi
    stop_child "$starter" unshare
    stop_display
fi

# ---- The watch killed, then the program ------------------------------------------
if start_display; then
    rm -f "$work/asked"
    start_program "$work/watch.out"
    if open_cpp_editor "$program"; then
        killed=$(watch_of "$program")
        if [ -z "$killed" ]; then
            fail "watch killed: the program has no watch"
        elif signal_children KILL "$program:$watch_word"; then
            # A new watch, at once: only a hang takes the limit.
            deadline=$((SECONDS + start_limit))
            while { now=$(watch_of "$program"); [ -z "$now" ] || [ "$now" = "$killed" ]; } &&
                [ "$SECONDS" -lt "$deadline" ]; do
                sleep 0.05
            done
            [ -n "$now" ] && [ "$now" != "$killed" ] || fail "watch killed: no new watch started"
            ! zombie_child "$program" || fail "watch killed: the killed watch is left a zombie"
            signal_children KILL "$$:$gui" || fail "watch killed: the program ended before its SIGKILL"
            wait "$program" 2>/dev/null
            program=
            wait_for_fakes || fail "watch killed: a program it asked runs on after the program's SIGKILL"
        else
            fail "watch killed: the watch could not be signalled"
        fi
    else
        fail "watch killed: no C++ editor asked anything: $(cat "$work/watch.out")"
    fi
    stop_child "$program" "$gui"
    stop_display
fi

# ---- The program and its watch killed at once -------------------------------------
# The fakes read a FIFO of their own here: what they started may run on,
# and ends when the FIFO does.
mkfifo "$work/hold_together"
exec 7<>"$work/hold_together"
write_fakes "$work/hold_together"
if start_display; then
    rm -f "$work/asked"
    start_program "$work/together.out"
    if open_cpp_editor "$program"; then
        if signal_children KILL "$program:$watch_word" "$$:$gui"; then
            wait "$program" 2>/dev/null
            program=
            leaders=yes wait_for_fakes || fail "killed with its watch: a program it asked runs on"
        else
            fail "killed with its watch: the program and its watch could not be signalled"
        fi
    else
        fail "killed with its watch: no C++ editor asked anything: $(cat "$work/together.out")"
    fi
    stop_child "$program" "$gui"
    stop_display
fi
exec 7>&-
wait_for_fakes || fail "killed with its watch: what the programs asked started runs on past its FIFO"
write_fakes "$work/hold"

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
        stop_child "$program" "$gui"
    fi
    stop_display
fi

finish "program ends"
