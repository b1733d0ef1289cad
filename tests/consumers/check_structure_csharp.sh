#!/usr/bin/env bash
# What the wizards read in C# files, held against two C# parsers.
#
# tree-sitter (its C# grammar, run by node): on real C# written by others,
# three npm packages' sources (UniRx, UniTask, edge-js), and on the C# files
# here; each type's head and end lines, the names its body binds and the
# names the file binds at its top level (csharp_structure_tree.js). A file
# whose #if cuts a head or an "if" in two, which the grammar can't parse
# whole, is compared as the build the reader reads first: the other
# branches blanked, its lines kept (csharp_first_branch.js).
# Mono's compiler: each of the C# files here (in the styles people write)
# and the C# file a Debian package brings is compiled by mcs against a
# stand-in for the toolkit's binding, and a lister reads the types and their
# members from each assembly by reflection.
#
# structure_dump reads the same files; csharp_structure_compare.py compares
# the answers a corpus at a time. The check fails on a corpus where nothing
# was compared, where the reader refuses more than 1% of the files, or where
# the parser sees a declaration the reader misses in a file it doesn't
# refuse; and where its own small program (csharp_check_fixture/) is not
# compared in full, or a reading of it broken on purpose, or a comparison
# made lenient on purpose, goes unnoticed (see below). The parser and the
# packages (pinned versions) are installed with
# npm into a cache folder when missing; without the registry the check
# fails. 15 to 35 s on 8 cores (mcs runs once a file here; tree-sitter
# reads the some 100,000 lines of the packages in a few seconds).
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
cd "$work" || exit 1

