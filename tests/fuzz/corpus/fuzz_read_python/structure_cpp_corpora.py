"""The corpora of the C++ structure check (check_structure_cpp.py): which
files each reads, with which compiler flags and headers compiled ahead, and
what a program's build makes before it compiles (Qt's generated headers)."""
import html
import os
import re
import subprocess
import zlib

QT_MODULES = ["Qt5Widgets", "Qt5Gui", "Qt5Core", "Qt5Network", "Qt5Sql", "Qt5Xml", "Qt5Concurrent",
              "Qt5DBus", "Qt5OpenGL", "Qt5PrintSupport", "Qt5Test"]
QT_TOOLS = "/usr/lib/qt5/bin"
GTKMM_TUTORIAL = "/usr/share/doc/gtkmm-documentation/tutorial/html"


def keep(rel, sample):
    """The fixed sample: a path is kept by the hash of its relative path, the
    same on every machine. sample = (kept, out of)."""
    kept, out_of = sample
    return zlib.crc32(rel.encode()) % out_of < kept


# The corpora. Each: its name; the folders it reads ("@gtkmm-tutorial": the
# examples the check writes out of the tutorial's pages; "@include-fixture":
# the check's own, see include_fixture); the suffixes of its files and of the sources among them; the
# compiler's flags and the headers compiled ahead (every source sees them
# first, as a precompiled header of the program's would give them); the
# sample (kept, out of), drawn by folder for programs (a source keeps its
# headers) and by file for a toolkit's headers; for Qt, what its build
# makes first (prepare_qt).
CORPORA = [
    {"name": "wx samples", "roots": ["/usr/share/doc/wx3.2-examples/examples/samples"],
     "suffixes": (".cpp", ".h"), "sources": (".cpp",),
     "flags": [["wx-config", "--cxxflags"], ["pkg-config", "--cflags", "gtk+-3.0"]],
     "pch": "#include <wx/wx.h>\n", "sample": (1, 1), "by": "folder"},
    # A toolkit header is read as a program sees it: the headers the
    # program's precompiled header holds from there, each other one after
    # the toolkit's header that includes it.
    {"name": "wx headers", "roots": ["/usr/include/wx-3.2/wx"],
     "suffixes": (".h",), "sources": (), "flags": [["wx-config", "--cxxflags"]],
     "pch": "#include <wx/wx.h>\n", "sample": (1, 3), "by": "file"},
    {"name": "Qt 5 examples", "roots": ["/usr/lib/x86_64-linux-gnu/qt5/examples"],
     "suffixes": (".cpp", ".h"), "sources": (".cpp",), "flags": [["pkg-config", "--cflags"] + QT_MODULES],
     "extra_flags": ["-fPIC"],
     "pch": "".join("#include <Qt%s>\n" % m[3:] for m in QT_MODULES if m not in ("Qt5Gui", "Qt5Core")),
     "sample": (1, 1), "by": "folder", "prepare": "qt"},
    # The tutorial's examples are printed in its pages (the package has no
    # other copy of them); the demo program's sources are files.
    {"name": "gtkmm examples", "roots": ["@gtkmm-tutorial", "/usr/share/doc/libgtkmm-3.0-dev/examples"],
     "suffixes": (".cc", ".h"), "sources": (".cc",), "flags": [["pkg-config", "--cflags", "gtkmm-3.0"]],
     "pch": "#include <gtkmm.h>\n", "sample": (1, 1), "by": "folder"},
]

# Read only when named on the command line, for a look at more code than the
# test reads (their packages are not among the build's): a library of
# classes built on the toolkit (libwxsvg-dev) and two modern header
# libraries (libfmt-dev, nlohmann-json3-dev).
MORE_CORPORA = [
    {"name": "wxSVG headers", "roots": ["/usr/include/wxSVG"], "suffixes": (".h",), "sources": (),
     "flags": [["wx-config", "--cxxflags"]], "pch": "#include <wx/wx.h>\n#include <wxSVG/svg.h>\n",
     "sample": (1, 1), "by": "file"},
    {"name": "fmt headers", "roots": ["/usr/include/fmt"], "suffixes": (".h",), "sources": (),
     "flags": [["pkg-config", "--cflags", "fmt"]], "pch": "#include <fmt/format.h>\n",
     "sample": (1, 1), "by": "file"},
    {"name": "nlohmann json headers", "roots": ["/usr/include/nlohmann"], "suffixes": (".hpp",), "sources": (),
     "flags": [], "pch": "#include <nlohmann/json.hpp>\n", "sample": (1, 1), "by": "file"},
    # The check's own small program, to see it fail on a broken reading
    # (check_structure_cpp.sh).
    {"name": "include fixture", "roots": ["@include-fixture"], "suffixes": (".cpp", ".h"), "sources": (".cpp",),
     "flags": [], "pch": "", "sample": (1, 1), "by": "folder"},
]

