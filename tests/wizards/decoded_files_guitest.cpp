// The handler wizard on files whose bytes the toolkit's own decoder would
// misread: a header the source includes, holding a code point above
// U+10FFFF in a comment, is read as the editor opens it, without a toolkit
// assertion (which fails the test); a Perl file with a NUL is read on past
// it, as perl runs it, and no second sub of a name is written.
#include "codegen/SourceSkeletons.h"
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
#include "wizards/CodeWizardCommands.h"
#include "wizards/HandlerDialog.h"
#include "wizards/class_fixtures.h"

#include <gtest/gtest.h>

#include <wx/filename.h>
#include <wx/textctrl.h>

#include <string>

namespace {

using namespace std::string_literals;

// The length is passed explicitly because a NUL may stand in the text: a string built from the
// pointer alone would end at the first one, and the comparisons below would miss whatever follows
// it.
std::string EditorText(const SourceEditor* editor)
{
    return std::string(editor->GetCharacterPointer(), static_cast<size_t>(editor->GetLength()));
}

// The last line gets a line end too, so text inserted or compared later can count on whole lines.
std::string JoinedLines(const SourceLines& lines)
{
    std::string text;
    for (const wxString& line : lines)
        text += line.ToStdString() + "\n";
    return text;
}

// Gives each test a document with one dialog, whose button ID_SEND the wizard binds, and a folder
// for the source files. The editor host and the wizard table are global, so SetUp fills them and
// TearDown empties them again for the next test.
class DecodedFilesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The same base name as app.pnx and the "app" handed to the skeletons below.
        GetEditorFrameHost().documentBaseName = [] { return wxString("app"); };
        ConnectCodeWizards();
        dir = TempDir() + "/decoded";
        // With wxPATH_MKDIR_FULL a folder that exists already is no error, so tests may share it.
        wxFileName::Mkdir(dir, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        document.path = dir + "/app.pnx";
        auto* root = new SizerItem(desVBoxSizer, nullptr, 0, SizerAll, 5);
        root->InsertChild(new ButtonItem(NewControlArgs(root, "ID_SEND").Size(90, 30), "Send"), -1);
        AddDialogWithRoot(document, root, "MyDialogFunc", nullptr);
    }

    void TearDown() override
    {
        // The windows go first: the frames were given a pointer to the document, which is a member
        // and outlives this call.
        DestroyTopLevelWindows();
        GetEditorFrameHost() = EditorFrameHost();
        for (EditorWizardRow& wizard : EditorWizards)
            wizard.run = nullptr;
    }

    // The handler wizard of the view's frame, OnSend on ID_SEND's button
    // filled in.
    static std::unique_ptr<HandlerDialog> SendHandlerWizard(EditorCommandContext& context)
    {
        // May be null; the callers assert on it before they use the wizard.
        std::unique_ptr<HandlerDialog> wizard = OpenHandlerWizard(context);
        if (!wizard)
            return wizard;
        wizard->SetControlType("wxButton", true);
        // SetValue, unlike ChangeValue, sends the text event, so the dialog reacts as it does to
        // typing.
        wxDynamicCast(wizard->FindWindow(ID_HANDLER_CONTROL_ID), wxTextCtrl)->SetValue("ID_SEND");
        wxDynamicCast(wizard->FindWindow(ID_HANDLER_METHOD), wxTextCtrl)->SetValue("OnSend");
        return wizard;
    }

    wxString dir;
    ResourceDocument document;
};

}  // namespace

