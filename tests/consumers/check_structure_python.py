#!/usr/bin/python3
"""Holds what the wizards read in Python files (structure_dump's JSON lines)
against Python's own parser, the ast module, on the same files.

Usage: check_structure_python.py LIST DUMP
       check_structure_python.py --self-test STRUCTURE_DUMP FIXTURE_DIR
LIST names one file a line; DUMP holds structure_dump's line for each.

Asked of each file that ast parses and the reader has no doubt about (but
doubts bounded to a class's lines, which leave its members open, not the
reading of the file):
 (a) every class ast sees: the reader has it with the same name and head
     line; its end is exactly END_RULE below; its outer class is ast's
     parent class (OUTER_RULE below);
 (b) every name the class's own body binds;
 (c) every name the module binds.
A name or class ast sees and the reader doesn't is MISSED (the check fails);
one the reader sees and ast doesn't is EXTRA (at worst a wrongful refusal).
The check also fails when it compared no answer at all, and when the
reader has doubts about more than 1% of the files ast parses (each such
file is listed with the reader's reason).

--self-test runs the check on its own small program (FIXTURE_DIR's .py
files), read whole and read broken on purpose (STRUCTURE_DUMP_BREAK: every
class a line short, no class inside another, nothing read, every file
refused), and fails unless it passes the whole reading and fails each broken
one. It then runs the same on a comparer made lenient on purpose (a class
end one line off agrees) and fails unless that comparer is caught: a
self-test that can't tell a lenient comparer holds nothing.
"""
import ast
import json
import os
import re
import subprocess
import sys

# END_RULE, the one rule for where a class ends: the reader's end (the
# dump's "end", its last line) is the line before the first line after
# ast's last line of the class (end_lineno) that holds code, not blanks
# or a comment alone: the blank and comment lines that follow a class are
# the class's, up to the next statement (Python reads no block in them).
# With no code below, the file's last line.
#
# OUTER_RULE: a class's outer class is the class whose own body holds its
# head (directly, or through if/for/while/try/with/match blocks of that
# body); a class in a function's body, also a method's, has none, as one
# at module level: it is the function's local, no member of any class.


def expected_end(text_lines, last, line_count):
    for number in range(last + 1, len(text_lines) + 1):
        stripped = text_lines[number - 1].strip(" \t\f\v")
        if stripped and not stripped.startswith("#"):
            return number - 1
    return line_count


def parent_classes(tree):
    """For each ClassDef (by id), ast's parent class: the ClassDef whose
    body holds it before any def does, else None."""
    parents = {}
    stack = [(tree, None)]
    while stack:
        node, holder = stack.pop()
        for child in ast.iter_child_nodes(node):
            if isinstance(child, ast.ClassDef):
                parents[id(child)] = holder
                stack.append((child, child))
            elif isinstance(child, (ast.FunctionDef, ast.AsyncFunctionDef, ast.Lambda)):
                stack.append((child, None))
            else:
                stack.append((child, holder))
    return parents


def walk_expressions(node):
    """Every node below node, not into the body of a lambda (a name bound
    there is the lambda's)."""
    stack = [node]
    while stack:
        current = stack.pop()
        yield current
        if isinstance(current, ast.Lambda):
            continue
        stack.extend(ast.iter_child_nodes(current))


def target_names(target, names):
    if isinstance(target, ast.Name):
        names.append(target.id)
    elif isinstance(target, (ast.Tuple, ast.List)):
        for element in target.elts:
            target_names(element, names)
    elif isinstance(target, ast.Starred):
        target_names(target.value, names)


def attribute_targets(target, attributes):
    """The (owner, name) of each target OWNER.NAME (owner a plain name)."""
    if isinstance(target, ast.Attribute) and isinstance(target.value, ast.Name):
        attributes.append((target.value.id, target.attr))
    elif isinstance(target, (ast.Tuple, ast.List)):
        for element in target.elts:
            attribute_targets(element, attributes)
    elif isinstance(target, ast.Starred):
        attribute_targets(target.value, attributes)


