#!/usr/bin/env bash
# Lists every include that goes against the folder order of src/ and fails
# when there is one. A folder may include its own files and those of lower
# levels; folders of one level may include each other one way only.
#
#   0 model  1 codegen  2 items reading  3 layouts pictures xrcimport imageimport batch
#   4 views editor project  5 propdlg wizards  6 app
#
# Usage: scripts/check_includes.sh [SRCDIR]
set -euo pipefail
src=${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/src}

grep -rnoE --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include[[:space:]]+"[^"]+"' "$src" |
awk -v src="$src/" '
BEGIN {
    n = split("model:0 codegen:1 items:2 reading:2 layouts:3 pictures:3 xrcimport:3 imageimport:3 batch:3 views:4 editor:4 project:4 propdlg:5 wizards:5 app:6", kv, " ")
    for (i = 1; i <= n; i++) { split(kv[i], p, ":"); level[p[1]] = p[2] }
    bad = 0
}
{
    file = $0; sub(/:[0-9]+:.*/, "", file); sub(src, "", file)
    line = $0; sub(/^[^:]*:/, "", line); sub(/:.*/, "", line)
    inc = $0; sub(/^[^"]*"/, "", inc); sub(/".*/, "", inc)
    from = file; sub(/\/.*/, "", from)
    to = inc; if (to !~ /\//) next; sub(/\/.*/, "", to)
    if (from == to) next
    if (!(from in level)) { print "unknown folder: " file; bad = 1; next }
    if (!(to in level)) { print "unknown folder: " file ":" line ": " inc; bad = 1; next }
    if (level[to] > level[from]) {
        print "upward: " file ":" line " (" from ") includes " inc " (" to ")"
        bad = 1
    } else if (level[to] == level[from]) {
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
