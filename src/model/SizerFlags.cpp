/*
 * Pairs each single-bit sizer flag with its toolkit name in one shared table.
 */
#include "model/SizerFlags.h"

#include "model/FlagTable.h"

const FlagTable& SizerFlagNames()
{
    // Built on the first call and then kept, so the returned reference stays valid. Combinations
    // such as SizerAll need no row.
    static const FlagTable table({
        {SizerGrow, "wxGROW"},
        {SizerAlignRight, "wxALIGN_RIGHT"},
        {SizerAlignBottom, "wxALIGN_BOTTOM"},
        {SizerAlignCenterHorizontal, "wxALIGN_CENTER_HORIZONTAL"},
        {SizerAlignCenterVertical, "wxALIGN_CENTER_VERTICAL"},
        {SizerLeft, "wxLEFT"},
        {SizerRight, "wxRIGHT"},
        {SizerTop, "wxTOP"},
        {SizerBottom, "wxBOTTOM"},
        {SizerShaped, "wxSHAPED"},
        {SizerAdjustMinSize, "wxADJUST_MINSIZE"},
        {SizerFixedMinSize, "wxFIXED_MINSIZE"},
    });
    return table;
}
