// Adding an item kind
// -------------------
// Every kind of item is registered by one row in ItemKinds.cpp: its record
// tag, its three type levels, the stored name of its control kind, the
// toolkit class it stands for, the creator that reads its record, its
// style table, for an element the user adds the creator and defaults of a
// new one (and, for a kind that undo reads back into the live item, its
// reloaders; for a control the toolkit keeps outside its main header and
// Python module, that header and module; for a control whose events the
// handler wizard's catalogue does not list, its events). The factory, the
// undo steps, the stored type names, the generated files' heads, the
// handler wizard, the tests and everything else that has to know the set
// of kinds read that table.
//
// A new control kind therefore takes:
//   1. its own files in items/ (see ButtonItems.h for the pattern): a class
//      derived from WindowItem with a static Styles() table, a stream
//      constructor and a new-item constructor taking NewControlArgs, Save,
//      its writers and CreatePreview, and what a new element of the kind
//      starts with: kNewDefaults, its fields named,
//        const NewElementDefaults HyperlinkItem::kNewDefaults = {
//            .idName = "ID_HYPERLINK", .style = "wxHL_CONTEXTMENU", ...};
//      (the style by the names of its own table), and NewElement (the
//      creator that adds its label, entries or value). The add command, the
//      XRC import and the tests all make new elements through these two.
//      The style table holds the toolkit's own 3.2 values of its names (as
//      its header defines them): only the kinds that came from the classic
//      item tables keep those tables' values (see LiveStyle.h). Files and
//      generated code hold only the names.
//      Its events for the handler wizard, when the catalogue
//      (ControlEvents.cpp) has no row for its class, are a ControlEventRow
//      of its own (GridItem::kEvents); the catalogue lists it after its own
//      rows and takes the key, the C++ header and the Python module it
//      leaves null from the kind's row;
//   2. a new value in ControlKind below (files store the kind's name, so
//      the number only has to be unused);
//   3. one row in ItemKinds.cpp, such as
//        Control<ButtonItem>("BUTTON", desButton, "desButton", "wxButton"),
//      which gives the record tag, the control kind, its stored name and
//      the toolkit class (which is also the XRC class it is imported from);
//      the creators, the style table and the new element's defaults come
//      from the class. Events of its own are named in the row:
//        WithEvents(Control<HyperlinkItem>(...), HyperlinkItem::kEvents),
//      A class outside <wx/wx.h> and the module "wx" says where it is in
//      the row's fields cppHeader and pythonModule (model/ItemFactory.h),
//      set as WithEvents sets events: generated C++ headers then include that header,
//      and Python modules import that module, for a document that uses the
//      kind (and only then, so every other file stays as it was); Python
//      names the class and the names of its style table in that module
//      (wx.adv.HyperlinkCtrl, wx.adv.HL_CONTEXTMENU). wxPerl keeps such a
//      class in a module of its own too (Wx::Grid): the kind's Perl writer
//      loads it before its creation line (GridItem::WriteCode), and the
//      event check (tests/consumers/event_catalogue_files.cpp) names it
//      beside the Python module. C# has no binding here: a kind whose
//      class the generated C# cannot create writes a comment in its place
//      (GridItem's kCSharpComment) and creates no variable
//      (CreatesVariable), and its C# still has to parse (mcs --parse);
//   4. one row in app/AddControlCommands.cpp for its add command, holding
//      only what is the command's, by name:
//        AddCommandRow(0, desButton).Undo(...).Menu(label, help, order)
//            .Tool(picture, tooltip, group),
//      and the Controls menu and the dialog tools are built from the rows.
//      Give 0 as its identifier: WithIds() hands each row with 0 the next
//      number from CmdAddControlPool (app/CommandIds.h, 20200) on, in the
//      order of the rows, so the first new kind's command is 20200, the
//      second 20201. The window tests expect that number, not a constant of
//      CommandIds.h. The menu item stands where its order key puts it
//      (the third argument of Menu): AddCommandsOfMenu sorts a menu's items
//      by it, and the Controls menu's keys run from 10 to 260 in steps of
//      10, so a key between two neighbours (35: after "Add wxButton", 30,
//      before "Add wxCheckBox", 40) places it; the tool group (AddTools in
//      app/AddControlCommands.h) decides the menu too, the Books group the
//      Sizers menu. Within a group the tools follow the order of the rows.
//      The kind's row stays apart because the batch program, which has no
//      menus, pictures or commands, reads the kinds. Its picture is an XPM
//      in pictures/ControlToolPictures.cpp, returned by its case in
//      ControlToolXpm, and its value in the ContextPicture enumeration of
//      pictures/ContextToolPictures.h, before the pictures shared at its end
//      (kContextPictureCount counts up to the last of them). That
//      enumeration names the pictures of every context tool, so the obvious
//      name may be taken: AddToggleButton is the toolbar row's "Add toggle
//      button" tool (app/ContextToolbars.cpp), and each picture stands on
//      one tool only (the context toolbars test checks it). Give the new
//      picture a name of its own;
//   5. a property dialog: a dialog class in propdlg/ and its row in
//      propdlg/PropertyDialogs.cpp. They stay there: a dialog is a window of
//      a higher folder, which the kind's files may not include;
//   6. the live values of its style names, one row each in
//      items/LiveStyle.cpp (the one mapping from names to 3.2 values);
//   7. the XRC import reads the kind's own properties through a row in
//      xrcimport/XrcKinds.cpp. The class name and the creator come from the
//      kind's row; the reader stays in xrcimport because it reads through
//      XrcObjectReader, which items may not include (and its checks and
//      notes are code, not data).
// tests/app/kind_pieces_test.cpp checks that every kind the user adds has
// the pieces of 1 to 7 and names the one that is missing.
//
// The handler wizard offers the events of every control kind: the
// catalogue (ControlEvents.cpp) or the kind's own row holds its events,
// checked against the toolkit's headers (wx/tglbtn.h declares
// EVT_TOGGLEBUTTON, say) and bindings by check_event_catalogue.sh; a kind
// the toolkit gives no events of its own is named in kNoEventsOfTheirOwn in
// tests/app/kind_pieces_test.cpp, which fails for a kind in neither.
//
// The tests name the kinds in a few tables:
//  - add one item of the new kind in tests/model/example_document_test.cpp
//    and regenerate examples/demo.pnx as that test says
//    (tests/items/item_kinds_test.cpp checks the row against the factory's
//    items of that document, which holds every kind);
//  - give it a maker in tests/consumers/fixture_documents.cpp (the fixture
//    program stops at a kind with style names and no maker);
//  - tests/model/flag_table_test.cpp counts the registered rows itself:
//    nothing to add there;
//  - the window tests that list every add command, tool or kind:
//    kAddCases in tests/app/add_control_commands_guitest.cpp (its count
//    must equal the rows'), the Element > Controls (or Sizers) rows of
//    tests/app/main_menus_guitest.cpp (at the place the order key gives,
//    with the pool's number), kControls or kMoreControls in
//    tests/views/context_toolbars_guitest.cpp (the tool's number, its
//    picture's colour count and tooltip, in its group), and
//    ClickOnEveryKindOfControlSelectsItsNodeAndChangesNothing
//    (tests/views/preview_frame_guitest.cpp), which clicks a live control of
//    every registered control kind in examples/demo.pnx;
//  - its property dialog's test: a row in SimpleControlKinds
//    (tests/propdlg/control_dialog_support.h) for a kind whose dialog edits
//    a label, entries or a range, or a test of its own in tests/propdlg/
//    whose suite its row in KindsWithDialogTestsOfTheirOwn (beside
//    SimpleControlKinds) names; KindDialogTests
//    (tests/propdlg/property_dialog_table_guitest.cpp) fails for a kind the
//    user adds that is in neither. OkWithoutChangesTest opens the dialog of
//    every kind in the demo.
#pragma once

#include "model/ItemFactory.h"
#include "model/ItemTypes.h"

// A new element of a kind under parent as the user adds it, made by the
// kind's own creator from the kind's defaults or from a variant of them that
// its files declare (the multi-line text control), the style names read
// through the kind's style table; null for a kind the user does not add.
ResourceItem* NewElementOfKind(const ItemKindRow& kind, ResourceItem* parent,
                               const NewElementDefaults* defaults = nullptr);

// The control kinds. Their stored names are in the rows of ItemKinds.cpp.
enum ControlKind
{
    desButton = 1,
    desTextCtrl = 2,
    desStaticText = 3,
    desStaticLine = 4,
    desCheckBox = 5,
    desRadioBox = 6,
    desRadioButton = 7,
    desSlider = 8,
    desGauge = 9,
    desSpinButton = 10,
    desSpinCtrl = 11,
    desChoice = 12,
    desComboBox = 13,
    desListBox = 14,
    desForeign = 15,
    desStaticBitmap = 16,
    desBitmapButton = 17,
    desTreeCtrl = 18,
    desListCtrl = 19,
    desSplitterWindow = 20,
    desNotebook = 21,
    desGrid = 22,
    desPanel = 23,
    desScrolledWindow = 24,
};
