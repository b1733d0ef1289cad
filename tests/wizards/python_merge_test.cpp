// The wizards on users' Python files read as Python reads them: the lines
// they write take the indentation of the body they join, whatever the
// marker's own column; the generated module's names are reached the way
// the file imports the module; a marker is a comment, never text inside a
// string; and a class's member bound by an assignment below the class is
// the class's. (check_handler_wizards.sh runs files of these shapes.)
#include "reading/structure_test_lines.h"
#include "wizards/ClassGenerator.h"
#include "wizards/GetterMerge.h"
#include "wizards/HandlerMerge.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <vector>

namespace {

// Each value stands for one wizard with fixed names and identifiers, so a row of a test varies
// only the Python source. AfterWizard turns the two Class values into a plan of insertions and the
// others into a merge result. A name changed in AfterWizard has to change in the expected lines of
// every test that uses that value.
enum class PythonWizard
{
    Handler,      // OnBuy on ID_BUY's button
    MenuHandler,  // OnOpen on the menu entry ID_OPEN
    Getter,       // GetGift for ID_GIFT's text control
    Class,        // GiftDialog, filled by GiftDialogFunc
    GridHandler,  // OnCell on a left click in ID_GRID's grid
    ClassWithHandlers,  // GiftDialog with OnOk, OnPaint and Validate
};

// The file after the wizard, or "refused: " and its message; `folder`:
// where the file stands (none: a script's).
std::string AfterWizard(const std::string& source, PythonWizard wizard, const PythonFolder& folder = PythonFolder())
{
    // The texts name one source file, shop.py, and one generated module, shop_pnx. Both names
    // matter to the expectations: refusals quote "shop.py, line N", and an import counts as the
    // generated module's only if it names shop_pnx, so a line like "import other_pnx as other"
    // gives no spelling for ID_BUY.
    MergeTexts texts;
    texts.language = CodeLanguage::Python;
    texts.pythonFolder = folder;
    texts.SetLines(texts.SourceFile(), TextLines(source));
    texts.sourceName = "shop.py";
    texts.pythonModule = "shop_pnx";
    // The class wizard has a path of its own, because it plans insertions at the new-class marker
    // and doesn't fill a MergeResult. PlanClass is handed only the source, its name and the
    // choices, so a folder given to AfterWizard has no effect on the two class values.
    if (wizard == PythonWizard::Class || wizard == PythonWizard::ClassWithHandlers) {
        ClassChoices choices;
        choices.className = "GiftDialog";
        choices.dialogFunction = "GiftDialogFunc";
        choices.pythonModule = "shop_pnx";
        // The overrides add what a plain class lacks: a binding for the OK button, a binding for
        // the paint event and a paint DC in the handler. These need further names of wx
        // (EVT_BUTTON, ID_OK, EVT_PAINT, PaintDC), which is why the tests on wx's imports run this
        // value beside the plain class.
        if (wizard == PythonWizard::ClassWithHandlers)
            for (const ClassOverride override : {ClassOverride::OnOk, ClassOverride::OnPaint, ClassOverride::Validate})
                choices.Set(override);
        // The insertions go into a copy, since PlanClass is given a pointer to the lines in texts
        // and the plan is made for the unchanged file.
        SourceLines lines = texts.Source();
        const ClassPlan plan = PlanClass({{MarkerFile::Python, &texts.Source(), "shop.py"}}, choices);
        // A refusal comes back as text in the same string a finished file would use. The prefix
        // "refused: " is what ExpectCases looks for, so it must stay the same here and in the
        // merge branch below.
        if (!plan.Ok())
            return "refused: " + plan.message.ToStdString();
        // One after the other, as the editor applies them.
        for (const ClassInsertion& insertion : plan.insertions)
            lines.insert(lines.begin() + insertion.insertAt, insertion.lines.begin(), insertion.lines.end());
        // Each insertAt was used as an index into the lines as the insertions before it left them,
        // so the order of the plan is part of the result.
        return LinesText(lines);
    }
    // Exactly one of the three branches below fills this; the class values have returned already.
    MergeResult result;
    if (wizard == PythonWizard::Getter) {
        // The values are positional: the class that gets the method, the control's class, its
        // identifier and the method's name. From them comes the pair of lines the tests look for,
        // "def GetGift(self):" and "return self.FindWindow( ID_GIFT )", with ID_GIFT spelled as
        // the file can reach it.
        result = MergeGetter(texts, {"BuyDialog", "wxTextCtrl", "ID_GIFT", "GetGift", ""});
    } else if (wizard == PythonWizard::MenuHandler) {
        // The menu handler is bound with wx.EVT_MENU and the entry's identifier, in the same place
        // as a control's handler. It goes through the same MergeHandler, so rows that run both
        // values check that one rule on imports holds for both kinds of choice.
        result = MergeHandler(texts, MenuHandlerChoices("BuyDialog", "ID_OPEN", 0, "OnOpen", ""));
    } else {
        // Handler and GridHandler differ only in the control, its identifier and the method's
        // name; the merge is the same.
        const bool grid = wizard == PythonWizard::GridHandler;
        HandlerChoices choices;
        choices.className = "BuyDialog";
        choices.row = FindControlEvents(grid ? "wxGrid" : "wxButton");
        // The first event of the control's row is the one bound. The expectations rely on that
        // order: the button's is EVT_BUTTON and the grid's is EVT_GRID_CELL_LEFT_CLICK. The row is
        // used without a check, so the name given to FindControlEvents has to be one it knows.
        choices.event = choices.row->Events()[0];
        // The button's identifier ends up in its binding, "id=ID_BUY". The grid's expected binding
        // has no id argument, so ID_GRID doesn't show in the lines the tests look for.
        choices.controlId = grid ? "ID_GRID" : "ID_BUY";
        choices.method = grid ? "OnCell" : "OnBuy";
        result = MergeHandler(texts, choices);
    }
    // A refused merge returns its message here, before any block is applied, so a test never sees
    // a half-changed file.
    if (!result.Ok())
        return "refused: " + result.message.ToStdString();
    // As the editor applies them (MergeTarget::Apply).
    return LinesText(AppliedBlocks(texts.Source(), MarkerFile::Python, result));
}

// The class the rows change: its imports and the lines of its markers are
// the row's.
std::string BuyDialogFile(const char* imports, const char* classes, const char* decl, const char* methods,
                          const char* impl)
{
    return std::string("import wx\n") + imports + "\n\n" + classes +
           "\n\nclass BuyDialog(wx.Dialog):\n"
           "    def __init__(self, parent):\n"
           "        wx.Dialog.__init__(self, parent, -1, 'Buy')\n"
           "        ShopDialogFunc( self, True )\n" +
           decl + "\n\n" + methods + "\n\n" + impl + "\n\n    def OnOk(self, event):\n        event.Skip()\n";
}

// The plainest import: every public name of shop_pnx is bound in the file, so the wizards can
// write ID_BUY or ShopDialogFunc as they are and add no import.
const char kStar[] = "from shop_pnx import *";
// The usual column of each marker, which rows replace to test another one: the new-class marker
// stands at module level.
const char kClasses[] = "# PNX: classes";
// Eight blanks put it in the constructor's body, where a binding has to run on a window that has
// been made.
const char kDecl[] = "        # PNX: handler declarations for BuyDialog";
// Four blanks put it among the class's members, where a method's "def" goes.
const char kMethods[] = "    # PNX: methods for BuyDialog";
// Handlers are methods too, so this marker stands at the same depth as the one for getters. OnOk
// follows it in the built files, so the new method has to fit in above an existing one.
const char kImpl[] = "    # PNX: handler implementations for BuyDialog";

// One row: a source, the wizard to run on it and what must come out. It has no folder, so each
// row's file is read as a script's, outside any package.
struct PythonMergeCase
{
    // Printed with a failure, since the rows of a test share one loop and the failing line alone
    // wouldn't tell which one it was.
    const char* what;
    // Owned by the row, because most sources are put together at run time by BuyDialogFile, Shop
    // or ShopWith.
    std::string source;
    // Selects the names to expect as well: GetGift for Getter, OnOpen for MenuHandler, OnBuy for
    // Handler, OnCell for GridHandler and GiftDialog for the class values.
    PythonWizard wizard;
    // Lines the file must hold afterwards ("\n" between them), or the
    // start of the refusal ("refused: ...").
    const char* expected;
    // Lines it must not hold afterwards.
    const char* absent = "";
};

// Runs the wizard on each row and compares by whole lines. The lines of `expected` are looked up
// one by one in the result, so neither their order nor their being neighbours is checked, but the
// indentation is: "    def GetGift(self):" doesn't match a line with eight blanks. The checks are
// EXPECT, so one failing row doesn't keep the later ones from running.
void ExpectCases(const std::vector<PythonMergeCase>& cases)
{
    for (const PythonMergeCase& c : cases) {
        const std::string after = AfterWizard(c.source, c.wizard);
        const std::string expected = c.expected;
        // Searching backwards from position 0 can only match at the start, so this asks whether
        // the text begins with the prefix. An expected line that merely holds the word further in
        // is still taken for a line of the file.
        if (expected.rfind("refused: ", 0) == 0) {
            // Only the start is compared, so a row may stop in the middle of a sentence, after the
            // part that matters. A wizard that went ahead returns the file's text, which begins
            // otherwise and fails here.
            EXPECT_EQ(after.substr(0, expected.size()), expected) << c.what;
            // A refusal of the Python file's own names the line and says
            // what to do: a sentence after its reason.
            const size_t advice = after.find(". ");
            // The test is on the message that came back, not on the row's text. Refusals of
            // another form, such as "refused: The class BuyDialog already has ..." or "refused:
            // Missing text mark ...", aren't held to the rule about advice.
            if (after.rfind("refused: shop.py, line ", 0) == 0) {
                // Advice is taken to be there if the first full stop followed by a blank has a
                // capital after it. The dot in "shop.py" doesn't count, as no blank follows it.
                // The position is tested before it is used, since a message without such a stop
                // gives npos, and one that ends there has no character to look at.
                EXPECT_TRUE(advice != std::string::npos && advice + 2 < after.size() && std::isupper(after[advice + 2]))
                    << c.what << " says nothing the user can do: " << after;
            }
            // A refusal has no file to look through, so the checks by line are passed over,
            // `absent` included.
            continue;
        }
        // If the wizard refused where lines were expected, these are the lines of the refusal: no
        // expected line is found in them, and the failure prints the message as the reason.
        const SourceLines lines = TextLines(after);
        for (const wxString& line : TextLines(expected))
            EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end())
                << c.what << ": no line \"" << line << "\" in\n" << after;
        // An empty `absent` asks for nothing. The match is on whole lines here as well: "from wx
        // import EVT_BUTTON" is absent from a file that holds "from wx import (Dialog,
        // EVT_BUTTON)".
        for (const wxString& line : *c.absent ? TextLines(c.absent) : SourceLines())
            EXPECT_EQ(std::find(lines.begin(), lines.end(), line), lines.end())
                << c.what << ": the line \"" << line << "\" in\n" << after;
    }
}

