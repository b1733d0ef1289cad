// Writes Perl files of several packages each, from a seed, and what the
// wizards' decider (reading/perl/PerlPackageBases.h) says of each package: a
// window, or not shown to be one. check_decider_perl.sh holds that against
// perl's own Pkg->isa('Wx::Window') with Wx, Moo, Moose and Mouse loaded.
//
// Each package gets one to three statements that give it bases, built from
// independent axes: the form (use base, use parent -norequire, our @ISA =,
// @ISA =, @Pkg::ISA = from another package, push, unshift, push( ... ),
// Moo's, Moose's and Mouse's extends), the list (a window class of the
// toolkit, a class that is none, another package of the file; written
// literally, or built by code: "x 0", grep, map, "?:"), and where the
// statement stands (the top level, a package's block, a bare block,
// conditions and loops that run or don't, a statement modifier, a sub
// called or never, an anonymous sub, an eval after a die, BEGIN, after a
// "return", after a label); then perhaps a later change of @ISA (a glob, a
// symbolic name, splice, shift, pop, undef, "@ISA = ()", local, an "our
// @ISA" whose own statement empties the @ISA of the "our" before it, a
// window pushed in a BEGIN block) or a sub "extends" of the file's own; or
// a use base of a class another package (given it by use base in its own
// package statement there) already makes the package, as perl compiles
// the file, after which that package's bases are emptied. A package
// statement may stand after a label. A package inherits only from
// packages of the file before it, so that no circle of bases makes perl
// die. Some packages have a module of
// their own, DIR/lib/GenNNNNN/Pk.pm, that sets their bases anew where "use
// base" or "extends" loads it (decider_perl_isa.pl puts DIR/lib in @INC),
// unless a BEGIN block has set it loaded in %INC before.
// Some packages load a module of the file's own, DIR/lib/GenNNNNN/Mk.pm
// (from a generator of its own, so that the rest of the files stays as the
// seed drew it before), that may change a package's bases: an import that
// sets or pushes on its caller's @ISA by a name code makes
// ("caller_set", "caller_push"; "use if" loads some), an @ISA it exports
// through Exporter ("exporter"), another package's @ISA it sets by name ("other", loaded
// by "require" or "use"), or by a name code makes ("any"); or one that
// changes none ("harmless_glob": an import that puts a sub in its caller
// through a glob, "harmless_exporter": subs Exporter exports), each most
// often after a "use base" of a window in the package, which such an
// import then undoes; often in a package of its own at the file's end
// (FORM "module_load"), whose bases only that load gives.
// From that generator too, often a package whose only base a statement
// that never runs gives (in an "if (0)" block, after "if 0", in a sub
// never called), and sometimes a package of no base followed by a
// labelled package statement: the rules that count such statements each
// show many windows perl says are none.
// Package names are unique across the files of a seed.
//
// Usage: decider_perl DIR COUNT SEED [--break=RULE]
// Writes DIR/NNNNN.pl, DIR/lib/ and DIR/verdicts.txt: a line "FILE PACKAGE
// FORM PLACE MODULE VERDICT" for each package (MODULE: the shape of the
// module it loads, or "-"; VERDICT 1: shown a window). --break
// puts a known wrong rule back, to show the check catches it: the decider
// reads each file with the rule's statements moved where they surely run
// (perl reads the file as written): "if0" (a statement in an "if (0)"
// block counts), "modifier" (one with "if 0" after it counts), "sub" (one
// in the body of a sub never called counts), "begin" (one in a BEGIN
// block counts in its place, not before the file runs), "our" (an "our"
// takes effect in its own statement), "label" (a labelled package
// statement is none), "load" (use base loads no module), "spared" (a
// base that a list code makes, "use if", base.pm called in a BEGIN block
// or a BEGIN block's push gives is not seen, so that a use base after it
// spares no class reached through it); and the module rules, where the
// decider reads the modules from DIR/lib-broken/, whose copies lack the
// lines of the shape: "import_caller" (an import naming its caller's @ISA
// changes nothing), "exporter_isa" (nor an @ISA Exporter exports),
// "module_other" (nor another package's @ISA a module sets by name),
// "module_any" (nor one it sets by a name code makes).
#include "reading/perl/PerlLoads.h"
#include "reading/perl/PerlModuleBases.h"
#include "reading/perl/PerlPackageBases.h"
#include "reading/perl/PerlTokens.h"
#include "reading/text/SourceDecoding.h"

