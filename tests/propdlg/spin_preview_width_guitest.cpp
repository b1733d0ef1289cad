// A spin control set narrower than GTK can lay it out is shown at the width
// it needs, without a GTK complaint; its stored width stays as set.
#include "items/SpinItems.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/sizer.h>

#include <string>

TEST(SpinPreviewWidthTest, ANarrowSpinControlIsShownWideEnoughWithoutComplaint)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "spin", wxDefaultPosition, wxSize(400, 300));
    auto* panel = new wxPanel(frame);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    panel->SetSizer(sizer);
    frame->Show();
    PumpEvents();
    // 100 is what the add commands gave a new spin control before it got
    // the toolkit's width: documents still hold it.
    for (int width : {20, 100, 200}) {
        SCOPED_TRACE(width);
        SpinCtrlItem item{NewControlArgs(nullptr, "ID_SPIN").Size(width, 20, false, true)};
        wxWindow* live = nullptr;
        const std::string errors = CaptureStderr([&] {
            live = item.CreatePreview(panel, nullptr, false, true);
            sizer->Add(live, 0, wxALL, 5);
            panel->Layout();
            WaitForDrawn(panel);
        });
        EXPECT_EQ(errors.find("CRITICAL"), std::string::npos) << errors;
        ASSERT_NE(live, nullptr);
        EXPECT_GE(live->GetSize().x, width);
        EXPECT_GE(live->GetSize().x, live->GetBestSize().x);
        EXPECT_EQ(item.GetWidth(), width);
        sizer->Detach(live);
        live->Destroy();
        PumpEvents();
    }
    frame->Destroy();
}

// The preview shows a narrow spin control whole, the generated dialog cuts
// it off: the property dialog says so when such a width is set, and keeps
// it only when the user agrees.
#include "propdlg_test_support.h"

#include "items/ItemKinds.h"
#include "items/ToolBarItem.h"
#include "items/ToolItem.h"
#include "items/ToolKinds.h"
#include "propdlg/RangePropertyDialogs.h"


using SpinWidthWarningTest = propdlg::PropertyDialogTest;

namespace {

// A spin control on a new toolbar of doc, made as the toolbar's add command
// makes it; null when the kind has no such control.
SpinCtrlItem* AddSpinTool(ResourceDocument& doc)
{
    ToolBarResourceItem* bar = AddToolBar(doc, "MyToolBarFunc", nullptr, false);
    auto* tool = new ToolItem(bar, desSpinCtrlItem, "wxSpinCtrl");
    bar->InsertChild(tool, -1);
    auto* spin = static_cast<SpinCtrlItem*>(NewToolControl(tool, desSpinCtrlItem));
    if (spin)
        tool->SetControl(spin);
    return spin;
}

}  // namespace

// A spin control the user adds, to a dialog or to a toolbar, gets a width
// it can show: its dialog then asks nothing on OK.
TEST_F(SpinWidthWarningTest, ANewSpinControlHasAWidthItCanShow)
{
    using namespace propdlg;
    const ItemKindRow* kind = FindItemKind(desElement, desControl, desSpinCtrl);
    ASSERT_NE(kind, nullptr);
    auto* added = static_cast<SpinCtrlItem*>(NewElementOfKind(*kind, root));
    ASSERT_NE(added, nullptr);
    Add(added);
    SpinCtrlItem* embedded = AddSpinTool(*doc);
    ASSERT_NE(embedded, nullptr);
    for (SpinCtrlItem* spin : {added, embedded}) {
        SCOPED_TRACE(spin == added ? "in a dialog" : "in a toolbar");
        SpinCtrlPropertyDialog dlg(nullptr, spin, context);
        EXPECT_TRUE(spin->HasDefaultWidth() || spin->GetWidth() >= dlg.NeededWidth()) << spin->GetWidth();
        // Unticking the default width offers a width that holds the control.
        Tick(dlg.m_defaultWidthCheck, false);
        EXPECT_GE(dlg.m_widthSpin->StoredValue(), dlg.NeededWidth());
        EXPECT_TRUE(PressOk(dlg));
    }
}

TEST_F(SpinWidthWarningTest, ANarrowWidthIsKeptOnlyAfterAQuestion)
{
    using namespace propdlg;
    auto* item = Add(new SpinCtrlItem(NewControlArgs(root, "ID_SPIN")));
    ASSERT_TRUE(item->HasDefaultWidth());
    {
        SpinCtrlPropertyDialog dlg(nullptr, item, context);
        const int needed = dlg.NeededWidth();
        ASSERT_GT(needed, 80) << "the case needs a width below what GTK needs";
        Tick(dlg.m_defaultWidthCheck, false);
        SetSpin(dlg.m_widthSpin, 80);
        // No: back to the dialog, nothing stored.
        ExpectModal(wxID_NO, wxString::Format("needs %d pixels", needed));
        EXPECT_FALSE(PressOk(dlg));
        EXPECT_TRUE(item->HasDefaultWidth());
        // Yes: stored as set; generated code keeps the user's width.
        ExpectModal(wxID_YES, "Keep the width of 80?");
        EXPECT_TRUE(PressOk(dlg));
        EXPECT_FALSE(item->HasDefaultWidth());
        EXPECT_EQ(item->GetWidth(), 80);
    }
    {
        // The width already stored is asked about on every OK: the
        // generated dialog still cuts the control off.
        SpinCtrlPropertyDialog dlg(nullptr, item, context);
        ExpectModal(wxID_NO, "Keep the width of 80?");
        EXPECT_FALSE(PressOk(dlg));
        ExpectModal(wxID_YES, "Keep the width of 80?");
        EXPECT_TRUE(PressOk(dlg));
        EXPECT_EQ(item->GetWidth(), 80);
    }
    {
        // A width that holds the control asks nothing.
        SpinCtrlPropertyDialog dlg(nullptr, item, context);
        SetSpin(dlg.m_widthSpin, dlg.NeededWidth() + 20);
        EXPECT_TRUE(PressOk(dlg));
        EXPECT_EQ(item->GetWidth(), dlg.NeededWidth() + 20);
    }
}

// The question names what cuts the control off: the dialog, or the toolbar
// the control stands on.
TEST_F(SpinWidthWarningTest, TheQuestionNamesWhatCutsTheControlOff)
{
    using namespace propdlg;
    SpinCtrlItem* onBar = AddSpinTool(*doc);
    ASSERT_NE(onBar, nullptr);
    const struct
    {
        const char* where;
        SpinCtrlItem* spin;
        const char* said;
    } rows[] = {
        {"in a dialog", Add(new SpinCtrlItem(NewControlArgs(root, "ID_SPIN"))), "the generated dialog cuts it off"},
        {"on a toolbar", onBar, "the generated toolbar cuts it off"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.where);
        SpinCtrlPropertyDialog dlg(nullptr, row.spin, context);
        Tick(dlg.m_defaultWidthCheck, false);
        SetSpin(dlg.m_widthSpin, 20);
        ExpectModal(wxID_NO, row.said);
        EXPECT_FALSE(PressOk(dlg));
    }
}
