// The add-control pictures of the dialog context toolbars.
#include "pictures/ContextToolPictures.h"

namespace
{

// Each image uses exactly the colours it lists; "None" is the transparent one.

const char* const kInsertAfterXpm[] = {
    "16 16 5 1", ". c None", "b c #0000C0", "k c #000000", "l c #C0C0C0", "r c #E00000",
    "................",
    "kkkkkkkkk.......",
    "klllllllk.......",
    "klllllllk...rr..",
    "klllllllk...rr..",
    "klllllllk...rr..",
    "kkkkkkkkk...rr..",
    "............rr..",
    "............rr..",
    "kkkkkkkkk...rr..",
    "kbbbbbbbk...rr..",
    "kbbbbbbbk...rr..",
    "kbbbbbbbk.rrrrrr",
    "kbbbbbbbk..rrrr.",
    "kkkkkkkkk...rr..",
    "................",
};

// The kInsertAfterXpm picture turned upside down row for row: the blue block stands above the grey
// one and the red arrow points up. A change to either picture has to be mirrored in the other, or
// the pair no longer matches.
const char* const kInsertBeforeXpm[] = {
    "16 16 5 1", ". c None", "b c #0000C0", "k c #000000", "l c #C0C0C0", "r c #E00000",
    "................",
    "kkkkkkkkk...rr..",
    "kbbbbbbbk..rrrr.",
    "kbbbbbbbk.rrrrrr",
    "kbbbbbbbk...rr..",
    "kbbbbbbbk...rr..",
    "kkkkkkkkk...rr..",
    "............rr..",
    "............rr..",
    "kkkkkkkkk...rr..",
    "klllllllk...rr..",
    "klllllllk...rr..",
    "klllllllk...rr..",
    "klllllllk.......",
    "kkkkkkkkk.......",
    "................",
};

// A raised button face: white along the top and left edges and black along the right and bottom
// ones make the light seem to come from the upper left. The black bar in columns 4 to 11 stands
// for the caption.
const char* const kAddButtonXpm[] = {
    "16 16 4 1", ". c None", "k c #000000", "l c #C0C0C0", "w c #FFFFFF",
    "................",
    "................",
    "................",
    "wwwwwwwwwwwwwwwk",
    "wllllllllllllllk",
    "wllllllllllllllk",
    "wllllllllllllllk",
    "wllllllllllllllk",
    "wlllkkkkkkkklllk",
    "wllllllllllllllk",
    "wllllllllllllllk",
    "wllllllllllllllk",
    "kkkkkkkkkkkkkkkk",
    "................",
    "................",
    "................",
};

// An 8 x 8 box with a red tick, and a blue bar in columns 10 to 15 of row 8 for the label.
// kAddRadioButtonXpm has its bar in the same place, so the two line up as siblings.
const char* const kAddCheckBoxXpm[] = {
    "16 16 5 1", ". c None", "b c #0000C0", "k c #000000", "r c #E00000", "w c #FFFFFF",
    "................",
    "................",
    "................",
    "................",
    "kkkkkkkk........",
    "kwwwwwrk........",
    "kwwwwrwk........",
    "kwrwrwwk........",
    "kwrwrwwk..bbbbbb",
    "kwrrwwwk........",
    "kwwrwwwk........",
    "kkkkkkkk........",
    "................",
    "................",
    "................",
    "................",
};

// A round button of 8 x 8 with a 2 x 2 dot in the middle, which shows it as the chosen one. Box
// size, row and label bar agree with kAddCheckBoxXpm; the shape and the mark alone tell them
// apart.
const char* const kAddRadioButtonXpm[] = {
    "16 16 4 1", ". c None", "b c #0000C0", "k c #000000", "w c #FFFFFF",
    "................",
    "................",
    "................",
    "................",
    "..kkkk..........",
    ".kwwwwk.........",
    "kwwwwwwk........",
    "kwwkkwwk........",
    "kwwkkwwk..bbbbbb",
    "kwwwwwwk........",
    ".kwwwwk.........",
    "..kkkk..........",
    "................",
    "................",
    "................",
    "................",
};

// The blue run in columns 2 to 6 of the top frame line is the group's title. The upper button is
// solid black and the lower one has a white middle, so one of the two reads as chosen. The inside
// is transparent and takes on the colour of whatever lies behind it.
const char* const kAddRadioBoxXpm[] = {
    "16 16 5 1", ". c None", "b c #0000C0", "g c #808080", "k c #000000", "w c #FFFFFF",
    "................",
    "ggbbbbbggggggggg",
    "g..............g",
    "g..............g",
    "g..kk..........g",
    "g.kkkk..bbbbbb.g",
    "g.kkkk.........g",
    "g..kk..........g",
    "g..............g",
    "g..............g",
    "g..kk..........g",
    "g.kwwk..bbbbbb.g",
    "g.kwwk.........g",
    "g..kk..........g",
    "g..............g",
    "gggggggggggggggg",
};

// The blue band of rows 5 to 7 is the selected entry, its text drawn white on blue, between grey
// lines for the unselected ones. The black frame fills the full 16 x 16, so nothing behind the
// picture shows through.
const char* const kAddListBoxXpm[] = {
    "16 16 5 1", ". c None", "b c #0000C0", "g c #808080", "k c #000000", "w c #FFFFFF",
    "kkkkkkkkkkkkkkkk",
    "kwwwwwwwwwwwwwwk",
    "kwwwwwwwwwwwwwwk",
    "kwgggggggggggwwk",
    "kwwwwwwwwwwwwwwk",
    "kbbbbbbbbbbbbbbk",
    "kbwwwwwwwwwwwbbk",
    "kbbbbbbbbbbbbbbk",
    "kwwwwwwwwwwwwwwk",
    "kwgggggggggggwwk",
    "kwwwwwwwwwwwwwwk",
    "kwwwwwwwwwwwwwwk",
    "kwgggggggggggwwk",
    "kwwwwwwwwwwwwwwk",
    "kwwwwwwwwwwwwwwk",
    "kkkkkkkkkkkkkkkk",
};

// A white, black-framed field that can be typed into, with a grey drop-down button on its right.
// The arrow on the button is three pixels wide in row 8 and one pixel in row 9.
const char* const kAddComboBoxXpm[] = {
    "16 16 5 1", ". c None", "b c #0000C0", "k c #000000", "l c #C0C0C0", "w c #FFFFFF",
    "................",
    "................",
    "................",
    "kkkkkkkkkkwwwwwk",
    "kwwwwwwwwwwllllk",
    "kwwwwwwwwwwllllk",
    "kwwwwwwwwwwllllk",
    "kwwwwwwwwwwllllk",
    "kwbbbbbbwwwkkklk",
    "kwwwwwwwwwwlkllk",
    "kwwwwwwwwwwllllk",
    "kwwwwwwwwwwllllk",
    "kkkkkkkkkkkkkkkk",
    "................",
    "................",
    "................",
};

// The drop-down of kAddComboBoxXpm without a field to type in: here the text part is grey and
// raised like a button, and a black line in column 10 parts it from the arrow. Keep the text part
// grey, or the two pictures become hard to tell apart.
const char* const kAddChoiceXpm[] = {
    "16 16 5 1", ". c None", "b c #0000C0", "k c #000000", "l c #C0C0C0", "w c #FFFFFF",
    "................",
    "................",
    "................",
    "wwwwwwwwwwwwwwwk",
    "wlllllllllkllllk",
    "wlllllllllkllllk",
    "wlllllllllkllllk",
    "wlllllllllkllllk",
    "wlbbbbbbblklkkkk",
    "wlllllllllkllklk",
    "wlllllllllkllllk",
    "wlllllllllkllllk",
    "kkkkkkkkkkkkkkkk",
    "................",
    "................",
    "................",
};

// The thumb lies across the groove, so rows 8 and 9 hold both: groove pixels to the left and
// right, thumb pixels in columns 5 to 9. The groove is black over white and looks sunken; the
// thumb is white on its left and black on its right and looks raised.
const char* const kAddSliderXpm[] = {
    "16 16 4 1", ". c None", "k c #000000", "l c #C0C0C0", "w c #FFFFFF",
    "................",
    "................",
    "................",
    ".....wwwww......",
    ".....wlllk......",
    ".....wlllk......",
    ".....wlllk......",
    ".....wlllk......",
    "kkkkkwlllkkkkkkk",
    "wwwwwwlllkwwwwww",
    "......wlk.......",
    ".......k........",
    "................",
    "................",
    "................",
    "................",
};

// Grey top and left edges with black right and bottom ones frame the bar. Its blue part is 8
// pixels wide out of the 14 inside the frame, so the gauge reads as a little over half full.
const char* const kAddGaugeXpm[] = {
    "16 16 5 1", ". c None", "b c #0000C0", "g c #808080", "k c #000000", "w c #FFFFFF",
    "................",
    "................",
    "................",
    "................",
    "gggggggggggggggg",
    "gwwwwwwwwwwwwwwk",
    "gwbbbbbbbbwwwwwk",
    "gwbbbbbbbbwwwwwk",
    "gwbbbbbbbbwwwwwk",
    "gwbbbbbbbbwwwwwk",
    "gwwwwwwwwwwwwwwk",
    "gkkkkkkkkkkkkkkk",
    "................",
    "................",
    "................",
    "................",
};

// The blue line in columns 3 to 8 is the text, and the upright one in column 10, six pixels tall,
// is the caret behind it. The caret marks this as an input field, which kAddStaticTextXpm is not.
const char* const kAddTextCtrlXpm[] = {
    "16 16 5 1", ". c None", "b c #0000C0", "g c #808080", "k c #000000", "w c #FFFFFF",
    "................",
    "................",
    "................",
    "kkkkkkkkkkkkkkkk",
    "kggggggggggggggk",
    "kgwwwwwwwwbwwwwk",
    "kgwwwwwwwwbwwwwk",
    "kgwwwwwwwwbwwwwk",
    "kgwbbbbbbwbwwwwk",
    "kgwwwwwwwwbwwwwk",
    "kgwwwwwwwwbwwwwk",
    "kgwwwwwwwwwwwwwk",
    "kkkkkkkkkkkkkkkk",
    "................",
    "................",
    "................",
};

// Four lines of blue text, the last cut short at 5 pixels instead of 8 so that it reads as the end
// of a paragraph. The grey strip in columns 11 to 14 is a vertical scrollbar, its thumb in rows 3
// to 7.
const char* const kAddMultiLineTextCtrlXpm[] = {
    "16 16 5 1", ". c None", "b c #0000C0", "k c #000000", "l c #C0C0C0", "w c #FFFFFF",
    "kkkkkkkkkkkkkkkk",
    "kwwwwwwwwwwllllk",
    "kwwwwwwwwwwllllk",
    "kwbbbbbbbbwlkklk",
    "kwwwwwwwwwwlkklk",
    "kwwwwwwwwwwlkklk",
    "kwbbbbbbbbwlkklk",
    "kwwwwwwwwwwlkklk",
    "kwwwwwwwwwwllllk",
    "kwbbbbbbbbwllllk",
    "kwwwwwwwwwwllllk",
    "kwwwwwwwwwwllllk",
    "kwbbbbbwwwwllllk",
    "kwwwwwwwwwwllllk",
    "kwwwwwwwwwwllllk",
    "kkkkkkkkkkkkkkkk",
};

// A large and a small letter A over a base line, in black on nothing else. With black as the sole
// colour, the picture depends on a background light enough to show it.
const char* const kAddStaticTextXpm[] = {
    "16 16 2 1", ". c None", "k c #000000",
    "................",
    "................",
    "................",
    "...kk...........",
    "...kk...........",
    "..k..k....kk....",
    "..k..k...k..k...",
    ".kkkkkk.....kk..",
    ".k....k...k..k..",
    "k......k..k..k..",
    "k......k...kk.k.",
    "................",
    "kkkkkkkkkkkkkkkk",
    "................",
    "................",
    "................",
};

// A grey row directly above a white one gives the etched look of a separator, 12 pixels long. The
// light grey frame stands for the surrounding window and is not part of the line.
const char* const kAddHorizontalStaticLineXpm[] = {
    "16 16 4 1", ". c None", "g c #808080", "l c #C0C0C0", "w c #FFFFFF",
    "llllllllllllllll",
    "l..............l",
    "l..............l",
    "l..............l",
    "l..............l",
    "l..............l",
    "l..............l",
    "l.gggggggggggg.l",
    "l.wwwwwwwwwwww.l",
    "l..............l",
    "l..............l",
    "l..............l",
    "l..............l",
    "l..............l",
    "l..............l",
    "llllllllllllllll",
};

// kAddHorizontalStaticLineXpm with rows and columns exchanged: grey in column 7, white in column
// 8, again 12 pixels long. Change both together to keep them a pair.
const char* const kAddVerticalStaticLineXpm[] = {
    "16 16 4 1", ". c None", "g c #808080", "l c #C0C0C0", "w c #FFFFFF",
    "llllllllllllllll",
    "l..............l",
    "l......gw......l",
    "l......gw......l",
    "l......gw......l",
    "l......gw......l",
    "l......gw......l",
    "l......gw......l",
    "l......gw......l",
    "l......gw......l",
    "l......gw......l",
    "l......gw......l",
    "l......gw......l",
    "l......gw......l",
    "l..............l",
    "llllllllllllllll",
};

// A field holding the figure 1, and to its right two small buttons parted by the black line in row
// 7. The arrows are two rows high, with their tips in column 12: rows 4 and 5 point up, rows 9 and
// 10 point down.
const char* const kAddSpinCtrlXpm[] = {
    "16 16 5 1", ". c None", "b c #0000C0", "k c #000000", "l c #C0C0C0", "w c #FFFFFF",
    "................",
    "................",
    "................",
    "kkkkkkkkkkkkkkkk",
    "kwwwwwwwwwklkllk",
    "kwwwwwwwwwkkkklk",
    "kwbbwwwwwwkllllk",
    "kwbbwwwwwwkkkkkk",
    "kwwbwwwwwwkllllk",
    "kwwbwwwwwwkkkklk",
    "kwbbbwwwwwklkllk",
    "kwwwwwwwwwkllllk",
    "kkkkkkkkkkkkkkkk",
    "................",
    "................",
    "................",
};

// Two buttons of 8 x 8 stacked without a gap, rows 0 to 7 and 8 to 15. The upper arrow grows over
// widths 2, 4 and 6 and the lower one shrinks back the same way. Four transparent columns on
// either side keep the picture centred.
const char* const kAddSpinButtonXpm[] = {
    "16 16 5 1", ". c None", "g c #808080", "k c #000000", "l c #C0C0C0", "w c #FFFFFF",
    "....wwwwwwwk....",
    "....wllllllk....",
    "....wllkkllk....",
    "....wlkkkklk....",
    "....wkkkkkkk....",
    "....wllllllk....",
    "....wggggggk....",
    "....kkkkkkkk....",
    "....wwwwwwwk....",
    "....wllllllk....",
    "....wllllllk....",
    "....wkkkkkkk....",
    "....wlkkkklk....",
    "....wllkkllk....",
    "....wggggggk....",
    "....kkkkkkkk....",
};

// A grey header in rows 1 to 3, split into two columns at column 7, above three items. An item is
// a 2 x 2 icon with a text line of 8 pixels beside its upper row, and the items repeat at a
// distance of three rows.
const char* const kAddListCtrlXpm[] = {
    "16 16 5 1", ". c None", "b c #0000C0", "k c #000000", "l c #C0C0C0", "w c #FFFFFF",
    "kkkkkkkkkkkkkkkk",
    "kllllllklllllllk",
    "kllllllklllllllk",
    "kllllllklllllllk",
    "kwwwwwwwwwwwwwwk",
    "kwwwwwwwwwwwwwwk",
    "kwbbwbbbbbbbbwwk",
    "kwbbwwwwwwwwwwwk",
    "kwwwwwwwwwwwwwwk",
    "kwbbwbbbbbbbbwwk",
    "kwbbwwwwwwwwwwwk",
    "kwwwwwwwwwwwwwwk",
    "kwbbwbbbbbbbbwwk",
    "kwbbwwwwwwwwwwwk",
    "kwwwwwwwwwwwwwwk",
    "kkkkkkkkkkkkkkkk",
};

// The root box has a label beside it, and the grey line in column 3 runs down from it to two child
// boxes. That line ends in row 12, at the branch of the second child, as a tree does at its last
// entry.
const char* const kAddTreeCtrlXpm[] = {
    "16 16 5 1", ". c None", "b c #0000C0", "g c #808080", "k c #000000", "w c #FFFFFF",
    "kkkkkkkkkkkkkkkk",
    "kwwwwwwwwwwwwwwk",
    "kwbbbwwwwwwwwwwk",
    "kwbbbwbbbbbbbbwk",
    "kwbbbwwwwwwwwwwk",
    "kwwgwwwwwwwwwwwk",
    "kwwgwwwwwwwwwwwk",
    "kwwgwwwbbbwwwwwk",
    "kwwggggbbbwwwwwk",
    "kwwgwwwbbbwwwwwk",
    "kwwgwwwwwwwwwwwk",
    "kwwgwwwbbbwwwwwk",
    "kwwggggbbbwwwwwk",
    "kwwwwwwbbbwwwwwk",
    "kwwwwwwwwwwwwwwk",
    "kkkkkkkkkkkkkkkk",
};

// Grid lines lie at rows and columns 4, 8 and 12, a pitch of 4, which leaves cells of 3 x 3. The
// frame cuts the last row and column to 2 pixels. The grey first row and column are the labels.
const char* const kAddGridXpm[] = {
    "16 16 5 1", ". c None", "g c #808080", "k c #000000", "l c #C0C0C0", "w c #FFFFFF",
    "kkkkkkkkkkkkkkkk",
    "klllglllglllgllk",
    "klllglllglllgllk",
    "klllglllglllgllk",
    "kggggggggggggggk",
    "klllgwwwgwwwgwwk",
    "klllgwwwgwwwgwwk",
    "klllgwwwgwwwgwwk",
    "kggggggggggggggk",
    "klllgwwwgwwwgwwk",
    "klllgwwwgwwwgwwk",
    "klllgwwwgwwwgwwk",
    "kggggggggggggggk",
    "klllgwwwgwwwgwwk",
    "klllgwwwgwwwgwwk",
    "kkkkkkkkkkkkkkkk",
};

// The light and dark grey columns 8 and 9 form the sash between the panes. It stands right of the
// middle, leaving 7 white columns on the left and 5 on the right, which hints that it can be
// moved.
const char* const kAddSplitterWindowXpm[] = {
    "16 16 5 1", ". c None", "g c #808080", "k c #000000", "l c #C0C0C0", "w c #FFFFFF",
    "kkkkkkkkkkkkkkkk",
    "kwwwwwwwlgwwwwwk",
    "kwwwwwwwlgwwwwwk",
    "kwwwwwwwlgwwwwwk",
    "kwwwwwwwlgwwwwwk",
    "kwwwwwwwlgwwwwwk",
    "kwwwwwwwlgwwwwwk",
    "kwwwwwwwlgwwwwwk",
    "kwwwwwwwlgwwwwwk",
    "kwwwwwwwlgwwwwwk",
    "kwwwwwwwlgwwwwwk",
    "kwwwwwwwlgwwwwwk",
    "kwwwwwwwlgwwwwwk",
    "kwwwwwwwlgwwwwwk",
    "kwwwwwwwlgwwwwwk",
    "kkkkkkkkkkkkkkkk",
};

// An empty raised face: white on its upper and left edges, grey on the lower and right ones,
// inside a black frame. Rows 0 and 15 stay transparent, so it is two rows lower than
// kAddScrolledWindowXpm.
const char* const kAddPanelXpm[] = {
    "16 16 5 1", ". c None", "g c #808080", "k c #000000", "l c #C0C0C0", "w c #FFFFFF",
    "................",
    "kkkkkkkkkkkkkkkk",
    "kwwwwwwwwwwwwwwk",
    "kwllllllllllllgk",
    "kwllllllllllllgk",
    "kwllllllllllllgk",
    "kwllllllllllllgk",
    "kwllllllllllllgk",
    "kwllllllllllllgk",
    "kwllllllllllllgk",
    "kwllllllllllllgk",
    "kwllllllllllllgk",
    "kwllllllllllllgk",
    "kwgggggggggggggk",
    "kkkkkkkkkkkkkkkk",
    "................",
};

// A white area of 10 x 10 with scrollbars 4 pixels wide on the right and at the bottom. The
// picture is symmetrical about its diagonal: the thumbs take rows 3 to 6 of one bar and columns 3
// to 6 of the other.
const char* const kAddScrolledWindowXpm[] = {
    "16 16 5 1", ". c None", "g c #808080", "k c #000000", "l c #C0C0C0", "w c #FFFFFF",
    "kkkkkkkkkkkkkkkk",
    "kwwwwwwwwwwllllk",
    "kwwwwwwwwwwllllk",
    "kwwwwwwwwwwlgglk",
    "kwwwwwwwwwwlgglk",
    "kwwwwwwwwwwlgglk",
    "kwwwwwwwwwwlgglk",
    "kwwwwwwwwwwllllk",
    "kwwwwwwwwwwllllk",
    "kwwwwwwwwwwllllk",
    "kwwwwwwwwwwllllk",
    "kllllllllllllllk",
    "kllggggllllllllk",
    "kllggggllllllllk",
    "kllllllllllllllk",
    "kkkkkkkkkkkkkkkk",
};

// A window with a blue title bar, and a red question mark in place of its contents for a control
// whose look is not known here.
const char* const kAddForeignControlXpm[] = {
    "16 16 5 1", ". c None", "b c #0000C0", "k c #000000", "r c #E00000", "w c #FFFFFF",
    "kkkkkkkkkkkkkkkk",
    "kbbbbbbbbbbbbbbk",
    "kbbbbbbbbbbbbbbk",
    "kbbbbbbbbbbbbbbk",
    "kwwwwwwwwwwwwwwk",
    "kwwwwwrrrrwwwwwk",
    "kwwwwrrwwrrwwwwk",
    "kwwwwwwwwrrwwwwk",
    "kwwwwwwwrrwwwwwk",
    "kwwwwwwrrwwwwwwk",
    "kwwwwwwrrwwwwwwk",
    "kwwwwwwwwwwwwwwk",
    "kwwwwwwrrwwwwwwk",
    "kwwwwwwwwwwwwwwk",
    "kwwwwwwwwwwwwwwk",
    "kkkkkkkkkkkkkkkk",
};

// A landscape with sun, cloud and hills. Pixel letters are case-sensitive: G is green here, while
// g means grey in the other tables, so keep the case when copying rows between pictures.
const char* const kAddStaticBitmapXpm[] = {
    "16 16 7 1", ". c None", "G c #008000", "d c #004000", "k c #000000", "s c #80C0FF", "w c #FFFFFF", "y c #FFD800",
    "................",
    "kkkkkkkkkkkkkkkk",
    "ksswwssssssysssk",
    "kswwwwssssyyyssk",
    "kssssssssyyyyssk",
    "ksssssssssyyyssk",
    "kssssssssssssssk",
    "kssssGGssssssssk",
    "ksssGGGGssssGssk",
    "kssGGGGGGssGGGsk",
    "ksGGGGdGGGGGGGGk",
    "kGGGdddGGGGGGGGk",
    "kGGdddddGGGdGGGk",
    "kGddddddGGdddGGk",
    "kkkkkkkkkkkkkkkk",
    "................",
};

// The landscape of kAddStaticBitmapXpm redrawn at 10 x 10 on a raised button. This table needs
// both G for green and g for the grey shade of the button's lower and right edges, and mixing them
// up changes the picture without an error.
const char* const kAddBitmapButtonXpm[] = {
    "16 16 8 1", ". c None", "G c #008000", "g c #808080", "k c #000000", "l c #C0C0C0", "s c #80C0FF", "w c #FFFFFF", "y c #FFD800",
    "wwwwwwwwwwwwwwwk",
    "wlllllllllllllgk",
    "wlllllllllllllgk",
    "wllsssssssssslgk",
    "wllssssssyysslgk",
    "wllssssssyysslgk",
    "wllsssssssssslgk",
    "wllsssssssssslgk",
    "wllsssGsssssslgk",
    "wllssGGGsssGslgk",
    "wllsGGGGGsGGGlgk",
    "wllGGGGGGGGGGlgk",
    "wllGGGGGGGGGGlgk",
    "wlllllllllllllgk",
    "wggggggggggggggk",
    "kkkkkkkkkkkkkkkk",
};

}  // namespace

