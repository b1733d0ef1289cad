#include "xrcimport/XrcXmlReader.h"

#include "model/ByteCoding.h"
#include "xrcimport/XrcSource.h"

#include <wx/intl.h>
#include <wx/xml/xml.h>

#include <expat.h>

#include <climits>
#include <cstring>

namespace {

size_t g_textBytesCollected = 0;

struct LinearXmlState
{
    XML_Parser parser = nullptr;
    wxXmlNode* document = nullptr;
    wxXmlNode* node = nullptr;        // the element being read, or the document
    wxXmlNode* lastChild = nullptr;   // its last child so far
    wxXmlNode* openText = nullptr;    // the text or CDATA node the next piece joins
    std::string openBytes;            // what it holds so far, in UTF-8
    bool removeWhiteOnly = true;

    int Line() const { return static_cast<int>(XML_GetCurrentLineNumber(parser)); }

    // The open text gets its content once, when it is complete. A text
    // can be megabytes long: it is swapped into the node, not copied (the
    // node is our own, only its accessor is const).
    void CloseText()
    {
        if (!openText)
            return;
        g_textBytesCollected += openBytes.size();
        wxString content = wxString::FromUTF8(openBytes.data(), openBytes.size());
        const_cast<wxString&>(openText->GetContent()).swap(content);
        openText = nullptr;
        openBytes.clear();
    }

    void Append(wxXmlNode* child)
    {
        node->InsertChildAfter(child, lastChild);
        lastChild = child;
    }
};

wxString Utf8Text(const char* text)
{
    return wxString::FromUTF8(text);
}

bool IsWhiteOnlyPiece(const char* text, int length)
{
    for (int i = 0; i < length; ++i)
        if (text[i] != ' ' && text[i] != '\t' && text[i] != '\n' && text[i] != '\r')
            return false;
    return true;
}

void XMLCALL LinearXmlStartElement(void* data, const XML_Char* name, const XML_Char** attributes)
{
    auto& state = *static_cast<LinearXmlState*>(data);
    state.CloseText();
    auto* element = new wxXmlNode(wxXML_ELEMENT_NODE, Utf8Text(name), wxString(), state.Line());
    // Linked here in order: adding them one by one walks the list each time.
    wxXmlAttribute* first = nullptr;
    wxXmlAttribute* last = nullptr;
    for (const XML_Char** a = attributes; a[0]; a += 2) {
        auto* attribute = new wxXmlAttribute(Utf8Text(a[0]), Utf8Text(a[1]));
        if (last)
            last->SetNext(attribute);
        else
            first = attribute;
        last = attribute;
    }
    element->SetAttributes(first);
    state.Append(element);
    state.node = element;
    state.lastChild = nullptr;
}

void XMLCALL LinearXmlEndElement(void* data, const XML_Char*)
{
    auto& state = *static_cast<LinearXmlState*>(data);
    state.CloseText();
    state.lastChild = state.node;
    state.node = state.node->GetParent();
}

void XMLCALL LinearXmlText(void* data, const XML_Char* text, int length)
{
    auto& state = *static_cast<LinearXmlState*>(data);
    if (!state.openText) {
        if (state.removeWhiteOnly && IsWhiteOnlyPiece(text, length))
            return;
        state.openText = new wxXmlNode(wxXML_TEXT_NODE, wxS("text"), wxString(), state.Line());
        state.Append(state.openText);
    }
    state.openBytes.append(text, static_cast<size_t>(length));
}

void XMLCALL LinearXmlStartCdata(void* data)
{
    auto& state = *static_cast<LinearXmlState*>(data);
    state.CloseText();
    state.openText = new wxXmlNode(wxXML_CDATA_SECTION_NODE, wxS("cdata"), wxString(), state.Line());
    state.Append(state.openText);
}

void XMLCALL LinearXmlEndCdata(void* data)
{
    static_cast<LinearXmlState*>(data)->CloseText();
}

void XMLCALL LinearXmlComment(void* data, const XML_Char* text)
{
    auto& state = *static_cast<LinearXmlState*>(data);
    state.CloseText();
    state.Append(new wxXmlNode(wxXML_COMMENT_NODE, wxS("comment"), Utf8Text(text), state.Line()));
}

void XMLCALL LinearXmlInstruction(void* data, const XML_Char* target, const XML_Char* text)
{
    auto& state = *static_cast<LinearXmlState*>(data);
    state.CloseText();
    state.Append(new wxXmlNode(wxXML_PI_NODE, Utf8Text(target), Utf8Text(text), state.Line()));
}

// A single-byte encoding the parser lacks (ISO-8859-15, a Windows code page),
// byte by byte through the toolkit's converter; a byte the encoding does not
// define cannot be read.
int XMLCALL LinearXmlUnknownEncoding(void*, const XML_Char* name, XML_Encoding* info)
{
    ByteCodePoints codePoints;
    if (!ReadByteCoding(wxString::FromUTF8(name), codePoints))
        return XML_STATUS_ERROR;
    for (int byte = 0; byte < 256; ++byte)
        info->map[byte] = codePoints[byte] == kNoCodePoint ? -1 : static_cast<int>(codePoints[byte]);
    info->data = nullptr;
    info->convert = nullptr;
    info->release = nullptr;
    return XML_STATUS_OK;
}

}  // namespace

size_t XmlTextBytesCollected()
{
    return g_textBytesCollected;
}

std::unique_ptr<wxXmlDocument> ReadXmlLinear(const std::string& bytes, wxString& error)
{
    error.clear();
    if (bytes.size() > static_cast<size_t>(INT_MAX)) {
        error = _("The file is too large to read.");
        return nullptr;
    }
    XML_Parser parser = XML_ParserCreate(nullptr);
    if (!parser) {
        error = _("Out of memory.");
        return nullptr;
    }
    LinearXmlState state;
    state.parser = parser;
    state.document = new wxXmlNode(wxXML_DOCUMENT_NODE, wxString());
    state.node = state.document;
    XML_SetUserData(parser, &state);
    XML_SetElementHandler(parser, LinearXmlStartElement, LinearXmlEndElement);
    XML_SetCharacterDataHandler(parser, LinearXmlText);
    XML_SetCdataSectionHandler(parser, LinearXmlStartCdata, LinearXmlEndCdata);
    XML_SetCommentHandler(parser, LinearXmlComment);
    XML_SetProcessingInstructionHandler(parser, LinearXmlInstruction);
    XML_SetUnknownEncodingHandler(parser, LinearXmlUnknownEncoding, nullptr);
    // All at once: fed in pieces, the parser reads a token that spans
    // pieces again from its start with every piece.
    const bool parsed = XML_Parse(parser, bytes.data(), static_cast<int>(bytes.size()), 1) == XML_STATUS_OK;
    if (!parsed)
        error = wxString::Format(_("XML parsing error: '%s' at line %d"),
                                 wxString::FromUTF8(XML_ErrorString(XML_GetErrorCode(parser))), state.Line());
    state.CloseText();
    XML_ParserFree(parser);
    if (!parsed) {
        FreeXmlTree(state.document);
        return nullptr;
    }
    auto document = std::make_unique<wxXmlDocument>();
    document->SetDocumentNode(state.document);
    return document;
}
