#!/usr/bin/env bash
# What the wizards read in C# files, held against Mono's compiler: each file
# of a corpus (the C# files here, in the styles people write, and the real
# C# a Debian package brings) is read by structure_dump and compiled by mcs
# (against a stand-in for the toolkit's binding); a lister reads the types
# and their members from each assembly by reflection, and
# csharp_structure_compare.py compares the answers. The check fails when the
# compiler sees a declaration the reader misses in a file it doesn't doubt.
# About 20 s on 8 cores (some 50 s of processor time: mcs runs once a file).
# Arguments: the panelsmith binary, the source tree, a work directory.
set -u
# shellcheck source=tests/consumers/consumer_lib.sh
. "$(dirname "${BASH_SOURCE[0]}")/consumer_lib.sh"

started=$(date +%s)
if [ ! -x "$tools/structure_dump" ]; then
    fail "$tools/structure_dump is not built"
    finish "C# structure"
fi
here=$src/tests/consumers
mkdir -p "$work/bin"
cd "$work" || exit 1
mcs -target:library -out:bin/standin.dll "$here/csharp_toolkit_standin.cs" >standin.log 2>&1 ||
    { fail "the toolkit stand-in does not compile"; cat standin.log; finish "C# structure"; }
mcs -out:bin/lister.exe "$here/csharp_structure_lister.cs" >lister.log 2>&1 ||
    { fail "the lister does not compile"; cat lister.log; finish "C# structure"; }

# The corpus: ours must all compile; a package's file counts where mcs
# compiles it on its own.
find "$here/csharp_corpus" -name '*.cs' | sort >ours.list
: >theirs.list
for real in /usr/lib/node_modules/npm/node_modules/node-gyp/lib/Find-VisualStudio.cs; do
    [ -f "$real" ] && echo "$real" >>theirs.list
done

# One assembly per file. The symbols of a file's #if lines are defined: the
# compiler then reads each group's first branch, as the reader does.
compile_one() {
    local index=$1 file=$2 symbols
    symbols=$(grep -ohE '^[[:space:]]*#[[:space:]]*(el)?if\b.*' "$file" | sed -E 's/^[[:space:]]*#[[:space:]]*(el)?if//' |
        grep -oE '[A-Za-z_][A-Za-z0-9_]*' | grep -vxE 'true|false' | sort -u | paste -sd';')
    if mcs -target:library -unsafe -nowarn:0169,0414,0649,0067,0219,0168,0162,0660,0661,1998,0108,0114,0618 \
        -r:bin/standin.dll ${symbols:+"-define:$symbols"} -out:"bin/$index.dll" "$file" >"bin/$index.log" 2>&1; then
        printf '%s\t%s\n' "bin/$index.dll" "$file" >"bin/$index.map"
    fi
}
export -f compile_one
cat ours.list theirs.list | awk '{ printf "%d\t%s\n", NR, $0 }' |
    xargs -P 8 -d '\n' -n 1 bash -c 'IFS=$'"'"'\t'"'"' read -r i f <<<"$1"; compile_one "$i" "$f"' _
cat bin/*.map 2>/dev/null | sort >assemblies.map
while read -r file; do
    grep -qF "$file" assemblies.map || { fail "$(basename "$file") does not compile:"; grep -m 5 error bin/*.log | head -5; }
done <ours.list

cut -f2 assemblies.map >compiled.list
"$tools/structure_dump" cs @compiled.list >dump.jsonl || fail "structure_dump failed"
# shellcheck disable=SC2046
mono bin/lister.exe $(cut -f1 assemblies.map) >listed.tsv || fail "the lister failed"
files=$(wc -l <compiled.list)
lines=$(xargs -d '\n' cat <compiled.list | wc -l)
echo "corpus: $files files ($(wc -l <ours.list) written for the check, $(wc -l <theirs.list) from packages), $lines lines"
/usr/bin/python3 "$here/csharp_structure_compare.py" dump.jsonl listed.tsv assemblies.map ||
    fail "the reader misses declarations the compiler sees"
echo "time: $(($(date +%s) - started)) s"
finish "C# structure"
