// Writes seeded Python modules of classes and what the wizards decide of
// a new method's name in each, for check_members_python.sh, which asks
// python3 itself whether the class already has the name.
//
// Each class is built from forms that give it members: defs (async,
// decorated, properties, under if/try), assignments (chained, augmented,
// annotated, tuple and starred targets), for and with targets, walruses,
// imports, nested classes, match captures, bare annotations (in plain
// classes and dataclasses), __slots__ in each shape, the module's
// "CLASS.NAME = ..." and setattr below it, the file's own classes as its
// bases (transitively), and code that binds names no statement spells
// (exec, locals(), vars(), a decorator or a metaclass of the file's own,
// setattr with a computed name, a base's __init_subclass__); mixins from
// the module beside it (mixNNNN.py, by name or through the module's alias),
// whose own bases stand in a third (mxbNNNN.py); the attributes the
// methods set on the object (assigned, setattr with a plain name or over a
// literal's names); wx's classes as bases, asked the toolkit's names and
// object's and type's; a decorator of the file's own that registers the
// class, a singleton's metaclass of the file's own. Beside them:
// names no form binds, forms that bind no name of the class (a method's
// locals, an attribute of self, a comprehension's variable, a nested
// class's members, a name in a string, a global of the class body), and
// forms whose names the class has for a while only or never, which the
// wizards refuse all the same (del, except's "as", a branch that doesn't
// run).
//
// Output: OUTDIR/root/mNNNN.py (the modules, with mixNNNN.py and mxbNNNN.py
// beside them) and OUTDIR/verdicts.tsv, one
// line a name asked of a class: module, class, name, the form that makes
// it ("free" and "decoy": none), the verdict ("applied", "name": refused
// as a name the class has, "doubt": refused as a class the reader can't be
// sure of), the line the refusal names (1-based; 0: none), the message.
//
// Usage: decider_members_python OUTDIR COUNT SEED [--break=FORM]
// FORM drops one form from what the wizards read (python3 runs the module
// as written): its lines become "pass" and comments ("base": the head's
// bases are dropped), or "nothing": no verdict is written.
#include "reading/structure_test_lines.h"
#include "reading/python/PythonModuleMembers.h"
#include "wizards/WizardMerge.h"

#include "writer_arguments.h"

#include <wx/filename.h>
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

// A line of a module, with the form whose lines it is (empty: none), and
// what it reads as with that form dropped.
struct Line
{
    std::string text;
    std::string form;
    std::string dropped;
};

// A name asked of a class: the form that makes it ("free", "decoy": none).
struct Candidate
{
    std::string name;
    std::string form;
};

struct Class
{
    std::string name;
    std::vector<Candidate> candidates;
    bool dataclass = false;
    bool metaclass = false;
    // The names its __init_subclass__ (its own or a base's) gives every
    // class below it.
    std::vector<std::string> subclassNames;
};

// The forms whose names Python says the class hasn't, in a class below it
// too.
bool Unbound(const std::string& form)
{
    for (const char* unbound : {"free", "decoy", "del", "except-as", "else"})
        if (form == unbound)
            return true;
    return false;
}

class Generator
{
public:
    explicit Generator(unsigned seed) : m_random(seed) {}

    // One module's lines and its classes; `sibling` and `below` the
    // modules beside it that its mixins come from (mixNNNN.py, whose
    // mixins derive from mxbNNNN.py's), empty where it imports none.
    void Module(const std::string& number, std::vector<Line>* lines, std::vector<Class>* classes,
                std::vector<std::string>* sibling, std::vector<std::string>* below)
    {
        m_lines = lines;
        m_classes = classes;
        m_sibling = sibling;
        m_below = below;
        m_number = number;
        m_count = 0;
        Add("", "import contextlib");
        Add("", "import os");
        Add("", "from dataclasses import dataclass");
        Add("", "import wx");
        Add("", "import mix" + number + " as mx");
        Add("", "");
        for (int n = 3 + Pick(4); n > 0; --n) {
            switch (Pick(10)) {
            case 0: MixedClass(); break;
            case 1: ToolkitClass(); break;
            case 2: MadeClass(); break;
            default: OneClass(); break;
            }
        }
        // The modules beside it, which python3 imports as the module does.
        if (m_sibling->empty())
            m_sibling->push_back("X = 1");
        if (m_below->empty())
            m_below->push_back("Y = 1");
    }

private:
    int Pick(int n) { return static_cast<int>(m_random() % static_cast<unsigned>(n)); }
    bool Chance(int percent) { return Pick(100) < percent; }
    std::string Fresh(const char* stem) { return stem + std::to_string(++m_count); }

