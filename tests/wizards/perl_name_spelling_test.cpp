// Perl's speller: every name the wizards write into a user's Perl file, as
// perl reaches it at that line. The generated code lives in the package in
// effect where the file loads it; the toolkit's names are written in full;
// the window is the variable the code above the marker holds it in. Then
// the wizards themselves write what the speller spells.
// (check_wizard_shapes_perl.sh runs files of these shapes under perl -w.)
#include "reading/structure_test_lines.h"
#include "wizards/ClassGenerator.h"
#include "wizards/GetterMerge.h"
#include "wizards/HandlerMerge.h"
#include "wizards/NameSpelling.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <wx/filename.h>

#include <fstream>
#include <string>

namespace {

// The class BuyDialog with `load` (the lines that load the generated code)
// above it; its constructor holds the window in $self.
std::string PerlShopFile(const std::string& load)
{
    return "use strict;\nuse warnings;\nuse Wx;\n" + load +
           "\n# PNX: classes\n\npackage BuyDialog;\nuse base 'Wx::Dialog';\n\nsub new {\n"
           "    my $self = shift->SUPER::new(@_);\n"
           "    # PNX: handler declarations for BuyDialog\n    return $self;\n}\n\n"
           "# PNX: methods for BuyDialog\n\n# PNX: handler implementations for BuyDialog\n\npackage main;\n1;\n";
}

// The skeleton's own load: in main, before any package statement.
const char kPerlSkeletonLoad[] =
    "BEGIN {\n    my $generated = File::Basename::dirname(Cwd::abs_path(__FILE__)) . \"/shop_pnx.pl\";\n"
    "    do $generated;\n}\n";

MergeTexts PerlShopTexts(const std::string& file)
{
    MergeTexts texts;
    texts.language = CodeLanguage::Perl;
    texts.SetLines(MarkerFile::Perl, TextLines(file));
    texts.sourceName = "shop.pl";
    return texts;
}

// The index of the first line that holds `text`.
int PerlLineHolding(const MergeTexts& texts, const char* text)
{
    for (size_t i = 0; i < texts.Source().size(); ++i)
        if (texts.Source()[i].Contains(text))
            return static_cast<int>(i);
    return -1;
}

// What the speller answers below the handler declarations marker (or at
// the new-class marker for NewClass), or "refused: " and why.
std::string PerlSpelled(const std::string& file, NamePlace::Scope scope, NameEntity entity, const char* name)
{
    const MergeTexts texts = PerlShopTexts(file);
    const char* marker = scope == NamePlace::Scope::NewClass ? "PNX: classes"
                         : scope == NamePlace::Scope::NewMember ? "PNX: handler implementations"
                                                                : "PNX: handler declarations";
    NamePlace place;
    place.file = MarkerFile::Perl;
    place.line = PerlLineHolding(texts, marker) + 1;
    place.className = "BuyDialog";
    place.scope = scope;
    const std::unique_ptr<NameSpeller> speller = MakeNameSpeller(texts, place);
    const wxString spelled = speller->Spell(entity, name);
    if (speller->Refused())
        return "refused: " + speller->Refusal().ToStdString();
    return spelled.ToStdString();
}

constexpr NamePlace::Scope kPerlStatements = NamePlace::Scope::Statements;
constexpr NamePlace::Scope kPerlNewMember = NamePlace::Scope::NewMember;
constexpr NamePlace::Scope kPerlNewClass = NamePlace::Scope::NewClass;

}  // namespace

