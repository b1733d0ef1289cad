// Only regular files are read from a user's project: whatever else stands
// where a file is expected is unread, and never blocks the reader.
#include "reading/text/RegularFiles.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <wx/filename.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <limits>
#include <string>

namespace {

void Write(const wxString& path, const std::string& text)
{
    std::ofstream(path.fn_str().data(), std::ios::binary) << text;
}

TEST(RegularFiles, ReadsOnlyRegularFilesWithinTheBound)
{
    const wxString dir = TempDir();
    const wxString plain = dir + "/plain.h";
    Write(plain, "int x;\n");
    const wxString empty = dir + "/empty.h";
    Write(empty, "");
    const wxString link = dir + "/link.h";
    ASSERT_EQ(symlink(plain.fn_str(), link.fn_str()), 0);
    // A FIFO no one writes into: an open for reading without O_NONBLOCK
    // would wait for a writer, and fail the case at the limit.
    const wxString fifo = dir + "/app.csproj";
    ASSERT_EQ(mkfifo(fifo.fn_str(), 0600), 0);
    const wxString fifoLink = dir + "/fifo-link.h";
    ASSERT_EQ(symlink(fifo.fn_str(), fifoLink.fn_str()), 0);
    const wxString socketPath = dir + "/sock.h";
    const int sock = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    snprintf(address.sun_path, sizeof address.sun_path, "%s", static_cast<const char*>(socketPath.fn_str()));
    ASSERT_EQ(bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);

    struct Case
    {
        wxString path;
        size_t bound;
        bool read;
        std::string bytes;
    };
    const Case cases[] = {
        {plain, 100, true, "int x;\n"},
        {plain, 7, true, "int x;\n"},
        {plain, 6, false, ""},  // larger than the bound
        {empty, 0, true, ""},
        {link, 100, true, "int x;\n"},
        {fifo, 100, false, ""},
        {fifoLink, 100, false, ""},
        {socketPath, 100, false, ""},
        {dir, 100, false, ""},  // a folder
        {dir + "/missing.h", 100, false, ""},
        {"/dev/zero", 100, false, ""},  // a device that never ends
    };
    for (const Case& c : cases)
        ReadsWithoutBlocking({fifo}, [&] {
            std::string bytes = "left over";
            EXPECT_EQ(ReadRegularFile(c.path, c.bound, &bytes), c.read) << c.path << " bound " << c.bound;
            EXPECT_EQ(bytes, c.bytes) << c.path;
            EXPECT_EQ(IsRegularFile(c.path), c.path == plain || c.path == link || c.path == empty) << c.path;
        }, "reading " + c.path.ToStdString());
    close(sock);
}

// Each part of a stamp tells two versions of a file apart on its own;
// whether it was unsure is no part of it.
TEST(RegularFiles, EachPartOfAStampTellsVersionsApart)
{
    FileStamp base;
    base.exists = true;
    base.device = 2049;
    base.inode = 1234;
    base.size = 100;
    base.modifiedSeconds = 1700000000;
    base.modifiedNanoseconds = 5000;
    base.changedSeconds = 1700000001;
    base.changedNanoseconds = 7000;
    struct Part
    {
        const char* what;
        void (*change)(FileStamp&);
        bool same;
    };
    const Part parts[] = {
        {"the device", [](FileStamp& s) { ++s.device; }, false},
        {"the inode", [](FileStamp& s) { ++s.inode; }, false},
        {"the size", [](FileStamp& s) { ++s.size; }, false},
        {"the modification's seconds", [](FileStamp& s) { ++s.modifiedSeconds; }, false},
        {"the modification's nanoseconds", [](FileStamp& s) { ++s.modifiedNanoseconds; }, false},
        {"the change's seconds", [](FileStamp& s) { ++s.changedSeconds; }, false},
        {"the change's nanoseconds", [](FileStamp& s) { ++s.changedNanoseconds; }, false},
        {"no file", [](FileStamp& s) { s.exists = false; }, false},
        {"unsure", [](FileStamp& s) { s.unsure = true; }, true},
    };
    for (const Part& part : parts) {
        FileStamp other = base;
        part.change(other);
        EXPECT_EQ(other == base, part.same) << part.what;
        EXPECT_EQ(base == other, part.same) << part.what;
        EXPECT_EQ(other != base, !part.same) << part.what;
    }
}

// A stamp holds what the system says of the file, looked at by its name or
// through an opened descriptor alike.
TEST(RegularFiles, AStampHoldsTheFilesOwnParts)
{
    const wxString path = TempDir() + "/stamped.json";
    Write(path, "[]\n");
    const struct timespec times[2] = {{0, UTIME_OMIT}, {1234567890, 123456789}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.fn_str(), times, 0), 0);
    struct stat status {};
    ASSERT_EQ(::stat(path.fn_str(), &status), 0);
    FileStamp named;
    ASSERT_EQ(StampOfFile(path, &named), FileFound::kRegular);
    RegularFileStream stream;
    ASSERT_EQ(stream.Open(path, 100), FileFound::kRegular);
    for (const FileStamp& stamp : {named, stream.Stamp()}) {
        EXPECT_TRUE(stamp.exists);
        EXPECT_EQ(stamp.device, static_cast<std::uint64_t>(status.st_dev));
        EXPECT_EQ(stamp.inode, static_cast<std::uint64_t>(status.st_ino));
        EXPECT_EQ(stamp.size, 3);
        EXPECT_EQ(stamp.modifiedSeconds, 1234567890);
        EXPECT_EQ(stamp.modifiedNanoseconds, 123456789);
        EXPECT_EQ(stamp.changedSeconds, static_cast<std::int64_t>(status.st_ctim.tv_sec));
        EXPECT_EQ(stamp.changedNanoseconds, status.st_ctim.tv_nsec);
    }
}

