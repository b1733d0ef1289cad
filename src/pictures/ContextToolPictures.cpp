/*
 * Supplies the small pictures for commands on sizers, borders, alignment, menus and bitmap
 * editing, either as XPM data or as a ready wxBitmap. The drawings are constant string arrays
 * private to this file, and a switch maps a ContextPicture value to its array, passing values it
 * has no array for to ControlToolXpm. ContextPictureBitmap sits on top of that lookup: it first
 * serves a few pictures borrowed from the tree, tool and clipboard images, then converts the XPM
 * data. Nothing is cached here, so repeated calls build the bitmap again.
 */
#include "pictures/ContextToolPictures.h"

#include "model/ItemTypes.h"
#include "pictures/ProgramBitmaps.h"

namespace
{

// Each image uses exactly the colours it lists; "None" is the transparent one.

const char* const kGrowHorizontallyXpm[] = {
    "16 16 4 1", ". c None", "k c #000000", "l c #C0C0C0", "r c #E00000",
    "................",
    "................",
    "................",
    "................",
    ".....kkkkkk.....",
    ".....kllllk.....",
    "..r..kllllk..r..",
    ".rr..kllllk..rr.",
    "rrrr.kllllk.rrrr",
    ".rr..kllllk..rr.",
    "..r..kllllk..r..",
    ".....kkkkkk.....",
    "................",
    "................",
    "................",
    "................",
};

// Counterpart of the growing picture: the block is 4 pixels wide here instead of 6, and the red
// arrows have their tips next to the block, pointing inwards. Keep the two apart in both respects,
// since at this size the arrow direction alone is easy to miss.
const char* const kShrinkHorizontallyXpm[] = {
    "16 16 4 1", ". c None", "k c #000000", "l c #C0C0C0", "r c #E00000",
    "................",
    "................",
    "................",
    "................",
    "......kkkk......",
    "......kllk......",
    "..r...kllk...r..",
    "..rr..kllk..rr..",
    "rrrrr.kllk.rrrrr",
    "..rr..kllk..rr..",
    "..r...kllk...r..",
    "......kkkk......",
    "................",
    "................",
    "................",
    "................",
};

// The arrowheads point away from the block, up above it and down below it. The block is 6 rows
// high, against 4 in the shrinking picture, with the same width of 8.
const char* const kGrowVerticallyXpm[] = {
    "16 16 4 1", ". c None", "k c #000000", "l c #C0C0C0", "r c #E00000",
    "........r.......",
    ".......rrr......",
    "......rrrrr.....",
    "........r.......",
    "................",
    "....kkkkkkkk....",
    "....kllllllk....",
    "....kllllllk....",
    "....kllllllk....",
    "....kllllllk....",
    "....kkkkkkkk....",
    "................",
    "........r.......",
    "......rrrrr.....",
    ".......rrr......",
    "........r.......",
};

// The arrows are turned round to point at the block, whose height drops to 4 rows. The shorter
// block frees the two extra rows that the arrow shafts take at the top and bottom edges.
const char* const kShrinkVerticallyXpm[] = {
    "16 16 4 1", ". c None", "k c #000000", "l c #C0C0C0", "r c #E00000",
    "........r.......",
    "........r.......",
    "......rrrrr.....",
    ".......rrr......",
    "........r.......",
    "................",
    "....kkkkkkkk....",
    "....kllllllk....",
    "....kllllllk....",
    "....kkkkkkkk....",
    "................",
    "........r.......",
    ".......rrr......",
    "......rrrrr.....",
    "........r.......",
    "........r.......",
};

// The blue frame is the outer limit and the block is the item, so a larger border shows as a
// smaller block. Here the block is 4 by 4 and leaves 5 empty columns between itself and the frame
// on either side, crossed by diagonal marks from the corners.
const char* const kGrowBorderXpm[] = {
    "16 16 4 1", ". c None", "b c #0000C0", "k c #000000", "l c #C0C0C0",
    "bbbbbbbbbbbbbbbb",
    "b..............b",
    "b.bb........bb.b",
    "b.bb........bb.b",
    "b...b......b...b",
    "b....b....b....b",
    "b.....kkkk.....b",
    "b.....kllk.....b",
    "b.....kllk.....b",
    "b.....kkkk.....b",
    "b....b....b....b",
    "b...b......b...b",
    "b.bb........bb.b",
    "b.bb........bb.b",
    "b..............b",
    "bbbbbbbbbbbbbbbb",
};

// Same blue frame as the growing picture, but the block is 8 by 8, which leaves 3 columns between
// it and the frame. The corner marks are shorter to match.
const char* const kShrinkBorderXpm[] = {
    "16 16 4 1", ". c None", "b c #0000C0", "k c #000000", "l c #C0C0C0",
    "bbbbbbbbbbbbbbbb",
    "bb............bb",
    "b.bb........bb.b",
    "b.bb........bb.b",
    "b...kkkkkkkk...b",
    "b...kllllllk...b",
    "b...kllllllk...b",
    "b...kllllllk...b",
    "b...kllllllk...b",
    "b...kllllllk...b",
    "b...kllllllk...b",
    "b...kkkkkkkk...b",
    "b.bb........bb.b",
    "b.bb........bb.b",
    "bb............bb",
    "bbbbbbbbbbbbbbbb",
};

// First of six border pictures that keep the 8 by 8 block at columns and rows 4 to 11, so that
// just the blue part changes from one to the next. With all sides on, the blue line is 1 pixel
// thick; the single-side pictures use 2.
const char* const kBorderAllXpm[] = {
    "16 16 4 1", ". c None", "b c #0000C0", "k c #000000", "l c #C0C0C0",
    "................",
    ".bbbbbbbbbbbbbb.",
    ".b............b.",
    ".b............b.",
    ".b..kkkkkkkk..b.",
    ".b..kllllllk..b.",
    ".b..kllllllk..b.",
    ".b..kllllllk..b.",
    ".b..kllllllk..b.",
    ".b..kllllllk..b.",
    ".b..kllllllk..b.",
    ".b..kkkkkkkk..b.",
    ".b............b.",
    ".b............b.",
    ".bbbbbbbbbbbbbb.",
    "................",
};

// Without a blue edge the image needs one colour less, so the header says 3 colours. The reader
// takes that many colour lines before the pixel rows, so adding a blue edge here means adding its
// colour line and raising the count together.
const char* const kBorderNoneXpm[] = {
    "16 16 3 1", ". c None", "k c #000000", "l c #C0C0C0",
    "................",
    "................",
    "................",
    "................",
    "....kkkkkkkk....",
    "....kllllllk....",
    "....kllllllk....",
    "....kllllllk....",
    "....kllllllk....",
    "....kllllllk....",
    "....kllllllk....",
    "....kkkkkkkk....",
    "................",
    "................",
    "................",
    "................",
};

// The bar fills columns 1 and 2 over rows 1 to 14, leaving column 3 empty so that it doesn't touch
// the block.
const char* const kBorderLeftXpm[] = {
    "16 16 4 1", ". c None", "b c #0000C0", "k c #000000", "l c #C0C0C0",
    "................",
    ".bb.............",
    ".bb.............",
    ".bb.............",
    ".bb.kkkkkkkk....",
    ".bb.kllllllk....",
    ".bb.kllllllk....",
    ".bb.kllllllk....",
    ".bb.kllllllk....",
    ".bb.kllllllk....",
    ".bb.kllllllk....",
    ".bb.kkkkkkkk....",
    ".bb.............",
    ".bb.............",
    ".bb.............",
    "................",
};

// The left bar turned by a quarter: rows 1 and 2, columns 1 to 14, with row 3 as the gap to the
// block.
const char* const kBorderTopXpm[] = {
    "16 16 4 1", ". c None", "b c #0000C0", "k c #000000", "l c #C0C0C0",
    "................",
    ".bbbbbbbbbbbbbb.",
    ".bbbbbbbbbbbbbb.",
    "................",
    "....kkkkkkkk....",
    "....kllllllk....",
    "....kllllllk....",
    "....kllllllk....",
    "....kllllllk....",
    "....kllllllk....",
    "....kllllllk....",
    "....kkkkkkkk....",
    "................",
    "................",
    "................",
    "................",
};

// Mirror image of the left bar, at columns 13 and 14, with column 12 as the gap.
const char* const kBorderRightXpm[] = {
    "16 16 4 1", ". c None", "b c #0000C0", "k c #000000", "l c #C0C0C0",
    "................",
    ".............bb.",
    ".............bb.",
    ".............bb.",
    "....kkkkkkkk.bb.",
    "....kllllllk.bb.",
    "....kllllllk.bb.",
    "....kllllllk.bb.",
    "....kllllllk.bb.",
    "....kllllllk.bb.",
    "....kllllllk.bb.",
    "....kkkkkkkk.bb.",
    ".............bb.",
    ".............bb.",
    ".............bb.",
    "................",
};

// Mirror image of the top bar, at rows 13 and 14, with row 12 as the gap.
const char* const kBorderBottomXpm[] = {
    "16 16 4 1", ". c None", "b c #0000C0", "k c #000000", "l c #C0C0C0",
    "................",
    "................",
    "................",
    "................",
    "....kkkkkkkk....",
    "....kllllllk....",
    "....kllllllk....",
    "....kllllllk....",
    "....kllllllk....",
    "....kllllllk....",
    "....kllllllk....",
    "....kkkkkkkk....",
    "................",
    ".bbbbbbbbbbbbbb.",
    ".bbbbbbbbbbbbbb.",
    "................",
};

// The dashed grey frame stands for the space the item may use, and it is the same, pixel for
// pixel, in the eight alignment and expansion pictures. The blue block's place inside it carries
// the meaning: here it is 7 wide and starts at column 2, near the left edge.
const char* const kAlignLeftXpm[] = {
    "16 16 4 1", ". c None", "b c #0000C0", "g c #808080", "k c #000000",
    "gg..gg..gg..gg..",
    "...............g",
    "...............g",
    "g...............",
    "g...............",
    "..kkkkkkk......g",
    "..kbbbbbk......g",
    "g.kbbbbbk.......",
    "g.kbbbbbk.......",
    "..kbbbbbk......g",
    "..kkkkkkk......g",
    "g...............",
    "g...............",
    "...............g",
    "...............g",
    "gg..gg..gg..gg..",
};

// The block is again 7 wide but ends at column 13, near the right edge. It is drawn without a
// black outline, which is why the header lists 3 colours and not 4.
const char* const kAlignRightXpm[] = {
    "16 16 3 1", ". c None", "b c #0000C0", "g c #808080",
    "gg..gg..gg..gg..",
    "...............g",
    "...............g",
    "g...............",
    "g...............",
    ".......bbbbbbb.g",
    ".......bbbbbbb.g",
    "g......bbbbbbb..",
    "g......bbbbbbb..",
    ".......bbbbbbb.g",
    ".......bbbbbbb.g",
    "g...............",
    "g...............",
    "...............g",
    "...............g",
    "gg..gg..gg..gg..",
};

// The block is 8 wide at columns 4 to 11, the exact middle of 16. The black stubs above and below
// it at columns 7 and 8 mark the centre line and tell this picture from a plain block.
const char* const kCentreHorizontallyXpm[] = {
    "16 16 4 1", ". c None", "b c #0000C0", "g c #808080", "k c #000000",
    "gg..gg..gg..gg..",
    "...............g",
    ".......kk......g",
    "g......kk.......",
    "g......kk.......",
    "....kkkkkkkk...g",
    "....kbbbbbbk...g",
    "g...kbbbbbbk....",
    "g...kbbbbbbk....",
    "....kbbbbbbk...g",
    "....kkkkkkkk...g",
    "g......kk.......",
    "g......kk.......",
    ".......kk......g",
    "...............g",
    "gg..gg..gg..gg..",
};

// The block runs from column 2 to column 13, so it touches neither side of the dashed frame but
// takes the whole width between. The black marks near its ends and across its middle suggest the
// stretch.
const char* const kExpandHorizontallyXpm[] = {
    "16 16 4 1", ". c None", "b c #0000C0", "g c #808080", "k c #000000",
    "gg..gg..gg..gg..",
    "...............g",
    "...............g",
    "g...............",
    "g...............",
    "..kkkkkkkkkkkk.g",
    "..kbbbbbbbbbbk.g",
    "g.kbkbbbbbbkbk..",
    "g.kkkkkkkkkkkk..",
    "..kbkbbbbbbkbk.g",
    "..kkkkkkkkkkkk.g",
    "g...............",
    "g...............",
    "...............g",
    "...............g",
    "gg..gg..gg..gg..",
};

// The vertical counterpart of the left alignment: a block 6 wide and 7 high that starts at row 2,
// close to the top of the frame.
const char* const kAlignTopXpm[] = {
    "16 16 4 1", ". c None", "b c #0000C0", "g c #808080", "k c #000000",
    "gg..gg..gg..gg..",
    "...............g",
    ".....kkkkkk....g",
    "g....kbbbbk.....",
    "g....kbbbbk.....",
    ".....kbbbbk....g",
    ".....kbbbbk....g",
    "g....kbbbbk.....",
    "g....kkkkkk.....",
    "...............g",
    "...............g",
    "g...............",
    "g...............",
    "...............g",
    "...............g",
    "gg..gg..gg..gg..",
};

// The block has the same 6 by 7 size as in the top alignment, moved down to rows 7 to 13. A black
// base line at row 14 lies directly under it.
const char* const kAlignBottomXpm[] = {
    "16 16 4 1", ". c None", "b c #0000C0", "g c #808080", "k c #000000",
    "gg..gg..gg..gg..",
    "...............g",
    "...............g",
    "g...............",
    "g...............",
    "...............g",
    "...............g",
    "g....kkkkkk.....",
    "g....kbbbbk.....",
    ".....kbbbbk....g",
    ".....kbbbbk....g",
    "g....kbbbbk.....",
    "g....kbbbbk.....",
    ".....kkkkkk....g",
    "..kkkkkkkkkkkk.g",
    "gg..gg..gg..gg..",
};

// The horizontal centring picture turned by a quarter: the block covers rows 4 to 11, and the
// stubs at rows 7 and 8 stick out to the left and right.
const char* const kCentreVerticallyXpm[] = {
    "16 16 4 1", ". c None", "b c #0000C0", "g c #808080", "k c #000000",
    "gg..gg..gg..gg..",
    "...............g",
    "...............g",
    "g...............",
    "g....kkkkkk.....",
    ".....kbbbbk....g",
    ".....kbbbbk....g",
    "g.kkkkbbbbkkkk..",
    "g.kkkkbbbbkkkk..",
    ".....kbbbbk....g",
    ".....kbbbbk....g",
    "g....kkkkkk.....",
    "g...............",
    "...............g",
    "...............g",
    "gg..gg..gg..gg..",
};

// The block takes rows 2 to 13, the full height inside the frame, and keeps the 6 columns of the
// top and bottom alignment. It is the horizontal expansion turned on its side, with the black
// marks near the upper and lower ends.
const char* const kExpandVerticallyXpm[] = {
    "16 16 4 1", ". c None", "b c #0000C0", "g c #808080", "k c #000000",
    "gg..gg..gg..gg..",
    "...............g",
    ".....kkkkkk....g",
    "g....kbbkbk.....",
    "g....kbkkkk.....",
    ".....kbbkbk....g",
    ".....kbbkbk....g",
    "g....kbbkbk.....",
    "g....kbbkbk.....",
    ".....kbbkbk....g",
    ".....kbbkbk....g",
    "g....kbkkkk.....",
    "g....kbbkbk.....",
    ".....kkkkkk....g",
    "...............g",
    "gg..gg..gg..gg..",
};

// The frame has the dash pattern of the alignment pictures, but in blue. The item sits in the
// upper left corner, and an arrow towards the lower right corner shows it taking a share of the
// free space.
const char* const kProportionalXpm[] = {
    "16 16 4 1", ". c None", "b c #0000C0", "k c #000000", "l c #C0C0C0",
    "bb..bb..bb..bb..",
    "...............b",
    "..kkkkkk.......b",
    "b.kllllk........",
    "b.kllllk........",
    "..kllllk.......b",
    "..kllllk.......b",
    "b.kkkkkk........",
    "b...............",
    ".........k.....b",
    "..........k....b",
    "b..........k.k..",
    "b...........kk..",
    "...........kkk.b",
    "...............b",
    "bb..bb..bb..bb..",
};

// The red diagonal has a head at both ends and stays inside the block, so the picture speaks of
// the item's own size and not of the space around it.
const char* const kAdjustMinSizeXpm[] = {
    "16 16 4 1", ". c None", "k c #000000", "l c #C0C0C0", "r c #E00000",
    "................",
    "................",
    "..kkkkkkkkkkkk..",
    "..kllllllllllk..",
    "..klllllrrrrlk..",
    "..klllllllrrlk..",
    "..kllllllrlrlk..",
    "..klllllrllrlk..",
    "..klrllrlllllk..",
    "..klrlrllllllk..",
    "..klrrlllllllk..",
    "..klrrrrlllllk..",
    "..kllllllllllk..",
    "..kkkkkkkkkkkk..",
    "................",
    "................",
};

// Red 3 by 3 handles cover the four corners of the block, and a black 4 by 2 mark fills its
// centre. The handles replace the block's corner pixels, so the outline has to stop beside them.
const char* const kFixedMinSizeXpm[] = {
    "16 16 4 1", ". c None", "k c #000000", "l c #C0C0C0", "r c #E00000",
    "................",
    ".rrr........rrr.",
    ".rrrkkkkkkkkrrr.",
    ".rrrllllllllrrr.",
    "..kllllllllllk..",
    "..kllllllllllk..",
    "..kllllllllllk..",
    "..klllkkkklllk..",
    "..klllkkkklllk..",
    "..kllllllllllk..",
    "..kllllllllllk..",
    "..kllllllllllk..",
    ".rrrllllllllrrr.",
    ".rrrkkkkkkkkrrr.",
    ".rrr........rrr.",
    "................",
};

// Two separate parts: an existing red-framed sizer in rows 0 to 8, and below it, after an empty
// row, a dashed blue area with a plus sign for what gets added behind it. Red is the sizer and
// blue the new place.
const char* const kAppendSizersXpm[] = {
    "16 16 5 1", ". c None", "b c #0000C0", "k c #000000", "l c #C0C0C0", "r c #E00000",
    "rrrrrrrrrrrrrrrr",
    "r..............r",
    "r.kkkkkkkkkkkk.r",
    "r.kllllllllllk.r",
    "r.kllllllllllk.r",
    "r.kllllllllllk.r",
    "r.kkkkkkkkkkkk.r",
    "r..............r",
    "rrrrrrrrrrrrrrrr",
    "................",
    "bb..bb..bb..bb..",
    ".......bb......b",
    "....bbbbbbbb...b",
    "b......bb.......",
    "b...............",
    "..bb..bb..bb..bb",
};

// The nesting carries the meaning: the dashed blue frame is outermost, the red sizer frame lies
// inside it, and the block is innermost. A new level thus appears between the outer space and the
// item, unlike the side-by-side parts of the appending picture.
const char* const kInsertSizersXpm[] = {
    "16 16 5 1", ". c None", "b c #0000C0", "k c #000000", "l c #C0C0C0", "r c #E00000",
    "bb..bb..bb..bb..",
    "...............b",
    "..rrrrrrrrrrrr.b",
    "b.r..........r..",
    "b.r..........r..",
    "..r.kkkkkkkk.r.b",
    "..r.kllllllk.r.b",
    "b.r.kllllllk.r..",
    "b.r.kllllllk.r..",
    "..r.kllllllk.r.b",
    "..r.kkkkkkkk.r.b",
    "b.r..........r..",
    "b.r..........r..",
    "..rrrrrrrrrrrr.b",
    "...............b",
    "bb..bb..bb..bb..",
};

// In the sizer pictures red is the sizer's outline and the grey blocks are its items. Three
// blocks, 12 wide and 4 high, are stacked at rows 2, 6 and 10 without a gap, so their outlines
// form double black lines. The single white pixel in the corner of a block is a highlight.
const char* const kAddVBoxSizerXpm[] = {
    "16 16 6 1", ". c None", "b c #0000C0", "k c #000000", "l c #C0C0C0", "r c #E00000", "w c #FFFFFF",
    "rrrrrrrrrrrrrrrr",
    "r..............r",
    "r.kkkkkkkkkkkk.r",
    "r.kwlllllllllk.b",
    "r.kllllllllllk.b",
    "r.kkkkkkkkkkkk.b",
    "r.kkkkkkkkkkkk.b",
    "r.kwlllllllllk.b",
    "r.kllllllllllk.b",
    "r.kkkkkkkkkkkk.b",
    "r.kkkkkkkkkkkk.b",
    "r.kwlllllllllk.b",
    "r.kllllllllllk.b",
    "r.kkkkkkkkkkkk.r",
    "r..............r",
    "rrrrrrrrrrrrrrrr",
};

// The same three items side by side: blocks 4 wide begin at columns 2, 6 and 10, and reach from
// row 2 to row 13.
const char* const kAddHBoxSizerXpm[] = {
    "16 16 6 1", ". c None", "b c #0000C0", "k c #000000", "l c #C0C0C0", "r c #E00000", "w c #FFFFFF",
    "rrrrrrrrrrrrrrrr",
    "r..............r",
    "r.kkkkkkkkkkkk.r",
    "r.kwlkkwlkkwlk.r",
    "r.kllkkllkkllk.r",
    "r.kllkkllkkllk.r",
    "r.kllkkllkkllk.r",
    "r.kllkkllkkllk.r",
    "r.kllkkllkkllk.r",
    "r.kllkkllkkllk.r",
    "r.kllkkllkkllk.r",
    "r.kllkkllkkllk.r",
    "r.kllkkllkkllk.r",
    "r.kkkkkkkkkkkk.r",
    "r..............r",
    "rrrbbbbbbbbbbrrr",
};

// The top edge of the red box is at row 2 and open from column 2 to 7, where blue strokes stand
// for the caption. The caption uses up the upper rows, so two stacked items fit here and not three
// as in the plain vertical sizer.
const char* const kAddVStaticBoxSizerXpm[] = {
    "16 16 6 1", ". c None", "b c #0000C0", "k c #000000", "l c #C0C0C0", "r c #E00000", "w c #FFFFFF",
    "................",
    "...bbbb.........",
    "rr......rrrrrrrr",
    "r..bbbb........r",
    "r..............r",
    "r..kkkkkkkkkk..r",
    "r..kwlllllllk..r",
    "r..kllllllllk..r",
    "r..kkkkkkkkkk..r",
    "r..............r",
    "r..kkkkkkkkkk..r",
    "r..kwlllllllk..r",
    "r..kllllllllk..r",
    "r..kkkkkkkkkk..r",
    "r..............r",
    "rrrrrrrrrrrrrrrr",
};

// The same captioned box as in the vertical version, with two items side by side, 6 columns wide
// each. Changes to the caption or box edge belong in both pictures, or the pair stops matching.
const char* const kAddHStaticBoxSizerXpm[] = {
    "16 16 6 1", ". c None", "b c #0000C0", "k c #000000", "l c #C0C0C0", "r c #E00000", "w c #FFFFFF",
    "................",
    "...bbbb.........",
    "rr......rrrrrrrr",
    "r..bbbb........r",
    "r..............r",
    "r.kkkkkkkkkkkk.r",
    "r.kwlllkkwlllk.r",
    "r.kllllkkllllk.r",
    "r.kllllkkllllk.r",
    "r.kllllkkllllk.r",
    "r.kllllkkllllk.r",
    "r.kllllkkllllk.r",
    "r.kllllkkllllk.r",
    "r.kkkkkkkkkkkk.r",
    "r..............r",
    "rrrrrrrrrrrrrrrr",
};

// Four equal cells of 6 by 6, beginning at columns and rows 2 and 8. The equal size is what
// separates this picture from the flexible grid.
const char* const kAddGridSizerXpm[] = {
    "16 16 6 1", ". c None", "b c #0000C0", "k c #000000", "l c #C0C0C0", "r c #E00000", "w c #FFFFFF",
    "rrrrrrrrrrrrrrrr",
    "r..............r",
    "r.kkkkkkkkkkkk.r",
    "r.kwlllkkwlllk.r",
    "r.kllllkkllllk.r",
    "r.kllllkkllllk.r",
    "r.kllllkkllllk.r",
    "r.kkkkkkkkkkkkbr",
    "r.kkkkkkkkkkkk.r",
    "r.kwlllkkwlllk.r",
    "r.kllllkkllllk.r",
    "r.kllllkkllllk.r",
    "r.kllllkkllllk.r",
    "r.kkkkkkkkkkkk.r",
    "r......b.......r",
    "rrrrrrrrrrrrrrrr",
};

// Also two by two cells, but unequal: the columns are 4 and 8 wide, the rows 7 and 5 high. That
// shows a grid whose columns and rows take sizes of their own.
const char* const kAddFlexGridSizerXpm[] = {
    "16 16 6 1", ". c None", "b c #0000C0", "k c #000000", "l c #C0C0C0", "r c #E00000", "w c #FFFFFF",
    "rrrrrrrrrrrrrrrr",
    "r..............r",
    "r.kkkkkkkkkkkk.r",
    "r.kwlkkwlllllk.r",
    "r.kllkkllllllk.r",
    "r.kllkkllllllk.b",
    "r.kllkkllllllk.r",
    "r.kllkkllllllk.r",
    "r.kkkkkkkkkkkk.r",
    "r.kkkkkkkkkkkk.r",
    "r.kwlkkwlllllk.r",
    "r.kllkkllllllk.r",
    "r.kllkkllllllk.r",
    "r.kkkkkkkkkkkk.r",
    "r..............r",
    "rrrrrbrrrrrrrrrr",
};

// The white front tab starts one row higher than the grey one behind it and has no line towards
// the page below it, which makes it look selected. The coloured bars on the white panel stand for
// the page's content.
const char* const kAddNotebookXpm[] = {
    "16 16 6 1", ". c None", "b c #0000C0", "k c #000000", "l c #C0C0C0", "r c #E00000", "w c #FFFFFF",
    "................",
    "kkkkkk..........",
    "kwwwwkkkkk......",
    "kwwwwklllk......",
    "kwwwwkkkkkkkkkkk",
    "kllllllllllllllk",
    "kllllllllllllllk",
    "kllkkkkkkkkkkllk",
    "kllkwwwwwwwwkllk",
    "kllkwbbbbbbwkllk",
    "kllkwwwwwwwwkllk",
    "kllkwrrrrwwwkllk",
    "kllkkkkkkkkkkllk",
    "kllllllllllllllk",
    "kllllllllllllllk",
    "kkkkkkkkkkkkkkkk",
};

// Dark lines at the top and left and white ones at the bottom and right make the button look
// pressed in; swapping them would make it look raised. With 8 colours and 16 rows the array holds
// 1 + 8 + 16 = 25 strings, the header included.
const char* const kAddToggleButtonXpm[] = {
    "16 16 8 1", ". c None", "g c #808080", "k c #000000", "l c #C0C0C0", "r c #E00000", "s c #80C0FF", "w c #FFFFFF", "y c #FFD800",
    "kkkkkkkkkkkkkkkw",
    "kggggggggggggggw",
    "kglllllllllllllw",
    "kglllllllllllllw",
    "kgllsssssssssllw",
    "kgllsssssyyssllw",
    "kgllsssssyyssllw",
    "kgllsssssssssllw",
    "kgllsssssssssllw",
    "kgllsssssssssllw",
    "kgllsssssssssllw",
    "kgllsrrrrrrrsllw",
    "kgllrrrrrrrrrllw",
    "kglllllllllllllw",
    "kglllllllllllllw",
    "wwwwwwwwwwwwwwww",
};

// The three menu pictures share the menubar in rows 0 to 3 and the outline of the menu that drops
// from it, and differ in the entries. Blue marks the new entry: here a box with a separate mark at
// its right end, like the arrow of an entry that opens a further menu.
const char* const kAddSubMenuXpm[] = {
    "16 16 5 1", ". c None", "b c #0000C0", "g c #808080", "k c #000000", "w c #FFFFFF",
    "kkkkkkkkkkkkkkkk",
    "kggggggggggggggk",
    "kgwwwwggwwwwgggk",
    "kkkkkkkkkkkkkkkk",
    "......kwwwwwwwwk",
    "......kwwwwwwwwk",
    "......kwggggwwwk",
    "......kwwwwwwwwk",
    "......kbbbbbwbbk",
    "......kbwwwbwwbk",
    "......kbbbbbwbbk",
    "......kwwwwwwwwk",
    "......kwwwwwwwwk",
    "......kwggggwwwk",
    "......kwwwwwwwwk",
    "......kkkkkkkkkk",
};

// The blue box spans the full inner width of the menu, without the mark at the right that
// distinguishes the submenu picture.
const char* const kAddMenuItemXpm[] = {
    "16 16 5 1", ". c None", "b c #0000C0", "g c #808080", "k c #000000", "w c #FFFFFF",
    "kkkkkkkkkkkkkkkk",
    "kggggggggggggggk",
    "kgwwwwggwwwwgggk",
    "kkkkkkkkkkkkkkkk",
    "......kwwwwwwwwk",
    "......kwwwwwwwwk",
    "......kwggggggwk",
    "......kwwwwwwwwk",
    "......kbbbbbbbbk",
    "......kbwwwwwwbk",
    "......kbbbbbbbbk",
    "......kwwwwwwwwk",
    "......kwwwwwwwwk",
    "......kwggggggwk",
    "......kwwwwwwwwk",
    "......kkkkkkkkkk",
};

// The colours change roles here: the grey line across row 9 is the separator, and the blue bars
// above and below it are the entries it divides.
const char* const kAddMenuSeparatorXpm[] = {
    "16 16 5 1", ". c None", "b c #0000C0", "g c #808080", "k c #000000", "w c #FFFFFF",
    "kkkkkkkkkkkkkkkk",
    "kggggggggggggggk",
    "kgwwwwggwwwwgggk",
    "kkkkkkkkkkkkkkkk",
    "......kwwwwwwwwk",
    "......kwwwwwwwwk",
    "......kwbbbbbbwk",
    "......kwwwwwwwwk",
    "......kwwwwwwwwk",
    "......kggggggggk",
    "......kwwwwwwwwk",
    "......kwwwwwwwwk",
    "......kwwwwwwwwk",
    "......kwbbbbbbwk",
    "......kwwwwwwwwk",
    "......kkkkkkkkkk",
};

// From here on the images are 16 by 15, one row less than those above, and the header says so.
// Adding a row without changing the header would leave that row unread. The outline alternates
// black and white so that it shows on light and dark backgrounds alike.
const char* const kSelectAreaXpm[] = {
    "16 15 3 1", ". c None", "k c #000000", "w c #FFFFFF",
    "................",
    ".kkwwkkwwkkwwkk.",
    ".k............w.",
    ".k............w.",
    ".w............k.",
    ".w............k.",
    ".k............w.",
    ".k............w.",
    ".w............k.",
    ".w............k.",
    ".k............w.",
    ".k............w.",
    ".w............k.",
    ".wkkwwkkwwkkwwk.",
    "................",
};

// Drawn from the pink end at the upper right to the dark point at the lower left, in several
// shades to keep the parts distinct at this size. The body is moved one column to the left per
// row, which gives the 45 degree slant.
const char* const kPencilXpm[] = {
    "16 15 7 1", ". c None", "k c #000000", "l c #C0C0C0", "n c #404040", "o c #C08040", "p c #FF80C0", "y c #FFD800",
    "............kk..",
    "...........kppk.",
    "..........kppppk",
    ".........klkppk.",
    "........kyylkk..",
    ".......kyyyyk...",
    "......kyyyyk....",
    ".....kyyyyk.....",
    "....kyyyyk......",
    "...kyyyyk.......",
    "..koyyyk........",
    "..kooyk.........",
    ".knook..........",
    ".kkkk...........",
    "................",
};

// Black and transparent are all it needs, so the array is the shortest kind here: 1 header + 2
// colours + 15 rows = 18 strings.
const char* const kLineXpm[] = {
    "16 15 2 1", ". c None", "k c #000000",
    "................",
    "..............k.",
    ".............kk.",
    "............kk..",
    "...........kk...",
    "..........kk....",
    ".........kk.....",
    ".......kkk......",
    "......kkk.......",
    ".....kk.........",
    "....kk..........",
    "...kk...........",
    "..kk............",
    ".kk.............",
    "................",
};

// The three rectangle pictures have the same black outline, rows 2 to 12 and columns 1 to 14, and
// are told apart by the inside. This one has a blue line along the outline and is transparent
// within, so it reads as a frame without filling.
const char* const kRectangleXpm[] = {
    "16 15 3 1", ". c None", "b c #0000C0", "k c #000000",
    "................",
    "................",
    ".kkkkkkkkkkkkkk.",
    ".kbbbbbbbbbbbbk.",
    ".kb..........bk.",
    ".kb..........bk.",
    ".kb..........bk.",
    ".kb..........bk.",
    ".kb..........bk.",
    ".kb..........bk.",
    ".kb..........bk.",
    ".kbbbbbbbbbbbbk.",
    ".kkkkkkkkkkkkkk.",
    "................",
    "................",
};

// The blue reaches the black outline on every side, so the shape reads as one solid area with no
// edge colour of its own.
const char* const kPlainRectangleXpm[] = {
    "16 15 3 1", ". c None", "b c #0000C0", "k c #000000",
    "................",
    "................",
    ".kkkkkkkkkkkkkk.",
    ".kbbbbbbbbbbbbk.",
    ".kbbbbbbbbbbbbk.",
    ".kbbbbbbbbbbbbk.",
    ".kbbbbbbbbbbbbk.",
    ".kbbbbbbbbbbbbk.",
    ".kbbbbbbbbbbbbk.",
    ".kbbbbbbbbbbbbk.",
    ".kbbbbbbbbbbbbk.",
    ".kbbbbbbbbbbbbk.",
    ".kkkkkkkkkkkkkk.",
    "................",
    "................",
};

// Inside the black outline come a red ring, a yellow ring and a blue core, so edge and filling
// show as different colours. That sets it apart from the solid rectangle, where the inside has a
// single colour.
const char* const kFilledRectangleXpm[] = {
    "16 15 5 1", ". c None", "b c #0000C0", "k c #000000", "r c #E00000", "y c #FFD800",
    "................",
    "................",
    ".kkkkkkkkkkkkkk.",
    ".krrrrrrrrrrrrk.",
    ".kryyyyyyyyyyrk.",
    ".krybbbbbbbbyrk.",
    ".krybbbbbbbbyrk.",
    ".krybbbbbbbbyrk.",
    ".krybbbbbbbbyrk.",
    ".krybbbbbbbbyrk.",
    ".kryyyyyyyyyyrk.",
    ".krrrrrrrrrrrrk.",
    ".kkkkkkkkkkkkkk.",
    "................",
    "................",
};

// XPM colour keys are case-sensitive: G is the green in the small picture, while g is the grey of
// the dashed frame. The red arrow runs from the picture's upper right corner towards the frame's,
// which shows the size it would grow to.
const char* const kResizeBitmapXpm[] = {
    "16 15 6 1", ". c None", "G c #008000", "g c #808080", "k c #000000", "r c #E00000", "s c #80C0FF",
    "gg..gg..gg..gg..",
    "g.........rrrr..",
    "g...........rrg.",
    "...........r.rg.",
    ".kkkkkkkk.r..r..",
    "gssssssskr......",
    "gsssssssr.....g.",
    ".sssssssk.....g.",
    ".sGGGGGsk.......",
    "gsGGGGGsk.......",
    "gsGGGGGsk.....g.",
    ".sGGGGGsk.....g.",
    ".kkkkkkkk.......",
    "gg..gg..gg..gg..",
    "................",
};

// The black axis at columns 7 and 8 is vertical, because the swap is between left and right. The
// blue triangle is the original and the grey one its reflection, row for row; the red arrow with
// two heads gives the direction.
const char* const kMirrorHorizontallyXpm[] = {
    "16 15 5 1", ". c None", "b c #0000C0", "g c #808080", "k c #000000", "r c #E00000",
    ".......kk.......",
    ".......kk.......",
    ".......kk.......",
    ".....b.kk.g.....",
    "....bb.kk.gg....",
    "...bbb.kk.ggg...",
    "..bbbb.kk.gggg..",
    ".bbbbb.kk.ggggg.",
    "bbbbbb.kk.gggggg",
    ".......kk.......",
    "...r...kk...r...",
    "..rrrrrrrrrrrr..",
    "...r...kk...r...",
    ".......kk.......",
    ".......kk.......",
};

// The axis lies across row 7, and the reflection is between top and bottom: blue rows 0 to 5
// reappear in grey as rows 14 to 9. The red arrow crosses the axis at column 13.
const char* const kMirrorVerticallyXpm[] = {
    "16 15 5 1", ". c None", "b c #0000C0", "g c #808080", "k c #000000", "r c #E00000",
    "...b............",
    "...bb........r..",
    "...bbb......rrr.",
    "...bbbb......r..",
    "...bbbbb.....r..",
    "...bbbbbb....r..",
    ".............r..",
    "kkkkkkkkkkkkkrkk",
    ".............r..",
    "...gggggg....r..",
    "...ggggg.....r..",
    "...gggg......r..",
    "...ggg......rrr.",
    "...gg........r..",
    "...g............",
};

// The arrow bends over the block and its head points down on the right. The blue quarter in the
// block's upper left corner gives the block an orientation, without which a turned square would
// look unchanged.
const char* const kRotateClockwiseXpm[] = {
    "16 15 5 1", ". c None", "b c #0000C0", "g c #808080", "k c #000000", "r c #E00000",
    "...rrrrrr.......",
    "..r......r......",
    ".r........r.....",
    ".r......rrrrr...",
    ".r.......rrr....",
    "..........r.....",
    "....kkkkkkkk....",
    "....kbbbgggk....",
    "....kbbbgggk....",
    "....kbbbgggk....",
    "....kggggggk....",
    "....kggggggk....",
    "....kggggggk....",
    "....kkkkkkkk....",
    "................",
};

// Exact left-to-right mirror of the clockwise picture, row for row. For example, its first row has
// the red pixels at columns 3 to 8, and here they are at columns 7 to 12. Edit both together to
// keep them a pair.
const char* const kRotateCounterClockwiseXpm[] = {
    "16 15 5 1", ". c None", "b c #0000C0", "g c #808080", "k c #000000", "r c #E00000",
    ".......rrrrrr...",
    "......r......r..",
    ".....r........r.",
    "...rrrrr......r.",
    "....rrr.......r.",
    ".....r..........",
    "....kkkkkkkk....",
    "....kgggbbbk....",
    "....kgggbbbk....",
    "....kgggbbbk....",
    "....kggggggk....",
    "....kggggggk....",
    "....kggggggk....",
    "....kkkkkkkk....",
    "................",
};

// Four colour fields, red, green, blue and black, divided by black lines. The last field has the
// colour of the lines, so it runs into them.
const char* const kChooseColourXpm[] = {
    "16 15 5 1", ". c None", "G c #008000", "b c #0000C0", "k c #000000", "r c #E00000",
    "kkkkkkkkkkkkkkkk",
    "krrrrrrkGGGGGGGk",
    "krrrrrrkGGGGGGGk",
    "krrrrrrkGGGGGGGk",
    "krrrrrrkGGGGGGGk",
    "krrrrrrkGGGGGGGk",
    "krrrrrrkGGGGGGGk",
    "kkkkkkkkkkkkkkkk",
    "kbbbbbbkkkkkkkkk",
    "kbbbbbbkkkkkkkkk",
    "kbbbbbbkkkkkkkkk",
    "kbbbbbbkkkkkkkkk",
    "kbbbbbbkkkkkkkkk",
    "kbbbbbbkkkkkkkkk",
    "kkkkkkkkkkkkkkkk",
};

// A pipette held at a slant: dark bulb at the upper right, white tube, and blue in the lower part
// for the colour taken up. The two red pixels in the last row lie just below its tip.
const char* const kPickColourXpm[] = {
    "16 15 6 1", ". c None", "b c #0000C0", "g c #808080", "k c #000000", "r c #E00000", "w c #FFFFFF",
    "...........kkk..",
    "..........kgggk.",
    ".........kggggk.",
    ".......kkkgggk..",
    "........kwkgk...",
    ".......kwwwkk...",
    "......kwwwk.k...",
    ".....kwwwk......",
    "....kwwwk.......",
    "...kbbbk........",
    "..kbbbk.........",
    ".kbbbk..........",
    ".kbbk...........",
    "..kk............",
    "rr..............",
};

}  // namespace

