// The handler, menu-handler and getter wizards refuse a method name a Perl
// class gets from outside its own file, naming where it comes from: its
// bases' and roles' subs and attributes in the distribution's lib/ (found
// as perl finds them, any depth), Class::Accessor's, Moose::Object's and
// Mouse::Object's methods, Exporter's default imports, UNIVERSAL's, and the
// toolkit's (asked of the installed wxPerl). Where a source can't be read
// (a module not found, a role applied at run time), the class is left
// alone, saying which. (check_members_perl.sh holds the same decisions
// against perl's own ->can.)
#include "reading/text/SourceDecoding.h"
#include "support/TestSupport.h"
#include "wizards/GetterMerge.h"
#include "wizards/HandlerMerge.h"
#include "wizards/WizardMerge.h"
#include "wizards/class_fixtures.h"

#include <wx/filename.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

namespace perl_inherited_members {
namespace {

enum class Wizard
{
    Handler,
    Getter,
};

// The class BuyDialog of shop.pl, `own` right below its package line.
std::string ClassFile(const std::string& own)
{
    return "use strict;\n\n# PNX: classes\n\npackage BuyDialog;\n" + own +
           "\nsub new {\n    my $self = shift->SUPER::new(@_);\n    &main::BuyDialogFunc( $self, 1 );\n"
           "    # PNX: handler declarations for BuyDialog\n    $self;\n}\n\n# PNX: methods for BuyDialog\n\n"
           "# PNX: handler implementations for BuyDialog\n\npackage main;\n1;\n";
}

// The distribution the rows' program stands in: dist/shop.pl beside
// dist/lib/.
const wxString& Distribution()
{
    static const wxString root = [] {
        const wxString folder = TempDir() + "/perl_inherited_members";
        const auto write = [&](const wxString& path, const std::string& text) {
            wxFileName::Mkdir(wxFileName(folder + "/" + path).GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
            std::ofstream((folder + "/" + path).fn_str().data(), std::ios::binary) << text;
        };
        write("dist/lib/Shop/Role/HasDialog.pm",
              "package Shop::Role::HasDialog;\nuse Moo::Role;\n\nhas dialog => (is => 'lazy');\n"
              "has panel => (is => 'ro');\nsub describe { 'a dialog' }\n1;\n");
        write("dist/lib/Shop/Root.pm", "package Shop::Root;\nuse strict;\n\nsub OnHelp { 1 }\nsub till { 1 }\n1;\n");
        write("dist/lib/Shop/Base.pm",
              "package Shop::Base;\nuse parent 'Shop::Root';\nuse parent -norequire, 'Wx::Dialog';\n"
              "sub OnGift { 1 }\n1;\n");
        write("dist/lib/Shop/Left.pm", "package Shop::Left;\nuse parent 'Shop::Root';\nsub left { 1 }\n1;\n");
        write("dist/lib/Shop/Right.pm", "package Shop::Right;\nuse parent 'Shop::Root';\nsub right { 1 }\n1;\n");
        write("dist/lib/Shop/Lost.pm", "package Shop::Lost;\nuse parent 'Shop::Nowhere';\n1;\n");
        write("dist/lib/Shop/Export.pm",
              "package Shop::Export;\nuse Exporter 'import';\nour @EXPORT = qw(price_of);\nsub price_of { 1 }\n1;\n");
        return folder + "/dist";
    }();
    return root;
}

MergeResult Ask(Wizard wizard, const std::string& own, const std::string& method)
{
    MergeTexts texts;
    texts.language = CodeLanguage::Perl;
    texts.SetLines(texts.SourceFile(), SourceTextLines(ClassFile(own)));
    texts.sourceName = "shop.pl";
    texts.perlPath = Distribution() + "/shop.pl";
    if (wizard == Wizard::Getter)
        return MergeGetter(texts, {"BuyDialog", "wxButton", "ID_BUY", method, ""});
    HandlerChoices choices = fixtures::ButtonClickChoices(method);
    choices.className = "BuyDialog";
    choices.controlId = "wxID_OK";
    return MergeHandler(texts, choices);
}

struct PerlInheritedCase
{
    const char* name;
    const char* own;  // below "package BuyDialog;"
    Wizard wizard;
    const char* method;
    // What the refusal says; empty: the merge applies.
    const char* refused;
};

const PerlInheritedCase kCases[] = {
    // A role in lib/: its lazy attribute, its plain one, its sub.
    {"a role's lazy attribute", "use Moo;\nextends 'Wx::Dialog';\nwith 'Shop::Role::HasDialog';", Wizard::Getter,
     "dialog", "a method dialog from Shop/Role/HasDialog.pm, line 4"},
    {"a role's attribute", "use Moo;\nextends 'Wx::Dialog';\nwith 'Shop::Role::HasDialog';", Wizard::Handler, "panel",
     "a method panel from Shop/Role/HasDialog.pm, line 5"},
    {"a role's sub", "use Moo;\nextends 'Wx::Dialog';\nwith 'Shop::Role::HasDialog';", Wizard::Handler, "describe",
     "a method describe from Shop/Role/HasDialog.pm, line 6"},
    // Bases in lib/, one and two levels deep, and a diamond.
    {"a base's sub", "use parent -norequire, 'Wx::Dialog';\nuse parent 'Shop::Base';", Wizard::Handler, "OnGift", "Shop/Base.pm, line 4"},
    {"a base's base's sub", "use parent -norequire, 'Wx::Dialog';\nuse parent 'Shop::Base';", Wizard::Handler, "OnHelp", "Shop/Root.pm, line 4"},
    {"a diamond's top", "use parent -norequire, 'Wx::Dialog';\nuse parent qw(Shop::Left Shop::Right);",
     Wizard::Getter, "till", "Shop/Root.pm, line 5"},
    {"a diamond's right", "use parent -norequire, 'Wx::Dialog';\nuse parent qw(Shop::Left Shop::Right);",
     Wizard::Handler, "right", "Shop/Right.pm, line 3"},
    // The frameworks' own methods.
    {"Class::Accessor's mk_accessors", "use base qw(Wx::Dialog Class::Accessor);", Wizard::Handler, "mk_accessors",
     "Class::Accessor"},
    {"Class::Accessor's follow_best_practice", "use base qw(Wx::Dialog Class::Accessor::Fast);", Wizard::Handler,
     "follow_best_practice", "Class::Accessor"},
    {"Moose::Object's does", "use Moose;\nextends 'Moose::Object', 'Wx::Dialog';", Wizard::Handler, "does",
     "Moose::Object::does"},
    {"Moose::Object's BUILDARGS", "use Moose;\nextends 'Moose::Object', 'Wx::Dialog';", Wizard::Handler, "BUILDARGS",
     "Moose::Object::BUILDARGS"},
    {"Mouse::Object's BUILDARGS", "use Mouse;\nextends 'Mouse::Object', 'Wx::Dialog';", Wizard::Handler, "BUILDARGS", "Mouse::Object::BUILDARGS"},
    // Exporter's default imports.
    {"use Carp: croak", "use base 'Wx::Dialog';\nuse Carp;", Wizard::Handler, "croak", "a member named croak from Carp.pm"},
    {"a lib/ module's @EXPORT", "use base 'Wx::Dialog';\nuse Shop::Export;", Wizard::Handler, "price_of",
     "Shop/Export.pm, line 3"},
    {"an empty import list imports nothing", "use base 'Wx::Dialog';\nuse Carp ();", Wizard::Handler, "croak", ""},
    // UNIVERSAL.
    {"UNIVERSAL::can", "use base 'Wx::Dialog';", Wizard::Handler, "can", "UNIVERSAL::can"},
    {"UNIVERSAL::VERSION", "use base 'Wx::Dialog';", Wizard::Getter, "VERSION", "UNIVERSAL::VERSION"},
    // The toolkit's own, through a base in lib/ too.
    {"the toolkit's Show", "use base 'Wx::Dialog';", Wizard::Handler, "Show", "::Show, which a new method"},
    {"the toolkit's Close through a base in lib/", "use parent -norequire, 'Wx::Dialog';\nuse parent 'Shop::Base';", Wizard::Handler, "Close", "::Close"},
    // Left alone.
    {"a role applied at run time", "use base 'Wx::Dialog';\nRole::Tiny->apply_roles_to_package(__PACKAGE__, 'Shop::Role::HasDialog');",
     Wizard::Handler, "OnBuy", "at run time"},
    {"a base not found", "use parent 'Wx::Dialog', 'Shop::Missing';", Wizard::Handler, "OnBuy", "Shop::Missing"},
    {"a base's base not found", "use parent 'Wx::Dialog', 'Shop::Lost';", Wizard::Handler, "OnBuy", "Shop::Nowhere"},
    // What the class doesn't get goes in.
    {"a name none of them has", "use parent -norequire, 'Wx::Dialog';\nuse parent 'Shop::Base';\nuse Carp;", Wizard::Handler, "OnBuy", ""},
    {"a name no role has", "use Moo;\nextends 'Wx::Dialog';\nwith 'Shop::Role::HasDialog';", Wizard::Getter, "GetBuy",
     ""},
    {"the reader named: no accessor of the attribute's name",
     "use Moose;\nextends 'Wx::Dialog';\nhas cart => (is => 'ro', reader => 'get_cart');", Wizard::Getter, "cart", ""},
    {"Moose's sugar after no Moose", "use Moose;\nextends 'Wx::Dialog';\nno Moose;", Wizard::Handler, "after", ""},
};

}  // namespace
}  // namespace perl_inherited_members

// Failing first: every refusal row applied (the sub written over the
// member), "a role applied at run time" and the modules not found applied,
// and the reader named and "no Moose" rows were refused as names the class
// has.
TEST(PerlInheritedMembers, AWizardRefusesANameTheClassGetsFromOutsideItsFile)
{
    using namespace perl_inherited_members;
    for (const PerlInheritedCase& c : kCases) {
        SCOPED_TRACE(c.name);
        const MergeResult result = Ask(c.wizard, c.own, c.method);
        const std::string message = result.message.ToStdString();
        const std::string refused = c.refused;
        if (refused.empty())
            EXPECT_TRUE(result.Ok()) << message;
        else
            EXPECT_NE(message.find(refused), std::string::npos) << message;
    }
}

// Where the installed perl can't be asked (a fake perl first on PATH that
// answers nothing, or anything but the listing), a class of the toolkit
// is left alone, saying why; a class that takes nothing from the toolkit
// still gets UNIVERSAL's methods as every perl has them.
TEST(PerlInheritedMembers, AToolkitClassIsLeftAloneWherePerlCantBeAsked)
{
    using namespace perl_inherited_members;
    const wxString folder = TempDir() + "/perl_inherited_fake";
    const char* const fakes[] = {"#!/bin/sh\nexit 0\n", "#!/bin/sh\necho yes\nexit 0\n", "#!/bin/sh\nexit 1\n"};
    const char* old = std::getenv("PATH");
    const std::optional<std::string> path = old ? std::optional<std::string>(old) : std::nullopt;
    int row = 0;
    for (const char* fake : fakes) {
        SCOPED_TRACE(fake);
        const wxString bin = folder + wxString::Format("/%d", ++row);
        wxFileName::Mkdir(bin, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        std::ofstream((bin + "/perl").fn_str().data(), std::ios::binary) << fake;
        wxFileName((bin + "/perl")).SetPermissions(wxPOSIX_USER_READ | wxPOSIX_USER_WRITE | wxPOSIX_USER_EXECUTE);
        setenv("PATH", (bin.utf8_string() + ":" + path.value_or("/usr/bin:/bin")).c_str(), 1);
        const MergeResult toolkit = Ask(Wizard::Handler, "use base 'Wx::Dialog';", "OnBuy");
        EXPECT_NE(toolkit.message.Find("could not be asked of the installed perl"), wxNOT_FOUND) << toolkit.message;
        MergeTexts texts;
        texts.language = CodeLanguage::Perl;
        texts.SetLines(texts.SourceFile(), SourceTextLines("package Shop::Local;\nsub total { 1 }\npackage BuyDialog;\n"
                                                           "use parent -norequire, 'Shop::Local';\n1;\n"));
        texts.sourceName = "shop.pl";
        const MergeResult universal = NewMethodRefusal(texts, "BuyDialog", "can");
        EXPECT_NE(universal.message.Find("UNIVERSAL::can"), wxNOT_FOUND) << universal.message;
    }
    if (path)
        setenv("PATH", path->c_str(), 1);
    else
        unsetenv("PATH");
}
