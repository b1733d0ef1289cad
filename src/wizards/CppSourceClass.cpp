/*
 * Lets a merge that expects a header and a source work on one source file: the first check tells
 * such a class, the texts are then rebuilt with the source in both roles, and the merge's result
 * is mapped back to the source.
 */
#include "wizards/CppSourceClass.h"

bool CppClassInSource(const MergeTexts& texts, const wxString& className, Marker marker)
{
    if (texts.language != CodeLanguage::Cpp)
        return false;
    const auto marks = [&](MarkerFile file) {
        for (const wxString& name : CollectMarkerNames(texts.MarkerLines(file), marker))
            if (name == className)
                return true;
        return false;
    };
    return !marks(MarkerFile::CppHeader) && marks(MarkerFile::CppSource);
}

MergeTexts CppSourceAsHeader(const MergeTexts& texts)
{
    MergeTexts read;
    read.language = CodeLanguage::Cpp;
    read.sourceName = texts.sourceName;
    // Equal names tell the C++ speller that there is only one file, so it reads no header unit of
    // its own.
    read.headerName = texts.sourceName;
    read.included = texts.included;
    read.SetLines(MarkerFile::CppSource, texts.Source());
    read.SetLines(MarkerFile::CppHeader, texts.Source());
    return read;
}

MergeResult CppResultInSource(MergeResult result)
{
    for (MergeBlock& block : result.blocks)
        if (block.file == MarkerFile::CppHeader)
            block.file = MarkerFile::CppSource;
    for (MergeCaret& caret : result.carets)
        if (caret.file == MarkerFile::CppHeader)
            caret.file = MarkerFile::CppSource;
    return result;
}
