"""Compares what the wizards read in C# files (structure_dump's JSON lines)
with what a C# parser made of them, for check_structure_csharp.sh: one
corpus a call.

Usage:
  csharp_structure_compare.py NAME DUMP tree TREE
  csharp_structure_compare.py NAME DUMP mcs LISTED MAP

tree: TREE holds csharp_structure_tree.js's lines (tree-sitter's reading).
The answers are each type's head line and end line (a type counted by its
path of names and its place among the types of that path, the parts of a
partial type each on its own), the names each type's body binds, and the
names the file binds at its top level. A file where tree-sitter found an
error is not compared; one it read cut to the first branch of each #if
group ("cut") is, and counted.

mcs: LISTED holds csharp_structure_lister's lines (Mono's compiler, read by
reflection), MAP "ASSEMBLY<TAB>SOURCE" a line for each file it built.
Reflection knows no lines nor parts: the answers are the types by path, the
names each type's body binds (its parts together), and the top-level names.

A doubt of the whole file refuses it; a doubt bounded to some lines leaves
only the answers about the types whose lines it overlaps uncompared, as the
wizards refuse only those types. A doubt of one member's body (an #if that
moves braces inside one method's body, the same "{" and "}" in every build)
leaves every answer compared: the reader says it reads the types around it
for sure.

CSHARP_COMPARE_LENIENT=ends makes the comparison lenient on purpose: a
type's end one line off agrees. The check's own small program must then
fail to tell a reading whose types end a line early (check_structure_csharp.sh
shows that it notices such a comparer).

Prints the counts; exits 1 when no answer was compared, when the reader
refuses more than 1% of the files, when bounded doubts leave more than 1%
of the answers uncompared, or when the parser sees a declaration the reader
misses in a file the reader doesn't refuse (MISSED).
"""
import collections
import json
import os
import sys


def reader_paths(classes):
    def path(index):
        parts = []
        while index >= 0:
            parts.append(classes[index]["name"])
            index = classes[index]["outer"]
        return "/".join(reversed(parts))

    return [path(index) for index in range(len(classes))]


def keyed(paths):
    """(path, n): the n-th type of that path, in the order of their heads."""
    seen = collections.Counter()
    keys = []
    for path in paths:
        keys.append((path, seen[path]))
        seen[path] += 1
    return keys


def tree_answers(parsed):
    answers = set()
    for key, declared in zip(keyed([t["path"] for t in parsed["types"]]), parsed["types"]):
        answers.add(("type", key, "head", declared["head"]))
        answers.add(("type", key, "end", declared["end"]))
        answers.update(("member", key, name) for name in declared["members"])
    answers.update(("top", name) for name in parsed["top"])
    return answers


def reader_tree_answers(record):
    answers = set()
    classes = record["classes"]
    for key, declared in zip(keyed(reader_paths(classes)), classes):
        answers.add(("type", key, "head", declared["head"]))
        answers.add(("type", key, "end", declared["end"]))
        answers.update(("member", key, name) for name, _line in declared["members"])
    answers.update(("top", name) for name, _line in record["top"])
    return answers


def reader_mcs_answers(record):
    answers = set()
    classes = record["classes"]
    for path, declared in zip(reader_paths(classes), classes):
        answers.add(("type", path))
        answers.update(("member", path, name) for name, _line in declared["members"])
    answers.update(("top", name) for name, _line in record["top"])
    return answers


def mcs_answers(listed, mapping):
    assembly_source = {}
    with open(mapping, encoding="utf-8") as lines:
        for line in lines:
            assembly, source = line.rstrip("\n").split("\t")
            assembly_source[assembly] = source
    answers = collections.defaultdict(set)
    with open(listed, encoding="utf-8") as listing:
        for line in listing:
            fields = line.rstrip("\n").split("\t")
            source = assembly_source[fields[1]]
            if fields[0] == "type":
                answers[source].add(("type", fields[2]))
            elif fields[0] == "member":
                answers[source].add(("member", fields[2], fields[3]))
            elif fields[0] == "top":
                answers[source].add(("top", fields[2]))
    return answers


def doubted_keys(record, tree):
    """The keys of the types whose lines a bounded doubt overlaps."""
    ranges = [(d[2], d[3]) for d in record["doubts"] if not (len(d) > 5 and d[5])]
    classes = record["classes"]
    paths = reader_paths(classes)
    keys = keyed(paths) if tree else paths
    return {key for key, declared in zip(keys, classes)
            if any(first <= declared["end"] and declared["head"] <= end for first, end in ranges)}


