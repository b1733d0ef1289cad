// The code wizards as a user runs them from a C++ editor frame: a button
// handler picked by clicking the button in the wizard's live preview, a
// menu handler picked from the menubar's tree and a getter picked from the
// preview go into the class the class wizard laid down; the saved source
// compiles with the document's generated code. The commands refuse a file
// without classes. Pictures go to PANELSMITH_SCREENSHOT_DIR when it is set.
#include "items/DocumentBuilding.h"
#include "codegen/FileWriters.h"
#include "codegen/SourceSkeletons.h"
#include "editor/EditorFrames.h"
#include "editor/EditorWizards.h"
#include "editor/SourceEditor.h"
#include "editor/SourceViews.h"
#include "items/ButtonItems.h"
#include "items/DialogResourceItem.h"
#include "items/MenuBarItem.h"
#include "items/MenuEntryItem.h"
#include "items/SizerItem.h"
#include "items/TextCtrlItem.h"
#include "layouts/LayoutIds.h"
#include "model/ResourceDocument.h"
#include "support/EditorFrameSupport.h"
#include "support/OutputWriting.h"
#include "support/TestSupport.h"
#include "views/DialogPreviewWindow.h"
#include "views/PreviewEventHandler.h"
#include "wizards/ClassDialog.h"
#include "wizards/CodeWizardCommands.h"
#include "wizards/GetterDialog.h"
#include "wizards/HandlerDialog.h"
#include "wizards/MenuHandlerDialog.h"
#include "wizards/MergeEditors.h"
#include "wizards/class_fixtures.h"
#include "wizards/wizard_test_document.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include <wx/arrstr.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/panel.h>
#include <wx/msgdlg.h>
// After wx/msgdlg.h, which it builds on.
#include <wx/generic/msgdlgg.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>
#include <wx/uiaction.h>

namespace {

// The live control built for item inside window.
wxWindow* CodeWizardsGuiLiveControlOf(wxWindow* window, const ResourceItem* item)
{
    for (wxWindow* child : window->GetChildren()) {
        PreviewEventHandler* filter = PreviewEventHandler::Find(child);
        if (filter && filter->GetItem() == item)
            return child;
        if (wxWindow* inner = CodeWizardsGuiLiveControlOf(child, item))
            return inner;
    }
    return nullptr;
}

void ClickOn(wxWindow* control)
{
    wxUIActionSimulator sim;
    const wxPoint at = control->GetScreenRect().GetPosition() + wxPoint(8, control->GetSize().y / 2);
    sim.MouseMove(at);
    WaitForPointer(at);
    sim.MouseClick();
}

std::string CodeWizardsGuiJoined(const SourceLines& lines)
{
    std::string text;
    for (const wxString& line : lines)
        text += line.ToStdString() + "\n";
    return text;
}

// A new-file skeleton with the class of the class wizard below its marker.
std::string FileWithClass(MarkerFile file, const SkeletonNames& names)
{
    return CodeWizardsGuiJoined(fixtures::SkeletonWithClass(file, names));
}

std::string Text(const SourceEditor* editor)
{
    return std::string(editor->GetCharacterPointer(), static_cast<size_t>(editor->GetLength()));
}

class CodeWizardsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EditorFrameHost& host = GetEditorFrameHost();
        host.documentBaseName = [] { return wxString("app"); };
        ConnectCodeWizards();
        dir = TempDir() + "/wizards";
        wxFileName::Mkdir(dir, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        document.path = dir + "/app.pnx";

        const WizardTestControls controls =
            AddWizardTestDocument(document, "ID_SEND", "Send", "MyDialogFunc", "MyMenuBarFunc");
        send = controls.button;
        name = controls.name;
    }

    void TearDown() override
    {
        DestroyTopLevelWindows();
        GetEditorFrameHost() = EditorFrameHost();
        for (EditorWizardRow& wizard : EditorWizards)
            wizard.run = nullptr;
    }

    SourceFrame* OpenCpp(const std::string& sourceText, const std::string& headerText)
    {
        source = dir + "/mydialog.cpp";
        header = dir + "/mydialog.h";
        EXPECT_TRUE(WriteFileBytes(source, sourceText));
        EXPECT_TRUE(WriteFileBytes(header, headerText));
        return OpenSourceFrame(&document, "Panelsmith C++ editor", source, header, wxRect(20, 20, 700, 600));
    }

    // The handler wizard on the C++ frame, a handler `method` of the button
    // ID_SEND chosen in it, shown; null where it doesn't open or show.
    static std::unique_ptr<HandlerDialog> ShownButtonHandler(SourceFrame* frame, const wxString& method)
    {
        CppSourceView* view = frame->GetView();
        EditorCommandContext context{*view, view, *frame};
        std::unique_ptr<HandlerDialog> wizard = OpenHandlerWizard(context);
        if (!wizard)
            return nullptr;
        wizard->SetControlType("wxButton", true);
        wxDynamicCast(wizard->FindWindow(ID_HANDLER_CONTROL_ID), wxTextCtrl)->SetValue("ID_SEND");
        wxDynamicCast(wizard->FindWindow(ID_HANDLER_METHOD), wxTextCtrl)->SetValue(method);
        return ShowWizard(wizard.get()) ? std::move(wizard) : nullptr;
    }

    // Shows the wizard the hook took while the test works it.
    static bool ShowWizard(wxDialog* dialog)
    {
        dialog->Show();
        return PumpUntil([&] { return dialog->IsShownOnScreen(); });
    }

    static void PressAdd(wxDialog* dialog)
    {
        auto* add = wxDynamicCast(dialog->FindWindow(ID_ADD_HANDLER), wxButton);
        ASSERT_NE(add, nullptr);
        ClickOn(add);
    }

    wxString dir;
    wxString source;
    wxString header;
    ResourceDocument document;
    ButtonItem* send = nullptr;
    TextCtrlItem* name = nullptr;
};

}  // namespace

