// The data behind the resource tree's popup menus and its edit dispatcher:
// every node kind's menu entries and what editing each kind of node opens.
#include "app/CommandIds.h"
#include "app/EditDispatch.h"
#include "app/TreePopupMenus.h"
#include "items/ItemKinds.h"
#include "model/ItemTypes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The entries as "id label" lines, separators as "-".
std::string MenuText(int kind, int subKind)
{
    // Entries are appended in the order the table gives them, so the result also pins their order.
    // A kind without a menu makes the loop run zero times and yields the empty string.
    std::string text;
    for (const PopupMenuEntry& entry : PopupMenuEntries(kind, subKind)) {
        if (entry.id == wxID_SEPARATOR) {
            // A non-fatal check: a separator that carries a label fails the test, yet the rest of
            // the menu is still collected for the comparison.
            EXPECT_EQ(entry.label, nullptr);
            text += "-\n";
        } else {
            text += std::to_string(entry.id) + " " + entry.label + "\n";
        }
    }
    return text;
}

// The border commands that open the menu of sizers, spacers and controls alike. The text ends with
// a separator line and ElementMenuEnd begins with one, so a case supplies just its own two entries
// in between.
const char* const ElementMenuStart = "20075 Grow border\n20074 Shrink border\n20068 No border\n20069 All borders\n-\n";
const char* const ElementMenuEnd = "-\n20060 Copy to clipboard\n20062 Paste from clipboard\n";

// One lookup and the complete text MenuText must return for it. An empty expected string means
// that the kind has no entries.
struct MenuCase
{
    int kind;
    int subKind;
    std::string expected;
};

// The ids are written out as numbers instead of the constants from CommandIds.h, so renumbering a
// command or binding an entry to another command fails here. The four source file kinds show why
// the id matters: their labels are identical, but "Edit source code..." is 20049, 20050, 20051 or
// 20056 depending on the language.
const MenuCase MenuCases[] = {
    {desElement, desVBoxSizer, std::string(ElementMenuStart) + "20132 Edit sizer...\n20063 Delete sizer\n" + ElementMenuEnd},
    {desElement, desFlexGridSizer, std::string(ElementMenuStart) + "20132 Edit sizer...\n20063 Delete sizer\n" + ElementMenuEnd},
    {desElement, desSpace, std::string(ElementMenuStart) + "20131 Edit spacer...\n20063 Delete spacer\n" + ElementMenuEnd},
    {desElement, desControl, std::string(ElementMenuStart) + "20131 Edit control...\n20063 Delete control\n" + ElementMenuEnd},
    {desDialog, 0,
     "20022 Edit dialog properties...\n20063 Delete dialog\n-\n20023 &Test dialog...\n"
     "20024 Test &resizable dialog...\n-\n20060 Copy to clipboard\n"},
    {desMenuBar, 0, "20030 Add menu\n-\n20029 Edit menubar properties...\n20063 Delete menubar\n-\n20033 Test menubar\n"},
    {desMenuItem, desMenuItemNormal,
     "20031 Add menu item\n20032 Add menu separator\n20030 Add sub menu\n20063 Delete menu item\n-\n"
     "20060 Copy to clipboard\n20062 Paste from clipboard\n"},
    {desMenuItem, desMenuItemSubMenu,
     "20031 Add menu item\n20032 Add menu separator\n20030 Add sub menu\n20063 Delete menu item\n-\n"
     "20060 Copy to clipboard\n20062 Paste from clipboard\n"},
    {desToolBar, 0, "20035 Edit toolbar properties...\n20063 Delete toolbar\n-\n20036 Test toolbar\n"},
    {desToolBarItem, desButtonItem, "20063 Delete toolbar item\n"},
    {desBitmapList, 0,
     "20045 Rename bitmap list...\n20063 Delete bitmap list\n-\n20142 Add empty bitmap\n20143 Add bitmap from file...\n"},
    {desBitmap, 0, "20063 Delete bitmap\n-\n20060 Copy to clipboard\n20062 Paste from clipboard\n"},
    {desCppFile, 0, "20049 Edit source code...\n20063 Delete source from project\n"},
    {desPythonFile, 0, "20050 Edit source code...\n20063 Delete source from project\n"},
    {desPerlFile, 0, "20051 Edit source code...\n20063 Delete source from project\n"},
    {desCsFile, 0, "20056 Edit source code...\n20063 Delete source from project\n"},
    {desDialogs, 0, "20021 Add dialog...\n"},
    {desMenuBars, 0, "20028 Add menubar...\n"},
    {desToolBars, 0, "20034 Add toolbar...\n"},
    {desBitmapLists, 0, "20044 Add bitmap list...\n"},
    {desCppFiles, 0, "20046 Add C++ source...\n"},
    {desPythonFiles, 0, "20047 Add Python source...\n"},
    {desPerlFiles, 0, "20048 Add Perl source...\n"},
    {desCsFiles, 0, "20055 Add C# source...\n"},
    // String lists are not shown in the tree and have no menu.
    {desStringLists, 0, ""},
    {desStringList, 0, ""},
    {desNone, 0, ""},
};

}  // namespace

