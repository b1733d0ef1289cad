// Records of sizers, spacers and dialog resources: every format version the
// loader reads, the current form Save writes, and damaged records.
#include "model/RecordFixtures.h"

#include "items/DialogResourceItem.h"
#include "items/SizerItem.h"
#include "items/SpacerItem.h"
#include "model/FlagTable.h"
#include "model/Groups.h"
#include "model/ItemFactory.h"
#include "model/Record.h"
#include "support/TestSupport.h"
#include "window_test_support.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Writes binary records for any supported format version from plain values, loads them, and
// compares both the resulting items and the bytes they save. Element and Dialog describe the
// values; ElementRecord and DialogRecord turn them into bytes, and ExpectElement and ExpectDialog
// check loaded items against them. SizerRecordExpected sits between the two and reduces the values
// to what an older version can carry. The version tests in the writers and in that reduction must
// therefore agree. Further tests cover defaults, a dialog without a root, damaged input, reloading
// and function names.
const Version kCurrent{2, 12};

// The versions whose records differ for these items: the no-translate flag
// came after 1.2, the sizer label font after 2.4, the expanded byte and the
// variable after 2.6, the use-subclass byte after 2.9 and the three dialog
// strings after 2.11.
const Version kSizerVersions[] = {{1, 2}, {1, 3}, {2, 4}, {2, 5}, {2, 6}, {2, 7}, {2, 9}, {2, 10}, {2, 11}, {2, 12}};

// A spacer or sizer and everything below it, as a record holds it.
struct Element
{
    // Kept as the name written to the record; ExpectElement translates it to the numeric kind
    // through SubKindNames.
    wxString subKind = "desVBoxSizer";  // "desSpace" for a spacer
    // Not derived from subKind, so whoever changes one must set the other to match.
    wxString name = "wxBoxSizer V";
    bool expanded = false;
    wxString variable;  // none when empty
    // No getter is checked for this value. It is covered by the comparison of saved bytes, where
    // the 7 set in RichDialog must come out again.
    int reserved = 0;
    int proportion = 0;
    int border = 0;
    // Order matters because saved records are compared byte for byte, although FlagsOf gives the
    // same bits for any order.
    std::vector<wxString> flags;  // in table order
    bool noTranslate = false;
    // Spacer.
    int width = 20;
    int height = 20;
    // Sizer.
    wxString label = "Text";
    bool fixedColumns = true;
    int columns = 2;
    int rows = 2;
    int vgap = 0;
    int hgap = 0;
    std::vector<int> growableRows;
    std::vector<int> growableColumns;
    // Change the three font values below only together with this flag. The writer leaves them out
    // when it is false, but ExpectElement compares them all the same.
    bool customFont = false;
    wxString fontFamily = "wxROMAN";
    wxString fontStyle = "wxNORMAL";
    int fontSize = 12;
    // A vector of the still incomplete Element is allowed as a member since C++17. Leave it empty
    // for a spacer, which is expected to have no children.
    std::vector<Element> children;

    bool IsSpacer() const { return subKind == "desSpace"; }
};

// Holds its root by value, so copying a Dialog copies the whole tree and a test can alter its
// expected copy without touching the source.
struct Dialog
{
    wxString functionName = "MyDialogFunc";
    bool expanded = true;
    wxString baseClass = "wxPanel";
    wxString dialogTitle;
    wxString frameTitle;
    bool useSubclass = false;
    wxString subclassName;
    Element root;
};

// ---- One writer of fixture records for any version ----------------------------------

void WriteByte(FixtureRecord& r, bool value)
{
    // The count-and-character constructor is needed for false: a string built from the literal
    // "\0" would be empty and the byte would be missing.
    r.Raw(std::string(1, value ? '\1' : '\0'));
}