def pattern_names(pattern, names):
    for node in ast.walk(pattern):
        if isinstance(node, (ast.MatchAs, ast.MatchStar)) and node.name:
            names.append(node.name)
        elif isinstance(node, ast.MatchMapping) and node.rest:
            names.append(node.rest)


def scope_bindings(body, attributes=None, classes=None):
    """The names a scope's own statements bind (through if/try/with/for/
    while/match, not into nested functions and classes), and the names it
    declares global. With lists given, also the attributes OWNER.NAME its
    statements bind and the classes it defines."""
    names = []
    declared = set()
    attributes = [] if attributes is None else attributes
    classes = [] if classes is None else classes

    def targets(*nodes):
        for node in nodes:
            target_names(node, names)
            attribute_targets(node, attributes)

    def expressions(node):
        for child in walk_expressions(node):
            if isinstance(child, ast.NamedExpr):
                target_names(child.target, names)

    def statement(s):
        if isinstance(s, (ast.FunctionDef, ast.AsyncFunctionDef, ast.ClassDef)):
            names.append(s.name)
            if isinstance(s, ast.ClassDef):
                classes.append(s)
            for child in ast.iter_child_nodes(s):
                if not isinstance(child, ast.stmt):
                    expressions(child)
            return
        if isinstance(s, ast.Assign):
            targets(*s.targets)
        elif isinstance(s, (ast.AugAssign, ast.AnnAssign, ast.For, ast.AsyncFor)):
            targets(s.target)
        elif isinstance(s, (ast.With, ast.AsyncWith)):
            for item in s.items:
                if item.optional_vars is not None:
                    targets(item.optional_vars)
        elif isinstance(s, ast.Import):
            for alias in s.names:
                names.append(alias.asname or alias.name.split(".")[0])
        elif isinstance(s, ast.ImportFrom):
            for alias in s.names:
                if alias.name != "*":
                    names.append(alias.asname or alias.name)
        elif isinstance(s, ast.Global):
            declared.update(s.names)
        for child in ast.iter_child_nodes(s):
            if isinstance(child, ast.stmt):
                statement(child)
            elif isinstance(child, ast.ExceptHandler):
                if child.name:
                    names.append(child.name)
                if child.type is not None:
                    expressions(child.type)
                for inner in child.body:
                    statement(inner)
            elif isinstance(child, ast.match_case):
                pattern_names(child.pattern, names)
                if child.guard is not None:
                    expressions(child.guard)
                for inner in child.body:
                    statement(inner)
            else:
                expressions(child)

    for s in body:
        statement(s)
    return names, declared


def slot_names(body):
    """The names a class body's plain "__slots__ = ..." lists as literal
    strings (a string, or a tuple, list or dict of them): each slot is a
    descriptor of the class."""
    names = set()
    for s in body:
        value = None
        if isinstance(s, ast.Assign) and [getattr(t, "id", None) for t in s.targets] == ["__slots__"]:
            value = s.value
        elif isinstance(s, ast.AnnAssign) and getattr(s.target, "id", None) == "__slots__":
            value = s.value
        if isinstance(value, ast.Dict):
            items = value.keys
        elif isinstance(value, (ast.Tuple, ast.List)):
            items = value.elts
        else:
            items = [value]
        names.update(i.value for i in items if isinstance(i, ast.Constant) and isinstance(i.value, str))
    return names


def parser_view(tree):
    """The classes (name, head, last line, members) and the module's names.
    An attribute OWNER.NAME bound at module level is a member of each
    class OWNER the module's own statements define; so is each slot its
    body's __slots__ names."""
    attributes, module_classes = [], []
    top, declared = scope_bindings(tree.body, attributes, module_classes)
    top = set(top)
    bound_later = {}
    for owner, name in attributes:
        for node in module_classes:
            if node.name == owner:
                bound_later.setdefault(id(node), set()).add(name)
    classes = []
    parents = parent_classes(tree)
    for node in ast.walk(tree):
        if isinstance(node, (ast.FunctionDef, ast.AsyncFunctionDef, ast.ClassDef)):
            names, declared = scope_bindings(node.body)
            top.update(name for name in names if name in declared)
            if isinstance(node, ast.ClassDef):
                members = {name for name in names if name not in declared}
                members |= bound_later.get(id(node), set()) | slot_names(node.body)
                parent = parents.get(id(node))
                outer = (parent.name, parent.lineno) if parent is not None else None
                classes.append((node.name, node.lineno, node.end_lineno, members, outer))
    return classes, top


