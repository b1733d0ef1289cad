// A Python class's members from outside its body, as Python finds them: a
// mixin or a base in another module of the project (relative, absolute,
// through a module's alias, two modules deep, beside a script), the
// attributes its methods set on the object, the wx classes it derives from
// as the installed toolkit lists them, what object gives every class, and
// its metaclass's own members. A source that can't be read (a module
// outside the project, a computed setattr, the toolkit not to be asked)
// leaves the class alone, saying which. The toolkit is asked of python3
// once, and the answer kept.
#include "reading/structure_test_lines.h"
#include "support/PythonToolkitAnswer.h"
#include "support/TestSupport.h"
#include "wizards/HandlerMerge.h"

#include "programs/KeptAnswers.h"
#include "reading/python/PythonModuleMembers.h"

#include <wx/filename.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <sys/stat.h>

namespace {

// The small toolkit answer for every test of the program (the merge tests
// of other files derive from wx.Dialog too).
::testing::Environment* const kSmallPythonToolkit =
    ::testing::AddGlobalTestEnvironment(new SmallPythonToolkitEnvironment);

// The project's modules, by dotted name, as texts.
PythonProjectModules ModulesOf(const std::string& package, const std::map<std::string, std::string>& files)
{
    PythonProjectModules modules;
    modules.package = package;
    modules.read = [files](const wxString& dotted, SourceLines* lines, wxString* file) {
        const auto found = files.find(dotted.utf8_string());
        if (found == files.end())
            return false;
        *lines = TextLines(found->second);
        wxString path = dotted;
        path.Replace(".", "/");
        *file = path + ".py";
        return true;
    };
    return modules;
}

// The handler `method` on ID_BUY's button of the class BuyDialog (its
// head's bases, its body's lines above the markers) of the module
// shop/buy.py: "applied", or "refused: " and the message.
std::string Handler(const std::string& imports, const std::string& bases, const std::string& body,
                    const std::string& method, const std::map<std::string, std::string>& modules,
                    const std::string& package = "shop")
{
    const std::string source = "import wx\n" + imports + "\nfrom shop_pnx import *\n\nclass BuyDialog(" + bases +
                               "):\n" + body +
                               "\n    def __init__(self, parent):\n        wx.Dialog.__init__(self, parent)\n"
                               "        # PNX: handler declarations for BuyDialog\n\n"
                               "    # PNX: methods for BuyDialog\n\n"
                               "    # PNX: handler implementations for BuyDialog\n";
    MergeTexts texts;
    texts.language = CodeLanguage::Python;
    texts.SetLines(texts.SourceFile(), TextLines(source));
    texts.sourceName = "buy.py";
    texts.pythonModule = "shop_pnx";
    texts.pythonModules = ModulesOf(package, modules);
    HandlerChoices choices;
    choices.className = "BuyDialog";
    choices.row = FindControlEvents("wxButton");
    choices.event = choices.row->Events()[0];
    choices.controlId = "ID_BUY";
    choices.method = wxString::FromUTF8(method.c_str());
    const MergeResult result = MergeHandler(texts, choices);
    return result.Ok() ? "applied" : "refused: " + result.message.utf8_string();
}

const char kMixins[] =
    "import wx\n"
    "\n"
    "class HelpMixin:\n"
    "    def __init__(self):\n"
    "        self.Bind(wx.EVT_BUTTON, self.OnHelp, id=wx.ID_HELP)\n"
    "        self.help_shown = False\n"
    "\n"
    "    def OnHelp(self, event):\n"
    "        self.help_shown = True\n"
    "\n"
    "    def GetHelpButton(self):\n"
    "        return self.FindWindowById(wx.ID_HELP)\n";

struct InheritedCase
{
    const char* what;
    std::string imports;
    std::string bases;
    std::string body;
    const char* method;
    std::map<std::string, std::string> modules;
    // "applied", or the start of the refusal, or (with "...") a part of it.
    std::string expected;
    std::string package = "shop";
};

void ExpectInherited(const std::vector<InheritedCase>& cases)
{
    for (const InheritedCase& c : cases) {
        const std::string got = Handler(c.imports, c.bases, c.body, c.method, c.modules, c.package);
        if (c.expected.rfind("...", 0) == 0)
            EXPECT_NE(got.find(c.expected.substr(3)), std::string::npos) << c.what << ": " << got;
        else
            EXPECT_EQ(got.substr(0, c.expected.size()), c.expected) << c.what << ": " << got;
    }
}

}  // namespace

