// Every output of a loaded document: generation ends, within memory, for any
// document the reader takes. The document lives in a temporary directory,
// since bitmap lists export their PNG files beside it.
#include "FuzzTarget.h"
#include "FuzzSupport.h"
#include "codegen/FileWriters.h"

#include <wx/filename.h>

#include <stdlib.h>

namespace {

wxString g_directory;

}  // namespace

FUZZ_INITIALIZE(int*, char***)
{
    fuzz::Start();
    char pattern[] = "/tmp/panelsmith-fuzz-XXXXXX";
    if (!mkdtemp(pattern))
        abort();
    g_directory = pattern;
    // The directory goes when the run ends; crashes leave it in /tmp.
    atexit([] { wxFileName::Rmdir(g_directory, wxPATH_RMDIR_RECURSIVE); });
    return 0;
}

FUZZ_TEST_ONE_INPUT(const uint8_t* data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    wxString error;
    std::unique_ptr<ResourceDocument> doc =
        ResourceDocument::LoadFromBytes(bytes, g_directory + "/fuzz.pnx", &error);
    if (!doc)
        return 0;
    for (OutputKind kind : {OutputKind::CppSource, OutputKind::CppHeader, OutputKind::Python, OutputKind::Perl,
                            OutputKind::CSharp, OutputKind::Xrc})
        GenerateOutput(*doc, kind);
    wxFileName::Rmdir(g_directory + "/fuzz_pnx", wxPATH_RMDIR_RECURSIVE);
    return 0;
}
