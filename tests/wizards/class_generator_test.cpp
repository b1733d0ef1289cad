// The class adder's lines per language, its refusals, and the plan that
// puts a class below the new-class marker of each file.
#include "wizards/ClassGenerator.h"
#include "wizards/class_fixtures.h"
#include "reading/text/SourceStructure.h"
#include "reading/structure_test_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// Two slashes and 76 dashes make a rule of 78 characters. It has to be defined above kGolden,
// which copies it: the objects of one source file are initialised in the order of their
// definitions.
const wxString kRule = "//" + wxString('-', 76);

// A dialog class filled by FooFunc (fitted) that validates and handles OK.
ClassChoices FooDialog()
{
    // What isn't set here keeps the defaults of ClassChoices. As kGolden shows, those give a
    // wxDialog base, a constructor, an event table and a dialog function called with TRUE for
    // fitting.
    ClassChoices c;
    c.className = "Foo";
    c.dialogFunction = "FooFunc";
    c.csharpResourceClass = "DemoPnxClass";
    c.Set(ClassOverride::Validate);
    c.Set(ClassOverride::OnOk);
    return c;
}

// Builds on FooDialog, so the class is still Foo, filled by FooFunc, and the ordinary constructor
// stays on by default. The loop runs to kClassOverrideCount, so an override added to the program
// is switched on here too and changes the line counts expected below.
ClassChoices Everything(ClassBase base)
{
    ClassChoices c = FooDialog();
    c.base = base;
    c.defaultConstructor = c.destructor = c.rttiMacros = true;
    for (size_t i = 0; i < kClassOverrideCount; ++i)
        c.overrides[i] = true;
    return c;
}

// The constructor and the event table are on by default and have to be switched off by name. What
// remains is the bare frame of a class with its markers, the base figure from which
// OptionsAddAndDropWholeSections counts up.
ClassChoices Nothing(ClassBase base)
{
    ClassChoices c;
    c.className = "Foo";
    c.base = base;
    c.constructor = c.eventTableMacros = false;
    return c;
}

// Ends each line, the last one too, with a line break. A search text that ends in "\n" therefore
// also proves that nothing follows on that line, and a surplus blank line at the end still makes
// two texts differ.
std::string ClassGeneratorJoined(const SourceLines& lines)
{
    std::string text;
    for (const wxString& line : lines)
        text += line.ToStdString() + "\n";
    return text;
}

// One language's full text for the class of FooDialog, without the marker line it goes below.
struct GoldenCase
{
    MarkerFile file;
    SourceLines expected;
};

// Each text starts with an empty line, which sets the class off from the marker above it. Lines of
// bare indentation are expected as GenerateClassLines returns them; PlanClass empties them later.
// Validate stands in the methods' section and OnOk in the handlers', so the table also fixes which
// override goes where.
const GoldenCase kGolden[] = {
    {MarkerFile::CppHeader,
     {"", kRule, "// Foo", kRule, "", "class Foo: public wxDialog", "{", "public:", "    // constructors and destructors",
      "    Foo( wxWindow *parent, wxWindowID id, const wxString &title,", "        const wxPoint& pos = wxDefaultPosition,",
      "        const wxSize& size = wxDefaultSize,", "        long style = wxDEFAULT_DIALOG_STYLE );", "    ",
      "    // PNX: method declarations for Foo", "    virtual bool Validate();", "    ", "private:",
      "    // PNX: member variable declarations for Foo", "    ", "private:", "    // PNX: handler declarations for Foo",
      "    void OnOk( wxCommandEvent &event );", "", "private:", "    DECLARE_EVENT_TABLE()", "};"}},
    {MarkerFile::CppSource,
     {"", kRule, "// Foo", kRule, "", "// PNX: event table for Foo", "", "BEGIN_EVENT_TABLE(Foo,wxDialog)",
      "    EVT_BUTTON( wxID_OK, Foo::OnOk )", "END_EVENT_TABLE()", "",
      "Foo::Foo( wxWindow *parent, wxWindowID id, const wxString &title,",
      "    const wxPoint &position, const wxSize& size, long style ) :",
      "    wxDialog( parent, id, title, position, size, style )", "{", "    // PNX: dialog function FooFunc for Foo",
      "    FooFunc( this, TRUE );", "}", "", "bool Foo::Validate()", "{", "    return TRUE;", "}", "",
      "// PNX: handler implementations for Foo", "", "void Foo::OnOk(wxCommandEvent &event)", "{", "    event.Skip();",
      "}", ""}},
    {MarkerFile::Python,
     {"", "class Foo(wx.Dialog):", "    def __init__(self, parent, id, title,",
      "        pos = wx.DefaultPosition, size = wx.DefaultSize,", "        style = wx.DEFAULT_DIALOG_STYLE ):",
      "        wx.Dialog.__init__(self, parent, id, title, pos, size, style)", "        ",
      "        # PNX: dialog function FooFunc for Foo", "        FooFunc( self, True )", "        ",
      "        # PNX: handler declarations for Foo", "        self.Bind(wx.EVT_BUTTON, self.OnOk, id=wx.ID_OK)", "",
      "    # PNX: methods for Foo", "", "    def Validate(self):", "        return True", "",
      "    # PNX: handler implementations for Foo", "", "    def OnOk(self, event):", "        event.Skip(True)", ""}},
    {MarkerFile::CSharp,
     {"", "public class Foo: Dialog", "{",
      "    public Foo(Window parent, int id, string title, Point pos, Size size, uint style)",
      "        : base( parent, id, title, pos, size, style)", "    {", "        // PNX: dialog function FooFunc for Foo",
      "        DemoPnxClass.FooFunc( this, true );", "    ", "        // PNX: handler declarations for Foo",
      "        EVT_BUTTON(Window.wxID_OK, new EventListener(OnOk));", "    }", "    ", "    // PNX: methods for Foo",
      "    ", "    public override bool Validate()", "    {", "        return true;", "    }", "    ",
      "    // PNX: handler implementations for Foo", "", "    public void OnOk(object sender, Event e)", "    {",
      "        e.Skip();", "    }", "    ", "}"}},
    {MarkerFile::Perl,
     {"", "package Foo {", "    use strict;", "    use parent -norequire, 'Wx::Dialog';", "",
      "    use Wx qw(wxID_OK);", "", "    sub new {", "        my( $class ) = shift;",
      "        my( $this ) = $class->SUPER::new( @_ );", "        ", "        # PNX: dialog function FooFunc for Foo",
      "        &main::FooFunc( $this, 1 );", "        ", "        # PNX: handler declarations for Foo",
      "        Wx::Event::EVT_BUTTON( $this, wxID_OK, \\&OnOk );", "        ", "        $this;", "    }", "",
      "    # PNX: methods for Foo", "", "    sub Validate {", "        1;", "    }", "",
      "    # PNX: handler implementations for Foo", "", "    sub OnOk {", "        my( $this, $event ) = @_;",
      "        $event->Skip(1);", "    }", "", "}"}},
};

// The exact wording is checked here for one set of choices; the tests below vary the choices and
// look at counts or single lines.
TEST(ClassGenerator, WritesEachLanguagesClass)
{
    for (const GoldenCase& golden : kGolden) {
        SCOPED_TRACE(static_cast<int>(golden.file));
        // Joined into one string each, the two texts are shown by a failure as a difference
        // between lines, blank ones included.
        EXPECT_EQ(ClassGeneratorJoined(GenerateClassLines(golden.file, FooDialog())), ClassGeneratorJoined(golden.expected));
    }
}

// How many lines each shape of class takes: the sections that come and go
// with the options, in every language.
struct CountCase
{
    // The kind of file, the choices and the number of lines GenerateClassLines must return for
    // them.
    MarkerFile file;
    ClassChoices choices;
    size_t lines;
};

TEST(ClassGenerator, OptionsAddAndDropWholeSections)
{
    // The header's 19 can be had from kGolden's 27 header lines: take away the constructor's 4,
    // Validate's 1, OnOk's 1, and the 2 of "private:" with DECLARE_EVENT_TABLE. With everything
    // on, the header comes to 40 lines and the source to 97. A change to what any section writes
    // has to be carried into these sums.
    const CountCase cases[] = {
        {MarkerFile::CppHeader, Nothing(ClassBase::Dialog), 19},
        {MarkerFile::CppSource, Nothing(ClassBase::Dialog), 7},
        // Perl's last line closes the class's package block.
        {MarkerFile::Perl, Nothing(ClassBase::Dialog), 21},
        {MarkerFile::Perl, Everything(ClassBase::Dialog), 90},
        {MarkerFile::Python, Nothing(ClassBase::Window), 11},
        {MarkerFile::Python, Nothing(ClassBase::Panel), 13},
        {MarkerFile::Python, Everything(ClassBase::Frame), 61},
        {MarkerFile::CSharp, Nothing(ClassBase::Panel), 14},
        {MarkerFile::CSharp, Everything(ClassBase::Frame), 86},
        // Header: 19 + default constructor 1 + constructor 4 + destructor 1
        // + 3 methods + 9 handlers + private, DECLARE_CLASS, DECLARE_EVENT_TABLE.
        {MarkerFile::CppHeader, Everything(ClassBase::Dialog), 19 + 1 + 4 + 1 + 3 + 9 + 3},
        // Source: 7 + RTTI 2 + table 5 + 9 entries + constructor 8 (with the
        // dialog function) + 4 + 4 + 3 * 5 + 7 handlers * 5 + 2 focus * 4.
        {MarkerFile::CppSource, Everything(ClassBase::Dialog), 7 + 2 + 5 + 9 + 8 + 4 + 4 + 15 + 35 + 8},
    };
    for (const CountCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.file));
        SCOPED_TRACE(static_cast<int>(c.choices.base));
        // Only the number of lines counts here. A changed word inside a line passes, a section
        // that appears or vanishes doesn't.
        EXPECT_EQ(GenerateClassLines(c.file, c.choices).size(), c.lines);
    }
}

