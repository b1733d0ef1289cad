#!/usr/bin/env bash
# What the wizards read in Python files (the classes, where each ends, the
# names each class's body binds, the names the module binds) agrees with
# Python's own parser on real files: the wxPython package and the standard
# library. Every file of both is read (about half a million lines: some
# 10 s of work, 6 s with the two halves side by side on an idle machine).
# Each half fails on an answer the reader misses, when it compared no
# answer at all, and when the reader refuses (has a doubt about) more than
# 1% of the files that Python parses; each refused file is listed.
# First the check tests itself on its own small program
# (structure_python_fixture/): it must pass the whole reading, fail each
# reading broken on purpose (classes a line short, none inside another,
# nothing read, every file refused), and tell a comparer made lenient on
# purpose (an end one line off taken for right) from its own.
# Arguments: the panelsmith binary, the source tree, a work directory.
set -u
# shellcheck source=tests/consumers/consumer_lib.sh
. "$(dirname "${BASH_SOURCE[0]}")/consumer_lib.sh"

started=$(date +%s)
dump=$tools/structure_dump
[ -x "$dump" ] || {
    fail "$dump is not built"
    finish "Python structure"
}
python=/usr/bin/python3
corpus_wx=/usr/lib/python3/dist-packages/wx
corpus_std=/usr/lib/python3.11
for dir in "$corpus_wx" "$corpus_std"; do
    [ -d "$dir" ] || fail "the corpus $dir is missing"
done
[ "$failures" -eq 0 ] || finish "Python structure"

if ! "$python" "$src/tests/consumers/check_structure_python.py" --self-test "$dump" \
    "$src/tests/consumers/structure_python_fixture"; then
    fail "the check can't tell a broken reading or a lenient comparer on its own program"
fi

# In a fixed order, so that every run reads the same files.
find "$corpus_wx" -name '*.py' -type f | LC_ALL=C sort >"$work/wx.list"
find "$corpus_std" -name '*.py' -type f -not -path '*/site-packages/*' | LC_ALL=C sort >"$work/std.list"
for part in wx std; do
    (
        "$dump" py "@$work/$part.list" >"$work/$part.json" &&
            "$python" "$src/tests/consumers/check_structure_python.py" "$work/$part.list" "$work/$part.json" \
                >"$work/$part.out" 2>&1
        echo $? >"$work/$part.status"
    ) &
done
wait
for part in wx std; do
    echo "== $part"
    cat "$work/$part.out"
    [ "$(cat "$work/$part.status")" = 0 ] || fail "the $part corpus: see the FAIL lines above"
done
echo "time: $(($(date +%s) - started)) s"
finish "Python structure"
