// The wizards on users' files whose most frequent step is no level, or
// whose class holds text that Python doesn't read as statements: the new
// lines take the unit of the class's blocks and the depth of the marker
// they go under, and a Python class ends where Python ends it.
#include "reading/structure_test_lines.h"
#include "wizards/ClassGenerator.h"
#include "wizards/GetterMerge.h"
#include "wizards/HandlerMerge.h"
#include "wizards/SourceIndent.h"
#include "wizards/applied_blocks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A Python class in two blanks whose calls, signatures and dicts continue
// four blanks deeper: four is the most frequent step, two the level.
const char* const kPythonTwoContinued = R"(import wx

class A(wx.Dialog):
  def __init__(self, parent, id, title,
      pos=wx.DefaultPosition, size=wx.DefaultSize,
      style=wx.DEFAULT_DIALOG_STYLE):
    wx.Dialog.__init__(self, parent, id, title, pos, size,
        style)
    self.labels = {
        'ok': 'OK',
        'send': 'Send',
    }
    # PNX: dialog function MyDialogFunc for A
    MyDialogFunc( self, True )

    # PNX: handler declarations for A
    self.Bind(wx.EVT_BUTTON, self.OnOk, id=wx.ID_OK)

  # PNX: methods for A

  # PNX: handler implementations for A

  def OnOk(self, event):
    event.Skip(True))";

// A method returns text whose lines start at column 0; the class has OnBuy
// below it.
const char* const kPythonStringInMethod = R"(class A(wx.Dialog):
    def __init__(self, parent, id, title):
        wx.Dialog.__init__(self, parent, id, title)
        # PNX: handler declarations for A

    # PNX: methods for A

    def Help(self):
        return """Buy:
press the button.
class B:
"""

    # PNX: handler implementations for A

    def OnBuy(self, event):
        event.Skip())";

// The class's docstring has a line at column 0; a later class has OnBuy.
const char* const kPythonDocstring = R"(class A(wx.Dialog):
    '''The shop.
Buy things here.'''
    def __init__(self, parent, id, title):
        wx.Dialog.__init__(self, parent, id, title)
        # PNX: handler declarations for A

    # PNX: methods for A

    # PNX: handler implementations for A

class B(wx.Dialog):
    def OnBuy(self, event):
        event.Skip())";

// Access labels at one blank, members at two.
const char* const kCppHeaderLabels = R"(class A: public wxDialog
{
 public:
  A( wxWindow *parent, wxWindowID id, const wxString &title,
     const wxPoint& pos = wxDefaultPosition );

  // PNX: method declarations for A

 private:
  // PNX: handler declarations for A
  void OnOk( wxCommandEvent &event );

 private:
  DECLARE_EVENT_TABLE()
};)";

const char* const kCppSourceLabels = R"(// PNX: event table for A

BEGIN_EVENT_TABLE(A,wxDialog)
  EVT_BUTTON( wxID_OK, A::OnOk )
END_EVENT_TABLE()

// PNX: handler implementations for A

void A::OnOk(wxCommandEvent &event)
{
  event.Skip();
})";

const char* const kCSharpNamespace = R"(using wx;

namespace Shop
{
    public class A: Dialog
    {
        public A(Window parent, int id, string title)
            : base( parent, id, title)
        {
            // PNX: handler declarations for A
        }

        // PNX: methods for A

        // PNX: handler implementations for A

    }
})";

enum class BlockWizard
{
    Handler,
    Getter
};

struct BlockIndentMergeCase
{
    const char* name;
    CodeLanguage language;
    const char* source;
    const char* header;
    BlockWizard wizard;
    // Texts the merged source (or, after "h:", header) must hold, or "!" and
    // a part of the refusal.
    std::vector<const char*> expected;
};

