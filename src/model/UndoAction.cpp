#include "model/UndoAction.h"

#include "model/DocumentObserver.h"
#include "model/Groups.h"
#include "model/ItemFactory.h"
#include "model/Record.h"
#include "model/ResourceDocument.h"
#include "model/ResourceItem.h"


namespace {

enum class Role { Content, Removing, Recreating };

// What each type code does. The item concerned is of kind itemKind and
// stands under a target of one of the target kinds. The item kind's row
// gives the creator that reads a snapshot and, for content types, how the
// snapshot goes back into the live item.
struct UndoTypeInfo
{
    int type;
    Role role;
    int inverse;
    int itemKind;
    int targetKind;
    int otherTargetKind;  // a second kind the target may have, or 0
    bool properties;      // content types: only the properties (the row's
                          // reloadProperties), else the whole record (reload)
    bool expandTarget;    // re-creating: the target's node is expanded
    bool selectNew;       // re-creating: the new item's node is selected
};

const UndoTypeInfo kUndoTypes[] = {
    {UndoDialogContent, Role::Content, UndoDialogContent, desDialog, desDialogs, 0, false, false, false},
    {UndoDialogAdded, Role::Removing, UndoDialogDeleted, desDialog, desDialogs, 0, false, false, false},
    {UndoDialogDeleted, Role::Recreating, UndoDialogAdded, desDialog, desDialogs, 0, false, false, false},
    {UndoBitmapContent, Role::Content, UndoBitmapContent, desBitmap, desBitmapList, 0, false, false, false},
    {UndoBitmapAdded, Role::Removing, UndoBitmapDeleted, desBitmap, desBitmapList, 0, false, false, false},
    {UndoBitmapDeleted, Role::Recreating, UndoBitmapAdded, desBitmap, desBitmapList, 0, false, true, true},
    {UndoBitmapListAdded, Role::Removing, UndoBitmapListDeleted, desBitmapList, desBitmapLists, 0, false, false,
     false},
    {UndoBitmapListDeleted, Role::Recreating, UndoBitmapListAdded, desBitmapList, desBitmapLists, 0, false, false,
     true},
    {UndoMenuBarAdded, Role::Removing, UndoMenuBarDeleted, desMenuBar, desMenuBars, 0, false, false, false},
    {UndoMenuBarDeleted, Role::Recreating, UndoMenuBarAdded, desMenuBar, desMenuBars, 0, false, false, false},
    // A menu entry stands in a menubar or, below a menu, in another entry.
    {UndoMenuEntryAdded, Role::Removing, UndoMenuEntryDeleted, desMenuItem, desMenuBar, desMenuItem, false, false,
     false},
    {UndoMenuEntryDeleted, Role::Recreating, UndoMenuEntryAdded, desMenuItem, desMenuBar, desMenuItem, false, false,
     false},
    {UndoToolBarAdded, Role::Removing, UndoToolBarDeleted, desToolBar, desToolBars, 0, false, false, false},
    {UndoToolBarDeleted, Role::Recreating, UndoToolBarAdded, desToolBar, desToolBars, 0, false, false, false},
    {UndoToolAdded, Role::Removing, UndoToolDeleted, desToolBarItem, desToolBar, 0, false, false, false},
    {UndoToolDeleted, Role::Recreating, UndoToolAdded, desToolBarItem, desToolBar, 0, false, false, false},
    {UndoDialogProperties, Role::Content, UndoDialogProperties, desDialog, desDialogs, 0, true, false, false},
    {UndoMenuEntryContent, Role::Content, UndoMenuEntryContent, desMenuItem, desMenuBar, desMenuItem, false, false,
     false},
    {UndoToolContent, Role::Content, UndoToolContent, desToolBarItem, desToolBar, 0, false, false, false},
    {UndoBitmapListName, Role::Content, UndoBitmapListName, desBitmapList, desBitmapLists, 0, true, false, false},
};

// Reads an item of the type's kind from a snapshot, as the kind's row does.
ResourceItem* CreateFromSnapshot(const UndoTypeInfo& info, RecordReader& in, ResourceItem* parent)
{
    const ItemKindRow* row = FindItemKind(info.itemKind, 0, 0);
    if (!row || !row->create) {
        in.Fail("an undo step for a kind that no row creates");
        return nullptr;
    }
    return row->create(in, parent);
}

// How a content step puts its snapshot back into the live item; null: an
// item read from the snapshot replaces it.
ItemReloader ReloaderOf(const UndoTypeInfo& info)
{
    const ItemKindRow* row = FindItemKind(info.itemKind, 0, 0);
    if (!row)
        return nullptr;
    return info.properties ? row->reloadProperties : row->reload;
}

const UndoTypeInfo* InfoOf(int type)
{
    for (const UndoTypeInfo& info : kUndoTypes)
        if (info.type == type)
            return &info;
    return nullptr;
}

bool IsTargetKind(const UndoTypeInfo& info, const ResourceItem* target)
{
    int kind = target->GetKind();
    return kind == info.targetKind || (info.otherTargetKind != 0 && kind == info.otherTargetKind);
}

// The group of the document with this kind; only the groups whose items
// have undo steps.
ResourceItem* GroupOf(ResourceDocument& doc, int groupKind)
{
    switch (groupKind) {
    case desDialogs:
        return doc.dialogs.get();
    case desBitmapLists:
        return doc.bitmapLists.get();
    case desMenuBars:
        return doc.menuBars.get();
    case desToolBars:
        return doc.toolBars.get();
    default:
        return nullptr;
    }
}

// A record that does not read to its very end, or that gives an item of
// another kind, was not read as it was written.
bool IsWholeRecord(const RecordReader& in, const ResourceItem& item, const UndoTypeInfo& info)
{
    return in.Ok() && in.AtEnd() && item.GetKind() == info.itemKind;
}

// Reads the snapshot into a throwaway item.
bool ReadsWhole(const std::string& snapshot, const UndoTypeInfo& info, ResourceItem* parent)
{
    RecordReader in(snapshot);
    std::unique_ptr<ResourceItem> copy(CreateFromSnapshot(info, in, parent));
    return copy && IsWholeRecord(in, *copy, info);
}

bool IsGroupKind(int kind)
{
    return kind == desDialogs || kind == desBitmapLists || kind == desMenuBars || kind == desToolBars;
}

bool HasNode(DocumentObserver* view, const ResourceItem* item)
{
    return view && view->Shows(item);
}

}  // namespace

