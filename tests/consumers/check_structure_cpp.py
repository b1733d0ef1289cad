"""Holds the wizards' reading of C++ files (structure_dump) against clang's
AST (libclang's Python bindings) on real programs: which classes a file
defines, with the lines of their heads and ends and the namespaces they
belong to (which the wizards qualify their names with); the names each
class's own body binds; the names declared at namespace level (the file's
macros among them, as clang's preprocessor sees them); the member functions
defined outside their class. Only declarations located in the file itself
count (a member a macro declares has the macro's call as its place).

A program's own header is read in the context of a source file that
includes it, as its compiler reads it: clang parses the source, and what it
places in the header counts for the header; a header no source includes is
parsed on its own. A source includes a header when clang's list of the
files it includes says so: a line that names it in an #if branch clang
doesn't take includes nothing (clang would read the header as empty). A
toolkit's header is read after the toolkit's header that includes it.

A doubt of the reader covers its whole file (the file is refused), or only
some lines, whose answers are then not compared.

Usage: check_structure_cpp.py STRUCTURE_DUMP WORKDIR [CORPUS...]
Prints the counts of each corpus (all of the test's, or the ones named,
which may also be among MORE_CORPORA in structure_cpp_corpora.py); writes
every miss and refusal, with its source line, to WORKDIR/findings.txt.
Exits 1 when the reader misses a declaration clang sees in a file it has no
doubt about, when it reads a class clang doesn't see outside the #if
branches that may hold one (an #if branch clang doesn't take: the class's
lines stand in one branch, or its head is another branch's head of clang's
class and it ends where that one ends), when it refuses more than 1% of a
corpus's files or its doubts leave more than 1% of the answers uncompared,
or when a corpus compares no answer at all.
"""
import json
import multiprocessing
import os
import re
import shlex
import subprocess
import sys
import time
import zlib

import clang.cindex as ci

from structure_cpp_corpora import (CORPORA, MORE_CORPORA, angled_includes, corpus_files, local_headers,
                                   prepare_qt, quoted_includes)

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
CLASS_KEYWORDS = {"class", "struct", "union"}

# ---- clang's reading -----------------------------------------------------------

FLAGS = {}
LINES = {}
REAL = {}


def real_name(file):
    name = REAL.get(file.name)
    if name is None:
        name = REAL[file.name] = os.path.realpath(file.name)
    return name


def source_line(path, line):
    lines = LINES.get(path)
    if lines is None:
        try:
            with open(path, encoding="latin-1") as source:
                lines = LINES[path] = source.read().split("\n")
        except OSError:
            lines = LINES[path] = []
    return lines[line - 1] if 0 < line <= len(lines) else ""


def spelled_here(cursor):
    """Whether the name is written where clang places it: not so for a
    name a macro's expansion makes ("WX_DEFINE_ARRAY(int, wxArrayInt)")."""
    location = cursor.location
    text = source_line(real_name(location.file), location.line)
    name = cursor.spelling.lstrip("~").split("<")[0]
    written = text[location.column - 1:].lstrip("~ ")
    after = written[len(name):len(name) + 1]
    return written.startswith(name) and not (after.isalnum() or after == "_")


QUOTED_INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]*"([^"]+)"')
DEFINE = re.compile(r"^[ \t]*#[ \t]*define[ \t]+(\w+)", re.M)
OWN_MACROS = {}
IDENTIFIER = re.compile(r"\w+")


def by_own_macro(cursor):
    """Whether the name comes from a call of a macro the file defines
    itself, which the reader expands as the compiler does."""
    location = cursor.location
    path = real_name(location.file)
    own = OWN_MACROS.get(path)
    if own is None:
        source_line(path, 1)
        own = OWN_MACROS[path] = set(DEFINE.findall("\n".join(LINES[path])))
    called = IDENTIFIER.match(source_line(path, location.line), location.column - 1)
    return called is not None and called.group(0) in own


def written_here(cursor):
    """Whether the reader must see the name: it is written where clang
    places it, or a macro of the file's own makes it."""
    return spelled_here(cursor) or by_own_macro(cursor)


