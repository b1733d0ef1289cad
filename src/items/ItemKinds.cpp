// The registration table of the item kinds; see ItemKinds.h for how to add
// one. The order is the order in which a type is matched to its tag.
#include "items/ItemKinds.h"

#include "items/BitmapItem.h"
#include "items/BitmapListItem.h"
#include "items/ButtonItems.h"
#include "items/DialogResourceItem.h"
#include "items/EntryListItems.h"
#include "items/ForeignControlItem.h"
#include "items/GaugeSliderItems.h"
#include "items/GridItem.h"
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
#include "model/Groups.h"

#include <iterator>

namespace {

// The groups of strings are read and written by the document itself and
// have no class of their own; the other groups are made by the document but
// still have their creator, so that a record of one read through the
// factory is checked like every other.
// clang-format off
const ItemKindRow kItemKinds[] = {
//   tag               kind            sub-kind            control kind        control kind name     class                 creator                                     style table
    {"DIALOGS",        desDialogs,     0,                  0,                  nullptr,              nullptr,              nullptr,                                    nullptr},
    {"DIALOG",         desDialog,      0,                  0,                  nullptr,              nullptr,              &CreateItem<DialogResourceItem>,            nullptr},
    {"BUTTON",         desElement,     desControl,         desButton,          "desButton",          "wxButton",           &CreateItem<ButtonItem>,                    &ButtonItem::Styles},
    {"TEXTCTRL",       desElement,     desControl,         desTextCtrl,        "desTextCtrl",        "wxTextCtrl",         &CreateItem<TextCtrlItem>,                  &TextCtrlItem::Styles},
    {"STATICTEXT",     desElement,     desControl,         desStaticText,      "desStaticText",      "wxStaticText",       &CreateItem<StaticTextItem>,                &StaticTextItem::Styles},
    {"STATICLINE",     desElement,     desControl,         desStaticLine,      "desStaticLine",      "wxStaticLine",       &CreateItem<StaticLineItem>,                &StaticLineItem::Styles},
    {"CHECKBOX",       desElement,     desControl,         desCheckBox,        "desCheckBox",        "wxCheckBox",         &CreateItem<CheckBoxItem>,                  &CheckBoxItem::Styles},
    {"RADIOBOX",       desElement,     desControl,         desRadioBox,        "desRadioBox",        "wxRadioBox",         &CreateItem<RadioBoxItem>,                  &RadioBoxItem::Styles},
    {"RADIOBUTTON",    desElement,     desControl,         desRadioButton,     "desRadioButton",     "wxRadioButton",      &CreateItem<RadioButtonItem>,               &RadioButtonItem::Styles},
    {"SLIDER",         desElement,     desControl,         desSlider,          "desSlider",          "wxSlider",           &CreateItem<SliderItem>,                    &SliderItem::Styles},
    {"GAUGE",          desElement,     desControl,         desGauge,           "desGauge",           "wxGauge",            &CreateItem<GaugeItem>,                     &GaugeItem::Styles},
    {"SPINBUTTON",     desElement,     desControl,         desSpinButton,      "desSpinButton",      "wxSpinButton",       &CreateItem<SpinButtonItem>,                &SpinButtonItem::Styles},
    {"SPINCTRL",       desElement,     desControl,         desSpinCtrl,        "desSpinCtrl",        "wxSpinCtrl",         &CreateItem<SpinCtrlItem>,                  &SpinCtrlItem::Styles},
    {"CHOICE",         desElement,     desControl,         desChoice,          "desChoice",          "wxChoice",           &CreateItem<ChoiceItem>,                    &ChoiceItem::Styles},
    {"COMBOBOX",       desElement,     desControl,         desComboBox,        "desComboBox",        "wxComboBox",         &CreateItem<ComboBoxItem>,                  &ComboBoxItem::Styles},
    {"LISTBOX",        desElement,     desControl,         desListBox,         "desListBox",         "wxListBox",          &CreateItem<ListBoxItem>,                   &ListBoxItem::Styles},
    {"FOREIGN",        desElement,     desControl,         desForeign,         "desForeign",         nullptr,              &CreateItem<ForeignControlItem>,            &ForeignControlItem::Styles},
    {"STATICBITMAP",   desElement,     desControl,         desStaticBitmap,    "desStaticBitmap",    "wxStaticBitmap",     &CreateItem<StaticBitmapItem>,              &StaticBitmapItem::Styles},
    {"BITMAPBUTTON",   desElement,     desControl,         desBitmapButton,    "desBitmapButton",    "wxBitmapButton",     &CreateItem<BitmapButtonItem>,              &BitmapButtonItem::Styles},
    {"TREECTRL",       desElement,     desControl,         desTreeCtrl,        "desTreeCtrl",        "wxTreeCtrl",         &CreateItem<TreeCtrlItem>,                  &TreeCtrlItem::Styles},
    {"LISTCTRL",       desElement,     desControl,         desListCtrl,        "desListCtrl",        "wxListCtrl",         &CreateItem<ListCtrlItem>,                  &ListCtrlItem::Styles},
    {"SPLITTERWINDOW", desElement,     desControl,         desSplitterWindow,  "desSplitterWindow",  "wxSplitterWindow",   &CreateItem<SplitterWindowItem>,            &SplitterWindowItem::Styles},
    {"NOTEBOOK",       desElement,     desControl,         desNotebook,        "desNotebook",        "wxNotebook",         &CreateItem<NotebookItem>,                  &NotebookItem::Styles},
    {"GRID",           desElement,     desControl,         desGrid,            "desGrid",            "wxGrid",             &CreateItem<GridItem>,                      &GridItem::Styles},
    {"PANEL",          desElement,     desControl,         desPanel,           "desPanel",           "wxPanel",            &CreateItem<PanelItem>,                     &PanelItem::Styles},
    {"SCROLLEDWINDOW", desElement,     desControl,         desScrolledWindow,  "desScrolledWindow",  "wxScrolledWindow",   &CreateItem<ScrolledWindowItem>,            &ScrolledWindowItem::Styles},
    {"SPACE",          desElement,     desSpace,           0,                  nullptr,              nullptr,              &CreateItem<SpacerItem>,                    nullptr},
    {"BOXSIZER",       desElement,     desVBoxSizer,       0,                  nullptr,              "wxBoxSizer",         &CreateItem<SizerItem>,                     nullptr},
    {"BOXSIZER",       desElement,     desHBoxSizer,       0,                  nullptr,              "wxBoxSizer",         &CreateItem<SizerItem>,                     nullptr},
    {"BOXSIZER",       desElement,     desVStaticBoxSizer, 0,                  nullptr,              "wxStaticBoxSizer",   &CreateItem<SizerItem>,                     nullptr},
    {"BOXSIZER",       desElement,     desHStaticBoxSizer, 0,                  nullptr,              "wxStaticBoxSizer",   &CreateItem<SizerItem>,                     nullptr},
    {"BOXSIZER",       desElement,     desGridSizer,       0,                  nullptr,              "wxGridSizer",        &CreateItem<SizerItem>,                     nullptr},
    {"BOXSIZER",       desElement,     desFlexGridSizer,   0,                  nullptr,              "wxFlexGridSizer",    &CreateItem<SizerItem>,                     nullptr},
    {"STRINGLISTS",    desStringLists, 0,                  0,                  nullptr,              nullptr,              nullptr,                                    nullptr},
    {"STRINGLIST",     desStringList,  0,                  0,                  nullptr,              nullptr,              nullptr,                                    nullptr},
    {"STRING",         desString,      0,                  0,                  nullptr,              nullptr,              nullptr,                                    nullptr},
    {"BITMAPLISTS",    desBitmapLists, 0,                  0,                  nullptr,              nullptr,              nullptr,                                    nullptr},
    {"BITMAPLIST",     desBitmapList,  0,                  0,                  nullptr,              nullptr,              &CreateItem<BitmapListResourceItem>,        nullptr},
    {"BITMAP",         desBitmap,      0,                  0,                  nullptr,              nullptr,              &CreateItem<BitmapItem>,                    nullptr},
    {"CPPFILES",       desCppFiles,    0,                  0,                  nullptr,              nullptr,              &CreateItem<CppSourcesFolderItem>,          nullptr},
    {"CPPFILE",        desCppFile,     0,                  0,                  nullptr,              nullptr,              &CreateItem<CppSourceFileItem>,             nullptr},
    {"CSFILES",        desCsFiles,     0,                  0,                  nullptr,              nullptr,              &CreateItem<CSharpSourcesFolderItem>,       nullptr},
    {"CSFILE",         desCsFile,      0,                  0,                  nullptr,              nullptr,              &CreateItem<CSharpSourceFileItem>,          nullptr},
    {"PYTHONFILE",     desPythonFile,  0,                  0,                  nullptr,              nullptr,              &CreateItem<PythonSourceFileItem>,          nullptr},
    {"PYTHONFILES",    desPythonFiles, 0,                  0,                  nullptr,              nullptr,              &CreateItem<PythonSourcesFolderItem>,       nullptr},
    {"PERLFILE",       desPerlFile,    0,                  0,                  nullptr,              nullptr,              &CreateItem<PerlSourceFileItem>,            nullptr},
    {"PERLFILES",      desPerlFiles,   0,                  0,                  nullptr,              nullptr,              &CreateItem<PerlSourcesFolderItem>,         nullptr},
    {"MENUBARS",       desMenuBars,    0,                  0,                  nullptr,              nullptr,              &CreateItem<MenuBarsFolderItem>,            nullptr},
    {"MENUBAR",        desMenuBar,     0,                  0,                  nullptr,              "wxMenuBar",          &CreateItem<MenuBarResourceItem>,           nullptr},
    {"MENUITEM",       desMenuItem,    0,                  0,                  nullptr,              nullptr,              &CreateItem<MenuEntryItem>,                 nullptr},
    {"TOOLBARS",       desToolBars,    0,                  0,                  nullptr,              nullptr,              &CreateItem<ToolBarsFolderItem>,            nullptr},
    {"TOOLBAR",        desToolBar,     0,                  0,                  nullptr,              "wxToolBar",          &CreateItem<ToolBarResourceItem>,           nullptr},
    {"TOOLBARITEM",    desToolBarItem, 0,                  0,                  nullptr,              nullptr,              &CreateItem<ToolItem>,                      nullptr},
};
// clang-format on

}  // namespace

ItemKindRows RegisteredItemKinds()
{
    return {std::begin(kItemKinds), std::end(kItemKinds)};
}
