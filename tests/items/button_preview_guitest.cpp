// Live preview of buttons and radio buttons, the preview event filter on
// them, and re-creating a live control inside its sizer.
#include "items/ButtonItems.h"
#include "preview_test_support.h"
#include "support/TestSupport.h"
#include "views/DocumentTree.h"
#include "views/PreviewEventHandler.h"

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/treectrl.h>
#include <wx/weakref.h>

#include <utility>

namespace {

// Supplies items that have no parent yet and, on request, a live layout around them; frame, panel
// and tree come from the base fixture. In the CreatePreview calls the third argument asks for the
// event filter, and the fourth makes a detached copy that the item does not remember. Tests that
// use PreviewInSizer release their items first and pass raw pointers for the group to hold.
class ButtonPreview : public PreviewFrameTest<>
{
protected:
    static std::unique_ptr<ButtonItem> NewButton(const wxString& idName = "ID_BUTTON", int idValue = -1)
    {
        return std::make_unique<ButtonItem>(NewControlArgs(nullptr, idName).Id(idValue), "OK");
    }
    static std::unique_ptr<RadioButtonItem> NewRadio(int idValue = -1)
    {
        return std::make_unique<RadioButtonItem>(NewControlArgs(nullptr, "ID_RADIOBUTTON").Id(idValue), "Radio");
    }

    // The items under a group shown in the tree, their controls previewed
    // interactively in a live box sizer on the panel.
    wxSizer* PreviewInSizer(std::initializer_list<WindowItem*> items)
    {
        group = std::make_unique<ResourceItem>(nullptr);
        liveSizer = new wxBoxSizer(wxVERTICAL);
        for (WindowItem* item : items) {
            item->SetParent(group.get());
            group->InsertChild(item, -1);
            liveSizer->Add(item->CreatePreview(panel, tree, true, false));
        }
        // The group is added once its items are in it, so that the tree has nodes for them which a
        // click can select.
        tree->AddNode(group.get(), root, -1);
        // The panel owns the sizer from here on; liveSizer is a plain pointer for the tests to
        // look at.
        panel->SetSizer(liveSizer);
        panel->Layout();
        return liveSizer;
    }

    std::unique_ptr<ResourceItem> group;
    wxSizer* liveSizer = nullptr;
};

}  // namespace

TEST_F(ButtonPreview, CreatesTheRightLiveControls)
{
    auto button = NewButton("wxID_OK", 5100);
    button->label = "Go";
    button->isDefault = true;
    // The stored bits 0x0001 here and 0x0004 on the radio button must come out as wxBU_EXACTFIT
    // and wxRB_GROUP, and the stored value 2 as a selected button.
    button->SetStyle(0x0001);
    auto radio = NewRadio(321);
    radio->SetStyle(0x0004);
    radio->value = 2;

    wxWindow* liveButton = button->CreatePreview(panel, tree, false, false);
    auto* b = wxDynamicCast(liveButton, wxButton);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->GetLabel(), "Go");
    EXPECT_TRUE(b->HasFlag(wxBU_EXACTFIT));
    // A stock identifier on a preview button would close the dialog it is in.
    EXPECT_NE(b->GetId(), wxID_OK);
    EXPECT_EQ(b->GetName(), wxButtonNameStr);
    EXPECT_EQ(button->GetPreview(), liveButton);

    wxWindow* liveRadio = radio->CreatePreview(panel, tree, false, false);
    auto* r = wxDynamicCast(liveRadio, wxRadioButton);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->GetLabel(), "Radio");
    EXPECT_TRUE(r->HasFlag(wxRB_GROUP));
    EXPECT_TRUE(r->GetValue());
    EXPECT_EQ(r->GetId(), 321);
    EXPECT_EQ(r->GetName(), wxRadioButtonNameStr);

    // No filter unless asked for.
    EXPECT_EQ(PreviewEventHandler::Find(liveButton), nullptr);
    // A window with no handler pushed onto it is its own event handler.
    EXPECT_EQ(liveRadio->GetEventHandler(), liveRadio);
}

