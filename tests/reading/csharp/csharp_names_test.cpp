// What the C# names reader finds at a line ("@" marks it: the line after
// it is the one asked about): the namespaces around it, innermost first,
// with the using directives of their declarations there; the types the
// file declares in a namespace; whether the line stands in a type; the
// member whose body holds it, and the locals there that hold a BuyDialog.
#include "reading/csharp/CSharpNames.h"
#include "reading/structure_test_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct NamesCase
{
    const char* name;
    const char* text;
    std::string levels;    // "Shop.Ui[] Shop[] [wx,System]": each level's path and its usings
    std::string declared;  // the names declared in namespace "Shop", in order
    bool inType;
    std::string member;    // "static Create@3", "Create@3", or "" for none
    std::string locals;    // the locals holding a BuyDialog, nearest last
};

void PrintTo(const NamesCase& c, std::ostream* out)
{
    *out << c.name;
}

const NamesCase kNamesCases[] = {
    {"BlockAndUsings",
     "using System;\nusing W = wx;\nglobal using System.Drawing;\nnamespace Shop\n{\n    using wx;\n    class A\n    {\n"
     "        void F()\n        {\n@\n        }\n    }\n    enum Event { One }\n}\n",
     "Shop[wx] [System,W=wx,System.Drawing]", "A Event", true, "F@9", ""},
    {"DottedAndFileScoped", "using wx;\nnamespace Shop.Ui;\n@\nclass B { }\ndelegate void Done<T>(T x);\n",
     "Shop.Ui[] Shop[] [wx]", "Ui", false, "", ""},
    {"NestedBlocksAndAnother",
     "namespace Shop\n{\n    class Event { }\n    namespace Ui\n    {\n@\n    }\n}\nnamespace Shop { record Point(int X); }\n",
     "Shop.Ui[] Shop[] []", "Event Ui Point", false, "", ""},
    {"StaticFactoryLocals",
     "namespace Shop\n{\n    class BuyDialog\n    {\n        public static BuyDialog Create()\n        {\n"
     "            { var gone = new BuyDialog(); }\n            var dlg = new Shop.BuyDialog();\n"
     "            BuyDialog later;\n            later = Make();\n            BuyDialog never;\n@\n        }\n    }\n}\n",
     "Shop[] []", "BuyDialog", true, "static Create@5", "dlg later"},
    {"ConstraintIsNoType",
     "class BuyDialog\n{\n    [Obsolete(\"old\")] static T Make<T>() where T : class, new()\n    {\n        if (true)\n        {\n@\n"
     "        }\n    }\n}\n",
     "[]", "BuyDialog", true, "static Make@3", ""},
    // A static import with type arguments is kept, as unread.
    {"UsingStatic", "using static Shop.Audit;\nusing static Shop.Tools<int>;\nusing static Shop.Tools<int>.Inner;\n@\n",
     "[static Shop.Audit,static Shop.Tools?,static Shop.Tools?]", "", false, "", ""},
    {"AccessorOfAProperty", "class BuyDialog\n{\n    public int Count\n    {\n        get\n        {\n@\n        }\n    }\n}\n",
     "[]", "BuyDialog", true, "Count@3", ""},
};

std::string Describe(const CSharpNamesAt& names)
{
    std::string text;
    for (const CSharpNamespaceLevel& level : names.levels) {
        text += (text.empty() ? "" : " ") + level.path.ToStdString() + "[";
        for (size_t i = 0; i < level.usings.size(); ++i) {
            const CSharpUsing& u = level.usings[i];
            text += (i ? "," : "") + std::string(u.isStatic ? "static " : "") +
                    (u.alias.empty() ? "" : u.alias.ToStdString() + "=") + u.target.ToStdString() +
                    (u.unread ? "?" : "");
        }
        text += "]";
    }
    return text;
}

class CSharpNamesTest : public ::testing::TestWithParam<NamesCase>
{
};

