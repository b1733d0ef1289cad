"""Holds the wizards' verdicts on generated packages (decider_python) against
python3 itself: PYTHON3 (python3 from PATH where none is given), asked in
one process of its own, imports
each package through its dialogs.py (what the user's file imports of the
package's modules), and for each name of its generated module says whether
the package binds it to the module's object ("pkg.X is pkg.shop_pnx.X").
Answers that don't cover every package, or all alike (every name the
module's object, or none), fail the check as a wrong verdict does.

Wrong: a name the wizards write through the package (plain: the package's
name they read, as "pkg.NAME" or imported from it) that Python binds to
another object, or not at all; a note that names a line of __init__.py
which binds nothing of the name; and a note that says a name is written
through the module where the wizards write it otherwise, or names a name
they don't write at all (a name of the package's own, "thing = 1"). A note's line must be a
statement (or one that starts on it) that binds the name or may bind any
name, as Python's own parser reads it: an assignment with a value (an
annotation alone binds nothing), del, an import or its alias, a star
import, a for's, with's or except's target, a def or a class, a
function's global, or code that binds by globals(), vars(), locals(),
setattr, exec, a __dict__ or sys.modules, a reload, or an import of a
module of the package but the generated one (its code may bind any name
of the package); a module's binding of the package's name through it
("shop.ID_BUY = 1"); or, in a try's body, a statement before an import of
the name there, which may fail first.

Fails on any wrong verdict or note (printing the smallest package), a
package that doesn't import, fewer names compared than the floor, or an
axis of the generator whose packages hold no plain name.

Usage: check_decider_python.py OUTDIR EXPECTED_PACKAGES [PYTHON3]
"""
import ast
import os
import shutil
import subprocess
import sys

NAMES = ("ID_BUY", "ID_GIFT", "ID_NAME", "ID_OPEN")
CODE_BINDERS = {"globals", "vars", "locals", "setattr", "exec", "reload"}
GENERATED = "shop_pnx"
# At least this share of the names of the packages asked for is compared.
FLOOR = 0.95
# At least this share of the names compared is the module's object, and
# at least this share isn't.
ALIKE = 0.05


def own_nodes(statement):
    """The nodes of a statement, not those of the statements in its body."""
    stack = [statement]
    while stack:
        node = stack.pop()
        yield node
        for child in ast.iter_child_nodes(node):
            if not isinstance(child, ast.stmt):
                stack.append(child)


def binds_of(statement):
    """The names a statement binds by itself; "*" for any it may bind."""
    names = set()
    for node in own_nodes(statement):
        if isinstance(node, ast.AnnAssign) and node.value is None:
            continue
        if isinstance(node, ast.Name) and isinstance(node.ctx, (ast.Store, ast.Del)):
            names.add(node.id)
        elif isinstance(node, ast.Attribute) and isinstance(node.ctx, (ast.Store, ast.Del)):
            # A module's "shop.ID_BUY = 1" binds the package's name.
            names.add(node.attr)
        elif isinstance(node, (ast.Import, ast.ImportFrom)):
            # A module of the package runs code that may bind any name of it.
            if isinstance(node, ast.ImportFrom) and node.level > 0 and (node.module or "") != GENERATED:
                if node.module or any(alias.name != GENERATED for alias in node.names):
                    names.add("*")
            if isinstance(node, ast.Import) and any(alias.name.split(".")[0].startswith("p0") for alias in node.names):
                names.add("*")
            for alias in node.names:
                if alias.name == "*":
                    names.add("*")
                else:
                    names.add(alias.asname or alias.name.split(".")[0])
        elif isinstance(node, ast.Global):
            names.update(node.names)
        elif isinstance(node, (ast.FunctionDef, ast.AsyncFunctionDef, ast.ClassDef)):
            names.add(node.name)
        elif isinstance(node, ast.ExceptHandler) and node.name:
            names.add(node.name)
        elif isinstance(node, ast.Call) and isinstance(node.func, ast.Name) and node.func.id in CODE_BINDERS:
            names.add("*")
        elif isinstance(node, ast.Call) and isinstance(node.func, ast.Attribute) and node.func.attr == "reload":
            names.add("*")
        elif isinstance(node, ast.Attribute) and node.attr in ("__dict__", "modules"):
            names.add("*")
    # An annotation alone: its target is no binding.
    if isinstance(statement, ast.AnnAssign) and statement.value is None:
        names.discard(getattr(statement.target, "id", None))
    return names


