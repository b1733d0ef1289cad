// The one table of element kind -> property dialog.
//
// A new dialog takes one row: for a dialog constructed with (parent, item,
// context),
//   Control(desButton, &Open<ButtonPropertyDialog, ButtonItem>),
// and for one that needs more (the entries dialogs, the bitmap dialog) a
// small function of the row's signature that constructs it.
#include "propdlg/PropertyDialogs.h"

#include "items/ButtonItems.h"
#include "items/EntryListItems.h"
#include "items/ForeignControlItem.h"
#include "items/GaugeSliderItems.h"
#include "items/ItemKinds.h"
#include "items/LabelItems.h"
#include "items/SizerItem.h"
#include "items/SpacerItem.h"
#include "items/SpinItems.h"
#include "items/TextCtrlItem.h"
#include "model/ResourceItem.h"
#include "propdlg/EntriesPropertyDialog.h"
#include "propdlg/ForeignControlPropertyDialog.h"
#include "propdlg/LabelPropertyDialogs.h"
#include "propdlg/PropertyDialog.h"
#include "propdlg/RangePropertyDialogs.h"
#include "propdlg/SizerPropertyDialog.h"
#include "propdlg/SpacerPropertyDialog.h"
#include "propdlg/StorableText.h"
#include "propdlg/TextCtrlPropertyDialog.h"
#include "propdlg/WindowPropertyDialogs.h"
#include "views/DocumentTree.h"

#include <wx/dialog.h>

namespace
{

// Builds Dialog for an element of class Item.
template <class Dialog, class Item>
std::unique_ptr<wxDialog> Open(wxWindow* parent, ResourceItem& element, const EditorContext& context)
{
    // A matching row speaks for the kind numbers only, not for the C++ class. An element of
    // another class gives null here instead of a dialog working on the wrong type.
    auto* item = dynamic_cast<Item*>(&element);
    if (!item)
        return nullptr;
    return std::make_unique<Dialog>(parent, item, context);
}

using Create = std::unique_ptr<wxDialog> (*)(wxWindow*, ResourceItem&, const EditorContext&);

// The control kind is fixed at 0, the same value FindRow puts in for elements that are not
// controls. The two must agree, or no sizer or spacer would find its row.
PropertyDialogRow Element(int subKind, Create create)
{
    return {subKind, 0, create};
}

PropertyDialogRow Control(int controlKind, Create create)
{
    return {desControl, controlKind, create};
}

// Finds the row by the pair of sub-kind and control kind. A button is looked up as (desControl,
// desButton), a vertical box sizer as (desVBoxSizer, 0). The control kind of anything but a
// control is ignored, so whatever it holds cannot spoil the match. The first matching row wins,
// which makes a second row for the same pair unreachable. Null means that the kind has no dialog.
const PropertyDialogRow* FindRow(const ResourceItem& element)
{
    if (element.GetKind() != desElement)
        return nullptr;
    const int controlKind = element.GetSubKind() == desControl ? element.GetControlKind() : 0;
    for (const PropertyDialogRow& row : PropertyDialogTable())
        if (row.subKind == element.GetSubKind() && row.controlKind == controlKind)
            return &row;
    return nullptr;
}

}  // namespace

