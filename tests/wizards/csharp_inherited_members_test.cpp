// C#: the names a class gets from outside its own body: its base classes'
// members in the file and in the program's other files (any depth), with
// the accessor methods their properties and events reserve; the toolkit's
// window classes' members; object's; and the class's own name. A base the
// program doesn't declare leaves the class alone.
#include "wizards/GetterMerge.h"
#include "wizards/HandlerMerge.h"
#include "wizards/WizardMerge.h"
#include "wizards/class_fixtures.h"

#include <gtest/gtest.h>
#include <wx/arrstr.h>

#include <vector>

namespace {

// One file of the pretend program, as a row gives it. Path and text are bare pointers, so both
// must outlive the callable that CSharpTexts builds from them; the rows give string literals,
// which do.
struct ProgramFile
{
    const char* path;
    const char* text;
    // Defaulted so that a row can leave it out. The row of a library's base class sets Referenced
    // and expects the same refusal as for a compiled file.
    CSharpFileRole role = CSharpFileRole::Compiled;
};

SourceLines TextLines(const wxString& text)
{
    SourceLines lines;
    // The '\0' turns off wxSplit's escape character, a backslash by default, so that a backslash
    // in the C# text stays as it is. Empty lines are kept too, which the line numbers in the
    // expected messages rely on.
    for (const wxString& line : wxSplit(text, '\n', '\0'))
        lines.push_back(line);
    return lines;
}

// MyDialog as the class wizard lays it down, its head `head` ("" as laid
// down), `above` put above it and `members` into it below its methods
// marker; the program's other files `files`.
MergeTexts CSharpTexts(const char* head, const char* above, const char* members,
                       const std::vector<ProgramFile>& files)
{
    MergeTexts texts;
    texts.language = CodeLanguage::CSharp;
    texts.sourceName = "BuyDialog.cs";
    SourceLines lines = fixtures::ClassWizardClass(MarkerFile::CSharp);
    // One pass does both changes, since the class's head stands above its methods marker: the head
    // is replaced before the break that follows the insertion can end the loop.
    for (size_t i = 0; i < lines.size(); ++i) {
        // The whole line has to match, so a change in how the class wizard lays down the head
        // would leave it unreplaced, and the rows with a head of their own would then test a plain
        // Dialog.
        if (*head && lines[i] == "public class MyDialog: Dialog")
            lines[i] = head;
        if (*members && lines[i].Contains("PNX: methods for MyDialog")) {
            const SourceLines added = TextLines(members);
            // The 2 steps over the marker and the line after it, so the members land below both.
            // The insertion shifts what follows, and the loop ends right after it.
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(i) + 2, added.begin(), added.end());
            break;
        }
    }
    if (*above) {
        const SourceLines added = TextLines(above);
        lines.insert(lines.begin() + 1, added.begin(), added.end());
    }
    texts.SetLines(MarkerFile::CSharp, std::move(lines));
    // The files are captured by copy because the callable outlives the call: a caller may pass a
    // temporary, as AGetOnlyPropertyHasNoSetter does with {}, and a captured reference to it would
    // dangle by the time a wizard asks for the program.
    texts.csharpProgram = [files] {
        CSharpProgram program;
        for (const ProgramFile& file : files)
            program.files.push_back({file.path, TextLines(file.text), file.role});
        return program;
    };
    return texts;
}

const char* const kShopBase = "using wx;\n"
                              "namespace Shop {\n"
                              "public class ShopBase : Dialog\n"
                              "{\n"
                              "    public Button GetOk() { return null; }\n"
                              "    protected virtual void OnHelp(object sender, Event e) { }\n"
                              "    public int Count { get; private set; }\n"
                              "    public int Total => 3;\n"
                              "    public event System.EventHandler Changed;\n"
                              "    void Secret() { }\n"
                              "    public override string ToString() { return \"\"; }\n"
                              "    public sealed override int GetHashCode() { return 1; }\n"
                              "    protected class Basket { }\n"
                              "}\n"
                              "}";

// Each case: the class's head, what the file holds above it and in it, the
// program's files, the name asked, and a part of the refusal ("" where the
// name is written; "!" first where the class is left alone).
struct InheritedCase
{
    // Also the source of the test's name, so two rows must differ in more than punctuation and
    // case. The word "unread" in it makes the test swap in a program that can't be read whole.
    const char* what;
    // Replaces the head line whole, so it has to declare MyDialog again: both wizards are asked to
    // write into a class of that name.
    const char* head;
    const char* above;
    const char* members;
    std::vector<ProgramFile> files;
    // Asked of both wizards in turn, as the getter's name and as the handler's; both must give the
    // same answer.
    const char* method;
    const char* expected;
};

