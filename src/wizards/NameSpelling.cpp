/*
 * Chooses a speller by the language of the texts, unless a process-wide switch makes every call
 * return the skeleton speller instead.
 */
#include "wizards/NameSpelling.h"

namespace {

bool g_skeletonSpelling = false;

}  // namespace

std::unique_ptr<NameSpeller> MakeNameSpeller(const MergeTexts& texts, const NamePlace& place)
{
    if (g_skeletonSpelling)
        return std::make_unique<SkeletonNameSpeller>(texts.language, place);
    switch (texts.language) {
    case CodeLanguage::CSharp:
        return MakeCSharpNameSpeller(texts, place);
    case CodeLanguage::Python:
        return MakePythonNameSpeller(texts, place);
    case CodeLanguage::Perl:
        return MakePerlNameSpeller(texts, place);
    case CodeLanguage::Cpp:
        // C++ leaves the switch for the return below, which also serves a value outside the
        // enumeration.
        break;
    }
    return MakeCppNameSpeller(texts, place);
}

void UseSkeletonSpelling(bool on)
{
    g_skeletonSpelling = on;
}
