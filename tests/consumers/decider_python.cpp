// Writes seeded Python packages and what the wizards decide of each name of
// the generated module in them, for check_decider_python.sh, which asks
// python3 itself whether the package binds each name to the generated
// module's object.
//
// Each package is a folder whose __init__.py is built from axes: the forms
// of an import of the generated module (a star import, listed names,
// aliases, names in brackets, an absolute path, inside a try or an if),
// and statements before and after it (assignments, annotations, del of
// names and of tuples, an alias that binds another of the module's names,
// star imports of same-named modules elsewhere, binding by code, blocks
// that run or don't, functions, __getattr__, an import of a module of the
// package that may bind the package's names itself, a reload of the
// generated module before or after its re-export, a module of constants),
// some joined on one line by ";". Beside it: helper.py, which binds one of
// the package's names through sys.modules or binds none, config.py, which
// binds one through the package's name or binds none, the generated module
// shop_pnx.py (plain ints: no toolkit needed), a sub-package other/ with a
// shop_pnx.py of its own, extra.py; some packages are a sub-package
// (pNNNNN.inner) whose parent holds a shop_pnx.py of its own too. The
// user's file may import a module of the package, uhelper.py, that binds
// one of the package's names through its name (at its level or in a
// function it calls), any through sys.modules, or none; dialogs.py holds
// that import for python3, on the line the user's file holds it. The
// wizards read the modules from the disk.
//
// For each generated name the wizards' speller writes the name at a new
// method of a class in a file of the package that imports the package
// ("import p00001") or some of its names ("from p00001 import ID_GIFT"):
// through the package (plain: "p00001.ID_GIFT", or "ID_GIFT" imported from
// it) or through the module (long); the notes say which line of
// __init__.py keeps which of the names long.
//
// Output: OUTDIR/root/ (the packages), OUTDIR/strays.tsv (each name a note
// says is written long that is none of the names the wizards write:
// package, name, note) and OUTDIR/verdicts.tsv, one line a
// name: package folder, package, name, plain|long|refused|other, the
// package's name the plain spelling reads ("-" for the others), the lines
// of the notes that name the name ("FILE:LINE:BOUND" joined by ";", BOUND
// what the note says the line binds, "*" for any; "-": none), the
// package's axes (joined by ",").
//
// Usage: decider_python OUTDIR COUNT SEED [--break=KIND]
// KIND puts a known wrong rule back, in what the decider reads of each
// __init__.py (python3 runs the file as written): "semicolon" (statements
// after ";" not read), "alias" (an import's aliases not read), "other" (a
// same-named module elsewhere read as the generated one), "code" (binding
// by code not read), "annotation" (an annotation read as binding), "runs"
// (an import of a module of the package read as running nothing),
// "reload" (a reload not read), "file-module" (the user's file's import
// of a module of the package not read), or "nothing" (no verdict written).
#include "reading/structure_test_lines.h"
#include "wizards/NameSpelling.h"

#include "writer_arguments.h"

#include <wx/filename.h>
#include <wx/init.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <random>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

const std::vector<std::string> kNames = {"ID_BUY", "ID_GIFT", "ID_NAME", "ID_OPEN"};

// One statement of __init__.py: its lines, and whether it is one simple
// statement on one line (which ";" may join to another).
struct Statement
{
    std::vector<std::string> lines;
    bool simple = true;
};

class Generator
{
public:
    explicit Generator(unsigned seed) : m_random(seed) {}

    // The lines of one package's __init__.py; *axes gets its axes.
    std::vector<std::string> Init(const std::string& package, bool nested, std::set<std::string>* axes)
    {
        m_package = package;
        m_nested = nested;
        m_axes.clear();
        m_bound.clear();
        m_helper = "HELPER = 1\n";
        m_helperDrawn = false;
        m_config = "TAX = 2\nSHOP = 'x'\n";
        m_configDrawn = false;
        std::vector<Statement> statements;
        for (int n = Pick(3); n > 0; --n)
            statements.push_back(Other());
        statements.push_back(GeneratedImport());
        if (Chance(30)) {
            for (int n = Pick(2); n > 0; --n)
                statements.push_back(Other());
            statements.push_back(GeneratedImport());
        }
        for (int n = Pick(5); n > 0; --n)
            statements.push_back(Other());
        std::vector<std::string> lines;
        bool joinable = false;
        for (const Statement& statement : statements) {
            if (joinable && statement.simple && Chance(30)) {
                lines.back() += "; " + statement.lines[0];
                m_axes.insert("semicolon");
                continue;
            }
            lines.insert(lines.end(), statement.lines.begin(), statement.lines.end());
            joinable = statement.simple;
        }
        *axes = m_axes;
        return lines;
    }
    // The text of helper.py beside the last __init__.py.
    const std::string& Helper() const { return m_helper; }
    // The text of config.py beside it.
    const std::string& Config() const { return m_config; }

