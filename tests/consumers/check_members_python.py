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
import inspect
import os
import sys
import warnings

# Each form of the generator, and whether Python says the names it makes
# are the class's.
FORMS = {
    "def": True, "async-def": True, "decorated": True, "property": True, "annotated": True, "assign": True,
    "if": True, "try": True, "augmented": True, "tuple": True, "starred": True, "for": True, "with": True,
    "walrus": True, "import": True, "nested": True, "match": True, "annotation": True, "dataclass-field": True,
    "code": True, "lambda": True, "slots": True, "after": True, "setattr": True, "setattr-computed": True,
    "base": True, "metaclass": True, "decorator": True, "init-subclass": True, "free": False, "decoy": False,
    "del": False, "except-as": False, "else": False,
    "instance": True, "mixin": True, "mixin-base": True, "toolkit": True, "root": True, "metaclass-member": True,
    "made-free": False,
}

# At least this many names a module, on average, are compared.
FLOOR = 8
# The share of the names the classes lack that may be refused as names the
# class has, in percent: not counting the forms whose names the reader
# takes as the class's on purpose (KEPT_FORMS), nor the classes left alone
# for code that may make any name (counted apart).
LIMIT_REFUSED_ABSENT = 1.0
KEPT_FORMS = {"del", "except-as", "else"}


def object_attributes(cls):
    """The attributes the class's own methods (the project's, not wx's) set
    on an object of it: each method that takes the object alone is called
    on an object made without __init__ (the generated methods do nothing
    else), its __init__ too."""
    try:
        # A class below it has a __dict__ where it has slots: what its
        # methods set shows there (on the class itself it would raise).
        probe = type("Probe", (cls,), {})
        made = probe.__new__(probe)
    except Exception:
        return set()
    for k in reversed(cls.__mro__):
        if k.__module__.split(".")[0] in ("wx", "builtins", "sip"):
            continue
        for name, value in list(vars(k).items()):
            if not inspect.isfunction(value) or inspect.iscoroutinefunction(value) or name == "__repr__":
                continue
            try:
                parameters = list(inspect.signature(value).parameters.values())
            except (TypeError, ValueError):
                continue
            if len(parameters) != 1 or parameters[0].kind not in (parameters[0].POSITIONAL_ONLY,
                                                                   parameters[0].POSITIONAL_OR_KEYWORD):
                continue
            try:
                value(made)
            except Exception:
                pass
    try:
        return set(vars(made))
    except TypeError:
        return set()


ATTRIBUTES = {}


def has(cls, name):
    if hasattr(cls, name):
        return True
    if any(name in vars(k).get("__annotations__", {}) for k in cls.__mro__):
        return True
    if cls not in ATTRIBUTES:
        ATTRIBUTES[cls] = object_attributes(cls)
    return name in ATTRIBUTES[cls]


def main():
    out, expected = sys.argv[1], int(sys.argv[2])
    answers = None
    token = None
    for arg in sys.argv[3:]:
        if arg.startswith("--answers="):
            answers = arg[len("--answers="):]
        elif arg.startswith("--token="):
            token = arg[len("--token="):]
    warnings.simplefilter("ignore")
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
    absent = 0
    refused_absent = 0
    left_alone = 0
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
        if not said:
            absent += 1
            if verdict == "name" and form not in KEPT_FORMS:
                refused_absent += 1
            elif verdict == "doubt":
                left_alone += 1
        if module not in lines:
            with open(os.path.join(root, module + ".py"), encoding="utf-8") as read:
                lines[module] = read.read().split("\n")
        where = "%s.py %s.%s (%s)" % (module, class_name, name, form)
        if said and verdict == "applied":
            wrong.append("applied though the class has it (written over): " + where)
            wrong_by_form[form] += 1
        elif not said and verdict != "applied":
            if verdict == "name" and form in ("free", "made-free"):
                wrong.append("refused as a name the class has, which no form makes: %s: %s" % (where, message))
            over[(form, verdict)] += 1
        if verdict == "name":
            line = int(named)
            if "%s.py, line" % module not in message:
                pass  # a line of another file, or the toolkit's class: named by the message
            elif not (0 < line <= len(lines[module]) and name in lines[module][line - 1]):
                wrong.append("the refusal names a line that doesn't hold the name: %s: %s" % (where, message))
        elif verdict == "doubt" and not 0 < int(named) <= len(lines[module]):
            wrong.append("the refusal names no line of the module: %s: %s" % (where, message))
    print("%d names of %d modules compared; %d wrong" % (compared, len(modules), len(wrong)))
    print("Python says the class has it, by form: " +
          ", ".join("%s %d" % (f, taken_by_form[f]) for f in sorted(taken_by_form)))
    if wrong_by_form:
        print("applied though the class has it, by form: " +
              ", ".join("%s %d" % (f, n) for f, n in sorted(wrong_by_form.items())))
    print("written over (applied though the class has it): %d" % len(wrong_applied(wrong)))
    print("refused as a name the class has though absent: %d of %d names Python says the class hasn't (%.2f %%); "
          "besides, in classes left alone for a source of names that can't be read: %d" %
          (refused_absent, absent, 100.0 * refused_absent / absent if absent else 0.0, left_alone))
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
    if absent and 100.0 * refused_absent / absent >= LIMIT_REFUSED_ABSENT:
        failures.append("%.2f %% of the names the classes lack are refused, not below %.1f %%" %
                        (100.0 * refused_absent / absent, LIMIT_REFUSED_ABSENT))
    for failure in failures:
        print("FAIL: " + failure)
    if not failures and token:
        # The check takes this line, which no fake python3 can write, for the
        # comparison's verdict.
        print("verdict %s: %d names compared, none wrong" % (token, compared))
    return 1 if failures else 0


def wrong_applied(wrong):
    return [w for w in wrong if w.startswith("applied")]


if __name__ == "__main__":
    sys.exit(main())