// Python ignores how a comment is indented: the new lines stand where the
// body they join stands.
TEST(PythonMerge, LinesTakeTheIndentationOfTheBodyTheyJoin)
{
    ExpectCases({
        {"a binding marker deeper than the constructor",
         BuyDialogFile(kStar, kClasses, "            # PNX: handler declarations for BuyDialog", kMethods, kImpl),
         PythonWizard::Handler, "        self.Bind(wx.EVT_BUTTON, self.OnBuy, id=ID_BUY)\n    def OnBuy(self, event):"},
        {"a binding marker at the class's depth, below the constructor",
         BuyDialogFile(kStar, kClasses, "    # PNX: handler declarations for BuyDialog", kMethods, kImpl),
         PythonWizard::Handler, "        self.Bind(wx.EVT_BUTTON, self.OnBuy, id=ID_BUY)"},
        {"a methods marker at column 0",
         BuyDialogFile(kStar, kClasses, kDecl, "# PNX: methods for BuyDialog", kImpl), PythonWizard::Getter,
         "    def GetGift(self):\n        return self.FindWindow( ID_GIFT )"},
        {"a methods marker after a form feed",
         BuyDialogFile(kStar, kClasses, kDecl, "\f    # PNX: methods for BuyDialog", kImpl), PythonWizard::Getter,
         "    def GetGift(self):"},
        {"an implementations marker deeper than the methods",
         BuyDialogFile(kStar, kClasses, kDecl, kMethods, "          # PNX: handler implementations for BuyDialog"),
         PythonWizard::MenuHandler, "    def OnOpen(self, event):\n        event.Skip()"},
        {"blanks before the marker of a class in tabs",
         "import wx\nfrom shop_pnx import *\n\nclass BuyDialog(wx.Dialog):\n\tdef __init__(self, parent):\n"
         "\t\twx.Dialog.__init__(self, parent, -1, 'Buy')\n        # PNX: handler declarations for BuyDialog\n\n"
         "    # PNX: methods for BuyDialog\n\n    # PNX: handler implementations for BuyDialog\n\n"
         "\tdef OnOk(self, event):\n\t\tevent.Skip()\n",
         PythonWizard::Getter, "\tdef GetGift(self):\n\t\treturn self.FindWindow( ID_GIFT )"},
        {"the new-class marker indented at module level",
         BuyDialogFile(kStar, "    # PNX: classes", kDecl, kMethods, kImpl), PythonWizard::Class,
         "class GiftDialog(wx.Dialog):\n    def __init__(self, parent, id, title,"},
        {"the new-class marker inside an if of the module: the class joins that block",
         "import wx\nfrom shop_pnx import *\nif wx:\n    x = 1\n# PNX: classes\n    y = 2\n", PythonWizard::Class,
         "    class GiftDialog(wx.Dialog):\n        def __init__(self, parent, id, title,"},
        {"a binding marker in no method of the class",
         "import wx\nclass BuyDialog(wx.Dialog):\n    x = 1\n    # PNX: handler declarations for BuyDialog\n"
         "    # PNX: handler implementations for BuyDialog\n    def OnOk(self, event):\n        pass\n",
         PythonWizard::Handler, "refused: shop.py, line 4: the text mark stands in no method of the class BuyDialog"},
        {"an implementations marker below the class, at module level",
         "import wx\nclass BuyDialog(wx.Dialog):\n    def __init__(self):\n"
         "        # PNX: handler declarations for BuyDialog\n        pass\nx = 1\n"
         "# PNX: handler implementations for BuyDialog\nprint(x)\n",
         PythonWizard::Handler, "refused: shop.py, line 7: the text mark stands in no class that the file declares"},
        {"a methods marker below a nested class, at the class's own indentation",
         "import wx\nfrom shop_pnx import *\nclass BuyDialog(wx.Dialog):\n    def __init__(self):\n        pass\n"
         "    class Meta:\n        ordering = 1\n    # PNX: methods for BuyDialog\n    def OnOk(self):\n"
         "        pass\n",
         PythonWizard::Getter, "    def GetGift(self):\n        return self.FindWindow( ID_GIFT )"},
        {"a methods marker ending a nested class, the last member",
         "import wx\nfrom shop_pnx import *\nclass BuyDialog(wx.Dialog):\n    class Meta:\n        ordering = 1\n"
         "    # PNX: methods for BuyDialog\n",
         PythonWizard::Getter, "    def GetGift(self):\n        return self.FindWindow( ID_GIFT )"},
        {"a methods marker inside a nested class's body, which goes on below it",
         "import wx\nfrom shop_pnx import *\nclass BuyDialog(wx.Dialog):\n    class Meta:\n        ordering = 1\n"
         "    # PNX: methods for BuyDialog\n        size = 2\n",
         PythonWizard::Getter, "refused: shop.py, line 4: the lines for the text mark on line 6 cannot go there"},
        {"a class whose first statement follows a form feed: no form feed in the new lines",
         "import wx\nfrom shop_pnx import *\nclass BuyDialog(wx.Dialog):\n\f    def __init__(self):\n"
         "        pass\n    # PNX: methods for BuyDialog\n",
         PythonWizard::Getter, "    def GetGift(self):\n        return self.FindWindow( ID_GIFT )"},
        {"a methods marker inside an open bracket of a statement",
         "import wx\nfrom shop_pnx import *\nclass BuyDialog(wx.Dialog):\n    SIZES = (1,\n"
         "    # PNX: methods for BuyDialog\n        2)\n",
         PythonWizard::Getter, "refused: shop.py, line 6: the lines for the text mark on line 5 cannot go there"},
        {"a methods marker inside a method that goes on below it",
         "import wx\nclass BuyDialog(wx.Dialog):\n    def Get(self):\n        x = 1\n"
         "    # PNX: methods for BuyDialog\n        return x\n",
         PythonWizard::Getter, "refused: shop.py, line 3: the lines for the text mark on line 5 cannot go there"},
    });
}

