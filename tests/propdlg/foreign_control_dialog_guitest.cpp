// The foreign control's property dialog: identifier, the four creation
// lines kept exactly as typed, the size, the name check and the undo step.
#include "propdlg_test_support.h"

#include "items/ForeignControlItem.h"
#include "model/Record.h"
#include "model/UndoAction.h"
#include "propdlg/ForeignControlPropertyDialog.h"
#include "propdlg/PropertyDialogs.h"

using namespace propdlg;

// Edits a control whose creation code is typed by the user, and checks the values on opening, what
// OK stores, which identifier names are refused and what Cancel leaves. Tests add a control to the
// fixture's root sizer or to another dialog's sizer, type into the fields and press OK, or run the
// dialog modally with a prepared answer. Where nothing may change, the item's whole record is
// compared as bytes before and after, which also catches fields that a test does not name.
class ForeignControlDialogTest : public PropertyDialogTest
{
protected:
    // As the main frame's "Add foreign control" makes it.
    ForeignControlItem* AddForeign(const wxString& idName = "ID_FOREIGN", int idValue = -1,
                                   SizerItem* sizer = nullptr)
    {
        // The arguments for a new control need a real parent, so a missing sizer means the root
        // sizer.
        ResourceItem* parent = sizer ? sizer : root;
        return Add(new ForeignControlItem(NewControlArgs(parent, idName).Id(idValue).Size(100, 100, false, false)),
                   sizer);
    }
};

TEST_F(ForeignControlDialogTest, ANewForeignControlOpensWithItsDefaults)
{
    ForeignControlPropertyDialog dialog(nullptr, AddForeign(), context);
    EXPECT_EQ(dialog.GetTitle(), "Foreign control dialog");
    EXPECT_EQ(dialog.m_idNameText->GetValue(), "ID_FOREIGN");
    EXPECT_EQ(dialog.m_idValueSpin->GetValue(), -1);
    EXPECT_EQ(dialog.m_widthSpin->GetValue(), 100);
    EXPECT_EQ(dialog.m_heightSpin->GetValue(), 100);
    // The placeholders such as $item and $id are shown as they are stored, not replaced by the
    // control's values.
    EXPECT_EQ(dialog.m_cppSourceText->GetValue(), "wxWindow *$item = parent->FindWindow( $id );");
    EXPECT_EQ(dialog.m_pythonSourceText->GetValue(), "$item = parent.FindWindowById( $id )");
    EXPECT_EQ(dialog.m_perlSourceText->GetValue(), "my( $$item ) = $_[0]->FindWindow( $id );");
    EXPECT_EQ(dialog.m_csharpSourceText->GetValue(), "Window $item = parent.FindWindow( $id );");
    EXPECT_TRUE(dialog.m_cppSourceText->IsMultiLine());
}

TEST_F(ForeignControlDialogTest, SourceLinesAreKeptExactlyAsTyped)
{
    ForeignControlItem* item = AddForeign();
    ForeignControlPropertyDialog dialog(nullptr, item, context);
    Type(dialog.m_idNameText, "ID_CHART");
    SetSpin(dialog.m_idValueSpin, 2000);
    SetSpin(dialog.m_widthSpin, 320);
    SetSpin(dialog.m_heightSpin, 200);
    // Leading and trailing blanks, line breaks and, in the Perl text, a tab are there to catch
    // trimming or conversion on the way to the item.
    Type(dialog.m_cppSourceText, "  MyChart *$item = new MyChart( parent, $id );\n  $item->SetSize( $width, $height );  ");
    // A cleared line is stored empty and does not fall back to its default.
    Type(dialog.m_pythonSourceText, "");
    Type(dialog.m_perlSourceText, "my( $$item ) =\n\tFoo->new( $_[0], $id );\n");
    Type(dialog.m_csharpSourceText, "Chart $item = new Chart();");
    EXPECT_TRUE(PressOk(dialog));
    EXPECT_EQ(item->GetIdName(), "ID_CHART");
    EXPECT_EQ(item->GetIdValue(), 2000);
    EXPECT_EQ(item->GetWidth(), 320);
    EXPECT_EQ(item->GetHeight(), 200);
    EXPECT_EQ(item->cppTemplate, "  MyChart *$item = new MyChart( parent, $id );\n  $item->SetSize( $width, $height );  ");
    EXPECT_EQ(item->pythonTemplate, "");
    EXPECT_EQ(item->perlTemplate, "my( $$item ) =\n\tFoo->new( $_[0], $id );\n");
    EXPECT_EQ(item->csharpTemplate, "Chart $item = new Chart();");
    // Fatal, because the lines below read the first step.
    ASSERT_EQ(undo.size(), 1u);
    EXPECT_EQ(undo[0].type, UndoDialogContent);
    // The control's parent is the root sizer and that sizer's parent the dialog resource, so the
    // step covers the content of the whole dialog and not just this control.
    EXPECT_EQ(undo[0].item, dialog.m_item->GetParent()->GetParent());
    EXPECT_EQ(undo[0].description, "Edit foreign control");
}

