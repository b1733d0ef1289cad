/*
 * Turns the bytes of an XRC file into a checked XML tree and answers questions about the objects
 * in it. Bytes first pass a linear scan that refuses oversized, too deeply nested or oddly encoded
 * input, then go to the parser, and last the top element must be a resource. A failure at any step
 * leaves a message and a null root in the returned document, so its lookups give nothing. Node
 * pointers handed out point into the document's own tree and last only as long as that tree. The
 * free functions apply the same platform filter to nodes, so that listing, child lookup and name
 * lookup agree on what exists.
 */
#include "xrcimport/XrcSource.h"

#include "model/Record.h"
#include "reading/text/LinearXml.h"
#include "xrcimport/XrcText.h"

#include <wx/ffile.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/tokenzr.h>
#include <wx/xml/xml.h>

#include <algorithm>
#include <cstring>
#include <string_view>

// Derived from the depth limit of the record reader, so the two move together: a limit of 100
// there would allow 208 levels of elements here.
int XrcLimits::MaxNesting()
{
    return 2 * RecordReader::kMaxDepth + 8;
}

namespace {

// ---- The check before parsing ------------------------------------------------------------

bool StartsWith(std::string_view text, size_t at, std::string_view prefix)
{
    // The position must not lie past the end, because the unsigned subtraction would wrap. The
    // length test comes first, so a prefix cut off by the end of the text does not match.
    return text.size() - at >= prefix.size() && text.compare(at, prefix.size(), prefix) == 0;
}

// Counts nodes and the deepest element nesting the parser could build from
// the bytes. It reads the markup as XML does (comments, CDATA sections and
// instructions end at their first closing mark; quoted attribute values may
// hold ">") and never counts less than the parser will build; on a file the
// parser rejects it may count more, which only refuses sooner.
wxString CheckMarkup(std::string_view bytes)
{
    if (bytes.size() > XrcLimits::kMaxFileBytes)
        return wxString::Format(_("The file is larger than %d MB, far more than an XRC file needs; it was not read."),
                                static_cast<int>(XrcLimits::kMaxFileBytes / (1024 * 1024)));
    if (std::memchr(bytes.data(), 0, bytes.size()))
        return _("The file holds bytes of value zero, as UTF-16 text and binary files do: it is no XML text in an "
                 "encoding the import reads (UTF-8, ASCII, ISO-8859 or a Windows code page).");
    size_t at = StartsWith(bytes, 0, "\xEF\xBB\xBF") ? 3 : 0;
    const std::string encoding = DeclaredXmlEncoding(bytes);
    // Only encodings in which every byte of XML markup is its ASCII self,
    // so that the check below sees what the parser will see (the parser
    // refuses encodings that move the markup characters; UTF-16 and UTF-32
    // hold bytes of value zero), and only those the reader reads.
    if (!encoding.empty() && !XmlReaderReadsEncoding(encoding))
        return wxString::Format(_("The file is written in the character encoding \"%s\", which the import does not "
                                  "read (it reads UTF-8, ASCII, ISO-8859 and the Windows code pages)."),
                                wxString::FromUTF8(encoding.c_str()));

    const int maxNesting = XrcLimits::MaxNesting();
    const wxString tooDeep = wxString::Format(
        _("The file nests its elements more than %d levels deep, deeper than a resource file can hold; "
          "it was not read."),
        maxNesting);
    const wxString tooMany = wxString::Format(
        _("The file holds more than %d elements and attributes, far more than an XRC file needs; it was not read."),
        static_cast<int>(XrcLimits::kMaxNodes));
    // Each "<" counts, closing tags included, and so does each "=" outside quotes within a tag: <a
    // b="1"></a> counts as three.
    size_t nodes = 0;
    int depth = 0;
    const char* data = bytes.data();
    const size_t size = bytes.size();
    // A mark that never comes gives the end of the bytes, which ends the scan; whether such a file
    // is well formed is left to the parser.
    auto skipPast = [&](size_t from, std::string_view mark) {
        const size_t found = bytes.find(mark, from);
        return found == std::string_view::npos ? size : found + mark.size();
    };
    while (at < size) {
        const void* open = std::memchr(data + at, '<', size - at);
        if (!open)
            break;
        at = static_cast<const char*>(open) - data;
        if (++nodes > XrcLimits::kMaxNodes)
            return tooMany;
        if (StartsWith(bytes, at, "<!--")) {
            at = skipPast(at + 4, "-->");
        } else if (StartsWith(bytes, at, "<![CDATA[")) {
            // Comments and CDATA sections must be recognised before the plain "<!" test below,
            // which would otherwise refuse them as a document type.
            at = skipPast(at + 9, "]]>");
        } else if (StartsWith(bytes, at, "<!")) {
            return _("The file declares a document type, which XRC files never do; it was not read.");
        } else if (StartsWith(bytes, at, "<?")) {
            at = skipPast(at + 2, "?>");
        } else if (StartsWith(bytes, at, "</")) {
            // Held at zero so that stray closing tags cannot build up credit: after two of them a
            // depth of -2 would let later elements nest two levels deeper than allowed.
            depth = std::max(0, depth - 1);
            at = skipPast(at + 2, ">");
        } else {
            size_t end = at + 1;
            // Holds the quote mark that opened the current attribute value, or 0 outside one. In
            // <a b="x>y=z"/> the inner ">" does not end the tag and the inner "=" is not counted;
            // only the same mark closes the value.
            char quote = 0;
            for (; end < size; ++end) {
                const char c = data[end];
                if (quote) {
                    if (c == quote)
                        quote = 0;
                } else if (c == '"' || c == '\'') {
                    quote = c;
                } else if (c == '=') {
                    if (++nodes > XrcLimits::kMaxNodes)
                        return tooMany;
                } else if (c == '>') {
                    break;
                }
            }
            // An element closed in its own tag leaves the depth as it was. A tag cut off by the
            // end of the bytes counts as open, and the position then moves past the size, which
            // ends the loop.
            const bool empty = end < size && data[end - 1] == '/';
            if (!empty && ++depth > maxNesting)
                return tooDeep;
            at = end + 1;
        }
    }
    return wxString();
}

// Collects what the toolkit logs while it lives, instead of showing it.
class CapturedLog : public wxLog
{
public:
    // Installs itself as the log target for its lifetime and puts the former one back in the
    // destructor, so instances must end in the reverse order of their creation.
    CapturedLog() : m_previous(wxLog::SetActiveTarget(this)) {}
    ~CapturedLog() override { wxLog::SetActiveTarget(m_previous); }

