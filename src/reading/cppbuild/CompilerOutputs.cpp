/*
 * Turns the printed answers of the compiler and of wx-config into lists of header folders, and
 * tells whether such an answer is complete. The functions share no state and work on the text
 * alone, so the order of calls does not matter.
 */
#include "reading/cppbuild/CompilerOutputs.h"

#include "reading/cppbuild/CompilerOptions.h"

bool SearchListWhole(const std::string& output)
{
    const std::string end = "End of search list.";
    // A hit counts just at the start of a line; the same words within a path or a message are
    // passed over.
    for (size_t at = output.find(end); at != std::string::npos; at = output.find(end, at + 1))
        if (at == 0 || output[at - 1] == '\n')
            return true;
    return false;
}

bool FlagsLineWhole(const std::string& output)
{
    return !output.empty() && output.back() == '\n';
}

std::vector<wxString> SearchListOfCompilerOutput(const std::string& text)
{
    std::vector<wxString> folders;
    bool inList = false;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        start = end + 1;
        // With a '\r' left on, neither marker line would compare equal and the list would come out
        // empty.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line == "#include <...> search starts here:") {
            inList = true;
        } else if (line == "End of search list.") {
            inList = false;
        } else if (inList && line.size() > 1 && line[0] == ' ') {
            const size_t first = line.find_first_not_of(' ');
            // Darwin marks framework folders; they hold no header by path.
            const std::string kFramework = " (framework directory)";
            if (line.size() > kFramework.size() &&
                line.compare(line.size() - kFramework.size(), kFramework.size(), kFramework) == 0)
                continue;
            // Relative folders are dropped; " /usr/include" has first = 1 and gives
            // "/usr/include".
            if (line[first] == '/')
                folders.push_back(wxString::FromUTF8(line.data() + first, line.size() - first));
        }
    }
    return folders;
}

std::vector<wxString> FoldersOfCompilerFlags(const std::string& text)
{
    std::vector<std::string> words = ShellWords(text);
    // The words of a command: the first is the compiler's.
    words.insert(words.begin(), std::string());
    const CompileFlags flags = CompileFlagsFromWords(words, "/");
    // User folders come before system ones, whatever their order among the flags.
    std::vector<wxString> folders = flags.user;
    folders.insert(folders.end(), flags.system.begin(), flags.system.end());
    return folders;
}

