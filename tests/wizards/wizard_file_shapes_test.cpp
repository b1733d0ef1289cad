// The wizards on users' own files, which are not shaped the way the class
// wizard writes them: indented with tabs or two blanks, with CR LF line
// ends, a method of the user's directly under a marker, a comment behind
// a marker's class name or after a new-class marker, and a class without
// markers after the one a method goes into.
#include "editor/SourceEditing.h"
#include "wizards/ClassGenerator.h"
#include "wizards/GetterMerge.h"
#include "wizards/HandlerMerge.h"
#include "wizards/applied_blocks.h"
#include "wizards/class_fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <tuple>
#include <string>
#include <vector>

namespace {

// ---- A user's file in a shape of its own ---------------------------------------

struct WizardFileShape
{
    const char* name;
    const char* unit;     // one level of indentation
    const char* lineEnd;  // what ends every line
};

const WizardFileShape kFileShapes[] = {
    {"Tabs", "\t", "\n"},           {"TwoBlanks", "  ", "\n"},           {"FourBlanks", "    ", "\n"},
    {"TabsCrLf", "\t", "\r\n"},     {"TwoBlanksCrLf", "  ", "\r\n"},     {"FourBlanksCrLf", "    ", "\r\n"},
};

// A line written with four blanks a level, in the shape's unit.
std::string ShapedLine(const std::string& line, const std::string& unit)
{
    size_t blanks = 0;
    while (blanks < line.size() && line[blanks] == ' ')
        ++blanks;
    std::string shaped;
    for (size_t level = 0; level < blanks / 4; ++level)
        shaped += unit;
    return shaped + std::string(blanks % 4, ' ') + line.substr(blanks);
}

// The file's bytes: every line shaped and ended as the shape says.
std::string ShapedText(const SourceLines& lines, const WizardFileShape& shape)
{
    std::string text;
    for (const wxString& line : lines)
        text += ShapedLine(line.ToStdString(), shape.unit) + shape.lineEnd;
    return text;
}

std::string ShapedText(const std::string& lfText, const WizardFileShape& shape)
{
    std::string text;
    size_t start = 0;
    for (size_t end = lfText.find('\n'); end != std::string::npos; end = lfText.find('\n', start)) {
        text += ShapedLine(lfText.substr(start, end - start), shape.unit) + shape.lineEnd;
        start = end + 1;
    }
    return text + ShapedLine(lfText.substr(start), shape.unit);
}

// One file as the editor holds it: the lines the wizards read, and the
// editor's own insertion, which ends each line as the file ends its lines.
struct ShapeEditedFile
{
    PlainSourceBuffer buffer;
    EditHistory history;
    SourceEditing editing{buffer, history};

    ShapeEditedFile(const std::string& text, const char* lineEnd) : buffer(text) { editing.SetLineEnd(lineEnd); }

