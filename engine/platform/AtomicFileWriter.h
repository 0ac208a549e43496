#pragma once
// Writes a file whole or not at all: the one way the system replaces a file on the disk.
//
// The bytes go to a new file beside the target, a name of this write's own
// ("<target>.<pid>-<n>.new~", SideFile.h), so writers of one target in two processes never share
// it. Commit writes out what is buffered, syncs the new file to the disk, closes it and renames it
// over the target, checking each step, so the target is at every moment either an old file or a
// complete new one: of two writers at once, the one that renames last wins, whole. Anything short
// of a successful Commit (a failed or short write, a full disk, a file-size limit, an exception
// unwinding past the writer, Abandon) removes the new file and leaves the old one as it was. A new
// file left behind by a crashed process is removed by the next write of the same target.
//
// A target that exists and is not a regular file (a device such as /dev/null, a pipe) has no old
// contents to keep and cannot be renamed over: it is written directly, and Commit only reports
// whether every byte reached it.
//
// Several files that belong together (the three files of a saved game) are replaced together by
// CommitAll: every new file is finished (written out, synced, closed) before any target is
// touched, so nothing is replaced unless all of them were written whole.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace xPlatform {

class AtomicFileWriter {
public:
    AtomicFileWriter() = default;
    // Abandons what was not committed.
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    // Abandons what is open, then creates the new file for `path` (through a symbolic link, the
    // file it points at). bufferSize 0 hands each Write to the disk at once; otherwise bytes are
    // gathered up to that many first. False, and closed, when the new file cannot be created or
    // the path is a folder; Error says why.
    bool Open(const std::string& path, std::size_t bufferSize = 0);
    bool IsOpen() const { return m_fd >= 0; }

    // The bytes taken: all of them, fewer when the disk refused the rest, none once anything has
    // failed. A failure is kept: Commit will refuse.
    std::size_t Write(const void* data, std::size_t size);
    // Where the next byte goes; -1 when closed.
    std::int64_t Position() const;
    // As lseek with SEEK_SET, SEEK_CUR or SEEK_END. A target before the start is refused: false,
    // the position stays.
    bool Seek(std::int64_t offset, int whence);

    // Puts the new file in the target's place; true only when every step succeeded. Closed
    // afterwards either way; on failure the new file is gone and the target untouched.
    // Commit is Finish, then Replace.
    bool Commit();
    // The first half of Commit: writes out the buffer, syncs the new file and closes it, checking
    // each step. The new file is then complete on the disk beside the untouched target. False on
    // failure (the new file removed).
    bool Finish();
    // The second half: renames the finished new file over the target (a target written directly
    // has nothing left to do). False on failure: the new file removed, the target untouched.
    bool Replace();
    bool Finished() const { return m_finished; }
    // Closes and removes the new file (also a finished one); the target stays as it was.
    void Abandon();

    // A write, the flush, the sync, the close or the rename failed.
    bool Failed() const { return m_error != 0; }
    // errno of the first failure (0 when none) and its text.
    int Error() const { return m_error; }
    std::string ErrorText() const;

    // The file being replaced, and the new file beside it (empty when the target is written
    // directly; a new name for every Open).
    const std::string& Target() const { return m_target; }
    const std::string& TemporaryPath() const { return m_temporary; }

private:
    std::size_t WriteThrough(const char* data, std::size_t size);
    bool FlushBuffer();
    void Fail(int error);
    void CloseDescriptor();

    int m_fd = -1;
    int m_error = 0;
    std::string m_target;
    std::string m_temporary;
    std::vector<char> m_buffer;  // bytes gathered, not yet on the disk
    std::size_t m_bufferSize = 0;
    bool m_finished = false;  // closed and synced, waiting for Replace
};

// Replaces the targets of several writers together: finishes every one; only when all are
// finished are the targets replaced, in order. When a replacement fails, the targets replaced
// before it get their old files back (kept meanwhile under side names of their own,
// "<target>.<pid>-<n>.old~", or removed when there was none) and the rest are left as they were. False when any step failed: the writer that failed has Failed() set; every new
// file is gone either way.
bool CommitAll(std::span<AtomicFileWriter* const> writers);

}  // namespace xPlatform
