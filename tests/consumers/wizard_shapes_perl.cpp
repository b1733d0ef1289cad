// Writes what check_wizard_shapes_perl.sh hands to perl: users' Perl files
// in shapes along independent axes (every pair of values of two axes in
// some shape: CoveringShapes), each with every wizard's result in it, the
// generated code's stand-in and the driver that perl loads before each
// shape's file, which it runs as its program, one process a shape.
//
// The axes: how the constructor holds the window (the class wizard's
// "my( $this ) = $class->SUPER::new( @_ )", "my $self = shift->SUPER::new",
// declared first and assigned later, blessed, taken by "shift" in another
// sub that the constructor calls, a signature's, the first variable of
// the signature of a sub the constructor calls, a plain object that keeps
// the window in a field, the old style "Wx::Dialog::new( $class, ... )"
// blessed on return, a frame that fills a panel made in it, a plain object
// that reaches its window by an accessor, a plain object that keeps a
// frame with the menu bar beside a dialog in another field, a frame with
// the menu bar that keeps the dialog it makes in a field (the menu's
// handlers go to the frame, the button's to the dialog), a plain object
// that keeps a frame and a dialog whose menu bar a method it calls sets
// ("$self->_build_menus;"), a Moo class that is no window whose frame
// and dialog lazy attributes' builders make (the frame's sets its menu
// bar, the dialog's calls the dialog function), read into variables in
// BUILD, a Moo class whose lazy attribute's default makes the dialog,
// not read above the mark, a frame named by "use parent -norequire" whose
// handlers are declared in a method its constructor calls, and a hash
// blessed whose window no dialog function fills, which the wizards that
// bind a handler or ask the window refuse naming the handler declarations
// marker's line), how the toolkit's binders are loaded ("use Wx",
// imported by name from Wx::Event, "use Wx ()"), the class's package (a
// statement, a block, a qualified name with a version, a block that also
// holds the new-class marker, a statement whose class names its base by
// "our @ISA" beside "our $VERSION" with the new-class marker below it),
// where the file loads the generated code (not at all: the program's main
// file does; in main at its top; in the class's own package, which the
// wizards that name the generated code refuse; in main below the class; by
// a path the class's package keeps in a variable, done after "package
// main;" in a bare block), the pragmas ("use strict; use warnings", none,
// "use v5.36") and the layout (four blanks, tabs, CR LF).
//
// On each shape: the event handler (a button), the menu handler (on an
// identifier of the generated code's, and on a stock one) and the getter
// on the class, the class wizard (a dialog with a dialog function,
// OK and paint handlers), and a handler and a getter on the new class.
// Each line goes in through the editor's own insertion. A wizard that
// refuses must name a line of the file ("line N"); what the wizards wrote
// goes to shapes.txt (per file: its class, the new class, the wizards that
// wrote), the number each wizard wrote to written.txt.
//
// Usage: wizard_shapes_perl DIRECTORY [--skeleton-spelling | --refuse-all]
// [--break=NAME]
// --skeleton-spelling: the names spelled as a skeleton does (the perl run
// must fail); --refuse-all: every wizard's result taken for a refusal (the
// script's count of written results must fail). The breaks of the check's
// self-test (each must make it fail): "axis" and "noline"
// (wizard_shapes_tools.h; "unlined" and "noline" take the line out of every
// refusal first), "driver" (the driver fires no event, calls no getter
// and checks no handler's runs, but still counts), "package" (the wizards
// read each file that loads the generated code in the class's package
// without that line, which goes in after them: their results are taken
// where they must be refused), "once" (the generated identifiers written
// without "no warnings 'once'"), "nothing" (the shapes' files written where
// the check doesn't run them: ShapeFileName), "failing" (the first shape's
// program fails as perl ends it, after the driver has said what ran).
#include "editor/SourceEditing.h"
#include "items/ControlEvents.h"
#include "wizards/ClassGenerator.h"
#include "wizards/GetterMerge.h"
#include "wizards/HandlerMerge.h"
#include "wizards/NameSpelling.h"
#include "consumers/shape_axes.h"
#include "consumers/wizard_shapes_tools.h"

#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