#include "writer_arguments.h"

#include <wx/init.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

const char* const kForms[] = {"use_base",    "use_parent", "our_isa",      "isa_set",     "qualified", "push",
                              "unshift",     "push_paren", "extends_moo", "extends_moose", "extends_mouse"};
const char* const kPlaces[] = {"top",       "package_block", "bare_block", "if0",        "if1",        "unless1",
                               "while0",    "for_empty",     "if_env",     "constant0",  "modifier_if0",
                               "modifier_if1", "modifier_unless1", "do_if0", "sub_never", "sub_called",
                               "anon_sub",  "anon_called",   "eval_die",   "eval_plain", "begin",      "after_return",
                               "local_top", "labelled"};
const char* const kLists[] = {"literal", "literal", "literal", "times0", "grep0", "map", "ternary", "times1"};
const char* const kLater[] = {"glob",  "symbolic",  "splice",      "shift",   "pop",
                              "undef", "empty",     "local_sub",   "own_extends", "our_list",
                              "begin_push"};
const char* const kModuleShapes[] = {"caller_set", "caller_push",   "exporter",         "other",
                                     "any",        "harmless_glob", "harmless_exporter"};
// The module rules of --break, each with the mark of the lines its
// modules' copies lack.
const char* const kModuleRules[] = {"import_caller", "exporter_isa", "module_other", "module_any"};
const char* const kWindows[] = {"Wx::Frame", "Wx::Panel", "Wx::Dialog", "Wx::ScrolledWindow"};
const char* const kOthers[] = {"Exporter", "Wx::EvtHandler"};

template <size_t N>
const char* Pick(std::mt19937& random, const char* const (&from)[N])
{
    return from[std::uniform_int_distribution<size_t>(0, N - 1)(random)];
}

bool Chance(std::mt19937& random, int percent)
{
    return std::uniform_int_distribution<int>(0, 99)(random) < percent;
}

struct Package
{
    std::string name;
    std::string form;   // the first statement's
    std::string place;  // the first statement's
    std::string text;
    bool module = false;  // it has a module file of its own
    bool ourWindow = false;  // an "our @ISA" at its top level names a window
    bool compiledWindow = false;  // only "use base" of a window gives it bases
    std::string moduleShape = "-";  // the shape of the module of the file's it loads
};

// A module of the file's: its path below lib/ and its text, whose lines a
// module rule of --break drops end with "# rule:RULE".
struct ModuleFile
{
    std::string path;
    std::string text;
};

