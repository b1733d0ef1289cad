#!/usr/bin/env python3
"""The toolkit's headers a C++ source reads before anything else, and a
precompiled header of exactly those for the sources that share them.

A generated source begins with "wx/wxprec.h" and its own header, which
includes the toolkit's headers it needs: reading them as text was most of
each compile (3.1 s of a 3.2 s source, 1.1 s after them precompiled, the
same object code). The sources must still read no toolkit header they don't
include, so that a missing include fails: the precompiled header holds, in
order, only the toolkit's headers the source itself reads first, found by
following its first lines (and the project's headers they include first)
up to the first line that is neither such an include nor a line that
changes nothing in them (a comment, an include guard, #pragma once,
interface, implementation or hdrstop alone in a conditional block).
Forced before the source's first line (g++ -include), it gives the compiler
the same declarations in the same order: each header's guard then skips the
source's own include of it.

Usage: toolkit_lead.py [--pass LINE]... [--wx-header HEADER] FOLDER JOBS 'FLAGS' SOURCE...
       toolkit_lead.py --self-test 'FLAGS' (the follower on a table of cases)
FLAGS are the sources' compiler flags (the toolkit's, -D, -I and -std among
them); the sources' own -I folders are searched before the toolkit's, as
the compiler does, a relative one from the source's folder (each source is
compiled in its own). A LINE passed is passed over wherever it stands: a
declaration of the caller's own, of no name the toolkit's headers know.
HEADER: the toolkit's <wx/wx.h>, precompiled beside it, for the sources
that read it alone first (however few). Prints a line per source: its
path, a tab and the header to force (FOLDER/lead-N.h, precompiled beside
it), or nothing after the tab where it reads no toolkit header first or
fewer than MIN_SHARERS sources share its headers (a precompiled header
costs about two of their compiles). A header that can't be precompiled is
not named.
"""
import concurrent.futures
import hashlib
import os
import re
import shlex
import subprocess
import sys
import tempfile

MIN_SHARERS = 3
MOST_DEPTH = 8

INCLUDE = re.compile(r'#\s*include\s*("[^"]*"|<[^>]*>)\s*')
# Pragmas that concern only the file that holds them or names them.
HARMLESS_PRAGMA = re.compile(r'#\s*pragma\s+(once|interface|implementation|hdrstop)\b.*')
IFNDEF = re.compile(r'#\s*ifndef\s+(\w+)\s*')
DEFINE_ALONE = re.compile(r'#\s*define\s+(\w+)\s*')
CONDITIONAL = re.compile(r'#\s*(if|ifdef|ifndef)\b.*')
ENDIF = re.compile(r'#\s*endif\b.*')


def code_lines(path):
    """The file's lines without comments, continued lines joined; None when
    it can't be read."""
    try:
        text = open(path, encoding="utf-8", errors="surrogateescape").read()
    except OSError:
        return None
    # Lines end as the compiler ends them: at CR LF, CR or LF alone.
    text = re.sub(r'\r\n?', "\n", text.lstrip("\ufeff")).replace("\\\n", "")
    text = re.sub(r'/\*.*?\*/', " ", text, flags=re.S)
    return [re.sub(r'//.*', "", line).strip() for line in text.split("\n")]


def resolve(name, includer, own_folders, toolkit_folders):
    """(path, whether it is the toolkit's) of an include as the compiler
    finds it; None where it finds none."""
    quoted = name.startswith('"')
    name = name[1:-1]
    folders = ([os.path.dirname(includer)] if quoted else []) + own_folders
    for folder in folders:
        path = os.path.join(folder, name)
        if os.path.isfile(path):
            return path, False
    for folder in toolkit_folders:
        path = os.path.join(folder, name)
        if os.path.isfile(path):
            return path, name.startswith("wx/")
    return None


