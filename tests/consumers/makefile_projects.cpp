// Creates the C++ project of the new-project dialog in the given directory,
// adds the check's driver and a C file to its source entries and writes
// its build files for a table of option sets. The set the check builds is
// written through the dialog's own path into the project directory; every
// other set goes to rows/SET/ as text, for make -n. Prints one line per
// file: set, file, then the words its commands must hold and, after "--",
// the words they must not hold.
#include "model/Groups.h"
#include "model/ResourceDocument.h"
#include "project/Makefiles.h"
#include "project/Skeletons.h"

#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/init.h>

#include <cstdio>

namespace {

struct OptionSet
{
    const char* name;
    Toolchain kind;
    void (*apply)(MakefileOptions&);
    const char* must;     // blank-separated words the commands hold
    const char* mustNot;  // and the words they do not
};

// The first set is the one that is built and run.
const OptionSet kSets[] = {
    {"build", Toolchain::Gnu,
     [](MakefileOptions& o) {
         o.dynamic = true;
         o.optimise = 1;
         o.gtkcompile = "-DMAKEFILE_CHECK=1";
         o.gtklink = "-Wl,--as-needed";
     },
     "-O1 -DNDEBUG -DMAKEFILE_CHECK=1 --static=no -Wl,--as-needed", "-g -static-libstdc++"},
    {"debug-static", Toolchain::Gnu, [](MakefileOptions& o) { o.debug = true; },
     "-O0 -g --static=yes", "-DNDEBUG -O2"},
    {"level0-debuginfo", Toolchain::Gnu,
     [](MakefileOptions& o) {
         o.optimise = 0;
         o.debuginfo = true;
         o.dynamic = true;
         o.staticlibstdcxx = true;
     },
     "-g -DNDEBUG -static-libstdc++ --static=no", "-O0 -O2"},
    {"mac-bundle", Toolchain::Mac,
     [](MakefileOptions& o) {
         o.appbundle = true;
         o.maccompile = "-DMAC_COMPILE";
         o.maclink = "-framework Cocoa";
         o.gtkcompile = "-DGTK_ONLY";
     },
     "-O2 -DMAC_COMPILE -framework Cocoa demo.app/Contents/MacOS CFBundleExecutable", "-DGTK_ONLY"},
    {"mac-plain", Toolchain::Mac, [](MakefileOptions& o) { o.debug = true; o.dynamic = true; },
     "-O0 -g --static=no", "Info.plist"},
    {"mingw-final-static", Toolchain::MinGW,
     [](MakefileOptions& o) {
         o.mswcompile = "-DMSW_COMPILE";
         o.mswlink = "-lextra";
     },
     "-O2 -DNDEBUG -DMSW_COMPILE -lextra lib/gcc_lib -lwxmsw32u_core -lwxpng demo.exe -mwindows", "-DWXUSINGDLL"},
    {"mingw-debug-dll", Toolchain::MinGW,
     [](MakefileOptions& o) {
         o.debug = true;
         o.dynamic = true;
     },
     "-O0 -g -DWXUSINGDLL lib/gcc_dll -lwxmsw32ud_core mswud", "-DNDEBUG -lwxpng"},
};

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        fprintf(stderr, "usage: makefile_projects DIRECTORY DRIVER.cpp\n");
        return 2;
    }
    wxInitializer initializer;
    if (!initializer.IsOk())
        return 1;
    const wxString root = wxString::FromUTF8(argv[1]);
    SkeletonOptions skeleton;
    skeleton.directory = root + "/project";
    skeleton.projectName = "demo";
    skeleton.appClassName = "DemoApp";
    skeleton.frameClassName = "DemoFrame";
    wxFileName::Mkdir(skeleton.directory, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    ResourceDocument doc;
    wxString error;
    if (!CheckSkeletonNames(skeleton).Ok() || !CreateSkeletonProject(doc, skeleton, &error)) {
        fprintf(stderr, "cannot create the project: %s\n", (const char*)error.utf8_str());
        return 1;
    }
    // The driver that quits the program, and a C file for the C rule.
    if (!wxCopyFile(wxString::FromUTF8(argv[2]), skeleton.directory + "/driver.cpp")) {
        fprintf(stderr, "cannot copy the driver\n");
        return 1;
    }
    wxFFile c(skeleton.directory + "/stamp.c", "w");
    c.Write("int makefile_check_stamp(void) { return 1; }\n");
    c.Close();
    for (const char* source : {"driver.cpp", "stamp.c", "demo.cpp"})
        doc.cppSources->InsertChild(new CppSourceFileItem(source, "", doc.cppSources.get()), -1);

    MakefileProject project;
    if (!CollectMakefileProject(doc, project, &error)) {
        fprintf(stderr, "cannot collect the project: %s\n", (const char*)error.utf8_str());
        return 1;
    }
    int status = 0;
    for (const OptionSet& set : kSets) {
        MakefileOptions options;
        set.apply(options);
        const ToolchainRow& row = FindToolchain(set.kind);
        wxString path;
        if (&set == &kSets[0]) {
            options.*row.chosen = true;
            const std::vector<PlannedMakefile> files = PlanMakefiles(project, options);
            if (files.size() != 1 || !WriteMakefiles(files, &error)) {
                fprintf(stderr, "cannot write the makefile: %s\n", (const char*)error.utf8_str());
                status = 1;
                continue;
            }
            path = files.front().path;
        } else {
            const wxString dir = root + "/rows/" + set.name;
            wxFileName::Mkdir(dir, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
            path = dir + "/" + row.fileName;
            const std::string text = MakefileText(row, project, options);
            wxFFile file(path, "wb");
            if (!file.IsOpened() || !file.Write(text.data(), text.size())) {
                status = 1;
                continue;
            }
        }
        printf("%s %s %s -- %s\n", set.name, (const char*)path.utf8_str(), set.must, set.mustNot);
    }
    return status;
}
