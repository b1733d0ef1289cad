// Writes every output kind of each resource file given into a directory, as
// the bytes the writers generate (no file is written beside the document but
// the PNG files bitmap lists export). Used to compare all outputs byte for
// byte before and after a change to the writers.
// Usage: generate_all OUTDIR FILE.pnx...
#include "codegen/FileWriters.h"
#include "model/ResourceDocument.h"

#include <wx/filename.h>
#include <wx/init.h>

#include <cstdio>
#include <fstream>
#include <memory>

int main(int argc, char** argv)
{
    wxInitializer init;
    if (argc < 3) {
        std::fprintf(stderr, "usage: generate_all OUTDIR FILE.pnx...\n");
        return 2;
    }
    const OutputKind kinds[] = {OutputKind::CppSource, OutputKind::CppHeader, OutputKind::Python,
                                OutputKind::Perl,      OutputKind::CSharp,    OutputKind::Xrc};
    int status = 0;
    for (int i = 2; i < argc; ++i) {
        wxString error;
        std::unique_ptr<ResourceDocument> doc(ResourceDocument::Load(wxString::FromUTF8(argv[i]), &error));
        if (!doc) {
            std::fprintf(stderr, "%s: %s\n", argv[i], (const char*)error.utf8_str());
            status = 1;
            continue;
        }
        const wxString stem = wxFileName(wxString::FromUTF8(argv[i])).GetFullName();
        for (OutputKind kind : kinds) {
            const GeneratedOutput output = GenerateOutput(*doc, kind);
            const wxString target = wxString::FromUTF8(argv[1]) + "/" + stem + "." + OutputExtension(kind);
            std::ofstream file(target.fn_str(), std::ios::binary);
            file << output.bytes;
            if (!output.problem.empty())
                file << "\n[problem] " << output.problem.utf8_str();
            // The writers only hand the PNG files over; they go beside the
            // document as the program puts them there.
            if (!output.exports.directory.empty() && !wxFileName::DirExists(output.exports.directory))
                wxFileName::Mkdir(output.exports.directory, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
            for (const auto& [path, bytes] : output.exports.files) {
                std::ofstream png(path.fn_str(), std::ios::binary);
                png << bytes;
            }
        }
    }
    return status;
}
