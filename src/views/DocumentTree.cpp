/*
 * Mirrors the document's items as nodes of a tree control and follows the changes the model
 * reports. Two links tie an item to its node: m_nodes leads from item to node, and the
 * ResourceTreeData on the node leads back to the item and the tree. AddNode sets both and HandOver
 * redirects both. An entry leaves the map when its node's data is deleted, because that destructor
 * calls Forget. Fill comes first, since ItemAdded finds its place through the parent's node; the
 * observer methods check for a missing node before they touch it.
 */
#include "views/DocumentTree.h"

#include "model/Groups.h"
#include "model/ResourceDocument.h"

#include <wx/filename.h>

DocumentTree::DocumentTree(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
    : wxTreeCtrl(parent, id, pos, size, style)
{
}

DocumentTree::~DocumentTree()
{
    // The base class deletes the nodes left once this part is gone: their
    // data must not reach back into it.
    if (GetRootItem().IsOk())
        Detach(GetRootItem());
}

void DocumentTree::Detach(const wxTreeItemId& node)
{
    // With m_tree null the data's destructor skips Forget, which would otherwise search m_nodes
    // after that map is gone.
    if (auto* data = dynamic_cast<ResourceTreeData*>(GetItemData(node)))
        data->m_tree = nullptr;
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = GetFirstChild(node, cookie); child.IsOk(); child = GetNextChild(node, cookie))
        Detach(child);
}

void DocumentTree::Fill(const ResourceDocument& doc)
{
    // The root gets no ResourceTreeData, so ItemOfNode gives null for it.
    wxTreeItemId root = AddRoot(wxFileName(doc.path).GetFullName(), TreeImage::GroupClosed, -1);
    SetItemImage(root, TreeImage::GroupOpen, wxTreeItemIcon_Expanded);
    // The order fixes the positions GroupNode counts: menuBars is second, so GroupNode(2) returns
    // its node.
    ResourceItem* shown[] = {doc.dialogs.get(),    doc.menuBars.get(),      doc.toolBars.get(),
                             doc.bitmapLists.get(), doc.cppSources.get(),   doc.pythonSources.get(),
                             doc.perlSources.get(), doc.csSources.get()};
    for (ResourceItem* group : shown)
        AddNode(group, root, -1);
    Expand(root);
}

wxTreeItemId DocumentTree::GroupNode(int position) const
{
    if (!GetRootItem().IsOk())
        return wxTreeItemId();
    wxTreeItemIdValue cookie;
    wxTreeItemId node = GetFirstChild(GetRootItem(), cookie);
    // The first child is already position 1, so position 3 takes two steps. A position past the
    // last group ends with a node that is not ok.
    for (int i = 1; i < position && node.IsOk(); ++i)
        node = GetNextChild(GetRootItem(), cookie);
    return node;
}

wxTreeItemId DocumentTree::NodeOf(const ResourceItem* item) const
{
    // Null is handled like an unknown item, so ItemAdded can look up a parent without testing it
    // first.
    auto found = item ? m_nodes.find(item) : m_nodes.end();
    return found == m_nodes.end() ? wxTreeItemId() : found->second;
}

void DocumentTree::AddNode(ResourceItem* item, const wxTreeItemId& parentNode, int index)
{
    const wxString& name = item->GetName();
    const int image = item->GetImage();
    wxTreeItemId node;
    // Only direct children count. With three of them, index 2 inserts before the third and index 3
    // appends.
    if (index < 0 || static_cast<size_t>(index) >= GetChildrenCount(parentNode, false))
        node = AppendItem(parentNode, name, image);
    else
        node = InsertItem(parentNode, static_cast<size_t>(index), name, image);
    // An item shown a second time gets its newer node here; Forget compares nodes, so deleting the
    // older one leaves this entry alone.
    m_nodes[item] = node;
    // A node without an expanded image of its own shows its normal one: the
    // call would change nothing, yet makes the tree measure the node again,
    // which is most of filling a tree of many controls.
    const int expandedImage = item->GetExpandedImage();
    if (expandedImage != -1 && expandedImage != image)
        SetItemImage(node, expandedImage, wxTreeItemIcon_Expanded);
    SetItemData(node, new ResourceTreeData(this, item));
    for (ResourceItem* child : item->GetChildren())
        AddNode(child, node, -1);
    // Comes after the children, because a node without any has nothing to expand.
    if (item->IsExpanded())
        Expand(node);
}