namespace {

int faults = 0;
bool refuseAll = false;

// ---- The axes --------------------------------------------------------------------

enum Axis { kWindow, kBinding, kPackage, kLoad, kPragma, kLayout };

// The constructor (and the sub that holds the handler declarations):
// {class} is the package, the window's variable is the last word of each
// row's name. Each row's class derives from its base, or from none where
// the class's object only holds its window; the handlers must run on the
// object all the same. Where the lines don't tell the window, every wizard
// that binds a handler or asks the window refuses, naming the handler
// declarations marker's line.
struct WindowForm
{
    const char* base;  // the class's base, or null: the object is no window
    bool refused;      // the lines don't tell the window
    const char* text;
    bool parent = false;  // the base named by "use parent -norequire" (else "use base")
};

const WindowForm kWindowForms[] = {
    // The class wizard's own: $this.
    {"Wx::Dialog", false,
    "sub new {\n"
    "    my( $class ) = shift;\n"
    "    my( $this ) = $class->SUPER::new( @_ );\n"
    "    \n"
    "    # PNX: dialog function BuyDialogFunc for {class}\n"
    "    &main::BuyDialogFunc( $this, 1 );\n"
    "    \n"
    "    # PNX: handler declarations for {class}\n"
    "    \n"
    "    $this;\n"
    "}\n"},
    // $self.
    {"Wx::Dialog", false,
    "sub new {\n"
    "    my $self = shift->SUPER::new(@_);\n"
    "    # PNX: dialog function BuyDialogFunc for {class}\n"
    "    &main::BuyDialogFunc( $self, 1 );\n"
    "    # PNX: handler declarations for {class}\n"
    "    return $self;\n"
    "}\n"},
    // Declared first, assigned later: $me.
    {"Wx::Dialog", false,
    "sub new {\n"
    "    my $class = shift;\n"
    "    my ( $me, $total );\n"
    "    $me = $class->SUPER::new(@_);\n"
    "    $total = 0;\n"
    "    # PNX: dialog function BuyDialogFunc for {class}\n"
    "    &main::BuyDialogFunc( $me, 1 );\n"
    "    # PNX: handler declarations for {class}\n"
    "    return $me;\n"
    "}\n"},
    // Blessed: $dialog.
    {"Wx::Dialog", false,
    "sub new {\n"
    "    my ( $class, @args ) = @_;\n"
    "    my $dialog = Wx::Dialog->new(@args);\n"
    "    bless $dialog, $class;\n"
    "    # PNX: dialog function BuyDialogFunc for {class}\n"
    "    &main::BuyDialogFunc( $dialog, 1 );\n"
    "    # PNX: handler declarations for {class}\n"
    "    return $dialog;\n"
    "}\n"},
    // Taken by shift in the sub the constructor calls: $win.
    {"Wx::Dialog", false,
    "sub new {\n"
    "    my $class = shift;\n"
    "    my $self = $class->SUPER::new(@_);\n"
    "    $self->_init;\n"
    "    return $self;\n"
    "}\n"
    "\n"
    "sub _init {\n"
    "    my $win = shift;\n"
    "    # PNX: dialog function BuyDialogFunc for {class}\n"
    "    &main::BuyDialogFunc( $win, 1 );\n"
    "    # PNX: handler declarations for {class}\n"
    "    return;\n"
    "}\n"},
    // A signature: $w.
    {"Wx::Dialog", false,
    "use feature 'signatures';\n"
    "no warnings 'experimental::signatures';\n"
    "\n"
    "sub new ($class, @args) {\n"
    "    my $w = $class->SUPER::new(@args);\n"
    "    # PNX: dialog function BuyDialogFunc for {class}\n"
    "    &main::BuyDialogFunc( $w, 1 );\n"
    "    # PNX: handler declarations for {class}\n"
    "    return $w;\n"
    "}\n"},
    // The first variable of a signature of the sub the constructor calls: $win.
    {"Wx::Dialog", false,
    "use feature 'signatures';\n"
    "no warnings 'experimental::signatures';\n"
    "\n"
    "sub new {\n"
    "    my $class = shift;\n"
    "    my $self = $class->SUPER::new(@_);\n"
    "    $self->_init( fit => 1 );\n"
    "    return $self;\n"
    "}\n"
    "\n"
    "sub _init ($win, %options) {\n"
    "    # PNX: dialog function BuyDialogFunc for {class}\n"
    "    &main::BuyDialogFunc( $win, $options{fit} );\n"
    "    # PNX: handler declarations for {class}\n"
    "    return;\n"
    "}\n"},
    // A plain object that keeps the window in a field: $dlg (the class is
    // no window: the bindings call the object's methods).
    {nullptr, false,
    "sub new {\n"
    "    my ( $class, @args ) = @_;\n"
    "    my $self = bless { total => 0 }, $class;\n"
    "    my $dlg = $self->{dlg} = Wx::Dialog->new(@args);\n"
    "    # PNX: dialog function BuyDialogFunc for {class}\n"
    "    &main::BuyDialogFunc( $dlg, 1 );\n"
    "    # PNX: handler declarations for {class}\n"
    "    return $self;\n"
    "}\n"},
    // The old style: the parent's constructor given the class, blessed on
    // return: $self.
    {"Wx::Dialog", false,
    "sub new {\n"
    "    my $class = shift;\n"
    "    my $self = Wx::Dialog::new( $class, @_ );\n"
    "    # PNX: dialog function BuyDialogFunc for {class}\n"
    "    &main::BuyDialogFunc( $self, 1 );\n"
    "    # PNX: handler declarations for {class}\n"
    "    return bless $self, $class;\n"
    "}\n"},
    // A frame that fills a panel: $self (the panel's button's events rise
    // to the frame, the menu's are the frame's own).
    {"Wx::Frame", false,
    "sub new {\n"
    "    my $self = shift->SUPER::new(@_);\n"
    "    my $panel = Wx::Panel->new( $self, -1 );\n"
    "    # PNX: dialog function BuyDialogFunc for {class}\n"
    "    &main::BuyDialogFunc( $panel, 1 );\n"
    "    # PNX: handler declarations for {class}\n"
    "    return $self;\n"
    "}\n"},
    // A plain object that reaches its window by an accessor: $self->window.
    {nullptr, false,
    "sub new {\n"
    "    my ( $class, @args ) = @_;\n"
    "    my $self = bless { win => Wx::Dialog->new(@args) }, $class;\n"
    "    # PNX: dialog function BuyDialogFunc for {class}\n"
    "    &main::BuyDialogFunc( $self->window, 1 );\n"
    "    # PNX: handler declarations for {class}\n"
    "    return $self;\n"
    "}\n"
    "\n"
    "sub window { $_[0]{win} }\n"},
    // A plain object that keeps a frame with the menu bar beside a dialog
    // in another field: the menu's events go to the frame, the button's to
    // the dialog.
    {nullptr, false,
    "sub new {\n"
    "    my ( $class, $parent, $id, $title ) = @_;\n"
    "    my $self = bless {}, $class;\n"
    "    $self->{frame} = Wx::Frame->new( $parent, $id, \"$title frame\" );\n"
    "    $self->{frame}->SetMenuBar( Wx::MenuBar->new );\n"
    "    $self->{dialog} = Wx::Dialog->new( $self->{frame}, $id, $title );\n"
    "    # PNX: dialog function BuyDialogFunc for {class}\n"
    "    &main::BuyDialogFunc( $self->{dialog}, 1 );\n"
    "    # PNX: handler declarations for {class}\n"
    "    return $self;\n"
    "}\n"},
    // A frame with the menu bar that makes a dialog and keeps it in a
    // field: $self gets the menu's events, $dlg the button's.
    {"Wx::Frame", false,
    "sub new {\n"
    "    my ( $class, $parent, $id, $title ) = @_;\n"
    "    my $self = $class->SUPER::new( $parent, $id, \"$title frame\" );\n"
    "    $self->SetMenuBar( Wx::MenuBar->new );\n"
    "    my $dlg = $self->{dlg} = Wx::Dialog->new( $self, $id, $title );\n"
    "    # PNX: dialog function BuyDialogFunc for {class}\n"
    "    &main::BuyDialogFunc( $dlg, 1 );\n"
    "    # PNX: handler declarations for {class}\n"
    "    return $self;\n"
    "}\n"},
    // A plain object that keeps a frame and a dialog, the frame's menu bar
    // set in a method of the class's that the constructor calls: the
    // menu's events go to the frame, the button's to the dialog.
    {nullptr, false,
    "sub new {\n"
    "    my ( $class, $parent, $id, $title ) = @_;\n"
    "    my $self = bless {}, $class;\n"
    "    $self->{frame} = Wx::Frame->new( $parent, $id, \"$title frame\" );\n"
    "    $self->_build_menus;\n"
    "    $self->{dialog} = Wx::Dialog->new( $self->{frame}, $id, $title );\n"
    "    # PNX: dialog function BuyDialogFunc for {class}\n"
    "    &main::BuyDialogFunc( $self->{dialog}, 1 );\n"
    "    # PNX: handler declarations for {class}\n"
    "    return $self;\n"
    "}\n"
    "\n"
    "sub _build_menus {\n"
    "    my $self = shift;\n"
    "    $self->{frame}->SetMenuBar( Wx::MenuBar->new );\n"
    "    return;\n"
    "}\n"},
    // A Moo class that is no window, its frame and dialog built by lazy
    // attributes' builders, the dialog filled in its builder: BUILD reads
    // them into $frame and $dialog, which the bindings are made on (the
    // menu's on the frame whose builder sets its menu bar), each calling
    // the object's method; the getter reads the dialog's attribute.
    {nullptr, false,
    "use Moo;\n"
    "use Wx qw(wxID_ANY wxDEFAULT_FRAME_STYLE);\n"
    "use Wx::Event qw(EVT_BUTTON EVT_MENU);\n"
    "\n"
    "has title  => ( is => 'ro' );\n"
    "has frame  => ( is => 'lazy', builder => '_build_frame' );\n"
    "has dialog => ( is => 'lazy', builder => '_build_dialog' );\n"
    "\n"
    "sub BUILDARGS {\n"
    "    my ( $class, $parent, $id, $title ) = @_;\n"
    "    return { title => $title };\n"
    "}\n"
    "\n"
    "sub _build_frame {\n"
    "    my ($self) = @_;\n"
    "    my $frame = Wx::Frame->new( undef, wxID_ANY, $self->title . ' frame', [ -1, -1 ], [ 400, 300 ],\n"
    "                                wxDEFAULT_FRAME_STYLE );\n"
    "    $frame->SetMenuBar( Wx::MenuBar->new );\n"
    "    return $frame;\n"
    "}\n"
    "\n"
    "sub _build_dialog {\n"
    "    my ($self) = @_;\n"
    "    my $dialog = Wx::Dialog->new( $self->frame, wxID_ANY, $self->title );\n"
    "    # PNX: dialog function BuyDialogFunc for {class}\n"
    "    &main::BuyDialogFunc( $dialog, 1 );\n"
    "    return $dialog;\n"
    "}\n"
    "\n"
    "sub BUILD {\n"
    "    my ($self) = @_;\n"
    "    my $frame  = $self->frame;\n"
    "    my $dialog = $self->dialog;\n"
    "    # PNX: handler declarations for {class}\n"
    "    EVT_MENU( $frame, Wx::wxID_ABOUT(), sub { $frame->Close(1) } );\n"
    "}\n"},
    // A Moo class that is no window, its dialog made by a lazy attribute's
    // default, which fills it, and not read above the mark: the bindings
    // are made on the attribute as the object reads it.
    {nullptr, false,
    "use Moo;\n"
    "\n"
    "has title  => ( is => 'ro' );\n"
    "has dialog => (\n"
    "    is      => 'ro',\n"
    "    lazy    => 1,\n"
    "    default => sub {\n"
    "        my ($self) = @_;\n"
    "        my $dialog = Wx::Dialog->new( undef, -1, $self->title );\n"
    "        # PNX: dialog function BuyDialogFunc for {class}\n"
    "        &main::BuyDialogFunc( $dialog, 1 );\n"
    "        $dialog;\n"
    "    },\n"
    ");\n"
    "\n"
    "sub BUILDARGS {\n"
    "    my ( $class, $parent, $id, $title ) = @_;\n"
    "    return { title => $title };\n"
    "}\n"
    "\n"
    "sub BUILD {\n"
    "    my ($self) = @_;\n"
    "    # PNX: handler declarations for {class}\n"
    "    return;\n"
    "}\n"},
    // A frame named by "use parent -norequire", filled in its constructor,
    // its handlers declared in a method the constructor calls after: the
    // method's object is the frame, as its base shows.
    {"Wx::Frame", false,
    "sub new {\n"
    "    my $self = shift->SUPER::new(@_);\n"
    "    # PNX: dialog function BuyDialogFunc for {class}\n"
    "    &main::BuyDialogFunc( $self, 1 );\n"
    "    $self->_bind;\n"
    "    return $self;\n"
    "}\n"
    "\n"
    "sub _bind {\n"
    "    my ($self) = @_;\n"
    "    # PNX: handler declarations for {class}\n"
    "    return;\n"
    "}\n", true},
    // A hash blessed, its window in a field that no dialog function
    // fills: the lines don't tell the window.
    {nullptr, true,
    "sub new {\n"
    "    my ( $class, @args ) = @_;\n"
    "    my $self = { dlg => Wx::Dialog->new(@args) };\n"
    "    bless $self, $class;\n"
    "    # PNX: handler declarations for {class}\n"
    "    return $self;\n"
    "}\n"},
};

const char* const kBinderLoads[] = {
    "use Wx;\n",
    "use Wx;\nuse Wx::Event qw(EVT_BUTTON EVT_MENU);\n",
    "use Wx ();\n",
};

const char* const kPragmaLines[] = {
    "use strict;\nuse warnings;\n",
    "",
    "use v5.36;\n",
};

struct Layout
{
    const char* unit;
    const char* lineEnd;
};

const Layout kLayouts[] = {{"    ", "\n"}, {"\t", "\n"}, {"    ", "\r\n"}};

// The class's package: a statement (and "package main;" after the class),
// a block, a qualified name with a version, a block that also holds the
// new-class marker (the new class goes into the block, above the class), a
// statement whose class names its base by "our @ISA = (...)" beside "our
// $VERSION" (a class that is no window: an empty @ISA) and whose stretch
// ends with the new-class marker: the new class goes below the class,
// where "our", lexical to the rest of the file, makes the names the
// class's.
enum Package { kStatement, kBlock, kQualified, kBlockWithClasses, kOurWithClassesBelow };

// Where the file loads the generated code. kLoadedByPath: the class's
// package makes the path in a variable and does it after "package main;"
// in a bare block.
enum Load { kLoadedElsewhere, kLoadedAtTop, kLoadedInPackage, kLoadedBelow, kLoadedByPath };
// The driver's word for each (shapes.txt): "main" loads it in main for the
// file, "file" is the file's own load, "package" the file's load in its
// class's package, where the generated code's own references to main's
// identifiers find nothing (the wizards that name them refuse such a file).
const char* const kLoadColumn[] = {"main", "file", "package", "file", "file"};

const std::vector<size_t> kAxisSizes = {std::size(kWindowForms), std::size(kBinderLoads), 5, std::size(kLoadColumn),
                                        std::size(kPragmaLines), std::size(kLayouts)};

// ---- One shape -------------------------------------------------------------------

std::string Replaced(std::string text, const std::string& field, const std::string& value)
{
    for (size_t at = text.find(field); at != std::string::npos; at = text.find(field, at + value.size()))
        text.replace(at, field.size(), value);
    return text;
}

// Every line indented one level more (a package block's body).
std::string Indented(const std::string& text)
{
    std::string out;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find('\n', start);
        const std::string line = text.substr(start, end - start);
        out += (line.empty() ? "" : "    ") + line + "\n";
        start = end == std::string::npos ? text.size() : end + 1;
    }
    return out;
}

