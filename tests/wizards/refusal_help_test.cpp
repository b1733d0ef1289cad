// Which help part a wizard's refusal opens: every speller's refusal (a name
// the file can't reach where the lines go) the part on those, a name's
// refusal the part on names, any other the part on what to do when a
// wizard changes nothing. Each row is a file that draws one refusal from
// the handler or getter merge of its language.
#include "support/CppIncludes.h"
#include "wizards/ClassGenerator.h"
#include "wizards/GetterMerge.h"
#include "wizards/HandlerMerge.h"
#include "wizards/MergeEditors.h"
#include "wizards/class_fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

namespace {

enum class RefusalEdit
{
    None,
    StaticFactory,  // the constructor becomes a static method (C#, Python)
    ClassFactory,   // Python: the constructor becomes a class method
    LostMarker,     // the handler-declarations marker is gone
    Template,       // C++: a class template, its event table in the header
};

struct RefusalHelpCase
{
    const char* name;
    CodeLanguage language;
    const char* above;  // the lines above the class (C++: of the header; the source includes the header)
    RefusalEdit edit;
    bool getter;          // the getter merge, else the handler merge
    const char* method;   // the method's name ("OnOk": the class has it)
    const char* says;     // a part of the message
    const char* helpPage;
};

void PrintTo(const RefusalHelpCase& c, std::ostream* os)
{
    *os << c.name;
}

SourceLines RefusalClassLines(MarkerFile file, const RefusalHelpCase& c)
{
    SourceLines lines = fixtures::ClassWizardClass(file);
    if (c.edit == RefusalEdit::Template) {
        // The source's table (marker, blank, begin, entry, end) moves to
        // the header, below the class, as a template table.
        auto at = std::find(lines.begin(), lines.end(), "// PNX: event table for MyDialog");
        if (file == MarkerFile::CppSource && at != lines.end())
            lines.erase(at, at + 5);
        at = std::find(lines.begin(), lines.end(), "class MyDialog: public wxDialog");
        if (at != lines.end()) {
            lines.insert(at, "template <class T>");
            lines.insert(lines.end(), {"", "// PNX: event table for MyDialog", "",
                                       "wxBEGIN_EVENT_TABLE_TEMPLATE1(MyDialog, wxDialog, T)",
                                       "    EVT_BUTTON( wxID_OK, MyDialog::OnOk )", "wxEND_EVENT_TABLE()"});
        }
    }
    for (size_t i = 0; i < lines.size(); ++i) {
        wxString& line = lines[i];
        if (c.edit == RefusalEdit::LostMarker && line.Contains("PNX: handler declarations")) {
            lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
        if (c.edit != RefusalEdit::StaticFactory && c.edit != RefusalEdit::ClassFactory)
            continue;
        if (line.Contains("public MyDialog(Window parent")) {
            line = "    public static void Make(Window parent)";
            lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(i) + 1);
            break;
        }
        if (line.Contains("def __init__(self, parent")) {
            const bool statics = c.edit == RefusalEdit::StaticFactory;
            line = statics ? "    def make(parent, id, title," : "    def make(cls, parent, id, title,";
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(i), statics ? "    @staticmethod" : "    @classmethod");
            break;
        }
    }
    SourceLines all;
    wxString above(c.above);
    while (!above.empty()) {
        all.push_back(above.BeforeFirst('\n'));
        above = above.AfterFirst('\n');
    }
    all.insert(all.end(), lines.begin(), lines.end());
    return all;
}

MergeTexts RefusalTexts(const RefusalHelpCase& c)
{
    MergeTexts texts;
    texts.language = c.language;
    texts.sourceName = "shop.src";
    texts.headerName = "shop.h";
    if (c.language == CodeLanguage::Cpp) {
        texts.SetLines(MarkerFile::CppHeader, RefusalClassLines(MarkerFile::CppHeader, c));
        RefusalHelpCase source = c;
        source.above = "#include \"shop.h\"\n";
        texts.SetLines(MarkerFile::CppSource, RefusalClassLines(MarkerFile::CppSource, source));
        const SourceLines header = texts.Header();
        // The generated header, for the rows that include it.
        texts.included = WithSystemHeaders([header](const wxString& path, SourceLines* lines) {
            if (path == "shop_pnx.h")
                *lines = {"#define ID_SEND 10000"};
            else if (path == "shop.h")
                *lines = header;
            else
                return false;
            return true;
        });
    } else {
        texts.SetLines(texts.SourceFile(), RefusalClassLines(texts.SourceFile(), c));
    }
    return texts;
}

const char* const kSpelling = kWizardSpellingHelpPage;

