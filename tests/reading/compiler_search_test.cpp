// Asking the compiler and wx-config for their folders: a program that hangs
// is killed with everything it started, and an ask that failed is asked
// again. The programs are fakes on PATH, shell scripts written by the test.
#include "reading/CompilerSearchPaths.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace compiler_search_test {

bool WriteScript(const std::string& path, const std::string& body)
{
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << "#!/bin/sh\n" << body;
        if (!out)
            return false;
    }
    return ::chmod(path.c_str(), 0755) == 0;
}

// The number in the file, or 0 while there is none.
pid_t PidIn(const std::string& path)
{
    std::ifstream in(path);
    long pid = 0;
    return in >> pid ? static_cast<pid_t>(pid) : 0;
}

// Whether the process runs: it exists and is no zombie waiting to be reaped.
bool Runs(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const size_t close = text.rfind(')');
    return close != std::string::npos && close + 2 < text.size() && text[close + 2] != 'Z';
}

// PATH set to the folder given while it lives.
class PathOf
{
public:
    explicit PathOf(const std::string& folder)
    {
        if (const char* path = std::getenv("PATH"))
            m_saved = path;
        ::setenv("PATH", folder.c_str(), 1);
    }
    ~PathOf() { ::setenv("PATH", m_saved.c_str(), 1); }

private:
    std::string m_saved;
};

std::string Folder(const char* name)
{
    const std::string folder = TempDir().utf8_string() + "/" + name;
    ::mkdir(folder.c_str(), 0755);
    return folder;
}

std::vector<std::string> Strings(const std::vector<wxString>& list)
{
    std::vector<std::string> strings;
    for (const wxString& item : list)
        strings.push_back(item.utf8_string());
    return strings;
}

}  // namespace compiler_search_test

using namespace compiler_search_test;

// A g++ that starts a child and hangs: at the limit both are killed, the
// child too, which shares the program's output and would keep it open.
TEST(CompilerSearchAsk, AProgramThatHangsIsKilledWithWhatItStarted)
{
    const std::string dir = Folder("hanging");
    const std::string child = dir + "/child";
    const std::string parent = dir + "/parent";
    ASSERT_TRUE(WriteScript(dir + "/g++", "sleep 600 &\necho $! > " + child + ".new\nmv " + child + ".new " + child +
                                              "\necho $$ > " + parent + "\nexec sleep 600\n"));
    // The limit is doubled until the fake had the time to start its child
    // (a busy machine may take long): the verdict is what lives after it.
    ProgramEnd end = ProgramEnd::Answered;
    std::string output;
    for (int limit = 1; limit <= 64 && PidIn(child) == 0; limit *= 2) {
        ::unlink(parent.c_str());
        EXPECT_FALSE(RunProgramOutput({dir + "/g++", "-xc++", "-E", "-v", "-"}, limit, 1024, &output, &end));
    }
    const pid_t started = PidIn(child);
    const pid_t program = PidIn(parent);
    ASSERT_NE(started, 0) << "the fake never started its child";
    ASSERT_NE(program, 0);
    EXPECT_EQ(end, ProgramEnd::TimedOut);
    EXPECT_EQ(output, "");
    EXPECT_FALSE(Runs(program)) << "the program itself";
    // Killed, the child is reaped by whoever adopted it; a hang of it is
    // what a minute catches.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (Runs(started) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(Runs(started)) << "the child it started outlived the kill";
    if (Runs(started))
        ::kill(started, SIGKILL);
}