const std::string kLoadInPackage = "BEGIN { do './shop_pnx.pl' or die \"shop_pnx.pl: $@\"; }";
const std::string kLoadByPath =
    "{\n"
    "    use File::Basename ();\n"
    "    my $generated = File::Basename::dirname(__FILE__) . '/shop_pnx.pl';\n"
    "    package main;\n"
    "    do $generated or die \"shop_pnx.pl: $@\";\n"
    "}";
const std::string kLoadPlace = "# the generated code is loaded here";

// The shape's text with four blanks a level and LF; *className is its package.
std::string ShapeText(const std::vector<size_t>& shape, const std::string& tag, std::string* className)
{
    const size_t package = shape[kPackage];
    const size_t load = shape[kLoad];
    *className = package == kQualified ? "Shop::Buy_" + tag : "Buy_" + tag;
    std::string text = std::string(kPragmaLines[shape[kPragma]]) + kBinderLoads[shape[kBinding]] + "\n";
    if (load == kLoadedAtTop)
        text += "BEGIN { require 'shop_pnx.pl'; }\n\n";
    std::string body;
    if (package == kBlockWithClasses)
        body += "# PNX: classes\n\n";
    else if (package != kOurWithClassesBelow)
        text += "# PNX: classes\n\n";
    // With the break "package" the wizards read the file without the load
    // in the class's package; it takes the place of the comment after them.
    if (load == kLoadedInPackage)
        body += ShapeBreak() == "package" ? kLoadPlace + "\n\n" : kLoadInPackage + "\n\n";
    if (load == kLoadedByPath)
        body += kLoadByPath + "\n\n";
    const WindowForm& form = kWindowForms[shape[kWindow]];
    if (package == kOurWithClassesBelow)
        body += std::string("our $VERSION = '1.02';\nour @ISA = (") + (form.base ? "'" + std::string(form.base) + "'" : "") +
                ");\n\n";
    else if (form.base)
        body += std::string(form.parent ? "use parent -norequire, '" : "use base '") + form.base + "';\n\n";
    // A file that loads the generated code in its class's package calls
    // the dialog function there.
    const std::string window = Replaced(form.text, "{class}", *className);
    body += load == kLoadedInPackage ? Replaced(window, "&main::BuyDialogFunc", "&BuyDialogFunc") : window;
    body +=
            "\n# PNX: methods for {class}\n\n# PNX: handler implementations for {class}\n\n";
    if (package == kOurWithClassesBelow)
        body += "# PNX: classes\n\n";
    body = Replaced(body, "{class}", *className);
    if (package == kBlock || package == kBlockWithClasses)
        text += "package " + *className + " {\n\n" + Indented(body) + "}\n\n";
    else
        text += "package " + *className + (package == kQualified ? " 1.02" : "") + ";\n\n" + body +
                "package main;\n\n";
    if (load == kLoadedBelow)
        text += "package main;\nrequire 'shop_pnx.pl';\n\n";
    return text + "1;\n";
}

