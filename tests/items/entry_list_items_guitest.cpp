// Live radio boxes, list boxes, choices and combo boxes: the entries, the
// 3.2 styles, and values the toolkit would refuse.
#include "preview_test_support.h"
#include "items/EntryListItems.h"

#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/listbox.h>
#include <wx/radiobox.h>

using namespace control_items;

namespace {

// The live control holds exactly the item's entries, in order.
template <class Control>
void ExpectEntries(wxWindow* live, const WindowItem& item)
{
    // The cast checks the run-time class, so a preview that creates a different kind of control
    // gives null here instead of being read as the wrong type.
    auto* control = wxDynamicCast(live, Control);
    ASSERT_NE(control, nullptr);
    // The static cast holds because the cases of this suite build only items derived from
    // EntryListItem, the class that owns the entries array.
    const wxArrayString& entries = static_cast<const EntryListItem&>(item).entries;
    // The counts must agree before the loop, since it uses the item's indexes on the live control
    // and would otherwise ask for strings the control lacks.
    ASSERT_EQ(control->GetCount(), entries.size());
    for (unsigned int i = 0; i < entries.size(); ++i)
        EXPECT_EQ(control->GetString(i), entries[i]);
    // 350 is the id that Radio and List below give to their items, so it must change in all three
    // places together.
    EXPECT_EQ(live->GetId(), 350);
}

// Returns a recipe, not an item. The copies taken by the lambda outlive the temporaries of the
// case table, and the item is built when the test calls it.
std::function<std::unique_ptr<WindowItem>()> Radio(const wxArrayString& entries, int style, int major,
                                                   int selection)
{
    return [=] {
        auto item = std::make_unique<RadioBoxItem>(NewControlArgs(nullptr, "ID_RADIOBOX").Sizer(0, 0, 0).Id(350)
                                                   .Style(style), "Pick", entries);
        // Both members are set after construction, so a case can hold values such as a dimension
        // of -4.
        item->majorDimension = major;
        item->selection = selection;
        return item;
    };
}

// The same for the item types whose constructor takes only arguments and entries. A case may pass
// a selection past the end, such as 7 for three entries.
template <class Item>
std::function<std::unique_ptr<WindowItem>()> List(const wxArrayString& entries, int style, int selection = 0)
{
    return [=] {
        auto item = std::make_unique<Item>(NewControlArgs(nullptr, "ID_LIST").Sizer(0, 0, 0).Id(350).Style(style),
                                           entries);
        item->selection = selection;
        return item;
    };
}

const LivePreviewCase kEntryListItemsGuiCases[] = {
    // No selection reaches the live control: it shows the toolkit's own.
    {"RadioBoxInTwoColumns", Radio(Entries({"a", "b", "c"}), 0, 2, 2),
     [](wxWindow* live, const WindowItem& item) {
         // The item selects entry 2 and the box shows button 0. Style 0 comes out as columns, so
         // the major dimension of 2 is the column count.
         ExpectEntries<wxRadioBox>(live, item);
         auto* box = wxDynamicCast(live, wxRadioBox);
         EXPECT_EQ(box->GetLabel(), "Pick");
         EXPECT_EQ(box->GetColumnCount(), 2u);
         EXPECT_EQ(box->GetSelection(), 0);
         ExpectLiveStyle(live, wxRA_SPECIFY_COLS, wxRA_SPECIFY_ROWS);
     }},
    {"RadioBoxInRowsWithoutBorder", Radio(Entries({"a", "b"}), 0x00200008, 1, 0),
     [](wxWindow* live, const WindowItem& item) {
         // 0x00200008 is wxNO_BORDER (0x00200000) plus wxRA_SPECIFY_ROWS (0x0008).
         ExpectEntries<wxRadioBox>(live, item);
         ExpectLiveStyle(live, wxRA_SPECIFY_ROWS | wxNO_BORDER);
     }},
    // The toolkit takes no major dimension below 1 (a box without buttons
    // asserts); nor a selection past the buttons, which the item keeps.
    {"EmptyRadioBoxOfNoDimension", Radio(wxArrayString(), 0, 0, 5),
     [](wxWindow* live, const WindowItem& item) {
         ExpectEntries<wxRadioBox>(live, item);
         // Creating the preview must not write the corrected values back: the item still holds 0
         // and 5 afterwards.
         EXPECT_EQ(static_cast<const RadioBoxItem&>(item).majorDimension, 0);
         EXPECT_EQ(static_cast<const RadioBoxItem&>(item).selection, 5);
     }},
    {"RadioBoxOfNegativeDimension", Radio(Entries({"a"}), 0, -4, -1),
     [](wxWindow* live, const WindowItem& item) { ExpectEntries<wxRadioBox>(live, item); }},
    // Model values differ from 3.2 ones: "needed" scroll bars are 0 in 3.2,
    // "always" has moved.
    {"ListBoxWithNeededScrollBars", List<ListBoxItem>(Entries({"one", "two"}), 0x0240),
     [](wxWindow* live, const WindowItem& item) {
         // 0x0240 is wxLB_MULTIPLE (0x0040) plus the model's 0x0200 for needed scroll bars. In 3.2
         // the bit 0x0200 means wxLB_ALWAYS_SB, so passing the number on unchanged would fail the
         // second mask.
         ExpectEntries<wxListBox>(live, item);
         ExpectLiveStyle(live, wxLB_SINGLE | wxLB_MULTIPLE, wxLB_ALWAYS_SB | wxLB_OWNERDRAW);
     }},
    {"ListBoxWithScrollBarsAlwaysAndSorted", List<ListBoxItem>(Entries({"b", "a"}), 0x40000430),
     [](wxWindow* live, const WindowItem&) {
         // ExpectEntries cannot serve here: the control sorts "b", "a" into "a", "b" and no longer
         // follows the item's order.
         auto* list = wxDynamicCast(live, wxListBox);
         ASSERT_NE(list, nullptr);
         EXPECT_EQ(list->GetString(0), "a");
         // The model's "always" bit is 0x0400, which 3.2 reads as wxLB_NO_SB. It has to arrive as
         // wxLB_ALWAYS_SB, and the old bit must be gone.
         ExpectLiveStyle(live, wxLB_SINGLE | wxLB_SORT | wxLB_ALWAYS_SB | wxLB_HSCROLL, wxLB_NO_SB);
     }},
    {"EmptyListBox", List<ListBoxItem>(wxArrayString(), 0x0020, 3),
     [](wxWindow* live, const WindowItem& item) { ExpectEntries<wxListBox>(live, item); }},
    {"Choice", List<ChoiceItem>(Entries({"x", "y", "z"}), 0, 7),
     [](wxWindow* live, const WindowItem& item) { ExpectEntries<wxChoice>(live, item); }},
    // A choice has no style names: bits an imported file left are not given.
    {"ChoiceWithStrayStyleBits", List<ChoiceItem>(Entries({"x"}), 0x0010),
     [](wxWindow* live, const WindowItem& item) {
         ExpectEntries<wxChoice>(live, item);
         // On a combo box 0x0010 would be wxCB_READONLY.
         ExpectLiveStyle(live, 0, 0x0010);
     }},
    {"EmptyChoice", List<ChoiceItem>(wxArrayString(), 0),
     [](wxWindow* live, const WindowItem& item) { ExpectEntries<wxChoice>(live, item); }},
    {"ReadOnlySortedComboBox", List<ComboBoxItem>(Entries({"b", "a"}), 0x0018),
     [](wxWindow* live, const WindowItem&) {
         auto* combo = wxDynamicCast(live, wxComboBox);
         ASSERT_NE(combo, nullptr);
         ASSERT_EQ(combo->GetCount(), 2u);
         EXPECT_EQ(combo->GetString(0), "a");
         // The item's selection is 0, yet the text stays empty: no entry is picked in the live
         // control.
         EXPECT_EQ(combo->GetValue(), "");
         ExpectLiveStyle(live, wxCB_READONLY | wxCB_SORT, wxCB_SIMPLE);
     }},
    {"EmptyDropDownComboBox", List<ComboBoxItem>(wxArrayString(), 0x0020),
     [](wxWindow* live, const WindowItem& item) {
         ExpectEntries<wxComboBox>(live, item);
         EXPECT_EQ(wxDynamicCast(live, wxComboBox)->GetValue(), "");
     }},
};

class EntryListPreview : public LivePreviewTest
{
};

}  // namespace

TEST_P(EntryListPreview, CreatesTheLiveControl)
{
    ExpectLivePreview(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Cases, EntryListPreview, ::testing::ValuesIn(kEntryListItemsGuiCases), CaseName);
