// examples/demo.pnx is made by the program: this test builds the example
// document through the model's API and checks that the committed file holds
// exactly those bytes and loads. After a change to the model or the example,
// regenerate it with
//   PANELSMITH_WRITE_EXAMPLE=1 build/tests/unit_tests --gtest_filter='ExampleDocument.*'
#include "items/BitmapItem.h"
#include "items/BitmapListItem.h"
#include "items/BitmapListsFolderItem.h"
#include "model/Groups.h"
#include "model/ResourceDocument.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// A picture of few colours (written as XPM in C++) with a transparent
// corner, and a gradient of many colours (written as raw RGB data).
wxImage FewColours()
{
    wxImage image(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            bool border = x == 0 || y == 0 || x == 15 || y == 15;
            image.SetRGB(x, y, border ? 0 : 255, border ? 0 : 200, border ? 128 : 0);
        }
    image.SetRGB(0, 0, 255, 0, 255);
    image.SetMaskColour(255, 0, 255);
    return image;
}

wxImage ManyColours()
{
    wxImage image(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            image.SetRGB(x, y, static_cast<unsigned char>(x * 32), static_cast<unsigned char>(y * 32), 90);
    return image;
}

BitmapItem* AddBitmap(BitmapListResourceItem* list, const wxString& name, const wxImage& image)
{
    auto* bitmap = new BitmapItem(name, list);
    bitmap->SetImage(image);
    list->InsertChild(bitmap, -1);
    return bitmap;
}

// Every kind of item the program can write, each at least once.
std::unique_ptr<ResourceDocument> BuildExampleDocument()
{
    std::unique_ptr<ResourceDocument> doc(new ResourceDocument());
    doc->path = "demo.pnx";
    doc->unnamed = false;

    // Custom source of each language: copied into the generated file as it
    // stands, so it must be valid code there.
    doc->cppCustomSource = "// Custom code of the example: copied as it stands.\n"
                           "static const int kExampleBorder = 5;";
    doc->pythonCustomSource = "# Custom code of the example: copied as it stands.\nEXAMPLE_BORDER = 5";
    doc->perlCustomSource = "# Custom code of the example: copied as it stands.\nmy $exampleBorder = 5;";
    doc->csCustomSource = "// Custom code of the example: copied as it stands.";

    doc->AddCppSource("demo.cpp", "demo.h", nullptr);
    doc->AddPythonSource("demo.py", nullptr);
    doc->AddPerlSource("demo.pl", nullptr);
    doc->AddCSharpSource("demo.cs", nullptr);

    BitmapListResourceItem* bitmaps = doc->AddBitmapList("ExampleBitmapsFunc", nullptr);
    AddBitmap(bitmaps, "frame", FewColours());
    BitmapItem* gradient = AddBitmap(bitmaps, "gradient", ManyColours());
    gradient->SetUseId(true);
    gradient->SetIdName("ID_GRADIENT");
    return doc;
}

wxString ExamplePath()
{
    return SourceDir() + "/examples/demo.pnx";
}

}  // namespace

TEST(ExampleDocument, IsWhatTheModelBuilds)
{
    const std::string bytes = BuildExampleDocument()->SaveToBytes();
    if (getenv("PANELSMITH_WRITE_EXAMPLE")) {
        wxString error;
        ASSERT_TRUE(WriteFileAtomically(ExamplePath(), bytes, &error)) << error;
    }
    EXPECT_TRUE(ReadFileBytes(ExamplePath()) == bytes)
        << "examples/demo.pnx is out of date: regenerate it with PANELSMITH_WRITE_EXAMPLE=1";
}

TEST(ExampleDocument, LoadsAndSavesToTheSameBytes)
{
    wxString error;
    std::unique_ptr<ResourceDocument> doc = ResourceDocument::Load(ExamplePath(), &error);
    ASSERT_TRUE(doc) << error;
    EXPECT_EQ(doc->cppSources->GetChildCount(), 1u);
    EXPECT_EQ(doc->pythonSources->GetChildCount(), 1u);
    EXPECT_EQ(doc->perlSources->GetChildCount(), 1u);
    EXPECT_EQ(doc->csSources->GetChildCount(), 1u);
    ASSERT_EQ(doc->bitmapLists->GetChildCount(), 1u);
    EXPECT_EQ(doc->bitmapLists->GetChild(0)->GetChildCount(), 2u);
    EXPECT_TRUE(doc->SaveToBytes() == ReadFileBytes(ExamplePath()));
}
