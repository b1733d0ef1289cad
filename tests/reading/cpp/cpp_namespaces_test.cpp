// The C++ reader's namespaces: each namespace body with its lines and its
// name as written, so that the wizards can tell how code at a line names a
// class (NamespacesAt).
#include "reading/text/SourceStructure.h"
#include "reading/structure_test_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> NamespaceNamesAt(const SourceStructure& structure, int line)
{
    std::vector<std::string> names;
    for (const wxString& name : NamespacesAt(structure, line))
        names.push_back(name.ToStdString());
    return names;
}

struct NamespaceCase
{
    const char* what;
    const char* text;
    int line;                        // an index into the text's lines
    std::vector<std::string> names;  // NamespacesAt that line
};

const NamespaceCase kNamespaceCases[] = {
    {"inside a namespace", "namespace shop {\nint counter;\n}", 1, {"shop"}},
    {"the brace on the next line", "namespace shop\n{\nint counter;\n}", 2, {"shop"}},
    {"after its closing brace", "namespace shop {\nint counter;\n}\nint total;", 3, {}},
    {"on the closing brace's line", "namespace shop {\nint counter;\n}  // namespace shop", 2, {"shop"}},
    {"a nested namespace definition", "namespace a::b {\nint counter;\n}", 1, {"a::b"}},
    {"an inline part of a nested definition", "namespace a::inline b {\nint counter;\n}", 1, {"a::b"}},
    {"an inline namespace", "inline namespace v1 {\nint counter;\n}", 1, {"v1"}},
    {"namespaces nested by hand", "namespace a {\nnamespace b {\nint counter;\n}\nint outer;\n}", 2, {"a", "b"}},
    {"back in the outer one", "namespace a {\nnamespace b {\nint counter;\n}\nint outer;\n}", 4, {"a"}},
    {"an unnamed namespace", "namespace {\nint counter;\n}", 1, {""}},
    {"extern \"C\" opens none", "namespace shop {\nextern \"C\" {\nint counter;\n}\n}", 2, {"shop"}},
    {"an alias opens none", "namespace fs = std::filesystem;\nint counter;", 1, {}},
    {"a class's body is no namespace", "namespace shop {\nclass Cart\n{\n    int items;\n};\n}", 3, {"shop"}},
    {"a namespace in a comment or string", "// namespace shop {\nconst char *s = \"namespace x {\";\nint c;", 2, {}},
    {"a namespace never closed", "namespace shop {\nint counter;", 1, {"shop"}},
};

TEST(CppNamespaces, NamespacesAtALine)
{
    for (const NamespaceCase& c : kNamespaceCases) {
        const SourceStructure structure = ReadCppStructure(TextLines(c.text));
        EXPECT_EQ(NamespaceNamesAt(structure, c.line), c.names) << c.what;
    }
}

// A class's head and its namespace's lines agree: the class wizard and the
// handler wizards ask which namespaces hold a class's head.
TEST(CppNamespaces, AClassHeadStandsInItsNamespace)
{
    const SourceStructure structure =
        ReadCppStructure(TextLines("namespace a::b {\nstruct Row;\n}\nnamespace a {\nnamespace b {\nclass Shop\n{\n};\n}\n}"));
    ASSERT_EQ(structure.classes.size(), 1u);
    EXPECT_EQ(NamespaceNamesAt(structure, structure.classes[0].head), (std::vector<std::string>{"a", "b"}));
    ASSERT_EQ(structure.namespaces.size(), 3u);
    EXPECT_EQ(structure.namespaces[0].end, 3);
}

// A class defined by a qualified name outside the scope that declares it:
// a namespace's name the file (or a file it includes) opens is a namespace,
// any other a class, which is the class's outer class where the file
// defines it and its qualifier else ("class Shop::BuyPanel", the private
// class of a public one, defined in the source).
struct QualifiedCase
{
    const char* what;
    std::vector<std::pair<const char*, const char*>> files;  // path, text of the files it includes
    const char* text;
    std::vector<std::string> names;  // NamespacesAt the last class's head
    const char* outer;               // the name of its outer class, or ""
    const char* qualifier;           // its qualifier
};

const QualifiedCase kQualifiedCases[] = {
    {"a class's private class, its class not in the file", {{"shop.h", "class Shop {\n    class BuyPanel;\n};\n"}},
     "#include \"shop.h\"\nclass Shop::BuyPanel : public wxPanel {\n    int m_count;\n};", {}, "", "Shop"},
    {"a class's private class, its class declared", {},
     "class Shop;\nclass Shop::BuyPanel : public wxPanel {\n    int m_count;\n};", {}, "", "Shop"},
    {"a class's private class, its class in the file", {},
     "class Shop {\n    class BuyPanel;\n};\nclass Shop::BuyPanel : public wxPanel {\n};", {}, "Shop", ""},
    {"a nested class's, in a namespace", {},
     "namespace ns { class Shop; }\nclass ns::Shop::Cart::BuyPanel {\n};", {"ns"}, "", "Shop::Cart"},
    {"a namespace an included file opens", {{"shop.h", "namespace shop {\nclass BuyPanel;\n}\n"}},
     "#include \"shop.h\"\nclass shop::BuyPanel {\n};", {"shop"}, "", ""},
    {"the language's own namespace", {}, "template <>\nstruct std::hash<Shop> {\n};", {"std"}, "", ""},
};