    wxString text;

protected:
    void DoLogTextAtLevel(wxLogLevel level, const wxString& message) override
    {
        // Log levels grow as severity falls, so this keeps warnings and errors and drops plain
        // messages and debug output.
        if (level <= wxLOG_Warning) {
            if (!text.empty())
                text << "\n";
            text << message;
        }
    }

private:
    wxLog* m_previous;
};

}  // namespace

// ---- Reading nodes -------------------------------------------------------------------------

bool IsForThisPlatform(const wxXmlNode* node)
{
    // A node without the attribute belongs to all platforms; otherwise one entry must be exactly
    // "unix". So "win | unix" passes, while "win|mac" and an empty attribute do not.
    wxString platforms;
    if (!node->GetAttribute(wxS("platform"), &platforms))
        return true;
    // "win|mac|unix|os2" is the longest list that means anything.
    if (platforms.length() > 64)
        return false;
    wxStringTokenizer tokens(platforms, wxS(" |"));
    while (tokens.HasMoreTokens())
        if (tokens.GetNextToken() == wxS("unix"))
            return true;
    return false;
}

// Tests only type and element name; callers apply the platform filter themselves.
bool IsObjectNode(const wxXmlNode* node)
{
    return node->GetType() == wxXML_ELEMENT_NODE && (node->GetName() == wxS("object") || node->GetName() == wxS("object_ref"));
}

