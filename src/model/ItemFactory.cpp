#include "model/ItemFactory.h"

#include "model/Latin9.h"
#include "model/NameIndex.h"
#include "model/Record.h"
#include "model/ResourceItem.h"

#include <cstring>
#include <memory>
#include <vector>

namespace {

// What a tag says, found once per record by a hash on its bytes instead of
// a comparison with every row's tag.
struct TagInfo
{
    const ItemKindRow* creator = nullptr;  // the row that builds items of the tag
    bool element = false;                  // a tag of an element
    bool control = false;                  // a tag of a control
};

class TagTable
{
public:
    TagTable()
    {
        for (const ItemKindRow& row : RegisteredItemKinds()) {
            if (!row.tag || !*row.tag)
                continue;
            int number = m_index.Find(row.tag);
            if (number < 0) {
                number = static_cast<int>(m_tags.size());
                m_tags.emplace_back();
                m_index.Add(row.tag, number);
            }
            TagInfo& info = m_tags[static_cast<size_t>(number)];
            // The rows of one tag share a class: the first row with a
            // creator builds it.
            if (!info.creator && row.create)
                info.creator = &row;
            if (row.kind == desElement) {
                info.element = true;
                if (row.subKind == desControl)
                    info.control = true;
            }
        }
    }

    const TagInfo& Find(std::string_view tag) const
    {
        static const TagInfo unknown;
        const int number = m_index.Find(tag);
        return number < 0 ? unknown : m_tags[static_cast<size_t>(number)];
    }

private:
    NameIndex m_index;
    std::vector<TagInfo> m_tags;
};

const TagInfo& FindTag(std::string_view tag)
{
    static const TagTable table;
    return table.Find(tag);
}

// The row of each type, found by position: for kinds other than elements
// only the kind counts, for elements other than controls the sub-kind, for
// controls the control kind. Every item read is checked against its row.
class KindTable
{
public:
    KindTable()
    {
        // The first row of a type is its row.
        for (const ItemKindRow& row : RegisteredItemKinds()) {
            const Place place = PlaceOf(row.kind, row.subKind, row.controlKind);
            if (place.index < 0)
                continue;
            Rows& rows = m_rows[place.list];
            const size_t index = static_cast<size_t>(place.index);
            if (index >= rows.size())
                rows.resize(index + 1);
            if (!rows[index])
                rows[index] = &row;
        }
    }

    const ItemKindRow* Find(int kind, int subKind, int controlKind) const
    {
        const Place place = PlaceOf(kind, subKind, controlKind);
        const Rows& rows = m_rows[place.list];
        return place.index >= 0 && static_cast<size_t>(place.index) < rows.size()
                   ? rows[static_cast<size_t>(place.index)]
                   : nullptr;
    }

private:
    using Rows = std::vector<const ItemKindRow*>;

    // The list that holds a type (kinds, element sub-kinds, control kinds)
    // and the type's place in it.
    struct Place
    {
        int list;
        int index;
    };
    static Place PlaceOf(int kind, int subKind, int controlKind)
    {
        if (kind != desElement)
            return {0, kind};
        if (subKind != desControl)
            return {1, subKind};
        return {2, controlKind};
    }

    Rows m_rows[3];
};

// Whether a tag may stand under an item of these type levels, with what the
// tag says already found.
bool Accepts(int kind, int subKind, std::string_view tag, const TagInfo& info)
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
    case desToolBarItem: return info.control;  // a tool holds a control
    case desElement:
        if (subKind >= desVBoxSizer && subKind <= desFlexGridSizer)
            return info.element;
        return false;
    default:
        return false;
    }
}

}  // namespace

const ItemKindRow* FindItemKind(int kind, int subKind, int controlKind)
{
    static const KindTable table;
    return table.Find(kind, subKind, controlKind);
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
    return Accepts(kind, subKind, tag, FindTag(tag));
}

namespace {
size_t g_itemRecordsBegun = 0;
}  // namespace

size_t ItemRecordsBegun()
{
    return g_itemRecordsBegun;
}

ResourceItem* CreateItemFromStream(ResourceItem* parent, RecordReader& in)
{
    ++g_itemRecordsBegun;
    const size_t start = in.Position();
    // Tags are compared as the record's bytes; only a message decodes one.
    const std::string_view tag = in.ReadNarrow();
    if (!in.Ok())
        return nullptr;
    auto tagText = [&] { return FromLatin9(tag.data(), tag.size()); };
    // A record without a tag has nothing to be called by but its place.
    if (tag.empty()) {
        in.Fail(wxString::Format(parent ? "the record at byte %zu has no tag and cannot stand here"
                                        : "the record at byte %zu has no tag and is of no kind",
                                 start));
        return nullptr;
    }
    // One lookup of the tag serves the check of its place and the creation.
    const TagInfo& info = FindTag(tag);
    if (parent && !Accepts(parent->GetKind(), parent->GetSubKind(), tag, info)) {
        in.Fail(wxString::Format("a \"%s\" record cannot stand here", tagText()));
        return nullptr;
    }
    if (const ItemKindRow* row = info.creator) {
        // The tag's bytes are gone once the record is read (the reader may
        // have moved on): the row holds the same name.
        std::unique_ptr<ResourceItem> item(row->create(in, parent));
        if (!in.Ok())
            return nullptr;
        const ItemKindRow* built = FindItemKind(*item);
        // As a rule the item's row is the creating row itself.
        if (!built || (built != row && (!built->tag || std::strcmp(row->tag, built->tag) != 0))) {
            in.Fail(wxString::Format("a \"%s\" record holds an item of another kind", row->tag));
            return nullptr;
        }
        return item.release();
    }
    in.Fail(wxString::Format("unknown record tag \"%s\"", tagText()));
    return nullptr;
}
