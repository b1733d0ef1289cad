#!/usr/bin/env bash
# Writes the names the toolkit's C++ headers define that begin with "wx"
# (declarations and macros), as a generated C++ header sees them, one quoted
# name a line in byte order: src/model/ToolkitNames.inc. A user's name that
# is one of these would clash with the toolkit in generated C++, so the
# name rule refuses it; every other "wx" name is the user's own.
# Usage: scripts/toolkit_names.sh [OUTPUT]   (OUTPUT defaults to standard output)
# Needs the C++ compiler and wx-config of the build.
set -euo pipefail
out=${1:-/dev/stdout}
cxx=${CXX:-g++}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The headers every generated C++ header includes (codegen/CppFile.cpp).
cat >"$work/names.cpp" <<'CPP'
#include <wx/wxprec.h>
#include <wx/wx.h>
#include <wx/intl.h>
#include <wx/image.h>
#include <wx/statline.h>
#include <wx/spinbutt.h>
#include <wx/spinctrl.h>
#include <wx/splitter.h>
#include <wx/listctrl.h>
#include <wx/treectrl.h>
#include <wx/notebook.h>
#include <wx/grid.h>
#include <wx/toolbar.h>
CPP
# shellcheck disable=SC2046
flags=$(wx-config --cxxflags)
{
    # shellcheck disable=SC2086
    "$cxx" -std=c++17 -E $flags "$work/names.cpp" | grep -v '^#' | grep -o '\bwx[A-Za-z0-9_]*'
    # shellcheck disable=SC2086
    "$cxx" -std=c++17 -E -dM $flags "$work/names.cpp" | awk '$1 == "#define" {print $2}' | sed 's/(.*//' | grep '^wx'
} | LC_ALL=C sort -u | sed 's/.*/    "&",/' >"$work/names.inc"
cat "$work/names.inc" >"$out"
