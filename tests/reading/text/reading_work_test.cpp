// The readers' work grows with a file's size, not with its square: a file
// read at four times the length takes no more than about four times the
// work, where work that grows with the square would take sixteen. What
// they read stays the same at either length.
#include "reading/perl/PerlTokens.h"
#include "reading/perl/PerlWindow.h"
#include "reading/text/ReadingWork.h"
#include "reading/text/SourceStructure.h"
#include "reading/structure_test_lines.h"
#include "support/WorkAtScale.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// "NAME@LINE ...", lines counted from 1.
std::string Members(const SourceStructure& read, const char* className)
{
    std::string out;
    for (const DeclaredClass& declared : read.classes)
        if (declared.name == className)
            for (const DeclaredName& member : declared.members)
                out += (out.empty() ? "" : " ") + member.name.utf8_string() + "@" + std::to_string(member.line + 1);
    return out;
}

// Perl: a string eval's text is read from its own lines, not from a copy of
// the file's, and read in among the file's tokens without moving the rest
// of the file's; the subs it defines stand on the lines of its text.
TEST(ReadingWork, PerlReadsEachEvalFromItsOwnLines)
{
    size_t work[2] = {0, 0};
    for (int k = 0; k < 2; ++k) {
        const int evals = k == 0 ? 500 : 2000;
        std::string file = "package Shop;\n";
        for (int i = 0; i < evals; ++i)
            file += "eval 'sub On" + std::to_string(i) + " { 1 }';\n";
        const size_t before = PerlEvalWork();
        const SourceStructure read = ReadPerlStructure(TextLines(file));
        work[k] = PerlEvalWork() - before;
        const std::string members = Members(read, "Shop");
        const std::string last = "On" + std::to_string(evals - 1) + "@" + std::to_string(evals + 1);
        EXPECT_EQ(members.substr(0, 12), "On0@2 On1@3 ") << evals;
        EXPECT_EQ(members.substr(members.size() - last.size()), last) << evals;
        EXPECT_TRUE(read.doubts.empty()) << evals;
    }
    EXPECT_GT(work[0], 0u);
    EXPECT_LT(work[1], 5 * work[0]) << work[0] << " then " << work[1];

    // A text over several lines, below others.
    const SourceStructure read = ReadPerlStructure(
        TextLines("package Shop;\nmy $count = 1;\n\neval qq{\n  sub OnClose { 4 }\n\n  sub OnOpen { 5 }\n};\nsub OnSave { }\n"));
    EXPECT_EQ(Members(read, "Shop"), "OnClose@5 OnOpen@7 OnSave@9");
}