// Returns the XPM strings for a picture. The arrays in this file have static storage, so callers
// may keep the pointer and must not free it. The pointer carries no length: a reader relies on the
// header string, so width, height and colour count there have to agree with the strings that
// follow. The result can be null for a picture without XPM data, and callers have to test for
// that, as ContextPictureBitmap does.
const char* const* ContextPictureXpm(ContextPicture picture)
{
    // Because the switch has a default, a new ContextPicture value without a case compiles and
    // goes on to ControlToolXpm. Add the array and its case together.
    switch (picture)
    {
    // The size pairs and the border pictures come first. A wrong pairing of case and array still
    // compiles, as the arrays all have the same type after conversion to a pointer, so compare the
    // names when editing.
    case ContextPicture::GrowHorizontally: return kGrowHorizontallyXpm;
    case ContextPicture::ShrinkHorizontally: return kShrinkHorizontallyXpm;
    case ContextPicture::GrowVertically: return kGrowVerticallyXpm;
    case ContextPicture::ShrinkVertically: return kShrinkVerticallyXpm;
    case ContextPicture::GrowBorder: return kGrowBorderXpm;
    case ContextPicture::ShrinkBorder: return kShrinkBorderXpm;
    case ContextPicture::BorderAll: return kBorderAllXpm;
    case ContextPicture::BorderNone: return kBorderNoneXpm;
    case ContextPicture::BorderLeft: return kBorderLeftXpm;
    case ContextPicture::BorderTop: return kBorderTopXpm;
    case ContextPicture::BorderRight: return kBorderRightXpm;
    case ContextPicture::BorderBottom: return kBorderBottomXpm;
    // The position cases follow the order of the arrays: the horizontal four, then the vertical
    // four.
    case ContextPicture::AlignLeft: return kAlignLeftXpm;
    case ContextPicture::AlignRight: return kAlignRightXpm;
    case ContextPicture::CentreHorizontally: return kCentreHorizontallyXpm;
    case ContextPicture::ExpandHorizontally: return kExpandHorizontallyXpm;
    case ContextPicture::AlignTop: return kAlignTopXpm;
    case ContextPicture::AlignBottom: return kAlignBottomXpm;
    case ContextPicture::CentreVertically: return kCentreVerticallyXpm;
    case ContextPicture::ExpandVertically: return kExpandVerticallyXpm;
    case ContextPicture::Proportional: return kProportionalXpm;
    case ContextPicture::AdjustMinSize: return kAdjustMinSizeXpm;
    case ContextPicture::FixedMinSize: return kFixedMinSizeXpm;
    case ContextPicture::AppendSizers: return kAppendSizersXpm;
    case ContextPicture::InsertSizers: return kInsertSizersXpm;
    case ContextPicture::AddVBoxSizer: return kAddVBoxSizerXpm;
    case ContextPicture::AddHBoxSizer: return kAddHBoxSizerXpm;
    case ContextPicture::AddVStaticBoxSizer: return kAddVStaticBoxSizerXpm;
    case ContextPicture::AddHStaticBoxSizer: return kAddHStaticBoxSizerXpm;
    case ContextPicture::AddGridSizer: return kAddGridSizerXpm;
    case ContextPicture::AddFlexGridSizer: return kAddFlexGridSizerXpm;
    case ContextPicture::AddNotebook: return kAddNotebookXpm;
    case ContextPicture::AddToggleButton: return kAddToggleButtonXpm;
    case ContextPicture::AddSubMenu: return kAddSubMenuXpm;
    case ContextPicture::AddMenuItem: return kAddMenuItemXpm;
    case ContextPicture::AddMenuSeparator: return kAddMenuSeparatorXpm;
    // The pictures from this case to the last one are 16 by 15, the ones before it 16 by 16. Code
    // that lays out both kinds together has to allow for the different height.
    case ContextPicture::SelectArea: return kSelectAreaXpm;
    case ContextPicture::Pencil: return kPencilXpm;
    case ContextPicture::Line: return kLineXpm;
    case ContextPicture::Rectangle: return kRectangleXpm;
    case ContextPicture::PlainRectangle: return kPlainRectangleXpm;
    case ContextPicture::FilledRectangle: return kFilledRectangleXpm;
    case ContextPicture::ResizeBitmap: return kResizeBitmapXpm;
    case ContextPicture::MirrorHorizontally: return kMirrorHorizontallyXpm;
    case ContextPicture::MirrorVertically: return kMirrorVerticallyXpm;
    case ContextPicture::RotateClockwise: return kRotateClockwiseXpm;
    case ContextPicture::RotateCounterClockwise: return kRotateCounterClockwiseXpm;
    case ContextPicture::ChooseColour: return kChooseColourXpm;
    case ContextPicture::PickColour: return kPickColourXpm;
    // Leaves the switch so that the fallback after it runs.
    default: break;
    }
    // Spacer, NewBitmap, BitmapFromFile and BitmapFromClipboard also end up here if asked for as
    // XPM, since their substitutes exist as bitmaps in ContextPictureBitmap and not as arrays in
    // this file.
    return ControlToolXpm(picture);
}

