// The "Bitmap lists" group of a document. Its children are the bitmap lists.
#pragma once

#include "model/Groups.h"

class BitmapListsFolderItem : public FolderItem
{
public:
    explicit BitmapListsFolderItem(ResourceItem* parent = nullptr);
    BitmapListsFolderItem(RecordReader& in, ResourceItem* parent);
};
