// The source editor window: files through load and save, what saving must
// refuse, changes on disk, the keyboard, colours on screen and speed.
#include "editor/SourceColouring.h"
#include "editor/SourceEditor.h"
#include "editor/SourceSearch.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/image.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <csignal>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <vector>

namespace {

class SourceEditorTest : public ::testing::Test
{
protected:
    void SetUp() override { Open(CodeLanguage::Cpp); }
    void TearDown() override
    {
        frame->Destroy();
        PumpEvents();
    }

    void Open(EditorLanguage language)
    {
        if (frame) {
            frame->Destroy();
            PumpEvents();
        }
        frame = new wxFrame(nullptr, wxID_ANY, "Source editor test", wxPoint(0, 0), wxSize(640, 420));
        editor = new SourceEditor(frame, wxID_ANY, wxSUNKEN_BORDER, language);
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(editor, 1, wxEXPAND);
        frame->SetSizer(sizer);
        frame->Show();
        frame->Layout();
        ASSERT_TRUE(PumpUntil([&] { return editor->IsShownOnScreen() && editor->GetClientSize().y > 100; }));
    }

    std::string EditorBytes() const
    {
        return std::string(editor->GetCharacterPointer(), static_cast<size_t>(editor->GetLength()));
    }

    // Keys go where the pointer is, as there is no window manager.
    void FocusWithPointer()
    {
        wxUIActionSimulator sim;
        sim.MouseMove(editor->GetScreenRect().GetPosition() + wxPoint(200, 200));
        editor->SetFocus();
        ASSERT_TRUE(PumpUntil([&] { return wxWindow::FindFocus() == editor; }));
    }

    wxFrame* frame = nullptr;
    SourceEditor* editor = nullptr;
};

struct FileCase
{
    const char* name;
    std::string bytes;
    std::string edited;  // after typing "X" at the start of the second line
};

const FileCase kFiles[] = {
    {"LF", "one\ntwo\nthree\n", "one\nXtwo\nthree\n"},
    {"CR LF", "one\r\ntwo\r\n", "one\r\nXtwo\r\n"},
    {"mixed", "a\nb\r\nc\rd\r\ne", "a\nXb\r\nc\rd\r\ne"},
    {"CR", "one\rtwo\r", "one\rXtwo\r"},
    {"tabs", "\tint a;\n\t\tb\tc;\n", "\tint a;\nX\t\tb\tc;\n"},
    {"no final line end", "one\ntwo", "one\nXtwo"},
    {"UTF-8", "// it\xE2\x80\x99s 5 \xE2\x82\xAC\nx\n", "// it\xE2\x80\x99s 5 \xE2\x82\xAC\nXx\n"},
    {"Latin-9", "// caf\xE9 \xA4\n\xE9t\xE9\n", "// caf\xE9 \xA4\nX\xE9t\xE9\n"},
    {"BOM", "\xEF\xBB\xBFone\ntwo\n", "\xEF\xBB\xBFone\nXtwo\n"},
    {"empty", "", "X"},
};

}  // namespace

TEST_F(SourceEditorTest, FilesKeepTheirShapeThroughLoadAndSave)
{
    const wxString dir = TempDir();
    for (const FileCase& c : kFiles) {
        SCOPED_TRACE(c.name);
        const wxString path = dir + "/file.cpp";
        WriteFileBytes(path, c.bytes);
        const FileStamp written = ReadFileStamp(path);
        ASSERT_TRUE(editor->LoadFile(path)) << editor->GetLastError();
        EXPECT_FALSE(editor->IsModified());
        EXPECT_FALSE(editor->CanUndo());

        // Unedited, nothing is written.
        EXPECT_TRUE(editor->SaveFile());
        EXPECT_EQ(ReadFileStamp(path), written);

        // An edit undone leaves the text as loaded: nothing to write.
        editor->SetCaret(0, std::min(1, editor->GetLineCount() - 1), false, false);
        editor->TypeChar("X");
        EXPECT_TRUE(editor->IsModified());
        editor->Undo();
        EXPECT_FALSE(editor->IsModified());
        EXPECT_TRUE(editor->SaveFile());
        EXPECT_EQ(ReadFileStamp(path), written);
        // Written all the same, it gives the same bytes.
        editor->MarkDirty();
        ASSERT_TRUE(editor->SaveFile()) << editor->GetLastError();
        EXPECT_EQ(ReadFileBytes(path), c.bytes);
        EXPECT_FALSE(editor->IsModified());

        editor->TypeChar("X");
        ASSERT_TRUE(editor->SaveFile()) << editor->GetLastError();
        EXPECT_EQ(ReadFileBytes(path), c.edited);
    }
}

