// The conversion of an XRC dialog or panel into items: what becomes which
// item, what is read into it, and what is left out or changed and listed.
#include "XrcHostileFiles.h"
#include "XrcTestSupport.h"

#include "items/ButtonItems.h"
#include "items/EntryListItems.h"
#include "items/ForeignControlItem.h"
#include "items/GaugeSliderItems.h"
#include "items/LabelItems.h"
#include "items/SpacerItem.h"
#include "items/SpinItems.h"
#include "items/TextCtrlItem.h"
#include "items/TreeListItems.h"
#include "model/FlagTable.h"
#include "reading/text/LinearXml.h"

#include <wx/defs.h>

#include <algorithm>
#include <functional>

namespace {

// Wraps one object in a sizeritem. The entry text, such as a flag, border or cellpos element, goes
// in front of the object as a child of the sizeritem. Nothing is escaped, so both arguments must
// already be well-formed XML.
std::string Item(const std::string& object, const std::string& entry = std::string())
{
    return "<object class=\"sizeritem\">" + entry + object + "</object>";
}

// The orient text is pasted in unchanged, which lets a case pass " wxVERTICAL " with its blanks or
// wxHORIZONTAL for a row. The items come after it as they are: objects that should sit in a
// sizeritem must be passed through Item() first.
std::string Box(const std::string& items, const char* orient = "wxVERTICAL")
{
    return std::string("<object class=\"wxBoxSizer\"><orient>") + orient + "</orient>" + items + "</object>";
}

// The name and label are both plain values the import takes without a note, so cases that expect
// no notes can use this button as filler.
const std::string kXrcButton = "<object class=\"wxButton\" name=\"b\"><label>B</label></object>";

}  // namespace

