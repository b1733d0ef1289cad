// The main window's preview of controls whose texts are very long: the
// window system lays a text out in time that grows with the square of its
// length (a label of 3 MB kept the window busy for seconds at every build),
// so each live control shows the first kMaxLiveText characters of every
// text; the document and the generated code keep the whole text.
#include "codegen/FileWriters.h"
#include "control_test_support.h"
#include "items/ButtonItems.h"
#include "items/DialogResourceItem.h"
#include "items/DocumentBuilding.h"
#include "items/EntryListItems.h"
#include "items/LabelItems.h"
#include "items/LiveStyle.h"
#include "items/SizerItem.h"
#include "items/TextCtrlItem.h"
#include "model/ResourceDocument.h"
#include "preview_test_support.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/listbox.h>
#include <wx/radiobox.h>
#include <wx/radiobut.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

using control_items::Entries;

// One kind: its item made in the sizer with the text, and the texts its
// live control shows.
struct LongTextCase
{
    const char* name;
    std::function<ResourceItem*(SizerItem* sizer, const wxString& text)> add;
    std::function<std::vector<wxString>(ResourceItem* item)> live;
};

template <class Item, class... Own>
Item* AddTo(SizerItem* sizer, const char* idName, Own... own)
{
    auto* item = new Item(NewControlArgs(sizer, idName), own...);
    sizer->InsertChild(item, -1);
    return item;
}

template <class Control>
Control* LiveOf(ResourceItem* item)
{
    auto* control = dynamic_cast<Control*>(static_cast<WindowItem*>(item)->GetPreview());
    EXPECT_NE(control, nullptr) << item->GetName();
    return control;
}

template <class Control>
std::vector<wxString> Strings(Control* control)
{
    std::vector<wxString> texts;
    if (control)
        for (unsigned i = 0; i < control->GetCount(); ++i)
            texts.push_back(control->GetString(i));
    return texts;
}

const LongTextCase kLongTextCases[] = {
    {"label", [](SizerItem* s, const wxString& t) { return AddTo<StaticTextItem>(s, "ID_LABEL", t); },
     [](ResourceItem* i) { return std::vector<wxString>{LiveOf<wxStaticText>(i)->GetLabel()}; }},
    {"button", [](SizerItem* s, const wxString& t) { return AddTo<ButtonItem>(s, "ID_BUTTON", t); },
     [](ResourceItem* i) { return std::vector<wxString>{LiveOf<wxButton>(i)->GetLabel()}; }},
    {"check box", [](SizerItem* s, const wxString& t) { return AddTo<CheckBoxItem>(s, "ID_CHECK", t, false); },
     [](ResourceItem* i) { return std::vector<wxString>{LiveOf<wxCheckBox>(i)->GetLabel()}; }},
    {"radio button", [](SizerItem* s, const wxString& t) { return AddTo<RadioButtonItem>(s, "ID_RADIO", t); },
     [](ResourceItem* i) { return std::vector<wxString>{LiveOf<wxRadioButton>(i)->GetLabel()}; }},
    {"text control", [](SizerItem* s, const wxString& t) { return AddTo<TextCtrlItem>(s, "ID_TEXT", t); },
     [](ResourceItem* i) { return std::vector<wxString>{LiveOf<wxTextCtrl>(i)->GetValue()}; }},
    {"radio box",
     [](SizerItem* s, const wxString& t) {
         wxArrayString entries;
         entries.push_back(t);
         return AddTo<RadioBoxItem>(s, "ID_RADIOBOX", t, entries);
     },
     [](ResourceItem* i) {
         auto* box = LiveOf<wxRadioBox>(i);
         std::vector<wxString> texts = Strings(box);
         if (box)
             texts.push_back(box->GetLabel());
         return texts;
     }},
    {"list box",
     [](SizerItem* s, const wxString& t) {
         wxArrayString entries = Entries({"short"});
         entries.push_back(t);
         return AddTo<ListBoxItem>(s, "ID_LISTBOX", entries);
     },
     [](ResourceItem* i) { return Strings(LiveOf<wxListBox>(i)); }},
    {"choice",
     [](SizerItem* s, const wxString& t) {
         wxArrayString entries;
         entries.push_back(t);
         return AddTo<ChoiceItem>(s, "ID_CHOICE", entries);
     },
     [](ResourceItem* i) { return Strings(LiveOf<wxChoice>(i)); }},
    {"combo box",
     [](SizerItem* s, const wxString& t) {
         wxArrayString entries;
         entries.push_back(t);
         return AddTo<ComboBoxItem>(s, "ID_COMBO", entries);
     },
     [](ResourceItem* i) { return Strings(LiveOf<wxComboBox>(i)); }},
    {"static box",
     [](SizerItem* s, const wxString& t) {
         auto* box = new SizerItem(desVStaticBoxSizer, s, 0, SizerAll, 5);
         box->label = t;
         s->InsertChild(box, -1);
         return box;
     },
     [](ResourceItem* i) {
         auto* live = dynamic_cast<wxStaticBoxSizer*>(static_cast<SizerItem*>(i)->GetPreview());
         EXPECT_NE(live, nullptr);
         return live ? std::vector<wxString>{live->GetStaticBox()->GetLabel()} : std::vector<wxString>{};
     }},
};

