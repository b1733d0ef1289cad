// The program's own layouts: every table builds exactly what it says, the
// two flags of the layout functions, the About box, and the ids that two
// layouts share.
#include "LayoutWalk.h"

#include "items/SizerChildItem.h"
#include "layouts/LayoutIds.h"
#include "layouts/OutputDialogLayouts.h"
#include "layouts/PageSourceLayout.h"
#include "layouts/ProgramLayouts.h"
#include "layouts/ProjectDialogLayouts.h"
#include "layouts/SearchLayouts.h"
#include "layouts/SourceDialogLayouts.h"
#include "layouts/WizardLayouts.h"
#include "layouts/XrcImportLayout.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/statbmp.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace
{

using LayoutFunc = wxSizer* (*)(wxWindow*, bool, bool);

// Pairs a table with the function that builds it; the tests build with the one and compare with
// the other, so both must come from the same layout.
struct ProgramLayoutsGuiLayoutCase
{
    const LayoutTable& (*table)();
    LayoutFunc func;
};

// Must have one row for each table in ProgramLayoutTables: EveryFunctionBuildsItsTable compares
// the lengths and looks up each row's table there. A new program layout needs an entry in both.
const ProgramLayoutsGuiLayoutCase kLayouts[] = {
    {MiscSettingsPageTable, MiscSettingsPageFunc},
    {AboutDialogTable, AboutDialogFunc},
    {MenuItemPanelTable, MenuItemPanelFunc},
    {MenuBarDialogTable, MenuBarDialogFunc},
    {ToolPanelTable, ToolPanelFunc},
    {ToolBarDialogTable, ToolBarDialogFunc},
    {BitmapChooserDialogTable, BitmapChooserDialogFunc},
    {GridSettingsPageTable, GridSettingsPageFunc},
    {ScrollingOptionsPageTable, ScrollingOptionsPageFunc},
    {CppSourceLocationDialogTable, CppSourceLocationDialogFunc},
    {PythonSourceLocationDialogTable, PythonSourceLocationDialogFunc},
    {PerlSourceLocationDialogTable, PerlSourceLocationDialogFunc},
    {CSharpSourceLocationDialogTable, CSharpSourceLocationDialogFunc},
    {DialogPropertiesDialogTable, DialogPropertiesDialogFunc},
    {HandlerDialogTable, HandlerDialogFunc},
    {ClassDialogTable, ClassDialogFunc},
    {GetterDialogTable, GetterDialogFunc},
    {MenuHandlerDialogTable, MenuHandlerDialogFunc},
    {NewProjectDialogTable, NewProjectDialogFunc},
    {MakefileDialogTable, MakefileDialogFunc},
    {XrcImportDialogTable, XrcImportDialogFunc},
    {SearchDialogTable, SearchDialogFunc},
    {ReplaceDialogTable, ReplaceDialogFunc},
};

wxString ProgramAsWritten(const char* text, bool untranslated) { return LayoutString(text, untranslated); }

// Keeps a visible frame in which each test builds its pages and dialogs. They are children of the
// frame, so whatever a test leaves behind when an assertion stops it goes away with the frame in
// TearDown.
class ProgramLayouts : public ::testing::Test
{
protected:
    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, "layouts", wxPoint(10, 10), wxSize(700, 700));
        frame->Show();
    }
    void TearDown() override
    {
        frame->Destroy();
        PumpEvents();
    }

    // A fresh page in the frame, with the stand-ins the table needs.
    wxPanel* NewPage(const LayoutTable& table)
    {
        // The size is given outright so that a page has a definite extent before any layout runs;
        // SetSizerFalseLeavesTheParentAlone checks that it does not change.
        auto* page = new wxPanel(frame, wxID_ANY, wxDefaultPosition, wxSize(333, 222));
        // Done before the page is handed out, because a layout function places custom controls it
        // finds on the page and does not create them.
        CreateCustomStandIns(table, page);
        return page;
    }

    wxFrame* frame = nullptr;
};

}  // namespace

