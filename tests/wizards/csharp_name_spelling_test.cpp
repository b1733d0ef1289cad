// How the C# wizards spell each name they write, as C# resolves it where the
// line goes: the types around the line, then the namespaces from the
// innermost out, each one's own types before its using directives. A table
// of small files (the place is the line "// HERE": the names go in before
// it) asks the speller; a second table runs the wizards themselves on files
// whose shapes made them write a name C# reaches as something else. With the
// skeleton's spelling every row marked so must come out otherwise.
#include "wizards/ClassGenerator.h"
#include "wizards/GetterMerge.h"
#include "wizards/HandlerMerge.h"
#include "wizards/NameSpelling.h"
#include "wizards/applied_blocks.h"

#include "reading/csharp/CSharpProgramFiles.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <wx/arrstr.h>
#include <wx/file.h>
#include <wx/filename.h>

#include <string>
#include <vector>

namespace {

SourceLines LinesOf(const char* text)
{
    SourceLines lines;
    wxString all = wxString::FromUTF8(text);
    if (all.StartsWith("\n"))
        all.Remove(0, 1);
    for (const wxString& line : wxSplit(all, '\n', '\0'))
        lines.push_back(line);
    return lines;
}

int LineOf(const SourceLines& lines, const char* part)
{
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].Contains(part))
            return static_cast<int>(i);
    return -1;
}

MergeTexts CSharpTexts(const char* text)
{
    MergeTexts texts;
    texts.language = CodeLanguage::CSharp;
    texts.sourceName = "shop.cs";
    texts.SetLines(MarkerFile::CSharp, LinesOf(text));
    return texts;
}

// ---- The speller --------------------------------------------------------------------

const char kEveryday[] = R"(
using System;
using System.Drawing;
using wx;

namespace Shop
{
    public class BuyDialog : Dialog
    {
        public BuyDialog(Window parent) : base(parent, -1, "Buy", Window.wxDefaultPosition, Window.wxDefaultSize, 0)
        {
            // HERE
        }
    }
}
)";

const char kNoUsings[] = R"(
namespace Shop
{
    public class BuyDialog : wx.Dialog
    {
        public BuyDialog()
        {
            // HERE
        }
    }
}
)";

const char kNoDrawing[] = R"(
using System;
using wx;

public class BuyDialog : Dialog
{
    public BuyDialog()
    {
        // HERE
    }
}
)";

const char kUserTypes[] = R"(
using System;
using System.Drawing;
using wx;

namespace Shop
{
    public class Event { }
    public enum Button { Small, Large }
    class Panel { }
    struct Point { }
    public class BuyDialog : Dialog
    {
        public BuyDialog()
        {
            // HERE
        }
    }
}
)";

// A class Window at the file's top, a class wx and a class ShopPnx in the
// namespace: the toolkit's and the generated code's names need "global::".
const char kTakenRoots[] = R"(
using System.Drawing;
using wx;

class Window { }

namespace Shop
{
    class wx { }
    class ShopPnx { }
    public class BuyDialog : global::wx.Dialog
    {
        public BuyDialog()
        {
            // HERE
        }
    }
}
)";

// The toolkit imported in the namespace's block only; a nested type of the
// class and a type of another part of it hide the toolkit's.
const char kInnerUsings[] = R"(
namespace Shop
{
    using wx;
    public partial class BuyDialog : Dialog
    {
        enum Window { Main }
        public BuyDialog()
        {
            // HERE
        }
    }
    public partial class BuyDialog
    {
        class EventListener { }
    }
}
)";

// A file-scoped namespace nested in one a block declares a type of.
const char kFileScoped[] = R"(
using wx;
using System.Drawing;

namespace Shop.Ui;

public class BuyDialog : Dialog
{
    public BuyDialog()
    {
        // HERE
    }
}
)";

const char kOuterDeclares[] = R"(
using wx;

namespace Shop
{
    class Event { }
}

namespace Shop.Ui
{
    public class BuyDialog : Dialog
    {
        public BuyDialog()
        {
            // HERE
        }
    }
}
)";

// Two imported namespaces hold a Button: ambiguous bare; an alias names
// the toolkit's Event.
const char kAmbiguousAndAlias[] = R"(
using Shop.Model;
using Event = wx.Event;
using wx;

namespace Shop.Model
{
    class Button { }
}

public class BuyDialog : Dialog
{
    public BuyDialog()
    {
        // HERE
    }
}
)";

const char kStaticFactory[] = R"(
using wx;

public class BuyDialog : Dialog
{
    public BuyDialog(Window parent) : base(parent, -1, "Buy", Window.wxDefaultPosition, Window.wxDefaultSize, 0) { }

    public static BuyDialog Create(Window parent)
    {
        var dlg = new BuyDialog(parent);
        // HERE
        return dlg;
    }
}
)";

const char kStaticTypedLater[] = R"(
using wx;

public class BuyDialog : Dialog
{
    public static BuyDialog Create(Window parent)
    {
        BuyDialog made;
        made = new BuyDialog(parent);
        // HERE
        return made;
    }
}
)";

const char kStaticNoLocal[] = R"(
using wx;

public class BuyDialog : Dialog
{
    public static void Create(Window parent)
    {
        {
            var gone = new BuyDialog(parent);
        }
        // HERE
    }
}
)";

// The new window's local is typed as its base: the handler can't be named
// through it.
const char kStaticBaseTyped[] = R"(
using wx;

public class BuyDialog : Dialog
{
    public static Dialog Create(Window parent)
    {
        wx.Dialog dlg = new BuyDialog(parent);
        // HERE
        return dlg;
    }
}
)";

// A parameter named like the toolkit's Event and a local named like the
// generated code's class (declared below the place: still its block's)
// come before the namespaces; a local of a block closed above, or of a
// lambda, does not.
const char kLocalsAndParameters[] = R"(
using wx;

public class BuyDialog : Dialog
{
    public BuyDialog(Window parent, string Event = "") : base(parent, -1, "Buy", Window.wxDefaultPosition, Window.wxDefaultSize, 0)
    {
        { int Window = 0; }
        System.Action run = () => { int MenuIDs = 0; };
        // HERE
        int ShopPnx = 0;
    }
}
)";

// A constraint "where T : class" heads a method, not a type.
const char kStaticGeneric[] = R"(
using wx;

public class BuyDialog : Dialog
{
    public static BuyDialog Create<T>(Window parent, T tag) where T : class
    {
        BuyDialog made = new BuyDialog(parent);
        if (tag != null)
        {
            // HERE
        }
        return made;
    }
}
)";

const char kOtherMethod[] = R"(
using wx;

public class BuyDialog : Dialog
{
    void BindAll()
    {
        // HERE
    }
}
)";

// The class's base classes, where the file declares them, and theirs:
// their nested types and members come before the namespaces (CS0123,
// CS0030, CS0117). A generic base and a qualified one are read too.
const char kBaseClasses[] = R"(
using wx;

namespace Shop
{
    public class RootDialog : Dialog
    {
        public enum Window { Main }
        protected int ShopPnx { get { return 0; } }
    }
    public class ShopDialog<T> : Shop.RootDialog where T : class
    {
        public class Event { }
    }
    public partial class BuyDialog : ShopDialog<string>, IDisposable
    {
        public BuyDialog()
        {
            // HERE
        }
    }
    public partial class BuyDialog : Panelled
    {
    }
    public class Panelled
    {
        public enum Button { Small }
    }
}
)";

// Bases that name each other: no end of bases to walk.
const char kLoopingBases[] = R"(
using wx;

class Loop : Loop2 { class Event { } }
class Loop2 : Loop
{
    void Bind()
    {
        // HERE
    }
}
)";

// An alias that takes a toolkit's name for another type, beside the
// toolkit's import and in the namespace's block above it.
const char kRebindingAliases[] = R"(
using wx;
using Event = System.EventArgs;

namespace Shop
{
    using Button = System.Object;
    public class BuyDialog : Dialog
    {
        public BuyDialog()
        {
            // HERE
        }
    }
}
)";

// "using static" of a class of the file, in the compilation unit and in
// the namespace's block: its nested types stand beside the imported
// namespaces' types (CS0104), and its static members too.
const char kUsingStatic[] = R"(
using wx;
using static Shop.Audit;

namespace Shop
{
    using static Shop.Tally;
    public static class Audit { public class Event { } }
    public static class Tally { public static int Window = 0; }
    public class BuyDialog : Dialog
    {
        public BuyDialog()
        {
            // HERE
        }
    }
}
)";

// A type of the global namespace named like the toolkit's namespace: even
// "global::wx" reaches the type, so nothing reaches the toolkit's Event.
const char kGlobalWx[] = R"(
using System.Drawing;

class wx { }

public class BuyDialog : global::wx.Dialog
{
    public BuyDialog()
    {
        // HERE
    }
}
)";

// The file reaches the toolkit through an alias of its own: its names are
// written through it. An alias of an outer block whose name a type of the
// line's namespace takes is passed over for one the line reaches.
const char kFileAlias[] = R"(
using System.Drawing;
using W = wx;

namespace Shop
{
    using X = wx;
    namespace Ui
    {
        class X { }
        public class BuyDialog : W.Dialog
        {
            public BuyDialog(W.Window parent) : base(parent, -1, "Buy")
            {
                // HERE
            }
        }
    }
}
)";

const char kInnerFileAlias[] = R"(
namespace Shop
{
    using Ui = global::wx;
    public class BuyDialog : Ui.Dialog
    {
        public BuyDialog()
        {
            // HERE
        }
    }
}
)";