// In the shape's layout: its unit for each four leading blanks, its line end.
std::string InLayout(const std::string& text, const Layout& layout)
{
    std::string out;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find('\n', start);
        const std::string line = text.substr(start, end - start);
        size_t blanks = 0;
        while (blanks < line.size() && line[blanks] == ' ')
            ++blanks;
        for (size_t level = 0; level < blanks / 4; ++level)
            out += layout.unit;
        out += std::string(blanks % 4, ' ') + line.substr(blanks) + layout.lineEnd;
        start = end == std::string::npos ? text.size() : end + 1;
    }
    return out;
}

// The user's file as the editor holds it; the wizards' lines go in through
// its insertion.
class ShapeFile : public EditorShapeFile
{
public:
    using EditorShapeFile::EditorShapeFile;
    using EditorShapeFile::Apply;

    MergeTexts Texts() const
    {
        MergeTexts texts;
        texts.language = CodeLanguage::Perl;
        texts.SetLines(MarkerFile::Perl, Lines());
        texts.sourceName = "source";
        return texts;
    }

    void Apply(const MergeResult& result) { EditorShapeFile::Apply(result, MarkerFile::Perl); }
};

// The verdict of one wizard's result: true when it wrote (and the result
// went in), false when it refused naming a line; a refusal without a line
// is a fault. Each refusal is said ("refused: ..."); the breaks "unlined"
// and "noline" take its line out first.
bool Written(wxString message, const std::string& what)
{
    if (message.empty())
        return true;
    if (!refuseAll && (ShapeBreak() == "unlined" || ShapeBreak() == "noline"))
        wxRegEx("line [0-9]+").ReplaceAll(&message, "a line");
    if (!refuseAll)
        std::cout << "refused: " << what << ": " << message.ToStdString() << "\n";
    if (!NamesALine(message)) {
        std::cout << "FAIL: " << what << " refused without naming a line: " << message.ToStdString() << "\n";
        ++faults;
    }
    return false;
}

