// What start-up reads from the configuration and the exit routine writes:
// the corrected window geometry, keeping it on a display, the histories,
// and the sash position that follows from the screen width; a damaged
// settings file, numbers out of every range, and the reference book kept
// apart from the settings file.
#include "batch/CommandLine.h"
#include "app/MainFrame.h"
#include "app/PanelsmithApp.h"
#include "batch/ProgramFiles.h"
#include "app/StartupSettings.h"
#include "app/ToolkitReference.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/log.h>

#include <memory>

namespace
{

// A configuration store in a fresh file of its own.
std::unique_ptr<wxFileConfig> FreshConfig()
{
    wxString path = TempDir() + "/settings.ini";
    return std::make_unique<wxFileConfig>("Panelsmith", "Quillbrook", path, wxString(), wxCONFIG_USE_LOCAL_FILE);
}

}  // namespace

TEST(StartupGeometry, StoredValuesAreCorrectedInOrder)
{
    struct Case
    {
        WindowGeometry stored;
        WindowGeometry expected;
    };
    const Case cases[] = {
        {{2500, 100, 800, 600}, {10, 100, 800, 600}},
        {{-30, 20, 800, 430}, {0, 20, 794, 430}},
        {{20, -1, 610, 152}, {20, 0, 610, 250}},  // 146 after the reduction, then out of range
        {{20, 20, 200, 150}, {20, 20, 200, 150}},
        {{20, 20, 3001, 3000}, {20, 20, 400, 3000}},
        {{20, 20, 199, 3001}, {20, 20, 400, 250}},
        {{20, 2001, 610, 430}, {20, 10, 610, 430}},
        {{2000, 2000, 610, 430}, {2000, 2000, 610, 430}},
        {{-5, 20, 205, 430}, {0, 20, 400, 430}},  // 199 after the reduction
    };
    for (const Case& c : cases)
    {
        WindowGeometry g = CorrectStoredGeometry(c.stored);
        EXPECT_EQ(g.Rect(), c.expected.Rect()) << c.stored.x << "," << c.stored.y << " " << c.stored.width << "x"
                                               << c.stored.height;
    }
}

TEST(StartupGeometry, DefaultsWithoutStartUpAndCorrectionWithIt)
{
    auto config = FreshConfig();
    EXPECT_EQ(ReadStartupGeometry(config.get()).Rect(), wxRect(20, 20, 610, 430));

    config->Write("/StartUp/X", 2100L);
    EXPECT_EQ(ReadStartupGeometry(config.get()).Rect(), wxRect(10, 20, 610, 430));

    WriteStartupGeometry(config.get(), wxRect(30, 40, 700, 500));
    EXPECT_EQ(ReadStartupGeometry(config.get()).Rect(), wxRect(30, 40, 700, 500));
}

TEST(StartupGeometry, WindowIsKeptOnADisplay)
{
    const std::vector<wxRect> one = {wxRect(0, 0, 1024, 768)};
    const std::vector<wxRect> two = {wxRect(0, 0, 1024, 768), wxRect(1024, 0, 1280, 1024)};
    struct Case
    {
        wxRect window;
        std::vector<wxRect> displays;
        wxRect expected;
    };
    const Case cases[] = {
        {wxRect(20, 20, 610, 430), one, wxRect(20, 20, 610, 430)},
        // Partly off the right edge, but the caption can still be grabbed.
        {wxRect(900, 100, 610, 430), one, wxRect(900, 100, 610, 430)},
        // On a display that is gone: back onto the first one.
        {wxRect(1500, 100, 610, 430), one, wxRect(20, 20, 610, 430)},
        {wxRect(1500, 100, 610, 430), two, wxRect(1500, 100, 610, 430)},
        // Larger than the display: shrunk to fit.
        {wxRect(0, 0, 2000, 1500), one, wxRect(0, 0, 1024, 768)},
        {wxRect(3000, 3000, 2000, 1500), one, wxRect(0, 0, 1024, 768)},
        // The caption above the top edge cannot be grabbed.
        {wxRect(100, -200, 610, 430), one, wxRect(20, 20, 610, 430)},
        {wxRect(20, 20, 610, 430), {}, wxRect(20, 20, 610, 430)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KeepOnDisplays(c.window, c.displays), c.expected) << c.window.x << "," << c.window.y;
}

TEST(StartupHistories, GroupCountDecidesHowManyKeysAreRead)
{
    auto config = FreshConfig();
    wxArrayString list;
    ReadHistory(config.get(), "/Searchlist", &list);
    EXPECT_TRUE(list.empty());

    // Two entries, item0 and item2: item0 and item1 are looked up.
    config->Write("/Searchlist/item0", "first");
    config->Write("/Searchlist/item2", "third");
    config->SetPath("/Other");
    ReadHistory(config.get(), "/Searchlist", &list);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0], "first");
    EXPECT_EQ(config->GetPath(), "/Other");
}