// The statement by which package `k` of file `file` loads a module of the file's that may change a package's
// bases, or not; its shape in *shape, the module in *modules.
std::string ModuleLoad(std::mt19937& random, size_t file, size_t k, std::string* shape,
                       std::vector<ModuleFile>* modules, bool any = true)
{
    char name[64];
    std::snprintf(name, sizeof name, "Gen%05zu::M%zu", file, k);
    const std::string module = name;
    std::string path = module;
    path.replace(path.find("::"), 2, "/");
    const std::string id = std::to_string(file) + "_" + std::to_string(k);
    *shape = Pick(random, kModuleShapes);
    while (!any && *shape == "any")
        *shape = Pick(random, kModuleShapes);
    // The package whose @ISA "other" and "any" set: this one most often,
    // or one before.
    char target[64];
    std::snprintf(target, sizeof target, "Gen%05zu::P%zu", file,
                  Chance(random, 50) ? k : std::uniform_int_distribution<size_t>(0, k)(random));
    std::string text = "package " + module + ";\n";
    std::string load = "use " + module + ";\n";
    if (*shape == "caller_set") {
        if (Chance(random, 50))
            text += "sub import {\n    my $caller = caller;\n    no strict 'refs';\n"
                    "    @{\"${caller}::ISA\"} = ('Exporter'); # rule:import_caller\n}\n";
        else
            text += "sub import { no strict 'refs'; @{caller() . '::ISA'} = () } # rule:import_caller\n";
    } else if (*shape == "caller_push") {
        text += "sub import { no strict 'refs'; push @{caller() . '::ISA'}, 'Exporter' } # rule:import_caller\n";
    } else if (*shape == "exporter") {
        text += "use Exporter 'import';\n" + std::string(Chance(random, 70) ? "our @ISA = ('Exporter');\n" : "our @ISA;\n");
        if (Chance(random, 60)) {
            text += "our @EXPORT = qw(@ISA); # rule:exporter_isa\n";
        } else {
            text += "our @EXPORT_OK = ('@ISA'); # rule:exporter_isa\n";
            load = "use " + module + " qw(@ISA);\n";
        }
    } else if (*shape == "other") {
        if (Chance(random, 50))
            text += "@" + std::string(target) + "::ISA = ('Exporter'); # rule:module_other\n";
        else
            text += "package " + std::string(target) + "; # rule:module_other\nour @ISA = ('Exporter');\n";
        if (Chance(random, 70))
            load = "require " + module + ";\n";
    } else if (*shape == "any") {
        text += "my $p_" + id + " = '" + target + "';\nno strict 'refs';\n@{\"${p_" + id +
                "}::ISA\"} = (); # rule:module_any\n";
        load = "require " + module + ";\n";
    } else if (*shape == "harmless_glob") {
        text += "sub import {\n    my $caller = caller;\n    no strict 'refs';\n    *{\"${caller}::helper_" + id +
                "\"} = sub { 1 };\n}\n";
    } else {
        text += "use Exporter 'import';\nour @EXPORT = qw(DISABLE_" + id + ");\nsub DISABLE_" + id + " { 1 }\n";
    }
    // "use if" loads it too, and calls its import from the package.
    if (load == "use " + module + ";\n" && Chance(random, 20))
        load = "use if 1, '" + module + "';\n";
    modules->push_back({path + ".pm", text + "1;\n"});
    // Most often after a window that use base gives as perl compiles the
    // package, which an import that changes its caller's bases undoes.
    if (Chance(random, 70))
        load = "use base '" + std::string(Pick(random, kWindows)) + "';\n" + load;
    return load;
}

// A list of base names as written: `names` quoted, or built by code.
std::string ListText(std::mt19937& random, const std::vector<std::string>& names, const std::string& kind)
{
    std::string quoted;
    for (size_t i = 0; i < names.size(); ++i)
        quoted += (i ? ", '" : "'") + names[i] + "'";
    if (kind == "times0")
        return "((" + quoted + ") x 0)";
    if (kind == "times1")
        return "((" + quoted + ") x 1)";
    if (kind == "grep0")
        return "grep { 0 } " + quoted;
    if (kind == "map")
        return "map { 'Exporter' } " + quoted;
    if (kind == "ternary")
        return "(0 ? (" + quoted + ") : 'Exporter')";
    switch (std::uniform_int_distribution<int>(0, 3)(random)) {
    case 0: {
        std::string words;
        for (const std::string& name : names)
            words += (words.empty() ? "" : " ") + name;
        return "qw(" + words + ")";
    }
    case 1:
        return "(" + quoted + ")";
    case 2:
        return names.size() == 1 ? quoted : "(" + quoted + ")";
    default: {
        std::string doubled;
        for (size_t i = 0; i < names.size(); ++i)
            doubled += (i ? ", \"" : "\"") + names[i] + "\"";
        return "(" + doubled + ")";
    }
    }
}

// One statement of form `form` that gives `package` (the section's own,
// `self`) the bases `list`.
std::string Statement(const std::string& form, const std::string& package, const std::string& list)
{
    if (form == "use_base")
        return "use base " + list + ";";
    if (form == "use_parent")
        return "use parent -norequire, " + list + ";";
    if (form == "our_isa")
        return "our @ISA = " + list + ";";
    if (form == "isa_set")
        return "@ISA = " + list + ";";
    if (form == "qualified")
        return "@" + package + "::ISA = " + list + ";";
    if (form == "push")
        return "push @ISA, " + list + ";";
    if (form == "unshift")
        return "unshift @ISA, " + list + ";";
    if (form == "push_paren")
        return "push(@ISA, " + list + ");";
    return "extends " + list + ";";
}

