#include "model/ItemName.h"

#include "model/ItemFactory.h"
#include "model/Latin9.h"
#include "model/NameIndex.h"

#include <deque>
#include <string>
#include <utility>
#include <vector>

namespace {

// Enough for every name the program gives its items and the names a
// document repeats; anything beyond is owned by its item.
const size_t kMaxPooled = 4096;
const size_t kMaxPooledLength = 64;

// Each item read looks its name up here, by a hash over the record's bytes:
// open addressing in a table at most half full, whose slots point at the
// bytes and name kept in m_names (a deque never moves what it holds) and
// hold the name's hash, so that a probe compares bytes only when the hashes
// agree.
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
        const uint64_t hash = HashName(bytes);
        const size_t mask = m_slots.size() - 1;
        for (size_t i = SlotOfHash(hash, m_shift);; i = (i + 1) & mask) {
            const Slot& slot = m_slots[i];
            if (!slot.entry)
                return nullptr;
            if (slot.hash == hash && slot.entry->first.size() == bytes.size() &&
                SameName(slot.entry->first.data(), bytes.data(), bytes.size()))
                return &slot.entry->second;
        }
    }
    bool Full() const { return m_names.size() >= kMaxPooled; }
    const wxString* Add(std::string_view bytes, wxString&& text)
    {
        if (const wxString* known = Find(bytes))
            return known;
        if ((m_names.size() + 1) * 2 > m_slots.size())
            Grow();
        m_names.emplace_back(std::string(bytes), wxString());
        Entry& entry = m_names.back();
        // wxString has no move: swap the decoded characters in.
        entry.second.swap(text);
        Insert({&entry, HashName(bytes)});
        return &entry.second;
    }

private:
    using Entry = std::pair<std::string, wxString>;
    struct Slot
    {
        const Entry* entry = nullptr;  // null: the slot is free
        uint64_t hash = 0;
    };

    void Insert(const Slot& slot)
    {
        const size_t mask = m_slots.size() - 1;
        size_t i = SlotOfHash(slot.hash, m_shift);
        while (m_slots[i].entry)
            i = (i + 1) & mask;
        m_slots[i] = slot;
    }
    void Grow()
    {
        std::vector<Slot> old(m_slots.size() * 2);
        old.swap(m_slots);
        --m_shift;
        for (const Slot& slot : old)
            if (slot.entry)
                Insert(slot);
    }

    std::deque<Entry> m_names;
    std::vector<Slot> m_slots = std::vector<Slot>(64);
    int m_shift = 58;  // m_slots holds 2^(64 - m_shift) slots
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
