// Live toolbars with embedded controls, and their generated XRC loaded by the
// toolkit's own loader.
#include "items/EntryListItems.h"
#include "items/SpinItems.h"
#include "items/TextCtrlItem.h"
#include "items/ToolBarItem.h"
#include "items/ToolItem.h"
#include "menu_test_support.h"
#include "support/TestSupport.h"
#include "support/ItemCode.h"

#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/frame.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>
#include <wx/xrc/xmlres.h>

#include <memory>

namespace {

// Six tools are built in a fixed order: button, text, choice, separator, combo box, spin control.
// The tests look them up by position and by identifier name, so a change in SetUp has to be
// carried into the lists they compare with.
class LiveToolControls : public ::testing::Test
{
protected:
    void SetUp() override
    {
        bar = std::make_unique<ToolBarResourceItem>("Controls", nullptr);
        const wxArrayString entries = wxSplit("one,two", ',');
        Add(desButtonItem, nullptr);
        Add(desTextCtrlItem,
            new TextCtrlItem(NewControlArgs(nullptr, "ID_TEXT").Sizer(0, 0, 0).Size(80, 20, false, true), "text"));
        Add(desChoiceItem,
            new ChoiceItem(NewControlArgs(nullptr, "ID_CHOICE").Sizer(0, 0, 0).Size(80, 20, false, true), entries));
        Add(desSpaceItem, nullptr);
        Add(desComboBoxItem,
            new ComboBoxItem(NewControlArgs(nullptr, "ID_COMBO").Sizer(0, 0, 0).Style(0x0020)
                             .Size(80, 20, false, true), entries));
        Add(desSpinCtrlItem, new SpinCtrlItem(NewControlArgs(nullptr, "ID_SPIN").Sizer(0, 0, 0)
                                              .Size(60, 20, false, true)));
        frame = new wxFrame(nullptr, wxID_ANY, "controls");
    }
    void TearDown() override
    {
        // A frame is not deleted at once by Destroy(), which leaves it for the event loop. Pumping
        // events completes the deletion, so that no window is left over for the next test.
        frame->Destroy();
        PumpEvents();
    }

    // The tool goes into the bar first, and -1 puts it at the end, which keeps the order of the
    // calls. The control then needs both steps: its parent pointer and its place in the tool. A
    // null control leaves a plain button or separator.
    void Add(int subKind, WindowItem* control)
    {
        auto* tool = new ToolItem(bar.get(), subKind, "tool");
        bar->InsertChild(tool, -1);
        if (control) {
            control->SetParent(tool);
            tool->SetControl(control);
        }
    }

    std::unique_ptr<ToolBarResourceItem> bar;
    // This is a raw pointer because the toolkit deletes top-level windows itself after Destroy().
    wxFrame* frame = nullptr;
};

}  // namespace

TEST_F(LiveToolControls, TheControlsStandInTheToolBarAndTheItemsDoNotKeepThem)
{
    wxToolBar* live = frame->CreateToolBar();
    bar->BuildToolBar(live);
    frame->Show();
    PumpEvents();
    // The separator counts as a tool too. The exact number must hold before the positions below
    // are used.
    ASSERT_EQ(live->GetToolsCount(), 6u);
    EXPECT_EQ(live->GetToolByPos(0)->GetId(), 1);
    EXPECT_TRUE(live->GetToolByPos(3)->IsSeparator());
    // Each position holds a control exactly where the bar has one.
    const char* const classes[] = {nullptr, "wxTextCtrl", "wxChoice", nullptr, "wxComboBox", "wxSpinCtrl"};
    for (int i = 0; i < 6; ++i) {
        const wxToolBarToolBase* tool = live->GetToolByPos(i);
        // This has to stop the test on a mismatch, since GetControl() below may be called only on
        // a tool that is a control.
        ASSERT_EQ(tool->IsControl(), classes[i] != nullptr) << i;
        if (!classes[i])
            continue;
        // The class is looked up by name in the toolkit's runtime type information, so a class
        // derived from the named one passes as well.
        EXPECT_TRUE(tool->GetControl()->IsKindOf(wxClassInfo::FindClass(classes[i]))) << classes[i];
        EXPECT_EQ(tool->GetControl()->GetParent(), live) << i;
    }
    // A throwaway copy: the items, all four with a control, remember no
    // live control.
    size_t controls = 0;
    // GetEmbeddedControl() gives null for the button and the separator. Counting the others proves
    // that the loop really checked four controls and did not pass by finding none.
    for (ToolItem* tool : bar->GetTools()) {
        if (WindowItem* control = tool->GetEmbeddedControl()) {
            ++controls;
            EXPECT_EQ(control->GetPreview(), nullptr) << control->GetIdName();
        }
    }
    EXPECT_EQ(controls, 4u);
}

TEST_F(LiveToolControls, GeneratedXrcWithControlsLoads)
{
    // The handlers belong to the one global resource object, which outlives a test. The flag keeps
    // a second run in the same process from registering them again.
    static bool handlers = false;
    if (!handlers) {
        wxXmlResource::Get()->InitAllHandlers();
        handlers = true;
    }
    const wxString path = TempDir() + "/controls.xrc";
    // XrcCode writes only the toolbar's object, so the XML header and the resource element are
    // added by hand. The encoding named in the header has to match the conversion used when the
    // file is written.
    const wxString text = "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>\n<resource version=\"2.5.3.0\">\n" +
                          Capture([&](wxTextOutputStream& out) { XrcCode(*bar, out, 4); }) +
                          "</resource>\n";
    ASSERT_TRUE(WriteFileBytes(path, std::string(text.mb_str(wxCSConv("iso8859-15")))));
    ASSERT_TRUE(wxXmlResource::Get()->Load(path));
    // Logging is caught from here on, so the check below covers building the toolbar, not the
    // loading of the file before it.
    LoggedErrors errors;
    wxToolBar* live = wxXmlResource::Get()->LoadToolBar(frame, "Controls");
    ASSERT_NE(live, nullptr);
    EXPECT_EQ(errors.Text(), "");
    EXPECT_EQ(live->GetToolsCount(), 6u);
    // XRCID turns the name into the number the loader gave the control. The result is null both
    // when no such window exists and when it has another class.
    EXPECT_NE(wxDynamicCast(live->FindWindow(XRCID("ID_TEXT")), wxTextCtrl), nullptr);
    EXPECT_NE(wxDynamicCast(live->FindWindow(XRCID("ID_CHOICE")), wxChoice), nullptr);
    EXPECT_NE(wxDynamicCast(live->FindWindow(XRCID("ID_COMBO")), wxComboBox), nullptr);
    EXPECT_NE(wxDynamicCast(live->FindWindow(XRCID("ID_SPIN")), wxSpinCtrl), nullptr);
    // The resource object is global, so the file would otherwise stay loaded for tests that run
    // later.
    wxXmlResource::Get()->Unload(path);
}
