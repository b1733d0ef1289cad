// The command line: switches in short and long form, one input file, and
// what a parse error still tells the caller.
#include "batch/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct CommandLineCase
{
    std::vector<std::string> args;  // without the program's name
    bool parsed;
    const char* flags;  // the switches found, as short names in the order hcpxlsq
    const char* input;
};

const CommandLineCase kCommandLineCases[] = {
    {{"dialogs.pnx", "-c"}, true, "c", "dialogs.pnx"},
    {{"--cpp", "dialogs.pnx"}, true, "c", "dialogs.pnx"},
    {{"-c", "-x", "dialogs.pnx"}, true, "cx", "dialogs.pnx"},
    {{"-p", "--perl", "d.pnx"}, true, "pl", "d.pnx"},
    {{"--xml", "--python", "--cs", "--quiet", "d.pnx"}, true, "pxsq", "d.pnx"},
    {{"-h"}, true, "h", ""},
    {{"--help"}, true, "h", ""},
    {{}, true, "", ""},
    {{"notes.txt"}, true, "", "notes.txt"},
    {{"-c"}, true, "c", ""},
    // Errors: the switches are still reported, so that a batch run that
    // went wrong is not mistaken for an interactive start.
    {{"a.pnx", "b.pnx", "-c"}, false, "c", "a.pnx"},
    {{"-z", "dialogs.pnx", "--xml"}, false, "x", ""},
    {{"--bogus", "-q"}, false, "q", ""},
};

std::string Flags(const CommandLineOptions& o)
{
    std::string flags;
    const std::pair<bool, char> all[] = {{o.help, 'h'}, {o.cpp, 'c'},  {o.python, 'p'}, {o.xml, 'x'},
                                         {o.perl, 'l'}, {o.cs, 's'},   {o.quiet, 'q'}};
    for (const auto& f : all)
        if (f.first)
            flags += f.second;
    return flags;
}

}  // namespace

TEST(CommandLine, SwitchesAndInputFile)
{
    for (const CommandLineCase& c : kCommandLineCases) {
        std::vector<std::string> storage = {"panelsmith"};
        storage.insert(storage.end(), c.args.begin(), c.args.end());
        std::vector<char*> argv;
        for (std::string& s : storage)
            argv.push_back(&s[0]);
        argv.push_back(nullptr);
        std::string line;
        for (const std::string& s : c.args)
            line += s + " ";
        SCOPED_TRACE(line);

        CommandLineOptions options;
        wxString error;
        EXPECT_EQ(ParseCommandLine(static_cast<int>(storage.size()), argv.data(), &options, &error), c.parsed);
        EXPECT_EQ(Flags(options), c.flags);
        if (c.parsed) {
            EXPECT_EQ(options.inputFile, c.input);
            EXPECT_TRUE(error.empty()) << error;
        } else {
            EXPECT_FALSE(error.empty());
        }
    }
}

TEST(CommandLine, UsageNamesEverySwitch)
{
    const wxString usage = CommandLineUsage();
    for (const char* text : {"--help", "--cpp", "--python", "--xml", "--perl", "--cs", "--quiet", "create C++ output",
                             "input file"})
        EXPECT_TRUE(usage.Contains(text)) << text << " in " << usage;
}
