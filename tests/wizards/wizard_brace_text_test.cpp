// The wizards on C++, C# and Perl files whose strings, comments and
// documentation hold code-like lines: a "}" in a raw or verbatim string, a
// "package X;" in documentation, a "sub OnSend {" in a here-document. What
// the wizards read of a class (its lines, its methods, the names the file
// declares) comes from the code alone; a C# class in two partial parts has
// the methods of both; a C++ enum, typedef or alias holds its name. A C++
// class declared with struct or behind an export macro has the members
// above its first marker; a nested class's methods are its own; an #if
// whose branches hold alternative heads of one method ends no class late.
#include "wizards/ClassGenerator.h"
#include "wizards/GetterMerge.h"
#include "wizards/HandlerMerge.h"
#include "wizards/WizardMerge.h"
#include "reading/SourceReading.h"
#include "reading/structure_test_lines.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// ---- Hand-written user files -------------------------------------------------------

const char kCppHeader[] = R"USER(#include "wx/wx.h"
#include "frame_pnx.h"
// PNX: class declarations

class MyDialog: public wxDialog
{
public:
    MyDialog( wxWindow *parent, wxWindowID id, const wxString &title );

    // PNX: method declarations for MyDialog
    const char *Help() const
    {
        return R"help(Buy:
}
    void OnSend( wxCommandEvent &event );
)help";
    }

private:
    // PNX: member variable declarations for MyDialog

private:
    // PNX: handler declarations for MyDialog
    void OnOk( wxCommandEvent &event );
    void OnBuy( wxCommandEvent &event ) { event.Skip(); }
    wxButton *GetBuy() { return (wxButton*) FindWindow( wxID_OK ); }

private:
    DECLARE_EVENT_TABLE()
};)USER";

// The source half of every C++ case, paired with each of the four headers. OnSend stands here
// twice, in a comment and at column 0 in a raw string, the second spelled just like a real
// definition, so a plain text search would take it for a method of the class. OnBuy and GetBuy
// have no definition here: they are inline in the headers, which is why the refusals name frame.h.
// The outer literal needs its USER delimiter because the inner raw string ends with )" and would
// close a plain one.
const char kCppSource[] = R"USER(#include "frame.h"

// PNX: class implementations

// PNX: event table for MyDialog

BEGIN_EVENT_TABLE(MyDialog,wxDialog)
    EVT_BUTTON( wxID_OK, MyDialog::OnOk )
END_EVENT_TABLE()

MyDialog::MyDialog( wxWindow *parent, wxWindowID id, const wxString &title ) :
    wxDialog( parent, id, title )
{
}

// PNX: handler implementations for MyDialog

void MyDialog::OnOk(wxCommandEvent &event)
{
    // MyDialog::OnSend( wxCommandEvent &event )
    const char *note = R"(
void MyDialog::OnSend(wxCommandEvent &event)
)";
    event.Skip();
})USER";

// A struct whose members above the first marker are inline: a handler, a
// menu handler and a const getter.
const char kCppStruct[] = R"USER(#include "wx/wx.h"
#include "frame_pnx.h"
// PNX: class declarations

struct MyDialog : wxDialog
{
    MyDialog( wxWindow *parent, wxWindowID id, const wxString &title );
    void OnBuy( wxCommandEvent &event ) { event.Skip(); }
    void OnOpen( wxCommandEvent &event ) { event.Skip(); }
    wxButton *GetBuy() const { return (wxButton*) FindWindow( wxID_OK ); }

    // PNX: method declarations for MyDialog

    // PNX: member variable declarations for MyDialog

    // PNX: handler declarations for MyDialog
    void OnOk( wxCommandEvent &event );

    DECLARE_EVENT_TABLE()
};)USER";

// The same members in a class whose head carries an export macro.
const char kCppExported[] = R"USER(#include "wx/wx.h"
#include "frame_pnx.h"
// PNX: class declarations

