// The wizards on users' Perl files read as perl reads them: the handler's
// binding names the window by the variable the constructor holds it in,
// and the class wizard refuses a package the file already fills from
// outside. (check_handler_wizards.sh and check_class_wizard.sh run files of
// these shapes.)
#include "reading/text/SourceDecoding.h"
#include "reading/structure_test_lines.h"
#include "support/TestSupport.h"
#include "wizards/ClassGenerator.h"
#include "wizards/GetterMerge.h"
#include "wizards/HandlerMerge.h"
#include "wizards/class_fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <wx/filename.h>
#include <wx/regex.h>

namespace {

// The program's path: shop.pl beside the lib/ that holds the modules the
// rows' classes name (a role, bases of no window), as perl finds them.
wxString ShopProgramPath()
{
    static const wxString path = [] {
        const wxString root = TempDir() + "/perl_merge_program";
        const auto write = [&](const wxString& below, const std::string& text) {
            wxFileName::Mkdir(wxFileName(root + "/" + below).GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
            std::ofstream((root + "/" + below).fn_str().data(), std::ios::binary) << text;
        };
        write("lib/Shop/Role/Dialog.pm", "package Shop::Role::Dialog;\nuse Moo::Role;\nhas dialog => (is => 'lazy');\n1;\n");
        write("lib/Shop/Plain.pm", "package Shop::Plain;\nsub plain { 1 }\n1;\n");
        write("lib/Shop/Window.pm", "package Shop::Window;\nsub plain { 1 }\n1;\n");
        return root + "/shop.pl";
    }();
    return path;
}

// The class BuyDialog whose constructor starts with `head` (the lines up to
// the window's first use), its handler declarations marker below it.
std::string BuyDialogFile(const std::string& head, const std::string& object = "$self")
{
    return "use strict;\n\n# PNX: classes\n\npackage BuyDialog;\nuse base 'Wx::Dialog';\n\n" + head +
           "    &main::BuyDialogFunc( " + object + ", 1 );\n    # PNX: handler declarations for BuyDialog\n    " +
           object + ";\n}\n\n# PNX: methods for BuyDialog\n\n# PNX: handler implementations for BuyDialog\n\n"
           "package main;\n1;\n";
}

// The file with `subs` after the class's constructor.
std::string WithSubs(std::string file, const std::string& subs)
{
    return file.insert(file.find("\n# PNX: methods for BuyDialog") + 1, subs + "\n");
}

// The mark above the dialog function's call (BuyDialogFile's head ends
// with it): the file's dialog function is BuyDialogFunc.
const std::string kDialogMark = "    # PNX: dialog function BuyDialogFunc for BuyDialog\n";

// A class of Moo, Moose or Mouse (`module`) that declares the attribute
// `has` and makes its dialog in BUILD, then sets it by `set`; the window's
// line is 12 where `has` is one line.
std::string AttributeClassFile(const std::string& module, const std::string& has, const std::string& set)
{
    return "use strict;\n\n# PNX: classes\n\npackage BuyDialog;\nuse " + module + ";\n\n" + has +
           "\n\nsub BUILD {\n    my ($self, $args) = @_;\n    my $dialog = Wx::Dialog->new(undef, -1, 'Buy');\n    " +
           set + "\n" + kDialogMark +
           "    &main::BuyDialogFunc( $dialog, 1 );\n    # PNX: handler declarations for BuyDialog\n}\n\n"
           "# PNX: methods for BuyDialog\n\n# PNX: handler implementations for BuyDialog\n\npackage main;\n1;\n";
}

// The binding line the handler and the menu-handler wizards write, or
// "refused: " and the message (the file's lines as the editor gives them,
// every character kept, a NUL too).
std::string BindingWritten(const std::string& file, bool menu)
{
    MergeTexts texts;
    texts.language = CodeLanguage::Perl;
    texts.SetLines(texts.SourceFile(), SourceTextLines(file));
    texts.sourceName = "shop.pl";
    texts.perlPath = ShopProgramPath();
    HandlerChoices choices;
    if (menu) {
        choices = MenuHandlerChoices("BuyDialog", "ID_OPEN", 0, "OnOpen", "");
    } else {
        choices = fixtures::ButtonClickChoices("OnBuy");
        choices.className = "BuyDialog";
        choices.controlId = "wxID_OK";
    }
    const MergeResult result = MergeHandler(texts, choices);
    if (!result.Ok())
        return "refused: " + result.message.ToStdString();
    return result.blocks.at(0).lines.at(0).ToStdString();
}

}  // namespace

// The binding names the window as the constructor does; where the reader
// can't tell which variable holds it, both wizards refuse, naming the line.
TEST(PerlHandlerBinding, NamesTheWindowAsTheConstructorDoes)
{
    const struct
    {
        const char* name;
        std::string file;
        const char* expected;  // the variable, or part of the refusal
    } cases[] = {
        {"shift->SUPER::new", BuyDialogFile("sub new {\n    my $self = shift->SUPER::new(@_);\n"), "$self"},
        {"the class, then SUPER::new",
         BuyDialogFile("sub new {\n    my $class = shift;\n    my $self = $class->SUPER::new(@_);\n"), "$self"},
        {"a list of one", BuyDialogFile("sub new {\n    my ($self) = shift->SUPER::new(@_);\n"), "$self"},
        {"the skeleton's own $this",
         BuyDialogFile("sub new {\n    my( $class ) = shift;\n    my( $this ) = $class->SUPER::new( @_ );\n", "$this"),
         "$this"},
        {"a parent named in full",
         BuyDialogFile("sub new {\n    my ($class, @args) = @_;\n    my $dlg = $class->Wx::Dialog::new(@args);\n", "$dlg"),
         "$dlg"},
        {"blessed in its statement", BuyDialogFile("sub new {\n    my $me = bless Wx::Dialog->new(@_), shift;\n", "$me"),
         "$me"},
        {"blessed later",
         BuyDialogFile("sub new {\n    my ($class, @args) = @_;\n    my $obj = Wx::Dialog->new(@args);\n"
                       "    bless( $obj, $class );\n", "$obj"),
         "$obj"},
        {"a comment and a string that look like it",
         BuyDialogFile("sub new {\n    # my $old = $class->SUPER::new(@_);\n    my $self = shift->SUPER::new(@_);\n"
                       "    my $note = 'my $me = bless {}, $class;';\n"),
         "$self"},
        // Declared first, assigned later: the assignment holds the window
        // in the block that declares the variable.
        {"declared, then assigned",
         BuyDialogFile("sub new {\n    my $class = shift;\n    my ($me, $total);\n    $me = $class->SUPER::new(@_);\n",
                       "$me"),
         "$me"},
        {"declared, then assigned in an inner block",
         BuyDialogFile("sub new {\n    my $me;\n    if (@_) {\n        ($me) = shift->SUPER::new(@_);\n    }\n", "$me"),
         "$me"},
        {"declared and assigned in a block that has ended",
         BuyDialogFile("sub new {\n    {\n        my $me;\n        $me = shift->SUPER::new(@_);\n    }\n", "$me"),
         "refused: shop.pl, line 14: "},
        {"declared, then assigned beside a second window",
         BuyDialogFile("sub new {\n    my ($me, $copy);\n    $me = shift->SUPER::new(@_);\n"
                       "    $copy = Wx::Dialog::new(undef);\n    $copy = bless {}, 'BuyDialog';\n", "$me"),
         "refused: shop.pl, line 14: "},
        // A method that sets up the window the constructor made: its first
        // argument is the window.
        {"a signature", BuyDialogFile("sub new ($class, @args) {\n    my $self = $class->SUPER::new(@args);\n"),
         "$self"},
        {"an initialising method's signature", BuyDialogFile("sub init ($self, %args) {\n"), "$self"},
        {"an initialising method", BuyDialogFile("sub init {\n    my ($self, %args) = @_;\n"), "$self"},
        {"an initialising method's shift", BuyDialogFile("sub init {\n    my $self = shift;\n"), "$self"},
        {"two windows made", BuyDialogFile("sub new {\n    my $self = shift->SUPER::new(@_);\n"
                                           "    my $copy = Wx::Dialog->new(undef);\n    bless $copy, 'BuyDialog';\n"),
         "refused: shop.pl, line 13: "},
        {"no variable holds it", BuyDialogFile("sub new {\n    my $class = shift;\n    $class->SUPER::new(@_);\n"),
         "refused: shop.pl, line 12: "},
        {"a constructor's shift is the class", BuyDialogFile("sub new {\n    my $self = shift;\n"),
         "refused: shop.pl, line 11: "},
        {"declared in a block that has ended",
         BuyDialogFile("sub new {\n    {\n        my $self = shift->SUPER::new(@_);\n    }\n"),
         "refused: shop.pl, line 13: "},
        // The dialog function fills the window it is called on: its
        // marked call names it, whatever else the constructor makes.
        {"a window the object keeps in a field",
         BuyDialogFile("sub new {\n    my $class = shift;\n    my $self = bless { total => 0 }, $class;\n"
                       "    my $dlg = $self->{dlg} = Wx::Dialog->new(@_);\n" + kDialogMark, "$dlg"),
         "$dlg"},
        {"the dialog function called on the field",
         BuyDialogFile("sub new {\n    my $self = bless {}, shift;\n    $self->{dlg} = Wx::Dialog->new(@_);\n" +
                           kDialogMark, "$self->{dlg}"),
         "$self->{dlg}"},
        {"the old style: the parent's constructor given the class",
         BuyDialogFile("sub new {\n    my $class = shift;\n    my $self = Wx::Dialog::new($class, @_);\n", "$self"),
         "$self"},
        {"the dialog function called on one of two windows",
         BuyDialogFile("sub new {\n    my $self = shift->SUPER::new(@_);\n    my $copy = Wx::Dialog->new(undef);\n"
                       "    bless $copy, 'BuyDialog';\n" + kDialogMark),
         "$self"},
        {"the dialog function called on no variable",
         BuyDialogFile("sub new {\n    my $self = shift->SUPER::new(@_);\n" + kDialogMark, "$self->page( 0 )"),
         "refused: shop.pl, line 11: the dialog function is called on \"$self->page( 0 )\", which is no variable"},
        {"a marker in no sub",
         "package BuyDialog;\nmy $self = BuyDialog->SUPER::new();\n# PNX: handler declarations for BuyDialog\n"
         "# PNX: handler implementations for BuyDialog\n\n1;\n",
         "refused: shop.pl, line 3: "},
    };
    for (const auto& c : cases)
        for (bool menu : {false, true}) {
            const std::string got = BindingWritten(c.file, menu);
            if (std::string(c.expected).rfind("refused: ", 0) == 0)
                EXPECT_EQ(got.rfind(c.expected, 0), 0u) << c.name << ": " << got;
            else
                EXPECT_NE(got.find(std::string("( ") + c.expected + ", "), std::string::npos) << c.name << ": " << got;
        }
}

namespace {

// The getter's statement (its second line), or "refused: " and the message.
std::string GetterWritten(const std::string& file);

}  // namespace

// Each handler runs on the class's object, as the class's other methods
// do: bound on the object where it is the window the dialog function fills
// or an ancestor of it (the button's events rise to it, the menu's are its
// own), else on the window through a closure that calls the object's
// method; the getter searches the window the bindings use. Where the
// lines don't tell the window or the object, both refuse naming the line.
// Failing first: the panel's rows bound on $panel and refused the getter,
// the rows whose object only holds the window bound "\&OnBuy" on the
// window (its handler got the window), the accessor was refused and its
// getter died, a plain hash blessed was bound on as a window (it dies in
// the constructor) and the plain object's getter asked the object itself.
TEST(PerlHandlerBinding, RunsOnTheClassesObject)
{
    const struct
    {
        const char* name;
        std::string file;
        const char* window;  // the binding's window, or the start of the refusal of both
        const char* object;  // the closure's object; empty: the handler itself
        const char* getter;  // the start of the getter's statement, or of its refusal
    } cases[] = {
        {"a frame fills a panel",
         BuyDialogFile("sub new {\n    my $self = shift->SUPER::new(@_);\n    my $panel = Wx::Panel->new( $self, -1 );\n" +
                           kDialogMark, "$panel"),
         "$self", "", "    $_[0]->FindWindow( "},
        {"a panel in a panel",
         BuyDialogFile("sub new {\n    my $self = shift->SUPER::new(@_);\n    my $outer = Wx::Panel->new($self);\n"
                       "    my ($panel) = Wx::Panel->new($outer, -1);\n" + kDialogMark, "$panel"),
         "$self", "", "    $_[0]->FindWindow( "},
        {"a panel in a field of the object",
         BuyDialogFile("sub new {\n    my $self = shift->SUPER::new(@_);\n    $self->{panel} = Wx::Panel->new($self, -1);\n" +
                           kDialogMark, "$self->{panel}"),
         "$self", "", "    $_[0]->FindWindow( "},
        {"a panel of an initialising method's object",
         BuyDialogFile("sub init {\n    my ($this, %args) = @_;\n    my $panel = Wx::Panel->new($this);\n" + kDialogMark,
                       "$panel"),
         "$this", "", "    $_[0]->FindWindow( "},
        {"kept in a field as it is made",
         BuyDialogFile("sub new {\n    my $self = bless {}, shift;\n    my $dlg = $self->{dlg} = Wx::Dialog->new(@_);\n" +
                           kDialogMark, "$dlg"),
         "$dlg", "$self", "    $_[0]->{dlg}->FindWindow( "},
        {"the dialog function called on the field",
         BuyDialogFile("sub new {\n    my $self = bless { total => 0 }, shift;\n    $self->{dlg} = Wx::Dialog->new(@_);\n" +
                           kDialogMark, "$self->{dlg}"),
         "$self->{dlg}", "$self", "    $_[0]->{dlg}->FindWindow( "},
        {"an accessor",
         BuyDialogFile("sub new {\n    my $self = bless { win => Wx::Dialog->new(@_) }, shift;\n" + kDialogMark,
                       "$self->window"),
         "$self->window", "$self", "    $_[0]->window->FindWindow( "},
        {"an accessor called with parentheses",
         BuyDialogFile("sub new {\n    my $self = bless { win => Wx::Dialog->new(@_) }, shift;\n" + kDialogMark,
                       "$self->window()"),
         "$self->window()", "$self", "    $_[0]->window()->FindWindow( "},
        {"a top-level window of a window's field",
         BuyDialogFile("sub new {\n    my $self = shift->SUPER::new(@_);\n    $self->{dlg} = Wx::Dialog->new(undef);\n" +
                           kDialogMark, "$self->{dlg}"),
         "$self->{dlg}", "$self", "    $_[0]->{dlg}->FindWindow( "},
        // A dialog's button's events stop at the dialog.
        {"a dialog made in the frame",
         BuyDialogFile("sub new {\n    my $self = shift->SUPER::new(@_);\n    my $dlg = Wx::Dialog->new( $self, -1, 'Buy' );\n" +
                           kDialogMark, "$dlg"),
         "$dlg", "$self", "refused: shop.pl, line 10: the window the handlers are bound to, $dlg, is neither"},
        {"a window the object doesn't keep",
         BuyDialogFile("sub new {\n    my $self = bless {}, shift;\n    my $dlg = Wx::Dialog->new(@_);\n" + kDialogMark,
                       "$dlg"),
         "$dlg", "$self", "refused: shop.pl, line 10: the window the handlers are bound to, $dlg, is neither"},
        {"a plain hash blessed, no dialog function",
         BuyDialogFile("sub new {\n    my $self = {};\n    bless $self, shift;\n"), "refused: shop.pl, line 12: ", "",
         "refused: shop.pl, line 12: "},
        {"a plain object, no dialog function", BuyDialogFile("sub new {\n    my $self = bless {}, shift;\n"),
         "refused: shop.pl, line 11: ", "", "refused: shop.pl, line 11: "},
        {"two objects beside the window",
         BuyDialogFile("sub new {\n    my $self = bless {}, shift;\n    my $other = bless {}, 'Other';\n"
                       "    my $dlg = Wx::Dialog->new(@_);\n" + kDialogMark, "$dlg"),
         "refused: shop.pl, line 14: both $self and $other may be the class's object", "",
         "refused: shop.pl, line 14: both $self and $other"},
        // An attribute set through its writer keeps the window as a field
        // does: the getter reads it through its reader.
        {"a Moo attribute set by its private writer",
         AttributeClassFile("Moo", "has dialog => (is => 'rwp');", "$self->_set_dialog($dialog);"), "$dialog",
         "$self", "    $_[0]->dialog->FindWindow( "},
        {"a Moose attribute set by its accessor",
         AttributeClassFile("Moose", "has 'dialog' => (is => 'rw', isa => 'Wx::Dialog');",
                            "$self->dialog( $dialog );"),
         "$dialog", "$self", "    $_[0]->dialog->FindWindow( "},
        {"a Mouse attribute set by the writer it names",
         AttributeClassFile("Mouse", "has window => (is => 'ro', writer => 'set_window');",
                            "$self->set_window($dialog);"),
         "$dialog", "$self", "    $_[0]->window->FindWindow( "},
        {"a private attribute read by the reader it names",
         AttributeClassFile("Moo", "has _dialog => (\n    is => 'rwp',\n    reader => \"dialog\"\n);",
                            "$self->_set__dialog($dialog);"),
         "$dialog", "$self", "    $_[0]->dialog->FindWindow( "},
        // What sets no attribute the class declares keeps no field.
        {"a read-only attribute",
         AttributeClassFile("Moo", "has dialog => (is => 'ro');", "$self->dialog($dialog);"), "$dialog", "$self",
         "refused: shop.pl, line 12: the window the handlers are bound to, $dialog, is neither"},
        {"another attribute's writer",
         AttributeClassFile("Moo", "has other => (is => 'rwp');", "$self->_set_dialog($dialog);"), "$dialog",
         "$self", "refused: shop.pl, line 12: the window the handlers are bound to, $dialog, is neither"},
        {"a has that is no Moo's",
         AttributeClassFile("parent -norequire, 'Shop::Plain'", "has dialog => (is => 'rwp');",
                            "$self->_set_dialog($dialog);"),
         "$dialog", "$self", "refused: shop.pl, line 12: the window the handlers are bound to, $dialog, is neither"},
        {"an attribute of another package",
         "package Shop::Base;\nuse Moo;\nhas dialog => (is => 'rwp');\n" +
             AttributeClassFile("Moo", "", "$self->_set_dialog($dialog);"),
         "$dialog", "$self", "refused: shop.pl, line 15: the window the handlers are bound to, $dialog, is neither"},
        // Class::Accessor's accessors keep the window as an attribute's
        // writer does. Failing first: the getter was refused.
        {"a Class::Accessor accessor set to the window",
         AttributeClassFile("base 'Class::Accessor'", "__PACKAGE__->mk_accessors('dialog');", "$self->dialog($dialog);"),
         "$dialog", "$self", "    $_[0]->dialog->FindWindow( "},
        {"Class::Accessor's accessors named the best practice's way",
         AttributeClassFile("base 'Class::Accessor::Fast'",
                            "__PACKAGE__->follow_best_practice;\n__PACKAGE__->mk_accessors(qw(total dialog));",
                            "$self->set_dialog($dialog);"),
         "$dialog", "$self", "    $_[0]->get_dialog->FindWindow( "},
        {"a read-only Class::Accessor accessor",
         AttributeClassFile("base 'Class::Accessor'", "__PACKAGE__->mk_ro_accessors('dialog');",
                            "$self->dialog($dialog);"),
         "$dialog", "$self", "refused: shop.pl, line 12: the window the handlers are bound to, $dialog, is neither"},
        // An option whose code reference holds statements stands before
        // the writer: the options are read to the attribute's own end.
        // Failing first: the getter was refused.
        {"a trigger's statements before the writer",
         AttributeClassFile("Moo",
                            "has dialog => (\n    is      => 'ro',\n    trigger => sub { my ($self) = @_; "
                            "$self->{seen}++; },\n    writer  => 'set_dialog',\n);",
                            "$self->set_dialog($dialog);"),
         "$dialog", "$self", "    $_[0]->dialog->FindWindow( "},
        {"a pragma in a trigger before the writer",
         AttributeClassFile("Moo", "has dialog => (is => 'ro', trigger => sub { use integer; $_[0]->{n}++ }, "
                                   "writer => 'set_dialog');",
                            "$self->set_dialog($dialog);"),
         "$dialog", "$self", "    $_[0]->dialog->FindWindow( "},
        {"a type check's statement before the writer",
         AttributeClassFile("Moo", "has dialog => (is => 'ro', isa => sub { die 'no window' unless ref $_[0]; }, "
                                   "writer => '_keep_dialog');",
                            "$self->_keep_dialog( $dialog );"),
         "$dialog", "$self", "    $_[0]->dialog->FindWindow( "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string window = c.window;
        const std::string object = c.object;
        const std::string button = BindingWritten(c.file, false);
        const std::string menu = BindingWritten(c.file, true);
        if (window.rfind("refused: ", 0) == 0) {
            EXPECT_EQ(button.rfind(window, 0), 0u) << button;
            EXPECT_EQ(menu.rfind(window, 0), 0u) << menu;
        } else {
            const auto handler = [&](const char* method) {
                return object.empty() ? "\\&" + std::string(method) : "sub { " + object + "->" + method + "( $_[1] ) }";
            };
            EXPECT_EQ(button, "    Wx::Event::EVT_BUTTON( " + window + ", Wx::wxID_OK(), " + handler("OnBuy") + " );");
            EXPECT_EQ(menu, "    Wx::Event::EVT_MENU( " + window + ", do { no warnings 'once'; $main::ID_OPEN }, " +
                                handler("OnOpen") + " );");
        }
        const std::string getter = GetterWritten(c.file);
        EXPECT_EQ(getter.rfind(c.getter, 0), 0u) << getter;
    }
}

namespace {

// The getter's statement (its second line), or "refused: " and the message.
std::string GetterWritten(const std::string& file)
{
    MergeTexts texts;
    texts.language = CodeLanguage::Perl;
    texts.SetLines(texts.SourceFile(), TextLines(file));
    texts.sourceName = "shop.pl";
    texts.perlPath = ShopProgramPath();
    const MergeResult result = MergeGetter(texts, {"BuyDialog", "wxTextCtrl", "ID_NOTE", "GetNote", ""});
    if (!result.Ok())
        return "refused: " + result.message.ToStdString();
    return result.blocks.at(0).lines.at(1).ToStdString();
}

}  // namespace

// A getter runs on the class's object: it asks the window the object is,
// or the field the constructor keeps the window in; a window the object
// doesn't keep is refused, naming the line that makes it.
TEST(PerlGetter, ReachesTheWindowFromTheObject)
{
    const struct
    {
        const char* name;
        std::string file;
        const char* expected;  // the start of the statement, or of the refusal
    } cases[] = {
        {"the object is the window", BuyDialogFile("sub new {\n    my $self = shift->SUPER::new(@_);\n" + kDialogMark),
         "    $_[0]->FindWindow( "},
        {"the old style", BuyDialogFile("sub new {\n    my $self = Wx::Dialog::new(shift, @_);\n"),
         "    $_[0]->FindWindow( "},
        {"an initialising method's object", BuyDialogFile("sub init {\n    my ($self, %args) = @_;\n" + kDialogMark),
         "    $_[0]->FindWindow( "},
        {"kept in a field as it is made",
         BuyDialogFile("sub new {\n    my $self = bless {}, shift;\n    my $dlg = $self->{dlg} = Wx::Dialog->new(@_);\n" +
                           kDialogMark, "$dlg"),
         "    $_[0]->{dlg}->FindWindow( "},
        {"kept in a field later",
         BuyDialogFile("sub init {\n    my $self = shift;\n    my $dlg = Wx::Dialog->new(@_);\n"
                       "    $self->{'dialog'} = $dlg;\n" + kDialogMark, "$dlg"),
         "    $_[0]->{'dialog'}->FindWindow( "},
        {"the dialog function called on the field",
         BuyDialogFile("sub new {\n    my $self = bless {}, shift;\n    $self->{dlg} = Wx::Dialog->new(@_);\n" +
                           kDialogMark, "$self->{dlg}"),
         "    $_[0]->{dlg}->FindWindow( "},
        {"a window the object doesn't keep",
         BuyDialogFile("sub new {\n    my $self = bless {}, shift;\n    my $dlg = Wx::Dialog->new(@_);\n" + kDialogMark,
                       "$dlg"),
         "refused: shop.pl, line 10: the window the handlers are bound to, $dlg, is neither the class's object"},
    };
    for (const auto& c : cases) {
        const std::string got = GetterWritten(c.file);
        EXPECT_EQ(got.rfind(c.expected, 0), 0u) << c.name << ": " << got;
    }
}

namespace {

// The class wizard's answer on a file: "added", or "refused: " and the message.
std::string ClassAdded(const std::string& file, const char* className)
{
    const SourceLines lines = TextLines(file);
    ClassChoices choices;
    choices.className = className;
    choices.dialogFunction = "GiftDialogFunc";
    const ClassPlan plan = PlanClass({{MarkerFile::Perl, &lines, "shop.pl"}}, choices);
    return plan.Ok() ? std::string("added") : "refused: " + plan.message.ToStdString();
}

}  // namespace

// A package the file already fills from outside: a new class of its name
// would redefine its subs (or lose its constructor), so the class wizard
// refuses it, naming the line; a name only mentioned stays free.
TEST(PerlClassWizard, RefusesAPackageTheFileFillsFromOutside)
{
    const struct
    {
        const char* code;       // stands below the new-class marker's lines
        const char* className;
        const char* expected;
    } cases[] = {
        {"sub Receipt::new { bless {}, shift }", "Receipt", "refused: shop.pl, line 4 already declares \"Receipt\""},
        {"*Receipt::new = sub { bless {}, shift };", "Receipt", "refused: shop.pl, line 4 already declares"},
        {"sub Shop::Voucher::new { }", "Shop::Voucher", "refused: shop.pl, line 4 already declares"},
        {"sub Shop::Voucher::new { }", "Shop", "added"},
        {"@Voucher::ISA = ('Wx::Dialog');", "Voucher", "refused: shop.pl, line 4 already declares"},
        {"use Class::Struct;\nstruct('Order' => { name => '$' });", "Order", "refused: shop.pl, line 5 already declares"},
        {"use Class::Struct;\nstruct Order => { name => '$' };", "Order", "refused: shop.pl, line 5 already declares"},
        {"use Class::Struct;\nstruct( Order => [ name => '$' ] );", "Order", "refused: shop.pl, line 5 already declares"},
        {"use Class::Struct Order => { name => '$' };", "Order", "refused: shop.pl, line 4 already declares"},
        {"my $receipt = Receipt::Total();", "Receipt", "added"},
    };
    for (const auto& c : cases) {
        const std::string file = std::string("use strict;\n\n# PNX: classes\n") + c.code + "\n\n1;\n";
        const std::string got = ClassAdded(file, c.className);
        EXPECT_EQ(got.rfind(c.expected, 0), 0u) << c.code << ": " << got;
    }
}

namespace {

// The variables of Perl lines ("$this", "@ISA", "%args"), unqualified,
// each with whether a "my" or "our" of the lines before it (or its own
// statement) declares it; perl's own ("@_", "$_") are left out.
std::vector<std::pair<std::string, bool>> PerlVariablesWritten(const SourceLines& lines)
{
    std::vector<std::pair<std::string, bool>> found;
    std::vector<std::string> declared;
    const wxRegEx variable("[$@%]([A-Za-z_][A-Za-z_0-9]*(::[A-Za-z_0-9]+)*)");
    for (const wxString& line : lines) {
        const bool declares = line.Contains("my(") || line.Contains("my ") || line.Contains("our ");
        wxString rest = line;
        while (variable.Matches(rest)) {
            size_t start = 0, length = 0;
            variable.GetMatch(&start, &length, 0);
            const std::string name = variable.GetMatch(rest, 0).ToStdString();
            rest = rest.Mid(start + length);
            if (name.find("::") != std::string::npos || name == "$_" || name == "@_")
                continue;
            if (declares)
                declared.push_back(name);
            found.emplace_back(name, std::find(declared.begin(), declared.end(), name) != declared.end());
        }
    }
    return found;
}

}  // namespace

// "our" makes a name lexical to the rest of the file or block: every
// variable of the file's own package the class wizard writes would be the
// file's where an "our" (or a "my") of its name stands above the marker, so
// the class declares each one it writes or writes it in full. Failing
// first: "@ISA=qw(Wx::Dialog);" under "use vars" made the user's dialog a
// Wx::Dialog of the new class's base and left GiftDialog without one.
TEST(PerlClassWizard, WritesNoVariableThatADeclarationInScopeTakes)
{
    const char* const declarations[] = {
        "our @ISA = ('Wx::Dialog');",
        "our $VERSION = '1.02';",
        "our @EXPORT_OK = qw(GiftDialog);",
        "my %defaults = ( title => 'Gift' );",
        "our ( $class, $this, $event, $dc );",
    };
    for (const char* declaration : declarations) {
        SCOPED_TRACE(declaration);
        const std::string file = std::string("use strict;\n\npackage Shop::Dialog;\n") + declaration +
                                 "\n\n# PNX: classes\n\n1;\n";
        const SourceLines lines = TextLines(file);
        ClassChoices choices;
        choices.className = "GiftDialog";
        choices.dialogFunction = "GiftDialogFunc";
        choices.Set(ClassOverride::Validate);
        choices.Set(ClassOverride::OnOk);
        choices.Set(ClassOverride::OnPaint);
        const ClassPlan plan = PlanClass({{MarkerFile::Perl, &lines, "shop.pl"}}, choices);
        ASSERT_TRUE(plan.Ok()) << plan.message;
        size_t variables = 0;
        for (const auto& [name, own] : PerlVariablesWritten(plan.insertions.at(0).lines)) {
            ++variables;
            EXPECT_TRUE(own) << name << " is not the class's own";
        }
        EXPECT_GT(variables, 5u);
    }
}

// Subs a string eval defines are the class's; a glob named at run time
// leaves only its own package unknown: the handler wizard refuses that
// class, naming the line, and works on the others; the class wizard adds.
TEST(PerlRunTimeDefinitions, EvalSubsAreReadAndGlobsDoubtTheirPackage)
{
    const std::string glob = "BEGIN { *{__PACKAGE__ . \"::Get$_\"} = sub { 1 } for qw(Count) }\n";
    const std::string counter = "package Counter;\n" + glob + "\n";
    const std::string evals = "eval q{ sub OnBuy { 1 } };\n";
    const std::string plain = BuyDialogFile("sub new {\n    my $self = shift->SUPER::new(@_);\n");
    const size_t classes = plain.find("package BuyDialog;");
    const auto with = [&](const std::string& before, const std::string& inClass) {
        std::string file = plain;
        file.insert(file.find("sub new {"), inClass);
        return file.insert(classes, before);
    };
    EXPECT_EQ(BindingWritten(with(counter, ""), false).rfind("    Wx::Event::EVT_BUTTON( $self, ", 0), 0u);
    EXPECT_EQ(BindingWritten(with("", glob), false),
              "refused: shop.pl, line 8: a glob named at run time may define any sub. The wizards can't be sure how "
              "the language reads these lines, so they change nothing in BuyDialog.");
    EXPECT_EQ(BindingWritten(with("", evals), false).rfind("refused: The class BuyDialog already has a method OnBuy", 0),
              0u);
    // A glob named after the package in effect, and an eval of joined
    // strings that defines no sub, leave the class as it was read.
    const std::string constant = "BEGIN { *{__PACKAGE__ . '::OnBuy'} = sub { 1 } }\n";
    EXPECT_EQ(BindingWritten(with("", constant), false).rfind("refused: The class BuyDialog already has a member named "
                                                              "OnBuy (shop.pl, line 8)", 0),
              0u);
    const std::string joined = "BEGIN { eval 'print ' . __PACKAGE__ . ';' }\n";
    EXPECT_EQ(BindingWritten(with("", joined), false).rfind("    Wx::Event::EVT_BUTTON( $self, ", 0), 0u);
    EXPECT_EQ(ClassAdded(with(counter, evals), "GiftDialog"), "added");
}

// A class whose text marks the file holds already: the refusal names the
// line of its first mark.
TEST(PerlClassWizard, NamesTheLineOfTheMarksOfAClassOfTheName)
{
    const std::string file = BuyDialogFile("sub new {\n    my $self = shift->SUPER::new(@_);\n");
    EXPECT_EQ(ClassAdded(file, "BuyDialog"),
              "refused: shop.pl already holds a class \"BuyDialog\" (its text marks begin on line 11). Choose "
              "another name.");
}

// ---- A NUL in a Perl file --------------------------------------------------------
// perl takes a NUL in code for a blank and keeps one in a string or a
// comment: the wizards read the file on past it, as perl runs it.

TEST(PerlNulCharacters, TheWizardsReadOnPastANul)
{
    using namespace std::string_literals;
    const std::string constructor = "sub new {\n    my $self = shift->SUPER::new(@_);\n";
    const auto inClass = [&](const std::string& lines) {
        std::string file = BuyDialogFile(constructor);
        return file.insert(file.find("sub new {"), lines);
    };
    const std::string written = "    Wx::Event::EVT_BUTTON( $self, ";
    const std::string hasMethod = "refused: The class BuyDialog already has a method OnBuy";
    const struct
    {
        const char* name;
        std::string file;
        const std::string& expected;  // the start of the binding or the refusal
    } cases[] = {
        // A second sub OnBuy would never run: perl keeps the first.
        {"a sub after a NUL on its line", inClass("my $dummy = 1;\0 sub OnBuy { return 1 }\n"s), hasMethod},
        {"a NUL between sub and its name", inClass("sub\0OnBuy { return 1 }\n"s), hasMethod},
        {"a NUL in a string", BuyDialogFile(constructor + "    my $note = \"a\0b\";\n"s), written},
        {"a NUL in a comment before a brace", BuyDialogFile(constructor + "    # \0 {\n"s), written},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BindingWritten(c.file, false).rfind(c.expected, 0), 0u) << c.name << ": " << BindingWritten(c.file, false);
}

// Menu events go to the frame that holds the menu bar, never to a dialog:
// the menu handler binds on the window whose SetMenuBar stands above the
// mark, the object itself where it is that frame, through a closure on the
// field where the object holds it; the button's binding stays on the
// dialog. Where SetMenuBar names no window, or two, the menu handler is
// refused, naming the line. Failing first: the menu handler was bound on
// the dialog (its events never reach it: it ran 0 times) and nothing was
// refused.
TEST(PerlHandlerBinding, MenuHandlersBindWhereTheMenuBarIs)
{
    // An object that keeps a frame and a dialog made around `between`.
    const auto frameAndDialog = [](const std::string& between) {
        return BuyDialogFile("sub new {\n    my $self = bless {}, shift;\n"
                             "    $self->{frame} = Wx::Frame->new( undef, -1, 'Shop' );\n" + between +
                                 "    $self->{dialog} = Wx::Dialog->new( $self->{frame}, -1, 'Buy' );\n" + kDialogMark,
                             "$self->{dialog}");
    };
    const struct
    {
        const char* name;
        std::string file;
        const char* button;  // the button's binding's window and handler
        const char* menu;    // the menu's, or the start of the refusal
    } cases[] = {
        {"an object that keeps a frame with the menu bar and a dialog",
         BuyDialogFile("sub new {\n    my $self = bless {}, shift;\n    $self->{frame} = Wx::Frame->new( undef, -1, 'Shop' );\n"
                       "    $self->{frame}->SetMenuBar( Wx::MenuBar->new );\n"
                       "    $self->{dialog} = Wx::Dialog->new( $self->{frame}, -1, 'Buy' );\n" + kDialogMark,
                       "$self->{dialog}"),
         "$self->{dialog}, Wx::wxID_OK(), sub { $self->OnBuy( $_[1] ) }",
         "$self->{frame}, $main::ID_OPEN, sub { $self->OnOpen( $_[1] ) }"},
        {"the object is the frame and makes a dialog",
         BuyDialogFile("sub new {\n    my $self = shift->SUPER::new(@_);\n    $self->SetMenuBar( Wx::MenuBar->new );\n"
                       "    my $dlg = $self->{dlg} = Wx::Dialog->new( $self, -1, 'Buy' );\n" + kDialogMark, "$dlg"),
         "$dlg, Wx::wxID_OK(), sub { $self->OnBuy( $_[1] ) }", "$self, $main::ID_OPEN, \\&OnOpen"},
        {"a frame in a variable of the constructor",
         BuyDialogFile("sub new {\n    my $self = bless {}, shift;\n    my $frame = Wx::Frame->new( undef, -1, 'Shop' );\n"
                       "    $frame->SetMenuBar( Wx::MenuBar->new );\n"
                       "    $self->{dlg} = Wx::Dialog->new( $frame, -1, 'Buy' );\n" + kDialogMark, "$self->{dlg}"),
         "$self->{dlg}, Wx::wxID_OK(), sub { $self->OnBuy( $_[1] ) }",
         "$frame, $main::ID_OPEN, sub { $self->OnOpen( $_[1] ) }"},
        {"a frame reached by an accessor",
         BuyDialogFile("sub new {\n    my $self = bless {}, shift;\n    $self->frame->SetMenuBar( Wx::MenuBar->new );\n"
                       "    $self->{dlg} = Wx::Dialog->new( $self->frame, -1, 'Buy' );\n" + kDialogMark, "$self->{dlg}"),
         "$self->{dlg}, Wx::wxID_OK(), sub { $self->OnBuy( $_[1] ) }",
         "$self->frame, $main::ID_OPEN, sub { $self->OnOpen( $_[1] ) }"},
        {"SetMenuBar on an element of an array",
         BuyDialogFile("sub new {\n    my $self = shift->SUPER::new(@_);\n    my @frames = ( Wx::Frame->new( undef, -1, 'Shop' ) );\n"
                       "    $frames[0]->SetMenuBar( Wx::MenuBar->new );\n" + kDialogMark, "$self"),
         "$self, Wx::wxID_OK(), \\&OnBuy", "refused: shop.pl, line 12: SetMenuBar is called on what is no variable"},
        {"SetMenuBar on two frames",
         BuyDialogFile("sub new {\n    my $self = bless {}, shift;\n    $self->{frame}->SetMenuBar( Wx::MenuBar->new );\n"
                       "    $self->{other}->SetMenuBar( Wx::MenuBar->new );\n"
                       "    $self->{dlg} = Wx::Dialog->new( undef, -1, 'Buy' );\n" + kDialogMark, "$self->{dlg}"),
         "$self->{dlg}, Wx::wxID_OK(), sub { $self->OnBuy( $_[1] ) }",
         "refused: shop.pl, line 12: SetMenuBar is called on both $self->{frame} and $self->{other}"},
        // A menu bar set in a block closed above the mark is no window the
        // lines above it hold; a popup menu's events go to its window.
        {"no menu bar: the dialog's own (a popup menu's)",
         BuyDialogFile("sub new {\n    my $self = shift->SUPER::new(@_);\n" + kDialogMark),
         "$self, Wx::wxID_OK(), \\&OnBuy", "$self, $main::ID_OPEN, \\&OnOpen"},
        // A method of the class's called on the object above the mark sets
        // the menu bar: followed, through the calls it makes in turn.
        // Failing first: the menu handler was bound on the dialog.
        {"SetMenuBar in a method called above the mark",
         WithSubs(frameAndDialog("    $self->_build_menus;\n"),
                  "sub _build_menus {\n    my $self = shift;\n    $self->{frame}->SetMenuBar( Wx::MenuBar->new );\n}\n"),
         "$self->{dialog}, Wx::wxID_OK(), sub { $self->OnBuy( $_[1] ) }",
         "$self->{frame}, $main::ID_OPEN, sub { $self->OnOpen( $_[1] ) }"},
        {"SetMenuBar in a method that a called method calls",
         WithSubs(frameAndDialog("    $self->_build( 1 );\n"),
                  "sub _build {\n    my ( $me, $menus ) = @_;\n    $me->_menus();\n    return;\n}\n\n"
                  "sub _menus {\n    my $it = shift;\n    $it->{frame}->SetMenuBar( Wx::MenuBar->new );\n}\n"),
         "$self->{dialog}, Wx::wxID_OK(), sub { $self->OnBuy( $_[1] ) }",
         "$self->{frame}, $main::ID_OPEN, sub { $self->OnOpen( $_[1] ) }"},
        {"the object is the frame, its menu bar set in a called method",
         WithSubs(BuyDialogFile("sub new {\n    my $self = shift->SUPER::new(@_);\n    $self->_menus;\n" + kDialogMark),
                  "sub _menus {\n    my $self = shift;\n    $self->SetMenuBar( Wx::MenuBar->new );\n}\n"),
         "$self, Wx::wxID_OK(), \\&OnBuy", "$self, $main::ID_OPEN, \\&OnOpen"},
        // The object holds a frame whose menu bar no SetMenuBar that runs
        // above the mark sets: refused, naming the frame's line, never
        // bound on the dialog. Failing first: bound on the dialog.
        {"a frame and no SetMenuBar",
         frameAndDialog(""), "$self->{dialog}, Wx::wxID_OK(), sub { $self->OnBuy( $_[1] ) }",
         "refused: shop.pl, line 11: the class's object holds the frame made here, but no SetMenuBar"},
        {"SetMenuBar in a method of another package",
         frameAndDialog("    $self->_build_menus;\n") +
             "package Other;\nsub _build_menus {\n    my $self = shift;\n    $self->{frame}->SetMenuBar( Wx::MenuBar->new );\n}\n",
         "$self->{dialog}, Wx::wxID_OK(), sub { $self->OnBuy( $_[1] ) }",
         "refused: shop.pl, line 11: the class's object holds the frame made here, but no SetMenuBar"},
        {"SetMenuBar under a condition in the called method",
         WithSubs(frameAndDialog("    $self->_build_menus;\n"),
                  "sub _build_menus {\n    my $self = shift;\n    if ( $self->{menus} ) {\n"
                  "        $self->{frame}->SetMenuBar( Wx::MenuBar->new );\n    }\n}\n"),
         "$self->{dialog}, Wx::wxID_OK(), sub { $self->OnBuy( $_[1] ) }",
         "refused: shop.pl, line 11: the class's object holds the frame made here, but no SetMenuBar"},
        {"SetMenuBar in a called method on a frame the object doesn't reach",
         WithSubs(frameAndDialog("    $self->_build_menus;\n"),
                  "sub _build_menus {\n    my $self = shift;\n    my $other = Wx::Frame->new( undef, -1, 'Other' );\n"
                  "    $other->SetMenuBar( Wx::MenuBar->new );\n}\n"),
         "$self->{dialog}, Wx::wxID_OK(), sub { $self->OnBuy( $_[1] ) }",
         "refused: shop.pl, line 23: SetMenuBar is called in a method of the class on what the class's object"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = "BEGIN { require 'shop_pnx.pl'; }\n" + c.file;
        EXPECT_EQ(BindingWritten(file, false), "    Wx::Event::EVT_BUTTON( " + std::string(c.button) + " );");
        const std::string menu = BindingWritten(file, true);
        if (std::string(c.menu).rfind("refused: ", 0) == 0)
            EXPECT_EQ(menu.rfind(c.menu, 0), 0u) << menu;
        else
            EXPECT_EQ(menu, "    Wx::Event::EVT_MENU( " + std::string(c.menu) + " );");
    }
}

namespace {

// `text` with each `field` replaced by `value`.
std::string EachReplaced(std::string text, const std::string& field, const std::string& value)
{
    for (size_t at = text.find(field); at != std::string::npos; at = text.find(field, at + value.size()))
        text.replace(at, field.size(), value);
    return text;
}

// A Moo class BuyDialog that names no base: `has` declares its attributes,
// `subs` stands below them, and BUILD starts with `build`, the handler
// declarations marker below it.
std::string MooClassFile(const std::string& has, const std::string& subs, const std::string& build)
{
    return "use strict;\n\n# PNX: classes\n\npackage BuyDialog;\nuse Moo;\n\n" + has + "\n" + subs +
           "\nsub BUILD {\n    my ($self) = @_;\n" + build +
           "    # PNX: handler declarations for BuyDialog\n}\n\n# PNX: methods for BuyDialog\n\n"
           "# PNX: handler implementations for BuyDialog\n\npackage main;\n1;\n";
}

// A lazy attribute's builders: the frame with its menu bar (`menuBar`), the
// dialog made in `parent` that the dialog function fills.
std::string FrameBuilder(bool menuBar)
{
    return std::string("sub _build_frame {\n    my ($self) = @_;\n    my $frame = Wx::Frame->new(undef, -1, 'Till');\n") +
           (menuBar ? "    $frame->SetMenuBar(Wx::MenuBar->new);\n" : "") + "    return $frame;\n}\n";
}

std::string DialogBuilder(const std::string& parent)
{
    return "sub _build_dialog {\n    my ($self) = @_;\n    my $dialog = Wx::Dialog->new(" + parent + ", -1, 'Buy');\n" +
           kDialogMark + "    main::BuyDialogFunc($dialog, 1);\n    return $dialog;\n}\n";
}

// Shop::P1 is a Shop::P0, a frame, while perl compiles the file, and has no
// base once it runs (their modules set loaded: use base loads neither).
const std::string kSparedBase = "BEGIN { $INC{'Shop/P0.pm'} = __FILE__ }\nBEGIN { $INC{'Shop/P1.pm'} = __FILE__ }\n"
                                "package Shop::P0;\nuse base 'Wx::Frame';\npackage Shop::P1;\nuse base 'Shop::P0';\n"
                                "@ISA = ();\n\n";

const std::string kFrameAndDialog = "has frame  => (is => 'lazy', builder => '_build_frame');\n"
                                    "has dialog => (is => 'lazy', builder => '_build_dialog');\n";

// The class BuyDialog with the bases `bases` (after the packages `before`)
// and a method that takes its object, the handler declarations marker in
// it, or its constructor `constructor` where given.
std::string BasedClassFile(const std::string& before, const std::string& bases, const std::string& constructor = "")
{
    return "use strict;\n\n# PNX: classes\n\n" + before + "package BuyDialog;\n" + bases + "\n" +
           (constructor.empty() ? "sub init {\n    my ($self, %args) = @_;\n" : constructor) +
           "    # PNX: handler declarations for BuyDialog\n}\n\n# PNX: methods for BuyDialog\n\n"
           "# PNX: handler implementations for BuyDialog\n\npackage main;\n1;\n";
}

// The line (from 1) of the first line of `file` that holds `text`.
std::string LineHolding(const std::string& file, const std::string& text)
{
    const size_t at = file.find(text);
    if (at == std::string::npos)
        return "(none holds " + text + ")";
    return std::to_string(std::count(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(at), '\n') + 1);
}

}  // namespace

// The handlers are bound on the class's object itself only where it is
// shown to be a window: its bases ("use base", "use parent", @ISA,
// "extends") reach a window class of the toolkit, directly or through a
// package of the file (or the lines above the mark make a window in it, or
// fill it with the dialog function, which fail on anything else). A Moo
// class's window read from an attribute whose builder or default the dialog
// function fills (a menu's frame: whose builder sets the menu bar) is bound
// on where the mark's sub holds it, else through the attribute's reader,
// with a closure on the object; the getter reads it through the reader.
// Where nothing shows the window, all three refuse naming the mark's line.
// Failing first: every row that writes no "$self, ..." and no "$_[0]->
// FindWindow( " bound the handlers on "$self" (where perl dies: "Can't
// locate object method Connect") and had the getter ask the object itself.
TEST(PerlHandlerBinding, BindsOnTheObjectOnlyWhereItIsAWindow)
{
    const std::string notAWindow = "refused: shop.pl, line {mark}: the class BuyDialog is not shown to be a window";
    const std::string onObject = "    $_[0]->FindWindow( ";
    const std::string throughReader = "    $_[0]->dialog->FindWindow( ";
    const struct
    {
        const char* name;
        std::string file;
        std::string button;  // the button's binding's window and handler, or the start of the refusal
        std::string menu;    // the menu's
        std::string getter;  // the start of the getter's statement, or of its refusal
    } cases[] = {
        {"a Moo class's lazy frame and dialog read above the mark",
         MooClassFile(kFrameAndDialog, FrameBuilder(true) + DialogBuilder("$self->frame"),
                      "    my $frame  = $self->frame;\n    my $dialog = $self->dialog;\n"),
         "$dialog, Wx::wxID_OK(), sub { $self->OnBuy( $_[1] ) }",
         "$frame, $main::ID_OPEN, sub { $self->OnOpen( $_[1] ) }", throughReader},
        {"lazy with a builder, no frame",
         MooClassFile("has dialog => (is => 'ro', lazy => 1, builder => '_build_dialog');\n", DialogBuilder("undef"),
                      "    my $dialog = $self->dialog;\n"),
         "$dialog, Wx::wxID_OK(), sub { $self->OnBuy( $_[1] ) }",
         "$dialog, $main::ID_OPEN, sub { $self->OnOpen( $_[1] ) }", throughReader},
        // Moo's "is => 'lazy'" names its builder _build_NAME.
        {"lazy, its builder by name",
         MooClassFile("has dialog => (is => 'lazy');\n", DialogBuilder("undef"), "    my $dialog = $self->dialog;\n"),
         "$dialog, Wx::wxID_OK(), sub { $self->OnBuy( $_[1] ) }",
         "$dialog, $main::ID_OPEN, sub { $self->OnOpen( $_[1] ) }", throughReader},
        // A role (of another file) declares the lazy attribute; the class
        // builds it. Failing first: all three refused, the class not
        // shown to be a window.
        {"a role's lazy attribute the class builds",
         MooClassFile("with 'Shop::Role::Dialog';\n", DialogBuilder("undef"), "    my $dialog = $self->dialog;\n"),
         "$dialog, Wx::wxID_OK(), sub { $self->OnBuy( $_[1] ) }",
         "$dialog, $main::ID_OPEN, sub { $self->OnOpen( $_[1] ) }", throughReader},
        // A role's attribute the lines above read and the dialog function
        // fills: the role keeps it, the getter reads it through its
        // reader. Failing first: the getter was refused ("neither the
        // class's object nor kept in a field of it").
        {"a role's attribute filled above the mark",
         MooClassFile("with 'Shop::Role::Dialog';\n", "",
                      "    my $dialog = $self->dialog;\n" + kDialogMark + "    main::BuyDialogFunc($dialog, 1);\n"),
         "$dialog, Wx::wxID_OK(), sub { $self->OnBuy( $_[1] ) }",
         "$dialog, $main::ID_OPEN, sub { $self->OnOpen( $_[1] ) }", throughReader},
        {"a role of the file whose lazy attribute is filled above the mark",
         "package Shop::Role::Dialog;\nuse Moo::Role;\nhas dialog => (is => 'lazy');\n"
         "sub _build_dialog { Wx::Dialog->new(undef, -1, 'Buy') }\n\n" +
             MooClassFile("with 'Shop::Role::Dialog';\n", "",
                          "    my $dialog = $self->dialog;\n" + kDialogMark + "    main::BuyDialogFunc($dialog, 1);\n"),
         "$dialog, Wx::wxID_OK(), sub { $self->OnBuy( $_[1] ) }",
         "$dialog, $main::ID_OPEN, sub { $self->OnOpen( $_[1] ) }", throughReader},
        {"a role of the file whose lazy attribute the class builds",
         "package Shop::Role::Dialog;\nuse Moo::Role;\nhas dialog => (is => 'lazy');\n\n" +
             MooClassFile("with 'Shop::Role::Dialog';\n", DialogBuilder("undef"), "    my $dialog = $self->dialog;\n"),
         "$dialog, Wx::wxID_OK(), sub { $self->OnBuy( $_[1] ) }",
         "$dialog, $main::ID_OPEN, sub { $self->OnOpen( $_[1] ) }", throughReader},
        {"a role of the file whose lazy attribute its own builder fills",
         "package Shop::Role::Dialog;\nuse Moo::Role;\nhas dialog => (is => 'lazy');\n" + DialogBuilder("undef") +
             "\n" + MooClassFile("with 'Shop::Role::Dialog';\n", "", "    my $dialog = $self->dialog;\n"),
         "$dialog, Wx::wxID_OK(), sub { $self->OnBuy( $_[1] ) }",
         "$dialog, $main::ID_OPEN, sub { $self->OnOpen( $_[1] ) }", throughReader},
        {"a role of the file whose lazy attribute its own builder fills, not read above the mark",
         "package Shop::Role::Dialog;\nuse Moo::Role;\nhas dialog => (is => 'lazy');\n" + DialogBuilder("undef") +
             "\n" + MooClassFile("with 'Shop::Role::Dialog';\n", "", ""),
         "$self->dialog, Wx::wxID_OK(), sub { $self->OnBuy( $_[1] ) }",
         "$self->dialog, $main::ID_OPEN, sub { $self->OnOpen( $_[1] ) }", throughReader},
        {"a role of the file whose lazy attribute the class builds, not read above the mark",
         "package Shop::Role::Dialog;\nuse Moo::Role;\nhas dialog => (is => 'lazy');\n\n" +
             MooClassFile("with 'Shop::Role::Dialog';\n", DialogBuilder("undef"), ""),
         "$self->dialog, Wx::wxID_OK(), sub { $self->OnBuy( $_[1] ) }",
         "$self->dialog, $main::ID_OPEN, sub { $self->OnOpen( $_[1] ) }", throughReader},
        // A sub of the name may make a new window each call.
        {"a role of the file whose method makes the window",
         "package Shop::Role::Dialog;\nuse Moo::Role;\nsub dialog { Wx::Dialog->new(undef, -1, 'Buy') }\n\n" +
             MooClassFile("with 'Shop::Role::Dialog';\n", "",
                          "    my $dialog = $self->dialog;\n" + kDialogMark + "    main::BuyDialogFunc($dialog, 1);\n"),
         "$dialog, Wx::wxID_OK(), sub { $self->OnBuy( $_[1] ) }",
         "$dialog, $main::ID_OPEN, sub { $self->OnOpen( $_[1] ) }",
         "refused: shop.pl, line {call}: the window the handlers are bound to, $dialog, is neither"},
        {"a method of the class's own that makes the window",
         MooClassFile("with 'Shop::Role::Dialog';\n", "sub dialog { Wx::Dialog->new(undef, -1, 'Buy') }\n",
                      "    my $dialog = $self->dialog;\n" + kDialogMark + "    main::BuyDialogFunc($dialog, 1);\n"),
         "$dialog, Wx::wxID_OK(), sub { $self->OnBuy( $_[1] ) }",
         "$dialog, $main::ID_OPEN, sub { $self->OnOpen( $_[1] ) }",
         "refused: shop.pl, line {call}: the window the handlers are bound to, $dialog, is neither"},
        {"a builder without an attribute or a role", MooClassFile("", DialogBuilder("undef"), "    my $dialog = $self->dialog;\n"),
         notAWindow, notAWindow, notAWindow},
        {"lazy with a default",
         MooClassFile("has dialog => (\n    is      => 'ro',\n    lazy    => 1,\n    default => sub {\n"
                      "        my $dialog = Wx::Dialog->new(undef, -1, 'Buy');\n" + kDialogMark +
                          "        main::BuyDialogFunc($dialog, 1);\n        $dialog;\n    },\n);\n",
                      "", "    my $dialog = $self->dialog;\n"),
         "$dialog, Wx::wxID_OK(), sub { $self->OnBuy( $_[1] ) }",
         "$dialog, $main::ID_OPEN, sub { $self->OnOpen( $_[1] ) }", throughReader},
        {"lazy attributes the mark's sub doesn't read",
         MooClassFile(kFrameAndDialog, FrameBuilder(true) + DialogBuilder("$self->frame"), ""),
         "$self->dialog, Wx::wxID_OK(), sub { $self->OnBuy( $_[1] ) }",
         "$self->frame, $main::ID_OPEN, sub { $self->OnOpen( $_[1] ) }", throughReader},
        {"the dialog function called above the mark on what an attribute holds",
         MooClassFile("has dialog => (is => 'lazy');\n", "sub _build_dialog { Wx::Dialog->new(undef, -1, 'Buy') }\n",
                      "    my $dialog = $self->dialog;\n" + kDialogMark + "    main::BuyDialogFunc($dialog, 1);\n"),
         "$dialog, Wx::wxID_OK(), sub { $self->OnBuy( $_[1] ) }",
         "$dialog, $main::ID_OPEN, sub { $self->OnOpen( $_[1] ) }", throughReader},
        {"a frame attribute without a menu bar",
         MooClassFile(kFrameAndDialog, FrameBuilder(false) + DialogBuilder("$self->frame"),
                      "    my $dialog = $self->dialog;\n"),
         "$dialog, Wx::wxID_OK(), sub { $self->OnBuy( $_[1] ) }",
         "refused: shop.pl, line {frame}: the class's object holds the frame made here, but no SetMenuBar",
         throughReader},
        // What the builder fills is not what it returns, or may not be
        // filled: nothing shows the window.
        {"a builder that returns another window",
         MooClassFile("has dialog => (is => 'lazy');\n",
                      EachReplaced(DialogBuilder("undef"), "return $dialog;", "return Wx::Dialog->new(undef, -1, 'Other');"),
                      "    my $dialog = $self->dialog;\n"),
         notAWindow, notAWindow, notAWindow},
        {"a builder that fills the window under a condition",
         MooClassFile("has dialog => (is => 'lazy');\n",
                      EachReplaced(DialogBuilder("undef"), "    main::BuyDialogFunc($dialog, 1);\n",
                               "    if (1) { main::BuyDialogFunc($dialog, 1); }\n"),
                      "    my $dialog = $self->dialog;\n"),
         notAWindow, notAWindow, notAWindow},
        {"a Moo class without a window", MooClassFile("has total => (is => 'rw');\n", "", ""), notAWindow, notAWindow,
         notAWindow},
        // The bases.
        {"use parent -norequire", BasedClassFile("", "use parent -norequire, 'Wx::Frame';\n"),
         "$self, Wx::wxID_OK(), \\&OnBuy", "$self, $main::ID_OPEN, \\&OnOpen", onObject},
        {"use base of a list", BasedClassFile("", "use base qw(Exporter Wx::Panel);\n"), "$self, Wx::wxID_OK(), \\&OnBuy",
         "$self, $main::ID_OPEN, \\&OnOpen", onObject},
        {"@ISA under use vars", BasedClassFile("", "use vars qw(@ISA);\n@ISA=qw(Wx::Dialog);\n"),
         "$self, Wx::wxID_OK(), \\&OnBuy", "$self, $main::ID_OPEN, \\&OnOpen", onObject},
        {"push @ISA", BasedClassFile("", "our @ISA;\npush @ISA, 'Wx::Frame';\n"), "$self, Wx::wxID_OK(), \\&OnBuy",
         "$self, $main::ID_OPEN, \\&OnOpen", onObject},
        {"another package's @ISA set in full",
         BasedClassFile("@BuyDialog::ISA = ('Wx::Dialog');\n", ""), "$self, Wx::wxID_OK(), \\&OnBuy",
         "$self, $main::ID_OPEN, \\&OnOpen", onObject},
        {"Moo's extends", BasedClassFile("", "use Moo;\nextends 'Wx::Dialog';\n"), "$self, Wx::wxID_OK(), \\&OnBuy",
         "$self, $main::ID_OPEN, \\&OnOpen", onObject},
        {"a base of the file that is a window",
         BasedClassFile("package Shop::Base;\nuse base 'Wx::Frame';\n\n", "our @ISA = ('Shop::Base');\n"),
         "$self, Wx::wxID_OK(), \\&OnBuy", "$self, $main::ID_OPEN, \\&OnOpen", onObject},
        {"a toolkit class that is no window", BasedClassFile("", "use base 'Wx::App';\n"), notAWindow, notAWindow,
         notAWindow},
        {"a base the file doesn't define", BasedClassFile("", "use parent 'Shop::Window';\n"), notAWindow, notAWindow,
         notAWindow},
        {"no base", BasedClassFile("", ""), notAWindow, notAWindow, notAWindow},
        {"a window class in a comment",
         BasedClassFile("", "our @ISA = ( # was Wx::Frame\n    'Shop::Plain' );\n"), notAWindow, notAWindow, notAWindow},
        {"a window class replaced",
         BasedClassFile("", "our @ISA = ('Wx::Frame');\n@ISA = ('Shop::Plain');\n"), notAWindow, notAWindow,
         notAWindow},
        {"bases in a circle",
         BasedClassFile("package Shop::A;\nour @ISA = ('Shop::B');\npackage Shop::B;\nour @ISA = ('Shop::A');\n\n",
                        "our @ISA = ('Shop::A');\n"),
         notAWindow, notAWindow, notAWindow},
        {"the parent's constructor of a class of no window",
         BasedClassFile("", "use parent -norequire, 'Shop::Plain';\n", "sub new {\n    my $self = shift->SUPER::new(@_);\n"),
         notAWindow, notAWindow, notAWindow},
        // Only what surely runs as the file loads shows a base: each of
        // these gives the class a window base perl never keeps.
        // Failing first: each bound the handlers on "$self".
        {"a base in an if (0) block", BasedClassFile("", "our @ISA;\nif (0) { push @ISA, 'Wx::Frame' }\n"),
         notAWindow, notAWindow, notAWindow},
        {"a base in an unless (1) block", BasedClassFile("", "unless (1) {\n    our @ISA = ('Wx::Frame');\n}\n"),
         notAWindow, notAWindow, notAWindow},
        {"a base in a while (0) loop", BasedClassFile("", "while (0) { push @ISA, 'Wx::Frame' }\n"), notAWindow,
         notAWindow, notAWindow},
        {"a base in a loop over nothing", BasedClassFile("", "for (()) { push @ISA, 'Wx::Frame' }\n"), notAWindow,
         notAWindow, notAWindow},
        {"a base under a constant that is false",
         BasedClassFile("", "use constant GUI => 0;\nif (GUI) { our @ISA = ('Wx::Frame') }\n"), notAWindow,
         notAWindow, notAWindow},
        {"a base set under a statement modifier", BasedClassFile("", "our @ISA = ('Wx::Frame') if 0;\n"),
         notAWindow, notAWindow, notAWindow},
        {"a base pushed under a statement modifier", BasedClassFile("", "push @ISA, 'Wx::Frame' unless 1;\n"),
         notAWindow, notAWindow, notAWindow},
        {"a base in a do block under a modifier",
         BasedClassFile("", "do { push @ISA, 'Wx::Frame' } if 0;\n"), notAWindow, notAWindow, notAWindow},
        {"a base in a sub never called", BasedClassFile("", "sub _never { push @ISA, 'Wx::Frame' }\n"),
         notAWindow, notAWindow, notAWindow},
        {"a base in an anonymous sub", BasedClassFile("", "my $f = sub { our @ISA = ('Wx::Frame') };\n"),
         notAWindow, notAWindow, notAWindow},
        {"a base set with local", BasedClassFile("", "local @ISA = ('Wx::Frame');\n"), notAWindow, notAWindow,
         notAWindow},
        {"a base after a die in an eval",
         BasedClassFile("", "eval {\n    die \"no\\n\";\n    push @ISA, 'Wx::Frame';\n};\n"), notAWindow,
         notAWindow, notAWindow},
        {"a base after the file returns",
         BasedClassFile("", "return 1 if 1;\npush @ISA, 'Wx::Frame';\n"), notAWindow, notAWindow, notAWindow},
        {"an extends in a sub", BasedClassFile("", "use Moo;\nsub setup { extends 'Wx::Frame' }\n"), notAWindow,
         notAWindow, notAWindow},
        {"an extends the file defines itself",
         BasedClassFile("", "sub extends { }\nextends 'Wx::Frame';\n"), notAWindow, notAWindow, notAWindow},
        {"a list repeated no times", BasedClassFile("", "our @ISA = ('Wx::Frame') x 0;\n"), notAWindow,
         notAWindow, notAWindow},
        {"a list filtered to nothing", BasedClassFile("", "our @ISA = grep { 0 } 'Wx::Frame';\n"), notAWindow,
         notAWindow, notAWindow},
        {"a list mapped to another class", BasedClassFile("", "our @ISA = map { 'Exporter' } 'Wx::Frame';\n"),
         notAWindow, notAWindow, notAWindow},
        {"a list chosen by a condition", BasedClassFile("", "our @ISA = (0 ? 'Wx::Frame' : 'Exporter');\n"),
         notAWindow, notAWindow, notAWindow},
        {"bases replaced through the glob", BasedClassFile("", "our @ISA = ('Wx::Frame');\n*ISA = ['Exporter'];\n"),
         notAWindow, notAWindow, notAWindow},
        {"bases replaced by a name code makes",
         BasedClassFile("", "our @ISA = ('Wx::Frame');\nmy $pkg = 'BuyDialog';\n@{\"${pkg}::ISA\"} = ('Exporter');\n"),
         notAWindow, notAWindow, notAWindow},
        {"bases spliced away", BasedClassFile("", "our @ISA = ('Wx::Frame');\nsplice(@ISA, 0, 1);\n"), notAWindow,
         notAWindow, notAWindow},
        {"a base shifted away", BasedClassFile("", "our @ISA = ('Wx::Frame');\nshift @ISA;\n"), notAWindow,
         notAWindow, notAWindow},
        {"a base popped", BasedClassFile("", "our @ISA = ('Wx::Frame');\npop @ISA;\n"), notAWindow, notAWindow,
         notAWindow},
        {"bases undefined", BasedClassFile("", "our @ISA = ('Wx::Frame');\nundef @ISA;\n"), notAWindow,
         notAWindow, notAWindow},
        {"bases emptied later", BasedClassFile("", "use parent -norequire, 'Wx::Frame';\n@ISA = ();\n"),
         notAWindow, notAWindow, notAWindow},
        {"bases set at run time after use parent compiled",
         BasedClassFile("", "our @ISA = ('Exporter');\nuse parent -norequire, 'Wx::Frame';\n"), notAWindow,
         notAWindow, notAWindow},
        {"another package's @ISA that our names",
         BasedClassFile("package Shop::Base;\nour @ISA = ('Exporter');\n\n", "@ISA = ('Wx::Frame');\n"), notAWindow,
         notAWindow, notAWindow},
        // Found by the check against perl: base.pm adds no base the
        // package already is while perl compiles it, and "our" (even
        // under "local") names another package's @ISA for the rest of the
        // file. Failing first: both bound the handlers on "$self".
        {"use base of a class the package already was",
         BasedClassFile("package Shop::Base;\nuse parent -norequire, 'Wx::Panel';\nundef @ISA;\n\n",
                        "use base 'Shop::Base';\nuse base 'Wx::Panel';\n"),
         notAWindow, notAWindow, notAWindow},
        // Found by the check against perl: base.pm asks ->isa through
        // every package's bases as they stand while perl compiles, however
        // the package got them; a class spared so is gone at the end where
        // a package between loses its bases ("@ISA = ()" below). Failing
        // first: each but the first two bound the handlers on "$self".
        {"use base of a class the package already is through another package",
         BasedClassFile(kSparedBase, "use base 'Shop::P1';\nuse base 'Shop::P0';\n"), notAWindow, notAWindow,
         notAWindow},
        {"use base of a class the package already is through two packages",
         BasedClassFile(kSparedBase + "package Shop::P2;\nuse parent -norequire, 'Shop::P1';\n\n",
                        "use base 'Shop::P2';\nuse base 'Shop::P0';\n"),
         notAWindow, notAWindow, notAWindow},
        {"use base of a class reached through a list code makes",
         BasedClassFile(kSparedBase, "use base (('Shop::P1') x 1);\nuse base 'Shop::P0';\n"), notAWindow,
         notAWindow, notAWindow},
        {"use base of a class reached through use parent's list code makes",
         BasedClassFile(kSparedBase, "use parent -norequire, map { $_ } 'Shop::P1';\nuse base 'Shop::P0';\n"),
         notAWindow, notAWindow, notAWindow},
        {"use base of a class UNIVERSAL reaches",
         BasedClassFile(kSparedBase + "package UNIVERSAL;\nuse base 'Shop::P1';\n\n", "use base 'Shop::P0';\n"),
         notAWindow, notAWindow, notAWindow},
        {"use base of a class reached through use if",
         BasedClassFile(kSparedBase, "use if 1, base => 'Shop::P1';\nuse base 'Shop::P0';\n"), notAWindow,
         notAWindow, notAWindow},
        {"use base of a class reached through base->import in a BEGIN block",
         BasedClassFile(kSparedBase, "BEGIN { require base; base->import('Shop::P1') }\nuse base 'Shop::P0';\n"),
         notAWindow, notAWindow, notAWindow},
        {"use base of a class reached through an eval's use base in a BEGIN block",
         BasedClassFile(kSparedBase, "BEGIN { eval q{use base 'Shop::P1'} }\nuse base 'Shop::P0';\n"), notAWindow,
         notAWindow, notAWindow},
        {"use base of a class reached through a base a BEGIN block pushes",
         BasedClassFile("BEGIN { $INC{'Shop/P0.pm'} = __FILE__ }\nBEGIN { $INC{'Shop/P1.pm'} = __FILE__ }\n"
                        "package Shop::P0;\nuse base 'Wx::Frame';\n@ISA = ();\npackage Shop::P1;\n"
                        "BEGIN { push @ISA, 'Shop::P0' }\n\n",
                        "use base 'Shop::P1';\nuse base 'Wx::Frame';\n"),
         notAWindow, notAWindow, notAWindow},
        // An isa of the file's own answers base.pm: here it spares
        // Wx::Frame, and perl finds no window's method through @ISA.
        {"use base under a base whose own isa says yes",
         BasedClassFile("package Shop::Any;\nsub isa { 1 }\n\n",
                        "use parent -norequire, 'Shop::Any';\nuse base 'Wx::Frame';\n"),
         notAWindow, notAWindow, notAWindow},
        {"a base pushed on another package's localised @ISA",
         BasedClassFile("package Shop::Base;\nlocal our @ISA = ('Exporter');\n\n", "push @ISA, 'Wx::Frame';\n"),
         notAWindow, notAWindow, notAWindow},
        {"the class's own our after another package's",
         BasedClassFile("package Shop::Base;\nour @ISA = ('Exporter');\n\n", "our @ISA = ('Wx::Frame');\n"),
         "$self, Wx::wxID_OK(), \\&OnBuy", "$self, $main::ID_OPEN, \\&OnOpen", onObject},
        // Found by the check against perl: an "our" takes effect after its
        // own statement, a label stands before a package statement, and a
        // module's file that a statement loads for a package of the file
        // (lib/Shop/Base.pm) may set its bases anew. Failing first: each
        // bound the handlers on "$self".
        {"another package's our in a list with the @ISA of the one before",
         BasedClassFile("", "our @ISA = ('Wx::Frame');\npackage Shop::Other;\nour @ISA = ('Wx::Panel'), @ISA = ();\n"
                            "package BuyDialog;\n"),
         notAWindow, notAWindow, notAWindow},
        {"a labelled package statement",
         BasedClassFile("", "SETUP: package Shop::Other;\nuse parent -norequire, 'Wx::Frame';\npackage BuyDialog;\n"),
         notAWindow, notAWindow, notAWindow},
        {"use base of a package of the file, which loads its module",
         BasedClassFile("package Shop::Base;\nuse base 'Wx::Frame';\n\n", "use base 'Shop::Base';\n"), notAWindow,
         notAWindow, notAWindow},
        {"use parent of a package of the file, which loads its module",
         BasedClassFile("package Shop::Base;\nuse parent -norequire, 'Wx::Frame';\n\n", "use parent 'Shop::Base';\n"),
         notAWindow, notAWindow, notAWindow},
        {"the base's module required after its bases are set",
         BasedClassFile("package Shop::Base;\nour @ISA = ('Wx::Frame');\n\n",
                        "require Shop::Base;\nour @ISA = ('Shop::Base');\n"),
         notAWindow, notAWindow, notAWindow},
        {"Moo's extends of a package of the file, which loads its module",
         BasedClassFile("package Shop::Base;\nour @ISA = ('Wx::Frame');\nsub total { 0 }\n\n", "use Moo;\nextends 'Shop::Base';\n"),
         notAWindow, notAWindow, notAWindow},
        {"a module set loaded only after use base loaded it",
         BasedClassFile("package Shop::Base;\nuse base 'Wx::Frame';\n\n",
                        "use base 'Shop::Base';\nBEGIN { $INC{'Shop/Base.pm'} = __FILE__ }\n"),
         notAWindow, notAWindow, notAWindow},
        // BEGIN's push runs as perl compiles it, before the set above it.
        {"a set of @ISA before BEGIN's push", BasedClassFile("", "our @ISA = ();\nBEGIN { push @ISA, 'Wx::Frame' }\n"),
         notAWindow, notAWindow, notAWindow},
        // What surely runs still shows it.
        {"a labelled package statement of the class",
         BasedClassFile("package Shop::Other;\nSTART: ", "use parent -norequire, 'Wx::Frame';\n"),
         "$self, Wx::wxID_OK(), \\&OnBuy", "$self, $main::ID_OPEN, \\&OnOpen", onObject},
        {"bases set at run time after use base loaded the base's module",
         BasedClassFile("package Shop::Base;\nour @ISA = ('Wx::Frame');\n\n", "use base 'Shop::Base';\n"),
         "$self, Wx::wxID_OK(), \\&OnBuy", "$self, $main::ID_OPEN, \\&OnOpen", onObject},
        // A module set loaded before: its file is never loaded.
        {"use base of a package of the file whose module a BEGIN block set loaded",
         BasedClassFile("package Shop::Base;\nBEGIN { $INC{'Shop/Base.pm'} = __FILE__ }\nuse base 'Wx::Frame';\n\n",
                        "use base 'Shop::Base';\n"),
         "$self, Wx::wxID_OK(), \\&OnBuy", "$self, $main::ID_OPEN, \\&OnOpen", onObject},
        {"Moo's extends of a package of the file whose module the file set loaded",
         BasedClassFile("package Shop::Base;\nour @ISA = ('Wx::Frame');\n$INC{'Shop/Base.pm'} = __FILE__;\n\n",
                        "use Moo;\nextends 'Shop::Base';\n"),
         "$self, Wx::wxID_OK(), \\&OnBuy", "$self, $main::ID_OPEN, \\&OnOpen", onObject},
        // Not yet the window where nothing of the file's may have made it
        // one: Shop::P1 had only Shop::P0 then, which had no base yet.
        // Failing first: it refused.
        {"use base of a window after a base whose bases come at run time",
         BasedClassFile("BEGIN { $INC{'Shop/P0.pm'} = __FILE__ }\nBEGIN { $INC{'Shop/P1.pm'} = __FILE__ }\n"
                        "package Shop::P0;\nour @ISA = ('Wx::Frame');\npackage Shop::P1;\nuse base 'Shop::P0';\n"
                        "@ISA = ();\n\n",
                        "use base 'Shop::P1';\nuse base 'Wx::Frame';\n"),
         "$self, Wx::wxID_OK(), \\&OnBuy", "$self, $main::ID_OPEN, \\&OnOpen", onObject},
        {"a base of the file named with use parent -norequire",
         BasedClassFile("package Shop::Base;\nuse parent -norequire, 'Wx::Frame';\n\n",
                        "use parent -norequire, 'Shop::Base';\n"),
         "$self, Wx::wxID_OK(), \\&OnBuy", "$self, $main::ID_OPEN, \\&OnOpen", onObject},
        {"a base in a bare block", BasedClassFile("", "{\n    our @ISA = ('Wx::Frame');\n}\n"),
         "$self, Wx::wxID_OK(), \\&OnBuy", "$self, $main::ID_OPEN, \\&OnOpen", onObject},
        {"a base in a package's block, whose our ends with it",
         BasedClassFile("package Shop::Base {\n    our @ISA = qw(\n        Wx::Dialog\n    );\n}\n\n",
                        "@ISA = ('Shop::Base');\n"),
         "$self, Wx::wxID_OK(), \\&OnBuy", "$self, $main::ID_OPEN, \\&OnOpen", onObject},
        {"use parent in a block that never runs, as perl compiles it",
         BasedClassFile("", "if (0) {\n    use parent -norequire, 'Wx::Frame';\n}\n"),
         "$self, Wx::wxID_OK(), \\&OnBuy", "$self, $main::ID_OPEN, \\&OnOpen", onObject},
        {"push(@ISA, ...) in brackets", BasedClassFile("", "push(@ISA, 'Wx::Panel');\n"),
         "$self, Wx::wxID_OK(), \\&OnBuy", "$self, $main::ID_OPEN, \\&OnOpen", onObject},
        {"a base pushed after another one in a sub", BasedClassFile("", "push @ISA, 'Wx::Panel';\nsub more { push @ISA, 'Exporter' }\n"),
         "$self, Wx::wxID_OK(), \\&OnBuy", "$self, $main::ID_OPEN, \\&OnOpen", onObject},
        // A window made in the object, or the object filled, fails on
        // anything but a window: the object is one there.
        {"a panel made in the object of a class of no window base",
         BasedClassFile("", "use parent -norequire, 'Shop::Plain';\n",
                        "sub new {\n    my $self = shift->SUPER::new(@_);\n    my $panel = Wx::Panel->new( $self, -1 );\n" +
                            kDialogMark + "    &main::BuyDialogFunc( $panel, 1 );\n"),
         "$self, Wx::wxID_OK(), \\&OnBuy", "$self, $main::ID_OPEN, \\&OnOpen", onObject},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = "BEGIN { require 'shop_pnx.pl'; }\n" + c.file;
        const auto expected = [&](std::string text) {
            text = EachReplaced(text, "{mark}", LineHolding(file, "# PNX: handler declarations"));
            text = EachReplaced(text, "{call}", LineHolding(file, "main::BuyDialogFunc($dialog, 1);"));
            return EachReplaced(text, "{frame}", LineHolding(file, "Wx::Frame->new"));
        };
        const std::string button = BindingWritten(file, false);
        const std::string menu = BindingWritten(file, true);
        if (c.button.rfind("refused: ", 0) == 0)
            EXPECT_EQ(button.rfind(expected(c.button), 0), 0u) << button;
        else
            EXPECT_EQ(button, "    Wx::Event::EVT_BUTTON( " + c.button + " );");
        if (c.menu.rfind("refused: ", 0) == 0)
            EXPECT_EQ(menu.rfind(expected(c.menu), 0), 0u) << menu;
        else
            EXPECT_EQ(menu, "    Wx::Event::EVT_MENU( " + c.menu + " );");
        const std::string getter = GetterWritten(file);
        EXPECT_EQ(getter.rfind(expected(c.getter), 0), 0u) << getter;
    }
}

// A class declared with Object::Pad's "class" is no package the wizards
// read: they refuse it naming the line that declares it, and say so.
// Failing first: the refusal said its marks stood in no class the file
// declares.
TEST(PerlHandlerBinding, RefusesAnObjectPadClassNamingItsLine)
{
    const std::string file = "use strict;\nuse Object::Pad;\n\n# PNX: classes\n\nclass BuyDialog :isa(Wx::Dialog) {\n"
                             "    method init {\n        # PNX: handler declarations for BuyDialog\n    }\n\n"
                             "    # PNX: methods for BuyDialog\n\n    # PNX: handler implementations for BuyDialog\n}\n1;\n";
    const std::string refusal = "refused: shop.pl, line 6: BuyDialog is declared with \"class\" (Object::Pad's";
    EXPECT_EQ(BindingWritten(file, false).rfind(refusal, 0), 0u) << BindingWritten(file, false);
    EXPECT_EQ(BindingWritten(file, true).rfind(refusal, 0), 0u) << BindingWritten(file, true);
    EXPECT_EQ(GetterWritten(file).rfind(refusal, 0), 0u) << GetterWritten(file);
}