bool Merged(ShapeFile& file, MergeResult result, const std::string& what)
{
    if (refuseAll)
        result = MergeResult::Refused("source, line 1: every wizard refuses (--refuse-all)");
    if (!Written(result.message, what))
        return false;
    file.Apply(result);
    return true;
}

const char* const kWizards[] = {"handler", "menu", "stockmenu", "getter", "class", "newhandler", "newgetter"};

// Where the form's lines don't tell the window, a wizard that binds a
// handler or asks the window must refuse naming the line of the handler
// declarations marker, which decides; a fault otherwise.
void CheckRefusedAtTheMarker(const ShapeFile& file, const wxString& className, const MergeResult& result,
                             const std::string& what)
{
    const SourceLines lines = file.Lines();
    size_t marker = 0;
    while (marker < lines.size() && !lines[marker].Contains("PNX: handler declarations for " + className))
        ++marker;
    const wxString named = wxString::Format("source, line %d: ", static_cast<int>(marker) + 1);
    if (result.message.Find(named) == wxNOT_FOUND) {
        std::cout << "FAIL: " << what << " does not refuse naming the marker's line (" << named.ToStdString()
                  << "): " << (result.Ok() ? std::string("written") : result.message.ToStdString()) << "\n";
        ++faults;
    }
}

