#!/usr/bin/env bash
# Every wizard on users' Perl files in shapes along independent axes (how
# the constructor holds the window, how the toolkit's binders are loaded,
# package statements and blocks, where the file loads the generated code,
# the pragmas, tabs and CR LF; every pair of values of two axes in some
# shape), judged by perl: one run of perl -w with wxPerl loads every file a
# wizard wrote into, makes each class, fires its button and menu events
# (each handler runs once), calls its getter (it finds its own window's
# control) and makes the new class; any warning fails. A wizard that
# refuses must name a line of the file (the writer checks that).
# The check fails both ways: the names spelled as a skeleton spells them
# must make perl fail, and wizards that refuse every shape must fall short
# of the number of written results held below.
# Arguments: the panelsmith binary, the source tree, a work directory.
set -u
# shellcheck source=tests/consumers/consumer_lib.sh
. "$(dirname "${BASH_SOURCE[0]}")/consumer_lib.sh"

tool=$tools/wizard_shapes_perl
if [ ! -x "$tool" ]; then
    fail "$tool is not built"
    finish "Perl wizard shapes"
fi

# The results each wizard must write over the shapes, as the correct run
# writes them: a wizard that refuses more than this has gone wrong. (Each
# wizard that names the generated code refuses the shapes that load it in
# the class's own package; the handler and the menu handlers refuse, today,
# the shapes that declare the window's variable before they assign it.)
held="handler 20
menu 20
stockmenu 26
getter 24
class 24
newhandler 24
newgetter 24"

# Writes the shapes into $work/$1 with the writer's option $2 (or none);
# the writer's own verdicts (a refusal that names no line) fail.
write_shapes() {
    local dir=$work/$1
    mkdir -p "$dir"
    # shellcheck disable=SC2086
    env -u DISPLAY "$tool" "$dir" $2 >"$dir/writer.log" 2>&1
}

# Runs the driver over the shapes in $work/$1; perl's output in perl.log.
run_perl() {
    local dir=$work/$1
    (cd "$dir" && on_display perl -w -I. run.pl) >"$dir/perl.log" 2>&1
}

# Whether every wizard wrote at least the held number of results in $work/$1.
counts_hold() {
    local wizard least written ok=0
    while read -r wizard least; do
        written=$(awk -v w="$wizard" '$1 == w { print $2 }' "$work/$1/written.txt")
        if [ "${written:-0}" -lt "$least" ]; then
            echo "$wizard wrote ${written:-0} results, fewer than the $least held"
            ok=1
        fi
    done <<<"$held"
    return "$ok"
}

# As is: every result runs, and each wizard writes what it should.
if ! write_shapes spelled ""; then
    fail "the wizards' results on the shapes:"
    head -20 "$work/spelled/writer.log"
fi
if ! run_perl spelled || [ "$(wc -l <"$work/spelled/perl.log")" -ne 1 ] ||
    ! grep -q -E "^perl shapes: .*, 0 failures$" "$work/spelled/perl.log"; then
    fail "the wizards' results on the Perl shapes do not run under perl -w, quietly:"
    head -20 "$work/spelled/perl.log"
fi
counts_hold spelled >"$work/spelled/counts.log" || {
    fail "the wizards refuse shapes they should write into:"
    cat "$work/spelled/counts.log"
}
head -1 "$work/spelled/writer.log"
cat "$work/spelled/perl.log"

# The names as a skeleton spells them ($this, whatever the constructor
# holds the window in): perl must notice.
write_shapes skeleton --skeleton-spelling
if run_perl skeleton; then
    fail "the skeleton's spelling went unnoticed: the Perl shapes run with it"
fi

# Wizards that refuse every shape (naming a line): the held counts must
# notice.
write_shapes refused --refuse-all || fail "the writer does not take every refusal that names a line"
if counts_hold refused >/dev/null; then
    fail "wizards that refuse every shape went unnoticed: the held counts are met"
fi
finish "Perl wizard shapes"
