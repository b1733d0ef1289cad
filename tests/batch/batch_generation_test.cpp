// Batch generation without the program around it: which outputs a switch
// writes, what goes wrong and what the caller is told.
#include "batch/BatchGeneration.h"
#include "batch/CommandLine.h"

#include "items/BitmapItem.h"
#include "items/BitmapListItem.h"
#include "items/ButtonItems.h"
#include "items/DialogResourceItem.h"
#include "items/DocumentBuilding.h"
#include "items/SizerItem.h"
#include "codegen/FileWriters.h"
#include "model/ResourceDocument.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/utils.h>

#include <climits>
#include <cstdio>
#include <map>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A saved empty document in a fresh directory; returns its path.
wxString SavedDocument()
{
    ResourceDocument doc;
    // Save takes no path, so the path has to be in the document before the call.
    doc.path = TempDir() + "/doc.pnx";
    doc.unnamed = false;
    wxString error;
    EXPECT_TRUE(doc.Save(&error)) << error;
    return doc.path;
}

// Bare names of the files in the directory that holds path, in sorted order. Only the directory
// part of path is used, so path itself need not exist. wxDIR_FILES alone keeps the search out of
// subdirectories and hidden files, so PNG files in a bitmap directory do not show up here.
wxArrayString FilesBeside(const wxString& path)
{
    wxArrayString files;
    wxDir::GetAllFiles(wxFileName(path).GetPath(), &files, wxEmptyString, wxDIR_FILES);
    for (wxString& file : files)
        file = wxFileName(file).GetFullName();
    // The directory gives its entries in no fixed order, and the callers compare with lists in
    // order.
    files.Sort();
    return files;
}

}  // namespace

TEST(BatchGeneration, EachSwitchWritesItsOutputs)
{
    struct Case
    {
        // Pointers to members let the table name a switch as data; options.*c.first then sets that
        // switch in a fresh options object.
        bool CommandLineOptions::*first;
        bool CommandLineOptions::*second;  // may be null
        std::vector<wxString> files;
    };
    const Case cases[] = {
        {&CommandLineOptions::cpp, nullptr, {"doc.pnx", "doc_pnx.cpp", "doc_pnx.h"}},
        {&CommandLineOptions::xml, &CommandLineOptions::cpp, {"doc.pnx", "doc_pnx.xrc"}},
        {&CommandLineOptions::python, &CommandLineOptions::perl, {"doc.pnx", "doc_pnx.py"}},
        {&CommandLineOptions::perl, &CommandLineOptions::quiet, {"doc.pnx", "doc_pnx.pl"}},
        {&CommandLineOptions::cs, nullptr, {"doc.pnx", "doc_pnx.cs"}},
        {&CommandLineOptions::perl, &CommandLineOptions::cs, {"doc.pnx", "doc_pnx.pl"}},
    };
    for (const Case& c : cases) {
        CommandLineOptions options;
        options.inputFile = SavedDocument();
        options.*c.first = true;
        if (c.second)
            options.*c.second = true;
        wxArrayString messages;
        EXPECT_EQ(RunBatchGeneration(options, &messages), kBatchOk);
        // The streamed text is evaluated only when the check fails, which means there is a
        // message, so messages[0] is not read from an empty array.
        EXPECT_TRUE(messages.empty()) << messages[0];
        wxArrayString files = FilesBeside(options.inputFile);
        EXPECT_EQ(std::vector<wxString>(files.begin(), files.end()), c.files);
    }
}

// A batch run writes the bytes the window program's Write command writes
// for the same file, bitmap files included.
TEST(BatchGeneration, CSharpIsWhatTheWindowProgramWrites)
{
    const wxString dir = TempDir();
    const wxString path = dir + "/demo.pnx";
    // The run writes beside its input, so it works on a copy and the example's own directory stays
    // as it is.
    ASSERT_TRUE(wxCopyFile(SourceDir() + "/examples/demo.pnx", path));
    CommandLineOptions options;
    options.inputFile = path;
    options.cs = true;
    wxArrayString messages;
    EXPECT_EQ(RunBatchGeneration(options, &messages), kBatchOk);
    EXPECT_TRUE(messages.empty()) << messages[0];
    wxArrayString pngs;
    // Looked at before GenerateOutput is called below, because that call deals with the bitmap
    // directory too. At this point the PNG files can only come from the batch run.
    EXPECT_GT(wxDir::GetAllFiles(dir + "/demo_pnx", &pngs, "*.png"), 0u);

    wxString error;
    std::unique_ptr<ResourceDocument> doc = ResourceDocument::Load(path, &error);
    ASSERT_TRUE(doc) << error;
    const GeneratedOutput expected = GenerateOutput(*doc, OutputKind::CSharp);
    ASSERT_TRUE(expected.problem.empty()) << expected.problem;
    // Without this, two empty results would compare as equal below.
    ASSERT_FALSE(expected.bytes.empty());
    EXPECT_EQ(ReadFileBytes(dir + "/demo_pnx.cs"), expected.bytes);
}

