// The bitmap editor's tools without a window: shapes, pencil, the floating
// selection (lifted, dragged, copied, pasted, transformed, committed or
// dropped) and what they ask of the editor, driven on a 6 x 4 image.
#include "views/BitmapTools.h"

#include <gtest/gtest.h>

#include <wx/defs.h>

#include <string>
#include <vector>

namespace
{

using BitmapToolsGrid = std::vector<std::string>;

const wxColour kMask(10, 20, 30);

// One letter per pixel: '.' white, M the mask colour, R red, U blue,
// G green, B black; '?' anything else.
char ToolLetter(const wxImage& image, int x, int y)
{
    const wxColour c(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
    if (c == *wxWHITE)
        return '.';
    if (c == kMask)
        return 'M';
    if (c == *wxRED)
        return 'R';
    if (c == *wxBLUE)
        return 'U';
    if (c == *wxGREEN)
        return 'G';
    if (c == *wxBLACK)
        return 'B';
    return '?';
}

BitmapToolsGrid ToolRender(const wxImage& image)
{
    BitmapToolsGrid rows;
    for (int y = 0; y < image.GetHeight(); ++y) {
        std::string row;
        for (int x = 0; x < image.GetWidth(); ++x)
            row += ToolLetter(image, x, y);
        rows.push_back(row);
    }
    return rows;
}

// Records the tools' requests in order, one word each.
class RecordingHost : public BitmapToolsHost
{
public:
    void CaptureMouseOnce() override
    {
        held = true;
        log.push_back("capture");
    }
    void ReleaseMouseIfHeld() override
    {
        if (held)
            log.push_back("release");
        held = false;
    }
    void TakeFocus() override { log.push_back("focus"); }
    void PushUndo(const wxString& description) override { log.push_back("undo:" + description.ToStdString()); }
    void StoreImage() override { log.push_back("store"); }
    void UpdateView() override { log.push_back("view"); }
    void UpdateViewRect(int x, int y, int, int) override
    {
        log.push_back("rect:" + std::to_string(x) + "," + std::to_string(y));
    }
    void SetModified() override { log.push_back("modified"); }

    int Count(const std::string& word) const
    {
        int n = 0;
        for (const std::string& entry : log)
            n += entry == word;
        return n;
    }

    std::vector<std::string> log;
    bool held = false;
};

// A white 6 x 4 image with a green pixel at (1, 1) and a black one at
// (2, 1); the left button draws red, the right one blue.
class BitmapToolsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        image.Create(6, 4);
        image.SetRGB(wxRect(0, 0, 6, 4), 255, 255, 255);
        image.SetRGB(1, 1, 0, 255, 0);
        image.SetRGB(2, 1, 0, 0, 0);
        image.SetMaskColour(kMask.Red(), kMask.Green(), kMask.Blue());
        image.SetMask(false);
        tools.Bind(&image);
        tools.SetLeftColourIndex(5);   // red
        tools.SetRightColourIndex(7);  // blue
    }

    static BitmapToolMouse At(int x, int y)
    {
        BitmapToolMouse mouse;
        mouse.pixel = wxPoint(x, y);
        mouse.inView = x >= 0 && y >= 0 && x < 6 && y < 4;
        return mouse;
    }
    bool Press(int x, int y, bool shift = false)
    {
        BitmapToolMouse mouse = At(x, y);
        mouse.leftDown = mouse.leftHeld = true;
        mouse.shift = shift;
        return tools.Mouse(mouse);
    }
    bool Move(int x, int y, bool shift = false)
    {
        BitmapToolMouse mouse = At(x, y);
        mouse.leftHeld = true;
        mouse.shift = shift;
        return tools.Mouse(mouse);
    }
    bool Release(int x, int y, bool shift = false)
    {
        BitmapToolMouse mouse = At(x, y);
        mouse.leftUp = true;
        mouse.shift = shift;
        return tools.Mouse(mouse);
    }
    // Lifts the pixels from (x1, y1) to (x2, y2) with the selection tool.
    void Lift(int x1, int y1, int x2, int y2)
    {
        tools.SetTool(BitmapTools::TOOL_SELECT);
        Press(x1, y1);
        Move(x2, y2);
        Release(x2, y2);
        ASSERT_TRUE(tools.HasSelection());
    }