class LongTextPreview : public PreviewFrameTest<>
{
};

}  // namespace

TEST_F(LongTextPreview, ControlsShowTheBeginningOfALongTextAndTheDocumentAndCodeKeepItWhole)
{
    // A text of one line (literals of the generated code break at line
    // ends) that ends in a mark the live controls must not show.
    const wxString text = wxString('x', kMaxLiveText) + wxString('y', 5000) + "END";
    const wxString shown = wxString('x', kMaxLiveText);
    auto doc = std::make_unique<ResourceDocument>();
    doc->path = TempDir() + "/long.pnx";
    doc->unnamed = false;
    DialogResourceItem* dialog = AddDialog(*doc, "LongTexts", nullptr);
    std::vector<ResourceItem*> items;
    for (const LongTextCase& c : kLongTextCases)
        items.push_back(c.add(dialog->GetRootSizer(), text));

    wxSizer* sizer = dialog->CreatePreview(panel, tree, false, false);
    ASSERT_NE(sizer, nullptr);
    panel->SetSizer(sizer);
    panel->Layout();
    PumpEvents();
    for (size_t i = 0; i < std::size(kLongTextCases); ++i) {
        SCOPED_TRACE(kLongTextCases[i].name);
        const std::vector<wxString> live = kLongTextCases[i].live(items[i]);
        ASSERT_FALSE(live.empty());
        for (const wxString& t : live) {
            if (t != "short") {
                EXPECT_TRUE(t == shown) << t.length() << " characters: " << t.Right(10);
            }
        }
    }

    // The items keep the whole text, and so do the document and the code.
    EXPECT_EQ(static_cast<StaticTextItem*>(items[0])->label, text);
    EXPECT_EQ(static_cast<TextCtrlItem*>(items[4])->value, text);
    EXPECT_EQ(static_cast<ChoiceItem*>(items[7])->entries[0], text);
    const wxString xrc = wxString::FromUTF8(GenerateOutput(*doc, OutputKind::Xrc).bytes);
    const wxString cpp = wxString::FromUTF8(GenerateOutput(*doc, OutputKind::CppSource).bytes);
    for (const wxString& code : {xrc, cpp}) {
        size_t whole = 0;
        for (size_t at = code.find(text); at != wxString::npos; at = code.find(text, at + 1))
            ++whole;
        // Every kind writes it whole; the radio box twice (label and entry).
        EXPECT_EQ(whole, std::size(kLongTextCases) + 1) << code.Left(300);
    }
}
