// The entries list of the radio box, list box, choice and combo box
// dialogs: a working copy edited with New, Delete, Move up, Move down and
// the text field, written back in list order on OK only.
#include "control_dialog_support.h"

#include <wx/listbox.h>

using namespace propdlg;

namespace {

// Works the entry list dialogs with the events that a user's clicks cause, and checks the list,
// the text field and the stored entries as it goes. Buttons are found by id and sent a button
// event; a selection is set on the list and then announced with its own event. All of this changes
// the dialog's list alone, and PressOk() is what carries it into the item. Most tests use a list
// box; the one on Cancel and OK runs all four kinds through CreatePropertyDialog().
void EntriesPress(wxDialog& dialog, int id)
{
    wxWindow* button = dialog.FindWindow(id);
    // A fatal check leaves this helper only, not the calling test: no event is sent to a missing
    // button, and the caller goes on.
    ASSERT_NE(button, nullptr) << id;
    wxCommandEvent event(wxEVT_BUTTON);
    Send(button, event);
}

// A click on an entry (wxNOT_FOUND: a click that clears the selection).
void EntriesDialogGuiClick(EntriesPropertyDialog& dialog, int index)
{
    // Selecting from code sends no event, so the dialog learns of the new selection only from the
    // event below. Both carry the same index, which is -1 for wxNOT_FOUND.
    dialog.m_entryList->SetSelection(index);
    wxCommandEvent event(wxEVT_LISTBOX);
    event.SetInt(index);
    Send(dialog.m_entryList, event);
}

// Arrays are compared entry by entry, so order, count and duplicates all matter.
wxArrayString EntriesDialogGuiEntries(std::initializer_list<const char*> texts)
{
    wxArrayString entries;
    for (const char* text : texts)
        entries.Add(text);
    return entries;
}

// Reads the list control, which is the working copy, and not the item's entries.
wxArrayString ListOf(const EntriesPropertyDialog& dialog)
{
    return dialog.m_entryList->GetStrings();
}

}  // namespace

class EntriesDialogTest : public PropertyDialogTest
{
protected:
    ListBoxItem* AddList(const wxArrayString& entries)
    {
        return Add(new ListBoxItem(NewControlArgs(root, "ID_LIST"), entries));
    }
};

TEST_F(EntriesDialogTest, OpensWithTheEntriesNoneSelectedAndTheFirstInTheField)
{
    ListBoxItem* item = AddList(EntriesDialogGuiEntries({"a", "b", "c"}));
    // The dialog is given the address of the item's own array, so the item has to outlive it and
    // the result can be read from item->entries after OK.
    ListBoxPropertyDialog dialog(nullptr, item, &item->entries, context);
    EXPECT_EQ(ListOf(dialog), EntriesDialogGuiEntries({"a", "b", "c"}));
    EXPECT_EQ(dialog.m_entryList->GetSelection(), wxNOT_FOUND);
    // The field shows "a" although nothing is selected, so the typing below must not be taken for
    // a rename of the first entry.
    EXPECT_EQ(dialog.m_entryText->GetValue(), "a");
    EXPECT_EQ(dialog.m_entryText->GetId(), ID_ENTRY_TEXT);
    EXPECT_EQ(dialog.m_entryList->GetId(), ID_ENTRY_LIST);
    EXPECT_TRUE(dialog.m_ready);

    // Typing without a selection reaches no entry.
    Type(dialog.m_entryText, "typed");
    EXPECT_EQ(ListOf(dialog), EntriesDialogGuiEntries({"a", "b", "c"}));

    // Selecting shows the entry; typing renames it in place.
    EntriesDialogGuiClick(dialog, 1);
    EXPECT_EQ(dialog.m_entryText->GetValue(), "b");
    Type(dialog.m_entryText, "bee");
    EXPECT_EQ(ListOf(dialog), EntriesDialogGuiEntries({"a", "bee", "c"}));
    EXPECT_EQ(dialog.m_entryList->GetSelection(), 1);
    // An empty text is an entry like another: it keeps its place in the list and is stored on OK.
    Type(dialog.m_entryText, "");
    EXPECT_EQ(ListOf(dialog), EntriesDialogGuiEntries({"a", "", "c"}));

    EXPECT_TRUE(PressOk(dialog));
    EXPECT_EQ(item->entries, EntriesDialogGuiEntries({"a", "", "c"}));
}

