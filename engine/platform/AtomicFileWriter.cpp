#include "engine/platform/AtomicFileWriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/platform/SideFile.h"

namespace xPlatform {
namespace {

// A name of its own is taken at most this many times over (another process holding each).
constexpr int kSideNameAttempts = 100;

// Writing through a link replaces the file it points at, as truncating in place did; the link
// itself stays.
std::string ResolveLink(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::is_symlink(path, ec)) return path;
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(path, ec);
    return ec ? path : resolved.string();
}

}  // namespace

AtomicFileWriter::~AtomicFileWriter() { Abandon(); }

bool AtomicFileWriter::Open(const std::string& path, std::size_t bufferSize) {
    Abandon();
    m_error = 0;
    m_temporary.clear();
    m_buffer.clear();
    m_bufferSize = bufferSize;
    m_target = ResolveLink(path);
    if (m_target.empty()) {
        m_error = ENOENT;
        return false;
    }

    struct stat old {};
    const bool exists = ::stat(m_target.c_str(), &old) == 0;
    if (exists && S_ISDIR(old.st_mode)) {
        m_error = EISDIR;
        return false;
    }
    if (exists && !S_ISREG(old.st_mode)) {
        m_fd = ::open(m_target.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
        if (m_fd < 0) m_error = errno;
        return IsOpen();
    }

    // New files left by crashed writers go; the new file is a name of this write's own, created
    // exclusively, so nothing planted in its place (a link) is ever written through.
    RemoveStaleSideFiles(m_target);
    for (int attempt = 0; attempt < kSideNameAttempts; ++attempt) {
        m_temporary = SideName(m_target, NEW_SIDE_SUFFIX);
        m_fd = ::open(m_temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (m_fd >= 0 || errno != EEXIST) break;
    }
    if (m_fd < 0) {
        m_error = errno;
        m_temporary.clear();
        return false;
    }
    // The replacement keeps the permissions the old file had, as truncating it in place did.
    if (exists) ::fchmod(m_fd, old.st_mode & 07777);
    if (m_bufferSize > 0) m_buffer.reserve(m_bufferSize);
    return true;
}

std::size_t AtomicFileWriter::Write(const void* data, std::size_t size) {
    if (m_fd < 0 || m_error != 0 || size == 0) return 0;
    const char* bytes = static_cast<const char*>(data);
    if (m_bufferSize == 0) return WriteThrough(bytes, size);
    if (m_buffer.size() + size > m_bufferSize && !FlushBuffer()) return 0;
    if (size >= m_bufferSize) return WriteThrough(bytes, size);
    m_buffer.insert(m_buffer.end(), bytes, bytes + size);
    return size;
}

std::size_t AtomicFileWriter::WriteThrough(const char* data, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(m_fd, data + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A zero-byte write of a non-empty block would repeat forever: count it as a failure.
            Fail(n < 0 ? errno : EIO);
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    return done;
}

bool AtomicFileWriter::FlushBuffer() {
    if (m_buffer.empty()) return m_error == 0;
    const std::size_t pending = m_buffer.size();
    const std::size_t written = m_error == 0 ? WriteThrough(m_buffer.data(), pending) : 0;
    m_buffer.clear();
    return written == pending;
}

std::int64_t AtomicFileWriter::Position() const {
    if (m_fd < 0) return -1;
    const off_t position = ::lseek(m_fd, 0, SEEK_CUR);
    return position < 0 ? -1 : static_cast<std::int64_t>(position) + static_cast<std::int64_t>(m_buffer.size());
}

bool AtomicFileWriter::Seek(std::int64_t offset, int whence) {
    if (m_fd < 0 || !FlushBuffer()) return false;
    return ::lseek(m_fd, static_cast<off_t>(offset), whence) >= 0;
}

bool AtomicFileWriter::Commit() { return Finish() && Replace(); }

bool AtomicFileWriter::Finish() {
    if (m_fd < 0) return false;
    FlushBuffer();
    // Only a replacement is synced: a device or a pipe written directly may not support it.
    if (m_error == 0 && !m_temporary.empty() && ::fsync(m_fd) != 0) Fail(errno);
    CloseDescriptor();
    if (m_error != 0) {
        if (!m_temporary.empty()) ::unlink(m_temporary.c_str());
        return false;
    }
    m_finished = true;
    return true;
}

bool AtomicFileWriter::Replace() {
    if (!m_finished) return false;
    m_finished = false;
    if (m_temporary.empty()) return true;
    if (::rename(m_temporary.c_str(), m_target.c_str()) != 0) {
        Fail(errno);
        ::unlink(m_temporary.c_str());
        return false;
    }
    return true;
}

void AtomicFileWriter::Abandon() {
    if (m_finished) {
        m_finished = false;
        if (!m_temporary.empty()) ::unlink(m_temporary.c_str());
        return;
    }
    if (m_fd < 0) return;
    m_buffer.clear();
    ::close(m_fd);
    m_fd = -1;
    if (!m_temporary.empty()) ::unlink(m_temporary.c_str());
}

void AtomicFileWriter::CloseDescriptor() {
    // The descriptor is released whatever close answers; a failure means the bytes may be lost.
    if (::close(m_fd) != 0) Fail(errno);
    m_fd = -1;
}

void AtomicFileWriter::Fail(int error) {
    if (m_error == 0) m_error = error;
}

bool CommitAll(std::span<AtomicFileWriter* const> writers) {
    bool finished = true;
    for (AtomicFileWriter* writer : writers) finished = writer->Finish() && finished;
    if (!finished) {
        for (AtomicFileWriter* writer : writers) writer->Abandon();
        return false;
    }
    // The old files stay reachable under a second name until every target is replaced, so that a
    // failed rename can put back the ones replaced before it.
    struct eBackup {
        std::string path;     // the old file's second name; "" when there is none
        bool hadOld = false;  // the target held a file
        bool replaced = false;
    };
    std::vector<eBackup> backups(writers.size());
    bool replaced = true;
    size_t i = 0;
    for (; i < writers.size(); ++i) {
        AtomicFileWriter& writer = *writers[i];
        struct stat old {};
        if (!writer.TemporaryPath().empty() && ::stat(writer.Target().c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
            backups[i].hadOld = true;
            for (int attempt = 0; attempt < kSideNameAttempts; ++attempt) {
                const std::string backup = SideName(writer.Target(), OLD_SIDE_SUFFIX);
                if (::link(writer.Target().c_str(), backup.c_str()) == 0) {
                    backups[i].path = backup;
                    break;
                }
                if (errno != EEXIST) break;
            }
        }
        if (!writer.Replace()) {
            replaced = false;
            break;
        }
        backups[i].replaced = true;
    }
    for (size_t j = 0; j < writers.size(); ++j) {
        if (!replaced && j > i) writers[j]->Abandon();
        if (!replaced && backups[j].replaced && !writers[j]->TemporaryPath().empty()) {
            // An old file that could not be kept aside is not deleted in its new form either.
            if (!backups[j].path.empty()) ::rename(backups[j].path.c_str(), writers[j]->Target().c_str());
            else if (!backups[j].hadOld) ::unlink(writers[j]->Target().c_str());
            continue;
        }
        if (!backups[j].path.empty()) ::unlink(backups[j].path.c_str());
    }
    return replaced;
}

std::string AtomicFileWriter::ErrorText() const { return m_error == 0 ? std::string() : std::strerror(m_error); }

}  // namespace xPlatform
