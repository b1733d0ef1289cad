// The one table of element kind -> property dialog.
//
// A new dialog takes one row: for a dialog constructed with (parent, item,
// context),
//   Control(desButton, &Open<ButtonPropertyDialog, ButtonItem>),
// and for one that needs more (the entries dialogs, the bitmap dialog) a
// small function of the row's signature that constructs it.
#include "propdlg/PropertyDialogs.h"

#include "items/ForeignControlItem.h"
#include "items/ItemKinds.h"
#include "items/SizerItem.h"
#include "items/SpacerItem.h"
#include "model/ResourceItem.h"
#include "propdlg/ForeignControlPropertyDialog.h"
#include "propdlg/PropertyDialog.h"
#include "propdlg/SizerPropertyDialog.h"
#include "propdlg/SpacerPropertyDialog.h"
#include "propdlg/WindowPropertyDialogs.h"

#include <wx/dialog.h>

namespace
{

// Builds Dialog for an element of class Item.
template <class Dialog, class Item>
std::unique_ptr<wxDialog> Open(wxWindow* parent, ResourceItem& element, const EditorContext& context)
{
    auto* item = dynamic_cast<Item*>(&element);
    if (!item)
        return nullptr;
    return std::make_unique<Dialog>(parent, item, context);
}

using Create = std::unique_ptr<wxDialog> (*)(wxWindow*, ResourceItem&, const EditorContext&);

PropertyDialogRow Element(int subKind, Create create)
{
    return {subKind, 0, create};
}

PropertyDialogRow Control(int controlKind, Create create)
{
    return {desControl, controlKind, create};
}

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

bool HasPropertyDialog(const ResourceItem& element)
{
    return FindRow(element) != nullptr;
}

std::unique_ptr<wxDialog> CreatePropertyDialog(wxWindow* parent, ResourceItem& element,
                                               const EditorContext& context, bool inToolbar)
{
    const PropertyDialogRow* row = FindRow(element);
    if (!row)
        return nullptr;
    std::unique_ptr<wxDialog> dialog = row->create(parent, element, context);
    if (dialog && inToolbar)
        if (auto* property = dynamic_cast<PropertyDialog*>(dialog.get()))
            property->SetToolBarMode();
    return dialog;
}

int RunPropertyDialog(wxWindow* parent, ResourceItem& element, const EditorContext& context, bool inToolbar)
{
    std::unique_ptr<wxDialog> dialog = CreatePropertyDialog(parent, element, context, inToolbar);
    if (!dialog)
        return wxID_NONE;
    return dialog->ShowModal();
}
