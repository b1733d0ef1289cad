// Shared by the tests of the control kinds: a table row of generated texts in
// every language, a table row of a control's own record fields checked
// against every format version that changed a control record, round trips
// and damaged records.
#pragma once

#include "items/WindowItem.h"
#include "model/ItemFactory.h"
#include "model/Record.h"
#include "window_test_support.h"

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

// Names of their own, so that they meet no other kind's test helpers in the
// one test program.
namespace control_items {

// ---- Generated code --------------------------------------------------------------

// One control written as item `number`: its code in every language and its
// XRC object.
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

// gtest names a case by its name, not by its bytes.
inline void PrintTo(const WriterCase& c, std::ostream* out)
{
    *out << c.name;
}

// The case's item written in every language, and as XRC at xrcIndent.
inline void ExpectWriters(const WriterCase& c, int xrcIndent)
{
    auto item = c.make();
    const int style = item->GetStyle();
    const char* const expected[] = {c.cpp, c.python, c.csharp, c.perl};
    CodeRun run(CodeLanguage::Cpp);
    run.counter = c.number;
    for (size_t i = 0; i < std::size(kCodeLanguages); ++i) {
        run.language = kCodeLanguages[i];
        EXPECT_EQ(run.Write(*item), wxString(expected[i])) << "language " << i;
    }
    CodeRun xrc(CodeLanguage::Cpp, CodePart::Xrc);
    xrc.indent = xrcIndent;
    EXPECT_EQ(xrc.Write(*item), wxString(c.xrc));
    EXPECT_TRUE(run.ok);
    EXPECT_TRUE(xrc.ok);
    // The writers read the running number and leave it to the sizer, and
    // leave the stored style as it was.
    EXPECT_EQ(run.counter, c.number);
    EXPECT_TRUE(run.declared.IsEmpty());
    EXPECT_EQ(item->GetStyle(), style);
}

// The entries of a list control.
inline wxArrayString Entries(std::initializer_list<const char*> texts)
{
    wxArrayString entries;
    for (const char* text : texts)
        entries.Add(text);
    return entries;
}

// The common new-control arguments the main frame's add commands pass, with
// the kind's identifier name, style and size.
template <class Item>
std::unique_ptr<Item> NewControl(const wxString& idName, int style, int width, int height, int idValue = -1)
{
    return std::make_unique<Item>(NewControlArgs(nullptr, idName).Id(idValue).Style(style).Size(width, height));
}

// ---- Records -----------------------------------------------------------------------

// The versions around every gate of the control records: window record
// (1.2, 2.0, 2.8, 2.11), item record (2.6), foreign control templates (2.4,
// 2.8).
inline const std::vector<Version>& RecordVersions()
{
    static const std::vector<Version> versions = {{1, 2}, {1, 5}, {2, 0}, {2, 1}, {2, 4}, {2, 5},
                                                  {2, 6}, {2, 7}, {2, 8}, {2, 9}, {2, 11}, {2, 12}};
    return versions;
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
    auto item = Load(Tagged(c.tag, ControlRecord(v, c.controlKind, stored, Own(c.own))), v);
    ASSERT_NE(item, nullptr);
    auto* window = dynamic_cast<WindowItem*>(item.get());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(TagOf(*item), c.tag);
    EXPECT_EQ(window->GetIdName(), stored.idName);
    EXPECT_EQ(window->Settings().extraStyle, stored.AsReadFrom(v).extraStyle);
    EXPECT_EQ(window->GetStyle(), c.style);
    c.check(*item);

    // Saved in the 2.12 layout.
    WindowFields current = Normalized(stored.AsReadFrom(v));
    current.styleNames = c.savedStyleNames;
    EXPECT_EQ(ItemRecordBytes(*item), ControlRecord({2, 12}, c.controlKind, current, Own(c.savedOwn)));
}

// A saved item, tagged and read back as 2.12, saves the same bytes.
inline void ExpectRoundTrip(const ResourceItem& original)
{
    auto copy = Reloaded(original);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(TagOf(*copy), TagOf(original));
    EXPECT_EQ(ItemRecordBytes(*copy), ItemRecordBytes(original));
}

// Records cut anywhere are refused rather than half read.
inline void ExpectTruncationsRejected(const std::string& tagged)
{
    for (size_t cut : {tagged.size() - 1, tagged.size() - 4, tagged.size() / 2, size_t(30)}) {
        const ReadBack back = ReadTagged(tagged.substr(0, cut));
        EXPECT_EQ(back.item, nullptr) << cut;
        EXPECT_FALSE(back.ok);
    }
}

}  // namespace control_items