TEST_F(ProgramLayouts, EveryFunctionBuildsItsTable)
{
    ASSERT_EQ(ProgramLayoutTables().size(), std::size(kLayouts));
    for (const ProgramLayoutsGuiLayoutCase& layout : kLayouts)
    {
        const LayoutTable& table = layout.table();
        // The search compares addresses, so a table function has to return the same object on
        // every call. The iterators come from separate calls as well, which works only while
        // ProgramLayoutTables returns a reference to one container.
        EXPECT_NE(std::find(ProgramLayoutTables().begin(), ProgramLayoutTables().end(), &table),
                  ProgramLayoutTables().end());
        wxPanel* page = NewPage(table);
        // Counted before the layout adds its own windows, to check below that there are no fewer
        // children afterwards.
        const size_t standIns = page->GetChildren().size();
        wxSizer* top = layout.func(page, false, true);
        EXPECT_EQ(page->GetSizer(), top) << table.name;
        ExpectLayoutMatchesTable(table, page, top, ProgramAsWritten);

        // Nothing else was created: the row windows (less the stand-ins
        // found) and one static box per box sizer.
        int boxes = 0;
        // A static box sizer brings a box window that is a child of the page but has no row of its
        // own. Each such row adds 1, so a table with 10 row windows and 2 of these sizers must
        // leave 12 children.
        for (size_t i = 0; i < table.count; ++i)
            boxes += table.rows[i].object.kind == LayoutClass::StaticBoxSizer;
        EXPECT_EQ(page->GetChildren().size(), static_cast<size_t>(CountRowWindows(table) + boxes)) << table.name;
        EXPECT_LE(standIns, page->GetChildren().size());
        page->Destroy();
    }
}

TEST_F(ProgramLayouts, TablesAreTreesInCreationOrder)
{
    // A copy, so that the tables added below do not end up in the program's own list.
    std::vector<const LayoutTable*> tables = ProgramLayoutTables();
    for (const LayoutTable& (*table)() : {CppOutputDialogTable, PythonOutputDialogTable, PerlOutputDialogTable,
                                          CSharpOutputDialogTable, XmlOutputDialogTable, PageSourceDialogTable})
        tables.push_back(&table());
    for (const LayoutTable* table : tables)
    {
        SCOPED_TRACE(table->name);
        // A table needs at least its top sizer and one row inside it.
        ASSERT_GE(table->count, 2u);
        EXPECT_EQ(LayoutNamesProblem(*table), "");
        EXPECT_EQ(table->rows[0].in, nullptr);
        // The name starts the stack of open sizers below as a std::string, which must not be built
        // from null.
        ASSERT_NE(table->rows[0].name, nullptr);
        // Each row goes into a sizer that is still open: an earlier sizer
        // row whose subtree runs on without a gap up to this row.
        std::vector<std::string> open = {table->rows[0].name};
        // The stack holds the names of the open sizers, outermost first. With top, row and inner
        // open, a row that goes into top closes inner and row. A later row that goes into row
        // would then pop top as well, find the stack empty and fail.
        for (size_t i = 1; i < table->count; ++i)
        {
            const LayoutRow& row = table->rows[i];
            const std::string in = RowName(row.in);
            while (!open.empty() && open.back() != in)
                open.pop_back();
            ASSERT_FALSE(open.empty()) << "row " << i + 1 << " goes into \"" << in
                                       << "\", which is closed or no sizer";
            // Pushed after its own parent was checked, so a sizer cannot count as its own parent.
            // A sizer without a name is not pushed, as no row could refer to it.
            if (IsSizerRow(row) && row.name)
                open.push_back(row.name);
            // The live filter drops only alignment the sizer ignores: the
            // borders and the stretch stay as the table gives them.
            const int kept = LiveSizerFlags(row.add.flags & ~(SizerAlignRight | SizerAlignBottom |
                                                              SizerAlignCenterHorizontal | SizerAlignCenterVertical),
                                            LayoutSizerKind(FindLayoutRow(*table, row.in)->object));
            // Alignment is taken out of both sides, on one before the filter and on the other
            // after it. What remains must agree, so a filter that drops a border or stretch bit
            // together with an alignment fails here. The lookup of the parent row cannot come back
            // empty, since its name was found among the open sizers.
            EXPECT_EQ(LayoutLiveFlags(*table, row) & ~wxALIGN_MASK, kept) << "row " << i + 1;
        }
    }
}