// A mixin's or a base's members in the project's other modules, found as
// the import system finds them, are refused where they stand; one a new
// method would override says so.
TEST(PythonInheritedMembers, ABaseInAnotherModuleOfTheProject)
{
    const std::map<std::string, std::string> mixins{{"shop.mixins", kMixins}};
    const std::string two = "from .base import Root\n\nclass HelpMixin(Root):\n    pass\n";
    const std::string root = "class Root(object):\n    def OnHelp(self, event):\n        pass\n";
    ExpectInherited({
        {"a relative import", "from .mixins import HelpMixin", "HelpMixin, wx.Dialog", "", "OnHelp", mixins,
         "refused: The class BuyDialog already gets a method OnHelp from shop/mixins.py, line 8, which a new method "
         "of that name would override."},
        {"a getter's name of the mixin", "from .mixins import HelpMixin", "HelpMixin, wx.Dialog", "", "GetHelpButton",
         mixins, "...a method GetHelpButton from shop/mixins.py, line 11"},
        {"an attribute the mixin's method sets", "from .mixins import HelpMixin", "HelpMixin, wx.Dialog", "",
         "help_shown", mixins, "...a field help_shown from shop/mixins.py, line 6"},
        {"an absolute import", "from shop.mixins import HelpMixin", "HelpMixin, wx.Dialog", "", "OnHelp", mixins,
         "...from shop/mixins.py, line 8"},
        {"a module's alias", "import shop.mixins as m", "m.HelpMixin, wx.Dialog", "", "OnHelp", mixins,
         "...from shop/mixins.py, line 8"},
        {"the module imported from its package", "from . import mixins", "mixins.HelpMixin, wx.Dialog", "", "OnHelp",
         mixins, "...from shop/mixins.py, line 8"},
        {"a base of the mixin in a third module", "from .mixins import HelpMixin", "HelpMixin, wx.Dialog", "",
         "OnHelp", {{"shop.mixins", two}, {"shop.base", root}}, "...from shop/base.py, line 2"},
        {"a mixin beside a script", "from mixins import HelpMixin", "HelpMixin, wx.Dialog", "", "OnHelp",
         {{"mixins", kMixins}}, "...from mixins.py, line 8", ""},
        {"a name the mixin lacks", "from .mixins import HelpMixin", "HelpMixin, wx.Dialog", "", "OnBuy", mixins,
         "applied"},
        // What can't be read leaves the class alone, saying which.
        {"a module the project lacks", "from shoplib.widgets import Fancy", "Fancy, wx.Dialog", "", "OnBuy", mixins,
         "refused: buy.py, line 5: BuyDialog derives from Fancy of the module shoplib.widgets, which is not one of "
         "the project's modules"},
        {"a base neither defined nor imported", "", "Fancy, wx.Dialog", "", "OnBuy", mixins,
         "...derives from Fancy, which is neither a class of the file above it nor imported there"},
        {"a computed base", "", "make_base(), wx.Dialog", "", "OnBuy", mixins, "...a base of BuyDialog is computed"},
    });
}

