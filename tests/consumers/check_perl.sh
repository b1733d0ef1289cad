#!/usr/bin/env bash
# The generated Perl file compiles under wxPerl (libwx-perl) without a
# warning, and every dialog function runs on a real window without a wx
# assert.
# Arguments: the panelsmith binary, the source tree, a work directory.
set -u
# shellcheck source=tests/consumers/script_check_lib.sh
. "$(dirname "${BASH_SOURCE[0]}")/script_check_lib.sh"

# Compiled with warnings on, as a main program and loaded by one: a warning
# fails the check as an error does. The program loads the file while it is
# compiled, as the program's skeletons do, and names each identifier the
# file declares once, as handler bindings do ("$main::ID_OPEN"): "use
# warnings" must count the file's declaration.
compile_script() {
    local ids
    ids=$(tr '\r' '\n' <"$1" | sed -n 's/^use vars qw(\$\([A-Za-z_][A-Za-z0-9_]*\));.*/\1/p')
    {
        printf 'use strict;\nuse warnings;\nuse Wx;\n'
        printf 'BEGIN { do $ENV{PNX_GENERATED}; die $@ if $@; }\n'
        for id in $ids; do printf 'print $main::%s, "\\n";\n' "$id"; done
    } >"$work/main.pl"
    on_display perl -w -c "$1" >"$work/compile.log" 2>&1 &&
        PNX_GENERATED=$(realpath "$1") on_display perl -c "$work/main.pl" >>"$work/compile.log" 2>&1
    local status=$?
    cat "$work/compile.log"
    [ "$status" -eq 0 ] && ! grep -v -E " syntax OK$|^$" "$work/compile.log" | grep -q .
}
run_script() { on_display perl "$src/tests/consumers/perl_driver.pl" "$@"; }
# Perl takes only LF (or CR LF) as a line end: a file with CR line ends is
# one long comment to it, whatever wrote it.
check_script_outputs Perl -l pl eol-cr
