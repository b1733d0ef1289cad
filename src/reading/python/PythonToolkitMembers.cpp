#include "reading/python/PythonToolkitMembers.h"

#include "programs/KeptAnswers.h"
#include "programs/ProgramRuns.h"

#include <wx/intl.h>

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Prints "panelsmith wx members 1", wx.version(), wx's __init__.py, then each class of the
// toolkit's modules once ("K INDEX" and its own names, each after a letter:
// M a method, P a property, A any other attribute), and each class the
// modules name ("C wx.Dialog" and the indexes of its __mro__), then "end".
const char kQuestion[] =
    "import importlib, sys\n"
    "import wx\n"
    "out = [\"panelsmith wx members 1\", wx.version(), wx.__file__]\n"
    "index = {}\n"
    "def ident(k):\n"
    "    if k not in index:\n"
    "        index[k] = len(index)\n"
    "        names = []\n"
    "        for n, v in vars(k).items():\n"
    "            if isinstance(v, property) or type(v).__name__ in (\"getset_descriptor\", \"member_descriptor\"):\n"
    "                names.append(\"P\" + n)\n"
    "            elif callable(v) or isinstance(v, (staticmethod, classmethod)):\n"
    "                names.append(\"M\" + n)\n"
    "            else:\n"
    "                names.append(\"A\" + n)\n"
    "        out.append(\"K %d %s\" % (index[k], \" \".join(sorted(names))))\n"
    "    return index[k]\n"
    "for m in (\"wx\", \"wx.adv\", \"wx.grid\", \"wx.html\", \"wx.dataview\", \"wx.richtext\", \"wx.stc\", \"wx.aui\"):\n"
    "    try:\n"
    "        mod = importlib.import_module(m)\n"
    "    except Exception:\n"
    "        continue\n"
    "    for n in sorted(vars(mod)):\n"
    "        c = vars(mod)[n]\n"
    "        if isinstance(c, type):\n"
    "            out.append(\"C %s.%s %s\" % (m, n, \" \".join(str(ident(k)) for k in c.__mro__)))\n"
    "out.append(\"end\")\n"
    "sys.stdout.write(\"\\n\".join(out) + \"\\n\")\n";

const char kFirstLine[] = "panelsmith wx members 1";

std::mutex gMutex;
std::optional<std::string> gTestingAnswer;
// This process's memory of the answer, by the python3 it came from.
std::map<std::string, std::shared_ptr<const PythonToolkitMembers>> gAsked;

MemberKind KindOf(char letter)
{
    switch (letter) {
    case 'M': return MemberKind::Method;
    case 'P': return MemberKind::Property;
    default: return MemberKind::Unknown;
    }
}

std::shared_ptr<const PythonToolkitMembers> UnreadToolkit(const wxString& why)
{
    auto members = std::make_shared<PythonToolkitMembers>();
    members->unread = why;
    return members;
}

// What a program is, for a key that changes when it does: its path, its
// size and the time it was last changed.
std::string ProgramFileStamp(const std::string& path)
{
    struct stat st;
    if (stat(path.c_str(), &st) != 0)
        return std::string();
    return path + " " + std::to_string(st.st_size) + " " + std::to_string(st.st_mtime);
}

}  // namespace

bool PythonToolkitMembers::Has(const std::string& dotted, const std::string& name, MemberKind* kind) const
{
    const auto found = classes.find(dotted);
    if (found == classes.end())
        return false;
    const auto member = found->second.find(name);
    if (member == found->second.end())
        return false;
    if (kind)
        *kind = member->second;
    return true;
}

PythonToolkitMembers ReadPythonToolkitAnswer(const std::string& answer)
{
    PythonToolkitMembers members;
    std::istringstream read(answer);
    std::string line;
    // What python3 wrote to its standard error before (a warning) is no
    // part of the answer.
    while (std::getline(read, line) && line != kFirstLine) {
    }
    if (line != kFirstLine || !std::getline(read, members.version) || members.version.empty() ||
        !std::getline(read, members.init)) {
        members.unread = _("python3 gave no list of wx's classes");
        return members;
    }
    std::vector<std::map<std::string, MemberKind>> kinds;
    bool whole = false;
    while (std::getline(read, line)) {
        if (line == "end") {
            whole = true;
            break;
        }
        std::istringstream words(line);
        std::string tag, word;
        words >> tag;
        if (tag == "K") {
            size_t index = 0;
            words >> index;
            if (index != kinds.size())
                break;
            kinds.emplace_back();
            while (words >> word)
                if (word.size() > 1)
                    kinds.back()[word.substr(1)] = KindOf(word[0]);
        } else if (tag == "C") {
            std::string dotted;
            words >> dotted;
            std::map<std::string, MemberKind>& names = members.classes[dotted];
            size_t index = 0;
            // The class's own names first: where a name is its own and a
            // base's, its own says what it is.
            while (words >> index && index < kinds.size())
                for (const auto& [name, kind] : kinds[index])
                    names.emplace(name, kind);
        }
    }
    if (!whole || members.classes.count("wx.Window") == 0) {
        members.classes.clear();
        members.unread = _("python3's list of wx's classes is not whole");
    }
    return members;
}