// Perl: where a handler binds is read in one walk over the file's subs and
// one over the statements above the mark, however deep the subs or blocks
// nest and however many statements a bracket left open holds (each
// statement read to its end again, each sub to its close, was the square).
TEST(ReadingWork, PerlWindowReadsEachTokenOnce)
{
    SKIP_WORK_AT_SCALE_UNDER_SANITIZERS();
    const struct
    {
        const char* name;
        const char* head;
        const char* unit;  // repeated, then the marker, then `close` as often
        const char* close;
        const char* tail;
        const char* window;  // the binding's, at either size
    } cases[] = {
        {"a nest of subs", "package Shop;\nuse base 'Wx::Frame';\n", "sub f {\n    my $self = shift->SUPER::new(@_);\n",
         "}\n", "", "$self"},
        {"a nest of blocks", "package Shop;\nuse base 'Wx::Frame';\nsub new {\n    my $self = shift->SUPER::new(@_);\n",
         "    { $w = shift; my $v = ( 1; bless $w, 1;\n", ");}\n", "}\n", "$self"},
        {"a line of statements in an open bracket",
         "package Shop;\nuse base 'Wx::Frame';\nsub new {\n    my $self = shift->SUPER::new(@_); ",
         "$w = ( shift; my $v = [ 1; ", "", ");\n}\n", "$self"},
        {"a nest of dialog function calls",
         "package Shop;\n# PNX: dialog function BuyDialogFunc for Shop\nsub new {\n    my $self = "
         "shift->SUPER::new(@_);\n    &main::BuyDialogFunc( $self, 1 );\n",
         "    &main::BuyDialogFunc( $self->{a", "})", ";\n}\n", "$self"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        size_t work[2] = {0, 0};
        for (int k = 0; k < 2; ++k) {
            const int units = k == 0 ? 300 : 1200;
            std::string file = c.head;
            for (int i = 0; i < units; ++i)
                file += c.unit;
            file += "\n    # PNX: handler declarations for Shop\n";
            for (int i = 0; i < units; ++i)
                file += c.close;
            file += c.tail;
            const SourceLines lines = TextLines(file);
            int mark = 0;
            while (!lines[static_cast<size_t>(mark)].Contains("handler declarations"))
                ++mark;
            const std::vector<PerlToken> tokens = PerlFileTokens(lines);
            const size_t before = PerlWindowWork();
            wxString fault;
            const PerlHandlerPlace place = PerlHandlerBinding(lines, tokens, mark, "shop.pl", &fault);
            work[k] = PerlWindowWork() - before;
            EXPECT_EQ(place.window.ToStdString(), c.window) << units << " " << fault;
            EXPECT_TRUE(fault.empty()) << units << " " << fault;
        }
        EXPECT_GT(work[0], 0u);
        EXPECT_LT(work[1], 5 * work[0]) << work[0] << " then " << work[1];
    }
}

// Perl: the attributes of a Moo class ("has") are read once each, up to
// the next statement that may declare one, however many stand in
// brackets left open (each read on to the statement's end was the square).
TEST(ReadingWork, PerlAttributesAreReadOnce)
{
    SKIP_WORK_AT_SCALE_UNDER_SANITIZERS();
    size_t work[2] = {0, 0};
    for (int k = 0; k < 2; ++k) {
        const int units = k == 0 ? 300 : 1200;
        std::string file = "package Shop;\nuse Moo;\nhas dialog => (is => 'rwp');\n";
        for (int i = 0; i < units; ++i)
            file += "has w => ({\n";
        file += "sub BUILD {\n    my ($self) = @_;\n    my $dialog = Wx::Dialog->new(undef, -1, 'Buy');\n"
                "    $self->_set_dialog($dialog);\n    # PNX: handler declarations for Shop\n}\n";
        for (int i = 0; i < units; ++i)
            file += "})";
        file += ";\n";
        const SourceLines lines = TextLines(file);
        const int mark = 3 + units + 4;
        ASSERT_TRUE(lines[static_cast<size_t>(mark)].Contains("handler declarations"));
        const std::vector<PerlToken> tokens = PerlFileTokens(lines);
        const size_t before = PerlWindowWork();
        wxString fault;
        const wxString window = PerlWindowOfObject(lines, tokens, mark, "$_[0]", "shop.pl", &fault);
        work[k] = PerlWindowWork() - before;
        EXPECT_EQ(window.ToStdString(), "$_[0]->dialog") << units << " " << fault;
    }
    EXPECT_GT(work[0], 0u);
    EXPECT_LT(work[1], 5 * work[0]) << work[0] << " then " << work[1];
}

// Perl: a class's bases are read in one pass, each package followed up
// once however long their chain, and each attribute's builder once,
// however many the class reads above the mark (a look-up of every
// attribute for each read was the square).
TEST(ReadingWork, PerlBasesAndBuildersAreReadOnce)
{
    SKIP_WORK_AT_SCALE_UNDER_SANITIZERS();
    size_t work[2] = {0, 0};
    for (int k = 0; k < 2; ++k) {
        const int units = k == 0 ? 300 : 1200;
        std::string bases = "package Shop::P0;\nuse base 'Wx::Frame';\n", attributes, builders, reads;
        for (int i = 0; i < units; ++i) {
            const std::string n = std::to_string(i);
            if (i > 0)
                bases += "package Shop::P" + n + ";\nour @ISA = ('Shop::P" + std::to_string(i - 1) + "');\n";
            attributes += "has a" + n + " => (is => 'lazy');\n";
            builders += "sub _build_a" + n + " { my $w = Wx::Panel->new; $w }\n";
            reads += "    my $v" + n + " = $self->a" + n + ";\n";
        }
        // (Moo's extends would load Shop/P....pm, which may set the bases
        // anew: use parent -norequire loads nothing.)
        const std::string file = bases + "package Shop;\nuse Moo;\nuse parent -norequire, 'Shop::P" +
                                 std::to_string(units - 1) + "';\n" + attributes + builders + "sub init {\n    my ($self) = @_;\n" + reads +
                                 "    # PNX: handler declarations for Shop\n}\n";
        const SourceLines lines = TextLines(file);
        int mark = 0;
        while (!lines[static_cast<size_t>(mark)].Contains("handler declarations"))
            ++mark;
        const std::vector<PerlToken> tokens = PerlFileTokens(lines);
        const size_t before = PerlWindowWork();
        wxString fault;
        const PerlHandlerPlace place = PerlHandlerBinding(lines, tokens, mark, "shop.pl", &fault);
        const wxString window = PerlWindowOfObject(lines, tokens, mark, "$_[0]", "shop.pl", &fault);
        work[k] = PerlWindowWork() - before;
        EXPECT_EQ(place.window.ToStdString(), "$self") << units << " " << fault;
        EXPECT_EQ(window.ToStdString(), "$_[0]") << units << " " << fault;
    }
    EXPECT_GT(work[0], 0u);
    EXPECT_LT(work[1], 5 * work[0]) << work[0] << " then " << work[1];
}

// Perl: a menu bar set in a method the constructor calls is found by
// following each method of the class once, whatever calls it and however
// many methods of other packages share its name (each call looking them
// all up again was the square).
TEST(ReadingWork, PerlMenuBarFollowsEachMethodOnce)
{
    SKIP_WORK_AT_SCALE_UNDER_SANITIZERS();
    size_t work[2] = {0, 0};
    for (int k = 0; k < 2; ++k) {
        const int methods = k == 0 ? 300 : 1200;
        std::string calls, subs, others;
        for (int i = 0; i < methods; ++i) {
            const std::string name = "m" + std::to_string(i);
            calls += "    $self->" + name + ";\n";
            const std::string next = i + 1 < methods ? "    $it->m" + std::to_string(i + 1) + "();\n"
                                                     : "    $it->{frame}->SetMenuBar( Wx::MenuBar->new );\n";
            subs += "sub " + name + " {\n    my $it = shift;\n" + next + "}\n";
            others += "sub " + name + " { }\n";
        }
        const std::string file = "package Shop;\nsub new {\n    my $self = bless {}, shift;\n"
                                 "    $self->{frame} = Wx::Frame->new( undef, -1, 'Shop' );\n" +
                                 calls + "    $self->{dlg} = Wx::Dialog->new( $self->{frame}, -1, 'Buy' );\n"
                                 "    # PNX: handler declarations for Shop\n    return $self;\n}\n" +
                                 subs + "package Other;\n" + others;
        const SourceLines lines = TextLines(file);
        const int mark = 4 + methods + 1;
        ASSERT_TRUE(lines[static_cast<size_t>(mark)].Contains("handler declarations"));
        const std::vector<PerlToken> tokens = PerlFileTokens(lines);
        const size_t before = PerlWindowWork();
        wxString fault;
        const PerlHandlerPlace place = PerlHandlerBinding(lines, tokens, mark, "shop.pl", &fault, true);
        work[k] = PerlWindowWork() - before;
        EXPECT_EQ(place.window.ToStdString(), "$self->{frame}") << methods << " " << fault;
        EXPECT_TRUE(fault.empty()) << methods << " " << fault;
    }
    EXPECT_GT(work[0], 0u);
    EXPECT_LT(work[1], 5 * work[0]) << work[0] << " then " << work[1];
}

}  // namespace
