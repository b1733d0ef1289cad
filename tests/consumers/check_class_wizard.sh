#!/usr/bin/env bash
# The class adder's classes as their consumers take them: for every base
# class, with no option and with all options, with and without a dialog
# function, a class is put into a new-file skeleton of each language (the
# way the editor views insert it) next to the document's generated code.
# C++ is compiled and linked with the generated code and a driver that
# creates and destroys every class; Python is imported and every class
# constructed with asserts raised; the Perl file is loaded with do and
# every class constructed; C# parses with mcs. Nothing may assert, log an
# error or print a traceback, and the C++ build must be free of warnings.
# Each file also holds a class of the user's own without markers, whose
# name the class adder refuses; so does a user's Python file with quotes
# of every kind inside its strings and comments, which gets a class and
# runs; and a Perl program whose main code follows the classes marker gets
# a class there and must still run that code in package main. Users' own
# files whose code declares names (C++ enums, typedefs, aliases, a
# namespace, a struct, a class behind an export macro; a C# class; a Perl
# package) have those names refused, and get a class for each name that
# only their raw or verbatim strings, here-documents or documentation hold
# or a nested class has: C++ compiles, Perl constructs them, C# parses.
# Then a class of every base with every option whose header's marker stands
# in a namespace and whose source's at the top level: it builds free of
# warnings and the driver makes each one. So do a dialog and a panel whose
# header's marker follows a class whose head each #ifdef branch spells.
# A Perl file whose main binds names as subs, globs and constants has those
# names refused (a package of such a name would be called as the sub).
# So has a Perl file that fills packages from outside them (subs named in
# full, @ISA, Class::Struct's classes). And a class of every base whose
# header's marker stands in a versioned inline namespace below a class that
# writes wxDECLARE_NO_COPY_CLASS(): it writes the "wx" macro names too, and
# builds and runs once the inline namespace has moved on to its next version.
# A C++ file's macros are names it declares too; a class kept under #if 0
# is none, and a class body the reader can't read for sure leaves the
# file's own names known.
# Arguments: the panelsmith binary, the source tree, a work directory.
set -u
# shellcheck source=tests/consumers/consumer_lib.sh
. "$(dirname "${BASH_SOURCE[0]}")/consumer_lib.sh"
# shellcheck source=tests/consumers/cpp_build_lib.sh
. "$(dirname "${BASH_SOURCE[0]}")/cpp_build_lib.sh"

python=/usr/bin/python3
consumers=$src/tests/consumers
files=$work/files
mkdir -p "$files" "$files/ns" "$files/branch" "$files/versioned"

# Built with the tests (tests/CMakeLists.txt).
if [ ! -x "$tools/class_wizard_files" ]; then
    fail "$tools/class_wizard_files is not built"
    finish "class wizard"
fi
if ! env -u DISPLAY "$tools/class_wizard_files" "$files"; then
    fail "cannot write the classes"
    finish "class wizard"
fi

# Every class carries its own markers, each once.
for file in classes.h classes.cpp classes.py classes.pl classes.cs; do
    case $file in
    *.h) markers="method declarations for|member variable declarations for|handler declarations for"; cases=cpp ;;
    *.cpp) markers="handler implementations for"; cases=cpp ;;
    *.py) markers="handler declarations for|methods for|handler implementations for"; cases=python ;;
    *.pl) markers="handler declarations for|methods for|handler implementations for"; cases=perl ;;
    *.cs) markers="handler declarations for|methods for|handler implementations for"; cases=csharp ;;
    esac
    IFS='|' read -r -a list <<<"$markers"
    for class in $(awk '$2 != "default" { print $1 }' "$files/$cases.cases"); do
        for marker in "${list[@]}"; do
            count=$(grep -c -x -E "[ ]*(//|#) PNX: $marker $class" "$files/$file")
            [ "$count" -eq 1 ] || fail "$file: \"PNX: $marker $class\" stands $count times"
        done
    done
done

# C++: the generated code is compiled once, and every build of classes
# below links it (each reads the same demo_pnx.h); then the classes and the
# driver, in the background while the scripts run; a warning fails the
# check. The generated code, the classes and the user's files are each
# compiled after the toolkit's headers they read first, precompiled
# (prepare_leads), the driver after <wx/wx.h> precompiled.
wx_h_folder_for "$work/pch"
prepare_wx_h_folder "$wx_h_folder" >"$work/pch.log" 2>&1 || echo "note: no precompiled <wx/wx.h>: $(head -3 "$work/pch.log")"
prepare_leads "$work/leads" "-I. -I.." "$files/demo_pnx.cpp" "$files/classes.cpp" "$files/ns/classes.cpp" \
    "$files/branch/classes.cpp" "$files/versioned/classes.cpp" "$files/user_names.cpp" "$files/user_macros.cpp"

