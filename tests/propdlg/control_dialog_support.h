// Shared by the tests of the simple controls' property dialogs: one item of
// each kind, built the way the add commands build it.
#pragma once

#include "propdlg_test_support.h"

#include "items/ButtonItems.h"
#include "items/EntryListItems.h"
#include "items/GaugeSliderItems.h"
#include "items/ItemKinds.h"
#include "items/LabelItems.h"
#include "items/SpinItems.h"
#include "items/TextCtrlItem.h"
#include "model/Record.h"
#include "propdlg/EntriesPropertyDialog.h"
#include "propdlg/LabelPropertyDialogs.h"
#include "propdlg/PropertyDialogs.h"
#include "propdlg/RangePropertyDialogs.h"
#include "propdlg/TextCtrlPropertyDialog.h"

#include <string>

namespace propdlg {

// A new control of the kind under parent (not inserted), with two entries
// for the kinds that hold entries.
inline WindowItem* NewControl(int kind, ResourceItem* parent, const wxString& idName = "ID_CONTROL")
{
    const NewControlArgs args(parent, idName);
    wxArrayString entries;
    entries.Add("One");
    entries.Add("Two");
    switch (kind) {
    case desStaticText: return new StaticTextItem(args, "Text");
    case desButton: return new ButtonItem(args, "OK");
    case desCheckBox: return new CheckBoxItem(args, "Check", false);
    case desRadioButton: return new RadioButtonItem(args, "Radio");
    case desTextCtrl: return new TextCtrlItem(args, "");
    case desGauge: return new GaugeItem(args);
    case desSlider: return new SliderItem(args);
    case desStaticLine: return new StaticLineItem(args);
    case desSpinCtrl: return new SpinCtrlItem(args);
    case desSpinButton: return new SpinButtonItem(args);
    case desRadioBox: return new RadioBoxItem(args, "Box", entries);
    case desListBox: return new ListBoxItem(args, entries);
    case desChoice: return new ChoiceItem(args, entries);
    case desComboBox: return new ComboBoxItem(args, entries);
    default: return nullptr;
    }
}

// The kinds with their dialog's title and undo description.
struct ControlKindRow
{
    int kind;
    const char* title;
    const char* undo;
};

inline const std::vector<ControlKindRow>& SimpleControlKinds()
{
    static const std::vector<ControlKindRow> rows = {
        {desStaticText, "wxStaticText dialog", "Edit static text"},
        {desButton, "wxButton dialog", "Edit button"},
        {desCheckBox, "wxCheckBox dialog", "Edit checkbox"},
        {desRadioButton, "wxRadioButton dialog", "Edit radio button"},
        {desTextCtrl, "wxTextCtrl dialog", "Edit text control"},
        {desGauge, "wxGauge dialog", "Edit gauge"},
        {desSlider, "wxSlider dialog", "Edit slider"},
        {desStaticLine, "wxStaticLine dialog", "Edit staticline"},
        {desSpinCtrl, "wxSpinCtrl dialog", "Edit spin control"},
        {desSpinButton, "wxSpinButton dialog", "Edit spin button"},
        {desRadioBox, "wxRadioBox dialog", "Edit radiobox"},
        {desListBox, "wxListBox dialog", "Edit listbox"},
        {desChoice, "wxChoice dialog", "Edit choice"},
        {desComboBox, "wxComboBox dialog", "Edit combobox"},
    };
    return rows;
}

// Every other kind the user adds has a test of its dialog of its own in
// tests/propdlg/: the kind (its subkind, and its control kind for a
// control) and that test's suite. KindDialogTests checks that every such
// kind is here or in SimpleControlKinds.
struct OwnDialogTestRow
{
    int subKind;
    int controlKind;
    const char* suite;
};

inline const std::vector<OwnDialogTestRow>& KindsWithDialogTestsOfTheirOwn()
{
    static const std::vector<OwnDialogTestRow> rows = {
        {desControl, desForeign, "ForeignControlDialogTest"},
        {desControl, desStaticBitmap, "BitmapDialogTest"},
        {desControl, desBitmapButton, "BitmapDialogTest"},
        {desControl, desTreeCtrl, "TreeListDialogTest"},
        {desControl, desListCtrl, "TreeListDialogTest"},
        {desControl, desSplitterWindow, "SplitterDialogTest"},
        {desControl, desNotebook, "NotebookDialogTest"},
        {desControl, desGrid, "GridDialogTest"},
        {desControl, desPanel, "PanelDialogTest"},
        {desControl, desScrolledWindow, "PanelDialogTest"},
        {desSpace, 0, "SpacerDialogTest"},
    };
    return rows;
}

}  // namespace propdlg
