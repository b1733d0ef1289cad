// Base of every node of the resource tree: groups, resources, dialog
// elements, menu entries, tools, bitmaps and source-file entries.
//
// An item owns its children. Its type is three integers (kind, element
// sub-kind, control kind) stored by name in the item record. The base
// implementation of every writer and check passes the call to the children
// in order and stops at the first child that fails.
#pragma once

#include "model/CodeOptions.h"
#include "model/ItemName.h"
#include "model/ItemTypes.h"

#include <wx/arrstr.h>
#include <wx/string.h>

#include <memory>
#include <vector>

class CodeContext;
class CodeNameVisitor;
class DocumentObserver;
class RecordReader;
class RecordWriter;
class ResourceDocument;
class wxWindow;

class ResourceItem
{
public:
    explicit ResourceItem(ResourceItem* parent);
    // Reads the base record (type names, flags, name, children) from a record.
    ResourceItem(RecordReader& in, ResourceItem* parent);
    virtual ~ResourceItem();

    ResourceItem(const ResourceItem&) = delete;
    ResourceItem& operator=(const ResourceItem&) = delete;

    // Persistence: the item record with all children, then own fields.
    virtual bool Save(RecordWriter& out) const;
    // Resolves references by name once the whole document exists.
    virtual void ResolveReferences(ResourceDocument& doc);

    // The one code writer: writes what the item has for the context's part
    // and language (codegen/CodeContext.h). The base writes the children in
    // order and stops at the first that fails.
    virtual bool Write(CodeContext& ctx);
    bool WriteChildren(CodeContext& ctx);
    // The names of toolkit constants generated Perl spells bare and must
    // import ("use strict" refuses them otherwise).
    virtual void CollectStyleNames(wxArrayString& names);

    // Reports every name this item and the items below it give generated
    // code (model/CodeNames.h), in document order. The base reports the
    // children's; an item with names of its own reports them first.
    virtual void VisitCodeNames(CodeNameVisitor& visitor) const;

    // Document-wide checks. An identifier name is used when an item other
    // than except holds it with a fixed value; a function name is free when
    // no resource here bears it, whatever the case of its letters.
    bool IsIdNameUsed(const wxString& name, const ResourceItem* except) const;
    virtual bool IsBitmapUnreferenced(const ResourceItem* bitmap) const;
    virtual bool IsDialogUnreferenced(const ResourceItem* dialog) const;
    bool IsFunctionNameFree(const wxString& name) const;

    virtual void InsertChild(ResourceItem* child, int index);

    // Inserts a child (as InsertChild) and tells the view, when there is
    // one; a sizer also puts the child into its live preview.
    virtual void InsertChildInTree(ResourceItem* child, DocumentObserver* view, int index,
                                   wxWindow* previewWindow);
    // Tells the view, when there is one, then deletes the child. False when
    // it is not a child of this item.
    bool DeleteChildFromTree(ResourceItem* child, DocumentObserver* view);

    // Type.
    void SetType(int kind, int subKind, int controlKind);
    int GetKind() const { return m_kind; }
    int GetSubKind() const { return m_subKind; }
    int GetControlKind() const { return m_controlKind; }
    bool IsSizer() const { return m_kind == desElement && m_subKind >= desVBoxSizer && m_subKind <= desFlexGridSizer; }

    // Children.
    const std::vector<ResourceItem*>& GetChildren() const { return m_children; }
    size_t GetChildCount() const { return m_children.size(); }
    int IndexOf(const ResourceItem* child) const;
    ResourceItem* GetChild(int index) const;
    ResourceItem* GetRoot();
    const ResourceItem* GetRoot() const;
    bool DeleteChild(ResourceItem* child);
    // Takes a child out of the list without deleting it; the caller owns it.
    ResourceItem* DetachChild(ResourceItem* child);
    // Puts a new item in the place of a child; the old child is returned, not deleted.
    ResourceItem* ReplaceChild(ResourceItem* oldChild, ResourceItem* newChild);

    // The positions of the children that lead from the top of this item's
    // tree (its group) to the item; FindByPath walks them back. Undo steps
    // keep paths, not pointers, since undo and paste re-create items.
    std::vector<int> PathFromRoot() const;
    ResourceItem* FindByPath(const std::vector<int>& path);

    // Fields.
    const wxString& GetName() const { return m_name.Get(); }
    void SetName(const wxString& name) { m_name.Set(name); }
    bool IsExpanded() const { return m_expanded; }
    void SetExpanded(bool expanded) { m_expanded = expanded; }
    ResourceItem* GetParent() const { return m_parent; }
    void SetParent(ResourceItem* parent) { m_parent = parent; }
    void SetTreeImages(int image, int expandedImage) { m_image = image; m_expandedImage = expandedImage; }
    int GetImage() const { return m_image; }
    int GetExpandedImage() const { return m_expandedImage; }
    bool GetNoTranslate() const { return m_noTranslate; }
    void SetNoTranslate(bool noTranslate) { m_noTranslate = noTranslate; }
    bool HasVariable() const { return m_hasVariable; }
    void SetHasVariable(bool hasVariable) { m_hasVariable = hasVariable; }
    const wxString& GetVariableName() const;
    void SetVariableName(const wxString& name);

private:
    bool Load(RecordReader& in);

    int m_kind = 0;
    int m_subKind = 0;
    int m_controlKind = 0;
    bool m_expanded = false;
    ResourceItem* m_parent;
    std::vector<ResourceItem*> m_children;
    ItemName m_name;
    int m_image = 0;
    int m_expandedImage = 1;
    bool m_noTranslate = false;
    bool m_hasVariable = false;
    // Only sizers name a variable: the name is held only when there is one.
    std::unique_ptr<wxString> m_variableName;
};
