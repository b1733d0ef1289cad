#include "model/AtomicFile.h"

#include <wx/filename.h>
#include <wx/intl.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

wxString ErrnoText(int err)
{
    return wxString(strerror(err));
}

wxString Shown(const std::string& name)
{
    return wxString(name.c_str(), *wxConvFileName);
}

std::string DirectoryOf(const std::string& name)
{
    size_t slash = name.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? std::string("/") : name.substr(0, slash);
}

// The file a path names once every symbolic link on it is followed. A link
// to a file that does not exist yet names that file, as a shell's redirection
// would take it. False with errno's value for a loop or an unreadable link.
bool FollowLinks(std::string name, std::string* real, int* err)
{
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st;
        if (lstat(name.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
            *real = name;
            return true;
        }
        char target[PATH_MAX];
        ssize_t n = readlink(name.c_str(), target, sizeof target);
        if (n < 0 || n == static_cast<ssize_t>(sizeof target)) {
            *err = n < 0 ? errno : ENAMETOOLONG;
            return false;
        }
        std::string next(target, static_cast<size_t>(n));
        name = next[0] == '/' ? next : DirectoryOf(name) + "/" + next;
    }
    *err = ELOOP;
    return false;
}

// Write permission as a user expects it: the system grants it, and the mode
// has some write bit. Root is granted everything, but a file or directory
// made read-only stays read-only to a save. Gives 0 or errno's value.
int WriteError(const std::string& name, const struct stat& st, int how)
{
    if (access(name.c_str(), how) != 0)
        return errno;
    return (st.st_mode & 0222) != 0 ? 0 : EACCES;
}

// Why no new file can be made in the directory, or 0.
int DirectoryError(const std::string& dir)
{
    struct stat st;
    if (stat(dir.c_str(), &st) != 0)
        return errno;
    if (!S_ISDIR(st.st_mode))
        return ENOTDIR;
    return WriteError(dir, st, W_OK | X_OK);
}

