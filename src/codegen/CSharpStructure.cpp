/*
 * Gives C# an empty structure, whatever the lines hold.
 */
#include "codegen/SourceStructure.h"

SourceStructure ReadCSharpStructure(const SourceLines& lines)
{
    (void)lines;
    return SourceStructure();
}
