// The lines of one file once a merge's blocks are in, put in as the editor
// puts them (MergeTarget::Apply): in BlocksInApplyOrder's order, each
// before the line its index names. A refused merge leaves the lines as
// they are.
#pragma once

#include "wizards/WizardMerge.h"

#include <algorithm>

inline SourceLines AppliedLines(const SourceLines& lines, MarkerFile file, const MergeResult& result)
{
    return AppliedBlocks(lines, file, result);
}
