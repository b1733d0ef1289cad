// The registration table of the item kinds; see ItemKinds.h for how to add
// one. The order is the order in which a type is matched to its tag.
#include "items/ItemKinds.h"

#include "items/BitmapItem.h"
#include "items/BitmapListItem.h"
#include "items/BitmapListsFolderItem.h"
#include "items/ButtonItems.h"
#include "items/DialogResourceItem.h"
#include "items/EntryListItems.h"
#include "items/ForeignControlItem.h"
#include "items/GaugeSliderItems.h"
#include "items/GridItem.h"
#include "items/ItemReferences.h"
#include "items/LabelItems.h"
#include "items/MenuBarItem.h"
#include "items/MenuEntryItem.h"
#include "items/NotebookItem.h"
#include "items/PanelItems.h"
#include "items/SizerItem.h"
#include "items/SpacerItem.h"
#include "items/SpinItems.h"
#include "items/SplitterWindowItem.h"
#include "items/StaticBitmapItems.h"
#include "items/TextCtrlItem.h"
#include "items/ToolBarItem.h"
#include "items/ToolItem.h"
#include "items/TreeListItems.h"
#include "model/FlagTable.h"
#include "model/Groups.h"
#include "model/Record.h"
#include "model/ResourceDocument.h"

#include <iterator>
#include <memory>
#include <utility>

