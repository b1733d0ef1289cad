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

Prints the counts; exits 1 when no answer was compared, when the reader
refuses more than 1% of the files, or when the parser sees a declaration
the reader misses in a file the reader doesn't refuse (MISSED).
"""
import collections
import json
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
    files = lines_read = compared = agreed = cut_compared = 0
    missed, extra, refused = [], [], []
    with open(dump, encoding="utf-8") as records:
        for line in records:
            record = json.loads(line)
            source = record["file"]
            files += 1
            lines_read += record.get("lines", 0)
            if record.get("doubts"):
                doubt = record["doubts"][0]
                refused.append("%s:%s: %s" % (source, doubt[0], doubt[1]))
                continue
            if source not in parsed:
                continue
            theirs = parsed[source]
            ours = reader_of(record)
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
    if missed:
        print("  FAIL: the reader misses declarations the parser sees")
        failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
