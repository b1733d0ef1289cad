// The sizer flags as the model keeps them (the toolkit's classic values):
// what an element of a sizer stores, and what the program's own layouts lay
// out with.
#pragma once

class FlagTable;

enum SizerFlag
{
    SizerGrow = 0x2000,
    SizerAlignRight = 0x200,
    SizerAlignBottom = 0x400,
    SizerAlignCenterHorizontal = 0x100,
    SizerAlignCenterVertical = 0x800,
    SizerLeft = 0x10,
    SizerRight = 0x20,
    SizerTop = 0x40,
    SizerBottom = 0x80,
    SizerShaped = 0x4000,
    SizerAdjustMinSize = 0x100000,
    SizerFixedMinSize = 0x8000,
    SizerAll = SizerLeft | SizerRight | SizerTop | SizerBottom,
    SizerAlignCenter = SizerAlignCenterHorizontal | SizerAlignCenterVertical,
};

// The flags of a new element: centred, with a border on every side.
constexpr int SizerDefaultFlags = SizerAlignCenter | SizerAll;

// The twelve stored sizer-flag names in record order.
const FlagTable& SizerFlagNames();
