/*
 * Turns names kept in records into pointers to dialogs and bitmaps, and checks those pointers
 * again each time they are asked for. A lookup by name asks the innermost live index for the
 * document and scans the group's children when there is none; for bitmap lists, live bindings come
 * before both. Indexes, bindings and nesting marks are process-wide stacks tied to object
 * lifetime, so they must end in the reverse order of their creation. The last part walks from
 * dialog to shown dialog, which is how cycles are detected.
 */
#include "items/ItemReferences.h"

#include "model/Record.h"

#include "items/BitmapItem.h"
#include "items/BitmapListItem.h"
#include "items/BitmapListsFolderItem.h"
#include "items/DialogResourceItem.h"
#include "items/NotebookItem.h"
#include "items/SplitterWindowItem.h"
#include "model/Groups.h"
#include "model/ResourceDocument.h"

#include <algorithm>
#include <unordered_set>

ResourceDocument* DocumentOf(const ResourceItem* item)
{
    if (!item)
        return nullptr;
    const ResourceItem* root = item->GetRoot();
    // Only a tree whose root is the Dialogs group leads to a document here, so an item below any
    // other root gives null as well. The cast below depends on this check.
    if (root->GetKind() != desDialogs)
        return nullptr;
    return static_cast<const DialogFolderItem*>(root)->GetDocument();
}

DialogResourceItem* ContainingDialog(const ResourceItem* item)
{
    // The walk starts at the parent, so a dialog passed in is not reported as its own container.
    for (ResourceItem* up = item ? item->GetParent() : nullptr; up; up = up->GetParent())
        if (up->GetKind() == desDialog)
            return static_cast<DialogResourceItem*>(up);
    return nullptr;
}

namespace {

size_t g_candidatesSeen = 0;

}  // namespace

size_t ReferenceCandidatesSeen()
{
    return g_candidatesSeen;
}

DialogResourceItem* FindDialog(const ResourceDocument& doc, const wxString& functionName)
{
    // A live index has the final word: its null is returned as it is, with no scan afterwards.
    if (ReferenceIndex* index = ReferenceIndex::Of(doc))
        return index->FindDialog(functionName);
    for (ResourceItem* child : doc.dialogs->GetChildren()) {
        ++g_candidatesSeen;
        if (child->GetKind() == desDialog &&
            static_cast<DialogResourceItem*>(child)->GetFunctionName() == functionName)
            return static_cast<DialogResourceItem*>(child);
    }
    return nullptr;
}

namespace {

// The first bitmap list of the document with exactly this function name;
// a binding in force decides first.
BitmapListResourceItem* FindBitmapList(const ResourceDocument& doc, const wxString& functionName)
{
    BitmapListResourceItem* bound = nullptr;
    // A bound name ends the search even when the entry holds a null list; neither the index nor
    // the scan is then asked.
    if (BitmapListBinding::Find(doc, functionName, &bound))
        return bound;
    if (ReferenceIndex* index = ReferenceIndex::Of(doc))
        return index->FindBitmapList(functionName);
    for (ResourceItem* child : doc.bitmapLists->GetChildren()) {
        ++g_candidatesSeen;
        // The cast has no kind check, unlike the one for dialogs, so this group must hold nothing
        // but bitmap lists.
        auto* list = static_cast<BitmapListResourceItem*>(child);
        if (list->GetFunctionName() == functionName)
            return list;
    }
    return nullptr;
}

ReferenceIndex*& InnermostIndex()
{
    static ReferenceIndex* innermost = nullptr;
    return innermost;
}

BitmapListBinding*& InnermostBinding()
{
    static BitmapListBinding* innermost = nullptr;
    return innermost;
}

}  // namespace

// ---- Bitmap list bindings -------------------------------------------------------------

BitmapListBinding::BitmapListBinding(const ResourceDocument& doc, Names names)
    : m_doc(doc), m_names(std::move(names)), m_outer(InnermostBinding())
{
    // m_outer took the previous head in the initializer list, before this line replaces it.
    // Swapping the two would link the binding to itself and make Find loop forever.
    InnermostBinding() = this;
}

BitmapListBinding::~BitmapListBinding()
{
    InnermostBinding() = m_outer;
}

bool BitmapListBinding::Find(const ResourceDocument& doc, const wxString& name, BitmapListResourceItem** list)
{
    // Goes from the newest binding outwards, so an inner binding hides an outer one for the same
    // name. Within one binding the earliest entry wins, and *list stays untouched when nothing
    // matches.
    for (BitmapListBinding* binding = InnermostBinding(); binding; binding = binding->m_outer) {
        if (&binding->m_doc != &doc)
            continue;
        for (const auto& entry : binding->m_names)
            if (entry.first == name) {
                *list = entry.second;
                return true;
            }
    }
    return false;
}

// ---- Reference index -----------------------------------------------------------------

ReferenceIndex::ReferenceIndex(const ResourceDocument& doc) : m_doc(doc), m_outer(InnermostIndex())
{
    InnermostIndex() = this;
}

ReferenceIndex::~ReferenceIndex()
{
    InnermostIndex() = m_outer;
}

