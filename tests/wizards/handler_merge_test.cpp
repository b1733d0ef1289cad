// The event-handler, menu-handler and getter merges: per language, a fresh
// skeleton, the class the class wizard lays down, a class that has the
// handler already and each damaged-marker case give the expected lines or
// the message, and a refused merge inserts nothing.
#include "codegen/SourceSkeletons.h"
#include "wizards/GetterMerge.h"
#include "wizards/HandlerMerge.h"
#include "wizards/NameSpelling.h"
#include "wizards/WizardMerge.h"
#include "wizards/applied_blocks.h"
#include "wizards/class_fixtures.h"

#include <gtest/gtest.h>
#include <wx/arrstr.h>
#include <wx/defs.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// How the fixture is changed before the merge.
enum class HandlerMergeText
{
    Class,               // the class as the class wizard lays it down
    Skeleton,            // a fresh new-file skeleton: no class yet
    LostTableEnd,        // C++: the class's END_EVENT_TABLE line is gone
    ImplementationsLast, // the implementations marker is the file's last line
    ImplementationsFirst,// the implementations marker moved above the others
    DeclarationsTwice,   // the declarations marker copied further down
    OtherClassFirst,     // MyDialog2's class stands above MyDialog's
};

const char kImplementations[] = "PNX: handler implementations for MyDialog";

SourceLines Damaged(SourceLines lines, HandlerMergeText text, bool source)
{
    auto find = [&](const char* part) {
        return std::find_if(lines.begin(), lines.end(), [&](const wxString& l) { return l.Contains(part); });
    };
    switch (text) {
    case HandlerMergeText::Class:
    case HandlerMergeText::Skeleton:
    case HandlerMergeText::OtherClassFirst:
        break;
    case HandlerMergeText::LostTableEnd:
        if (source)
            lines.erase(find("END_EVENT_TABLE"));
        break;
    case HandlerMergeText::ImplementationsLast:
        if (source && find(kImplementations) != lines.end())
            lines.erase(find(kImplementations) + 1, lines.end());
        break;
    case HandlerMergeText::ImplementationsFirst:
        if (source && find(kImplementations) != lines.end()) {
            const wxString marker = *find(kImplementations);
            lines.erase(find(kImplementations));
            lines.insert(lines.begin() + 1, marker);
        }
        break;
    case HandlerMergeText::DeclarationsTwice: {
        const auto marker = find("PNX: handler declarations for MyDialog");
        if (marker != lines.end())
            lines.push_back(*marker);
        break;
    }
    }
    return lines;
}

MergeTexts TextsFor(CodeLanguage language, HandlerMergeText text)
{
    MergeTexts texts;
    texts.language = language;
    texts.sourceName = language == CodeLanguage::Cpp ? "app.cpp" : "app.src";
    texts.headerName = "app.h";
    const bool cpp = language == CodeLanguage::Cpp;
    if (text == HandlerMergeText::Skeleton) {
        const SkeletonNames names{cpp ? "/p/app.cpp" : "/p/app.src", cpp ? "/p/app.h" : "", "doc"};
        texts.SetLines(texts.SourceFile(), NewSourceSkeleton(cpp ? MarkerFile::CppSource : ScriptMarkerFile(language), names).lines);
        if (cpp)
            texts.SetLines(MarkerFile::CppHeader, NewSourceSkeleton(MarkerFile::CppHeader, names).lines);
        return texts;
    }
    auto classes = [&](MarkerFile file) {
        SourceLines lines = fixtures::ClassWizardClass(file);
        if (text == HandlerMergeText::OtherClassFirst) {
            // The class wizard puts a newer class above the older ones.
            SourceLines other = fixtures::ClassWizardClass(file, "MyDialog2");
            lines.insert(lines.begin() + 1, other.begin() + 1, other.end());
        }
        return lines;
    };
    texts.SetLines(texts.SourceFile(), Damaged(classes(cpp ? MarkerFile::CppSource : ScriptMarkerFile(language)), text, true));
    if (cpp)
        texts.SetLines(MarkerFile::CppHeader, Damaged(classes(MarkerFile::CppHeader), text, false));
    return texts;
}

// MyDialog as the class wizard lays it down in a script language, the
// lines given put into it below its methods marker and the line under it.
::testing::AssertionResult WithMethodLines(CodeLanguage language, const SourceLines& added, MergeTexts* texts)
{
    *texts = TextsFor(language, HandlerMergeText::Class);
    SourceLines lines = texts->Source();
    const auto marker = std::find_if(lines.begin(), lines.end(),
                                     [](const wxString& l) { return l.Contains("PNX: methods for MyDialog"); });
    if (marker == lines.end())
        return ::testing::AssertionFailure() << "no methods marker";
    lines.insert(marker + 2, added.begin(), added.end());
    texts->SetLines(texts->SourceFile(), std::move(lines));
    return ::testing::AssertionSuccess();
}

// The result as lines "S12: text" (file, index before the merge, line),
// then "caret S25:4 |text|" with the caret's line after the merge; or
// "! message".
std::vector<std::string> Describe(const MergeTexts& texts, const MergeResult& result)
{
    std::vector<std::string> lines;
    if (!result.Ok())
        return {"! " + result.message.ToStdString()};
    auto tag = [](MarkerFile file) { return std::string(file == MarkerFile::CppHeader ? "H" : "S"); };
    for (const MergeBlock& block : result.blocks)
        for (const wxString& line : block.lines)
            lines.push_back(tag(block.file) + std::to_string(block.at) + ": " + line.ToStdString());
    for (const MergeCaret& caret : result.carets) {
        const bool header = caret.file == MarkerFile::CppHeader;
        const SourceLines merged = AppliedLines(header ? texts.Header() : texts.Source(), caret.file, result);
        const int line = MergedCaretLine(result, caret);
        lines.push_back("caret " + tag(caret.file) + std::to_string(line) + ":" + std::to_string(caret.column) + " |" +
                        merged.at(static_cast<size_t>(line)).ToStdString() + "|");
    }
    return lines;
}

HandlerChoices ControlHandler(const char* type, const char* macro, const char* id, const char* method)
{
    HandlerChoices choices;
    choices.className = "MyDialog";
    choices.row = FindControlEvents(type);
    if (choices.row)
        for (const ControlEvent* event : choices.row->Events())
            if (wxString(event->macro) == macro)
                choices.event = event;
    choices.controlId = id;
    choices.method = method;
    choices.csharpClass = "docPnxClass";
    return choices;
}

struct HandlerCase
{
    const char* name;
    CodeLanguage language;
    HandlerMergeText text;
    HandlerChoices choices;
    std::vector<std::string> expected;  // whole lines, or one "! " line that the message must contain
};

void PrintTo(const HandlerCase& c, std::ostream* out)
{
    *out << c.name;
}

void ExpectResult(const HandlerCase& c, const MergeTexts& texts, const MergeResult& result)
{
    const std::vector<std::string> got = Describe(texts, result);
    if (c.expected.size() == 1 && c.expected[0].rfind("! ", 0) == 0) {
        ASSERT_FALSE(result.Ok()) << "merged although it should refuse";
        EXPECT_NE(got[0].find(c.expected[0].substr(2)), std::string::npos) << got[0];
        EXPECT_TRUE(result.blocks.empty());
        return;
    }
    EXPECT_EQ(got, c.expected);
}

const HandlerChoices kButton = ControlHandler("wxButton", "EVT_BUTTON", "ID_BUTTON", "OnPress");
const HandlerChoices kSize = ControlHandler("(wxWindow)", "EVT_SIZE", "ID_IGNORED", "OnResize");
const HandlerChoices kGridClick = ControlHandler("wxGrid", "EVT_GRID_CELL_LEFT_CLICK", "", "OnCell");

HandlerChoices HandlerMergeWith(HandlerChoices choices, const char* id, const char* method)
{
    choices.controlId = id;
    choices.method = method;
    return choices;
}

