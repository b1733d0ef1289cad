// The common property dialog: the identifier name and value with the stock
// names, the size, the style controls from the kind's style table, the
// "Advanced" page, the identifier name check across the document, the
// write-back with its one undo step and the toolbar mode.
#include "propdlg_test_support.h"

#include "items/ButtonItems.h"
#include "items/LabelItems.h"
#include "layouts/LayoutIds.h"
#include "model/FlagTable.h"
#include "model/Record.h"
#include "model/UndoAction.h"
#include "propdlg/PropertyDialog.h"

#include <wx/sizer.h>
#include <wx/statbox.h>

using namespace propdlg;

namespace {

// Derived dialogs as the control dialogs build them: a box of their own at
// the top of the "Normal" page, style controls from the item's table.
class ButtonTestDialog : public PropertyDialog
{
public:
    // With styleFlagsRow false the base's style text row is not built and m_styleFlagsText stays
    // null, which WithoutTheStyleFlagsRowTheExtraStyleStays relies on. The remaining tests take
    // the default and get the row inside the dialog's own box.
    ButtonTestDialog(wxWindow* parent, ButtonItem* item, const EditorContext& context, bool styleFlagsRow = true)
        : PropertyDialog(parent, "wxButton dialog", item, context)
    {
        auto* box = new wxStaticBoxSizer(new wxStaticBox(m_normalPage, wxID_ANY, "Button"), wxVERTICAL);
        m_noBorderCheck = m_styles.Check(m_normalPage, "wxNO_BORDER", true);
        box->Add(m_noBorderCheck, 0, wxALL, 5);
        m_exactFitCheck = m_styles.Check(m_normalPage, "wxBU_EXACTFIT");
        box->Add(m_exactFitCheck, 0, wxALL, 5);
        if (styleFlagsRow)
            AddStyleFlagsRow(box);
        // Index 0 puts the box above whatever rows the page sizer already holds; Add would put it
        // at the end of them instead. AddPages comes last, once the box and its controls are in
        // place.
        m_pageSizer->Insert(0, box, 0, wxEXPAND | wxALL, 5);
        AddPages();
    }

    bool TransferDataFromWindow() override
    {
        // This call has no condition of its own. The tests below still expect an empty undo list
        // after a refused OK and in toolbar mode, so both cases have to be settled outside this
        // override, and a derived dialog only has to supply the step's description.
        RecordUndo("Edit button");
        return PropertyDialog::TransferDataFromWindow();
    }

    wxCheckBox* m_noBorderCheck;
    wxCheckBox* m_exactFitCheck;
};

class StaticTextTestDialog : public PropertyDialog
{
public:
    StaticTextTestDialog(wxWindow* parent, StaticTextItem* item, const EditorContext& context)
        : PropertyDialog(parent, "wxStaticText dialog", item, context)
    {
        auto* box = new wxBoxSizer(wxVERTICAL);
        // The three radios stand for one choice held in the alignment bits. The last argument is
        // true for the first radio only. Which one opens selected is decided by the rule below,
        // not by these calls.
        m_leftRadio = m_styles.Radio(m_normalPage, "wxALIGN_LEFT", "Left", true);
        m_centreRadio = m_styles.Radio(m_normalPage, "wxALIGN_CENTRE", "Centre", false);
        m_rightRadio = m_styles.Radio(m_normalPage, "wxALIGN_RIGHT", "Right", false);
        // The dialog's own rule: either centre bit means centred.
        if (m_styles.Holds("wxALIGN_CENTRE"))
            m_centreRadio->SetValue(true);
        else if (m_styles.Holds("wxALIGN_RIGHT"))
            m_rightRadio->SetValue(true);
        else
            m_leftRadio->SetValue(true);
        m_noResizeCheck = m_styles.Check(m_normalPage, "wxST_NO_AUTORESIZE");
        // The casts give the braced list a single element type. Without them the loop could not
        // deduce one from wxRadioButton and wxCheckBox pointers and would not compile.
        for (wxWindow* control : {static_cast<wxWindow*>(m_leftRadio), static_cast<wxWindow*>(m_centreRadio),
                                  static_cast<wxWindow*>(m_rightRadio), static_cast<wxWindow*>(m_noResizeCheck)})
            box->Add(control, 0, wxALL, 5);
        m_pageSizer->Insert(0, box, 0, wxEXPAND | wxALL, 5);
        AddPages();
    }

