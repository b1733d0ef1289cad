#include "items/SizerChildItem.h"
#include "model/FlagTable.h"
#include "model/ItemFactory.h"
#include "model/ItemTypes.h"
#include "model/Record.h"

#include <gtest/gtest.h>

#include <set>

namespace {

const FlagTable& LeftTop()
{
    static const FlagTable table({{0x10, "wxLEFT"}, {0x40, "wxTOP"}});
    return table;
}

int FlagTableRoundTrip(const FlagTable& table, int value)
{
    RecordWriter out;
    table.Write(value, out);
    RecordReader in(out.Bytes());
    int read = table.Read(in);
    EXPECT_TRUE(in.Ok());
    EXPECT_TRUE(in.AtEnd());
    return read;
}

}  // namespace

TEST(FlagTable, LanguageTextOfBitSets)
{
    struct Case { int value; const char* cpp; const char* python; const char* csharp; } cases[] = {
        {0, "0", "0", "0"},
        {0x50, "wxLEFT|wxTOP", "wx.LEFT|wx.TOP", "Button.wxLEFT|Button.wxTOP"},
        {0x40, "wxTOP", "wx.TOP", "Button.wxTOP"},
        {0x1000, "0", "0", "0"},  // a bit the table lacks names nothing
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LeftTop().CppText(c.value), c.cpp) << c.value;
        EXPECT_EQ(LeftTop().PythonText(c.value), c.python) << c.value;
        EXPECT_EQ(LeftTop().CSharpText(c.value, "Button."), c.csharp) << c.value;
    }
}

TEST(FlagTable, BitSetRecordForm)
{
    RecordWriter out;
    LeftTop().Write(0, out);
    EXPECT_EQ(out.Bytes(), std::string(4, '\0'));  // count 0, no names

    EXPECT_EQ(FlagTableRoundTrip(LeftTop(), 0x50), 0x50);
    EXPECT_EQ(FlagTableRoundTrip(LeftTop(), 0x1050), 0x50);

    // A multi-bit entry is written when any of its bits is set, and reads
    // back with all of them; a zero entry is never written.
    FlagTable wide({{0x900, "wxWIDE"}, {0, "wxNONE"}, {0x10, "wxLEFT"}});
    EXPECT_EQ(FlagTableRoundTrip(wide, 0x100), 0x900);
    wxArrayString names;
    wide.CollectNames(0x110, names);
    wide.CollectNames(0x110, names);
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0], "wxWIDE");
    EXPECT_EQ(names[1], "wxLEFT");
}

TEST(FlagTable, BitSetReadIgnoresUnknownNamesAndNegativeCounts)
{
    RecordWriter out;
    out.WriteInt32(3);
    out.WriteString("wxTOP");
    out.WriteString("wxNOSUCH");
    out.WriteString("wxLEFT");
    out.WriteInt32(-1);
    RecordReader in(out.Bytes());
    EXPECT_EQ(LeftTop().Read(in), 0x50);
    EXPECT_EQ(LeftTop().Read(in), 0);
    EXPECT_TRUE(in.Ok());
    EXPECT_TRUE(in.AtEnd());
}

TEST(FlagTable, EnumModeRecordForm)
{
    RecordWriter out;
    KindNames().Write(0, out);
    KindNames().Write(desToolBarItem, out);
    out.WriteString("desNoSuchKind");
    out.WriteString("desDialog");
    RecordReader in(out.Bytes());
    EXPECT_EQ(in.ReadString(), "NULL");
    EXPECT_EQ(KindNames().Read(in), desToolBarItem);
    EXPECT_EQ(KindNames().Read(in), 0);  // an unknown name reads as none ...
    EXPECT_EQ(KindNames().Read(in), desDialog);  // ... and consumes only itself
    EXPECT_TRUE(in.AtEnd());
}

TEST(FlagTable, Parse)
{
    EXPECT_EQ(LeftTop().Parse("wxLEFT||0|wxNOSUCH|wxTOP"), 0x50);
    EXPECT_EQ(LeftTop().Parse("wxLEFT | wxTOP"), 0);
    EXPECT_EQ(LeftTop().Parse(""), 0);
}