def without(answers, keys):
    """The answers about no type of `keys`."""
    return {a for a in answers if not (a[0] in ("type", "member") and a[1] in keys)}


def lenient_ends(theirs, ours):
    """Ours with each type's end that is one line off theirs taken as theirs:
    the comparison broken on purpose."""
    ends = {a[1]: a[3] for a in ours if a[0] == "type" and len(a) == 4 and a[2] == "end"}
    kept = set(ours)
    for answer in theirs:
        if answer[0] == "type" and len(answer) == 4 and answer[2] == "end" and answer[1] in ends:
            if abs(ends[answer[1]] - answer[3]) == 1:
                kept.discard(("type", answer[1], "end", ends[answer[1]]))
                kept.add(answer)
    return kept


def show(answer):
    kind = answer[0]
    if kind == "type" and len(answer) == 4:
        (path, n), what, line = answer[1:]
        return "type %s%s %s line %d" % (path, " (part %d)" % (n + 1) if n else "", what, line)
    if kind == "member" and isinstance(answer[1], tuple):
        path, n = answer[1]
        return "member %s%s.%s" % (path, " (part %d)" % (n + 1) if n else "", answer[2])
    return " ".join(str(part) for part in answer)


def main():
    name, dump, parser = sys.argv[1:4]
    lenient = os.environ.get("CSHARP_COMPARE_LENIENT", "")
    broken = []
    cut = set()
    if parser == "tree":
        parsed = {}
        with open(sys.argv[4], encoding="utf-8") as lines:
            for line in lines:
                record = json.loads(line)
                if record["errors"]:
                    broken.append("%s:%d" % (record["file"], record["errors"][0]))
                else:
                    parsed[record["file"]] = tree_answers(record)
                    if record.get("cut"):
                        cut.add(record["file"])
        reader_of = reader_tree_answers
    else:
        parsed = mcs_answers(sys.argv[4], sys.argv[5])
        reader_of = reader_mcs_answers
    files = lines_read = compared = agreed = cut_compared = uncompared = 0
    missed, extra, refused = [], [], []
    with open(dump, encoding="utf-8") as records:
        for line in records:
            record = json.loads(line)
            source = record["file"]
            files += 1
            lines_read += record.get("lines", 0)
            whole = [d for d in record.get("doubts", []) if d[2] == 0]
            if whole:
                refused.append("%s:%s: %s" % (source, whole[0][0], whole[0][1]))
                continue
            if source not in parsed:
                continue
            theirs = parsed[source]
            ours = reader_of(record)
            if record.get("doubts"):
                doubted = doubted_keys(record, parser == "tree")
                kept = without(theirs, doubted)
                uncompared += len(theirs) - len(kept)
                theirs, ours = kept, without(ours, doubted)
            if lenient == "ends":
                ours = lenient_ends(theirs, ours)
            compared += len(theirs)
            agreed += len(theirs & ours)
            cut_compared += source in cut
            missed += ["%s: %s" % (source, show(a)) for a in sorted(theirs - ours, key=str)]
            extra += ["%s: %s" % (source, show(a)) for a in sorted(ours - theirs, key=str)]
    print("%s: %d files, %d lines" % (name, files, lines_read))
    if parser == "tree":
        print("  files where tree-sitter found an error (not compared): %d" % len(broken))
        for line in broken:
            print("    " + line)
        print("  files read cut to the first branch of each #if: %d, compared: %d" % (len(cut), cut_compared))
    print("  answers compared: %d, agreeing: %d" % (compared, agreed))
    print("  answers about types a bounded doubt covers (not compared): %d" % uncompared)
    print("  MISSED (the parser sees it, the reader doesn't): %d" % len(missed))
    for line in missed:
        print("    " + line)
    print("  refused: %d of %d files" % (len(refused), files))
    for line in refused:
        print("    " + line)
    print("  EXTRA (the reader sees it, the parser doesn't): %d" % len(extra))
    for line in extra[:20]:
        print("    " + line)
    failed = False
    if compared == 0:
        print("  FAIL: no answer compared")
        failed = True
    if len(refused) * 100 > files:
        print("  FAIL: the reader refuses more than 1% of the files")
        failed = True
    if uncompared * 100 > compared + uncompared:
        print("  FAIL: bounded doubts leave more than 1% of the answers uncompared")
        failed = True
    if missed:
        print("  FAIL: the reader misses declarations the parser sees")
        failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