TEST_F(SourceEditorTest, TabsShowAtStopsOfFourAndStayTabs)
{
    const wxString path = TempDir() + "/tabs.cpp";
    WriteFileBytes(path, "a\tb\n\t\tc\n");
    ASSERT_TRUE(editor->LoadFile(path));
    editor->SetCaret(8, 1, false, false);
    EXPECT_EQ(editor->GetCaretColumn(), 8);
    EXPECT_EQ(editor->GetCurrentPos(), 6) << "after the two tabs of line 1";
    editor->SetCaret(2, 0, false, false);
    EXPECT_EQ(editor->GetCurrentPos(), 1) << "inside the tab's cells: before the tab";
    // A column past the end is empty space; typing there pads with spaces.
    editor->SetCaret(7, 1, false, false);
    editor->SetCaret(12, 1, false, false);
    EXPECT_EQ(editor->GetCaretColumn(), 12);
    editor->TypeChar("x");
    EXPECT_EQ(EditorBytes(), "a\tb\n\t\tc   x\n");
    // Positions out of the text are clamped.
    editor->SetCaret(-5, 99, false, false);
    EXPECT_EQ(editor->GetCaretLine(), 2);
    EXPECT_EQ(editor->GetCaretColumn(), 0);
}

TEST_F(SourceEditorTest, NewFilesAreSkeletonsOfInsertedLines)
{
    const wxString path = TempDir() + "/new.py";
    editor->NewFile(path);
    EXPECT_EQ(editor->GetLineCount(), 1) << "never without a line";
    const wxString lines[] = {"#!/usr/bin/env python", wxString::FromUTF8("# caf\xC3\xA9"), "", "# PNX: classes"};
    int index = 0;
    for (const wxString& line : lines)
        editor->InsertLine(line, index++);
    EXPECT_TRUE(editor->IsModified());
    EXPECT_EQ(editor->FindLine("PNX: classes", 0), 3);
    wxArrayString names;
    EXPECT_EQ(editor->CollectMarkerNames("PNX:", names), 1);
    EXPECT_EQ(names[0], "classes");
    editor->SetCaret(0, 3, false, true);
    ASSERT_TRUE(editor->SaveFile()) << editor->GetLastError();
    EXPECT_EQ(ReadFileBytes(path), "#!/usr/bin/env python\n# caf\xC3\xA9\n\n# PNX: classes\n");

    // Four undo steps take the skeleton back line by line.
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(editor->CanUndo());
        editor->Undo();
    }
    EXPECT_FALSE(editor->CanUndo());
    EXPECT_EQ(EditorBytes(), "");
    EXPECT_TRUE(editor->IsModified());
}

TEST_F(SourceEditorTest, SavedFilesKeepTheirIndentationAndDeclaredCoding)
{
    // A tab-indented script stays tab-indented through Tab and Indent, so
    // that Python still takes it; a space-indented one gets its own number
    // of spaces.
    struct Case
    {
        const char* name;
        std::string file;
        std::string saved;  // after Enter, Tab and "pass" after line 1, then Indent of the last line
    } cases[] = {
        {"tabs", "def f():\n\tif True:\n\t\tx = 1\n\treturn 2\n",
         "def f():\n\tif True:\n\t\tpass\n\t\tx = 1\n\t\treturn 2\n"},
        {"two spaces", "def f():\n  if True:\n    x = 1\n  return 2\n",
         "def f():\n  if True:\n    pass\n    x = 1\n    return 2\n"},
    };
    Open(CodeLanguage::Python);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const wxString path = TempDir() + "/indented.py";
        ASSERT_TRUE(WriteFileBytes(path, c.file));
        ASSERT_TRUE(editor->LoadFile(path));
        editor->SetCaret(1000, 1, false, false);
        editor->NewLine();  // the new line starts as indented as line 1
        editor->Tab();
        editor->TypeChar("pass");
        editor->SetCaret(0, 4, false, false);
        editor->Indent();
        ASSERT_TRUE(editor->SaveFile()) << editor->GetLastError();
        EXPECT_EQ(ReadFileBytes(path), c.saved);
        std::string output;
        EXPECT_EQ(RunCommand("python3 -m py_compile " + ShellQuote(path) + " 2>&1", &output), 0) << output;
    }

    // A new file that declares ISO-8859-15 is saved in it.
    const wxString path = TempDir() + "/declared.py";
    editor->NewFile(path);
    const wxString lines[] = {"# -*- coding: iso-8859-15 -*-", wxString::FromUTF8("s = '\xE2\x82\xAC caf\xC3\xA9'")};
    int index = 0;
    for (const wxString& line : lines)
        editor->InsertLine(line, index++);
    ASSERT_TRUE(editor->SaveFile()) << editor->GetLastError();
    EXPECT_EQ(ReadFileBytes(path), "# -*- coding: iso-8859-15 -*-\ns = '\xA4 caf\xE9'\n");
    std::string output;
    EXPECT_EQ(RunCommand("python3 -c \"import sys; exec(compile(open(sys.argv[1], 'rb').read(), 'f', 'exec')); "
                         "assert s == '\\u20ac caf\\xe9'\" " + ShellQuote(path) + " 2>&1", &output), 0)
        << output;
}

