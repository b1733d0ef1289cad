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
        const char* spelt;   // or "+N" when the file lists other names on line N
    };
    const Case cases[] = {
        {"from shop_pnx import *", "shop_pnx", "ID_BUY"},
        {"from shop_pnx import ID_GIFT, ID_BUY", "shop_pnx", "ID_BUY"},
        {"from shop_pnx import ID_BUY as BUY", "shop_pnx", "BUY"},
        {"import shop_pnx as ui", "shop_pnx", "ui.ID_BUY"},
        {"import app.shop_pnx", "shop_pnx", "app.shop_pnx.ID_BUY"},
        {"from app import shop_pnx as ui", "shop_pnx", "ui.ID_BUY"},
        {"from .shop_pnx import *", "shop_pnx", "ID_BUY"},
        {"import wx\nfrom shop_pnx import (ID_GIFT,\n    ID_OPEN)\nx = 1", "shop_pnx", "+1"},
        {"import other_pnx as other\nimport shop_pnx as ui", "shop_pnx", "ui.ID_BUY"},
        {"import other_pnx as other", "", "other.ID_BUY"},
        {"import os; import shop_pnx as ui", "shop_pnx", "ui.ID_BUY"},
        {"def f():\n    import shop_pnx as ui", "shop_pnx", ""},
        {"try:\n    import shop_pnx as ui\nexcept ImportError:\n    pass", "shop_pnx", "ui.ID_BUY"},
    };
    for (const Case& c : cases) {
        const PythonImport* list = nullptr;  // points into imports
        const std::vector<PythonImport> imports = ReadPythonImports(TextLines(c.text));
        wxString spelt = PythonModuleNameSpelling(imports, c.module, "ID_BUY", &list);
        if (list)
            spelt = wxString::Format("+%d", list->line);
        EXPECT_EQ(spelt.ToStdString(), c.spelt) << c.text;
    }
}

}  // namespace