UndoAction::UndoAction(int type, ResourceItem* item, const wxString& description)
    : m_type(type), m_description(description)
{
    const UndoTypeInfo* info = InfoOf(type);
    ResourceItem* parent = item ? item->GetParent() : nullptr;
    if (!info || !parent || item->GetKind() != info->itemKind || !IsTargetKind(*info, parent))
        return;
    m_index = parent->IndexOf(item);
    m_groupKind = parent->GetRoot()->GetKind();
    if (m_index < 0 || !IsGroupKind(m_groupKind))
        return;
    m_targetPath = parent->PathFromRoot();
    if (info->role != Role::Removing) {
        RecordWriter out;
        item->Save(out);
        m_snapshot = out.TakeBytes();
        // One exact allocation per snapshot: a history of dialog snapshots
        // should not keep the writer's spare capacity.
        m_snapshot.shrink_to_fit();
    }
    m_valid = true;
}

UndoAction::UndoAction(int type, ResourceItem* target, int index, const wxString& description)
    : m_type(type), m_index(index), m_description(description)
{
    const UndoTypeInfo* info = InfoOf(type);
    if (!info || info->role != Role::Removing || !target || !IsTargetKind(*info, target))
        return;
    m_groupKind = target->GetRoot()->GetKind();
    if (!IsGroupKind(m_groupKind))
        return;
    m_targetPath = target->PathFromRoot();
    m_valid = true;
}

