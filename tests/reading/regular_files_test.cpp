// Only regular files are read from a user's project: whatever else stands
// where a file is expected is unread, and never blocks the reader.
#include "reading/RegularFiles.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <wx/filename.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <fstream>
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

}  // namespace