def lead(source, own_folders, toolkit_folders, defined, passed=()):
    """The toolkit's headers (as <...> names) the source reads first; the
    lines passed (declarations of a check's own, of no name the toolkit's
    headers know) are passed over too."""
    found, seen = [], set()

    def read(path, depth):
        """False where reading stops (at a line that isn't an include)."""
        lines = code_lines(path)
        if lines is None or depth > MOST_DEPTH:
            return False
        i, at_top = 0, True
        while i < len(lines):
            line = lines[i]
            i += 1
            if not line or HARMLESS_PRAGMA.fullmatch(line) or line in passed:
                continue
            guard = IFNDEF.fullmatch(line)
            if at_top and guard and guard.group(1) not in defined:
                rest = [later for later in lines[i:] if later]
                define = DEFINE_ALONE.fullmatch(rest[0]) if rest else None
                if define and define.group(1) == guard.group(1):
                    i = lines.index(rest[0], i) + 1
                    at_top = False
                    continue
            at_top = False
            if CONDITIONAL.fullmatch(line):
                body, j = [], i
                while j < len(lines) and not ENDIF.fullmatch(lines[j]):
                    body.append(lines[j])
                    j += 1
                body = [part for part in body if part]
                if j == len(lines) or not all(INCLUDE.fullmatch(part) or HARMLESS_PRAGMA.fullmatch(part)
                                              for part in body):
                    return False
                includes = [INCLUDE.fullmatch(part).group(1) for part in body if INCLUDE.fullmatch(part)]
                # A block of such pragmas alone is passed over, taken or
                # not; includes only where the block surely is taken: the
                # toolkit's own "not precompiled" branch, WX_PRECOMP
                # being defined by no flag (the toolkit's headers define
                # it only for another compiler).
                if includes and not (IFNDEF.fullmatch(line) and IFNDEF.fullmatch(line).group(1) == "WX_PRECOMP"
                                     and "WX_PRECOMP" not in defined):
                    return False
                for name in includes:
                    if not include(name, path, depth):
                        return False
                i = j + 1
                continue
            match = INCLUDE.fullmatch(line)
            if not match or not include(match.group(1), path, depth):
                return False
        return True

    def include(name, includer, depth):
        where = resolve(name, includer, own_folders, toolkit_folders)
        if where is None:
            return False
        path, toolkit = where
        if toolkit:
            real = os.path.realpath(path)
            if real not in seen:
                seen.add(real)
                found.append("<%s>" % name[1:-1])
            return True
        return read(path, depth + 1)

    read(source, 0)
    return found


# (files of the case, the -D given, the lead of main.cpp expected): what
# may and what mustn't be read past.
SELF_TEST = [
    ({"main.cpp": '#pragma implementation "a.h"\n#include "wx/wxprec.h"\n#include "a.h"\nint x;\n',
      "a.h": '// a\n#ifndef A_H\n#define A_H\n#if defined(__GNUG__)\n#pragma interface "a.h"\n#endif\n'
             '#ifndef WX_PRECOMP\n  #include <wx/wx.h>\n#endif\n/* x\n */ #include <wx/grid.h>\nint y;\n#endif\n'},
     [], ["<wx/wxprec.h>", "<wx/wx.h>", "<wx/grid.h>"]),
    ({"main.cpp": '#include "wx/wxprec.h"\n#include "a.h"\n',
      "a.h": '#ifndef WX_PRECOMP\n#include <wx/wx.h>\n#endif\n'}, ["WX_PRECOMP"], ["<wx/wxprec.h>"]),
    ({"main.cpp": '#define wxUSE_GUI 0\n#include <wx/wx.h>\n'}, [], []),
    ({"main.cpp": '#include <wx/defs.h>\n#if SHOP\n#include <wx/grid.h>\n#endif\n'}, [], ["<wx/defs.h>"]),
    ({"main.cpp": '#pragma pack(push, 1)\n#include <wx/wx.h>\n'}, [], []),
    ({"main.cpp": '#include "wx/defs.h"\n#include <wx/wx.h>\n', "wx/defs.h": "// the project's own\n"},
     [], ["<wx/wx.h>"]),
    ({"main.cpp": '#include <wx/defs.h>\n#ifndef WX_PRECOMP\n#include <wx/wx.h>\n#else\n#endif\n'}, [],
     ["<wx/defs.h>"]),
]


