#include "model/AtomicFile.h"

#include "model/ByteSink.h"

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

bool WriteAll(int fd, const char* data, size_t size)
{
    size_t done = 0;
    while (done < size) {
        ssize_t n = write(fd, data + done, size - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

// Writes what it is given straight to a file; the first failed write keeps
// its errno and refuses the rest.
class FileSink : public ByteSink
{
public:
    explicit FileSink(int fd) : m_fd(fd) {}

    bool Put(const char* data, size_t size) override
    {
        if (m_error == 0 && !WriteAll(m_fd, data, size))
            m_error = errno != 0 ? errno : EIO;
        return m_error == 0;
    }

    int Error() const { return m_error; }

private:
    int m_fd;
    int m_error = 0;
};

// The whole file, or false with errno set.
bool ReadWholeFile(const std::string& name, std::string& bytes)
{
    int fd = open(name.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    bytes.clear();
    char buffer[65536];
    for (;;) {
        ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            int err = errno;
            close(fd);
            errno = err;
            return n == 0;
        }
        bytes.append(buffer, static_cast<size_t>(n));
    }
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

}  // namespace

// The work of a safe write, in two steps: Stage writes the bytes aside (or,
// for a file that must be written in place, collects them and checks that
// they can be written), Commit puts them in place.
class StagedFile::Writer
{
public:
    using Producer = std::function<bool(ByteSink&)>;

    Writer(const std::string& bytes, wxString* error) : m_ready(&bytes), m_error(error) {}
    Writer(const Producer& produce, wxString* error) : m_produce(&produce), m_error(error) {}
    ~Writer()
    {
        Discard();
        if (!m_oldName.empty())
            unlink(m_oldName.c_str());
    }

    // The commit keeps what it replaces until the writer goes, so that
    // Revert can put it back.
    void KeepWhatIsReplaced() { m_revertible = true; }

    bool Fail(const wxString& why)
    {
        if (m_error)
            *m_error = why;
        return false;
    }

    void SetError(wxString* error) { m_error = error; }

    bool Stage(const wxString& path)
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
            return PrepareInPlace();
        return Replace(dir, &st, st.st_mode & 07777);
    }

    bool Commit()
    {
        if (!m_inPlace && m_temp.empty())
            return Fail(wxString::Format(_("Cannot write \"%s\": %s"), m_shown, ErrnoText(EINVAL)));
        if (m_revertible && !KeepOld()) {
            Discard();
            return false;
        }
        if (m_inPlace) {
            // From the first byte on, the old file may be changed.
            m_changed = true;
            return WriteInPlace();
        }
        if (rename(m_temp.c_str(), m_real.c_str()) != 0) {
            int err = errno;
            Discard();
            return Fail(wxString::Format(_("Cannot replace \"%s\": %s"), m_shown, ErrnoText(err)));
        }
        m_changed = true;
        m_temp.clear();
        SyncDirectory(m_dir);
        return true;
    }

    // Puts back the file a commit replaced, or removes the one it made.
    bool Revert()
    {
        if (!m_changed)
            return true;
        if (m_made) {
            if (unlink(m_real.c_str()) != 0 && errno != ENOENT)
                return Fail(wxString::Format(_("Cannot remove \"%s\": %s"), m_shown, ErrnoText(errno)));
        } else if (!m_oldName.empty()) {
            if (rename(m_oldName.c_str(), m_real.c_str()) != 0)
                return Fail(wxString::Format(_("Cannot put back \"%s\": %s"), m_shown, ErrnoText(errno)));
            m_oldName.clear();
        } else {
            m_collected = std::move(m_oldBytes);
            if (!WriteInPlace(m_oldTimes))
                return false;
        }
        m_changed = false;
        SyncDirectory(DirectoryOf(m_real));
        return true;
    }

    // Removes what was written aside; the target stays as it was.
    void Discard()
    {
        if (!m_temp.empty())
            unlink(m_temp.c_str());
        m_temp.clear();
        m_inPlace = false;
    }

private:
    // Keeps what the commit is to replace: a second name of the old file
    // (which keeps its bytes, owner and times), or where none can be made,
    // or the file is written in place, its bytes; for a file that is not
    // there yet, that the commit makes it.
    bool KeepOld()
    {
        struct stat st;
        if (stat(m_real.c_str(), &st) != 0) {
            if (errno != ENOENT)
                return Fail(wxString::Format(_("Cannot write \"%s\": %s"), m_shown, ErrnoText(errno)));
            m_made = true;
            return true;
        }
        if (!m_inPlace && LinkOld())
            return true;
        if (!ReadWholeFile(m_real, m_oldBytes))
            return Fail(wxString::Format(_("Cannot keep a copy of \"%s\": %s"), m_shown, ErrnoText(errno)));
        m_oldTimes[0] = st.st_atim;
        m_oldTimes[1] = st.st_mtim;
        return true;
    }

    bool LinkOld()
    {
        for (int attempt = 0; attempt < 16; ++attempt) {
            std::string name = m_real + ".XXXXXX";
            int fd = mkstemp(&name[0]);
            if (fd < 0)
                return false;
            close(fd);
            unlink(name.c_str());
            if (link(m_real.c_str(), name.c_str()) == 0) {
                m_oldName = name;
                return true;
            }
            if (errno != EEXIST)
                return false;
        }
        return false;
    }

    // Writes a temporary file beside the real file, to be renamed over it.
    // A temporary file that can't be made, or that can't take over the old
    // file's owner, leaves the old file to be written in place.
    bool Replace(const std::string& dir, const struct stat* old, mode_t mode)
    {
        std::string temp = m_real + ".XXXXXX";
        int fd = mkstemp(&temp[0]);
        if (fd < 0) {
            if (old)
                return PrepareInPlace();
            return Fail(wxString::Format(_("Cannot create a file in \"%s\": %s"), Shown(dir), ErrnoText(errno)));
        }
        auto abandon = [&](int err, bool inPlace) {
            close(fd);
            unlink(temp.c_str());
            if (inPlace)
                return PrepareInPlace();
            return Fail(wxString::Format(_("Cannot write \"%s\": %s"), m_shown, ErrnoText(err)));
        };
        if (old && (old->st_uid != geteuid() || old->st_gid != getegid()) &&
            fchown(fd, old->st_uid, old->st_gid) != 0)
            return abandon(errno, true);
        if (!WriteTo(fd))
            return abandon(errno, false);
        if (fchmod(fd, mode) != 0 || fsync(fd) != 0)
            return abandon(errno, false);
        if (close(fd) != 0) {
            int err = errno;
            unlink(temp.c_str());
            return Fail(wxString::Format(_("Cannot write \"%s\": %s"), m_shown, ErrnoText(err)));
        }
        m_temp = temp;
        m_dir = dir;
        return true;
    }

    // Collects the bytes of a file that is to be overwritten itself, and
    // checks the file-size limit, so that a size the process may not write
    // is found before any old byte is touched.
    bool PrepareInPlace()
    {
        if (!m_ready) {
            StringSink collected;
            // A producer that gives up (its text has a problem) leaves the
            // old file as it is.
            if (!(*m_produce)(collected))
                return Fail(wxString::Format(_("Cannot write \"%s\" in place: %s"), m_shown, ErrnoText(EIO)));
            m_collected = std::move(collected.bytes);
        } else if (m_ready != &m_collected) {
            // Kept here: the caller's bytes need not outlive the stage.
            m_collected = *m_ready;
        }
        m_ready = &m_collected;
        struct rlimit limit;
        if (getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
            m_collected.size() > limit.rlim_cur)
            return Fail(wxString::Format(_("Cannot write \"%s\": %s"), m_shown, ErrnoText(EFBIG)));
        m_inPlace = true;
        return true;
    }

    // Overwrites the file itself. Room for the new bytes is reserved first,
    // so that a full disk is found before any old byte is touched. With
    // times (access, modification), the file takes them after the bytes:
    // a file put back is as it was, also to a build tool.
    bool WriteInPlace(const struct timespec* times = nullptr)
    {
        const std::string& bytes = m_collected;
        int fd = open(m_real.c_str(), O_WRONLY | O_CLOEXEC);
        if (fd < 0)
            return Fail(wxString::Format(_("Cannot write \"%s\": %s"), m_shown, ErrnoText(errno)));
        if (!bytes.empty() && fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(bytes.size())) != 0 &&
            (errno == ENOSPC || errno == EDQUOT)) {
            int err = errno;
            close(fd);
            return Fail(wxString::Format(_("Cannot write \"%s\": %s"), m_shown, ErrnoText(err)));
        }
        if (!WriteAll(fd, bytes.data(), bytes.size()) || ftruncate(fd, static_cast<off_t>(bytes.size())) != 0 ||
            (times && futimens(fd, times) != 0) || fsync(fd) != 0) {
            int err = errno;
            close(fd);
            return Fail(wxString::Format(_("Cannot write \"%s\" in place: %s. The file may be incomplete."),
                                         m_shown, ErrnoText(err)));
        }
        if (close(fd) != 0)
            return Fail(wxString::Format(_("Cannot write \"%s\" in place: %s. The file may be incomplete."),
                                         m_shown, ErrnoText(errno)));
        m_inPlace = false;
        return true;
    }

    // Writes all bytes to fd; false with errno set when a write failed.
    bool WriteTo(int fd)
    {
        if (m_ready)
            return WriteAll(fd, m_ready->data(), m_ready->size());
        FileSink sink(fd);
        const bool produced = (*m_produce)(sink);
        if (sink.Error() != 0) {
            errno = sink.Error();
            return false;
        }
        if (!produced) {
            errno = EIO;
            return false;
        }
        return true;
    }

    const std::string* m_ready = nullptr;
    const Producer* m_produce = nullptr;
    std::string m_collected;
    wxString* m_error;
    wxString m_shown;
    std::string m_real;
    // The file written aside and its directory, until it is renamed.
    std::string m_temp;
    std::string m_dir;
    // The bytes are to overwrite the file itself at the commit.
    bool m_inPlace = false;
    // What a revertible commit replaced: the old file under a second name,
    // or its bytes; or that there was none.
    bool m_revertible = false;
    std::string m_oldName;
    std::string m_oldBytes;
    struct timespec m_oldTimes[2] = {};  // of the old bytes: access, modification
    bool m_made = false;
    // The commit has changed the target (or may have, in place).
    bool m_changed = false;
};

bool WriteFileSafely(const wxString& path, const std::string& bytes, wxString* error)
{
    StagedFile::Writer write(bytes, error);
    return write.Stage(path) && write.Commit();
}

bool WriteFileSafely(const wxString& path, const std::function<bool(ByteSink&)>& produce, wxString* error)
{
    StagedFile::Writer write(produce, error);
    return write.Stage(path) && write.Commit();
}

StagedFile::StagedFile() = default;
StagedFile::StagedFile(StagedFile&&) noexcept = default;
StagedFile& StagedFile::operator=(StagedFile&&) noexcept = default;
StagedFile::~StagedFile() = default;

bool StagedFile::Stage(const wxString& path, const std::string& bytes, wxString* error)
{
    m_writer = std::make_unique<Writer>(bytes, error);
    // The bytes are written (or, in place, copied) now: nothing of them is
    // needed later.
    const bool staged = m_writer->Stage(path);
    if (!staged)
        m_writer.reset();
    return staged;
}

bool StagedFile::Stage(const wxString& path, const std::function<bool(ByteSink&)>& produce, wxString* error)
{
    m_writer = std::make_unique<Writer>(produce, error);
    const bool staged = m_writer->Stage(path);
    if (!staged)
        m_writer.reset();
    return staged;
}

bool StagedFile::Commit(wxString* error)
{
    if (!m_writer)
        return true;
    m_writer->SetError(error);
    m_writer->KeepWhatIsReplaced();
    return m_writer->Commit();
}

bool StagedFile::Revert(wxString* error)
{
    if (!m_writer)
        return true;
    m_writer->SetError(error);
    return m_writer->Revert();
}

void StagedFile::Discard()
{
    m_writer.reset();
}

wxString NewFileProblem(const wxString& directory)
{
    const int why = DirectoryError(std::string(directory.fn_str()));
    return why == 0 ? wxString() : ErrnoText(why);
}
