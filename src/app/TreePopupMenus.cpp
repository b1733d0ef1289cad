/*
 * Turns a tree node's kind into a list of menu entries, and such a list into a wxMenu.
 * PopupMenuEntries sends dialog elements to ElementMenu, which fits two entries to the sub-kind,
 * and looks up other kinds in the table of KindMenus. BuildPopupMenu knows nothing of kinds; it
 * translates labels and tells separators by their identifier.
 */
#include "app/TreePopupMenus.h"

#include "app/CommandIds.h"
#include "model/ItemTypes.h"

#include <wx/intl.h>
#include <wx/menu.h>

namespace {

// The null label is never translated, because BuildPopupMenu tests the identifier first.
const PopupMenuEntry Separator = {wxID_SEPARATOR, nullptr};

// The menus that depend on the kind alone.
struct KindMenu
{
    int kind;
    std::vector<PopupMenuEntry> entries;
};

// The table is built on the first call and kept for the rest of the run. Each kind has one row,
// and the lookup stops at the first match, so a second row for a kind would never show. desElement
// has no row because PopupMenuEntries handles it before looking here.
const std::vector<KindMenu>& KindMenus()
{
    static const std::vector<KindMenu> menus = {
        {desDialog,
         {{CmdEditDialog, "Edit dialog properties..."},
          {CmdDelete, "Delete dialog"},
          Separator,
          {CmdTestDialog, "&Test dialog..."},
          {CmdTestResizableDialog, "Test &resizable dialog..."},
          Separator,
          {CmdCopy, "Copy to clipboard"}}},
        {desMenuBar,
         {{CmdAddSubMenu, "Add menu"},
          Separator,
          {CmdEditMenuBar, "Edit menubar properties..."},
          {CmdDelete, "Delete menubar"},
          Separator,
          {CmdTestMenuBar, "Test menubar"}}},
        {desMenuItem,
         {{CmdAddMenuItem, "Add menu item"},
          {CmdAddMenuSeparator, "Add menu separator"},
          {CmdAddSubMenu, "Add sub menu"},
          {CmdDelete, "Delete menu item"},
          Separator,
          {CmdCopy, "Copy to clipboard"},
          {CmdPaste, "Paste from clipboard"}}},
        {desToolBar,
         {{CmdEditToolBar, "Edit toolbar properties..."},
          {CmdDelete, "Delete toolbar"},
          Separator,
          {CmdTestToolBar, "Test toolbar"}}},
        {desToolBarItem, {{CmdDelete, "Delete toolbar item"}}},
        {desBitmapList,
         {{CmdRenameBitmapList, "Rename bitmap list..."},
          {CmdDelete, "Delete bitmap list"},
          Separator,
          {CmdAddBitmap, "Add empty bitmap"},
          {CmdAddBitmapFromFile, "Add bitmap from file..."}}},
        {desBitmap,
         {{CmdDelete, "Delete bitmap"},
          Separator,
          {CmdCopy, "Copy to clipboard"},
          {CmdPaste, "Paste from clipboard"}}},
        {desCppFile, {{CmdEditCppSource, "Edit source code..."}, {CmdDelete, "Delete source from project"}}},
        {desPythonFile, {{CmdEditPythonSource, "Edit source code..."}, {CmdDelete, "Delete source from project"}}},
        {desPerlFile, {{CmdEditPerlSource, "Edit source code..."}, {CmdDelete, "Delete source from project"}}},
        {desCsFile, {{CmdEditCSharpSource, "Edit source code..."}, {CmdDelete, "Delete source from project"}}},
        {desDialogs, {{CmdAddDialog, "Add dialog..."}}},
        {desMenuBars, {{CmdAddMenuBar, "Add menubar..."}}},
        {desToolBars, {{CmdAddToolBar, "Add toolbar..."}}},
        {desBitmapLists, {{CmdAddBitmapList, "Add bitmap list..."}}},
        {desCppFiles, {{CmdAddCppSource, "Add C++ source..."}}},
        {desPythonFiles, {{CmdAddPythonSource, "Add Python source..."}}},
        {desPerlFiles, {{CmdAddPerlSource, "Add Perl source..."}}},
        {desCsFiles, {{CmdAddCSharpSource, "Add C# source..."}}},
    };
    return menus;
}

// The element menu's two middle entries by what the element is.
struct ElementRole
{
    bool (*matches)(int subKind);
    PopupMenuEntry edit;
    PopupMenuEntry remove;
};

// The rows are tried in order and the last one matches everything, so a new role must go above it.
// The sizer test relies on the sizer sub-kinds lying together from desVBoxSizer to
// desFlexGridSizer; one numbered outside that range would be offered "Edit control..." instead.
const ElementRole ElementRoles[] = {
    {[](int subKind) { return subKind >= desVBoxSizer && subKind <= desFlexGridSizer; },
     {CmdEditSizer, "Edit sizer..."},
     {CmdDelete, "Delete sizer"}},
    {[](int subKind) { return subKind == desSpace; }, {CmdEditControl, "Edit spacer..."}, {CmdDelete, "Delete spacer"}},
    // Everything else counts as a control.
    {[](int) { return true; }, {CmdEditControl, "Edit control..."}, {CmdDelete, "Delete control"}},
};

std::vector<PopupMenuEntry> ElementMenu(int subKind)
{
    // The loop has no end check: it stops because the last row matches any sub-kind. A sub-kind
    // that is neither a sizer nor desSpace fails two tests and stops at the third row.
    const ElementRole* role = ElementRoles;
    while (!role->matches(subKind))
        ++role;
    return {{CmdGrowBorder, "Grow border"},
            {CmdShrinkBorder, "Shrink border"},
            {CmdBorderNone, "No border"},
            {CmdBorderAll, "All borders"},
            Separator,
            role->edit,
            role->remove,
            Separator,
            {CmdCopy, "Copy to clipboard"},
            {CmdPaste, "Paste from clipboard"}};
}

}  // namespace

// Returns a copy, so a caller may change the list without altering the shared table.
std::vector<PopupMenuEntry> PopupMenuEntries(int kind, int subKind)
{
    if (kind == desElement)
        return ElementMenu(subKind);
    for (const KindMenu& menu : KindMenus())
        if (menu.kind == kind)
            return menu.entries;
    // An empty list makes BuildPopupMenu return null, so a caller must test for that before
    // showing the menu.
    return {};
}

wxMenu* BuildPopupMenu(const std::vector<PopupMenuEntry>& entries)
{
    if (entries.empty())
        return nullptr;
    auto* menu = new wxMenu;
    for (const PopupMenuEntry& entry : entries) {
        if (entry.id == wxID_SEPARATOR)
            menu->AppendSeparator();
        else
            menu->Append(entry.id, wxGetTranslation(entry.label));
    }
    return menu;
}