TEST_F(CodeWizardsTest, HandlerMenuHandlerAndGetterGoIntoTheClassAndTheSavedSourceCompiles)
{
    const SkeletonNames names{dir + "/mydialog.cpp", dir + "/mydialog.h", "app"};
    SourceFrame* frame =
        OpenCpp(FileWithClass(MarkerFile::CppSource, names), FileWithClass(MarkerFile::CppHeader, names));
    CppSourceView* view = frame->GetView();

    // The event handler: choose the dialog, click its button in the preview.
    bool handlerDone = false;
    ExpectModalCall(
        [&](wxDialog* dialog) {
            auto* wizard = dynamic_cast<HandlerDialog*>(dialog);
            EXPECT_NE(wizard, nullptr);
            if (!wizard || !ShowWizard(wizard))
                return int(wxID_CANCEL);
            EXPECT_EQ(wizard->GetTitle(), "Add C++ handler");
            // A new wizard offers the window events, whose tip is shown.
            EXPECT_EQ(wxString(wizard->Choices().event ? wizard->Choices().event->macro : ""), "EVT_CHAR");
            EXPECT_TRUE(wizard->FindWindow(ID_HANDLER_PROPAGATION_TIP)->IsShown());
            ScreenshotIfAsked(wizard, "handler-wizard-new");
            wizard->ChooseDialog(1);
            EXPECT_EQ(wizard->Choices().className, "MyDialog") << "the class whose constructor calls the function";
            wxPanel* panel = wizard->GetPreview()->GetPanel();
            EXPECT_TRUE(panel && PumpUntil([&] { return panel->IsShownOnScreen(); }));
            wxWindow* button = panel ? CodeWizardsGuiLiveControlOf(panel, send) : nullptr;
            EXPECT_NE(button, nullptr);
            if (!button)
                return int(wxID_CANCEL);
            ClickOn(button);
            EXPECT_TRUE(PumpUntil([&] { return wizard->Choices().controlId == "ID_SEND"; }));
            const HandlerChoices picked = wizard->Choices();
            EXPECT_EQ(wxString(picked.row ? picked.row->controlType : ""), "wxButton");
            EXPECT_EQ(wxString(picked.event ? picked.event->macro : ""), "EVT_BUTTON");
            EXPECT_FALSE(wizard->FindWindow(ID_HANDLER_PROPAGATION_TIP)->IsShown());
            wxDynamicCast(wizard->FindWindow(ID_HANDLER_METHOD), wxTextCtrl)->SetValue("OnSend");
            ScreenshotIfAsked(wizard, "handler-wizard");
            PressAdd(wizard);
            handlerDone = PumpUntil([&] { return wizard->Choices().method.empty(); });
            return int(wxID_CANCEL);
        },
        "handler wizard");
    SendMenuCommand(frame, EdAddCppHandler);
    ASSERT_TRUE(handlerDone);
    EXPECT_NE(Text(view->GetHeaderEditor()).find("    void OnSend( wxCommandEvent &event );\n"), std::string::npos);
    EXPECT_NE(Text(view->GetSourceEditor()).find("    EVT_BUTTON( ID_SEND, MyDialog::OnSend )\nEND_EVENT_TABLE()"),
              std::string::npos);
    EXPECT_EQ(view->GetSourceEditor()->GetLineText(view->GetSourceEditor()->GetCaretLine()), "    ");

    // The menu handler: the entry picked in the menubar's tree.
    bool menuDone = false;
    ExpectModalCall(
        [&](wxDialog* dialog) {
            auto* wizard = dynamic_cast<MenuHandlerDialog*>(dialog);
            EXPECT_NE(wizard, nullptr);
            if (!wizard || !ShowWizard(wizard))
                return int(wxID_CANCEL);
            wxTreeCtrl* tree = wizard->GetTree();
            wxTreeItemIdValue cookie;
            const wxTreeItemId fileMenu = tree->GetFirstChild(tree->GetRootItem(), cookie);
            const wxTreeItemId openItem = tree->GetFirstChild(fileMenu, cookie);
            EXPECT_EQ(tree->GetItemText(openItem), "&Open");
            tree->Expand(fileMenu);
            tree->SelectItem(openItem);
            EXPECT_TRUE(PumpUntil([&] { return wizard->Choices().controlId == "ID_OPEN"; }));
            wxDynamicCast(wizard->FindWindow(ID_HANDLER_METHOD), wxTextCtrl)->SetValue("OnOpen");
            ScreenshotIfAsked(wizard, "menu-handler-wizard");
            PressAdd(wizard);
            menuDone = PumpUntil([&] { return wizard->Choices().method.empty(); });
            return int(wxID_CANCEL);
        },
        "menu-handler wizard");
    SendMenuCommand(frame, EdAddCppMenuHandler);
    ASSERT_TRUE(menuDone);
    EXPECT_NE(Text(view->GetSourceEditor()).find("void MyDialog::OnOpen( wxCommandEvent &event )\n{\n    \n}"),
              std::string::npos);

    // The getter: the text field picked in the preview names the method.
    bool getterDone = false;
    ExpectModalCall(
        [&](wxDialog* dialog) {
            auto* wizard = dynamic_cast<GetterDialog*>(dialog);
            EXPECT_NE(wizard, nullptr);
            if (!wizard || !ShowWizard(wizard))
                return int(wxID_CANCEL);
            wizard->ChooseDialog(1);
            wxPanel* panel = wizard->GetPreview()->GetPanel();
            EXPECT_TRUE(panel && PumpUntil([&] { return panel->IsShownOnScreen(); }));
            wxWindow* text = panel ? CodeWizardsGuiLiveControlOf(panel, name) : nullptr;
            EXPECT_NE(text, nullptr);
            if (!text)
                return int(wxID_CANCEL);
            ClickOn(text);
            // wxWindow has a GetName of its own: the wizard proposes
            // another name, and the user types one more.
            EXPECT_TRUE(PumpUntil([&] { return wizard->Choices().method == "GetNameCtrl"; }));
            EXPECT_EQ(wizard->Choices().controlType, "wxTextCtrl");
            wxDynamicCast(wizard->FindWindow(ID_HANDLER_METHOD), wxTextCtrl)->SetValue("GetNameText");
            ScreenshotIfAsked(wizard, "getter-wizard");
            PressAdd(wizard);
            getterDone = PumpUntil([&] { return wizard->Choices().method.empty(); });
            return int(wxID_CANCEL);
        },
        "getter wizard");
    SendMenuCommand(frame, EdAddCppGetter);
    ASSERT_TRUE(getterDone);
    EXPECT_NE(Text(view->GetHeaderEditor())
                  .find("    wxTextCtrl* GetNameText()  { return (wxTextCtrl*) FindWindow( ID_NAME ); }\n"),
              std::string::npos);
    ScreenshotIfAsked(frame, "wizards-frame");

    // Every line went in as its own undo step; saving writes both files.
    ASSERT_TRUE(frame->Save());
    EXPECT_EQ(ReadFileBytes(source), Text(view->GetSourceEditor()));
    wxString error;
    ASSERT_TRUE(WriteAsTheCommandsDo(document, OutputKindsOf(CodeLanguage::Cpp), &error)) << error;
    std::string output;
    const int status = RunCommand("cd " + ShellQuote(dir) +
                                      " && g++ -std=c++17 -c mydialog.cpp app_pnx.cpp $(wx-config --cxxflags)",
                                  &output);
    EXPECT_EQ(status, 0) << output;
}

