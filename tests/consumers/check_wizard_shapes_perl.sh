#!/usr/bin/env bash
# Every wizard on users' Perl files in shapes along independent axes (how
# the constructor holds the window, how the toolkit's binders are loaded,
# package statements and blocks, where the file loads the generated code,
# the pragmas, tabs and CR LF; every value of every axis and every pair of
# values of two axes in some shape), judged by perl: each shape's file runs
# as the program of a perl -w process of its own (four at a time), with the
# writer's driver loaded before it: it makes each class, fires its button
# and menu events and counts each handler's runs (once each), calls its
# getter (it finds its own window's control) and makes the new class, and
# says what it saw work; any warning fails. Nothing one shape loads or
# mentions reaches another. A wizard that refuses must name a line of the
# file (the writer checks that).
# The check fails both ways: the names spelled as a skeleton spells them
# must make perl fail, and wizards that refuse every shape must fall short
# of the number of written results held below. Every result written must
# be seen to work: the driver's counts must equal the writer's, in sum and
# in each shape.
# It then tests itself, breaking one part at a time; each break must make
# it fail:
#   axis: one axis value dropped (as many shapes): the writer refuses;
#   unlined: every refusal without its line: the writer takes none;
#   noline: the same, and such refusals taken: the count of refusals taken
#     without a line must notice;
#   driver: a driver that fires no event, calls no getter and checks no
#     handler's runs: its counts fall short of the results written;
#   package: the wizards' results taken on files that load the generated
#     code in the class's package: perl must fail them;
#   once: the generated identifiers written without "no warnings 'once'":
#     perl -w must warn where a shape's file mentions one once;
#   nothing: the shapes' files written where the run doesn't take them, so
#     that perl judges nothing: each listed shape must have run;
#   failing: one shape's program fails as perl ends it, after the driver
#     has said all ran: its exit status must fail the check;
#   right: the shapes as they ran, with the written lists of two shapes
#     that differ swapped (the sums per wizard stay the same): the
#     comparison of each shape's counts with its written list must fail
#     them.
# Each perl process loads the toolkit, and on a busy machine a check of a
# few hundred of them took long enough to stop it: so a break's shapes run
# only until one fails, and a shape the break leaves as it was takes the
# verdict of the run as is; the skeleton's spelling too runs until perl
# fails a shape.
# Arguments: the panelsmith binary, the source tree, a work directory.
set -u
# shellcheck source=tests/consumers/consumer_lib.sh
. "$(dirname "${BASH_SOURCE[0]}")/consumer_lib.sh"

tool=$tools/wizard_shapes_perl
if [ ! -x "$tool" ]; then
    fail "$tool is not built"
    finish "Perl wizard shapes"
fi
# Shapes of Moo classes run under Moo (libmoo-perl), which the test command
# installs.
if ! perl -MMoo -e 1 2>/dev/null; then
    fail "Moo (libmoo-perl) is not installed"
    finish "Perl wizard shapes"
fi

# The results each wizard must write over the shapes, as the correct run
# writes them: a wizard that refuses more than this has gone wrong. (Each
# wizard that names the generated code refuses the shapes that load it in
# the class's own package, and those that bind a handler on the class or
# ask its window refuse the shapes whose lines don't tell the window.)
held="handler 70
menu 70
stockmenu 88
getter 70
class 74
newhandler 74
newgetter 74"
wizards=$(cut -d' ' -f1 <<<"$held")

# Writes the shapes into $work/$1 with the writer's options $2 (or none);
# the writer's own verdicts (a refusal that names no line, shapes that miss
# an axis value) fail.
write_shapes() {
    local dir=$work/$1
    mkdir -p "$dir"
    # shellcheck disable=SC2086
    env -u DISPLAY "$tool" "$dir" $2 >"$dir/writer.log" 2>&1
}

