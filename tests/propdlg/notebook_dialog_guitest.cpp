// The notebook dialog: the tab side and fixed width, the page list edited
// on working records (New, Delete, moves, title, dialog, custom source),
// OK rebuilding the pages in list order and Cancel leaving them alone; and
// the "Custom source" dialog of one page.
#include "propdlg_test_support.h"

#include "items/DocumentBuilding.h"
#include "items/NotebookItem.h"
#include "model/UndoAction.h"
#include "propdlg/NotebookPageInfo.h"
#include "propdlg/NotebookPropertyDialog.h"
#include "propdlg/PageSourceDialog.h"

#include <wx/listbox.h>

using namespace propdlg;

namespace {

// The bits of a notebook's style that TabSideAndFixedWidth combines. They are spelled out as
// numbers here, so a change in what the item stores fails the test. No side bit at all stands for
// the top: style 0 shows side entry 0.
constexpr int kFixedWidth = 0x10;
constexpr int kLeft = 0x20;
constexpr int kRight = 0x40;
constexpr int kBottom = 0x80;

// A page as the test compares it: title, dialog, four codes.
struct PageView
{
    wxString title;
    DialogResourceItem* dialog;
    wxString cpp, python, perl, csharp;
    bool operator==(const PageView& other) const
    {
        return title == other.title && dialog == other.dialog && cpp == other.cpp && python == other.python &&
               perl == other.perl && csharp == other.csharp;
    }
};

// googletest finds this printer by argument-dependent lookup, so it has to stay in the namespace
// of PageView; without it a failed comparison would print raw bytes. A page without a dialog
// prints as a dash, which also keeps the null pointer from being followed.
void PrintTo(const PageView& page, std::ostream* out)
{
    *out << page.title << " | " << (page.dialog ? page.dialog->GetFunctionName() : wxString("-")) << " | "
         << page.cpp << " | " << page.python << " | " << page.perl << " | " << page.csharp;
}

std::vector<PageView> Pages(const NotebookItem& notebook)
{
    std::vector<PageView> pages;
    // The braces fill PageView by position: the order here has to follow its members, or two codes
    // would trade places without a compile error, all four being strings.
    for (const NotebookPage& page : notebook.pages)
        pages.push_back({page.title, notebook.PageDialog(page), page.cppTemplate, page.pythonTemplate,
                         page.perlTemplate, page.csTemplate});
    return pages;
}

// Sends the click straight to the button's handlers, without the pointer, so the dialog need not
// be shown. A missing button fails the test but returns from this helper alone; the caller goes on
// with its next line.
void NotebookDialogGuiPress(wxWindow* page, int id)
{
    auto* button = wxDynamicCast(page->FindWindow(id), wxButton);
    ASSERT_NE(button, nullptr) << id;
    wxCommandEvent event(wxEVT_BUTTON, id);
    Send(button, event);
}

// Selecting from code sends no event in wxWidgets, so the event a user's click would cause is sent
// by hand. The selection is set first, so a handler that asks the list sees the new entry.
void SelectEntry(wxListBox* list, int entry)
{
    list->SetSelection(entry);
    wxCommandEvent event(wxEVT_LISTBOX);
    event.SetInt(entry);
    Send(list, event);
}

// Ids the buttons have in the dialog, by which FindWindow finds them; if the dialog numbers a
// button differently, NotebookDialogGuiPress fails and prints the id.
enum NotebookDialogGuiButton
{
    kNew = 5012,
    kDelete = 5013,
    kUp = 5014,
    kDown = 5015,
    kEditSource = 5050,
};

}  // namespace

class NotebookDialogTest : public PropertyDialogTest
{
protected:
    void SetUp() override
    {
        PropertyDialogTest::SetUp();
        notebook = Add(new NotebookItem(NewControlArgs(root, "ID_NOTEBOOK")));
    }

    // Three pages on the dialogs One, Two and none, each with codes of its own.
    void AddPages()
    {
        // Call this before the NotebookPropertyDialog is built, since the dialog fills its list
        // while it is constructed. The pages go into the notebook directly, so no undo step is
        // recorded for them.
        one = AddDialog(*doc, "OneFunc", nullptr);
        two = AddDialog(*doc, "TwoFunc", nullptr);
        const struct
        {
            const char* title;
            DialogResourceItem* dialog;
        } pages[] = {{"First", one}, {"Second", two}, {"Third", nullptr}};
        for (const auto& p : pages) {
            NotebookPage page(p.title, p.dialog);
            const wxString tag = p.title;
            page.cppTemplate = "cpp " + tag;
            page.pythonTemplate = "py " + tag;
            page.perlTemplate = "pl " + tag;
            page.csTemplate = "cs " + tag;
            notebook->pages.push_back(page);
        }
    }

