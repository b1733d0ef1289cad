/*
 * Turns an editor into a new file filled from a skeleton, and hands the skeleton's message back to
 * the caller whether or not there were lines to lay.
 */
#include "editor/NewSourceFile.h"

#include "editor/SourceEditor.h"

void LaySkeleton(SourceEditor& editor, const wxString& path, const SourceLines& lines)
{
    editor.NewFile(path);
    int index = 0;
    for (const wxString& line : lines)
        editor.InsertLine(line, index++);
    editor.AdjustScrollbars();
    editor.SetCaret(0, 0, false, false);
}

wxString StartNewSourceFile(SourceEditor& editor, MarkerFile file, const wxString& path, const SkeletonNames& names)
{
    const SourceSkeleton skeleton = NewSourceSkeleton(file, names);
    LaySkeleton(editor, path, skeleton.lines);
    return skeleton.message;
}
