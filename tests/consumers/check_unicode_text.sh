#!/usr/bin/env bash
# Text the resource file can't hold (Japanese, a Polish l, an em dash, next
# to Latin-9 letters and the euro sign) written straight from a document in
# memory, as the write commands do, reaches every consumer unchanged:
# generated C++ and XRC build on real windows and show it, Python and Perl
# show it, and the C# file parses with the Mono compiler and holds only
# ASCII, since that compiler reads UTF-8 and would turn a Latin-9 byte into
# U+FFFD.
# Arguments: the panelsmith binary, the source tree, a work directory.
set -u
# shellcheck source=tests/consumers/consumer_lib.sh
. "$(dirname "${BASH_SOURCE[0]}")/consumer_lib.sh"

out=$work/unicode
mkdir -p "$out"
# Built with the tests (tests/CMakeLists.txt).
if [ ! -x "$tools/unicode_outputs" ]; then
    fail "$tools/unicode_outputs is not built"
    finish "Unicode text"
fi
if ! env -u DISPLAY "$tools/unicode_outputs" "$out" 2>"$work/outputs.err"; then
    fail "cannot write the outputs: $(cat "$work/outputs.err")"
    finish "Unicode text"
fi

run_check() {
    local label=$1
    shift
    if ! (cd "$out" && on_display "$@" >"$work/run.log" 2>&1); then
        fail "$label:"
        head -40 "$work/run.log"
        return
    fi
    echo "$label: $(tail -1 "$work/run.log")"
}

if (cd "$out" && compile_program text_driver "$src/tests/consumers/text_driver.cpp" unicode_pnx.cpp -I. \
    2>"$work/compile.log"); then
    run_check "C++" ./text_driver
    run_check "XRC" ./text_driver --xrc unicode_pnx.xrc
else
    fail "the generated C++ does not compile:"
    head -40 "$work/compile.log"
fi
run_check "Python" /usr/bin/python3 "$src/tests/consumers/text_driver.py" unicode_pnx.py
run_check "Perl" perl "$src/tests/consumers/text_driver.pl" unicode_pnx.pl

cs=$out/unicode_pnx.cs
if LC_ALL=C grep -n '[^[:print:][:space:]]' "$cs" >"$work/cs_bytes.log"; then
    fail "the C# file holds bytes beyond ASCII:"
    head -5 "$work/cs_bytes.log"
fi
grep -q '"\\u65E5\\u672C \\u0142 \\u2014 caf\\u00E9 \\u00FC \\u20AC \\u0152"' "$cs" ||
    fail "the C# file does not hold the escaped text"
if mcs --parse "$cs" >"$work/mcs.log" 2>&1; then
    echo "C#: parses"
else
    fail "the C# file does not parse:"
    head -20 "$work/mcs.log"
fi
finish "Unicode text"
