// What start-up reads from the configuration and the exit routine writes:
// the corrected window geometry, keeping it on a display, the histories,
// and the sash position that follows from the screen width.
#include "app/CommandLine.h"
#include "app/MainFrame.h"
#include "app/PanelsmithApp.h"
#include "app/ProgramFiles.h"
#include "app/StartupSettings.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <wx/fileconf.h>
#include <wx/filename.h>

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
