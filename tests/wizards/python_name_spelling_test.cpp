// Python's speller on its own: the toolkit's names by the module that holds
// them, as the event catalogue's rows say; what the skeleton's spelling
// writes instead, which the checks use to break the wizards.
#include "items/ControlEvents.h"
#include "reading/structure_test_lines.h"
#include "wizards/NameSpelling.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Spelt(const char* source, NameEntity entity, const char* name)
{
    MergeTexts texts;
    texts.language = CodeLanguage::Python;
    texts.SetLines(MarkerFile::Python, TextLines(source));
    texts.sourceName = "shop.py";
    texts.pythonModule = "shop_pnx";
    NamePlace place;
    place.file = MarkerFile::Python;
    place.line = static_cast<int>(texts.Source().size());
    place.className = "GiftDialog";
    place.scope = NamePlace::Scope::NewClass;
    const std::unique_ptr<NameSpeller> speller = MakeNameSpeller(texts, place);
    const wxString spelt = speller->Spell(entity, name);
    if (speller->Refused())
        return "refused: " + speller->Refusal().ToStdString();
    std::string added;
    for (const MergeBlock& block : speller->Additions())
        for (const wxString& line : block.lines)
            added += " +" + std::to_string(block.at) + ":" + line.ToStdString();
    return spelt.ToStdString() + added;
}

// Every event of the catalogue from the module its row names (wx itself
// when none).
TEST(PythonNameSpelling, EveryEventFromTheModuleItsRowNames)
{
    for (const ControlEventRow& row : ControlEventCatalogue())
        for (const ControlEvent* event : row.Events()) {
            if (!event->IsIn(CodeLanguage::Python))
                continue;
            const std::string module = row.pythonModule ? row.pythonModule : "wx";
            const std::string spelt = Spelt("import wx\n", NameEntity::Toolkit, event->macro);
            EXPECT_EQ(spelt.substr(0, spelt.find(' ')), module + "." + event->macro) << row.controlType;
        }
}

TEST(PythonNameSpelling, NamesOfEachKind)
{
    struct Case
    {
        const char* source;
        NameEntity entity;
        const char* name;
        // The spelling, then " +AT:LINE" for each line added; or the start
        // of the refusal.
        const char* spelt;
    };
    const Case cases[] = {
        {"import wx", NameEntity::Toolkit, "wxPanel", "wx.Panel"},
        {"import wx", NameEntity::Toolkit, "wxID_OK", "wx.ID_OK"},
        {"import wx", NameEntity::GeneratedId, "wxID_OK", "wx.ID_OK"},
        {"import wx as w", NameEntity::Toolkit, "wxDefaultPosition", "w.DefaultPosition"},
        {"from wx import *", NameEntity::Toolkit, "wxPaintDC", "PaintDC"},
        {"from wx import Panel as P", NameEntity::Toolkit, "wxPanel", "P"},
        {"from wx import (Dialog,\n    Panel)", NameEntity::Toolkit, "wxPoint", "Point +2:from wx import Point"},
        {"import wx.grid", NameEntity::Toolkit, "wxPanel", "wx.Panel"},
        {"import wx\nfrom wx import grid", NameEntity::Toolkit, "EVT_GRID_CELL_LEFT_CLICK",
         "grid.EVT_GRID_CELL_LEFT_CLICK"},
        {"import wx\nimport wx.grid", NameEntity::Toolkit, "wxGrid", "wx.grid.Grid"},
        {"import wx as w", NameEntity::Toolkit, "wxGrid", "w.grid.Grid +1:import wx.grid"},
        {"from shop_pnx import *", NameEntity::Toolkit, "wxPanel", "wx.Panel +1:import wx"},
        {"from __future__ import annotations\nimport os", NameEntity::Toolkit, "wxPanel",
         "wx.Panel +2:import wx"},
        {"import wx\nimport shop_pnx as ui", NameEntity::GeneratedFunction, "GiftDialogFunc", "ui.GiftDialogFunc"},
        {"import wx", NameEntity::GeneratedId, "ID_GIFT", "ID_GIFT"},
        {"import wx", NameEntity::UserClass, "", "GiftDialog"},
        {"import wx", NameEntity::Object, "", "self"},
        {"import wx\nexec 'x = 1'", NameEntity::Toolkit, "wxPanel",
         "refused: shop.py, line 2 holds a Python 2 exec statement"},
        {"try:\n    import wx\nexcept ImportError:\n    raise SystemExit, 1", NameEntity::Toolkit, "wxPanel",
         "refused: shop.py, line 4 holds a Python 2 \"raise E, value\""},
    };
    for (const Case& c : cases) {
        const std::string spelt = Spelt(c.source, c.entity, c.name);
        const std::string expected = c.spelt;
        // A refusal: its start.
        const size_t compared = expected.rfind("refused: ", 0) == 0 ? expected.size() : std::string::npos;
        EXPECT_EQ(spelt.substr(0, compared), expected) << c.source << " / " << c.name;
    }
}

// The checks break the wizards on purpose with the skeleton's spelling,
// which ignores the file.
TEST(PythonNameSpelling, TheSkeletonsSpellingIgnoresTheFile)
{
    UseSkeletonSpelling(true);
    const std::string toolkit = Spelt("import wx as w", NameEntity::Toolkit, "wxPanel");
    const std::string id = Spelt("import shop_pnx as ui", NameEntity::GeneratedId, "ID_GIFT");
    UseSkeletonSpelling(false);
    EXPECT_EQ(toolkit, "wx.Panel");
    EXPECT_EQ(id, "ID_GIFT");
    EXPECT_EQ(Spelt("import wx as w", NameEntity::Toolkit, "wxPanel"), "w.Panel");
}

}  // namespace
