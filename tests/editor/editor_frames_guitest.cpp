// The editor frames as a user works them: type, search, replace all with a
// confirmation per occurrence, undo, save, close with the save question
// (Cancel, No, Yes), open again and find the frame, the caret and the
// header as they were left; the toolbar, menus and status bar the frames
// are built with. Pictures of both frames and both dialogs go to
// PANELSMITH_SCREENSHOT_DIR when it is set.
#include "editor/EditorFrames.h"
#include "editor/EditorWizards.h"
#include "editor/SearchDialogs.h"
#include "editor/SourceClipboard.h"
#include "editor/SourceEditor.h"
#include "editor/SourceSearch.h"
#include "editor/SourceViews.h"
#include "model/ResourceDocument.h"
#include "pictures/EditorFramePictures.h"
#include "support/EditorFrameSupport.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/clipbrd.h>
#include <wx/combobox.h>
#include <wx/config.h>
#include <wx/filename.h>
#include <wx/menu.h>
#include <wx/statusbr.h>
#include <wx/toolbar.h>
#include <wx/uiaction.h>

#include <set>
#include <utility>
#include <vector>

namespace {

std::string Bytes(const SourceEditor* editor)
{
    return std::string(editor->GetCharacterPointer(), static_cast<size_t>(editor->GetLength()));
}

class EditorFramesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        wxConfigBase::Get()->DeleteAll();
        SharedSearchState() = SearchState();
        // A main frame of an earlier test may have set its wizards.
        GetEditorFrameHost() = EditorFrameHost();
        for (EditorWizardRow& wizard : EditorWizards)
            wizard.run = nullptr;
        EditorFrameHost& host = GetEditorFrameHost();
        host.documentBaseName = [] { return wxString("project"); };
        host.displayHelp = [this](const wxString& name) {
            helpAsked.Add(name);
            return name == helpEntry;
        };
        host.addToFileHistory = [this](const wxString& path) { history.Add(path); };
        dir = TempDir() + "/frames";
        wxFileName::Mkdir(dir, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        document.path = dir + "/project.pnx";
    }
    void TearDown() override
    {
        DestroyTopLevelWindows();
        GetEditorFrameHost() = EditorFrameHost();
        wxConfigBase::Get()->DeleteAll();
        SharedSearchState() = SearchState();
    }

    SourceFrame* OpenCpp(const wxString& source, const wxString& header, wxRect rect = wxRect(30, 40, 640, 480))
    {
        return OpenSourceFrame(&document, "Panelsmith C++ editor - " + source, source, header, rect);
    }

    // Answers the next search or replace dialog with OK and these fields.
    void AnswerReplace(const wxString& search, const wxString& replacement, bool all, bool confirm)
    {
        ExpectModalCall(
            [=](wxDialog* dialog) {
                auto* replace = dynamic_cast<ReplaceDialog*>(dialog);
                EXPECT_NE(replace, nullptr);
                if (!replace)
                    return int(wxID_CANCEL);
                replace->GetSearchText()->SetValue(search);
                replace->GetReplaceText()->SetValue(replacement);
                replace->GetReplaceAll()->SetValue(all);
                replace->GetConfirm()->SetValue(confirm);
                replace->TransferDataFromWindow();
                return int(wxID_OK);
            },
            "replace dialog");
    }

    void AnswerSearch(const wxString& text, bool wholeWords)
    {
        ExpectModalCall(
            [=](wxDialog* dialog) {
                auto* search = dynamic_cast<SearchDialog*>(dialog);
                EXPECT_NE(search, nullptr);
                if (!search)
                    return int(wxID_CANCEL);
                search->GetSearchText()->SetValue(text);
                search->GetWholeWords()->SetValue(wholeWords);
                search->TransferDataFromWindow();
                return int(wxID_OK);
            },
            "search dialog");
    }

    ScriptFrame* OpenScript(const wxString& path, const std::string& bytes, wxPoint at = wxPoint(50, 50))
    {
        EXPECT_TRUE(WriteFileBytes(path, bytes));
        auto* frame = new ScriptFrame(nullptr, wxID_ANY, "Panelsmith editor - " + path, at, wxSize(600, 400),
                                      wxDEFAULT_FRAME_STYLE, nullptr, CodeLanguage::Python, false);
        frame->LoadFile(path);
        frame->Show();
        EXPECT_TRUE(PumpUntil([&] { return frame->IsShownOnScreen(); }));
        return frame;
    }

    wxString dir;
    ResourceDocument document;  // project frames take their skeleton names from it
    wxArrayString helpAsked;
    wxString helpEntry = "wxFrame";
    wxArrayString history;
};

}  // namespace

