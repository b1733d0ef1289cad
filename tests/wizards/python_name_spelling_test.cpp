// Python's speller on its own: the toolkit's names by the module that holds
// them, as the event catalogue's rows say; what the skeleton's spelling
// writes instead, which the checks use to break the wizards.
#include "items/ControlEvents.h"
#include "reading/structure_test_lines.h"
#include "wizards/NameSpelling.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <string>
#include <vector>

namespace {

// The spelling at a place of the file (line -1: its end), then " +AT:LINE"
// for each line the speller adds; or "refused: " and the refusal.
std::string SpeltAt(const char* source, NamePlace::Scope scope, int line, NameEntity entity, const char* name,
                    const char* className = "GiftDialog", const char* module = "shop_pnx",
                    const PythonFolder& folder = PythonFolder())
{
    MergeTexts texts;
    texts.language = CodeLanguage::Python;
    texts.pythonFolder = folder;
    texts.SetLines(MarkerFile::Python, TextLines(source));
    texts.sourceName = "shop.py";
    texts.pythonModule = module;
    NamePlace place;
    place.file = MarkerFile::Python;
    place.line = line < 0 ? static_cast<int>(texts.Source().size()) : line;
    place.className = className;
    place.scope = scope;
    const std::unique_ptr<NameSpeller> speller = MakeNameSpeller(texts, place);
    const wxString spelt = speller->Spell(entity, name);
    if (speller->Refused())
        return "refused: " + speller->Refusal().ToStdString();
    std::string added;
    for (const MergeBlock& block : speller->Additions())
        for (const wxString& line : block.lines)
            added += (block.replaced > 0 ? " =" : " +") + std::to_string(block.at) + ":" + line.ToStdString();
    return spelt.ToStdString() + added;
}

// A new class's names, at the file's end.
std::string Spelt(const char* source, NameEntity entity, const char* name)
{
    return SpeltAt(source, NamePlace::Scope::NewClass, -1, entity, name);
}

// A refusal names the line that decides and says what the user can do:
// a sentence after the reason.
void ExpectRefusalHelps(const std::string& spelt, const char* source)
{
    if (spelt.rfind("refused: ", 0) != 0)
        return;
    EXPECT_NE(spelt.find(", line "), std::string::npos) << source << ": " << spelt;
    const size_t advice = spelt.find(". ");
    EXPECT_TRUE(advice != std::string::npos && advice + 2 < spelt.size() && std::isupper(spelt[advice + 2]))
        << source << " says nothing the user can do: " << spelt;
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
        {"from wx import (Dialog,\n    Panel)", NameEntity::Toolkit, "wxPoint", "Point +1:    Point,"},
        {"from wx import (\n  Dialog, Panel\n)", NameEntity::Toolkit, "wxPoint", "Point +1:  Point,"},
        {"from wx import (Dialog\n    , Panel)", NameEntity::Toolkit, "wxPoint", "Point +2:from wx import Point"},
        {"from wx import Dialog, \\\n    Panel", NameEntity::Toolkit, "wxPoint", "Point +2:from wx import Point"},
        {"import wx.grid", NameEntity::Toolkit, "wxPanel", "wx.Panel"},
        {"import wx\nfrom wx import grid", NameEntity::Toolkit, "EVT_GRID_CELL_LEFT_CLICK",
         "grid.EVT_GRID_CELL_LEFT_CLICK"},
        {"import wx\nimport wx.grid", NameEntity::Toolkit, "wxGrid", "wx.grid.Grid"},
        {"import wx as w", NameEntity::Toolkit, "wxGrid", "w.grid.Grid +1:import wx.grid"},
        {"from shop_pnx import *", NameEntity::Toolkit, "wxPanel", "wx.Panel +1:import wx"},
        {"from __future__ import annotations\nimport os", NameEntity::Toolkit, "wxPanel",
         "wx.Panel +2:import wx"},
        {"import wx\nimport shop_pnx as ui", NameEntity::GeneratedFunction, "GiftDialogFunc", "ui.GiftDialogFunc"},
        {"import wx", NameEntity::GeneratedId, "ID_GIFT", "shop_pnx.ID_GIFT +1:import shop_pnx"},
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
        ExpectRefusalHelps(spelt, c.source);
    }
}

