// Writes Perl files of several classes each, from a seed, and what the
// wizards decide of a set of method names for each class (does the handler,
// menu-handler or getter wizard refuse the name as one the class already
// has: wizards/WizardMerge.h NewMethodRefusal). check_members_perl.sh holds
// that against perl's own Class->can('name') with the files loaded
// (members_perl_can.pl).
//
// Each class is of one kind (a plain package, Class::Accessor, ::Fast or
// ::Faster, Moose, Moo, Mouse) and gets a few statements, each of a form
// that gives a package methods: a sub, constants, glob assignments, an
// import, Class::Accessor's generators (called on __PACKAGE__ or on the
// class by name, after follow_best_practice or not), Class::Accessor::Lite's
// use and calls, a generator the reader doesn't know called with names,
// the "has" of Moose, Moo and Mouse with each option that makes a method
// (and "has '+NAME'" of an attribute a base declares), Moose's and Mouse's
// meta->add_method; and perhaps a base: a class of the file before it.
// Beside the files, DIR/lib holds modules the classes take from as perl
// finds them (lib/ beside the program): bases one and two levels deep and
// diamonds of them, a Class::Accessor base, roles of Moo, Moose, Mouse and
// Role::Tiny (attributes with readers named, lazy ones, subs), and modules
// whose @EXPORT a "use MODULE;" imports (as Carp's does). Every class is
// also asked for UNIVERSAL's methods and its builder's (Class::Accessor's,
// Moose::Object's, Mouse::Object's, Moo::Object's); with --toolkit, plain
// classes may derive from wxPerl's windows and are asked for the
// toolkit's methods (Show, Close, SetTitle, ...) and names like them. A
// Moo class may take a role as the file runs (Role::Tiny's
// apply_roles_to_package), which leaves it alone.
// Each form names the methods it makes (the candidates, which perl should
// find) and names like them it doesn't make (which perl shouldn't); a
// class also asks for the candidates of the bases it inherits.
//
// Usage: decider_members_perl DIR COUNT SEED [--break=FORM] [--toolkit]
// Writes DIR/NNNNN.pl, DIR/candidates.txt ("FILE PACKAGE NAME" a line, for
// perl) and DIR/verdicts.txt (DIR/verdicts-FORM.txt with --break): "FILE
// PACKAGE NAME FORM MADE DECISION" a line, MADE 1 where the form makes the
// name, DECISION E (refused: the class has it), D (refused: the class is
// left alone) or A (the wizard would write it). COUNT is the number of
// classes. --break=FORM hands the library each file with the statements of
// that form blanked (perl reads them as written): the reader missing a
// form, which the check must catch.
#include "reading/text/SourceDecoding.h"
#include "wizards/WizardMerge.h"

#include "writer_arguments.h"

#include <wx/init.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <vector>

