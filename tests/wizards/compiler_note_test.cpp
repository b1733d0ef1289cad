// What a C++ wizard writes while the compiler's folders are not known, and
// what its note says of it: the note and the written names agree. Without
// the compiler's folders its headers (<vector>) are found nowhere, and the
// names below them are written in full; the toolkit's and the project's
// own headers are found without them, and the names stay plain.
#include "reading/CompileCommands.h"
#include "reading/CompilerSearchPaths.h"
#include "support/TestSupport.h"
#include "wizards/HandlerMerge.h"
#include "wizards/WizardMerge.h"
#include "wizards/class_fixtures.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace compiler_note {

const char kGenerated[] = "#ifndef SHOP_PNX_H\n#define SHOP_PNX_H\n#include <wx/wx.h>\n"
                          "const int ID_BUY = 10000;\n#endif\n";

const char kHeader[] = "#include <wx/wx.h>\nnamespace shop {\nclass BuyDialog: public wxDialog\n{\nprivate:\n"
                       "    // PNX: handler declarations for BuyDialog\n\n    wxDECLARE_EVENT_TABLE();\n};\n}\n";

const char kSourceBody[] = "#include \"buy.h\"\nnamespace shop {\n// PNX: event table for BuyDialog\n\n"
                           "wxBEGIN_EVENT_TABLE(BuyDialog, wxDialog)\nwxEND_EVENT_TABLE()\n\n"
                           "// PNX: handler implementations for BuyDialog\n\n}\n";

const std::string kCompilerNote = "The compiler's header folders are not known (g++ did not answer in 1 s); names "
                                  "below an #include not found are written in full.";
const std::string kToolkitNote = "The toolkit's header folders are not known (wx-config could not be run); names "
                                 "below an #include not found are written in full.";

struct NoteCase
{
    const char* what;
    const char* includes;  // the source's #include lines above its own header's
    const char* written;   // the event table's entry the wizard writes
};

const NoteCase kCases[] = {
    {"the toolkit's and the generated header only", "#include <wx/wx.h>\n#include \"shop_pnx.h\"\n",
     "    EVT_BUTTON( ID_BUY, BuyDialog::OnBuy )"},
    {"a header of the compiler's", "#include <vector>\n#include \"shop_pnx.h\"\n",
     "    EVT_BUTTON( ::ID_BUY, BuyDialog::OnBuy )"},
};

SourceLines Lines(const std::string& text)
{
    SourceLines lines;
    size_t start = 0;
    for (size_t end = text.find('\n'); end != std::string::npos; start = end + 1, end = text.find('\n', start))
        lines.push_back(wxString::FromUTF8(text.substr(start, end - start)));
    return lines;
}

bool FakeProgram(const std::string& path, const std::string& body)
{
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << "#!/bin/sh\n" << body;
        if (!out)
            return false;
    }
    return ::chmod(path.c_str(), 0755) == 0;
}

}  // namespace compiler_note

// A g++ that hangs (its limit set to a second) and no wx-config: each row's
// note and written line are taken from one wizard's reading.
TEST(CompilerNote, TheNoteSaysWhichNamesAreWrittenInFull)
{
    const std::string tree = TempDir().utf8_string() + "/compiler_note";
    const std::string programs = tree + "/programs";
    ::mkdir(tree.c_str(), 0755);
    ::mkdir(programs.c_str(), 0755);
    ASSERT_TRUE(compiler_note::FakeProgram(programs + "/g++", "exec /bin/sleep 600\n"));
    ASSERT_TRUE(WriteFileBytes(wxString::FromUTF8(tree + "/shop_pnx.h"), compiler_note::kGenerated));
    ASSERT_TRUE(WriteFileBytes(wxString::FromUTF8(tree + "/buy.h"), compiler_note::kHeader));
    std::string savedPath;
    if (const char* path = std::getenv("PATH"))
        savedPath = path;
    ::setenv("PATH", programs.c_str(), 1);
    SetCompilerSearchLimitForTesting(1);
    for (const compiler_note::NoteCase& c : compiler_note::kCases) {
        SCOPED_TRACE(c.what);
        // Each row asks anew, as the first wizard of a process does.
        SetCompilerSearchFoldersForTesting(std::nullopt);
        const std::string source = std::string(c.includes) + compiler_note::kSourceBody;
        ASSERT_TRUE(WriteFileBytes(wxString::FromUTF8(tree + "/buy.cpp"), source));
        MergeTexts texts;
        texts.language = CodeLanguage::Cpp;
        texts.headerName = "buy.h";
        texts.sourceName = "buy.cpp";
        texts.SetLines(MarkerFile::CppHeader, compiler_note::Lines(compiler_note::kHeader));
        texts.SetLines(MarkerFile::CppSource, compiler_note::Lines(source));
        std::vector<wxString> notes;
        texts.included = IncludedFilesOfBuild(wxString::FromUTF8(tree + "/buy.cpp"), IncludedFiles::Reader(), &notes);
        HandlerChoices choices = fixtures::ButtonClickChoices("OnBuy");
        choices.className = "BuyDialog";
        choices.controlId = "ID_BUY";
        const MergeResult result = MergeHandler(texts, choices);
        ASSERT_TRUE(result.Ok()) << result.message;
        ASSERT_EQ(result.blocks.size(), 3u);
        const SourceLines& lines = result.blocks[1].lines;
        const auto written =
            std::find_if(lines.begin(), lines.end(), [](const wxString& line) { return !line.empty(); });
        std::vector<std::string> shown;
        for (const wxString& note : notes)
            shown.push_back(note.utf8_string());
        // Together: what is written and what the note says of it.
        EXPECT_EQ(std::make_pair(written == lines.end() ? std::string() : written->utf8_string(), shown),
                  std::make_pair(std::string(c.written),
                                 std::vector<std::string>{compiler_note::kCompilerNote, compiler_note::kToolkitNote}));
    }
    ::setenv("PATH", savedPath.c_str(), 1);
    SetCompilerSearchLimitForTesting(20);
    SetCompilerSearchFoldersForTesting(std::nullopt);
}
