// Every text a user types reaches generated code through these writers. Each
// language writer chooses between a plain and a translatable literal (from
// OutputTranslatable and the item's no-translate flag), splits multi-line
// text into one piece per line, and appends ", " when another argument
// follows (separator).
#pragma once

#include <wx/string.h>

class ResourceItem;
class wxTextOutputStream;

// The literal as text (what the writers below write).
wxString CppStringLiteral(const ResourceItem* item, const wxString& text, bool separator);
wxString PythonStringLiteral(const ResourceItem* item, const wxString& text, bool separator);
wxString CSharpStringLiteral(const ResourceItem* item, const wxString& text, bool separator);
wxString PerlStringLiteral(const ResourceItem* item, const wxString& text, bool separator);

void WriteCppString(const ResourceItem* item, wxTextOutputStream& out, const wxString& text, bool separator);
void WritePythonString(const ResourceItem* item, wxTextOutputStream& out, const wxString& text, bool separator);
void WriteCSharpString(const ResourceItem* item, wxTextOutputStream& out, const wxString& text, bool separator);
void WritePerlString(const ResourceItem* item, wxTextOutputStream& out, const wxString& text, bool separator);

// Text escaped for an XRC element; the caller writes it between its tags.
// For the texts the XRC loader reads with its own escapes: labels, titles,
// values, tooltips, help strings. The result loads back as the text given;
// "&" stays the mnemonic marker. "&" is escaped whatever escapeAmpersand says.
wxString WriteXrcText(const ResourceItem* item, const wxString& text, bool escapeAmpersand);
// The same for the entries of a list (each <item> of a choice, list box,
// combo box, radio box or check list box), which the loader reads verbatim.
wxString WriteXrcEntryText(const ResourceItem* item, const wxString& text);
