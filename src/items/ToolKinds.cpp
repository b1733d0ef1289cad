/*
 * Supplies the tree name for each tool sub-kind and builds the control that a new control tool
 * starts with. Both lookups go by sub-kind and answer an unknown one with an empty string or null.
 */
#include "items/ToolKinds.h"

#include "items/EntryListItems.h"
#include "items/ItemKinds.h"
#include "items/SpinItems.h"
#include "items/TextCtrlItem.h"
#include "items/ToolItem.h"
#include "model/FlagTable.h"

#include <wx/intl.h>

namespace {

struct ToolKindRow
{
    int subKind;
    const char* name;
    bool translated;
};

// wxTRANSLATE only marks the text for the message catalogue; the translation happens at each
// lookup, so it follows the current locale. The other names are class or kind names and stay as
// they are.
const ToolKindRow kToolKinds[] = {
    {desSpaceItem, wxTRANSLATE("Spacer"), true},
    {desButtonItem, "Button", false},
    {desToggleButtonItem, "ToggleButton", false},
    {desTextCtrlItem, "wxTextCtrl", false},
    {desChoiceItem, "wxChoice", false},
    {desComboBoxItem, "wxComboBox", false},
    {desSpinCtrlItem, "wxSpinCtrl", false},
};

// Shared by the control kinds so that they differ only in identifier name and width; the last Size
// argument asks for the default height.
NewControlArgs ToolControlArgs(ToolItem* tool, const char* idName, int width, bool defaultWidth = false)
{
    return NewControlArgs(tool, idName)
        .Sizer(0, SizerAlignCenter | SizerAll, 5)
        .Id(-1)
        .Position(-1, -1)
        .Size(width, 20, defaultWidth, true);
}

int StyleValue(const FlagTable& table, const char* name)
{
    const FlagTableEntry* entry = table.FindByName(name);
    // An unknown name gives 0, so the control would start without that style and no error would
    // show.
    return entry ? entry->value : 0;
}

}  // namespace

wxString ToolKindName(int subKind)
{
    for (const ToolKindRow& row : kToolKinds)
        if (row.subKind == subKind)
            return row.translated ? wxGetTranslation(row.name) : wxString(row.name);
    return wxString();
}

WindowItem* NewToolControl(ToolItem* tool, int subKind)
{
    switch (subKind) {
    case desChoiceItem: return new ChoiceItem(ToolControlArgs(tool, "ID_CHOICE", 100), wxArrayString());
    case desComboBoxItem:
        return new ComboBoxItem(
            ToolControlArgs(tool, "ID_COMBO", 100).Style(StyleValue(ComboBoxItem::Styles(), "wxCB_DROPDOWN")),
            wxArrayString());
    case desTextCtrlItem: return new TextCtrlItem(ToolControlArgs(tool, "ID_TEXTCTRL", 80), wxString());
    case desSpinCtrlItem: {
        // As wide as a spin control added to a dialog: the toolkit's width.
        const NewElementDefaults& spin = SpinCtrlItem::kNewDefaults;
        return new SpinCtrlItem(ToolControlArgs(tool, "ID_SPINCTRL", spin.width, spin.defaultWidth));
    }
    default: return nullptr;
    }
}
