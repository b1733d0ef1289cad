/*
 * Checks that resource documents survive the trip to bytes and back, that files of older and newer
 * versions load, and that damaged input and failed saves end in an error message. Input is made in
 * two ways: small helpers spell out raw fields by hand, and the fixture writer builds headers and
 * records for a given version. Documents are then loaded from memory, from a path or through a
 * windowed source, and often compared by SaveToBytes(), which covers fields not checked singly.
 * Save() takes its target from doc.path, so the path is set first.
 */
#include "model/RecordFixtures.h"

#include "items/BitmapListsFolderItem.h"
#include "items/DialogResourceItem.h"
#include "items/DocumentBuilding.h"
#include "items/SizerItem.h"
#include "model/Groups.h"
#include "model/ItemFactory.h"
#include "model/Record.h"
#include "model/ResourceDocument.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/filename.h>

#include <algorithm>
#include <cstring>
#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Spells an int32 lowest byte first, whatever the machine's own order: 10000 is 0x2710 and becomes
// 10 27 00 00.
std::string Le32(uint32_t v)
{
    return std::string{char(v & 0xFF), char((v >> 8) & 0xFF), char((v >> 16) & 0xFF), char(v >> 24)};
}

// A stored string is its byte count as an int32 and then the bytes, without a terminator: "NULL"
// takes 4 + 4 = 8 bytes.
std::string Str(const std::string& s)
{
    return Le32(static_cast<uint32_t>(s.size())) + s;
}

// The zero terms are chars, so each appends one zero byte; written as string literals they would
// append nothing. The closing int32 is the child count.
std::string EmptyGroup(const std::string& kind, const std::string& label)
{
    return Str(kind) + Str("NULL") + Str("NULL") + '\0' + Str(label) + '\0' + Le32(0);
}

}  // namespace

TEST(ResourceFile, NewDocumentIsByteExact)
{
    ResourceDocument doc;
    // Three magic bytes and thirteen int32 values make 3 + 13 * 4 = 55. The size is asserted
    // before the groups follow, so a slip in this hand-written header shows up by itself.
    std::string expected = "PNX" + Le32(2) + Le32(12) + Le32(10000) + Le32(0) + Le32(0) + Le32(0) + Le32(0) +
                           Le32(0) + Le32(0) + Le32(0) + Le32(0) + Le32(0) + Le32(0);
    ASSERT_EQ(expected.size(), 55u);
    // The order of the groups belongs to the format: moving one changes the bytes of even an empty
    // document.
    expected += EmptyGroup("desDialogs", "Dialogs") + EmptyGroup("desBitmapLists", "Bitmap lists") +
                EmptyGroup("desStringLists", "String lists") + EmptyGroup("desCppFiles", "C++ sources") +
                EmptyGroup("desPythonFiles", "Python sources") + EmptyGroup("desPerlFiles", "Perl sources") +
                EmptyGroup("desCsFiles", "C# sources") + EmptyGroup("desMenuBars", "Menubars") +
                EmptyGroup("desToolBars", "Toolbars");
    EXPECT_EQ(doc.SaveToBytes(), expected);
}