TEST_F(EditorFramesTest, CppFrameIsEditedSearchedReplacedSavedClosedAndReopenedAsLeft)
{
    const wxString source = dir + "/app.cpp", header = dir + "/app.h";
    ASSERT_TRUE(WriteFileBytes(source, "int foobar = 1;\nint foo = 2;\nfoo(foo);\n"));
    ASSERT_TRUE(WriteFileBytes(header, "// header\n"));
    const int before = OpenEditorFrameCount;
    SourceFrame* frame = OpenCpp(source, header);
    EXPECT_EQ(OpenEditorFrameCount, before + 1);
    CppSourceView* view = frame->GetView();
    SourceEditor* editor = view->GetSourceEditor();
    EXPECT_FALSE(view->IsHeaderHidden()) << "nothing remembered: the header shows too";
    EXPECT_EQ(view->GetSashPosition(), 150);
    EXPECT_EQ(view->GetWindow1(), view->GetHeaderEditor());
    EXPECT_FALSE(MenuCommandEnabled(frame, EdUndo));
    EXPECT_FALSE(MenuCommandEnabled(frame, EdSearchAgain));
    for (int wizard : {EdAddCppClass, EdAddCppHandler, EdAddCppMenuHandler, EdAddCppGetter})
        EXPECT_FALSE(MenuCommandEnabled(frame, wizard)) << wizard;
    EXPECT_EQ(frame->GetStatusBar()->GetStatusText(1), "INS");

    // Typing at the start of the source.
    editor->SetFocus();
    ASSERT_TRUE(PumpUntil([&] { return view->ActiveEditor() == editor; }));
    wxUIActionSimulator sim;
    sim.MouseMove(editor->GetScreenRect().GetPosition() + wxPoint(200, 100));
    PumpEvents();
    editor->SetCaret(0, 0, false, false);
    sim.Text("// ");
    ASSERT_TRUE(PumpUntil([&] { return Bytes(editor).rfind("// int foobar", 0) == 0; })) << Bytes(editor);
    ASSERT_TRUE(PumpUntil([&] { return frame->GetStatusBar()->GetStatusText(0) == "MOD"; }));
    EXPECT_EQ(frame->GetStatusBar()->GetStatusText(2), "3:1");
    EXPECT_TRUE(MenuCommandEnabled(frame, EdUndo));

    // Search for the whole word foo: the one inside foobar is passed over.
    AnswerSearch("foo", true);
    SendMenuCommand(frame, EdSearch);
    EXPECT_EQ(editor->GetCaretLine(), 1);
    EXPECT_EQ(editor->GetCaretColumn(), 4);
    EXPECT_TRUE(MenuCommandEnabled(frame, EdSearchAgain));
    SendMenuCommand(frame, EdSearchAgain);
    EXPECT_EQ(editor->GetCaretLine(), 2);
    EXPECT_EQ(editor->GetCaretColumn(), 0);
    ScreenshotIfAsked(frame, "cpp-frame");

    // Replace all from the start with confirmation (whole words are still
    // on): No, then Yes for the rest.
    editor->SetCaret(0, 0, false, false);
    AnswerReplace("foo", "bar", true, true);
    ExpectModal(wxNO, "Replace this occurence?");
    ExpectModal(wxYES, "Replace this occurence?");
    ExpectModal(wxYES, "Replace this occurence?");
    SendMenuCommand(frame, EdReplace);
    EXPECT_EQ(Bytes(editor), "// int foobar = 1;\nint foo = 2;\nbar(bar);\n");
    ASSERT_EQ(SharedSearchState().replaceHistory.size(), 1u);
    EXPECT_EQ(SharedSearchState().searchHistory[0], "foo");

    // Each replacement is one undo step.
    SendMenuCommand(frame, EdUndo);
    EXPECT_EQ(Bytes(editor), "// int foobar = 1;\nint foo = 2;\nbar(foo);\n");
    SendMenuCommand(frame, EdUndo);
    EXPECT_EQ(Bytes(editor), "// int foobar = 1;\nint foo = 2;\nfoo(foo);\n");

    // Close: Cancel keeps the frame and writes nothing.
    editor->SetCaret(5, 1, false, false);
    ExpectModal(wxCANCEL, "Source or header file changed. Save?");
    frame->Close();
    PumpEvents();
    EXPECT_EQ(OpenEditorFrameCount, before + 1);
    EXPECT_FALSE(wxConfigBase::Get()->HasEntry("/LastFiles/project/app.cpp/X"));

    // Hide the header, then close with Yes: the file is written and the
    // state remembered.
    SendMenuCommand(frame, EdToggleHeader);
    EXPECT_TRUE(view->IsHeaderHidden());
    EXPECT_FALSE(view->IsSplit());
    frame->SetSize(wxRect(60, 70, 700, 500));
    PumpEvents();
    const wxRect left = frame->GetRect();
    ExpectModal(wxYES, "Source or header file changed. Save?");
    frame->Close();
    ASSERT_TRUE(PumpUntil([&] { return OpenEditorFrameCount == before; }));
    EXPECT_EQ(ReadFileBytes(source), "// int foobar = 1;\nint foo = 2;\nfoo(foo);\n");
    EXPECT_EQ(ReadFileBytes(header), "// header\n") << "an unmodified header is not rewritten";

    // Opened again where it was left.
    const wxRect remembered(wxConfigBase::Get()->ReadLong("/LastFiles/project/app.cpp/X", -1),
                            wxConfigBase::Get()->ReadLong("/LastFiles/project/app.cpp/Y", -1),
                            wxConfigBase::Get()->ReadLong("/LastFiles/project/app.cpp/WIDTH", -1),
                            wxConfigBase::Get()->ReadLong("/LastFiles/project/app.cpp/HEIGHT", -1));
    EXPECT_EQ(remembered, left);
    frame = OpenCpp(source, header, remembered);
    view = frame->GetView();
    EXPECT_TRUE(view->IsHeaderHidden());
    EXPECT_EQ(view->GetSourceEditor()->GetCaretLine(), 1);
    EXPECT_EQ(view->GetSourceEditor()->GetCaretColumn(), 5);

    // Modified again, then closed with No: nothing is written.
    view->GetSourceEditor()->TypeChar("x");
    ExpectModal(wxNO, "Source or header file changed. Save?");
    frame->Close();
    ASSERT_TRUE(PumpUntil([&] { return OpenEditorFrameCount == before; }));
    EXPECT_EQ(ReadFileBytes(source), "// int foobar = 1;\nint foo = 2;\nfoo(foo);\n");
}

