// The handler, menu-handler and getter wizards' previews against what Add
// writes: on C++ files where the speller qualifies the generated names (the
// generated header included inside namespace shop_ids), each preview line is
// read-only, selectable text and is, character by character, a line the
// merge inserted. Pictures go to PANELSMITH_SCREENSHOT_DIR when it is set.
#include "codegen/FileWriters.h"
#include "codegen/SourceSkeletons.h"
#include "editor/EditorFrames.h"
#include "editor/EditorWizards.h"
#include "editor/SourceEditor.h"
#include "editor/SourceViews.h"
#include "items/ButtonItems.h"
#include "items/DocumentBuilding.h"
#include "items/MenuBarItem.h"
#include "items/MenuEntryItem.h"
#include "items/SizerItem.h"
#include "layouts/LayoutIds.h"
#include "model/ResourceDocument.h"
#include "support/EditorFrameSupport.h"
#include "support/TestSupport.h"
#include "wizards/CodeWizardCommands.h"
#include "wizards/GetterDialog.h"
#include "wizards/HandlerDialog.h"
#include "wizards/MenuHandlerDialog.h"
#include "wizards/class_fixtures.h"

#include <gtest/gtest.h>

#include <wx/filename.h>
#include <wx/msgdlg.h>
#include <wx/textctrl.h>
#include <wx/tokenzr.h>

#include <map>
#include <memory>
#include <vector>

