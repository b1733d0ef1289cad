#!/usr/bin/env python3
"""Holds the wizards' decisions on the names a class has (decider_members)
against the compiler: mcs for C#, g++ for C++.

Every case whose merged files were written (a name written, or a refused
name merged anyway under a fresh name and renamed) is given to one compiler
run with all the others. A compiler stops reporting some errors once others
are found (mcs leaves the later stages of every type once one stage fails),
so the cases whose files it names with an error are taken out and the rest
compiled again, until a run ends well: each case's answer is what the run
that named it said, a redefinition of a member (mcs CS0102, CS0111, CS0082
a name an accessor reserves; g++
"cannot be overloaded", "conflicts with a previous declaration",
"redeclared", ...) or another error (the case is then not compared); or a
clean compile of its files, seen only where the run that ends well wrote its
output. A run that fails naming no case's file fails the check.

Wrong: a name written where the compiler then reports a redefinition.
Usage: members_compare.py csharp|cpp DIR MIN_COMPARED MIN_CONFIRMED MIN_WRITTEN [compiler arguments...]
For C#, the arguments are mcs and its options (the files are added); for
C++, g++ and its options (DIR/all.cpp, rewritten for the cases still to
compile, is added).
"""
import collections
import os
import re
import subprocess
import sys

import toolkit_lead

CS_DUPLICATE = re.compile(r"error CS(0082|0102|0111)\b")
CPP_DUPLICATE = re.compile(
    r"cannot be overloaded|conflicts with a previous declaration|redeclared|redeclaration of|changes meaning|"
    r"duplicate member|has a previous declaration|was hidden|overloaded-virtual")
CASE_FILE = re.compile(r"(?:^|/)k(\d+)(?:\.part)?(?:_macros|_base|_root)?\.(?:cs|h|cpp)\b")
# C++: a base has the name where a using-declaration of it compiles (or is
# refused only for its access): k<n>_probe.cpp holds one per base.
PROBE_FILE = re.compile(r"(?:^|/)k(\d+)_probe\.cpp\b")
CPP_NOT_MEMBER = re.compile(r"is not a member of|has not been declared|no member named|does not name")
# C++: a unit whose first case begins with the toolkit's header (through the
# headers it includes first, toolkit_lead.py) names that header before the
# case, so that a precompiled copy of it, found first on the compiler's
# include path (check_members_cpp.sh), can stand in for its text: the
# compiler reads the same declarations in the same order either way, the
# header's guard skips the case's own include, and each run costs a third
# as much.
TOOLKIT_HEADER = "<wx/wx.h>"


def write_unit(path, names, compiler):
    """The unit that includes the files named (beside it), in order."""
    folder = os.path.dirname(path)
    _, toolkit, defined = toolkit_lead.split_flags(compiler)
    with open(path, "w", encoding="utf-8") as unit:
        if names and toolkit_lead.lead(os.path.join(folder, names[0]), [], toolkit, defined)[:1] == [TOOLKIT_HEADER]:
            unit.write("#include %s\n" % TOOLKIT_HEADER)
        for name in names:
            unit.write('#include "%s"\n' % name)


def cpp_base_members(folder, compiler, cases):
    """The cases whose bases have the name asked, by one compiler run over
    their probes; None where the run fails naming no probe."""
    probes = {}
    path = os.path.join(folder, "probes.txt")
    if not os.path.exists(path):
        return {}
    for line in open(path, encoding="utf-8"):
        number, name, bases = line.split()
        if number in cases:
            probes[number] = (name, int(bases))
    if not probes:
        return {}
    write_unit(os.path.join(folder, "probes.cpp"), [probes[n][0] for n in sorted(probes, key=int)], compiler)
    try:
        done = subprocess.run(compiler + [os.path.join(folder, "probes.cpp")], stdout=subprocess.PIPE,
                              stderr=subprocess.STDOUT, timeout=600)
    except (OSError, subprocess.TimeoutExpired) as error:
        print("FAIL: the compiler could not be run to its end on the probes: %s" % error)
        return None
    absent = collections.Counter()
    named = set()
    for line in done.stdout.decode("utf-8", "replace").splitlines():
        found = PROBE_FILE.search(line)
        if found and "error" in line:
            named.add(found.group(1))
            if CPP_NOT_MEMBER.search(line):
                absent[found.group(1)] += 1
    if done.returncode != 0 and not named:
        print("FAIL: the compiler failed on the probes naming none (exit %d)" % done.returncode)
        return None
    return {number: absent[number] < bases for number, (_, bases) in probes.items()}


