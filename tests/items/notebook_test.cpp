/*
 * Checks how a notebook and its pages are turned into source text and XRC, and how they are
 * written to and read back from binary records. One group of tests starts from a small document in
 * memory: a page points to a dialog, and the generators either call that dialog's function or
 * leave the page an empty panel when there is no dialog or the way leads back. The other group
 * builds records by hand for several format versions and reads them. The two meet in the page's
 * dialog reference, which is stored as a name and becomes a dialog again when it is resolved
 * against a document. Expected texts are compared to the letter, so spacing and variable numbers
 * matter.
 */
#include "items/ButtonItems.h"
#include "items/DialogResourceItem.h"
#include "items/DocumentBuilding.h"
#include "items/NotebookItem.h"
#include "items/SizerItem.h"
#include "model/Groups.h"
#include "model/ItemFactory.h"
#include "support/TestSupport.h"
#include "model/Record.h"
#include "model/ResourceDocument.h"
#include "window_test_support.h"
#include "support/ItemCode.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// The index -1 appends, so in a dialog without other items the notebook becomes child 0 of the
// root sizer; the save and load test looks it up there. The same sizer has to be passed as parent
// and receive the child.
NotebookItem* AddNotebook(DialogResourceItem* dialog)
{
    SizerItem* root = dialog->GetRootSizer();
    auto* notebook = new NotebookItem(NewControlArgs(root, "ID_NOTEBOOK").Size(200, 160));
    root->InsertChild(notebook, -1);
    return notebook;
}

// The default templates are what the generators expand into the line that creates a page's panel,
// so the tests that compare generated text depend on them being set here.
NotebookPage Page(const wxString& title, DialogResourceItem* dialog)
{
    NotebookPage page(title, dialog);
    page.SetDefaultTemplates();
    return page;
}

// A document with the dialogs Main, PageFunc and Other; Main holds a
// notebook with the pages "A & B" (PageFunc) and "Empty" (no dialog).
class NotebookTest : public ::testing::Test
{
protected:
    // The order counts: Main is dialog 0 and PageFunc dialog 1, and tests that reload the document
    // find them by these indexes. Page 0 has a dialog and page 1 has none, so both kinds of page
    // are covered by default.
    void SetUp() override
    {
        main = AddDialog(doc, "Main", nullptr);
        pageDialog = AddDialog(doc, "PageFunc", nullptr);
        other = AddDialog(doc, "Other", nullptr);
        notebook = AddNotebook(main);
        notebook->pages.push_back(Page("A & B", pageDialog));
        notebook->pages.push_back(Page("Empty", nullptr));
    }

    // The pointers below refer to items inside this document. A test that deletes a dialog must
    // not use the matching pointer afterwards.
    ResourceDocument doc;
    DialogResourceItem* main = nullptr;
    DialogResourceItem* pageDialog = nullptr;
    DialogResourceItem* other = nullptr;
    NotebookItem* notebook = nullptr;
};

}  // namespace

