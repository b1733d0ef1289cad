// Adding an item kind
// -------------------
// Every kind of item is registered by one row in ItemKinds.cpp: its record
// tag, its three type levels, the stored name of its control kind, the
// toolkit class it stands for, the creator that reads its record, its
// style table, for an element the user adds the creator and defaults of a
// new one (and, for a kind that undo reads back into the live item, its
// reloaders). The factory, the undo steps, the stored type names, the tests
// and everything else that has to know the set of kinds read that table.
//
// A new control kind therefore takes:
//   1. its own files in items/ (see ButtonItems.h for the pattern): a class
//      derived from WindowItem with a static Styles() table, a stream
//      constructor and a new-item constructor taking NewControlArgs, Save,
//      its writers and CreatePreview, and what a new element of the kind
//      starts with: kNewDefaults (identifier name, style by the names of its
//      own table, size) and NewElement (the creator that adds its label,
//      entries or value). The add command, the XRC import and the tests all
//      make new elements through these two;
//   2. a new value in ControlKind below (files store the kind's name, so
//      the number only has to be unused);
//   3. one row in ItemKinds.cpp, such as
//        Control<ButtonItem>("BUTTON", desButton, "desButton", "wxButton"),
//      which gives the record tag, the control kind, its stored name and
//      the toolkit class (which is also the XRC class it is imported from);
//      the creators, the style table and the new element's defaults come
//      from the class;
//   4. one row in app/AddControlCommands.cpp for its add command, holding
//      only what is the command's, by name:
//        AddCommandRow(0, desButton).Undo(...).Menu(label, help, order)
//            .Tool(picture, tooltip, group),
//      its identifier is handed out (give 0), and the Controls menu and the
//      dialog tools are built from the rows. The kind's row stays apart
//      because the batch program, which has no menus, pictures or commands,
//      reads the kinds. Its picture is an XPM in
//      pictures/ControlToolPictures.cpp and its value in
//      pictures/ContextToolPictures.h;
//   5. a property dialog: a dialog class in propdlg/ and its row in
//      propdlg/PropertyDialogs.cpp. They stay there: a dialog is a window of
//      a higher folder, which the kind's files may not include;
//   6. a style name the program does not know yet gets its toolkit value in
//      items/LiveStyle.cpp, for the live preview;
//   7. the XRC import reads the kind's own properties through a row in
//      xrcimport/XrcKinds.cpp. The class name and the creator come from the
//      kind's row; the reader stays in xrcimport because it reads through
//      XrcObjectReader, which items may not include (and its checks and
//      notes are code, not data);
//   8. generated C++ that needs a header beyond <wx/wx.h> gets it in the
//      fixed list of codegen/CppFile.cpp: every generated header includes
//      that list in its order, so it is not built from the kind rows.
// tests/app/kind_pieces_test.cpp checks that every kind the user adds has
// the pieces of 1 to 7 and names the one that is missing.
//
// A trial wxHyperlinkCtrl kind (label, address, four styles, a dialog with
// its label, address and context-menu style) added this way took, before
// the test tables below:
//   src/app/AddControlCommands.cpp       |  4 ++
//   src/codegen/CppFile.cpp              |  2 +-
//   src/items/HyperlinkItem.cpp          | 73 ++++++++++
//   src/items/HyperlinkItem.h            | 31 ++++
//   src/items/ItemKinds.cpp              |  2 +
//   src/items/ItemKinds.h                |  1 +
//   src/items/LiveStyle.cpp              |  5 +
//   src/pictures/ContextToolPictures.h   |  1 +
//   src/pictures/ControlToolPictures.cpp | 21 +++
//   src/propdlg/LabelPropertyDialogs.cpp | 28 ++++
//   src/propdlg/LabelPropertyDialogs.h   | 15 ++
//   src/propdlg/PropertyDialogs.cpp      |  2 +
//   src/xrcimport/XrcKinds.cpp           |  9 +
//   13 files changed, 193 insertions(+), 1 deletion(-)
// The new element's defaults and creator are written once, in the kind's
// own file; the add command is a four-line row of named values.
//
// The tests name the kinds in a few tables: add one item of the new kind in
// tests/model/example_document_test.cpp and regenerate examples/demo.pnx as
// that test says (tests/items/item_kinds_test.cpp checks the row against
// the factory's items of that document, which holds every kind), give it a
// maker in tests/consumers/fixture_documents.cpp, count it in
// tests/model/flag_table_test.cpp, and add its tool, menu item and add
// command to the tables of the window tests that list them.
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