// The name check itself: one table per fault, and a sound table that
// nests, closes a sizer and goes back to an outer one.
TEST(LayoutNames, CheckFindsEachFault)
{
    // The building blocks of the tables below. Messages count rows from 1 by their position in the
    // array, so kBox used a second time in duplicate is reported as row 4.
    constexpr LayoutRow kTop{"top", nullptr, VerticalBox(), wxID_ANY, NoText(), kDefaultSize, 0, {}};
    constexpr LayoutRow kBox{"box", "top", HorizontalBox(), wxID_ANY, NoText(), kDefaultSize, 0, {}};
    constexpr LayoutRow kInBox{nullptr, "box", Make(LayoutClass::Button), wxID_OK, NoText(), kDefaultSize, 0, {}};
    constexpr LayoutRow kInTop{nullptr, "top", Make(LayoutClass::Button), wxID_OK, NoText(), kDefaultSize, 0, {}};
    constexpr LayoutRow kNamedLabel{"label", "top", Make(LayoutClass::StaticText), ID_TEXT, NoText(), kDefaultSize,
                                    0, {}};
    constexpr LayoutRow kInLabel{nullptr, "label", Make(LayoutClass::Button), wxID_OK, NoText(), kDefaultSize, 0, {}};
    constexpr LayoutRow kNowhere{nullptr, nullptr, Make(LayoutClass::Button), wxID_OK, NoText(), kDefaultSize, 0, {}};
    constexpr LayoutRow kTopInTop{"top", "top", VerticalBox(), wxID_ANY, NoText(), kDefaultSize, 0, {}};
    constexpr LayoutRow kButtonFirst{"top", nullptr, Make(LayoutClass::Button), wxID_OK, NoText(), kDefaultSize, 0,
                                     {}};

    // Goes down into box and back to top, which must not be taken for a fault.
    const LayoutRow sound[] = {kTop, kBox, kInBox, kInTop};
    const LayoutRow duplicate[] = {kTop, kBox, kInBox, kBox};
    // The box exists here, but one row too late; in unknownParent it does not exist at all.
    const LayoutRow parentLater[] = {kTop, kInBox, kBox};
    const LayoutRow parentNoSizer[] = {kTop, kNamedLabel, kInLabel};
    const LayoutRow unknownParent[] = {kTop, kInBox};
    const LayoutRow secondWithoutParent[] = {kTop, kNowhere};
    const LayoutRow topInside[] = {kTopInTop, kInTop};
    const LayoutRow topNoSizer[] = {kButtonFirst, kInTop};
    struct Case
    {
        LayoutTable table;
        const char* problem;  // a part of the message; "" for none
    };
    const Case cases[] = {
        {MakeLayoutTable("sound", sound), ""},
        {MakeLayoutTable("duplicate", duplicate), "row 4: the name \"box\" is taken"},
        {MakeLayoutTable("parentLater", parentLater), "row 2: goes into \"box\", which is not named before it"},
        {MakeLayoutTable("parentNoSizer", parentNoSizer), "row 3: goes into \"label\", which is no sizer"},
        {MakeLayoutTable("unknownParent", unknownParent), "row 2: goes into \"box\", which is not named"},
        {MakeLayoutTable("secondWithoutParent", secondWithoutParent), "row 2: goes into no sizer"},
        {MakeLayoutTable("topInside", topInside), "row 1: the top sizer goes into \"top\""},
        {MakeLayoutTable("topNoSizer", topNoSizer), "row 1: the top row is no sizer"},
    };
    for (const Case& c : cases)
    {
        const std::string problem = LayoutNamesProblem(c.table);
        // Handled apart because searching for an empty string succeeds in any text, so the sound
        // table would pass with whatever problem was reported.
        if (*c.problem == '\0')
            EXPECT_EQ(problem, "") << c.table.name;
        else
            EXPECT_NE(problem.find(c.problem), std::string::npos) << c.table.name << ": " << problem;
    }
}