    void Add(const std::string& form, const std::string& text, const std::string& dropped = "")
    {
        m_lines->push_back({text, form, dropped});
    }

    // The lines of one form at this indentation: the first dropped to
    // "pass", the rest to comments.
    void Form(const std::string& form, const std::string& indent, const std::vector<std::string>& texts)
    {
        for (size_t i = 0; i < texts.size(); ++i)
            Add(form, indent + texts[i], i == 0 ? indent + "pass" : "#");
    }

    // The name is one the class has by the form (or none, for "free" and
    // "decoy").
    void Ask(Class& asked, const std::string& name, const std::string& form)
    {
        asked.candidates.push_back({name, form});
    }

    // One statement of a class body, which makes names of the class.
    void BodyForm(Class& made, bool dataclass)
    {
        const std::string in = "    ";
        const std::string a = Fresh("n");
        const std::string b = Fresh("n");
        const std::string c = Fresh("n");
        switch (Pick(dataclass ? 8 : 34)) {
        case 0:
            Form("def", in, {"def " + a + "(self):", "    return 1"});
            Ask(made, a, "def");
            break;
        case 1:
            Form("async-def", in, {"async def " + a + "(self):", "    return 1"});
            Ask(made, a, "async-def");
            break;
        case 2:
            Form("decorated", in, {Chance(50) ? "@staticmethod" : "@classmethod",
                                   "def " + a + "(" + std::string(Chance(50) ? "" : "*args") + "):", "    return 1"});
            Ask(made, a, "decorated");
            break;
        case 3:
            Form("property", in, {"@property", "def " + a + "(self):", "    return 1"});
            Ask(made, a, "property");
            break;
        case 4:
            Form("annotated", in, {a + ": int = " + std::to_string(Pick(9))});
            Ask(made, a, "annotated");
            break;
        case 5:
            Form("assign", in, {a + " = " + b + " = 1"});
            Ask(made, a, "assign");
            Ask(made, b, "assign");
            break;
        case 6:
            // A method's own names and the object's attributes are no
            // names of the class.
            Form("def", in, {"def " + a + "(self):", "    " + b + " = 1", "    self." + c + " = 2"});
            Ask(made, a, "def");
            Ask(made, b, "decoy");
            Ask(made, c, "instance");
            break;
        case 7:
            Form("if", in, {"if len('ab') > 1:", "    def " + a + "(self):", "        pass"});
            Ask(made, a, "if");
            break;
        case 8:
            Form("try", in, {"try:", "    " + a + " = int('1')", "except ValueError:", "    pass"});
            Ask(made, a, "try");
            break;
        case 9:
            // A name of the module read and bound in the class.
            m_lines->insert(m_lines->begin() + static_cast<long>(m_moduleTop), Line{a + " = 5", "", ""});
            Form("augmented", in, {a + " += 1"});
            Ask(made, a, "augmented");
            break;
        case 10:
            Form("tuple", in, {a + ", " + b + " = 1, 2"});
            Ask(made, a, "tuple");
            Ask(made, b, "tuple");
            break;
        case 11:
            Form("starred", in, {"[" + a + ", *" + b + "] = (" + c + ", _x" + c + ") = 1, 2"});
            Ask(made, a, "starred");
            Ask(made, b, "starred");
            Ask(made, c, "starred");
            break;
        case 12:
            Form("for", in, {"for " + a + ", (" + b + ", " + c + ") in ((1, (2, 3)),):", "    pass"});
            Ask(made, a, "for");
            Ask(made, b, "for");
            Ask(made, c, "for");
            break;
        case 13:
            Form("with", in, {"with contextlib.nullcontext((1, 2)) as (" + a + ", " + b + "):", "    pass"});
            Ask(made, a, "with");
            Ask(made, b, "with");
            break;
        case 14:
            if (Chance(50))
                Form("walrus", in, {"(" + a + " := 1)"});
            else
                Form("walrus", in, {"if (" + a + " := 2) > 1:", "    pass"});
            Ask(made, a, "walrus");
            break;
        case 15:
            if (Chance(50)) {
                Form("import", in, {"import os.path as " + a});
            } else {
                Form("import", in, {"from os import (sep as " + a + ",", "    curdir as " + b + ")"});
                Ask(made, b, "import");
            }
            Ask(made, a, "import");
            break;
        case 16:
            Form("nested", in, {"class " + a + ":", "    " + b + " = 1"});
            Ask(made, a, "nested");
            Ask(made, b, "decoy");
            break;
        case 17:
            Form("match", in, {"match (1, 2):", "    case (" + a + ", " + b + "):", "        pass"});
            Ask(made, a, "match");
            Ask(made, b, "match");
            break;
        case 18:
            Form("annotation", in, {a + ": int"});
            Ask(made, a, "annotation");
            break;
        case 19:
            Form("decoy", in, {"_c" + c + " = [" + a + " for " + a + " in range(2)]", "_s" + c + " = '" + b + "'"});
            Ask(made, a, "decoy");
            Ask(made, b, "decoy");
            break;
        case 20:
            Form("global", in, {"global " + a, a + " = 1"});
            Ask(made, a, "decoy");
            break;
        case 21:
            Form("code", in, {"locals()['" + a + "'] = 1"});
            Ask(made, a, "code");
            break;
        case 22:
            Form("code", in, {"vars().update(" + a + "=1)"});
            Ask(made, a, "code");
            break;
        case 23:
            Form("code", in, {"if True:", "    exec('" + a + " = 1')"});
            Ask(made, a, "code");
            break;
        case 24:
            Form("lambda", in, {a + " = lambda " + b + "=1: " + b});
            Ask(made, a, "lambda");
            Ask(made, b, "decoy");
            break;
        // Names the class has for a while only, or never though a
        // statement binds them: the reader takes them as the class's.
        case 25:
            Form("del", in, {a + " = 1", "del " + a});
            Ask(made, a, "del");
            break;
        case 26:
            Form("except-as", in, {"try:", "    raise ValueError", "except ValueError as " + a + ":", "    pass"});
            Ask(made, a, "except-as");
            break;
        case 27:
            Form("else", in, {"if len('ab') > 1:", "    " + a + " = 1", "else:", "    " + b + " = 2"});
            Ask(made, a, "if");
            Ask(made, b, "else");
            break;
        default:
            Slots(made, a, b);
            break;
        }
    }

