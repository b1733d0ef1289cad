// Notebooks, splitters, static bitmaps and bitmap buttons in whole generated
// files, run by their real consumers: the C++ compiler with the installed
// wxWidgets, Debian's wxPython, and the toolkit's XRC loader.
#include "items/BitmapItem.h"
#include "items/BitmapListItem.h"
#include "items/ButtonItems.h"
#include "items/DialogResourceItem.h"
#include "items/DocumentBuilding.h"
#include "items/NotebookItem.h"
#include "items/SizerItem.h"
#include "items/SplitterWindowItem.h"
#include "items/StaticBitmapItems.h"
#include "codegen/FileWriters.h"
#include "model/ResourceDocument.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/log.h>
#include <wx/panel.h>
#include <wx/xrc/xmlres.h>

#include <cstdio>

namespace {

// A document "pages.pnx": the dialogs Main (a notebook of two pages, a
// splitter of two panes, a static bitmap, a bitmap button and a static bitmap
// without a bitmap), PageA, PageB and Loop (a notebook and a splitter that
// show Loop itself), and the bitmap list Icons.
class PageConsumers : public ::testing::Test
{
protected:
    void SetUp() override
    {
        dir = TempDir();
        doc.path = dir + "/pages.pnx";
        doc.unnamed = false;

        BitmapListResourceItem* icons = AddBitmapList(doc, "Icons", nullptr);
        for (int i = 0; i < 2; ++i) {
            auto* bitmap = new BitmapItem("icon", icons);
            wxImage image(8 + i, 6);
            image.SetRGB(wxRect(0, 0, 8 + i, 6), 30, 160, static_cast<unsigned char>(90 * i));
            bitmap->SetImage(image);
            icons->InsertChild(bitmap, -1);
        }

        DialogResourceItem* main = AddDialog(doc, "Main", nullptr);
        DialogResourceItem* pageA = AddDialog(doc, "PageA", nullptr);
        DialogResourceItem* pageB = AddDialog(doc, "PageB", nullptr);
        DialogResourceItem* loop = AddDialog(doc, "Loop", nullptr);
        AddButton(pageA, "ID_A");
        AddButton(pageB, "ID_B");

        SizerItem* root = main->GetRootSizer();
        auto* notebook = new NotebookItem(NewControlArgs(root, "ID_NOTEBOOK").Sizer(1, 0x2000 | 0xF0, 5).Style(0x0080)
                                          .Size(200, 160));
        root->InsertChild(notebook, -1);
        notebook->pages.push_back(NotebookPage("First & one", pageA));
        notebook->pages.push_back(NotebookPage("Second", pageB));
        notebook->pages.push_back(NotebookPage("Blank", nullptr));
        for (NotebookPage& page : notebook->pages)
            page.SetDefaultTemplates();
        auto* splitter = new SplitterWindowItem(NewControlArgs(root, "ID_SPLITTER").Sizer(1, 0x2000 | 0xF0, 5)
                                                .Style(0x00400300).Size(200, 160));
        root->InsertChild(splitter, -1);
        splitter->splitMode = 2;
        splitter->minimumPaneSize = 20;
        splitter->panes[0].Set(pageA);
        splitter->panes[1].Set(pageB);
        auto* shown = new StaticBitmapItem(NewControlArgs(root, "ID_STATICBITMAP").Sizer(0, 0xF0, 5));
        root->InsertChild(shown, -1);
        shown->SetBitmap(icons->GetBitmap(1));
        auto* button = new BitmapButtonItem(NewControlArgs(root, "ID_BITMAPBUTTON").Sizer(0, 0xF0, 5));
        root->InsertChild(button, -1);
        button->SetBitmap(icons->GetBitmap(0));
        auto* none = new StaticBitmapItem(NewControlArgs(root, "ID_NOIMAGE").Sizer(0, 0xF0, 5));
        root->InsertChild(none, -1);

        SizerItem* loopRoot = loop->GetRootSizer();
        auto* self = new NotebookItem(NewControlArgs(loopRoot, "ID_SELF").Sizer(0, 0xF0, 5).Size(100, 80));
        loopRoot->InsertChild(self, -1);
        self->pages.push_back(NotebookPage("Self", loop));
        self->pages.back().SetDefaultTemplates();
        auto* selfSplit = new SplitterWindowItem(NewControlArgs(loopRoot, "ID_SELFSPLIT").Sizer(0, 0xF0, 5)
                                                 .Size(100, 80));
        loopRoot->InsertChild(selfSplit, -1);
        selfSplit->splitMode = 1;
        selfSplit->panes[0].Set(loop);
        selfSplit->panes[1].Set(pageA);
    }

