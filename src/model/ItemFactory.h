// Child tags and the item factory: a record inside another record is written
// as a tag string followed by the child's record; the tag says which class
// reads it.
#pragma once

#include <wx/string.h>

#include <memory>

class RecordReader;
class RecordWriter;
class ResourceItem;

// The tag of an item by its three type levels; empty when none fits.
wxString TagOf(const ResourceItem& item);

// Writes the child's tag (nothing when it has none).
void WriteItemTag(RecordWriter& out, const ResourceItem& child);

// Reads a tag and the record that follows under the parent. Returns null and
// fails the reader for a tag the factory does not know, a tag that does not
// belong under the parent, or a record whose own type does not match its tag.
// The caller inserts the returned item.
ResourceItem* CreateItemFromStream(ResourceItem* parent, RecordReader& in);

// Whether an item of these type levels may hold a child with this tag.
bool AcceptsChildTag(int kind, int subKind, int controlKind, const wxString& tag);

// The factory table. Each item kind adds one line in ItemFactory.cpp.
using ItemCreator = ResourceItem* (*)(RecordReader& in, ResourceItem* parent);
struct ItemFactoryEntry
{
    const char* tag;
    ItemCreator create;
};

template <class T>
ResourceItem* CreateItem(RecordReader& in, ResourceItem* parent)
{
    return new T(in, parent);
}
