// Context-sensitive help as a user meets it: the caret on a toolkit name in
// a C++ or Python editor, Help › Context-sensitive help, and the help
// window shows that class's page, or the member's place on its class's
// page. The installed reference (Debian's wx3.2-doc) is indexed when the
// main frame is built. Pictures of the help window go to
// PANELSMITH_SCREENSHOT_DIR when it is set.
#include "app/CommandIds.h"
#include "app/ToolkitReference.h"
#include "editor/EditorFrames.h"
#include "editor/EditorWizards.h"
#include "editor/SourceEditor.h"
#include "editor/SourceViews.h"
#include "model/Groups.h"
#include "support/FrameFixture.h"
#include "wizards/ClassDialog.h"

#include <wx/filename.h>
#include <wx/html/helpctrl.h>
#include <wx/html/helpfrm.h>
#include <wx/html/helpwnd.h>
#include <wx/html/htmlwin.h>
#include <wx/image.h>
#include <wx/menu.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/treectrl.h>
#include <wx/uiaction.h>

#include <functional>

namespace {

class ContextHelpTest : public FrameFixture
{
protected:
    void TearDown() override
    {
        for (wxWindow* window : wxTopLevelWindows)
            if (dynamic_cast<EditorFrame*>(window))
                window->Destroy();
        PumpEvents();
        if (frame && frame->Help().GetFrame())
            frame->Help().GetFrame()->Close(true);
        PumpEvents();
        FrameFixture::TearDown();
    }

    template <class Frame>
    Frame* Opened()
    {
        for (wxWindow* window : wxTopLevelWindows)
            if (auto* found = dynamic_cast<Frame*>(window))
                return found;
        return nullptr;
    }

    void AskHelp(wxFrame* editorFrame)
    {
        wxCommandEvent event(wxEVT_MENU, EdContextHelp);
        event.SetEventObject(editorFrame);
        editorFrame->ProcessWindowEvent(event);
        PumpEvents();
    }

    wxHtmlWindow* HelpPage() const
    {
        wxHtmlHelpWindow* window = frame->Help().GetHelpWindow();
        return window ? window->GetHtmlWindow() : nullptr;
    }
};

}  // namespace

