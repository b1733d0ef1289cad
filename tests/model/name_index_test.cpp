#include "model/NameIndex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

TEST(NameIndex, FindsEveryNameAndNothingElse)
{
    // Names of every length up to three words, many of them differing from
    // another in one byte anywhere: each is found with its own number, and a
    // name one byte off, shorter or longer is found only when it is one of
    // the names.
    std::vector<std::string> names;
    for (size_t length = 1; length <= 24; ++length)
        for (size_t at = 0; at < length; ++at) {
            std::string name(length, 'a');
            name[at] = 'b';
            names.push_back(name);
        }
    names.push_back(std::string());
    NameIndex index;
    for (size_t i = 0; i < names.size(); ++i)
        index.Add(names[i], static_cast<int>(i));
    EXPECT_EQ(index.Size(), names.size());

    const auto numberOf = [&](const std::string& name) {
        const auto it = std::find(names.begin(), names.end(), name);
        return it == names.end() ? -1 : static_cast<int>(it - names.begin());
    };
    for (const std::string& name : names) {
        EXPECT_EQ(index.Find(name), numberOf(name)) << name;
        if (name.empty())
            continue;
        std::string changed = name;
        changed.back() = 'c';
        for (const std::string& other : {changed, name + "c", name.substr(0, name.size() - 1)})
            EXPECT_EQ(index.Find(other), numberOf(other)) << other;
    }
}

TEST(NameIndex, TheFirstOfEqualNamesIsFound)
{
    NameIndex index;
    EXPECT_EQ(index.Find("wxALL"), -1);
    index.Add("wxALL", 3);
    index.Add("wxALL", 7);
    EXPECT_EQ(index.Find("wxALL"), 3);
    EXPECT_EQ(index.Size(), 1u);
}

TEST(NameIndex, NamesThatDifferInOneDigitSpreadOverTheSlots)
{
    // Document names like "Dialog17" and "Dialog71": a hash that left out
    // a byte would send them all to a few slots of a table of 1024.
    std::vector<bool> used(1024);
    size_t slots = 0;
    for (int i = 0; i < 500; ++i) {
        const size_t slot = SlotOfHash(HashName("BenchDialog" + std::to_string(i)), 64 - 10);
        if (!used[slot]) {
            used[slot] = true;
            ++slots;
        }
    }
    // Random slots would give about 395 distinct ones.
    EXPECT_GT(slots, 350u);
}