namespace {

// The generated header of the document below, as the program writes it.
const char kPreviewGenerated[] = "#ifndef APP_PNX_H\n#define APP_PNX_H\n#include <wx/wx.h>\n"
                                 "const int ID_SEND = 10000;\nconst int ID_OPEN = 10001;\n"
                                 "wxSizer *MyDialogFunc( wxWindow *parent, bool call_fit = TRUE, bool set_sizer = TRUE );\n"
                                 "#endif\n";

// Splits at each newline and keeps empty tokens, the one after a final newline too: "a\n\nb\n"
// gives "a", "", "b" and "". Blank lines a merge adds are therefore counted like other lines.
std::vector<wxString> PreviewLinesOf(const std::string& text)
{
    std::vector<wxString> lines;
    wxStringTokenizer tokens(wxString::FromUTF8(text), "\n", wxTOKEN_RET_EMPTY_ALL);
    while (tokens.HasMoreTokens())
        lines.push_back(tokens.GetNextToken());
    return lines;
}

// Copies the editor's bytes for its whole length, so a text taken before Add stays as it was while
// the merge changes the editor.
std::string PreviewText(const SourceEditor* editor)
{
    return std::string(editor->GetCharacterPointer(), static_cast<size_t>(editor->GetLength()));
}

// The lines after holds beyond those of before (the merges only insert).
std::vector<wxString> InsertedLines(const std::string& before, const std::string& after)
{
    // Counts how often each line stood in the old text, since lines such as "}" or an empty one
    // occur many times and a plain set would hide a further copy.
    std::map<wxString, int> had;
    for (const wxString& line : PreviewLinesOf(before))
        ++had[line];
    std::vector<wxString> inserted;
    // Each line of the new text uses up one old copy. With "}" twice before and three times after,
    // the count goes 2, 1, 0, and the third finds 0 and is taken as inserted. A line not there
    // before starts at 0 and is taken at once. The result follows the order of the new text.
    for (const wxString& line : PreviewLinesOf(after))
        if (had[line]-- <= 0)
            inserted.push_back(line);
    return inserted;
}

// A skeleton file with the class wizard's class, the header's include of
// the generated header put inside namespace shop_ids.
std::string PreviewFile(MarkerFile file, const SkeletonNames& names)
{
    SourceLines lines = NewSourceSkeleton(file, names).lines;
    const SourceLines cls = fixtures::ClassWizardClass(file);
    SourceLines out;
    bool wrapped = false;
    for (const wxString& line : lines) {
        // The class brings its own copy of this line, so it takes the line's place instead of
        // following it; otherwise the line would stand twice.
        if (line == cls[0]) {
            out.insert(out.end(), cls.begin(), cls.end());
        } else if (line == "#include \"app_pnx.h\"") {
            // Only the include goes into the namespace, so ID_SEND is reached from the files as
            // shop_ids::ID_SEND, while the class itself stays outside.
            out.insert(out.end(), {"namespace shop_ids {", line, "}"});
            wrapped = true;
        } else {
            out.push_back(line);
        }
    }
    // Checked both ways: the header must have had the include line and the source file must not.
    // It is an EXPECT because gtest's ASSERT macros can't be used in a function that returns a
    // value.
    EXPECT_EQ(wrapped, file == MarkerFile::CppHeader) << "the header includes the generated header";
    std::string text;
    for (const wxString& line : out)
        text += line.ToStdString() + "\n";
    return text;
}

// Each test gets a document with one dialog and one menu bar, three C++ files on the disk that fit
// it, and a source frame opened on them. The tests open a wizard on that frame, fill in its fields
// and compare the previews with the editors' text, mostly through ExpectPreviewWritten. The frame
// is given the document's address, so TearDown destroys the windows while the document still
// exists.
class WizardPreviewsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The same base name goes into the skeleton names below and shows in the include of
        // app_pnx.h that PreviewFile looks for.
        GetEditorFrameHost().documentBaseName = [] { return wxString("app"); };
        ConnectCodeWizards();
        dir = TempDir() + "/wizard_previews";
        // The full flag makes missing parents too and accepts a folder that is already there, as
        // it is from the second test on if the temporary folder stays the same.
        wxFileName::Mkdir(dir, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        document.path = dir + "/app.pnx";
        // The button's ID_SEND and the menu entry's ID_OPEN are the two constants the generated
        // header declares; change them together.
        auto* root = new SizerItem(desVBoxSizer, nullptr, 0, SizerAll, 5);
        root->InsertChild(new ButtonItem(NewControlArgs(root, "ID_SEND").Size(90, 30), "Send"), -1);
        AddDialogWithRoot(document, root, "MyDialogFunc", nullptr);
        MenuBarResourceItem* bar = AddMenuBar(document, "MyMenuBarFunc", nullptr, false);
        auto* file = new MenuEntryItem(bar);
        file->SetType(desMenuItem, desMenuItemSubMenu, 0);
        file->SetLabel("&File");
        file->SetName("&File");
        bar->InsertChild(file, -1);
        auto* open = new MenuEntryItem(file);
        open->SetType(desMenuItem, desMenuItemNormal, 0);
        open->SetLabel("&Open");
        open->SetName("&Open");
        open->SetIdName("ID_OPEN");
        file->InsertChild(open, -1);

        const SkeletonNames names{dir + "/mydialog.cpp", dir + "/mydialog.h", "app"};
        // The three files must be on the disk before the frame opens them. A failed ASSERT here
        // ends SetUp, and gtest then skips the test's body but still runs TearDown.
        ASSERT_TRUE(WriteFileBytes(dir + "/app_pnx.h", kPreviewGenerated));
        ASSERT_TRUE(WriteFileBytes(dir + "/mydialog.cpp", PreviewFile(MarkerFile::CppSource, names)));
        ASSERT_TRUE(WriteFileBytes(dir + "/mydialog.h", PreviewFile(MarkerFile::CppHeader, names)));
        frame = OpenSourceFrame(&document, "Panelsmith C++ editor", dir + "/mydialog.cpp", dir + "/mydialog.h",
                                wxRect(20, 20, 700, 600));
        ASSERT_NE(frame, nullptr);
        view = frame->GetView();
    }

    void TearDown() override
    {
        // Null when SetUp stopped before the frame was open.
        if (view) {
            view->GetSourceEditor()->DiscardEdits();
            view->GetHeaderEditor()->DiscardEdits();
        }
        DestroyTopLevelWindows();
        // The host is shared by the whole program. One test puts in a displayHelp that refers to a
        // vector on its own stack, so the hooks must not outlive the test.
        GetEditorFrameHost() = EditorFrameHost();
        for (EditorWizardRow& wizard : EditorWizards)
            wizard.run = nullptr;
    }

