// The class wizard as a user meets it: its defaults and how its boxes
// react, the program's C++ frame offering "Add class" with the document's
// dialog functions, "Add class" in a C++ frame (refused with an empty name, then a
// class typed and ticked by mouse and keyboard), undone line by line, added
// again and saved; a script frame without its marker, then with one.
// Pictures of the wizard go to PANELSMITH_SCREENSHOT_DIR when it is set.
#include "items/DocumentBuilding.h"
#include "app/CommandIds.h"
#include "app/MainFrame.h"
#include "app/PanelsmithApp.h"
#include "app/StartupSettings.h"
#include "editor/EditorFrames.h"
#include "editor/EditorWizards.h"
#include "editor/SourceEditor.h"
#include "editor/SourceViews.h"
#include "model/Groups.h"
#include "model/ResourceDocument.h"
#include "support/EditorFrameSupport.h"
#include "support/TestSupport.h"
#include "views/DocumentTree.h"
#include "wizards/ClassDialog.h"
#include "wizards/ClassWizard.h"
#include "wizards/MergeEditors.h"
#include "wizards/class_wizard_host.h"

#include <gtest/gtest.h>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/config.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>
#include <wx/uiaction.h>

namespace {

// A click in the middle of the left part of a control, where a check
// box's or radio button's box and label are.
void ClassWizardGuiClick(wxWindow* control)
{
    // The simulator sends real pointer input, so the control must be on screen and uncovered;
    // callers wait for the window to be shown first.
    wxUIActionSimulator sim;
    const wxRect rect = control->GetScreenRect();
    // Ten pixels in from the left, or half the width when that is less, and halfway down: a box
    // 300 wide and 20 high is hit at (10, 10), one 12 wide at (6, 10).
    const wxPoint at = rect.GetPosition() + wxPoint(std::min(10, rect.width / 2), rect.height / 2);
    sim.MouseMove(at);
    // MouseClick() takes no position and presses wherever the pointer is, so the move must have
    // arrived before the click.
    WaitForPointer(at);
    sim.MouseClick();
    WaitForInputHandled();
}

// Returned by value, so lines taken before a command stay as they were and can be compared with
// the editor's text after it.
SourceLines ClassWizardGuiLines(const SourceEditor* editor)
{
    return EditorLines(*editor);
}

// Sets up what the tests share across the process (the stored settings, the editor frames' host,
// the wizard rows) and puts it back afterwards, so no test sees another's leavings. Each test gets
// its own document with two dialog functions. Their order matters: the wizard's choice box lists
// "(None)" at 0, MyDialogFunc at 1 and OtherFunc at 2.
class ClassWizardTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Settings stored by an earlier test must not show up here as the wizard's or a window's
        // defaults.
        wxConfigBase::Get()->DeleteAll();
        InstallClassWizardHost();
        dir = TempDir() + "/classes";
        // With wxPATH_MKDIR_FULL missing parents are made and an existing directory is no error,
        // so the next test can use the same path.
        wxFileName::Mkdir(dir, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        document.path = dir + "/demo.pnx";
        // There is no main window and so no document tree to add the items to, hence the null; the
        // program's test at the end passes the real tree.
        AddDialog(document, "MyDialogFunc", nullptr);
        AddDialog(document, "OtherFunc", nullptr);
    }
    void TearDown() override
    {
        // The frames were opened with a pointer to the fixture's document, which dies after
        // TearDown(), so the windows have to go first.
        DestroyTopLevelWindows();
        // The host and the rows are globals: left as they are, they would still run the class
        // wizard for whatever test comes next.
        GetEditorFrameHost() = EditorFrameHost();
        for (EditorWizardRow& wizard : EditorWizards)
            wizard.run = nullptr;
        wxConfigBase::Get()->DeleteAll();
    }

    ResourceDocument document;
    wxString dir;
};

