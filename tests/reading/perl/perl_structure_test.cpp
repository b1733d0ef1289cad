// Perl's packages as the wizards read them: each stretch of a package, the
// names it binds, the package in effect at each line, and the doubts.
#include "reading/text/SourceStructure.h"
#include "reading/structure_test_lines.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// "NAME HEAD-LAST: member member" for each class (lines from 1), then
// "doubt LINE" for each doubt, joined by " | ".
std::string PerlStructureSummary(const SourceStructure& structure)
{
    std::string out;
    for (const DeclaredClass& declared : structure.classes) {
        out += (out.empty() ? "" : " | ") + declared.name.ToStdString() + " " + std::to_string(declared.head + 1) +
               "-" + std::to_string(declared.end) + ":";
        for (const DeclaredName& member : declared.members)
            out += " " + member.name.ToStdString();
    }
    for (const StructureDoubt& doubt : structure.doubts)
        out += (out.empty() ? "" : " | ") + std::string("doubt ") + std::to_string(doubt.line + 1);
    return out;
}

// The package in effect at each line, "." for main, joined by " ".
std::string PerlPackagesByLine(const SourceStructure& structure, size_t count)
{
    std::string out;
    for (size_t i = 0; i < count; ++i) {
        const wxString package = PackageAt(structure, static_cast<int>(i));
        out += (i ? " " : "") + (package == "main" ? std::string(".") : package.ToStdString());
    }
    return out;
}

struct PerlStructureCase
{
    const char* name;
    const char* text;
    const char* classes;   // PerlStructureSummary
    const char* packages;  // PerlPackagesByLine
};

