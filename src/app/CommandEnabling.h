// Which commands are enabled and checked, decided from the node selected in
// the resource tree, the clipboard, the frame's modes and the bitmap editor.
// The rules are the enabling and check rules of the command rows (one table
// per menu, CommandContext.h); this file holds what they read.
#pragma once

#include "app/ClipboardFormats.h"

#include <cstddef>
#include <functional>

class ResourceItem;

struct EnablingInputs
{
    bool nodeSelected = false;               // the tree has a selected node
    const ResourceItem* item = nullptr;      // its item; null for a node without one
    bool previewShown = false;
    bool bitmapEditorShown = false;
    bool bitmapHasSelection = false;
    int bitmapTool = 0;
    bool pickingColour = false;
    size_t undoCount = 0;
    size_t redoCount = 0;
    bool insertBefore = false;
    bool appendSizers = true;
    // Asked only for Paste, and only for the formats its rule needs.
    std::function<bool(ClipFormat)> clipboardOffers;
};

// The selection conditions the rules test, worked out from the inputs.
struct Selection
{
    bool dialog = false, dialogsGroup = false, control = false, spacer = false, sizer = false, element = false;
    bool inSizer = false, inBoxSizer = false, stackedVertically = false, stackedHorizontally = false;
    bool menubar = false, menuEntry = false, toolbar = false, tool = false;
    bool bitmap = false, bitmapList = false, sourceEntry = false;
    int flags = 0, border = 0, option = 0;
    bool defaultWidth = false, defaultHeight = false;
    const EnablingInputs* in = nullptr;

    // The element lies in a sizer and has the flag bits.
    bool Flag(int bit) const { return inSizer && (flags & bit) != 0; }
};

Selection Describe(const EnablingInputs& inputs);

// The answer to one update-UI request: what to set, and to what.
struct CommandState
{
    bool setEnabled = false;
    bool enabled = false;
    bool setChecked = false;
    bool checked = false;
};

// Asks the rules of the command's row.
CommandState DecideCommand(int id, const EnablingInputs& inputs);