    const BitmapToolsGrid kStart = {"......", ".GB...", "......", "......"};
    RecordingHost host;
    BitmapTools tools{host};
    wxImage image;
};

// ---- Shapes ----------------------------------------------------------------------------

struct ShapeCase
{
    int tool;
    const char* undo;
    BitmapToolsGrid expected;  // after a drag from (1, 0) over (5, 3) to (4, 3)
};

class BitmapShapeTest : public BitmapToolsTest, public ::testing::WithParamInterface<ShapeCase>
{
};

const ShapeCase kShapeCases[] = {
    {BitmapTools::TOOL_LINE, "Draw line", {".R....", ".GR...", "...R..", "....R."}},
    {BitmapTools::TOOL_RECTANGLE, "Draw rectangle", {".RRRR.", ".RB.R.", ".R..R.", ".RRRR."}},
    {BitmapTools::TOOL_PLAIN_RECTANGLE, "Draw plain rectangle", {".RRRR.", ".RRRR.", ".RRRR.", ".RRRR."}},
    {BitmapTools::TOOL_FILLED_RECTANGLE, "Draw filled rectangle", {".RRRR.", ".RUUR.", ".RUUR.", ".RRRR."}},
};

INSTANTIATE_TEST_SUITE_P(Tools, BitmapShapeTest, ::testing::ValuesIn(kShapeCases));

// The shape follows the mouse on the working image only; the release draws
// it into the image as one undo step taken before the store.
TEST_P(BitmapShapeTest, DragDrawsTheShapeOnReleaseAsOneStep)
{
    const ShapeCase& c = GetParam();
    tools.SetTool(c.tool);
    EXPECT_TRUE(Press(1, 0));
    EXPECT_TRUE(host.held);
    Move(5, 3);
    Move(4, 3);
    EXPECT_EQ(ToolRender(image), kStart) << "the image changes only on release";
    EXPECT_TRUE(tools.ShowsWork());
    EXPECT_EQ(host.Count("store"), 0);

    host.log.clear();
    EXPECT_TRUE(Release(4, 3));
    EXPECT_EQ(ToolRender(image), c.expected);
    EXPECT_EQ(host.log, (std::vector<std::string>{"release", std::string("undo:") + c.undo, "store", "view", "modified"}));
    EXPECT_FALSE(tools.ShowsWork());
    EXPECT_FALSE(tools.IsActing());
}

// The toolkit may fold the last motions of a drag into one it hands on
// only after the release: the release point ends the shape and the
// selection all the same.
TEST_P(BitmapShapeTest, TheReleasePointEndsTheShape)
{
    const ShapeCase& c = GetParam();
    tools.SetTool(c.tool);
    Press(1, 0);
    Move(5, 3);
    Release(4, 3);
    EXPECT_EQ(ToolRender(image), c.expected);
}

TEST_F(BitmapToolsTest, TheReleasePointEndsTheRubberBand)
{
    tools.SetTool(BitmapTools::TOOL_SELECT);
    Press(1, 1);
    Release(2, 2);
    ASSERT_TRUE(tools.HasSelection());
    EXPECT_EQ(tools.GetSelectionImage().GetSize(), wxSize(2, 2));
}

// Escape and a lost capture (AbandonAction) drop a shape in progress: no
// pixel, no step, the mouse let go.
TEST_F(BitmapToolsTest, EscapeDropsAShapeWithoutAStep)
{
    tools.SetTool(BitmapTools::TOOL_RECTANGLE);
    Press(0, 0);
    Move(3, 3);
    EXPECT_TRUE(tools.Key(WXK_ESCAPE));
    EXPECT_FALSE(host.held);
    EXPECT_FALSE(tools.IsActing());
    EXPECT_FALSE(tools.ShowsWork());
    EXPECT_EQ(ToolRender(tools.GetShownImage()), kStart);
    EXPECT_EQ(host.Count("store"), 0);
    EXPECT_EQ(host.Count("undo:Draw rectangle"), 0);
    // The release that follows draws nothing either.
    Release(3, 3);
    EXPECT_EQ(ToolRender(image), kStart);
    EXPECT_FALSE(tools.Key(WXK_ESCAPE)) << "nothing left for Escape";
}