UndoAction::UndoAction(int type, int groupKind, const std::vector<int>& targetPath, int index,
                       const wxString& description, const std::string& snapshot)
    : m_type(type), m_groupKind(groupKind), m_targetPath(targetPath), m_index(index),
      m_description(description), m_snapshot(snapshot)
{
    const UndoTypeInfo* info = InfoOf(type);
    m_valid = info && IsGroupKind(groupKind) && (info->role == Role::Removing) == snapshot.empty();
}

UndoAction::UndoAction(int type, ResourceItem* item, const wxString& description, std::string before)
    : UndoAction(type, item, description)
{
    if (!m_valid)
        return;
    // Only content steps put back a record over an item still in place.
    const UndoTypeInfo* info = InfoOf(type);
    m_valid = info->role == Role::Content && !before.empty();
    m_snapshot = std::move(before);
    m_snapshot.shrink_to_fit();
}

UndoAction::~UndoAction() = default;

void UndoAction::BindBitmapLists(const ResourceDocument& doc)
{
    m_lists.clear();
    if (m_snapshot.empty())
        return;
    m_lists = DocumentItems().bitmapListNames(doc);
}

void UndoAction::ResolveFromSnapshot(ResourceDocument& doc, ResourceItem* item) const
{
    const std::unique_ptr<ItemScope> binding = DocumentItems().bindBitmapLists(doc, m_lists);
    item->ResolveReferences(doc);
}

bool UndoAction::IsUsedType(int type)
{
    return InfoOf(type) != nullptr;
}

bool UndoAction::IsRemovingType(int type)
{
    const UndoTypeInfo* info = InfoOf(type);
    return info && info->role == Role::Removing;
}

bool UndoAction::IsRecreatingType(int type)
{
    const UndoTypeInfo* info = InfoOf(type);
    return info && info->role == Role::Recreating;
}

bool UndoAction::IsContentType(int type)
{
    const UndoTypeInfo* info = InfoOf(type);
    return info && info->role == Role::Content;
}

int UndoAction::InverseType(int type)
{
    const UndoTypeInfo* info = InfoOf(type);
    return info ? info->inverse : -1;
}

ResourceItem* UndoAction::FindTarget(ResourceDocument& doc) const
{
    const UndoTypeInfo* info = InfoOf(m_type);
    ResourceItem* group = GroupOf(doc, m_groupKind);
    if (!m_valid || !info || !group)
        return nullptr;
    ResourceItem* target = group->FindByPath(m_targetPath);
    return target && IsTargetKind(*info, target) ? target : nullptr;
}

std::unique_ptr<UndoAction> UndoAction::CreateInverse(ResourceDocument& doc) const
{
    const UndoTypeInfo* info = InfoOf(m_type);
    if (!m_valid || !info)
        return nullptr;
    std::unique_ptr<UndoAction> inverse;
    if (info->role == Role::Recreating) {
        // It will remove the item this step is about to insert at the index.
        inverse.reset(new UndoAction(info->inverse, m_groupKind, m_targetPath, m_index, m_description,
                                     std::string()));
    } else {
        // It records the item about to be removed, or the content about to
        // be replaced.
        ResourceItem* target = FindTarget(doc);
        ResourceItem* item = target ? target->GetChild(m_index) : nullptr;
        if (!item)
            return nullptr;
        inverse.reset(new UndoAction(info->inverse, item, m_description));
    }
    if (!inverse->IsValid())
        return nullptr;
    inverse->BindBitmapLists(doc);
    return inverse;
}

bool UndoAction::Apply(ResourceDocument& doc, DocumentObserver* view) const
{
    const UndoTypeInfo* info = InfoOf(m_type);
    ResourceItem* target = FindTarget(doc);
    if (!info || !target)
        return false;
    switch (info->role) {
    case Role::Content:
        return ApplyContent(doc, target, view);
    case Role::Removing:
        return ApplyRemove(target, view);
    case Role::Recreating:
        return ApplyRecreate(doc, target, view);
    }
    return false;
}

