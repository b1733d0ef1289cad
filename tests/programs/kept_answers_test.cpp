/*
 * Checks that an answer kept on disk under a key is read back byte for byte, and that a different
 * key, a cut file or the lack of a usable folder gives none. The fixture redirects XDG_CACHE_HOME
 * before each test and puts it back afterwards. The environment is shared by the whole process, so
 * these tests can't run on parallel threads.
 */
#include "programs/KeptAnswers.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

// Points the cache folder at a fresh temporary folder for one test.
class KeptAnswersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // mkdtemp writes the final name over the X's, so this must be a writable array.
        char folder[] = "/tmp/kept-answers-XXXXXX";
        ASSERT_NE(mkdtemp(folder), nullptr);
        m_folder = folder;
        const char* old = std::getenv("XDG_CACHE_HOME");
        m_old = old ? std::optional<std::string>(old) : std::nullopt;
        setenv("XDG_CACHE_HOME", m_folder.c_str(), 1);
    }
    void TearDown() override
    {
        if (m_old)
            setenv("XDG_CACHE_HOME", m_old->c_str(), 1);
        else
            unsetenv("XDG_CACHE_HOME");
        std::system(("rm -rf '" + m_folder + "'").c_str());
    }
    std::string m_folder;
    std::optional<std::string> m_old;
};

TEST_F(KeptAnswersTest, KeepsAnAnswerByItsWholeKey)
{
    EXPECT_FALSE(ReadKeptAnswer("perl Wx 3.0 Wx::Dialog"));
    // The explicit length of 13 carries the text past its NUL byte.
    ASSERT_TRUE(KeepAnswer("perl Wx 3.0 Wx::Dialog", std::string("Show\nClose\n\0x", 13)));
    EXPECT_EQ(ReadKeptAnswer("perl Wx 3.0 Wx::Dialog"), std::string("Show\nClose\n\0x", 13));
    // Keys that differ only in characters a file name can't hold.
    EXPECT_FALSE(ReadKeptAnswer("perl Wx 3.0/Wx::Dialog"));
    // Keeping again replaces the earlier answer, and an empty answer is still an answer, distinct
    // from none.
    ASSERT_TRUE(KeepAnswer("perl Wx 3.0 Wx::Dialog", ""));
    EXPECT_EQ(ReadKeptAnswer("perl Wx 3.0 Wx::Dialog"), std::string());
}

TEST_F(KeptAnswersTest, ADamagedFileIsNoAnswer)
{
    ASSERT_TRUE(KeepAnswer("python3 wx 4.2 dir(wx.Dialog)", "Show\n"));
    const std::string folder = KeptAnswersFolder();
    ASSERT_EQ(folder, m_folder + "/panelsmith");
    std::string file;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        file = entry.path().string();
    ASSERT_FALSE(file.empty());
    // The temporary stream closes when the statement ends, so the shortened text is in the file
    // before it is read.
    std::ofstream(file, std::ios::trunc) << "panelsmith kept answer 1 python3 wx";
    EXPECT_FALSE(ReadKeptAnswer("python3 wx 4.2 dir(wx.Dialog)"));
}

TEST_F(KeptAnswersTest, NoFolderNoAnswer)
{
    unsetenv("XDG_CACHE_HOME");
    const char* home = std::getenv("HOME");
    const std::string oldHome = home ? home : "";
    setenv("HOME", "relative", 1);
    EXPECT_EQ(KeptAnswersFolder(), "");
    EXPECT_FALSE(KeepAnswer("k", "v"));
    EXPECT_FALSE(ReadKeptAnswer("k"));
    setenv("HOME", oldHome.c_str(), 1);
}

}  // namespace