// The options get values that differ from a new document's, so a field lost on the way would come
// back as its default and fail the comparison.
TEST(ResourceFile, SaveAndLoadKeepEveryField)
{
    wxString dir = TempDir();
    ResourceDocument doc;
    doc.path = dir + "/full.pnx";
    doc.firstAutomaticId = 4242;
    doc.endOfLineMode = 3;
    doc.cppTranslatable = doc.pythonTranslatable = doc.perlTranslatable = true;
    doc.pythonUnicode = doc.csTranslatable = true;
    // The text mixes a bare newline with a carriage return and newline; both must come back as
    // they were, whatever the end-of-line mode says.
    doc.cppCustomSource = wxString::FromUTF8("// \xe2\x82\xac 10\n#define X 1\r\n");
    doc.pythonCustomSource = "import os\n";
    doc.perlCustomSource = "use strict;\n";
    doc.csCustomSource = "// cs\n";
    doc.AddCppSource("main.cpp", "main.h", nullptr);
    doc.AddPythonSource("app.py", nullptr);
    doc.AddPerlSource("app.pl", nullptr);
    doc.AddCSharpSource("App.cs", nullptr);
    wxString error;
    ASSERT_TRUE(doc.Save(&error)) << error;
    EXPECT_NE(ReadFileBytes(doc.path).find("\xa4 10"), std::string::npos);  // the euro as one byte

    std::unique_ptr<ResourceDocument> back = ResourceDocument::Load(doc.path, &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->firstAutomaticId, 4242);
    EXPECT_EQ(back->endOfLineMode, 3);
    EXPECT_TRUE(back->cppTranslatable && back->pythonTranslatable && back->perlTranslatable);
    EXPECT_TRUE(back->pythonUnicode && back->csTranslatable);
    EXPECT_EQ(back->cppCustomSource, doc.cppCustomSource);
    EXPECT_EQ(back->pythonCustomSource, doc.pythonCustomSource);
    EXPECT_EQ(back->perlCustomSource, doc.perlCustomSource);
    EXPECT_EQ(back->csCustomSource, doc.csCustomSource);
    EXPECT_FALSE(back->unnamed);
    // Asserted, not just expected, because GetChild(0) and the cast below need an entry to be
    // there.
    ASSERT_EQ(back->cppSources->GetChildCount(), 1u);
    auto* entry = static_cast<CppSourceFileItem*>(back->cppSources->GetChild(0));
    EXPECT_EQ(entry->GetSourcePath(), "main.cpp");
    EXPECT_EQ(entry->GetHeaderPath(), "main.h");
    EXPECT_EQ(entry->GetName(), "main.cpp");
    // This also covers what is not looked at singly above, such as the Python, Perl and C# source
    // entries.
    EXPECT_EQ(back->SaveToBytes(), doc.SaveToBytes());
}

// What a file of each version holds, read through the fixture writer.
struct VersionCase
{
    Version version;
    // Whether the version's header holds the field. Where it does not, the document must show its
    // default and not the fixture's value.
    bool hasFirstId, hasCppPython, hasPerl, hasUnicode, hasCSharp;
    bool readsSources, readsPerlGroup, readsCsGroup;
};

class ResourceFileVersions : public ::testing::TestWithParam<VersionCase> {};

// The same header values and the same C++ entry are offered to the fixture writer for each
// version, and the flags say which of them arrive. For 1.0 the entry must not appear and the group
// stays empty.
TEST_P(ResourceFileVersions, ReadTheFieldsTheirVersionHolds)
{
    const VersionCase& c = GetParam();
    FixtureHeader header;
    std::string entry = Str("CPPFILE") + MakeCppEntryRecord(c.version, "a.cpp", "a.h");
    std::string bytes = MakeFixtureFile(c.version, header, entry, 1);
    wxString error;
    std::unique_ptr<ResourceDocument> doc = ResourceDocument::LoadFromBytes(bytes, "v.pnx", &error);
    ASSERT_TRUE(doc) << error;

    // 12000 comes from the fixture's header and 10000 is a new document's value, so a file without
    // the field yields the default, not zero.
    EXPECT_EQ(doc->firstAutomaticId, c.hasFirstId ? 12000 : 10000);
    EXPECT_EQ(doc->endOfLineMode, c.hasCppPython ? 3 : 0);
    EXPECT_EQ(doc->cppTranslatable, c.hasCppPython);
    EXPECT_EQ(doc->pythonCustomSource, c.hasCppPython ? "py custom" : "");
    EXPECT_EQ(doc->cppCustomSource, c.hasCppPython ? "cpp custom" : "");
    EXPECT_EQ(doc->perlTranslatable, c.hasPerl);
    EXPECT_EQ(doc->perlCustomSource, c.hasPerl ? "perl custom" : "");
    EXPECT_EQ(doc->pythonUnicode, c.hasUnicode);
    EXPECT_EQ(doc->csTranslatable, c.hasCSharp);
    EXPECT_EQ(doc->csCustomSource, c.hasCSharp ? "cs custom" : "");
    EXPECT_EQ(doc->cppSources->GetChildCount(), c.readsSources ? 1u : 0u);
    // Groups come back under their translated titles, whatever was stored.
    EXPECT_EQ(doc->dialogs->GetName(), "Dialogs");
    // Loading makes the document one of the current version: files marked 1.0 and 3.0 both report
    // 2.12 afterwards.
    EXPECT_EQ(doc->versionMajor, 2);
    EXPECT_EQ(doc->versionMinor, 12);

    // Saving writes the current form, which reads back the same.
    std::unique_ptr<ResourceDocument> again = ResourceDocument::LoadFromBytes(doc->SaveToBytes(), "v.pnx", &error);
    ASSERT_TRUE(again) << error;
    EXPECT_EQ(again->SaveToBytes(), doc->SaveToBytes());
}

