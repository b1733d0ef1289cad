// The editor frames' host as the class wizard's window tests set it up: a
// document named "demo", no help, no file history, and of the editors'
// wizards only the class wizard, run for real.
#pragma once

#include "editor/EditorFrames.h"
#include "editor/EditorWizards.h"
#include "wizards/ClassWizard.h"

#include <wx/string.h>

inline void InstallClassWizardHost()
{
    GetEditorFrameHost() = EditorFrameHost();
    EditorFrameHost& host = GetEditorFrameHost();
    host.documentBaseName = [] { return wxString("demo"); };
    host.displayHelp = [](const wxString&) { return false; };
    host.addToFileHistory = [](const wxString&) {};
    for (EditorWizardRow& wizard : EditorWizards)
        wizard.run = nullptr;
    EditorWizardOf(EdAddCppClass)->run = RunClassWizard;
}