const HandlerCase kHandlerCases[] = {
    // ---- C++ -------------------------------------------------------------------
    {"CppClass", CodeLanguage::Cpp, HandlerMergeText::Class, kButton,
     {"H22:     void OnPress( wxCommandEvent &event );", "S10:     EVT_BUTTON( ID_BUTTON, MyDialog::OnPress )",
      "S21: ", "S21: void MyDialog::OnPress( wxCommandEvent &event )", "S21: {", "S21:     ", "S21: }",
      "caret H22:0 |    void OnPress( wxCommandEvent &event );|", "caret S25:4 |    |"}},
    {"CppWindowEventHasNoId", CodeLanguage::Cpp, HandlerMergeText::Class, kSize,
     {"H22:     void OnResize( wxSizeEvent &event );", "S10:     EVT_SIZE( MyDialog::OnResize )", "S21: ",
      "S21: void MyDialog::OnResize( wxSizeEvent &event )", "S21: {", "S21:     ", "S21: }",
      "caret H22:0 |    void OnResize( wxSizeEvent &event );|", "caret S25:4 |    |"}},
    {"CppStockIdAsTyped", CodeLanguage::Cpp, HandlerMergeText::Class, HandlerMergeWith(kButton, "wxID_CANCEL", "OnCancel"),
     {"H22:     void OnCancel( wxCommandEvent &event );", "S10:     EVT_BUTTON( wxID_CANCEL, MyDialog::OnCancel )",
      "S21: ", "S21: void MyDialog::OnCancel( wxCommandEvent &event )", "S21: {", "S21:     ", "S21: }",
      "caret H22:0 |    void OnCancel( wxCommandEvent &event );|", "caret S25:4 |    |"}},
    {"CppSkeleton", CodeLanguage::Cpp, HandlerMergeText::Skeleton, kButton,
     {"! Missing text mark \"PNX: handler declarations for MyDialog\" in app.h."}},
    {"CppLostTableEnd", CodeLanguage::Cpp, HandlerMergeText::LostTableEnd, kButton, {"! \"END_EVENT_TABLE\""}},
    {"CppImplementationsLast", CodeLanguage::Cpp, HandlerMergeText::ImplementationsLast, kButton, {"! is the last line"}},
    {"CppImplementationsFirst", CodeLanguage::Cpp, HandlerMergeText::ImplementationsFirst, kButton, {"! another order"}},
    {"CppDeclarationsTwice", CodeLanguage::Cpp, HandlerMergeText::DeclarationsTwice, kButton, {"! more than once"}},
    {"CppHandlerExists", CodeLanguage::Cpp, HandlerMergeText::Class, HandlerMergeWith(kButton, "wxID_OK", "OnOk"),
     {"! The class MyDialog already has a method OnOk (app.cpp, line 23)"}},
    {"CppOtherClassFirst", CodeLanguage::Cpp, HandlerMergeText::OtherClassFirst, kButton,
     {"H48:     void OnPress( wxCommandEvent &event );", "S36:     EVT_BUTTON( ID_BUTTON, MyDialog::OnPress )",
      "S47: ", "S47: void MyDialog::OnPress( wxCommandEvent &event )", "S47: {", "S47:     ", "S47: }",
      "caret H48:0 |    void OnPress( wxCommandEvent &event );|", "caret S51:4 |    |"}},
    // ---- Perl ------------------------------------------------------------------
    {"PerlClass", CodeLanguage::Perl, HandlerMergeText::Class, kButton,
     {"S19:     Wx::Event::EVT_BUTTON( $this, do { no warnings 'once'; $main::ID_BUTTON }, \\&OnPress );", "S28: sub OnPress {",
      "S28:     my( $this, $event ) = @_;", "S28:     ", "S28: }", "S28: ", "caret S31:4 |    |"}},
    {"PerlWindowEvent", CodeLanguage::Perl, HandlerMergeText::Class, kSize,
     {"S19:     Wx::Event::EVT_SIZE( $this, \\&OnResize );", "S28: sub OnResize {", "S28:     my( $this, $event ) = @_;",
      "S28:     ", "S28: }", "S28: ", "caret S31:4 |    |"}},
    {"PerlStockIdNeedsNoImport", CodeLanguage::Perl, HandlerMergeText::Class, HandlerMergeWith(kButton, "wxID_YES", "OnYes"),
     {"S19:     Wx::Event::EVT_BUTTON( $this, Wx::wxID_YES(), \\&OnYes );", "S28: sub OnYes {",
      "S28:     my( $this, $event ) = @_;", "S28:     ", "S28: }", "S28: ", "caret S31:4 |    |"}},
    {"PerlRefusesAnEventItsBindingLacks", CodeLanguage::Perl, HandlerMergeText::Class,
     ControlHandler("wxListCtrl", "EVT_LIST_ITEM_MIDDLE_CLICK", "ID_LIST", "OnMiddle"),
     {"! The toolkit's binding for Perl has no EVT_LIST_ITEM_MIDDLE_CLICK"}},
    {"PerlSkeleton", CodeLanguage::Perl, HandlerMergeText::Skeleton, kButton, {"! Missing text mark"}},
    {"PerlImplementationsLast", CodeLanguage::Perl, HandlerMergeText::ImplementationsLast, kButton, {"! is the last line"}},
    {"PerlImplementationsFirst", CodeLanguage::Perl, HandlerMergeText::ImplementationsFirst, kButton, {"! another order"}},
    {"PerlDeclarationsTwice", CodeLanguage::Perl, HandlerMergeText::DeclarationsTwice, kButton, {"! more than once"}},
    {"PerlHandlerExists", CodeLanguage::Perl, HandlerMergeText::Class, HandlerMergeWith(kButton, "wxID_OK", "OnOk"),
     {"! already has a method OnOk (app.src, line 29)"}},
    // ---- Python ----------------------------------------------------------------
    {"PythonClass", CodeLanguage::Python, HandlerMergeText::Class, kButton,
     {"S12:         self.Bind(wx.EVT_BUTTON, self.OnPress, id=ID_BUTTON)", "S18:     def OnPress(self, event):",
      "S18:         ", "S18:         event.Skip()", "S18: ", "caret S20:8 |        |"}},
    {"PythonStockId", CodeLanguage::Python, HandlerMergeText::Class, HandlerMergeWith(kButton, "wxID_CANCEL", "OnCancel"),
     {"S12:         self.Bind(wx.EVT_BUTTON, self.OnCancel, id=wx.ID_CANCEL)", "S18:     def OnCancel(self, event):",
      "S18:         ", "S18:         event.Skip()", "S18: ", "caret S20:8 |        |"}},
    {"PythonGridEventFromWxGrid", CodeLanguage::Python, HandlerMergeText::Class, kGridClick,
     {"S12:         self.Bind(wx.grid.EVT_GRID_CELL_LEFT_CLICK, self.OnCell)", "S18:     def OnCell(self, event):",
      "S18:         ", "S18:         event.Skip()", "S18: ", "caret S20:8 |        |"}},
    {"PythonSkeleton", CodeLanguage::Python, HandlerMergeText::Skeleton, kButton, {"! Missing text mark"}},
    {"PythonImplementationsLast", CodeLanguage::Python, HandlerMergeText::ImplementationsLast, kButton, {"! is the last line"}},
    {"PythonImplementationsFirst", CodeLanguage::Python, HandlerMergeText::ImplementationsFirst, kButton, {"! another order"}},
    {"PythonHandlerExists", CodeLanguage::Python, HandlerMergeText::Class, HandlerMergeWith(kButton, "wxID_OK", "OnOk"),
     {"! already has a method OnOk"}},
    {"PythonOtherClassFirst", CodeLanguage::Python, HandlerMergeText::OtherClassFirst, kButton,
     {"S32:         self.Bind(wx.EVT_BUTTON, self.OnPress, id=ID_BUTTON)", "S38:     def OnPress(self, event):",
      "S38:         ", "S38:         event.Skip()", "S38: ", "caret S40:8 |        |"}},
    // ---- C# ------------------------------------------------------------------
    // The class alone, without the "using wx;" of the file around it: the
    // toolkit's names with their namespace.
    {"CSharpClass", CodeLanguage::CSharp, HandlerMergeText::Class, kButton,
     {"S11:         EVT_BUTTON(docPnxClass.ID_BUTTON, new wx.EventListener(OnPress));",
      "S18:     public void OnPress(object sender, wx.Event e)", "S18:     {", "S18:         ", "S18:     }",
      "S18: ", "caret S21:8 |        |"}},
    {"CSharpStockId", CodeLanguage::CSharp, HandlerMergeText::Class, HandlerMergeWith(kButton, "wxID_CANCEL", "OnCancel"),
     {"S11:         EVT_BUTTON(wx.Window.wxID_CANCEL, new wx.EventListener(OnCancel));",
      "S18:     public void OnCancel(object sender, wx.Event e)", "S18:     {", "S18:         ", "S18:     }",
      "S18: ", "caret S21:8 |        |"}},
    {"CSharpSkeleton", CodeLanguage::CSharp, HandlerMergeText::Skeleton, kButton, {"! Missing text mark"}},
    {"CSharpImplementationsLast", CodeLanguage::CSharp, HandlerMergeText::ImplementationsLast, kButton, {"! is the last line"}},
    {"CSharpImplementationsFirst", CodeLanguage::CSharp, HandlerMergeText::ImplementationsFirst, kButton, {"! another order"}},
    {"CSharpHandlerExists", CodeLanguage::CSharp, HandlerMergeText::Class, HandlerMergeWith(kButton, "wxID_OK", "OnOk"),
     {"! already has a method OnOk"}},
    // ---- Faults of the choices, the same in every language ------------------------
    {"EmptyIdRefused", CodeLanguage::Cpp, HandlerMergeText::Class, HandlerMergeWith(kButton, "", "OnPress"), {"! ID missing."}},
    {"EmptyMethodRefused", CodeLanguage::Perl, HandlerMergeText::Class, HandlerMergeWith(kButton, "ID_BUTTON", ""),
     {"! Method name missing."}},
    {"MethodWithBlanksRefused", CodeLanguage::Python, HandlerMergeText::Class, HandlerMergeWith(kButton, "ID_BUTTON", "On Button"),
     {"! On Button"}},
    {"KeywordMethodRefused", CodeLanguage::CSharp, HandlerMergeText::Class, HandlerMergeWith(kButton, "ID_BUTTON", "class"), {"! class"}},
    {"IdWithBlanksRefused", CodeLanguage::Cpp, HandlerMergeText::Class, HandlerMergeWith(kButton, "ID BUTTON", "OnPress"), {"! ID BUTTON"}},
    {"ToolkitNameAsIdRefused", CodeLanguage::Perl, HandlerMergeText::Class, HandlerMergeWith(kButton, "wxOK", "OnPress"),
     {"! wxOK"}},
    {"WindowEventIgnoresId", CodeLanguage::Python, HandlerMergeText::Class, HandlerMergeWith(kSize, "", "OnResize"),
     {"S12:         self.Bind(wx.EVT_SIZE, self.OnResize)", "S18:     def OnResize(self, event):", "S18:         ",
      "S18:         event.Skip()", "S18: ", "caret S20:8 |        |"}},
};

