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
PCHS = None
HEADERS = "/usr/include/wx-3.2/"


def member_name(cursor):
    name = cursor.spelling
    if name.startswith("operator") and not (name[8:9].isalnum() or name[8:9] == "_"):
        rest = name[len("operator"):].strip()
        if rest[:1].isalpha() or rest[:1] == "_":
            return "operator " + rest.split()[0].rstrip("[]*&")
        return "operator" + rest
    return name.split("<")[0]


LINES = {}


def spelled_here(cursor):
    """Whether the name is written where clang places it: not so for a
    name a macro's expansion makes ("WX_DEFINE_ARRAY(int, wxArrayInt)")."""
    location = cursor.location
    lines = LINES.get(location.file.name)
    if lines is None:
        with open(location.file.name, encoding="latin-1") as source:
            lines = LINES[location.file.name] = source.read().split("\n")
    text = lines[location.line - 1] if location.line - 1 < len(lines) else ""
    name = cursor.spelling.lstrip("~").split("<")[0]
    return text[location.column - 1:].lstrip("~ ").startswith(name)


def in_file(cursor, path):
    location = cursor.location
    return location.file is not None and location.file.name == path


def add_name(names, name, cursor):
    """names: name -> whether a declaration of it is written in the file
    (False: only a macro's expansion declares it)."""
    names[name] = names.get(name, False) or spelled_here(cursor)


class Reading:
    def __init__(self, path):
        self.path = path
        self.classes = []      # dicts: name, start, nameline, end, members, macro
        self.top = {}
        self.definitions = {}

    def names_into(self, cursor, names):
        """The names the declaration `cursor` binds in the scope holding it."""
        kind = cursor.kind
        if kind in CLASS_KINDS:
            if cursor.is_anonymous():
                return
            if cursor.is_definition():
                self.add_class(cursor)
            if cursor.is_definition() and cursor.semantic_parent == cursor.lexical_parent:
                add_name(names, cursor.spelling, cursor)
        elif kind == ci.CursorKind.ENUM_DECL:
            if cursor.spelling and not cursor.is_anonymous():
                add_name(names, cursor.spelling, cursor)
            if not cursor.is_scoped_enum():
                for constant in cursor.get_children():
                    if constant.kind == ci.CursorKind.ENUM_CONSTANT_DECL:
                        add_name(names, constant.spelling, constant)
        elif kind in NAMED_KINDS:
            parent = cursor.semantic_parent
            if parent is not None and parent != cursor.lexical_parent:
                # Defined outside its class or namespace. (With the bodies
                # skipped, clang calls no function a definition.)
                if kind in FUNCTION_KINDS and parent.kind in CLASS_KINDS:
                    add_name(self.definitions, parent.spelling + "::" + member_name(cursor), cursor)
                return
            if cursor.spelling:
                add_name(names, member_name(cursor), cursor)

    def add_class(self, cursor):
        entry = {
            "name": cursor.spelling,
            "start": cursor.extent.start.line,
            "nameline": cursor.location.line,
            "end": cursor.extent.end.line,
            "members": {},
            "macro": not spelled_here(cursor),
        }
        self.classes.append(entry)
        for child in cursor.get_children():
            if in_file(child, self.path):
                self.names_into(child, entry["members"])

    def read_scope(self, cursor):
        for child in cursor.get_children():
            if not in_file(child, self.path):
                continue
            if child.kind == ci.CursorKind.NAMESPACE:
                if child.spelling:
                    add_name(self.top, child.spelling, child)
                self.read_scope(child)
            elif child.kind in TRANSPARENT_KINDS:
                self.read_scope(child)
            else:
                self.names_into(child, self.top)


def clang_reading(path):
    index = ci.Index.create()
    # The samples see the whole toolkit first, as their precompiled header
    # gives it them; a toolkit header its basic definitions (the whole
    # toolkit would hide it behind its include guard).
    header = PCHS[1] if path.startswith(HEADERS) else PCHS[0]
    args = ["-x", "c++", "-std=c++17", "-I" + os.path.dirname(path), "-include-pch", header] + FLAGS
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


