// C#: the local functions a statement can call by their bare names. A
// binding written into a constructor ("new EventListener(OnGift)") takes a
// local function of that name before the class's method of that name.
#pragma once

#include "reading/csharp/CSharpNames.h"

#include <vector>

// The local functions declared in the blocks of a member's body that hold
// line `line` (those of the blocks around it, at any depth up to the body),
// read as the first branch of each #if group is; none where the line is in
// no member's body.
std::vector<DeclaredName> CSharpLocalFunctionsAt(const CSharpBuildReading& build, int line);
