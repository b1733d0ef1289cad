// A label of megabytes (an imported one) opens its dialog at once and
// readably, for each kind whose dialog edits a label: the field holds the
// label's head only, so the toolkit lays out no more than that, and OK keeps
// the whole label, changed or not.
#include "propdlg_test_support.h"

#include "items/ButtonItems.h"
#include "items/LabelItems.h"
#include "propdlg/LabelPropertyDialogs.h"

namespace {

template <class T>
struct DialogOf
{
    using type = T;
};

}  // namespace

using LongLabelDialogTest = propdlg::PropertyDialogTest;

TEST_F(LongLabelDialogTest, TheFieldHoldsTheHeadAndOkKeepsTheWholeLabel)
{
    using namespace propdlg;
    // One kind: how its item is made with a label, its dialog, and how many
    // characters its field holds at most.
    const auto check = [&](const char* what, auto make, auto dialogOf, size_t limit, bool screenshot) {
        using Dialog = typename decltype(dialogOf)::type;
        const struct
        {
            const char* what;
            size_t lineLength;  // with its line break
            size_t shown;       // characters in the field
        } rows[] = {
            // Cut after the last whole line that fits.
            {"lines of 60", 60, limit / 60 * 60},
            // A line of 3 MB: cut inside it.
            {"one line", 3000001, limit},
        };
        for (const auto& row : rows) {
            SCOPED_TRACE(std::string(what) + ", " + row.what);
            wxString text;
            while (text.length() < 3000000)
                text += wxString(row.lineLength - 1, 'x') + "\n";
            auto* item = Add(make(NewControlArgs(root, "ID_TEXT"), text));
            {
                Dialog dlg(nullptr, item, context);
                // The work given to the toolkit: the characters in the field.
                EXPECT_EQ(dlg.m_labelText->GetValue().length(), row.shown);
                EXPECT_EQ(dlg.m_labelText->GetValue(), text.substr(0, row.shown));
                if (screenshot && row.lineLength == 60) {
                    dlg.Show();
                    ScreenshotIfAsked(&dlg, "long-label-dialog");
                }
                EXPECT_TRUE(PressOk(dlg));
                EXPECT_TRUE(item->label == text) << item->label.length();
            }
            {
                // A change in the field is kept, followed by the rest.
                Dialog dlg(nullptr, item, context);
                Type(dlg.m_labelText, "Changed" + dlg.m_labelText->GetValue());
                EXPECT_TRUE(PressOk(dlg));
                EXPECT_TRUE(item->label == "Changed" + text) << item->label.length();
            }
            delete root->DetachChild(item);
        }
    };
    check(
        "static text", [](const NewControlArgs& a, const wxString& l) { return new StaticTextItem(a, l); },
        DialogOf<StaticTextPropertyDialog>{}, kShownLabelLength, true);
    check(
        "button", [](const NewControlArgs& a, const wxString& l) { return new ButtonItem(a, l); },
        DialogOf<ButtonPropertyDialog>{}, kShownWrappedLabelLength, false);
    check(
        "check box", [](const NewControlArgs& a, const wxString& l) { return new CheckBoxItem(a, l, false); },
        DialogOf<CheckBoxPropertyDialog>{}, kShownLabelLength, false);
    check(
        "radio button", [](const NewControlArgs& a, const wxString& l) { return new RadioButtonItem(a, l); },
        DialogOf<RadioButtonPropertyDialog>{}, kShownLabelLength, false);
    // A label that fits is shown whole.
    const ShownText small = SplitShownText("two\nlines", kShownLabelLength);
    EXPECT_EQ(small.shown, "two\nlines");
    EXPECT_TRUE(small.kept.empty());
}