// The counter holds the last number in use. Starting at 4, the sizer's entry keeps item4, the
// notebook takes item5 and the two pages item6 and item7, so the counter ends at 7. The entry's
// variable is then just another name for the notebook.
TEST_F(NotebookTest, CodeNumbersTheNotebookAfterTheSizersEntryAndAddsItDirectly)
{
    struct Case
    {
        CodeLanguage language;
        const char* text;
    };
    // Whitespace is part of the expectation: the Python and Perl texts have an indented blank line
    // after the notebook, but a bare one after each page, and C# indents by eight spaces.
    const Case cases[] = {
        {CodeLanguage::Cpp,
         "    wxNotebook *item5 = new wxNotebook( parent, ID_NOTEBOOK, wxDefaultPosition, wxSize(200,160), 0 );\n"
         "    wxWindow *item4 = item5;\n"
         "\n"
         "    wxPanel *item6 = new wxPanel( item5, -1 );\n"
         "    PageFunc( item6, FALSE );\n"
         "    item5->AddPage( item6, wxT(\"A & B\") );\n"
         "\n"
         "    wxPanel *item7 = new wxPanel( item5, -1 );\n"
         "    item5->AddPage( item7, wxT(\"Empty\") );\n"
         "\n"},
        {CodeLanguage::Python,
         "    item5 = wx.Notebook( parent, ID_NOTEBOOK, wx.DefaultPosition, [200,160], 0 )\n"
         "    item4 = item5\n"
         "    \n"
         "    item6 = wx.Panel( item5, -1 )\n"
         "    PageFunc(item6, False)\n"
         "    item5.AddPage( item6, \"A & B\" )\n"
         "\n"
         "    item7 = wx.Panel( item5, -1 )\n"
         "    item5.AddPage( item7, \"Empty\" )\n"
         "\n"},
        {CodeLanguage::CSharp,
         "        Notebook item5 = new Notebook( parent, ID_NOTEBOOK, Window.wxDefaultPosition, new Size(200,160), 0 );\n"
         "        Window item4 = item5;\n"
         "\n"
         "        Panel item6 = new Panel( item5, -1 );\n"
         "        PageFunc( item6, false );\n"
         "        item5.AddPage( item6, \"A & B\" );\n"
         "\n"
         "        Panel item7 = new Panel( item5, -1 );\n"
         "        item5.AddPage( item7, \"Empty\" );\n"
         "\n"},
        {CodeLanguage::Perl,
         "    my( $item5 ) = Wx::Notebook->new( $_[0], $main::ID_NOTEBOOK, wxDefaultPosition, [200,160], 0 );\n"
         "    my( $item4 ) = $item5;\n"
         "    \n"
         "    my( $item6 ) = Wx::Panel->new( $item5, -1 );\n"
         "    &main::PageFunc( $item6, 0 );\n"
         "    $item5->AddPage( $item6, \"A & B\" );\n"
         "\n"
         "    my( $item7 ) = Wx::Panel->new( $item5, -1 );\n"
         "    $item5->AddPage( $item7, \"Empty\" );\n"
         "\n"},
    };
    for (const Case& c : cases) {
        int counter = 4;
        const wxString text = WriteCode(*notebook, c.language, counter);
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(counter, 7);
        EXPECT_EQ(text.Find("NotebookSizer"), wxNOT_FOUND);
    }

    // Without pages the counter stops at the notebook's own number.
    notebook->pages.clear();
    int counter = 4;
    WriteCode(*notebook, CodeLanguage::Python, counter);
    EXPECT_EQ(counter, 5);
}

TEST_F(NotebookTest, PageTemplatesAndCustomClass)
{
    // Only the page with a dialog stays, so the text below covers one page. The reference on the
    // next line is taken after the resize, because resizing a vector can invalidate references to
    // its elements.
    notebook->pages.resize(1);
    NotebookPage& page = notebook->pages[0];
    // $item stands twice, the second time in a comment, to show that every occurrence is replaced:
    // both become item2, while $parent becomes item1, the notebook.
    page.cppTemplate = "MyPanel *$item = new MyPanel( $parent ); // $item";
    // In Perl the first dollar sign survives as the sigil: $$item has its $item part replaced by
    // item2 and comes out as $item2.
    page.perlTemplate = "my( $$item ) = My::Panel->new( $$parent );";
    // The custom class replaces wxNotebook both as the declared type and after new.
    notebook->Settings().customClass = true;
    notebook->Settings().customClassName = "MyBook";
    int counter = 0;
    EXPECT_EQ(WriteCode(*notebook, CodeLanguage::Cpp, counter),
              "    MyBook *item1 = new MyBook( parent, ID_NOTEBOOK, wxDefaultPosition, wxSize(200,160), 0 );\n"
              "    wxWindow *item0 = item1;\n"
              "\n"
              "    MyPanel *item2 = new MyPanel( item1 ); // item2\n"
              "    PageFunc( item2, FALSE );\n"
              "    item1->AddPage( item2, wxT(\"A & B\") );\n"
              "\n");
    // The first call advanced the counter, so it goes back to 0 to make the page item2 again.
    counter = 0;
    EXPECT_NE(WriteCode(*notebook, CodeLanguage::Perl, counter).Find("    my( $item2 ) = My::Panel->new( $item1 );\n"),
              wxNOT_FOUND);
}