// The attributes the class's methods set on the object are its objects'
// members: a method of that name would be hidden by them.
TEST(PythonInheritedMembers, AttributesTheMethodsSet)
{
    ExpectInherited({
        {"an attribute set in __init__", "", "wx.Dialog", "    def Reset(self):\n        self.colour = 'red'", "colour",
         {}, "refused: The class BuyDialog already gets a field colour from buy.py, line 7."},
        {"setattr with a literal name", "", "wx.Dialog",
         "    def Reset(self):\n        if True:\n            setattr(self, 'colour', 'red')", "colour", {},
         "...a field colour from buy.py, line 8"},
        {"setattr over a literal dict", "", "wx.Dialog",
         "    def Reset(self):\n        for name, value in {'colour': 'red', 'size': 3}.items():\n"
         "            setattr(self, name, value)",
         "size", {}, "...a field size from buy.py, line 7"},
        {"setattr over a literal list", "", "wx.Dialog",
         "    def Reset(dlg):\n        for name in ['colour', 'size']:\n            setattr(dlg, name, None)", "colour",
         {}, "...a field colour from buy.py, line 7"},
        {"setattr with a name from elsewhere", "", "wx.Dialog",
         "    def Reset(self, names):\n        for name in names:\n            setattr(self, name, None)", "OnBuy", {},
         "refused: buy.py, line 8: setattr gives the objects of BuyDialog an attribute whose name is computed"},
        {"another object's attribute", "", "wx.Dialog", "    def Reset(self, other):\n        other.colour = 'red'",
         "colour", {}, "applied"},
    });
}

// The toolkit's classes' members as the installed wx lists them, object's
// and type's, and a metaclass's own.
TEST(PythonInheritedMembers, TheToolkitsTheRootsAndTheMetaclasss)
{
    const std::string single = "class Single(type):\n    _made = {}\n    def __call__(cls, *args):\n"
                               "        if cls not in cls._made:\n            cls._made[cls] = super().__call__(*args)\n"
                               "        return cls._made[cls]\n";
    ExpectInherited({
        {"a method of wx.Dialog's", "", "wx.Dialog", "", "Show", {},
         "refused: The class BuyDialog already gets a method Show from wx.Dialog.Show, which a new method of that "
         "name would override."},
        {"a property of wx.Dialog's", "", "wx.Dialog", "", "Title", {},
         "refused: The class BuyDialog already gets a property Title from wx.Dialog.Title."},
        {"a method of wx.Dialog's own", "", "wx.Dialog", "", "ShowModal", {}, "...from wx.Dialog.ShowModal"},
        {"wx's class imported by name", "from wx import Frame", "Frame", "", "SetTitle", {},
         "...from wx.Frame.SetTitle"},
        {"a grid's method", "import wx.grid", "wx.grid.Grid", "", "SetCellValue", {}, "...from wx.grid.Grid"},
        {"a class the toolkit doesn't list", "", "wx.NoSuchDialog", "", "OnBuy", {},
         "refused: BuyDialog derives from wx.NoSuchDialog, which the installed wxPython (4.2.0"},
        {"wx's class by a star import", "from wx import *", "Dialog", "", "SetTitle", {},
         "...from wx.Dialog.SetTitle"},
        {"type's, the class on no base", "", "object", "", "mro", {}, "...a member named mro from type.mro"},
        {"a metaclass's own attribute", "\n" + single, "wx.Dialog, metaclass=Single", "", "_made", {},
         "...a member named _made from buy.py, line 4"},
        {"a name none gives", "", "wx.Dialog", "", "OnBuy", {}, "applied"},
    });
}

