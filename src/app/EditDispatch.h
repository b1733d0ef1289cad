// What editing a resource-tree node means, by its kind, sub-kind and
// control kind: which editor opens and what the frame does once a property
// dialog was confirmed. MainFrame::EditNode looks the node up here and runs
// the row; no item opens its own editor.
#pragma once

#include <vector>

// Which editor a node opens.
enum class EditOpener
{
    Nothing,             // group folders, menu entries, tools, bitmaps
    DialogResource,      // EditDialogResource (CommandContext.h)
    BitmapListResource,  // EditBitmapListResource
    MenuBarResource,     // EditMenuBarResource
    ToolBarResource,     // EditToolBarResource
    CppSource,           // the source editor, queued for the next idle time
    CSharpSource,
    PythonSource,
    PerlSource,
    PropertyDialog,      // the element's property dialog (RunPropertyDialog)
};

// What follows a property dialog that returned wxID_OK.
enum class EditFollowUp
{
    None,                   // the result is not looked at (notebooks)
    RebuildControl,         // the control's live counterpart is made anew, the preview relaid
    ResizeSpacer,           // the spacer's live entry takes the new size, the preview relaid
    RelabelAndShowEditor,   // the node takes the new label and the whole preview is rebuilt
};

// Matches any value of a type level.
const int kAnyKind = -1;

struct EditRule
{
    int kind;
    int subKind;
    int controlKind;
    EditOpener opens;
    EditFollowUp onOk;
    // Marks the document modified whatever the editor's outcome (also after
    // Cancel); otherwise only a confirmed property dialog does.
    bool alwaysModified;
};

// The rows in the order they are matched; the last one matches every node.
const std::vector<EditRule>& EditRules();
// The first row that matches.
const EditRule& FindEditRule(int kind, int subKind, int controlKind);
