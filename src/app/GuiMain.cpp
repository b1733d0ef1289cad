// The window program's entry ("panelsmith-gui", which "panelsmith" starts).
// The watch of the programs it asks comes first (this program started
// anew, programs/ProgramGroups.h); then the command line is parsed before
// anything else: the help text and batch generation still work here
// without a display and never create a window; everything else starts the
// window system through wxEntry.
#include "batch/BatchGeneration.h"
#include "batch/CommandLine.h"
#include "app/PanelsmithApp.h"
#include "programs/ProgramGroups.h"

#include <wx/app.h>

#include <vector>

wxIMPLEMENT_APP_NO_MAIN(PanelsmithApp);

int main(int argc, char** argv)
{
    // Started as another run's watch, the program is that alone.
    EnterProgramGroupWatchWhenAsked(argc, argv);
    UseFileSystemNames();
    int status = kBatchOk;
    if (RunWithoutWindow(argc, argv, true, &status))
        return status;
    // From here on the process ends at every signal whose default action
    // ends it, killing whatever it asked first, even as a PID namespace's
    // init (a container's entry point), which would ignore the signal.
    // SIGPIPE excepted: the toolkit sets it ignored as it starts (its
    // sockets' writes would raise it), so it does nothing to this program.
    EndProgramGroupsWithTheProcess();
    // The toolkit would read the arguments in the locale's encoding and drop
    // a file name that isn't valid there; it gets them as read here.
    std::vector<wxString> texts = ArgumentTexts(argc, argv);
    std::vector<wxChar*> args;
    for (wxString& text : texts)
        args.push_back(const_cast<wxChar*>(text.wx_str()));
    args.push_back(nullptr);
    return wxEntry(argc, args.data());
}