def read_dump(lines):
    """structure_dump's records (one JSON object a line) by file."""
    dumps = {}
    for line in lines:
        record = json.loads(line)
        dumps[record["file"]] = record
    return dumps


def compare(paths, dumps, lenient_ends=False):
    """Holds the reading against ast on the files: the report's lines and
    the faults (empty: the check passes). lenient_ends makes the comparer
    wrong on purpose (an end one line off agrees), for the self-test."""
    files = lines = skipped = compared = agreed = 0
    ends = [0, 0]  # class ends compared, agreeing
    outers = [0, 0, 0]  # outer classes compared, agreeing, of them inside another class
    missed, extras, refused = [], [], []
    for path in paths:
        with open(path, "rb") as source_file:
            source = source_file.read()
        try:
            tree = ast.parse(source, filename=path)
        except (SyntaxError, ValueError):
            skipped += 1
            continue
        # Python's line ends: \r\n, \r or \n (no form feed ends a line).
        text_lines = re.split("\r\n|\r|\n", source.decode("utf-8", errors="replace"))
        files += 1
        lines += len(text_lines)
        read = dumps.get(path)
        if read is None or "error" in read:
            missed.append("%s: not read" % path)
            continue
        # A doubt bounded to a class's lines (code there may give the class
        # members no statement spells) leaves what ast sees read for sure.
        whole = [d for d in read["doubts"] if len(d) < 5 or d[2] <= 0 or d[4]]
        if whole:
            refused.append("%s:%d: %s" % (path, whole[0][0], whole[0][1]))
            continue
        classes, top = parser_view(tree)
        read_classes = {(c["name"], c["head"]): c for c in read["classes"]}
        read_outer = [(c["name"], c["head"]) for c in read["classes"]]
        for name, head, last, members, outer in classes:
            compared += 1
            found = read_classes.pop((name, head), None)
            if found is None:
                missed.append("%s:%d: class %s" % (path, head, name))
                continue
            agreed += 1
            end = expected_end(text_lines, last, read["lines"])
            compared += 1
            ends[0] += 1
            if found["end"] == end or (lenient_ends and abs(found["end"] - end) == 1):
                agreed += 1
                ends[1] += 1
            else:
                missed.append("%s:%d: class %s ends at %d, not %d" % (path, head, name, found["end"], end))
            compared += 1
            outers[0] += 1
            outers[2] += 1 if outer is not None else 0
            outer_read = read_outer[found["outer"]] if 0 <= found["outer"] < len(read_outer) else None
            if outer_read == outer:
                agreed += 1
                outers[1] += 1
            else:
                missed.append("%s:%d: class %s in %s, not %s" % (path, head, name, outer_read, outer))
            read_members = {m[0] for m in found["members"]}
            for member in sorted(members):
                compared += 1
                if member in read_members:
                    agreed += 1
                else:
                    missed.append("%s:%d: member %s.%s" % (path, head, name, member))
            extras.extend("%s:%d: member %s.%s" % (path, head, name, m) for m in sorted(read_members - members))
        extras.extend("%s:%d: class %s" % (path, key[1], key[0]) for key in read_classes)
        read_top = {t[0] for t in read["top"]}
        for name in sorted(top):
            compared += 1
            if name in read_top:
                agreed += 1
            else:
                missed.append("%s: top-level name %s" % (path, name))
        extras.extend("%s: top-level name %s" % (path, name) for name in sorted(read_top - top))

    report = [
        "corpus: %d files, %d lines (%d more files ast can't parse: skipped)" % (files, lines, skipped),
        "answers compared: %d, agreeing: %d" % (compared, agreed),
        "  of them class ends: %d, agreeing: %d; outer classes: %d (%d inside a class), agreeing: %d"
        % (ends[0], ends[1], outers[0], outers[2], outers[1]),
        "MISSED (ast sees it, the reader doesn't): %d" % len(missed),
    ]
    report.extend("  " + line for line in missed[:50])
    report.append("refused (a doubt where ast sees nothing wrong): %d of %d files" % (len(refused), files))
    report.extend("  " + line for line in refused)
    report.append("EXTRA (the reader sees it, ast doesn't): %d" % len(extras))
    report.extend("  " + line for line in extras[:8])
    # A check that compared nothing, or that the reader refuses on more
    # than a few files, would hold nothing against the parser.
    faults = []
    if missed:
        faults.append("the reader misses what ast sees")
    if compared == 0 or ends[0] == 0 or outers[2] == 0:
        faults.append("no answer was compared (or no class end, or no class inside a class)")
    if len(refused) * 100 > files:
        faults.append("the reader refuses more than 1%% of the files (%d of %d)" % (len(refused), files))
    return report, faults