// `statement` (ending in ";") where `place` puts it; `id` makes the names
// it needs unique.
std::string Placed(const std::string& statement, const std::string& place, const std::string& id)
{
    const std::string bare = statement.substr(0, statement.size() - 1);
    if (place == "bare_block")
        return "{\n    " + statement + "\n}";
    if (place == "if0")
        return "if (0) {\n    " + statement + "\n}";
    if (place == "if1")
        return "if (1) {\n    " + statement + "\n}";
    if (place == "unless1")
        return "unless (1) {\n    " + statement + "\n}";
    if (place == "while0")
        return "while (0) {\n    " + statement + "\n}";
    if (place == "for_empty")
        return "for (()) {\n    " + statement + "\n}";
    if (place == "if_env")
        return "if ($ENV{PANELSMITH_DECIDER_NEVER_SET}) {\n    " + statement + "\n}";
    if (place == "constant0")
        return "use constant GUI_" + id + " => 0;\nif (GUI_" + id + ") {\n    " + statement + "\n}";
    if (place == "modifier_if0")
        return bare + " if 0;";
    if (place == "modifier_if1")
        return bare + " if 1;";
    if (place == "modifier_unless1")
        return bare + " unless 1;";
    if (place == "do_if0")
        return "do {\n    " + statement + "\n} if 0;";
    if (place == "sub_never")
        return "sub _never_" + id + " {\n    " + statement + "\n}";
    if (place == "sub_called")
        return "sub _setup_" + id + " {\n    " + statement + "\n}\n_setup_" + id + "();";
    if (place == "anon_sub")
        return "my $f_" + id + " = sub {\n    " + statement + "\n};";
    if (place == "anon_called")
        return "my $g_" + id + " = sub {\n    " + statement + "\n};\n$g_" + id + "->();";
    if (place == "eval_die")
        return "eval {\n    die \"stop\\n\";\n    " + statement + "\n};";
    if (place == "eval_plain")
        return "eval {\n    " + statement + "\n};";
    if (place == "begin")
        return "BEGIN {\n    " + statement + "\n}";
    if (place == "local_top")
        return "local " + statement;
    if (place == "labelled")
        return "LABEL_" + id + ": " + statement;
    return statement;
}

// What a later statement does to the package's @ISA.
std::string Later(const std::string& change, const std::string& package, const std::string& id)
{
    if (change == "glob")
        return "*ISA = ['Exporter'];";
    if (change == "symbolic")
        return "{\n    no strict 'refs';\n    my $pkg_" + id + " = '" + package + "';\n    @{\"${pkg_" + id +
               "}::ISA\"} = ('Exporter');\n}";
    if (change == "splice")
        return "splice(@ISA, 0, scalar(@ISA));";
    if (change == "shift")
        return "shift @ISA; shift @ISA;";
    if (change == "pop")
        return "pop @ISA; pop @ISA;";
    if (change == "undef")
        return "undef @ISA;";
    if (change == "empty")
        return "@ISA = ();";
    if (change == "local_sub")
        return "sub _local_" + id + " { local @ISA = ('Exporter'); }\n_local_" + id + "();";
    // Its own "our" takes effect after the statement: the second @ISA is
    // that of the "our" before it (another package's), if any.
    if (change == "our_list")
        return "our @ISA = ('Wx::Panel'), @ISA = ();";
    // Which runs as perl compiles the file, before the sets above it.
    if (change == "begin_push")
        return "BEGIN { push @ISA, 'Wx::Frame' }";
    return "sub extends { }";
}