// The rows stand on both sides of the steps in the format: C++ sources arrive with 1.2, the C++
// and Python options with 1.3, Perl by 2.4, C# and the first identifier between 2.8 and 2.9, the
// unicode switch between 2.11 and 2.12. The last two rows are newer than the current version and
// must read like 2.12.
INSTANTIATE_TEST_SUITE_P(
    Gated, ResourceFileVersions,
    ::testing::Values(
        //          version    firstId cpp/py perl  unicode cs     sources perlG  csG
        VersionCase{{1, 0}, false, false, false, false, false, false, false, false},
        VersionCase{{1, 2}, false, false, false, false, false, true, false, false},
        VersionCase{{1, 3}, false, true, false, false, false, true, false, false},
        VersionCase{{2, 4}, false, true, true, false, false, true, true, false},
        VersionCase{{2, 6}, false, true, true, false, false, true, true, false},
        VersionCase{{2, 8}, false, true, true, false, false, true, true, false},
        VersionCase{{2, 9}, true, true, true, false, true, true, true, true},
        VersionCase{{2, 11}, true, true, true, false, true, true, true, true},
        VersionCase{{2, 12}, true, true, true, true, true, true, true, true},
        VersionCase{{2, 13}, true, true, true, true, true, true, true, true},
        VersionCase{{3, 0}, true, true, true, true, true, true, true, true}));

TEST(ResourceFile, OldItemRecordsUseTheOldExpandedForm)
{
    // Before 2.7 the expanded flag is an int32 and there is no variable field.
    Version v26{2, 6};
    std::string entry = Str("CPPFILE") + MakeCppEntryRecord(v26, "old.cpp", "old.h");
    wxString error;
    auto doc = ResourceDocument::LoadFromBytes(MakeFixtureFile(v26, FixtureHeader(), entry, 1), "o.pnx", &error);
    ASSERT_TRUE(doc) << error;
    ASSERT_EQ(doc->cppSources->GetChildCount(), 1u);
    // The flag is four bytes wide here. Taken as one byte, it would leave three behind and shift
    // the fields after it, so the header path checked below would not come out right.
    EXPECT_TRUE(doc->cppSources->IsExpanded());
    EXPECT_FALSE(doc->cppSources->GetChild(0)->HasVariable());
    EXPECT_EQ(static_cast<CppSourceFileItem*>(doc->cppSources->GetChild(0))->GetHeaderPath(), "old.h");
}