// Every wizard on the shape; the names of those that wrote.
std::vector<std::string> RunWizards(ShapeFile& file, const WindowForm& form, const wxString& className,
                                    const wxString& newClass, const std::string& tag)
{
    std::vector<std::string> written;
    auto merged = [&](const MergeResult& result, const char* wizard) {
        if (Merged(file, result, tag + " " + wizard))
            written.push_back(wizard);
    };
    // The wizards that bind a handler on the class or ask its window.
    auto onTheWindow = [&](const MergeResult& result, const char* wizard) {
        if (form.refused && !refuseAll)
            CheckRefusedAtTheMarker(file, className, result, tag + " " + wizard);
        merged(result, wizard);
    };
    onTheWindow(MergeHandler(file.Texts(), ButtonHandlerChoices(className, "ID_BUY", "OnBuy")), "handler");
    onTheWindow(MergeHandler(file.Texts(), MenuHandlerChoices(className, "ID_OPEN", 0, "OnOpen", "")), "menu");
    onTheWindow(MergeHandler(file.Texts(), MenuHandlerChoices(className, "wxID_EXIT", 0, "OnQuit", "")), "stockmenu");
    onTheWindow(MergeGetter(file.Texts(), {className, "wxTextCtrl", "ID_NOTE", "GetNote", ""}), "getter");

    ClassChoices choices;
    choices.className = newClass;
    choices.dialogFunction = "BuyDialogFunc";
    choices.Set(ClassOverride::Validate);
    choices.Set(ClassOverride::OnOk);
    choices.Set(ClassOverride::OnPaint);
    const SourceLines lines = file.Lines();
    ClassPlan plan = PlanClass({{MarkerFile::Perl, &lines, "source", IncludedFiles()}}, choices);
    if (refuseAll)
        plan.message = "source, line 1: every wizard refuses (--refuse-all)";
    if (!Written(plan.message, tag + " class"))
        return written;
    file.Apply(plan);
    written.push_back("class");
    merged(MergeHandler(file.Texts(), ButtonHandlerChoices(newClass, "ID_BUY", "OnBuy")), "newhandler");
    merged(MergeGetter(file.Texts(), {newClass, "wxTextCtrl", "ID_NOTE", "GetNote", ""}), "newgetter");
    return written;
}

// ---- The generated code and the driver -------------------------------------------

// The generated code as the program writes it for a dialog with a text
// control, a button and an OK button, and an identifier of a menu entry:
// no package of its own, each identifier declared where it is loaded and
// used as $main::NAME.
const char kGenerated[] = R"PL(#-----------------------------------------------------------------------------
# Perl source generated by Panelsmith from file: shop.pnx
# Do not modify this file, all changes will be lost!
#-----------------------------------------------------------------------------

use Wx;
use strict;

use Wx qw( wxDefaultSize wxDefaultPosition wxID_OK wxID_SAVE wxID_SAVEAS wxID_CANCEL wxID_YES wxID_EXIT wxID_ABOUT wxID_HELP );
use Wx qw( wxVERTICAL wxHORIZONTAL wxALL wxLEFT wxRIGHT wxTOP wxBOTTOM wxCENTRE wxGROW );
use Wx qw( wxALIGN_RIGHT wxALIGN_BOTTOM wxALIGN_CENTER wxALIGN_CENTER_VERTICAL wxALIGN_CENTER_HORIZONTAL );

# Window functions

use vars qw($ID_NOTE); $ID_NOTE = 10002;
use vars qw($ID_BUY); $ID_BUY = 10000;

sub BuyDialogFunc {
    my( $item0 ) = Wx::BoxSizer->new( wxVERTICAL );
    my( $item1 ) = Wx::TextCtrl->new( $_[0], $main::ID_NOTE, "", wxDefaultPosition, [80,-1], 0 );
    $item0->Add( $item1, 0, wxALIGN_CENTER|wxALL, 5 );
    my( $item2 ) = Wx::Button->new( $_[0], $main::ID_BUY, "Buy", wxDefaultPosition, wxDefaultSize, 0 );
    $item0->Add( $item2, 0, wxALIGN_CENTER|wxALL, 5 );
    my( $item3 ) = Wx::Button->new( $_[0], wxID_OK, "OK", wxDefaultPosition, wxDefaultSize, 0 );
    $item0->Add( $item3, 0, wxALIGN_CENTER|wxALL, 5 );
    if( $_[2] ) {
        $_[0]->SetSizer( $item0 );
        if( $_[1] ) { $item0->SetSizeHints( $_[0] ); }
    }
    $item0;
}

# Menu bar functions

use vars qw($ID_OPEN); $ID_OPEN = 10001;

# End of generated file

1;
)PL";

