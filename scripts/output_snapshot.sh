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

# The tools are built with the tests (tests/CMakeLists.txt).
tools=$builddir/tests/consumers
for tool in fixture_documents generate_window; do
    if [ ! -x "$tools/$tool" ]; then
        echo "$tools/$tool is not built: configure $builddir with -DPANELSMITH_TESTS=ON and build it" >&2
        exit 1
    fi
done
mkdir -p "$work/docs/examples"
cp "$root"/examples/*.pnx "$work/docs/examples/"
env -u DISPLAY "$tools/fixture_documents" "$work/docs"
find "$work/docs" -name '*.pnx' | sort | while IFS= read -r doc; do
    rel=${doc#"$work/docs/"}
    dir=$out/$(dirname "$rel")
    mkdir -p "$dir"
    env -u DISPLAY "$tools/generate_window" "$dir" "$doc"
done
echo "outputs of $(find "$work/docs" -name '*.pnx' | wc -l) documents in $out"
