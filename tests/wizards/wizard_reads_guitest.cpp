// A wizard's window reads the user's files once, when it opens: the build
// database and the headers it finds, a Python file's package, a C# file's
// program, the modules a Perl file uses. Typing a name only spells the lines again, and Add reads the
// editors again but not the disk; what Add put in is seen by the next Add
// (the same name again is refused). Counted with the regular-file reader's
// visits, through which every file of the user's project is read.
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
#include "reading/cppbuild/CompilerSearchPaths.h"
#include "reading/text/RegularFiles.h"
#include "support/EditorFrameSupport.h"
#include "support/TestSupport.h"
#include "wizards/CodeWizardCommands.h"
#include "wizards/HandlerDialog.h"
#include "wizards/class_fixtures.h"

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/filename.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <functional>
#include <string>

namespace {

std::string ReadsJoined(const SourceLines& lines)
{
    std::string text;
    for (const wxString& line : lines)
        text += line.utf8_string() + "\n";
    return text;
}

std::string ReadsText(const SourceEditor* editor)
{
    return std::string(editor->GetCharacterPointer(), static_cast<size_t>(editor->GetLength()));
}

size_t ReadsCount(const std::string& text, const std::string& part)
{
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// An editor frame opened on files of the language, with what it reads
// beside them on the disk; the editors the handler goes into.
struct OpenedFiles
{
    EditorFrame* frame = nullptr;
    std::vector<SourceEditor*> editors;
    // The handler wizard's command in the frame.
    int command = EdAddCppHandler;
};

struct ReadCase
{
    const char* language;
    // Writes the files below `dir` and opens the frame.
    std::function<OpenedFiles(const wxString& dir, ResourceDocument* document)> open;
    // A line of the handler's method head, with the method's name.
    std::string head;
    // How the bindings name the button's identifier, through what was read
    // when the window opened.
    std::string id;
};

OpenedFiles OpenCppWithDatabase(const wxString& dir, ResourceDocument* document)
{
    const wxString source = dir + "/mydialog.cpp";
    const wxString header = dir + "/mydialog.h";
    wxFileName::Mkdir(dir + "/inc", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    // The header includes one found through the database's -I, which
    // includes another beside it.
    EXPECT_TRUE(WriteFileBytes(dir + "/inc/helper.h", "#include \"deeper.h\"\nclass Helper {};\n"));
    EXPECT_TRUE(WriteFileBytes(dir + "/inc/deeper.h", "#define DEEPER 1\n"));
    EXPECT_TRUE(WriteFileBytes(dir + "/compile_commands.json",
                               "[{\"directory\": \"" + dir.utf8_string() +
                                   "\", \"arguments\": [\"g++\", \"-Iinc\", \"-DSHOP=1\", \"-c\", \"mydialog.cpp\"],"
                                   " \"file\": \"mydialog.cpp\"}]\n"));
    const SkeletonNames names{source, header, "app"};
    EXPECT_TRUE(WriteFileBytes(source, ReadsJoined(fixtures::SkeletonWithClass(MarkerFile::CppSource, names))));
    EXPECT_TRUE(WriteFileBytes(header, "#include \"helper.h\"\n" +
                                           ReadsJoined(fixtures::SkeletonWithClass(MarkerFile::CppHeader, names))));
    SourceFrame* frame = OpenSourceFrame(document, "mydialog.cpp", source, header, wxRect(20, 20, 700, 600));
    if (!frame)
        return {};
    return {frame, {frame->GetView()->GetHeaderEditor(), frame->GetView()->GetSourceEditor()}};
}

OpenedFiles OpenPythonInPackage(const wxString& dir, ResourceDocument* document)
{
    wxFileName::Mkdir(dir + "/shop", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    EXPECT_TRUE(WriteFileBytes(dir + "/__init__.py", ""));
    EXPECT_TRUE(WriteFileBytes(dir + "/shop/__init__.py", "from .helpers import *\n"));
    EXPECT_TRUE(WriteFileBytes(dir + "/shop/helpers.py", "def helper():\n    pass\n"));
    const wxString path = dir + "/shop/mydialog.py";
    EXPECT_TRUE(WriteFileBytes(path, ReadsJoined(fixtures::SkeletonWithClass(MarkerFile::Python, {path, "", "app"}))));
    ScriptFrame* frame =
        OpenScriptFrame(document, "mydialog.py", path, CodeLanguage::Python, true, wxRect(20, 20, 700, 600));
    if (!frame)
        return {};
    return {frame, {frame->GetView()->GetEditor()}, EdAddScriptHandler};
}

OpenedFiles OpenCSharpInProgram(const wxString& dir, ResourceDocument* document)
{
    wxFileName::Mkdir(dir + "/Model", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    EXPECT_TRUE(WriteFileBytes(dir + "/app.csproj", "<Project Sdk=\"Microsoft.NET.Sdk\">\n</Project>\n"));
    EXPECT_TRUE(WriteFileBytes(dir + "/Model/Shop.cs", "public class Receipt { }\n"));
    const wxString path = dir + "/mydialog.cs";
    EXPECT_TRUE(WriteFileBytes(path, ReadsJoined(fixtures::SkeletonWithClass(MarkerFile::CSharp, {path, "", "app"}))));
    ScriptFrame* frame =
        OpenScriptFrame(document, "mydialog.cs", path, CodeLanguage::CSharp, true, wxRect(20, 20, 700, 600));
    if (!frame)
        return {};
    return {frame, {frame->GetView()->GetEditor()}, EdAddScriptHandler};
}

OpenedFiles OpenPerlInDistribution(const wxString& dir, ResourceDocument* document)
{
    // The program in bin/ uses a module of lib/ that loads the generated
    // code, which the wizards read to write its identifiers plainly.
    wxFileName::Mkdir(dir + "/bin", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    wxFileName::Mkdir(dir + "/lib/Shop/UI", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    EXPECT_TRUE(WriteFileBytes(dir + "/lib/Shop/UI/Designer.pm", "package main;\nrequire 'Shop/UI/app_pnx.pl';\n1;\n"));
    const wxString path = dir + "/bin/shop";
    EXPECT_TRUE(WriteFileBytes(path, "#!/usr/bin/perl\nuse strict;\nuse warnings;\nuse FindBin;\n"
                                     "use lib \"$FindBin::Bin/../lib\";\nuse Shop::UI::Designer;\nuse Wx;\n\n"
                                     "# PNX: classes\n\npackage MyDialog;\nuse base 'Wx::Dialog';\n\nsub new {\n"
                                     "    my $self = shift->SUPER::new(@_);\n"
                                     "    # PNX: handler declarations for MyDialog\n    return $self;\n}\n\n"
                                     "# PNX: methods for MyDialog\n\n# PNX: handler implementations for MyDialog\n\n"
                                     "package main;\n1;\n"));
    ScriptFrame* frame = OpenScriptFrame(document, "shop", path, CodeLanguage::Perl, true, wxRect(20, 20, 700, 600));
    if (!frame)
        return {};
    return {frame, {frame->GetView()->GetEditor()}, EdAddScriptHandler};
}

const ReadCase kReadCases[] = {
    {"C++ with a build database", OpenCppWithDatabase, "void MyDialog::", "EVT_BUTTON( ID_SEND, "},
    {"Python in a package", OpenPythonInPackage, "def ", "id=ID_SEND)"},
    {"C# in a program", OpenCSharpInProgram, "public void ", "EVT_BUTTON(appPnxClass.ID_SEND, "},
    // Plain: the module loads the generated code as perl compiles the file.
    {"Perl using a module of the distribution", OpenPerlInDistribution, "sub ", "( $self, $main::ID_SEND, "},
};

class WizardReads : public ::testing::Test
{
protected:
    void SetUp() override
    {
        GetEditorFrameHost().documentBaseName = [] { return wxString("app"); };
        ConnectCodeWizards();
        // The compiler's folders are no file of the project; fixed, so that
        // no program is asked.
        SetCompilerSearchFoldersForTesting(std::vector<wxString>());
        auto* root = new SizerItem(desVBoxSizer, nullptr, 0, SizerAll, 5);
        root->InsertChild(new ButtonItem(NewControlArgs(root, "ID_SEND").Size(90, 30), "Send"), -1);
        AddDialogWithRoot(document, root, "MyDialogFunc", nullptr);
    }

    void TearDown() override
    {
        DestroyTopLevelWindows();
        SetCompilerSearchFoldersForTesting(std::nullopt);
        GetEditorFrameHost() = EditorFrameHost();
        for (EditorWizardRow& wizard : EditorWizards)
            wizard.run = nullptr;
    }

    ResourceDocument document;
};

void ReadsType(wxTextCtrl* field, const wxString& text)
{
    // One keystroke's change at a time: each sends the field's text event.
    for (const wxUniChar c : text)
        field->AppendText(wxString(c));
}

void ReadsPressAdd(wxDialog* wizard)
{
    auto* add = wxDynamicCast(wizard->FindWindow(ID_ADD_HANDLER), wxButton);
    ASSERT_NE(add, nullptr);
    wxCommandEvent click(wxEVT_BUTTON, ID_ADD_HANDLER);
    click.SetEventObject(add);
    add->ProcessWindowEvent(click);
}

}  // namespace

TEST_F(WizardReads, TypingAndAddReadTheDiskNever)
{
    for (const ReadCase& row : kReadCases) {
        SCOPED_TRACE(row.language);
        const wxString dir = TempDir() + "/reads/" + wxString(row.language).BeforeFirst(' ');
        ASSERT_TRUE(wxFileName::Mkdir(dir, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
        document.path = dir + "/app.pnx";
        const OpenedFiles files = row.open(dir, &document);
        ASSERT_NE(files.frame, nullptr);

        const unsigned long beforeOpening = RegularFileVisits();
        unsigned long opened = 0;
        unsigned long typed = 0;
        unsigned long added = 0;
        std::string previewed;
        bool worked = false;
        ExpectModalCall(
            [&](wxDialog* dialog) {
                auto* wizard = dynamic_cast<HandlerDialog*>(dialog);
                EXPECT_NE(wizard, nullptr);
                if (!wizard)
                    return int(wxID_CANCEL);
                auto* method = wxDynamicCast(wizard->FindWindow(ID_HANDLER_METHOD), wxTextCtrl);
                auto* id = wxDynamicCast(wizard->FindWindow(ID_HANDLER_CONTROL_ID), wxTextCtrl);
                opened = RegularFileVisits();
                // A button's event: its binding names the identifier, which
                // the speller reaches through what it read.
                wizard->SetControlType("wxButton", true);
                ReadsType(id, "ID_SEND");
                ReadsType(method, "OnSendReceipt");
                for (int line : {ID_CODE_PREVIEW_1, ID_CODE_PREVIEW_2, ID_CODE_PREVIEW_3})
                    previewed += wxDynamicCast(wizard->FindWindow(line), wxTextCtrl)->GetValue().utf8_string() + "\n";
                typed = RegularFileVisits();
                ReadsPressAdd(wizard);
                EXPECT_TRUE(method->IsEmpty()) << "the merge went in";
                // Another name, another Add; then the first name again,
                // which the class has now.
                ReadsType(method, "OnOther");
                ReadsPressAdd(wizard);
                ExpectModal(wxID_OK, "OnSendReceipt");
                ReadsType(method, "OnSendReceipt");
                ReadsPressAdd(wizard);
                added = RegularFileVisits();
                worked = true;
                return int(wxID_CANCEL);
            },
            "handler wizard");
        SendMenuCommand(files.frame, files.command);
        CheckModalExpectations();
        ASSERT_TRUE(worked);
        EXPECT_GT(opened, beforeOpening) << "opening read the files beside";
        EXPECT_EQ(typed, opened) << "typing 20 characters read no file";
        EXPECT_EQ(added, opened) << "three Adds read no file";
        EXPECT_NE(previewed.find("OnSendReceipt"), std::string::npos) << "the preview follows the keys: " << previewed;
        std::string written;
        for (const SourceEditor* editor : files.editors)
            written += ReadsText(editor);
        EXPECT_EQ(ReadsCount(written, row.head + "OnSendReceipt"), 1u) << written;
        EXPECT_EQ(ReadsCount(written, row.head + "OnOther"), 1u) << written;
        EXPECT_EQ(ReadsCount(written, row.id), 2u) << written;
        for (SourceEditor* editor : files.editors)
            editor->DiscardEdits();
        files.frame->Destroy();
        PumpEvents();
    }
}
