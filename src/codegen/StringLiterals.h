// Every text a user types reaches generated code through these writers. A
// string literal is plain or translatable (the code context decides from the
// output's setting and the item's no-translate flag), splits multi-line text
// into one piece per line, and appends ", " when another argument follows
// (separator).
#pragma once

#include "codegen/Language.h"

#include <wx/string.h>

#include <string>
#include <string_view>

class CodeStream;

struct LiteralOptions
{
    bool translatable = false;   // _("...") and its kin
    bool pythonUnicode = false;  // Python literals carry the u prefix
};

// The literal of text in a language.
wxString StringLiteral(CodeLanguage language, const wxString& text, const LiteralOptions& options, bool separator);
// The same as bytes, written or appended (ISO-8859-15; every character it
// cannot hold is escaped).
void WriteStringLiteral(CodeStream& out, CodeLanguage language, const wxString& text, const LiteralOptions& options,
                        bool separator);
void AppendStringLiteral(std::string& bytes, CodeLanguage language, const wxString& text,
                         const LiteralOptions& options, bool separator);

// What follows a literal: when another argument follows, and when none
// does. A literal over several lines ends its line before the next argument.
struct LiteralEnds
{
    std::string_view more;
    std::string_view last;
};
// The literal without what follows it, for a writer that learns later
// whether another argument follows.
LiteralEnds WriteStringLiteral(CodeStream& out, CodeLanguage language, const wxString& text,
                               const LiteralOptions& options);

// Text escaped for an XRC element; the caller writes it between its tags.
// For the texts the XRC loader reads with its own escapes: labels, titles,
// values, tooltips, help strings. The result loads back as the text given;
// "&" stays the mnemonic marker.
wxString XrcText(const wxString& text);
// The same for what the loader reads verbatim: the entries of a list (each
// <item> of a choice, list box, combo box, radio box or check list box),
// style names and file names.
wxString XrcEntryText(const wxString& text);
// Text for an XML attribute value, taken as it stands: & < > and " escaped.
wxString XrcAttributeText(const wxString& text);

// The same three, written to the stream.
void WriteXrcText(CodeStream& out, const wxString& text);
void WriteXrcEntryText(CodeStream& out, const wxString& text);
void WriteXrcAttributeText(CodeStream& out, const wxString& text);