// Accessors count by what the property has: Count's private setter still takes set_Count, while
// Total, with a getter alone, leaves set_Total free. An expected part that runs on to ". Choose"
// also checks that the message has no "would override" clause: GetHashCode is sealed in ShopBase,
// and object's GetType isn't virtual, so a new method could override neither.
const std::vector<InheritedCase> kInheritedCases = {
    {"a base's method in another file", "public class MyDialog: Shop.ShopBase", "", "", {{"/p/ShopBase.cs", kShopBase}},
     "GetOk", "already gets a method GetOk from ShopBase.cs, line 5"},
    {"a base's virtual method", "public class MyDialog: Shop.ShopBase", "", "", {{"/p/ShopBase.cs", kShopBase}},
     "OnHelp", "already gets a method OnHelp from ShopBase.cs, line 6, which a new method of that name would override"},
    {"a base's property", "public class MyDialog: Shop.ShopBase", "", "", {{"/p/ShopBase.cs", kShopBase}}, "Count",
     "already gets a property Count from ShopBase.cs, line 7"},
    {"a base's property's getter", "public class MyDialog: Shop.ShopBase", "", "", {{"/p/ShopBase.cs", kShopBase}},
     "get_Count", "already gets a method get_Count from ShopBase.cs, line 7"},
    {"a base's property's private setter", "public class MyDialog: Shop.ShopBase", "", "",
     {{"/p/ShopBase.cs", kShopBase}}, "set_Count", "already gets a method set_Count from ShopBase.cs, line 7"},
    {"a base's get-only property's set_", "public class MyDialog: Shop.ShopBase", "", "",
     {{"/p/ShopBase.cs", kShopBase}}, "set_Total", ""},
    {"a base's event", "public class MyDialog: Shop.ShopBase", "", "", {{"/p/ShopBase.cs", kShopBase}}, "Changed",
     "already gets an event Changed from ShopBase.cs, line 9"},
    {"a base's event's add_", "public class MyDialog: Shop.ShopBase", "", "", {{"/p/ShopBase.cs", kShopBase}},
     "add_Changed", "already gets a method add_Changed from ShopBase.cs, line 9"},
    {"a base's nested class", "public class MyDialog: Shop.ShopBase", "", "", {{"/p/ShopBase.cs", kShopBase}},
     "Basket", "already gets a nested type Basket from ShopBase.cs, line 13"},
    {"a base's private method", "public class MyDialog: Shop.ShopBase", "", "", {{"/p/ShopBase.cs", kShopBase}},
     "Secret", ""},
    {"a name no base has", "public class MyDialog: Shop.ShopBase", "", "", {{"/p/ShopBase.cs", kShopBase}}, "GetGift",
     ""},
    {"a base two levels up, through a using", "public class MyDialog: Middle", "",
     "",
     {{"/p/Middle.cs", "using Shop;\npublic class Middle : ShopBase { }"}, {"/p/ShopBase.cs", kShopBase}}, "GetOk",
     "already gets a method GetOk from ShopBase.cs, line 5"},
    {"a base in the file itself", "public class MyDialog: LocalBase",
     "public class LocalBase : Dialog\n{\n    protected int total;\n}", "", {}, "total",
     "already gets a field total from BuyDialog.cs, line 4"},
    {"a base's override of object's method", "public class MyDialog: Shop.ShopBase", "", "",
     {{"/p/ShopBase.cs", kShopBase}}, "ToString",
     "already gets a method ToString from ShopBase.cs, line 11, which a new method of that name would override"},
    {"a base's sealed override", "public class MyDialog: Shop.ShopBase", "", "", {{"/p/ShopBase.cs", kShopBase}},
     "GetHashCode", "already gets a method GetHashCode from ShopBase.cs, line 12. Choose"},
    {"a library's base class", "public class MyDialog: Shop.ShopBase", "", "",
     {{"/lib/ShopBase.cs", kShopBase, CSharpFileRole::Referenced}}, "GetOk",
     "already gets a method GetOk from ShopBase.cs, line 5"},
    {"the part in another file names the base", "public partial class MyDialog", "", "",
     {{"/p/part.cs", "using Shop;\npublic partial class MyDialog : ShopBase { }"}, {"/p/ShopBase.cs", kShopBase}},
     "GetOk", "already gets a method GetOk from ShopBase.cs, line 5"},
    {"the class's own name", "", "", "", {}, "MyDialog", "already gets a member named MyDialog from its own name"},
    {"object's ToString", "", "", "", {}, "ToString",
     "already gets a method ToString from object.ToString, which a new method of that name would override"},
    {"object's GetType", "", "", "", {}, "GetType", "from object.GetType. Choose"},
    {"object's ReferenceEquals", "", "", "", {}, "ReferenceEquals", "from object.ReferenceEquals"},
    {"the toolkit's method", "", "", "", {}, "ShowModal", "already gets a method ShowModal from wx.Dialog.ShowModal"},
    {"the toolkit's base's method", "", "", "", {}, "CaptureMouse", "from wx.Window.CaptureMouse"},
    {"the toolkit's property", "", "", "", {}, "Title", "already gets a property Title from wx.TopLevelWindow.Title"},
    {"the toolkit's property's accessor", "", "", "", {}, "set_Title", "from wx.TopLevelWindow.Title"},
    {"the toolkit's getter made a property", "", "", "", {}, "GetTitle", ""},
    {"a system interface", "public class MyDialog: Dialog, System.IDisposable", "",
     "    public void Dispose() { }", {}, "GetGift", ""},
    {"a base the program doesn't declare", "public class MyDialog: Shop.Forms.BaseForm", "", "",
     {{"/p/ShopBase.cs", kShopBase}}, "GetGift",
     "!BuyDialog.cs, line 3: the class MyDialog derives from Shop.Forms.BaseForm, and no file of the program "
     "declares it"},
    {"a base the program doesn't declare, the program unread", "public class MyDialog: BaseForm", "", "", {},
     "GetGift", "!the program's files can't all be read (more files than are read)"},
};

