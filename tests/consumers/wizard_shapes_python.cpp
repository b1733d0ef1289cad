// Writes what check_wizard_shapes_python.sh hands to python3: users' Python
// files in shapes taken along independent axes (every value, and every pair
// of values of two axes, in some shape: CoveringShapes asserts it), each
// with every wizard run on it, and the driver beside them. The axes: how the
// file imports wx; how it imports the generated module (every form; in the
// constructor; beside a block that runs only as the program; beside names
// only type checkers read; under an alias it deletes again; in a try whose
// fallback imports it from another path; bound by importlib's call;
// beside the module's own name taken; in a package run with python3 -m
// whose file imports its neighbours relatively, or gets the generated names
// through the package, its star import under an __all__, a re-export
// deleted or conditional, names it imports by name (one under a name of
// its own; in a try whose except clause sets them to None), names it
// answers through a module __getattr__, or its module bound by "from pkg import
// screens"; in a package's folder run as a script's; in a folder without
// __init__.py run as a namespace package; a plugin loaded by its path that
// gets the module through a call); the name
// of the constructor's first parameter; where the class stands (the
// module's level, inside another class, inside an if, inside a def); the
// layout (four or two blanks or tabs, LF or CR
// LF); whether the module binds the identifier again (a tuple of
// identifiers, another module's, another module's star import, a
// function's global, an annotation); and what stands before the imports (a
// "from __future__" import, a docstring, both).
//
// On each shape's class Dlg_<tag>: the event handler (OnSend on the button
// ID_SEND), the menu handler (OnOpen on ID_OPEN), the getter (GetEntry for
// the text control ID_ENTRY); then the class wizard's New_<tag> (OnOk,
// OnPaint, Validate, the dialog function MyDialogFunc) with a handler and a
// getter of its own. Every block goes in through the editor's insertion. A
// wizard that refuses must name the line that decides (an import of the
// generated module, the del of its alias, the binding that hides its
// name); what it writes, the driver runs (manifest lists, per shape, the
// class, the wizards that wrote and what stands before the imports).
//
// --skeleton-spelling: the wizards spell every name as a skeleton does;
// --refuse-all: every wizard's answer is taken for a refusal; the breaks
// of the check's self-test (--break=NAME): "noline" (refusals are written
// without their line, and a refusal naming none is taken), "axis" (one
// axis value dropped), "import-first" (the imports a wizard adds go in
// above the file's first line), "nothing" (the manifest hands the driver
// no shape), "failing" (one handler raises when its event comes),
// "swapped" (the menu event is bound to the button's handler). The check
// must notice each.
// Usage: wizard_shapes_python [--skeleton-spelling | --refuse-all] [--break=NAME] DIRECTORY
#include "consumers/shape_axes.h"
#include "consumers/wizard_shapes_tools.h"
#include "editor/SourceEditing.h"
#include "items/ControlEvents.h"
#include "wizards/ClassGenerator.h"
#include "wizards/GetterMerge.h"
#include "wizards/HandlerMerge.h"
#include "wizards/NameSpelling.h"
#include "wizards/SourceIndent.h"

#include <wx/filename.h>

#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// ---- The axes ---------------------------------------------------------------------

// How the file imports wx, and how its own class names the base.
struct WxImport
{
    const char* name;
    const char* lines;
    const char* base;
};

const WxImport kWxImports[] = {
    {"wx", "import wx", "wx.Dialog"},
    {"as_w", "import wx as w", "w.Dialog"},
    {"list", "from wx import (Dialog,\n                ID_ANY)", "Dialog"},
    {"star", "from wx import *", "Dialog"},
};

// How a shape's file runs: as a script in the folder that holds the
// generated module (the folder on sys.path), or in a package beside it
// (a folder with __init__.py) run with python3 -m, or that package's folder
// run as a script's, or in a folder without __init__.py run with python3 -m
// (a namespace package), or as a plugin another program loads by its path
// from a folder that is not on sys.path.
enum class Run { Script, Package, PackageFolder, Namespace, Plugin };

