#include "reading/RegularFiles.h"

#include <wx/filename.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

namespace {

std::atomic<unsigned long> t_visits{0};

}  // namespace

unsigned long RegularFileVisits()
{
    return t_visits.load();
}

bool ReadRegularFile(const wxString& path, size_t maxBytes, std::string* bytes)
{
    bytes->clear();
    ++t_visits;
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a
    // writer. The check is made on the opened descriptor, so a file
    // swapped for a FIFO after a look at its name is still refused.
    const int fd = ::open(path.fn_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return false;
    struct stat status {};
    bool ok = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_size >= 0 &&
              static_cast<unsigned long long>(status.st_size) <= maxBytes;
    if (ok) {
        bytes->assign(static_cast<size_t>(status.st_size), '\0');
        size_t done = 0;
        while (ok && done < bytes->size()) {
            const ssize_t got = ::read(fd, bytes->data() + done, bytes->size() - done);
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                ok = false;
            else
                done += static_cast<size_t>(got);
        }
        // A file that grew while it was read is read as it was when opened;
        // one that shrank is not read whole.
    }
    ::close(fd);
    if (!ok)
        bytes->clear();
    return ok;
}

bool IsRegularFile(const wxString& path)
{
    ++t_visits;
    struct stat status {};
    return ::stat(path.fn_str(), &status) == 0 && S_ISREG(status.st_mode);
}

wxString AbsoluteUnixPath(const wxString& path, const wxString& directory)
{
    wxFileName file(path, wxPATH_UNIX);
    if (!directory.empty())
        file.MakeAbsolute(directory);
    file.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE);
    return file.GetFullPath(wxPATH_UNIX);
}
