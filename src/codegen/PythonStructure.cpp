/*
 * Yields a default-constructed structure for Python, whatever the lines hold.
 */
#include "codegen/SourceStructure.h"

SourceStructure ReadPythonStructure(const SourceLines& lines)
{
    (void)lines;
    return SourceStructure();
}