// The generated module's names as the file binds them where the code
// runs: through the import that runs last for the module's code (a later
// binding of the name hides a star import: then through the module, with
// the import that binds it), in each branch of a try that imports the
// module, and through a def's closure for the class inside it.
TEST(PythonNameSpelling, TheBindingTheCodeSees)
{
    using Scope = NamePlace::Scope;
    struct Case
    {
        const char* source;
        Scope scope;
        int line;  // -1: the file's end
        const char* spelt;  // as in NamesOfEachKind
        NameEntity entity = NameEntity::GeneratedId;
        const char* name = "ID_BUY";
        const char* module = "shop_pnx";  // empty: any module named "..._pnx"
    };
    const Scope kNew = Scope::NewClass;
    const Scope kIn = Scope::Statements;
    const Case cases[] = {
        {"from shop_pnx import *", kNew, -1, "ID_BUY"},
        {"from shop_pnx import ID_GIFT, ID_BUY", kNew, -1, "ID_BUY"},
        {"from shop_pnx import ID_BUY as BUY", kNew, -1, "BUY"},
        {"import shop_pnx as ui", kNew, -1, "ui.ID_BUY"},
        {"import app.shop_pnx", kNew, -1, "app.shop_pnx.ID_BUY"},
        {"from app import shop_pnx as ui", kNew, -1, "ui.ID_BUY"},
        {"from .shop_pnx import *", kNew, -1, "ID_BUY"},
        {"import wx\nfrom shop_pnx import (ID_GIFT,\n    ID_OPEN)\nx = 1", kNew, -1, "ID_BUY +2:    ID_BUY,"},
        {"import other_pnx as other\nimport shop_pnx as ui", kNew, -1, "ui.ID_BUY"},
        {"import other_pnx as other", kNew, -1, "other.ID_BUY", NameEntity::GeneratedId, "ID_BUY", ""},
        {"import os; import shop_pnx as ui", kNew, -1, "ui.ID_BUY"},
        {"try:\n    import shop_pnx as ui\nexcept ImportError:\n    pass", kNew, -1, "ui.ID_BUY"},
        {"if wx: import shop_pnx as ui", kNew, -1, "ui.ID_BUY"},
        {"from shop_pnx import (ID_BUY as BUY,\n    ID_OPEN as OPEN,)", kNew, -1, "BUY"},
        {"from  app . shop_pnx  import  ID_BUY", kNew, -1, "ID_BUY"},
        // Python binds a line's statements and an import's items in their
        // order; code may bind any name (a function's whenever it runs), but
        // an object's own attribute, a function's locals() or a read of
        // sys.modules binds none of the module's.
        {"from shop_pnx import ID_BUY, ID_GIFT; ID_BUY = 5", kNew, -1, "shop_pnx.ID_BUY +1:import shop_pnx"},
        {"from shop_pnx import *; ID_BUY = 5", kNew, -1, "shop_pnx.ID_BUY +1:import shop_pnx"},
        {"from shop_pnx import *; del ID_BUY", kNew, -1, "shop_pnx.ID_BUY +1:import shop_pnx"},
        {"ID_BUY = 5; from shop_pnx import *", kNew, -1, "ID_BUY"},
        {"from shop_pnx import ID_BUY, ID_GIFT as ID_BUY", kNew, -1, "ID_BUY +1:from shop_pnx import ID_BUY"},
        {"from shop_pnx import *\nfrom shop_pnx import ID_GIFT as ID_BUY", kNew, -1,
         "ID_BUY +2:from shop_pnx import ID_BUY"},
        {"from shop_pnx import *\ndel (ID_BUY, ID_GIFT)", kNew, -1, "shop_pnx.ID_BUY +1:import shop_pnx"},
        {"from shop_pnx import *\nif wx: del ID_BUY", kNew, -1, "shop_pnx.ID_BUY +1:import shop_pnx"},
        {"from shop_pnx import *\nglobals()['ID_BUY'] = 5", kNew, -1, "shop_pnx.ID_BUY +1:import shop_pnx"},
        {"from shop_pnx import *\nexec('ID_BUY = 5')", kNew, -1, "shop_pnx.ID_BUY +1:import shop_pnx"},
        {"from shop_pnx import *\nsetattr(sys.modules[__name__], 'ID_BUY', 5)", kNew, -1,
         "shop_pnx.ID_BUY +1:import shop_pnx"},
        {"globals().update(ID_BUY=5)\nfrom shop_pnx import *", kNew, -1, "ID_BUY"},
        {"def reset():\n    globals()['ID_BUY'] = 5\nfrom shop_pnx import *", kNew, -1,
         "shop_pnx.ID_BUY +3:import shop_pnx"},
        {"from shop_pnx import *\nclass Holder:\n    def set(self):\n        setattr(self, 'ID_BUY', 1)", kNew, -1,
         "ID_BUY"},
        {"from shop_pnx import *\ndef helper():\n    return locals()", kNew, -1, "ID_BUY"},
        {"import sys\nfrom shop_pnx import *\nif 'os' in sys.modules: pass", kNew, -1, "ID_BUY"},
        // Only an import that runs binds: type checkers alone read these.
        // Then the name goes through the module, which an import at the
        // module's level binds (beside its first import, else at its top).
        {"from typing import TYPE_CHECKING\nif TYPE_CHECKING:\n    from shop_pnx import ID_BUY, ID_OPEN", kNew, -1,
         "shop_pnx.ID_BUY +1:import shop_pnx"},
        {"import typing\nif typing.TYPE_CHECKING:\n    import shop_pnx as ui\nx = 1", kNew, -1,
         "shop_pnx.ID_BUY +1:import shop_pnx"},
        {"if False:\n    if x:\n        from shop_pnx import *\n    y = 2", kNew, -1, "shop_pnx.ID_BUY +0:import shop_pnx"},
        {"if TYPE_CHECKING: from shop_pnx import *", kNew, -1, "shop_pnx.ID_BUY +0:import shop_pnx"},
        {"if TYPE_CHECKING: from app.shop_pnx import *", kNew, -1, "shop_pnx.ID_BUY +0:from app import shop_pnx"},
        // An elif that never runs binds no more than an if does; its else
        // runs.
        {"if wx:\n    pass\nelif TYPE_CHECKING:\n    from shop_pnx import *", kNew, -1,
         "shop_pnx.ID_BUY +0:import shop_pnx"},
        {"if wx:\n    pass\nelif False:\n    import shop_pnx as ui\nx = 1", kNew, -1, "shop_pnx.ID_BUY +0:import shop_pnx"},
        {"if wx:\n    pass\nelif TYPE_CHECKING:\n    pass\nelse:\n    import shop_pnx as ui", kNew, -1, "ui.ID_BUY"},
        {"if TYPE_CHECKING:\n    pass\nelse:\n    from shop_pnx import *", kNew, -1, "ID_BUY"},
        {"if TYPE_CHECKING:\n    pass\nfrom shop_pnx import *", kNew, -1, "ID_BUY"},
        {"if TYPE_CHECKING:\n    from shop_pnx import ID_OPEN\nfrom shop_pnx import ID_GIFT", kNew, -1,
         "ID_BUY +3:from shop_pnx import ID_BUY"},
        // A method's own imports reach its own code below them.
        {"class C:\n    def f(self):\n        import shop_pnx as ui", kNew, -1, "shop_pnx.ID_BUY +0:import shop_pnx"},
        {"class C:\n    def f(self):\n        import shop_pnx as ui\n        x = 1", kIn, 3, "ui.ID_BUY"},
        {"class C:\n    def f(self):\n        x = 1\n        import shop_pnx as ui", kIn, 3,
         "shop_pnx.ID_BUY +0:import shop_pnx"},
        {"class C:\n    def f(self):\n        import shop_pnx as ui\n    def g(self):\n        x = 1", kIn, 4,
         "shop_pnx.ID_BUY +0:import shop_pnx"},
        {"class C:\n    def f(self):\n        from shop_pnx import ID_GIFT\n        x = 1", kIn, 3,
         "ID_BUY +3:        from shop_pnx import ID_BUY"},
        {"class C:\n    import shop_pnx as ui\n    def f(self):\n        x = 1", kIn, 3, "shop_pnx.ID_BUY +0:import shop_pnx"},
        // A new method sees only the module's names: an import the
        // constructor makes reaches neither a getter nor a new class.
        {"import wx\nclass C:\n    def __init__(self):\n        from shop_pnx import GiftDialogFunc, ID_GIFT\n"
         "    def g(self):\n        pass", Scope::NewMember, 6, "shop_pnx.ID_BUY +1:import shop_pnx"},
        {"import wx\nclass C:\n    def __init__(self):\n        from app.shop_pnx import ID_GIFT\n", Scope::NewMember, 4,
         "shop_pnx.ID_GIFT +1:from app import shop_pnx", NameEntity::GeneratedId, "ID_GIFT"},
        // A module bound by importlib's call with a literal name is imported
        // by that name; by any other argument, it can't be read.
        {"import importlib\nui = importlib.import_module('shop_pnx')", kNew, -1, "ui.ID_BUY"},
        {"import importlib\nui = importlib.import_module(\"shop_pnx\")", kNew, -1, "ui.GiftDialogFunc",
         NameEntity::GeneratedFunction, "GiftDialogFunc"},
        {"import wx, importlib\nui = importlib.import_module('shop_pnx')\nclass C:\n    def f(self):\n        x = 1",
         kIn, 4, "ui.ID_BUY"},
        {"import importlib\nshop_pnx = importlib.import_module('shop_pnx')", kNew, -1, "shop_pnx.ID_BUY"},
        {"import importlib\nui = importlib.import_module('.shop_pnx', __package__)", kNew, -1, "ui.ID_BUY"},
        {"import importlib\nname = 'shop_pnx'\nui = importlib.import_module(name)", kNew, -1,
         "shop_pnx.ID_BUY +1:import shop_pnx"},
        {"import importlib\nui = importlib.import_module('shop_' + 'pnx')", kNew, -1,
         "shop_pnx.ID_BUY +1:import shop_pnx"},
        {"import importlib\nui = importlib.import_module('.shop_pnx')", kNew, -1, "shop_pnx.ID_BUY +1:import shop_pnx"},
        {"import importlib\nui = importlib.import_module('other_pnx')", kNew, -1, "shop_pnx.ID_BUY +1:import shop_pnx"},
        {"import importlib\nui = importlib.import_module(f'shop_pnx')", kNew, -1,
         "shop_pnx.ID_BUY +1:import shop_pnx"},
        {"import importlib\nshop_pnx = importlib.import_module('other')", kNew, -1,
         "refused: shop.py, line 2: the module binds shop_pnx, the name through which"},
        // A def that holds the class binds names the method reads before
        // the module's.
        {"from shop_pnx import *\ndef make():\n    ID_BUY = 3\n    class C:\n        def f(self):\n            x = 1",
         kIn, 5, "shop_pnx.ID_BUY +1:import shop_pnx"},
        {"import shop_pnx\ndef make():\n    ID_BUY = 3\n    class C:\n        def f(self):\n            x = 1",
         kIn, 5, "shop_pnx.ID_BUY"},
        // A def's parameters are its own names, the method's and those of
        // a def that holds the class alike; so is any other binding beside
        // the scope's own import.
        {"from shop_pnx import *\nclass C:\n    def f(self, ID_BUY=None):\n        x = 1", kIn, 3,
         "shop_pnx.ID_BUY +1:import shop_pnx"},
        {"from shop_pnx import *\ndef make(*ID_BUY):\n    class C:\n        def f(self):\n            x = 1", kIn, 4,
         "shop_pnx.ID_BUY +1:import shop_pnx"},
        {"import shop_pnx\ndef make(shop_pnx):\n    class C:\n        def f(self):\n            x = 1", kIn, 4,
         "refused: shop.py, line 2: the function that holds the class binds shop_pnx itself"},
        {"class C:\n    def f(self):\n        import shop_pnx as ui\n        ui = None\n        x = 1", kIn, 4,
         "shop_pnx.ID_BUY +3:        import shop_pnx"},
        {"def make():\n    import shop_pnx as ui\n    class C:\n        def f(self):\n            x = 1\n    ui = 2",
         kIn, 4, "shop_pnx.ID_BUY +2:    import shop_pnx"},
        // The method's own "ui", bound below, hides the module's.
        {"import shop_pnx as ui\nclass C:\n    def f(self):\n        x = 1\n        import other as ui", kIn, 3,
         "shop_pnx.ID_BUY +1:import shop_pnx"},
        {"import shop_pnx as ui\nclass C:\n    def f(self):\n        x = 1\n        import other as ui\n"
         "        shop_pnx = 1", kIn, 3, "refused: shop.py, line 5: the method where the new code goes binds ui itself"},
        // The method's own binding of the name hides the module's: the name
        // goes through the module.
        {"from shop_pnx import *\nclass C:\n    def f(self):\n        for ID_BUY in range(3): pass\n        x = 1", kIn, 4,
         "shop_pnx.ID_BUY +1:import shop_pnx"},
        {"import shop_pnx as ui\nclass C:\n    def f(self):\n        ui = self.ui\n        x = 1", kIn, 4,
         "shop_pnx.ID_BUY +1:import shop_pnx"},
        {"import wx\nclass C:\n    def f(self):\n        wx = None\n        x = 1", kIn, 4,
         "refused: shop.py, line 4: the method where the new code goes binds wx itself", NameEntity::Toolkit,
         "wxPanel"},
        // A del unbinds the name for the code that runs after it.
        {"import shop_pnx as _pnx\ndel _pnx", kNew, -1, "shop_pnx.ID_BUY +1:import shop_pnx"},
        {"import shop_pnx\ndel shop_pnx", kNew, -1, "refused: shop.py, line 2: \"del shop_pnx\" unbinds"},
        {"import shop_pnx as _pnx\ndel _pnx\nimport shop_pnx as _pnx", kNew, -1, "_pnx.ID_BUY"},
        {"class C:\n    def f(self):\n        import shop_pnx as ui\n        del ui\n        x = 1", kIn, 4,
         "shop_pnx.ID_BUY +0:import shop_pnx"},
        // A block that runs only as the program binds nothing for the
        // window another file imports.
        {"\"\"\"The shop.\"\"\"\nfrom __future__ import annotations\nif __name__ == '__main__':\n"
         "    from shop_pnx import *", kNew, -1, "shop_pnx.ID_BUY +2:import shop_pnx"},
        {"import shop_pnx as ui\nif __name__ == '__main__':\n    from shop_pnx import *", kNew, -1, "ui.ID_BUY"},
        // A binding below a star import hides the module's name: the name
        // goes through the module.
        {"from shop_pnx import *\nID_HELP, ID_BUY, ID_CLEAR = range(100, 103)", kNew, -1,
         "shop_pnx.ID_BUY +1:import shop_pnx"},
        {"from shop_pnx import *\nID_BUY = 100", kNew, -1, "shop_pnx.ID_BUY +1:import shop_pnx"},
        {"from shop_pnx import *\nfrom legacy_ids import ID_BUY", kNew, -1, "shop_pnx.ID_BUY +1:import shop_pnx"},
        {"from shop_pnx import ID_BUY\nID_BUY = 100", kNew, -1, "shop_pnx.ID_BUY +1:import shop_pnx"},
        {"from shop_pnx import (ID_GIFT,\n    ID_OPEN)\nID_BUY = 1", kNew, -1, "shop_pnx.ID_BUY +2:import shop_pnx"},
        {"from app.shop_pnx import *\nID_BUY = 1", kNew, -1, "shop_pnx.ID_BUY +1:from app import shop_pnx"},
        {"from .shop_pnx import *\nID_BUY = 1", kNew, -1, "shop_pnx.ID_BUY +1:from . import shop_pnx"},
        {"from shop_pnx import *\nimport shop_pnx as ui\nID_BUY = 1", kNew, -1, "ui.ID_BUY"},
        {"from shop_pnx import *\ndef reset():\n    global ID_BUY\n    ID_BUY = 0", kNew, -1,
         "shop_pnx.ID_BUY +1:import shop_pnx"},
        {"import shop_pnx as ui\nui = None", kNew, -1, "shop_pnx.ID_BUY +1:import shop_pnx"},
        {"from shop_pnx import *\nID_BUY = 1\nshop_pnx = None", kNew, -1,
         "refused: shop.py, line 2: this line binds ID_BUY again after line 1 imports it"},
        // A function that makes the name global binds it whenever it is
        // called, above the import too.
        {"def reset():\n    global ID_BUY\n    ID_BUY = 0\nfrom shop_pnx import *", kNew, -1,
         "shop_pnx.ID_BUY +4:import shop_pnx"},
        // An annotation without a value binds nothing at the module's
        // level; with one, or in a method, it binds.
        {"from shop_pnx import *\nID_BUY: int", kNew, -1, "ID_BUY"},
        {"from shop_pnx import *\nID_BUY: Dict[str, int]", kNew, -1, "ID_BUY"},
        {"from shop_pnx import *\nID_BUY: int = 5", kNew, -1, "shop_pnx.ID_BUY +1:import shop_pnx"},
        {"from shop_pnx import *\nID_BUY: int; ID_BUY = 5", kNew, -1, "shop_pnx.ID_BUY +1:import shop_pnx"},
        {"from shop_pnx import *\nclass C:\n    def f(self):\n        ID_BUY: int\n        x = 1", kIn, 4,
         "shop_pnx.ID_BUY +1:import shop_pnx"},
        // Another module's star import below may bind any name; the
        // toolkit's doesn't bind the generated module's.
        {"from shop_pnx import *\nfrom shop_widgets import *", kNew, -1, "shop_pnx.ID_BUY +1:import shop_pnx"},
        {"from shop_widgets import *\nfrom shop_pnx import *", kNew, -1, "ID_BUY"},
        {"from shop_pnx import *\nfrom wx import *", kNew, -1, "ID_BUY"},
        // The import it would add beside the one hidden is the same
        // statement again, no nearer to the code: nothing is added.
        {"import wx\nfrom shop_widgets import *", kNew, -1, "wx.Panel", NameEntity::Toolkit, "wxPanel"},
        {"import shop_pnx\nfrom shop_widgets import *", kNew, -1, "shop_pnx.ID_BUY"},
        {"from app import shop_pnx\nfrom shop_widgets import *", kNew, -1, "shop_pnx.ID_BUY"},
        {"import shop_pnx as ui\nfrom shop_widgets import *", kNew, -1, "shop_pnx.ID_BUY +1:import shop_pnx"},
        {"from wx import *\nfrom shop_widgets import *", kNew, -1, "wx.Panel +1:import wx", NameEntity::Toolkit,
         "wxPanel"},
        {"from wx import *\nfrom shop_pnx import *", kNew, -1, "Panel", NameEntity::Toolkit, "wxPanel"},
        // The new class's head reads the toolkit's names where it stands: an
        // import the file lacks goes above it, though the file's first
        // import stands below.
        {"# PNX: classes\n\nimport os", kNew, 1, "wx.Panel +1:import wx", NameEntity::Toolkit, "wxPanel"},
        // One above the import is the one the import replaces; so is one
        // the module's own star import binds again below it.
        {"ID_BUY = 5\nfrom shop_pnx import *", kNew, -1, "ID_BUY"},
        {"from shop_pnx import *\nID_BUY = 5\nfrom shop_pnx import *", kNew, -1, "ID_BUY"},
        {"from wx import *\nPanel = None", kNew, -1, "wx.Panel +1:import wx", NameEntity::Toolkit, "wxPanel"},
        // A block that runs only as the program binds nothing for the window.
        {"from shop_pnx import *\nif __name__ == '__main__':\n    ID_BUY = 1", kNew, -1, "ID_BUY"},
        {"from shop_pnx import *\nID_BUY = 1\nif __name__ == '__main__':\n    from shop_pnx import *", kNew, -1,
         "shop_pnx.ID_BUY +1:import shop_pnx"},
        // A fallback binds instead of the import, never after it.
        {"try:\n    import wx\nexcept ImportError:\n    wx = None", kNew, -1, "wx.Panel", NameEntity::Toolkit, "wxPanel"},
        {"try:\n    from shop_pnx import *\nexcept ImportError:\n    ID_BUY = 0", kNew, -1, "ID_BUY"},
        // A try whose branches import the module: each binds the name.
        {"try:\n    from app.shop_pnx import ID_GIFT\nexcept ImportError:\n    from shop_pnx import ID_GIFT", kNew, -1,
         "ID_BUY +2:    from app.shop_pnx import ID_BUY +4:    from shop_pnx import ID_BUY"},
        {"try:\n    from app.shop_pnx import *\nexcept ImportError:\n    from shop_pnx import ID_GIFT", kNew, -1,
         "ID_BUY +4:    from shop_pnx import ID_BUY"},
        {"try:\n    import app.shop_pnx as ui\nexcept ImportError:\n    import shop_pnx as ui", kNew, -1, "ui.ID_BUY"},
        {"try:\n    from app.shop_pnx import ID_GIFT\nexcept ImportError:\n    from app import shop_pnx", kNew, -1,
         "refused: shop.py, line 2: this branch of the try that line 4 stands in imports app.shop_pnx too"},
        {"try:\n    from app.shop_pnx import *\nexcept ImportError:\n    import shop_pnx as ui", kNew, -1,
         "refused: shop.py, line 4: this branch of the try that line 2 stands in imports shop_pnx too"},
        {"try:\n    from app.shop_pnx import *\nexcept ImportError:\n    from shop_pnx import *\nID_BUY = 1", kNew,
         -1, "shop_pnx.ID_BUY +2:    from app import shop_pnx +4:    import shop_pnx"},
        {"try:\n    import wx\nexcept ImportError:\n    wx = None\nfrom shop_pnx import *", kNew, -1, "ID_BUY"},
        // A class in a function reaches the function's imports above it.
        {"def make():\n    import wx\n    class C(wx.Dialog):\n        def __init__(self):\n            x = 1", kIn, 4,
         "wx.Panel", NameEntity::Toolkit, "wxPanel"},
        {"def make():\n    import shop_pnx as ui\n    class C:\n        def f(self):\n            x = 1", kIn, 4,
         "ui.ID_BUY"},
        {"def make():\n    class C:\n        def f(self):\n            x = 1\n    import wx", kIn, 3,
         "refused: shop.py, line 5: the function that holds the class imports wx only below", NameEntity::Toolkit,
         "wxPanel"},
        // The object the statements run on: the method's first parameter.
        {"class C:\n    def __init__(dlg, parent):\n        x = 1", kIn, 2, "dlg", NameEntity::Object, ""},
        {"class C:\n    @staticmethod\n    def make(parent):\n        x = 1", kIn, 3,
         "refused: shop.py, line 3: the method that holds the text mark runs on no window", NameEntity::Object, ""},
        {"class C:\n    @classmethod\n    def make(cls, parent):\n        x = 1", kIn, 3,
         "refused: shop.py, line 3: the method that holds the text mark runs on no window", NameEntity::Object, ""},
        {"class C:\n    def __init__(*args):\n        x = 1", kIn, 2,
         "refused: shop.py, line 2: the method that holds the text mark runs on no window", NameEntity::Object, ""},
    };
    for (const Case& c : cases) {
        const std::string spelt = SpeltAt(c.source, c.scope, c.line, c.entity, c.name,
                                          c.scope == kNew ? "GiftDialog" : "C", c.module);
        const std::string expected = c.spelt;
        const size_t compared = expected.rfind("refused: ", 0) == 0 ? expected.size() : std::string::npos;
        EXPECT_EQ(spelt.substr(0, compared), expected) << c.source;
        ExpectRefusalHelps(spelt, c.source);
    }
}