class HandlerMergeTest : public ::testing::TestWithParam<HandlerCase>
{
};

TEST_P(HandlerMergeTest, GivesTheLinesOrTheMessage)
{
    const HandlerCase& c = GetParam();
    const MergeTexts texts = TextsFor(c.language, c.text);
    ExpectResult(c, texts, MergeHandler(texts, c.choices));
}

INSTANTIATE_TEST_SUITE_P(Cases, HandlerMergeTest, ::testing::ValuesIn(kHandlerCases),
                         [](const ::testing::TestParamInfo<HandlerCase>& info) { return info.param.name; });

// ---- Menu handlers -----------------------------------------------------------------

HandlerChoices Menu(int type, const char* id, const char* method)
{
    return MenuHandlerChoices("MyDialog", id, type, method, "docPnxClass");
}

const HandlerCase kMenuCases[] = {
    {"CppMenu", CodeLanguage::Cpp, HandlerMergeText::Class, Menu(0, "ID_OPEN", "OnOpen"),
     {"H22:     void OnOpen( wxCommandEvent &event );", "S10:     EVT_MENU( ID_OPEN, MyDialog::OnOpen )", "S21: ",
      "S21: void MyDialog::OnOpen( wxCommandEvent &event )", "S21: {", "S21:     ", "S21: }",
      "caret H22:0 |    void OnOpen( wxCommandEvent &event );|", "caret S25:4 |    |"}},
    {"CppHighlight", CodeLanguage::Cpp, HandlerMergeText::Class, Menu(1, "ID_OPEN", "OnOpenHelp"),
     {"H22:     void OnOpenHelp( wxMenuEvent &event );",
      "S10:     EVT_MENU_HIGHLIGHT( ID_OPEN, MyDialog::OnOpenHelp )", "S21: ",
      "S21: void MyDialog::OnOpenHelp( wxMenuEvent &event )", "S21: {", "S21:     ", "S21: }",
      "caret H22:0 |    void OnOpenHelp( wxMenuEvent &event );|", "caret S25:4 |    |"}},
    {"CppMenuLostTableEnd", CodeLanguage::Cpp, HandlerMergeText::LostTableEnd, Menu(2, "ID_OPEN", "OnOpenUi"),
     {"! \"END_EVENT_TABLE\""}},
    {"PerlMenuBindsThroughWxEvent", CodeLanguage::Perl, HandlerMergeText::Class, Menu(2, "wxID_ABOUT", "OnAboutUi"),
     {"S19:     Wx::Event::EVT_UPDATE_UI( $this, Wx::wxID_ABOUT(), \\&OnAboutUi );", "S28: sub OnAboutUi {",
      "S28:     my( $this, $event ) = @_;", "S28:     ", "S28: }", "S28: ", "caret S31:4 |    |"}},
    {"PythonMenuStockId", CodeLanguage::Python, HandlerMergeText::Class, Menu(0, "wxID_EXIT", "OnQuit"),
     {"S12:         self.Bind(wx.EVT_MENU, self.OnQuit, id=wx.ID_EXIT)", "S18:     def OnQuit(self, event):",
      "S18:         ", "S18:         event.Skip()", "S18: ", "caret S20:8 |        |"}},
    {"CSharpMenuStockId", CodeLanguage::CSharp, HandlerMergeText::Class, Menu(0, "wxID_ABOUT", "OnAbout"),
     {"S11:         EVT_MENU((int)wx.MenuIDs.wxID_ABOUT, new wx.EventListener(OnAbout));",
      "S18:     public void OnAbout(object sender, wx.Event e)", "S18:     {", "S18:         ", "S18:     }",
      "S18: ", "caret S21:8 |        |"}},
    {"CSharpMenuId", CodeLanguage::CSharp, HandlerMergeText::Class, Menu(0, "ID_OPEN", "OnOpen"),
     {"S11:         EVT_MENU(docPnxClass.ID_OPEN, new wx.EventListener(OnOpen));",
      "S18:     public void OnOpen(object sender, wx.Event e)", "S18:     {", "S18:         ", "S18:     }", "S18: ",
      "caret S21:8 |        |"}},
    {"MenuEmptyIdRefused", CodeLanguage::Python, HandlerMergeText::Class, Menu(0, "", "OnOpen"), {"! ID missing."}},
    {"MenuHandlerExists", CodeLanguage::Perl, HandlerMergeText::Class, Menu(0, "ID_OPEN", "OnOk"),
     {"! already has a method OnOk"}},
    {"MenuSkeleton", CodeLanguage::CSharp, HandlerMergeText::Skeleton, Menu(0, "ID_OPEN", "OnOpen"), {"! Missing text mark"}},
};