TEST_F(CodeWizardsTest, AFileWithoutClassesGetsTheMessageAndNoWizard)
{
    const SkeletonNames names{dir + "/mydialog.cpp", dir + "/mydialog.h", "app"};
    SourceFrame* frame = OpenCpp(CodeWizardsGuiJoined(NewSourceSkeleton(MarkerFile::CppSource, names).lines),
                                 CodeWizardsGuiJoined(NewSourceSkeleton(MarkerFile::CppHeader, names).lines));
    ExpectModal(wxID_OK, "PNX: handler declarations for");
    SendMenuCommand(frame, EdAddCppHandler);
    ExpectModal(wxID_OK, "PNX: method declarations for");
    SendMenuCommand(frame, EdAddCppGetter);
    EXPECT_FALSE(frame->GetView()->IsModified());
}

// A comment behind a marker's class name, after a blank, is the user's:
// the wizard lists the class and merges into it, and the comments stay.
TEST_F(CodeWizardsTest, AMarkerWithACommentAfterItsClassStillNamesTheClass)
{
    const SkeletonNames names{dir + "/mydialog.cpp", dir + "/mydialog.h", "app"};
    auto commented = [](std::string text) {
        for (size_t at = text.find("PNX: "); at != std::string::npos; at = text.find("PNX: ", at + 1))
            text.insert(text.find('\n', at), "   // the main window");
        return text;
    };
    const std::string headerText = commented(FileWithClass(MarkerFile::CppHeader, names));
    const std::string sourceText = commented(FileWithClass(MarkerFile::CppSource, names));
    ASSERT_NE(sourceText.find("// PNX: event table for MyDialog   // the main window\n"), std::string::npos);
    SourceFrame* frame = OpenCpp(sourceText, headerText);
    CppSourceView* view = frame->GetView();
    EditorCommandContext context{*view, view, *frame};
    std::unique_ptr<HandlerDialog> wizard = OpenHandlerWizard(context);
    ASSERT_NE(wizard, nullptr);
    EXPECT_EQ(wizard->Choices().className, "MyDialog");
    wizard->SetControlType("wxButton", true);
    wxDynamicCast(wizard->FindWindow(ID_HANDLER_CONTROL_ID), wxTextCtrl)->SetValue("ID_SEND");
    wxDynamicCast(wizard->FindWindow(ID_HANDLER_METHOD), wxTextCtrl)->SetValue("OnSend");
    EXPECT_TRUE(wizard->Add());
    const std::string source = Text(view->GetSourceEditor());
    EXPECT_NE(source.find("    EVT_BUTTON( ID_SEND, MyDialog::OnSend )\n"), std::string::npos) << source;
    EXPECT_NE(source.find("void MyDialog::OnSend( wxCommandEvent &event )\n"), std::string::npos) << source;
    EXPECT_NE(source.find("// PNX: event table for MyDialog   // the main window\n"), std::string::npos) << source;
    EXPECT_NE(Text(view->GetHeaderEditor()).find("    void OnSend( wxCommandEvent &event );\n"), std::string::npos);
    wizard.reset();
    view->GetSourceEditor()->DiscardEdits();
    view->GetHeaderEditor()->DiscardEdits();
}