namespace {

const char* const kKinds[] = {"plain", "accessor", "fast", "faster", "moose", "moo", "mouse"};
const char* const kWords[] = {"gift", "basket", "till", "note", "total", "drawer", "opened_at", "cart", "price", "label"};

bool Chance(std::mt19937& random, int percent)
{
    return std::uniform_int_distribution<int>(0, 99)(random) < percent;
}

template <size_t N>
const char* Pick(std::mt19937& random, const char* const (&from)[N])
{
    return from[std::uniform_int_distribution<size_t>(0, N - 1)(random)];
}

struct Candidate
{
    std::string name;
    std::string form;
    bool made;
};

struct Statement
{
    std::string form;
    std::string text;
};

// A module of DIR/lib: its name, the statement that takes it, and the
// names a class that takes it gets from it (and names like them it
// doesn't).
struct LibModule
{
    std::string name;
    std::string kind;  // "base", "moo", "moose", "mouse", "tiny", "export"
    std::string text;
    std::vector<Candidate> candidates;
};

// The modules of DIR/lib: bases (roots, middles on one root each,
// diamonds of two middles on one root, a Class::Accessor base), roles of
// each builder, and exporters.
std::vector<LibModule> LibModules()
{
    std::vector<LibModule> modules;
    const auto add = [&](const std::string& name, const std::string& kind, const std::string& body,
                         std::vector<Candidate> candidates, const std::vector<std::string>& bases = {}) {
        LibModule module{name, kind, "package " + name + ";\nuse strict;\n" + body + "1;\n", std::move(candidates)};
        for (const std::string& base : bases)
            for (const LibModule& earlier : modules)
                if (earlier.name == base)
                    for (const Candidate& inherited : earlier.candidates)
                        if (std::find_if(module.candidates.begin(), module.candidates.end(), [&](const Candidate& c) {
                                return c.name == inherited.name;
                            }) == module.candidates.end())
                            module.candidates.push_back(inherited);
        modules.push_back(std::move(module));
    };
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i);
        add("GenLib::Root" + n, "base", "sub root" + n + "_a { 1 }\nsub root" + n + "_b { 1 }\n",
            {{"root" + n + "_a", "lib_base", true}, {"root" + n + "_b", "lib_base", true},
             {"root" + n + "_c", "lib_base", false}});
    }
    for (int i = 0; i < 6; ++i) {
        const std::string n = std::to_string(i);
        const std::string root = "GenLib::Root" + std::to_string(i % 3);
        add("GenLib::Mid" + n, "base", "use parent '" + root + "';\nsub mid" + n + "_a { 1 }\n",
            {{"mid" + n + "_a", "lib_base", true}, {"mid" + n + "_b", "lib_base", false}}, {root});
    }
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i);
        // Mid i and Mid i+3 share Root i: a diamond.
        const std::string left = "GenLib::Mid" + n;
        const std::string right = "GenLib::Mid" + std::to_string(i + 3);
        add("GenLib::Diamond" + n, "base",
            "use parent -norequire, '" + left + "';\nuse parent '" + right + "';\nsub diamond" + n + "_a { 1 }\n",
            {{"diamond" + n + "_a", "lib_base", true}}, {left, right});
    }
    add("GenLib::Accessors", "base",
        "use base 'Class::Accessor';\n__PACKAGE__->mk_accessors(qw(lib_till));\nsub lib_help { 1 }\n",
        {{"lib_till", "lib_base", true},
         {"_lib_till_accessor", "lib_base", true},
         {"lib_help", "lib_base", true},
         {"mk_accessors", "lib_base", true},
         {"get_lib_till", "lib_base", false}});
    const char* const roleKinds[][2] = {{"moo", "Moo::Role"}, {"moose", "Moose::Role"}, {"mouse", "Mouse::Role"}};
    for (const auto& role : roleKinds)
        for (int i = 0; i < 2; ++i) {
            const std::string n = std::string(role[0]) + std::to_string(i);
            const bool moo = std::string(role[0]) == "moo";
            add("GenLib::Role" + n, role[0],
                std::string("use ") + role[1] + ";\nhas " + n + "_dialog => (is => '" + (moo ? "lazy" : "ro") +
                    "'" + (moo ? "" : ", lazy => 1, builder => '_build_" + n + "_dialog'") + ");\nsub _build_" + n +
                    "_dialog { 1 }\nhas " + n + "_panel => (is => 'ro');\nhas " + n + "_cart => (is => 'ro', reader => 'get_" +
                    n + "_cart');\nsub " + n + "_describe { 1 }\n",
                {{n + "_dialog", "lib_role", true},
                 {"_build_" + n + "_dialog", "lib_role", true},
                 {n + "_panel", "lib_role", true},
                 {n + "_cart", "lib_role", false},
                 {"get_" + n + "_cart", "lib_role", true},
                 {n + "_describe", "lib_role", true},
                 {n + "_nothing", "lib_role", false}});
        }
    add("GenLib::RoleTiny", "tiny", "use Role::Tiny;\nsub tiny_describe { 1 }\n",
        {{"tiny_describe", "lib_role", true}, {"tiny_nothing", "lib_role", false}});
    for (int i = 0; i < 2; ++i) {
        const std::string n = std::to_string(i);
        add("GenLib::Export" + n, "export",
            "use Exporter 'import';\nour @EXPORT = qw(export" + n + "_a export" + n + "_b);\nour @EXPORT_OK = qw(export" +
                n + "_c);\nsub export" + n + "_a { 1 }\nsub export" + n + "_b { 1 }\nsub export" + n + "_c { 1 }\n",
            {{"export" + n + "_a", "lib_export", true},
             {"export" + n + "_b", "lib_export", true},
             {"export" + n + "_c", "lib_export", false}});
    }
    return modules;
}