// The same merge as the event handlers'.
INSTANTIATE_TEST_SUITE_P(MenuCases, HandlerMergeTest, ::testing::ValuesIn(kMenuCases),
                         [](const ::testing::TestParamInfo<HandlerCase>& info) { return info.param.name; });

// ---- Getters ------------------------------------------------------------------------

struct GetterCase
{
    const char* name;
    CodeLanguage language;
    HandlerMergeText text;
    GetterChoices choices;
    std::vector<std::string> expected;
};

void PrintTo(const GetterCase& c, std::ostream* out)
{
    *out << c.name;
}

GetterChoices Getter(const char* type, const char* id, const char* method)
{
    return {"MyDialog", type, id, method, "docPnxClass"};
}

const GetterCase kGetterCases[] = {
    {"CppClass", CodeLanguage::Cpp, HandlerMergeText::Class, Getter("wxTextCtrl", "ID_NAME", "GetNameCtrl"),
     {"H16:     wxTextCtrl* GetNameCtrl()  { return (wxTextCtrl*) FindWindow( ID_NAME ); }",
      "caret H16:0 |    wxTextCtrl* GetNameCtrl()  { return (wxTextCtrl*) FindWindow( ID_NAME ); }|"}},
    {"CSharpClass", CodeLanguage::CSharp, HandlerMergeText::Class, Getter("wxTextCtrl", "ID_NAME", "GetNameCtrl"),
     {"S16:     public wx.TextCtrl GetNameCtrl() { return (wx.TextCtrl) FindWindow( docPnxClass.ID_NAME ); }", "S16: ",
      "caret S16:0 |    public wx.TextCtrl GetNameCtrl() { return (wx.TextCtrl) FindWindow( docPnxClass.ID_NAME ); }|"}},
    {"PerlStockId", CodeLanguage::Perl, HandlerMergeText::Class, Getter("wxButton", "wxID_OK", "GetOk"),
     {"S26: sub GetOk {", "S26:     $_[0]->FindWindow( Wx::wxID_OK() );", "S26: }", "S26: ",
      "caret S27:0 |    $_[0]->FindWindow( Wx::wxID_OK() );|"}},
    {"PythonStockId", CodeLanguage::Python, HandlerMergeText::Class, Getter("wxButton", "wxID_OK", "GetOk"),
     {"S16:     def GetOk(self):", "S16:         return self.FindWindow( wx.ID_OK )", "S16: ",
      "caret S16:0 |    def GetOk(self):|"}},
    {"CppSkeleton", CodeLanguage::Cpp, HandlerMergeText::Skeleton, Getter("wxButton", "ID_B", "GetB"),
     {"! Missing text mark \"PNX: method declarations for MyDialog\" in app.h."}},
    {"PythonSkeleton", CodeLanguage::Python, HandlerMergeText::Skeleton, Getter("wxButton", "ID_B", "GetB"),
     {"! Missing text mark \"PNX: methods for MyDialog\""}},
    {"GetterExists", CodeLanguage::Python, HandlerMergeText::Class, Getter("wxButton", "ID_B", "OnOk"),
     {"! already has a method OnOk"}},
    {"TypeMissing", CodeLanguage::Cpp, HandlerMergeText::Class, Getter("", "ID_B", "GetB"), {"! Control type missing."}},
    {"TypeNoIdentifier", CodeLanguage::Cpp, HandlerMergeText::Class, Getter("my ctrl", "ID_B", "GetB"), {"! my ctrl"}},
    {"IdMissing", CodeLanguage::Perl, HandlerMergeText::Class, Getter("wxButton", "", "GetB"), {"! ID missing."}},
    {"MethodWithBlanks", CodeLanguage::CSharp, HandlerMergeText::Class, Getter("wxButton", "ID_B", "Get B"), {"! Get B"}},
};

class GetterMergeTest : public ::testing::TestWithParam<GetterCase>
{
};

