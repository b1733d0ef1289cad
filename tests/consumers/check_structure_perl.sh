#!/usr/bin/env bash
# What the wizards read in Perl files (reading/SourceStructure, printed by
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
# refusal of a name) are counted.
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
read -r files lines compared agree missed wrong refused unsure extras < <(
    awk '/^COUNTS/ { for (i = 2; i <= 10; i++) sum[i] += $i }
         END { for (i = 2; i <= 10; i++) printf "%d ", sum[i]; print "" }' "$work/ppi.txt")
[ "${files:-0}" -eq "$(wc -l <"$work/corpus")" ] || fail "PPI's side read $files of $(wc -l <"$work/corpus") files"

echo "corpus: $files files of ${packages[*]}, $lines lines"
echo "answers compared: $compared, agreeing: $agree"
[ "${compared:-0}" -gt 0 ] || fail "no answer was compared"
echo "MISSED: $missed"
grep '^MISSED' "$work/ppi.txt" | head -20
echo "WRONG: $wrong"
grep '^WRONG' "$work/ppi.txt" | head -20
echo "files refused where PPI reads nothing amiss: $refused"
grep '^REFUSED' "$work/ppi.txt"
# At most 1% of each package's files refused.
grep '^REFUSED' "$work/ppi.txt" | sed -E 's/^REFUSED: (.*):[0-9]+: .*/\1/' >"$work/refused"
while read -r package total refusedHere; do
    echo "  $package: $refusedHere of $total files refused"
    [ $((refusedHere * 100)) -le "$total" ] || fail "$package: $refusedHere of $total files refused (more than 1%)"
done < <(awk 'FILENAME == ARGV[1] { refused[$0] = 1; next }
              $1 != "EMPTY" { file = substr($0, length($1) + 2); total[$1]++; if (file in refused) count[$1]++ }
              END { for (p in total) print p, total[p], count[p] + 0 }' "$work/refused" "$work/owned" | LC_ALL=C sort)
echo "files PPI itself can't match the braces of (not compared): $unsure"
echo "EXTRA (names the reader sees and PPI doesn't): $extras"
grep '^EXTRA' "$work/ppi.txt" | head -5
[ "$missed" -eq 0 ] || fail "$missed declarations PPI sees are missed by the reader"
[ "$wrong" -eq 0 ] || fail "$wrong answers differ from PPI's"
echo "time: $(($(date +%s) - start)) s"
finish "perl structure"