// The builder finds a row's sizer by its name, wherever the rows of that
// sizer stand: a row after a nested sizer goes back into the outer one, and
// a row whose sizer is not named before it is left out.
TEST_F(ProgramLayouts, BuilderPlacesRowsByTheirSizersName)
{
    // The expected tree: top holds row, the spacer and later; row holds inner and the Cancel
    // button; inner holds the OK button. The Apply button names later one row before that sizer
    // exists and so belongs nowhere.
    const LayoutRow rows[] = {
        {"top", nullptr, VerticalBox(), wxID_ANY, NoText(), kDefaultSize, 0, {}},
        {"row", "top", HorizontalBox(), wxID_ANY, NoText(), kDefaultSize, 0, {0, SizerAll, 3}},
        {"inner", "row", VerticalBox(), wxID_ANY, NoText(), kDefaultSize, 0, {1, SizerGrow, 0}},
        {nullptr, "inner", Make(LayoutClass::Button), wxID_OK, Text("OK", Untranslated), kDefaultSize, 0, {}},
        {nullptr, "row", Make(LayoutClass::Button), wxID_CANCEL, Text("Cancel", Untranslated), kDefaultSize, 0, {}},
        {nullptr, "top", Make(LayoutClass::Spacer), wxID_ANY, NoText(), {7, 9}, 0, {}},
        {nullptr, "later", Make(LayoutClass::Button), wxID_APPLY, Text("Apply", Untranslated), kDefaultSize, 0, {}},
        {"later", "top", HorizontalBox(), wxID_ANY, NoText(), kDefaultSize, 0, {}},
    };
    const LayoutTable table = MakeLayoutTable("byName", rows);
    wxPanel* page = NewPage(table);
    wxSizer* top = BuildLayout(table, page, false, true);
    // Asserted, because the lines below take these items by index and use them without a further
    // test.
    ASSERT_EQ(top->GetItemCount(), 3u);  // the row, the spacer, the empty "later" box
    // The index is written as size_t because GetItem also takes a window or a sizer pointer, and a
    // plain 0 would fit all of them equally.
    wxSizer* row = top->GetItem(size_t{0})->GetSizer();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(top->GetItem(size_t{0})->GetBorder(), 3);
    ASSERT_EQ(row->GetItemCount(), 2u);
    wxSizer* inner = row->GetItem(size_t{0})->GetSizer();
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(row->GetItem(size_t{0})->GetProportion(), 1);
    // Comparing with FindWindow shows that the sizer holds the very button that was created on the
    // page, not just some window.
    EXPECT_EQ(inner->GetItem(size_t{0})->GetWindow(), page->FindWindow(wxID_OK));
    EXPECT_EQ(row->GetItem(size_t{1})->GetWindow(), page->FindWindow(wxID_CANCEL));
    EXPECT_EQ(top->GetItem(size_t{1})->GetSpacer(), wxSize(7, 9));
    // The sizer is built although the row that wanted it came too early, and it does not collect
    // that row afterwards.
    EXPECT_EQ(top->GetItem(size_t{2})->GetSizer()->GetItemCount(), 0u);
    // The button must not exist at all; a window created but placed in no sizer would show up in
    // the corner of the page.
    EXPECT_EQ(page->FindWindow(wxID_APPLY), nullptr);
    page->Destroy();
}

TEST_F(ProgramLayouts, SetSizerFalseLeavesTheParentAlone)
{
    // The fit flag is tried both ways because it must have no effect when the sizer is not set:
    // even with true the page keeps its size.
    for (bool callFit : {false, true})
    {
        for (const ProgramLayoutsGuiLayoutCase& layout : kLayouts)
        {
            const LayoutTable& table = layout.table();
            wxPanel* page = NewPage(table);
            const wxSize before = page->GetSize();
            wxSizer* top = layout.func(page, callFit, false);
            // The page must have no sizer although the controls have been created on it, which the
            // table check below confirms.
            EXPECT_EQ(page->GetSizer(), nullptr) << table.name;
            EXPECT_EQ(page->GetSize(), before) << table.name;
            ExpectLayoutMatchesTable(table, page, top, ProgramAsWritten);
            delete top;  // the caller's when it is not set
            // Deleting the sizer does not delete the controls it arranged. They are still children
            // of the page and go with it here.
            page->Destroy();
        }
    }
}

TEST_F(ProgramLayouts, CallFitFitsTheParentToTheSizer)
{
    // A dialog and not a page, since the fit also sets the smallest size a person can drag the
    // window to.
    auto* dialog = new wxDialog(frame, wxID_ANY, "fit");
    wxSizer* top = ToolBarDialogFunc(dialog, true, true);
    EXPECT_EQ(dialog->GetSizer(), top);
    // The client size is compared because the sizer lays out only the area inside the title bar
    // and borders.
    EXPECT_EQ(dialog->GetClientSize(), top->GetMinSize());
    // The fit sets the lower limit as well as the present size, so the dialog can grow but not
    // shrink below its content.
    EXPECT_EQ(dialog->GetMinClientSize(), top->GetMinSize());
    dialog->Destroy();
}