TEST_P(GetterMergeTest, GivesTheLinesOrTheMessage)
{
    const GetterCase& c = GetParam();
    const MergeTexts texts = TextsFor(c.language, c.text);
    const MergeResult result = MergeGetter(texts, c.choices);
    const std::vector<std::string> got = Describe(texts, result);
    if (c.expected.size() == 1 && c.expected[0].rfind("! ", 0) == 0) {
        ASSERT_FALSE(result.Ok());
        EXPECT_NE(got[0].find(c.expected[0].substr(2)), std::string::npos) << got[0];
        return;
    }
    EXPECT_EQ(got, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, GetterMergeTest, ::testing::ValuesIn(kGetterCases),
                         [](const ::testing::TestParamInfo<GetterCase>& info) { return info.param.name; });

// ---- Methods the C# class has already ----------------------------------------------

// A C# method is known by its shape, with or without modifiers: the getter
// and handler wizards refuse a second method of its name (CS0111), and
// lines that only call or store it leave the name free.
TEST(CSharpExistingMethod, KnownByItsShapeModifiersOrNot)
{
    struct Case
    {
        const char* line;  // put into MyDialog below its methods marker
        bool taken;        // GetGift is the class's method already
    };
    const Case cases[] = {
        {"    Button GetGift() { return null; }", true},
        {"    Button GetGift ()", true},
        {"    static Button GetGift()", true},
        {"    public override Button GetGift()", true},
        {"    [Obsolete] internal Button GetGift()", true},
        {"    System.Collections.Generic.List<Button> GetGift()", true},
        {"    Dictionary<int, Button> GetGift()", true},
        {"    Button[] GetGift()", true},
        {"    Button? GetGift() => null;", true},
        {"    (int, Button) GetGift()", true},
        {"    T GetGift<T>() where T : Window", true},
        {"    Button GetGiftBox()", false},
        {"        GetGift();", false},
        {"        return GetGift();", false},
        {"        Button b = GetGift();", false},
        {"        var b = GetGift();", false},
        {"        b = this.GetGift();", false},
        {"        new Button GetGiftWrapped();", false},
        {"    // Button GetGift()", false},
    };
    for (const Case& c : cases) {
        MergeTexts texts;
        ASSERT_TRUE(WithMethodLines(CodeLanguage::CSharp, {c.line}, &texts));
        const MergeResult getter = MergeGetter(texts, Getter("wxButton", "ID_GIFT", "GetGift"));
        const MergeResult handler = MergeHandler(texts, HandlerMergeWith(kButton, "ID_GIFT", "GetGift"));
        EXPECT_EQ(!getter.Ok(), c.taken) << c.line << ": " << getter.message;
        EXPECT_EQ(!handler.Ok(), c.taken) << c.line << ": " << handler.message;
        if (c.taken) {
            EXPECT_TRUE(getter.message.Contains("already has a method GetGift (app.src, line")) << getter.message;
        }
    }
}

// C#: the members of a partial class's parts in the program's other files
// are the class's too (mcs: CS0102, CS0111 where a wizard writes one of
// their names again); a type of the name there that is not partial, or
// stands in another namespace or type, or a class of the file that is not
// partial, is another type (or no program's), and a library's type is none
// of the program's parts. Where the other files
// can't all be read, a partial class is left alone, naming why.
TEST(CSharpPartialClass, MembersOfItsPartsInOtherFilesAreTaken)
{
    struct Case
    {
        const char* name;
        bool partial;          // the file's MyDialog says "partial"
        const char* other;     // another file of the program
        CSharpFileRole role;
        const char* unread;    // why the program is not all read ("" when it is)
        const char* expected;  // in the refusal, "" where the handler goes in
    };
    const Case cases[] = {
        {"Field", true, "using System;\npublic partial class MyDialog\n{\n    private int total, Gift;\n}",
         CSharpFileRole::Compiled, "", "already has a field Gift (part.cs, line 4)"},
        {"OtherNamespace", true, "namespace Shop {\n    public partial class MyDialog { private int Gift; }\n}",
         CSharpFileRole::Compiled, "", ""},
        {"NestedInAnother", true, "partial class Outer { partial class MyDialog { private int Gift; } }",
         CSharpFileRole::Compiled, "", ""},
        {"Event", true, "partial class MyDialog { public event System.EventHandler Sold, Gift; }",
         CSharpFileRole::Compiled, "", "already has an event Gift (part.cs, line 1)"},
        {"NestedType", true, "partial class MyDialog {\n    enum Gift { Small }\n}", CSharpFileRole::Compiled, "",
         "already has a nested type Gift (part.cs, line 2)"},
        {"Property", true, "partial class MyDialog { int Gift => 1; }", CSharpFileRole::Compiled, "",
         "already has a property Gift (part.cs, line 1)"},
        {"MaybeCompiled", true, "partial class MyDialog { void Gift() { } }", CSharpFileRole::Beside, "",
         "already has a method Gift (part.cs, line 1)"},
        {"LibrarysType", true, "public partial class MyDialog { public int Gift; }", CSharpFileRole::Referenced, "",
         ""},
        {"OtherNotPartial", true, "class MyDialog { int Gift; }", CSharpFileRole::Compiled, "", ""},
        {"FileNotPartial", false, "partial class MyDialog { int Gift; }", CSharpFileRole::Compiled, "", ""},
        {"OtherName", true, "partial class MyDialog { int Gifts; }", CSharpFileRole::Compiled, "", ""},
        {"Unread", true, "", CSharpFileRole::Compiled, "more files than are read",
         "MyDialog is a partial class, and the program's other files, which may hold more of its parts, can't all "
         "be read (more files than are read)"},
        {"UnreadNotPartial", false, "", CSharpFileRole::Compiled, "more files than are read", ""},
    };
    for (const Case& c : cases) {
        MergeTexts texts = TextsFor(CodeLanguage::CSharp, HandlerMergeText::Class);
        SourceLines lines = texts.Source();
        if (c.partial)
            for (wxString& line : lines)
                line.Replace("public class MyDialog", "public partial class MyDialog");
        texts.SetLines(texts.SourceFile(), std::move(lines));
        texts.csharpProgram = [c] {
            CSharpProgram program;
            program.unread = c.unread;
            if (*c.other) {
                SourceLines other;
                for (const wxString& line : wxSplit(c.other, '\n', '\0'))
                    other.push_back(line);
                program.files.push_back({"/p/part.cs", other, c.role});
            }
            return program;
        };
        const MergeResult handler = MergeHandler(texts, HandlerMergeWith(kButton, "ID_GIFT", "Gift"));
        const MergeResult getter = MergeGetter(texts, Getter("wxButton", "ID_GIFT", "Gift"));
        for (const MergeResult* result : {&handler, &getter}) {
            if (!*c.expected) {
                EXPECT_TRUE(result->Ok()) << c.name << ": " << result->message;
                continue;
            }
            EXPECT_FALSE(result->Ok()) << c.name;
            EXPECT_TRUE(result->message.Contains(c.expected)) << c.name << ": " << result->message;
            EXPECT_EQ(result->nameRefused, !*c.unread) << c.name;
        }
    }
}

// C#: a property's, an indexer's and an event's accessors are the class's
// methods get_NAME, set_NAME, add_NAME and remove_NAME (mcs: CS0082, "already
// reserved"); a get-only property has no set_NAME, a field's name reserves
// none.
TEST(CSharpAccessorNames, AreTheClasssMethods)
{
    struct Case
    {
        const char* member;  // put into MyDialog below its methods marker
        const char* name;
        const char* expected;  // in the refusal, "" where the getter goes in
    };
    const Case cases[] = {
        {"    public int Count { get; set; }", "get_Count",
         "already has a property Count (app.src, line 17), whose accessor is the method get_Count"},
        {"    public int Count => 1;", "get_Count", "whose accessor is the method get_Count"},
        {"    public int Count => 1;", "set_Count", ""},
        {"    public int this[int i] => i;", "get_Item", "already has a property Item"},
        {"    public event EventHandler Sold;", "add_Sold", "already has an event Sold"},
        {"    event EventHandler Sold { add { } remove { } }", "remove_Sold", "already has an event Sold"},
        {"    int Count;", "get_Count", ""},
        {"    public event EventHandler Sold;", "get_Sold", ""},
        {"    public int Count { get; set; }", "get_", ""},
    };
    for (const Case& c : cases) {
        MergeTexts texts;
        ASSERT_TRUE(WithMethodLines(CodeLanguage::CSharp, {c.member}, &texts));
        const MergeResult getter = MergeGetter(texts, Getter("wxButton", "ID_GIFT", c.name));
        if (!*c.expected) {
            EXPECT_TRUE(getter.Ok()) << c.member << " " << c.name << ": " << getter.message;
            continue;
        }
        EXPECT_FALSE(getter.Ok()) << c.member << " " << c.name;
        EXPECT_TRUE(getter.nameRefused) << c.member << " " << c.name;
        EXPECT_TRUE(getter.message.Contains(c.expected)) << c.member << " " << c.name << ": " << getter.message;
    }
}

// C#: the binding below the handler-declarations marker names the method
// bare, so a local function of its name in the blocks around the marker
// would be the one bound (the new method never runs): refused with its
// line. A local function of another block, or of another name, leaves the
// name free.
TEST(CSharpLocalFunction, OfTheHandlersNameAroundTheBindingIsRefused)
{
    struct Case
    {
        const char* what;
        SourceLines above;  // put into the constructor directly above the marker
        SourceLines below;  // and directly below it
        int line;           // the refusal's line, counted from the marker (-1: the line above it); 0: merged
    };
    const Case cases[] = {
        {"an expression-bodied local function below the marker", {}, {"        void OnGift(object s, Event e) => Log();"}, 1},
        {"a local function above, in a nested block",
         {"        {", "        static async void OnGift(object s, Event e) { }"},
         {"        }"},
         -1},
        {"a generic local function with a tuple type", {}, {"        (int, Button) OnGift<T>(T s, Event e) where T : class { return (1, null); }"}, 1},
        {"an attributed local function", {}, {"        [Conditional(\"DEBUG\")] void OnGift(object s, Event e) { }"}, 1},
        {"a local function in the block around the marker's nested block",
         {"        void OnGift(object s, Event e) { }", "        if (Visible) {"},
         {"        }"},
         -2},
        {"a local function in a block around the marker's block, two blocks deep",
         {"        static void OnGift(object s, Event e) { }", "        if (Visible) {", "            void Other() { }",
          "            if (Enabled) {"},
         {"            }", "        }"},
         -4},
        {"a local function in a block the marker is not in",
         {"        if (Visible) { void OnGift(object s, Event e) { } }"}, {}, 0},
        {"a local function of another name", {}, {"        void OnGiftWrap(object s, Event e) { }"}, 0},
        {"a call and an if", {}, {"        OnGift(null, null);", "        if (Visible) { }", "        else if (OnGift(1)) { }"}, 0},
    };
    for (const Case& c : cases) {
        MergeTexts texts = TextsFor(CodeLanguage::CSharp, HandlerMergeText::Class);
        SourceLines lines = texts.Source();
        auto marker = std::find_if(lines.begin(), lines.end(),
                                   [](const wxString& l) { return l.Contains("PNX: handler declarations for MyDialog"); });
        ASSERT_NE(marker, lines.end());
        marker = lines.insert(marker + 1, c.below.begin(), c.below.end()) - 1;
        const int markerLine = static_cast<int>(marker - lines.begin()) + static_cast<int>(c.above.size());
        lines.insert(marker, c.above.begin(), c.above.end());
        texts.SetLines(texts.SourceFile(), std::move(lines));
        const MergeResult handler = MergeHandler(texts, HandlerMergeWith(kButton, "ID_GIFT", "OnGift"));
        if (c.line == 0) {
            EXPECT_TRUE(handler.Ok()) << c.what << ": " << handler.message;
            continue;
        }
        const int expected = markerLine + 1 + c.line;
        EXPECT_EQ(handler.message, wxString::Format("app.src, line %d declares a local function OnGift where the "
                                                    "handler is bound: the binding would take it instead of the new "
                                                    "method. Choose another name.", expected))
            << c.what;
    }
}

// ---- Methods the Python class has already ------------------------------------------

// A Python method is any name the class's own body binds (a "def", an
// "async def", an assignment, an import; under "if" or "try" as well): the getter and handler
// wizards refuse a second one of its name, which would silently replace the
// user's. A coroutine can't be bound as a handler either: its name stays
// taken and the user chooses another. A method of a class nested in the
// class, a function inside a method and text inside strings leave the
// name free.
TEST(PythonExistingMethod, KnownInTheClasssOwnBodyOnly)
{
    struct Case
    {
        std::vector<const char*> lines;  // put into MyDialog below its methods marker
        bool taken;                      // GetGift is the class's method already
    };
    const Case cases[] = {
        {{"    def GetGift(self):", "        return None"}, true},
        {{"    async def GetGift(self, event):", "        await self.Pay()"}, true},
        {{"    async  def  GetGift (self, event):", "        pass"}, true},
        {{"    def GetGift(self): return None"}, true},
        {{"    @staticmethod", "    def GetGift():", "        return None"}, true},
        {{"    @property", "    async def GetGift(self):", "        return None"}, true},
        {{"    if wx.Platform == '__WXMSW__':", "        def GetGift(self):", "            return None"}, true},
        {{"    HELP = \"\"\"Send:", "press the button.", "\"\"\"", "    def GetGift(self):", "        return None"}, true},
        {{"    MARK = \"'''\"  # a '''", "    def GetGift(self):", "        return None"}, true},
        {{"    LABELS = {", "'a': 1,", "    }", "    def GetGift(self):", "        return None"}, true},
        {{"    def Make(self, a,", "             b):", "        return a", "    def GetGift(self):", "        pass"}, true},
        {{"    class Prices:", "        def Other(self):", "            pass", "    def GetGift(self):", "        pass"}, true},
        {{"    class Inline: pass", "    def GetGift(self):", "        pass"}, true},
        {{"    class Prices:", "        def GetGift(self):", "            return None"}, false},
        {{"    class Prices(", "            object):", "        async def GetGift(self):", "            pass"}, false},
        {{"    def Make(self):", "        def GetGift():", "            return None", "        return GetGift"}, false},
        {{"    HELP = \"\"\"", "    def GetGift(self):", "    \"\"\""}, false},
        {{"    HELP = '''\"\"\"", "    def GetGift(self):", "    '''"}, false},
        {{"    # def GetGift(self):"}, false},
        {{"    def GetGiftBox(self):", "        return self.GetGift()"}, false},
        {{"    GetGift = OnOrder"}, true},
        {{"    GetGift = lambda self: self.gift"}, true},
        {{"    if wx.Platform == '__WXMSW__':", "        GetGift = None"}, true},
        {{"    try:", "        from shop import GetGift", "    except ImportError:", "        GetGift = None"}, true},
        {{"    def Make(self):", "        GetGift = 1", "        return GetGift"}, false},
        {{"    asyncdef = GetGift"}, false},
    };
    for (const Case& c : cases) {
        MergeTexts texts;
        ASSERT_TRUE(WithMethodLines(CodeLanguage::Python, SourceLines(c.lines.begin(), c.lines.end()), &texts));
        const std::string what = c.lines.size() > 1 ? std::string(c.lines[0]) + " / " + c.lines[1] : c.lines[0];
        const MergeResult getter = MergeGetter(texts, Getter("wxButton", "ID_GIFT", "GetGift"));
        const MergeResult handler = MergeHandler(texts, HandlerMergeWith(kButton, "ID_GIFT", "GetGift"));
        EXPECT_EQ(!getter.Ok(), c.taken) << what << ": " << getter.message;
        EXPECT_EQ(!handler.Ok(), c.taken) << what << ": " << handler.message;
        // A "def" binds a method; an assignment or an import a name the
        // reading knows no kind of.
        const bool defined = std::any_of(c.lines.begin(), c.lines.end(),
                                         [](const char* line) {
                                             const wxString text(line);
                                             return text.Contains("def ") && text.Contains("GetGift");
                                         });
        if (c.taken) {
            EXPECT_TRUE(getter.message.Contains(defined ? "already has a method GetGift (app.src, line"
                                                        : "already has a member named GetGift (app.src, line"))
                << getter.message;
        }
    }
}

// ---- Applying ---------------------------------------------------------------------

// Two handlers in a row: the newer method stands nearer the marker, the
// event-table entries keep the order they were added in.
TEST(HandlerMergeApply, SecondHandlerGoesAboveTheFirstAndItsEntryBelow)
{
    MergeTexts texts = TextsFor(CodeLanguage::Cpp, HandlerMergeText::Class);
    const MergeResult first = MergeHandler(texts, kButton);
    ASSERT_TRUE(first.Ok());
    texts.SetLines(MarkerFile::CppHeader, AppliedLines(texts.Header(), MarkerFile::CppHeader, first));
    texts.SetLines(texts.SourceFile(), AppliedLines(texts.Source(), MarkerFile::CppSource, first));
    const MergeResult second = MergeHandler(texts, kSize);
    ASSERT_TRUE(second.Ok());
    const SourceLines source = AppliedLines(texts.Source(), MarkerFile::CppSource, second);
    EXPECT_EQ(source[10], "    EVT_BUTTON( ID_BUTTON, MyDialog::OnPress )");
    EXPECT_EQ(source[11], "    EVT_SIZE( MyDialog::OnResize )");
    EXPECT_EQ(source[12], "END_EVENT_TABLE()");
    EXPECT_EQ(source[24], "void MyDialog::OnResize( wxSizeEvent &event )");
    EXPECT_EQ(source[29], "void MyDialog::OnPress( wxCommandEvent &event )");
    const SourceLines header = AppliedLines(texts.Header(), MarkerFile::CppHeader, second);
    EXPECT_EQ(header[22], "    void OnResize( wxSizeEvent &event );");
    EXPECT_EQ(header[23], "    void OnPress( wxCommandEvent &event );");
    // The same method once more is refused.
    texts.SetLines(MarkerFile::CppHeader, header);
    texts.SetLines(texts.SourceFile(), source);
    EXPECT_FALSE(MergeHandler(texts, kSize).Ok());
}

TEST(HandlerMergeApply, BlocksGoInFromTheHighestIndex)
{
    MergeResult result;
    result.blocks.push_back({MarkerFile::Python, 1, {"a1", "a2"}});
    result.blocks.push_back({MarkerFile::Python, 3, {"b"}});
    result.blocks.push_back({MarkerFile::Python, 3, {"c"}});
    const auto order = BlocksInApplyOrder(result, MarkerFile::Python);
    ASSERT_EQ(order.size(), 3u);
    EXPECT_EQ(order[0], &result.blocks[2]);
    EXPECT_EQ(order[1], &result.blocks[1]);
    EXPECT_EQ(order[2], &result.blocks[0]);
    const SourceLines merged = AppliedLines({"0", "1", "2", "3"}, MarkerFile::Python, result);
    EXPECT_EQ(merged, SourceLines({"0", "a1", "a2", "1", "2", "b", "c", "3"}));
    EXPECT_EQ(MergedCaretLine(result, {MarkerFile::Python, 2, 0, 0}), 6);
}

// A block that replaces lines takes their place; the lines below move by
// what it adds, an insertion at its index goes above it whatever the order
// of the list, and the caret of each block stands on its own line.
TEST(HandlerMergeApply, ABlockThatReplacesTakesTheLinesPlace)
{
    struct Row
    {
        const char* what;
        std::vector<MergeBlock> blocks;
        SourceLines merged;
    };
    const MarkerFile py = MarkerFile::Python;
    const Row rows[] = {
        {"one line extended", {{py, 1, {"1, x"}, 1}, {py, 3, {"b"}}}, {"0", "1, x", "2", "b", "3"}},
        {"two lines become three", {{py, 1, {"p", "q", "r"}, 2}, {py, 4, {"e"}}}, {"0", "p", "q", "r", "3", "e"}},
        {"an insertion listed first", {{py, 1, {"a"}}, {py, 1, {"1, x"}, 1}}, {"0", "a", "1, x", "2", "3"}},
        {"an insertion listed last", {{py, 1, {"1, x"}, 1}, {py, 1, {"a"}}}, {"0", "a", "1, x", "2", "3"}},
        {"below the replaced line", {{py, 2, {"a"}}, {py, 0, {"0, x"}, 1}, {py, 1, {"b"}}},
         {"0, x", "b", "1", "a", "2", "3"}},
        {"the last line", {{py, 3, {"3, x"}, 1}, {py, 4, {"e"}}}, {"0", "1", "2", "3, x", "e"}},
    };
    const SourceLines lines = {"0", "1", "2", "3"};
    for (const Row& row : rows) {
        MergeResult result;
        result.blocks = row.blocks;
        EXPECT_TRUE(BlocksFit(result, [&](MarkerFile) { return lines.size(); })) << row.what;
        const SourceLines merged = AppliedBlocks(lines, py, result);
        EXPECT_EQ(merged, row.merged) << row.what;
        for (size_t i = 0; i < result.blocks.size(); ++i)
            for (size_t r = 0; r < result.blocks[i].lines.size(); ++r) {
                const int line = MergedCaretLine(result, {py, i, static_cast<int>(r), 0});
                const bool inside = line >= 0 && static_cast<size_t>(line) < merged.size();
                EXPECT_TRUE(inside) << row.what << ", block " << i;
                if (inside) {
                    EXPECT_EQ(merged[static_cast<size_t>(line)], result.blocks[i].lines[r])
                        << row.what << ", block " << i;
                }
            }
    }
}

// Blocks that touch what another replaces, or replace what the file hasn't,
// don't fit: the windows write none of them.
TEST(HandlerMergeApply, BlocksThatOverlapDontFit)
{
    struct Row
    {
        const char* what;
        std::vector<MergeBlock> blocks;
        bool fit;
    };
    const MarkerFile py = MarkerFile::Python;
    const Row rows[] = {
        {"apart", {{py, 1, {"x"}, 2}, {py, 3, {"y"}, 1}, {py, 1, {"a"}}, {py, 3, {"b"}}}, true},
        {"an insertion inside", {{py, 1, {"x"}, 2}, {py, 2, {"a"}}}, false},
        {"two replace one line", {{py, 1, {"x"}, 1}, {py, 1, {"y"}, 1}}, false},
        {"ranges cross", {{py, 0, {"x"}, 2}, {py, 1, {"y"}, 2}}, false},
        {"past the end", {{py, 3, {"x"}, 2}}, false},
        {"nothing in place", {{py, 1, {}, 1}}, false},
        {"another file's", {{py, 1, {"x"}, 1}, {MarkerFile::Perl, 1, {"y"}, 1}}, true},
    };
    for (const Row& row : rows) {
        MergeResult result;
        result.blocks = row.blocks;
        EXPECT_EQ(BlocksFit(result, [](MarkerFile) { return size_t{4}; }), row.fit) << row.what;
    }
}

// The wizards read the class's members in the class whose lines hold its
// markers: markers that stand in no class are refused (nothing tells which
// methods the class has), and a class whose head names it otherwise than
// its markers still has its members seen.
TEST(MarkedClass, MembersAreReadInTheClassTheMarkersStandIn)
{
    const struct
    {
        CodeLanguage language;
        const char* from;  // replaced in the class wizard's class...
        const char* to;    // ...by this
        const char* method;
        const char* expected;  // part of the refusal; empty: merged
    } cases[] = {
        // The class head made into a function: the markers stand in no class.
        {CodeLanguage::Python, "class MyDialog(wx.Dialog):", "def MyDialog(parent):", "OnNew", "stand in no class"},
        {CodeLanguage::CSharp, "public class MyDialog: Dialog", "public class ShopDialog: Dialog", "OnOk",
         "already has a method OnOk"},
        // The head renamed: its own methods still count.
        {CodeLanguage::Python, "class MyDialog(wx.Dialog):", "class ShopDialog(wx.Dialog):", "OnOk",
         "already has a method OnOk"},
        {CodeLanguage::Perl, "package MyDialog;", "package ShopDialog;", "OnOk", "already has a method OnOk"},
        {CodeLanguage::Perl, "package MyDialog;", "package ShopDialog;", "OnNew", ""},
    };
    for (const auto& c : cases) {
        MergeTexts texts = TextsFor(c.language, HandlerMergeText::Class);
        bool replaced = false;
        SourceLines lines = texts.Source();
        for (wxString& line : lines)
            if (wxString(line).Trim() == c.from) {
                line = c.to;
                replaced = true;
            }
        texts.SetLines(texts.SourceFile(), std::move(lines));
        ASSERT_TRUE(replaced) << c.from;
        const MergeResult handler = MergeHandler(texts, HandlerMergeWith(kButton, "ID_NEW", c.method));
        const MergeResult getter = MergeGetter(texts, Getter("wxButton", "ID_NEW", c.method));
        for (const MergeResult* result : {&handler, &getter}) {
            if (*c.expected == 0)
                EXPECT_TRUE(result->Ok()) << c.to << ": " << result->message;
            else
                EXPECT_TRUE(result->message.Contains(c.expected)) << c.to << ": " << result->message;
            // Only a name the class has is a name's refusal; markers that
            // stand in no class are not.
            EXPECT_EQ(result->nameRefused, wxString(c.expected).StartsWith("already has")) << c.to;
        }
    }
}

// A name the class has already is said as what it is, where the reading
// knows it (a C# event, property, field or nested type; a Python "def" or a
// Perl sub is a method; a C++ declaration's function, variable or type),
// and as "a member named" where it doesn't (a name a Python class body
// assigns).
TEST(ExistingMember, TheRefusalSaysWhatTheNameIs)
{
    const struct
    {
        CodeLanguage language;
        const char* after;  // the member goes below the first line that reads this (trimmed)
        const char* member;
        const char* name;
        const char* expected;
    } cases[] = {
        {CodeLanguage::CSharp, "{", "    public event EventHandler Bought;", "Bought", "already has an event Bought ("},
        {CodeLanguage::CSharp, "{", "    event EventHandler Sold { add { } remove { } }", "Sold",
         "already has an event Sold ("},
        {CodeLanguage::CSharp, "{", "    public int Count { get; set; }", "Count", "already has a property Count ("},
        {CodeLanguage::CSharp, "{", "    private int total, Bought;", "Bought", "already has a field Bought ("},
        {CodeLanguage::CSharp, "{", "    public delegate void Done(int code);", "Done",
         "already has a nested type Done ("},
        {CodeLanguage::CSharp, "{", "    public void Wrap() { }", "Wrap", "already has a method Wrap ("},
        // An escape in a name spells its letter: "Get\u004Eame" is GetName.
        {CodeLanguage::CSharp, "{", "    public TextCtrl Get\\u004Eame() { return null; }", "GetName",
         "already has a method GetName ("},
        {CodeLanguage::Python, "class MyDialog(wx.Dialog):", "    Shown = True", "Shown",
         "already has a member named Shown ("},
        {CodeLanguage::Python, "class MyDialog(wx.Dialog):", "    def Wrap(self): pass", "Wrap",
         "already has a method Wrap ("},
        {CodeLanguage::Python, "class MyDialog(wx.Dialog):", "    class Row: pass", "Row",
         "already has a nested type Row ("},
        {CodeLanguage::Perl, "package MyDialog;", "sub Wrap { }", "Wrap", "already has a method Wrap ("},
        {CodeLanguage::Cpp, "public:", "    int m_count;", "m_count", "already has a field m_count ("},
        {CodeLanguage::Cpp, "public:", "    void Wrap( int times ) const;", "Wrap", "already has a method Wrap ("},
        {CodeLanguage::Cpp, "public:", "    void (*m_done)( int );", "m_done", "already has a field m_done ("},
        {CodeLanguage::Cpp, "public:", "    typedef int Count;", "Count", "already has a nested type Count ("},
        {CodeLanguage::Cpp, "public:", "    struct Row { int n; };", "Row", "already has a nested type Row ("},
    };
    for (const auto& c : cases) {
        MergeTexts texts = TextsFor(c.language, HandlerMergeText::Class);
        const MarkerFile file = c.language == CodeLanguage::Cpp ? MarkerFile::CppHeader : texts.SourceFile();
        SourceLines lines = texts.Lines(file);
        bool placed = false;
        for (size_t i = 0; i < lines.size() && !placed; ++i)
            if (wxString(lines[i]).Trim().Trim(false) == c.after) {
                lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(i) + 1, c.member);
                placed = true;
            }
        ASSERT_TRUE(placed) << c.member;
        texts.SetLines(file, std::move(lines));
        const MergeResult handler = MergeHandler(texts, HandlerMergeWith(kButton, "ID_NEW", c.name));
        const MergeResult getter = MergeGetter(texts, Getter("wxButton", "ID_NEW", c.name));
        for (const MergeResult* result : {&handler, &getter}) {
            EXPECT_FALSE(result->Ok()) << c.member;
            EXPECT_TRUE(result->message.Contains(c.expected)) << c.member << ": " << result->message;
            EXPECT_TRUE(result->nameRefused) << c.member << ": the help on names explains it";
        }
    }
}