const PerlStructureCase kPerlStructureCases[] = {
    {"statements in turn, subs of their own and of others, globs and constants",
     "package Shop;\nsub new { }\nsub Cart::add { }\n*OnOpen = \\&open_it;\nuse constant DEBUG => 0;\n"
     "use constant { RED => 1, 'BLUE' => [ 2, 3 ], GREEN => { a => 4 } };\npackage Cart 1.2;\nsub take;\n"
     "*{'Cart::OnSave'} = sub { };\n*{\"on_$name\"} = sub { };",
     "Shop 1-6: new OnOpen DEBUG RED BLUE GREEN | Cart 7-10: add take OnSave | doubt 10",
     "Shop Shop Shop Shop Shop Shop Cart Cart Cart Cart"},
    // "package main;" declares main as a class: the names main binds
    // anywhere in the file are its members.
    {"package main declared",
     "sub Receipt { }\npackage Shop;\nsub a { }\nsub main::Cash { }\npackage main;\nsub Gift { }",
     "Shop 2-4: a | main 5-6: Receipt Cash Gift", ". Shop Shop Shop . ."},
    {"a package block inside a package block, the outer one going on",
     "package Outer {\n    package Outer::Row {\n        sub OnOpen { }\n    }\n    sub OnSave { }\n}\nsub main_sub { }",
     "Outer 1-6: OnSave | Outer::Row 2-4: OnOpen", "Outer Outer::Row Outer::Row Outer::Row Outer Outer ."},
    {"a package in a one-line block, and in a bare block the package around goes on after",
     "package Shop;\n{ package Money; sub new { } }\nsub buy { }\n{\n    package Cart;\n    sub add { }\n}\n"
     "# the classes go here\n1;",
     "Shop 1-9: buy | Money 2-2: new | Cart 5-7: add", "Shop Money Shop Shop Cart Cart Cart Shop Shop"},
    {"a package statement in a sub's body ends with it",
     "sub run {\n    package Inner;\n    sub helper { }\n}\nsub after { }", "Inner 2-4: helper", ". Inner Inner Inner ."},
    {"an apostrophe in a format's picture line opens no string",
     "package Shop;\nformat STDOUT =\nJoe's Corner Shop\n.\nsub OnOpen { }\nformat =\n.\npackage Cart;",
     "Shop 1-7: OnOpen | Cart 8-8:", "Shop Shop Shop Shop Shop Shop Shop Cart"},
    {"words that are no declaration",
     "package Shop;\nmy %h = ( package => 1, sub => 2 );\n$h{sub} = $x->package;\nmy sub hidden { }\n"
     "print <<EOT;\nsub OnOpen {\npackage Other;\nEOT\nmy $y = $a *$b;\n$x = 2 * 3;",
     "Shop 1-10:", "Shop Shop Shop Shop Shop Shop Shop Shop Shop Shop"},
    {"a closing brace that closes nothing", "package Shop;\nsub a { }\n}\nsub b { }", "Shop 1-4: a | doubt 3",
     "Shop Shop Shop Shop"},
    {"a brace never closed", "package Shop;\nsub a {\n    if (1) {\n}\n", "Shop 1-5: a | doubt 2",
     "Shop Shop Shop Shop Shop"},
    {"a package name on a line of its own, AUTOLOAD without sub, no BEGIN",
     "package # hidden\n    Shop;\nsub a { }\nAUTOLOAD { }\nsub BEGIN { }", "Shop 1-5: a AUTOLOAD",
     "Shop Shop Shop Shop Shop"},
    {"a package statement the reader can't read", "package Shop 1.0 extra;\nsub a { }", "doubt 1", ". ."},
    {"a source filter", "use Switch;\npackage Shop;\nsub a { }", "doubt 1", ". . ."},
    {"a source filter before a quote that never ends", "use Switch;\npackage Shop;\nsub a { 'it }", "doubt 1",
     ". . ."},
    {"perl's version $] in a constant's value closes no bracket",
     "package Shop;\nuse constant { OLD => $] < 5.008, RED => 1 };\nuse constant\n  { NEW => [ $] ], BLUE => 2 };",
     "Shop 1-4: OLD RED NEW BLUE", "Shop Shop Shop Shop"},
    {"Perl 4's package separator joins names, no string",
     "package Shop;\nsub BuyDialog'OnHelp { }\nmy $id = $main'ID_GIFT;\nsub OnOk { }\npackage BuyDialog;\nsub Close { }",
     "Shop 1-4: OnOk | BuyDialog 5-6: OnHelp Close", "Shop Shop Shop Shop BuyDialog BuyDialog"},
    {"here-documents named behind a backslash",
     "package Shop;\nprint <<\\EOT . <<~\\END;\nsub Fake {\nEOT\n  Joe's\n  END\nsub OnOk { }",
     "Shop 1-7: OnOk", "Shop Shop Shop Shop Shop Shop Shop"},
    {"a comment between the parts of a substitution",
     "package Shop;\n$x =~ s{(a)} # Joe's note\n  {uc $1}gex;\nsub OnOk { }", "Shop 1-4: OnOk", "Shop Shop Shop Shop"},
    {"a statement that starts with a match after a block",
     "package Shop;\nwhile (<>) {\n    chomp;\n} /'/ && do { print 1 };\nsub OnOk { }", "Shop 1-5: OnOk",
     "Shop Shop Shop Shop Shop"},
    // The doubt names the line that causes it, not the sub around it.
    {"a string that never ends", "package Shop;\nsub a {\n    my $x = 'it;\n    1;\n}\nsub b { }",
     "Shop 1-6: a | doubt 3", "Shop Shop Shop Shop Shop Shop"},
    {"a quote over lines that takes a block's closing brace",
     "package Shop;\nsub a {\n    my $x = \"a\n    }\";\n", "Shop 1-5: a | doubt 3", "Shop Shop Shop Shop Shop"},
    {"a quote over lines that takes a block's opening brace",
     "package Shop;\nsub a {\n    my $x = \"{\n    \";\n}\n}", "Shop 1-6: a | doubt 3", "Shop Shop Shop Shop Shop Shop"},
    {"the last index of arrays named like quote-like operators",
     "package Shop;\nsub a {\n    $q[$#q + 1] = $m[$#m] + 1;\n    $s[$#s] = $#y + $#tr + $#{q} + $#$m;\n}\n"
     "sub OnBuy { }\nsub b { $x = 1 + 2 }",
     "Shop 1-7: a OnBuy b", "Shop Shop Shop Shop Shop Shop Shop"},
    // A string eval whose text is a plain literal defines its subs in the
    // package it runs in; a package statement in the text ends with it.
    {"subs defined in string evals of plain literals",
     "package Shop;\neval q{ sub OnPrint { 1 } };\neval 'sub OnSave { \\'s\\' }';\neval \"sub OnLoad { 3 }\";\n"
     "eval qq{\n  sub OnClose { 4 }\n};\neval(q(sub OnOpen { 5 }));\neval q{ package Other; sub Note { } };\n"
     "sub after { }",
     "Shop 1-10: OnPrint OnSave OnLoad OnClose OnOpen after | Other 9-9: Note",
     "Shop Shop Shop Shop Shop Shop Shop Shop Other Shop"},
    {"a sub in a string eval whose text is made at run time, a glob named at run time",
     "package Shop;\neval \"sub $name { 1 }\";\nBEGIN { *{__PACKAGE__ . \"::$_\"} = sub { 1 } for qw(a b) }\n"
     "for my $n (qw(a b)) { *$n = sub { } }\nsub after { }",
     "Shop 1-5: after | doubt 2 | doubt 3 | doubt 4", "Shop Shop Shop Shop Shop"},
    // "__PACKAGE__" is the package in effect: the glob's name is written
    // out; one joined with a variable is made at run time.
    {"a glob named after the package in effect",
     "package Shop;\nBEGIN { *{__PACKAGE__ . '::GetCount'} = sub { 1 } }\nno strict 'refs';\n"
     "*{ __PACKAGE__ . \"::Total\" } = \\&GetCount;\nfor my $method (qw(a b)) {\n"
     "    *{__PACKAGE__ . \"::$method\"} = sub { 1 };\n}\npackage Other;\nsub b { }",
     "Shop 1-7: GetCount Total | Other 8-9: b | doubt 6", "Shop Shop Shop Shop Shop Shop Shop Other Other"},
    // An eval of strings joined at run time: each string is a string, and
    // the eval defines a sub of its own package only.
    {"an eval of strings joined at run time, in a BEGIN block",
     "package Shop;\nBEGIN {\n    my $parent = 'Base';\n    eval 'sub Check { my $s = shift; ' . $parent .\n"
     "        '::Check($s); }';\n    eval 'print \"{\" . ' . $parent . ';';\n}\nsub after { }\npackage Other;\nsub b { }",
     "Shop 1-8: after | Other 9-10: b | doubt 4", "Shop Shop Shop Shop Shop Shop Shop Shop Other Other"},
    {"an eval's joined text over lines, and one that holds no sub",
     "package Shop;\neval 'sub Check {\n    1;\n' . $parent . '(); }' or die;\neval('{' . $x) || warn;\n"
     "eval $code;\neval { 1 };\nsub after { }",
     "Shop 1-8: after | doubt 2", "Shop Shop Shop Shop Shop Shop Shop Shop"},
};

}  // namespace

