// Finds one of a fixed set of names by the bytes a record holds, without
// comparing it with every name in turn: loading a document looks up several
// names per item (type names, flag names, tags), so a lookup costs one short
// hash and, as a rule, one comparison.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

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
        for (size_t i = Hash(name) & mask;; i = (i + 1) & mask) {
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

    // Looks at the length and a few bytes only: the names of one table
    // differ there as a rule, and a collision costs just another probe.
    static size_t Hash(std::string_view name)
    {
        const size_t n = name.size();
        if (n == 0)
            return 0;
        const auto byte = [&](size_t i) { return static_cast<size_t>(static_cast<unsigned char>(name[i])); };
        size_t h = n * 0x9E3779B1u;
        h ^= byte(n - 1) * 0x85EBCA77u;
        h ^= byte(n / 2) * 0xC2B2AE3Du;
        h ^= byte(n - (n > 2 ? 3 : 1)) * 0x27D4EB2Fu;
        return h ^ (h >> 15);
    }

    void Insert(Slot&& slot);

    // Open addressing with linear probing; at most half the slots are used,
    // so every probe sequence ends at a free slot.
    std::vector<Slot> m_slots;
    size_t m_count = 0;
};
