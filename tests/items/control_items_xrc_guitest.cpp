// One dialog holding every label, text, spin, entry-list, gauge and slider
// kind, written through the whole-file writer and loaded by the toolkit's own
// XRC loader, and previewed as a whole.
#include "items/DialogResourceItem.h"
#include "items/DocumentBuilding.h"
#include "items/EntryListItems.h"
#include "items/GaugeSliderItems.h"
#include "items/LabelItems.h"
#include "items/SizerItem.h"
#include "items/SpinItems.h"
#include "items/TextCtrlItem.h"
#include "codegen/FileWriters.h"
#include "control_test_support.h"
#include "preview_test_support.h"
#include "model/Groups.h"
#include "model/ResourceDocument.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/frame.h>
#include <wx/gauge.h>
#include <wx/listbox.h>
#include <wx/log.h>
#include <wx/panel.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/spinbutt.h>
#include <wx/spinctrl.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

#include <memory>

using control_items::Entries;

namespace {

// Adds a control to the sizer as the add commands do and returns it.
template <class Item, class... Own>
Item* Add(SizerItem* sizer, const char* idName, int style, Own... own)
{
    // The sizer goes into the constructor arguments and then receives the finished item at index
    // -1, which appends, so child order follows call order. The plain pointer returned is for
    // setting further fields; callers do not delete it.
    auto* item = new Item(NewControlArgs(sizer, idName).Style(style).Size(100, 20, true, true), own...);
    sizer->InsertChild(item, -1);
    return item;
}

// A document whose dialog "AllControls" holds one or more of each kind.
std::unique_ptr<ResourceDocument> AllControlsDocument(const wxString& path)
{
    // Everything is built in memory. The path is only recorded here, and the null tree given to
    // AddDialog means that no tree control is needed.
    auto doc = std::make_unique<ResourceDocument>();
    doc->path = path;
    doc->unnamed = false;
    DialogResourceItem* dialog = AddDialog(*doc, "AllControls", nullptr);
    SizerItem* root = dialog->GetRootSizer();

    // The ampersand and angle brackets have a meaning in XML, so this label comes back unchanged
    // only if the writer escapes it and the loader undoes exactly that.
    Add<StaticTextItem>(root, "ID_LABEL", 0x0200, wxString("Save & <go>"));
    Add<StaticLineItem>(root, "ID_LINE", 0x0004)->SetDefaultSize(false, true);
    Add<CheckBoxItem>(root, "ID_CHECK", 0, wxString("Tick"), true);
    Add<TextCtrlItem>(root, "ID_TEXT", 0x0080, wxString("one\ntwo"));
    auto* spin = Add<SpinCtrlItem>(root, "ID_SPINCTRL", 0x1000);
    spin->value = 5;
    spin->min = -10;
    spin->max = 20;
    // The minimum is left at the item's default, and the load test expects it to arrive as 0.
    auto* spinButton = Add<SpinButtonItem>(root, "ID_SPINBUTTON", 0x0008);
    spinButton->value = 3;
    spinButton->max = 10;
    // The selection counts from zero, so 2 picks "c", the last of three entries. The major
    // dimension of 2 is expected back as two columns.
    auto* radio = Add<RadioBoxItem>(root, "ID_RADIOBOX", 0, wxString("Pick"), Entries({"a", "b", "c"}));
    radio->selection = 2;
    radio->majorDimension = 2;
    // A radio box without entries is the edge case here: it must still load as a control, with a
    // count of 0.
    Add<RadioBoxItem>(root, "ID_EMPTYRADIO", 0, wxString("None"), wxArrayString());
    // XRC uses the underscore as its mnemonic mark and XML uses the ampersand to start an entity,
    // so these two entries show whether list texts come back literally.
    Add<ListBoxItem>(root, "ID_LISTBOX", 0x0240, Entries({"x_y", "a&b"}));
    Add<ChoiceItem>(root, "ID_CHOICE", 0, Entries({"One", "Two"}));
    // The entries are stored out of order on purpose: the loaded control must list "a" before "b".
    Add<ComboBoxItem>(root, "ID_COMBO", 0x0028, Entries({"b", "a"}));
    auto* gauge = Add<GaugeItem>(root, "ID_GAUGE", 0x0020);
    gauge->range = 50;
    gauge->value = 20;
    auto* slider = Add<SliderItem>(root, "ID_SLIDER", 0x0024);
    slider->value = 10;
    slider->min = -50;
    slider->max = 50;
    return doc;
}

// Looks a loaded control up by its window name, which the XRC loader sets from the object's name.
// Both checks are non-fatal and the result may be null, so callers test it before use. A missing
// window fails both checks, a window of the wrong class only the second.
template <class Control>
Control* Find(wxWindow* parent, const char* name)
{
    wxWindow* window = parent->FindWindow(name);
    EXPECT_NE(window, nullptr) << name;
    auto* control = wxDynamicCast(window, Control);
    EXPECT_NE(control, nullptr) << name;
    return control;
}

// Gives each test a fresh visible frame as the parent for loaded or previewed panels, which go
// away together with it.
class ControlItemsXrc : public ::testing::Test
{
protected:
    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, "controls", wxPoint(10, 10), wxSize(600, 700));
        frame->Show();
    }
    void TearDown() override
    {
        // Destroying a top-level window only queues its deletion, so events are pumped afterwards
        // to let it finish before the next test starts.
        frame->Destroy();
        PumpEvents();
    }

    wxFrame* frame = nullptr;
};

}  // namespace

