#!/usr/bin/env bash
# What the wizards read in Perl files (reading/text/SourceStructure, printed by
# structure_dump) agrees with PPI's reading on the Perl files of named
# Debian packages, which the test command installs: wxPerl (libwx-perl),
# PPI itself (libppi-perl) and perl's own library (perl-modules-5.36,
# perl-base, libperl5.36). Each package is a corpus of its own, every .pm
# and .pl file it lists (dpkg -L), so that the corpus does not change with
# whatever else is installed; left out are the Unicode tables below
# unicore/ (half the files and lines, generated data: one here-document or
# list each). Compared (structure_ppi.pl): each package's
# stretches, the names each package binds, the top-level names (the
# packages and the names main binds) and the package in effect at each
# line. The check fails on MISSED (PPI sees a package or a name the reader
# doesn't, in a file the reader has no doubt about) and WRONG (a stretch
# that ends elsewhere, another package at a line); when it compared no
# answer; and when the reader refuses more than 1% of a corpus's files that
# PPI reads with nothing amiss (each refused file is listed with the
# reason). Names the reader sees that PPI doesn't (EXTRA: at worst a
# refusal of a name) are counted. First the check tests itself on its own
# small program, read whole, read broken on purpose and compared leniently
# on purpose (see below).
# About 940 files and 470,000 lines: about 95 s of processor time, which
# the parts share (about 15 s on 8 idle cores; the largest file takes 6 s).
# Arguments: the panelsmith binary, the source tree, a work directory.
set -u
# shellcheck source=tests/consumers/consumer_lib.sh
. "$(dirname "${BASH_SOURCE[0]}")/consumer_lib.sh"

packages=(libwx-perl libppi-perl perl-modules-5.36 perl-base libperl5.36)

if [ ! -x "$tools/structure_dump" ]; then
    fail "$tools/structure_dump is not built"
    finish "perl structure"
fi
if ! perl -MPPI -e 1 2>/dev/null; then
    fail "PPI (libppi-perl) is not installed"
    finish "perl structure"
