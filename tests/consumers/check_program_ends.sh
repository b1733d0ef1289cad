#!/usr/bin/env bash
# Nothing the window program starts outlives it, and it ends when it should:
# the programs it asks in the background as a C++ source opens (g++ and
# wx-config, here fakes first on PATH that hang, one of them deaf to
# SIGTERM) are killed when its display is lost (the X server killed under
# it, as when an xvfb-run job or a session ends), and when it runs as a
# PID namespace's init (a container's entry point) and gets SIGTERM, which
# also ends it at once. At exit, settings that can't be written are said
# once on standard error, and no box waits for a click. The program's watch
# killed while a program is asked is replaced at once (while the asks still
# run), so the program's SIGKILL afterwards leaves nothing; killed with the
# program at once, the programs asked end too (what they started may run
# on: the kernel offers nothing more). Where numbers are taken again (a PID
# namespace of the check's own), the watch kills no process that took the
# number of a group it knew. The check signals only its own children, or a
# child of one of them through a descriptor taken and checked while it was
# that child, and tells processes apart by such descriptors, never by their
# numbers alone.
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

# The processes are told apart by what can't be another's: each is looked
# at through a descriptor of it (a pidfd) opened before its files are read
# and found alive (or a zombie, not reaped) after, so that the number was
# its own throughout; a process gone by then is left out. Python's command
# line holds none of the words looked for (they come through the
# environment). Every part that looks at processes runs these lines first.
procs_py='
import os, select, signal, sys, time

def stat_of(pid):
    """(state, parent, group) of the process now numbered pid, or None
    where it is gone: its file can no longer be read, or it reads short or
    empty, which is no answer either."""
    try:
        with open(f"/proc/{pid}/stat", "rb") as f:
            stat = f.read()
        fields = stat[stat.rindex(b")") + 2:].split()
        return fields[0].decode(), int(fields[1]), int(fields[2])
    except (OSError, ValueError, IndexError):
        return None

def take(pid):
    """(pidfd, state, parent, group, command line) of the process now
    numbered pid, or None where it is gone."""
    try:
        fd = os.pidfd_open(pid)
    except OSError:
        return None
    try:
        stat = stat_of(pid)
        with open(f"/proc/{pid}/cmdline", "rb") as f:
            line = f.read()
        # Still alive after the look: the number was its own all along.
        signal.pidfd_send_signal(fd, 0)
    except OSError:
        stat = None
    if stat is None:
        os.close(fd)
        return None
    return (fd,) + stat + (line,)

def all_pids():
    return [int(name) for name in os.listdir("/proc") if name.isdigit()]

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

def take_child(pid, parent, word):
    """The process now numbered pid, taken, where it is the child of parent,
    alive (not a zombie), and its command line holds word; else None."""
    taken = take(pid)
    if taken is None:
        return None
    fd, state, ppid, _, line = taken
    if ppid == parent and state != "Z" and word.encode() in line:
        return taken
    os.close(fd)
    return None

def child_running(parent, word):
    """The child of parent (alive, not a zombie) whose command line holds
    word, taken; None where there is none."""
    for pid in children(parent):
        taken = take_child(pid, parent, word)
        if taken is not None:
            return taken
    return None

def asked_by(program, fakes):
    """The fakes the program asked that run, each the leader of its group
    (the program asked itself, not its child): pidfds by number."""
    asked = {}
    for pid in children(program):
        taken = take_child(pid, program, fakes)
        if taken is not None and taken[3] == pid:
            asked[pid] = taken[0]
        elif taken is not None:
            os.close(taken[0])
    return asked

def ended(fd, seconds=0):
    """Whether the process has exited, or does within seconds."""
    poller = select.poll()
    poller.register(fd, select.POLLIN)
    return bool(poller.poll(seconds * 1000))

def wait_until(what, done, deadline):
    """Waits until done() holds; exits saying what where the monotonic
    deadline passes first."""
    while not done():
        if time.monotonic() > deadline:
            sys.exit(what)
        time.sleep(0.02)

