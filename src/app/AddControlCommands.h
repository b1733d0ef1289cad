// The commands that add a control or a spacer to the dialog shown in the
// live preview: one row per command with the kind it adds and what the user
// sees of the command (its undo text, its menu item and its context tool,
// and where both stand). The Element menu and the dialog tools are built
// from these rows; the kind itself (record tag, class, style table, the
// defaults and creator of a new element) is the item kind's registration
// row (items/ItemKinds.cpp) and its own files.
#pragma once

#include "pictures/ContextToolPictures.h"

#include <cstddef>
#include <vector>

struct DesignContext;
struct NewElementDefaults;
class ResourceItem;

// The groups of add tools among the dialog tools, in the order they stand:
// a group is the tools between two separators, in the order of their rows.
// The first six make the controls row, the next four the more-controls row
// (which continues the controls row on a wide screen) and the last stands
// on the sizers row. A command whose tool stands on the sizers row stands
// in the Sizers menu too; all others stand in the Controls menu.
enum class AddTools
{
    Buttons,
    Lists,
    Ranges,
    Texts,
    Labels,
    Spins,
    Views,
    Windows,
    StandIns,
    Pictures,
    Books,
};

// What is the command's own: which kind it adds, its undo text, its menu
// item and its tool. What the new element starts with (identifier name,
// style, size, label, entries) is the kind's, declared in its item files
// and reached through its registered row.
struct AddControlRow
{
    // The command identifier. Commands of the first kinds keep the numbers
    // they always had; a row with 0 is handed one of its own
    // (CmdAddControlPool onwards, in the order of the rows).
    int id = 0;
    int subKind = 0;        // the registered kind of the new element
    int controlKind = 0;    //   (desControl and a control kind, or desSpace)
    // A variant of the kind's defaults that its files declare (the
    // multi-line text control); null for the kind's own.
    const NewElementDefaults* defaults = nullptr;
    const char* undoText = nullptr;  // untranslated undo description
    // The menu item's label and help, and the context tool's picture and
    // tooltip; untranslated.
    const char* menuLabel = nullptr;
    const char* menuHelp = nullptr;
    ContextPicture picture = ContextPicture::Spacer;
    const char* toolTip = nullptr;
    // Where the tool stands (its group; in the group, the order of the rows)
    // and where the menu item stands: the menu's items follow their keys.
    AddTools tools = AddTools::Buttons;
    int menuOrder = 0;
};

struct AddControlTable
{
    const AddControlRow* rows;
    size_t count;
    const AddControlRow* begin() const { return rows; }
    const AddControlRow* end() const { return rows + count; }
};
const AddControlTable& AddControlCommands();
// The row of a command identifier, or null.
const AddControlRow* FindAddControl(int id);

// The add commands of the Controls menu, or of the Sizers menu, in the
// order of their menu items.
enum class AddMenu
{
    Controls,
    Sizers,
};
std::vector<int> AddCommandsOfMenu(AddMenu menu);
// The rows whose tools make the group, in order.
std::vector<const AddControlRow*> AddToolsOf(AddTools group);

// The command's new element under parent, as its kind makes it; null when
// its kind is not registered as one the user adds.
ResourceItem* NewElementOfCommand(const AddControlRow& row, ResourceItem* parent);

// Adds the element of the command next to or into the selection: records
// the undo step (a snapshot of the shown dialog) and inserts the element into
// the item tree, the tree control and the live preview. The selection stays.
// False, with nothing recorded, when no dialog is shown or the selection is
// no sizer and lies in none.
bool AddControl(DesignContext& context, int id);