TEST_F(EditorFramesTest, SavingWritesEachModifiedEditorAndReportsEachFailure)
{
    const wxString source = dir + "/save.cpp";
    const wxString header = dir + "/missing-dir/save.h";
    ASSERT_TRUE(WriteFileBytes(source, "int a;\n"));
    SourceFrame* frame = OpenCpp(source, header);
    CppSourceView* view = frame->GetView();
    EXPECT_TRUE(view->GetHeaderEditor()->IsModified()) << "a missing header starts with a skeleton";
    view->GetSourceEditor()->TypeChar("x");
    ExpectModal(wxOK, "Error writing file. File not saved.");
    EXPECT_FALSE(frame->Save());
    EXPECT_EQ(ReadFileBytes(source), "xint a;\n") << "the source is written although the header failed";
    EXPECT_FALSE(view->GetSourceEditor()->IsModified());

    // A failed save while closing keeps the frame open.
    ExpectModal(wxYES, "Source or header file changed. Save?");
    ExpectModal(wxOK, "Error writing file. File not saved.");
    const int open = OpenEditorFrameCount;
    frame->Close();
    PumpEvents();
    EXPECT_EQ(OpenEditorFrameCount, open);
}

TEST_F(EditorFramesTest, AnEntryWithoutHeaderLeavesTheHeaderPaneUnused)
{
    const wxString source = dir + "/alone.cpp";
    ASSERT_TRUE(WriteFileBytes(source, "int a;\n"));
    SourceFrame* frame = OpenCpp(source, wxString());
    CppSourceView* view = frame->GetView();
    EXPECT_TRUE(view->IsHeaderHidden());
    EXPECT_FALSE(MenuCommandEnabled(frame, EdToggleHeader));
    view->SetSourceHidden(true);
    EXPECT_FALSE(view->IsSourceHidden()) << "the source cannot give way to a header that is not there";
    view->GetSourceEditor()->TypeChar("x");
    EXPECT_TRUE(frame->Save());
    EXPECT_EQ(ReadFileBytes(source), "xint a;\n");
}

TEST_F(EditorFramesTest, ScriptFrameOpenedOnItsOwnHasNoWizardsAndGoesIntoTheHistory)
{
    const wxString path = dir + "/notes.py";
    ASSERT_TRUE(WriteFileBytes(path, "import wx\nframe = wx.Frame(None)\n"));
    const int before = OpenEditorFrameCount;
    ScriptFrame* frame = OpenScriptFrame(nullptr, "Panelsmith editor - " + path, path, CodeLanguage::Python, false,
                                         wxRect(50, 50, 700, 500));
    ASSERT_TRUE(frame->IsShownOnScreen());
    wxMenu* file = frame->GetMenuBar()->GetMenu(0);
    ASSERT_EQ(file->GetMenuItemCount(), 3u) << "Save, a separator and Exit";
    EXPECT_EQ(file->FindItemByPosition(0)->GetItemLabel(), "Save\tCtrl-S");
    EXPECT_EQ(frame->GetToolBar()->FindById(EdAddScriptClass), nullptr);

    // Context help: Frame is tried as wxFrame first.
    SourceEditor* editor = frame->GetView()->GetEditor();
    editor->SetCaret(14, 1, false, false);
    SendMenuCommand(frame, EdContextHelp);
    ASSERT_FALSE(helpAsked.empty());
    EXPECT_EQ(helpAsked[0], "wxFrame");
    EXPECT_EQ(helpAsked.size(), 1u);

    // Replace without confirmation, then save and close without a question.
    AnswerReplace("Frame", "Dialog", false, false);
    editor->SetCaret(8, 1, false, false);
    SendMenuCommand(frame, EdReplace);
    EXPECT_EQ(Bytes(editor), "import wx\nframe = wx.Dialog(None)\n");
    ScreenshotIfAsked(frame, "script-frame");
    SendMenuCommand(frame, EdSave);
    EXPECT_EQ(ReadFileBytes(path), "import wx\nframe = wx.Dialog(None)\n");
    SendMenuCommand(frame, EdExit);
    ASSERT_TRUE(PumpUntil([&] { return OpenEditorFrameCount == before; }));
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(history[0], path);
    EXPECT_FALSE(wxConfigBase::Get()->HasEntry("/LastFiles/project/notes.py/X")) << "a file on its own leaves no state";
}

