// The three type levels of every resource item. The numbers live in memory
// only; item records store the names of the tables in ItemTypes.cpp.
#pragma once

class FlagTable;

enum ItemKind
{
    desNone = 0,
    desDialogs = 1,
    desDialog = 2,
    desElement = 3,
    desStringLists = 4,
    desStringList = 5,
    desString = 6,
    desBitmapLists = 7,
    desBitmapList = 8,
    desBitmap = 9,
    desCppFiles = 10,
    desCppFile = 11,
    desCsFiles = 12,
    desCsFile = 13,
    desPythonFile = 14,
    desPythonFiles = 15,
    desPerlFile = 16,
    desPerlFiles = 17,
    desMenuBars = 18,
    desMenuBar = 19,
    desMenuItem = 20,
    desToolBars = 21,
    desToolBar = 22,
    desToolBarItem = 23,
};

enum ItemSubKind
{
    desControl = 1,
    desSpace = 2,
    desVBoxSizer = 3,
    desHBoxSizer = 4,
    desVStaticBoxSizer = 5,
    desHStaticBoxSizer = 6,
    desGridSizer = 7,
    desFlexGridSizer = 8,
    desMenuItemNormal = 9,
    desMenuItemCheckable = 10,
    desMenuItemSeparator = 11,
    desMenuItemSubMenu = 12,
    desMenuItemRadio = 13,
    desSpaceItem = 14,
    desButtonItem = 15,
    desToggleButtonItem = 16,
    desTextCtrlItem = 17,
    desChoiceItem = 18,
    desComboBoxItem = 19,
    desSpinCtrlItem = 20,
};

// The control kinds (the third level) are registered with the item kinds in
// items/ItemKinds.h.

// Enum-mode tables of the type names, shared by every item.
const FlagTable& KindNames();
const FlagTable& SubKindNames();
// The control kind names come from the registered item kinds.
const FlagTable& ControlKindNames();

// Indexes in the resource tree's image list.
namespace TreeImage
{
const int GroupClosed = 0;
const int GroupOpen = 1;
const int Control = 2;
const int Sizer = 3;
const int Spacer = 5;
const int Dialog = 8;
const int SourceFile = 9;
}