def split_flags(flags):
    """The compiler's flags as lead() takes them: the folders of -I that are
    the project's own, those that are the toolkit's (they hold its wx/
    headers), and the macros -D defines."""
    own, toolkit, defined = [], [], set()
    for flag in flags:
        if flag.startswith("-I"):
            (toolkit if os.path.isdir(os.path.join(flag[2:], "wx")) else own).append(flag[2:])
        elif flag.startswith("-D"):
            defined.add(flag[2:].split("=")[0])
    return own, toolkit, defined


def self_test(flags):
    """Runs the cases above; prints what fails, true where none does."""
    toolkit = split_flags(flags)[1]
    ok = bool(toolkit)
    if not ok:
        print("no toolkit folder among the flags")
    for number, (files, defined, expected) in enumerate(SELF_TEST):
        with tempfile.TemporaryDirectory() as folder:
            for name, text in files.items():
                os.makedirs(os.path.dirname(os.path.join(folder, name)), exist_ok=True)
                with open(os.path.join(folder, name), "w", encoding="utf-8") as out:
                    out.write(text)
            got = lead(os.path.join(folder, "main.cpp"), [folder], toolkit, set(defined))
        if got != expected:
            print("case %d: read first %s, not %s" % (number, got, expected))
            ok = False
    return ok


def main():
    args = sys.argv[1:]
    if args[0] == "--self-test":
        sys.exit(0 if self_test(shlex.split(args[1])) else 1)
    passed, wx_header = set(), None
    while args[0] in ("--pass", "--wx-header"):
        if args[0] == "--pass":
            passed.add(args[1].strip())
        elif os.path.exists(args[1] + ".gch"):
            wx_header = args[1]
        args = args[2:]
    folder, jobs, flags = args[0], int(args[1]), shlex.split(args[2])
    sources = args[3:]
    own, toolkit, defined = split_flags(flags)
    leads = {}
    for source in sources:
        folder_of = os.path.dirname(os.path.abspath(source))
        names = lead(source, [os.path.join(folder_of, f) for f in own], toolkit, defined, passed)
        leads[source] = tuple(names)
    sharers = {}
    for names in leads.values():
        if names:
            sharers[names] = sharers.get(names, 0) + 1
    os.makedirs(folder, exist_ok=True)
    headers = {}
    for names, count in sharers.items():
        if names == ("<wx/wx.h>",) and wx_header:
            continue
        if count >= MIN_SHARERS:
            key = hashlib.sha1(("\n".join(names) + "\n" + " ".join(flags)).encode()).hexdigest()[:12]
            headers[names] = os.path.join(folder, "lead-%s.h" % key)

    def make(names):
        header = headers[names]
        if os.path.exists(header + ".gch"):
            return names, True
        with open(header, "w", encoding="utf-8") as out:
            out.write("".join("#include %s\n" % name for name in names))
        made = subprocess.run(["g++", "-x", "c++-header", header, "-o", header + ".gch.part"]
                              + [flag for flag in flags if not flag.startswith("-I") or flag[2:] in toolkit],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode == 0
        if made:
            os.replace(header + ".gch.part", header + ".gch")
        return names, made

    with concurrent.futures.ThreadPoolExecutor(max(1, jobs)) as pool:
        for names, made in pool.map(make, list(headers)):
            if not made:
                del headers[names]
    if wx_header:
        headers[("<wx/wx.h>",)] = wx_header
    for source in sources:
        print("%s\t%s" % (source, headers.get(leads[source], "")))


if __name__ == "__main__":
    main()
