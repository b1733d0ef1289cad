// The C# wizards as a C# editor frame runs them read the other files of the
// program from the disk: beside the skeleton and the code the program
// generates for the document, the names stay plain; a type of the
// program's named like the toolkit's, in a file below an SDK-style project
// and written in Latin-1 (read as the editor decodes it), makes the
// handler's event type long; a file the editor refuses to read makes every
// name take its longest form; a file open in a C# editor is read as the
// editor holds it. The class wizard reads the program too. Where an import
// of a package's namespace makes the toolkit's names long, each wizard's
// dialog says so under its preview, naming the import's line, as it does
// for a "global using static" of a type no file declares; the toolkit's
// class imported so leaves the names plain (pictures go to
// PANELSMITH_SCREENSHOT_DIR when it is set). The getter wizard refuses a
// name the class's base declares in another file of the program.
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
#include "support/TestSupport.h"
#include "wizards/ClassDialog.h"
#include "wizards/ClassWizard.h"
#include "wizards/CodeWizardCommands.h"
#include "wizards/GetterDialog.h"
#include "wizards/HandlerMerge.h"
#include "wizards/MergeEditors.h"
#include "wizards/wizard_notes_checks.h"
#include "wizards/class_wizard_host.h"
#include "wizards/class_fixtures.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/filename.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <string>
#include <vector>