TEST_F(ButtonPreview, ClampsStoredValuesTheToolkitWouldReject)
{
    struct Case
    {
        int idValue;
        int width, height;
        int fontSize;
    };
    // 40000 and -7 lie outside 0 to 32767 and must not become the window's identifier, while 0 is
    // inside and is kept. For the extreme sizes and font sizes it is enough that a control is
    // created.
    const Case cases[] = {{40000, 60, 30, 0}, {-7, -50, 20, -3}, {0, 100000, 25, 100000}};
    for (const Case& c : cases) {
        auto radio = NewRadio(c.idValue);
        radio->SetSize(c.width, c.height);
        // Both sides are made explicit and the custom font is switched on, so that the extreme
        // numbers count.
        radio->SetDefaultSize(false, false);
        radio->Settings().customFont = true;
        radio->Settings().fontSize = c.fontSize;
        wxWindow* live = radio->CreatePreview(panel, nullptr, false, true);
        ASSERT_NE(live, nullptr);
        if (c.idValue < 0 || c.idValue > 32767)
            EXPECT_NE(live->GetId(), c.idValue);
        else
            EXPECT_EQ(live->GetId(), c.idValue);
        live->Destroy();
    }
}

TEST_F(ButtonPreview, DetachedCopyIsNotRemembered)
{
    auto button = NewButton();
    EXPECT_EQ(button->GetPreview(), nullptr);
    wxWindow* first = button->CreatePreview(panel, tree, true, false);
    wxWindow* copy = button->CreatePreview(panel, nullptr, false, true);
    EXPECT_NE(copy, first);
    EXPECT_EQ(button->GetPreview(), first);
    // The remembered control is forgotten when its window goes.
    first->Destroy();
    // Destroy deletes a child window at once, so this check needs no event loop before it.
    EXPECT_EQ(button->GetPreview(), nullptr);
}