def line_binds(source):
    """For each line (from 1), what the statements that start on it bind,
    and the lines of statements in a try's body that stand before an
    import there, with the names that import binds."""
    tree = ast.parse(source)
    binds = {}
    fails_first = {}
    for statement in ast.walk(tree):
        if not isinstance(statement, ast.stmt):
            continue
        binds.setdefault(statement.lineno, set()).update(binds_of(statement))
        if isinstance(statement, ast.Try):
            for k, first in enumerate(statement.body):
                for later in statement.body[k + 1:]:
                    if isinstance(later, (ast.Import, ast.ImportFrom)):
                        fails_first.setdefault(first.lineno, set()).update(binds_of(later))
    return binds, fails_first


def note_is_true(note, folder, root):
    """Whether a note "FILE:LINE:NAME" names a line that binds the name or
    may bind it."""
    path, line, name = note.rsplit(":", 2)
    line = int(line)
    full = os.path.join(root, path)
    if not os.path.isfile(full):
        return False
    with open(full, encoding="utf-8") as f:
        binds, fails_first = line_binds(f.read())
    here = binds.get(line, set())
    if name == "*":
        return "*" in here or "__getattr__" in here
    return name in here or "*" in here or name in fails_first.get(line, set()) or "*" in fails_first.get(line, set())


# What python3 is asked, in a process of its own: it imports each package
# (through its dialogs.py, which imports what the user's file imports of
# the package's modules) and says, for each name of the generated module
# and each name read from the package, whether the package binds the name
# read to the module's object; "end" once all are answered.
ORACLE = r"""
import importlib, sys, traceback
sys.path.insert(0, sys.argv[1])
names = sys.argv[2].split(",")
for package in sys.stdin.read().split():
    try:
        importlib.import_module(package + ".dialogs")
        module = importlib.import_module(package)
        generated = importlib.import_module(package + ".shop_pnx")
        for name in names:
            for read in names:
                bound = hasattr(module, read) and getattr(module, read) is getattr(generated, name)
                print("same\t%s\t%s\t%s\t%d" % (package, name, read, bound))
    except Exception:
        print("broken\t%s\t%s" % (package, traceback.format_exc(limit=1).replace("\n", " | ")))
print("end")
"""


def ask_python(oracle, root, packages):
    """python3 (the oracle, which a check may fake) asked of the packages:
    the answers by (package, name, read), the packages that don't import,
    and those it left unanswered (all where it ended early)."""
    same = {}
    broken = []
    if oracle is None:
        return same, broken, list(packages)
    try:
        done = subprocess.run([oracle, "-B", "-c", ORACLE, root, ",".join(NAMES)], input=" ".join(packages),
                              capture_output=True, text=True, timeout=600)
        lines = done.stdout.splitlines()
    except (OSError, subprocess.TimeoutExpired):
        lines = []
    if not lines or lines[-1] != "end":
        return same, broken, list(packages)
    for line in lines[:-1]:
        fields = line.split("\t")
        if fields[0] == "same" and len(fields) == 5 and fields[4] in ("0", "1"):
            same[(fields[1], fields[2], fields[3])] = fields[4] == "1"
        elif fields[0] == "broken" and len(fields) == 3:
            broken.append((fields[1], fields[2]))
    answered = {key[0] for key in same} | {package for package, _ in broken}
    return same, broken, [package for package in packages if package not in answered]


