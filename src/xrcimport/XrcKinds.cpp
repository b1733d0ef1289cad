/*
 * Copies the properties particular to one kind of control from an XRC object into an item that
 * already exists. A constant table pairs a control kind number with a reader function, and
 * FindXrcControlKind hands out its rows; the step before that, from an XRC class name to a kind,
 * goes through the registered item kinds instead. Each reader casts the item to a concrete class
 * without a check, so the item passed in must be of the kind whose row supplied the reader. Values
 * that contradict each other are corrected or dropped, with a note left on the object reader.
 */
#include "xrcimport/XrcKinds.h"

#include "items/ButtonItems.h"
#include "items/EntryListItems.h"
#include "items/ForeignControlItem.h"
#include "items/GaugeSliderItems.h"
#include "items/GridItem.h"
#include "items/ItemKinds.h"
#include "items/LabelItems.h"
#include "items/NotebookItem.h"
#include "items/PanelItems.h"
#include "items/SpinItems.h"
#include "items/SplitterWindowItem.h"
#include "items/StaticBitmapItems.h"
#include "items/TextCtrlItem.h"
#include "items/TreeListItems.h"
#include "xrcimport/XrcObjectReader.h"
#include "xrcimport/XrcSource.h"

#include <wx/intl.h>

#include <algorithm>