TEST_F(ButtonPreview, AppliesColoursAndFont)
{
    auto button = NewButton();
    WindowSettings& s = button->Settings();
    s.foregroundSet = true;
    s.foreground = "wxRED";
    s.backgroundSet = true;
    s.background = "wxCYAN";
    s.customFont = true;
    s.fontFamily = "wxDEFAULT";
    // The one field holds weight or slant: wxBOLD sets the weight and leaves the style normal, and
    // wxITALIC below does the reverse.
    s.fontStyle = "wxBOLD";
    s.fontSize = 15;
    wxWindow* live = button->CreatePreview(panel, nullptr, false, true);
    EXPECT_EQ(live->GetForegroundColour(), wxColour(255, 0, 0));
    EXPECT_EQ(live->GetBackgroundColour(), wxColour(0, 255, 255));
    wxFont font = live->GetFont();
    EXPECT_EQ(font.GetWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_EQ(font.GetFamily(), wxFONTFAMILY_ROMAN);  // wxDEFAULT gives a roman font
    EXPECT_EQ(font.GetStyle(), wxFONTSTYLE_NORMAL);
    EXPECT_EQ(font.GetPointSize(), 15);

    s.fontStyle = "wxITALIC";
    s.foreground = "wxPURPLE";  // none of the stock names: the toolkit's default
    wxWindow* other = button->CreatePreview(panel, nullptr, false, true);
    EXPECT_EQ(other->GetFont().GetStyle(), wxFONTSTYLE_ITALIC);
    EXPECT_EQ(other->GetFont().GetWeight(), wxFONTWEIGHT_NORMAL);

    // Without the flags nothing is touched.
    auto plain = NewButton();
    wxWindow* untouched = plain->CreatePreview(panel, nullptr, false, true);
    // A plain button on the same panel supplies the theme's font and colours, which differ between
    // desktops and so cannot be written here as fixed values.
    auto* reference = new wxButton(panel, wxID_ANY, "OK");
    EXPECT_EQ(untouched->GetFont(), reference->GetFont());
    EXPECT_EQ(untouched->GetForegroundColour(), reference->GetForegroundColour());
}

TEST_F(ButtonPreview, FilterSelectsTheItemAndKeepsTheControlDrawn)
{
    ButtonItem* button = NewButton().release();
    RadioButtonItem* radio = NewRadio().release();
    PreviewInSizer({button, radio});
    wxWindow* live = button->GetPreview();
    ASSERT_NE(live, nullptr);
    PreviewEventHandler* filter = PreviewEventHandler::Find(live);
    ASSERT_NE(filter, nullptr);
    EXPECT_EQ(filter->GetItem(), button);
    EXPECT_EQ(filter->GetTree(), tree);
    EXPECT_EQ(filter->GetControl(), live);
    EXPECT_NE(PreviewEventHandler::Find(radio->GetPreview()), nullptr);

    // The handlers that count sit on the control itself, behind the filter. The size event must
    // get through and count 1, as the control needs it to stay drawn; the button command must stop
    // at the filter and count 0.
    int sizes = 0, commands = 0;
    live->Bind(wxEVT_SIZE, [&](wxSizeEvent& e) { ++sizes; e.Skip(); });
    live->Bind(wxEVT_BUTTON, [&](wxCommandEvent&) { ++commands; });
    wxSizeEvent size(wxSize(30, 30), live->GetId());
    Send(live, size);
    EXPECT_EQ(sizes, 1);
    wxCommandEvent press(wxEVT_BUTTON, live->GetId());
    Send(live, press);
    EXPECT_EQ(commands, 0);

    wxMouseEvent click(wxEVT_LEFT_DOWN);
    EXPECT_TRUE(Send(live, click));
    EXPECT_EQ(tree->GetSelection(), NodeOf(tree, button));
    wxMouseEvent radioClick(wxEVT_LEFT_DOWN);
    EXPECT_TRUE(Send(radio->GetPreview(), radioClick));
    EXPECT_EQ(tree->GetSelection(), NodeOf(tree, radio));
}

TEST_F(ButtonPreview, FilterWithoutTreeOrNodeReportsNotHandled)
{
    auto button = NewButton();
    wxWindow* noTree = button->CreatePreview(panel, nullptr, true, true);
    wxMouseEvent click(wxEVT_LEFT_DOWN);
    // Without a tree there is nothing to select, so the click is not claimed as handled.
    EXPECT_FALSE(Send(noTree, click));
    // The item has no node in this tree.
    wxWindow* noNode = button->CreatePreview(panel, tree, true, true);
    wxMouseEvent again(wxEVT_LEFT_DOWN);
    EXPECT_FALSE(Send(noNode, again));
}

TEST_F(ButtonPreview, FilterIsPoppedAndDeletedWithItsControl)
{
    auto button = NewButton();
    wxWindow* live = button->CreatePreview(panel, tree, true, false);
    // The weak reference turns null when the filter is deleted. wxWidgets asserts if a window dies
    // with a handler still pushed, so the filter has to be popped before the control is gone.
    wxWeakRef<wxEvtHandler> filter(PreviewEventHandler::Find(live));
    ASSERT_TRUE(filter);
    live->Destroy();  // an assert here would fail the test
    EXPECT_FALSE(filter);

    // Destroying the whole preview takes every filter with its control.
    auto radio = NewRadio();
    wxWindow* first = button->CreatePreview(panel, tree, true, false);
    wxWindow* second = radio->CreatePreview(panel, tree, true, true);
    wxWeakRef<wxEvtHandler> f1(PreviewEventHandler::Find(first)), f2(PreviewEventHandler::Find(second));
    // A top-level window is deleted later, from the event loop, hence the PumpEvents call before
    // the checks. Clearing frame leaves the fixture without a pointer to a dead window.
    frame->Destroy();
    frame = nullptr;
    PumpEvents();
    EXPECT_FALSE(f1);
    EXPECT_FALSE(f2);
}

TEST_F(ButtonPreview, ControlDestroyedWhileItsClickIsHandled)
{
    ButtonItem* button = NewButton().release();
    PreviewInSizer({button});
    wxWindow* live = button->GetPreview();
    wxWeakRef<wxEvtHandler> filter(PreviewEventHandler::Find(live));
    // Selecting the node tears the control down from inside its own click.
    bool done = false;
    tree->Bind(wxEVT_TREE_SEL_CHANGED, [&](wxTreeEvent&) {
        // exchange returns the old value, false the first time and true from then on, so a further
        // selection change cannot destroy the control twice.
        if (std::exchange(done, true))
            return;
        // Detach removes the sizer entry but leaves the window alive for the next line to destroy.
        liveSizer->Detach(0);
        live->Destroy();
    });
    wxMouseEvent click(wxEVT_LEFT_DOWN);
    // Send must return normally although control and filter are gone by then, so the filter may
    // not rely on its members once the selection has run.
    EXPECT_TRUE(Send(live, click));
    EXPECT_FALSE(filter);
}

TEST_F(ButtonPreview, UpdatePreviewSizeKeepsOrRecreatesTheControl)
{
    ButtonItem* button = NewButton().release();
    RadioButtonItem* radio = NewRadio().release();
    wxSizer* live = PreviewInSizer({button, radio});

    // Both sides explicit: the same control, a new minimum size.
    button->SetDefaultSize(false, false);
    button->SetSize(90, 40);
    wxWindow* before = button->GetPreview();
    // With both sides given, just the minimum size of the sizer entry changes and the window
    // stays.
    EXPECT_EQ(button->UpdatePreviewSize(panel, tree), before);
    EXPECT_EQ(live->GetItem(size_t(0))->GetMinSize(), wxSize(90, 40));

    // A side left to the toolkit: a new control in the same entry.
    radio->SetDefaultSize(true, false);
    // The width is left to the toolkit, so the stored 10 does not fix it; the height of 50 is
    // explicit.
    radio->SetSize(10, 50);
    wxWeakRef<wxWindow> oldRadio(radio->GetPreview());
    wxWindow* newRadio = radio->UpdatePreviewSize(panel, tree);
    ASSERT_NE(newRadio, nullptr);
    // Outside an event of its own the old control is deleted at once, unlike in the deferred case
    // below.
    EXPECT_FALSE(oldRadio);
    EXPECT_EQ(radio->GetPreview(), newRadio);
    // The new control takes over entry 1, so the order and number of entries stay the same.
    EXPECT_EQ(live->GetItem(size_t(1))->GetWindow(), newRadio);
    EXPECT_EQ(newRadio->GetContainingSizer(), live);
    EXPECT_NE(PreviewEventHandler::Find(newRadio), nullptr);
    EXPECT_EQ(live->GetItemCount(), 2u);
    panel->Layout();

    // Recreating again and tearing everything down raise no assert.
    button->label = "Changed";
    wxWindow* again = button->RecreatePreview(panel, tree);
    EXPECT_EQ(again->GetLabel(), "Changed");
    EXPECT_EQ(live->GetItem(size_t(0))->GetWindow(), again);
}

TEST_F(ButtonPreview, RecreateFromTheControlsOwnClickIsDeferred)
{
    ButtonItem* button = NewButton().release();
    PreviewInSizer({button});
    wxWeakRef<wxWindow> old(button->GetPreview());
    wxWindow* replacement = nullptr;
    // The edit that follows a click on the control itself (as a property
    // dialog opened by a double click would) re-creates that control.
    tree->Bind(wxEVT_TREE_SEL_CHANGED, [&](wxTreeEvent&) {
        // A second selection event must not re-create the control again.
        if (replacement)
            return;
        button->label = "Edited";
        replacement = button->RecreatePreview(panel, tree);
    });
    wxMouseEvent click(wxEVT_LEFT_DOWN);
    EXPECT_TRUE(Send(old.get(), click));
    ASSERT_NE(replacement, nullptr);
    EXPECT_EQ(button->GetPreview(), replacement);
    // The old control outlived its event and goes afterwards.
    EXPECT_TRUE(old);
    // It is hidden at once, so that it does not show beside its replacement while it waits to be
    // deleted.
    EXPECT_FALSE(old->IsShown());
    // Runs the postponed deletion. Deleting the control earlier would take it away while its own
    // click was still being handled.
    PumpEvents();
    EXPECT_FALSE(old);
    EXPECT_EQ(liveSizer->GetItem(size_t(0))->GetWindow(), replacement);
}

TEST_F(ButtonPreview, RecreateWithoutLivePreviewChangesNothing)
{
    auto button = NewButton();
    // No control is live yet and none is made, so the result is null.
    EXPECT_EQ(button->RecreatePreview(panel, tree), nullptr);
    wxWindow* live = button->CreatePreview(panel, tree, true, false);
    // Not in a live sizer, so no entry to refill.
    EXPECT_EQ(button->RecreatePreview(panel, tree), live);
    // Both calls hand back the control they found, so a caller gets the live window even when
    // nothing was replaced.
    EXPECT_EQ(button->UpdatePreviewSize(panel, tree), live);
}
