#include "items/BitmapListsFolderItem.h"

#include <wx/intl.h>

BitmapListsFolderItem::BitmapListsFolderItem(ResourceItem* parent)
    : FolderItem(desBitmapLists, _("Bitmap lists"), parent)
{
}

BitmapListsFolderItem::BitmapListsFolderItem(RecordReader& in, ResourceItem* parent)
    : FolderItem(in, desBitmapLists, _("Bitmap lists"), parent)
{
}