// A use base of a class package `name` already is through another
// package, as perl compiles the file (base.pm spares it), where that
// package's bases are most often emptied as the file runs: the class is
// gone at the end. The other package, most often one of its own (NAMEVia),
// else an earlier one of `packages`, gets the class here, in its own
// package statement; the package reaches it by a list written plainly,
// one code makes, "use if", base.pm called in a BEGIN block or a BEGIN
// block's push. Sometimes the class is another window, which is not
// spared.
std::string SparedBase(std::mt19937& random, const std::vector<Package>& packages, const std::string& name)
{
    const bool own = !Chance(random, 30);
    const std::string through =
        own ? name + "Via" : packages[std::uniform_int_distribution<size_t>(0, packages.size() - 1)(random)].name;
    const std::string window = Pick(random, kWindows);
    std::string path = through;
    path.replace(path.find("::"), 2, "/");
    std::string text = "package " + through + ";\n" + (own ? "sub via { 1 }\n" : "") + "use base '" + window +
                       "';\npackage " + name + ";\n";
    // Its module, if any, would set its bases anew as use base loads it.
    if (Chance(random, 85))
        text += "BEGIN { $INC{'" + path + ".pm'} = __FILE__ }\n";
    const std::string named = "'" + through + "'";
    switch (std::uniform_int_distribution<int>(0, 5)(random)) {
    case 0:
        text += "use base " + named + ";\n";
        break;
    case 1:
        text += "use base ((" + named + ") x 1);\n";
        break;
    case 2:
        text += "use parent -norequire, map { $_ } " + named + ";\n";
        break;
    case 3:
        text += "use if 1, base => " + named + ";\n";
        break;
    case 4:
        // (Named in full: an "our @ISA" before may stand for another's.)
        text += "BEGIN { push @" + name + "::ISA, " + named + " }\n";
        break;
    default:
        text += "BEGIN { require base; base->import(" + named + ") }\n";
        break;
    }
    text += "use base '" + std::string(Chance(random, 75) ? window : Pick(random, kWindows)) + "';\n";
    if (Chance(random, 80))
        text += "@" + through + "::ISA = ();\n";
    return text;
}

