// The splitter window dialog, and the rule both it and the notebook dialog
// follow for the dialogs they offer: never one from which the holding
// dialog can be reached through pages and panes, however long the chain.
#include "propdlg_test_support.h"

#include "items/DocumentBuilding.h"
#include "items/NotebookItem.h"
#include "items/SplitterWindowItem.h"
#include "model/UndoAction.h"
#include "propdlg/NotebookPropertyDialog.h"
#include "propdlg/SplitterWindowPropertyDialog.h"
#include "propdlg/WindowDialogSupport.h"

using namespace propdlg;

namespace {

constexpr int kNoBorder = 0x00200000;
constexpr int kSplitterDialogGuiSunken = 0x08000000;
constexpr int kSplitterDialogGuiClipChildren = 0x00400000;
constexpr int kNoSash = 0x10;
constexpr int kBorder = 0x200;
constexpr int k3d = 0x300;
constexpr int kLiveUpdate = 0x80;
constexpr int kPermitUnsplit = 0x40;

wxArrayString SplitterDialogGuiEntries(const wxChoice* choice)
{
    return choice->GetStrings();
}

wxArrayString Strings(std::initializer_list<const char*> texts)
{
    wxArrayString strings;
    for (const char* text : texts)
        strings.Add(text);
    return strings;
}

}  // namespace

class SplitterDialogTest : public PropertyDialogTest
{
protected:
    SplitterWindowItem* AddSplitter(int style, SizerItem* sizer = nullptr)
    {
        return Add(new SplitterWindowItem(NewControlArgs(sizer ? sizer : root, "ID_SPLITTER").Style(style)),
                   sizer);
    }
    DialogResourceItem* AddDialog(const wxString& name) { return ::AddDialog(*doc, name, nullptr); }
};

TEST_F(SplitterDialogTest, TheOnlyDialogOffersNoPane)
{
    SplitterWindowItem* splitter = AddSplitter(0);
    SplitterWindowPropertyDialog dlg(nullptr, splitter, context);
    EXPECT_EQ(dlg.GetTitle(), "wxSplitterWindow dialog");
    for (wxChoice* choice : {dlg.m_firstPageChoice, dlg.m_secondPageChoice}) {
        EXPECT_EQ(SplitterDialogGuiEntries(choice), Strings({"(None)"}));
        EXPECT_EQ(choice->GetSelection(), 0);
    }
    EXPECT_TRUE(dlg.m_noSplitRadio->GetValue());
    EXPECT_TRUE(PressOk(dlg));
    EXPECT_EQ(splitter->PaneDialog(0), nullptr);
    EXPECT_EQ(splitter->PaneDialog(1), nullptr);
    ASSERT_EQ(undo.size(), 1u);
    EXPECT_EQ(undo[0].description, "Edit splitter window");
    EXPECT_EQ(undo[0].item, dialog);
}

TEST_F(SplitterDialogTest, PanesAreChosenAmongTheOtherDialogs)
{
    DialogResourceItem* first = AddDialog("FirstFunc");
    DialogResourceItem* second = AddDialog("SecondFunc");
    SplitterWindowItem* splitter = AddSplitter(0);
    splitter->panes[0].Set(first);
    splitter->panes[1].Set(second);
    splitter->splitMode = 2;

    SplitterWindowPropertyDialog dlg(nullptr, splitter, context);
    EXPECT_EQ(SplitterDialogGuiEntries(dlg.m_firstPageChoice), Strings({"(None)", "FirstFunc", "SecondFunc"}));
    EXPECT_EQ(dlg.m_firstPageChoice->GetStringSelection(), "FirstFunc");
    EXPECT_EQ(dlg.m_secondPageChoice->GetStringSelection(), "SecondFunc");
    EXPECT_TRUE(dlg.m_splitVerticalRadio->GetValue());
    Choose(dlg.m_firstPageChoice, "(None)");
    EXPECT_TRUE(PressOk(dlg));
    EXPECT_EQ(splitter->PaneDialog(0), nullptr);
    EXPECT_EQ(splitter->PaneDialog(1), second);

    // The same dialog may fill both panes.
    SplitterWindowPropertyDialog again(nullptr, splitter, context);
    Choose(again.m_firstPageChoice, "SecondFunc");
    EXPECT_TRUE(PressOk(again));
    EXPECT_EQ(splitter->PaneDialog(0), second);
    EXPECT_EQ(splitter->PaneDialog(1), second);
}