# ---- The files of a corpus ---------------------------------------------------


def tutorial_examples(work):
    """Writes the gtkmm tutorial's example files out of its pages, one folder
    an example (named as the example's source link names it); returns the
    folder."""
    out = os.path.join(work, "gtkmm-tutorial")
    listing = re.compile(r'href="[^"]*/examples/([^"?]*)[^"]*"[^>]*>Source Code<|'
                         r'File: <code class="filename">([^<]*)</code>.*?<pre class="programlisting">(.*?)</pre>',
                         re.S)
    for page in sorted(os.listdir(GTKMM_TUTORIAL)):
        if not page.endswith(".html"):
            continue
        with open(os.path.join(GTKMM_TUTORIAL, page), encoding="utf-8") as source:
            text = source.read()
        folder = os.path.splitext(page)[0]
        for match in listing.finditer(text):
            if match.group(1) is not None:
                folder = match.group(1).strip("/")
                continue
            name = os.path.basename(match.group(2))
            path = os.path.join(out, folder, name)
            if os.path.exists(path):
                continue
            os.makedirs(os.path.dirname(path), exist_ok=True)
            body = html.unescape(match.group(3))
            with open(path, "w", encoding="utf-8") as target:
                target.write(body[1:] if body.startswith("\n") else body)
    return out


# A header that the first source naming it doesn't include (the line stands
# in an #if branch clang doesn't take), one that no source includes,
# classes in an inline and an unnamed namespace, and one in a namespace that
# macros open and close, defined in a header the class's header includes
# from a folder beside it (the reader knows them only from that header),
# with a conversion to its template argument's type; a class whose head
# each branch of an #if spells, closed once after them (one class, not a
# second one running on to the file's end); a class's private class defined
# in its source ("class Shop::BuyPanel", nested in Shop, in no namespace).
INCLUDE_FIXTURE = {
    "main.cpp": '#if 0\n#include "hidden.h"\n#include "lonely.h"\n#endif\nint main() { return 0; }\n',
    "other.cpp": '#include "hidden.h"\n#include "wrapped.h"\n#include "remote.h"\n'
                 'void Use(shop::Hidden&, shop::Wrapped<int>&) {}\n',
    "remote.h": "#pragma once\nclass RemoteHandler {};\n#ifndef WITHOUT_REMOTE\n"
                "class BuyDialog : public RemoteHandler {\n#else\nclass BuyDialog {\n#endif\npublic:\n"
                "    void OnBuy();\n};\nclass Cart\n{\n    int m_count;\n};\n",
    "shop.h": "#pragma once\nclass Shop\n{\n    class BuyPanel;\n    int m_count;\n};\n",
    "shop.cpp": '#include "shop.h"\nclass Shop::BuyPanel\n{\n    int m_size;\n};\n',
    "hidden.h": "#pragma once\nnamespace shop {\ninline namespace v2 {\nclass Hidden\n{\npublic:\n"
                "    void OnBuy();\n    int m_count;\n};\n}\n}\n",
    "lonely.h": "#pragma once\nnamespace tools {\nnamespace {\nstruct Lonely\n{\n    int m_size;\n};\n}\n}\n",
    "defs/shop_defs.h": "#pragma once\n#define SHOP_BEGIN namespace shop {\n#define SHOP_END }\n"
                        "template <typename T> struct Span {};\n",
    "wrapped.h": '#pragma once\n#include "defs/shop_defs.h"\nSHOP_BEGIN\ntemplate <typename T> class Wrapped\n'
                 "{\npublic:\n    void OnSell();\n    operator Span<T>() const;\n};\nSHOP_END\n",
}


def include_fixture(work):
    """Writes the fixture's files; returns their folder."""
    out = os.path.join(work, "include-fixture")
    os.makedirs(out, exist_ok=True)
    for name, text in INCLUDE_FIXTURE.items():
        os.makedirs(os.path.dirname(os.path.join(out, name)), exist_ok=True)
        with open(os.path.join(out, name), "w") as target:
            target.write(text)
    return out


WRITTEN_ROOTS = {"@gtkmm-tutorial": tutorial_examples, "@include-fixture": include_fixture}


def corpus_files(corpus, work):
    """(root, absolute path) of each sampled file, sorted."""
    files = []
    for root in corpus["roots"]:
        if root in WRITTEN_ROOTS:
            root = WRITTEN_ROOTS[root](work)
        for folder, _, names in os.walk(root):
            for name in names:
                if not name.endswith(corpus["suffixes"]):
                    continue
                path = os.path.join(folder, name)
                rel = os.path.relpath(path if corpus["by"] == "file" else folder, root)
                if keep(rel, corpus["sample"]):
                    files.append((root, os.path.realpath(path)))
    return sorted(files, key=lambda f: f[1])


