// Text the resource file can't store, typed into a property dialog: OK names
// the characters and asks; "No" keeps the dialog open with nothing written,
// "Yes" writes the text as typed and is not asked again.
#include "propdlg_test_support.h"

#include "items/ButtonItems.h"
#include "items/EntryListItems.h"
#include "items/LabelItems.h"
#include "items/TextCtrlItem.h"
#include "propdlg/PropertyDialogs.h"
#include "propdlg/StorableText.h"

#include <wx/listbox.h>
#include <wx/panel.h>

#include <functional>

using namespace propdlg;

namespace {

// Each case puts this text into its element, so the test can find the field to edit by what it
// shows and needn't know the member name in each dialog.
const wxString kMarker = "MARKER";
// These texts are spelled as UTF-8 bytes and go through FromUTF8, so they don't depend on the
// source encoding or the current locale.
const wxString kStorableTextGuiJapanese = wxString::FromUTF8("\xe6\x97\xa5\xe6\x9c\xac");
const wxString kStorableTextGuiPolishL = wxString::FromUTF8("\xc5\x82");
const wxString kStorableTextGuiEmDash = wxString::FromUTF8("\xe2\x80\x94");

// The first editable text field below window that shows text.
wxTextCtrl* FieldShowing(wxWindow* window, const wxString& text)
{
    // The search is depth first: a child is tested before its own children, and the first match in
    // child order wins.
    for (wxWindow* child : window->GetChildren()) {
        if (auto* field = wxDynamicCast(child, wxTextCtrl))
            if (field->IsEditable() && field->GetValue() == text)
                return field;
        if (wxTextCtrl* found = FieldShowing(child, text))
            return found;
    }
    // Null means no editable field shows the text. The recursion relies on it to go on with the
    // next child, and the callers assert on it.
    return nullptr;
}

// What the OK button sends; a confirmed OK validates and writes the item.
void ClickOk(wxDialog& dialog)
{
    wxWindow* ok = dialog.FindWindow(wxID_OK);
    // A fatal assertion leaves only this helper, not the test that called it. The test then goes
    // on to its own checks.
    ASSERT_NE(ok, nullptr);
    wxCommandEvent event(wxEVT_BUTTON, wxID_OK);
    event.SetEventObject(ok);
    // The event starts at the button and, as a command event, travels up to the dialog if nothing
    // handles it before. ProcessEvent returns after the handlers have run, so an expected question
    // has to be set up before ClickOk is called.
    ok->GetEventHandler()->ProcessEvent(event);
}

// The reader that make fills in holds a plain pointer to the item, so it may be called only while
// the item lives.
struct StorableTextGuiTextCase
{
    const char* name;
    // Adds the element with kMarker as its text; returns it and a reader of
    // the text it stores.
    std::function<ResourceItem*(SizerItem* root, std::function<wxString()>* stored)> make;
};

const StorableTextGuiTextCase kStorableTextGuiTextCases[] = {
    {"static text",
     [](SizerItem* root, std::function<wxString()>* stored) -> ResourceItem* {
         auto* item = new StaticTextItem(NewControlArgs(root, "ID_TEXT"), kMarker);
         *stored = [item] { return item->label; };
         return item;
     }},
    {"button",
     [](SizerItem* root, std::function<wxString()>* stored) -> ResourceItem* {
         auto* item = new ButtonItem(NewControlArgs(root, "ID_BUTTON"), kMarker);
         *stored = [item] { return item->label; };
         return item;
     }},
    {"check box",
     [](SizerItem* root, std::function<wxString()>* stored) -> ResourceItem* {
         auto* item = new CheckBoxItem(NewControlArgs(root, "ID_CHECK"), kMarker, false);
         *stored = [item] { return item->label; };
         return item;
     }},
    {"text control",
     [](SizerItem* root, std::function<wxString()>* stored) -> ResourceItem* {
         auto* item = new TextCtrlItem(NewControlArgs(root, "ID_VALUE"), kMarker);
         *stored = [item] { return item->value; };
         return item;
     }},
    {"radio box",
     [](SizerItem* root, std::function<wxString()>* stored) -> ResourceItem* {
         wxArrayString entries;
         // The entry differs from kMarker, so a search for the marker can't stop at a field that
         // shows an entry.
         entries.Add("one");
         auto* item = new RadioBoxItem(NewControlArgs(root, "ID_RADIO_BOX"), kMarker, entries);
         *stored = [item] { return item->label; };
         return item;
     }},
    {"static box sizer",
     [](SizerItem* root, std::function<wxString()>* stored) -> ResourceItem* {
         auto* item = new SizerItem(desVStaticBoxSizer, root, 0, SizerGrow, 5);
         // The constructor call carries no text, so the label is set afterwards, before a dialog
         // is made from the item.
         item->label = kMarker;
         *stored = [item] { return item->label; };
         return item;
     }},
};

}  // namespace

