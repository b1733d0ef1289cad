// C++: a class declared and defined in the source, with no header that
// holds its markers (a dialog class kept to one .cpp file). Its handler
// declarations and methods go into the source too: the merges read the
// source in the header's place and hand back blocks for the source alone.
#pragma once

#include "wizards/WizardMerge.h"

// Whether the class's marker stands in the source and not in the header.
bool CppClassInSource(const MergeTexts& texts, const wxString& className, Marker marker);
// The texts with the source read in the header's place too.
MergeTexts CppSourceAsHeader(const MergeTexts& texts);
// A result for those texts with every block and caret in the source.
MergeResult CppResultInSource(MergeResult result);