    void Slots(Class& made, const std::string& a, const std::string& b)
    {
        if (m_slots)
            return;
        m_slots = true;
        const std::string in = "    ";
        switch (Pick(5)) {
        case 0:
            Form("slots", in, {"__slots__ = ('" + a + "', \"" + b + "\")"});
            break;
        case 1:
            Form("slots", in, {"__slots__ = ['" + a + "',", "             '" + b + "',", "]"});
            break;
        case 2:
            Form("slots", in, {"__slots__ = '" + a + "'"});
            Ask(made, a, "slots");
            return;
        case 3:
            Form("slots", in, {"__slots__ = {'" + a + "': 'the first',", "             '" + b + "': 'the second'}"});
            break;
        default:
            Form("slots", in, {"__slots__ = '" + a + "', '" + b + "'"});
            break;
        }
        Ask(made, a, "slots");
        Ask(made, b, "slots");
    }

    // A class with a mixin of the module beside it (imported by name or
    // through the module's alias), which may derive from a mixin of a third
    // module; the names of both, their methods' attributes, and names
    // neither gives.
    void MixedClass()
    {
        Class made;
        made.name = "C" + std::to_string(m_classes->size());
        const std::string mixin = "Mix" + Fresh("k");
        const std::string base = "Low" + Fresh("k");
        const bool deep = Chance(50);
        std::vector<std::string>& beside = *m_sibling;
        if (deep) {
            std::vector<std::string>& below = *m_below;
            const std::string a = Fresh("low");
            below.push_back("class " + base + "(object):");
            below.push_back("    def " + a + "(self):");
            below.push_back("        return 1");
            below.push_back("");
            beside.push_back("from mxb" + m_number + " import " + base);
            made.candidates.push_back({a, "mixin-base"});
        }
        const std::string a = Fresh("mix");
        const std::string b = Fresh("mix");
        const std::string c = Fresh("mix");
        beside.push_back("class " + mixin + "(" + (deep ? base : "object") + "):");
        beside.push_back("    " + b + " = 2");
        beside.push_back("    def " + a + "(self):");
        beside.push_back("        self." + c + " = 3");
        beside.push_back("");
        made.candidates.push_back({a, "mixin"});
        made.candidates.push_back({b, "mixin"});
        made.candidates.push_back({c, "mixin"});
        const std::string named = Chance(50) ? "mx." + mixin : mixin;
        if (named == mixin)
            m_lines->insert(m_lines->begin() + 5, Line{"from mix" + m_number + " import " + mixin, "", ""});
        Add("", "");
        Add("mixin", "class " + made.name + "(" + named + "):", "class " + made.name + "(object):");
        Body(made);
        Free(made);
        m_classes->push_back(std::move(made));
    }