def init_worker(flags, pchs):
    global FLAGS, PCHS
    FLAGS = flags
    PCHS = pchs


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
    pchs = []
    for name, header in (("wx.pch", "wx/wx.h"), ("defs.pch", "wx/defs.h")):
        pch = os.path.join(work, name)
        subprocess.run(["clang++", "-x", "c++-header", "-std=c++17"] + flags +
                       [os.path.join(HEADERS, header), "-o", pch], check=True)
        pchs.append(pch)
    with multiprocessing.Pool(os.cpu_count(), initializer=init_worker, initargs=(flags, pchs)) as pool:
        theirs = pool.map(clang_reading, files, chunksize=4)

    lines = sum(ours[f].get("lines", 0) for f in files)
    compared = agreed = 0
    missed, extras, refused, unparsed, doubted_and_unparsed = [], [], [], [], 0
    by_macros = []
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

        def answer(agrees, what, missing, macro=False):
            nonlocal compared, agreed
            compared += 1
            if agrees:
                agreed += 1
            elif missing and macro:
                by_macros.append("%s: %s" % (rel, what))
            elif missing:
                missed.append("%s: %s" % (rel, what))
            else:
                extras.append("%s: %s" % (rel, what))

        # (a) classes, where each begins and ends; (b) their members.
        used = set()
        for cls in clang["classes"]:
            match = None
            # The innermost class of the name whose lines hold clang's name
            # line (its head may be in an #if branch clang doesn't take).
            for i, candidate in enumerate(reader["classes"]):
                if (i not in used and candidate["name"] == cls["name"] and
                        candidate["head"] <= cls["nameline"] <= candidate["end"]):
                    match = i
            if match is None:
                answer(False, "class %s (line %d) not seen" % (cls["name"], cls["nameline"]), True, cls["macro"])
                continue
            used.add(match)
            ours_class = reader["classes"][match]
            answer(ours_class["end"] == cls["end"],
                   "class %s ends at line %d, read as %d" % (cls["name"], cls["end"], ours_class["end"]), True)
            members = {m[0] for m in ours_class["members"]}
            for name in sorted(set(cls["members"]) | members):
                answer(name in cls["members"] and name in members,
                       "member %s::%s" % (cls["name"], name), name in cls["members"],
                       not cls["members"].get(name, True))
        for i, candidate in enumerate(reader["classes"]):
            if i not in used:
                answer(False, "class %s (line %d) clang doesn't see" % (candidate["name"], candidate["head"]), False)
        # (c) names at namespace level.
        top = {t[0] for t in reader["top"]}
        for name in sorted(set(clang["top"]) | top):
            answer(name in clang["top"] and name in top, "top-level name %s" % name, name in clang["top"],
                   not clang["top"].get(name, True))
        # (d) member functions defined outside their class.
        definitions = {last_two(d[0]) for d in reader["definitions"]}
        for name in sorted(set(clang["definitions"]) | definitions):
            answer(name in clang["definitions"] and name in definitions, "definition %s" % name,
                   name in clang["definitions"], not clang["definitions"].get(name, True))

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
    print("declared only by a macro the reader's table doesn't know (at namespace level; in a class body "
          "such a macro is a doubt): %d" % len(by_macros))
    for item in by_macros[: int(os.environ.get("STRUCTURE_SHOW", "10"))]:
        print("  " + item)
    print("MISSED (clang sees a declaration the reader doesn't): %d" % len(missed))
    for item in missed[: int(os.environ.get("STRUCTURE_SHOW_MISSED", "200"))]:
        print("  " + item)
    print("time: %.1f s" % (time.time() - started))
    return 1 if missed else 0


if __name__ == "__main__":
    sys.exit(main())
