// Every property dialog, confirmed without an edit, leaves the saved
// document byte for byte as it was: new controls as the add commands make
// them, elements holding every style name of their kind, numbers outside
// what the dialog's spin controls can show, and the odd values a file may
// carry. And a number shown clamped that the user then types in is taken
// as typed.
#include "propdlg_test_support.h"

#include "app/AddControlCommands.h"
#include "items/BitmapItem.h"
#include "items/BitmapListItem.h"
#include "items/ButtonItems.h"
#include "items/DocumentBuilding.h"
#include "items/EntryListItems.h"
#include "items/ForeignControlItem.h"
#include "items/GaugeSliderItems.h"
#include "items/GridItem.h"
#include "items/LabelItems.h"
#include "items/MenuBarItem.h"
#include "items/NotebookItem.h"
#include "items/PanelItems.h"
#include "items/SpacerItem.h"
#include "items/SpinItems.h"
#include "items/SplitterWindowItem.h"
#include "items/StaticBitmapItems.h"
#include "items/ToolBarItem.h"
#include "model/FlagTable.h"
#include "propdlg/DialogPropertiesDialog.h"
#include "propdlg/ForeignControlPropertyDialog.h"
#include "propdlg/GridPropertyDialog.h"
#include "propdlg/PanelPropertyDialogs.h"
#include "propdlg/PropertyDialog.h"
#include "propdlg/PropertyDialogs.h"
#include "propdlg/RangePropertyDialogs.h"
#include "propdlg/SizerPropertyDialog.h"
#include "propdlg/SpacerPropertyDialog.h"
#include "propdlg/SplitterWindowPropertyDialog.h"
#include "views/ResourceDialogs.h"

#include <wx/uiaction.h>

#include <functional>
#include <set>
#include <utility>

using namespace propdlg;

namespace {

// The OR of every name of the element's style table.
int EveryStyleName(const WindowItem& item)
{
    // Names are ORed without regard to whether they go together, so the result may hold a
    // combination that a user would not choose in the dialog; OK has to keep that too.
    int style = 0;
    for (const FlagTableEntry& entry : item.GetStyleTable().Entries())
        style |= entry.value;
    return style;
}

// What typing into a spin control sends: the text changes, the value the
// control holds may not (typing the number it already shows).
void TypeInto(wxSpinCtrl* spin, int value)
{
    // SetValue on a wxSpinCtrl sends no event, so the text event is made by hand. A caller may
    // pass the number already shown: the value then stays the same, and the event is the sole sign
    // that the user typed.
    spin->SetValue(value);
    wxCommandEvent event(wxEVT_TEXT, spin->GetId());
    event.SetString(wxString::Format("%d", value));
    event.SetEventObject(spin);
    spin->GetEventHandler()->ProcessEvent(event);
}

}  // namespace

class OkWithoutChangesTest : public PropertyDialogTest
{
protected:
    // The dialog the user opens on item: an element's property dialog, or
    // the properties of a dialog resource, toolbar or menubar.
    std::unique_ptr<wxDialog> Open(ResourceItem* item)
    {
        // The three resource kinds come first, because they have dialogs of their own; what
        // remains is an element, whose dialog CreatePropertyDialog makes. The caller checks the
        // result for null.
        if (auto* resource = dynamic_cast<DialogResourceItem*>(item))
            return std::make_unique<DialogPropertiesDialog>(nullptr, wxID_ANY, "wxDialog dialog", resource,
                                                            wxDefaultPosition, wxDefaultSize,
                                                            wxDEFAULT_DIALOG_STYLE, context);
        if (auto* toolBar = dynamic_cast<ToolBarResourceItem*>(item))
            return std::make_unique<ToolBarDialog>(context, nullptr, wxID_ANY, "wxToolBar dialog", toolBar);
        if (auto* menuBar = dynamic_cast<MenuBarResourceItem*>(item))
            return std::make_unique<MenuBarDialog>(context, nullptr, wxID_ANY, "wxMenuBar dialog", menuBar);
        return CreatePropertyDialog(nullptr, *item, context);
    }

    // A control as the add command of row makes it.
    ResourceItem* AddAsCommand(const AddControlRow& row)
    {
        // NewElementOfCommand is given root to build the element, but putting it among root's
        // children is the step after it, which makes the element part of the saved document.
        ResourceItem* element = NewElementOfCommand(row, root);
        root->InsertChild(element, -1);
        return element;
    }