TEST_F(SourceEditorTest, ReplaceAllWithoutQuestionsMarksTheTextAndUndoesStepByStep)
{
    const wxString path = TempDir() + "/replace.cpp";
    ASSERT_TRUE(WriteFileBytes(path, "int a;\r\nint b; int c;\r\n"));
    ASSERT_TRUE(editor->LoadFile(path));
    SearchState& state = SharedSearchState();
    const SearchState kept = state;
    state.searchText = "int";
    state.replaceText = "long";
    state.caseSensitive = true;
    state.wholeWords = false;
    state.replaceAll = true;
    state.confirm = false;
    editor->SetCaret(0, 0, false, false);
    editor->RunReplace();
    state = kept;
    EXPECT_EQ(EditorBytes(), "int a;\r\nlong b; long c;\r\n") << "the one at the caret stays";
    EXPECT_TRUE(editor->IsModified());
    EXPECT_EQ(editor->GetCaretColumn(), 8);
    EXPECT_EQ(editor->GetCaretLine(), 1);
    ASSERT_TRUE(editor->SaveFile()) << editor->GetLastError();
    EXPECT_EQ(ReadFileBytes(path), "int a;\r\nlong b; long c;\r\n");
    editor->Undo();
    EXPECT_EQ(EditorBytes(), "int a;\r\nlong b; int c;\r\n");
    editor->Undo();
    EXPECT_EQ(EditorBytes(), "int a;\r\nint b; int c;\r\n");
    EXPECT_FALSE(editor->CanUndo()) << "one step per replacement, no more";
}

TEST_F(SourceEditorTest, FailedSavesKeepTheOldFileAndTheText)
{
    const wxString dir = TempDir();

    // A read-only file is refused, even for root.
    const wxString readOnly = dir + "/read_only.cpp";
    WriteFileBytes(readOnly, "int a;\n");
    chmod(readOnly.fn_str(), 0444);
    ASSERT_TRUE(editor->LoadFile(readOnly));
    editor->TypeChar("x");
    EXPECT_FALSE(editor->SaveFile());
    EXPECT_FALSE(editor->GetLastError().empty());
    EXPECT_TRUE(editor->IsModified());
    EXPECT_EQ(ReadFileBytes(readOnly), "int a;\n");

    // A full disk: the file-size limit makes writes past it fail.
    const wxString full = dir + "/full.cpp";
    WriteFileBytes(full, "int b;\n");
    ASSERT_TRUE(editor->LoadFile(full));
    editor->TypeChar(wxString('y', 20000));
    struct rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    auto oldHandler = signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = {4096, old.rlim_max};
    setrlimit(RLIMIT_FSIZE, &small);
    const bool saved = editor->SaveFile();
    setrlimit(RLIMIT_FSIZE, &old);
    signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(saved);
    EXPECT_TRUE(editor->GetLastError().Contains("File too large")) << editor->GetLastError();
    EXPECT_TRUE(editor->IsModified());
    EXPECT_EQ(ReadFileBytes(full), "int b;\n");
    ASSERT_TRUE(editor->SaveFile()) << "room again: " << editor->GetLastError();
    EXPECT_EQ(ReadFileBytes(full).size(), 20007u);

    // A character the file's encoding cannot hold.
    const wxString latin9 = dir + "/latin9.cpp";
    WriteFileBytes(latin9, "// caf\xE9\n");
    ASSERT_TRUE(editor->LoadFile(latin9));
    editor->TypeChar(wxString::FromUTF8("\xE5\xAD\x97"));
    EXPECT_FALSE(editor->SaveFile());
    EXPECT_TRUE(editor->GetLastError().Contains(wxString::FromUTF8("\xE5\xAD\x97"))) << editor->GetLastError();
    EXPECT_EQ(ReadFileBytes(latin9), "// caf\xE9\n");

    // A file that is there but cannot be read is never loaded empty and
    // then saved over.
    const wxString folder = dir + "/folder.cpp";
    wxMkdir(folder);
    EXPECT_FALSE(editor->LoadFile(folder));
    EXPECT_TRUE(editor->GetLastError().Contains("folder.cpp")) << editor->GetLastError();
    editor->TypeChar("z");
    editor->InsertLine("z", 0);
    EXPECT_EQ(EditorBytes(), "");
    EXPECT_FALSE(editor->SaveFile());
    EXPECT_TRUE(wxDirExists(folder));
}