TEST_P(CSharpNamesTest, FindsWhatTheLineSees)
{
    const NamesCase& c = GetParam();
    SourceLines lines = TextLines(c.text);
    int line = -1;
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i] == "@") {
            line = static_cast<int>(i) + 1;
            lines[i] = "";
        }
    ASSERT_GE(line, 0);
    const CSharpNamesAt names = ReadCSharpNamesAt(lines, line, "BuyDialog");
    EXPECT_EQ(Describe(names), c.levels);
    std::string declared;
    const auto shop = names.declared.find(names.levels.size() > 1 ? wxString("Shop") : wxString());
    if (shop != names.declared.end())
        for (const DeclaredName& d : shop->second)
            declared += (declared.empty() ? "" : " ") + d.name.ToStdString();
    EXPECT_EQ(declared, c.declared);
    EXPECT_EQ(names.inType, c.inType);
    const std::string member = names.member.found ? std::string(names.member.isStatic ? "static " : "") +
                                                        names.member.name.ToStdString() + "@" +
                                                        std::to_string(names.member.head + 1)
                                                  : std::string();
    EXPECT_EQ(member, c.member);
    std::string locals;
    for (const DeclaredName& local : names.locals)
        locals += (locals.empty() ? "" : " ") + local.name.ToStdString();
    EXPECT_EQ(locals, c.locals);
}

INSTANTIATE_TEST_SUITE_P(Cases, CSharpNamesTest, ::testing::ValuesIn(kNamesCases),
                         [](const ::testing::TestParamInfo<NamesCase>& info) { return info.param.name; });

// What a program's other files declare for the file's names: each
// namespace's types and namespaces, the "global using" directives (not
// the files' own), each type's head with its bases and its members in
// every part; a file the reader has a doubt about leaves it unread.
TEST(CSharpProgramNames, ReadsWhatEachFileDeclares)
{
    CSharpProgram program;
    program.files.push_back({"/p/A.cs", TextLines("using wx;\nglobal using static Shop.Audit;\n"
                                                  "namespace Shop.Ui { partial class BuyDialog { enum Button { Small } } }\n")});
    program.files.push_back({"/p/B.cs", TextLines("global using Event = System.EventArgs;\nnamespace Shop\n{\n"
                                                  "    class ShopDialog : Root.Base<int>, IDisposable { class Event { } }\n"
                                                  "    partial class BuyDialog { int count; }\n}\n")});
    CSharpProgramNames names = ReadCSharpProgramNames(program);
    EXPECT_EQ(names.unread, "");
    std::string declared;
    for (const auto& [path, list] : names.declared) {
        declared += (declared.empty() ? "" : " ") + path.ToStdString() + ":";
        for (const DeclaredName& name : list)
            declared += " " + name.name.ToStdString();
    }
    EXPECT_EQ(declared, ": Shop Shop Shop: Ui ShopDialog BuyDialog Shop.Ui: BuyDialog");
    CSharpNamespaceLevel global;
    global.usings = names.globalUsings;
    CSharpNamesAt described;
    described.levels = {global};
    EXPECT_EQ(Describe(described), "[static Shop.Audit,Event=System.EventArgs]");
    std::string heads;
    for (const CSharpTypeHead& head : names.heads) {
        heads += (heads.empty() ? "" : " ") + head.name.ToStdString() + "(";
        for (const wxString& base : head.bases)
            heads += base.ToStdString() + (&base == &head.bases.back() ? "" : ",");
        heads += ")";
    }
    EXPECT_EQ(heads, "BuyDialog() ShopDialog(Base,IDisposable) Event() BuyDialog()");
    std::string types;
    for (const CSharpTypeMembers& type : names.types) {
        types += (types.empty() ? "" : " ") + type.name.ToStdString() + "{";
        for (const DeclaredName& member : type.members)
            types += member.name.ToStdString() + (&member == &type.members.back() ? "" : ",");
        types += "}";
    }
    EXPECT_EQ(types, "BuyDialog{Button} Button{Small} ShopDialog{Event} Event{} BuyDialog{count}");

    program.files.push_back({"/p/C.cs", TextLines("#if A\nclass X {\n#else\nclass Y { {\n#endif\n}\n")});
    names = ReadCSharpProgramNames(program);
    EXPECT_TRUE(names.unread.StartsWith("/p/C.cs, line ")) << names.unread;
    program.unread = "/p/D.cs can't be read";
    EXPECT_EQ(ReadCSharpProgramNames(program).unread, "/p/D.cs can't be read");
}

}  // namespace