    // The attributes a class's methods set on the object: by assignment,
    // by setattr with a plain name, by setattr over a literal's names.
    void Body(Class& made)
    {
        const std::string in = "    ";
        const std::string a = Fresh("o");
        const std::string b = Fresh("o");
        const std::string c = Fresh("o");
        const std::string d = Fresh("o");
        const std::string m = Fresh("n");
        switch (Pick(4)) {
        case 0:
            Form("instance", in, {"def " + m + "(self):", "    self." + a + ", self." + b + " = 1, 2"});
            Ask(made, a, "instance");
            Ask(made, b, "instance");
            break;
        case 1:
            Form("instance", in, {"def " + m + "(self):", "    if True:", "        setattr(self, '" + a + "', 1)"});
            Ask(made, a, "instance");
            break;
        case 2:
            Form("instance", in, {"def " + m + "(self):", "    for name, value in {'" + a + "': 1, '" + b +
                                      "': 2}.items():", "        setattr(self, name, value)"});
            Ask(made, a, "instance");
            Ask(made, b, "instance");
            break;
        default:
            Form("instance", in, {"def " + m + "(dlg):", "    for name in ('" + a + "', '" + b + "'):",
                                  "        setattr(dlg, name, None)", "    dlg." + c + " = 1", "    " + d + " = 2"});
            Ask(made, a, "instance");
            Ask(made, b, "instance");
            Ask(made, c, "instance");
            Ask(made, d, "decoy");
            break;
        }
        Ask(made, m, "def");
    }

    void Free(Class& made, const char* form = "free")
    {
        for (int n = 0; n < 2; ++n)
            made.candidates.push_back({Fresh("free"), form});
    }

