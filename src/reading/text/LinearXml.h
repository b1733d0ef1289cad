// Reads XML bytes into the toolkit's XML tree (wxXmlNode) in time linear in
// the bytes.
//
// The tree is the one the toolkit's own reader (wxXmlDocument::Load) builds:
// the same parser (expat) with the same rules for what becomes a node. The
// parser delivers a text in pieces (a line break is a piece of its own):
// pieces of white space only that begin a text are dropped, the rest become
// one text node; a CDATA section becomes one CDATA node; comments and
// processing instructions become nodes; attributes keep their order;
// encodings the parser lacks are read through the toolkit's converters. The
// toolkit's reader appends every piece of a text to all that came before,
// which makes a long multi-line text take quadratic time; this reader
// collects the pieces and stores each text once.
#pragma once

#include <wx/string.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class wxXmlDocument;
class wxXmlNode;

// Frees a tree of any depth without recursion (the toolkit's own
// destructor recurses once per level).
void FreeXmlTree(wxXmlNode* node);

// The document, or null with the parser's complaint in error.
std::unique_ptr<wxXmlDocument> ReadXmlLinear(const std::string& bytes, wxString& error);
// The encoding the XML declaration at the start of bytes names, as written;
// empty when there is none, "?" when its value is not quoted.
std::string DeclaredXmlEncoding(std::string_view bytes);
// Whether the reader reads text in the encoding an XML declaration names,
// in any case of its letters: UTF-8, or one of the one-byte encodings below.
bool XmlReaderReadsEncoding(std::string_view name);
// Every name of a one-byte encoding the reader reads, in the spellings an
// XML declaration may give it: ASCII, ISO-8859-1 to 16 (there is no 12),
// the Windows code pages 1250 to 1258.
std::vector<std::string> XmlOneByteEncodingNames();
// The bytes of text the reader has collected into text nodes so far: the
// count of its work (each byte of a text once, however many pieces).
size_t XmlTextBytesCollected();
