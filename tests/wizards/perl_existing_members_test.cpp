// The handler, menu-handler and getter wizards refuse a method name a Perl
// package already has, however the package gets it: a sub, an accessor a
// generator makes, an attribute of Moose, Moo or Mouse, a constant, a glob,
// an import, or a base the file defines. (check_members_perl.sh holds the
// same decision against perl's own ->can.)
#include "reading/text/SourceDecoding.h"
#include "wizards/GetterMerge.h"
#include "wizards/HandlerMerge.h"
#include "wizards/class_fixtures.h"

#include <gtest/gtest.h>

#include <string>

namespace perl_existing_members {
namespace {

// Which of the wizards Ask() plays. Handler and MenuHandler both end in MergeHandler and differ
// only in how their HandlerChoices are built, while Getter goes through MergeGetter. The rows
// spread the member forms over the three, so a form is mostly tried with one wizard only, and a
// new form needs a row for each wizard whose answer matters.
enum class Wizard
{
    Handler,
    MenuHandler,
    Getter,
};

// The class BuyDialog with `own` right below its package line (line 6 on,
// where `before` is empty), `before` above that line: the packages the
// class may inherit from.
std::string ClassFile(const std::string& before, const std::string& own)
{
    return "use strict;\n\n# PNX: classes\n\n" + before + "package BuyDialog;\n" + own +
           "\nsub new {\n    my $self = shift->SUPER::new(@_);\n    &main::BuyDialogFunc( $self, 1 );\n"
           "    # PNX: handler declarations for BuyDialog\n    $self;\n}\n\n# PNX: methods for BuyDialog\n\n"
           "# PNX: handler implementations for BuyDialog\n\npackage main;\n1;\n";
}

// Runs one wizard on one file text and gives back its result, refusal or not. The texts are built
// anew on each call, so no reading of an earlier row's file can answer for this one. No perlPath
// is set here: the rows are about what the file's own text shows.
MergeResult Ask(Wizard wizard, const std::string& file, const std::string& method)
{
    MergeTexts texts;
    // Set before SourceFile() is asked below, since which file the lines belong to goes with the
    // language.
    texts.language = CodeLanguage::Perl;
    texts.SetLines(texts.SourceFile(), SourceTextLines(file));
    texts.sourceName = "shop.pl";
    // The getter's choices are filled by position, so a change in the order of GetterChoices'
    // fields would put the method name in the wrong one.
    if (wizard == Wizard::Getter)
        return MergeGetter(texts, {"BuyDialog", "wxButton", "ID_BUY", method, ""});
    HandlerChoices choices;
    // A menu handler differs from a button's only in the choices; from here on both take the same
    // path through MergeHandler.
    if (wizard == Wizard::MenuHandler) {
        choices = MenuHandlerChoices("BuyDialog", "ID_OPEN", 0, method, "");
    } else {
        choices = fixtures::ButtonClickChoices(method);
        // The fixture's choices are turned to the class that ClassFile() writes. The name has to
        // match the package line and the three markers that carry it.
        choices.className = "BuyDialog";
        choices.controlId = "wxID_OK";
    }
    return MergeHandler(texts, choices);
}

// One question to a wizard: a class text made of `before` and `own`, the method name asked for,
// and what the answer must hold. The rows are filled by position, so a new field belongs at the
// end or in every row.
struct MemberCase
{
    // Shown through SCOPED_TRACE when the row fails; it plays no part in the check.
    const char* name;
    const char* before;  // above "package BuyDialog;"
    const char* own;     // below it, from line 6 (where `before` is empty)
    Wizard wizard;
    // The name the wizard is asked to write, which need not stand in the class text: "set_gift"
    // and "_gift_accessor" are names that a generator makes out of "gift".
    const char* method;
    // What the refusal says ("a method gift (shop.pl, line 7)"); empty: the
    // name goes in.
    const char* refused;
};

const char* const kAccessorBase = "use base qw(Wx::Dialog Class::Accessor::Fast);\n";

const MemberCase kMemberCases[] = {
    // The three of the report.
    {"Class::Accessor::Fast's read-only accessor", "",
     "use base qw(Wx::Dialog Class::Accessor::Fast);\n__PACKAGE__->mk_ro_accessors(qw(opened_at));", Wizard::Getter,
     "opened_at", "a method opened_at (shop.pl, line 7)"},
    {"Class::Accessor's accessor", "", "use base qw(Wx::Dialog Class::Accessor);\n__PACKAGE__->mk_accessors(qw(gift));",
     Wizard::Handler, "gift", "a method gift (shop.pl, line 7)"},
    {"Moose's attribute", "", "use Moose;\nextends 'Wx::Dialog';\nhas 'basket' => ( is => 'rw' );", Wizard::Getter,
     "basket", "a method basket (shop.pl, line 8)"},
    // Class::Accessor and its kin.
    {"the class by name, a write-only accessor, strings", "",
     "use base qw(Wx::Dialog Class::Accessor::Faster);\nBuyDialog->mk_wo_accessors('note', \"total\");",
     Wizard::MenuHandler, "total", "a method total (shop.pl, line 7)"},
    {"the alias Class::Accessor makes", "", "use base qw(Wx::Dialog Class::Accessor);\n__PACKAGE__->mk_accessors(qw(gift));",
     Wizard::Handler, "_gift_accessor", "a method _gift_accessor (shop.pl, line 7)"},
    {"follow_best_practice: set_NAME", "",
     "use base qw(Wx::Dialog Class::Accessor);\n__PACKAGE__->follow_best_practice;\n__PACKAGE__->mk_accessors(qw(gift));",
     Wizard::Handler, "set_gift", "a method set_gift (shop.pl, line 8)"},
    {"follow_best_practice: no NAME", "",
     "use base qw(Wx::Dialog Class::Accessor);\n__PACKAGE__->follow_best_practice;\n__PACKAGE__->mk_accessors(qw(gift));",
     Wizard::Handler, "gift", ""},
    {"follow_best_practice: a read-only one has no set_NAME", "",
     "use base qw(Wx::Dialog Class::Accessor);\n__PACKAGE__->follow_best_practice;\n"
     "__PACKAGE__->mk_ro_accessors(qw(gift));",
     Wizard::Handler, "set_gift", ""},
    {"Class::Accessor::Lite's use", "",
     "use base 'Wx::Dialog';\nuse Class::Accessor::Lite (\n    rw => [qw(total)],\n    ro => ['opened_at'],\n"
     "    new => 1,\n);",
     Wizard::Getter, "opened_at", "a method opened_at (shop.pl, line 7)"},
    {"Class::Accessor::Lite's write-only one", "",
     "use base 'Wx::Dialog';\nuse Class::Accessor::Lite (new => 1, wo => [qw(OnNote)]);", Wizard::Handler, "OnNote",
     "a method OnNote (shop.pl, line 7)"},
    {"Class::Accessor::Lite called, in the package in effect", "",
     "use base 'Wx::Dialog';\nClass::Accessor::Lite->mk_ro_accessors(qw(till));", Wizard::Getter, "till",
     "a method till (shop.pl, line 7)"},
    // Moose, Moo and Mouse.
    {"Moo's rwp", "", "use Moo;\nextends 'Wx::Dialog';\nhas dialog => (is => 'rwp', predicate => 1, clearer => 1);",
     Wizard::Handler, "_set_dialog", "a method _set_dialog (shop.pl, line 8)"},
    {"Moo's predicate => 1", "", "use Moo;\nextends 'Wx::Dialog';\nhas dialog => (is => 'rwp', predicate => 1);",
     Wizard::Handler, "has_dialog", "a method has_dialog (shop.pl, line 8)"},
    {"Moo's clearer => 1 of a name with _", "", "use Moo;\nextends 'Wx::Dialog';\nhas _till => (is => 'ro', clearer => 1);",
     Wizard::Handler, "_clear_till", "a method _clear_till (shop.pl, line 8)"},
    {"Moo's lazy => 1", "", "use Moo;\nextends 'Wx::Dialog';\nhas till => (is => 'ro', lazy => 1);", Wizard::Handler,
     "_build_till", "a method _build_till (shop.pl, line 8)"},
    {"Moose's lazy_build", "", "use Moose;\nextends 'Wx::Dialog';\nhas till => (is => 'ro', lazy_build => 1);",
     Wizard::Handler, "clear_till", "a method clear_till (shop.pl, line 8)"},
    {"a list of attributes", "", "use Mouse;\nextends 'Wx::Dialog';\nhas [qw(left right)] => (is => 'ro');",
     Wizard::Getter, "right", "a method right (shop.pl, line 8)"},
    {"has with its list in brackets", "", "use Moose;\nextends 'Wx::Dialog';\nhas ( 'basket', is => 'rw' );",
     Wizard::Getter, "basket", "a method basket (shop.pl, line 8)"},
    {"an inherited attribute changed", "", "use Moose;\nextends 'Wx::Dialog';\nhas '+basket' => (default => 1);",
     Wizard::Getter, "basket", "a method basket (shop.pl, line 8)"},
    {"is => 'bare' makes no accessor", "",
     "use Moose;\nextends 'Wx::Dialog';\nhas cart => (is => 'bare', reader => 'get_cart', handles => [qw(add_item)]);",
     Wizard::Getter, "cart", ""},
    {"the reader named", "",
     "use Moose;\nextends 'Wx::Dialog';\nhas cart => (is => 'bare', reader => 'get_cart', handles => [qw(add_item)]);",
     Wizard::Getter, "get_cart", "a method get_cart (shop.pl, line 8)"},
    {"the handles list", "",
     "use Moose;\nextends 'Wx::Dialog';\nhas cart => (is => 'bare', reader => 'get_cart', handles => [qw(add_item)]);",
     Wizard::Handler, "add_item", "a method add_item (shop.pl, line 8)"},
    {"the handles hash: its keys", "",
     "use Moose;\nextends 'Wx::Dialog';\nhas cart => (\n    is      => 'ro',\n    handles => { pay => 'charge' },\n);",
     Wizard::Handler, "pay", "a method pay (shop.pl, line 8)"},
    {"the handles hash: not its values", "",
     "use Moose;\nextends 'Wx::Dialog';\nhas cart => (\n    is      => 'ro',\n    handles => { pay => 'charge' },\n);",
     Wizard::Handler, "charge", ""},
    // (Not "register", which no generated code may name: its refusal
    // would say nothing of the init_arg.)
    {"the builder named, not the init_arg", "",
     "use Moose;\nextends 'Wx::Dialog';\nhas till => (is => 'ro', builder => '_make_till', init_arg => 'drawer');",
     Wizard::Handler, "drawer", ""},
    {"the builder named", "",
     "use Moose;\nextends 'Wx::Dialog';\nhas till => (is => 'ro', builder => '_make_till', init_arg => 'drawer');",
     Wizard::Handler, "_make_till", "a method _make_till (shop.pl, line 8)"},
    // Constants and globs.
    {"a constant", "", "use base 'Wx::Dialog';\nuse constant OPENED => 1;", Wizard::Handler, "OPENED",
     "a member named OPENED (shop.pl, line 7)"},
    {"a hash of constants", "", "use base 'Wx::Dialog';\nuse constant { RED => 1, BLUE => 2 };", Wizard::Handler, "BLUE",
     "a member named BLUE (shop.pl, line 7)"},
    {"a glob given a sub", "", "use base 'Wx::Dialog';\n*gift = sub { 1 };", Wizard::Handler, "gift",
     "a member named gift (shop.pl, line 7)"},
    {"a glob given another sub", "", "use base 'Wx::Dialog';\n*gift = \\&other;", Wizard::Handler, "gift",
     "a member named gift (shop.pl, line 7)"},
    {"a glob named in a string", "", "use base 'Wx::Dialog';\n*{\"gift\"} = sub { 1 };", Wizard::Handler, "gift",
     "a member named gift (shop.pl, line 7)"},
    {"a glob named with the package", "", "use base 'Wx::Dialog';\n*{__PACKAGE__ . \"::gift\"} = sub { 1 };",
     Wizard::Handler, "gift", "a member named gift (shop.pl, line 7)"},
    // The bases the file defines.
    {"a sub of a base named by use parent -norequire", "package ShopBase;\nsub OnGift { }\n",
     "use parent -norequire, 'Wx::Dialog', 'ShopBase';", Wizard::Handler, "OnGift",
     "a method OnGift (shop.pl, line 6)"},
    {"an accessor of a base's base named by our @ISA",
     "package Till;\nuse base 'Class::Accessor';\nTill->mk_accessors(qw(drawer));\npackage ShopBase;\nuse base 'Till';\n",
     "our @ISA = ('Wx::Dialog', 'ShopBase');", Wizard::Getter, "drawer", "a method drawer (shop.pl, line 7)"},
    {"an attribute of a base named by extends", "package ShopBase;\nuse Moose;\nhas basket => (is => 'ro');\n",
     "use Moose;\nextends 'Wx::Dialog', 'ShopBase';", Wizard::Getter, "basket", "a method basket (shop.pl, line 7)"},
    {"follow_best_practice in a base the file defines",
     "package ShopBase;\nuse base 'Class::Accessor';\nShopBase->follow_best_practice;\n",
     "use base qw(Wx::Dialog ShopBase);\n__PACKAGE__->mk_accessors(qw(gift));", Wizard::Handler, "get_gift",
     "a method get_gift (shop.pl, line 10)"},
    // What the reader doesn't read: the names given count.
    {"a generator not read, called on the package", "",
     "use base qw(Wx::Dialog Class::Accessor::Grouped);\n__PACKAGE__->mk_group_accessors(simple => qw(gift));",
     Wizard::Handler, "gift", "a member named gift (shop.pl, line 7)"},
    {"an import", "", "use base 'Wx::Dialog';\nuse List::Util qw(max);", Wizard::Handler, "max",
     "a member named max (shop.pl, line 7)"},
    {"names made at run time: the class is left alone", "",
     "use base qw(Wx::Dialog Class::Accessor);\nmy @fields = qw(gift);\n__PACKAGE__->mk_accessors(@fields);",
     Wizard::Handler, "OnBuy", "names made at run time"},
    {"a base whose methods are made at run time: the class is left alone",
     "package ShopBase;\nuse base 'Class::Accessor';\nShopBase->mk_accessors(@ShopBase::FIELDS);\n",
     "use parent -norequire, 'Wx::Dialog', 'ShopBase';", Wizard::Handler, "OnBuy",
     "ShopBase, a base of BuyDialog, may have any method"},
};

}  // namespace
}  // namespace perl_existing_members