// First builds a dialog for each language without showing it and reads its initial state, then
// shows one C++ dialog and clicks in it to see which boxes change others.
TEST_F(ClassWizardTest, DialogOpensWithItsDefaultsAndItsBoxesFollowEachOther)
{
    // Left to TearDown() to destroy. The dialogs below live on the stack as its children, so they
    // are gone at the end of the test body, before their owner is.
    auto* owner = new wxFrame(nullptr, wxID_ANY, "owner", wxPoint(0, 0), wxSize(300, 200));
    owner->Show();
    wxArrayString functions;
    functions.Add("MyDialogFunc");
    functions.Add("OtherFunc");
    for (CodeLanguage language : {CodeLanguage::Cpp, CodeLanguage::Perl, CodeLanguage::Python, CodeLanguage::CSharp}) {
        ClassDialog dialog(owner, language, functions);
        SCOPED_TRACE(dialog.GetTitle().utf8_string());
        const bool cpp = language == CodeLanguage::Cpp;
        EXPECT_EQ(dialog.m_constructor->IsEnabled(), cpp);
        EXPECT_EQ(dialog.m_eventTableMacros->IsEnabled(), cpp);
        EXPECT_TRUE(dialog.m_constructor->GetValue()) << "a script keeps the checks, greyed";
        EXPECT_TRUE(dialog.m_eventTableMacros->GetValue());
        EXPECT_FALSE(dialog.m_otherBaseName->IsEnabled());
        // An assertion that stops the test, because the reads of items 0 and 2 below need three
        // entries: "(None)" and the two functions.
        ASSERT_EQ(dialog.m_dialogFunction->GetCount(), 3u);
        EXPECT_EQ(dialog.m_dialogFunction->GetString(0), "(None)");
        EXPECT_EQ(dialog.m_dialogFunction->GetString(2), "OtherFunc");
        // Nothing has been touched yet, so these are the defaults. No chosen function comes back
        // as an empty name, not as the text "(None)".
        const ClassChoices c = dialog.GetChoices();
        EXPECT_EQ(c.base, ClassBase::Dialog);
        EXPECT_TRUE(c.dialogFunction.empty());
        EXPECT_TRUE(c.callFit);
        for (size_t i = 0; i < kClassOverrideCount; ++i)
            EXPECT_FALSE(c.overrides[i]);
    }
    EXPECT_EQ(ClassDialog::TitleFor(CodeLanguage::CSharp), "Add C# class");

    // Shown without a modal loop, so the test itself keeps control and can pump events between its
    // clicks.
    ClassDialog dialog(owner, CodeLanguage::Cpp, wxArrayString());
    dialog.Show();
    ASSERT_TRUE(PumpUntil([&] { return dialog.IsShownOnScreen(); }));
    // "Other..." enables its field, any other base greys it again and
    // keeps the text.
    ClassWizardGuiClick(dialog.m_bases[static_cast<size_t>(ClassBase::Other)]);
    // A click is handled some time after it is sent, so each expected change is waited for;
    // stopping on failure keeps later clicks from being judged against a wrong state.
    ASSERT_TRUE(PumpUntil([&] { return dialog.m_otherBaseName->IsEnabled(); }));
    dialog.m_otherBaseName->SetValue("wxControl");
    ClassWizardGuiClick(dialog.m_bases[static_cast<size_t>(ClassBase::Frame)]);
    ASSERT_TRUE(PumpUntil([&] { return !dialog.m_otherBaseName->IsEnabled(); }));
    EXPECT_EQ(dialog.m_otherBaseName->GetValue(), "wxControl");
    EXPECT_EQ(dialog.GetChoices().base, ClassBase::Frame);

    // A handler needs the event table; a virtual method doesn't, and
    // unticking a handler leaves the table.
    ClassWizardGuiClick(dialog.m_eventTableMacros);
    // The box starts ticked, so this click unticks it. The steps below need it off, to see which
    // override ticks it again: Validate() must leave it off, OnMouse() must turn it on.
    ASSERT_TRUE(PumpUntil([&] { return !dialog.m_eventTableMacros->GetValue(); }));
    wxCheckBox* validate = dialog.m_overrides[static_cast<size_t>(ClassOverride::Validate)];
    ClassWizardGuiClick(validate);
    ASSERT_TRUE(PumpUntil([&] { return validate->GetValue(); }));
    EXPECT_FALSE(dialog.m_eventTableMacros->GetValue());
    wxCheckBox* mouse = dialog.m_overrides[static_cast<size_t>(ClassOverride::OnMouse)];
    ClassWizardGuiClick(mouse);
    ASSERT_TRUE(PumpUntil([&] { return mouse->GetValue(); }));
    EXPECT_TRUE(dialog.m_eventTableMacros->GetValue());
    ClassWizardGuiClick(mouse);
    ASSERT_TRUE(PumpUntil([&] { return !mouse->GetValue(); }));
    EXPECT_TRUE(dialog.m_eventTableMacros->GetValue());
}