    NotebookItem* notebook = nullptr;
    DialogResourceItem* one = nullptr;
    DialogResourceItem* two = nullptr;
};

TEST_F(NotebookDialogTest, WithoutPagesTheListAndFieldsAreEmpty)
{
    NotebookPropertyDialog dlg(nullptr, notebook, context);
    EXPECT_EQ(dlg.GetTitle(), "wxNotebook dialog");
    EXPECT_EQ(dlg.m_pageList->GetCount(), 0u);
    EXPECT_EQ(dlg.m_titleText->GetValue(), "");
    // No selection at all, which is not the same as entry 0: that one is (None), the choice of a
    // page without a dialog.
    EXPECT_EQ(dlg.m_dialogChoice->GetSelection(), wxNOT_FOUND);
    // Nothing is selected, so nothing is stored.
    Type(dlg.m_titleText, "Lost");
    EXPECT_TRUE(PressOk(dlg));
    EXPECT_TRUE(notebook->pages.empty());
    // OK records one undo step even when nothing was changed, and its item is the dialog resource
    // that holds the notebook, not the notebook itself.
    ASSERT_EQ(undo.size(), 1u);
    EXPECT_EQ(undo[0].description, "Edit notebook");
    EXPECT_EQ(undo[0].item, dialog);
}

TEST_F(NotebookDialogTest, TheFirstPageIsSelectedSoEditsAreKept)
{
    AddPages();
    NotebookPropertyDialog dlg(nullptr, notebook, context);
    ASSERT_EQ(dlg.m_pageList->GetCount(), 3u);
    // The list names a page by its dialog's function, not by its title.
    EXPECT_EQ(dlg.m_pageList->GetString(0), "OneFunc");
    EXPECT_EQ(dlg.m_pageList->GetString(2), "(None)");
    EXPECT_EQ(dlg.m_pageList->GetSelection(), 0);
    EXPECT_EQ(dlg.m_titleText->GetValue(), "First");
    EXPECT_EQ(dlg.m_dialogChoice->GetStringSelection(), "OneFunc");

    Type(dlg.m_titleText, "Renamed");
    Choose(dlg.m_dialogChoice, "TwoFunc");
    EXPECT_EQ(dlg.m_pageList->GetString(0), "TwoFunc");
    EXPECT_TRUE(PressOk(dlg));
    ASSERT_EQ(notebook->pages.size(), 3u);
    EXPECT_EQ(notebook->pages[0].title, "Renamed");
    EXPECT_EQ(notebook->PageDialog(notebook->pages[0]), two);
    EXPECT_EQ(notebook->pages[0].cppTemplate, "cpp First");
}

// A title the user empties is stored as "Page"; a page merely shown keeps
// the empty title it has.
TEST_F(NotebookDialogTest, AnEmptiedTitleIsStoredAsPage)
{
    // Three ways to an empty title field: page 0 is emptied by the user, page 1 is shown and left,
    // page 2 gets a text that is then removed. Pages 0 and 2 end as "Page" and page 1 stays empty,
    // so the dialog has to know whether the title was edited and cannot go by the field's text.
    AddPages();
    notebook->pages[1].title = "";
    notebook->pages[2].title = "";
    NotebookPropertyDialog dlg(nullptr, notebook, context);
    Type(dlg.m_titleText, "");
    EXPECT_EQ(dlg.m_titleText->GetValue(), "");
    SelectEntry(dlg.m_pageList, 1);
    EXPECT_EQ(dlg.m_titleText->GetValue(), "");
    EXPECT_EQ(dlg.m_dialogChoice->GetStringSelection(), "TwoFunc");
    SelectEntry(dlg.m_pageList, 2);
    Type(dlg.m_titleText, "x");
    Type(dlg.m_titleText, "");
    EXPECT_TRUE(PressOk(dlg));
    EXPECT_EQ(notebook->pages[0].title, "Page");
    EXPECT_EQ(notebook->pages[1].title, "");
    EXPECT_EQ(notebook->pages[2].title, "Page");
}

TEST_F(NotebookDialogTest, NewWithoutAnyOtherDialogShowsTheMessage)
{
    NotebookPropertyDialog dlg(nullptr, notebook, context);
    EXPECT_EQ(dlg.m_dialogChoice->GetStrings(), wxArrayString(1, "(None)"));
    // Set before the press, because the message is modal and has to be answered while the button's
    // handler is still running.
    ExpectModal(wxID_OK, "There is no dialog to be added yet");
    NotebookDialogGuiPress(dlg.m_normalPage, kNew);
    EXPECT_EQ(dlg.m_pageList->GetCount(), 0u);
}