class StorableTextTest : public PropertyDialogTest
{
};

TEST_F(StorableTextTest, OkNamesTheCharactersTheFileCantStoreAndAsks)
{
    for (const StorableTextGuiTextCase& c : kStorableTextGuiTextCases) {
        SCOPED_TRACE(c.name);
        std::function<wxString()> stored;
        ResourceItem* element = Add(c.make(root, &stored));
        std::unique_ptr<wxDialog> dialog = CreatePropertyDialog(nullptr, *element, context);
        ASSERT_NE(dialog, nullptr);
        wxTextCtrl* field = FieldShowing(dialog.get(), kMarker);
        ASSERT_NE(field, nullptr);
        // The last character is outside ASCII too, yet the question expected below doesn't list
        // it: being non-ASCII isn't enough to be asked about.
        const wxString typed = kStorableTextGuiJapanese + " " + kStorableTextGuiPolishL + " " + kStorableTextGuiEmDash + " caf" + wxString::FromUTF8("\xc3\xa9");

        // "No": back to the dialog, nothing written.
        field->SetValue(typed);
        // The expected list has the unstorable characters in typing order, two spaces apart,
        // without the storable text between them.
        ExpectModal(wxID_NO, wxString::FromUTF8("\xe6\x97\xa5  \xe6\x9c\xac  \xc5\x82  \xe2\x80\x94"));
        ClickOk(*dialog);
        EXPECT_EQ(stored(), kMarker);
        EXPECT_TRUE(undo.empty());

        // "Yes": written as typed.
        ExpectModal(wxID_YES, "saved as \"?\"");
        // The same dialog is used and the field isn't filled again, so this also shows that "No"
        // left the typed text in place.
        ClickOk(*dialog);
        EXPECT_EQ(stored(), typed);

        // Open again: what the item holds was named already; only a new
        // character is asked about.
        dialog = CreatePropertyDialog(nullptr, *element, context);
        // The stored text would be the same whether or not this OK went through, so the step count
        // is what tells. No modal answer is set up for this click.
        const size_t steps = undo.size();
        ClickOk(*dialog);
        EXPECT_EQ(undo.size(), steps + 1) << "OK went through without a question";
        dialog = CreatePropertyDialog(nullptr, *element, context);
        // Finding the field by the whole typed text also shows that the reopened dialog displays
        // it unchanged.
        wxTextCtrl* again = FieldShowing(dialog.get(), typed);
        ASSERT_NE(again, nullptr);
        again->SetValue(typed + wxString::FromUTF8("\xe2\x84\xa2"));
        ExpectModal(wxID_YES, wxString::FromUTF8("\xe2\x84\xa2"));
        ClickOk(*dialog);
        EXPECT_EQ(stored(), typed + wxString::FromUTF8("\xe2\x84\xa2"));
        // The fixture lives through the whole loop, and the next case expects an empty undo list
        // after its "No".
        undo.clear();
    }
}

TEST(StorableText, TypedTextsAreTheEditableFieldsAndListEntries)
{
    wxDialog dialog(nullptr, wxID_ANY, "Typed");
    new wxTextCtrl(&dialog, wxID_ANY, "field");
    new wxTextCtrl(&dialog, wxID_ANY, "read only", wxDefaultPosition, wxDefaultSize, wxTE_READONLY);
    (new wxTextCtrl(&dialog, wxID_ANY, "disabled"))->Disable();
    // The panel puts the next controls one level deeper, so TypedTexts has to look below the
    // dialog's direct children.
    auto* panel = new wxPanel(&dialog);
    new wxComboBox(panel, wxID_ANY, "combo");
    const wxString entries[] = {"first", "second"};
    new wxListBox(panel, wxID_ANY, wxDefaultPosition, wxDefaultSize, 2, entries);
    new wxStaticText(panel, wxID_ANY, "caption");
    const wxArrayString texts = TypedTexts(&dialog);
    // The read-only field, the disabled one and the caption are left out; the rest comes in
    // creation order, with one text for each list entry.
    EXPECT_EQ(wxJoin(texts, ','), "field,combo,first,second");

    wxArrayString mixed;
    mixed.Add(kStorableTextGuiJapanese + kStorableTextGuiPolishL);
    mixed.Add(wxString::FromUTF8("\xe2\x82\xac ") + kStorableTextGuiPolishL + kStorableTextGuiEmDash);
    // Each character is named once, in order of first appearance. The first text gives three; the
    // second repeats one of them and adds only its last, so four are returned.
    EXPECT_EQ(UnstorableCharacters(mixed), kStorableTextGuiJapanese + kStorableTextGuiPolishL + kStorableTextGuiEmDash);
}
