// The check and parse of an XRC file: what no XRC file needs is refused with
// a message before the parser builds anything, whatever the bytes.
#include "xrcimport/XrcSource.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <wx/mstream.h>
#include <wx/xml/xml.h>

#include <cstring>

#include <functional>

namespace {

// The wrapping <resource> is a level of its own: Nested(open, close, n) puts the innermost element
// n + 1 levels deep. A test at the limit has to pass one less than it.
std::string Nested(const char* open, const char* close, int levels)
{
    std::string text = "<resource>";
    for (int i = 0; i < levels; ++i)
        text += open;
    for (int i = 0; i < levels; ++i)
        text += close;
    return text + "</resource>";
}

// A tree as text: every node with its type, name, content and attributes.
wxString TreeText(const wxXmlNode* node)
{
    // Writes a node as "type:name[content] attribute=value" and then its children in braces, so <a
    // z='1'/> gives "1:a[] z=1". The ";" after each child keeps siblings apart from nested nodes,
    // and attributes stay in list order, so a difference in order shows as well. It calls itself
    // for each level, which suits the small trees compared here.
    wxString text;
    text << node->GetType() << ":" << node->GetName() << "[" << node->GetContent() << "]";
    for (const wxXmlAttribute* a = node->GetAttributes(); a; a = a->GetNext())
        text << " " << a->GetName() << "=" << a->GetValue();
    if (node->GetChildren()) {
        text << "{";
        for (const wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
            text << TreeText(child) << ";";
        text << "}";
    }
    return text;
}

std::string Repeated(const std::string& piece, size_t times)
{
    std::string text = "<resource>";
    // The size is known beforehand, and the case of a file too large makes a text longer than
    // kMaxFileBytes, so the buffer is reserved once instead of growing many times. The 16 covers
    // the closing tag of 11 characters.
    text.reserve(text.size() + piece.size() * times + 16);
    for (size_t i = 0; i < times; ++i)
        text += piece;
    return text + "</resource>";
}

}  // namespace

TEST(XrcSource, RefusesWhatNoXrcFileNeedsWithAMessage)
{
    struct Case
    {
        const char* what;
        // A function instead of a string, so that the very large inputs are built when their case
        // runs and released after it, not all held at once.
        std::function<std::string()> bytes;
        const char* message;  // a part of the message
    };
    // A generator with a fixed start value gives the same 5000 bytes in each run, so a failure can
    // be repeated. Its unsigned arithmetic wraps around, which the language defines.
    const std::string junk = [] {
        std::string bytes;
        unsigned state = 12345;
        for (int i = 0; i < 5000; ++i) {
            state = state * 1103515245 + 12345;
            // The lowest bits of such a generator repeat after a few steps, so the byte is taken
            // from bits 16 to 23.
            bytes += static_cast<char>(state >> 16);
        }
        return bytes;
    }();
    // Inputs with zero bytes pass their length (10 + 1 + 11 = 22), as a plain literal would end at
    // the first zero. The padding comment has 12 characters, so kMaxFileBytes / 12 + 2 of them
    // always pass the limit. In the quotes case "/>" is part of a value; read as the end of the
    // element, it would hide the nesting. The attribute case has kMaxNodes / 4 elements with four
    // attributes each: neither count alone passes kMaxNodes, but together they come to about five
    // quarters of it.
    const Case cases[] = {
        {"empty", [] { return std::string(); }, "well-formed"},
        {"binary junk", [&] { return junk; }, ""},
        // Not "holds zero bytes", which reads as an empty file.
        {"zero bytes", [] { return std::string("<resource>\0</resource>", 22); }, "holds bytes of value zero"},
        {"UTF-16", [] { return std::string("\xFF\xFE<\0r\0/\0>\0", 10); }, "as UTF-16 text and binary files do"},
        {"too large", [] { return Repeated("<!-- pad -->", XrcLimits::kMaxFileBytes / 12 + 2); }, "larger than"},
        {"20,000 levels", [] { return Nested("<object class=\"wxPanel\">", "</object>", 20000); }, "levels deep"},
        {"20,000 open levels", [] { return std::string("<resource>") + Repeated("<a>", 20000); }, "levels deep"},
        {"levels in quotes counted right",
         [] { return Nested("<a b='/>'>", "</a>", XrcLimits::MaxNesting() + 1); }, "levels deep"},
        {"too many elements", [] { return Repeated("<a/>", XrcLimits::kMaxNodes + 1); }, "more than"},
        {"too many attributes", [] { return Repeated("<a b='' c='' d='' e=''/>", XrcLimits::kMaxNodes / 4); },
         "more than"},
        {"entity expansion",
         [] {
             // Expanded, a is 10 characters, b is 100 and c is 500. The expected message names the
             // document type, so the refusal does not depend on how large the expansion would
             // become.
             return std::string("<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY a \"aaaaaaaaaa\">"
                                "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\"><!ENTITY c \"&b;&b;&b;&b;&b;\">]>"
                                "<resource>&c;</resource>");
         },
         "document type"},
        {"external entity",
         [] {
             // The same message as for the internal entities: the declaration is what gets
             // refused, whatever it points to.
             return std::string("<!DOCTYPE r [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><resource>&x;</resource>");
         },
         "document type"},
        {"undeclared entity", [] { return std::string("<resource>&x;</resource>"); }, "well-formed"},
        {"EBCDIC", [] { return std::string("<?xml version=\"1.0\" encoding=\"IBM037\"?><resource/>"); }, "IBM037"},
        {"UTF-7", [] { return std::string("<?xml version=\"1.0\" encoding=\"UTF-7\"?><resource/>"); }, "UTF-7"},
        {"unclosed", [] { return std::string("<resource><object>"); }, "well-formed"},
        {"other root", [] { return std::string("<html/>"); }, "<html>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Has to exist before the parse, to catch what is logged while the file is read.
        LoggedErrors log;
        XrcDocument doc = XrcDocument::FromBytes(c.bytes());
        EXPECT_FALSE(doc.Ok());
        EXPECT_FALSE(doc.Error().empty());
        EXPECT_NE(doc.Error().find(c.message), wxString::npos) << doc.Error();
        // The parser's own complaint travels in the message, not the log.
        EXPECT_TRUE(log.messages.empty()) << log.Text();
    }
}

TEST(XrcSource, ReadsWhatAResourceFileCanHold)
{
    // Each file holds one text element <t>: its decoded text is what the
    // encoding says the bytes are.
    struct Case
    {
        // Cases worth a closer look: the first file has a UTF-8 BOM but declares Latin-9, and the
        // declaration decides, so byte A4 becomes the euro sign. In the last, the tags inside the
        // comment, the CDATA section and the instruction are never closed, and must not count as
        // elements.
        const char* what;
        std::string bytes;
        // Written with character numbers, so the expected text does not depend on the encoding of
        // this source file.
        const wchar_t* text;
    };
    const Case cases[] = {
        {"a BOM and Latin-9 (the euro sign and S caron at their own bytes)",
         "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?><resource><t>\xA4 \xA6 \xE9</t></resource>",
         L"\u20AC \u0160 \u00E9"},
        {"UTF-8", "<?xml version='1.0' encoding='utf-8'?><resource><t>\xc3\xa9 \xe2\x82\xac</t></resource>",
         L"\u00E9 \u20AC"},
        {"no declaration: UTF-8", "<resource><t>\xc5\x82</t></resource>", L"\u0142"},
        {"Windows code page (the euro sign and a dash at 0x80 and 0x97)",
         "<?xml version=\"1.0\" encoding=\"windows-1252\"?><resource><t>\x80\x97\xE9</t></resource>",
         L"\u20AC\u2014\u00E9"},
        {"a comment, CDATA and an instruction with markup inside",
         "<resource><!-- <a><a> --><t><![CDATA[<b><b>]]></t><?pi <c> ?></resource>", L"<b><b>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        XrcDocument doc = XrcDocument::FromBytes(c.bytes);
        ASSERT_TRUE(doc.Ok()) << doc.Error();
        const wxXmlNode* text = FindChildElement(doc.Root(), "t");
        ASSERT_TRUE(text);
        EXPECT_EQ(ElementText(text), wxString(c.text));
    }
    // With <resource> around them, MaxNesting() - 1 elements reach exactly MaxNesting() levels,
    // the deepest tree accepted.
    XrcDocument deep = XrcDocument::FromBytes(Nested("<a>", "</a>", XrcLimits::MaxNesting() - 1));
    EXPECT_TRUE(deep.Ok()) << "as deep as allowed: " << deep.Error();
}

TEST(XrcSource, BuildsTheTreeTheToolkitsReaderBuilds)
{
    // The files vary what readers tend to treat differently: blank text between elements, CR LF
    // line ends, text split by comments or CDATA, character references, and bytes beyond ASCII in
    // several encodings.
    const char* const files[] = {
        "<resource><label>\n\n   two lines\n  of text \n</label><empty>  \n  </empty></resource>",
        "<resource>\r\n<a>x\r\ny</a>\r\n</resource>",
        "<resource><a>before<!-- c -->after<b/>tail</a></resource>",
        "<resource><a>  <![CDATA[\n  <kept> \n]]>  after\n</a><b><![CDATA[]]></b></resource>",
        "<resource><?pi some data?><a z='1' b=\"2\" a='&amp;&lt;&#x20AC;'>&amp;&gt;&#65;</a></resource>",
        "\xEF\xBB\xBF<resource><a>\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80</a></resource>",
        "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?><resource><a t=\"\xA4\">\xA4\xE9</a></resource>",
        "<?xml version=\"1.0\" encoding=\"windows-1252\"?><resource><a>\x80\x93</a></resource>",
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><resource><a>\xE9</a></resource>",
        "<!-- first --><resource/><!-- last -->",
    };
    for (const char* file : files) {
        SCOPED_TRACE(file);
        XrcDocument doc = XrcDocument::FromBytes(file);
        ASSERT_TRUE(doc.Ok()) << doc.Error();
        wxXmlDocument toolkit;
        wxMemoryInputStream stream(file, strlen(file));
        // Loaded with the default flags, under which the toolkit drops text nodes of nothing but
        // white space; the importer's tree has to match that.
        ASSERT_TRUE(toolkit.Load(stream));
        // Compared from the document node, not from the root element, because comments before and
        // after the root hang there, as in the last file.
        EXPECT_EQ(TreeText(doc.Root()->GetParent()), TreeText(toolkit.GetDocumentNode()));
    }
}

TEST(XrcSource, ReadsFilesAndRefusesOnesTooLargeWithoutReadingThemWhole)
{
    const wxString dir = TempDir();
    ASSERT_TRUE(WriteFileBytes(dir + "/small.xrc", "<resource><object class=\"wxPanel\" name=\"p\"/></resource>"));
    XrcDocument small = XrcDocument::FromFile(dir + "/small.xrc");
    ASSERT_TRUE(small.Ok()) << small.Error();
    ASSERT_EQ(small.ImportableObjects().size(), 1u);

    // A file of spaces is no XML either, so the message about its size shows that the size is
    // checked before the content.
    ASSERT_TRUE(WriteFileBytes(dir + "/large.xrc", std::string(XrcLimits::kMaxFileBytes + 10, ' ')));
    EXPECT_NE(XrcDocument::FromFile(dir + "/large.xrc").Error().find("larger than"), wxString::npos);
    EXPECT_NE(XrcDocument::FromFile(dir + "/missing.xrc").Error().find("cannot be opened"), wxString::npos);
}

TEST(XrcSource, ListsTheDialogsAndPanelsOfThisPlatform)
{
    // The expected list holds on a platform that counts as "unix": "win|mac" is left out, and "mac
    // | unix" is taken in spite of the spaces around the bar. Frames and menu bars are not listed,
    // while a dialog without a name is, with an empty one.
    XrcDocument doc = XrcDocument::FromBytes(
        "<resource>"
        "<object class=\"wxPanel\" name=\"panel\"/>"
        "<object class=\"wxFrame\" name=\"frame\"/>"
        "<object class=\"wxDialog\" name=\"dialog\"/>"
        "<object class=\"wxDialog\" name=\"windows\" platform=\"win|mac\"/>"
        "<object class=\"wxDialog\" name=\"here\" platform=\"mac | unix\"/>"
        "<object class=\"wxDialog\"/>"
        "<object class=\"wxMenuBar\" name=\"menu\"/>"
        "</resource>");
    ASSERT_TRUE(doc.Ok());
    std::vector<wxString> names;
    for (const XrcTopObject& object : doc.ImportableObjects())
        names.push_back(object.className + ":" + object.name);
    EXPECT_EQ(names, (std::vector<wxString>{"wxPanel:panel", "wxDialog:dialog", "wxDialog:here", "wxDialog:"}));
}

TEST(XrcSource, FindsReferencedObjectsInTheLoadersOrder)
{
    // Top-level objects first; then, below each object in turn, its own
    // children before anything deeper.
    XrcDocument doc = XrcDocument::FromBytes(
        "<resource>"
        "<object class=\"wxPanel\" name=\"a\">"
        "  <object class=\"x\"><object class=\"deep\" name=\"n\"/></object>"
        "  <object class=\"shallow\" name=\"n\"/>"
        "  <object class=\"sub\" name=\"top\"/>"
        "  <object class=\"gone\" name=\"m\" platform=\"win\"/>"
        "</object>"
        "<object class=\"wxPanel\" name=\"top\"/>"
        "<object_ref ref=\"a\" name=\"r\"/>"
        "</resource>");
    ASSERT_TRUE(doc.Ok());
    // Gives the class of the object found, the element's own name when it has no class (as for the
    // object_ref), or "-" when nothing is found.
    auto classOf = [&](const char* name) {
        const wxXmlNode* node = doc.FindReferenced(name);
        return node ? node->GetAttribute("class", node->GetName()) : wxString("-");
    };
    // "deep" comes earlier in the file, but "shallow" is a direct child of "a" and wins. Likewise
    // the top-level "top" wins over the nested one, and "m" is not found because its platform is
    // another.
    EXPECT_EQ(classOf("n"), "shallow");
    EXPECT_EQ(classOf("top"), "wxPanel");
    EXPECT_EQ(classOf("r"), "object_ref");
    EXPECT_EQ(classOf("m"), "-");
    EXPECT_EQ(classOf("none"), "-");
}

TEST(XrcSource, FreesTreesOfAnyDepthWithoutRecursion)
{
    wxXmlNode* root = new wxXmlNode(wxXML_ELEMENT_NODE, "a");
    wxXmlNode* last = root;
    // At 200,000 levels, a delete that calls itself for each child would need as many nested calls
    // and could exhaust the stack. Adding below the last node keeps building quick, as that node
    // has no children to walk past.
    for (int i = 0; i < 200000; ++i) {
        auto* child = new wxXmlNode(wxXML_ELEMENT_NODE, "a");
        last->AddChild(child);
        last = child;
    }
    // Takes over the whole tree, so root and last must not be used afterwards. There is nothing to
    // compare: the test passes by getting here and returning.
    FreeXmlTree(root);
}