const RefusalHelpCase kRefusalHelpCases[] = {
    // The spellers' refusals.
    {"C++: nothing above the line declares a generated name", CodeLanguage::Cpp, "#include <wx/wx.h>\n",
     RefusalEdit::None, true, "GetSend", "nothing above this line declares ID_SEND", kSpelling},
    {"C++: nothing above the line declares a toolkit name", CodeLanguage::Cpp,
     "#include <vector>\nconst int ID_SEND = 10000;\n",
     RefusalEdit::None, true, "GetSend", "declares the toolkit's wxButton", kSpelling},
    {"C++: a handler's generated name", CodeLanguage::Cpp, "#include <wx/wx.h>\n", RefusalEdit::None, false,
     "OnSend", "nothing above this line declares ID_SEND", kSpelling},
    {"Python: a static method", CodeLanguage::Python, "import wx\n", RefusalEdit::StaticFactory, false, "OnSend",
     "it is a static method", kSpelling},
    {"Python: a class method", CodeLanguage::Python, "import wx\n", RefusalEdit::ClassFactory, false, "OnSend",
     "shop.src, line 6", kSpelling},
    {"Python 2", CodeLanguage::Python, "import wx\nprint 'shop'\n", RefusalEdit::None, false, "OnSend",
     "python3 doesn't read", kSpelling},
    {"Perl: generated code loaded inside another package", CodeLanguage::Perl,
     "package Shop::Buy;\nrequire './shop_pnx.pl';\npackage main;\n", RefusalEdit::None, false, "OnSend",
     "loads the program's generated code in package Shop::Buy", kSpelling},
    {"C#: a static method without a window", CodeLanguage::CSharp, "using wx;\n", RefusalEdit::StaticFactory, false,
     "OnSend", "static method Make", kSpelling},
    {"a getter's name in Perl", CodeLanguage::Perl, "package Shop::Buy;\nrequire './shop_pnx.pl';\npackage main;\n",
     RefusalEdit::None, true, "GetSend", "loads the program's generated code", kSpelling},
    // A name a nearer binding of the user's hides, where no spelling gets
    // past it: the refusal names the binding's line.
    {"C++: a macro hides a generated name", CodeLanguage::Cpp, "#include <wx/wx.h>\n#include \"shop_pnx.h\"\n#undef ID_SEND\n#define ID_SEND 100\n",
     RefusalEdit::None, false, "OnSend", "shop.h, line 4 defines ID_SEND as a macro", kSpelling},
    {"Python: a rebinding hides the module's name and the module", CodeLanguage::Python,
     "import wx\nfrom shop_pnx import *\nID_SEND = 5\nshop_pnx = None\n", RefusalEdit::None, false, "OnSend",
     "shop.src, line 3: this line binds ID_SEND again", kSpelling},
    // Other refusals keep their parts. A class template's table stands in
    // the header: the refusal says so, not that the source lacks a mark.
    {"C++: a class template", CodeLanguage::Cpp, "#include <wx/wx.h>\n", RefusalEdit::Template, false, "OnSend",
     "shop.h, line 33: MyDialog is a class template: its event table (wxBEGIN_EVENT_TABLE_TEMPLATE1) stands in the "
     "header", kWizardRefusalHelpPage},
    {"a method the class has", CodeLanguage::Cpp, "#include <wx/wx.h>\n", RefusalEdit::None, false, "OnOk",
     "OnOk", kWizardNamesHelpPage},
    {"a marker missing", CodeLanguage::Python, "import wx\n", RefusalEdit::LostMarker, false, "OnSend",
     "Missing text mark", kWizardRefusalHelpPage},
};

class RefusalHelpTest : public ::testing::TestWithParam<RefusalHelpCase>
{
};

}  // namespace

TEST_P(RefusalHelpTest, OpensThePartThatExplainsIt)
{
    const RefusalHelpCase& c = GetParam();
    const MergeTexts texts = RefusalTexts(c);
    MergeResult result;
    if (c.getter) {
        result = MergeGetter(texts, {"MyDialog", "wxButton", "ID_SEND", c.method, "docPnxClass"});
    } else {
        result = MergeHandler(texts, fixtures::ButtonClickChoices(c.method));
    }
    ASSERT_FALSE(result.Ok()) << "no refusal";
    EXPECT_TRUE(result.message.Contains(c.says)) << result.message;
    EXPECT_STREQ(RefusalHelpPage(result), c.helpPage) << result.message;
}

INSTANTIATE_TEST_SUITE_P(Refusals, RefusalHelpTest, ::testing::ValuesIn(kRefusalHelpCases),
                         [](const ::testing::TestParamInfo<RefusalHelpCase>& info) {
                             std::string name;
                             for (const char* p = info.param.name; *p; ++p)
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return name;
                         });

// The class wizard's speller refusals open the same part: here the new
// class's constructor calls a dialog function the source can't reach.
TEST(RefusalHelp, ClassWizardsSpellerRefusalOpensThePartOnReach)
{
    const SourceLines header = {"#include <wx/wx.h>", "", "// PNX: class declarations", ""};
    const SourceLines source = {"#include \"frame.h\"", "", "// PNX: class implementations", ""};
    const IncludedFiles included = [header](const wxString& path, SourceLines* lines) {
        if (path != "frame.h")
            return false;
        *lines = header;
        return true;
    };
    const std::vector<ClassTarget> targets = {{MarkerFile::CppHeader, &header, "frame.h", included},
                                              {MarkerFile::CppSource, &source, "frame.cpp", included}};
    ClassChoices choices;
    choices.className = "Foo";
    choices.dialogFunction = "FooFunc";
    const ClassPlan plan = PlanClass(targets, choices);
    ASSERT_FALSE(plan.Ok()) << "no refusal";
    EXPECT_TRUE(plan.message.Contains("declares FooFunc")) << plan.message;
    EXPECT_STREQ(RefusalHelpPage(plan.nameRefused, plan.spellingRefused), kWizardSpellingHelpPage) << plan.message;
}
