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
// more than the comparison it saves.
inline size_t HashName(std::string_view name)
{
    const char* p = name.data();
    const size_t n = name.size();
    const auto load = [](const char* at, auto word) {
        std::memcpy(&word, at, sizeof word);
        return static_cast<uint64_t>(word);
    };
    uint64_t h = n * 0x9E3779B97F4A7C15ull;
    const auto mix = [&h](uint64_t word) {
        h = (h ^ word) * 0xFF51AFD7ED558CCDull;
        h ^= h >> 32;
    };
    if (n >= 8) {
        // Whole words, then the last eight bytes (overlapping the words
        // before) when a part of one is left.
        for (size_t i = 0; i + 8 <= n; i += 8)
            mix(load(p + i, uint64_t()));
        if (n % 8 != 0)
            mix(load(p + n - 8, uint64_t()));
    } else if (n >= 4) {
        mix(load(p, uint32_t()) | (load(p + n - 4, uint32_t()) << 32));
    } else if (n > 0) {
        const auto byte = [&](size_t i) { return static_cast<uint64_t>(static_cast<unsigned char>(p[i])); };
        mix(byte(0) | (byte(n / 2) << 8) | (byte(n - 1) << 16));
    }
    // Every input bit reaches the low bits that pick the slot.
    h ^= h >> 33;
    h *= 0xC4CEB9FE1A85EC53ull;
    h ^= h >> 33;
    return static_cast<size_t>(h);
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
        if (m_slots.empty())
            return -1;
        const size_t mask = m_slots.size() - 1;
        for (size_t i = HashName(name) & mask;; i = (i + 1) & mask) {
            const Slot& slot = m_slots[i];
            if (slot.number < 0)
                return -1;
            if (slot.name == name)
                return slot.number;
        }
    }

    size_t Size() const { return m_count; }

private:
    struct Slot
    {
        std::string name;
        int number = -1;  // -1: the slot is free
    };

    void Insert(Slot&& slot);

    // Open addressing with linear probing; at most half the slots are used,
    // so every probe sequence ends at a free slot.
    std::vector<Slot> m_slots;
    size_t m_count = 0;
};