// The handler, the getter and the class wizard name the generated
// module's identifiers and dialog functions as the file imports them.
TEST(PythonMerge, NamesOfTheGeneratedModuleAsTheFileImportsIt)
{
    // The list holds ID_GIFT but not ID_BUY or GiftDialogFunc, so the same source shows a name
    // already there (the getter) and one that has to be added (the handler and the class).
    const char kListed[] = "from shop_pnx import ID_GIFT, ShopDialogFunc";
    // The spelling follows what the import binds. "import shop_pnx as ui" binds only ui, so the
    // name has to be ui.ID_BUY; "ID_BUY as BUY" binds only BUY. A missing name gets an import line
    // of its own below a list on one line, but goes inside the brackets of a list over several
    // lines, where the `absent` text checks that no second import was written.
    ExpectCases({
        {"a star import", BuyDialogFile(kStar, kClasses, kDecl, kMethods, kImpl), PythonWizard::Handler,
         "        self.Bind(wx.EVT_BUTTON, self.OnBuy, id=ID_BUY)"},
        {"a list without the name: the name joins the imports",
         BuyDialogFile(kListed, kClasses, kDecl, kMethods, kImpl), PythonWizard::Handler,
         "from shop_pnx import ID_GIFT, ShopDialogFunc\nfrom shop_pnx import ID_BUY\n"
         "        self.Bind(wx.EVT_BUTTON, self.OnBuy, id=ID_BUY)"},
        {"a list with the name", BuyDialogFile(kListed, kClasses, kDecl, kMethods, kImpl), PythonWizard::Getter,
         "        return self.FindWindow( ID_GIFT )"},
        {"a list in brackets over two lines",
         BuyDialogFile("from shop_pnx import (ShopDialogFunc,\n    ID_OPEN)", kClasses, kDecl, kMethods, kImpl),
         PythonWizard::Getter,
         "from shop_pnx import (ShopDialogFunc,\n    ID_GIFT,\n    ID_OPEN)\n        return self.FindWindow( ID_GIFT )",
         "from shop_pnx import ID_GIFT"},
        {"an alias", BuyDialogFile("from shop_pnx import ID_BUY as BUY", kClasses, kDecl, kMethods, kImpl),
         PythonWizard::Handler, "        self.Bind(wx.EVT_BUTTON, self.OnBuy, id=BUY)"},
        {"the module under a name", BuyDialogFile("import shop_pnx as ui", kClasses, kDecl, kMethods, kImpl),
         PythonWizard::Handler, "        self.Bind(wx.EVT_BUTTON, self.OnBuy, id=ui.ID_BUY)"},
        {"the module under a name: the getter",
         BuyDialogFile("import shop_pnx as ui", kClasses, kDecl, kMethods, kImpl), PythonWizard::Getter,
         "        return self.FindWindow( ui.ID_GIFT )"},
        {"the module under a name: the class's dialog function",
         BuyDialogFile("import shop_pnx as ui", kClasses, kDecl, kMethods, kImpl), PythonWizard::Class,
         "        ui.GiftDialogFunc( self, True )"},
        {"the module from its package", BuyDialogFile("from . import shop_pnx", kClasses, kDecl, kMethods, kImpl),
         PythonWizard::Getter, "        return self.FindWindow( shop_pnx.ID_GIFT )"},
        {"a list: the class's dialog function joins the imports",
         BuyDialogFile(kListed, kClasses, kDecl, kMethods, kImpl), PythonWizard::Class,
         "from shop_pnx import GiftDialogFunc\n        GiftDialogFunc( self, True )"},
        {"another document's module is not this one",
         BuyDialogFile("import other_pnx as other\nimport shop_pnx as ui", kClasses, kDecl, kMethods, kImpl),
         PythonWizard::Handler, "        self.Bind(wx.EVT_BUTTON, self.OnBuy, id=ui.ID_BUY)"},
        {"the module under a name: the menu handler",
         BuyDialogFile("import shop_pnx as ui", kClasses, kDecl, kMethods, kImpl), PythonWizard::MenuHandler,
         "        self.Bind(wx.EVT_MENU, self.OnOpen, id=ui.ID_OPEN)"},
    });
}

