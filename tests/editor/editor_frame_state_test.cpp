// What editor frames remember between runs: the values of one file's group
// going round through the configuration, the list of the last four
// documents and the groups it drops, names that must not become keys, and
// remembered values that no longer fit.
#include "editor/EditorFrameState.h"

#include <gtest/gtest.h>

#include <wx/fileconf.h>

#include <memory>
#include <vector>

namespace {

// Checks, on an in-memory configuration, how a frame's remembered state is written, read back and
// fitted to the displays. Each test that needs a configuration makes its own, so no entries carry
// over between tests or table rows. Values go in through WriteRememberedFrame and come out through
// ReadRememberedFrame, while Order reads the document list straight from its stored keys. The
// tests also write and probe raw paths under /LastFiles and /LastFilesOrder, so they pin the key
// layout as well as the functions' results.
std::unique_ptr<wxFileConfig> MemoryConfig()
{
    // No file names and no style flags: the configuration lives in memory.
    return std::make_unique<wxFileConfig>(wxString(), wxString(), wxString(), wxString(), 0);
}

std::vector<wxString> Order(wxConfigBase& config)
{
    std::vector<wxString> order;
    wxString value;
    // Reading stops at the first missing index, so entries after a gap would not show up. There is
    // no cap at four, so a fifth entry left behind would make the comparisons fail.
    for (int i = 0; config.Read(wxString::Format("/LastFilesOrder/item%d", i), &value); ++i)
        order.push_back(value);
    return order;
}

// One row: what is written, whether the header flag is stored with it, and what must come back,
// which differs where a value is corrected or left out.
struct RoundTrip
{
    const char* name;
    RememberedFrame written;
    bool withHeader;
    RememberedFrame read;
};

RememberedFrame Frame(int x, int y, int w, int h, int column, int line, bool headerHidden)
{
    RememberedFrame f;
    f.rect = wxRect(x, y, w, h);
    // Set for every row, which is why the round trip can expect a caret each time.
    f.hasCaret = true;
    f.caretColumn = column;
    f.caretLine = line;
    f.headerHidden = headerHidden;
    return f;
}

// The third row goes in as 50 by 199 and returns as 200 by 200, so width and height are raised
// separately, and 199 tests the value just under the limit.
const RoundTrip kRoundTrips[] = {
    {"everything of a C++ frame", Frame(30, 40, 700, 500, 5, 12, true), true, Frame(30, 40, 700, 500, 5, 12, true)},
    {"a script frame keeps no header flag", Frame(1, 2, 300, 300, 0, 0, true), false,
     Frame(1, 2, 300, 300, 0, 0, false)},
    {"a size below the minimum is raised", Frame(0, 0, 50, 199, 1, 1, false), true,
     Frame(0, 0, 200, 200, 1, 1, false)},
    {"a negative caret comes back as the start", Frame(0, 0, 400, 400, -3, -7, false), true,
     Frame(0, 0, 400, 400, 0, 0, false)},
};

}  // namespace

TEST(EditorFrameState, RememberedValuesGoRoundThroughTheConfiguration)
{
    for (const RoundTrip& c : kRoundTrips) {
        SCOPED_TRACE(c.name);
        auto config = MemoryConfig();
        ASSERT_TRUE(WriteRememberedFrame(*config, "project", "main.cpp", c.written, c.withHeader));
        const RememberedFrame read = ReadRememberedFrame(*config, "project", "main.cpp");
        EXPECT_EQ(read.rect, c.read.rect);
        EXPECT_TRUE(read.hasCaret);
        EXPECT_EQ(read.caretColumn, c.read.caretColumn);
        EXPECT_EQ(read.caretLine, c.read.caretLine);
        EXPECT_EQ(read.headerHidden, c.read.headerHidden);
        // A single write must also enter the document in the order list, exactly once.
        EXPECT_EQ(Order(*config), std::vector<wxString>{"project"});
    }
}

TEST(EditorFrameState, MissingValuesGiveTheDefaultsAndACaretNeedsBothValues)
{
    auto config = MemoryConfig();
    RememberedFrame read = ReadRememberedFrame(*config, "project", "main.cpp");
    EXPECT_EQ(read.rect, wxRect(20, 20, 600, 440));
    EXPECT_FALSE(read.hasCaret);
    EXPECT_FALSE(read.headerHidden) << "a file without remembered state shows its header";
    // Only the column is stored here; without a line beside it the caret counts as absent.
    config->Write("/LastFiles/project/main.cpp/CURSOR_X", 4L);
    EXPECT_FALSE(ReadRememberedFrame(*config, "project", "main.cpp").hasCaret);
}

