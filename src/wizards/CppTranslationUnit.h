// What a C++ translation unit declares above a line of one of its files, as
// the compiler reaches it there: the file's own declarations above the
// line, those of the headers it includes by a quoted path (read through
// IncludedFiles, unsaved editor text first; each in the namespaces its
// #include line stands in), and the toolkit's headers it includes.
#pragma once

#include "reading/SourceStructure.h"

#include <wx/string.h>

#include <vector>

struct CppUnitName
{
    wxString name;
    // The namespaces that hold it, outermost first, each part on its own.
    std::vector<wxString> namespaces;
    // A macro (#define NAME): no namespace holds it.
    bool macro = false;
    // The line of the file read (counted from 0) that declares it or
    // includes the header that does.
    int line = -1;
};

struct CppUnitAbove
{
    // Whether an #include stands above the line (in the file or a header it
    // includes): a file without any is the tail of a unit that someone else
    // puts together, whose declarations above it nobody here can see.
    bool includes = false;
    // Whether an include above the line names a file that could not be
    // read (neither beside the file nor one of the toolkit's, nor a
    // standard library header such as <vector>): it may declare anything.
    bool unread = false;
    // The toolkit's headers included above the line, as written ("wx/panel.h").
    std::vector<wxString> toolkitHeaders;
    // The line of the last toolkit include in the file read, or -1.
    int lastToolkitLine = -1;
    std::vector<CppUnitName> names;

    // The declarations of a name, in the order the compiler meets them.
    std::vector<const CppUnitName*> Find(const wxString& name) const;
};

// What the unit declares above line `end` of the file of `lines` (read by
// `reading`), all of it for end < 0.
// A header the unit includes whose lines are knownLines is taken as
// knownReading read it (the class's header, which the wizards read
// already), not read again.
CppUnitAbove ReadCppUnitAbove(const SourceLines& lines, const SourceStructure& reading, int end,
                              const IncludedFiles& included, const SourceLines* knownLines = nullptr,
                              const SourceStructure* knownReading = nullptr);

// How code standing in the namespaces `at` names `name`, which the
// namespaces `declared` hold: bare where one of them holds the code
// ("ID_BUY"), else qualified from the namespace both share
// ("shop_ids::ID_BUY"), from the global one where a namespace around the
// code would hide the first part ("::shop_ids::ID_BUY").
wxString CppNameFrom(const std::vector<wxString>& declared, const std::vector<wxString>& at, const wxString& name);
