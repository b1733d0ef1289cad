// The program's own pictures: the main toolbar's tools, the resource tree's
// images, the window icon, and the few pictures that panes and the About box
// show (logo, bitmap placeholder, indent and unindent).
#pragma once

#include <wx/bitmap.h>
#include <wx/icon.h>

#include <cstddef>

// By index: 0 the About box logo (32 x 32), 1 the placeholder of the bitmap
// previews (16 x 15, red on transparent), 2 a 16 x 16 picture whose pixels
// of colour (214, 214, 214) are transparent, 3 "Unindent" and 4 "Indent"
// (16 x 15, blue on transparent). Any other index gives wxNullBitmap.
wxBitmap OwnBitmapsFunc(size_t index);

// The pictures of the main toolbar, 16 x 15 pixels on a transparent ground.
enum class ToolPicture
{
    NewProject,
    ProjectWizard,
    OpenFile,
    SaveFile,
    Undo,
    Redo,
    Delete,
    Cut,
    Copy,
    Paste,
    WriteCpp,
    WritePython,
    WritePerl,
    WriteCSharp,
    WriteXml,
    AddDialog,
    AddMenuBar,
    AddToolBar,
    AddBitmapList,
    AddCppSource,
    AddPythonSource,
    AddPerlSource,
    AddCSharpSource,
    Help,
};
const int kToolPictureCount = static_cast<int>(ToolPicture::Help) + 1;

const int kToolBitmapWidth = 16;
const int kToolBitmapHeight = 15;

wxBitmap ToolPictureBitmap(ToolPicture picture);

// The resource tree's images, 16 x 16 with a mask, by the indexes of
// TreeImage (model/ItemTypes.h): 0 closed folder ... 10 toolbar.
const int kTreeImageCount = 11;
const int kTreeImageSize = 16;
wxBitmap TreeImageBitmap(int index);

// The main window's icon: 32 x 32, a dialog window crossed by a pencil.
wxIcon ProgramIcon();
