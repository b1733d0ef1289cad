#include "reading/text/LinearXml.h"

#include "model/ByteCoding.h"

#include <wx/intl.h>
#include <wx/xml/xml.h>

#include <expat.h>

#include <climits>
#include <cstring>
#include <string_view>
#include <vector>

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

// The spellings of the one-byte encodings an XML declaration may name for
// the reader: a prefix and the numbers that follow it (ISO-8859-12 was
// never made), with the prefix the system's converter knows them by.
const struct
{
    const char* prefix;
    int first;
    int last;
    const char* charsetPrefix;
} kOneByteFamilies[] = {
    {"ISO-8859-", 1, 16, "ISO-8859-"}, {"ISO8859-", 1, 16, "ISO-8859-"}, {"ISO_8859-", 1, 16, "ISO-8859-"},
    {"WINDOWS-", 1250, 1258, "CP"},    {"CP", 1250, 1258, "CP"},
};
constexpr int kNoSuchIsoPart = 12;

// The other names of one-byte encodings, with the converter's.
const struct
{
    const char* name;
    const char* charset;
} kOneByteNames[] = {
    {"LATIN1", "ISO-8859-1"},
    {"LATIN-1", "ISO-8859-1"},
    {"US-ASCII", kAsciiCharset},
    {"ASCII", kAsciiCharset},
};

std::string UpperAscii(std::string_view text)
{
    std::string upper(text);
    for (char& c : upper)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return upper;
}

// The number after prefix when name is prefix and a number within
// [first, last] in plain digits; else 0.
int NumberAfter(const std::string& name, const char* prefix, int first, int last)
{
    const size_t length = std::strlen(prefix);
    if (name.size() <= length || name.size() > length + 4 || name.compare(0, length, prefix) != 0)
        return 0;
    int number = 0;
    for (size_t i = length; i < name.size(); ++i) {
        if (name[i] < '0' || name[i] > '9' || (i == length && name[i] == '0'))
            return 0;
        number = number * 10 + (name[i] - '0');
    }
    return number >= first && number <= last ? number : 0;
}

// The name the system's converter knows the one-byte encoding by that an
// XML declaration names; "" when the reader reads no such encoding.
std::string OneByteCharset(std::string_view declared)
{
    const std::string name = UpperAscii(declared);
    for (const auto& row : kOneByteNames)
        if (name == row.name)
            return row.charset;
    for (const auto& family : kOneByteFamilies) {
        const int number = NumberAfter(name, family.prefix, family.first, family.last);
        if (number != 0 && !(family.first == 1 && number == kNoSuchIsoPart))
            return family.charsetPrefix + std::to_string(number);
    }
    return std::string();
}

// A single-byte encoding the parser lacks (ISO-8859-15, a Windows code page),
// byte by byte as model/ByteCoding.h reads it; a byte the encoding does not
// define cannot be read. The names the reader reads go to the converter by
// its own name for them.
bool MapOneByteCoding(const XML_Char* name, XML_Encoding* info)
{
    const std::string charset = OneByteCharset(name);
    ByteCodePoints codePoints;
    if (!ReadByteCoding(wxString::FromUTF8(charset.empty() ? std::string(name) : charset), codePoints))
        return false;
    for (int byte = 0; byte < 256; ++byte)
        info->map[byte] = codePoints[byte] == kNoCodePoint ? -1 : static_cast<int>(codePoints[byte]);
    info->convert = nullptr;
    return true;
}

int XMLCALL LinearXmlUnknownEncoding(void*, const XML_Char* name, XML_Encoding* info)
{
    info->data = nullptr;
    info->release = nullptr;
    return MapOneByteCoding(name, info) ? XML_STATUS_OK : XML_STATUS_ERROR;
}

}  // namespace

void FreeXmlTree(wxXmlNode* node)
{
    std::vector<wxXmlNode*> todo;
    if (node)
        todo.push_back(node);
    while (!todo.empty()) {
        wxXmlNode* current = todo.back();
        todo.pop_back();
        while (wxXmlNode* child = current->GetChildren()) {
            current->RemoveChild(child);
            todo.push_back(child);
        }
        delete current;
    }
}

size_t XmlTextBytesCollected()
{
    return g_textBytesCollected;
}

std::string DeclaredXmlEncoding(std::string_view bytes)
{
    const size_t start = bytes.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    if (bytes.compare(start, 5, "<?xml") != 0)
        return std::string();
    const size_t end = bytes.find("?>", start);
    const std::string_view declaration = bytes.substr(start, end == std::string_view::npos ? bytes.size() : end - start);
    size_t at = declaration.find("encoding");
    if (at == std::string_view::npos)
        return std::string();
    at += 8;
    while (at < declaration.size() && (declaration[at] == ' ' || declaration[at] == '=' || declaration[at] == '\t' ||
                                       declaration[at] == '\r' || declaration[at] == '\n'))
        ++at;
    if (at >= declaration.size() || (declaration[at] != '"' && declaration[at] != '\''))
        return "?";
    const char quote = declaration[at];
    const size_t close = declaration.find(quote, at + 1);
    if (close == std::string_view::npos)
        return "?";
    return std::string(declaration.substr(at + 1, close - at - 1));
}

bool XmlReaderReadsEncoding(std::string_view name)
{
    const std::string upper = UpperAscii(name);
    return upper == "UTF-8" || upper == "UTF8" || !OneByteCharset(name).empty();
}

std::vector<std::string> XmlOneByteEncodingNames()
{
    std::vector<std::string> names;
    for (const auto& row : kOneByteNames)
        names.push_back(row.name);
    for (const auto& family : kOneByteFamilies)
        for (int number = family.first; number <= family.last; ++number)
            if (!(family.first == 1 && number == kNoSuchIsoPart))
                names.push_back(family.prefix + std::to_string(number));
    return names;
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
    // The parser knows UTF-8 by that name only; through the handler it
    // could read no character beyond the first 65,536.
    if (UpperAscii(DeclaredXmlEncoding(bytes)) == "UTF8")
        XML_SetEncoding(parser, "UTF-8");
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