TEST_F(SourceEditorTest, ChangesOnDiskAreNoticedAndAskedAbout)
{
    const wxString path = TempDir() + "/disk.cpp";
    WriteFileBytes(path, "int a;\n");
    ASSERT_TRUE(editor->LoadFile(path));
    editor->CheckFileOnDisk();  // unchanged: no question

    // Changed on disk: declining keeps the text and asks no more about
    // that version.
    WriteFileBytes(path, "int b;\n");
    ExpectModal(wxNO, "has been modified on disk. Reload?");
    editor->CheckFileOnDisk();
    EXPECT_EQ(EditorBytes(), "int a;\n");
    editor->CheckFileOnDisk();

    // Saving over the newer file asks first; No writes nothing.
    editor->SetCaret(4, 0, false, false);
    editor->TypeChar("z");
    ExpectModal(wxNO, "changed on disk");
    EXPECT_FALSE(editor->SaveFile());
    EXPECT_TRUE(editor->GetLastError().empty());
    EXPECT_EQ(ReadFileBytes(path), "int b;\n");

    // Another version: asked again, now about the edited text too.
    WriteFileBytes(path, "int c;\nint d;\n");
    editor->SetCaret(3, 0, false, false);
    ExpectModal(wxYES, "modified on disk and in the editor");
    editor->CheckFileOnDisk();
    EXPECT_EQ(EditorBytes(), "int c;\nint d;\n");
    EXPECT_FALSE(editor->IsModified());
    EXPECT_FALSE(editor->CanUndo()) << "the undo list belongs to the old text";
    EXPECT_FALSE(editor->HasSelection());
    EXPECT_EQ(editor->GetCaretLine(), 0);
    EXPECT_EQ(editor->GetCaretColumn(), 3) << "the caret stays";

    // Saving over it with Yes writes.
    editor->TypeChar("!");
    WriteFileBytes(path, "changed again\n");
    ExpectModal(wxYES, "changed on disk");
    ASSERT_TRUE(editor->SaveFile());
    EXPECT_EQ(ReadFileBytes(path), "int! c;\nint d;\n");
    // The editor's own save raises no question.
    editor->CheckFileOnDisk();

    // A reload keeps the caret within a shorter text.
    editor->SetCaret(5, 1, false, false);
    WriteFileBytes(path, "x\n");
    ExpectModal(wxYES, "Reload?");
    editor->CheckFileOnDisk();
    EXPECT_EQ(editor->GetCaretLine(), 1);
    EXPECT_EQ(editor->GetCaretColumn(), 5);
    EXPECT_EQ(editor->GetCurrentPos(), 2);
}

TEST_F(SourceEditorTest, TypingSelectingCopyingAndPastingWithTheKeyboard)
{
    editor->NewFile(TempDir() + "/keys.cpp");
    FocusWithPointer();
    wxUIActionSimulator sim;
    const auto typed = [&](const std::string& expected) {
        return PumpUntil([&] { return EditorBytes() == expected; });
    };

    sim.Text("int x;");
    ASSERT_TRUE(typed("int x;")) << EditorBytes();
    EXPECT_EQ(editor->CanUndo(), true);
    sim.Char(WXK_RETURN);
    sim.Char(WXK_TAB);
    sim.Text("y");
    ASSERT_TRUE(typed("int x;\n    y")) << EditorBytes();

    // Shift with a digit types the character, as on any keyboard.
    sim.Char('2', wxMOD_SHIFT);
    ASSERT_TRUE(typed("int x;\n    y@")) << EditorBytes();

    // Select the second line's text, copy it, paste it at the end of the
    // first line.
    sim.Char(WXK_HOME, wxMOD_SHIFT);
    ASSERT_TRUE(PumpUntil([&] { return editor->HasSelection(); }));
    sim.Char(WXK_INSERT, wxMOD_CONTROL);
    sim.Char(WXK_UP);
    sim.Char(WXK_END);
    sim.Char(WXK_INSERT, wxMOD_SHIFT);
    ASSERT_TRUE(typed("int x;    y@\n    y@")) << EditorBytes();

    // Each key was one step: undo the paste, then the "@".
    sim.Char('z', wxMOD_CONTROL);
    ASSERT_TRUE(typed("int x;\n    y@")) << EditorBytes();
    sim.Char('z', wxMOD_CONTROL);
    ASSERT_TRUE(typed("int x;\n    y")) << EditorBytes();

    // Typing replaces a selection; Backspace deletes one.
    sim.Char(WXK_LEFT, wxMOD_SHIFT);
    sim.Text("z");
    ASSERT_TRUE(typed("int x;\n    z")) << EditorBytes();
    sim.Char(WXK_HOME, wxMOD_SHIFT);
    sim.Char(WXK_BACK);
    ASSERT_TRUE(typed("int x;\n")) << EditorBytes();

    // Ctrl+End goes to the start of the last line; Ctrl+Left by words.
    sim.Char(WXK_UP);
    sim.Char(WXK_END);
    sim.Char(WXK_LEFT, wxMOD_CONTROL);
    ASSERT_TRUE(PumpUntil([&] { return editor->GetCaretColumn() == 4; })) << editor->GetCaretColumn();

    // The control's own editing shortcuts are gone (Ctrl+L would cut the
    // line, Ctrl+D double it, Ctrl+T swap lines, Ctrl+U lower the case), and
    // keys the frames bind are left to them: Ctrl+Y deletes no line here
    // and redoes nothing.
    for (int key : {'l', 'd', 't', 'u', 'y'})
        sim.Char(key, wxMOD_CONTROL);
    sim.Char('l', wxMOD_CONTROL | wxMOD_SHIFT);
    sim.Text("k");
    ASSERT_TRUE(typed("int kx;\n")) << EditorBytes();

    // The Insert key switches to overwriting.
    sim.Char(WXK_INSERT);
    sim.Text("q");
    ASSERT_TRUE(typed("int kq;\n")) << EditorBytes();
    EXPECT_TRUE(editor->IsOverwrite());
}