namespace {

struct Damage
{
    const char* what;
    std::string bytes;
};

// The cases are a good 2.12 file with one part spoiled, or are built like it with one part
// changed, so a load that succeeds points to that part. The truncated ones are cut at 3, 10, 17
// and so on, which lands inside fields as well as between them.
std::vector<Damage> DamagedInputs()
{
    Version cur{2, 12};
    std::string entry = Str("CPPFILE") + MakeCppEntryRecord(cur, "a.cpp", "a.h");
    std::string good = MakeFixtureFile(cur, FixtureHeader(), entry, 1);
    std::vector<Damage> cases = {
        {"empty", ""},
        {"two bytes", "PN"},
        {"magic only", "PNX"},
        {"lower-case magic", "pnx" + good.substr(3)},
        {"wrong magic", "XML" + good.substr(3)},
        {"unknown tag", MakeFixtureFile(cur, FixtureHeader(), Str("NOSUCHTAG") + std::string(64, '\0'), 1)},
        {"tag of the wrong place", MakeFixtureFile(cur, FixtureHeader(), Str("PYTHONFILE") + MakeCppEntryRecord(cur, "a", "b"), 1)},
        {"record of another kind", MakeFixtureFile(cur, FixtureHeader(), Str("CPPFILE") + FixtureRecord(cur).Base("desPerlFile", "NULL", "NULL", false, "a").Str("a").Str("b").Bytes(), 1)},
        {"huge child count", MakeFixtureFile(cur, FixtureHeader(), entry, 0x7FFFFFFF)},
        {"child count beyond the data", MakeFixtureFile(cur, FixtureHeader(), entry, 1000)},
    };
    // A huge string length in the header's first custom source.
    std::string longString = good;
    // Offset 35 lies behind the magic and eight int32 values. The length is 4294967280 unsigned
    // and -16 signed, so neither reading fits the file.
    longString.replace(3 + 4 * 8, 4, Le32(0xFFFFFFF0u));
    cases.push_back({"huge string length", longString});
    // A group record of the wrong kind where Dialogs belong.
    std::string swapped = good;
    // Length and text are replaced together: desToolBars is one letter longer than desDialogs, and
    // the record stays well formed with only its kind wrong.
    size_t at = swapped.find(Str("desDialogs"));
    swapped.replace(at, Str("desDialogs").size(), Str("desToolBars"));
    cases.push_back({"wrong group", swapped});
    // Records nested deeper than any real document.
    std::string nested;
    // Each round wraps the result so far in one more group that announces one child. A level takes
    // 54 bytes, so the whole is 270000 bytes long and does not run short until thousands of levels
    // down.
    for (int i = 0; i < 5000; ++i)
        nested = Str("CPPFILES") + Str("desCppFiles") + Str("NULL") + Str("NULL") + '\0' + Str("x") + '\0' + Le32(1) + nested;
    cases.push_back({"deep nesting", MakeFixtureFile(cur, FixtureHeader(), nested, 1)});
    // Truncated at every few bytes.
    for (size_t cut = 3; cut < good.size(); cut += 7)
        cases.push_back({"truncated", good.substr(0, cut)});
    return cases;
}

}  // namespace

TEST(ResourceFile, DamagedInputsFailCleanly)
{
    // A file is read through a window: it fails like the same bytes in
    // memory, with the same message.
    const wxString path = TempDir() + "/bad.pnx";
    for (const Damage& damage : DamagedInputs()) {
        // The counter runs on from load to load, so only the difference belongs to this one. The
        // bound below allows a two-byte input 2 / 4 + 1 = 1 record.
        const size_t begunBefore = ItemRecordsBegun();
        wxString error;
        // The bytes are loaded under the path of the file written below, so a message that names
        // the path can be equal in both.
        std::unique_ptr<ResourceDocument> doc = ResourceDocument::LoadFromBytes(damage.bytes, path, &error);
        EXPECT_FALSE(doc) << damage.what << " (" << damage.bytes.size() << " bytes)";
        EXPECT_FALSE(error.empty()) << damage.what;
        // Every record takes at least its tag's length: a load that reads
        // more records than that kept going past the failure or the data.
        EXPECT_LE(ItemRecordsBegun() - begunBefore, damage.bytes.size() / 4 + 1) << damage.what;

        ASSERT_TRUE(WriteFileBytes(path, damage.bytes));
        wxString fileError;
        EXPECT_FALSE(ResourceDocument::Load(path, &fileError)) << damage.what;
        EXPECT_EQ(fileError, error) << damage.what;
    }
}

