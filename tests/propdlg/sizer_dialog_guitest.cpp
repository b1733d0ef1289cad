// The sizer's property dialog: the kind radio box and the settings page of
// each kind, the access variable, switching kinds, the growable rows and
// columns parser and the write-back with its one undo step.
#include "propdlg_test_support.h"

#include "items/SizerItem.h"
#include "items/SpacerItem.h"
#include "model/Record.h"
#include "model/UndoAction.h"
#include "propdlg/PropertyDialogs.h"
#include "propdlg/SizerPropertyDialog.h"

using namespace propdlg;

namespace {

// The labels of the page shown.
wxArrayString PageLabels(const SizerPropertyDialog& dialog)
{
    // The labels come in the order of m_pageLabels, and callers take the first one as the mark of
    // the page. Switching the kind changes the list, so it has to be read again after each switch.
    wxArrayString labels;
    for (wxStaticText* label : dialog.m_pageLabels)
        labels.Add(label->GetLabel());
    return labels;
}

}  // namespace

class SizerDialogTest : public PropertyDialogTest
{
protected:
    // The sizer goes into root, so its parent's parent is the dialog resource, the item the undo
    // step is expected to name.
    SizerItem* AddSizer(int subKind) { return Add(new SizerItem(subKind, root, 0, SizerAll, 5)); }
};