TEST_F(DecodedFilesTest, AnIncludedHeaderTheToolkitMisreadsOpensTheWizardWithoutAnAssertion)
{
    // The bytes F4 90 80 80 have the form of a four-byte UTF-8 sequence: 4 << 18 plus 0x10 << 12
    // gives 0x110000, one past the last code point.
    ASSERT_TRUE(WriteFileBytes(dir + "/shop_defs.h", "#pragma once\n// caf\xF4\x90\x80\x80\n#define SHOP_ID 10\n"));
    const SkeletonNames names{dir + "/mydialog.cpp", dir + "/mydialog.h", "app"};
    std::string sourceText = JoinedLines(fixtures::SkeletonWithClass(MarkerFile::CppSource, names));
    sourceText.insert(0, "#include \"shop_defs.h\"\n");
    const std::string headerText = JoinedLines(fixtures::SkeletonWithClass(MarkerFile::CppHeader, names));
    ASSERT_TRUE(WriteFileBytes(dir + "/mydialog.cpp", sourceText));
    ASSERT_TRUE(WriteFileBytes(dir + "/mydialog.h", headerText));
    SourceFrame* frame = OpenSourceFrame(&document, "Panelsmith C++ editor", dir + "/mydialog.cpp",
                                         dir + "/mydialog.h", wxRect(20, 20, 700, 600));
    CppSourceView* view = frame->GetView();
    EditorCommandContext context{*view, view, *frame};
    std::unique_ptr<HandlerDialog> wizard = SendHandlerWizard(context);
    ASSERT_NE(wizard, nullptr);
    EXPECT_TRUE(wizard->Add());
    EXPECT_NE(EditorText(view->GetSourceEditor()).find("EVT_BUTTON( ID_SEND, MyDialog::OnSend )"), std::string::npos);
    // The wizard is closed before the edits are dropped. A C++ handler changes both files, its
    // declaration going into the header, so both editors have edits to discard.
    wizard.reset();
    view->GetSourceEditor()->DiscardEdits();
    view->GetHeaderEditor()->DiscardEdits();
}

TEST_F(DecodedFilesTest, APerlFileIsReadOnPastANul)
{
    const struct
    {
        const char* name;
        // The s suffix on the literals below keeps the characters after \0; converted from a plain
        // literal, the string would stop there.
        std::string inClass;  // lines put at the top of the class's package
        bool added;           // else refused: the class has OnSend
    } cases[] = {
        {"a sub after a NUL on its line", "my $dummy = 1;\0 sub OnSend { return 1 }\n"s, false},
        {"a NUL in a string", "my $note = \"a\0b\";\n"s, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const wxString path = dir + "/mydialog.pl";
        std::string text = JoinedLines(fixtures::SkeletonWithClass(MarkerFile::Perl, {path, "", "app"}));
        const size_t package = text.find("package MyDialog;\n");
        ASSERT_NE(package, std::string::npos);
        // Inserts directly below the package line: the offset found plus that line's 18
        // characters, its line end included.
        text.insert(package + std::string("package MyDialog;\n").size(), c.inClass);
        ASSERT_TRUE(WriteFileBytes(path, text));
        auto* frame = new ScriptFrame(nullptr, wxID_ANY, "mydialog.pl", wxPoint(20, 20), wxSize(600, 500),
                                      wxDEFAULT_FRAME_STYLE, &document, CodeLanguage::Perl, true);
        frame->LoadFile(path);
        frame->Show();
        ScriptSourceView* view = frame->GetView();
        // Loading must have kept the NUL and all after it, or the checks below would prove
        // nothing.
        ASSERT_EQ(EditorText(view->GetEditor()), text);
        EditorCommandContext context{*view, nullptr, *frame};
        std::unique_ptr<HandlerDialog> wizard = SendHandlerWizard(context);
        ASSERT_NE(wizard, nullptr);
        // Registered before Add, since the refusal's message box runs inside that call.
        if (!c.added)
            ExpectModal(wxID_OK, "already has a method OnSend");
        EXPECT_EQ(wizard->Add(), c.added);
        const std::string after = EditorText(view->GetEditor());
        // Equal first and last positions mean no second sub: a refusal leaves the one from the
        // case, a merge brings the only one.
        EXPECT_EQ(after.find("sub OnSend"), after.rfind("sub OnSend")) << after;
        EXPECT_EQ(after != text, c.added);
        wizard.reset();
        view->GetEditor()->DiscardEdits();
        // Destroy only queues a top-level window for deletion; pumping events lets it go before
        // the next case rewrites and loads the same path.
        frame->Destroy();
        PumpEvents();
    }
}
