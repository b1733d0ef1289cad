// The property dialogs of the simple controls, through the kind -> dialog
// table: one undo step on OK (none in toolbar mode, none on Cancel), the
// style changed only where the user changed a control, the values stored as
// typed, and the live control rebuilt from the item afterwards.
#include "control_dialog_support.h"

#include "codegen/FileWriters.h"
#include "items/DocumentBuilding.h"
#include "items/ToolBarItem.h"
#include "items/ToolItem.h"
#include "model/UndoAction.h"
#include "views/DocumentTree.h"

#include <wx/frame.h>
#include <wx/listbox.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/treectrl.h>

#include <functional>

using namespace propdlg;

namespace {

// Finds the control by id among the dialog's descendants and sends it a button event, with no
// mouse or focus involved. The assertion on a missing button returns from this helper only; the
// calling test fails but carries on with its next line.
void ControlDialogsGuiPress(wxDialog& dialog, int id)
{
    wxWindow* button = dialog.FindWindow(id);
    ASSERT_NE(button, nullptr) << id;
    wxCommandEvent event(wxEVT_BUTTON);
    Send(button, event);
}

// Gives access to the members of the concrete dialog class. Since the cast is to a reference, a
// dialog of another class throws std::bad_cast at this point instead of yielding null, so it also
// checks that the kind was given the expected dialog. The reference is good only as long as the
// dialog lives.
template <class Dialog>
Dialog& As(wxDialog& dialog)
{
    return dynamic_cast<Dialog&>(dialog);
}

// The identifier name field, whichever kind the dialog has.
void TypeIdName(PropertyDialog& dialog, const wxString& name)
{
    // A null m_idNameText means that the name is edited in the combo box instead, so this test
    // decides which of the two pointers may be used.
    if (dialog.m_idNameText)
        Type(dialog.m_idNameText, name);
    else
        Type(dialog.m_idNameCombo, name);
}

}  // namespace

// Fixture for controls that sit directly under the root item. A test adds a control, opens its
// dialog without a modal loop, works the dialog's members through the helpers and ends with
// PressOk, or destroys the dialog to stand for Cancel. Items added in a loop are not removed
// between passes, so later passes run with the earlier controls still in the document.
class ControlDialogTest : public PropertyDialogTest
{
protected:
    // The item goes into the tree before it is returned, so the dialog opened for it sees a
    // control that belongs to the document. The kind must be one that NewControl knows, since for
    // others it returns null.
    WindowItem* AddControl(int kind, const wxString& idName = "ID_CONTROL")
    {
        WindowItem* item = NewControl(kind, root, idName);
        root->InsertChild(item, -1);
        return item;
    }

    // Builds the dialog through the same table lookup for each kind and hands it to the caller,
    // who owns it. A null result is reported here but still returned, because EXPECT_NE does not
    // stop the test.
    std::unique_ptr<wxDialog> Open(WindowItem* item, bool inToolbar = false)
    {
        std::unique_ptr<wxDialog> dialog = CreatePropertyDialog(nullptr, *item, context, inToolbar);
        EXPECT_NE(dialog, nullptr);
        return dialog;
    }
};

// ---- One undo step, none in toolbar mode, none on Cancel ------------------------------

TEST_F(ControlDialogTest, EachKindOpensItsDialogAndRecordsOneUndoStep)
{
    // Taken from the fixture here because the loop below declares a local variable that is also
    // called dialog and hides the member. The undo step must name this resource, not the edited
    // control.
    ResourceItem* const resource = dialog;
    for (const ControlKindRow& row : SimpleControlKinds()) {
        SCOPED_TRACE(row.title);
        // Each kind starts with an empty undo list, so the sizes checked below count only the
        // steps of this pass.
        undo.clear();
        WindowItem* item = AddControl(row.kind);
        ASSERT_TRUE(HasPropertyDialog(*item));
        // The comparison is between whole serialized records, so a change to a field that no check
        // names would show up as well.
        const std::string before = ItemRecordBytes(*item);

        // OK without a change: one step, before anything is written.
        std::unique_ptr<wxDialog> dialog = Open(item);
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->GetTitle(), row.title);
        EXPECT_TRUE(PressOk(*dialog));
        // This has to be an ASSERT: the next lines read undo[0], which does not exist if nothing
        // was recorded.
        ASSERT_EQ(undo.size(), 1u);
        EXPECT_EQ(undo[0].type, UndoDialogContent);
        EXPECT_EQ(undo[0].item, resource);
        EXPECT_EQ(undo[0].description, row.undo);
        // A new slider, static line or combo box has no orientation or kind
        // in its style until the first OK gives it one; after that an
        // unchanged OK rewrites the same record.
        const std::string confirmed = ItemRecordBytes(*item);
        if (row.kind != desSlider && row.kind != desStaticLine && row.kind != desComboBox) {
            EXPECT_EQ(confirmed, before);
        }
        // The new dialog is built from the item before the assignment destroys the old one. It
        // therefore reads what the first OK has stored.
        dialog = Open(item);
        EXPECT_TRUE(PressOk(*dialog));
        EXPECT_EQ(ItemRecordBytes(*item), confirmed);
        // The second OK brought the list from one step to two, and this takes it back to one. If
        // that OK had recorded nothing, the list would now be empty and the size checks below,
        // which expect 1, would fail.
        undo.pop_back();

        // Toolbar mode writes the same but records nothing.
        dialog = Open(item, true);
        // The name is changed so that the write-back can be seen: with an unchanged dialog,
        // toolbar mode could write nothing at all and still pass.
        TypeIdName(As<PropertyDialog>(*dialog), "ID_RENAMED");
        EXPECT_TRUE(PressOk(*dialog));
        EXPECT_EQ(item->GetIdName(), "ID_RENAMED");
        EXPECT_EQ(undo.size(), 1u);

        // Cancel: the dialog goes without its write-back.
        const std::string renamed = ItemRecordBytes(*item);
        // The record is taken after the rename, so a cancelled edit has to leave ID_RENAMED in
        // place, not the name the control was created with.
        dialog = Open(item);
        TypeIdName(As<PropertyDialog>(*dialog), "ID_CANCELLED");
        // Destroying the dialog before the comparison brings its destructor into the check: a
        // write made while closing would change the record.
        dialog.reset();
        EXPECT_EQ(ItemRecordBytes(*item), renamed);
        EXPECT_EQ(undo.size(), 1u);
    }
}

