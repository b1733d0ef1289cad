#include "batch/CommandLine.h"

#include <wx/cmdline.h>
#include <wx/msgout.h>
#include <wx/strconv.h>

#include <vector>

namespace {

const wxCmdLineEntryDesc kCommandLineDescription[] = {
    {wxCMD_LINE_SWITCH, "h", "help", "show this help message", wxCMD_LINE_VAL_NONE, wxCMD_LINE_OPTION_HELP},
    {wxCMD_LINE_SWITCH, "c", "cpp", "create C++ output", wxCMD_LINE_VAL_NONE, 0},
    {wxCMD_LINE_SWITCH, "p", "python", "create Python output", wxCMD_LINE_VAL_NONE, 0},
    {wxCMD_LINE_SWITCH, "x", "xml", "create XML output", wxCMD_LINE_VAL_NONE, 0},
    {wxCMD_LINE_SWITCH, "l", "perl", "create Perl output", wxCMD_LINE_VAL_NONE, 0},
    {wxCMD_LINE_SWITCH, "s", "cs", "create C# output", wxCMD_LINE_VAL_NONE, 0},
    {wxCMD_LINE_SWITCH, "q", "quiet", "be quiet", wxCMD_LINE_VAL_NONE, 0},
    {wxCMD_LINE_PARAM, nullptr, nullptr, "input file", wxCMD_LINE_VAL_STRING, wxCMD_LINE_PARAM_OPTIONAL},
    wxCMD_LINE_DESC_END,
};

// Collects what the parser would print.
class CapturedOutput : public wxMessageOutput
{
public:
    void Output(const wxString& text) override { captured += text; }
    wxString captured;
};

// An argument as text. File names are bytes, not always UTF-8: bytes that
// are not UTF-8 become private-use characters that turn back into the same
// bytes (see UseFileSystemNames), so the argument names the file it named.
wxString ArgumentText(const char* arg)
{
    return wxString(arg, FileSystemNames());
}

// The parser stops at the first error, so the switches after it are looked
// for here: a failed batch run must not turn into a window.
void FindSwitchesAfterError(const std::vector<wxString>& texts, CommandLineOptions* options)
{
    struct Switch
    {
        char shortName;
        const char* longName;
        bool CommandLineOptions::*flag;
    };
    static const Switch kSwitches[] = {
        {'c', "--cpp", &CommandLineOptions::cpp},   {'p', "--python", &CommandLineOptions::python},
        {'x', "--xml", &CommandLineOptions::xml},   {'l', "--perl", &CommandLineOptions::perl},
        {'s', "--cs", &CommandLineOptions::cs},     {'q', "--quiet", &CommandLineOptions::quiet},
        {'h', "--help", &CommandLineOptions::help},
    };
    for (size_t i = 1; i < texts.size(); ++i) {
        const wxString& arg = texts[i];
        if (arg.StartsWith("--")) {
            for (const Switch& s : kSwitches)
                if (arg == s.longName)
                    options->*s.flag = true;
        } else if (arg.length() > 1 && arg[0] == '-') {
            // "-cx" is two switches.
            for (size_t k = 1; k < arg.length(); ++k)
                for (const Switch& s : kSwitches)
                    if (arg[k] == s.shortName)
                        options->*s.flag = true;
        }
    }
}

}  // namespace

std::vector<wxString> ArgumentTexts(int argc, char** argv)
{
    std::vector<wxString> texts;
    for (int i = 0; i < argc; ++i)
        texts.push_back(ArgumentText(argv[i]));
    return texts;
}

bool ParseCommandLine(int argc, char** argv, CommandLineOptions* options, wxString* error)
{
    return ParseCommandLine(ArgumentTexts(argc, argv), options, error);
}

bool ParseCommandLine(const std::vector<wxString>& texts, CommandLineOptions* options, wxString* error)
{
    *options = CommandLineOptions();
    const int argc = static_cast<int>(texts.size());
    std::vector<wxChar*> args;
    for (const wxString& text : texts)
        args.push_back(const_cast<wxChar*>(text.wx_str()));
    args.push_back(nullptr);

    wxCmdLineParser parser(argc, args.data());
    parser.SetDesc(kCommandLineDescription);

    CapturedOutput capture;
    wxMessageOutput* previous = wxMessageOutput::Set(&capture);
    int result = parser.Parse(false);
    wxMessageOutput::Set(previous);

    options->help = result == -1 || parser.Found("h");
    options->cpp = parser.Found("c");
    options->python = parser.Found("p");
    options->xml = parser.Found("x");
    options->perl = parser.Found("l");
    options->cs = parser.Found("s");
    options->quiet = parser.Found("q");
    if (parser.GetParamCount() > 0)
        options->inputFile = parser.GetParam(0);
    if (result > 0) {
        FindSwitchesAfterError(texts, options);
        // Help only counts when the parser itself took it.
        options->help = false;
        if (error) {
            *error = capture.captured;
            error->Trim();
        }
        return false;
    }
    return true;
}

wxString CommandLineUsage()
{
    wxString name = "panelsmith";
    wxChar* args[] = {const_cast<wxChar*>(name.wx_str()), nullptr};
    wxCmdLineParser parser(kCommandLineDescription, 1, args);
    return parser.GetUsageString();
}
