#include "model/ItemName.h"

#include "model/ItemFactory.h"
#include "model/Latin9.h"

#include <deque>
#include <string>
#include <unordered_map>
#include <utility>

namespace {

// Enough for every name the program gives its items and the names a
// document repeats; anything beyond is owned by its item.
const size_t kMaxPooled = 4096;
const size_t kMaxPooledLength = 64;

// Each item read looks its name up here: a hash on the record's bytes. The
// keys are views of the bytes the pool keeps beside each name; a deque never
// moves what it holds.
class NamePool
{
public:
    NamePool()
    {
        // Starts with the toolkit class names of the item kinds, so that
        // those are shared even when a document's own names have filled the
        // pool.
        for (const ItemKindRow& row : RegisteredItemKinds())
            if (row.className)
                Add(row.className, wxString::FromAscii(row.className));
    }

    const wxString* Find(std::string_view bytes) const
    {
        auto it = m_index.find(bytes);
        return it == m_index.end() ? nullptr : it->second;
    }
    bool Full() const { return m_names.size() >= kMaxPooled; }
    const wxString* Add(std::string_view bytes, wxString&& text)
    {
        if (const wxString* known = Find(bytes))
            return known;
        m_names.emplace_back(std::string(bytes), wxString());
        auto& [key, name] = m_names.back();
        // wxString has no move: swap the decoded characters in.
        name.swap(text);
        m_index.emplace(key, &name);
        return &name;
    }

private:
    std::deque<std::pair<std::string, wxString>> m_names;
    std::unordered_map<std::string_view, const wxString*> m_index;
};

NamePool& Pool()
{
    static NamePool pool;
    return pool;
}

// The pooled name of these bytes, pooling it when there is room; null when
// the pool cannot take it.
const wxString* Pooled(std::string_view bytes, const wxString* text)
{
    if (bytes.size() > kMaxPooledLength)
        return nullptr;
    auto& pool = Pool();
    if (const wxString* known = pool.Find(bytes))
        return known;
    if (pool.Full())
        return nullptr;
    wxString name = text ? *text : FromLatin9(bytes.data(), bytes.size());
    return pool.Add(bytes, std::move(name));
}

}  // namespace

const wxString& ItemName::Empty()
{
    static const wxString empty;
    return empty;
}

void ItemName::Release()
{
    if (m_owned)
        delete m_text;
    m_text = nullptr;
    m_owned = false;
}

void ItemName::Own(wxString* owned)
{
    Release();
    m_text = owned;
    m_owned = true;
}

void ItemName::Set(const wxString& text)
{
    if (text.empty()) {
        Release();
        return;
    }
    if (text.length() <= kMaxPooledLength) {
        bool replaced = false;
        const std::string bytes = ToLatin9(text, &replaced);
        // A character the encoding lacks would make two names one key.
        if (!replaced) {
            if (const wxString* pooled = Pooled(bytes, &text)) {
                Release();
                m_text = pooled;
                return;
            }
        }
    }
    Own(new wxString(text));
}

void ItemName::SetFromLatin9(std::string_view bytes)
{
    if (bytes.empty()) {
        Release();
        return;
    }
    if (const wxString* pooled = Pooled(bytes, nullptr)) {
        Release();
        m_text = pooled;
        return;
    }
    auto* owned = new wxString;
    AssignLatin9(*owned, bytes.data(), bytes.size());
    Own(owned);
}
