/*
 * Pairs the numbers of the three type levels with the names that item records store. Each table is
 * a function-local static, built at the first call and then shared by reference. The first two
 * list their pairs here, while the third is gathered from the registered item kinds, so a new
 * control kind needs no edit in this file.
 */
#include "model/ItemTypes.h"

#include "model/FlagTable.h"
#include "model/ItemFactory.h"

const FlagTable& KindNames()
{
    // desNone has no entry. A changed spelling here would no longer match records already written,
    // whereas the numbers never reach a record.
    static const FlagTable table({
        {desDialogs, "desDialogs"},       {desDialog, "desDialog"},
        {desElement, "desElement"},       {desStringLists, "desStringLists"},
        {desStringList, "desStringList"}, {desString, "desString"},
        {desBitmapLists, "desBitmapLists"}, {desBitmapList, "desBitmapList"},
        {desBitmap, "desBitmap"},         {desCppFiles, "desCppFiles"},
        {desCppFile, "desCppFile"},       {desCsFiles, "desCsFiles"},
        {desCsFile, "desCsFile"},         {desPythonFile, "desPythonFile"},
        {desPythonFiles, "desPythonFiles"}, {desPerlFile, "desPerlFile"},
        {desPerlFiles, "desPerlFiles"},   {desMenuBars, "desMenuBars"},
        {desMenuBar, "desMenuBar"},       {desMenuItem, "desMenuItem"},
        {desToolBars, "desToolBars"},     {desToolBar, "desToolBar"},
        {desToolBarItem, "desToolBarItem"},
    }, false);
    return table;
}

const FlagTable& SubKindNames()
{
    static const FlagTable table({
        {desControl, "desControl"},
        {desSpace, "desSpace"},
        {desVBoxSizer, "desVBoxSizer"},
        {desHBoxSizer, "desHBoxSizer"},
        {desVStaticBoxSizer, "desVStaticBoxSizer"},
        {desHStaticBoxSizer, "desHStaticBoxSizer"},
        {desGridSizer, "desGridSizer"},
        {desFlexGridSizer, "desFlexGridSizer"},
        {desMenuItemNormal, "desMenuItemNormal"},
        {desMenuItemCheckable, "desMenuItemCheckable"},
        {desMenuItemSeparator, "desMenuItemSeparator"},
        {desMenuItemSubMenu, "desMenuItemSubMenu"},
        {desMenuItemRadio, "desMenuItemRadio"},
        {desSpaceItem, "desSpaceItem"},
        {desButtonItem, "desButtonItem"},
        {desToggleButtonItem, "desToggleButtonItem"},
        {desTextCtrlItem, "desTextCtrlItem"},
        {desChoiceItem, "desChoiceItem"},
        {desComboBoxItem, "desComboBoxItem"},
        {desSpinCtrlItem, "desSpinCtrlItem"},
    }, false);
    return table;
}

const FlagTable& ControlKindNames()
{
    // The lambda fills the table before the static is set, so no caller meets it half built. It
    // runs once: a row registered after the first call would be absent.
    static const FlagTable table = [] {
        FlagTable names(false);
        // Rows with a null controlKindName add no pair.
        for (const ItemKindRow& row : RegisteredItemKinds())
            if (row.controlKindName)
                names.Add(row.controlKind, row.controlKindName);
        return names;
    }();
    return table;
}
