// An item's bytes as the program stores and carries them, for tests that
// compare an item before and after a change, or hand its record to the
// clipboard, a drag or the item factory.
#pragma once

#include "model/ItemFactory.h"
#include "model/Record.h"
#include "model/ResourceItem.h"

#include <string>

// The record the item saves, without its tag: what an undo snapshot or a
// comparison of two states needs.
inline std::string ItemRecordBytes(const ResourceItem& item)
{
    RecordWriter out;
    item.Save(out);
    return out.TakeBytes();
}

// The tag, then the record: as a parent stores the item, and as the
// clipboard and a drag carry it.
inline std::string TaggedItemRecordBytes(const ResourceItem& item)
{
    RecordWriter out;
    WriteItemTag(out, item);
    item.Save(out);
    return out.TakeBytes();
}
