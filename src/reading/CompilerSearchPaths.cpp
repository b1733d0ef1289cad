#include "reading/CompilerSearchPaths.h"

#include "reading/CompileCommands.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <mutex>

extern char** environ;

namespace {

std::mutex t_mutex;
std::optional<std::vector<wxString>> t_folders;

std::vector<wxString> AskedFolders()
{
    // The compiler the toolkit's programs are built with on this system,
    // not one a user's file names: what runs is never the project's to say.
    std::vector<wxString> folders;
    std::string output;
    if (RunProgramOutput({"g++", "-xc++", "-E", "-v", "-"}, 20, 1024 * 1024, &output))
        folders = SearchListOfCompilerOutput(output);
    if (RunProgramOutput({"wx-config", "--cxxflags"}, 20, 64 * 1024, &output))
        for (const wxString& folder : FoldersOfCompilerFlags(output))
            folders.push_back(folder);
    return folders;
}

}  // namespace

std::vector<wxString> CompilerSearchFolders()
{
    std::lock_guard<std::mutex> lock(t_mutex);
    if (!t_folders)
        t_folders = AskedFolders();
    return *t_folders;
}

void SetCompilerSearchFoldersForTesting(std::optional<std::vector<wxString>> folders)
{
    std::lock_guard<std::mutex> lock(t_mutex);
    t_folders = std::move(folders);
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
    std::vector<wxString> folders = flags.user;
    folders.insert(folders.end(), flags.system.begin(), flags.system.end());
    return folders;
}

bool RunProgramOutput(const std::vector<std::string>& argv, int seconds, size_t maxBytes, std::string* output)
{
    output->clear();
    int pipeEnds[2];
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 1);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 2);
    std::vector<char*> args;
    for (const std::string& arg : argv)
        args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    pid_t pid = -1;
    const int spawned = ::posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    if (spawned != 0) {
        ::close(pipeEnds[0]);
        return false;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    bool ok = true;
    char buffer[4096];
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            ok = false;
            break;
        }
        pollfd wanted{pipeEnds[0], POLLIN, 0};
        const int ready = ::poll(&wanted, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0) {
            ok = false;
            break;
        }
        const ssize_t got = ::read(pipeEnds[0], buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        output->append(buffer, static_cast<size_t>(got));
        if (output->size() > maxBytes) {
            ok = false;
            break;
        }
    }
    ::close(pipeEnds[0]);
    if (!ok)
        ::kill(pid, SIGKILL);
    // A program that closed its output and doesn't end is waited for up
    // to the same deadline.
    int status = 0;
    for (;;) {
        const pid_t waited = ::waitpid(pid, &status, ok ? WNOHANG : 0);
        if (waited == pid || (waited < 0 && errno != EINTR))
            break;
        if (waited == 0) {
            if (std::chrono::steady_clock::now() >= deadline) {
                ok = false;
                ::kill(pid, SIGKILL);
            } else {
                ::usleep(1000);
            }
        }
    }
    ok = ok && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (!ok)
        output->clear();
    return ok;
}