def member_name(cursor):
    name = cursor.spelling
    if name.startswith("operator") and not (name[8:9].isalnum() or name[8:9] == "_"):
        rest = name[len("operator"):].strip()
        if rest[:1].isalpha() or rest[:1] == "_":
            # A conversion is named by the first word of its type, as the
            # wizards name it ("operator basic_string_view<Char>").
            return "operator " + IDENTIFIER.match(rest).group(0)
        return "operator" + rest
    return name.split("<")[0]


def add_name(names, name, cursor):
    """names: name -> [whether a declaration of it is written in the file
    (not only made by the expansion of another file's macro), the line of
    the first]."""
    entry = names.setdefault(name, [False, cursor.location.line])
    entry[0] = entry[0] or written_here(cursor)


def namespace_chain(cursor):
    """The namespaces a class belongs to, outermost first, as its semantic
    parents give them (through the classes a nested one stands in; inline
    ones too, "" for an unnamed one)."""
    chain = []
    parent = cursor.semantic_parent
    while parent is not None and parent.kind != ci.CursorKind.TRANSLATION_UNIT:
        if parent.kind == ci.CursorKind.NAMESPACE:
            chain.append(parent.spelling)
        parent = parent.semantic_parent
    return chain[::-1]


def namespace_parts(names):
    """The reader's namespaces as written ("a::b", "" for an unnamed one),
    one part each."""
    return [part.strip() for name in names for part in (name.split("::") if name else [""])]


def shown_namespace(parts):
    return "::".join(part or "(unnamed)" for part in parts) or "(none)"


class Reading:
    """What clang places in one file."""

    def __init__(self, unit, path):
        self.unit = unit
        self.path = path
        self.classes = []      # dicts: name, head, nameline, end, members, macro
        self.top = {}
        self.definitions = {}
        self.macros = set()

    def head_line(self, cursor):
        """The line of the class's "class" (or struct, union) keyword."""
        span = ci.SourceRange.from_locations(cursor.extent.start, cursor.location)
        head = None
        for token in self.unit.get_tokens(extent=span):
            if token.kind == ci.TokenKind.KEYWORD and token.spelling in CLASS_KEYWORDS:
                head = token.location.line
        return head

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
        macro = not written_here(cursor)
        entry = {
            "name": cursor.spelling,
            "head": self.head_line(cursor) if spelled_here(cursor) else None,
            "nameline": cursor.location.line,
            "end": cursor.extent.end.line,
            "members": {},
            "macro": macro,
            "namespaces": namespace_chain(cursor),
        }
        self.classes.append(entry)
        for child in cursor.get_children():
            if child.location.file is not None and real_name(child.location.file) == self.path:
                self.names_into(child, entry["members"])

    def result(self):
        return {"classes": self.classes, "top": self.top, "definitions": self.definitions,
                "macros": sorted(self.macros)}


def read_scope(cursor, readings):
    """Reads the declarations of a namespace (or the whole unit) into the
    reading of the file each is placed in, for the files asked about."""
    for child in cursor.get_children():
        file = child.location.file
        reading = readings.get(real_name(file)) if file is not None else None
        if reading is None:
            continue
        if child.kind == ci.CursorKind.NAMESPACE:
            if child.spelling:
                add_name(reading.top, child.spelling, child)
            read_scope(child, readings)
        elif child.kind in TRANSPARENT_KINDS:
            read_scope(child, readings)
        elif child.kind == ci.CursorKind.MACRO_DEFINITION:
            # A macro is a name at the top level too: a class of its name
            # would be turned into something else.
            add_name(reading.top, child.spelling, child)
            reading.macros.add(child.spelling)
        else:
            reading.names_into(child, reading.top)


def first_error(unit):
    for diagnostic in unit.diagnostics:
        if diagnostic.severity >= ci.Diagnostic.Error:
            location = diagnostic.location
            return "%s:%s: %s" % (os.path.basename(location.file.name) if location.file else "?",
                                  location.line, diagnostic.spelling)
    return None


