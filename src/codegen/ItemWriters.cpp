// The item base's writer. It lives with code generation, which owns the
// context it writes through; the model only declares it.
#include "codegen/CodeContext.h"
#include "model/ResourceItem.h"

bool ResourceItem::Write(CodeContext& ctx)
{
    return WriteChildren(ctx);
}

bool ResourceItem::WriteChildren(CodeContext& ctx)
{
    for (ResourceItem* child : m_children)
        if (!child->Write(ctx))
            return false;
    return true;
}