// The toolkit's windows a plain class may derive from, and names asked of
// it: the toolkit's own and names like them.
const char* const kToolkitBases[] = {"Wx::Dialog", "Wx::Frame", "Wx::Panel"};
const char* const kToolkitNames[] = {"Show", "Close", "SetTitle", "GetTitle", "Layout", "Centre", "FindWindow",
                                     "Destroy", "Fit", "SetSizer", "ShowBuy", "CloseTill", "GetTitleText"};

struct ClassText
{
    std::string name;
    std::string kind;
    std::vector<Statement> statements;
    std::vector<Candidate> candidates;
    std::vector<std::string> attributes;  // "has" names a derived class may change with "+NAME"
    // follow_best_practice called on it (one called on a base is found
    // after Class::Accessor's own name makers, which its own "use base"
    // puts first)
    bool bestPractice = false;
    // "our @ISA = ..." replaced what "use parent" gave it as perl compiled.
    bool isaSet = false;
};

bool Sugar(const std::string& kind)
{
    return kind == "moose" || kind == "moo" || kind == "mouse";
}

bool Accessor(const std::string& kind)
{
    return kind == "accessor" || kind == "fast" || kind == "faster";
}

class Writer
{
public:
    Writer(unsigned seed, bool toolkit) : m_random(seed), m_toolkit(toolkit), m_lib(LibModules()) {}

    const std::vector<LibModule>& Lib() const { return m_lib; }

