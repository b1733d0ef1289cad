#!/usr/bin/env bash
# Batch generation from the command line: without a display the program
# writes the one output asked for beside the resource file and exits 0; the
# help text goes to standard output; an input that cannot be read or an
# output that cannot be written gives one line on standard error, a non-zero
# exit status and no files.
# Arguments: the panelsmith binary, the source tree, a work directory.
set -u
bin=$(realpath "$1")
src=$2
work=$3
example=$src/examples/demo.pnx

rm -rf "$work"
mkdir -p "$work"
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# Runs the program without any display; sets rc, and leaves its output in
# $work/stdout and $work/stderr.
run() {
    env -u DISPLAY -u WAYLAND_DISPLAY "$bin" "$@" >"$work/stdout" 2>"$work/stderr" </dev/null
    rc=$?
}

# A fresh project directory holding the example under the given name.
project() {
    local dir=$work/$1
    rm -rf "$dir"
    mkdir -p "$dir"
    cp "$example" "$dir/${2:-demo.pnx}"
    echo "$dir"
}

# The files of a directory, sorted, on one line.
listing() {
    (cd "$1" && ls -A | sort | tr '\n' ' ')
}

# ---- Each switch writes its output, and only that -----------------------------
# The example has a bitmap list: all but C++ export its PNG files into
# "demo_pnx". C++ embeds them.
# name | arguments (the resource file is "demo.pnx" in the directory) | files afterwards
while IFS='|' read -r name args expected; do
    [ -z "$name" ] && continue
    dir=$(project "$name")
    # A relative parameter, run from elsewhere: the files go beside the input.
    cd "$work" || exit 1
    # shellcheck disable=SC2086
    run ${args//FILE/$name/demo.pnx}
    cd - >/dev/null || exit 1
    [ "$rc" -eq 0 ] || fail "$name: exit status $rc: $(cat "$work/stderr")"
    [ -s "$work/stderr" ] && fail "$name: wrote to standard error: $(cat "$work/stderr")"
    got=$(listing "$dir")
    [ "$got" = "$expected " ] || fail "$name: files '$got', expected '$expected '"
done <<'EOF'
cpp_short|FILE -c|demo.pnx demo_pnx.cpp demo_pnx.h
cpp_long|FILE --cpp|demo.pnx demo_pnx.cpp demo_pnx.h
cpp_first|-c FILE|demo.pnx demo_pnx.cpp demo_pnx.h
xml_short|FILE -x|demo.pnx demo_pnx demo_pnx.xrc
xml_long|--xml FILE|demo.pnx demo_pnx demo_pnx.xrc
python_short|FILE -p|demo.pnx demo_pnx demo_pnx.py
python_long|FILE --python|demo.pnx demo_pnx demo_pnx.py
perl_short|FILE -l|demo.pnx demo_pnx demo_pnx.pl
perl_long|FILE --perl|demo.pnx demo_pnx demo_pnx.pl
xml_before_cpp|-c -x FILE|demo.pnx demo_pnx demo_pnx.xrc
python_before_perl|-p -l FILE|demo.pnx demo_pnx demo_pnx.py
quiet_is_accepted|FILE -q -p|demo.pnx demo_pnx demo_pnx.py
cs_short|FILE -s|demo.pnx demo_pnx demo_pnx.cs
cs_long|--cs FILE|demo.pnx demo_pnx demo_pnx.cs
perl_before_cs|-s -l FILE|demo.pnx demo_pnx demo_pnx.pl
EOF

[ -n "$(ls "$work/python_short/demo_pnx/"*.png 2>/dev/null)" ] || fail "no PNG files exported for -p"

# The extension is compared without regard to case.
dir=$(project upper DIALOGS.PNX)
run "$dir/DIALOGS.PNX" --perl
[ "$rc" -eq 0 ] && [ -f "$dir/DIALOGS_pnx.pl" ] || fail "DIALOGS.PNX --perl: status $rc, files $(listing "$dir")"

# The C# file parses (Debian has no C# binding to run it), also when the
# class is named after a file name with a letter beyond ASCII: the compiler
# reads UTF-8.
dir=$(project csname "dé.pnx")
run "$dir/dé.pnx" -s
[ "$rc" -eq 0 ] && [ ! -s "$work/stderr" ] || fail "dé.pnx -s: status $rc: $(cat "$work/stderr")"
grep -q "^public class déPnxClass" "$dir/dé_pnx.cs" || fail "dé.pnx -s: no class déPnxClass in UTF-8"
if command -v mcs >/dev/null; then
    for cs in "$work/cs_short/demo_pnx.cs" "$dir/dé_pnx.cs"; do
        mcs --parse "$cs" >"$work/mcs.log" 2>&1 || fail "$(basename "$cs") does not parse: $(cat "$work/mcs.log")"
    done
fi

# ---- The C++ header keeps its time when its bytes do not change ---------------
dir=$(project header)
run "$dir/demo.pnx" -c
touch -d '2001-01-01 00:00:00' "$dir/demo_pnx.h" "$dir/demo_pnx.cpp"
run "$dir/demo.pnx" -c
[ "$rc" -eq 0 ] || fail "second -c run: status $rc"
[ "$(stat -c %Y "$dir/demo_pnx.h")" = "$(date -d '2001-01-01 00:00:00' +%s)" ] || fail "unchanged header was rewritten"
[ "$(stat -c %Y "$dir/demo_pnx.cpp")" != "$(date -d '2001-01-01 00:00:00' +%s)" ] || fail "source was not rewritten"

# ---- Help -------------------------------------------------------------------
for args in -h --help; do
    run $args
    [ "$rc" -eq 0 ] || fail "$args: status $rc"
    grep -q 'create C++ output' "$work/stdout" || fail "$args: no usage text on standard output"
    [ -s "$work/stderr" ] && fail "$args: wrote to standard error"
done

# ---- Failures: one line on standard error, non-zero status, no files ------------
# Expects a failure of the last run and that the directory holds only what it
# held before.
expect_failure() {
    local what=$1 dir=$2 before=$3
    [ "$rc" -ne 0 ] || fail "$what: exit status 0"
    lines=$(wc -l <"$work/stderr")
    [ "$lines" -eq 1 ] || fail "$what: $lines lines on standard error: $(cat "$work/stderr")"
    [ "$(listing "$dir")" = "$before" ] || fail "$what: files changed to $(listing "$dir")"
}

dir=$(project missing)
rm "$dir/demo.pnx"
run "$dir/demo.pnx" -c
expect_failure "missing input" "$dir" ""

dir=$(project damaged)
head -c "$(($(stat -c %s "$example") / 2))" "$example" >"$dir/demo.pnx"
run "$dir/demo.pnx" -x
expect_failure "damaged input" "$dir" "demo.pnx "

dir=$(project foreign)
echo "not a resource file" >"$dir/demo.pnx"
run "$dir/demo.pnx" -p
expect_failure "input that is no resource file" "$dir" "demo.pnx "
run "$dir/demo.pnx" -s
expect_failure "input that is no resource file, -s" "$dir" "demo.pnx "

# A run that is refused writes nothing: not the C++ source without its
# header, not the scripts' PNG files, and nothing that an earlier run wrote
# is replaced. The document's automatic identifiers would pass the int range
# (only the C++ header and the scripts declare them).
fixtures=$(dirname "$bin")/tests/consumers/fixture_documents
# Every file below a directory with its checksum, and every directory.
state() {
    (cd "$1" && find . -type d | sort && find . -type f -exec md5sum {} + | sort)
}
if [ -x "$fixtures" ]; then
    for switch in -c -p -l -s; do
        for earlier in fresh earlier; do
            dir=$(project "overflow$switch-$earlier")
            if [ "$earlier" = earlier ]; then
                # A sound document of the same name wrote every output before.
                for before in -c -p -l -s -x; do run "$dir/demo.pnx" "$before"; done
            fi
            env -u DISPLAY "$fixtures" --overflow "$dir/demo.pnx" || fail "cannot write the overflowing document"
            before=$(state "$dir")
            run "$dir/demo.pnx" "$switch"
            [ "$rc" -ne 0 ] || fail "overflow $switch ($earlier): exit status 0"
            [ "$(wc -l <"$work/stderr")" -eq 1 ] && grep -q "automatic identifiers" "$work/stderr" ||
                fail "overflow $switch ($earlier): standard error: $(cat "$work/stderr")"
            [ "$(state "$dir")" = "$before" ] ||
                fail "overflow $switch ($earlier): files changed: $(diff <(echo "$before") <(state "$dir") | head -5)"
        done
    done
else
    fail "$fixtures is not built"
fi

dir=$(project noinput)
run -c
[ "$rc" -ne 0 ] || fail "-c without a file: exit status 0"

# An output that cannot be replaced: a directory stands where it belongs.
dir=$(project blocked)
mkdir "$dir/demo_pnx.cpp"
run "$dir/demo.pnx" -c
expect_failure "blocked output" "$dir" "demo.pnx demo_pnx.cpp "
grep -q "Could not write file $dir/demo_pnx.cpp" "$work/stderr" || fail "blocked output: message $(cat "$work/stderr")"
dir=$(project csblocked)
mkdir "$dir/demo_pnx.cs"
run "$dir/demo.pnx" -s
expect_failure "blocked C# output" "$dir" "demo.pnx demo_pnx.cs "

# A file where the PNG directory belongs: the module would call bitmap
# functions that were never written, so none is written and the run says so.
dir=$(project pngblocked)
echo "in the way" >"$dir/demo_pnx"
run "$dir/demo.pnx" -p
[ "$rc" -ne 0 ] || fail "blocked PNG directory: exit status 0"
[ ! -e "$dir/demo_pnx.py" ] || fail "blocked PNG directory: a broken module was written"
[ "$(wc -l <"$work/stderr")" -eq 1 ] || fail "blocked PNG directory: stderr $(cat "$work/stderr")"
grep -q "demo_pnx" "$work/stderr" || fail "blocked PNG directory: message $(cat "$work/stderr")"

# A directory the user may not write to. Root may write anywhere, so the
# check runs the program as an unprivileged user when it can.
dir=$(project readonly)
chmod 555 "$dir"
if [ "$(id -u)" -eq 0 ]; then
    if command -v setpriv >/dev/null && setpriv --reuid=65534 --regid=65534 --clear-groups test -x "$bin" 2>/dev/null &&
        setpriv --reuid=65534 --regid=65534 --clear-groups test -r "$dir/demo.pnx" 2>/dev/null; then
        env -u DISPLAY setpriv --reuid=65534 --regid=65534 --clear-groups "$bin" "$dir/demo.pnx" -l \
            >"$work/stdout" 2>"$work/stderr" </dev/null
        rc=$?
        expect_failure "read-only directory" "$dir" "demo.pnx "
    else
        echo "note: read-only directory case skipped (cannot run as an unprivileged user)"
    fi
else
    run "$dir/demo.pnx" -l
    expect_failure "read-only directory" "$dir" "demo.pnx "
fi
chmod 755 "$dir"

# A directory named like a resource file is called what it is.
dir=$(project folder)
mkdir "$dir/folder.pnx"
run "$dir/folder.pnx" -c
expect_failure "directory as input" "$dir" "demo.pnx folder.pnx "
grep -q "folder.pnx\" is a directory" "$work/stderr" || fail "directory as input: message $(cat "$work/stderr")"

# A read-only output is refused and left as it was, even for root.
dir=$(project readonlyfile)
echo "kept" >"$dir/demo_pnx.py"
chmod 444 "$dir/demo_pnx.py"
run "$dir/demo.pnx" -p
[ "$rc" -ne 0 ] || fail "read-only output: exit status 0"
[ "$(cat "$dir/demo_pnx.py")" = "kept" ] || fail "read-only output: the file was replaced"
grep -q "Permission denied" "$work/stderr" || fail "read-only output: message $(cat "$work/stderr")"

# A symbolic link to the output: the file it points at is written, the link stays.
dir=$(project linked)
mkdir "$dir/real"
echo "old" >"$dir/real/module.py"
ln -s real/module.py "$dir/demo_pnx.py"
run "$dir/demo.pnx" -p
[ "$rc" -eq 0 ] || fail "linked output: status $rc: $(cat "$work/stderr")"
[ -L "$dir/demo_pnx.py" ] || fail "linked output: the link was replaced"
grep -q "^import wx" "$dir/real/module.py" || fail "linked output: the real file was not written"

# A file name that is not UTF-8 names the file by its bytes, and environment
# variables in the name are expanded as at an interactive start.
dir=$(project latin1 $'caf\xe9.pnx')
export PANELSMITH_CHECK_DIR=$dir
for name in "$dir/"$'caf\xe9.pnx' '$PANELSMITH_CHECK_DIR/'$'caf\xe9.pnx' '${PANELSMITH_CHECK_DIR}/'$'caf\xe9.pnx'; do
    rm -rf "$dir/"$'caf\xe9_pnx'*
    run "$name" -x
    [ "$rc" -eq 0 ] || fail "file name $name: status $rc: $(cat "$work/stderr")"
    [ -f "$dir/"$'caf\xe9_pnx.xrc' ] || fail "file name $name: files $(listing "$dir")"
    # The byte that is no character can only be written as "?": at most that warning.
    grep -v "Warning" "$work/stderr" && fail "file name $name: errors on standard error"
done
unset PANELSMITH_CHECK_DIR

# Two input files with an output switch: a usage error, not a window.
dir=$(project twofiles)
cp "$dir/demo.pnx" "$dir/other.pnx"
run "$dir/demo.pnx" "$dir/other.pnx" -c
[ "$rc" -ne 0 ] || fail "two inputs: exit status 0"
[ "$(listing "$dir")" = "demo.pnx other.pnx " ] || fail "two inputs: files $(listing "$dir")"
grep -q GTK "$work/stderr" && fail "two inputs: tried to start the window system"

if [ "$failures" -ne 0 ]; then
    echo "$failures failure(s)"
    exit 1
fi
echo "batch generation: all checks passed"