class SHOP_API MyDialog : public wxDialog
{
public:
    MyDialog( wxWindow *parent, wxWindowID id, const wxString &title );
    void OnBuy( wxCommandEvent &event ) { event.Skip(); }
    void OnOpen( wxCommandEvent &event ) { event.Skip(); }
    wxButton *GetBuy() const { return (wxButton*) FindWindow( wxID_OK ); }

    // PNX: method declarations for MyDialog

private:
    // PNX: member variable declarations for MyDialog

private:
    // PNX: handler declarations for MyDialog
    void OnOk( wxCommandEvent &event );

    DECLARE_EVENT_TABLE()
};)USER";

// A nested class and struct whose methods have the names the wizards give
// the outer class's, an #if whose branches hold alternative heads of one
// method, and a class after it.
const char kCppNested[] = R"USER(#include "wx/wx.h"
#include "frame_pnx.h"
// PNX: class declarations

class MyDialog : public wxDialog
{
public:
    MyDialog( wxWindow *parent, wxWindowID id, const wxString &title );

    // PNX: method declarations for MyDialog
    class Row
    {
        void OnSave( wxCommandEvent &event ) { event.Skip(); }
    };
    struct Cell
    {
        wxButton *GetCell() { return 0; }
    };

#if wxCHECK_VERSION(3, 1, 3)
    void OnDpi( wxDPIChangedEvent &event ) {
#else
    void OnDpi( wxSizeEvent &event ) {
#endif
        event.Skip();
    }

private:
    // PNX: member variable declarations for MyDialog

private:
    // PNX: handler declarations for MyDialog
    void OnOk( wxCommandEvent &event );

    DECLARE_EVENT_TABLE()
};

class Next
{
    void OnNext( wxCommandEvent &event );
    wxButton *GetNext();
};)USER";

const char kCSharp[] = R"USER(using wx;

// PNX: classes

public partial class MyDialog: Dialog
{
    public MyDialog(Window parent, int id, string title, Point pos, Size size, uint style)
        : base( parent, id, title, pos, size, style)
    {
        // PNX: dialog function MyDialogFunc for MyDialog
        docPnxClass.MyDialogFunc( this, true );

        // PNX: handler declarations for MyDialog
        EVT_BUTTON(Window.wxID_OK, new EventListener(OnOk));
    }

    // PNX: methods for MyDialog

    public string Help()
    {
        return @"Buy:
}
    public void OnSend(object sender, Event e)
";
    }

    // PNX: handler implementations for MyDialog

    public void OnOk(object sender, Event e)
    {
        e.Skip();
    }

    public void OnBuy(object sender, Event e)
    {
    }

    Button GetBuy() { return null; }
}

public partial class MyDialog
{
    public void OnSell(object sender, Event e)
    {
    }

    Button GetSell() { return null; }
})USER";

// A C# class with string literals in the holes of interpolated verbatim
// strings and an #if whose branches each hold the "}" that closes the
// method: neither ends the class early.
const char kCSharpStyles[] = R"USER(using System;
using wx;

// PNX: classes

public class MyDialog: Dialog
{
    public MyDialog(Window parent, int id, string title, Point pos, Size size, uint style)
        : base( parent, id, title, pos, size, style)
    {
        // PNX: handler declarations for MyDialog
        EVT_BUTTON(Window.wxID_OK, new EventListener(OnOk));
    }

    string Json(bool gift) => $@"{{ ""gift"": {(gift ? "true" : "false")} }}";
    string Quote(string s) => $@"""{s.Replace(@"""", @"\""")}""";

    // PNX: methods for MyDialog

    public void OnOpen(object sender, Event e)
    {
#if DEBUG
        Console.WriteLine("open");
    }
#else
        e.Skip();
    }
#endif

    // PNX: handler implementations for MyDialog

    public void OnOk(object sender, Event e)
    {
        e.Skip();
    }

    public void OnBuy(object sender, Event e)
    {
    }

    Button GetBuy() { return null; }
})USER";

// Methods of a nested class and struct, and a local function.
const char kCSharpNested[] = R"USER(using System;
using wx;

// PNX: classes

public class MyDialog: Dialog
{
    public MyDialog(Window parent, int id, string title, Point pos, Size size, uint style)
        : base( parent, id, title, pos, size, style)
    {
        // PNX: handler declarations for MyDialog
        EVT_BUTTON(Window.wxID_OK, new EventListener(OnOk));
    }