TEST(ResourceFile, AFileReadThroughAnyWindowGivesTheSameDocument)
{
    // The example holds every kind of item; windows smaller than a field
    // and larger than the file.
    wxString error;
    std::unique_ptr<ResourceDocument> doc = ResourceDocument::Load(SourceDir() + "/examples/demo.pnx", &error);
    ASSERT_TRUE(doc) << error;
    const std::string bytes = doc->SaveToBytes();
    // With a window of one byte even an integer spans several fills; with twice the file's length
    // everything fits at once. Each round makes a new source that starts at offset 0.
    for (size_t window : {size_t(1), size_t(13), size_t(4096), bytes.size() * 2}) {
        struct Source : ByteSource
        {
            explicit Source(const std::string& b) : bytes(b) {}
            size_t Get(char* data, size_t size) override
            {
                // At the end this is 0, which tells the reader that nothing is left. The offset
                // never passes the size, so the subtraction cannot wrap.
                const size_t n = std::min(size, bytes.size() - at);
                std::memcpy(data, bytes.data() + at, n);
                at += n;
                return n;
            }
            const std::string& bytes;
            size_t at = 0;
        } source(bytes);
        std::unique_ptr<ResourceDocument> read =
            ResourceDocument::LoadFromSource(source, bytes.size(), "w.pnx", &error, window);
        ASSERT_TRUE(read) << "window " << window << ": " << error;
        EXPECT_EQ(read->SaveToBytes(), bytes) << "window " << window;
    }
}

TEST(ResourceFile, LoadReportsMissingAndForeignFiles)
{
    wxString dir = TempDir();
    wxString error;
    EXPECT_FALSE(ResourceDocument::Load(dir + "/missing.pnx", &error));
    EXPECT_TRUE(error.Contains("missing.pnx"));
    WriteFileBytes(dir + "/text.pnx", "hello world");
    EXPECT_FALSE(ResourceDocument::Load(dir + "/text.pnx", &error));
    EXPECT_TRUE(error.Contains("not a resource file"));
}

TEST(ResourceFile, FailedSaveKeepsTheOldFile)
{
    // A directory no one can create files in, even root.
    ResourceDocument doc;
    doc.path = "/proc/panelsmith-test.pnx";
    wxString error;
    EXPECT_FALSE(doc.Save(&error));
    EXPECT_FALSE(error.empty());

    // A target that is not a regular file is refused, untouched.
    doc.path = "/dev/full";
    // This device can be opened but has no room for any write, so the wording checked next shows
    // that the refusal came from the kind of file and not from a failed write.
    EXPECT_FALSE(doc.Save(&error));
    EXPECT_TRUE(error.Contains("not a regular file"));

    // A full disk: the file-size limit makes every write past it fail.
    wxString dir = TempDir();
    doc.path = dir + "/keep.pnx";
    WriteFileBytes(doc.path, "old contents");
    // Far more than the 4096 bytes allowed below, so the save cannot finish.
    doc.cppCustomSource = wxString('x', 100000);
    // The limit applies to a whole process, so it is set in a child and the remaining tests keep
    // writing freely.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // By default this signal ends the process at the first write past the limit. When it is
        // ignored, the write returns an error that Save() can report.
        signal(SIGXFSZ, SIG_IGN);
        struct rlimit limit = {4096, 4096};
        setrlimit(RLIMIT_FSIZE, &limit);
        wxString why;
        // Leaves without running the exit handlers or flushing the buffers copied from the parent.
        // Status 3 means that the save failed, 0 that it went through.
        _exit(doc.Save(&why) ? 0 : 3);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child ended by a signal has no exit status to read, so this is settled first.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 3);
    EXPECT_EQ(ReadFileBytes(doc.path), "old contents");
    wxArrayString files;
    wxDir::GetAllFiles(dir, &files);
    EXPECT_EQ(files.size(), 1u) << "no temporary file is left behind";
}

