// What the wizards read a user's Python file to declare: its classes with
// their lines and the names their bodies bind, the names the module binds,
// and the places Python itself would refuse.
#include "reading/SourceReading.h"
#include "reading/python/PythonLines.h"
#include "reading/structure_test_lines.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>

namespace {

std::string NamesText(const std::vector<DeclaredName>& names)
{
    std::string text;
    for (const DeclaredName& name : names)
        text += (text.empty() ? "" : " ") + name.name.utf8_string();
    return text;
}

// The classes as "NAME HEAD-END(OUTER): MEMBERS; ..." (lines from 0, END
// exclusive), the top names, and the lines of the doubts.
struct PythonReading
{
    std::string classes;
    std::string top;
    std::string doubts;
};

PythonReading ReadingOf(const char* text)
{
    const SourceStructure structure = ReadSourceStructure(CodeLanguage::Python, TextLines(text));
    PythonReading reading;
    for (const DeclaredClass& declared : structure.classes)
        reading.classes += (reading.classes.empty() ? "" : "; ") + declared.name.utf8_string() + " " +
                           std::to_string(declared.head) + "-" + std::to_string(declared.end) +
                           (declared.outer >= 0 ? "(" + std::to_string(declared.outer) + ")" : "") + ": " +
                           NamesText(declared.members);
    reading.top = NamesText(structure.topNames);
    for (const StructureDoubt& doubt : structure.doubts)
        reading.doubts += (reading.doubts.empty() ? "" : " ") + std::to_string(doubt.line);
    return reading;
}

TEST(PythonStructure, EveryWayAModuleBindsANameAtAnyDepth)
{
    struct Case
    {
        const char* text;
        const char* top;
    };
    const Case cases[] = {
        {"import wx, os.path\nimport xml.dom as dom", "wx os dom"},
        {"from collections import (namedtuple as nt,\n    OrderedDict)\nfrom m import *", "nt OrderedDict"},
        {"Receipt = collections.namedtuple('Receipt', 'a b')\nPayment = enum.Enum('Payment', 'CASH CARD')",
         "Receipt Payment"},
        {"Panel4 = wx.Panel\nMARK = \"'''\"\nA = B = 1\na, (b, *c) = [d.e, f[0]] = x", "Panel4 MARK A B a b c"},
        {"total += 1\nlimit: int = 3\nwidth: int\nx.y = 1\nz[0] = 2\nif a == b or c <= d: pass", "total limit width"},
        {"try:\n    from wx import adv\nexcept ImportError:\n    adv = None\nfinally:\n    done = 1", "adv adv done"},
        {"if sys.platform == 'win32':\n    class Shop: pass\nelse:\n    def Shop(): pass", "Shop Shop"},
        {"for i, (k, v) in items: pass\nwith open(p) as f, lock:\n    while (n := f.read()): pass", "i k v f n"},
        {"with (open(a) as src,\n      open(b) as dst):\n    pass", "src dst"},
        {"try:\n    pass\nexcept (OSError, ValueError) as error:\n    pass", "error"},
        {"@decorate\ndef Handler(): pass\nasync def Fetch():\n    local = 1", "Handler Fetch"},
        {"def SetUp():\n    global configured, other\n    configured = True\n    def inner():\n        other = 1",
         "SetUp configured"},
        {"def One(): global counted; counted = 1", "One counted"},
        // A global anywhere in the body makes the name the module's in the
        // whole body, above the declaration too.
        {"class Shop:\n    def OnInit(self):\n        from gettext import gettext as _\n        global _", "Shop _"},
        {"def setup():\n    if x:\n        level = 1\n    global level\n    def inner():\n        level = 2", "setup level"},
        {"def Count():\n    total = 0\n    def add():\n        nonlocal total\n        total = 1", "Count"},
        {"GetName = lambda self, default='x': default\nflag = a if b else c", "GetName flag"},
        {"x = 1; y = 2\nclass Frame: pass", "x y Frame"},
        {"type Alias = list[int]\ntype Pair[T] = tuple[T, T]\ntype = 3\ntype(x)", "Alias Pair type"},
        {"SQL = \"\"\"\nclass NotAClass:\n    pass\n\"\"\"\n# Skipped = 1", "SQL"},
        // A walrus in a simple statement at module level binds there.
        {"print(Receipt := f())\nx = [y := 1, (z := 2)]", "Receipt y z x"},
        // An attribute is no name of the module ("Buy.OnOpen", "self.x").
        {"Buy.OnOpen = _open\nBuy.OnClose, rest = f, g\nfor Buy.index in range(2): pass", "rest"},
        // A match statement's captures, at any depth of its patterns.
        {"if __name__ == '__main__':\n    match sys.argv[1:]:\n        case [name]:\n            pass\n"
         "        case ['-o', path, *rest] if (n := len(rest)):\n            pass\n"
         "        case {'k': v, **more} | Point(x=px, y=0) as whole:\n            pass\n"
         "        case Color.RED | mod.Kind(a) | str() | None | _ | 1j | -2: pass\n"
         "        case 'text' | b'x' | (first, _, last): pass",
         "name n path rest v more px whole a first last"},
        {"\xEF\xAC\x81" "nd = 1\ndef f():\n    global \xEF\xAC\x81" "nd2\n    find2 = 1", "find f find2"},
    };
    for (const Case& c : cases) {
        const PythonReading reading = ReadingOf(c.text);
        EXPECT_EQ(reading.top, c.top) << c.text;
        EXPECT_EQ(reading.doubts, "") << c.text;
    }
}

TEST(PythonStructure, ClassesTheirLinesAndTheNamesTheirBodiesBind)
{
    struct Case
    {
        const char* text;
        const char* classes;
    };
    const Case cases[] = {
        {"class Frame(wx.Frame):\n    def __init__(self):\n        self.x = 1\n        inner = 2\n\n# end\nx = 1",
         "Frame 0-6: __init__"},
        {"class Buy(wx.Dialog):\n    OnBuy = OnOrder\n    GetName = lambda self: self.name\n"
         "    if wx.Platform == '__WXMSW__':\n        def OnPaint(self, e): pass\n    else:\n        OnPaint = None",
         "Buy 0-7: OnBuy GetName OnPaint OnPaint"},
        {"class Outer:\n    class Row:\n        size = 1\n    def Get(self):\n        class Local: pass\n        return 1\n"
         "    count: int\n    total, *rest = 0, 1\nclass Next: pass",
         "Outer 0-8: Row Get count total rest; Row 1-3(0): size; Local 4-5: ; Next 8-9: "},
        // Outer: the class whose own body holds it, through if/try, not
        // through a def (a function's local class is no member).
        {"class A:\n    if x:\n        class B:\n            def f(self):\n                class C: pass\n"
         "def g():\n    class D: pass",
         "A 0-5: B; B 2-5(0): f; C 4-5: ; D 6-7: "},
        {"class Money: amount = 0; currency = 'EUR'\nclass Empty: pass", "Money 0-1: amount currency; Empty 1-2: "},
        {"\xEF\xBB\xBF" "class Marked: pass", "Marked 0-1: "},  // behind a byte order mark
        // A class body's global makes the name no member, above it too.
        {"class Setting:\n    mode = 1\n    size = 2\n    global mode", "Setting 0-4: size"},
        {"class Shop:\n    def Use(self):\n        global SHARED\n        nonlocal_thing = 1\n    for k in range(2): pass\n"
         "    try:\n        import json as codec\n    except ImportError:\n        codec = None",
         "Shop 0-9: Use k codec codec"},
        // An attribute bound at module level (any depth of if/try) is a
        // member of the module's class of that name; not one bound in a
        // function, nor of a nested class, nor a longer chain.
        {"class Buy(wx.Dialog):\n    pass\nBuy.OnOpen = _open\nif wx:\n    Buy.GetName, other = f, g\n"
         "def install():\n    Buy.OnLater = f\nBuy.OnSave: object = f\nBuy.Rows.size = 2\nbuy.OnBuy = f",
         "Buy 0-2: OnOpen GetName OnSave"},
        {"class Shop:\n    class Buy: pass\nBuy.OnOpen = f\nShop.Buy.OnBuy = f\nShop.count += 1",
         "Shop 0-2: Buy count; Buy 1-2(0): "},
        {"class Mode:\n    match sys.platform:\n        case 'win32' as OnWindows:\n            pass\n"
         "        case other:\n            def OnOther(self): pass",
         "Mode 0-6: OnWindows other OnOther"},
        // Python reads names in their compatibility form (NFKC): fullwidth
        // letters, a ligature pasted from a document, mathematical letters
        // are the plain names; other letters stay as they are.
        {"x = 1\nclass Shop:\n    \xEF\xBC\xAF\xEF\xBD\x8E\xEF\xBC\xA2\xEF\xBD\x95\xEF\xBD\x99 = 1\n"
         "    def OnCon\xEF\xAC\x81rm(self): pass\n    \xF0\x9D\x90\x80 = 1",
         "Shop 1-5: OnBuy OnConfirm A"},
        {"class \xEF\xBC\xA2uy: pass\n\xEF\xBC\xA2uy.OnOpen = f", "Buy 0-1: OnOpen"},
        {"class Caf\xC3\xA9:\n    gr\xC3\xB6\xC3\x9F" "e = 1\n    \xCE\xBC = 2\n    \xC2\xB5s = 3",
         "Caf\xC3\xA9 0-4: gr\xC3\xB6\xC3\x9F" "e \xCE\xBC \xCE\xBCs"},
    };
    for (const Case& c : cases) {
        const PythonReading reading = ReadingOf(c.text);
        EXPECT_EQ(reading.classes, c.classes) << c.text;
        EXPECT_EQ(reading.doubts, "") << c.text;
    }
}

// What a class gets beyond the names its body binds: its slots, its bare
// annotations as fields, the bases the file may define, setattr on it at
// module level; and the doubts where code may give it any name (each
// "LINE[FIRST-END]": the class's lines it leaves open).
TEST(PythonStructure, MembersNoPlainBindingSpells)
{
    struct Case
    {
        const char* text;
        const char* members;  // "CLASS(BASES): NAME/KIND@LINE ..." (KIND: Method, Field, Type, Unknown)
        const char* doubts;
    };
    const Case cases[] = {
        {"class A:\n    __slots__ = ('a', \"b\")\n    x: int\n    y: int = 1",
         "A(): __slots__/U@1 a/F@1 b/F@1 x/F@2 y/U@3", ""},
        {"class A:\n    __slots__ = [\n        'a',\n        r'b',\n    ]", "A(): __slots__/U@1 a/F@2 b/F@3", ""},
        {"class A:\n    __slots__ = {'a': 'doc', 'b': 'doc'}", "A(): __slots__/U@1 a/F@1 b/F@1", ""},
        {"class A:\n    __slots__ = 'a'", "A(): __slots__/U@1 a/F@1", ""},
        {"class A:\n    __slots__ = 'a', 'b'", "A(): __slots__/U@1 a/F@1 b/F@1", ""},
        {"class A:\n    __slots__ = ()\n    def f(self): pass", "A(): __slots__/U@1 f/M@2", ""},
        {"class A:\n    __slots__ = NAMES", "A(): __slots__/U@1", "1[0-2]"},
        {"class A:\n    __slots__ = ('a' + 'b',)", "A(): __slots__/U@1", "1[0-2]"},
        {"class A:\n    __slots__ = f'{x}'", "A(): __slots__/U@1", "1[0-2]"},
        {"class B(A, wx.Dialog, mixins.Base, *more, metaclass=abc.ABCMeta, flag=1): pass", "B(A): ", ""},
        {"class B[T](Base, Other): pass\nclass C(\n        B,\n        object):\n    pass",
         "B(Base Other): ; C(B object): ", ""},
        {"class A: pass\nsetattr(A, 'x', 1)\nif True:\n    setattr(A, \"y\", 2)\ndef f():\n    setattr(A, 'z', 3)",
         "A(): x/U@1 y/U@3", ""},
        {"class A: pass\nclass C:\n    pass\nsetattr(A, name, 1)", "A(): ; C(): ", "3[0-1]"},
        {"class A:\n    exec('x = 1')\n    def f(self):\n        exec('y = 2')", "A(): f/M@2", "1[0-4]"},
        {"class A:\n    locals()['x'] = 1", "A(): ", "1[0-2]"},
        {"class A: vars().update(x=1)", "A(): ", "0[0-1]"},
        {"class A:\n    def f(self):\n        setattr(self, 'x', 1)\n        locals()", "A(): f/M@1", ""},
        {"@dataclass\n@functools.total_ordering\n@dataclasses.dataclass(order=True)\nclass A:\n    x: int",
         "A(): x/F@4", ""},
        {"@adding\n# a comment\nclass A:\n    pass\n@adding\ndef f(): pass\nclass B: pass", "A(): ; B(): ",
         "0[2-4]"},
        {"class A(Base, metaclass=Maker):\n    pass", "A(Base): ", "0[0-2]"},
        {"class A(**options):\n    pass", "A(): ", "0[0-2]"},
        // A decorator or a metaclass of the file's own is read: one that
        // registers the class and returns it, or a metaclass whose methods
        // give the class no name (a singleton's __call__), leaves the class
        // as its body makes it.
        {"SCREENS = {}\ndef screen(name):\n    def register(cls):\n        SCREENS[ name ]=cls\n        return cls\n"
         "    return register\n@screen('main')\nclass A:\n    pass",
         "A(): ", ""},
        {"ALL = []\ndef keep(cls):\n    \"Keeps the class.\"\n    ALL.append(cls)\n    return cls\n@keep\nclass A: pass",
         "A(): ", ""},
        {"class Single(type):\n    _instances = {}\n    def __call__(cls, *args, **kwargs):\n"
         "        if cls not in cls._instances:\n            cls._instances[cls] = super().__call__(*args, **kwargs)\n"
         "        return cls._instances[cls]\nclass A(metaclass=Single):\n    pass",
         "Single(type): _instances/U@1 __call__/M@2; A(): ", ""},
        {"def adding(cls):\n    cls.x = 1\n    return cls\n@adding\nclass A: pass", "A(): ", "3[4-5]"},
        {"def wrap(cls):\n    return make(cls)\n@wrap\nclass A: pass", "A(): ", "2[3-4]"},
        {"def keep(cls):\n    return cls\nkeep = other\n@keep\nclass A: pass", "A(): ", "3[4-5]"},
        {"class Maker(type):\n    def __new__(mcs, name, bases, ns):\n        return super().__new__(mcs, name, bases, ns)\n"
         "class A(metaclass=Maker):\n    pass",
         "Maker(type): __new__/M@1; A(): ", "3[3-5]"},
        {"class Maker(type):\n    def __call__(cls):\n        cls.made = True\nclass A(metaclass=Maker):\n    pass",
         "Maker(type): __call__/M@1; A(): ", "3[3-5]"},
        // A base's __init_subclass__ runs for each class below it, not for
        // the base itself.
        {"class A:\n    def __init_subclass__(cls):\n        cls.x = 1\nclass B(A): pass\nclass C(B): pass",
         "A(): __init_subclass__/M@1; B(A): ; C(B): ", "1[3-4] 1[4-5]"},
        // A member is on the line of the item that binds it.
        {"class A:\n    from os import (sep as a,\n        curdir as b)\n    c = (\n        1)",
         "A(): a/U@1 b/U@2 c/U@3", ""},
    };
    for (const Case& c : cases) {
        const SourceStructure structure = ReadSourceStructure(CodeLanguage::Python, TextLines(c.text));
        std::string members;
        for (const DeclaredClass& declared : structure.classes) {
            members += (members.empty() ? "" : "; ") + declared.name.utf8_string() + "(";
            for (size_t i = 0; i < declared.bases.size(); ++i)
                members += (i ? " " : "") + declared.bases[i].utf8_string();
            members += "): ";
            for (const DeclaredName& member : declared.members) {
                const char* kind = member.kind == MemberKind::Method ? "M"
                                   : member.kind == MemberKind::Field ? "F"
                                   : member.kind == MemberKind::Type  ? "T"
                                                                      : "U";
                members += (&member == &declared.members.front() ? "" : " ") + member.name.utf8_string() + "/" +
                           kind + "@" + std::to_string(member.line);
            }
        }
        std::string doubts;
        for (const StructureDoubt& doubt : structure.doubts)
            doubts += (doubts.empty() ? "" : " ") + std::to_string(doubt.line) + "[" + std::to_string(doubt.first) +
                      "-" + std::to_string(doubt.end) + "]";
        EXPECT_EQ(members, c.members) << c.text;
        EXPECT_EQ(doubts, c.doubts) << c.text;
    }
}

// Where Python would refuse the file's structure, or the reader can't read
// it for sure: the line of each doubt.
TEST(PythonStructure, DoubtsWherePythonRefusesTheStructure)
{
    struct Case
    {
        const char* text;
        const char* doubts;
    };
    const Case cases[] = {
        {"class A:\n    def f(self):\n        pass\n  def g(self):\n        pass", "3"},
        {"class A:\n        x = 1\n\ty = 2", "2"},
        {"class A:\n\tx = 1\n\ty = 2", ""},
        {"x = 1\n    y = 2", "1"},
        {"class A:\nx = 1", "1"},
        {"class A:", "0"},
        {"TEXT = \"\"\"never closed\nclass A: pass", "0"},
        {"CALL = f(1,\n  2", "0"},
        {"NAME = 'not closed\nclass A: pass\nPATH = 'C:\\\n'", "0"},
        {"match command:\n    case x:\n        y = 1", ""},
        {"class A:\n    match = 1\n    def f(self, command):\n        match command:\n            case x:\n"
         "                pass",
         ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadingOf(c.text).doubts, c.doubts) << c.text;
}

// The names the reader folds are the names Python folds: every character
// Python takes in a name, against python3's own unicodedata (the check
// fails without python3: the test command installs it).
TEST(PythonStructure, NamesFoldAsPythonFoldsThem)
{
    const char* script =
        "python3 -c \"import sys, unicodedata\n"
        "for c in range(0x80, 0x110000):\n"
        "    ch = chr(c)\n"
        "    if ('a' + ch).isidentifier():\n"
        "        folded = unicodedata.normalize('NFKC', ch)\n"
        "        sys.stdout.write('%x %s\\n' % (c, ' '.join('%x' % ord(f) for f in folded)))\"";
    FILE* pipe = popen(script, "r");
    ASSERT_NE(pipe, nullptr);
    char buffer[256];
    int checked = 0;
    int folded = 0;
    int differing = 0;
    while (fgets(buffer, sizeof buffer, pipe)) {
        std::istringstream line(buffer);
        unsigned code = 0;
        line >> std::hex >> code;
        std::string expected;
        for (unsigned part = 0; line >> std::hex >> part;)
            expected += wxString(wxUniChar(part)).utf8_string();
        const std::string name = wxString(wxUniChar(code)).utf8_string();
        const std::string read = PythonNameFolded(name);
        folded += read != name ? 1 : 0;
        if (read != expected && ++differing <= 10)
            ADD_FAILURE() << "U+" << std::hex << code << " reads as \"" << read << "\", Python reads \"" << expected
                          << "\"";
        ++checked;
    }
    EXPECT_EQ(pclose(pipe), 0) << "python3 did not run";
    EXPECT_EQ(differing, 0);
    // Every identifier character, of which thousands fold.
    EXPECT_GT(checked, 100000);
    EXPECT_GT(folded, 3000);
}

}  // namespace