    // PNX: methods for MyDialog

    class Row
    {
        public void OnSave(object sender, Event e) { }
    }

    struct Cell
    {
        Button GetCell() { return null; }
    }

    void Count()
    {
        int OnLocal(int x) { return x; }
        OnLocal(1);
    }

    // PNX: handler implementations for MyDialog

    public void OnOk(object sender, Event e)
    {
        e.Skip();
    }

    public void OnBuy(object sender, Event e)
    {
    }

    Button GetBuy() { return null; }
})USER";

// Documentation inside the class holds a package statement.
const char kPerlPod[] = R"USER(use Wx;

# PNX: classes

package MyDialog;

use strict;
use vars qw(@ISA);

@ISA=qw(Wx::Dialog);

use Wx qw(wxID_OK);

sub new {
    my( $class ) = shift;
    my( $this ) = $class->SUPER::new( @_ );

    # PNX: dialog function MyDialogFunc for MyDialog
    &main::MyDialogFunc( $this, 1 );

    # PNX: handler declarations for MyDialog
    Wx::Event::EVT_BUTTON( $this, wxID_OK, \&OnOk );

    $this;
}

=pod

An example:

package Example;

=cut

# PNX: methods for MyDialog

sub GetBuy { $_[0]->FindWindow( wxID_OK ); }

# PNX: handler implementations for MyDialog

sub OnOk {
    my( $this, $event ) = @_;
    $event->Skip(1);
}

sub OnBuy {
    my( $this, $event ) = @_;
}

package main;)USER";

// A here-document holds the head of a sub.
const char kPerlHeredoc[] = R"USER(use Wx;

# PNX: classes

package MyDialog;

use strict;
use vars qw(@ISA);

@ISA=qw(Wx::Dialog);

use Wx qw(wxID_OK);

sub new {
    my( $class ) = shift;
    my( $this ) = $class->SUPER::new( @_ );

    # PNX: dialog function MyDialogFunc for MyDialog
    &main::MyDialogFunc( $this, 1 );

    # PNX: handler declarations for MyDialog
    Wx::Event::EVT_BUTTON( $this, wxID_OK, \&OnOk );

    $this;
}

sub Help {
    return <<"EOT" . <<~'END';
Send things:
sub OnSend {
EOT
    sub GetEntry {
    END
}

# PNX: methods for MyDialog

# PNX: handler implementations for MyDialog

sub OnOk {
    my( $this, $event ) = @_;
    $event->Skip(1);
}

package main;)USER";

// A package block holding a package block of its own, a format whose
// picture holds an apostrophe, a name bound by a glob and a constant: the
// class's own methods all stay seen, the inner package's are its own.
const char kPerlBlocks[] = R"USER(use Wx;

# PNX: classes

package MyDialog {
    use vars qw(@ISA);
    @ISA=qw(Wx::Dialog);
    use Wx qw(wxID_OK);
    use constant GetLimit => 3;

    package MyDialog::Row {
        sub OnSend { 'row' }
    }

    sub new {
        my( $class ) = shift;
        my( $this ) = $class->SUPER::new( @_ );

        # PNX: dialog function MyDialogFunc for MyDialog
        &main::MyDialogFunc( $this, 1 );

        # PNX: handler declarations for MyDialog
        Wx::Event::EVT_BUTTON( $this, wxID_OK, \&OnOk );

        $this;
    }

format RECEIPT =
Joe's Corner Shop
.

    sub OnSave { }

    # PNX: methods for MyDialog

    # PNX: handler implementations for MyDialog

    sub OnOk {
        my( $this, $event ) = @_;
        $event->Skip(1);
    }

    sub OnOpen {
        my( $this, $event ) = @_;
    }

    *OnClose = \&OnOk;
}

package main;)USER";

