// A file its language's reader has doubts about is left alone: every code
// wizard (handler, menu handler, getter, class) in every language refuses
// it with the file, the line and the reader's reason, and inserts nothing.
#include "reading/text/SourceStructure.h"
#include "wizards/ClassGenerator.h"
#include "wizards/GetterMerge.h"
#include "wizards/HandlerMerge.h"
#include "wizards/class_fixtures.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace {

// The class MyDialog as the class wizard lays it down, below lines the
// reader can't be sure of (at the file's top, so that the class itself is
// read after them).
struct DoubtedFile
{
    const char* name;
    CodeLanguage language;
    MarkerFile doubted;    // the file that gets the lines (a C++ class has two)
    const char* fileName;  // the name the message gives it
    SourceLines doubt;
    int doubtLine;         // the index of the line the reader doubts
    const char* reason;
};

const DoubtedFile kDoubtedFiles[] = {
    {"Cpp", CodeLanguage::Cpp, MarkerFile::CppSource, "dialog.cpp",
     {"#include \"dialog.h\"", "", "#if SHOP_GIFTS", "void Wrap() {", "#endif", "}", ""}, 2,
     "the branches of this #if leave different braces or parentheses open"},
    {"CppHeader", CodeLanguage::Cpp, MarkerFile::CppHeader, "dialog.h",
     {"#include <wx/wx.h>", "#if SHOP_GIFTS", "namespace gifts {", "#endif", "}", ""}, 1,
     "the branches of this #if leave different braces or parentheses open"},
    {"Python", CodeLanguage::Python, MarkerFile::Python, "dialog.py",
     {"import wx", "if DEBUG:", "        trace = 1", "    level = 2", ""}, 3, "the indentation matches no block above"},
    {"Perl", CodeLanguage::Perl, MarkerFile::Perl, "dialog.pl", {"use Wx;", "}", ""}, 1,
     "this closing brace closes no block"},
    {"CSharp", CodeLanguage::CSharp, MarkerFile::CSharp, "dialog.cs", {"using wx;", "#endif", ""}, 1,
     "an #endif that belongs to no #if"},
};

void PrintTo(const DoubtedFile& file, std::ostream* out)
{
    *out << file.name;
}

enum class RefusingWizard { Handler, MenuHandler, Getter, Class };

const RefusingWizard kRefusingWizards[] = {RefusingWizard::Handler, RefusingWizard::MenuHandler, RefusingWizard::Getter, RefusingWizard::Class};

const char* RefusingWizardName(RefusingWizard wizard)
{
    switch (wizard) {
    case RefusingWizard::Handler: return "Handler";
    case RefusingWizard::MenuHandler: return "MenuHandler";
    case RefusingWizard::Getter: return "Getter";
    case RefusingWizard::Class: return "Class";
    }
    return "";
}

// The files of the class: the doubted one with the lines above the class.
struct DoubtedClassFiles
{
    CodeLanguage language = CodeLanguage::Cpp;
    std::vector<MarkerFile> kinds;
    std::vector<SourceLines> lines;
    std::vector<wxString> names;
};

DoubtedClassFiles DoubtedFilesOf(const DoubtedFile& file)
{
    DoubtedClassFiles files;
    files.language = file.language;
    const bool cpp = file.language == CodeLanguage::Cpp;
    files.kinds = cpp ? std::vector<MarkerFile>{MarkerFile::CppHeader, MarkerFile::CppSource}
                      : std::vector<MarkerFile>{file.doubted};
    for (MarkerFile kind : files.kinds) {
        SourceLines lines = fixtures::ClassWizardClass(kind);
        if (kind == file.doubted)
            lines.insert(lines.begin(), file.doubt.begin(), file.doubt.end());
        files.lines.push_back(lines);
        files.names.push_back(kind == file.doubted ? wxString(file.fileName)
                                                   : wxString(kind == MarkerFile::CppHeader ? "dialog.h" : "dialog.cpp"));
    }
    return files;
}

MergeTexts DoubtedTextsOf(const DoubtedClassFiles& files)
{
    MergeTexts texts;
    texts.language = files.language;
    texts.SetLines(texts.SourceFile(), files.lines.back());
    texts.sourceName = files.names.back();
    if (files.language == CodeLanguage::Cpp) {
        texts.SetLines(MarkerFile::CppHeader, files.lines.front());
        texts.headerName = files.names.front();
    }
    return texts;
}

