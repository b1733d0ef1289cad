/*
 * Set notes an item with its tree node and kind. Get searches the group for that address before it
 * reads anything through the pointer, so an item already deleted is not followed.
 */
#include "views/PaneEntry.h"

#include "model/Record.h"
#include "model/ResourceItem.h"
#include "views/DocumentTree.h"

namespace {

bool HoldsDescendant(const ResourceItem& item, const ResourceItem* wanted)
{
    for (const ResourceItem* child : item.GetChildren())
        if (child == wanted || HoldsDescendant(*child, wanted))
            return true;
    return false;
}

}  // namespace

std::string RecordOf(const ResourceItem& item)
{
    RecordWriter out;
    item.Save(out);
    return out.TakeBytes();
}

void PaneEntry::Set(const wxTreeCtrl* tree, ResourceItem* item)
{
    m_tree = tree;
    m_item = item;
    m_node = item ? NodeOf(tree, item) : wxTreeItemId();
    m_kind = item ? item->GetKind() : 0;
}

ResourceItem* PaneEntry::Get(const ResourceItem* group) const
{
    if (!m_item || !group || !HoldsDescendant(*group, m_item))
        return nullptr;
    // A new item can reuse a deleted one's address, so node and kind must match too.
    return NodeOf(m_tree, m_item) == m_node && m_item->GetKind() == m_kind ? m_item : nullptr;
}
