#!/usr/bin/env bash
# New projects, created the way the new-project dialog creates them, for a
# table of option sets in every language, run as they stand: the C++
# skeleton builds with g++ against the installed wxWidgets, the Python one
# runs under Debian's wxPython, the Perl one under wxPerl, each until the
# Quit command posted to its frame (or, without a Quit handler, its close
# box) ends it with exit status 0, without an assert or a logged error; the
# C# skeleton and its generated class parse with mcs. Every marker comment
# of a skeleton stands in it exactly once.
# The toolkit's headers were most of each C++ program's build, one after
# the other on a busy machine: <wx/wx.h> is compiled once, as a precompiled
# header that every source is compiled after (cpp_build_lib.sh), and the
# programs build a few at a time. The skeletons' own includes are what a
# unit test holds them to (source_skeletons_test); here they read nothing
# more after the header read first.
# Arguments: the panelsmith binary, the source tree, a work directory.
set -u
# shellcheck source=tests/consumers/consumer_lib.sh
. "$(dirname "${BASH_SOURCE[0]}")/consumer_lib.sh"
# shellcheck source=tests/consumers/cpp_build_lib.sh
. "$(dirname "${BASH_SOURCE[0]}")/cpp_build_lib.sh"

python=/usr/bin/python3
consumers=$src/tests/consumers

# Built with the tests (tests/CMakeLists.txt).
if [ ! -x "$tools/skeleton_projects" ]; then
    fail "$tools/skeleton_projects is not built"
    finish "Skeletons"
fi
if ! env -u DISPLAY "$tools/skeleton_projects" "$work/projects" >"$work/projects.list"; then
    fail "cannot create the projects"
fi

# The markers of each kind of file; each must stand exactly once, and no
# other, with no CR line end: read in one pass (on a busy machine each
# process a check starts costs about as much as a run of a script).
check_markers() {
    local file=$1 markers said
    case $file in
    *.h) markers="PNX: class declarations|PNX: method declarations for DemoFrame|PNX: member variable declarations for DemoFrame|PNX: handler declarations for DemoFrame" ;;
    *.cpp) markers="PNX: class implementations|PNX: event table for DemoFrame|PNX: handler implementations for DemoFrame" ;;
    *) markers="PNX: classes|PNX: handler declarations for DemoFrame|PNX: methods for DemoFrame|PNX: handler implementations for DemoFrame" ;;
    esac
    while read -r said; do
        fail "$file: $said"
    done < <(awk -v markers="$markers" '
        BEGIN { n = split(markers, marker, "|") }
        {
            for (i = 1; i <= n; i++) if (index($0, marker[i])) count[i]++
            if (index($0, "PNX:")) all++
            if (index($0, "\r")) cr = 1
        }
        END {
            for (i = 1; i <= n; i++) if (count[i] != 1) printf "\"%s\" stands %d times\n", marker[i], count[i]
            if (all != n) print "other markers than expected"
            if (cr) print "CR line ends"
        }' "$file")
}

# Compares what a run printed with what the options ask for.
check_run() {
    local label=$1 expected=$2 log=$3
    if [ "$(tail -1 "$log")" != "$expected" ]; then
        fail "$label: expected \"$expected\", got:"
        head -40 "$log"
        return 1
    fi
    if grep -q -E 'CRITICAL|assert|Traceback|: (Error|Warning): ' "$log"; then
        fail "$label: complaints while running:"
        head -40 "$log"
        return 1
    fi
    echo "$label: $expected"
}

# The C++ driver is compiled once; the projects' sources compile side by
# side.
prepare_wx_header "$work/wx_header" >"$work/wx_header.log" 2>&1 ||
    echo "note: no precompiled <wx/wx.h>: $(head -3 "$work/wx_header.log")"
# shellcheck disable=SC2086
if ! g++ -std=c++17 -include "$wx_header" -c -o "$work/skeleton_driver.o" "$consumers/skeleton_driver.cpp" \
    $wx_cxxflags $extra_flags; then
    fail "cannot build the C++ driver"