// Follows one class through both panes: refused without a name, inserted below the markers, undone
// pane by pane, added again, saved, and refused as a duplicate. The steps build on each other: the
// last refusal needs the class that the second run left in the editors.
TEST_F(ClassWizardTest, CppFrameAddsClassUndoesItInOneStepPerFileAndSavesIt)
{
    const wxString source = dir + "/frame.cpp", header = dir + "/frame.h";
    // Neither file is written here first. The text the panes open with must already hold the two
    // markers that are looked up after the wizard has run.
    SourceFrame* frame = OpenSourceFrame(&document, "Panelsmith C++ editor - " + source, source, header,
                                         wxRect(20, 20, 760, 600));
    ASSERT_TRUE(frame->IsShownOnScreen());
    CppSourceView* view = frame->GetView();
    SourceEditor* headerEditor = view->GetHeaderEditor();
    SourceEditor* sourceEditor = view->GetSourceEditor();
    // Taken before the wizard runs: the growth in lines is counted from these, and the two undos
    // must lead back to exactly these.
    const SourceLines headerBefore = ClassWizardGuiLines(headerEditor), sourceBefore = ClassWizardGuiLines(sourceEditor);
    ASSERT_TRUE(MenuCommandEnabled(frame, EdAddCppClass));

    // The user presses OK with no name (refused, the wizard stays), types
    // the name, picks the dialog function, ticks OnPaint() and OnOK(), has
    // a look, and presses OK.
    bool refusalShown = false;
    // Set from inside the callback. It stays false when the wizard never opens or gives up early,
    // so the check after the command catches those cases too.
    bool refusedWhileEmpty = false;
    ExpectModalCall(
        [&](wxDialog* shown) {
            auto* dialog = dynamic_cast<ClassDialog*>(shown);
            // The callback returns an int, and the ASSERT macros return without a value, so
            // failures here are noted with EXPECT and the callback leaves by hand with
            // wxID_CANCEL.
            EXPECT_NE(dialog, nullptr);
            if (!dialog)
                return int(wxID_CANCEL);
            EXPECT_EQ(dialog->GetTitle(), "Add C++ class");
            dialog->Show();
            EXPECT_TRUE(WaitFor([&] { return dialog->IsShownOnScreen() && dialog->m_className->HasFocus(); },
                                "the wizard to open with the focus in the name"));
            wxWindow* ok = dialog->FindWindow(wxID_OK);
            // A real click on OK goes the user's way through the dialog's own check; the later
            // runs call Validate() directly instead.
            ClassWizardGuiClick(ok);
            // The click is handled when its refusal has been shown; only
            // then does "still shown" say that the wizard stayed.
            if (!WaitFor([&] { return refusalShown; }, "the click on OK to refuse the empty name"))
                return int(wxID_CANCEL);
            WaitForInputHandled();
            refusedWhileEmpty = dialog->IsShown();
            if (!refusedWhileEmpty)
                return int(wxID_CANCEL);
            wxUIActionSimulator sim;
            // The click on OK and the message box took the focus away, and simulated keys go to
            // whichever window has it.
            dialog->m_className->SetFocus();
            PumpEvents();
            sim.Text("MyDialog");
            // The keys arrive as separate events, so the whole word is waited for before going on.
            EXPECT_TRUE(WaitFor([&] { return dialog->m_className->GetValue() == "MyDialog"; }, "the typed name"))
                << dialog->m_className->GetValue();
            // Entry 1 is MyDialogFunc, behind "(None)". SetSelection() sends no event, so the
            // choice counts only because the dialog reads the control itself.
            dialog->m_dialogFunction->SetSelection(1);
            ClassWizardGuiClick(dialog->m_overrides[static_cast<size_t>(ClassOverride::OnPaint)]);
            ClassWizardGuiClick(dialog->m_overrides[static_cast<size_t>(ClassOverride::OnOk)]);
            // Both ticks must have arrived before OK is pressed, or the class could be planned
            // without one of its handlers.
            EXPECT_TRUE(WaitFor(
                [&] {
                    return dialog->m_overrides[static_cast<size_t>(ClassOverride::OnPaint)]->GetValue() &&
                           dialog->m_overrides[static_cast<size_t>(ClassOverride::OnOk)]->GetValue();
                },
                "the clicks to tick OnPaint() and OnOK()"));
            ScreenshotIfAsked(dialog, "class-wizard-cpp");
            ClassWizardGuiClick(ok);
            // Outside a modal loop an accepted OK hides the dialog, so being hidden is the sign
            // that the name passed. The id returned here stands for the result of the modal call.
            return WaitFor([&] { return !dialog->IsShown(); }, "the click on OK to close the wizard") ? int(wxID_OK)
                                                                                                      : int(wxID_CANCEL);
        },
        "class wizard");
    // Registered before the command is sent, because this box opens while the wizard's callback
    // above is still waiting for it.
    ExpectModalCall(
        [&](wxDialog* shown) {
            auto* message = dynamic_cast<wxMessageDialog*>(shown);
            EXPECT_TRUE(message && message->GetMessage().Contains("Class name missing."))
                << (message ? message->GetMessage() : shown->GetTitle());
            // Releases the wait in the wizard's callback, which goes on once this box is answered.
            refusalShown = true;
            return int(wxID_OK);
        },
        "the refusal of the empty name");
    SendMenuCommand(frame, EdAddCppClass);
    EXPECT_TRUE(refusedWhileEmpty);

    // The same choices made by hand, with the fields left alone at their defaults, which have to
    // agree with the dialog's. The expected text comes from the generator itself, so what is
    // tested is the dialog's choices and the insertion, not the wording of the class.
    ClassChoices expected;
    expected.className = "MyDialog";
    expected.dialogFunction = "MyDialogFunc";
    expected.Set(ClassOverride::OnPaint);
    expected.Set(ClassOverride::OnOk);
    // The class's lines as they go in: blank lines empty.
    auto withoutBareIndentation = [](SourceLines lines) {
        // A line of four blanks becomes empty, and "    {" stays as it is. An empty line gives
        // npos as well, and clearing it changes nothing.
        for (wxString& line : lines)
            if (line.find_first_not_of(' ') == wxString::npos)
                line.clear();
        return lines;
    };
    const SourceLines headerClass = withoutBareIndentation(GenerateClassLines(MarkerFile::CppHeader, expected));
    const SourceLines sourceClass = withoutBareIndentation(GenerateClassLines(MarkerFile::CppSource, expected));
    const SourceLines headerAfter = ClassWizardGuiLines(headerEditor), sourceAfter = ClassWizardGuiLines(sourceEditor);
    // The exact sum shows that nothing but the class went in; the slices below also rely on there
    // being that many lines.
    ASSERT_EQ(headerAfter.size(), headerBefore.size() + headerClass.size());
    ASSERT_EQ(sourceAfter.size(), sourceBefore.size() + sourceClass.size());
    // The class goes in below the marker, so the marker's line number is the same before and after
    // the insertion.
    const int headerMarker = headerEditor->FindLine("PNX: class declarations", 0);
    const int sourceMarker = sourceEditor->FindLine("PNX: class implementations", 0);
    EXPECT_EQ(SourceLines(headerAfter.begin() + headerMarker + 1,
                          headerAfter.begin() + headerMarker + 1 + static_cast<long>(headerClass.size())),
              headerClass);
    EXPECT_EQ(SourceLines(sourceAfter.begin() + sourceMarker + 1,
                          sourceAfter.begin() + sourceMarker + 1 + static_cast<long>(sourceClass.size())),
              sourceClass);
    EXPECT_EQ(headerEditor->GetCaretLine(), headerMarker + 6) << "the caret on the class line";
    EXPECT_EQ(sourceEditor->GetCaretLine(), sourceMarker + 6);
    ScreenshotIfAsked(frame, "class-wizard-cpp-frame");

    // The run is one undo step in each pane: one Undo takes the class out
    // of the source, one out of the header.
    view->SetActiveEditor(sourceEditor);
    // Undo works on the active pane, so the pane is set before each command. The panes keep
    // separate histories, which is why one wizard run takes two undos.
    SendMenuCommand(frame, EdUndo);
    EXPECT_EQ(ClassWizardGuiLines(sourceEditor), sourceBefore);
    EXPECT_EQ(ClassWizardGuiLines(headerEditor), headerAfter) << "the header keeps its class meanwhile";
    view->SetActiveEditor(headerEditor);
    SendMenuCommand(frame, EdUndo);
    EXPECT_EQ(ClassWizardGuiLines(headerEditor), headerBefore);

    // A class added again is saved into both files.
    ExpectModalCall(
        [](wxDialog* shown) {
            auto* dialog = dynamic_cast<ClassDialog*>(shown);
            if (!dialog)
                return int(wxID_CANCEL);
            // Filled in directly, since the first run has covered mouse and keyboard. Validate()
            // is the check that OK makes, and only a name it accepts may be answered with wxID_OK.
            dialog->m_className->SetValue("MyDialog");
            return dialog->Validate() ? int(wxID_OK) : int(wxID_CANCEL);
        },
        "class wizard");
    SendMenuCommand(frame, EdAddCppClass);
    ASSERT_TRUE(frame->Save());
    // The newline in the searched text pins the end of the line, so a longer base class name would
    // not match.
    EXPECT_NE(ReadFileBytes(header).find("class MyDialog: public wxDialog\n"), std::string::npos);
    EXPECT_NE(ReadFileBytes(source).find("// PNX: handler implementations for MyDialog\n"), std::string::npos);

    // The same name again: the wizard refuses it and stays open.
    ExpectModalCall(
        [](wxDialog* shown) {
            auto* dialog = dynamic_cast<ClassDialog*>(shown);
            if (!dialog)
                return int(wxID_CANCEL);
            dialog->m_className->SetValue("MyDialog");
            EXPECT_FALSE(dialog->Validate());
            return int(wxID_CANCEL);
        },
        "class wizard");
    // Comes second because the message appears second: it is raised by the Validate() call in the
    // wizard's callback.
    ExpectModal(wxID_OK, "already holds a class \"MyDialog\"");
    // Counted after the second class went in, so an equal count afterwards shows that the refused
    // run added nothing.
    const size_t savedLines = ClassWizardGuiLines(headerEditor).size();
    SendMenuCommand(frame, EdAddCppClass);
    EXPECT_EQ(ClassWizardGuiLines(headerEditor).size(), savedLines);
}

