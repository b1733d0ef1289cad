#include "model/ItemFactory.h"

#include "items/BitmapItem.h"
#include "items/BitmapListItem.h"
#include "items/ButtonItems.h"
#include "items/EntryListItems.h"
#include "items/GaugeSliderItems.h"
#include "items/LabelItems.h"
#include "items/MenuBarItem.h"
#include "items/MenuEntryItem.h"
#include "items/NotebookItem.h"
#include "items/SpinItems.h"
#include "items/SplitterWindowItem.h"
#include "items/StaticBitmapItems.h"
#include "items/DialogResourceItem.h"
#include "items/ForeignControlItem.h"
#include "items/GridItem.h"
#include "items/PanelItems.h"
#include "items/SizerItem.h"
#include "items/SpacerItem.h"
#include "items/TextCtrlItem.h"
#include "items/ToolBarItem.h"
#include "items/ToolItem.h"
#include "items/TreeListItems.h"
#include "model/Groups.h"
#include "model/Record.h"
#include "model/ResourceItem.h"

#include <memory>

namespace {

// Tags by type. A zero sub-kind or control kind is not looked at.
struct TagRule
{
    int kind;
    int subKind;
    int controlKind;
    const char* tag;
};

const TagRule kTagRules[] = {
    {desDialogs, 0, 0, "DIALOGS"},
    {desDialog, 0, 0, "DIALOG"},
    {desElement, desControl, desButton, "BUTTON"},
    {desElement, desControl, desTextCtrl, "TEXTCTRL"},
    {desElement, desControl, desStaticText, "STATICTEXT"},
    {desElement, desControl, desStaticLine, "STATICLINE"},
    {desElement, desControl, desCheckBox, "CHECKBOX"},
    {desElement, desControl, desRadioBox, "RADIOBOX"},
    {desElement, desControl, desRadioButton, "RADIOBUTTON"},
    {desElement, desControl, desSlider, "SLIDER"},
    {desElement, desControl, desGauge, "GAUGE"},
    {desElement, desControl, desSpinButton, "SPINBUTTON"},
    {desElement, desControl, desSpinCtrl, "SPINCTRL"},
    {desElement, desControl, desChoice, "CHOICE"},
    {desElement, desControl, desComboBox, "COMBOBOX"},
    {desElement, desControl, desListBox, "LISTBOX"},
    {desElement, desControl, desForeign, "FOREIGN"},
    {desElement, desControl, desStaticBitmap, "STATICBITMAP"},
    {desElement, desControl, desBitmapButton, "BITMAPBUTTON"},
    {desElement, desControl, desTreeCtrl, "TREECTRL"},
    {desElement, desControl, desListCtrl, "LISTCTRL"},
    {desElement, desControl, desSplitterWindow, "SPLITTERWINDOW"},
    {desElement, desControl, desNotebook, "NOTEBOOK"},
    {desElement, desControl, desGrid, "GRID"},
    {desElement, desControl, desPanel, "PANEL"},
    {desElement, desControl, desScrolledWindow, "SCROLLEDWINDOW"},
    {desElement, desSpace, 0, "SPACE"},
    {desElement, desVBoxSizer, 0, "BOXSIZER"},
    {desElement, desHBoxSizer, 0, "BOXSIZER"},
    {desElement, desVStaticBoxSizer, 0, "BOXSIZER"},
    {desElement, desHStaticBoxSizer, 0, "BOXSIZER"},
    {desElement, desGridSizer, 0, "BOXSIZER"},
    {desElement, desFlexGridSizer, 0, "BOXSIZER"},
    {desStringLists, 0, 0, "STRINGLISTS"},
    {desStringList, 0, 0, "STRINGLIST"},
    {desString, 0, 0, "STRING"},
    {desBitmapLists, 0, 0, "BITMAPLISTS"},
    {desBitmapList, 0, 0, "BITMAPLIST"},
    {desBitmap, 0, 0, "BITMAP"},
    {desCppFiles, 0, 0, "CPPFILES"},
    {desCppFile, 0, 0, "CPPFILE"},
    {desCsFiles, 0, 0, "CSFILES"},
    {desCsFile, 0, 0, "CSFILE"},
    {desPythonFile, 0, 0, "PYTHONFILE"},
    {desPythonFiles, 0, 0, "PYTHONFILES"},
    {desPerlFile, 0, 0, "PERLFILE"},
    {desPerlFiles, 0, 0, "PERLFILES"},
    {desMenuBars, 0, 0, "MENUBARS"},
    {desMenuBar, 0, 0, "MENUBAR"},
    {desMenuItem, 0, 0, "MENUITEM"},
    {desToolBars, 0, 0, "TOOLBARS"},
    {desToolBar, 0, 0, "TOOLBAR"},
    {desToolBarItem, 0, 0, "TOOLBARITEM"},
};

// The classes the factory builds. Each item kind adds its line here.
const ItemFactoryEntry kFactory[] = {
    {"CPPFILE", &CreateItem<CppSourceFileItem>},
    {"CPPFILES", &CreateItem<CppSourcesFolderItem>},
    {"CSFILE", &CreateItem<CSharpSourceFileItem>},
    {"CSFILES", &CreateItem<CSharpSourcesFolderItem>},
    {"PYTHONFILE", &CreateItem<PythonSourceFileItem>},
    {"PYTHONFILES", &CreateItem<PythonSourcesFolderItem>},
    {"PERLFILE", &CreateItem<PerlSourceFileItem>},
    {"PERLFILES", &CreateItem<PerlSourcesFolderItem>},
    {"MENUBARS", &CreateItem<MenuBarsFolderItem>},
    {"TOOLBARS", &CreateItem<ToolBarsFolderItem>},
    {"BUTTON", &CreateItem<ButtonItem>},
    {"RADIOBUTTON", &CreateItem<RadioButtonItem>},
    {"GRID", &CreateItem<GridItem>},
    {"PANEL", &CreateItem<PanelItem>},
    {"SCROLLEDWINDOW", &CreateItem<ScrolledWindowItem>},
    {"FOREIGN", &CreateItem<ForeignControlItem>},
    {"TREECTRL", &CreateItem<TreeCtrlItem>},
    {"LISTCTRL", &CreateItem<ListCtrlItem>},
    {"DIALOG", &CreateItem<DialogResourceItem>},
    {"SPACE", &CreateItem<SpacerItem>},
    {"BOXSIZER", &CreateItem<SizerItem>},
    {"STATICTEXT", &CreateItem<StaticTextItem>},
    {"STATICLINE", &CreateItem<StaticLineItem>},
    {"CHECKBOX", &CreateItem<CheckBoxItem>},
    {"TEXTCTRL", &CreateItem<TextCtrlItem>},
    {"SPINCTRL", &CreateItem<SpinCtrlItem>},
    {"SPINBUTTON", &CreateItem<SpinButtonItem>},
    {"RADIOBOX", &CreateItem<RadioBoxItem>},
    {"LISTBOX", &CreateItem<ListBoxItem>},
    {"CHOICE", &CreateItem<ChoiceItem>},
    {"COMBOBOX", &CreateItem<ComboBoxItem>},
    {"GAUGE", &CreateItem<GaugeItem>},
    {"SLIDER", &CreateItem<SliderItem>},
    {"NOTEBOOK", &CreateItem<NotebookItem>},
    {"SPLITTERWINDOW", &CreateItem<SplitterWindowItem>},
    {"STATICBITMAP", &CreateItem<StaticBitmapItem>},
    {"BITMAPBUTTON", &CreateItem<BitmapButtonItem>},
    {"MENUBAR", &CreateItem<MenuBarResourceItem>},
    {"MENUITEM", &CreateItem<MenuEntryItem>},
    {"TOOLBAR", &CreateItem<ToolBarResourceItem>},
    {"TOOLBARITEM", &CreateItem<ToolItem>},
    {"BITMAPLIST", &CreateItem<BitmapListResourceItem>},
    {"BITMAP", &CreateItem<BitmapItem>},
};

bool IsElementTag(const wxString& tag)
{
    if (tag == "SPACE" || tag == "BOXSIZER")
        return true;
    for (const TagRule& rule : kTagRules)
        if (rule.kind == desElement && rule.subKind == desControl && tag == rule.tag)
            return true;
    return false;
}

}  // namespace