// Only an import that runs before the written line, in the scope that
// line reads, reaches the generated module: a name imported for type
// checkers alone, or in another function, is refused with its line.
TEST(PythonMerge, OnlyImportsThatReachTheWrittenLineSpellTheModulesNames)
{
    // TYPE_CHECKING is False when the program runs, so these names exist for type checkers alone.
    // A binding that used the bare ID_BUY would raise a NameError as the dialog is made, although
    // the file seems to import it.
    const std::string checking = "from typing import TYPE_CHECKING\nif TYPE_CHECKING:\n"
                                 "    from shop_pnx import ID_BUY, ID_OPEN, ID_GIFT, GiftDialogFunc";
    // Here ui is a local name of the constructor. Lines written at the binding marker, which
    // stands below the import in the same function, can use ui.ID_BUY. GetGift is another function
    // and GiftDialog another class, neither of which sees that local, so they need "import
    // shop_pnx" at the module's level.
    const std::string inInit = "import wx\n\n# PNX: classes\n\nclass BuyDialog(wx.Dialog):\n"
                               "    def __init__(self, parent):\n"
                               "        import shop_pnx as ui\n"
                               "        wx.Dialog.__init__(self, parent, -1, 'Buy')\n"
                               "        ui.ShopDialogFunc( self, True )\n" +
                               std::string(kDecl) + "\n\n" + kMethods + "\n\n" + kImpl + "\n";
    // What no import that runs binds goes through the module, which an
    // import added at the module's level binds.
    ExpectCases({
        {"TYPE_CHECKING: the handler", BuyDialogFile(checking.c_str(), kClasses, kDecl, kMethods, kImpl),
         PythonWizard::Handler, "import shop_pnx\n        self.Bind(wx.EVT_BUTTON, self.OnBuy, id=shop_pnx.ID_BUY)"},
        {"TYPE_CHECKING: the menu handler", BuyDialogFile(checking.c_str(), kClasses, kDecl, kMethods, kImpl),
         PythonWizard::MenuHandler, "import shop_pnx\n        self.Bind(wx.EVT_MENU, self.OnOpen, id=shop_pnx.ID_OPEN)"},
        {"TYPE_CHECKING: the getter", BuyDialogFile(checking.c_str(), kClasses, kDecl, kMethods, kImpl),
         PythonWizard::Getter, "import shop_pnx\n        return self.FindWindow( shop_pnx.ID_GIFT )"},
        {"TYPE_CHECKING: the class", BuyDialogFile(checking.c_str(), kClasses, kDecl, kMethods, kImpl),
         PythonWizard::Class, "import shop_pnx\n        shop_pnx.GiftDialogFunc( self, True )"},
        {"if False, with a star import that runs below",
         BuyDialogFile("if False:\n    import shop_pnx as ui\nfrom shop_pnx import *", kClasses, kDecl, kMethods,
                       kImpl),
         PythonWizard::Handler, "        self.Bind(wx.EVT_BUTTON, self.OnBuy, id=ID_BUY)"},
        {"the module imported in the constructor: the handler", inInit, PythonWizard::Handler,
         "        self.Bind(wx.EVT_BUTTON, self.OnBuy, id=ui.ID_BUY)"},
        {"the module imported in the constructor: the menu handler", inInit, PythonWizard::MenuHandler,
         "        self.Bind(wx.EVT_MENU, self.OnOpen, id=ui.ID_OPEN)"},
        {"the module imported in the constructor: the getter", inInit, PythonWizard::Getter,
         "import shop_pnx\n        return self.FindWindow( shop_pnx.ID_GIFT )"},
        {"the module imported in the constructor: the class", inInit, PythonWizard::Class,
         "import shop_pnx\n        shop_pnx.GiftDialogFunc( self, True )"},
    });
}

// A marker is a comment: text in a string that quotes one is none.
TEST(PythonMerge, MarkersInStringsAreNoMarkers)
{
    const std::string docstring = std::string("\"\"\"The shop's windows. New classes go below\n") +
                                  "# PNX: classes\nand handlers below\n" + kDecl + "\n\"\"\"\n";
    // A whole class head with its three markers, switched off by putting it in a string. It serves
    // twice: in front of a live class of the same name, and alone, where the file has no marker at
    // all.
    const std::string oldClass = std::string("OLD = '''\nclass BuyDialog(wx.Dialog):\n") + kDecl + "\n" + kMethods +
                                 "\n" + kImpl + "\n'''\n";
    // The source with markers only in a string must give the same message as one without them,
    // "Missing text mark". The last row turns the matter round: the first # of its line is inside
    // quotes and quotes a marker for X, while the comment after the closing quote is the real one.
    ExpectCases({
        {"a docstring quoting markers: the handler", docstring + BuyDialogFile(kStar, kClasses, kDecl, kMethods, kImpl),
         PythonWizard::Handler, "        self.Bind(wx.EVT_BUTTON, self.OnBuy, id=ID_BUY)"},
        {"a docstring quoting markers: the class", docstring + BuyDialogFile(kStar, kClasses, kDecl, kMethods, kImpl),
         PythonWizard::Class, "class GiftDialog(wx.Dialog):"},
        {"an old class kept in a string", oldClass + BuyDialogFile(kStar, kClasses, kDecl, kMethods, kImpl),
         PythonWizard::Getter, "    def GetGift(self):"},
        {"markers only in a string", "import wx\n" + oldClass, PythonWizard::Getter,
         "refused: Missing text mark \"PNX: methods for BuyDialog\" in shop.py."},
        {"a marker after a string on its line",
         "import wx\nfrom shop_pnx import *\nclass BuyDialog(wx.Dialog):\n    NOTE = '# PNX: methods for X'  "
         "# PNX: methods for BuyDialog\n    def OnOk(self, event):\n        pass\n",
         PythonWizard::Getter, "    def GetGift(self):"},
    });
}

// "BuyDialog.OnOpen = _open" below the class replaces a method OnOpen
// that the wizard would add, when the module runs.
TEST(PythonMerge, AMemberBoundBelowTheClassIsTheClasss)
{
    ExpectCases({
        {"a member bound below the class",
         BuyDialogFile(kStar, kClasses, kDecl, kMethods, kImpl) + "\ndef _open(self, event):\n    pass\n\n"
                                                                  "BuyDialog.OnOpen = _open\n",
         PythonWizard::MenuHandler, "refused: The class BuyDialog already has a member named OnOpen (shop.py, line 22)"},
    });
}

// A shop's file: its imports, the class BuyDialog on the base as the file
// names it, its constructor's first parameter, and the file's tail.
std::string Shop(const std::string& imports, const std::string& base = "wx.Dialog", const std::string& self = "self",
                 const std::string& tail = "")
{
    return imports + "\n\n# PNX: classes\n\nclass BuyDialog(" + base + "):\n    def __init__(" + self +
           ", parent):\n        " + base + ".__init__(" + self + ", parent, -1, 'Buy')\n" + kDecl + "\n\n" + kMethods +
           "\n\n" + kImpl + "\n\n    def OnOk(self, event):\n        event.Skip()\n" + tail;
}