// The wizard's message and whether it would change anything: the handler,
// menu handler and getter wizards asked about the class `className`, the
// class wizard asked to add GiftDialog.
std::pair<wxString, bool> RunWizardOn(RefusingWizard wizard, const DoubtedClassFiles& files, const wxString& className)
{
    const MergeTexts texts = DoubtedTextsOf(files);
    MergeResult result;
    switch (wizard) {
    case RefusingWizard::Handler: {
        HandlerChoices choices;
        choices.className = className;
        choices.row = FindControlEvents("wxButton");
        choices.event = choices.row->Events()[0];
        choices.controlId = "ID_GIFT";
        choices.method = "OnGift";
        choices.csharpClass = "docPnxClass";
        result = MergeHandler(texts, choices);
        break;
    }
    case RefusingWizard::MenuHandler:
        result = MergeHandler(texts, MenuHandlerChoices(className, "ID_GIFT", 0, "OnGift", "docPnxClass"));
        break;
    case RefusingWizard::Getter:
        result = MergeGetter(texts, {className, "wxButton", "ID_GIFT", "GetGift", "docPnxClass"});
        break;
    case RefusingWizard::Class: {
        std::vector<ClassTarget> targets;
        for (size_t i = 0; i < files.kinds.size(); ++i)
            targets.push_back({files.kinds[i], &files.lines[i], files.names[i]});
        ClassChoices choices;
        choices.className = "GiftDialog";
        choices.dialogFunction = "MyDialogFunc";
        choices.csharpResourceClass = "docPnxClass";
        const ClassPlan plan = PlanClass(targets, choices);
        return {plan.message, !plan.insertions.empty()};
    }
    }
    return {result.message, !result.blocks.empty()};
}

std::pair<wxString, bool> RunRefusingWizard(RefusingWizard wizard, const DoubtedFile& file)
{
    return RunWizardOn(wizard, DoubtedFilesOf(file), "MyDialog");
}

void PrintTo(RefusingWizard wizard, std::ostream* out)
{
    *out << RefusingWizardName(wizard);
}

using RefusalCase = std::tuple<DoubtedFile, RefusingWizard>;

class ReadingRefusalTest : public ::testing::TestWithParam<RefusalCase>
{
};

TEST_P(ReadingRefusalTest, NamesTheLineAndChangesNothing)
{
    const auto& [file, wizard] = GetParam();
    const auto [message, changes] = RunRefusingWizard(wizard, file);
    const wxString expected =
        wxString::Format("%s, line %d: %s. The wizards can't be sure how the language reads the file, so they change "
                         "nothing in it.",
                         file.fileName, file.doubtLine + 1, file.reason);
    EXPECT_EQ(message, expected);
    EXPECT_FALSE(changes);
}

INSTANTIATE_TEST_SUITE_P(LanguageByWizard, ReadingRefusalTest,
                         ::testing::Combine(::testing::ValuesIn(kDoubtedFiles), ::testing::ValuesIn(kRefusingWizards)),
                         [](const ::testing::TestParamInfo<RefusalCase>& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    RefusingWizardName(std::get<1>(info.param));
                         });

// Without the lines above it, each wizard takes the same class: the
// refusal comes from the doubt alone.
TEST(ReadingRefusal, TheSameClassWithoutTheDoubtIsTaken)
{
    for (const DoubtedFile& doubted : kDoubtedFiles) {
        DoubtedFile file = doubted;
        file.doubt.clear();
        for (RefusingWizard wizard : kRefusingWizards) {
            const auto [message, changes] = RunRefusingWizard(wizard, file);
            EXPECT_TRUE(message.empty()) << doubted.name << " " << RefusingWizardName(wizard) << ": " << message;
            EXPECT_TRUE(changes) << doubted.name << " " << RefusingWizardName(wizard);
        }
    }
}

// C#: an #if without #else around an "if" head in another class's method
// leaves only that method unread: every wizard takes MyDialog (and a new
// class) below it.
TEST(ReadingRefusal, ACSharpIfInAnotherClasssMethodLeavesTheClassAlone)
{
    DoubtedFile file{"CSharpBounded", CodeLanguage::CSharp, MarkerFile::CSharp, "dialog.cs",
                     {"using wx;", "class Settings", "{", "    public void Load()", "    {", "#if DEBUG",
                      "        if (verbose) {", "#endif", "            Log();", "#if DEBUG", "        }", "#endif",
                      "    }", "}", ""},
                     5, ""};
    const SourceStructure read = ReadCSharpStructure(file.doubt);
    ASSERT_EQ(read.doubts.size(), 2u);
    EXPECT_EQ(read.doubts[0].line, 5);
    EXPECT_EQ(read.doubts[0].first, 4);
    EXPECT_EQ(read.doubts[0].end, 13);
    for (RefusingWizard wizard : kRefusingWizards) {
        const auto [message, changes] = RunRefusingWizard(wizard, file);
        EXPECT_TRUE(message.empty()) << RefusingWizardName(wizard) << ": " << message;
        EXPECT_TRUE(changes) << RefusingWizardName(wizard);
    }
}