TEST_F(NotebookTest, CodeAppliesTheNotebooksOwnSettings)
{
    // Without pages the output holds just the notebook's own lines.
    notebook->pages.clear();
    WindowSettings& s = notebook->Settings();
    s.foregroundSet = true;
    s.foreground = "wxRED";
    s.tooltip = "Tip";
    s.customFont = true;
    s.fontSize = 9;
    s.fontFamily = "wxSWISS";
    s.fontStyle = "wxBOLD";
    // The blocks for C++, Python and Perl end with the line that names the sizer's entry, which
    // proves that the settings are applied before it. The bold value, though given as fontStyle,
    // lands in the weight argument after wxNORMAL. In the Perl block the tooltip directly follows
    // the colour, so no font line may stand between them. The C# block is a single line and says
    // nothing about other settings.
    const char* const expected[] = {
        "    item1->SetForegroundColour( *wxRED );\n"
        "    item1->SetFont( wxFont( 9, wxSWISS, wxNORMAL, wxBOLD ) );\n"
        "    item1->SetToolTip( wxT(\"Tip\") );\n"
        "    wxWindow *item0 = item1;\n",
        "    item1.SetForegroundColour( wx.RED )\n"
        "    item1.SetFont( wx.Font( 9, wx.SWISS, wx.NORMAL, wx.BOLD ) )\n"
        "    item1.SetToolTip( wx.ToolTip(\"Tip\") )\n"
        "    item0 = item1\n",
        "        item1.ForegroundColour = Colour.wxRED;\n",
        "    $item1->SetForegroundColour( Wx::wxRED );\n"
        "    $item1->SetToolTip( \"Tip\" );\n"
        "    my( $item0 ) = $item1;\n",
    };
    // Must keep the order of the expected blocks, as the loop pairs them by index.
    const CodeLanguage languages[] = {CodeLanguage::Cpp, CodeLanguage::Python, CodeLanguage::CSharp,
                                      CodeLanguage::Perl};
    for (int i = 0; i < 4; ++i) {
        int counter = 0;
        const wxString text = WriteCode(*notebook, languages[i], counter);
        EXPECT_TRUE(text.Contains(expected[i])) << text;
    }
}

TEST_F(NotebookTest, XrcPagesReferToTheirDialogsObjects)
{
    // The button gives the page's dialog some content. It must not show up in the expected text,
    // since the page refers to the dialog by object_ref instead of repeating it.
    auto* button = new ButtonItem(NewControlArgs(pageDialog->GetRootSizer(), "ID_IN_PAGE"), "In page");
    pageDialog->GetRootSizer()->InsertChild(button, -1);
    // The size and attribute lines come from the notebook itself, so this test pins down only the
    // nesting and the pages. The indent of 12 is the object's 8 plus one level of 4.
    const wxString common = CaptureStream([&](CodeStream& out) {
        notebook->WriteXrcSize(out, 12);
        notebook->WriteXrcAttributes(out, 12);
    });
    EXPECT_EQ(Capture([&](wxTextOutputStream& out) { XrcCode(*notebook, out, 8); }),
              "        <object class=\"wxNotebook\" name=\"ID_NOTEBOOK\">\n" + common +
                  "            <object class=\"notebookpage\">\n"
                  "                <label>A &amp; B</label>\n"
                  "                <object_ref ref=\"PageFunc\" class=\"wxPanel\"/>\n"
                  "            </object>\n"
                  "            <object class=\"notebookpage\">\n"
                  "                <label>Empty</label>\n"
                  "                <object class=\"wxPanel\">\n"
                  "                </object>\n"
                  "            </object>\n"
                  "        </object>\n");
}

