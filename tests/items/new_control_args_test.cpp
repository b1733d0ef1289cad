#include "items/ButtonItems.h"
#include "items/WindowItem.h"

#include <gtest/gtest.h>

// A control made with the default arguments stands as one the user adds:
// centred with a border of 5 on every side, an automatic identifier, no
// style, and a position and size left to the toolkit.
TEST(NewControlArgs, DefaultsAreThoseOfAnAddedControl)
{
    EXPECT_EQ(SizerDefaultFlags, 0x9f0);
    ButtonItem button(NewControlArgs(nullptr, "ID_OK"), "OK");
    EXPECT_EQ(button.GetParent(), nullptr);
    EXPECT_EQ(button.GetProportion(), 0);
    EXPECT_EQ(button.GetFlags(), SizerAlignCenter | SizerAll);
    EXPECT_EQ(button.GetBorder(), 5);
    EXPECT_EQ(button.GetIdValue(), -1);
    EXPECT_EQ(button.GetIdName(), "ID_OK");
    EXPECT_EQ(button.GetStyle(), 0);
    EXPECT_EQ(button.GetX(), -1);
    EXPECT_EQ(button.GetY(), -1);
    EXPECT_EQ(button.GetWidth(), 20);
    EXPECT_EQ(button.GetHeight(), 20);
    EXPECT_TRUE(button.HasDefaultWidth());
    EXPECT_TRUE(button.HasDefaultHeight());
}

TEST(NewControlArgs, SettersChainAndAGivenSizeIsUsed)
{
    ButtonItem parentless(NewControlArgs().Sizer(1, SizerGrow, 3).Id(77).Style(0x0001).Position(4, 6).Size(80, 30),
                          "Go");
    EXPECT_EQ(parentless.GetIdName(), "");
    EXPECT_EQ(parentless.GetProportion(), 1);
    EXPECT_EQ(parentless.GetFlags(), SizerGrow);
    EXPECT_EQ(parentless.GetBorder(), 3);
    EXPECT_EQ(parentless.GetIdValue(), 77);
    EXPECT_EQ(parentless.GetStyle(), 0x0001);
    EXPECT_EQ(parentless.GetX(), 4);
    EXPECT_EQ(parentless.GetY(), 6);
    EXPECT_EQ(parentless.GetWidth(), 80);
    EXPECT_EQ(parentless.GetHeight(), 30);
    EXPECT_FALSE(parentless.HasDefaultWidth());
    EXPECT_FALSE(parentless.HasDefaultHeight());

    ButtonItem oneSide(NewControlArgs().Size(100, 20, false, true), "Wide");
    EXPECT_FALSE(oneSide.HasDefaultWidth());
    EXPECT_TRUE(oneSide.HasDefaultHeight());
}