// python3 is asked once: its answer is kept for the wx version it gives,
// read back while the toolkit's file is unchanged; a python3 that can't
// answer is a note, never an answer.
TEST(PythonInheritedMembers, TheToolkitIsAskedOnceAndItsAnswerKept)
{
    const wxString folder = TempDir() + "/python_toolkit_asked";
    wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    const std::string bin = (folder + "/bin").utf8_string();
    const std::string cache = (folder + "/cache").utf8_string();
    mkdir(bin.c_str(), 0700);
    const std::string init = (folder + "/__init__.py").utf8_string();
    ASSERT_TRUE(WriteFileBytes(wxString::FromUTF8(init), "# wx\n"));
    std::string answer = SmallPythonToolkitAnswer();
    answer.replace(answer.find("/nowhere/wx/__init__.py"), 23, init);
    ASSERT_TRUE(WriteFileBytes(wxString::FromUTF8(folder.utf8_string() + "/answer.txt"), answer));
    const std::string oldPath = getenv("PATH") ? getenv("PATH") : "";
    const char* oldCache = getenv("XDG_CACHE_HOME");
    const std::string keptCache = oldCache ? oldCache : "";
    // The fake alone on PATH: a later python3 (the machine's) would answer.
    setenv("PATH", bin.c_str(), 1);
    setenv("XDG_CACHE_HOME", cache.c_str(), 1);
    struct Fake
    {
        const char* what;
        std::string script;
        const char* unread;  // empty: it answers
    };
    const std::string runs = folder.utf8_string() + "/runs";
    const Fake fakes[] = {
        {"silent", "#!/bin/sh\nexit 0\n", "python3 gave no list of wx's classes"},
        {"failing", "#!/bin/sh\necho 'No module named wx' >&2\nexit 1\n", "python3 can't import wx"},
        {"cut short", "#!/bin/sh\n/usr/bin/head -n 8 '" + folder.utf8_string() + "/answer.txt'\n",
         "python3's list of wx's classes is not whole"},
        {"answering", "#!/bin/sh\necho run >> '" + runs + "'\n/bin/cat '" + folder.utf8_string() + "/answer.txt'\n", ""},
    };
    for (const Fake& fake : fakes) {
        const std::string python = bin + "/python3";
        ASSERT_TRUE(WriteFileBytes(wxString::FromUTF8(python), fake.script));
        chmod(python.c_str(), 0700);
        SetPythonToolkitAnswerForTesting(nullptr);
        const auto members = AskPythonToolkitMembers(20);
        EXPECT_EQ(members->unread.utf8_string(), fake.unread) << fake.what;
        EXPECT_EQ(members->Has("wx.Dialog", "SetTitle"), *fake.unread == '\0') << fake.what;
    }
    // Asked again by a process that forgot it: the kept answer, no run.
    SetPythonToolkitAnswerForTesting(nullptr);
    const auto kept = AskPythonToolkitMembers(20);
    EXPECT_TRUE(kept->Has("wx.Frame", "SetMenuBar"));
    EXPECT_EQ(ReadFileBytes(wxString::FromUTF8(runs)), "run\n");
    // The toolkit's file changed: asked again.
    ASSERT_TRUE(WriteFileBytes(wxString::FromUTF8(init), "# wx, another version\n"));
    SetPythonToolkitAnswerForTesting(nullptr);
    EXPECT_TRUE(AskPythonToolkitMembers(20)->Has("wx.Dialog", "Show"));
    EXPECT_EQ(ReadFileBytes(wxString::FromUTF8(runs)), "run\nrun\n");
    // A python3 without wx first on PATH, one with it later: the later answers.
    const std::string later = (folder + "/later").utf8_string();
    mkdir(later.c_str(), 0700);
    ASSERT_TRUE(WriteFileBytes(wxString::FromUTF8(later + "/python3"),
                               "#!/bin/sh\n/bin/cat '" + folder.utf8_string() + "/answer.txt'\n"));
    chmod((later + "/python3").c_str(), 0700);
    ASSERT_TRUE(WriteFileBytes(wxString::FromUTF8(bin + "/python3"), "#!/bin/sh\nexit 1\n"));
    setenv("PATH", (bin + ":" + later).c_str(), 1);
    SetPythonToolkitAnswerForTesting(nullptr);
    EXPECT_TRUE(AskPythonToolkitMembers(20)->Has("wx.Dialog", "ShowModal"));
    setenv("PATH", oldPath.c_str(), 1);
    if (oldCache)
        setenv("XDG_CACHE_HOME", keptCache.c_str(), 1);
    else
        unsetenv("XDG_CACHE_HOME");
    SetPythonToolkitAnswerForTesting(&SmallPythonToolkitAnswer());
    // The toolkit not to be had leaves a class on wx's classes alone.
    const std::string none;
    SetPythonToolkitAnswerForTesting(&none);
    EXPECT_EQ(Handler("", "wx.Dialog", "", "OnBuy", {}).substr(0, 100),
              std::string("refused: BuyDialog derives from wx.Dialog, whose members the wizards ask of the "
                          "installed wxPython, and python3 gave no list of wx's classes. They change nothing in "
                          "BuyDialog.")
                  .substr(0, 100));
    SetPythonToolkitAnswerForTesting(&SmallPythonToolkitAnswer());
}
