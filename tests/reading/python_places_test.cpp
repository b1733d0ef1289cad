// How a user's Python file reaches the names of the generated module.
#include "reading/PythonPlaces.h"
#include "structure_test_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(PythonPlaces, TheGeneratedModulesNamesAsTheFileImportsThem)
{
    struct Case
    {
        const char* text;
        const char* module;  // empty: any module named "..._pnx"
        // Where the code goes: in the def on line `function` before line
        // `line`; -1: a new def or class.
        int function;
        int line;
        // The spelling, or "+N" when the file lists other names on line N,
        // or "!N" when only the import on line N would spell it.
        const char* spelt;
    };
    const Case cases[] = {
        {"from shop_pnx import *", "shop_pnx", -1, -1, "ID_BUY"},
        {"from shop_pnx import ID_GIFT, ID_BUY", "shop_pnx", -1, -1, "ID_BUY"},
        {"from shop_pnx import ID_BUY as BUY", "shop_pnx", -1, -1, "BUY"},
        {"import shop_pnx as ui", "shop_pnx", -1, -1, "ui.ID_BUY"},
        {"import app.shop_pnx", "shop_pnx", -1, -1, "app.shop_pnx.ID_BUY"},
        {"from app import shop_pnx as ui", "shop_pnx", -1, -1, "ui.ID_BUY"},
        {"from .shop_pnx import *", "shop_pnx", -1, -1, "ID_BUY"},
        {"import wx\nfrom shop_pnx import (ID_GIFT,\n    ID_OPEN)\nx = 1", "shop_pnx", -1, -1, "+1"},
        {"import other_pnx as other\nimport shop_pnx as ui", "shop_pnx", -1, -1, "ui.ID_BUY"},
        {"import other_pnx as other", "", -1, -1, "other.ID_BUY"},
        {"import os; import shop_pnx as ui", "shop_pnx", -1, -1, "ui.ID_BUY"},
        {"try:\n    import shop_pnx as ui\nexcept ImportError:\n    pass", "shop_pnx", -1, -1, "ui.ID_BUY"},
        {"if wx: import shop_pnx as ui", "shop_pnx", -1, -1, "ui.ID_BUY"},
        {"from shop_pnx import (ID_BUY as BUY,\n    ID_OPEN as OPEN,)", "shop_pnx", -1, -1, "BUY"},
        {"from  app . shop_pnx  import  ID_BUY", "shop_pnx", -1, -1, "ID_BUY"},
        // Only an import that runs binds: type checkers alone read these.
        {"from typing import TYPE_CHECKING\nif TYPE_CHECKING:\n    from shop_pnx import ID_BUY, ID_OPEN", "shop_pnx",
         -1, -1, "!2"},
        {"import typing\nif typing.TYPE_CHECKING:\n    import shop_pnx as ui\nx = 1", "shop_pnx", -1, -1, "!2"},
        {"if False:\n    if x:\n        from shop_pnx import *\n    y = 2", "shop_pnx", -1, -1, "!2"},
        {"if TYPE_CHECKING: from shop_pnx import *", "shop_pnx", -1, -1, "!0"},
        // An elif that never runs binds no more than an if does; its else
        // runs.
        {"if wx:\n    pass\nelif TYPE_CHECKING:\n    from shop_pnx import *", "shop_pnx", -1, -1, "!3"},
        {"if wx:\n    pass\nelif False:\n    import shop_pnx as ui\nx = 1", "shop_pnx", -1, -1, "!3"},
        {"if wx:\n    pass\nelif TYPE_CHECKING:\n    pass\nelse:\n    import shop_pnx as ui", "shop_pnx", -1, -1,
         "ui.ID_BUY"},
        {"if TYPE_CHECKING:\n    pass\nelse:\n    from shop_pnx import *", "shop_pnx", -1, -1, "ID_BUY"},
        {"if TYPE_CHECKING:\n    pass\nfrom shop_pnx import *", "shop_pnx", -1, -1, "ID_BUY"},
        {"if TYPE_CHECKING:\n    from shop_pnx import ID_OPEN\nfrom shop_pnx import ID_GIFT", "shop_pnx", -1, -1,
         "+2"},
        // A function's own imports reach its own code below them.
        {"def f():\n    import shop_pnx as ui", "shop_pnx", -1, -1, "!1"},
        {"def f():\n    import shop_pnx as ui\n    x = 1", "shop_pnx", 0, 2, "ui.ID_BUY"},
        {"def f():\n    x = 1\n    import shop_pnx as ui", "shop_pnx", 0, 1, "!2"},
        {"def f():\n    import shop_pnx as ui\ndef g():\n    x = 1", "shop_pnx", 2, 3, "!1"},
        {"def f():\n    from shop_pnx import ID_GIFT\n    x = 1", "shop_pnx", 0, 2, "+1"},
        {"class C:\n    import shop_pnx as ui\n    def f(self):\n        x = 1", "shop_pnx", 2, 3, "!1"},
        // The function's own "ui", bound below, hides the module's.
        {"import shop_pnx as ui\ndef f():\n    x = 1\n    import other as ui", "shop_pnx", 1, 2, "!0"},
    };
    for (const Case& c : cases) {
        const PythonImport* list = nullptr;  // point into imports
        const PythonImport* unreached = nullptr;
        const std::vector<PythonImport> imports = ReadPythonImports(PlacePythonLines(TextLines(c.text)));
        wxString spelt =
            PythonModuleNameSpelling(imports, c.module, "ID_BUY", {c.function, c.line}, &list, &unreached);
        if (list)
            spelt = wxString::Format("+%d", list->line);
        else if (spelt.empty() && unreached)
            spelt = wxString::Format("!%d", unreached->line);
        EXPECT_EQ(spelt.ToStdString(), c.spelt) << c.text;
    }
}

}  // namespace
