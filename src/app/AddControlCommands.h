// The commands that add a control or a spacer to the dialog shown in the
// live preview: one row per command with everything that tells them apart.
#pragma once

#include <cstddef>

struct DesignContext;
struct NewControlArgs;
class ResourceItem;

struct AddControlRow
{
    int id;                 // the command identifier
    const char* idName;     // the new control's identifier name; null for the spacer
    int style;              // the model's style value
    int width;
    int height;
    bool defaultWidth;
    bool defaultHeight;
    const char* undoText;   // untranslated undo description
    // Builds the element with its kind's own defaults (label, entries).
    ResourceItem* (*create)(const NewControlArgs& args);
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