// The switch is set throughout, so only the input file is at fault. No input at all is a usage
// error with its own status; an input that cannot be used gives kBatchFailed and a message that
// holds the file's name.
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
        // The array is shared by the runs; emptied here, it counts the lines of this run alone.
        messages.clear();
        options.inputFile = dir + "/" + name;
        EXPECT_EQ(RunBatchGeneration(options, &messages), kBatchFailed);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_FALSE(messages[0].Contains("\n"));
        EXPECT_TRUE(messages[0].Contains(name)) << messages[0];
    }
    // No file named x exists; it only leads FilesBeside to the directory. The two files are
    // junk.pnx and code.cpp, so a third would be an output of a failed run.
    wxArrayString files = FilesBeside(dir + "/x");
    EXPECT_EQ(files.size(), 2u);
}

// The same document is reached by its raw bytes and through an environment variable in both
// spellings, $NAME and ${NAME}. The output's name must keep the input's bytes unchanged.
TEST(BatchGeneration, FileNamesAsTheFileSystemAndTheShellGiveThem)
{
    UseFileSystemNames();
    const wxString dir = TempDir();
    ResourceDocument doc;
    wxString error;
    ASSERT_TRUE(doc.SaveAs(dir + "/doc.pnx", nullptr, &error)) << error;
    // Names are kept as bytes from here on, because rename, unlink and access take bytes and the
    // test must not depend on a conversion of the odd one.
    const std::string dirBytes(dir.fn_str());
    // Bytes that are not UTF-8 (ISO-8859-1 "cafe" with an accent).
    const std::string latin1 = dirBytes + "/caf\xe9.pnx";
    // Saved under a plain name first and then renamed by the C library, so the byte E9 reaches the
    // file system without passing through wxString.
    ASSERT_EQ(rename((dirBytes + "/doc.pnx").c_str(), latin1.c_str()), 0);
    // A directory with the right extension, so the extension alone cannot make it pass as an
    // input.
    ASSERT_TRUE(wxFileName::Mkdir(dir + "/folder.pnx"));
    wxSetEnv("PANELSMITH_BATCH_DIR", dir);

    struct Case
    {
        std::string arg;
        int status;
        const char* messagePart;  // "" for none
        std::string written;      // a file that must exist afterwards, as bytes
    };
    const Case cases[] = {
        {latin1, kBatchOk, "", dirBytes + "/caf\xe9_pnx.xrc"},
        {"$PANELSMITH_BATCH_DIR/caf\xe9.pnx", kBatchOk, "", dirBytes + "/caf\xe9_pnx.xrc"},
        {"${PANELSMITH_BATCH_DIR}/caf\xe9.pnx", kBatchOk, "", dirBytes + "/caf\xe9_pnx.xrc"},
        {dirBytes + "/folder.pnx", kBatchFailed, "is a directory, not a resource file", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arg);
        // The first three cases write the same file. Removed before each run, it can only be found
        // afterwards if that run wrote it.
        if (!c.written.empty())
            unlink(c.written.c_str());
        // argv holds pointers to char that is not const, so the strings need storage of their own
        // that outlives the parse. The count passed is 3; the null pointer after them ends the
        // array as it does for main.
        std::string program = "panelsmith", arg = c.arg, sw = "-x";
        char* argv[] = {&program[0], &arg[0], &sw[0], nullptr};
        CommandLineOptions options;
        ASSERT_TRUE(ParseCommandLine(3, argv, &options, &error)) << error;
        wxArrayString messages;
        EXPECT_EQ(RunBatchGeneration(options, &messages), c.status);
        if (*c.messagePart) {
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_TRUE(messages[0].Contains(c.messagePart)) << messages[0];
            EXPECT_TRUE(messages[0].Contains("folder.pnx")) << messages[0];
        } else {
            // The name's byte that is not UTF-8 is no character the output
            // can hold: at most the warning about "?" comes.
            for (const wxString& message : messages)
                EXPECT_TRUE(message.StartsWith("Warning")) << message;
        }
        if (!c.written.empty()) {
            EXPECT_EQ(access(c.written.c_str(), F_OK), 0);
        }
    }
    // The environment belongs to the whole process, so later tests would see the variable too.
    wxUnsetEnv("PANELSMITH_BATCH_DIR");
}

