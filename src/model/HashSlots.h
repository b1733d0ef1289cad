// Open-addressed tables of 64-bit slots, as the name checks keep them: the
// upper half of a slot is the name's hash, the lower half what the table
// stores for it; 0 is an empty slot. Sizes are powers of two.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Moves every slot into a table of newSize slots, each to the first free
// place from its hash on.
inline void RehashSlots(std::vector<std::uint64_t>& slots, size_t newSize)
{
    std::vector<std::uint64_t> old(newSize, 0);
    old.swap(slots);
    const size_t mask = slots.size() - 1;
    for (std::uint64_t slot : old) {
        if (slot == 0)
            continue;
        size_t i = static_cast<size_t>(slot >> 32) & mask;
        while (slots[i] != 0)
            i = (i + 1) & mask;
        slots[i] = slot;
    }
}