// A doubt bounded to some lines refuses only what they may declare. Two
// classes as the class wizard lays them down, BuyDialog above MyDialog, with
// lines the reader can't be sure of in one of BuyDialog's files; the
// wizards answer about MyDialog, and refuse BuyDialog naming it. A doubt
// bounded to the file's top level leaves both classes to the wizards and
// refuses only a new class. The C++ and Perl readers bound their doubts
// so (a Perl package's, to that package); so does the C# reader, for an
// #if in a method's body (CSharpMemberBodyDoubt below). Python's doubts are
// all of the whole file (an indentation or a string that Python itself
// would refuse).
struct BoundedDoubt
{
    const char* name;
    CodeLanguage language;
    MarkerFile doubted;
    const char* fileName;
    int insertAt;  // the index in BuyDialog's copy where the lines go
    SourceLines doubt;
    int doubtLine;  // counted from 1, in the whole file
    const char* reason;
    bool topLevel;  // bounded to the top level, not to BuyDialog
};

const BoundedDoubt kBoundedDoubts[] = {
    {"CppClassBodyMacro", CodeLanguage::Cpp, MarkerFile::CppHeader, "dialog.h", 9, {"    SHOP_GIFT_MEMBERS()"}, 10,
     "the class body calls SHOP_GIFT_MEMBERS, a macro whose members the wizards don't know", false},
    {"CppMemberFunctionIf", CodeLanguage::Cpp, MarkerFile::CppSource, "dialog.cpp", 24,
     {"#if SHOP_GIFTS", "    if (gifts) {", "#endif", "    }"}, 25,
     "the branches of this #if leave different braces or parentheses open", false},
    {"CppTopLevelEnumInclude", CodeLanguage::Cpp, MarkerFile::CppHeader, "dialog.h", 0,
     {"enum GiftIds {", "#include \"gift_ids.h\"", "};", ""}, 2,
     "the file includes another in a declaration, whose names the wizards don't know", true},
    {"PerlRunTimeSub", CodeLanguage::Perl, MarkerFile::Perl, "dialog.pl", 10, {"eval \"sub Get$name { }\";"}, 11,
     "a sub defined in a string eval whose text is made at run time", false},
};

DoubtedClassFiles TwoClassFiles(const BoundedDoubt& bounded)
{
    DoubtedClassFiles files;
    files.language = bounded.language;
    if (bounded.language == CodeLanguage::Cpp) {
        files.kinds = {MarkerFile::CppHeader, MarkerFile::CppSource};
        files.names = {"dialog.h", "dialog.cpp"};
    } else {
        files.kinds = {bounded.doubted};
        files.names = {bounded.fileName};
    }
    for (MarkerFile kind : files.kinds) {
        SourceLines lines = fixtures::ClassWizardClass(kind, "BuyDialog");
        if (kind == bounded.doubted)
            lines.insert(lines.begin() + bounded.insertAt, bounded.doubt.begin(), bounded.doubt.end());
        // One new-class marker: BuyDialog's.
        const SourceLines other = fixtures::ClassWizardClass(kind);
        lines.insert(lines.end(), other.begin() + 1, other.end());
        files.lines.push_back(lines);
    }
    return files;
}

