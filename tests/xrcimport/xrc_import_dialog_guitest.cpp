// File > Import XML as a user meets it: the file dialog, the import dialog
// with its list, live preview and name field, the import with its undo step
// and summary, the test dialog, and the files and objects it refuses.
#include "XrcTestSupport.h"
#include "app/CommandIds.h"
#include "app/MainFrame.h"
#include "app/PanelsmithApp.h"
#include "items/ButtonItems.h"
#include "items/DialogResourceItem.h"
#include "items/LabelItems.h"
#include "items/LiveStyle.h"
#include "items/SizerItem.h"
#include "layouts/LayoutIds.h"
#include "model/ResourceDocument.h"
#include "support/FrameFixture.h"
#include "support/TestSupport.h"
#include "xrcimport/XrcImportDialog.h"

#include <gtest/gtest.h>

#include <wx/aui/auibook.h>
#include <wx/aui/framemanager.h>
#include <wx/button.h>
#include <wx/ribbon/bar.h>
#include <wx/choicebk.h>
#include <wx/choice.h>
#include <wx/config.h>
#include <wx/eventfilter.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/imagpng.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <cstdlib>
#include <functional>
#include <string>

namespace {

class XrcImportCommandTest : public FrameFixture
{
protected:
    static wxString Sample(const char* name) { return SourceDir() + "/tests/xrcimport/samples/" + name; }

    // Waits until the condition holds; false (and a failure) after a while.
    static bool WaitFor(const std::function<bool()>& condition)
    {
        return ::WaitFor(condition, "the import dialog to answer");
    }

    static void Click(wxWindow* window)
    {
        wxUIActionSimulator sim;
        const wxPoint centre = window->GetScreenRect().GetPosition() + window->GetSize() / 2;
        sim.MouseMove(centre);
        WaitForPointer(centre);
        SinglePresses single;
        sim.MouseClick();
        WaitForInputHandled();
    }

    static void Screenshot(wxWindow* window, const char* suffix)
    {
        WaitForDrawn(window);
        const wxString dir = ScreenshotDir();
        if (!dir.empty()) {
            wxImage shot = GrabScreen(window->GetScreenRect());
            ASSERT_TRUE(shot.IsOk());
            shot.SaveFile(dir + "/xrc" + suffix, wxBITMAP_TYPE_PNG);
        }
    }

    size_t DialogCount() const { return frame->GetDocument()->Dialogs().GetChildCount(); }

    // The first window of that class in the tree below window, or null.
    template <class Window>
    static Window* FindBelow(wxWindow* window)
    {
        for (wxWindow* child : window->GetChildren()) {
            if (auto* found = dynamic_cast<Window*>(child))
                return found;
            if (Window* found = FindBelow<Window>(child))
                return found;
        }
        return nullptr;
    }

    static wxString Lines(const XrcImportDialog* import)
    {
        wxString text;
        for (const wxString& line : import->PreviewLines())
            text << line << "\n";
        return text;
    }

    // Runs the import command on path; body gets the import dialog, shown.
    void WithImportDialog(const wxString& path, const std::function<void(XrcImportDialog*)>& body)
    {
        bool shown = false;
        ExpectFileDialog(path);
        ExpectModalCall(
            [&](wxDialog* dialog) {
                auto* import = dynamic_cast<XrcImportDialog*>(dialog);
                if (!import) {
                    ADD_FAILURE() << "not the import dialog";
                    return int(wxID_CANCEL);
                }
                shown = true;
                dialog->Show();
                WaitForDrawn(dialog);
                body(import);
                return int(wxID_CANCEL);
            },
            "Import XML");
        Run(CmdImportXml);
        EXPECT_TRUE(shown);
    }

};

}  // namespace