TEST_F(EditorFramesTest, ProjectScriptFrameShowsItsLanguagesWizardToolsDisabledAndRemembersItsCaret)
{
    const wxString path = dir + "/app.pl";
    wxConfigBase::Get()->Write("/LastFiles/project/app.pl/CURSOR_X", 99L);
    wxConfigBase::Get()->Write("/LastFiles/project/app.pl/CURSOR_Y", 99L);
    ScriptFrame* frame = OpenScriptFrame(&document, "Panelsmith Perl editor - " + path, path, CodeLanguage::Perl, true,
                                         wxRect(50, 50, 600, 440));
    ASSERT_TRUE(frame->IsShownOnScreen());
    SourceEditor* editor = frame->GetView()->GetEditor();
    EXPECT_NE(Bytes(editor).find("PNX: classes"), std::string::npos) << "a missing project file gets its skeleton";
    // The remembered caret lies past the end of the shorter text: clamped.
    EXPECT_EQ(editor->GetCaretLine(), editor->GetLineCount() - 1);
    EXPECT_EQ(editor->GetCaretColumn(), 0);
    wxToolBarToolBase* tool = frame->GetToolBar()->FindById(EdAddScriptClass);
    ASSERT_NE(tool, nullptr);
    EXPECT_EQ(tool->GetShortHelp(), "Add Perl class");
    EXPECT_EQ(frame->GetToolBar()->FindById(EdAddScriptMenuHandler)->GetShortHelp(), "Add menu handler");
    EXPECT_FALSE(MenuCommandEnabled(frame, EdAddScriptMenuHandler));
    ExpectModal(wxNO, "Source file changed. Save?");
    const int open = OpenEditorFrameCount;
    frame->Close();
    ASSERT_TRUE(PumpUntil([&] { return OpenEditorFrameCount == open - 1; }));
    EXPECT_TRUE(wxConfigBase::Get()->HasEntry("/LastFiles/project/app.pl/CURSOR_Y"));
    EXPECT_EQ(wxConfigBase::Get()->Read("/LastFilesOrder/item0", ""), "project");
}

