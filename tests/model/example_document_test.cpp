// examples/demo.pnx is made by the program: this test builds the example
// document through the model's API and checks that the committed file holds
// exactly those bytes and loads. After a change to the model or the example,
// regenerate it with
//   PANELSMITH_WRITE_EXAMPLE=1 build/tests/unit_tests --gtest_filter='ExampleDocument.*'
#include "model/Groups.h"
#include "model/ResourceDocument.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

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
    EXPECT_TRUE(doc->SaveToBytes() == ReadFileBytes(ExamplePath()));
}
