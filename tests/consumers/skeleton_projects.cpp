// Creates new projects the way the new-project dialog does, one per option
// set and language, each in a directory of its own below the given one.
// Prints one line per project: language, directory, skeleton file, and what
// the running program must show ("menubar=0|1 quit=0|1 toolbar=0|1
// statusbar=0|1 closed-by=quit|close").
#include "model/ResourceDocument.h"
#include "project/Skeletons.h"

#include <wx/filename.h>
#include <wx/init.h>

#include <cstdio>

namespace {

struct OptionSet
{
    const char* name;
    void (*apply)(SkeletonOptions&);
};

void SetAll(SkeletonOptions& o, bool on)
{
    o.menuBarSkeleton = o.useMenuBarResource = o.toolBarSkeleton = o.useToolBarResource = on;
    o.statusBarSkeleton = o.onSizeHandler = o.onCloseWindowHandler = o.onQuitHandler = on;
    o.onUpdateUIHandler = o.onAboutHandler = on;
}

const OptionSet kSets[] = {
    {"alloff", [](SkeletonOptions& o) { SetAll(o, false); }},
    {"defaults", [](SkeletonOptions&) {}},
    {"allon", [](SkeletonOptions& o) { SetAll(o, true); }},
    // Bars built by hand, every handler.
    {"handbuilt",
     [](SkeletonOptions& o) {
         SetAll(o, true);
         o.useMenuBarResource = o.useToolBarResource = false;
     }},
    // Bars from the resources with an empty File menu; no About, no Quit.
    {"noaboutquit",
     [](SkeletonOptions& o) {
         o.onAboutHandler = o.onQuitHandler = false;
     }},
    // Bars by hand without About and Quit; resources asked for without bars.
    {"handbuilt-noaboutquit",
     [](SkeletonOptions& o) {
         o.useMenuBarResource = o.useToolBarResource = false;
         o.onAboutHandler = o.onQuitHandler = false;
     }},
    {"resources-only",
     [](SkeletonOptions& o) {
         o.menuBarSkeleton = o.toolBarSkeleton = false;
     }},
};

struct SkeletonLanguage
{
    CodeLanguage language;
    const char* name;
    const char* extension;
};

const SkeletonLanguage kLanguages[] = {
    {CodeLanguage::Cpp, "cpp", "cpp"},
    {CodeLanguage::Python, "python", "py"},
    {CodeLanguage::Perl, "perl", "pl"},
    {CodeLanguage::CSharp, "csharp", "cs"},
};

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        fprintf(stderr, "usage: skeleton_projects DIRECTORY\n");
        return 2;
    }
    wxInitializer initializer;
    if (!initializer.IsOk())
        return 1;
    const wxString root = wxString::FromUTF8(argv[1]);
    int status = 0;
    for (const SkeletonLanguage& language : kLanguages) {
        for (const OptionSet& set : kSets) {
            SkeletonOptions options;
            set.apply(options);
            options.language = language.language;
            options.directory = root + "/" + language.name + "-" + set.name;
            options.projectName = "demo";
            options.appClassName = "DemoApp";
            options.frameClassName = "DemoFrame";
            wxFileName::Mkdir(options.directory, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
            const SkeletonProblem problem = CheckSkeletonNames(options);
            ResourceDocument doc;
            wxString error;
            if (!problem.Ok() || !CreateSkeletonProject(doc, options, &error)) {
                fprintf(stderr, "%s %s: %s%s\n", language.name, set.name, (const char*)problem.message.utf8_str(),
                        (const char*)error.utf8_str());
                status = 1;
                continue;
            }
            printf("%s %s %s menubar=%d quit=%d toolbar=%d statusbar=%d closed-by=%s\n", language.name,
                   (const char*)options.directory.utf8_str(),
                   (const char*)SkeletonPath(options, language.extension).utf8_str(), options.menuBarSkeleton,
                   options.menuBarSkeleton && options.onQuitHandler, options.toolBarSkeleton,
                   options.statusBarSkeleton, options.onQuitHandler ? "quit" : "close");
        }
    }
    return status;
}