// A shape press outside the magnified view starts nothing.
TEST_F(BitmapToolsTest, PressOutsideTheViewStartsNoShape)
{
    tools.SetTool(BitmapTools::TOOL_LINE);
    EXPECT_FALSE(Press(7, 1));
    EXPECT_FALSE(tools.IsActing());
    EXPECT_TRUE(host.log.empty());
}

// ---- Pencil ----------------------------------------------------------------------------

// Each press is a step; the drag that follows draws into the same step; the
// right button draws the right colour, the transparent entry the mask
// colour.
TEST_F(BitmapToolsTest, PencilDrawsEachPixelAndStepsPerPress)
{
    Press(0, 0);
    Move(1, 0);
    Release(1, 0);
    BitmapToolMouse right = At(5, 3);
    right.rightDown = right.rightHeld = true;
    tools.Mouse(right);
    tools.SetRightColourIndex(0);
    right = At(4, 3);
    right.rightHeld = true;
    tools.Mouse(right);

    EXPECT_EQ(ToolRender(image), (BitmapToolsGrid{"RR....", ".GB...", "......", "....MU"}));
    EXPECT_EQ(host.Count("undo:Draw with pencil"), 2);
    EXPECT_EQ(host.Count("store"), 4);
    EXPECT_EQ(host.log.front(), "undo:Draw with pencil") << "the step comes before the first pixel";
    EXPECT_EQ(host.log.back(), "rect:4,3");
    EXPECT_TRUE(image.HasMask()) << "a mask-coloured pixel switches the mask on";
    EXPECT_FALSE(host.held) << "the pencil never holds the mouse";
}

// Motions the toolkit folds into one leave no gap in a stroke, and the
// release point belongs to it.
TEST_F(BitmapToolsTest, PencilStrokeHasNoGapsAndEndsAtTheRelease)
{
    Press(0, 3);
    Move(3, 3);
    Release(5, 3);
    EXPECT_EQ(ToolRender(image), (BitmapToolsGrid{"......", ".GB...", "......", "RRRRRR"}));
    EXPECT_EQ(host.Count("undo:Draw with pencil"), 1);
}

// ---- The floating selection ------------------------------------------------------------

struct SelectionCase
{
    const char* name;
    bool shift;  // a shifted drag copies
    BitmapToolsGrid expected;
};

class BitmapSelectionTest : public BitmapToolsTest, public ::testing::WithParamInterface<SelectionCase>
{
};

const SelectionCase kSelectionCases[] = {
    {"Move", false, {"......", ".UU...", "...GB.", "......"}},
    {"Copy", true, {"......", ".GB...", "...GB.", "......"}},
};