fi
# Compiles a source of a project's folder into an object beside it (as
# NAME.o, its messages in NAME.log, the compiler's status in NAME.status,
# the files it read in NAME.d).
compile_unit() {
    local dir=$1 source=$2
    local base=${source%.cpp}
    # shellcheck disable=SC2086
    (cd "$dir" && g++ -std=c++17 -Wall -Wno-unused-parameter -include "$wx_header" -c -o "$base.o" "$source" \
        -MD -MF "$base.d" $wx_cxxflags $extra_flags >"$base.log" 2>&1
     echo $? >"$base.status")
}
# Whether the files of its own folder that the compile of demo_pnx.cpp in
# folder `first` read stand byte for byte the same in folder `dir`: then
# the compile in `dir` reads the same text and makes the same object.
same_generated_unit() {
    local first=$1 dir=$2 read_file
    [ "$(cat "$first/demo_pnx.status")" = 0 ] || return 1
    while read -r read_file; do
        case $read_file in
        /*) [[ $read_file == "$first"/* ]] || continue; read_file=${read_file#"$first"/} ;;
        esac
        case $read_file in "" | *..*) return 1 ;; esac
        cmp -s "$first/$read_file" "$dir/$read_file" || return 1
    done < <(sed -e 's/^[^:]*://' -e 's/\\$//' "$first/demo_pnx.d" | tr -s ' \t' '\n' | sed '/^$/d')
}
# The options change the skeleton more often than the generated file: a
# generated source the same as an earlier project's, reading the same files
# of its folder, is compiled once; each project that shares it gets its
# messages in its own build log, as if it had compiled it itself.
jobs=$(compile_jobs)
jobs_running=0
declare -A first_with=()
shared_from=()
while read -r language dir _ _; do
    [ "$language" = cpp ] || continue
    units=(demo.cpp)
    key=$(md5sum <"$dir/demo_pnx.cpp")
    if [ -n "${first_with[$key]:-}" ]; then
        shared_from+=("$dir ${first_with[$key]}")
    else
        first_with[$key]=$dir
        units+=(demo_pnx.cpp)
    fi
    for unit in "${units[@]}"; do
        compile_unit "$dir" "$unit" &
        jobs_running=$((jobs_running + 1))
        if [ "$jobs_running" -ge "$jobs" ]; then
            wait -n
            jobs_running=$((jobs_running - 1))
        fi
    done
done <"$work/projects.list"
wait
declare -A unit_dir=()
for pair in "${shared_from[@]}"; do
    read -r dir first <<<"$pair"
    if same_generated_unit "$first" "$dir"; then
        unit_dir[$dir]=$first
    else
        compile_unit "$dir" demo_pnx.cpp
    fi
done
build_cpp() {
    local dir=$1 from=$2
    {
        cat "$dir/demo.log" "$from/demo_pnx.log"
        if [ "$(cat "$dir/demo.status")" = 0 ] && [ "$(cat "$from/demo_pnx.status")" = 0 ]; then
            # shellcheck disable=SC2086
            g++ -o "$dir/program" "$dir/demo.o" "$from/demo_pnx.o" "$work/skeleton_driver.o" $extra_flags $wx_libs 2>&1
            echo $? >"$dir/build.status"
        else
            echo 1 >"$dir/build.status"
        fi
    } >"$dir/build.log"
}
jobs_running=0
while read -r language dir _ _; do
    [ "$language" = cpp ] || continue
    build_cpp "$dir" "${unit_dir[$dir]:-$dir}" &
    jobs_running=$((jobs_running + 1))
    if [ "$jobs_running" -ge "$jobs" ]; then
        wait -n
        jobs_running=$((jobs_running - 1))
    fi
done <"$work/projects.list"
wait
drop_wx_header

while read -r language dir skeleton expected; do
    label=${dir##*/}
    for file in "$dir"/demo.*; do
        case $file in *.h | *.cpp | *.py | *.pl | *.cs) check_markers "$file" ;; esac
    done
    case $language in
    cpp)
        if [ "$(cat "$dir/build.status")" != 0 ] || [ -s "$dir/build.log" ]; then
            fail "$label does not build cleanly:"
            head -30 "$dir/build.log"
            continue
        fi
        (cd "$dir" && on_display ./program) >"$work/run.log" 2>&1 || fail "$label: exit status $?"
        ;;
    python)
        if ! "$python" -m py_compile "$skeleton" 2>"$work/run.log"; then
            fail "$label does not compile:"
            head -20 "$work/run.log"
            continue
        fi
        (cd / && on_display "$python" "$consumers/skeleton_driver.py" "$skeleton") >"$work/run.log" 2>&1 ||
            fail "$label: exit status $?"
        ;;
    perl)
        if ! (cd / && on_display perl -c "$skeleton") >"$work/run.log" 2>&1; then
            fail "$label does not compile:"
            head -20 "$work/run.log"
            continue
        fi
        (cd / && on_display perl "$consumers/skeleton_driver.pl" "$skeleton") >"$work/run.log" 2>&1 ||
            fail "$label: exit status $?"
        ;;
    csharp)
        if mcs --parse "$skeleton" "$dir/demo_pnx.cs" >"$work/run.log" 2>&1; then
            echo "$label: parses"
        else
            fail "$label does not parse:"
            head -20 "$work/run.log"
        fi
        continue
        ;;
    esac
    check_run "$label" "$expected" "$work/run.log"
done <"$work/projects.list"

# A Perl program whose generated file is missing says so and stops.
perl_dir=$(awk '$1 == "perl" { print $2; exit }' "$work/projects.list")
if [ -n "$perl_dir" ]; then
    mv "$perl_dir/demo_pnx.pl" "$perl_dir/demo_pnx.pl.away"
    if (cd / && on_display perl "$perl_dir/demo.pl") >"$work/run.log" 2>&1 || ! grep -q "Cannot read $perl_dir/demo_pnx.pl" "$work/run.log"; then
        fail "a Perl skeleton without its generated file does not stop with the reason:"
        head -10 "$work/run.log"
    fi
    mv "$perl_dir/demo_pnx.pl.away" "$perl_dir/demo_pnx.pl"
fi

# With "use warnings", an identifier of the generated file that the program
# names once (a handler binding, "$main::ID_OPEN") is no typo: the program
# knows the generated declarations when it is compiled.
named=0
while read -r language dir skeleton expected; do
    [ "$language" = perl ] || continue
    ids=$(sed -n 's/^use vars qw(\$\([A-Za-z_][A-Za-z0-9_]*\));.*/\1/p' "$dir/demo_pnx.pl")
    [ -n "$ids" ] || continue
    warned=$dir/warned.pl
    sed '0,/^use strict;$/s//use strict;\nuse warnings;/' "$skeleton" >"$warned"
    for id in $ids; do printf 'my $named_%s = $main::%s;\n' "$id" "$id" >>"$warned"; done
    if ! (cd / && on_display perl -c "$warned") >"$work/run.log" 2>&1 ||
        grep -v -E " syntax OK$|^$" "$work/run.log" | grep -q .; then
        fail "$(basename "$dir") with \"use warnings\", naming generated identifiers once, does not compile quietly:"
        head -10 "$work/run.log"
    fi
    rm -f "$warned"
    named=$((named + 1))
done <"$work/projects.list"
[ "$named" -gt 0 ] || fail "no Perl project's generated file declares identifiers"
finish "Skeletons"
