// Adding an item kind
// -------------------
// Every kind of item is registered by one row in ItemKinds.cpp: its record
// tag, its three type levels, the stored name of its control kind, the
// toolkit class it stands for, the creator that reads its record and its
// style table (and, for a kind that undo reads back into the live item, its
// reloaders). The factory, the undo steps, the stored type names, the tests
// and everything else that has to know the set of kinds read that table.
//
// A new control kind therefore takes:
//   1. its own files in items/ (see ButtonItems.h for the pattern): a class
//      derived from WindowItem with a static Styles() table, a stream
//      constructor and a new-item constructor taking NewControlArgs, Save,
//      its writers and CreatePreview;
//   2. a new value in ControlKind below (files store the kind's name, so
//      the number only has to be unused);
//   3. one row in ItemKinds.cpp, such as
//        Control<ButtonItem>("BUTTON", desButton, "desButton", "wxButton"),
//      which gives the record tag, the control kind, its stored name and
//      the toolkit class; the creator and the style table come from the
//      class;
//   4. one row in app/AddControlCommands.cpp for its add command: the new
//      element's defaults, the undo text, the menu item's label and help,
//      the tool's picture and tooltip, the tool's group and the menu item's
//      place. Its identifier is handed out (give 0), and the Controls menu
//      and the dialog tools are built from the rows, so nothing else in app/
//      changes. The kind's row stays apart from this one because the batch
//      program, which has no menus, pictures or commands, reads the kinds.
//      A picture of its own is an XPM in pictures/ControlToolPictures.cpp
//      and its value in pictures/ContextToolPictures.h.
// Beyond adding, showing, saving and writing it:
//   - the user edits it through a property dialog: a dialog class in
//     propdlg/ and a row in propdlg/PropertyDialogs.cpp (the window tests
//     open the dialog of every add command's element);
//   - a style name the program does not know yet gets its toolkit value in
//     items/LiveStyle.cpp, for the live preview;
//   - the XRC import reads it through a row in xrcimport/XrcKinds.cpp;
//     without one it is left out of an import;
//   - generated code that needs a header, module or package of its own
//     (C++ headers are a fixed list in codegen/CppFile.cpp) says so in the
//     kind's writers or in that list.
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

// The arguments of a new element of a kind as the user adds it: the kind's
// defaults, or a variant of them that its files declare (the multi-line
// text control), with the style names read through the kind's style table.
NewControlArgs NewElementArgs(const ItemKindRow& kind, ResourceItem* parent,
                              const NewElementDefaults* defaults = nullptr);
// That element under parent, made by the kind's own creator; null for a
// kind the user does not add.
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
