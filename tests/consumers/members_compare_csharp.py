#!/usr/bin/env python3
"""Holds the wizards' decisions on the names a C# class has
(decider_members_csharp) against mcs.

Two compiles, each of every case at once:
- the merged files (a name written, or a refused one merged under a fresh
  name and renamed): an error in a case's file (a redefinition, CS0542 a
  member named as its type, or any other), or a warning that the member
  of the name asked hides an inherited one (CS0108, CS0114; CS0465 a
  Finalize), says the name was taken. mcs leaves the later stages of every
  type once one stage fails, so the cases it names are taken out and the
  rest compiled again, until a run ends well.
- the probes, each a part more of the class as it stood whose method calls
  the name bare: "does not exist in the current context" (CS0103) or a
  base's member inaccessible (CS0122) says the class has no member of the
  name that it sees; any other answer, or none (a method without
  parameters), says it has one: its own, its bases', the toolkit's,
  object's, an accessor. The probes are compiled twice: in the build that
  defines no symbol and in one that defines those the classes' #if lines
  name. Each run must end where mcs reached the probes' bodies (an error
  reported in one of them, or an output written).

Verdicts: the name taken (either compile says so) and written: wrong
(written over); taken and refused: confirmed; not taken and refused:
refused though absent; not taken and written: written. A class whose base
the wizards can't read (form "unlisted:...") must be left alone; writing
into it is wrong too.

DIR holds the cases of cases.txt, or of a cases_RULE.txt for each break
written into it.
Usage: members_compare_csharp.py DIR MIN_COMPARED MIN_CONFIRMED MIN_WRITTEN MAX_ABSENT_PERMILLE [--one-build] MCS [options...]
"""
import collections
import os
import re
import subprocess
import sys

CASE_FILE = re.compile(r"(?:^|/)k([a-z]*\d+_\d+)(?:\.(part|orig|probe))?\.cs\b")
ERROR = re.compile(r"error CS(\d+)")
HIDES = re.compile(r"warning CS(0108|0114|0465)\b.*?`[\w.]*\.(\w+)(?:\(|')")


def run(compiler, files, output):
    """Compiles the files, named in a response file (more of them than a
    command line holds)."""
    if os.path.exists(output):
        os.remove(output)
    listing = output + ".files"
    with open(listing, "w", encoding="utf-8") as out:
        out.write("".join('"%s"\n' % f for f in files))
    try:
        done = subprocess.run(compiler + ["-out:" + output, "@" + listing], stdout=subprocess.PIPE,
                              stderr=subprocess.STDOUT, timeout=900)
    except (OSError, subprocess.TimeoutExpired) as error:
        return None, str(error), False
    return done.stdout.decode("utf-8", "replace"), done.returncode, os.path.exists(output)


