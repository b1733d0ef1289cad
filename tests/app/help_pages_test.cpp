// The help pages against the program they describe: the about page names
// every command-line switch that starts a batch run, as the parser reads
// them.
#include "batch/CommandLine.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <wx/ffile.h>

TEST(HelpPages, AboutPageListsEveryBatchSwitch)
{
    wxString page;
    wxFFile file(SourceDir() + "/helpfiles/about_panelsmith.html");
    ASSERT_TRUE(file.IsOpened() && file.ReadAll(&page));
    int switches = 0;
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        CommandLineOptions options;
        wxString error;
        const wxString flag = wxString("-") + letter;
        if (!ParseCommandLine({"panelsmith", flag, "shop.pnx"}, &options, &error) || !options.WantsBatch())
            continue;
        ++switches;
        EXPECT_TRUE(page.Contains(" " + flag + "</tt>") || page.Contains("<tt>" + flag + "</tt>")) << flag;
    }
    // C++, Python, Perl, C#, XRC: a parser that took none would check nothing.
    EXPECT_EQ(switches, 5);
}
