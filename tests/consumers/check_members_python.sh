#!/usr/bin/env bash
# A wizard never applies a method name that a Python class already has, as
# python3 itself resolves the class's members: decider_members_python
# writes seeded modules of classes built from every form that gives a class
# a member and the wizards' verdict on each name asked, and
# check_members_python.py imports the modules in one python3 process and
# compares with hasattr (bare annotations: the class's __annotations__; the
# attributes the class's methods set on an object). The classes take
# mixins from the modules beside theirs (two modules deep), wx's classes as
# bases, decorators and metaclasses of the file's own; a name written over
# one the class has (a base's method too) is wrong, and so is a share of 1 %
# or more of the names the classes lack refused as theirs.
# PANELSMITH_DECIDER_COUNT sets the number of modules (60 by default, about
# 300 classes; 3000 for the long run), PANELSMITH_DECIDER_SEED the seed.
# The check first shows that it can fail: each form dropped from what the
# wizards read (--break=FORM) must be caught, and so must a run with no
# verdicts and oracles that answer always yes, always no or nothing, and a
# python3 first on PATH that answers yes, fails or says nothing (at 30
# modules, whatever the count: each shows there).
# Arguments: the panelsmith binary, the source tree, a work directory.
set -u
# shellcheck source=tests/consumers/decider_check_lib.sh
. "$(dirname "${BASH_SOURCE[0]}")/decider_check_lib.sh"

python_comparer=check_members_python.py
writer_setup "Python members" decider_members_python DECIDER 60 20261216 python3

# python3 as PATH finds it answers for Python, and for wx's classes (the
# wizards ask it too). Where the first one can't import wx, the first on
# PATH that can stands first, through a folder of the check's own.
mkdir -p "$work/python"
python=python3
if ! python3 -c 'import wx' >/dev/null 2>&1; then
    found=
    IFS=: read -r -a folders <<<"$PATH"
    for folder in "${folders[@]}"; do
        if [ -x "$folder/python3" ] && "$folder/python3" -c 'import wx' >/dev/null 2>&1; then
            found=$folder/python3
            break
        fi
    done
    [ -n "$found" ] || fail "no python3 on PATH imports wx"
    [ "$failures" -eq 0 ] || finish "$title"
    ln -sf "$found" "$work/python/python3"
    echo "the first python3 on PATH can't import wx: $found stands first"
fi
export PATH="$work/python:$PATH"
# The toolkit's answers kept apart from the user's.
export XDG_CACHE_HOME="$work/cache"
# The comparison's verdict is a line with this word, which no fake python3
# can write.
token=$(od -An -N8 -tx1 /dev/urandom | tr -d ' \n')

# Each form dropped from what the wizards read makes them apply names the
# class has; no verdict, and oracles that answer always yes, always no or
# nothing, fail the comparison too.
jobs=()
for form in def async-def decorated property annotated assign if try augmented tuple starred for with walrus \
    import nested match lambda annotation dataclass-field code slots after setattr setattr-computed base metaclass \
    decorator init-subclass instance mixin toolkit metaclass-member; do
    jobs+=("break-$form|the form '$form' dropped from the reading|--break=$form")
done
jobs+=("break-nothing|no verdict written|--break=nothing")
for answers in true false none; do
    jobs+=("answers-$answers|python3's answers replaced by '$answers'|-- --answers=$answers")
done
expect_failures 30 "${jobs[@]}"

# A fake python3 first on PATH (for the wizards' question of wx and for
# the comparison): one that says yes to anything, one that fails, one that
# says nothing. None may give the comparison's verdict.
for fake in yes no silent; do
    mkdir -p "$work/bin_$fake"
    case $fake in
    yes) printf '#!/bin/sh\necho True\nexit 0\n' ;;
    no) printf '#!/bin/sh\necho False\nexit 1\n' ;;
    silent) printf '#!/bin/sh\nexit 0\n' ;;
    esac >"$work/bin_$fake/python3"
    chmod +x "$work/bin_$fake/python3"
    (
        export PATH="$work/bin_$fake:$PATH" XDG_CACHE_HOME="$work/fake_$fake.cache"
        hash -r
        python_run "fake_$fake" 30 -- "--token=$token"
    )
    if grep -q "^verdict $token:" "$work/fake_$fake.out"; then
        fail "a python3 that answers $fake gave the comparison's verdict"
    else
        echo "a python3 that answers $fake first on PATH fails the comparison"
    fi
done

started=$(date +%s)
python_run members "$count" -- "--token=$token"
status=$?
cat "$work/members.out"
echo "$count modules written and compared in $(($(date +%s) - started)) s"
[ "$status" -eq 0 ] || fail "the wizards' verdicts on the names of $count modules' classes disagree with python3 (see above)"
grep -q "^verdict $token:" "$work/members.out" || fail "the comparison gave no verdict"
finish "$title"
