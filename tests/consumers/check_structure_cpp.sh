#!/usr/bin/env bash
# What the wizards read in C++ files (the classes, the lines of their heads
# and ends, the namespaces they belong to, their members, the names at
# namespace level, the member functions defined outside their class), held
# against clang's AST on real programs: the toolkit's samples, a fixed third
# of its headers, Qt 5's examples and gtkmm's. A program's own header is read
# in the context of a source that really includes it (not only names it in
# an #if branch clang doesn't take). The check fails on any declaration clang sees
# that the reader misses in a file it has no doubt about, when the reader
# refuses more than 1% of a corpus's files or its doubts leave more than 1%
# of the answers uncompared, and when a corpus compares no answer; the names
# only the reader sees (in #if branches clang doesn't take) and the files
# clang can't parse are counted. Every miss and refusal, with its lines, is
# written to findings.txt in the work directory.
# First, a file with a byte order mark or CR LF line ends must read as the
# same file without them (the editor hands the wizards its text so).
# 45 to 80 s on 8 cores at a load of 12 to 15; 2.5 minutes of processor time.
# Arguments: the panelsmith binary, the source tree, a work directory.
set -u
# shellcheck source=tests/consumers/consumer_lib.sh
. "$(dirname "${BASH_SOURCE[0]}")/consumer_lib.sh"

python=/usr/bin/python3
if [ ! -x "$tools/structure_dump" ]; then
    fail "$tools/structure_dump is not built"
    finish "C++ structure"
fi
if ! "$python" -c "import clang.cindex" 2>/dev/null; then
    fail "needs python3-clang-14"
    finish "C++ structure"
fi
for folder in /usr/share/doc/wx3.2-examples/examples/samples /usr/include/wx-3.2/wx \
              /usr/lib/x86_64-linux-gnu/qt5/examples /usr/share/doc/gtkmm-documentation/tutorial/html \
              /usr/share/doc/libgtkmm-3.0-dev/examples; do
    if [ ! -d "$folder" ]; then
        fail "$folder is missing (wx3.2-examples, libwxgtk3.2-dev, qtbase5-examples, gtkmm-documentation, libgtkmm-3.0-dev)"
    fi
done
for program in /usr/lib/qt5/bin/uic /usr/lib/qt5/bin/qdbusxml2cpp; do
    [ -x "$program" ] || fail "$program is missing (qtbase5-dev-tools)"
done
[ "$failures" -eq 0 ] || finish "C++ structure"

# The same class, read from a plain file, from one with a byte order mark and
# from one with CR LF line ends.
mkdir -p "$work/encodings"
printf 'namespace shop {\nclass Cart : public Base\n{\npublic:\n    void OnBuy();\n    int m_count;\n};\n}\nvoid shop::Cart::OnBuy()\n{\n}\n' \
    >"$work/encodings/plain.cpp"
{ printf '\357\273\277'; cat "$work/encodings/plain.cpp"; } >"$work/encodings/bom.cpp"
sed 's/$/\r/' "$work/encodings/plain.cpp" >"$work/encodings/crlf.cpp"
plain=$("$tools/structure_dump" cpp "$work/encodings/plain.cpp" | sed 's/^{"file":"[^"]*",//')
case "$plain" in
*'"name":"Cart","head":2,"end":7'*'"OnBuy"'*'"m_count"'*'"namespaces":["shop"]'*) ;;
*) fail "the plain file reads as $plain" ;;
esac
for variant in bom crlf; do
    read=$("$tools/structure_dump" cpp "$work/encodings/$variant.cpp" | sed 's/^{"file":"[^"]*",//')
    if [ "$read" != "$plain" ]; then
        fail "the file with a $variant reads as $read, without it as $plain"
    fi
done

# The check itself, on its own small program: two headers that the first
# source naming them doesn't include, classes in an inline and an unnamed
# namespace, and one in a namespace that macros of an included header open
# (structure_dump hands the reader that header as the wizards do; without
# it the class stands under a doubt), with a conversion to its template
# argument's type, a class whose head each branch of an #if spells, and a
# class's private class its source defines ("class Shop::BuyPanel"). It
# must compare them all, and fail when the reading loses the namespaces,
# reads nothing, reads a class clang doesn't see outside the #if branches
# that may hold one, or refuses every file (structure_dump breaks it on
# purpose).
fixture() {
    local how=$1
    [ "$how" = intact ] && how=
    mkdir -p "$work/fixture-$1"
    STRUCTURE_DUMP_BREAK=$how "$python" "$src/tests/consumers/check_structure_cpp.py" "$tools/structure_dump" \
        "$work/fixture-$1" "include fixture" 2>&1
}
expect_in() {
    case "$2" in
    *"$3"*) ;;
    *) fail "the check on its fixture ($1) doesn't say \"$3\": $2" ;;
    esac
}
if read=$(fixture intact); then
    # Four are the included header's macros, which the includer binds too.
    expect_in intact "$read" "56 answers compared, 56 agree; MISSED 0; refused 0; EXTRA 0 (classes outside #if branches 0)"
    expect_in intact "$read" "doubts bounded to some lines in 0 files"
    expect_in intact "$read" "read in a later one that includes them, or alone): 2"
else
    fail "the check fails on its fixture: $read"
fi
if read=$(fixture namespaces); then
    fail "the check passes a reading without namespaces: $read"
fi
expect_in namespaces "$read" "MISSED include-fixture/hidden.h:4: class Hidden: namespace shop::v2"
expect_in namespaces "$read" "MISSED include-fixture/lonely.h:4: class Lonely: namespace tools::(unnamed)"
expect_in namespaces "$read" "MISSED include-fixture/wrapped.h:4: class Wrapped: namespace shop"
if read=$(fixture nothing); then
    fail "the check passes a reading of nothing: $read"
fi
expect_in nothing "$read" "MISSED include-fixture/hidden.h:4: class Hidden not seen"
expect_in nothing "$read" "MISSED include-fixture/lonely.h:4: class Lonely not seen"
expect_in nothing "$read" "MISSED include-fixture/wrapped.h:4: class Wrapped not seen"
if read=$(fixture phantom); then
    fail "the check passes a reading with a class of each running on to the file's end: $read"
fi
expect_in phantom "$read" "EXTRA CLASS include-fixture/remote.h:4: class BuyDialog clang doesn't see (lines 4 to 15)"
expect_in phantom "$read" "EXTRA CLASS include-fixture/hidden.h:4: class Hidden clang doesn't see"
expect_in phantom "$read" "MISSED 0"
if read=$(fixture refuse); then
    fail "the check passes a reading that refuses every file: $read"
fi
expect_in refuse "$read" "FAIL include fixture: no answer compared"
expect_in refuse "$read" "FAIL include fixture: the reader refuses 9 of 9 files"

if ! "$python" "$src/tests/consumers/check_structure_cpp.py" "$tools/structure_dump" "$work"; then
    fail "the reader misses declarations clang sees, refuses too many files or compares nothing"
fi
finish "C++ structure"
