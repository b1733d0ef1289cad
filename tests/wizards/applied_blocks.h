// The lines of one file once a merge's blocks are in, put in as the editor
// puts them (MergeTarget::Apply): in BlocksInApplyOrder's order, each
// before the line its index names. A refused merge leaves the lines as
// they are.
#pragma once

#include "wizards/WizardMerge.h"

#include <algorithm>

inline SourceLines AppliedLines(const SourceLines& lines, MarkerFile file, const MergeResult& result)
{
    SourceLines merged = lines;
    if (!result.Ok())
        return merged;
    for (const MergeBlock* block : BlocksInApplyOrder(result, file)) {
        const size_t at = std::min(static_cast<size_t>(std::max(block->at, 0)), merged.size());
        merged.insert(merged.begin() + static_cast<std::ptrdiff_t>(at), block->lines.begin(), block->lines.end());
    }
    return merged;
}
