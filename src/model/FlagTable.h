// A table of symbolic names and integer values. Item records store names,
// never numbers; generated code spells values with the same names.
//
// Enum mode: a value is 0 or exactly one entry's value.
// Bit-set mode: a value is the OR of any number of entries.
#pragma once

#include "model/NameIndex.h"

#include <wx/arrstr.h>
#include <wx/string.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

class RecordReader;
class RecordWriter;

struct FlagTableEntry
{
    int value;
    wxString name;
    std::string bytes = std::string();  // the name as records hold it; the table fills it in
};

class FlagTable
{
public:
    explicit FlagTable(bool bitSet = true) : m_bitSet(bitSet) {}
    FlagTable(std::initializer_list<FlagTableEntry> entries, bool bitSet = true);

    void Add(int value, const wxString& name);

    bool IsBitSet() const { return m_bitSet; }
    const std::vector<FlagTableEntry>& Entries() const { return m_entries; }
    const FlagTableEntry* FindByName(const wxString& name) const;
    // The same by the bytes a record holds (no decoding on the way).
    const FlagTableEntry* FindByBytes(std::string_view name) const;
    const FlagTableEntry* FindByValue(int value) const;

    int Read(RecordReader& in) const;
    void Write(int value, RecordWriter& out) const;

    // Flag text of a bit-set value in each language; "0" when no flag is set.
    wxString CppText(int value) const;  // also Perl
    wxString PythonText(int value) const;
    wxString CSharpText(int value, const wxString& prefix) const;

    // Calls visit(entry) for each flag set in value, in the table's order,
    // and returns how many there were (the writers of generated code spell
    // them from the narrow names without building a text).
    template <class Visit>
    size_t VisitSet(int value, Visit visit) const
    {
        size_t count = 0;
        for (const FlagTableEntry& e : m_entries)
            if ((value & e.value) != 0) {
                visit(e);
                ++count;
            }
        return count;
    }

    // Adds the names of the set flags, each name once.
    void CollectNames(int value, wxArrayString& names) const;
    // Names joined by "|" back into a value; unknown pieces are ignored.
    int Parse(const wxString& text) const;

private:
    std::vector<const FlagTableEntry*> SetEntries(int value) const;
    wxString Join(int value, const wxString& prefix, size_t strip) const;

    // Indexes the entry's name and merges its value into m_nameValues.
    void IndexEntry(size_t entry);

    std::vector<FlagTableEntry> m_entries;
    bool m_bitSet;
    // The first entry of each name, and for each such entry the values of
    // all entries of its name together (what a bit set reads for the name).
    NameIndex m_byName;
    std::vector<int> m_nameValues;
};