TEST(ClassGenerator, BaseDecidesConstructorAndStyle)
{
    // The same choices are used for the whole test and only the base is changed between the
    // checks, so a difference in the output comes from the base alone.
    ClassChoices c = Nothing(ClassBase::TextCtrl);
    c.constructor = true;
    // The paint handler is chosen because its body depends on the base: the scrolled window gets a
    // PrepareDC call, the text control none.
    c.Set(ClassOverride::OnPaint);
    const std::string header = ClassGeneratorJoined(GenerateClassLines(MarkerFile::CppHeader, c));
    // A text control's third parameter is its value, with a default, where the dialog of kGolden
    // takes a title without one.
    EXPECT_NE(header.find("    Foo( wxWindow *parent, wxWindowID id, const wxString &value = wxEmptyString,\n"),
              std::string::npos);
    const std::string source = ClassGeneratorJoined(GenerateClassLines(MarkerFile::CppSource, c));
    EXPECT_NE(source.find("    wxTextCtrl( parent, id, value, position, size, style )\n"), std::string::npos);
    // This absence means something only together with the scrolled window's check below, which
    // finds the call for the same handler.
    EXPECT_EQ(source.find("PrepareDC"), std::string::npos);

    c.base = ClassBase::ScrolledWindow;
    EXPECT_NE(ClassGeneratorJoined(GenerateClassLines(MarkerFile::CppSource, c)).find("    wxPaintDC dc(this);\n    PrepareDC( dc );\n"),
              std::string::npos);
    // The default style follows the base as well: wxScrolledWindowStyle here,
    // wxDEFAULT_DIALOG_STYLE for the dialog in kGolden.
    EXPECT_NE(ClassGeneratorJoined(GenerateClassLines(MarkerFile::CppHeader, c)).find("long style = wxScrolledWindowStyle );"),
              std::string::npos);

    // With ClassBase::Other the text in otherBase is written as it stands, both as the base and in
    // the call of its constructor.
    c.base = ClassBase::Other;
    c.otherBase = "wx.Frame";
    const SourceLines python = GenerateClassLines(MarkerFile::Python, c);
    // Index 0 is the blank line every generated class begins with, so the class head is at 1 and
    // the constructor at 2.
    EXPECT_EQ(python[1], "class Foo(wx.Frame):");
    // For a base the wizard has no list entry for, the position gets no default, while size and
    // style do. In Python the parameters after the first one with a default need defaults too, so
    // this order holds together.
    EXPECT_EQ(python[2], "    def __init__(self, parent, id, pos, size = wx.DefaultSize, style = 0):");
    EXPECT_EQ(python[3], "        wx.Frame.__init__(self, parent, id, pos, size, style)");
    c.otherBase = "Wx::Frame";
    EXPECT_EQ(GenerateClassLines(MarkerFile::Perl, c)[3], "    use parent -norequire, 'Wx::Frame';");
}

TEST(ClassGenerator, HandlersBindWhatTheyImplement)
{
    // Without the event table a C++ handler is declared and defined but not
    // bound; unfitted dialog functions pass false in every language.
    ClassChoices c = Nothing(ClassBase::Dialog);
    // Nothing switched the event table off as well, and it stays off. The two handlers set below
    // differ on purpose: OnMouse needs no identifier, OnCancel is bound to a button's.
    c.constructor = true;
    c.dialogFunction = "FooFunc";
    c.callFit = false;
    c.Set(ClassOverride::OnMouse);
    c.Set(ClassOverride::OnCancel);
    const std::string source = ClassGeneratorJoined(GenerateClassLines(MarkerFile::CppSource, c));
    // "EVT_" begins the macro of a table entry and does not occur in "BEGIN_EVENT_TABLE", so this
    // looks for bindings and not for the table around them.
    EXPECT_EQ(source.find("EVT_"), std::string::npos);
    EXPECT_NE(source.find("    FooFunc( this, FALSE );\n"), std::string::npos);
    // The handler is still defined although nothing binds it.
    EXPECT_NE(source.find("void Foo::OnMouse(wxMouseEvent &event)\n"), std::string::npos);

    const std::string perl = ClassGeneratorJoined(GenerateClassLines(MarkerFile::Perl, c));
    // Only the identifier that a chosen handler uses is imported: wxID_CANCEL for OnCancel,
    // nothing for OnMouse.
    EXPECT_NE(perl.find("    use Wx qw(wxID_CANCEL);\n"), std::string::npos);
    // "Don't fit" is written in each language's own way: FALSE in C++, 0 in Perl and, further
    // down, False in Python.
    EXPECT_NE(perl.find("        &main::FooFunc( $this, 0 );\n"), std::string::npos);
    // The switch for the event table concerns C++ only. Perl and Python bind their handlers in the
    // constructor, so the binding is there although the table is off.
    EXPECT_NE(perl.find("\\&OnMouse );\n"), std::string::npos);
    EXPECT_NE(perl.find("    sub OnMouse {\n"), std::string::npos);
    EXPECT_NE(ClassGeneratorJoined(GenerateClassLines(MarkerFile::Python, c)).find("self.Bind(wx.EVT_BUTTON, self.OnCancel, id=wx.ID_CANCEL)"),
              std::string::npos);
    EXPECT_NE(ClassGeneratorJoined(GenerateClassLines(MarkerFile::Python, c)).find("FooFunc( self, False )"), std::string::npos);

    // A Perl package without buttons imports no stock identifier.
    EXPECT_EQ(GenerateClassLines(MarkerFile::Perl, Nothing(ClassBase::Dialog))[5], "    use Wx;");
}

// One set of choices and whether ClassChoicesFault must object to it. The wording of the objection
// isn't compared, only shown when a case fails.
struct ClassGeneratorFaultCase
{
    CodeLanguage language;
    const char* className;
    ClassBase base;
    const char* otherBase;
    const char* dialogFunction;
    bool refused;
};

// A class name is refused for a keyword of any language the program
// writes, saying which language's it is.
TEST(ClassGenerator, RefusesKeywordsNamingTheirLanguage)
{
    // A keyword of the file's own language is reported with that language alone: "foreach" in C#
    // names only C#, although Perl has it too. A keyword of other languages is reported with each
    // of them and the reason why that matters, as "foreach" in Python shows. For a qualified Perl
    // name the keyword found in its last part is quoted, "time" out of "Shop::time".
    const struct
    {
        CodeLanguage language;
        const char* className;
        const char* message;  // empty: taken
    } cases[] = {
        {CodeLanguage::Python, "def", "The class name \"def\" cannot be used: \"def\" is a keyword of Python."},
        {CodeLanguage::Perl, "sub", "The class name \"sub\" cannot be used: \"sub\" is a keyword of Perl."},
        {CodeLanguage::Perl, "Shop::time",
         "The class name \"Shop::time\" cannot be used: \"time\" is a keyword of Perl."},
        {CodeLanguage::CSharp, "foreach", "The class name \"foreach\" cannot be used: \"foreach\" is a keyword of C#."},
        {CodeLanguage::Cpp, "nullptr", "The class name \"nullptr\" cannot be used: \"nullptr\" is a keyword of C++."},
        {CodeLanguage::Python, "sub",
         "The class name \"sub\" cannot be used: \"sub\" is a keyword of Perl, and the names the wizards write must "
         "serve in each language the program writes."},
        {CodeLanguage::Python, "foreach",
         "The class name \"foreach\" cannot be used: \"foreach\" is a keyword of Perl and C#, and the names the wizards "
         "write must serve in each language the program writes."},
        {CodeLanguage::Perl, "Shop::lambda",
         "The class name \"Shop::lambda\" cannot be used: \"lambda\" is a keyword of Python, and the names the "
         "wizards write must serve in each language the program writes."},
        {CodeLanguage::Python, "Shop", ""},
    };
    for (const auto& c : cases) {
        // The whole message is compared, so its wording is fixed here. An empty message is how
        // ClassChoicesFault says the name can be taken.
        ClassChoices choices;
        choices.className = c.className;
        EXPECT_EQ(ClassChoicesFault(c.language, choices), c.message) << c.className;
    }
}

