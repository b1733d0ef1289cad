// Writes what check_wizard_shapes_csharp.sh hands to mcs and mono: users' C#
// files in shapes along independent axes (PairwiseShapes: every pair of
// values of two axes stands in some shape; CoveringShapes asserts it), each
// with every wizard's lines merged in: an event handler for a button, a menu
// handler, a getter, a new class from the class wizard, and a handler and a
// getter on that class.
// The axes:
//   using wx;              at the top (with "using static
//                          global::wx.Window;"), absent, in the
//                          namespace's block
//   using System.Drawing;  present, absent
//   namespaces             a block; a block in a block; "A.B" beside a block
//                          of A; file-scoped "A.B;"
//   the user's own types   none; Event; an enum Button; Panel and Point;
//                          Window; a class wx and Event; a class named like
//                          the generated code's; aliases Event and Button
//                          of other types beside the file's usings
//   the handler marker     in the constructor; in a static factory (the new
//                          window in a local); in another method the
//                          constructor calls; in a static method that holds
//                          no window (the handler wizards must refuse, naming
//                          its line)
//   parts                  one; two partial parts, the methods' markers in
//                          the second
//   the class's base       the toolkit's Dialog; a base class of the file's
//                          whose nested Event and enum Button hide the
//                          toolkit's; a base whose own base (the file's)
//                          holds a Window, an EventListener and a property
//                          named like the generated code's class
//   another file           none; another file of the program beside the
//                          shape (sN.part.cs: the wizards read it as the
//                          program's, mcs compiles it with the shape) that
//                          declares a partial part of the dialog with a
//                          nested Event and enum Button; an Event (or an
//                          enum Button) in the shape's outer namespace; the
//                          dialog's base (on the base axis's) with a nested
//                          Event and enum Button; a class whose nested Event
//                          and Button the shape imports by "using static";
//                          a file beside the shape, with no project to say
//                          the compiler is given it, that holds
//                          "global using wx;" (sN.alone.cs: the wizards read
//                          it as maybe compiled, mcs compiles the shape
//                          without it)
//   the project            none (the program as the other file's axis
//                          gives it); a project file on the disk
//                          (tree/sN/sN.csproj) whose Using items import wx,
//                          alias Panel to System.Object and take
//                          System.Net.Http out of the implicit usings it
//                          enables; a project file that imports a targets
//                          file of the tree (tree/Common/sN.targets) with
//                          one plain Compile item (tree/Common/sN.audit.cs).
//                          The wizards read the project as the build does;
//                          mcs is given its global usings as the file's
//                          first lines and the imported item with the
//                          shape. The wizards must write the very lines
//                          they write where the same program is given to
//                          them as files (the usings as "global using"
//                          lines, the item as a file compiled with the
//                          shape): a longer form there is a needless one.
// The user's own lines name everything with "global::", so that the file
// compiles whatever it declares; the wizards must spell theirs as the line
// reaches them. Each shape stands in its own namespace (S0, S1, ...), so one
// compile takes them all: files/ holds each as merged, mcs/ the same with a
// file-scoped namespace written as the block it means (mcs reads C# 7).
// Beside them: the generated code's class (ShopPnx.cs, as the program
// writes it, with a dialog function that makes the button), the log the
// handlers write (ShapeLog.cs) and a driver (driver.cs, compiled apart from
// the shapes) that builds each shape's dialog, fires the button and the
// menu event and sees each handler run once (the handler bodies log their
// names, as a user would type at the caret), calls each getter and gets the
// button, and constructs the new class; it prints what it saw in a
// "tallies:" line (the handlers' runs, the getters' controls, the new
// classes that fired), which the check holds against written.txt: the
// results written (not refused) per wizard. A refusal must name a line;
// the one a static method without the window earns must name that
// method's line.
// Self-test breaks (--break=NAME, which the check must catch): "project":
// the project files are not read, so that the lines differ from those the
// same program as files gives; "axis" and
// "noline" (wizard_shapes_tools.h; with "noline" the refusals lose their
// lines as well, so that one without a line is there to be taken), and
// "driver": the driver fires no event and calls no getter; "nothing": the
// driver runs no shape and its tallies say so, and the results written are
// counted as none, so that the two agree on comparing nothing; "failing":
// S0 doesn't compile (as mcs reads it), the first handler written in
// another shape runs without logging its run, and the driver ends well
// whatever it found.
// Usage: wizard_shapes_csharp [--skeleton-spelling | --refuse-all] [--break=NAME] DIRECTORY
#include "reading/csharp/CSharpProgramFiles.h"
#include "wizards/ClassGenerator.h"
#include "wizards/GetterMerge.h"
#include "wizards/HandlerMerge.h"
#include "wizards/NameSpelling.h"
#include "wizards/applied_blocks.h"