TEST_F(ContextHelpTest, TheWordAtTheCaretOpensItsReferencePage)
{
    if (!HasReferencePages(kDebianReferenceDirectory))
        GTEST_SKIP() << "the package wx3.2-doc is not installed";
    const wxString dir = TempDir();
    ResourceDocument* document = frame->GetDocument();
    document->path = dir + "/shop.pnx";
    document->unnamed = false;
    ASSERT_TRUE(WriteFileBytes(dir + "/shop.cpp",
                               "wxButton *ok = new wxButton( this, wxID_OK );\n"
                               "ok->SetLabel( \"Buy\" );\n"
                               "wxConfig *config = new wxConfig;\n"
                               "notAToolkitName();\n"));
    ASSERT_TRUE(WriteFileBytes(dir + "/shop.h", "// shop\n"));
    ASSERT_TRUE(WriteFileBytes(dir + "/shop.py", "        self.Bind( wx.EVT_BUTTON, self.OnBuy )\n"));
    ResourceItem* cpp = document->AddCppSource("shop.cpp", "shop.h", tree);
    tree->SelectItem(NodeOf(tree, cpp));
    Run(CmdEditCppSource);
    auto* source = Opened<SourceFrame>();
    ASSERT_NE(source, nullptr);
    ASSERT_TRUE(frame->OpenTextFile(dir + "/shop.py"));
    auto* script = Opened<ScriptFrame>();
    ASSERT_NE(script, nullptr);
    ASSERT_EQ(script->GetLanguage(), CodeLanguage::Python);

    // A word no book holds leaves the screen as it was: no empty help window.
    source->GetView()->SetCaret(3, 3);
    AskHelp(source);
    EXPECT_TRUE(!frame->Help().GetFrame() || !frame->Help().GetFrame()->IsShown());

    const struct
    {
        const char* what;
        bool python;
        int column;
        int line;
        const char* page;    // below the reference's directory
        const char* title;   // the page's own title
        bool anchored;       // at a member's place on the page
    } cases[] = {
        {"a class", false, 3, 0, "classwx_button.html", "wxWidgets: wxButton Class Reference", false},
        // Neither "SetLabel" nor "::SetLabel" is an entry: wxApp:: is not,
        // wxWindow:: is, the next class prefix.
        {"a member through the class prefixes", false, 6, 1, "classwx_window.html",
         "wxWidgets: wxWindow Class Reference", true},
        {"wxConfig, which is wxConfigBase", false, 3, 2, "classwx_config_base.html",
         "wxWidgets: wxConfigBase Class Reference", false},
        {"self.Bind in Python", true, 14, 0, "classwx_evt_handler.html", "wxWidgets: wxEvtHandler Class Reference",
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        wxFrame* editor = c.python ? static_cast<wxFrame*>(script) : static_cast<wxFrame*>(source);
        if (c.python)
            script->GetView()->SetCaret(c.column, c.line);
        else
            source->GetView()->SetCaret(c.column, c.line);
        LoggedErrors logs;
        AskHelp(editor);
        EXPECT_EQ(logs.Text(), "");
        ASSERT_TRUE(WaitFor([&] { return frame->Help().GetFrame() && frame->Help().GetFrame()->IsShown(); },
                            "the help window"));
        wxHtmlWindow* page = HelpPage();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->GetOpenedPage().BeforeFirst('#'), wxString(kDebianReferenceDirectory) + "/" + c.page);
        EXPECT_EQ(page->GetOpenedPageTitle(), c.title);
        EXPECT_EQ(page->GetOpenedAnchor().empty(), !c.anchored) << page->GetOpenedAnchor();
        ScreenshotIfAsked(frame->Help().GetFrame(), wxString::Format("context_help_%s", c.page).utf8_str());
    }
}

// Ctrl-F1 pressed as a key (through the X server, as a user presses it) in
// either kind of editor window opens the word's page: GTK keeps the key
// from the menu's accelerator, so the editor itself must take it.
TEST_F(ContextHelpTest, CtrlF1PressedInEitherEditorOpensTheWordsPage)
{
    if (!HasReferencePages(kDebianReferenceDirectory))
        GTEST_SKIP() << "the package wx3.2-doc is not installed";
    const wxString dir = TempDir();
    ResourceDocument* document = frame->GetDocument();
    document->path = dir + "/keys.pnx";
    document->unnamed = false;
    ASSERT_TRUE(WriteFileBytes(dir + "/keys.cpp", "wxButton *ok = new wxButton( this, wxID_OK );\n"));
    ASSERT_TRUE(WriteFileBytes(dir + "/keys.h", "// keys\n"));
    ASSERT_TRUE(WriteFileBytes(dir + "/keys.py", "        self.Bind( wx.EVT_BUTTON, self.OnBuy )\n"));
    ResourceItem* cpp = document->AddCppSource("keys.cpp", "keys.h", tree);
    tree->SelectItem(NodeOf(tree, cpp));
    Run(CmdEditCppSource);
    auto* source = Opened<SourceFrame>();
    ASSERT_NE(source, nullptr);
    ASSERT_TRUE(frame->OpenTextFile(dir + "/keys.py"));
    auto* script = Opened<ScriptFrame>();
    ASSERT_NE(script, nullptr);

    const struct
    {
        const char* what;
        bool python;
        int column;
        const char* page;
    } cases[] = {
        {"the C++ frame", false, 3, "classwx_button.html"},
        {"the script frame", true, 14, "classwx_evt_handler.html"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (frame->Help().GetFrame())
            frame->Help().GetFrame()->Close(true);
        PumpEvents();
        wxFrame* editorFrame = c.python ? static_cast<wxFrame*>(script) : static_cast<wxFrame*>(source);
        SourceEditor* editor = c.python ? script->GetView()->GetEditor() : source->GetView()->GetSourceEditor();
        editorFrame->Raise();
        wxUIActionSimulator sim;
        sim.MouseMove(editor->GetScreenRect().GetPosition() + wxPoint(100, 40));
        editor->SetFocus();
        ASSERT_TRUE(WaitFor([&] { return wxWindow::FindFocus() == editor; }, "the editor's focus"));
        editor->SetCaret(c.column, 0, false, false);
        sim.Char(WXK_F1, wxMOD_CONTROL);
        ASSERT_TRUE(WaitFor([&] { return frame->Help().GetFrame() && frame->Help().GetFrame()->IsShown(); },
                            "the help window after Ctrl-F1"));
        wxHtmlWindow* page = HelpPage();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->GetOpenedPage().BeforeFirst('#'), wxString(kDebianReferenceDirectory) + "/" + c.page);
        ScreenshotIfAsked(frame->Help().GetFrame(), c.python ? "ctrl_f1_script" : "ctrl_f1_cpp");
    }
}