// Writes the part that dialogs, sizers and spacers have in common. The child records arrive as
// finished bytes and must have been written for the same version v, since nothing here converts
// them.
void WriteBase(FixtureRecord& r, Version v, const wxString& kind, const wxString& subKind, bool expanded,
               const wxString& name, const wxString& variable,
               const std::vector<std::pair<wxString, std::string>>& children)
{
    r.Str(kind).Str(subKind).Str("NULL");
    // The flag shrinks from a four-byte integer to one byte after 2.6. Taking the wrong branch
    // would shift every later field by three bytes.
    if (v.LaterThan(2, 6))
        WriteByte(r, expanded);
    else
        r.Int(expanded ? 1 : 0);
    r.Str(name);
    // From 2.7 a byte says whether a variable name follows. An empty name writes just the zero
    // byte, with no empty string after it.
    if (v.LaterThan(2, 6)) {
        WriteByte(r, !variable.empty());
        if (!variable.empty())
            r.Str(variable);
    }
    // The count is followed by a tag and the raw bytes of each child, with no total length. A
    // reader that takes one field too many or too few from a child loses its place in all that
    // follows.
    r.Int(static_cast<int32_t>(children.size()));
    for (const auto& child : children)
        r.Str(child.first).Raw(child.second);
}

// Recurses depth first: the children are turned into bytes before the element itself, because the
// common part that contains them comes ahead of the element's own fields.
std::string ElementRecord(Version v, const Element& e)
{
    std::vector<std::pair<wxString, std::string>> children;
    for (const Element& child : e.children)
        children.emplace_back(child.IsSpacer() ? "SPACE" : "BOXSIZER", ElementRecord(v, child));

    FixtureRecord r(v);
    WriteBase(r, v, "desElement", e.subKind, e.expanded, e.name, e.variable, children);
    r.Int(e.reserved).Int(e.proportion).Int(e.border);
    r.Int(static_cast<int32_t>(e.flags.size()));
    for (const wxString& flag : e.flags)
        r.Str(flag);
    // LaterThan is strict, as the fixtures use it: 1.2 has no such field and 1.3 is the first
    // version with it.
    if (v.LaterThan(1, 2))
        r.Int(e.noTranslate ? 1 : 0);
    // A spacer's record ends after its two sizes; what follows belongs to sizers alone.
    if (e.IsSpacer()) {
        r.Int(e.width).Int(e.height);
        return r.Bytes();
    }
    // Written for every sizer kind, so a plain box sizer also carries its label and grid values.
    r.Str(e.label).Int(e.fixedColumns ? 1 : 0).Int(e.columns).Int(e.rows).Int(e.vgap).Int(e.hgap);
    // Both lists are a count and then the indexes: {0, 2} is written as 2, 0, 2, and an empty list
    // as a single 0.
    r.Int(static_cast<int32_t>(e.growableRows.size()));
    for (int index : e.growableRows)
        r.Int(index);
    r.Int(static_cast<int32_t>(e.growableColumns.size()));
    for (int index : e.growableColumns)
        r.Int(index);
    // Without a custom font the flag is the last field. A sizer with empty lists then ends in
    // three integers, twelve bytes, which DamagedRecordsAreRejected relies on when it cuts the
    // tail off.
    if (v.LaterThan(2, 4)) {
        r.Int(e.customFont ? 1 : 0);
        if (e.customFont)
            r.Str(e.fontFamily).Str(e.fontStyle).Int(e.fontSize);
    }
    return r.Bytes();
}

// Wraps exactly one root sizer. Tests that need none, two or a wrong kind of root build the record
// by hand with WriteBase.
std::string DialogRecord(Version v, const Dialog& d)
{
    FixtureRecord r(v);
    WriteBase(r, v, "desDialog", "NULL", d.expanded, d.functionName, wxString(),
              {{"BOXSIZER", ElementRecord(v, d.root)}});
    // The function name is stored twice, as the common item name above and here as the dialog's
    // own field.
    r.Str(d.functionName);
    // There are three layouts: 1.2 stores nothing, 1.3 to 2.11 store an integer and the dialog
    // title, and 2.12 stores three strings. The integer can only tell wxDialog from everything
    // else.
    if (v.LaterThan(2, 11))
        r.Str(d.baseClass).Str(d.dialogTitle).Str(d.frameTitle);
    else if (v.LaterThan(1, 2))
        r.Int(d.baseClass == "wxDialog" ? 1 : 0).Str(d.dialogTitle);
    if (v.LaterThan(2, 9)) {
        WriteByte(r, d.useSubclass);
        if (d.useSubclass)
            r.Str(d.subclassName);
    }
    return r.Bytes();
}

