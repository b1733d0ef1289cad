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
// Each form names the methods it makes (the candidates, which perl should
// find) and names like them it doesn't make (which perl shouldn't); a
// class also asks for the candidates of the bases it inherits.
//
// Usage: decider_members_perl DIR COUNT SEED [--break=FORM]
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
    explicit Writer(unsigned seed) : m_random(seed) {}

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
                default: Add("bases", "our @ISA = ('" + base->name + "', 'GenMaker');"); break;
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
        // Names nothing makes.
        Expect("none", "zz_" + name + "_none", false);
        Expect("none", "OnNothing" + std::to_string(m_count++), false);
        m_class = nullptr;
        return out;
    }

private:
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
    Writer writer(arguments.seed);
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
        for (const ClassText& declared : classes)
            for (const Candidate& candidate : declared.candidates) {
                candidates << fileName << " " << declared.name << " " << candidate.name << "\n";
                verdicts << fileName << " " << declared.name << " " << candidate.name << " " << candidate.form << " "
                         << (candidate.made ? 1 : 0) << " " << Decision(texts, declared.name, candidate.name) << "\n";
            }
    }
    return 0;
}