def clang_reading(job):
    """job: (corpus, source, the corpus files to read in it, extra flags,
    whether they are in the precompiled header). Returns the source, the
    first error (None when clang parsed it) and the reading of each file
    asked about."""
    corpus, source, wanted, extra, in_pch = job
    # The files asked about that the unit really reads: the source, those
    # of its precompiled header, the headers it includes (not those named
    # in an #if branch clang doesn't take).
    included = set(wanted) if in_pch else {source} & set(wanted)
    # Unless asked for, the declarations of the precompiled header are not
    # visited (they are no file's own here), which halves a unit's time.
    index = ci.Index.create(excludeDecls=not in_pch)
    args = ["-x", "c++", "-std=c++17", "-I" + os.path.dirname(source)] + extra + FLAGS[corpus]
    try:
        unit = index.parse(source, args=args, options=ci.TranslationUnit.PARSE_SKIP_FUNCTION_BODIES |
                           ci.TranslationUnit.PARSE_INCOMPLETE |
                           ci.TranslationUnit.PARSE_DETAILED_PROCESSING_RECORD)
    except ci.TranslationUnitLoadError as error:
        return source, str(error), {}, set(wanted)
    if not in_pch:
        included.update(real_name(inclusion.include) for inclusion in unit.get_includes())
        included &= set(wanted)
    error = first_error(unit)
    if error:
        return source, error, {}, included
    readings = {path: Reading(unit, path) for path in included}
    read_scope(unit.cursor, readings)
    return source, None, {path: reading.result() for path, reading in readings.items()}, included


def init_worker(flags):
    FLAGS.update(flags)


def compiler_flags(corpus):
    flags = []
    for command in corpus["flags"]:
        flags += shlex.split(subprocess.check_output(command, text=True))
    return flags + corpus.get("extra_flags", [])


def start_pch(text, flags, work):
    """Compiles the headers ahead, with the list of the files they hold;
    returns the process and the file it writes."""
    pch = os.path.join(work, "ahead-%08x.pch" % zlib.crc32((text + " ".join(flags)).encode()))
    header = pch[:-4] + ".h"
    with open(header, "w") as out:
        out.write(text)
    return subprocess.Popen(["clang++", "-x", "c++-header", "-std=c++17", "-Xclang", "-detailed-preprocessing-record"] +
                            flags + [header, "-o", pch, "-MD", "-MF", pch + ".d"]), pch


def pch_files(pch):
    """The files the precompiled header holds (its make rule's prerequisites)."""
    with open(pch + ".d") as rule:
        words = rule.read().replace("\\\n", " ").split(":", 1)[1].split()
    return {os.path.realpath(word) for word in words}


# ---- Comparing ------------------------------------------------------------------


_branch_paths = {}


def branch_paths(path):
    """For each line (from 1), the conditional branches that hold it: a tuple
    of (group, branch) from the outermost "#if" in."""
    if path not in _branch_paths:
        paths, stack, groups = [()], [], 0
        with open(path, encoding="latin-1") as text:
            for line in text:
                word = re.match(r"\s*#\s*(\w+)", line)
                word = word.group(1) if word else ""
                if word in ("if", "ifdef", "ifndef"):
                    paths.append(tuple(stack))
                    groups += 1
                    stack.append((groups, 0))
                    continue
                if word in ("elif", "else") and stack:
                    group, branch = stack.pop()
                    stack.append((group, branch + 1))
                elif word == "endif" and stack:
                    stack.pop()
                paths.append(tuple(stack))
        _branch_paths[path] = paths
    return _branch_paths[path]


def alternative_heads(path, ours, theirs, name):
    """Whether two heads of a class stand in different branches of one
    "#if" (the reader takes the first, clang the branch its macros choose),
    and clang's line heads a class of that name."""
    paths = branch_paths(path)
    if not (0 < ours < len(paths) and 0 < theirs < len(paths)):
        return False
    a, b = paths[ours], paths[theirs]
    for (group_a, branch_a), (group_b, branch_b) in zip(a, b):
        if group_a != group_b:
            return False
        if branch_a != branch_b:
            with open(path, encoding="latin-1") as text:
                line = text.read().split("\n")[theirs - 1]
            return re.search(r"\b(class|struct|union)\b.*\b%s\b" % re.escape(name), line) is not None
    return False