wxString TagOf(const ResourceItem& item)
{
    for (const TagRule& rule : kTagRules) {
        if (rule.kind != item.GetKind())
            continue;
        if (rule.kind == desElement) {
            if (rule.subKind != item.GetSubKind())
                continue;
            if (rule.subKind == desControl && rule.controlKind != item.GetControlKind())
                continue;
        }
        return rule.tag;
    }
    return wxString();
}

void WriteItemTag(RecordWriter& out, const ResourceItem& child)
{
    wxString tag = TagOf(child);
    if (!tag.empty())
        out.WriteString(tag);
}

bool AcceptsChildTag(int kind, int subKind, int controlKind, const wxString& tag)
{
    switch (kind) {
    case desDialogs: return tag == "DIALOG";
    case desDialog: return tag == "BOXSIZER";  // the root of a dialog is a sizer
    case desBitmapLists: return tag == "BITMAPLIST";
    case desBitmapList: return tag == "BITMAP";
    case desCppFiles: return tag == "CPPFILE";
    case desCsFiles: return tag == "CSFILE";
    case desPythonFiles: return tag == "PYTHONFILE";
    case desPerlFiles: return tag == "PERLFILE";
    case desMenuBars: return tag == "MENUBAR";
    case desMenuBar: return tag == "MENUITEM";
    case desMenuItem: return tag == "MENUITEM";
    case desToolBars: return tag == "TOOLBAR";
    case desToolBar: return tag == "TOOLBARITEM";
    case desToolBarItem: return IsElementTag(tag) && tag != "SPACE" && tag != "BOXSIZER";
    case desElement:
        if (subKind >= desVBoxSizer && subKind <= desFlexGridSizer)
            return IsElementTag(tag);
        return false;
    default:
        return false;
    }
}

ResourceItem* CreateItemFromStream(ResourceItem* parent, RecordReader& in)
{
    wxString tag = in.ReadString();
    if (!in.Ok())
        return nullptr;
    if (parent && !AcceptsChildTag(parent->GetKind(), parent->GetSubKind(),
                                   parent->GetControlKind(), tag)) {
        in.Fail(wxString::Format("a \"%s\" record cannot stand here", tag));
        return nullptr;
    }
    for (const ItemFactoryEntry& entry : kFactory) {
        if (tag != entry.tag)
            continue;
        std::unique_ptr<ResourceItem> item(entry.create(in, parent));
        if (!in.Ok())
            return nullptr;
        if (TagOf(*item) != tag) {
            in.Fail(wxString::Format("a \"%s\" record holds an item of another kind", tag));
            return nullptr;
        }
        return item.release();
    }
    in.Fail(wxString::Format("unknown record tag \"%s\"", tag));
    return nullptr;
}
