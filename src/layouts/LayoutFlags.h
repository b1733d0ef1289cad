// Sizer flag combinations that several layout tables share.
#pragma once

#include "model/SizerFlags.h"

// A control that takes the row's width, centred up and down, with a border.
constexpr int kGrowAll = SizerGrow | SizerAlignCenterVertical | SizerAll;
// A control centred both ways, with a border.
constexpr int kCentred = SizerAlignCenter | SizerAll;
// A field's label, right-aligned before it.
constexpr int kLabelFlags = SizerAlignRight | SizerAlignCenterVertical | SizerAll;
// One entry of a list of choices, with no border above it.
constexpr int kListed = SizerAlignCenterVertical | SizerLeft | SizerRight | SizerBottom;
