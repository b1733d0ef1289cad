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

// A toolkit header the unit includes, as written ("wx/panel.h"), and the
// line of the file read that includes it or the header that does.
struct CppUnitHeader
{
    wxString path;
    int line = -1;
};

// What the unit declares, each with the line of the file read it comes
// from, so that one reading answers for every line of the file.
struct CppUnitAbove
{
    // The first line that includes anything (-1: none): a file without an
    // #include above a line is the tail of a unit that someone else puts
    // together, whose declarations above it nobody here can see.
    int firstInclude = -1;
    // The first line that includes a file that could not be read (neither
    // beside the file nor one of the toolkit's, nor a standard library
    // header such as <vector>), directly or through another: it may
    // declare anything. -1: none.
    int firstUnread = -1;
    std::vector<CppUnitHeader> toolkitHeaders;
    std::vector<CppUnitName> names;

    bool IncludesAbove(int end) const { return firstInclude >= 0 && firstInclude < end; }
    bool UnreadAbove(int end) const { return firstUnread >= 0 && firstUnread < end; }
    // The declarations of a name above line `end`, in the order the
    // compiler meets them.
    std::vector<const CppUnitName*> Find(const wxString& name, int end) const;
    // Whether a toolkit header included above line `end` declares the name.
    bool ToolkitDeclaresAbove(const wxString& name, int end) const;
    // The last line above `end` that includes a toolkit header, or -1.
    int LastToolkitLineAbove(int end) const;
};

// What the unit declares through the file of `lines` (read by `reading`),
// every line of it: the queries above take the line. A header the unit
// includes whose lines are knownLines is taken as knownReading read it (the
// class's header, which the wizards read already), not read again.
CppUnitAbove ReadCppUnit(const SourceLines& lines, const SourceStructure& reading, const IncludedFiles& included,
                         const SourceLines* knownLines = nullptr, const SourceStructure* knownReading = nullptr);

// How code standing in the namespaces `at` names `name`, which the
// namespaces `declared` hold: bare where one of them holds the code
// ("ID_BUY"), else qualified from the namespace both share
// ("shop_ids::ID_BUY"), from the global one where a namespace around the
// code would hide the first part ("::shop_ids::ID_BUY").
wxString CppNameFrom(const std::vector<wxString>& declared, const std::vector<wxString>& at, const wxString& name);