// Each case spoils the place where doc_pnx should be made in another way, then asks every listed
// output kind for its problem text.
TEST(BatchGeneration, AFailedBitmapDirectorySaysWhyInEveryOutputKind)
{
    struct Case
    {
        const char* what;
        std::function<wxString(const wxString& dir)> setUp;  // gives the document's path
        const char* reason;
    };
    const Case cases[] = {
        {"a file where a directory should be",
         [](const wxString& dir) {
             // "file" is a regular file, so no directory can be made beneath it, whatever rights
             // the user has.
             WriteFileBytes(dir + "/file", "x");
             return dir + "/file/doc.pnx";
         },
         "Could not make the bitmap directory"},
        {"a read-only directory, even for root",
         [](const wxString& dir) {
             // Mode 0555 has no write permission, yet the system lets root write there all the
             // same. Under root the expected message therefore cannot come from a failed write
             // alone.
             wxFileName::Mkdir(dir + "/doc_pnx", 0555);
             return dir + "/doc.pnx";
         },
         "Permission denied"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const wxString dir = TempDir();
        ResourceDocument doc;
        // The document is not saved: GenerateOutput works from memory and takes only the place of
        // its bitmaps from the path. In the first case a save could not succeed either.
        doc.path = c.setUp(dir);
        doc.unnamed = false;
        BitmapListResourceItem* list = AddBitmapList(doc, "Icons", nullptr);
        auto* bitmap = new BitmapItem("dot", list);
        bitmap->SetImage(wxImage(1, 1));
        list->InsertChild(bitmap, -1);
        for (OutputKind kind : {OutputKind::Python, OutputKind::Perl, OutputKind::CSharp, OutputKind::Xrc}) {
            GeneratedOutput output = GenerateOutput(doc, kind);
            EXPECT_TRUE(output.problem.Contains(c.reason)) << OutputExtension(kind) << ": " << output.problem;
            // The reason follows the directory's name.
            EXPECT_TRUE(output.problem.Contains("doc_pnx\": ")) << output.problem;
        }
        // Gives back the write permission so that the directory can be cleared away. In the first
        // case there is no doc_pnx; the call fails and its result is ignored.
        chmod((dir + "/doc_pnx").fn_str(), 0755);
    }
}

// A document that holds a name no output can carry (a crafted file puts
// code there) stops the run for every switch: a non-zero status, one line
// that names the item, and no file written, bitmaps included.
TEST(BatchGeneration, ANameNoOutputCanHoldWritesNothing)
{
    const wxString dir = TempDir();
    {
        ResourceDocument doc;
        doc.path = dir + "/doc.pnx";
        doc.unnamed = false;
        BitmapListResourceItem* list = AddBitmapList(doc, "Icons", nullptr);
        auto* bitmap = new BitmapItem("dot", list);
        bitmap->SetImage(wxImage(1, 1));
        bitmap->SetUseId(true);
        // In generated source the quotation mark would end a string and the rest would read as a
        // further statement. Saving accepts the name, so it is the generation that has to refuse
        // it.
        bitmap->SetIdName("ID_DOT\"); system(\"touch hacked");
        list->InsertChild(bitmap, -1);
        wxString error;
        ASSERT_TRUE(doc.Save(&error)) << error;
    }
    for (bool CommandLineOptions::*output :
         {&CommandLineOptions::cpp, &CommandLineOptions::xml, &CommandLineOptions::python, &CommandLineOptions::perl}) {
        CommandLineOptions options;
        options.inputFile = dir + "/doc.pnx";
        options.*output = true;
        wxArrayString messages;
        EXPECT_EQ(RunBatchGeneration(options, &messages), kBatchFailed);
        ASSERT_EQ(messages.size(), 1u);
        // The bitmap is the list's only child, so the message counts positions from one.
        EXPECT_TRUE(messages[0].Contains("the bitmap \"dot\" at position 1 in bitmap list \"Icons\"")) << messages[0];
        wxArrayString files = FilesBeside(options.inputFile);
        EXPECT_EQ(std::vector<wxString>(files.begin(), files.end()), std::vector<wxString>({"doc.pnx"}));
        // FilesBeside lists no directories, so an empty bitmap directory left behind would show
        // only here.
        EXPECT_FALSE(wxDirExists(dir + "/doc_pnx"));
    }
}

// What the outputs leave out is said as a warning; the run succeeds.
TEST(BatchGeneration, WhatTheOutputsLeaveOutIsAWarning)
{
    const wxString dir = TempDir();
    {
        ResourceDocument doc;
        doc.path = dir + "/doc.pnx";
        doc.unnamed = false;
        SizerItem* root = AddDialog(doc, "GrowFunc", nullptr)->GetRootSizer();
        auto* flex = new SizerItem(desFlexGridSizer, root, 0, 0, 0);
        // The sizer holds no items, so column 7 does not exist in it. The saved file keeps the
        // number, and generating from that file gives the warning.
        flex->growableColumns = {7};
        root->InsertChild(flex, -1);
        wxString error;
        ASSERT_TRUE(doc.Save(&error)) << error;
    }
    CommandLineOptions options;
    options.inputFile = dir + "/doc.pnx";
    options.cpp = true;
    wxArrayString messages;
    EXPECT_EQ(RunBatchGeneration(options, &messages), kBatchOk);
    // Once for the source and the header together.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].StartsWith("Warning: ")) << messages[0];
    EXPECT_TRUE(messages[0].Contains("growable column 7")) << messages[0];
    EXPECT_FALSE(messages[0].Contains("\n"));
}

// A run that is refused writes nothing: not the C++ source without its
// header, not the PNG files of the scripts, and no file that an earlier run
// wrote is replaced. The document's automatic identifiers would pass the
// int range; only the header and the scripts declare them.
TEST(BatchGeneration, ARefusedRunLeavesTheDirectoryAsItWas)
{
    // The XML switch is not among them, since that output declares no identifiers and so has no
    // reason to refuse this document.
    bool CommandLineOptions::*const switches[] = {&CommandLineOptions::cpp, &CommandLineOptions::python,
                                                 &CommandLineOptions::perl, &CommandLineOptions::cs};
    for (bool earlierRun : {false, true})
    for (bool CommandLineOptions::*chosen : switches) {
        SCOPED_TRACE(earlierRun ? "after an earlier run" : "in a fresh directory");
        const wxString dir = TempDir();
        CommandLineOptions options;
        options.inputFile = dir + "/doc.pnx";
        options.*chosen = true;
        {
            ResourceDocument doc;
            doc.path = options.inputFile;
            doc.unnamed = false;
            BitmapListResourceItem* list = AddBitmapList(doc, "Icons", nullptr);
            for (int i = 0; i < 2; ++i) {
                auto* bitmap = new BitmapItem(wxString::Format("dot%d", i), list);
                bitmap->SetImage(wxImage(2, 2));
                list->InsertChild(bitmap, -1);
            }
            SizerItem* root = AddDialog(doc, "Dlg", nullptr)->GetRootSizer();
            for (const char* name : {"ID_A", "ID_B", "ID_C"})
                root->InsertChild(new ButtonItem(NewControlArgs(root, name), "Button"), -1);
            wxString error;
            if (earlierRun) {
                // The same document once wrote every output.
                ASSERT_TRUE(doc.Save(&error)) << error;
                for (bool CommandLineOptions::*output : switches) {
                    // One run for each switch, because a run with several switches writes only one
                    // kind of output.
                    CommandLineOptions before;
                    before.inputFile = options.inputFile;
                    before.*output = true;
                    wxArrayString messages;
                    ASSERT_EQ(RunBatchGeneration(before, &messages), kBatchOk);
                }
                // Makes sure there are old bitmaps to lose; otherwise the comparison after the
                // refused run would prove less.
                ASSERT_TRUE(wxFileExists(dir + "/doc_pnx/Icons_1.png"));
                // Now the document holds other images, and numbers from the
                // top of the range.
                for (ResourceItem* bitmap : list->GetChildren())
                    static_cast<BitmapItem*>(bitmap)->SetImage(wxImage(3, 1));
            }
            // Set after the earlier runs, which must still succeed. Three button names need three
            // numbers from 2147483646 on, and only that one and 2147483647 fit an int, so the
            // third has none.
            doc.firstAutomaticId = INT_MAX - 1;
            ASSERT_TRUE(doc.Save(&error)) << error;
        }
        // Taken after the last save, so that the save itself does not count as a change by the
        // run.
        const std::map<wxString, std::string> before = DirectoryState(dir);
        wxArrayString messages;
        EXPECT_EQ(RunBatchGeneration(options, &messages), kBatchFailed);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_TRUE(messages[0].Contains("automatic identifiers")) << messages[0];
        const std::map<wxString, std::string> after = DirectoryState(dir);
        // Comparing the whole maps catches files that were added, changed or removed. The loop
        // below names the added and changed ones; a removed file shows only in the counts.
        EXPECT_TRUE(after == before) << after.size() << " entries, " << before.size() << " before";
        for (const auto& [name, bytes] : after)
            EXPECT_TRUE(before.count(name) && before.at(name) == bytes) << "written: " << name;
    }
}