INSTANTIATE_TEST_SUITE_P(Drags, BitmapSelectionTest, ::testing::ValuesIn(kSelectionCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The lifted pixels float while dragged; Return puts them down as one step,
// leaving the right colour where they were lifted unless the drag copied.
TEST_P(BitmapSelectionTest, DraggedSelectionCommitsOnReturn)
{
    const SelectionCase& c = GetParam();
    Lift(1, 1, 2, 1);
    EXPECT_EQ(tools.GetSelectionImage().GetSize(), wxSize(2, 1));
    EXPECT_EQ(ToolRender(image), kStart) << "lifting changes nothing yet";

    EXPECT_TRUE(Press(1, 1, c.shift));
    EXPECT_TRUE(host.held);
    Move(3, 2, c.shift);
    Release(3, 2, c.shift);
    EXPECT_FALSE(host.held);
    EXPECT_EQ(ToolRender(image), kStart) << "dragging changes nothing yet";
    EXPECT_EQ(host.Count("store"), 0);

    EXPECT_TRUE(tools.Key(WXK_RETURN));
    EXPECT_FALSE(tools.HasSelection());
    EXPECT_EQ(ToolRender(image), c.expected);
    EXPECT_EQ(host.Count("undo:Move selection"), 1);
    EXPECT_EQ(host.Count("store"), 1);
}

// Escape drops a floating selection: the image stays as it was.
TEST_F(BitmapToolsTest, EscapeDropsAFloatingSelection)
{
    Lift(1, 1, 2, 1);
    Press(1, 1);
    Move(4, 3);
    Release(4, 3);
    EXPECT_TRUE(tools.Key(WXK_ESCAPE));
    EXPECT_FALSE(tools.HasSelection());
    EXPECT_EQ(ToolRender(tools.GetShownImage()), kStart);
    EXPECT_EQ(host.Count("store"), 0);
}

// What ends a floating selection besides Return and Escape: a press outside
// the view drops it, a press beside it or a double click commits it (the
// double click passes on), another tool drops it.
TEST_F(BitmapToolsTest, OtherWaysAFloatingSelectionEnds)
{
    Lift(1, 1, 2, 1);
    EXPECT_TRUE(Press(-1, 0));
    EXPECT_FALSE(tools.HasSelection());
    EXPECT_EQ(ToolRender(image), kStart);

    Lift(1, 1, 2, 1);
    EXPECT_TRUE(Press(5, 3));
    EXPECT_FALSE(tools.HasSelection());
    EXPECT_EQ(ToolRender(image), kStart) << "committed where it was lifted";
    EXPECT_EQ(host.Count("undo:Move selection"), 1);

    Lift(1, 1, 2, 1);
    BitmapToolMouse dclick = At(1, 1);
    dclick.leftDClick = true;
    EXPECT_FALSE(tools.Mouse(dclick)) << "the double click passes on";
    EXPECT_FALSE(tools.HasSelection());
    EXPECT_EQ(host.Count("undo:Move selection"), 2);

    Lift(1, 1, 2, 1);
    tools.SetTool(BitmapTools::TOOL_PENCIL);
    EXPECT_FALSE(tools.HasSelection());
    EXPECT_EQ(ToolRender(image), kStart);
    EXPECT_EQ(host.Count("store"), 2);
}

// A pasted image floats at the top left with the selection tool; it lifted
// nothing, so moving it leaves no hole.
TEST_F(BitmapToolsTest, PastedImageLeavesNoHole)
{
    wxImage red(2, 2);
    red.SetRGB(wxRect(0, 0, 2, 2), 255, 0, 0);
    tools.Paste(red);
    EXPECT_EQ(tools.GetTool(), BitmapTools::TOOL_SELECT);
    EXPECT_EQ(host.log.back(), "focus");
    EXPECT_TRUE(tools.ShowsWork()) << "shown before it is committed";
    Press(0, 0);
    Move(2, 2);
    Release(2, 2);
    tools.Key(WXK_NUMPAD_ENTER);
    EXPECT_EQ(ToolRender(image), (BitmapToolsGrid{"......", ".GB...", "..RR..", "..RR.."}));
}

// A transform turns the floating selection only; it goes down where it
// floats.
TEST_F(BitmapToolsTest, TransformTurnsTheFloatingSelection)
{
    EXPECT_FALSE(tools.TransformSelection(raster::Transform::RotateClockwise)) << "no selection: the editor's job";
    tools.SetRightColourIndex(0);
    Lift(1, 1, 2, 1);
    EXPECT_TRUE(tools.TransformSelection(raster::Transform::RotateClockwise));
    EXPECT_EQ(tools.GetSelectionImage().GetSize(), wxSize(1, 2));
    EXPECT_EQ(ToolRender(image), kStart);
    tools.Key(WXK_RETURN);
    EXPECT_EQ(ToolRender(image), (BitmapToolsGrid{"......", ".GM...", ".B....", "......"}));
}

// Clearing forgets the image and what floats over it; a later event does
// nothing.
TEST_F(BitmapToolsTest, ClearedToolsIgnoreTheMouse)
{
    Lift(1, 1, 2, 1);
    tools.Clear();
    EXPECT_FALSE(tools.HasSelection());
    EXPECT_EQ(tools.GetImage(), nullptr);
    EXPECT_FALSE(Press(1, 1));
    EXPECT_FALSE(tools.Key(WXK_RETURN));
    EXPECT_EQ(ToolRender(image), kStart);
}

}  // namespace