TEST_F(ForeignControlDialogTest, TheIdNameIsCheckedAcrossTheDocument)
{
    // A name may be shared between dialogs when both controls have the same fixed value: 1000
    // against 1000 passes, while 2000 or an automatic -1 against 1000 is refused. A name with a
    // blank is refused whatever the values.
    struct Case
    {
        const char* name;
        int otherValue;
        bool otherDialog;
        const char* typed;
        const char* refusal;  // null: accepted
    };
    // The edited control keeps its fixed value 1000.
    const Case cases[] = {
        {"own name", 2000, false, "ID_FOREIGN", nullptr},
        {"another value in another dialog", 2000, true, "ID_OTHER",
         "already used by the Foreign Control in dialog \"OtherDialogFunc\" with the value 2000"},
        {"the same value in another dialog", 1000, true, "ID_OTHER", nullptr},
        {"automatic in another dialog", -1, true, "ID_OTHER", "with an automatic value"},
        {"a name with a blank", -1, true, "ID OTHER", "holds a blank"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case counts undo steps from zero and must not meet the controls of the case before,
        // so the fixture is set up again.
        SetUp();
        AddForeign("ID_OTHER", c.otherValue, c.otherDialog ? AddOtherDialog() : nullptr);
        ForeignControlItem* edited = AddForeign("ID_FOREIGN", 1000);
        const std::string before = ItemRecordBytes(*edited);
        ForeignControlPropertyDialog dialog(nullptr, edited, context);
        Type(dialog.m_idNameText, c.typed);
        // Registered before OK is pressed, because the message is answered while PressOk() is
        // still running.
        if (c.refusal)
            ExpectModal(wxID_OK, c.refusal);
        EXPECT_EQ(PressOk(dialog), !c.refusal);
        CheckModalExpectations();
        EXPECT_EQ(undo.size(), c.refusal ? 0u : 1u);
        if (c.refusal) {
            EXPECT_EQ(ItemRecordBytes(*edited), before);
            // The refused name stays in the field for correction, while the item's record is
            // untouched.
            EXPECT_EQ(dialog.m_idNameText->GetValue(), c.typed);
        }
    }
}

TEST_F(ForeignControlDialogTest, AnUnchangedOkRecordsItsStepAndRewritesNothing)
{
    ForeignControlItem* item = AddForeign();
    item->SetSize(4, 20000);  // outside what the spins show
    const std::string before = ItemRecordBytes(*item);
    ForeignControlPropertyDialog dialog(nullptr, item, context);
    EXPECT_TRUE(PressOk(dialog));
    // The spins cannot show 4 or 20000, so writing their values back unasked would alter the size.
    // The record stays equal only if an untouched spin leaves the stored number alone.
    EXPECT_EQ(ItemRecordBytes(*item), before);
    // This dialog records a step even when nothing was changed.
    EXPECT_EQ(undo.size(), 1u);
}

TEST_F(ForeignControlDialogTest, CancelRecordsNothing)
{
    ForeignControlItem* item = AddForeign();
    const std::string before = ItemRecordBytes(*item);
    ASSERT_TRUE(HasPropertyDialog(*item));
    // Prepared before the dialog runs, since RunPropertyDialog() returns only once it is closed.
    // The function edits a field while the dialog is up, and the value it returns becomes the
    // dialog's result.
    ExpectModalCall(
        [](wxDialog* shown) {
            if (auto* dialog = dynamic_cast<ForeignControlPropertyDialog*>(shown))
                Type(dialog->m_cppSourceText, "changed");
            return wxID_CANCEL;
        },
        "Foreign control dialog");
    EXPECT_EQ(RunPropertyDialog(nullptr, *item, context), wxID_CANCEL);
    EXPECT_EQ(ItemRecordBytes(*item), before);
    EXPECT_TRUE(undo.empty());
}

TEST_F(ForeignControlDialogTest, ShowsEverythingWhole)
{
    ForeignControlPropertyDialog dialog(nullptr, AddForeign(), context);
    ShowAndCheck(dialog, "ForeignControlPropertyDialog");
}