// How the file imports the generated module: its top lines, the
// constructor's own lines before the dialog function's call, how the class
// calls the dialog function, and the file's last lines ("{pkg}" is the
// shape's package). In a package, also how it runs, what its __init__.py
// holds and what the module beside it ("helpers") holds.
struct ModuleImport
{
    const char* name;
    const char* top;
    const char* inConstructor;
    const char* call;
    const char* tail;
    Run run = Run::Script;
    const char* init = "";
    const char* helpers = "";
    // A package's module "screens" (a folder with its __init__.py): what
    // that __init__.py holds; empty: none.
    const char* screens = "";
};

// A plugin's top: it loads the generated module beside it by its path, as
// the program loads the plugin, and reads its names through what the call
// gives.
const char kPluginTop[] =
    "import importlib.util\nimport os\n\n\ndef _load_beside(name):\n"
    "    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), name + '.py')\n"
    "    spec = importlib.util.spec_from_file_location('beside_' + name, path)\n"
    "    module = importlib.util.module_from_spec(spec)\n    spec.loader.exec_module(module)\n"
    "    return module\n\n\nui = _load_beside('check_pnx')";

const ModuleImport kModuleImports[] = {
    {"star", "from check_pnx import *", "", "MyDialogFunc", ""},
    {"plain", "import check_pnx", "", "check_pnx.MyDialogFunc", ""},
    {"alias", "import check_pnx as ui", "", "ui.MyDialogFunc", ""},
    {"list", "from check_pnx import (MyDialogFunc,\n    ID_ENTRY)", "", "MyDialogFunc", ""},
    {"function", "", "import check_pnx as ui", "ui.MyDialogFunc", ""},
    {"main", "import check_pnx as ui", "", "ui.MyDialogFunc",
     "if __name__ == '__main__':\n    from check_pnx import *\n    print('the shop')\n"},
    {"checking", "from typing import TYPE_CHECKING\nimport check_pnx\nif TYPE_CHECKING:\n"
                 "    from check_pnx import ID_SEND, ID_OPEN, ID_ENTRY",
     "", "check_pnx.MyDialogFunc", ""},
    {"deleted", "import check_pnx as _pnx\nMyDialogFunc = _pnx.MyDialogFunc\ndel _pnx", "", "MyDialogFunc", ""},
    // The package's path fails where the driver runs: the fallback binds.
    {"try", "try:\n    from shop_pkg.check_pnx import (MyDialogFunc,\n        ID_ENTRY)\nexcept ImportError:\n"
            "    from check_pnx import MyDialogFunc, ID_ENTRY",
     "", "MyDialogFunc", ""},
    // Only the constructor binds the names: no new method sees them.
    {"function_list", "", "from check_pnx import MyDialogFunc, ID_OPEN", "MyDialogFunc", ""},
    // importlib's call binds the module by a literal name.
    {"importlib", "import importlib\nui = importlib.import_module('check_pnx')", "", "ui.MyDialogFunc", ""},
    // The module's own name is the file's too: where a shorter spelling
    // is hidden, nothing reaches the name.
    {"shadowed", "from check_pnx import *\ncheck_pnx = 'the shop'", "", "MyDialogFunc", ""},
    // In a package run with python3 -m, beside the generated module: the
    // file imports its neighbours relatively (an added "import check_pnx"
    // is found nowhere there)...
    {"pkg_relative", "from . import helpers", "", "helpers.MyDialogFunc", "", Run::Package, "",
     "from .check_pnx import *\n"},
    // ... or gets the generated names through its package, whose
    // __init__.py imports them all: by name, or through the package.
    {"pkg_through", "from {pkg} import (MyDialogFunc,\n    ID_ENTRY)", "", "MyDialogFunc", "", Run::Package,
     "from .check_pnx import *\n"},
    {"pkg_module", "import {pkg}", "", "{pkg}.MyDialogFunc", "", Run::Package, "from .check_pnx import *\n"},
    // The package's folder run as a script's: its neighbours are top-level
    // modules, and so is the generated module.
    {"pkg_top_level", "import helpers", "", "helpers.MyDialogFunc", "", Run::PackageFolder, "",
     "from check_pnx import *\n"},
    // A star import of the package binds only what its __all__ lists.
    {"pkg_all", "from {pkg} import *", "", "MyDialogFunc", "", Run::Package,
     "__all__ = ['MyDialogFunc', 'ID_ENTRY']\ntry:\n    from .check_pnx import *\nexcept ImportError:\n    pass\n"},
    // A re-export that a line below takes away, or that runs only on
    // another platform, proves nothing of those names.
    {"pkg_deleted", "from {pkg} import (MyDialogFunc,\n    ID_ENTRY)", "", "MyDialogFunc", "", Run::Package,
     "from .check_pnx import *\ndel ID_SEND, ID_OPEN\n"},
    {"pkg_conditional", "from {pkg} import (MyDialogFunc,\n    ID_ENTRY)", "", "MyDialogFunc", "", Run::Package,
     "from .check_pnx import MyDialogFunc, ID_ENTRY\nimport sys\nif sys.platform == 'win32':\n"
     "    from .check_pnx import *\n"},
    // A package that imports some of the names by name, the dialog
    // function under a name of its own, which the file imports from it:
    // those names go through the file's own, ID_OPEN through the module.
    {"pkg_listed", "from . import build_it, ID_ENTRY", "", "build_it", "", Run::Package,
     "from .check_pnx import MyDialogFunc as build_it\nfrom .check_pnx import ID_SEND, ID_ENTRY\n"
     "__all__ = ['build_it', 'ID_SEND', 'ID_ENTRY']\n"},
    // A package that imports the names in a try whose except clause sets
    // them to None: the module is there, so they are the module's and go
    // through the package...
    {"pkg_try", "from {pkg} import (MyDialogFunc,\n    ID_ENTRY)", "", "MyDialogFunc", "", Run::Package,
     "try:\n    from .check_pnx import MyDialogFunc, ID_SEND, ID_OPEN, ID_ENTRY\nexcept ImportError:\n"
     "    MyDialogFunc = ID_SEND = ID_OPEN = ID_ENTRY = None\n"},
    // ... and one that answers them through a module __getattr__, which
    // isn't read: they go through the module.
    {"pkg_getattr", "from {pkg} import (MyDialogFunc,\n    ID_ENTRY)", "", "MyDialogFunc", "", Run::Package,
     "import importlib\n\n\ndef __getattr__(name):\n"
     "    return getattr(importlib.import_module('.check_pnx', __name__), name)\n"},
    // The package's module that re-exports the names, by a from-import.
    {"pkg_submodule", "from {pkg} import screens", "", "screens.MyDialogFunc", "", Run::Package, "", "",
     "from ..check_pnx import *\n"},
    // A folder without __init__.py whose file imports relatively: it runs
    // as a namespace package.
    {"namespace", "from . import helpers", "", "helpers.MyDialogFunc", "", Run::Namespace, "",
     "from .check_pnx import *\n"},
    // A plugin loaded by its path gets the generated module beside it
    // through a call.
    {"plugin", kPluginTop, "", "ui.MyDialogFunc", "", Run::Plugin},
};