namespace {

// The user's cache directory is a file: no book can be made there.
class ContextHelpWithoutCacheTest : public ContextHelpTest
{
protected:
    void SetUp() override
    {
        cacheFile = TempDir() + "/cache-file";
        WriteFileBytes(cacheFile, "not a directory");
        wxGetEnv("XDG_CACHE_HOME", &oldCache);
        wxSetEnv("XDG_CACHE_HOME", cacheFile);
        ContextHelpTest::SetUp();
    }
    void TearDown() override
    {
        ContextHelpTest::TearDown();
        if (oldCache.empty())
            wxUnsetEnv("XDG_CACHE_HOME");
        else
            wxSetEnv("XDG_CACHE_HOME", oldCache);
    }

    wxString cacheFile;
    wxString oldCache;
};

}  // namespace

// The reference is indexed into a temporary folder instead: the Help menu
// opens it without an error box, and context help finds its words.
TEST_F(ContextHelpWithoutCacheTest, TheReferenceWorksAllTheSame)
{
    if (!HasReferencePages(kDebianReferenceDirectory))
        GTEST_SKIP() << "the package wx3.2-doc is not installed";
    LoggedErrors logs;
    Run(CmdHelpWxReference);
    ASSERT_TRUE(WaitFor([&] { return frame->Help().GetFrame() && frame->Help().GetFrame()->IsShown(); },
                        "the help window"));
    EXPECT_EQ(logs.Text(), "");
    frame->Help().GetFrame()->Close(true);
    PumpEvents();

    const wxString dir = TempDir();
    ASSERT_TRUE(WriteFileBytes(dir + "/nocache.py", "        self.Bind( wx.EVT_BUTTON, self.OnBuy )\n"));
    ASSERT_TRUE(frame->OpenTextFile(dir + "/nocache.py"));
    auto* script = Opened<ScriptFrame>();
    ASSERT_NE(script, nullptr);
    script->GetView()->SetCaret(14, 0);
    AskHelp(script);
    ASSERT_TRUE(WaitFor([&] { return frame->Help().GetFrame() && frame->Help().GetFrame()->IsShown(); },
                        "the help window for the word"));
    ASSERT_NE(HelpPage(), nullptr);
    EXPECT_EQ(HelpPage()->GetOpenedPage().BeforeFirst('#'),
              wxString(kDebianReferenceDirectory) + "/classwx_evt_handler.html");
    EXPECT_TRUE(wxFileName::FileExists(cacheFile)) << "the file is left as it was";
}

