// Perl resolves every name the wizards write at run time, through packages
// that the whole program shares: a name written in full reaches what it
// names from any line of any file, "use strict" asks nothing of it, and
// "Wx::Event::EVT_BUTTON", "Wx::PaintDC" and "Wx::wxID_OK()" are there once
// anything loaded the toolkit ("use Wx" loads its binders too; a constant
// comes through the toolkit's AUTOLOAD). So this speller writes names in
// full, and what it must read of the file is where the full name points:
// - the generated code names no package of its own, and "do" and
//   "require" compile a file in the package in effect where they run; its
//   functions use its identifiers as "$main::NAME". So it works loaded in
//   main only (as the skeleton loads it, before any package statement, or
//   the program's main file), and there its names are "$main::NAME" and
//   "&main::NAME"; a file that loads it in another package is refused,
//   naming that line;
// - the object is a variable of the user's, which only the code above the
//   line declares (PerlHandlerBinding); a new sub or class declares its own.
//   A binding runs the handler on the class's object: where it is made on
//   a window the object only holds, through a closure that calls the
//   object's method, as a user's own bindings do there; a menu's binding
//   is made on the frame that holds the menu bar;
// - a binder the class's package imports from Wx::Event, by name or by
//   the tag ":everything", is written as the file writes its own bindings
//   ("EVT_MENU( $this, ... )"), and an identifier of generated code the
//   file loads while it is compiled (in a BEGIN block, as the skeleton
//   does, or in a module of the program's that a "use" loads:
//   reading/perl/PerlLoads.h) is written plainly; where it is loaded at run
//   time, or by another file, "no warnings 'once'" keeps perl -w from
//   taking a name mentioned once for a typo.
#include "wizards/NameSpelling.h"

#include "codegen/Utf8Text.h"
#include "model/Identifiers.h"
#include "reading/text/BraceLines.h"
#include "reading/perl/PerlLoads.h"
#include "reading/perl/PerlTokens.h"
#include "reading/perl/PerlWindow.h"

#include <wx/intl.h>

#include <algorithm>
#include <cctype>
#include <string>