// What the module binds again below its imports (or above them): the
// names the generated module's button and menu identifiers have (the
// driver fires the generated module's, after calling reset_ids where the
// module has it).
struct Rebinding
{
    const char* lines;
    bool above = false;
};

const Rebinding kRebindings[] = {
    {""},
    {"ID_HELP, ID_SEND, ID_CLEAR = range(100, 103)"},
    {"from legacy_ids import ID_OPEN, ID_SEND"},
    // Another module's star import: its names can't be read.
    {"from legacy_ids import *"},
    // A function's global binds whenever it is called, above the import too.
    {"def reset_ids():\n    global ID_SEND, ID_OPEN\n    ID_SEND, ID_OPEN = 500, 501\n", true},
    // An annotation binds nothing; a star import below binds again.
    {"ID_SEND: int\nID_OPEN = 0\nfrom check_pnx import *"},
};

// What stands before the imports: it must stay first (python3 refuses a
// "from __future__" import below another statement) and the docstring must
// stay the module's __doc__, which the driver sees.
struct FileHead
{
    const char* name;
    const char* lines;
};

const FileHead kHeads[] = {
    {"none", ""},
    {"future", "from __future__ import annotations\n"},
    {"doc", "\"\"\"The shop's windows.\"\"\"\n"},
    {"doc_future", "\"\"\"The shop's windows.\"\"\"\n\nfrom __future__ import annotations\n"},
};

const char* const kObjects[] = {"self", "dlg"};

// Where the class stands: its lines' first level, what opens and closes
// it, and the path the driver finds it by ("{}" is the class's name; "f()"
// what f returns).
struct ClassNesting
{
    const char* name;
    const char* opening;  // "" at the module's level
    const char* closing;
    const char* path;
};

