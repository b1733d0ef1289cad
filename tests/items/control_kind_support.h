// Shared by the tests of the grid, panel, scrolled window, foreign control,
// tree and list control items: records of every format version that changed
// a control record, and the golden-text table of the five writers.
#pragma once

#include "items/WindowItem.h"
#include "model/ItemFactory.h"
#include "model/Record.h"
#include "support/TestSupport.h"
#include "window_test_support.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace control_kinds {

// The versions around every gate of the control records: window record
// (1.2, 2.0, 2.8, 2.11), item record (2.6), foreign control templates (2.4,
// 2.8).
inline const std::vector<Version>& RecordVersions()
{
    static const std::vector<Version> versions = {{1, 2}, {1, 5}, {2, 0}, {2, 1}, {2, 4}, {2, 5},
                                                  {2, 6}, {2, 7}, {2, 8}, {2, 9}, {2, 11}, {2, 12}};
    return versions;
}

inline std::string VersionName(const ::testing::TestParamInfo<Version>& info)
{
    return wxString::Format("v%d_%d", info.param.major, info.param.minor).ToStdString();
}

inline std::string Own(const std::function<void(RecordWriter&)>& write)
{
    RecordWriter w;
    write(w);
    return w.Bytes();
}

// Reads a tagged record of version v through the factory; the whole record
// must be taken.
inline std::unique_ptr<ResourceItem> Load(const std::string& taggedRecord, Version v)
{
    RecordReader in(taggedRecord, v.major, v.minor);
    std::unique_ptr<ResourceItem> item(CreateItemFromStream(nullptr, in));
    EXPECT_TRUE(in.Ok()) << in.Error();
    EXPECT_TRUE(in.AtEnd());
    return item;
}

inline std::string Saved(const ResourceItem& item)
{
    RecordWriter out;
    item.Save(out);
    return out.Bytes();
}

// Stored bools come back as 0 or 1.
inline WindowFields Normalized(WindowFields f)
{
    for (int* flag : {&f.defaultWidth, &f.defaultHeight, &f.customClass, &f.disabled, &f.foregroundSet,
                      &f.backgroundSet, &f.customFont, &f.hidden})
        *flag = *flag != 0;
    return f;
}

// A saved item, tagged and read back as 2.12, saves the same bytes.
inline void ExpectRoundTrip(const ResourceItem& original)
{
    RecordWriter out;
    WriteItemTag(out, original);
    original.Save(out);
    auto copy = Load(out.Bytes(), {2, 12});
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(TagOf(*copy), TagOf(original));
    EXPECT_EQ(Saved(*copy), Saved(original));
}

// Records cut anywhere are refused rather than half read.
inline void ExpectTruncationsRejected(const std::string& tagged)
{
    for (size_t cut : {tagged.size() - 1, tagged.size() - 4, tagged.size() / 2, size_t(30)}) {
        RecordReader in(tagged.substr(0, cut));
        std::unique_ptr<ResourceItem> item(CreateItemFromStream(nullptr, in));
        EXPECT_EQ(item, nullptr) << cut;
        EXPECT_FALSE(in.Ok());
    }
}

// ---- Writers --------------------------------------------------------------------------

// One control's code in every language for item number `number`; the XRC
// object at indent 4.
struct WriterCase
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

inline void ExpectWriters(const WriterCase& c)
{
    auto item = c.make();
    DeclaredNames declared;
    int counter = c.number;
    EXPECT_EQ(Capture([&](wxTextOutputStream& out) { EXPECT_TRUE(item->WriteCpp(out, counter)); }), wxString(c.cpp));
    EXPECT_EQ(Capture([&](wxTextOutputStream& out) { EXPECT_TRUE(item->WritePython(out, counter, declared)); }),
              wxString(c.python));
    EXPECT_EQ(Capture([&](wxTextOutputStream& out) { item->WriteCSharp(out, counter, declared); }), wxString(c.csharp));
    EXPECT_EQ(Capture([&](wxTextOutputStream& out) { EXPECT_TRUE(item->WritePerl(out, counter, declared)); }),
              wxString(c.perl));
    EXPECT_EQ(Capture([&](wxTextOutputStream& out) { EXPECT_TRUE(item->WriteXrc(out, 4)); }), wxString(c.xrc));
    // Writers read the running number and leave it to the sizer.
    EXPECT_EQ(counter, c.number);
    EXPECT_TRUE(declared.IsEmpty());
}

// gtest names a case by its name, not by its bytes.
inline void PrintTo(const WriterCase& c, std::ostream* out)
{
    *out << c.name;
}

inline std::string CaseName(const ::testing::TestParamInfo<WriterCase>& info)
{
    return info.param.name;
}

// The common new-control arguments the main frame's add commands pass, with
// the kind's identifier name, style and size.
template <class Item>
std::unique_ptr<Item> NewControl(const wxString& idName, int style, int width, int height, int idValue = -1)
{
    return std::make_unique<Item>(NewControlArgs(nullptr, idName).Id(idValue).Style(style).Size(width, height));
}

}  // namespace control_kinds