    // A module of the package that the user's file imports (uhelper.py):
    // binds none of the package's names, binds one through the package's
    // name (through its parent's for a sub-package), or binds any through
    // sys.modules. *binds gets the name it binds ("*": any; empty: none).
    std::string FileHelper(const std::string& package, std::string* binds)
    {
        const int form = Pick(100);
        binds->clear();
        if (form < 40)
            return "TAX = 1\n\n\ndef total():\n    return TAX\n";
        if (form < 85) {
            *binds = Name();
            std::string text = (Chance(50) ? "import " + package + "\n" : "import " + package + " as pkg\n");
            const std::string through = text.find(" as pkg") != std::string::npos ? "pkg" : package;
            if (Chance(30))
                return text + "\n\ndef reset():\n    " + through + "." + *binds + " = " + Value() + "\n\n\nreset()\n";
            return text + through + "." + *binds + " = " + Value() + "\n";
        }
        *binds = "*";
        return "import sys\nsys.modules['" + package + "']." + Name() + " = " + Value() + "\n";
    }

private:
    int Pick(int n) { return static_cast<int>(m_random() % static_cast<unsigned>(n)); }
    bool Chance(int percent) { return Pick(100) < percent; }
    std::string Name() { return kNames[static_cast<size_t>(Pick(static_cast<int>(kNames.size())))]; }
    std::string Value() { return std::to_string(900 + Pick(100)); }
    // One of the names bound for sure here; empty: none.
    std::string BoundName()
    {
        std::vector<std::string> bound;
        for (const std::string& name : kNames)
            if (m_bound.count(name))
                bound.push_back(name);
        return bound.empty() ? std::string() : bound[static_cast<size_t>(Pick(static_cast<int>(bound.size())))];
    }
    void BindAll() { m_bound.insert(kNames.begin(), kNames.end()); }

    static Statement Simple(const std::string& line) { return {{line}, true}; }
    static Statement Block(std::vector<std::string> lines) { return {std::move(lines), false}; }

    // An import of the generated module, as it stands or in a block.
    Statement GeneratedImport()
    {
        Statement import = Import();
        const int wrap = Pick(100);
        if (wrap < 15) {
            m_axes.insert("try");
            std::vector<std::string> lines = {"try:"};
            if (Chance(30))
                lines.push_back("    import os");
            for (const std::string& line : import.lines)
                lines.push_back("    " + line);
            if (Chance(30))
                lines.push_back("    import os.path");
            lines.push_back(Chance(50) ? "except ImportError:" : "except Exception:");
            lines.push_back(Chance(50) ? "    pass" : "    " + Name() + " = None");
            if (Chance(20)) {
                const std::string name = Name();
                lines.push_back("else:");
                lines.push_back("    " + name + " = " + Value());
                m_bound.insert(name);
            }
            return Block(lines);
        }
        if (wrap < 25) {
            m_axes.insert("conditional");
            std::vector<std::string> lines = {Chance(50) ? "if True:" : "if len(__name__) > 0:"};
            for (const std::string& line : import.lines)
                lines.push_back("    " + line);
            return Block(lines);
        }
        return import;
    }

