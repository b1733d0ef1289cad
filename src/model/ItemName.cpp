#include "model/ItemName.h"

#include "model/ItemFactory.h"
#include "model/Latin9.h"

#include <map>
#include <string>

namespace {

// Enough for every name the program gives its items and the names a
// document repeats; anything beyond is owned by its item.
const size_t kMaxPooled = 4096;
const size_t kMaxPooledLength = 64;

using NamePool = std::map<std::string, wxString, std::less<>>;

// Starts with the toolkit class names of the item kinds, so that those are
// shared even when a document's own names have filled the pool.
NamePool MakePool()
{
    NamePool pool;
    for (const ItemKindRow& row : RegisteredItemKinds())
        if (row.className)
            pool.emplace(row.className, wxString::FromAscii(row.className));
    return pool;
}

NamePool& Pool()
{
    static NamePool pool = MakePool();
    return pool;
}

// The pooled name of these bytes, pooling it when there is room; null when
// the pool cannot take it.
const wxString* Pooled(std::string_view bytes, const wxString* text)
{
    if (bytes.size() > kMaxPooledLength)
        return nullptr;
    auto& pool = Pool();
    auto it = pool.find(bytes);
    if (it != pool.end())
        return &it->second;
    if (pool.size() >= kMaxPooled)
        return nullptr;
    wxString name = text ? *text : FromLatin9(bytes.data(), bytes.size());
    return &pool.emplace(std::string(bytes), std::move(name)).first->second;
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

void ItemName::Own(wxString&& text)
{
    auto* owned = new wxString(std::move(text));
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
    Own(wxString(text));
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
    Own(FromLatin9(bytes.data(), bytes.size()));
}