    bool TransferDataFromWindow() override
    {
        RecordUndo("Edit static text");
        return PropertyDialog::TransferDataFromWindow();
    }

    wxRadioButton* m_leftRadio;
    wxRadioButton* m_centreRadio;
    wxRadioButton* m_rightRadio;
    wxCheckBox* m_noResizeCheck;
};

}  // namespace

class PropertyDialogBaseTest : public PropertyDialogTest
{
protected:
    // Without a sizer the button is made with root as its parent, while Add gets the null as it is
    // and handles it itself. An idValue of -1 means an automatic value; any other number is a
    // fixed one. Passing the sizer of another dialog places the button there, as the name check
    // test does.
    ButtonItem* AddButton(const wxString& idName, int idValue = -1, SizerItem* sizer = nullptr)
    {
        return Add(new ButtonItem(NewControlArgs(sizer ? sizer : root, idName).Id(idValue), "OK"), sizer);
    }
};

TEST_F(PropertyDialogBaseTest, ButtonsGetTheStockNamesOtherKindsAPlainField)
{
    // Exactly one of m_idNameCombo and m_idNameText exists in a dialog, the other being null: a
    // button gets the combo box, a static text the plain field. Code that reads the name has to
    // ask which one is there.
    ButtonItem* button = AddButton("ID_BUTTON");
    ButtonTestDialog buttonDialog(nullptr, button, context);
    ASSERT_NE(buttonDialog.m_idNameCombo, nullptr);
    EXPECT_EQ(buttonDialog.m_idNameText, nullptr);
    EXPECT_EQ(buttonDialog.m_idNameCombo->GetId(), ID_PROPERTY_ID_NAME);
    EXPECT_EQ(buttonDialog.m_idNameCombo->GetStrings(), StockIdNames());
    const wxArrayString stock = StockIdNames();
    // The size is asserted, not just expected, because the lines after it index the array and
    // would read past its end if it were shorter.
    ASSERT_EQ(stock.size(), 3u);
    EXPECT_EQ(stock[0], "wxID_OK");
    EXPECT_EQ(stock[1], "wxID_CANCEL");
    EXPECT_EQ(stock[2], "wxID_YES");
    EXPECT_EQ(buttonDialog.m_idNameCombo->GetValue(), "ID_BUTTON");

    auto* text = Add(new StaticTextItem(NewControlArgs(root, "ID_TEXT"), "Text"));
    StaticTextTestDialog textDialog(nullptr, text, context);
    ASSERT_NE(textDialog.m_idNameText, nullptr);
    EXPECT_EQ(textDialog.m_idNameCombo, nullptr);
    EXPECT_EQ(textDialog.m_idNameText->GetValue(), "ID_TEXT");

    // The Normal page comes first and is the one shown.
    ASSERT_EQ(buttonDialog.m_notebook->GetPageCount(), 2u);
    EXPECT_EQ(buttonDialog.m_notebook->GetPage(0), buttonDialog.m_normalPage);
    EXPECT_EQ(buttonDialog.m_notebook->GetPage(1), buttonDialog.m_advancedPage);
    EXPECT_EQ(buttonDialog.m_notebook->GetPageText(0), "Normal");
    EXPECT_EQ(buttonDialog.m_notebook->GetPageText(1), "Advanced");
    EXPECT_EQ(buttonDialog.m_notebook->GetSelection(), 0);
}