const ClassNesting kNestings[] = {
    {"top", "", "", "{}"},
    {"in_class", "class Shop:\n    '''The shop's windows.'''\n", "", "Shop.{}"},
    {"in_if", "if True:\n", "", "{}"},
    // The function's own import of wx reaches the class through the closure.
    {"in_def", "def shop_windows():\n    import wx\n", "    return {}\n", "shop_windows()"},
    // So does its own menu identifier, before the module's.
    {"in_def_id", "def shop_windows():\n    ID_OPEN = 7\n", "    return {}\n", "shop_windows()"},
};

struct Layout
{
    const char* name;
    const char* unit;
    const char* lineEnd;
};

const Layout kLayouts[] = {
    {"four_lf", "    ", "\n"}, {"two_lf", "  ", "\n"}, {"tab_lf", "\t", "\n"},
    {"four_crlf", "    ", "\r\n"}, {"tab_crlf", "\t", "\r\n"},
};

// ---- A shape's file -----------------------------------------------------------------

std::string Indented(const std::string& lines, const std::string& by)
{
    std::string text;
    size_t start = 0;
    while (start < lines.size()) {
        size_t end = lines.find('\n', start);
        if (end == std::string::npos)
            end = lines.size();
        const std::string line = lines.substr(start, end - start);
        text += (line.empty() ? "" : by) + line + "\n";
        start = end + 1;
    }
    return text;
}

// The file in four blanks a level and LF.
std::string ShapeSource(const std::vector<size_t>& shape, const std::string& tag)
{
    const WxImport& wx = kWxImports[shape[0]];
    const ModuleImport& module = kModuleImports[shape[1]];
    const std::string self = kObjects[shape[2]];
    const ClassNesting& nesting = kNestings[shape[3]];
    const std::string name = "Dlg_" + tag;
    const std::string base = wx.base;
    const auto inPackage = [&tag](std::string text) {
        for (size_t at = text.find("{pkg}"); at != std::string::npos; at = text.find("{pkg}"))
            text.replace(at, 5, "pkg_" + tag);
        return text;
    };
    std::string body = "class " + name + "(" + base + "):\n";
    body += "    def __init__(" + self + ", parent, id, title):\n";
    if (*module.inConstructor)
        body += Indented(module.inConstructor, "        ");
    body += "        " + base + ".__init__(" + self + ", parent, id, title)\n";
    body += "        # PNX: dialog function MyDialogFunc for " + name + "\n";
    body += "        " + inPackage(module.call) + "(" + self + ", True)\n";
    body += "        # PNX: handler declarations for " + name + "\n";
    body += "        " + self + ".title = title\n\n";
    body += "    # PNX: methods for " + name + "\n\n";
    body += "    # PNX: handler implementations for " + name + "\n\n";
    body += "    def OnOk(self, event):\n        event.Skip()\n";
    const Rebinding& rebinding = kRebindings[shape[5]];
    std::string text = kHeads[shape[6]].lines;
    if (rebinding.above)
        text += std::string(rebinding.lines) + "\n";
    text += std::string(wx.lines) + "\n";
    if (*module.top)
        text += inPackage(module.top) + "\n";
    // A package's file imports the generated module relatively where it
    // binds its names again (python3 -m finds it no other way); a plugin
    // finds no module beside it by an import: another module's names.
    std::string again = rebinding.lines;
    if (module.run == Run::Package || module.run == Run::Namespace || module.run == Run::Plugin)
        for (size_t at = again.find("from check_pnx"); at != std::string::npos; at = again.find("from check_pnx"))
            again.replace(at, 14, module.run == Run::Plugin ? "from legacy_ids" : "from .check_pnx");
    if (!again.empty() && !rebinding.above)
        text += again + "\n";
    text += "\n";
    if (*nesting.opening)
        text += std::string(nesting.opening) + Indented(body, "    ");
    else
        text += body;
    std::string closing = nesting.closing;
    if (const size_t at = closing.find("{}"); at != std::string::npos)
        closing.replace(at, 2, name);
    text += closing;
    text += "\n# PNX: classes\n\n";
    if (*module.tail)
        text += module.tail;
    return text;
}

