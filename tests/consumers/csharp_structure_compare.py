"""Compares what the wizards read in C# files (structure_dump's JSON lines)
with what Mono's compiler made of them (csharp_structure_lister's lines),
for check_structure_csharp.sh.

Usage: csharp_structure_compare.py DUMP LISTED MAP
MAP holds "ASSEMBLY<TAB>SOURCE" a line for each file the compiler built.

Reflection knows no lines: the answers compared are the types with their
nesting (Outer/Inner), the names each type's body binds (the parts of a
partial type together), and the names a file binds at its top level (types,
delegates, namespaces). Where a type ends shows in them: a type that ends
early loses the members below its end. Prints the counts; exits 1 when the
compiler sees a name the reader misses in a file the reader doesn't doubt.
"""
import collections
import json
import sys


def read_listing(path, assembly_source):
    types = collections.defaultdict(set)
    members = collections.defaultdict(set)
    tops = collections.defaultdict(set)
    with open(path, encoding="utf-8") as listing:
        for line in listing:
            fields = line.rstrip("\n").split("\t")
            source = assembly_source[fields[1]]
            if fields[0] == "type":
                types[source].add(fields[2])
            elif fields[0] == "member":
                members[source].add((fields[2], fields[3]))
            elif fields[0] == "top":
                tops[source].add(fields[2])
    return types, members, tops


def reader_view(record):
    classes = record["classes"]

    def path(index):
        parts = []
        while index >= 0:
            parts.append(classes[index]["name"])
            index = classes[index]["outer"]
        return "/".join(reversed(parts))

    types = set()
    members = set()
    for index, declared in enumerate(classes):
        types.add(path(index))
        for name, _line in declared["members"]:
            members.add((path(index), name))
    return types, members, {name for name, _line in record["top"]}


def main():
    dump, listed, mapping = sys.argv[1:4]
    assembly_source = {}
    with open(mapping, encoding="utf-8") as lines:
        for line in lines:
            assembly, source = line.rstrip("\n").split("\t")
            assembly_source[assembly] = source
    types, members, tops = read_listing(listed, assembly_source)
    compared = agreed = 0
    missed, extra, refused = [], [], []
    with open(dump, encoding="utf-8") as records:
        for line in records:
            record = json.loads(line)
            source = record["file"]
            if record["doubts"]:
                doubt = record["doubts"][0]
                refused.append("%s:%s: %s" % (source, doubt[0], doubt[1]))
                continue
            their_types, their_members, their_tops = reader_view(record)
            for kind, parser, reader in (("type", types[source], their_types),
                                         ("member", members[source], their_members),
                                         ("top-level name", tops[source], their_tops)):
                for answer in sorted(parser):
                    compared += 1
                    if answer in reader:
                        agreed += 1
                    else:
                        missed.append("%s: %s %s" % (source, kind, answer))
                for answer in sorted(reader - parser):
                    extra.append("%s: %s %s" % (source, kind, answer))
    print("answers compared: %d, agreeing: %d" % (compared, agreed))
    print("MISSED (the compiler sees it, the reader doesn't): %d" % len(missed))
    for line in missed:
        print("  " + line)
    print("files refused where the compiler sees nothing wrong: %d" % len(refused))
    for line in refused[:5]:
        print("  " + line)
    print("EXTRA (the reader sees a name the compiler doesn't): %d" % len(extra))
    for line in extra[:10]:
        print("  " + line)
    return 1 if missed else 0


if __name__ == "__main__":
    sys.exit(main())