# ---- tree-sitter and the packages' sources, from the npm registry -----------
# shellcheck source=tests/consumers/csharp_parser_lib.sh
. "$here/csharp_parser_lib.sh"
corpus_packages="com.neuecc.unirx@7.1.0 com.cysharp.unitask@2.2.5 edge-js@26.1.0"
ensure_csharp_parser || finish "C# structure"
for package in $corpus_packages; do
    folder=$cache/corpus/$package
    [ -f "$folder/ready" ] && continue
    rm -rf "$folder"
    mkdir -p "$folder"
    # shellcheck disable=SC2086
    if (cd "$folder" && npm pack --silent $npm_quick "$package" >pack.log 2>&1) &&
        tar -xzf "$folder"/*.tgz -C "$folder" && rm -f "$folder"/*.tgz; then
        touch "$folder/ready"
    else
        fail "npm could not fetch $package (is the npm registry reachable?)"
        tail -5 "$folder/pack.log"
        finish "C# structure"
    fi
done

# ---- Mono's compiler on the corpus here -------------------------------------
mkdir -p bin
mcs -target:library -out:bin/standin.dll "$here/csharp_toolkit_standin.cs" >standin.log 2>&1 ||
    { fail "the toolkit stand-in does not compile"; cat standin.log; finish "C# structure"; }
mcs -out:bin/lister.exe "$here/csharp_structure_lister.cs" >lister.log 2>&1 ||
    { fail "the lister does not compile"; cat lister.log; finish "C# structure"; }

# Ours must all compile; a package's file counts where mcs compiles it on
# its own.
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
    xargs -P 8 -d '\n' -n 1 bash -c 'IFS=$'"'"'\t'"'"' read -r i f <<<"$1"; compile_one "$i" "$f"' _ &
compiling=$!

# ---- tree-sitter on every corpus, meanwhile ----------------------------------
corpora="ours"
cp ours.list tree-ours.list
for package in $corpus_packages; do
    name=${package%@*}
    corpora="$corpora $name"
    find "$cache/corpus/$package" -name '*.cs' | sort >"tree-$name.list"
done
cat tree-*.list >tree-all.list
node "$here/csharp_structure_tree.js" "$parser_dir/node_modules" tree-all.list >tree.jsonl 2>tree.log ||
    { fail "tree-sitter's reading failed"; tail -5 tree.log; }
"$tools/structure_dump" cs @tree-all.list >tree-dump.jsonl || fail "structure_dump failed"

wait "$compiling"
cat bin/*.map 2>/dev/null | sort >assemblies.map
while read -r file; do
    grep -qF "$file" assemblies.map || { fail "$(basename "$file") does not compile:"; grep -m 5 error bin/*.log | head -5; }
done <ours.list
cut -f2 assemblies.map >compiled.list
"$tools/structure_dump" cs @compiled.list >mcs-dump.jsonl || fail "structure_dump failed"
# shellcheck disable=SC2046
mono bin/lister.exe $(cut -f1 assemblies.map) >listed.tsv || fail "the lister failed"

# ---- The comparisons ------------------------------------------------------------
compare=$here/csharp_structure_compare.py
/usr/bin/python3 "$compare" "mcs: the files here and a Debian package's" mcs-dump.jsonl mcs listed.tsv assemblies.map ||
    fail "the reader disagrees with mcs"
for name in $corpora; do
    grep -Ff "tree-$name.list" tree-dump.jsonl >"tree-dump-$name.jsonl"
    grep -Ff "tree-$name.list" tree.jsonl >"tree-$name.jsonl"
    /usr/bin/python3 "$compare" "tree-sitter: $name" "tree-dump-$name.jsonl" tree "tree-$name.jsonl" ||
        fail "the reader disagrees with tree-sitter on $name"
done
# ---- The check itself, on its own small program --------------------------------
# Two files (csharp_check_fixture/): types of every kind, a partial class, a
# nested one, and a method whose #if and #else leave its braces unlike. The
# comparison must agree on all of it, and fail, naming the answers, on a
# reading without members, one whose types end a line early, one of nothing
# and one that refuses every file (structure_dump breaks it on purpose). A
# comparison made lenient on purpose (CSHARP_COMPARE_LENIENT=ends, an end
# one line off agreeing) must then let the early ends pass: the fixture
# tells such a comparer, and the check fails when run with it.
find "$here/csharp_check_fixture" -name '*.cs' | sort >fixture.list
node "$here/csharp_structure_tree.js" "$parser_dir/node_modules" fixture.list >tree-fixture.jsonl 2>fixture-tree.log ||
    { fail "tree-sitter's reading of the fixture failed"; tail -5 fixture-tree.log; }
fixture() {
    STRUCTURE_DUMP_BREAK=$1 "$tools/structure_dump" cs @fixture.list >"fixture-${1:-intact}.jsonl"
    /usr/bin/python3 "$compare" "fixture ${1:-intact}" "fixture-${1:-intact}.jsonl" tree tree-fixture.jsonl 2>&1
}
# What the comparison fails to tell of the reading broken as $1: each of
# the other arguments it must print, and its failing; empty when it tells
# all.
unnoticed() {
    local how=$1 read
    shift
    if read=$(fixture "$how"); then
        echo "the comparison passes;"
    fi
    for expected in "$@"; do
        case "$read" in
        *"$expected"*) ;;
        *) echo "it doesn't say \"$expected\";" ;;
        esac
    done
}
shop=$here/csharp_check_fixture/shop.cs
dates=$here/csharp_check_fixture/dates.cs
if read=$(fixture ""); then
    expect="answers compared: 40, agreeing: 40"
    missed="MISSED (the parser sees it, the reader doesn't): 0"
    extra="EXTRA (the reader sees it, the parser doesn't): 0"
    case "$read" in
    *"$expect"*"$missed"*"refused: 0 of 2 files"*"$extra"*) ;;
    *) fail "the check on its fixture doesn't say \"$expect\", nothing missed, refused nor extra: $read" ;;
    esac
else
    fail "the check fails on its fixture: $read"
fi
missing=$(unnoticed members "$shop: member Cart.Add" "$shop: member Cart (part 2).Clear" \
    "$dates: member Comparer.Reset")
[ -z "$missing" ] || fail "the check doesn't tell a reading without members: $missing"
missing=$(unnoticed ends "$shop: type Cart end line 21" "$shop: type Cart/Line end line 20" \
    "$dates: type Comparer end line 35")
[ -z "$missing" ] || fail "the check doesn't tell a reading whose types end a line early: $missing"
missing=$(unnoticed nothing "$shop: type Cart head line 10" "$shop: top Bought" "$dates: type Comparer head line 8")
[ -z "$missing" ] || fail "the check doesn't tell a reading of nothing: $missing"
missing=$(unnoticed refuse "FAIL: no answer compared" "refused: 2 of 2 files")
[ -z "$missing" ] || fail "the check doesn't tell a reading that refuses every file: $missing"
if [ -z "$(CSHARP_COMPARE_LENIENT=ends unnoticed ends "$shop: type Cart end line 21")" ]; then
    fail "the fixture doesn't tell a comparison that takes an end one line off for the same"
fi

echo "time: $(($(date +%s) - started)) s"
finish "C# structure"