// One MergeTexts may take several merges in turn, its lines changed between
// them: each merge reads the lines as they are then.
TEST(MergeTextsReading, FollowsTheTextsAsTheyChange)
{
    for (CodeLanguage language : {CodeLanguage::Cpp, CodeLanguage::Python, CodeLanguage::Perl, CodeLanguage::CSharp}) {
        MergeTexts texts = TextsFor(language, HandlerMergeText::Class);
        const HandlerChoices choices = HandlerMergeWith(kButton, "ID_NEW", "OnNew");
        const MergeResult first = MergeHandler(texts, choices);
        ASSERT_TRUE(first.Ok()) << first.message;
        texts.SetLines(texts.SourceFile(), AppliedLines(texts.Source(), texts.SourceFile(), first));
        texts.SetLines(MarkerFile::CppHeader, AppliedLines(texts.Header(), MarkerFile::CppHeader, first));
        const MergeResult second = MergeHandler(texts, choices);
        EXPECT_TRUE(second.message.Contains("already has a method OnNew")) << second.message;
    }
}

TEST(GetterNames, SuggestedFromTheIdentifier)
{
    const struct
    {
        const char* id;
        const char* method;
    } cases[] = {{"ID_MY_TEXT", "GetMyText"}, {"wxID_OK", "GetOk"},    {"ID_BUTTON_2", "GetButton2"},
                 {"ID_my_text", "GetMyText"}, {"ID_", "Get"},          {"MY_TEXT", ""},
                 {"ID__A__B", "GetAB"}};
    for (const auto& c : cases)
        EXPECT_EQ(SuggestedGetterName(c.id), c.method) << c.id;
}