    // Gives the document a bitmap list with count entries. The bitmaps are alike in name and
    // image, so a test tells them apart by their position in the list.
    BitmapListResourceItem* AddBitmaps(const wxString& name, int count)
    {
        BitmapListResourceItem* list = AddBitmapList(*doc, name, nullptr);
        for (int i = 0; i < count; ++i) {
            auto* bitmap = new BitmapItem("bitmap", list);
            bitmap->SetImage(wxImage(2, 2, true));
            list->InsertChild(bitmap, -1);
        }
        return list;
    }
};

TEST_F(OkWithoutChangesTest, EveryPropertyDialogKeepsTheDocumentByteForByte)
{
    struct Case
    {
        std::string name;
        // Runs later, in the loop over the cases: the fixture is set up anew for each case, and an
        // item made while the list is written would belong to an earlier document.
        std::function<ResourceItem*()> build;  // returns the item whose dialog opens
    };
    std::vector<Case> cases;

    // Every control and the spacer as the add commands make them, then
    // each control with every style name of its kind.
    for (const AddControlRow& row : AddControlCommands()) {
        const std::string name = wxString(row.undoText).ToStdString();
        // Holds row by reference, and the case runs after this loop has ended, so
        // AddControlCommands has to return a table that lives on, not a temporary.
        cases.push_back({name, [this, &row] { return AddAsCommand(row); }});
        // The spacer is left out here: it is no control, and the cast to WindowItem below relies
        // on the sub kind being desControl.
        if (row.subKind == desControl)
            cases.push_back({name + ", every style name", [this, &row] {
                                 auto* control = static_cast<WindowItem*>(AddAsCommand(row));
                                 control->SetStyle(EveryStyleName(*control));
                                 return control;
                             }});
    }

    // Numbers the spin controls cannot show, and values a file may carry.
    const auto button = [this] {
        // What the dialog shows here differs from what is stored, so OK may write back a number
        // only if its control was touched. Writing what is shown would, say, cut the font size of
        // 500 down to the control's end.
        auto* item = Add(new ButtonItem(NewControlArgs(root, "ID_BUTTON").Id(2000000).Size(5, 20000), "OK"));
        item->Settings().fontSize = 500;
        item->Settings().customFont = true;
        return item;
    };
    cases.push_back({"button with a value, size and font size out of range", button});
    cases.push_back({"gauge out of range", [this] {
                         auto* gauge = Add(new GaugeItem(NewControlArgs(root, "ID_GAUGE")));
                         // The dialog's range control ends at 1000000 and shows that for 5000000;
                         // the stored 5000000 has to survive OK.
                         gauge->range = 5000000;
                         gauge->value = -7;
                         return gauge;
                     }});
    cases.push_back({"slider out of range", [this] {
                         auto* slider = Add(new SliderItem(NewControlArgs(root, "ID_SLIDER")));
                         slider->min = -5000000;
                         slider->max = 5000000;
                         slider->value = 2000000;
                         return slider;
                     }});
    cases.push_back({"spin control out of range", [this] {
                         auto* spin = Add(new SpinCtrlItem(NewControlArgs(root, "ID_SPINCTRL")));
                         spin->max = 3000000;
                         return spin;
                     }});
    cases.push_back({"spin button out of range", [this] {
                         auto* spin = Add(new SpinButtonItem(NewControlArgs(root, "ID_SPINBUTTON")));
                         spin->min = -3000000;
                         return spin;
                     }});
    cases.push_back({"radio box with 30 columns and a selection past its entries", [this] {
                         auto* box = Add(new RadioBoxItem(NewControlArgs(root, "ID_RADIOBOX"), "Label",
                                                          wxArrayString(1, "One")));
                         box->majorDimension = 30;
                         // With one entry the sole valid selection is 0; 4 points past it and has
                         // to be kept as it is.
                         box->selection = 4;
                         return box;
                     }});
    cases.push_back({"static text with an alignment bit of its own", [this] {
                         return Add(new StaticTextItem(NewControlArgs(root, "ID_TEXT").Style(0x100), "text"));
                     }});
    cases.push_back({"grid with an unknown selection mode and many rows", [this] {
                         auto* grid = Add(new GridItem(NewControlArgs(root, "ID_GRID")));
                         grid->selectionMode = 9;
                         grid->rows = 5000000;
                         grid->columns = -3;
                         return grid;
                     }});
    cases.push_back({"scrolled window out of range", [this] {
                         auto* window = Add(new ScrolledWindowItem(NewControlArgs(root, "ID_SCROLLED")));
                         window->pixelsPerUnitX = 5000000;
                         window->unitsY = -5;
                         window->positionX = 3000000;
                         return window;
                     }});
    cases.push_back({"splitter with an odd split mode, a large pane size and panes", [this] {
                         auto* splitter = Add(new SplitterWindowItem(NewControlArgs(root, "ID_SPLITTER")));
                         splitter->splitMode = 3;
                         splitter->minimumPaneSize = 5000;
                         // One pane holds a dialog and the other is left as built, so the two
                         // states have to survive OK side by side.
                         splitter->panes[0].Set(AddDialog(*doc, "PaneFunc", nullptr));
                         return splitter;
                     }});
    cases.push_back({"notebook with an empty first title", [this] {
                         auto* notebook = Add(new NotebookItem(NewControlArgs(root, "ID_NOTEBOOK").Style(0x20)));
                         DialogResourceItem* page = AddDialog(*doc, "PageFunc", nullptr);
                         // The notebook dialog selects its first page on opening, so this empty
                         // title passes through the title field; OK must not turn it into the
                         // "Page" that a title emptied by the user becomes.
                         notebook->pages.push_back(NotebookPage("", page));
                         notebook->pages.push_back(NotebookPage("", nullptr));
                         notebook->pages.back().SetDefaultTemplates();
                         return notebook;
                     }});
    cases.push_back({"static bitmap without a bitmap while lists exist", [this] {
                         // With bitmaps to choose from, a dialog that preselects one would store
                         // it on OK; the item has to stay without any.
                         AddBitmaps("Icons", 2);
                         return Add(new StaticBitmapItem(NewControlArgs(root, "ID_STATICBITMAP")));
                     }});
    cases.push_back({"bitmap button showing the second bitmap", [this] {
                         BitmapListResourceItem* list = AddBitmaps("Icons", 3);
                         auto* button = Add(new BitmapButtonItem(NewControlArgs(root, "ID_BITMAPBUTTON")));
                         // The second of three, so a dialog that fell back to the first or the
                         // last entry would change the document.
                         button->SetBitmap(list->GetBitmap(1));
                         return button;
                     }});
    cases.push_back({"foreign control out of range", [this] {
                         return Add(new ForeignControlItem(
                             NewControlArgs(root, "ID_FOREIGN").Id(3000000).Size(2, 50000)));
                     }});
    cases.push_back({"spacer out of range", [this] {
                         auto* spacer = Add(new SpacerItem(desSpace, root, 0, 0, 5));
                         spacer->SetWidth(5);
                         spacer->SetHeight(20000);
                         return spacer;
                     }});
    // The lambda captures this and reads root when it runs, so it returns the root of the case's
    // own document, not the one that exists now.
    cases.push_back({"root sizer", [this] { return root; }});
    // Relies on the sizer kinds having consecutive values from desVBoxSizer to desFlexGridSizer. A
    // kind numbered outside that range gets no case here; the check against PropertyDialogTable at
    // the end reports it if the table lists it.
    for (int subKind = desVBoxSizer; subKind <= desFlexGridSizer; ++subKind)
        cases.push_back({"sizer " + std::to_string(subKind), [this, subKind] {
                             // The same fields are set whatever the kind, so the dialog of a kind
                             // with no use for growable columns, say, still has to keep them.
                             // subKind is captured by value, as the loop variable is gone when the
                             // case runs.
                             auto* sizer = Add(new SizerItem(subKind, root, 0, 0, 5));
                             sizer->SetName("my sizer");
                             sizer->columns = 50;
                             sizer->rows = 0;
                             sizer->hgap = 500;
                             sizer->fontSize = 100;
                             sizer->fontFamily = "wxDECORATIVE";
                             sizer->growableColumns = {0, 3};
                             return sizer;
                         }});
    cases.push_back({"new dialog resource", [this] { return dialog; }});
    cases.push_back({"dialog resource of a class the outputs take for a panel", [this] {
                         dialog->SetBaseClass("");
                         dialog->SetFrameTitle("Frame title");
                         return dialog;
                     }});
    cases.push_back({"new toolbar", [this] { return AddToolBar(*doc, "MyToolBarFunc", nullptr, false); }});
    cases.push_back({"toolbar out of range", [this] {
                         ToolBarResourceItem* toolBar = AddToolBar(*doc, "MyToolBarFunc", nullptr, false);
                         toolBar->SetMargin(20);
                         toolBar->SetBitmapWidth(100);
                         toolBar->SetBitmapHeight(1);
                         return toolBar;
                     }});
    cases.push_back({"new menubar", [this] { return AddMenuBar(*doc, "MyMenuBarFunc", nullptr, false); }});

    // The sub kind and control kind of the elements whose dialogs were opened. The control kind is
    // 0 for an element that is no control, to match the rows of the table.
    std::set<std::pair<int, int>> covered;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // googletest calls SetUp once per test, so it is called again by hand here: a case then
        // starts without the items of the cases before it.
        SetUp();
        ResourceItem* item = c.build();
        // Taken before the dialog is built, so a change made by its constructor counts as well as
        // one made by OK.
        const std::string before = doc->SaveToBytes();
        std::unique_ptr<wxDialog> dlg = Open(item);
        ASSERT_NE(dlg, nullptr);
        EXPECT_TRUE(PressOk(*dlg));
        // Compared inside EXPECT_TRUE so that a failure prints the short message and not two whole
        // documents.
        EXPECT_TRUE(doc->SaveToBytes() == before) << "the saved document changed";
        // Dialog resources, toolbars and menubars are opened without CreatePropertyDialog, so they
        // have no part in the table check below.
        if (item->GetKind() == desElement)
            covered.insert({item->GetSubKind(), item->GetSubKind() == desControl ? item->GetControlKind() : 0});
    }
    // Guards the list of cases: a dialog added to the table without a case here fails the test,
    // which names its two numbers.
    for (const PropertyDialogRow& row : PropertyDialogTable())
        EXPECT_TRUE(covered.count({row.subKind, row.controlKind}))
            << "no case opens the dialog of " << row.subKind << "/" << row.controlKind;
}