// The table is built on the first call and lives until the program ends, so the row pointers
// FindRow hands out stay valid. It has to remain unmodified after that, since growing the vector
// would move the rows.
const std::vector<PropertyDialogRow>& PropertyDialogTable()
{
    // The elements of a sizer, then the control kinds in the order of
    // ControlKind (items/ItemKinds.h).
    static const std::vector<PropertyDialogRow> table = {
        Element(desSpace, &Open<SpacerPropertyDialog, SpacerItem>),
        Element(desVBoxSizer, &Open<SizerPropertyDialog, SizerItem>),
        Element(desHBoxSizer, &Open<SizerPropertyDialog, SizerItem>),
        Element(desVStaticBoxSizer, &Open<SizerPropertyDialog, SizerItem>),
        Element(desHStaticBoxSizer, &Open<SizerPropertyDialog, SizerItem>),
        Element(desGridSizer, &Open<SizerPropertyDialog, SizerItem>),
        Element(desFlexGridSizer, &Open<SizerPropertyDialog, SizerItem>),
        Control(desButton, &Open<ButtonPropertyDialog, ButtonItem>),
        Control(desTextCtrl, &Open<TextCtrlPropertyDialog, TextCtrlItem>),
        Control(desStaticText, &Open<StaticTextPropertyDialog, StaticTextItem>),
        Control(desStaticLine, &Open<StaticLinePropertyDialog, StaticLineItem>),
        Control(desCheckBox, &Open<CheckBoxPropertyDialog, CheckBoxItem>),
        Control(desRadioBox, &OpenEntriesDialog<RadioBoxPropertyDialog, RadioBoxItem>),
        Control(desRadioButton, &Open<RadioButtonPropertyDialog, RadioButtonItem>),
        Control(desSlider, &Open<SliderPropertyDialog, SliderItem>),
        Control(desGauge, &Open<GaugePropertyDialog, GaugeItem>),
        Control(desSpinButton, &Open<SpinButtonPropertyDialog, SpinButtonItem>),
        Control(desSpinCtrl, &Open<SpinCtrlPropertyDialog, SpinCtrlItem>),
        Control(desChoice, &OpenEntriesDialog<ChoicePropertyDialog, ChoiceItem>),
        Control(desComboBox, &OpenEntriesDialog<ComboBoxPropertyDialog, ComboBoxItem>),
        Control(desListBox, &OpenEntriesDialog<ListBoxPropertyDialog, ListBoxItem>),
        Control(desForeign, &Open<ForeignControlPropertyDialog, ForeignControlItem>),
        Control(desStaticBitmap, &OpenBitmapPropertyDialog),
        Control(desBitmapButton, &OpenBitmapPropertyDialog),
        Control(desTreeCtrl, &Open<TreeCtrlPropertyDialog, TreeCtrlItem>),
        Control(desListCtrl, &Open<ListCtrlPropertyDialog, ListCtrlItem>),
        Control(desSplitterWindow, &Open<SplitterWindowPropertyDialog, SplitterWindowItem>),
        Control(desNotebook, &Open<NotebookPropertyDialog, NotebookItem>),
        Control(desGrid, &Open<GridPropertyDialog, GridItem>),
        Control(desPanel, &Open<PanelPropertyDialog, PanelItem>),
        Control(desScrolledWindow, &Open<ScrolledWindowPropertyDialog, ScrolledWindowItem>),
    };
    return table;
}

// Answers from the table alone and does not look at the element's class. CreatePropertyDialog can
// therefore still return null for an element that passes here.
bool HasPropertyDialog(const ResourceItem& element)
{
    return FindRow(element) != nullptr;
}

// Null comes from two places: no row for the kind, or a row whose create function rejected the
// element's class. Callers have to test the result in either case.
std::unique_ptr<wxDialog> CreatePropertyDialog(wxWindow* parent, ResourceItem& element,
                                               const EditorContext& context, bool inToolbar)
{
    const PropertyDialogRow* row = FindRow(element);
    if (!row)
        return nullptr;
    // The steps after this one work on a finished dialog, whose constructor has already filled its
    // fields from the element.
    std::unique_ptr<wxDialog> dialog = row->create(parent, element, context);
    if (dialog)
        AskBeforeUnstorableText(*dialog);
    // Toolbar mode exists only in PropertyDialog. A dialog derived straight from wxDialog, as
    // SizerPropertyDialog is, fails the cast and runs as usual.
    if (dialog && inToolbar)
        if (auto* property = dynamic_cast<PropertyDialog*>(dialog.get()))
            property->SetToolBarMode();
    return dialog;
}

// The dialog is owned here and destroyed on return, after the modal loop has ended. It keeps
// pointers to the element and may keep the context, so both must outlive the call.
int RunPropertyDialog(wxWindow* parent, ResourceItem& element, const EditorContext& context, bool inToolbar)
{
    std::unique_ptr<wxDialog> dialog = CreatePropertyDialog(parent, element, context, inToolbar);
    if (!dialog)
        return wxID_NONE;
    // On OK, wxDialog calls Validate and then TransferDataFromWindow, and closes with wxID_OK only
    // when both return true. By the time the result arrives, the element already holds the new
    // values.
    const int result = dialog->ShowModal();
    // A control in a toolbar records no undo step, but the document has
    // changed all the same, and the tool's node shows what it holds.
    if (result == wxID_OK && inToolbar) {
        // The tree shows the tool, not the control inside it, so the parent's label is the one to
        // refresh. A missing parent or tree skips the refresh alone; the modified flag below is
        // still set.
        ResourceItem* tool = element.GetParent();
        if (tool && context.tree)
            UpdateNodeLabel(context.tree, tool);
        // The callback is optional, so it is tested before the call, as pushUndo is in
        // RecordPropertyUndo.
        if (context.setModified)
            context.setModified();
    }
    return result;
}
