// The identifier name field of the property dialogs shows a long identifier
// whole: a text field, the combo box of the buttons (whose drop-down button
// takes part of its width) and the foreign control's field.
#include "propdlg_test_support.h"

#include "items/ButtonItems.h"
#include "items/EntryListItems.h"
#include "items/ForeignControlItem.h"
#include "items/StaticBitmapItems.h"
#include "propdlg/ForeignControlPropertyDialog.h"
#include "propdlg/PropertyDialog.h"
#include "propdlg/PropertyDialogs.h"

#include <functional>

using namespace propdlg;

namespace {

// Room for text in field, beside a combo box's drop-down button.
int WidthShowing(wxControl* field, const wxString& text)
{
    return field->GetSizeFromTextSize(field->GetTextExtent(text).x).x;
}

struct WidthCase
{
    const char* shot;
    const char* idName;  // as users name them, up to 24 characters
    std::function<ResourceItem*(SizerItem*, const char*)> make;
};

}  // namespace

using IdentifierFieldTest = PropertyDialogTest;

TEST_F(IdentifierFieldTest, ALongIdentifierShowsWhole)
{
    const WidthCase cases[] = {
        {"id_field_choice", "ID_SIZE_CHOICE",
         [](SizerItem* root, const char* id) { return new ChoiceItem(NewControlArgs(root, id), wxArrayString()); }},
        {"id_field_bitmap_button", "ID_PIC_BUTTON",
         [](SizerItem* root, const char* id) { return new BitmapButtonItem(NewControlArgs(root, id)); }},
        {"id_field_button", "ID_PICTURE_BUTTON_CHOICE",
         [](SizerItem* root, const char* id) { return new ButtonItem(NewControlArgs(root, id), "Buy"); }},
        {"id_field_foreign", "ID_FOREIGN_CONTROL_FRAME",
         [](SizerItem* root, const char* id) { return new ForeignControlItem(NewControlArgs(root, id)); }},
    };
    for (const WidthCase& c : cases) {
        SCOPED_TRACE(c.idName);
        ResourceItem* item = Add(c.make(root, c.idName));
        std::unique_ptr<wxDialog> shown = CreatePropertyDialog(nullptr, *item, context);
        ASSERT_NE(shown, nullptr);
        wxControl* field = nullptr;
        if (auto* dlg = dynamic_cast<PropertyDialog*>(shown.get()))
            field = dlg->m_idNameCombo ? static_cast<wxControl*>(dlg->m_idNameCombo) : dlg->m_idNameText;
        else if (auto* foreign = dynamic_cast<ForeignControlPropertyDialog*>(shown.get()))
            field = foreign->m_idNameText;
        ASSERT_NE(field, nullptr);
        ShowAndCheck(*shown, c.shot);
        // The whole name, and any other of 24 characters, fits.
        EXPECT_GE(field->GetSize().x, WidthShowing(field, c.idName));
        EXPECT_GE(field->GetSize().x, WidthShowing(field, "ID_WINDOW_SIZE_CHOICE_24"));
    }
}