// A refused OK must leave no trace: the dialog reports the clash, PressOk returns false, and
// neither the record nor the undo list changes.
TEST_F(ControlDialogTest, ATakenNameKeepsTheDialogOpenAndWritesNothing)
{
    // The button is given the identifier value 100 along with its name. Elsewhere in these tests
    // several controls share one name without such a value, and OK still goes through.
    AddControl(desButton, "ID_TAKEN")->SetIdValue(100);
    for (int kind : {desStaticText, desListBox, desSpinCtrl}) {
        WindowItem* item = AddControl(kind);
        const std::string before = ItemRecordBytes(*item);
        std::unique_ptr<wxDialog> dialog = Open(item);
        TypeIdName(As<PropertyDialog>(*dialog), "ID_TAKEN");
        // The expected message has to be registered before OK is pressed, because it comes up
        // while PressOk is still running.
        ExpectModal(wxID_OK, "is already used by the ");
        EXPECT_FALSE(PressOk(*dialog));
        EXPECT_EQ(ItemRecordBytes(*item), before);
        // This holds for all three passes together, since the list is not cleared in between and
        // no pass may add to it.
        EXPECT_TRUE(undo.empty());
    }
}

// ---- The style: the bits of the controls the user changed ------------------------------

struct StyleCase
{
    // Label of the case, put into the failure trace.
    const char* what;
    int kind;
    // The full style word given to the item before its dialog opens, including bits that the
    // dialog has no control for.
    int before;
    // Runs twice for each case, on a dialog that is then cancelled and on a new one that is
    // confirmed. It must therefore act only on the dialog passed in and keep nothing from one call
    // to the next.
    std::function<void(wxDialog&)> edit;
    // The exact style word after OK. All bits are compared, so a lost or added bit fails the case
    // even if no control stands for it.
    int after;
};

