#!/bin/bash
# Takes a screenshot of the main window under a virtual X server.
# Usage: scripts/screenshot.sh [program] [output.png] [program arguments...]
# The program runs with HOME in a temporary directory, so that no stored
# settings change what it shows.
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-$here/build/panelsmith}
output=${2:-$PWD/panelsmith-screenshot.png}
shift 2 2>/dev/null || shift $#

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT

HOME=$home xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
    "$0" "${@:2}" &
    pid=$!
    sleep "${PANELSMITH_SHOT_DELAY:-3}"
    import -window root "$1"
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
' "$program" "$output" "$@"
echo "$output"
