// Shared by the tests of the control kinds: a table row of generated texts in
// every language, and a table row of a control's own record fields, checked
// against every format version that changed the window record.
#pragma once

#include "items/WindowItem.h"
#include "model/ItemFactory.h"
#include "model/Record.h"
#include "window_test_support.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// Names of their own, so that they meet no other kind's test helpers in the
// one test program.
namespace control_items {

// ---- Generated code --------------------------------------------------------------

// One control written as item `number`; the XRC object at indent 8.
struct ControlWriterCase
{
    const char* name;
    std::function<std::unique_ptr<WindowItem>()> make;
    int number;
    const char* cpp;
    const char* python;
    const char* csharp;
    const char* perl;
    const char* xrc;
};

inline void ExpectControlWriters(const ControlWriterCase& c)
{
    auto item = c.make();
    const int style = item->GetStyle();
    DeclaredNames declared;
    int counter = c.number;
    EXPECT_EQ(Capture([&](wxTextOutputStream& out) { EXPECT_TRUE(item->WriteCpp(out, counter)); }), c.cpp);
    EXPECT_EQ(Capture([&](wxTextOutputStream& out) { EXPECT_TRUE(item->WritePython(out, counter, declared)); }),
              c.python);
    EXPECT_EQ(Capture([&](wxTextOutputStream& out) { EXPECT_TRUE(item->WriteCSharp(out, counter, declared)); }),
              c.csharp);
    EXPECT_EQ(Capture([&](wxTextOutputStream& out) { EXPECT_TRUE(item->WritePerl(out, counter, declared)); }),
              c.perl);
    EXPECT_EQ(Capture([&](wxTextOutputStream& out) { EXPECT_TRUE(item->WriteXrc(out, 8)); }), c.xrc);
    // The writers read the running number and leave it to the sizer, and
    // leave the stored style as it was.
    EXPECT_EQ(counter, c.number);
    EXPECT_TRUE(declared.IsEmpty());
    EXPECT_EQ(item->GetStyle(), style);
}

inline std::string ControlWriterName(const ::testing::TestParamInfo<ControlWriterCase>& info)
{
    return info.param.name;
}

// ---- Records -----------------------------------------------------------------------

// The versions around every gate of the window record.
inline const std::vector<Version>& ControlRecordVersions()
{
    static const std::vector<Version> versions = {{1, 2}, {1, 5}, {2, 0}, {2, 1}, {2, 8}, {2, 9}, {2, 11}, {2, 12}};
    return versions;
}

inline std::string OwnFields(const std::function<void(RecordWriter&)>& write)
{
    RecordWriter w;
    write(w);
    return w.Bytes();
}

inline std::string SavedRecord(const ResourceItem& item)
{
    RecordWriter out;
    item.Save(out);
    return out.Bytes();
}

// A control's record as stored and as saved back: the style names and the own
// fields that follow them, what the item holds after reading, and what it
// writes back in the current layout.
struct ControlRecordCase
{
    const char* name;
    const char* tag;
    const char* controlKind;
    std::vector<wxString> styleNames;       // as stored
    int style;                              // as read
    std::vector<wxString> savedStyleNames;  // as written back, in table order
    std::function<void(RecordWriter&)> own;
    std::function<void(RecordWriter&)> savedOwn;
    std::function<void(const ResourceItem&)> check;  // the own fields as read
};

inline std::string ControlRecordName(const ::testing::TestParamInfo<std::tuple<ControlRecordCase, Version>>& info)
{
    const Version v = std::get<1>(info.param);
    return wxString::Format("%s_v%d_%d", std::get<0>(info.param).name, v.major, v.minor).ToStdString();
}

// Reads the case's record as version v wrote it and checks the item and
// what it saves.
inline void ExpectControlRecord(const ControlRecordCase& c, Version v)
{
    WindowFields stored;
    stored.styleNames = c.styleNames;
    const std::string record = Tagged(c.tag, ControlRecord(v, c.controlKind, stored, OwnFields(c.own)));
    RecordReader in(record, v.major, v.minor);
    std::unique_ptr<ResourceItem> item(CreateItemFromStream(nullptr, in));
    ASSERT_TRUE(in.Ok()) << in.Error();
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(in.AtEnd());
    auto* window = dynamic_cast<WindowItem*>(item.get());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(TagOf(*item), c.tag);
    EXPECT_EQ(window->GetIdName(), stored.idName);
    EXPECT_EQ(window->Settings().extraStyle, stored.AsReadFrom(v).extraStyle);
    EXPECT_EQ(window->GetStyle(), c.style);
    c.check(*item);

    // Saved in the 2.12 layout.
    WindowFields current = stored.AsReadFrom(v);
    for (int* flag : {&current.defaultWidth, &current.defaultHeight, &current.customClass, &current.disabled,
                      &current.foregroundSet, &current.backgroundSet, &current.customFont, &current.hidden})
        *flag = *flag != 0;
    current.styleNames = c.savedStyleNames;
    EXPECT_EQ(SavedRecord(*item), ControlRecord({2, 12}, c.controlKind, current, OwnFields(c.savedOwn)));
}

// A tag and a record as a parent stores the item, read back through the
// item factory.
inline std::unique_ptr<ResourceItem> ReloadThroughFactory(const ResourceItem& item)
{
    RecordWriter out;
    WriteItemTag(out, item);
    item.Save(out);
    RecordReader in(out.Bytes());
    std::unique_ptr<ResourceItem> copy(CreateItemFromStream(nullptr, in));
    EXPECT_TRUE(in.Ok()) << in.Error();
    EXPECT_TRUE(in.AtEnd());
    return copy;
}

}  // namespace control_items