TEST_F(NotebookTest, PagesThatLeadBackToTheirDialogStop)
{
    // Main shows itself, directly and through PageFunc, whose notebook shows
    // Main again.
    notebook->pages.push_back(Page("Self", main));
    // This closes the longer loop: Main's notebook shows PageFunc, whose notebook now shows Main.
    NotebookItem* inner = AddNotebook(pageDialog);
    inner->pages.push_back(Page("Back", main));

    // From 0 the sizer's entry is item0, the notebook item1 and the pages item2 to item4, so
    // "Self" is item4. The page is still added, but neither dialog function is called, because
    // such a call would build Main from within Main without end.
    int counter = 0;
    const wxString cpp = WriteCode(*notebook, CodeLanguage::Cpp, counter);
    EXPECT_EQ(cpp.Find("Main( item"), wxNOT_FOUND) << cpp;
    EXPECT_EQ(cpp.Find("PageFunc( item"), wxNOT_FOUND) << cpp;
    EXPECT_NE(cpp.Find("item1->AddPage( item4, wxT(\"Self\") );"), wxNOT_FOUND);
    // Other's notebook showing PageFunc, which leads to Main, is fine.
    NotebookItem* third = AddNotebook(other);
    third->pages.push_back(Page("Fine", pageDialog));
    counter = 0;
    EXPECT_NE(WriteCode(*third, CodeLanguage::Cpp, counter).Find("    PageFunc( item2, FALSE );\n"), wxNOT_FOUND);

    // XRC writes each dialog once on the way down and then an empty page.
    const wxString xrc = Capture([&](wxTextOutputStream& out) { XrcCode(*main, out, 4); });
    int panels = 0;
    // Each search starts one character after the last hit, so every occurrence is counted once.
    for (size_t at = xrc.find("name=\"PageFunc\""); at != wxString::npos; at = xrc.find("name=\"PageFunc\"", at + 1))
        ++panels;
    EXPECT_EQ(panels, 1) << xrc;
    // Only the dialog's own object, at the left margin, is named Main.
    EXPECT_EQ(xrc.Find(" <object class=\"wxPanel\" name=\"Main\">"), wxNOT_FOUND) << xrc;
}

TEST_F(NotebookTest, ReferencesSurviveRenameSaveAndLoad)
{
    EXPECT_FALSE(doc.IsDialogUnreferenced(pageDialog));
    EXPECT_TRUE(doc.IsDialogUnreferenced(other));
    // The "Empty" page has no dialog, yet a null dialog must not count as referenced by it.
    EXPECT_TRUE(notebook->IsDialogUnreferenced(nullptr));

    // Renaming after the page was set shows that saving writes the dialog's present name, not the
    // one it had when the page was made.
    pageDialog->SetName("Renamed");
    wxString error;
    std::unique_ptr<ResourceDocument> loaded = ResourceDocument::LoadFromBytes(doc.SaveToBytes(), "x.pnx", &error);
    ASSERT_TRUE(loaded) << error;
    auto* mainCopy = static_cast<DialogResourceItem*>(loaded->dialogs->GetChild(0));
    auto* notebookCopy = dynamic_cast<NotebookItem*>(mainCopy->GetRootSizer()->GetChild(0));
    ASSERT_TRUE(notebookCopy);
    ASSERT_EQ(notebookCopy->pages.size(), 2u);
    // The page must lead to the dialog of the loaded document, not to the one in the original.
    EXPECT_EQ(notebookCopy->PageDialog(notebookCopy->pages[0]), loaded->dialogs->GetChild(1));
    EXPECT_EQ(notebookCopy->PageDialog(notebookCopy->pages[0])->GetFunctionName(), "Renamed");
    EXPECT_EQ(notebookCopy->PageDialog(notebookCopy->pages[1]), nullptr);
    EXPECT_EQ(notebookCopy->pages[0].title, "A & B");
    EXPECT_EQ(notebookCopy->pages[0].cppTemplate, NotebookPage::DefaultCppTemplate());
    EXPECT_FALSE(loaded->IsDialogUnreferenced(loaded->dialogs->GetChild(1)));
}