// The editor's Help menu shows the code wizards' page of the program's own
// book, and a wizard's refusal asks the frame's help for that page's part
// on what to do when a wizard changes nothing.
TEST_F(ContextHelpTest, TheCodeWizardsPageOpensFromTheEditorsHelpMenuAndFromARefusal)
{
    // The program's book, which the program finds beside itself.
    {
        wxLogNull quiet;
        ASSERT_TRUE(frame->Help().AddBook(wxFileName(SourceDir() + "/helpfiles/help.hhp"), false));
    }
    ASSERT_TRUE(WriteFileBytes(TempDir() + "/wizards_help.py", "import wx\n"));
    ASSERT_TRUE(frame->OpenTextFile(TempDir() + "/wizards_help.py"));
    auto* script = Opened<ScriptFrame>();
    ASSERT_NE(script, nullptr);
    wxMenuBar* menus = script->GetMenuBar();
    ASSERT_NE(menus, nullptr);
    ASSERT_NE(menus->FindItem(EdHelpCodeWizards), nullptr) << "the Help menu offers the wizards' page";

    const struct
    {
        const char* what;
        std::function<void()> ask;
        const char* anchor;
    } cases[] = {
        {"Help > Code wizards help",
         [&] {
             wxCommandEvent event(wxEVT_MENU, EdHelpCodeWizards);
             event.SetEventObject(script);
             script->ProcessWindowEvent(event);
         },
         ""},
        {"a refusal's Help button", [] { EXPECT_TRUE(GetEditorFrameHost().displayHelp(kWizardRefusalHelpPage)); },
         "unsure"},
        {"the Help button of a name's refusal",
         [] { EXPECT_TRUE(GetEditorFrameHost().displayHelp(kWizardNamesHelpPage)); }, "names"},
        {"the Help button of a speller's refusal",
         [] { EXPECT_TRUE(GetEditorFrameHost().displayHelp(kWizardSpellingHelpPage)); }, "reach"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (frame->Help().GetFrame())
            frame->Help().GetFrame()->Close(true);
        PumpEvents();
        LoggedErrors logs;
        c.ask();
        PumpEvents();
        EXPECT_EQ(logs.Text(), "");
        ASSERT_TRUE(WaitFor([&] { return frame->Help().GetFrame() && frame->Help().GetFrame()->IsShown(); },
                            "the help window"));
        wxHtmlWindow* page = HelpPage();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(wxFileName(page->GetOpenedPage().BeforeFirst('#')).GetFullName(), "code_wizards.html");
        EXPECT_EQ(page->GetOpenedPageTitle(), "Marker comments and the code wizards");
        EXPECT_EQ(page->GetOpenedAnchor(), c.anchor);
        // At the help window's default size every line of the page, its
        // example messages too, wraps within the window: nothing runs past
        // its right edge.
        int pageWidth = 0;
        page->GetVirtualSize(&pageWidth, nullptr);
        EXPECT_LE(pageWidth, page->GetClientSize().x) << "the page is wider than the window";
        WaitForDrawn(frame->Help().GetFrame());
        ScreenshotIfAsked(frame->Help().GetFrame(),
                          (std::string("code_wizards_help") + (*c.anchor ? "_" : "") + c.anchor).c_str());
    }
}

namespace {

// Runs the dialog modally for real (the test program's modal hook would
// only answer it) and does action once its modal loop runs; ended with
// wxID_ABORT when nothing else ended it before only a hang could.
int RunWizardModally(wxDialog& dialog, const std::function<void(wxDialog&)>& action)
{
    UninstallModalHook();
    wxTimer giveUp;
    giveUp.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        if (dialog.IsModal())
            dialog.EndModal(wxID_ABORT);
    });
    giveUp.StartOnce(kHangMs);
    dialog.CallAfter([&] {
        WaitForDrawn(&dialog);
        action(dialog);
    });
    const int result = dialog.ShowModal();
    giveUp.Stop();
    InstallModalHook();
    return result;
}

// A click in the middle of the rectangle (screen coordinates), with the
// pointer left there: without a window manager, keys go where it is.
void ClickAt(const wxRect& rect)
{
    wxUIActionSimulator sim;
    const wxPoint at = rect.GetPosition() + wxPoint(rect.width / 2, rect.height / 2);
    sim.MouseMove(at);
    WaitForPointer(at);
    sim.MouseClick();
    WaitForInputHandled();
}

}  // namespace

