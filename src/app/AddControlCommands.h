// The commands that add a control or a spacer to the dialog shown in the
// live preview: one row per command with everything that tells them apart,
// the new element's defaults and what the user sees of the command (its
// menu item and its context tool). The Element menu and the dialog tools
// read their items from these rows; the kind itself (record tag, class,
// style table) is the item kind's registration row (items/ItemKinds.cpp).
#pragma once

#include "pictures/ContextToolPictures.h"

#include <cstddef>

struct DesignContext;
struct NewControlArgs;
class ResourceItem;

struct AddControlRow
{
    int id;                 // the command identifier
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

// Adds the element of the command next to or into the selection: records
// the undo step (a snapshot of the shown dialog) and inserts the element into
// the item tree, the tree control and the live preview. The selection stays.
// False, with nothing recorded, when no dialog is shown or the selection is
// no sizer and lies in none.
bool AddControl(DesignContext& context, int id);