ReferenceIndex* ReferenceIndex::Of(const ResourceDocument& doc)
{
    for (ReferenceIndex* index = InnermostIndex(); index; index = index->m_outer)
        if (&index->m_doc == &doc)
            return index;
    return nullptr;
}

void ReferenceIndex::Build()
{
    m_built = true;
    // The whole cost is counted once, here: 30 dialogs and 5 lists add 35, and later lookups
    // through this index add nothing.
    g_candidatesSeen += m_doc.dialogs->GetChildCount() + m_doc.bitmapLists->GetChildCount();
    // Takes in every child whatever its kind, because HoldsDialog compares addresses only. The
    // loop after it needs the kind check, since it casts and reads names.
    for (ResourceItem* child : m_doc.dialogs->GetChildren())
        m_dialogObjects.insert(child);
    for (ResourceItem* child : m_doc.dialogs->GetChildren())
        if (child->GetKind() == desDialog) {
            auto* dialog = static_cast<DialogResourceItem*>(child);
            // emplace leaves an existing key alone, so with two dialogs of the same name the first
            // in group order stays, which matches what the scan returns.
            m_dialogs.emplace(dialog->GetFunctionName(), dialog);
        }
    for (ResourceItem* child : m_doc.bitmapLists->GetChildren()) {
        auto* list = static_cast<BitmapListResourceItem*>(child);
        m_lists.emplace(list->GetFunctionName(), list);
    }
}

DialogResourceItem* ReferenceIndex::FindDialog(const wxString& functionName)
{
    if (!m_built)
        Build();
    auto it = m_dialogs.find(functionName);
    return it == m_dialogs.end() ? nullptr : it->second;
}

bool ReferenceIndex::HoldsDialog(const DialogResourceItem* dialog)
{
    if (!m_built)
        Build();
    return m_dialogObjects.count(dialog) > 0;
}

BitmapListResourceItem* ReferenceIndex::FindBitmapList(const wxString& functionName)
{
    if (!m_built)
        Build();
    auto it = m_lists.find(functionName);
    return it == m_lists.end() ? nullptr : it->second;
}

// ---- Dialog references ---------------------------------------------------------------

void DialogReference::Set(DialogResourceItem* dialog)
{
    m_dialog = dialog;
    // The name is copied while the dialog is known to exist; Get later has only this copy to
    // search with once the object is gone.
    m_lastName = dialog ? dialog->GetFunctionName() : wxString();
    m_pending.clear();
}

void DialogReference::SetPendingName(const wxString& name)
{
    m_dialog = nullptr;
    // Forgetting the old name keeps Get from bringing back the previous dialog while the new name
    // is still unresolved.
    m_lastName.clear();
    m_pending = name;
}

void DialogReference::Resolve(const ResourceDocument& doc)
{
    if (m_pending.empty())
        return;
    if (DialogResourceItem* dialog = FindDialog(doc, m_pending))
        Set(dialog);
}

DialogResourceItem* DialogReference::Get(const ResourceItem* owner) const
{
    const ResourceDocument* doc = DocumentOf(owner);
    // Without a document there is nothing to check against, so the stored pointer is returned
    // unchecked.
    if (!doc)
        return m_dialog;
    if (m_dialog) {
        const auto& dialogs = doc->dialogs->GetChildren();
        ReferenceIndex* index = ReferenceIndex::Of(*doc);
        bool held = false;
        if (index) {
            held = index->HoldsDialog(m_dialog);
        } else {
            auto it = std::find(dialogs.begin(), dialogs.end(), m_dialog);
            // Counts the children passed before the match: a dialog found at position 3 adds 3,
            // and a miss adds the full number of children.
            g_candidatesSeen += static_cast<size_t>(it - dialogs.begin());
            held = it != dialogs.end();
        }
        if (held) {
            // Only now may m_dialog be dereferenced, as the group was seen to hold it. Refreshing
            // the name here makes a rename carry over: after "A" becomes "B" and Get has run, a
            // re-created dialog is searched for as "B".
            m_lastName = m_dialog->GetFunctionName();
            return m_dialog;
        }
    }
    // The object is gone (undo or redo re-created or removed it): find the
    // dialog again by the name it had.
    m_dialog = m_lastName.empty() ? nullptr : FindDialog(*doc, m_lastName);
    // After a miss m_dialog is null but m_lastName is kept, so a later Get can still find the
    // dialog once a redo has put it back.
    return m_dialog;
}

wxString DialogReference::FunctionName(const ResourceItem* owner) const
{
    DialogResourceItem* dialog = Get(owner);
    return dialog ? dialog->GetFunctionName() : wxString();
}

// ---- Bitmap references ---------------------------------------------------------------

void BitmapReference::Set(BitmapItem* bitmap)
{
    m_bitmap = bitmap;
    m_serial = bitmap ? bitmap->GetSerial() : 0;
    m_pendingList.clear();
    m_pendingIndex = -1;
    m_lastList = bitmap ? bitmap->GetListName() : wxString();
    m_lastIndex = bitmap ? bitmap->GetIndex() : -1;
}

