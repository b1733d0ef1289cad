// Every wizard run to its end either changes the file or says why it
// doesn't: the handler, menu-handler and getter wizards (Add) and the class
// wizard (OK) on Python files of trees a user has, those the wizards write
// into and those they refuse (a package's file that doesn't show how it
// runs, a package's module bound by "from kiosk import screens", a plugin
// that gets the generated module through an object's attribute). A message
// box counts as saying why; a run that leaves the file as it was and shows
// none fails. Pictures of the class wizard's refusal go to
// PANELSMITH_SCREENSHOT_DIR when it is set.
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
#include "wizards/ClassDialog.h"
#include "wizards/CodeWizardCommands.h"
#include "wizards/GetterDialog.h"
#include "wizards/HandlerDialog.h"
#include "wizards/MenuHandlerDialog.h"
#include "wizards/class_wizard_host.h"
#include "wizards/wizard_test_document.h"

#include <gtest/gtest.h>

#include <wx/choice.h>
#include <wx/filename.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
// After wx/msgdlg.h, which it builds on.
#include <wx/generic/msgdlgg.h>
#include <wx/textctrl.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// A box of the toolkit's generic kind, laid out without a modal loop.
class SaysWhyPicturedBox : public wxGenericMessageDialog
{
public:
    SaysWhyPicturedBox(wxWindow* parent, const wxString& message, const wxString& caption, long style)
        : wxGenericMessageDialog(parent, message, caption, style)
    {
        DoCreateMsgdialog();
    }
};

// Answers the message boxes the wizards show (before the test program's
// hook, which answers the wizards' own dialogs) and keeps their words.
class SaidWhy : public wxModalDialogHook
{
public:
    SaidWhy() { Register(); }

    std::vector<wxString> messages;
    // Where set, the box is pictured under this name over `over`.
    wxString picture;
    wxWindow* over = nullptr;

protected:
    int Enter(wxDialog* dialog) override
    {
        auto* box = dynamic_cast<wxMessageDialogBase*>(dialog);
        if (!box)
            return wxID_NONE;
        messages.push_back(box->GetMessage());
        if (!picture.empty() && !ScreenshotDir().empty() && over)
            Picture(*box, dialog->GetTitle());
        return wxID_OK;
    }
    void Exit(wxDialog*) override {}

private:
    // The box's words in a box of the toolkit's generic kind, shown without
    // a modal loop, beside the window it stands over.
    void Picture(const wxMessageDialogBase& box, const wxString& title)
    {
        wxString broken;
        size_t lineStart = 0;
        for (const wxString& word : wxSplit(box.GetMessage(), ' ', '\0')) {
            if (broken.length() > lineStart && broken.length() - lineStart + word.length() > 90) {
                broken += "\n";
                lineStart = broken.length();
            } else if (!broken.empty()) {
                broken += " ";
            }
            broken += word;
        }
        SaysWhyPicturedBox shown(over, broken, title, box.GetMessageDialogStyle());
        shown.CentreOnParent();
        shown.Show();
        WaitForDrawn(&shown);
        const wxImage image = GrabScreen(over->GetScreenRect().Union(shown.GetScreenRect()));
        EXPECT_TRUE(image.IsOk() && image.SaveFile(ScreenshotDir() + "/" + picture, wxBITMAP_TYPE_PNG));
        picture.clear();
    }
};

const char kSaysWhyClass[] = "\n\nclass MyDialog(wx.Dialog):\n"
                      "    def __init__(self, parent):\n"
                      "        wx.Dialog.__init__(self, parent, -1, 'Buy')\n"
                      "        # PNX: dialog function MyDialogFunc for MyDialog\n"
                      "        %s(self, True)\n"
                      "        # PNX: handler declarations for MyDialog\n"
                      "\n"
                      "    # PNX: methods for MyDialog\n"
                      "\n"
                      "    # PNX: handler implementations for MyDialog\n"
                      "\n"
                      "# PNX: classes\n";

// A tree of files: each path (below the case's folder) and its text; the
// first is the file the wizards run on.
struct SaysWhyTree
{
    const char* name;
    std::vector<std::pair<std::string, std::string>> files;
};

std::string SaysWhyDialog(const std::string& imports, const std::string& call)
{
    return imports + wxString::Format(kSaysWhyClass, call).ToStdString();
}

class WizardSaysWhyTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InstallClassWizardHost();
        dir = TempDir() + "/says_why";
        AddWizardTestDocument(document, "ID_SEND", "Send", "MyDialogFunc", "MyMenuBarFunc");
    }
    void TearDown() override
    {
        DestroyTopLevelWindows();
        GetEditorFrameHost() = EditorFrameHost();
        for (EditorWizardRow& wizard : EditorWizards)
            wizard.run = nullptr;
    }

    ResourceDocument document;
    wxString dir;
};

std::string SaysWhyText(const SourceEditor* editor)
{
    return std::string(editor->GetCharacterPointer(), static_cast<size_t>(editor->GetLength()));
}

}  // namespace

