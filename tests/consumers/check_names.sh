#!/usr/bin/env bash
# Names that no output language can hold never reach generated code: for a
# document holding any one of them (each of fixture_documents' refused
# documents) the batch program writes no output for any switch, exits
# non-zero and says in one line which item holds the name. Names at the
# edge of the rule (the edge-names group, which the other consumer checks
# compile and run) are written without a word.
# Arguments: the panelsmith binary, the source tree, a work directory.
set -u
# shellcheck source=tests/consumers/consumer_lib.sh
. "$(dirname "${BASH_SOURCE[0]}")/consumer_lib.sh"

prepare_documents || finish "Names"
refused=$work/refused
if ! env -u DISPLAY "$tools/fixture_documents" --refused "$refused"; then
    fail "cannot write the refused documents"
    finish "Names"
fi

# The files of a directory, sorted, on one line.
listing() {
    (cd "$1" && ls -A | sort | tr '\n' ' ')
}

count=0
for doc in "$refused"/*.pnx; do
    name=$(basename "$doc" .pnx)
    expected=$(cat "$refused/$name.expected")
    for switch in -c -x -p -l; do
        dir=$work/run/$name$switch
        mkdir -p "$dir"
        cp "$doc" "$dir/"
        (cd "$dir" && env -u DISPLAY -u WAYLAND_DISPLAY "$bin" "$name.pnx" "$switch" >"$work/stdout" 2>"$work/stderr" </dev/null)
        rc=$?
        [ "$rc" -ne 0 ] || fail "$name $switch: exit status 0"
        [ "$(wc -l <"$work/stderr")" -eq 1 ] || fail "$name $switch: standard error: $(cat "$work/stderr")"
        grep -qF -- "$expected" "$work/stderr" || fail "$name $switch: the message does not name '$expected': $(cat "$work/stderr")"
        [ "$(listing "$dir")" = "$name.pnx " ] || fail "$name $switch: files written: $(listing "$dir")"
        count=$((count + 1))
    done
done
[ "$count" -ge 80 ] || fail "only $count refusals checked"
[ -z "$(find "$work" -name hacked)" ] || fail "a name ran as code"

edge=$work/docs/edge-names/edge.pnx
for switch in -c -x -p -l; do
    if ! env -u DISPLAY "$bin" "$edge" "$switch" 2>"$work/stderr" || [ -s "$work/stderr" ]; then
        fail "edge names $switch: $(cat "$work/stderr")"
    fi
done
finish "Names"