TEST_F(ClassWizardTest, ScriptFrameNeedsItsMarkerAndWritesItsLanguagesClass)
{
    const wxString path = dir + "/tool.py";
    ASSERT_TRUE(WriteFileBytes(path, "import wx\n"));
    ScriptFrame* frame = OpenScriptFrame(&document, "Panelsmith Python editor - " + path, path, CodeLanguage::Python, true,
                                         wxRect(40, 40, 600, 440));
    ASSERT_TRUE(frame->IsShownOnScreen());
    SourceEditor* editor = frame->GetView()->GetEditor();
    // The command is enabled although the file has no marker: the marker is looked for when the
    // command runs, not when the menu is updated.
    ASSERT_TRUE(MenuCommandEnabled(frame, EdAddScriptClass));

    // No marker: the message, no wizard, nothing changed.
    ExpectModal(wxID_OK, "Missing text mark \"PNX: classes\" in tool.py.");
    SendMenuCommand(frame, EdAddScriptClass);
    // The newline at the end of the file makes an empty last line in the editor, hence two lines
    // for one line of text.
    EXPECT_EQ(ClassWizardGuiLines(editor), SourceLines({"import wx", ""}));
    EXPECT_FALSE(editor->IsModified());

    editor->InsertLine("# PNX: classes", 1);
    ExpectModalCall(
        [](wxDialog* shown) {
            auto* dialog = dynamic_cast<ClassDialog*>(shown);
            if (!dialog)
                return int(wxID_CANCEL);
            EXPECT_EQ(dialog->GetTitle(), "Add Python class");
            dialog->m_className->SetValue("Tool");
            // Setting one radio button clears the others of its group, so the default base needs
            // no unticking.
            dialog->m_bases[static_cast<size_t>(ClassBase::Panel)]->SetValue(true);
            dialog->m_overrides[static_cast<size_t>(ClassOverride::Validate)]->SetValue(true);
            dialog->Show();
            ScreenshotIfAsked(dialog, "class-wizard-python");
            return dialog->Validate() ? int(wxID_OK) : int(wxID_CANCEL);
        },
        "class wizard");
    SendMenuCommand(frame, EdAddScriptClass);
    const SourceLines lines = ClassWizardGuiLines(editor);
    ASSERT_GT(lines.size(), 4u);
    EXPECT_EQ(lines[3], "class Tool(wx.Panel):");
    EXPECT_EQ(editor->GetCaretLine(), 3);
    ClassChoices expected;
    expected.className = "Tool";
    expected.base = ClassBase::Panel;
    expected.Set(ClassOverride::Validate);
    // The three are the import, the marker and the empty last line; the rest must be the generated
    // class.
    EXPECT_EQ(lines.size(), 3 + GenerateClassLines(MarkerFile::Python, expected).size());
}