# The readings broken on purpose (STRUCTURE_DUMP_BREAK) and what the
# check's report must say of each on the fixture: a line that names the
# fault, and the fault itself.
BROKEN_READINGS = [
    ("ends", "class Cart ends at 24, not 25", "the reader misses what ast sees"),
    ("outers", "class Line in None, not ('Cart', 10)", "the reader misses what ast sees"),
    ("nothing", "class BuyDialog", "the reader misses what ast sees"),
    ("refuse", "refused (a doubt where ast sees nothing wrong): 2 of 2 files", "no answer was compared"),
]


def self_test(dump_program, fixture, lenient_ends):
    """Runs the check on the fixture, whole and broken; the breaks it lets
    pass (with "whole" when it fails the whole reading)."""
    paths = sorted(os.path.join(fixture, name) for name in os.listdir(fixture) if name.endswith(".py"))
    unnoticed = []
    for how, says, fault in [("", None, None)] + BROKEN_READINGS:
        environment = dict(os.environ, STRUCTURE_DUMP_BREAK=how)
        output = subprocess.run([dump_program, "py"] + paths, env=environment, check=True,
                                capture_output=True, text=True).stdout
        report, faults = compare(paths, read_dump(output.splitlines()), lenient_ends)
        text = "\n".join(report)
        if not how:
            if faults or "MISSED (ast sees it, the reader doesn't): 0" not in text:
                print("the whole reading fails: %s\n%s" % ("; ".join(faults), text))
                unnoticed.append("whole")
            else:
                print("  whole    passes: %s" % report[1])
            continue
        caught = says in text and any(f.startswith(fault) for f in faults)
        print("  %-8s %s" % (how, "caught" if caught else "let pass: " + "; ".join(faults or ["no fault"])))
        if not caught:
            unnoticed.append(how)
    return unnoticed


def run_self_test(dump_program, fixture):
    print("the check on its own small program, read whole and broken:")
    unnoticed = self_test(dump_program, fixture, False)
    print("the same, with a comparer that takes an end one line off for right:")
    lenient = self_test(dump_program, fixture, True)
    faults = []
    if unnoticed:
        faults.append("the check lets these readings pass: %s" % ", ".join(unnoticed))
    if lenient != ["ends"]:
        faults.append("a lenient comparer lets %s pass, not exactly the ends a line short"
                      % (", ".join(lenient) or "nothing"))
    for fault in faults:
        print("FAIL: " + fault)
    if not faults:
        print("self-test: every broken reading caught, and the lenient comparer too")
    return 1 if faults else 0


def main():
    if len(sys.argv) == 4 and sys.argv[1] == "--self-test":
        return run_self_test(sys.argv[2], sys.argv[3])
    paths = [line.rstrip("\n") for line in open(sys.argv[1], encoding="utf-8") if line.strip()]
    with open(sys.argv[2], encoding="utf-8") as dump:
        dumps = read_dump(dump)
    report, faults = compare(paths, dumps)
    for line in report:
        print(line)
    for fault in faults:
        print("FAIL: " + fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
