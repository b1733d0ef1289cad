// The C++ reader on the shapes modern header-only libraries write: macros
// that open and close namespaces, several macros on lines of their own,
// template arguments that compare, nested namespace definitions, a class
// defined by its qualified name, an #if that opens a namespace only in one
// branch, and specifier macros that #if branches define otherwise.
#include "reading/text/SourceStructure.h"
#include "reading/structure_test_lines.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// "Name[ns::ns]: member ..." for each class, the namespaces those that
// hold its head.
std::string ClassesIn(const SourceStructure& read)
{
    std::string out;
    for (const DeclaredClass& declared : read.classes) {
        std::string namespaces;
        for (const wxString& name : NamespacesAt(read, declared.head))
            namespaces += (namespaces.empty() ? "" : "::") + name.utf8_string();
        out += (out.empty() ? "" : " | ") + declared.name.utf8_string() + "[" + namespaces + "]:";
        for (const DeclaredName& member : declared.members)
            out += " " + member.name.utf8_string();
    }
    return out;
}

std::string NamesOf(const std::vector<DeclaredName>& names)
{
    std::string out;
    for (const DeclaredName& name : names)
        out += (out.empty() ? "" : " ") + name.name.utf8_string();
    return out;
}

std::string DoubtLines(const SourceStructure& read)
{
    std::string out;
    for (const StructureDoubt& doubt : read.doubts)
        out += (out.empty() ? "" : " ") + std::to_string(doubt.line + 1);
    return out;
}

struct LibraryCase
{
    const char* what;
    const char* file;
    const char* classes;      // as ClassesIn writes them
    const char* top;          // the top-level names
    const char* definitions;  // the member functions defined outside their class
    const char* doubts = "";  // the lines of the doubts, counted from 1
};

const LibraryCase kLibraryCases[] = {
    // Read through, and a doubt of what follows them: either may open a
    // namespace.
    {"two unknown macros on lines of their own before a namespace",
     "END_NS\nBEGIN_NS\nnamespace detail {\nstruct S {\n  int x;\n};\n}", "S[detail]: x", "detail S", "", "1"},
    {"a macro that opens a namespace, defined under #ifndef in an include guard",
     "#ifndef G\n#define G\n#ifndef E\n# define E\n# define BEGIN_DETAIL namespace detail {\n# define END_DETAIL }\n"
     "#endif\nnamespace fmt {\nBEGIN_DETAIL\nstruct s {};\nEND_DETAIL\nstruct t {};\n}\n#endif",
     "s[fmt::detail]: | t[fmt]:", "G E BEGIN_DETAIL END_DETAIL fmt detail s t", ""},
    {"the macro guarded by its own name",
     "#ifndef LIB_H\n#define LIB_H\n#ifndef BEGIN_NS\n# define BEGIN_NS namespace lib { inline namespace v9 {\n"
     "# define END_NS } }\n#endif\nBEGIN_NS\nstruct s {};\nEND_NS\nstruct t {};\n#endif",
     "s[lib::v9]: | t[]:", "LIB_H BEGIN_NS END_NS lib v9 s t", ""},
    {"\"!=\" in template arguments of a definition's qualifier",
     "template <typename T>\nint formatter<T, X<a != b>>::format(const T& v) const {\n  return 0;\n}", "", "",
     "formatter::format"},
    {"\">=\" and \"<=\" in template arguments",
     "template <typename T>\nint formatter<T, X<(a >= b)>, Y<c <= d>>::parse(int) {\n  return 0;\n}", "", "",
     "formatter::parse"},
    {"a nested namespace definition names each namespace", "namespace c::d {}\nnamespace a { namespace b {} }", "",
     "c d a b", ""},
    {"an inline part of a nested namespace definition", "namespace c::inline d::e {\nint n;\n}", "", "c d e n", ""},
    {"macros that #if branches define as specifiers, attributes, pragmas or nothing",
     "#ifndef LIB_H\n#define LIB_H\n#ifdef A\n# define LIB_CONSTEXPR constexpr\n"
     "# define LIB_WARN(...) __pragma(warning(__VA_ARGS__))\n# define LIB_INLINE inline __attribute__((always_inline))\n"
     "# define LIB_PUSH _Pragma(\"GCC diagnostic push\")\n# define LIB_TPL template <typename T, typename U>\n"
     "#else\n# define LIB_CONSTEXPR\n# define LIB_WARN(...)\n# define LIB_INLINE inline\n# define LIB_PUSH\n"
     "# define LIB_TPL template <typename T>\n#endif\n"
     "LIB_PUSH\nclass LIB_WARN(suppress : 4275) Shop {\n  LIB_CONSTEXPR LIB_INLINE int count() const;\n"
     "  LIB_WARN(disable : 4251)\n  int m_total;\n};\nLIB_TPL\nclass Cart {};\nLIB_CONSTEXPR int total();\n#endif",
     "Shop[]: count m_total | Cart[]:",
     "LIB_H LIB_CONSTEXPR LIB_WARN LIB_INLINE LIB_PUSH LIB_TPL LIB_CONSTEXPR LIB_WARN LIB_INLINE LIB_PUSH LIB_TPL Shop "
     "Cart total",
     ""},
    {"a macro the branches define otherwise in a template head's parameters",
     "#ifdef A\n# define LIB_ENABLE_IF(...) enable_if_t<(__VA_ARGS__), int> = 0\n#else\n"
     "# define LIB_ENABLE_IF(...) int = 0\n#endif\ntemplate <typename T, LIB_ENABLE_IF(sizeof(T) > 1)>\nint size(T);",
     "", "LIB_ENABLE_IF LIB_ENABLE_IF size", ""},
    {"a class defined by its qualified name outside its namespace",
     "namespace ns { class X; }\nclass ns::X {\n  int m;\n};\nnamespace top {\nnamespace a::b { struct Y; }\n"
     "struct a::b::Y {};\n}\nclass Z {};",
     "X[ns]: m | Y[top::a::b]: | Z[]:",
     "ns top a b Z", ""},
    {"the toolkit's comparison in template arguments of a typedef",
     "template <typename T1, typename T2>\nstruct wxImplicitConversionType\n{\n    typedef typename wxIf\n"
     "            <\n                (int)(wxPrivate::TypeHierarchy<T1>::level) < (int)(wxPrivate::TypeHierarchy<T2>::level),\n"
     "                T2,\n                T1\n            >::value value;\n};\n"
     "typedef Pick<1 < 2, int, long>::type g_picked;",
     "wxImplicitConversionType[]: value", "wxImplicitConversionType g_picked", ""},
    {"friends defined in a class's body are no members of it",
     "class Shop {\n  friend bool operator==(Shop, Shop) { return true; }\n  LIB_CONSTEXPR friend int compare(const Shop&) {\n"
     "    return 0;\n  }\n  int m;\n};",
     "Shop[]: m", "Shop", ""},
};