// A file in a package (its folder holds __init__.py) runs with the package:
// an import it lacks finds the generated module beside it as the file's
// own imports of its neighbours show, and a name the package binds (its
// __init__.py, read, imports all the generated module's names) goes
// through the package as the file imports it. A script's folder is on
// sys.path when it runs.
TEST(PythonNameSpelling, WhereTheFileRuns)
{
    struct Case
    {
        const char* source;
        const char* package;  // the file's; "" a script's folder
        const char* init;     // shop/__init__.py (shop/gui/__init__.py binds nothing)
        const char* spelt;    // as in NamesOfEachKind
        NameEntity entity = NameEntity::GeneratedId;
        const char* name = "ID_BUY";
    };
    const char* const kExports = "\"\"\"The shop.\"\"\"\nfrom .shop_pnx import *\n";
    // The package shop.screens binds the module's names; shop binds none.
    const char* const kScreens = "# screens\nfrom .shop_pnx import *\n";
    const char* const kListed = "__all__ = ['BuyDialogFunc', 'ID_GIFT']\ntry:\n    from .shop_pnx import *\n"
                                "except ImportError:\n    pass\n";
    // Listed imports of the module, one under a name of the package's own.
    const char* const kReexports = "from .shop_pnx import BuyDialogFunc as build_buy\n"
                                   "from .shop_pnx import ID_BUY, ID_GIFT, ID_NAME\n"
                                   "__all__ = ['build_buy', 'ID_BUY', 'ID_GIFT', 'ID_NAME']\n";
    const Case cases[] = {
        {"import wx\nimport helpers", "", "", "shop_pnx.ID_BUY +1:import shop_pnx"},
        {"import wx", "", "", "shop_pnx.ID_BUY +1:import shop_pnx"},
        // As the file imports its neighbours.
        {"import wx\nfrom . import helpers", "shop", "", "shop_pnx.ID_BUY +1:from . import shop_pnx"},
        {"import wx\nfrom .helpers import BuyDialogFunc", "shop", "", "shop_pnx.ID_BUY +1:from . import shop_pnx"},
        {"import wx\nfrom ..shop import helpers", "shop.gui", "", "shop_pnx.ID_BUY +1:from . import shop_pnx"},
        {"import wx\nimport importlib\nh = importlib.import_module('.helpers', __package__)", "shop", "",
         "shop_pnx.ID_BUY +1:from . import shop_pnx"},
        {"import wx\nimport helpers", "shop", "", "shop_pnx.ID_BUY +1:import shop_pnx"},
        // A relative import runs only in a package: a folder without
        // __init__.py is a namespace package then.
        {"import wx\nfrom . import helpers", "", "", "shop_pnx.ID_BUY +1:from . import shop_pnx"},
        {"import wx\nfrom helpers import BuyDialogFunc\nimport gui.extra", "shop", "",
         "shop_pnx.ID_BUY +1:import shop_pnx"},
        {"import wx\nimport helpers\nfrom . import gui", "shop", "", "shop_pnx.ID_BUY +1:from . import shop_pnx"},
        {"import wx\nfrom . import helpers", "shop", "", "shop_pnx.BuyDialogFunc +1:from . import shop_pnx",
         NameEntity::GeneratedFunction, "BuyDialogFunc"},
        // An absolute import of the project's package shows the folder above
        // it on sys.path: the generated module by its package's name.
        {"import wx\nimport os\nfrom shop.dialogs import BuyDialogFunc", "shop", "",
         "shop_pnx.ID_BUY +1:from shop import shop_pnx"},
        {"import wx\nfrom shop.gui import helpers", "shop.gui", "", "shop_pnx.ID_BUY +1:from shop.gui import shop_pnx"},
        // Neither: the line where the file gets its generated names decides.
        {"import wx\nimport os", "shop", "", "refused: shop.py, line 2: the file stands in the package shop"},
        {"import wx", "shop", "", "refused: shop.py, line 1: the file stands in the package shop"},
        {"import wx\nif TYPE_CHECKING:\n    from . import helpers", "shop", "",
         "refused: shop.py, line 1: the file stands in the package shop"},
        // Through the package whose __init__.py binds the module's names.
        {"import wx\nfrom shop import BuyDialogFunc, ID_GIFT", "shop", kExports, "ID_BUY +2:from shop import ID_BUY"},
        {"import wx\nfrom shop import (BuyDialogFunc,\n    ID_GIFT)", "shop", kExports, "ID_BUY +2:    ID_BUY,"},
        {"import wx\nimport shop\nx = shop.BuyDialogFunc", "shop", kExports, "shop.ID_BUY"},
        {"import wx\nimport shop as s", "shop", kExports, "s.BuyDialogFunc", NameEntity::GeneratedFunction,
         "BuyDialogFunc"},
        // The file's own line of its package's names lists one more ("=":
        // the line replaced).
        {"import wx\nfrom . import BuyDialogFunc", "shop", kExports, "ID_BUY =1:from . import BuyDialogFunc, ID_BUY"},
        {"import wx\nfrom .. import BuyDialogFunc", "shop.gui", "from .gui.shop_pnx import *\n",
         "ID_BUY =1:from .. import BuyDialogFunc, ID_BUY"},
        // The module of that name beside the file is the generated one: the
        // package's own is another.
        {"import wx\nfrom .. import BuyDialogFunc", "shop.gui", kExports,
         "shop_pnx.ID_BUY +1:from . import shop_pnx"},
        {"import wx\nfrom shop import BuyDialogFunc, ID_GIFT", "shop", "from .gen.shop_pnx import *\n",
         "shop_pnx.ID_BUY +1:from shop import shop_pnx"},
        {"import wx\nfrom shop import BuyDialogFunc, ID_GIFT", "shop", "from .other.shop_pnx import *\n",
         "shop_pnx.ID_BUY +1:from shop import shop_pnx"},
        {"import wx\nfrom shop import BuyDialogFunc, ID_GIFT", "shop", "from shop.shop_pnx import *\n",
         "ID_BUY +2:from shop import ID_BUY"},
        // What Python binds after the import: a line's statements in order,
        // an import's items in theirs, a tuple deleted, code.
        {"import wx\nimport shop", "shop", "from .shop_pnx import ID_BUY, ID_GIFT; ID_BUY = 5\n",
         "shop_pnx.ID_BUY +1:from shop import shop_pnx"},
        {"import wx\nimport shop", "shop", "from .shop_pnx import ID_BUY, ID_GIFT; ID_BUY = 5\n", "shop.ID_GIFT",
         NameEntity::GeneratedId, "ID_GIFT"},
        {"import wx\nimport shop", "shop", "from .shop_pnx import *\nfrom .shop_pnx import ID_GIFT as ID_BUY\n",
         "shop_pnx.ID_BUY +1:from shop import shop_pnx"},
        {"import wx\nimport shop", "shop", "from .shop_pnx import ID_BUY, ID_GIFT as ID_BUY\n",
         "shop_pnx.ID_BUY +1:from shop import shop_pnx"},
        {"import wx\nimport shop", "shop", "from .shop_pnx import *\ndel (ID_BUY, ID_GIFT)\n",
         "shop_pnx.ID_BUY +1:from shop import shop_pnx"},
        {"import wx\nimport shop", "shop", "from .shop_pnx import *\nglobals().update(ID_BUY=5)\n",
         "shop_pnx.ID_BUY +1:from shop import shop_pnx"},
        {"import wx\nimport shop", "shop", "from .shop_pnx import *\nID_BUY: int\n", "shop.ID_BUY"},
        {"import wx\nfrom shop import *", "shop", kExports, "ID_BUY"},
        {"import wx\nfrom shop import BuyDialogFunc\nID_BUY = 3", "shop", kExports,
         "shop.ID_BUY +2:import shop"},
        // Through the package whose __init__.py imports the names by name:
        // each under the name the package gives it; a name it doesn't
        // import goes through the module.
        {"import wx\nfrom . import build_buy, ID_NAME", "shop", kReexports,
         "ID_BUY =1:from . import build_buy, ID_NAME, ID_BUY"},
        // Before the line's comment; a line the statement shares (";"),
        // goes on from (a backslash) or holds in brackets gets a line of
        // its own below the statement.
        {"import wx\nfrom . import build_buy, ID_NAME as N  # names\t", "shop", kReexports,
         "ID_BUY =1:from . import build_buy, ID_NAME as N, ID_BUY  # names\t"},
        {"import wx\nfrom . import build_buy, ID_NAME; import os", "shop", kReexports,
         "ID_BUY +2:from . import ID_BUY"},
        {"import wx\nfrom . import build_buy, \\\n    ID_NAME", "shop", kReexports,
         "ID_BUY +3:from . import ID_BUY"},
        {"import wx\nfrom . import (build_buy, ID_NAME)", "shop", kReexports, "ID_BUY +2:from . import ID_BUY"},
        {"import wx\nfrom . import build_buy, ID_NAME", "shop", kReexports, "build_buy",
         NameEntity::GeneratedFunction, "BuyDialogFunc"},
        {"import wx\nfrom . import build_buy as buy", "shop", kReexports, "buy", NameEntity::GeneratedFunction,
         "BuyDialogFunc"},
        {"import wx\nfrom . import build_buy, ID_NAME", "shop", kReexports, "ID_NAME", NameEntity::GeneratedId,
         "ID_NAME"},
        {"import wx\nfrom . import (build_buy,\n    ID_NAME)", "shop", kReexports, "ID_GIFT +2:    ID_GIFT,",
         NameEntity::GeneratedId, "ID_GIFT"},
        {"import wx\nimport shop", "shop", kReexports, "shop.ID_GIFT", NameEntity::GeneratedId, "ID_GIFT"},
        {"import wx\nfrom . import build_buy, ID_NAME", "shop", kReexports,
         "shop_pnx.ID_OPEN +1:from . import shop_pnx", NameEntity::GeneratedId, "ID_OPEN"},
        // A name the file binds again below goes through the module beside
        // the file, which the package's relative path doesn't name.
        {"import wx\nfrom . import build_buy, ID_NAME\nID_BUY = 3", "shop", kReexports,
         "shop_pnx.ID_BUY +1:from . import shop_pnx"},
        {"import wx\nfrom . import BuyDialogFunc\nID_BUY = 3", "shop", kExports,
         "shop_pnx.ID_BUY +1:from . import shop_pnx"},
        {"import wx\nfrom . import helpers\nID_BUY = 3", "shop", kExports,
         "shop_pnx.ID_BUY +1:from . import shop_pnx"},
        {"import wx\nfrom . import helpers\nfrom .widgets import *", "shop", kReexports,
         "shop_pnx.ID_BUY +1:from . import shop_pnx"},
        {"import wx\nfrom . import build_buy, ID_NAME", "shop", "from .shop_pnx import BuyDialogFunc as build_buy\n"
         "build_buy = None\n", "shop_pnx.BuyDialogFunc +1:from . import shop_pnx", NameEntity::GeneratedFunction,
         "BuyDialogFunc"},
        // What isn't proven, isn't taken: an __init__.py that binds other
        // names, binds them only for type checkers, can't be read, or a
        // package of another project.
        {"import wx\nfrom shop import BuyDialogFunc", "shop", "from .gen import shop_pnx\n",
         "shop_pnx.ID_BUY +1:from shop import shop_pnx"},
        {"import wx\nfrom shop import BuyDialogFunc", "shop", "if TYPE_CHECKING:\n    from .shop_pnx import *\n",
         "shop_pnx.ID_BUY +1:from shop import shop_pnx"},
        {"import wx\nfrom shop import BuyDialogFunc\nfrom . import helpers", "shop", nullptr,
         "shop_pnx.ID_BUY +1:from . import shop_pnx"},
        {"import wx\nfrom shop.gui import BuyDialogFunc\nfrom .helpers import x", "shop", kExports,
         "shop_pnx.ID_BUY +1:from . import shop_pnx"},
        {"import wx\nfrom store import BuyDialogFunc\nfrom .helpers import x", "shop", kExports,
         "shop_pnx.ID_BUY +1:from . import shop_pnx"},
        // A star import of the package binds what its __all__ lists: a name
        // it leaves out goes through the package, which binds it all the
        // same; the star import binds no other name (wx stays the toolkit's).
        {"import wx\nfrom shop import *", "shop", kListed, "shop.ID_BUY +1:import shop"},
        {"import wx\nfrom shop import *", "shop", kListed, "ID_GIFT", NameEntity::GeneratedId, "ID_GIFT"},
        {"import wx\nfrom shop import *", "shop", kListed, "wx.Panel", NameEntity::Toolkit, "wxPanel"},
        {"import wx\nfrom shop import *", "shop", "from .shop_pnx import *\n__all__ = [n for n in dir()]\n",
         "shop.ID_BUY +1:import shop"},
        // A re-export that doesn't run each time, or that a line below takes
        // away, proves nothing of the name.
        {"import wx\nfrom shop import BuyDialogFunc, ID_GIFT", "shop", "from .shop_pnx import *\ndel ID_BUY\n",
         "shop_pnx.ID_BUY +1:from shop import shop_pnx"},
        {"import wx\nfrom shop import BuyDialogFunc, ID_GIFT", "shop", "from .shop_pnx import *\nID_BUY = None\n",
         "shop_pnx.ID_BUY +1:from shop import shop_pnx"},
        {"import wx\nfrom shop import BuyDialogFunc, ID_GIFT", "shop",
         "if __name__ == '__main__':\n    from .shop_pnx import *\n", "shop_pnx.ID_BUY +1:from shop import shop_pnx"},
        {"import wx\nfrom shop import BuyDialogFunc, ID_GIFT", "shop",
         "import sys\nif sys.platform == 'win32':\n    from .shop_pnx import *\n",
         "shop_pnx.ID_BUY +1:from shop import shop_pnx"},
        {"import wx\nfrom shop import BuyDialogFunc, ID_GIFT", "shop", "while False:\n    from .shop_pnx import *\n",
         "shop_pnx.ID_BUY +1:from shop import shop_pnx"},
        {"import wx\nfrom shop import BuyDialogFunc, ID_GIFT", "shop", "from .shop_pnx import *\ndel ID_OPEN\n",
         "ID_BUY +2:from shop import ID_BUY"},
        // A package's module by a from-import of it, as "import shop.screens
        // as screens" binds it.
        {"import wx\nfrom shop import screens", "shop", kScreens, "screens.ID_BUY"},
        {"import wx\nfrom shop import screens as ui", "shop", kScreens, "ui.BuyDialogFunc",
         NameEntity::GeneratedFunction, "BuyDialogFunc"},
        {"import wx\nfrom . import screens", "shop", kScreens, "screens.ID_BUY"},
        {"import wx\nimport shop.screens as screens", "shop", kScreens, "screens.ID_BUY"},
        {"import wx\nfrom shop import screens\nfrom shop_widgets import *", "shop", kScreens,
         "screens.ID_BUY"},
        {"import wx\nfrom shop import screens", "shop", "from .shop_pnx import *\ndel ID_BUY\n",
         "shop_pnx.ID_BUY +1:from shop import shop_pnx"},
        // The generated module imported by the file itself decides as today.
        {"import wx\nfrom shop_pnx import BuyDialogFunc", "shop", "", "ID_BUY +2:from shop_pnx import ID_BUY"},
        {"import wx\nfrom . import shop_pnx", "shop", "", "shop_pnx.ID_BUY"},
        {"import wx\nimport importlib\nui = importlib.import_module('.shop_pnx', __package__)", "shop", "",
         "ui.ID_BUY"},
    };
    for (const Case& c : cases) {
        PythonFolder folder;
        folder.package = c.package;
        folder.neighbours = {"helpers", "gui", "shop_pnx", "dialogs"};
        const char* init = c.init;
        folder.readInit = [init, kScreens](const wxString& package, SourceLines* lines) {
            // shop.screens: a package of the package that binds as it does,
            // its relative imports one level further up.
            if (package == "shop" && init && std::string(init) != kScreens) {
                *lines = TextLines(init);
            } else if (package == "shop.screens" && init) {
                wxString text = init;
                text.Replace("from .", "from ..");
                *lines = TextLines(text.utf8_string());
            } else if (package == "shop.gui") {
                *lines = TextLines("import wx\n");
            } else {
                return false;
            }
            return true;
        };
        const std::string spelt =
            SpeltAt(c.source, NamePlace::Scope::NewClass, -1, c.entity, c.name, "GiftDialog", "shop_pnx", folder);
        const std::string expected = c.spelt;
        const size_t compared = expected.rfind("refused: ", 0) == 0 ? expected.size() : std::string::npos;
        EXPECT_EQ(spelt.substr(0, compared), expected) << c.package << ": " << c.source;
        ExpectRefusalHelps(spelt, c.source);
    }
}

