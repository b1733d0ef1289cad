// The code wizards the editor frames offer, one row each. A row is all the
// frames know of a wizard: its File menu entry and status-bar text, its
// tool's picture and tip, its command id in the C++ frame and in a
// project's script frame, the title that captions it, and the slot for the
// function that runs it. The frames build their wizard entries, tools and
// commands by a loop over these rows; the wizards live above the editor,
// and the program sets each row's run function when it connects the frames
// (ConnectCodeWizards).
//
// Adding an editor wizard takes:
//   - its two command ids at the end of EditorCommandId (EditorFrames.h),
//   - its row below (texts, tool letters, title),
//   - its own files in src/wizards with its run function, and in
//     ConnectCodeWizards (CodeWizardCommands.cpp) their include and the one
//     line that sets the run function on its row.
// A trial fifth wizard (a run function that shows a message) came to:
//   src/editor/EditorFrames.h          |  2 ++
//   src/editor/EditorWizards.h         |  2 ++
//   src/wizards/CodeWizardCommands.cpp |  2 ++
//   src/wizards/DummyWizard.cpp        | 10 ++++++++++
//   src/wizards/DummyWizard.h          |  6 ++++++
//   5 files changed, 22 insertions(+)
// and showed in both frames' File menus and toolbars.
#pragma once

#include "editor/EditorFrames.h"

#include <wx/intl.h>
#include <wx/string.h>

#include <functional>
#include <vector>

class SourceEditor;

// The code wizards' help part on the names a speller can't reach where the
// lines would go (wizards/NameSpelling.h): each such refusal's Help button
// shows it.
inline constexpr const char* kWizardSpellingHelpPage = "code_wizards.html#reach";

using EditorWizardRun = std::function<void(EditorCommandContext&)>;

struct EditorWizardRow
{
    int cppId;              // its command in the C++ frame
    int scriptId;           // and in a project's script frame
    const char* label;      // the File menu entry of both frames
    const char* help;       // the entry's status-bar text
    const char* picture;    // the letters of its tool
    const char* title;      // caption and tool tip; "%s" stands for the language name
    const char* scriptTip;  // a script frame's tool tip where it is not the title (null: the title)
    // Set by the program; a wizard without one leaves its commands disabled.
    EditorWizardRun run;

    // The command of the frame kind (ForCppFrame or ForScriptFrame).
    int IdIn(unsigned frameKind) const { return frameKind == ForCppFrame ? cppId : scriptId; }
    // The title in a frame's language.
    wxString Title(CodeLanguage language) const;
    wxString ToolTip(unsigned frameKind, CodeLanguage language) const;
};

// The File menu and the toolbar show them in this order.
inline EditorWizardRow EditorWizards[] = {
    {EdAddCppClass, EdAddScriptClass, wxTRANSLATE("Add class..."), wxTRANSLATE("Add new class to source"), "class",
     wxTRANSLATE("Add %s class"), nullptr, nullptr},
    {EdAddCppHandler, EdAddScriptHandler, wxTRANSLATE("Add handler..."), wxTRANSLATE("Add new event handler"), "Evt",
     wxTRANSLATE("Add %s handler"), nullptr, nullptr},
    {EdAddCppMenuHandler, EdAddScriptMenuHandler, wxTRANSLATE("Add menu handler..."),
     wxTRANSLATE("Add new menu event handler"), "Men", wxTRANSLATE("Add %s menu handler"),
     wxTRANSLATE("Add menu handler"), nullptr},
    {EdAddCppGetter, EdAddScriptGetter, wxTRANSLATE("Add getter..."), wxTRANSLATE("Add new getter"), "Get",
     wxTRANSLATE("Add %s getter"), nullptr, nullptr},
};

// The row with the command id in either frame; null when id is none.
EditorWizardRow* EditorWizardOf(int id);

// Runs the row's wizard in the frame of c. A wizard leaves the caret where
// the user goes on typing (a new handler's body, a getter, a class); the
// pane holding it then gets the keyboard, whichever pane the user clicked
// in before.
void RunEditorWizard(const EditorWizardRow& row, EditorCommandContext& c);

// The editor a wizard left the caret in: of the editors whose text it
// changed, the last in the view's order (so the source, where a handler's
// body is, before the header, which alone gets a C++ getter). sizes holds
// each editor's length before the run; null when it changed none.
SourceEditor* EditorWithWizardCaret(const std::vector<SourceEditor*>& editors, const std::vector<int>& sizes);