// The text with each level of four blanks in the layout's unit, its lines
// ended as the layout ends them.
std::string InLayout(const std::string& text, const Layout& layout)
{
    std::string shaped;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string line = text.substr(start, end - start);
        size_t blanks = 0;
        while (blanks < line.size() && line[blanks] == ' ')
            ++blanks;
        for (size_t level = 0; level < blanks / 4; ++level)
            shaped += layout.unit;
        shaped += std::string(blanks % 4, ' ') + line.substr(blanks) + layout.lineEnd;
        start = end + 1;
    }
    return shaped;
}

// ---- The wizards on a file, through the editor's insertion ------------------------

// The lines at the module's level.
SourceLines StrippedLines(const SourceLines& lines)
{
    SourceLines stripped;
    for (const wxString& line : lines)
        stripped.push_back(line.Strip(wxString::leading));
    return stripped;
}

struct Tally
{
    std::map<std::string, int> written;
    std::map<std::string, int> refused;
    int faults = 0;
};

// Whether the lines are an import a wizard adds.
bool IsImport(const SourceLines& lines)
{
    const wxString first = lines.empty() ? wxString() : lines[0].Strip(wxString::leading);
    return first.StartsWith("import ") || first.StartsWith("from ");
}

class ShapeFile : public EditorShapeFile
{
public:
    using EditorShapeFile::EditorShapeFile;

    // The wizard's blocks, as the editor applies them; with
    // --break=import-first, the imports above the file's first line.
    void Apply(const MergeResult& result, MarkerFile file)
    {
        std::vector<const SourceLines*> first;
        for (const MergeBlock* block : BlocksInApplyOrder(result, file)) {
            // A line the block replaces stays where it is.
            if (ShapeBreak() == "import-first" && IsImport(block->lines) && block->replaced == 0)
                first.push_back(&block->lines);
            else
                Put(*block);
        }
        for (const SourceLines* lines : first)
            Insert(StrippedLines(*lines), 0);
    }

    void Apply(const ClassPlan& plan)
    {
        std::vector<const SourceLines*> first;
        for (const ClassInsertion& insertion : plan.insertions) {
            if (ShapeBreak() == "import-first" && IsImport(insertion.lines))
                first.push_back(&insertion.lines);
            else
                Insert(insertion.lines, insertion.insertAt);
        }
        for (const SourceLines* lines : first)
            Insert(StrippedLines(*lines), 0);
    }

    MergeTexts Texts() const
    {
        MergeTexts texts;
        texts.language = CodeLanguage::Python;
        texts.SetLines(MarkerFile::Python, Lines());
        texts.sourceName = "shape";
        texts.pythonModule = "check_pnx";
        texts.pythonFolder = folder;
        return texts;
    }

    // The folder the file stands in, as the editor reads it from the disk.
    PythonFolder folder;
};

bool g_refuseAll = false;
// Each refusal, a line: the shape, the wizard, the message.
std::ofstream g_refusals;

// The line a refusal names ("shape, line N: ..."), counted from 0; -1
// when it names none.
int RefusedLine(const wxString& refusal)
{
    long line = 0;
    const int at = refusal.Find("line ");
    if (at == wxNOT_FOUND || !refusal.Mid(static_cast<size_t>(at) + 5).BeforeFirst(':').BeforeFirst(' ').ToLong(&line))
        return -1;
    return static_cast<int>(line) - 1;
}

// Whether a line decides a refusal in these shapes: an import of the
// generated module, the del of its alias, a binding of its identifiers.
bool Decides(const wxString& line)
{
    return line.Contains("check_pnx") || line.Contains("del _pnx") || line.Contains("ID_SEND") ||
           line.Contains("ID_OPEN") || line.Contains("import *");
}

// Whether the wizard wrote. A refusal must name the line that decides.
// With --break=noline the refusal loses its line first, which NamesALine
// takes then: the check must see it in the refusals written.
bool Verdict(wxString refusal, const SourceLines& lines, const std::string& tag, const std::string& wizard,
             Tally& tally)
{
    if (g_refuseAll || !refusal.empty()) {
        ++tally.refused[wizard];
        if (ShapeBreak() == "noline") {
            static const wxRegEx line("line [0-9]+");
            line.ReplaceAll(&refusal, "a line");
        }
        g_refusals << tag << " " << wizard << ": " << refusal << "\n";
        const int at = RefusedLine(refusal);
        const bool decides = at < 0 ? NamesALine(refusal)
                                    : static_cast<size_t>(at) < lines.size() && Decides(lines[static_cast<size_t>(at)]);
        if (!g_refuseAll && !decides) {
            std::cout << "FAIL: " << tag << " " << wizard << ": the refusal names no line that decides: " << refusal
                      << "\n";
            ++tally.faults;
        }
        return false;
    }
    ++tally.written[wizard];
    return true;
}

