// What the fuzz targets of the readers of users' source files share: fuzz
// bytes as a file's lines, the reading of one language's file, and the
// questions the wizards ask of what was read. Any bytes give a reading
// (classes, names, doubts) and never a crash, a hang or an exhausted memory.
#pragma once

#include "FuzzSupport.h"

#include "reading/text/SourceDecoding.h"
#include "reading/SourceReading.h"

// The readings the wizards make beside the structure.
#include "reading/perl/PerlTokens.h"
#include "reading/perl/PerlWindow.h"

#include <string>
#include <vector>

namespace fuzz {

// The lines of a file as the editor and the reader of included files open
// it (reading/text/SourceDecoding.h): one empty line for a file the editor would
// not open.
inline SourceLines BytesLines(const std::string& bytes)
{
    SourceLines lines;
    if (!DecodedSourceLines(bytes, &lines))
        lines.assign(1, wxString());
    return lines;
}

[[noreturn]] inline void ReadingFault(const char* what)
{
    fprintf(stderr, "%s\n", what);
    abort();
}

// A line index of the reading that is no line of the file (or, for an end,
// past the line after the last) is a fault: the wizards insert there.
inline void CheckLine(int line, size_t count, bool end, const char* what)
{
    if (line < (end ? 0 : -1) || static_cast<size_t>(line) > count || (!end && static_cast<size_t>(line) == count))
        ReadingFault(what);
}

// Asks of a reading what the wizards ask: each class by name at its head,
// its members, the top-level names, the doubts' messages. count: the lines
// of the file read.
inline void AskOfReading(const SourceStructure& structure, size_t count)
{
    for (const DeclaredClass& declared : structure.classes) {
        CheckLine(declared.head, count, false, "a class's head on no line of the file");
        CheckLine(declared.end, count, true, "a class's end past the file");
        if (declared.outer >= static_cast<int>(structure.classes.size()))
            ReadingFault("a class held by no class of the reading");
        ClassHolding(structure, declared.name, declared.head);
        ClassAt(structure, declared.head);
        for (const DeclaredName& member : declared.members)
            FindMember(declared, member.name);
        ClassDoubtMessage(structure, "fuzz", declared.name);
        PlaceDoubtMessage(structure, "fuzz", declared.name, declared.head);
        PackageAt(structure, declared.head);
        NamespacesAt(structure, declared.head);
    }
    for (const DeclaredName& name : structure.topNames)
        FindTopName(structure, name.name);
    for (const StructureDoubt& doubt : structure.doubts)
        if (doubt.reason.empty())
            ReadingFault("a doubt without a reason");
    TopNamesDoubtMessage(structure, "fuzz");
}

// Reads the file and asks of the reading what the wizards ask.
inline SourceStructure ReadAndAsk(CodeLanguage language, const SourceLines& lines,
                                  const IncludedFiles& included = IncludedFiles())
{
    SourceStructure structure = ReadSourceStructure(language, lines, included);
    AskOfReading(structure, lines.size());
    return structure;
}

// C++: what the spellers read of every class the file and the files it
// includes declare, as they look a name up in a class's bases: the bases
// its head names. The included files' readings are asked what the file's
// is: the spellers look names up in them too.
inline void AskCppBases(const SourceLines& lines, const SourceStructure& structure)
{
    for (const DeclaredClass& declared : structure.classes)
        CppClassBases(lines, declared);
    for (size_t i = 0; i < structure.includedFiles.size(); ++i) {
        const IncludedReading& included = structure.includedFiles[i];
        if (!included.lines || !included.structure)
            ReadingFault("an included file's reading without its lines");
        // Each file comes after the one that includes it.
        if (included.includer >= static_cast<int>(i))
            ReadingFault("an included file included by no file read before it");
        CheckLine(included.line, included.includer < 0 ? lines.size()
                                                       : structure.includedFiles[included.includer].lines->size(),
                  false, "an #include on no line of the file that includes");
        AskOfReading(*included.structure, included.lines->size());
        for (const DeclaredClass& declared : included.structure->classes)
            CppClassBases(*included.lines, declared);
    }
}

// Perl: the window the handlers are bound to, as the wizards read it below
// a class's handler declarations marker (for a control's binding, a menu's
// and a method reaching it from its object), and at the last line of the
// last sub's body, so that files without the marker reach the reading too.
// Each answer names a window or refuses, never both nor neither. A merge
// asks at one marker, and each question reads the file's subs and the
// statements above it: so does the target, at two marks, which costs what
// a merge costs (each mark's questions walk the file again).
inline void AskPerlWindows(const SourceLines& lines, const PerlFileReading& file)
{
    std::vector<int> marks;
    for (size_t i = 0; i < lines.size() && marks.empty(); ++i) {
        wxString name;
        if (MarkerClassName(lines[i], Marker::HandlerDeclarations, &name))
            marks.push_back(static_cast<int>(i));
    }
    const std::vector<PerlSub> subs = ReadPerlSubs(file.tokens);
    for (size_t n = subs.size(); n-- > 0;)
        if (subs[n].close < file.tokens.size()) {
            marks.push_back(file.tokens[subs[n].close].line);
            break;
        }
    for (int line : marks) {
        wxString fault;
        const PerlHandlerPlace place = PerlHandlerBinding(lines, file.tokens, line, "fuzz.pl", &fault);
        if (place.window.empty() == fault.empty())
            ReadingFault("the window below a mark is named and refused, or neither");
        fault.clear();
        const PerlHandlerPlace menu = PerlHandlerBinding(lines, file.tokens, line, "fuzz.pl", &fault, true);
        if (menu.window.empty() == fault.empty())
            ReadingFault("the menu's window below a mark is named and refused, or neither");
        fault.clear();
        const wxString window = PerlWindowOfObject(lines, file.tokens, line, "$_[0]", "fuzz.pl", &fault);
        if (window.empty() == fault.empty())
            ReadingFault("the window a method reaches is named and refused, or neither");
    }
}

}  // namespace fuzz