// Returns the picture as a bitmap by value, or wxNullBitmap if there is no XPM data for it, so
// callers should check IsOk() before drawing. Use this function instead of ContextPictureXpm
// wherever a borrowed picture may be asked for.
wxBitmap ContextPictureBitmap(ContextPicture picture)
{
    // The borrowed pictures have to be picked out before the XPM lookup, which has no case for
    // them. For example, BitmapFromClipboard returns the Paste tool picture at once and never
    // reaches ContextPictureXpm.
    switch (picture)
    {
    case ContextPicture::Spacer: return TreeImageBitmap(TreeImage::Spacer);
    case ContextPicture::NewBitmap: return ToolPictureBitmap(ToolPicture::NewProject);
    case ContextPicture::BitmapFromFile: return ToolPictureBitmap(ToolPicture::OpenFile);
    case ContextPicture::BitmapFromClipboard: return ToolPictureBitmap(ToolPicture::Paste);
    default: break;
    }
    // For Pencil this yields the array in this file, for a value without a case whatever
    // ControlToolXpm returns.
    const char* const* xpm = ContextPictureXpm(picture);
    // The wxBitmap constructor reads the header string through the pointer, so null must be turned
    // into wxNullBitmap before it gets that far.
    return xpm ? wxBitmap(xpm) : wxNullBitmap;
}