// Takes each row through ClassFile() and Ask() and compares only a part of the message, so the
// wording around it may change without breaking the rows. The checks are EXPECTs, so one failing
// row doesn't hide those after it.
TEST(PerlExistingMembers, AWizardRefusesANameThePackageHasHoweverItGetsIt)
{
    using namespace perl_existing_members;
    for (const MemberCase& c : kMemberCases) {
        SCOPED_TRACE(c.name);
        const MergeResult result = Ask(c.wizard, ClassFile(c.before, c.own), c.method);
        const std::string message = result.message.ToStdString();
        // Rows that expect no refusal need a check of their own below: find() matches an empty
        // string at position 0 of whatever message comes back, so the search would pass even for a
        // refusal.
        const std::string refused = c.refused;
        // A name not refused as one the class has goes in: no other
        // refusal stands in for that.
        if (refused.empty())
            EXPECT_TRUE(result.Ok()) << message;
        else
            EXPECT_NE(message.find(refused), std::string::npos) << message;
    }
}

// A name the package doesn't have goes in, with the same forms around it.
TEST(PerlExistingMembers, ANameNoFormMakesGoesIn)
{
    using namespace perl_existing_members;
    const std::string own =
        std::string(kAccessorBase) +
        "__PACKAGE__->mk_accessors(qw(gift));\nuse constant OPENED => 1;\n*till = sub { 1 };\n";
    // All three wizards get the same text, unlike the rows above, which name one each.
    for (Wizard wizard : {Wizard::Handler, Wizard::MenuHandler, Wizard::Getter}) {
        const MergeResult result = Ask(wizard, ClassFile("", own), "OnGiftTaken");
        // The message is printed on failure, since it tells which member or form the wizard took
        // for the new name.
        EXPECT_TRUE(result.Ok()) << result.message;
    }
}
