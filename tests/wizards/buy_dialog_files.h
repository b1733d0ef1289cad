// The small C++ project that the tests of the C++ wizards' notes share:
// BuyDialog of namespace shop in buy.h and buy.cpp, its event table empty,
// and the generated shop_pnx.h that declares ID_BUY. The tests vary the
// lines of buy.cpp above its #include of buy.h and the build around it,
// and ask the handler wizard for OnBuy of ID_BUY.
#pragma once

#include "reading/cppbuild/CompileCommands.h"
#include "support/TestSupport.h"
#include "wizards/CppBuildNotes.h"
#include "wizards/HandlerMerge.h"
#include "wizards/WizardMerge.h"
#include "wizards/class_fixtures.h"

#include <string>
#include <vector>

namespace buy_dialog {

const char kGenerated[] = "#ifndef SHOP_PNX_H\n#define SHOP_PNX_H\n#include <wx/wx.h>\n"
                          "const int ID_BUY = 10000;\n#endif\n";

const char kHeader[] = "#include <wx/wx.h>\nnamespace shop {\nclass BuyDialog: public wxDialog\n{\nprivate:\n"
                       "    // PNX: handler declarations for BuyDialog\n\n    wxDECLARE_EVENT_TABLE();\n};\n}\n";

const char kSourceBody[] = "#include \"buy.h\"\nnamespace shop {\n// PNX: event table for BuyDialog\n\n"
                           "wxBEGIN_EVENT_TABLE(BuyDialog, wxDialog)\nwxEND_EVENT_TABLE()\n\n"
                           "// PNX: handler implementations for BuyDialog\n\n}\n";

// Writes shop_pnx.h and buy.h into the folder.
inline bool WriteHeaders(const std::string& folder)
{
    return WriteFileBytes(wxString::FromUTF8(folder + "/shop_pnx.h"), kGenerated) &&
           WriteFileBytes(wxString::FromUTF8(folder + "/buy.h"), kHeader);
}

// The text's lines, each ended by a line break (what follows the last
// break is no line).
inline SourceLines Lines(const std::string& text)
{
    SourceLines lines;
    size_t start = 0;
    for (size_t end = text.find('\n'); end != std::string::npos; start = end + 1, end = text.find('\n', start))
        lines.push_back(wxString::FromUTF8(text.substr(start, end - start)));
    return lines;
}

// buy.h and buy.cpp (its text given, the file opened at `opened`) as the
// wizards read them; what the build couldn't tell goes to `build`.
inline MergeTexts BuyTexts(const std::string& opened, const std::string& source, BuildNotes* build)
{
    MergeTexts texts;
    texts.language = CodeLanguage::Cpp;
    texts.headerName = "buy.h";
    texts.sourceName = "buy.cpp";
    texts.SetLines(MarkerFile::CppHeader, Lines(kHeader));
    texts.SetLines(MarkerFile::CppSource, Lines(source));
    texts.included = IncludedFilesOfBuild(wxString::FromUTF8(opened), IncludedFiles::Reader(), build);
    return texts;
}

// The handler wizard's choices: OnBuy for a click of ID_BUY in BuyDialog.
inline HandlerChoices OnBuyChoices()
{
    HandlerChoices choices = fixtures::ButtonClickChoices("OnBuy");
    choices.className = "BuyDialog";
    choices.controlId = "ID_BUY";
    return choices;
}

// The notes the wizard shows under what it writes into the texts.
inline std::vector<std::string> NoteTexts(const BuildNotes& build, const MergeTexts& texts)
{
    std::vector<std::string> notes;
    for (const wxString& note : CppPairNoteLines(build, texts))
        notes.push_back(note.utf8_string());
    return notes;
}

}  // namespace buy_dialog