// A dialog class declared and defined in the source, beside the header's
// main window: the class box offers it, choosing its dialog function
// chooses it, and the handler goes into it, its declaration in the source.
TEST_F(CodeWizardsTest, AClassTheSourceAloneDeclaresIsOfferedAndTakesTheHandler)
{
    // The generated header beside them declares the identifier.
    EXPECT_TRUE(WriteFileBytes(dir + "/app_pnx.h", "#pragma once\n#include <wx/wx.h>\nconst int ID_SEND = 10000;\n"));
    const std::string headerText = "#include \"app_pnx.h\"\n\nclass ShopFrame: public wxFrame\n{\npublic:\n"
                                   "    // PNX: method declarations for ShopFrame\n\nprivate:\n"
                                   "    // PNX: handler declarations for ShopFrame\n"
                                   "    void OnQuit( wxCommandEvent &event );\n    DECLARE_EVENT_TABLE()\n};\n";
    const std::string sourceText = "#include \"mydialog.h\"\n\nclass BuyDialog: public wxDialog\n{\npublic:\n"
                                   "    BuyDialog( wxWindow *parent ) : wxDialog( parent, -1, wxT(\"Buy\") )\n    {\n"
                                   "        // PNX: dialog function MyDialogFunc for BuyDialog\n"
                                   "        MyDialogFunc( this, TRUE );\n    }\n\n"
                                   "    // PNX: method declarations for BuyDialog\n\nprivate:\n"
                                   "    // PNX: handler declarations for BuyDialog\n    DECLARE_EVENT_TABLE()\n};\n\n"
                                   "// PNX: event table for BuyDialog\n\nBEGIN_EVENT_TABLE(BuyDialog, wxDialog)\n"
                                   "END_EVENT_TABLE()\n\n// PNX: handler implementations for BuyDialog\n";
    SourceFrame* frame = OpenCpp(sourceText, headerText);
    CppSourceView* view = frame->GetView();
    EditorCommandContext context{*view, view, *frame};
    std::unique_ptr<HandlerDialog> wizard = OpenHandlerWizard(context);
    ASSERT_NE(wizard, nullptr);
    EXPECT_EQ(wizard->Choices().className, "ShopFrame");
    wizard->ChooseDialog(1);
    EXPECT_EQ(wizard->Choices().className, "BuyDialog") << "the class whose constructor calls the function";
    wizard->SetControlType("wxButton", true);
    wxDynamicCast(wizard->FindWindow(ID_HANDLER_CONTROL_ID), wxTextCtrl)->SetValue("ID_SEND");
    wxDynamicCast(wizard->FindWindow(ID_HANDLER_METHOD), wxTextCtrl)->SetValue("OnSend");
    EXPECT_TRUE(wizard->Add());
    const std::string source = Text(view->GetSourceEditor());
    EXPECT_NE(source.find("    // PNX: handler declarations for BuyDialog\n    void OnSend( wxCommandEvent &event );\n"),
              std::string::npos)
        << source;
    EXPECT_NE(source.find("    EVT_BUTTON( ID_SEND, BuyDialog::OnSend )\nEND_EVENT_TABLE()"), std::string::npos) << source;
    EXPECT_NE(source.find("void BuyDialog::OnSend( wxCommandEvent &event )\n"), std::string::npos) << source;
    EXPECT_EQ(Text(view->GetHeaderEditor()), headerText);
    wizard.reset();
    view->GetSourceEditor()->DiscardEdits();
    view->GetHeaderEditor()->DiscardEdits();
}

// A comment glued to a marker's class name makes no class name: the
// command names the line to mend and opens no wizard.
TEST_F(CodeWizardsTest, AMarkerWithACommentGluedToItsClassNamesTheLineAndOpensNoWizard)
{
    const SkeletonNames names{dir + "/mydialog.cpp", dir + "/mydialog.h", "app"};
    std::string headerText = FileWithClass(MarkerFile::CppHeader, names);
    const std::string marker = "// PNX: handler declarations for MyDialog";
    const size_t at = headerText.find(marker);
    ASSERT_NE(at, std::string::npos);
    headerText.insert(at + marker.size(), "// the main window");
    const long line = std::count(headerText.begin(), headerText.begin() + static_cast<std::ptrdiff_t>(at), '\n') + 1;
    SourceFrame* frame = OpenCpp(FileWithClass(MarkerFile::CppSource, names), headerText);
    ExpectModal(wxID_OK, wxString::Format("mydialog.h, line %ld", line));
    SendMenuCommand(frame, EdAddCppHandler);
    ExpectModal(wxID_OK, "\"MyDialog//\" after the text mark");
    SendMenuCommand(frame, EdAddCppMenuHandler);
    EXPECT_FALSE(frame->GetView()->IsModified());
}

// A refused merge shows its message and changes neither file; the wizard
// keeps the method name for another try.
TEST_F(CodeWizardsTest, LostEventTableEndIsReportedAndNothingChanges)
{
    const SkeletonNames names{dir + "/mydialog.cpp", dir + "/mydialog.h", "app"};
    std::string sourceText = FileWithClass(MarkerFile::CppSource, names);
    sourceText.erase(sourceText.find("END_EVENT_TABLE()\n"), 18);
    SourceFrame* frame = OpenCpp(sourceText, FileWithClass(MarkerFile::CppHeader, names));
    CppSourceView* view = frame->GetView();
    EditorCommandContext context{*view, view, *frame};
    std::unique_ptr<HandlerDialog> wizard = OpenHandlerWizard(context);
    ASSERT_NE(wizard, nullptr);
    wxDynamicCast(wizard->FindWindow(ID_HANDLER_METHOD), wxTextCtrl)->SetValue("OnPaintIt");
    ExpectModal(wxID_OK, "END_EVENT_TABLE");
    EXPECT_FALSE(wizard->Add());
    EXPECT_EQ(wizard->Choices().method, "OnPaintIt");
    EXPECT_FALSE(view->IsModified());
    EXPECT_EQ(Text(view->GetSourceEditor()), sourceText);
}

// The reading the wizards merge by takes the macros of the files the pair
// includes by a quoted path: one beside them on the disk, and the header
// as its editor holds it, unsaved lines too, when the source includes it.
TEST_F(CodeWizardsTest, TheReadingTakesTheMacrosOfTheFilesThePairIncludes)
{
    ASSERT_TRUE(WriteFileBytes(dir + "/shop_defs.h", "#pragma once\n#define SHOP_BEGIN namespace shop {\n#define SHOP_END }\n"));
    SourceFrame* frame = OpenCpp("#include \"mydialog.h\"\nSHOP_BEGIN\nint g_count;\nSHOP_END\n",
                                 "#include \"shop_defs.h\"\nSHOP_BEGIN\nclass BuyDialog\n{\n};\nSHOP_END\n");
    CppSourceView* view = frame->GetView();
    const auto namespacesAt = [&](MarkerFile file, int line) {
        const MergeTexts texts = MergeTarget::ForCpp(*view).Read();
        std::vector<std::string> names;
        for (const wxString& name : NamespacesAt(texts.Reading(file), line))
            names.push_back(name.ToStdString());
        return names;
    };
    EXPECT_EQ(namespacesAt(MarkerFile::CppHeader, 3), std::vector<std::string>{"shop"});
    EXPECT_EQ(namespacesAt(MarkerFile::CppSource, 2), std::vector<std::string>{"shop"});
    view->GetHeaderEditor()->InsertLine("#undef SHOP_BEGIN", 6);
    view->GetHeaderEditor()->InsertLine("#define SHOP_BEGIN namespace edited {", 7);
    EXPECT_EQ(namespacesAt(MarkerFile::CppSource, 2), std::vector<std::string>{"edited"});
}