TEST_F(PropertyDialogBaseTest, StockNamesSetTheValueAndOnlyTheyDisableIt)
{
    // The value 7 is neither automatic nor that of a stock name, so the first step below shows a
    // real change of the spin control.
    ButtonTestDialog dialog(nullptr, AddButton("ID_BUTTON", 7), context);
    EXPECT_TRUE(dialog.m_idValueSpin->IsEnabled());
    EXPECT_EQ(dialog.m_idValueSpin->GetValue(), 7);

    struct Step
    {
        const char* typed;
        bool picked;  // chosen from the list instead of typed
        int value;
        bool enabled;
    };
    // The steps run in order on one dialog, and a name that is not stock is expected to leave the
    // value of the step before. So wxID_CANCELX still shows wxID_CANCEL, wxid_ok still shows
    // wxID_OK from the pick, and ID_MINE still shows wxID_YES. Moving a row changes what the next
    // one must expect.
    const Step steps[] = {
        {"wxID_CANCEL", false, wxID_CANCEL, false},
        {"wxID_CANCELX", false, wxID_CANCEL, true},  // one more letter keeps the value
        {"wxID_OK", true, wxID_OK, false},
        {"wxid_ok", false, wxID_OK, true},  // the exact case only
        {"wxID_YES", false, wxID_YES, false},
        {"ID_MINE", false, wxID_YES, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.typed);
        // Picking from the list and typing reach the dialog as different combo box events, so both
        // ways need a step; the spin control has to follow either one.
        if (step.picked)
            Pick(dialog.m_idNameCombo, step.typed);
        else
            Type(dialog.m_idNameCombo, step.typed);
        EXPECT_EQ(dialog.m_idValueSpin->GetValue(), step.value);
        EXPECT_EQ(dialog.m_idValueSpin->IsEnabled(), step.enabled);
    }
    // The name typed last and the value it left are what OK writes.
    EXPECT_TRUE(PressOk(dialog));
    // ID_MINE is no stock name, but the spin control still holds wxID_YES from the step before, so
    // that pair is written. Leaving a stock name does not bring back the 7 the button opened with.
    EXPECT_EQ(dialog.m_item->GetIdName(), "ID_MINE");
    EXPECT_EQ(dialog.m_item->GetIdValue(), wxID_YES);
}

TEST_F(PropertyDialogBaseTest, AStockNameOpensWithItsStoredValueDisabled)
{
    // 1234 is not the value of wxID_OK. Opening only disables the spin control and shows the
    // stored number; the stock value is set when the name is typed or picked, so looking at an
    // item does not alter it.
    ButtonTestDialog dialog(nullptr, AddButton("wxID_OK", 1234), context);
    EXPECT_EQ(dialog.m_idValueSpin->GetValue(), 1234);
    EXPECT_FALSE(dialog.m_idValueSpin->IsEnabled());
}

TEST_F(PropertyDialogBaseTest, DefaultSizeBoxesDisableTheirSpinAndKeepItsValue)
{
    ButtonItem* button = AddButton("ID_BUTTON");
    button->SetSize(80, 30);
    // The default flags are kept apart from the numbers: the width is default here and yet stays
    // stored as 80. The height is not default, so its spin control starts enabled.
    button->SetDefaultSize(true, false);
    ButtonTestDialog dialog(nullptr, button, context);
    EXPECT_TRUE(dialog.m_defaultWidthCheck->IsChecked());
    EXPECT_FALSE(dialog.m_widthSpin->IsEnabled());
    EXPECT_EQ(dialog.m_widthSpin->GetValue(), 80);
    EXPECT_FALSE(dialog.m_defaultHeightCheck->IsChecked());
    EXPECT_TRUE(dialog.m_heightSpin->IsEnabled());

    // The two boxes are changed in opposite directions, so a box wired to the wrong spin control
    // would show. After these lines the width is typed by the user and the height is the default
    // one.
    Tick(dialog.m_defaultWidthCheck, false);
    EXPECT_TRUE(dialog.m_widthSpin->IsEnabled());
    Tick(dialog.m_defaultHeightCheck, true);
    EXPECT_FALSE(dialog.m_heightSpin->IsEnabled());
    EXPECT_EQ(dialog.m_heightSpin->GetValue(), 30);
    SetSpin(dialog.m_widthSpin, 90);

    EXPECT_TRUE(PressOk(dialog));
    EXPECT_FALSE(button->HasDefaultWidth());
    EXPECT_TRUE(button->HasDefaultHeight());
    // The number of a default side is still written: the writers decide.
    EXPECT_EQ(button->GetWidth(), 90);
    EXPECT_EQ(button->GetHeight(), 30);
}