// What a record of version v keeps of the values.
Element SizerRecordExpected(Version v, Element e)
{
    // The element came in by value, so these resets change a copy. Each condition is the negation
    // of the one that guards the field in ElementRecord or WriteBase.
    if (!v.LaterThan(1, 2))
        e.noTranslate = false;
    // A font that was not stored leaves the item with its defaults. The root of RichDialog,
    // written as wxMODERN italic 9, is expected back from 2.4 as wxROMAN normal 12.
    if (!v.LaterThan(2, 4)) {
        e.customFont = false;
        e.fontFamily = "wxROMAN";
        e.fontStyle = "wxNORMAL";
        e.fontSize = 12;
    }
    if (!v.LaterThan(2, 6))
        e.variable.clear();
    // Children are reduced as well, since they are stored in the same version as their parent.
    for (Element& child : e.children)
        child = SizerRecordExpected(v, child);
    return e;
}

// Applies the element rules to the root first, then drops the dialog fields that version v has no
// place for.
Dialog SizerRecordExpected(Version v, Dialog d)
{
    d.root = SizerRecordExpected(v, d.root);
    if (!v.LaterThan(2, 11)) {
        // The conditional covers the whole "and" expression. A wxDialog read from 2.11 stays
        // wxDialog, the same dialog read from 1.2 becomes wxPanel, and any other class becomes
        // wxPanel in both.
        d.baseClass = v.LaterThan(1, 2) && d.baseClass == "wxDialog" ? "wxDialog" : "wxPanel";
        d.frameTitle.clear();
        if (!v.LaterThan(1, 2))
            d.dialogTitle.clear();
    }
    if (!v.LaterThan(2, 9)) {
        d.useSubclass = false;
        d.subclassName.clear();
    }
    return d;
}

// Combines the names into the bit mask GetFlags returns. Each name must exist in the sizer flag
// table, because the lookup result is used without a test.
int FlagsOf(const std::vector<wxString>& names)
{
    int flags = 0;
    for (const wxString& name : names)
        flags |= SizerFlagNames().FindByName(name)->value;
    return flags;
}

// Compares an item and everything below it with the described values. It must return void because
// the ASSERT macros leave the function with a plain return; that ends this call only, and the
// caller carries on.
void ExpectElement(const ResourceItem* item, const Element& e)
{
    // Traces nest with the recursion, so a failure deep in the tree lists the names of the
    // elements that lead to it.
    SCOPED_TRACE(e.name);
    // A null item gives a null cast and stops at the next line, so callers need not test for it.
    auto* element = dynamic_cast<const SizerChildItem*>(item);
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->GetName(), e.name);
    EXPECT_EQ(element->IsExpanded(), e.expanded);
    EXPECT_EQ(element->HasVariable(), !e.variable.empty());
    EXPECT_EQ(element->GetVariableName(), e.variable);
    EXPECT_EQ(element->GetProportion(), e.proportion);
    EXPECT_EQ(element->GetBorder(), e.border);
    EXPECT_EQ(element->GetFlags(), FlagsOf(e.flags));
    EXPECT_EQ(element->GetNoTranslate(), e.noTranslate);
    EXPECT_EQ(element->GetImage(), e.IsSpacer() ? TreeImage::Spacer : TreeImage::Sizer);
    // A spacer cannot be opened in the tree and reports -1 here.
    EXPECT_EQ(element->GetExpandedImage(), e.IsSpacer() ? -1 : TreeImage::Sizer);
    if (e.IsSpacer()) {
        auto* spacer = dynamic_cast<const SpacerItem*>(item);
        ASSERT_NE(spacer, nullptr);
        EXPECT_EQ(spacer->GetWidth(), e.width);
        EXPECT_EQ(spacer->GetHeight(), e.height);
        EXPECT_EQ(spacer->GetChildCount(), 0u);
        return;
    }
    auto* sizer = dynamic_cast<const SizerItem*>(item);
    ASSERT_NE(sizer, nullptr);
    EXPECT_EQ(sizer->GetSubKind(), SubKindNames().FindByName(e.subKind)->value);
    EXPECT_EQ(sizer->label, e.label);
    EXPECT_EQ(sizer->fixedColumns, e.fixedColumns);
    EXPECT_EQ(sizer->columns, e.columns);
    EXPECT_EQ(sizer->rows, e.rows);
    EXPECT_EQ(sizer->vgap, e.vgap);
    EXPECT_EQ(sizer->hgap, e.hgap);
    EXPECT_EQ(sizer->growableRows, e.growableRows);
    EXPECT_EQ(sizer->growableColumns, e.growableColumns);
    EXPECT_EQ(sizer->customFont, e.customFont);
    EXPECT_EQ(sizer->fontFamily, e.fontFamily);
    EXPECT_EQ(sizer->fontStyle, e.fontStyle);
    EXPECT_EQ(sizer->fontSize, e.fontSize);
    // This has to stop the function on a mismatch, because the loop below uses the expected count
    // to index the real children.
    ASSERT_EQ(sizer->GetChildCount(), e.children.size());
    for (size_t i = 0; i < e.children.size(); ++i)
        ExpectElement(sizer->GetChild(static_cast<int>(i)), e.children[i]);
}

