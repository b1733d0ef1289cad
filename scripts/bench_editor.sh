#!/usr/bin/env bash
# Measures the source editor on a generated C++ file of LINES lines
# (default 100,000) under a virtual X server: opening it until the first
# screen shows in colour, typing, undo, caret jumps and a search through the
# whole text, each with its repaint; replace all; a caret key with seven
# editor frames open; keys at the end of a 200,000-character line. Prints
# CPU milliseconds.
# Usage: scripts/bench_editor.sh BUILDDIR [LINES]
#   BUILDDIR must hold bench/bench_source_editor (cmake -DPANELSMITH_BENCH=ON).
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
builddir=$(realpath "$1")
lines=${2:-100000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 "$here/bench/make_cpp_source.py" "$work/big.cpp" "$lines"
HOME=$work xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" \
    "$builddir/bench/bench_source_editor" "$work/big.cpp"