    // A class on one of wx's classes: the toolkit's members (as the
    // installed wx has them, or not), object's and type's.
    void ToolkitClass()
    {
        static const char* const kBases[] = {"wx.Dialog", "wx.Frame", "wx.Panel", "wx.ScrolledWindow"};
        static const char* const kNames[] = {"Show", "Close", "SetTitle", "GetTitle", "Layout", "Title", "Fit",
                                             "Raise", "Destroy", "Bind", "SetSizer", "GetId", "Refresh", "Enable",
                                             "ShowModal", "EndModal", "SetMenuBar", "CreateStatusBar", "SetScrollRate",
                                             "Label", "Size", "GetChildren", "OnPaint", "OnSize", "Validate",
                                             "TransferDataFromWindow", "SetFocus", "Hide", "Centre", "Children"};
        static const char* const kRoots[] = {"__eq__", "__repr__", "__init_subclass__", "mro", "__sizeof__",
                                             "__format__"};
        Class made;
        made.name = "C" + std::to_string(m_classes->size());
        const std::string base = kBases[Pick(4)];
        Add("", "");
        Add("toolkit", "class " + made.name + "(" + base + "):", "class " + made.name + "(object):");
        const std::string a = Fresh("n");
        Form("def", "    ", {"def " + a + "(self):", "    return 1"});
        Ask(made, a, "def");
        for (int n = 0; n < 4; ++n)
            Ask(made, kNames[Pick(sizeof kNames / sizeof kNames[0])], "toolkit");
        Ask(made, kRoots[Pick(sizeof kRoots / sizeof kRoots[0])], "root");
        Free(made);
        m_classes->push_back(std::move(made));
    }

    // A class a decorator of the file's own registers and returns, or
    // whose metaclass of the file's own is a singleton's: neither gives it
    // a name; the metaclass's own attribute is the class's.
    void MadeClass()
    {
        Class made;
        made.name = "C" + std::to_string(m_classes->size());
        Add("", "");
        std::string head = "class " + made.name + "(object):";
        switch (Pick(3)) {
        case 0:
            Add("", "KEPT" + made.name + " = []");
            Add("", "def keep" + made.name + "(cls):");
            Add("", "    KEPT" + made.name + ".append(cls)");
            Add("", "    return cls");
            Add("", "@keep" + made.name);
            break;
        case 1:
            Add("", "SCREENS" + made.name + " = {}");
            Add("", "def screen" + made.name + "(name):");
            Add("", "    def register(cls):");
            Add("", "        SCREENS" + made.name + "[name] = cls");
            Add("", "        return cls");
            Add("", "    return register");
            Add("", "@screen" + made.name + "('" + made.name + "')");
            break;
        default: {
            const std::string kept = Fresh("made");
            Add("", "class Single" + made.name + "(type):");
            Add("metaclass-member", "    " + kept + " = {}", "    pass");
            Add("", "    def __call__(cls, *args, **kwargs):");
            Add("", "        if cls not in cls." + kept + ":");
            Add("", "            cls." + kept + "[cls] = super().__call__(*args, **kwargs)");
            Add("", "        return cls." + kept + "[cls]");
            Add("", "");
            head = "class " + made.name + "(object, metaclass=Single" + made.name + "):";
            Ask(made, kept, "metaclass-member");
            break;
        }
        }
        Add("", head);
        const std::string a = Fresh("n");
        Form("def", "    ", {"def " + a + "(self):", "    return 1"});
        Ask(made, a, "def");
        Free(made, "made-free");
        m_classes->push_back(std::move(made));
    }

