// What a C++ file writes that brings one namespace's names into the lookup
// of another: its using-directives ("using namespace keys;") and the
// namespaces it opens inline ("inline namespace v2 {"), whose members are
// their enclosing namespace's too; and its using-declarations ("using
// shop::ui::BuyDialog;"), which bring one name.
#pragma once

#include "reading/text/SourceStructure.h"

#include <wx/string.h>

#include <vector>

struct CppUsingDirective
{
    // The line (an index into the file's lines).
    int line = -1;
    // The namespace it names, each part on its own ("a::keys" gives a,
    // keys); a name written from the global namespace ("::keys") starts
    // with an empty part. None where the name isn't on the directive's
    // line: any namespace then.
    std::vector<wxString> nominated;
};

// A namespace opened inline: its name (one part; "namespace a::inline b"
// opens b inline) and the line that says so, at or above its "{".
struct CppInlineNamespace
{
    int line = -1;
    wxString name;
};

// A using-declaration of a qualified name, written on one line ("using
// shop::ui::BuyDialog;", "using typename Base::Item;"): its line and the
// name's parts, the name it declares last ("::shop::X" gives an empty part
// first).
struct CppUsingDeclaration
{
    int line = -1;
    std::vector<wxString> named;
};

struct CppNamespaceUsings
{
    std::vector<CppUsingDirective> directives;
    std::vector<CppInlineNamespace> inlines;
    std::vector<CppUsingDeclaration> declarations;
};

// Reads the lines up to `end` (not past the file), but those the build
// drops (the reading's droppedLines). A line is read on its own, its
// strings and comments blanked: a directive that a block comment of
// earlier lines holds counts too, which only makes a name's lookup
// doubtful where it isn't.
CppNamespaceUsings ReadCppNamespaceUsings(const SourceLines& lines, const SourceStructure& reading, int end);

// The lines up to `end` (not past the file) where a class key ("class",
// "struct", "union", "enum") stands right before `name`: its definition's
// head, or a declaration that the reading of the file's names leaves out
// ("class Shop;", "struct Shop *shop;"), which the lookup of the name meets
// all the same. Read line by line as ReadCppNamespaceUsings reads them.
std::vector<int> FindCppClassKeyLines(const SourceLines& lines, const SourceStructure& reading, int end,
                                      const wxString& name);