TEST(CppHeaderLibraries, ReadsWhatTheyDeclare)
{
    for (const LibraryCase& c : kLibraryCases) {
        const SourceStructure read = ReadCppStructure(TextLines(c.file));
        EXPECT_EQ(ClassesIn(read), c.classes) << c.what;
        EXPECT_EQ(NamesOf(read.topNames), c.top) << c.what;
        EXPECT_EQ(NamesOf(read.definitions), c.definitions) << c.what;
        EXPECT_EQ(DoubtLines(read), c.doubts) << c.what;
    }
}

// What the reader still can't tell: a macro that one branch defines as
// names, used where a declaration's names stand.
TEST(CppHeaderLibraries, DoubtsMacrosThatMayDeclare)
{
    const SourceStructure read = ReadCppStructure(TextLines(
        "#ifdef A\n# define LIB_MEMBERS constexpr\n#else\n# define LIB_MEMBERS int m_count;\n#endif\n"
        "class Shop {\n  LIB_MEMBERS\n};\nLIB_MEMBERS"));
    EXPECT_EQ(DoubtLines(read), "7 9");
    // Braces in pairs ("do { ... } while (false)") in a function's body: none.
    EXPECT_EQ(DoubtLines(ReadCppStructure(TextLines("#ifdef A\n# define CHECK(x) do { f(x); } while (false)\n#else\n"
                                                    "# define CHECK(x) throw x\n#endif\nvoid g() {\n  CHECK(1);\n}"))),
              "");
    // One that may open a namespace: what follows may stand in it.
    for (const char* file : {"#ifdef A\n# define BEGIN_NS namespace ns {\n#else\n# define BEGIN_NS\n#endif\n"
                             "BEGIN_NS\nstruct MyFrame {};",
                             "#ifdef A\n# define END_NS }\n#endif\nnamespace ns {\nvoid f() {\n  END_NS\n}\n"
                             "struct MyFrame {};\n}"}) {
        const SourceStructure bracing = ReadCppStructure(TextLines(file));
        EXPECT_FALSE(TopNamesDoubtMessage(bracing, "lib.h").empty()) << file;
        EXPECT_FALSE(ClassDoubtMessage(bracing, "lib.h", "MyFrame").empty()) << file;
    }
}

// An unnamed namespace that an #if opens in one branch and a like #if
// closes: the names between are the file's either way, but the classes
// there may stand in no namespace, so a doubt covers those lines alone.
TEST(CppHeaderLibraries, BoundsAnUnnamedNamespaceOfOneBranch)
{
    const char* file = "#ifndef HAS_CPP_17\nnamespace {\n#endif\nstruct MyFrame {};\nconstexpr int from_json = 0;\n"
                       "#ifndef HAS_CPP_17\n}\n#endif\nstruct BuyDialog {\n  int m;\n};";
    const SourceStructure read = ReadCppStructure(TextLines(file));
    EXPECT_EQ(NamesOf(read.topNames), "MyFrame from_json BuyDialog");
    EXPECT_EQ(ClassesIn(read), "MyFrame[]: | BuyDialog[]: m");
    EXPECT_FALSE(ClassDoubtMessage(read, "json.h", "MyFrame").empty());
    EXPECT_TRUE(ClassDoubtMessage(read, "json.h", "BuyDialog").empty());
    EXPECT_TRUE(TopNamesDoubtMessage(read, "json.h").empty());
    // Left open, or closed by no like #if: the whole file.
    for (const char* open : {"#ifndef HAS_CPP_17\nnamespace {\n#endif\nstruct MyFrame {};",
                             "#ifndef A\nnamespace {\n#endif\nstruct MyFrame {};\n#ifndef B\n}\n#else\n}\n}\n#endif"}) {
        const SourceStructure unbound = ReadCppStructure(TextLines(open));
        EXPECT_FALSE(TopNamesDoubtMessage(unbound, "json.h").empty()) << open;
    }
}

}  // namespace