// A stamp is unsure while a write could still leave it as it is: its
// modification or change time within the file system's resolution before
// the look (100 ms; 2 s where neither time has nanoseconds), or after it.
TEST(RegularFiles, AStampIsUnsureWithinTheFileSystemsResolution)
{
    const std::int64_t kFar = std::numeric_limits<std::int64_t>::max();
    const std::int64_t kNow = 1700000000;
    struct Case
    {
        const char* what;
        std::int64_t modifiedSeconds;
        long modifiedNanoseconds;
        std::int64_t changedSeconds;
        long changedNanoseconds;
        long nowNanoseconds;  // past kNow
        bool unsure;
    };
    const Case cases[] = {
        {"both a minute before", kNow - 60, 123, kNow - 60, 456, 500000000, false},
        {"modified 50 ms before", kNow, 450000000, kNow - 60, 456, 500000000, true},
        {"changed 50 ms before", kNow - 60, 123, kNow, 450000000, 500000000, true},
        {"changed 50 ms before, over a second's turn", kNow - 60, 123, kNow - 1, 980000000, 30000000, true},
        {"modified 150 ms before", kNow, 350000000, kNow - 60, 456, 500000000, false},
        {"changed 150 ms before, over a second's turn", kNow - 60, 123, kNow - 1, 880000000, 30000000, false},
        {"whole seconds, 1.5 s before", kNow - 1, 0, kNow - 5, 0, 500000000, true},
        {"whole seconds, 3.5 s before", kNow - 3, 0, kNow - 3, 0, 500000000, false},
        {"a whole second 1.5 s before, the other time with nanoseconds", kNow - 1, 0, kNow - 5, 1, 500000000, false},
        {"modified in the future", kNow + 3600, 1, kNow - 60, 456, 500000000, true},
        {"modified at the end of time", kFar, 1, kNow - 60, 456, 500000000, true},
        {"both at the beginning of time", -kFar - 1, 1, -kFar - 1, 1, 500000000, false},
    };
    for (const Case& c : cases) {
        FileStamp stamp;
        stamp.exists = true;
        stamp.modifiedSeconds = c.modifiedSeconds;
        stamp.modifiedNanoseconds = c.modifiedNanoseconds;
        stamp.changedSeconds = c.changedSeconds;
        stamp.changedNanoseconds = c.changedNanoseconds;
        EXPECT_EQ(MayChangeUnseen(stamp, kNow, c.nowNanoseconds), c.unsure) << c.what;
    }
}

}  // namespace
