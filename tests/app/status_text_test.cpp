// The status bar's description of the selected node.
#include "app/StatusText.h"
#include "items/BitmapItem.h"
#include "items/ButtonItems.h"
#include "items/DialogResourceItem.h"
#include "items/SizerItem.h"
#include "items/SpacerItem.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <wx/image.h>

namespace
{

// Builds a small tree of a dialog, sizer, button, spacer and bitmap, and compares the status text
// of each node with an exact string. The nodes are shared by all the checks, and the button and
// bitmap are changed between them, so a later string depends on the setters before it. The image
// helper supplies pictures with a known number of distinct colours.
wxImage ImageWithColours(int colours)
{
    // Black, and colours - 1 others.
    wxImage image(20, 20, true);
    // Blue 7 keeps each painted pixel apart from black, while red and green hold the low and high
    // byte of i: 256 becomes (0, 1, 7) at pixel (16, 12). The limit of 400 is the pixel count of
    // 20 x 20.
    for (int i = 1; i < colours && i < 400; ++i)
        image.SetRGB(i % 20, i / 20, static_cast<unsigned char>(i), static_cast<unsigned char>(i >> 8), 7);
    return image;
}

TEST(StatusText, DescribesEachKindOfNode)
{
    ResourceItem group(nullptr);
    group.SetType(desDialogs, 0, 0);
    auto* dialog = new DialogResourceItem("Main", &group);
    group.InsertChild(dialog, -1);
    auto* root = new SizerItem(desVBoxSizer, dialog, 1, SizerAll, 5);
    dialog->SetRootSizer(root, true);
    auto* button = new ButtonItem(NewControlArgs(root, "ID_OK").Sizer(2, 0, 5), "OK");
    root->InsertChild(button, -1);
    auto* spacer = new SpacerItem(desSpace, root, 3, 0, 5);
    root->InsertChild(spacer, -1);
    auto* bitmap = new BitmapItem("b", &group);
    group.InsertChild(bitmap, -1);

    EXPECT_EQ(SelectionStatusText(nullptr, true, true), "Panelsmith 2.13");
    EXPECT_EQ(SelectionStatusText(&group, true, true), "Panelsmith 2.13");
    EXPECT_EQ(SelectionStatusText(dialog, true, true), "");
    EXPECT_EQ(SelectionStatusText(root, true, true), "Current selection: wxBoxSizer V [children: 2, option: 1]");
    EXPECT_EQ(SelectionStatusText(button, true, true),
              "Current selection: wxButton [ID name: ID_OK, ID value: automatic, option: 2]");
    // With the first flag off the button has no text, yet the spacer below keeps its own with both
    // flags off.
    EXPECT_EQ(SelectionStatusText(button, false, true), "");
    button->SetIdValue(10005);
    button->Settings().customClass = true;
    button->Settings().customClassName = "MyButton";
    EXPECT_EQ(SelectionStatusText(button, true, true),
              "Current selection: MyButton [ID name: ID_OK, ID value: 10005, option: 2]");
    EXPECT_EQ(SelectionStatusText(spacer, false, false), "Current selection: Spacer [width: 20, height: 20, option: 3]");

    bitmap->SetImage(ImageWithColours(256));
    EXPECT_EQ(SelectionStatusText(bitmap, false, true),
              "Current selection: wxBitmap [width 20, height 20, colours: 256]");
    // 256 colours are still given as a number; one more switches the text to "> 255".
    bitmap->SetImage(ImageWithColours(257));
    EXPECT_EQ(SelectionStatusText(bitmap, false, true),
              "Current selection: wxBitmap [width 20, height 20, colours: > 255]");
    EXPECT_EQ(SelectionStatusText(bitmap, false, false), "");
}

}  // namespace