bool WriteAll(int fd, const std::string& bytes)
{
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

// Makes the rename itself durable; a directory that can't be synced loses
// nothing that was asked for.
void SyncDirectory(const std::string& dir)
{
    int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
}

class SafeWrite
{
public:
    SafeWrite(const std::string& bytes, wxString* error) : m_bytes(bytes), m_error(error) {}

    bool Fail(const wxString& why)
    {
        if (m_error)
            *m_error = why;
        return false;
    }

    bool Run(const wxString& path)
    {
        wxFileName target(path);
        target.MakeAbsolute();
        const wxString full = target.GetFullPath();
        m_shown = full;
        const std::string name(full.fn_str());
        if (name.empty())
            return Fail(wxString::Format(_("\"%s\" cannot be a file name here."), full));
        int err = 0;
        if (!FollowLinks(name, &m_real, &err))
            return Fail(wxString::Format(_("Cannot write \"%s\": %s"), full, ErrnoText(err)));

        struct stat st;
        const bool exists = stat(m_real.c_str(), &st) == 0;
        if (!exists && errno != ENOENT)
            return Fail(wxString::Format(_("Cannot write \"%s\": %s"), full, ErrnoText(errno)));
        const std::string dir = DirectoryOf(m_real);
        const int dirError = DirectoryError(dir);
        if (!exists) {
            if (dirError != 0)
                return Fail(wxString::Format(_("Cannot create a file in \"%s\": %s"), Shown(dir), ErrnoText(dirError)));
            mode_t mask = umask(0);
            umask(mask);
            return Replace(dir, nullptr, 0666 & ~mask);
        }

        if (S_ISDIR(st.st_mode))
            return Fail(wxString::Format(_("\"%s\" is a directory."), full));
        if (!S_ISREG(st.st_mode))
            return Fail(wxString::Format(_("\"%s\" is not a regular file."), full));
        if (int why = WriteError(m_real, st, W_OK))
            return Fail(wxString::Format(_("Cannot write \"%s\": %s"), full, ErrnoText(why)));

        // Replacing a file with other names would cut those names off.
        if (st.st_nlink > 1 || dirError != 0)
            return WriteInPlace();
        return Replace(dir, &st, st.st_mode & 07777);
    }

private:
    // Writes a temporary file beside the real file and renames it over that.
    // A temporary file that can't be made, or that can't take over the old
    // file's owner, leaves the old file to be written in place.
    bool Replace(const std::string& dir, const struct stat* old, mode_t mode)
    {
        std::string temp = m_real + ".XXXXXX";
        int fd = mkstemp(&temp[0]);
        if (fd < 0) {
            if (old)
                return WriteInPlace();
            return Fail(wxString::Format(_("Cannot create a file in \"%s\": %s"), Shown(dir), ErrnoText(errno)));
        }
        auto abandon = [&](int err, bool inPlace) {
            close(fd);
            unlink(temp.c_str());
            if (inPlace)
                return WriteInPlace();
            return Fail(wxString::Format(_("Cannot write \"%s\": %s"), m_shown, ErrnoText(err)));
        };
        if (old && (old->st_uid != geteuid() || old->st_gid != getegid()) &&
            fchown(fd, old->st_uid, old->st_gid) != 0)
            return abandon(errno, true);
        if (!WriteAll(fd, m_bytes) || fchmod(fd, mode) != 0 || fsync(fd) != 0)
            return abandon(errno, false);
        if (close(fd) != 0) {
            int err = errno;
            unlink(temp.c_str());
            return Fail(wxString::Format(_("Cannot write \"%s\": %s"), m_shown, ErrnoText(err)));
        }
        if (rename(temp.c_str(), m_real.c_str()) != 0) {
            int err = errno;
            unlink(temp.c_str());
            return Fail(wxString::Format(_("Cannot replace \"%s\": %s"), m_shown, ErrnoText(err)));
        }
        SyncDirectory(dir);
        return true;
    }

    // Overwrites the file itself. The file-size limit is checked and room for
    // the new bytes reserved first, so that a full disk or a size the process
    // may not write is found before any old byte is touched.
    bool WriteInPlace()
    {
        struct rlimit limit;
        if (getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
            m_bytes.size() > limit.rlim_cur)
            return Fail(wxString::Format(_("Cannot write \"%s\": %s"), m_shown, ErrnoText(EFBIG)));
        int fd = open(m_real.c_str(), O_WRONLY | O_CLOEXEC);
        if (fd < 0)
            return Fail(wxString::Format(_("Cannot write \"%s\": %s"), m_shown, ErrnoText(errno)));
        if (!m_bytes.empty() && fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(m_bytes.size())) != 0 &&
            (errno == ENOSPC || errno == EDQUOT)) {
            int err = errno;
            close(fd);
            return Fail(wxString::Format(_("Cannot write \"%s\": %s"), m_shown, ErrnoText(err)));
        }
        if (!WriteAll(fd, m_bytes) || ftruncate(fd, static_cast<off_t>(m_bytes.size())) != 0 || fsync(fd) != 0) {
            int err = errno;
            close(fd);
            return Fail(wxString::Format(_("Cannot write \"%s\" in place: %s. The file may be incomplete."),
                                         m_shown, ErrnoText(err)));
        }
        if (close(fd) != 0)
            return Fail(wxString::Format(_("Cannot write \"%s\" in place: %s. The file may be incomplete."),
                                         m_shown, ErrnoText(errno)));
        return true;
    }

    const std::string& m_bytes;
    wxString* m_error;
    wxString m_shown;
    std::string m_real;
};

}  // namespace

bool WriteFileSafely(const wxString& path, const std::string& bytes, wxString* error)
{
    return SafeWrite(bytes, error).Run(path);
}

wxString NewFileProblem(const wxString& directory)
{
    const int why = DirectoryError(std::string(directory.fn_str()));
    return why == 0 ? wxString() : ErrnoText(why);
}
