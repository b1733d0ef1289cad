// The one rule for names that become identifiers in generated code: the
// identifier names of controls, menu entries, tools and bitmaps, the
// function names of dialogs, menubars, toolbars and bitmap lists, sizer
// variables, class names and the names in the extra style text.
//
// Such a name must be an identifier in every output language (C++, Python,
// Perl and C#) at once: ASCII letters, digits and "_", not beginning with a
// digit, no keyword of any of the four, no name the generated code uses
// itself, and no name C++ keeps for its implementation. Names with a "wx"
// prefix: the toolkit's standard identifiers (wxID_OK ... wxID_HIGHEST) are
// accepted as identifier names and each language spells them in its own
// form; any other name the toolkit defines would clash with it in generated
// C++ and is refused; every other "wx" name is the user's own. Dialogs and
// prompts refuse a name that breaks the rule when it is typed; every writer
// refuses an item that still holds one.
#pragma once

#include "model/CodeLanguages.h"

#include <wx/string.h>

// What a name stands for in generated code.
enum class CodeNameKind
{
    IdName,        // an identifier constant; empty means none; a stock identifier is allowed
    BitmapId,      // a bitmap's own identifier constant: never one the toolkit defines
    FunctionName,  // a generated function (and the file names a bitmap list exports)
    VariableName,  // a sizer's variable
    ClassName,     // a class the user provides (custom control class, dialog subclass)
};

// The bindings that lack a name for a stock identifier, as bits.
enum StockBindingGap : unsigned
{
    kStockNotInPython = 1,
    kStockNotInPerl = 2,
};

// One of the toolkit's stock identifiers, with the value it stands for.
struct StockIdentifier
{
    const char* name;
    int value;
    unsigned missing;  // StockBindingGap bits

    bool InPython() const { return (missing & kStockNotInPython) == 0; }
    bool InPerl() const { return (missing & kStockNotInPerl) == 0; }
};

// The stock identifier of this exact name, or null: every identifier of the
// toolkit's standard range (wx/defs.h), the range markers among them.
const StockIdentifier* FindStockIdentifier(const wxString& name);
// All of them, in byte order of their names.
const StockIdentifier* StockIdentifiersBegin();
const StockIdentifier* StockIdentifiersEnd();

// Whether the toolkit's C++ headers define name (a class, function,
// constant or macro beginning with "wx").
bool IsToolkitName(const wxString& name);

// Why name cannot stand in generated code as a name of this kind, as one
// sentence that names the name (already translated); empty when it can.
wxString IdentifierFault(const wxString& name, CodeNameKind kind);
// The same answer as IdentifierFault(...).empty(), found without making
// any text: a check over a whole document asks it for every name.
bool IsCodeIdentifier(const wxString& name, CodeNameKind kind);

// Whether word is a keyword of the language. Names that only the generated
// code uses don't count: a user's code may name a toolkit class such as Panel.
bool IsKeywordOf(const wxString& word, CodeLanguage language);

// Why the extra style text cannot be written, or empty when it can: pieces
// separated by "|", each (blanks around it aside) the toolkit's style
// constant (wx and capitals, digits, "_") or a user's identifier.
wxString StyleTextFault(const wxString& text);

// Whether two function names stand for the same function: names that differ
// only in case would make bitmap files that overwrite each other on a file
// system that ignores case, and are hard to tell apart in one C# class.
bool SameFunctionName(const wxString& a, const wxString& b);