// wx's names as the file binds them: the module under a name of its own,
// the names listed (a missing one joins the list), all of them; a grid's
// names from wx.grid as the file imports that.
TEST(PythonMerge, TheToolkitsNamesAsTheFileImportsThem)
{
    // Only w is bound here: a line with "wx." in it would fail when it runs, so the head, the
    // defaults, the style and the binders all have to say "w.".
    const std::string alias = Shop("import wx as w\nfrom shop_pnx import *", "w.Dialog");
    // Brackets on a single line: the list stays as it is and missing names come in a further "from
    // wx import" line. EVT_BUTTON is in it so that the button's handler needs no import while the
    // menu's EVT_MENU does.
    const std::string listed = Shop("from wx import (Dialog, EVT_BUTTON)\nfrom shop_pnx import *", "Dialog");
    // With every name bound by the star, the names are written bare and no list of them may be
    // added.
    const std::string star = Shop("from wx import *\nfrom shop_pnx import *", "Dialog");
    ExpectCases({
        {"wx as w: the handler", alias, PythonWizard::Handler, "        self.Bind(w.EVT_BUTTON, self.OnBuy, id=ID_BUY)"},
        {"wx as w: the menu handler", alias, PythonWizard::MenuHandler,
         "        self.Bind(w.EVT_MENU, self.OnOpen, id=ID_OPEN)"},
        {"wx as w: the class", alias, PythonWizard::Class,
         "class GiftDialog(w.Dialog):\n        pos = w.DefaultPosition, size = w.DefaultSize,\n"
         "        style = w.DEFAULT_DIALOG_STYLE ):\n        w.Dialog.__init__(self, parent, id, title, pos, size, style)"},
        {"wx as w: the class's handlers, their binders, the OK button's identifier and the paint DC", alias,
         PythonWizard::ClassWithHandlers,
         "        self.Bind(w.EVT_BUTTON, self.OnOk, id=w.ID_OK)\n        self.Bind(w.EVT_PAINT, self.OnPaint)\n"
         "        dc = w.PaintDC(self)"},
        {"wx's names listed: the class's handlers' names join the list", listed, PythonWizard::ClassWithHandlers,
         "from wx import DEFAULT_DIALOG_STYLE, DefaultPosition, DefaultSize, ID_OK, EVT_PAINT, PaintDC\n"
         "        self.Bind(EVT_BUTTON, self.OnOk, id=ID_OK)\n        dc = PaintDC(self)"},
        {"wx's names listed: the handler's binder is there", listed, PythonWizard::Handler,
         "        self.Bind(EVT_BUTTON, self.OnBuy, id=ID_BUY)", "from wx import EVT_BUTTON"},
        {"wx's names listed: the menu handler's binder joins the list", listed, PythonWizard::MenuHandler,
         "from wx import (Dialog, EVT_BUTTON)\nfrom wx import EVT_MENU\n"
         "        self.Bind(EVT_MENU, self.OnOpen, id=ID_OPEN)"},
        {"wx's names listed: the class's names join the list", listed, PythonWizard::Class,
         "from wx import DEFAULT_DIALOG_STYLE, DefaultPosition, DefaultSize\nclass GiftDialog(Dialog):\n"
         "        pos = DefaultPosition, size = DefaultSize,\n        style = DEFAULT_DIALOG_STYLE ):\n"
         "        Dialog.__init__(self, parent, id, title, pos, size, style)"},
        {"all of wx's names: the handler", star, PythonWizard::Handler,
         "        self.Bind(EVT_BUTTON, self.OnBuy, id=ID_BUY)"},
        {"all of wx's names: the class", star, PythonWizard::Class,
         "class GiftDialog(Dialog):\n        style = DEFAULT_DIALOG_STYLE ):",
         "from wx import DEFAULT_DIALOG_STYLE, DefaultPosition, DefaultSize"},
        {"wx beside a list of some of its names: through wx",
         Shop("import wx\nfrom wx import Dialog\nfrom shop_pnx import *", "Dialog"), PythonWizard::MenuHandler,
         "        self.Bind(wx.EVT_MENU, self.OnOpen, id=ID_OPEN)", "from wx import EVT_MENU"},
        {"a grid's event through wx: wx.grid is imported beside it", Shop("import wx\nfrom shop_pnx import *"),
         PythonWizard::GridHandler,
         "import wx\nimport wx.grid\n        self.Bind(wx.grid.EVT_GRID_CELL_LEFT_CLICK, self.OnCell)"},
        {"wx.grid under a name of its own", Shop("import wx\nimport wx.grid as gridlib\nfrom shop_pnx import *"),
         PythonWizard::GridHandler, "        self.Bind(gridlib.EVT_GRID_CELL_LEFT_CLICK, self.OnCell)",
         "import wx.grid"},
        {"all of wx.grid's names", Shop("import wx\nfrom wx.grid import *\nfrom shop_pnx import *"),
         PythonWizard::GridHandler, "        self.Bind(EVT_GRID_CELL_LEFT_CLICK, self.OnCell)"},
        {"wx imported only below the new class's marker: the class's head reads it first",
         "# PNX: classes\n\nimport wx\nfrom shop_pnx import *\n\nclass BuyDialog(wx.Dialog):\n    pass\n",
         PythonWizard::Class, "refused: shop.py, line 3: the file imports wx only below the new class"},
        {"no import of wx: it goes in beside the file's first import", "from shop_pnx import *\n\n# PNX: classes\n",
         PythonWizard::Class, "from shop_pnx import *\nimport wx\nclass GiftDialog(wx.Dialog):"},
    });
}

// Makes a row's source from another one by a change in one place: only the first occurrence of
// `what` is replaced. The text is taken by value, so the caller's stays as it was for the other
// rows.
std::string PythonTextReplaced(std::string text, const std::string& what, const std::string& with)
{
    // `what` has to occur in the text: otherwise find gives npos and replace throws
    // std::out_of_range, which ends the test.
    text.replace(text.find(what), what.size(), with);
    return text;
}

// The binding runs on the window the constructor makes: its first
// parameter, whatever its name; a static method has none.
TEST(PythonMerge, TheObjectIsTheFirstParameterOfTheMethodThatBinds)
{
    // Python gives no meaning to the name "self"; the constructor's window is whatever its first
    // parameter is called, here dlg. A binding that said self would raise a NameError in this
    // constructor.
    const std::string dlg = Shop("import wx\nfrom shop_pnx import *", "wx.Dialog", "dlg");
    const char kFactory[] = "import wx\nfrom shop_pnx import *\n\nclass BuyDialog(wx.Dialog):\n    @staticmethod\n"
                            "    def create(parent):\n        dlg = BuyDialog(parent)\n"
                            "        # PNX: handler declarations for BuyDialog\n        return dlg\n\n"
                            "    # PNX: handler implementations for BuyDialog\n";
    // The name taken from the constructor is for the lines written into the constructor. A method
    // the wizard adds brings its own parameter, so "dlg.OnBuy" is bound above while "def
    // OnBuy(self, event):" is written below. In a class method the first parameter is the class,
    // which is no window, so it is refused like the static method.
    ExpectCases({
        {"the constructor's dlg: the handler", dlg, PythonWizard::Handler,
         "        dlg.Bind(wx.EVT_BUTTON, dlg.OnBuy, id=ID_BUY)\n    def OnBuy(self, event):"},
        {"the constructor's dlg: the menu handler", dlg, PythonWizard::MenuHandler,
         "        dlg.Bind(wx.EVT_MENU, dlg.OnOpen, id=ID_OPEN)"},
        {"the constructor's dlg: the getter's own method names its own object", dlg, PythonWizard::Getter,
         "    def GetGift(self):\n        return self.FindWindow( ID_GIFT )"},
        {"the first parameter on a line of its own",
         Shop("import wx\nfrom shop_pnx import *", "wx.Dialog", "\n            me"), PythonWizard::Handler,
         "        me.Bind(wx.EVT_BUTTON, me.OnBuy, id=ID_BUY)"},
        {"a static method holds the marker", kFactory, PythonWizard::Handler,
         "refused: shop.py, line 6: the method that holds the text mark runs on no window"},
        {"a class method holds the marker", PythonTextReplaced(kFactory, "@staticmethod\n    def create(parent):",
                                                     "@classmethod\n    def create(cls, parent):"),
         PythonWizard::Handler, "refused: shop.py, line 6: the method that holds the text mark runs on no window"},
    });
}

