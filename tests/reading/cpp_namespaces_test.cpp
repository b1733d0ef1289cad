// The C++ reader's namespaces: each namespace body with its lines and its
// name as written, so that the wizards can tell how code at a line names a
// class (NamespacesAt).
#include "reading/SourceStructure.h"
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

}  // namespace