# Compiles FOLDER/NAME.cpp of the files into NAME.o there, free of warnings
# (further arguments: its flags), after the toolkit's headers it reads first.
compile_file() {
    local folder=$1 name=$2 lead
    shift 2
    lead=$(lead_of "$work/leads" "$folder/$name.cpp")
    # shellcheck disable=SC2086
    (cd "$folder" && g++ -std=c++17 -Wall -Wno-unused-parameter ${lead:+-include "$lead"} "$@" -c -o "$name.o" "$name.cpp" \
        $wx_cxxflags $extra_flags)
}

# Builds the class wizard's driver in FOLDER of the files from its classes
# and the generated code's object (further arguments: their flags).
build_driver() {
    local folder=$1
    shift
    # shellcheck disable=SC2086
    compile_file "$folder" classes "$@" &&
        (cd "$folder" && g++ -std=c++17 -Wall -Wno-unused-parameter -I"$wx_h_folder" "$@" -c -o class_wizard_driver.o \
             "$consumers/class_wizard_driver.cpp" $wx_cxxflags $extra_flags &&
         g++ -o class_wizard_driver classes.o class_wizard_driver.o "$files/demo_pnx.o" $extra_flags $wx_libs)
}

awk '{ print "CASE_" $2 "(" $1 ")" }' "$files/cpp.cases" >"$files/class_cases.inc"
(compile_file "$files" demo_pnx -I. >"$work/demo_build.log" 2>&1 &&
 [ ! -s "$work/demo_build.log" ] &&
 build_driver "$files" -I. >"$work/cpp_build.log" 2>&1
 echo $? >"$work/cpp_build.status") &
cpp_build=$!

clean_run() {
    local label=$1 log=$2
    if grep -q -E 'CRITICAL|assert|Traceback|Error|Warning|Undefined|died' "$log"; then
        fail "$label: complaints while running:"
        head -40 "$log"
    fi
}

if "$python" -m py_compile "$files/classes.py" 2>"$work/python.log"; then
    (cd / && on_display "$python" "$consumers/class_wizard_driver.py" "$files/classes.py" "$files/python.cases") \
        >"$work/python.log" 2>&1 || fail "Python: exit status $?"
    clean_run Python "$work/python.log"
    tail -1 "$work/python.log"
else
    fail "classes.py does not compile:"
    head -20 "$work/python.log"
fi

# A user's Python file with quotes inside its strings and comments: the
# class added to it is constructed, and the file's own last line finds the
# user's class (whose name the class adder refused) still the user's.
if "$python" -m py_compile "$files/quoted.py" 2>"$work/quoted.log"; then
    (cd / && on_display "$python" "$consumers/class_wizard_driver.py" "$files/quoted.py" "$files/quoted.cases") \
        >"$work/quoted.log" 2>&1 || fail "Python, quoted.py: exit status $?"
    clean_run "Python, quoted.py" "$work/quoted.log"
    tail -1 "$work/quoted.log"
else
    fail "quoted.py does not compile:"
    head -20 "$work/quoted.log"
fi

(cd "$files" && on_display perl "$consumers/class_wizard_driver.pl" classes.pl perl.cases) >"$work/perl.log" 2>&1 ||
    fail "Perl: exit status $?"
clean_run Perl "$work/perl.log"
tail -1 "$work/perl.log"

(cd "$files" && on_display perl main_program.pl) >"$work/main_program.log" 2>&1 ||
    fail "Perl main program: exit status $?"
clean_run "Perl main program" "$work/main_program.log"
if grep -q -x "main program: bought in main, Panel2" "$work/main_program.log"; then
    echo "Perl: the main program below the new class runs in main"
else
    fail "the Perl main program below the new class did not run in main:"
    head -20 "$work/main_program.log"
fi

if mcs --parse "$files/classes.cs" "$files/demo_pnx.cs" >"$work/mcs.log" 2>&1; then
    echo "C#: parses"
else
    fail "classes.cs does not parse:"
    head -20 "$work/mcs.log"
fi

# Users' own files: the names their code declares were refused, and a class
# was added for each name only their strings, here-documents and
# documentation hold. C++ compiles free of warnings, Perl constructs every
# added class, C# parses.
# A user's C++ file with the added classes compiles free of warnings.
# Arguments: the file's name without .cpp, what it holds.
compile_user_file() {
    # shellcheck disable=SC2086
    if compile_file "$files" "$1" -I. >"$work/$1.log" 2>&1 && [ ! -s "$work/$1.log" ]; then
        echo "C++: the user's file with $2 compiles"
    else
        fail "$1.cpp with the added classes does not compile cleanly:"
        head -30 "$work/$1.log"
    fi
}
compile_user_file user_names "enums, typedefs, aliases and a raw string"
compile_user_file user_macros "macros, #if 0 and an #include in a class body"
(cd "$files" && on_display perl "$consumers/class_wizard_driver.pl" user_text.pl user_text_pl.cases) \
    >"$work/user_perl.log" 2>&1 || fail "Perl user's file: exit status $?"
