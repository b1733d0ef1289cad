// C++ tests' included files without the machine's compiler: the reading a
// test gives, with the headers the compiler would find in its own folders
// named by the test (<vector>, <stdio.h>), so that a verdict doesn't depend
// on where this machine's compiler keeps its headers.
#pragma once

#include "reading/text/SourceStructure.h"

#include <set>
#include <string>
#include <utility>

// `read` as IncludedFiles(read), and each of `system` (written without its
// delimiters) found outside the project.
inline IncludedFiles WithSystemHeaders(IncludedFiles::Reader read,
                                       std::set<std::string> system = {"vector", "stdio.h", "unistd.h", "sys/stat.h"})
{
    const IncludedFiles beside(read);
    auto find = [beside, system = std::move(system)](const wxString& including, const wxString& written) {
        if (written.length() > 2 && system.count(written.Mid(1, written.length() - 2).ToStdString())) {
            IncludeFound found;
            found.outside = true;
            return found;
        }
        return beside.Find(including, written);
    };
    return IncludedFiles(std::move(find), std::move(read));
}