bool Merge(ShapeFile& file, const MergeResult& result, const std::string& tag, const std::string& wizard,
           Tally& tally)
{
    if (!Verdict(result.message, file.Lines(), tag, wizard, tally))
        return false;
    file.Apply(result, MarkerFile::Python);
    return true;
}

// --break=failing: the handler fails when its event comes (its first line
// raises), which the driver must see as no run.
void BreakHandler(ShapeFile& file, const char* method)
{
    const SourceLines lines = file.Lines();
    for (size_t i = 0; i + 1 < lines.size(); ++i)
        if (lines[i].Strip(wxString::both) == wxString::Format("def %s(self, event):", method)) {
            const wxString indent = LeadingBlanks(lines[i + 1]);
            file.Insert({indent + "raise RuntimeError('the handler fails')"}, static_cast<int>(i + 1));
            return;
        }
}

// --break=swapped: the menu event's binding names the button's handler,
// which runs once all the same: only a driver that compares which handler
// ran sees it.
void SwapMenuHandler(MergeResult& result)
{
    for (MergeBlock& block : result.blocks)
        for (wxString& line : block.lines)
            if (line.Contains("EVT_MENU"))
                line.Replace("OnOpen", "OnSend");
}

// Every wizard on the shape's file: the names of the wizards that wrote.
std::vector<std::string> RunWizards(ShapeFile& file, const std::string& tag, Tally& tally)
{
    std::vector<std::string> wrote;
    const wxString dialog = "Dlg_" + tag;
    const wxString added = "New_" + tag;
    auto merge = [&](const MergeResult& result, const char* wizard) {
        if (Merge(file, result, tag, wizard, tally))
            wrote.push_back(wizard);
    };
    merge(MergeHandler(file.Texts(), ButtonHandlerChoices(dialog, "ID_SEND", "OnSend")), "handler");
    if (ShapeBreak() == "failing" && tag == "s0")
        BreakHandler(file, "OnSend");
    MergeResult menu = MergeHandler(file.Texts(), MenuHandlerChoices(dialog, "ID_OPEN", 0, "OnOpen", ""));
    if (ShapeBreak() == "swapped" && tag == "s0")
        SwapMenuHandler(menu);
    merge(menu, "menu");
    merge(MergeGetter(file.Texts(), {dialog, "wxTextCtrl", "ID_ENTRY", "GetEntry", ""}), "getter");

    ClassChoices choices;
    choices.className = added;
    choices.dialogFunction = "MyDialogFunc";
    choices.pythonModule = "check_pnx";
    choices.Set(ClassOverride::Validate);
    choices.Set(ClassOverride::OnOk);
    choices.Set(ClassOverride::OnPaint);
    const SourceLines lines = file.Lines();
    ClassTarget target{MarkerFile::Python, &lines, "shape"};
    target.pythonFolder = file.folder;
    const ClassPlan plan = PlanClass({target}, choices);
    if (!Verdict(plan.message, lines, tag, "class", tally))
        return wrote;
    file.Apply(plan);
    wrote.push_back("class");
    merge(MergeHandler(file.Texts(), ButtonHandlerChoices(added, "ID_SEND", "OnSend")), "new_handler");
    merge(MergeGetter(file.Texts(), {added, "wxTextCtrl", "ID_ENTRY", "GetEntry", ""}), "new_getter");
    return wrote;
}

// The generated module's stand-in: the identifiers and the dialog
// function, which makes the text control and the buttons.
const char kGeneratedModule[] =
    "import wx\n\nID_SEND = 10000\nID_OPEN = 10001\nID_ENTRY = 10002\n\n"
    "def MyDialogFunc( parent, call_fit = True, set_sizer = True ):\n"
    "    wx.TextCtrl( parent, ID_ENTRY )\n    wx.Button( parent, ID_SEND, 'Send' )\n"
    "    wx.Button( parent, wx.ID_OK, 'OK' )\n";

}  // namespace