TEST_F(SplitterDialogTest, SplitModes)
{
    struct Case
    {
        int stored;
        int shown;   // 0 don't split, 1 horizontally, 2 vertically
        int chosen;  // the radio selected before OK
        int written;
    };
    // A mode the buttons don't stand for shows "Don't split" and stays as
    // stored until another button is chosen.
    const Case cases[] = {{0, 0, 1, 1}, {1, 1, 2, 2}, {2, 2, 0, 0}, {7, 0, 0, 7}, {7, 0, 2, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        SplitterWindowItem* splitter = AddSplitter(0);
        splitter->splitMode = c.stored;
        SplitterWindowPropertyDialog dlg(nullptr, splitter, context);
        wxRadioButton* radios[] = {dlg.m_noSplitRadio, dlg.m_splitHorizontalRadio, dlg.m_splitVerticalRadio};
        for (int mode = 0; mode < 3; ++mode)
            EXPECT_EQ(radios[mode]->GetValue(), mode == c.shown) << mode;
        Select(radios[c.chosen]);
        EXPECT_TRUE(PressOk(dlg));
        EXPECT_EQ(splitter->splitMode, c.written);
    }
}

TEST_F(SplitterDialogTest, StyleBoxes)
{
    struct Case
    {
        int style;
        bool is3d, liveUpdate, permitUnsplit, clipChildren, sunken;
        wxCheckBox* SplitterWindowPropertyDialog::*flip;  // ticked the other way before OK
        int stored;
    };
    const Case cases[] = {
        // wxSP_BORDER alone ticks the 3D box, which left alone keeps it as
        // it is; wxSP_NOSASH has no box and is kept, and the border box
        // left alone writes no border bit.
        {kBorder | kNoSash, true, false, false, false, false, &SplitterWindowPropertyDialog::m_liveUpdateCheck,
         kBorder | kLiveUpdate | kNoSash},
        {kBorder, true, false, false, false, false, &SplitterWindowPropertyDialog::m_3dCheck, 0},
        {k3d | kSplitterDialogGuiSunken, true, false, false, false, true, &SplitterWindowPropertyDialog::m_sunkenBorderCheck,
         k3d | kNoBorder},
        {kPermitUnsplit | kSplitterDialogGuiClipChildren, false, false, true, true, false,
         &SplitterWindowPropertyDialog::m_sunkenBorderCheck, kPermitUnsplit | kSplitterDialogGuiClipChildren | kSplitterDialogGuiSunken},
        // The full-sash box stands for nothing: ticking it writes the other
        // boxes as they are.
        {kLiveUpdate | kSplitterDialogGuiSunken, false, true, false, false, true, &SplitterWindowPropertyDialog::m_fullSashCheck,
         kLiveUpdate | kSplitterDialogGuiSunken},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.style);
        SplitterWindowItem* splitter = AddSplitter(c.style);
        SplitterWindowPropertyDialog dlg(nullptr, splitter, context);
        EXPECT_EQ(dlg.m_3dCheck->IsChecked(), c.is3d);
        EXPECT_EQ(dlg.m_liveUpdateCheck->IsChecked(), c.liveUpdate);
        EXPECT_EQ(dlg.m_permitUnsplitCheck->IsChecked(), c.permitUnsplit);
        EXPECT_EQ(dlg.m_clipChildrenCheck->IsChecked(), c.clipChildren);
        EXPECT_EQ(dlg.m_sunkenBorderCheck->IsChecked(), c.sunken);
        EXPECT_FALSE(dlg.m_fullSashCheck->IsChecked());
        wxCheckBox* flip = dlg.*(c.flip);
        Tick(flip, !flip->IsChecked());
        EXPECT_TRUE(PressOk(dlg));
        EXPECT_EQ(splitter->GetStyle(), c.stored);
    }
}

TEST_F(SplitterDialogTest, MinimalPaneSizeAndLabels)
{
    SplitterWindowItem* splitter = AddSplitter(0);
    splitter->minimumPaneSize = 40;
    SplitterWindowPropertyDialog dlg(nullptr, splitter, context);
    EXPECT_EQ(dlg.m_minPaneSizeSpin->GetValue(), 40);
    EXPECT_EQ(dlg.m_minPaneSizeSpin->GetMax(), 1000);
    EXPECT_EQ(dlg.m_permitUnsplitCheck->GetLabel(), "Set wxSP_PERMIT_UNSPLIT (even if min size > 0) style flag");
    EXPECT_EQ(dlg.m_clipChildrenCheck->GetLabel(), "Set wxCLIP_CHILDREN style (MSW only)");
    SetSpin(dlg.m_minPaneSizeSpin, 0);
    EXPECT_TRUE(PressOk(dlg));
    EXPECT_EQ(splitter->minimumPaneSize, 0);
    // Untouched style boxes rewrite nothing.
    EXPECT_EQ(splitter->GetStyle(), 0);
}