    // Reads the wizard's preview lines (each read-only, its whole text
    // selectable), presses its Add, and checks that the lines the files got
    // are the preview's, character by character, each once.
    void ExpectPreviewWritten(wxDialog* wizard, const std::vector<int>& lineIds, bool (*add)(wxDialog*),
                              const char* picture)
    {
        // The window is really shown and drawn before the picture is taken.
        wizard->Show();
        ASSERT_TRUE(PumpUntil([&] { return wizard->IsShownOnScreen(); }));
        std::vector<wxString> shown;
        for (const int id : lineIds) {
            auto* line = wxDynamicCast(wizard->FindWindow(id), wxTextCtrl);
            ASSERT_NE(line, nullptr) << id;
            EXPECT_FALSE(line->IsEditable()) << id;
            line->SelectAll();
            EXPECT_EQ(line->GetStringSelection(), line->GetValue()) << id;
            // Taken before Add is pressed, so the comparison is with what the user saw and not
            // with what the fields show after the merge.
            shown.push_back(line->GetValue());
        }
        WaitForDrawn(wizard);
        ScreenshotIfAsked(wizard, picture);
        // Both texts are taken before Add, as the inserted lines are found only by comparing
        // before with after.
        const std::string header = PreviewText(view->GetHeaderEditor());
        const std::string source = PreviewText(view->GetSourceEditor());
        // Add belongs to each dialog class and not to wxDialog, so the caller passes a captureless
        // lambda that casts to the right class.
        ASSERT_TRUE(add(wizard));
        std::vector<wxString> inserted = InsertedLines(header, PreviewText(view->GetHeaderEditor()));
        // Lines from both files go into one list: a handler's previews are spread over header and
        // source, and the check doesn't tell which file got which.
        for (const wxString& line : InsertedLines(source, PreviewText(view->GetSourceEditor())))
            inserted.push_back(line);
        // Other inserted lines are allowed, but a preview must be found exactly once: a single
        // differing space gives 0, and a line put in twice gives 2.
        for (const wxString& line : shown)
            EXPECT_EQ(std::count(inserted.begin(), inserted.end(), line), 1)
                << "preview: \"" << line << "\"\ninserted:\n" << wxJoin(wxArrayString(inserted.size(), inserted.data()), '\n');
    }

    wxString dir;
    ResourceDocument document;
    // The frame and its view are windows, destroyed in TearDown and not deleted through these
    // pointers.
    SourceFrame* frame = nullptr;
    CppSourceView* view = nullptr;
};

}  // namespace

TEST_F(WizardPreviewsTest, HandlerPreviewIsWhatTheFilesGet)
{
    EditorCommandContext context{*view, view, *frame};
    std::unique_ptr<HandlerDialog> wizard = OpenHandlerWizard(context);
    ASSERT_NE(wizard, nullptr);
    wizard->SetControlType("wxButton", true);
    // SetValue sends the text event as typing does, which ChangeValue would not.
    wxDynamicCast(wizard->FindWindow(ID_HANDLER_CONTROL_ID), wxTextCtrl)->SetValue("ID_SEND");
    wxDynamicCast(wizard->FindWindow(ID_HANDLER_METHOD), wxTextCtrl)->SetValue("OnSend");
    // The file reaches the identifier through the namespace only: a preview
    // spelled apart from the merge would show it bare.
    EXPECT_EQ(wxDynamicCast(wizard->FindWindow(ID_CODE_PREVIEW_2), wxTextCtrl)->GetValue(),
              "    EVT_BUTTON( shop_ids::ID_SEND, MyDialog::OnSend )");
    ExpectPreviewWritten(wizard.get(), {ID_CODE_PREVIEW_1, ID_CODE_PREVIEW_2, ID_CODE_PREVIEW_3},
                         [](wxDialog* d) { return static_cast<HandlerDialog*>(d)->Add(); }, "handler_wizard_preview");
}

