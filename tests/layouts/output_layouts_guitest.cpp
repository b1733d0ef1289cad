// The layouts of the output options dialogs: each builds its table, and
// right after the layout the defaults the dialogs start from are set.
#include "LayoutWalk.h"

#include "layouts/LayoutIds.h"
#include "layouts/OutputDialogLayouts.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dialog.h>
#include <wx/radiobut.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>

namespace {

// The two flags work both ways: the controls they stand for must exist when a flag is true and
// must be missing when it is false.
struct OutputLayoutCase
{
    const LayoutTable& (*table)();
    wxSizer* (*func)(wxWindow*, bool, bool);
    bool hasOptions;  // start value, string format, custom source
    bool hasUnicode;
};

const OutputLayoutCase kOutputLayouts[] = {
    {CppOutputDialogTable, CppOutputDialogFunc, true, false},
    {PythonOutputDialogTable, PythonOutputDialogFunc, true, true},
    {PerlOutputDialogTable, PerlOutputDialogFunc, true, false},
    {CSharpOutputDialogTable, CSharpOutputDialogFunc, true, false},
    {XmlOutputDialogTable, XmlOutputDialogFunc, false, false},
};

// Gives LayoutString the signature ExpectLayoutMatchesTable calls for its expected texts.
wxString AsWritten(const char* text, bool untranslated)
{
    return LayoutString(text, untranslated);
}

}  // namespace

TEST(OutputLayouts, EachBuildsItsTableWithTheStartingValues)
{
    for (const OutputLayoutCase& layout : kOutputLayouts) {
        const LayoutTable& table = layout.table();
        SCOPED_TRACE(table.name);
        auto* dialog = new wxDialog(nullptr, wxID_ANY, table.name);
        // Both flags are true: the dialog takes the sizer and is fitted to it, which the size
        // check at the end of the round depends on.
        wxSizer* top = layout.func(dialog, true, true);
        EXPECT_EQ(dialog->GetSizer(), top);
        ExpectLayoutMatchesTable(table, dialog, top, AsWritten);

        // FindWindow gives null for an id the dialog does not have, so comparing the result with
        // null tests absence too.
        auto find = [dialog](int id) { return dialog->FindWindow(id); };
        // These two controls, like the OK button, are expected in every output layout, whatever
        // its flags say.
        EXPECT_TRUE(wxDynamicCast(find(ID_EOL_NATIVE), wxRadioButton)->GetValue());
        EXPECT_FALSE(wxDynamicCast(find(ID_SAVE_PNX_AS_WELL), wxCheckBox)->GetValue());
        EXPECT_EQ(dialog->GetDefaultItem(), find(wxID_OK));
        EXPECT_EQ(find(ID_FIRST_AUTO_ID) != nullptr, layout.hasOptions);
        EXPECT_EQ(find(ID_STRINGS_UNICODE) != nullptr, layout.hasUnicode);
        // The XML layout has none of these controls, so the casts below would yield null there.
        if (layout.hasOptions) {
            auto* spin = wxDynamicCast(find(ID_FIRST_AUTO_ID), wxSpinCtrl);
            EXPECT_EQ(spin->GetValue(), 10000);
            EXPECT_EQ(spin->GetMin(), -1);
            EXPECT_EQ(spin->GetMax(), 32000);
            EXPECT_TRUE(wxDynamicCast(find(ID_STRINGS_PLAIN), wxRadioButton)->GetValue());
            EXPECT_TRUE(wxDynamicCast(find(ID_CUSTOM_SOURCE), wxTextCtrl)->IsEmpty());
        }
        // The dialog cannot be made smaller than its content.
        EXPECT_EQ(dialog->GetMinSize(), dialog->GetSize());
        dialog->Destroy();
    }
    // Destroy only marks a dialog for deletion. The dialogs are never shown and cannot disturb one
    // another, so one pass after the loop clears them all.
    PumpEvents();
}
