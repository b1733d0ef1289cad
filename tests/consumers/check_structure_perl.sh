#!/usr/bin/env bash
# What the wizards read in Perl files (reading/SourceStructure, printed by
# structure_dump) agrees with PPI's reading on the Perl modules Debian
# installs: wxPerl's Wx modules, the core library and the lib*-perl
# packages' modules. Compared (structure_ppi.pl): each package's stretches,
# the names each package binds, the package names and the package in effect
# at each line. MISSED (PPI sees a package or a name the reader doesn't, in
# a file the reader has no doubt about) and WRONG (a stretch that ends
# elsewhere, another package at a line) fail the check; files the reader
# refuses where PPI reads nothing amiss and names the reader sees that PPI
# doesn't (EXTRA: at worst a refusal of a name) are counted.
# Every file is read when the corpus is small enough; else every n-th of
# the sorted list, the same each run. 10 to 20 s on 8 cores (about 50 s of processor time).
# Arguments: the panelsmith binary, the source tree, a work directory.
set -u
# shellcheck source=tests/consumers/consumer_lib.sh
. "$(dirname "${BASH_SOURCE[0]}")/consumer_lib.sh"

if [ ! -x "$tools/structure_dump" ]; then
    fail "$tools/structure_dump is not built"
    finish "perl structure"
fi
if ! perl -MPPI -e 1 2>/dev/null; then
    fail "PPI (libppi-perl) is not installed"
    finish "perl structure"
fi
start=$(date +%s)

find /usr/lib/x86_64-linux-gnu/perl5/*/Wx.pm /usr/lib/x86_64-linux-gnu/perl5/*/Wx \
    /usr/share/perl/5.* /usr/share/perl5 -type f \( -name '*.pm' -o -name '*.pl' \) 2>/dev/null |
    LC_ALL=C sort >"$work/all"
total=$(wc -l <"$work/all")
# At most about 800 files: every n-th.
step=$(((total + 799) / 800))
[ "$step" -ge 1 ] || step=1
awk -v step="$step" '(NR - 1) % step == 0' "$work/all" >"$work/corpus"
if [ "$(wc -l <"$work/corpus")" -lt 100 ]; then
    fail "the corpus holds too few files ($(wc -l <"$work/corpus")): are libwx-perl and the core library installed?"
    finish "perl structure"
fi

"$tools/structure_dump" --packages pl "@$work/corpus" >"$work/reader.json" || fail "structure_dump failed"
parts=8
for part in $(seq 0 $((parts - 1))); do
    perl "$src/tests/consumers/structure_ppi.pl" "$work/reader.json" "$part" "$parts" >"$work/ppi_$part.txt" &
done
wait
cat "$work"/ppi_*.txt >"$work/ppi.txt"
read -r files lines compared agree missed wrong refused unsure extras < <(
    awk '/^COUNTS/ { for (i = 2; i <= 10; i++) sum[i] += $i }
         END { for (i = 2; i <= 10; i++) printf "%d ", sum[i]; print "" }' "$work/ppi.txt")
[ "${files:-0}" -eq "$(wc -l <"$work/corpus")" ] || fail "PPI's side read $files of $(wc -l <"$work/corpus") files"

echo "corpus: $files files ($total installed, every $step. read), $lines lines"
echo "answers compared: $compared, agreeing: $agree"
echo "MISSED: $missed"
grep '^MISSED' "$work/ppi.txt" | head -20
echo "WRONG: $wrong"
grep '^WRONG' "$work/ppi.txt" | head -20
echo "files refused where PPI reads nothing amiss: $refused"
grep '^REFUSED' "$work/ppi.txt" | head -5
echo "files PPI itself can't match the braces of (not compared): $unsure"
echo "EXTRA (names the reader sees and PPI doesn't): $extras"
grep '^EXTRA' "$work/ppi.txt" | head -5
[ "$missed" -eq 0 ] || fail "$missed declarations PPI sees are missed by the reader"
[ "$wrong" -eq 0 ] || fail "$wrong answers differ from PPI's"
echo "time: $(($(date +%s) - start)) s"
finish "perl structure"
