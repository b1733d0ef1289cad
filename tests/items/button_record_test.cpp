// Records of buttons and radio buttons: every format version that changed the
// window record is read, and the item is saved back in the current layout.
#include "items/ButtonItems.h"
#include "model/ItemFactory.h"
#include "model/Record.h"
#include "window_test_support.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// The versions around every gate of the window record.
const Version kVersions[] = {{1, 2}, {1, 5}, {2, 0}, {2, 1}, {2, 8}, {2, 9}, {2, 11}, {2, 12}};

// The record holds flags as integers, so each one is compared through != 0 with the bool of the
// loaded item: a stored 5 and a stored 1 both count as true. The checks are EXPECT, so one
// mismatch does not hide the later ones, and a single run lists every field that differs.
void ExpectFields(const WindowItem& item, const WindowFields& f)
{
    const WindowSettings& s = item.Settings();
    EXPECT_EQ(item.GetIdValue(), f.idValue);
    EXPECT_EQ(item.GetIdName(), f.idName);
    EXPECT_EQ(item.GetX(), f.x);
    EXPECT_EQ(item.GetY(), f.y);
    EXPECT_EQ(item.GetWidth(), f.width);
    EXPECT_EQ(item.GetHeight(), f.height);
    EXPECT_EQ(item.HasDefaultWidth(), f.defaultWidth != 0);
    EXPECT_EQ(item.HasDefaultHeight(), f.defaultHeight != 0);
    EXPECT_EQ(s.customClass, f.customClass != 0);
    EXPECT_EQ(s.customClassName, f.customClassName);
    EXPECT_EQ(s.disabled, f.disabled != 0);
    EXPECT_EQ(s.foregroundSet, f.foregroundSet != 0);
    EXPECT_EQ(s.foreground, f.foreground);
    EXPECT_EQ(s.backgroundSet, f.backgroundSet != 0);
    EXPECT_EQ(s.background, f.background);
    EXPECT_EQ(s.customFont, f.customFont != 0);
    EXPECT_EQ(s.fontFamily, f.fontFamily);
    EXPECT_EQ(s.fontStyle, f.fontStyle);
    EXPECT_EQ(s.fontSize, f.fontSize);
    EXPECT_EQ(s.tooltip, f.tooltip);
    EXPECT_EQ(s.windowName, f.windowName);
    EXPECT_EQ(s.extraStyle, f.extraStyle);
    EXPECT_EQ(s.hidden, f.hidden != 0);
    EXPECT_EQ(s.reserved, f.reserved);
    // From here on the expected values are literals rather than members of f. The helper therefore
    // fits only items loaded from records that carry these sizer and image values, as both
    // callers' ControlRecord data does for every version tested.
    EXPECT_EQ(item.GetProportion(), 1);
    EXPECT_EQ(item.GetBorder(), 5);
    EXPECT_EQ(item.GetFlags(), SizerLeft | SizerTop);
    EXPECT_EQ(item.GetImage(), 2);
    EXPECT_EQ(item.GetExpandedImage(), -1);
}

// Empty fixture that only gives the TEST_P bodies below their Version parameter.
class ButtonRecordVersions : public ::testing::TestWithParam<Version>
{
};

}  // namespace

TEST_P(ButtonRecordVersions, ReadsTheFieldsTheVersionHoldsAndSavesTheCurrentLayout)
{
    const Version v = GetParam();
    WindowFields stored;
    stored.defaultHeight = 5;  // any non-zero int32 is true
    // The unknown name stands between two known ones, so the style check also proves that reading
    // goes on past it. The known names are in the reverse of the order expected when saving.
    stored.styleNames = {"wxBU_EXACTFIT", "wxUNKNOWN_NAME", "wxNO_BORDER"};
    // The button's own part is an int32 flag followed by the label. The 7 must load as a plain
    // true, and the save below expects it back as 1.
    const std::string own = Own([](RecordWriter& w) { w.WriteInt32(7); w.WriteString("Go"); });

    // The same v builds the record and tells the loader how to read it; the two must agree,
    // because the layout depends on the version.
    auto item = Load(Tagged("BUTTON", ControlRecord(v, "desButton", stored, own)), v);
    auto* button = dynamic_cast<ButtonItem*>(item.get());
    ASSERT_NE(button, nullptr);
    // The expectation is cut down to what version v can hold, so a field that an older layout
    // lacks is not demanded with its stored value.
    const WindowFields expected = Normalized(stored.AsReadFrom(v));
    ExpectFields(*button, expected);
    EXPECT_EQ(button->GetStyle(), 0x00200000 | 0x0001);  // an unknown name adds nothing
    EXPECT_TRUE(button->isDefault);
    EXPECT_EQ(button->label, "Go");

    // Saved in the 2.12 layout: colour and font names only behind their
    // flags, style names in table order, bools as 1.
    WindowFields current = expected;
    // The unknown name is not kept by the item, so two of the three stored names remain.
    current.styleNames = {"wxNO_BORDER", "wxBU_EXACTFIT"};
    const std::string ownSaved = Own([](RecordWriter& w) { w.WriteInt32(1); w.WriteString("Go"); });
    // Whatever v was read, the saved bytes must equal a complete 2.12 record, which also pins the
    // order of the fields.
    EXPECT_EQ(ItemRecordBytes(*button), ControlRecord({2, 12}, "desButton", current, ownSaved));
}

