#!/usr/bin/env bash
# Builds Panelsmith into build/ and runs it with the given arguments, e.g.
#   scripts/run.sh examples/demo.pnx -c
# Package installation and build output go to stderr, so the program's own
# standard output stays clean for batch generation.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# shellcheck source=scripts/common.sh
. "$root/scripts/common.sh"

panelsmith_ensure_packages cmake g++ make lld libwxgtk3.2-dev libgtk-3-dev libpng-dev libjpeg-dev libgif-dev libtiff-dev libexpat1-dev nlohmann-json3-dev \
    pkg-config

{
    cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
          -DPANELSMITH_TESTS=OFF -DPANELSMITH_BENCH=OFF
    cmake --build "$root/build" --target panelsmith -j"$(nproc)"
} >&2

exec "$root/build/panelsmith" "$@"