TEST(ResourceFile, BaseNameAndDirectory)
{
    ResourceDocument doc;
    EXPECT_EQ(doc.GetBaseName(), "unnamed");
    doc.path = "/proj/my.app.pnx";
    // Only the last extension is cut off; the inner dot stays.
    EXPECT_EQ(doc.GetBaseName(), "my.app");
    EXPECT_EQ(doc.GetDirectory(), "/proj");
    doc.path = "/proj/noext";
    EXPECT_EQ(doc.GetBaseName(), "noext");
}

TEST(ResourceFile, TextOutsideTheEncodingIsStoredAsQuestionMarks)
{
    ResourceDocument doc;
    doc.cppCustomSource = wxString::FromUTF8("// \xe4\xb8\xad");
    std::string bytes = doc.SaveToBytes();
    // Characters are replaced while the bytes are made, so this is asked after SaveToBytes().
    EXPECT_TRUE(doc.HadReplacements());
    wxString error;
    auto back = ResourceDocument::LoadFromBytes(bytes, "q.pnx", &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->cppCustomSource, "// ?");
}

TEST(ResourceFile, SaveRefusesANestingThatLoadWouldRefuse)
{
    // The group, the dialog and its root sizer are three levels; each nested
    // sizer adds one.
    for (int depth : {RecordReader::kMaxDepth, RecordReader::kMaxDepth + 1}) {
        SCOPED_TRACE(depth);
        ResourceDocument doc;
        // The refused round expects no file at this path, so the directory must not hold the one
        // saved in the round before.
        doc.path = TempDir() + "/deep.pnx";
        DialogResourceItem* dialog = AddDialog(doc, "Deep", nullptr);
        ResourceItem* inner = dialog->GetRootSizer();
        // Three levels exist already, so depth - 3 sizers are added: 197 for a depth of 200, 198
        // for 201. Each goes into the one before it, since siblings would not add depth.
        for (int level = 3; level < depth; ++level) {
            auto* nested = new SizerItem(desVBoxSizer, inner, 0, 0, 0);
            inner->InsertChild(nested, -1);
            inner = nested;
        }
        EXPECT_EQ(doc.RecordDepth(), depth);
        wxString error;
        const bool saved = doc.Save(&error);
        EXPECT_EQ(saved, depth <= RecordReader::kMaxDepth) << error;
        if (saved) {
            EXPECT_TRUE(ResourceDocument::Load(doc.path, &error)) << error;
        } else {
            EXPECT_TRUE(error.Contains("nested more than 200 levels deep")) << error;
            EXPECT_FALSE(wxFileName::FileExists(doc.path));
            // Saving the bytes anyway gives a file the reader refuses.
            EXPECT_FALSE(ResourceDocument::LoadFromBytes(doc.SaveToBytes(), doc.path, &error));
        }
    }
}

TEST(ResourceDocumentOptions, EachLanguageHasItsOwnCustomSourceAndTranslation)
{
    ResourceDocument doc;
    const struct
    {
        CodeLanguage language;
        wxString* customSource;
        bool* translatable;
    } cases[] = {
        {CodeLanguage::Cpp, &doc.cppCustomSource, &doc.cppTranslatable},
        {CodeLanguage::Python, &doc.pythonCustomSource, &doc.pythonTranslatable},
        {CodeLanguage::CSharp, &doc.csCustomSource, &doc.csTranslatable},
        {CodeLanguage::Perl, &doc.perlCustomSource, &doc.perlTranslatable},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(LanguageName(c.language));
        // Addresses are compared because equal values would prove little: the switches all start
        // out false. The accessor must hand out the document's own field.
        EXPECT_EQ(&doc.CustomSourceOf(c.language), c.customSource);
        EXPECT_EQ(&doc.TranslatableOf(c.language), c.translatable);
        *c.translatable = true;
        // Set through the field's address and read through a const document, so read-only access
        // must lead to the same switch. It is cleared again before the next language's turn.
        EXPECT_TRUE(static_cast<const ResourceDocument&>(doc).TranslatableOf(c.language));
        *c.translatable = false;
    }
}