TEST_F(EntriesDialogTest, NewThreeTimesAddsThreeEntriesWithTheLastSelected)
{
    ListBoxItem* item = AddList(EntriesDialogGuiEntries({"a", "b"}));
    ListBoxPropertyDialog dialog(nullptr, item, &item->entries, context);
    // Shown because the focus check below needs a window on the screen; a hidden one cannot take
    // the focus.
    dialog.Show();
    EntriesDialogGuiClick(dialog, 0);
    // New entries go to the end, not behind the selected first one: two entries plus three make
    // five, so the last has index 4.
    for (int i = 0; i < 3; ++i)
        EntriesPress(dialog, ID_ENTRY_NEW);
    EXPECT_EQ(ListOf(dialog), EntriesDialogGuiEntries({"a", "b", "Item", "Item", "Item"}));
    EXPECT_EQ(dialog.m_entryList->GetSelection(), 4);
    EXPECT_EQ(dialog.m_entryText->GetValue(), "Item");
    // The focus change may still be pending, so events are handled before it is checked.
    PumpEvents();
    EXPECT_EQ(wxWindow::FindFocus(), dialog.m_entryText);
    Type(dialog.m_entryText, "last");
    EXPECT_EQ(ListOf(dialog), EntriesDialogGuiEntries({"a", "b", "Item", "Item", "last"}));
    dialog.Hide();
}

TEST_F(EntriesDialogTest, MovesKeepTheMovedEntrySelectedAndStopAtTheEnds)
{
    ListBoxItem* item = AddList(EntriesDialogGuiEntries({"a", "b", "c"}));
    ListBoxPropertyDialog dialog(nullptr, item, &item->entries, context);

    // Without a selection nothing moves.
    EntriesPress(dialog, ID_ENTRY_MOVE_UP);
    EntriesPress(dialog, ID_ENTRY_MOVE_DOWN);
    EXPECT_EQ(ListOf(dialog), EntriesDialogGuiEntries({"a", "b", "c"}));

    // The selection has to travel with the entry. "c" goes from index 2 to 1 to 0 by pressing the
    // button again without a new click, and a press at index 0 changes nothing.
    EntriesDialogGuiClick(dialog, 2);
    EntriesPress(dialog, ID_ENTRY_MOVE_UP);
    EXPECT_EQ(ListOf(dialog), EntriesDialogGuiEntries({"a", "c", "b"}));
    EXPECT_EQ(dialog.m_entryList->GetSelection(), 1);
    EntriesPress(dialog, ID_ENTRY_MOVE_UP);
    EXPECT_EQ(ListOf(dialog), EntriesDialogGuiEntries({"c", "a", "b"}));
    EXPECT_EQ(dialog.m_entryList->GetSelection(), 0);
    EntriesPress(dialog, ID_ENTRY_MOVE_UP);
    EXPECT_EQ(ListOf(dialog), EntriesDialogGuiEntries({"c", "a", "b"}));
    EXPECT_EQ(dialog.m_entryList->GetSelection(), 0);

    EntriesPress(dialog, ID_ENTRY_MOVE_DOWN);
    EXPECT_EQ(ListOf(dialog), EntriesDialogGuiEntries({"a", "c", "b"}));
    EXPECT_EQ(dialog.m_entryList->GetSelection(), 1);
    // Selects "b", now the last entry, to check the lower end: moving down from index 2 of three
    // leaves list and selection alone.
    EntriesDialogGuiClick(dialog, 2);
    EntriesPress(dialog, ID_ENTRY_MOVE_DOWN);
    EXPECT_EQ(ListOf(dialog), EntriesDialogGuiEntries({"a", "c", "b"}));
    EXPECT_EQ(dialog.m_entryList->GetSelection(), 2);

    EXPECT_TRUE(PressOk(dialog));
    EXPECT_EQ(item->entries, EntriesDialogGuiEntries({"a", "c", "b"}));

    // One entry never moves.
    ListBoxItem* single = AddList(EntriesDialogGuiEntries({"only"}));
    ListBoxPropertyDialog one(nullptr, single, &single->entries, context);
    EntriesDialogGuiClick(one, 0);
    EntriesPress(one, ID_ENTRY_MOVE_DOWN);
    EntriesPress(one, ID_ENTRY_MOVE_UP);
    EXPECT_EQ(ListOf(one), EntriesDialogGuiEntries({"only"}));
}