TEST(ClassGenerator, RefusesNamesNoCompilerTakes)
{
    // The cases come in pairs around one rule. "wxDialog" is refused in C# and "wxMine" isn't, so
    // the "wx" prefix alone is no ground. A qualified base must use its language's separator:
    // "wx.Frame" passes in Python and "wx::Frame" doesn't. A class can't be its own base or share
    // its name with its dialog function, and a base or function with more text around the name is
    // refused.
    const ClassGeneratorFaultCase cases[] = {
        {CodeLanguage::Cpp, "MyDialog", ClassBase::Dialog, "", "", false},
        {CodeLanguage::Cpp, "", ClassBase::Dialog, "", "", true},
        {CodeLanguage::Cpp, "My Dialog", ClassBase::Dialog, "", "", true},
        {CodeLanguage::Cpp, "1Dialog", ClassBase::Dialog, "", "", true},
        {CodeLanguage::Python, "def", ClassBase::Dialog, "", "", true},
        {CodeLanguage::Perl, "sub", ClassBase::Dialog, "", "", true},
        {CodeLanguage::CSharp, "wxDialog", ClassBase::Dialog, "", "", true},
        {CodeLanguage::CSharp, "wxMine", ClassBase::Dialog, "", "", false},
        {CodeLanguage::Perl, "My::Dialog", ClassBase::Dialog, "", "", false},
        {CodeLanguage::Perl, "My::", ClassBase::Dialog, "", "", true},
        {CodeLanguage::Python, "My::Dialog", ClassBase::Dialog, "", "", true},
        {CodeLanguage::Cpp, "MyDialog", ClassBase::Other, "", "", true},
        {CodeLanguage::Cpp, "MyDialog", ClassBase::Other, "wxControl", "", false},
        {CodeLanguage::Cpp, "MyDialog", ClassBase::Other, "mylib::Base", "", false},
        {CodeLanguage::Cpp, "MyDialog", ClassBase::Other, "wxControl()", "", true},
        {CodeLanguage::Cpp, "MyDialog", ClassBase::Other, "int", "", true},
        {CodeLanguage::Python, "MyDialog", ClassBase::Other, "wx.Frame", "", false},
        {CodeLanguage::Python, "MyDialog", ClassBase::Other, "MyDialog", "", true},
        {CodeLanguage::Python, "MyDialog", ClassBase::Other, "wx::Frame", "", true},
        {CodeLanguage::Python, "MyDialog", ClassBase::Other, "lambda", "", true},
        {CodeLanguage::Perl, "MyDialog", ClassBase::Other, "Wx::Frame", "", false},
        {CodeLanguage::Perl, "MyDialog", ClassBase::Other, "Wx::Frame);", "", true},
        {CodeLanguage::CSharp, "MyDialog", ClassBase::Other, "wx.Frame", "", false},
        {CodeLanguage::CSharp, "MyDialog", ClassBase::Other, "Frame {", "", true},
        // The other base's text doesn't count while a listed base is chosen.
        {CodeLanguage::Cpp, "MyDialog", ClassBase::Frame, "not a name", "", false},
        {CodeLanguage::Cpp, "MyDialog", ClassBase::Dialog, "", "Func( 0 ); //", true},
        {CodeLanguage::Cpp, "MyDialogFunc", ClassBase::Dialog, "", "MyDialogFunc", true},
        // A text control has no room for a dialog's controls.
        {CodeLanguage::Python, "MyText", ClassBase::TextCtrl, "", "MyDialogFunc", true},
        {CodeLanguage::Python, "MyText", ClassBase::TextCtrl, "", "", false},
    };
    for (const ClassGeneratorFaultCase& c : cases) {
        ClassChoices choices;
        choices.className = c.className;
        choices.base = c.base;
        choices.otherBase = c.otherBase;
        choices.dialogFunction = c.dialogFunction;
        const wxString fault = ClassChoicesFault(c.language, choices);
        // Both directions are checked at once: a refusal that fails to come and an objection to a
        // good name each make the two sides differ.
        EXPECT_EQ(!fault.empty(), c.refused) << c.className << " / " << c.otherBase << ": " << fault;
    }
}

// The marker is at index 2 in this file and in kGeneratorSource, so a class goes in before index
// 3. Many tests below rely on that position. They hand out pointers to these two lists and copy
// them before changing anything.
const SourceLines kGeneratorHeader = {"#include \"wx/wx.h\"", "", "// PNX: class declarations", "", "#endif"};
const SourceLines kGeneratorSource = {"#include \"frame.h\"", "", "// PNX: class implementations", "", ""};

// The class's lines as they go into a file: blank lines empty.
SourceLines WithoutBareIndentation(SourceLines lines)
{
    // The search finds nothing for an empty line as well as for one of blanks only, so both end up
    // empty. Only blanks count as indentation here; a line with a tab is left alone. This turns
    // what GenerateClassLines returns into what PlanClass puts into a file.
    for (wxString& line : lines)
        if (line.find_first_not_of(' ') == wxString::npos)
            line.clear();
    return lines;
}

TEST(ClassGenerator, PlansTheClassBelowEachMarker)
{
    // The source's header as the compiler finds it beside (with the dialog
    // function's declaration): a header it can't read would keep the
    // names written from the global namespace.
    const IncludedFiles included = [](const wxString& path, SourceLines* lines) {
        *lines = {"#include \"wx/wx.h\"", "wxSizer *FooFunc( wxWindow *parent, bool call_fit, bool set_sizer );"};
        // The lines are filled in for whatever path is asked, and the return value says whether
        // the file was found. Only frame.h is, so "wx/wx.h" counts as a header that can't be read.
        return path == "frame.h";
    };
    // An insertion names its file by its index in this list, so 0 is the header and 1 the source.
    // The targets hold pointers to the lines, which must live as long as the plan is being made.
    const std::vector<ClassTarget> targets = {{MarkerFile::CppHeader, &kGeneratorHeader, "frame.h", included},
                                              {MarkerFile::CppSource, &kGeneratorSource, "frame.cpp", included}};
    const ClassPlan plan = PlanClass(targets, FooDialog());
    ASSERT_TRUE(plan.Ok()) << plan.message;
    ASSERT_EQ(plan.insertions.size(), 2u);
    EXPECT_EQ(plan.insertions[0].target, 0u);
    // Indexes count from 0 and the new lines go before the line named. The marker is at 2, so 3 is
    // the place directly below it.
    EXPECT_EQ(plan.insertions[0].insertAt, 3);
    // The caret is put on the class head. Five lines come before it in the inserted text (blank,
    // rule, name, rule, blank), so it lands at 3 + 5 = 8.
    EXPECT_EQ(plan.insertions[0].caretLine, 8);
    // The planned lines are those of GenerateClassLines apart from the emptied lines of
    // indentation. Nothing in this header asks for other labels or macro names.
    EXPECT_EQ(plan.insertions[0].lines, WithoutBareIndentation(GenerateClassLines(MarkerFile::CppHeader, FooDialog())));
    EXPECT_EQ(plan.insertions[1].insertAt, 3);
    EXPECT_EQ(plan.insertions[1].lines, WithoutBareIndentation(GenerateClassLines(MarkerFile::CppSource, FooDialog())));
}