def read_in_branch(path, ours, clang_classes):
    """Whether a class the reader reads and clang doesn't may stand in an
    #if branch clang doesn't take: its head and end stand in one branch, or
    its head is another branch's head of a class clang sees, and it ends
    where that class ends. Any other is a class the reader makes up (a head
    of one branch read as a class of its own, running on past its body)."""
    paths = branch_paths(path)
    head, end = ours["head"], ours["end"]
    if 0 < head < len(paths) and 0 < end < len(paths):
        holding = paths[head]
        if holding and paths[end][:len(holding)] == holding:
            return True
    return any(cls["name"] == ours["name"] and cls["end"] == end and cls["head"] is not None and
               alternative_heads(path, head, cls["head"], ours["name"]) for cls in clang_classes)


class Tally:
    def __init__(self, corpus, files, root_of):
        self.corpus = corpus
        self.files = files
        self.root_of = root_of
        self.lines = 0
        self.compared = self.agreed = 0
        self.missed, self.extras, self.by_macros, self.refused, self.unparsed = [], [], [], [], []
        # The classes only the reader reads outside the #if branches that
        # may hold them.
        self.made_up = []
        self.doubted_and_unparsed = 0
        # Headers the first source that names them doesn't include.
        self.passed_over = 0
        # The file's doubts bounded to some of its lines: those lines, and
        # whether its top-level names are in doubt too.
        # (first, last, reason) of each; the reason of the first that puts
        # the top-level names in doubt, or None.
        self.doubted_lines, self.top_doubted = [], None
        self.bounded_files = self.uncompared = 0
        self.uncompared_in, self.doubts_of, self.uncompared_by = {}, {}, {}
        # Each file's clang reading, for the macros of the files it includes.
        self.clang_of = {}

    def in_doubt(self, line):
        """The reason of the first doubt that covers the line, or None."""
        return next((reason for first, last, reason in self.doubted_lines if first <= line <= last), None)

    def rel(self, path):
        """The path as shown: below /usr, or below the work folder."""
        root = self.root_of[path]
        if path.startswith("/usr/"):
            return os.path.relpath(path, "/usr")
        return os.path.relpath(path, os.path.dirname(root))

    def answer(self, path, agrees, what, missing, macro=False, line=None, reader="", doubted=None):
        """doubted: the reason of the doubt that leaves the answer
        uncompared, or None."""
        if doubted:
            self.uncompared += 1
            self.uncompared_in[path] = self.uncompared_in.get(path, 0) + 1
            self.uncompared_by[doubted] = self.uncompared_by.get(doubted, 0) + 1
            return
        self.compared += 1
        if agrees:
            self.agreed += 1
            return
        item = {"file": self.rel(path), "path": path, "what": what, "line": line, "reader": reader}
        if missing and macro:
            self.by_macros.append(item)
        elif missing:
            self.missed.append(item)
        else:
            self.extras.append(item)

    def compare_classes(self, path, clang, reader):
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
                self.answer(path, False, "class %s not seen" % cls["name"], True, cls["macro"], cls["nameline"],
                            "no class %s holds the line" % cls["name"], self.in_doubt(cls["nameline"]))
                continue
            used.add(match)
            ours = reader["classes"][match]
            if cls["head"] is not None:
                same_head = ours["head"] == cls["head"] or alternative_heads(path, ours["head"], cls["head"], cls["name"])
                self.answer(path, same_head, "class %s: head" % cls["name"], True,
                            line=cls["head"], reader="head read at line %d" % ours["head"],
                            doubted=self.in_doubt(cls["head"]))
            self.answer(path, ours["end"] == cls["end"], "class %s: end" % cls["name"], True, line=cls["end"],
                        reader="end read at line %d" % ours["end"], doubted=self.in_doubt(cls["end"]))
            # The namespaces the wizards qualify the class's names with.
            read = namespace_parts(ours["namespaces"])
            self.answer(path, read == cls["namespaces"], "class %s: namespace %s" % (
                            cls["name"], shown_namespace(cls["namespaces"])), True, line=cls["nameline"],
                        reader="namespace read: %s" % shown_namespace(read),
                        doubted=self.in_doubt(ours["head"]))
            members = {m[0]: m[1] for m in ours["members"]}
            for name in sorted(set(cls["members"]) | set(members)):
                theirs = cls["members"].get(name)
                line = theirs[1] if theirs else members[name]
                self.answer(path, theirs is not None and name in members, "member %s::%s" % (cls["name"], name),
                            theirs is not None, theirs is not None and not theirs[0], line,
                            "" if theirs is None else "not among the members read for %s (head %d, end %d)" % (
                                cls["name"], ours["head"], ours["end"]), self.in_doubt(line))
        for i, candidate in enumerate(reader["classes"]):
            if i not in used:
                doubted = self.in_doubt(candidate["head"])
                what = "class %s clang doesn't see (lines %d to %d)" % (
                    candidate["name"], candidate["head"], candidate["end"])
                self.answer(path, False, what, False, line=candidate["head"], doubted=doubted)
                # An unnamed one ("static const struct { ... } table[]") is
                # none clang lists, nor one a wizard can name.
                if candidate["name"] and not doubted and not read_in_branch(path, candidate, clang["classes"]):
                    self.made_up.append({"file": self.rel(path), "path": path, "line": candidate["head"],
                                         "what": what})

    def compare_names(self, path, theirs, ours, what, reader_says, doubted=None):
        for name in sorted(set(theirs) | set(ours)):
            mine = theirs.get(name)
            line = mine[1] if mine else ours[name]
            self.answer(path, mine is not None and name in ours, "%s %s" % (what, name), mine is not None,
                        mine is not None and not mine[0], line, reader_says if mine else "",
                        doubted or self.in_doubt(line))

    def included_macros(self, path, line):
        """The macros clang sees defined in the file that line `line` of the
        file includes by a quoted path found beside it, and in those that
        file includes so in turn (as the wizards hand the reader such
        files); empty for any other line."""
        found = QUOTED_INCLUDE.match(source_line(path, line))
        if not found:
            return set()
        macros, seen = set(), set()
        waiting = [os.path.realpath(os.path.join(os.path.dirname(path), found.group(1)))]
        while waiting:
            header = waiting.pop()
            if header in seen or header not in self.clang_of:
                continue
            seen.add(header)
            macros.update(self.clang_of[header].get("macros", ()))
            source_line(header, 1)
            for text in LINES[header]:
                nested = QUOTED_INCLUDE.match(text)
                if nested:
                    waiting.append(os.path.realpath(os.path.join(os.path.dirname(header), nested.group(1))))
        return macros

    def compare(self, path, clang, reader):
        self.compare_classes(path, clang, reader)
        # A macro that a header the file includes defines is a name the
        # file binds from the include's line on: the reader places it
        # there, clang in the header.
        ours, reached = {t[0]: t[1] for t in reader["top"]}, {}
        for name, line in list(ours.items()):
            if name not in clang["top"]:
                if line not in reached:
                    reached[line] = self.included_macros(path, line)
                if name in reached[line]:
                    del ours[name]
                    self.answer(path, True, "top-level name %s" % name, False, doubted=self.top_doubted)
        self.compare_names(path, clang["top"], ours, "top-level name",
                           "not among the top-level names read", self.top_doubted)
        definitions = {}
        for name, line in reader["definitions"]:
            parts = name.split("::")
            definitions.setdefault("::".join(parts[-2:]), line)
        self.compare_names(path, clang["definitions"], definitions, "definition",
                           "not among the definitions read")

    def add_file(self, path, clang, error, reader):
        self.lines += reader.get("lines", 0)
        # A doubt: [line, reason], or [line, reason, first, last, whether
        # the top-level names are in doubt] when it covers only the lines
        # first to last (first 0: the whole file).
        doubts = reader.get("doubts") or ([[0, "not read: " + reader["error"]]] if "error" in reader else [])
        whole = [d for d in doubts if len(d) < 5 or d[2] <= 0]
        if clang is None:
            self.unparsed.append((path, error))
            self.doubted_and_unparsed += bool(doubts)
        elif whole:
            self.refused.append((path, whole[0]))
        else:
            self.doubts_of[path] = doubts
            self.doubted_lines = [(d[2], d[3], d[1]) for d in doubts]
            self.top_doubted = next((d[1] for d in doubts if d[4]), None)
            self.bounded_files += bool(doubts)
            self.compare(path, clang, reader)
            self.doubted_lines, self.top_doubted = [], None

    def failures(self):
        failures = []
        if self.compared == 0:
            failures.append("no answer compared")
        if len(self.refused) * 100 > len(self.files):
            failures.append("the reader refuses %d of %d files (more than 1%%)" % (len(self.refused), len(self.files)))
        if self.uncompared * 100 > self.compared + self.uncompared:
            failures.append("doubts bounded to some lines leave %d of %d answers uncompared (more than 1%%)" % (
                self.uncompared, self.compared + self.uncompared))
        if self.missed:
            failures.append("%d answers MISSED" % len(self.missed))
        if self.made_up:
            failures.append("%d classes EXTRA outside the #if branches that may hold them" % len(self.made_up))
        return failures

    def report(self, shown):
        print("%s: %d files, %d lines; %d answers compared, %d agree; MISSED %d; refused %d; EXTRA %d "
              "(classes outside #if branches %d); clang can't parse %d (the reader doubts %d of them); doubts "
              "bounded to some lines in %d files (%d answers there not compared)" % (
                  self.corpus["name"], len(self.files), self.lines, self.compared, self.agreed, len(self.missed),
                  len(self.refused), len(self.extras), len(self.made_up), len(self.unparsed),
                  self.doubted_and_unparsed, self.bounded_files, self.uncompared))
        print("  headers named only in an #if branch clang doesn't take by the first source that names them "
              "(read in a later one that includes them, or alone): %d" % self.passed_over)
        for path, error in self.unparsed:
            print("  clang can't parse %s: %s" % (self.rel(path), error))
        for path, doubt in self.refused:
            print("  refused %s:%d: %s" % (self.rel(path), doubt[0], doubt[1]))
        if self.uncompared_by:
            print("  answers not compared, by the reason of the doubt over them:")
        for reason, count in sorted(self.uncompared_by.items(), key=lambda item: (-item[1], item[0]))[:shown]:
            print("    %d: %s" % (count, reason))
        for path, count in sorted(self.uncompared_in.items(), key=lambda item: -item[1])[:shown]:
            print("  %d answers under the doubts of %s: %s" % (count, self.rel(path), "; ".join(
                "%d: %s" % (d[0], d[1]) for d in self.doubts_of[path])))
        for item in self.extras[:shown]:
            print("  EXTRA %s:%s: %s" % (item["file"], item["line"], item["what"]))
        print("  declared only by a macro's expansion, which the reader doesn't read (not counted as missed): %d"
              % len(self.by_macros))
        for item in self.by_macros[:shown]:
            print("    %s:%s: %s" % (item["file"], item["line"], item["what"]))
        for item in self.missed[:int(os.environ.get("STRUCTURE_SHOW_MISSED", "200"))]:
            print("  MISSED %s:%s: %s" % (item["file"], item["line"], item["what"]))
        for item in self.made_up:
            print("  EXTRA CLASS %s:%s: %s" % (item["file"], item["line"], item["what"]))

    def findings(self, out):
        """Each miss and refusal with its line and the two lines before;
        the names only the reader sees."""
        for item in self.missed:
            out.write("MISSED %s:%s: %s\n%s    reader: %s\n" % (
                item["file"], item["line"], item["what"], context(item["path"], item["line"] or 0), item["reader"]))
        for path, doubt in self.refused:
            out.write("REFUSED %s:%d: %s\n%s" % (self.rel(path), doubt[0], doubt[1], context(path, doubt[0])))
        for item in self.made_up:
            out.write("EXTRA CLASS %s:%s: %s\n%s" % (item["file"], item["line"], item["what"],
                                                    context(item["path"], item["line"])))
        for item in self.extras:
            out.write("EXTRA %s:%s: %s\n" % (item["file"], item["line"], item["what"]))


