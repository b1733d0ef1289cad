#!/usr/bin/env bash
# Lists every include that goes against the folder order of src/ and fails
# when there is one. A folder may include its own files and those of lower
# levels; folders of one level may include each other one way only.
#
#   0 model programs  1 codegen  2 items reading  3 layouts pictures xrcimport imageimport batch
#   4 views editor project  5 propdlg wizards  6 app
#
# The readers of the users' files (reading/) are rooms with an order of
# their own, which holds between the rooms as the folders' does:
#
#   0 reading/text  1 reading/cppbuild  2 reading/cpp reading/perl reading/python reading/csharp
#   3 reading (the files of the folder itself, over every language)
#
# Usage: scripts/check_includes.sh [SRCDIR]
set -euo pipefail
src=${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/src}

grep -rnoE --include='*.h' --include='*.cpp' --include='*.inc' '^[[:space:]]*#[[:space:]]*include[[:space:]]+"[^"]+"' "$src" |
awk -v src="$src/" '
BEGIN {
    n = split("model:0 programs:0 codegen:1 items:2 reading:2 layouts:3 pictures:3 xrcimport:3 imageimport:3 batch:3 views:4 editor:4 project:4 propdlg:5 wizards:5 app:6", kv, " ")
    for (i = 1; i <= n; i++) { split(kv[i], p, ":"); level[p[1]] = p[2] }
    n = split("reading/text:0 reading/cppbuild:1 reading/cpp:2 reading/perl:2 reading/python:2 reading/csharp:2 reading:3", kv, " ")
    for (i = 1; i <= n; i++) { split(kv[i], p, ":"); room[p[1]] = p[2]; rooms[substr(p[1], 1, index(p[1] "/", "/") - 1)] = 1 }
    bad = 0
}
# The room of a path below src/: its folder, or the folder and the room
# below it where the folder is made of rooms.
function roomOf(path,    parts, k) {
    k = split(path, parts, "/")
    if ((parts[1] in rooms) && k >= 3)
        return parts[1] "/" parts[2]
    return parts[1]
}
{
    file = $0; sub(/:[0-9]+:.*/, "", file); sub(src, "", file)
    line = $0; sub(/^[^:]*:/, "", line); sub(/:.*/, "", line)
    inc = $0; sub(/^[^"]*"/, "", inc); sub(/".*/, "", inc)
    if (inc !~ /\//) next
    from = roomOf(file); to = roomOf(inc)
    if (from == to) next
    top = from; sub(/\/.*/, "", top); totop = to; sub(/\/.*/, "", totop)
    if (top == totop) {
        if (!(from in room)) { print "unknown room: " file; bad = 1; next }
        if (!(to in room)) { print "unknown room: " file ":" line ": " inc; bad = 1; next }
        mine = room[from]; theirs = room[to]
    } else {
        if (!(top in level)) { print "unknown folder: " file; bad = 1; next }
        if (!(totop in level)) { print "unknown folder: " file ":" line ": " inc; bad = 1; next }
        mine = level[top]; theirs = level[totop]; from = top; to = totop
    }
    if (theirs > mine) {
        print "upward: " file ":" line " (" from ") includes " inc " (" to ")"
        bad = 1
    } else if (theirs == mine) {
        side[from SUBSEP to] = side[from SUBSEP to] "  " file ":" line " includes " inc "\n"
    }
}
END {
    for (k in side) {
        split(k, ft, SUBSEP)
        if ((ft[2] SUBSEP ft[1]) in side && ft[1] < ft[2]) {
            print "cycle between " ft[1] " and " ft[2] ":"
            printf "%s%s", side[k], side[ft[2] SUBSEP ft[1]]
            bad = 1
        }
    }
    exit bad
}'