TEST(SizerDialogParser, GrowableIndicesAreTakenAsTyped)
{
    struct Case
    {
        const char* text;
        std::vector<int> indices;
    };
    // A piece counts only if it is a plain decimal number after blanks around it are dropped. In
    // "1x,-1,+2,0x3,3" that leaves the 3 alone. 99999 fits an int and is kept, while 99999999999
    // is above 2147483647 and is dropped, not cut down to some other index.
    const Case cases[] = {
        {"", {}},
        {"0", {0}},
        {"0,2", {0, 2}},
        {"2,0,,x,2", {2, 0, 2}},  // empty and other pieces dropped, duplicates kept
        {" 1, 3", {1, 3}},        // leading blanks
        {"1 ,3 ", {1, 3}},        // trailing blanks
        {"1x,-1,+2,0x3,3", {3}},  // only plain decimal numbers
        {"12,99999", {12, 99999}},  // the grid's size is the preview's business
        {"99999999999,1", {1}},      // no index beyond what the item stores
        {",,", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SizerPropertyDialog::ParseIndexList(c.text), c.indices) << c.text;
    // The way back writes commas without blanks. A list that was parsed and formatted can
    // therefore differ from the typed text: " 1, 3" comes back as "1,3".
    EXPECT_EQ(SizerPropertyDialog::FormatIndexList({0, 2}), "0,2");
    EXPECT_EQ(SizerPropertyDialog::FormatIndexList({}), "");
}

TEST_F(SizerDialogTest, OpensOnThePageOfItsKind)
{
    struct Case
    {
        int subKind;
        int radio;
        const char* firstLabel;
        bool titleShown;
        bool gridShown;
        bool growablesShown;
    };
    const Case cases[] = {
        {desHBoxSizer, 0, "No settings for wxBoxSizer", false, false, false},
        {desVBoxSizer, 1, "No settings for wxBoxSizer", false, false, false},
        {desHStaticBoxSizer, 2, "Title:", true, false, false},
        {desVStaticBoxSizer, 3, "Title:", true, false, false},
        {desGridSizer, 4, "Columns:", false, true, false},
        {desFlexGridSizer, 5, "Columns:", false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.subKind);
        SizerPropertyDialog dialog(nullptr, AddSizer(c.subKind), context);
        EXPECT_EQ(dialog.GetTitle(), "wxSizer dialog");
        EXPECT_EQ(dialog.m_kindRadio->GetSelection(), c.radio);
        EXPECT_EQ(dialog.m_kindIndex, c.radio);
        // The radio index is also the index into Kinds(), so the table and the radio box must keep
        // the same order. A kind inserted in the middle shifts the numbers used throughout these
        // tests.
        EXPECT_EQ(dialog.m_kindRadio->GetString(c.radio), SizerPropertyDialog::Kinds()[c.radio].label);
        // Asserted because the next line reads the first label.
        ASSERT_FALSE(PageLabels(dialog).empty());
        EXPECT_EQ(PageLabels(dialog)[0], c.firstLabel);
        // Entry controls exist only once their page was built.
        EXPECT_EQ(dialog.m_titleText != nullptr, c.titleShown);
        EXPECT_EQ(dialog.m_columnsSpin != nullptr, c.gridShown);
        EXPECT_EQ(dialog.m_growableRowsText != nullptr, c.growablesShown);
    }
}

TEST_F(SizerDialogTest, NewSizersShowTheItemDefaults)
{
    SizerPropertyDialog grid(nullptr, AddSizer(desGridSizer), context);
    EXPECT_TRUE(grid.m_fixedColumnsRadio->GetValue());
    EXPECT_FALSE(grid.m_fixedRowsRadio->GetValue());
    // Both counts show 2 although only the columns are fixed: the radio decides which of the two
    // numbers is in force, and the other is still shown.
    EXPECT_EQ(grid.m_columnsSpin->GetValue(), 2);
    EXPECT_EQ(grid.m_rowsSpin->GetValue(), 2);
    EXPECT_EQ(grid.m_hgapSpin->GetValue(), 0);
    EXPECT_EQ(grid.m_vgapSpin->GetValue(), 0);
    EXPECT_FALSE(grid.m_accessCheck->IsChecked());
    // The access variable's text is open for typing only while its box is ticked, so a test that
    // types a name ticks the box first.
    EXPECT_FALSE(grid.m_accessText->IsEnabled());

    SizerPropertyDialog box(nullptr, AddSizer(desVStaticBoxSizer), context);
    EXPECT_EQ(box.m_titleText->GetValue(), "Text");
    EXPECT_FALSE(box.m_customFontCheck->IsChecked());
    EXPECT_EQ(box.m_fontFamilyChoice->GetStringSelection(), "wxROMAN");
    EXPECT_EQ(box.m_fontStyleChoice->GetStringSelection(), "wxNORMAL");
    EXPECT_EQ(box.m_fontSizeSpin->GetValue(), 12);

    SizerItem* flex = AddSizer(desFlexGridSizer);
    flex->growableColumns = {0, 2};
    flex->growableRows = {1};
    SizerPropertyDialog flexDialog(nullptr, flex, context);
    EXPECT_EQ(flexDialog.m_growableColumnsText->GetValue(), "0,2");
    EXPECT_EQ(flexDialog.m_growableRowsText->GetValue(), "1");
}

TEST_F(SizerDialogTest, SwitchingKindsKeepsWhatWasTypedAndSetsTheKind)
{
    SizerItem* sizer = AddSizer(desVStaticBoxSizer);
    SizerPropertyDialog dialog(nullptr, sizer, context);
    Type(dialog.m_titleText, "Options");
    Select(dialog.m_kindRadio, 4);
    EXPECT_EQ(dialog.m_kindIndex, 4);
    // The title control is hidden, not destroyed. That keeps the pointer good and the typed text
    // in place for the return to a static box page.
    EXPECT_FALSE(dialog.m_titleText->IsShown());
    EXPECT_TRUE(dialog.m_columnsSpin->IsShown());
    SetSpin(dialog.m_columnsSpin, 3);
    Select(dialog.m_kindRadio, 1);
    EXPECT_EQ(PageLabels(dialog), wxArrayString(1, "No settings for wxBoxSizer"));
    EXPECT_FALSE(dialog.m_columnsSpin->IsShown());
    // The dialog opened on index 3, the vertical static box, and this is index 2, the horizontal
    // one. Both use the same title page, so the text typed under one shows under the other.
    Select(dialog.m_kindRadio, 2);
    EXPECT_TRUE(dialog.m_titleText->IsShown());
    EXPECT_EQ(dialog.m_titleText->GetValue(), "Options");
    Select(dialog.m_kindRadio, 4);
    EXPECT_EQ(dialog.m_columnsSpin->GetValue(), 3);
    Select(dialog.m_kindRadio, 2);

    EXPECT_TRUE(PressOk(dialog));
    EXPECT_EQ(sizer->GetSubKind(), desHStaticBoxSizer);
    // Only the sub kind changes, and the name follows it. Kind and control kind have to stay as
    // they were, since the item remains a sizer element.
    EXPECT_EQ(sizer->GetKind(), desElement);
    EXPECT_EQ(sizer->GetControlKind(), 0);
    EXPECT_EQ(sizer->GetName(), "wxStaticBoxSizer H");
    EXPECT_EQ(sizer->label, "Options");
    // The grid page was built, so its (hidden) values are written too.
    EXPECT_EQ(sizer->columns, 3);
    ASSERT_EQ(undo.size(), 1u);
    EXPECT_EQ(undo[0].type, UndoDialogContent);
    EXPECT_EQ(undo[0].item, dialog.m_item->GetParent()->GetParent());
    EXPECT_EQ(undo[0].description, "Edit sizer");
}

TEST_F(SizerDialogTest, ABoxSizerTurnedIntoAGridTakesTheGridsValues)
{
    SizerItem* sizer = AddSizer(desVBoxSizer);
    sizer->columns = 4;
    // With fixed rows the 3 is in force and the 4 columns are only a stored number. A vertical box
    // uses neither, but the item keeps both, and the grid page must pick them up when it is first
    // built after the switch.
    sizer->fixedColumns = false;
    sizer->rows = 3;
    // Three rows of three columns.
    for (int i = 0; i < 9; ++i)
        Add(new SpacerItem(desSpace, sizer, 0, 0, 0), sizer);
    SizerPropertyDialog dialog(nullptr, sizer, context);
    Select(dialog.m_kindRadio, 5);
    EXPECT_TRUE(dialog.m_fixedRowsRadio->GetValue());
    // The empty piece and the x are dropped without a refusal, and the order typed is kept, so {2,
    // 0} is stored. With nine entries in three rows the columns are 0 to 2 and the rows 0 to 2, so
    // these indices lie inside.
    Type(dialog.m_growableColumnsText, "2,0,,x");
    Type(dialog.m_growableRowsText, " 1");
    EXPECT_TRUE(PressOk(dialog));
    EXPECT_EQ(sizer->GetSubKind(), desFlexGridSizer);
    EXPECT_EQ(sizer->GetName(), "wxFlexGridSizer");
    EXPECT_FALSE(sizer->fixedColumns);
    EXPECT_EQ(sizer->columns, 4);
    EXPECT_EQ(sizer->rows, 3);
    EXPECT_EQ(sizer->growableColumns, (std::vector<int>{2, 0}));
    EXPECT_EQ(sizer->growableRows, (std::vector<int>{1}));
}

TEST_F(SizerDialogTest, AnUnchangedOkRewritesOnlyTheSameValues)
{
    // Values the controls cannot show or do not offer: no rows, a font
    // family the list lacks, a size above the spin's range, growable
    // indices outside the grid and twice.
    SizerItem* flex = AddSizer(desFlexGridSizer);
    flex->rows = 0;
    flex->fixedColumns = true;
    // Typed by the user, a repeated 1 or a 9 outside the grid would be refused, as the next test
    // shows. Here they were in the item before and are not touched, so OK lets them pass and
    // writes them back as they are.
    flex->growableColumns = {1, 1, 9};
    flex->SetHasVariable(true);
    flex->SetVariableName("m_sizer");
    SizerItem* box = AddSizer(desHStaticBoxSizer);
    box->fontFamily = "wxDEFAULT";
    box->fontSize = 72;
    box->customFont = true;
    for (SizerItem* sizer : {flex, box}) {
        SCOPED_TRACE(sizer->GetName());
        const std::string before = ItemRecordBytes(*sizer);
        // Cleared for each sizer, because every OK adds its step even when nothing changed and the
        // count below expects just one.
        undo.clear();
        SizerPropertyDialog dialog(nullptr, sizer, context);
        EXPECT_TRUE(PressOk(dialog));
        EXPECT_EQ(ItemRecordBytes(*sizer), before);
        ASSERT_EQ(undo.size(), 1u);
        EXPECT_EQ(undo[0].description, "Edit sizer");
    }
}

// A growable row or column outside the grid (or given twice) makes the
// toolkit assert in every output: refused where it is typed, and when the
// grid is changed under it; an access variable only as generated code can
// hold it.
TEST_F(SizerDialogTest, GrowablesOutsideTheGridAndBadVariablesAreRefused)
{
    struct Case
    {
        const char* what;
        const char* columns;  // typed growable columns; null: left alone
        const char* rows;
        int columnCount;      // 0: left alone (2)
        const char* variable;  // null: no access variable
        const char* refusal;   // null: accepted
    };
    // Two fixed columns and five entries: three rows.
    const Case cases[] = {
        {"inside", "0,1", "0,2", 0, nullptr, nullptr},
        {"a column outside", "0,5", nullptr, 0, nullptr, "growable column 5 lies outside the grid, which has 2 columns"},
        {"a row outside", nullptr, "3", 0, nullptr, "growable row 3 lies outside the grid, which has 3 rows"},
        {"a column twice", "1,1", nullptr, 0, nullptr, "growable column 1 is given twice"},
        {"fewer columns under a growable", "1", nullptr, 1, nullptr, "growable column 1"},
        {"more rows after fewer columns", nullptr, "4", 1, nullptr, nullptr},
        {"a variable with a blank", nullptr, nullptr, 0, "m sizer", "holds a blank"},
        {"a variable that is a keyword", nullptr, nullptr, 0, "for", "keyword"},
        {"a variable used by a function", nullptr, nullptr, 0, "MyDialogFunc",
         "already used by dialog \"MyDialogFunc\""},
        {"a good variable", nullptr, nullptr, 0, "m_grid", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        SizerItem* flex = AddSizer(desFlexGridSizer);
        // The entries are needed for the check of the rows: with fixed columns the number of rows
        // comes from them, five entries in two columns making three rows, the last one half
        // filled.
        for (int i = 0; i < 5; ++i)
            Add(new SpacerItem(desSpace, flex, 0, 0, 0), flex);
        const std::string before = ItemRecordBytes(*flex);
        SizerPropertyDialog dialog(nullptr, flex, context);
        if (c.columns)
            Type(dialog.m_growableColumnsText, c.columns);
        if (c.rows)
            Type(dialog.m_growableRowsText, c.rows);
        // Set after the growable fields, so the change of the grid comes under indices already
        // typed. The refusal is expected at OK, not while the number changes.
        if (c.columnCount)
            SetSpin(dialog.m_columnsSpin, c.columnCount);
        if (c.variable) {
            Tick(dialog.m_accessCheck, true);
            Type(dialog.m_accessText, c.variable);
        }
        if (c.refusal)
            ExpectModal(wxID_OK, c.refusal);
        EXPECT_EQ(PressOk(dialog), !c.refusal);
        CheckModalExpectations();
        if (c.refusal) {
            // A refused field must hold back the whole write-back, including a changed column
            // count that would have been valid by itself.
            EXPECT_EQ(ItemRecordBytes(*flex), before);
            EXPECT_TRUE(undo.empty());
        }
    }
}

TEST_F(SizerDialogTest, AccessAndFontBoxes)
{
    SizerItem* sizer = AddSizer(desVStaticBoxSizer);
    sizer->SetHasVariable(true);
    sizer->SetVariableName("m_box");
    SizerPropertyDialog dialog(nullptr, sizer, context);
    EXPECT_TRUE(dialog.m_accessCheck->IsChecked());
    EXPECT_TRUE(dialog.m_accessText->IsEnabled());
    EXPECT_EQ(dialog.m_accessText->GetValue(), "m_box");
    // Unticking only disables the label and the text. The name stays in the field and is written
    // at OK with HasVariable false, so ticking the box later brings m_box back.
    Tick(dialog.m_accessCheck, false);
    EXPECT_FALSE(dialog.m_accessText->IsEnabled());
    EXPECT_FALSE(dialog.m_accessLabel->IsEnabled());
    EXPECT_EQ(dialog.m_accessText->GetValue(), "m_box");

    const std::function<void()> changes[] = {
        [&] { Choose(dialog.m_fontFamilyChoice, "wxSWISS"); },
        [&] { Choose(dialog.m_fontStyleChoice, "wxBOLD"); },
        [&] { SetSpin(dialog.m_fontSizeSpin, 20); },
    };
    for (const auto& change : changes) {
        Tick(dialog.m_customFontCheck, false);
        change();
        EXPECT_TRUE(dialog.m_customFontCheck->IsChecked());
    }
    // The three changes leave the box ticked, so it is cleared once more before OK. The font
    // values are then stored with customFont false.
    Tick(dialog.m_customFontCheck, false);

    EXPECT_TRUE(PressOk(dialog));
    EXPECT_FALSE(sizer->HasVariable());
    EXPECT_EQ(sizer->GetVariableName(), "m_box");
    EXPECT_FALSE(sizer->customFont);
    EXPECT_EQ(sizer->fontFamily, "wxSWISS");
    EXPECT_EQ(sizer->fontStyle, "wxBOLD");
    EXPECT_EQ(sizer->fontSize, 20);
}

TEST_F(SizerDialogTest, CancelRecordsNothing)
{
    SizerItem* sizer = AddSizer(desGridSizer);
    const std::string before = ItemRecordBytes(*sizer);
    ASSERT_TRUE(HasPropertyDialog(*sizer));
    // The dialog runs modally inside RunPropertyDialog, so the handler that works its controls and
    // answers Cancel has to be registered first. It must find a dialog with the title given as the
    // second argument.
    ExpectModalCall(
        [](wxDialog* shown) {
            auto* dialog = dynamic_cast<SizerPropertyDialog*>(shown);
            if (dialog) {
                Select(dialog->m_kindRadio, 0);
                // The switch to a box sizer has just hidden this spin control, but it exists
                // because the dialog opened on the grid page. Both a kind and a value have thus
                // been changed when Cancel comes.
                SetSpin(dialog->m_columnsSpin, 7);
            }
            return wxID_CANCEL;
        },
        "wxSizer dialog");
    EXPECT_EQ(RunPropertyDialog(nullptr, *sizer, context), wxID_CANCEL);
    EXPECT_EQ(ItemRecordBytes(*sizer), before);
    EXPECT_TRUE(undo.empty());
}

TEST_F(SizerDialogTest, EveryPageShowsEverythingWhole)
{
    // The two arrays run in parallel, and the loop takes its length from the first. One of each
    // pair of box kinds is enough, because horizontal and vertical share their page.
    const int kinds[] = {desVBoxSizer, desVStaticBoxSizer, desGridSizer, desFlexGridSizer};
    const char* names[] = {"SizerPropertyDialog-box", "SizerPropertyDialog-staticbox", "SizerPropertyDialog-grid",
                           "SizerPropertyDialog-flexgrid"};
    for (size_t i = 0; i < std::size(kinds); ++i) {
        SizerPropertyDialog dialog(nullptr, AddSizer(kinds[i]), context);
        ShowAndCheck(dialog, names[i]);
    }
    // A dialog opened on a box sizer makes room when the larger pages come.
    SizerPropertyDialog dialog(nullptr, AddSizer(desHBoxSizer), context);
    // Index 5 is the flexible grid, whose page holds the growable fields besides those of the
    // plain grid, while the dialog was laid out for a page with a single label.
    Select(dialog.m_kindRadio, 5);
    ShowAndCheck(dialog, "SizerPropertyDialog-switched");
}