    Statement Import()
    {
        const std::string module = Chance(20) ? "from " + m_package + ".shop_pnx import " : "from .shop_pnx import ";
        if (Chance(20))
            m_axes.insert("absolute");
        const int form = Pick(100);
        if (form < 45) {
            m_axes.insert("star");
            BindAll();
            return Simple(module + "*");
        }
        if (form < 92) {
            m_axes.insert("listed");
            std::vector<std::string> items;
            for (int n = 1 + Pick(3); n > 0; --n) {
                const std::string name = Name();
                std::string bound = name;
                if (Chance(30)) {
                    bound = Name();
                    m_axes.insert("alias");
                }
                items.push_back(bound == name && Chance(80) ? name : name + " as " + bound);
                m_bound.insert(bound);
            }
            if (items.size() > 1 && Chance(25)) {
                m_axes.insert("brackets");
                std::vector<std::string> lines = {module + "(" + items[0] + ","};
                for (size_t i = 1; i < items.size(); ++i)
                    lines.push_back("    " + items[i] + (i + 1 < items.size() ? "," : ")"));
                return Block(lines);
            }
            std::string line = module;
            for (size_t i = 0; i < items.size(); ++i)
                line += (i ? ", " : "") + items[i];
            return Simple(line);
        }
        m_axes.insert("module");
        return Simple("from . import shop_pnx");
    }