#include "shape_axes.h"
#include "wizard_shapes_tools.h"

#include <wx/arrstr.h>
#include <wx/filename.h>
#include <wx/regex.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <iostream>
#include <map>
#include <string>
#include <vector>

namespace {

int faults = 0;
bool refuseAll = false;
// The reference run: the same wizards, nothing reported or spoiled.
bool quiet = false;

enum Axis : size_t
{
    UsingWx,
    UsingDrawing,
    Namespaces,
    UserTypes,
    MarkerPlace,
    Parts,
    BaseClass,
    OtherFile,
    Project,
    AxisCount
};

const std::vector<size_t> kAxes = {3, 2, 4, 8, 4, 2, 3, 6, 3};

const char* const kAxisNames[] = {"using wx", "using System.Drawing", "namespaces", "user types", "marker", "parts",
                                  "base", "another file", "project"};
const char* const kValues[][8] = {
    {"at the top", "absent", "in the namespace"},
    {"present", "absent"},
    {"block", "nested blocks", "dotted beside a block", "file-scoped"},
    {"none", "Event", "enum Button", "Panel and Point", "Window", "wx and Event", "ShopPnx", "aliases"},
    {"constructor", "static factory", "another method", "static without the window"},
    {"one", "partial"},
    {"the toolkit's", "the file's with nested types", "the file's base's base"},
    {"none", "a partial part", "a type of the outer namespace", "the base", "a class imported by using static",
     "a file compiled alone beside a sibling with global using"},
    {"none", "Using items", "an Import"},
};

enum ProjectValue : size_t { NoProject, UsingItems, AnImport };

// The global usings the Using items' project gives every file: the
// implicit ones but System.Net.Http, then its own.
const char* const kProjectUsings[] = {"System",           "System.Collections.Generic", "System.IO",
                                      "System.Linq",      "System.Threading",           "System.Threading.Tasks",
                                      "wx",               "Panel = System.Object"};

// The shape's project file, the files it imports (paths relative to the
// tree) and its global usings.
struct ProjectFiles
{
    std::vector<std::pair<std::string, std::string>> files;
    std::vector<std::string> usings;
    std::string item;      // the imported Compile item, relative to the tree
    std::string itemText;  // what it holds
};

ProjectFiles ProjectOf(const std::string& name, size_t value)
{
    ProjectFiles project;
    const std::string csproj = name + "/" + name + ".csproj";
    if (value == UsingItems) {
        project.files.push_back(
            {csproj, "<Project Sdk=\"Microsoft.NET.Sdk\">\n  <PropertyGroup>\n"
                     "    <ImplicitUsings>enable</ImplicitUsings>\n  </PropertyGroup>\n  <ItemGroup>\n"
                     "    <Using Include=\"wx\" />\n    <Using Include=\"System.Object\" Alias=\"Panel\" />\n"
                     "    <Using Remove=\"System.Net.Http\" />\n  </ItemGroup>\n</Project>\n"});
        project.usings.assign(std::begin(kProjectUsings), std::end(kProjectUsings));
    } else if (value == AnImport) {
        project.files.push_back({csproj, "<Project Sdk=\"Microsoft.NET.Sdk\">\n  <Import Project=\"..\\Common\\" + name +
                                             ".targets\" />\n</Project>\n"});
        project.files.push_back({"Common/" + name + ".targets",
                                 "<Project>\n  <ItemGroup>\n    <Compile Include=\"..\\Common\\" + name +
                                     ".audit.cs\" />\n  </ItemGroup>\n</Project>\n"});
        project.item = "Common/" + name + ".audit.cs";
        project.itemText = "namespace " + name + "\n{\n    public static class ShopAudit { public static int Count; }\n}\n";
        project.files.push_back({project.item, project.itemText});
    }
    return project;
}

enum OtherFileValue : size_t { NoOtherFile, OtherPart, OuterType, OtherBase, StaticImport, AloneBesideSibling };

enum UserTypesValue : size_t { Aliases = 7 };

// The user's types; the aliases stand at the file's top instead.
const char* const kUserTypes[] = {
    "",
    "public class Event { }",
    "public enum Button { Small, Large }",
    "public class Panel { } public struct Point { }",
    "public class Window { }",
    "public class wx { } public class Event { }",
    "public class ShopPnx { }",
    "",
};

// The base classes the file declares beside the user's types, and the
// base the dialog's head names.
const char kBaseConstructor[] =
    "(global::wx.Window parent, int id, string title, global::System.Drawing.Point pos, "
    "global::System.Drawing.Size size, uint style) : base(parent, id, title, pos, size, style) { }";
const std::string kBases[] = {
    "",
    std::string("public class ShopDialog : global::wx.Dialog { public ShopDialog") + kBaseConstructor +
        " public class Event { } public enum Button { Small } }",
    std::string("public class RootDialog : global::wx.Dialog { public RootDialog") + kBaseConstructor +
        " public enum Window { Main } public class EventListener { } "
        "protected int ShopPnx { get { return 0; } } } "
        "public class ShopDialog : RootDialog { public ShopDialog" + kBaseConstructor + " }",
};
const char* const kBaseNames[] = {"global::wx.Dialog", "ShopDialog", "ShopDialog"};

struct Shape
{
    int index;
    std::vector<size_t> values;
    std::string space;  // "S3" or "S3.Ui": where the classes stand
};

// The user's file, as lines.
SourceLines UserFile(const Shape& shape)
{
    const std::vector<size_t>& v = shape.values;
    const std::string outer = "S" + std::to_string(shape.index);
    std::vector<std::string> lines = {"// A user's file: shape " + std::to_string(shape.index), "using System;"};
    if (v[UsingDrawing] == 0)
        lines.push_back("using System.Drawing;");
    // Beside it, the toolkit's Window imported statically: it brings only
    // the toolkit's constants, so the names stay as plain as without it.
    if (v[UsingWx] == 0)
        lines.insert(lines.end(), {"using wx;", "using static global::wx.Window;"});
    if (v[UserTypes] == Aliases)
        lines.insert(lines.end(), {"using Event = System.EventArgs;", "using Button = System.Object;"});
    if (v[OtherFile] == StaticImport)
        lines.push_back("using static " + outer + ".Audit;");
    lines.push_back("");
    const std::string types = std::string(kUserTypes[v[UserTypes]]) + " " + kBases[v[BaseClass]];
    // The using directive of the class's own namespace declaration, where
    // the shape puts it there.
    const std::string inner = v[UsingWx] == 2 ? "    using global::wx;" : "";
    std::vector<std::string> closing;
    switch (v[Namespaces]) {
    case 0:
        lines.insert(lines.end(), {"namespace " + outer, "{", inner, "    " + types});
        closing = {"}"};
        break;
    case 1:
        lines.insert(lines.end(), {"namespace " + outer, "{", "    " + types, "namespace Ui", "{", inner});
        closing = {"}", "}"};
        break;
    case 2:
        lines.insert(lines.end(),
                     {"namespace " + outer, "{", "    " + types, "}", "", "namespace " + outer + ".Ui", "{", inner});
        closing = {"}"};
        break;
    default:
        lines.insert(lines.end(), {"namespace " + outer + ".Ui;", inner, "", types});
        break;
    }
    const bool partial = v[Parts] == 1;
    const std::string head =
        std::string(partial || v[OtherFile] == OtherPart ? "    public partial class BuyDialog : "
                                                          : "    public class BuyDialog : ") +
        (v[OtherFile] == OtherBase ? "OtherDialog" : kBaseNames[v[BaseClass]]);
    lines.insert(lines.end(),
                 {head, "    {",
                  "        public BuyDialog(global::wx.Window parent)",
                  "            : base(parent, -1, \"Buy\", global::wx.Window.wxDefaultPosition, "
                  "global::wx.Window.wxDefaultSize, 0)",
                  "        {", "            // PNX: dialog function BuyDialogFunc for BuyDialog",
                  "            global::ShopPnx.BuyDialogFunc(this, true);"});
    switch (v[MarkerPlace]) {
    case 0:
        lines.insert(lines.end(), {"            ", "            // PNX: handler declarations for BuyDialog", "        }"});
        break;
    case 1:
        lines.insert(lines.end(), {"        }", "", "        public static BuyDialog Create(global::wx.Window parent)",
                                   "        {", "            var dialog = new BuyDialog(parent);",
                                   "            // PNX: handler declarations for BuyDialog", "            return dialog;",
                                   "        }"});
        break;
    case 2:
        lines.insert(lines.end(), {"            BindAll();", "        }", "", "        void BindAll()", "        {",
                                   "            // PNX: handler declarations for BuyDialog", "        }"});
        break;
    default:
        lines.insert(lines.end(), {"        }", "", "        public static void Register(global::wx.Window parent)",
                                   "        {", "            // PNX: handler declarations for BuyDialog", "        }"});
        break;
    }
    if (partial)
        lines.insert(lines.end(), {"    }", "", "    public partial class BuyDialog", "    {"});
    lines.insert(lines.end(), {"        ", "        // PNX: methods for BuyDialog", "        ",
                               "        // PNX: handler implementations for BuyDialog", "", "    }", "",
                               "    // PNX: classes", ""});
    lines.insert(lines.end(), closing.begin(), closing.end());
    SourceLines result;
    for (const std::string& line : lines)
        result.push_back(wxString::FromUTF8(line.c_str()));
    return result;
}

// The namespace that holds the user's types (kUserTypes, kBases).
std::string TypesSpace(const Shape& shape)
{
    const std::string outer = "S" + std::to_string(shape.index);
    return shape.values[Namespaces] == 3 ? outer + ".Ui" : outer;
}

// The shape's other file of the program (empty where it has none).
std::string OtherFileText(const Shape& shape)
{
    const std::vector<size_t>& v = shape.values;
    const std::string outer = "S" + std::to_string(shape.index);
    const std::string nested = "public class Event { } public enum Button { Small } ";
    switch (v[OtherFile]) {
    case OtherPart:
        return "namespace " + shape.space + "\n{\n    public partial class BuyDialog { " + nested + "}\n}\n";
    case OuterType: {
        // Named unlike the user's types there.
        const bool userEvent = TypesSpace(shape) == outer && (v[UserTypes] == 1 || v[UserTypes] == 5);
        return "namespace " + outer + "\n{\n    " +
               (userEvent ? "public enum Button { Small }" : "public class Event { }") + "\n}\n";
    }
    case OtherBase: {
        const std::string base =
            v[BaseClass] == 0 ? "global::wx.Dialog" : "global::" + TypesSpace(shape) + ".ShopDialog";
        return "namespace " + TypesSpace(shape) + "\n{\n    public class OtherDialog : " + base +
               "\n    {\n        public OtherDialog" + kBaseConstructor + "\n        " + nested + "\n    }\n}\n";
    }
    case StaticImport:
        return "namespace " + outer + "\n{\n    public static class Audit { " + nested + "}\n}\n";
    case AloneBesideSibling:
        return "// Compiled in another program than the shape beside it.\nglobal using wx;\n";
    default:
        return "";
    }
}

SourceLines TextLines(const std::string& text)
{
    SourceLines lines;
    for (const wxString& line : wxSplit(wxString::FromUTF8(text.c_str()), '\n', '\0'))
        lines.push_back(line);
    return lines;
}

struct Outcome
{
    bool written = false;
    wxString refusal;
};

// The line (from 1) whose static method holds no window, where the shape
// has one: the handler wizards must refuse naming it. 0 where none.
int StaticWithoutWindowLine(const SourceLines& lines)
{
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].Contains("public static void Register("))
            return static_cast<int>(i) + 1;
    return 0;
}

