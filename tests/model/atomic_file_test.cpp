// The safe write of whole files: what it does with each way a target can be
// set up (read-only, linked, hard-linked, in a read-only directory), and that
// a failed write leaves the old file as it was.
#include "model/AtomicFile.h"
#include "model/ByteSink.h"
#include "codegen/FileWriters.h"
#include "model/ResourceDocument.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>

#include <algorithm>
#include <csignal>
#include <functional>
#include <map>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Runs the safe write on real files in a fresh directory and compares the disk before and after.
// Each row of a case table has a setUp that arranges the target and returns its path, and a check
// that looks at the outcome. One test sends the rows through WriteFileSafely and another through
// StagedFile, both with whole and with streamed bytes. The other tests make a write fail part way,
// or reach the write through a document save and the generated-file writer. The order is setUp,
// write, check on the same directory, and some checks also give back permissions that setUp took
// away.
struct stat StatOf(const wxString& path)
{
    struct stat st = {};
    // lstat describes a link itself and not what it points to, so the S_ISLNK checks can tell that
    // a link outlived the write.
    EXPECT_EQ(lstat(path.fn_str(), &st), 0) << path;
    return st;
}

// Hidden files are counted too, so a leftover with a dot name shows up. Without wxDIR_DIRS the
// walk stays out of subdirectories, which is why some cases count inside real or locked.
size_t FileCount(const wxString& dir)
{
    wxArrayString files;
    wxDir::GetAllFiles(dir, &files, wxEmptyString, wxDIR_FILES | wxDIR_HIDDEN);
    return files.size();
}

// Both callbacks get the same directory, and check runs for refused writes as well as for
// successful ones. reasonPart is compared only when succeeds is false, so the other rows leave it
// empty.
struct SaveCase
{
    const char* what;
    // Prepares the directory and returns the path to write.
    std::function<wxString(const wxString& dir)> setUp;
    bool succeeds;
    const char* reasonPart;  // part of the message when refused
    // Checks the files afterwards.
    std::function<void(const wxString& dir)> check;
};

const std::string kOld = "old contents";
// At 32 bytes against the 12 of kOld, so the two can't be confused by content or by length.
const std::string kNew = "new contents, longer than before";

