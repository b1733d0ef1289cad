// What a user's Python file does to its names beyond its imports: the
// names a del unbinds, the blocks that run only as the program itself, the
// object a method runs on, and the first line python3 can't read.
#include "reading/python/PythonNames.h"
#include "reading/structure_test_lines.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <wx/filename.h>

#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <string>

namespace {

std::vector<PlacedPythonLine> Placed(const char* text)
{
    return PlacePythonLines(TextLines(text));
}

// Each row: the file, and the line (counted from 1) python3 refuses first,
// 0 for none. Python 2's shapes beside python3's look-alikes, which must
// pass. (python3's compile() agrees with each row but the marked one.)
TEST(PythonNames, TheFirstLinePython3CantRead)
{
    struct Case
    {
        const char* text;
        int line;
    };
    const Case cases[] = {
        {"print 'x'", 1},
        {"print x", 1},
        // python3 reads this one as a shift of print, and fails when it runs.
        {"print>>sys.stderr, 'x'", 1},
        {"import wx\nx = 1; print x", 2},
        {"if x: print 'y'", 1},
        {"for a in b:\n    print a,", 2},
        {"print('x')", 0},
        {"print", 0},
        {"print (x)", 0},
        {"print is None", 0},
        {"x = print", 0},
        {"exec 'x = 1'", 1},
        {"exec code in names", 1},
        {"exec(code)", 0},
        {"try:\n    pass\nexcept ValueError, e:\n    pass", 3},
        {"try:\n    pass\nexcept (ValueError, KeyError) as e:\n    pass", 0},
        {"try: pass\nexcept ValueError, e: pass", 2},
        {"raise ValueError, 'bad'", 1},
        {"raise ValueError('bad')", 0},
        {"raise ValueError('a', 'b')", 0},
        {"x = `y`", 1},
        {"x = '`'  # `", 0},
        {"if a <> b:\n    pass", 1},
        {"if a != b: pass\ns = '<>'", 0},
        {"mode = 0777", 1},
        {"mode = 0o777", 0},
        {"x = 00", 0},
        {"x = 0.5 + 0777.5 + 1e10 + 0x1F + 10j + 09.5", 0},
        {"x = [1.45e-02, 1.4013e-045, -1e+045, 0.j, 0x1e-5, 1_000]", 0},
        {"x = 10L", 1},
        {"x = 0xFFL", 1},
        {"x = ID_L", 0},
        {"s = ur'x'", 1},
        {"s = u'x' + rb'x' + br'x' + Rb'x' + f'x'", 0},
        {"x = (1,\n     0777)", 2},
        {"# print 'x'", 0},
        {"'''\nprint 'x'\n'''", 0},
        {"x = 1\nprint 'a'\nprint 'b'", 2},
    };
    for (const Case& c : cases) {
        const PythonUnreadLine unread = FirstLinePython3Refuses(Placed(c.text));
        EXPECT_EQ(unread.line + 1, c.line) << c.text << ": " << unread.what;
        EXPECT_EQ(unread.what.empty(), c.line == 0) << c.text;
    }
}

// "name@line(scope)" for each name a del unbinds.
TEST(PythonNames, TheNamesADelUnbinds)
{
    struct Case
    {
        const char* text;
        const char* deleted;
    };
    const Case cases[] = {
        {"del _pnx", "_pnx@0(-1)"},
        {"del a, b", "a@0(-1) b@0(-1)"},
        {"del (a), [b]", "a@0(-1) b@0(-1)"},
        {"x = 1; del x", "x@0(-1)"},
        {"del x.y, x[0]", ""},
        {"def f():\n    del ui", "ui@1(0)"},
        {"model = 1", ""},
        {"s = 'del x'", ""},
        // Tuples and lists of names at any depth; a one-line block's body;
        // not a one-line def's own names.
        {"del (a, b)", "a@0(-1) b@0(-1)"},
        {"del [a, (b, c)], d", "a@0(-1) b@0(-1) c@0(-1) d@0(-1)"},
        {"if x: del a", "a@0(-1)"},
        {"def f(): del a", ""},
    };
    for (const Case& c : cases) {
        std::string found;
        for (const PythonDeletion& deletion : ReadPythonDeletions(Placed(c.text)))
            found += (found.empty() ? "" : " ") + deletion.name.ToStdString() + "@" + std::to_string(deletion.line) +
                     "(" + std::to_string(deletion.scope) + ")";
        EXPECT_EQ(found, c.deleted) << c.text;
    }
}

// "head-end" for each block that runs only as the program itself.
TEST(PythonNames, TheBlocksThatRunOnlyAsTheProgram)
{
    struct Case
    {
        const char* text;
        const char* blocks;
    };
    const Case cases[] = {
        {"if __name__ == '__main__':\n    import shop_pnx\nx = 1", "0-2"},
        {"if __name__ == \"__main__\":\n    import shop_pnx", "0-2"},
        {"if ( '__main__' == __name__ ):  # run\n    main()", "0-2"},
        {"if __name__ == '__main__':\n    pass\nelse:\n    import shop_pnx", "0-2"},
        {"if __name__ != '__main__':\n    import shop_pnx", ""},
        {"def f():\n    if __name__ == '__main__':\n        pass", ""},
    };
    for (const Case& c : cases) {
        std::string found;
        for (const PythonLineRange& block : PythonMainBlocks(Placed(c.text)))
            found += (found.empty() ? "" : " ") + std::to_string(block.head) + "-" + std::to_string(block.end);
        EXPECT_EQ(found, c.blocks) << c.text;
    }
}

// The def's object: its first parameter, or none (with why).
TEST(PythonNames, TheObjectAMethodRunsOn)
{
    struct Case
    {
        const char* text;
        int head;
        const char* object;  // "" for none
    };
    const Case cases[] = {
        {"def __init__(self, parent):\n    pass", 0, "self"},
        {"def __init__(dlg, parent):\n    pass", 0, "dlg"},
        {"def __init__(\n        me,\n        parent):\n    pass", 0, "me"},
        {"def __init__(me: 'BuyDialog', parent=None):\n    pass", 0, "me"},
        {"async def run(self):\n    pass", 0, "self"},
        {"@staticmethod\ndef create(parent):\n    pass", 1, ""},
        {"@classmethod\ndef create(cls, parent):\n    pass", 1, ""},
        {"@other\ndef create(self):\n    pass", 1, "self"},
        {"def create():\n    pass", 0, ""},
        {"def create(*args):\n    pass", 0, ""},
    };
    for (const Case& c : cases) {
        wxString why;
        const wxString object = PythonFirstParameter(Placed(c.text), c.head, &why);
        EXPECT_EQ(object.ToStdString(), c.object) << c.text;
        EXPECT_EQ(why.empty(), *c.object != 0) << c.text;
    }
}

// Where an import the file lacks goes at the module's top: below the
// comments that open the file, the docstring and the future imports
// (python3 wants those first), before anything else.
TEST(PythonNames, WhereAnAddedImportGoes)
{
    struct Case
    {
        const char* text;
        int line;  // counted from 0
    };
    const Case cases[] = {
        {"# only a comment", 1},
        {"#!/usr/bin/env python3\n# -*- coding: utf-8 -*-\nimport wx", 2},
        {"\"\"\"The shop.\"\"\"\nimport wx", 1},
        {"\"\"\"The shop,\n\nits windows.\n\"\"\"\n\nclass C:\n    pass", 5},
        {"'''The shop.'''\nfrom __future__ import annotations\nfrom __future__ import (division,\n    generators)\nx = 1",
         4},
        {"from __future__ import annotations\n\"\"\"No docstring: a string below a statement.\"\"\"", 1},
        {"x = 'a string'\n'''not the docstring'''", 0},
        {"\"\"\"The shop.\"\"\"", 1},
        {"if True:\n    import wx", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PythonModuleImportLine(Placed(c.text)), c.line) << c.text;
}

// An annotation without a value binds nothing; with one, or beside another
// statement on its line, the line binds.
TEST(PythonNames, AnAnnotationWithoutAValue)
{
    struct Case
    {
        const char* text;
        bool only;
    };
    const Case cases[] = {
        {"ID_BUY: int", true},
        {"ID_BUY : int", true},
        {"ID_BUY: Dict[str, int]", true},
        {"ID_BUY: 'int'", true},
        {"ID_BUY: Callable[\n    [int], int]", true},
        {"ID_BUY: int = 5", false},
        {"ID_BUY: int=5", false},
        {"ID_BUY: Dict[str, int] = {}", false},
        {"ID_BUY: int; ID_BUY = 5", false},
        {"ID_BUY = 5", false},
        {"ID_BUY += 5", false},
        {"ID_BUY: lambda: 1", false},
        {"if ID_BUY: pass", false},
        {"else:", false},
        {"ID_BUY[0]: int", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PythonAnnotatesOnly(Placed(c.text), 0), c.only) << c.text;
}

// A module bound by importlib's call reads as an import only where its
// name is a literal: "ui = importlib.import_module('shop_pnx')".
TEST(PythonNames, AModuleImportlibBindsByALiteral)
{
    struct Case
    {
        const char* text;
        const char* read;  // "MODULE as BOUND", or "" for no import
    };
    const Case cases[] = {
        {"ui = importlib.import_module('shop_pnx')", "shop_pnx as ui"},
        {"ui = importlib.import_module(\"app.shop_pnx\")", "app.shop_pnx as ui"},
        {"  ui  =  importlib . import_module ( 'shop_pnx' )  # the window", "shop_pnx as ui"},
        {"ui = importlib.import_module('.shop_pnx', __package__)", ".shop_pnx as ui"},
        {"ui = importlib.import_module('.shop_pnx')", ""},
        {"ui = importlib.import_module('.shop_pnx', 'shop')", ""},
        {"ui = importlib.import_module(name)", ""},
        {"ui = importlib.import_module('shop' + '_pnx')", ""},
        {"ui = importlib.import_module(f'shop_pnx')", ""},
        {"ui = importlib.import_module('''shop_pnx''')", ""},
        {"ui = importlib.import_module('shop pnx')", ""},
        {"ui = importlib.import_module('shop_pnx').x", ""},
        {"ui == importlib.import_module('shop_pnx')", ""},
        {"ui.x = importlib.import_module('shop_pnx')", ""},
        {"ui = lib.importlib.import_module('shop_pnx')", ""},
        {"ui = importlib.import_module(\n    'shop_pnx')", ""},
    };
    for (const Case& c : cases) {
        std::string read;
        for (const PythonImport& import : ReadPythonImports(Placed(c.text)))
            read += (import.module + " as " + import.bound).ToStdString();
        EXPECT_EQ(read, c.read) << c.text;
    }
}

// The package an import names, read from the file's package.
TEST(PythonNames, TheProjectsPackageAnImportNames)
{
    struct Case
    {
        const char* package;
        const char* module;
        const char* named;
    };
    const Case cases[] = {
        {"shop", ".", "shop"},
        {"shop", "shop", "shop"},
        {"shop", "shop.gui", "shop.gui"},
        {"shop.gui", "..", "shop"},
        {"shop.gui", "..gen", "shop.gen"},
        {"shop.gui", ".", "shop.gui"},
        {"shop", "..", ""},
        {"shop", "store", ""},
        {"", ".", ""},
        {"shop", ".gen.shop_pnx", "shop.gen.shop_pnx"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PythonProjectPackage(c.package, c.module), c.named) << c.package << " " << c.module;
}

// A package binds all the generated module's names where its __init__.py
// imports all of them at its level, in a block that runs.
TEST(PythonNames, AnInitThatBindsAllTheModulesNames)
{
    struct Case
    {
        const char* init;
        bool all;
    };
    const Case cases[] = {
        // The package's own module, by the path Python resolves; a module
        // of the same name elsewhere is another module.
        {"from .gen.shop_pnx import *", false},
        {"from .other.shop_pnx import *", false},
        {"from ..shop_pnx import *", false},
        {"from shop_pnx import *", false},
        {"from shop.other.shop_pnx import *", false},
        {"\"\"\"The shop.\"\"\"\nfrom .shop_pnx import *\n__all__ = None", true},
        {"from shop.shop_pnx import *", true},
        {"try:\n    from .shop_pnx import *\nexcept ImportError:\n    pass", true},
        {"from .gen.shop_pnx import BuyDialogFunc", false},
        {"from .gen import shop_pnx", false},
        {"from .gen.other_pnx import *", false},
        {"if TYPE_CHECKING:\n    from .shop_pnx import *", false},
        {"try:\n    from .shop_pnx import *\nexcept ImportError:\n    ID_BUY = None", true},
        {"from .shop_pnx import *\nfrom .shop_pnx import ID_BUY as ID_BUY", true},
        // An annotation without a value binds nothing; code before the
        // import binds what it imports again.
        {"from .shop_pnx import *\nID_GIFT: int", true},
        {"globals().update(ID_BUY=1)\nfrom .shop_pnx import *", true},
        {"ID_BUY = 1; from .shop_pnx import *", true},
        // Only where it runs each time the package is imported, and nothing
        // below deletes or binds a name again.
        {"from .shop_pnx import *\ndel ID_BUY", false},
        // A statement after the import on its line, an alias that binds
        // another of the module's names, a tuple deleted, a one-line
        // block's body, binding by code.
        {"from .shop_pnx import *; ID_BUY = 5", false},
        {"from .shop_pnx import *; del ID_GIFT", false},
        {"from .shop_pnx import *\nfrom .shop_pnx import ID_BUY as ID_GIFT", false},
        {"from .shop_pnx import *\ndel (ID_BUY, ID_GIFT)", false},
        {"from .shop_pnx import *\nif x: del ID_BUY", false},
        {"from .shop_pnx import *\nID_GIFT: int = 0", false},
        {"from .shop_pnx import *\nglobals()['ID_BUY'] = 5", false},
        {"from .shop_pnx import *\nglobals().update(ID_BUY=5)", false},
        {"from .shop_pnx import *\nvars()['ID_BUY'] = 5", false},
        {"from .shop_pnx import *\nsetattr(sys.modules[__name__], 'ID_BUY', 5)", false},
        {"from .shop_pnx import *\nexec('ID_BUY = 5')", false},
        {"def reset():\n    globals()['ID_BUY'] = 5\nfrom .shop_pnx import *", false},
        {"def reset(): globals()['ID_BUY'] = 5\nfrom .shop_pnx import *", false},
        {"def reset(): global ID_BUY; ID_BUY = 5\nfrom .shop_pnx import *", false},
        {"from .shop_pnx import *\nthis = sys.modules[__name__]\nthis.ID_BUY = 5", false},
        // Code that binds none of the module's names: sys.modules read, an
        // object's own attribute set, a function's own locals().
        {"from .shop_pnx import *\nif 'os' in sys.modules: pass", true},
        {"from .shop_pnx import *\nclass _Holder:\n    def __init__(self):\n        setattr(self, 'ID_BUY', 1)", true},
        {"from .shop_pnx import *\ndef _helper():\n    return locals()", true},
        {"from .shop_pnx import *\nID_BUY = None", false},
        {"from .shop_pnx import *\ndef reset():\n    global ID_BUY\n    ID_BUY = 0", false},
        {"from .shop_pnx import *\nfrom .widgets import *", false},
        {"try:\n    from .shop_pnx import *\nexcept ImportError:\n    pass\nelse:\n    ID_BUY = None", false},
        {"if __name__ == '__main__':\n    from .shop_pnx import *", false},
        {"import sys\nif sys.platform == 'win32':\n    from .shop_pnx import *", false},
        {"while False:\n    from .shop_pnx import *", false},
        {"if True: from .shop_pnx import *", false},
        {"try:\n    pass\nexcept ImportError:\n    from .shop_pnx import *", false},
        // A try's body that holds more than imports of the module may fail
        // after the import (the except clause binds the name again) or
        // before it (the import doesn't run).
        {"try:\n    from .shop_pnx import *\n    setup()\nexcept ImportError:\n    ID_BUY = None", false},
        {"try:\n    import numpy\n    from .shop_pnx import *\nexcept ImportError:\n    pass", false},
        {"# from .shop_pnx import *", false},
        {"x = 'from .shop_pnx import *'", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PythonInitExportsAll(Placed(c.init), "shop_pnx", "shop", "shop"), c.all) << c.init;
}

// A star import of the package binds what its __all__ lists, read from
// literals; a computed or conditional __all__ proves nothing. The package
// binds the generated module's names but those a line below its star
// import takes away.
TEST(PythonNames, WhatAStarImportOfThePackageBinds)
{
    struct Case
    {
        const char* init;
        const char* name;
        bool binds;      // "package.NAME"
        bool starBinds;  // "from package import *"
        // "from package import *" may bind the name, the module's or any
        // other: false only where a literal __all__ leaves it out, so that
        // an __all__ that can't be read differs from one read as empty.
        bool starMayBind;
    };
    const char* const kAll = "__all__ = [\"BuyDialogFunc\", \"ID_NAME\", \"ID_GIFT\"]\n"
                             "try:\n    from .shop_pnx import *\nexcept ImportError:\n    pass\n";
    const Case cases[] = {
        {kAll, "ID_BUY", true, false, false},
        {kAll, "ID_GIFT", true, true, true},
        {"from .shop_pnx import *\n__all__ = ('ID_GIFT',)", "ID_GIFT", true, true, true},
        {"from .shop_pnx import *\n__all__ = ('ID_GIFT',)", "ID_BUY", true, false, false},
        {"from .shop_pnx import *\n__all__ = 'ID_GIFT', 'ID_BUY'", "ID_BUY", true, true, true},
        {"from .shop_pnx import *\n__all__ = [\n    'ID_GIFT',  # the gift\n    'ID_BUY',\n]", "ID_BUY", true, true,
         true},
        {"from .shop_pnx import *\n__all__ = ['ID_GIFT']\n__all__ += ['ID_BUY']", "ID_BUY", true, true, true},
        {"from .shop_pnx import *\n__all__ = ['ID_GIFT']\n__all__.append('ID_BUY')", "ID_BUY", true, true, true},
        {"from .shop_pnx import *\n__all__ = []\n__all__.extend(('ID_GIFT', 'ID_BUY'))", "ID_BUY", true, true, true},
        {"from .shop_pnx import *\n__all__ = ['ID_GIFT']\n__all__.append('ID_OPEN')", "ID_BUY", true, false, false},
        {"from .shop_pnx import *", "ID_BUY", true, true, true},
        {"from .shop_pnx import *\n__all__ = []", "ID_BUY", true, false, false},
        // Computed, conditional or changed otherwise: unknown.
        {"from .shop_pnx import *\n__all__ = [n for n in dir() if n.startswith('ID_')]", "ID_BUY", true, false,
         true},
        {"from .shop_pnx import *\n__all__ = ['ID_' + 'BUY']", "ID_BUY", true, false, true},
        {"from .shop_pnx import *\nif x:\n    __all__ = ['ID_BUY']", "ID_BUY", true, false, true},
        {"from .shop_pnx import *\n__all__ = ['ID_BUY']\n__all__.remove('ID_BUY')", "ID_BUY", true, false, true},
        {"from .shop_pnx import *\n__all__ = ['ID_BUY']\n__all__ += extra", "ID_BUY", true, false, true},
        {"from .shop_pnx import *\n__all__ = [u'ID_BUY']", "ID_BUY", true, false, true},
        {"from .shop_pnx import *\n__all__ = ['''ID_BUY''']", "ID_BUY", true, false, true},
        // The module imported runs code, which may bind any name.
        {"from .shop_pnx import *\nfrom .names import __all__", "ID_BUY", false, false, true},
        // What a line below the star import takes away.
        {"from .shop_pnx import *\ndel ID_BUY\n__all__ = ['ID_BUY']", "ID_BUY", false, false, true},
        {"from .shop_pnx import *\ndel ID_BUY", "ID_GIFT", true, true, true},
        {"ID_BUY = None\nfrom .shop_pnx import *", "ID_BUY", true, true, true},
        {"from .shop_pnx import *\nID_BUY = None", "ID_BUY", false, false, true},
    };
    for (const Case& c : cases) {
        const PythonPackageExports exports = ReadPythonPackageExports(Placed(c.init), "shop_pnx", "shop", "shop");
        EXPECT_EQ(exports.Binds(c.name), c.binds) << c.init << " / " << c.name;
        EXPECT_EQ(exports.StarBinds(c.name), c.starBinds) << c.init << " / " << c.name;
        EXPECT_EQ(exports.StarMayBind(c.name), c.starMayBind) << c.init << " / " << c.name;
    }
    // What else a star import of the package may bind: what __all__ lists.
    EXPECT_FALSE(ReadPythonPackageExports(Placed(kAll), "shop_pnx", "shop", "shop").StarMayBind("wx"));
    EXPECT_TRUE(ReadPythonPackageExports(Placed(kAll), "shop_pnx", "shop", "shop").StarMayBind("ID_GIFT"));
    EXPECT_TRUE(
        ReadPythonPackageExports(Placed("from .shop_pnx import *"), "shop_pnx", "shop", "shop").StarMayBind("wx"));
}

// A package gives the generated module's names that a listed import of
// the module binds at its top, under the name the import binds, where the
// import runs each time the package is imported and no line below takes
// the name away.
TEST(PythonNames, WhatAListedImportOfTheModuleGives)
{
    struct Case
    {
        const char* init;
        const char* name;
        const char* as;
        bool bindsAs;
    };
    const char* const kListed = "from .shop_pnx import BuyDialogFunc as build_buy\n"
                                "from .shop_pnx import ID_BUY, ID_GIFT, ID_NAME\n"
                                "__all__ = ['build_buy', 'ID_BUY', 'ID_GIFT', 'ID_NAME']\n";
    const Case cases[] = {
        {kListed, "ID_BUY", "ID_BUY", true},
        {kListed, "BuyDialogFunc", "build_buy", true},
        {kListed, "BuyDialogFunc", "BuyDialogFunc", false},
        {kListed, "ID_OPEN", "ID_OPEN", false},
        {"from .shop_pnx import (ID_BUY,\n    ID_GIFT)", "ID_GIFT", "ID_GIFT", true},
        {"from .gen.shop_pnx import (ID_BUY,\n    ID_GIFT)", "ID_GIFT", "ID_GIFT", false},
        {"from .other.shop_pnx import ID_BUY", "ID_BUY", "ID_BUY", false},
        // Python binds a line's statements, and an import's items, in order.
        {"from .shop_pnx import ID_BUY, ID_GIFT; ID_BUY = 5", "ID_BUY", "ID_BUY", false},
        {"from .shop_pnx import ID_BUY, ID_GIFT; ID_BUY = 5", "ID_GIFT", "ID_GIFT", true},
        {"from .shop_pnx import ID_BUY, ID_GIFT; del ID_GIFT", "ID_GIFT", "ID_GIFT", false},
        {"ID_BUY = 5; from .shop_pnx import ID_BUY", "ID_BUY", "ID_BUY", true},
        {"from .shop_pnx import ID_BUY, ID_GIFT as ID_BUY", "ID_BUY", "ID_BUY", false},
        {"from .shop_pnx import ID_BUY, ID_GIFT as ID_BUY", "ID_GIFT", "ID_BUY", true},
        {"from .shop_pnx import ID_BUY\ndel (ID_BUY, ID_GIFT)", "ID_BUY", "ID_BUY", false},
        {"from .shop_pnx import ID_BUY\nID_BUY: int", "ID_BUY", "ID_BUY", true},
        {"from .shop_pnx import ID_BUY\nexec('ID_BUY = 1')", "ID_BUY", "ID_BUY", false},
        {"try:\n    from .shop_pnx import ID_BUY\nexcept ImportError:\n    pass", "ID_BUY", "ID_BUY", true},
        {"from .shop_pnx import ID_BUY\nfrom .shop_pnx import ID_BUY", "ID_BUY", "ID_BUY", true},
        {"ID_BUY = 3\nfrom .shop_pnx import ID_BUY\ndel ID_GIFT", "ID_BUY", "ID_BUY", true},
        // Not each time the package is imported, or of another module.
        {"if TYPE_CHECKING:\n    from .shop_pnx import ID_BUY", "ID_BUY", "ID_BUY", false},
        {"import sys\nif sys.platform == 'win32':\n    from .shop_pnx import ID_BUY", "ID_BUY", "ID_BUY", false},
        {"def load():\n    from .shop_pnx import ID_BUY", "ID_BUY", "ID_BUY", false},
        {"from .other_pnx import ID_BUY", "ID_BUY", "ID_BUY", false},
        {"from . import shop_pnx", "shop_pnx", "shop_pnx", false},
        // Taken away below: bound again, deleted, made a function's
        // global, or perhaps bound by another module's star import.
        {"from .shop_pnx import ID_BUY\nID_BUY = 3", "ID_BUY", "ID_BUY", false},
        {"from .shop_pnx import ID_BUY\ndel ID_BUY", "ID_BUY", "ID_BUY", false},
        {"from .shop_pnx import ID_BUY\ndef reset():\n    global ID_BUY\n    ID_BUY = 0", "ID_BUY", "ID_BUY",
         false},
        {"from .shop_pnx import ID_BUY\nfrom .widgets import *", "ID_BUY", "ID_BUY", false},
        {"from .shop_pnx import BuyDialogFunc as build_buy\nfrom .shop_pnx import GiftDialogFunc as build_buy",
         "BuyDialogFunc", "build_buy", false},
        // An except clause runs instead of a try's body that holds only
        // imports of the module, which don't fail; where the body holds
        // more, it may run after the import, or the import not at all.
        {"try:\n    from .shop_pnx import ID_BUY\nexcept ImportError:\n    ID_BUY = None", "ID_BUY", "ID_BUY",
         true},
        {"try:\n    from .shop_pnx import ID_BUY\n    from . import shop_pnx\nexcept Exception:\n    ID_BUY = None",
         "ID_BUY", "ID_BUY", true},
        {"try:\n    from .shop_pnx import ID_BUY\n    import numpy\nexcept ImportError:\n    ID_BUY = None", "ID_BUY",
         "ID_BUY", false},
        {"try:\n    from .shop_pnx import ID_BUY; setup()\nexcept ImportError:\n    ID_BUY = None", "ID_BUY",
         "ID_BUY", false},
        {"try:\n    import numpy\n    from .shop_pnx import ID_BUY\nexcept ImportError:\n    pass", "ID_BUY", "ID_BUY",
         false},
    };
    for (const Case& c : cases) {
        const PythonPackageExports exports = ReadPythonPackageExports(Placed(c.init), "shop_pnx", "shop", "shop");
        EXPECT_EQ(exports.BindsAs(c.name, c.as), c.bindsAs) << c.init << " / " << c.name << " as " << c.as;
        if (wxString(c.name) == c.as) {
            EXPECT_EQ(exports.Binds(c.name), c.bindsAs) << c.init << " / " << c.name;
        }
    }
    // A star import of the package binds them as its __all__ lists them;
    // they prove nothing of the module's other names.
    const PythonPackageExports listed = ReadPythonPackageExports(Placed(kListed), "shop_pnx", "shop", "shop");
    EXPECT_TRUE(listed.StarBinds("ID_BUY"));
    EXPECT_FALSE(listed.StarBinds("ID_OPEN"));
    EXPECT_FALSE(listed.module);
    EXPECT_FALSE(PythonInitExportsAll(Placed(kListed), "shop_pnx", "shop", "shop"));
}

// The lines of an __init__.py that keep the module's names from the
// package, which the wizards' notes name: kind, name (or "*"), line (from
// 1), "except" where it stands in an except clause that may run after the
// import; and the line of the package's __getattr__.
TEST(PythonNames, TheLinesThatKeepTheModulesNamesFromThePackage)
{
    using Kind = PythonPackageExports::Taking::Kind;
    struct Case
    {
        const char* init;
        std::vector<std::string> takings;
        int getattr;  // from 1; 0: none
    };
    const Case cases[] = {
        {"from .shop_pnx import *\nID_BUY = None\ndel ID_GIFT", {"binds ID_BUY 2", "deletes ID_GIFT 3"}, 0},
        {"from .shop_pnx import ID_BUY\nfrom .widgets import *", {"any ID_BUY 2 .widgets"}, 0},
        {"try:\n    from .shop_pnx import ID_BUY\n    import json\nexcept ImportError:\n    ID_BUY = None",
         {"binds ID_BUY 5 except"}, 0},
        // A module that isn't one of the standard library's quiet ones may
        // run code that binds the package's names; a reload runs one again.
        {"try:\n    from .shop_pnx import ID_BUY\n    import numpy\nexcept ImportError:\n    ID_BUY = None",
         {"runs ID_BUY 3 numpy"}, 0},
        {"from .shop_pnx import *\nfrom . import helper", {"runs * 2 .helper", "binds helper 2"}, 0},
        {"from . import helper\nfrom .shop_pnx import *\nimport os.path, sys", {"binds os 3", "binds sys 3"}, 0},
        {"from .shop_pnx import *\ndef load():\n    import shop.helper", {"binds load 2", "runs * 3 shop.helper"}, 0},
        {"from .shop_pnx import *\nimport importlib\nimportlib.reload(shop_pnx)", {"binds importlib 2", "reloads * 3"}, 0},
        {"from .shop_pnx import ID_BUY\nfrom importlib import reload\nreload(shop_pnx)", {"reloads ID_BUY 3"}, 0},
        // A star import of the module binds again a name a listed import
        // gave another of its names; the names bound as themselves stay.
        {"from .shop_pnx import ID_BUY as ID_GIFT, ID_OPEN\nfrom .shop_pnx import *", {"any ID_BUY 2 .shop_pnx"}, 0},
        {"from .shop_pnx import *\nfrom .shop_pnx import ID_BUY as ID_GIFT", {"binds ID_GIFT 2"}, 0},
        {"try:\n    import numpy\n    from .shop_pnx import ID_BUY\nexcept ImportError:\n    pass",
         {"fails ID_BUY 2"}, 0},
        {"try:\n    from .shop_pnx import ID_BUY\nexcept ImportError:\n    ID_BUY = None", {}, 0},
        {"from .shop_pnx import ID_BUY\n\ndef __getattr__(name):\n    from . import shop_pnx\n"
         "    return getattr(shop_pnx, name)",
         {}, 3},
        {"def helper():\n    def __getattr__(name):\n        pass", {}, 0},
        // An annotation without a value binds nothing: no line to name.
        {"from .shop_pnx import *\nID_GIFT: int\nID_BUY = 1", {"binds ID_BUY 3"}, 0},
        {"from .shop_pnx import ID_BUY, ID_GIFT; ID_BUY = 5", {"binds ID_BUY 1"}, 0},
        {"from .shop_pnx import ID_BUY\nglobals().update(ID_BUY=1)", {"code ID_BUY 2"}, 0},
        {"from .shop_pnx import *\ndef _reset():\n    globals()['X'] = 1", {"code * 3"}, 0},
    };
    for (const Case& c : cases) {
        const PythonPackageExports exports = ReadPythonPackageExports(Placed(c.init), "shop_pnx", "shop", "shop");
        std::vector<std::string> takings;
        for (const PythonPackageExports::Taking& t : exports.takings) {
            const char* kind = t.kind == Kind::Binds     ? "binds"
                               : t.kind == Kind::Deletes ? "deletes"
                               : t.kind == Kind::AnyName ? "any"
                               : t.kind == Kind::ByCode  ? "code"
                               : t.kind == Kind::RunsModule ? "runs"
                               : t.kind == Kind::Reloads    ? "reloads"
                                                            : "fails";
            std::string text = std::string(kind) + " " + (t.name.empty() ? std::string("*") : t.name.ToStdString()) +
                               " " + std::to_string(t.line + 1);
            if (!t.from.empty())
                text += " " + t.from.ToStdString();
            if (t.inExcept)
                text += " except";
            takings.push_back(text);
        }
        EXPECT_EQ(takings, c.takings) << c.init;
        EXPECT_EQ(exports.getattr + 1, c.getattr) << c.init;
    }
}

TEST(PythonNames, HowAFileImportsItsNeighbours)
{
    using N = PythonNeighbourImports;
    struct Case
    {
        const char* text;
        N found;
    };
    const Case cases[] = {
        {"import wx\nimport os", N::None},
        {"from . import helpers", N::Relative},
        {"from .helpers import x", N::Relative},
        {"from ..shop import x", N::Relative},
        {"h = importlib.import_module('.helpers', __package__)", N::Relative},
        {"import helpers", N::TopLevel},
        {"import helpers.more as m", N::TopLevel},
        {"from helpers import x", N::TopLevel},
        {"h = importlib.import_module('helpers')", N::TopLevel},
        {"import helpers\nfrom . import gui", N::Relative},
        {"if TYPE_CHECKING:\n    from . import helpers", N::None},
        {"def f():\n    from . import helpers", N::Relative},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadNeighbourImports(ReadPythonImports(Placed(c.text)), {"helpers", "gui"}), c.found) << c.text;
}

// The folder read from the disk: packages up to the outermost one whose
// name python3 can import, the modules beside the file, and the project's
// __init__.py files, read only where they are regular files.
TEST(PythonNames, TheFolderAFileRunsIn)
{
    const wxString root = TempDir();
    const auto write = [&](const wxString& path, const std::string& text) {
        wxFileName::Mkdir(wxFileName(root + "/" + path).GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        std::ofstream((root + "/" + path).fn_str().data(), std::ios::binary) << text;
    };
    write("shop/__init__.py", "from .gen.shop_pnx import *\n");
    write("shop/app.py", "import wx\n");
    write("shop/helpers.py", "");
    write("shop/notes.txt", "");
    write("shop/gui/__init__.py", "");
    write("shop/data/readme.txt", "");
    write("shop/big/__init__.py", std::string(5 * 1024 * 1024, '#'));
    write("my-shop/__init__.py", "");
    write("my-shop/app.py", "");
    write("script/app.py", "");
    wxFileName::Mkdir(root + "/shop/pipe", wxS_DIR_DEFAULT);
    // FIFOs no one writes into: the reading must neither block nor read them.
    ASSERT_EQ(mkfifo((root + "/shop/pipe/__init__.py").fn_str(), 0600), 0);
    ASSERT_EQ(mkfifo((root + "/script/__init__.py").fn_str(), 0600), 0);

    ReadsWithoutBlocking({root + "/shop/pipe/__init__.py", root + "/script/__init__.py"}, [&] {
        const PythonFolder shop = PythonFolderOf(root + "/shop/app.py");
        EXPECT_EQ(shop.package, "shop");
        std::vector<wxString> neighbours = shop.neighbours;
        std::sort(neighbours.begin(), neighbours.end());
        EXPECT_EQ(neighbours, (std::vector<wxString>{"app", "big", "gui", "helpers"}));
        ASSERT_TRUE(shop.readInit);
        SourceLines lines;
        EXPECT_TRUE(shop.readInit("shop", &lines));
        EXPECT_EQ(lines.front(), "from .gen.shop_pnx import *");
        EXPECT_TRUE(shop.readInit("shop.gui", &lines));
        EXPECT_FALSE(shop.readInit("shop.pipe", &lines));  // no regular file
        EXPECT_FALSE(shop.readInit("shop.big", &lines));   // past the bound
        EXPECT_FALSE(shop.readInit("shop.data", &lines));  // no __init__.py
        EXPECT_FALSE(shop.readInit("store", &lines));      // another project's
        // The project's modules' files, by their dotted names.
        ASSERT_TRUE(shop.readModule);
        EXPECT_TRUE(shop.readModule("shop.app", &lines));
        EXPECT_EQ(lines.front(), "import wx");
        EXPECT_FALSE(shop.readModule("shop.gui", &lines));    // a package: its __init__.py is readInit's
        EXPECT_FALSE(shop.readModule("shop.notes", &lines));  // no module's file
        EXPECT_FALSE(shop.readModule("store.app", &lines));   // another project's
        EXPECT_FALSE(shop.readModule("shop..app", &lines));
        EXPECT_EQ(PythonFolderOf(root + "/shop/gui/x.py").package, "shop.gui");
        EXPECT_EQ(PythonFolderOf(root + "/my-shop/app.py").package, "");
        EXPECT_EQ(PythonFolderOf(root + "/script/app.py").package, "");
        EXPECT_EQ(PythonFolderOf(root + "/shop/pipe/x.py").package, "");
        EXPECT_EQ(PythonFolderOf("shop/app.py").package, "");
    }, "the folders' reading");
}

}  // namespace
