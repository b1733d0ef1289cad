/*
 * Translates between integer values and the names that records and generated code use for them.
 * Construction and Add encode each name to bytes and index it, so that Read can look up a record's
 * bytes directly, while Parse compares decoded names. The other direction walks the entries in
 * table order, which therefore fixes the order of names in records and code.
 */
#include "model/FlagTable.h"

#include "model/Latin9.h"
#include "model/Record.h"

#include <wx/tokenzr.h>

FlagTable::FlagTable(std::initializer_list<FlagTableEntry> entries, bool bitSet)
    : m_entries(entries), m_bitSet(bitSet)
{
    for (size_t i = 0; i < m_entries.size(); ++i) {
        // IndexEntry looks names up by their bytes, so these must be filled in first.
        m_entries[i].bytes = ToLatin9(m_entries[i].name);
        IndexEntry(i);
    }
}

void FlagTable::Add(int value, const wxString& name)
{
    // Growing the vector can move the entries, so no pointer from a Find method may be kept across
    // an Add.
    m_entries.push_back({value, name, ToLatin9(name)});
    IndexEntry(m_entries.size() - 1);
}

// Must run once per entry, in table order, because m_nameValues is parallel to m_entries. With A=1
// followed by A=4, slot 0 becomes 1|4 = 5 and the index keeps pointing at entry 0.
void FlagTable::IndexEntry(size_t entry)
{
    const FlagTableEntry& e = m_entries[entry];
    m_nameValues.push_back(e.value);
    const int first = m_byName.Find(e.bytes);
    if (first >= 0)
        m_nameValues[static_cast<size_t>(first)] |= e.value;
    else
        m_byName.Add(e.bytes, static_cast<int>(entry));
}

const FlagTableEntry* FlagTable::FindByBytes(std::string_view name) const
{
    const int entry = m_byName.Find(name);
    return entry < 0 ? nullptr : &m_entries[static_cast<size_t>(entry)];
}

const FlagTableEntry* FlagTable::FindByName(const wxString& name) const
{
    for (const FlagTableEntry& e : m_entries)
        if (e.name == name)
            return &e;
    return nullptr;
}

const FlagTableEntry* FlagTable::FindByValue(int value) const
{
    for (const FlagTableEntry& e : m_entries)
        if (e.value == value)
            return &e;
    return nullptr;
}

// One shared bit is enough to list an entry; an entry with value 0 is never listed.
std::vector<const FlagTableEntry*> FlagTable::SetEntries(int value) const
{
    std::vector<const FlagTableEntry*> set;
    for (const FlagTableEntry& e : m_entries)
        if ((value & e.value) != 0)
            set.push_back(&e);
    return set;
}

int FlagTable::Read(RecordReader& in) const
{
    // Names are compared as the bytes the record holds: decoding each one
    // first made reading a document mostly a matter of text conversion.
    if (!m_bitSet) {
        const std::string_view name = in.ReadNarrow();
        if (name == "NULL")
            return 0;
        const FlagTableEntry* e = FindByBytes(name);
        return e ? e->value : 0;
    }
    // Every name takes at least its 4-byte length.
    int count = in.ReadCount(4);
    int value = 0;
    for (int i = 0; i < count && in.Ok(); ++i) {
        // An unknown name is still consumed, so the names after it stay readable, but it adds no
        // bits.
        const int entry = m_byName.Find(in.ReadNarrow());
        if (entry >= 0)
            value |= m_nameValues[static_cast<size_t>(entry)];
    }
    return value;
}

void FlagTable::Write(int value, RecordWriter& out) const
{
    if (!m_bitSet) {
        // Both 0 and a value without an entry are written as "NULL", which Read turns back into 0.
        const FlagTableEntry* e = value == 0 ? nullptr : FindByValue(value);
        out.WriteNarrow(e ? std::string_view(e->bytes) : std::string_view("NULL"));
        return;
    }
    std::vector<const FlagTableEntry*> set = SetEntries(value);
    out.WriteInt32(static_cast<int32_t>(set.size()));
    for (const FlagTableEntry* e : set)
        out.WriteNarrow(e->bytes);
}

// With prefix "wx." and strip 2, a set entry named wxTOP comes out as wx.TOP.
wxString FlagTable::Join(int value, const wxString& prefix, size_t strip) const
{
    std::vector<const FlagTableEntry*> set = SetEntries(value);
    if (set.empty())
        return "0";
    wxString text;
    for (size_t i = 0; i < set.size(); ++i) {
        if (i > 0)
            text << "|";
        text << prefix << set[i]->name.Mid(strip);
    }
    return text;
}

wxString FlagTable::CppText(int value) const { return Join(value, wxString(), 0); }
wxString FlagTable::PythonText(int value) const { return Join(value, "wx.", 2); }
wxString FlagTable::CSharpText(int value, const wxString& prefix) const { return Join(value, prefix, 0); }

void FlagTable::CollectNames(int value, wxArrayString& names) const
{
    // Names already in the array from earlier calls are not repeated either; the comparison
    // respects case.
    for (const FlagTableEntry* e : SetEntries(value))
        if (names.Index(e->name, true) == wxNOT_FOUND)
            names.Add(e->name);
}

int FlagTable::Parse(const wxString& text) const
{
    int value = 0;
    wxStringTokenizer tokens(text, "|");
    while (tokens.HasMoreTokens()) {
        wxString piece = tokens.GetNextToken();
        // Join gives "0" when no flag is set, so that piece is skipped and the value stays 0.
        if (piece.empty() || piece == "0")
            continue;
        if (const FlagTableEntry* e = FindByName(piece))
            value |= e->value;
    }
    return value;
}
