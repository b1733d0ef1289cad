/*
 * Fills the hash table that Find probes, doubling it before more than half the slots are taken.
 */
#include "model/NameIndex.h"

#include <utility>

void NameIndex::Add(std::string_view name, int number)
{
    if (Find(name) >= 0)
        return;
    if ((m_count + 1) * 2 > m_slots.size()) {
        std::vector<Slot> old = std::move(m_slots);
        m_slots.clear();
        m_slots.resize(old.size() * 2);
        m_mask = m_slots.size() - 1;
        // The shift follows the size: a second name turns 2 slots and shift 63 into 4 and 62.
        --m_shift;
        for (Slot& slot : old)
            if (slot.number >= 0)
                Insert(std::move(slot));
    }
    Insert({std::string(name), HashName(name), number});
    ++m_count;
}

void NameIndex::Insert(Slot&& slot)
{
    size_t i = SlotOfHash(slot.hash, m_shift);
    while (m_slots[i].number >= 0)
        i = (i + 1) & m_mask;
    m_slots[i] = std::move(slot);
}