TEST(CppNamespaces, AClassDefinedOutsideItsScope)
{
    for (const QualifiedCase& c : kQualifiedCases) {
        const IncludedFiles included = [&](const wxString& path, SourceLines* lines) {
            for (const auto& [name, text] : c.files)
                if (path == name) {
                    *lines = TextLines(text);
                    return true;
                }
            return false;
        };
        const SourceStructure structure = ReadCppStructure(TextLines(c.text), included);
        ASSERT_FALSE(structure.classes.empty()) << c.what;
        const DeclaredClass& declared = structure.classes.back();
        EXPECT_EQ(NamespaceNamesAt(structure, declared.head), c.names) << c.what;
        EXPECT_EQ(declared.outer < 0 ? std::string() : structure.classes[declared.outer].name.ToStdString(), c.outer)
            << c.what;
        EXPECT_EQ(declared.qualifier.ToStdString(), c.qualifier) << c.what;
        EXPECT_TRUE(structure.doubts.empty()) << c.what;
    }
}

// A qualifier whose first name the file (and the files it includes by a
// quoted path) neither declares as a class nor opens as a namespace may
// name a namespace of a header it includes by <...>: where the class stands
// is a doubt of that class, not of the file's other classes.
TEST(CppNamespaces, AnUnknownQualifierIsADoubtOfItsClass)
{
    const char* const files[] = {
        "#include <fmt/format.h>\ntemplate <>\nstruct fmt::formatter<Money> : formatter<double> {\n};\nclass Shop {};",
        "#include \"shop.h\"\ntemplate <>\nstruct Shop::BuyPanel {\n};\nclass Shop {};",
        "namespace fmtx {}\ntemplate <>\nstruct fmt::detail::formatter<Money> {\n};\nclass Shop {};",
    };
    for (const char* file : files) {
        const SourceStructure structure = ReadCppStructure(TextLines(file));
        ASSERT_EQ(structure.doubts.size(), 1u) << file;
        EXPECT_EQ(structure.doubts.front().line, 2) << file;
        EXPECT_NE(structure.doubts.front().reason.Find("neither declares"), wxNOT_FOUND) << file;
        EXPECT_NE(ClassDoubtMessage(structure, "shop.h", structure.classes.front().name), "") << file;
        EXPECT_EQ(ClassDoubtMessage(structure, "shop.h", "Shop"), "") << file;
        EXPECT_EQ(TopNamesDoubtMessage(structure, "shop.h"), "") << file;
    }
}

// Namespaces that macros of the files the file includes by a quoted path
// open and close ("SHOP_BEGIN", "SHOP_END"): read from those files' lines,
// each found beside the file that includes it. A macro of a file that
// isn't handed over is a doubt of what follows it.
struct IncludedCase
{
    const char* what;
    std::vector<std::pair<const char*, const char*>> files;  // path, text
    const char* text;
    int line;                        // an index into the text's lines
    std::vector<std::string> names;  // NamespacesAt that line
    const char* doubt;               // the first doubt's reason holds it, or nullptr for none
};

const char kShopDefs[] = "#ifndef SHOP_DEFS_H\n#define SHOP_DEFS_H\n#define SHOP_BEGIN namespace shop {\n"
                         "#define SHOP_END }\n#endif\n";

const IncludedCase kIncludedCases[] = {
    {"a header's macros", {{"shop_defs.h", kShopDefs}},
     "#include \"shop_defs.h\"\nSHOP_BEGIN\nclass BuyDialog {\n};\nSHOP_END\nint after;", 2, {"shop"}, nullptr},
    {"after the macro that closes it", {{"shop_defs.h", kShopDefs}},
     "#include \"shop_defs.h\"\nSHOP_BEGIN\nclass BuyDialog {\n};\nSHOP_END\nint after;", 5, {}, nullptr},
    {"through a header in a folder, which includes one beside it",
     {{"inc/shop.h", "#pragma once\n#include \"defs.h\"\nSHOP_BEGIN\nclass Cart {};\nSHOP_END\n"},
      {"inc/defs.h", kShopDefs}},
     "#include \"inc/shop.h\"\nSHOP_BEGIN\nclass BuyDialog {\n};\nSHOP_END", 2, {"shop"}, nullptr},
    {"headers that include each other",
     {{"a.h", "#include \"b.h\"\n#define SHOP_BEGIN namespace shop {\n"}, {"b.h", "#include \"a.h\"\n#define SHOP_END }\n"}},
     "#include \"a.h\"\nSHOP_BEGIN\nclass BuyDialog {\n};\nSHOP_END", 2, {"shop"}, nullptr},
    {"a header not handed over", {},
     "#include \"shop_defs.h\"\nSHOP_BEGIN\nclass BuyDialog {\n};\nSHOP_END", 2, {}, "SHOP_BEGIN"},
    {"a header included by <...>, which is looked for elsewhere", {{"shop_defs.h", kShopDefs}},
     "#include <shop_defs.h>\nSHOP_BEGIN\nclass BuyDialog {\n};\nSHOP_END", 2, {}, "SHOP_BEGIN"},
    {"a header in a branch never compiled", {{"shop_defs.h", kShopDefs}},
     "#if 0\n#include \"shop_defs.h\"\n#endif\nSHOP_BEGIN\nclass BuyDialog {\n};\nSHOP_END", 4, {}, "SHOP_BEGIN"},
};