// The generated code's functions use its identifiers as "$main::NAME": it
// works loaded in package main, where its names are written in full; a file
// that loads it ("do" and "require" compile it in the package in effect)
// in another package is refused, naming that line.
TEST(PerlNameSpelling, GeneratedNamesAreMainsWhereTheFileLoadsThemThere)
{
    const struct
    {
        const char* name;
        std::string load;
        const char* id;        // ID_BUY
        const char* function;  // BuyDialogFunc
    } cases[] = {
        {"loaded by another file", "", "do { no warnings 'once'; $main::ID_BUY }", "&main::BuyDialogFunc"},
        // Loaded while the file is compiled, the generated code declares
        // its identifiers before perl looks for names used once. Failing
        // first: the guard was written there too.
        {"the skeleton's load", kPerlSkeletonLoad, "$main::ID_BUY", "&main::BuyDialogFunc"},
        {"required in BEGIN", "BEGIN { require 'shop_pnx.pl'; }\n", "$main::ID_BUY", "&main::BuyDialogFunc"},
        {"required in BEGIN below a package", "package Other;\n1;\npackage main;\nBEGIN {\n    require 'shop_pnx.pl';\n}\n",
         "$main::ID_BUY", "&main::BuyDialogFunc"},
        {"required at run time", "require 'shop_pnx.pl';\n", "do { no warnings 'once'; $main::ID_BUY }",
         "&main::BuyDialogFunc"},
        {"required in main below a package", "package Other;\n1;\npackage main;\nrequire 'shop_pnx.pl';\n",
         "do { no warnings 'once'; $main::ID_BUY }", "&main::BuyDialogFunc"},
        {"required in a block in main inside a package",
         "package Shop;\n{\n    package main;\n    require 'shop_pnx.pl';\n}\npackage main;\n",
         "do { no warnings 'once'; $main::ID_BUY }", "&main::BuyDialogFunc"},
        // A comment that names the file loads nothing.
        {"named in a comment only", "package Other;\n# require 'shop_pnx.pl';\npackage main;\n",
         "do { no warnings 'once'; $main::ID_BUY }", "&main::BuyDialogFunc"},
        {"named in a comment in another package, required in main",
         "package Other;\n# require 'shop_pnx.pl';\npackage main;\nrequire 'shop_pnx.pl';\n",
         "do { no warnings 'once'; $main::ID_BUY }", "&main::BuyDialogFunc"},
        // Failing first: the wizards wrote $main::ID_BUY, which nothing declares.
        {"required in a package", "package Shop::Buy;\nrequire './shop_pnx.pl';\n",
         "refused: shop.pl, line 5 loads the program's generated code in package Shop::Buy,",
         "refused: shop.pl, line 5 loads the program's generated code in package Shop::Buy,"},
        {"done in a package block", "package Shop {\n    do './shop_pnx.pl';\n}\n",
         "refused: shop.pl, line 5 loads the program's generated code in package Shop,",
         "refused: shop.pl, line 5 loads the program's generated code in package Shop,"},
        // Documentation and the text after __END__ load nothing.
        {"named in documentation in a package",
         "package Other;\n\n=head1 USE\n\n  require 'shop_pnx.pl';\n\n=cut\n\npackage main;\n",
         "do { no warnings 'once'; $main::ID_BUY }", "&main::BuyDialogFunc"},
        {"named in a here-document in a package",
         "package Other;\nprint <<EOT;\nrequire 'shop_pnx.pl';\nEOT\npackage main;\n",
         "do { no warnings 'once'; $main::ID_BUY }", "&main::BuyDialogFunc"},
        {"required in a package, named in a comment in main below",
         "package Shop;\nrequire 'shop_pnx.pl';\npackage main;\n# shop_pnx.pl holds the identifiers\n",
         "refused: shop.pl, line 5 loads the program's generated code in package Shop,",
         "refused: shop.pl, line 5 loads the program's generated code in package Shop,"},
        {"named in a package, done by a variable",
         "package Loader;\nmy $file = 'shop_pnx.pl';\ndo $file or die;\npackage main;\n",
         "refused: shop.pl, line 6 loads the program's generated code in package Loader,",
         "refused: shop.pl, line 6 loads the program's generated code in package Loader,"},
        // The package at the "require" or "do" of the path's variable
        // decides, as it does for perl. Failing first: refused, naming the
        // line that makes the path (in package Shop::Register).
        {"a path made in a package, required in main in a sub",
         "package Shop::Register;\nuse File::Basename ();\nsub load_ui {\n"
         "    my $generated = File::Basename::dirname(__FILE__) . '/shop_pnx.pl';\n    package main;\n"
         "    require $generated;\n}\nload_ui();\n",
         "do { no warnings 'once'; $main::ID_BUY }", "&main::BuyDialogFunc"},
        {"a path made in a package, done in main in a bare block",
         "package Shop::Register;\n{\n    my $generated = './shop_pnx.pl';\n    package main;\n    do $generated;\n}\n",
         "do { no warnings 'once'; $main::ID_BUY }", "&main::BuyDialogFunc"},
        {"a path made in main, done in a package",
         "my $generated = './shop_pnx.pl';\npackage Shop::Register;\ndo $generated;\npackage main;\n",
         "refused: shop.pl, line 6 loads the program's generated code in package Shop::Register,",
         "refused: shop.pl, line 6 loads the program's generated code in package Shop::Register,"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = PerlShopFile(c.load);
        for (const NamePlace::Scope scope : {kPerlStatements, kPerlNewMember, kPerlNewClass}) {
            const std::string id = PerlSpelled(file, scope, NameEntity::GeneratedId, "ID_BUY");
            const std::string function = PerlSpelled(file, scope, NameEntity::GeneratedFunction, "BuyDialogFunc");
            EXPECT_EQ(id.substr(0, std::string(c.id).size()), c.id) << id;
            EXPECT_EQ(function.substr(0, std::string(c.function).size()), c.function) << function;
        }
    }
}

// A module that a "use" loads while perl compiles the file, whose own file
// loads the generated code in main, declares its identifiers before perl
// looks for names used once: they are written plainly. The module is
// found through the file's "use lib" or the distribution's lib/ beside
// the file's folder or its parent; where it isn't found, loads the code
// in another package or only in a sub, the guard stays. Failing first: the
// guard was written in each.
TEST(PerlNameSpelling, AModuleTheFileUsesMayLoadTheGeneratedCode)
{
    const wxString root = TempDir() + "/perl_used_modules";
    const auto write = [&](const wxString& path, const std::string& text) {
        wxFileName::Mkdir(wxFileName(root + "/" + path).GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        std::ofstream((root + "/" + path).fn_str().data(), std::ios::binary) << text;
    };
    write("dist/lib/Shop/UI/Designer.pm", "package main;\nrequire 'Shop/UI/shop_pnx.pl';\n1;\n");
    write("dist/mylib/Shop/UI/Mine.pm",
          "package Shop::UI::Mine;\n{\n    my $ui = 'Shop/UI/shop_pnx.pl';\n    package main;\n    do $ui;\n}\n1;\n");
    write("dist/lib/Shop/UI/Late.pm",
          "package Shop::UI::Late;\nsub load {\n    package main;\n    require 'Shop/UI/shop_pnx.pl';\n}\n1;\n");
    write("dist/lib/Shop/UI/Own.pm", "package Shop::UI::Own;\nrequire 'Shop/UI/shop_pnx.pl';\n1;\n");
    const std::string plain = "$main::ID_BUY";
    const std::string guarded = "do { no warnings 'once'; $main::ID_BUY }";
    const struct
    {
        const char* name;
        const char* path;  // the file's, below root; null: none given
        const char* uses;
        const std::string& spelled;
    } cases[] = {
        {"a program in bin/, the module in lib/ beside it", "dist/bin/shop", "use Shop::UI::Designer;\n", plain},
        {"a program beside lib/", "dist/shop.pl", "use Shop::UI::Designer;\n", plain},
        {"use lib below FindBin's folder", "dist/bin/shop",
         "use FindBin;\nuse lib \"$FindBin::Bin/../mylib\";\nuse Shop::UI::Mine;\n", plain},
        {"use lib of a literal path", "dist/shop.pl", "use lib qw(mylib);\nuse Shop::UI::Mine;\n", plain},
        // A module of the distribution: perl found it in the folder its
        // package names it below, and finds the modules it uses there.
        {"a module in lib/ that uses another", "dist/lib/Shop/Register.pm",
         "package Shop::Register;\nuse Shop::UI::Designer;\n", plain},
        {"a module in lib/ whose package names another path", "dist/lib/Shop/Register.pm",
         "package Shop::Till;\nuse Shop::UI::Designer;\n", guarded},
        {"the module not found", "dist/shop.pl", "use Shop::UI::Missing;\n", guarded},
        {"a folder use lib doesn't name", "dist/shop.pl", "use Shop::UI::Mine;\n", guarded},
        {"the module loads the code only in a sub", "dist/shop.pl", "use Shop::UI::Late;\n", guarded},
        {"the module loads the code in its own package", "dist/shop.pl", "use Shop::UI::Own;\n", guarded},
        {"the module named in a comment", "dist/shop.pl", "# use Shop::UI::Designer;\n", guarded},
        {"no path", nullptr, "use Shop::UI::Designer;\n", guarded},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MergeTexts texts = PerlShopTexts(PerlShopFile(c.uses));
        if (c.path)
            texts.perlPath = root + "/" + c.path;
        NamePlace place;
        place.file = MarkerFile::Perl;
        place.line = PerlLineHolding(texts, "PNX: handler declarations") + 1;
        place.className = "BuyDialog";
        place.scope = kPerlStatements;
        const std::unique_ptr<NameSpeller> speller = MakeNameSpeller(texts, place);
        EXPECT_EQ(speller->Spell(NameEntity::GeneratedId, "ID_BUY"), c.spelled) << speller->Refusal();
    }
}

// The toolkit's names in full, reached wherever anything loaded the toolkit;
// a new class's package imports the stock identifiers it names.
TEST(PerlNameSpelling, ToolkitNamesInFull)
{
    const struct
    {
        NamePlace::Scope scope;
        NameEntity entity;
        const char* name;
        const char* spelled;
    } cases[] = {
        {kPerlStatements, NameEntity::Toolkit, "EVT_BUTTON", "Wx::Event::EVT_BUTTON"},
        {kPerlNewClass, NameEntity::Toolkit, "EVT_PAINT", "Wx::Event::EVT_PAINT"},
        {kPerlNewClass, NameEntity::Toolkit, "wxDialog", "Wx::Dialog"},
        {kPerlNewClass, NameEntity::Toolkit, "wxScrolledWindow", "Wx::ScrolledWindow"},
        {kPerlNewMember, NameEntity::Toolkit, "wxPaintDC", "Wx::PaintDC"},
        {kPerlNewMember, NameEntity::Toolkit, "wxDefaultPosition", "Wx::wxDefaultPosition()"},
        {kPerlNewMember, NameEntity::Toolkit, "wxDEFAULT_DIALOG_STYLE", "Wx::wxDEFAULT_DIALOG_STYLE()"},
        {kPerlStatements, NameEntity::Toolkit, "wxID_OK", "Wx::wxID_OK()"},
        {kPerlStatements, NameEntity::GeneratedId, "wxID_CANCEL", "Wx::wxID_CANCEL()"},
        {kPerlNewClass, NameEntity::Toolkit, "wxID_OK", "wxID_OK"},
        {kPerlNewClass, NameEntity::UserClass, "", "BuyDialog"},
    };
    const std::string file = PerlShopFile("");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PerlSpelled(file, c.scope, c.entity, c.name), c.spelled);
    }
}