// Checks the dialog's own fields and then hands the root to ExpectElement for the rest of the
// tree.
void ExpectDialog(const DialogResourceItem& dialog, const Dialog& d)
{
    EXPECT_EQ(dialog.GetKind(), desDialog);
    EXPECT_EQ(dialog.GetFunctionName(), d.functionName);
    // The item name and the function name must stay the same string, although the record holds
    // them separately.
    EXPECT_EQ(dialog.GetName(), d.functionName);
    EXPECT_EQ(dialog.IsExpanded(), d.expanded);
    EXPECT_EQ(dialog.GetBaseClass(), d.baseClass);
    EXPECT_EQ(dialog.GetDialogTitle(), d.dialogTitle);
    EXPECT_EQ(dialog.GetFrameTitle(), d.frameTitle);
    EXPECT_EQ(dialog.GetUseSubclass(), d.useSubclass);
    EXPECT_EQ(dialog.GetSubclassName(), d.subclassName);
    EXPECT_EQ(dialog.GetImage(), TreeImage::Dialog);
    EXPECT_EQ(dialog.GetExpandedImage(), TreeImage::Dialog);
    // Guards the access to child 0 in the next line, which checks that the root sizer is that very
    // child and not a second object.
    ASSERT_EQ(dialog.GetChildCount(), 1u);
    EXPECT_EQ(dialog.GetRootSizer(), dialog.GetChild(0));
    ExpectElement(dialog.GetRootSizer(), d.root);
}

// Fields not set here keep the Element defaults: not expanded, no variable, proportion 0 and
// translation allowed.
Element Spacer(int width, int height, std::vector<wxString> flags, int border)
{
    Element e;
    e.subKind = "desSpace";
    e.name = "Spacer";
    e.width = width;
    e.height = height;
    e.flags = std::move(flags);
    e.border = border;
    return e;
}

// A dialog that uses every field: a flex grid root with a variable, growable
// rows and columns and a label font, holding a static-box sizer (its record
// followed by a spacer's, so a short old record shows) and spacers.
Dialog RichDialog()
{
    // The values differ from the defaults and mostly from one another, so a field that is skipped
    // or swapped shows up. Rows and columns are 3 and 4, for instance, and the gaps 6 and 8.
    Element box;
    box.subKind = "desHStaticBoxSizer";
    box.name = "wxStaticBoxSizer H";
    box.label = "Caption & more";
    box.customFont = true;
    box.fontFamily = "wxSWISS";
    box.fontStyle = "wxBOLD";
    box.fontSize = 10;
    box.proportion = 1;
    box.flags = {"wxGROW", "wxLEFT", "wxTOP"};
    box.border = 3;
    box.reserved = 7;
    box.noTranslate = true;
    box.children = {Spacer(5, 0, {}, 0)};

    Dialog d;
    d.baseClass = "wxDialog";
    d.dialogTitle = "Settings";
    d.frameTitle = "Frame";
    d.useSubclass = true;
    d.subclassName = "MySettings";
    // A reference, so the settings below land in the dialog that is returned.
    Element& root = d.root;
    root.subKind = "desFlexGridSizer";
    root.name = "wxFlexGridSizer";
    root.expanded = true;
    root.variable = "m_grid";
    root.fixedColumns = false;
    root.columns = 4;
    root.rows = 3;
    root.vgap = 6;
    root.hgap = 8;
    root.growableRows = {0, 2};
    root.growableColumns = {1};
    root.customFont = true;
    root.fontFamily = "wxMODERN";
    root.fontStyle = "wxITALIC";
    root.fontSize = 9;
    root.flags = {"wxLEFT", "wxRIGHT", "wxTOP", "wxBOTTOM"};
    root.border = 5;
    // Copies box into the list, so box must be complete by now; later changes to it would not
    // reach the dialog.
    root.children = {box,
                     Spacer(20, 20,
                            {"wxALIGN_CENTER_HORIZONTAL", "wxALIGN_CENTER_VERTICAL", "wxLEFT", "wxRIGHT", "wxTOP",
                             "wxBOTTOM"},
                            5),
                     Spacer(1, 2, {"wxSHAPED", "wxADJUST_MINSIZE", "wxFIXED_MINSIZE"}, 0)};
    return d;
}

