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

class wxXmlDocument;

// The document, or null with the parser's complaint in error.
std::unique_ptr<wxXmlDocument> ReadXmlLinear(const std::string& bytes, wxString& error);
// The bytes of text the reader has collected into text nodes so far: the
// count of its work (each byte of a text once, however many pieces).
size_t XmlTextBytesCollected();