// Each dialog opens its radio buttons by its own rule; an OK rewrites only
// the bits of the controls the user changed, so bits no control stands for
// and combinations the controls can't show stay as stored.
TEST_F(ControlDialogTest, TheStyleChangesOnlyWhereTheUserChangedAControl)
{
    using ST = StaticTextPropertyDialog;
    using TC = TextCtrlPropertyDialog;
    using LB = ListBoxPropertyDialog;
    using CB = ComboBoxPropertyDialog;
    // The edit of the cases that confirm an untouched dialog; their style must come back bit for
    // bit, whatever the radio buttons showed.
    const auto none = [](wxDialog&) {};
    const StyleCase cases[] = {
        {"static text right and no-autoresize", desStaticText, 0x201, none, 0x201},
        {"static text centre wins over right", desStaticText, 0x900 | 0x200, none, 0x900 | 0x200},
        {"static text one centre bit kept", desStaticText, 0x100 | 0x1, none, 0x101},
        {"static text one centre bit to right", desStaticText, 0x100 | 0x1,
         [](wxDialog& d) { Select(As<ST>(d).m_alignRightRadio); }, 0x201},
        {"static text left to right", desStaticText, 0,
         [](wxDialog& d) { Select(As<ST>(d).m_alignRightRadio); }, 0x200},
        {"static text centre to left, autoresize off", desStaticText, 0x901,
         [](wxDialog& d) {
             // Left alignment has no bit of its own. Choosing it only clears the two centre bits,
             // 0x900, and the tick removed next clears 0x1, so 0x901 ends as 0.
             Select(As<ST>(d).m_alignLeftRadio);
             Tick(As<ST>(d).m_noAutoResizeCheck, false);
         },
         0},
        {"button exact fit kept", desButton, 0x1, none, 0x1},
        {"button exact fit kept, border cleared", desButton, 0x200001,
         [](wxDialog& d) { Tick(As<ButtonPropertyDialog>(d).m_noBorderCheck, false); }, 0x1},
        {"button border ticked", desButton, 0,
         [](wxDialog& d) { Tick(As<ButtonPropertyDialog>(d).m_noBorderCheck, true); }, 0x200000},
        {"check box style kept", desCheckBox, 0x123, none, 0x123},
        {"radio button group and other bits kept", desRadioButton, 0x4 | 0x10, none, 0x4 | 0x10},
        {"radio button group cleared", desRadioButton, 0x4,
         [](wxDialog& d) { Tick(As<RadioButtonPropertyDialog>(d).m_groupCheck, false); }, 0},
        {"text single line", desTextCtrl, 0, none, 0},
        {"text multi-line with vscroll", desTextCtrl, static_cast<int>(0x80000020u), none,
         static_cast<int>(0x80000020u)},
        {"text password and multi-line kept", desTextCtrl, 0x820, none, 0x820},
        {"text rich and multi-line kept", desTextCtrl, 0xA0, none, 0xA0},
        {"text password shown, multi-line chosen", desTextCtrl, 0x820,
         [](wxDialog& d) { Select(As<TC>(d).m_multiLineRadio); }, 0x20},
        {"text back to single line keeps the boxes", desTextCtrl, 0x20 | 0x10 | 0x400,
         [](wxDialog& d) { Select(As<TC>(d).m_singleLineRadio); }, 0x10 | 0x400},
        {"text multi-line with all five boxes", desTextCtrl, 0,
         [](wxDialog& d) {
             // The mode adds 0x20 and the five boxes add the other bits, which gives 0xC0000470 in
             // all. That sum uses the top bit, so the expected value is built as unsigned and then
             // cast to the int the style is stored in.
             TC& t = As<TC>(d);
             Select(t.m_multiLineRadio);
             for (wxCheckBox* c : {t.m_readOnlyCheck, t.m_processTabCheck, t.m_processEnterCheck, t.m_vScrollCheck,
                                   t.m_hScrollCheck})
                 Tick(c, true);
         },
         static_cast<int>(0x20u | 0x10u | 0x40u | 0x400u | 0x80000000u | 0x40000000u)},
        {"gauge smooth kept", desGauge, 0x20, none, 0x20},
        {"gauge progress bar stores nothing", desGauge, 0,
         [](wxDialog& d) { Tick(As<GaugePropertyDialog>(d).m_progressBarCheck, true); }, 0},
        {"gauge foreign bits kept", desGauge, 0x20 | 0x8 | 0x4, none, 0x2C},
        {"gauge foreign bits kept while smooth is cleared", desGauge, 0x20 | 0x8 | 0x4,
         [](wxDialog& d) { Tick(As<GaugePropertyDialog>(d).m_smoothCheck, false); }, 0xC},
        {"slider without orientation kept", desSlider, 0, none, 0},
        {"slider both orientations kept", desSlider, 4 | 8 | 32, none, 4 | 8 | 32},
        {"slider without orientation to vertical", desSlider, 0,
         [](wxDialog& d) { Select(As<SliderPropertyDialog>(d).m_verticalRadio); }, 8},
        {"slider ticks cleared", desSlider, 4 | 32 | 16,
         [](wxDialog& d) { Tick(As<SliderPropertyDialog>(d).m_autoTicksCheck, false); }, 36},
        {"slider foreign bit kept", desSlider, 4 | 0x40, none, 4 | 0x40},
        {"static line vertical to horizontal", desStaticLine, 8,
         [](wxDialog& d) { Select(As<StaticLinePropertyDialog>(d).m_horizontalRadio); }, 4},
        {"static line without orientation", desStaticLine, 0, none, 0},
        {"spin control arrow keys ticked", desSpinCtrl, 0,
         [](wxDialog& d) { Tick(As<SpinCtrlPropertyDialog>(d).m_arrowKeysCheck, true); }, 4096},
        {"spin control wrap and arrows kept", desSpinCtrl, 8192 | 4096, none, 8192 | 4096},
        {"spin button orientation and arrows kept", desSpinButton, 8 | 4096, none, 8 | 4096},
        {"spin button wrap ticked", desSpinButton, 8 | 4096,
         [](wxDialog& d) { Tick(As<SpinButtonPropertyDialog>(d).m_wrapCheck, true); }, 8 | 4096 | 8192},
        {"radio box columns", desRadioBox, 0x4, none, 0x4},
        {"radio box neither kept", desRadioBox, 0, none, 0},
        {"radio box both kept", desRadioBox, 0xC, none, 0xC},
        {"radio box rows without border", desRadioBox, 0x4,
         [](wxDialog& d) {
             // The choice of rows replaces 0x4 with 0x8 and the border tick adds 0x200000, giving
             // 0x200008. A write that only added bits would leave both direction bits set.
             Select(As<RadioBoxPropertyDialog>(d).m_specifyRowsRadio);
             Tick(As<RadioBoxPropertyDialog>(d).m_noBorderCheck, true);
         },
         0x200008},
        {"list box multiple and extended kept", desListBox, 0x40 | 0x80, none, 0x40 | 0x80},
        {"list box without a mode kept", desListBox, 0, none, 0},
        {"list box owner draw kept", desListBox, 0x20 | 0x100, none, 0x20 | 0x100},
        {"list box extended, sort, hscroll", desListBox, 0x20,
         [](wxDialog& d) {
             // The selection mode is exclusive: 0x20 is dropped when 0x80 comes in, while the two
             // boxes add 0x10 and 0x40000000 to it.
             Select(As<LB>(d).m_extendedSelRadio);
             Tick(As<LB>(d).m_sortCheck, true);
             Tick(As<LB>(d).m_hScrollCheck, true);
         },
         0x80 | 0x10 | 0x40000000},
        {"choice style kept", desChoice, 0x123, none, 0x123},
        {"combo drop-down and simple kept", desComboBox, 0x4 | 0x20, none, 0x4 | 0x20},
        {"combo without a kind kept", desComboBox, 0, none, 0},
        {"combo simple and read-only", desComboBox, 0x20 | 0x8,
         [](wxDialog& d) {
             // Three changes at once, each confined to its own bits: the kind goes from 0x20 to
             // 0x4, sorting drops 0x8 and read-only adds 0x10, so 0x28 becomes 0x14.
             Select(As<CB>(d).m_simpleRadio);
             Tick(As<CB>(d).m_sortCheck, false);
             Tick(As<CB>(d).m_readOnlyCheck, true);
         },
         0x4 | 0x10},
    };
    for (const StyleCase& c : cases) {
        SCOPED_TRACE(c.what);
        WindowItem* item = AddControl(c.kind);
        // Set before the dialog opens, since the dialog takes its opening state from the item.
        item->SetStyle(c.before);
        {
            // Cancel keeps the style as it was.
            std::unique_ptr<wxDialog> dialog = Open(item);
            // The edit changes only the dialog's controls. The block then ends and destroys the
            // dialog, so the check below sees whether any of it reached the item without an OK.
            c.edit(*dialog);
        }
        EXPECT_EQ(item->GetStyle(), c.before);
        std::unique_ptr<wxDialog> dialog = Open(item);
        c.edit(*dialog);
        EXPECT_TRUE(PressOk(*dialog));
        // For example, the slider's 4 | 32 | 16 is 52, and clearing the ticks takes away 16 to
        // leave 36. On a failure the actual style is printed in hexadecimal, the form used by most
        // of the rows.
        EXPECT_EQ(item->GetStyle(), c.after) << std::hex << item->GetStyle();
    }
}