def main():
    folder = sys.argv[1]
    min_compared, min_confirmed, min_written, max_absent = (int(a) for a in sys.argv[2:6])
    compiler = sys.argv[6:]
    # --one-build: the probes in the build that defines no symbol only (for
    # a run that need only show wrongs: a name another build gives is then
    # taken as absent, which makes no wrong).
    builds = [[], ["-define:SHOP_TRACE"]]
    if compiler and compiler[0] == "--one-build":
        compiler = compiler[1:]
        builds = builds[:1]
    cases = {}
    decisions = collections.Counter()
    failures = 0
    lines = []
    for leaf in sorted(os.listdir(folder)):
        if re.fullmatch(r"cases(_[a-z]+)?\.txt", leaf):
            lines += open(os.path.join(folder, leaf), encoding="utf-8").read().splitlines()
    for line in lines:
        fields = line.split()
        if len(fields) < 5:
            print("FAIL: a line of the cases not understood: " + line.strip())
            return 1
        number, wizard, form, name, decision = fields[:5]
        decisions[decision] += 1
        lists = dict(field.split("=", 1) for field in fields[5:])
        if form.startswith("unlisted:") and decision == "applied":
            failures += 1
            print("FAIL: case %s: the %s named %s (%s) was %s in a class whose base the wizards can't read" %
                  (number, wizard, name, form, decision))
        if decision in ("applied", "forced"):
            cases[number] = {"wizard": wizard, "form": form, "name": name, "decision": decision,
                             "main": lists["main"].split(","), "probe": lists["probe"].split(",")}
    shop = os.path.join(folder, "shop.cs")

    # The merged files.
    taken = {}
    pending = set(cases)
    runs = 0
    while pending:
        runs += 1
        if runs > 40:
            print("FAIL: mcs was run 40 times and still names new cases")
            return 1
        files = []
        for number in sorted(pending):
            files += [f for f in cases[number]["main"] if f not in files]
        text, status, wrote = run(compiler, [shop] + [os.path.join(folder, f) for f in files],
                                  os.path.join(folder, "members.dll"))
        if text is None:
            print("FAIL: mcs could not be run to its end: %s" % status)
            return 1
        named = {}
        for line in text.splitlines():
            found = CASE_FILE.search(line)
            number = found.group(1) if found else None
            if number not in pending:
                continue
            hides = HIDES.search(line)
            if hides and hides.group(2) == cases[number]["name"]:
                taken.setdefault(number, "hides: CS" + hides.group(1))
            error = ERROR.search(line)
            if error:
                named.setdefault(number, "error CS" + error.group(1))
        if not named:
            if status != 0 or not wrote:
                print("FAIL: mcs failed naming no case's file (exit %s):" % status)
                print("\n".join(text.splitlines()[:20]))
                return 1
            pending.clear()
            break
        for number, answer in named.items():
            taken[number] = answer
            pending.discard(number)

    # The probes, in the build that defines no symbol and in one that
    # defines those the classes' #if lines name: the name is the class's
    # where either build gives it.
    files = []
    for number in sorted(cases):
        files += [f for f in cases[number]["probe"] if f not in files]
    probe_found = set()
    for defines in builds:
        text, status, wrote = run(compiler + defines, [shop] + [os.path.join(folder, f) for f in files],
                                  os.path.join(folder, "probes.dll"))
        if text is None:
            print("FAIL: mcs could not be run on the probes: %s" % status)
            return 1
        answers = {}
        for line in text.splitlines():
            found = CASE_FILE.search(line)
            error = ERROR.search(line)
            if not found or not error:
                continue
            if found.group(2) != "probe" or found.group(1) not in cases:
                print("FAIL: a class as it stood does not compile with its probe: " + line.strip()[:200])
                return 1
            answers.setdefault(found.group(1), error.group(1))
        if not answers and not wrote:
            print("FAIL: mcs reached no probe's body (exit %s):" % status)
            print("\n".join(text.splitlines()[:20]))
            return 1
        if wrote and answers:
            print("FAIL: mcs wrote the probes' output and yet reported errors in them")
            return 1
        probe_found |= {number for number in cases if answers.get(number) not in ("0103", "0122")}

    tally = collections.Counter()
    per_form = collections.defaultdict(collections.Counter)
    for number in sorted(cases):
        case = cases[number]
        has = number in probe_found or number in taken
        if case["decision"] == "applied":
            verdict = "wrong" if has else "written"
        else:
            verdict = "confirmed" if has else "absent"
        if verdict == "wrong":
            failures += 1
            print("FAIL: case %s: the %s named %s (%s) was written over a member of the class (%s)" %
                  (number, case["wizard"], case["name"], case["form"],
                   taken.get(number, "its probe finds a member of the name")))
        if verdict == "absent":
            print("note: case %s: the %s named %s (%s) was refused, and the class has no member of the name" %
                  (number, case["wizard"], case["name"], case["form"]))
        tally[verdict] += 1
        per_form[case["form"].split(":")[1] if ":" in case["form"] else case["form"]][verdict] += 1
    compared = sum(tally.values())
    refused = tally["confirmed"] + tally["absent"]
    print("decisions: " + ", ".join("%s %d" % item for item in sorted(decisions.items())))
    print("mcs runs %d and the probes'; compared %d: written and taken by no member %d, written over a member %d, "
          "refused and taken %d, refused though absent %d (%.2f %% of the names compared)" %
          (runs, compared, tally["written"], tally["wrong"], tally["confirmed"], tally["absent"],
           100.0 * tally["absent"] / max(compared, 1)))
    for form in sorted(per_form):
        print("  %-34s %s" % (form, ", ".join("%s %d" % item for item in sorted(per_form[form].items()))))
    if compared < min_compared:
        failures += 1
        print("FAIL: only %d cases compared (at least %d)" % (compared, min_compared))
    if tally["confirmed"] < min_confirmed:
        failures += 1
        print("FAIL: only %d refusals confirmed by mcs (at least %d)" % (tally["confirmed"], min_confirmed))
    if tally["written"] < min_written:
        failures += 1
        print("FAIL: only %d names written that mcs takes (at least %d)" % (tally["written"], min_written))
    if tally["absent"] * 1000 > max_absent * max(compared, 1):
        failures += 1
        print("FAIL: %d names refused though absent, more than %d per mille" % (tally["absent"], max_absent))
    return 1 if failures else 0


sys.exit(main())