TEST_F(XrcImportCommandTest, ImportsThroughTheDialogAsAUserWould)
{
    const size_t before = DialogCount();
    bool shown = false;
    ExpectFileDialog(Sample("objref.xrc"));
    ExpectModalCall(
        [&](wxDialog* dialog) {
            auto* import = dynamic_cast<XrcImportDialog*>(dialog);
            if (!import) {
                ADD_FAILURE() << "not the import dialog";
                return int(wxID_CANCEL);
            }
            shown = true;
            dialog->Show();
            WaitForDrawn(dialog);
            wxChoice* choice = import->ObjectChoice();
            EXPECT_EQ(choice->GetCount(), 3u);
            EXPECT_EQ(choice->GetString(0), "objref_dialog");
            Screenshot(dialog, "-import-empty.png");

            // The arrow key on the list picks the first object: it is shown
            // and its name proposed.
            choice->SetFocus();
            WaitForInputHandled();
            wxUIActionSimulator sim;
            sim.Char(WXK_DOWN);
            EXPECT_TRUE(WaitFor([&] { return import->PreviewPanel() != nullptr; }));
            EXPECT_EQ(choice->GetSelection(), 0);
            EXPECT_EQ(import->NameField()->GetValue(), "objref_dialog");
            EXPECT_TRUE(import->Shown().root);
            if (import->PreviewPanel()) {
                EXPECT_FALSE(import->PreviewPanel()->GetChildren().empty());
            }
            Screenshot(dialog, "-import-preview.png");

            // A name of one's own, typed.
            wxTextCtrl* name = import->NameField();
            Click(name);
            name->SelectAll();
            sim.Text("RefDialog");
            EXPECT_TRUE(WaitFor([&] { return name->GetValue() == "RefDialog"; })) << name->GetValue();

            // "Preview..." shows the items in a test dialog.
            ExpectModalCall(
                [](wxDialog* test) {
                    EXPECT_EQ(test->GetTitle(), "Test dialog");
                    EXPECT_FALSE(test->GetChildren().empty());
                    return int(wxID_CANCEL);
                },
                "Test dialog");
            Click(import->FindWindow(ID_IMPORT_SHOW));

            // "Import panel" adds the dialog and says what came over.
            ExpectModal(wxID_OK, "\"RefDialog\" was imported with");
            Click(import->FindWindow(ID_IMPORT_PANEL));
            EXPECT_EQ(DialogCount(), before + 1);

            // The same name again is refused; the dialog stays open.
            ExpectModal(wxID_OK, "Dialog name already in use");
            Click(import->FindWindow(ID_IMPORT_PANEL));
            EXPECT_EQ(DialogCount(), before + 1);
            EXPECT_TRUE(dialog->IsShown());
            return int(wxID_CANCEL);
        },
        "Import XML");
    Run(CmdImportXml);
    EXPECT_TRUE(shown);
    ASSERT_EQ(DialogCount(), before + 1);
    auto* added = static_cast<DialogResourceItem*>(frame->GetDocument()->Dialogs().GetChild(static_cast<int>(before)));
    EXPECT_EQ(added->GetFunctionName(), "RefDialog");
    ASSERT_TRUE(added->GetRootSizer());
    EXPECT_GT(added->GetRootSizer()->GetChildCount(), 0u);
    EXPECT_TRUE(Modified());
    EXPECT_EQ(EditedDialog(), added);
    Screenshot(frame, "-imported.png");

    // One undo step takes it away again.
    Run(CmdUndo);
    EXPECT_EQ(DialogCount(), before);
}