// Does without the fixture and installs no host: the class wizard has to be connected by the
// program's own start. With no TearDown() to rely on, it also clears the settings and destroys its
// windows itself.
TEST(ClassWizardAppTest, ProgramsSourceFrameAddsAClassWithTheDocumentsDialogFunction)
{
    wxConfigBase::Get()->DeleteAll();
    MainFrame* main = CreateMainWindow(WindowGeometry());
    WaitForDrawn(main);
    const wxString dir = TempDir() + "/class-app";
    wxFileName::Mkdir(dir, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    ResourceDocument* doc = main->GetDocument();
    // The document is never saved here, so its path and named state are set by hand, giving the
    // source files a directory to belong to.
    doc->path = dir + "/shop.pnx";
    doc->unnamed = false;
    AddDialog(*doc, "ShopDialogFunc", main->GetTreeCtrl());
    ResourceItem* entry = doc->AddCppSource("shop.cpp", "shop.h", main->GetTreeCtrl());
    // The edit command sent next works on the selected entry, so the new source has to be selected
    // first.
    main->GetTreeCtrl()->SelectItem(NodeOf(main->GetTreeCtrl(), entry));
    wxCommandEvent edit(wxEVT_MENU, CmdEditCppSource);
    edit.SetEventObject(main);
    main->ProcessWindowEvent(edit);
    SourceFrame* frame = nullptr;
    // The edit command hands back no frame, so the new one is looked for among the top-level
    // windows. The assignment inside the condition leaves it in frame for the rest of the test.
    ASSERT_TRUE(PumpUntil([&] {
        for (wxWindow* window : wxTopLevelWindows)
            if ((frame = dynamic_cast<SourceFrame*>(window)) != nullptr)
                return true;
        return false;
    }));
    // The program's frame has the class wizard: its update-UI handler
    // enables "Add class", rather than leave the item as it was.
    wxUpdateUIEvent update(EdAddCppClass);
    update.SetEventObject(frame);
    frame->ProcessWindowEvent(update);
    // GetSetEnabled() is true only when a handler called Enable(), which tells an item that was
    // enabled on purpose from one that no handler touched.
    EXPECT_TRUE(update.GetSetEnabled()) << "nothing set the state of \"Add class\"";
    EXPECT_TRUE(update.GetEnabled()) << "\"Add class\" is disabled";

    ExpectModalCall(
        [](wxDialog* shown) {
            auto* dialog = dynamic_cast<ClassDialog*>(shown);
            if (!dialog)
                return int(wxID_CANCEL);
            EXPECT_EQ(dialog->m_dialogFunction->GetString(1), "ShopDialogFunc");
            dialog->m_className->SetValue("ShopDialog");
            dialog->m_dialogFunction->SetSelection(1);
            return dialog->Validate() ? int(wxID_OK) : int(wxID_CANCEL);
        },
        "class wizard");
    // Sent straight to the frame, so the wizard has run and closed by the time
    // ProcessWindowEvent() returns.
    wxCommandEvent add(wxEVT_MENU, EdAddCppClass);
    add.SetEventObject(frame);
    frame->ProcessWindowEvent(add);
    PumpEvents();
    SourceEditor* source = frame->GetView()->GetSourceEditor();
    EXPECT_GE(source->FindLine("    // PNX: dialog function ShopDialogFunc for ShopDialog", 0), 0);
    EXPECT_GE(frame->GetView()->GetHeaderEditor()->FindLine("class ShopDialog: public wxDialog", 0), 0);

    // The source frame goes before the main window, whose document it edits. Destroy() only queues
    // a top-level window for deletion, so events are pumped after each to let it really go.
    frame->Destroy();
    PumpEvents();
    main->ClearModified();
    main->Destroy();
    PumpEvents();
    wxConfigBase::Get()->DeleteAll();
}

}  // namespace