TEST_F(NotebookDialogTest, NewAddsAPageWithoutDialogAndDefaultCodes)
{
    // Another dialog has to exist, or New would stop with its message and add nothing.
    DialogResourceItem* other = AddDialog(*doc, "OtherFunc", nullptr);
    NotebookPropertyDialog dlg(nullptr, notebook, context);
    NotebookDialogGuiPress(dlg.m_normalPage, kNew);
    ASSERT_EQ(dlg.m_pageList->GetCount(), 1u);
    EXPECT_EQ(dlg.m_pageList->GetString(0), "(None)");
    EXPECT_EQ(dlg.m_pageList->GetSelection(), 0);
    EXPECT_EQ(dlg.m_titleText->GetValue(), "Page");
    EXPECT_EQ(dlg.m_dialogChoice->GetSelection(), 0);
    // The second new page becomes the selected one, so the choice and title below go to it and the
    // first page keeps its defaults.
    NotebookDialogGuiPress(dlg.m_normalPage, kNew);
    Choose(dlg.m_dialogChoice, "OtherFunc");
    Type(dlg.m_titleText, "Two");
    EXPECT_TRUE(PressOk(dlg));
    const std::vector<PageView> expected = {
        {"Page", nullptr, NotebookPage::DefaultCppTemplate(), NotebookPage::DefaultPythonTemplate(),
         NotebookPage::DefaultPerlTemplate(), NotebookPage::DefaultCSharpTemplate()},
        {"Two", other, NotebookPage::DefaultCppTemplate(), NotebookPage::DefaultPythonTemplate(),
         NotebookPage::DefaultPerlTemplate(), NotebookPage::DefaultCSharpTemplate()},
    };
    EXPECT_EQ(Pages(*notebook), expected);
    // The comparison above calls the same functions for its expected codes, so it would not notice
    // a wrong template; this line checks one as plain text.
    EXPECT_EQ(NotebookPage::DefaultPerlTemplate(), "my( $$item ) = Wx::Panel->new( $$parent, -1 );");
}

TEST_F(NotebookDialogTest, MovesAndDeleteKeepEachPageWhole)
{
    AddPages();
    const std::vector<PageView> before = Pages(*notebook);
    struct Step
    {
        int select;  // entry selected first, -1 none
        int button;
        std::vector<int> order;  // of the original pages after the step
        int selected;
    };
    // The steps build on one another. From {0, 1, 2}, moving entry 2 up gives {0, 2, 1}; moving
    // entry 1, still page 2, up again gives {2, 0, 1}. A moved page stays selected, and a delete
    // leaves nothing selected. With no selection, Down and Delete do nothing.
    const Step steps[] = {
        {2, kUp, {0, 2, 1}, 1},
        {1, kUp, {2, 0, 1}, 0},
        {0, kUp, {2, 0, 1}, 0},    // the first cannot go up
        {2, kDown, {2, 0, 1}, 2},  // the last cannot go down
        {0, kDown, {0, 2, 1}, 1},
        {-1, kDown, {0, 2, 1}, -1},
        {1, kDelete, {0, 1}, -1},
        {-1, kDelete, {0, 1}, -1},
    };
    NotebookPropertyDialog dlg(nullptr, notebook, context);
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << "select " << step.select << " button " << step.button);
        if (step.select >= 0)
            SelectEntry(dlg.m_pageList, step.select);
        else
            dlg.m_pageList->SetSelection(wxNOT_FOUND);
        NotebookDialogGuiPress(dlg.m_normalPage, step.button);
        ASSERT_EQ(dlg.m_pageList->GetCount(), step.order.size());
        for (size_t i = 0; i < step.order.size(); ++i) {
            const NotebookPageInfo* info = dlg.PageAt(static_cast<unsigned>(i));
            const PageView& original = before[static_cast<size_t>(step.order[i])];
            EXPECT_EQ(info->m_title, original.title) << i;
            EXPECT_EQ(info->m_perlCode, original.perl) << i;
            EXPECT_EQ(dlg.m_pageList->GetString(static_cast<unsigned>(i)),
                      original.dialog ? original.dialog->GetFunctionName() : wxString("(None)"));
        }
        EXPECT_EQ(dlg.m_pageList->GetSelection(), step.selected);
    }
    // The page list is untouched until OK, which rebuilds it in list order.
    EXPECT_EQ(Pages(*notebook), before);
    EXPECT_TRUE(PressOk(dlg));
    // Page 2 was deleted and the other two are back in their first order. The outer parentheses
    // keep the comma in the braces from splitting the macro's arguments.
    EXPECT_EQ(Pages(*notebook), (std::vector<PageView>{before[0], before[1]}));
}