def context(path, line):
    return "".join("    %5d| %s\n" % (n, source_line(path, n).rstrip()) for n in range(max(1, line - 2), line + 1))


# ---- The check ------------------------------------------------------------------


def plan(corpus, files, work, ahead):
    """clang's jobs for the files of a corpus."""
    if corpus["sources"]:
        return program_jobs(corpus, files, work)
    return toolkit_jobs(corpus, files, work, ahead)


def program_jobs(corpus, files, work):
    """Each source with the headers it includes; each header no source
    includes alone."""
    names = set(files)
    sources = [path for path in files if path.endswith(corpus["sources"])]
    generated = prepare_qt(sources, work, corpus["roots"][0]) if corpus.get("prepare") == "qt" else {}
    jobs, included = [], set()
    for source in sources:
        headers = local_headers(source, names)
        included.update(headers)
        jobs.append((corpus["name"], source, [source] + headers, generated.get(source, []), False))
    for path in files:
        if path not in included and path not in sources:
            jobs.append((corpus["name"], path, [path], [], False))
    return jobs


def outermost_includer(path, includers, held):
    """The header a program includes to get this one: up the chain of the
    headers that include it (a held one first, then the one nearest the
    top folder; from a header of the top folder only to another there) to
    one the precompiled header holds or none includes."""
    seen = {path}
    while path not in held:
        above = [h for h in includers.get(path, []) if h.count("/") <= path.count("/")]
        if not above:
            break
        best = min(above, key=lambda h: (h not in held, h.count("/"), h))
        if best in seen:
            break
        seen.add(best)
        path = best
    return path


