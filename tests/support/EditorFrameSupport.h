// Editor frames for window tests: opened on files as the program opens them,
// shown, and waited for until they are on the screen. A refused file fails
// the running test and gives null.
#pragma once

#include "editor/SourceColouring.h"

#include <wx/gdicmn.h>
#include <wx/string.h>

class ResourceDocument;
class ScriptFrame;
class SourceFrame;

// A C++ editor frame on source and header; the document gives project
// frames their skeleton names (may be null).
SourceFrame* OpenSourceFrame(ResourceDocument* document, const wxString& title, const wxString& source,
                             const wxString& header, const wxRect& rect);
// A script editor frame on path in the language given (the frames' language
// code); a project file offers the wizards and remembers its state.
ScriptFrame* OpenScriptFrame(ResourceDocument* document, const wxString& title, const wxString& path, EditorLanguage language,
                             bool projectFile, const wxRect& rect);