// The name proposed is one the class lacks: a getter of the same control
// written before takes the plain name.
TEST(GetterNames, SuggestedFreeOfTheClasssNames)
{
    for (CodeLanguage language : {CodeLanguage::Cpp, CodeLanguage::Python, CodeLanguage::Perl, CodeLanguage::CSharp}) {
        SCOPED_TRACE(int(language));
        MergeTexts texts = TextsFor(language, HandlerMergeText::Class);
        EXPECT_EQ(SuggestedFreeGetterName(texts, "MyDialog", "ID_MY_TEXT"), "GetMyText");
        const MergeResult first = MergeGetter(texts, {"MyDialog", "wxTextCtrl", "ID_MY_TEXT", "GetMyText", ""});
        ASSERT_TRUE(first.Ok()) << first.message;
        texts.SetLines(texts.SourceFile(), AppliedLines(texts.Source(), texts.SourceFile(), first));
        texts.SetLines(MarkerFile::CppHeader, AppliedLines(texts.Header(), MarkerFile::CppHeader, first));
        EXPECT_EQ(SuggestedFreeGetterName(texts, "MyDialog", "ID_MY_TEXT"), "GetMyTextCtrl");
        EXPECT_EQ(SuggestedFreeGetterName(texts, "MyDialog", "MY_TEXT"), "");
    }
}