TEST_F(WizardPreviewsTest, MenuHandlerPreviewIsWhatTheFilesGet)
{
    EditorCommandContext context{*view, view, *frame};
    std::unique_ptr<MenuHandlerDialog> wizard = OpenMenuHandlerWizard(context);
    ASSERT_NE(wizard, nullptr);
    wxDynamicCast(wizard->FindWindow(ID_HANDLER_CONTROL_ID), wxTextCtrl)->SetValue("ID_OPEN");
    wxDynamicCast(wizard->FindWindow(ID_HANDLER_METHOD), wxTextCtrl)->SetValue("OnOpen");
    EXPECT_EQ(wxDynamicCast(wizard->FindWindow(ID_CODE_PREVIEW_2), wxTextCtrl)->GetValue(),
              "    EVT_MENU( shop_ids::ID_OPEN, MyDialog::OnOpen )");
    ExpectPreviewWritten(wizard.get(), {ID_CODE_PREVIEW_1, ID_CODE_PREVIEW_2, ID_CODE_PREVIEW_3},
                         [](wxDialog* d) { return static_cast<MenuHandlerDialog*>(d)->Add(); },
                         "menu_handler_wizard_preview");
}

TEST_F(WizardPreviewsTest, GetterPreviewIsWhatTheHeaderGets)
{
    EditorCommandContext context{*view, view, *frame};
    std::unique_ptr<GetterDialog> wizard = OpenGetterWizard(context);
    ASSERT_NE(wizard, nullptr);
    wxDynamicCast(wizard->FindWindow(ID_HANDLER_CONTROL_TYPE), wxTextCtrl)->SetValue("wxButton");
    wxDynamicCast(wizard->FindWindow(ID_HANDLER_CONTROL_ID), wxTextCtrl)->SetValue("ID_SEND");
    wxDynamicCast(wizard->FindWindow(ID_HANDLER_METHOD), wxTextCtrl)->SetValue("GetSend");
    // Only the part with the qualified name is spelled out here; the whole line is compared with
    // the header's text below.
    EXPECT_TRUE(wxDynamicCast(wizard->FindWindow(ID_GETTER_PREVIEW), wxTextCtrl)->GetValue().Contains(
        "FindWindow( shop_ids::ID_SEND )"));
    ExpectPreviewWritten(wizard.get(), {ID_GETTER_PREVIEW},
                         [](wxDialog* d) { return static_cast<GetterDialog*>(d)->Add(); }, "getter_wizard_preview");
}

// Where the file can't reach a name (the header no longer includes the
// generated header), Add refuses; the refusal's Help button opens the
// help's part on those refusals, and the preview shows the line as a
// skeleton spells it.
TEST_F(WizardPreviewsTest, ASpellersRefusalOffersItsOwnHelpPart)
{
    std::vector<wxString> shownHelp;
    // Records the page asked for instead of opening a help window.
    GetEditorFrameHost().displayHelp = [&](const wxString& name) {
        shownHelp.push_back(name);
        return true;
    };
    SourceEditor* headerEditor = view->GetHeaderEditor();
    wxString header = wxString::FromUTF8(PreviewText(headerEditor));
    // The text must match the three lines PreviewFile wrote. Replace returns the number of
    // replacements, so 0 fails here and not later in a confusing way.
    ASSERT_TRUE(header.Replace("namespace shop_ids {\n#include \"app_pnx.h\"\n}\n", ""));
    // Changes the editor only, not the file on the disk, and comes before the wizard is opened.
    headerEditor->SetText(header);
    EditorCommandContext context{*view, view, *frame};
    std::unique_ptr<HandlerDialog> wizard = OpenHandlerWizard(context);
    ASSERT_NE(wizard, nullptr);
    wizard->SetControlType("wxButton", true);
    wxDynamicCast(wizard->FindWindow(ID_HANDLER_CONTROL_ID), wxTextCtrl)->SetValue("ID_SEND");
    wxDynamicCast(wizard->FindWindow(ID_HANDLER_METHOD), wxTextCtrl)->SetValue("OnSend");
    EXPECT_EQ(wxDynamicCast(wizard->FindWindow(ID_CODE_PREVIEW_2), wxTextCtrl)->GetValue(),
              "    EVT_BUTTON( ID_SEND, MyDialog::OnSend )");
    wizard->Show();
    ASSERT_TRUE(PumpUntil([&] { return wizard->IsShownOnScreen(); }));
    // Set up before Add is called, because the message box is modal and Add doesn't return until
    // it is answered.
    ExpectModalCall(
        [&](wxDialog* dialog) {
            auto* box = dynamic_cast<wxMessageDialogBase*>(dialog);
            EXPECT_TRUE(box && box->GetMessage().Contains("nothing above this line declares ID_SEND"))
                << (box ? box->GetMessage() : dialog->GetTitle());
            EXPECT_TRUE(box && (box->GetMessageDialogStyle() & wxHELP)) << "a Help button";
            // Answers as if Help were pressed, which must lead to exactly one call of displayHelp,
            // with the spelling page.
            return int(wxID_HELP);
        },
        "the speller's refusal");
    EXPECT_FALSE(wizard->Add());
    CheckModalExpectations();
    EXPECT_EQ(shownHelp, std::vector<wxString>{kWizardSpellingHelpPage});
}