// A script frame merges in its own language: the frame's language, not the
// wizard's title, chooses it.
TEST_F(CodeWizardsTest, ScriptFramesMergeInTheirLanguage)
{
    const struct
    {
        CodeLanguage language;
        MarkerFile file;
        const char* name;
        const char* binding;
        const char* getter;
    } cases[] = {
        {CodeLanguage::Python, MarkerFile::Python, "mydialog.py", "        self.Bind(wx.EVT_BUTTON, self.OnSend, id=ID_SEND)\n",
         "        return self.FindWindow( ID_NAME )\n"},
        // The skeleton loads the generated code in a BEGIN block: its
        // identifiers are written plainly.
        {CodeLanguage::Perl, MarkerFile::Perl, "mydialog.pl", "    Wx::Event::EVT_BUTTON( $this, $main::ID_SEND, \\&OnSend );\n",
         "    $_[0]->FindWindow( $main::ID_NAME );\n"},
        {CodeLanguage::CSharp, MarkerFile::CSharp, "mydialog.cs", "        EVT_BUTTON(appPnxClass.ID_SEND, new EventListener(OnSend));\n",
         "FindWindow( appPnxClass.ID_NAME ); }\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const wxString path = dir + "/" + c.name;
        ASSERT_TRUE(WriteFileBytes(path, FileWithClass(c.file, {path, "", "app"})));
        auto* frame = new ScriptFrame(nullptr, wxID_ANY, c.name, wxPoint(20, 20), wxSize(600, 500),
                                      wxDEFAULT_FRAME_STYLE, &document, c.language, true);
        frame->LoadFile(path);
        frame->Show();
        ScriptSourceView* view = frame->GetView();
        EditorCommandContext context{*view, nullptr, *frame};

        const std::string loaded = Text(view->GetEditor());
        std::unique_ptr<HandlerDialog> handler = OpenHandlerWizard(context);
        ASSERT_NE(handler, nullptr);
        handler->SetControlType("wxButton", true);
        wxDynamicCast(handler->FindWindow(ID_HANDLER_CONTROL_ID), wxTextCtrl)->SetValue("ID_SEND");
        wxDynamicCast(handler->FindWindow(ID_HANDLER_METHOD), wxTextCtrl)->SetValue("OnSend");
        EXPECT_TRUE(handler->Add());
        EXPECT_NE(Text(view->GetEditor()).find(c.binding), std::string::npos) << Text(view->GetEditor());
        // The whole run is one undo step: one Undo takes back the binding
        // and the method, and the file is as loaded again, unmodified.
        const std::string merged = Text(view->GetEditor());
        EXPECT_TRUE(view->GetEditor()->IsModified());
        view->Undo();
        EXPECT_EQ(Text(view->GetEditor()), loaded);
        EXPECT_FALSE(view->GetEditor()->IsModified());
        EXPECT_FALSE(view->GetEditor()->CanUndo());
        ASSERT_TRUE(WriteFileBytes(path, merged));
        view->GetEditor()->LoadFile(path);

        std::unique_ptr<GetterDialog> getter = OpenGetterWizard(context);
        ASSERT_NE(getter, nullptr);
        wxDynamicCast(getter->FindWindow(ID_HANDLER_CONTROL_TYPE), wxTextCtrl)->SetValue("wxTextCtrl");
        wxDynamicCast(getter->FindWindow(ID_HANDLER_CONTROL_ID), wxTextCtrl)->SetValue("ID_NAME");
        wxDynamicCast(getter->FindWindow(ID_HANDLER_METHOD), wxTextCtrl)->SetValue("GetNameText");
        EXPECT_TRUE(getter->Add());
        EXPECT_NE(Text(view->GetEditor()).find(c.getter), std::string::npos) << Text(view->GetEditor());
        // The same getter twice is refused with a message.
        wxDynamicCast(getter->FindWindow(ID_HANDLER_METHOD), wxTextCtrl)->SetValue("GetNameText");
        ExpectModal(wxID_OK, "already has a method GetNameText");
        EXPECT_FALSE(getter->Add());
        getter.reset();
        handler.reset();
        frame->GetView()->GetEditor()->DiscardEdits();
        frame->Destroy();
        PumpEvents();
    }
}

// The user clicks in one pane of the split view, runs a wizard and types:
// the keys (real ones, through the X server) go in at the caret the wizard
// left, in the pane that holds it, not into the pane clicked before.
TEST_F(CodeWizardsTest, KeysTypedAfterAWizardGoInAtItsCaret)
{
    const SkeletonNames names{dir + "/mydialog.cpp", dir + "/mydialog.h", "app"};
    const auto handler = [this](wxDialog* dialog) {
        auto* wizard = dynamic_cast<HandlerDialog*>(dialog);
        if (!wizard)
            return false;
        wizard->SetControlType("wxButton", true);
        wxDynamicCast(wizard->FindWindow(ID_HANDLER_CONTROL_ID), wxTextCtrl)->SetValue("ID_SEND");
        wxDynamicCast(wizard->FindWindow(ID_HANDLER_METHOD), wxTextCtrl)->SetValue("OnHdr");
        return wizard->Add();
    };
    const auto menuHandler = [](wxDialog* dialog) {
        auto* wizard = dynamic_cast<MenuHandlerDialog*>(dialog);
        if (!wizard)
            return false;
        wxTreeCtrl* tree = wizard->GetTree();
        wxTreeItemIdValue cookie;
        const wxTreeItemId fileMenu = tree->GetFirstChild(tree->GetRootItem(), cookie);
        tree->Expand(fileMenu);
        tree->SelectItem(tree->GetFirstChild(fileMenu, cookie));
        if (!PumpUntil([&] { return wizard->Choices().controlId == "ID_OPEN"; }))
            return false;
        wxDynamicCast(wizard->FindWindow(ID_HANDLER_METHOD), wxTextCtrl)->SetValue("OnOpen");
        return wizard->Add();
    };
    const auto getter = [this](wxDialog* dialog) {
        auto* wizard = dynamic_cast<GetterDialog*>(dialog);
        if (!wizard)
            return false;
        wizard->OnControlPicked(name);
        if (wizard->Choices().method != "GetNameCtrl")
            return false;
        wxDynamicCast(wizard->FindWindow(ID_HANDLER_METHOD), wxTextCtrl)->SetValue("GetNameText");
        return wizard->Add();
    };
    const auto newClass = [](wxDialog* dialog) {
        auto* wizard = dynamic_cast<ClassDialog*>(dialog);
        if (!wizard)
            return false;
        wizard->m_className->SetValue("MyPanel");
        return wizard->Validate();
    };
    struct Row
    {
        const char* wizard;
        int command;
        bool clickHeader;    // the pane the user clicked in before
        bool caretInHeader;  // the pane the wizard leaves the caret in
        std::function<bool(wxDialog*)> work;
        bool closesWithOk;
    } rows[] = {
        {"handler", EdAddCppHandler, true, false, handler, false},
        {"menu handler", EdAddCppMenuHandler, true, false, menuHandler, false},
        {"getter", EdAddCppGetter, false, true, getter, false},
        {"class", EdAddCppClass, true, false, newClass, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.wizard);
        SourceFrame* frame =
            OpenCpp(FileWithClass(MarkerFile::CppSource, names), FileWithClass(MarkerFile::CppHeader, names));
        ASSERT_NE(frame, nullptr);
        CppSourceView* view = frame->GetView();
        ASSERT_FALSE(view->IsHeaderHidden());
        SourceEditor* clicked = row.clickHeader ? view->GetHeaderEditor() : view->GetSourceEditor();
        SourceEditor* target = row.caretInHeader ? view->GetHeaderEditor() : view->GetSourceEditor();
        WaitForDrawn(frame);

        // A real click in the text of one pane.
        wxUIActionSimulator sim;
        const wxPoint inPane = clicked->GetScreenRect().GetPosition() + wxPoint(160, 12);
        sim.MouseMove(inPane);
        WaitForPointer(inPane);
        sim.MouseClick();
        WaitForInputHandled();
        ASSERT_TRUE(WaitFor([&] { return wxWindow::FindFocus() == clicked; }, "the focus in the clicked pane"));

        bool worked = false;
        ExpectModalCall(
            [&](wxDialog* dialog) {
                if (!ShowWizard(dialog))
                    return int(wxID_CANCEL);
                worked = row.work(dialog);
                return int(worked && row.closesWithOk ? wxID_OK : wxID_CANCEL);
            },
            row.wizard);
        SendMenuCommand(frame, row.command);
        CheckModalExpectations();
        ASSERT_TRUE(worked);
        WaitForInputHandled();
        const int line = target->GetCaretLine();
        const int column = target->GetCaretColumn();
        const std::string otherBefore = Text(target == view->GetHeaderEditor() ? view->GetSourceEditor()
                                                                                : view->GetHeaderEditor());
        if (row.command == EdAddCppHandler)
            ScreenshotIfAsked(frame, "split-view-after-handler-wizard");

        // The pointer stays where the user clicked; the keys go to the frame.
        sim.Text("ZZZ");
        WaitForInputHandled();
        ASSERT_TRUE(WaitFor(
            [&] {
                return Text(view->GetHeaderEditor()).find("ZZZ") != std::string::npos ||
                       Text(view->GetSourceEditor()).find("ZZZ") != std::string::npos;
            },
            "the typed keys in one of the panes"));
        EXPECT_EQ(target->GetLineText(line).Mid(static_cast<size_t>(column), 3), "ZZZ")
            << "at the wizard's caret: " << target->GetLineText(line);
        EXPECT_EQ(Text(target == view->GetHeaderEditor() ? view->GetSourceEditor() : view->GetHeaderEditor()),
                  otherBefore)
            << "nothing typed into the other pane";
        EXPECT_EQ(wxWindow::FindFocus(), target);
        view->GetHeaderEditor()->DiscardEdits();
        view->GetSourceEditor()->DiscardEdits();
        frame->Destroy();
        PumpEvents();
    }

    // A script frame's one pane: the keys go into the new method's body.
    const wxString path = dir + "/mydialog.py";
    ASSERT_TRUE(WriteFileBytes(path, FileWithClass(MarkerFile::Python, {path, "", "app"})));
    ScriptFrame* script = OpenScriptFrame(&document, "mydialog.py", path, CodeLanguage::Python, true,
                                          wxRect(20, 20, 600, 500));
    ASSERT_NE(script, nullptr);
    SourceEditor* editor = script->GetView()->GetEditor();
    WaitForDrawn(script);
    wxUIActionSimulator sim;
    const wxPoint inPane = editor->GetScreenRect().GetPosition() + wxPoint(160, 12);
    sim.MouseMove(inPane);
    WaitForPointer(inPane);
    sim.MouseClick();
    WaitForInputHandled();
    bool worked = false;
    ExpectModalCall(
        [&](wxDialog* dialog) {
            worked = ShowWizard(dialog) && handler(dialog);
            return int(wxID_CANCEL);
        },
        "Python handler wizard");
    SendMenuCommand(script, EdAddScriptHandler);
    CheckModalExpectations();
    ASSERT_TRUE(worked);
    WaitForInputHandled();
    const int line = editor->GetCaretLine();
    const int column = editor->GetCaretColumn();
    sim.Text("ZZZ");
    WaitForInputHandled();
    ASSERT_TRUE(WaitFor([&] { return Text(editor).find("ZZZ") != std::string::npos; }, "the typed keys"));
    ScreenshotIfAsked(script, "python-handler-typed-at-its-caret");
    EXPECT_EQ(editor->GetLineText(line).Mid(static_cast<size_t>(column), 3), "ZZZ")
        << "in the new method's body: " << editor->GetLineText(line);
    // What is typed at once is a statement of its own, and the body's call
    // stays whole below it.
    EXPECT_EQ(editor->GetLineText(line).Strip(wxString::both), "ZZZ") << editor->GetLineText(line);
    EXPECT_EQ(editor->GetLineText(line + 1).Strip(wxString::both), "event.Skip()") << editor->GetLineText(line + 1);
    editor->DiscardEdits();
}

namespace {

// The words broken into lines of about 90 characters, as the system's box
// breaks them and the generic one doesn't.
wxString BrokenIntoLines(const wxString& text)
{
    wxString broken;
    size_t lineStart = 0;
    for (const wxString& word : wxSplit(text, ' ', '\0')) {
        if (broken.length() > lineStart && broken.length() - lineStart + word.length() > 90) {
            broken += "\n";
            lineStart = broken.length();
        } else if (!broken.empty()) {
            broken += " ";
        }
        broken += word;
    }
    return broken;
}

// The words of a modal box in a box of the toolkit's generic kind, shown
// without a modal loop, for a picture; with the same buttons.
class PicturedRefusal : public wxGenericMessageDialog
{
public:
    PicturedRefusal(wxWindow* parent, const wxString& message, const wxString& caption, long style)
        : wxGenericMessageDialog(parent, BrokenIntoLines(message), caption, style)
    {
        DoCreateMsgdialog();
    }
};

}  // namespace

// A doubt bounded to the class (a macro its body calls) is refused naming
// the class, in a box whose Help button asks for the wizards' page on what
// to do then; nothing changes.
TEST_F(CodeWizardsTest, ARefusalOfADoubtedClassNamesItAndOffersTheWizardsHelp)
{
    std::vector<wxString> shownHelp;
    GetEditorFrameHost().displayHelp = [&](const wxString& name) {
        shownHelp.push_back(name);
        return true;
    };
    const SkeletonNames names{dir + "/mydialog.cpp", dir + "/mydialog.h", "app"};
    std::string headerText = FileWithClass(MarkerFile::CppHeader, names);
    const size_t publicAt = headerText.find("public:\n");
    ASSERT_NE(publicAt, std::string::npos);
    headerText.insert(publicAt + 8, "    SHOP_GIFT_MEMBERS()\n");
    const long macroLine =
        std::count(headerText.begin(), headerText.begin() + static_cast<std::ptrdiff_t>(publicAt), '\n') + 2;
    const std::string sourceText = FileWithClass(MarkerFile::CppSource, names);
    SourceFrame* frame = OpenCpp(sourceText, headerText);
    CppSourceView* view = frame->GetView();
    std::unique_ptr<HandlerDialog> wizard = ShownButtonHandler(frame, "OnSend");
    ASSERT_NE(wizard, nullptr);
    const wxString expected = wxString::Format(
        "mydialog.h, line %ld: the class body calls SHOP_GIFT_MEMBERS, a macro whose members the wizards don't "
        "know. The wizards can't be sure how the language reads these lines, so they change nothing in MyDialog.",
        macroLine);
    ExpectModalCall(
        [&](wxDialog* dialog) {
            auto* box = dynamic_cast<wxMessageDialogBase*>(dialog);
            EXPECT_NE(box, nullptr);
            if (!box)
                return int(wxID_OK);
            EXPECT_EQ(box->GetMessage(), expected);
            EXPECT_TRUE(box->GetMessageDialogStyle() & wxHELP) << "a Help button";
            if (!ScreenshotDir().empty()) {
                PicturedRefusal shown(wizard.get(), box->GetMessage(), dialog->GetTitle(),
                                      box->GetMessageDialogStyle());
                shown.CentreOnParent();
                shown.Show();
                WaitForDrawn(&shown);
                const wxImage picture = GrabScreen(wizard->GetScreenRect().Union(shown.GetScreenRect()));
                EXPECT_TRUE(picture.IsOk() &&
                            picture.SaveFile(ScreenshotDir() + "/wizard_refusal_help.png", wxBITMAP_TYPE_PNG));
            }
            return int(wxID_HELP);
        },
        "the refusal of the doubted class");
    EXPECT_FALSE(wizard->Add());
    EXPECT_EQ(shownHelp, std::vector<wxString>{kWizardRefusalHelpPage});
    EXPECT_FALSE(view->IsModified());
    EXPECT_EQ(Text(view->GetHeaderEditor()), headerText);
    wizard.reset();
}

// The class wizard's refusal of a name (one the generated code uses, which
// the header declares too) names the header's line, and its Help button
// asks for the help's part on names, not the one on files it can't read.
TEST_F(CodeWizardsTest, ANamesRefusalNamesTheFilesLineAndOffersTheHelpOnNames)
{
    std::vector<wxString> shownHelp;
    GetEditorFrameHost().displayHelp = [&](const wxString& name) {
        shownHelp.push_back(name);
        return true;
    };
    const SkeletonNames names{dir + "/mydialog.cpp", dir + "/mydialog.h", "app"};
    std::string headerText = FileWithClass(MarkerFile::CppHeader, names);
    const size_t classAt = headerText.find("class MyDialog");
    ASSERT_NE(classAt, std::string::npos);
    headerText.insert(classAt, "enum class Colour { Red, Green };\n\n");
    const long enumLine = std::count(headerText.begin(), headerText.begin() + static_cast<std::ptrdiff_t>(classAt), '\n') + 1;
    SourceFrame* frame = OpenCpp(FileWithClass(MarkerFile::CppSource, names), headerText);
    bool refused = false;
    ExpectModalCall(
        [&](wxDialog* dialog) {
            auto* wizard = dynamic_cast<ClassDialog*>(dialog);
            if (!wizard || !ShowWizard(dialog))
                return int(wxID_CANCEL);
            wizard->m_className->SetValue("Colour");
            refused = !wizard->Validate();
            return int(wxID_CANCEL);
        },
        "the class wizard");
    ExpectModalCall(
        [&](wxDialog* dialog) {
            auto* box = dynamic_cast<wxMessageDialogBase*>(dialog);
            EXPECT_NE(box, nullptr);
            if (!box)
                return int(wxID_OK);
            EXPECT_TRUE(box->GetMessage().Contains("is used by the generated code itself")) << box->GetMessage();
            EXPECT_TRUE(box->GetMessage().EndsWith(
                wxString::Format("mydialog.h, line %ld already declares \"Colour\" too.", enumLine)))
                << box->GetMessage();
            EXPECT_TRUE(box->GetMessageDialogStyle() & wxHELP) << "a Help button";
            return int(wxID_HELP);
        },
        "the refusal of the name");
    SendMenuCommand(frame, EdAddCppClass);
    CheckModalExpectations();
    EXPECT_TRUE(refused);
    EXPECT_EQ(shownHelp, std::vector<wxString>{kWizardNamesHelpPage});

    // So does the handler wizard's, for a method the class has already.
    CppSourceView* view = frame->GetView();
    std::unique_ptr<HandlerDialog> wizard = ShownButtonHandler(frame, "OnOk");
    ASSERT_NE(wizard, nullptr);
    ExpectModalCall(
        [&](wxDialog* dialog) {
            auto* box = dynamic_cast<wxMessageDialogBase*>(dialog);
            EXPECT_TRUE(box && box->GetMessage().Contains("already has a method OnOk"))
                << (box ? box->GetMessage() : dialog->GetTitle());
            return int(wxID_HELP);
        },
        "the refusal of the method's name");
    EXPECT_FALSE(wizard->Add());
    CheckModalExpectations();
    wizard.reset();
    EXPECT_EQ(shownHelp, (std::vector<wxString>{kWizardNamesHelpPage, kWizardNamesHelpPage}));
    EXPECT_EQ(Text(view->GetHeaderEditor()), headerText);
}

// A name the class gets from the toolkit's class it derives from (read
// from the toolkit's headers) is refused through the window, naming that
// class, and nothing changes.
TEST_F(CodeWizardsTest, AToolkitBasesMethodIsRefusedNamingItsClass)
{
    const SkeletonNames names{dir + "/mydialog.cpp", dir + "/mydialog.h", "app"};
    const std::string headerText = FileWithClass(MarkerFile::CppHeader, names);
    ASSERT_NE(headerText.find("public wxDialog"), std::string::npos);
    SourceFrame* frame = OpenCpp(FileWithClass(MarkerFile::CppSource, names), headerText);
    CppSourceView* view = frame->GetView();
    std::unique_ptr<HandlerDialog> wizard = ShownButtonHandler(frame, "SetTitle");
    ASSERT_NE(wizard, nullptr);
    ExpectModalCall(
        [&](wxDialog* dialog) {
            auto* box = dynamic_cast<wxMessageDialogBase*>(dialog);
            EXPECT_TRUE(box && box->GetMessage().Contains("already gets a method SetTitle from wxDialog::SetTitle"))
                << (box ? box->GetMessage() : dialog->GetTitle());
            return int(wxID_OK);
        },
        "the refusal of the toolkit's method");
    EXPECT_FALSE(wizard->Add());
    CheckModalExpectations();
    wizard.reset();
    EXPECT_FALSE(view->IsModified());
    EXPECT_EQ(Text(view->GetHeaderEditor()), headerText);
}

// In a C++ file whose class stands in a namespace, the handler wizard's
// preview shows each line as its file gets it, indentation included: the declaration as the
// class body holds it, the event table's entry and the body's head naming
// the class as the source will (qualified at its top level). Add writes
// those very lines there.
TEST_F(CodeWizardsTest, ThePreviewNamesTheClassAsTheSourceWill)
{
    const SkeletonNames names{dir + "/mydialog.cpp", dir + "/mydialog.h", "app"};
    std::string headerText = FileWithClass(MarkerFile::CppHeader, names);
    const size_t classAt = headerText.find("class MyDialog");
    const size_t endAt = headerText.find("};\n", classAt);
    ASSERT_NE(classAt, std::string::npos);
    ASSERT_NE(endAt, std::string::npos);
    headerText.insert(endAt + 3, "}\n");
    headerText.insert(classAt, "namespace shop {\n");
    SourceFrame* frame = OpenCpp(FileWithClass(MarkerFile::CppSource, names), headerText);
    CppSourceView* view = frame->GetView();
    std::unique_ptr<HandlerDialog> wizard = ShownButtonHandler(frame, "OnSend");
    ASSERT_NE(wizard, nullptr);
    const struct
    {
        int id;
        const char* line;
        bool inHeader;
        const char* indent;  // what the merge puts before it
    } shown[] = {
        {ID_CODE_PREVIEW_1, "void OnSend( wxCommandEvent &event );", true, "    "},
        {ID_CODE_PREVIEW_2, "EVT_BUTTON( ID_SEND, shop::MyDialog::OnSend )", false, "    "},
        {ID_CODE_PREVIEW_3, "void shop::MyDialog::OnSend( wxCommandEvent &event )", false, ""},
    };
    for (const auto& line : shown)
        EXPECT_EQ(wxDynamicCast(wizard->FindWindow(line.id), wxTextCtrl)->GetValue(), line.indent + wxString(line.line))
            << line.id;
    WaitForDrawn(wizard.get());
    ScreenshotIfAsked(wizard.get(), "handler_wizard_qualified_preview");
    // What Add writes is what the preview showed, each line in its file.
    const std::string headerBefore = Text(view->GetHeaderEditor());
    const std::string sourceBefore = Text(view->GetSourceEditor());
    EXPECT_TRUE(wizard->Add());
    const std::string header = Text(view->GetHeaderEditor());
    const std::string source = Text(view->GetSourceEditor());
    for (const auto& line : shown) {
        const std::string written = "\n" + std::string(line.indent) + line.line + "\n";
        EXPECT_EQ((line.inHeader ? headerBefore : sourceBefore).find(written), std::string::npos) << line.line;
        EXPECT_NE((line.inHeader ? header : source).find(written), std::string::npos)
            << line.line << "\n" << (line.inHeader ? header : source);
    }
    wizard.reset();
    view->GetSourceEditor()->DiscardEdits();
    view->GetHeaderEditor()->DiscardEdits();
}
