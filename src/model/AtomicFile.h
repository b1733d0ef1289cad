// Writing a whole file so that a failure never leaves a half-written one,
// while respecting how the user set the file up.
#pragma once

#include <wx/string.h>

#include <functional>
#include <memory>
#include <string>

class ByteSink;

// Writes bytes to the file at path and returns true, or returns false with
// the reason in error (when given).
//
// - A target the user can't write (no write permission, or a read-only file
//   even for root) is refused and left unchanged.
// - A symbolic link is followed: the file it points at is written and the
//   link stays a link.
// - Normally the bytes go to a temporary file beside the real file, every
//   write, the flush to disk and the close are checked, and the temporary
//   file is renamed over the target, keeping its mode (and its owner where
//   that can be kept). On failure the old file is intact.
// - A file with several hard links, a writable file in a directory where no
//   temporary file can be made, or one whose owner a replacement could not
//   keep, is written in place with checked writes, so no link is broken and
//   nothing is refused that the user could do by hand. The file-size limit
//   is checked and room for the bytes reserved (where the file system
//   allows it) before any old byte is overwritten.
bool WriteFileSafely(const wxString& path, const std::string& bytes, wxString* error);
// The same for bytes that produce writes into a sink as it makes them: they
// go through a buffer into the temporary file, so the whole file is never
// held in memory. Where the file must be written in place, they are
// collected first (the size is checked before any old byte is touched).
// produce returns false when the sink refused bytes.
bool WriteFileSafely(const wxString& path, const std::function<bool(ByteSink&)>& produce, wxString* error);

// A file written aside now and put in place later, so that several files
// are replaced together or not at all: Stage makes the same checks and
// writes as WriteFileSafely but leaves the target as it is (the bytes wait in
// a temporary file beside it, or, for a file that must be written in place,
// in memory); Commit renames them over the target (or writes them in
// place). A staged file that is discarded, or never committed, is removed
// and the target stays as it was. A commit keeps what it replaced (the old
// file under a second name beside it, or its bytes) until the staged file
// is discarded or goes, so that Revert can put it back when a later file of
// the set fails.
class StagedFile
{
public:
    StagedFile();
    StagedFile(StagedFile&&) noexcept;
    StagedFile& operator=(StagedFile&&) noexcept;
    ~StagedFile();

    // False with the reason when the file cannot be written; nothing is
    // then left beside it. A producer runs once, during the call.
    bool Stage(const wxString& path, const std::string& bytes, wxString* error);
    bool Stage(const wxString& path, const std::function<bool(ByteSink&)>& produce, wxString* error);
    // True at once when nothing is staged. A commit that fails has left the
    // target as it was, but a file written in place may be changed: Revert
    // puts it back.
    bool Commit(wxString* error);
    // After a commit: puts back the file it replaced (the same file, with its
    // times), or removes the file it made; true when nothing was committed.
    // False with the reason when that cannot be done.
    bool Revert(wxString* error);
    // Drops what is staged, or, after a commit, the old file it kept.
    void Discard();

    class Writer;

private:
    std::unique_ptr<Writer> m_writer;
};

// Why no new file can be made in the directory, as WriteFileSafely judges it
// (a directory without write bits counts as read-only, even for root), or
// "" when one can.
wxString NewFileProblem(const wxString& directory);
