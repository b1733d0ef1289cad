// The program's entry. The help text and batch generation run here on the
// toolkit's base library alone: no window system is loaded, so a build
// script's run starts at once and needs no display. Everything else is the
// window program's, "panelsmith-gui", which the build puts beside this one;
// it is started in this process's place with the same arguments.
#include "batch/BatchGeneration.h"
#include "batch/CommandLine.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>

namespace {

// The window program beside this executable. Found through the executable
// itself, never through PATH, the current directory or the environment, so
// that nothing outside the installation decides what runs.
std::string WindowProgramPath()
{
    char self[4096];
    ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0)
        return std::string();
    std::string path(self, length);
    size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return std::string();
    return path.substr(0, slash + 1) + "panelsmith-gui";
}

// Replaces this process by the window program; returns only on failure.
int StartWindowProgram(char** argv)
{
    const std::string path = WindowProgramPath();
    if (path.empty()) {
        fputs("panelsmith: cannot find the window program\n", stderr);
        return kBatchFailed;
    }
    // argv[0] stays what the user typed: the window program reads nothing
    // from it, and the window system names the program after it.
    execv(path.c_str(), argv);
    fprintf(stderr, "panelsmith: cannot start the window program %s: %s\n", path.c_str(), strerror(errno));
    return kBatchFailed;
}

}  // namespace

int main(int argc, char** argv)
{
    UseFileSystemNames();
    int status = kBatchOk;
    if (RunWithoutWindow(argc, argv, false, &status))
        return status;
    return StartWindowProgram(argv);
}