// Supplies the version as parameter; the test body builds everything else anew.
class DialogRecordByVersion : public ::testing::TestWithParam<Version>
{
};

}  // namespace

TEST_P(DialogRecordByVersion, ReadsWhatTheVersionHoldsAndSavesTheCurrentForm)
{
    const Version v = GetParam();
    const Dialog full = RichDialog();
    // The full values go into the record, but the loaded dialog is held to the reduced ones. For
    // 1.2, for example, the title "Settings" is expected back empty.
    const Dialog expected = SizerRecordExpected(v, full);
    // Acts as parent during loading. It is declared before the items so that it is destroyed after
    // them.
    DialogFolderItem group(nullptr);

    std::unique_ptr<ResourceItem> item = Load(Tagged("DIALOG", DialogRecord(v, full)), v, &group);
    ASSERT_NE(item, nullptr);
    auto* dialog = dynamic_cast<DialogResourceItem*>(item.get());
    ASSERT_NE(dialog, nullptr);
    ExpectDialog(*dialog, expected);

    // Saved in the 2.12 form, with what was read, and read back the same.
    std::string saved = ItemRecordBytes(*dialog);
    // Compared with the reduced values written as 2.12, since saving cannot bring back what the
    // old record never held.
    EXPECT_EQ(saved, DialogRecord(kCurrent, expected));
    std::unique_ptr<ResourceItem> again = Load(Tagged("DIALOG", saved), kCurrent, &group);
    ASSERT_NE(again, nullptr);
    ExpectDialog(static_cast<DialogResourceItem&>(*again), expected);
}

INSTANTIATE_TEST_SUITE_P(Versions, DialogRecordByVersion, ::testing::ValuesIn(kSizerVersions),
                         [](const ::testing::TestParamInfo<Version>& info) {
                             // Test names may not contain a dot, so version 2.12 becomes v2_12.
                             return "v" + std::to_string(info.param.major) + "_" + std::to_string(info.param.minor);
                         });

// Compares fresh items with records written from untouched descriptions, which ties the
// constructor defaults to the defaults in Element.
TEST(SizerRecords, NewItemsSaveTheirDefaults)
{
    SpacerItem spacer(desSpace, nullptr, 0, SizerAlignCenter | SizerAll, 5);
    EXPECT_EQ(ItemRecordBytes(spacer),
              ElementRecord(kCurrent, Spacer(20, 20,
                                             {"wxALIGN_CENTER_HORIZONTAL", "wxALIGN_CENTER_VERTICAL", "wxLEFT",
                                              "wxRIGHT", "wxTOP", "wxBOTTOM"},
                                             5)));

    // Label "Text", fixed columns, 2 by 2, no gaps, empty lists, no font.
    SizerItem flex(desFlexGridSizer, nullptr, 0, 0, 0);
    Element defaults;
    defaults.subKind = "desFlexGridSizer";
    defaults.name = "wxFlexGridSizer";
    EXPECT_EQ(ItemRecordBytes(flex), ElementRecord(kCurrent, defaults));

    // Indexed directly by the kind constant. The three empty strings fill the places below
    // desVBoxSizer, and the names must follow the order of the constants.
    const char* names[] = {"", "", "", "wxBoxSizer V", "wxBoxSizer H", "wxStaticBoxSizer V", "wxStaticBoxSizer H",
                           "wxGridSizer", "wxFlexGridSizer"};
    for (int kind = desVBoxSizer; kind <= desFlexGridSizer; ++kind) {
        SizerItem sizer(kind, nullptr, 0, 0, 0);
        EXPECT_EQ(sizer.GetName(), names[kind]);
        EXPECT_EQ(sizer.GetKind(), desElement);
        EXPECT_EQ(sizer.GetSubKind(), kind);
        EXPECT_EQ(sizer.GetControlKind(), 0);
    }
}