const BlockIndentMergeCase kBlockIndentMergeCases[] = {
    {"PythonTwoBlanksContinuedHandler", CodeLanguage::Python, kPythonTwoContinued, "", BlockWizard::Handler,
     {"    # PNX: handler declarations for A\n    self.Bind(wx.EVT_BUTTON, self.OnBuy, id=ID_SEND)\n"
      "    self.Bind(wx.EVT_BUTTON, self.OnOk",
      "  # PNX: handler implementations for A\n\n  def OnBuy(self, event):\n    \n    event.Skip()\n\n  def OnOk"}},
    {"PythonTwoBlanksContinuedGetter", CodeLanguage::Python, kPythonTwoContinued, "", BlockWizard::Getter,
     {"  # PNX: methods for A\n\n  def GetNameCtrl(self):\n    return self.FindWindow( ID_NAME )\n\n  # PNX: handler"}},
    {"PythonStringInMethodKeepsTheClass", CodeLanguage::Python, kPythonStringInMethod, "", BlockWizard::Handler,
     {"! already has a method OnBuy"}},
    {"PythonDocstringKeepsTheClass", CodeLanguage::Python, kPythonDocstring, "", BlockWizard::Handler,
     {"    # PNX: handler implementations for A\n\n    def OnBuy(self, event):\n        \n        event.Skip()\n\nclass B"}},
    {"CppLabelsAtOneMembersAtTwoHandler", CodeLanguage::Cpp, kCppSourceLabels, kCppHeaderLabels,
     BlockWizard::Handler,
     {"h:  // PNX: handler declarations for A\n  void OnBuy( wxCommandEvent &event );\n  void OnOk",
      "  EVT_BUTTON( ID_SEND, A::OnBuy )\nEND_EVENT_TABLE",
      "// PNX: handler implementations for A\n\nvoid A::OnBuy( wxCommandEvent &event )\n{\n  \n}\n\nvoid A::OnOk"}},
    {"CppLabelsAtOneMembersAtTwoGetter", CodeLanguage::Cpp, kCppSourceLabels, kCppHeaderLabels,
     BlockWizard::Getter,
     {"h:  // PNX: method declarations for A\n  wxTextCtrl* GetNameCtrl()  { return (wxTextCtrl*) FindWindow( ID_NAME ); }\n\n"}},
    {"CSharpInNamespaceHandler", CodeLanguage::CSharp, kCSharpNamespace, "", BlockWizard::Handler,
     {"            // PNX: handler declarations for A\n"
      "            EVT_BUTTON(docPnxClass.ID_SEND, new EventListener(OnBuy));\n        }",
      "        // PNX: handler implementations for A\n\n        public void OnBuy(object sender, Event e)\n"
      "        {\n            \n        }\n\n    }"}},
    {"CSharpInNamespaceGetter", CodeLanguage::CSharp, kCSharpNamespace, "", BlockWizard::Getter,
     {"        // PNX: methods for A\n\n        public TextCtrl GetNameCtrl() { return (TextCtrl) FindWindow( "
      "docPnxClass.ID_NAME ); }\n\n"}},
};

class BlockIndentMerge : public ::testing::TestWithParam<BlockIndentMergeCase>
{
};

