#include "model/ResourceItem.h"

#include "model/CodeNames.h"
#include "model/DocumentObserver.h"
#include "model/FlagTable.h"
#include "model/ItemFactory.h"
#include "model/Record.h"

#include <algorithm>

namespace {

const int kChildrenReservedAhead = 256;

}  // namespace

ResourceItem::ResourceItem(ResourceItem* parent) : m_parent(parent)
{
}

ResourceItem::ResourceItem(RecordReader& in, ResourceItem* parent) : m_parent(parent)
{
    Load(in);
    m_image = 0;
    m_expandedImage = 1;
}

ResourceItem::~ResourceItem()
{
    for (ResourceItem* child : m_children)
        delete child;
}

void ResourceItem::SetType(int kind, int subKind, int controlKind)
{
    m_kind = kind;
    m_subKind = subKind;
    m_controlKind = controlKind;
}

bool ResourceItem::Save(RecordWriter& out) const
{
    KindNames().Write(m_kind, out);
    SubKindNames().Write(m_subKind, out);
    ControlKindNames().Write(m_controlKind, out);
    out.WriteByte(m_expanded ? 1 : 0);
    out.WriteString(m_name.Get());
    out.WriteByte(m_hasVariable ? 1 : 0);
    if (m_hasVariable)
        out.WriteString(GetVariableName());
    out.WriteInt32(static_cast<int32_t>(m_children.size()));
    for (const ResourceItem* child : m_children) {
        WriteItemTag(out, *child);
        child->Save(out);
    }
    return true;
}

bool ResourceItem::Load(RecordReader& in)
{
    if (!in.Enter()) {
        in.Leave();
        return false;
    }
    // Fetched once: every item reads its three type names.
    static const FlagTable& kinds = KindNames();
    static const FlagTable& subKinds = SubKindNames();
    static const FlagTable& controlKinds = ControlKindNames();
    m_kind = kinds.Read(in);
    m_subKind = subKinds.Read(in);
    m_controlKind = controlKinds.Read(in);
    if (in.IsLaterThan(2, 6))
        m_expanded = in.ReadByte() != 0;
    else
        m_expanded = (in.ReadInt32() & 0xFF) != 0;
    m_name.SetFromLatin9(in.ReadNarrow());
    if (in.IsLaterThan(2, 6)) {
        m_hasVariable = in.ReadByte() != 0;
        if (m_hasVariable)
            SetVariableName(in.ReadString());
    } else {
        m_hasVariable = false;
    }
    // Every child takes at least its tag's 4-byte length.
    int count = in.ReadCount(4);
    // Room for the children at once, but for a few hundred at most: a count
    // from a damaged file, in each of many nested records, would otherwise
    // reserve again and again for the same remaining bytes.
    m_children.reserve(static_cast<size_t>(std::min(count, kChildrenReservedAhead)));
    for (int i = 0; i < count && in.Ok(); ++i) {
        ResourceItem* child = CreateItemFromStream(this, in);
        if (!child)
            break;
        m_children.push_back(child);
    }
    in.Leave();
    return in.Ok();
}

const wxString& ResourceItem::GetVariableName() const
{
    static const wxString none;
    return m_variableName ? *m_variableName : none;
}

void ResourceItem::SetVariableName(const wxString& name)
{
    if (name.empty())
        m_variableName.reset();
    else
        m_variableName = std::make_unique<wxString>(name);
}

void ResourceItem::ResolveReferences(ResourceDocument& doc)
{
    for (ResourceItem* child : m_children)
        child->ResolveReferences(doc);
}

#define PASS_TO_CHILDREN(call)                 \
    for (ResourceItem* child : m_children)     \
        if (!child->call)                      \
            return false;                      \
    return true

bool ResourceItem::IsBitmapUnreferenced(const ResourceItem* bitmap) const
{
    PASS_TO_CHILDREN(IsBitmapUnreferenced(bitmap));
}
bool ResourceItem::IsDialogUnreferenced(const ResourceItem* dialog) const
{
    PASS_TO_CHILDREN(IsDialogUnreferenced(dialog));
}

#undef PASS_TO_CHILDREN

void ResourceItem::CollectStyleNames(wxArrayString& names)
{
    for (ResourceItem* child : m_children)
        child->CollectStyleNames(names);
}