    // A statement that is no import of the generated module.
    Statement Other()
    {
        switch (Pick(15)) {
        case 0: {
            m_axes.insert("assign");
            const std::string name = Name();
            const std::string bound = BoundName();
            if (!bound.empty() && Chance(30))
                return Simple(bound + " += 1");
            m_bound.insert(name);
            return Simple(name + " = " + Value());
        }
        case 1: {
            m_axes.insert("annotation");
            const std::string name = Name();
            if (Chance(30)) {
                m_bound.insert(name);
                return Simple(name + ": int = " + Value());
            }
            return Simple(name + ": int");
        }
        case 2: {
            // Names bound for sure, or the package's own.
            std::vector<std::string> targets;
            for (int n = 1 + Pick(2); n > 0; --n) {
                const std::string name = BoundName();
                if (name.empty())
                    break;
                if (std::find(targets.begin(), targets.end(), name) == targets.end())
                    targets.push_back(name);
                m_bound.erase(name);
            }
            if (targets.empty())
                return Simple("HELPER = 1");
            const bool many = targets.size() > 1;
            const std::string list = many ? targets[0] + ", " + targets[1] : targets[0];
            switch (Pick(4)) {
            case 0:
                m_axes.insert("del");
                return Simple("del " + list);
            case 1:
                m_axes.insert("del-tuple");
                return Simple("del (" + list + (many ? ")" : ",)"));
            case 2:
                m_axes.insert("del-tuple");
                return Simple("del [" + list + "]");
            default:
                m_axes.insert("conditional");
                return Block({"if len(__name__) > 0: del " + list});
            }
        }
        case 3: {
            m_axes.insert("alias");
            const std::string name = Name();
            const std::string bound = Chance(70) ? Name() : name;
            m_bound.insert(bound);
            return Simple("from .shop_pnx import " + name + (bound == name ? "" : " as " + bound));
        }
        case 4: {
            m_axes.insert("other-module");
            switch (Pick(5)) {
            case 0:
                BindAll();
                return Simple("from .other.shop_pnx import *");
            case 1: {
                const std::string name = Name();
                m_bound.insert(name);
                return Simple("from .other.shop_pnx import " + name);
            }
            case 2:
                m_bound.insert("ID_NAME");
                return Simple("from .extra import *");
            case 3:
                if (m_nested) {
                    BindAll();
                    return Simple("from ..shop_pnx import *");
                }
                return Simple("from .other import *");
            default:
                BindAll();
                return Simple("from " + m_package + ".other.shop_pnx import *");
            }
        }
        case 5: {
            m_axes.insert("by-code");
            const std::string name = Name();
            switch (Pick(11)) {
            case 7:
                m_bound.insert(name);
                return Block({"import sys", "this = sys.modules[__name__]", "this." + name + " = " + Value()});
            case 8:
                // Code that binds none of the module's names.
                return Block({"import sys", "if 'os' in sys.modules: pass"});
            case 9:
                return Block({"def helper():", "    return locals()"});
            case 10:
                m_bound.insert(name);
                return Block({"def _set(): globals()['" + name + "'] = " + Value(), "_set()"});
            case 0:
                m_bound.insert(name);
                return Simple("globals()['" + name + "'] = " + Value());
            case 1:
                m_bound.insert(name);
                return Simple("globals().update(" + name + "=" + Value() + ")");
            case 2:
                m_bound.insert(name);
                return Simple("vars()['" + name + "'] = " + Value());
            case 3:
                m_bound.insert(name);
                return Block({"import sys", "setattr(sys.modules[__name__], '" + name + "', " + Value() + ")"});
            case 4:
                m_bound.insert(name);
                return Simple("exec('" + name + " = " + Value() + "')");
            case 5:
                return Simple("globals().update({})");
            default:
                return Block({"def _set():", "    globals()['" + name + "'] = " + Value()});
            }
        }
        case 6: {
            m_axes.insert("conditional");
            const std::string name = Name();
            switch (Pick(4)) {
            case 0:
                m_bound.insert(name);
                return Block({"if True:", "    " + name + " = " + Value()});
            case 1:
                return Block({"if False:", "    " + name + " = " + Value()});
            case 2:
                return Block({"if False: del " + name});
            default:
                return Block({"if __name__ == '__main__':", "    " + name + " = " + Value()});
            }
        }
        case 7: {
            m_axes.insert("function");
            const std::string name = Name();
            switch (Pick(5)) {
            case 3:
                m_bound.insert(name);
                return Block({"def _reset(): global " + name + "; " + name + " = " + Value(), "_reset()"});
            case 4:
                return Block({"class Holder:", "    def __init__(self):", "        setattr(self, '" + name + "', 1)"});
            case 0:
                return Block({"def _reset():", "    global " + name, "    " + name + " = " + Value()});
            case 1:
                m_bound.insert(name);
                return Block({"def _reset():", "    global " + name, "    " + name + " = " + Value(), "_reset()"});
            default:
                return Block({"def helper():", "    " + name + " = " + Value(), "    return " + name});
            }
        }
        case 8: {
            m_axes.insert("other-binding");
            const std::string name = Name();
            // Bound to no int: nothing below adds to it (nor deletes it).
            m_bound.erase(name);
            switch (Pick(4)) {
            case 0:
                m_bound.insert(name);
                return Block({"for " + name + " in (1, 2):", "    pass"});
            case 1:
                return Block({"class " + name + ":", "    pass"});
            case 2:
                return Simple("import os as " + name);
            default:
                return Block({"with open(__file__) as " + name + ":", "    pass"});
            }
        }
        case 12: {
            // A module of the package that binds one of its names itself,
            // as it runs: "import shop; shop.ID_BUY = 1".
            m_axes.insert("runs-module");
            // The module runs once, at its first import.
            if (!m_helperDrawn && Chance(70)) {
                const std::string name = Name();
                m_bound.insert(name);
                m_helper = m_nested ? "import sys\nsys.modules[__package__]." + name + " = " + Value() + "\n"
                                    : "import " + m_package + "\n" + m_package + "." + name + " = " + Value() + "\n";
            }
            m_helperDrawn = true;
            // "from . import helper" takes what a __getattr__ above gives,
            // and runs nothing.
            return Simple(!m_axes.count("getattr") && Chance(50) ? "from . import helper"
                                                                  : "import " + m_package + ".helper");
        }
        case 13:
            // The module run again: the names bound from it before are
            // other objects than its own.
            m_axes.insert("reload");
            // "from . import shop_pnx" takes what a __getattr__ above gives.
            if (!m_axes.count("getattr") && Chance(50))
                return Block({"import importlib", "from . import shop_pnx", "importlib.reload(shop_pnx)"});
            return Block({"import importlib", "importlib.reload(importlib.import_module('.shop_pnx', __name__))"});
        case 14: {
            // A module of the package of constants, or one that binds a
            // name of the package: read, it costs nothing or keeps that
            // name.
            m_axes.insert("config");
            if (!m_configDrawn && Chance(30)) {
                const std::string name = Name();
                m_bound.insert(name);
                // A sub-package is no attribute of its parent until its
                // __init__.py ends: its own name reaches it.
                m_config = m_nested ? "import " + m_package + " as pkg\npkg." + name + " = " + Value() + "\n"
                                    : "import " + m_package + "\n" + m_package + "." + name + " = " + Value() + "\n";
            }
            m_configDrawn = true;
            return Simple(!m_axes.count("getattr") ? "from . import config" : "import " + m_package + ".config");
        }
        case 9:
            m_axes.insert("getattr");
            return Block({"def __getattr__(name):", "    return 0"});
        case 10:
            m_axes.insert("module");
            return Simple(Chance(50) ? "from . import shop_pnx" : "from . import extra");
        default:
            switch (Pick(4)) {
            case 0:
                return Simple("import os");
            case 1:
                return Simple("HELPER = 1");
            case 2:
                return Simple("__all__ = ['" + Name() + "']");
            default:
                return Block({"# " + Name() + " = 1", "\"\"\"" + Name() + " = 2\"\"\""});
            }
        }
    }

