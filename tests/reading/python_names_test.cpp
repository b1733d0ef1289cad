// What a user's Python file does to its names beyond its imports: the
// names a del unbinds, the blocks that run only as the program itself, the
// object a method runs on, and the first line python3 can't read.
#include "reading/PythonNames.h"
#include "structure_test_lines.h"

#include <gtest/gtest.h>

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

}  // namespace