// Each code wizard is one row: its texts, picture and a pair of ids of its
// own; both frame kinds build its File menu entry, its tool and its command
// from the row, in the rows' order, and the command runs the row's wizard.
TEST_F(EditorFramesTest, EveryWizardRowHasItsPiecesAndBothFramesOfferIt)
{
    size_t count = 0;
    const EditorCommandRow* rows = EditorCommandRows(&count);
    std::set<int> otherIds, wizardIds;
    for (size_t i = 0; i < count; ++i)
        if (!rows[i].wizard)
            otherIds.insert(rows[i].command.id);
    for (const EditorWizardRow& wizard : EditorWizards) {
        SCOPED_TRACE(wizard.label);
        for (const char* text : {wizard.label, wizard.help, wizard.picture, wizard.title})
            EXPECT_TRUE(text && *text);
        EXPECT_TRUE(wxString(wizard.title).Contains("%s")) << "the title names the language";
        EXPECT_TRUE(EditorToolPicture(wizard.picture).IsOk());
        for (const int id : {wizard.cppId, wizard.scriptId}) {
            EXPECT_TRUE(wizardIds.insert(id).second) << id << " is another wizard's";
            EXPECT_EQ(otherIds.count(id), 0u) << id << " is another command's";
            EXPECT_EQ(EditorWizardOf(id), &wizard);
        }
    }
    EXPECT_EQ(EditorWizardOf(EdSave), nullptr);

    // The titles the wizards are captioned with, and the tool tips.
    const struct
    {
        int id;
        CodeLanguage language;
        const char* title;
        const char* scriptTip;
    } titles[] = {
        {EdAddCppClass, CodeLanguage::Perl, "Add Perl class", "Add Perl class"},
        {EdAddCppHandler, CodeLanguage::Cpp, "Add C++ handler", "Add C++ handler"},
        {EdAddScriptHandler, CodeLanguage::Python, "Add Python handler", "Add Python handler"},
        {EdAddCppMenuHandler, CodeLanguage::CSharp, "Add C# menu handler", "Add menu handler"},
        {EdAddCppGetter, CodeLanguage::CSharp, "Add C# getter", "Add C# getter"},
    };
    for (const auto& t : titles) {
        SCOPED_TRACE(t.title);
        const EditorWizardRow* wizard = EditorWizardOf(t.id);
        ASSERT_NE(wizard, nullptr);
        EXPECT_EQ(wizard->Title(t.language), t.title);
        EXPECT_EQ(wizard->ToolTip(ForCppFrame, CodeLanguage::Cpp), wizard->Title(CodeLanguage::Cpp));
        EXPECT_EQ(wizard->ToolTip(ForScriptFrame, t.language), t.scriptTip);
    }

    const wxString source = dir + "/rows.cpp", script = dir + "/rows.pl";
    SourceFrame* cpp = OpenCpp(source, dir + "/rows.h");
    ScriptFrame* perl = OpenScriptFrame(&document, "Panelsmith Perl editor - " + script, script, CodeLanguage::Perl, true,
                                        wxRect(60, 60, 700, 440));
    const struct
    {
        EditorFrame* frame;
        unsigned kind;
        CodeLanguage language;
    } frames[] = {{cpp, ForCppFrame, CodeLanguage::Cpp}, {perl, ForScriptFrame, CodeLanguage::Perl}};
    const size_t wizards = std::size(EditorWizards);
    for (const auto& f : frames) {
        SCOPED_TRACE(f.kind);
        wxMenu* file = f.frame->GetMenuBar()->GetMenu(0);
        ASSERT_EQ(file->GetMenuItemCount(), wizards + 4) << "Save, a separator, the wizards, a separator, Exit";
        wxToolBar* tools = f.frame->GetToolBar();
        ASSERT_GT(tools->GetToolsCount(), wizards);
        const size_t firstTool = tools->GetToolsCount() - wizards;
        EXPECT_TRUE(tools->GetToolByPos(int(firstTool) - 1)->IsSeparator());
        for (size_t i = 0; i < wizards; ++i) {
            EditorWizardRow& wizard = EditorWizards[i];
            SCOPED_TRACE(wizard.label);
            const int id = wizard.IdIn(f.kind);
            const wxMenuItem* item = file->FindItemByPosition(2 + i);
            EXPECT_EQ(item->GetId(), id);
            EXPECT_EQ(item->GetItemLabel(), wizard.label);
            EXPECT_EQ(item->GetHelp(), wizard.help);
            const wxToolBarToolBase* tool = tools->GetToolByPos(int(firstTool + i));
            EXPECT_EQ(tool->GetId(), id);
            EXPECT_EQ(tool->GetShortHelp(), wizard.ToolTip(f.kind, f.language));
            EXPECT_TRUE(tool->GetNormalBitmap().IsOk());
            const int otherId = f.kind == ForCppFrame ? wizard.scriptId : wizard.cppId;
            EXPECT_EQ(file->FindItem(otherId), nullptr);
            EXPECT_EQ(tools->FindById(otherId), nullptr);

            // Disabled until the program sets the wizard; then the command
            // runs it with its row, on the frame.
            EXPECT_FALSE(MenuCommandEnabled(f.frame, id));
            std::vector<std::pair<const EditorWizardRow*, EditorFrame*>> ran;
            wizard.run = [&ran](EditorCommandContext& c) { ran.emplace_back(c.wizard, &c.frame); };
            EXPECT_TRUE(MenuCommandEnabled(f.frame, id));
            SendMenuCommand(f.frame, id);
            wizard.run = nullptr;
            ASSERT_EQ(ran.size(), 1u);
            EXPECT_EQ(ran[0].first, &wizard);
            EXPECT_EQ(ran[0].second, f.frame);
        }
    }
    ScreenshotIfAsked(cpp, "cpp-frame-wizards");
    ScreenshotIfAsked(perl, "perl-frame-wizards");
}

TEST_F(EditorFramesTest, SearchAndReplaceDialogsOpenWithTheHistories)
{
    SearchState& state = SharedSearchState();
    state.searchHistory.Add("recent");
    state.searchHistory.Add("older");
    state.replaceHistory.Add("replacement");
    state.wholeWords = true;
    auto* owner = new wxFrame(nullptr, wxID_ANY, "owner", wxPoint(0, 0), wxSize(400, 300));
    owner->Show();
    {
        SearchDialog search(owner, wxID_ANY, "Search dialog", state);
        EXPECT_EQ(search.GetSearchText()->GetValue(), "recent");
        EXPECT_EQ(search.GetSearchText()->GetCount(), 2u);
        EXPECT_TRUE(search.GetWholeWords()->GetValue());
        EXPECT_FALSE(search.GetCaseSensitive()->GetValue());
        search.Show();
        ScreenshotIfAsked(&search, "search-dialog");
    }
    {
        ReplaceDialog replace(owner, wxID_ANY, "Replace dialog", state);
        EXPECT_EQ(replace.GetReplaceText()->GetValue(), "") << "the last replacement is not preset";
        EXPECT_EQ(replace.GetReplaceText()->GetCount(), 1u);
        EXPECT_TRUE(replace.GetConfirm()->GetValue());
        EXPECT_FALSE(replace.GetReplaceAll()->GetValue());
        replace.Show();
        ScreenshotIfAsked(&replace, "replace-dialog");
    }
}

