/*
 * Returns a default-constructed structure, whatever lines the source holds.
 */
#include "codegen/SourceStructure.h"

SourceStructure ReadCppStructure(const SourceLines& lines)
{
    (void)lines;
    return SourceStructure();
}