    std::mt19937 m_random;
    std::string m_package;
    bool m_nested = false;
    std::set<std::string> m_axes;
    std::set<std::string> m_bound;
    std::string m_helper;
    bool m_helperDrawn = false;
    std::string m_config;
    bool m_configDrawn = false;
};

// What the decider reads of an __init__.py with a known wrong rule put back.
std::vector<std::string> Broken(const std::vector<std::string>& lines, const std::string& kind)
{
    std::vector<std::string> read;
    static const std::regex alias(" as [A-Za-z_]+");
    static const std::regex annotation("^(\\s*)(ID_[A-Z]+): int$");
    for (std::string line : lines) {
        const std::string indent = line.substr(0, line.find_first_not_of(' '));
        if (kind == "semicolon" && line.find(';') != std::string::npos)
            line = line.substr(0, line.find(';'));
        else if (kind == "alias" && line.find("shop_pnx import") != std::string::npos)
            line = std::regex_replace(line, alias, "");
        else if (kind == "other")
            for (const char* other : {"..shop_pnx", ".other.shop_pnx"})
                for (size_t at = line.find(other); at != std::string::npos; at = line.find(other))
                    line.replace(at, std::string(other).size(), ".shop_pnx");
        else if (kind == "code" && std::regex_search(line, std::regex("globals\\(|vars\\(|setattr\\(|exec\\(")))
            line = indent + "pass";
        else if (kind == "annotation")
            line = std::regex_replace(line, annotation, "$1$2: int = 0");
        else if (kind == "runs" && line.find(".helper") == line.size() - 7)
            line = indent + "pass";
        else if (kind == "runs" && line.find("import helper") != std::string::npos)
            line = indent + "pass";
        else if (kind == "runs" && (line.find("import config") != std::string::npos ||
                                    line.find(".config") == line.size() - 7))
            line = indent + "pass";
        else if (kind == "reload" && line.find("reload(") != std::string::npos)
            line = indent + "pass";
        read.push_back(line);
    }
    return read;
}

void WriteFile(const std::string& path, const std::string& text)
{
    std::ofstream out(path);
    out << text;
}

std::string Joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

SourceLines Lines(const std::vector<std::string>& lines)
{
    SourceLines read;
    for (const std::string& line : lines)
        read.push_back(wxString::FromUTF8(line.c_str()));
    return read;
}

// What each note says: the names it says are written long, and its line
// as "FILE:LINE:BOUND", BOUND what it says the line binds ("*": any name).
struct NoteLine
{
    std::vector<std::string> names;
    std::string line;
    std::string text;
};

std::vector<NoteLine> NoteLines(const MergeTexts& texts, const std::vector<wxString>& names)
{
    static const std::regex written("^(.*?) (?:is|are) written through the module");
    static const std::regex named("\\.py, line [0-9]+ (?:binds ([A-Za-z_][A-Za-z_0-9]*) (?:again|of the package)|"
                                  "deletes ([A-Za-z_][A-Za-z_0-9]*))|may fail before the package's import of "
                                  "([A-Za-z_][A-Za-z_0-9]*)");
    static const std::regex where("([^ ]+\\.py), line ([0-9]+)");
    std::vector<NoteLine> found;
    for (const wxString& note : PythonGeneratedNameNotes(texts, names)) {
        const std::string text = note.utf8_string();
        NoteLine read;
        read.text = text;
        std::smatch match;
        // A note that names no name ("Names of shop_pnx are ...") names
        // that.
        if (std::regex_search(text, match, written)) {
            std::string list = std::regex_replace(match[1].str(), std::regex(" and "), ", ");
            for (size_t at = 0; at <= list.size();) {
                const size_t comma = std::min(list.find(", ", at), list.size());
                read.names.push_back(list.substr(at, comma - at));
                at = comma + 2;
            }
        }
        std::string bound = "*";
        if (std::regex_search(text, match, named))
            for (size_t k = 1; k <= 3; ++k)
                if (match[k].matched)
                    bound = match[k].str();
        // The first file's line the note names: the line that keeps the name.
        read.line = std::regex_search(text, match, where) ? match[1].str() + ":" + match[2].str() + ":" + bound
                                                          : "?:0:" + bound;
        found.push_back(read);
    }
    return found;
}

}  // namespace