// A binder the class's package imports by name from Wx::Event is written
// as the file writes its own bindings ("EVT_MENU( $this, ... )"); one it
// doesn't import, or another package imports, in full. Failing first: every
// binder was written in full.
TEST(PerlNameSpelling, BindersThePackageImportsAsTheFileWritesThem)
{
    const std::string classImports = "use base 'Wx::Dialog';\nuse Wx::Event qw(EVT_BUTTON EVT_MENU);\n";
    std::string imports = PerlShopFile("");
    imports.replace(imports.find("use base 'Wx::Dialog';\n"), 23, classImports);
    std::string overLines = PerlShopFile("");
    overLines.replace(overLines.find("use base 'Wx::Dialog';\n"), 23,
                      "use base 'Wx::Dialog';\nuse Wx::Event qw(\n    EVT_CLOSE\n    EVT_MENU\n);\n");
    const auto classUses = [](const char* line) {
        std::string file = PerlShopFile("");
        return file.replace(file.find("use base 'Wx::Dialog';\n"), 23, std::string("use base 'Wx::Dialog';\n") + line);
    };
    const std::string everything = classUses("use Wx::Event qw(:everything);\n");
    const std::string everythingQuoted = classUses("use Wx::Event ':everything';\n");
    const std::string notEverything = classUses("use Wx::Event qw(:not_everything);\n");
    const struct
    {
        const char* name;
        std::string file;
        const char* binder;
        const char* spelled;
    } cases[] = {
        {"imported", imports, "EVT_BUTTON", "EVT_BUTTON"},
        {"imported beside", imports, "EVT_MENU", "EVT_MENU"},
        {"not imported", imports, "EVT_TEXT", "Wx::Event::EVT_TEXT"},
        {"a list over lines", overLines, "EVT_MENU", "EVT_MENU"},
        {"a list over lines, not in it", overLines, "EVT_BUTTON", "Wx::Event::EVT_BUTTON"},
        {"imported into main", PerlShopFile("use Wx::Event qw(EVT_BUTTON EVT_MENU);\n"), "EVT_MENU",
         "Wx::Event::EVT_MENU"},
        {"named in a comment", PerlShopFile("# use Wx::Event qw(EVT_MENU);\n"), "EVT_MENU", "Wx::Event::EVT_MENU"},
        // Wx::Event's tag imports every binder. Failing first: written in full.
        {"the tag :everything", everything, "EVT_BUTTON", "EVT_BUTTON"},
        {"the tag :everything, quoted", everythingQuoted, "EVT_MENU", "EVT_MENU"},
        {"a word that only ends in everything", notEverything, "EVT_MENU", "Wx::Event::EVT_MENU"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PerlSpelled(c.file, kPerlStatements, NameEntity::Toolkit, c.binder), c.spelled);
    }
    // The wizards write them so.
    const MergeResult menu =
        MergeHandler(PerlShopTexts(imports), MenuHandlerChoices("BuyDialog", "ID_OPEN", 0, "OnOpen", ""));
    ASSERT_TRUE(menu.Ok()) << menu.message;
    EXPECT_EQ(menu.blocks.at(0).lines.at(0), "    EVT_MENU( $self, do { no warnings 'once'; $main::ID_OPEN }, \\&OnOpen );");
}

