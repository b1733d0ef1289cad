// The live sizer flags of every combination of the stored sizer flags are
// accepted by every kind of wx sizer (wx checks the flags when an entry is
// added or changed), and keep every stored flag the sizer accepts.
#include "items/LiveStyle.h"
#include "items/SizerChildItem.h"
#include "support/TestSupport.h"

#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace {

struct SizerKind
{
    const char* name;
    LiveSizerKind kind;
    std::function<wxSizer*(wxWindow*)> create;
};

const std::vector<SizerKind>& SizerKinds()
{
    static const std::vector<SizerKind> kinds = {
        {"vertical box", LiveSizerKind::VerticalBox, [](wxWindow*) { return new wxBoxSizer(wxVERTICAL); }},
        {"horizontal box", LiveSizerKind::HorizontalBox, [](wxWindow*) { return new wxBoxSizer(wxHORIZONTAL); }},
        {"vertical static box", LiveSizerKind::VerticalBox,
         [](wxWindow* parent) { return new wxStaticBoxSizer(wxVERTICAL, parent, "box"); }},
        {"horizontal static box", LiveSizerKind::HorizontalBox,
         [](wxWindow* parent) { return new wxStaticBoxSizer(wxHORIZONTAL, parent, "box"); }},
        {"grid", LiveSizerKind::Grid, [](wxWindow*) { return new wxGridSizer(2, 5, 5); }},
        {"flex grid", LiveSizerKind::Grid, [](wxWindow*) { return new wxFlexGridSizer(2, 5, 5); }},
    };
    return kinds;
}

const int kAlignments[] = {
    0, SizerAlignRight, SizerAlignBottom, SizerAlignCenterHorizontal, SizerAlignCenterVertical, SizerAlignCenter,
    SizerAlignRight | SizerAlignBottom, SizerAlignRight | SizerAlignCenterHorizontal,
    SizerAlignBottom | SizerAlignCenterVertical, SizerAlignCenter | SizerAlignRight | SizerAlignBottom,
    SizerAlignRight | SizerAlignCenterVertical, SizerAlignBottom | SizerAlignCenterHorizontal,
};
const int kStretches[] = {
    0, SizerGrow, SizerShaped, SizerGrow | SizerShaped,
};
const int kOthers[] = {
    0, SizerAll, SizerLeft | SizerTop, SizerAdjustMinSize, SizerFixedMinSize,
    SizerAll | SizerAdjustMinSize | SizerFixedMinSize,
};

// Every combination that matters: each alignment set with each stretch and
// each choice of the remaining flags.
std::vector<int> FlagCombinations()
{
    std::vector<int> combinations;
    for (int align : kAlignments)
        for (int stretch : kStretches)
            for (int other : kOthers)
                combinations.push_back(align | stretch | other);
    return combinations;
}

}  // namespace

namespace {

int g_asserts = 0;

void CountAssert(const wxString&, int, const wxString&, const wxString&, const wxString&)
{
    ++g_asserts;
}

// The asserts of adding entries with these live flags to a new sizer of the
// kind, and of setting them on an entry.
int AssertsOfAdding(const SizerKind& kind, wxWindow* frame, int flags)
{
    g_asserts = 0;
    wxAssertHandler_t previous = wxSetAssertHandler(CountAssert);
    {
        std::unique_ptr<wxSizer> sizer(kind.create(frame));
        auto* window = new wxWindow(frame, wxID_ANY, wxDefaultPosition, wxSize(20, 10));
        sizer->Add(window, 1, flags, 5);
        sizer->Add(20, 20, 0, flags, 5);
        wxSizerItem* entry = sizer->Add(10, 10, 0, 0, 0);
        entry->SetFlag(flags);
        sizer->SetDimension(0, 0, 200, 200);
        sizer.reset();
        window->Destroy();
    }
    wxSetAssertHandler(previous);
    return g_asserts;
}

}  // namespace

// Each stored combination gives live flags that the sizer takes without an
// assert, and every stored flag that the live flags leave out is one the
// sizer would assert on: nothing it accepts is dropped.
TEST(LiveSizerFlags, EveryKindOfSizerTakesAllItAcceptsOfEveryCombination)
{
    // Stored flags and their 3.2 values; the old minimum-size bit has none.
    const std::pair<int, int> names[] = {
        {SizerLeft, wxLEFT},
        {SizerRight, wxRIGHT},
        {SizerTop, wxTOP},
        {SizerBottom, wxBOTTOM},
        {SizerGrow, wxEXPAND},
        {SizerShaped, wxSHAPED},
        {SizerFixedMinSize, wxFIXED_MINSIZE},
        {SizerAlignRight, wxALIGN_RIGHT},
        {SizerAlignBottom, wxALIGN_BOTTOM},
        {SizerAlignCenterHorizontal, wxALIGN_CENTER_HORIZONTAL},
        {SizerAlignCenterVertical, wxALIGN_CENTER_VERTICAL},
    };
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Sizer flags", wxDefaultPosition, wxSize(300, 300));
    for (const SizerKind& kind : SizerKinds()) {
        for (int model : FlagCombinations()) {
            SCOPED_TRACE(testing::Message() << kind.name << std::hex << ", model flags 0x" << model);
            const int flags = LiveSizerFlags(model, kind.kind);
            EXPECT_EQ(AssertsOfAdding(kind, frame, flags), 0);
            for (const auto& [stored, live] : names) {
                // Left out by rule, also where the sizer would take it:
                // alignment beside wxEXPAND (a grid takes it for one
                // direction), and alignment along a box's own direction,
                // which the box ignores (it takes wxALIGN_CENTER whole).
                const long ignored = kind.kind == LiveSizerKind::VerticalBox ? wxALIGN_BOTTOM | wxALIGN_CENTER_VERTICAL
                                     : kind.kind == LiveSizerKind::HorizontalBox
                                         ? wxALIGN_RIGHT | wxALIGN_CENTER_HORIZONTAL
                                         : 0;
                if (!(model & stored) || (flags & live) || ((flags & wxEXPAND) && (live & wxALIGN_MASK)) ||
                    (live & ignored))
                    continue;
                EXPECT_GT(AssertsOfAdding(kind, frame, flags | live), 0)
                    << std::hex << "0x" << live << " was left out, but the sizer takes it";
            }
        }
    }
    frame->Destroy();
    PumpEvents();
}

// Keeps the test above honest: wx does check these flags in this build, so
// the stored flags as they are would trip it.
TEST(LiveSizerFlags, UnfilteredFlagsWouldAssert)
{
    const int cases[] = {SizerAlignBottom, SizerGrow | SizerAlignRight, SizerAdjustMinSize,
                         SizerAlignRight | SizerAlignCenterHorizontal};
    for (int model : cases) {
        g_asserts = 0;
        wxAssertHandler_t previous = wxSetAssertHandler(CountAssert);
        {
            wxBoxSizer sizer(wxVERTICAL);
            sizer.Add(10, 10, 0, model, 0);
        }
        wxSetAssertHandler(previous);
        EXPECT_GT(g_asserts, 0) << std::hex << "model flags 0x" << model;
    }
}
