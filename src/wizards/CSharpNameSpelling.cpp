#include "wizards/NameSpelling.h"

// Until this language's own rules are read, its names are spelled as the
// skeleton spells them.
std::unique_ptr<NameSpeller> MakeCSharpNameSpeller(const MergeTexts& texts, const NamePlace& place)
{
    return std::make_unique<SkeletonNameSpeller>(texts.language, place);
}
