// Opens source editors on project files that do not exist yet, lets each
// start as its skeleton, and saves it: the files the consumers then judge
// are what a user's first save writes.
// Usage: new_source_files DIRECTORY DOCUMENT-BASE
#include "editor/NewSourceFile.h"
#include "editor/SourceEditor.h"

#include <wx/app.h>
#include <wx/frame.h>

#include <cstdio>

namespace {

struct NewFile
{
    MarkerFile file;
    CodeLanguage language;
    const char* name;
    const char* header;  // the pair's header, for C++
};

// The files a project names, each opened on its own.
const NewFile kFiles[] = {
    {MarkerFile::CppSource, CodeLanguage::Cpp, "frame.cpp", "frame.h"},
    {MarkerFile::CppHeader, CodeLanguage::Cpp, "frame.cpp", "frame.h"},
    // A header named apart from its source.
    {MarkerFile::CppSource, CodeLanguage::Cpp, "Panel.cxx", "panel_decl.hpp"},
    {MarkerFile::CppHeader, CodeLanguage::Cpp, "Panel.cxx", "panel_decl.hpp"},
    {MarkerFile::Perl, CodeLanguage::Perl, "tool.pl", nullptr},
    {MarkerFile::Perl, CodeLanguage::Perl, "Util.pm", nullptr},
    {MarkerFile::Python, CodeLanguage::Python, "tool.py", nullptr},
    {MarkerFile::CSharp, CodeLanguage::CSharp, "tool.cs", nullptr},
};

class App : public wxApp
{
public:
    bool OnInit() override { return true; }
    int OnRun() override
    {
        const wxString dir = argv[1];
        const wxString doc = argv[2];
        auto* frame = new wxFrame(nullptr, wxID_ANY, "new sources");
        int status = 0;
        for (const NewFile& f : kFiles) {
            const wxString source = dir + "/" + f.name;
            const wxString header = f.header ? dir + "/" + f.header : wxString();
            const wxString path = f.file == MarkerFile::CppHeader ? header : source;
            auto* editor = new SourceEditor(frame, wxID_ANY, 0, f.language);
            const wxString message = StartNewSourceFile(*editor, f.file, path, {source, header, doc});
            if (!message.empty() || !editor->IsModified() || !editor->SaveFile()) {
                std::fprintf(stderr, "%s: %s%s\n", static_cast<const char*>(path.utf8_str()),
                             static_cast<const char*>(message.utf8_str()),
                             static_cast<const char*>(editor->GetLastError().utf8_str()));
                status = 1;
            }
            editor->Destroy();
        }
        frame->Destroy();
        return status;
    }
};

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: new_source_files DIRECTORY DOCUMENT-BASE\n");
        return 2;
    }
    wxApp::SetInstance(new App);
    return wxEntry(argc, argv);
}
