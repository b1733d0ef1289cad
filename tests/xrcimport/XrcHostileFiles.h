// XRC files built to hurt a reader: references in loops, unknown classes,
// numbers far out of range, huge names. Each passes the file check, so the
// conversion and the import dialog's preview both meet it.
#pragma once

#include "XrcTestSupport.h"

#include <string>
#include <vector>

// Builds a table of XRC texts in memory, each paired with a label and a fragment of the message
// expected from it. The texts are nested from the inside out: a control or reference is wrapped in
// a sizer item, items are joined inside a box sizer, and PanelFile or a handwritten resource
// element closes the whole. A few large strings are generated first and then spliced into the rows
// that need bulk. Nothing is kept between calls, so the table can be asked for at any time and in
// any order.
struct HostileXrcFile
{
    // A plain pointer, like the message below: both are given string literals, which outlive every
    // copy of the row. A pointer into a temporary std::string would dangle here, which is why the
    // generated text is held by value instead.
    const char* what;
    std::string file;
    // A fragment, not the whole wording: "nnn..." stands for a name of 5000 letters that is cut
    // short when shown.
    const char* message;  // in the conversion's refusal or a note
};

// The entry goes in front of the object, inside the sizeritem, so it sets the item's own
// properties (cellpos, option, border) and not the control's. Both texts are joined as they are,
// without escaping, so they have to be XML already.
inline std::string HostileItem(const std::string& object, const std::string& entry = std::string())
{
    return "<object class=\"sizeritem\">" + entry + object + "</object>";
}

// Takes any number of finished items joined into one string, where InBox wraps a single one. The
// box has no name, so the row whose sizer is referred to as "s" spells its sizer out.
inline std::string HostileBox(const std::string& items)
{
    return "<object class=\"wxBoxSizer\"><orient>wxVERTICAL</orient>" + items + "</object>";
}