    static void AddButton(DialogResourceItem* dialog, const wxString& id)
    {
        SizerItem* root = dialog->GetRootSizer();
        root->InsertChild(new ButtonItem(NewControlArgs(root, id).Sizer(0, 0xF0, 5), "Press"), -1);
    }

    ResourceDocument doc;
    wxString dir;
};

const char* const kDialogs[] = {"Main", "PageA", "PageB", "Loop"};

}  // namespace

TEST_F(PageConsumers, PythonRunsEveryDialogAndXrcLoadsThem)
{
    wxString error;
    ASSERT_TRUE(WritePythonSource(doc, &error)) << error;
    ASSERT_TRUE(WriteXrcResource(doc, &error)) << error;

    wxString calls;
    for (const char* name : kDialogs)
        calls << " wxPanel:" << name;
    std::string output;
    EXPECT_EQ(RunCommand("cd " + ShellQuote(dir) + " && /usr/bin/python3 " +
                             ShellQuote(SourceDir() + "/tests/consumers/python_driver.py") + " pages_pnx.py" + calls +
                             " bitmaps:Icons",
                         &output),
              0)
        << output;
    EXPECT_NE(output.find("called 5 function(s)"), std::string::npos) << output;

    // The toolkit's loader builds every dialog of the XRC file without a
    // complaint, the splitter's panes and the notebook's pages included.
    wxXmlResource resource(wxXRC_USE_LOCALE);
    resource.InitAllHandlers();
    LoggedErrors log;
    ASSERT_TRUE(resource.Load(dir + "/pages_pnx.xrc"));
    for (const char* name : kDialogs) {
        auto* frame = new wxFrame(nullptr, wxID_ANY, name);
        wxPanel* panel = resource.LoadPanel(frame, name);
        EXPECT_TRUE(panel) << name;
        frame->Destroy();
    }
    PumpEvents();
    EXPECT_EQ(log.Text(), "");
}

TEST_F(PageConsumers, CppCompilesAndBuildsEveryDialog)
{
    wxString error;
    ASSERT_TRUE(WriteCppSource(doc, &error)) << error;
    ASSERT_TRUE(WriteCppHeader(doc, &error)) << error;
    const wxString driver =
        "#include <wx/wx.h>\n"
        "#include <cstdio>\n"
        "#include <cstdlib>\n"
        "#include \"pages_pnx.h\"\n"
        "static void OnAssert(const wxString&, int, const wxString&, const wxString& c, const wxString&)\n"
        "{ fprintf(stderr, \"assert %s\\n\", (const char*)c.utf8_str()); exit(1); }\n"
        "int main(int argc, char** argv)\n"
        "{\n"
        "    wxSetAssertHandler(OnAssert);\n"
        "    wxApp::SetInstance(new wxApp);\n"
        "    if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit()) return 2;\n"
        "    wxSizer* (*functions[])(wxWindow*, bool, bool) = { Main, PageA, PageB, Loop };\n"
        "    for (auto function : functions) {\n"
        "        wxFrame* frame = new wxFrame(nullptr, -1, \"t\");\n"
        "        wxPanel* panel = new wxPanel(frame);\n"
        "        if (!function(panel, true, true)) return 3;\n"
        "        frame->Show();\n"
        "        wxTheApp->Yield(true);\n"
        "        frame->Destroy();\n"
        "        wxTheApp->Yield(true);\n"
        "    }\n"
        "    if (!Icons(1).IsOk() || Icons(2).IsOk()) return 4;\n"
        "    printf(\"cpp ok\\n\");\n"
        "    wxEntryCleanup();\n"
        "    return 0;\n"
        "}\n";
    ASSERT_TRUE(WriteFileBytes(dir + "/driver.cpp", std::string(driver.utf8_str())));
    std::string output;
    ASSERT_EQ(RunCommand("cd " + ShellQuote(dir) + " && g++ -std=c++17 -o driver driver.cpp pages_pnx.cpp -I. "
                                              "$(wx-config --cxxflags --libs core,base)",
                         &output),
              0)
        << output;
    output.clear();
    EXPECT_EQ(RunCommand("cd " + ShellQuote(dir) + " && ./driver", &output), 0) << output;
    EXPECT_NE(output.find("cpp ok"), std::string::npos) << output;
}