TEST_F(EntriesDialogTest, DeleteRemovesOnlyTheSelectedEntry)
{
    ListBoxItem* item = AddList(EntriesDialogGuiEntries({"a", "b", "c"}));
    ListBoxPropertyDialog dialog(nullptr, item, &item->entries, context);
    EntriesPress(dialog, ID_ENTRY_DELETE);
    EXPECT_EQ(ListOf(dialog), EntriesDialogGuiEntries({"a", "b", "c"}));

    EntriesDialogGuiClick(dialog, 1);
    EntriesPress(dialog, ID_ENTRY_DELETE);
    EXPECT_EQ(ListOf(dialog), EntriesDialogGuiEntries({"a", "c"}));
    EXPECT_EQ(dialog.m_entryList->GetSelection(), wxNOT_FOUND);
    // The field keeps the deleted entry's text while nothing is selected. "c" has moved up to
    // index 1, and typing must not rename it by way of the old index.
    EXPECT_EQ(dialog.m_entryText->GetValue(), "b");
    Type(dialog.m_entryText, "changes nothing");
    EXPECT_EQ(ListOf(dialog), EntriesDialogGuiEntries({"a", "c"}));
}

TEST_F(EntriesDialogTest, CancelKeepsTheEntriesAndOkStoresThemInListOrder)
{
    for (int kind : {desRadioBox, desListBox, desChoice, desComboBox}) {
        SCOPED_TRACE(kind);
        auto* item = static_cast<EntryListItem*>(NewControl(kind, root));
        root->InsertChild(item, -1);
        const wxArrayString before = item->entries;
        // From "One", "Two" this adds "Item", renames it to "Three", selects "One" and moves it
        // down, which gives "Two", "One", "Three". The reference cast throws if a kind is given a
        // dialog without an entry list.
        auto edit = [](wxDialog& d) {
            auto& entries = dynamic_cast<EntriesPropertyDialog&>(d);
            EntriesPress(d, ID_ENTRY_NEW);
            Type(entries.m_entryText, "Three");
            EntriesDialogGuiClick(entries, 0);
            EntriesPress(d, ID_ENTRY_MOVE_DOWN);
        };
        {
            // Leaving this block destroys the dialog without OK, which must neither change the
            // entries nor record a step.
            std::unique_ptr<wxDialog> dialog = CreatePropertyDialog(nullptr, *item, context);
            edit(*dialog);
        }
        EXPECT_EQ(item->entries, before);
        EXPECT_TRUE(undo.empty());

        std::unique_ptr<wxDialog> dialog = CreatePropertyDialog(nullptr, *item, context);
        edit(*dialog);
        EXPECT_TRUE(PressOk(*dialog));
        EXPECT_EQ(item->entries, EntriesDialogGuiEntries({"Two", "One", "Three"}));
        ASSERT_EQ(undo.size(), 1u);
        // Emptied so that the next kind again starts from no steps, as its checks for none and
        // then one expect.
        undo.clear();
    }
}

TEST_F(EntriesDialogTest, AnItemWithoutEntriesStaysEmpty)
{
    ListBoxItem* item = AddList(wxArrayString());
    ListBoxPropertyDialog dialog(nullptr, item, &item->entries, context);
    EXPECT_EQ(dialog.m_entryList->GetCount(), 0u);
    EXPECT_EQ(dialog.m_entryText->GetValue(), "");
    // With no entry to select, the typed text has nowhere to go and OK must not turn it into a new
    // entry.
    Type(dialog.m_entryText, "nowhere");
    EXPECT_TRUE(PressOk(dialog));
    EXPECT_TRUE(item->entries.empty());
}

// The radio box preview and its XRC read the selection as it is, before any
// save would clamp it.
TEST_F(EntriesDialogTest, ASelectionPastTheNewEntriesBecomesTheFirst)
{
    // Each box starts with two entries. Selection 1 is kept while both remain, but after one
    // deletion only index 0 is left, so 0 is stored. A selection of 5 is out of range without any
    // edit, and an emptied list also gives 0.
    const struct
    {
        int selection;
        int deletions;  // of the first entry
        int stored;
    } cases[] = {{1, 0, 1}, {1, 1, 0}, {5, 0, 0}, {1, 2, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.selection << " after " << c.deletions);
        auto* item = Add(new RadioBoxItem(NewControlArgs(root, "ID_BOX"), "Box", EntriesDialogGuiEntries({"a", "b"})));
        item->selection = c.selection;
        RadioBoxPropertyDialog dialog(nullptr, item, &item->entries, context);
        for (int i = 0; i < c.deletions; ++i) {
            // Clicked anew each round, because a deletion clears the selection and a second Delete
            // would otherwise do nothing.
            EntriesDialogGuiClick(dialog, 0);
            EntriesPress(dialog, ID_ENTRY_DELETE);
        }
        EXPECT_TRUE(PressOk(dialog));
        EXPECT_EQ(item->selection, c.stored);
    }
}