const wxXmlNode* FindChildElement(const wxXmlNode* node, const wxString& name)
{
    // Looks at direct children only and takes the first that fits. A label marked for "win" is
    // passed over and an unmarked label after it is found.
    for (const wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
        if (child->GetType() == wxXML_ELEMENT_NODE && child->GetName() == name && IsForThisPlatform(child))
            return child;
    return nullptr;
}

wxString ElementText(const wxXmlNode* element)
{
    // Gives the first text or CDATA child alone. Text that follows a comment or a second section
    // is not joined on, and an element without text gives an empty string.
    for (const wxXmlNode* child = element->GetChildren(); child; child = child->GetNext())
        if ((child->GetType() == wxXML_TEXT_NODE || child->GetType() == wxXML_CDATA_SECTION_NODE) &&
            IsForThisPlatform(child))
            return child->GetContent();
    return wxString();
}

bool SameAscii(const wxString& text, const char* ascii)
{
    const wchar_t* chars = text.wx_str();
    const size_t length = text.length();
    // The end of the ASCII string is tested before each comparison, so a longer text never reads
    // past it: "labels" against "label" stops at the sixth character. A shorter text such as "lab"
    // passes the loop and fails at the last line.
    for (size_t i = 0; i < length; ++i)
        if (ascii[i] == '\0' || chars[i] != static_cast<unsigned char>(ascii[i]))
            return false;
    return ascii[length] == '\0';
}

namespace {

// Copies one node with its attributes in order, but no children, parent or siblings. The caller
// owns the result.
wxXmlNode* CopyXmlNodeAlone(const wxXmlNode* node)
{
    auto* copy = new wxXmlNode(node->GetType(), node->GetName(), node->GetContent(), node->GetLineNumber());
    copy->SetNoConversion(node->GetNoConversion());
    wxXmlAttribute* first = nullptr;
    wxXmlAttribute* last = nullptr;
    for (const wxXmlAttribute* a = node->GetAttributes(); a; a = a->GetNext()) {
        auto* attribute = new wxXmlAttribute(a->GetName(), a->GetValue());
        // Keeping the tail makes each append take constant time, where adding through the node
        // would walk the list again.
        if (last)
            last->SetNext(attribute);
        else
            first = attribute;
        last = attribute;
    }
    copy->SetAttributes(first);
    return copy;
}

}  // namespace

// Copies a node and everything below it; the caller owns the new root. A list of pending pairs
// replaces recursion, so deep trees do not use up the call stack.
wxXmlNode* CopyXmlTree(const wxXmlNode* node)
{
    wxXmlNode* root = CopyXmlNodeAlone(node);
    std::vector<std::pair<const wxXmlNode*, wxXmlNode*>> todo{{node, root}};
    while (!todo.empty()) {
        // The pair is copied out rather than referenced, because the removal and the additions
        // below would leave a reference dangling.
        const auto [from, to] = todo.back();
        todo.pop_back();
        wxXmlNode* last = nullptr;
        for (const wxXmlNode* child = from->GetChildren(); child; child = child->GetNext()) {
            wxXmlNode* copy = CopyXmlNodeAlone(child);
            // Inserting after the last copy keeps the order of the children without walking the
            // siblings; for the first child the null pointer means the front.
            to->InsertChildAfter(copy, last);
            last = copy;
            todo.push_back({child, copy});
        }
    }
    return root;
}

// ---- The document --------------------------------------------------------------------------

XrcDocument::XrcDocument() = default;
XrcDocument::XrcDocument(XrcDocument&& other) noexcept
{
    *this = std::move(other);
}

XrcDocument& XrcDocument::operator=(XrcDocument&& other) noexcept
{
    // Without this test a self-assignment would free the very tree it is about to keep.
    if (this == &other)
        return *this;
    // The tree is detached first so that the document's destructor does not delete it as well; the
    // destructor of this class does the same.
    if (m_document)
        FreeXmlTree(m_document->DetachDocumentNode());
    m_document = std::move(other.m_document);
    // The root points into the tree just taken over. The nodes stay where they are in memory, so
    // this pointer and those in the name map remain valid.
    m_root = other.m_root;
    m_version = other.m_version;
    m_error = std::move(other.m_error);
    m_named = std::move(other.m_named);
    other.m_root = nullptr;
    return *this;
}

XrcDocument::~XrcDocument()
{
    if (m_document)
        FreeXmlTree(m_document->DetachDocumentNode());
}

// Clearing the root makes the lookups give nothing, even when a parsed tree with the wrong top
// element is still held until destruction.
void XrcDocument::Fail(const wxString& message)
{
    m_error = message;
    m_root = nullptr;
}

XrcDocument XrcDocument::FromBytes(const std::string& bytes)
{
    XrcDocument result;
    const wxString problem = CheckMarkup(bytes);
    if (!problem.empty()) {
        result.Fail(problem);
        return result;
    }
    wxString complaint;
    {
        // Converters of the encoding may log; the complaint goes into the message.
        CapturedLog log;
        result.m_document = ReadXmlLinear(bytes, complaint);
        // What the reader itself reports takes precedence; the captured log fills in only when it
        // gave no reason. It must be read inside this block, while the log object exists.
        if (complaint.empty())
            complaint = log.text;
    }
    if (!result.m_document) {
        result.Fail(complaint.empty() ? wxString(_("The file is no well-formed XML; it was not read."))
                                      : wxString::Format(_("The file is no well-formed XML: %s"), complaint));
        return result;
    }
    const wxXmlNode* root = result.m_document->GetRoot();
    if (!root || root->GetName() != wxS("resource")) {
        result.Fail(wxString::Format(_("The file is no XRC resource: its top element is <%s>, not <resource>."),
                                     root ? root->GetName() : wxString()));
        return result;
    }
    result.m_root = root;
    result.m_version = XrcResourceVersion(root);
    return result;
}

XrcDocument XrcDocument::FromFile(const wxString& path)
{
    XrcDocument result;
    wxLogNull quiet;
    wxFFile file(path, "rb");
    if (!file.IsOpened()) {
        result.Fail(wxString::Format(_("The file \"%s\" cannot be opened."), path));
        return result;
    }
    const wxFileOffset length = file.Length();
    if (length < 0) {
        result.Fail(wxString::Format(_("The file \"%s\" cannot be read."), path));
        return result;
    }
    // One byte more than allowed is enough to refuse the file.
    const size_t wanted = std::min<wxFileOffset>(length, XrcLimits::kMaxFileBytes + 1);
    std::string bytes(wanted, '\0');
    // An empty file skips the read and goes on to the checks as an empty string. A read that
    // yields fewer bytes than asked for counts as a failure.
    if (wanted > 0 && file.Read(&bytes[0], wanted) != wanted) {
        result.Fail(wxString::Format(_("The file \"%s\" cannot be read."), path));
        return result;
    }
    return FromBytes(bytes);
}

std::vector<XrcTopObject> XrcDocument::ImportableObjects() const
{
    std::vector<XrcTopObject> objects;
    if (!m_root)
        return objects;
    for (const wxXmlNode* child = m_root->GetChildren(); child; child = child->GetNext()) {
        // Only direct children of the root qualify, and references do not, so a panel nested in a
        // dialog is not listed on its own.
        if (child->GetType() != wxXML_ELEMENT_NODE || child->GetName() != wxS("object") || !IsForThisPlatform(child))
            continue;
        const wxString className = child->GetAttribute(wxS("class"));
        if (className == wxS("wxDialog") || className == wxS("wxPanel"))
            objects.push_back({child, child->GetAttribute(wxS("name")), className});
    }
    return objects;
}

// Maps each name to the first object that bears it. All object children of a parent are entered
// before anything deeper, so a top-level "x" wins over an "x" inside an earlier sibling. Objects
// without a name are still searched, but elements that are no objects, or are for other platforms,
// are skipped with all they hold.
XrcNameMap XrcNamesInLoaderOrder(const wxXmlNode* root)
{
    XrcNameMap named;
    std::vector<const wxXmlNode*> parents{root};
    while (!parents.empty()) {
        const wxXmlNode* parent = parents.back();
        parents.pop_back();
        std::vector<const wxXmlNode*> objects;
        for (const wxXmlNode* child = parent->GetChildren(); child; child = child->GetNext()) {
            if (!IsObjectNode(child) || !IsForThisPlatform(child))
                continue;
            objects.push_back(child);
            wxString childName;
            // Emplace leaves an existing entry alone, which is what makes the first bearer of a
            // duplicate name win.
            if (child->GetAttribute(wxS("name"), &childName))
                named.emplace(childName.ToStdWstring(), child);
        }
        // Added in reverse because the list is taken from its end: the first child and its whole
        // subtree are then handled before the second child's children.
        parents.insert(parents.end(), objects.rbegin(), objects.rend());
    }
    return named;
}

const wxXmlNode* XrcDocument::FindReferenced(const wxString& name) const
{
    if (!m_root)
        return nullptr;
    // The map is built on the first lookup and kept, although the method is const. It is not
    // rebuilt, so names changed in the tree afterwards would not be seen.
    if (!m_named)
        m_named = std::make_unique<XrcNameMap>(XrcNamesInLoaderOrder(m_root));
    const auto found = m_named->find(name.ToStdWstring());
    return found == m_named->end() ? nullptr : found->second;
}
