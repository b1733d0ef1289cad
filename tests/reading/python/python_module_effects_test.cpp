// What running one of the project's modules does to the project's
// packages: a name of a package bound through an import of it, or any
// where the module's code can't be read so.
#include "reading/python/PythonModuleEffects.h"
#include "reading/structure_test_lines.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// The project: each module's text by its dotted name, packages ending in
// "/" ("shop/" is shop/__init__.py).
using Project = std::map<std::string, std::string>;

PythonModuleReader ReaderOf(const Project& project)
{
    return [project](const wxString& module, SourceLines* lines, bool* isPackage) {
        for (const bool package : {true, false}) {
            const auto found = project.find(module.utf8_string() + (package ? "/" : ""));
            if (found != project.end()) {
                *lines = TextLines(found->second.c_str());
                *isPackage = package;
                return true;
            }
        }
        return false;
    };
}

// Each rebinding as "PACKAGE.NAME" (any: "*") and "@FILE:LINE".
std::vector<std::string> Written(const std::vector<PythonPackageRebinding>& done)
{
    std::vector<std::string> written;
    for (const PythonPackageRebinding& rebinding : done)
        written.push_back((rebinding.name.empty() ? std::string("*")
                                                  : (rebinding.package + "." + rebinding.name).utf8_string()) +
                          "@" + PythonModuleFile(rebinding.module, rebinding.isPackage).utf8_string() + ":" +
                          std::to_string(rebinding.line + 1));
    return written;
}

}  // namespace

TEST(PythonModuleEffects, WhatAModuleBindsInThePackages)
{
    struct Row
    {
        const char* helper;
        std::vector<std::string> done;
        const char* sub = "ID_NAME = 3\n";
    };
    const Row rows[] = {
        // Its own names are its own: the package's are untouched.
        {"TAX = 0.2\nSHOP = 'x'\n", {}},
        {"import shop\nprint(shop.ID_BUY)\n", {}},
        {"import os, sys, json\nfrom . import sub\n", {}},
        // Through the package's name, however it is bound.
        {"import shop\nshop.ID_BUY = 40000\n", {"shop.ID_BUY@shop/helper.py:2"}},
        {"import shop as s\ndef reset():\n    s.ID_GIFT += 1\n", {"shop.ID_GIFT@shop/helper.py:3"}},
        {"from .. import shop\n", {}},
        {"import shop.gui\nshop.gui.ID_OPEN = 1\nshop.ID_BUY.x = 2\n", {"shop.gui.ID_OPEN@shop/helper.py:2"}},
        {"from . import gui\ndel gui.ID_OPEN\n", {"shop.gui.ID_OPEN@shop/helper.py:2"}},
        // Through a module it runs, at any depth.
        {"from . import sub\n", {"shop.ID_NAME@shop/sub.py:2"}, "import shop\nshop.ID_NAME = 3\n"},
        {"from .sub import x\n", {"shop.ID_NAME@shop/sub.py:2"}, "import shop\nshop.ID_NAME = 3\nx = 1\n"},
        // What can't be read so may bind any name.
        {"import sys\nsys.modules['shop'].ID_BUY = 1\n", {"*@shop/helper.py:2"}},
        {"import shop\nsetattr(shop, 'ID_BUY', 1)\n", {"*@shop/helper.py:2"}},
        {"import shop\nconfigure(shop)\n", {"*@shop/helper.py:2"}},
        {"import shop\npackage = shop\n", {"*@shop/helper.py:2"}},
        {"import importlib\nfrom . import shop_pnx\nimportlib.reload(shop_pnx)\n", {"*@shop/helper.py:3"}},
        {"import requests\n", {"*@shop/helper.py:1"}},
        {"from . import missing\nfrom .gone import x\n", {"*@shop/helper.py:2"}},
        {"exec('import shop')\n", {"*@shop/helper.py:1"}},
    };
    for (const Row& row : rows) {
        const Project project = {{"shop/", "from .shop_pnx import *\n"},
                                 {"shop.shop_pnx", "ID_BUY = 1\nID_GIFT = 2\n"},
                                 {"shop.gui/", ""},
                                 {"shop.helper", row.helper},
                                 {"shop.sub", row.sub}};
        EXPECT_EQ(Written(ReadPythonModuleRebindings("shop.helper", "shop", "shop_pnx", ReaderOf(project))), row.done)
            << row.helper;
    }
}

// An import reads the modules it runs, not the package that holds the
// importing module (it runs before), nor another project's modules.
TEST(PythonModuleEffects, WhatAnImportRuns)
{
    const Project project = {{"shop/", "import shop\nshop.ID_BUY = 5\n"},
                             {"shop.helper", "import shop\nshop.ID_GIFT = 1\n"},
                             {"shop.config", "TAX = 1\n"}};
    struct Row
    {
        const char* source;
        std::vector<std::string> done;
    };
    const Row rows[] = {
        {"from . import helper", {"shop.ID_GIFT@shop/helper.py:2"}},
        {"import shop.helper", {"shop.ID_GIFT@shop/helper.py:2"}},
        {"from shop.helper import x", {"shop.ID_GIFT@shop/helper.py:2"}},
        {"from . import config, BuyDialogFunc", {}},
        {"import shop", {}},
        {"import wx", {}},
    };
    for (const Row& row : rows) {
        std::vector<std::string> done;
        for (const PythonImport& import : ReadPythonImports(PlacePythonLines(TextLines(row.source)))) {
            const std::vector<std::string> one = Written(
                ReadPythonImportRebindings(import, "shop.dialogs", false, "shop", "shop_pnx", ReaderOf(project)));
            done.insert(done.end(), one.begin(), one.end());
        }
        EXPECT_EQ(done, row.done) << row.source;
    }
}