    SourceLines Lines() const
    {
        SourceLines lines;
        for (int i = 0; i < buffer.LineCount(); ++i)
            lines.push_back(wxString::FromUTF8(std::string(LineText(buffer, i))));
        return lines;
    }
};

enum class ShapeWizard
{
    Handler,
    MenuHandler,
    Getter,
    Class
};

struct ShapeWizardCase
{
    const char* name;
    CodeLanguage language;
    ShapeWizard wizard;
};

const ShapeWizardCase kShapeWizards[] = {
    {"CppHandler", CodeLanguage::Cpp, ShapeWizard::Handler},
    {"CppMenuHandler", CodeLanguage::Cpp, ShapeWizard::MenuHandler},
    {"CppGetter", CodeLanguage::Cpp, ShapeWizard::Getter},
    {"CppClass", CodeLanguage::Cpp, ShapeWizard::Class},
    {"PythonHandler", CodeLanguage::Python, ShapeWizard::Handler},
    {"PythonMenuHandler", CodeLanguage::Python, ShapeWizard::MenuHandler},
    {"PythonGetter", CodeLanguage::Python, ShapeWizard::Getter},
    {"PythonClass", CodeLanguage::Python, ShapeWizard::Class},
    {"PerlHandler", CodeLanguage::Perl, ShapeWizard::Handler},
    {"PerlMenuHandler", CodeLanguage::Perl, ShapeWizard::MenuHandler},
    {"PerlGetter", CodeLanguage::Perl, ShapeWizard::Getter},
    {"PerlClass", CodeLanguage::Perl, ShapeWizard::Class},
    {"CSharpHandler", CodeLanguage::CSharp, ShapeWizard::Handler},
    {"CSharpMenuHandler", CodeLanguage::CSharp, ShapeWizard::MenuHandler},
    {"CSharpGetter", CodeLanguage::CSharp, ShapeWizard::Getter},
    {"CSharpClass", CodeLanguage::CSharp, ShapeWizard::Class},
};

std::vector<MarkerFile> ShapeFilesOf(CodeLanguage language)
{
    if (language == CodeLanguage::Cpp)
        return {MarkerFile::CppHeader, MarkerFile::CppSource};
    return {ScriptMarkerFile(language)};
}

// The wizard run on the files (the class MyDialog as the class wizard laid
// it down) in the shape; the files' bytes afterwards, and the carets'
// faults.
std::vector<std::string> RunOnShapedFiles(const ShapeWizardCase& c, const WizardFileShape& shape,
                                          std::vector<std::string>* caretFaults)
{
    const std::vector<MarkerFile> kinds = ShapeFilesOf(c.language);
    std::vector<std::unique_ptr<ShapeEditedFile>> files;
    for (MarkerFile kind : kinds)
        files.push_back(std::make_unique<ShapeEditedFile>(ShapedText(fixtures::ClassWizardClass(kind), shape), shape.lineEnd));
    auto fileOf = [&](MarkerFile kind) { return files[kind == MarkerFile::CppHeader ? 0 : kinds.size() - 1].get(); };

    if (c.wizard == ShapeWizard::Class) {
        std::vector<SourceLines> lines;
        for (auto& file : files)
            lines.push_back(file->Lines());
        std::vector<ClassTarget> targets;
        for (size_t i = 0; i < kinds.size(); ++i)
            targets.push_back({kinds[i], &lines[i], "file"});
        ClassChoices choices;
        choices.className = "Foo";
        choices.dialogFunction = "FooFunc";
        choices.Set(ClassOverride::Validate);
        choices.Set(ClassOverride::OnOk);
        choices.Set(ClassOverride::OnPaint);
        const ClassPlan plan = PlanClass(targets, choices);
        EXPECT_TRUE(plan.Ok()) << plan.message;
        for (const ClassInsertion& insertion : plan.insertions)
            for (size_t i = insertion.lines.size(); i-- > 0;)
                files[insertion.target]->editing.InsertLine(std::string(insertion.lines[i].utf8_str()), insertion.insertAt);
    } else {
        MergeTexts texts;
        texts.language = c.language;
        texts.sourceName = "file";
        texts.headerName = "file.h";
        texts.SetLines(texts.SourceFile(), fileOf(kinds.back())->Lines());
        if (c.language == CodeLanguage::Cpp)
            texts.SetLines(MarkerFile::CppHeader, fileOf(MarkerFile::CppHeader)->Lines());
        MergeResult result;
        if (c.wizard == ShapeWizard::Getter) {
            result = MergeGetter(texts, {"MyDialog", "wxTextCtrl", "ID_NAME", "GetNameText", "docPnxClass"});
        } else if (c.wizard == ShapeWizard::MenuHandler) {
            result = MergeHandler(texts, MenuHandlerChoices("MyDialog", "ID_OPEN", 0, "OnOpen", "docPnxClass"));
        } else {
            HandlerChoices choices;
            choices.className = "MyDialog";
            choices.row = FindControlEvents("wxButton");
            choices.event = choices.row->Events()[0];
            choices.controlId = "ID_SEND";
            choices.method = "OnSend";
            choices.csharpClass = "docPnxClass";
            result = MergeHandler(texts, choices);
        }
        EXPECT_TRUE(result.Ok()) << result.message;
        for (MarkerFile kind : kinds)
            for (const MergeBlock* block : BlocksInApplyOrder(result, kind))
                fileOf(kind)->editing.ReplaceLines(block->at, block->replaced, BlockText(block->lines));
        // A caret that stands at the end of a line's indentation.
        for (const MergeCaret& caret : result.carets) {
            const SourceLines lines = fileOf(caret.file)->Lines();
            const wxString& line = lines.at(static_cast<size_t>(MergedCaretLine(result, caret)));
            const size_t text = line.find_first_not_of(" \t");
            int columns = 0;
            for (size_t i = 0; i < line.length() && i < text; ++i)
                columns = line[i] == '\t' ? (columns / 4 + 1) * 4 : columns + 1;
            if (caret.column != 0 && caret.column != columns)
                caretFaults->push_back("column " + std::to_string(caret.column) + " of |" + line.ToStdString() + "|");
        }
    }
    std::vector<std::string> texts;
    for (auto& file : files)
        texts.push_back(file->buffer.String());
    return texts;
}

class WizardOnShapedFile : public ::testing::TestWithParam<std::tuple<ShapeWizardCase, WizardFileShape>>
{
};

// What a wizard writes into a file indented and ended in its own way is
// what it writes into a file of four blanks and LF, in that file's shape:
// every line it adds has the file's unit and line end, nothing else moves.
TEST_P(WizardOnShapedFile, WritesInTheFilesOwnIndentationAndLineEnds)
{
    const ShapeWizardCase& c = std::get<0>(GetParam());
    const WizardFileShape& shape = std::get<1>(GetParam());
    const WizardFileShape plain{"FourBlanks", "    ", "\n"};
    std::vector<std::string> plainCarets;
    std::vector<std::string> shapedCarets;
    const std::vector<std::string> plainTexts = RunOnShapedFiles(c, plain, &plainCarets);
    const std::vector<std::string> shapedTexts = RunOnShapedFiles(c, shape, &shapedCarets);
    ASSERT_EQ(plainTexts.size(), shapedTexts.size());
    for (size_t i = 0; i < plainTexts.size(); ++i)
        EXPECT_EQ(shapedTexts[i], ShapedText(plainTexts[i], shape)) << "file " << i;
    EXPECT_EQ(shapedCarets, std::vector<std::string>());
}

INSTANTIATE_TEST_SUITE_P(Shapes, WizardOnShapedFile,
                         ::testing::Combine(::testing::ValuesIn(kShapeWizards), ::testing::ValuesIn(kFileShapes)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

// ---- Merges on the user's own lines -------------------------------------------------

MergeTexts ShapeTexts(CodeLanguage language, SourceLines source, SourceLines header = {})
{
    MergeTexts texts;
    texts.language = language;
    texts.SetLines(texts.SourceFile(), std::move(source));
    texts.SetLines(MarkerFile::CppHeader, std::move(header));
    texts.sourceName = language == CodeLanguage::Cpp ? "frame.cpp" : "frame.src";
    texts.headerName = "frame.h";
    return texts;
}

HandlerChoices ShapeButtonHandler(const char* className, const char* method)
{
    HandlerChoices choices;
    choices.className = className;
    choices.row = FindControlEvents("wxButton");
    choices.event = choices.row->Events()[0];
    choices.controlId = "ID_SEND";
    choices.method = method;
    choices.csharpClass = "docPnxClass";
    return choices;
}

SourceLines ShapeApplied(const MergeTexts& texts, const MergeResult& result)
{
    return AppliedLines(texts.Source(), texts.SourceFile(), result);
}

// A method of the user's directly under the methods or the handler-
// implementations marker, without the blank line the class wizard leaves
// there: the new method goes between marker and method, never between the
// method's head and its body.
struct UnderMarkerCase
{
    const char* name;
    CodeLanguage language;
    bool getter;  // a getter below the methods marker; else a handler below the implementations marker
    std::vector<const char*> userMethod;  // written directly under the marker
};

const UnderMarkerCase kUnderMarkerCases[] = {
    {"PythonGetter", CodeLanguage::Python, true, {"    def GetOld(self):", "        return None"}},
    {"PythonHandler", CodeLanguage::Python, false, {"    def OnOld(self, event):", "        event.Skip()"}},
    {"PerlGetter", CodeLanguage::Perl, true, {"sub GetOld {", "    undef;", "}"}},
    {"PerlHandler", CodeLanguage::Perl, false, {"sub OnOld {", "    my( $this, $event ) = @_;", "}"}},
    {"CSharpGetter", CodeLanguage::CSharp, true, {"    public Window GetOld()", "    {", "        return null;", "    }"}},
    {"CSharpHandler", CodeLanguage::CSharp, false,
     {"    public void OnOld(object sender, Event e)", "    {", "        e.Skip();", "    }"}},
};

class WizardUnderMarker : public ::testing::TestWithParam<UnderMarkerCase>
{
};

TEST_P(WizardUnderMarker, SplitsNoMethodOfTheUsers)
{
    const UnderMarkerCase& c = GetParam();
    SourceLines lines = fixtures::ClassWizardClass(ScriptMarkerFile(c.language));
    const wxString marker = c.getter ? "PNX: methods for MyDialog" : "PNX: handler implementations for MyDialog";
    const auto at = std::find_if(lines.begin(), lines.end(), [&](const wxString& l) { return l.Contains(marker); });
    ASSERT_NE(at, lines.end());
    const size_t markerLine = static_cast<size_t>(at - lines.begin());
    // The blank line under the marker goes; the user's method takes its place.
    lines.erase(at + 1);
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(markerLine) + 1, c.userMethod.begin(), c.userMethod.end());

    const MergeTexts texts = ShapeTexts(c.language, lines);
    const MergeResult result = c.getter
                                   ? MergeGetter(texts, {"MyDialog", "wxTextCtrl", "ID_NAME", "GetNameText", "docPnxClass"})
                                   : MergeHandler(texts, ShapeButtonHandler("MyDialog", "OnSend"));
    ASSERT_TRUE(result.Ok()) << result.message;
    const SourceLines merged = ShapeApplied(texts, result);
    // Below the marker: the new method first (its head names the new name).
    const size_t newMarkerLine = markerLine + (c.getter ? 0 : 1);  // a handler's binding goes in above
    ASSERT_TRUE(merged.at(newMarkerLine).Contains(marker));
    EXPECT_TRUE(merged.at(newMarkerLine + 1).Contains(c.getter ? "GetNameText" : "OnSend")) << merged[newMarkerLine + 1];
    // The user's method is whole: its lines still stand together.
    const auto head = std::find(merged.begin(), merged.end(), wxString(c.userMethod.front()));
    ASSERT_NE(head, merged.end());
    for (size_t i = 0; i < c.userMethod.size(); ++i)
        EXPECT_EQ(*(head + static_cast<std::ptrdiff_t>(i)), c.userMethod[i]);
}

INSTANTIATE_TEST_SUITE_P(Cases, WizardUnderMarker, ::testing::ValuesIn(kUnderMarkerCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A class name read from a marker line goes into code as it stands: its
// first word is the class, and a comment behind it, after a blank, is the
// user's. What is no class name of the language is refused, naming the
// file and the line.
struct MarkerNameCase
{
    const char* name;
    CodeLanguage language;
    const char* markerTail;  // all that follows the marker text on every marker line of the class
    const char* listed;      // the class the command lists (CollectMarkerNames)
    const char* expected;    // part of the message; empty: merged
};

const MarkerNameCase kMarkerNameCases[] = {
    {"CppTrailingComment", CodeLanguage::Cpp, "Frame1   // the main window", "Frame1", ""},
    {"CppGluedComment", CodeLanguage::Cpp, "Frame1// the main window", "Frame1//", "frame.h, line 22"},
    {"CppKeyword", CodeLanguage::Cpp, "class", "class", "frame.h, line 22"},
    {"CppPlainName", CodeLanguage::Cpp, "Frame1", "Frame1", ""},
    {"PythonTrailingComment", CodeLanguage::Python, "Frame1  # main", "Frame1", ""},
    {"PythonKeyword", CodeLanguage::Python, "lambda", "lambda", "frame.src, line 12"},
    {"PerlNestedPackage", CodeLanguage::Perl, "My::Frame1", "My::Frame1", ""},
    {"PerlTrailingText", CodeLanguage::Perl, "Frame1 (main)", "Frame1", ""},
    {"PerlGluedText", CodeLanguage::Perl, "Frame1(main)", "Frame1(main)", "frame.src, line 19"},
    {"CSharpTrailingComment", CodeLanguage::CSharp, "Frame1 /* main */", "Frame1", ""},
    {"CSharpPlainName", CodeLanguage::CSharp, "Frame1", "Frame1", ""},
};

class MarkerClassName : public ::testing::TestWithParam<MarkerNameCase>
{
};

TEST_P(MarkerClassName, MustBeAClassNameOfTheLanguage)
{
    const MarkerNameCase& c = GetParam();
    auto renamed = [&](MarkerFile file) {
        SourceLines lines = fixtures::ClassWizardClass(file, "Frame1");
        // Only the markers carry the odd name: the code keeps Frame1, as a
        // user's comment behind a marker leaves the code alone.
        for (wxString& line : lines)
            if (line.Contains("PNX: ") && line.EndsWith(" Frame1"))
                line = line.Left(line.length() - 6) + c.markerTail;
        return lines;
    };
    const bool cpp = c.language == CodeLanguage::Cpp;
    const MergeTexts texts = cpp ? ShapeTexts(c.language, renamed(MarkerFile::CppSource), renamed(MarkerFile::CppHeader))
                                 : ShapeTexts(c.language, renamed(ScriptMarkerFile(c.language)));
    const SourceLines& classLines = cpp ? texts.Header() : texts.Source();
    EXPECT_EQ(CollectMarkerNames(classLines, Marker::HandlerDeclarations), std::vector<wxString>{c.listed});
    const MergeResult result = MergeHandler(texts, ShapeButtonHandler(c.listed, "OnCustom"));
    const MergeResult getter = MergeGetter(texts, {c.listed, "wxButton", "ID_B", "GetB", "docPnxClass"});
    if (*c.expected == 0) {
        EXPECT_TRUE(result.Ok()) << result.message;
        EXPECT_TRUE(getter.Ok()) << getter.message;
        // The comments stay where the user put them.
        const SourceLines merged = AppliedLines(classLines, cpp ? MarkerFile::CppHeader : texts.SourceFile(), result);
        int kept = 0;
        for (const wxString& line : merged)
            kept += line.EndsWith(wxString(" ") + c.markerTail) ? 1 : 0;
        EXPECT_GE(kept, 1);
        return;
    }
    ASSERT_FALSE(result.Ok());
    EXPECT_TRUE(result.message.Contains(c.expected)) << result.message;
    EXPECT_TRUE(result.message.Contains(c.listed)) << result.message;
    // The getter reads the same lines.
    EXPECT_FALSE(getter.Ok());
}

INSTANTIATE_TEST_SUITE_P(Cases, MarkerClassName, ::testing::ValuesIn(kMarkerNameCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A new-class marker with more text after it is the marker all the same.
TEST(NewClassMarker, FollowedByMoreTextIsFound)
{
    struct Case
    {
        MarkerFile file;
        const char* line;
    };
    const Case cases[] = {
        {MarkerFile::CppHeader, "// PNX: class declarations (new ones go here)"},
        {MarkerFile::CppSource, "// PNX: class implementations, newest first"},
        {MarkerFile::Python, "# PNX: classes (new ones go here)"},
        {MarkerFile::Perl, "# PNX: classes\t-- new ones go here"},
        {MarkerFile::CSharp, "// PNX: classes (new ones go here)"},
    };
    ClassChoices choices;
    choices.className = "Foo";
    for (const Case& c : cases) {
        const SourceLines lines = {"first", c.line, "", "last"};
        const std::vector<ClassTarget> targets = {{c.file, &lines, "file"}};
        EXPECT_EQ(ClassMarkersFault(targets), wxString()) << c.line;
        const ClassPlan plan = PlanClass(targets, choices);
        ASSERT_TRUE(plan.Ok()) << c.line << ": " << plan.message;
        EXPECT_EQ(plan.insertions[0].insertAt, 2) << c.line;
    }
    // Text glued to the marker is another word, not the marker.
    const SourceLines glued = {"# PNX: classesX"};
    EXPECT_NE(ClassMarkersFault({{MarkerFile::Python, &glued, "file"}}), wxString());
}

// The check for a method the class has already ends where the class ends:
// a class without markers after it is another class, whose methods may
// share the new method's name.
struct ClassEndCase
{
    const char* name;
    CodeLanguage language;
    std::vector<const char*> otherClass;  // written after the class MyDialog, in the file searched
};

const ClassEndCase kClassEndCases[] = {
    {"Cpp", CodeLanguage::Cpp, {"", "class Helper", "{", "    void OnOther( wxCommandEvent &event );", "};"}},
    {"Python", CodeLanguage::Python,
     {"class Helper(object):", "    def OnOther(self, event):", "        pass", ""}},
    {"Perl", CodeLanguage::Perl, {"package Helper;", "", "sub OnOther {", "}", ""}},
    {"CSharp", CodeLanguage::CSharp,
     {"public class Helper", "{", "    public void OnOther(object sender, Event e)", "    {", "    }", "}"}},
};

class MethodCheckEnd : public ::testing::TestWithParam<ClassEndCase>
{
};

TEST_P(MethodCheckEnd, StopsAtTheEndOfTheClass)
{
    const ClassEndCase& c = GetParam();
    const bool cpp = c.language == CodeLanguage::Cpp;
    SourceLines withOther = fixtures::ClassWizardClass(cpp ? MarkerFile::CppHeader : ScriptMarkerFile(c.language));
    withOther.insert(withOther.end(), c.otherClass.begin(), c.otherClass.end());
    const MergeTexts texts = cpp ? ShapeTexts(c.language, fixtures::ClassWizardClass(MarkerFile::CppSource), withOther)
                                 : ShapeTexts(c.language, withOther);
    const MergeResult other = MergeHandler(texts, ShapeButtonHandler("MyDialog", "OnOther"));
    EXPECT_TRUE(other.Ok()) << other.message;
    const MergeResult getter = MergeGetter(texts, {"MyDialog", "wxButton", "ID_B", "OnOther", "docPnxClass"});
    EXPECT_TRUE(getter.Ok()) << getter.message;
    // The class's own method is still found.
    EXPECT_FALSE(MergeHandler(texts, ShapeButtonHandler("MyDialog", "OnOk")).Ok());
}

INSTANTIATE_TEST_SUITE_P(Cases, MethodCheckEnd, ::testing::ValuesIn(kClassEndCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
