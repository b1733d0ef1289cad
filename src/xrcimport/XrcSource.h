// An XRC file as the import reads it: checked, parsed and searched.
//
// XRC files come from outside. Before the XML parser sees a byte, the file
// is checked for what no XRC file needs and a crafted one could use against
// the program: more bytes or elements than a real file holds, elements
// nested deeper than a resource file can hold, a document type declaration
// (the door to entity tricks), or an encoding in which the XML markup is not
// plain ASCII. Only then does the XML parser build the toolkit's tree, in
// time linear in the file (reading/text/LinearXml.h); the tree is later freed without
// recursion.
//
// Nodes marked for another platform ("platform" attribute without "unix")
// are passed over everywhere, as the toolkit's loader removes them.
#pragma once

#include "reading/text/LinearXml.h"

#include <wx/string.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class wxXmlDocument;
class wxXmlNode;

// What the file check allows.
struct XrcLimits
{
    static constexpr size_t kMaxFileBytes = 4 * 1024 * 1024;
    // Elements, attributes, comments, sections and instructions together.
    static constexpr size_t kMaxNodes = 250000;
    // Element nesting: every level of items a resource file holds takes two
    // (the sizeritem and its object), plus the resource, the top-level
    // object and the property elements below the deepest object.
    static int MaxNesting();
};

// A top-level dialog or panel of the file.
struct XrcTopObject
{
    const wxXmlNode* node;
    wxString name;       // its "name" attribute, possibly empty
    wxString className;  // "wxDialog" or "wxPanel"
};

// Each object name's first node in the order the toolkit's loader searches:
// a parent's own object children before anything below them, parents depth
// first.
using XrcNameMap = std::unordered_map<std::wstring, const wxXmlNode*>;
XrcNameMap XrcNamesInLoaderOrder(const wxXmlNode* root);

class XrcDocument
{
public:
    XrcDocument();
    XrcDocument(XrcDocument&& other) noexcept;
    XrcDocument& operator=(XrcDocument&& other) noexcept;
    ~XrcDocument();

    // Never fails loudly: a file that cannot be read gives a document with
    // an error message and no root.
    static XrcDocument FromBytes(const std::string& bytes);
    static XrcDocument FromFile(const wxString& path);

    bool Ok() const { return m_root != nullptr; }
    const wxString& Error() const { return m_error; }
    // The "resource" element.
    const wxXmlNode* Root() const { return m_root; }
    // The file's version as the toolkit's loader reads it (XrcText.h).
    long Version() const { return m_version; }

    // The top-level dialogs and panels of this platform, in file order.
    std::vector<XrcTopObject> ImportableObjects() const;

    // The object or object reference an "object_ref" with this "ref" names,
    // found as the toolkit's loader finds it (among the top-level objects
    // first, then below each object in turn); null when there is none.
    const wxXmlNode* FindReferenced(const wxString& name) const;

private:
    void Fail(const wxString& message);

    std::unique_ptr<wxXmlDocument> m_document;
    const wxXmlNode* m_root = nullptr;
    long m_version = 0;
    wxString m_error;
    // Built on the first reference lookup.
    mutable std::unique_ptr<XrcNameMap> m_named;
};

// ---- Reading nodes -------------------------------------------------------------------

// False for a node that a "platform" attribute keeps off this platform.
bool IsForThisPlatform(const wxXmlNode* node);
// An element named "object" or "object_ref".
bool IsObjectNode(const wxXmlNode* node);
// The first element child of that name for this platform, or null.
const wxXmlNode* FindChildElement(const wxXmlNode* node, const wxString& name);
// The content of the first text or CDATA child of an element ("" when none):
// the value of a property element as the loader reads it.
wxString ElementText(const wxXmlNode* element);

// Text equal to an ASCII name, compared without converting the name (the
// conversion of a narrow literal goes through the C library every time).
bool SameAscii(const wxString& text, const char* ascii);

// A copy of a tree (the node and all below it, without parent or siblings),
// made without recursion in time linear in its size: the toolkit's copy
// walks all earlier siblings to append each child and attribute.
wxXmlNode* CopyXmlTree(const wxXmlNode* node);
