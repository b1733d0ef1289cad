#!/usr/bin/env python3
"""Writes src/wizards/CSharpToolkitMembers.inc: the members the toolkit's C#
binding gives its window classes, read off the toolkit's installed C++
headers (the binding is a thin layer over them and keeps their names).

For each class of the binding, the C++ classes it wraps (the portable base
and the GTK port's class), and every name of a member function those
declare public (a capitalised word before "(" at the class body's own
depth, under "public:"): the binding wraps the public interface, and
makes a property of a getter without parameters and a setter of one
("=Title" for GetTitle() and SetTitle(title)), whose accessors are
get_Title and set_Title. The event table
macros (EVT_BUTTON, ...) are the binding's methods of its event handler.

Usage: csharp_toolkit_members.py [INCLUDE_DIR] > src/wizards/CSharpToolkitMembers.inc
"""
import os
import re
import sys

# binding class, its base in the binding, [(header, C++ class), ...]
CLASSES = [
    ("Object", "", [("wx/object.h", "wxObject")]),
    ("EvtHandler", "Object", [("wx/event.h", "wxEvtHandler"), ("wx/tracker.h", "wxTrackable")]),
    ("Window", "EvtHandler", [("wx/window.h", "wxWindowBase"), ("wx/gtk/window.h", "wxWindowGTK")]),
    ("Control", "Window", [("wx/control.h", "wxControlBase"), ("wx/gtk/control.h", "wxControl")]),
    ("TextCtrl", "Control", [("wx/textctrl.h", "wxTextCtrlBase"), ("wx/textctrl.h", "wxTextAreaBase"),
                             ("wx/textctrl.h", "wxTextCtrlIface"), ("wx/textentry.h", "wxTextEntryBase"),
                             ("wx/gtk/textentry.h", "wxTextEntry"), ("wx/gtk/textctrl.h", "wxTextCtrl")]),
    ("TopLevelWindow", "Window", [("wx/nonownedwnd.h", "wxNonOwnedWindowBase"),
                                  ("wx/gtk/nonownedwnd.h", "wxNonOwnedWindow"),
                                  ("wx/toplevel.h", "wxTopLevelWindowBase"),
                                  ("wx/gtk/toplevel.h", "wxTopLevelWindowGTK")]),
    ("Dialog", "TopLevelWindow", [("wx/dialog.h", "wxDialogBase"), ("wx/gtk/dialog.h", "wxDialog")]),
    ("Frame", "TopLevelWindow", [("wx/frame.h", "wxFrameBase"), ("wx/gtk/frame.h", "wxFrame")]),
    ("Panel", "Window", [("wx/panel.h", "wxPanelBase"), ("wx/generic/panelg.h", "wxPanel"),
                         ("wx/containr.h", "wxNavigationEnabled")]),
    ("ScrolledWindow", "Panel", [("wx/scrolwin.h", "wxAnyScrollHelperBase"), ("wx/scrolwin.h", "wxScrollHelperBase"),
                                 ("wx/gtk/scrolwin.h", "wxScrollHelper"), ("wx/scrolwin.h", "wxScrolled"),
                                 ("wx/scrolwin.h", "wxScrolledWindow")]),
    ("App", "EvtHandler", [("wx/app.h", "wxAppConsoleBase"), ("wx/app.h", "wxAppBase"), ("wx/gtk/app.h", "wxApp")]),
]

KEYWORDS = {"if", "while", "for", "switch", "return", "sizeof", "operator", "new", "delete", "static_cast",
            "const_cast", "reinterpret_cast", "dynamic_cast", "decltype", "defined"}


def code_of(text):
    text = re.sub(r"/\*.*?\*/", " ", text, flags=re.S)
    text = re.sub(r"//[^\n]*", " ", text)
    text = re.sub(r'"(\\.|[^"\\])*"', '""', text)
    text = re.sub(r"'(\\.|[^'\\])*'", "''", text)
    return text


def class_body(text, name):
    head = re.search(r"\bclass\s+(?:WXDLLIMPEXP_\w+\s+)?%s\b[^;{]*\{" % re.escape(name), text)
    if not head:
        sys.exit("no class %s" % name)
    depth, at = 0, head.end() - 1
    for i in range(at, len(text)):
        if text[i] == "{":
            depth += 1
        elif text[i] == "}":
            depth -= 1
            if depth == 0:
                return text[at:i]
    sys.exit("class %s never closed" % name)


def public_names(body):
    """The names of the public member functions the body declares (at its
    own depth: no call in an inline body; under "public:"), each with the
    parameter lists it is declared with."""
    names = {}
    depth, public = 0, False
    for token in re.finditer(r"[{}]|\b(public|protected|private)\s*:(?!:)|\b([A-Z]\w*)\s*\(", body[1:]):
        if token.group(0) == "{":
            depth += 1
        elif token.group(0) == "}":
            depth -= 1
        elif depth == 0 and token.group(1):
            public = token.group(1) == "public"
        elif depth == 0 and public and token.group(2):
            word = token.group(2)
            if word in KEYWORDS or re.fullmatch(r"[A-Z0-9_]+", word):
                continue
            at, level = token.end() + 1, 1
            while at < len(body) and level:
                level += {"(": 1, ")": -1}.get(body[at], 0)
                at += 1
            parameters = body[token.end() + 1:at - 1].strip()
            count = 0 if parameters in ("", "void") else parameters.count(",") + 1
            names.setdefault(word, set()).add(count)
    return names


def binding_names(declared):
    """The binding's names: a getter without parameters (GetTitle()) or a
    setter of one (SetTitle(title)) is a property ("=Title"); a name
    declared otherwise too stays a method as well."""
    names = set()
    for word, counts in declared.items():
        prefix = word[:3]
        if prefix in ("Get", "Set") and len(word) > 3 and word[3].isupper():
            accessor = 0 if prefix == "Get" else 1
            if accessor in counts:
                names.add("=" + word[3:])
            if counts - {accessor}:
                names.add(word)
        else:
            names.add(word)
    return names


def main():
    include = sys.argv[1] if len(sys.argv) > 1 else "/usr/include/wx-3.2"
    rows = []
    for binding, base, sources in CLASSES:
        declared = {}
        for header, cpp in sources:
            body = class_body(code_of(open(os.path.join(include, header), encoding="latin-1").read()), cpp)
            for word, counts in public_names(body).items():
                declared.setdefault(word, set()).update(counts)
        rows.append((binding, base, sorted(binding_names(declared))))
    macros = set()
    folder = os.path.join(include, "wx")
    for leaf in sorted(os.listdir(folder)):
        if leaf.endswith(".h"):
            for found in re.finditer(r"^\s*#\s*define\s+(EVT_[A-Z0-9_]+)\b", open(os.path.join(folder, leaf),
                                                                                     encoding="latin-1").read(), re.M):
                macros.add(found.group(1))
    for i, (binding, base, names) in enumerate(rows):
        if binding == "EvtHandler":
            rows[i] = (binding, base, sorted(set(names) | macros))
    print("// Generated by scripts/csharp_toolkit_members.py from the toolkit's 3.2")
    print("// headers: the binding's class, its base, its members' names (\"=Title\": a")
    print("// property, whose accessors are get_Title and set_Title).")
    for binding, base, names in rows:
        print('{"%s", "%s",' % (binding, base))
        line = '    "'
        for name in names:
            if len(line) + len(name) > 110:
                print(line + '"')
                line = '    "'
            line += name + " "
        print(line + '"},')


main()
