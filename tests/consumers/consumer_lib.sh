# shellcheck shell=bash
# Shared by the consumer checks (sourced, not run). Each check gets the
# panelsmith binary, the source tree and a work directory; it generates code
# from the example documents and from small documents that
# fixture_documents.cpp builds through the model's API, and hands the code
# to the real consumer. The programs the checks share (fixture_documents,
# generate_window, generate_base, xrc_loader) are built with the tests, into
# tests/consumers/ of the build directory.

bin=$(realpath "$1")
src=$(realpath "$2")
work=$3
builddir=$(dirname "$bin")
tools=$builddir/tests/consumers
rm -rf "$work"
mkdir -p "$work"
work=$(realpath "$work")

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

finish() {
    if [ "$failures" -ne 0 ]; then
        echo "$failures failure(s)"
        exit 1
    fi
    echo "$1: all checks passed"
    exit 0
}

wx_cxxflags=$(wx-config --cxxflags)
wx_libs=$(wx-config --libs std,xrc)
# A build with the sanitizers needs them in everything linked to it.
extra_flags=""
if grep -q '^PANELSMITH_ASAN:BOOL=ON' "$builddir/CMakeCache.txt" 2>/dev/null; then
    extra_flags="-fsanitize=address,undefined"
fi

# Runs a program on the display: the test command provides one; a check run
# by hand without one gets a virtual server of its own. A program that hangs
# (a modal box nobody answers) is stopped. A virtual server that is busy
# resetting after its last client left, or one still starting beside
# another check's, refuses connections for a while, so a program that could
# not open the display is run again until the display answers, for up to
# display_hang_seconds: only a hang takes that long, however busy the
# machine is.
display_hang_seconds=180
on_display() {
    local status log=$work/on_display.log
    local deadline=$((SECONDS + display_hang_seconds))
    while :; do
        if [ -n "${DISPLAY:-}" ]; then
            timeout 300 "$@" >"$log" 2>&1
        else
            timeout 300 xvfb-run -a -s "-screen 0 1280x1024x24" "$@" >"$log" 2>&1
        fi
        status=$?
        if [ "$status" -eq 0 ] || ! grep -q -E "DISPLAY set properly|cannot open display|without a display connection|Unable to initialize GTK" "$log"; then
            break
        fi
        if [ "$SECONDS" -ge "$deadline" ]; then
            echo "the display did not answer in $display_hang_seconds s"
            break
        fi
        # Asked again at once would only load the busy server further.
        sleep 0.2
    done
    cat "$log"
    return "$status"
}

# Builds a C++ program from the given sources against the installed wx.
compile_program() {
    local output=$1
    shift
    # shellcheck disable=SC2086
    g++ -std=c++17 -o "$output" "$@" $wx_cxxflags $extra_flags $wx_libs
}

# Lays out the documents under $work/docs: one directory per group of
# documents, whose generated code is checked together. The examples stand
# alone; the fixture program adds its groups.
prepare_documents() {
    local example name
    mkdir -p "$work/docs"
    for example in "$src"/examples/*.pnx; do
        name=$(basename "$example" .pnx)
        mkdir -p "$work/docs/example-$name"
        cp "$example" "$work/docs/example-$name/"
    done
    if [ ! -x "$tools/fixture_documents" ]; then
        fail "$tools/fixture_documents is not built"
        return 1
    fi
    # Checks that run it again (for more documents) find it in the work
    # directory too.
    ln -sf "$tools/fixture_documents" "$work/fixture_documents"
    if ! env -u DISPLAY "$tools/fixture_documents" "$work/docs"; then
        fail "cannot write the fixture documents"
        return 1
    fi
}

# The directories of the document groups.
document_groups() {
    find "$work/docs" -mindepth 1 -maxdepth 1 -type d | sort
}

# Generates one output of a document with the program's batch mode.
generate() {
    local doc=$1 switch=$2
    if ! env -u DISPLAY "$bin" "$doc" "$switch" 2>"$work/generate.err"; then
        fail "$switch $doc: $(cat "$work/generate.err")"
        return 1
    fi
    if [ -s "$work/generate.err" ]; then
        echo "note: $switch $doc: $(cat "$work/generate.err")"
    fi
}

# The top-level objects of a generated XRC file, one "class name" a line.
# Any line end the document asked for is read as one.
xrc_objects() {
    tr '\r' '\n' <"$1" | sed -n 's/^<object class="\([A-Za-z]*\)" name="\([^"]*\)".*/\1 \2/p'
}

# The bitmap-list functions of a generated C++ header, one a line.
bitmap_functions() {
    tr '\r' '\n' <"$1" | sed -n 's/^wxBitmap \([A-Za-z_][A-Za-z0-9_]*\)( size_t index );.*/\1/p'
}