// The driver: perl loads it ("perl -w -I. -MShapeDriver TAG.pl") before it
// compiles the shape's file as its program, so that it hears every
// warning, "used only once" too; after the program has run (END) it checks
// what the wizards wrote into that shape (shapes.txt): the class is made
// (the generated code loaded in main first where the file doesn't load
// it), its button's click fired at the button (it rises through the
// button's parents) and its menu events at the top-level window, each
// handler seen to run once, on the class's object itself (as the user's
// other methods do), its getter called (it must find the text control of
// its own top-level window); the new class likewise. One line says what
// ran: "shape TAG: handler 1 menu 1 ..., 0 failures", each count a result
// of that wizard seen to work. Any warning, a die or a class that can't be
// made is a failure. Then perl ends the program as it ends any, so that a
// warning or a fault of its teardown shows in the log or the exit status.
// Each shape runs in a process of its own: nothing one loads or mentions
// reaches another.
const char kDriver[] = R"PL(package ShapeDriver;
use strict;
use warnings;
use Scalar::Util qw(blessed refaddr);
use Wx;

our $break = '{break}';
our ( $app, @failures, %checked );
( our $tag = $0 ) =~ s{^.*/|\.pl$}{}g;

# The shape's line: its tag, class, new class, where the generated code is
# loaded, the wizards that wrote.
our ( $own, $new, $loads, @written ) = ( '', '', '' );

sub import {
    open my $list, '<', 'shapes.txt' or die "shapes.txt: $!";
    while ( my $line = <$list> ) {
        my ( $name, @fields ) = split ' ', $line;
        ( $own, $new, $loads, @written ) = @fields if $name eq $tag;
    }
    # The generated code loaded in a class's package warns of its own
    # references to main's identifiers: no fault of the wizards'.
    $SIG{__WARN__} = sub {
        push @failures, "warning: @_" unless $loads eq 'package' && $_[0] =~ m{ at \./shop_pnx\.pl line };
    };
    $app = Wx::SimpleApp->new;
}

# The windows a class's object is, or keeps in its fields (in the order of
# their names).
sub windows_of {
    my ($object) = @_;
    my @windows = $object->isa('Wx::Window') ? ($object) : ();
    push @windows, grep { blessed($_) && $_->isa('Wx::Window') } map { $object->{$_} } sort keys %$object;
    return @windows;
}

# The top-level window a window stands in.
sub top_of {
    my ($window) = @_;
    $window = $window->GetParent while $window && !$window->IsTopLevel;
    return $window;
}

# Makes $class, fires the events of the handlers written into it and calls
# its getter; counts each that works under its wizard's name.
sub check {
    my ( $class, $handlers, $getter ) = @_;
    # What each handler ran on: it must run once, on the class's object.
    my %runs;
    for my $handler ( keys %$handlers ) {
        no strict 'refs';
        no warnings 'redefine';
        my $method = \&{"${class}::$handler"};
        *{"${class}::$handler"} = sub { push @{ $runs{$handler} }, refaddr( $_[0] ) // 0; $method->(@_); };
    }
    my $object = eval { $class->new( undef, -1, "$tag $class" ) };
    unless ($object) {
        push @failures, "$class->new fails: $@";
        return 0;
    }
    my @windows = windows_of($object);
    unless (@windows) {
        push @failures, "$class\'s object holds no window";
        return 0;
    }
    # The top-level windows without a parent: destroying them destroys
    # the rest.
    my %tops = map { my $top = top_of($_); ( refaddr($top) => $top ) } @windows;
    my @roots = grep { !$_->GetParent } values %tops;
    return 1 if $break eq 'driver';
    if ($getter) {
        my $note = eval { $object->GetNote };
        if ( $note && $note->GetId == 10002 && top_of($note)->GetTitle eq "$tag $class" ) {
            $checked{$getter}++;
        } else {
            push @failures, "$class->GetNote does not find its window's text control " . ( $@ || '' );
        }
    }
    my %events = ( OnBuy => [ Wx::wxEVT_COMMAND_BUTTON_CLICKED(), 10000 ],
                   OnOpen => [ Wx::wxEVT_COMMAND_MENU_SELECTED(), 10001 ],
                   OnQuit => [ Wx::wxEVT_COMMAND_MENU_SELECTED(), Wx::wxID_EXIT() ] );
    # The button's click starts at the button (in whichever of the
    # object's windows holds it) and rises through its parents; a menu's
    # event goes to the frame that holds the menu bar, else to the
    # top-level window.
    my ($button) = grep { $_ } map { $_->FindWindow(10000) } @windows;
    my ($frame) = grep { $_->can('GetMenuBar') && $_->GetMenuBar } map { top_of($_) } @windows;
    for my $handler ( sort keys %$handlers ) {
        my ( $type, $id ) = @{ $events{$handler} };
        my $target = $id == 10000 ? $button : $frame || top_of( $windows[0] );
        my $event = Wx::CommandEvent->new( $type, $id );
        $event->SetEventObject($target) if $target;
        eval { $target->GetEventHandler->ProcessEvent($event); 1 }
            or push @failures, "firing $class\'s $handler dies: $@";
        my @ran = @{ $runs{$handler} || [] };
        my $onObject = grep { $_ == refaddr($object) } @ran;
        if ( @ran == 1 && $onObject == 1 ) {
            $checked{ $handlers->{$handler} }++;
        } else {
            push @failures, "$class\'s $handler ran " . scalar(@ran) . " times, $onObject on the class's object, "
                . "not once on it";
        }
    }
    $_->Destroy for @roots;
    return 1;
}

END {
    my $died = $?;
    push @failures, "$tag.pl dies (status $died)" if $died;
    my %w = map { $_ => 1 } @written;
    if ( $loads eq 'main' ) {
        # The program's main file loads the generated code in main.
        package main;
        do './shop_pnx.pl' or push @ShapeDriver::failures, "shop_pnx.pl does not load: " . ( $@ || $! );
    }
    if ( $died == 0 ) {
        my %handlers = ( $w{handler} ? ( OnBuy => 'handler' ) : (), $w{menu} ? ( OnOpen => 'menu' ) : (),
                         $w{stockmenu} ? ( OnQuit => 'stockmenu' ) : () );
        check( $own, \%handlers, $w{getter} ? 'getter' : '' ) if %handlers || $w{getter};
        if ( $w{class} ) {
            $checked{class}++ if check( $new, { $w{newhandler} ? ( OnBuy => 'newhandler' ) : () },
                                        $w{newgetter} ? 'newgetter' : '' );
        }
    }
    $app->Yield(1) if $app;
    print "FAIL: $tag: $_\n" for @failures;
    printf "shape %s: %s, %d failures\n", $tag, join( ' ', map { "$_ $checked{$_}" } sort keys %checked ),
        scalar(@failures);
    # perl then ends as any program does, tearing down the toolkit and the
    # objects: a warning or a fault there shows in the log or the exit
    # status, which the check reads.
    $SIG{__WARN__} = 'DEFAULT';
    $? = @failures ? 1 : 0;
}

1;
)PL";

}  // namespace