TEST_F(SourceEditorTest, BracketsMatchAndFocusIsReported)
{
    editor->NewFile("brackets.cpp");
    editor->InsertLine("if (a[1] == f(b)) {", 0);
    editor->InsertLine("}", 1);
    editor->SetCaret(17, 0, false, false);  // after "f(b))"
    ASSERT_TRUE(PumpUntil([&] { return editor->GetMatchedBracket() == 3; })) << editor->GetMatchedBracket();
    editor->SetCaret(1, 1, false, false);
    ASSERT_TRUE(PumpUntil([&] { return editor->GetMatchedBracket() == 18; })) << editor->GetMatchedBracket();
    editor->SetCaret(0, 0, false, false);
    ASSERT_TRUE(PumpUntil([&] { return editor->GetMatchedBracket() == -1; }));

    int focused = 0;
    frame->Bind(EVT_SOURCE_EDITOR_FOCUSED, [&](wxCommandEvent& event) {
        EXPECT_EQ(event.GetEventObject(), editor);
        ++focused;
    });
    auto* other = new wxStyledTextCtrl(frame, wxID_ANY);
    frame->GetSizer()->Add(other, 1, wxEXPAND);
    frame->Layout();
    other->SetFocus();
    ASSERT_TRUE(PumpUntil([&] { return wxWindow::FindFocus() == other; }));
    editor->SetFocus();
    ASSERT_TRUE(PumpUntil([&] { return wxWindow::FindFocus() == editor; }));
    EXPECT_EQ(focused, 0) << "only when asked for";
    editor->SetNotifyParentOnFocus(true);
    other->SetFocus();
    ASSERT_TRUE(PumpUntil([&] { return wxWindow::FindFocus() == other; }));
    editor->SetFocus();
    ASSERT_TRUE(PumpUntil([&] { return focused == 1; }));
}

TEST_F(SourceEditorTest, EachLanguageIsColouredOnScreen)
{
    struct Sample
    {
        CodeLanguage language;
        const char* name;
        const char* text;
    } samples[] = {
        {CodeLanguage::Cpp, "cpp",
         "#include <wx/wx.h>\n// A frame of the program\nclass MyFrame : public wxFrame\n{\npublic:\n"
         "    MyFrame() : wxFrame(NULL, wxID_ANY, \"Title\") { if (count > 0) return; }\n"
         "    int count = 0;\n    /* block comments are not known */ bool ok = true;\n};\n"},
        {CodeLanguage::Python, "py",
         "import wx\n# A frame of the program\nclass MyFrame(wx.Frame):\n    def __init__(self, parent):\n"
         "        wx.Frame.__init__(self, parent, -1, \"Title\")\n        if parent is None: return\n"
         "        self.ok = True  # done\n"},
        {CodeLanguage::Perl, "pl",
         "package MyFrame;\nuse Wx;\n# A frame of the program\nsub new {\n    my $class = shift;\n"
         "    my $self = $class->SUPER::new(undef, -1, \"Title\");\n    return $self unless defined $x;\n}\n"},
        {CodeLanguage::CSharp, "cs",
         "using System;\nnamespace Demo {\n// A frame of the program\npublic class MyFrame : wx.Frame\n{\n"
         "    public MyFrame() : base(null, -1, \"Title\") { if (ok) return; }\n    bool ok = true;\n}\n}\n"},
    };
    const wxString shotDir = ScreenshotDir();
    for (const Sample& s : samples) {
        SCOPED_TRACE(s.name);
        Open(s.language);
        const wxString path = TempDir() + "/sample." + s.name;
        WriteFileBytes(path, s.text);
        ASSERT_TRUE(editor->LoadFile(path));
        editor->SetCaret(0, 0, false, false);
        editor->Refresh();
        editor->Update();
        WaitForDrawn(editor);
        wxImage shot = GrabScreen(editor->GetScreenRect());
        ASSERT_TRUE(shot.IsOk());
        if (!shotDir.empty())
            shot.SaveFile(shotDir + "/source-editor-" + s.name + ".png", wxBITMAP_TYPE_PNG);
        if (s.language == CodeLanguage::Cpp) {
            // A selection, and the caret after a bracket: its partner red.
            editor->SetCaret(4, 6, false, false);
            editor->SetCaret(48, 5, true, false);
            ASSERT_TRUE(PumpUntil([&] { return editor->GetMatchedBracket() == editor->FindColumn(5, 23); }));
            WaitForDrawn(editor);
            const wxImage selected = GrabScreen(editor->GetScreenRect());
            if (!shotDir.empty())
                selected.SaveFile(shotDir + "/source-editor-cpp-selection.png", wxBITMAP_TYPE_PNG);
        }
        // Every colour class shows up: keywords and strings green,
        // directives red, types blue-grey, comments grey.
        for (const SourceStyleColour& colour : SourceStyleColours) {
            if (colour.style == SourceStylePlain)
                continue;
            bool seen = false;
            for (int y = 0; y < shot.GetHeight() && !seen; ++y)
                for (int x = 0; x < shot.GetWidth() && !seen; ++x)
                    seen = shot.GetRed(x, y) == colour.red && shot.GetGreen(x, y) == colour.green &&
                           shot.GetBlue(x, y) == colour.blue;
            EXPECT_TRUE(seen) << "style " << static_cast<int>(colour.style);
        }
    }
}