// Where the wizard refuses a class it can't be sure of (a macro in its
// body), the help tells the user to add the preview's lines by hand: they
// are spelled all the same as the file reaches the names at their places.
TEST_F(WizardPreviewsTest, AfterARefusalThePreviewIsSpelledForTheFileStill)
{
    SourceEditor* headerEditor = view->GetHeaderEditor();
    wxString header = wxString::FromUTF8(PreviewText(headerEditor));
    // The last argument limits the replacement to the first "public:" line, so the macro goes in
    // once.
    ASSERT_TRUE(header.Replace("public:\n", "public:\n    SHOP_GIFT_MEMBERS()\n", false));
    headerEditor->SetText(header);
    EditorCommandContext context{*view, view, *frame};
    std::unique_ptr<HandlerDialog> wizard = OpenHandlerWizard(context);
    ASSERT_NE(wizard, nullptr);
    wizard->SetControlType("wxButton", true);
    wxDynamicCast(wizard->FindWindow(ID_HANDLER_CONTROL_ID), wxTextCtrl)->SetValue("ID_SEND");
    wxDynamicCast(wizard->FindWindow(ID_HANDLER_METHOD), wxTextCtrl)->SetValue("OnSend");
    // The declaration, the event table entry and the head of the definition, in the order of the
    // preview fields. Only the entry names the identifier, so only it carries shop_ids::.
    const struct
    {
        int id;
        const char* line;
    } shown[] = {
        {ID_CODE_PREVIEW_1, "    void OnSend( wxCommandEvent &event );"},
        {ID_CODE_PREVIEW_2, "    EVT_BUTTON( shop_ids::ID_SEND, MyDialog::OnSend )"},
        {ID_CODE_PREVIEW_3, "void MyDialog::OnSend( wxCommandEvent &event )"},
    };
    for (const auto& line : shown)
        EXPECT_EQ(wxDynamicCast(wizard->FindWindow(line.id), wxTextCtrl)->GetValue(), line.line) << line.id;
    wizard->Show();
    ASSERT_TRUE(PumpUntil([&] { return wizard->IsShownOnScreen(); }));
    ExpectModalCall(
        [&](wxDialog* dialog) {
            auto* box = dynamic_cast<wxMessageDialogBase*>(dialog);
            // The message must name the macro, which tells this refusal from one about spelling.
            EXPECT_TRUE(box && box->GetMessage().Contains("SHOP_GIFT_MEMBERS"))
                << (box ? box->GetMessage() : dialog->GetTitle());
            return int(wxID_OK);
        },
        "the refusal of the class");
    EXPECT_FALSE(wizard->Add());
    CheckModalExpectations();
}
