// Shared by the whole-file writers only: the text of each file, written into
// a text stream that the frame (FileWriterFrame.cpp) sets up.
#pragma once

#include <wx/string.h>

#include <string>

class ResourceDocument;
class wxTextOutputStream;

namespace filewriters {

// The fixed text of each file with the groups' code between; base is the
// resource file's base name.
void WriteCppSourceText(ResourceDocument& doc, wxTextOutputStream& out, const wxString& base);
void WritePythonText(ResourceDocument& doc, wxTextOutputStream& out, const wxString& base);
void WritePerlText(ResourceDocument& doc, wxTextOutputStream& out, const wxString& base);
void WriteCSharpText(ResourceDocument& doc, wxTextOutputStream& out, const wxString& base);
void WriteXrcFileText(ResourceDocument& doc, wxTextOutputStream& out, const wxString& base);

// Puts the header's file name, as the file system spells it, where the C++
// source names its header (generated text first, then this).
void InsertHeaderFileName(std::string& bytes, const wxString& headerName);

// The user's custom source as it is copied into a file: the text unchanged
// except that its line ends become "\n", so that the stream turns every one
// of them into the document's line end (a text pasted from another system
// would otherwise keep its CR characters).
wxString CustomSourceText(const wxString& text);

}  // namespace filewriters