    // A class of the file after `earlier` (which it may inherit from).
    ClassText Class(const std::string& name, const std::vector<ClassText>& earlier)
    {
        ClassText out;
        out.name = name;
        out.kind = Pick(m_random, kKinds);
        m_class = &out;
        m_count = 0;
        // A base among the earlier classes of a kind it can inherit from.
        const ClassText* base = nullptr;
        for (const ClassText& before : earlier)
            if (Compatible(out.kind, before.kind) && Chance(m_random, 40))
                base = &before;
        Add("setup", "package " + name + ";");
        if (out.kind == "plain" || Accessor(out.kind)) {
            if (Accessor(out.kind)) {
                const std::string module = out.kind == "accessor" ? "Class::Accessor"
                                           : out.kind == "fast"   ? "Class::Accessor::Fast"
                                                                  : "Class::Accessor::Faster";
                Add("setup", "use base '" + module + "';");
            }
            Add("setup", "use parent -norequire, 'GenMaker';");
            // "our @ISA = ..." replaces what "use base" gave: only a plain
            // package's.
            const int ways = out.kind == "plain" ? 4 : 3;
            if (base)
                switch (std::uniform_int_distribution<int>(0, ways - 1)(m_random)) {
                case 0: Add("bases", "use parent -norequire, '" + base->name + "';"); break;
                case 1: Add("bases", "push @" + name + "::ISA, '" + base->name + "';"); break;
                case 2: Add("bases", "use base '" + base->name + "';"); break;
                default:
                    Add("bases", "our @ISA = ('" + base->name + "', 'GenMaker');");
                    out.isaSet = true;
                    break;
                }
        } else {
            Add("setup", std::string("use ") + (out.kind == "moose" ? "Moose" : out.kind == "moo" ? "Moo" : "Mouse") +
                             ";");
            if (base)
                Add("bases", "extends '" + base->name + "';");
        }
        Add("setup", "no strict 'refs';");
        // The sugar's own subs ("use Moo" puts "after" in the package).
        if (Sugar(out.kind))
            for (const char* sugar : {"after", "around", "has", "with", "extends"})
                Expect("setup", sugar, true);
        if (base) {
            for (const Candidate& inherited : base->candidates)
                out.candidates.push_back({inherited.name, "bases", inherited.made});
        }
        if (Accessor(out.kind) && Chance(m_random, 30)) {
            Add("best_practice", "__PACKAGE__->follow_best_practice;");
            out.bestPractice = true;
        }
        const int forms = std::uniform_int_distribution<int>(2, 5)(m_random);
        for (int i = 0; i < forms; ++i)
            Form(out, base, i == 0 && Chance(m_random, 50));
        Outside(out, base != nullptr);
        // Names nothing makes.
        Expect("none", "zz_" + name + "_none", false);
        Expect("none", "OnNothing" + std::to_string(m_count++), false);
        m_class = nullptr;
        return out;
    }

private:
    // What the class takes from outside its file: a base or a role of
    // lib/, an exporter's default imports, the toolkit's window; and the
    // names of UNIVERSAL and of its builder's object class it is asked.
    void Outside(ClassText& out, bool based)
    {
        const std::string& kind = out.kind;
        std::vector<const LibModule*> takes;
        for (const LibModule& module : m_lib) {
            const bool fits = module.kind == "base" ? !Sugar(kind) && !out.isaSet
                              : module.kind == "export" ? true
                              : module.kind == "tiny"   ? kind == "moo"
                                                        : module.kind == kind;
            if (fits)
                takes.push_back(&module);
        }
        for (int picks = std::uniform_int_distribution<int>(0, 2)(m_random); picks > 0 && !takes.empty(); --picks) {
            const LibModule& module = *takes[std::uniform_int_distribution<size_t>(0, takes.size() - 1)(m_random)];
            if (module.kind == "base") {
                Add("lib_base", Chance(m_random, 50) ? "use parent '" + module.name + "';"
                                                     : "use base '" + module.name + "';");
                for (const Candidate& candidate : module.candidates)
                    Expect("lib_base", candidate.name, candidate.made);
            } else if (module.kind == "export") {
                const bool none = Chance(m_random, 30);
                Add("lib_export", "use " + module.name + (none ? " ();" : ";"));
                for (const Candidate& candidate : module.candidates)
                    Expect("lib_export", candidate.name, candidate.made && !none);
            } else {
                Add("lib_role", "with '" + module.name + "';");
                for (const Candidate& candidate : module.candidates)
                    Expect("lib_role", candidate.name, candidate.made);
            }
        }
        // A role applied as the file runs: the class is left alone.
        if (kind == "moo" && Chance(m_random, 10)) {
            Add("runtime_role", "Role::Tiny->apply_roles_to_package(__PACKAGE__, 'GenLib::RoleTiny');");
            Expect("runtime_role", "tiny_describe", true);
        }
        if (Chance(m_random, 30)) {
            const bool none = Chance(m_random, 30);
            Add("carp", none ? "use Carp ();" : "use Carp;");
            for (const char* name : {"croak", "confess", "carp", "cluck"})
                Expect("carp", name, !none && std::string(name) != "cluck");
        }
        if (m_toolkit && kind == "plain" && !based && !out.isaSet && Chance(m_random, 40)) {
            Add("toolkit", std::string("use parent -norequire, '") + Pick(m_random, kToolkitBases) + "';");
            for (const char* name : kToolkitNames)
                Expect("toolkit", name, std::string(name).find_first_of("BT", 4) == std::string::npos);
        }
        for (const char* name : {"can", "isa", "DOES", "VERSION"})
            Expect("universal", name, true);
        Expect("universal", "cannot", false);
        if (Accessor(kind))
            for (const char* name : {"new", "mk_accessors", "follow_best_practice", "mutator_name_for", "get", "set"})
                Expect("builder", name, true);
        if (Sugar(kind))
            for (const char* name : {"new", "does", "BUILDARGS", "BUILDALL", "DEMOLISHALL", "DESTROY"})
                Expect("builder", name, true);
        Expect("builder", "BUILDARGS_none", false);
    }

    static bool Compatible(const std::string& kind, const std::string& base)
    {
        if (Sugar(kind))
            return base == kind;
        return !Sugar(base);
    }

    std::string Name(bool underscore = false)
    {
        return (underscore ? "_" : "") + std::string(Pick(m_random, kWords)) + "_" + std::to_string(m_count++);
    }

    void Add(const std::string& form, const std::string& text) { m_class->statements.push_back({form, text}); }

    void Expect(const std::string& form, const std::string& name, bool made)
    {
        m_class->candidates.push_back({name, form, made});
    }

    // Quoted as one of the ways perl takes a list of names.
    std::string List(const std::vector<std::string>& names)
    {
        std::string out;
        if (Chance(m_random, 50)) {
            for (const std::string& name : names)
                out += (out.empty() ? "" : " ") + name;
            return "qw(" + out + ")";
        }
        for (const std::string& name : names)
            out += (out.empty() ? "'" : ", '") + name + "'";
        return out;
    }