# Judges the shapes named after $2 that ran in $work/$1 (their logs
# TAG.pl.log), in one pass: a shape fails when it did not run, or says more
# than its one line "shape TAG: COUNTS, 0 failures", or exits with a
# failure (perl's teardown included), or its counts are not one for each
# wizard that shapes.txt says wrote in it. Prints what fails of each and
# returns 1 when any fails. $1 is followed by "ran" to pass over the shapes
# that have no log and to sum the counts per wizard into ran.txt (a shape
# where every wizard refused says no count at all), or by "-".
# (One process for all the shapes: on a busy machine each process started
# costs as much as a shape's checks.)
judge_shapes() {
    local dir=$work/$1 how=$2
    shift 2
    awk -v dir="$dir" -v how="$how" '
        BEGIN {
            while ((getline line < (dir "/shapes.txt")) > 0) {
                n = split(line, field, " ")
                written[field[1]] = ""
                for (i = 5; i <= n; i++) written[field[1]] = written[field[1]] " " field[i]
            }
            status = 0
            for (a = 1; a < ARGC; a++) {
                tag = ARGV[a]
                log_file = dir "/" tag ".pl.log"
                got = (getline line < log_file)
                if (got < 0) {
                    if (how != "ran") { print tag ": did not run"; status = 1 }
                    continue
                }
                said = ""; saidlines = 0; proper = 0; counts = ""
                while (got > 0) {
                    if (line ~ ("^shape " tag ": .*, 0 failures$") || line == "exit 0") proper++
                    if (line ~ ("^shape " tag ": [a-z0-9 ]*, 0 failures$")) {
                        counts = line
                        sub("^shape " tag ": ", "", counts)
                        sub(", 0 failures$", "", counts)
                    } else if (line != "exit 0" && saidlines++ < 5) said = said "\n" line
                    if (how == "ran" && line ~ /^shape [^:]*: .*, [0-9]+ failures$/) {
                        sum = line
                        sub(/^shape [^:]*: /, "", sum)
                        sub(/, [0-9]+ failures$/, "", sum)
                        n = split(sum, field, " ")
                        for (i = 1; i < n; i += 2) ran[field[i]] += field[i + 1]
                    }
                    got = (getline line < log_file)
                }
                close(log_file)
                if (saidlines > 0 || proper != 2) {
                    print tag ":" said
                    status = 1
                    continue
                }
                # Each wizard written in the shape seen to work once, and
                # no other.
                split("", seen)
                n = split(counts, field, " ")
                for (i = 1; i < n; i += 2) seen[field[i]] = field[i + 1]
                right = 1
                n = split(written[tag], field, " ")
                for (i = 1; i <= n; i++) {
                    if (seen[field[i]] != 1) right = 0
                    delete seen[field[i]]
                }
                for (w in seen) right = 0
                if (!right) {
                    print tag ": seen to work: " (counts == "" ? "nothing" : counts) "; written:" (written[tag] == "" ? " nothing" : written[tag])
                    status = 1
                }
            }
            if (how == "ran") {
                printf "" > (dir "/ran.txt")
                for (w in ran) print w, ran[w] > (dir "/ran.txt")
            }
            exit status
        }' "$@"
}