// Compares whole menus as text, so a missing, extra, reordered or relabelled entry fails, as does
// a misplaced separator.
TEST(TreePopupMenus, EveryKindHasItsEntries)
{
    for (const MenuCase& c : MenuCases) {
        // The rows share one assertion line, so the trace is what tells which kind and sub-kind
        // failed.
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " sub-kind " << c.subKind);
        EXPECT_EQ(MenuText(c.kind, c.subKind), c.expected);
    }
}

// Looks up one rule per row by kind, sub-kind and control kind, then compares the three fields
// that decide what editing does.
TEST(EditDispatch, EachKindOpensItsEditorAndFollowsUpAsItsRowSays)
{
    struct Case
    {
        // The lookup key. Rows that do not depend on a sub-kind or control kind pass 0 there.
        int kind, subKind, controlKind;
        EditOpener opens;
        EditFollowUp onOk;
        // Independent of whether anything opens: group folders and menu items expect Nothing and
        // still true, while sources, sizers and spacers expect false.
        bool alwaysModified;
    };
    // For controls the third key decides the follow-up: desButton expects RebuildControl, but
    // desNotebook expects None although both open the property dialog.
    const Case cases[] = {
        {desDialog, 0, 0, EditOpener::DialogResource, EditFollowUp::None, true},
        {desBitmapList, 0, 0, EditOpener::BitmapListResource, EditFollowUp::None, true},
        {desMenuBar, 0, 0, EditOpener::MenuBarResource, EditFollowUp::None, true},
        {desToolBar, 0, 0, EditOpener::ToolBarResource, EditFollowUp::None, true},
        {desCppFile, 0, 0, EditOpener::CppSource, EditFollowUp::None, false},
        {desCsFile, 0, 0, EditOpener::CSharpSource, EditFollowUp::None, false},
        {desPythonFile, 0, 0, EditOpener::PythonSource, EditFollowUp::None, false},
        {desPerlFile, 0, 0, EditOpener::PerlSource, EditFollowUp::None, false},
        {desElement, desSpace, 0, EditOpener::PropertyDialog, EditFollowUp::ResizeSpacer, false},
        {desElement, desVBoxSizer, 0, EditOpener::PropertyDialog, EditFollowUp::RelabelAndShowEditor, false},
        {desElement, desFlexGridSizer, 0, EditOpener::PropertyDialog, EditFollowUp::RelabelAndShowEditor, false},
        {desElement, desControl, desButton, EditOpener::PropertyDialog, EditFollowUp::RebuildControl, true},
        {desElement, desControl, desStaticBitmap, EditOpener::PropertyDialog, EditFollowUp::RebuildControl, true},
        {desElement, desControl, desScrolledWindow, EditOpener::PropertyDialog, EditFollowUp::RebuildControl, true},
        {desElement, desControl, desNotebook, EditOpener::PropertyDialog, EditFollowUp::None, true},
        {desDialogs, 0, 0, EditOpener::Nothing, EditFollowUp::None, true},
        {desMenuItem, desMenuItemNormal, 0, EditOpener::Nothing, EditFollowUp::None, true},
        {desToolBarItem, desButtonItem, 0, EditOpener::Nothing, EditFollowUp::None, true},
        {desBitmap, 0, 0, EditOpener::Nothing, EditFollowUp::None, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << "/" << c.subKind << "/" << c.controlKind);
        const EditRule& rule = FindEditRule(c.kind, c.subKind, c.controlKind);
        // Non-fatal checks, so a wrong row reports all its differing fields and the later rows
        // still run.
        EXPECT_EQ(rule.opens, c.opens);
        EXPECT_EQ(rule.onOk, c.onOk);
        EXPECT_EQ(rule.alwaysModified, c.alwaysModified);
    }
    // The last row takes every node the others leave.
    EXPECT_EQ(EditRules().back().kind, kAnyKind);
}