// A static import of the generated class brings its ids and functions
// into reach, but where something searched before it or beside it holds
// the name: a member of the class, a local, a type of the namespace,
// another static import of the same level (mcs: CS0229, CS0121), or an
// inner namespace's static import, which comes first.
const char kUsingStaticGenerated[] = R"(
using wx;
using static ShopPnx;
using static Shop.Tally;

public partial class ShopPnx
{
    public const int ID_BUY = 1, ID_GIFT = 2, ID_NAME = 3, ID_TYPE = 4, ID_OPEN = 5, ID_AUDIT = 6;
    public static void BuyDialogFunc(object o, bool b) { }
    public static void OpenDialogFunc(object o, bool b) { }
}

namespace Shop
{
    public static class Tally { public const int ID_OPEN = 7; public static void OpenDialogFunc(object o, bool b) { } }
    public class ID_TYPE { }
    public static class Audit { public const int ID_AUDIT = 8; }
    namespace Ui
    {
        using static Shop.Audit;
        public class BuyDialog : Dialog
        {
            int ID_GIFT = 0;
            public BuyDialog(Window parent) : base(parent, -1, "Buy")
            {
                int ID_NAME = ID_GIFT;
                BuyDialogFunc( this, true );
                // HERE
            }
        }
    }
}
)";

struct SpellingCase
{
    const char* name;
    const char* file;
    NameEntity entity;
    const char* given;
    const char* expected;  // or "! part of the refusal"
    NamePlace::Scope scope = NamePlace::Scope::Statements;
    const char* stock = "Window.";
    const char* className = "BuyDialog";
};

void PrintTo(const SpellingCase& c, std::ostream* out)
{
    *out << c.name;
}

constexpr NameEntity kToolkit = NameEntity::Toolkit;
constexpr NameEntity kId = NameEntity::GeneratedId;
constexpr NameEntity kObject = NameEntity::Object;
constexpr NamePlace::Scope kNewMember = NamePlace::Scope::NewMember;
constexpr NamePlace::Scope kNewClass = NamePlace::Scope::NewClass;

const SpellingCase kSpellingCases[] = {
    // The everyday file: everything bare, the identifiers through the generated class.
    {"EverydayEvent", kEveryday, kToolkit, "wxEvent", "Event"},
    {"EverydayListener", kEveryday, kToolkit, "EventListener", "EventListener"},
    {"EverydayBinder", kEveryday, kToolkit, "EVT_BUTTON", "EVT_BUTTON"},
    {"EverydayPoint", kEveryday, kToolkit, "wxPoint", "Point"},
    {"EverydayId", kEveryday, kId, "ID_BUY", "ShopPnx.ID_BUY"},
    {"EverydayStockId", kEveryday, kId, "wxID_OK", "Window.wxID_OK"},
    {"EverydayMenuStockId", kEveryday, kId, "wxID_ABOUT", "(int)MenuIDs.wxID_ABOUT", NamePlace::Scope::Statements,
     "(int)MenuIDs."},
    {"EverydayObject", kEveryday, kObject, "", "this"},
    // Without "using wx;" (CS0246) and without "using System.Drawing;".
    {"NoUsingsEvent", kNoUsings, kToolkit, "wxEvent", "wx.Event"},
    {"NoUsingsListener", kNoUsings, kToolkit, "EventListener", "wx.EventListener"},
    {"NoUsingsStockId", kNoUsings, kId, "wxID_OK", "wx.Window.wxID_OK"},
    {"NoUsingsMenuStockId", kNoUsings, kId, "wxID_ABOUT", "(int)wx.MenuIDs.wxID_ABOUT", NamePlace::Scope::Statements,
     "(int)MenuIDs."},
    {"NoUsingsPoint", kNoUsings, kToolkit, "wxPoint", "System.Drawing.Point", kNewClass},
    {"NoDrawingSize", kNoDrawing, kToolkit, "wxSize", "System.Drawing.Size", kNewClass},
    {"NoDrawingPanel", kNoDrawing, kToolkit, "wxPanel", "Panel", kNewClass},
    // The namespace's own types come before the using directives
    // (CS0123, CS0030, CS1729).
    {"UserEvent", kUserTypes, kToolkit, "wxEvent", "wx.Event", kNewMember},
    {"UserButton", kUserTypes, kToolkit, "wxButton", "wx.Button", kNewMember},
    {"UserPanel", kUserTypes, kToolkit, "wxPanel", "wx.Panel", kNewClass},
    {"UserPoint", kUserTypes, kToolkit, "wxPoint", "System.Drawing.Point", kNewClass},
    {"UserTypesLeaveOthers", kUserTypes, kToolkit, "wxSize", "Size", kNewClass},
    {"NewClassNamedLikeTheBase", kEveryday, kToolkit, "wxPanel", "wx.Panel", kNewClass, "Window.", "Panel"},
    // The namespace's or the file's names that take the qualifiers' own.
    {"TopWindow", kTakenRoots, kId, "wxID_OK", "global::wx.Window.wxID_OK"},
    {"TakenWx", kTakenRoots, kToolkit, "wxWindow", "global::wx.Window", kNewMember},
    // The file's "using wx;" reads wx as the compilation unit does, whatever
    // the namespace calls wx.
    {"UsingPastTakenWx", kTakenRoots, kToolkit, "wxEvent", "Event", kNewMember},
    {"TakenResourceClass", kTakenRoots, kId, "ID_BUY", "global::ShopPnx.ID_BUY"},
    {"TakenResourceClassFunction", kTakenRoots, NameEntity::GeneratedFunction, "BuyDialogFunc",
     "global::ShopPnx.BuyDialogFunc"},
    {"DrawingThroughSystem", kTakenRoots, kToolkit, "wxPoint", "Point", kNewClass},
    // Usings in the namespace's block; the class's nested types, in any part.
    {"InnerUsing", kInnerUsings, kToolkit, "wxEvent", "Event"},
    {"NestedTypeHides", kInnerUsings, kId, "wxID_OK", "wx.Window.wxID_OK"},
    {"OtherPartHides", kInnerUsings, kToolkit, "EventListener", "wx.EventListener"},
    {"FileScoped", kFileScoped, kToolkit, "wxEvent", "Event", kNewMember},
    {"OuterNamespaceDeclares", kOuterDeclares, kToolkit, "wxEvent", "wx.Event", kNewMember},
    {"AmbiguousImport", kAmbiguousAndAlias, kToolkit, "wxButton", "wx.Button", kNewMember},
    {"AliasOfTheToolkits", kAmbiguousAndAlias, kToolkit, "wxEvent", "Event", kNewMember},
    // The object the binding runs on (CS0120 in a static method).
    {"StaticFactory", kStaticFactory, kObject, "", "dlg"},
    {"StaticTypedAssignedLater", kStaticTypedLater, kObject, "", "made"},
    {"StaticWithoutLocal", kStaticNoLocal, kObject, "", "! shop.cs, line 5: the static method Create"},
    {"StaticLocalTypedAsBase", kStaticBaseTyped, kObject, "",
     "! shop.cs, line 7: the local variable dlg holds a new BuyDialog, but its type is wx.Dialog, which has no "
     "handler methods of BuyDialog to bind. Declare it as BuyDialog dlg = new BuyDialog(...); (or var dlg = ...)"},
    {"OtherMethod", kOtherMethod, kObject, "", "this"},
    {"StaticGenericWithConstraint", kStaticGeneric, kObject, "", "made"},
    {"StaticFactoryNewMember", kStaticFactory, kObject, "", "this", kNewMember},
    // The method's parameters and its blocks' locals come first in statements.
    {"ParameterTakesEvent", kLocalsAndParameters, kToolkit, "wxEvent", "wx.Event"},
    {"LocalBelowTakesTheGeneratedClass", kLocalsAndParameters, kId, "ID_BUY", "global::ShopPnx.ID_BUY"},
    {"ClosedBlocksLocalLeavesWindow", kLocalsAndParameters, kId, "wxID_OK", "Window.wxID_OK"},
    {"LambdasLocalLeavesMenuIDs", kLocalsAndParameters, kId, "wxID_ABOUT", "(int)MenuIDs.wxID_ABOUT",
     NamePlace::Scope::Statements, "(int)MenuIDs."},
    {"LocalsOnlyInStatements", kLocalsAndParameters, kToolkit, "wxEvent", "Event", kNewMember},
    // The base classes' names hide the namespaces' and the imported ones.
    {"BaseNestedEvent", kBaseClasses, kToolkit, "wxEvent", "wx.Event", kNewMember},
    {"BaseOfAnotherPartNestedButton", kBaseClasses, kToolkit, "wxButton", "wx.Button", kNewMember},
    {"BasesBaseNestedWindow", kBaseClasses, kId, "wxID_OK", "wx.Window.wxID_OK"},
    {"BasesBaseMemberTakesTheGeneratedClass", kBaseClasses, kId, "ID_BUY", "global::ShopPnx.ID_BUY"},
    {"BasesLeaveOthers", kBaseClasses, kToolkit, "EventListener", "EventListener", kNewMember},
    {"BasesThatNameEachOther", kLoopingBases, kToolkit, "wxEvent", "wx.Event", kNewMember, "Window.", "Loop2"},
    // Static imports of the file's classes.
    {"UsingStaticNestedEvent", kUsingStatic, kToolkit, "wxEvent", "wx.Event", kNewMember},
    {"InnerUsingStaticMemberWindow", kUsingStatic, kId, "wxID_OK", "wx.Window.wxID_OK"},
    {"UsingStaticLeavesOthers", kUsingStatic, kToolkit, "wxButton", "Button", kNewMember},
    // A static import of the generated class: its names short, but where
    // another binding comes first or beside it.
    {"UsingStaticGeneratedId", kUsingStaticGenerated, kId, "ID_BUY", "ID_BUY"},
    {"UsingStaticGeneratedIdNewMember", kUsingStaticGenerated, kId, "ID_BUY", "ID_BUY", kNewMember},
    {"UsingStaticGeneratedFunction", kUsingStaticGenerated, NameEntity::GeneratedFunction, "BuyDialogFunc",
     "BuyDialogFunc"},
    {"UsingStaticGeneratedTakenByMember", kUsingStaticGenerated, kId, "ID_GIFT", "ShopPnx.ID_GIFT"},
    {"UsingStaticGeneratedTakenByLocal", kUsingStaticGenerated, kId, "ID_NAME", "ShopPnx.ID_NAME"},
    {"UsingStaticGeneratedLocalOnlyInStatements", kUsingStaticGenerated, kId, "ID_NAME", "ID_NAME", kNewMember},
    {"UsingStaticGeneratedTakenByType", kUsingStaticGenerated, kId, "ID_TYPE", "ShopPnx.ID_TYPE"},
    {"UsingStaticGeneratedAmbiguousId", kUsingStaticGenerated, kId, "ID_OPEN", "ShopPnx.ID_OPEN"},
    {"UsingStaticGeneratedAmbiguousFunction", kUsingStaticGenerated, NameEntity::GeneratedFunction,
     "OpenDialogFunc", "ShopPnx.OpenDialogFunc"},
    {"UsingStaticGeneratedTakenByInnerImport", kUsingStaticGenerated, kId, "ID_AUDIT", "ShopPnx.ID_AUDIT"},
    // A global type takes the toolkit's namespace's name: refused, naming
    // its line; System.Drawing's names still reach theirs.
    {"GlobalTypeTakesWx", kGlobalWx, kToolkit, "wxEvent",
     "! shop.cs, line 3 declares a type wx in the global namespace, which takes the name of the namespace wx: "
     "nothing the wizard could write there reaches its Event.",
     kNewMember},
    {"GlobalTypeLeavesDrawing", kGlobalWx, kToolkit, "wxPoint", "Point", kNewMember},
    // Aliases that take the toolkit's names.
    {"AliasRebindsEvent", kRebindingAliases, kToolkit, "wxEvent", "wx.Event", kNewMember},
    {"InnerAliasRebindsButton", kRebindingAliases, kToolkit, "wxButton", "wx.Button", kNewMember},
    {"AliasesLeaveOthers", kRebindingAliases, kToolkit, "wxPanel", "Panel", kNewClass},
    // The file's own alias of the toolkit's namespace.
    {"FileAliasEvent", kFileAlias, kToolkit, "wxEvent", "W.Event", kNewMember},
    {"FileAliasStockId", kFileAlias, kId, "wxID_OK", "W.Window.wxID_OK"},
    {"FileAliasMenuStockId", kFileAlias, kId, "wxID_ABOUT", "(int)W.MenuIDs.wxID_ABOUT", NamePlace::Scope::Statements,
     "(int)MenuIDs."},
    {"FileAliasDefaultPosition", kFileAlias, kToolkit, "wxDefaultPosition", "W.Window.wxDefaultPosition"},
    {"InnerFileAliasNewClass", kInnerFileAlias, kToolkit, "wxPanel", "Ui.Panel", kNewClass},
};