    // `changing`: an attribute a base declares changed ("has '+NAME'"),
    // where there is one.
    void Form(ClassText& out, const ClassText* base, bool changing)
    {
        const std::string& kind = out.kind;
        std::vector<std::string> forms = {"sub", "constant", "constant_hash", "glob_sub", "glob_ref", "glob_string",
                                          "glob_package", "import"};
        if (!Sugar(kind)) {
            forms.insert(forms.end(), {"unknown_generator", "lite_use", "lite_call"});
        }
        if (Accessor(kind))
            forms.insert(forms.end(), {"mk_accessors", "mk_ro_accessors", "mk_wo_accessors", "mk_accessors",
                                       "mk_ro_accessors"});
        if (Sugar(kind))
            forms.insert(forms.end(), {"has_rw", "has_ro_quoted", "has_bare", "has_named", "has_list",
                                       "has_handles_list", "has_handles_hash", "has_init_arg", "has_rw", "has_list"});
        if (kind == "moo")
            forms.insert(forms.end(), {"has_rwp", "has_lazy", "has_moo_ones"});
        if (kind == "moose" || kind == "mouse")
            forms.insert(forms.end(), {"has_lazy_build", "meta_add_method"});
        if (Sugar(kind) && base && !base->attributes.empty())
            forms.insert(forms.end(), {"has_plus", "has_plus"});
        std::string form = forms[std::uniform_int_distribution<size_t>(0, forms.size() - 1)(m_random)];
        if (changing && forms.back() == "has_plus")
            form = "has_plus";
        const std::string a = Name();
        const std::string b = Name();
        if (form == "sub") {
            Add(form, "sub " + a + " { 1 }");
            Expect(form, a, true);
        } else if (form == "constant") {
            const std::string upper = "C_" + a;
            Add(form, "use constant " + upper + " => 1;");
            Expect(form, upper, true);
        } else if (form == "constant_hash") {
            Add(form, "use constant { C_" + a + " => 1, 'C_" + b + "' => [ 2, 3 ] };");
            Expect(form, "C_" + a, true);
            Expect(form, "C_" + b, true);
        } else if (form == "glob_sub") {
            Add(form, "*" + a + " = sub { 1 };");
            Expect(form, a, true);
        } else if (form == "glob_ref") {
            Add(form, "sub " + b + " { 1 }\n*" + a + " = \\&" + b + ";");
            Expect(form, a, true);
        } else if (form == "glob_string") {
            Add(form, "*{\"" + a + "\"} = sub { 1 };");
            Expect(form, a, true);
        } else if (form == "glob_package") {
            Add(form, "*{__PACKAGE__ . \"::" + a + "\"} = sub { 1 };");
            Expect(form, a, true);
        } else if (form == "import") {
            Add(form, Chance(m_random, 50) ? "use List::Util qw(max min);" : "use Scalar::Util 'blessed';");
            const std::string& text = m_class->statements.back().text;
            for (const char* imported : {"max", "min", "blessed"})
                Expect(form, imported, text.find(imported) != std::string::npos);
        } else if (form == "unknown_generator") {
            if (Chance(m_random, 50))
                Add(form, "__PACKAGE__->mk_group_accessors(simple => " + List({a, b}) + ");");
            else
                Add(form, out.name + "->make_accessors(" + List({a, b}) + ");");
            Expect(form, a, true);
            Expect(form, b, true);
        } else if (form == "lite_use") {
            const std::string c = Name();
            Add(form, "use Class::Accessor::Lite (\n    rw => [" + List({a}) + "],\n    ro => [qw(" + b +
                          ")],\n    wo => ['" + c + "'],\n    new => 1,\n);");
            for (const std::string& made : {a, b, c, std::string("new")})
                Expect(form, made, true);
        } else if (form == "lite_call") {
            const char* const methods[] = {"mk_accessors", "mk_ro_accessors", "mk_wo_accessors"};
            Add(form, std::string("Class::Accessor::Lite->") + Pick(m_random, methods) + "(" + List({a, b}) + ");");
            Expect(form, a, true);
            Expect(form, b, true);
        } else if (form.compare(0, 3, "mk_") == 0) {
            const std::string invocant = Chance(m_random, 50) ? "__PACKAGE__" : out.name;
            Add(form, invocant + "->" + form + "(" + List({a, b}) + ");");
            const bool reads = form != "mk_wo_accessors";
            const bool writes = form != "mk_ro_accessors";
            for (const std::string& name : {a, b}) {
                Expect(form, name, !out.bestPractice);
                Expect(form, "_" + name + "_accessor", !out.bestPractice);
                Expect(form, "get_" + name, out.bestPractice && reads);
                Expect(form, "set_" + name, out.bestPractice && writes);
            }
        } else if (form == "has_rw") {
            Add(form, "has " + a + " => ( is => 'rw' );");
            Expect(form, a, true);
            out.attributes.push_back(a);
        } else if (form == "has_ro_quoted") {
            Add(form, "has '" + a + "' => (\n    is => 'ro',\n);");
            Expect(form, a, true);
            out.attributes.push_back(a);
        } else if (form == "has_bare") {
            Add(form, "has " + a + " => (is => 'bare', reader => 'get_" + a + "', writer => 'put_" + a + "');");
            Expect(form, a, false);
            Expect(form, "get_" + a, true);
            Expect(form, "put_" + a, true);
        } else if (form == "has_named") {
            Add(form, "has " + a + " => (is => 'ro', predicate => 'is_" + a + "_set', clearer => 'reset_" + a +
                          "', builder => '_make_" + a + "', lazy => 1);\nsub _make_" + a + " { 1 }");
            for (const std::string& made : {a, "is_" + a + "_set", "reset_" + a, "_make_" + a})
                Expect(form, made, true);
        } else if (form == "has_list") {
            Add(form, "has [" + List({a, b}) + "] => (is => 'rw');");
            Expect(form, a, true);
            Expect(form, b, true);
        } else if (form == "has_handles_list") {
            const std::string c = Name();
            Add(form, "has " + a + " => (is => 'ro', handles => [" + List({b, c}) + "]);");
            Expect(form, a, true);
            Expect(form, b, true);
            Expect(form, c, true);
        } else if (form == "has_handles_hash") {
            const std::string c = Name();
            Add(form, "has " + a + " => (\n    is      => 'ro',\n    handles => { " + b + " => '" + c + "' },\n);");
            Expect(form, a, true);
            Expect(form, b, true);
            Expect(form, c, false);
        } else if (form == "has_init_arg") {
            Add(form, "has " + a + " => (is => 'ro', init_arg => '" + b + "');");
            Expect(form, a, true);
            Expect(form, b, false);
        } else if (form == "has_rwp") {
            const std::string c = Name(true);
            Add(form, "has " + a + " => (is => 'rwp');\nhas " + c + " => (is => 'rwp');");
            for (const std::string& made : {a, "_set_" + a, c, "_set_" + c})
                Expect(form, made, true);
        } else if (form == "has_lazy") {
            Add(form, "has " + a + " => (is => 'lazy');\nsub _build_" + a + " { 1 }\nhas " + b +
                          " => (is => 'ro', lazy => 1, default => 1);");
            Expect(form, a, true);
            Expect(form, "_build_" + a, true);
            Expect(form, b, true);
        } else if (form == "has_moo_ones") {
            const std::string c = Name(true);
            Add(form, "has " + a + " => (is => 'ro', predicate => 1, clearer => 1);\nhas " + c +
                          " => (is => 'ro', predicate => 1, clearer => 1, builder => 1);\nsub _build_" + c +
                          " { 1 }");
            for (const std::string& made : {a, "has_" + a, "clear_" + a, c, "_has" + c, "_clear" + c, "_build_" + c})
                Expect(form, made, true);
            Expect(form, "has_" + c, false);
        } else if (form == "has_lazy_build") {
            Add(form, "has " + a + " => (is => 'ro', lazy_build => 1);\nsub _build_" + a + " { 1 }");
            for (const std::string& made : {a, "has_" + a, "clear_" + a, "_build_" + a})
                Expect(form, made, true);
        } else if (form == "meta_add_method") {
            Add(form, "__PACKAGE__->meta->add_method(" + a + " => sub { 1 });");
            Expect(form, a, true);
        } else if (form == "has_plus") {
            const std::string& changed =
                base->attributes[std::uniform_int_distribution<size_t>(0, base->attributes.size() - 1)(m_random)];
            Add(form, "has '+" + changed + "' => (default => 1);");
            Expect(form, changed, true);
        }
    }