TEST_F(NotebookTest, NamesResolveExactlyToTheFirstDialog)
{
    // Added after the fixture's PageFunc, so it comes second in the document and must lose the
    // lookup.
    auto* twin = AddDialog(doc, "PageFunc", nullptr);  // a second dialog of the same name
    NotebookItem loaded(NewControlArgs(nullptr).Sizer(0, 0, 0).Size(10, 10));
    // With two strings the dialog's name comes first and the title second, the reverse of the form
    // that takes a title and a dialog.
    loaded.pages.push_back(NotebookPage("PageFunc", "first"));
    loaded.pages.push_back(NotebookPage("pagefunc", "case"));
    loaded.pages.push_back(NotebookPage("", "none"));
    loaded.ResolveReferences(doc);
    EXPECT_EQ(loaded.PageDialog(loaded.pages[0]), pageDialog);
    EXPECT_NE(loaded.PageDialog(loaded.pages[0]), twin);
    EXPECT_EQ(loaded.PageDialog(loaded.pages[1]), nullptr);
    // A name that finds no dialog stays pending after resolving; it is saving that drops it.
    EXPECT_EQ(loaded.pages[1].dialog.GetPendingName(), "pagefunc");
    EXPECT_EQ(loaded.PageDialog(loaded.pages[2]), nullptr);
}

TEST_F(NotebookTest, UnresolvedPageLosesItsNameOnSave)
{
    // Replaces the page's link to PageFunc with a name that no dialog in the document has, so
    // resolving it finds nothing.
    notebook->pages[0].dialog.SetPendingName("Nowhere");
    notebook->ResolveReferences(doc);
    RecordWriter out;
    notebook->Save(out);
    auto copy = Load(Tagged("NOTEBOOK", out.Bytes()), {2, 12});
    ASSERT_TRUE(copy);
    auto* read = static_cast<NotebookItem*>(copy.get());
    EXPECT_EQ(read->pages[0].dialog.GetPendingName(), "");
    EXPECT_EQ(read->pages[0].title, "A & B");
}

TEST_F(NotebookTest, ReferenceFindsADialogThatUndoRecreated)
{
    // Undo of a deletion brings the dialog back as a new object: the page
    // finds it again by its name. While it is gone the page is empty.
    RecordWriter snapshot;
    // The tag goes before the item's data because CreateItemFromStream reads a tagged item, as in
    // the paste test.
    WriteItemTag(snapshot, *pageDialog);
    pageDialog->Save(snapshot);
    // The position has to be taken before the deletion, so that the new dialog can go back to the
    // same place.
    const int index = doc.dialogs->IndexOf(pageDialog);
    doc.dialogs->DeleteChild(pageDialog);
    // From here on pageDialog points to a deleted item and is not used again.
    EXPECT_EQ(notebook->PageDialog(notebook->pages[0]), nullptr);
    int counter = 0;
    EXPECT_EQ(WriteCode(*notebook, CodeLanguage::Cpp, counter).Find("PageFunc( item"), wxNOT_FOUND);

    RecordReader in(snapshot.Bytes());
    ResourceItem* recreated = CreateItemFromStream(doc.dialogs.get(), in);
    ASSERT_TRUE(recreated);
    doc.dialogs->InsertChild(recreated, index);
    // No ResolveReferences call comes before this: asking for the page's dialog is enough to find
    // the new object, once it is back in the document.
    EXPECT_EQ(notebook->PageDialog(notebook->pages[0]), recreated);
    EXPECT_FALSE(doc.IsDialogUnreferenced(recreated));
}

