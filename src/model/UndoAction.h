// One step of the undo and redo history: how to turn the resource tree back
// into an earlier state. A step removes an item that was added, re-creates an
// item that was deleted from a snapshot of its record, or restores the content
// of a dialog resource, a bitmap, a menu entry or a tool (or the name of a
// bitmap list) from a snapshot taken before the change.
// Every step produces its own inverse, so that undoing a step gives the step
// that redoes it and redoing gives the step that undoes it again.
//
// A step keeps no pointer into the document. Undo, redo, paste and drag
// re-create items as new objects, so a step names its target by the group it
// stands in and the chain of child positions from that group, and finds it
// again in the document it is applied to. A step whose target is gone, or
// whose snapshot cannot be read, changes nothing.
#pragma once

#include "model/ItemFactory.h"

#include <wx/object.h>
#include <wx/string.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class ResourceDocument;
class ResourceItem;
class DocumentObserver;

// The type codes of undo steps. Removing steps are recorded after the add and
// hold no snapshot; re-creating and content steps are recorded before the
// change and hold the item's record.
enum UndoType
{
    UndoDialogContent = 0,
    UndoDialogAdded = 1,
    UndoDialogDeleted = 2,
    UndoBitmapContent = 3,
    UndoBitmapAdded = 4,
    UndoBitmapDeleted = 5,
    UndoBitmapListAdded = 6,
    UndoBitmapListDeleted = 7,
    UndoMenuBarAdded = 16,
    UndoMenuBarDeleted = 17,
    UndoMenuEntryAdded = 18,
    UndoMenuEntryDeleted = 20,
    UndoToolBarAdded = 21,
    UndoToolBarDeleted = 22,
    UndoToolAdded = 23,
    UndoToolDeleted = 24,
    // The properties of a dialog resource (function name, base class,
    // titles, subclass); its layout stays as it is.
    UndoDialogProperties = 26,
    // The fields of a menu entry or a tool, as the editing panes store
    // them: the item is put back whole from its record.
    UndoMenuEntryContent = 27,
    UndoToolContent = 28,
    // The function name of a bitmap list; its bitmaps stay as they are.
    UndoBitmapListName = 29,
};

class UndoAction : public wxObject
{
public:
    // A step about item, which must be the child of a parent inside one of
    // the document's groups and of the kind the type code concerns. For the
    // re-creating and content types the item's record is taken now.
    // IsValid tells whether the step could be recorded.
    UndoAction(int type, ResourceItem* item, const wxString& description);
    // A step of a removing type: it deletes the child at index of target.
    UndoAction(int type, ResourceItem* target, int index, const wxString& description);
    // A step with its place and snapshot given as values.
    UndoAction(int type, int groupKind, const std::vector<int>& targetPath, int index,
               const wxString& description, const std::string& snapshot);
    // A content step recorded after the change: before is the item's
    // record as it was (an editing pane compares the records around a
    // store and records only a change).
    UndoAction(int type, ResourceItem* item, const wxString& description, std::string before);
    ~UndoAction() override;

    UndoAction(const UndoAction&) = delete;
    UndoAction& operator=(const UndoAction&) = delete;

    // False for an unused type code or an item that stands in no group.
    bool IsValid() const { return m_valid; }
    int GetType() const { return m_type; }
    const wxString& GetDescription() const { return m_description; }
    // The position of the item concerned in its parent's child list.
    int GetIndex() const { return m_index; }
    // The kind of the group the target stands in, and the child positions
    // that lead from the group to the target (empty: the group itself).
    int GetGroupKind() const { return m_groupKind; }
    const std::vector<int>& GetTargetPath() const { return m_targetPath; }
    const std::string& GetSnapshot() const { return m_snapshot; }
    size_t GetSnapshotSize() const { return m_snapshot.size(); }

    // Remembers which bitmap list had which function name when the
    // snapshot was taken. Records name lists, so a list renamed since would
    // be missed, or another list that took the name found instead: bound
    // this way, the snapshot finds the list it meant, whatever its name is
    // now. A list that has gone is found by name.
    void BindBitmapLists(const ResourceDocument& doc);
    size_t GetBoundListCount() const { return m_lists.size(); }

    // The step that takes this one back, made while the document is still
    // in the state this step is about to change. Null when the item it has
    // to record is not where this step expects it.
    std::unique_ptr<UndoAction> CreateInverse(ResourceDocument& doc) const;

    // Applies the step to the document and, when view is not null, tells
    // the view that shows it. False, with nothing changed, when the
    // target is gone, the item at the index is not of the expected kind or
    // the snapshot cannot be read. Neither sets the modified flag nor
    // rebuilds a live preview.
    bool Apply(ResourceDocument& doc, DocumentObserver* view) const;

    // The live target in doc (the item whose child list the step changes),
    // or null when none of the right kind stands at the recorded place.
    ResourceItem* FindTarget(ResourceDocument& doc) const;

    // Whether a type code names a removing, re-creating or content step.
    static bool IsUsedType(int type);
    static bool IsRemovingType(int type);
    static bool IsRecreatingType(int type);
    static bool IsContentType(int type);
    // The type of the step that takes a step of this type back; -1 for an
    // unused code.
    static int InverseType(int type);

private:
    bool ApplyContent(ResourceDocument& doc, ResourceItem* target, DocumentObserver* view) const;
    bool ApplyRemove(ResourceItem* target, DocumentObserver* view) const;
    bool ApplyRecreate(ResourceDocument& doc, ResourceItem* target, DocumentObserver* view) const;
    // Content without a reload of its own: the item is replaced by one read
    // from the snapshot.
    bool ApplyReplace(ResourceDocument& doc, ResourceItem* target, ResourceItem* item, DocumentObserver* view) const;
    // Resolves the references of an item read from the snapshot.
    void ResolveFromSnapshot(ResourceDocument& doc, ResourceItem* item) const;

    int m_type;
    int m_groupKind = 0;
    std::vector<int> m_targetPath;
    int m_index = -1;
    wxString m_description;
    std::string m_snapshot;
    std::vector<BoundBitmapList> m_lists;
    bool m_valid = false;
};

// A list of steps, oldest first; it owns them.
using UndoList = std::vector<std::unique_ptr<UndoAction>>;

// Takes the newest step of from, puts its inverse (made before the step
// changes anything) at the end of to and applies the step to the document and
// tells the view (null: the document only). A step that cannot be applied changed
// nothing and is dropped without an inverse. False for an empty list or a
// dropped step.
bool ApplyNewestStep(UndoList& from, UndoList& to, ResourceDocument& doc, DocumentObserver* view);