// Checks the way from document to generated XRC to file to live controls. A control that fails to
// load is reported by Find and its block skipped, so the remaining kinds are still checked.
TEST_F(ControlItemsXrc, GeneratedXrcLoadsEveryKindWithItsSettings)
{
    auto doc = AllControlsDocument(TempDir() + "/controls.pnx");
    GeneratedOutput xrc = GenerateOutput(*doc, OutputKind::Xrc);
    ASSERT_TRUE(WriteGeneratedOutputs({xrc}, nullptr));

    wxXmlResource resource;
    const LoadedXrcPanel xrcPanel = LoadXrcPanel(resource, xrc.path, frame, "AllControls");
    ASSERT_TRUE(xrcPanel.loaded);
    // Fatal, because every lookup below goes through this panel.
    ASSERT_NE(xrcPanel.panel, nullptr);
    // The streamed message is evaluated only when the check fails, so errors[0] is read only if
    // there is at least one error.
    EXPECT_TRUE(xrcPanel.errors.empty()) << xrcPanel.errors[0];
    wxPanel* panel = xrcPanel.panel;

    if (auto* text = Find<wxStaticText>(panel, "ID_LABEL")) {
        EXPECT_EQ(text->GetLabel(), "Save & <go>");
    }
    Find<wxStaticLine>(panel, "ID_LINE");
    if (auto* check = Find<wxCheckBox>(panel, "ID_CHECK")) {
        EXPECT_TRUE(check->GetValue());
    }
    if (auto* text = Find<wxTextCtrl>(panel, "ID_TEXT")) {
        EXPECT_TRUE(text->IsMultiLine());  // rich text is multi-line
        EXPECT_EQ(text->GetValue(), "one\ntwo");
    }
    if (auto* spin = Find<wxSpinCtrl>(panel, "ID_SPINCTRL")) {
        EXPECT_EQ(spin->GetMin(), -10);
        EXPECT_EQ(spin->GetMax(), 20);
        EXPECT_EQ(spin->GetValue(), 5);
    }
    // The value is not checked: the 3.2 loader leaves every spin button at
    // its increment, whatever <value> says.
    if (auto* spin = Find<wxSpinButton>(panel, "ID_SPINBUTTON")) {
        EXPECT_EQ(spin->GetMin(), 0);
        EXPECT_EQ(spin->GetMax(), 10);
    }
    if (auto* radio = Find<wxRadioBox>(panel, "ID_RADIOBOX")) {
        EXPECT_EQ(radio->GetCount(), 3u);
        EXPECT_EQ(radio->GetSelection(), 2);
        EXPECT_EQ(radio->GetColumnCount(), 2u);
    }
    if (auto* radio = Find<wxRadioBox>(panel, "ID_EMPTYRADIO")) {
        EXPECT_EQ(radio->GetCount(), 0u);
    }
    if (auto* list = Find<wxListBox>(panel, "ID_LISTBOX")) {
        // Fatal, since the next two lines index the entries; a wrong count ends the whole test
        // here.
        ASSERT_EQ(list->GetCount(), 2u);
        EXPECT_EQ(list->GetString(0), "x_y");
        EXPECT_EQ(list->GetString(1), "a&b");
        EXPECT_TRUE(list->HasMultipleSelection());
    }
    if (auto* choice = Find<wxChoice>(panel, "ID_CHOICE")) {
        EXPECT_EQ(choice->GetCount(), 2u);
    }
    if (auto* combo = Find<wxComboBox>(panel, "ID_COMBO")) {
        ASSERT_EQ(combo->GetCount(), 2u);
        EXPECT_EQ(combo->GetString(0), "a");  // sorted
        // No entry is preselected, so the text field must start empty even though the list has
        // entries.
        EXPECT_EQ(combo->GetValue(), "");
    }
    if (auto* gauge = Find<wxGauge>(panel, "ID_GAUGE")) {
        EXPECT_EQ(gauge->GetRange(), 50);
        EXPECT_EQ(gauge->GetValue(), 20);
    }
    if (auto* slider = Find<wxSlider>(panel, "ID_SLIDER")) {
        EXPECT_EQ(slider->GetMin(), -50);
        EXPECT_EQ(slider->GetMax(), 50);
        EXPECT_EQ(slider->GetValue(), 10);
    }
}

// Uses the same document twice without writing a file: first as a live preview, then as saved
// bytes whose reloaded copy must generate the same output.
TEST_F(ControlItemsXrc, TheWholeDialogPreviewsAndSurvivesItsRecord)
{
    auto doc = AllControlsDocument(TempDir() + "/controls.pnx");
    auto* dialog = static_cast<DialogResourceItem*>(doc->dialogs->GetChild(0));
    auto* panel = new wxPanel(frame, wxID_ANY);
    // No tree is given; the preview is attached and not detached, so the items themselves refer to
    // the live windows.
    wxSizer* live = dialog->CreatePreview(panel, nullptr, true, false);
    ASSERT_NE(live, nullptr);
    // Each child must yield exactly one live entry: the thirteen controls added above give
    // thirteen entries.
    EXPECT_EQ(live->GetItemCount(), dialog->GetRootSizer()->GetChildCount());
    frame->Layout();
    PumpEvents();

    // The document saved and read back writes the same XRC.
    const std::string bytes = doc->SaveToBytes();
    wxString error;
    // The copy gets the original's path, so output that depends on the path cannot differ for that
    // reason alone.
    auto copy = ResourceDocument::LoadFromBytes(bytes, doc->path, &error);
    ASSERT_NE(copy, nullptr) << error;
    EXPECT_EQ(GenerateOutput(*copy, OutputKind::Xrc).bytes, GenerateOutput(*doc, OutputKind::Xrc).bytes);
    // The C++ text is compared too, so a stored field that shows up in only one of the two outputs
    // is still covered.
    EXPECT_EQ(GenerateOutput(*copy, OutputKind::CppSource).bytes, GenerateOutput(*doc, OutputKind::CppSource).bytes);
}