int main(int argc, char** argv)
{
    wxInitializer initializer;
    writer_arguments::WriterArguments arguments;
    if (!writer_arguments::ReadWriterArguments(argc, argv, 1, "decider_python OUTDIR COUNT SEED [--break=KIND]",
                                               &arguments))
        return 2;
    const std::string root = arguments.folder + "/root";
    writer_arguments::MakeFolder(root);
    std::ofstream verdicts(arguments.folder + "/verdicts.tsv");
    // The names notes say are written long that the wizards don't write:
    // package, what the note names, the note.
    std::ofstream strays(arguments.folder + "/strays.tsv");
    Generator generator(arguments.seed);
    std::mt19937 layout(arguments.seed + 1);
    for (int i = 0; i < arguments.count; ++i) {
        char top[16];
        std::snprintf(top, sizeof top, "p%05d", i);
        const bool nested = layout() % 4 == 0;
        const std::string package = nested ? std::string(top) + ".inner" : std::string(top);
        const std::string folder = root + "/" + top + (nested ? "/inner" : "");
        wxFileName::Mkdir(wxString::FromUTF8((folder + "/other").c_str()), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        std::set<std::string> axes;
        const std::vector<std::string> init = generator.Init(package, nested, &axes);
        if (nested) {
            axes.insert("nested");
            WriteFile(root + "/" + top + "/__init__.py", "");
            WriteFile(root + "/" + top + "/shop_pnx.py", "ID_BUY = 3001\nID_GIFT = 3002\nID_NAME = 3003\n"
                                                         "ID_OPEN = 3004\n");
        }
        WriteFile(folder + "/__init__.py", Joined(init));
        WriteFile(folder + "/shop_pnx.py", "ID_BUY = 1001\nID_GIFT = 1002\nID_NAME = 1003\nID_OPEN = 1004\n");
        WriteFile(folder + "/other/__init__.py", "");
        WriteFile(folder + "/other/shop_pnx.py", "ID_BUY = 2001\nID_GIFT = 2002\nID_NAME = 2003\nID_OPEN = 2004\n");
        WriteFile(folder + "/extra.py", "ID_NAME = 4003\nHELPER = 4\n");
        WriteFile(folder + "/helper.py", generator.Helper());
        WriteFile(folder + "/config.py", generator.Config());
        // The user's file may import a module of the package that binds
        // the package's names itself (uhelper.py); python3 imports it
        // through dialogs.py, which holds that import alone.
        std::string fileHelper;
        std::string fileBinds;
        if (layout() % 3 == 0) {
            WriteFile(folder + "/uhelper.py", generator.FileHelper(package, &fileBinds));
            fileHelper = layout() % 2 == 0 ? "from . import uhelper" : "import " + package + ".uhelper";
        }
        // On the line where the user's file holds it (a note names it).
        WriteFile(folder + "/dialogs.py", "# the user's file\n#\n" + fileHelper + "\n");
        if (arguments.broken == "nothing")
            continue;
        // A file of the package that imports it: "import p00001", or the
        // sub-package through its parent ("from p00001 import inner").
        // Or some of its names: "from p00001 import ID_GIFT, ID_BUY".
        std::vector<std::string> listed;
        if (layout() % 2 == 0)
            for (const std::string& name : kNames)
                if (layout() % 2 == 0)
                    listed.push_back(name);
        std::string imported = nested ? std::string("from ") + top + " import inner" : "import " + package;
        if (!listed.empty()) {
            imported = "from " + package + " import ";
            for (size_t k = 0; k < listed.size(); ++k)
                imported += (k ? ", " : "") + listed[k];
        }
        const std::string through = nested ? "inner." : package + ".";
        // "file-module": the file's import of its module not read.
        const std::string read3 = arguments.broken == "file-module" ? std::string() : fileHelper;
        const std::vector<std::string> source = {"import wx", imported, read3, "", "class MyDialog(wx.Dialog):",
                                                 "    def __init__(self, parent):", "        pass"};
        const SourceLines read = Lines(arguments.broken.empty() ? init : Broken(init, arguments.broken));
        MergeTexts texts;
        texts.language = CodeLanguage::Python;
        texts.pythonFolder.package = wxString::FromUTF8(package.c_str());
        texts.pythonFolder.neighbours = {"shop_pnx", "other", "extra", "helper", "config", "uhelper", "dialogs"};
        const wxString tested = wxString::FromUTF8(package.c_str());
        const wxString parent = wxString::FromUTF8(top);
        texts.pythonFolder.readInit = [read, tested, parent, nested](const wxString& asked, SourceLines* lines) {
            if (asked == tested)
                *lines = read;
            else if (nested && asked == parent)
                lines->clear();
            else
                return false;
            return true;
        };
        // The package's modules as the files on the disk hold them.
        texts.pythonFolder.readModule = [root](const wxString& dotted, SourceLines* lines) {
            wxString path = dotted;
            path.Replace(".", "/");
            std::ifstream in(root + "/" + path.utf8_string() + ".py");
            if (!in)
                return false;
            lines->clear();
            for (std::string line; std::getline(in, line);)
                lines->push_back(wxString::FromUTF8(line.c_str()));
            return true;
        };
        texts.SetLines(MarkerFile::Python, Lines(source));
        texts.sourceName = "dialogs.py";
        texts.pythonModule = "shop_pnx";
        NamePlace place;
        place.file = MarkerFile::Python;
        place.line = 5;
        place.className = "MyDialog";
        place.scope = NamePlace::Scope::NewMember;
        std::vector<wxString> written;
        for (const std::string& name : kNames)
            written.push_back(wxString::FromUTF8(name.c_str()));
        const std::vector<NoteLine> notes = NoteLines(texts, written);
        for (const NoteLine& note : notes)
            for (const std::string& name : note.names)
                if (std::find(kNames.begin(), kNames.end(), name) == kNames.end())
                    strays << package << '\t' << name << '\t' << note.text << '\n';
        std::string axesText;
        for (const std::string& axis : axes)
            axesText += (axesText.empty() ? "" : ",") + axis;
        if (!listed.empty())
            axesText += ",listed-by-the-file";
        if (!fileHelper.empty())
            axesText += fileBinds.empty() ? ",file-module" : ",file-module-binds";
        for (const std::string& name : kNames) {
            const std::unique_ptr<NameSpeller> speller = MakeNameSpeller(texts, place);
            const std::string spelt = speller->Spell(NameEntity::GeneratedId, name).utf8_string();
            // Plain: through the package, or a name imported from it.
            std::string read = "-";
            if (spelt.rfind(through, 0) == 0 && spelt.find('.', through.size()) == std::string::npos)
                read = spelt.substr(through.size());
            else if (!listed.empty() && spelt.find('.') == std::string::npos && spelt.find(' ') == std::string::npos)
                read = spelt;
            const char* verdict = speller->Refused()                                ? "refused"
                                  : read != "-"                                     ? "plain"
                                  : spelt.find("shop_pnx.") != std::string::npos ? "long"
                                                                                    : "other";
            std::string noted;
            for (const NoteLine& note : notes)
                if (std::find(note.names.begin(), note.names.end(), name) != note.names.end())
                    noted += (noted.empty() ? "" : ";") + note.line;
            verdicts << top << '\t' << package << '\t' << name << '\t' << verdict << '\t' << read << '\t'
                     << (noted.empty() ? "-" : noted) << '\t' << axesText << '\n';
        }
    }
    return verdicts.good() && strays.good() ? 0 : 1;
}