def toolkit_jobs(corpus, files, work, ahead):
    """The headers the precompiled header holds, read from it in one unit;
    each other one in a unit of its own that includes the toolkit's
    headers that include it first."""
    held = pch_files(ahead)
    root = corpus["roots"][0]
    top = os.path.dirname(root)
    includers = {}
    for folder, _, names in os.walk(root):
        for name in sorted(names):
            path = os.path.join(folder, name)
            for included in quoted_includes(path) + angled_includes(path):
                # Beside the including header first, as the compiler
                # finds a quoted name, else below the top folder.
                beside = os.path.join(folder, included)
                found = beside if os.path.exists(beside) else os.path.join(top, included)
                includers.setdefault(os.path.realpath(found), []).append(path)
    units = os.path.join(work, "toolkit-units")
    os.makedirs(units, exist_ok=True)
    # One for each corpus: a unit's results are found by its source's name.
    empty = os.path.join(units, "held-%s.cpp" % re.sub(r"\W", "_", corpus["name"]))
    open(empty, "w").close()
    jobs = [(corpus["name"], empty, [path for path in files if path in held], [], True)]
    for path in files:
        if path in held:
            continue
        unit = os.path.join(units, os.path.relpath(path, top).replace("/", "_") + ".cpp")
        with open(unit, "w") as out:
            out.write('#include "%s"\n#include "%s"\n' % (outermost_includer(path, includers, held), path))
        jobs.append((corpus["name"], unit, [path], [], False))
    return jobs


