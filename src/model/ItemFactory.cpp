#include "model/ItemFactory.h"

#include "model/Latin9.h"
#include "model/NameIndex.h"
#include "model/Record.h"
#include "model/ResourceItem.h"

#include <cstring>
#include <memory>
#include <unordered_map>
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

// Whether the tag is one of an element (a control when onlyControls).
bool IsElementTag(std::string_view tag, bool onlyControls = false)
{
    const TagInfo& info = FindTag(tag);
    return onlyControls ? info.control : info.element;
}

// The row of each type, found by one hash: for kinds other than elements
// only the kind counts, for elements other than controls the sub-kind too.
class KindTable
{
public:
    KindTable()
    {
        // The first row of a type is its row.
        for (const ItemKindRow& row : RegisteredItemKinds())
            m_rows.emplace(Type::Of(row.kind, row.subKind, row.controlKind), &row);
    }

    const ItemKindRow* Find(int kind, int subKind, int controlKind) const
    {
        auto it = m_rows.find(Type::Of(kind, subKind, controlKind));
        return it == m_rows.end() ? nullptr : it->second;
    }

private:
    // The type levels that count for a row.
    struct Type
    {
        int kind, subKind, controlKind;

        static Type Of(int kind, int subKind, int controlKind)
        {
            if (kind != desElement)
                return {kind, 0, 0};
            return {kind, subKind, subKind == desControl ? controlKind : 0};
        }
        bool operator==(const Type& o) const
        {
            return kind == o.kind && subKind == o.subKind && controlKind == o.controlKind;
        }
    };
    struct TypeHash
    {
        size_t operator()(const Type& t) const
        {
            return (size_t(unsigned(t.kind)) * 0x9E3779B1u) ^ (size_t(unsigned(t.subKind)) * 0x85EBCA77u) ^
                   (size_t(unsigned(t.controlKind)) * 0xC2B2AE3Du);
        }
    };

    std::unordered_map<Type, const ItemKindRow*, TypeHash> m_rows;
};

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
    if (const ItemKindRow* row = FindTag(tag).creator) {
        // The tag's bytes are gone once the record is read (the reader may
        // have moved on): the row holds the same name.
        std::unique_ptr<ResourceItem> item(row->create(in, parent));
        if (!in.Ok())
            return nullptr;
        const ItemKindRow* built = FindItemKind(*item);
        if (!built || !built->tag || std::strcmp(row->tag, built->tag) != 0) {
            in.Fail(wxString::Format("a \"%s\" record holds an item of another kind", row->tag));
            return nullptr;
        }
        return item.release();
    }
    in.Fail(wxString::Format("unknown record tag \"%s\"", tagText()));
    return nullptr;
}