TEST(EditorFrameHelp, ContextHelpTriesTheNamesInOrder)
{
    struct Case
    {
        const char* word;
        bool script;
        std::vector<const char*> first;  // the first names tried
        const char* last;
    } cases[] = {
        {"wxConfig", false, {"wxConfigBase", "::wxConfigBase", "wxApp::wxConfigBase"}, "wxDbConnection::wxConfigBase"},
        {"Config", true, {"wxConfigBase", "::wxConfigBase"}, "wxDbConnection::wxConfigBase"},
        {"Frame", true, {"wxFrame", "Frame", "::Frame", "wxApp::Frame"}, "wxDbConnection::Frame"},
        {"wxFrame", true, {"wxFrame", "::wxFrame"}, "wxDbConnection::wxFrame"},
        {"GetSize", false, {"GetSize", "::GetSize", "wxApp::GetSize", "wxWindow::GetSize"}, "wxDbConnection::GetSize"},
        {"x", true, {"wxx", "x"}, "wxDbConnection::x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        const wxArrayString names = HelpCandidates(c.word, c.script);
        ASSERT_GE(names.size(), c.first.size());
        for (size_t i = 0; i < c.first.size(); ++i)
            EXPECT_EQ(names[i], c.first[i]) << i;
        EXPECT_EQ(names.Last(), c.last);
    }
    EXPECT_TRUE(HelpCandidates("", false).empty()) << "no word, no lookup";
    EXPECT_EQ(HelpCandidates("GetSize", false).size(), 37u);
}

TEST_F(EditorFramesTest, StatusFieldsFollowTheCaretAndTheHighlightedMenuEntry)
{
    const wxString path = dir + "/status.py";
    ASSERT_TRUE(WriteFileBytes(path, "ab\ncd\n"));
    auto* frame = new ScriptFrame(nullptr, wxID_ANY, "status", wxPoint(50, 50), wxSize(600, 400),
                                  wxDEFAULT_FRAME_STYLE, nullptr, CodeLanguage::Python, true);
    frame->LoadFile(path);
    frame->Show();
    SourceEditor* editor = frame->GetView()->GetEditor();
    wxStatusBar* status = frame->GetStatusBar();
    EXPECT_EQ(status->GetStatusText(1), "INS");
    EXPECT_EQ(status->GetStatusText(2), "1,1");
    frame->UpdateStatus();
    EXPECT_EQ(status->GetStatusText(2), "0:1");
    EXPECT_EQ(status->GetStatusText(3), path) << "the first refresh shows the path";
    EXPECT_EQ(status->GetStatusText(0), "");
    editor->SetCaret(1, 1, false, false);
    frame->UpdateStatus();
    EXPECT_EQ(status->GetStatusText(2), "1:2");
    EXPECT_EQ(status->GetStatusText(3), path);

    wxMenuEvent highlight(wxEVT_MENU_HIGHLIGHT, EdCopy);
    frame->ProcessWindowEvent(highlight);
    EXPECT_EQ(status->GetStatusText(3), "Copy to clipboard");
    frame->UpdateStatus();
    EXPECT_EQ(status->GetStatusText(3), "Copy to clipboard") << "stays until the caret moves";
    editor->SetCaret(0, 1, false, false);
    frame->UpdateStatus();
    EXPECT_EQ(status->GetStatusText(3), path);

    editor->SetOvertype(true);
    editor->TypeChar("z");
    frame->UpdateStatus();
    EXPECT_EQ(status->GetStatusText(0), "MOD");
    EXPECT_EQ(status->GetStatusText(1), "OVR");
    EXPECT_TRUE(frame->Save());
    frame->UpdateStatus();
    EXPECT_EQ(status->GetStatusText(0), "");
}

TEST_F(EditorFramesTest, DiskChecksWaitWhileACommandOrItsQuestionRuns)
{
    // The frame's activation check can run inside the modal loop of a
    // question; the reload it may do must not pull the text from under the
    // replace that asked, nor put a second question over the first.
    const wxString path = dir + "/held.py";
    ScriptFrame* frame = OpenScript(path, "x = int(1)\ny = int(2)\n");
    SourceEditor* editor = frame->GetView()->GetEditor();
    const std::string onDisk = "# changed elsewhere\nx = int(1)\ny = int(2)\n";

    AnswerReplace("int", "long", true, true);
    ExpectModalCall(
        [&](wxDialog*) {
            EXPECT_TRUE(WriteFileBytes(path, onDisk));
            frame->View().CheckFilesOnDisk();  // what activating the frame runs
            return int(wxID_YES);
        },
        "first replace question, with an activation under it");
    ExpectModal(wxYES, "Replace this occurence?");
    // Once the replace is over, the check that waited asks.
    ExpectModal(wxNO, "has been modified on disk and in the editor");
    SendMenuCommand(frame, EdReplace);
    CheckModalExpectations();
    EXPECT_EQ(Bytes(editor), "x = long(1)\ny = long(2)\n") << "both replaced where they were found";
    EXPECT_TRUE(editor->IsModified());

    // Saving over the changed file asks; while it asks, an activation
    // raises no second question, and a refused overwrite writes nothing.
    ASSERT_TRUE(WriteFileBytes(path, onDisk + "z = 3\n"));
    ExpectModalCall(
        [&](wxDialog*) {
            frame->View().CheckFilesOnDisk();
            return int(wxID_NO);
        },
        "overwrite question, with an activation under it");
    EXPECT_FALSE(editor->SaveFile());
    CheckModalExpectations();
    EXPECT_EQ(ReadFileBytes(path), onDisk + "z = 3\n");
    // The No was about that version on disk: the check that waited does
    // not ask again whether to reload it.
    PumpEvents();
    CheckModalExpectations();
    EXPECT_EQ(Bytes(editor), "x = long(1)\ny = long(2)\n") << "the editor keeps its text";
    EXPECT_TRUE(editor->IsModified());
    // A later change on disk is asked about again.
    ASSERT_TRUE(WriteFileBytes(path, onDisk + "z = 4\n"));
    ExpectModal(wxYES, "has been modified on disk and in the editor");
    frame->View().CheckFilesOnDisk();
    CheckModalExpectations();
    EXPECT_EQ(Bytes(editor), onDisk + "z = 4\n");
}

TEST_F(EditorFramesTest, ADeclinedOverwriteIsOneQuestionAndNoError)
{
    for (bool closing : {false, true}) {
        SCOPED_TRACE(closing ? "closing" : "saving");
        const wxString path = dir + "/declined.py";
        ScriptFrame* frame = OpenScript(path, "a = 1\n");
        SourceEditor* editor = frame->GetView()->GetEditor();
        editor->TypeChar("#");
        ASSERT_TRUE(WriteFileBytes(path, "a = 2\n"));
        const int open = OpenEditorFrameCount;
        if (closing)
            ExpectModal(wxYES, "Source file changed. Save?");
        // The window is activated while the question is open; the user
        // says No. Nothing else is asked or reported.
        ExpectModalCall(
            [&](wxDialog* dialog) {
                frame->View().CheckFilesOnDisk();
                return int(wxID_NO);
            },
            "has been changed on disk since it was loaded or saved");
        if (closing)
            frame->Close();
        else
            EXPECT_FALSE(frame->Save());
        PumpEvents();
        CheckModalExpectations();
        EXPECT_EQ(ReadFileBytes(path), "a = 2\n");
        EXPECT_EQ(Bytes(editor), "#a = 1\n");
        EXPECT_EQ(OpenEditorFrameCount, open) << "a close whose save was declined keeps the frame";
        editor->DiscardEdits();
        frame->Destroy();
        PumpEvents();
    }
}

TEST_F(EditorFramesTest, ACodingTheBytesDoNotFitIsToldOnceAndTheFileSavedByteForByte)
{
    // Declared UTF-8 with one stray byte: the user is told when the file
    // opens, and an edit saves every other byte as it was.
    const wxString path = dir + "/stray.py";
    ExpectModal(wxOK, "declares the coding \"utf-8\", but its bytes are not UTF-8");
    ScriptFrame* frame = OpenScript(path, "# -*- coding: utf-8 -*-\ns = 'caf\xC3\xA9 \xFF'\n");
    CheckModalExpectations();
    SourceEditor* editor = frame->GetView()->GetEditor();
    editor->SetCaret(0, 1, false, false);
    editor->TypeChar("#");
    ASSERT_TRUE(frame->Save());
    EXPECT_EQ(ReadFileBytes(path), "# -*- coding: utf-8 -*-\n#s = 'caf\xC3\xA9 \xFF'\n");

    // A coding the editor cannot read: refused, named, never written, and
    // the frame is not opened.
    const wxString refused = dir + "/sjis.py";
    ASSERT_TRUE(WriteFileBytes(refused, "# -*- coding: shift_jis -*-\n\x82\xA0\n"));
    auto* other = new ScriptFrame(nullptr, wxID_ANY, "Panelsmith editor - " + refused, wxPoint(120, 120),
                                  wxSize(600, 400), wxDEFAULT_FRAME_STYLE, nullptr, CodeLanguage::Python, false);
    ExpectModal(wxOK, "declares the coding \"shift_jis\"");
    EXPECT_FALSE(other->LoadFile(refused));
    CheckModalExpectations();
    other->Destroy();
    PumpEvents();
    EXPECT_EQ(ReadFileBytes(refused), "# -*- coding: shift_jis -*-\n\x82\xA0\n");
    EXPECT_EQ(history.Index(refused), wxNOT_FOUND) << "a refused file joins no history";
}

// The user takes a Latin-1 file's coding declaration out and saves: Python
// reads a file without one as UTF-8, so a Python file is saved as UTF-8 and
// runs with its text; C++ and Perl have no such rule and keep their bytes.
TEST_F(EditorFramesTest, ADeletedCodingDeclarationSavesAPythonFileAsUtf8)
{
    const struct
    {
        const char* file;
        CodeLanguage language;
        std::string saved;
    } rows[] = {
        {"coded.py", CodeLanguage::Python, "print('caf\xC3\xA9')\n"},
        {"coded.pl", CodeLanguage::Perl, "print('caf\xE9')\n"},
        {"coded.cpp", CodeLanguage::Cpp, "print('caf\xE9')\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.file);
        const wxString path = dir + "/" + row.file;
        ASSERT_TRUE(WriteFileBytes(path, "# -*- coding: latin-1 -*-\nprint('caf\xE9')\n"));
        auto* frame = new ScriptFrame(nullptr, wxID_ANY, row.file, wxPoint(50, 50), wxSize(600, 400),
                                      wxDEFAULT_FRAME_STYLE, nullptr, row.language, false);
        ASSERT_TRUE(frame->LoadFile(path));
        frame->Show();
        SourceEditor* editor = frame->GetView()->GetEditor();
        editor->SetCaret(0, 0, false, false);
        editor->DeleteLine();
        ASSERT_TRUE(frame->Save());
        EXPECT_EQ(ReadFileBytes(path), row.saved);
        if (row.language == CodeLanguage::Python) {
            std::string output;
            EXPECT_EQ(RunCommand("PYTHONIOENCODING=utf-8 python3 " + ShellQuote(path), &output), 0) << output;
            EXPECT_EQ(output, "caf\xC3\xA9\n");
        }
        frame->Destroy();
        PumpEvents();
    }
}

TEST_F(EditorFramesTest, UndoBackToTheSavedTextClearsTheModifiedMark)
{
    const wxString path = dir + "/undo.py";
    ScriptFrame* frame = OpenScript(path, "a = 1\n");
    SourceEditor* editor = frame->GetView()->GetEditor();
    wxStatusBar* status = frame->GetStatusBar();
    auto mark = [&] {
        frame->UpdateStatus();
        return status->GetStatusText(0);
    };
    editor->TypeChar("x");
    EXPECT_EQ(mark(), "MOD");
    SendMenuCommand(frame, EdUndo);
    EXPECT_FALSE(editor->IsModified());
    EXPECT_EQ(mark(), "") << "back at the text as loaded";

    // Saved with "xy": undoing one step leaves it modified, typing and
    // undoing back to "xy" clears the mark again.
    editor->TypeChar("x");
    editor->TypeChar("y");
    ASSERT_TRUE(frame->Save());
    EXPECT_EQ(mark(), "");
    SendMenuCommand(frame, EdUndo);
    EXPECT_EQ(mark(), "MOD") << "undone past the saved text";
    editor->TypeChar("y");
    EXPECT_EQ(mark(), "MOD");
    SendMenuCommand(frame, EdUndo);
    EXPECT_EQ(mark(), "MOD");
    editor->TypeChar("y");
    ASSERT_TRUE(frame->Save());
    editor->TypeChar("z");
    editor->TypeChar("z");
    SendMenuCommand(frame, EdUndo);
    SendMenuCommand(frame, EdUndo);
    EXPECT_EQ(mark(), "");
    ScreenshotIfAsked(frame, "undone-to-saved");

    // Closing asks nothing: the file is as saved.
    const int open = OpenEditorFrameCount;
    frame->Close();
    ASSERT_TRUE(PumpUntil([&] { return OpenEditorFrameCount == open - 1; }));
    EXPECT_EQ(ReadFileBytes(path), "xya = 1\n");
}

TEST_F(EditorFramesTest, PasteRuleNeverOpensTheClipboardAndAsksOncePerChange)
{
    ScriptFrame* from = OpenScript(dir + "/from.py", "first line\nsecond\n");
    ScriptFrame* to = OpenScript(dir + "/to.py", "x\n", wxPoint(100, 100));
    SourceClipboardState& clipboard = SourceClipboardState::Get();
    auto idleRounds = [&](int rounds) {
        for (int i = 0; i < rounds; ++i) {
            MenuCommandEnabled(from, EdPaste);
            MenuCommandEnabled(to, EdPaste);
            wxTheApp->ProcessIdle();
            PumpEvents();
        }
    };

    // While the clipboard is open (as during a paste, whose read lets idle
    // events through) the rule must not open it again.
    clipboard.Forget();
    {
        wxClipboardLocker open;
        ASSERT_TRUE(!!open);
        idleRounds(5);  // the toolkit asserts "clipboard already open" if it does
    }

    // Idle events do not ask; a change the frame may not know of is asked
    // about once.
    const unsigned asked = clipboard.AskCount();
    idleRounds(30);
    EXPECT_LE(clipboard.AskCount(), asked + 1) << "at most once for the change, not per idle event";

    // The program's own copy is known without asking.
    SourceEditor* source = from->GetView()->GetEditor();
    source->SetCaret(0, 0, false, false);
    source->SetCaret(5, 0, true, false);
    SendMenuCommand(from, EdCopy);
    const unsigned afterCopy = clipboard.AskCount();
    EXPECT_TRUE(MenuCommandEnabled(to, EdPaste));
    idleRounds(10);
    EXPECT_EQ(clipboard.AskCount(), afterCopy);

    // Another program may have copied while the user was away: activation
    // asks once more.
    wxActivateEvent activated(wxEVT_ACTIVATE, true, to->GetId());
    activated.SetEventObject(to);
    to->ProcessWindowEvent(activated);
    idleRounds(10);
    EXPECT_EQ(clipboard.AskCount(), afterCopy + 1);
    WaitFor([&] { return clipboard.OffersText(); }, "the clipboard's text seen");

    // And the text goes across through the one way of opening it.
    SourceEditor* target = to->GetView()->GetEditor();
    target->SetCaret(0, 0, false, false);
    SendMenuCommand(to, EdPaste);
    EXPECT_EQ(Bytes(target), "firstx\n");
}