def asked_yet(work):
    # A fake says so as it starts.
    try:
        return os.path.getsize(f"{work}/asked") > 0
    except OSError:
        return False
'

# Whether a fake (or what it started) still runs; with "leaders", a fake
# that leads its process group (the program asked itself, not its child).
fakes_run() {
    FAKES=$fakes LEADERS=${leaders:-} python3 -c "$procs_py"'
fakes = os.environ["FAKES"].encode() + b"/"
leaders = os.environ["LEADERS"] == "yes"
for pid in all_pids():
    taken = take(pid)
    if taken is None:
        continue
    fd, state, _, group, line = taken
    os.close(fd)
    if state != "Z" and fakes in line and (not leaders or group == pid):
        sys.exit(0)
sys.exit(1)
'
}

# Sends the signal $1 to processes, each named by a parent and a word of
# its command line: "PARENT:WORD" is the child of PARENT (alive, not a
# zombie) whose command line holds WORD. Each is taken through a
# descriptor of its own, checked to be that child while the descriptor was
# open, so no number learned earlier reaches another process; all are
# signalled one after the other once all are taken. Fails where one is not
# found.
signal_children() {
    SIGNAL=$1 CHILDREN=$(printf '%s\n' "${@:2}") python3 -c "$procs_py"'
sig = getattr(signal, "SIG" + os.environ["SIGNAL"])
taken = []
for spec in os.environ["CHILDREN"].splitlines():
    parent, word = spec.split(":", 1)
    child = child_running(int(parent), word)
    if child is None:
        sys.exit(f"no child of {parent} runs {word}")
    taken.append(child[0])
for fd in taken:
    signal.pidfd_send_signal(fd, sig)
'
}

watch_word=--panelsmith-internal-program-group-watch

