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
                  "The compiler's header folders are not known (g++ could not be run); names are written in full.",
                  "The toolkit's header folders are not known (wx-config could not be run); names are written in "
                  "full."}));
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
                  "The compiler's header folders are not known (g++ failed); names are written in full."});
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
                  "The compiler's header folders are not known (g++ did not answer in 1 s); names are written in full.",
                  "The toolkit's header folders are not known (wx-config could not be run); names are written in "
                  "full."}));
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
                  "The compiler's header folders are not known (g++ did not answer in 1 s); names are written in full.",
                  "The toolkit's header folders are not known (wx-config could not be run); names are written in "
                  "full."}));
    SetCompilerSearchLimitForTesting(20);
    SetCompilerSearchFoldersForTesting(std::nullopt);
}
