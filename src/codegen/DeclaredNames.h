// The identifier constants one generated file has declared.
//
// The one rule of every identifier-constant writer (control, tool, menu
// entry, bitmap): a toolkit stock identifier ("wxID_OK") or an empty name is
// not declared; any other name is declared once per file.
// An explicit value (not -1) is written as it is; an automatic name gets the
// first automatic value plus the number of automatic names declared before
// it. Each whole-file writer makes one list per file.
#pragma once

#include <wx/string.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class DeclaredNames
{
public:
    explicit DeclaredNames(int firstAutomaticId = kDefaultFirstAutomaticId) : m_first(firstAutomaticId) {}

    static constexpr int kDefaultFirstAutomaticId = 10000;

    // Declares name under the rule; false when nothing is to be written,
    // else sets value.
    bool Declare(const wxString& name, int idValue, int* value);
    // Declares a name with the next automatic value, once, whatever it is;
    // false when it was declared so before.
    bool DeclareAutomatic(const wxString& name, int* value);
    // Declares a name, even one spelled like a stock identifier (a bitmap's
    // own constant), once per file like any other: false when it is empty
    // or declared before, with or without an explicit value.
    bool DeclareOwn(const wxString& name, int idValue, int* value);
    // Gives an automatic name the fixed value another item gives it, so
    // that it is declared with that value whichever comes first.
    void GiveFixedValue(const wxString& name, int value);
    // Whether a name is declared, with or without an explicit value.
    bool Contains(const wxString& name) const;
    // The value the next automatic identifier would take; the largest int
    // when numbering has run past it.
    int NextAutomatic() const;
    // True once an automatic name could not be numbered because its value
    // would pass the largest int: the file must not be written then.
    bool Overflowed() const { return m_overflowed; }
    // The message that explains an overflow.
    wxString OverflowMessage() const;
    bool IsEmpty() const { return Count() == 0; }
    // The declarations made: a name declared both ways counts twice.
    size_t Count() const { return m_count; }

private:
    // How a name was declared: with an explicit value, automatically, or
    // both (a bitmap's own name may be).
    enum : unsigned char { kExplicit = 1, kAutomatic = 2 };

    // A declared name: its key's bytes in m_keys, and how it was declared.
    struct Entry
    {
        size_t offset;
        size_t length;
        unsigned char how;
    };

    // Sets m_key to the name's key (its UTF-8 bytes) and m_hash to the top
    // half of the key's hash, and returns the number of the key's entry plus one, or 0
    // when it has none; m_slot is then the slot where the key is or would go.
    size_t Find(const wxString& name) const;
    // Adds the key of the last Find, which found none.
    void Add(unsigned char how);
    // Twice the slots, every entry in its new place.
    void Grow();
    // The next automatic value, reached by numbering on from the first.
    bool TakeAutomatic(int* value);

    // One file declares thousands of names: the keys follow each other in
    // one string, and an open-addressed table finds them, so a declaration
    // costs no heap block of its own. A slot is 0 when free, else the top
    // half of the key's hash and the entry's number plus one (below).
    std::string m_keys;
    std::vector<Entry> m_entries;
    std::vector<std::uint64_t> m_slots;
    // The last search's key, hash and slot.
    mutable std::string m_key;
    mutable std::uint64_t m_hash = 0;
    mutable size_t m_slot = 0;
    size_t m_count = 0;

    // Names with a fixed value that automatic ones take (GiveFixedValue);
    // nearly always none.
    std::vector<std::pair<wxString, int>> m_fixedValues;

    int m_first;
    int m_automaticCount = 0;
    bool m_overflowed = false;
};