namespace {

// Where the file loads the generated code: the package in effect at the
// first line of code that names a "..._pnx" file or module in its code or
// a string, not in a comment, or where that line keeps the path in a
// variable, at the "require" or "do" of the variable (the skeleton's "do
// $generated;"), and that line (reading/perl/PerlLoads.h); "main" and -1 where
// no line does.
wxString PerlGeneratedCodePackage(const MergeTexts& texts, int* line)
{
    *line = PerlLineNamingGeneratedCode(texts.Source(), texts.PerlReading().scan);
    if (*line < 0)
        return "main";
    *line = PerlLoadOfPathOnLine(texts.PerlReading().tokens, *line);
    return PackageAt(texts.Reading(MarkerFile::Perl), *line);
}

// Whether the code at line `line` runs as the file is compiled: in a BEGIN
// block, at any depth ("BEGIN { require 'shop_pnx.pl'; }" on the line
// itself too), or in a "use" statement.
bool PerlRunsWhileCompiled(const std::vector<PerlToken>& tokens, int line)
{
    // The open blocks above the line's first token: whether each is a
    // BEGIN's.
    std::vector<bool> begins;
    size_t at = 0;
    for (; at < tokens.size() && tokens[at].line < line; ++at) {
        if (tokens[at].text == "{")
            begins.push_back(at > 0 && tokens[at - 1].text == "BEGIN");
        else if (tokens[at].text == "}" && !begins.empty())
            begins.pop_back();
    }
    if (at == tokens.size() || tokens[at].line != line)
        return false;
    return tokens[at].text == "use" || tokens[at].text == "BEGIN" ||
           std::find(begins.begin(), begins.end(), true) != begins.end();
}

// Whether package `package` imports the binder (an "EVT_" name) from
// Wx::Event by name ("use Wx::Event qw(EVT_BUTTON EVT_MENU);") anywhere in
// the file: "use" imports as the file is compiled, before any binding
// runs. The names are read from the statement's text, whose strings the
// tokens leave out.
bool PerlImportsBinder(const MergeTexts& texts, const wxString& package, const wxString& binder)
{
    const std::vector<PerlToken>& tokens = texts.PerlReading().tokens;
    const SourceLines& lines = texts.Source();
    const std::string wanted = binder.utf8_string();
    for (size_t at = 0; at + 2 < tokens.size(); ++at) {
        if (tokens[at].text != "use" || tokens[at + 1].text != "Wx::Event")
            continue;
        size_t end = at + 2;
        while (end < tokens.size() && tokens[end].text != ";" && tokens[end].text != "use")
            ++end;
        if (end == tokens.size() || tokens[end].text != ";" ||
            PackageAt(texts.Reading(MarkerFile::Perl), tokens[at].line) != package)
            continue;
        std::string text;
        for (int line = tokens[at + 1].line; line <= tokens[end].line; ++line) {
            const std::string code = lines[static_cast<size_t>(line)].utf8_string();
            const size_t from = line == tokens[at + 1].line ? std::min(tokens[at + 1].end, code.size()) : 0;
            const size_t to = line == tokens[end].line ? std::min(tokens[end].column, code.size()) : code.size();
            text += " " + code.substr(from, to > from ? to - from : 0);
        }
        // Wx::Event's tag ":everything" imports every binder.
        std::string word;
        char before = ' ', previous = ' ';
        for (const char c : text + " ") {
            if (std::isalnum(static_cast<unsigned char>(c)) || c == '_') {
                if (word.empty())
                    before = previous;
                word += c;
            } else {
                if (word == wanted || (before == ':' && word == "everything"))
                    return true;
                word.clear();
            }
            previous = c;
        }
    }
    return false;
}

// A toolkit's name given as the C++ headers spell it, as wxPerl names it
// in full: a binder in Wx::Event, a constant (all capitals, or a default or
// null object) as a call of the toolkit's constant, a class in Wx.
wxString PerlToolkitName(const wxString& name)
{
    if (name.StartsWith("EVT_"))
        return "Wx::Event::" + name;
    if (!name.StartsWith("wx") || name.length() < 3)
        return "Wx::" + name;
    const wxString bare = name.Mid(2);
    const bool constant = bare.Upper() == bare || bare.StartsWith("Default") || bare.StartsWith("Null");
    return constant ? "Wx::" + name + "()" : "Wx::" + bare;
}

class PerlNameSpeller : public NameSpeller
{
public:
    PerlNameSpeller(const MergeTexts& texts, const NamePlace& place) : m_texts(texts), m_place(place) {}

    wxString Spell(NameEntity entity, const wxString& name) override
    {
        switch (entity) {
        case NameEntity::GeneratedId:
            if (FindStockIdentifier(name))
                return Spell(NameEntity::Toolkit, name);
            // A program that loads the generated code with "do" at run time,
            // after its own code is compiled, would be told "used only once:
            // possible typo" at every start for a name it mentions once; one
            // that loads it in a BEGIN block, as the skeleton does, has its
            // declarations before perl looks (a module that perl -c checks
            // alone, whose program loads the code, keeps the guard).
            if (Package().empty())
                return wxString();
            if ((m_loadLine >= 0 && PerlRunsWhileCompiled(m_texts.PerlReading().tokens, m_loadLine)) ||
                m_texts.PerlUsedModuleLoadsGeneratedCode())
                return "$" + Package() + "::" + name;
            return "do { no warnings 'once'; $" + Package() + "::" + name + " }";
        case NameEntity::GeneratedFunction:
            return Package().empty() ? wxString() : "&" + Package() + "::" + name;
        case NameEntity::GeneratedModule:
            return wxString();
        case NameEntity::Toolkit:
            // A binding written the way the file writes its own where its
            // package imports the binder.
            if (m_place.scope == NamePlace::Scope::Statements && name.StartsWith("EVT_") &&
                PerlImportsBinder(m_texts, PackageAt(m_texts.Reading(MarkerFile::Perl), std::max(m_place.line - 1, 0)),
                                  name))
                return name;
            return ToolkitName(name);
        case NameEntity::UserClass:
            return UserClass();
        case NameEntity::Object:
            return Object(name);
        }
        return name;
    }

private:
    // The package of the generated code's names: main; empty, with the
    // refusal, where the file loads it elsewhere.
    wxString Package()
    {
        if (m_packageRead)
            return m_package;
        m_packageRead = true;
        int& line = m_loadLine;
        const wxString package = PerlGeneratedCodePackage(m_texts, &line);
        if (package == "main")
            m_package = package;
        else
            Refuse(wxString::Format(_("%s, line %d loads the program's generated code in package %s, but its "
                                      "functions look for its identifiers in package main, where nothing declares "
                                      "them then. Load it in package main (above the first package statement, as "
                                      "the skeleton does)."),
                                    m_texts.sourceName, line + 1, package));
        return m_package;
    }