TEST(ClassGenerator, RefusesAllOrNothing)
{
    // A second class of the same name, a missing or doubled marker in
    // either file, or a bad name: no insertion at all, and a message.
    SourceLines withFoo = kGeneratorSource;
    withFoo.insert(withFoo.begin() + 3, "// PNX: handler implementations for Foo");
    SourceLines withFooFunction = kGeneratorSource;
    // A dialog function's marker also ends in the class it belongs to, so this one alone is enough
    // to show that Foo exists, even with no other marker of the class.
    withFooFunction.insert(withFooFunction.begin() + 3, "    // PNX: dialog function FooFunc for Foo");
    const SourceLines noMarker = {"#include \"frame.h\""};
    SourceLines twice = kGeneratorHeader;
    twice.push_back("// PNX: class declarations");
    // These are C++ markers, and the list is used below as the lines of a Python file.
    const SourceLines fooBar = {"// PNX: class implementations", "// PNX: handler implementations for FooBar", ""};

    struct Case
    {
        const char* what;
        const SourceLines* header;
        const SourceLines* source;
        const char* className;
        const char* messagePart;
    };
    // Each row spoils one thing and leaves the other file in order. That the plan holds no
    // insertion at all, not even for the good file, is what keeps a header and its source in step.
    const Case cases[] = {
        {"class in the source", &kGeneratorHeader, &withFoo, "Foo",
         "frame.cpp already holds a class \"Foo\" (its text marks begin on line 4)"},
        {"class named by a dialog function", &kGeneratorHeader, &withFooFunction, "Foo",
         "already holds a class \"Foo\" (its text marks begin on line 4)"},
        {"no source marker", &kGeneratorHeader, &noMarker, "Foo", "PNX: class implementations"},
        {"doubled header marker", &twice, &kGeneratorSource, "Foo", "more than once"},
        {"bad name", &kGeneratorHeader, &kGeneratorSource, "Foo Bar", "Foo Bar"},
    };
    for (const Case& c : cases) {
        const std::vector<ClassTarget> targets = {{MarkerFile::CppHeader, c.header, "frame.h"},
                                                  {MarkerFile::CppSource, c.source, "frame.cpp"}};
        ClassChoices choices = FooDialog();
        choices.className = c.className;
        const ClassPlan plan = PlanClass(targets, choices);
        EXPECT_TRUE(plan.insertions.empty()) << c.what;
        // Only a telling part of the message is looked for, so the rows don't depend on the
        // sentence around it.
        EXPECT_TRUE(plan.message.Contains(c.messagePart)) << c.what << ": " << plan.message;
    }
    // FooBar's markers don't hold Foo.
    const std::vector<ClassTarget> script = {{MarkerFile::Python, &fooBar, "tool.py"}};
    EXPECT_FALSE(PlanClass(script, FooDialog()).Ok());  // a C++ marker is no script marker
    const SourceLines pythonFooBar = {"# PNX: classes", "    # PNX: methods for FooBar", ""};
    // The name behind a marker is compared as a whole: "FooBar" begins with "Foo" and still leaves
    // Foo free.
    const ClassPlan plan = PlanClass({{MarkerFile::Python, &pythonFooBar, "tool.py"}}, FooDialog());
    ASSERT_TRUE(plan.Ok()) << plan.message;
    EXPECT_EQ(plan.insertions[0].insertAt, 1);
    // The marker is at index 0, so the class goes in at 1. Its text starts with one blank line,
    // which puts the class head, and the caret, at 2.
    EXPECT_EQ(plan.insertions[0].caretLine, 2);
}

TEST(ClassGenerator, NewClassFindsItsOwnMarkers)
{
    // What the other wizards read from a class just added: its name behind
    // every class marker, and the dialog function that fills it.
    for (MarkerFile file : {MarkerFile::CppHeader, MarkerFile::CppSource, MarkerFile::Perl, MarkerFile::Python,
                            MarkerFile::CSharp}) {
        SCOPED_TRACE(static_cast<int>(file));
        // With every override on, each section is written and each marker has something below it
        // to be confused by.
        const SourceLines lines = GenerateClassLines(file, Everything(ClassBase::Dialog));
        const bool header = file == MarkerFile::CppHeader;
        const bool cppSource = file == MarkerFile::CppSource;
        for (Marker marker : {Marker::MethodDeclarations, Marker::HandlerDeclarations, Marker::EventTable,
                              Marker::HandlerImplementations, Marker::Methods}) {
            // Not every kind of file has every marker, and MarkerLine gives an empty text for one
            // that doesn't belong to the kind. Those are skipped rather than expected.
            if (MarkerLine(file, marker, "Foo").empty())
                continue;
            // The whole list is compared, so a marker written twice for Foo fails just as one that
            // isn't there.
            EXPECT_EQ(CollectMarkerNames(lines, marker), std::vector<wxString>{"Foo"}) << MarkerText(marker);
            EXPECT_TRUE(FindMarker(lines, file, marker, "Foo", "file").Found()) << MarkerText(marker);
        }
        // The dialog function is called in the constructor's body. In C++ that body is in the
        // source, so the header has no such marker.
        if (!header) {
            const std::vector<DialogFunctionEntry> entries = CollectDialogFunctions(lines);
            // Stops the test for this kind when the count is wrong, so that the lookup below works
            // on exactly one entry.
            ASSERT_EQ(entries.size(), 1u);
            EXPECT_EQ(ClassOfDialogFunction(entries, "FooFunc"), "Foo");
        }
        if (cppSource) {
            // In a C++ source the handler wizard has to find the event table and the handlers'
            // section of the same class, so the two are looked up together.
            EXPECT_TRUE(FindClassMarkers(lines, file, {Marker::EventTable, Marker::HandlerImplementations}, "Foo", "f")
                            .Found());
        }
    }
}

}  // namespace

// The merge tests start from a fixture of the class this generator writes;
// the two must not drift apart.
TEST(ClassGeneratorTest, TheMergeTestsFixtureIsTheClassTheGeneratorWrites)
{
    // These choices have to describe the class in class_fixtures.h: its name, its dialog function,
    // the C# resource class and the one handler OnOk. Whoever changes the fixture changes them as
    // well.
    ClassChoices choices;
    choices.className = "MyDialog";
    choices.dialogFunction = "MyDialogFunc";
    choices.csharpResourceClass = "docPnxClass";
    choices.Set(ClassOverride::OnOk);
    // Perl's fixture is the class as earlier versions wrote it (a package
    // statement, then "package main;"), which users' files still hold; the
    // class written now is kGolden's.
    for (MarkerFile file : {MarkerFile::CppHeader, MarkerFile::CppSource, MarkerFile::Python, MarkerFile::CSharp}) {
        SourceLines fixture = fixtures::ClassWizardClass(file);
        // GenerateClassLines returns what goes below the marker, while the fixture starts with the
        // marker, so that line is taken off before the two are compared.
        fixture.erase(fixture.begin());  // the marker the class goes below
        const SourceLines generated = GenerateClassLines(file, choices);
        // Compared element by element, which makes blanks at a line's end and a blank last line
        // count.
        EXPECT_EQ(std::vector<wxString>(generated.begin(), generated.end()),
                  std::vector<wxString>(fixture.begin(), fixture.end()))
            << "file kind " << static_cast<int>(file);
    }
}