TEST_F(NotebookDialogTest, CancelAfterAnyEditLeavesThePages)
{
    AddPages();
    const std::vector<PageView> before = Pages(*notebook);
    {
        NotebookPropertyDialog dlg(nullptr, notebook, context);
        NotebookDialogGuiPress(dlg.m_normalPage, kNew);
        SelectEntry(dlg.m_pageList, 1);
        NotebookDialogGuiPress(dlg.m_normalPage, kUp);
        Type(dlg.m_titleText, "Changed");
        SelectEntry(dlg.m_pageList, 2);
        NotebookDialogGuiPress(dlg.m_normalPage, kDelete);
        SelectEntry(dlg.m_pageList, 0);
        ExpectModalCall(
            [](wxDialog* shown) {
                auto* source = dynamic_cast<PageSourceDialog*>(shown);
                if (!source)
                    return wxID_CANCEL;
                // The hook answers in place of a shown dialog, so the fields are filled by hand
                // here; otherwise they would not hold the record's codes.
                source->TransferDataToWindow();
                Type(source->GetCppSource(), "changed");
                return PressOk(*source) ? wxID_OK : wxID_CANCEL;
            },
            "Custom source");
        NotebookDialogGuiPress(dlg.m_normalPage, kEditSource);
        // OK in the inner dialog changes the working record at once, while the notebook keeps its
        // own code.
        EXPECT_EQ(dlg.PageAt(0)->m_cppCode, "changed");
        // Cancel: the dialog goes without its write-back.
    }
    EXPECT_EQ(Pages(*notebook), before);
    EXPECT_TRUE(undo.empty());
}

TEST_F(NotebookDialogTest, CustomSourceEditsReachThePageOnOk)
{
    AddPages();
    NotebookPropertyDialog dlg(nullptr, notebook, context);
    SelectEntry(dlg.m_pageList, 1);
    ExpectModalCall(
        [](wxDialog* shown) {
            auto* source = dynamic_cast<PageSourceDialog*>(shown);
            if (!source)
                return wxID_CANCEL;
            source->TransferDataToWindow();
            EXPECT_EQ(source->GetPageTitle()->GetLabel(), "Second");
            EXPECT_EQ(source->GetCSharpSource()->GetValue(), "cs Second");
            Type(source->GetPythonSource(), "new python");
            return PressOk(*source) ? wxID_OK : wxID_CANCEL;
        },
        "Custom source");
    NotebookDialogGuiPress(dlg.m_normalPage, kEditSource);
    // An edit passes two confirmations: OK in the source dialog wrote it to the working record of
    // page 1, and this OK writes that record to the notebook.
    EXPECT_TRUE(PressOk(dlg));
    EXPECT_EQ(notebook->pages[1].pythonTemplate, "new python");
    EXPECT_EQ(notebook->pages[1].cppTemplate, "cpp Second");
    EXPECT_EQ(notebook->pages[1].title, "Second");
}

TEST_F(NotebookDialogTest, TabSideAndFixedWidth)
{
    struct Case
    {
        int style;
        int side;
        bool fixed;
        int chosen;  // side chosen before OK
        int stored;
    };
    // The choice replaces the side bits and leaves the fixed width bit alone. In the last row 0x40
    // | 0x80 | 0x10 is 0xD0 and shows as right, side 2; choosing side 3 drops 0x40 and stores 0x80
    // | 0x10, which is 0x90.
    const Case cases[] = {
        {0, 0, false, 3, kBottom},
        {kLeft | kFixedWidth, 1, true, 0, kFixedWidth},
        // Both side bits: right.
        {kLeft | kRight, 2, false, 1, kLeft},
        {kBottom, 3, false, 2, kRight},
        {kRight | kBottom | kFixedWidth, 2, true, 3, kBottom | kFixedWidth},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.style);
        auto* item = Add(new NotebookItem(NewControlArgs(root, "ID_NOTEBOOK").Style(c.style)));
        NotebookPropertyDialog dlg(nullptr, item, context);
        EXPECT_EQ(dlg.m_sideChoice->GetSelection(), c.side);
        EXPECT_EQ(dlg.m_fixedWidthCheck->IsChecked(), c.fixed);
        Choose(dlg.m_sideChoice, dlg.m_sideChoice->GetString(c.chosen));
        EXPECT_TRUE(PressOk(dlg));
        EXPECT_EQ(item->GetStyle(), c.stored);
    }
    NotebookPropertyDialog dlg(nullptr, notebook, context);
    EXPECT_EQ(dlg.m_sideChoice->GetStrings()[0], "Set wxNB_TOP style");
    EXPECT_EQ(dlg.m_fixedWidthCheck->GetLabel(), "Set wxNB_FIXEDWIDTH style (MSW only)");
}