// Puts a merge's blocks into the lines; a handler's body logs its name on
// the caret's line, as the user would type there. `mayRefuse`: whether the
// wizard is to refuse where the shape's static method holds no window
// (naming its line); no other refusal is expected.
Outcome Apply(MergeTexts& texts, const MergeResult& result, const std::string& what, const std::string& logged,
              bool mayRefuse = false)
{
    Outcome outcome;
    if (refuseAll) {
        outcome.refusal = "refused on purpose (line 1)";
        return outcome;
    }
    if (!result.Ok()) {
        outcome.refusal = result.message;
        if (quiet)
            return outcome;
        if (ShapeBreak() == "noline")
            wxRegEx("line [0-9]+").ReplaceAll(&outcome.refusal, "a line");
        if (!NamesALine(outcome.refusal)) {
            std::cout << "FAIL: " << what << " refused naming no line: " << outcome.refusal.ToStdString() << "\n";
            ++faults;
        }
        const int deciding = mayRefuse ? StaticWithoutWindowLine(texts.Source()) : 0;
        if (deciding == 0) {
            std::cout << "FAIL: " << what << " refused where nothing stands in its way: "
                      << outcome.refusal.ToStdString() << "\n";
            ++faults;
        } else if (!wxRegEx(wxString::Format("line %d([^0-9]|$)", deciding)).Matches(outcome.refusal)) {
            std::cout << "FAIL: " << what << " refused naming another line than " << deciding
                      << ", its static method's: " << outcome.refusal.ToStdString() << "\n";
            ++faults;
        }
        return outcome;
    }
    SourceLines merged = AppliedLines(texts.Source(), MarkerFile::CSharp, result);
    static bool runSpoiled = false;
    const bool spoilRun =
        !quiet && ShapeBreak() == "failing" && !logged.empty() && what.rfind("S0 ", 0) != 0 && !runSpoiled;
    runSpoiled = runSpoiled || spoilRun;
    if (!logged.empty() && !result.carets.empty() && !spoilRun) {
        const int line = MergedCaretLine(result, result.carets[0]);
        merged[static_cast<size_t>(line)] = "            global::ShapeLog.Ran(\"" + logged + "\");";
    }
    texts.SetLines(MarkerFile::CSharp, std::move(merged));
    outcome.written = true;
    return outcome;
}