const SaveCase kSaveCases[] = {
    {"new file", [](const wxString& dir) { return dir + "/new.pnx"; }, true, "",
     [](const wxString& dir) {
         // The mask can only be read by setting another, so it is put back at once.
         mode_t mask = umask(0);
         umask(mask);
         // With a mask of 022 the new file must have mode 0644, as if it had been created in the
         // ordinary way.
         EXPECT_EQ(StatOf(dir + "/new.pnx").st_mode & 07777, 0666 & ~mask);
         EXPECT_EQ(ReadFileBytes(dir + "/new.pnx"), kNew);
     }},
    {"plain file keeps its mode",
     [](const wxString& dir) {
         WriteFileBytes(dir + "/a.pnx", kOld);
         chmod((dir + "/a.pnx").fn_str(), 0640);
         return dir + "/a.pnx";
     },
     true, "",
     [](const wxString& dir) {
         EXPECT_EQ(StatOf(dir + "/a.pnx").st_mode & 07777, 0640u);
         EXPECT_EQ(ReadFileBytes(dir + "/a.pnx"), kNew);
     }},
    {"read-only file, even for root",
     [](const wxString& dir) {
         WriteFileBytes(dir + "/ro.pnx", kOld);
         // Root may open a 0444 file for writing, and replacing a file by rename needs permission
         // on the directory only. The refusal therefore has to come from the file's mode.
         chmod((dir + "/ro.pnx").fn_str(), 0444);
         return dir + "/ro.pnx";
     },
     false, "Permission denied",
     [](const wxString& dir) {
         EXPECT_EQ(ReadFileBytes(dir + "/ro.pnx"), kOld);
         EXPECT_EQ(StatOf(dir + "/ro.pnx").st_mode & 07777, 0444u);
     }},
    {"symbolic link is followed",
     [](const wxString& dir) {
         wxFileName::Mkdir(dir + "/real");
         WriteFileBytes(dir + "/real/a.pnx", kOld);
         // A relative link is resolved from the directory that holds it, so this one leads to
         // dir/real/a.pnx whatever the current directory is.
         symlink("real/a.pnx", (dir + "/link.pnx").fn_str());
         return dir + "/link.pnx";
     },
     true, "",
     [](const wxString& dir) {
         EXPECT_TRUE(S_ISLNK(StatOf(dir + "/link.pnx").st_mode));
         EXPECT_EQ(ReadFileBytes(dir + "/real/a.pnx"), kNew);
         EXPECT_EQ(FileCount(dir + "/real"), 1u);
     }},
    {"link to a file not made yet",
     [](const wxString& dir) {
         symlink("later.pnx", (dir + "/link.pnx").fn_str());
         return dir + "/link.pnx";
     },
     true, "",
     [](const wxString& dir) {
         EXPECT_TRUE(S_ISLNK(StatOf(dir + "/link.pnx").st_mode));
         EXPECT_EQ(ReadFileBytes(dir + "/later.pnx"), kNew);
     }},
    {"link to a read-only file",
     [](const wxString& dir) {
         WriteFileBytes(dir + "/ro.pnx", kOld);
         chmod((dir + "/ro.pnx").fn_str(), 0444);
         // The mode that counts is that of the file the link leads to.
         symlink("ro.pnx", (dir + "/link.pnx").fn_str());
         return dir + "/link.pnx";
     },
     false, "Permission denied",
     [](const wxString& dir) { EXPECT_EQ(ReadFileBytes(dir + "/ro.pnx"), kOld); }},
    {"hard-linked file is written in place",
     [](const wxString& dir) {
         // The old text is 64 bytes and the new one 32, so writing in place must also shorten the
         // file, or the second half of the old text would stay behind.
         WriteFileBytes(dir + "/a.pnx", kNew + kNew);
         link((dir + "/a.pnx").fn_str(), (dir + "/b.pnx").fn_str());
         return dir + "/a.pnx";
     },
     true, "",
     [](const wxString& dir) {
         struct stat a = StatOf(dir + "/a.pnx"), b = StatOf(dir + "/b.pnx");
         // A rename over a.pnx would give it a new inode and leave b.pnx with the old text. The
         // shared inode, and the new text read through b.pnx, show that neither happened.
         EXPECT_EQ(a.st_ino, b.st_ino);
         EXPECT_EQ(a.st_nlink, 2u);
         EXPECT_EQ(ReadFileBytes(dir + "/b.pnx"), kNew);
         EXPECT_EQ(FileCount(dir), 2u);
     }},
    {"writable file in a read-only directory is written in place",
     [](const wxString& dir) {
         wxFileName::Mkdir(dir + "/locked");
         WriteFileBytes(dir + "/locked/a.pnx", kOld);
         // Mode 0555 forbids new entries in the directory but not writing to a file already there,
         // so a temporary file beside the target is not to be had.
         chmod((dir + "/locked").fn_str(), 0555);
         return dir + "/locked/a.pnx";
     },
     true, "",
     [](const wxString& dir) {
         EXPECT_EQ(ReadFileBytes(dir + "/locked/a.pnx"), kNew);
         EXPECT_EQ(FileCount(dir + "/locked"), 1u);
         // Entries can't be removed from a 0555 directory without privileges, so write permission
         // returns once the check is done.
         chmod((dir + "/locked").fn_str(), 0755);
     }},
    {"new file in a read-only directory",
     [](const wxString& dir) {
         wxFileName::Mkdir(dir + "/locked");
         chmod((dir + "/locked").fn_str(), 0555);
         return dir + "/locked/a.pnx";
     },
     false, "Permission denied",
     [](const wxString& dir) {
         EXPECT_EQ(FileCount(dir + "/locked"), 0u);
         chmod((dir + "/locked").fn_str(), 0755);
     }},
    {"directory in the file's place",
     [](const wxString& dir) {
         wxFileName::Mkdir(dir + "/d.pnx");
         return dir + "/d.pnx";
     },
     false, "is a directory", [](const wxString& dir) { EXPECT_TRUE(wxFileName::DirExists(dir + "/d.pnx")); }},
    {"missing directory", [](const wxString& dir) { return dir + "/missing/a.pnx"; }, false,
     "No such file or directory", [](const wxString& dir) { EXPECT_FALSE(wxFileName::DirExists(dir + "/missing")); }},
    {"link loop",
     [](const wxString& dir) {
         // Each link names the other, so following the path never arrives at a file.
         symlink("b.pnx", (dir + "/a.pnx").fn_str());
         symlink("a.pnx", (dir + "/b.pnx").fn_str());
         return dir + "/a.pnx";
     },
     false, "Too many levels", [](const wxString& dir) { EXPECT_EQ(FileCount(dir), 2u); }},
};

}  // namespace