// A name a del unbinds is unbound for the code that runs after it, unless
// an import binds it again; an import under `if __name__ == "__main__":`
// binds nothing when another file imports this one.
TEST(PythonMerge, ANameADelUnbindsOrAMainBlockImportsIsNoneOfTheWindows)
{
    const std::string deleted = Shop("import wx\nimport shop_pnx as _pnx", "wx.Dialog", "self", "\ndel _pnx\n");
    // The name is reached through an import the wizard adds itself, under the module's own name,
    // which the del of _pnx doesn't touch.
    const char kDeleted[] = "import shop_pnx\n        self.Bind(wx.EVT_BUTTON, self.OnBuy, id=shop_pnx.ID_BUY)";
    // The block runs only when the file is started as a program. Imported by another file,
    // __name__ is the module's name, the star import doesn't run, and ID_BUY would be unbound.
    const std::string main =
        Shop("import wx", "wx.Dialog", "self", "\nif __name__ == '__main__':\n    from shop_pnx import *\n");
    // The same lines as after a del: in both cases the file has no name for the module that can be
    // counted on.
    const char kMain[] = "import shop_pnx\n        self.Bind(wx.EVT_BUTTON, self.OnBuy, id=shop_pnx.ID_BUY)";
    // Here the import and the del are both in the constructor, above the marker, so ui is unbound
    // by the time the written line runs, although the two are in the same function.
    const std::string inInit = "import wx\n\nclass BuyDialog(wx.Dialog):\n    def __init__(self, parent):\n"
                               "        import shop_pnx as ui\n        del ui\n" +
                               std::string(kDecl) + "\n\n" + kImpl + "\n";
    ExpectCases({
        {"del: the handler", deleted, PythonWizard::Handler, kDeleted},
        {"del: the menu handler", deleted, PythonWizard::MenuHandler,
         "import shop_pnx\n        self.Bind(wx.EVT_MENU, self.OnOpen, id=shop_pnx.ID_OPEN)"},
        {"del: the getter", deleted, PythonWizard::Getter,
         "import shop_pnx\n        return self.FindWindow( shop_pnx.ID_GIFT )"},
        {"del: the class", deleted, PythonWizard::Class, "import shop_pnx\n        shop_pnx.GiftDialogFunc( self, True )"},
        {"del of the module's own name", Shop("import wx\nimport shop_pnx", "wx.Dialog", "self", "\ndel shop_pnx\n"),
         PythonWizard::Handler, "refused: shop.py, line 18: \"del shop_pnx\" unbinds what line 2 imports"},
        {"del, with a star import that stays",
         Shop("import wx\nimport shop_pnx as _pnx\nfrom shop_pnx import *", "wx.Dialog", "self", "\ndel _pnx\n"),
         PythonWizard::Handler, "        self.Bind(wx.EVT_BUTTON, self.OnBuy, id=ID_BUY)"},
        {"del, then imported again",
         Shop("import wx\nimport shop_pnx as _pnx", "wx.Dialog", "self", "\ndel _pnx\nimport shop_pnx as _pnx\n"),
         PythonWizard::Getter, "        return self.FindWindow( _pnx.ID_GIFT )"},
        {"del in the constructor, above the marker", inInit, PythonWizard::Handler, kDeleted},
        {"__main__: the handler", main, PythonWizard::Handler, kMain},
        {"__main__: the class", main, PythonWizard::Class, "import shop_pnx\n        shop_pnx.GiftDialogFunc( self, True )"},
        {"__main__, with the module imported for all",
         Shop("import wx\nimport shop_pnx as ui", "wx.Dialog", "self",
              "\nif __name__ == '__main__':\n    from shop_pnx import *\n"),
         PythonWizard::Handler, "        self.Bind(wx.EVT_BUTTON, self.OnBuy, id=ui.ID_BUY)"},
    });
}

// A name is what the module's code sees when the handler runs: a binding
// below a star import hides the module's name, which is written through
// the module then; a try whose branches import the module gains the name
// in each; a class in a function reaches the function's import of wx.
TEST(PythonMerge, NamesReachTheBindingTheCodeSees)
{
    // Neither wx nor the class is at module level. The methods of a class in a function see the
    // function's locals, so wx.EVT_BUTTON is good in the constructor without another import. The
    // class being four blanks deeper, the binding has to stand at twelve blanks and the method at
    // eight.
    const std::string inFunction = "from shop_pnx import *\n\ndef make(parent):\n    import wx\n\n"
                                   "    class BuyDialog(wx.Dialog):\n        def __init__(self, parent):\n"
                                   "            wx.Dialog.__init__(self, parent, -1, 'Buy')\n"
                                   "            # PNX: handler declarations for BuyDialog\n\n"
                                   "        # PNX: handler implementations for BuyDialog\n\n"
                                   "    return BuyDialog(parent)\n";
    // The later binding wins in Python: after "ID_HELP, ID_BUY, ID_CLEAR = range(100, 103)" the
    // bare ID_BUY is 101 and no longer the generated module's, so the binding says
    // shop_pnx.ID_BUY. Of a try and its fallback only one import may take effect, so the name has
    // to be added to both. If one branch gives ID_BUY and the other only ui.ID_BUY, no single
    // spelling works in both, and the wizard refuses.
    ExpectCases({
        {"a tuple of identifiers below the star import",
         Shop("import wx\nfrom shop_pnx import *\nID_HELP, ID_BUY, ID_CLEAR = range(100, 103)"), PythonWizard::Handler,
         "from shop_pnx import *\nimport shop_pnx\n        self.Bind(wx.EVT_BUTTON, self.OnBuy, id=shop_pnx.ID_BUY)"},
        {"another module's identifier below the star import",
         Shop("import wx\nfrom shop_pnx import *\nfrom legacy_ids import ID_OPEN"), PythonWizard::MenuHandler,
         "import shop_pnx\n        self.Bind(wx.EVT_MENU, self.OnOpen, id=shop_pnx.ID_OPEN)"},
        {"a getter's identifier bound again",
         Shop("import wx\nfrom shop_pnx import *\nID_GIFT = 7"), PythonWizard::Getter,
         "        return self.FindWindow( shop_pnx.ID_GIFT )"},
        {"a try whose fallback imports the module too",
         Shop("import wx\ntry:\n    from app.shop_pnx import ID_GIFT\nexcept ImportError:\n    from shop_pnx import ID_GIFT"),
         PythonWizard::Handler,
         "    from app.shop_pnx import ID_GIFT\n    from app.shop_pnx import ID_BUY\n    from shop_pnx import ID_GIFT\n"
         "    from shop_pnx import ID_BUY\n        self.Bind(wx.EVT_BUTTON, self.OnBuy, id=ID_BUY)"},
        {"a try whose fallback binds the module under another name",
         Shop("import wx\ntry:\n    from app.shop_pnx import *\nexcept ImportError:\n    import shop_pnx as ui"),
         PythonWizard::Handler, "refused: shop.py, line 5: this branch of the try that line 3 stands in imports"},
        {"a class in a function that imports wx: the handler", inFunction, PythonWizard::Handler,
         "            self.Bind(wx.EVT_BUTTON, self.OnBuy, id=ID_BUY)\n        def OnBuy(self, event):"},
    });
}