TEST(EditorFrameState, NamesThatAreNoPlainFileNamesNeverBecomeKeys)
{
    // Each name is tried both as document and as file. In wxConfig paths a slash separates groups
    // and two dots climb to the parent, so such a name could address keys elsewhere.
    for (const char* bad : {"", "..", "a/b", "/etc", "x\\y"}) {
        SCOPED_TRACE(bad);
        auto config = MemoryConfig();
        EXPECT_EQ(RememberedGroup(bad, "main.cpp"), "");
        EXPECT_EQ(RememberedGroup("project", bad), "");
        EXPECT_FALSE(WriteRememberedFrame(*config, bad, "main.cpp", RememberedFrame(), true));
        EXPECT_FALSE(WriteRememberedFrame(*config, "project", bad, RememberedFrame(), true));
        EXPECT_FALSE(config->HasGroup("/LastFiles")) << "nothing written";
        EXPECT_FALSE(config->HasGroup("/LastFilesOrder"));
    }
}

TEST(EditorFrameState, TheLastFourDocumentsAreKeptAndTheOldestGroupGoes)
{
    auto config = MemoryConfig();
    for (const char* doc : {"K", "L", "M", "N"})
        WriteRememberedFrame(*config, doc, "a.py", RememberedFrame(), false);
    EXPECT_EQ(Order(*config), (std::vector<wxString>{"N", "M", "L", "K"}));

    // L moves from third place to the front, and the others keep their relative order.
    WriteRememberedFrame(*config, "L", "a.py", RememberedFrame(), false);
    EXPECT_EQ(Order(*config), (std::vector<wxString>{"L", "N", "M", "K"}));
    EXPECT_TRUE(config->HasGroup("/LastFiles/K")) << "reordering deletes nothing";

    WriteRememberedFrame(*config, "L", "b.py", RememberedFrame(), false);
    EXPECT_EQ(Order(*config), (std::vector<wxString>{"L", "N", "M", "K"})) << "already first";

    // A fifth document pushes out K, the last in the list, and its group goes with it; M becomes
    // last and keeps its group.
    WriteRememberedFrame(*config, "P", "a.py", RememberedFrame(), false);
    EXPECT_EQ(Order(*config), (std::vector<wxString>{"P", "L", "N", "M"}));
    EXPECT_FALSE(config->HasGroup("/LastFiles/K"));
    EXPECT_TRUE(config->HasGroup("/LastFiles/M"));
}

TEST(EditorFrameState, AStoredNameIsCheckedBeforeItDeletesAGroup)
{
    auto config = MemoryConfig();
    config->Write("/Keep/value", 1L);
    config->Write("/LastFiles/K/a.py/X", 1L);
    // A damaged or planted list: its oldest entry would name another group.
    const char* stored[] = {"N", "M", "L", "../Keep"};
    // Written directly, past the name checks, since WriteRememberedFrame would refuse the last
    // name. Taken relative to /LastFiles, it leads to /Keep.
    for (int i = 0; i < 4; ++i)
        config->Write(wxString::Format("/LastFilesOrder/item%d", i), stored[i]);
    UpdateRememberedOrder(*config, "P");
    EXPECT_EQ(Order(*config), (std::vector<wxString>{"P", "N", "M", "L"}));
    EXPECT_TRUE(config->HasEntry("/Keep/value"));
    // K is not in the stored list, so its group must survive: only a name dropped from the list
    // may cost a group.
    EXPECT_TRUE(config->HasGroup("/LastFiles/K"));
}

TEST(EditorFrameState, ARememberedRectangleIsKeptOnTheDisplays)
{
    // The second display starts at x 1280, where the first ends, and is smaller, so a result shows
    // which display was used for the fit.
    const std::vector<wxRect> displays = {wxRect(0, 0, 1280, 1024), wxRect(1280, 0, 800, 600)};
    struct Case
    {
        const char* name;
        wxRect stored;
        wxRect shown;
    } cases[] = {
        {"on the first display", wxRect(20, 20, 600, 440), wxRect(20, 20, 600, 440)},
        {"on the second display", wxRect(1300, 10, 600, 440), wxRect(1300, 10, 600, 440)},
        {"off every display", wxRect(5000, 4000, 600, 440), wxRect(20, 20, 600, 440)},
        {"larger than its display", wxRect(1300, 0, 2000, 2000), wxRect(1300, 0, 800, 600)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ClampToDisplays(c.stored, displays), c.shown);
    }
}
