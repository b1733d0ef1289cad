#!/usr/bin/env bash
# The batch program runs on the toolkit's base library alone: it links no
# window system, a batch run maps none, and its outputs are the bytes the
# window build writes for the same documents (the model and writers are
# compiled twice, and must not drift apart). Everything else it hands to the
# window program beside it, with the arguments unchanged.
# Arguments: the panelsmith binary, the source tree, a work directory.
set -u
# shellcheck source=tests/consumers/consumer_lib.sh
. "$(dirname "${BASH_SOURCE[0]}")/consumer_lib.sh"

window_libraries='libgtk|libgdk|libwx_gtk3u'

# ---- Linked and mapped libraries ------------------------------------------------
linked=$(ldd "$bin" | grep -E "$window_libraries")
[ -z "$linked" ] || fail "the program links the window system: $linked"

doc=$work/small/demo.pnx
mkdir -p "$work/small"
cp "$src/examples/demo.pnx" "$doc"
env -u DISPLAY LD_DEBUG=libs LD_DEBUG_OUTPUT="$work/small/ld" "$bin" "$doc" -c 2>"$work/small/stderr"
rc=$?
[ "$rc" -eq 0 ] || fail "batch run: status $rc: $(cat "$work/small/stderr")"
mapped=$(cat "$work/small/ld".* | grep -o 'calling init: [^ ]*' | grep -E "$window_libraries")
[ -z "$mapped" ] || fail "a batch run maps the window system: $mapped"
# The window program still runs a batch itself, through the same code.
mkdir -p "$work/small/window"
cp "$doc" "$work/small/window/"
env -u DISPLAY "$builddir/panelsmith-gui" "$work/small/window/demo.pnx" -c 2>"$work/small/stderr" ||
    fail "batch run of the window program: $(cat "$work/small/stderr")"
for extension in cpp h; do
    cmp -s "$work/small/demo_pnx.$extension" "$work/small/window/demo_pnx.$extension" ||
        fail "the window program's batch .$extension differs"
done
# The CPU time is reported, not checked: the machine may be busy.
if [ -x /usr/bin/time ]; then
    /usr/bin/time -f "%U %S" -o "$work/small/time" env -u DISPLAY "$bin" "$doc" -c
    echo "note: batch run of demo.pnx: $(awk '{printf "%d", ($1 + $2) * 1000}' "$work/small/time") ms of CPU," \
        "$(cat "$work/small/ld".* | grep -c 'calling init:') shared libraries"
fi

# ---- Outputs equal to the window build's --------------------------------------
# generate_all writes every output kind; built against each library
# (generate_window, generate_base), and the program itself writes what its
# switches ask for.
for build in window base; do
    [ -x "$tools/generate_$build" ] || fail "$tools/generate_$build is not built"
done
prepare_documents || finish "base program"

for build in window base batch; do
    cp -r "$work/docs" "$work/docs-$build"
done
while IFS= read -r original; do
    rel=${original#"$work/docs/"}
    for build in window base; do
        mkdir -p "$work/out-$build/$(dirname "$rel")"
        env -u DISPLAY "$tools/generate_$build" "$work/out-$build/$(dirname "$rel")" "$work/docs-$build/$rel" ||
            fail "$build build: cannot generate $rel"
    done
    doc=$work/docs-batch/$rel
    stem=${doc%.pnx}_pnx
    window=$work/out-window/$rel
    for switch in -x -c -p -l; do
        env -u DISPLAY "$bin" "$doc" "$switch" 2>"$work/batch.err" ||
            fail "$switch $rel: $(cat "$work/batch.err")"
    done
    for extension in xrc cpp h py pl; do
        cmp -s "$stem.$extension" "$window.$extension" ||
            fail "$rel: the program's .$extension differs from the window build's"
    done
done < <(find "$work/docs" -name '*.pnx' | sort)
diff -r "$work/out-window" "$work/out-base" >"$work/diff-outputs" ||
    fail "outputs of the base build differ: $(head -5 "$work/diff-outputs")"
# The PNG files the bitmap lists export, beside each document.
diff -r "$work/docs-window" "$work/docs-base" >"$work/diff-png" ||
    fail "PNG files of the base build differ: $(head -5 "$work/diff-png")"
diff -r -x '*_pnx.*' "$work/docs-window" "$work/docs-batch" >"$work/diff-png-batch" ||
    fail "PNG files of the program differ: $(head -5 "$work/diff-png-batch")"
[ -n "$(find "$work/docs-base" -name '*.png')" ] || fail "no PNG file was exported: nothing compared"

# ---- The window program is started for everything else --------------------------
# A stand-in beside a copy of the program records the arguments it gets.
starter=$work/starter
mkdir -p "$starter/bin" "$starter/elsewhere"
cp "$bin" "$starter/bin/panelsmith"
cat >"$starter/bin/panelsmith-gui" <<'EOF'
#!/usr/bin/env bash
printf '%s\n' "$@" >"$(dirname "$0")/../arguments"
exit 7
EOF
chmod +x "$starter/bin/panelsmith-gui"
# name | arguments, one per line after the name
while IFS='|' read -r name args; do
    [ -z "$name" ] && continue
    mapfile -t argv < <(printf '%b' "$args")
    rm -f "$starter/arguments"
    (cd "$starter/elsewhere" && env -u DISPLAY "$starter/bin/panelsmith" "${argv[@]}" >/dev/null 2>"$starter/stderr")
    rc=$?
    [ "$rc" -eq 7 ] || fail "$name: status $rc, not the window program's: $(cat "$starter/stderr")"
    [ -s "$starter/stderr" ] && fail "$name: wrote to standard error: $(cat "$starter/stderr")"
    expected=$(printf '%s\n' "${argv[@]}")
    [ "$(cat "$starter/arguments" 2>/dev/null)" = "$expected" ] ||
        fail "$name: the window program got '$(cat "$starter/arguments" 2>/dev/null)'"
done <<'EOF'
no_arguments|
file|demo.pnx
no_batch_switch|demo.pnx\n-q
unknown_switch|--bogus
not_utf8|caf\xe9.pnx\n-q
EOF

# Without the window program beside it the program says so and fails; one
# found through PATH or in the current directory is never started.
rm "$starter/bin/panelsmith-gui"
mkdir -p "$starter/path"
for dir in "$starter/path" "$starter/elsewhere"; do
    printf '#!/bin/sh\ntouch "%s/started"\n' "$starter" >"$dir/panelsmith-gui"
    chmod +x "$dir/panelsmith-gui"
done
(cd "$starter/elsewhere" && env -u DISPLAY PATH="$starter/path:$PATH" "$starter/bin/panelsmith" demo.pnx \
    >/dev/null 2>"$starter/stderr")
rc=$?
[ "$rc" -ne 0 ] || fail "missing window program: exit status 0"
[ ! -e "$starter/started" ] || fail "missing window program: another panelsmith-gui was started"
[ "$(wc -l <"$starter/stderr")" -eq 1 ] && grep -q "panelsmith-gui" "$starter/stderr" ||
    fail "missing window program: message $(cat "$starter/stderr")"

finish "base program"