// The wizards write python3: a file only Python 2 reads is refused, naming
// its first such line.
TEST(PythonMerge, AFilePython3CantReadIsRefused)
{
    const std::string printing = Shop("import wx\nfrom shop_pnx import *\nprint 'loading the shop'");
    // One text for all four wizards, since the check is on the file and not on what is to be
    // written.
    const char kPrint[] = "refused: shop.py, line 3 holds a Python 2 print statement";
    ExpectCases({
        {"print: the handler", printing, PythonWizard::Handler, kPrint},
        {"print: the menu handler", printing, PythonWizard::MenuHandler, kPrint},
        {"print: the getter", printing, PythonWizard::Getter, kPrint},
        {"print: the class", printing, PythonWizard::Class, kPrint},
        {"except E, e in a method below the markers",
         Shop("import wx\nfrom shop_pnx import *", "wx.Dialog", "self",
              "\n    def OnClose(self, event):\n        try:\n            self.Destroy()\n"
              "        except RuntimeError, e:\n            pass\n"),
         PythonWizard::Handler, "refused: shop.py, line 21 holds a Python 2 \"except E, name:\""},
        {"print as python3 calls it", Shop("import wx\nfrom shop_pnx import *\nprint('loading the shop')"),
         PythonWizard::Handler, "        self.Bind(wx.EVT_BUTTON, self.OnBuy, id=ID_BUY)"},
    });
}

// A refusal about an import no new method reaches names the import the
// class itself uses, not another function's.
TEST(PythonMerge, ARefusalNamesTheImportTheClassUses)
{
    // Two imports bind a ui. The one in load makes a name of the module, because of "global ui",
    // but only once somebody calls load; the one in the constructor makes a local that is there
    // whenever the binding below it runs.
    const std::string source = "import wx\n\ndef load():\n    global ui\n    import shop_pnx as ui\n\n"
                               "# PNX: classes\n\nclass BuyDialog(wx.Dialog):\n    def __init__(self, parent):\n"
                               "        import shop_pnx as ui\n        wx.Dialog.__init__(self, parent, -1, 'Buy')\n" +
                               std::string(kDecl) + "\n\n" + kMethods + "\n\n" + kImpl + "\n";
    // GetGift can count on neither ui: the local belongs to the constructor, and load may not have
    // run. So it gets an import of its own. The menu's binding stands in the constructor below the
    // local import and uses that.
    ExpectCases({
        {"the getter", source, PythonWizard::Getter,
         "import shop_pnx\n        return self.FindWindow( shop_pnx.ID_GIFT )"},
        {"the menu handler, in the constructor", source, PythonWizard::MenuHandler,
         "        self.Bind(wx.EVT_MENU, self.OnOpen, id=ui.ID_OPEN)"},
    });
}

}  // namespace

namespace members {

// A shop's file whose class BuyDialog gets names from `head` (decorators,
// then the head's bases: "class BuyDialog(BASES):"), `body` (lines of its
// body above the constructor, indented by four) and the module's lines
// `before` and `after` it.
std::string ShopWith(const std::string& before, const std::string& head, const std::string& body,
                     const std::string& after = "")
{
    return "import wx\nfrom shop_pnx import *\n" + before + "\n\n# PNX: classes\n\n" + head +
           ":\n" + body + "\n    def __init__(self, parent):\n        wx.Dialog.__init__(self, parent, -1, 'Buy')\n" +
           kDecl + "\n\n" + kMethods + "\n\n" + kImpl + "\n\n    def OnOk(self, event):\n        event.Skip()\n" + after;
}

// The class without anything that could give it names, for the rows that vary only the body or the
// code around it. Rows with a decorator put it in front, on a line of its own.
const char kPlain[] = "class BuyDialog(wx.Dialog)";

}  // namespace members

// Every way a Python class gets a member makes the name one the wizards
// refuse, on the line that makes it: its slots, an annotation a dataclass
// takes for a field, the classes of the file it names as bases, setattr on
// it; where code may make any name (exec, locals(), a decorator or a
// metaclass of its own), the class is left alone.
TEST(PythonMerge, EveryWayTheClassGetsTheNameRefusesIt)
{
    using members::kPlain;
    using members::ShopWith;
    const std::string base = "\nclass Base(wx.Dialog):\n    def OnOpen(self, event):\n        pass\n";
    ExpectCases({
        {"a slot named in a tuple", ShopWith("", kPlain, "    __slots__ = ('count', 'OnOpen')"),
         PythonWizard::MenuHandler, "refused: The class BuyDialog already has a field OnOpen (shop.py, line 8)"},
        {"a slot named by a string", ShopWith("", kPlain, "    __slots__ = 'OnOpen'"), PythonWizard::MenuHandler,
         "refused: The class BuyDialog already has a field OnOpen (shop.py, line 8)"},
        {"a slot named in a dict over lines",
         ShopWith("", kPlain,
                  "    __slots__ = {\n        'count': 'how many',\n        \"OnOpen\": 'the opening',\n    }"),
         PythonWizard::MenuHandler, "refused: The class BuyDialog already has a field OnOpen (shop.py, line 10)"},
        {"slots computed", ShopWith("NAMES = ['OnOpen']", kPlain, "    __slots__ = tuple(NAMES)"),
         PythonWizard::MenuHandler, "refused: shop.py, line 8: __slots__ is given no tuple, list or dict"},
        {"a dataclass's field without a value",
         ShopWith("from dataclasses import dataclass", "@dataclass\n" + std::string(kPlain), "    OnOpen: int"),
         PythonWizard::MenuHandler, "refused: The class BuyDialog already has a field OnOpen (shop.py, line 9)"},
        {"a method of the file's base", ShopWith(base, "class BuyDialog(Base)", ""), PythonWizard::MenuHandler,
         "refused: The class BuyDialog already has a method OnOpen (shop.py, line 5)"},
        {"a name of the base of the file's base",
         ShopWith("\nclass Root(wx.Dialog):\n    OnOpen = None\n\nclass Base(Root):\n    pass\n",
                  "class BuyDialog(Base, wx.Dialog)", ""),
         PythonWizard::MenuHandler, "refused: The class BuyDialog already has a member named OnOpen (shop.py, line 5)"},
        {"a slot of the file's base",
         ShopWith("\nclass Base(wx.Dialog):\n    __slots__ = ['OnOpen']\n", "class BuyDialog(Base)", ""),
         PythonWizard::MenuHandler, "refused: The class BuyDialog already has a field OnOpen (shop.py, line 5)"},
        {"setattr with a plain name below the class",
         ShopWith("", kPlain, "", "\nsetattr(BuyDialog, 'OnOpen', None)\n"),
         PythonWizard::MenuHandler, "refused: The class BuyDialog already has a member named OnOpen (shop.py, line 20)"},
        {"setattr with a computed name below the class",
         ShopWith("", kPlain, "", "\nif True:\n    setattr(BuyDialog, 'On' + 'Open', None)\n"),
         PythonWizard::MenuHandler, "refused: shop.py, line 21: setattr gives the class an attribute whose name is"},
        {"locals() in the class body", ShopWith("", kPlain, "    locals()['OnOpen'] = None"),
         PythonWizard::MenuHandler, "refused: shop.py, line 8: the class body may bind names by code"},
        {"vars() in the class body", ShopWith("", kPlain, "    vars().update(OnOpen=None)"), PythonWizard::Getter,
         "refused: shop.py, line 8: the class body may bind names by code"},
        {"exec in a block of the class body", ShopWith("", kPlain, "    if True:\n        exec('OnOpen = None')"),
         PythonWizard::MenuHandler, "refused: shop.py, line 9: the class body may bind names by code"},
        {"a class decorator of the file's own that sets an attribute",
         ShopWith("def adding(cls):\n    cls.OnOpen = None\n    return cls", "@adding\n" + std::string(kPlain), ""),
         PythonWizard::MenuHandler, "refused: shop.py, line 9: a class decorator other than those"},
        {"a metaclass of the file's own that makes the class",
         ShopWith("class Maker(type):\n    def __new__(mcs, name, bases, ns):\n        return type.__new__(mcs, name, "
                  "bases, ns)",
                  "class BuyDialog(wx.Dialog, metaclass=Maker)", ""),
         PythonWizard::Getter, "refused: shop.py, line 9: its metaclass may put any name in the class"},
        // A decorator that registers the class and returns it, a metaclass
        // whose only method is a singleton's __call__: their bodies give
        // the class no member.
        {"a class decorator of the file's own that registers the class",
         ShopWith("SCREENS = {}\ndef screen(name):\n    def register(cls):\n        SCREENS[name] = cls\n"
                  "        return cls\n    return register",
                  "@screen('buy')\n" + std::string(kPlain), ""),
         PythonWizard::MenuHandler, "    def OnOpen(self, event):"},
        {"a singleton metaclass of the file's own",
         ShopWith("class Single(type):\n    _made = {}\n    def __call__(cls, *args, **kwargs):\n"
                  "        if cls not in cls._made:\n            cls._made[cls] = super().__call__(*args, **kwargs)\n"
                  "        return cls._made[cls]",
                  "class BuyDialog(wx.Dialog, metaclass=Single)", ""),
         PythonWizard::Getter, "    def GetGift(self):"},
        {"a base that binds names by code",
         ShopWith("\nclass Base(wx.Dialog):\n    exec('OnOpen = None')\n", "class BuyDialog(Base)", ""),
         PythonWizard::MenuHandler, "refused: shop.py, line 5: the class body may bind names by code"},
        {"a base of a base that binds names by code",
         ShopWith("\nclass Root(wx.Dialog):\n    exec('OnOpen = None')\n\nclass Base(Root):\n    pass\n",
                  "class BuyDialog(Base)", ""),
         PythonWizard::MenuHandler,
         "refused: shop.py, line 5: the class body may bind names by code (locals(), vars(), exec, setattr), which "
         "the wizards can't read. The wizards can't be sure how the language reads these lines, so they change "
         "nothing in Root. BuyDialog inherits from Root: they leave it alone too."},
        {"a base whose __init_subclass__ may give it names",
         ShopWith("\nclass Base(wx.Dialog):\n    def __init_subclass__(cls):\n        cls.OnOpen = None\n",
                  "class BuyDialog(Base)", ""),
         PythonWizard::MenuHandler, "refused: shop.py, line 5: the base Base has an __init_subclass__"},
        // What Python reads as binding no name of the class leaves it as it was.
        {"dataclass and ABCMeta add no method",
         ShopWith("import abc\nfrom dataclasses import dataclass",
                  "@dataclass\nclass BuyDialog(wx.Dialog, metaclass=abc.ABCMeta)",
                  "    count: int = 0\n    __slots__ = ()"),
         PythonWizard::MenuHandler, "    def OnOpen(self, event):"},
        {"a name in a string", ShopWith("", kPlain, "    label = 'OnOpen'"), PythonWizard::MenuHandler,
         "    def OnOpen(self, event):"},
        // The object's attribute, which a method of the class would be
        // hidden by; a base no module of the project gives.
        {"a setattr on the object",
         ShopWith("", kPlain, "    def Reset(self):\n        setattr(self, 'OnOpen', None)"),
         PythonWizard::MenuHandler, "refused: The class BuyDialog already gets a field OnOpen from shop.py, line 9."},
        {"a base of another file's", ShopWith("from shop_base import Base", "class BuyDialog(Base)", ""),
         PythonWizard::MenuHandler,
         "refused: shop.py, line 7: BuyDialog derives from Base of the module shop_base, which is not one of the "
         "project's modules"},
    });
}