int main(int argc, char** argv)
{
    std::string dir;
    if (!ReadShapeArguments(argc, argv, "wizard_shapes_python", &dir, &g_refuseAll))
        return 2;
    const std::vector<std::vector<size_t>> shapes =
        CoveringShapes({std::size(kWxImports), std::size(kModuleImports), std::size(kObjects), std::size(kNestings),
                        std::size(kLayouts), std::size(kRebindings), std::size(kHeads)});
    if (shapes.empty())
        return 1;
    Tally tally;
    g_refusals.open(dir + "/refusals");
    std::ofstream manifest(dir + "/manifest");
    for (size_t s = 0; s < shapes.size(); ++s) {
        const std::vector<size_t>& shape = shapes[s];
        const std::string tag = "s" + std::to_string(s);
        const Layout& layout = kLayouts[shape[4]];
        ShapeFile file(InLayout(ShapeSource(shape, tag), layout), layout.lineEnd);
        // A package's files stand beside the shape's before the wizards
        // read its folder: packages/pkg_<tag>/ with the generated module.
        const ModuleImport& module = kModuleImports[shape[1]];
        std::string path = dir + "/" + tag + ".py";
        if (module.run == Run::Plugin) {
            // Beside the generated module, in a folder not on sys.path.
            const std::string plugins = dir + "/plugins";
            wxFileName::Mkdir(plugins, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
            std::ofstream(plugins + "/check_pnx.py") << kGeneratedModule;
            path = plugins + "/" + tag + ".py";
            file.folder = PythonFolderOf(wxString::FromUTF8(path));
        } else if (module.run != Run::Script) {
            const bool spaced = module.run == Run::Namespace;
            const std::string package = dir + "/packages/" + (spaced ? "ns_" : "pkg_") + tag;
            wxFileName::Mkdir(package, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
            if (!spaced)
                std::ofstream(package + "/__init__.py") << module.init;
            std::ofstream(package + "/helpers.py") << module.helpers;
            std::ofstream(package + "/check_pnx.py") << kGeneratedModule;
            if (*module.screens) {
                wxFileName::Mkdir(package + "/screens", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
                std::ofstream(package + "/screens/__init__.py") << module.screens;
            }
            path = package + "/" + tag + ".py";
            file.folder = PythonFolderOf(wxString::FromUTF8(path));
        }
        const std::vector<std::string> wrote = RunWizards(file, tag, tally);
        std::string found = kNestings[shape[3]].path;
        if (const size_t at = found.find("{}"); at != std::string::npos)
            found.replace(at, 2, "Dlg_" + tag);
        // --break=nothing: the driver is handed no shape to compare.
        const char* const runs[] = {"script", "package", "package_folder", "namespace", "plugin"};
        manifest << (ShapeBreak() == "nothing" ? "# " : "") << tag << " " << found << " " << kHeads[shape[6]].name
                 << " " << runs[static_cast<size_t>(module.run)];
        for (const std::string& wizard : wrote)
            manifest << " " << wizard;
        manifest << "   # " << kWxImports[shape[0]].name << " " << kModuleImports[shape[1]].name << " "
                 << kObjects[shape[2]] << " " << kNestings[shape[3]].name << " " << layout.name << " rebinding "
                 << shape[5] << "\n";
        if (!(std::ofstream(path, std::ios::binary) << file.Text()))
            return 1;
    }
    std::ofstream(dir + "/check_pnx.py") << kGeneratedModule;
    std::ofstream(dir + "/legacy_ids.py") << "ID_OPEN = 500\nID_SEND = 501\n";
    // Beside the packages, as an installed module is to them.
    wxFileName::Mkdir(dir + "/packages", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    std::ofstream(dir + "/packages/legacy_ids.py") << "ID_OPEN = 500\nID_SEND = 501\n";
    // What each wizard wrote and refused, for the check to hold.
    std::ofstream counts(dir + "/counts");
    for (const char* wizard : {"handler", "menu", "getter", "class", "new_handler", "new_getter"})
        counts << wizard << " " << tally.written[wizard] << " " << tally.refused[wizard] << "\n";
    std::cout << "python shapes: " << shapes.size() << " shapes\n";
    return manifest && counts && tally.faults == 0 ? 0 : 1;
}
