// Helpers of the menubar and toolbar code writers (MenuWriters.cpp,
// ToolBarItem.cpp): the statements of those functions are written from
// per-language templates with named fields.
#pragma once

#include <wx/string.h>

#include <initializer_list>

// One named value of a template: "{name}" in the template stands for value.
struct CodeField
{
    const char* name;
    wxString value;
};

// The template with every "{name}" of a field replaced by its value, in one
// pass: a value (which may hold the user's text) is never searched again. A
// brace that names no field stays as it is.
wxString FillCodeTemplate(const char* text, std::initializer_list<CodeField> fields);

// Whether a name is a plain identifier (letters, digits, "_"; no digit first).
bool IsCodeIdentifier(const wxString& name);
