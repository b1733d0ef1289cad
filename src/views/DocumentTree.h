// The resource tree: the tree control that shows a document, one node per
// item (root, eight groups, then what each group holds). It keeps which node
// shows which item, so that the items hold nothing of the tree, and it
// follows what the model reports of its changes (model/DocumentObserver.h).
#pragma once

#include "model/DocumentObserver.h"
#include "model/ResourceItem.h"

#include <wx/treectrl.h>

#include <unordered_map>

class ResourceDocument;

class DocumentTree : public wxTreeCtrl, public DocumentObserver
{
public:
    explicit DocumentTree(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                 const wxSize& size = wxDefaultSize, long style = wxTR_DEFAULT_STYLE);
    ~DocumentTree() override;

    // Builds the tree of a document: root, then eight group nodes (String
    // lists is never shown). The tree is expected to be empty.
    void Fill(const ResourceDocument& doc);
    // The node of a group in a filled tree, by its position below the root
    // (1 Dialogs, 2 Menubars, 3 Toolbars, 4 Bitmap lists, 5 C++, 6 Python,
    // 7 Perl, 8 C#).
    wxTreeItemId GroupNode(int position) const;

    // The node that shows the item; not ok when none does.
    wxTreeItemId NodeOf(const ResourceItem* item) const;
    // Adds the nodes of an item and all below it under parentNode, at index
    // among its children (appended for an index past the end or below 0).
    void AddNode(ResourceItem* item, const wxTreeItemId& parentNode, int index);
    // Lets the node of one item show another (an element wrapped into a new
    // sizer keeps its place in the tree).
    void HandOver(ResourceItem* from, ResourceItem* to);

    // DocumentObserver
    bool Shows(const ResourceItem* item) const override;
    void ItemAdded(ResourceItem* item, bool expandParent, bool select) override;
    void ItemRemoving(ResourceItem* parent, ResourceItem* child) override;
    void ItemChanged(ResourceItem* item) override;
    void ChildrenReplacing(ResourceItem* item) override;
    void ChildrenChanged(ResourceItem* item, bool select) override;
    void ShowExpanded(ResourceItem* item) override;
    void ShowSelected(ResourceItem* item) override;
    void DocumentRenamed(const wxString& fileName) override;

private:
    friend class ResourceTreeData;
    void Forget(const ResourceItem* item, const wxTreeItemId& node);
    void Detach(const wxTreeItemId& node);

    std::unordered_map<const ResourceItem*, wxTreeItemId> m_nodes;
};

// The data of a resource tree node: the item it shows. Never owns the item;
// when the node goes, the tree forgets it.
class ResourceTreeData : public wxTreeItemData
{
public:
    ResourceTreeData(DocumentTree* tree, ResourceItem* item) : m_tree(tree), m_item(item) {}
    ~ResourceTreeData() override;

    ResourceItem* GetItem() const { return m_item; }
    int GetKind() const { return m_item->GetKind(); }
    bool IsKind(int kind) const { return m_item->GetKind() == kind; }
    bool IsSubKind(int subKind) const { return IsKind(desElement) && m_item->GetSubKind() == subKind; }
    bool IsControlKind(int controlKind) const
    {
        return IsSubKind(desControl) && m_item->GetControlKind() == controlKind;
    }

private:
    friend class DocumentTree;
    DocumentTree* m_tree;
    ResourceItem* m_item;
};

// For code that holds the resource tree as a plain tree control: the
// document tree it is (null for another control), the item a node shows
// and the node that shows an item (null or not ok when there is none).
DocumentTree* AsDocumentTree(wxTreeCtrl* tree);
ResourceItem* ItemOfNode(const wxTreeCtrl* tree, const wxTreeItemId& node);
wxTreeItemId NodeOf(const wxTreeCtrl* tree, const ResourceItem* item);
// Shows an item's name and pictures again in its node, when it has one.
void UpdateNodeLabel(wxTreeCtrl* tree, ResourceItem* item);
