// Every dialog, page and pane as the person sees it: shown the way its
// owner shows it, no label, check box, radio button, button or spin control
// is narrower or lower than it needs, and none sticks out of its window.
// A picture of each goes to PANELSMITH_SCREENSHOT_DIR when that is set.
#include "LayoutWalk.h"

#include "layouts/ProgramLayouts.h"
#include "layouts/ProjectDialogLayouts.h"
#include "layouts/SearchLayouts.h"
#include "layouts/SourceDialogLayouts.h"
#include "layouts/WizardLayouts.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

namespace
{

// Picks how the layout function is called and which window is its parent. Dialog passes true for
// both flags, Pane passes false and true, and PagePart passes false twice and takes over the
// returned sizer.
enum class Host
{
    Dialog,     // the function builds a dialog and fits it
    Pane,       // set on a page or pane, which its container sizes
    PagePart,   // the caller adds the returned sizer to its own page
};

struct Shown
{
    const LayoutTable& (*table)();
    // The arguments are the parent, whether to fit the parent to the sizer, and whether to set the
    // sizer on the parent. When the last is false the returned sizer belongs to the caller.
    wxSizer* (*func)(wxWindow*, bool, bool);
    Host host;
    // Only the title of the window on the screen; the picture file is named after the table.
    const char* title;
};

const Shown kShown[] = {
    {MiscSettingsPageTable, MiscSettingsPageFunc, Host::Pane, "Advanced"},
    {AboutDialogTable, AboutDialogFunc, Host::Dialog, "Panelsmith"},
    {MenuItemPanelTable, MenuItemPanelFunc, Host::Pane, "Menu item pane"},
    {MenuBarDialogTable, MenuBarDialogFunc, Host::Dialog, "Menubar"},
    {ToolPanelTable, ToolPanelFunc, Host::Pane, "Tool pane"},
    {ToolBarDialogTable, ToolBarDialogFunc, Host::Dialog, "Toolbar"},
    {BitmapChooserDialogTable, BitmapChooserDialogFunc, Host::Dialog, "Choose bitmap"},
    {GridSettingsPageTable, GridSettingsPageFunc, Host::PagePart, "Grid settings"},
    {ScrollingOptionsPageTable, ScrollingOptionsPageFunc, Host::PagePart, "Scrolling options"},
    {CppSourceLocationDialogTable, CppSourceLocationDialogFunc, Host::Dialog, "Add C++ source"},
    {PythonSourceLocationDialogTable, PythonSourceLocationDialogFunc, Host::Dialog, "Add Python source"},
    {PerlSourceLocationDialogTable, PerlSourceLocationDialogFunc, Host::Dialog, "Add Perl source"},
    {CSharpSourceLocationDialogTable, CSharpSourceLocationDialogFunc, Host::Dialog, "Add C# source"},
    {DialogPropertiesDialogTable, DialogPropertiesDialogFunc, Host::Dialog, "wxDialog dialog"},
    {HandlerDialogTable, HandlerDialogFunc, Host::Dialog, "Add C++ handler"},
    {ClassDialogTable, ClassDialogFunc, Host::Dialog, "Add C++ class"},
    {GetterDialogTable, GetterDialogFunc, Host::Dialog, "Add C++ getter"},
    {MenuHandlerDialogTable, MenuHandlerDialogFunc, Host::Dialog, "Add C++ menu handler"},
    {NewProjectDialogTable, NewProjectDialogFunc, Host::Dialog, "New project"},
    {MakefileDialogTable, MakefileDialogFunc, Host::Dialog, "Makefiles"},
    {SearchDialogTable, SearchDialogFunc, Host::Dialog, "Search dialog"},
    {ReplaceDialogTable, ReplaceDialogFunc, Host::Dialog, "Replace dialog"},
};

// wxDynamicCast gives null for a window of another class, so each cast serves as a yes or no, and
// classes derived from these five count too. Other controls, such as text fields, are passed over,
// because they can be smaller than their best size and still be usable.
bool NeedsItsWholeSize(wxWindow* window)
{
    return wxDynamicCast(window, wxStaticText) || wxDynamicCast(window, wxCheckBox) ||
           wxDynamicCast(window, wxRadioButton) || wxDynamicCast(window, wxButton) ||
           wxDynamicCast(window, wxSpinCtrl);
}

// Looks at the direct children only. That reaches controls in nested sizers too, since a sizer is
// no window and its controls are children of the window being laid out.
void ExpectNothingClipped(wxWindow* parent)
{
    // The rectangle starts at 0,0 and a child's GetRect is relative to its parent, so the two
    // compare directly. In a client area 100 wide, a child at x 90 with width 20 ends at 109 and
    // fails.
    const wxRect inside(parent->GetClientSize());
    for (wxWindow* child : parent->GetChildren())
    {
        if (!NeedsItsWholeSize(child))
            continue;
        // Names the class, id and label of the child in each failure below, which would otherwise
        // show bare numbers.
        SCOPED_TRACE(testing::Message() << child->GetClassInfo()->GetClassName() << " " << child->GetId() << " \""
                                        << child->GetLabel() << "\"");
        // A control may be larger than its best size, for instance when its sizer stretches it;
        // only a smaller one cuts off its text.
        const wxSize size = child->GetSize();
        const wxSize best = child->GetBestSize();
        EXPECT_GE(size.x, best.x);
        EXPECT_GE(size.y, best.y);
        EXPECT_TRUE(inside.Contains(child->GetRect())) << "sticks out of its window";
    }
}

}  // namespace