# Runs the shapes' files named after $1 in $work/$1, four at a time, each
# the program of a perl process of its own with the driver loaded first;
# each one's output goes to its FILE.log.
run_files() {
    local dir=$work/$1
    shift
    # A display that refuses the connection (a virtual server busy
    # starting) fails the whole run, which on_display repeats.
    # shellcheck disable=SC2016
    (cd "$dir" && on_display bash -c '
        printf "%s\n" "$@" |
            xargs -P 4 -I{} sh -c "perl -w -I. -MShapeDriver {} >{}.log 2>&1; echo exit \$? >>{}.log"
        ! printf "%s.log\n" "$@" | xargs grep -s -h -E "cannot open display|Unable to initialize GTK"' - "$@")
}

# Runs every shape in $work/$1, each file the program of a perl process of
# its own with the driver loaded first; its output in TAG.log. Prints what
# fails and returns 1 when any shape that shapes.txt lists fails
# (judge_shapes), or when no shape is listed; the counts summed per wizard
# go to ran.txt.
# A break's shapes ($2, the directory of the shapes as they are, already
# run) are judged until one fails: the check fails then as it would with
# all of them judged. And a shape whose file and line in shapes.txt are the
# same there, with the same driver and generated code, takes its log from
# there, as perl would say the same of it. (A log taken where perl would
# say otherwise can only let the break pass, which fails the check.)
run_shapes() {
    local dir=$work/$1 reused=${2:+$work/$2} tag listed batch=() status=0
    listed=$(cut -d' ' -f1 "$dir/shapes.txt" 2>/dev/null)
    if [ -z "$listed" ]; then
        echo "no shape is listed: perl judged nothing"
        status=1
    fi
    if [ -n "$reused" ] && cmp -s "$dir/ShapeDriver.pm" "$reused/ShapeDriver.pm" &&
        cmp -s "$dir/shop_pnx.pl" "$reused/shop_pnx.pl"; then
        for tag in $listed; do
            if cmp -s "$dir/$tag.pl" "$reused/$tag.pl" && [ -f "$reused/$tag.pl.log" ] &&
                cmp -s <(grep "^$tag " "$dir/shapes.txt") <(grep "^$tag " "$reused/shapes.txt"); then
                cp "$reused/$tag.pl.log" "$dir/"
            fi
        done
    fi
    # The listed shapes not judged yet: all at once, or a break's four at a
    # time until one fails.
    for tag in $listed; do
        [ -f "$dir/$tag.pl" ] && [ ! -f "$dir/$tag.pl.log" ] && batch+=("$tag")
        if [ -n "$reused" ] && [ ${#batch[@]} -eq 4 ]; then
            run_files "$1" "${batch[@]/%/.pl}"
            judge_shapes "$1" - "${batch[@]}" >/dev/null || { batch=() && break; }
            batch=()
        fi
    done
    [ ${#batch[@]} -eq 0 ] || run_files "$1" "${batch[@]/%/.pl}"
    # A break's shapes left unjudged after one failed are no fault.
    # shellcheck disable=SC2086
    if [ -n "$reused" ] && ! judge_shapes "$1" ran $listed >/dev/null; then
        listed=$(for tag in $listed; do [ -f "$dir/$tag.pl.log" ] && echo "$tag"; done)
    fi
    # shellcheck disable=SC2086
    judge_shapes "$1" - $listed || status=1
    # shellcheck disable=SC2086
    judge_shapes "$1" ran $listed >/dev/null
    return $status
}

# Whether perl fails some shape listed in $work/$1: the shapes are run four
# at a time, in the order listed, until one fails (or none is listed).
some_shape_fails() {
    local listed tag batch=()
    listed=$(cut -d' ' -f1 "$work/$1/shapes.txt" 2>/dev/null)
    [ -n "$listed" ] || return 0
    for tag in $listed ""; do
        [ -n "$tag" ] && batch+=("$tag")
        if [ ${#batch[@]} -eq 4 ] || { [ -z "$tag" ] && [ ${#batch[@]} -gt 0 ]; }; then
            run_files "$1" "${batch[@]/%/.pl}"
            judge_shapes "$1" - "${batch[@]}" >/dev/null || return 0
            batch=()
        fi
    done
    return 1
}

# The number wizard $2 wrote ($3: written.txt) or was seen to work (ran.txt)
# in $work/$1.
count() {
    awk -v w="$2" '$1 == w { n = $2 } END { print n + 0 }' "$work/$1/$3"
}

# Whether every result written in $work/$1 was seen to work, and nothing
# else; prints each difference.
all_ran() {
    local wizard written ran ok=0
    for wizard in $wizards; do
        written=$(count "$1" "$wizard" written.txt)
        ran=$(count "$1" "$wizard" ran.txt)
        if [ "$written" -ne "$ran" ]; then
            echo "$wizard: $written results written, $ran seen to work"
            ok=1
        fi
    done
    return "$ok"
}

# Whether every wizard wrote at least the held number of results in $work/$1.
counts_hold() {
    local wizard least written ok=0
    while read -r wizard least; do
        written=$(count "$1" "$wizard" written.txt)
        if [ "$written" -lt "$least" ]; then
            echo "$wizard wrote $written results, fewer than the $least held"
            ok=1
        fi
    done <<<"$held"
    return "$ok"
}

# The whole verdict on the shapes in $work/$1, written with options $2
# (with $3, the shapes as they are, whose logs the shapes a break leaves as
# they were take): prints each fault, fails when there is one.
verdict() {
    local faults
    faults=$(
        write_shapes "$1" "$2" || { echo "the writer fails:"; grep -m 5 FAIL "$work/$1/writer.log"; }
        run_shapes "$1" "${3:-}" || echo "perl fails the shapes above"
        all_ran "$1"
        counts_hold "$1"
    )
    echo "$faults"
    [ -z "$faults" ]
}

# As is: every result runs, and each wizard writes what it should.
start=$SECONDS
if said=$(verdict spelled ""); then
    echo "$(grep -c . "$work/spelled/shapes.txt") shapes; written: $(xargs <"$work/spelled/written.txt")"
    echo "each result ran: $(sort "$work/spelled/ran.txt" | xargs) (perl: $((SECONDS - start)) s)"
else
    fail "the wizards' results on the Perl shapes:"
    echo "$said" | head -30
fi

# The comparison of each shape's counts with the wizards written in it:
# judged on the shapes as they ran, with two shapes' written lists swapped
# (so that the sums per wizard, which all_ran compares, stay the same), it
# must fail them.
mkdir -p "$work/right"
cp "$work"/spelled/*.pl.log "$work/right/" 2>/dev/null
awk '{
        list = ""
        for (i = 5; i <= NF; i++) list = list " " $i
        head[NR] = $1 " " $2 " " $3 " " $4; written[NR] = list
        if (!a) a = NR
        else if (!b && list != written[a]) b = NR
    }
    END {
        if (b) { swap = written[a]; written[a] = written[b]; written[b] = swap }
        for (n = 1; n <= NR; n++) print head[n] written[n]
    }' "$work/spelled/shapes.txt" >"$work/right/shapes.txt"
if cmp -s "$work/spelled/shapes.txt" "$work/right/shapes.txt"; then
    fail "break right: no two shapes differ in what was written, so the comparison can't be broken"
# shellcheck disable=SC2046
elif said=$(judge_shapes right - $(cut -d' ' -f1 "$work/right/shapes.txt")); then
    fail "break right went unnoticed: each shape's counts pass against another shape's written list"
else
    echo "break right caught: $(head -2 <<<"$said" | tr '\n' ' ')"
fi

# The names as a skeleton spells them ($this, whatever the constructor
# holds the window in): perl must notice.
write_shapes skeleton --skeleton-spelling
if ! some_shape_fails skeleton; then
    fail "the skeleton's spelling went unnoticed: the Perl shapes run with it"
fi

# Wizards that refuse every shape (naming a line): the held counts must
# notice.
write_shapes refused --refuse-all || fail "the writer does not take every refusal that names a line"
if counts_hold refused >/dev/null; then
    fail "wizards that refuse every shape went unnoticed: the held counts are met"
fi

# The wizards' refusals, each with its line taken out (the writer's break
# $1: unlined, or noline, which takes such a refusal too): the writer must
# fail on every one of them. Prints what goes unnoticed.
refusals_need_a_line() {
    local dir=$work/$1 refusals unlined
    if write_shapes "$1" "--break=$1"; then
        echo "the writer passes refusals without a line"
    fi
    refusals=$(grep -c '^refused: ' "$dir/writer.log")
    unlined=$(grep -c 'refused without naming a line' "$dir/writer.log")
    if [ "$refusals" -eq 0 ] || [ "$unlined" -ne "$refusals" ]; then
        echo "the writer took $((refusals - unlined)) of $refusals refusals without a line"
    fi
}

# The check's own breaks: each must make it fail.
said=$(refusals_need_a_line unlined)
[ -z "$said" ] || fail "refusals without a line: $said"
said=$(refusals_need_a_line noline)
if [ -z "$said" ]; then
    fail "break noline went unnoticed: refusals without a line pass"
else
    echo "break noline caught: $said"
fi
if write_shapes axis --break=axis || ! grep -q 'FAIL: no shape takes' "$work/axis/writer.log"; then
    fail "break axis went unnoticed: the writer wrote shapes with an axis value dropped"
else
    echo "break axis caught: $(grep -m 1 'FAIL: no shape takes' "$work/axis/writer.log")"
fi
for break in driver package once nothing failing; do
    if said=$(verdict "$break" "--break=$break" spelled); then
        fail "break $break went unnoticed: the check passes"
    else
        echo "break $break caught: $(head -3 <<<"$said" | tr '\n' ' ')"
    fi
done
if ! cmp -s <(cat "$work"/spelled/s[0-9]*.pl) <(cat "$work"/driver/s[0-9]*.pl); then
    fail "the break driver changed the shapes themselves"
fi
finish "Perl wizard shapes"