namespace {

void ReadButton(XrcObjectReader& in, WindowItem& item)
{
    auto& button = static_cast<ButtonItem&>(item);
    button.label = in.Text("label");
    button.isDefault = in.Bool("default", false);
}

void ReadRadioButton(XrcObjectReader& in, WindowItem& item)
{
    auto& radio = static_cast<RadioButtonItem&>(item);
    radio.label = in.Text("label");
    // The item keeps its state as a number, 1 for selected and 0 for not, unlike the plain bool of
    // the check box.
    radio.value = in.Bool("value", false) ? 1 : 0;
}

void ReadStaticText(XrcObjectReader& in, WindowItem& item)
{
    static_cast<StaticTextItem&>(item).label = in.Text("label");
}

void ReadCheckBox(XrcObjectReader& in, WindowItem& item)
{
    auto& box = static_cast<CheckBoxItem&>(item);
    box.label = in.Text("label");
    box.checked = in.Bool("checked", false);
}

void ReadTextCtrl(XrcObjectReader& in, WindowItem& item)
{
    auto& text = static_cast<TextCtrlItem&>(item);
    text.value = in.Text("value");
    // A rich text control is always a multi-line one, also in what is written.
    text.SetStyle(text.RichRuleStyle());
}

// Serves choice, combo box and list box alike: the cast goes to the EntryListItem they share, so a
// kind given this reader must derive from it.
void ReadEntries(XrcObjectReader& in, WindowItem& item)
{
    static_cast<EntryListItem&>(item).entries = in.Content();
}

void ReadRadioBox(XrcObjectReader& in, WindowItem& item)
{
    auto& box = static_cast<RadioBoxItem&>(item);
    box.label = in.Text("label");
    // The entries must be read before the selection, which is checked against their count.
    box.entries = in.Content();
    box.majorDimension = in.Number("dimension", 1, {1, 1000});
    // Without the property the item keeps the selection it was created with, and no note is made.
    if (in.Has("selection")) {
        const int selection = in.Number("selection", 0, kIntRange);
        // Positions count from 0: with three entries 0 to 2 are taken, while 3 or -1 leaves the
        // item's selection untouched and adds the note.
        if (selection >= 0 && selection < static_cast<int>(box.entries.size()))
            box.selection = selection;
        else
            in.Note(wxString::Format(_("selection %d names no entry; the first is selected"), selection));
    }
}

// Value, minimum and maximum with the loader's defaults, the minimum never
// above the maximum and the value between them.
struct Bounded
{
    int value;
    int min;
    int max;
};

// Reads the three numbers and repairs them in two steps, with a note for each repair. For example,
// value 50, minimum 10 and maximum 5 first become the bounds 5..10, then the value becomes 10.
Bounded ReadBounded(XrcObjectReader& in)
{
    Bounded b{in.Number("value", 0, kIntRange), in.Number("min", 0, kIntRange), in.Number("max", 100, kIntRange)};
    if (b.min > b.max) {
        // The note is made before the swap so that it quotes the numbers as they were read.
        in.Note(wxString::Format(_("minimum %d above maximum %d: the two were swapped"), b.min, b.max));
        std::swap(b.min, b.max);
    }
    // Relies on the bounds being in order by now: with 10 and 5 unswapped, a value of 7 would come
    // out as 5 instead of staying 7.
    const int kept = std::min(std::max(b.value, b.min), b.max);
    if (kept != b.value) {
        in.Note(wxString::Format(_("value %d outside %d..%d became %d"), b.value, b.min, b.max, kept));
        b.value = kept;
    }
    return b;
}

// One reader for slider, spin button and spin control: Item needs only the fields value, min and
// max. Each instance is an ordinary function whose address fits the table's read pointer.
template <class Item>
void ReadBoundedInto(XrcObjectReader& in, WindowItem& item)
{
    auto& control = static_cast<Item&>(item);
    const Bounded b = ReadBounded(in);
    control.value = b.value;
    control.min = b.min;
    control.max = b.max;
}

void ReadGauge(XrcObjectReader& in, WindowItem& item)
{
    auto& gauge = static_cast<GaugeItem&>(item);
    // The range comes first because it is the upper limit passed for the value; its own lower
    // limit of 1 is meant to keep 0..range from shrinking to a single number.
    gauge.range = in.Number("range", 100, {1, kIntRange.max});
    gauge.value = in.Number("value", 0, {0, gauge.range});
}

void ReadSplitter(XrcObjectReader& in, WindowItem& item)
{
    static_cast<SplitterWindowItem&>(item).minimumPaneSize = in.Number("minsize", 0, kSideRange);
}

// A null reader marks a kind with nothing of its own to read, so callers must test the pointer
// before calling it. A new row's reader has to cast to the class that its kind's items really
// have.
const XrcControlKind kControlKinds[] = {
    {.controlKind = desButton, .read = &ReadButton, .common = true},
    {.controlKind = desTextCtrl, .read = &ReadTextCtrl, .common = true},
    {.controlKind = desStaticText, .read = &ReadStaticText, .common = true},
    {.controlKind = desStaticLine, .read = nullptr, .common = true},
    {.controlKind = desCheckBox, .read = &ReadCheckBox, .common = true},
    {.controlKind = desRadioBox, .read = &ReadRadioBox, .common = true},
    {.controlKind = desRadioButton, .read = &ReadRadioButton, .common = true},
    {.controlKind = desSlider, .read = &ReadBoundedInto<SliderItem>, .common = true},
    {.controlKind = desGauge, .read = &ReadGauge, .common = true},
    {.controlKind = desSpinButton, .read = &ReadBoundedInto<SpinButtonItem>, .common = true},
    {.controlKind = desSpinCtrl, .read = &ReadBoundedInto<SpinCtrlItem>, .common = true},
    {.controlKind = desChoice, .read = &ReadEntries, .common = true},
    {.controlKind = desComboBox, .read = &ReadEntries, .common = true},
    {.controlKind = desListBox, .read = &ReadEntries, .common = true},
    {.controlKind = desForeign, .read = nullptr, .common = false},
    {.controlKind = desStaticBitmap, .read = nullptr, .common = true},
    {.controlKind = desBitmapButton, .read = nullptr, .common = true},
    {.controlKind = desTreeCtrl, .read = nullptr, .common = true},
    {.controlKind = desListCtrl, .read = nullptr, .common = true},
    {.controlKind = desSplitterWindow, .read = &ReadSplitter, .common = true},
    {.controlKind = desNotebook, .read = nullptr, .common = true},
    {.controlKind = desGrid, .read = nullptr, .common = true},
    {.controlKind = desPanel, .read = nullptr, .common = true},
    {.controlKind = desScrolledWindow, .read = nullptr, .common = true},
};

}  // namespace

// The row belongs to the constant table, so the pointer stays valid and must not be freed.
const XrcControlKind* FindXrcControlKind(int controlKind)
{
    for (const XrcControlKind& kind : kControlKinds)
        if (kind.controlKind == controlKind)
            return &kind;
    return nullptr;
}

const ItemKindRow* ControlKindOfClass(const wxString& className)
{
    // Both kind tests keep a row that is no control from matching by class name alone, and the
    // null test guards the comparison against rows without a class. The first match in
    // registration order wins.
    for (const ItemKindRow& row : RegisteredItemKinds())
        if (row.kind == desElement && row.subKind == desControl && row.className && SameAscii(className, row.className))
            return &row;
    return nullptr;
}

const ItemKindRow& ForeignControlKind()
{
    for (const ItemKindRow& row : RegisteredItemKinds())
        if (row.kind == desElement && row.subKind == desControl && row.controlKind == desForeign)
            return row;
    // The foreign control is always registered.
    return *RegisteredItemKinds().begin();
}