TEST_P(BlockIndentMerge, WritesAtTheDepthAndUnitOfTheBlockItJoins)
{
    const BlockIndentMergeCase& c = GetParam();
    MergeTexts texts;
    texts.language = c.language;
    texts.SetLines(texts.SourceFile(), TextLines(c.source));
    if (c.language == CodeLanguage::Cpp)
        texts.SetLines(MarkerFile::CppHeader, TextLines(c.header));
    texts.sourceName = "source";
    texts.headerName = "header";
    MergeResult result;
    if (c.wizard == BlockWizard::Getter) {
        result = MergeGetter(texts, {"A", "wxTextCtrl", "ID_NAME", "GetNameCtrl", "docPnxClass"});
    } else {
        HandlerChoices choices;
        choices.className = "A";
        choices.row = FindControlEvents("wxButton");
        choices.event = choices.row->Events()[0];
        choices.controlId = "ID_SEND";
        choices.method = "OnBuy";
        choices.csharpClass = "docPnxClass";
        result = MergeHandler(texts, choices);
    }
    const std::string source = LinesText(AppliedLines(texts.Source(), texts.SourceFile(), result));
    const std::string header = LinesText(AppliedLines(texts.Header(), MarkerFile::CppHeader, result));
    for (const std::string expected : c.expected) {
        if (expected[0] == '!') {
            EXPECT_NE(result.message.ToStdString().find(expected.substr(2)), std::string::npos) << result.message;
            continue;
        }
        EXPECT_TRUE(result.Ok()) << result.message;
        const bool inHeader = expected.compare(0, 2, "h:") == 0;
        const std::string& text = inHeader ? header : source;
        EXPECT_NE(text.find(inHeader ? expected.substr(2) : expected), std::string::npos)
            << "expected:\n" << expected << "\nin:\n" << text;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, BlockIndentMerge, ::testing::ValuesIn(kBlockIndentMergeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The class wizard: a new class beside a marker inside a namespace goes in
// at the marker's depth; a Python class in the unit of the file's blocks;
// no line of either is bare indentation.
TEST(BlockIndentClass, NewClassAtTheMarkersDepthInTheBlocksUnit)
{
    struct Case
    {
        const char* name;
        MarkerFile file;
        std::string text;
        const char* expected;
    };
    const Case cases[] = {
        {"CSharpInNamespace", MarkerFile::CSharp, std::string("using wx;\nusing System.Drawing;\n\nnamespace Shop\n{\n    // PNX: classes\n}"),
         "    public class Foo: Dialog\n    {\n        public Foo(Window parent"},
        // The marker below the file's import of wx: a class's head reads
        // its base where the class stands.
        {"PythonTwoBlanksContinued", MarkerFile::Python, std::string(kPythonTwoContinued) + "\n# PNX: classes\n",
         "class Foo(wx.Dialog):\n  def __init__(self, parent, id, title,\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SourceLines lines = TextLines(c.text);
        ClassChoices choices;
        choices.className = "Foo";
        choices.dialogFunction = "FooFunc";
        choices.Set(ClassOverride::Validate);
        choices.Set(ClassOverride::OnOk);
        const ClassPlan plan = PlanClass({{c.file, &lines, "file"}}, choices);
        ASSERT_TRUE(plan.Ok()) << plan.message;
        const std::string text = LinesText(plan.insertions.at(0).lines);
        EXPECT_NE(text.find(c.expected), std::string::npos) << text;
        for (const wxString& line : plan.insertions[0].lines)
            EXPECT_FALSE(!line.empty() && line.find_first_not_of(" \t") == wxString::npos) << "|" << line << "|";
    }
}

// The class wizard takes a Python file's unit from the lines its reading
// placed: the same unit as a reading of the lines alone, through
// continuations, strings, form feeds and a byte order mark.
TEST(BlockIndentClass, PythonUnitFromThePlacedLinesAsFromTheLines)
{
    const char* const files[] = {
        kPythonTwoContinued,
        "class A:\n\tdef f(self):\n\t\treturn 1\n",
        "class A:\n   def f(self):\n      s = \"\"\"\n  x\n    y\n\"\"\"\n      t = 1 + \\\n  2\n      return s",
        "if x:\n  \f    y = 1\nif w:\n  \f    z = 2\n",
        "\xEF\xBB\xBF# comment\n  a = 1\n      b = 2\n",
        "\xEF\xBB\xBFif x:\n  y = 1\n",
        "x = 1\n",
        "",
    };
    for (const char* text : files) {
        const SourceLines lines = TextLines(text);
        EXPECT_EQ(PythonIndentUnitOf(lines, PlacePythonLines(lines)), IndentUnitOf(CodeLanguage::Python, lines, 0, 0))
            << text;
    }
}

}  // namespace