// ---- Values stored as typed -------------------------------------------------------------

TEST_F(ControlDialogTest, ValuesAreStoredAsTyped)
{
    {
        // The static casts in this test rely on NewControl creating exactly this item class for
        // the kind; nothing checks them at run time.
        auto* item = static_cast<StaticTextItem*>(AddControl(desStaticText));
        auto dialog = Open(item);
        auto& d = As<StaticTextPropertyDialog>(*dialog);
        EXPECT_EQ(d.m_labelText->GetValue(), "Text");
        EXPECT_TRUE(d.m_labelText->IsMultiLine());
        // The label holds a real line break and also a backslash followed by the letter n. The two
        // must stay distinct: turning either into the other on the way in or out would fail the
        // checks below.
        Type(d.m_labelText, "First\nsecond \\n");
        // The uneven spacing and the trailing blank are deliberate input: the flags are kept as
        // text, neither trimmed nor put into a standard form.
        Type(d.m_styleFlagsText, "wxWANTS_CHARS |wxCLIP_CHILDREN ");
        EXPECT_TRUE(PressOk(d));
        EXPECT_EQ(item->label, "First\nsecond \\n");
        EXPECT_EQ(item->Settings().extraStyle, "wxWANTS_CHARS |wxCLIP_CHILDREN ");
        // Reads the label through a new dialog, so loading is checked as well as storing. The
        // temporary dialog lives until the end of the expression, long enough for GetValue.
        EXPECT_EQ(As<StaticTextPropertyDialog>(*Open(item)).m_labelText->GetValue(), "First\nsecond \\n");
    }
    {
        auto* item = static_cast<ButtonItem*>(AddControl(desButton));
        auto dialog = Open(item);
        auto& d = As<ButtonPropertyDialog>(*dialog);
        EXPECT_FALSE(d.m_defaultCheck->IsChecked());
        Type(d.m_labelText, "Two\nlines");
        Tick(d.m_defaultCheck, true);
        EXPECT_TRUE(PressOk(d));
        EXPECT_EQ(item->label, "Two\nlines");
        EXPECT_TRUE(item->isDefault);
        // A second dialog on the same item covers the way back: the flag just stored must show as
        // ticked, and it must be possible to clear it again. An empty label is accepted and stored
        // as empty.
        auto again = Open(item);
        EXPECT_TRUE(As<ButtonPropertyDialog>(*again).m_defaultCheck->IsChecked());
        Tick(As<ButtonPropertyDialog>(*again).m_defaultCheck, false);
        Type(As<ButtonPropertyDialog>(*again).m_labelText, "");
        EXPECT_TRUE(PressOk(*again));
        EXPECT_FALSE(item->isDefault);
        EXPECT_EQ(item->label, "");
    }
    {
        auto* item = static_cast<CheckBoxItem*>(AddControl(desCheckBox));
        item->checked = true;
        item->Settings().extraStyle = "wxCHK_3STATE";
        auto dialog = Open(item);
        auto& d = As<CheckBoxPropertyDialog>(*dialog);
        // This dialog has no field for the extra style flags, so the pointer is null. The flags
        // set on the item above can't be seen or edited here, and OK must not wipe them.
        EXPECT_EQ(d.m_styleFlagsText, nullptr);
        EXPECT_TRUE(d.m_initialCheck->IsChecked());
        Tick(d.m_initialCheck, false);
        Type(d.m_labelText, "Agree");
        EXPECT_TRUE(PressOk(d));
        EXPECT_FALSE(item->checked);
        EXPECT_EQ(item->label, "Agree");
        EXPECT_EQ(item->Settings().extraStyle, "wxCHK_3STATE");
    }
    {
        auto* item = static_cast<RadioButtonItem*>(AddControl(desRadioButton));
        // Any non-zero value shows as a ticked box, and OK writes the state of the box, not the
        // old number. So 5 comes back as 1 although the user never touched the tick.
        item->value = 5;
        auto dialog = Open(item);
        auto& d = As<RadioButtonPropertyDialog>(*dialog);
        EXPECT_TRUE(d.m_initialCheck->IsChecked());
        Type(d.m_labelText, "");
        EXPECT_TRUE(PressOk(d));
        EXPECT_EQ(item->value, 1);
        EXPECT_EQ(item->label, "");
    }
    {
        auto* item = static_cast<TextCtrlItem*>(AddControl(desTextCtrl));
        item->value = "old";
        auto dialog = Open(item);
        auto& d = As<TextCtrlPropertyDialog>(*dialog);
        EXPECT_EQ(d.m_valueText->GetValue(), "old");
        // Backslashes and quotes are stored as the characters typed; the item's value is not
        // source code and gets no escaping at this stage.
        Type(d.m_valueText, "a \\t \"b\"");
        EXPECT_TRUE(PressOk(d));
        EXPECT_EQ(item->value, "a \\t \"b\"");
    }
    {
        // No number is checked against another.
        auto* item = static_cast<GaugeItem*>(AddControl(desGauge));
        auto dialog = Open(item);
        auto& d = As<GaugePropertyDialog>(*dialog);
        EXPECT_EQ(d.m_rangeSpin->GetValue(), 100);
        EXPECT_EQ(d.m_valueSpin->GetValue(), 0);
        // 500 lies well above the range of 100. Both numbers must come out unchanged, so neither
        // is pulled towards the other.
        SetSpin(d.m_valueSpin, 500);
        EXPECT_TRUE(PressOk(d));
        EXPECT_EQ(item->range, 100);
        EXPECT_EQ(item->value, 500);
    }
    {
        auto* item = static_cast<SliderItem*>(AddControl(desSlider));
        // The minimum is above the maximum and the value is outside both. The fields must show 50,
        // 10 and 200 as they are, since a field that clamped on opening would change the item on
        // an OK without edits.
        item->min = 50;
        item->max = 10;
        item->value = 200;
        auto dialog = Open(item);
        auto& d = As<SliderPropertyDialog>(*dialog);
        EXPECT_EQ(d.m_minSpin->GetValue(), 50);
        EXPECT_EQ(d.m_maxSpin->GetValue(), 10);
        EXPECT_EQ(d.m_valueSpin->GetValue(), 200);
        EXPECT_TRUE(PressOk(d));
        EXPECT_EQ(item->min, 50);
        EXPECT_EQ(item->max, 10);
        EXPECT_EQ(item->value, 200);
        auto again = Open(item);
        // The fields themselves have to accept a million in either direction; a narrower limit on
        // the spin control would cut the number before it reached the item.
        SetSpin(As<SliderPropertyDialog>(*again).m_minSpin, -1000000);
        SetSpin(As<SliderPropertyDialog>(*again).m_maxSpin, 1000000);
        EXPECT_TRUE(PressOk(*again));
        EXPECT_EQ(item->min, -1000000);
        EXPECT_EQ(item->max, 1000000);
    }
    {
        auto* item = static_cast<StaticLineItem*>(AddControl(desStaticLine));
        item->Settings().extraStyle = "wxWANTS_CHARS";
        auto dialog = Open(item);
        EXPECT_EQ(As<StaticLinePropertyDialog>(*dialog).m_styleFlagsText, nullptr);
        EXPECT_TRUE(PressOk(*dialog));
        EXPECT_EQ(item->Settings().extraStyle, "wxWANTS_CHARS");
    }
    {
        auto* item = static_cast<SpinCtrlItem*>(AddControl(desSpinCtrl));
        // Here too the limits are reversed, and the value is negative. Nothing is edited, so a
        // difference after OK could only come from the dialog loading or writing the numbers.
        item->min = 10;
        item->max = 0;
        item->value = -5;
        auto dialog = Open(item);
        EXPECT_TRUE(PressOk(*dialog));
        EXPECT_EQ(item->min, 10);
        EXPECT_EQ(item->max, 0);
        EXPECT_EQ(item->value, -5);
    }
    {
        auto* item = static_cast<SpinButtonItem*>(AddControl(desSpinButton));
        auto dialog = Open(item);
        auto& d = As<SpinButtonPropertyDialog>(*dialog);
        SetSpin(d.m_minSpin, -3);
        SetSpin(d.m_maxSpin, 7);
        SetSpin(d.m_valueSpin, 2);
        EXPECT_TRUE(PressOk(d));
        EXPECT_EQ(item->min, -3);
        EXPECT_EQ(item->max, 7);
        EXPECT_EQ(item->value, 2);
    }
    {
        auto* item = static_cast<RadioBoxItem*>(AddControl(desRadioBox));
        item->Settings().extraStyle = "wxWANTS_CHARS";
        auto dialog = Open(item);
        auto& d = As<RadioBoxPropertyDialog>(*dialog);
        EXPECT_EQ(d.m_styleFlagsText, nullptr);
        EXPECT_EQ(d.m_majorDimensionSpin->GetValue(), 1);
        // Unlike the plain numbers above, this field has limits of its own, 1 to 10, so a
        // dimension of zero can't be entered.
        EXPECT_EQ(d.m_majorDimensionSpin->GetMin(), 1);
        EXPECT_EQ(d.m_majorDimensionSpin->GetMax(), 10);
        SetSpin(d.m_majorDimensionSpin, 3);
        Type(d.m_labelText, "");
        EXPECT_TRUE(PressOk(d));
        EXPECT_EQ(item->majorDimension, 3);
        EXPECT_EQ(item->label, "");
        EXPECT_EQ(item->Settings().extraStyle, "wxWANTS_CHARS");
    }
    {
        auto* item = static_cast<ChoiceItem*>(AddControl(desChoice));
        item->Settings().extraStyle = "wxWANTS_CHARS";
        auto dialog = Open(item);
        EXPECT_EQ(As<ChoicePropertyDialog>(*dialog).m_styleFlagsText, nullptr);
        EXPECT_TRUE(PressOk(*dialog));
        EXPECT_EQ(item->Settings().extraStyle, "wxWANTS_CHARS");
    }
}

