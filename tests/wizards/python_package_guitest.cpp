// The Python wizards as a Python editor frame runs them read the folder of
// the file from the disk: in a package (a folder with __init__.py) whose
// file imports its neighbours relatively, an import of the generated module
// the file lacks is relative too, as python3 -m finds it; through the
// package, whose __init__.py imports all the generated names, the names go
// through the package; through the names it imports by name, the file's
// own import of them. The class wizard reads the folder too. Where a line
// of the package's __init__.py keeps a name long, each wizard's dialog
// names it under its preview (pictures go to PANELSMITH_SCREENSHOT_DIR when
// it is set).
#include "codegen/FileWriters.h"
#include "editor/EditorFrames.h"
#include "editor/EditorWizards.h"
#include "editor/SourceEditor.h"
#include "editor/SourceViews.h"
#include "items/ButtonItems.h"
#include "items/DocumentBuilding.h"
#include "items/SizerItem.h"
#include "layouts/LayoutIds.h"
#include "model/ResourceDocument.h"
#include "support/EditorFrameSupport.h"
#include "support/PythonToolkitAnswer.h"
#include "support/TestSupport.h"
#include "wizards/ClassDialog.h"
#include "wizards/ClassWizard.h"
#include "wizards/CodeWizardCommands.h"
#include "wizards/HandlerMerge.h"
#include "wizards/MergeEditors.h"
#include "wizards/class_wizard_host.h"
#include "wizards/class_fixtures.h"
#include "wizards/wizard_notes_checks.h"

#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/filename.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace {

// The windows' Python files derive from wx's classes: the toolkit answers
// with a small list of its members, not the machine's python3.
::testing::Environment* const kToolkit = ::testing::AddGlobalTestEnvironment(new SmallPythonToolkitEnvironment);


// The file's lines (of the editor, or of the merge's blocks) that hold
// `part`, without their indentation.
std::vector<std::string> LinesWith(const std::vector<wxString>& lines, const std::string& part)
{
    std::vector<std::string> found;
    for (const wxString& line : lines)
        if (line.ToStdString().find(part) != std::string::npos)
            found.push_back(wxString(line).Trim(false).Trim().ToStdString());
    return found;
}

std::vector<wxString> Written(const MergeResult& result)
{
    std::vector<wxString> lines;
    if (!result.Ok())
        lines.push_back("! " + result.message);
    for (const MergeBlock& block : result.blocks)
        lines.insert(lines.end(), block.lines.begin(), block.lines.end());
    return lines;
}

// The lines the handler wizard writes for the button ID_SEND's OnSend in
// the frame's file that name the identifier or the generated module.
std::vector<std::string> SendHandlerLines(ScriptFrame* frame)
{
    const MergeTarget target = MergeTarget::ForScript(*frame->GetView(), CodeLanguage::Python);
    const std::vector<wxString> lines = Written(MergeHandler(target.Read(), fixtures::ButtonClickChoices("OnSend")));
    std::vector<std::string> found = LinesWith(lines, "ID_SEND");
    for (const std::string& line : LinesWith(lines, "demo_pnx"))
        if (std::find(found.begin(), found.end(), line) == found.end())
            found.push_back(line);
    return found;
}

// The document dir/demo.pnx of a dialog MyDialogFunc holding a button of
// each identifier and label given, the editor frames' wizards connected
// for it (DisconnectPackageWizards undoes that).
void PackageDialogDocument(ResourceDocument* document, const wxString& dir,
                           std::initializer_list<std::pair<const char*, const char*>> buttons)
{
    GetEditorFrameHost().documentBaseName = [] { return wxString("demo"); };
    ConnectCodeWizards();
    document->path = dir + "/demo.pnx";
    auto* root = new SizerItem(desVBoxSizer, nullptr, 0, SizerAll, 5);
    for (const auto& [id, label] : buttons)
        root->InsertChild(new ButtonItem(NewControlArgs(root, id).Size(90, 30), label), -1);
    AddDialogWithRoot(*document, root, "MyDialogFunc", nullptr);
}

void DisconnectPackageWizards()
{
    GetEditorFrameHost() = EditorFrameHost();
    for (EditorWizardRow& wizard : EditorWizards)
        wizard.run = nullptr;
}