// The two forms of the safe write: bytes held whole, and bytes a producer
// streams into the file a piece at a time (as a document save does).
static bool WriteEitherWay(bool streamed, const wxString& path, const std::string& bytes, wxString* error)
{
    if (!streamed)
        return WriteFileSafely(path, bytes, error);
    return WriteFileSafely(
        path,
        [&](ByteSink& sink) {
            // Pieces of 7 bytes split the 32 of kNew into 7, 7, 7, 7 and 4, so the writer has to
            // join several pieces and a short last one. A failed Put ends the producer with false.
            for (size_t at = 0; at < bytes.size(); at += 7)
                if (!sink.Put(bytes.data() + at, std::min<size_t>(7, bytes.size() - at)))
                    return false;
            return true;
        },
        error);
}

TEST(SafeWrite, RespectsHowTheTargetIsSetUp)
{
    for (bool streamed : {false, true})
    for (const SaveCase& c : kSaveCases) {
        SCOPED_TRACE(c.what);
        SCOPED_TRACE(streamed ? "streamed" : "whole");
        // Each round takes its own directory, because the setUp functions create fixed names such
        // as a.pnx.
        const wxString dir = TempDir();
        const wxString path = c.setUp(dir);
        wxString error;
        EXPECT_EQ(WriteEitherWay(streamed, path, kNew, &error), c.succeeds) << error;
        if (!c.succeeds) {
            EXPECT_TRUE(error.Contains(c.reasonPart)) << error;
        }
        c.check(dir);
    }
}

TEST(SafeWrite, FailedWriteLeavesTheOldFileAndNoTemporaryFile)
{
    // The file-size limit makes every write past it fail, as a full disk does.
    for (bool streamed : {false, true})
    for (bool hardLinked : {false, true}) {
        SCOPED_TRACE(hardLinked ? "hard-linked" : "plain");
        SCOPED_TRACE(streamed ? "streamed" : "whole");
        const wxString dir = TempDir();
        const wxString path = dir + "/keep.pnx";
        WriteFileBytes(path, kOld);
        if (hardLinked)
            link(path.fn_str(), (dir + "/other.pnx").fn_str());
        // The limit is set in a child process, since an unprivileged process can't raise its hard
        // limit again and the later tests would inherit it.
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Exceeding the limit raises SIGXFSZ, which ends the process by default. When it is
            // ignored, the write fails with an error the code can report.
            signal(SIGXFSZ, SIG_IGN);
            // The 12 old bytes fit within 4096 and the 100000 new ones do not, so the failure
            // comes after part of the data could be written.
            struct rlimit limit = {4096, 4096};
            setrlimit(RLIMIT_FSIZE, &limit);
            wxString why;
            bool written = WriteEitherWay(streamed, path, std::string(100000, 'x'), &why);
            // _exit leaves without running the exit handlers copied from the parent. Status 3
            // needs both the refusal and its reason; anything else gives 0.
            _exit(!written && why.Contains("File too large") ? 3 : 0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        // The exit status means something only if the child ended by itself and not by a signal.
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 3) << "refused with the reason";
        EXPECT_EQ(ReadFileBytes(path), kOld);
        EXPECT_EQ(FileCount(dir), hardLinked ? 2u : 1u) << "no temporary file is left behind";
    }
}

TEST(SafeWrite, DocumentSaveRefusesAReadOnlyFile)
{
    const wxString dir = TempDir();
    ResourceDocument doc;
    doc.path = dir + "/ro.pnx";
    WriteFileBytes(doc.path, kOld);
    chmod(doc.path.fn_str(), 0444);
    wxString error;
    EXPECT_FALSE(doc.Save(&error));
    // The message has to name the file, not just the reason.
    EXPECT_TRUE(error.Contains("ro.pnx")) << error;
    EXPECT_EQ(ReadFileBytes(doc.path), kOld);
}