// In a package whose __init__.py reloads the generated module above its
// re-export and then imports a module of constants, the handler's name
// joins the file's own line of the package's names; where a module the
// file imports binds that name of the package again, it goes through the
// generated module.
TEST(PythonMerge, TheModulesThePackageAndTheFileRunAreRead)
{
    // Two modules of the package that differ in what running them does to it: config binds names
    // of its own only, while helper assigns to the package itself, so after its import shop.ID_BUY
    // is 40000 and no longer the generated module's value.
    const std::map<std::string, std::string> modules = {
        {"shop.config", "TAX = 0.2\nSHOP = 'x'\n"}, {"shop.helper", "import shop\nshop.ID_BUY = 40000\n"}};
    // The folder stands in for the disk: the wizard learns the package's name, the modules beside
    // the file and their texts from it, so the test needs no files.
    PythonFolder folder;
    folder.package = "shop";
    folder.neighbours = {"config", "helper", "shop_pnx"};
    // The package's __init__.py takes over all names of shop_pnx by a star import, which is what
    // lets the file write "from . import ID_BUY". The reload stands above that import, so the
    // names taken over are those of the reloaded module.
    folder.readInit = [](const wxString& package, SourceLines* lines) {
        *lines = TextLines("import importlib\nfrom . import shop_pnx\nimportlib.reload(shop_pnx)\n"
                           "from .shop_pnx import *\nfrom . import config\n");
        // The lines are filled in whatever the package, but only shop is reported as read, so the
        // text doesn't count for another package.
        return package == "shop";
    };
    // The map is captured by value, so the function carries the texts with it and doesn't depend
    // on the local variable.
    folder.readModule = [modules](const wxString& module, SourceLines* lines) {
        const auto found = modules.find(module.utf8_string());
        // For a module that isn't in the map the caller's lines stay untouched, and the result
        // false says that there is nothing to read.
        if (found != modules.end())
            *lines = TextLines(found->second);
        return found != modules.end();
    };
    // The file takes its names from the package and runs config, which binds TAX and SHOP but not
    // ID_BUY. The package's ID_BUY is therefore still the generated one, and the bare name may be
    // used.
    const std::string own = AfterWizard(
        BuyDialogFile("from . import ShopDialogFunc, MyMenuBarFunc, config", kClasses, kDecl, kMethods, kImpl),
        PythonWizard::Handler, folder);
    // The line breaks at both ends ask for the whole line: ID_BUY was added at the end of the
    // existing import, with the names already there kept in order.
    EXPECT_NE(own.find("\nfrom . import ShopDialogFunc, MyMenuBarFunc, config, ID_BUY\n"), std::string::npos) << own;
    EXPECT_NE(own.find("self.Bind(wx.EVT_BUTTON, self.OnBuy, id=ID_BUY)"), std::string::npos) << own;
    // Looked for anywhere in the text, so this also rules out "from . import shop_pnx": the name
    // needs no second way to the module.
    EXPECT_EQ(own.find("import shop_pnx"), std::string::npos) << own;
    // The only difference that counts is helper, which the file runs. Taking ID_BUY from the
    // package would now bind the handler to 40000, an identifier the button doesn't have.
    const std::string rebound = AfterWizard(
        BuyDialogFile("from . import ShopDialogFunc\nfrom . import helper", kClasses, kDecl, kMethods, kImpl),
        PythonWizard::Handler, folder);
    // The generated module's own ID_BUY is untouched by the assignment to the package, so the
    // binding goes through the module.
    EXPECT_NE(rebound.find("self.Bind(wx.EVT_BUTTON, self.OnBuy, id=shop_pnx.ID_BUY)"), std::string::npos) << rebound;
    // The file stands in the package, so the added import is relative; a plain "import shop_pnx"
    // would look for a module outside it.
    EXPECT_NE(rebound.find("\nfrom . import shop_pnx\n"), std::string::npos) << rebound;
}
