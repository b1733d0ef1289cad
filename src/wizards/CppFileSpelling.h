// What the C++ wizards write as the user's file itself writes it: the
// class's name at a line of the source, no longer than that line's lookup
// needs, and the toolkit's macros that have two names in the name the file
// uses.
#pragma once

#include "wizards/CppTranslationUnit.h"
#include "wizards/SourceDeclarations.h"

#include <wx/string.h>

#include <vector>

// Whether the namespaces `prefix` begin the namespaces `of`.
bool NamespacePrefix(const std::vector<wxString>& prefix, const std::vector<wxString>& of);
// Whether a using-directive's namespace, as written (a leading empty part:
// written from "::"), may be the one of these namespaces: its parts end
// them (any, where it names none).
bool UsingMayName(const std::vector<wxString>& nominated, const std::vector<wxString>& namespaces);

// The lookup of a name written at a line of a source, at namespace level.
struct CppLineLookup
{
    // The unit the lookup goes through (wizards/CppTranslationUnit.h).
    const CppUnitAbove* unit = nullptr;
    // The unit of the file that declares the class, or nullptr: the
    // namespaces it opens inline are inline at the line too, though the
    // line's unit may not read that file.
    const CppUnitAbove* declaring = nullptr;
    // The namespaces around the line, outermost first.
    std::vector<wxString> at;
    // The line (an index into the file read).
    int line = 0;
    // Whether the file includes anything above the line: where it includes
    // nothing, what stands above it can't be seen.
    bool seen = false;
};

// The class of the scopes `declared` as code at the line names it: as
// short as the lookup there is proven to reach it, and never through a
// namespace opened inline where its enclosing namespace reaches the class
// alone. `reached`: the name written from the namespaces around the line
// (CppNameReachedFrom), kept where nothing shorter is proven.
wxString CppShortestClassName(const CppLineLookup& lookup, const CppScopes& declared, const wxString& reached);

// Which names of the toolkit's macros that have an older name and a "wx"
// name (DECLARE_EVENT_TABLE, wxDECLARE_EVENT_TABLE) a file's code writes, its
// comments and strings aside, and the lines its build drops (the reading's
// droppedLines: "#if 0"): above 0 the "wx" names more often, below 0 the
// older ones, 0 neither (or each as often).
int CppWxMacroVote(const SourceLines& lines, const SourceStructure& reading);
// The "wx" name of such a macro's older name; empty for any other name.
wxString CppWxMacroName(const wxString& older);
