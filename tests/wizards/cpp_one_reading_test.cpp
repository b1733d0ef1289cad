// Every C++ wizard takes one reading of a header: the getter, which writes
// into the header, reads it as the source that includes it reads it (with
// the build's macros and the source's lines above), as the handler wizard,
// which writes into the source, does. A header of ids whose "#ifdef NDEBUG"
// defines ID_BUY as a macro in a Release build only: in a Debug build the
// macro is none, and both wizards write ID_BUY as the generated code's.
#include "wizards/GetterMerge.h"
#include "wizards/HandlerMerge.h"
#include "wizards/WizardMerge.h"
#include "reading/structure_test_lines.h"

#include <gtest/gtest.h>

#include <string>

namespace cpp_one_reading {

const char kHeader[] = "#include \"ids.h\"\n#include \"doc_pnx.h\"\n\nclass BuyDialog : public wxDialog\n{\npublic:\n"
                       "    // PNX: method declarations for BuyDialog\n\nprivate:\n"
                       "    // PNX: member variable declarations for BuyDialog\n\n"
                       "    // PNX: handler declarations for BuyDialog\n\n    wxDECLARE_EVENT_TABLE();\n};\n";
const char kSource[] = "#include \"app.h\"\n\n// PNX: event table for BuyDialog\n\n"
                       "wxBEGIN_EVENT_TABLE(BuyDialog, wxDialog)\nwxEND_EVENT_TABLE()\n\n"
                       "// PNX: handler implementations for BuyDialog\n";
const char kIds[] = "#pragma once\n// The ids of the shop's own windows.\n\n\n\n\n\n#ifdef NDEBUG\n"
                    "#define ID_BUY (wxID_HIGHEST + 1)\n#endif\n";

MergeTexts Texts(const char* commandLine)
{
    MergeTexts texts;
    texts.language = CodeLanguage::Cpp;
    texts.headerName = "app.h";
    texts.sourceName = "app.cpp";
    texts.SetLines(MarkerFile::CppHeader, TextLines(kHeader));
    texts.SetLines(MarkerFile::CppSource, TextLines(kSource));
    IncludedFiles included = [header = texts.Header()](const wxString& path, SourceLines* lines) {
        if (path == "app.h")
            *lines = header;
        else if (path == "ids.h")
            *lines = TextLines(kIds);
        else if (path == "doc_pnx.h")
            *lines = TextLines("#pragma once\n#include <wx/wx.h>\nconst int ID_BUY = 10000;\n");
        return path == "app.h" || path == "ids.h" || path == "doc_pnx.h";
    };
    // The entry's command is known whole.
    included.SetMacrosKnown(true);
    if (*commandLine)
        included.SetCommandLine(TextLines(commandLine));
    texts.included = included;
    return texts;
}

TEST(CppOneReading, TheGetterAndTheHandlerReadTheHeaderAlike)
{
    struct Case
    {
        const char* what;
        const char* commandLine;
        bool plain;  // both write ID_BUY; else they agree on whatever they do
    };
    const Case cases[] = {
        {"a Debug build: NDEBUG is none", "", true},
        {"a Release build: -DNDEBUG", "#define NDEBUG 1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HandlerChoices handler;
        handler.className = "BuyDialog";
        handler.row = FindControlEvents("wxButton");
        handler.event = handler.row->Events()[0];
        handler.controlId = "ID_BUY";
        handler.method = "OnBuy";
        const MergeResult handled = MergeHandler(Texts(c.commandLine), handler);
        const MergeResult got = MergeGetter(Texts(c.commandLine), {"BuyDialog", "wxButton", "ID_BUY", "GetBuy", ""});
        EXPECT_EQ(handled.Ok(), got.Ok()) << handled.message << " | " << got.message;
        if (!c.plain)
            continue;
        ASSERT_TRUE(handled.Ok()) << handled.message;
        ASSERT_TRUE(got.Ok()) << got.message;
        EXPECT_EQ(handled.blocks.at(1).lines.at(0).Strip(wxString::both), "EVT_BUTTON( ID_BUY, BuyDialog::OnBuy )");
        EXPECT_NE(got.blocks.at(0).lines.at(0).Find("ID_BUY"), wxNOT_FOUND) << got.blocks.at(0).lines.at(0);
    }
}

}  // namespace cpp_one_reading