// Every name as given; the object the code runs on as the place has it.
class BindingObjectSpeller : public NameSpeller
{
public:
    explicit BindingObjectSpeller(const char* object) : m_object(object) {}
    wxString Spell(NameEntity entity, const wxString& name) override
    {
        return entity == NameEntity::Object ? wxString(m_object) : name;
    }

private:
    const char* m_object;
};

// A binding calls the binder and the handler on the object as the speller
// names it: bare on C#'s own "this", through the local a static factory
// holds the window in, through Python's self.
TEST(HandlerBindings, CallOnTheObjectTheSpellerNames)
{
    const struct
    {
        CodeLanguage language;
        const char* object;
        const char* binding;
    } cases[] = {
        {CodeLanguage::CSharp, "this", "EVT_BUTTON(ID_BUY, new EventListener(OnBuy));"},
        {CodeLanguage::CSharp, "dlg", "dlg.EVT_BUTTON(ID_BUY, new EventListener(dlg.OnBuy));"},
        {CodeLanguage::Python, "self", "self.Bind(EVT_BUTTON, self.OnBuy, id=ID_BUY)"},
        {CodeLanguage::Python, "panel", "panel.Bind(EVT_BUTTON, panel.OnBuy, id=ID_BUY)"},
    };
    const HandlerChoices choices = ControlHandler("wxButton", "EVT_BUTTON", "ID_BUY", "OnBuy");
    for (const auto& c : cases) {
        BindingObjectSpeller speller(c.object);
        const wxString binding = c.language == CodeLanguage::CSharp ? CSharpBinding(choices, speller)
                                                                    : PythonBinding(choices, speller);
        EXPECT_EQ(binding, c.binding) << c.object;
    }
}

}  // namespace

// A stock identifier that a script binding has no name for is written as
// its value, so that the merged code still loads.
TEST(UserIdentifier, StockIdentifiersAsEachLanguageCanWriteThem)
{
    const struct
    {
        CodeLanguage language;
        const char* id;
        wxString expected;
    } cases[] = {
        {CodeLanguage::Perl, "wxID_OK", "Wx::wxID_OK()"},
        {CodeLanguage::Perl, "wxID_NONE", wxString::Format("%d", wxID_NONE)},
        {CodeLanguage::Perl, "ID_OPEN", "do { no warnings 'once'; $main::ID_OPEN }"},
        {CodeLanguage::Python, "wxID_OK", "wx.ID_OK"},
        {CodeLanguage::Python, "wxID_OSX_HIDE", wxString::Format("%d", wxID_OSX_HIDE)},
        {CodeLanguage::Python, "wxMY_ID", "wxMY_ID"},
        {CodeLanguage::Cpp, "wxID_NONE", "wxID_NONE"},
        {CodeLanguage::CSharp, "wxID_OK", "MenuIDs.wxID_OK"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UserIdentifier(c.language, c.id, "MyFrame", "MenuIDs."), c.expected) << c.id;
}