namespace {

// A class of the user's own, without markers, holds its name: the wizard
// refuses a second one, naming the file and line; in C++ so do an enum, a
// typedef or an alias of the name, which a class would conflict with. What
// only mentions the name (a forward declaration, a comment, a longer name,
// a nested Perl package, a Python class inside another, text in a raw or
// verbatim string, a here-document or documentation) leaves it free.
struct TakenNameCase
{
    // The name asked for is "Other" in each case; only the lines already in the file differ.
    const char* what;
    MarkerFile file;      // the file that holds the lines; a C++ class also needs the other file
    const char* lines;    // put in after the file's first line, "\n" between lines
    const char* message;  // the start of the refusal; null: the class is added
};

const TakenNameCase kTakenNames[] = {
    {"C++ class in the header", MarkerFile::CppHeader, "class Other : public wxPanel {",
     "frame.h, line 2 already declares \"Other\". Choose another class name."},
    {"C++ class head alone on its line", MarkerFile::CppHeader, "class Other", "frame.h, line 2 already declares"},
    {"C++ struct in the source", MarkerFile::CppSource, "struct Other { int x; };",
     "frame.cpp, line 2 already declares \"Other\"."},
    {"C++ final class", MarkerFile::CppHeader, "class Other final", "frame.h, line 2"},
    {"C++ template", MarkerFile::CppHeader, "template <typename T> class Other<T*> {", "frame.h, line 2"},
    {"C++ forward declaration", MarkerFile::CppHeader, "class Other;", nullptr},
    {"C++ elaborated type", MarkerFile::CppHeader, "    friend class Other;", nullptr},
    {"C++ template parameter", MarkerFile::CppHeader, "template <class Other> void f(Other x);", nullptr},
    {"C++ comment", MarkerFile::CppHeader, "// class Other {", nullptr},
    {"C++ block comment", MarkerFile::CppHeader, "/* class Other { */", nullptr},
    {"C++ string", MarkerFile::CppSource, "const char* s = \"class Other {\";", nullptr},
    {"C++ longer name", MarkerFile::CppHeader, "class OtherThing {", nullptr},
    {"C++ qualified base", MarkerFile::CppHeader, "class Other::Inner {", nullptr},
    {"C++ namespace", MarkerFile::CppSource, "namespace Other {\nint counter;\n}", "frame.cpp, line 2 already declares"},
    {"C++ function", MarkerFile::CppSource, "static void Other(int) {}", "frame.cpp, line 2 already declares"},
    {"C# class", MarkerFile::CSharp, "public class Other : Panel", "tool.cs, line 2 already declares \"Other\"."},
    {"C# struct without modifiers", MarkerFile::CSharp, "struct Other {", "tool.cs, line 2"},
    {"C# enum", MarkerFile::CSharp, "    enum Other { A, B }", "tool.cs, line 2"},
    {"C# comment", MarkerFile::CSharp, "// class Other", nullptr},
    {"C# delegate", MarkerFile::CSharp, "public delegate void Other(object sender, Event e);",
     "tool.cs, line 2 already declares \"Other\"."},
    {"C# generic delegate in a namespace", MarkerFile::CSharp, "namespace Shop {\n    delegate T Other<T>();\n}",
     "tool.cs, line 3"},
    {"C# namespace", MarkerFile::CSharp, "namespace Shop.Other\n{\n}", "tool.cs, line 2"},
    {"C# class nested in another", MarkerFile::CSharp, "class Outer\n{\n    class Other { }\n}", nullptr},
    {"C# using alias", MarkerFile::CSharp, "using Other = System.Decimal;",
     "tool.cs, line 2 already declares \"Other\"."},
    {"C# global using alias", MarkerFile::CSharp, "global using Other = int;", "tool.cs, line 2"},
    {"C# using alias in a namespace", MarkerFile::CSharp, "namespace Shop\n{\n    using Other = System.Decimal;\n}",
     "tool.cs, line 4"},
    {"C# using static and a using directive", MarkerFile::CSharp, "using static Other.Math;\nusing Other.Parts;",
     nullptr},
    {"Python class", MarkerFile::Python, "class Other(wx.Panel):\n    pass", "tool.py, line 2 already declares \"Other\"."},
    {"Python class without bases", MarkerFile::Python, "class Other:\n    pass", "tool.py, line 2"},
    {"Python function of the name", MarkerFile::Python, "def Other(parent):\n    pass", "tool.py, line 2"},
    {"Python class inside another", MarkerFile::Python, "class Outer:\n    class Other:\n        pass", nullptr},
    {"Python namedtuple", MarkerFile::Python, "Other = collections.namedtuple('Other', 'a b')", "tool.py, line 2"},
    {"Python Enum call", MarkerFile::Python, "Other = enum.Enum('Other', 'CASH CARD')", "tool.py, line 2"},
    {"Python plain assignment", MarkerFile::Python, "Other = wx.Panel", "tool.py, line 2"},
    {"Python constant holding quotes", MarkerFile::Python, "Other = \"'''\"", "tool.py, line 2"},
    {"Python class under try and except", MarkerFile::Python,
     "try:\n    from shop import Other\nexcept ImportError:\n    class Other:\n        pass", "tool.py, line 3"},
    {"Python class under if and else", MarkerFile::Python,
     "if sys.platform == 'win32':\n    class Other(wx.Panel):\n        pass\nelse:\n    Other = wx.Panel",
     "tool.py, line 3"},
    {"Python annotated assignment", MarkerFile::Python, "Other: int", "tool.py, line 2"},
    {"Python augmented assignment", MarkerFile::Python, "Other += 1", "tool.py, line 2"},
    {"Python unpacking", MarkerFile::Python, "First, *Other = 1, 2", "tool.py, line 2"},
    {"Python import as", MarkerFile::Python, "import shop as Other", "tool.py, line 2"},
    {"Python from import", MarkerFile::Python, "from shop import (Panel as Other)", "tool.py, line 2"},
    {"Python for target", MarkerFile::Python, "for Other in range(2):\n    pass", "tool.py, line 2"},
    {"Python with target in a with", MarkerFile::Python,
     "with open('a') as f:\n    with open('b') as Other:\n        pass", "tool.py, line 3"},
    {"Python global of a function", MarkerFile::Python, "def setup():\n    global Other\n    Other = 1",
     "tool.py, line 4"},
    {"Python walrus", MarkerFile::Python, "if (Other := 3):\n    pass", "tool.py, line 2"},
    {"Python name of a function's own", MarkerFile::Python, "def make():\n    Other = 1\n    return Other", nullptr},
    {"Python attribute and use", MarkerFile::Python, "shop.Other = 1\nx = Other", nullptr},
    {"Python comment", MarkerFile::Python, "# class Other:", nullptr},
    {"Perl package", MarkerFile::Perl, "package Other;", "tool.pl, line 2 already declares \"Other\"."},
    {"Perl package with a version", MarkerFile::Perl, "package Other 1.2;", "tool.pl, line 2"},
    {"Perl package block", MarkerFile::Perl, "package Other {", "tool.pl, line 2"},
    {"Perl nested package", MarkerFile::Perl, "package Other::Part;", nullptr},
    {"Perl comment", MarkerFile::Perl, "# package Other;", nullptr},
    {"C++ enum", MarkerFile::CppHeader, "enum Other { A, B };",
     "frame.h, line 2 already declares \"Other\". Choose another class name."},
    {"C++ enum class with a base", MarkerFile::CppHeader, "enum class Other : int {\n    A\n};", "frame.h, line 2"},
    {"C++ opaque enum struct in the source", MarkerFile::CppSource, "enum struct Other;", "frame.cpp, line 2"},
    {"C++ typedef", MarkerFile::CppHeader, "typedef int Other;", "frame.h, line 2"},
    {"C++ typedef of a struct over lines", MarkerFile::CppHeader, "typedef struct\n{\n    int x;\n} Other, *POther;",
     "frame.h, line 5"},
    {"C++ typedef of a function pointer", MarkerFile::CppSource, "typedef void (*Other)(int);", "frame.cpp, line 2"},
    {"C++ typedef of an array", MarkerFile::CppHeader, "typedef char Other[16];", "frame.h, line 2"},
    {"C++ alias", MarkerFile::CppHeader, "using Other = int;", "frame.h, line 2"},
    {"C++ alias template", MarkerFile::CppHeader, "template <class T>\nusing Other = std::vector<T>;",
     "frame.h, line 3"},
    {"C++ typedef that only uses the name", MarkerFile::CppHeader,
     "class Other;\ntypedef Other *OtherPtr;\ntypedef std::map<Other, int> Map;\ntypedef void (*F)(Other);", nullptr},
    {"C++ enum in a comment", MarkerFile::CppHeader, "// enum Other { A };", nullptr},
    {"C++ raw string over lines", MarkerFile::CppHeader, "const char *s = R\"(\nclass Other {\nenum Other\n)\";",
     nullptr},
    {"C# verbatim string over lines", MarkerFile::CSharp, "string s = @\"\nclass Other\n\";", nullptr},
    {"Perl here-document", MarkerFile::Perl, "print <<EOT;\npackage Other;\nEOT", nullptr},
    {"Perl documentation", MarkerFile::Perl, "=head1 Other\n\npackage Other;\n\n=cut", nullptr},
    {"Perl package after a here-document", MarkerFile::Perl, "print <<'EOT';\nx\nEOT\npackage Other;",
     "tool.pl, line 5"},
    {"Perl package in a block on one line", MarkerFile::Perl, "{ package Other; sub new { bless {}, shift } }",
     "tool.pl, line 2"},
    {"Perl package in a sub's body", MarkerFile::Perl, "sub make {\n    package Other;\n    return 1;\n}",
     "tool.pl, line 3"},
    {"Perl package after a format with an apostrophe", MarkerFile::Perl,
     "format STDOUT =\nJoe's Corner Shop\n.\npackage Other;", "tool.pl, line 5"},
};

// Builds the files for one case, each with its new-class marker, so that only the added text can
// stand in the class's way. C++ gives two files, the header first; the other languages give one.
std::vector<SourceLines> TakenNameFiles(MarkerFile file, const char* text)
{
    const SourceLines added = TextLines(text);
    // Takes the lines by value, so the shared lists stay as they are. The text goes in only where
    // the kind is the case's own; the other C++ file comes back unchanged.
    auto with = [&](MarkerFile kind, SourceLines lines) {
        if (kind == file)
            lines.insert(lines.begin() + 1, added.begin(), added.end());
        return lines;
    };
    // Both C++ kinds return the pair, because a C++ class is planned for header and source
    // together. Callers tell the two situations apart by the number of files.
    switch (file) {
    case MarkerFile::CppHeader:
    case MarkerFile::CppSource:
        return {with(MarkerFile::CppHeader, kGeneratorHeader), with(MarkerFile::CppSource, kGeneratorSource)};
    case MarkerFile::CSharp: return {with(file, {"using wx;", "// PNX: classes", ""})};
    case MarkerFile::Python: return {with(file, {"import wx", "# PNX: classes", ""})};
    case MarkerFile::Perl: return {with(file, {"use Wx;", "# PNX: classes", ""})};
    }
    return {};
}

}  // namespace

TEST(ClassGenerator, RefusesANameTheFileDeclaresWithoutMarkers)
{
    // Each case plans the class anew with its own files, so no case sees the text of another.
    for (const TakenNameCase& c : kTakenNames) {
        // The targets point into this list, so it has to outlive them and must not grow once they
        // are built.
        const std::vector<SourceLines> files = TakenNameFiles(c.file, c.lines);
        std::vector<ClassTarget> targets;
        if (files.size() == 2) {
            targets = {{MarkerFile::CppHeader, &files[0], "frame.h"}, {MarkerFile::CppSource, &files[1], "frame.cpp"}};
        } else {
            // The position in this array is the number of the MarkerFile value: the two C++ kinds
            // come first and are served by the branch above, then C#, Perl and Python. Reordering
            // that enum means reordering these names.
            static const char* const kNames[] = {"", "", "tool.cs", "tool.pl", "tool.py"};  // by MarkerFile
            targets = {{c.file, &files[0], kNames[static_cast<int>(c.file)]}};
        }
        ClassChoices choices = FooDialog();
        // The dialog function remains FooFunc, so the class name is the only thing that can clash
        // with the file's text.
        choices.className = "Other";
        const ClassPlan plan = PlanClass(targets, choices);
        // No message expected means the name is free and the plan must succeed.
        if (!c.message) {
            EXPECT_TRUE(plan.Ok()) << c.what << ": " << plan.message;
            continue;
        }
        EXPECT_TRUE(plan.insertions.empty()) << c.what;
        // Comparing the start lets most rows give just the file and the line, and proves that the
        // message opens with them.
        EXPECT_TRUE(plan.message.StartsWith(c.message)) << c.what << ": " << plan.message;
    }
}