TEST_F(NotebookTest, PastedNotebookResolvesItsPages)
{
    RecordWriter copy;
    WriteItemTag(copy, *notebook);
    notebook->Save(copy);
    RecordReader in(copy.Bytes());
    ResourceItem* pasted = CreateItemFromStream(other->GetRootSizer(), in);
    ASSERT_TRUE(pasted);
    other->GetRootSizer()->InsertChild(pasted, -1);
    // A pasted notebook is read from a record and so knows its dialogs by name; it needs this call
    // with the document to link them.
    pasted->ResolveReferences(doc);
    auto* book = static_cast<NotebookItem*>(pasted);
    EXPECT_EQ(book->PageDialog(book->pages[0]), pageDialog);
}

// ---- Records of every version ----------------------------------------------------------

class NotebookRecord : public ::testing::TestWithParam<Version>
{
};

// Templates appear in the record step by step: up to 2.4 a page has just a name and a title, from
// 2.5 also the C++, Python and Perl templates, and from 2.9 the C# one. Whatever the record lacks
// must be filled with the default.
TEST_P(NotebookRecord, PagesAndTemplatesByVersion)
{
    const Version v = GetParam();
    // The notebook's own part of the record: the page count, then the fields page by page. The
    // write order here must match the read order, as the fields carry no labels.
    RecordWriter own;
    own.WriteInt32(2);
    const wxString python[] = {"$item = wxPanel( $parent, -1 )", "$item = MywxPanelEx( $parent )"};
    for (int i = 0; i < 2; ++i) {
        own.WriteString(i == 0 ? "PageFunc" : "");
        own.WriteString(wxString::Format("Title %d", i));
        // LaterThan is strict: for 2.4 this is false, for 2.5 true.
        if (v.LaterThan(2, 4)) {
            own.WriteString(wxString::Format("cpp %d", i));
            own.WriteString(python[i]);
            own.WriteString(wxString::Format("perl %d", i));
        }
        if (v.LaterThan(2, 8))
            own.WriteString(wxString::Format("cs %d", i));
    }
    WindowFields fields;
    fields.styleNames = {"wxNB_BOTTOM", "wxNB_FIXEDWIDTH"};
    auto item = Load(Tagged("NOTEBOOK", ControlRecord(v, "desNotebook", fields, own.Bytes())), v);
    ASSERT_TRUE(item);
    auto* book = dynamic_cast<NotebookItem*>(item.get());
    ASSERT_TRUE(book);
    // The two style names are combined into one value, 0x90.
    EXPECT_EQ(book->GetStyle(), 0x0080 | 0x0010);
    ASSERT_EQ(book->pages.size(), 2u);
    const wxString pythonRead[] = {"$item = wx.Panel( $parent, -1 )", "$item = MywxPanelEx( $parent )"};
    for (int i = 0; i < 2; ++i) {
        const NotebookPage& page = book->pages[i];
        EXPECT_EQ(page.title, wxString::Format("Title %d", i));
        // No document is at hand to resolve against, so the name is still pending.
        EXPECT_EQ(page.dialog.GetPendingName(), i == 0 ? "PageFunc" : "");
        if (v.LaterThan(2, 4)) {
            EXPECT_EQ(page.cppTemplate, wxString::Format("cpp %d", i));
            EXPECT_EQ(page.pythonTemplate, pythonRead[i]);
            EXPECT_EQ(page.perlTemplate, wxString::Format("perl %d", i));
        } else {
            // These are spelled out instead of taken from the default functions, so a changed
            // default shows up here.
            EXPECT_EQ(page.cppTemplate, "wxPanel *$item = new wxPanel( $parent, -1 );");
            EXPECT_EQ(page.pythonTemplate, "$item = wx.Panel( $parent, -1 )");
            EXPECT_EQ(page.perlTemplate, "my( $$item ) = Wx::Panel->new( $$parent, -1 );");
        }
        EXPECT_EQ(page.csTemplate,
                  v.LaterThan(2, 8) ? wxString::Format("cs %d", i) : wxString("Panel $item = new Panel( $parent, -1 );"));
    }

    // Saved in the current form and read back alike (names of unresolved
    // pages are not kept).
    RecordWriter out;
    book->Save(out);
    auto again = Load(Tagged("NOTEBOOK", out.Bytes()), {2, 12});
    ASSERT_TRUE(again);
    auto* book2 = static_cast<NotebookItem*>(again.get());
    ASSERT_EQ(book2->pages.size(), 2u);
    EXPECT_EQ(book2->GetStyle(), book->GetStyle());
    EXPECT_EQ(book2->pages[1].pythonTemplate, book->pages[1].pythonTemplate);
    EXPECT_EQ(book2->pages[1].csTemplate, book->pages[1].csTemplate);
}