TEST(PerlStructure, ReadsPackagesTheirNamesAndTheirLines)
{
    for (const PerlStructureCase& c : kPerlStructureCases) {
        const SourceLines lines = TextLines(c.text);
        const SourceStructure structure = ReadPerlStructure(lines);
        EXPECT_EQ(PerlStructureSummary(structure), c.classes) << c.name;
        EXPECT_EQ(PerlPackagesByLine(structure, lines.size()), c.packages) << c.name;
    }
}

TEST(PerlStructure, EveryPackageIsATopName)
{
    const SourceStructure structure =
        ReadPerlStructure(TextLines("package Shop;\n{ package Money; sub new { } }\npackage Shop;\n"));
    ASSERT_NE(FindTopName(structure, "Money"), nullptr);
    EXPECT_EQ(FindTopName(structure, "Money")->line, 1);
    EXPECT_EQ(FindTopName(structure, "Shop")->line, 0);
    EXPECT_EQ(FindTopName(structure, "main"), nullptr);
}

// The names package main binds are top-level names: a new package of such a
// name would be called as main's sub ("Receipt->new" calls Receipt()).
TEST(PerlStructure, NamesMainBindsAreTopNames)
{
    const SourceStructure structure = ReadPerlStructure(
        TextLines("sub Receipt { 'receipt text' }\nuse constant PRICE => 3;\nuse constant { TAX => 0.2 };\n"
                  "*Till = \\&Receipt;\nsub main::Cash { }\npackage Shop;\nsub OnOk { }\nsub ::Card { }\n"
                  "package main;\nsub Gift { }"));
    const struct
    {
        const char* name;
        int line;
    } kTop[] = {{"Receipt", 0}, {"PRICE", 1}, {"TAX", 2}, {"Till", 3}, {"Cash", 4}, {"Shop", 5}, {"Card", 7}, {"Gift", 9}};
    for (const auto& top : kTop) {
        ASSERT_NE(FindTopName(structure, top.name), nullptr) << top.name;
        EXPECT_EQ(FindTopName(structure, top.name)->line, top.line) << top.name;
    }
    EXPECT_EQ(FindTopName(structure, "OnOk"), nullptr);
}

