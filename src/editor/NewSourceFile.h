// Starts an editor on a project source file that does not exist yet: the
// editor becomes the new, unsaved file holding the file's skeleton
// (codegen/SourceSkeletons.h), laid line by line through the line interface,
// so each line is one undo step and the text is marked modified. Nothing is
// written to disk; the user's save writes the file.
#pragma once

#include "codegen/SourceSkeletons.h"

#include <wx/string.h>

class SourceEditor;

// Makes the editor the new file path and inserts the lines at 0, 1, 2 ...;
// then sets the scroll bars and puts the caret at the start.
void LaySkeleton(SourceEditor& editor, const wxString& path, const SourceLines& lines);

// The frames' step for a missing file: the editor becomes the new file path
// with the skeleton of that kind laid into it, or empty when the skeleton
// is refused or has nothing to lay. Returns the message to show (empty
// when there is none); the frame shows it once the window is up.
wxString StartNewSourceFile(SourceEditor& editor, MarkerFile file, const wxString& path, const SkeletonNames& names);
