// The commands that add a sizer to the dialog shown in the live preview.
// In the append mode a new sizer is placed like a new control; in the insert
// mode it takes the selected element's place and holds that element as its
// only child (wrapping the root sizer makes the new sizer the root).
#pragma once

#include <cstddef>

struct DesignContext;

struct AddSizerRow
{
    int id;
    int subKind;
    const char* appendText;  // untranslated undo descriptions
    const char* insertText;
};

struct AddSizerTable
{
    const AddSizerRow* rows;
    size_t count;
    const AddSizerRow* begin() const { return rows; }
    const AddSizerRow* end() const { return rows + count; }
};
const AddSizerTable& AddSizerCommands();
const AddSizerRow* FindAddSizer(int id);

// Runs the command in the context's sizer mode; false when nothing changed
// (and then nothing was recorded).
bool AddSizer(DesignContext& context, int id);
