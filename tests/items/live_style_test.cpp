/*
 * Checks the steps from stored style numbers to the values of the running wx toolkit.
 * LiveStyleValue looks up a single name, ToLiveStyle combines the names that a FlagTable gives for
 * a number, and LiveSizerFlags reduces the flags of a sizer entry to those its kind of sizer
 * takes. Names are the bridge, because one name can stand for different bits in the model and in
 * wx. Expected values are written with wx constants, so they follow the toolkit the test is built
 * with.
 */
#include "items/ItemKinds.h"
#include "items/LiveStyle.h"
#include "items/SizerChildItem.h"
#include "model/FlagTable.h"

#include <wx/defs.h>
#include <wx/dialog.h>
#include <wx/listbase.h>
#include <wx/notebook.h>
#include <wx/slider.h>
#include <wx/splitter.h>
#include <wx/textctrl.h>
#include <wx/treebase.h>

#include <gtest/gtest.h>

namespace {

// Names the items write or use beside their style tables: defaults of
// controls, dialogs and frames, toolbars and menus.
const char* const kNamesBesideTheTables[] = {
    "wxBU_AUTODRAW", "wxTAB_TRAVERSAL", "wxSIMPLE_BORDER", "wxTR_NO_LINES", "wxNB_TOP", "wxSP_3DSASH",
    "wxSP_FULLSASH", "wxTB_FLAT", "wxTB_DOCKABLE", "wxTB_HORIZONTAL", "wxTB_NODIVIDER", "wxMB_DOCKABLE",
    "wxMENU_TEAROFF", "wxCAPTION", "wxSYSTEM_MENU", "wxCLOSE_BOX", "wxRESIZE_BORDER", "wxDEFAULT_DIALOG_STYLE",
    "wxDEFAULT_FRAME_STYLE", "wxFULL_REPAINT_ON_RESIZE", "wxST_SIZEGRIP",
};

bool IsKnown(const wxString& name)
{
    // Only this flag tells whether a name is known: the value cannot, since 0 is also the answer
    // for known names such as wxSP_FULLSASH. Starting from false makes a lookup that leaves the
    // flag alone count as unknown.
    bool known = false;
    LiveStyleValue(name, &known);
    return known;
}

}  // namespace

// A name added to an item's style table without a live value fails here, and the message gives the
// item's tag and the name.
TEST(LiveStyle, EveryItemTableNameIsKnown)
{
    for (const ItemKindRow& row : RegisteredItemKinds()) {
        if (!row.styles)
            continue;
        for (const FlagTableEntry& e : row.styles().Entries())
            EXPECT_TRUE(IsKnown(e.name)) << row.tag << " " << e.name;
    }
    for (const FlagTableEntry& e : SizerFlagNames().Entries())
        EXPECT_TRUE(IsKnown(e.name)) << e.name;
    for (const char* name : kNamesBesideTheTables)
        EXPECT_TRUE(IsKnown(name)) << name;
    // Starts as true, so the check below proves that the lookup itself clears it.
    bool known = true;
    EXPECT_EQ(LiveStyleValue("wxNO_SUCH_STYLE", &known), 0);
    EXPECT_FALSE(known);
}

