#!/usr/bin/env bash
# Every name the C++ wizards write reaches what they mean, as g++ resolves it,
# over users' files generated along independent axes (wizard_shapes_cpp.cpp:
# where the generated header is included, precompiled headers among them;
# the class's namespaces, where the class stands (nested in a class among
# them), the toolkit's includes, names beside the class, the layout; the
# identifiers' names bound in the class or its bases (bases in headers found
# only through the include path, at the end of a chain of 20, or of a last name
# two namespaces hold among them), in the class's namespace (through a
# using-directive or an inline namespace among them), the user's macros
# and names for the wizards' names, the toolkit's wxID_OK among them, how
# the build finds headers, and GTK's and glib's headers found through
# pkg-config's folders on the database's command line; every
# value and every pair of values of two axes in some shape, asserted; and
# shapes where every wizard must write: the class in inline namespaces
# nested between named ones, its source in the namespace they hold, and in a
# version an #if picks that the database's -D decides, g++ given the same
# -D). On
# each shape the event-handler, menu-handler, getter and class wizards run
# (the getter for the generated code's text control, and for the toolkit's
# check box of wxID_APPLY, which <wx/dialog.h> doesn't declare; and the
# handler and getter on the new class); each result either builds
# and runs as asked (the dialog built, the button's and the menu's handler
# each run once, the getters find their controls, the new class constructed
# and its OK button's handler run once) or was refused naming a line. One
# program of all the shapes, each shape's source its own translation unit.
# The check fails both ways: the wizards spelling names as a skeleton does
# (bare identifiers) must break some shape, and wizards that refuse
# everything must fall short of the results held written below.
#
# It tests itself: each break of one of its parts must make it fail, and
# it fails unless every break does:
#   noline: a refusal that names no line taken for a proper one (on
#     refusals whose line the writer took out);
#   axis: the shapes written with one axis value dropped;
#   driver: a driver that fires no event and calls no getter (the program
#     already built, run again);
#   nothing: compares nothing: a driver that runs no shape and says it
#     counted nothing, held against results written counted as none (the
#     program already built, run again);
#   failing: a failing shape taken as passing: a shape that doesn't compile
#     (its object already built stands in for it) and a shape whose
#     handler runs without counting, under a driver that says it found no
#     fault (only the sources the break changes are compiled again);
#   twin-off: the writer's comparison of a shape with its twin (the same
#     shape without a header of the project's that declares nothing the
#     wizards write, the compiler's own headers or a library's: the
#     wizards must write the same lines) dropped (WIZARD_SHAPES_TWIN=off):
#     the numbers of shapes and lines it compared must show it;
#   twin: a twin that writes one line more: the comparison must fail.
# The toolkit's headers were nine tenths of each shape's compile, and on a
# busy machine the shapes' compiles took long enough to stop the check: so
# <wx/wx.h> is compiled once, as a precompiled header that each shape's
# source is compiled after, a few compilers at a time (cpp_build_lib.sh).
# The shapes' own includes stay as they are (the toolkit's include guards
# make them read nothing more). Read first, it would declare to a header
# that includes only some of the toolkit's headers what the header doesn't
# include, so that a wizard's line naming a toolkit class its file doesn't
# include would pass: the shapes whose class's header does so (the writer
# lists them in "unprecompiled") are compiled after exactly the toolkit's
# headers they read first, precompiled where three shapes share them
# (toolkit_lead.py, past the check's own declaration at their top), else
# as their files stand, as is the skeleton's spelling.
# Arguments: the panelsmith binary, the source tree, a work directory.
set -u
# shellcheck source=tests/consumers/consumer_lib.sh
. "$(dirname "${BASH_SOURCE[0]}")/consumer_lib.sh"
# shellcheck source=tests/consumers/cpp_build_lib.sh
. "$(dirname "${BASH_SOURCE[0]}")/cpp_build_lib.sh"

tool=$tools/wizard_shapes_cpp
if [ ! -x "$tool" ]; then
    fail "$tool is not built"
    finish "C++ wizard shapes"
fi
# The folders of the library the shapes include GTK's headers from, as
# their build databases name them.
lib_cflags=$(pkg-config --cflags gtk+-3.0) || fail "pkg-config gives no flags for gtk+-3.0"