// A package the file fills from outside it (a sub or glob named in full,
// its @ISA set, a Class::Struct class) is a name the file binds: a new
// package of that name would redefine its subs. Where the file declares the
// package too, the names are its members.
TEST(PerlStructure, PackagesFilledFromOutsideAreTopNames)
{
    const SourceStructure structure = ReadPerlStructure(TextLines(
        "use Class::Struct qw(struct);\nsub Receipt::new { }\n*Till::new = sub { };\nsub Shop::Voucher::new { }\n"
        "@Voucher::ISA = ('Wx::Dialog');\nstruct('Order' => { name => '$', items => '@' });\n"
        "struct Basket => [ total => '$' ];\nstruct( Coupon => { 'code' => '$' } );\npush @Gift::ISA, 'Wx::Panel';\n"
        "$Price::VERSION = 2;\npackage Order;\nsub total { }\npackage Basket;\nstruct( size => '$' );\nuse Class::Struct Cart => { n => '$' };\n"
        "struct name => '$';"));
    const struct
    {
        const char* name;
        int line;
    } kTop[] = {{"Receipt", 1}, {"Till", 2},   {"Shop::Voucher", 3}, {"Voucher", 4}, {"Order", 5},
                {"Basket", 6},  {"Coupon", 7}, {"Gift", 8},          {"Price", 9},   {"Cart", 14}};
    for (const auto& top : kTop) {
        ASSERT_NE(FindTopName(structure, top.name), nullptr) << top.name;
        EXPECT_EQ(FindTopName(structure, top.name)->line, top.line) << top.name;
    }
    EXPECT_EQ(FindTopName(structure, "Shop"), nullptr);
    EXPECT_EQ(FindTopName(structure, "name"), nullptr);
    EXPECT_EQ(PerlStructureSummary(structure), "Order 11-12: new name items total | Basket 13-16: new total new size");
}