namespace {

// The lines a handler merge writes that hold `part`.
std::vector<std::string> WrittenWith(const MergeResult& result, const std::string& part)
{
    if (!result.Ok())
        return {"! " + result.message.ToStdString()};
    std::vector<std::string> lines;
    for (const MergeBlock& block : result.blocks)
        for (const wxString& line : block.lines)
            if (line.ToStdString().find(part) != std::string::npos)
                lines.push_back(wxString(line).Trim(false).ToStdString());
    return lines;
}

// The notes line of the wizard `command` opens in `frame`, as the dialog
// shows it ("(hidden)" where it shows none), checked whole within it.
std::string ShownNotesOf(ScriptFrame* frame, int command, const char* screenshot)
{
    std::string shown = "(no wizard)";
    ExpectModalCall(
        [&](wxDialog* dialog) {
            dialog->Show();
            WaitForDrawn(dialog);
            auto* notes = wxDynamicCast(dialog->FindWindow(ID_WIZARD_NOTES), wxStaticText);
            // The label is wrapped to the dialog: the note is what it shows,
            // every word of it.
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

}  // namespace

TEST(CSharpProgramWizards, ReadTheProgramsOtherFilesFromTheDisk)
{
    const wxString dir = TempDir() + "/program";
    ASSERT_TRUE(wxFileName::Mkdir(dir + "/Model", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    ResourceDocument document;
    document.path = dir + "/app.pnx";
    auto* root = new SizerItem(desVBoxSizer, nullptr, 0, SizerAll, 5);
    root->InsertChild(new ButtonItem(NewControlArgs(root, "ID_SEND").Size(90, 30), "Send"), -1);
    AddDialogWithRoot(document, root, "MyDialogFunc", nullptr);
    const GeneratedOutput generated = GenerateOutput(document, OutputKind::CSharp);
    ASSERT_EQ(generated.problem, "");
    ASSERT_TRUE(WriteFileBytes(generated.path, generated.bytes));
    const wxString path = dir + "/mydialog.cs";
    std::string skeleton;
    for (const wxString& line : fixtures::SkeletonWithClass(MarkerFile::CSharp, {path, "", "app"}))
        skeleton += line.ToStdString() + "\n";
    ASSERT_TRUE(WriteFileBytes(path, skeleton));

    auto* frame = new ScriptFrame(nullptr, wxID_ANY, "mydialog.cs", wxPoint(20, 20), wxSize(600, 500),
                                  wxDEFAULT_FRAME_STYLE, &document, CodeLanguage::CSharp, true);
    frame->LoadFile(path);
    const HandlerChoices choices = fixtures::ButtonClickChoices("OnSend", GetCSharpClassName(document));
    // A wizard run: its target reads the program when it first reads.
    MergeTarget target = MergeTarget::ForScript(*frame->GetView(), CodeLanguage::CSharp);
    const auto handler = [&] {
        const MergeResult result = MergeHandler(target.Read(), choices);
        std::vector<std::string> lines = WrittenWith(result, "EVT_BUTTON");
        const std::vector<std::string> method = WrittenWith(result, "object sender");
        lines.insert(lines.end(), method.begin(), method.end());
        return lines;
    };

    // The everyday program: the skeleton and the generated code.
    EXPECT_EQ(handler(), (std::vector<std::string>{"EVT_BUTTON(appPnxClass.ID_SEND, new EventListener(OnSend));",
                                                   "public void OnSend(object sender, Event e)"}));

    // A class Event of the program's, in Latin-1, below the project's folder.
    ASSERT_TRUE(WriteFileBytes(dir + "/app.csproj", "<Project Sdk=\"Microsoft.NET.Sdk\">\n</Project>\n"));
    ASSERT_TRUE(WriteFileBytes(dir + "/Model/Shop.cs", "// Caf\xE9 receipts\npublic class Event { }\n"));
    // A run reads the program once, however often its window previews (a
    // copy of the target too): it sees the files as they were then.
    const MergeTarget copy = target;
    EXPECT_EQ(WrittenWith(MergeHandler(copy.Read(), choices), "object sender"),
              std::vector<std::string>{"public void OnSend(object sender, Event e)"});
    target = MergeTarget::ForScript(*frame->GetView(), CodeLanguage::CSharp);
    EXPECT_EQ(handler(), (std::vector<std::string>{"EVT_BUTTON(appPnxClass.ID_SEND, new EventListener(OnSend));",
                                                   "public void OnSend(object sender, wx.Event e)"}));

    // A file the editor refuses to read: nothing is proven free.
    ASSERT_TRUE(WriteFileBytes(dir + "/Model/Shop.cs", "#region -*- coding: shift_jis -*-\n#endregion\n"));
    target = MergeTarget::ForScript(*frame->GetView(), CodeLanguage::CSharp);
    EXPECT_EQ(handler(),
              (std::vector<std::string>{
                  "EVT_BUTTON(global::appPnxClass.ID_SEND, new global::wx.EventListener(OnSend));",
                  "public void OnSend(object sender, global::wx.Event e)"}));

    // Another file open in a C# editor is read as the editor holds it,
    // unsaved edits too.
    const wxString shop = dir + "/Model/Shop.cs";
    ASSERT_TRUE(WriteFileBytes(shop, "public class Other { }\n"));
    auto* other = new ScriptFrame(nullptr, wxID_ANY, "Shop.cs", wxPoint(40, 40), wxSize(600, 500),
                                  wxDEFAULT_FRAME_STYLE, &document, CodeLanguage::CSharp, true);
    other->LoadFile(shop);
    target = MergeTarget::ForScript(*frame->GetView(), CodeLanguage::CSharp);
    EXPECT_EQ(WrittenWith(MergeHandler(target.Read(), choices), "object sender"),
              std::vector<std::string>{"public void OnSend(object sender, Event e)"});
    other->GetView()->GetEditor()->InsertLine("public class Event { }", 1);
    target = MergeTarget::ForScript(*frame->GetView(), CodeLanguage::CSharp);
    EXPECT_EQ(WrittenWith(MergeHandler(target.Read(), choices), "object sender"),
              std::vector<std::string>{"public void OnSend(object sender, wx.Event e)"});

    other->GetView()->GetEditor()->DiscardEdits();
    other->Destroy();
    frame->GetView()->GetEditor()->DiscardEdits();
    frame->Destroy();
    PumpEvents();
}

// A getter named as a method of the class's base, which another file of
// the program declares, would hide it: the window says where the base's
// method is, and writes nothing; another name goes in.
TEST(CSharpProgramWizards, TheGetterWizardRefusesANameTheBaseInAnotherFileHas)
{
    const wxString dir = TempDir() + "/program-base";
    ASSERT_TRUE(wxFileName::Mkdir(dir, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    ResourceDocument document;
    document.path = dir + "/app.pnx";
    AddDialog(document, "MyDialogFunc", nullptr);
    ASSERT_TRUE(WriteFileBytes(dir + "/app.csproj", "<Project Sdk=\"Microsoft.NET.Sdk\">\n</Project>\n"));
    ASSERT_TRUE(WriteFileBytes(dir + "/ShopBase.cs", "using wx;\n\npublic class ShopBase : Dialog\n{\n"
                                                     "    public Button GetOk() { return null; }\n}\n"));
    const wxString path = dir + "/mydialog.cs";
    std::string skeleton;
    for (const wxString& line : fixtures::SkeletonWithClass(MarkerFile::CSharp, {path, "", "app"}))
        skeleton += (line == "public class MyDialog: Dialog" ? wxString("public class MyDialog: ShopBase") : line)
                        .ToStdString() +
                    "\n";
    ASSERT_TRUE(WriteFileBytes(path, skeleton));
    ScriptFrame* frame =
        OpenScriptFrame(&document, "mydialog.cs", path, CodeLanguage::CSharp, true, wxRect(20, 20, 700, 600));
    ASSERT_NE(frame, nullptr);
    EditorCommandContext context{*frame->GetView(), nullptr, *frame};
    std::unique_ptr<GetterDialog> getter = OpenGetterWizard(context);
    ASSERT_NE(getter, nullptr);
    wxDynamicCast(getter->FindWindow(ID_HANDLER_CONTROL_TYPE), wxTextCtrl)->SetValue("wxButton");
    wxDynamicCast(getter->FindWindow(ID_HANDLER_CONTROL_ID), wxTextCtrl)->SetValue("ID_OK");
    wxDynamicCast(getter->FindWindow(ID_HANDLER_METHOD), wxTextCtrl)->SetValue("GetOk");
    const SourceEditor* editor = frame->GetView()->GetEditor();
    const auto text = [&] { return std::string(editor->GetCharacterPointer(), static_cast<size_t>(editor->GetLength())); };
    const std::string loaded = text();
    ExpectModal(wxID_OK, "The class MyDialog already gets a method GetOk from ShopBase.cs, line 5.");
    EXPECT_FALSE(getter->Add());
    CheckModalExpectations();
    EXPECT_EQ(text(), loaded);
    wxDynamicCast(getter->FindWindow(ID_HANDLER_METHOD), wxTextCtrl)->SetValue("GetOkButton");
    EXPECT_TRUE(getter->Add());
    EXPECT_NE(text().find("GetOkButton()"), std::string::npos);

    getter.reset();
    frame->GetView()->GetEditor()->DiscardEdits();
    DestroyTopLevelWindows();
}

TEST(CSharpProgramWizards, TheClassWizardReadsTheProgramToo)
{
    InstallClassWizardHost();
    const wxString dir = TempDir() + "/class-program";
    ASSERT_TRUE(wxFileName::Mkdir(dir, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    ResourceDocument document;
    document.path = dir + "/demo.pnx";
    AddDialog(document, "MyDialogFunc", nullptr);
    const wxString path = dir + "/tool.cs";
    ASSERT_TRUE(WriteFileBytes(path, "using System.Drawing;\nusing wx;\n\n// PNX: classes\n"));
    // Another file of the program (the folder's, without a project file)
    // declares a Panel in the global namespace.
    ASSERT_TRUE(WriteFileBytes(dir + "/Panels.cs", "public class Panel { }\n"));
    ScriptFrame* frame = OpenScriptFrame(&document, "Panelsmith C# editor - " + path, path, CodeLanguage::CSharp, true,
                                         wxRect(40, 40, 600, 440));
    ExpectModalCall(
        [](wxDialog* shown) {
            auto* dialog = dynamic_cast<ClassDialog*>(shown);
            if (!dialog)
                return int(wxID_CANCEL);
            dialog->m_className->SetValue("Tool");
            dialog->m_bases[static_cast<size_t>(ClassBase::Panel)]->SetValue(true);
            return dialog->Validate() ? int(wxID_OK) : int(wxID_CANCEL);
        },
        "class wizard");
    SendMenuCommand(frame, EdAddScriptClass);
    const SourceEditor* editor = frame->GetView()->GetEditor();
    std::vector<std::string> heads;
    for (int i = 0; i < editor->GetLineCount(); ++i)
        if (editor->GetLineText(i).Contains("class Tool"))
            heads.push_back(editor->GetLineText(i).Trim().ToStdString());
    EXPECT_EQ(heads, std::vector<std::string>{"public class Tool: wx.Panel"});

    frame->GetView()->GetEditor()->DiscardEdits();
    DestroyTopLevelWindows();
    GetEditorFrameHost() = EditorFrameHost();
    for (EditorWizardRow& wizard : EditorWizards)
        wizard.run = nullptr;
}

TEST(CSharpProgramWizards, TheDialogsSayWhichImportMakesTheToolkitsNamesLong)
{
    GetEditorFrameHost().documentBaseName = [] { return wxString("app"); };
    ConnectCodeWizards();
    const wxString dir = TempDir() + "/package-import";
    ASSERT_TRUE(wxFileName::Mkdir(dir, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    ResourceDocument document;
    document.path = dir + "/app.pnx";
    auto* root = new SizerItem(desVBoxSizer, nullptr, 0, SizerAll, 5);
    root->InsertChild(new ButtonItem(NewControlArgs(root, "ID_SEND").Size(90, 30), "Send"), -1);
    AddDialogWithRoot(document, root, "MyDialogFunc", nullptr);
    ASSERT_TRUE(WriteFileBytes(dir + "/app.csproj", "<Project Sdk=\"Microsoft.NET.Sdk\">\n</Project>\n"));
    const wxString path = dir + "/mydialog.cs";
    std::string skeleton = "using Microsoft.Extensions.Logging;\n";
    for (const wxString& line : fixtures::SkeletonWithClass(MarkerFile::CSharp, {path, "", "app"}))
        skeleton += line.ToStdString() + "\n";
    ASSERT_TRUE(WriteFileBytes(path, skeleton));
    ScriptFrame* frame =
        OpenScriptFrame(&document, "mydialog.cs", path, CodeLanguage::CSharp, true, wxRect(20, 20, 700, 600));
    ASSERT_NE(frame, nullptr);

    // What the handler wizard writes, and what its window says.
    const MergeTarget target = MergeTarget::ForScript(*frame->GetView(), CodeLanguage::CSharp);
    EXPECT_EQ(WrittenWith(MergeHandler(target.Read(), fixtures::ButtonClickChoices("OnSend", GetCSharpClassName(document))),
                          "object sender"),
              std::vector<std::string>{"public void OnSend(object sender, wx.Event e)"});
    const std::string note = "Toolkit names are written in full (wx.Event): mydialog.cs, line 1 imports "
                             "Microsoft.Extensions.Logging, which isn't read and may hold the same names.";
    EXPECT_EQ(target.Notes(), std::vector<wxString>{wxString::FromUTF8(note)});
    const auto notesOf = [&](int command, const char* screenshot) { return ShownNotesOf(frame, command, screenshot); };
    EXPECT_EQ(notesOf(EdAddScriptHandler, "csharp-handler-wizard-package-note"), note);
    EXPECT_EQ(notesOf(EdAddScriptGetter, "csharp-getter-wizard-package-note"), note);
    EXPECT_EQ(notesOf(EdAddScriptClass, "csharp-class-wizard-package-note"), note);

    // A wildcard that reaches outside the project's tree: not walked, and
    // the note names the project file in the tree.
    ASSERT_TRUE(WriteFileBytes(dir + "/app.csproj", "<Project Sdk=\"Microsoft.NET.Sdk\"><ItemGroup>"
                                                    "<Compile Include=\"/**/*.cs\" /></ItemGroup></Project>\n"));
    EXPECT_EQ(notesOf(EdAddScriptHandler, "csharp-handler-wizard-wildcard-note"),
              "Not all of the C# program is read (the project file package-import/app.csproj compiles \"/**/*.cs\", "
              "which reaches outside the project's tree); names are written in full.");

    frame->GetView()->GetEditor()->DiscardEdits();
    DestroyTopLevelWindows();
    GetEditorFrameHost() = EditorFrameHost();
    for (EditorWizardRow& wizard : EditorWizards)
        wizard.run = nullptr;
}

// The program's "global using static" of a class: the toolkit's brings only
// its constants, so the names stay plain and no note is shown; a type no
// file declares may bring any name, so they are long and the dialogs name
// the line that imports it.
TEST(CSharpProgramWizards, TheDialogsSayWhichStaticImportMakesTheToolkitsNamesLong)
{
    GetEditorFrameHost().documentBaseName = [] { return wxString("app"); };
    ConnectCodeWizards();
    const wxString dir = TempDir() + "/static-import";
    ASSERT_TRUE(wxFileName::Mkdir(dir, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    ResourceDocument document;
    document.path = dir + "/app.pnx";
    auto* root = new SizerItem(desVBoxSizer, nullptr, 0, SizerAll, 5);
    root->InsertChild(new ButtonItem(NewControlArgs(root, "ID_SEND").Size(90, 30), "Send"), -1);
    AddDialogWithRoot(document, root, "MyDialogFunc", nullptr);
    ASSERT_TRUE(WriteFileBytes(dir + "/app.csproj", "<Project Sdk=\"Microsoft.NET.Sdk\">\n</Project>\n"));
    const wxString path = dir + "/mydialog.cs";
    std::string skeleton;
    for (const wxString& line : fixtures::SkeletonWithClass(MarkerFile::CSharp, {path, "", "app"}))
        skeleton += line.ToStdString() + "\n";
    ASSERT_TRUE(WriteFileBytes(path, skeleton));
    ScriptFrame* frame =
        OpenScriptFrame(&document, "mydialog.cs", path, CodeLanguage::CSharp, true, wxRect(20, 20, 700, 600));
    ASSERT_NE(frame, nullptr);
    const HandlerChoices choices = fixtures::ButtonClickChoices("OnSend", GetCSharpClassName(document));
    const auto written = [&] {
        const MergeTarget target = MergeTarget::ForScript(*frame->GetView(), CodeLanguage::CSharp);
        return WrittenWith(MergeHandler(target.Read(), choices), "object sender");
    };

    ASSERT_TRUE(WriteFileBytes(dir + "/Program.cs", "global using static wx.Window;\n"));
    EXPECT_EQ(written(), std::vector<std::string>{"public void OnSend(object sender, Event e)"});
    EXPECT_EQ(ShownNotesOf(frame, EdAddScriptHandler, "csharp-handler-wizard-toolkit-static"), "(hidden)");
    EXPECT_EQ(ShownNotesOf(frame, EdAddScriptGetter, "csharp-getter-wizard-toolkit-static"), "(hidden)");

    ASSERT_TRUE(WriteFileBytes(dir + "/Program.cs", "global using static Acme.Tools;\n"));
    EXPECT_EQ(written(), std::vector<std::string>{"public void OnSend(object sender, wx.Event e)"});
    const std::string note = "Toolkit names are written in full (wx.Event): Program.cs, line 1 (global using) "
                             "imports the static members and nested types of Acme.Tools, which isn't read and may "
                             "hold the same names.";
    EXPECT_EQ(ShownNotesOf(frame, EdAddScriptHandler, "csharp-handler-wizard-static-note"), note);
    EXPECT_EQ(ShownNotesOf(frame, EdAddScriptGetter, "csharp-getter-wizard-static-note"), note);
    EXPECT_EQ(ShownNotesOf(frame, EdAddScriptClass, "csharp-class-wizard-static-note"), note);

    frame->GetView()->GetEditor()->DiscardEdits();
    DestroyTopLevelWindows();
    GetEditorFrameHost() = EditorFrameHost();
    for (EditorWizardRow& wizard : EditorWizards)
        wizard.run = nullptr;
}