// The help a refusal's Help button opens while a wizard's modal dialog is
// up: asking for it returns at once, the help takes clicks (its contents
// choose a page), and the wizard behind it still takes typing, so that the
// user reads the help and mends the choices together.
TEST_F(ContextHelpTest, AWizardAndTheHelpItsRefusalOpenedBothTakeInput)
{
    {
        wxLogNull quiet;
        ASSERT_TRUE(frame->Help().AddBook(wxFileName(SourceDir() + "/helpfiles/help.hhp"), false));
    }
    // A help that held every input until it closed would keep the request
    // from returning: it is closed once only that could have kept it open,
    // and the test fails instead of waiting for ever.
    bool returned = false;
    wxTimer release;
    release.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        if (!returned && frame->Help().GetFrame())
            frame->Help().GetFrame()->Close(true);
    });
    // The wizard of an editor's file, as the editor's File menu opens it.
    ASSERT_TRUE(WriteFileBytes(TempDir() + "/wizard_beside_help.py", "import wx\n"));
    ASSERT_TRUE(frame->OpenTextFile(TempDir() + "/wizard_beside_help.py"));
    auto* script = Opened<ScriptFrame>();
    ASSERT_NE(script, nullptr);
    WaitForDrawn(script);
    ClassDialog wizard(script, CodeLanguage::Python, wxArrayString());
    const int ended = RunWizardModally(wizard, [&](wxDialog& dialog) {
        release.StartOnce(kHangMs);
        EXPECT_TRUE(GetEditorFrameHost().displayHelp(kWizardRefusalHelpPage));
        returned = true;
        wxHtmlHelpFrame* help = frame->Help().GetFrame();
        const bool shown = help && help->IsShown();
        EXPECT_TRUE(shown) << "the help is still up when asking for it returns";
        if (shown) {
            // Beside the wizard, not over it.
            help->SetSize(dialog.GetScreenRect().GetRight() + 20, 0, 500, 400);
            WaitForDrawn(help);
            wxTreeCtrl* contents = help->GetHelpWindow()->GetTreeCtrl();
            ASSERT_NE(contents, nullptr);
            wxTreeItemIdValue cookie;
            const wxTreeItemId root = contents->GetRootItem();
            const wxTreeItemId book =
                contents->HasFlag(wxTR_HIDE_ROOT) ? contents->GetFirstChild(root, cookie) : root;
            ASSERT_TRUE(book.IsOk());
            ASSERT_NE(contents->GetSelection(), book) << "the wizards' page is shown, not the book's first";
            wxRect item;
            ASSERT_TRUE(contents->GetBoundingRect(book, item, true));
            ClickAt(wxRect(contents->ClientToScreen(item.GetPosition()), item.GetSize()));
            EXPECT_TRUE(WaitFor([&] { return contents->GetSelection() == book; }, "the click on the help's contents"));
        }
        ClickAt(wizard.m_className->GetScreenRect());
        wxUIActionSimulator().Text("Gift");
        WaitForInputHandled();
        EXPECT_TRUE(WaitFor([&] { return wizard.m_className->GetValue() == "Gift"; }, "the keys typed into the wizard"))
            << "the wizard's name field holds \"" << wizard.m_className->GetValue() << "\"";
        if (help && !ScreenshotDir().empty()) {
            const wxImage picture = GrabScreen(dialog.GetScreenRect().Union(help->GetScreenRect()));
            EXPECT_TRUE(picture.IsOk() &&
                        picture.SaveFile(ScreenshotDir() + "/wizard_beside_its_help.png", wxBITMAP_TYPE_PNG));
        }
        if (help)
            help->Close(true);
        if (dialog.IsModal())
            dialog.EndModal(wxID_CANCEL);
    });
    release.Stop();
    EXPECT_EQ(ended, wxID_CANCEL);
}
