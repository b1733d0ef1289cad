// References from dialog elements to other resources of the document:
// notebook pages and splitter panes show a dialog resource, static bitmaps
// and bitmap buttons a bitmap of a bitmap list.
//
// Records hold names; ResolveReferences turns them into objects once a
// document, a paste or an undo step has been read. Undo and paste re-create
// items, so a reference never trusts a stored pointer blindly: it checks the
// object is still in the document before it hands it out.
#pragma once

#include <wx/hashmap.h>
#include <wx/string.h>

#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

class BitmapItem;
class BitmapListResourceItem;
class DialogResourceItem;
class RecordReader;
class RecordWriter;
class ResourceDocument;
class ResourceItem;

// The document an item belongs to, through its Dialogs group; null for an
// item that stands in no document.
ResourceDocument* DocumentOf(const ResourceItem* item);
// The dialog resource that holds an element, or null.
DialogResourceItem* ContainingDialog(const ResourceItem* item);
// The first dialog of the document with exactly this function name, or null.
DialogResourceItem* FindDialog(const ResourceDocument& doc, const wxString& functionName);

// How many dialogs and bitmap lists the lookups by name have looked at so
// far, in the whole process: a scan counts each one it passes, an index each
// one it takes in. Lets a test see that resolving stays linear.
size_t ReferenceCandidatesSeen();

// While one of these lives, references into its document are resolved
// through an index by name, built on first use, instead of a scan of every
// dialog or bitmap list per reference: loading a document or bringing back
// a bitmap list resolves every reference at once, and saving checks every
// dialog reference. The document's dialogs
// and lists must not change while it lives. The first dialog or list of a
// name decides, as with a scan.
class ReferenceIndex
{
public:
    explicit ReferenceIndex(const ResourceDocument& doc);
    ~ReferenceIndex();
    ReferenceIndex(const ReferenceIndex&) = delete;
    ReferenceIndex& operator=(const ReferenceIndex&) = delete;

    // The index that lives for doc, or null.
    static ReferenceIndex* Of(const ResourceDocument& doc);

    DialogResourceItem* FindDialog(const wxString& functionName);
    BitmapListResourceItem* FindBitmapList(const wxString& functionName);
    // Whether the document's Dialogs group holds this object (which may be
    // gone; it is only compared).
    bool HoldsDialog(const DialogResourceItem* dialog);

private:
    void Build();

    const ResourceDocument& m_doc;
    ReferenceIndex* m_outer;
    bool m_built = false;
    std::unordered_map<wxString, DialogResourceItem*, wxStringHash, wxStringEqual> m_dialogs;
    std::unordered_map<wxString, BitmapListResourceItem*, wxStringHash, wxStringEqual> m_lists;
    std::unordered_set<const ResourceItem*> m_dialogObjects;
};

// While one lives, a bitmap list that a record names is looked up among the
// lists it binds before any other: the record of an undo step was written
// when the lists may have had other names, and each name must find the list
// it meant then, not a list that has taken the name since.
class BitmapListBinding
{
public:
    // The name each list had when the record was written.
    using Names = std::vector<std::pair<wxString, BitmapListResourceItem*>>;
    BitmapListBinding(const ResourceDocument& doc, Names names);
    ~BitmapListBinding();
    BitmapListBinding(const BitmapListBinding&) = delete;
    BitmapListBinding& operator=(const BitmapListBinding&) = delete;

    // True, with the list, when a binding for doc holds the name.
    static bool Find(const ResourceDocument& doc, const wxString& name, BitmapListResourceItem** list);

private:
    const ResourceDocument& m_doc;
    Names m_names;
    BitmapListBinding* m_outer;
};

// A reference to a dialog resource, kept by its function name in records.
class DialogReference
{
public:
    DialogReference() = default;
    explicit DialogReference(DialogResourceItem* dialog) { Set(dialog); }

    // Points at a dialog (null: none).
    void Set(DialogResourceItem* dialog);
    // The name read from a record, resolved later.
    void SetPendingName(const wxString& name);
    const wxString& GetPendingName() const { return m_pending; }
    // Looks the pending name up among the document's dialogs; without a
    // match the reference stays empty and keeps the name.
    void Resolve(const ResourceDocument& doc);

    // The dialog shown, or null. owner is the element holding the reference:
    // through it the dialog is checked against its document, and a dialog
    // that undo or redo re-created is found again by its function name.
    DialogResourceItem* Get(const ResourceItem* owner) const;
    // The current function name of the dialog, or "" without one.
    wxString FunctionName(const ResourceItem* owner) const;

private:
    mutable DialogResourceItem* m_dialog = nullptr;
    mutable wxString m_lastName;  // the dialog's function name when last seen
    wxString m_pending;
};

// A reference to a bitmap, kept by its list's function name and its position
// in records. It follows the bitmap object: when the bitmap moves within its
// list, the reference moves with it; when it is gone, the reference is empty.
class BitmapReference
{
public:
    void Set(BitmapItem* bitmap);
    void SetPending(const wxString& listName, int index);
    const wxString& GetPendingList() const { return m_pendingList; }
    int GetPendingIndex() const { return m_pendingIndex; }
    // The record form: the bitmap's position in its list, then the list's
    // function name; -1 alone for none. Only a bitmap that still stands in
    // a list is written, so a reference that found none is dropped.
    void Write(RecordWriter& out) const;
    // Reads the record form as a pending reference.
    void Read(RecordReader& in);
    // Resolves a pending name; a bitmap that was resolved once and has since
    // left its list (an undo removed it) is found again at the list and
    // position where it was last seen, so that undo and redo bring it back.
    void Resolve(const ResourceDocument& doc);

    // The bitmap, or null when none is set or it is no longer in a list.
    BitmapItem* Get() const;

private:
    BitmapItem* m_bitmap = nullptr;
    uint64_t m_serial = 0;
    wxString m_pendingList;
    int m_pendingIndex = -1;
    mutable wxString m_lastList;  // where the bitmap was when last seen
    mutable int m_lastIndex = -1;
};

// While a page or pane builds or writes the dialog it shows, the dialogs it
// is inside are marked, so that a page that reaches its own dialog (through
// paste or an edit) stops there instead of recursing without end.
class DialogNesting
{
public:
    // Marks the dialog that holds element and the dialog it enters.
    DialogNesting(const ResourceItem* element, const DialogResourceItem* entered);
    ~DialogNesting();
    DialogNesting(const DialogNesting&) = delete;
    DialogNesting& operator=(const DialogNesting&) = delete;

    // True when showing dialog from element would enter a dialog that is
    // being built or written already (the one holding element included).
    static bool IsInside(const ResourceItem* element, const DialogResourceItem* dialog);

    // Live previews build the dialogs that pages and panes show as windows.
    // A dialog shown along many paths (both panes of each dialog showing
    // the next) would multiply them by two per level: one outermost build
    // enters at most this many dialogs, and further pages stay empty.
    static constexpr size_t kMaxEnteredPerBuild = 64;
    static bool BudgetLeft();

private:
    size_t m_depth;
};

// The dialogs that the pages and panes of item and its descendants show,
// directly (with repeats, in the order of the elements).
void CollectShownDialogs(const ResourceItem* item, std::vector<DialogResourceItem*>& dialogs);

// True when the dialog, directly or through the pages and panes of its
// elements (and theirs), shows target. Generated code would then call
// functions that call each other without end.
bool DialogReaches(const DialogResourceItem* from, const ResourceItem* target);