def start_pchs(corpora, work):
    """Starts compiling each corpus's headers ahead (once for corpora that
    share them); returns the processes, each corpus's flags and its
    precompiled header."""
    flags, builds, ahead = {}, {}, {}
    for corpus in corpora:
        flags[corpus["name"]] = compiler_flags(corpus)
        key = corpus["pch"] + " ".join(flags[corpus["name"]])
        if key not in builds:
            builds[key] = start_pch(corpus["pch"], flags[corpus["name"]], work)
        ahead[corpus["name"]] = builds[key][1]
    return [build for build, _ in builds.values()], flags, ahead


def reader_readings(dump, work, files):
    """What structure_dump reads in each file."""
    listing = os.path.join(work, "cpp_files.txt")
    with open(listing, "w") as out:
        out.write("\n".join(files) + "\n")
    output = subprocess.run([dump, "cpp", "@" + listing], check=True, capture_output=True, text=True).stdout
    return {entry["file"]: entry for entry in map(json.loads, output.splitlines())}


def clang_readings(jobs, pool):
    """source -> (the first error, the readings of the files asked about
    that it includes, those files)."""
    # The longest first, so that no long one is left for the end: the
    # reading of a precompiled header's files, then by the source's size.
    jobs = sorted(jobs, key=lambda job: (not job[4], -os.path.getsize(job[1])))
    results = {}
    for source, error, readings, included in pool.imap_unordered(clang_reading, jobs):
        results[source] = (error, readings, included)
    return results


