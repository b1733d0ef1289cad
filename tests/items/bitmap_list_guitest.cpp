// The bitmap lists in the resource tree, and their generated code run by
// the real consumers: the C++ compiler with the installed wxWidgets, Debian's
// wxPython and wxPerl.
#include "items/BitmapItem.h"
#include "items/BitmapListItem.h"
#include "items/BitmapListsFolderItem.h"
#include "items/DocumentBuilding.h"
#include "model/ResourceDocument.h"
#include "support/TestSupport.h"
#include "window_test_support.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/sstream.h>
#include <wx/treectrl.h>
#include <wx/txtstrm.h>

#include <cstdio>
#include <functional>

namespace {

// A list "Icons": 0 an XPM image of three colours with the mask colour white
// on two pixels and the identifier ID_ICON; 1 an image of 30 colours (raw
// bytes in C++) with a mask; 2 an opaque XPM image.
class BitmapConsumers : public ::testing::Test
{
protected:
    CodeOptions options;
    void SetUp() override
    {
        dir = TempDir();
        options.directory = dir;
        options.baseName = "demo";
        list = AddBitmapList(doc, "Icons", nullptr);

        wxImage few(3, 2, false);
        const unsigned char pixels[] = {10, 20, 30, 255, 255, 255, 0, 0, 0, 0, 0, 0, 255, 255, 255, 10, 20, 30};
        memcpy(few.GetData(), pixels, sizeof pixels);
        few.SetMaskColour(255, 255, 255);
        Add(few)->SetUseId(true);
        list->GetBitmap(0)->SetIdName("ID_ICON");

        wxImage many(6, 5, false);
        for (int i = 0; i < 30; ++i) {
            many.GetData()[3 * i] = static_cast<unsigned char>(8 * i);
            many.GetData()[3 * i + 1] = 100;
            many.GetData()[3 * i + 2] = static_cast<unsigned char>(255 - i);
        }
        many.SetMaskColour(0, 100, 255);  // the first pixel
        Add(many);

        wxImage opaque(2, 1, false);
        opaque.SetRGB(0, 0, 1, 2, 3);
        opaque.SetRGB(1, 0, 200, 100, 50);
        Add(opaque);
    }

    BitmapItem* Add(const wxImage& image)
    {
        auto* bitmap = new BitmapItem("b", list);
        bitmap->SetImage(image);
        list->InsertChild(bitmap, -1);
        return bitmap;
    }

    wxString Script(const wxString& name, const wxString& text)
    {
        const wxString path = dir + "/" + name;
        EXPECT_TRUE(WriteFileBytes(path, std::string(text.utf8_str())));
        return path;
    }

    ResourceDocument doc;
    BitmapListResourceItem* list = nullptr;
    wxString dir;
};

}  // namespace

TEST(BitmapListTree, AddBitmapListShowsAndSelectsTheNewList)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "tree");
    auto* tree = new wxTreeCtrl(frame, wxID_ANY);
    ResourceDocument doc;
    doc.FillTree(tree);
    BitmapListResourceItem* list = AddBitmapList(doc, "MyBitmapsFunc", tree);
    ASSERT_EQ(doc.bitmapLists->GetChildCount(), 1u);
    EXPECT_EQ(doc.bitmapLists->GetChild(0), list);
    EXPECT_EQ(list->GetFunctionName(), "MyBitmapsFunc");
    const wxTreeItemId group = ResourceDocument::GroupNode(tree, 4);
    EXPECT_EQ(tree->GetItemText(group), "Bitmap lists");
    ASSERT_TRUE(list->GetTreeItemId().IsOk());
    EXPECT_EQ(tree->GetItemParent(list->GetTreeItemId()), group);
    EXPECT_EQ(tree->GetItemText(list->GetTreeItemId()), "MyBitmapsFunc");
    EXPECT_TRUE(tree->IsExpanded(group));
    EXPECT_EQ(tree->GetSelection(), list->GetTreeItemId());
    EXPECT_EQ(ItemOfNode(tree, list->GetTreeItemId()), list);
    frame->Destroy();
    PumpEvents();
}

TEST_F(BitmapConsumers, GeneratedPythonLoadsTheExportedImages)
{
    int counter = 0;
    DeclaredNames declared;
    bool ok = false;
    const wxString functions = Capture([&](wxTextOutputStream& out) { ok = doc.bitmapLists->WritePython(out, counter, declared, options); });
    ASSERT_TRUE(ok) << BitmapListsOf(doc).GetExportError();
    const wxString script = Script("check.py",
                                   "import wx\n"
                                   "app = wx.App(False)\n" +
                                       functions +
                                       "\n"
                                       "a = Icons(ID_ICON)\n"
                                       "assert a.IsOk() and a.GetWidth() == 3 and a.GetHeight() == 2\n"
                                       "image = a.ConvertToImage()\n"
                                       "assert image.IsTransparent(1, 0) and not image.IsTransparent(0, 0)\n"
                                       "assert (image.GetRed(0, 0), image.GetGreen(0, 0), image.GetBlue(0, 0)) == (10, 20, 30)\n"
                                       "b = Icons(1)\n"
                                       "assert b.IsOk() and b.GetWidth() == 6 and b.GetHeight() == 5\n"
                                       "assert b.ConvertToImage().IsTransparent(0, 0)\n"
                                       "assert Icons(2).ConvertToImage().GetRed(1, 0) == 200\n"
                                       "assert not Icons(3).IsOk()\n"
                                       "print('python ok')\n");
    std::string output;
    EXPECT_EQ(RunCommand("cd " + ShellQuote(dir) + " && /usr/bin/python3 " + ShellQuote(script), &output), 0) << output;
    EXPECT_NE(output.find("python ok"), std::string::npos) << output;
}

