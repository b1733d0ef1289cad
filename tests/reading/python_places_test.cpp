// Where the wizards' lines stand in a user's Python file as Python reads
// it: which lines can hold a marker (comments, no strings), and how the
// file reaches the names of the generated module.
#include "reading/MarkerLines.h"
#include "reading/PythonPlaces.h"
#include "structure_test_lines.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The lines whose marker search finds "PNX: classes", as their indexes.
std::string MarkerLinesOf(const char* text)
{
    const SourceLines lines = MarkerSearchLines(CodeLanguage::Python, TextLines(text));
    std::string found;
    for (size_t i = 0; i < lines.size(); ++i) {
        wxString rest;
        if (MarkerRest(lines[i], Marker::Classes, &rest))
            found += (found.empty() ? "" : " ") + std::to_string(i);
    }
    return found;
}

TEST(PythonPlaces, AMarkerStandsOnlyInAComment)
{
    struct Case
    {
        const char* text;
        const char* lines;
    };
    const Case cases[] = {
        {"# PNX: classes\n    # PNX: classes\nx = 1  # PNX: classes", "0 1 2"},
        {"\"\"\"Docs:\n# PNX: classes\n\"\"\"\n# PNX: classes", "3"},
        {"OLD = '''\n    # PNX: classes\n'''", ""},
        {"NOTE = '# PNX: classes'\nNOTE = \"PNX: classes\"  # PNX: classes", "1"},
        {"CALL = f('a\\\n# PNX: classes')\n# PNX: classes", "2"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MarkerLinesOf(c.text), c.lines) << c.text;
}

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
        const PythonImport* list = nullptr;
        wxString spelt = PythonModuleNameSpelling(ReadPythonImports(TextLines(c.text)), c.module, "ID_BUY", &list);
        if (list)
            spelt = wxString::Format("+%d", list->line);
        EXPECT_EQ(spelt.ToStdString(), c.spelt) << c.text;
    }
}

}  // namespace
