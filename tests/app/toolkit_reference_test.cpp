// The index of the toolkit's reference book: read from the reference's
// search data, written as the book's index, found by the help data the way
// the editors' context help asks, and made again only when the pages
// changed.
#include "app/ToolkitReference.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/html/helpdata.h>

#include <map>
#include <vector>

namespace {

// A reference in miniature: two class pages, a group page of free
// functions and the search data that names them, as the reference ships it.
wxString MiniatureReference()
{
    const wxString html = TempDir();
    wxFileName::Mkdir(html + "/search", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    for (const ReferenceSection& section : kReferenceSections)
        WriteFileBytes(html + "/" + section.page, "<html></html>");
    WriteFileBytes(html + "/search/classes_0.js",
                   "var searchData=\n[\n"
                   "  ['wxbutton_0',['wxButton',['../classwx_button.html',1,'']]],\n"
                   "  ['wxlist_3c_20t_20_3e_1',['wxList&lt; T &gt;',['../classwx_list_3_01_t_01_4.html',1,'']]],\n"
                   "  ['wxwindow_2',['wxWindow',['../classwx_window.html',1,'']]]\n"
                   "];\n");
    WriteFileBytes(html + "/search/functions_0.js",
                   "var searchData=\n[\n"
                   "  ['rbegin_0',['rbegin',['../classwx_list_3_01_t_01_4.html#a1',1,'wxList&lt; T &gt;::rbegin()'],"
                   "['../classwx_list_3_01_t_01_4.html#a2',1,'wxList&lt; T &gt;::rbegin() const']]],\n"
                   "  ['setlabel_1',['SetLabel',['../classwx_window.html#a3',1,'wxWindow::SetLabel()'],"
                   "['../classwx_button.html#a4',1,'wxButton::SetLabel()']]],\n"
                   "  ['wxmessagebox_2',['wxMessageBox',['../group__funcmacro.html#a5',1,'msgdlg.h']]],\n"
                   "  ['operator_3d_3d_3',['operator==',['../classwx_window.html#a6',1,'wxWindow']]],\n"
                   "  ['it_27s_4',['it\\'s',['../classwx_button.html#a7',1,'wxButton']]]\n"
                   "];\n");
    WriteFileBytes(html + "/search/variables_0.js",
                   "var searchData=\n[\n"
                   "  ['m_x_0',['m_x',['../classwx_window.html#a8',1,'wxWindow']]],\n"
                   "  ['wxnullbitmap_1',['wxNullBitmap',['../bitmap_8h.html#a9',1,'bitmap.h']]]\n"
                   "];\n");
    return html;
}

}  // namespace

TEST(ToolkitReferenceIndex, HasEveryClassAndMemberAtItsAnchor)
{
    const wxString html = MiniatureReference();
    std::map<wxString, wxString> pages;
    wxArrayString order;
    for (const ReferenceIndexEntry& entry : ReadReferenceIndex(html)) {
        EXPECT_TRUE(pages.emplace(entry.name, entry.page).second) << "twice: " << entry.name;
        order.Add(entry.name);
    }
    const struct
    {
        const char* name;
        const char* page;  // "" for no entry
    } cases[] = {
        {"wxButton", "classwx_button.html"},
        {"wxWindow", "classwx_window.html"},
        {"wxList< T >", "classwx_list_3_01_t_01_4.html"},
        // The first overload's anchor.
        {"wxList< T >::rbegin", "classwx_list_3_01_t_01_4.html#a1"},
        // One name, several classes: each class its own entry.
        {"wxWindow::SetLabel", "classwx_window.html#a3"},
        {"wxButton::SetLabel", "classwx_button.html#a4"},
        {"wxWindow::operator==", "classwx_window.html#a6"},
        {"wxButton::it's", "classwx_button.html#a7"},
        {"wxWindow::m_x", "classwx_window.html#a8"},
        // A function of no class is found after "::"; a global variable not.
        {"::wxMessageBox", "group__funcmacro.html#a5"},
        {"::wxNullBitmap", ""},
        {"wxNullBitmap", ""},
        // No bare member names: "SetLabel" must go on to the class prefixes.
        {"SetLabel", ""},
    };
    for (const auto& c : cases) {
        const auto found = pages.find(c.name);
        EXPECT_EQ(found == pages.end() ? wxString() : found->second, c.page) << c.name;
    }
    EXPECT_EQ(order.size(), 10u);
    EXPECT_EQ(order[0], "wxButton") << "classes come first";

    EXPECT_TRUE(ReadReferenceIndex(TempDir()).empty()) << "no search data, no index";
}

TEST(ToolkitReferenceIndex, TheHelpDataFindsTheNamesOfTheIndex)
{
    const wxString html = MiniatureReference();
    wxString error;
    const wxString book = WriteReferenceBook(html, TempDir() + "/wxDocs", &error);
    ASSERT_FALSE(book.empty()) << error;
    wxHtmlHelpData data;
    ASSERT_TRUE(data.AddBook(book));
    const struct
    {
        const char* name;
        wxString page;
    } cases[] = {
        {"wxButton", html + "/classwx_button.html"},
        {"wxButton::SetLabel", html + "/classwx_button.html#a4"},
        {"wxList< T >::rbegin", html + "/classwx_list_3_01_t_01_4.html#a1"},
        {"::wxMessageBox", html + "/group__funcmacro.html#a5"},
        {"Alphabetical class reference", html + "/classes.html"},
        {"SetLabel", ""},
        {"wxApp::SetLabel", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(data.FindPageByName(c.name), c.page) << c.name;
}

TEST(ToolkitReferenceIndex, IsMadeAgainOnlyWhenThePagesChanged)
{
    const wxString html = MiniatureReference();
    const wxString directory = TempDir() + "/wxDocs";
    const wxString index = directory + "/wxdoc.hhk";
    wxString error;
    ASSERT_FALSE(PrepareReferenceBook(html, directory, &error).empty()) << error;
    // A mark in the index shows whether the next call wrote it again.
    const std::string made = ReadFileBytes(index);
    ASSERT_NE(made.find("wxButton::SetLabel"), std::string::npos);
    WriteFileBytes(index, made + "<!-- kept -->");
    EXPECT_EQ(PrepareReferenceBook(html, directory, &error), directory + "/wxdoc.hhp");
    EXPECT_NE(ReadFileBytes(index).find("kept"), std::string::npos) << "a current book is kept";

    // New search data (a later version of the reference): written anew.
    wxFileName data(html + "/search/functions_0.js");
    ASSERT_TRUE(data.SetTimes(nullptr, new wxDateTime(wxDateTime::Now() + wxTimeSpan::Hours(1)), nullptr));
    EXPECT_FALSE(PrepareReferenceBook(html, directory, &error).empty());
    EXPECT_EQ(ReadFileBytes(index).find("kept"), std::string::npos) << "a stale book is made again";

    // A book without its stamp (cut short, or by an older version) too.
    WriteFileBytes(index, made + "<!-- kept -->");
    wxRemoveFile(directory + "/wxdoc.stamp");
    EXPECT_FALSE(PrepareReferenceBook(html, directory, &error).empty());
    EXPECT_EQ(ReadFileBytes(index).find("kept"), std::string::npos);
}

// The installed reference, when there is one: the index is read from the
// search data alone (a few megabytes, where the pages are over a hundred)
// and holds what the editors' context help asks for; the help data loads it
// from its binary copy, without parsing the index file. (Times: bench/.)
TEST(ToolkitReferenceIndex, TheInstalledReferenceIsIndexedFromItsSearchData)
{
    if (!HasReferencePages(kDebianReferenceDirectory))
        GTEST_SKIP() << "the package wx3.2-doc is not installed";
    wxArrayString searchFiles;
    wxDir::GetAllFiles(wxString(kDebianReferenceDirectory) + "/search", &searchFiles, "*.js", wxDIR_FILES);
    size_t searchBytes = 0;
    for (const wxString& file : searchFiles)
        searchBytes += static_cast<size_t>(wxFileName::GetSize(file).GetValue());
    const size_t readBefore = ReferenceBytesRead();
    const std::vector<ReferenceIndexEntry> index = ReadReferenceIndex(kDebianReferenceDirectory);
    EXPECT_LE(ReferenceBytesRead() - readBefore, searchBytes) << "bytes read to build the index";
    EXPECT_GT(index.size(), 10000u);
    wxString error;
    const wxString book = WriteReferenceBook(kDebianReferenceDirectory, TempDir() + "/wxDocs", &error);
    ASSERT_FALSE(book.empty()) << error;
    // The help data's binary copy is made with the book, and a load takes
    // the index from there: an emptied index file changes nothing.
    EXPECT_TRUE(wxFileName::FileExists(book + ".cached"));
    ASSERT_TRUE(WriteFileBytes(wxFileName(book).GetPath() + "/wxdoc.hhk", "<html><body><ul></ul></body></html>\n"));
    wxHtmlHelpData data;
    ASSERT_TRUE(data.AddBook(book));
    for (const char* name : {"wxButton", "wxWindow::SetLabel", "wxEvtHandler::Bind", "wxConfigBase"})
        EXPECT_TRUE(data.FindPageByName(name).StartsWith(wxString(kDebianReferenceDirectory) + "/class"))
            << name;
    EXPECT_EQ(data.GetIndexArray().size(), index.size());
}