// A fault of the program's own that shows only as it ends: an object that
// perl's teardown destroys ends the process with an error.
const char kTeardownFault[] =
    "\n{\n    package ShapeTeardown;\n    use POSIX ();\n    sub DESTROY { POSIX::_exit(3) }\n}\n"
    "package main;\nour $shape_teardown = bless {}, 'ShapeTeardown';\n";

// The file as the breaks leave it: with "package" the load in the class's
// package in the place the wizards didn't see; with "once" the generated
// identifiers without "no warnings 'once'"; with "failing" the first
// shape's program fails as it ends, after the driver has said what ran.
std::string Broken(std::string text, bool first)
{
    if (ShapeBreak() == "failing" && first)
        text += kTeardownFault;
    if (ShapeBreak() == "package")
        text = Replaced(text, kLoadPlace, kLoadInPackage);
    if (ShapeBreak() == "once") {
        static const std::string quiet = "do { no warnings 'once'; ";
        for (size_t at = text.find(quiet); at != std::string::npos; at = text.find(quiet, at)) {
            const size_t close = text.find(" }", at);
            text = text.substr(0, at) + text.substr(at + quiet.size(), close - at - quiet.size()) + text.substr(close + 2);
        }
    }
    return text;
}

// The driver, which knows of one break only, its own: under the others it
// is the same file as in the run as is, so that the check can tell the
// shapes a break leaves as they were and take their verdicts from that run.
std::string DriverText()
{
    return Replaced(kDriver, "{break}", ShapeBreak() == "driver" ? "driver" : "");
}

int main(int argc, char** argv)
{
    std::string dir;
    if (!ReadShapeArguments(argc, argv, "wizard_shapes_perl", &dir, &refuseAll))
        return 2;
    std::map<std::string, int> counts;
    for (const char* wizard : kWizards)
        counts[wizard] = 0;
    std::string list;
    const std::vector<std::vector<size_t>> shapes = CoveringShapes(kAxisSizes);
    if (shapes.empty())
        return 1;
    for (size_t n = 0; n < shapes.size(); ++n) {
        const std::vector<size_t>& shape = shapes[n];
        std::string tag = "s" + std::to_string(n);
        for (size_t value : shape)
            tag += "_" + std::to_string(value);
        std::string className;
        const std::string text = ShapeText(shape, tag, &className);
        const Layout& layout = kLayouts[shape[kLayout]];
        ShapeFile file(InLayout(text, layout), layout.lineEnd);
        const std::string newClass = "New_" + tag;
        const std::vector<std::string> written =
            RunWizards(file, kWindowForms[shape[kWindow]], className, newClass, tag);
        list += tag + " " + className + " " + newClass + " " + kLoadColumn[shape[kLoad]];
        for (const std::string& wizard : written) {
            list += " " + wizard;
            ++counts[wizard];
        }
        list += "\n";
        const std::string name = ShapeFileName(tag, ".pl");
        if (!(std::ofstream(dir + "/" + name, std::ios::binary) << Broken(file.Text(), n == 0))) {
            std::cerr << "cannot write " << dir << "/" << name << "\n";
            return 1;
        }
    }
    std::string written;
    for (const char* wizard : kWizards)
        written += std::string(wizard) + " " + std::to_string(counts[wizard]) + "\n";
    const bool saved = static_cast<bool>(std::ofstream(dir + "/shapes.txt") << list) &&
                       static_cast<bool>(std::ofstream(dir + "/written.txt") << written) &&
                       static_cast<bool>(std::ofstream(dir + "/shop_pnx.pl") << kGenerated) &&
                       static_cast<bool>(std::ofstream(dir + "/ShapeDriver.pm") << DriverText());
    if (!saved) {
        std::cerr << "cannot write the files in " << dir << "\n";
        return 1;
    }
    std::cout << shapes.size() << " shapes; written: " << written;
    return faults == 0 ? 0 : 1;
}
