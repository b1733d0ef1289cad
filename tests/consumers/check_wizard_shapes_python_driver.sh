#!/usr/bin/env bash
# The Python shape check's self-tests hold only while its driver compares
# which handler ran: with a driver that counts a handler's run without
# comparing which one (SHAPES_DRIVER_BREAK=counting), the self-test of a
# menu event bound to the button's handler must fail the check, and for
# that reason. Only that self-test runs (SHAPES_CHECK_ONLY=swapped).
# Arguments: the panelsmith binary, the source tree, a work directory.
set -u
# shellcheck source=tests/consumers/consumer_lib.sh
. "$(dirname "${BASH_SOURCE[0]}")/consumer_lib.sh"

log=$work.log
SHAPES_DRIVER_BREAK=counting SHAPES_CHECK_ONLY=swapped \
    bash "$src/tests/consumers/check_wizard_shapes_python.sh" "$bin" "$src" "$work/check" >"$log" 2>&1
status=$?
if [ "$status" -eq 0 ]; then
    fail "the Python shape check passes with a driver that doesn't compare which handler ran"
    tail -5 "$log"
elif ! grep -q "FAIL: a menu event that runs the button's handler went unnoticed" "$log"; then
    fail "the Python shape check failed with the counting driver, but not for the swapped handler:"
    grep -m 5 FAIL "$log"
else
    echo "  caught: the check fails with a driver that counts without comparing which handler ran"
fi
finish "Python shape check with a counting driver"