def worker_count(jobs):
    """As many workers as the processors this process may run on (not all
    of the machine's), and no more than there are jobs: each worker loads
    libclang anew."""
    try:
        processors = len(os.sched_getaffinity(0))
    except AttributeError:
        processors = os.cpu_count() or 1
    return max(1, min(processors, len(jobs)))


def holders_of(jobs):
    """path -> the sources of the jobs that ask about it, in order."""
    holders = {}
    for _, source, wanted, _, _ in jobs:
        for path in wanted:
            holders.setdefault(path, []).append(source)
    return holders


def alone_jobs(jobs, results):
    """A job of its own for each header that no unit asking about it
    really includes (each names it only in an #if branch clang doesn't
    take), with the extra flags of the first."""
    holders = holders_of(jobs)
    alone, seen = [], set()
    for corpus, _, wanted, extra, _ in jobs:
        for path in wanted:
            if path not in seen and not any(path in results[source][2] for source in holders[path]):
                seen.add(path)
                alone.append((corpus, path, [path], extra, False))
    return alone


def tally_corpus(corpus, files, root_of, jobs, results, ours):
    """Compares each file of the corpus: clang's reading from the first
    source that includes it and that clang parses, else that source's
    error."""
    tally = Tally(corpus, files, root_of)
    holders = holders_of(jobs)
    for source, (unit_error, readings, included) in results.items():
        if unit_error is None:
            for path, reading in readings.items():
                tally.clang_of.setdefault(path, reading)
    for path in files:
        clang, error = None, None
        first = holders.get(path, [None])[0]
        tally.passed_over += first is not None and path not in results[first][2]
        for source in holders.get(path, []):
            unit_error, readings, included = results[source]
            if path not in included:
                continue
            if unit_error is None:
                clang = readings[path]
                break
            error = error or "%s (in %s)" % (unit_error, os.path.basename(source))
        tally.add_file(path, clang, error, ours.get(path, {"error": "structure_dump gave no reading"}))
    return tally


def main():
    dump, work = sys.argv[1], sys.argv[2]
    chosen = sys.argv[3:]
    started = time.time()
    corpora = [c for c in CORPORA + MORE_CORPORA if c["name"] in chosen] if chosen else CORPORA
    unknown = set(chosen) - {c["name"] for c in corpora}
    if unknown:
        print("no corpus named %s" % ", ".join(sorted(unknown)))
        return 2
    builds, flags, ahead = start_pchs(corpora, work)
    listed = {corpus["name"]: corpus_files(corpus, work) for corpus in corpora}
    ours = reader_readings(dump, work, [path for files in listed.values() for _, path in files])
    # A toolkit's headers are planned when its precompiled header tells
    # which it holds; a program's sources while the headers compile.
    jobs = {}
    for waited in (False, True):
        if waited and any(build.wait() != 0 for build in builds):
            print("the headers to compile ahead do not compile")
            return 1
        for corpus in corpora:
            if bool(corpus["sources"]) != waited:
                files = [path for _, path in listed[corpus["name"]]]
                jobs[corpus["name"]] = plan(corpus, files, work, ahead[corpus["name"]])
    for corpus in corpora:
        flags[corpus["name"]] += ["-include-pch", ahead[corpus["name"]]]
    # One pool of workers for both rounds.
    first = [job for each in jobs.values() for job in each]
    with multiprocessing.Pool(worker_count(first), initializer=init_worker, initargs=(flags,)) as pool:
        results = clang_readings(first, pool)
        alone = {name: alone_jobs(each, results) for name, each in jobs.items()}
        results.update(clang_readings([job for each in alone.values() for job in each], pool))
    for name, each in alone.items():
        jobs[name] += each

    status = 0
    shown = int(os.environ.get("STRUCTURE_SHOW", "10"))
    with open(os.path.join(work, "findings.txt"), "w") as findings:
        for corpus in corpora:
            name = corpus["name"]
            tally = tally_corpus(corpus, [path for _, path in listed[name]],
                                 {path: root for root, path in listed[name]}, jobs[name], results, ours)
            tally.report(shown)
            tally.findings(findings)
            for failure in tally.failures():
                print("FAIL %s: %s" % (name, failure))
                status = 1
    print("time: %.1f s" % (time.time() - started))
    return status


if __name__ == "__main__":
    sys.exit(main())