bool UndoAction::ApplyContent(ResourceDocument& doc, ResourceItem* target, DocumentObserver* view) const
{
    const UndoTypeInfo& info = *InfoOf(m_type);
    ResourceItem* item = target->GetChild(m_index);
    if (!item || item->GetKind() != info.itemKind)
        return false;
    // The reload would stop at the end of the record and never see what
    // follows; a trial read of the whole snapshot comes first.
    if (!ReadsWhole(m_snapshot, info, target))
        return false;
    const ItemReloader reload = ReloaderOf(info);
    if (!reload)
        return ApplyReplace(doc, target, item, view);
    // The nodes below the item show children that the reload deletes: they
    // leave the tree first, with the selection moved onto the item, so that
    // no node ever shows a deleted item.
    bool shown = HasNode(view, item);
    if (shown)
        view->ChildrenReplacing(item);
    RecordReader in(m_snapshot);
    bool reloaded;
    {
        // A dialog resolves the references of what it read itself.
        const std::unique_ptr<ItemScope> binding = DocumentItems().bindBitmapLists(doc, m_lists);
        reloaded = reload(item, in);
    }
    if (shown)
        view->ChildrenChanged(item, true);
    return reloaded;
}

bool UndoAction::ApplyReplace(ResourceDocument& doc, ResourceItem* target, ResourceItem* item,
                              DocumentObserver* view) const
{
    const UndoTypeInfo& info = *InfoOf(m_type);
    RecordReader in(m_snapshot);
    std::unique_ptr<ResourceItem> created(CreateFromSnapshot(info, in, target));
    if (!created || !IsWholeRecord(in, *created, info))
        return false;
    const bool shown = HasNode(view, target);
    if (!target->DeleteChildFromTree(item, shown ? view : nullptr))
        return false;
    ResourceItem* replacement = created.release();
    target->InsertChild(replacement, m_index);
    ResolveFromSnapshot(doc, replacement);
    if (shown)
        view->ItemAdded(replacement, false, true);
    return true;
}

bool UndoAction::ApplyRemove(ResourceItem* target, DocumentObserver* view) const
{
    const UndoTypeInfo& info = *InfoOf(m_type);
    ResourceItem* item = target->GetChild(m_index);
    if (!item || item->GetKind() != info.itemKind)
        return false;
    return target->DeleteChildFromTree(item, HasNode(view, target) ? view : nullptr);
}

bool UndoAction::ApplyRecreate(ResourceDocument& doc, ResourceItem* target, DocumentObserver* view) const
{
    const UndoTypeInfo& info = *InfoOf(m_type);
    if (m_index < 0 || static_cast<size_t>(m_index) > target->GetChildCount())
        return false;
    RecordReader in(m_snapshot);
    std::unique_ptr<ResourceItem> created(CreateFromSnapshot(info, in, target));
    if (!created || !IsWholeRecord(in, *created, info))
        return false;
    ResourceItem* item = created.release();
    target->InsertChild(item, m_index);
    // The record holds references by name (pages, panes, bitmaps); without
    // this they would be dropped on the next save.
    ResolveFromSnapshot(doc, item);
    // A bitmap or list that comes back is found again by the elements, menu
    // entries and tools that showed it before it was removed.
    if (item->GetKind() == desBitmap || item->GetKind() == desBitmapList) {
        const std::unique_ptr<ItemScope> index = DocumentItems().indexReferences(doc);
        doc.dialogs->ResolveReferences(doc);
        doc.toolBars->ResolveReferences(doc);
        doc.menuBars->ResolveReferences(doc);
    }

    if (!HasNode(view, target))
        return true;
    view->ChildrenChanged(target, true);
    if (info.expandTarget)
        view->ShowExpanded(target);
    if (info.selectNew && view->Shows(item))
        view->ShowSelected(item);
    return true;
}

bool ApplyNewestStep(UndoList& from, UndoList& to, ResourceDocument& doc, DocumentObserver* view)
{
    if (from.empty())
        return false;
    std::unique_ptr<UndoAction> step = std::move(from.back());
    from.pop_back();
    std::unique_ptr<UndoAction> inverse = step->CreateInverse(doc);
    if (!inverse || !step->Apply(doc, view))
        return false;
    to.push_back(std::move(inverse));
    return true;
}
