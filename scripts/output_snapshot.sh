#!/usr/bin/env bash
# Writes every output kind of the example documents and of the consumer
# fixture documents into OUTDIR, one file per document and kind, so two trees
# can be compared with diff -r before and after a change to the writers.
# Usage: scripts/output_snapshot.sh BUILDDIR OUTDIR
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
builddir=$(realpath "$1")
out=$2
rm -rf "$out"
mkdir -p "$out"
out=$(realpath "$out")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

flags=$(wx-config --cxxflags)
libs="$(wx-config --libs std,xrc) $(pkg-config --libs gtk+-3.0) -lpng"
extra=""
grep -q '^PANELSMITH_ASAN:BOOL=ON' "$builddir/CMakeCache.txt" 2>/dev/null && extra="-fsanitize=address,undefined"
for tool in fixture_documents generate_all; do
    # shellcheck disable=SC2086
    g++ -std=c++17 -I"$root/src" -o "$work/$tool" "$root/tests/consumers/$tool.cpp" \
        "$builddir/libpanelsmith_core.a" $flags $extra $libs
done
mkdir -p "$work/docs/examples"
cp "$root"/examples/*.pnx "$work/docs/examples/"
env -u DISPLAY "$work/fixture_documents" "$work/docs"
find "$work/docs" -name '*.pnx' | sort | while IFS= read -r doc; do
    rel=${doc#"$work/docs/"}
    dir=$out/$(dirname "$rel")
    mkdir -p "$dir"
    env -u DISPLAY "$work/generate_all" "$dir" "$doc"
done
echo "outputs of $(find "$work/docs" -name '*.pnx' | wc -l) documents in $out"