// Each call generates all the texts again, several of them around a megabyte, so keep the result
// and loop over it. Rows built in the braces are also copied into the vector, because the elements
// of an initializer list are const.
inline std::vector<HostileXrcFile> HostileXrcFiles()
{
    const std::string kXrcButton = "<object class=\"wxButton\" name=\"b\"><label>B</label></object>";
    // A text of 1.3 MB in lines of 60 characters: read piece by piece into
    // one text, it took 24 seconds.
    std::string longLines;
    // Whole lines are added until the limit is reached: 21,667 lines of 60 characters, 1,300,020
    // in all.
    while (longLines.size() < 1300 * 1000)
        longLines += std::string(59, 'x') + "\n";
    // A reference that lays 110,000 properties over as many of the object
    // it names: matched one by one, and copied by the toolkit's own copy,
    // they took 22 seconds.
    std::string manyProperties;
    // Every element has the same name, so each property of the reference competes with all those
    // of the object it names. At four characters each this makes 440,000, and the text below holds
    // it twice.
    for (int i = 0; i < 110000; ++i)
        manyProperties += "<a/>";
    // The button "t" stands outside the panel and after it, so the reference points forward to a
    // second top-level object. PanelFile closes the resource after its one panel, which is why
    // this text is written out by hand.
    const std::string layered = "<resource><object class=\"wxPanel\" name=\"p\">" +
                                HostileBox(HostileItem("<object_ref ref=\"t\">" + manyProperties + "</object_ref>")) +
                                "</object><object class=\"wxButton\" name=\"t\">" + manyProperties +
                                "</object></resource>";
    std::string farCells;
    // All five share one cell, so the row tests a collision as well as the distance: cells count
    // from 0, and 999,999 taken literally asks for a grid of 1000 by 1000.
    for (int i = 0; i < 5; ++i)
        farCells += HostileItem(kXrcButton, "<cellpos>999,999</cellpos>");
    // In the row with the unending CDATA section, the closing tags PanelFile appends become part
    // of the section's text, as no "]]>" precedes them. The vgap of 2147483648 is one more than a
    // 32-bit signed integer holds.
    return {
        {"a reference to itself",
         "<resource><object class=\"wxPanel\" name=\"p\">" + HostileBox(HostileItem("<object_ref ref=\"p\"/>") + HostileItem(kXrcButton)) +
             "</object></resource>",
         "leads back into itself"},
        {"a sizer holding itself",
         "<resource><object class=\"wxPanel\" name=\"p\"><object class=\"wxBoxSizer\" name=\"s\">" +
             HostileItem("<object_ref ref=\"s\"/>") + "</object></object></resource>",
         "leads back into itself"},
        {"two panels holding each other",
         "<resource><object class=\"wxPanel\" name=\"p\">" + HostileBox(HostileItem("<object_ref ref=\"q\"/>")) +
             "</object><object class=\"wxPanel\" name=\"q\">" + HostileBox(HostileItem("<object_ref ref=\"p\"/>")) +
             "</object></resource>",
         "leads back into itself"},
        {"a reference chain in a loop",
         "<resource><object class=\"wxPanel\" name=\"p\">" + HostileBox(HostileItem("<object_ref ref=\"a\"/>")) +
             "</object><object_ref name=\"a\" ref=\"b\"/><object_ref name=\"b\" ref=\"a\" x=\"1\"/></resource>",
         "leads back into itself"},
        {"a reference to nothing", PanelFile(HostileBox(HostileItem("<object_ref ref=\"nowhere\"/>"))), "names no object"},
        {"a subclass on the root",
         "<resource><object class=\"wxPanel\" name=\"p\" subclass=\"wxFrame\">" + HostileBox(HostileItem(kXrcButton)) +
             "</object></resource>",
         "subclass"},
        {"an unknown class", PanelFile(HostileBox(HostileItem("<object class=\"wxEvilControl\"/>"))), "offers no wxEvilControl"},
        {"huge counts", PanelFile("<object class=\"wxFlexGridSizer\"><cols>99999999999</cols><rows>-5</rows>"
                                  "<vgap>2147483648</vgap></object>"),
         "\"cols\" of 99999999999 was brought to 1000"},
        {"negative counts", PanelFile(HostileBox(HostileItem(kXrcButton, "<option>-7</option><border>-1</border>"))), "brought to 0"},
        {"a huge size", PanelFile(HostileBox(HostileItem("<object class=\"wxButton\"><size>99999,99999d</size></object>"))),
         "became 10000,10000"},
        {"an empty name", PanelFile(HostileBox(HostileItem("<object class=\"wxButton\" name=\"\"/>"))), ""},
        {"a long name", PanelFile(HostileBox(HostileItem("<object class=\"wxButton\" name=\"" + std::string(5000, 'n') +
                                           "!\"/>"))),
         "nnn..."},
        {"a long title of many lines", PanelFile("<title>" + longLines + "</title>" + HostileBox(HostileItem(kXrcButton))),
         "its own settings were left out (title)"},
        {"a CDATA section that never ends", PanelFile("<title><![CDATA[" + longLines), "unclosed CDATA section"},
        {"one button in a far cell of a grid bag",
         PanelFile("<object class=\"wxGridBagSizer\">" + HostileItem(kXrcButton, "<cellpos>300,300</cellpos>") +
                   "</object>"),
         "in reading order"},
        {"a reference laying many properties over many", layered, "\"a\" was left out"},
        {"five buttons in the farthest cell of a grid bag",
         PanelFile("<object class=\"wxGridBagSizer\">" + farCells + "</object>"), "in reading order"},
        {"extreme values",
         PanelFile(
             "<object class=\"wxFlexGridSizer\"><cols>1000</cols><vgap>1000</vgap><hgap>-4</hgap>"
             "<growablecols>0,999,5000</growablecols><growablerows>0:99,0</growablerows>"
             "<object class=\"sizeritem\"><option>999999</option><flag>wxGROW|wxSHAPED|wxALIGN_RIGHT|wxALIGN_BOTTOM|"
             "wxALIGN_CENTER</flag><border>99999</border>"
             "<object class=\"wxSlider\"><min>2147483647</min><max>-2147483648</max><value>5</value>"
             "<size>99999,-7</size><style>wxSL_VERTICAL|wxSL_HORIZONTAL</style></object></object>"
             "<object class=\"sizeritem\"><object class=\"wxGauge\"><range>-1</range><value>99</value></object></object>"
             "<object class=\"sizeritem\"><object class=\"wxSpinCtrl\"><min>9</min><max>3</max><value>-99</value>"
             "</object></object>"
             "<object class=\"sizeritem\"><object class=\"wxRadioBox\"><dimension>99999</dimension>"
             "<selection>-3</selection><content/></object></object>"
             "<object class=\"sizeritem\"><object class=\"wxListCtrl\"><style>wxLC_REPORT|wxLC_LIST|wxLC_ICON</style>"
             "</object></object>"
             "<object class=\"sizeritem\"><object class=\"wxTextCtrl\"><style>wxTE_PASSWORD|wxTE_MULTILINE</style>"
             "<font><size>100000</size></font></object></object>"
             "<object class=\"spacer\"><size>99999,99999</size></object>"
             "<object class=\"sizeritem\"><object class=\"wxGridSizer\"><rows>0</rows><cols>0</cols></object></object>"
             "</object>"),
         ""},
        {"references growing tenfold a level", [] {
             std::string file = "<resource><object class=\"wxPanel\" name=\"p\">" +
                                HostileBox(HostileItem("<object_ref ref=\"r0\"/>")) + "</object>";
             // Levels 0 to 6 define r0 to r6, and each holds ten references to the next. Followed
             // to the end, the single reference to r0 becomes 10, 100 and finally 10,000,000
             // buttons, from a file with only 71 references. No loop is involved, so a check for
             // cycles alone would not stop it.
             for (int level = 0; level < 7; ++level) {
                 std::string items;
                 for (int i = 0; i < 10; ++i)
                     items += HostileItem("<object_ref ref=\"r" + std::to_string(level + 1) + "\"/>");
                 file += "<object class=\"wxPanel\" name=\"r" + std::to_string(level) + "\">" + HostileBox(items) +
                         "</object>";
             }
             // The last level refers to r7, so this name must follow the loop's bound; otherwise
             // those references name no object and the growth is no longer what is tested.
             return file + "<object class=\"wxButton\" name=\"r7\"/></resource>";
         }(),
         "more than"},
        {"pictures that never end or are no files",
         PanelFile(HostileBox(
             HostileItem("<object class=\"wxStaticBitmap\"><bitmap>/dev/zero</bitmap></object>") +
             HostileItem("<object class=\"wxBitmapButton\"><bitmap>file:///dev/urandom</bitmap>"
                         "<selected>/</selected><focus>../../../../../../../../dev/zero</focus></object>") +
             HostileItem("<object class=\"wxButton\"><label>b</label><bitmap>memory:x.png</bitmap></object>"))),
         ""},
        {"a subclass and top-level windows inside",
         PanelFile(HostileBox(HostileItem("<object class=\"wxButton\" subclass=\"wxFrame\"><label>b</label></object>") +
                              HostileItem("<object class=\"wxDialog\" name=\"d\"/>") +
                              HostileItem("<object class=\"wxFrame\" name=\"f\"/>"))),
         ""},
        {"a notebook with a page out of range",
         PanelFile(HostileBox(HostileItem(
             "<object class=\"wxNotebook\"><selected>1</selected><object class=\"notebookpage\"><label>one</label>"
             "<selected>1</selected><object class=\"wxPanel\">" +
             HostileBox(HostileItem("<object class=\"wxSlider\"><min>9</min><max>3</max><value>99</value></object>")) +
             "</object></object><object class=\"notebookpage\"><label>two</label><object class=\"wxGauge\">"
             "<range>0</range><value>-5</value></object></object><object class=\"notebookpage\"/></object>"))),
         ""},
    };
}