TEST(StartupHistories, AtMostTwentyEntriesAreWrittenNewestFirst)
{
    auto config = FreshConfig();
    config->Write("/Replacelist/item24", "old key stays");
    wxArrayString list;
    for (int i = 0; i < 25; ++i)
        list.Add(wxString::Format("text %d", i));
    WriteHistory(config.get(), "/Replacelist", list);
    EXPECT_EQ(config->Read("/Replacelist/item0"), "text 0");
    EXPECT_EQ(config->Read("/Replacelist/item19"), "text 19");
    EXPECT_FALSE(config->Exists("/Replacelist/item20"));
    EXPECT_EQ(config->Read("/Replacelist/item24"), "old key stays");

    wxArrayString back;
    ReadHistory(config.get(), "/Replacelist", &back);
    ASSERT_EQ(back.size(), 20u);
    EXPECT_EQ(back[19], "text 19");
}

TEST(StartupScreen, SashFollowsTheScreenWidth)
{
    EXPECT_FALSE(IsWideScreen(800));
    EXPECT_TRUE(IsWideScreen(801));
    EXPECT_EQ(InitialSashPosition(IsWideScreen(800)), 180);
    EXPECT_EQ(InitialSashPosition(IsWideScreen(801)), 260);
}

TEST(ProgramFiles, HelpBookIsNamedByLanguageWithoutFallback)
{
    EXPECT_EQ(HelpBookName(""), "help.hhp");
    EXPECT_EQ(HelpBookName("zh_TW"), "help_zh_TW.hhp");

    wxString exeDir = TempDir();
    wxString dataDir = TempDir();
    ASSERT_TRUE(wxFileName::Mkdir(exeDir + "/helpfiles/wxDocs", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    ASSERT_TRUE(wxFileName::Mkdir(dataDir + "/helpfiles", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    WriteFileBytes(exeDir + "/helpfiles/help.hhp", "book");
    WriteFileBytes(exeDir + "/helpfiles/wxDocs/wxdoc.hhp", "book");
    WriteFileBytes(dataDir + "/helpfiles/help.hhp", "book");
    WriteFileBytes(dataDir + "/helpfiles/help_de.hhp", "book");
    wxArrayString dirs;
    dirs.Add(exeDir);
    dirs.Add(dataDir);

    // The executable's directory comes first; the data directory next.
    EXPECT_EQ(FindHelpBook(dirs, HelpBookName("")), exeDir + "/helpfiles/help.hhp");
    EXPECT_EQ(FindHelpBook(dirs, HelpBookName("de")), dataDir + "/helpfiles/help_de.hhp");
    EXPECT_EQ(FindHelpBook(dirs, "wxDocs/wxdoc.hhp"), exeDir + "/helpfiles/wxDocs/wxdoc.hhp");
    // A translated book that is missing is not replaced by help.hhp.
    EXPECT_EQ(FindHelpBook(dirs, HelpBookName("zh_TW")), "");
}

TEST(ProgramFiles, RelativePathsBecomeAbsolute)
{
    wxFileName name = NormalizedFileName("some/dir/../Sample.PNX");
    EXPECT_TRUE(name.IsAbsolute());
    EXPECT_EQ(name.GetFullName(), "Sample.PNX");
    EXPECT_EQ(name.GetDirs().Last(), "some");
}

TEST(StartupFile, CommandLineNamesTheFileForTheWindow)
{
    struct Case
    {
        std::vector<const char*> args;
        const char* file;
    };
    const Case cases[] = {
        {{"panelsmith"}, ""},
        {{"panelsmith", "dialogs.pnx"}, "dialogs.pnx"},
        {{"panelsmith", "dialogs.pnx", "-s"}, "dialogs.pnx"},
        // A switch before the file does not hide it.
        {{"panelsmith", "-q", "dialogs.pnx"}, "dialogs.pnx"},
        // Unparsable command lines: the first argument as it came.
        {{"panelsmith", "a.pnx", "b.pnx", "-c"}, "a.pnx"},
        {{"panelsmith", "-z", "dialogs.pnx"}, "-z"},
        {{"panelsmith", "notes.txt"}, "notes.txt"},
        // Names that are not ASCII, or not even UTF-8, name the same bytes.
        {{"panelsmith", "caf\xc3\xa9.pnx"}, "caf\xc3\xa9.pnx"},
        {{"panelsmith", "caf\xe9.pnx", "-q"}, "caf\xe9.pnx"},
    };
    for (const Case& c : cases)
    {
        std::vector<char*> argv;
        for (const char* arg : c.args)
            argv.push_back(const_cast<char*>(arg));
        argv.push_back(nullptr);
        const std::vector<wxString> texts = ArgumentTexts(int(c.args.size()), argv.data());
        const wxString file = StartupFileArgument(wxArrayString(texts.size(), texts.data()));
        EXPECT_EQ(std::string(file.mb_str(FileSystemNames())), c.file) << c.args.back();
    }
}

// ---- The settings file ------------------------------------------------------------

namespace
{

// Counts the log messages of warning level or worse while it lives; the
// test program fails a test on any wx assert by itself.
class LogCounter : public wxLog
{
public:
    LogCounter() : m_previous(wxLog::SetActiveTarget(this)) {}
    ~LogCounter() override { wxLog::SetActiveTarget(m_previous); }
    int count = 0;

protected:
    void DoLogRecord(wxLogLevel level, const wxString&, const wxLogRecordInfo&) override
    {
        if (level <= wxLOG_Warning)
            ++count;
    }

private:
    wxLog* m_previous;
};

}  // namespace

// What trying the program found: an empty key ("=oops") made the toolkit
// assert on every start, and other damage logs an error each time. Such a
// file gives the defaults and one warning, once: it is set aside and the
// next settings are written afresh.
TEST(SettingsFile, ADamagedFileGivesTheDefaultsAndOneWarning)
{
    const struct
    {
        const char* text;
        bool damaged;
    } cases[] = {
        {"=oops\n[StartUp]\nWidth=700\n", true},
        {"[StartUp]\n = \nWidth=700\n", true},
        {"[StartUp\nWidth=700\n", true},
        {"[StartUp]\nWidth 700\n", true},
        {"[StartUp]]x\nWidth=700\n", true},
        {"# a comment\n\n[StartUp]\nWidth=700\n; another\n", false},
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const wxString path = TempDir() + "/.Panelsmith";
        ASSERT_TRUE(WriteFileBytes(path, c.text));
        EXPECT_EQ(IsSoundSettingsText(c.text), !c.damaged);
        LogCounter logs;
        wxString warning;
        std::unique_ptr<wxFileConfig> config = OpenSettingsFile(path, &warning);
        ASSERT_NE(config, nullptr);
        const WindowGeometry geometry = ReadStartupGeometry(config.get());
        EXPECT_EQ(logs.count, 0);
        EXPECT_EQ(warning.empty(), !c.damaged);
        if (!c.damaged) {
            EXPECT_EQ(geometry.width, *c.text ? 700 : 610);
            continue;
        }
        EXPECT_EQ(geometry.Rect(), WindowGeometry().Rect());
        // The damaged file is kept aside, named in the warning.
        EXPECT_EQ(ReadFileBytes(path + ".damaged"), c.text);
        EXPECT_TRUE(warning.Contains(path + ".damaged")) << warning;
        // The next settings are written and read back without a word.
        WriteStartupGeometry(config.get(), wxRect(30, 40, 650, 450));
        ASSERT_TRUE(config->Flush());
        config.reset();
        config = OpenSettingsFile(path, &warning);
        EXPECT_TRUE(warning.empty()) << warning;
        EXPECT_EQ(ReadStartupGeometry(config.get()).Rect(), wxRect(30, 40, 650, 450));
        EXPECT_EQ(logs.count, 0);
    }
}

// Every number read from the settings is clamped into its range before the
// program computes with it; text that is no number gives the fallback.
TEST(SettingsFile, EveryNumberReadIsClamped)
{
    auto config = FreshConfig();
    const struct
    {
        const char* stored;
        long expected;
    } cases[] = {
        {"42", 42},     {" -7 ", -7},    {"-9223372036854775808", -100}, {"9223372036854775807", 100},
        {"99999999999999999999999", 100}, {"1e300", 100}, {"-1e300", -100}, {"nan", 5},
        {"abc", 5},     {"", 5},         {"700", 100},
    };
    for (const auto& c : cases) {
        config->Write("/Numbers/value", wxString(c.stored));
        EXPECT_EQ(ReadSettingsNumber(config.get(), "/Numbers/value", 5, -100, 100), c.expected) << c.stored;
    }
    EXPECT_EQ(ReadSettingsNumber(config.get(), "/Numbers/missing", 5, -100, 100), 5);

    // The window geometry: a width of -2^63 with a negative position used
    // to overflow while it was corrected.
    const struct
    {
        const char* key;
        const char* stored;
        wxRect expected;
    } geometry[] = {
        {"/StartUp/Width", "-9223372036854775808", wxRect(0, 20, 400, 430)},
        {"/StartUp/Height", "-9223372036854775808", wxRect(0, 20, 604, 250)},
        {"/StartUp/Width", "9223372036854775807", wxRect(0, 20, 400, 430)},
        {"/StartUp/Y", "-9223372036854775808", wxRect(0, 0, 604, 424)},
    };
    for (const auto& g : geometry) {
        auto stored = FreshConfig();
        stored->Write("/StartUp/X", -1L);
        stored->Write(g.key, wxString(g.stored));
        EXPECT_EQ(ReadStartupGeometry(stored.get()).Rect(), g.expected) << g.key << "=" << g.stored;
    }
}

// The reference book is generated into the cache directory, never at, in
// or beside the settings file, whose path must stay a writable file.
TEST(ToolkitReferenceBook, GoesToTheCacheApartFromTheSettings)
{
    const struct
    {
        const char* cache;
        const char* settings;
        const char* book;
    } cases[] = {
        {"/home/u/.cache", "/home/u/.Panelsmith", "/home/u/.cache/panelsmith/wxDocs"},
        {"/home/u/.cache/", "/home/u/.Panelsmith", "/home/u/.cache/panelsmith/wxDocs"},
        {"/home/u/.Panelsmith", "/home/u/.Panelsmith", ""},
        {"/home/u/.Panelsmith/cache", "/home/u/.Panelsmith", ""},
        {"/home/u/x/../.Panelsmith", "/home/u/.Panelsmith", ""},
        {"/a", "/a/panelsmith/wxDocs/.Panelsmith", ""},
        {"", "/home/u/.Panelsmith", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReferenceBookDirectory(c.cache, c.settings), c.book) << c.cache << " " << c.settings;

    // The book the help command writes, then the settings written at exit.
    const wxString html = TempDir();
    for (const ReferenceSection& section : kReferenceSections)
        WriteFileBytes(html + "/" + section.page, "<html></html>");
    const wxString directory = UserReferenceBookDirectory("Panelsmith");
    ASSERT_FALSE(directory.empty());
    wxString error;
    ASSERT_FALSE(WriteReferenceBook(html, directory, &error).empty()) << error;
    const wxString settings = wxFileConfig::GetLocalFileName("Panelsmith");
    wxString warning;
    std::unique_ptr<wxFileConfig> config = OpenSettingsFile(settings, &warning);
    config->Write("/FileHistory/First", "/tmp/a.pnx");
    EXPECT_TRUE(config->Flush());
    EXPECT_TRUE(wxFileName::FileExists(settings));
    EXPECT_FALSE(wxFileName::DirExists(settings));
    // The home directory is shared by all tests.
    config.reset();
    wxRemoveFile(settings);
    wxFileName::Rmdir(wxFileName(directory).GetPath(), wxPATH_RMDIR_RECURSIVE);
}

// Earlier versions left the book in a directory at the settings file's
// path: opening the settings removes such a directory when it holds the
// book alone, and leaves any other directory there.
TEST(ToolkitReferenceBook, AnOldBookAtTheSettingsPathGoesAway)
{
    for (bool somethingElse : {false, true}) {
        SCOPED_TRACE(somethingElse ? "with another file" : "the book alone");
        const wxString path = TempDir() + "/.Panelsmith";
        ASSERT_TRUE(wxFileName::Mkdir(path + "/wxDocs", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
        WriteFileBytes(path + "/wxDocs/wxdoc.hhp", "book");
        WriteFileBytes(path + "/wxDocs/wxdoc.hhc", "contents");
        if (somethingElse)
            WriteFileBytes(path + "/notes.txt", "mine");
        wxString warning;
        LogCounter logs;
        std::unique_ptr<wxFileConfig> config = OpenSettingsFile(path, &warning);
        config->Write("/misc/value", 1L);
        const bool flushed = config->Flush();
        config.reset();
        if (somethingElse) {
            EXPECT_EQ(ReadFileBytes(path + "/notes.txt"), "mine");
            EXPECT_TRUE(wxFileName::DirExists(path));
            continue;
        }
        EXPECT_TRUE(flushed);
        EXPECT_TRUE(wxFileName::FileExists(path));
        EXPECT_EQ(logs.count, 0);
    }
}

// Settings written at exit: where their file can't be written (a file
// where its folder should be, which stops root too), the toolkit logs
// nothing, so the window program shows no box that waits for a click as it
// ends; the one line it prints names the file and what is not kept.
TEST(SettingsAtExit, AFileThatCantBeWrittenIsSaidOnceWithoutALog)
{
    const wxString blocker = TempDir() + "/not_a_folder";
    ASSERT_TRUE(WriteFileBytes(blocker, "a file"));
    const struct
    {
        wxString path;
        bool written;
    } rows[] = {{blocker + "/.Panelsmith", false}, {TempDir() + "/exit_settings.ini", true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.path.utf8_string());
        wxRemoveFile(row.path);
        auto config =
            std::make_unique<wxFileConfig>(wxString(), wxString(), row.path, wxString(), wxCONFIG_USE_LOCAL_FILE);
        config->Write("/FileHistory/file1", "/tmp/a.pnx");
        LogCounter logs;
        wxString problem;
        EXPECT_EQ(WriteSettingsAtExit(std::move(config), row.path, &problem), row.written);
        EXPECT_EQ(logs.count, 0);
        EXPECT_EQ(wxFileName::FileExists(row.path), row.written);
        if (row.written)
            EXPECT_EQ(problem, "");
        else
            EXPECT_EQ(problem, "The settings file " + row.path +
                                   " can't be written: the settings and the recent files of this session are not "
                                   "kept.");
    }
}