clean_run "Perl user's file" "$work/user_perl.log"
tail -1 "$work/user_perl.log"
# A Perl file whose main binds names as subs, globs and constants: the
# wizard refused them, and the file, with the class it added, still finds
# its own names when perl loads it.
(cd "$files" && on_display perl "$consumers/class_wizard_driver.pl" user_names.pl user_names_pl.cases) \
    >"$work/user_names_perl.log" 2>&1 || fail "Perl user's names file: exit status $?"
clean_run "Perl user's names file" "$work/user_names_perl.log"
tail -1 "$work/user_names_perl.log"
# A Perl file that fills packages from outside them (subs named in full,
# @ISA, Class::Struct): the wizard refused their names, and the file, with
# the class it added, still makes its own objects when perl loads it.
(cd "$files" && on_display perl "$consumers/class_wizard_driver.pl" user_filled.pl user_filled_pl.cases) \
    >"$work/user_filled_perl.log" 2>&1 || fail "Perl user's filled packages file: exit status $?"
clean_run "Perl user's filled packages file" "$work/user_filled_perl.log"
tail -1 "$work/user_filled_perl.log"
if mcs --parse "$files/user_text.cs" "$files/demo_pnx.cs" >"$work/user_mcs.log" 2>&1; then
    echo "C#: the user's file with a verbatim string parses"
else
    fail "user_text.cs does not parse:"
    head -20 "$work/user_mcs.log"
fi

wait "$cpp_build"
if [ ! -f "$files/demo_pnx.o" ] || [ -s "$work/demo_build.log" ]; then
    fail "the generated code does not compile cleanly:"
    head -30 "$work/demo_build.log"
    finish "class wizard"
elif [ "$(cat "$work/cpp_build.status")" != 0 ] || [ -s "$work/cpp_build.log" ]; then
    fail "the C++ classes do not build cleanly:"
    head -30 "$work/cpp_build.log"
else
    (cd "$files" && on_display ./class_wizard_driver) >"$work/cpp.log" 2>&1 || fail "C++: exit status $?"
    clean_run C++ "$work/cpp.log"
    tail -1 "$work/cpp.log"
fi

# Builds the classes the writer put into FOLDER/classes.h and
# FOLDER/classes.cpp with the generated code and the driver, which makes
# every class FOLDER.cases lists; the build must be free of warnings.
# WHAT names them in the messages, NOT_BUILT is the failure's first line.
build_placed() {
    local folder=$1 what=$2 not_built=$3
    awk '{ print "CASE_" $2 "(" $1 ")" }' "$files/$folder.cases" >"$files/$folder/class_cases.inc"
    if build_driver "$files/$folder" -I. -I.. >"$work/${folder}_build.log" 2>&1 &&
        [ ! -s "$work/${folder}_build.log" ]; then
        (cd "$files/$folder" && on_display ./class_wizard_driver) >"$work/$folder.log" 2>&1 || fail "$what: exit status $?"
        clean_run "$what" "$work/$folder.log"
        tail -1 "$work/$folder.log"
    else
        fail "$not_built"
        head -30 "$work/${folder}_build.log"
    fi
}

# A class of every base whose header's marker stands in namespace shop and
# whose source's at the top level: its definitions name it shop::CLASS,
# the build is free of warnings, and the driver makes every class.
build_placed ns "C++ in a namespace" "the C++ classes in a namespace do not build cleanly:"

# A dialog and a panel whose header's marker follows a class whose head each
# branch of an #ifdef spells, closed once after them: they stand at the top
# level, and build and run as such.
build_placed branch "C++ after #ifdef heads" \
    "the C++ classes after a class with a head in each #ifdef branch do not build cleanly:"

# A class of every base whose header's marker stands in a versioned inline
# namespace, below a class that writes the toolkit's "wx" macro names: the
# new classes write them too, and their definitions name them through
# shop::ui, not the inline namespace, which the user moves on to shop_v3
# before they are built.
grep -q "wxBEGIN_EVENT_TABLE" "$files/versioned/classes.cpp" ||
    fail "the classes below a class that writes the wx macro names don't write them"
sed -i 's/inline namespace shop_v2/inline namespace shop_v3/' "$files/versioned/classes.h"
build_placed versioned "C++ in a versioned inline namespace" \
    "the C++ classes in a versioned inline namespace do not build cleanly once it moves on:"
drop_wx_header
rm -f "$work/leads"/*.gch
finish "class wizard"
