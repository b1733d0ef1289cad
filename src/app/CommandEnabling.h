// Which commands are enabled and checked, decided from the node selected in
// the resource tree, the clipboard, the frame's modes and the bitmap editor.
// One table of rules (CommandEnabling.cpp) serves every menu item, popup
// entry and tool that bears a command identifier.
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

// The answer to one update-UI request: what to set, and to what.
struct CommandState
{
    bool setEnabled = false;
    bool enabled = false;
    bool setChecked = false;
    bool checked = false;
};

CommandState DecideCommand(int id, const EnablingInputs& inputs);

// Commands whose subsystem the program does not have yet: always disabled.
bool IsUnbuiltCommand(int id);
