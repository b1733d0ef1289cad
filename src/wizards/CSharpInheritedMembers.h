// C#: what the class's own properties reserve beside their names, where
// the class's reading alone doesn't say (wizards/CSharpInheritedMembers.cpp).
#pragma once

#include <wx/string.h>

class MergeTexts;

// Whether the class's own property (or indexer) of that name, in any of
// its parts, has a set or init accessor, and so reserves set_NAME: a
// get-only one reserves only get_NAME. True where the reading can't tell.
bool CSharpOwnPropertyHasSetter(const MergeTexts& texts, const wxString& className, const wxString& property);
