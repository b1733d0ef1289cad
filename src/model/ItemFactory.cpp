#include "model/ItemFactory.h"

#include "model/Latin9.h"
#include "model/Record.h"
#include "model/ResourceItem.h"

#include <memory>

namespace {

// Whether the tag is one of an element (a control when onlyControls).
bool IsElementTag(std::string_view tag, bool onlyControls = false)
{
    for (const ItemKindRow& row : RegisteredItemKinds())
        if (row.kind == desElement && (!onlyControls || row.subKind == desControl) && tag == row.tag)
            return true;
    return false;
}

// The row that builds items of this tag; the rows of one tag share a class.
const ItemKindRow* CreatorRow(std::string_view tag)
{
    for (const ItemKindRow& row : RegisteredItemKinds())
        if (row.create && tag == row.tag)
            return &row;
    return nullptr;
}

}  // namespace

const ItemKindRow* FindItemKind(int kind, int subKind, int controlKind)
{
    for (const ItemKindRow& row : RegisteredItemKinds()) {
        if (row.kind != kind)
            continue;
        if (row.kind == desElement) {
            if (row.subKind != subKind)
                continue;
            if (row.subKind == desControl && row.controlKind != controlKind)
                continue;
        }
        return &row;
    }
    return nullptr;
}

const ItemKindRow* FindItemKind(const ResourceItem& item)
{
    return FindItemKind(item.GetKind(), item.GetSubKind(), item.GetControlKind());
}

wxString TagOf(const ResourceItem& item)
{
    const ItemKindRow* row = FindItemKind(item);
    return row ? wxString(row->tag) : wxString();
}

void WriteItemTag(RecordWriter& out, const ResourceItem& child)
{
    const ItemKindRow* row = FindItemKind(child);
    if (row && row->tag && *row->tag)
        out.WriteNarrow(row->tag);
}

bool AcceptsChildTag(int kind, int subKind, int controlKind, const wxString& tag)
{
    return AcceptsChildTag(kind, subKind, controlKind, std::string_view(ToLatin9(tag)));
}

bool AcceptsChildTag(int kind, int subKind, int controlKind, std::string_view tag)
{
    switch (kind) {
    case desDialogs: return tag == "DIALOG";
    case desDialog: return tag == "BOXSIZER";  // the root of a dialog is a sizer
    case desBitmapLists: return tag == "BITMAPLIST";
    case desBitmapList: return tag == "BITMAP";
    case desCppFiles: return tag == "CPPFILE";
    case desCsFiles: return tag == "CSFILE";
    case desPythonFiles: return tag == "PYTHONFILE";
    case desPerlFiles: return tag == "PERLFILE";
    case desMenuBars: return tag == "MENUBAR";
    case desMenuBar: return tag == "MENUITEM";
    case desMenuItem: return tag == "MENUITEM";
    case desToolBars: return tag == "TOOLBAR";
    case desToolBar: return tag == "TOOLBARITEM";
    case desToolBarItem: return IsElementTag(tag, true);  // a tool holds a control
    case desElement:
        if (subKind >= desVBoxSizer && subKind <= desFlexGridSizer)
            return IsElementTag(tag);
        return false;
    default:
        return false;
    }
}

ResourceItem* CreateItemFromStream(ResourceItem* parent, RecordReader& in)
{
    // Tags are compared as the record's bytes; only a message decodes one.
    const std::string_view tag = in.ReadNarrow();
    if (!in.Ok())
        return nullptr;
    auto tagText = [&] { return FromLatin9(tag.data(), tag.size()); };
    if (parent && !AcceptsChildTag(parent->GetKind(), parent->GetSubKind(),
                                   parent->GetControlKind(), tag)) {
        in.Fail(wxString::Format("a \"%s\" record cannot stand here", tagText()));
        return nullptr;
    }
    if (const ItemKindRow* row = CreatorRow(tag)) {
        std::unique_ptr<ResourceItem> item(row->create(in, parent));
        if (!in.Ok())
            return nullptr;
        const ItemKindRow* built = FindItemKind(*item);
        if (!built || tag != built->tag) {
            in.Fail(wxString::Format("a \"%s\" record holds an item of another kind", tagText()));
            return nullptr;
        }
        return item.release();
    }
    in.Fail(wxString::Format("unknown record tag \"%s\"", tagText()));
    return nullptr;
}