TEST_F(WizardSaysWhyTest, EveryWizardChangesTheFileOrSaysWhy)
{
    const std::string init = "from .demo_pnx import *\n";
    const SaysWhyTree trees[] = {
        {"a package's file that doesn't show how it runs",
         {{"shop/tools.py", SaysWhyDialog("import wx\nimport os\n", "MyDialogFunc")}, {"shop/__init__.py", ""}}},
        {"a package's module bound by a from-import",
         {{"kiosk/screens/buy.py", SaysWhyDialog("import wx\nfrom kiosk import screens\n", "screens.MyDialogFunc")},
          {"kiosk/__init__.py", ""},
          {"kiosk/screens/__init__.py", init}}},
        {"a plugin that gets the module through an object's attribute",
         {{"plugins/buy_plugin.py",
           SaysWhyDialog("import wx\n", "self.ui = load('demo_pnx')\n        self.ui.MyDialogFunc")}}},
        {"a script beside the module", {{"till/till.py", SaysWhyDialog("import wx\nimport demo_pnx\n", "demo_pnx.MyDialogFunc")}}},
    };
    SaidWhy said;
    for (const SaysWhyTree& tree : trees) {
        SCOPED_TRACE(tree.name);
        const wxString folder = dir + "/" + wxString::Format("%d", static_cast<int>(&tree - trees));
        for (const auto& [path, text] : tree.files) {
            const wxFileName file(folder + "/" + path);
            ASSERT_TRUE(wxFileName::Mkdir(file.GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
            ASSERT_TRUE(WriteFileBytes(file.GetFullPath(), text));
        }
        // The document beside the file the wizards run on: its module is
        // demo_pnx.
        const wxString path = folder + "/" + tree.files.front().first;
        document.path = wxFileName(path).GetPath() + "/demo.pnx";
        ScriptFrame* frame = OpenScriptFrame(&document, "Panelsmith Python editor - " + path, path,
                                             CodeLanguage::Python, true, wxRect(40, 40, 700, 560));
        ScriptSourceView* view = frame->GetView();
        EditorCommandContext context{*view, nullptr, *frame};
        const auto field = [](wxWindow* wizard, int id, const char* value) {
            wxDynamicCast(wizard->FindWindow(id), wxTextCtrl)->SetValue(value);
        };
        const std::vector<std::pair<const char*, std::function<void()>>> wizards = {
            {"handler",
             [&] {
                 std::unique_ptr<HandlerDialog> wizard = OpenHandlerWizard(context);
                 ASSERT_NE(wizard, nullptr);
                 wizard->SetControlType("wxButton", true);
                 field(wizard.get(), ID_HANDLER_CONTROL_ID, "ID_SEND");
                 field(wizard.get(), ID_HANDLER_METHOD, "OnSend");
                 wizard->Add();
             }},
            {"menu handler",
             [&] {
                 std::unique_ptr<MenuHandlerDialog> wizard = OpenMenuHandlerWizard(context);
                 ASSERT_NE(wizard, nullptr);
                 field(wizard.get(), ID_HANDLER_CONTROL_ID, "ID_OPEN");
                 field(wizard.get(), ID_HANDLER_METHOD, "OnOpen");
                 wizard->Add();
             }},
            {"getter",
             [&] {
                 std::unique_ptr<GetterDialog> wizard = OpenGetterWizard(context);
                 ASSERT_NE(wizard, nullptr);
                 field(wizard.get(), ID_HANDLER_CONTROL_TYPE, "wxTextCtrl");
                 field(wizard.get(), ID_HANDLER_CONTROL_ID, "ID_NAME");
                 field(wizard.get(), ID_HANDLER_METHOD, "GetName");
                 wizard->Add();
             }},
            {"class",
             [&] {
                 ExpectModalCall(
                     [&](wxDialog* shown) {
                         auto* dialog = dynamic_cast<ClassDialog*>(shown);
                         if (!dialog)
                             return int(wxID_CANCEL);
                         dialog->m_className->SetValue("Added");
                         dialog->m_dialogFunction->SetStringSelection("MyDialogFunc");
                         // Pictured: the first refusal of the check on OK.
                         if (&tree == trees) {
                             dialog->Show();
                             EXPECT_TRUE(PumpUntil([&] { return dialog->IsShownOnScreen(); }));
                             said.over = dialog;
                             said.picture = "class_wizard_says_why.png";
                         }
                         const bool valid = dialog->Validate();
                         said.over = nullptr;
                         said.picture.clear();
                         return valid ? int(wxID_OK) : int(wxID_CANCEL);
                     },
                     "class wizard");
                 SendMenuCommand(frame, EdAddScriptClass);
                 CheckModalExpectations();
             }},
        };
        for (const auto& [name, run] : wizards) {
            SCOPED_TRACE(name);
            const std::string before = SaysWhyText(view->GetEditor());
            said.messages.clear();
            run();
            const bool changed = SaysWhyText(view->GetEditor()) != before;
            EXPECT_TRUE(changed || !said.messages.empty()) << "the wizard closed without a change and without a message";
            EXPECT_FALSE(changed && !said.messages.empty()) << "a change beside a refusal: " << said.messages.front();
        }
        view->GetEditor()->DiscardEdits();
        frame->Destroy();
        PumpEvents();
    }
}