    void OneClass()
    {
        Class made;
        made.name = "C" + std::to_string(m_classes->size());
        made.dataclass = Chance(15);
        m_slots = false;
        m_moduleTop = 4;
        const bool metaclass = !made.dataclass && Chance(8);
        const bool decorator = !made.dataclass && !metaclass && Chance(8);
        // A base of the file's own: an earlier class, neither a dataclass
        // (its fields' order) nor one whose metaclass would clash.
        std::string base;
        if (!made.dataclass && !metaclass && !m_classes->empty() && Chance(40)) {
            const Class& chosen = (*m_classes)[static_cast<size_t>(Pick(static_cast<int>(m_classes->size())))];
            if (!chosen.dataclass) {
                base = chosen.name;
                made.metaclass = chosen.metaclass;
                made.subclassNames = chosen.subclassNames;
                for (const std::string& name : chosen.subclassNames)
                    made.candidates.push_back({name, "init-subclass"});
                for (const Candidate& inherited : chosen.candidates)
                    if (std::find(made.subclassNames.begin(), made.subclassNames.end(), inherited.name) ==
                        made.subclassNames.end())
                        made.candidates.push_back({inherited.name, Unbound(inherited.form) ? inherited.form : "base"});
            }
        }
        made.metaclass = made.metaclass || metaclass;
        // Classes that derive from a module's own base here take none of
        // its instance forms: those go to the mixed classes.
        Add("", "");
        std::string extra;
        if (metaclass) {
            const std::string name = Fresh("n");
            Form("metaclass", "", {"class Meta" + made.name + "(type):",
                                   "    def __new__(mcs, name, bases, namespace):",
                                   "        namespace['" + name + "'] = 1",
                                   "        return super().__new__(mcs, name, bases, namespace)"});
            Add("", "");
            extra = ", metaclass=Meta" + made.name;
            made.candidates.push_back({name, "metaclass"});
        }
        if (decorator) {
            const std::string name = Fresh("n");
            Form("decorator", "", {"def add" + made.name + "(cls):", "    cls." + name + " = 1", "    return cls"});
            Add("", "");
            Add("decorator", "@add" + made.name, "#");
            made.candidates.push_back({name, "decorator"});
        }
        if (made.dataclass)
            Add("", "@dataclass");
        const std::string plain = "class " + made.name + "(" + (base.empty() ? "object" : base);
        Add(!base.empty() ? "base" : metaclass ? "metaclass" : "", plain + extra + "):", "class " + made.name + "(object):");
        // Fields without a value before those with one (a dataclass's
        // rule): bare annotations first.
        if (made.dataclass || Chance(30))
            for (int n = 1 + Pick(2); n > 0; --n) {
                const std::string name = Fresh("n");
                Form(made.dataclass ? "dataclass-field" : "annotation", "    ", {name + ": int"});
                made.candidates.push_back({name, made.dataclass ? "dataclass-field" : "annotation"});
            }
        for (int n = 1 + Pick(4); n > 0; --n)
            BodyForm(made, made.dataclass);
        if (!made.dataclass && Chance(20)) {
            // It runs for the classes below, not for this one.
            const std::string name = Fresh("n");
            Form("init-subclass", "    ", {"def __init_subclass__(cls, **options):",
                                           "    super().__init_subclass__(**options)", "    cls." + name + " = 1"});
            made.subclassNames.push_back(name);
            made.candidates.push_back({name, "decoy"});
        }
        Add("", "    def __repr__(self):");
        Add("", "        return 'x'");
        // Below the class, at the module's level.
        if (Chance(40)) {
            const std::string a = Fresh("n");
            const std::string b = Fresh("n");
            switch (Pick(4)) {
            case 0:
                Form("after", "", {made.name + "." + a + " = 1"});
                break;
            case 1:
                Form("after", "", {made.name + "." + a + ": int = 2"});
                break;
            case 2:
                Form("after", "", {"if True:", "    " + made.name + "." + a + " = 3"});
                break;
            default:
                Form("after", "", {made.name + "." + a + ", " + made.name + "." + b + " = 1, 2"});
                made.candidates.push_back({b, "after"});
                break;
            }
            made.candidates.push_back({a, "after"});
        }
        if (Chance(25)) {
            const std::string a = Fresh("n");
            if (Chance(60)) {
                Form("setattr", "", {"setattr(" + made.name + ", '" + a + "', 1)"});
                made.candidates.push_back({a, "setattr"});
            } else {
                Form("setattr-computed", "", {"setattr(" + made.name + ", '" + a + "'[:1] + '" + a.substr(1) + "', 1)"});
                made.candidates.push_back({a, "setattr-computed"});
            }
        }
        for (int n = 0; n < 2; ++n)
            made.candidates.push_back({Fresh("free"), "free"});
        m_classes->push_back(std::move(made));
    }