std::vector<Package> FilePackages(std::mt19937& random, std::mt19937& spared, std::mt19937& moduled, size_t file,
                                  std::vector<std::string>* tail, std::vector<ModuleFile>* modules)
{
    const size_t count = std::uniform_int_distribution<size_t>(2, 5)(random);
    std::vector<Package> packages;
    for (size_t k = 0; k < count; ++k) {
        Package package;
        char name[64];
        std::snprintf(name, sizeof name, "Gen%05zu::P%zu", file, k);
        package.name = name;
        const std::string id = std::to_string(file) + "_" + std::to_string(k);
        // A package with a sub is one base.pm and Moo take for existing
        // where they find no module of it, and Mouse for loaded.
        std::string body = "sub generated_" + id + " { 1 }\n";
        size_t statements = std::uniform_int_distribution<size_t>(1, 3)(random);
        // A package whose window base only "use base" gives, as perl
        // compiles the file, and whose module sets its bases anew where a
        // later package's "use base" loads it.
        if (Chance(random, 12)) {
            statements = 0;
            body += "use base '" + std::string(Pick(random, kWindows)) + "';\n";
            package.form = "use_base";
            package.place = "top";
            package.compiledWindow = true;
        } else if (Chance(random, 10)) {
            // One whose "our @ISA" a later package's "our" may follow.
            statements = 0;
            body += "our @ISA = ('" + std::string(Pick(random, kWindows)) + "');\n";
            package.form = "our_isa";
            package.place = "top";
            package.ourWindow = true;
        }
        std::string sugar;
        for (size_t s = 0; s < statements; ++s) {
            std::string form = Pick(random, kForms);
            // A later statement of the package is most often of the same kind.
            if (s > 0 && Chance(random, 50))
                form = package.form;
            std::string place = Chance(random, 45) ? "top" : Pick(random, kPlaces);
            std::string listKind = Pick(random, kLists);
            // Moose's extends dies on an empty list.
            if (form == "extends_moose" && (listKind == "grep0" || listKind == "times0"))
                listKind = "literal";
            std::vector<std::string> names;
            const size_t many = Chance(random, 25) ? 2 : 1;
            for (size_t n = 0; n < many; ++n) {
                const int which = std::uniform_int_distribution<int>(0, 9)(random);
                if (which < 5)
                    names.push_back(Pick(random, kWindows));
                else if (which < 7 || k == 0)
                    names.push_back(Pick(random, kOthers));
                else
                    names.push_back(packages[std::uniform_int_distribution<size_t>(0, k - 1)(random)].name);
            }
            // use base requires what it names, and dies where no module
            // is found and the package is empty: only the toolkit's and
            // earlier packages (which have subs) are named.
            const bool extends = form.compare(0, 8, "extends_") == 0;
            if (extends && sugar.empty()) {
                sugar = form == "extends_moo" ? "Moo" : form == "extends_moose" ? "Moose" : "Mouse";
                // Which turn strict on: @ISA is named plainly here.
                body += "use " + sugar + ";\nno strict;\n";
            }
            if (extends)
                form = "extends_" + std::string(sugar == "Moo" ? "moo" : sugar == "Moose" ? "moose" : "mouse");
            // "use" runs as perl compiles, wherever it stands: a modifier
            // or "local" can't stand after it.
            if ((form == "use_base" || form == "use_parent") &&
                (place.compare(0, 9, "modifier_") == 0 || place == "local_top"))
                place = "top";
            if (place == "local_top" && form != "our_isa" && form != "isa_set" && form != "qualified")
                place = "top";
            if (s == 0) {
                package.form = form;
                package.place = place;
            }
            if (form == "our_isa" && place == "top" && listKind == "literal" &&
                std::any_of(names.begin(), names.end(), [](const std::string& name) {
                    return std::find(std::begin(kWindows), std::end(kWindows), name) != std::end(kWindows);
                }))
                package.ourWindow = true;
            const std::string statement = Statement(form, package.name, ListText(random, names, listKind));
            if (place == "after_return") {
                // What follows a return at the file's top level never runs:
                // it goes to the file's end, in its package.
                tail->push_back("package " + package.name + ";\n" + statement);
                continue;
            }
            body += Placed(statement, place, id + "_" + std::to_string(s)) + "\n";
        }
        // A use base of a class the package already is through another
        // package (from a generator of its own, so that the rest of the
        // files stays as the seed drew it before).
        if (k > 0 && Chance(spared, 15))
            body += SparedBase(spared, packages, package.name);
        // Most often where the package before names a window by an "our
        // @ISA" still in effect: the second @ISA is that one.
        if (k > 0 && packages[k - 1].ourWindow && Chance(random, 70))
            body += Later("our_list", package.name, id) + "\n";
        else if (Chance(random, 20))
            body += Later(Pick(random, kLater), package.name, id) + "\n";
        else if (Chance(random, 10))
            body += Later("begin_push", package.name, id) + "\n";
        // A package's module, which "use base" and "extends" load: it sets
        // bases that make no window. An earlier package named by "use
        // base" has one most often.
        package.module = package.compiledWindow || Chance(random, 30);
        if (k > 0 && Chance(random, 20)) {
            size_t named = std::uniform_int_distribution<size_t>(0, k - 1)(random);
            for (size_t j = 0; j < k; ++j)
                if (packages[j].compiledWindow && Chance(random, 70))
                    named = j;
            Package& base = packages[named];
            base.module = base.module || Chance(random, 80);
            // Its module set loaded in %INC before (then never loaded) or
            // after the use base.
            std::string path = base.name;
            path.replace(path.find("::"), 2, "/");
            const std::string loaded = "BEGIN { $INC{'" + path + ".pm'} = __FILE__ }\n";
            const int inc = std::uniform_int_distribution<int>(0, 3)(random);
            body += (inc == 0 ? loaded : std::string()) + "use base '" + base.name + "';\n" +
                    (inc == 1 ? loaded : std::string());
        }
        // A module of the file's that it loads, at its end most often.
        // (Not one that may change any package's bases: the file would
        // show no window, and tell the other rules nothing.)
        if (Chance(moduled, 12)) {
            const std::string load = ModuleLoad(moduled, file, k, &package.moduleShape, modules, false);
            body = Chance(moduled, 75) ? body + load : load + body;
        }
        if (Chance(random, 15)) {
            package.ourWindow = false;
            package.text = "package " + package.name + " {\n" + body + "}\n";
            if (package.place == "top")
                package.place = "package_block";
        } else {
            package.text = (Chance(random, 10) ? "PACKAGE_" + id + ": " : std::string()) + "package " + package.name +
                           ";\n" + body;
        }
        packages.push_back(std::move(package));
    }
    // Often one more package, last, whose bases only the load of such a
    // module (and the use base before it) give, or a set of them after it
    // as the file runs.
    if (Chance(moduled, 45)) {
        Package package;
        char name[64];
        std::snprintf(name, sizeof name, "Gen%05zu::P%zu", file, count);
        package.name = name;
        package.form = "module_load";
        package.place = "top";
        std::string body = "sub generated_" + std::to_string(file) + "_" + std::to_string(count) + " { 1 }\n" +
                           ModuleLoad(moduled, file, count, &package.moduleShape, modules);
        if (Chance(moduled, 20))
            body += "our @ISA = ('" + std::string(Pick(moduled, kWindows)) + "');\n";
        package.text = "package " + package.name + ";\n" + body;
        packages.push_back(std::move(package));
    }
    // Often one more, whose only base a statement gives that never runs
    // (in an "if (0)" block, after "if 0", in a sub never called): each of
    // the rules that count such a statement shows it a window.
    if (Chance(moduled, 35)) {
        Package package;
        char name[64];
        std::snprintf(name, sizeof name, "Gen%05zu::P%zu", file, packages.size());
        package.name = name;
        package.form = "our_isa";
        const char* const places[] = {"if0", "modifier_if0", "sub_never"};
        package.place = Pick(moduled, places);
        const std::string id = std::to_string(file) + "_" + std::to_string(packages.size());
        package.text = "package " + package.name + ";\nsub generated_" + id + " { 1 }\n" +
                       Placed("our @ISA = ('" + std::string(Pick(moduled, kWindows)) + "');", package.place, id) +
                       "\n";
        packages.push_back(std::move(package));
    }
    // Sometimes two more: one of no base, then one whose labelled package
    // statement its @ISA set follows, which the rule that takes a labelled
    // package statement for none gives the one before.
    if (Chance(moduled, 15)) {
        for (int labelled = 0; labelled < 2; ++labelled) {
            Package package;
            char name[64];
            std::snprintf(name, sizeof name, "Gen%05zu::P%zu", file, packages.size());
            package.name = name;
            package.form = "isa_set";
            package.place = "top";
            const std::string id = std::to_string(file) + "_" + std::to_string(packages.size());
            package.text = (labelled ? "PACKAGE_" + id + ": " : std::string()) + "package " + package.name +
                           ";\nsub generated_" + id + " { 1 }\n" +
                           (labelled ? "@ISA = ('" + std::string(Pick(moduled, kWindows)) + "');\n" : "");
            packages.push_back(std::move(package));
        }
    }
    return packages;
}