TEST_F(BitmapConsumers, GeneratedPerlLoadsTheExportedImages)
{
    int counter = 0;
    DeclaredNames declared;
    bool ok = false;
    const wxString functions = Capture([&](wxTextOutputStream& out) { ok = doc.bitmapLists->WritePerl(out, counter, declared, options); });
    ASSERT_TRUE(ok) << BitmapListsOf(doc).GetExportError();
    const wxString script = Script("check.pl",
                                   "use strict;\n"
                                   "use Wx;\n"
                                   "use Wx qw( wxNullBitmap wxBITMAP_TYPE_PNG );\n"
                                   "Wx::InitAllImageHandlers();\n" +
                                       functions +
                                       "\n"
                                       "my $a = Icons($main::ID_ICON);\n"
                                       "die 'first' unless $a->Ok && $a->GetWidth == 3 && $a->GetHeight == 2;\n"
                                       "die 'second' unless Icons(1)->GetWidth == 6;\n"
                                       "die 'third' unless Icons(2)->ConvertToImage->GetRed(1, 0) == 200;\n"
                                       "die 'past the end' if Icons(3)->Ok;\n"
                                       "print \"perl ok\\n\";\n");
    std::string output;
    EXPECT_EQ(RunCommand("cd " + ShellQuote(dir) + " && perl " + ShellQuote(script), &output), 0) << output;
    EXPECT_NE(output.find("perl ok"), std::string::npos) << output;
}

TEST_F(BitmapConsumers, GeneratedCppEmbedsTheImages)
{
    int counter = 0;
    DeclaredNames declared;
    const wxString header = Capture([&](wxTextOutputStream& out) { doc.bitmapLists->WriteCppHeaderDecls(out, declared); });
    const wxString functions = Capture([&](wxTextOutputStream& out) { doc.bitmapLists->WriteCpp(out, counter); });
    EXPECT_NE(functions.Find("/* XPM */"), wxNOT_FOUND);
    EXPECT_NE(functions.Find("static const unsigned char data[]"), wxNOT_FOUND);
    const wxString program =
        "#include <wx/wx.h>\n"
        "#include <cstdio>\n"
        "#include <cstdlib>\n" +
        header + functions +
        "static void Fail(const char* what) { fprintf(stderr, \"%s\\n\", what); exit(1); }\n"
        "static void OnAssert(const wxString&, int, const wxString&, const wxString& c, const wxString&)\n"
        "{ Fail(c.utf8_str()); }\n"
        "int main(int argc, char** argv)\n"
        "{\n"
        "    wxSetAssertHandler(OnAssert);\n"
        "    wxApp::SetInstance(new wxApp);\n"
        "    if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit()) Fail(\"init\");\n"
        "    wxImage a = Icons(ID_ICON).ConvertToImage();\n"
        "    if (a.GetWidth() != 3 || a.GetHeight() != 2) Fail(\"size 0\");\n"
        "    if (!a.IsTransparent(1, 0) || !a.IsTransparent(1, 1) || a.IsTransparent(0, 0)) Fail(\"mask 0\");\n"
        "    if (a.GetRed(0, 0) != 10 || a.GetGreen(0, 0) != 20 || a.GetBlue(0, 0) != 30) Fail(\"colour 0\");\n"
        "    if (a.GetRed(2, 0) != 0 || a.GetRed(2, 1) != 10 || a.GetBlue(0, 1) != 0) Fail(\"pixels 0\");\n"
        "    wxImage b = Icons(1).ConvertToImage();\n"
        "    if (b.GetWidth() != 6 || b.GetHeight() != 5) Fail(\"size 1\");\n"
        "    if (!b.IsTransparent(0, 0) || b.IsTransparent(1, 0)) Fail(\"mask 1\");\n"
        "    if (b.GetRed(5, 4) != 232 || b.GetGreen(5, 4) != 100 || b.GetBlue(5, 4) != 226) Fail(\"pixels 1\");\n"
        "    wxImage c = Icons(2).ConvertToImage();\n"
        "    if (c.GetRed(0, 0) != 1 || c.GetGreen(0, 0) != 2 || c.GetBlue(1, 0) != 50 || c.HasMask()) Fail(\"image 2\");\n"
        "    if (Icons(3).IsOk()) Fail(\"past the end\");\n"
        "    printf(\"cpp ok\\n\");\n"
        "    wxEntryCleanup();\n"
        "    return 0;\n"
        "}\n";
    const wxString source = Script("check.cpp", program);
    std::string output;
    ASSERT_EQ(RunCommand("cd " + ShellQuote(dir) + " && g++ -std=c++17 -o check " + ShellQuote(source) +
                      " $(wx-config --cxxflags --libs core,base)",
                  &output),
              0)
        << output;
    output.clear();
    EXPECT_EQ(RunCommand("cd " + ShellQuote(dir) + " && ./check", &output), 0) << output;
    EXPECT_NE(output.find("cpp ok"), std::string::npos) << output;
}