HandlerChoices ButtonHandler(const char* className, const char* method)
{
    HandlerChoices choices = ButtonHandlerChoices(className, "ID_BUY", method);
    choices.csharpClass = "ShopPnx";
    return choices;
}

Outcome AddClass(MergeTexts& texts)
{
    ClassChoices choices;
    choices.className = "Voucher";
    choices.base = ClassBase::Panel;
    choices.dialogFunction = "BuyDialogFunc";
    choices.csharpResourceClass = "ShopPnx";
    choices.Set(ClassOverride::OnOk);
    const SourceLines lines = texts.Source();
    ClassTarget target{MarkerFile::CSharp, &lines, "shape.cs"};
    target.csharpProgram = texts.csharpProgram;
    const ClassPlan plan = PlanClass({target}, choices);
    MergeResult result;
    result.message = plan.message;
    for (const ClassInsertion& insertion : plan.insertions)
        result.blocks.push_back({MarkerFile::CSharp, insertion.insertAt, insertion.lines});
    return Apply(texts, result, "class", "");
}

const char* const kWizards[] = {"handler", "menu", "getter", "class", "class_handler", "class_getter"};

// The driver's lines for one shape: each result written is run, and each
// handler's runs, getter's control and new class's event counted in the
// tallies (with --break=driver none is: the dialog is only built).
std::string DriverLines(const Shape& shape, const std::vector<Outcome>& outcomes)
{
    if (ShapeBreak() == "nothing")
        return "";
    const std::string name = "S" + std::to_string(shape.index);
    const std::string type = "global::" + shape.space;
    std::string code = "        Shape(\"" + name + "\", () => {\n";
    code += "            var parent = new global::wx.Frame(null, -1, \"parent\");\n";
    if (shape.values[MarkerPlace] == 1)
        code += "            var dialog = " + type + ".BuyDialog.Create(parent);\n";
    else
        code += "            var dialog = new " + type + ".BuyDialog(parent);\n";
    if (ShapeBreak() == "driver")
        return code + "        });\n";
    // The driver's call of one result: "Handler(\"S3 handler\", ...);".
    const auto call = [&](const char* helper, const std::string& what, const std::string& args) {
        return "            " + std::string(helper) + "(\"" + name + " " + what + "\", " + args + ");\n";
    };
    const std::string logged = ", \"" + name + ".";
    if (outcomes[0].written)
        code += call("Handler", "handler", "dialog.Fire(\"EVT_BUTTON\", global::ShopPnx.ID_BUY)" + logged + "OnBuy\"");
    if (outcomes[1].written)
        code += call("Handler", "menu handler",
                     "dialog.Fire(\"EVT_MENU\", global::ShopPnx.ID_MENU_BUY)" + logged + "OnMenuBuy\"");
    if (outcomes[2].written)
        code += call("Getter", "getter", "dialog.GetBuy()");
    if (outcomes[3].written) {
        code += "            var voucher = new " + type + ".Voucher(parent, -1, new global::System.Drawing.Point(0, 0), "
                "new global::System.Drawing.Size(0, 0), 0);\n";
        code += call("NewClass", "class", "voucher.Fire(\"EVT_BUTTON\", global::wx.Window.wxID_OK)");
        if (outcomes[4].written)
            code += call("Handler", "class handler",
                         "voucher.Fire(\"EVT_BUTTON\", global::ShopPnx.ID_BUY)" + logged + "OnVoucherBuy\"");
        if (outcomes[5].written)
            code += call("Getter", "class getter", "voucher.GetVoucherBuy()");
    }
    code += "        });\n";
    return code;
}

