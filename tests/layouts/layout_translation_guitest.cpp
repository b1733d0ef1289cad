// With a message catalog loaded, the layouts show the translated texts,
// except those their tables mark as shown as written. The test catalog
// translates every text of every table, the marked ones included, so a text
// that went through the catalog by mistake shows.
#include "LayoutWalk.h"

#include "layouts/ProgramLayouts.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/translation.h>

#include <cstdint>
#include <map>
#include <string>

namespace
{

// Serves both as the name of the catalog's directory and as the language set on wxTranslations;
// the loader finds the file only when the two agree.
const char* const kTestLanguage = "eo";

// The prefix makes each translation differ from its source, so "OK" becomes "[eo] OK" and a label
// shows at once whether it went through the catalog.
wxString Translated(const wxString& text) { return "[eo] " + text; }

// Writes the lowest byte first whatever the byte order of the machine: 0x950412de becomes de 12 04
// 95.
void AppendUint32(std::string& out, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xff);
}

// A gettext catalog file (little-endian, no hash table) holding the pairs
// and the header that names the encoding.
std::string CatalogBytes(std::map<std::string, std::string> pairs)
{
    // The format wants the original texts sorted, and std::map keeps its keys in byte order. The
    // empty key sorts first and carries the header.
    pairs[""] = "Content-Type: text/plain; charset=UTF-8\n";
    const uint32_t count = static_cast<uint32_t>(pairs.size());
    // The file header is seven 32-bit numbers, 28 bytes, and each table entry is a length and an
    // offset, 8 bytes. With 3 pairs the originals start at 28, the translations at 52 and the
    // strings at 76.
    const uint32_t originals = 28;
    const uint32_t translations = originals + 8 * count;
    uint32_t offset = translations + 8 * count;

    std::string tables, strings;
    std::string originalTable, translationTable;
    for (const auto& pair : pairs)
    {
        // The length leaves out the closing zero byte, although that byte is written. The offset
        // counts from the start of the file and must be taken before the string is appended.
        AppendUint32(originalTable, static_cast<uint32_t>(pair.first.size()));
        AppendUint32(originalTable, offset + static_cast<uint32_t>(strings.size()));
        strings += pair.first + '\0';
    }
    // Walks the map in the same order as the loop above, so entry n of this table is the
    // translation of entry n of the other. The strings go on behind the originals.
    for (const auto& pair : pairs)
    {
        AppendUint32(translationTable, static_cast<uint32_t>(pair.second.size()));
        AppendUint32(translationTable, offset + static_cast<uint32_t>(strings.size()));
        strings += pair.second + '\0';
    }
    std::string bytes;
    AppendUint32(bytes, 0x950412de);
    AppendUint32(bytes, 0);
    AppendUint32(bytes, count);
    AppendUint32(bytes, originals);
    AppendUint32(bytes, translations);
    // The hash table has size zero, and the offset that follows for it is just where the strings
    // begin.
    AppendUint32(bytes, 0);
    AppendUint32(bytes, offset);
    return bytes + originalTable + translationTable + strings;
}

// Every text of every table, each translated.
std::map<std::string, std::string> EveryTableText()
{
    std::map<std::string, std::string> pairs;
    // Null and empty texts are skipped. An empty one would replace the header, which is stored
    // under the empty key. A text used by several tables simply writes the same pair again.
    auto add = [&](const char* text) {
        if (text && *text)
            pairs[text] = Translated(wxString::FromUTF8(text)).utf8_string();
    };
    for (const LayoutTable* table : ProgramLayoutTables())
    {
        for (size_t i = 0; i < table->count; ++i)
        {
            const LayoutText& text = table->rows[i].text;
            add(text.text);
            // The choices are a list ended by a null pointer; a row without choices has a null
            // list and adds nothing.
            for (const char* const* entry = text.choices; entry && *entry; ++entry)
                add(*entry);
        }
    }
    return pairs;
}