// The object: the variable the code above the marker holds the window in;
// a new sub names its own first argument; a marker in no sub is refused
// with its line.
TEST(PerlNameSpelling, TheObjectIsTheVariableThatHoldsTheWindow)
{
    std::string me = PerlShopFile("");
    me.replace(me.find("my $self = shift->SUPER::new(@_);"), 33, "my $me = shift->Wx::Dialog::new(@_);");
    me.replace(me.find("return $self;"), 13, "return $me;");
    std::string loose = PerlShopFile("");
    loose.replace(loose.find("sub new {"), 9, "{");
    const struct
    {
        const char* name;
        std::string file;
        NamePlace::Scope scope;
        const char* spelled;
    } cases[] = {
        {"$self", PerlShopFile(""), kPerlStatements, "$self"},
        {"the parent's constructor in full", me, kPerlStatements, "$me"},
        {"a new sub", me, kPerlNewMember, "$this"},
        {"a new class", me, kPerlNewClass, "$this"},
        {"no sub", loose, kPerlStatements, "refused: shop.pl, line 12: the text mark stands in no sub"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string spelled = PerlSpelled(c.file, c.scope, NameEntity::Object, "");
        EXPECT_EQ(spelled.substr(0, std::string(c.spelled).size()), c.spelled) << spelled;
    }
}

HandlerChoices PerlBuyButton()
{
    HandlerChoices handler;
    handler.className = "BuyDialog";
    handler.row = FindControlEvents("wxButton");
    for (const ControlEvent* event : handler.row->Events())
        if (wxString(event->macro) == "EVT_BUTTON")
            handler.event = event;
    handler.controlId = "ID_BUY";
    handler.method = "OnBuy";
    return handler;
}

// The class wizard's lines for the class Voucher in the file, or
// "refused: " and why.
std::string PerlVoucherWritten(const std::string& file)
{
    SourceLines lines = TextLines(file);
    ClassChoices choices;
    choices.className = "Voucher";
    choices.dialogFunction = "VoucherFunc";
    choices.Set(ClassOverride::OnOk);
    choices.Set(ClassOverride::OnPaint);
    const ClassPlan plan = PlanClass({{MarkerFile::Perl, &lines, "shop.pl", IncludedFiles()}}, choices);
    if (!plan.Ok())
        return "refused: " + plan.message.ToStdString();
    std::string written;
    for (const wxString& line : plan.insertions.at(0).lines)
        written += line.ToStdString() + "\n";
    return written;
}

// The wizards write what the speller spells: the handler's binding and sub,
// the getter, and the class wizard's lines.
TEST(PerlNameSpelling, TheWizardsWriteTheSpelledNames)
{
    const std::string file = PerlShopFile(kPerlSkeletonLoad);
    const MergeTexts texts = PerlShopTexts(file);

    const MergeResult handled = MergeHandler(texts, PerlBuyButton());
    ASSERT_TRUE(handled.Ok()) << handled.message;
    EXPECT_EQ(handled.blocks.at(0).lines.at(0),
              "    Wx::Event::EVT_BUTTON( $self, $main::ID_BUY, \\&OnBuy );");
    EXPECT_EQ(handled.blocks.at(1).lines.at(1), "    my( $this, $event ) = @_;");

    const MergeResult menu = MergeHandler(texts, MenuHandlerChoices("BuyDialog", "wxID_EXIT", 0, "OnQuit", ""));
    ASSERT_TRUE(menu.Ok()) << menu.message;
    EXPECT_EQ(menu.blocks.at(0).lines.at(0), "    Wx::Event::EVT_MENU( $self, Wx::wxID_EXIT(), \\&OnQuit );");

    const MergeResult getter = MergeGetter(texts, {"BuyDialog", "wxTextCtrl", "ID_NOTE", "GetNote", ""});
    ASSERT_TRUE(getter.Ok()) << getter.message;
    EXPECT_EQ(getter.blocks.at(0).lines.at(1), "    $_[0]->FindWindow( $main::ID_NOTE );");

    const std::string written = PerlVoucherWritten(file);
    EXPECT_NE(written.find("        &main::VoucherFunc( $this, 1 );\n"), std::string::npos) << written;
    EXPECT_NE(written.find("        Wx::Event::EVT_BUTTON( $this, wxID_OK, \\&OnOk );\n"), std::string::npos) << written;
    EXPECT_NE(written.find("        my( $dc ) = Wx::PaintDC->new( $this );\n"), std::string::npos) << written;
    EXPECT_NE(written.find("    use parent -norequire, 'Wx::Dialog';\n"), std::string::npos) << written;
}

// In a file that loads the generated code in another package, every wizard
// that names one of its names refuses with the speller's line; a binding of
// a stock identifier names none and goes in. Failing first: all four wrote
// "$main::" and "&main::" names that nothing declares.
TEST(PerlNameSpelling, GeneratedCodeLoadedElsewhereIsRefusedByEveryWizard)
{
    const std::string file = PerlShopFile("package Shop::Buy;\nrequire './shop_pnx.pl';\n");
    const MergeTexts texts = PerlShopTexts(file);
    const char* const refusal = "shop.pl, line 5 loads the program's generated code in package Shop::Buy";
    const MergeResult handled = MergeHandler(texts, PerlBuyButton());
    EXPECT_NE(handled.message.Find(refusal), wxNOT_FOUND) << handled.message;
    const MergeResult menu = MergeHandler(texts, MenuHandlerChoices("BuyDialog", "ID_OPEN", 0, "OnOpen", ""));
    EXPECT_NE(menu.message.Find(refusal), wxNOT_FOUND) << menu.message;
    const MergeResult getter = MergeGetter(texts, {"BuyDialog", "wxTextCtrl", "ID_NOTE", "GetNote", ""});
    EXPECT_NE(getter.message.Find(refusal), wxNOT_FOUND) << getter.message;
    EXPECT_NE(PerlVoucherWritten(file).find(refusal), std::string::npos);
    EXPECT_TRUE(MergeHandler(texts, MenuHandlerChoices("BuyDialog", "wxID_EXIT", 0, "OnQuit", "")).Ok());
}

// A new class in the toolkit's namespace would be a package of the
// toolkit's, its subs beside the toolkit's: refused, naming the new-class
// marker. Failing first: the class wizard wrote "package Wx::Voucher;".
TEST(PerlNameSpelling, ANewClassStaysOutOfTheToolkitsNamespace)
{
    const struct
    {
        const char* className;
        const char* refusal;  // null: written
    } cases[] = {
        {"Wx::Voucher", "shop.pl, line 5: the new class \"Wx::Voucher\" would be a package of the toolkit's own"},
        {"Wx", "shop.pl, line 5: the new class \"Wx\" would be a package of the toolkit's own"},
        {"Wx::Shop::Voucher", "shop.pl, line 5: the new class \"Wx::Shop::Voucher\" would be a package"},
        {"Wxx::Voucher", nullptr},
        {"Shop::Wx", nullptr},
        {"WxVoucher", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.className);
        SourceLines lines = TextLines(PerlShopFile(""));
        ClassChoices choices;
        choices.className = c.className;
        const ClassPlan plan = PlanClass({{MarkerFile::Perl, &lines, "shop.pl", IncludedFiles()}}, choices);
        if (c.refusal) {
            EXPECT_NE(plan.message.Find(c.refusal), wxNOT_FOUND) << plan.message;
            EXPECT_TRUE(plan.insertions.empty());
        } else {
            ASSERT_TRUE(plan.Ok()) << plan.message;
            EXPECT_EQ(plan.insertions.at(0).lines.at(1), wxString("package ") + c.className + " {");
        }
    }
}

// A refusal of the speller is the wizards' refusal, with its line.
TEST(PerlNameSpelling, TheSpellersRefusalIsTheWizardsRefusal)
{
    std::string loose = PerlShopFile("");
    loose.replace(loose.find("sub new {"), 9, "{");
    HandlerChoices handler = MenuHandlerChoices("BuyDialog", "ID_OPEN", 0, "OnOpen", "");
    const MergeResult result = MergeHandler(PerlShopTexts(loose), handler);
    ASSERT_FALSE(result.Ok());
    EXPECT_NE(result.message.Find("shop.pl, line 12:"), wxNOT_FOUND) << result.message;
}
