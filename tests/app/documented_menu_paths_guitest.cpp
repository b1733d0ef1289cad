// Every menu path that README.md and the help book name ("File › Save
// as...", in the help "<b>File &gt; Save as...</b>") is a menu item of the
// main frame's built menubar; paths of the source editor's menus, marked
// <b class="editor"> in the help, are items of a C++ editor frame's menubar.
// A path is written in bold (README: **File › Open...**), so that the test
// finds every one; a "›" outside bold text fails.
#include "editor/EditorFrames.h"
#include "support/FrameFixture.h"

#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/menu.h>

#include <vector>

// The separator of a menu path, "›".
const wchar_t kMenuArrow[] = L"\u203A";

namespace {

struct DocumentedPath
{
    wxString file;
    wxString text;    // as written
    bool editor;      // a path of the source editor's menus
};

wxString PlainLabel(const wxString& label)
{
    wxString plain = label.BeforeFirst('\t');
    plain.Replace("&", "");
    return plain.Trim().Trim(false);
}

wxString DecodeHtml(wxString text)
{
    text.Replace("&gt;", kMenuArrow);
    text.Replace("&rsaquo;", kMenuArrow);
    text.Replace("&lt;", "<");
    text.Replace("&amp;", "&");
    return text;
}

// The text between each open and the next close, and what lies outside.
void Split(const wxString& text, const wxString& open, const wxString& close, std::vector<wxString>* inside,
           wxString* outside)
{
    size_t at = 0;
    for (;;) {
        const size_t begin = text.find(open, at);
        if (begin == wxString::npos)
            break;
        const size_t end = text.find(close, begin + open.size());
        if (end == wxString::npos)
            break;
        *outside += text.substr(at, begin - at);
        inside->push_back(text.substr(begin + open.size(), end - begin - open.size()));
        at = end + close.size();
    }
    *outside += text.substr(at);
}

// Whether the segments name an item (or submenu) of the menubar; a
// trailing "..." may be left out of the text.
bool FindPath(wxMenuBar* bar, const wxArrayString& segments)
{
    auto same = [](const wxString& written, const wxString& label) {
        return written == label || written + "..." == label;
    };
    for (size_t m = 0; m < bar->GetMenuCount(); ++m) {
        if (!same(segments[0], PlainLabel(bar->GetMenuLabel(m))))
            continue;
        wxMenu* menu = bar->GetMenu(m);
        for (size_t s = 1; s < segments.size() && menu; ++s) {
            wxMenuItem* found = nullptr;
            for (wxMenuItem* item : menu->GetMenuItems())
                if (!item->IsSeparator() && same(segments[s], PlainLabel(item->GetItemLabel())))
                    found = item;
            if (!found)
                return false;
            if (s + 1 == segments.size())
                return true;
            menu = found->GetSubMenu();
        }
    }
    return false;
}

}  // namespace

TEST_F(FrameFixture, EveryDocumentedMenuPathIsInTheMenus)
{
    std::vector<DocumentedPath> paths;
    wxArrayString unmarked;
    const wxString readme = SourceDir() + "/README.md";
    {
        std::vector<wxString> bold;
        wxString outside;
        Split(wxString::FromUTF8(ReadFileBytes(readme)), "**", "**", &bold, &outside);
        for (const wxString& text : bold)
            if (text.Contains(kMenuArrow))
                paths.push_back({"README.md", text, false});
        if (outside.Contains(kMenuArrow))
            unmarked.Add("README.md");
    }
    wxArrayString pages;
    wxDir::GetAllFiles(SourceDir() + "/helpfiles", &pages, "*.htm*", wxDIR_FILES);
    ASSERT_FALSE(pages.empty());
    for (const wxString& page : pages) {
        const wxString name = wxFileName(page).GetFullName();
        const wxString html = wxString::FromUTF8(ReadFileBytes(page));
        for (const auto& [open, editor] : {std::pair<const char*, bool>{"<b>", false}, {"<b class=\"editor\">", true}}) {
            std::vector<wxString> bold;
            wxString outside;
            Split(html, open, "</b>", &bold, &outside);
            for (const wxString& text : bold)
                if (DecodeHtml(text).Contains(kMenuArrow))
                    paths.push_back({name, DecodeHtml(text), editor});
        }
        std::vector<wxString> bold;
        wxString plain, outside;
        Split(html, "<b>", "</b>", &bold, &plain);
        Split(plain, "<b class=\"editor\">", "</b>", &bold, &outside);
        if (outside.Contains(kMenuArrow) || outside.Contains("&rsaquo;"))
            unmarked.Add(name);
    }
    EXPECT_TRUE(unmarked.empty()) << "a menu path outside bold text in " << wxJoin(unmarked, ' ');
    EXPECT_GT(paths.size(), 10u);

    auto* editorFrame = new SourceFrame(nullptr, wxID_ANY, "Panelsmith C++ editor", wxDefaultPosition,
                                        wxSize(600, 400), wxDEFAULT_FRAME_STYLE, frame->GetDocument());
    for (const DocumentedPath& path : paths) {
        wxArrayString segments = wxSplit(path.text, kMenuArrow[0], 0);
        for (wxString& segment : segments)
            segment.Trim().Trim(false);
        ASSERT_GE(segments.size(), 2u) << path.file << ": " << path.text;
        EXPECT_TRUE(FindPath(path.editor ? editorFrame->GetMenuBar() : frame->GetMenuBar(), segments))
            << path.file << " names " << (path.editor ? "the editor's " : "") << "\"" << path.text
            << "\", which no menu has";
    }
    editorFrame->Destroy();
    PumpEvents();
}