// ---- Toolbar mode through the table -------------------------------------------------------

TEST_F(ControlDialogTest, AConfirmedToolbarDialogMarksTheDocumentAndRefreshesTheTool)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "tools");
    auto* tree = new DocumentTree(frame, wxID_ANY);
    // The context only borrows the tree, which belongs to the frame. RunPropertyDialog gets the
    // tree through it to refresh the node of the tool.
    context.tree = tree;
    const wxTreeItemId top = tree->AddRoot("doc");
    ToolBarResourceItem* bar = AddToolBar(*doc, "MyToolBarFunc", nullptr, false);
    const struct
    {
        int subKind;
        int kind;
    } tools[] = {{desTextCtrlItem, desTextCtrl},
                 {desChoiceItem, desChoice},
                 {desComboBoxItem, desComboBox},
                 {desSpinCtrlItem, desSpinCtrl}};
    for (const auto& t : tools) {
        SCOPED_TRACE(t.kind);
        auto* tool = new ToolItem(bar, t.subKind, "tool");
        bar->InsertChild(tool, -1);
        // The control's parent is the tool, and SetControl below attaches it there. Only the tool
        // gets a node in the tree, so an edit of the control has to be shown on the node of its
        // parent.
        WindowItem* control = NewControl(t.kind, tool, "ID_TOOL_CONTROL");
        tool->SetControl(control);
        tree->AddNode(tool, top, -1);
        // A text that the tool's own name would not produce, so it can be seen whether the node
        // was refreshed.
        tree->SetItemText(NodeOf(tree, tool), "stale");
        modifiedCalls = 0;

        // The handler stands in for the user while the dialog is modal. This one types a new name
        // and returns Cancel without pressing OK, so the item, the modified count and the node
        // text must all stay as they were.
        ExpectModalCall(
            [](wxDialog* d) {
                Type(static_cast<PropertyDialog*>(d)->m_idNameText, "ID_TOOL_EDITED");
                return wxID_CANCEL;
            },
            "cancelled");
        EXPECT_EQ(RunPropertyDialog(frame, *control, context, true), wxID_CANCEL);
        EXPECT_EQ(control->GetIdName(), "ID_TOOL_CONTROL");
        EXPECT_EQ(modifiedCalls, 0);
        EXPECT_EQ(tree->GetItemText(NodeOf(tree, tool)), "stale");

        // The same edit, this time confirmed. PressOk does the write-back, and the handler returns
        // wxID_OK only if the dialog accepted it.
        ExpectModalCall(
            [](wxDialog* d) {
                Type(static_cast<PropertyDialog*>(d)->m_idNameText, "ID_TOOL_EDITED");
                return PressOk(*d) ? wxID_OK : wxID_CANCEL;
            },
            "confirmed");
        EXPECT_EQ(RunPropertyDialog(frame, *control, context, true), wxID_OK);
        EXPECT_EQ(control->GetIdName(), "ID_TOOL_EDITED");
        EXPECT_TRUE(undo.empty());
        // Toolbar mode records no undo step, so this call is what tells the document that it has
        // changed. It must come exactly once; the count was set to 0 at the start of the pass.
        EXPECT_EQ(modifiedCalls, 1);
        EXPECT_EQ(tree->GetItemText(NodeOf(tree, tool)), tool->GetName());
    }
    // Cleared before the frame goes, because the tree is destroyed with it and the context would
    // be left with a dangling pointer.
    context.tree = nullptr;
    frame->Destroy();
}

