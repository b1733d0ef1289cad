#include "model/ByteCoding.h"

#include <wx/strconv.h>

bool ReadByteCoding(const wxString& charset, ByteCodePoints& codePoints)
{
    wxCSConv conversion(charset);
    if (!conversion.IsOk())
        return false;
    codePoints[0] = 0;
    for (int byte = 1; byte < 256; ++byte) {
        const char bytes[2] = {static_cast<char>(byte), '\0'};
        wchar_t wide[4] = {0, 0, 0, 0};
        const size_t length = conversion.ToWChar(wide, 4, bytes, 1);
        codePoints[byte] =
            length == 1 || (length == 2 && wide[1] == 0) ? static_cast<char32_t>(wide[0]) : kNoCodePoint;
    }
    return true;
}