// The file as the decider reads it under a broken rule.
std::string Broken(std::string text, const std::string& rule)
{
    const auto replaceAll = [&](const std::string& from, const std::string& to) {
        for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
            text.replace(at, from.size(), to);
    };
    if (rule == "if0")
        replaceAll("if (0) {", "{");
    else if (rule == "modifier")
        replaceAll(" if 0;", ";");
    else if (rule == "sub")
        for (size_t at = text.find("sub _never_"); at != std::string::npos; at = text.find("sub _never_", at))
            text.replace(at, text.find('{', at) - at, "");
    else if (rule == "begin")
        replaceAll("BEGIN {", "{");
    else if (rule == "our")
        replaceAll("our @ISA = ('Wx::Panel'), @ISA = ();", "our @ISA = ('Wx::Panel'); @ISA = ();");
    else if (rule == "label")
        for (size_t at = text.find("PACKAGE_"); at != std::string::npos; at = text.find("PACKAGE_", at + 1)) {
            const size_t package = text.find(": package ", at);
            text.replace(package + 2, text.find(';', package) - package - 2, "");
        }
    else if (rule == "load")
        replaceAll("\nuse base 'Gen", "\nuse parent -norequire, 'Gen");
    else if (rule == "spared")
        for (const char* reach : {"\nuse base (('Gen", "\nuse parent -norequire, map", "\nuse if 1, base",
                                  "\nBEGIN { require base;", "\nBEGIN { push @Gen"})
            replaceAll(reach, "\n#" + std::string(reach + 1));
    return text;
}

}  // namespace