void ResourceItem::VisitCodeNames(CodeNameVisitor& visitor) const
{
    for (const ResourceItem* child : m_children)
        child->VisitCodeNames(visitor);
}

namespace {

// Answers the two name questions from the names the items report.
class NameQuestion : public CodeNameVisitor
{
public:
    NameQuestion(CodeNameKind kind, const wxString& name, const ResourceItem* except)
        : m_kind(kind), m_name(name), m_except(except)
    {
    }

    void Name(const ResourceItem& item, CodeNameKind kind, const wxString& name, int value) override
    {
        if (found || &item == m_except)
            return;
        if (m_kind == CodeNameKind::FunctionName)
            found = kind == CodeNameKind::FunctionName && SameFunctionName(name, m_name);
        else
            found = (kind == CodeNameKind::IdName || kind == CodeNameKind::BitmapId) && value != -1 && name == m_name;
    }
    bool found = false;

private:
    CodeNameKind m_kind;
    const wxString& m_name;
    const ResourceItem* m_except;
};

}  // namespace

bool ResourceItem::IsIdNameUsed(const wxString& name, const ResourceItem* except) const
{
    NameQuestion question(CodeNameKind::IdName, name, except);
    VisitCodeNames(question);
    return question.found;
}

bool ResourceItem::IsFunctionNameFree(const wxString& name) const
{
    NameQuestion question(CodeNameKind::FunctionName, name, nullptr);
    VisitCodeNames(question);
    return !question.found;
}

void ResourceItem::InsertChild(ResourceItem* child, int index)
{
    if (index == -1 || static_cast<size_t>(index) == m_children.size()) {
        m_children.push_back(child);
        return;
    }
    // An index that names no child inserts first, as the model always did.
    if (index < 0 || static_cast<size_t>(index) > m_children.size()) {
        m_children.insert(m_children.begin(), child);
        return;
    }
    m_children.insert(m_children.begin() + index, child);
}

int ResourceItem::IndexOf(const ResourceItem* child) const
{
    auto it = std::find(m_children.begin(), m_children.end(), child);
    return it == m_children.end() ? -1 : static_cast<int>(it - m_children.begin());
}

ResourceItem* ResourceItem::GetChild(int index) const
{
    if (index < 0 || static_cast<size_t>(index) >= m_children.size())
        return nullptr;
    return m_children[index];
}

ResourceItem* ResourceItem::GetRoot()
{
    ResourceItem* item = this;
    while (item->m_parent)
        item = item->m_parent;
    return item;
}

const ResourceItem* ResourceItem::GetRoot() const
{
    const ResourceItem* item = this;
    while (item->m_parent)
        item = item->m_parent;
    return item;
}

ResourceItem* ResourceItem::DetachChild(ResourceItem* child)
{
    auto it = std::find(m_children.begin(), m_children.end(), child);
    if (it == m_children.end())
        return nullptr;
    m_children.erase(it);
    return child;
}

ResourceItem* ResourceItem::ReplaceChild(ResourceItem* oldChild, ResourceItem* newChild)
{
    auto it = std::find(m_children.begin(), m_children.end(), oldChild);
    if (it == m_children.end())
        return nullptr;
    *it = newChild;
    return oldChild;
}

bool ResourceItem::DeleteChild(ResourceItem* child)
{
    if (!DetachChild(child))
        return false;
    delete child;
    return true;
}

std::vector<int> ResourceItem::PathFromRoot() const
{
    std::vector<int> path;
    for (const ResourceItem* item = this; item->m_parent; item = item->m_parent)
        path.insert(path.begin(), item->m_parent->IndexOf(item));
    return path;
}

ResourceItem* ResourceItem::FindByPath(const std::vector<int>& path)
{
    ResourceItem* item = this;
    for (int index : path) {
        item = item->GetChild(index);
        if (!item)
            return nullptr;
    }
    return item;
}

void ResourceItem::InsertChildInTree(ResourceItem* child, DocumentObserver* view, int index, wxWindow*)
{
    InsertChild(child, index);
    if (view)
        view->ItemAdded(child, true, false);
}

bool ResourceItem::DeleteChildFromTree(ResourceItem* child, DocumentObserver* view)
{
    if (IndexOf(child) < 0)
        return false;
    if (view)
        view->ItemRemoving(this, child);
    return DeleteChild(child);
}