// A name refused for what it is (one the generated code uses, a keyword)
// that the file declares as well is refused naming that line too: the
// user's own declaration is what they look at first. Every refusal of a
// name says it is one, for the help on names; a marker's refusal doesn't.
TEST(ClassGenerator, ARefusedNameTheFileDeclaresNamesItsLine)
{
    // The reason and the closing note about the file are checked separately, because either can be
    // expected without the other.
    struct Case
    {
        const char* what;
        MarkerFile file;
        const char* lines;     // put in after the file's first line
        const char* name;
        const char* reason;    // in the message; null: the class is added
        const char* fileLine;  // the message's end; null: no line of the file
        bool name_refused;
    };
    // The third row is the counterpart of the first: "Colour" is refused again, but the file
    // declares only "Shade", so no line is named. In the fifth row the declaration is itself the
    // reason, and it isn't repeated at the end with "too".
    const Case cases[] = {
        {"an enum class named like the generated code's", MarkerFile::CppHeader, "enum class Colour {\n    Red\n};",
         "Colour", "is used by the generated code itself", "frame.h, line 2 already declares \"Colour\" too.", true},
        {"in the source", MarkerFile::CppSource, "int Colour = 3;", "Colour", "is used by the generated code itself",
         "frame.cpp, line 2 already declares \"Colour\" too.", true},
        {"the same name the file doesn't declare", MarkerFile::CppHeader, "enum class Shade { Red };", "Colour",
         "is used by the generated code itself", nullptr, true},
        {"another language's keyword a Python file defines", MarkerFile::Python, "def sub(a, b):\n    return a - b",
         "sub", "is a keyword of Perl", "tool.py, line 2 already declares \"sub\" too.", true},
        {"a name the file declares, refused for that alone", MarkerFile::CppHeader, "enum class Other { A };", "Other",
         "already declares \"Other\". Choose another class name.", nullptr, true},
        {"a name nothing refuses", MarkerFile::CppHeader, "enum class Shade { Red };", "Other", nullptr, nullptr,
         false},
    };
    for (const Case& c : cases) {
        const std::vector<SourceLines> files = TakenNameFiles(c.file, c.lines);
        std::vector<ClassTarget> targets;
        // As above, two files mean C++. Among the cases with a single file there is only Python,
        // which is why one fixed name serves.
        if (files.size() == 2)
            targets = {{MarkerFile::CppHeader, &files[0], "frame.h"}, {MarkerFile::CppSource, &files[1], "frame.cpp"}};
        else
            targets = {{c.file, &files[0], "tool.py"}};
        ClassChoices choices = FooDialog();
        choices.className = c.name;
        const ClassPlan plan = PlanClass(targets, choices);
        // Checked before the branch below, so that it also covers the name that is accepted, for
        // which the flag must be false.
        EXPECT_EQ(plan.nameRefused, c.name_refused) << c.what;
        if (!c.reason) {
            EXPECT_TRUE(plan.Ok()) << c.what << ": " << plan.message;
            continue;
        }
        EXPECT_TRUE(plan.insertions.empty()) << c.what;
        EXPECT_TRUE(plan.message.Contains(c.reason)) << c.what << ": " << plan.message;
        // A row without a closing line demands that none is added: "too." is how such a note ends.
        if (c.fileLine)
            EXPECT_TRUE(plan.message.EndsWith(c.fileLine)) << c.what << ": " << plan.message;
        else
            EXPECT_FALSE(plan.message.Contains("too.")) << c.what << ": " << plan.message;
    }
    // A missing marker is no name's refusal.
    const SourceLines unmarked = {"import wx", ""};
    // The name Foo is fine here and the file only lacks its marker. The plan fails all the same,
    // but the flag stays false, so the user isn't sent to the help on names.
    const ClassPlan plan = PlanClass({{MarkerFile::Python, &unmarked, "tool.py"}}, FooDialog());
    EXPECT_FALSE(plan.Ok());
    EXPECT_FALSE(plan.nameRefused) << plan.message;
}

// C#: a type declared above top-level statements does not compile; the
// class goes after the last of them, at the top level, or is refused where
// that line also declares something.
TEST(ClassGenerator, PutsACSharpClassAfterTheTopLevelStatements)
{
    // The position is an index from 0, before which the class goes; the message matters only where
    // the position is -1.
    struct Case
    {
        const char* what;
        SourceLines lines;
        int insertAt;         // -1: refused
        const char* message;  // the start of the refusal
    };
    // In the first row the marker is at index 1, but "app.Run(" and "1);" take indexes 3 and 4, so
    // the class goes in at 5, after the whole statement and not in the middle of it. Without
    // statements the place directly below the marker is kept, as in the fourth row: marker at 1,
    // class at 2. In the last row no line break separates the statement from the class behind it,
    // so there is no line to insert at.
    const Case cases[] = {
        {"marker above the statements",
         {"using wx;", "// PNX: classes", "var app = new ShopApp();", "app.Run(", "    1);", "", "class ShopApp { }"},
         5, nullptr},
        {"marker among the statements",
         {"using wx;", "var app = new ShopApp();", "    // PNX: classes", "app.Run();"},
         4, nullptr},
        {"marker below the statements", {"using wx;", "var app = new ShopApp();", "app.Run();", "// PNX: classes"}, 4,
         nullptr},
        {"no statements", {"using wx;", "// PNX: classes", "class ShopApp { }"}, 2, nullptr},
        {"the last statement shares its line with a class",
         {"using wx;", "// PNX: classes", "new ShopApp().Run(); class ShopApp { }"},
         -1, "tool.cs, line 3: a class must follow the top-level statements"},
    };
    for (const Case& c : cases) {
        const std::vector<ClassTarget> targets = {{MarkerFile::CSharp, &c.lines, "tool.cs"}};
        const ClassPlan plan = PlanClass(targets, FooDialog());
        if (c.insertAt < 0) {
            EXPECT_TRUE(plan.insertions.empty()) << c.what;
            EXPECT_TRUE(plan.message.StartsWith(c.message)) << c.what << ": " << plan.message;
            continue;
        }
        ASSERT_TRUE(plan.Ok()) << c.what << ": " << plan.message;
        EXPECT_EQ(plan.insertions[0].insertAt, c.insertAt) << c.what;
        // The head carries no indentation even where the marker is indented by four blanks, as in
        // the second row, since the class is put at the top level. Index 0 is the blank line.
        EXPECT_EQ(plan.insertions[0].lines[1], "public class Foo: Dialog") << c.what;
    }
}