// Closes every window, the frame's edits dropped unsaved.
void DiscardAndClose(ScriptFrame* frame)
{
    frame->GetView()->GetEditor()->DiscardEdits();
    DestroyTopLevelWindows();
}

const char kDialogFile[] = "import wx\n"
                           "%s\n"
                           "\n"
                           "\n"
                           "class MyDialog(wx.Dialog):\n"
                           "    def __init__(self, parent):\n"
                           "        wx.Dialog.__init__(self, parent, -1, 'Buy')\n"
                           "        %s(self, True)\n"
                           "        # PNX: handler declarations for MyDialog\n"
                           "\n"
                           "    # PNX: methods for MyDialog\n"
                           "\n"
                           "    # PNX: handler implementations for MyDialog\n"
                           "\n"
                           "# PNX: classes\n";

}  // namespace

TEST(PythonPackageWizards, ReadTheFoldersPackageFromTheDisk)
{
    const wxString dir = TempDir() + "/shop";
    ASSERT_TRUE(wxFileName::Mkdir(dir, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    ResourceDocument document;
    document.path = dir + "/demo.pnx";
    AddDialog(document, "MyDialogFunc", nullptr);
    const wxString path = dir + "/dialogs.py";
    ASSERT_TRUE(WriteFileBytes(path, wxString::Format(kDialogFile, "from . import helpers", "helpers.MyDialogFunc")
                                         .ToStdString()));
    ASSERT_TRUE(WriteFileBytes(dir + "/helpers.py", "from .demo_pnx import *\n"));
    auto* frame = new ScriptFrame(nullptr, wxID_ANY, "dialogs.py", wxPoint(20, 20), wxSize(600, 500),
                                  wxDEFAULT_FRAME_STYLE, &document, CodeLanguage::Python, true);
    frame->LoadFile(path);
    const HandlerChoices choices = fixtures::ButtonClickChoices("OnSend");
    const auto handler = [&] {
        const MergeTarget target = MergeTarget::ForScript(*frame->GetView(), CodeLanguage::Python);
        const std::vector<wxString> lines = Written(MergeHandler(target.Read(), choices));
        std::vector<std::string> found = LinesWith(lines, "demo_pnx");
        const std::vector<std::string> refused = LinesWith(lines, "! ");
        found.insert(found.end(), refused.begin(), refused.end());
        return found;
    };

    // A folder without __init__.py whose file imports relatively is a
    // namespace package the file runs in: the added import is relative too.
    EXPECT_EQ(handler(), (std::vector<std::string>{"self.Bind(wx.EVT_BUTTON, self.OnSend, id=demo_pnx.ID_SEND)",
                                                   "from . import demo_pnx"}));

    // A package's file that imports its neighbours relatively.
    ASSERT_TRUE(WriteFileBytes(dir + "/__init__.py", "\"\"\"The shop.\"\"\"\n"));
    EXPECT_EQ(handler(), (std::vector<std::string>{"self.Bind(wx.EVT_BUTTON, self.OnSend, id=demo_pnx.ID_SEND)",
                                                   "from . import demo_pnx"}));

    // Through the package, whose __init__.py imports all the names.
    frame->GetView()->GetEditor()->DiscardEdits();
    frame->Destroy();
    PumpEvents();
    ASSERT_TRUE(WriteFileBytes(dir + "/__init__.py", "from .demo_pnx import *\n"));
    ASSERT_TRUE(WriteFileBytes(path, wxString::Format(kDialogFile, "import shop", "shop.MyDialogFunc").ToStdString()));
    frame = new ScriptFrame(nullptr, wxID_ANY, "dialogs.py", wxPoint(20, 20), wxSize(600, 500), wxDEFAULT_FRAME_STYLE,
                            &document, CodeLanguage::Python, true);
    frame->LoadFile(path);
    const MergeTarget target = MergeTarget::ForScript(*frame->GetView(), CodeLanguage::Python);
    EXPECT_EQ(LinesWith(Written(MergeHandler(target.Read(), choices)), "ID_SEND"),
              std::vector<std::string>{"self.Bind(wx.EVT_BUTTON, self.OnSend, id=shop.ID_SEND)"});

    // Through the names the package imports by name, the dialog function
    // under a name of its own, as the file imports them from it.
    frame->GetView()->GetEditor()->DiscardEdits();
    frame->Destroy();
    PumpEvents();
    ASSERT_TRUE(WriteFileBytes(dir + "/__init__.py", "from .demo_pnx import MyDialogFunc as build_it\n"
                                                     "from .demo_pnx import ID_SEND, ID_NOTE\n"
                                                     "__all__ = ['build_it', 'ID_SEND', 'ID_NOTE']\n"));
    // The file's own line lists the name too, before its comment; with
    // the file's CRLF line ends.
    wxString listedFile = wxString::Format(kDialogFile, "from . import build_it, ID_NOTE  # the shop's", "build_it");
    listedFile.Replace("\n", "\r\n");
    ASSERT_TRUE(WriteFileBytes(path, listedFile.ToStdString()));
    frame = new ScriptFrame(nullptr, wxID_ANY, "dialogs.py", wxPoint(20, 20), wxSize(600, 500), wxDEFAULT_FRAME_STYLE,
                            &document, CodeLanguage::Python, true);
    frame->LoadFile(path);
    const MergeTarget listed = MergeTarget::ForScript(*frame->GetView(), CodeLanguage::Python);
    const MergeResult merged = MergeHandler(listed.Read(), choices);
    EXPECT_EQ(LinesWith(Written(merged), "ID_SEND"),
              (std::vector<std::string>{"self.Bind(wx.EVT_BUTTON, self.OnSend, id=ID_SEND)",
                                        "from . import build_it, ID_NOTE, ID_SEND  # the shop's"}));
    // Applied in the editor, the line is replaced, not doubled; one Undo
    // gives back the very bytes loaded.
    SourceEditor* editor = frame->GetView()->GetEditor();
    const auto text = [editor] {
        return std::string(editor->GetCharacterPointer(), static_cast<size_t>(editor->GetLength()));
    };
    const std::string loaded = text();
    ASSERT_TRUE(listed.Apply(merged, frame, "Add handler"));
    std::string expected = loaded;
    const std::string own = "from . import build_it, ID_NOTE  # the shop's\r\n";
    ASSERT_NE(expected.find(own), std::string::npos);
    expected.replace(expected.find(own), own.size(), "from . import build_it, ID_NOTE, ID_SEND  # the shop's\r\n");
    const std::string bound = "        # PNX: handler declarations for MyDialog\r\n";
    expected.insert(expected.find(bound) + bound.size(),
                    "        self.Bind(wx.EVT_BUTTON, self.OnSend, id=ID_SEND)\r\n");
    EXPECT_EQ(text().substr(0, expected.find("    # PNX: methods")), expected.substr(0, expected.find("    # PNX: methods")));
    EXPECT_EQ(LinesWith(MergeTarget::ForScript(*frame->GetView(), CodeLanguage::Python).Read().Source(), "import"),
              (std::vector<std::string>{"import wx", "from . import build_it, ID_NOTE, ID_SEND  # the shop's"}));
    editor->Undo();
    EXPECT_EQ(text(), loaded);
    EXPECT_FALSE(editor->IsModified());
    EXPECT_FALSE(editor->CanUndo());

    frame->GetView()->GetEditor()->DiscardEdits();
    frame->Destroy();
    PumpEvents();
}

TEST(PythonPackageWizards, TheClassWizardReadsTheFolderToo)
{
    InstallClassWizardHost();
    const wxString dir = TempDir() + "/store";
    ASSERT_TRUE(wxFileName::Mkdir(dir, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    ResourceDocument document;
    document.path = dir + "/demo.pnx";
    AddDialog(document, "MyDialogFunc", nullptr);
    const wxString path = dir + "/tools.py";
    ASSERT_TRUE(WriteFileBytes(path, "import wx\nfrom .helpers import Helper\n\n# PNX: classes\n"));
    ASSERT_TRUE(WriteFileBytes(dir + "/helpers.py", "class Helper:\n    pass\n"));
    ASSERT_TRUE(WriteFileBytes(dir + "/__init__.py", ""));
    ScriptFrame* frame = OpenScriptFrame(&document, "Panelsmith Python editor - " + path, path, CodeLanguage::Python,
                                         true, wxRect(40, 40, 600, 440));
    ExpectModalCall(
        [](wxDialog* shown) {
            auto* dialog = dynamic_cast<ClassDialog*>(shown);
            if (!dialog)
                return int(wxID_CANCEL);
            dialog->m_className->SetValue("Tool");
            dialog->m_dialogFunction->SetStringSelection("MyDialogFunc");
            return dialog->Validate() ? int(wxID_OK) : int(wxID_CANCEL);
        },
        "class wizard");
    SendMenuCommand(frame, EdAddScriptClass);
    const SourceEditor* editor = frame->GetView()->GetEditor();
    std::vector<wxString> lines;
    for (int i = 0; i < editor->GetLineCount(); ++i)
        lines.push_back(editor->GetLineText(i));
    EXPECT_EQ(LinesWith(lines, "demo_pnx"),
              (std::vector<std::string>{"from . import demo_pnx", "demo_pnx.MyDialogFunc( self, True )"}));

    DiscardAndClose(frame);
    DisconnectPackageWizards();
}

// The notes line of the wizard `command` opens in `frame` ("(hidden)"
// where it shows none), checked whole within the dialog; `id`: the
// identifier typed into its field of the control's identifier first, whose
// handler or getter the wizard then writes.
static std::string PythonNotesOf(ScriptFrame* frame, int command, const char* screenshot, const char* id = nullptr)
{
    std::string shown = "(no wizard)";
    ExpectModalCall(
        [&](wxDialog* dialog) {
            if (id) {
                auto* field = wxDynamicCast(dialog->FindWindow(ID_HANDLER_CONTROL_ID), wxTextCtrl);
                if (!field)
                    return int(wxID_CANCEL);
                field->SetValue(id);
            }
            dialog->Show();
            WaitForDrawn(dialog);
            auto* notes = wxDynamicCast(dialog->FindWindow(ID_WIZARD_NOTES), wxStaticText);
            shown = !notes ? "(none)" : notes->IsShown() ? ShownWizardNotes(dialog).utf8_string() : "(hidden)";
            if (notes && notes->IsShown())
                ExpectWholeNotes(dialog, notes, screenshot);
            ScreenshotIfAsked(dialog, screenshot);
            return int(wxID_CANCEL);
        },
        screenshot);
    SendMenuCommand(frame, command);
    CheckModalExpectations();
    return shown;
}

// A package that imports the generated names in a try whose except clause
// sets them to None gives them (the generated module is there): the names
// go through the package, and no note is shown. One that answers them
// through a module __getattr__ keeps them long, and every wizard names its
// line under the preview.
TEST(PythonPackageWizards, TheDialogsNameThePackagesLineThatKeepsANameLong)
{
    const wxString dir = TempDir() + "/kiosk";
    ASSERT_TRUE(wxFileName::Mkdir(dir, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    ResourceDocument document;
    PackageDialogDocument(&document, dir, {{"ID_SEND", "Send"}});
    const wxString path = dir + "/dialogs.py";
    ASSERT_TRUE(WriteFileBytes(path, wxString::Format(kDialogFile, "from . import MyDialogFunc", "MyDialogFunc")
                                         .ToStdString()));
    const auto open = [&](const std::string& init) {
        EXPECT_TRUE(WriteFileBytes(dir + "/__init__.py", init));
        return OpenScriptFrame(&document, "dialogs.py", path, CodeLanguage::Python, true, wxRect(20, 20, 700, 600));
    };

    ScriptFrame* frame = open("try:\n    from .demo_pnx import MyDialogFunc, ID_SEND\nexcept ImportError:\n"
                              "    MyDialogFunc = ID_SEND = None\n");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(SendHandlerLines(frame), (std::vector<std::string>{"self.Bind(wx.EVT_BUTTON, self.OnSend, id=ID_SEND)",
                                                        "from . import MyDialogFunc, ID_SEND"}));
    EXPECT_EQ(PythonNotesOf(frame, EdAddScriptHandler, "python-handler-wizard-try-package", "ID_SEND"), "(hidden)");
    DiscardAndClose(frame);

    frame = open("from .demo_pnx import MyDialogFunc\n\n\ndef __getattr__(name):\n    from . import demo_pnx\n"
                 "    return getattr(demo_pnx, name)\n");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(SendHandlerLines(frame), (std::vector<std::string>{"self.Bind(wx.EVT_BUTTON, self.OnSend, id=demo_pnx.ID_SEND)",
                                                        "from . import demo_pnx"}));
    const std::string note = "ID_SEND is written through the module (demo_pnx.ID_SEND), not the package kiosk: "
                             "kiosk/__init__.py, line 4 answers the names the package doesn't bind itself through "
                             "__getattr__, which isn't read.";
    EXPECT_EQ(PythonNotesOf(frame, EdAddScriptHandler, "python-handler-wizard-getattr-note", "ID_SEND"), note);
    EXPECT_EQ(PythonNotesOf(frame, EdAddScriptGetter, "python-getter-wizard-getattr-note", "ID_SEND"), note);
    // No name is written before the control is: none is noted.
    EXPECT_EQ(PythonNotesOf(frame, EdAddScriptHandler, "python-handler-wizard-no-control"), "(hidden)");
    // The class wizard writes the dialog's function, which the package
    // binds itself: its note would name a name it doesn't write long.
    EXPECT_EQ(PythonNotesOf(frame, EdAddScriptClass, "python-class-wizard-getattr-note"), "(hidden)");
    DiscardAndClose(frame);

    // Code that binds names no statement spells may bind any of them: they
    // go through the module, and its line is named (an annotation without a
    // value, which binds nothing, is not).
    frame = open("from .demo_pnx import *\nID_SEND: int\nglobals().update(HELPER=1)\n");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(SendHandlerLines(frame), (std::vector<std::string>{"self.Bind(wx.EVT_BUTTON, self.OnSend, id=demo_pnx.ID_SEND)",
                                                        "from . import demo_pnx"}));
    EXPECT_EQ(PythonNotesOf(frame, EdAddScriptHandler, "python-handler-wizard-code-note", "ID_SEND"),
              "ID_SEND is written through the module (demo_pnx.ID_SEND), not the package kiosk: kiosk/__init__.py, "
              "line 3 binds names by code (globals(), vars(), setattr, exec), which may bind ID_SEND again and isn't "
              "read.");
    EXPECT_EQ(PythonNotesOf(frame, EdAddScriptClass, "python-class-wizard-code-note"),
              "MyDialogFunc is written through the module (demo_pnx.MyDialogFunc), not the package kiosk: "
              "kiosk/__init__.py, line 3 binds names by code (globals(), vars(), setattr, exec), which may bind "
              "MyDialogFunc again and isn't read.");

    DiscardAndClose(frame);
    DisconnectPackageWizards();
}

// The project's modules that the package's __init__.py or the file imports
// are read from the disk for what they bind in the package: a module of two
// constants that the package imports below a reload of the generated module
// and its re-export costs nothing, and the file's own line of the package's
// names takes the name; a module the file imports that binds the package's
// name again keeps it long, and the handler wizard's note names that
// module's line and only the name the handler writes.
TEST(PythonPackageWizards, TheWizardsReadTheModulesThePackageAndTheFileRun)
{
    const wxString dir = TempDir() + "/till";
    ASSERT_TRUE(wxFileName::Mkdir(dir, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    ResourceDocument document;
    PackageDialogDocument(&document, dir, {{"ID_SEND", "Send"}, {"ID_GIFT", "Gift"}});
    const wxString path = dir + "/dialogs.py";
    ASSERT_TRUE(WriteFileBytes(dir + "/config.py", "TAX = 0.2\nSHOP = 'till'\n"));
    ASSERT_TRUE(WriteFileBytes(dir + "/helper.py", "import till\ntill.ID_SEND = 40000\n"));
    const auto open = [&](const char* imports, const std::string& init) {
        EXPECT_TRUE(WriteFileBytes(dir + "/__init__.py", init));
        EXPECT_TRUE(WriteFileBytes(path, wxString::Format(kDialogFile, imports, "MyDialogFunc").ToStdString()));
        return OpenScriptFrame(&document, "dialogs.py", path, CodeLanguage::Python, true, wxRect(20, 20, 700, 600));
    };

    ScriptFrame* frame = open("from . import MyDialogFunc, config",
                              "import importlib\nfrom . import demo_pnx\nimportlib.reload(demo_pnx)\n"
                              "from .demo_pnx import *\nfrom . import config\n");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(SendHandlerLines(frame), (std::vector<std::string>{"self.Bind(wx.EVT_BUTTON, self.OnSend, id=ID_SEND)",
                                                        "from . import MyDialogFunc, config, ID_SEND"}));
    EXPECT_EQ(PythonNotesOf(frame, EdAddScriptHandler, "python-handler-wizard-config", "ID_SEND"), "(hidden)");
    DiscardAndClose(frame);

    frame = open("from . import MyDialogFunc\nfrom . import helper", "from .demo_pnx import *\n");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(SendHandlerLines(frame), (std::vector<std::string>{"self.Bind(wx.EVT_BUTTON, self.OnSend, id=demo_pnx.ID_SEND)",
                                                        "from . import demo_pnx"}));
    EXPECT_EQ(PythonNotesOf(frame, EdAddScriptHandler, "python-handler-wizard-helper", "ID_SEND"),
              "ID_SEND is written through the module (demo_pnx.ID_SEND), not the package till: till/helper.py, line 2 "
              "binds ID_SEND of the package till.");
    DiscardAndClose(frame);

    // A module whose code isn't read keeps every name long: the note names
    // the one the handler writes, not the dialog's other identifiers.
    ASSERT_TRUE(WriteFileBytes(dir + "/helper.py", "import requests\n"));
    frame = open("from . import MyDialogFunc\nfrom . import helper", "from .demo_pnx import *\n");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(PythonNotesOf(frame, EdAddScriptHandler, "python-handler-wizard-unread", "ID_SEND"),
              "ID_SEND is written through the module (demo_pnx.ID_SEND), not the package till: till/helper.py, line 1 "
              "imports requests, whose code isn't read and may bind ID_SEND again.");
    DiscardAndClose(frame);
    DisconnectPackageWizards();
}

// A mixin in a module beside the file, found as python3 finds it from the
// package: the window's handler wizard refuses its method, naming the line,
// and writes a name it lacks.
TEST(PythonPackageWizards, AMixinBesideTheFileGivesItsMembers)
{
    const wxString dir = TempDir() + "/mixshop";
    ASSERT_TRUE(wxFileName::Mkdir(dir, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    ResourceDocument document;
    document.path = dir + "/demo.pnx";
    AddDialog(document, "MyDialogFunc", nullptr);
    const wxString path = dir + "/dialogs.py";
    std::string source = wxString::Format(kDialogFile, "from .mixins import HelpMixin\nfrom .demo_pnx import *",
                                          "MyDialogFunc")
                             .ToStdString();
    source.replace(source.find("(wx.Dialog)"), 11, "(HelpMixin, wx.Dialog)");
    ASSERT_TRUE(WriteFileBytes(path, source));
    ASSERT_TRUE(WriteFileBytes(dir + "/__init__.py", ""));
    ASSERT_TRUE(WriteFileBytes(dir + "/mixins.py", "import wx\n\nclass HelpMixin:\n    def OnHelp(self, event):\n"
                                                   "        pass\n"));
    auto* frame = new ScriptFrame(nullptr, wxID_ANY, "dialogs.py", wxPoint(20, 20), wxSize(600, 500),
                                  wxDEFAULT_FRAME_STYLE, &document, CodeLanguage::Python, true);
    frame->LoadFile(path);
    const MergeTarget target = MergeTarget::ForScript(*frame->GetView(), CodeLanguage::Python);
    const MergeTexts texts = target.Read();
    const MergeResult help = MergeHandler(texts, fixtures::ButtonClickChoices("OnHelp"));
    EXPECT_FALSE(help.Ok());
    EXPECT_NE(help.message.Find("mixshop/mixins.py, line 4"), wxNOT_FOUND) << help.message;
    EXPECT_TRUE(MergeHandler(texts, fixtures::ButtonClickChoices("OnSend")).Ok());
    frame->GetView()->GetEditor()->DiscardEdits();
    frame->Destroy();
    PumpEvents();
}