def main():
    language, folder = sys.argv[1], sys.argv[2]
    min_compared, min_confirmed, min_written = (int(a) for a in sys.argv[3:6])
    compiler = sys.argv[6:]
    cases = {}
    decisions = collections.Counter()
    for line in open(os.path.join(folder, "cases.txt"), encoding="utf-8"):
        fields = line.split()
        if len(fields) < 5:
            print("FAIL: a line of the cases not understood: " + line.strip())
            return 1
        number, wizard, form, name, decision = fields[:5]
        decisions[decision] += 1
        if decision in ("applied", "forced"):
            cases[number] = {"wizard": wizard, "form": form, "name": name, "decision": decision,
                             "files": fields[5:]}
    answers = {}
    pending = set(cases)
    runs = 0
    while pending:
        runs += 1
        if runs > 40:
            print("FAIL: the compiler was run 40 times and still names new cases")
            return 1
        ordered = sorted(pending, key=int)
        if language == "csharp":
            output = os.path.join(folder, "members.dll")
            args = compiler + ["-out:" + output, os.path.join(folder, "shop.cs")]
            for number in ordered:
                args += [os.path.join(folder, f) for f in cases[number]["files"]]
        else:
            output = None
            write_unit(os.path.join(folder, "all.cpp"), ["k%s.cpp" % number for number in ordered], compiler)
            args = compiler + [os.path.join(folder, "all.cpp")]
        if output and os.path.exists(output):
            os.remove(output)
        try:
            done = subprocess.run(args, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=600)
        except (OSError, subprocess.TimeoutExpired) as error:
            print("FAIL: the compiler could not be run to its end: %s" % error)
            return 1
        text = done.stdout.decode("utf-8", "replace")
        named = {}
        lines = text.splitlines()
        is_error = [("error" in line and (language != "csharp" or re.search(r"error CS\d+", line) is not None))
                    for line in lines]
        cases_named = []
        for line in lines:
            found = CASE_FILE.search(line)
            cases_named.append(found.group(1) if found and found.group(1) in cases else None)
        for at, line in enumerate(lines):
            if not is_error[at]:
                continue
            # An error in a header of the toolkit stands under the case
            # whose lines expand the macro or instantiate the template
            # there: g++ names them in the notes after the error (up to
            # the next error), else in the lines that include it before.
            number = cases_named[at]
            after = at + 1
            while number is None and after < len(lines) and not is_error[after]:
                number = cases_named[after]
                after += 1
            before = at - 1
            while number is None and before >= 0 and not is_error[before]:
                number = cases_named[before]
                before -= 1
            if number is None or number not in pending:
                continue
            duplicate = (CS_DUPLICATE if language == "csharp" else CPP_DUPLICATE).search(line)
            # A base's virtual hidden by another member of the class than
            # the name asked (one its own lines declared) says nothing of it.
            if duplicate and "hidden" in line and not re.search(r"::%s\(" % re.escape(cases[number]["name"]), line):
                duplicate = None
            if duplicate:
                named[number] = "duplicate"
            else:
                named.setdefault(number, "other: " + line.strip()[:200])
        if not named:
            clean = done.returncode == 0 and (output is None or os.path.exists(output))
            if not clean:
                print("FAIL: the compiler failed naming no case's file (exit %d):" % done.returncode)
                print("\n".join(text.splitlines()[:20]))
                return 1
            for number in pending:
                answers[number] = "clean"
            pending.clear()
            break
        for number, answer in named.items():
            answers[number] = answer
            pending.discard(number)
    in_base = {}
    if language == "cpp":
        in_base = cpp_base_members(folder, compiler, cases)
        if in_base is None:
            return 1
    tally = collections.Counter()
    per_form = collections.defaultdict(collections.Counter)
    wrong = 0
    for number in sorted(cases, key=int):
        case = cases[number]
        answer = answers.get(number, "none")
        if answer.startswith("other"):
            verdict = "uncompared"
            print("note: case %s (%s %s %s) not compared: %s" % (number, case["wizard"], case["form"], case["name"],
                                                                answer))
        elif case["decision"] == "applied":
            verdict = "wrong" if answer == "duplicate" or in_base.get(number) else "written"
        else:
            verdict = "confirmed" if answer == "duplicate" or in_base.get(number) else "overcautious"
        if verdict == "wrong":
            wrong += 1
            print("FAIL: case %s: the %s named %s (%s) was written, and the compiler reports a redefinition%s" %
                  (number, case["wizard"], case["name"], case["form"],
                   " or a base's member of that name" if language == "cpp" else ""))
        tally[verdict] += 1
        per_form[case["form"]][verdict] += 1
    compared = tally["written"] + tally["wrong"] + tally["confirmed"] + tally["overcautious"]
    print("decisions: " + ", ".join("%s %d" % item for item in sorted(decisions.items())))
    print("compiler runs %d; compared %d: written and compiled %d, wrong %d, refused and confirmed %d, "
          "refused where the compiler takes the name %d; not compared %d" %
          (runs, compared, tally["written"], wrong, tally["confirmed"], tally["overcautious"], tally["uncompared"]))
    absent = tally["written"] + tally["overcautious"]
    if absent:
        print("refused though absent: %d of %d names the class lacks (%.2f %%)" %
              (tally["overcautious"], absent, 100.0 * tally["overcautious"] / absent))
    for form in sorted(per_form):
        print("  %-28s %s" % (form, ", ".join("%s %d" % item for item in sorted(per_form[form].items()))))
    failed = wrong > 0
    if compared < min_compared:
        print("FAIL: %d cases compared, fewer than %d" % (compared, min_compared))
        failed = True
    if tally["confirmed"] < min_confirmed:
        print("FAIL: the compiler confirmed %d refusals, fewer than %d: it reports no redefinition" %
              (tally["confirmed"], min_confirmed))
        failed = True
    if tally["written"] < min_written:
        print("FAIL: %d names written compiled, fewer than %d" % (tally["written"], min_written))
        failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
