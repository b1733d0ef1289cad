#!/usr/bin/env bash
# A wizard never applies a method name that a Python class already has, as
# python3 itself resolves the class's members: decider_members_python
# writes seeded modules of classes built from every form that gives a class
# a member and the wizards' verdict on each name asked, and
# check_members_python.py imports the modules in one python3 process and
# compares with hasattr (bare annotations: the class's __annotations__).
# PANELSMITH_DECIDER_COUNT sets the number of modules (60 by default, about
# 300 classes; 3000 for the long run), PANELSMITH_DECIDER_SEED the seed.
# The check first shows that it can fail: each form dropped from what the
# wizards read (--break=FORM) must be caught, and so must a run with no
# verdicts and oracles that answer always yes, always no or nothing (at 60
# modules, whatever the count: each shows there).
# Arguments: the panelsmith binary, the source tree, a work directory.
set -u
# shellcheck source=tests/consumers/decider_check_lib.sh
. "$(dirname "${BASH_SOURCE[0]}")/decider_check_lib.sh"

python=/usr/bin/python3
python_comparer=check_members_python.py
writer_setup "Python members" decider_members_python DECIDER 60 20261216 "$python"

# Each form dropped from what the wizards read makes them apply names the
# class has; no verdict, and oracles that answer always yes, always no or
# nothing, fail the comparison too.
jobs=()
for form in def async-def decorated property annotated assign if try augmented tuple starred for with walrus \
    import nested match lambda annotation dataclass-field code slots after setattr setattr-computed base metaclass \
    decorator init-subclass; do
    jobs+=("break-$form|the form '$form' dropped from the reading|--break=$form")
done
jobs+=("break-nothing|no verdict written|--break=nothing")
for answers in true false none; do
    jobs+=("answers-$answers|python3's answers replaced by '$answers'|-- --answers=$answers")
done
expect_failures 60 "${jobs[@]}"

python_run members "$count"
status=$?
cat "$work/members.out"
[ "$status" -eq 0 ] || fail "the wizards' verdicts on the names of $count modules' classes disagree with python3 (see above)"
finish "$title"
