// Finds one of a fixed set of names by the bytes a record holds, without
// comparing it with every name in turn: loading a document looks up several
// names per item (type names, flag names, tags), so a lookup costs one short
// hash and, as a rule, one comparison.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

// A hash of every byte of a short name, a word at a step: names of one table
// or document often differ in a single character anywhere (a digit in the
// middle), so no byte may be left out, yet a byte-by-byte hash would cost
// more than the comparison it saves. Each step multiplies, which carries
// every bit upwards only: the top bits depend on all bytes, so a table
// takes its slot from those (SlotOfHash).
inline uint64_t HashName(std::string_view name)
{
    const char* p = name.data();
    const size_t n = name.size();
    const auto load = [](const char* at, auto word) {
        std::memcpy(&word, at, sizeof word);
        return static_cast<uint64_t>(word);
    };
    const uint64_t k = 0x9E3779B97F4A7C15ull;
    uint64_t h = (n + 1) * k;
    if (n >= 8) {
        // The first word, the whole words after it but for the last, then
        // the last eight bytes (overlapping the word before): most names
        // take two steps and no loop.
        h = (h ^ load(p, uint64_t())) * k;
        for (size_t i = 8; i + 8 < n; i += 8)
            h = (h ^ load(p + i, uint64_t())) * k;
        h = (h ^ load(p + n - 8, uint64_t())) * k;
    } else if (n >= 4) {
        h = (h ^ load(p, uint32_t()) ^ (load(p + n - 4, uint32_t()) << 32)) * k;
    } else if (n > 0) {
        const auto byte = [&](size_t i) { return static_cast<uint64_t>(static_cast<unsigned char>(p[i])); };
        h = (h ^ byte(0) ^ (byte(n / 2) << 8) ^ (byte(n - 1) << 16)) * k;
    }
    return h;
}

// The slot of a hash in a table of 2^(64 - shift) slots (shift below 64).
inline size_t SlotOfHash(uint64_t hash, int shift)
{
    return static_cast<size_t>(hash >> shift);
}

// Whether two names of n bytes are the same, a word at a time: a call of
// memcmp costs more than the comparison of a short name.
inline bool SameName(const char* a, const char* b, size_t n)
{
    const auto load = [](const char* at, auto word) {
        std::memcpy(&word, at, sizeof word);
        return word;
    };
    if (n >= 8) {
        // As the hash goes: first word, middle words, last eight bytes.
        if (load(a, uint64_t()) != load(b, uint64_t()))
            return false;
        for (size_t i = 8; i + 8 < n; i += 8)
            if (load(a + i, uint64_t()) != load(b + i, uint64_t()))
                return false;
        return load(a + n - 8, uint64_t()) == load(b + n - 8, uint64_t());
    }
    if (n >= 4)
        return load(a, uint32_t()) == load(b, uint32_t()) && load(a + n - 4, uint32_t()) == load(b + n - 4, uint32_t());
    for (size_t i = 0; i < n; ++i)
        if (a[i] != b[i])
            return false;
    return true;
}

class NameIndex
{
public:
    // Adds a name with its number (0 or more); of equal names the first one
    // added is found.
    void Add(std::string_view name, int number);

    // The number of the name, or -1 when the index does not hold it.
    int Find(std::string_view name) const
    {
        const uint64_t hash = HashName(name);
        for (size_t i = SlotOfHash(hash, m_shift);; i = (i + 1) & m_mask) {
            const Slot& slot = m_slots[i];
            if (slot.number < 0)
                return -1;
            if (slot.hash == hash && slot.name.size() == name.size() &&
                SameName(slot.name.data(), name.data(), name.size()))
                return slot.number;
        }
    }

    size_t Size() const { return m_count; }

private:
    struct Slot
    {
        std::string name;
        uint64_t hash = 0;
        int number = -1;  // -1: the slot is free
    };

    void Insert(Slot&& slot);

    // Open addressing with linear probing; at most half the slots are used,
    // so every probe sequence ends at a free slot.
    std::vector<Slot> m_slots = std::vector<Slot>(2);
    size_t m_mask = 1;  // the number of slots less one
    int m_shift = 63;   // m_slots holds 2^(64 - m_shift) slots
    size_t m_count = 0;
};