// A name made at run time leaves the package it is made in uncertain (its
// lines), not the rest of the file; main's, the names main binds.
TEST(PerlStructure, RunTimeNamesAreDoubtsOfTheirPackage)
{
    const struct
    {
        const char* text;
        int line;
        int first;
        int end;
        bool topLevel;
    } cases[] = {
        {"package Shop;\nsub a { }\nBEGIN { *{__PACKAGE__ . \"::Get$_\"} = sub { 1 } for qw(Count) }\npackage Other;\n"
         "sub b { }",
         2, 0, 3, false},
        {"package Shop;\nsub a { }\nBEGIN { eval 'sub Check { ' . $parent . '(); }' }\npackage Other;\nsub b { }", 2, 0, 3,
         false},
        {"sub a { }\neval 'sub Check { ' . $parent . '(); }';\npackage Shop;\nsub b { }", 1, 1, 2, true},
        {"package Shop;\neval 'sub Check {';\nsub after { }\npackage Other;", 1, 0, 3, false},
        {"package Shop;\nsub a { }\npackage main;\n*$name = sub { };", 3, 2, 4, true},
        {"package Other;\nsub b { }\npackage Shop;\nno strict 'refs';\n*{\"on_$_\"} = sub { } for qw(a b);", 4, 2, 5,
         false},
        {"package Shop;\neval \"sub Get$name { }\";\npackage Other;", 1, 0, 2, false},
        {"sub a { }\n*$name = sub { };\npackage Shop;\nsub b { }", 1, 1, 2, true},
        {"package Shop;\n*{\"${class}::$name\"} = sub { };\npackage Other;", 1, 0, 2, false},
        {"package Shop;\neval \"package \" . __PACKAGE__ . \";sub $name { }\";\npackage Other;", 1, 0, 2, false},
        {"package Shop;\neval \"package $where;sub Get { }\";\npackage Other;", 1, 0, 2, false},
        {"package Shop;\neval 'sub Shop::' . $name . ' { }';\npackage Other;", 1, 0, 2, false},
        {"package Shop;\neval qq{sub Get$name { 1 }};\npackage Other;", 1, 0, 2, false},
    };
    for (const auto& c : cases) {
        const SourceStructure structure = ReadPerlStructure(TextLines(c.text));
        ASSERT_EQ(structure.doubts.size(), 1u) << c.text;
        const StructureDoubt& doubt = structure.doubts[0];
        EXPECT_EQ(doubt.line, c.line) << c.text;
        EXPECT_EQ(doubt.first, c.first) << c.text;
        if (c.first >= 0) {
            EXPECT_EQ(doubt.end, c.end) << c.text;
        }
        EXPECT_EQ(doubt.topLevel, c.topLevel) << c.text;
        EXPECT_NE(FindTopName(structure, "Shop"), nullptr) << c.text;
    }
}

// The text of an eval made at run time that names no sub of the package
// in effect: an anonymous sub, or subs that the text's own package
// statement sends elsewhere. The package is read, no doubt.
TEST(PerlStructure, RunTimeEvalsThatNameNoSubOfThePackageAreNoDoubts)
{
    const char* const cases[] = {
        "package Shop;\nsub a { }\nsub run { eval \"use utf8;package \" . __PACKAGE__ . \"::Sandbox;sub{$source\\n}\" }\n",
        "package Shop;\nsub a { }\nsub run { eval \"sub{$source}\" }\n",
        "package Shop;\nsub a { }\nsub run { eval 'sub { ' . $source . ' }' }\n",
        "package Shop;\nsub a { }\nsub run { eval \"package Shop::Sandbox; sub $name { $body }\" }\n",
        "package Shop;\nsub a { }\nsub run { eval 'sub Other::' . $name . ' { }' }\n",
        "package Shop;\nsub a { }\nsub run { eval \"my \\$sub = sub ($x) { $x }\" }\n",
    };
    for (const char* text : cases) {
        const SourceStructure structure = ReadPerlStructure(TextLines(text));
        EXPECT_TRUE(structure.doubts.empty()) << text << ": " << structure.doubts.at(0).reason.ToStdString();
        ASSERT_EQ(structure.classes.size(), 1u) << text;
        EXPECT_EQ(structure.classes[0].members.size(), 2u) << text;
    }
}
