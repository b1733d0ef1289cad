// What the fuzz targets of the readers of users' source files share: fuzz
// bytes as a file's lines, the reading of one language's file, and the
// questions the wizards ask of what was read. Any bytes give a reading
// (classes, names, doubts) and never a crash, a hang or an exhausted memory.
#pragma once

#include "FuzzSupport.h"

#include "reading/SourceDecoding.h"
#include "reading/SourceStructure.h"

#include <string>

namespace fuzz {

// The lines of a file as the editor and the reader of included files open
// it (reading/SourceDecoding.h): one empty line for a file the editor would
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

// Reads the file and asks of the reading what the wizards ask: each class
// by name at its head, its members, the top-level names, the doubts'
// messages.
inline void ReadAndAsk(CodeLanguage language, const SourceLines& lines, const IncludedFiles& included = IncludedFiles())
{
    const SourceStructure structure = ReadSourceStructure(language, lines, included);
    const size_t count = lines.size();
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

}  // namespace fuzz