TEST(LayoutScreenshots, EveryDialogAndPageShowsItsControlsWhole)
{
    wxString dir;
    // An unset variable and an empty one both mean that no pictures are kept. The directory has to
    // exist already, as saving an image does not create it.
    const bool keep = wxGetEnv("PANELSMITH_SCREENSHOT_DIR", &dir) && !dir.empty();

    for (const Shown& shown : kShown)
    {
        const LayoutTable& table = shown.table();
        SCOPED_TRACE(table.name);
        // The window is what gets shown, photographed and destroyed; the parent is the one whose
        // children are checked. They are the same for a dialog, but a frame and the panel inside
        // it otherwise.
        wxTopLevelWindow* window = nullptr;
        wxWindow* parent = nullptr;
        if (shown.host == Host::Dialog)
        {
            auto* dialog = new wxDialog(nullptr, wxID_ANY, shown.title);
            CreateCustomStandIns(table, dialog);
            shown.func(dialog, true, true);
            window = dialog;
            parent = dialog;
        }
        else
        {
            auto* frame = new wxFrame(nullptr, wxID_ANY, shown.title);
            auto* page = new wxPanel(frame, wxID_ANY);
            CreateCustomStandIns(table, page);
            if (shown.host == Host::Pane)
            {
                // The page gets its sizer but is not fitted, since the frame decides its size
                // further down.
                shown.func(page, false, true);
            }
            else
            {
                // As the property dialogs do: the part goes into the page's
                // own sizer with a border all round.
                auto* pageSizer = new wxBoxSizer(wxVERTICAL);
                // With the last flag false the page has no sizer yet and the returned one is free
                // to be added. From here pageSizer owns it, and the page owns pageSizer after the
                // next line.
                pageSizer->Add(shown.func(page, false, false), 0, wxGROW | wxALL, 5);
                page->SetSizer(pageSizer);
            }
            // The page's best size comes from its sizer, so this has to follow the sizer being
            // set. A frame stretches its single child over its client area, which gives the page
            // exactly the room its content asks for.
            frame->SetClientSize(page->GetBestSize());
            window = frame;
            parent = page;
        }
        window->Move(20, 20);
        window->Show();
        // The picture is read from the screen, so the window has to be painted before it is taken.
        WaitForDrawn(window);

        ExpectNothingClipped(parent);
        if (keep)
        {
            // The grab takes the window's whole screen rectangle. SaveFile is reached only with a
            // valid image, and either failure fails the test.
            wxImage shot = GrabScreen(window->GetScreenRect());
            EXPECT_TRUE(shot.IsOk() && shot.SaveFile(dir + "/" + table.name + ".png", wxBITMAP_TYPE_PNG));
        }
        // A top-level window is not deleted at once but when the event loop gets to it. Pumping
        // the events here clears it away before the next window opens at the same place.
        window->Destroy();
        PumpEvents();
    }
}