    std::mt19937 m_random;
    std::vector<Line>* m_lines = nullptr;
    std::vector<std::string>* m_sibling = nullptr;
    std::vector<std::string>* m_below = nullptr;
    std::string m_number;
    std::vector<Class>* m_classes = nullptr;
    int m_count = 0;
    bool m_slots = false;
    size_t m_moduleTop = 4;  // where a name of the module goes
};

SourceLines Read(const std::vector<Line>& lines, const std::string& broken)
{
    SourceLines read;
    for (const Line& line : lines) {
        const std::string& text = !broken.empty() && line.form == broken ? line.dropped : line.text;
        read.push_back(wxString::FromUTF8(text.c_str()));
    }
    return read;
}

// The line a refusal names ("m0001.py, line 7"), 0 where it names none.
int NamedLine(const std::string& message, const std::string& file)
{
    const size_t at = message.find(file + ", line ");
    return at == std::string::npos ? 0 : std::atoi(message.c_str() + at + file.size() + 7);
}

std::string OneLine(std::string text)
{
    std::replace(text.begin(), text.end(), '\t', ' ');
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

}  // namespace

int main(int argc, char** argv)
{
    wxInitializer initializer;
    writer_arguments::WriterArguments arguments;
    if (!writer_arguments::ReadWriterArguments(argc, argv, 1, "decider_members_python OUTDIR COUNT SEED [--break=FORM]",
                                               &arguments))
        return 2;
    const std::string root = arguments.folder + "/root";
    writer_arguments::MakeFolder(root);
    std::ofstream verdicts(arguments.folder + "/verdicts.tsv");
    Generator generator(arguments.seed);
    for (int i = 0; i < arguments.count; ++i) {
        char module[16];
        std::snprintf(module, sizeof module, "m%04d", i);
        const std::string file = std::string(module) + ".py";
        std::vector<Line> lines;
        std::vector<Class> classes;
        std::vector<std::string> sibling;
        std::vector<std::string> below;
        generator.Module(std::string(module).substr(1), &lines, &classes, &sibling, &below);
        {
            std::ofstream written(root + "/" + file);
            for (const Line& line : lines)
                written << line.text << '\n';
            std::ofstream beside(root + "/mix" + std::string(module).substr(1) + ".py");
            for (const std::string& line : sibling)
                beside << line << '\n';
            std::ofstream deeper(root + "/mxb" + std::string(module).substr(1) + ".py");
            for (const std::string& line : below)
                deeper << line << '\n';
        }
        if (arguments.broken == "nothing")
            continue;
        MergeTexts texts;
        texts.language = CodeLanguage::Python;
        texts.SetLines(MarkerFile::Python, Read(lines, arguments.broken));
        texts.sourceName = wxString::FromUTF8(file.c_str());
        texts.pythonModule = "shop_pnx";
        // The modules beside it, as the window reads them from its folder.
        wxFileName path(wxString::FromUTF8((root + "/" + file).c_str()));
        path.MakeAbsolute();
        texts.pythonModules = PythonProjectModulesOf(path.GetFullPath());
        for (const Class& asked : classes)
            for (const Candidate& candidate : asked.candidates) {
                const MergeResult result = NewMethodRefusal(texts, wxString::FromUTF8(asked.name.c_str()),
                                                            wxString::FromUTF8(candidate.name.c_str()));
                const std::string message = result.message.utf8_string();
                const char* verdict = result.Ok() ? "applied" : result.nameRefused ? "name" : "doubt";
                verdicts << module << '\t' << asked.name << '\t' << candidate.name << '\t' << candidate.form << '\t'
                         << verdict << '\t' << NamedLine(message, file) << '\t' << OneLine(message) << '\n';
            }
    }
    return verdicts.good() ? 0 : 1;
}
