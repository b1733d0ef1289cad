// The commands that add a control or a spacer to the dialog shown in the
// live preview: one row per command with everything that tells them apart,
// the new element's defaults and what the user sees of the command (its
// menu item and its context tool, and where both stand). The Element menu
// and the dialog tools are built from these rows; the kind itself (record
// tag, class, style table) is the item kind's registration row
// (items/ItemKinds.cpp).
#pragma once

#include "pictures/ContextToolPictures.h"

#include <cstddef>
#include <vector>

struct DesignContext;
struct NewControlArgs;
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

struct AddControlRow
{
    // The command identifier. Commands of the first kinds keep the numbers
    // they always had; a row with 0 is handed one of its own
    // (CmdAddControlPool onwards, in the order of the rows).
    int id;
    int subKind;            // the registered kind of the new element
    int controlKind;        //   (desControl and a control kind, or desSpace)
    const char* idName;     // the new control's identifier name; null for the spacer
    int style;              // the model's style value
    int width;
    int height;
    bool defaultWidth;
    bool defaultHeight;
    const char* undoText;   // untranslated undo description
    // Builds the element with its kind's own defaults (label, entries).
    ResourceItem* (*create)(const NewControlArgs& args);
    // The menu item's label and help, and the context tool's picture and
    // tooltip; untranslated.
    const char* menuLabel;
    const char* menuHelp;
    ContextPicture picture;
    const char* toolTip;
    // Where the tool stands (its group; in the group, the order of the rows)
    // and where the menu item stands: the menu's items follow their keys.
    AddTools tools;
    int menuOrder;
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

// Adds the element of the command next to or into the selection: records
// the undo step (a snapshot of the shown dialog) and inserts the element into
// the item tree, the tree control and the live preview. The selection stays.
// False, with nothing recorded, when no dialog is shown or the selection is
// no sizer and lies in none.
bool AddControl(DesignContext& context, int id);
