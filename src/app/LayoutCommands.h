// The commands that change how the selected dialog element sits in its
// sizer: border sides and width, alignment, the special sizer flags, the
// stretch factor (menu items and the spin control) and the size of a control
// or spacer. Size and border edits of one element in a row merge into one
// undo step; the others make a step each.
#pragma once

#include <cstddef>

struct DesignContext;

enum class LayoutChange
{
    Flags,         // clear the mask, then set the bits
    ToggleFlag,    // toggle the bits
    ShrinkBorder,  // border - 5, not below 0
    GrowBorder,    // border + 5
};

struct LayoutCommandRow
{
    int id;
    LayoutChange change;
    int mask;
    int bits;
    const char* undoText;  // untranslated
    bool merged;           // joins the previous size or border edit of the element
};

struct LayoutCommandTable
{
    const LayoutCommandRow* rows;
    size_t count;
    const LayoutCommandRow* begin() const { return rows; }
    const LayoutCommandRow* end() const { return rows + count; }
};
// The border, alignment and special-flag commands.
const LayoutCommandTable& LayoutCommands();
const LayoutCommandRow* FindLayoutCommand(int id);

// The sizer-flag groups of the two alignment directions (wxGROW is in both).
const int kHorizontalAlignMask = 0x2300;
const int kVerticalAlignMask = 0x2C00;

// The stretch factor of a menu item (20093 .. 20100), 0 for another id.
int StretchFactorOf(int id);
// The option the spin control's value v means for an element whose option
// is current: the spin steps through 0, 1, 2, 3, 5, 10, 15, 20.
int SnapOption(int v, int current);

// Each returns false, with nothing changed and nothing recorded, when the
// selection is no element lying directly in a sizer (the size commands: no
// control or spacer).
bool ApplyLayoutCommand(DesignContext& context, int id);
bool ApplyStretchFactor(DesignContext& context, int id);
bool ApplyOptionSpin(DesignContext& context, int spinValue);
// Grow (delta 10) or shrink (delta -10) the width or the height; a side of
// 10 or less is not shrunk.
bool ResizeElement(DesignContext& context, bool horizontal, int delta);
