// What the reading of a Perl class's window (PerlWindow.cpp) asks of the
// package of the sub that holds the mark, each thing read once, when first
// asked: its subs by name, whether its bases make it a window
// (PerlPackageBases.h), the attributes it declares with Moo's, Moose's or
// Mouse's "has", and what each attribute's builder or default makes of
// the window. Not for other readers: PerlWindow.h is the reading's
// interface.
#pragma once

#include "reading/perl/PerlPackageBases.h"
#include "reading/perl/PerlTokens.h"
#include "reading/text/SourceStructure.h"

#include <wx/string.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace perlwindow {

// An attribute declared with "has": the method that reads it, those that
// set it, and what gives it its value where the object is made without
// one: a method of the package ("builder => '_build_dialog'", or Moo's
// "_build_NAME" of "is => 'lazy'") or a code reference given as its
// "default" or "builder".
struct PerlAttribute
{
    wxString name;
    wxString reader;
    std::vector<wxString> writers;
    std::string builder;  // the builder's name; empty: none
    size_t valueSub = 0;  // the index of the "sub" of the code reference; 0: none
};

// What an attribute's builder or default returns: the variable its body
// returns at last ("return $dialog;", "$dialog"), as the body's own depth
// leaves it: the line where the dialog function fills it (`filled`), where
// SetMenuBar is called on it (`menuBar`), where it is made a frame
// (`frame`); -1 where none is.
struct AttributeValue
{
    int filled = -1;
    int menuBar = -1;
    int frame = -1;
};

class MarkedPackage
{
public:
    // `marked`: the sub that holds the mark, one of `subs` (every sub of
    // the file); `dialogFunctions`: the file's, as its markers name them;
    // `modules`: what the modules the file loads may do to its packages'
    // bases (PerlPackageIsAWindow).
    MarkedPackage(const SourceLines& lines, const std::vector<PerlToken>& tokens, std::vector<PerlSub> subs,
                  const PerlSub& marked, std::vector<wxString> dialogFunctions, PerlModuleBasesOf modules);
    ~MarkedPackage();

    const std::vector<PerlSub>& Subs() const { return m_subs; }
    // The package's name ("Shop::Till", "main").
    const wxString& Name();
    const PerlSub& Marked() const { return m_marked; }
    const std::vector<wxString>& DialogFunctions() const { return m_functions; }

    // The package's sub named `method` (the last of the name, as perl
    // keeps it), or null. The subs of the package are listed once, in one
    // pass over the subs and the packages.
    const PerlSub* Sub(const std::string& method);

    // Whether the package's bases make it a window (PerlPackageIsAWindow).
    bool IsAWindow();

    // The attributes the package declares with "has" (each at a
    // statement's start, in that package), where it uses Moo, Moose or
    // Mouse (whose "has" it is); where it also takes a role ("with"), the
    // role's lazy ones its _build_NAME subs build; and the accessors
    // Class::Accessor makes ("__PACKAGE__->mk_accessors(...)").
    const std::vector<PerlAttribute>& Attributes();
    // The attribute that `method` reads, or null.
    const PerlAttribute* AttributeReadBy(const std::string& method);
    // Whether `method` reads an attribute a role of another file gives the
    // package: it uses Moo, Moose or Mouse and takes a role ("with"), and
    // no sub of the file has the method's name (a role's attribute keeps
    // what it holds; a sub may make a new window each call).
    bool RoleAttributeReader(const std::string& method);
    // What the attribute's builder or default returns (each sub read
    // once).
    const AttributeValue& ValueOf(const PerlAttribute& attribute);

private:
    const SourceStructure& Structure();

    const SourceLines& m_lines;
    const std::vector<PerlToken>& m_tokens;
    std::vector<PerlSub> m_subs;
    PerlSub m_marked;
    std::vector<wxString> m_functions;
    PerlModuleBasesOf m_modules;
    std::unique_ptr<SourceStructure> m_structure;
    wxString m_name;
    bool m_subsListed = false;
    std::unordered_map<std::string, size_t> m_packageSubs;
    int m_window = -1;  // IsAWindow, once read
    bool m_attributesRead = false;
    bool m_takesRoles = false;  // uses Moo, Moose or Mouse and takes a role
    std::vector<PerlAttribute> m_attributes;
    bool m_readersListed = false;
    std::unordered_map<std::string, const PerlAttribute*> m_readers;
    std::unordered_map<size_t, AttributeValue> m_values;  // by the head of the sub read
};

}  // namespace perlwindow