// A user's Python file whose strings and comments hold quotes of the other
// kind or triple quotes: the class "Other" that follows them is still seen,
// and a name Python would silently rebind is refused. Text that only looks
// like a class (inside a string) leaves the name free.
TEST(ClassGenerator, RefusesAPythonNameAfterQuotesInStringsAndComments)
{
    // Unlike in the table above, the lines are given as a list, one element for each line of the
    // file.
    struct Case
    {
        const char* what;
        SourceLines lines;    // go in below "import wx"; the class marker follows them
        const char* message;  // the start of the refusal; null: the class is added
    };
    // In the first row a reader that took the three quotes inside MARK for the start of a long
    // string would run past the class below and call the name free. The rows with a null message
    // guard the other side: there the class really is inside a string or a function, and refusing
    // the name would be wrong.
    const Case cases[] = {
        {"a string holding '''", {"MARK = \"'''\"", "class Other:", "    pass"}, "tool.py, line 3 already declares"},
        {"a comment holding \"\"\"", {"# quotes: \"\"\"", "class Other:", "    pass"}, "tool.py, line 3"},
        {"\"\"\" inside a single-quoted string", {"QUOTE = '\"\"\"'", "class Other:", "    pass"}, "tool.py, line 3"},
        {"an f-string holding '''", {"LABEL = f\"{QUOTE}'''\"", "class Other:", "    pass"}, "tool.py, line 3"},
        {"a raw string ending in \\\"\"\"", {"PATH = r'C:\\\"\"\"'", "class Other:", "    pass"}, "tool.py, line 3"},
        {"''' inside a triple-quoted string",
         {"HELP = \"\"\"", "Use ''' here", "\"\"\"", "class Other:", "    pass"},
         "tool.py, line 5"},
        {"the class below a comment and a string",
         {"# a comment's '''", "NOTE = 'the \"\"\" quote'", "class Other(wx.Panel):", "    pass"},
         "tool.py, line 4"},
        {"a coroutine of the name", {"async def Other(parent):", "    pass"}, "tool.py, line 2"},
        {"a decorated class", {"@decorate", "class Other:", "    pass"}, "tool.py, line 3"},
        {"after a bracketed continuation", {"NAMES = (", "    'a',", ")", "class Other:", "    pass"},
         "tool.py, line 5"},
        {"a class only inside a string", {"HELP = \"\"\"", "class Other:", "\"\"\""}, nullptr},
        {"a class only inside a string after '''", {"MARK = \"'''\"", "HELP = '''", "class Other:", "'''"}, nullptr},
        {"a class inside a function", {"def make():", "    class Other:", "        pass", "    return Other"}, nullptr},
    };
    for (const Case& c : cases) {
        SourceLines file = {"import wx"};
        file.insert(file.end(), c.lines.begin(), c.lines.end());
        // The marker follows the case's lines, so a string wrongly thought to be still open would
        // also hide the marker and show up as another message.
        file.insert(file.end(), {"", "# PNX: classes", ""});
        // The target keeps the address of the list, so the file is put together completely before
        // this line.
        const std::vector<ClassTarget> targets = {{MarkerFile::Python, &file, "tool.py"}};
        ClassChoices choices = FooDialog();
        choices.className = "Other";
        const ClassPlan plan = PlanClass(targets, choices);
        if (!c.message) {
            EXPECT_TRUE(plan.Ok()) << c.what << ": " << plan.message;
            continue;
        }
        EXPECT_TRUE(plan.insertions.empty()) << c.what;
        // The refusal must be the one for the declared name. Any other, such as one for a marker
        // not found, starts differently and fails here.
        EXPECT_TRUE(plan.message.StartsWith(c.message)) << c.what << ": " << plan.message;
    }
}

// A Perl class is a package block, so the code below the marker runs in the
// package it ran in before, as perl reads the file with the class in it.
TEST(ClassGenerator, PerlClassLeavesThePackageAroundIt)
{
    // The package that must be in effect below the new class, the one that was in effect at the
    // marker before.
    struct Case
    {
        const char* what;
        SourceLines lines;
        const char* returnsTo;
    };
    // A package statement holds to the end of the block or file around it, and a package block
    // ends with its brace. So "package Cart;" inside a bare block is over before the marker and
    // the answer is Tools, while a marker inside the block of Shop, after the inner block of
    // Shop::Row has closed, gives Shop.
    const Case cases[] = {
        {"main program code below the marker", {"use Wx;", "# PNX: classes", "", "my $app = App->new;"}, "main"},
        {"the marker inside a package",
         {"package Tools;", "sub helper { 1 }", "# PNX: classes", "", "sub more { 2 }"},
         "Tools"},
        {"a later package statement",
         {"package Tools;", "package main;", "# PNX: classes", ""},
         "main"},
        {"a package block above has ended", {"package Tools {", "  sub helper { 1 }", "}", "# PNX: classes", ""}, "main"},
        {"documentation is no code",
         {"package Tools;", "=pod", "", "package Example;", "", "=cut", "# PNX: classes", ""},
         "Tools"},
        {"a package below the marker is not in effect there", {"# PNX: classes", "", "package Later;"}, "main"},
        {"a package in a bare block above has ended",
         {"package Tools;", "{", "    package Cart;", "    sub total { 3 }", "}", "# PNX: classes", ""},
         "Tools"},
        {"a package in a one-line block above has ended",
         {"{ package Money; sub new { bless {}, shift } }", "# PNX: classes", ""},
         "main"},
        {"the marker in a package block, after a package block inside it",
         {"package Shop {", "package Shop::Row { sub OnOpen { } }", "# PNX: classes", "", "}"},
         "Shop"},
    };
    for (const Case& c : cases) {
        const std::vector<ClassTarget> targets = {{MarkerFile::Perl, &c.lines, "tool.pl"}};
        const ClassPlan plan = PlanClass(targets, FooDialog());
        ASSERT_TRUE(plan.Ok()) << c.what << ": " << plan.message;
        const SourceLines& lines = plan.insertions[0].lines;
        // The fixed lines at the start are checked because the positions used below are counted
        // from them.
        EXPECT_EQ(lines.front(), "") << c.what;
        EXPECT_EQ(lines[1], "package Foo {") << c.what;
        // Does what the editor would do with the plan: the lines go into a copy, before the line
        // that the insertion names. The result is then read as a file of its own.
        SourceLines merged = c.lines;
        const int at = plan.insertions[0].insertAt;
        merged.insert(merged.begin() + at, lines.begin(), lines.end());
        // The first index after the class. A statement is put there so that there is always a line
        // of code to ask about, even where the marker was followed by nothing but a blank line.
        const int below = at + static_cast<int>(lines.size());
        merged.insert(merged.begin() + below, "my $below = 1;");
        const SourceStructure read = ReadPerlStructure(merged);
        // A reading with doubts would make the two answers below worth little, so there must be
        // none.
        EXPECT_TRUE(read.doubts.empty()) << c.what;
        EXPECT_EQ(PackageAt(read, below), c.returnsTo) << c.what;
        // Five lines into the insertion is "use Wx" with its import, inside the braces. This shows
        // that the block does open the package Foo, in a file whose surrounding package may be
        // another one.
        EXPECT_EQ(PackageAt(read, at + 5), "Foo") << c.what;
    }
}

// The new class's access labels stand where the file's own do, measured
// from the head of the class that holds them as the reading finds it: a
// nested class's forward declaration or a member's elaborated type between
// the head and the label is no head.
TEST(ClassGenerator, AccessLabelsFollowTheFilesClass)
{
    // The user's class, and how the label of the new class has to be indented because of it.
    struct Case
    {
        const char* what;
        SourceLines userClass;  // goes in above the new-class marker
        const char* label;      // the new class's first label
    };
    // What counts is the label's distance from its class head. In the namespace case the head is
    // at column 4 and the label at column 6, so the new class, whose head is at column 0, gets its
    // label at 2. In the third case the forward declaration at column 4 is nearer to the label
    // than the head is; measured from there the distance would come out wrong.
    const Case cases[] = {
        {"labels at one blank", {"class Shop", "{", " public:", "    int count;", "};"}, " public:"},
        {"labels at the head's column", {"class Shop", "{", "public:", "    int count;", "};"}, "public:"},
        {"a nested class declared above the label",
         {"class Shop", "{", "    class Row;", "    struct Cell *cell;", " public:", "    int count;", "};"},
         " public:"},
        {"a template's head over two lines", {"template <class T>", "class Box", "{", "  public:", "    T value;", "};"},
         "  public:"},
        {"a class in a namespace, labels at two blanks",
         {"namespace shop {", "    class Shop", "    {", "      public:", "        int count;", "    };", "}"},
         "  public:"},
    };
    for (const Case& c : cases) {
        // The user's class is put above the marker. The source file stays the shared one, since
        // the labels occur only in the header.
        SourceLines header = {"#include <wx/wx.h>"};
        header.insert(header.end(), c.userClass.begin(), c.userClass.end());
        header.insert(header.end(), {"// PNX: class declarations", ""});
        const std::vector<ClassTarget> targets = {{MarkerFile::CppHeader, &header, "frame.h"},
                                                  {MarkerFile::CppSource, &kGeneratorSource, "frame.cpp"}};
        const ClassPlan plan = PlanClass(targets, FooDialog());
        ASSERT_TRUE(plan.Ok()) << c.what << ": " << plan.message;
        const SourceLines& lines = plan.insertions[0].lines;
        // Searches the inserted lines only, so the user's own label can't be found by mistake. The
        // colon matters: the class head contains "public" as well, followed by a blank.
        const auto label = std::find_if(lines.begin(), lines.end(),
                                        [](const wxString& line) { return line.Contains("public:"); });
        // Has to come before the line below, which reads what the iterator points to.
        ASSERT_NE(label, lines.end()) << c.what;
        EXPECT_EQ(*label, c.label) << c.what;
    }
}