// Opening and editing a large file colours what is shown and what an edit
// touched, never the whole file: counted in lines, so a whole-file pass on
// any key fails on any machine. (Times: bench_source_editor.)
TEST_F(SourceEditorTest, AHundredThousandLinesColourOnlyWhatIsShown)
{
    std::string text;
    for (int i = 0; i < 100000; ++i) {
        text += "    if (value" + std::to_string(i) + " > 0) { count += wxMax(1, value); } // line " +
                std::to_string(i) + "\n";
    }
    const wxString path = TempDir() + "/big.cpp";
    WriteFileBytes(path, text);

    size_t coloured = editor->GetColouredLineCount();
    ASSERT_TRUE(editor->LoadFile(path));
    ASSERT_TRUE(PumpUntil([&] { return editor->GetEndStyled() > 0; }));
    editor->Update();
    PumpEvents();
    EXPECT_EQ(editor->GetLineCount(), 100001);
    EXPECT_EQ(ClassOfSourceStyle(editor->GetStyleAt(4)), SourceStyleKeyword) << "coloured when shown";
    const size_t screen = static_cast<size_t>(editor->LinesOnScreen()) + 1;
    EXPECT_LE(editor->GetColouredLineCount() - coloured, 2 * screen) << "lines coloured to open";

    // A key in the middle of the file colours from its line to the end of
    // the screen; an undo the same.
    editor->SetCaret(20, 50000, false, true);
    editor->Update();
    PumpEvents();
    coloured = editor->GetColouredLineCount();
    for (int i = 0; i < 50; ++i) {
        editor->TypeChar("x");
        editor->Update();
    }
    for (int i = 0; i < 50; ++i) {
        editor->Undo();
        editor->Update();
    }
    PumpEvents();
    EXPECT_LE(editor->GetColouredLineCount() - coloured, 100 * 2 * screen) << "lines coloured for 100 edits";
    EXPECT_EQ(ClassOfSourceStyle(editor->GetStyleAt(static_cast<int>(editor->PositionFromLine(50000)) + 4)),
              SourceStyleKeyword);
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(editor->FindLine("// line 99999", i), 99999);
    EXPECT_EQ(EditorBytes(), text);
}

TEST_F(SourceEditorTest, ChangesTheControlMakesByItselfAreUndoneToo)
{
    // A drop or a middle-click paste changes the text inside the control;
    // such a change is one undo step like a command.
    editor->NewFile("outside.cpp");
    editor->InsertLine("int a;", 0);
    editor->SetCaret(3, 0, false, false);
    editor->wxStyledTextCtrl::AddText("eger");
    editor->wxStyledTextCtrl::DeleteRange(0, 1);
    EXPECT_EQ(EditorBytes(), "nteger a;\n");
    EXPECT_TRUE(editor->IsModified());
    PumpEvents();
    editor->wxStyledTextCtrl::AddText("!");
    PumpEvents();
    EXPECT_EQ(EditorBytes(), "nteger! a;\n");

    editor->Undo();
    EXPECT_EQ(EditorBytes(), "nteger a;\n");
    editor->Undo();
    EXPECT_EQ(EditorBytes(), "int a;\n");
    EXPECT_EQ(editor->GetCaretColumn(), 3) << "where the caret stood before the change";
    editor->Undo();
    EXPECT_EQ(EditorBytes(), "");
    EXPECT_FALSE(editor->CanUndo());
}

