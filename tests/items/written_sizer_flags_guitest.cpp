// The sizer flags the writers put into generated code and XRC: whatever
// the document stores, the user's program builds them without a wx assert,
// and every set that wxWidgets 3.2 accepts is written as stored.
#include "items/LiveStyle.h"
#include "items/SizerItem.h"
#include "support/TestSupport.h"

#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

int g_asserts = 0;

void WrittenSizerFlagsGuiCountAssert(const wxString&, int, const wxString&, const wxString&, const wxString&)
{
    ++g_asserts;
}

struct WrittenSizerFlagsGuiSizerKind
{
    int subKind;
    std::function<wxSizer*(wxWindow*)> create;
};

const WrittenSizerFlagsGuiSizerKind kKinds[] = {
    {desVBoxSizer, [](wxWindow*) { return new wxBoxSizer(wxVERTICAL); }},
    {desHBoxSizer, [](wxWindow*) { return new wxBoxSizer(wxHORIZONTAL); }},
    {desVStaticBoxSizer, [](wxWindow* parent) { return new wxStaticBoxSizer(wxVERTICAL, parent, "box"); }},
    {desHStaticBoxSizer, [](wxWindow* parent) { return new wxStaticBoxSizer(wxHORIZONTAL, parent, "box"); }},
    {desGridSizer, [](wxWindow*) { return new wxGridSizer(2, 5, 5); }},
    {desFlexGridSizer, [](wxWindow*) { return new wxFlexGridSizer(2, 5, 5); }},
};

// The asserts that adding a window and a spacer with the flags (as the
// generated code and the XRC loader do) trips in a sizer of the kind.
int AssertsOnAdd(const WrittenSizerFlagsGuiSizerKind& kind, wxWindow* parent, int modelFlags)
{
    const int flags = static_cast<int>(ToLiveStyle(SizerFlagNames(), modelFlags));
    g_asserts = 0;
    wxAssertHandler_t previous = wxSetAssertHandler(WrittenSizerFlagsGuiCountAssert);
    {
        std::unique_ptr<wxSizer> sizer(kind.create(parent));
        auto* window = new wxWindow(parent, wxID_ANY, wxDefaultPosition, wxSize(20, 10));
        sizer->Add(window, 1, flags, 5);
        sizer->Add(20, 20, 0, flags, 5);
        sizer->SetDimension(0, 0, 200, 200);
        sizer.reset();
        window->Destroy();
    }
    wxSetAssertHandler(previous);
    return g_asserts;
}

}  // namespace

TEST(WrittenSizerFlags, EveryStoredSetBuildsAndAcceptedSetsStayAsStored)
{
    const int bits[] = {SizerGrow, SizerShaped, SizerAlignRight, SizerAlignBottom,
                        SizerAlignCenterHorizontal, SizerAlignCenterVertical};
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Sizer flags", wxDefaultPosition, wxSize(300, 300));
    int rejected = 0;
    for (const WrittenSizerFlagsGuiSizerKind& kind : kKinds) {
        SizerItem sizer(kind.subKind, nullptr, 0, 0, 0);
        for (int mask = 0; mask < (1 << 6); ++mask) {
            int stored = SizerAll;
            for (int b = 0; b < 6; ++b)
                if (mask & (1 << b))
                    stored |= bits[b];
            SCOPED_TRACE(testing::Message() << "sizer kind " << kind.subKind << std::hex << ", stored 0x" << stored);
            const int written = sizer.WrittenFlags(stored);
            EXPECT_EQ(AssertsOnAdd(kind, frame, written), 0) << std::hex << "written 0x" << written;
            if (AssertsOnAdd(kind, frame, stored) == 0) {
                EXPECT_EQ(written, stored);
            } else {
                ++rejected;
            }
            EXPECT_EQ(written & ~(bits[0] | bits[1] | bits[2] | bits[3] | bits[4] | bits[5]), SizerAll);
        }
    }
    // wx does check the flags in this build: many stored sets would assert.
    EXPECT_GT(rejected, 100);
    frame->Destroy();
    PumpEvents();
}