void DocumentTree::HandOver(ResourceItem* from, ResourceItem* to)
{
    const wxTreeItemId node = NodeOf(from);
    if (!node.IsOk())
        return;
    m_nodes.erase(from);
    m_nodes[to] = node;
    // The data must change along with the map, or deleting the node would forget the wrong item.
    // Label, pictures and child nodes stay as they are.
    if (auto* data = dynamic_cast<ResourceTreeData*>(GetItemData(node)))
        data->m_item = to;
}

void DocumentTree::Forget(const ResourceItem* item, const wxTreeItemId& node)
{
    auto found = m_nodes.find(item);
    // The item may have been shown again elsewhere before this node went.
    if (found != m_nodes.end() && found->second == node)
        m_nodes.erase(found);
}

bool DocumentTree::Shows(const ResourceItem* item) const
{
    return NodeOf(item).IsOk();
}

void DocumentTree::ItemAdded(ResourceItem* item, bool expandParent, bool select)
{
    ResourceItem* parent = item->GetParent();
    const wxTreeItemId parentNode = NodeOf(parent);
    if (!parentNode.IsOk())
        return;
    // The node goes where the item went, also for an index that names no
    // child.
    AddNode(item, parentNode, parent->IndexOf(item));
    if (expandParent)
        Expand(parentNode);
    if (select)
        SelectItem(NodeOf(item));
}

void DocumentTree::ItemRemoving(ResourceItem* parent, ResourceItem* child)
{
    // The selection moves to the parent first, so it does not rest on a node being deleted.
    const wxTreeItemId parentNode = NodeOf(parent);
    if (parentNode.IsOk())
        SelectItem(parentNode);
    const wxTreeItemId node = NodeOf(child);
    if (node.IsOk())
        Delete(node);
}

void DocumentTree::ItemChanged(ResourceItem* item)
{
    const wxTreeItemId node = NodeOf(item);
    if (!node.IsOk())
        return;
    SetItemText(node, item->GetName());
    SetItemImage(node, item->GetImage(), wxTreeItemIcon_Normal);
    // Set even when it is -1, unlike in AddNode, so that a picture the node had before does not
    // linger.
    SetItemImage(node, item->GetExpandedImage(), wxTreeItemIcon_Expanded);
}

void DocumentTree::ChildrenReplacing(ResourceItem* item)
{
    const wxTreeItemId node = NodeOf(item);
    if (!node.IsOk())
        return;
    SelectItem(node);
    DeleteChildren(node);
}

void DocumentTree::ChildrenChanged(ResourceItem* item, bool select)
{
    const wxTreeItemId node = NodeOf(item);
    if (!node.IsOk())
        return;
    if (select)
        SelectItem(node);
    // Nodes still present would otherwise appear twice once the children are added again.
    DeleteChildren(node);
    SetItemText(node, item->GetName());
    for (ResourceItem* child : item->GetChildren())
        AddNode(child, node, -1);
    if (item->IsExpanded())
        Expand(node);
}

void DocumentTree::ShowExpanded(ResourceItem* item)
{
    const wxTreeItemId node = NodeOf(item);
    if (node.IsOk() && !IsExpanded(node))
        Expand(node);
}

void DocumentTree::ShowSelected(ResourceItem* item)
{
    const wxTreeItemId node = NodeOf(item);
    if (node.IsOk())
        SelectItem(node);
}

void DocumentTree::DocumentRenamed(const wxString& fileName)
{
    if (GetRootItem().IsOk())
        SetItemText(GetRootItem(), fileName);
}

ResourceTreeData::~ResourceTreeData()
{
    // The node's own id tells Forget which node is going.
    if (m_tree)
        m_tree->Forget(m_item, GetId());
}

DocumentTree* AsDocumentTree(wxTreeCtrl* tree)
{
    return dynamic_cast<DocumentTree*>(tree);
}

ResourceItem* ItemOfNode(const wxTreeCtrl* tree, const wxTreeItemId& node)
{
    if (!tree || !node.IsOk())
        return nullptr;
    auto* data = dynamic_cast<ResourceTreeData*>(tree->GetItemData(node));
    return data ? data->GetItem() : nullptr;
}

wxTreeItemId NodeOf(const wxTreeCtrl* tree, const ResourceItem* item)
{
    auto* shown = dynamic_cast<const DocumentTree*>(tree);
    return shown ? shown->NodeOf(item) : wxTreeItemId();
}

void UpdateNodeLabel(wxTreeCtrl* tree, ResourceItem* item)
{
    if (DocumentTree* shown = AsDocumentTree(tree))
        shown->ItemChanged(item);
}
