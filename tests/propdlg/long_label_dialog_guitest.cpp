// A label of megabytes (an imported one) opens its dialog at once and
// readably: the field holds the label's head only, so the toolkit lays out
// no more than that, and OK keeps the whole label, changed or not.
#include "propdlg_test_support.h"

#include "items/LabelItems.h"
#include "propdlg/LabelPropertyDialogs.h"

using LongLabelDialogTest = propdlg::PropertyDialogTest;

TEST_F(LongLabelDialogTest, TheFieldHoldsTheHeadAndOkKeepsTheWholeLabel)
{
    using namespace propdlg;
    const size_t limit = StaticTextPropertyDialog::kShownLabelLength;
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
        SCOPED_TRACE(row.what);
        wxString text;
        while (text.length() < 3000000)
            text += wxString(row.lineLength - 1, 'x') + "\n";
        auto* item = Add(new StaticTextItem(NewControlArgs(root, "ID_TEXT"), text));
        {
            StaticTextPropertyDialog dlg(nullptr, item, context);
            // The work given to the toolkit: the characters in the field.
            EXPECT_EQ(static_cast<size_t>(dlg.m_labelText->GetLastPosition()), row.shown);
            EXPECT_EQ(dlg.m_labelText->GetValue(), text.substr(0, row.shown));
            if (row.lineLength == 60) {
                dlg.Show();
                ScreenshotIfAsked(&dlg, "long-label-dialog");
            }
            EXPECT_TRUE(PressOk(dlg));
            EXPECT_TRUE(item->label == text) << item->label.length();
        }
        {
            // A change in the field is kept, followed by the rest.
            StaticTextPropertyDialog dlg(nullptr, item, context);
            Type(dlg.m_labelText, "Changed\n" + dlg.m_labelText->GetValue());
            EXPECT_TRUE(PressOk(dlg));
            EXPECT_TRUE(item->label == "Changed\n" + text) << item->label.length();
        }
        delete root->DetachChild(item);
    }
    // A label that fits is shown whole.
    const ShownText small = SplitShownText("two\nlines", limit);
    EXPECT_EQ(small.shown, "two\nlines");
    EXPECT_TRUE(small.kept.empty());
}