class CSharpSpellingTest : public ::testing::TestWithParam<SpellingCase>
{
};

NamePlace CSharpCasePlace(const SpellingCase& c, const MergeTexts& texts)
{
    NamePlace place;
    place.file = MarkerFile::CSharp;
    place.line = LineOf(texts.Source(), "// HERE");
    place.className = c.className;
    place.scope = c.scope;
    place.csharpClass = "ShopPnx";
    place.csharpStock = c.stock;
    return place;
}

wxString Answer(const SpellingCase& c)
{
    const MergeTexts texts = CSharpTexts(c.file);
    const std::unique_ptr<NameSpeller> speller = MakeNameSpeller(texts, CSharpCasePlace(c, texts));
    const wxString spelled = speller->Spell(c.entity, c.given);
    return speller->Refused() ? "! " + speller->Refusal() : spelled;
}

TEST_P(CSharpSpellingTest, ReachesTheNameWhereItGoes)
{
    const SpellingCase& c = GetParam();
    const std::string got = Answer(c).ToStdString();
    const std::string expected = c.expected;
    if (expected.rfind("! ", 0) == 0)
        EXPECT_EQ(got.rfind(expected, 0), 0u) << got;
    else
        EXPECT_EQ(got, expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, CSharpSpellingTest, ::testing::ValuesIn(kSpellingCases),
                         [](const ::testing::TestParamInfo<SpellingCase>& info) { return info.param.name; });

// The table can tell: with the skeleton's spelling on, it misses exactly
// the rows that need more than a skeleton writes (whose expected spelling
// the skeleton's own speller doesn't give at their place).
TEST(CSharpSpelling, TheSkeletonsSpellingMissesTheRowsThatNeedMore)
{
    std::vector<std::string> needMore;
    for (const SpellingCase& c : kSpellingCases) {
        SkeletonNameSpeller skeleton(CodeLanguage::CSharp, CSharpCasePlace(c, CSharpTexts(c.file)));
        if (skeleton.Spell(c.entity, c.given).ToStdString() != c.expected)
            needMore.push_back(c.name);
    }
    std::vector<std::string> missed;
    UseSkeletonSpelling(true);
    for (const SpellingCase& c : kSpellingCases)
        if (Answer(c).ToStdString() != c.expected)
            missed.push_back(c.name);
    UseSkeletonSpelling(false);
    EXPECT_FALSE(needMore.empty());
    EXPECT_EQ(missed, needMore);
}

// ---- The program's other files -------------------------------------------------------

// The file the rows below write into: the everyday shape, in a namespace
// nested in Shop, with the usings @USINGS@ names and the dialog's base
// @BASE@.
const char kProgramFile[] = R"(
using System;
using System.Drawing;
using wx;
@USINGS@
namespace Shop.Ui
{
    public partial class BuyDialog : @BASE@
    {
        public BuyDialog(Window parent) : base(parent, -1, "Buy", Window.wxDefaultPosition, Window.wxDefaultSize, 0)
        {
            // HERE
        }
    }
}
)";

// The generated code's class as the program writes it beside the skeleton.
const char kGeneratedFile[] = R"(
using System;
using System.Drawing;
using wx;

public class ShopPnx
{
    public const int ID_BUY = 10000;
    public static Sizer BuyDialogFunc( Window parent, bool call_fit ) { return null; }
}
)";

struct ProgramCase
{
    const char* name;
    const char* usings;
    const char* base;
    // The program's other files, each one's text; "!" alone: a file that
    // can't be read; "?" before it: a file that may be compiled with this
    // one or not; "@" before it: a file of a library the program
    // references.
    std::vector<const char*> others;
    NameEntity entity;
    const char* given;
    const char* expected;
    NamePlace::Scope scope = NamePlace::Scope::Statements;
};

void PrintTo(const ProgramCase& c, std::ostream* out)
{
    *out << c.name;
}