# Once the fakes were asked, kills the watch of the program $1 (this
# shell's child, running $2) while they run, and sees a new one start at
# once: while the asks still run, before their time limit ends them (a
# record, at which a watch that died is replaced too, comes only then).
# Started before the editor is opened, so that it looks as soon as they
# were asked. The killed one must be reaped (no zombie left); a watch found
# after that is another process, whatever its number. Says what went wrong
# and fails; a hang alone takes $start_limit s.
watch_replaced_at_once() {
    PARENT=$$ PROGRAM=$1 GUI=$2 FAKES=$fakes WATCH=$watch_word LIMIT=$start_limit WORK=$work python3 -c "$procs_py"'
program, limit = int(os.environ["PROGRAM"]), int(os.environ["LIMIT"])
fakes = os.environ["FAKES"] + "/"
# The editor is opened meanwhile, $start_limit s at most.
wait_until("no program was asked", lambda: asked_yet(os.environ["WORK"]), time.monotonic() + 2 * limit)
# The program, alive at the end too: its children were read all along.
own = take_child(program, int(os.environ["PARENT"]), os.environ["GUI"])
if own is None:
    sys.exit("the program is not found")
asked = asked_by(program, fakes)
if not asked:
    sys.exit("no program asked runs")
killed = child_running(program, os.environ["WATCH"])
if killed is None:
    sys.exit("the program has no watch")
signal.pidfd_send_signal(killed[0], signal.SIGKILL)
deadline = time.monotonic() + limit
def reaped():
    try:
        signal.pidfd_send_signal(killed[0], 0)
        return False
    except ProcessLookupError:
        return True
wait_until("the killed watch is left a zombie", reaped, deadline)
wait_until("no new watch started", lambda: child_running(program, os.environ["WATCH"]) is not None, deadline)
if any(ended(fd) for fd in asked.values()):
    sys.exit("a new watch started only once the asks ended, not at once")
if ended(own[0]):
    sys.exit("the program ended")
'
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

# Whether this shell's child $1 (started in the background, not waited
# for) has not ended (it runs, or is stopped), as bash's own record of its
# jobs says: the number alone could be another's once bash has reaped the
# child by itself. Starts no process (see wait_for_end).
runs() {
    local job
    { jobs -rp; jobs -sp; } >"$work/jobs"
    while read -r job; do
        [ "$job" = "$1" ] && return 0
    done <"$work/jobs"
    return 1
}

# Waits until this shell's child $1 has ended, $end_limit s at most,
# starting no process meanwhile: a child of this shell that took the
# number of one that ended (where numbers are taken again at once) would
# make bash forget the ended one's status, and a wait for it fail as for
# no child. Paused on the hold FIFO, where nothing is ever written.
wait_for_end() {
    local deadline=$((SECONDS + end_limit)) nothing
    while runs "$1" && [ "$SECONDS" -lt "$deadline" ]; do read -r -t 0.05 nothing <&9; done
    ! runs "$1"
}

# Waits until no fake runs, $end_limit s at most.
wait_for_fakes() {
    local deadline=$((SECONDS + end_limit))
    while fakes_run && [ "$SECONDS" -lt "$deadline" ]; do sleep 0.05; done
    ! fakes_run
}

# Starts an X server of this check's own; its display number in $display.
# -noreset: the window driver connects and leaves again and again while the
# program starts, and a server whose last client left resets, closing a
# connection it has just taken (the program, seen in a system call trace:
# accepted, then reset by the server before any reply) so that the program
# fails to open the display.
start_display() {
    rm -f "$work/display"
    Xvfb -displayfd 8 -screen 0 1280x1024x24 -nolisten tcp -noreset 8>"$work/display" 2>"$work/xvfb.log" &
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
        # unshare waits for the program, the namespace's init, and ends
        # as it ends.
        if ! signal_children TERM "$starter:$gui"; then
            fail "namespace init: the program is not found, or could not be signalled"
        else
            wait_for_end "$starter" || fail "namespace init: the program runs on after SIGTERM"
            wait_for_fakes || fail "namespace init: a program it asked runs on"
        fi
    else
        fail "namespace init: no C++ editor asked anything: $(cat "$work/init.out")"
    fi
    stop_child "$starter" unshare
    stop_display
fi

# ---- The watch after the program, where numbers are taken again ------------------
# In a PID namespace whose init is this check's own: the program asks the
# fakes (here each a process alone, its group empty once it ends), its
# end of the watch's link is held by the init, and the program is killed;
# the fakes die with it (their parent's death signal) and are reaped, and
# a stranger takes each fake's number, in a group of its own. The link let
# go, the watch kills what it still knows of: the fakes' groups, none of
# the strangers. A stranger that answers after the watch has ended was not
# signalled by it.
reuse_py='
import ctypes, socket, subprocess
work, limit = os.environ["WORK"], int(os.environ["LIMIT"])
fakes = os.environ["FAKES"] + "/"
deadline = time.monotonic() + limit
with open(f"{work}/reuse.gui", "wb") as out:
    gui = subprocess.Popen([os.environ["GUI"], os.environ["DOC"]], stdout=out, stderr=subprocess.STDOUT)
gui_fd = os.pidfd_open(gui.pid)
with open(f"{work}/reuse_pid.new", "w") as f:
    f.write(f"{gui.pid}\n")
os.rename(f"{work}/reuse_pid.new", f"{work}/reuse_pid")
asked = {}
def find_asked():
    asked.update(asked_by(gui.pid, fakes))
    return bool(asked)
# Asked once a fake has said so (the check opens the editor meanwhile).
wait_until("no program was asked", lambda: asked_yet(work), deadline)
wait_until("no program asked runs", find_asked, deadline)
watch = child_running(gui.pid, os.environ["WATCH"])
if watch is None:
    sys.exit("the program has no watch")
# The program end of the link: its packet socket, taken as its own.
libc = ctypes.CDLL(None, use_errno=True)
links = []
# The program may end while its descriptors are listed or one closed
# meanwhile: an answer (no link taken), not an error of the check itself.
try:
    names = os.listdir(f"/proc/{gui.pid}/fd")
except OSError:
    sys.exit("the program ended before its link could be taken")
for name in names:
    fd = libc.syscall(438, gui_fd, int(name), 0)  # pidfd_getfd
    if fd < 0:
        continue
    held = socket.socket(fileno=fd) if os.readlink(f"/proc/self/fd/{fd}").startswith("socket:") else None
    if held is not None and held.type == socket.SOCK_SEQPACKET:
        links.append(held)
    elif held is not None:
        held.detach()
        os.close(fd)
    else:
        os.close(fd)
if not links:
    sys.exit("the program has no link to its watch")
signal.pidfd_send_signal(gui_fd, signal.SIGKILL)
gui.wait()
# The fakes died with the program; this init reaps them: their numbers
# are free.
for pid, fd in asked.items():
    if not ended(fd, limit):
        sys.exit("a program asked runs on after the program")
    os.waitpid(pid, 0)
strangers = []
for pid in sorted(asked):
    with open("/proc/sys/kernel/ns_last_pid", "w") as f:
        f.write(str(pid - 1))
    ask, answer = os.pipe(), os.pipe()
    stranger = os.fork()
    if stranger == 0:
        for link in links:
            link.close()
        os.setpgid(0, 0)
        while True:
            byte = os.read(ask[0], 1)
            if not byte:
                os._exit(0)
            os.write(answer[1], byte)
    os.close(ask[0])
    os.close(answer[1])
    if stranger != pid:
        sys.exit(f"the number {pid} was not taken again")
    strangers.append((stranger, ask[1], answer[0]))
for link in links:
    link.close()
if not ended(watch[0], limit):
    sys.exit("the watch runs on after the program")
killed = []
for stranger, ask, answer in strangers:
    try:
        os.write(ask, b"a")
        alive = os.read(answer, 1) == b"a"
    except OSError:
        alive = False
    if not alive:
        killed.append(stranger)
    os.close(ask)
    os.close(answer)
if killed:
    sys.exit(f"the watch killed the process that took the number of a group it knew: {killed}")
'

if ! unshare --pid --fork --mount-proc true 2>/dev/null; then
    echo "note: no PID namespace can be made here (root alone can): numbers taken again are not checked"
elif start_display; then
    rm -f "$work/asked" "$work/reuse_pid"
    mkdir -p "$fakes/alone"
    for name in g++ wx-config; do
        printf '#!/bin/sh\necho %s >> "%s/asked"\nread x < "%s/hold"\n' "$name" "$work" "$work" >"$fakes/alone/$name"
        chmod +x "$fakes/alone/$name"
    done
    env DISPLAY="$display" HOME="$work/home" PATH="$fakes/alone:$PATH" GUI="$gui" DOC="$work/sources/demo.pnx" \
        WORK="$work" FAKES="$fakes" WATCH="$watch_word" LIMIT="$start_limit" \
        unshare --pid --fork --mount-proc --kill-child python3 -c "$procs_py$reuse_py" >"$work/reuse.out" 2>&1 &
    starter=$!
    if wait_for_file "$work/reuse_pid" && open_cpp_editor "$(cat "$work/reuse_pid")"; then
        wait "$starter"
        rc=$?
        starter=
        [ "$rc" -eq 0 ] || fail "numbers taken again: $(cat "$work/reuse.out")"
    else
        fail "numbers taken again: no C++ editor asked anything: $(cat "$work/reuse.out" "$work/reuse.gui")"
    fi
    stop_child "$starter" unshare
    stop_display
fi

# ---- The watch killed, then the program ------------------------------------------
if start_display; then
    rm -f "$work/asked"
    start_program "$work/watch.out"
    watch_replaced_at_once "$program" "$gui" >"$work/watch.said" 2>&1 &
    helper=$!
    if open_cpp_editor "$program"; then
        wait "$helper"
        rc=$?
        if [ "$rc" -ne 0 ]; then
            fail "watch killed: $(cat "$work/watch.said")"
        elif signal_children KILL "$$:$gui"; then
            wait "$program" 2>/dev/null
            program=
            wait_for_fakes || fail "watch killed: a program it asked runs on after the program's SIGKILL"
        else
            fail "watch killed: the program ended before its SIGKILL"
        fi
    else
        wait "$helper"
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