TEST(LiveStyle, ValuesAreTheToolkitConstants)
{
    struct Case { const char* name; long value; } cases[] = {
        {"wxSP_ARROW_KEYS", wxSP_ARROW_KEYS},  // 0x1000 in the model
        {"wxSP_WRAP", wxSP_WRAP},
        {"wxLB_NEEDED_SB", wxLB_NEEDED_SB},    // 0x200 in the model, 0 now
        {"wxLB_ALWAYS_SB", wxLB_ALWAYS_SB},
        {"wxNB_LEFT", wxNB_LEFT},              // 0x20 in the model
        {"wxNB_FIXEDWIDTH", wxNB_FIXEDWIDTH},
        {"wxALIGN_RIGHT", wxALIGN_RIGHT},
        {"wxTE_MULTILINE", wxTE_MULTILINE},
        {"wxVSCROLL", wxVSCROLL},
        {"wxSP_3D", wxSP_3D},
        {"wxLC_USER_TEXT", wxLC_VIRTUAL},
        {"wxSL_LABELS", wxSL_LABELS},
        {"wxDEFAULT_DIALOG_STYLE", wxDEFAULT_DIALOG_STYLE},
        // Names the toolkit no longer has.
        {"wxADJUST_MINSIZE", 0},
        {"wxTR_EXTENDED", 0},
        {"wxGA_PROGRESSBAR", 0},
        {"wxSP_FULLSASH", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LiveStyleValue(c.name), c.value) << c.name;
}

TEST(LiveStyle, ToLiveStyleMapsEveryNameOfTheValue)
{
    static const FlagTable spin({{0x1000, "wxSP_ARROW_KEYS"}, {0x2000, "wxSP_WRAP"},
                                 {0x0008, "wxSP_VERTICAL"}, {0x0004, "wxSP_HORIZONTAL"}});
    // 0x1000 has one name. 0x3008 below splits into 0x2000, 0x1000 and 0x0008, so three names are
    // combined, and wxSP_HORIZONTAL stays out because 0x0004 is not set.
    EXPECT_EQ(ToLiveStyle(spin, 0x1000), wxSP_ARROW_KEYS);
    EXPECT_EQ(ToLiveStyle(spin, 0x3008), wxSP_ARROW_KEYS | wxSP_WRAP | wxSP_VERTICAL);
    EXPECT_EQ(ToLiveStyle(spin, 0), 0);

    // Two names on one bit: both are written, so both reach the live object.
    static const FlagTable splitter({{0x0000, "wxSP_NOBORDER"}, {0x0200, "wxSP_BORDER"}, {0x0300, "wxSP_3D"},
                                     {0x00400000, "wxCLIP_CHILDREN"}});
    // Of the two bits of 0x0300 only 0x0200 is set, yet wxSP_3D is expected whole: an entry counts
    // as soon as it shares a bit with the value.
    EXPECT_EQ(ToLiveStyle(splitter, 0x00400200), wxSP_3D | wxCLIP_CHILDREN);

    static const FlagTable scrolled({{0x40000000, "wxHSCROLL"}, {static_cast<int>(0x80000000), "wxVSCROLL"}});
    // The top bit makes the model value a negative int. The expected long comes from an unsigned
    // constant, so where long has 64 bits the sign must not spread into the upper half.
    EXPECT_EQ(ToLiveStyle(scrolled, static_cast<int>(0xC0000000)), static_cast<long>(wxHSCROLL | wxVSCROLL));
}

TEST(LiveStyle, SizerFlags)
{
    using K = LiveSizerKind;
    const int all = SizerAll;
    // A box keeps only the alignment across its direction: centred both ways becomes horizontal
    // centring in a vertical box. Shaped wins over grow, and grow drops alignment.
    struct Case { int model; K kind; int live; } cases[] = {
        {0, K::VerticalBox, 0},
        {SizerAll | SizerAlignCenter, K::VerticalBox, wxALL | wxALIGN_CENTER_HORIZONTAL},
        {SizerAll | SizerAlignCenter, K::HorizontalBox, wxALL | wxALIGN_CENTER_VERTICAL},
        {SizerAll | SizerAlignCenter, K::Grid, wxALL | wxALIGN_CENTER},
        {SizerGrow | SizerAlignRight | SizerTop, K::VerticalBox, wxEXPAND | wxTOP},
        {SizerGrow | SizerAlignCenter, K::Grid, wxEXPAND},
        {SizerGrow | SizerShaped | SizerAlignBottom, K::HorizontalBox, wxSHAPED | wxALIGN_BOTTOM},
        {SizerGrow | SizerShaped | SizerAlignBottom, K::VerticalBox, wxSHAPED},
        {SizerShaped | SizerAlignRight, K::VerticalBox, wxSHAPED | wxALIGN_RIGHT},
        {SizerAdjustMinSize | SizerFixedMinSize | all, K::Grid, wxFIXED_MINSIZE | wxALL},
        {SizerAlignBottom | SizerAlignRight, K::VerticalBox, wxALIGN_RIGHT},
        {SizerAlignBottom | SizerAlignRight, K::HorizontalBox, wxALIGN_BOTTOM},
        // Two alignments of one direction: the one the sizer honours stays.
        {SizerAlignRight | SizerAlignCenterHorizontal, K::VerticalBox, wxALIGN_RIGHT},
        {SizerAlignBottom | SizerAlignCenterVertical, K::HorizontalBox, wxALIGN_BOTTOM},
        {SizerAlignRight | SizerAlignCenterHorizontal, K::Grid, wxALIGN_CENTER_HORIZONTAL},
        {SizerAlignBottom | SizerAlignCenterVertical | SizerAlignRight, K::Grid,
         wxALIGN_CENTER_VERTICAL | wxALIGN_RIGHT},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LiveSizerFlags(c.model, c.kind), c.live)
            << std::hex << "model 0x" << c.model << " kind " << static_cast<int>(c.kind);
}
