// How a user's C++ file lays out its classes, for the class wizard to lay
// out a new one the same way. What the file declares is read by
// reading/text/SourceStructure.
#pragma once

#include "codegen/Markers.h"
#include "reading/text/SourceStructure.h"

#include <wx/string.h>

#include <vector>

// The blanks a C++ file puts in front of its access labels ("public:"),
// counted from the head of the class they stand in as its reading finds
// it ("class X" at column 0 and " public:" give " "); empty when the file
// has no label deeper than its class's head.
wxString CppAccessLabelIndent(const SourceLines& lines, const SourceStructure& reading);

// What code at one place of a C++ file stands in, outermost first: the
// named namespaces, each part of a nested one on its own ("a::b" gives a,
// b; an unnamed namespace is left out, since the namespace around it
// reaches its names as its own), then the classes.
struct CppScopes
{
    std::vector<wxString> namespaces;
    std::vector<wxString> classes;
};

// The scopes at line `line` of the file the reading is of.
CppScopes CppScopesAt(const SourceStructure& reading, int line);
// The scopes of a class the reading found, itself the last of the classes.
CppScopes CppClassScopes(const SourceStructure& reading, const DeclaredClass& declared);
// The scopes joined as C++ qualifies a name: "shop::BuyDialog".
wxString CppQualifiedName(const CppScopes& scopes);

// The name by which a definition (or an event table) at namespace level in
// the namespaces `at` names the class of the scopes `declared`: the class's
// scopes without the namespaces the place stands in already
// ("shop::BuyDialog" at the file's top level, "BuyDialog" inside
// "namespace shop {"). Empty when the place stands in a namespace that does
// not hold the class: C++ defines a class's members only in a namespace
// around it. `at` as the compiler takes the place's namespaces
// (CppUnitAbove::Reopened: "shop::ui" may be shop::v3::ui).
wxString CppNameReachedFrom(const CppScopes& declared, const std::vector<wxString>& at);

// Why nothing of the class `declared` (read in declaredFile at line
// declaredLine) can be defined at line `line` of file `fileName`, which
// stands in the namespaces `at` (CppNameReachedFrom found no name).
wxString CppDefinitionPlaceFault(const CppScopes& declared, const wxString& declaredFile, int declaredLine,
                                 const wxString& fileName, int line, const std::vector<wxString>& at);