// Names one speller adds to the file's own line of its package's names go
// into that line together: one block that replaces it, whichever name
// comes first; where the class wizard's plan only inserts, below it.
TEST(PythonNameSpelling, NamesJoinTheFilesOwnPackageLineOnce)
{
    struct Row
    {
        bool extendImports;
        std::vector<const char*> names;
        int at;
        int replaced;
        const char* line;
    };
    const Row rows[] = {
        {true, {"ID_BUY", "ID_GIFT", "ID_BUY"}, 1, 1, "from . import build_buy, ID_NAME, ID_BUY, ID_GIFT"},
        {true, {"ID_GIFT", "ID_NAME", "ID_BUY"}, 1, 1, "from . import build_buy, ID_NAME, ID_GIFT, ID_BUY"},
        {false, {"ID_BUY", "ID_GIFT"}, 2, 0, "from . import ID_BUY, ID_GIFT"},
    };
    for (const Row& row : rows) {
        MergeTexts texts;
        texts.language = CodeLanguage::Python;
        texts.pythonFolder.package = "shop";
        texts.pythonFolder.neighbours = {"shop_pnx"};
        texts.pythonFolder.readInit = [](const wxString& package, SourceLines* lines) {
            *lines = TextLines("from .shop_pnx import BuyDialogFunc as build_buy\n"
                               "from .shop_pnx import ID_BUY, ID_GIFT, ID_NAME\n");
            return package == "shop";
        };
        texts.SetLines(MarkerFile::Python, TextLines("import wx\nfrom . import build_buy, ID_NAME\n"));
        texts.sourceName = "shop.py";
        texts.pythonModule = "shop_pnx";
        NamePlace place;
        place.file = MarkerFile::Python;
        place.line = 2;
        place.className = "GiftDialog";
        place.scope = NamePlace::Scope::NewClass;
        place.extendImports = row.extendImports;
        const std::unique_ptr<NameSpeller> speller = MakeNameSpeller(texts, place);
        for (const char* name : row.names)
            EXPECT_EQ(speller->Spell(NameEntity::GeneratedId, name), name);
        ASSERT_FALSE(speller->Refused()) << speller->Refusal();
        ASSERT_EQ(speller->Additions().size(), 1u) << row.line;
        const MergeBlock& block = speller->Additions()[0];
        EXPECT_EQ(block.at, row.at) << row.line;
        EXPECT_EQ(block.replaced, row.replaced) << row.line;
        EXPECT_EQ(block.lines, SourceLines({row.line}));
    }
}

