/*
 * Keeps one converter alive in a function static and points wxConvFileName at it.
 */
#include "model/FileSystemNames.h"

#include <wx/strconv.h>

wxMBConv& FileSystemNames()
{
    static wxMBConvUTF8 conv(wxMBConvUTF8::MAP_INVALID_UTF8_TO_PUA);
    return conv;
}

void UseFileSystemNames()
{
    wxConvFileName = &FileSystemNames();
}