// Empty, as a row holds all that a test needs; the class gives the suite its name and its
// parameter type.
class CSharpInheritedMembers : public ::testing::TestWithParam<InheritedCase>
{
};

TEST_P(CSharpInheritedMembers, AreTheClasssToo)
{
    const InheritedCase& c = GetParam();
    MergeTexts texts = CSharpTexts(c.head, c.above, c.members, c.files);
    // Replaces the callable CSharpTexts made, and has to come before the first wizard runs, which
    // would otherwise work from the row's own files. The program then has no files and a reason,
    // and the refusal must quote that reason in brackets.
    if (std::string(c.what).find("unread") != std::string::npos)
        texts.csharpProgram = [] {
            CSharpProgram program;
            program.unread = "more files than are read";
            return program;
        };
    // Both wizards get the same unchanged texts, so neither sees what the other would write.
    const MergeResult getter = MergeGetter(texts, {"MyDialog", "wxButton", "ID_GIFT", c.method, "docPnxClass"});
    const MergeResult handler = MergeHandler(texts, fixtures::ButtonClickChoices(c.method));
    for (const MergeResult* result : {&getter, &handler}) {
        if (!*c.expected) {
            EXPECT_TRUE(result->Ok()) << result->message;
            continue;
        }
        // True for both rows marked "!", also the one whose files are all read but declare no such
        // base. There the refusal is about the class, not the name asked, so nameRefused must be
        // false: another name wouldn't help.
        const bool unread = c.expected[0] == '!';
        EXPECT_FALSE(result->Ok());
        EXPECT_EQ(result->nameRefused, !unread) << result->message;
        // Adding the bool moves the pointer by 0 or 1, which drops the leading "!" before the text
        // is looked for.
        EXPECT_TRUE(result->message.Contains(c.expected + unread)) << result->message;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, CSharpInheritedMembers, ::testing::ValuesIn(kInheritedCases),
                         [](const ::testing::TestParamInfo<InheritedCase>& info) {
                             // Builds a name of letters and digits, since GoogleTest takes no
                             // spaces or punctuation in one and rejects duplicates. Other
                             // characters are dropped and the next letter is made upper case: "a
                             // base's event" becomes "ABaseSEvent".
                             std::string name;
                             bool upper = true;
                             for (const char* p = info.param.what; *p; ++p) {
                                 // The cast matters because isalnum and toupper are undefined for
                                 // a negative char other than EOF.
                                 if (isalnum(static_cast<unsigned char>(*p))) {
                                     name += upper ? static_cast<char>(toupper(static_cast<unsigned char>(*p))) : *p;
                                     upper = false;
                                 } else {
                                     upper = true;
                                 }
                             }
                             return name;
                         });

// The class's own get-only property reserves get_NAME only.
TEST(CSharpOwnAccessors, AGetOnlyPropertyHasNoSetter)
{
    struct Case
    {
        // Goes into MyDialog's own body, with its indentation, so no base class plays a part in
        // these cases.
        const char* member;
        const char* method;
        bool refused;
    };
    // What counts is whether a set or init accessor is there, not who may call it or whether an
    // initializer gives the value: "{ get; } = \"x\"" has none. An indexer's accessors are named
    // after Item, so "this[int i]" takes set_Item once it has a setter.
    const Case cases[] = {
        {"    public int Count => 1;", "set_Count", false},
        {"    public int Count { get { return 1; } }", "set_Count", false},
        {"    public string Gift { get; } = \"x\";", "set_Gift", false},
        {"    public int Count { get; init; }", "set_Count", true},
        {"    public int Count { get; private set; }", "set_Count", true},
        {"    public int this[int i] => i;", "set_Item", false},
        {"    public int this[int i] { get { return i; } set { } }", "set_Item", true},
    };
    for (const Case& c : cases) {
        const MergeTexts texts = CSharpTexts("", "", c.member, {});
        const MergeResult getter = MergeGetter(texts, {"MyDialog", "wxButton", "ID_GIFT", c.method, "docPnxClass"});
        // Compares just whether the name was refused; the wizard's message is printed on a
        // mismatch to show its reason.
        EXPECT_EQ(!getter.Ok(), c.refused) << c.member << " " << c.method << ": " << getter.message;
    }
}

}  // namespace