// The new class's event-table and class-information macros are spelled as
// the file's own lines spell the toolkit's macros: the "wx" names in a file
// that writes them (each file by its own lines, else by the other's), the
// older ones otherwise. A quoted or commented name is no line of the file's.
TEST(ClassGenerator, EventTableMacrosFollowTheFilesSpelling)
{
    // What both files hold before the class is added, and the five macro lines the new class must
    // then have. The order is fixed: class information and event table in the header, then the
    // same in the source with the table's end.
    struct Case
    {
        const char* what;
        SourceLines headerClass;  // goes in above the header's new-class marker
        SourceLines sourceTable;  // and the source's
        // The new class's macro lines: the header's, then the source's.
        std::vector<std::string> expected;
        // What the build's command line puts above the files, or nothing.
        const char* commandLine = nullptr;
    };
    // These four pieces are combined in the cases below. In the header the wx macro takes a
    // semicolon after it and the older one doesn't, and the expected lines follow the same habit.
    const SourceLines prefixedClass = {"class Shop : public wxDialog", "{", "    wxDECLARE_EVENT_TABLE();", "};"};
    const SourceLines olderClass = {"class Shop : public wxDialog", "{", "    DECLARE_EVENT_TABLE()", "};"};
    const SourceLines prefixedTable = {"wxBEGIN_EVENT_TABLE(Shop, wxDialog)", "wxEND_EVENT_TABLE()"};
    const SourceLines olderTable = {"BEGIN_EVENT_TABLE(Shop, wxDialog)", "END_EVENT_TABLE()"};
    // The semicolons are part of what is expected: the two declarations in the header have them,
    // the lines in the source don't.
    const std::vector<std::string> prefixed = {"    wxDECLARE_CLASS(Foo);", "    wxDECLARE_EVENT_TABLE();",
                                               "wxIMPLEMENT_CLASS(Foo,wxDialog)", "wxBEGIN_EVENT_TABLE(Foo,wxDialog)",
                                               "wxEND_EVENT_TABLE()"};
    const std::vector<std::string> older = {"    DECLARE_CLASS(Foo)", "    DECLARE_EVENT_TABLE()",
                                            "IMPLEMENT_CLASS(Foo,wxDialog)", "BEGIN_EVENT_TABLE(Foo,wxDialog)",
                                            "END_EVENT_TABLE()"};
    // Where both spellings occur in one source, two older tables stand against one with the wx
    // names. If the excluded tables were counted, the older names would win, so the expected wx
    // names prove that they weren't. The last case is built the same way, but nothing settles
    // SHOP_LEGACY; its tables count and the older names are expected.
    const Case cases[] = {
        {"both files write the wx names", prefixedClass, prefixedTable, prefixed},
        {"the header alone writes them", prefixedClass, {}, prefixed},
        {"the source alone writes them", {}, prefixedTable, prefixed},
        {"the header's class information macro", {"class Shop : public wxDialog", "{", "    wxDECLARE_CLASS(Shop);", "};"},
         {}, prefixed},
        {"the header's no-copy macro", {"class Shop", "{", "    wxDECLARE_NO_COPY_CLASS(Shop);", "};"}, {}, prefixed},
        {"each file its own", olderClass, prefixedTable,
         {"    DECLARE_CLASS(Foo)", "    DECLARE_EVENT_TABLE()", "wxIMPLEMENT_CLASS(Foo,wxDialog)",
          "wxBEGIN_EVENT_TABLE(Foo,wxDialog)", "wxEND_EVENT_TABLE()"}},
        {"the older names", olderClass, olderTable, older},
        {"the wx names only in a comment and a string",
         {"// Declare wxDECLARE_EVENT_TABLE() in each class.", "const char *kHelp = \"wxBEGIN_EVENT_TABLE\";"},
         {"/* wxBEGIN_EVENT_TABLE(Shop, wxDialog) */"}, older},
        // Tables the build drops are none of the file's code: an "#if 0"
        // group, the "#else" of "#if 1", a branch the file's own macro or
        // the build's -D rules out. One whose macro nothing known defines
        // may be compiled: it counts.
        {"the wx names only under #if 0", {}, {"#if 0", "wxBEGIN_EVENT_TABLE(Shop, wxDialog)", "wxEND_EVENT_TABLE()", "#endif"},
         older},
        {"older tables under #if 0 outnumber the file's own",
         olderClass,
         {"#if 0", "BEGIN_EVENT_TABLE(Shop, wxDialog)", "END_EVENT_TABLE()", "BEGIN_EVENT_TABLE(Shop, wxDialog)",
          "END_EVENT_TABLE()", "#endif", "wxBEGIN_EVENT_TABLE(Shop, wxDialog)", "wxEND_EVENT_TABLE()"},
         {"    DECLARE_CLASS(Foo)", "    DECLARE_EVENT_TABLE()", "wxIMPLEMENT_CLASS(Foo,wxDialog)",
          "wxBEGIN_EVENT_TABLE(Foo,wxDialog)", "wxEND_EVENT_TABLE()"}},
        {"older tables in the #else of #if 1", {},
         {"#if 1", "wxBEGIN_EVENT_TABLE(Shop, wxDialog)", "wxEND_EVENT_TABLE()", "#else",
          "BEGIN_EVENT_TABLE(Shop, wxDialog)", "END_EVENT_TABLE()", "BEGIN_EVENT_TABLE(Shop, wxDialog)",
          "END_EVENT_TABLE()", "#endif"},
         prefixed},
        {"older tables a macro of the file's rules out", {},
         {"#define SHOP_LEGACY 0", "#if SHOP_LEGACY", "BEGIN_EVENT_TABLE(Shop, wxDialog)", "END_EVENT_TABLE()",
          "BEGIN_EVENT_TABLE(Shop, wxDialog)", "END_EVENT_TABLE()", "#else", "wxBEGIN_EVENT_TABLE(Shop, wxDialog)",
          "wxEND_EVENT_TABLE()", "#endif"},
         prefixed},
        {"older tables the build's -D rules out", {},
         {"#if !defined(SHOP_V2)", "BEGIN_EVENT_TABLE(Shop, wxDialog)", "END_EVENT_TABLE()",
          "BEGIN_EVENT_TABLE(Shop, wxDialog)", "END_EVENT_TABLE()", "#endif", "wxBEGIN_EVENT_TABLE(Shop, wxDialog)",
          "wxEND_EVENT_TABLE()"},
         prefixed, "#define SHOP_V2 1"},
        {"older tables under an #ifdef nothing known decides", {},
         {"#ifdef SHOP_LEGACY", "BEGIN_EVENT_TABLE(Shop, wxDialog)", "END_EVENT_TABLE()",
          "BEGIN_EVENT_TABLE(Shop, wxDialog)", "END_EVENT_TABLE()", "#endif", "wxBEGIN_EVENT_TABLE(Shop, wxDialog)",
          "wxEND_EVENT_TABLE()"},
         older},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both files are put together the same way: an include, the case's lines, then the marker.
        // The source includes frame.h, which ties it to the header built here.
        SourceLines header = {"#include <wx/wx.h>"};
        header.insert(header.end(), c.headerClass.begin(), c.headerClass.end());
        header.insert(header.end(), {"// PNX: class declarations", ""});
        SourceLines source = {"#include \"frame.h\""};
        source.insert(source.end(), c.sourceTable.begin(), c.sourceTable.end());
        source.insert(source.end(), {"// PNX: class implementations", ""});
        // The reader refers to the header by reference and hands out its lines on request, so the
        // header must be complete by now and stay alive until the plan is made.
        IncludedFiles included = [&header](const wxString& path, SourceLines* lines) {
            *lines = header;
            return path == "frame.h";
        };
        // Only one case has a command line. For the others the build is left unset, so conditions
        // are decided by the files' own text.
        if (c.commandLine) {
            included.SetCommandLine({c.commandLine});
            // The build's compiler, asked below <wx/wx.h>, which leaves
            // the -D as it is.
            included.SetMacrosAt([define = wxString(c.commandLine)](const SourceLines&, wxString*) {
                // Answers with the one definition for whatever place is asked about. The text was
                // copied into the function object, so it doesn't depend on the loop's variable.
                return std::optional<SourceLines>(SourceLines{define});
            });
        }
        ClassChoices choices = Nothing(ClassBase::Dialog);
        // Starting from the bare class, the two groups of macros are switched on again by
        // themselves, so no constructor or dialog function adds lines to look through.
        choices.eventTableMacros = choices.rttiMacros = true;
        // Gives the event table an entry. Its EVT_BUTTON line matches neither of the patterns used
        // to collect the macros, so it doesn't appear in the result.
        choices.Set(ClassOverride::OnOk);
        const ClassPlan plan = PlanClass({{MarkerFile::CppHeader, &header, "frame.h", included},
                                          {MarkerFile::CppSource, &source, "frame.cpp", included}},
                                         choices);
        ASSERT_TRUE(plan.Ok()) << plan.message;
        // Both files must have received their part before their lines are gathered, because the
        // expected list covers the two together.
        ASSERT_EQ(plan.insertions.size(), 2u);
        // Collected in the order of the insertions, header before source, which is the order of
        // the expected lists.
        std::vector<std::string> macros;
        for (const ClassInsertion& insertion : plan.insertions)
            for (const wxString& line : insertion.lines)
                if (line.Contains("_CLASS(") || line.Contains("_EVENT_TABLE("))
                    macros.push_back(line.ToStdString());
        // Comparing the lists whole checks the spelling, the number and the order of the macros,
        // with indentation and semicolons.
        EXPECT_EQ(macros, c.expected);
    }
}