TEST_F(XrcImportCommandTest, RefusesFilesItCannotReadWithoutOpeningTheDialog)
{
    const wxString dir = TempDir();
    struct Case
    {
        const char* file;
        std::string bytes;
        const char* message;
    };
    const Case cases[] = {
        {"entities.xrc", "<!DOCTYPE r [<!ENTITY a \"b\">]><resource>&a;</resource>", "document type"},
        {"junk.xrc", "\x01\x02<<>>&&\xff\xfe", "well-formed"},
        {"menus.xrc", "<resource><object class=\"wxMenuBar\" name=\"m\"/></resource>", "no dialog or panel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        ASSERT_TRUE(WriteFileBytes(dir + "/" + c.file, c.bytes));
        ExpectFileDialog(dir + "/" + c.file);
        ExpectModal(wxID_OK, c.message);
        Run(CmdImportXml);
        CheckModalExpectations();
    }
    // Cancelled in the file dialog: nothing more happens.
    ExpectFileDialog(Sample("basicdlg.xrc"), wxID_CANCEL);
    Run(CmdImportXml);
    EXPECT_FALSE(Modified());
}

TEST_F(XrcImportCommandTest, ShowsWhyAnObjectCannotBeImported)
{
    const wxString path = TempDir() + "/refused.xrc";
    ASSERT_TRUE(WriteFileBytes(path, "<resource><object class=\"wxDialog\" name=\"loose\">"
                                     "<object class=\"wxButton\"/><object class=\"wxButton\"/></object>"
                                     "<object class=\"wxPanel\" name=\"class\"><object class=\"wxBoxSizer\"/>"
                                     "</object></resource>"));
    const size_t before = DialogCount();
    ExpectFileDialog(path);
    ExpectModalCall(
        [&](wxDialog* dialog) {
            auto* import = dynamic_cast<XrcImportDialog*>(dialog);
            if (!import)
                return int(wxID_CANCEL);
            dialog->Show();
            // Nothing chosen yet.
            ExpectModal(wxID_OK, "No dialog selected");
            EXPECT_FALSE(import->ImportChosen());

            // The toolkit builds the loose buttons; the line under them
            // says why they can't come over.
            import->ShowObject(0);
            EXPECT_TRUE(import->ShowsLoaderBuild());
            EXPECT_EQ(import->PreviewPanel()->GetChildren().size(), 2u);
            EXPECT_TRUE(Lines(import).Contains("does not use sizers")) << Lines(import);
            Screenshot(dialog, "-import-refused.png");
            ExpectModal(wxID_OK, "does not use sizers");
            EXPECT_FALSE(import->ImportChosen());

            // A keyword is no name for a dialog function.
            import->ShowObject(1);
            EXPECT_EQ(import->NameField()->GetValue(), "");
            import->NameField()->SetValue("class");
            ExpectModal(wxID_OK, "is a keyword");
            EXPECT_FALSE(import->ImportChosen());
            return int(wxID_CANCEL);
        },
        "Import XML");
    Run(CmdImportXml);
    EXPECT_EQ(DialogCount(), before);
}

TEST_F(XrcImportCommandTest, ShowsTheObjectAsTheToolkitBuildsItFromTheFile)
{
    // A choicebook has no item of its own: the converted items leave it out,
    // but the preview shows what the file holds, pages and all.
    WithImportDialog(Sample("controls.xrc"), [&](XrcImportDialog* import) {
        import->ShowObject(0);
        WaitForDrawn(import);
        EXPECT_TRUE(import->ShowsLoaderBuild()) << Lines(import);
        auto* book = FindBelow<wxChoicebook>(import->PreviewPanel());
        ASSERT_TRUE(book);
        EXPECT_GT(book->GetPageCount(), 10u);
        EXPECT_EQ(book->GetPageText(0), "wxActivityIndicator");
        // The dialog's own title and size stay behind, as on import.
        EXPECT_EQ(import->PreviewPanel()->GetParent(), import->PreviewWindow());
        // The import notes what it leaves out, under the preview.
        EXPECT_TRUE(Lines(import).Contains("wxChoicebook")) << Lines(import);
        Screenshot(import, "-import-choicebook.png");
    });
}

// The preview builds what the toolkit's own program would: its aui and
// ribbon parts too, which need handlers of their own libraries.
TEST_F(XrcImportCommandTest, BuildsAuiAndRibbonPartsOfAFile)
{
    const wxString path = TempDir() + "/ribbon.xrc";
    ASSERT_TRUE(WriteFileBytes(path, "<resource><object class=\"wxPanel\" name=\"RibbonPanel\">"
                                     "<object class=\"wxBoxSizer\"><object class=\"sizeritem\">"
                                     "<object class=\"wxRibbonBar\" name=\"bar\">"
                                     "<object class=\"page\" name=\"page\"><label>Page</label>"
                                     "<object class=\"panel\" name=\"panel\"><label>Panel</label></object>"
                                     "</object></object></object></object></object></resource>"));
    const struct
    {
        wxString path;
        std::function<bool(wxWindow*)> built;
    } cases[] = {
        {Sample("aui.xrc"), [](wxWindow* panel) { return FindBelow<wxAuiNotebook>(panel) != nullptr; }},
        {path, [](wxWindow* panel) { return FindBelow<wxRibbonBar>(panel) != nullptr; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        WithImportDialog(c.path, [&](XrcImportDialog* import) {
            import->ShowObject(0);
            WaitForDrawn(import);
            EXPECT_TRUE(import->ShowsLoaderBuild()) << Lines(import);
            EXPECT_FALSE(Lines(import).Contains("no handler")) << Lines(import);
            ASSERT_TRUE(import->PreviewPanel());
            EXPECT_TRUE(c.built(import->PreviewPanel())) << Lines(import);
        });
    }
}

// The notes under a large preview stay readable: a pane of their own that
// scrolls, every line in it whole, however long.
TEST_F(XrcImportCommandTest, NotesScrollWithEveryLineWhole)
{
    const wxString unknown = "wxUnknownToThisProgram" + wxString('X', 300);
    wxString xrc = "<resource><object class=\"wxPanel\" name=\"Notes\"><object class=\"wxBoxSizer\">";
    for (int i = 0; i < 8; ++i)
        xrc << "<object class=\"sizeritem\"><object class=\"wxStaticBitmap\"><bitmap>missing" << i
            << ".png</bitmap></object></object>";
    xrc << "<object class=\"sizeritem\"><object class=\"" << unknown << "\"/></object>";
    xrc << "<object class=\"sizeritem\"><object class=\"wxPanel\"><size>700,600</size></object></object>";
    xrc << "</object></object></resource>";
    const wxString path = TempDir() + "/notes.xrc";
    ASSERT_TRUE(WriteFileBytes(path, xrc.utf8_string()));
    WithImportDialog(path, [&](XrcImportDialog* import) {
        import->ShowObject(0);
        WaitForDrawn(import);
        wxTextCtrl* notes = import->NotesPane();
        ASSERT_TRUE(notes);
        const wxString shown = notes->GetValue();
        const wxArrayString lines = wxSplit(shown, '\n', '\0');
        EXPECT_GT(lines.size(), 5u) << shown;
        // Every line of the notes, the long one included, whole.
        for (const wxString& line : import->PreviewLines())
            EXPECT_TRUE(shown.Contains(line)) << line;
        EXPECT_TRUE(shown.Contains(unknown)) << shown;
        for (const wxString& line : lines)
            EXPECT_FALSE(line.EndsWith("...")) << line;
        // The pane lies whole inside the dialog, below the preview, and is
        // as high as five lines and its frame: no line shows cut in half;
        // the rest scroll.
        const wxRect client(wxPoint(0, 0), import->GetClientSize());
        EXPECT_TRUE(client.Contains(notes->GetRect())) << notes->GetRect().y << " " << client.height;
        EXPECT_GE(notes->GetPosition().y, import->PreviewWindow()->GetRect().GetBottom());
        const int lineHeight = notes->GetCharHeight();
        EXPECT_GE(notes->GetClientSize().y, 5 * lineHeight);
        EXPECT_LE(notes->GetClientSize().y, 5 * lineHeight + 4);
        Screenshot(import, "-import-notes.png");
        notes->ShowPosition(notes->GetLastPosition());
        Screenshot(import, "-import-notes-end.png");
    });
}

TEST_F(XrcImportCommandTest, ReadsPicturesBesideTheFileAndLeavesOutWhatIsNoPicture)
{
    const wxString dir = TempDir() + "/pictures";
    ASSERT_TRUE(wxFileName::Mkdir(dir, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    wxImage picture(24, 16);
    ASSERT_TRUE(picture.SaveFile(dir + "/pic.png", wxBITMAP_TYPE_PNG));
    ASSERT_TRUE(WriteFileBytes(dir + "/pictures.xrc",
                               "<resource><object class=\"wxPanel\" name=\"p\"><object class=\"wxBoxSizer\">"
                               "<object class=\"sizeritem\"><object class=\"wxStaticBitmap\" name=\"near\">"
                               "<bitmap>pic.png</bitmap></object></object>"
                               "<object class=\"sizeritem\"><object class=\"wxStaticBitmap\" name=\"far\">"
                               "<bitmap>/dev/zero</bitmap></object></object>"
                               "<object class=\"sizeritem\"><object class=\"wxStaticBitmap\" name=\"art\">"
                               "<bitmap stock_id=\"wxART_GO_UP\"/></object></object>"
                               "<object class=\"sizeritem\"><object class=\"wxStaticBitmap\" name=\"sizes\">"
                               "<bitmap>pic.png;pic.png</bitmap></object></object>"
                               "</object></object></resource>"));
    WithImportDialog(dir + "/pictures.xrc", [&](XrcImportDialog* import) {
        import->ShowObject(0);
        EXPECT_TRUE(import->ShowsLoaderBuild());
        auto* near = dynamic_cast<wxStaticBitmap*>(import->PreviewPanel()->FindWindow("near"));
        ASSERT_TRUE(near);
        EXPECT_EQ(near->GetBitmap().GetSize(), wxSize(24, 16));
        EXPECT_TRUE(Lines(import).Contains("Left out bitmap \"/dev/zero\": not a plain file")) << Lines(import);
        EXPECT_FALSE(Lines(import).Contains("pic.png")) << Lines(import);
        // The toolkit's own art and a list of sizes of one picture open.
        EXPECT_FALSE(Lines(import).Contains("Left out bitmap \"\"")) << Lines(import);
        auto* art = dynamic_cast<wxStaticBitmap*>(import->PreviewPanel()->FindWindow("art"));
        ASSERT_TRUE(art);
        EXPECT_TRUE(art->GetBitmap().IsOk());
    });
}

TEST_F(XrcImportCommandTest, BuildsTheImportedDialogsPreviewOnce)
{
    // Each build of the main window's preview creates the dialog's buttons
    // afresh; a big dialog took twice as long to import when it was built
    // twice.
    struct ButtonCreations : wxEventFilter
    {
        int count = 0;
        int FilterEvent(wxEvent& event) override
        {
            if (event.GetEventType() == wxEVT_CREATE && dynamic_cast<wxButton*>(event.GetEventObject()))
                ++count;
            return Event_Skip;
        }
    } creations;
    const wxString path = TempDir() + "/three.xrc";
    ASSERT_TRUE(WriteFileBytes(path, "<resource><object class=\"wxPanel\" name=\"three\"><object class=\"wxBoxSizer\">"
                                     "<object class=\"sizeritem\"><object class=\"wxButton\"/></object>"
                                     "<object class=\"sizeritem\"><object class=\"wxButton\"/></object>"
                                     "<object class=\"sizeritem\"><object class=\"wxButton\"/></object>"
                                     "</object></object></resource>"));
    WithImportDialog(path, [&](XrcImportDialog* import) {
        import->ShowObject(0);
        PumpEvents();
        wxEvtHandler::AddFilter(&creations);
        ExpectModal(wxID_OK, "\"three\" was imported");
        EXPECT_TRUE(import->ImportChosen());
        PumpEvents();
        wxEvtHandler::RemoveFilter(&creations);
    });
    ASSERT_TRUE(PreviewPanel());
    EXPECT_EQ(PreviewPanel()->GetChildren().size(), 3u);
    EXPECT_EQ(creations.count, 3);
}

TEST_F(XrcImportCommandTest, DescribesAnObjectOfTooManyControlsInsteadOfBuildingIt)
{
    // Thousands of controls in one window took the window system many
    // seconds to show; sizers, their entries and spacers make no window and
    // don't count.
    const size_t limit = XrcImportDialog::kMaxLivePreviewControls;
    const auto panel = [](const char* name, size_t texts) {
        wxString xrc = wxString::Format("<object class=\"wxPanel\" name=\"%s\"><object class=\"wxBoxSizer\">", name);
        for (size_t i = 0; i < texts; ++i) {
            if (i % 50 == 0)
                xrc << "<object class=\"spacer\"><size>2,2</size></object>"
                       "<object class=\"sizeritem\"><object class=\"wxFlexGridSizer\"><cols>2</cols></object>"
                       "</object>";
            xrc << "<object class=\"sizeritem\"><object class=\"wxStaticText\"><label>t</label></object></object>";
        }
        return xrc + "</object></object>";
    };
    const wxString path = TempDir() + "/many.xrc";
    ASSERT_TRUE(WriteFileBytes(path, ("<resource>" + panel("atLimit", limit) + panel("over", limit + 1) +
                                         "</resource>").utf8_string()));
    const struct
    {
        int object;
        bool live;
    } cases[] = {{0, true}, {1, false}};
    WithImportDialog(path, [&](XrcImportDialog* import) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.object);
            import->ShowObject(c.object);
            WaitForDrawn(import);
            EXPECT_EQ(import->ShowsLoaderBuild(), c.live) << Lines(import);
            ASSERT_TRUE(import->PreviewPanel());
            EXPECT_EQ(import->PreviewPanel()->GetChildren().size(), c.live ? limit : 0u);
            EXPECT_EQ(Lines(import).Contains("too many to preview live"), !c.live) << Lines(import);
        }
        Screenshot(import, "-import-too-many.png");
        // Described, not refused: it imports all the same.
        import->NameField()->ChangeValue("over");
        ExpectModal(wxID_OK, "\"over\" was imported");
        EXPECT_TRUE(import->ImportChosen());
    });
    ASSERT_TRUE(PreviewPanel());
    EXPECT_EQ(PreviewPanel()->GetChildren().size(), limit + 1);
}

TEST_F(XrcImportCommandTest, DescribesAnObjectOfALongTextInsteadOfBuildingIt)
{
    // The window system lays out a label of megabytes for many seconds, and
    // many long texts under the limit of one add up: in the loader's build,
    // in the converted items of "Preview..." and in the main window's
    // preview alike.
    const auto words = [](size_t characters) {
        std::string text;
        while (text.size() < characters)
            text += "The quick brown fox jumps over the lazy dog. ";
        return text.substr(0, characters);
    };
    const auto panel = [&](const char* name, size_t count, const std::string& open, size_t characters,
                           const std::string& close) {
        std::string xrc = std::string("<object class=\"wxPanel\" name=\"") + name + "\"><object class=\"wxBoxSizer\">";
        for (size_t i = 0; i < count; ++i)
            xrc += "<object class=\"sizeritem\">" + open + words(characters) + close + "</object>";
        return xrc + "</object></object>";
    };
    const std::string label = "<object class=\"wxStaticText\"><label>";
    const std::string field = "<object class=\"wxTextCtrl\"><value>";
    const std::string multiLine = "<object class=\"wxTextCtrl\"><style>wxTE_MULTILINE</style><value>";
    // Files of at most 4 MB, the most the import reads.
    const wxString many = TempDir() + "/many.xrc";
    ASSERT_TRUE(WriteFileBytes(many, "<resource>" + panel("Labels", 49, label, 20000, "</label></object>") +
                                         panel("MultiLines", 49, multiLine, 20000, "</value></object>") +
                                         panel("Fields", 99, field, 10000, "</value></object>") + "</resource>"));
    const wxString path = TempDir() + "/long.xrc";
    ASSERT_TRUE(WriteFileBytes(path, "<resource>" + panel("Long", 1, label, 3000000, "</label></object>") +
                                         "</resource>"));
    // Each object is described, in the preview and for "Preview...", which
    // says the same line instead of building a test dialog.
    const auto expectDescribed = [&](XrcImportDialog* import, int object) {
        SCOPED_TRACE(object);
        import->ShowObject(object);
        WaitForDrawn(import);
        EXPECT_FALSE(import->ShowsLoaderBuild()) << Lines(import);
        ASSERT_TRUE(import->PreviewPanel());
        EXPECT_TRUE(import->PreviewPanel()->GetChildren().empty());
        EXPECT_TRUE(Lines(import).Contains("too long to preview live")) << Lines(import);
        EXPECT_TRUE(import->Shown().root) << import->Shown().refusal;
        ExpectModal(wxID_OK, "too long to preview live");
        Click(import->FindWindow(ID_IMPORT_SHOW));
        CheckModalExpectations();
    };
    WithImportDialog(many, [&](XrcImportDialog* import) {
        for (int object = 0; object < 3; ++object)
            expectDescribed(import, object);
        Screenshot(import, "-import-many-long-texts.png");
    });
    WithImportDialog(path, [&](XrcImportDialog* import) {
        expectDescribed(import, 0);
        Screenshot(import, "-import-long-texts.png");
        // Imported all the same, whole.
        import->ShowObject(0);
        ExpectModal(wxID_OK, "\"Long\" was imported");
        EXPECT_TRUE(import->ImportChosen());
    });
    // The main window's preview shows the label's first characters; the
    // document keeps it whole.
    ASSERT_TRUE(EditedDialog());
    auto* item = FirstOf<StaticTextItem>(EditedDialog()->GetRootSizer());
    ASSERT_TRUE(item);
    EXPECT_EQ(item->label.length(), 3000000u);
    auto* live = dynamic_cast<wxStaticText*>(item->GetPreview());
    ASSERT_TRUE(live);
    EXPECT_EQ(live->GetLabel().length(), kMaxLiveText);
    EXPECT_TRUE(item->label.StartsWith(live->GetLabel()));
    Screenshot(frame, "-imported-long-label.png");
}

// A dialog taller or wider than the preview pane (a tall preferences
// dialog, the toolkit's aui sample) is shown whole: the pane scrolls to its
// last button at the bottom right.
TEST_F(XrcImportCommandTest, ScrollsToEveryPartOfAnObjectLargerThanThePane)
{
    wxString xrc = "<resource><object class=\"wxDialog\" name=\"Tall\"><object class=\"wxBoxSizer\">"
                   "<orient>wxVERTICAL</orient>";
    for (int i = 0; i < 40; ++i)
        xrc << "<object class=\"sizeritem\"><object class=\"wxCheckBox\"><label>Setting " << i
            << "</label></object></object>";
    xrc << "<object class=\"sizeritem\"><object class=\"wxStaticText\"><label>" << wxString('w', 200)
        << "</label></object></object>"
           "<object class=\"sizeritem\"><flag>wxALIGN_RIGHT</flag><object class=\"wxButton\" name=\"bottom\">"
           "<label>Bottom</label></object></object></object></object></resource>";
    const wxString tall = TempDir() + "/tall.xrc";
    ASSERT_TRUE(WriteFileBytes(tall, xrc.utf8_string()));
    const struct
    {
        wxString path;
        const char* bottom;  // the name of the last button
        const char* shot;
    } cases[] = {{tall, "bottom", "-import-tall"}, {Sample("aui.xrc"), "wxID_OK", "-import-aui"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        WithImportDialog(c.path, [&](XrcImportDialog* import) {
            import->ShowObject(0);
            WaitForDrawn(import);
            ASSERT_TRUE(import->ShowsLoaderBuild()) << Lines(import);
            wxWindow* pane = import->PreviewWindow();
            wxWindow* bottom = import->PreviewPanel()->FindWindow(c.bottom);
            ASSERT_TRUE(bottom);
            const wxSize outer = pane->GetSize();
            const wxSize inner = pane->GetClientSize();
            const wxPoint origin = pane->ClientToScreen(wxPoint(0, 0));
            const wxRect shown(origin, inner);
            const auto below = [&] { return bottom->GetScreenRect().GetBottom() > shown.GetBottom(); };
            const auto right = [&] { return bottom->GetScreenRect().GetRight() > shown.GetRight(); };
            EXPECT_TRUE(below()) << "the object is smaller than the pane";
            // The scroll bar stands beside the object, where the user finds
            // it, not over it only while the pointer moves there.
            EXPECT_GE(outer.x - inner.x, 6) << "no vertical scroll bar";
            Screenshot(import, (std::string(c.shot) + "-top.png").c_str());

            // The user clicks the scroll bars' far ends until the button shows.
            const auto clickUntil = [](const wxPoint& at, const std::function<bool()>& more) {
                wxUIActionSimulator sim;
                for (int click = 0; click < 100 && more(); ++click) {
                    sim.MouseMove(at);
                    WaitForPointer(at);
                    SinglePresses single;
                    sim.MouseClick();
                    WaitForInputHandled();
                }
            };
            clickUntil(wxPoint(origin.x + inner.x + (outer.x - inner.x) / 2, origin.y + inner.y - 4), below);
            if (outer.y > inner.y)
                clickUntil(wxPoint(origin.x + inner.x - 4, origin.y + inner.y + (outer.y - inner.y) / 2), right);
            EXPECT_TRUE(shown.Contains(bottom->GetScreenRect()))
                << bottom->GetScreenRect().GetBottomRight().x << "," << bottom->GetScreenRect().GetBottomRight().y
                << " outside " << shown.GetBottomRight().x << "," << shown.GetBottomRight().y;
            Screenshot(import, (std::string(c.shot) + "-bottom.png").c_str());
        });
    }
}