TEST(SizerRecords, ElementsRoundTripUnderASizer)
{
    SizerItem parent(desVBoxSizer, nullptr, 0, 0, 0);
    const Dialog d = RichDialog();
    // The list holds copies that live as long as the loop: the flex grid with its children, the
    // static-box sizer and a spacer. Each is loaded directly under a sizer instead of within a
    // dialog.
    for (const Element& e : {d.root, d.root.children[0], d.root.children[1]}) {
        // The same choice of tag that ElementRecord makes for its children.
        const wxString tag = e.IsSpacer() ? "SPACE" : "BOXSIZER";
        std::unique_ptr<ResourceItem> item = Load(Tagged(tag, ElementRecord(kCurrent, e)), kCurrent, &parent);
        ASSERT_NE(item, nullptr);
        ExpectElement(item.get(), e);
        EXPECT_EQ(ItemRecordBytes(*item), ElementRecord(kCurrent, e));
    }
}

TEST(SizerRecords, DialogWithoutRootGetsADefaultVerticalBox)
{
    // Takes the oldest and the newest layout, as the fields after the function name differ between
    // them.
    for (Version v : {Version{1, 2}, kCurrent}) {
        FixtureRecord r(v);
        // The empty list writes a child count of zero, something DialogRecord cannot produce.
        WriteBase(r, v, "desDialog", "NULL", false, "Empty", wxString(), {});
        r.Str("Empty");
        if (v.LaterThan(2, 11))
            r.Str("wxPanel").Str("").Str("");
        if (v.LaterThan(2, 9))
            WriteByte(r, false);
        DialogFolderItem group(nullptr);
        std::unique_ptr<ResourceItem> item = Load(Tagged("DIALOG", r.Bytes()), v, &group);
        ASSERT_NE(item, nullptr);
        // The record held no sizer, so this one was made while loading. The checks below pin its
        // kind, placement and parent.
        SizerItem* root = static_cast<DialogResourceItem&>(*item).GetRootSizer();
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(item->GetChildCount(), 1u);
        EXPECT_EQ(root->GetSubKind(), desVBoxSizer);
        EXPECT_EQ(root->GetProportion(), 0);
        EXPECT_EQ(root->GetFlags(), SizerAlignCenter | SizerAll);
        EXPECT_EQ(root->GetBorder(), 5);
        EXPECT_EQ(root->GetParent(), item.get());
    }
}

