// The Python wizards as a Python editor frame runs them read the folder of
// the file from the disk: in a package (a folder with __init__.py) whose
// file imports its neighbours relatively, an import of the generated module
// the file lacks is relative too, as python3 -m finds it; through the
// package, whose __init__.py imports all the generated names, the names go
// through the package; through the names it imports by name, the file's
// own import of them. The class wizard reads the folder too.
#include "codegen/FileWriters.h"
#include "editor/EditorFrames.h"
#include "editor/EditorWizards.h"
#include "editor/SourceEditor.h"
#include "editor/SourceViews.h"
#include "items/DocumentBuilding.h"
#include "model/ResourceDocument.h"
#include "support/EditorFrameSupport.h"
#include "support/TestSupport.h"
#include "wizards/ClassDialog.h"
#include "wizards/ClassWizard.h"
#include "wizards/HandlerMerge.h"
#include "wizards/MergeEditors.h"
#include "wizards/class_wizard_host.h"
#include "wizards/class_fixtures.h"

#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/filename.h>
#include <wx/textctrl.h>

#include <string>
#include <vector>

namespace {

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

    frame->GetView()->GetEditor()->DiscardEdits();
    DestroyTopLevelWindows();
    GetEditorFrameHost() = EditorFrameHost();
    for (EditorWizardRow& wizard : EditorWizards)
        wizard.run = nullptr;
}