// The name a table gives a value, or null.
static const FlagTableEntry* EntryOfValue(const FlagTable& table, int value)
{
    for (const FlagTableEntry& entry : table.Entries())
        if (entry.value == value)
            return &entry;
    return nullptr;
}

TEST(FlagTable, TypeTablesNameEveryLevelOfEveryKindOnce)
{
    // Each table names each of its values once, and a name reads back as
    // its value.
    for (const FlagTable* table : {&KindNames(), &SubKindNames(), &ControlKindNames()}) {
        std::set<int> values;
        std::set<wxString> names;
        for (const FlagTableEntry& entry : table->Entries()) {
            SCOPED_TRACE(entry.name.ToStdString());
            EXPECT_NE(entry.value, 0);
            EXPECT_TRUE(values.insert(entry.value).second) << "a value named twice";
            EXPECT_TRUE(names.insert(entry.name).second) << "a name given twice";
            ASSERT_NE(table->FindByName(entry.name), nullptr);
            EXPECT_EQ(table->FindByName(entry.name)->value, entry.value);
        }
    }
    // Every level a registered kind stands on has its name, and the control
    // kinds are exactly those of the rows, under the rows' own names.
    size_t controlKinds = 0;
    for (const ItemKindRow& row : RegisteredItemKinds()) {
        SCOPED_TRACE(row.tag ? row.tag : "(no tag)");
        EXPECT_NE(EntryOfValue(KindNames(), row.kind), nullptr) << "kind " << row.kind;
        if (row.subKind != 0) {
            EXPECT_NE(EntryOfValue(SubKindNames(), row.subKind), nullptr) << "sub-kind " << row.subKind;
        }
        if (row.controlKindName) {
            ++controlKinds;
            const FlagTableEntry* entry = EntryOfValue(ControlKindNames(), row.controlKind);
            ASSERT_NE(entry, nullptr) << row.controlKindName;
            EXPECT_EQ(entry->name, row.controlKindName);
        }
    }
    EXPECT_EQ(ControlKindNames().Entries().size(), controlKinds);
    EXPECT_EQ(KindNames().FindByName("desPythonFiles")->value, 15);
    EXPECT_EQ(ControlKindNames().FindByName("desScrolledWindow")->value, 24);
}

TEST(FlagTable, EveryNameOfEveryTableReadsAsItsEntries)
{
    // Names are found through a hash: each name of every table the program
    // reads, and names that two entries share, read as a walk through the
    // entries would: a bit set ORs every entry of the name, an enumeration
    // takes the first.
    const FlagTable shared({{0x1, "wxA"}, {0x2, "wxB"}, {0x4, "wxA"}});
    const FlagTable sharedEnum({{1, "first"}, {2, "second"}, {3, "first"}}, false);
    std::vector<const FlagTable*> tables = {&KindNames(), &SubKindNames(), &ControlKindNames(),
                                            &SizerFlagNames(), &shared, &sharedEnum};
    for (const ItemKindRow& row : RegisteredItemKinds())
        if (row.styles)
            tables.push_back(&row.styles());
    for (const FlagTable* table : tables) {
        for (const FlagTableEntry& entry : table->Entries()) {
            int expected = 0;
            for (const FlagTableEntry& e : table->Entries()) {
                if (e.name != entry.name)
                    continue;
                expected |= e.value;
                if (!table->IsBitSet())
                    break;
            }
            RecordWriter out;
            if (table->IsBitSet())
                out.WriteInt32(1);
            out.WriteString(entry.name);
            RecordReader in(out.Bytes());
            EXPECT_EQ(table->Read(in), expected) << entry.name;
            EXPECT_TRUE(in.AtEnd()) << entry.name;
            EXPECT_EQ(table->FindByBytes(entry.bytes), table->FindByName(entry.name))
                << entry.name;
        }
    }
}
