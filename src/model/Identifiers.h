// The one rule for names that become identifiers in generated code: the
// identifier names of controls, menu entries, tools and bitmaps, the
// function names of dialogs, menubars, toolbars and bitmap lists, sizer
// variables, class names and the names in the extra style text.
//
// Such a name must be an identifier in every output language (C++, Python,
// Perl and C#) at once: ASCII letters, digits and "_", not beginning with a
// digit, no keyword of any of the four, no name the generated code uses
// itself, and no name C++ keeps for its implementation. A "wx" prefix
// belongs to the toolkit: an identifier name may carry one only when it is
// one of the toolkit's stock identifiers, which every language spells in
// its own form. Dialogs and prompts refuse a name that breaks the rule when
// it is typed; every writer refuses an item that still holds one.
#pragma once

#include <wx/string.h>

// What a name stands for in generated code.
enum class CodeNameKind
{
    IdName,        // an identifier constant; empty means none; a stock identifier is allowed
    BitmapId,      // a bitmap's own identifier constant: never the toolkit's
    FunctionName,  // a generated function (and the file names a bitmap list exports)
    VariableName,  // a sizer's variable
    ClassName,     // a class the user provides (custom control class, dialog subclass)
};

// One of the toolkit's stock identifiers, with the value it stands for.
struct StockIdentifier
{
    const char* name;
    int value;
};

// The stock identifier of this exact name, or null. Only identifiers that
// wxWidgets 3.2, wxPython and wxPerl all have are known.
const StockIdentifier* FindStockIdentifier(const wxString& name);

// Why name cannot stand in generated code as a name of this kind, as one
// sentence that names the name (already translated); empty when it can.
wxString IdentifierFault(const wxString& name, CodeNameKind kind);
inline bool IsCodeIdentifier(const wxString& name, CodeNameKind kind)
{
    return IdentifierFault(name, kind).empty();
}

// Why the extra style text cannot be written, or empty when it can: pieces
// separated by "|", each (blanks around it aside) the toolkit's style
// constant (wx and capitals, digits, "_") or a user's identifier.
wxString StyleTextFault(const wxString& text);

// Whether two function names stand for the same function: names that differ
// only in case would make bitmap files that overwrite each other on a file
// system that ignores case, and are hard to tell apart in one C# class.
bool SameFunctionName(const wxString& a, const wxString& b);