// ---- The live control rebuilt after OK ------------------------------------------------------

TEST_F(ControlDialogTest, RebuildingEachLiveControlAfterOkRaisesNoAssertOrCritical)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "preview", wxDefaultPosition, wxSize(400, 400));
    auto* panel = new wxPanel(frame);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    panel->SetSizer(sizer);
    // The frame is really shown, and its events are handled before the first control is added, so
    // that the controls are drawn and not merely created.
    frame->Show();
    PumpEvents();
    // Values the toolkit rejects in a live control, as a user may enter
    // them: each dialog stores them, the preview must still build.
    const std::function<void(wxDialog&)> edits[] = {
        [](wxDialog& d) { Type(As<StaticTextPropertyDialog>(d).m_labelText, "a\nb"); },
        [](wxDialog& d) { Tick(As<ButtonPropertyDialog>(d).m_defaultCheck, true); },
        [](wxDialog& d) { Tick(As<CheckBoxPropertyDialog>(d).m_initialCheck, true); },
        [](wxDialog& d) { Tick(As<RadioButtonPropertyDialog>(d).m_groupCheck, false); },
        [](wxDialog& d) { Select(As<TextCtrlPropertyDialog>(d).m_richEditRadio); },
        [](wxDialog& d) {
            // A range of 0 with a value of 500 leaves the live gauge no valid position to show.
            SetSpin(As<GaugePropertyDialog>(d).m_rangeSpin, 0);
            SetSpin(As<GaugePropertyDialog>(d).m_valueSpin, 500);
            Tick(As<GaugePropertyDialog>(d).m_verticalCheck, true);
        },
        [](wxDialog& d) {
            SetSpin(As<SliderPropertyDialog>(d).m_minSpin, 50);
            SetSpin(As<SliderPropertyDialog>(d).m_maxSpin, 10);
            SetSpin(As<SliderPropertyDialog>(d).m_valueSpin, 200);
            Tick(As<SliderPropertyDialog>(d).m_autoTicksCheck, true);
        },
        [](wxDialog& d) { Select(As<StaticLinePropertyDialog>(d).m_verticalRadio); },
        [](wxDialog& d) {
            SetSpin(As<SpinCtrlPropertyDialog>(d).m_minSpin, 10);
            SetSpin(As<SpinCtrlPropertyDialog>(d).m_maxSpin, 0);
            SetSpin(As<SpinCtrlPropertyDialog>(d).m_valueSpin, -5);
        },
        [](wxDialog& d) {
            SetSpin(As<SpinButtonPropertyDialog>(d).m_minSpin, 10);
            SetSpin(As<SpinButtonPropertyDialog>(d).m_maxSpin, 0);
            Tick(As<SpinButtonPropertyDialog>(d).m_wrapCheck, true);
        },
        [](wxDialog& d) {
            // Every entry gone: no button to select.
            auto& r = As<RadioBoxPropertyDialog>(d);
            // Index 0 is deleted twice: once "One" is gone, "Two" moves up to 0. The selection is
            // set anew each time because the delete button works on the selected entry.
            for (int i = 0; i < 2; ++i) {
                r.m_entryList->SetSelection(0);
                ControlDialogsGuiPress(d, ID_ENTRY_DELETE);
            }
            Select(r.m_specifyRowsRadio);
        },
        [](wxDialog& d) { Select(As<ListBoxPropertyDialog>(d).m_multipleSelRadio); },
        [](wxDialog& d) {
            // Removes the second of the two entries, index 1. That is the index the loop below
            // gives as selection to items that are an EntryListItem, so a stored selection may be
            // left without its entry.
            As<ChoicePropertyDialog>(d).m_entryList->SetSelection(1);
            ControlDialogsGuiPress(d, ID_ENTRY_DELETE);
        },
        [](wxDialog& d) {
            Select(As<ComboBoxPropertyDialog>(d).m_simpleRadio);
            Tick(As<ComboBoxPropertyDialog>(d).m_readOnlyCheck, true);
        },
    };
    // Edits and kinds are paired by position, so a new kind needs its edit at the same place in
    // the list. This checks only the count; a wrong order shows up as a failed cast in As.
    ASSERT_EQ(std::size(edits), SimpleControlKinds().size());
    for (size_t i = 0; i < std::size(edits); ++i) {
        const ControlKindRow& row = SimpleControlKinds()[i];
        SCOPED_TRACE(row.title);
        WindowItem* item = AddControl(row.kind);
        // For items of other classes the cast gives null and the step is skipped. Index 1 is the
        // second of the two entries that NewControl puts in.
        if (auto* list = dynamic_cast<EntryListItem*>(item))
            list->selection = 1;
        std::unique_ptr<wxDialog> dialog = Open(item);
        edits[i](*dialog);
        ASSERT_TRUE(PressOk(*dialog));
        // The dialog is gone before the capture starts, so the text collected below comes from the
        // live control and not from the dialog.
        dialog.reset();
        const std::string errors = CaptureStderr([&] {
            wxWindow* live = item->CreatePreview(panel, nullptr, false, true);
            // Inside the lambda this assertion leaves only the lambda. The test then still goes on
            // to the checks of the captured text and to the next kind.
            ASSERT_NE(live, nullptr);
            sizer->Add(live, 0, wxALL, 5);
            panel->Layout();
            WaitForDrawn(panel);
            // Taken out of the sizer first, so that the layout of the next pass doesn't deal with
            // a control that is being destroyed.
            sizer->Detach(live);
            live->Destroy();
            // Events are handled once more while stderr is still captured, so messages raised by
            // tearing the control down count too.
            PumpEvents();
        });
        EXPECT_EQ(errors.find("CRITICAL"), std::string::npos) << errors;
        EXPECT_EQ(errors.find("WARNING"), std::string::npos) << errors;
    }
    frame->Destroy();
}

