#!/usr/bin/env bash
# The generated Python module imports under Debian's wxPython
# (/usr/bin/python3, python3-wxgtk4.0) and every dialog function runs on a
# real window without a wx assert.
# Arguments: the panelsmith binary, the source tree, a work directory.
set -u
# shellcheck source=tests/consumers/script_check_lib.sh
. "$(dirname "${BASH_SOURCE[0]}")/script_check_lib.sh"

python=/usr/bin/python3
# Compiled first, so that a syntax error names its line.
compile_script() { "$python" -m py_compile "$1"; }
run_script() { on_display "$python" "$src/tests/consumers/python_driver.py" "$@"; }
check_script_outputs Python -p py ""
