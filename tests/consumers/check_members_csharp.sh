#!/usr/bin/env bash
# The names a C# class already has, as the wizards decide them, held
# against mcs: decider_members_csharp writes seeded partial classes (two
# parts in the file, one in another file of the program the wizards read)
# holding members of every form, deriving from the toolkit's Dialog, Frame
# or Panel, or from a base of their own in the file, in another file of
# the program or two levels up in two files (with methods plain, virtual,
# static and shaped as a getter; protected fields and private methods;
# properties with a setter, get-only or with a private one; events; nested
# classes), or from a base in a file the wizards aren't given. It asks the
# handler, menu handler or getter wizard three names of each class: its
# own members', its base's (their accessors get_, set_, add_, remove_, set_
# of a get-only property among them), object's, the toolkit's, the class's
# own name and fresh ones; and writes the merged files (a refused name
# merged under a fresh name and renamed).
# members_compare_csharp.py compiles them with mcs against the toolkit's
# stand-in, without the nowarns that would hide an override: any error in
# a case's file, CS0108/CS0114 on the name asked, or a probe (a class
# deriving from the class as it stood, calling the name bare) that finds a
# member of the name, is a name the class has.
# Wrong: such a name written, or a class whose base the wizards can't read
# written into. The check fails on any wrong, on more than 1 % of the
# names compared refused though the class has no member of the name, on
# too few compared, confirmed or written; and both ways by its main
# comparison: each member form taken out of what the wizards read
# (--break=method, field, property, event, type, part, base) must give
# wrongs, and an mcs first on PATH that always compiles, always fails or
# answers nothing must fail the comparison.
# PANELSMITH_MEMBERS_CSHARP_COUNT sets the number of names asked (default
# 600, three a class; 21000 for the long run), PANELSMITH_MEMBERS_CSHARP_SEED
# the seed (default 1).
# Arguments: the panelsmith binary, the source tree, a work directory.
set -u
# shellcheck source=tests/consumers/decider_check_lib.sh
. "$(dirname "${BASH_SOURCE[0]}")/decider_check_lib.sh"

writer_setup "C# members against mcs" decider_members_csharp MEMBERS_CSHARP 600 1 mcs
mcs -target:library -out:"$work/standin.dll" "$src/tests/consumers/csharp_toolkit_standin.cs" >"$work/standin.log" 2>&1 ||
    { fail "the toolkit stand-in does not compile"; cat "$work/standin.log"; finish "$title"; }

max_absent_permille=10
# The breaks and the fake compilers are shown on fewer names.
small=$((count < 120 ? count : 120))

# Fake compilers, each put first on PATH as mcs: one that compiles
# everything, one that fails every file with a redefinition, one that
# answers nothing.
for fake in ok fail silent; do
    mkdir -p "$work/fake_$fake"
done
cat >"$work/fake_ok/mcs" <<'SH'
#!/bin/sh
for a; do case $a in -out:*) : >"${a#-out:}";; esac; done
echo "Compilation succeeded - 0 warning(s)"
exit 0
SH
cat >"$work/fake_fail/mcs" <<'SH'
#!/bin/sh
for a; do case $a in @*) tr -d '"' <"${a#@}" | while read -r f; do
    echo "$f(1,1): error CS0102: The type \`X' already contains a definition for \`Y'"; done;; esac; done
exit 1
SH
cat >"$work/fake_silent/mcs" <<'SH'
#!/bin/sh
exit 0
SH
chmod +x "$work"/fake_*/mcs

# members_run NAME SIZE [WRITER OPTIONS...] [-- PATH_FIRST]: writes SIZE
# names' cases into $work/NAME (once for each --break= given, into the same
# folder) and compares them with the mcs found on PATH (PATH_FIRST put
# before it), with floors of that size; the comparison in
# $work/NAME/compare.txt, its status returned.
members_run() {
    local dir=$work/$1 size=$2 first='' option
    shift 2
    local options=() builds=()
    while [ $# -gt 0 ] && [ "$1" != "--" ]; do
        options+=("$1")
        shift
    done
    [ $# -gt 1 ] && first=$2
    mkdir -p "$dir"
    if [ ${#options[@]} -eq 0 ]; then
        "$tool" "$dir" "$size" "$seed" >"$dir.tool.log" 2>&1 || { cat "$dir.tool.log"; return 2; }
    else
        # Breaks need only show wrongs.
        builds=(--one-build)
        for option in "${options[@]}"; do
            "$tool" "$dir" "$size" "$seed" "$option" >>"$dir.tool.log" 2>&1 || { cat "$dir.tool.log"; return 2; }
        done
    fi
    PATH="${first:+$first:}$PATH" python3 "$src/tests/consumers/members_compare_csharp.py" "$dir" \
        $((size * 6 / 10)) $((size / 5)) $((size / 8)) "$max_absent_permille" "${builds[@]}" \
        mcs -target:library "-nowarn:169,414,649,67,219" "-r:$work/standin.dll" >"$dir/compare.txt" 2>&1
}

start=$(date +%s)
members_run main "$count"
status=$?
grep -E '^(FAIL|decisions|mcs runs|  )' "$work/main/compare.txt" | head -80
[ "$status" -eq 0 ] || fail "the wizards' decisions disagree with mcs (see above)"
echo "main comparison of $count names: $(($(date +%s) - start)) s"

rules="method field property event type part base"
breaks=()
for rule in $rules; do
    breaks+=("--break=$rule")
done
members_run breaks "$small" "${breaks[@]}"
for rule in $rules; do
    wrongs=$(grep -c "^FAIL: case ${rule}[0-9]" "$work/breaks/compare.txt")
    if [ "$wrongs" -eq 0 ]; then
        fail "--break=$rule (those members left unread) was not caught"
    else
        echo "--break=$rule caught: $wrongs wrong"
    fi
done

for fake in ok fail silent; do
    # The comparison itself must fail, not only a floor of the counts.
    if members_run "fake_$fake" "$small" -- "$work/fake_$fake" ||
        ! grep '^FAIL' "$work/fake_$fake/compare.txt" | grep -qv '^FAIL: only'; then
        fail "an mcs that answers $fake passed the comparison"
        tail -5 "$work/fake_$fake/compare.txt"
    else
        echo "an mcs that answers $fake fails the comparison: $(grep '^FAIL' "$work/fake_$fake/compare.txt" | head -1)"
    fi
done
finish "$title"