int main(int argc, char** argv)
{
    writer_arguments::WriterArguments arguments;
    if (!writer_arguments::ReadWriterArguments(argc, argv, 1, "decider_perl DIR COUNT SEED [--break=RULE]", &arguments))
        return 2;
    wxInitializer initializer;
    const std::string& dir = arguments.folder;
    const size_t count = static_cast<size_t>(arguments.count);
    std::mt19937 random(arguments.seed);
    std::mt19937 spared(arguments.seed + 1000003u);
    std::mt19937 moduled(arguments.seed + 2000003u);
    const std::string& rule = arguments.broken;
    const bool moduleRule =
        std::find(std::begin(kModuleRules), std::end(kModuleRules), rule) != std::end(kModuleRules);
    std::ofstream verdicts(dir + "/verdicts.txt");
    for (size_t file = 0; file < count; ++file) {
        std::vector<std::string> tail;
        std::vector<ModuleFile> modules;
        const std::vector<Package> packages = FilePackages(random, spared, moduled, file, &tail, &modules);
        std::string text = "no strict;\nno warnings;\n";
        for (const Package& package : packages)
            text += package.text + "\n";
        text += "package main;\n";
        if (!tail.empty()) {
            text += "return 1 if 1;\n";
            for (const std::string& statement : tail)
                text += statement + "\n";
        }
        text += "1;\n";
        char name[32];
        std::snprintf(name, sizeof name, "%05zu.pl", file);
        std::ofstream(dir + "/" + name) << text;
        for (const Package& package : packages) {
            if (!package.module)
                continue;
            std::string path = package.name;
            path.replace(path.find("::"), 2, "/");
            modules.push_back({path + ".pm", "package " + package.name + ";\nour @ISA = ('Exporter');\n1;\n"});
        }
        for (const ModuleFile& module : modules) {
            const std::string path = dir + "/lib/" + module.path;
            std::filesystem::create_directories(std::filesystem::path(path).parent_path());
            std::ofstream(path) << module.text;
            if (!moduleRule)
                continue;
            // The copy the decider reads under the rule: without its lines.
            const std::string broken = dir + "/lib-broken/" + module.path;
            std::filesystem::create_directories(std::filesystem::path(broken).parent_path());
            std::istringstream lines(module.text);
            std::ofstream out(broken);
            for (std::string line; std::getline(lines, line);)
                out << (line.find("# rule:" + rule) != std::string::npos ? "#" : "") << line << '\n';
        }
        const SourceLines lines = SourceTextLines(rule.empty() ? text : Broken(text, rule));
        const PerlFileReading reading = ReadPerlFile(lines);
        // The modules found as the wizards find them beside the file (its
        // lib/), or their copies under a module rule.
        std::vector<wxString> folders =
            PerlUsedModulesOf(wxString::FromUTF8(dir + "/" + name), lines, reading).folders;
        if (moduleRule)
            for (wxString& folder : folders)
                folder.Replace("/lib", "/lib-broken", false);
        const PerlModuleBasesOf modulesRead = PerlModuleBasesInFolders(folders);
        for (const Package& package : packages)
            verdicts << name << ' ' << package.name << ' ' << package.form << ' ' << package.place << ' '
                     << package.moduleShape << ' '
                     << (PerlPackageIsAWindow(lines, reading.tokens, wxString::FromUTF8(package.name), modulesRead) ? 1
                                                                                                                : 0)
                     << '\n';
    }
    return verdicts.good() ? 0 : 1;
}