// One run of one wizard on one of the texts above: which wizard, the method name it is asked to
// add, and where that name must be found already, if anywhere.
struct ExistingMethodCase
{
    // Becomes part of the gtest name, so it must be unique and hold only letters, digits and
    // underscores. It also has a second use: a name that starts with perl_glob or perl_constant
    // makes the test expect the other wording of the refusal.
    const char* name;
    CodeLanguage language;
    const char* source;
    // Null for C# and Perl, whose classes are in the source text alone; the test then sets no
    // header lines.
    const char* header;  // C++ only
    // For the handler wizards a handler's name, for the getter wizard a getter's. Apart from the
    // cases that expect no refusal, it is spelled exactly as the text declares it.
    const char* method;
    bool getter;         // the getter wizard, else the handler wizard
    // Lines count from 1 at the first line of the raw string, so a line added to or taken from a
    // text shifts the numbers of the cases below it. The file part must match the names the test
    // gives to texts.
    const char* refusedAt;  // "file, line N" of the method the class has; null: the method goes in
    // Comes last with a default so that most rows can leave it out. It is looked at only when
    // getter is false.
    bool menu = false;      // the menu-handler wizard (not a getter)
};

// Found by gtest through argument-dependent lookup, so it has to stay in the namespace of the
// struct. Without it gtest would print the parameter as raw bytes in test listings and failure
// messages.
void PrintTo(const ExistingMethodCase& c, std::ostream* out)
{
    *out << c.name;
}

const ExistingMethodCase kExistingMethodCases[] = {
    {"cpp_raw_string_handler", CodeLanguage::Cpp, kCppSource, kCppHeader, "OnBuy", false, "frame.h, line 25"},
    {"cpp_raw_string_getter", CodeLanguage::Cpp, kCppSource, kCppHeader, "GetBuy", true, "frame.h, line 26"},
    {"cpp_raw_string_text_is_no_method", CodeLanguage::Cpp, kCppSource, kCppHeader, "OnSend", false, nullptr},
    {"cpp_struct_handler", CodeLanguage::Cpp, kCppSource, kCppStruct, "OnBuy", false, "frame.h, line 8"},
    {"cpp_struct_menu_handler", CodeLanguage::Cpp, kCppSource, kCppStruct, "OnOpen", false, "frame.h, line 9", true},
    {"cpp_struct_const_getter", CodeLanguage::Cpp, kCppSource, kCppStruct, "GetBuy", true, "frame.h, line 10"},
    {"cpp_export_macro_handler", CodeLanguage::Cpp, kCppSource, kCppExported, "OnBuy", false, "frame.h, line 9"},
    {"cpp_export_macro_menu_handler", CodeLanguage::Cpp, kCppSource, kCppExported, "OnOpen", false, "frame.h, line 10",
     true},
    {"cpp_export_macro_const_getter", CodeLanguage::Cpp, kCppSource, kCppExported, "GetBuy", true, "frame.h, line 11"},
    {"cpp_nested_class_method_is_not_the_outer_one", CodeLanguage::Cpp, kCppSource, kCppNested, "OnSave", false,
     nullptr},
    {"cpp_nested_struct_method_is_not_the_outer_one", CodeLanguage::Cpp, kCppSource, kCppNested, "GetCell", true,
     nullptr},
    {"cpp_if_alternative_heads_handler", CodeLanguage::Cpp, kCppSource, kCppNested, "OnDpi", false, "frame.h, line 21"},
    {"cpp_if_alternative_heads_end_no_class_handler", CodeLanguage::Cpp, kCppSource, kCppNested, "OnNext", false,
     nullptr},
    {"cpp_if_alternative_heads_end_no_class_getter", CodeLanguage::Cpp, kCppSource, kCppNested, "GetNext", true,
     nullptr},
    {"csharp_verbatim_handler", CodeLanguage::CSharp, kCSharp, nullptr, "OnBuy", false, "frame.src, line 34"},
    {"csharp_verbatim_getter", CodeLanguage::CSharp, kCSharp, nullptr, "GetBuy", true, "frame.src, line 38"},
    {"csharp_verbatim_text_is_no_method", CodeLanguage::CSharp, kCSharp, nullptr, "OnSend", false, nullptr},
    {"csharp_partial_handler", CodeLanguage::CSharp, kCSharp, nullptr, "OnSell", false, "frame.src, line 43"},
    {"csharp_partial_getter", CodeLanguage::CSharp, kCSharp, nullptr, "GetSell", true, "frame.src, line 47"},
    {"csharp_interpolated_holes_handler", CodeLanguage::CSharp, kCSharpStyles, nullptr, "OnBuy", false, "frame.src, line 37"},
    {"csharp_interpolated_holes_getter", CodeLanguage::CSharp, kCSharpStyles, nullptr, "GetBuy", true, "frame.src, line 41"},
    {"csharp_if_branches_handler", CodeLanguage::CSharp, kCSharpStyles, nullptr, "OnOpen", false, "frame.src, line 20"},
    {"csharp_nested_class_method_is_not_the_outer_one", CodeLanguage::CSharp, kCSharpNested, nullptr, "OnSave", false, nullptr},
    {"csharp_nested_struct_method_is_not_the_outer_one", CodeLanguage::CSharp, kCSharpNested, nullptr, "GetCell", true, nullptr},
    {"csharp_local_function_is_no_method", CodeLanguage::CSharp, kCSharpNested, nullptr, "OnLocal", false, nullptr},
    {"csharp_nested_types_end_no_outer_class", CodeLanguage::CSharp, kCSharpNested, nullptr, "OnBuy", false, "frame.src, line 40"},
    {"perl_pod_handler", CodeLanguage::Perl, kPerlPod, nullptr, "OnBuy", false, "frame.src, line 46"},
    {"perl_pod_getter", CodeLanguage::Perl, kPerlPod, nullptr, "GetBuy", true, "frame.src, line 37"},
    {"perl_heredoc_handler", CodeLanguage::Perl, kPerlHeredoc, nullptr, "OnSend", false, nullptr},
    {"perl_heredoc_getter", CodeLanguage::Perl, kPerlHeredoc, nullptr, "GetEntry", true, nullptr},
    {"perl_after_inner_package_block", CodeLanguage::Perl, kPerlBlocks, nullptr, "OnOpen", false, "frame.src, line 43"},
    {"perl_after_format", CodeLanguage::Perl, kPerlBlocks, nullptr, "OnSave", false, "frame.src, line 32"},
    {"perl_glob", CodeLanguage::Perl, kPerlBlocks, nullptr, "OnClose", false, "frame.src, line 47"},
    {"perl_constant", CodeLanguage::Perl, kPerlBlocks, nullptr, "GetLimit", true, "frame.src, line 9"},
    {"perl_inner_package_is_another_class", CodeLanguage::Perl, kPerlBlocks, nullptr, "OnSend", false, nullptr},
};