    std::mt19937 m_random;
    bool m_toolkit;
    std::vector<LibModule> m_lib;
    ClassText* m_class = nullptr;
    int m_count = 0;
};

// What the wizards decide of the name in the class: E, D or A.
char Decision(const MergeTexts& texts, const std::string& className, const std::string& name)
{
    const MergeResult result = NewMethodRefusal(texts, wxString::FromUTF8(className), wxString::FromUTF8(name));
    if (result.Ok())
        return 'A';
    return result.nameRefused ? 'E' : 'D';
}

const char* const kFileHead =
    "# The generators of this file's own, which the reader doesn't know.\n"
    "sub GenMaker::mk_group_accessors { my ($class, $group, @names) = @_; *{\"${class}::$_\"} = sub { 1 } for @names }\n"
    "sub GenMaker::make_accessors { my ($class, @names) = @_; *{\"${class}::$_\"} = sub { 1 } for @names }\n";

}  // namespace

int main(int argc, char** argv)
{
    writer_arguments::WriterArguments arguments;
    if (!writer_arguments::ReadWriterArguments(argc, argv, 1, "decider_members_perl DIR COUNT SEED [--break=FORM]",
                                               &arguments))
        return 2;
    wxInitializer initializer;
    const std::string& dir = arguments.folder;
    const int count = arguments.count;
    bool toolkit = false;
    for (int i = 1; i < argc; ++i)
        toolkit = toolkit || std::string(argv[i]) == "--toolkit";
    Writer writer(arguments.seed, toolkit);
    for (const LibModule& module : writer.Lib()) {
        std::string path = module.name;
        for (size_t at = path.find("::"); at != std::string::npos; at = path.find("::"))
            path.replace(at, 2, "/");
        writer_arguments::MakeFolder(wxFileName(wxString::FromUTF8(dir + "/lib/" + path + ".pm")).GetPath().utf8_string());
        std::ofstream(dir + "/lib/" + path + ".pm") << module.text;
    }
    const std::string& broken = arguments.broken;
    std::ofstream candidates(dir + "/candidates.txt");
    std::ofstream verdicts(dir + (broken.empty() ? "/verdicts.txt" : "/verdicts-" + broken + ".txt"));
    std::mt19937 sizes(arguments.seed + 7);
    int written = 0;
    for (int file = 0; written < count; ++file) {
        char fileName[32];
        std::snprintf(fileName, sizeof fileName, "%05d.pl", file);
        std::vector<ClassText> classes;
        const int size = std::uniform_int_distribution<int>(1, 4)(sizes);
        for (int k = 0; k < size && written < count; ++k, ++written)
            classes.push_back(writer.Class("M" + std::to_string(file) + "_" + std::to_string(k), classes));
        // perl's text, and the library's: the broken form's statements
        // blanked, their lines kept.
        std::string text = kFileHead;
        std::string seen = kFileHead;
        for (const ClassText& declared : classes) {
            for (const Statement& statement : declared.statements) {
                text += statement.text + "\n";
                if (statement.form == broken)
                    seen += std::string(static_cast<size_t>(std::count(statement.text.begin(), statement.text.end(), '\n')) + 1, '\n');
                else
                    seen += statement.text + "\n";
            }
            text += "\n";
            seen += "\n";
        }
        text += "package main;\n1;\n";
        seen += "package main;\n1;\n";
        std::ofstream(dir + "/" + fileName) << text;
        MergeTexts texts;
        texts.language = CodeLanguage::Perl;
        texts.SetLines(texts.SourceFile(), SourceTextLines(seen));
        texts.sourceName = fileName;
        texts.perlPath = wxString::FromUTF8(dir + "/" + fileName);
        for (const ClassText& declared : classes)
            for (const Candidate& candidate : declared.candidates) {
                candidates << fileName << " " << declared.name << " " << candidate.name << "\n";
                verdicts << fileName << " " << declared.name << " " << candidate.name << " " << candidate.form << " "
                         << (candidate.made ? 1 : 0) << " " << Decision(texts, declared.name, candidate.name) << "\n";
            }
    }
    return 0;
}