// Unlike the button's flag, the radio value is an integer that must survive unchanged: 2 is loaded
// as 2 and saved as 2, so the same own bytes serve for both the input and the expected output.
TEST_P(ButtonRecordVersions, RadioButtonKeepsItsWholeValue)
{
    const Version v = GetParam();
    WindowFields stored;
    stored.foregroundSet = 0;  // no colour name follows a clear flag
    stored.customFont = 0;
    stored.styleNames = {"wxRB_GROUP"};
    const std::string own = Own([](RecordWriter& w) { w.WriteInt32(2); w.WriteString("Radio"); });

    auto item = Load(Tagged("RADIOBUTTON", ControlRecord(v, "desRadioButton", stored, own)), v);
    auto* radio = dynamic_cast<RadioButtonItem*>(item.get());
    ASSERT_NE(radio, nullptr);
    const WindowFields expected = Normalized(stored.AsReadFrom(v));
    ExpectFields(*radio, expected);
    EXPECT_EQ(radio->GetStyle(), 0x0004);
    EXPECT_EQ(radio->value, 2);
    EXPECT_EQ(radio->label, "Radio");
    EXPECT_EQ(ItemRecordBytes(*radio), ControlRecord({2, 12}, "desRadioButton", expected, own));
}

// Each of the eight versions runs through both TEST_P bodies, giving sixteen tests, with
// VersionName supplying the suffix that tells them apart.
INSTANTIATE_TEST_SUITE_P(Versions, ButtonRecordVersions, ::testing::ValuesIn(kVersions), VersionName);

TEST(ButtonRecord, NewItemsRoundTripThroughTheFactory)
{
    // The last two Size arguments are the default flags for width and height: false, true gives a
    // fixed width of 100 and a default height, as the checks below confirm.
    ButtonItem button(NewControlArgs(nullptr, "ID_BUTTON").Size(100, 20, false, true), "OK");
    EXPECT_EQ(button.GetName(), "wxButton");
    EXPECT_EQ(TagOf(button), "BUTTON");
    EXPECT_FALSE(button.HasDefaultWidth());
    EXPECT_TRUE(button.HasDefaultHeight());
    EXPECT_FALSE(button.isDefault);
    button.Settings().tooltip = "Press me";

    RadioButtonItem radio(NewControlArgs(nullptr, "ID_RADIOBUTTON").Id(77).Style(0x0004), "Radio");
    EXPECT_EQ(radio.GetName(), "wxRadioButton");
    EXPECT_EQ(TagOf(radio), "RADIOBUTTON");
    EXPECT_EQ(radio.value, 0);

    // The casts give both pointers one type; without them the braced list would mix ButtonItem and
    // RadioButtonItem pointers and the loop would not compile.
    for (const ResourceItem* original : {static_cast<const ResourceItem*>(&button),
                                         static_cast<const ResourceItem*>(&radio)}) {
        auto copy = Reloaded(*original);
        ASSERT_NE(copy, nullptr);
        // Comparing bytes covers all that the record stores, such as the tooltip and the id 77,
        // without a check for each field.
        EXPECT_EQ(ItemRecordBytes(*copy), ItemRecordBytes(*original));
    }
}

TEST(ButtonRecord, DamagedRecordsAreRejected)
{
    WindowFields fields;
    const std::string own = Own([](RecordWriter& w) { w.WriteInt32(0); w.WriteString("Go"); });
    const std::string whole = Tagged("BUTTON", ControlRecord({2, 12}, "desButton", fields, own));
    // Cut anywhere inside, the record is refused rather than half read.
    for (size_t cut : {whole.size() - 1, whole.size() - 3, whole.size() / 2, size_t(40)}) {
        RecordReader in(whole.substr(0, cut));
        EXPECT_EQ(CreateItemFromStream(nullptr, in), nullptr) << cut;
        EXPECT_FALSE(in.Ok());
    }
    // A button tag over a radio button record holds the wrong kind.
    const std::string wrong = Tagged("BUTTON", ControlRecord({2, 12}, "desRadioButton", fields, own));
    // This record is complete, so the refusal has to come from the mismatch of tag and kind, not
    // from running out of data.
    RecordReader in(wrong);
    EXPECT_EQ(CreateItemFromStream(nullptr, in), nullptr);
}