// A number the dialog shows clamped keeps its stored value only while the
// control is left alone: typing the shown end in takes it.
TEST_F(OkWithoutChangesTest, TypingTheShownEndOfAClampedNumberTakesIt)
{
    struct Case
    {
        const char* name;
        // Returns the dialog together with the spin control under test. The dialog comes as a raw
        // pointer, and the loop takes ownership right after the call.
        std::function<std::pair<wxDialog*, wxSpinCtrl*>()> open;  // built on the heap, owned below
        std::function<int()> stored;
    };
    // Declared outside the cases because two lambdas share them: open sets the pointer and stored
    // reads through it, so stored may be called only after open. Both capture by reference, so
    // these variables have to live as long as the cases.
    ButtonItem* buttonItem = nullptr;
    GaugeItem* gauge = nullptr;
    GridItem* grid = nullptr;
    SplitterWindowItem* splitter = nullptr;
    SpacerItem* spacer = nullptr;
    SizerItem* sizer = nullptr;
    ToolBarResourceItem* toolBar = nullptr;
    const Case cases[] = {
        {"control width",
         [&] {
             buttonItem = Add(new ButtonItem(NewControlArgs(root, "ID_BUTTON").Size(20000, 20), "OK"));
             // release hands the dialog over to the pair. The cast is needed to reach the spin
             // control and relies on a button's dialog being a PropertyDialog.
             auto* d = static_cast<PropertyDialog*>(CreatePropertyDialog(nullptr, *buttonItem, context).release());
             return std::pair<wxDialog*, wxSpinCtrl*>(d, d->m_widthSpin);
         },
         [&] { return buttonItem->GetWidth(); }},
        {"font size",
         [&] {
             buttonItem = Add(new ButtonItem(NewControlArgs(root, "ID_BUTTON"), "OK"));
             buttonItem->Settings().fontSize = 500;
             auto* d = static_cast<PropertyDialog*>(CreatePropertyDialog(nullptr, *buttonItem, context).release());
             return std::pair<wxDialog*, wxSpinCtrl*>(d, d->m_fontSizeSpin);
         },
         [&] { return buttonItem->Settings().fontSize; }},
        {"gauge range",
         [&] {
             gauge = Add(new GaugeItem(NewControlArgs(root, "ID_GAUGE")));
             gauge->range = 5000000;
             auto* d = new GaugePropertyDialog(nullptr, gauge, context);
             return std::pair<wxDialog*, wxSpinCtrl*>(d, d->m_rangeSpin);
         },
         [&] { return gauge->range; }},
        {"grid rows",
         [&] {
             grid = Add(new GridItem(NewControlArgs(root, "ID_GRID")));
             grid->rows = 5000000;
             auto* d = new GridPropertyDialog(nullptr, grid, context);
             return std::pair<wxDialog*, wxSpinCtrl*>(d, d->m_rowsSpin);
         },
         [&] { return grid->rows; }},
        {"splitter pane size",
         [&] {
             splitter = Add(new SplitterWindowItem(NewControlArgs(root, "ID_SPLITTER")));
             splitter->minimumPaneSize = 5000;
             auto* d = new SplitterWindowPropertyDialog(nullptr, splitter, context);
             return std::pair<wxDialog*, wxSpinCtrl*>(d, d->m_minPaneSizeSpin);
         },
         [&] { return splitter->minimumPaneSize; }},
        {"spacer height",
         [&] {
             spacer = Add(new SpacerItem(desSpace, root, 0, 0, 5));
             spacer->SetHeight(20000);
             auto* d = new SpacerPropertyDialog(nullptr, spacer, context);
             return std::pair<wxDialog*, wxSpinCtrl*>(d, d->m_heightSpin);
         },
         [&] { return spacer->GetHeight(); }},
        {"sizer columns",
         [&] {
             sizer = Add(new SizerItem(desGridSizer, root, 0, 0, 5));
             sizer->columns = 50;
             auto* d = new SizerPropertyDialog(nullptr, sizer, context);
             return std::pair<wxDialog*, wxSpinCtrl*>(d, d->m_columnsSpin);
         },
         [&] { return sizer->columns; }},
        {"toolbar margin",
         [&] {
             toolBar = AddToolBar(*doc, "MyToolBarFunc", nullptr, false);
             toolBar->SetMargin(20);
             auto* d = new ToolBarDialog(context, nullptr, wxID_ANY, "wxToolBar dialog", toolBar);
             // GetMargin of the dialog gives the spin control, while GetMargin of the toolbar
             // below gives the stored number.
             return std::pair<wxDialog*, wxSpinCtrl*>(d, d->GetMargin());
         },
         [&] { return toolBar->GetMargin(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        const auto [raw, spin] = c.open();
        // Owns the dialog before the ASSERT, which returns from the test on failure and would
        // otherwise leak it.
        std::unique_ptr<wxDialog> dlg(raw);
        ASSERT_NE(spin, nullptr);
        const int shown = spin->GetValue();
        // A precondition of the case: if the stored number were within the control's range, typing
        // it in would prove nothing. For the gauge, 5000000 is stored and 1000000 is shown.
        EXPECT_NE(c.stored(), shown) << "the case must store a number the control cannot show";
        // The control already holds this number, so comparing values would not reveal the edit;
        // the dialog has to notice the text event.
        TypeInto(spin, shown);
        EXPECT_TRUE(PressOk(*dlg));
        EXPECT_EQ(c.stored(), shown);
    }
}

// The same with the keyboard, as the toolkit delivers typing.
TEST_F(OkWithoutChangesTest, TypedOnTheKeyboardTheShownEndIsTaken)
{
    auto* gauge = Add(new GaugeItem(NewControlArgs(root, "ID_GAUGE")));
    gauge->range = 5000000;
    GaugePropertyDialog dlg(nullptr, gauge, context);
    dlg.Move(20, 20);
    dlg.Show();
    WaitForDrawn(&dlg);
    wxSpinCtrl* spin = dlg.m_rangeSpin;
    // The control's upper end, shown for the stored 5000000. It is also the number typed below, so
    // the typing ends on the value the control had before.
    ASSERT_EQ(spin->GetValue(), 1000000);
    bool typed = false;
    // wxWidgets calls the handler bound last first, so this one runs ahead of those the dialog
    // bound to the control. Skip passes the event on; without it they would not learn of the edit.
    spin->Bind(wxEVT_TEXT, [&](wxCommandEvent& event) {
        typed = true;
        event.Skip();
    });
    wxUIActionSimulator sim;
    // Without a window manager the keys go where the pointer is.
    const wxPoint over = spin->GetScreenRect().GetPosition() + wxPoint(8, spin->GetSize().y / 2);
    sim.MouseMove(over);
    WaitForPointer(over);
    spin->SetFocus();
    // Selects the whole text, so the typed digits replace the number; otherwise they would be
    // added to the 1000000 already there.
    spin->SetSelection(-1, -1);
    WaitForInputHandled();
    sim.Text("1000000");
    WaitFor([&] { return typed; }, "the typed range");
    ASSERT_TRUE(typed);
    EXPECT_TRUE(PressOk(dlg));
    EXPECT_EQ(gauge->range, 1000000);
    dlg.Hide();
}