TEST_F(ProgramLayouts, SecondCallReplacesTheFirstSizer)
{
    const LayoutTable& table = ToolPanelTable();
    wxPanel* pane = NewPage(table);
    wxWindow* preview = pane->FindWindow(ID_TOOL_BITMAP_PREVIEW);
    wxSizer* first = ToolPanelFunc(pane, false, true);
    // Fetched before the second call, after which two windows on the pane have this id.
    wxWindow* firstSpacer = pane->FindWindow(ID_TOOL_SPACER);
    const size_t children = pane->GetChildren().size();

    wxSizer* second = ToolPanelFunc(pane, false, true);
    // By now the first sizer has been deleted, so its pointer may be compared but must not be
    // followed.
    EXPECT_NE(second, first);
    EXPECT_EQ(pane->GetSizer(), second);
    // The first sizer is gone with its entries and its static boxes; its
    // controls stay, in no sizer.
    EXPECT_EQ(firstSpacer->GetParent(), pane);
    EXPECT_EQ(firstSpacer->GetContainingSizer(), nullptr);
    const size_t boxes = 2;
    // The second call adds as many windows as the first left, less the one preview that is used
    // again, while the first layout's two static boxes go. With 30 children after the first call
    // there are 28 once the boxes are gone, then 29 more: 57, which is 2 * 30 - 1 - 2.
    EXPECT_EQ(pane->GetChildren().size(), 2 * children - 1 - boxes);
    // The one preview moved into the new layout.
    ASSERT_NE(preview->GetContainingSizer(), nullptr);
    // The second argument makes the search go into nested sizers; without it only the direct
    // entries of the top sizer count.
    EXPECT_TRUE(second->GetItem(preview, true) != nullptr);
}

TEST_F(ProgramLayouts, AMissingCustomControlIsLeftOut)
{
    auto* page = new wxPanel(frame, wxID_ANY);
    wxSizer* top = BitmapChooserDialogFunc(page, false, true);
    ASSERT_NE(top, nullptr);
    // The rest of the layout must still be built around the gap.
    EXPECT_NE(page->FindWindow(wxID_OK), nullptr);
    EXPECT_EQ(page->FindWindow(ID_IMPORT_PREVIEW), nullptr);
}

TEST_F(ProgramLayouts, SharedIdsStayWithinTheirOwnWindow)
{
    // Both pages live in the same frame, so the frame holds several windows with the same id. A
    // lookup that starts at a page searches that page and what is in it, which is why owners must
    // look up controls from their own window and not from the frame.
    wxPanel* settings = NewPage(MiscSettingsPageTable());
    MiscSettingsPageFunc(settings, false, true);
    wxPanel* pane = NewPage(ToolPanelTable());
    ToolPanelFunc(pane, false, true);
    for (int id : {ID_DISABLED, ID_NO_TRANSLATE, ID_TEXT})
    {
        EXPECT_EQ(settings->FindWindow(id)->GetParent(), settings) << id;
        EXPECT_EQ(pane->FindWindow(id)->GetParent(), pane) << id;
    }
    // The tool pane's one window with id 10000 is its label field.
    EXPECT_NE(wxDynamicCast(pane->FindWindow(ID_TEXT), wxTextCtrl), nullptr);
}