const ProgramCase kProgramCases[] = {
    // The skeleton beside the generated class, and a namespace of the
    // program's own that the file doesn't import: plain names.
    {"EverydayEvent", "", "Dialog", {kGeneratedFile, "namespace Shop.Model { class Event { } }"}, kToolkit, "wxEvent",
     "Event", kNewMember},
    {"EverydayId", "", "Dialog", {kGeneratedFile}, kId, "ID_BUY", "ShopPnx.ID_BUY"},
    {"EverydayStockId", "", "Dialog", {kGeneratedFile}, kId, "wxID_OK", "Window.wxID_OK"},
    {"EverydayFunction", "", "Dialog", {kGeneratedFile}, NameEntity::GeneratedFunction, "BuyDialogFunc",
     "ShopPnx.BuyDialogFunc"},
    // A partial part in another file with a nested Button enum or Event
    // class (CS0030, CS0123).
    {"OtherPartNestedButton", "", "Dialog",
     {kGeneratedFile, "namespace Shop.Ui { partial class BuyDialog { public enum Button { Small } } }"}, kToolkit,
     "wxButton", "wx.Button", kNewMember},
    {"OtherPartNestedEvent", "", "Dialog",
     {"namespace Shop.Ui { partial class BuyDialog { public class Event { } } }"}, kToolkit, "wxEvent", "wx.Event"},
    {"OtherPartLeavesOthers", "", "Dialog",
     {"namespace Shop.Ui { partial class BuyDialog { public class Event { } } }"}, kToolkit, "wxButton", "Button"},
    // A type of an enclosing namespace in another file.
    {"EnclosingNamespaceEvent", "", "Dialog", {"namespace Shop { public class Event { } }"}, kToolkit, "wxEvent",
     "wx.Event", kNewMember},
    {"EnclosingNamespaceGeneratedClass", "", "Dialog", {kGeneratedFile, "namespace Shop { class ShopPnx { } }"}, kId,
     "ID_BUY", "global::ShopPnx.ID_BUY"},
    {"EnclosingNamespaceEventAndWx", "", "Dialog",
     {"namespace Shop { public class Event { } }", "namespace Shop.wx { class Tools { } }"}, kToolkit, "wxEvent",
     "global::wx.Event", kNewMember},
    // The compilation unit's "using wx;" still reaches the toolkit's
    // Window, whatever Shop calls wx.
    {"EnclosingNamespaceWxLeavesWindow", "", "Dialog", {"namespace Shop.wx { class Tools { } }"}, kId, "wxID_OK",
     "Window.wxID_OK"},
    // Base classes in another file with nested Button or Event, and their
    // own base's.
    {"BaseElsewhereNestedEvent", "", "ShopDialog",
     {"namespace Shop { public class ShopDialog : wx.Dialog { public class Event { } } }"}, kToolkit, "wxEvent",
     "wx.Event", kNewMember},
    {"BasesBaseElsewhereNestedButton", "", "ShopDialog",
     {"namespace Shop { public class ShopDialog : RootDialog { } }",
      "public class RootDialog : wx.Dialog { public enum Button { Small } }"},
     kToolkit, "wxButton", "wx.Button", kNewMember},
    {"BaseElsewhereLeavesOthers", "", "ShopDialog",
     {"namespace Shop { public class ShopDialog : wx.Dialog { public class Event { } } }"}, kToolkit,
     "EventListener", "EventListener", kNewMember},
    // A namespace the file imports, declared in another file.
    {"ImportedNamespaceElsewhere", "using Shop.Model;", "Dialog", {"namespace Shop.Model { class Button { } }"},
     kToolkit, "wxButton", "wx.Button", kNewMember},
    // A namespace from outside the program may hold any name; the
    // framework's that hold none of the toolkit's leave them.
    {"ImportedLibraryNamespace", "using Acme.Widgets;", "Dialog", {kGeneratedFile}, kToolkit, "wxButton",
     "wx.Button", kNewMember},
    {"ImportedFormsNamespace", "using System.Windows.Forms;", "Dialog", {kGeneratedFile}, kToolkit, "wxPanel",
     "wx.Panel", kNewMember},
    {"ImportedFrameworkNamespaceLeaves", "using System.Collections.Generic;\nusing System.Linq;", "Dialog",
     {kGeneratedFile}, kToolkit, "wxButton", "Button", kNewMember},
    // Another file's "global using" holds here too.
    {"GlobalAliasElsewhere", "", "Dialog", {"global using Event = System.EventArgs;"}, kToolkit, "wxEvent",
     "wx.Event", kNewMember},
    {"GlobalUsingStaticElsewhere", "", "Dialog",
     {"global using static Shop.Audit;", "namespace Shop { static class Audit { public class Event { } } }"},
     kToolkit, "wxEvent", "wx.Event", kNewMember},
    // "using static": the type's nested types and static members come
    // into scope beside the imported namespaces' types (CS0104).
    {"UsingStaticNestedEvent", "using static Shop.Audit;", "Dialog",
     {"namespace Shop { public static class Audit { public class Event { } } }"}, kToolkit, "wxEvent", "wx.Event",
     kNewMember},
    {"UsingStaticMemberTakesWindow", "using static Shop.Audit;", "Dialog",
     {kGeneratedFile, "namespace Shop { public static class Audit { public static int Window = 0; } }"}, kId,
     "wxID_OK", "wx.Window.wxID_OK"},
    // The global namespace's own class comes before what the compilation
    // unit's usings bring.
    {"UsingStaticLeavesTheGeneratedClass", "using static Shop.Audit;", "Dialog",
     {kGeneratedFile, "namespace Shop { public static class Audit { public static int ShopPnx = 0; } }"}, kId,
     "ID_BUY", "ShopPnx.ID_BUY"},
    {"UsingStaticLeavesOthers", "using static Shop.Audit;", "Dialog",
     {"namespace Shop { public static class Audit { public class Event { } } }"}, kToolkit, "wxPanel", "Panel",
     kNewMember},
    // A class of the toolkit's brings its constants (wxID_OK), no type the
    // wizards name: mcs compiles "Event" and "Button" beside it.
    {"GlobalUsingStaticOfTheToolkitsWindowElsewhere", "", "Dialog", {kGeneratedFile, "global using static wx.Window;"},
     kToolkit, "wxEvent", "Event", kNewMember},
    {"GlobalUsingStaticOfTheToolkitsWindowLeavesButton", "", "Dialog",
     {kGeneratedFile, "global using static global::wx.Window;"}, kToolkit, "wxButton", "Button"},
    {"UsingStaticOfTheToolkitsDialog", "using static wx.Dialog;", "Dialog", {kGeneratedFile}, kToolkit, "wxPanel",
     "Panel", kNewMember},
    // A type the program doesn't declare: what it brings is unknown.
    {"UsingStaticUnknownType", "using static System.Math;", "Dialog", {}, kToolkit, "wxEvent", "wx.Event",
     kNewMember},
    {"UsingStaticWithTypeArguments", "using static Shop.Audit<int>;", "Dialog",
     {"namespace Shop { public static class Audit<T> { } }"}, kToolkit, "wxEvent", "wx.Event", kNewMember},
    // What can't be read keeps the longest form: a file of the program
    // that can't be read, a base no file declares.
    {"UnreadFileEvent", "", "Dialog", {kGeneratedFile, "!"}, kToolkit, "wxEvent", "global::wx.Event", kNewMember},
    {"UnreadFileId", "", "Dialog", {kGeneratedFile, "!"}, kId, "ID_BUY", "global::ShopPnx.ID_BUY"},
    {"UnreadFileStockId", "", "Dialog", {"!"}, kId, "wxID_OK", "global::wx.Window.wxID_OK"},
    {"UnknownBase", "", "LibraryDialog", {kGeneratedFile}, kToolkit, "wxEvent", "global::wx.Event", kNewMember},
    {"UnknownBaseObject", "", "LibraryDialog", {kGeneratedFile}, kObject, "", "this"},
    // A file that may be compiled with this one or not may lengthen a name
    // but never shorten one: its "global using" may take a name, never
    // gives one; a namespace only it declares may be a library's as well.
    {"BesideGlobalAliasTakesEvent", "", "Dialog", {"?global using Event = System.EventArgs;"}, kToolkit, "wxEvent",
     "wx.Event", kNewMember},
    {"BesideGlobalUsingStaticTakesEvent", "", "Dialog",
     {"?global using static Shop.Audit;", "namespace Shop { static class Audit { public class Event { } } }"},
     kToolkit, "wxEvent", "wx.Event", kNewMember},
    {"BesideGlobalUsingLeavesOthers", "", "Dialog", {"?global using Shop.Model;", "namespace Shop.Model { class Event { } }"},
     kToolkit, "wxButton", "Button", kNewMember},
    {"BesideNamespaceMayBeALibrarys", "using Shop.Model;", "Dialog", {"?namespace Shop.Model { class Audit { } }"},
     kToolkit, "wxButton", "wx.Button", kNewMember},
    {"BesideTypeLengthens", "", "Dialog", {"?namespace Shop { public class Event { } }"}, kToolkit, "wxEvent",
     "wx.Event", kNewMember},
    // A library's types and bases are read; its "global using" directives
    // hold in its own compile only.
    {"LibraryBaseNestedButton", "", "LibraryDialog",
     {"@namespace Lib { public class LibraryDialog : wx.Dialog { public class Button { } } }"}, kToolkit, "wxButton",
     "wx.Button", kNewMember},
    {"LibraryBaseLeavesEvent", "", "LibraryDialog",
     {"@namespace Lib { public class LibraryDialog : wx.Dialog { public class Button { } } }"}, kToolkit, "wxEvent",
     "Event", kNewMember},
    {"LibraryGlobalUsingHoldsThereOnly", "", "Dialog",
     {"@global using Event = System.EventArgs;"}, kToolkit, "wxEvent", "Event", kNewMember},
    {"LibraryNamespaceKnown", "using Lib;", "Dialog", {"@namespace Lib { public class Audit { } }"}, kToolkit,
     "wxButton", "Button", kNewMember},
    // A global type of another file takes the toolkit's namespace's name:
    // where a name needs the namespace, nothing reaches it.
    {"GlobalTypeElsewhereTakesWx", "", "Dialog",
     {kGeneratedFile, "class wx { }\nnamespace Shop { class Event { } }"}, kToolkit, "wxEvent",
     "! Other1.cs, line 1 declares a type wx in the global namespace", kNewMember},
};

class CSharpProgramSpellingTest : public ::testing::TestWithParam<ProgramCase>
{
};

MergeTexts ProgramTexts(const ProgramCase& c)
{
    wxString text = kProgramFile;
    text.Replace("@USINGS@", c.usings);
    text.Replace("@BASE@", c.base);
    MergeTexts texts = CSharpTexts(text.utf8_str());
    const std::vector<const char*> others = c.others;
    texts.csharpProgram = [others] {
        CSharpProgram program;
        for (size_t i = 0; i < others.size(); ++i) {
            const wxString path = wxString::Format("/shop/Other%zu.cs", i);
            const std::string other = others[i];
            const CSharpFileRole role = other[0] == '?'   ? CSharpFileRole::Beside
                                        : other[0] == '@' ? CSharpFileRole::Referenced
                                                          : CSharpFileRole::Compiled;
            if (other == "!")
                program.unread = path + " can't be read";
            else
                program.files.push_back(
                    {path, LinesOf(other.c_str() + (role == CSharpFileRole::Compiled ? 0 : 1)), role});
        }
        return program;
    };
    return texts;
}

