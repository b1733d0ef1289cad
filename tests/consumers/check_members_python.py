"""Holds the wizards' verdicts on a new method's name (decider_members_python)
against python3 itself, in one process: each generated module is imported,
and for each name asked of a class Python says whether the class already
has it.

Python's answer: hasattr(Class, name), or the name annotated in the body of
the class or of one of its bases (Class.__mro__'s __annotations__). An
annotation without a value ("x: int") makes no attribute, so hasattr says
no; but in a dataclass it is a field (dataclasses.fields names it), and a
method of that name written over it breaks the field: the wizards count it
as a name the class has, and so does this check.

Wrong: a name the wizards would apply (verdict "applied") that the class
already has. Also wrong: a refusal as a name the class has whose line
doesn't hold the name, and one of a name no form makes ("free") that
Python says the class hasn't. Reported, not failed: names refused that
Python says the class hasn't (a doubt leaves the whole class alone; a
name del unbinds, except's "as" name, a name bound in a branch that
doesn't run are taken as the class's), by form.

Fails on any wrong, a module that doesn't import, a verdict without
Python's answer, fewer names compared than expected, a form of the
generator with no name Python says the class has (or, for "free" and
"decoy", none it says the class hasn't) compared.

--answers=true|false|none puts an oracle that answers always yes, always no
or nothing in Python's place: the main comparison must fail with each.

Usage: check_members_python.py OUTDIR EXPECTED_MODULES [--answers=...]
"""
import collections
import importlib
import os
import sys

# Each form of the generator, and whether Python says the names it makes
# are the class's.
FORMS = {
    "def": True, "async-def": True, "decorated": True, "property": True, "annotated": True, "assign": True,
    "if": True, "try": True, "augmented": True, "tuple": True, "starred": True, "for": True, "with": True,
    "walrus": True, "import": True, "nested": True, "match": True, "annotation": True, "dataclass-field": True,
    "code": True, "lambda": True, "slots": True, "after": True, "setattr": True, "setattr-computed": True,
    "base": True, "metaclass": True, "decorator": True, "init-subclass": True, "free": False, "decoy": False,
    "del": False, "except-as": False, "else": False,
}
# At least this many names a module, on average, are compared.
FLOOR = 8


def has(cls, name):
    if hasattr(cls, name):
        return True
    return any(name in vars(k).get("__annotations__", {}) for k in cls.__mro__)


def main():
    out, expected = sys.argv[1], int(sys.argv[2])
    answers = None
    for arg in sys.argv[3:]:
        if arg.startswith("--answers="):
            answers = arg[len("--answers="):]
    root = os.path.join(out, "root")
    sys.path.insert(0, root)
    verdicts = []
    with open(os.path.join(out, "verdicts.tsv"), encoding="utf-8") as read:
        for line in read:
            fields = line.rstrip("\n").split("\t")
            if len(fields) != 7:
                print("FAIL: a verdict line of %d fields: %r" % (len(fields), line))
                return 1
            verdicts.append(fields)
    modules = {}
    failures = []
    for name in sorted({v[0] for v in verdicts}):
        try:
            modules[name] = importlib.import_module(name)
        except Exception as error:  # a module python3 refuses: nothing of it is compared
            failures.append("%s does not import: %r" % (name, error))
    lines = {}
    compared = 0
    taken_by_form = collections.Counter()
    free_by_form = collections.Counter()
    over = collections.Counter()
    wrong = []
    wrong_by_form = collections.Counter()
    for module, class_name, name, form, verdict, named, message in verdicts:
        if module not in modules:
            continue
        cls = getattr(modules[module], class_name, None)
        if answers == "none" or cls is None:
            continue
        said = {"true": True, "false": False}.get(answers, None)
        if said is None:
            said = has(cls, name)
        compared += 1
        (taken_by_form if said else free_by_form)[form] += 1
        if module not in lines:
            with open(os.path.join(root, module + ".py"), encoding="utf-8") as read:
                lines[module] = read.read().split("\n")
        where = "%s.py %s.%s (%s)" % (module, class_name, name, form)
        if said and verdict == "applied":
            wrong.append("applied though the class has it: " + where)
            wrong_by_form[form] += 1
        elif not said and verdict != "applied":
            if verdict == "name" and form == "free":
                wrong.append("refused as a name the class has, which no form makes: %s: %s" % (where, message))
            over[(form, verdict)] += 1
        if verdict == "name":
            line = int(named)
            if not (0 < line <= len(lines[module]) and name in lines[module][line - 1]):
                wrong.append("the refusal names a line that doesn't hold the name: %s: %s" % (where, message))
        elif verdict == "doubt" and not 0 < int(named) <= len(lines[module]):
            wrong.append("the refusal names no line of the module: %s: %s" % (where, message))
    print("%d names of %d modules compared; %d wrong" % (compared, len(modules), len(wrong)))
    print("Python says the class has it, by form: " +
          ", ".join("%s %d" % (f, taken_by_form[f]) for f in sorted(taken_by_form)))
    if wrong_by_form:
        print("applied though the class has it, by form: " +
              ", ".join("%s %d" % (f, n) for f, n in sorted(wrong_by_form.items())))
    print("refused though Python says the class hasn't it (form, verdict): " +
          (", ".join("%s/%s %d" % (f, v, n) for (f, v), n in sorted(over.items())) or "none"))
    failures += wrong[:20]
    if len(wrong) > 20:
        failures.append("... and %d more wrongs" % (len(wrong) - 20))
    if compared < FLOOR * expected:
        failures.append("only %d names compared, fewer than %d for %d modules" % (compared, FLOOR * expected, expected))
    for form, taken in sorted(FORMS.items()):
        if form not in {v[3] for v in verdicts}:
            failures.append("the form %s was asked of no class" % form)
        elif taken and taken_by_form[form] == 0:
            failures.append("no name of the form %s that Python says the class has was compared" % form)
        elif not taken and free_by_form[form] == 0:
            failures.append("no name of the form %s that Python says the class hasn't was compared" % form)
    for failure in failures:
        print("FAIL: " + failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
