// Where the reference book and the help data's binary copy of it are kept:
// the copy is made again when it is missing, and a cache directory that
// cannot be made sends the book to a temporary folder instead of leaving
// the reference without an index.
#include "app/ToolkitReference.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <wx/filename.h>
#include <wx/html/helpdata.h>

namespace {

// A reference of one class page with its search data.
wxString SmallReference()
{
    const wxString html = TempDir();
    wxFileName::Mkdir(html + "/search", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    for (const ReferenceSection& section : kReferenceSections)
        WriteFileBytes(html + "/" + section.page, "<html></html>");
    WriteFileBytes(html + "/search/classes_0.js",
                   "var searchData=\n[\n"
                   "  ['wxbutton_0',['wxButton',['../classwx_button.html',1,'']]]\n"
                   "];\n");
    WriteFileBytes(html + "/search/functions_0.js",
                   "var searchData=\n[\n"
                   "  ['setlabel_1',['SetLabel',['../classwx_button.html#a4',1,'wxButton::SetLabel()']]]\n"
                   "];\n");
    return html;
}

}  // namespace

TEST(ReferenceBookCache, AMissingBinaryCopyIsMadeAgainWithoutRewritingTheBook)
{
    const wxString html = SmallReference();
    const wxString directory = TempDir() + "/wxDocs";
    wxString error;
    const wxString book = PrepareReferenceBook(html, directory, &error);
    ASSERT_FALSE(book.empty()) << error;
    ASSERT_TRUE(wxFileName::FileExists(book + ".cached"));

    const wxString index = directory + "/wxdoc.hhk";
    WriteFileBytes(index, ReadFileBytes(index) + "<!-- kept -->");
    ASSERT_TRUE(wxRemoveFile(book + ".cached"));
    EXPECT_EQ(PrepareReferenceBook(html, directory, &error), book);
    EXPECT_TRUE(wxFileName::FileExists(book + ".cached")) << "the copy is written again";
    EXPECT_NE(ReadFileBytes(index).find("kept"), std::string::npos) << "the current book is kept";
}

TEST(ReferenceBookCache, ACacheThatCannotBeMadeGivesATemporaryBook)
{
    const wxString html = SmallReference();
    // The cache directory is a file: nothing can be made below it.
    const wxString cache = TempDir() + "/cache";
    ASSERT_TRUE(WriteFileBytes(cache, "not a directory"));
    for (const wxString& directory : {cache + "/panelsmith/wxDocs", wxString()}) {
        SCOPED_TRACE(directory);
        wxString error;
        const wxString book = PrepareReferenceBookOrTemporary(html, directory, &error);
        ASSERT_FALSE(book.empty()) << error;
        EXPECT_FALSE(book.StartsWith(cache));
        wxHtmlHelpData data;
        ASSERT_TRUE(data.AddBook(book));
        EXPECT_EQ(data.FindPageByName("wxButton::SetLabel"), html + "/classwx_button.html#a4");
    }
    EXPECT_TRUE(wxFileName::FileExists(cache)) << "the file is left as it was";
}