// A program still asked when the process ends (its ask's thread ends with
// the process) is killed then, with what it started: a g++ that hangs
// would otherwise run on after the program that asked it.
TEST(CompilerSearchAsk, AProgramStillAskedWhenTheProcessEndsIsKilled)
{
    // The copy runs this test from its start: it takes this process's
    // folder, not one of its own.
    const char* given = std::getenv("PANELSMITH_AT_EXIT_FOLDER");
    const std::string dir = given ? std::string(given) : Folder("at_exit");
    ::setenv("PANELSMITH_AT_EXIT_FOLDER", dir.c_str(), 1);
    const std::string child = dir + "/child";
    if (!given)
        ::unlink(child.c_str());
    ASSERT_TRUE(WriteScript(dir + "/g++", "sleep 600 &\necho $! > " + child + ".new\nmv " + child + ".new " + child +
                                              "\nexec sleep 600\n"));
    // The process that asks and ends is a copy of this test program.
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    EXPECT_EXIT(
        {
            std::thread([&dir] {
                std::string output;
                RunProgramOutput({dir + "/g++", "-xc++", "-E", "-v", "-"}, 600, 1024, &output);
            }).detach();
            while (PidIn(child) == 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    ::unsetenv("PANELSMITH_AT_EXIT_FOLDER");
    const pid_t started = PidIn(child);
    ASSERT_NE(started, 0) << "the fake never started its child";
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (Runs(started) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(Runs(started)) << "the child of the program asked outlived the process that asked";
    if (Runs(started))
        ::kill(started, SIGKILL);
}

// No g++ nor wx-config at the first ask: no folder, a note for each; once
// they are there, the next ask finds them.
TEST(CompilerSearchAsk, AFailedAskIsAskedAgain)
{
    const std::string dir = Folder("later");
    ::unlink((dir + "/g++").c_str());
    ::unlink((dir + "/wx-config").c_str());
    PathOf path(dir);
    SetCompilerSearchFoldersForTesting(std::nullopt);
    const int asked = CompilerSearchAsksStarted();
    std::vector<wxString> missing;
    EXPECT_TRUE(CompilerSearchFolders(&missing).empty());
    EXPECT_EQ(Strings(missing),
              (std::vector<std::string>{
                  "The compiler's header folders are not known (g++ could not be run); names below an #include "
                  "not found are written in full.",
                  "The toolkit's header folders are not known (wx-config could not be run); names below an #include "
                  "not found are written in full."}));
    EXPECT_EQ(CompilerSearchAsksStarted(), asked + 2);

    ASSERT_TRUE(WriteScript(dir + "/g++", "echo '#include <...> search starts here:'\necho ' /fake/include'\n"
                                          "echo 'End of search list.'\n"));
    ASSERT_TRUE(WriteScript(dir + "/wx-config", "echo '-I/fake/wx -DWXUSINGDLL'\n"));
    missing.clear();
    EXPECT_EQ(Strings(CompilerSearchFolders(&missing)), (std::vector<std::string>{"/fake/include", "/fake/wx"}));
    EXPECT_TRUE(missing.empty());
    EXPECT_EQ(CompilerSearchAsksStarted(), asked + 4);
    // An answer is kept: nothing is asked again.
    EXPECT_EQ(Strings(CompilerSearchFolders()), (std::vector<std::string>{"/fake/include", "/fake/wx"}));
    // The toolkit's told apart from the compiler's.
    std::vector<wxString> toolkit;
    CompilerSearchFolders(nullptr, &toolkit);
    EXPECT_EQ(Strings(toolkit), std::vector<std::string>{"/fake/wx"});
    StartCompilerSearchAsk();
    EXPECT_EQ(CompilerSearchAsksStarted(), asked + 4);

    // One that fails its own way is named so.
    ASSERT_TRUE(WriteScript(dir + "/g++", "exit 1\n"));
    SetCompilerSearchFoldersForTesting(std::nullopt);
    missing.clear();
    EXPECT_EQ(Strings(CompilerSearchFolders(&missing)), std::vector<std::string>{"/fake/wx"});
    EXPECT_EQ(Strings(missing),
              std::vector<std::string>{
                  "The compiler's header folders are not known (g++ failed); names below an #include "
                  "not found are written in full."});
    SetCompilerSearchFoldersForTesting(std::nullopt);
}

// A hanging g++ asked in the background: the wizard's wait ends at the
// limit, with the note, and the ask under way is not started again.
TEST(CompilerSearchAsk, AnAskThatTimesOutSaysSo)
{
    const std::string dir = Folder("slow");
    ASSERT_TRUE(WriteScript(dir + "/g++", "exec /bin/sleep 600\n"));
    ::unlink((dir + "/wx-config").c_str());
    PathOf path(dir);
    SetCompilerSearchLimitForTesting(1);
    SetCompilerSearchFoldersForTesting(std::nullopt);
    const int asked = CompilerSearchAsksStarted();
    StartCompilerSearchAsk();
    std::vector<wxString> missing;
    EXPECT_TRUE(CompilerSearchFolders(&missing).empty());
    EXPECT_EQ(CompilerSearchAsksStarted(), asked + 2);
    EXPECT_EQ(Strings(missing),
              (std::vector<std::string>{
                  "The compiler's header folders are not known (g++ did not answer in 1 s); names below an #include "
                  "not found are written in full.",
                  "The toolkit's header folders are not known (wx-config could not be run); names below an #include "
                  "not found are written in full."}));
    // The next wizard asks again, and doesn't wait for a program that ran
    // past its limit: the note still gives the last ask's end (1 s), where
    // waiting would give this ask's (a limit that only a hang reaches).
    ASSERT_TRUE(WriteScript(dir + "/g++", "exec /bin/sleep 200\n"));
    SetCompilerSearchLimitForTesting(180);
    missing.clear();
    EXPECT_TRUE(CompilerSearchFolders(&missing).empty());
    EXPECT_EQ(CompilerSearchAsksStarted(), asked + 4) << "both asked again";
    EXPECT_EQ(Strings(missing),
              (std::vector<std::string>{
                  "The compiler's header folders are not known (g++ did not answer in 1 s); names below an #include "
                  "not found are written in full.",
                  "The toolkit's header folders are not known (wx-config could not be run); names below an #include "
                  "not found are written in full."}));
    SetCompilerSearchLimitForTesting(20);
    SetCompilerSearchFoldersForTesting(std::nullopt);
}

namespace compiler_search_test {

// A fake g++ of the shapes compiler wrappers take: each answers at once and
// leaves something running that holds its output open, or runs on itself.
// "{dir}" stands for the row's folder; every fake adds a line to
// {dir}/asked each time it is started.
struct LeftRunningCase
{
    const char* what;
    const char* script;
    // Whether what the fake left running (its number added to {dir}/child) still
    // runs once the ask is over: it left the program's group, which alone
    // is killed.
    bool childRuns;
};

const char kAnswer[] = "echo '#include <...> search starts here:'\necho ' /fake/include'\n"
                       "echo 'End of search list.'\n";

const LeftRunningCase kLeftRunning[] = {
    // The subshell ends at once; its sleep, adopted elsewhere, keeps the
    // output open.
    {"a child of a child holds the output", "( sleep 600 & echo $! >> {dir}/child )\n{answer}exit 0\n", false},
    // The answer waits until the child has left the group.
    {"a child that left the group holds the output",
     "rm -f {dir}/ready\nmkfifo {dir}/ready\nsetsid sh -c 'echo $$ > {dir}/ready; exec sleep 600' &\n"
     "read left < {dir}/ready\necho $left >> {dir}/child\n{answer}exit 0\n",
     true},
    // The program itself runs on, its output closed: the answer it wrote
    // is whole.
    {"the program closes its output and runs on", "echo $$ >> {dir}/child\n{answer}exec >&- 2>&-\nexec sleep 600\n",
     false},
};

std::string Replaced(std::string text, const std::string& what, const std::string& with)
{
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

int LinesIn(const std::string& path)
{
    std::ifstream in(path);
    int lines = 0;
    for (std::string line; std::getline(in, line);)
        ++lines;
    return lines;
}

// Every number in the file, one a line.
std::vector<pid_t> PidsIn(const std::string& path)
{
    std::ifstream in(path);
    std::vector<pid_t> pids;
    for (long pid = 0; in >> pid;)
        pids.push_back(static_cast<pid_t>(pid));
    return pids;
}

// Waits (a minute at most: only a hang takes that long) until the process
// no longer runs.
bool Ends(pid_t pid)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (Runs(pid) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return !Runs(pid);
}

}  // namespace compiler_search_test

// The fake's long sleep (600 s) outlasts the time limit (120 s, which only
// a hang reaches): an answer taken is one taken without waiting for what
// the fake left running. Asked twice, as two wizards would, it is started
// once. The program's end is watched both ways: through its descriptor,
// and as a kernel without one has it looked at.
TEST(CompilerSearchAsk, AProgramIsDoneWhenItExitsWhateverItLeavesRunning)
{
    int row = 0;
    for (const bool looking : {false, true}) {
        SetExitLookingForTesting(looking);
        for (const LeftRunningCase& c : kLeftRunning) {
            SCOPED_TRACE(std::string(c.what) + (looking ? ", its end looked at" : ", its end watched"));
            const std::string dir = Folder(("left_running_" + std::to_string(row++)).c_str());
            const std::string child = dir + "/child";
            ::unlink(child.c_str());
            ::unlink((dir + "/asked").c_str());
            ASSERT_TRUE(WriteScript(dir + "/g++", Replaced(Replaced("echo x >> {dir}/asked\n" + std::string(c.script),
                                                                    "{answer}", kAnswer),
                                                           "{dir}", dir)));
            ASSERT_TRUE(WriteScript(dir + "/wx-config", "echo '-I/fake/wx'\n"));
            PathOf path(dir + ":/usr/bin:/bin");
            SetCompilerSearchLimitForTesting(120);
            SetCompilerSearchFoldersForTesting(std::nullopt);
            StartCompilerSearchAsk();
            std::vector<wxString> missing;
            EXPECT_EQ(Strings(CompilerSearchFolders(&missing)),
                      (std::vector<std::string>{"/fake/include", "/fake/wx"}));
            EXPECT_EQ(Strings(missing), std::vector<std::string>());
            // The next wizard takes the same answer.
            StartCompilerSearchAsk();
            EXPECT_EQ(Strings(CompilerSearchFolders()), (std::vector<std::string>{"/fake/include", "/fake/wx"}));
            EXPECT_EQ(LinesIn(dir + "/asked"), 1) << "g++ asked once";
            const pid_t left = PidIn(child);
            EXPECT_NE(left, 0) << "the fake left nothing running";
            if (left != 0) {
                if (c.childRuns)
                    EXPECT_TRUE(Runs(left)) << "not waited for, and not of the group";
                else
                    EXPECT_TRUE(Ends(left)) << "killed with the program's group";
            }
            // Whatever each start of the fake left.
            for (const pid_t pid : PidsIn(child))
                ::kill(pid, SIGKILL);
        }
    }
    SetExitLookingForTesting(false);
    SetCompilerSearchLimitForTesting(20);
    SetCompilerSearchFoldersForTesting(std::nullopt);
}

// Another g++ first on PATH is another program: it is asked, and the first
// is not asked again when it comes back first.
TEST(CompilerSearchAsk, EachProgramOnPathIsAskedOnce)
{
    const std::string first = Folder("first_gxx");
    const std::string second = Folder("second_gxx");
    for (const std::string& dir : {first, second}) {
        ::unlink((dir + "/asked").c_str());
        ASSERT_TRUE(WriteScript(dir + "/g++", "echo x >> " + dir + "/asked\necho '#include <...> search starts here:'\n"
                                "echo ' " + dir + "/include'\necho 'End of search list.'\n"));
        ASSERT_TRUE(WriteScript(dir + "/wx-config", "echo '-I/fake/wx'\n"));
    }
    SetCompilerSearchFoldersForTesting(std::nullopt);
    const struct
    {
        const std::string& dir;
        int firstAsked;
        int secondAsked;
    } rows[] = {{first, 1, 0}, {second, 1, 1}, {first, 1, 1}, {second, 1, 1}};
    for (const auto& row : rows) {
        PathOf path(row.dir);
        SCOPED_TRACE(row.dir);
        std::vector<wxString> missing;
        EXPECT_EQ(Strings(CompilerSearchFolders(&missing)),
                  (std::vector<std::string>{row.dir + "/include", "/fake/wx"}));
        EXPECT_EQ(Strings(missing), std::vector<std::string>());
        EXPECT_EQ(LinesIn(first + "/asked"), row.firstAsked);
        EXPECT_EQ(LinesIn(second + "/asked"), row.secondAsked);
    }
    SetCompilerSearchFoldersForTesting(std::nullopt);
}

namespace compiler_search_test {

// A program run while a child it left holds its output open: what it wrote
// until it exits is all that is read, and its exit status decides.
struct ExitCase
{
    const char* what;
    const char* script;  // after the line that leaves the child
    ProgramEnd end;
    size_t outputBytes;
};

const ExitCase kExits[] = {
    {"it fails", "echo half\nexit 3\n", ProgramEnd::Failed, 0},
    // More than the pipe holds: the program waits for it to be read before
    // it exits, and what is left in the pipe then is read whole.
    {"it writes more than the pipe holds and exits", "head -c 200000 /dev/zero\nexit 0\n", ProgramEnd::Answered,
     200000},
};

}  // namespace compiler_search_test

TEST(CompilerSearchPaths, WhatAProgramWroteUntilItExitedIsItsAnswer)
{
    int row = 0;
    for (const bool looking : {false, true}) {
        SetExitLookingForTesting(looking);
        for (const ExitCase& c : kExits) {
            SCOPED_TRACE(std::string(c.what) + (looking ? ", its end looked at" : ", its end watched"));
            const std::string dir = Folder(("exits_" + std::to_string(row++)).c_str());
            const std::string child = dir + "/child";
            ::unlink(child.c_str());
            ASSERT_TRUE(WriteScript(dir + "/program", "( sleep 600 & echo $! >> " + child + " )\n" + c.script));
            std::string output;
            ProgramEnd end = ProgramEnd::NotRun;
            // The limit only catches a hang: the child sleeps longer.
            EXPECT_EQ(RunProgramOutput({dir + "/program"}, 120, 1024 * 1024, &output, &end),
                      c.end == ProgramEnd::Answered);
            EXPECT_EQ(end, c.end);
            EXPECT_EQ(output.size(), c.outputBytes);
            const pid_t left = PidIn(child);
            EXPECT_NE(left, 0);
            if (left != 0) {
                EXPECT_TRUE(Ends(left)) << "killed with the program's group";
            }
            for (const pid_t pid : PidsIn(child))
                ::kill(pid, SIGKILL);
        }
    }
    SetExitLookingForTesting(false);
}

// A g++ that writes half its answer, closes its output and runs on has not
// answered: it is given its time, and the note says so.
TEST(CompilerSearchAsk, HalfAnAnswerIsNone)
{
    const std::string dir = Folder("half");
    ASSERT_TRUE(WriteScript(dir + "/g++", "echo '#include <...> search starts here:'\necho ' /fake/include'\n"
                                          "exec >&- 2>&-\nexec /bin/sleep 600\n"));
    ASSERT_TRUE(WriteScript(dir + "/wx-config", "echo '-I/fake/wx'\n"));
    PathOf path(dir);
    SetCompilerSearchLimitForTesting(1);
    SetCompilerSearchFoldersForTesting(std::nullopt);
    std::vector<wxString> missing;
    EXPECT_EQ(Strings(CompilerSearchFolders(&missing)), std::vector<std::string>{"/fake/wx"});
    EXPECT_EQ(Strings(missing),
              std::vector<std::string>{"The compiler's header folders are not known (g++ did not answer in 1 s); names "
                                       "below an #include not found are written in full."});
    SetCompilerSearchLimitForTesting(20);
    SetCompilerSearchFoldersForTesting(std::nullopt);
}
