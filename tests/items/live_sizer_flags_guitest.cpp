// The live sizer flags of every combination of the stored sizer flags are
// accepted by every kind of wx sizer: the harness fails the test on any
// assert, and wx checks the flags when an entry is added or changed.
#include "items/LiveStyle.h"
#include "items/SizerChildItem.h"
#include "support/TestSupport.h"

#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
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

TEST(LiveSizerFlags, EveryKindOfSizerAcceptsEveryCombination)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Sizer flags", wxDefaultPosition, wxSize(300, 300));
    for (const SizerKind& kind : SizerKinds()) {
        for (int model : FlagCombinations()) {
            SCOPED_TRACE(testing::Message() << kind.name << std::hex << ", model flags 0x" << model);
            const int flags = LiveSizerFlags(model, kind.kind);
            std::unique_ptr<wxSizer> sizer(kind.create(frame));
            auto* window = new wxWindow(frame, wxID_ANY, wxDefaultPosition, wxSize(20, 10));
            sizer->Add(window, 1, flags, 5);
            sizer->Add(20, 20, 0, flags, 5);
            // A change of an existing entry's flags goes through the same checks.
            wxSizerItem* entry = sizer->Add(10, 10, 0, 0, 0);
            entry->SetFlag(flags);
            sizer->SetDimension(0, 0, 200, 200);
            sizer.reset();
            window->Destroy();
        }
    }
    frame->Destroy();
    PumpEvents();
}

namespace {

int g_asserts = 0;

void CountAssert(const wxString&, int, const wxString&, const wxString&, const wxString&)
{
    ++g_asserts;
}

}  // namespace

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