// Looks the picture up by name, not by its place in the enumeration, so reordering ContextPicture
// leaves the result right. What it returns points into the constant arrays above: it stays valid
// for the whole run and must not be freed.
const char* const* ControlToolXpm(ContextPicture picture)
{
    // A new picture needs both an array and a case here. The result carries no length; a reader
    // learns the size from the first string, where "16 16 5 1" announces 5 colour strings and then
    // 16 rows, 22 strings in the array altogether. A wrong count there makes it read colours as
    // rows or run past the end.
    switch (picture)
    {
    case ContextPicture::InsertAfter: return kInsertAfterXpm;
    case ContextPicture::InsertBefore: return kInsertBeforeXpm;
    case ContextPicture::AddButton: return kAddButtonXpm;
    case ContextPicture::AddCheckBox: return kAddCheckBoxXpm;
    case ContextPicture::AddRadioButton: return kAddRadioButtonXpm;
    case ContextPicture::AddRadioBox: return kAddRadioBoxXpm;
    case ContextPicture::AddListBox: return kAddListBoxXpm;
    case ContextPicture::AddComboBox: return kAddComboBoxXpm;
    case ContextPicture::AddChoice: return kAddChoiceXpm;
    case ContextPicture::AddSlider: return kAddSliderXpm;
    case ContextPicture::AddGauge: return kAddGaugeXpm;
    case ContextPicture::AddTextCtrl: return kAddTextCtrlXpm;
    case ContextPicture::AddMultiLineTextCtrl: return kAddMultiLineTextCtrlXpm;
    case ContextPicture::AddStaticText: return kAddStaticTextXpm;
    case ContextPicture::AddHorizontalStaticLine: return kAddHorizontalStaticLineXpm;
    case ContextPicture::AddVerticalStaticLine: return kAddVerticalStaticLineXpm;
    case ContextPicture::AddSpinCtrl: return kAddSpinCtrlXpm;
    case ContextPicture::AddSpinButton: return kAddSpinButtonXpm;
    case ContextPicture::AddListCtrl: return kAddListCtrlXpm;
    case ContextPicture::AddTreeCtrl: return kAddTreeCtrlXpm;
    case ContextPicture::AddGrid: return kAddGridXpm;
    case ContextPicture::AddSplitterWindow: return kAddSplitterWindowXpm;
    case ContextPicture::AddPanel: return kAddPanelXpm;
    case ContextPicture::AddScrolledWindow: return kAddScrolledWindowXpm;
    case ContextPicture::AddForeignControl: return kAddForeignControlXpm;
    case ContextPicture::AddStaticBitmap: return kAddStaticBitmapXpm;
    case ContextPicture::AddBitmapButton: return kAddBitmapButtonXpm;
    // The default also takes in enumerators that were left out by mistake, so a compiler may not
    // warn about them; such a picture simply comes back as null.
    default: break;
    }
    // Null means that the picture is not one of this group, as for AppendSizers or Pencil, and is
    // no failure. Callers have to test for it before they build an image.
    return nullptr;
}