def main():
    out, expected = sys.argv[1], int(sys.argv[2])
    # The python3 the check's PATH finds (a python3 run through a version
    # manager may find another on its own).
    oracle = sys.argv[3] if len(sys.argv) > 3 else shutil.which("python3")
    root = os.path.join(out, "root")
    sys.path.insert(0, root)
    rows = []
    with open(os.path.join(out, "verdicts.tsv"), encoding="utf-8") as f:
        for line in f:
            folder, package, name, verdict, read, notes, axes = line.rstrip("\n").split("\t")
            rows.append((folder, package, name, verdict, read, [] if notes == "-" else notes.split(";"),
                         [a for a in axes.split(",") if a]))
    # Names the notes say are written long that the wizards don't write.
    with open(os.path.join(out, "strays.tsv"), encoding="utf-8") as f:
        strays = [line.rstrip("\n").split("\t") for line in f if line.strip()]
    packages = sorted({row[1] for row in rows})
    same, broken, unanswered = ask_python(oracle, root, packages)
    counts = {"plain": 0, "long": 0, "refused": 0, "other": 0}
    missed = 0
    wrong = []
    wrong_notes = []
    notes_checked = 0
    plain_by_axis = {}
    long_noted = []
    for folder, package, name, verdict, read, notes, axes in rows:
        if (package, name, name) not in same:
            continue
        counts[verdict] = counts.get(verdict, 0) + 1
        for axis in axes:
            plain_by_axis.setdefault(axis, 0)
            if verdict == "plain":
                plain_by_axis[axis] += 1
        if verdict == "plain" and not same.get((package, name, read)):
            wrong.append((folder, package, name))
        if verdict != "plain" and same[(package, name, name)]:
            missed += 1
        if notes and verdict != "long":
            long_noted.append((folder, package, name, verdict))
        for note in notes:
            notes_checked += 1
            if not note_is_true(note, folder, root):
                wrong_notes.append((folder, package, name, note))
    compared = sum(counts.values())
    print("compared %d names of %d packages: %d plain, %d long (%d of them bound to the module's object all the "
          "same), %d refused, %d other; %d notes checked" % (compared, len({r[1] for r in rows}), counts["plain"],
                                                             counts["long"], missed, counts["refused"],
                                                             counts["other"], notes_checked))
    print("plain names by axis: " + ", ".join("%s %d" % item for item in sorted(plain_by_axis.items())))
    failed = False

    def init_of(package):
        """The package's __init__.py, and its modules that bind more than
        constants."""
        folder = os.path.join(root, *package.split("."))
        text = ""
        for module in ("__init__.py", "helper.py", "config.py", "uhelper.py", "dialogs.py"):
            path = os.path.join(folder, module)
            if os.path.isfile(path):
                with open(path, encoding="utf-8") as f:
                    body = f.read()
                if module == "__init__.py" or package.split(".")[0] in body or "sys" in body:
                    text += ("" if module == "__init__.py" else "--- %s\n" % module) + body
        return text

    def smallest(found):
        return min(found, key=lambda item: (len(init_of(item[1]).splitlines()), item[1]))

    if unanswered:
        failed = True
        print("FAIL: python3 answered nothing of %d packages of %d (it ended early, or said nothing)"
              % (len(unanswered), len(packages)))
    # python3 binds some names to the module's object and some not: answers
    # all alike are no answers (at least this share each way).
    bound = sum(1 for row in rows if same.get((row[1], row[2], row[2])))
    asked = sum(1 for row in rows if (row[1], row[2], row[2]) in same)
    if asked and min(bound, asked - bound) < ALIKE * asked:
        failed = True
        print("FAIL: python3 answers all alike: %d names of %d bound to the module's object" % (bound, asked))
    if broken:
        failed = True
        package, error = broken[0]
        print("FAIL: %d packages don't import; %s:\n%s%s" % (len(broken), package, init_of(package), error))
    if wrong:
        failed = True
        folder, package, name = smallest(wrong)
        print("FAIL: %d names written plain that python3 binds to another object; the smallest, %s in %s:\n%s"
              % (len(wrong), name, package, init_of(package)))
    if long_noted:
        failed = True
        folder, package, name, verdict = smallest(long_noted)
        print("FAIL: %d notes say a name is written through the module where the wizards write it otherwise; the "
              "smallest, %s (%s) in %s:\n%s" % (len(long_noted), name, verdict, package, init_of(package)))
    if strays:
        failed = True
        package, name, note = min(strays, key=lambda item: (len(init_of(item[0]).splitlines()), item[0]))
        print("FAIL: %d notes name %s, which the wizards don't write; the smallest, in %s: %s\n%s"
              % (len(strays), name, package, note, init_of(package)))
    if wrong_notes:
        failed = True
        folder, package, name, note = smallest(wrong_notes)
        print("FAIL: %d notes name a line that binds nothing of the name; the smallest, %s of %s in %s:\n%s"
              % (len(wrong_notes), note, name, package, init_of(package)))
    floor = int(expected * len(NAMES) * FLOOR)
    if compared < floor or compared == 0:
        failed = True
        print("FAIL: only %d names compared, fewer than %d" % (compared, floor))
    empty = sorted(axis for axis, plain in plain_by_axis.items() if plain == 0)
    if empty:
        failed = True
        print("FAIL: no plain name in the packages of the axes " + ", ".join(empty))
    if not plain_by_axis:
        failed = True
        print("FAIL: no axis seen")
    print("wrong: %d, wrong notes: %d, notes on names not written long: %d, on names not written: %d"
          % (len(wrong), len(wrong_notes), len(long_noted), len(strays)))
    if not failed:
        print("PASS: every verdict and note agrees with python3")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