TEST_P(CSharpProgramSpellingTest, ShortensOnlyWhatTheProgramLeavesFree)
{
    const ProgramCase& c = GetParam();
    const MergeTexts texts = ProgramTexts(c);
    NamePlace place;
    place.file = MarkerFile::CSharp;
    place.line = LineOf(texts.Source(), "// HERE");
    place.className = "BuyDialog";
    place.scope = c.scope;
    place.csharpClass = "ShopPnx";
    const std::unique_ptr<NameSpeller> speller = MakeNameSpeller(texts, place);
    const std::string spelled = speller->Spell(c.entity, c.given).ToStdString();
    const std::string expected = c.expected;
    if (expected.rfind("! ", 0) == 0) {
        EXPECT_EQ(("! " + speller->Refusal()).ToStdString().rfind(expected, 0), 0u) << speller->Refusal();
        return;
    }
    EXPECT_EQ(spelled, expected);
    EXPECT_FALSE(speller->Refused()) << speller->Refusal();
}

INSTANTIATE_TEST_SUITE_P(Cases, CSharpProgramSpellingTest, ::testing::ValuesIn(kProgramCases),
                         [](const ::testing::TestParamInfo<ProgramCase>& info) { return info.param.name; });

// The program is read once for all the spellers a run makes, however often
// the file's own lines change.
TEST(CSharpProgramSpelling, ReadsTheProgramOnce)
{
    int asked = 0;
    MergeTexts texts = CSharpTexts(kEveryday);
    texts.csharpProgram = [&asked] {
        ++asked;
        return CSharpProgram();
    };
    NamePlace place;
    place.file = MarkerFile::CSharp;
    place.line = LineOf(texts.Source(), "// HERE");
    place.className = "BuyDialog";
    place.csharpClass = "ShopPnx";
    EXPECT_EQ(asked, 0);
    MakeNameSpeller(texts, place)->Spell(kToolkit, "wxEvent");
    texts.SetLines(MarkerFile::CSharp, LinesOf(kEveryday));
    MakeNameSpeller(texts, place)->Spell(kToolkit, "wxEvent");
    const MergeTexts copy = texts;
    MakeNameSpeller(copy, place)->Spell(kToolkit, "wxEvent");
    EXPECT_EQ(asked, 1);
}

// ---- The program as the project on the disk says ------------------------------------

// The file the rows below write into, app/Ui/Buy.cs, with the usings
// @USINGS@ and the dialog's base @BASE@.
const char kProjectFile[] = R"(
using System;
@USINGS@
namespace Shop.Ui
{
    public partial class BuyDialog : @BASE@
    {
        public BuyDialog(global::wx.Window parent) : base(parent, -1, "Buy")
        {
            // HERE
        }
    }
}
)";

struct ProjectCase
{
    const char* name;
    const char* usings;
    const char* base;
    std::vector<std::pair<std::string, std::string>> files;  // path: text, besides app/Ui/Buy.cs
    const char* given;
    const char* expected;
    NameEntity entity = NameEntity::Toolkit;
};

void PrintTo(const ProjectCase& c, std::ostream* out)
{
    *out << c.name;
}

const char kSdkProject[] = "<Project Sdk=\"Microsoft.NET.Sdk\">\n</Project>\n";
const char kLibrary[] =
    "namespace Lib\n{\n    public class LibraryDialog : global::wx.Dialog\n    {\n"
    "        public LibraryDialog(global::wx.Window p, int id, string t) : base(p, id, t) { }\n"
    "        public enum Button { Small }\n    }\n}\n";

const ProjectCase kProjectCases[] = {
    // No project: a sibling's "global using wx;" may not be compiled with
    // the file (CS0246 on a bare Event where it isn't).
    {"SiblingGlobalUsingWithoutProject", "", "global::wx.Dialog",
     {{"app/Ui/Usings.cs", "global using wx;\n"}}, "wxEvent", "wx.Event"},
    {"SiblingGlobalUsingInProject", "", "global::wx.Dialog",
     {{"app/Shop.csproj", kSdkProject}, {"app/Ui/Usings.cs", "global using wx;\n"}}, "wxEvent", "Event"},
    // A file the project removes declares nothing the file reaches.
    {"RemovedFileLengthensNothing", "using wx;", "global::wx.Dialog",
     {{"app/Shop.csproj",
       "<Project Sdk=\"Microsoft.NET.Sdk\"><ItemGroup><Compile Remove=\"Ui\\Old.cs\" /></ItemGroup></Project>"},
      {"app/Ui/Old.cs", "namespace Shop { class Event { } }\n"}},
     "wxEvent", "Event"},
    {"FolderRemovedByPatternLengthensNothing", "using wx;", "global::wx.Dialog",
     {{"app/Shop.csproj",
       "<Project Sdk=\"Microsoft.NET.Sdk\"><ItemGroup><Compile Remove=\"Legacy\\**\" /></ItemGroup></Project>"},
      {"app/Legacy/Old/Event.cs", "namespace Shop { class Event { } }\n"}},
     "wxEvent", "Event"},
    // Directory.Build.props with a plain path: read, not unread.
    {"BuildPropsWithSharedFile", "using wx;", "global::wx.Dialog",
     {{"app/Shop.csproj", kSdkProject},
      {"Directory.Build.props",
       "<Project><ItemGroup><Compile Include=\"..\\SharedAssemblyInfo.cs\" /></ItemGroup></Project>"},
      {"SharedAssemblyInfo.cs", "[assembly: System.Reflection.AssemblyVersion(\"1.0\")]\n"}},
     "wxEvent", "Event"},
    // A base in a library the program references: read there, so that only
    // what it declares is long.
    {"LibraryBaseLeavesEvent", "using wx;", "Lib.LibraryDialog",
     {{"app/Shop.csproj",
       "<Project Sdk=\"Microsoft.NET.Sdk\"><ItemGroup><ProjectReference Include=\"..\\Lib\\Lib.csproj\" />"
       "</ItemGroup></Project>"},
      {"Lib/Lib.csproj", kSdkProject}, {"Lib/LibraryDialog.cs", kLibrary}},
     "wxEvent", "Event"},
    {"LibraryBaseTakesButton", "using wx;", "Lib.LibraryDialog",
     {{"app/Shop.csproj",
       "<Project Sdk=\"Microsoft.NET.Sdk\"><ItemGroup><ProjectReference Include=\"..\\Lib\\Lib.csproj\" />"
       "</ItemGroup></Project>"},
      {"Lib/Lib.csproj", kSdkProject}, {"Lib/LibraryDialog.cs", kLibrary}},
     "wxButton", "wx.Button"},
    // The project's Using items are global usings of the program.
    {"UsingItemBringsWx", "", "global::wx.Dialog",
     {{"app/Shop.csproj", "<Project Sdk=\"Microsoft.NET.Sdk\"><ItemGroup><Using Include=\"wx\" /></ItemGroup></Project>"}},
     "wxEvent", "Event"},
    {"ConditionedUsingItemBringsNothing", "", "global::wx.Dialog",
     {{"app/Shop.csproj",
       "<Project Sdk=\"Microsoft.NET.Sdk\"><ItemGroup><Using Include=\"wx\" Condition=\"'$(Os)' == 'x'\" />"
       "</ItemGroup></Project>"}},
     "wxEvent", "wx.Event"},
    {"UsingItemAliasOfTheToolkit", "", "W.Dialog",
     {{"app/Shop.csproj",
       "<Project Sdk=\"Microsoft.NET.Sdk\"><ItemGroup><Using Include=\"wx\" Alias=\"W\" /></ItemGroup></Project>"}},
     "wxEvent", "W.Event"},
    {"UsingItemAliasTakesEvent", "using wx;", "global::wx.Dialog",
     {{"app/Shop.csproj",
       "<Project Sdk=\"Microsoft.NET.Sdk\"><ItemGroup><Using Include=\"System.EventArgs\" Alias=\"Event\" />"
       "</ItemGroup></Project>"}},
     "wxEvent", "wx.Event"},
    {"StaticUsingItemTakesButton", "using wx;", "global::wx.Dialog",
     {{"app/Shop.csproj",
       "<Project Sdk=\"Microsoft.NET.Sdk\"><ItemGroup><Using Include=\"Shop.Audit\" Static=\"true\" />"
       "</ItemGroup></Project>"},
      {"app/Audit.cs", "namespace Shop\n{\n    public static class Audit { public enum Button { Small } }\n}\n"}},
     "wxButton", "wx.Button"},
    // ImplicitUsings: System.Threading holds a Timer, the other namespaces
    // none of the toolkit's names; a Remove takes it out again.
    {"ImplicitUsingsTakeTimer", "using wx;", "global::wx.Dialog",
     {{"app/Shop.csproj", "<Project Sdk=\"Microsoft.NET.Sdk\"><PropertyGroup><ImplicitUsings>enable</ImplicitUsings>"
                          "</PropertyGroup></Project>"}},
     "wxTimer", "wx.Timer"},
    {"ImplicitUsingsLeaveEvent", "using wx;", "global::wx.Dialog",
     {{"app/Shop.csproj", "<Project Sdk=\"Microsoft.NET.Sdk\"><PropertyGroup><ImplicitUsings>enable</ImplicitUsings>"
                          "</PropertyGroup></Project>"}},
     "wxEvent", "Event"},
    {"ImplicitUsingRemovedLeavesTimer", "using wx;", "global::wx.Dialog",
     {{"app/Shop.csproj", "<Project Sdk=\"Microsoft.NET.Sdk\"><PropertyGroup><ImplicitUsings>enable</ImplicitUsings>"
                          "</PropertyGroup><ItemGroup><Using Remove=\"System.Threading\" /></ItemGroup></Project>"}},
     "wxTimer", "Timer"},
    // A project file imported from inside the tree is read: its items, its
    // usings.
    {"ImportedItemRead", "using wx;", "global::wx.Dialog",
     {{"Shop.sln", ""},
      {"app/Shop.csproj",
       "<Project Sdk=\"Microsoft.NET.Sdk\"><Import Project=\"..\\Common\\common.targets\" /></Project>"},
      {"Common/common.targets", "<Project><ItemGroup><Compile Include=\"..\\Common\\Audit.cs\" /></ItemGroup></Project>"},
      {"Common/Audit.cs", "namespace Shop\n{\n    public class Audit { }\n}\n"}},
     "wxEvent", "Event"},
    {"ImportedItemTakesEvent", "using wx;", "global::wx.Dialog",
     {{"Shop.sln", ""},
      {"app/Shop.csproj",
       "<Project Sdk=\"Microsoft.NET.Sdk\"><Import Project=\"..\\Common\\common.targets\" /></Project>"},
      {"Common/common.targets", "<Project><ItemGroup><Compile Include=\"..\\Common\\Event.cs\" /></ItemGroup></Project>"},
      {"Common/Event.cs", "namespace Shop\n{\n    public class Event { }\n}\n"}},
     "wxEvent", "wx.Event"},
    {"ImportedUsingBringsWx", "", "global::wx.Dialog",
     {{"app/Shop.csproj",
       "<Project Sdk=\"Microsoft.NET.Sdk\"><Import Project=\"../Common/usings.props\" /></Project>"},
      {"Common/usings.props", "<Project><ItemGroup><Using Include=\"wx\" /></ItemGroup></Project>"}},
     "wxEvent", "Event"},
    {"ImportOutsideTheTreeLengthens", "using wx;", "global::wx.Dialog",
     {{"app/Shop.sln", ""},
      {"app/Shop.csproj", "<Project Sdk=\"Microsoft.NET.Sdk\"><Import Project=\"../Common/usings.props\" /></Project>"},
      {"Common/usings.props", "<Project />"}},
     "wxEvent", "global::wx.Event"},
    // A wildcard Compile item in Directory.Build.props is expanded.
    {"WildcardInBuildPropsRead", "using wx;", "global::wx.Dialog",
     {{"app/Shop.csproj", kSdkProject},
      {"Directory.Build.props", "<Project><ItemGroup><Compile Include=\"..\\Shared\\**\\*.cs\" /></ItemGroup></Project>"},
      {"Shared/Deep/Audit.cs", "namespace Shop\n{\n    public class Audit { }\n}\n"}},
     "wxEvent", "Event"},
    {"WildcardInBuildPropsTakesEvent", "using wx;", "global::wx.Dialog",
     {{"app/Shop.csproj", kSdkProject},
      {"Directory.Build.props", "<Project><ItemGroup><Compile Include=\"..\\Shared\\**\\*.cs\" /></ItemGroup></Project>"},
      {"Shared/Deep/Event.cs", "namespace Shop\n{\n    public class Event { }\n}\n"}},
     "wxEvent", "wx.Event"},
    // The project's static Using of the generated class brings its names.
    {"StaticUsingItemOfTheGeneratedClass", "using wx;", "global::wx.Dialog",
     {{"app/Shop.csproj",
       "<Project Sdk=\"Microsoft.NET.Sdk\"><ItemGroup><Using Include=\"ShopPnx\" Static=\"true\" />"
       "</ItemGroup></Project>"},
      {"app/ShopPnx.cs", "public partial class ShopPnx\n{\n    public const int ID_BUY = 1;\n}\n"}},
     "ID_BUY", "ID_BUY", NameEntity::GeneratedId},
    {"StaticUsingItemOfTheGeneratedClassBesideAnother", "using wx;", "global::wx.Dialog",
     {{"app/Shop.csproj",
       "<Project Sdk=\"Microsoft.NET.Sdk\"><ItemGroup><Using Include=\"ShopPnx\" Static=\"true\" />"
       "<Using Include=\"Shop.Audit\" Static=\"true\" /></ItemGroup></Project>"},
      {"app/ShopPnx.cs", "public partial class ShopPnx\n{\n    public const int ID_BUY = 1;\n}\n"},
      {"app/Audit.cs", "namespace Shop\n{\n    public static class Audit { public const int ID_BUY = 2; }\n}\n"}},
     "ID_BUY", "ShopPnx.ID_BUY", NameEntity::GeneratedId},
};