// A (MyDialogFunc) shows B in a splitter pane; C has a notebook page
// showing A, D a splitter pane showing C; E stands alone and B's own
// notebook already shows F. From B's notebook and splitter neither A, C
// nor D may be offered (each leads back to B), nor B itself.
class PageCycleTest : public SplitterDialogTest
{
protected:
    void SetUp() override
    {
        SplitterDialogTest::SetUp();
        b = AddDialog("BFunc");
        c = AddDialog("CFunc");
        d = AddDialog("DFunc");
        e = AddDialog("EFunc");
        f = AddDialog("FFunc");
        AddSplitter(0)->panes[0].Set(b);
        auto* toA = Add(new NotebookItem(NewControlArgs(c->GetRootSizer(), "ID_NOTEBOOK")), c->GetRootSizer());
        toA->pages.emplace_back("A", dialog);
        AddSplitter(0, d->GetRootSizer())->panes[1].Set(c);
        bNotebook = Add(new NotebookItem(NewControlArgs(b->GetRootSizer(), "ID_NOTEBOOK")), b->GetRootSizer());
        bNotebook->pages.emplace_back("F", f);
        bSplitter = AddSplitter(0, b->GetRootSizer());
    }

    DialogResourceItem *b, *c, *d, *e, *f;
    NotebookItem* bNotebook;
    SplitterWindowItem* bSplitter;
};

TEST_F(PageCycleTest, OnlyDialogsThatCannotLeadBackAreOffered)
{
    const std::vector<DialogResourceItem*> expected = {e, f};
    EXPECT_EQ(OfferedPageDialogs(bNotebook, doc.get()), expected);
    EXPECT_EQ(OfferedPageDialogs(bSplitter, doc.get()), expected);

    SplitterWindowPropertyDialog splitterDialog(nullptr, bSplitter, context);
    EXPECT_EQ(SplitterDialogGuiEntries(splitterDialog.m_firstPageChoice), Strings({"(None)", "EFunc", "FFunc"}));
    EXPECT_EQ(SplitterDialogGuiEntries(splitterDialog.m_secondPageChoice), Strings({"(None)", "EFunc", "FFunc"}));
    NotebookPropertyDialog notebookDialog(nullptr, bNotebook, context);
    EXPECT_EQ(SplitterDialogGuiEntries(notebookDialog.m_dialogChoice), Strings({"(None)", "EFunc", "FFunc"}));

    // Once E shows B, E leads back too.
    Add(new NotebookItem(NewControlArgs(e->GetRootSizer(), "ID_NOTEBOOK")), e->GetRootSizer())
        ->pages.emplace_back("B", b);
    EXPECT_EQ(OfferedPageDialogs(bSplitter, doc.get()), std::vector<DialogResourceItem*>{f});
    // From A, whose splitter shows B: everything but A, C and D.
    EXPECT_EQ(OfferedPageDialogs(root->GetChild(0), doc.get()), (std::vector<DialogResourceItem*>{b, e, f}));
}

TEST_F(PageCycleTest, APaneThatWouldLeadBackIsKeptButNotOffered)
{
    // A pane loaded with a reference that closes a loop (the writers and
    // previews stop there) shows no selection; OK leaves it as it is.
    bSplitter->panes[0].Set(c);
    SplitterWindowPropertyDialog dlg(nullptr, bSplitter, context);
    EXPECT_EQ(dlg.m_firstPageChoice->GetSelection(), wxNOT_FOUND);
    EXPECT_TRUE(PressOk(dlg));
    EXPECT_EQ(bSplitter->PaneDialog(0), c);
}

TEST_F(SplitterDialogTest, ShowsEverythingWhole)
{
    AddDialog("FirstFunc");
    SplitterWindowPropertyDialog dlg(nullptr, AddSplitter(k3d | kSplitterDialogGuiSunken), context);
    ShowAndCheck(dlg, "SplitterWindowPropertyDialog");
}