fi
# Judges PPI's comparison ($1, the parts' outputs joined) of the files that
# $2 lists ("PACKAGE FILE" a line): prints the counts and the answers that
# differ, and a line "FAULT: REASON" for each reason to fail.
judge() {
    local ppi=$1 owned=$2 total files lines compared agree missed wrong refused unsure extras
    read -r files lines compared agree missed wrong refused unsure extras < <(
        awk '/^COUNTS/ { for (i = 2; i <= 10; i++) sum[i] += $i }
             END { for (i = 2; i <= 10; i++) printf "%d ", sum[i]; print "" }' "$ppi")
    total=$(grep -vc '^EMPTY ' "$owned")
    [ "${files:-0}" -eq "$total" ] || echo "FAULT: PPI's side read $files of $total files"
    echo "corpus: $files files of $(awk '$1 != "EMPTY" { print $1 }' "$owned" | uniq | xargs), $lines lines"
    echo "answers compared: $compared, agreeing: $agree"
    [ "${compared:-0}" -gt 0 ] || echo "FAULT: no answer was compared"
    echo "MISSED: $missed"
    grep '^MISSED' "$ppi" | head -20
    echo "WRONG: $wrong"
    grep '^WRONG' "$ppi" | head -20
    echo "files refused where PPI reads nothing amiss: $refused"
    grep '^REFUSED' "$ppi"
    # At most 1% of each package's files refused.
    grep '^REFUSED' "$ppi" | sed -E 's/^REFUSED: (.*):[0-9]+: .*/\1/' >"$ppi.refused"
    while read -r package total refusedHere; do
        echo "  $package: $refusedHere of $total files refused"
        [ $((refusedHere * 100)) -le "$total" ] ||
            echo "FAULT: $package: $refusedHere of $total files refused (more than 1%)"
    done < <(awk 'FILENAME == ARGV[1] { refused[$0] = 1; next }
                  $1 != "EMPTY" { file = substr($0, length($1) + 2); total[$1]++; if (file in refused) count[$1]++ }
                  END { for (p in total) print p, total[p], count[p] + 0 }' "$ppi.refused" "$owned" | LC_ALL=C sort)
    echo "files PPI itself can't match the braces of (not compared): $unsure"
    echo "EXTRA (names the reader sees and PPI doesn't): $extras"
    grep '^EXTRA' "$ppi" | head -5
    [ "$missed" -eq 0 ] || echo "FAULT: $missed declarations PPI sees are missed by the reader"
    [ "$wrong" -eq 0 ] || echo "FAULT: $wrong answers differ from PPI's"
}

# The check itself, on its own small program (structure_perl_fixture/:
# package statements and blocks, subs of their own and of others, globs
# and constants, names main binds, an eval of joined strings that leaves
# one package unknown). Read as it is, every answer agrees; read broken
# on purpose (structure_dump's STRUCTURE_DUMP_BREAK: no names bound, every
# package ending a line early, nothing read, every file refused), the
# verdict fails and names the answers the break spoils. A comparison made
# lenient on purpose (STRUCTURE_PPI_LENIENT=ends: an end a line off
# agrees) must not pass this test of the check: else the test could not
# tell a comparer that lets a fault through.
fixture=$work/fixture
mkdir -p "$fixture"
cp "$src"/tests/consumers/structure_perl_fixture/* "$fixture/"
for file in "$fixture"/*; do echo "fixture $file"; done >"$work/fixture_owned"
# The answers each broken reading must be named for: "BREAK|TEXT" a line.
expected_answers="subs|MISSED: $fixture/Shop.pm:12: Shop::OnBuy
subs|MISSED: $fixture/Shop.pm:16: Shop::GetCount
subs|MISSED: $fixture/Plugin.pm:3: Plugin::Base::check
ends|WRONG: $fixture/Shop.pm:1: package Shop ends at line 26, the reader says 25
ends|WRONG: $fixture/Plugin.pm:14: package Plugin::Other ends at line 26, the reader says 25
nothing|MISSED: $fixture/Shop.pm:1: package Shop
nothing|MISSED: $fixture/shop.pl:10: package Money
refuse|REFUSED: $fixture/Plugin.pm:1: refused on purpose (STRUCTURE_DUMP_BREAK)"
# Reads the fixture broken as $1 asks and compares it, lenient as $2 asks;
# prints the stem of the output files (.json the reading, .txt the
# comparison, .verdict the judgement).
fixture_run() {
    local out=$work/fixture-${1:-intact}-${2:-strict}
    STRUCTURE_DUMP_BREAK=$1 "$tools/structure_dump" --packages pl "$fixture"/* >"$out.json"
    STRUCTURE_PPI_LENIENT=$2 perl "$src/tests/consumers/structure_ppi.pl" "$out.json" >"$out.txt"
    judge "$out.txt" "$work/fixture_owned" >"$out.verdict"
    echo "$out"
}
# The test of the check, its comparison lenient as $1 asks: a line for
# each fault that goes unnoticed.
self_test() {
    local out how text
    out=$(fixture_run "" "$1")
    if grep -q '^FAULT' "$out.verdict"; then
        echo "the check fails on its fixture: $(grep '^FAULT' "$out.verdict" | tr '\n' ' ')"
    fi
    grep -qx "answers compared: 104, agreeing: 104" "$out.verdict" ||
        echo "the fixture's answers are not 104, all agreeing: $(grep '^answers' "$out.verdict")"
    for how in subs ends nothing refuse; do
        out=$(fixture_run "$how" "$1")
        grep -q '^FAULT' "$out.verdict" || echo "the check passes a reading broken as \"$how\""
    done
    while IFS='|' read -r how text; do
        grep -qxF "$text" "$work/fixture-$how-${1:-strict}.txt" ||
            echo "the check on a reading broken as \"$how\" doesn't say \"$text\""
    done <<<"$expected_answers"
}
unnoticed=$(self_test "")
while IFS= read -r line; do
    [ -n "$line" ] && fail "$line"
done <<<"$unnoticed"
case "$(self_test ends)" in
*'broken as "ends" doesn'"'"'t say'*) ;;
*) fail "the check's test of itself passes a comparison that lets a package's end a line off agree" ;;
esac
[ -z "$unnoticed" ] &&
    echo "the check's own fixture: every answer agrees; each broken reading and the lenient comparison noticed"

start=$(date +%s)

# "PACKAGE FILE" for each Perl file of each package, each file once.
for package in "${packages[@]}"; do
    count=0
    while IFS= read -r file; do
        [ -f "$file" ] || continue
        printf '%s %s\n' "$package" "$file"
        count=$((count + 1))
    done < <(dpkg -L "$package" 2>/dev/null | grep -E '\.(pm|pl)$' | grep -v '/unicore/' | LC_ALL=C sort)
    [ "$count" -gt 0 ] || echo "EMPTY $package"
done | awk '$1 == "EMPTY" || !seen[$2]++' >"$work/owned"
while read -r _ package; do
    fail "the package $package lists no Perl file: is it installed?"
done < <(grep '^EMPTY ' "$work/owned")
grep -v '^EMPTY ' "$work/owned" | cut -d' ' -f2- >"$work/corpus"

parts=8
for part in $(seq 0 $((parts - 1))); do
    awk -v part="$part" -v parts="$parts" '(NR - 1) % parts == part' "$work/corpus" >"$work/corpus_$part"
    ("$tools/structure_dump" --packages pl "@$work/corpus_$part" >"$work/dump_$part.json" ||
        echo "structure_dump failed on part $part") >"$work/dump_$part.status" &
done
wait
cat "$work"/dump_*.status
grep -q failed "$work"/dump_*.status && fail "structure_dump failed"
cat "$work"/dump_*.json >"$work/reader.json"
# PPI's reading takes most of the time, about in proportion to the lines:
# the files go to the parts largest first, each to the part with the fewest
# lines so far.
perl -e 'my ($in, $dir, $parts) = @ARGV; open my $f, "<", $in or die "$in: $!";
         my @files = sort { $b->[0] <=> $a->[0] } map { [ /"lines":(\d+)/ ? $1 : 0, $_ ] } <$f>;
         my @load = (0) x $parts; my @out;
         open $out[$_], ">", "$dir/reader_$_.json" or die "$!" for 0 .. $parts - 1;
         for my $file (@files) {
             my ($least) = sort { $load[$a] <=> $load[$b] || $a <=> $b } 0 .. $parts - 1;
             $load[$least] += $file->[0];
             print { $out[$least] } $file->[1];
         }' "$work/reader.json" "$work" "$parts"
for part in $(seq 0 $((parts - 1))); do
    perl "$src/tests/consumers/structure_ppi.pl" "$work/reader_$part.json" >"$work/ppi_$part.txt" &
done
wait
cat "$work"/ppi_*.txt >"$work/ppi.txt"
judge "$work/ppi.txt" "$work/owned" >"$work/verdict"
grep -v '^FAULT: ' "$work/verdict"
while IFS= read -r fault; do
    fail "${fault#FAULT: }"
done < <(grep '^FAULT: ' "$work/verdict")
echo "time: $(($(date +%s) - start)) s"
finish "perl structure"