TEST(CppNamespaces, OpenedByMacrosOfIncludedFiles)
{
    for (const IncludedCase& c : kIncludedCases) {
        std::vector<wxString> asked;
        const IncludedFiles included = [&](const wxString& path, SourceLines* lines) {
            asked.push_back(path);
            for (const auto& [name, text] : c.files)
                if (path == name) {
                    *lines = TextLines(text);
                    return true;
                }
            return false;
        };
        const SourceStructure structure = ReadCppStructure(TextLines(c.text), included);
        EXPECT_EQ(NamespaceNamesAt(structure, c.line), c.names) << c.what;
        if (c.doubt) {
            ASSERT_FALSE(structure.doubts.empty()) << c.what;
            EXPECT_NE(structure.doubts.front().reason.Find(c.doubt), wxNOT_FOUND) << c.what;
            // What follows the macro, not the lines above it.
            EXPECT_EQ(structure.doubts.front().first, c.line - 1) << c.what;
            EXPECT_TRUE(structure.doubts.front().topLevel) << c.what;
        } else {
            EXPECT_TRUE(structure.doubts.empty()) << c.what;
        }
        EXPECT_LE(asked.size(), 4u) << c.what;
    }
}

// Headers that each include two others found beside them, deeper than any
// build's ("x/shop.h", then "x/x/shop.h"...): read no more than a build
// opens files. The file's include that led to them is one the reading
// couldn't finish (read depth first, the chain nests past the depth the
// reader follows before the reads run out): it counts as unread, no doubt
// of the file, and the macros read of it are the file's.
TEST(CppNamespaces, ReadsIncludesABoundedNumberOfTimes)
{
    size_t asked = 0;
    const IncludedFiles included = [&asked](const wxString&, SourceLines* lines) {
        ++asked;
        *lines = TextLines("#include \"x/shop.h\"\n#include \"y/shop.h\"\n#define SHOP_BEGIN namespace shop {\n");
        return true;
    };
    const SourceStructure structure = ReadCppStructure(
        TextLines("class Cart {};\n#include \"shop.h\"\nSHOP_BEGIN\nclass BuyDialog {};\n}"), included);
    EXPECT_LE(asked, 1024u);
    EXPECT_TRUE(structure.doubts.empty()) << structure.doubts.front().reason;
    ASSERT_FALSE(structure.includedFiles.empty());
    EXPECT_EQ(structure.includedFiles.front().line, 1);
    EXPECT_TRUE(structure.includedFiles.front().unfinished);
    EXPECT_EQ(NamespaceNamesAt(structure, 3), std::vector<std::string>{"shop"});
}

// Past an include of the file read that it couldn't finish, each costing
// up to the whole budget, the file read reads no more of its includes (they
// count as unread): the whole reading costs no more than twice the budget.
// Its own lines are read to the end, its macros and the unfinished file's
// taken.
TEST(CppNamespaces, ReadsNoIncludePastOneItCouldntFinish)
{
    std::string branching = "#define SHOP_BEGIN namespace shop {\nint rows = sum(\n";
    for (int i = 0; i < 1700; ++i)
        branching += "#if SHOP_ROWS\n1,\n#endif\n";
    branching += "0);\n";
    std::vector<std::string> asked;
    const IncludedFiles included = [&](const wxString& path, SourceLines* lines) {
        asked.push_back(path.ToStdString());
        *lines = TextLines(path == "small.h" ? "#define SHOP_SMALL 1\n" : branching);
        return true;
    };
    const SourceStructure structure = ReadCppStructure(
        TextLines("#include \"one.h\"\n#include \"two.h\"\n#include \"small.h\"\nSHOP_BEGIN\nclass BuyDialog {};\n}\n"
                  "class Next {};"),
        included);
    EXPECT_EQ(asked, std::vector<std::string>{"one.h"});
    EXPECT_TRUE(structure.doubts.empty()) << structure.doubts.front().reason;
    ASSERT_EQ(structure.includedFiles.size(), 1u);
    EXPECT_TRUE(structure.includedFiles.front().unfinished);
    ASSERT_EQ(structure.classes.size(), 2u);
    EXPECT_EQ(NamespaceNamesAt(structure, structure.classes[0].head), std::vector<std::string>{"shop"});
    EXPECT_EQ(structure.classes[1].name, "Next");
}

}  // namespace
