#!/usr/bin/env bash
# The generated Perl file compiles under wxPerl (libwx-perl) and every dialog
# function runs on a real window without a wx assert.
# Arguments: the panelsmith binary, the source tree, a work directory.
set -u
# shellcheck source=tests/consumers/script_check_lib.sh
. "$(dirname "${BASH_SOURCE[0]}")/script_check_lib.sh"

compile_script() { on_display perl -c "$1"; }
run_script() { on_display perl "$src/tests/consumers/perl_driver.pl" "$@"; }
# Perl takes only LF (or CR LF) as a line end: a file with CR line ends is
# one long comment to it, whatever wrote it.
check_script_outputs Perl -l pl eol-cr