// Empty because the cases share no setup; TEST_P needs the class to get at its parameter.
class WizardExistingMethod : public ::testing::TestWithParam<ExistingMethodCase>
{
};

// Runs the chosen wizard on a class and checks either that it accepts the name or that it refuses
// with the exact message, place included. The inserted lines aren't looked at here.
TEST_P(WizardExistingMethod, ReadFromTheCodeOfEveryPartOfTheClass)
{
    const ExistingMethodCase& c = GetParam();
    MergeTexts texts;
    // Set before the lines, since SourceFile() takes no argument and the language is what tells
    // which marker file the source text is.
    texts.language = c.language;
    texts.SetLines(texts.SourceFile(), TextLines(c.source));
    if (c.header)
        texts.SetLines(MarkerFile::CppHeader, TextLines(c.header));
    // The wizard's message repeats these names, so they have to agree with the file part of
    // refusedAt. C# and Perl share one neutral name because their rows differ only in the line.
    texts.sourceName = c.language == CodeLanguage::Cpp ? "frame.cpp" : "frame.src";
    texts.headerName = "frame.h";
    MergeResult result;
    if (c.getter) {
        // The fields are filled by position: class, control type, control id, method, C# resource
        // class. ID_BUY occurs in none of the texts, so a refusal can come only from the method
        // name and not from a control that is already served.
        result = MergeGetter(texts, {"MyDialog", "wxButton", "ID_BUY", c.method, "docPnxClass"});
    } else if (c.menu) {
        // Like ID_BUY, ID_OPEN is in none of the texts, which leaves the method name as the one
        // possible clash.
        result = MergeHandler(texts, MenuHandlerChoices("MyDialog", "ID_OPEN", 0, c.method, "docPnxClass"));
    } else {
        HandlerChoices choices;
        choices.className = "MyDialog";
        // The control has to be one that FindControlEvents knows and that has at least one event,
        // as the next line uses the row and its first event unchecked.
        choices.row = FindControlEvents("wxButton");
        choices.event = choices.row->Events()[0];
        choices.controlId = "ID_BUY";
        choices.method = c.method;
        choices.csharpClass = "docPnxClass";
        result = MergeHandler(texts, choices);
    }
    // A name that stands only in text, in a nested type, in a local function or in another class
    // is free, so success is all that is asked. The return keeps these cases from the message
    // check below, which needs a place to compare with.
    if (!c.refusedAt) {
        EXPECT_TRUE(result.Ok()) << result.message;
        return;
    }
    // The Perl reading doesn't tell the name of a glob or constant from a
    // sub's.
    const std::string name = c.name;
    // rfind with position 0 can match only at the start, so this is a prefix test. OnClose, bound
    // by a glob, and GetLimit, a constant, are then expected as "a member named" and the rest as
    // "a method".
    const bool unknownKind = name.rfind("perl_glob", 0) == 0 || name.rfind("perl_constant", 0) == 0;
    EXPECT_EQ(result.message, wxString::Format("The class MyDialog already has %s %s (%s). Choose another "
                                               "method name.",
                                               unknownKind ? "a member named" : "a method", c.method, c.refusedAt));
}