// The versions sit on both sides of each change, 2.4 with 2.5 and 2.8 with 2.9, plus the two ends
// of the range.
INSTANTIATE_TEST_SUITE_P(Versions, NotebookRecord,
                         ::testing::Values(Version{2, 0}, Version{2, 4}, Version{2, 5}, Version{2, 8}, Version{2, 9},
                                           Version{2, 12}),
                         [](const ::testing::TestParamInfo<Version>& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so 2.4 becomes v2_4.
                             return wxString::Format("v%d_%d", info.param.major, info.param.minor).ToStdString();
                         });

// Only the old C++ spelling of the panel class standing as a name of its own
// is rewritten; the user's own names are kept, on every load.
TEST(NotebookRecord, PythonTemplatesKeepTheUsersNames)
{
    // The cases fix where the name has to end on either side: a letter, digit or underscore next
    // to wxPanel, or a dot before it, makes it part of another name. The accented letter counts as
    // a letter too.
    const struct
    {
        const char* stored;
        const char* read;
    } cases[] = {
        {"$item = wxPanel( $parent, -1 )", "$item = wx.Panel( $parent, -1 )"},
        {"wxPanel(p)", "wx.Panel(p)"},
        {"a = wxPanel(p); b = wxPanel(q)", "a = wx.Panel(p); b = wx.Panel(q)"},
        {"$item = wx.Panel( $parent, -1 )", "$item = wx.Panel( $parent, -1 )"},
        {"$item = mywidgets.wxPanelEx( $parent )", "$item = mywidgets.wxPanelEx( $parent )"},
        {"$item = MywxPanelEx( $parent )", "$item = MywxPanelEx( $parent )"},
        {"$item = wxPanelEx( $parent )", "$item = wxPanelEx( $parent )"},
        {"$item = mywidgets.wxPanel( $parent )", "$item = mywidgets.wxPanel( $parent )"},
        {"$item = my_wxPanel( $parent )", "$item = my_wxPanel( $parent )"},
        {"$item = wxPanel_2( $parent )", "$item = wxPanel_2( $parent )"},
        {"$item = \u00e9wxPanel( $parent )", "$item = \u00e9wxPanel( $parent )"},
        {"", ""},
    };
    for (const auto& c : cases) {
        // Decoded explicitly as UTF-8, so that the accented case does not depend on the locale.
        const wxString stored = wxString::FromUTF8(c.stored);
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(PythonPanelSpelling(stored), wxString::FromUTF8(c.read));
        // Saved and loaded again, the template no longer changes.
        EXPECT_EQ(PythonPanelSpelling(PythonPanelSpelling(stored)), wxString::FromUTF8(c.read));
    }
}

// The count promises a million pages but a single string follows. The verdict is taken from the
// reader's state, and the smart pointer frees whatever item may have been returned.
TEST(NotebookRecordDamage, PageCountBeyondTheDataRejectsTheRecord)
{
    RecordWriter own;
    own.WriteInt32(1000000);
    own.WriteString("A");
    RecordReader in(Tagged("NOTEBOOK", ControlRecord({2, 12}, "desNotebook", WindowFields(), own.Bytes())));
    std::unique_ptr<ResourceItem> item(CreateItemFromStream(nullptr, in));
    EXPECT_FALSE(in.Ok());
}
