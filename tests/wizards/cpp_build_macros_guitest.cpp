// The build's macros decide an #if below the toolkit's header in the window
// as they do in the wizards' own reading: a CMake project whose config.h
// (in the build folder, reached by the entry's -I) picks the namespace of
// the dialog's class, and a -D of the entry that picks an inline
// namespace. The window's pair is read as its wizards read it; the
// handler, the menu handler and the getter are applied to its editors, the
// class wizard plans its class, and the saved source compiles. The build's
// compiler is this machine's g++, with the toolkit's flags wx-config gives.
#include "editor/EditorFrames.h"
#include "editor/SourceEditor.h"
#include "editor/SourceViews.h"
#include "items/ControlEvents.h"
#include "model/ResourceDocument.h"
#include "support/EditorFrameSupport.h"
#include "support/TestSupport.h"
#include "wizards/ClassGenerator.h"
#include "wizards/GetterMerge.h"
#include "wizards/HandlerMerge.h"
#include "wizards/MergeEditors.h"
#include "wizards/wizard_test_document.h"

#include <gtest/gtest.h>

#include <wx/filename.h>

#include <algorithm>
#include <string>

namespace {

// The search resumes behind each inserted text, so a replacement that holds the searched text is
// not replaced again and the loop ends. `from` must not be empty, since an empty text is found at
// every position. With "@" and "app::ui::BuyDialog", "@::OnBuy" becomes
// "app::ui::BuyDialog::OnBuy"; with "BuyDialog" and "Foo", "shop::ui::BuyDialog" becomes
// "shop::ui::Foo".
std::string BuildMacrosReplaced(std::string text, const std::string& from, const std::string& to)
{
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// Copies the editor's text by its length, so the result stays as it was when the editor changes
// later.
std::string BuildMacrosText(const SourceEditor* editor)
{
    return std::string(editor->GetCharacterPointer(), static_cast<size_t>(editor->GetLength()));
}

// "@" stands for the dialog's class.
const char kClass[] = "class BuyDialog : public wxDialog\n{\npublic:\n    // PNX: method declarations for BuyDialog\n\n"
                      "private:\n    // PNX: member variable declarations for BuyDialog\n\n"
                      "    // PNX: handler declarations for BuyDialog\n    void OnBuy( wxCommandEvent &event );\n\n"
                      "    wxDECLARE_EVENT_TABLE();\n};\n\n// PNX: class declarations\n";
// Here "@" takes the class's qualified name, not its definition as in the headers: the table and
// the handler stand at global scope, outside the class's namespace. ID_SEND already has an entry
// for OnBuy, so the handler wizard adds a second one for the same id.
const char kSource[] = "#include \"shop.h\"\n// PNX: event table for BuyDialog\n\n"
                       "wxBEGIN_EVENT_TABLE(@, wxDialog)\n    EVT_BUTTON( ID_SEND, @::OnBuy )\nwxEND_EVENT_TABLE()\n\n"
                       "// PNX: handler implementations for BuyDialog\n\nvoid @::OnBuy( wxCommandEvent &event )\n{\n}\n\n"
                       "// PNX: class implementations\n";
// The ids are constants at global scope: ID_SEND for the handler, ID_NAME for the getter and
// ID_OPEN for the menu handler. FooFunc is what the class wizard's new class is built on. A
// declaration is enough, because the compile at the end checks syntax only and links nothing.
const char kGenerated[] = "#pragma once\n#include <wx/wx.h>\nconst int ID_SEND = 10000;\nconst int ID_NAME = 10001;\n"
                          "const int ID_OPEN = 10002;\n"
                          "wxSizer *FooFunc( wxWindow *parent, bool call_fit = true, bool set_sizer = true );\n";

// One project to write and build. A nullptr file is not written at all, while an empty `defines`
// only adds nothing to the command.
struct BuildMacrosCase
{
    const char* what;
    const char* defines;  // the entry's -D
    const char* config;   // build/config.h; nullptr: none
    const char* header;   // src/shop.h, "@" the class
    const char* ids;      // src/ids.h; nullptr: none
    // An inline namespace is left out of it: shop::ui::BuyDialog finds the class in shop::ui::v2
    // as well as in v3.
    const char* named;    // the class as the source names it
};

// Both branches open a namespace, and the one closing brace ends whichever was taken. The rows
// define TILL_KIOSK as 0 or 1, so its value decides, not whether it is defined: 0 gives app::ui, 1
// gives app::kiosk.
const char kConfigHeader[] = "#pragma once\n#include <wx/wx.h>\n#include \"config.h\"\n#include \"shop_pnx.h\"\n"
                             "#if TILL_KIOSK\nnamespace app::kiosk {\n#else\nnamespace app::ui {\n#endif\n@}\n";
const char kVersionHeader[] = "#pragma once\n#include <wx/wx.h>\n#include \"shop_pnx.h\"\nnamespace shop { namespace ui {\n"
                              "#if SHOP_V2\ninline namespace v2 {\n#else\ninline namespace v3 {\n#endif\n@}\n}\n}\n";

// A Debug build (no NDEBUG): the ids a Release build would define as
// macros are none.
const char kIdsHeader[] = "#pragma once\n#include <wx/wx.h>\n#include \"shop_pnx.h\"\n#include \"ids.h\"\n"
                          "namespace app::ui {\n@}\n";
// shop.h includes this below the generated header, so a reader that kept the branch would see
// ID_SEND both as a constant and as a macro. The row using it passes no -D of its own.
const char kIds[] = "#pragma once\n#include <wx/defs.h>\n\n#ifdef NDEBUG\n#define ID_SEND (wxID_HIGHEST + 1)\n"
                    "#define ID_NAME (wxID_HIGHEST + 2)\n#endif\n";

// The first two rows differ only in the value in config.h and the name expected, so a reading that
// always takes the same branch fails one of them.
const BuildMacrosCase kBuildMacrosCases[] = {
    {"config.h of the build folder, TILL_KIOSK 0", "", "#define TILL_KIOSK 0\n", kConfigHeader, nullptr,
     "app::ui::BuyDialog"},
    {"config.h of the build folder, TILL_KIOSK 1", "", "#define TILL_KIOSK 1\n", kConfigHeader, nullptr,
     "app::kiosk::BuyDialog"},
    {"-DSHOP_V2=1 picks an inline namespace", "-DSHOP_V2=1", nullptr, kVersionHeader, nullptr, "shop::ui::BuyDialog"},
    {"a Debug build: ids.h's #ifdef NDEBUG is dropped", "", nullptr, kIdsHeader, kIds, "app::ui::BuyDialog"},
};

// The frames are given a pointer to `document`, so they must be gone before the fixture is.
class CppBuildMacros : public ::testing::Test
{
protected:
    void SetUp() override
    {
        GetEditorFrameHost().documentBaseName = [] { return wxString("shop"); };
        AddWizardTestDocument(document, "ID_SEND", "Send", "MyDialogFunc", "MyMenuBarFunc");
    }

    void TearDown() override
    {
        // Needed although each row closes its windows: a failed ASSERT leaves the test before
        // that. The host is then reset, so the base name set above doesn't reach later tests.
        DestroyTopLevelWindows();
        GetEditorFrameHost() = EditorFrameHost();
    }

    ResourceDocument document;
};

}  // namespace

TEST_F(CppBuildMacros, EveryWizardInTheWindowTakesTheBranchTheBuildTakes)
{
    std::string wxFlags;
    ASSERT_EQ(RunCommand("wx-config --cxxflags", &wxFlags), 0) << wxFlags;
    // The flags go into a JSON string and a shell line; a newline left in would break the string
    // and end the command ahead of its -c.
    wxFlags.erase(std::remove(wxFlags.begin(), wxFlags.end(), '\n'), wxFlags.end());
    int row = 0;
    for (const BuildMacrosCase& c : kBuildMacrosCases) {
        SCOPED_TRACE(c.what);
        // A folder for each row keeps the config.h or ids.h of an earlier row out of one that has
        // none.
        const std::string tree = TempDir().utf8_string() + "/build_macros/" + std::to_string(row++);
        ASSERT_TRUE(wxFileName::Mkdir(wxString::FromUTF8(tree + "/build"), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
        ASSERT_TRUE(wxFileName::Mkdir(wxString::FromUTF8(tree + "/src"), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
        const wxString source = wxString::FromUTF8(tree + "/src/shop.cpp");
        const wxString header = wxString::FromUTF8(tree + "/src/shop.h");
        ASSERT_TRUE(WriteFileBytes(header, BuildMacrosReplaced(c.header, "@", kClass)));
        ASSERT_TRUE(WriteFileBytes(source, BuildMacrosReplaced(kSource, "@", c.named)));
        ASSERT_TRUE(WriteFileBytes(wxString::FromUTF8(tree + "/src/shop_pnx.h"), kGenerated));
        if (c.ids) {
            ASSERT_TRUE(WriteFileBytes(wxString::FromUTF8(tree + "/src/ids.h"), c.ids));
        }
        if (c.config) {
            ASSERT_TRUE(WriteFileBytes(wxString::FromUTF8(tree + "/build/config.h"), c.config));
        }
        // The same string goes into the build database and to the shell at the end, so the wizards
        // and the compiler work from the same flags.
        const std::string command = "g++ -std=c++17 " + std::string(c.defines) + " -I" + tree + "/build " + wxFlags +
                                    " -c " + tree + "/src/shop.cpp";
        // The command is put in unescaped, so it must hold no double quote or backslash.
        ASSERT_TRUE(WriteFileBytes(wxString::FromUTF8(tree + "/build/compile_commands.json"),
                                   "[{\"directory\": \"" + tree + "/build\", \"file\": \"" + tree +
                                       "/src/shop.cpp\", \"command\": \"" + command + "\"}]\n"));
        document.path = wxString::FromUTF8(tree + "/src/shop.pnx");
        SourceFrame* frame = OpenSourceFrame(&document, "shop", source, header, wxRect(20, 20, 700, 600));
        ASSERT_NE(frame, nullptr);
        CppSourceView* view = frame->GetView();
        const MergeTarget target = MergeTarget::ForCpp(*view);

        HandlerChoices handler;
        handler.className = "BuyDialog";
        handler.row = FindControlEvents("wxButton");
        handler.event = handler.row->Events()[0];
        handler.controlId = "ID_SEND";
        handler.method = "OnGift";
        // Each merge reads the editors again after the one before was applied, so the three
        // changes build on each other.
        const MergeResult gift = MergeHandler(target.Read(), handler);
        ASSERT_TRUE(gift.Ok()) << gift.message;
        ASSERT_TRUE(target.Apply(gift, frame, "handler"));
        const MergeResult open =
            MergeHandler(target.Read(), MenuHandlerChoices("BuyDialog", "ID_OPEN", 0, "OnOpen", "docPnxClass"));
        ASSERT_TRUE(open.Ok()) << open.message;
        ASSERT_TRUE(target.Apply(open, frame, "menu handler"));
        const MergeResult getter =
            MergeGetter(target.Read(), {"BuyDialog", "wxTextCtrl", "ID_NAME", "GetNameText", ""});
        ASSERT_TRUE(getter.Ok()) << getter.message;
        ASSERT_TRUE(target.Apply(getter, frame, "getter"));
        const std::string written = BuildMacrosText(view->GetSourceEditor());
        for (const char* method : {"OnGift", "OnOpen"})
            EXPECT_NE(written.find("void " + std::string(c.named) + "::" + method + "( wxCommandEvent &event )"),
                      std::string::npos)
                << written;
        EXPECT_NE(BuildMacrosText(view->GetHeaderEditor()).find("GetNameText()"), std::string::npos);

        // The class wizard, as its command reads the pair.
        const SourceLines headerLines = EditorLines(*view->GetHeaderEditor());
        const SourceLines sourceLines = EditorLines(*view->GetSourceEditor());
        const IncludedFiles included = IncludedBeside(*view);
        ClassChoices choices;
        choices.className = "Foo";
        choices.dialogFunction = "FooFunc";
        choices.Set(ClassOverride::OnOk);
        const ClassPlan plan = PlanClass({{MarkerFile::CppHeader, &headerLines, "shop.h", included},
                                          {MarkerFile::CppSource, &sourceLines, "shop.cpp", included}},
                                         choices);
        ASSERT_TRUE(plan.Ok()) << plan.message;
        // The new class is expected in the namespace of BuyDialog: app::kiosk::BuyDialog gives
        // "void app::kiosk::Foo::OnOk(wxCommandEvent &event)". It must match a whole line of the
        // plan's second insertion. The plan is never applied, so Foo is not in the source compiled
        // below.
        const std::string ok = "void " + BuildMacrosReplaced(c.named, "BuyDialog", "Foo") + "::OnOk(wxCommandEvent &event)";
        const SourceLines& implemented = plan.insertions.at(1).lines;
        EXPECT_NE(std::find(implemented.begin(), implemented.end(), wxString::FromUTF8(ok)), implemented.end()) << ok;

        // What the window wrote is what the build compiles.
        ASSERT_TRUE(frame->Save());
        // Run from the build folder, as the entry's "directory" says; -fsyntax-only leaves no
        // object file behind.
        std::string output;
        EXPECT_EQ(RunCommand(wxString::FromUTF8("cd " + tree + "/build && " + command + " -fsyntax-only"), &output), 0)
            << output;
        view->GetHeaderEditor()->DiscardEdits();
        view->GetSourceEditor()->DiscardEdits();
        // The next row changes the path of the document these windows share, so they go first.
        DestroyTopLevelWindows();
    }
}