class CSharpProjectSpellingTest : public ::testing::TestWithParam<ProjectCase>
{
};

TEST_P(CSharpProjectSpellingTest, ReadsTheProgramAsItsProjectSays)
{
    const ProjectCase& c = GetParam();
    const wxString root = TempDir();
    wxString text = kProjectFile;
    text.Replace("@USINGS@", c.usings);
    text.Replace("@BASE@", c.base);
    std::vector<std::pair<std::string, std::string>> files = c.files;
    files.push_back({"app/Ui/Buy.cs", text.utf8_string()});
    for (const auto& [path, bytes] : files) {
        const wxString full = root + "/" + wxString::FromUTF8(path);
        wxFileName::Mkdir(wxFileName(full).GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        ASSERT_TRUE(WriteFileBytes(full, bytes));
    }
    MergeTexts texts = CSharpTexts(text.utf8_str());
    const wxString source = root + "/app/Ui/Buy.cs";
    texts.csharpProgram = [source] {
        return ReadCSharpProgram(source, [](const wxString& path, SourceLines* lines) {
            wxString all;
            if (!wxFile(path).ReadAll(&all))
                return false;
            *lines = LinesOf(all.utf8_str());
            return true;
        });
    };
    NamePlace place;
    place.file = MarkerFile::CSharp;
    place.line = LineOf(texts.Source(), "// HERE");
    place.className = "BuyDialog";
    place.scope = kNewMember;
    place.csharpClass = "ShopPnx";
    const std::unique_ptr<NameSpeller> speller = MakeNameSpeller(texts, place);
    EXPECT_EQ(speller->Spell(c.entity, c.given).ToStdString(), c.expected);
    EXPECT_FALSE(speller->Refused()) << speller->Refusal();
}

INSTANTIATE_TEST_SUITE_P(Cases, CSharpProjectSpellingTest, ::testing::ValuesIn(kProjectCases),
                         [](const ::testing::TestParamInfo<ProjectCase>& info) { return info.param.name; });

// ---- Why the toolkit's names are long -------------------------------------------------

// A namespace the program doesn't declare (a package's) may hold a type of
// any name: beside "using wx;" it makes the toolkit's names long, and the
// notes say which import does, where it is written. Each row: a tree
// (app/Ui/Buy.cs and the files given), the notes, in order.
struct NotesCase
{
    const char* name;
    std::vector<std::pair<std::string, std::string>> files;  // path: text, Buy.cs among them
    std::vector<std::string> notes;
    // The toolkit's Event as a new member of BuyDialog is written: what
    // each note shows of it, and what no note explains where it is plain.
    const char* event;
};

void PrintTo(const NotesCase& c, std::ostream* out)
{
    *out << c.name;
}

const char kBuyWithUsings[] =
    "using System;\nusing wx;\n@USINGS@\nnamespace Shop.Ui\n{\n    public class BuyDialog : Dialog\n    {\n"
    "        public BuyDialog(Window parent) : base(parent, -1, \"Buy\") { }\n    }\n}\n";

std::string BuyWith(const std::string& usings)
{
    std::string text = kBuyWithUsings;
    text.replace(text.find("@USINGS@"), 8, usings);
    return text;
}

const NotesCase kNotesCases[] = {
    {"UsingOfAPackage",
     {{"app/Shop.csproj", kSdkProject}, {"app/Ui/Buy.cs", BuyWith("using Microsoft.Extensions.Logging;")}},
     {"Toolkit names are written in full (wx.Event): Buy.cs, line 3 imports Microsoft.Extensions.Logging, which "
      "isn't read and may hold the same names."}, "wx.Event"},
    // Through the file's alias, the long form is the alias's.
    {"UsingOfAPackageBesideAnAlias",
     {{"app/Shop.csproj", kSdkProject},
      {"app/Ui/Buy.cs", BuyWith("using Newtonsoft.Json;\nusing W = wx;")}},
     {"Toolkit names are written in full (W.Event): Buy.cs, line 3 imports Newtonsoft.Json, which isn't read and "
      "may hold the same names."}, "W.Event"},
    {"WebSdkImplicitUsings",
     {{"app/Shop.csproj",
       "<Project Sdk=\"Microsoft.NET.Sdk.Web\"><PropertyGroup><ImplicitUsings>enable</ImplicitUsings>"
       "</PropertyGroup></Project>"},
      {"app/Ui/Buy.cs", BuyWith("")}},
     {"Toolkit names are written in full (wx.Event): the implicit usings of the SDK Microsoft.NET.Sdk.Web import "
      "Microsoft.AspNetCore.Builder and 8 more namespaces, which aren't read and may hold the same names."}, "wx.Event"},
    {"WindowsFormsImplicitUsings",
     {{"app/Shop.csproj",
       "<Project Sdk=\"Microsoft.NET.Sdk\"><PropertyGroup><ImplicitUsings>enable</ImplicitUsings>"
       "<UseWindowsForms>true</UseWindowsForms></PropertyGroup></Project>"},
      {"app/Ui/Buy.cs", BuyWith("")}},
     {"Toolkit names are written in full (wx.Event): the implicit usings of the SDK Microsoft.NET.Sdk import "
      "System.Windows.Forms, which isn't read and may hold the same names."}, "wx.Event"},
    {"UsingItemOfAPackage",
     {{"app/Shop.csproj",
       "<Project Sdk=\"Microsoft.NET.Sdk\"><ItemGroup><Using Include=\"Serilog\" /></ItemGroup></Project>"},
      {"app/Ui/Buy.cs", BuyWith("")}},
     {"Toolkit names are written in full (wx.Event): a Using item of app/Shop.csproj imports Serilog, which isn't "
      "read and may hold the same names."}, "wx.Event"},
    {"GlobalUsingOfAnotherFile",
     {{"app/Shop.csproj", kSdkProject}, {"app/Usings.cs", "// Shared.\nglobal using Serilog;\n"},
      {"app/Ui/Buy.cs", BuyWith("")}},
     {"Toolkit names are written in full (wx.Event): Usings.cs, line 2 (global using) imports Serilog, which isn't "
      "read and may hold the same names."}, "wx.Event"},
    // Only the import that makes the names long: one in the namespace's
    // block beside its "using wx;", not one of the compilation unit, which
    // the block's import comes before (it only may take the name "wx"
    // itself); none of a namespace the program declares.
    {"OnlyTheImportThatDecides",
     {{"app/Shop.csproj", kSdkProject}, {"app/Model/Audit.cs", "namespace Shop.Model { class Audit { } }\n"},
      {"app/Ui/Buy.cs",
       "using Microsoft.Extensions.Logging;\n\nnamespace Shop.Ui\n{\n    using wx;\n    using Shop.Model;\n"
       "    using Newtonsoft.Json;\n    public class BuyDialog : Dialog\n    {\n    }\n}\n"}},
     {"Toolkit names are written in full (global::wx.Event): Buy.cs, line 7 imports Newtonsoft.Json, which isn't "
      "read and may hold the same names."}, "global::wx.Event"},
    // "using static" of a type no file declares may bring any name; of
    // the toolkit's class, only its constants: no note, plain names.
    {"UsingStaticOfAnUnknownType",
     {{"app/Shop.csproj", kSdkProject}, {"app/Ui/Buy.cs", BuyWith("using static System.Math;")}},
     {"Toolkit names are written in full (wx.Event): Buy.cs, line 3 imports the static members and nested types of "
      "System.Math, which isn't read and may hold the same names."},
     "wx.Event"},
    {"GlobalUsingStaticOfAnUnknownTypeElsewhere",
     {{"app/Shop.csproj", kSdkProject}, {"app/Program.cs", "global using static Acme.Tools;\n"},
      {"app/Ui/Buy.cs", BuyWith("")}},
     {"Toolkit names are written in full (wx.Event): Program.cs, line 1 (global using) imports the static members "
      "and nested types of Acme.Tools, which isn't read and may hold the same names."},
     "wx.Event"},
    {"GlobalUsingStaticOfTheToolkitsWindow",
     {{"app/Shop.csproj", kSdkProject}, {"app/Program.cs", "global using static wx.Window;\n"},
      {"app/Ui/Buy.cs", BuyWith("")}},
     {},
     "Event"},
};

class CSharpNotesTest : public ::testing::TestWithParam<NotesCase>
{
};

TEST_P(CSharpNotesTest, SayWhichImportMakesTheToolkitsNamesLong)
{
    const NotesCase& c = GetParam();
    const wxString root = TempDir();
    std::string buy;
    for (const auto& [path, bytes] : c.files) {
        const wxString full = root + "/" + wxString::FromUTF8(path);
        wxFileName::Mkdir(wxFileName(full).GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        ASSERT_TRUE(WriteFileBytes(full, bytes));
        if (path == "app/Ui/Buy.cs")
            buy = bytes;
    }
    MergeTexts texts = CSharpTexts(buy.c_str());
    texts.sourceName = "Buy.cs";
    const wxString source = root + "/app/Ui/Buy.cs";
    texts.csharpProgram = [source] {
        return ReadCSharpProgram(source, [](const wxString& path, SourceLines* lines) {
            wxString all;
            if (!wxFile(path).ReadAll(&all))
                return false;
            *lines = LinesOf(all.utf8_str());
            return true;
        });
    };
    std::vector<std::string> notes;
    for (const wxString& note : CSharpToolkitNameNotes(texts))
        notes.push_back(note.utf8_string());
    EXPECT_EQ(notes, c.notes);
    // What a wizard writes there, and that every note shows it so.
    const DeclaredClass& buyDialog = texts.Reading(MarkerFile::CSharp).classes.at(0);
    ASSERT_EQ(buyDialog.name, "BuyDialog");
    const std::unique_ptr<NameSpeller> speller = MakeNameSpeller(
        texts, ClassPlace(MarkerFile::CSharp, buyDialog.end - 1, "BuyDialog", NamePlace::Scope::NewMember));
    const std::string written = speller->Spell(kToolkit, "wxEvent").utf8_string();
    EXPECT_EQ(written, c.event);
    for (const std::string& note : notes)
        EXPECT_EQ(note.rfind("Toolkit names are written in full (" + written + "):", 0), 0u) << note;
}

INSTANTIATE_TEST_SUITE_P(Cases, CSharpNotesTest, ::testing::ValuesIn(kNotesCases),
                         [](const ::testing::TestParamInfo<NotesCase>& info) { return info.param.name; });

// ---- The wizards on the files --------------------------------------------------------

const char kWizardFile[] = R"(
using System;
@USINGS@
namespace Shop
{
    @TYPES@
    public class BuyDialog : Dialog
    {
        public BuyDialog(Window parent) : base(parent, -1, "Buy", Window.wxDefaultPosition, Window.wxDefaultSize, 0)
        {
            // PNX: dialog function BuyDialogFunc for BuyDialog
            ShopPnx.BuyDialogFunc(this, true);
        }

        public static BuyDialog Create(Window parent)
        {
            var dlg = new BuyDialog(parent);
            // PNX: handler declarations for BuyDialog
            return dlg;
        }

        // PNX: methods for BuyDialog

        // PNX: handler implementations for BuyDialog

    }

    // PNX: classes
}
)";

// `holder`: the local that holds the new window in the static factory
// (none: the factory makes none); `others`: the texts of the program's
// other files.
MergeTexts WizardTexts(const char* usings, const char* types, bool holder,
                       const std::vector<const char*>& others)
{
    wxString text = kWizardFile;
    text.Replace("@USINGS@", usings);
    text.Replace("@TYPES@", types);
    if (!holder) {
        text.Replace("            var dlg = new BuyDialog(parent);\n", "");
        text.Replace("return dlg;", "return null;");
    }
    MergeTexts texts = CSharpTexts(text.utf8_str());
    texts.csharpProgram = [others] {
        CSharpProgram program;
        for (const char* other : others)
            program.files.push_back({"/shop/Other.cs", LinesOf(other)});
        return program;
    };
    return texts;
}

std::vector<std::string> Written(const MergeResult& result)
{
    if (!result.Ok())
        return {"! " + result.message.ToStdString()};
    std::vector<std::string> lines;
    for (const MergeBlock& block : result.blocks)
        for (const wxString& line : block.lines)
            if (!wxString(line).Trim().empty())
                lines.push_back(line.ToStdString());
    return lines;
}

struct WizardCase
{
    const char* name;
    const char* usings;
    const char* types;
    char wizard;  // 'h' handler, 'm' menu handler, 'g' getter, 'c' class
    std::vector<std::string> expected;  // the lines written, or one "! " line the refusal starts with
    bool holder = true;
    std::vector<const char*> others = {};  // the texts of the program's other files
};

void PrintTo(const WizardCase& c, std::ostream* out)
{
    *out << c.name;
}

// The generated class as the program's file that declares it.
const char kGeneratedShopPnx[] = "public partial class ShopPnx { public const int ID_BUY = 1; }";

const WizardCase kWizardCases[] = {
    {"HandlerInStaticFactory", "using System.Drawing;\nusing wx;", "", 'h',
     {"            dlg.EVT_BUTTON(ShopPnx.ID_BUY, new EventListener(dlg.OnBuy));",
      "        public void OnBuy(object sender, Event e)", "        {", "        }"}},
    {"HandlerWithoutUsingWx", "", "", 'h',
     {"            dlg.EVT_BUTTON(ShopPnx.ID_BUY, new wx.EventListener(dlg.OnBuy));",
      "        public void OnBuy(object sender, wx.Event e)", "        {", "        }"}},
    {"HandlerInStaticMethodWithoutWindow", "using wx;", "", 'h', {"! shop.cs, line 14: the static method Create"},
     false},
    {"MenuHandlerInStaticMethodWithoutWindow", "using wx;", "", 'm', {"! shop.cs, line 14: the static method Create"},
     false},
    {"MenuHandlerWithoutUsingWx", "", "", 'm',
     {"            dlg.EVT_MENU((int)wx.MenuIDs.wxID_ABOUT, new wx.EventListener(dlg.OnAbout));",
      "        public void OnAbout(object sender, wx.Event e)", "        {", "        }"}},
    {"HandlerBesideUserEvent", "using wx;", "class Event { }", 'h',
     {"            dlg.EVT_BUTTON(ShopPnx.ID_BUY, new EventListener(dlg.OnBuy));",
      "        public void OnBuy(object sender, wx.Event e)", "        {", "        }"}},
    {"GetterBesideUserButton", "using wx;", "enum Button { Small }", 'g',
     {"        public wx.Button GetBuy() { return (wx.Button) FindWindow( ShopPnx.ID_BUY ); }"}},
    {"GetterWithoutUsingWx", "", "", 'g',
     {"        public wx.Button GetBuy() { return (wx.Button) FindWindow( ShopPnx.ID_BUY ); }"}},
    {"ClassBesideUserPanelWithoutDrawing", "using wx;", "class Panel { }", 'c',
     {"    public class Voucher: wx.Panel", "    {",
      "        public Voucher(Window parent, int id, System.Drawing.Point pos, System.Drawing.Size size, uint style)",
      "            : base( parent, id, pos, size, style)", "        {", "            // PNX: dialog function "
      "BuyDialogFunc for Voucher", "            ShopPnx.BuyDialogFunc( this, true );",
      "            // PNX: handler declarations for Voucher",
      "            EVT_BUTTON(Window.wxID_OK, new EventListener(OnOk));", "        }",
      "        // PNX: methods for Voucher", "        // PNX: handler implementations for Voucher",
      "        public void OnOk(object sender, Event e)", "        {", "            e.Skip();", "        }", "    }"}},
    {"ClassWithoutUsingWx", "using System.Drawing;", "", 'c',
     {"    public class Voucher: wx.Panel", "    {",
      "        public Voucher(wx.Window parent, int id, Point pos, Size size, uint style)",
      "            : base( parent, id, pos, size, style)", "        {", "            // PNX: dialog function "
      "BuyDialogFunc for Voucher", "            ShopPnx.BuyDialogFunc( this, true );",
      "            // PNX: handler declarations for Voucher",
      "            EVT_BUTTON(wx.Window.wxID_OK, new wx.EventListener(OnOk));", "        }",
      "        // PNX: methods for Voucher", "        // PNX: handler implementations for Voucher",
      "        public void OnOk(object sender, wx.Event e)", "        {", "            e.Skip();", "        }", "    }"}},
    {"ClassBesideUserWindowAndPoint", "using wx;\nusing System.Drawing;", "class Window { } struct Point { }", 'c',
     {"    public class Voucher: Panel", "    {",
      "        public Voucher(wx.Window parent, int id, System.Drawing.Point pos, Size size, uint style)",
      "            : base( parent, id, pos, size, style)", "        {", "            // PNX: dialog function "
      "BuyDialogFunc for Voucher", "            ShopPnx.BuyDialogFunc( this, true );",
      "            // PNX: handler declarations for Voucher",
      "            EVT_BUTTON(wx.Window.wxID_OK, new EventListener(OnOk));", "        }",
      "        // PNX: methods for Voucher", "        // PNX: handler implementations for Voucher",
      "        public void OnOk(object sender, Event e)", "        {", "            e.Skip();", "        }", "    }"}},
    // The file reaches the toolkit through its alias, or the program's.
    {"HandlerThroughTheFilesAlias", "using W = wx;", "", 'h',
     {"            dlg.EVT_BUTTON(ShopPnx.ID_BUY, new W.EventListener(dlg.OnBuy));",
      "        public void OnBuy(object sender, W.Event e)", "        {", "        }"}},
    {"GetterThroughTheProgramsAlias", "", "", 'g',
     {"        public W.Button GetBuy() { return (W.Button) FindWindow( ShopPnx.ID_BUY ); }"}, true,
     {"global using W = global::wx;"}},
    {"ClassThroughTheFilesAlias", "using W = wx;\nusing System.Drawing;", "", 'c',
     {"    public class Voucher: W.Panel", "    {",
      "        public Voucher(W.Window parent, int id, Point pos, Size size, uint style)",
      "            : base( parent, id, pos, size, style)", "        {", "            // PNX: dialog function "
      "BuyDialogFunc for Voucher", "            ShopPnx.BuyDialogFunc( this, true );",
      "            // PNX: handler declarations for Voucher",
      "            EVT_BUTTON(W.Window.wxID_OK, new W.EventListener(OnOk));", "        }",
      "        // PNX: methods for Voucher", "        // PNX: handler implementations for Voucher",
      "        public void OnOk(object sender, W.Event e)", "        {", "            e.Skip();", "        }", "    }"}},
    // A static import of the generated class: its names go short, as the
    // file's own call of BuyDialogFunc does.
    {"HandlerThroughUsingStatic", "using wx;\nusing static ShopPnx;", "", 'h',
     {"            dlg.EVT_BUTTON(ID_BUY, new EventListener(dlg.OnBuy));",
      "        public void OnBuy(object sender, Event e)", "        {", "        }"}, true, {kGeneratedShopPnx}},
    {"GetterThroughUsingStatic", "using wx;\nusing static ShopPnx;", "", 'g',
     {"        public Button GetBuy() { return (Button) FindWindow( ID_BUY ); }"}, true, {kGeneratedShopPnx}},
    {"GetterThroughTheProgramsUsingStatic", "using wx;", "", 'g',
     {"        public Button GetBuy() { return (Button) FindWindow( ID_BUY ); }"}, true,
     {"global using static ShopPnx;\npublic partial class ShopPnx { public const int ID_BUY = 1; }"}},
    // Types of the file's namespace that another file of the program
    // declares.
    {"HandlerBesideEventElsewhere", "using wx;", "", 'h',
     {"            dlg.EVT_BUTTON(ShopPnx.ID_BUY, new EventListener(dlg.OnBuy));",
      "        public void OnBuy(object sender, wx.Event e)", "        {", "        }"},
     true, {"namespace Shop { class Event { } }"}},
    {"GetterBesideButtonElsewhere", "using wx;", "", 'g',
     {"        public wx.Button GetBuy() { return (wx.Button) FindWindow( ShopPnx.ID_BUY ); }"}, true,
     {"namespace Shop { enum Button { Small } }"}},
    {"ClassBesidePanelElsewhere", "using wx;\nusing System.Drawing;", "", 'c',
     {"    public class Voucher: wx.Panel", "    {",
      "        public Voucher(Window parent, int id, Point pos, Size size, uint style)",
      "            : base( parent, id, pos, size, style)", "        {", "            // PNX: dialog function "
      "BuyDialogFunc for Voucher", "            ShopPnx.BuyDialogFunc( this, true );",
      "            // PNX: handler declarations for Voucher",
      "            EVT_BUTTON(Window.wxID_OK, new EventListener(OnOk));", "        }",
      "        // PNX: methods for Voucher", "        // PNX: handler implementations for Voucher",
      "        public void OnOk(object sender, Event e)", "        {", "            e.Skip();", "        }", "    }"},
     true, {"namespace Shop { class Panel { } }"}},
};

class CSharpWizardSpellingTest : public ::testing::TestWithParam<WizardCase>
{
};

MergeResult RunWizard(const WizardCase& c, const MergeTexts& texts)
{
    switch (c.wizard) {
    case 'h': {
        HandlerChoices choices;
        choices.className = "BuyDialog";
        choices.row = FindControlEvents("wxButton");
        choices.event = choices.row->Events()[0];
        choices.controlId = "ID_BUY";
        choices.method = "OnBuy";
        choices.csharpClass = "ShopPnx";
        return MergeHandler(texts, choices);
    }
    case 'm':
        return MergeHandler(texts, MenuHandlerChoices("BuyDialog", "wxID_ABOUT", 0, "OnAbout", "ShopPnx"));
    case 'g':
        return MergeGetter(texts, {"BuyDialog", "wxButton", "ID_BUY", "GetBuy", "ShopPnx"});
    default:
        break;
    }
    ClassChoices choices;
    choices.className = "Voucher";
    choices.base = ClassBase::Panel;
    choices.dialogFunction = "BuyDialogFunc";
    choices.csharpResourceClass = "ShopPnx";
    choices.Set(ClassOverride::OnOk);
    ClassTarget target{MarkerFile::CSharp, &texts.Source(), "shop.cs"};
    target.csharpProgram = texts.csharpProgram;
    const ClassPlan plan = PlanClass({target}, choices);
    MergeResult result;
    result.message = plan.message;
    for (const ClassInsertion& insertion : plan.insertions)
        result.blocks.push_back({MarkerFile::CSharp, insertion.insertAt, insertion.lines});
    return result;
}

TEST_P(CSharpWizardSpellingTest, WritesNamesTheLineReaches)
{
    const WizardCase& c = GetParam();
    const MergeTexts texts = WizardTexts(c.usings, c.types, c.holder, c.others);
    const std::vector<std::string> written = Written(RunWizard(c, texts));
    if (c.expected.size() == 1 && c.expected[0].rfind("! ", 0) == 0) {
        ASSERT_EQ(written.size(), 1u);
        EXPECT_EQ(written[0].rfind(c.expected[0], 0), 0u) << written[0];
        return;
    }
    EXPECT_EQ(written, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, CSharpWizardSpellingTest, ::testing::ValuesIn(kWizardCases),
                         [](const ::testing::TestParamInfo<WizardCase>& info) { return info.param.name; });

// With the skeleton's spelling each of these files gets a name it reaches
// as something else.
TEST(CSharpWizardSpelling, TheSkeletonsSpellingMissesEveryCase)
{
    for (const WizardCase& c : kWizardCases) {
        const MergeTexts texts = WizardTexts(c.usings, c.types, c.holder, c.others);
        UseSkeletonSpelling(true);
        const std::vector<std::string> skeleton = Written(RunWizard(c, texts));
        UseSkeletonSpelling(false);
        EXPECT_NE(skeleton, c.expected) << c.name;
    }
}

}  // namespace