// The identifier name check covers every dialog of the document: a name
// stands for one value (several automatic ones, or one fixed value), stock
// names may be shared, and the refusal says where the name is used.
TEST_F(PropertyDialogBaseTest, ATakenIdNameIsRefusedAcrossTheDocument)
{
    struct Case
    {
        const char* name;
        const char* otherName;
        // -1 stands for an automatic value on either side. Two automatic values may share a name,
        // and so may two equal fixed ones; one of each kind may not, whichever of the two is being
        // edited.
        int otherValue;
        bool otherDialog;  // the other control stands in another dialog resource
        const char* typed;
        int typedValue;
        const char* refusal;  // null: accepted
    };
    const Case cases[] = {
        {"fixed in the same dialog", "ID_BUTTON", 1000, false, "ID_BUTTON", 42,
         "already used by the wxButton in dialog \"MyDialogFunc\" with the value 1000: one name stands for one "
         "value. Set the value to 1000 to share the name"},
        {"fixed in another dialog", "ID_BUTTON", 1000, true, "ID_BUTTON", 42,
         "already used by the wxButton in dialog \"OtherDialogFunc\""},
        {"the same fixed value", "ID_BUTTON", 42, true, "ID_BUTTON", 42, nullptr},
        {"automatic values only", "ID_BUTTON", -1, false, "ID_BUTTON", -1, nullptr},
        {"a fixed value for an automatic name", "ID_BUTTON", -1, true, "ID_BUTTON", 42,
         "with an automatic value: one name stands for one value. Make the value automatic (-1) to share the "
         "name, or choose another name."},
        // The writers would give the automatic value the fixed one: the
        // dialog says so rather than store what it does not show.
        {"an automatic value for a fixed name", "ID_BUTTON", 1000, false, "ID_BUTTON", -1,
         "with the value 1000: one name stands for one value. Set the value to 1000 to share the name, or choose "
         "another name."},
        {"another case", "ID_BUTTON", 1000, false, "id_button", 42, nullptr},
        {"stock name twice", "wxID_OK", wxID_OK, true, "wxID_OK", 42, nullptr},
        {"stock name in another case", "wxid_ok", 1000, false, "wxid_ok", 42, "with the value 1000"},
        {"empty name with a value", "", 1000, false, "", 42, "has no name"},
        {"empty name without", "", -1, false, "", -1, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture is set up anew for every row, because a control left over from an earlier
        // row could hold the name under test and turn an accepted row into a refused one. The
        // count of one undo step further down also rests on starting from an empty list.
        SetUp();
        AddButton(c.otherName, c.otherValue, c.otherDialog ? AddOtherDialog() : nullptr);
        ButtonItem* edited = AddButton("ID_EDITED", -1);
        // The bytes are taken before the dialog is built, so a write by the constructor or by
        // typing would show up as well as one by the refused OK.
        const std::string before = ItemRecordBytes(*edited);
        ButtonTestDialog dialog(nullptr, edited, context);
        Type(dialog.m_idNameCombo, c.typed);
        // A stock name sets its own value and disables the spin control, so the 42 of the wxID_OK
        // row is not entered. The name wxid_ok is not stock, keeps the spin control enabled and is
        // checked like any other name: 42 against 1000 is refused.
        if (!FindStockIdentifier(c.typed))
            SetSpin(dialog.m_idValueSpin, c.typedValue);
        // The refusal is a modal message that opens inside PressOk, so the expected text and the
        // answer have to be registered beforehand.
        if (c.refusal)
            ExpectModal(wxID_OK, c.refusal);
        EXPECT_EQ(PressOk(dialog), !c.refusal);
        // Checking here, within the loop, reports a refusal that did not appear under the name of
        // its own row and keeps it from being carried into the next one.
        CheckModalExpectations();
        if (!c.refusal) {
            EXPECT_EQ(edited->GetIdName(), c.typed);
            EXPECT_EQ(undo.size(), 1u);
        } else {
            // Refused: nothing written, no undo step, the typed name stays.
            EXPECT_EQ(ItemRecordBytes(*edited), before);
            EXPECT_TRUE(undo.empty());
            EXPECT_EQ(dialog.m_idNameCombo->GetValue(), c.typed);
        }
    }
}

// Names generated code cannot hold are refused where they are typed, with
// the reason: the identifier name, the custom class in use and the style
// text. Nothing is written then.
TEST_F(PropertyDialogBaseTest, NamesNoOutputCanHoldAreRefusedWhereTyped)
{
    enum Field { IdName, CustomClass, StyleText };
    struct Case
    {
        Field field;
        // The bytes are UTF-8 because one row types a letter outside ASCII; typed text and
        // expected refusal both go through FromUTF8, so the message must quote that whole letter
        // and not one byte of it.
        const char* typed;  // UTF-8
        const char* refusal;  // null: accepted
    };
    // A hex escape takes in as many hex digits as follow it. The row with \x84 works because the
    // next letter, I, is not one; a letter from A to F there would be read as part of the escape.
    // The rows also show that wxOK is refused while names beginning with wxID_ pass, even
    // wxID_NOPE.
    const Case cases[] = {
        {IdName, "ID SPACE", "holds a blank"},
        {IdName, "1ID", "begins with a digit"},
        {IdName, "ID-X", "holds \"-\""},
        {IdName, "ID\"Q", "holds \"\"\""},
        {IdName, "\xc3\x84ID", "holds \"\xc3\x84\""},
        {IdName, "class", "keyword of C++, Python and C#"},
        {IdName, "wxOK", "defined by the toolkit"},
        {IdName, "wxID_NOPE", nullptr},
        {IdName, "wxID_HIGHEST", nullptr},
        {IdName, "ID_FINE", nullptr},
        {IdName, "wxID_CANCEL", nullptr},
        {CustomClass, "My Button", "holds a blank"},
        {CustomClass, "new", "keyword"},
        {CustomClass, "MyButton", nullptr},
        {StyleText, "wxNO_BORDER||wxHSCROLL", "empty piece"},
        {StyleText, "wxNO_BORDER|", "empty piece"},
        {StyleText, "wxNO_BORDER); exit(1", "no style name"},
        {StyleText, "wxNO_BORDER | wxHSCROLL", nullptr},
    };
    for (const Case& c : cases) {
        const wxString typed = wxString::FromUTF8(c.typed);
        SCOPED_TRACE(typed);
        SetUp();
        ButtonItem* edited = AddButton("ID_EDITED", -1);
        const std::string before = ItemRecordBytes(*edited);
        ButtonTestDialog dialog(nullptr, edited, context);
        // Stays null for the identifier name, which is typed into a combo box and not into a
        // wxTextCtrl; the check after the switch skips the second typing then.
        wxTextCtrl* field = nullptr;
        switch (c.field) {
        case IdName: Type(dialog.m_idNameCombo, typed); break;
        case CustomClass:
            // SetValue raises no event, so this only sets the box. Typing a name that is not empty
            // ticks it too, as ClassAndFontFieldsTickTheirBoxes shows.
            dialog.m_customClassCheck->SetValue(true);
            field = dialog.m_customClassText;
            break;
        case StyleText: field = dialog.m_styleFlagsText; break;
        }
        if (field)
            Type(field, typed);
        if (c.refusal)
            ExpectModal(wxID_OK, wxString::FromUTF8(c.refusal));
        EXPECT_EQ(PressOk(dialog), !c.refusal);
        CheckModalExpectations();
        if (c.refusal) {
            EXPECT_EQ(ItemRecordBytes(*edited), before);
            EXPECT_TRUE(undo.empty());
        }
    }
}

TEST_F(PropertyDialogBaseTest, ItsOwnNameIsFreeAndAnUnchangedOkRewritesNothing)
{
    // Values the controls cannot show: a width below the spin's range, a
    // font size above it, a colour the list lacks, an unknown style bit.
    ButtonItem* button = AddButton("ID_BUTTON", 1000);
    button->SetSize(5, -1);
    button->SetDefaultSize(false, true);
    // 0x200000 is wxNO_BORDER in the button's table, so that box opens ticked. No control of this
    // dialog stands for 0x40, so the write-back has to carry it over from the stored style.
    button->SetStyle(0x200000 | 0x40);
    WindowSettings& settings = button->Settings();
    settings.fontSize = 72;
    settings.foregroundSet = true;
    settings.foreground = "wxPURPLE";
    // The background has a name but its set flag is left alone, so the record holds a colour that
    // is not in use. The unchanged OK must keep the name as well as the flag.
    settings.background = "wxRED";
    settings.fontFamily = "wxDECORATIVE";
    const std::string before = ItemRecordBytes(*button);

    ButtonTestDialog dialog(nullptr, button, context);
    // The stored 5 is shown as 10, the lowest number the spin control takes. Since the record must
    // come out the same, OK may not simply copy the control: writing 10 here would change an item
    // the user only looked at.
    EXPECT_EQ(dialog.m_widthSpin->GetValue(), 10);
    // No selection is not the same as "(default)". If the write-back took it for that entry, it
    // would clear foregroundSet and the byte comparison would fail.
    EXPECT_EQ(dialog.m_foregroundChoice->GetSelection(), wxNOT_FOUND);
    EXPECT_TRUE(PressOk(dialog));
    EXPECT_EQ(ItemRecordBytes(*button), before);
    // An OK that changed nothing still records its step.
    ASSERT_EQ(undo.size(), 1u);
    EXPECT_EQ(undo[0].type, UndoDialogContent);
    // The step belongs to the item two levels up: the button's parent is the root sizer, and the
    // sizer's parent is the dialog resource. The local variable named dialog hides the fixture's
    // member of that name, which is why the resource is reached through the item.
    EXPECT_EQ(undo[0].item, dialog.m_item->GetParent()->GetParent());
    EXPECT_EQ(undo[0].description, "Edit button");
}

TEST_F(PropertyDialogBaseTest, WriteBackFillsEveryField)
{
    ButtonItem* button = AddButton("ID_BUTTON");
    ButtonTestDialog dialog(nullptr, button, context);
    Type(dialog.m_idNameCombo, "ID_CHANGED");
    SetSpin(dialog.m_idValueSpin, 1234);
    // Both default boxes are cleared before the sizes are set, because a ticked box keeps its spin
    // control disabled and a user could not type there.
    Tick(dialog.m_defaultWidthCheck, false);
    Tick(dialog.m_defaultHeightCheck, false);
    SetSpin(dialog.m_widthSpin, 150);
    SetSpin(dialog.m_heightSpin, 40);
    Tick(dialog.m_noBorderCheck, true);
    Tick(dialog.m_exactFitCheck, true);
    // This text goes to extraStyle as it was typed and adds no bit to the style number: the number
    // checked below holds only the two ticked boxes.
    Type(dialog.m_styleFlagsText, "wxWANTS_CHARS");
    Tick(dialog.m_disabledCheck, true);
    Tick(dialog.m_noTranslateCheck, true);
    Tick(dialog.m_hiddenCheck, true);
    Type(dialog.m_tooltipText, "Press me");
    Type(dialog.m_windowNameText, "okButton");
    Type(dialog.m_customClassText, "MyButton");
    Choose(dialog.m_foregroundChoice, "wxBLUE");
    Choose(dialog.m_backgroundChoice, "wxLIGHT_GREY");
    Choose(dialog.m_fontFamilyChoice, "wxSWISS");
    Choose(dialog.m_fontStyleChoice, "wxITALIC");
    SetSpin(dialog.m_fontSizeSpin, 14);
    // The test did not tick these two boxes. Typing the class name and changing the font did, and
    // both must hold before OK for customClass and customFont to be written as true.
    EXPECT_TRUE(dialog.m_customClassCheck->IsChecked());
    EXPECT_TRUE(dialog.m_customFontCheck->IsChecked());

    EXPECT_TRUE(PressOk(dialog));
    EXPECT_EQ(button->GetIdName(), "ID_CHANGED");
    EXPECT_EQ(button->GetIdValue(), 1234);
    EXPECT_FALSE(button->HasDefaultWidth());
    EXPECT_FALSE(button->HasDefaultHeight());
    EXPECT_EQ(button->GetWidth(), 150);
    EXPECT_EQ(button->GetHeight(), 40);
    // The model's own values, from the kind's style table.
    EXPECT_EQ(button->GetStyle(), ButtonItem::Styles().Parse("wxNO_BORDER|wxBU_EXACTFIT"));
    // wxNO_BORDER gives 0x200000 and wxBU_EXACTFIT gives 0x1, together 0x200001. The plain number
    // is checked as well because Parse reads the same table as the dialog and would agree with a
    // wrong entry in it.
    EXPECT_EQ(button->GetStyle(), 0x200001);
    EXPECT_TRUE(button->GetNoTranslate());
    const WindowSettings& s = button->Settings();
    EXPECT_EQ(s.extraStyle, "wxWANTS_CHARS");
    EXPECT_TRUE(s.disabled);
    EXPECT_TRUE(s.hidden);
    EXPECT_EQ(s.tooltip, "Press me");
    EXPECT_EQ(s.windowName, "okButton");
    EXPECT_TRUE(s.customClass);
    EXPECT_EQ(s.customClassName, "MyButton");
    EXPECT_TRUE(s.foregroundSet);
    EXPECT_EQ(s.foreground, "wxBLUE");
    EXPECT_TRUE(s.backgroundSet);
    EXPECT_EQ(s.background, "wxLIGHT_GREY");
    EXPECT_TRUE(s.customFont);
    EXPECT_EQ(s.fontFamily, "wxSWISS");
    EXPECT_EQ(s.fontStyle, "wxITALIC");
    EXPECT_EQ(s.fontSize, 14);
    ASSERT_EQ(undo.size(), 1u);
    EXPECT_EQ(undo[0].item, dialog.m_item->GetParent()->GetParent());
}

TEST_F(PropertyDialogBaseTest, DefaultClearsTheColourAndKeepsItsName)
{
    ButtonItem* button = AddButton("ID_BUTTON");
    button->Settings().foregroundSet = true;
    button->Settings().foreground = "wxRED";
    ButtonTestDialog dialog(nullptr, button, context);
    EXPECT_EQ(dialog.m_foregroundChoice->GetStringSelection(), "wxRED");
    EXPECT_EQ(dialog.m_backgroundChoice->GetStringSelection(), "(default)");
    Choose(dialog.m_foregroundChoice, "(default)");
    EXPECT_TRUE(PressOk(dialog));
    // The flag and the name are separate fields. "(default)" clears only the flag, so the name
    // wxRED survives in the record although the colour is no longer used.
    EXPECT_FALSE(button->Settings().foregroundSet);
    EXPECT_EQ(button->Settings().foreground, "wxRED");
    EXPECT_FALSE(button->Settings().backgroundSet);
}

TEST_F(PropertyDialogBaseTest, ClassAndFontFieldsTickTheirBoxes)
{
    ButtonTestDialog dialog(nullptr, AddButton("ID_BUTTON"), context);
    EXPECT_FALSE(dialog.m_customClassCheck->IsChecked());
    Type(dialog.m_customClassText, "MyButton");
    EXPECT_TRUE(dialog.m_customClassCheck->IsChecked());
    // The class box follows the text both ways: an empty name unticks it again. The font box below
    // differs, as it is only ever ticked by a change.
    Type(dialog.m_customClassText, "");
    EXPECT_FALSE(dialog.m_customClassCheck->IsChecked());

    // Any font change ticks "Use custom font" and none unticks it.
    const std::function<void()> changes[] = {
        [&] { Choose(dialog.m_fontFamilyChoice, "wxMODERN"); },
        [&] { Choose(dialog.m_fontStyleChoice, "wxBOLD"); },
        [&] { SetSpin(dialog.m_fontSizeSpin, 20); },
    };
    for (const auto& change : changes) {
        // The box is cleared before every change, so each of the three fields has to tick it by
        // itself; otherwise the first would hide a missing handler on the others.
        Tick(dialog.m_customFontCheck, false);
        change();
        EXPECT_TRUE(dialog.m_customFontCheck->IsChecked());
    }
    // This has to come after the changes, since the last of them ticked the box again. OK then
    // stores the size 20 with customFont false: the font values are written whether or not they
    // are in use.
    Tick(dialog.m_customFontCheck, false);
    EXPECT_TRUE(PressOk(dialog));
    EXPECT_FALSE(dialog.m_item->Settings().customFont);
    EXPECT_EQ(dialog.m_item->Settings().fontSize, 20);
}

TEST_F(PropertyDialogBaseTest, StyleControlsComeFromTheKindsTable)
{
    EXPECT_EQ(PropertyDialog::StyleCheckLabel("wxNO_BORDER", false), "Set wxNO_BORDER style");
    EXPECT_EQ(PropertyDialog::StyleCheckLabel("wxNO_BORDER", true), "Set wxNO_BORDER style (MSW only)");

    struct Case
    {
        int style;
        int selected;  // 0 left, 1 centre, 2 right
        bool noResize;
    };
    // 0 and 0x1 hold no alignment bit, so the constructor's last branch selects Left. 0x900 is
    // wxALIGN_CENTRE with both its centre bits, and 0x200 is wxALIGN_RIGHT. The bit 0x1 is
    // wxST_NO_AUTORESIZE and must not disturb the alignment.
    const Case cases[] = {{0, 0, false}, {0x900, 1, false}, {0x200 | 0x1, 2, true}, {0x1, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        auto* text = Add(new StaticTextItem(NewControlArgs(root, "ID_TEXT").Style(c.style), "Text"));
        StaticTextTestDialog dialog(nullptr, text, context);
        wxRadioButton* radios[] = {dialog.m_leftRadio, dialog.m_centreRadio, dialog.m_rightRadio};
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(radios[i]->GetValue(), i == c.selected) << i;
        EXPECT_EQ(dialog.m_noResizeCheck->IsChecked(), c.noResize);
        EXPECT_EQ(dialog.m_noResizeCheck->GetLabel(), "Set wxST_NO_AUTORESIZE style");
    }

    // Choosing writes the table's values; bits no control stands for stay.
    auto* text = Add(new StaticTextItem(NewControlArgs(root, "ID_TEXT").Style(0x900 | 0x40000000), "Text"));
    StaticTextTestDialog dialog(nullptr, text, context);
    Select(dialog.m_rightRadio);
    Tick(dialog.m_noResizeCheck, true);
    EXPECT_TRUE(PressOk(dialog));
    // From 0x900 the radio takes out both centre bits and puts in 0x200, the check box adds 0x1,
    // and 0x40000000 stays because no control stands for it: 0x40000201 in all. A centre bit left
    // behind would make the text open as centred again.
    EXPECT_EQ(text->GetStyle(), 0x200 | 0x1 | 0x40000000);
}

TEST_F(PropertyDialogBaseTest, WithoutTheStyleFlagsRowTheExtraStyleStays)
{
    ButtonItem* button = AddButton("ID_BUTTON");
    button->Settings().extraStyle = "wxWANTS_CHARS";
    // Without the row there is no text to read, so the write-back must leave extraStyle alone and
    // not treat the missing field as an empty one.
    ButtonTestDialog dialog(nullptr, button, context, false);
    EXPECT_EQ(dialog.m_styleFlagsText, nullptr);
    EXPECT_TRUE(PressOk(dialog));
    EXPECT_EQ(button->Settings().extraStyle, "wxWANTS_CHARS");

    // The second dialog opens on the same button after the first one's OK, so the text it shows
    // has gone through that write-back.
    ButtonTestDialog withRow(nullptr, button, context);
    ASSERT_NE(withRow.m_styleFlagsText, nullptr);
    EXPECT_EQ(withRow.m_styleFlagsText->GetValue(), "wxWANTS_CHARS");
}

TEST_F(PropertyDialogBaseTest, ToolbarModeWritesWithoutAnUndoStep)
{
    ButtonItem* button = AddButton("ID_BUTTON");
    ButtonTestDialog dialog(nullptr, button, context);
    EXPECT_FALSE(dialog.m_inToolBar);
    // The mode is off after construction and has to be set before OK. TransferDataFromWindow of
    // the test dialog still calls RecordUndo, so it is the mode that keeps the step out of the
    // list.
    dialog.SetToolBarMode();
    Type(dialog.m_idNameCombo, "ID_TOOL_BUTTON");
    EXPECT_TRUE(PressOk(dialog));
    EXPECT_EQ(button->GetIdName(), "ID_TOOL_BUTTON");
    EXPECT_TRUE(undo.empty());
}

TEST_F(PropertyDialogBaseTest, ShowsEverythingWhole)
{
    ButtonTestDialog dialog(nullptr, AddButton("ID_BUTTON"), context);
    ShowAndCheck(dialog, "PropertyDialog");
}
