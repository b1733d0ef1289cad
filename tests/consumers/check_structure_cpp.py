"""Holds the wizards' reading of C++ files (structure_dump) against clang's
AST (libclang's Python bindings) on real files: which classes a file
defines, with the lines of their heads and ends; the names each class's own
body binds; the names declared at namespace level; the member functions
defined outside their class. Only declarations located in the file itself
count (a member a macro declares has the macro's call as its place).

Usage: check_structure_cpp.py STRUCTURE_DUMP WORKDIR FILE...
Prints the counts; exits 1 when the reader misses a declaration clang sees
in a file it has no doubt about.
"""
import json
import multiprocessing
import os
import shlex
import subprocess
import sys
import time

import clang.cindex as ci

CLASS_KINDS = {
    ci.CursorKind.CLASS_DECL, ci.CursorKind.STRUCT_DECL, ci.CursorKind.UNION_DECL,
    ci.CursorKind.CLASS_TEMPLATE, ci.CursorKind.CLASS_TEMPLATE_PARTIAL_SPECIALIZATION,
}
FUNCTION_KINDS = {
    ci.CursorKind.FUNCTION_DECL, ci.CursorKind.FUNCTION_TEMPLATE, ci.CursorKind.CXX_METHOD,
    ci.CursorKind.CONSTRUCTOR, ci.CursorKind.DESTRUCTOR, ci.CursorKind.CONVERSION_FUNCTION,
}
NAMED_KINDS = FUNCTION_KINDS | {
    ci.CursorKind.VAR_DECL, ci.CursorKind.FIELD_DECL, ci.CursorKind.TYPEDEF_DECL,
    ci.CursorKind.TYPE_ALIAS_DECL, ci.CursorKind.TYPE_ALIAS_TEMPLATE_DECL,
    ci.CursorKind.USING_DECLARATION, ci.CursorKind.NAMESPACE_ALIAS,
}
TRANSPARENT_KINDS = {ci.CursorKind.LINKAGE_SPEC, ci.CursorKind.UNEXPOSED_DECL}

FLAGS = None


def member_name(cursor):
    name = cursor.spelling
    if name.startswith("operator"):
        rest = name[len("operator"):].strip()
        if rest[:1].isalpha() or rest[:1] == "_":
            return "operator " + rest.split()[0].rstrip("[]*&")
        return "operator" + rest
    return name


def in_file(cursor, path):
    location = cursor.location
    return location.file is not None and location.file.name == path


class Reading:
    def __init__(self, path):
        self.path = path
        self.classes = []      # dicts: name, start, nameline, end, members (set)
        self.top = set()
        self.definitions = set()

    def names_into(self, cursor, names, owner_is_class):
        """The names the declaration `cursor` binds in the scope holding it."""
        kind = cursor.kind
        if kind in CLASS_KINDS:
            if cursor.is_anonymous():
                return
            if cursor.is_definition():
                self.add_class(cursor)
            if cursor.is_definition() and cursor.semantic_parent == cursor.lexical_parent:
                names.add(cursor.spelling)
        elif kind == ci.CursorKind.ENUM_DECL:
            if cursor.spelling and not cursor.is_anonymous():
                names.add(cursor.spelling)
            if not cursor.is_scoped_enum():
                for constant in cursor.get_children():
                    if constant.kind == ci.CursorKind.ENUM_CONSTANT_DECL:
                        names.add(constant.spelling)
        elif kind in NAMED_KINDS:
            parent = cursor.semantic_parent
            if parent is not None and parent != cursor.lexical_parent:
                # Defined outside its class or namespace.
                if (kind in FUNCTION_KINDS and cursor.is_definition() and parent.kind in CLASS_KINDS):
                    self.definitions.add(parent.spelling + "::" + member_name(cursor))
                return
            if cursor.spelling:
                names.add(member_name(cursor))

    def add_class(self, cursor):
        entry = {
            "name": cursor.spelling,
            "start": cursor.extent.start.line,
            "nameline": cursor.location.line,
            "end": cursor.extent.end.line,
            "members": set(),
        }
        self.classes.append(entry)
        for child in cursor.get_children():
            if in_file(child, self.path):
                self.names_into(child, entry["members"], True)

    def read_scope(self, cursor):
        for child in cursor.get_children():
            if not in_file(child, self.path):
                continue
            if child.kind == ci.CursorKind.NAMESPACE:
                if child.spelling:
                    self.top.add(child.spelling)
                self.read_scope(child)
            elif child.kind in TRANSPARENT_KINDS:
                self.read_scope(child)
            else:
                self.names_into(child, self.top, False)


