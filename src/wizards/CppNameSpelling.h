// The C++ speller (NameSpelling.h) for several places of one merge at once:
// the spellers of one file share one reading of what its translation unit
// declares, each answering for the lines above its own place.
#pragma once

#include "wizards/NameSpelling.h"

#include <vector>

// One speller per place, in their order; skeleton spellers while the checks
// ask for them (UseSkeletonSpelling).
std::vector<std::unique_ptr<NameSpeller>> MakeCppNameSpellers(const MergeTexts& texts,
                                                              const std::vector<NamePlace>& places);
