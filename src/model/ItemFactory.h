// Child tags and the item factory: a record inside another record is written
// as a tag string followed by the child's record; the tag says which class
// reads it.
#pragma once

#include <wx/string.h>

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

class FlagTable;
class FolderItem;
struct NewControlArgs;
class RecordReader;
class RecordWriter;
class ResourceDocument;
class ResourceItem;
struct ControlEventRow;  // items/ControlEvents.h: the model only carries the pointer

// The tag of an item by its three type levels; empty when none fits.
wxString TagOf(const ResourceItem& item);

// Writes the child's tag (nothing when it has none).
void WriteItemTag(RecordWriter& out, const ResourceItem& child);

// Reads a tag and the record that follows under the parent. Returns null and
// fails the reader for a tag the factory does not know, a tag that does not
// belong under the parent, or a record whose own type does not match its tag.
// The caller inserts the returned item.
ResourceItem* CreateItemFromStream(ResourceItem* parent, RecordReader& in);
// How many records CreateItemFromStream has begun to read so far: the count
// of a load's work.
size_t ItemRecordsBegun();

// Whether an item of these type levels may hold a child with this tag.
bool AcceptsChildTag(int kind, int subKind, int controlKind, const wxString& tag);
// The same for a tag as a record holds it.
bool AcceptsChildTag(int kind, int subKind, int controlKind, std::string_view tag);

// ---- Registered item kinds --------------------------------------------------------

// Reads an item's record (the tag already taken) under parent.
using ItemCreator = ResourceItem* (*)(RecordReader& in, ResourceItem* parent);
// Reads a record into an item that stays the same object; false when the
// record could not be read.
using ItemReloader = bool (*)(ResourceItem* item, RecordReader& in);

template <class T>
ResourceItem* CreateItem(RecordReader& in, ResourceItem* parent)
{
    return new T(in, parent);
}

// What a new element of a kind starts with when the user adds one. The
// style is written by the names of the kind's own style table, joined by
// "|", so a reader sees which flags are meant. Each kind names the fields:
//     {.idName = "ID_BUTTON", .style = "", .width = 20, .height = 20,
//      .defaultWidth = true, .defaultHeight = true}
struct NewElementDefaults
{
    const char* idName;    // null: the element takes no identifier (the spacer)
    const char* style;     // names of the kind's style table; "" for none
    int width;
    int height;
    bool defaultWidth;     // the side is left to the toolkit
    bool defaultHeight;
};

// Builds a new element of a kind from its arguments with the kind's own
// content defaults (label, entries); args come from the kind's
// NewElementDefaults or, for an import, from the file.
using NewElementCreator = ResourceItem* (*)(const NewControlArgs& args);

// One row per item kind. The rows live with the item kinds
// (items/ItemKinds.cpp); the factory, the stored control kind names and the
// tests read them here, so the factory names no kind of item.
struct ItemKindRow
{
    const char* tag;                   // written before the item's record by its parent
    int kind;                          // the three type levels; for kinds other than
    int subKind;                       //   elements only the kind is compared, for
    int controlKind;                   //   elements other than controls not the control kind
    const char* controlKindName;       // the stored name of the control kind; null for others
    const char* className;             // the toolkit class the kind stands for; null when
                                       //   none or when the user chooses it
    ItemCreator create;                // null: the document makes these items itself
    const FlagTable& (*styles)();      // the kind's style table; null when it has none
    // What undoing a content edit does with the live item: reload puts the
    // whole record back into it (null: an item read from the record
    // replaces it), reloadProperties only what a properties step changes.
    ItemReloader reload = nullptr;
    ItemReloader reloadProperties = nullptr;
    // The elements the user adds (controls and the spacer): the creator of a
    // new one and what it starts with; null for every other kind.
    NewElementCreator createNew = nullptr;
    const NewElementDefaults* newDefaults = nullptr;
    // A control kind the toolkit keeps outside its main header and module:
    // the C++ header that declares its class, and the Python module that
    // holds its class and the names of its style table ("wx.adv": the class
    // is written wx.adv.HyperlinkCtrl, a style wx.adv.HL_CONTEXTMENU). The
    // generated files include or import them only for a document that uses
    // the kind. Null: <wx/wx.h> and the headers every generated file
    // includes; "wx".
    const char* cppHeader = nullptr;
    const char* pythonModule = nullptr;
    // The events the handler wizard offers for the kind's controls, added to
    // its catalogue (items/ControlEvents.h) under the kind's class; null when
    // the catalogue's own rows hold them or the kind has none.
    const ControlEventRow* events = nullptr;
};

// The rows in the order a type is matched to a tag.
struct ItemKindRows
{
    const ItemKindRow* first;
    const ItemKindRow* last;
    const ItemKindRow* begin() const { return first; }
    const ItemKindRow* end() const { return last; }
};
ItemKindRows RegisteredItemKinds();

// The row of an item's three type levels, or null.
const ItemKindRow* FindItemKind(int kind, int subKind, int controlKind);
const ItemKindRow* FindItemKind(const ResourceItem& item);

// ---- What the document and its undo steps leave to the item kinds ---------------
// Defined with the rows (items/ItemKinds.cpp), so that the model names no kind
// of item.

// Something the items keep in force while it lives.
class ItemScope
{
public:
    virtual ~ItemScope() = default;
};

// A bitmap list as an undo step remembers it: its function name when the
// snapshot was taken, and the list object by its serial.
struct BoundBitmapList
{
    wxString name;
    uint64_t serial;
};

struct DocumentItemHooks
{
    // The document's "Bitmap lists" group: empty when in is null, else read
    // from its record.
    FolderItem* (*bitmapLists)(RecordReader* in);
    // While the scope lives, references into doc are resolved through an
    // index by name instead of a scan per reference; doc's dialogs and
    // bitmap lists must not change meanwhile.
    std::unique_ptr<ItemScope> (*indexReferences)(const ResourceDocument& doc);
    // The bitmap lists of doc as a snapshot taken now names them.
    std::vector<BoundBitmapList> (*bitmapListNames)(const ResourceDocument& doc);
    // While the scope lives, a bitmap list that a record names is the list
    // that had the name when the record was written, if it is still in doc.
    std::unique_ptr<ItemScope> (*bindBitmapLists)(const ResourceDocument& doc,
                                                  const std::vector<BoundBitmapList>& lists);
};
const DocumentItemHooks& DocumentItems();