def clang_reading(path):
    index = ci.Index.create()
    args = ["-x", "c++", "-std=c++17", "-I" + os.path.dirname(path)] + FLAGS
    try:
        unit = index.parse(path, args=args,
                           options=ci.TranslationUnit.PARSE_SKIP_FUNCTION_BODIES |
                           ci.TranslationUnit.PARSE_INCOMPLETE)
    except ci.TranslationUnitLoadError as error:
        return {"path": path, "error": str(error)}
    errors = [d for d in unit.diagnostics if d.severity >= ci.Diagnostic.Error]
    if errors:
        first = errors[0]
        return {"path": path, "error": "%s:%s: %s" % (
            os.path.basename(first.location.file.name) if first.location.file else "?",
            first.location.line, first.spelling)}
    reading = Reading(path)
    reading.read_scope(unit.cursor)
    return {"path": path, "classes": reading.classes, "top": reading.top,
            "definitions": reading.definitions}


def init_worker(flags):
    global FLAGS
    FLAGS = flags


def last_two(name):
    parts = name.split("::")
    return "::".join(parts[-2:])


def main():
    dump, work, files = sys.argv[1], sys.argv[2], sys.argv[3:]
    started = time.time()
    flags = shlex.split(subprocess.check_output(["wx-config", "--cxxflags"], text=True))
    listing = os.path.join(work, "cpp_files.txt")
    with open(listing, "w") as out:
        out.write("\n".join(files) + "\n")
    ours = {}
    output = subprocess.run([dump, "cpp", "@" + listing], check=True, capture_output=True, text=True).stdout
    for line in output.splitlines():
        entry = json.loads(line)
        ours[entry["file"]] = entry
    with multiprocessing.Pool(os.cpu_count(), initializer=init_worker, initargs=(flags,)) as pool:
        theirs = pool.map(clang_reading, files, chunksize=4)

    lines = sum(ours[f].get("lines", 0) for f in files)
    compared = agreed = 0
    missed, extras, refused, unparsed, doubted_and_unparsed = [], [], [], [], 0
    for clang in theirs:
        path = clang["path"]
        reader = ours[path]
        if "error" in clang:
            unparsed.append((path, clang["error"]))
            doubted_and_unparsed += bool(reader["doubts"])
            continue
        if reader["doubts"]:
            refused.append((path, reader["doubts"][0]))
            continue
        rel = os.path.relpath(path, "/usr")

        def answer(agrees, what, missing):
            nonlocal compared, agreed
            compared += 1
            if agrees:
                agreed += 1
            elif missing:
                missed.append("%s: %s" % (rel, what))
            else:
                extras.append("%s: %s" % (rel, what))

        # (a) classes, where each begins and ends; (b) their members.
        used = set()
        for cls in clang["classes"]:
            match = None
            for i, candidate in enumerate(reader["classes"]):
                if (i not in used and candidate["name"] == cls["name"] and
                        cls["start"] <= candidate["head"] <= cls["nameline"]):
                    match = i
                    break
            if match is None:
                answer(False, "class %s (line %d) not seen" % (cls["name"], cls["nameline"]), True)
                continue
            used.add(match)
            ours_class = reader["classes"][match]
            answer(ours_class["end"] == cls["end"],
                   "class %s ends at line %d, read as %d" % (cls["name"], cls["end"], ours_class["end"]), True)
            members = {m[0] for m in ours_class["members"]}
            for name in sorted(cls["members"] | members):
                answer(name in cls["members"] and name in members,
                       "member %s::%s" % (cls["name"], name), name in cls["members"])
        for i, candidate in enumerate(reader["classes"]):
            if i not in used:
                answer(False, "class %s (line %d) clang doesn't see" % (candidate["name"], candidate["head"]), False)
        # (c) names at namespace level.
        top = {t[0] for t in reader["top"]}
        for name in sorted(clang["top"] | top):
            answer(name in clang["top"] and name in top, "top-level name %s" % name, name in clang["top"])
        # (d) member functions defined outside their class.
        definitions = {last_two(d[0]) for d in reader["definitions"]}
        for name in sorted(clang["definitions"] | definitions):
            answer(name in clang["definitions"] and name in definitions, "definition %s" % name,
                   name in clang["definitions"])

    print("C++ structure: %d files, %d lines; %d answers compared, %d agree" % (len(files), lines, compared, agreed))
    print("clang can't parse %d files (the reader doubts %d of them)" % (len(unparsed), doubted_and_unparsed))
    for path, error in unparsed[:5]:
        print("  %s: %s" % (os.path.relpath(path, "/usr"), error))
    print("refused (a doubt where clang sees nothing wrong): %d files" % len(refused))
    for path, doubt in refused[:8]:
        print("  %s:%d: %s" % (os.path.relpath(path, "/usr"), doubt[0], doubt[1]))
    print("EXTRA (the reader sees a name clang doesn't): %d" % len(extras))
    for item in extras[: int(os.environ.get("STRUCTURE_SHOW", "10"))]:
        print("  " + item)
    print("MISSED (clang sees a declaration the reader doesn't): %d" % len(missed))
    for item in missed[: int(os.environ.get("STRUCTURE_SHOW_MISSED", "200"))]:
        print("  " + item)
    print("time: %.1f s" % (time.time() - started))
    return 1 if missed else 0


if __name__ == "__main__":
    sys.exit(main())