TEST_F(ProgramLayouts, AboutBoxIsFittedAndCentredOnItsParent)
{
    // The frame gets its final place and size before the box opens, because the box is centred on
    // it and measured against it.
    frame->SetSize(100, 80, 900, 700);
    WaitForDrawn(frame);
    // The checks run inside the callback. Without this flag a box that never opened would skip
    // them all and the test would still pass.
    bool seen = false;
    // The expectation has to be set up before ShowAboutBox, which returns only after the box has
    // been closed.
    ExpectModalCall(
        [&](wxDialog* dialog) {
            seen = true;
            EXPECT_EQ(dialog->GetTitle(), "Panelsmith");
            EXPECT_EQ(dialog->GetParent(), frame);
            wxSizer* top = dialog->GetSizer();
            EXPECT_NE(top, nullptr);
            // A plain return takes the place of ASSERT_NE, which returns no value and so cannot be
            // used in a function that has to give back a button id.
            if (!top)
                return wxID_OK;
            EXPECT_EQ(dialog->GetClientSize(), top->GetMinSize());
            EXPECT_EQ(dialog->GetMinClientSize(), top->GetMinSize());
            // Halving whole pixels loses up to half a pixel for each window: a box 301 wide at x
            // 100 has its centre at 250 here, not 250.5. The tolerance of 2 allows for that.
            const wxPoint centre = dialog->GetScreenRect().GetPosition() + dialog->GetSize() / 2;
            const wxPoint parentCentre = frame->GetScreenRect().GetPosition() + frame->GetSize() / 2;
            EXPECT_NEAR(centre.x, parentCentre.x, 2);
            EXPECT_NEAR(centre.y, parentCentre.y, 2);

            auto* logo = wxDynamicCast(dialog->FindWindow(ID_ABOUT_LOGO), wxStaticBitmap);
            // The null test comes first in each of these conditions, so a missing control or one
            // of another class fails the check without being used.
            EXPECT_TRUE(logo && logo->GetBitmap().GetSize() == wxSize(32, 32));
            auto* text = wxDynamicCast(dialog->FindWindow(ID_TEXT), wxStaticText);
            EXPECT_TRUE(text && text->GetLabel() == kAboutVersionText);
            // The line before follows the constant wherever it goes; this one pins the name and
            // version a person reads at the top of the box.
            EXPECT_TRUE(text && text->GetLabel().StartsWith("Panelsmith 2.13\n"));
            EXPECT_NE(wxDynamicCast(dialog->FindWindow(ID_LINE), wxStaticLine), nullptr);
            auto* ok = wxDynamicCast(dialog->FindWindow(wxID_OK), wxButton);
            EXPECT_TRUE(ok && ok->GetLabel() == "OK");
            return wxID_OK;
        },
        "About box");
    ShowAboutBox(frame);
    EXPECT_TRUE(seen);
    // The box is deleted by the event loop after its modal run, so without this it could still be
    // in the list of top-level windows searched next.
    PumpEvents();
    for (wxWindow* window : wxTopLevelWindows)
        EXPECT_NE(window->GetLabel(), "Panelsmith") << "the About box is destroyed after its run";
}

TEST_F(ProgramLayouts, WrappingSpinControlsWrapUnderTheArrowKeys)
{
    auto* dialog = new wxDialog(frame, wxID_ANY, "Toolbar");
    ToolBarDialogFunc(dialog, true, true);
    // Simulated keys go through the real input system, so the dialog has to be on the screen and
    // drawn before any are sent.
    dialog->Show();
    WaitForDrawn(dialog);
    // Each case starts at one end of a control's range and expects the other end after one key: up
    // from 10 gives 0, and down from 2 gives 64. The start value is set anew each time, so the
    // cases do not depend on their order.
    struct Case
    {
        int id;
        int from;
        int key;
        int to;
    };
    const Case cases[] = {
        {ID_TOOL_SPINCTRL, 10, WXK_UP, 0},
        {ID_TOOL_SPINCTRL, 0, WXK_DOWN, 10},
        {ID_TOOLBAR_BITMAP_WIDTH, 64, WXK_UP, 2},
        {ID_TOOLBAR_BITMAP_HEIGHT, 2, WXK_DOWN, 64},
    };
    wxUIActionSimulator sim;
    for (const Case& c : cases)
    {
        auto* spin = wxDynamicCast(dialog->FindWindow(c.id), wxSpinCtrl);
        // Leaving the test here skips the Destroy at the end, but the dialog is a child of the
        // frame and goes with it in TearDown.
        ASSERT_NE(spin, nullptr);
        spin->SetValue(c.from);
        // Without a window manager the keyboard goes to the window under the
        // pointer once an earlier test has taken the focus and given it back.
        const wxPoint at = spin->GetScreenRect().GetPosition() + wxPoint(4, 4);
        sim.MouseMove(at);
        spin->SetFocus();
        // The pointer moves asynchronously; a key sent before it arrives could go to another
        // window.
        WaitForPointer(at);
        sim.Char(c.key);
        // The key is handled by the event loop, so the value read before this would still be the
        // start value.
        WaitForInputHandled();
        EXPECT_EQ(spin->GetValue(), c.to) << c.id << " from " << c.from;
    }
    dialog->Destroy();
}