QUOTED_INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)
ANGLED_INCLUDE = re.compile(r'^\s*#\s*include\s*<([^>]+)>', re.M)


def includes(path, pattern):
    try:
        with open(path, encoding="latin-1") as source:
            return pattern.findall(source.read())
    except OSError:
        return []


def quoted_includes(path):
    return includes(path, QUOTED_INCLUDE)


def angled_includes(path):
    return includes(path, ANGLED_INCLUDE)


def local_headers(source, files):
    """The corpus files a source includes with quotes, directly or through
    another of them (found beside the including file, as the compiler
    finds them first)."""
    found, todo = [], [source]
    while todo:
        path = todo.pop()
        for name in quoted_includes(path):
            header = os.path.realpath(os.path.join(os.path.dirname(path), name))
            if header in files and header not in found and header != source:
                found.append(header)
                todo.append(header)
    return found


QMAKE_LINE = re.compile(r"^\s*(\w+)\s*(\+?=)\s*(.*?)\s*$|^\s*include\((.*)\)\s*$", re.M)


def qmake_project(folder, root):
    """What the qmake project of a folder (the nearest .pro above it) says
    of the includes: {"INCLUDEPATH": [...], "FORMS": [...], "DBUS_ADAPTORS":
    [...], "DBUS_INTERFACES": [...]}, paths absolute. Reads the variables,
    "$$PWD" and include() of .pri files; nothing else of qmake."""
    while True:
        pros = sorted(name for name in os.listdir(folder) if name.endswith(".pro"))
        if pros or folder == root:
            break
        folder = os.path.dirname(folder)
    values = {}

    def read(path):
        here = os.path.dirname(path)
        try:
            with open(path, encoding="latin-1") as source:
                text = source.read().replace("\\\n", " ")
        except OSError:
            return

        def expand(value):
            return re.sub(r"\$\$\{?(\w+)\}?", lambda m: here if m.group(1) == "PWD" else
                          " ".join(values.get(m.group(1), [])), value)
        for name, op, value, included in QMAKE_LINE.findall(text):
            if included:
                read(os.path.normpath(os.path.join(here, expand(included))))
                continue
            words = [os.path.normpath(os.path.join(here, w)) if name in PATH_VARIABLES else w
                     for w in expand(value).split()]
            values[name] = values.get(name, []) + words if op == "+=" else words
    for pro in pros:
        read(os.path.join(folder, pro))
    return values


PATH_VARIABLES = {"INCLUDEPATH", "FORMS", "DBUS_ADAPTORS", "DBUS_INTERFACES"}


def prepare_qt(sources, work, root):
    """What a Qt example's build makes and finds before it compiles, as its
    qmake project says: the include folders, the classes of its forms (uic),
    the D-Bus adaptors and interfaces (qdbusxml2cpp), and the meta-object
    files a source includes, which are left empty (their code is function
    bodies, which are not compared). Returns the extra flags of each
    source."""
    extra = {}
    made = {}
    for source in sources:
        folder = os.path.dirname(source)
        if folder not in made:
            made[folder] = qt_generated(folder, work, root)
        out, folders = made[folder]
        extra[source] = ["-I" + out] + ["-I" + path for path in folders]
        for name in quoted_includes(source):
            if name.endswith(".moc") or os.path.basename(name).startswith("moc_"):
                open(os.path.join(out, os.path.basename(name)), "w").close()
    return extra


def qt_generated(folder, work, root):
    """Makes the files of the example's folder in a folder of the work
    directory; returns that folder and the project's include folders."""
    project = qmake_project(folder, root)
    out = os.path.join(work, "qt-generated", os.path.relpath(folder, "/"))
    os.makedirs(out, exist_ok=True)
    forms = set(project.get("FORMS", [])) | {os.path.join(folder, name) for name in os.listdir(folder)
                                             if name.endswith(".ui")}
    for form in sorted(forms):
        name = os.path.basename(form)[:-3]
        subprocess.run([os.path.join(QT_TOOLS, "uic"), form, "-o", os.path.join(out, "ui_" + name + ".h")],
                       check=True)
    for variable, switch, kind in (("DBUS_ADAPTORS", "-a", "adaptor"), ("DBUS_INTERFACES", "-p", "interface")):
        for xml in project.get(variable, []):
            # qmake's name: the last dotted part before ".xml", lower case.
            base = os.path.basename(xml).split(".")[-2].lower() + "_" + kind
            subprocess.run([os.path.join(QT_TOOLS, "qdbusxml2cpp"), switch, os.path.join(out, base), xml],
                           check=True, capture_output=True)
    return out, project.get("INCLUDEPATH", [])
