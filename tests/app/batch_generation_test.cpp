// Batch generation without the program around it: which outputs a switch
// writes, what goes wrong and what the caller is told.
#include "app/BatchGeneration.h"
#include "app/CommandLine.h"

#include "model/ResourceDocument.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/filename.h>

namespace {

// A saved empty document in a fresh directory; returns its path.
wxString SavedDocument()
{
    ResourceDocument doc;
    doc.path = TempDir() + "/doc.pnx";
    doc.unnamed = false;
    wxString error;
    EXPECT_TRUE(doc.Save(&error)) << error;
    return doc.path;
}

wxArrayString FilesBeside(const wxString& path)
{
    wxArrayString files;
    wxDir::GetAllFiles(wxFileName(path).GetPath(), &files, wxEmptyString, wxDIR_FILES);
    for (wxString& file : files)
        file = wxFileName(file).GetFullName();
    files.Sort();
    return files;
}

}  // namespace

TEST(BatchGeneration, EachSwitchWritesItsOutputs)
{
    struct Case
    {
        bool CommandLineOptions::*first;
        bool CommandLineOptions::*second;  // may be null
        std::vector<wxString> files;
    };
    const Case cases[] = {
        {&CommandLineOptions::cpp, nullptr, {"doc.pnx", "doc_pnx.cpp", "doc_pnx.h"}},
        {&CommandLineOptions::xml, &CommandLineOptions::cpp, {"doc.pnx", "doc_pnx.xrc"}},
        {&CommandLineOptions::python, &CommandLineOptions::perl, {"doc.pnx", "doc_pnx.py"}},
        {&CommandLineOptions::perl, &CommandLineOptions::quiet, {"doc.pnx", "doc_pnx.pl"}},
        // C# is never written in a batch run.
        {&CommandLineOptions::cs, nullptr, {"doc.pnx"}},
    };
    for (const Case& c : cases) {
        CommandLineOptions options;
        options.inputFile = SavedDocument();
        options.*c.first = true;
        if (c.second)
            options.*c.second = true;
        wxArrayString messages;
        EXPECT_EQ(RunBatchGeneration(options, &messages), kBatchOk);
        EXPECT_TRUE(messages.empty()) << messages[0];
        wxArrayString files = FilesBeside(options.inputFile);
        EXPECT_EQ(std::vector<wxString>(files.begin(), files.end()), c.files);
    }
}

TEST(BatchGeneration, FailuresAreOneLineEachAndWriteNothing)
{
    CommandLineOptions options;
    options.cpp = true;
    wxArrayString messages;

    // No input file at all.
    EXPECT_EQ(RunBatchGeneration(options, &messages), kBatchUsage);
    ASSERT_EQ(messages.size(), 1u);

    // A missing file, a file that is no resource file, another extension.
    const wxString dir = TempDir();
    ASSERT_TRUE(WriteFileBytes(dir + "/junk.pnx", "junk"));
    ASSERT_TRUE(WriteFileBytes(dir + "/code.cpp", "int x;"));
    for (const char* name : {"missing.pnx", "junk.pnx", "code.cpp"}) {
        SCOPED_TRACE(name);
        messages.clear();
        options.inputFile = dir + "/" + name;
        EXPECT_EQ(RunBatchGeneration(options, &messages), kBatchFailed);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_FALSE(messages[0].Contains("\n"));
        EXPECT_TRUE(messages[0].Contains(name)) << messages[0];
    }
    wxArrayString files = FilesBeside(dir + "/x");
    EXPECT_EQ(files.size(), 2u);
}