// Each case compares the whole item tree as one string. In it V or H is the orientation, #
// precedes a name, braces hold the children in order, and a sizer without children has no braces.
TEST(XrcConversion, BuildsTheLayoutsItemsAsTheLoaderWould)
{
    struct Case
    {
        const char* what;
        std::string body;
        // The expected output of Describe(): "wxBoxSizer V{wxButton#b}" is a vertical box holding
        // one button named b.
        const char* tree;
    };
    // Left-out content does not make the conversion fail: a window placed straight into a sizer is
    // dropped and the empty box is still the root. In the grid bag case the file order is c, a, z;
    // the cells 0,0 and 1,1 put a before c, and z, which has no cellpos, comes last. In the
    // platform case "unix|mac" is kept and "win" is dropped.
    const Case cases[] = {
        {"a box with a button, a text and a spacer",
         Box(Item(kXrcButton) + Item("<object class=\"wxStaticText\"><label>t</label></object>") +
             "<object class=\"spacer\"><size>40,10</size></object>"),
         "wxBoxSizer V{wxButton#b, wxStaticText, Spacer}"},
        {"a box without orient is horizontal", "<object class=\"wxBoxSizer\">" + Item(kXrcButton) + "</object>",
         "wxBoxSizer H{wxButton#b}"},
        {"an orient with blanks around it", Box(Item(kXrcButton), " wxVERTICAL "), "wxBoxSizer V{wxButton#b}"},
        {"nested sizers", Box(Item(Box(Item(kXrcButton), "wxHORIZONTAL")) + Item("<object class=\"wxFlexGridSizer\"/>")),
         "wxBoxSizer V{wxBoxSizer H{wxButton#b}, wxFlexGridSizer}"},
        {"a window in a sizer without a sizeritem", Box(kXrcButton), "wxBoxSizer V"},
        {"a sizeritem with two objects yields the first",
         Box("<object class=\"sizeritem\">" + kXrcButton + "<object class=\"wxGauge\"/></object>"),
         "wxBoxSizer V{wxButton#b}"},
        {"an empty sizeritem", Box("<object class=\"sizeritem\"><flag>wxALL</flag></object>"), "wxBoxSizer V"},
        {"a panel holding a sizer gives way to it",
         Box(Item("<object class=\"wxPanel\" name=\"inner\">" + Box(Item(kXrcButton), "wxHORIZONTAL") + "</object>")),
         "wxBoxSizer V{wxBoxSizer H{wxButton#b}}"},
        {"a panel without a sizer", Box(Item("<object class=\"wxPanel\" name=\"pane\"/>")),
         "wxBoxSizer V{wxPanel#pane}"},
        {"a notebook keeps no pages",
         Box(Item("<object class=\"wxNotebook\" name=\"nb\"><object class=\"notebookpage\"><label>x</label>"
                  "<object class=\"wxPanel\"/></object></object>")),
         "wxBoxSizer V{wxNotebook#nb}"},
        {"classes the designer lacks become foreign controls",
         Box(Item("<object class=\"wxCalendarCtrl\" name=\"cal\"/>") + Item("<object class=\"unknown\" name=\"u\"/>") +
             Item("<object name=\"noclass\"/>")),
         "wxBoxSizer V{Foreign Control#cal, Foreign Control#u, Foreign Control#noclass}"},
        {"a single window without a sizer is put into one", "<object class=\"wxTextCtrl\" name=\"t\"/>",
         "wxBoxSizer V{wxTextCtrl#t}"},
        {"the first sizer is the root, windows beside it are left out",
         "<object class=\"wxButton\" name=\"before\"/>" + Box(Item(kXrcButton)), "wxBoxSizer V{wxButton#b}"},
        {"a grid bag becomes a flex grid in reading order, holes not filled",
         "<object class=\"wxGridBagSizer\">" +
             Item("<object class=\"wxButton\" name=\"c\"/>", "<cellpos>1,1</cellpos>") +
             Item("<object class=\"wxButton\" name=\"a\"/>", "<cellpos>0,0</cellpos>") +
             Item("<object class=\"wxButton\" name=\"z\"/>") + "</object>",
         "wxFlexGridSizer{wxButton#a, wxButton#c, wxButton#z}"},
        {"objects of other platforms are passed over",
         Box(Item(kXrcButton) + "<object class=\"sizeritem\" platform=\"win\">" +
             "<object class=\"wxButton\" name=\"w\"/></object>" +
             "<object class=\"sizeritem\" platform=\"unix|mac\"><object class=\"wxButton\" name=\"u\"/></object>"),
         "wxBoxSizer V{wxButton#b, wxButton#u}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        XrcConversion conversion = ConvertFirst(PanelFile(c.body));
        // The root is asserted before it is used, since Describe() and GetParent() below need one.
        // A failed ASSERT leaves the test function, so the remaining cases do not run; the refusal
        // text is printed to tell why.
        ASSERT_TRUE(conversion.root) << conversion.refusal;
        EXPECT_EQ(Describe(conversion.root.get()), c.tree);
        // The converted tree must stand alone: its root may not still hang under an item for the
        // panel that enclosed it in the file.
        EXPECT_EQ(conversion.root->GetParent(), nullptr);
    }
}

// The standard button sizer becomes a plain horizontal box, so the order must be settled during
// the import. Each case gives a file order and the row expected from it.
TEST(XrcConversion, PlacesStandardButtonsInTheOrderTheToolkitShowsThem)
{
    // On GTK: help at the left, then the space, then no, apply, cancel
    // (or close) and the affirmative button at the right.
    struct Case
    {
        std::vector<const char*> file;  // the buttons' names in file order
        const char* row;
    };
    // The first two cases differ only in file order and must give the same row. The space is there
    // even when help is the only button. OK, YES and SAVE all take the affirmative place, and a
    // button with an unknown role, ID_MORE, goes behind it at the very end.
    const Case cases[] = {
        {{"wxID_OK", "wxID_CANCEL"}, "Spacer, wxButton#wxID_CANCEL, wxButton#wxID_OK"},
        {{"wxID_CANCEL", "wxID_OK"}, "Spacer, wxButton#wxID_CANCEL, wxButton#wxID_OK"},
        {{"wxID_YES", "wxID_NO", "wxID_HELP"}, "wxButton#wxID_HELP, Spacer, wxButton#wxID_NO, wxButton#wxID_YES"},
        {{"wxID_SAVE", "wxID_APPLY", "wxID_CLOSE", "wxID_CONTEXT_HELP"},
         "wxButton#wxID_CONTEXT_HELP, Spacer, wxButton#wxID_APPLY, wxButton#wxID_CLOSE, wxButton#wxID_SAVE"},
        {{"ID_MORE", "wxID_OK", "wxID_NO"}, "Spacer, wxButton#wxID_NO, wxButton#wxID_OK, wxButton#ID_MORE"},
        {{"wxID_HELP"}, "wxButton#wxID_HELP, Spacer"},
    };
    for (const Case& c : cases) {
        std::string buttons;
        // A standard button sizer holds its entries in objects of class "button" instead of
        // "sizeritem", so Item() cannot be used here.
        for (const char* name : c.file)
            buttons += std::string("<object class=\"button\"><object class=\"wxButton\" name=\"") + name +
                       "\"/></object>";
        SCOPED_TRACE(buttons);
        XrcConversion conversion =
            ConvertFirst(PanelFile("<object class=\"wxStdDialogButtonSizer\">" + buttons + "</object>"));
        ASSERT_TRUE(conversion.root) << conversion.refusal;
        EXPECT_EQ(Describe(conversion.root.get()), wxString("wxBoxSizer H{") + c.row + "}");
        // Only a button the toolkit would not place is noted, beside the sizer's own change.
        const wxString notes = NotesText(conversion);
        // The line breaks in the notes text serve as the count of notes. Rows without ID_MORE
        // expect one, for the sizer turned into a box; the ID_MORE row expects two. An exact count
        // also catches notes nobody asked for.
        EXPECT_EQ(notes.Freq('\n'), std::string(c.row).find("ID_MORE") != std::string::npos ? 2u : 1u) << notes;
    }
}

// The dialog stands first in the file and its targets after it, so references must be resolved
// against the whole document and not only against what was read before them.
TEST(XrcConversion, FollowsObjectReferencesAsTheLoaderDoes)
{
    // Three kinds of reference are used: a bare one, one that brings its own label, and one to a
    // panel that holds a sizer. The last gives way to its sizer just as a panel written in place
    // does, so it shows up as a nested box.
    const std::string file =
        "<resource version=\"2.5.3.0\">"
        "<object class=\"wxDialog\" name=\"d\">" +
        Box(Item("<object_ref ref=\"shared\"/>") + Item("<object_ref ref=\"shared\"><label>Other</label></object_ref>") +
            Item("<object_ref ref=\"rows\"/>")) +
        "</object>"
        "<object class=\"wxPanel\" name=\"rows\">" +
        Box(Item("<object class=\"wxCheckBox\" name=\"c\"/>")) +
        "</object>"
        "<object class=\"wxButton\" name=\"shared\"><label>Shared</label></object>"
        "</resource>";
    XrcConversion conversion = ConvertFirst(file);
    ASSERT_TRUE(conversion.root) << conversion.refusal;
    EXPECT_EQ(Describe(conversion.root.get()), "wxBoxSizer V{wxButton#shared, wxButton#shared, wxBoxSizer V{wxCheckBox#c}}");
    // The bare reference takes everything from its target, the label included.
    EXPECT_EQ(static_cast<ButtonItem*>(conversion.root->GetChild(0))->label, "Shared");
    // The reference's own label is laid over the target's, while the name "shared", which it does
    // not set itself, still comes from the target. The first child keeps "Shared", so the overlay
    // must not change the target or its other copies.
    EXPECT_EQ(static_cast<ButtonItem*>(conversion.root->GetChild(1))->label, "Other");
}

// A refusal is all or nothing: no root, no notes, and a message in the refusal text. Each case
// checks a fragment of the message, so the rest of the wording can change freely.
TEST(XrcConversion, RefusesWhatCannotBecomeADialogResourceWithAMessage)
{
    // InBox() is applied once here and MaxImportedItemDepth() times in the loop, so the nesting
    // passes the limit whatever its value is.
    std::string deep = InBox(kXrcButton);
    for (int i = 0; i < MaxImportedItemDepth(); ++i)
        deep = InBox(deep);
    // References that multiply: every level holds ten of the next.
    std::string multiplying = "<resource><object class=\"wxPanel\" name=\"p\"><object_ref ref=\"l0\"/></object>";
    // Levels l0 to l7 each hold ten entries, and the entries of l7 are buttons. Fully expanded
    // that is 10 to the 8th, or 100,000,000 buttons, from a file with only 80 entries in these
    // sizers. The limit therefore has to act while references are being followed, not after the
    // tree is built.
    for (int level = 0; level < 8; ++level) {
        multiplying += "<object class=\"wxBoxSizer\" name=\"l" + std::to_string(level) + "\">";
        for (int i = 0; i < 10; ++i)
            multiplying += Item(level < 7 ? "<object_ref ref=\"l" + std::to_string(level + 1) + "\"/>" : kXrcButton);
        multiplying += "</object>";
    }
    multiplying += "</resource>";
    struct Case
    {
        const char* what;
        std::string file;
        const char* message;
    };
    // A long label that every entry of a sizer refers to.
    std::string longText = "<resource><object class=\"wxPanel\" name=\"p\"><object class=\"wxBoxSizer\">";
    // Forty references to a label of 500,000 characters would copy 20,000,000 characters out of a
    // file of little more than half a million. The number of items stays small, so a limit on
    // items alone would not stop it.
    for (int i = 0; i < 40; ++i)
        longText += Item("<object_ref ref=\"long\"/>");
    longText += "</object></object><object class=\"wxButton\" name=\"long\"><label>" + std::string(500000, 'x') +
                "</label></object></resource>";
    // Two windows without a sizer are refused, while a single one is put into a box, as the layout
    // test above shows. The two multiplying files expect different messages, since one grows in
    // text and the other in number of items.
    const Case cases[] = {
        {"nothing inside", PanelFile(""), "holds no controls"},
        {"a long text multiplied by references", longText, "grows through its object references"},
        {"two windows without a sizer", PanelFile(kXrcButton + kXrcButton), "does not use sizers"},
        {"a notebook sizer at the top", PanelFile("<object class=\"wxNotebookSizer\"/><object class=\"wxButton\"/>"),
         "does not use sizers"},
        {"nested deeper than a resource file holds", PanelFile(deep), "levels deep"},
        {"references growing past every dialog", multiplying, "more than"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        XrcConversion conversion = ConvertFirst(c.file);
        EXPECT_FALSE(conversion.root);
        EXPECT_NE(conversion.refusal.find(c.message), wxString::npos) << conversion.refusal;
        // Notes gathered before the refusal must not remain, as they would speak of a dialog that
        // was never made.
        EXPECT_TRUE(conversion.notes.empty());
    }
}

// Work is measured by counters and not by time, so the result does not depend on the speed of the
// machine.
TEST(XrcConversion, HostileInputsGiveAMessageAndNoCrash)
{
    for (const HostileXrcFile& c : HostileXrcFiles()) {
        SCOPED_TRACE(c.what);
        // Read and converted in work that grows with the file, not with its
        // square (times: the xrcimport benchmark): each byte of text is
        // copied into the tree once, and laying a reference over its target
        // handles each element and attribute of the two a few times at most.
        const size_t textBefore = XmlTextBytesCollected();
        // Both counters run on across cases, so the values from before the case are kept and only
        // the difference is checked. The subtraction is unsigned: if a counter were reset in
        // between, the difference would wrap to a huge number and fail the check.
        const size_t mergeBefore = XrcMergeSteps();
        // A file that cannot be read, or that holds nothing to import, leaves the conversion as
        // constructed. The checks below then still run, and the message has to come from the
        // document's error.
        XrcDocument doc = XrcDocument::FromBytes(c.file);
        XrcConversion conversion;
        if (doc.Ok() && !doc.ImportableObjects().empty())
            conversion = ConvertXrcObject(doc, doc.ImportableObjects().front().node);
        EXPECT_LE(XmlTextBytesCollected() - textBefore, c.file.size());
        // Counting '<' takes in start and end tags alike, so the count is an upper bound on the
        // elements. For example, <a><b/></a> counts as 3 and allows 12 merge steps.
        const size_t elements = static_cast<size_t>(std::count(c.file.begin(), c.file.end(), '<'));
        EXPECT_LE(XrcMergeSteps() - mergeBefore, 4 * elements) << "elements: " << elements;
        // Trouble can be reported by the reader, by the refusal or by a note. The three are joined
        // because a case only demands that the user is told, not at which stage.
        const wxString told = doc.Error() + conversion.refusal + NotesText(conversion);
        EXPECT_NE(told.find(c.message), wxString::npos) << told;
        // No more items than the file has objects.
        size_t objects = 0;
        // The search text also matches "<object_ref", so a reference counts as an object too.
        // Closing tags do not match, because of their slash.
        for (size_t at = c.file.find("<object"); at != std::string::npos; at = c.file.find("<object", at + 1))
            ++objects;
        EXPECT_LE(conversion.itemCount, objects);
        // Notes show what the file holds cut short.
        for (const XrcNote& note : conversion.notes)
            EXPECT_LT(note.where.length() + note.what.length(), 400u) << note.where << ": " << note.what;
    }
}

// Every case must convert: a flag that cannot be used is dropped and named in a note, and the
// flags beside it are kept.
TEST(XrcConversion, ReadsSizerFlagsByTheirNamesTrimmedAndAsTheSizerTakesThem)
{
    struct Case
    {
        const char* flag;
        // The direction matters because a sizer can align an item only across its own direction,
        // so the same flag may be valid in one case and dropped in another.
        const char* sizer;  // the parent
        int flags;
        const char* note;  // "" for none
    };
    // wxADJUST_MINSIZE and wxALIGN_LEFT change nothing and pass without a note. The four compass
    // names together are the same as all four borders. A vertical alignment in a vertical box is
    // dropped, and so is an alignment beside wxGROW, as the item fills that direction already.
    // Flags are read by name, so the number 16 is reported and not taken as bits.
    const Case cases[] = {
        {"wxALL|wxEXPAND", "wxVERTICAL", SizerAll | SizerGrow, ""},
        {" wxALL | wxEXPAND ", "wxVERTICAL", SizerAll | SizerGrow, ""},
        {"wxLEFT|wxFIXED_MINSIZE", "wxVERTICAL", SizerLeft | SizerFixedMinSize, ""},
        {"0", "wxVERTICAL", 0, ""},
        {"", "wxVERTICAL", 0, ""},
        {"wxTOP|wxADJUST_MINSIZE|wxALIGN_LEFT", "wxVERTICAL", SizerTop, ""},
        {"wxNORTH|wxSOUTH|wxWEST|wxEAST", "wxVERTICAL", SizerAll, ""},
        {"wxALIGN_CENTRE|wxALL", "wxVERTICAL", SizerAlignCenter | SizerAll, ""},  // the one form 3.2 takes
        {"wxALIGN_CENTER_VERTICAL|wxALL", "wxVERTICAL", SizerAll, "wxALIGN_CENTER_VERTICAL"},
        {"wxALIGN_CENTER_HORIZONTAL|wxALL", "wxHORIZONTAL", SizerAll, "wxALIGN_CENTER_HORIZONTAL"},
        {"wxGROW|wxALIGN_RIGHT", "wxVERTICAL", SizerGrow, "wxALIGN_RIGHT"},
        {"wxALL|wxSHRINK", "wxVERTICAL", SizerAll, "wxSHRINK"},
        {"wxALL|16", "wxVERTICAL", SizerAll, "16"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flag);
        XrcConversion conversion =
            ConvertFirst(PanelFile(Box(Item(kXrcButton, std::string("<flag>") + c.flag + "</flag>"), c.sizer)));
        ASSERT_TRUE(conversion.root);
        EXPECT_EQ(static_cast<SizerChildItem*>(conversion.root->GetChild(0))->GetFlags(), c.flags);
        const wxString notes = NotesText(conversion);
        // An empty expected note means that no note at all may appear, so an unexpected one fails
        // the case. Where a fragment is given, only its presence is checked. The tables in the
        // tests below use the same convention.
        if (*c.note)
            EXPECT_NE(notes.find(c.note), wxString::npos) << notes;
        else
            EXPECT_TRUE(notes.empty()) << notes;
    }
}

// Styles of different control classes share the same bit values in wxWidgets, so a name may be
// looked up only in the table of its own kind. A wxCB_ name on a text control, taken as bits,
// would switch on some unrelated text style.
TEST(XrcConversion, ReadsStylesThroughEachKindsOwnTable)
{
    struct Case
    {
        const char* object;
        const char* style;
        // The names that should remain, in the table's own spelling: wxBORDER_SUNKEN in the file
        // is expected as wxSUNKEN_BORDER. Empty when nothing in the file's style is usable.
        const char* stored;  // names of the kind's table
        const char* note;
    };
    const Case cases[] = {
        {"wxTextCtrl", "wxTE_MULTILINE|wxTE_READONLY", "wxTE_MULTILINE|wxTE_READONLY", ""},
        {"wxTextCtrl", "wxTE_RICH", "wxTE_RICH|wxTE_MULTILINE", ""},  // rich is always multi-line, as written
        {"wxTextCtrl", "wxCB_DROPDOWN", "", "wxCB_DROPDOWN"},
        {"wxButton", "wxTE_MULTILINE", "", "wxTE_MULTILINE"},
        {"wxListCtrl", "wxLC_REPORT | wxBORDER_SUNKEN", "wxLC_REPORT|wxSUNKEN_BORDER", ""},
        {"wxTreeCtrl", "wxTR_HAS_BUTTONS|wxTR_EXTENDED", "wxTR_HAS_BUTTONS", "wxTR_EXTENDED"},
        {"wxListBox", "wxLB_OWNERDRAW|wxLB_SORT", "wxLB_SORT", "wxLB_OWNERDRAW"},
        {"wxListBox", "wxLB_MULTIPLE", "wxLB_MULTIPLE", ""},
        {"wxStaticText", "wxALIGN_CENTER_HORIZONTAL", "wxALIGN_CENTRE", ""},
        {"wxPanel", "wxTAB_TRAVERSAL", "", "wxTAB_TRAVERSAL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.object) + " " + c.style);
        XrcConversion conversion = ConvertFirst(PanelFile(Box(Item(std::string("<object class=\"") + c.object +
                                                                   "\"><style>" + c.style + "</style></object>"))));
        ASSERT_TRUE(conversion.root);
        auto* control = static_cast<WindowItem*>(conversion.root->GetChild(0));
        // The expected names go through the control's own table, so the test compares bits without
        // repeating their values. This also makes the order of names and their aliases irrelevant.
        EXPECT_EQ(control->GetStyle(), control->GetStyleTable().Parse(c.stored));
        const wxString notes = NotesText(conversion);
        if (*c.note)
            EXPECT_NE(notes.find(c.note), wxString::npos) << notes;
        else
            EXPECT_TRUE(notes.empty()) << notes;
    }
}

// The import makes each control through its kind's own creator, which
// gives a new element its label and entries ("OK", "ListItem"); an object
// that names none of them must come out empty, as the file says.
TEST(XrcConversion, TakesTheContentOfAControlFromTheFileAlone)
{
    // Puts all entries into one string, so a list can be compared with "" just like a label. A
    // leftover default entry such as "ListItem" would show up in it.
    const auto joined = [](const wxArrayString& entries) { return wxJoin(entries, '|'); };
    struct Case
    {
        const char* object;
        // Some of the readers capture the joined helper, which a plain function pointer could not
        // hold; hence std::function.
        std::function<wxString(ResourceItem&)> content;
    };
    const Case cases[] = {
        {"wxButton", [](ResourceItem& i) { return static_cast<ButtonItem&>(i).label; }},
        {"wxRadioButton", [](ResourceItem& i) { return static_cast<RadioButtonItem&>(i).label; }},
        {"wxStaticText", [](ResourceItem& i) { return static_cast<StaticTextItem&>(i).label; }},
        {"wxCheckBox",
         [](ResourceItem& i) {
             // The tick is added to the label as a word, so the one comparison with "" covers both
             // the text and the state.
             auto& box = static_cast<CheckBoxItem&>(i);
             return box.label + (box.checked ? "checked" : "");
         }},
        {"wxTextCtrl", [](ResourceItem& i) { return static_cast<TextCtrlItem&>(i).value; }},
        {"wxRadioBox",
         [&](ResourceItem& i) {
             // Label and entries are joined for the same reason: either of them left at its
             // default makes the string non-empty.
             auto& box = static_cast<RadioBoxItem&>(i);
             return box.label + joined(box.entries);
         }},
        {"wxListBox", [&](ResourceItem& i) { return joined(static_cast<ListBoxItem&>(i).entries); }},
        {"wxChoice", [&](ResourceItem& i) { return joined(static_cast<ChoiceItem&>(i).entries); }},
        {"wxComboBox", [&](ResourceItem& i) { return joined(static_cast<ComboBoxItem&>(i).entries); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.object);
        XrcConversion conversion =
            ConvertFirst(PanelFile(Box(Item(std::string("<object class=\"") + c.object + "\"/>"))));
        ASSERT_TRUE(conversion.root);
        ResourceItem* control = conversion.root->GetChild(0);
        // The readers cast without a check, so the kind is asserted first. If the class had become
        // another item, such as a foreign control, the cast would read the wrong type.
        ASSERT_EQ(control->GetName(), c.object);
        EXPECT_EQ(c.content(*control), "");
    }
}

// A bad number never stops the import. It is brought to a bound or to the default, and the note
// shows the value as the file had it.
TEST(XrcConversion, BringsNumbersOutOfRangeToTheNearestEnd)
{
    XrcImportOptions options;
    // A dialog unit is a quarter of this width and an eighth of this height. With 8 by 16 both
    // come to 2 pixels: 5d becomes 10, and 100,50d becomes 200,100.
    options.dialogUnits = wxSize(8, 16);
    struct Case
    {
        const char* what;
        std::string entry;   // of the sizeritem
        std::string inside;  // of the button
        // A side of -1 goes with a default flag of true, and that side is then not compared below.
        // The number is there only to keep the row complete.
        int proportion, border, width, height;
        bool defaultWidth, defaultHeight;
        const char* note;
    };
    // Proportion and border end at 0 and 1000, a side at 10000. A negative side becomes the
    // default, while 0 stays a real size. The values past an int matter because a parser that
    // clips or wraps them early would name 2147483647 or some other number in the note in place of
    // the 99999999999 in the file.
    const Case cases[] = {
        {"plain", "<option>2</option><border>5</border>", "<size>100,50</size>", 2, 5, 100, 50, false, false, ""},
        {"dialog units", "<border>5d</border>", "<size>100,50d</size>", 0, 10, 200, 100, false, false,
         "dialog units"},
        {"default sides", "", "<size>-1,30</size>", 0, 0, -1, 30, true, false, ""},
        {"zero", "", "<size>0,0</size>", 0, 0, 0, 0, false, false, ""},
        {"one number for both", "", "<size>80</size>", 0, 0, 80, 80, false, false, ""},
        {"no size", "", "", 0, 0, -1, -1, true, true, ""},
        {"no number", "<border>wide</border>", "<size>big</size>", 0, 0, -1, -1, true, true, "no number"},
        {"negative", "<option>-3</option>", "<size>-5,7</size>", 0, 0, -1, 7, true, false, "became -1,7"},
        {"past an int", "<border>99999999999</border>", "<size>3000000000,5</size>", 0, 1000, 10000, 5, false, false,
         "\"border\" of 99999999999 was brought to 1000"},
        {"within an int", "<border>2000000000</border>", "<size>2000000000,5</size>", 0, 1000, 10000, 5, false,
         false, "\"border\" of 2000000000 was brought to 1000"},
        {"below an int", "<option>-99999999999</option>", "<size>-3000000000,5</size>", 0, 0, -1, 5, true, false,
         "\"option\" of -99999999999 was brought to 0"},
        {"past the designer's bounds", "<option>5000</option><border>2000</border>", "<size>20000,10</size>", 1000,
         1000, 10000, 10, false, false, "brought to 1000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        XrcConversion conversion = ConvertFirst(
            PanelFile(Box(Item("<object class=\"wxButton\">" + c.inside + "</object>", c.entry))), options);
        ASSERT_TRUE(conversion.root);
        auto* button = static_cast<WindowItem*>(conversion.root->GetChild(0));
        EXPECT_EQ(button->GetProportion(), c.proportion);
        EXPECT_EQ(button->GetBorder(), c.border);
        EXPECT_EQ(button->HasDefaultWidth(), c.defaultWidth);
        EXPECT_EQ(button->HasDefaultHeight(), c.defaultHeight);
        // The default flags are checked first; the stored width and height carry a meaning the
        // test relies on only when their side is not default.
        if (!c.defaultWidth) {
            EXPECT_EQ(button->GetWidth(), c.width);
        }
        if (!c.defaultHeight) {
            EXPECT_EQ(button->GetHeight(), c.height);
        }
        const wxString notes = NotesText(conversion);
        if (*c.note)
            EXPECT_NE(notes.find(c.note), wxString::npos) << notes;
        else
            EXPECT_TRUE(notes.empty()) << notes;
    }
}

// All controls share one panel, so the child indexes below follow the order of the items here. The
// fixes depend on each other: the range has to be settled before the value can be fitted into it.
TEST(XrcConversion, KeepsValuesWithinTheirBounds)
{
    XrcConversion conversion = ConvertFirst(PanelFile(Box(
        Item("<object class=\"wxSlider\"><min>50</min><max>10</max><value>99</value></object>") +
        Item("<object class=\"wxSlider\"/>") + Item("<object class=\"wxGauge\"><range>0</range><value>5</value></object>") +
        Item("<object class=\"wxGauge\"/>") +
        Item("<object class=\"wxSpinCtrl\"><min>-5</min><max>5</max><value>3000000000</value></object>") +
        Item("<object class=\"wxRadioBox\"><dimension>0</dimension><selection>7</selection>"
             "<content><item>a</item><item/><item>b</item></content></object>"))));
    ASSERT_TRUE(conversion.root);
    // A minimum of 50 and a maximum of 10 are exchanged to give 10 to 50, and only then is the
    // value 99 brought down to 50. Fitting the value before the exchange could give a wrong end.
    auto* swapped = static_cast<SliderItem*>(conversion.root->GetChild(0));
    EXPECT_EQ(swapped->min, 10);
    EXPECT_EQ(swapped->max, 50);
    EXPECT_EQ(swapped->value, 50);
    auto* defaults = static_cast<SliderItem*>(conversion.root->GetChild(1));
    EXPECT_EQ(defaults->min, 0);
    EXPECT_EQ(defaults->max, 100);
    // The range 0 is raised to 1 first, and the value 5 is then cut to that new range. The gauge
    // without any settings, at index 3, gets the range 100.
    auto* gauge = static_cast<GaugeItem*>(conversion.root->GetChild(2));
    EXPECT_EQ(gauge->range, 1);
    EXPECT_EQ(gauge->value, 1);
    EXPECT_EQ(static_cast<GaugeItem*>(conversion.root->GetChild(3))->range, 100);
    // Two steps act here: 3000000000 is first brought to 2147483647, the largest int, which is
    // what the note reports, and then to the control's own maximum of 5.
    auto* spin = static_cast<SpinCtrlItem*>(conversion.root->GetChild(4));
    EXPECT_EQ(spin->value, 5);
    auto* radio = static_cast<RadioBoxItem*>(conversion.root->GetChild(5));
    // A dimension of 0 becomes 1. Selection 7 points past the three entries and falls back to the
    // first one, not to the last.
    EXPECT_EQ(radio->majorDimension, 1);
    EXPECT_EQ(radio->selection, 0);
    // The empty item is kept as an empty entry. Dropping it would move "b" from index 2 to 1 and
    // make a stored selection point at another entry. The size is asserted before the entries are
    // indexed.
    ASSERT_EQ(radio->entries.size(), 3u);
    EXPECT_EQ(radio->entries[0], "a");
    EXPECT_EQ(radio->entries[1], "");
    EXPECT_EQ(radio->entries[2], "b");
    const wxString notes = NotesText(conversion);
    for (const char* told : {"swapped", "value 99", "\"range\" of 0", "\"value\" of 3000000000 was brought to 2147483647",
                             "dimension", "selection 7"})
        EXPECT_NE(notes.find(told), wxString::npos) << told << "\n" << notes;
}

// Names and custom classes end up as identifiers in code, so what cannot be one is dropped with a
// note while the control itself stays.
TEST(XrcConversion, TakesOnlyIdentifiersAsNames)
{
    XrcConversion conversion = ConvertFirst(PanelFile(Box(
        Item("<object class=\"wxButton\" name=\"ID_GO\"/>") + Item("<object class=\"wxButton\" name=\"wxID_CANCEL\"/>") +
        Item("<object class=\"wxButton\" name=\"wxID_APPLY\"/>") + Item("<object class=\"wxButton\" name=\"row[2]\"/>") +
        Item("<object class=\"wxButton\" name=\"class\"/>") +
        Item("<object class=\"wxButton\" name=\"own\" subclass=\"MyButton\"/>") +
        Item("<object class=\"wxButton\" name=\"other\" subclass=\"ns::Button\"/>"))));
    ASSERT_TRUE(conversion.root);
    struct Expected
    {
        const char* name;
        int value;
        const char* customClass;
    };
    // One row per button, in the order of the items above. The name wxID_CANCEL brings its toolkit
    // value, whereas wxID_APPLY keeps its name with the value -1, as ID_GO does. "row[2]" and the
    // C++ keyword "class" leave the name empty. The qualified ns::Button is not taken as a custom
    // class, but its button keeps the name "other".
    const Expected expected[] = {{"ID_GO", -1, ""}, {"wxID_CANCEL", wxID_CANCEL, ""}, {"wxID_APPLY", -1, ""},
                                 {"", -1, ""},      {"", -1, ""},                     {"own", -1, "MyButton"},
                                 {"other", -1, ""}};
    for (size_t i = 0; i < std::size(expected); ++i) {
        auto* button = static_cast<WindowItem*>(conversion.root->GetChild(static_cast<int>(i)));
        EXPECT_EQ(button->GetIdName(), expected[i].name) << i;
        EXPECT_EQ(button->GetIdValue(), expected[i].value) << i;
        EXPECT_EQ(button->Settings().UsedCustomClass(), expected[i].customClass) << i;
    }
    const wxString notes = NotesText(conversion);
    for (const char* told : {"\"row[2]\" is no identifier", "\"class\" is no identifier", "\"ns::Button\""})
        EXPECT_NE(notes.find(told), wxString::npos) << told << "\n" << notes;
}

TEST(XrcConversion, KeepsGrowableRowsColumnsAndGaps)
{
    XrcImportOptions options;
    // With this size the hgap of 3d below becomes 6 pixels, while the vgap of 4 has no unit and is
    // taken as pixels.
    options.dialogUnits = wxSize(8, 16);
    // Four buttons in two columns make two rows, so the valid row indexes are 0 and 1. The list "
    // 0 ,1:2,1,5" then gives 0 and 1: blanks are trimmed, "1:2" keeps its row but its proportion
    // is noted, the second 1 is a duplicate, and 5 lies past the last row. The wxGridSizer behind
    // it is ignored, since the first sizer is the root.
    XrcConversion conversion = ConvertFirst(
        PanelFile("<object class=\"wxFlexGridSizer\"><cols>2</cols><rows>0</rows><vgap>4</vgap><hgap>3d</hgap>"
                  "<growablecols>1</growablecols><growablerows> 0 ,1:2,1,5</growablerows>" +
                  Item(kXrcButton) + Item(kXrcButton) + Item(kXrcButton) + Item(kXrcButton) +
                  "</object>"
                  "<object class=\"wxGridSizer\"/>"),
        options);
    ASSERT_TRUE(conversion.root);
    SizerItem& grid = *conversion.root;
    EXPECT_EQ(grid.GetSubKind(), desFlexGridSizer);
    EXPECT_TRUE(grid.fixedColumns);
    EXPECT_EQ(grid.columns, 2);
    EXPECT_EQ(grid.vgap, 4);
    EXPECT_EQ(grid.hgap, 6);
    EXPECT_EQ(grid.growableColumns, std::vector<int>{1});
    // The outer parentheses are needed: the preprocessor would take the comma inside the braces as
    // one between macro arguments.
    EXPECT_EQ(grid.growableRows, (std::vector<int>{0, 1}));
    const wxString notes = NotesText(conversion);
    EXPECT_NE(notes.find("growablerows \"5\""), wxString::npos) << notes;
    EXPECT_NE(notes.find("\"1:2\""), wxString::npos) << notes;

    // With no columns and three rows, the grid is fixed by its rows. The plain grid sizer must
    // keep its gaps as the flexible one does.
    XrcConversion byRows = ConvertFirst(PanelFile("<object class=\"wxGridSizer\"><cols>0</cols><rows>3</rows>"
                                                  "<vgap>7</vgap><hgap>8</hgap></object>"));
    ASSERT_TRUE(byRows.root);
    EXPECT_FALSE(byRows.root->fixedColumns);
    EXPECT_EQ(byRows.root->rows, 3);
    EXPECT_EQ(byRows.root->vgap, 7);
    EXPECT_EQ(byRows.root->hgap, 8);

    // A grid needs a count of rows or columns: without one it gets one row,
    // and the summary says so.
    struct Count
    {
        const char* counts;
        bool byColumns;
        int count;
        const char* note;
    };
    // A zero count and a missing element mean the same. A count of columns wins when rows is 0,
    // and one row is the fallback when neither is given.
    const Count counts[] = {
        {"<cols>3</cols><rows>0</rows>", true, 3, ""},
        {"<cols>0</cols><rows>2</rows>", false, 2, ""},
        {"<cols>0</cols><rows>0</rows>", false, 1, "one row"},
        {"", false, 1, "one row"},
    };
    // Both grid classes run through the same table, so a rule handled for only one of them fails
    // here.
    for (const char* sizerClass : {"wxFlexGridSizer", "wxGridSizer"})
        for (const Count& c : counts) {
            SCOPED_TRACE(std::string(sizerClass) + " " + c.counts);
            XrcConversion grid = ConvertFirst(
                PanelFile(std::string("<object class=\"") + sizerClass + "\">" + c.counts + "</object>"));
            ASSERT_TRUE(grid.root);
            EXPECT_EQ(grid.root->fixedColumns, c.byColumns);
            // Only the count that fixes the grid is compared; the other one follows from the
            // number of items.
            EXPECT_EQ(c.byColumns ? grid.root->columns : grid.root->rows, c.count);
            const wxString notes = NotesText(grid);
            if (*c.note)
                EXPECT_NE(notes.find(c.note), wxString::npos) << notes;
            else
                EXPECT_TRUE(notes.empty()) << notes;
        }
}

TEST(XrcConversion, ReadsTextsWithTheLoadersEscapesAndWarnsOfWhatAFileCannotStore)
{
    // In these literals \\t and \\n are a backslash and a letter in the XML, so turning them into
    // a tab or a line break is the import's work and not the compiler's.
    XrcConversion conversion = ConvertFirst(PanelFile(Box(
        Item("<object class=\"wxButton\"><label>_Save __all\\tnow</label><tooltip>a\\nb</tooltip></object>") +
        Item("<object class=\"wxChoice\"><content><item>_raw\\n</item></content></object>") +
        Item("<object class=\"wxStaticText\"><label>\xe2\x86\x92 \xe2\x82\xac</label></object>") +
        Item("<object class=\"wxStaticBoxSizer\"><orient>wxVERTICAL</orient><label>Bo_x</label></object>"))));
    ASSERT_TRUE(conversion.root);
    auto* button = static_cast<ButtonItem*>(conversion.root->GetChild(0));
    // A single underscore marks the mnemonic and becomes &, a double one stands for a real
    // underscore: "_Save __all" gives "&Save _all".
    EXPECT_EQ(button->label, "&Save _all\tnow");
    EXPECT_EQ(button->Settings().tooltip, "a\nb");
    // Entries of a content list are taken literally, so both the underscore and the backslash
    // sequence stay as written, unlike in a label.
    EXPECT_EQ(static_cast<ChoiceItem*>(conversion.root->GetChild(1))->entries[0], "_raw\\n");
    // The label comes over whole, with the arrow still in it; the character that cannot be stored
    // is only warned of.
    EXPECT_EQ(static_cast<StaticTextItem*>(conversion.root->GetChild(2))->label, wxString::FromUTF8("\xe2\x86\x92 \xe2\x82\xac"));
    EXPECT_EQ(static_cast<SizerItem*>(conversion.root->GetChild(3))->label, "Bo&x");
    const wxString notes = NotesText(conversion);
    EXPECT_NE(notes.find("wxStaticText: \"label\" holds characters a resource file cannot store"), wxString::npos)
        << notes;
    EXPECT_EQ(notes.Freq('\n'), 1u) << notes;  // the euro sign is stored
}

TEST(XrcConversion, ReadsTheSettingsEveryWindowShares)
{
    // The button carries both settings an item can hold and some it cannot, so one conversion
    // shows that a dropped setting does not take its neighbours with it.
    XrcConversion conversion = ConvertFirst(PanelFile(Box(
        Item("<object class=\"wxButton\"><enabled>0</enabled><hidden>1</hidden><fg>#FF0000</fg><bg>#123456</bg>"
             "<font><size>10</size><weight>bold</weight><style>italic</style><family>swiss</family>"
             "<face>Sans</face></font><pos>5,5</pos><help>h</help></object>") +
        Item("<object class=\"unknown\" name=\"u\"><size>30,40</size><tooltip>t</tooltip></object>"))));
    ASSERT_TRUE(conversion.root);
    auto* button = static_cast<WindowItem*>(conversion.root->GetChild(0));
    const WindowSettings& s = button->Settings();
    EXPECT_TRUE(s.disabled);
    EXPECT_TRUE(s.hidden);
    EXPECT_TRUE(s.foregroundSet);
    // A colour is stored by name: #FF0000 matches wxRED, while #123456 matches no name, so the
    // background stays unset and the value is noted.
    EXPECT_EQ(s.foreground, "wxRED");
    EXPECT_FALSE(s.backgroundSet);
    EXPECT_TRUE(s.customFont);
    EXPECT_EQ(s.fontSize, 10);
    // One field holds the style, so bold and italic cannot both be kept. Bold wins, and the note
    // names the pair.
    EXPECT_EQ(s.fontStyle, "wxBOLD");
    EXPECT_EQ(s.fontFamily, "wxSWISS");
    // A foreign control takes its size from the file, but its tooltip is left out with a note.
    auto* foreign = static_cast<WindowItem*>(conversion.root->GetChild(1));
    EXPECT_EQ(foreign->GetWidth(), 30);
    EXPECT_TRUE(foreign->Settings().tooltip.empty());
    const wxString notes = NotesText(conversion);
    for (const char* told : {"#123456", "bold and italic", "\"face\"", "\"pos\" was left out", "\"help\" was left out",
                             "\"tooltip\" was left out"})
        EXPECT_NE(notes.find(told), wxString::npos) << told << "\n" << notes;

    // Font sizes: a negative one is the toolkit's default size, as when
    // there is none.
    struct FontSize
    {
        const char* font;
        int points;
        const char* note;
    };
    // A missing, negative or unreadable size gives 12 points, whereas 0 counts as a real number
    // and is raised to 1. Fractions are rounded, so 10.6 becomes 11, and the change is noted.
    const FontSize sizes[] = {
        {"<size>9</size>", 9, ""},
        {"<size>-1</size>", 12, "the font has no size; 12 points were used"},
        {"<size>-5</size>", 12, "the font has no size; 12 points were used"},
        {"<family>swiss</family>", 12, "the font has no size; 12 points were used"},
        {"<size>0</size>", 1, "font size 0 became 1"},
        {"<size>10.6</size>", 11, "font size 10.6 became 11"},
        {"<size>big</size>", 12, "font size \"big\" is no number"},
    };
    for (const FontSize& c : sizes) {
        SCOPED_TRACE(c.font);
        XrcConversion sized = ConvertFirst(
            PanelFile(Box(Item(std::string("<object class=\"wxStaticText\"><font>") + c.font + "</font></object>"))));
        ASSERT_TRUE(sized.root);
        EXPECT_EQ(static_cast<WindowItem*>(sized.root->GetChild(0))->Settings().fontSize, c.points);
        const wxString told = NotesText(sized);
        if (*c.note)
            EXPECT_NE(told.find(c.note), wxString::npos) << told;
        else
            EXPECT_TRUE(told.empty()) << told;
    }
}

// The summary is compared in full, so any change to its wording, grouping or counts has to be made
// here too.
TEST(XrcConversion, TellsWhatWasLeftOutInOneSummary)
{
    XrcConversion conversion = ConvertFirst(PanelFile(
        "<title>T</title>" +
        Box(Item("<object class=\"wxButton\" name=\"a\"><pos>1,1</pos></object>") +
            Item("<object class=\"wxButton\" name=\"b\"><pos>1,1</pos></object>") +
            Item("<object class=\"wxButton\" name=\"c\"><pos>1,1</pos></object>") +
            Item("<object class=\"wxButton\" name=\"d\"><pos>1,1</pos></object>"))));
    ASSERT_TRUE(conversion.root);
    const wxString summary = XrcImportSummary("MyDialog", conversion);
    // The 5 items are the box and its four buttons. The 5 things are the title and four dropped
    // positions, counted one by one although they fill only two lines: equal notes are merged, the
    // first three controls are named and the fourth becomes "1 more".
    EXPECT_EQ(summary,
              "\"MyDialog\" was imported with 5 items.\n\n"
              "5 things were left out or changed:\n"
              "- wxPanel \"p\": its own settings were left out (title): the new dialog starts with the designer's "
              "defaults, an empty title and no window style of its own\n"
              "- wxButton \"a\", wxButton \"b\", wxButton \"c\" and 1 more: \"pos\" was left out");
    // With nothing to report the summary ends after its first sentence, without an empty list. The
    // 2 items are the box and the button; the panel around them is not counted.
    XrcConversion clean = ConvertFirst(PanelFile(Box(Item(kXrcButton))));
    EXPECT_EQ(XrcImportSummary("Clean", clean), "\"Clean\" was imported with 2 items.");
}