namespace {

// A control kind: its record tag, control kind and stored name, and the
// toolkit class it stands for (null when the user chooses it). The class
// gives the creator and the style table.
template <class Item>
constexpr ItemKindRow Control(const char* tag, int controlKind, const char* name, const char* className)
{
    ItemKindRow row{tag, desElement, desControl, controlKind, name, className, &CreateItem<Item>, &Item::Styles};
    row.createNew = &Item::NewElement;
    row.newDefaults = &Item::kNewDefaults;
    return row;
}

// A sizer of one sub-kind; all sizers are stored under one tag.
constexpr ItemKindRow Sizer(int subKind, const char* className)
{
    return {"BOXSIZER", desElement, subKind, 0, nullptr, className, &CreateItem<SizerItem>, nullptr};
}

// Another element of a sizer, one the user adds.
template <class Item>
constexpr ItemKindRow Element(const char* tag, int subKind)
{
    ItemKindRow row{tag, desElement, subKind, 0, nullptr, nullptr, &CreateItem<Item>, nullptr};
    row.createNew = &Item::NewElement;
    row.newDefaults = &Item::kNewDefaults;
    return row;
}

// Any other kind, with the toolkit class it stands for when there is one.
template <class Item>
constexpr ItemKindRow Kind(const char* tag, int kind, const char* className = nullptr)
{
    return {tag, kind, 0, 0, nullptr, className, &CreateItem<Item>, nullptr};
}

// A kind that only the document reads (the dialogs and bitmap lists groups)
// or that no document fills (the string lists): a tag, but no creator. The
// other groups are made by the document too but keep their creator, so that
// a record of one read through the factory is checked like every other.
constexpr ItemKindRow ReadByTheDocument(const char* tag, int kind)
{
    return {tag, kind, 0, 0, nullptr, nullptr, nullptr, nullptr};
}

// A control kind whose events its own files declare for the handler wizard.
constexpr ItemKindRow WithEvents(ItemKindRow row, const ControlEventRow& events)
{
    row.events = &events;
    return row;
}

// A kind whose items an undo step reads back into the live object.
constexpr ItemKindRow Reloaded(ItemKindRow row, ItemReloader reload, ItemReloader reloadProperties = nullptr)
{
    row.reload = reload;
    row.reloadProperties = reloadProperties;
    return row;
}

template <class Item>
bool ReloadItem(ResourceItem* item, RecordReader& in)
{
    return static_cast<Item*>(item)->Reload(in);
}

// A dialog's properties: its layout stays as it is.
bool ReloadDialogProperties(ResourceItem* item, RecordReader& in)
{
    return static_cast<DialogResourceItem*>(item)->ReloadProperties(in);
}

// A bitmap list's name only: the bitmaps stay the objects that elements,
// entries and tools show.
bool ReloadBitmapListName(ResourceItem* item, RecordReader& in)
{
    BitmapListResourceItem copy(in, item->GetParent());
    if (!in.Ok())
        return false;
    static_cast<BitmapListResourceItem*>(item)->SetFunctionName(copy.GetFunctionName());
    return true;
}

constexpr ItemKindRow kItemKinds[] = {
    ReadByTheDocument("DIALOGS", desDialogs),
    Reloaded(Kind<DialogResourceItem>("DIALOG", desDialog), &ReloadItem<DialogResourceItem>,
             &ReloadDialogProperties),
    Control<ButtonItem>("BUTTON", desButton, "desButton", "wxButton"),
    Control<TextCtrlItem>("TEXTCTRL", desTextCtrl, "desTextCtrl", "wxTextCtrl"),
    Control<StaticTextItem>("STATICTEXT", desStaticText, "desStaticText", "wxStaticText"),
    Control<StaticLineItem>("STATICLINE", desStaticLine, "desStaticLine", "wxStaticLine"),
    Control<CheckBoxItem>("CHECKBOX", desCheckBox, "desCheckBox", "wxCheckBox"),
    Control<RadioBoxItem>("RADIOBOX", desRadioBox, "desRadioBox", "wxRadioBox"),
    Control<RadioButtonItem>("RADIOBUTTON", desRadioButton, "desRadioButton", "wxRadioButton"),
    Control<SliderItem>("SLIDER", desSlider, "desSlider", "wxSlider"),
    Control<GaugeItem>("GAUGE", desGauge, "desGauge", "wxGauge"),
    Control<SpinButtonItem>("SPINBUTTON", desSpinButton, "desSpinButton", "wxSpinButton"),
    Control<SpinCtrlItem>("SPINCTRL", desSpinCtrl, "desSpinCtrl", "wxSpinCtrl"),
    Control<ChoiceItem>("CHOICE", desChoice, "desChoice", "wxChoice"),
    Control<ComboBoxItem>("COMBOBOX", desComboBox, "desComboBox", "wxComboBox"),
    Control<ListBoxItem>("LISTBOX", desListBox, "desListBox", "wxListBox"),
    Control<ForeignControlItem>("FOREIGN", desForeign, "desForeign", nullptr),
    Control<StaticBitmapItem>("STATICBITMAP", desStaticBitmap, "desStaticBitmap", "wxStaticBitmap"),
    Control<BitmapButtonItem>("BITMAPBUTTON", desBitmapButton, "desBitmapButton", "wxBitmapButton"),
    Control<TreeCtrlItem>("TREECTRL", desTreeCtrl, "desTreeCtrl", "wxTreeCtrl"),
    Control<ListCtrlItem>("LISTCTRL", desListCtrl, "desListCtrl", "wxListCtrl"),
    Control<SplitterWindowItem>("SPLITTERWINDOW", desSplitterWindow, "desSplitterWindow", "wxSplitterWindow"),
    Control<NotebookItem>("NOTEBOOK", desNotebook, "desNotebook", "wxNotebook"),
    WithEvents(Control<GridItem>("GRID", desGrid, "desGrid", "wxGrid"), GridItem::kEvents),
    Control<PanelItem>("PANEL", desPanel, "desPanel", "wxPanel"),
    Control<ScrolledWindowItem>("SCROLLEDWINDOW", desScrolledWindow, "desScrolledWindow", "wxScrolledWindow"),
    Element<SpacerItem>("SPACE", desSpace),
    Sizer(desVBoxSizer, "wxBoxSizer"),
    Sizer(desHBoxSizer, "wxBoxSizer"),
    Sizer(desVStaticBoxSizer, "wxStaticBoxSizer"),
    Sizer(desHStaticBoxSizer, "wxStaticBoxSizer"),
    Sizer(desGridSizer, "wxGridSizer"),
    Sizer(desFlexGridSizer, "wxFlexGridSizer"),
    ReadByTheDocument("STRINGLISTS", desStringLists),
    ReadByTheDocument("STRINGLIST", desStringList),
    ReadByTheDocument("STRING", desString),
    ReadByTheDocument("BITMAPLISTS", desBitmapLists),
    Reloaded(Kind<BitmapListResourceItem>("BITMAPLIST", desBitmapList), nullptr, &ReloadBitmapListName),
    Reloaded(Kind<BitmapItem>("BITMAP", desBitmap), &ReloadItem<BitmapItem>),
    Kind<CppSourcesFolderItem>("CPPFILES", desCppFiles),
    Kind<CppSourceFileItem>("CPPFILE", desCppFile),
    Kind<CSharpSourcesFolderItem>("CSFILES", desCsFiles),
    Kind<CSharpSourceFileItem>("CSFILE", desCsFile),
    Kind<PythonSourceFileItem>("PYTHONFILE", desPythonFile),
    Kind<PythonSourcesFolderItem>("PYTHONFILES", desPythonFiles),
    Kind<PerlSourceFileItem>("PERLFILE", desPerlFile),
    Kind<PerlSourcesFolderItem>("PERLFILES", desPerlFiles),
    Kind<MenuBarsFolderItem>("MENUBARS", desMenuBars),
    Kind<MenuBarResourceItem>("MENUBAR", desMenuBar, "wxMenuBar"),
    Kind<MenuEntryItem>("MENUITEM", desMenuItem),
    Kind<ToolBarsFolderItem>("TOOLBARS", desToolBars),
    Kind<ToolBarResourceItem>("TOOLBAR", desToolBar, "wxToolBar"),
    Kind<ToolItem>("TOOLBARITEM", desToolBarItem),
};

// ---- The document's hooks ---------------------------------------------------------------

FolderItem* NewBitmapLists(RecordReader* in)
{
    return in ? new BitmapListsFolderItem(*in, nullptr) : new BitmapListsFolderItem();
}

template <class Scope>
struct Holder : ItemScope
{
    template <class... Args>
    explicit Holder(Args&&... args) : scope(std::forward<Args>(args)...)
    {
    }
    Scope scope;
};

std::unique_ptr<ItemScope> IndexReferences(const ResourceDocument& doc)
{
    return std::make_unique<Holder<ReferenceIndex>>(doc);
}

std::vector<BoundBitmapList> BitmapListNames(const ResourceDocument& doc)
{
    std::vector<BoundBitmapList> names;
    for (ResourceItem* child : doc.bitmapLists->GetChildren()) {
        auto* list = static_cast<BitmapListResourceItem*>(child);
        names.push_back({list->GetFunctionName(), list->GetSerial()});
    }
    return names;
}

std::unique_ptr<ItemScope> BindBitmapLists(const ResourceDocument& doc, const std::vector<BoundBitmapList>& lists)
{
    BitmapListBinding::Names names;
    for (const BoundBitmapList& bound : lists)
        for (ResourceItem* child : doc.bitmapLists->GetChildren()) {
            auto* list = static_cast<BitmapListResourceItem*>(child);
            if (list->GetSerial() == bound.serial)
                names.emplace_back(bound.name, list);
        }
    return std::make_unique<Holder<BitmapListBinding>>(doc, std::move(names));
}

NewControlArgs NewElementArgs(const ItemKindRow& kind, ResourceItem* parent, const NewElementDefaults& d)
{
    NewControlArgs args(parent, d.idName ? wxString(d.idName) : wxString());
    args.Style(kind.styles ? kind.styles().Parse(d.style) : 0)
        .Size(d.width, d.height, d.defaultWidth, d.defaultHeight);
    return args;
}

}  // namespace

ResourceItem* NewElementOfKind(const ItemKindRow& kind, ResourceItem* parent, const NewElementDefaults* defaults)
{
    if (!kind.createNew || !kind.newDefaults)
        return nullptr;
    return kind.createNew(NewElementArgs(kind, parent, defaults ? *defaults : *kind.newDefaults));
}

ItemKindRows RegisteredItemKinds()
{
    return {std::begin(kItemKinds), std::end(kItemKinds)};
}

const DocumentItemHooks& DocumentItems()
{
    static const DocumentItemHooks hooks = {&NewBitmapLists, &IndexReferences, &BitmapListNames, &BindBitmapLists};
    return hooks;
}