const char kGenerated[] = R"(// The generated code's class, as the program writes it for a document
// shop.pnx with a button ID_BUY, a menu entry ID_MENU_BUY and the dialog
// function BuyDialogFunc (its controls: the button).
using System;
using System.Drawing;
using wx;

public class ShopPnx
{
    public const int ID_BUY = 10000;
    public const int ID_MENU_BUY = 10001;

    public static Sizer BuyDialogFunc( Window parent, bool call_fit )
    {
        new Button( parent, ID_BUY, "Buy" );
        return null;
    }
}
)";

const char kShapeLog[] = R"(// What the handlers the wizards wrote log when they run.
using System.Collections.Generic;

public static class ShapeLog
{
    static readonly Dictionary<string, int> runs = new Dictionary<string, int>();
    public static void Ran(string what) { runs[what] = Runs(what) + 1; }
    public static int Runs(string what) { int n; return runs.TryGetValue(what, out n) ? n : 0; }
}
)";

const char kDriverHead[] = R"(// Builds each shape's classes and checks what the wizards wrote into them.
using System;

public static class Driver
{
    static int checks, failures, handlerRuns, getterControls, classes;
    static void Check(string what, bool ok)
    {
        ++checks;
        if (!ok) { ++failures; Console.WriteLine("FAIL: " + what); }
    }
    // An event fired at a handler: it ran once, as its log says.
    static void Handler(string what, int fired, string logged)
    {
        int runs = ShapeLog.Runs(logged);
        handlerRuns += runs;
        Check(what, fired == 1 && runs == 1);
    }
    // A getter: the dialog's button.
    static void Getter(string what, global::wx.Window control)
    {
        bool found = control != null && control.ID == global::ShopPnx.ID_BUY;
        getterControls += found ? 1 : 0;
        Check(what, found);
    }
    // The new class's own handler of its OK button ran.
    static void NewClass(string what, int fired)
    {
        classes += fired == 1 ? 1 : 0;
        Check(what, fired == 1);
    }
    static void Shape(string name, Action run)
    {
        try { run(); }
        catch (Exception e) { ++failures; Console.WriteLine("FAIL: " + name + ": " + e.GetType().Name + ": " + e.Message); }
    }
    public static int Main()
    {
)";

bool WriteLines(const std::string& path, const SourceLines& lines, bool blockNamespace,
                const std::vector<std::string>& usings = {})
{
    std::ofstream out(path);
    // The project's global usings, as the file's own first lines.
    for (const std::string& space : usings)
        out << "using " << space << ";\n";
    bool fileScoped = false;
    for (const wxString& line : lines) {
        std::string text = line.utf8_string();
        // mcs reads C# 7: a file-scoped namespace becomes the block it means.
        if (blockNamespace && text.rfind("namespace ", 0) == 0 && !text.empty() && text.back() == ';') {
            text = text.substr(0, text.size() - 1) + " {";
            fileScoped = true;
        }
        out << text << "\n";
    }
    if (fileScoped)
        out << "}\n";
    return static_cast<bool>(out);
}

// Every wizard on the shape's file, one after the other, each merged in.
std::vector<Outcome> RunWizards(MergeTexts& texts, const std::string& tag)
{
    std::vector<Outcome> outcomes;
    outcomes.push_back(Apply(texts, MergeHandler(texts, ButtonHandler("BuyDialog", "OnBuy")), tag + " handler",
                             tag + ".OnBuy", true));
    outcomes.push_back(Apply(texts,
                             MergeHandler(texts, MenuHandlerChoices("BuyDialog", "ID_MENU_BUY", 0, "OnMenuBuy",
                                                                    "ShopPnx")),
                             tag + " menu handler", tag + ".OnMenuBuy", true));
    outcomes.push_back(Apply(texts, MergeGetter(texts, {"BuyDialog", "wxButton", "ID_BUY", "GetBuy", "ShopPnx"}),
                             tag + " getter", ""));
    outcomes.push_back(AddClass(texts));
    if (outcomes.back().written) {
        outcomes.push_back(Apply(texts, MergeHandler(texts, ButtonHandler("Voucher", "OnVoucherBuy")),
                                 tag + " class handler", tag + ".OnVoucherBuy"));
        outcomes.push_back(
            Apply(texts, MergeGetter(texts, {"Voucher", "wxButton", "ID_BUY", "GetVoucherBuy", "ShopPnx"}),
                  tag + " class getter", ""));
    } else {
        outcomes.resize(6);
    }
    return outcomes;
}

}  // namespace