void BitmapReference::SetPending(const wxString& listName, int index)
{
    m_bitmap = nullptr;
    m_serial = 0;
    m_pendingList = listName;
    m_pendingIndex = index;
}

void BitmapReference::Write(RecordWriter& out) const
{
    // Going through Get rather than m_bitmap writes the position and list name of this moment: a
    // bitmap moved from 2 to 0 in its list is written as 0.
    if (BitmapItem* bitmap = Get()) {
        out.WriteInt32(bitmap->GetIndex());
        out.WriteString(bitmap->GetListName());
    } else {
        out.WriteInt32(-1);
    }
}

void BitmapReference::Read(RecordReader& in)
{
    const int index = in.ReadInt32();
    // After -1 the record form holds no name. Reading a string regardless would consume the field
    // that follows and shift the rest of the record.
    if (index != -1)
        SetPending(in.ReadString(), index);
}

void BitmapReference::Resolve(const ResourceDocument& doc)
{
    wxString listName = m_pendingList;
    int index = m_pendingIndex;
    // An index of -1 means no name is pending. The only work left is then a bitmap that was set
    // once, is no longer found by Get and has a last known position; otherwise the reference stays
    // as it is.
    if (index == -1) {
        if (!m_bitmap || Get() || m_lastIndex < 0)
            return;
        listName = m_lastList;
        index = m_lastIndex;
    }
    // The first list of that name decides, whether or not it holds the
    // position.
    if (BitmapListResourceItem* list = FindBitmapList(doc, listName))
        if (BitmapItem* bitmap = list->GetBitmap(index))
            Set(bitmap);
}

BitmapItem* BitmapReference::Get() const
{
    // The pointer may be stale, so pointer and serial are checked together first, and GetIndex is
    // called only when that succeeds. A negative index means the bitmap stands in no list.
    if (!BitmapItem::IsAlive(m_bitmap, m_serial) || m_bitmap->GetIndex() < 0)
        return nullptr;
    m_lastList = m_bitmap->GetListName();
    m_lastIndex = m_bitmap->GetIndex();
    return m_bitmap;
}

// ---- Nesting of pages and panes ----------------------------------------------------------

namespace {

std::vector<const ResourceItem*>& Entered()
{
    static std::vector<const ResourceItem*> entered;
    return entered;
}

// The dialogs entered since the outermost nesting began.
size_t g_enteredThisBuild = 0;

}  // namespace

void CollectShownDialogs(const ResourceItem* item, std::vector<DialogResourceItem*>& dialogs)
{
    // Adds the item's own dialogs before those of its children, and does not enter the dialogs it
    // finds. Following them further is left to DialogReaches, so this recursion is bounded by the
    // item tree.
    if (auto* notebook = dynamic_cast<const NotebookItem*>(item))
        notebook->CollectDialogs(dialogs);
    else if (auto* splitter = dynamic_cast<const SplitterWindowItem*>(item))
        splitter->CollectDialogs(dialogs);
    for (const ResourceItem* child : item->GetChildren())
        CollectShownDialogs(child, dialogs);
}

DialogNesting::DialogNesting(const ResourceItem* element, const DialogResourceItem* entered)
    : m_depth(Entered().size())
{
    // An empty stack marks a new outermost build, so the count starts afresh. It does not go down
    // when a nesting ends: the limit covers all dialogs entered in the build, not just the depth.
    if (m_depth == 0)
        g_enteredThisBuild = 0;
    ++g_enteredThisBuild;
    if (const DialogResourceItem* holder = ContainingDialog(element))
        Entered().push_back(holder);
    Entered().push_back(entered);
}

DialogNesting::~DialogNesting()
{
    // The constructor pushed one or two entries, depending on whether the element had a holder.
    // Cutting back to the saved depth removes exactly those.
    Entered().resize(m_depth);
}

bool DialogNesting::BudgetLeft()
{
    // With an empty stack the count is left over from the previous build, so it is ignored. Inside
    // a build the 64th entry is the last for which this returns true beforehand, at a count of 63.
    return Entered().empty() || g_enteredThisBuild < kMaxEnteredPerBuild;
}

bool DialogNesting::IsInside(const ResourceItem* element, const DialogResourceItem* dialog)
{
    // The holder is compared directly because it may not be on the stack yet, as when the
    // outermost page is asked before any DialogNesting exists.
    if (dialog == ContainingDialog(element))
        return true;
    const auto& entered = Entered();
    return std::find(entered.begin(), entered.end(), dialog) != entered.end();
}

bool DialogReaches(const DialogResourceItem* from, const ResourceItem* target)
{
    if (!from || !target)
        return false;
    std::unordered_set<const DialogResourceItem*> seen;
    std::vector<const DialogResourceItem*> todo{from};
    while (!todo.empty()) {
        const DialogResourceItem* dialog = todo.back();
        todo.pop_back();
        if (dialog == target)
            return true;
        if (!seen.insert(dialog).second)
            continue;
        std::vector<DialogResourceItem*> shown;
        CollectShownDialogs(dialog, shown);
        todo.insert(todo.end(), shown.begin(), shown.end());
    }
    return false;
}
