/*
 * Yields a default-constructed structure for Perl, whatever the lines hold.
 */
#include "codegen/SourceStructure.h"

SourceStructure ReadPerlStructure(const SourceLines& lines)
{
    (void)lines;
    return SourceStructure();
}
