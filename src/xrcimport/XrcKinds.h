// How each control kind comes out of XRC: one row per kind with the
// properties of its own that it reads, the same ones its XRC writer writes.
// The kind of an XRC class is found through the registered item kinds
// (items/ItemKinds.cpp), which give the class, the style table and the
// creator of a new item of the kind; these rows add only what the import
// reads into it.
#pragma once

#include <wx/string.h>

struct ItemKindRow;
class WindowItem;
class XrcObjectReader;

struct XrcControlKind
{
    int controlKind;
    // Reads the kind's own properties into the item; null when it has none.
    void (*read)(XrcObjectReader& in, WindowItem& item);
    // Whether the kind takes the properties every window shares (style,
    // tooltip, state, font, colours, custom class); the foreign control takes
    // only its name and size.
    bool common;
};

// The row of a control kind; null for a kind without one.
const XrcControlKind* FindXrcControlKind(int controlKind);

// The registered control kind of an XRC class, or null: then the object
// becomes a foreign control.
const ItemKindRow* ControlKindOfClass(const wxString& className);
// The registered row of the foreign control.
const ItemKindRow& ForeignControlKind();