const char* PythonToolkitQuestion()
{
    return kQuestion;
}

namespace {

// Each python3 on PATH, in its order: the first may be one without wx (a
// virtual environment's, another version's) where a later one has it.
std::vector<std::string> PythonsOnPath()
{
    std::vector<std::string> found;
    const char* path = getenv("PATH");
    std::string folders = path ? path : "";
    size_t start = 0;
    while (start <= folders.size() && found.size() < 8) {
        const size_t colon = std::min(folders.find(':', start), folders.size());
        const std::string folder = folders.substr(start, colon - start);
        start = colon + 1;
        if (folder.empty() || folder[0] != '/')
            continue;
        const std::string program = folder + "/python3";
        struct stat st;
        if (stat(program.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(program.c_str(), X_OK) == 0 &&
            std::find(found.begin(), found.end(), program) == found.end())
            found.push_back(program);
    }
    return found;
}

// The members as `python` answers (kept, or asked now).
std::shared_ptr<const PythonToolkitMembers> AskPython(const std::string& python, int seconds)
{
    if (const auto asked = gAsked.find(python); asked != gAsked.end())
        return asked->second;
    // The version the python3 found gave last, and the members kept for
    // that version: asked again when the program or the toolkit changed.
    const std::string stamp = ProgramFileStamp(python);
    const std::string whereKey = "python3 wx location " + stamp;
    std::shared_ptr<const PythonToolkitMembers> members;
    if (const std::optional<std::string> where = ReadKeptAnswer(whereKey)) {
        // "VERSION\nPATH-STAMP of wx's __init__.py"
        const size_t newline = where->find('\n');
        if (newline != std::string::npos) {
            const std::string version = where->substr(0, newline);
            const std::string init = where->substr(newline + 1);
            // The stamp ends in the size and the time: the path is before them.
            const size_t time = init.rfind(' ');
            const size_t size = time == std::string::npos || time == 0 ? std::string::npos : init.rfind(' ', time - 1);
            if (size != std::string::npos && ProgramFileStamp(init.substr(0, size)) == init)
                if (const std::optional<std::string> kept = ReadKeptAnswer("wxPython " + version + " members " + stamp)) {
                    auto read = std::make_shared<PythonToolkitMembers>(ReadPythonToolkitAnswer(*kept));
                    if (read->unread.empty())
                        members = read;
                }
        }
    }
    if (!members) {
        std::string output;
        ProgramEnd end = ProgramEnd::Answered;
        if (!RunProgramOutput({python, "-c", kQuestion}, seconds, size_t(32) << 20, &output, &end)) {
            const wxString why = end == ProgramEnd::TimedOut ? _("python3 took too long to list wx's classes")
                                 : end == ProgramEnd::NotRun ? _("python3 couldn't be run")
                                                             : _("python3 can't import wx");
            return gAsked[python] = UnreadToolkit(why);
        }
        auto read = std::make_shared<PythonToolkitMembers>(ReadPythonToolkitAnswer(output));
        if (!read->unread.empty())
            return gAsked[python] = read;
        members = read;
        if (KeepAnswer("wxPython " + read->version + " members " + stamp, output))
            KeepAnswer(whereKey, read->version + "\n" + ProgramFileStamp(read->init));
    }
    return gAsked[python] = members;
}

}  // namespace

std::shared_ptr<const PythonToolkitMembers> AskPythonToolkitMembers(int seconds)
{
    std::lock_guard<std::mutex> lock(gMutex);
    if (gTestingAnswer)
        return std::make_shared<PythonToolkitMembers>(ReadPythonToolkitAnswer(*gTestingAnswer));
    std::shared_ptr<const PythonToolkitMembers> first;
    for (const std::string& python : PythonsOnPath()) {
        std::shared_ptr<const PythonToolkitMembers> members = AskPython(python, seconds);
        if (members->unread.empty())
            return members;
        if (!first)
            first = members;
    }
    return first ? first : UnreadToolkit(_("no python3 is on PATH to ask"));
}

void SetPythonToolkitAnswerForTesting(const std::string* answer)
{
    std::lock_guard<std::mutex> lock(gMutex);
    gAsked.clear();
    if (answer)
        gTestingAnswer = *answer;
    else
        gTestingAnswer.reset();
}
