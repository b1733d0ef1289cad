// Shared by the whole-file writers only: the text of each file, written into
// the code stream that the frame (FileFrames.cpp) sets up, with the
// options the document sets for that output.
#pragma once

#include "codegen/CodeContext.h"

#include <wx/string.h>

#include "model/ItemFactory.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

class ResourceDocument;
class CodeStream;

namespace filewriters {

// One file being written: its document, stream and options, and the first
// export failure any part of it reported.
struct FileText
{
    ResourceDocument& doc;
    CodeStream& out;
    CodeOptions options;
    wxString exportError;
    std::shared_ptr<FileWriterState> state;
    // Identifier names whose automatic holders take a fixed value
    // (CodeNameCheck::sharedFixedValues); null for none.
    const std::vector<std::pair<wxString, int>>* sharedFixedValues = nullptr;
    // The files the text refers to, written with it.
    ExportedFiles exports;

    // Writes one group of the document in a part and language, numbering
    // from counter (XRC: at indent); keeps the first export failure.
    bool WriteGroup(ResourceItem& group, CodeLanguage language, CodePart part, DeclaredNames& declared,
                    int& counter, int indent = 0);

    // One group of the document under its heading.
    struct Section
    {
        const char* heading;
        ResourceItem& group;
    };
    // The groups in order, each after its heading, sharing one list of
    // declared names and one counter that start at the first automatic
    // identifier (the header's counter at 0).
    void WriteSections(CodeLanguage language, CodePart part, std::initializer_list<Section> sections);
};

// The fixed text of each file with the groups' code between.
void WriteCppSourceText(FileText& file);
void WriteCppHeaderText(FileText& file);
void WritePythonText(FileText& file);
void WritePerlText(FileText& file);
void WriteCSharpText(FileText& file);
void WriteXrcFileText(FileText& file);

// What the control kinds that doc's dialogs and toolbars use need beyond
// the fixed text, by a field of their rows (&ItemKindRow::pythonModule,
// &ItemKindRow::cppHeader): each value once, in the order of the kind rows,
// without those the file always has. The document is walked only when a
// kind sets the field, so a file whose kinds need nothing stays as it was.
std::vector<const char*> KindNeeds(const ResourceDocument& doc, const char* ItemKindRow::*need,
                                   std::initializer_list<std::string_view> have,
                                   ItemKindRows kinds = RegisteredItemKinds());

// The header's file name as the C++ source names it: the bytes the file
// system spells it with.
std::string HeaderFileNameBytes(const wxString& headerName);

// The user's custom source as it is copied into a file: the text unchanged
// except that its line ends become "\n", so that the stream turns every one
// of them into the document's line end (a text pasted from another system
// would otherwise keep its CR characters).
wxString CustomSourceText(const wxString& text);

}  // namespace filewriters