TEST_F(NotebookDialogTest, ShowsEverythingWhole)
{
    AddPages();
    NotebookPropertyDialog dlg(nullptr, notebook, context);
    ShowAndCheck(dlg, "NotebookPropertyDialog");
}

// ---- The "Custom source" dialog -------------------------------------------------------

class PageSourceDialogTest : public ::testing::Test
{
protected:
    PageSourceDialogTest() : page("Tab", nullptr)
    {
        page.m_cppCode = "a";
        page.m_pythonCode = "b";
        page.m_perlCode = "c";
        page.m_csharpCode = "d";
    }
    // Handles what a test's dialog has left in the event queue before the next test begins.
    void TearDown() override { PumpEvents(); }

    NotebookPageInfo page;
};

TEST_F(PageSourceDialogTest, ShowsTheRecordAndOkStoresTheFields)
{
    // The dialog is given a pointer and writes into page on OK, so the record has to outlive it.
    PageSourceDialog dlg(nullptr, wxID_ANY, "Custom source", &page);
    EXPECT_EQ(dlg.GetPageTitle()->GetLabel(), "-");
    dlg.TransferDataToWindow();
    EXPECT_EQ(dlg.GetPageTitle()->GetLabel(), "Tab");
    EXPECT_EQ(dlg.GetCppSource()->GetValue(), "a");
    EXPECT_EQ(dlg.GetPythonSource()->GetValue(), "b");
    EXPECT_EQ(dlg.GetPerlSource()->GetValue(), "c");
    EXPECT_EQ(dlg.GetCSharpSource()->GetValue(), "d");
    Type(dlg.GetCppSource(), "line one\nline two");
    // An emptied code is stored as empty text; no default takes its place, unlike an emptied page
    // title.
    Type(dlg.GetCSharpSource(), "");
    EXPECT_TRUE(PressOk(dlg));
    EXPECT_EQ(page.m_cppCode, "line one\nline two");
    EXPECT_EQ(page.m_pythonCode, "b");
    EXPECT_EQ(page.m_csharpCode, "");
    EXPECT_EQ(page.m_title, "Tab");
}

TEST_F(PageSourceDialogTest, DefaultsReachTheRecordOnlyThroughOk)
{
    PageSourceDialog dlg(nullptr, wxID_ANY, "Custom source", &page);
    dlg.TransferDataToWindow();
    // The button that fills in the default codes; it changes the fields of all four languages, as
    // the checks after OK show.
    auto* defaults = wxDynamicCast(dlg.FindWindow(10112), wxButton);
    ASSERT_NE(defaults, nullptr);
    wxCommandEvent event(wxEVT_BUTTON, 10112);
    Send(defaults, event);
    EXPECT_EQ(dlg.GetPerlSource()->GetValue(), "my( $$item ) = Wx::Panel->new( $$parent, -1 );");
    // Cancel would end the run here: the record is still as it was.
    EXPECT_EQ(page.m_perlCode, "c");
    EXPECT_TRUE(PressOk(dlg));
    EXPECT_EQ(page.m_cppCode, "wxPanel *$item = new wxPanel( $parent, -1 );");
    EXPECT_EQ(page.m_pythonCode, "$item = wx.Panel( $parent, -1 )");
    EXPECT_EQ(page.m_perlCode, "my( $$item ) = Wx::Panel->new( $$parent, -1 );");
    EXPECT_EQ(page.m_csharpCode, "Panel $item = new Panel( $parent, -1 );");
}

TEST_F(PageSourceDialogTest, ALongTitleKeepsTheLabelsWidth)
{
    page.m_title = wxString('W', 200);
    PageSourceDialog dlg(nullptr, wxID_ANY, "Custom source", &page);
    // Measured before the title goes in: a wxStaticText by default grows to fit a new text, which
    // would let 200 wide letters stretch the label.
    const int width = dlg.GetPageTitle()->GetSize().x;
    dlg.TransferDataToWindow();
    EXPECT_EQ(dlg.GetPageTitle()->GetSize().x, width);
    ShowAndCheck(dlg, "PageSourceDialog");
}