// ---- What the user sees --------------------------------------------------------------------

TEST_F(ControlDialogTest, EachDialogShowsEverythingWhole)
{
    for (const ControlKindRow& row : SimpleControlKinds()) {
        WindowItem* item = AddControl(row.kind);
        std::unique_ptr<wxDialog> dialog = Open(item);
        // Turns the title into the name for the check: "wxStaticText dialog" becomes
        // "wxStaticTextPropertyDialog" and then "StaticTextPropertyDialog".
        wxString name = row.title;
        name.Replace(" dialog", "PropertyDialog");
        name.Replace("wx", "");
        ShowAndCheck(*dialog, name);
    }
}

// ---- The generated code follows an OK ---------------------------------------------------------

TEST_F(ControlDialogTest, TheGeneratedCodeFollowsAConfirmedDialog)
{
    // Each row names an edit and the pieces of text it must bring into both outputs, so the C++
    // writer and the XRC writer are checked against the same confirmed dialog.
    const struct
    {
        int kind;
        std::function<void(wxDialog&)> edit;
        std::vector<const char*> cpp;  // in the C++ source
        std::vector<const char*> xrc;  // in the XRC resource
    } cases[] = {
        {desStaticText, [](wxDialog& d) { Type(As<StaticTextPropertyDialog>(d).m_labelText, "Hello there"); },
         {"Hello there", "wxALIGN_CENTRE"}, {"<label>Hello there</label>"}},
        {desButton, [](wxDialog& d) { Tick(As<ButtonPropertyDialog>(d).m_defaultCheck, true); },
         {"->SetDefault();"}, {"<default>1</default>"}},
        {desTextCtrl, [](wxDialog& d) { Select(As<TextCtrlPropertyDialog>(d).m_passwordRadio); },
         {"wxTE_PASSWORD"}, {"wxTE_PASSWORD"}},
        {desRadioBox,
         [](wxDialog& d) {
             // The new entry has to be made before its text is typed, since the text field belongs
             // to the entry being edited.
             ControlDialogsGuiPress(d, ID_ENTRY_NEW);
             Type(As<RadioBoxPropertyDialog>(d).m_entryText, "Third");
         },
         {"\"Third\""}, {"<item>Third</item>"}},
        {desSlider, [](wxDialog& d) { SetSpin(As<SliderPropertyDialog>(d).m_maxSpin, 4321); }, {"4321"},
         {"<max>4321</max>"}},
        {desSpinButton, [](wxDialog& d) { Tick(As<SpinButtonPropertyDialog>(d).m_wrapCheck, true); },
         {"wxSP_WRAP"}, {"wxSP_WRAP"}},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // The counter is raised here and reused on the next line, so the first control goes from
        // ID_NEW_1 to ID_EDITED_1. The names must differ from pass to pass: earlier controls stay
        // in the document, and a shared name would be found in the output even if this rename was
        // lost.
        const wxString name = wxString::Format("ID_EDITED_%d", ++n);
        WindowItem* item = AddControl(c.kind, wxString::Format("ID_NEW_%d", n));
        // Sets both centre bits, which the C++ source must then spell as wxALIGN_CENTRE. The edit
        // changes only the label, so this also shows that the style came through the OK.
        if (c.kind == desStaticText)
            item->SetStyle(0x900);
        std::unique_ptr<wxDialog> dialog = Open(item);
        TypeIdName(As<PropertyDialog>(*dialog), name);
        c.edit(*dialog);
        ASSERT_TRUE(PressOk(*dialog));
        // The whole document is generated again after the OK, and the checks below look for the
        // pieces anywhere in the text, not at a certain place.
        const std::string cpp = GenerateOutput(*doc, OutputKind::CppSource).bytes;
        const std::string xrc = GenerateOutput(*doc, OutputKind::Xrc).bytes;
        EXPECT_NE(cpp.find(name.ToStdString()), std::string::npos);
        EXPECT_NE(xrc.find(name.ToStdString()), std::string::npos);
        for (const char* text : c.cpp)
            EXPECT_NE(cpp.find(text), std::string::npos) << text;
        for (const char* text : c.xrc)
            EXPECT_NE(xrc.find(text), std::string::npos) << text;
    }
}
