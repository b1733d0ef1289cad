// The Perl wizards as a Perl editor frame runs them read the modules the
// file's "use" statements load from the disk, found as the program's perl
// finds them in a distribution (bin/ and lib/): where one of them loads
// the generated code in package main while perl compiles the file, the
// handler, menu handler and getter write the generated identifiers
// plainly; where the module isn't found, with the guard that keeps
// perl -w from taking a name used once for a typo. A module the class's
// package loads whose import sets its caller's @ISA leaves the class not
// shown a window: the handler wizard refuses to bind on its object.
#include "editor/EditorFrames.h"
#include "editor/EditorWizards.h"
#include "editor/SourceEditor.h"
#include "editor/SourceViews.h"
#include "items/ButtonItems.h"
#include "items/DocumentBuilding.h"
#include "items/MenuBarItem.h"
#include "items/MenuEntryItem.h"
#include "items/SizerItem.h"
#include "items/TextCtrlItem.h"
#include "layouts/LayoutIds.h"
#include "model/ResourceDocument.h"
#include "support/EditorFrameSupport.h"
#include "support/TestSupport.h"
#include "wizards/CodeWizardCommands.h"
#include "wizards/GetterDialog.h"
#include "wizards/HandlerDialog.h"
#include "wizards/MenuHandlerDialog.h"
#include "wizards/wizard_test_document.h"

#include <gtest/gtest.h>

#include <wx/filename.h>
#include <wx/msgdlg.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>

#include <string>
#include <vector>

namespace {

// The class BuyDialog below `head`, the lines that load what the program
// uses.
std::string PerlProgram(const std::string& head)
{
    return "#!/usr/bin/perl\nuse strict;\nuse warnings;\n" + head +
           "use Wx;\n\n# PNX: classes\n\npackage BuyDialog;\nuse base 'Wx::Dialog';\n\nsub new {\n"
           "    my $self = shift->SUPER::new(@_);\n"
           "    # PNX: handler declarations for BuyDialog\n    return $self;\n}\n\n"
           "# PNX: methods for BuyDialog\n\n# PNX: handler implementations for BuyDialog\n\npackage main;\n1;\n";
}

// The lines of the editor that name one of the generated identifiers,
// without their indentation.
std::vector<std::string> IdentifierLines(const SourceEditor* editor)
{
    std::vector<std::string> found;
    for (int i = 0; i < editor->GetLineCount(); ++i) {
        const wxString line = editor->GetLineText(i);
        if (line.Contains("ID_BUY") || line.Contains("ID_NAME") || line.Contains("ID_OPEN"))
            found.push_back(wxString(line).Trim(false).Trim().utf8_string());
    }
    return found;
}

void SetField(wxDialog* wizard, int id, const wxString& text)
{
    auto* field = wxDynamicCast(wizard->FindWindow(id), wxTextCtrl);
    ASSERT_NE(field, nullptr) << id;
    field->SetValue(text);
}

// Queues the answer to the handler wizard: a handler `method` for the
// button ID_BUY, Add pressed; *added whether it added one.
void ExpectHandlerWizard(const char* method, bool* added)
{
    ExpectModalCall(
        [method, added](wxDialog* dialog) {
            auto* wizard = dynamic_cast<HandlerDialog*>(dialog);
            EXPECT_NE(wizard, nullptr);
            if (!wizard)
                return int(wxID_CANCEL);
            wizard->SetControlType("wxButton", true);
            SetField(wizard, ID_HANDLER_CONTROL_ID, "ID_BUY");
            SetField(wizard, ID_HANDLER_METHOD, method);
            *added = wizard->Add();
            return int(wxID_CANCEL);
        },
        "handler wizard");
}

// The editor frame on the distribution's file `file` (below `dist`), the
// text written there first; the document beside it, in `dist`.
ScriptFrame* OpenDistributionFile(ResourceDocument* document, const wxString& dist, const char* file,
                                  const std::string& text)
{
    document->path = dist + "/shop.pnx";
    const wxString path = dist + "/" + file;
    if (!WriteFileBytes(path, text)) {
        ADD_FAILURE() << "can't write " << path;
        return nullptr;
    }
    return OpenScriptFrame(document, file, path, CodeLanguage::Perl, true, wxRect(20, 20, 700, 600));
}

// Closes the frame without saving what the wizards wrote.
void CloseUnsaved(ScriptFrame* frame)
{
    frame->GetView()->GetEditor()->DiscardEdits();
    frame->Destroy();
    PumpEvents();
}

class PerlUsedModuleWizards : public ::testing::Test
{
protected:
    void SetUp() override
    {
        GetEditorFrameHost().documentBaseName = [] { return wxString("shop"); };
        ConnectCodeWizards();
        AddWizardTestDocument(document, "ID_BUY", "Buy", "BuyDialogFunc", "ShopMenuBarFunc");
    }