TEST(SizerRecords, DamagedRecordsAreRejected)
{
    DialogFolderItem group(nullptr);
    // The tree itself is valid, so each block below is damaged in one chosen respect.
    Dialog d = RichDialog();

    // Two root sizers: the program never writes that.
    {
        FixtureRecord r(kCurrent);
        // Both roots are sound and the remaining fields complete, which leaves the second root as
        // the one reason to reject the record.
        WriteBase(r, kCurrent, "desDialog", "NULL", false, "Two", wxString(),
                  {{"BOXSIZER", ElementRecord(kCurrent, d.root)}, {"BOXSIZER", ElementRecord(kCurrent, d.root)}});
        r.Str("Two").Str("wxPanel").Str("").Str("");
        WriteByte(r, false);
        EXPECT_EQ(ReadTagged(Tagged("DIALOG", r.Bytes()), kCurrent, &group).item, nullptr);
    }
    // A spacer or a dialog cannot stand as a dialog's root.
    {
        FixtureRecord r(kCurrent);
        WriteBase(r, kCurrent, "desDialog", "NULL", false, "Spacer", wxString(),
                  {{"SPACE", ElementRecord(kCurrent, Spacer(1, 1, {}, 0))}});
        r.Str("Spacer").Str("wxPanel").Str("").Str("");
        WriteByte(r, false);
        EXPECT_EQ(ReadTagged(Tagged("DIALOG", r.Bytes()), kCurrent, &group).item, nullptr);
    }
    // A growable count far beyond the bytes that follow.
    {
        SizerItem parent(desVBoxSizer, nullptr, 0, 0, 0);
        // Emptying the lists and turning the font off gives the record a tail of known length.
        Element noRows = d.root;
        noRows.children.clear();
        noRows.growableRows.clear();
        noRows.growableColumns.clear();
        noRows.customFont = false;
        std::string head = ElementRecord(kCurrent, noRows);
        // A record without lists and font ends with the two counts and the
        // font flag; the damaged one ends with a huge count of rows instead.
        std::string damaged = head.substr(0, head.size() - 12);
        FixtureRecord tail(kCurrent);
        // The largest signed 32-bit count, with no bytes after it. The reader has to fail on it
        // instead of trying to collect that many indexes.
        tail.Int(0x7fffffff);
        damaged += tail.Bytes();
        EXPECT_EQ(ReadTagged(Tagged("BOXSIZER", damaged), kCurrent, &parent).item, nullptr);
    }
    // Every truncation of a whole dialog record fails cleanly.
    std::string whole = Tagged("DIALOG", DialogRecord(kCurrent, d));
    // Runs from empty input to one byte short of the whole, so the complete record is left out.
    // The length is printed to show which cut was accepted.
    for (size_t length = 0; length < whole.size(); ++length)
        EXPECT_EQ(ReadTagged(whole.substr(0, length), kCurrent, &group).item, nullptr) << length;
}

// Reload works on the existing dialog: the name and the sizer tree come back from the snapshot,
// while the base class set afterwards stays.
TEST(DialogResource, ReloadRestoresLayoutAndNameButKeepsTheXrcSettings)
{
    DialogFolderItem group(nullptr);
    const Dialog d = RichDialog();
    std::unique_ptr<ResourceItem> item = Load(Tagged("DIALOG", DialogRecord(kCurrent, d)), kCurrent, &group);
    ASSERT_NE(item, nullptr);
    auto& dialog = static_cast<DialogResourceItem&>(*item);
    // Must be taken before the edits below, as it is the state Reload is meant to bring back.
    const std::string snapshot = ItemRecordBytes(dialog);

    dialog.SetBaseClass("wxFrame");
    dialog.SetName("Renamed");
    // Removes the static-box sizer, so the reload has to restore structure as well as single
    // values.
    dialog.GetRootSizer()->DeleteChild(dialog.GetRootSizer()->GetChild(0));
    dialog.GetRootSizer()->label = "changed";

    RecordReader in(snapshot);
    EXPECT_TRUE(dialog.Reload(in));
    EXPECT_EQ(dialog.GetBaseClass(), "wxFrame");
    // Differs from the original in the base class alone; everything else must match the snapshot
    // again.
    Dialog expected = d;
    expected.baseClass = "wxFrame";
    ExpectDialog(dialog, expected);
    // The rebuilt root must point to this dialog and not to some object used while reading.
    EXPECT_EQ(dialog.GetRootSizer()->GetParent(), &dialog);

    // A record that cannot be read changes nothing.
    const std::string half = snapshot.substr(0, snapshot.size() / 2);
    // Half a record breaks off in the middle. The full comparison after the failed call shows that
    // no part of it was applied.
    RecordReader bad(half);
    EXPECT_FALSE(dialog.Reload(bad));
    ExpectDialog(dialog, expected);
}

// The dialog counts its own name as taken, in any case. After the rename the old name is free
// again and the new one is occupied.
TEST(DialogResource, FunctionNameIsComparedWhateverTheCase)
{
    DialogResourceItem dialog("Dlg", nullptr);
    dialog.SetRootSizer(new SizerItem(desVBoxSizer, &dialog, 0, SizerAll, 5), true);
    EXPECT_FALSE(dialog.IsFunctionNameFree("Dlg"));
    EXPECT_FALSE(dialog.IsFunctionNameFree("dlg"));
    dialog.SetName("Other");
    EXPECT_EQ(dialog.GetName(), "Other");
    EXPECT_TRUE(dialog.IsFunctionNameFree("Dlg"));
    EXPECT_FALSE(dialog.IsFunctionNameFree("Other"));
}