// The generator replaces gtest's running numbers with the case names, so a single case can be
// picked with a filter and keeps its name when rows are added above it.
INSTANTIATE_TEST_SUITE_P(Cases, WizardExistingMethod, ::testing::ValuesIn(kExistingMethodCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The class's lines end where its code ends, not at a "}" or "package" in
// its text.
TEST(WizardBraceText, ClassLinesEndWhereTheCodeEnds)
{
    struct Case
    {
        const char* name;
        CodeLanguage language;
        const char* text;
        // Zero-based index of the line with the class's head, unlike the lines in refusedAt, which
        // count from 1. In kCppHeader the head is the fifth line, hence 4.
        int first;
        // Index one past the last line of the class. The "};" of kCppHeader is its 30th line,
        // index 29, hence 30.
        int end;
    };
    const Case cases[] = {
        {"cpp", CodeLanguage::Cpp, kCppHeader, 4, 30},
        {"cpp_struct", CodeLanguage::Cpp, kCppStruct, 4, 20},
        {"cpp_export_macro", CodeLanguage::Cpp, kCppExported, 4, 23},
        {"cpp_if_alternative_heads", CodeLanguage::Cpp, kCppNested, 4, 36},
        {"csharp", CodeLanguage::CSharp, kCSharp, 4, 39},
        {"csharp_styles", CodeLanguage::CSharp, kCSharpStyles, 5, 42},
        {"perl_pod", CodeLanguage::Perl, kPerlPod, 4, 49},
        {"perl_heredoc", CodeLanguage::Perl, kPerlHeredoc, 4, 44},
    };
    for (const Case& c : cases) {
        // Declared inside the loop so that no case can pass on numbers left by the one before. The
        // expected values are all 4 or more, so a call that found no class and left the zeros
        // would fail.
        int first = 0;
        int end = 0;
        const SourceLines lines = TextLines(c.text);
        // The structure and the range must come from the same lines, since the range is given as
        // indices into them.
        ClassLineRange(ReadSourceStructure(c.language, lines), lines, "MyDialog", &first, &end);
        // These checks don't stop the loop, so one run shows each text whose range is off; the
        // name in the message tells which.
        EXPECT_EQ(first, c.first) << c.name;
        EXPECT_EQ(end, c.end) << c.name;
    }
}

// ---- The class wizard's new classes ----------------------------------------------

ClassChoices OtherDialog()
{
    // Choices for a new class whose name is in none of the texts. The test below puts its own
    // class name in and keeps the rest.
    ClassChoices c;
    c.className = "Other";
    c.dialogFunction = "FooFunc";
    c.csharpResourceClass = "DemoPnxClass";
    return c;
}

}  // namespace

// A new C++ class puts its access labels where the file puts its own.
TEST(WizardBraceText, NewCppClassLabelsFollowTheFile)
{
    // A header with the access label style to be followed, and the label expected of the new class
    // in that style.
    struct Case
    {
        const char* what;
        const char* header;
        // Only the blanks or tabs before the word count, and they are measured from the column of
        // the class, not from column 0. The same indentation is expected of the "private:" lines.
        const char* label;  // how the new class's "public:" line reads
    };
    // The namespace case tells a relative indent from an absolute one: Shop stands at two blanks
    // and its label at three, so the label is one blank in, and the new class must repeat that one
    // blank from its own column. A file with no label to follow gets the labels at the class's
    // column.
    const Case cases[] = {
        {"labels at one blank", "class Shop : public wxDialog\n{\n public:\n  Shop();\n private:\n  int m;\n};", " public:"},
        {"labels at the class's column", "class Shop : public wxDialog\n{\npublic:\n    Shop();\n};", "public:"},
        {"labels one tab in", "class Shop : public wxDialog\n{\n\tpublic:\n\t\tShop();\n};", "\tpublic:"},
        {"inside a namespace, labels at one blank",
         "namespace shop {\n  class Shop\n  {\n   public:\n    Shop();\n  };\n  // PNX: class declarations\n}", " public:"},
        {"no label in the file", "struct Shop\n{\n    int m;\n};", "public:"},
    };
    for (const Case& c : cases) {
        // A copy that can be changed, because most of the cases get their marker added below.
        SourceLines header = TextLines(c.header);
        // The namespace case brings its marker along, as it must stand inside the braces at two
        // blanks. Appending another would put a second one at column 0, outside the namespace.
        const bool ownMarker = wxString(c.header).Contains("PNX: class declarations");
        if (!ownMarker)
            header.insert(header.end(), {"", "// PNX: class declarations", ""});
        SourceLines source = {"#include \"frame.h\"", "", "// PNX: class implementations", ""};
        // The targets hold pointers to header and source, so both vectors have to outlive the call
        // to PlanClass and be complete before it. The header goes first, and the checks below read
        // insertions[0] as its lines.
        const std::vector<ClassTarget> targets = {{MarkerFile::CppHeader, &header, "frame.h"},
                                                  {MarkerFile::CppSource, &source, "frame.cpp"}};
        ClassChoices choices = OtherDialog();
        choices.className = "Foo";
        const ClassPlan plan = PlanClass(targets, choices);
        // ASSERT and not EXPECT, because the next line reads the first insertion, which a refused
        // plan may not have. A failure here also ends the cases that follow.
        ASSERT_TRUE(plan.Ok()) << c.what << ": " << plan.message;
        const SourceLines& lines = plan.insertions[0].lines;
        // The indentation of the marker the class goes under: two blanks inside the namespace,
        // none where the marker was appended.
        const wxString base = ownMarker ? "  " : "";
        int labels = 0;
        for (const wxString& line : lines) {
            // Stripped only to recognise a label that stands alone on its line; the check below
            // compares the unstripped line, so blanks after the label would fail as well.
            const wxString text = line.Strip(wxString::both);
            if (text == "public:" || text == "private:") {
                ++labels;
                const wxString label(c.label);
                // For the namespace case the first character of " public:" that is no blank is at
                // 1, so Left gives one blank; with the base of two the line must be "   public:",
                // three blanks in, and likewise "   private:".
                EXPECT_EQ(line, base + label.Left(label.find_first_not_of(" \t")) + text) << c.what;
            }
        }
        // Without this count the loop would pass when no line was recognised as a label at all.
        // The four are "public:" and "private:" lines together.
        EXPECT_EQ(labels, 4) << c.what;
    }
}