// Writes the catalog to a temporary directory, loads it as the global translations and only then
// opens the frame. If an assertion fails in SetUp, the test body is skipped but TearDown still
// runs.
class LayoutTranslation : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(wxTranslations::Get(), nullptr) << "another test left a catalog loaded";
        const wxString dir = TempDir();
        ASSERT_TRUE(wxFileName::Mkdir(dir + "/" + kTestLanguage, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
        ASSERT_TRUE(WriteFileBytes(dir + "/" + kTestLanguage + "/panelsmith.mo", CatalogBytes(EveryTableText())));
        // The prefix must be known before AddCatalog searches for the file, which it does under
        // the prefix and the language name.
        wxFileTranslationsLoader::AddCatalogLookupPathPrefix(dir);
        auto* translations = new wxTranslations;
        translations->SetLanguage(kTestLanguage);
        // Set takes ownership of the object. The local pointer stays valid until TearDown sets
        // another one.
        wxTranslations::Set(translations);
        ASSERT_TRUE(translations->AddCatalog("panelsmith"));
        frame = new wxFrame(nullptr, wxID_ANY, "translated", wxPoint(10, 10), wxSize(600, 600));
    }
    void TearDown() override
    {
        // Still null when SetUp stopped early.
        if (frame)
            frame->Destroy();
        PumpEvents();
        // Deletes the test's translations, so that later tests see plain texts and the next SetUp
        // finds none loaded.
        wxTranslations::Set(nullptr);
    }

    wxFrame* frame = nullptr;
};

}  // namespace

TEST_F(LayoutTranslation, TranslatedTextsFollowTheCatalogAndMarkedOnesDoNot)
{
    ASSERT_EQ(wxGetTranslation("Tooltip:"), Translated("Tooltip:")) << "the test catalog is not in use";
    // The expectation for each text: marked texts stay as written, the others carry the prefix.
    // Empty texts stay empty, since the catalog has no translation for them, only the header under
    // that key.
    const ExpectedText expected = [](const char* text, bool untranslated) {
        const wxString written = wxString::FromUTF8(text);
        return untranslated || written.empty() ? written : Translated(written);
    };
    for (const LayoutTable* table : ProgramLayoutTables())
    {
        auto* page = new wxPanel(frame, wxID_ANY);
        CreateCustomStandIns(*table, page);
        // The page takes the sizer, so destroying the page at the end of the round frees both.
        wxSizer* top = BuildLayout(*table, page, false, true);
        ExpectLayoutMatchesTable(*table, page, top, expected);
        page->Destroy();
    }
}

// Checks labels by literal text, independently of the tables' marks that the test above relies on.
// For "Never translate" the translated form must be found and the plain form must not, so a label
// left untranslated fails as well.
TEST_F(LayoutTranslation, UntranslatedTextsReadTheSameInEveryLanguage)
{
    // A few of the marked texts, by what the person sees.
    auto* settings = new wxPanel(frame, wxID_ANY);
    MiscSettingsPageFunc(settings, false, true);
    EXPECT_NE(settings->FindWindowByLabel("Tooltip:"), nullptr);
    EXPECT_NE(settings->FindWindowByLabel(Translated("Never translate")), nullptr);
    EXPECT_EQ(settings->FindWindowByLabel("Never translate"), nullptr);

    auto* about = new wxPanel(frame, wxID_ANY);
    AboutDialogFunc(about, false, true);
    EXPECT_NE(about->FindWindowByLabel(kAboutVersionText), nullptr);
    EXPECT_NE(about->FindWindowByLabel(Translated("OK")), nullptr);

    auto* tools = new wxPanel(frame, wxID_ANY);
    CreateCustomStandIns(ToolPanelTable(), tools);
    ToolPanelFunc(tools, false, true);
    EXPECT_NE(tools->FindWindowByLabel("wxSpinCtrl"), nullptr);
    EXPECT_NE(tools->FindWindowByLabel(Translated("ToggleButton")), nullptr);
}