TEST(ReadingRefusal, ABoundedDoubtRefusesOnlyWhatItCovers)
{
    for (const BoundedDoubt& bounded : kBoundedDoubts) {
        const DoubtedClassFiles files = TwoClassFiles(bounded);
        for (RefusingWizard wizard : kRefusingWizards) {
            const std::string label = std::string(bounded.name) + " " + RefusingWizardName(wizard);
            if (wizard == RefusingWizard::Class) {
                const auto [message, changes] = RunWizardOn(wizard, files, wxString());
                const wxString expected =
                    bounded.topLevel
                        ? wxString::Format("%s, line %d: %s. The wizards can't be sure which names these lines "
                                           "declare, so they add no class to the file.",
                                           bounded.fileName, bounded.doubtLine, bounded.reason)
                        : wxString();
                EXPECT_EQ(message, expected) << label;
                EXPECT_EQ(changes, !bounded.topLevel) << label;
                continue;
            }
            const auto [otherMessage, otherChanges] = RunWizardOn(wizard, files, "MyDialog");
            EXPECT_EQ(otherMessage, wxString()) << label;
            EXPECT_TRUE(otherChanges) << label;
            const auto [message, changes] = RunWizardOn(wizard, files, "BuyDialog");
            const wxString expected =
                bounded.topLevel
                    ? wxString()
                    : wxString::Format("%s, line %d: %s. The wizards can't be sure how the language reads these "
                                       "lines, so they change nothing in BuyDialog.",
                                       bounded.fileName, bounded.doubtLine, bounded.reason);
            EXPECT_EQ(message.ToStdString(), expected.ToStdString()) << label;
            EXPECT_EQ(changes, bounded.topLevel) << label;
        }
    }
}

// C#: a doubt of one member's body leaves the class's members and lines
// read for sure: the wizards refuse only where they would write lines into
// that body (the handler's binding under its marker in the constructor),
// and answer for the class otherwise. The lines go into MyDialog as the
// class wizard lays it down.
struct MemberBodyDoubt
{
    const char* name;
    int insertAt;  // the index in MyDialog's lines where they go
    SourceLines doubt;
    int doubtLine;  // counted from 1, in the whole file
    const char* reason;
    bool bindingRefused;  // the handler wizards refuse; the getter and class wizards never do
};

const MemberBodyDoubt kMemberBodyDoubts[] = {
    {"IfAroundAnIfInTheHandlersBody", 20,
     {"#if DEBUG", "        if (verbose) {", "#endif", "        Log();", "#if DEBUG", "        }", "#endif"}, 21,
     "the lines of this #if leave the braces at another depth than a build without them does", false},
    {"IfAndElseInASwitchCase", 20,
     {"        switch (e.Kind) {", "        case Kind.Date:", "#if HAVE_OFFSET",
      "            if (e.Value is DateTime d) {",
      "#else", "                DateTime d = (DateTime)e.Value;", "#endif", "                Log(d);",
      "#if HAVE_OFFSET", "            } else {", "                Log(e.Value);", "            }", "#endif",
      "            break;", "        }"},
     23, "the branches of #if and #else leave the braces at different depths", false},
    {"IfUnderTheBindingsMarker", 11,
     {"#if DEBUG", "        if (verbose) {", "#endif", "        Log();", "#if DEBUG", "        }", "#endif"}, 12,
     "the lines of this #if leave the braces at another depth than a build without them does", true},
};

TEST(CSharpMemberBodyDoubt, RefusesOnlyTheWizardsThatWriteIntoTheBody)
{
    for (const MemberBodyDoubt& bounded : kMemberBodyDoubts) {
        DoubtedClassFiles files;
        files.language = CodeLanguage::CSharp;
        files.kinds = {MarkerFile::CSharp};
        files.names = {"dialog.cs"};
        SourceLines lines = fixtures::ClassWizardClass(MarkerFile::CSharp);
        lines.insert(lines.begin() + bounded.insertAt, bounded.doubt.begin(), bounded.doubt.end());
        files.lines = {lines};
        const SourceStructure read = ReadCSharpStructure(lines);
        ASSERT_FALSE(read.doubts.empty()) << bounded.name;
        EXPECT_TRUE(read.doubts[0].memberBody) << bounded.name;
        for (RefusingWizard wizard : kRefusingWizards) {
            const std::string label = std::string(bounded.name) + " " + RefusingWizardName(wizard);
            const auto [message, changes] = RunWizardOn(wizard, files, "MyDialog");
            const bool refused = bounded.bindingRefused &&
                                 (wizard == RefusingWizard::Handler || wizard == RefusingWizard::MenuHandler);
            const wxString expected =
                refused ? wxString::Format("dialog.cs, line %d: %s. The wizards can't be sure how the language "
                                           "reads these lines, so they change nothing in MyDialog.",
                                           bounded.doubtLine, bounded.reason)
                        : wxString();
            EXPECT_EQ(message, expected) << label;
            EXPECT_EQ(changes, !refused) << label;
        }
    }
}

}  // namespace
