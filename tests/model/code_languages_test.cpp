// The language rows: what a file's extension, a source-file entry's kind and
// a word mean in each language.
#include "model/CodeLanguages.h"
#include "model/Identifiers.h"
#include "model/ItemTypes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>

namespace {

// Checks the language rows and the lookups that lead to a language from a file extension, a
// source-file kind or a word. Each test walks a local table of expected values, and one of them
// also goes from a row back to its language. Lookups that may find nothing return an empty
// optional, which is turned into "none" here so that a mismatch prints readable names.
const char* NameOf(std::optional<CodeLanguage> language)
{
    return language ? LanguageName(*language) : "none";
}

}  // namespace

// Extensions are given without the dot and match exactly: "CPP", "Py" and "cpp " with a trailing
// space find no language, and neither does the unlisted "hpp".
TEST(CodeLanguages, ExtensionsChooseTheEditorLanguage)
{
    const struct
    {
        const char* extension;
        std::optional<CodeLanguage> language;
    } cases[] = {
        {"cpp", CodeLanguage::Cpp},  {"cxx", CodeLanguage::Cpp},    {"h", CodeLanguage::Cpp},
        {"c", CodeLanguage::Cpp},    {"cs", CodeLanguage::CSharp},  {"py", CodeLanguage::Python},
        {"pm", CodeLanguage::Perl},  {"pl", CodeLanguage::Perl},    {"CPP", std::nullopt},
        {"Py", std::nullopt},        {"hpp", std::nullopt},         {"txt", std::nullopt},
        {"", std::nullopt},          {"cpp ", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(NameOf(LanguageOfExtension(c.extension)), NameOf(c.language)) << "\"" << c.extension << "\"";
}

TEST(CodeLanguages, RowsAreIndexedByTheirLanguageAndKindsLeadBack)
{
    const struct
    {
        CodeLanguage language;
        const char* name;
        const char* fileExtension;
        int kind;
    } cases[] = {
        {CodeLanguage::Cpp, "C++", "cpp", desCppFile},
        {CodeLanguage::Python, "Python", "py", desPythonFile},
        {CodeLanguage::CSharp, "C#", "cs", desCsFile},
        {CodeLanguage::Perl, "Perl", "pl", desPerlFile},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The row found under a language must name that same language, so a row added or moved out
        // of step with the enum fails here.
        EXPECT_EQ(LanguageRow(c.language).language, c.language);
        EXPECT_STREQ(LanguageName(c.language), c.name);
        // A row has one extension for the files it writes but may open several: Perl writes pl,
        // while pm leads to it as well.
        EXPECT_STREQ(LanguageRow(c.language).fileExtension, c.fileExtension);
        // A file it writes opens in its editor.
        EXPECT_EQ(LanguageOfExtension(c.fileExtension), c.language);
        EXPECT_EQ(LanguageRow(c.language).sourceFileKind, c.kind);
        EXPECT_EQ(LanguageOfSourceFileKind(c.kind), c.language);
        // Every row's own extensions lead back to it.
        for (const char* const* extension = LanguageRow(c.language).extensions; *extension; ++extension)
            EXPECT_EQ(LanguageOfExtension(*extension), c.language) << *extension;
    }
    // The groups of entries, and other kinds, are no language's entries.
    for (int kind : {int(desCppFiles), int(desPerlFiles), int(desPythonFiles), int(desCsFiles), 0, -1})
        EXPECT_EQ(LanguageOfSourceFileKind(kind), std::nullopt) << kind;
}

// Each word is put to all four languages, so a word that slips into the wrong list is noticed too.
// Case matters, as "class" and "Class" show, and the empty word is a keyword nowhere.
TEST(CodeLanguages, KeywordsAreEachLanguagesOwn)
{
    const struct
    {
        const char* word;
        bool cpp, python, csharp, perl;
    } cases[] = {
        {"class", true, true, true, false},
        {"def", false, true, false, false},
        {"elif", false, true, false, false},
        {"sub", false, false, false, true},
        {"namespace", true, false, true, false},
        // A name only the generated code uses is no keyword.
        {"Panel", false, false, false, false},
        {"Class", false, false, false, false},
        {"", false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        EXPECT_EQ(IsKeywordOf(c.word, CodeLanguage::Cpp), c.cpp);
        EXPECT_EQ(IsKeywordOf(c.word, CodeLanguage::Python), c.python);
        EXPECT_EQ(IsKeywordOf(c.word, CodeLanguage::CSharp), c.csharp);
        EXPECT_EQ(IsKeywordOf(c.word, CodeLanguage::Perl), c.perl);
    }
}

// One sample word is looked up in each colour list, so the lists may grow freely. Colour and
// keyword are separate questions: namespace is in the directive list of C# here and counts as its
// keyword in the test above.
TEST(CodeLanguages, LineCommentsAndColouredWords)
{
    const struct
    {
        CodeLanguage language;
        const char* comment;
        const char* keyword;
        const char* directive;
        const char* type;
    } cases[] = {
        {CodeLanguage::Cpp, "//", "virtual", "#include", "unsigned"},
        {CodeLanguage::Python, "#", "lambda", "import", "None"},
        {CodeLanguage::CSharp, "//", "override", "namespace", "object"},
        {CodeLanguage::Perl, "#", "foreach", "package", "STDERR"},
    };
    // The lists carry no length and end with a null pointer, so a list without that end would be
    // read past its last word. Words are compared whole, which is why "#include" is looked up with
    // its mark.
    const auto holds = [](const char* const* list, const char* word) {
        for (; *list; ++list)
            if (std::strcmp(*list, word) == 0)
                return true;
        return false;
    };
    for (const auto& c : cases) {
        const CodeLanguageRow& row = LanguageRow(c.language);
        SCOPED_TRACE(row.name);
        EXPECT_STREQ(row.lineComment, c.comment);
        EXPECT_TRUE(holds(row.colourKeywords, c.keyword));
        EXPECT_TRUE(holds(row.colourDirectives, c.directive));
        EXPECT_TRUE(holds(row.colourTypes, c.type));
    }
}