// A file that gets the generated module another way than by an import (a
// plugin loaded by path loads it beside itself by a call) gets no import
// added: its names go through the name the file reads them through, where
// one statement binds it at the module's level each time the module is
// imported; otherwise the wizard refuses, naming the line that binds it.
TEST(PythonNameSpelling, AModuleTheFileGetsThroughACall)
{
    struct Case
    {
        const char* top;          // the module's lines above the class
        const char* constructor;  // the constructor's line that fills the window
        const char* spelt;        // as in NamesOfEachKind
    };
    const Case cases[] = {
        {"ui = _load_beside('shop_pnx')", "ui.GiftDialogFunc(self, True)", "ui.ID_BUY"},
        {"ui = load(os.path.join(HERE, 'plugins/shop_pnx.py'))", "ui.GiftDialogFunc(self, True)", "ui.ID_BUY"},
        {"ui = plugins.generated", "ui.GiftDialogFunc(self, True)", "ui.ID_BUY"},
        {"try:\n    ui = _load_beside('shop_pnx')\nexcept OSError:\n    raise", "ui.GiftDialogFunc(self, True)",
         "ui.ID_BUY"},
        // Not proven: an object's attribute, a call's result, a name the
        // constructor binds, one bound twice or under an if.
        {"", "self.ui = _load_beside('shop_pnx')\n        self.ui.GiftDialogFunc(self, True)",
         "refused: shop.py, line 6: the file gets the generated module shop_pnx through the call on this line"},
        {"", "_load_beside('shop_pnx').GiftDialogFunc(self, True)",
         "refused: shop.py, line 6: the file gets the generated module shop_pnx through a call's result"},
        {"", "self.ui.GiftDialogFunc(self, True)",
         "refused: shop.py, line 6: the file gets the generated module shop_pnx through \"self.ui\""},
        {"", "ui = _load_beside('shop_pnx')\n        ui.GiftDialogFunc(self, True)",
         "refused: shop.py, line 6: the file gets the generated module shop_pnx through the call on this line"},
        {"", "ui = self.loader.generated\n        ui.GiftDialogFunc(self, True)",
         "refused: shop.py, line 6: the file gets the generated module shop_pnx through \"ui\""},
        {"ui = _load_beside('shop_pnx')\nui = None", "ui.GiftDialogFunc(self, True)",
         "refused: shop.py, line 2: the file gets the generated module shop_pnx through the call on this line"},
        {"if sys.platform == 'win32':\n    ui = _load_beside('shop_pnx')", "ui.GiftDialogFunc(self, True)",
         "refused: shop.py, line 3: the file gets the generated module shop_pnx through the call on this line"},
        {"spec = importlib.util.spec_from_file_location('shop_pnx', PATH)", "GiftDialogFunc(self, True)",
         "refused: shop.py, line 2: the file gets the generated module shop_pnx through the call on this line"},
        // A module the file imports is no such way.
        {"import shop_pnx as ui", "ui.GiftDialogFunc(self, True)", "ui.ID_BUY"},
        // importlib's call by a name that can't be read: the file reads the
        // names through what it binds.
        {"import importlib\nui = importlib.import_module(f'shop_pnx')", "ui.GiftDialogFunc(self, True)",
         "ui.ID_BUY"},
    };
    for (const Case& c : cases) {
        const std::string source = std::string("import wx\n") + c.top +
                                   "\nclass C(wx.Dialog):\n    def __init__(self):\n"
                                   "        # PNX: dialog function GiftDialogFunc for C\n        " +
                                   c.constructor + "\n\n# PNX: classes\n";
        const std::string spelt = Spelt(source.c_str(), NameEntity::GeneratedId, "ID_BUY");
        const std::string expected = c.spelt;
        const size_t compared = expected.rfind("refused: ", 0) == 0 ? expected.size() : std::string::npos;
        EXPECT_EQ(spelt.substr(0, compared), expected) << source;
        ExpectRefusalHelps(spelt, source.c_str());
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

// Where the file gets the generated module's names through its package
// and a line of the package's __init__.py keeps a name from it, the name
// is written through the module and a note names that line; where nothing
// keeps it, the name goes through the package and no note is said. Each
// row: the package's __init__.py, the file's import of its names, how
// ID_BUY is written in a new method of the file's class, and the notes.
TEST(PythonNameSpelling, TheNotesNameTheLineThatKeepsANameLong)
{
    struct Case
    {
        const char* init;
        const char* imports;
        const char* written;
        std::vector<std::string> notes;
        // The generated names the wizard writes, which the notes may name.
        std::vector<wxString> names = {"BuyDialogFunc", "ID_BUY", "ID_OPEN"};
    };
    const Case cases[] = {
        // The module is there: the import in the try doesn't fail, so the
        // except clause never binds the names instead.
        {"try:\n    from .shop_pnx import BuyDialogFunc, ID_BUY\nexcept ImportError:\n    BuyDialogFunc = None\n"
         "    ID_BUY = None\n",
         "from . import BuyDialogFunc", "ID_BUY =1:from . import BuyDialogFunc, ID_BUY", {}},
        // A try that holds more may fail after the import: the clause may
        // bind the names again.
        {"try:\n    from .shop_pnx import BuyDialogFunc, ID_BUY\n    from json import loads\n"
         "except ImportError:\n    BuyDialogFunc = None\n    ID_BUY = None\n",
         "from . import BuyDialogFunc", "shop_pnx.ID_BUY +1:from . import shop_pnx",
         {"BuyDialogFunc is written through the module (shop_pnx.BuyDialogFunc), not the package shop: "
          "shop/__init__.py, line 5 binds BuyDialogFunc again in an except clause, which may run after its try "
          "imported it.",
          "ID_BUY is written through the module (shop_pnx.ID_BUY), not the package shop: shop/__init__.py, line 6 "
          "binds ID_BUY again in an except clause, which may run after its try imported it."}},
        // The package answers other names through __getattr__ (PEP 562).
        {"from .shop_pnx import BuyDialogFunc\n\ndef __getattr__(name):\n    from . import shop_pnx\n"
         "    return getattr(shop_pnx, name)\n",
         "from . import BuyDialogFunc", "shop_pnx.ID_BUY +1:from . import shop_pnx",
         {"ID_BUY and ID_OPEN are written through the module (shop_pnx.ID_BUY, shop_pnx.ID_OPEN), not the package "
          "shop: shop/__init__.py, line 3 answers the names the package doesn't bind itself through __getattr__, "
          "which isn't read."}},
        {"from .shop_pnx import *\nID_BUY = None\n", "from shop import BuyDialogFunc",
         "shop_pnx.ID_BUY +1:from shop import shop_pnx",
         {"ID_BUY is written through the module (shop_pnx.ID_BUY), not the package shop: shop/__init__.py, line 2 "
          "binds ID_BUY again."}},
        {"from .shop_pnx import *\nfrom .widgets import *\n", "import shop",
         "shop_pnx.ID_BUY +1:from shop import shop_pnx",
         {"BuyDialogFunc, ID_BUY and ID_OPEN are written through the module (shop_pnx.BuyDialogFunc, "
          "shop_pnx.ID_BUY, shop_pnx.ID_OPEN), not the package shop: shop/__init__.py, line 2 imports every name of "
          ".widgets, which may bind them again."}},
        // The line names the package's own name for the module's.
        {"from .shop_pnx import BuyDialogFunc as build_buy\nbuild_buy = None\n", "from . import build_buy",
         "shop_pnx.ID_BUY +1:from . import shop_pnx",
         {"BuyDialogFunc is written through the module (shop_pnx.BuyDialogFunc), not the package shop: "
          "shop/__init__.py, line 2 binds build_buy again."}},
        // An annotation without a value binds nothing: no line keeps a name
        // long, and none is named.
        {"from .shop_pnx import *\nID_GIFT: int\n", "import shop", "shop.ID_BUY", {}},
        {"from .shop_pnx import *\nID_GIFT: int\nID_BUY = 1\n", "import shop",
         "shop_pnx.ID_BUY +1:from shop import shop_pnx",
         {"ID_BUY is written through the module (shop_pnx.ID_BUY), not the package shop: shop/__init__.py, line 3 "
          "binds ID_BUY again."}},
        // Code that binds names no statement spells.
        {"from .shop_pnx import *\nglobals().update(ID_BUY=5)\n", "import shop",
         "shop_pnx.ID_BUY +1:from shop import shop_pnx",
         {"BuyDialogFunc, ID_BUY and ID_OPEN are written through the module (shop_pnx.BuyDialogFunc, "
          "shop_pnx.ID_BUY, shop_pnx.ID_OPEN), not the package shop: shop/__init__.py, line 2 binds names by code "
          "(globals(), vars(), setattr, exec), which may bind them again and isn't read."}},
        // A note names only the names the wizard writes: not the package's
        // own, nor one a listed import takes on the same line as the rest.
        {"from .shop_pnx import *\nthing = 1\n", "import shop", "shop.ID_BUY", {}},
        {"from .shop_pnx import *\nfrom .shop_pnx import BuyDialogFunc as build\nglobals().update(x=1)\n",
         "import shop", "shop_pnx.ID_BUY +1:from shop import shop_pnx",
         {"ID_BUY and ID_OPEN are written through the module (shop_pnx.ID_BUY, shop_pnx.ID_OPEN), not the package "
          "shop: shop/__init__.py, line 3 binds names by code (globals(), vars(), setattr, exec), which may bind "
          "them again and isn't read."},
         {"ID_BUY", "ID_OPEN"}},
        // A star import of the module below a listed import that gave one
        // of its names another name: the star import binds that name again.
        {"from .shop_pnx import ID_BUY as ID_GIFT\nfrom .shop_pnx import *\n", "from shop import BuyDialogFunc, ID_GIFT",
         "ID_BUY +2:from shop import ID_BUY", {}},
        {"from .shop_pnx import *\nfrom .shop_pnx import ID_BUY as ID_GIFT\n", "from shop import ID_GIFT",
         "ID_GIFT", {}},
        // A module the package imports may run code that binds its names
        // ("import shop; shop.ID_BUY = 1"); a quiet module of the
        // standard library's doesn't, nor one imported above the module.
        {"from .shop_pnx import *\nfrom . import helpers\n", "import shop",
         "shop_pnx.ID_BUY +1:from shop import shop_pnx",
         {"BuyDialogFunc, ID_BUY and ID_OPEN are written through the module (shop_pnx.BuyDialogFunc, "
          "shop_pnx.ID_BUY, shop_pnx.ID_OPEN), not the package shop: shop/__init__.py, line 2 imports .helpers, "
          "whose code isn't read and may bind them again."}},
        {"from .shop_pnx import ID_BUY\nimport shop.extras\n", "from shop import ID_BUY",
         "shop_pnx.ID_BUY +1:from shop import shop_pnx",
         {"ID_BUY is written through the module (shop_pnx.ID_BUY), not the package shop: shop/__init__.py, line 2 "
          "imports shop.extras, whose code isn't read and may bind ID_BUY again."}},
        {"from . import helpers\nfrom .shop_pnx import *\nimport os.path\nimport sys\n", "import shop", "shop.ID_BUY",
         {}},
        // A reload runs a module again: the names bound before it are other
        // objects than the module's after it.
        {"from .shop_pnx import *\nimport importlib\nimportlib.reload(shop_pnx)\n", "import shop",
         "shop_pnx.ID_BUY +1:from shop import shop_pnx",
         {"BuyDialogFunc, ID_BUY and ID_OPEN are written through the module (shop_pnx.BuyDialogFunc, "
          "shop_pnx.ID_BUY, shop_pnx.ID_OPEN), not the package shop: shop/__init__.py, line 3 reloads a module, "
          "which runs its code again and may bind them to other objects than the package holds."}},
        // The file imports the module's names itself: plain, and no note
        // of the package's __getattr__.
        {"def __getattr__(name):\n    return None\n", "from .shop_pnx import *\nfrom . import helpers", "ID_BUY", {}},
    };
    for (const Case& c : cases) {
        const std::string source = std::string("import wx\n") + c.imports +
                                   "\n\n\nclass MyDialog(wx.Dialog):\n    def __init__(self, parent):\n"
                                   "        BuyDialogFunc(self, True)\n";
        PythonFolder folder;
        folder.package = "shop";
        folder.neighbours = {"helpers", "extras", "widgets", "shop_pnx"};
        const std::string init = c.init;
        folder.readInit = [init](const wxString& package, SourceLines* lines) {
            if (package != "shop")
                return false;
            *lines = TextLines(init.c_str());
            return true;
        };
        const SourceLines lines = TextLines(source.c_str());
        int head = 0;
        while (head < static_cast<int>(lines.size()) && !lines[static_cast<size_t>(head)].StartsWith("class "))
            ++head;
        const auto spelt = [&](const char* name) {
            return SpeltAt(source.c_str(), NamePlace::Scope::NewMember, head + 1, NameEntity::GeneratedId, name,
                           "MyDialog", "shop_pnx", folder);
        };
        EXPECT_EQ(spelt("ID_BUY"), c.written) << c.init;
        MergeTexts texts;
        texts.language = CodeLanguage::Python;
        texts.pythonFolder = folder;
        texts.SetLines(MarkerFile::Python, lines);
        texts.sourceName = "dialogs.py";
        texts.pythonModule = "shop_pnx";
        std::vector<std::string> notes;
        for (const wxString& note : PythonGeneratedNameNotes(texts, c.names))
            notes.push_back(note.utf8_string());
        EXPECT_EQ(notes, c.notes) << c.init;
        // A note that shows how a name is written shows what is written.
        for (const std::string& note : notes) {
            const std::string name = note.substr(0, note.find(' '));
            if (note.find(" is written through the module (") == std::string::npos)
                continue;
            const std::string written = SpeltAt(source.c_str(), NamePlace::Scope::NewMember, head + 1,
                                                NameEntity::GeneratedFunction, name.c_str(), "MyDialog", "shop_pnx",
                                                folder);
            EXPECT_NE(note.find("(" + written.substr(0, written.find(' ')) + ")"), std::string::npos) << note;
        }
    }
}

namespace {

// A project on the disk as the speller reads it: the package shop's
// __init__.py and its modules' files (shop.helper: shop/helper.py).
PythonFolder ShopFolder(const std::string& init, const std::map<std::string, std::string>& modules)
{
    PythonFolder folder;
    folder.package = "shop";
    folder.neighbours = {"helper", "config", "shop_pnx"};
    folder.readInit = [init](const wxString& package, SourceLines* lines) {
        if (package != "shop")
            return false;
        *lines = TextLines(init);
        return true;
    };
    folder.readModule = [modules](const wxString& module, SourceLines* lines) {
        const auto found = modules.find(module.utf8_string());
        if (found == modules.end())
            return false;
        *lines = TextLines(found->second);
        return true;
    };
    return folder;
}

}  // namespace

// The project's modules that run before a method reads a name, imported by
// the file or by the package's __init__.py, are read for what they bind in
// the package: one that binds a name of it again keeps that name from the
// package; one that binds none of its names costs nothing, and the file's
// own line of the package's names takes the name.
TEST(PythonNameSpelling, TheProjectsModulesTheFileAndThePackageRun)
{
    const std::string star = "from .shop_pnx import *\n";
    const std::string rebinds = "import shop\nshop.ID_BUY = 40000\n";
    const std::string reloads = "import importlib\nfrom . import shop_pnx\nimportlib.reload(shop_pnx)\n"
                                "from .shop_pnx import *\nfrom . import config\n";
    const std::string constants = "TAX = 0.2\nSHOP = 'x'\n";
    struct Case
    {
        const char* source;
        std::string init;
        std::map<std::string, std::string> modules;
        const char* name;
        const char* spelt;
    };
    const Case cases[] = {
        {"import wx\nimport shop\nfrom . import helper", star, {{"shop.helper", rebinds}}, "ID_BUY",
         "shop_pnx.ID_BUY +1:from . import shop_pnx"},
        {"import wx\nimport shop\nfrom . import helper", star, {{"shop.helper", rebinds}}, "ID_GIFT", "shop.ID_GIFT"},
        {"import wx\nimport shop\nfrom . import helper", star, {{"shop.helper", constants}}, "ID_BUY", "shop.ID_BUY"},
        {"import wx\nfrom shop import ID_GIFT\n\ndef load():\n    from .helper import x", star,
         {{"shop.helper", rebinds}}, "ID_BUY", "shop_pnx.ID_BUY +1:from . import shop_pnx"},
        {"import wx\nfrom shop import ID_GIFT\nfrom . import helper", star,
         {{"shop.helper", "from . import config\n"}, {"shop.config", rebinds}}, "ID_BUY",
         "shop_pnx.ID_BUY +1:from . import shop_pnx"},
        // Imported by the package's __init__.py below its import of the names.
        {"import wx\nimport shop", star + "from . import helper\n", {{"shop.helper", rebinds}}, "ID_BUY",
         "shop_pnx.ID_BUY +1:from shop import shop_pnx"},
        {"import wx\nimport shop", star + "from . import helper\n", {{"shop.helper", rebinds}}, "ID_OPEN",
         "shop.ID_OPEN"},
        {"import wx\nimport shop", star + "from . import helper\n", {{"shop.helper", "import requests\n"}}, "ID_OPEN",
         "shop_pnx.ID_OPEN +1:from shop import shop_pnx"},
        // The package reloads the module above its re-export, then imports a
        // module of two constants: the file's own line takes the name.
        {"import wx\nfrom . import BuyDialogFunc, MyMenuBarFunc, config", reloads, {{"shop.config", constants}},
         "ID_BUY", "ID_BUY =1:from . import BuyDialogFunc, MyMenuBarFunc, config, ID_BUY"},
        {"import wx\nfrom . import BuyDialogFunc, MyMenuBarFunc, config", reloads, {{"shop.config", rebinds}},
         "ID_BUY", "shop_pnx.ID_BUY +1:from . import shop_pnx"},
        {"import wx\nfrom . import BuyDialogFunc, MyMenuBarFunc, config", reloads, {{"shop.config", rebinds}},
         "ID_OPEN", "ID_OPEN =1:from . import BuyDialogFunc, MyMenuBarFunc, config, ID_OPEN"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SpeltAt(c.source, NamePlace::Scope::NewClass, -1, NameEntity::GeneratedId, c.name, "GiftDialog",
                          "shop_pnx", ShopFolder(c.init, c.modules)),
                  c.spelt)
            << c.source << "\n" << c.init;
}

// The note names the module's line that keeps a name long, and the
// package's line that imports it.
TEST(PythonNameSpelling, TheNotesNameTheModulesLineThatKeepsANameLong)
{
    const std::string rebinds = "import shop\nshop.ID_BUY = 40000\n";
    struct Case
    {
        const char* imports;
        std::string init;
        std::map<std::string, std::string> modules;
        std::vector<std::string> notes;
    };
    const Case cases[] = {
        {"import shop\nfrom . import helper", "from .shop_pnx import *\n", {{"shop.helper", rebinds}},
         {"ID_BUY is written through the module (shop_pnx.ID_BUY), not the package shop: shop/helper.py, line 2 "
          "binds ID_BUY of the package shop."}},
        {"import shop", "from .shop_pnx import *\nfrom . import helper\n", {{"shop.helper", rebinds}},
         {"ID_BUY is written through the module (shop_pnx.ID_BUY), not the package shop: shop/helper.py, line 2 "
          "binds ID_BUY of the package shop (shop/__init__.py, line 2 imports .helper)."}},
        {"import shop", "from .shop_pnx import *\nfrom . import helper\n", {{"shop.helper", "import requests\n"}},
         {"BuyDialogFunc, ID_BUY and ID_OPEN are written through the module (shop_pnx.BuyDialogFunc, "
          "shop_pnx.ID_BUY, shop_pnx.ID_OPEN), not the package shop: shop/helper.py, line 1 imports requests, whose "
          "code isn't read and may bind them again (shop/__init__.py, line 2 imports .helper)."}},
        // The file's own import of a module that can't be read.
        {"import shop\nfrom .missing import x", "from .shop_pnx import *\n", {},
         {"BuyDialogFunc, ID_BUY and ID_OPEN are written through the module (shop_pnx.BuyDialogFunc, "
          "shop_pnx.ID_BUY, shop_pnx.ID_OPEN), not the package shop: shop/dialogs.py, line 3 imports shop.missing, "
          "whose code can't be read and may bind them again."}},
        {"from . import BuyDialogFunc, config",
         "import importlib\nfrom . import shop_pnx\nimportlib.reload(shop_pnx)\nfrom .shop_pnx import *\n"
         "from . import config\n",
         {{"shop.config", "TAX = 0.2\n"}},
         {}},
    };
    for (const Case& c : cases) {
        const std::string source = std::string("import wx\n") + c.imports +
                                   "\n\n\nclass MyDialog(wx.Dialog):\n    def __init__(self, parent):\n"
                                   "        BuyDialogFunc(self, True)\n";
        MergeTexts texts;
        texts.language = CodeLanguage::Python;
        texts.pythonFolder = ShopFolder(c.init, c.modules);
        texts.SetLines(MarkerFile::Python, TextLines(source));
        texts.sourceName = "dialogs.py";
        texts.pythonModule = "shop_pnx";
        std::vector<std::string> notes;
        for (const wxString& note : PythonGeneratedNameNotes(texts, {"BuyDialogFunc", "ID_BUY", "ID_OPEN"}))
            notes.push_back(note.utf8_string());
        EXPECT_EQ(notes, c.notes) << c.imports << "\n" << c.init;
    }
}