int main(int argc, char** argv)
{
    std::string dir;
    if (!ReadShapeArguments(argc, argv, "wizard_shapes_csharp", &dir, &refuseAll))
        return 2;
    std::map<std::string, int> written;
    for (const char* wizard : kWizards)
        written[wizard] = 0;
    std::string driver = kDriverHead;
    std::ofstream list(dir + "/shapes.txt");
    bool ok = true;
    int index = 0;
    int compared = 0;
    // The tree the shapes' projects stand in: a solution marks its top.
    wxFileName::Mkdir(dir + "/tree/Common", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    std::ofstream(dir + "/tree/Shapes.sln") << "";
    const std::vector<std::vector<size_t>> shapes = CoveringShapes(kAxes);
    if (shapes.empty())
        return 1;
    for (const std::vector<size_t>& values : shapes) {
        Shape shape{index, values, "S" + std::to_string(index) + (values[Namespaces] == 0 ? "" : ".Ui")};
        list << "S" << index << ":";
        for (size_t axis = 0; axis < AxisCount; ++axis)
            list << (axis ? ";" : "") << " " << kAxisNames[axis] << " " << kValues[axis][values[axis]];
        list << "\n";
        MergeTexts texts;
        texts.language = CodeLanguage::CSharp;
        texts.sourceName = "s" + std::to_string(index) + ".cs";
        texts.SetLines(MarkerFile::CSharp, UserFile(shape));
        // The program's other file, beside the shape: the wizards read it
        // as the program's, mcs compiles it with the shape; or a file beside
        // it that no project gives the compiler with it, which mcs leaves
        // out.
        const std::string other = OtherFileText(shape);
        const bool alone = values[OtherFile] == AloneBesideSibling;
        const std::string otherName = "s" + std::to_string(index) + (alone ? ".alone.cs" : ".part.cs");
        // The shape's project on the disk, read as the build reads it
        // (with --break=project, not read).
        const std::string name = "s" + std::to_string(index);
        const ProjectFiles project = ProjectOf(name, values[Project]);
        for (const auto& [path, text] : project.files) {
            wxFileName::Mkdir(wxFileName(dir + "/tree/" + path).GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
            std::ofstream(dir + "/tree/" + path) << text;
        }
        if (!project.item.empty())
            std::ofstream(dir + "/mcs/" + name + ".audit.cs") << project.itemText;
        const std::string source = dir + "/tree/" + name + "/" + name + ".cs";
        const bool readProject = values[Project] != NoProject && ShapeBreak() != "project";
        texts.csharpProgram = [other, otherName, alone, source, readProject] {
            CSharpProgram program;
            if (readProject)
                program = ReadCSharpProgram(source, [](const wxString& path, SourceLines* lines) {
                    std::ifstream in(path.utf8_string());
                    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
                    *lines = TextLines(text);
                    return static_cast<bool>(in) || in.eof();
                });
            if (!other.empty())
                program.files.push_back(
                    {otherName, TextLines(other), alone ? CSharpFileRole::Beside : CSharpFileRole::Compiled});
            return program;
        };
        if (!other.empty()) {
            std::ofstream(dir + "/files/" + otherName) << other;
            if (!alone)
                std::ofstream(dir + "/mcs/" + otherName) << other;
        }
        const std::string tag = "S" + std::to_string(index);
        const std::vector<Outcome> outcomes = RunWizards(texts, tag);
        // The same program given as files: the lines must be the same.
        if (values[Project] != NoProject && ShapeBreak() != "failing") {
            MergeTexts same;
            same.language = CodeLanguage::CSharp;
            same.sourceName = texts.sourceName;
            same.SetLines(MarkerFile::CSharp, UserFile(shape));
            same.csharpProgram = [project, other, otherName, alone, tag] {
                CSharpProgram program;
                std::string usings;
                for (const std::string& space : project.usings)
                    usings += "global using " + space + ";\n";
                if (!usings.empty())
                    program.files.push_back({tag + ".usings.cs", TextLines(usings), CSharpFileRole::Compiled});
                if (!project.item.empty())
                    program.files.push_back({project.item, TextLines(project.itemText), CSharpFileRole::Compiled});
                if (!other.empty())
                    program.files.push_back(
                        {otherName, TextLines(other), alone ? CSharpFileRole::Beside : CSharpFileRole::Compiled});
                return program;
            };
            quiet = true;
            RunWizards(same, tag);
            quiet = false;
            ++compared;
            const SourceLines& written = texts.Source();
            const SourceLines& expected = same.Source();
            for (size_t line = 0; line < std::max(written.size(), expected.size()); ++line) {
                const wxString a = line < written.size() ? written[line] : "(none)";
                const wxString b = line < expected.size() ? expected[line] : "(none)";
                if (a != b) {
                    std::cout << "FAIL: " << tag << " (project " << kValues[Project][values[Project]]
                              << "): line " << line + 1 << " is \"" << a.Strip(wxString::both).utf8_string()
                              << "\" where the same program as files gives \"" << b.Strip(wxString::both).utf8_string()
                              << "\"\n";
                    ++faults;
                    break;
                }
            }
        }
        for (size_t i = 0; i < outcomes.size(); ++i) {
            if (outcomes[i].written)
                ++written[kWizards[i]];
            else
                std::cout << tag << " " << kWizards[i] << " refused: " << outcomes[i].refusal.ToStdString() << "\n";
        }
        const std::string file = "s" + std::to_string(index) + ".cs";
        ok = WriteLines(dir + "/files/" + file, texts.Source(), false) &&
             WriteLines(dir + "/mcs/" + file, texts.Source(), true, project.usings) && ok;
        if (ShapeBreak() == "failing" && index == 0)
            std::ofstream(dir + "/mcs/" + file, std::ios::app)
                << "class Spoiled { int spoiled = shape_spoiled_on_purpose; }\n";
        driver += DriverLines(shape, outcomes);
        ++index;
    }
    driver += "        Console.WriteLine(\"tallies: handler \" + handlerRuns + \" getter \" + getterControls + "
              "\" class \" + classes);\n"
              "        Console.WriteLine(\"C# shapes: \" + checks + \" checks, \" + failures + \" failures\");\n";
    driver += ShapeBreak() == "failing" ? "        return 0;\n" : "        return failures == 0 ? 0 : 1;\n";
    driver += "    }\n}\n";
    std::ofstream(dir + "/mcs/driver.cs") << driver;
    std::ofstream(dir + "/mcs/ShopPnx.cs") << kGenerated;
    std::ofstream(dir + "/mcs/ShapeLog.cs") << kShapeLog;
    // How many shapes were held against the same program as files: none
    // would compare nothing.
    std::cout << "project shapes compared: " << compared << "\n";
    std::ofstream counts(dir + "/written.txt");
    for (const char* wizard : kWizards)
        counts << wizard << " " << (ShapeBreak() == "nothing" ? 0 : written[wizard]) << "\n";
    counts << "shapes " << index << "\n";
    if (!ok || !counts) {
        std::cerr << "cannot write the files\n";
        return 2;
    }
    return faults == 0 ? 0 : 1;
}