# The results each wizard writes (not refused) over the shapes, at least:
# held from what the correct run writes (the rest are refusals that name
# the line that decides: a getter in a header that doesn't include the
# generated header, a class whose name the file takes, a menu handler whose
# identifier a macro of the source takes, a getter of the toolkit's check
# box in a header that includes only some of the toolkit's headers and
# nothing above it brings the rest, a class whose OK button's
# wxID_OK a macro of the source takes; a class in a namespace that
# declares wxID_OK, and a getter in a header whose only includes past the
# include depth might declare what it names, may be refused too; a class
# whose base stands in include/widgets/ in a shape whose build has no
# database is left alone, as the wizards can't find that header (only the
# check's g++ is given -Iinclude) and so can't tell its members: six
# shapes. Where the database names the include folder, the base's header
# and the one it includes by <...> are read and every wizard writes).
held_written="handler 58 menu_handler 48 getter 46 toolkit_getter 55 class 34 new_class_handler 34 new_class_getter 25"

# Whether every wizard wrote at least the results held; prints the shortfalls.
written_enough() {
    local counts=$1 ok=0 wizard held count
    set -- $held_written
    while [ $# -ge 2 ]; do
        wizard=$1 held=$2
        shift 2
        count=$(awk -v w="$wizard" '$1 == w { print $2 }' "$counts")
        if [ "${count:-0}" -lt "$held" ]; then
            echo "$wizard wrote ${count:-0} results, fewer than the $held held"
            ok=1
        fi
    done
    return $ok
}

# The sum of the written (column 2) or refused (column 3) results of the
# wizards named, from a writer's counts.
results() {
    local counts=$1 column=$2
    shift 2
    awk -v c="$column" -v names=" $* " 'index(names, " " $1 " ") { n += $c } END { print n + 0 }' "$counts"
}

# Compiles every shape's source (in a directory of its own) and main.cpp
# in $1, after the precompiled <wx/wx.h> (but those the writer listed in
# "unprecompiled", as their files stand), with the -D the writer listed
# for it in "defines", a few at a time; prints the sources that don't
# compile. With $2, a directory of the same shapes
# already built, a shape whose files are the same there takes its object
# from there.
compile_shapes() {
    local dir=$1 built=${2:-} shape shapes
    if [ -n "$built" ]; then
        read -r -a shapes <"$dir/shapes"
        for shape in "${shapes[@]}"; do
            if diff -rq -x '*.o' -x '*.log' "$built/$shape" "$dir/$shape" >/dev/null 2>&1; then
                cp "$built/$shape/$shape.cpp.o" "$dir/$shape/"
            fi
        done
    fi
    # The shapes listed unprecompiled: after exactly the toolkit's headers
    # each reads first, precompiled where they share them, past the check's
    # own declaration at their top (the others: as their files stand).
    local unbuilt=() lead
    for shape in $(cat "$dir/unprecompiled" 2>/dev/null); do
        [ -f "$dir/$shape/$shape.cpp.o" ] || unbuilt+=("$dir/$shape/$shape.cpp")
    done
    if [ ${#unbuilt[@]} -gt 0 ]; then
        prepare_leads --pass "void ShapeRan( const char *name );" --wx-header "$wx_header" \
            "$dir/leads" "-I$dir -I$dir/include" "${unbuilt[@]}"
    fi
    # shellcheck disable=SC2086
    (cd "$dir" && {
        read -r -a listed <shapes
        for shape in "${listed[@]}"; do
            defines=$(awk -v s="$shape" '$1 == s { $1 = ""; print }' defines 2>/dev/null)
            case " $(cat unprecompiled 2>/dev/null) " in
            *" $shape "*)
                lead=$(lead_of "$dir/leads" "$dir/$shape/$shape.cpp")
                echo "$shape/$shape.cpp" "${lead:-none}" $defines ;;
            *) echo "$shape/$shape.cpp" "$wx_header" $defines ;;
            esac
        done
        echo main.cpp "$wx_header"
    } | while read -r source first defines; do [ -f "$source.o" ] || echo "$source $first${defines:+ $defines}"; done |
        xargs -P "$(compile_jobs)" -L 1 sh -c "first=''; [ \"\$1\" = none ] || first=\"-include \$1\"; [ \$# -eq 0 ] || shift; g++ -std=c++17 \$first -c -I. -Iinclude \"\$@\" -o \$0.o \$0 $wx_cxxflags $lib_cflags $extra_flags >\$0.log 2>&1 || echo \$0")
}

# Links the shapes' program in $1 from the objects compiled there.
link_shapes() {
    # shellcheck disable=SC2086
    (cd "$1" && g++ -o shapes ./*/*.o ./*.o $extra_flags $wx_libs) >"$1/link.log" 2>&1
}

# Runs the shapes' program built in $1 (with the arguments after $3) and
# holds what its driver did against the results the wizards wrote, as the
# writer counted them in $2: each handler written ran once on its event,
# each getter written found its control. Nothing compared fails too: a
# driver that says nothing of what it counted, or no result written.
# Prints what fails; the run's output in $1/$3.
run_shapes() {
    local dir=$1 counts=$2/written log=$1/$3 said handlers getters ran found status=0
    shift 3
    (cd "$dir" && on_display ./shapes "$@") >"$log" 2>&1 || {
        echo "the shapes' checks fail:"
        grep -m 20 -E "FAIL|faults" "$log"
        status=1
    }
    handlers=$(results "$counts" 2 handler menu_handler class new_class_handler)
    getters=$(results "$counts" 2 getter toolkit_getter new_class_getter)
    said=$(grep -m 1 -o "[0-9]* handlers ran once on their event, [0-9]* getters found their control" "$log")
    ran=$(echo "$said" | awk '{ print $1 }')
    found=$(echo "$said" | awk '{ print $8 }')
    if [ -z "$said" ]; then
        echo "the driver said nothing of the handlers it ran and the getters it called"
        status=1
    elif [ "$handlers" -eq 0 ] || [ "$getters" -eq 0 ]; then
        echo "nothing compared: the wizards wrote $handlers handlers and $getters getters"
        status=1
    elif [ "$ran" -ne "$handlers" ] || [ "$found" -ne "$getters" ]; then
        echo "the driver ran $ran handlers of the $handlers written and found $found controls of the $getters getters written"
        status=1
    fi
    return $status
}

# The wizards' refusals, each with its line taken out (the writer's break
# $1: unlined, or noline, which takes such a refusal too): the writer must
# fail on every one of them. Prints what fails.
wizards=(handler menu_handler getter toolkit_getter class new_class_handler new_class_getter)
refusals_need_a_line() {
    local how=$1 dir=$work/$1 unlined refusals status=0
    mkdir -p "$dir"
    if env -u DISPLAY WIZARD_SHAPES_ONLY="$refusing_shapes" "$tool" --break="$how" "$dir" >"$dir.log" 2>&1; then
        echo "the writer passes refusals without a line;"
        status=1
    fi
    unlined=$(grep -c "refused without a line" "$dir.log")
    refusals=$(results "$dir/written" 3 "${wizards[@]}")
    if [ "$refusals" -eq 0 ] || [ "$unlined" -ne "$refusals" ]; then
        echo "the writer took $((refusals - unlined)) of $refusals refusals without a line"
        status=1
    fi
    return $status
}

# The shapes compared with their twins: every shape with a twin, and lines
# compared. Prints what falls short.
twins_compared() {
    local had compared lines
    read -r had compared lines <"$1/twins" 2>/dev/null
    if [ "${had:-0}" -eq 0 ] || [ "${compared:-0}" -ne "$had" ] || [ "${lines:-0}" -eq 0 ]; then
        echo "the writer compared ${compared:-no} of the ${had:-no} shapes with a twin, ${lines:-no} lines"
        return 1
    fi
}

# The wizards as they are: every result builds and runs, or was refused
# naming a line.
mkdir -p "$work/right"
if ! env -u DISPLAY "$tool" "$work/right" >"$work/right.log" 2>&1; then
    fail "the wizards answered wrongly:"
    grep -m 20 FAIL "$work/right.log"
fi
compiled=$SECONDS
prepare_wx_header "$work/wx_header" >"$work/wx_header.log" 2>&1 ||
    echo "note: no precompiled <wx/wx.h>: $(head -3 "$work/wx_header.log")"
broken=$(compile_shapes "$work/right")
if [ -n "$broken" ]; then
    for source in $broken; do
        fail "$source does not compile:"
        grep -m 5 -E "error" "$work/right/$source.log"
    done
elif link_shapes "$work/right"; then
    echo "the shapes compiled in $((SECONDS - compiled)) s"
    said=$(run_shapes "$work/right" "$work/right" run.log) || fail "$said"
    grep "c++ shapes:" "$work/right/run.log"
else
    fail "the shapes do not link:"
    grep -m 10 -E "error|undefined" "$work/right/link.log"
fi
written_enough "$work/right/written" || fail "the wizards refused more than the results held"
said=$(twins_compared "$work/right") || fail "$said"

# The breaks below each need a few shapes, not all, and each break's
# writer writes only those it needs (WIZARD_SHAPES_ONLY): the wizards' run
# over every shape was most of the check's time. The twins' breaks: the
# first two shapes with a twin; the refusals' breaks: the first three the
# wizards refused in; the skeleton's spelling and the refusing wizards: the
# first three (the spelling breaks an early one); the break "nothing": s0
# (it must change nothing the writer writes); the break "failing": s0 and
# the first other shape compiled after the precompiled header (it spoils
# the first other shape's handler, and compiles again what it changes).
read -r -a twinned <"$work/right/twinned"
twin_shapes="${twinned[*]:0:2}"
refusing_shapes=$(sed -n 's/^refused: \(s[0-9]*\) .*/\1/p' "$work/right.log" | awk '!seen[$0]++' | head -3 | paste -sd' ')
first_shapes="s0 s1 s2"
# (The shapes' list is linked over: the axes' file has a line a shape.)
failing_shapes="s0 $(awk -v skip=" s0 $(cat "$work/right/unprecompiled" 2>/dev/null) " \
    'index(skip, " " $1 " ") == 0 { print $1; exit }' "$work/right/axes")"
echo "the breaks' writers write the shapes: twins' $twin_shapes; refusals' $refusing_shapes;" \
    "skeleton's and refusing's $first_shapes; nothing's s0; failing's $failing_shapes"

# The comparison with the twins: dropped, and held against a twin that
# writes otherwise; each must be caught.
mkdir -p "$work/twin-off" "$work/twin"
env -u DISPLAY WIZARD_SHAPES_ONLY="$twin_shapes" WIZARD_SHAPES_TWIN=off "$tool" "$work/twin-off" >"$work/twin-off.log" 2>&1
if said=$(twins_compared "$work/twin-off"); then
    fail "break twin-off went unnoticed: a writer that compares no shape with its twin passes"
else
    echo "break twin-off caught: $said"
fi
if env -u DISPLAY WIZARD_SHAPES_ONLY="$twin_shapes" "$tool" --break=twin "$work/twin" >"$work/twin.log" 2>&1 ||
    ! grep -q "changed what it writes" "$work/twin.log"; then
    fail "break twin went unnoticed: a twin that writes otherwise passes"
else
    echo "break twin caught: $(grep -m 1 "changed what it writes" "$work/twin.log")"
fi

said=$(refusals_need_a_line unlined) || fail "$said"

# Spelled as a skeleton spells (bare identifiers, the class as chosen): g++
# must reject some shape, else the check can't tell a wrong spelling.
# The shapes are read one by one until g++ rejects one; as the right
# shapes are, after the precompiled <wx/wx.h> but those the writer listed
# in "unprecompiled" (the others include <wx/wx.h> themselves, so it
# declares nothing they lack; a shape it could only make compile would
# leave the spelling unnoticed, which fails the check).
mkdir -p "$work/skeleton"
env -u DISPLAY WIZARD_SHAPES_ONLY="$first_shapes" "$tool" --skeleton-spelling "$work/skeleton" >"$work/skeleton.log" 2>&1
noticed=""
read -r -a shapes <"$work/skeleton/shapes"
for shape in "${shapes[@]}"; do
    defines=$(awk -v s="$shape" '$1 == s { $1 = ""; print }' "$work/skeleton/defines")
    first=""
    case " $(cat "$work/skeleton/unprecompiled" 2>/dev/null) " in
    *" $shape "*) ;;
    *) [ -f "$wx_header.gch" ] && first="-include $wx_header" ;;
    esac
    # shellcheck disable=SC2086
    if ! (cd "$work/skeleton" && g++ -std=c++17 $first -fsyntax-only -I. -Iinclude $defines "$shape/$shape.cpp" $wx_cxxflags $lib_cflags $extra_flags) >"$work/skeleton_$shape.log" 2>&1; then
        noticed=$shape
        break
    fi
done
if [ -z "$noticed" ]; then
    fail "the skeleton's spelling went unnoticed: every shape compiles"
else
    echo "the skeleton's spelling breaks $noticed:"
    grep -m 3 error "$work/skeleton_$noticed.log"
fi

# Wizards that refuse everything must fall short of the results held.
mkdir -p "$work/refusing"
env -u DISPLAY WIZARD_SHAPES_ONLY="$first_shapes" "$tool" --refuse-all "$work/refusing" >"$work/refusing.log" 2>&1
if written_enough "$work/refusing/written" >/dev/null; then
    fail "wizards that refuse every shape went unnoticed"
fi

# The check's own breaks: each must make it fail.
if said=$(refusals_need_a_line noline); then
    fail "break noline went unnoticed: a refusal without a line passes"
else
    echo "break noline caught: $said"
fi
mkdir -p "$work/axis"
if env -u DISPLAY WIZARD_SHAPES_ONLY="$first_shapes" "$tool" --break=axis "$work/axis" >"$work/axis.log" 2>&1; then
    fail "break axis went unnoticed: the writer wrote shapes with an axis value dropped"
else
    echo "break axis caught: the writer refused, $(grep -c "no shape takes" "$work/axis.log") values and pairs untaken:"
    grep -m 2 "no shape takes" "$work/axis.log"
fi
if [ -x "$work/right/shapes" ]; then
    if said=$(run_shapes "$work/right" "$work/right" run-driver.log --break=driver); then
        fail "break driver went unnoticed: a driver that fires no event and calls no getter passes"
    else
        echo "break driver caught: $said"
    fi
else
    fail "break driver not tried: the shapes' program wasn't built"
fi

# Writes the shapes $2 with the break $1 into $work/$1; prints the files of
# those shapes that differ from the right shapes', or that either run lacks.
write_broken() {
    local how=$1 only=$2 shape
    mkdir -p "$work/$how"
    env -u DISPLAY WIZARD_SHAPES_ONLY="$only" "$tool" --break="$how" "$work/$how" >"$work/$how.log" 2>&1
    for shape in $only; do
        diff -rq -x '*.o' -x '*.log' "$work/right/$shape" "$work/$how/$shape" 2>&1
    done | awk '/^Files / { print $2 } /^Only in / { d = $3; sub(/:$/, "", d); print d "/" $4 }' |
        sed -e "s|^$work/right/||" -e "s|^$work/$how/||" | paste -sd' '
}

# Compares nothing: a driver that runs no shape and says it counted
# nothing, held against results written that are counted as none.
changed=$(write_broken nothing s0)
if [ -n "$changed" ]; then
    fail "break nothing not tried: it changed $changed"
elif [ ! -x "$work/right/shapes" ]; then
    fail "break nothing not tried: the shapes' program wasn't built"
elif said=$(run_shapes "$work/right" "$work/nothing" run-nothing.log --break=nothing); then
    fail "break nothing went unnoticed: a driver that compares nothing passes"
else
    echo "break nothing caught: $said"
fi

# A failing shape accepted: s0 doesn't compile, another shape's handler
# runs without counting, and the driver says it found no fault. Each must
# be caught: the build of s0 (its last object built stands in for it, so
# that the rest is run), and the run.
changed=$(write_broken failing "$failing_shapes")
spoiled=${changed#s0/s0.cpp }
if [ "$changed" != "s0/s0.cpp $spoiled" ] || [ -z "$spoiled" ] || [ "$spoiled" != "${spoiled%% *}" ]; then
    fail "break failing not tried: it changed ${changed:-nothing}, not s0/s0.cpp and one other source"
elif [ ! -x "$work/right/shapes" ]; then
    fail "break failing not tried: the shapes' program wasn't built"
else
    unbuilt=$(compile_shapes "$work/failing" "$work/right")
    if [ "$unbuilt" != "s0/s0.cpp" ]; then
        fail "break failing went unnoticed: a shape that doesn't compile passes (sources that didn't: ${unbuilt:-none})"
    else
        echo "break failing caught: s0 doesn't compile"
    fi
    cp "$work/right/s0/s0.cpp.o" "$work/failing/s0/"
    if ! link_shapes "$work/failing"; then
        fail "break failing not tried: its shapes don't link"
    elif said=$(run_shapes "$work/failing" "$work/failing" run.log --break=failing); then
        fail "break failing went unnoticed: a shape whose run fails passes ($spoiled)"
    else
        echo "break failing caught: $said"
    fi
fi
drop_wx_header
rm -f "$work"/*/leads/*.gch
finish "C++ wizard shapes"