TEST(SafeWrite, GeneratedFileWriterRefusesAReadOnlyFileAndFollowsLinks)
{
    const wxString dir = TempDir();
    ResourceDocument doc;
    doc.path = dir + "/demo.pnx";
    doc.unnamed = false;
    GeneratedOutput output = GenerateOutput(doc, OutputKind::Python);
    WriteFileBytes(output.path, kOld);
    chmod(output.path.fn_str(), 0444);
    wxString error;
    EXPECT_FALSE(WriteGeneratedOutputs({output}, &error));
    EXPECT_TRUE(error.Contains("Permission denied")) << error;
    EXPECT_EQ(ReadFileBytes(output.path), kOld);

    // symlink fails on a name that exists, so the read-only file goes first. The same output is
    // then written again, this time through the link into real.py.
    wxRemoveFile(output.path);
    WriteFileBytes(dir + "/real.py", kOld);
    symlink("real.py", output.path.fn_str());
    ASSERT_TRUE(WriteGeneratedOutputs({output}, &error)) << error;
    EXPECT_TRUE(S_ISLNK(StatOf(output.path).st_mode));
    EXPECT_EQ(ReadFileBytes(dir + "/real.py"), output.bytes);
}

// A producer that gives up part way (its text turned out to have a problem)
// leaves the old file whole, also one written in place.
TEST(SafeWrite, AProducerThatGivesUpLeavesTheOldFile)
{
    for (bool hardLinked : {false, true}) {
        SCOPED_TRACE(hardLinked ? "hard-linked" : "plain");
        const wxString dir = TempDir();
        const wxString path = dir + "/keep.pnx";
        WriteFileBytes(path, kOld);
        if (hardLinked)
            link(path.fn_str(), (dir + "/other.pnx").fn_str());
        wxString error;
        EXPECT_FALSE(WriteFileSafely(
            path,
            [](ByteSink& sink) {
                // All of the new text has reached the sink before the producer gives up, so its
                // return value alone tells the writer to discard it.
                sink.Put(kNew.data(), kNew.size());
                return false;
            },
            &error));
        EXPECT_EQ(ReadFileBytes(path), kOld);
        EXPECT_EQ(FileCount(dir), hardLinked ? 2u : 1u) << "no temporary file is left behind";
    }
}

// A staged file leaves the target as it is until it is committed, and
// leaves nothing behind when it is dropped; committed, it does what the
// safe write does, whichever way the target is set up.
TEST(SafeWrite, AStagedFileChangesNothingUntilItIsCommitted)
{
    for (bool streamed : {false, true})
    for (const SaveCase& c : kSaveCases) {
        SCOPED_TRACE(c.what);
        SCOPED_TRACE(streamed ? "streamed" : "whole");
        const wxString dir = TempDir();
        const wxString path = c.setUp(dir);
        // Taken after setUp, so it holds the files the case itself created.
        const std::map<wxString, std::string> before = DirectoryState(dir);
        auto stage = [&](StagedFile& file, wxString* error) {
            if (!streamed)
                return file.Stage(path, kNew, error);
            return file.Stage(path, [](ByteSink& sink) { return sink.Put(kNew.data(), kNew.size()); }, error);
        };
        wxString error;
        {
            StagedFile dropped;
            // A target that can't be written must be refused here already, not first at the
            // commit.
            EXPECT_EQ(stage(dropped, &error), c.succeeds) << error;
            // Staged, or refused: every file is as it was (a staged file
            // waits beside its target).
            for (const auto& [name, bytes] : before)
                EXPECT_EQ(DirectoryState(dir)[name], bytes) << name << " before the commit";
        }
        // The loop above looks only at names that existed before and so tolerates the staged file.
        // This compares the whole directory, so one extra name fails it.
        EXPECT_EQ(DirectoryState(dir) == before, true) << "after dropping it";
        {
            // The old file it keeps for a revert goes with it.
            StagedFile file;
            if (stage(file, &error)) {
                EXPECT_TRUE(file.Commit(&error)) << error;
            } else {
                EXPECT_FALSE(c.succeeds);
                EXPECT_TRUE(error.Contains(c.reasonPart)) << error;
            }
        }
        // The staged file is out of scope by now, so the counts in check, such as 2 for the
        // hard-linked case, also cover what it might have left.
        c.check(dir);
    }
}
