// The notes a C++ wizard shows under what it writes: what of the build
// couldn't be read, and which #include keeps the names below it long. A
// name is written longer than the file writes it where a file the unit
// includes above it can't be read (wizards/CppTranslationUnit.h); the note
// names that #include, and says why its file wasn't found where that is
// known (the compiler's own folders not known). A name is written long too
// where an #if the reader can't decide holds a declaration of it in a
// namespace the file's lines stand in; the note names that #if and why it
// stays open. Where every file is read and every #if decided, no note says
// that names are written in full.
#pragma once

#include "reading/cppbuild/CompileCommands.h"
#include "reading/text/SourceStructure.h"

#include <wx/string.h>

#include <vector>

// A file a wizard writes into, as its unit is read.
struct CppNotedFile
{
    wxString name;
    const SourceLines* lines = nullptr;
    const SourceStructure* reading = nullptr;
};

// The build's own notes, then one line for each #include that keeps the
// names of a file long (the first of each file's unit, once), then the
// lines of the compiler's and the toolkit's folders not known where such
// an #include is one not found that those folders could hold, and the
// line of the compiler's own macros not had where any #include keeps names
// long (an #if that tests them reads both branches' #includes); last, one
// line for each using-directive that brings a namespace's own declaration
// of a generated name beside the generated code's, which is then written
// from the global namespace ("::ID_BUY"); and one line for each
// declaration of a generated name in a branch of an #if the reader can't
// decide (UndecidedBranch), in a namespace the file opens, beside the
// generated code's, with the #if and why it stays open.
std::vector<wxString> CppBuildNoteLines(const BuildNotes& build, const std::vector<CppNotedFile>& files);

class MergeTexts;
// The same for the files of a C++ pair: its source, and its header where
// it has one.
std::vector<wxString> CppPairNoteLines(const BuildNotes& build, const MergeTexts& texts);

// Where an #include of the generated header can't be read yet (the
// generated code not written), the unit holds no generated names: the
// lines of the last kind above for `generatedNames` (the generated names
// the wizard writes), which the generated code will declare in the global
// namespace where that #include stands there.
std::vector<wxString> CppUnreadGeneratedNoteLines(const std::vector<CppNotedFile>& files,
                                                  const std::vector<wxString>& generatedNames);
// The same for the files of a C++ pair.
std::vector<wxString> CppPairUnreadGeneratedNoteLines(const MergeTexts& texts,
                                                      const std::vector<wxString>& generatedNames);