TEST_F(SourceEditorTest, EditsKeepTheColoursOfTheWholeLine)
{
    // Each key colours its line again only from near the change; what the
    // line shows must still be what colouring all of it gives, also where
    // the key opens or closes a string or a comment further left.
    const std::string line = "int a = f(1); s = \"x, y\"; if (b) return 'c'; // wxFrame";
    const wxString path = TempDir() + "/colours.cpp";
    ASSERT_TRUE(WriteFileBytes(path, "long x;\n" + line + "\nchar c;\n"));
    ASSERT_TRUE(editor->LoadFile(path));
    struct Step
    {
        const char* what;
        std::function<void()> run;
    };
    const auto at = [&](int column) { editor->SetCaret(column, 1, false, false); };
    const Step steps[] = {
        {"type at the end", [&] { at(1000); editor->TypeChar("x"); }},
        {"open a string", [&] { at(14); editor->TypeChar("\""); }},
        {"close it", [&] { at(30); editor->TypeChar("\""); }},
        {"open a comment", [&] { at(4); editor->TypeChar("/"); editor->TypeChar("/"); }},
        {"undo it", [&] { editor->Undo(); editor->Undo(); }},
        {"join a keyword", [&] { at(27); editor->Backspace(); }},
        {"split a type", [&] { at(2); editor->TypeChar(" "); }},
        {"delete a quote", [&] { at(19); editor->Backspace(); }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.run();
        editor->Refresh();
        editor->Update();
        ASSERT_TRUE(PumpUntil([&] { return editor->GetEndStyled() >= editor->GetLineEndPosition(1); }));
        const long start = editor->PositionFromLine(1);
        const std::string text(editor->GetRangePointer(static_cast<int>(start), editor->GetLineLength(1)),
                               static_cast<size_t>(editor->GetLineEndPosition(1) - start));
        std::string expected(text.size(), SourceStylePlain);
        ColourSourceLine(text, CodeLanguage::Cpp, &expected[0]);
        std::string shown(text.size(), SourceStylePlain);
        for (size_t i = 0; i < text.size(); ++i)
            shown[i] = ClassOfSourceStyle(editor->GetStyleAt(static_cast<int>(start + static_cast<long>(i))));
        EXPECT_EQ(shown, expected) << text;
    }
}

// Tab on a blank line of a Python class indents by the class's own level,
// which the lines inside brackets don't show: two blanks in a file whose
// calls and dicts continue four deeper, a tab in a tab-indented file with
// one dict aligned in blanks.
TEST_F(SourceEditorTest, TabIndentsByTheLevelOfTheBlocks)
{
    struct TabCase
    {
        const char* name;
        std::string text;
        int blankLine;
        std::string afterTab;  // the blank line after Tab and "x"
    };
    const TabCase cases[] = {
        {"two blanks, continued four deeper",
         "class A(wx.Dialog):\n"
         "  def __init__(self, parent, id, title,\n"
         "      pos=wx.DefaultPosition,\n"
         "      style=0):\n"
         "    wx.Dialog.__init__(self, parent, id, title, pos,\n"
         "        style)\n"
         "    self.labels = {\n"
         "        'ok': 'OK',\n"
         "        'send': 'Send',\n"
         "    }\n"
         "\n"
         "  def OnOk(self, event):\n"
         "    event.Skip()\n",
         10, "  x"},
        {"tabs, a module-level dict in blanks",
         "LABELS = {\n    'a': 1,\n    'b': 2,\n    'c': 3,\n    'd': 4,\n    'e': 5,\n    'f': 6,\n}\n\n"
         "class A:\n\tdef f(self):\n\t\treturn 1\n\n\tdef g(self):\n\t\treturn 2\n",
         12, "\tx"},
    };
    Open(CodeLanguage::Python);
    for (const TabCase& c : cases) {
        SCOPED_TRACE(c.name);
        const wxString path = TempDir() + "/blocks.py";
        WriteFileBytes(path, c.text);
        ASSERT_TRUE(editor->LoadFile(path)) << editor->GetLastError();
        FocusWithPointer();
        editor->SetCaret(0, c.blankLine, false, false);
        wxUIActionSimulator sim;
        sim.Char(WXK_TAB);
        WaitForInputHandled();
        ASSERT_TRUE(WaitFor([&] { return editor->GetLineText(c.blankLine) != ""; }, "the Tab key's indentation"));
        editor->TypeChar("x");
        EXPECT_EQ(std::string(editor->GetLineText(c.blankLine).utf8_str()), c.afterTab);
        ASSERT_TRUE(editor->SaveFile()) << editor->GetLastError();
        std::string expected = c.text;
        size_t at = 0;
        for (int line = 0; line < c.blankLine; ++line)
            at = expected.find('\n', at) + 1;
        expected.insert(at, c.afterTab);
        EXPECT_EQ(ReadFileBytes(path), expected);
    }
}

// A class indented unlike the rest of its file keeps its own unit: Tab on a
// blank line and Indent of a selected line in each class indent by that
// class's level. A docstring line at column 0 does not end its class.
TEST_F(SourceEditorTest, TabAndIndentFollowTheBlockOfTheCaret)
{
    struct Probe
    {
        int blankLine;  // gets Tab and "x"
        int codeLine;   // gets Indent with the line selected
        std::string unit;
    };
    struct BlockCase
    {
        const char* name;
        std::string text;
        std::vector<Probe> probes;
    };
    const BlockCase cases[] = {
        {"two blanks and four blanks",
         "class A:\n  def f(self):\n    return 1\n\n"
         "class B:\n    \"\"\"Doc.\ncontinued at column 0\n    \"\"\"\n    def g(self):\n        return 2\n\nx = 1\n",
         {{3, 2, "  "}, {10, 9, "    "}}},
        {"a tab and four blanks",
         "class A:\n\tdef f(self):\n\t\treturn 1\n\n"
         "class B:\n    def g(self):\n        return 2\n\nx = 1\n",
         {{3, 2, "\t"}, {7, 6, "    "}}},
    };
    Open(CodeLanguage::Python);
    const wxString path = TempDir() + "/classes.py";
    for (const BlockCase& c : cases) {
        for (const Probe& probe : c.probes) {
            SCOPED_TRACE(std::string(c.name) + ", line " + std::to_string(probe.blankLine));
            WriteFileBytes(path, c.text);
            ASSERT_TRUE(editor->LoadFile(path)) << editor->GetLastError();
            FocusWithPointer();
            editor->SetCaret(0, probe.blankLine, false, false);
            wxUIActionSimulator sim;
            sim.Char(WXK_TAB);
            WaitForInputHandled();
            ASSERT_TRUE(
                WaitFor([&] { return editor->GetLineText(probe.blankLine) != ""; }, "the Tab key's indentation"));
            editor->TypeChar("x");
            editor->SetCaret(0, probe.codeLine, false, false);
            editor->SetCaret(3, probe.codeLine, true, false);
            editor->Indent();
            ASSERT_TRUE(editor->SaveFile()) << editor->GetLastError();
            std::vector<std::string> lines;
            for (size_t at = 0, end; (end = c.text.find('\n', at)) != std::string::npos; at = end + 1)
                lines.push_back(c.text.substr(at, end - at));
            lines[static_cast<size_t>(probe.blankLine)] = probe.unit + "x";
            lines[static_cast<size_t>(probe.codeLine)].insert(0, probe.unit);
            std::string expected;
            for (const std::string& line : lines)
                expected += line + "\n";
            EXPECT_EQ(ReadFileBytes(path), expected);
        }
    }
}

// Hebrew in a cp1255 file is read, shown and written back byte for byte.
// The editor component of wxWidgets 3.2 has no bidirectional display, so
// the words of a right-to-left text stand left to right (README, "What it
// does not do"); a text control of the toolkit below it shows the same line
// for the picture that goes to PANELSMITH_SCREENSHOT_DIR when it is set.
TEST_F(SourceEditorTest, RightToLeftTextIsReadAndWrittenAsItIs)
{
    Open(CodeLanguage::Python);
    const std::string file = "# -*- coding: cp1255 -*-\nname = \"\xF9\xEC\xE5\xED \xF2\xE5\xEC\xED\"\n";
    const wxString hebrew =
        wxString::FromUTF8("name = \"\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D \xD7\xA2\xD7\x95\xD7\x9C\xD7\x9D\"");
    const wxString path = TempDir() + "/hebrew.py";
    ASSERT_TRUE(WriteFileBytes(path, file));
    ASSERT_TRUE(editor->LoadFile(path)) << editor->GetLastError();
    EXPECT_EQ(editor->GetLineText(1), hebrew);
    editor->SetCaret(0, 1, false, false);
    editor->TypeChar(" ");
    ASSERT_TRUE(editor->SaveFile()) << editor->GetLastError();
    EXPECT_EQ(ReadFileBytes(path), "# -*- coding: cp1255 -*-\n name = \"\xF9\xEC\xE5\xED \xF2\xE5\xEC\xED\"\n");

    // The toolkit's control gets the very characters the editor read, and
    // shows them (in their order) beside the editor's line.
    auto* plain = new wxTextCtrl(frame, wxID_ANY, editor->GetLineText(1).Mid(1));
    frame->GetSizer()->Add(plain, 0, wxEXPAND);
    frame->Layout();
    WaitForDrawn(frame);
    EXPECT_EQ(plain->GetValue(), hebrew);
    EXPECT_TRUE(plain->IsShownOnScreen());
    ScreenshotIfAsked(frame, "source_editor_hebrew_line");
}