    // A package's name is its full name wherever it is written; a new one
    // in the toolkit's own namespace would put its subs among the
    // toolkit's, or be one of its classes.
    wxString UserClass()
    {
        const wxString& name = m_place.className;
        if (m_place.scope != NamePlace::Scope::NewClass || (name != "Wx" && !name.StartsWith("Wx::")))
            return name;
        Refuse(wxString::Format(_("%s, line %d: the new class \"%s\" would be a package of the toolkit's own "
                                  "namespace Wx, where its names would mix with the toolkit's. Choose a name "
                                  "outside Wx."),
                                m_texts.sourceName, m_place.line, name));
        return wxString();
    }

    wxString ToolkitName(const wxString& name) const
    {
        const StockIdentifier* stock = FindStockIdentifier(name);
        if (!stock)
            return PerlToolkitName(name);
        // A new class's package imports the stock identifiers it names in
        // its own "use Wx qw(...)" line (the class writer's).
        if (m_place.scope == NamePlace::Scope::NewClass && stock->InPerl())
            return name;
        return UserIdentifier(CodeLanguage::Perl, name, wxString(), "");
    }

    wxString Object(const wxString& invocant)
    {
        // A new sub or class takes its first argument into a variable of
        // its own ("my( $this, $event ) = @_;"); a new method given its
        // first argument ("$_[0]") reaches the window from it as the
        // class's constructor keeps it.
        if (m_place.scope == NamePlace::Scope::NewMember && !invocant.empty())
            return ObjectsWindow(invocant);
        if (m_place.scope != NamePlace::Scope::Statements)
            return "$this";
        // Statements go directly below the marker whose sub holds them:
        // the window is what the code above the marker holds it in.
        return Binding().window;
    }

    // The handler's method as the binding hands it to the toolkit: itself
    // where the binding is made on the class's object, else a closure that
    // calls it on the object with the event.
    wxString PerlHandler(const wxString& method) override
    {
        if (m_place.scope != NamePlace::Scope::Statements)
            return NameSpeller::PerlHandler(method);
        const PerlHandlerPlace& binding = Binding();
        if (binding.object.empty())
            return NameSpeller::PerlHandler(method);
        return "sub { " + binding.object + "->" + method + "( $_[1] ) }";
    }

    // Where the statements' binding goes, read once.
    const PerlHandlerPlace& Binding()
    {
        if (m_bindingRead)
            return m_binding;
        m_bindingRead = true;
        wxString fault;
        m_binding = PerlHandlerBinding(m_texts.Source(), m_texts.PerlReading().tokens, m_place.line - 1,
                                       m_texts.sourceName, &fault, m_place.menuEvent, m_texts.PerlModuleBases());
        if (!fault.empty())
            Refuse(fault);
        return m_binding;
    }

    // The window as a method reaches it from its object: read where the
    // class's bindings go (its handler declarations marker, found as the
    // handler wizards find it); the object itself where the file has none.
    wxString ObjectsWindow(const wxString& invocant)
    {
        const int at = FirstClassMark(m_texts, MarkerFile::Perl, Marker::HandlerDeclarations, m_place.className);
        if (at < 0)
            return invocant;
        wxString fault;
        const wxString window = PerlWindowOfObject(m_texts.Source(), m_texts.PerlReading().tokens, at, invocant,
                                                   m_texts.sourceName, &fault, m_texts.PerlModuleBases());
        if (!fault.empty())
            Refuse(fault);
        return window;
    }

    const MergeTexts& m_texts;
    NamePlace m_place;
    bool m_packageRead = false;
    wxString m_package;
    int m_loadLine = -1;  // the line that loads the generated code, or -1
    bool m_bindingRead = false;
    PerlHandlerPlace m_binding;
};

}  // namespace

std::unique_ptr<NameSpeller> MakePerlNameSpeller(const MergeTexts& texts, const NamePlace& place)
{
    return std::make_unique<PerlNameSpeller>(texts, place);
}