    void TearDown() override
    {
        DestroyTopLevelWindows();
        GetEditorFrameHost() = EditorFrameHost();
        for (EditorWizardRow& wizard : EditorWizards)
            wizard.run = nullptr;
    }

    ResourceDocument document;
};

}  // namespace

// Failing first: a module of lib/ opened in the editor got
// "do { no warnings 'once'; $main::ID_BUY }" from each wizard (the modules
// it uses were looked for below its own folder only); without the
// editor's path handed to the merge, every row did.
TEST_F(PerlUsedModuleWizards, AModuleTheProgramUsesLoadsTheGeneratedCode)
{
    const std::string plain = "$main::";
    const std::string guarded = "do { no warnings 'once'; $main::";
    const struct
    {
        const char* name;
        const char* path;  // the file the editor opens, below the distribution
        std::string text;
        const std::string& id;  // how each identifier starts
    } cases[] = {
        {"the program in bin/, the module through use lib", "bin/shop",
         PerlProgram("use FindBin;\nuse lib \"$FindBin::Bin/../lib\";\nuse Shop::UI::Designer;\n"), plain},
        {"the program in bin/, the module in lib/ beside it", "bin/shop", PerlProgram("use Shop::UI::Designer;\n"),
         plain},
        {"a module of the distribution's lib/", "lib/Shop/Register.pm",
         PerlProgram("package Shop::Register;\nuse Shop::UI::Designer;\n"), plain},
        {"the module not found", "bin/shop",
         PerlProgram("use FindBin;\nuse lib \"$FindBin::Bin/../lib\";\nuse Shop::UI::Missing;\n"), guarded},
    };
    int row = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const wxString dist = TempDir() + wxString::Format("/perl_used/%d", ++row);
        ASSERT_TRUE(wxFileName::Mkdir(dist + "/lib/Shop/UI", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
        ASSERT_TRUE(wxFileName::Mkdir(dist + "/bin", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
        ASSERT_TRUE(WriteFileBytes(dist + "/lib/Shop/UI/Designer.pm", "package main;\nrequire 'Shop/UI/shop_pnx.pl';\n1;\n"));
        ScriptFrame* frame = OpenDistributionFile(&document, dist, c.path, c.text);
        ASSERT_NE(frame, nullptr);

        bool handled = false;
        ExpectHandlerWizard("OnBuy", &handled);
        SendMenuCommand(frame, EdAddScriptHandler);
        CheckModalExpectations();
        EXPECT_TRUE(handled);

        bool menu = false;
        ExpectModalCall(
            [&](wxDialog* dialog) {
                auto* wizard = dynamic_cast<MenuHandlerDialog*>(dialog);
                EXPECT_NE(wizard, nullptr);
                if (!wizard)
                    return int(wxID_CANCEL);
                wxTreeCtrl* tree = wizard->GetTree();
                wxTreeItemIdValue cookie;
                const wxTreeItemId fileMenu = tree->GetFirstChild(tree->GetRootItem(), cookie);
                tree->SelectItem(tree->GetFirstChild(fileMenu, cookie));
                EXPECT_TRUE(PumpUntil([&] { return wizard->Choices().controlId == "ID_OPEN"; }));
                SetField(wizard, ID_HANDLER_METHOD, "OnOpen");
                menu = wizard->Add();
                return int(wxID_CANCEL);
            },
            "menu handler wizard");
        SendMenuCommand(frame, EdAddScriptMenuHandler);
        CheckModalExpectations();
        EXPECT_TRUE(menu);

        bool got = false;
        ExpectModalCall(
            [&](wxDialog* dialog) {
                auto* wizard = dynamic_cast<GetterDialog*>(dialog);
                EXPECT_NE(wizard, nullptr);
                if (!wizard)
                    return int(wxID_CANCEL);
                SetField(wizard, ID_HANDLER_CONTROL_TYPE, "wxTextCtrl");
                SetField(wizard, ID_HANDLER_CONTROL_ID, "ID_NAME");
                SetField(wizard, ID_HANDLER_METHOD, "GetNameText");
                got = wizard->Add();
                return int(wxID_CANCEL);
            },
            "getter wizard");
        SendMenuCommand(frame, EdAddScriptGetter);
        CheckModalExpectations();
        EXPECT_TRUE(got);

        SourceEditor* editor = frame->GetView()->GetEditor();
        const auto spelled = [&](const char* name) { return c.id + name + (&c.id == &plain ? "" : " }"); };
        // The menu handler's binding goes in above the button's.
        EXPECT_EQ(IdentifierLines(editor),
                  (std::vector<std::string>{"Wx::Event::EVT_MENU( $self, " + spelled("ID_OPEN") + ", \\&OnOpen );",
                                            "Wx::Event::EVT_BUTTON( $self, " + spelled("ID_BUY") + ", \\&OnBuy );",
                                            "$_[0]->FindWindow( " + spelled("ID_NAME") + " );"}));
        CloseUnsaved(frame);
    }
}

// A role of the distribution's lib/ gives the class an attribute: the
// handler wizard, as the editor frame runs it, refuses its accessor's name
// naming the role's file and line, and writes nothing. Failing first: the
// handler "panel" went in over the role's accessor.
TEST_F(PerlUsedModuleWizards, AHandlerRefusesARolesAccessor)
{
    const wxString dist = TempDir() + "/perl_used/role";
    ASSERT_TRUE(wxFileName::Mkdir(dist + "/lib/Shop/Role", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    ASSERT_TRUE(WriteFileBytes(dist + "/lib/Shop/Role/HasDialog.pm",
                               "package Shop::Role::HasDialog;\nuse Moo::Role;\n\nhas dialog => (is => 'lazy');\n"
                               "has panel => (is => 'ro');\n1;\n"));
    const std::string program =
        "#!/usr/bin/perl\nuse strict;\nuse warnings;\nuse Wx;\n\n# PNX: classes\n\npackage BuyDialog;\nuse Moo;\n"
        "extends 'Wx::Dialog';\nwith 'Shop::Role::HasDialog';\n\nsub new {\n    my $self = shift->SUPER::new(@_);\n"
        "    # PNX: handler declarations for BuyDialog\n    return $self;\n}\n\n# PNX: methods for BuyDialog\n\n"
        "# PNX: handler implementations for BuyDialog\n\npackage main;\n1;\n";
    ScriptFrame* frame = OpenDistributionFile(&document, dist, "shop.pl", program);
    ASSERT_NE(frame, nullptr);

    bool added = true;
    ExpectHandlerWizard("panel", &added);
    // The refusal Add shows, over the wizard.
    ExpectModal(wxID_OK, "a method panel from Shop/Role/HasDialog.pm, line 5");
    SendMenuCommand(frame, EdAddScriptHandler);
    CheckModalExpectations();
    EXPECT_FALSE(added);
    EXPECT_EQ(frame->GetView()->GetEditor()->GetText().utf8_string(), program);
    CloseUnsaved(frame);
}

// Failing first: the handler wizard bound the handler on "$self", whose
// bases the module's import had replaced (perl dies at Connect).
TEST_F(PerlUsedModuleWizards, AModuleWhoseImportSetsTheClassesBasesLeavesItNoWindow)
{
    const struct
    {
        const char* name;
        const char* module;  // lib/Shop/Base.pm
        bool bound;          // the handler bound on the object; else refused
    } cases[] = {
        {"an import that sets its caller's @ISA",
         "package Shop::Base;\nsub import {\n    my $caller = caller;\n    no strict 'refs';\n"
         "    @{\"${caller}::ISA\"} = ('Shop::Model');\n}\n1;\n",
         false},
        {"an import that puts a sub in its caller",
         "package Shop::Base;\nsub import {\n    my $caller = caller;\n    no strict 'refs';\n"
         "    *{\"${caller}::total\"} = sub { 0 };\n}\n1;\n",
         true},
    };
    int row = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const wxString dist = TempDir() + wxString::Format("/perl_module_bases/%d", ++row);
        ASSERT_TRUE(wxFileName::Mkdir(dist + "/lib/Shop", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
        ASSERT_TRUE(wxFileName::Mkdir(dist + "/bin", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
        ASSERT_TRUE(WriteFileBytes(dist + "/lib/Shop/Base.pm", c.module));
        std::string text = PerlProgram("");
        text.replace(text.find("use base 'Wx::Dialog';\n"), 23, "use base 'Wx::Dialog';\nuse Shop::Base;\n");
        ScriptFrame* frame = OpenDistributionFile(&document, dist, "bin/shop", text);
        ASSERT_NE(frame, nullptr);

        bool handled = true;
        ExpectHandlerWizard("OnBuy", &handled);
        if (!c.bound) {
            ExpectModalCall(
                [&](wxDialog* dialog) {
                    auto* box = dynamic_cast<wxMessageDialogBase*>(dialog);
                    EXPECT_NE(box, nullptr);
                    if (box) {
                        EXPECT_TRUE(box->GetMessage().Contains("the class BuyDialog is not shown to be a window"))
                            << box->GetMessage();
                    }
                    return int(wxID_OK);
                },
                "the refusal");
        }
        SendMenuCommand(frame, EdAddScriptHandler);
        CheckModalExpectations();
        EXPECT_EQ(handled, c.bound);
        const std::vector<std::string> lines = IdentifierLines(frame->GetView()->GetEditor());
        EXPECT_EQ(lines.size(), c.bound ? 1u : 0u);
        if (c.bound && lines.size() == 1) {
            EXPECT_EQ(lines[0].rfind("Wx::Event::EVT_BUTTON( $self, ", 0), 0u) << lines[0];
        }
        CloseUnsaved(frame);
    }
}
