#include "codegen/DeclaredNames.h"

#include "model/HashSlots.h"
#include "model/Identifiers.h"

#include <wx/intl.h>

#include <climits>

namespace {

// FNV-1a.
constexpr std::uint64_t kHashStart = 14695981039346656037ULL;
constexpr std::uint64_t kHashFactor = 1099511628211ULL;

}  // namespace

size_t DeclaredNames::Find(const wxString& name) const
{
    // Names are nearly always ASCII: their characters are the key's bytes,
    // copied and hashed (FNV-1a) straight from the string's own buffer.
    const size_t length = name.length();
    const wxStringCharType* text = name.wx_str();
    m_key.resize(length);
    std::uint64_t hash = kHashStart;
    for (size_t i = 0; i < length; ++i) {
        const wxStringCharType c = text[i];
        if (c < 0 || c >= 0x80) {
            const wxScopedCharBuffer utf8 = name.utf8_str();
            m_key.assign(utf8.data(), utf8.length());
            hash = kHashStart;
            for (char byte : m_key)
                hash = (hash ^ static_cast<unsigned char>(byte)) * kHashFactor;
            break;
        }
        m_key[i] = static_cast<char>(c);
        hash = (hash ^ static_cast<unsigned char>(c)) * kHashFactor;
    }
    m_hash = hash & ~std::uint64_t(0xFFFFFFFF);
    if (m_slots.empty())
        return 0;
    // The top half of the hash (FNV-1a carries every byte upwards) picks
    // the slot and is kept in it beside the entry's number, so a probe
    // compares a key only when the halves agree.
    const size_t mask = m_slots.size() - 1;
    for (m_slot = static_cast<size_t>(m_hash >> 32) & mask;; m_slot = (m_slot + 1) & mask) {
        const std::uint64_t slot = m_slots[m_slot];
        if (slot == 0)
            return 0;
        if ((slot & ~std::uint64_t(0xFFFFFFFF)) != m_hash)
            continue;
        const size_t number = static_cast<size_t>(slot & 0xFFFFFFFF);
        const Entry& entry = m_entries[number - 1];
        if (entry.length == m_key.size() && m_keys.compare(entry.offset, entry.length, m_key) == 0)
            return number;
    }
}

void DeclaredNames::Add(unsigned char how)
{
    if (m_slots.empty()) {
        m_slots.assign(64, 0);
        m_slot = static_cast<size_t>(m_hash >> 32) & (m_slots.size() - 1);
    }
    m_entries.push_back({m_keys.size(), m_key.size(), how});
    m_keys += m_key;
    m_slots[m_slot] = m_hash | m_entries.size();
    // At most half the slots in use keeps the runs of a search short.
    if (m_entries.size() * 2 > m_slots.size())
        Grow();
}

void DeclaredNames::Grow()
{
    RehashSlots(m_slots, m_slots.size() * 2);
}

void DeclaredNames::GiveFixedValue(const wxString& name, int value)
{
    m_fixedValues.emplace_back(name, value);
}

bool DeclaredNames::Contains(const wxString& name) const
{
    return Find(name) != 0;
}

bool DeclaredNames::Declare(const wxString& name, int idValue, int* value)
{
    if (name.length() >= 2 && name[0] == 'w' && name[1] == 'x' && FindStockIdentifier(name))
        return false;
    return DeclareOwn(name, idValue, value);
}

bool DeclaredNames::DeclareOwn(const wxString& name, int idValue, int* value)
{
    if (name.empty() || Find(name) != 0)
        return false;
    if (idValue == -1)
        for (const auto& [fixedName, fixedValue] : m_fixedValues)
            if (fixedName == name) {
                idValue = fixedValue;
                break;
            }
    if (idValue != -1)
        *value = idValue;
    else if (!TakeAutomatic(value))
        return false;
    Add(idValue != -1 ? kExplicit : kAutomatic);
    ++m_count;
    return true;
}

int DeclaredNames::NextAutomatic() const
{
    const long long next = static_cast<long long>(m_first) + m_automaticCount;
    return next > INT_MAX ? INT_MAX : static_cast<int>(next);
}

bool DeclaredNames::TakeAutomatic(int* value)
{
    // A document may hold any first value: numbering must not wrap round
    // to negative constants.
    const long long next = static_cast<long long>(m_first) + m_automaticCount;
    if (next > INT_MAX) {
        m_overflowed = true;
        return false;
    }
    *value = static_cast<int>(next);
    ++m_automaticCount;
    return true;
}

wxString DeclaredNames::OverflowMessage() const
{
    return wxString::Format(_("The automatic identifiers, numbered from %d, would pass the largest value "
                              "an identifier can take (%d). Choose a smaller first identifier."),
                            m_first, INT_MAX);
}

bool DeclaredNames::DeclareAutomatic(const wxString& name, int* value)
{
    const size_t known = Find(name);
    if ((known != 0 && (m_entries[known - 1].how & kAutomatic)) || !TakeAutomatic(value))
        return false;
    if (known != 0)
        m_entries[known - 1].how |= kAutomatic;
    else
        Add(kAutomatic);
    ++m_count;
    return true;
}
